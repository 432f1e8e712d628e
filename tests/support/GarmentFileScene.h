#pragma once

#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/PipingPattern.h"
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
        // The editor that was current before this scene's is current again (the wired one in the
        // wired tests, which the tests after this one use).
        Velira::PatternEditor::MakeCurrent(previousEditor);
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
        editor.DeleteGarmentLists();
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
        // The scene's topstitch styles, made or read, go with the lines that held them and before the
        // library lets go of the materials their stitches share with it, as the program's own styles
        // go with its reset: a stitch left behind would be matched to the colorways of the next
        // garment read with its materials gone.
        styles.clear();
        styleStore.Clear(true);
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
        Library::GetState().garmentId = QStringLiteral("G-0017");
        ClothFileInfo earlier;
        earlier.ID = QStringLiteral("alice");
        earlier.ModifCount = 4;
        earlier.FileVersion = 264;
        earlier.ClientVersion = QStringLiteral("2.3.51.1");
        scene.garmentFileInfos = {earlier};
    }

    // A seam-line pair sewing line a of first to line b of second, kept by the library as a read
    // pair is, and listed by the editor.
    Velira::SeamLinePair* AddSeamLinePair(Velira::Pattern* first, int a, Velira::Pattern* second, int b)
    {
        using namespace Velira;
        auto* pair = new SeamLinePair();
        Line* from = first->m_LineList[std::size_t(a)];
        Line* to = second->m_LineList[std::size_t(b)];
        pair->first.Set(first, vec3(1, 0, 0), from, from, 0.f, 1.f, true);
        pair->second.Set(second, vec3(0, 1, 0), to, to, 0.8f, 0.2f, false);
        // The default seam allowance on both sides, as a pair the user sews has it.
        pair->ApplySeamAllowanceSides();
        Library::SeamLinePairs().push_back(pair);
        ++pair->referCount;
        editor.seamLinePairs.push_back(pair);
        return pair;
    }

    // After MakeGarment, a value in every item list of the garment file (pieces "Front" and "Back"
    // first): the piping strip "Strip" of Denim, a topstitch band along Back's line 3, the seam-line pairs Front 0 to
    // Back 2 (with the default seam allowance, when the library lists one) and Strip 1 to Front 1, Front lying under
    // Back, a piping along Front from line 0 to line 2 sewn by the second pair, a tack from Front to Back and a tack
    // holding Back on the avatar, the UV guide, and a graphic printed on Front (see AddGraphic). The pieces' bands are
    // laid on their meshes. Fastened buttons are left out: they need the trims' piece records.
    void AddEveryItemList()
    {
        using namespace Velira;
        Pattern* front = editor.patterns[0];
        Pattern* back = editor.patterns[1];
        auto* strip = new PipingPattern();
        strip->SetFabric(front->GetFabric());
        PatternTest::BuildStraightOutline(*strip, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
        PatternTest::MeshSquare(*strip);
        int stripFront = 0;
        strip->UpdateTextureCoordinates(stripFront);
        strip->name = QStringLiteral("Strip");
        strip->PipingLength = 10.f;
        strip->PipingWidth = 9.4f;
        ++strip->referCount;
        editor.patterns.push_back(strip);

        auto* topstitch = new ThickParametricLine(ThickParametricLine::NoStyle{});
        topstitch->Set(back, back->m_LineList[3], back->m_LineList[3], 0.f, 1.f, true);
        topstitch->m_Kind = 3;
        topstitch->name = QStringLiteral("Stitch_%1").arg(topstitch->id);
        back->m_ThickLineList.push_back(topstitch);
        back->m_OwnedThickLineList.push_back(topstitch);

        AddSeamLinePair(front, 0, back, 2);
        SeamLinePair* sewn = AddSeamLinePair(strip, 1, front, 1);

        SubLayer layer;
        layer.m_HeadPattern = front;
        layer.m_TailPattern = back;
        layer.m_Direction = false;
        editor.subLayers.push_back(layer);

        auto* piping = new Piping;
        auto* line = new ParametricLine;
        line->Set(front, front->m_LineList[0], front->m_LineList[2], 0.25f, 0.5f, true);
        piping->lines.push_back(line);
        piping->SetStrip(strip);
        piping->AddSeamLinePair(sewn);
        piping->width = 4.5f;
        piping->particleDistance = 2.f;
        piping->name = QStringLiteral("Collar piping");
        editor.pipings.push_back(piping);
        // The seams that sew a piping's strip on carry no bands of their own.
        sewn->ReleaseSeamAllowances();

        ParametricPoint onFront;
        onFront.SetOnTriangle(front, 0, vec3(0.2f, 0.3f, 0.5f));
        ParametricPoint onBack;
        onBack.SetOnTriangle(back, 1, vec3(0.6f, 0.2f, 0.2f));
        auto* tack = new Tack(onFront, onBack);
        tack->threadLength = 3.f;
        editor.bastings.push_back(tack);
        SolidParametricPoint onBody;
        onBody.triangleIndex = 17;
        onBody.weights = vec3(0.1f, 0.8f, 0.1f);
        onBody.meshIndex = 2;
        auto* held = new TackOnAvatar(onBody, onBack);
        held->threadLength = 1.5f;
        editor.bastings.push_back(held);

        editor.uvGuideBox.m_Min = vec2(-50.f, -20.f);
        editor.uvGuideBox.m_Max = vec2(300.f, 400.f);
        editor.uvGuideSelectable = true;

        AddGraphic(*front);
        for (Pattern* piece : editor.patterns) {
            piece->BuildTriangleSearchGrid();
            piece->UpdateThickRegionMeshes();
        }
    }

    // A topstitch along line 1 of the piece in a style of its own, "Sewn", whose first stitch is in
    // use: the stitch and puckering records of the style block, and the stitch band the cloth draws
    // over the piece on the stitch's face. The style joins the scene's list.
    Velira::ThickParametricLine& AddStyledTopstitch(Velira::Pattern& piece)
    {
        using namespace Velira;
        auto* style = new TopStitchStyleProperty;
        style->name = QStringLiteral("Sewn");
        style->visible = true;
        style->stitchDefinition->presetName = QStringLiteral("Basic");
        style->stitchDefinition->GetStitchProperty(0)->m_InUse = true;
        styleStore.push_back(style);
        styles.push_back(style);
        auto* topstitch = new ThickParametricLine(ThickParametricLine::NoStyle{});
        topstitch->Set(&piece, piece.m_LineList[1], piece.m_LineList[1], 0.f, 1.f, true);
        topstitch->m_Kind = 3;
        topstitch->name = QStringLiteral("Stitch_%1").arg(topstitch->id);
        piece.m_ThickLineList.push_back(topstitch);
        piece.m_OwnedThickLineList.push_back(topstitch);
        topstitch->SetStyle(style);
        piece.BuildTriangleSearchGrid();
        piece.UpdateThickRegionMeshes();
        return *topstitch;
    }

    // A graphic of 4 x 2 printed on the back of the piece around (6, 3), which keeps it: its own
    // fabric "Logo" (density 0.35), the texture placed from (0.5, 0.25) at a grain angle of 30.
    static Velira::PrintTexture& AddGraphic(Velira::Pattern& piece)
    {
        using namespace Velira;
        auto* graphic = new PrintTexture(&piece, 4.f, 2.f, vec2(6.f, 3.f), false, false);
        graphic->m_Pattern = &piece;
        graphic->face = PrintTexture::kBackFace;
        graphic->grainAngle = 30.f;
        graphic->textureOrigin = vec2(0.5f, 0.25f);
        graphic->GetFabric()->name = QStringLiteral("Logo");
        graphic->GetFabric()->physical.density = 0.35f;
        piece.PrintTextures.push_back(graphic);
        piece.OwnedPrintTextures.push_back(graphic);
        piece.OwnedPrintTextures.owning = true;
        return *graphic;
    }

    Velira::TopStitchStylePropertyLibrary* previousStyles;
    // Taken before the scene's own editor makes itself current.
    Velira::PatternEditor* previousEditor = Velira::Library::GetPatternEditor();
    Velira::ElementPointerLibrary<Velira::TopStitchStyleProperty> styleStore{true};
    Velira::TopStitchStylePropertyLibrary styles;
    Velira::PatternEditor editor;
};

} // namespace VeliraTest
