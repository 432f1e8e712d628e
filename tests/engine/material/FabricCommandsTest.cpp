/*
 * Checks three fabric commands through undo and redo: resetting, loading a fabric file, and giving
 * a face its own material or the front's again. Each test sets up a library with a fixed number of
 * colorways and a recording host, runs the command, then compares the fabrics, the recorded step
 * and the refresh counters. Front reds that differ by colorway show whether a command reached
 * every colorway and not just the current one. With an undo stack present, one command leaves one
 * step, however many fabrics and colorways it touched.
 */
#include "FabricTestSupport.h"
#include "MaterialTestSupport.h"
#include "engine/core/Services.h"

#include "engine/core/FabricLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Material2D.h"
#include "engine/material/UnReLoadFAB.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Velira;
using namespace VeliraTest;

namespace FabricCommandsTestDetail {

float FrontRed(const Fabric& fabric, int colorway)
{
    // The colorway and its front face must exist; neither pointer is checked.
    return fabric.GetMaterial2D(colorway)->GetFace(Material2D::kFront)->m_DiffuseFront[0];
}

// The fabric's colorways given front reds base, base + 0.1, ...
void ColourFronts(Fabric& fabric, float base)
{
    // Base 0.2 with two colorways gives reds of 0.2 and 0.3.
    for (int i = 0; i < fabric.GetColorwayEntryCount(); ++i)
        fabric.GetMaterial2D(i)->GetFace(Material2D::kFront)->m_DiffuseFront[0] = base + 0.1f * float(i);
}

// Counts the colorway panel refreshes and the 3D redraws.
class RefreshCountingFrame : public MainFrameBase
{
public:
    RefreshCountingFrame() = default;
    // The service slot is bound to this object's address, so copying is ruled out.
    RefreshCountingFrame(const RefreshCountingFrame&) = delete;
    RefreshCountingFrame& operator=(const RefreshCountingFrame&) = delete;
    void RefreshColorwayList(bool) override { ++colorwayRefreshes; }
    void Redraw3DView() override { ++redraws; }
    int colorwayRefreshes = 0;
    int redraws = 0;
    Velira::ScopedService<Velira::MainFrameBase> mainFrameBaseSlot{this};
};

} // namespace FabricCommandsTestDetail

using namespace FabricCommandsTestDetail;

TEST(FabricCommands, ResettingKeepsNameAndRollWidthAndOneStepPutsTheFabricBack)
{
    for (const bool editor : {true, false}) {
        SCOPED_TRACE(editor ? "with the editor's undo stack" : "without an editor");
        TestMaterialLibrary library(2);
        RecordingHost host;
        // A null pointer means no undo stack exists; the reset must still take place, just without
        // a step.
        std::unique_ptr<RecordingUndoStack> stack = editor ? std::make_unique<RecordingUndoStack>() : nullptr;
        Fabric fabric(QStringLiteral("Denim"), false);
        fabric.SetRollWidthPreset(3);
        fabric.SetStretchWeft(12345.f);
        ColourFronts(fabric, 0.2f);
        // Gives the reset a back face and its flag to take away, and undo something to bring back.
        fabric.SetFaceInUse(true, Material2D::kBack);
        const Fabric before(fabric);
        // A default fabric made under the same library, used as the measure of the reset state.
        const Fabric basic;

        FabricLibrary::ResetFabrics({&fabric});

        EXPECT_EQ(fabric.GetName(), "Denim");
        EXPECT_EQ(fabric.GetRollWidthPreset(), 3);
        EXPECT_FALSE(fabric.useBackFace);
        EXPECT_EQ(fabric.GetMaterial2D(0)->GetFace(Material2D::kBack), nullptr);
        // Naming the base class limits this to what the face list compares; the physical values
        // are compared separately on the next line.
        EXPECT_TRUE(fabric.Material2DList::IsEqual(basic));
        EXPECT_TRUE(fabric.physical.IsEqual(basic.physical));
        ASSERT_EQ(stack != nullptr ? stack->steps.size() : 0u, editor ? 1u : 0u);
        if (!editor)
            continue;

        stack->steps[0]->Undo();
        EXPECT_TRUE(fabric.IsEqual(before));
        EXPECT_TRUE(fabric.useBackFace);
        EXPECT_EQ(fabric.GetStretchWeft(), 12345.f);
        // Colorway 1 was given 0.2 + 0.1, so undo must restore faces beyond the first colorway.
        EXPECT_FLOAT_EQ(FrontRed(fabric, 1), 0.3f);
        stack->steps[0]->Redo();
        EXPECT_TRUE(fabric.Material2DList::IsEqual(basic));
        EXPECT_FALSE(fabric.useBackFace);
    }
}

