// The undo steps of material edits on fabric faces, through the library's fabrics: resetting face
// materials and switching a back face, each taken back and carried out again.
#include "LibraryTestSupport.h"

#include "engine/library/UnReChangeFaceMaterialTexture.h"
#include "engine/library/UnReResetMaterial.h"
#include "engine/material/Coordination.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <vector>

using namespace Velira;
using namespace VeliraTest;

namespace material_records_test {

class LibraryMaterials : public LibraryFixture
{
protected:
    LibraryMaterials()
    {
        fabric = NewFabric();
        Library::AddFabric(fabric, false);
        ++fabric->referCount;
    }
    ~LibraryMaterials() override
    {
        undo.steps.clear();
        fabric->MinusRefer();
    }

    // What the fabric page does: keep the face's values, reset it (a back or side face is switched
    // off), record the step.
    void ResetFace(int face, const SelectionList& before)
    {
        std::vector<std::unique_ptr<Material>> kept;
        kept.push_back(std::make_unique<Material>(*fabric->GetMaterial(face)));
        if (face != 0)
            fabric->SetFaceInUse(false, face);
        else
            fabric->GetMaterial(0)->m_BumpIntensity = 0;
        SelectionList after;
        Library::CollectSelectedElements(after);
        undo.steps.push_back(std::make_unique<UnReResetMaterial>(std::vector<Fabric*>{fabric}, std::vector<int>{face},
                                                                 std::move(kept), before, after));
    }

    TestPatternEditor editor;
    Fabric* fabric = nullptr;
};

} // namespace material_records_test

using material_records_test::LibraryMaterials;

// A reset back face was switched off; undo switches it on with a material of its own that looks as
// the back did, redo gives it the values it had before the undo again.
TEST_F(LibraryMaterials, UndoingABackFaceResetBringsTheFaceBackAsItLooked)
{
    Material* back = fabric->SetFaceInUse(true, 1);
    ASSERT_NE(back, nullptr);
    back->m_BumpIntensity = 42;
    back->m_ShadowIntensity = 7;
    ResetFace(1, {});
    EXPECT_FALSE(fabric->useBackFace);
    EXPECT_EQ(fabric->GetMaterial(1), fabric->GetMaterial(0));

    undo.steps.back()->Undo();
    EXPECT_TRUE(fabric->useBackFace);
    Material* restored = fabric->GetMaterial(1);
    EXPECT_NE(restored, fabric->GetMaterial(0));
    EXPECT_EQ(restored->m_BumpIntensity, 42);
    EXPECT_EQ(restored->m_ShadowIntensity, 7);

    undo.steps.back()->Redo();
    EXPECT_EQ(fabric->GetMaterial(1)->m_BumpIntensity, fabric->GetMaterial(0)->m_BumpIntensity)
        << "the values the face had after the reset: its front's";
    undo.steps.back()->Undo();
    EXPECT_EQ(fabric->GetMaterial(1)->m_BumpIntensity, 42);
}

// A front reset exchanges the values in place and restores the selection of each side.
TEST_F(LibraryMaterials, UndoingAFrontResetExchangesValuesAndSelection)
{
    Material* front = fabric->GetMaterial(0);
    front->m_BumpIntensity = 30;
    fabric->Select();
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    ResetFace(0, before);
    EXPECT_EQ(front->m_BumpIntensity, 0);

    undo.steps.back()->Undo();
    EXPECT_EQ(fabric->GetMaterial(0), front) << "the front material object stays";
    EXPECT_EQ(front->m_BumpIntensity, 30);
    EXPECT_TRUE(fabric->IsSelected());
    undo.steps.back()->Redo();
    EXPECT_EQ(front->m_BumpIntensity, 0);
    EXPECT_FALSE(fabric->IsSelected());
}

