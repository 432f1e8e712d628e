// The undo steps of material edits on fabric faces, through the library's fabrics: resetting face
// materials and switching a back face, each taken back and carried out again.
#include "LibraryTestSupport.h"

#include "engine/library/UnReResetMaterial.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"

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