TEST(FabricCommands, LoadingAFabricFileRecordsEveryFabricsFacesInEveryColorway)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Silk.zfab"));
    TestMaterialLibrary library(2);
    RecordingHost host;
    RecordingMessageBoxService boxes;
    RefreshCountingFrame frame;
    {
        // The saved fabric dies at the end of this block, so what is loaded later can come only
        // from the file.
        Fabric silk(QStringLiteral("Silk"), false);
        ColourFronts(silk, 0.6f);
        // A back face in every colorway, as the material page gives it.
        for (int i = 0; i < 2; ++i) {
            // Switching a face on works on the current colorway, so each one has to be made
            // current in turn.
            library.current = i;
            silk.SetFaceInUse(true, Material2D::kBack);
        }
        library.current = 0;
        silk.SetStretchWeft(777.f);
        ASSERT_TRUE(silk.SaveToFile(path));
    }
    Fabric first(QStringLiteral("First"), false);
    Fabric second(QStringLiteral("Second"), false);
    ColourFronts(first, 0.1f);
    ColourFronts(second, 0.3f);
    // Not 0, so a load that walks through the colorways and fails to return to the starting one is
    // noticed.
    library.current = 1;
    // Created after the fabrics are set up, so the step count covers just the load calls.
    RecordingUndoStack stack;

    FabricLibrary::LoadFabricFile({&first, &second}, path, true);

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(library.current, 1);
    EXPECT_EQ(host.reapplied, (std::vector<Fabric*>{&first, &second}));
    EXPECT_EQ(host.remapped, (std::vector<Fabric*>{&first, &second}));
    // One refresh serves the whole load, not one per fabric.
    EXPECT_EQ(frame.colorwayRefreshes, 1);
    for (const Fabric* fabric : {&first, &second}) {
        // The file was saved from a fabric named Silk, yet each target keeps its own name.
        EXPECT_EQ(fabric->GetName(), fabric == &first ? "First" : "Second");
        EXPECT_FLOAT_EQ(FrontRed(*fabric, 0), 0.6f);
        EXPECT_FLOAT_EQ(FrontRed(*fabric, 1), 0.7f);
        EXPECT_TRUE(fabric->useBackFace);
        EXPECT_EQ(fabric->GetStretchWeft(), 777.f);
    }
    ASSERT_EQ(stack.steps.size(), 1u);
    const auto* step = dynamic_cast<const UnReLoadFAB*>(stack.steps[0].get());
    ASSERT_NE(step, nullptr);
    for (int face = 0; face < 3; ++face) {
        SCOPED_TRACE(face);
        // Two fabrics times two colorways give 4 entries per face, and a face that is absent still
        // takes an entry.
        EXPECT_EQ(step->m_Before[std::size_t(face)].size(), 4u);
        EXPECT_EQ(step->m_After[std::size_t(face)].size(), 4u);
    }
    // After: the live faces of each fabric in each colorway; no back before.
    EXPECT_EQ(step->m_After[0][3], second.GetMaterial2D(1)->GetFace(Material2D::kFront));
    // Entries run fabric by fabric and colorway by colorway, at fabric * 2 + colorway. The second
    // fabric's colorway 0 is therefore entry 2 and its colorway 1 is entry 3.
    EXPECT_EQ(step->m_After[1][2], second.GetMaterial2D(0)->GetFace(Material2D::kBack));
    EXPECT_EQ(step->m_Before[1][2], nullptr);

    stack.steps[0]->Undo();
    // The different bases show that each fabric gets its own faces back and not the other's.
    for (const auto& [fabric, base] : {std::pair<Fabric*, float>{&first, 0.1f}, {&second, 0.3f}}) {
        EXPECT_FLOAT_EQ(FrontRed(*fabric, 0), base);
        EXPECT_FLOAT_EQ(FrontRed(*fabric, 1), base + 0.1f);
        EXPECT_FALSE(fabric->useBackFace);
        EXPECT_EQ(fabric->GetMaterial2D(1)->GetFace(Material2D::kBack), nullptr);
    }
    stack.steps[0]->Redo();
    EXPECT_FLOAT_EQ(FrontRed(first, 1), 0.7f);
    EXPECT_TRUE(second.useBackFace);
    EXPECT_NE(second.GetMaterial2D(1)->GetFace(Material2D::kBack), nullptr);

    // Without recording, loading records nothing.
    FabricLibrary::LoadFabricFile({&first}, path, false);
    // Still the one step from the first load.
    EXPECT_EQ(stack.steps.size(), 1u);
}