// Dropping the image a fabric already shows refits it: the base texture takes the image's size and
// the piece's texture frame is centred along the piece's grain, which stays. Undo puts the size and
// origin back, redo the fit again; the grain stays through both.
TEST_F(LibraryMaterials, RefittingTheImageAFabricShowsIsUndoneWithSizeAndFrame)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("denim.png"));
    ASSERT_TRUE(WriteStandInImage(path));
    auto* image = new Image();
    MakeImage(*image, path);
    // Read when the file was last written, so that it shows the file as it is.
    image->m_LastModified = QFileInfo(path).lastModified();
    ImageLibrary::Instance().push_back(image);
    Texture* base = AddTexture(*fabric->GetMaterial(0), *image, Texture::kBaseTexture);
    base->m_Width = base->m_Height = 100.f;
    Pattern piece;
    piece.SetFabric(fabric);
    piece.textureOrigin = vec2(3.f, 4.f);
    piece.grainAngle = 30.f;
    editor.patterns.push_back(&piece);

    ASSERT_TRUE(Library::SetFabricsTextureImage(path, {fabric}, 0));
    ASSERT_EQ(undo.steps.size(), 1u);
    const auto* step = dynamic_cast<const UnReChangeFaceMaterialTexture*>(undo.steps.back().get());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetRefittedShapes(), std::vector<FabricShape2D*>{&piece});
    EXPECT_EQ(fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture), base) << "refitted, not replaced";
    const vec2 fitted(base->m_Width, base->m_Height);
    EXPECT_EQ(fitted, vec2(40.f, 20.f));
    EXPECT_EQ(piece.grainAngle, 30.f);
    const vec2 fittedOrigin = piece.textureOrigin;
    EXPECT_NEAR(Length(fittedOrigin + MakeRotation2D(30.f).TransformVector(fitted * 0.5f)), 0.f, 1e-3f)
        << "a repeat centred on the piece's origin along its grain";

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        undo.steps.back()->Undo();
        EXPECT_EQ(vec2(base->m_Width, base->m_Height), vec2(100.f, 100.f));
        EXPECT_EQ(piece.textureOrigin, vec2(3.f, 4.f));
        EXPECT_EQ(piece.grainAngle, 30.f);
        undo.steps.back()->Redo();
        EXPECT_EQ(vec2(base->m_Width, base->m_Height), fitted);
        EXPECT_EQ(piece.textureOrigin, fittedOrigin);
        EXPECT_EQ(piece.grainAngle, 30.f);
    }
    undo.steps.clear();
    editor.patterns.clear();
}

// The back face switched on for the selected fabrics with three colorways: every colorway gets a
// duplicate of its front. Undo empties the slot in all three and the step keeps the duplicates
// alive; redo puts each colorway's own duplicate back. Whichever state the step goes in, each
// material is let go of once.
TEST_F(LibraryMaterials, SwitchingTheBackFaceOnIsUndoneInEveryColorway)
{
    for (int c = 0; c < 2; ++c) {
        Material2D* set = new Material2D;
        Library::AddColorway(Coordination(QStringLiteral("Colorway_%1").arg(c), QImage(), {set}, {}, {}, {}, {}));
    }
    ASSERT_EQ(fabric->GetColorwayEntryCount(), 3);
    RecordingHost host;
    host.selectedFabrics = {fabric};

    for (const int undos : {0, 1, 2}) {
        SCOPED_TRACE(undos);
        undo.steps.clear();
        Fabric::SetFaceInUseForSelection(true, 1);
        ASSERT_EQ(undo.steps.size(), 1u);
        std::vector<Material*> duplicates;
        for (int c = 0; c < 3; ++c) {
            duplicates.push_back(fabric->GetMaterial2D(c)->GetFace(1));
            ASSERT_NE(duplicates.back(), nullptr);
            EXPECT_NE(duplicates.back(), fabric->GetMaterial2D(c)->GetFace(0));
        }
        if (undos >= 1) {
            undo.steps.back()->Undo();
            EXPECT_FALSE(fabric->useBackFace);
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(fabric->GetMaterial2D(c)->GetFace(1), nullptr);
            for (Material* duplicate : duplicates)
                EXPECT_EQ(duplicate->referCount, 1u) << "the step's own reference";
        }
        if (undos == 2) {
            undo.steps.back()->Redo();
            EXPECT_TRUE(fabric->useBackFace);
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(fabric->GetMaterial2D(c)->GetFace(1), duplicates[std::size_t(c)]);
        }
        undo.steps.clear();
        Library::PurgeUnreferencedElements();
        // Switched off again for the next round, without a step.
        if (fabric->useBackFace)
            for (int c = 0; c < 3; ++c)
                fabric->GetMaterial2D(c)->SetFace(1, nullptr);
        fabric->useBackFace = false;
    }
}

// The side face switched off in three colorways: undo gives each colorway back the side material
// it had, with the side face in use again.
TEST_F(LibraryMaterials, SwitchingTheSideFaceOffIsUndoneWithEachColorwaysMaterial)
{
    for (int c = 0; c < 2; ++c) {
        Material2D* set = new Material2D;
        Library::AddColorway(Coordination(QStringLiteral("Colorway_%1").arg(c), QImage(), {set}, {}, {}, {}, {}));
    }
    RecordingHost host;
    host.selectedFabrics = {fabric};
    Fabric::SetFaceInUseForSelection(true, 2);
    std::vector<Material*> sides;
    for (int c = 0; c < 3; ++c)
        sides.push_back(fabric->GetMaterial2D(c)->GetFace(2));
    undo.steps.clear();

    Fabric::SetFaceInUseForSelection(false, 2);
    EXPECT_FALSE(fabric->useSideFace);
    ASSERT_EQ(undo.steps.size(), 1u);
    undo.steps.back()->Undo();
    EXPECT_TRUE(fabric->useSideFace);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(fabric->GetMaterial2D(c)->GetFace(2), sides[std::size_t(c)]);
    undo.steps.back()->Redo();
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(fabric->GetMaterial2D(c)->GetFace(2), nullptr);
    undo.steps.clear();
}
