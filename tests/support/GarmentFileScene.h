#pragma once

#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/project/ClothFileInfo.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include "engine/pattern/PatternTestSupport.h"
#include "engine/project/WindowlessScene.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace VeliraTest {

// What a garment file is saved from and opened into: the library's pattern editor (the library
// keeps the pieces' fabrics and shapes and the seam-line pairs read) and a topstitch style list. The garment it made or
// read is taken down with it.
class GarmentFileScene
{
public:
    GarmentFileScene() : previousStyles(Velira::Library::GetTopStitchStyleList())
    {
        // The library registers its piece and seam services while it lives.
        Velira::Library::GetMaterialStore();
        styles.SetLinkedLibrary(&styleStore);
        Velira::Library::SetTopStitchStyleList(&styles);
        Velira::PatternEditor::MakeCurrent(&editor);
    }
    ~GarmentFileScene()
    {
        ClearGarment();
        Velira::PatternEditor::MakeCurrent(nullptr);
        Velira::Library::SetTopStitchStyleList(previousStyles);
        Velira::Library::ReleaseButtonStyles();
    }
    GarmentFileScene(const GarmentFileScene&) = delete;
    GarmentFileScene& operator=(const GarmentFileScene&) = delete;

    // Empties the editor, the library's lists and the colorways, as a new scene has them.
    void ClearGarment()
    {
        using namespace Velira;
        // The cloth built over the pieces gives its references back first.
        Library::RemoveClothController(Library::GetClothController());
        for (Pattern* piece : editor.patterns) {
            // The library lists the shapes of the pieces it was given: it must not outlive them there.
            if (IPatternLibrary* library = Services::Get<IPatternLibrary>())
                library->RemoveFabricShape(piece);
            piece->DetachFromParent();
            piece->MinusRefer();
            delete piece;
        }
        editor.patterns.clear();
        editor.seamLinePairs.clear();
        Library::FabricsToSave().clear();
        Library::DeselectAll();
        Library::ReleaseAll();
        Library::GetMaterialStore().GetColorways().m_Coordinations.clear();
        Library::GetMaterialStore().SetCurrentColorway(0, false, false);
    }

    Velira::Fabric* AddFabric(const char* name, float density)
    {
        auto* fabric = new Velira::Fabric(QString::fromLatin1(name), false);
        fabric->physical.density = density;
        fabric->visible = true;
        fabric->used = true;
        Velira::Library::Fabrics().push_back(fabric);
        return fabric;
    }

    // A 10 x 10 square piece of the fabric, held by the editor.
    Velira::Pattern* AddPiece(const char* name, Velira::Fabric* fabric)
    {
        auto* piece = new Velira::Pattern();
        piece->SetFabric(fabric);
        PatternTest::BuildStraightOutline(*piece, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
        PatternTest::MeshSquare(*piece);
        int front = 0;
        piece->UpdateTextureCoordinates(front);
        piece->name = QString::fromLatin1(name);
        ++piece->referCount;
        editor.patterns.push_back(piece);
        return piece;
    }

    // A garment with a value in every block the writer fills: save mode 3, the ID "G-0017", one
    // history entry of another user, the colorways "Colorway_A" and "Navy" (current), the fabrics
    // "Denim" (density 0.7), "Lining" (0.2) and "Spare" (0.5, used by no piece), and the pieces
    // "Front" of Denim and "Back" of Lining.
    void MakeGarment(Velira::SceneGraph& scene)
    {
        using namespace Velira;
        // The colorways come first, so that every fabric made afterwards has a face set in each.
        ColorWay& colorways = Library::GetMaterialStore().GetColorways();
        for (const char* name : {"Colorway_A", "Navy"})
            colorways.m_Coordinations.emplace_back(QString::fromLatin1(name), QImage(), std::vector<Material2D*>{},
                                                   std::vector<Material2D*>{}, std::vector<Material2D*>{},
                                                   std::vector<Material2D*>{}, std::vector<Material2D*>{});
        Library::GetMaterialStore().SetCurrentColorway(1, false, false);
        Fabric* denim = AddFabric("Denim", 0.7f);
        Fabric* lining = AddFabric("Lining", 0.2f);
        AddFabric("Spare", 0.5f);
        AddPiece("Front", denim);
        AddPiece("Back", lining);
        editor.SetSaveMode(3);
        scene.garmentID = QStringLiteral("G-0017");
        ClothFileInfo earlier;
        earlier.ID = QStringLiteral("alice");
        earlier.ModifCount = 4;
        earlier.FileVersion = 264;
        earlier.ClientVersion = QStringLiteral("2.3.51.1");
        scene.garmentFileInfos = {earlier};
    }

    Velira::TopStitchStylePropertyLibrary* previousStyles;
    Velira::ElementPointerLibrary<Velira::TopStitchStyleProperty> styleStore{true};
    Velira::TopStitchStylePropertyLibrary styles;
    Velira::PatternEditor editor;
};

} // namespace VeliraTest