TEST(FabricCommands, GivingSelectedFabricsABackFaceIsOneStepOverEveryColorway)
{
    TestMaterialLibrary library(3);
    RecordingHost host;
    RecordingUndoStack stack;
    RefreshCountingFrame frame;
    Fabric fabric(QStringLiteral("Denim"), false);
    Fabric other(QStringLiteral("Other"), false);
    ColourFronts(fabric, 0.2f);
    // The command below is static and takes no fabric: it works on the host's selection, so the
    // unselected fabric must stay as it is.
    host.selectedFabrics = {&fabric};
    library.current = 2;
    EXPECT_TRUE(fabric.IsSameMaterialAsFront(Material2D::kBack));

    // Unchecking "Use Same Material as Front" for the back.
    Fabric::SetSameMaterialAsFront(Material2D::kBack, false);

    EXPECT_EQ(library.current, 2);
    EXPECT_FALSE(fabric.IsSameMaterialAsFront(Material2D::kBack));
    EXPECT_TRUE(fabric.IsSameMaterialAsFront(Material2D::kSide));
    EXPECT_TRUE(other.IsSameMaterialAsFront(Material2D::kBack));
    std::vector<FaceMaterial*> backs;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Material2D* set = fabric.GetMaterial2D(i);
        ASSERT_NE(set->GetFace(Material2D::kBack), nullptr);
        // The new back starts with the front's values but is a separate object, in each colorway
        // and not just in the current one.
        EXPECT_NE(set->GetFace(Material2D::kBack), set->GetFace(Material2D::kFront));
        EXPECT_TRUE(set->GetFace(Material2D::kBack)->IsEqual(*set->GetFace(Material2D::kFront)));
        // Kept to check object identity, not just equal values, after undo and redo.
        backs.push_back(set->GetFace(Material2D::kBack));
    }
    // Three colorways changed, but the shapes are synced and the view is redrawn once.
    EXPECT_EQ(host.renderShapeSyncs, 1);
    EXPECT_EQ(frame.redraws, 1);
    ASSERT_EQ(stack.steps.size(), 1u);

    // The current colorway's faces, as fabric commands collect them.
    std::vector<Material*> front;
    std::vector<Material*> back;
    std::vector<Material*> side;
    // Each list gets one entry, from colorway 2. The missing side gives a null entry and is not
    // skipped, which keeps the three lists aligned.
    fabric.CollectFaceMaterials(front, back, side);
    EXPECT_EQ(front, (std::vector<Material*>{fabric.GetMaterial2D(2)->GetFace(Material2D::kFront)}));
    EXPECT_EQ(back, (std::vector<Material*>{backs[2]}));
    EXPECT_EQ(side, (std::vector<Material*>{nullptr}));

    stack.steps[0]->Undo();
    EXPECT_TRUE(fabric.IsSameMaterialAsFront(Material2D::kBack));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fabric.GetMaterial2D(i)->GetFace(Material2D::kBack), nullptr) << i;
    stack.steps[0]->Redo();
    // The same pointers return, so the step must keep the faces it took away alive between undo
    // and redo.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fabric.GetMaterial2D(i)->GetFace(Material2D::kBack), backs[std::size_t(i)]) << i;

    // Checking it again lets the back show the front; undo brings the same backs back.
    Fabric::SetSameMaterialAsFront(Material2D::kBack, true);
    EXPECT_TRUE(fabric.IsSameMaterialAsFront(Material2D::kBack));
    ASSERT_EQ(stack.steps.size(), 2u);
    // Undoing the second step alone returns to the state after the first command, where the back
    // has its own material.
    stack.steps[1]->Undo();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fabric.GetMaterial2D(i)->GetFace(Material2D::kBack), backs[std::size_t(i)]) << i;
    EXPECT_FALSE(fabric.IsSameMaterialAsFront(Material2D::kBack));
}
