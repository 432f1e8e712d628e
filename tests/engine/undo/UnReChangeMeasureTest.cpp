// The undo records of an avatar root's measure and avatar-tape lists and of showing or hiding
// measures, made from what the root reports and taken back and done again.
#include "engine/undo/UnReChangeMeasure.h"
#include "engine/core/Services.h"
#include "engine/undo/UnReChangeAvatarTape.h"
#include "engine/undo/UnReShowHideMeasure.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CircumMeasure.h"
#include "engine/avatar/TapeMeasure.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/undo/Editor2D.h"
#include "support/CurrentCloth.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Velira;

namespace measure_undo_test {

// The undo stack as the editor will keep it: the records the root's changes make, newest last.
class RecordingStack : public IAvatarMeasureUndo
{
public:
    RecordingStack() = default;
    RecordingStack(const RecordingStack&) = delete;
    RecordingStack& operator=(const RecordingStack&) = delete;

    void RecordMeasureChange(MeasureListChange change) override
    {
        records.push_back(std::make_unique<UnReChangeMeasure>(std::move(change)));
    }
    void RecordAvatarTapeChange(MeasureListChange change) override
    {
        records.push_back(std::make_unique<UnReChangeAvatarTape>(std::move(change)));
    }
    void RecordShowHideMeasures(const std::vector<Measure*>& changed) override
    {
        records.push_back(std::make_unique<UnReShowHideMeasure>(changed));
    }

    std::vector<std::unique_ptr<UnReFunction>> records;
    Velira::ScopedService<Velira::IAvatarMeasureUndo> avatarMeasureUndoSlot{this};
};

class CountingMainFrame : public MainFrameBase
{
public:
    CountingMainFrame() = default;
    CountingMainFrame(const CountingMainFrame&) = delete;
    CountingMainFrame& operator=(const CountingMainFrame&) = delete;

    void RefreshSelectedMeasures() override { refreshes.push_back("list"); }
    void RefreshMeasurePropertyPage() override { refreshes.push_back("page"); }
    void UpdateMeasureStates(const std::vector<Measure*>& measures) override { stateUpdates.push_back(measures); }
    void RefreshMeasureTree() override { ++treeRefreshes; }
    void SetCurrentElement(Element* element) override { current = element; }
    void Redraw3DView() override { ++redraws; }

    // The measure list's and the measure page's refreshes, in turn.
    std::vector<std::string> refreshes;
    int treeRefreshes = 0;
    int redraws = 0;
    Element* current = nullptr;
    std::vector<std::vector<Measure*>> stateUpdates;
    Velira::ScopedService<Velira::MainFrameBase> mainFrameBaseSlot{this};
};

// The scene's cloth controller while it lives.
class CountingCloth : public ClothController
{
public:
    CountingCloth() = default;
    CountingCloth(const CountingCloth&) = delete;
    CountingCloth& operator=(const CountingCloth&) = delete;

    void ClearSimulationData() override
    {
        ++clears;
        ClothController::ClearSimulationData();
    }
    int clears = 0;

private:
    VeliraTest::ScopedCurrentCloth current{this};
};

std::vector<Measure*> Entries(const ElementVector<Measure*>& list)
{
    return {list.begin(), list.end()};
}

class MeasureUndo : public ::testing::Test
{
protected:
    void SetUp() override { ElementIdMap::DeselectAll(); }
    void TearDown() override { ElementIdMap::DeselectAll(); }

    CountingMainFrame mainFrame;
    RecordingStack stack;
    AvatarRoot root{QStringLiteral("Body")};
};

} // namespace measure_undo_test

using namespace measure_undo_test;

TEST_F(MeasureUndo, AddingIsUndoneWithTheSelectionItReplaced)
{
    root.AddTapeMeasure(TapeMeasure());
    Measure* first = root.measures[0];
    Element other;
    other.Select();
    root.AddCircumMeasure(CircumMeasure());
    Measure* second = root.measures[1];
    ASSERT_EQ(stack.records.size(), 2u);
    EXPECT_EQ(mainFrame.refreshes, (std::vector<std::string>{"list", "page", "list", "page"}))
        << "every record lists the measures anew, then shows the page";

    stack.records[1]->Undo(nullptr);
    EXPECT_EQ(Entries(root.measures), std::vector<Measure*>{first});
    EXPECT_TRUE(other.IsSelected());
    EXPECT_FALSE(second->IsSelected());
    stack.records[0]->Undo(nullptr);
    EXPECT_TRUE(root.measures.empty());

    stack.records[0]->Redo(nullptr);
    stack.records[1]->Redo(nullptr);
    EXPECT_EQ(Entries(root.measures), (std::vector<Measure*>{first, second}));
    EXPECT_TRUE(second->IsSelected());
    EXPECT_FALSE(other.IsSelected());
    EXPECT_FALSE(first->IsSelected());
}

TEST_F(MeasureUndo, DeletedMeasuresAndTapesComeBackInTheirPlaces)
{
    CountingCloth cloth;
    for (int i = 0; i < 3; ++i)
        root.AddTapeMeasure(TapeMeasure());
    root.AddLinearAvatarTape(TapeMeasure());
    EXPECT_EQ(cloth.clears, 1) << "fastened pattern lines must be laid again";
    const std::vector<Measure*> all = Entries(root.measures);
    ElementIdMap::DeselectAll();
    all[1]->Select();
    root.DeleteSelectedMeasures();
    root.avatarTapes[0]->Select();
    root.DeleteSelectedAvatarTapes();
    EXPECT_EQ(cloth.clears, 2);
    ASSERT_EQ(stack.records.size(), 6u);

    stack.records[4]->Undo(nullptr);
    EXPECT_EQ(Entries(root.measures), all);
    EXPECT_TRUE(all[1]->IsSelected());
    stack.records[4]->Redo(nullptr);
    EXPECT_EQ(Entries(root.measures), (std::vector<Measure*>{all[0], all[2]}));
    stack.records[5]->Undo(nullptr);
    EXPECT_EQ(root.avatarTapes.size(), 1u);
    EXPECT_EQ(Entries(root.measures), (std::vector<Measure*>{all[0], all[2]})) << "another list";
}

TEST_F(MeasureUndo, ShowingAndHidingIsSwitchedBackAndForthAndReported)
{
    root.AddTapeMeasure(TapeMeasure());
    root.AddTapeMeasure(TapeMeasure());
    Measure* hidden = root.measures[1];
    Measure* kept = root.measures[0];
    root.ShowSelectedMeasures(false);
    ASSERT_EQ(stack.records.size(), 3u);
    ASSERT_EQ(mainFrame.stateUpdates.size(), 1u);
    EXPECT_EQ(mainFrame.stateUpdates[0], std::vector<Measure*>{hidden});

    stack.records[2]->Undo(nullptr);
    EXPECT_TRUE(hidden->shown);
    EXPECT_TRUE(kept->shown);
    stack.records[2]->Redo(nullptr);
    EXPECT_FALSE(hidden->shown);
    EXPECT_TRUE(kept->shown);
    EXPECT_EQ(mainFrame.stateUpdates.size(), 3u);
}

// Undo of creating a measure takes it out of the list and shows the measure tree with the first
// measure selected before (none here); redo brings it back with the selection after the change. Each
// direction lets the 3D view revalidate its pick. An avatar-tape change discards the cloth's
// simulation data on every exchange.
TEST_F(MeasureUndo, ExchangesShowTheMeasureTreeAndRevalidateThePick)
{
    struct PickCountingEditor : Editor2D
    {
        void UpdateView3D() override { ++pickChecks; }
        int pickChecks = 0;
    } editor;
    CountingCloth cloth;
    root.AddTapeMeasure(TapeMeasure());
    Measure* first = root.measures[0];
    ElementIdMap::DeselectAll();
    first->Select();
    root.AddCircumMeasure(CircumMeasure());
    Measure* second = root.measures[1];
    ASSERT_TRUE(second->IsSelected());
    root.AddLinearAvatarTape(TapeMeasure());
    ASSERT_EQ(stack.records.size(), 3u);
    const int clears = cloth.clears;

    stack.records[1]->Undo(&editor);
    EXPECT_EQ(Entries(root.measures), std::vector<Measure*>{first});
    EXPECT_EQ(mainFrame.current, first);
    EXPECT_EQ(mainFrame.treeRefreshes, 1);
    EXPECT_EQ(editor.pickChecks, 1);
    stack.records[1]->Redo(&editor);
    EXPECT_EQ(Entries(root.measures), (std::vector<Measure*>{first, second}));
    EXPECT_EQ(mainFrame.current, second);
    EXPECT_FALSE(first->IsSelected());
    EXPECT_EQ(editor.pickChecks, 2);
    EXPECT_EQ(mainFrame.redraws, 2);

    stack.records[2]->Undo(&editor);
    EXPECT_TRUE(root.avatarTapes.empty());
    EXPECT_EQ(cloth.clears, clears + 1);
    stack.records[2]->Redo(&editor);
    EXPECT_EQ(root.avatarTapes.size(), 1u);
    EXPECT_EQ(cloth.clears, clears + 2);

    // The records never own the measures: whatever state they go in, the root keeps every one.
    stack.records[1]->Undo(&editor);
    stack.records.clear();
    EXPECT_EQ(ElementIdMap::Find(second->id), second);
    EXPECT_EQ(Entries(root.measures), std::vector<Measure*>{first});
}
