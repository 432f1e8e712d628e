#include "LibraryTestSupport.h"

#include "engine/core/MainFrameBase.h"
#include "engine/library/UnReAddFabric.h"
#include "engine/library/UnReDeleteFabric.h"
#include "engine/library/UnReDeleteFabricList.h"
#include "engine/library/UnReSetCurrentFabric.h"
#include "engine/material/Material2D.h"
#include "engine/undo/Editor2D.h"

#include <algorithm>
#include <typeinfo>

using namespace Velira;
using namespace VeliraTest;

namespace fabric_list_records_test {

// The main window as the fabric list records reach it: what they last showed on the property page
// and how often they rebuilt the fabric list.
class FabricListFrame : public MainFrameBase
{
public:
    void ShowPropertyPageFor(Element* element) override
    {
        shownPage = element;
        ++pageShows;
    }
    void RefreshFabricList() override { ++fabricListRefreshes; }

    Element* shownPage = nullptr;
    int pageShows = 0;
    int fabricListRefreshes = 0;
};

// A library with one colorway and the default fabric, and a 2D editor whose stack takes the records.
// The editor goes before the library is emptied: its records hold references on the library's fabrics.
class FabricListRecords : public LibraryFixture
{
protected:
    FabricListRecords()
    {
        Library::CreateDefaultFabric();
        defaultFabric = Shown().front();
    }

    UnReFunction& Top() { return *editor.undoStack.back(); }
    std::size_t FabricSetCount() const
    {
        return Library::GetMaterialStore().GetColorways().m_Coordinations.front().m_FabricMaterials.size();
    }
    // The dump line of the newest record: its class name alone, no side.
    template <typename Record>
    void ExpectTopPrintedAs()
    {
        QByteArray out;
        Top().Print(out);
        EXPECT_EQ(out, QByteArray("O ") + typeid(Record).name() + "\n");
    }

    Fabric* defaultFabric = nullptr;
    FabricListFrame frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
    Editor2D editor;
    ScopedService<IFabricUndoStack> stackSlot{&editor};
};

} // namespace fabric_list_records_test

using namespace fabric_list_records_test;

// Adding exchanges the shown list and the current fabric on undo and redo: the added fabric leaves the
// list (and the colorway's fabric sets) but stays in the store, the selection and current fabric from
// before come back, and redo puts the same object back at the end of the list.
TEST_F(FabricListRecords, AddingFollowsUndoAndRedo)
{
    Fabric* other = NewFabric();
    Library::AddFabric(other, false);
    Library::SetCurrentFabric(other);
    other->Select();

    Fabric* added = NewFabric();
    Library::AddFabric(added, true);
    ASSERT_EQ(editor.undoStack.size(), 1u);
    EXPECT_EQ(Shown(), (std::vector<Fabric*>{defaultFabric, other, added}));
    EXPECT_TRUE(added->IsSelected());
    EXPECT_FALSE(other->IsSelected());
    EXPECT_EQ(added->referCount, 1u);
    EXPECT_EQ(frame.shownPage, added);
    // The record made after the addition no longer changes the current fabric.
    Library::SetCurrentFabric(added);

    editor.Undo();
    EXPECT_EQ(Shown(), (std::vector<Fabric*>{defaultFabric, other}));
    EXPECT_TRUE(InMaster(added));
    EXPECT_EQ(FabricSetCount(), 2u);
    EXPECT_EQ(Library::GetCurrentFabric(), other);
    EXPECT_TRUE(other->IsSelected());
    EXPECT_FALSE(added->IsSelected());
    EXPECT_EQ(frame.shownPage, other);

    const int refreshes = frame.fabricListRefreshes;
    editor.Redo();
    EXPECT_EQ(Shown(), (std::vector<Fabric*>{defaultFabric, other, added}));
    EXPECT_EQ(FabricSetCount(), 3u);
    EXPECT_EQ(Library::GetCurrentFabric(), added);
    EXPECT_TRUE(added->IsSelected());
    EXPECT_FALSE(other->IsSelected());
    EXPECT_EQ(frame.shownPage, added);
    EXPECT_GT(frame.fabricListRefreshes, refreshes);

    ExpectTopPrintedAs<UnReAddFabric>();
}

TEST_F(FabricListRecords, AddingSeveralFabricsIsOneRecord)
{
    Fabric* first = NewFabric();
    Library::AddFabrics({first});
    Fabric* second = NewFabric();
    Fabric* third = NewFabric();
    Library::AddFabrics({second, third});
    ASSERT_EQ(editor.undoStack.size(), 2u);
    EXPECT_TRUE(second->IsSelected() && third->IsSelected());
    EXPECT_FALSE(first->IsSelected());

    editor.Undo();
    EXPECT_EQ(Shown(), (std::vector<Fabric*>{defaultFabric, first}));
    EXPECT_TRUE(first->IsSelected());
    EXPECT_FALSE(second->IsSelected() || third->IsSelected());
}

// The record's reference keeps an added fabric for the record's life. Destroying the record lets go
// of it: a fabric nothing else holds is deleted, from the store and from the list, whether the
// addition was undone or not; one that a piece still holds stays.
TEST_F(FabricListRecords, DestroyingAnAdditionInEachState)
{
    enum class State
    {
        Done,
        Undone,
        Redone,
    };
    for (const State state : {State::Done, State::Undone, State::Redone}) {
        for (const bool heldElsewhere : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "state " << int(state) << ", held elsewhere " << heldElsewhere);
            Fabric* added = NewFabric();
            Library::AddFabric(added, true);
            if (heldElsewhere)
                ++added->referCount;
            if (state != State::Done)
                editor.Undo();
            if (state == State::Redone)
                editor.Redo();
            Library::PurgeFabricsAndMaterials();
            ASSERT_TRUE(InMaster(added));

            editor.undoStack.clear();
            editor.curStackPos = -1;
            EXPECT_EQ(InMaster(added), heldElsewhere);
            const std::vector<Fabric*> shown = Shown();
            const bool listed = std::find(shown.begin(), shown.end(), added) != shown.end();
            EXPECT_EQ(listed, heldElsewhere && state != State::Undone);
            EXPECT_EQ(FabricSetCount(), Shown().size());
            if (heldElsewhere) {
                added->MinusRefer();
                Library::GetShownFabrics().erase(
                    std::remove(Library::GetShownFabrics().begin(), Library::GetShownFabrics().end(), added),
                    Library::GetShownFabrics().end());
                Library::PurgeFabricsAndMaterials();
                EXPECT_FALSE(InMaster(added));
            }
        }
    }
}

// Deleting hides: the fabric stays in both lists and keeps its place. The last shown fabric cannot be
// deleted one at a time. Undo shows it again with the selection from before; redo hides it again.
TEST_F(FabricListRecords, DeletingOneFabricHidesAndUndoShowsIt)
{
    Library::DeleteFabric(defaultFabric);
    EXPECT_TRUE(defaultFabric->IsVisible());
    EXPECT_TRUE(editor.undoStack.empty());

    Fabric* other = NewFabric();
    Library::AddFabric(other, false);
    Library::SetCurrentFabric(other);
    other->Select();
    Library::DeleteFabric(other);
    ASSERT_EQ(editor.undoStack.size(), 1u);
    EXPECT_FALSE(other->IsVisible());
    EXPECT_EQ(Shown(), (std::vector<Fabric*>{defaultFabric, other}));
    EXPECT_TRUE(defaultFabric->IsSelected());
    // New pieces receive the first fabric, not the deleted one.
    EXPECT_EQ(Library::GetCurrentFabric(), defaultFabric);
    EXPECT_EQ(frame.shownPage, nullptr);

    editor.Undo();
    EXPECT_TRUE(other->IsVisible());
    EXPECT_TRUE(other->IsSelected());
    EXPECT_FALSE(defaultFabric->IsSelected());
    EXPECT_EQ(Library::GetCurrentFabric(), other);
    EXPECT_EQ(frame.shownPage, other);
    editor.Redo();
    EXPECT_FALSE(other->IsVisible());
    EXPECT_TRUE(defaultFabric->IsSelected());
    EXPECT_EQ(Library::GetCurrentFabric(), defaultFabric);
    EXPECT_EQ(Shown(), (std::vector<Fabric*>{defaultFabric, other}));
    ExpectTopPrintedAs<UnReDeleteFabric>();
}

// Undo of a multi-deletion gives each fabric its own visibility back: one hidden before stays hidden.
TEST_F(FabricListRecords, UndoOfAMultiDeletionRestoresEachVisibility)
{
    Fabric* shown = NewFabric();
    Library::AddFabric(shown, false);
    Fabric* hidden = NewFabric();
    Library::AddFabric(hidden, false);
    hidden->Hide();
    Library::SetCurrentFabric(shown);

    Library::DeleteFabrics({shown, hidden});
    ASSERT_EQ(editor.undoStack.size(), 1u);
    EXPECT_FALSE(shown->IsVisible());
    EXPECT_EQ(Library::GetCurrentFabric(), defaultFabric) << "the first fabric that stays";

    editor.Undo();
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_EQ(Library::GetCurrentFabric(), shown);
    editor.Redo();
    EXPECT_FALSE(shown->IsVisible());
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_EQ(Library::GetCurrentFabric(), defaultFabric);
    editor.Undo();
    EXPECT_TRUE(shown->IsVisible());
    ExpectTopPrintedAs<UnReDeleteFabricList>();
}

// A hidden fabric that no piece uses has no reference of its own: the delete record holds one, so no
// purge deletes a fabric that undo would show again, whichever state the record is in. Once the
// record goes, the purge deletes the fabric and it leaves the shown list and the colorway's sets.
TEST_F(FabricListRecords, ADeletedFabricOutlivesPurgesWhileItsRecordLasts)
{
    for (const bool several : {false, true}) {
        for (const int undos : {0, 1, 2}) {
            SCOPED_TRACE(::testing::Message() << "several " << several << ", undo steps " << undos);
            Fabric* unused = NewFabric();
            Library::AddFabric(unused, false);
            if (several)
                Library::DeleteFabrics({unused});
            else
                Library::DeleteFabric(unused);
            ASSERT_EQ(editor.undoStack.size(), 1u);
            for (int i = 0; i < undos; ++i) {
                if (i % 2 == 0)
                    editor.Undo();
                else
                    editor.Redo();
                Library::PurgeFabricsAndMaterials();
            }
            Library::PurgeFabricsAndMaterials();
            ASSERT_TRUE(InMaster(unused));
            EXPECT_EQ(unused->IsVisible(), undos == 1);

            editor.undoStack.clear();
            editor.curStackPos = -1;
            EXPECT_FALSE(InMaster(unused));
            EXPECT_EQ(Shown(), std::vector<Fabric*>{defaultFabric});
            EXPECT_EQ(FabricSetCount(), 1u);
        }
    }
}

// Both directions exchange the current fabric with the kept one and rebuild the fabric list.
TEST_F(FabricListRecords, CurrentFabricChangeIsAnExchange)
{
    Fabric* marked = NewFabric();
    Library::AddFabric(marked, false);
    Library::SetCurrentFabric(marked);
    editor.PushBackUndoStack(std::make_unique<UnReSetCurrentFabric>(&editor, defaultFabric));

    const int refreshes = frame.fabricListRefreshes;
    editor.Undo();
    EXPECT_EQ(Library::GetCurrentFabric(), defaultFabric);
    EXPECT_EQ(frame.fabricListRefreshes, refreshes + 1);
    editor.Redo();
    EXPECT_EQ(Library::GetCurrentFabric(), marked);
    editor.Undo();
    EXPECT_EQ(Library::GetCurrentFabric(), defaultFabric);
    EXPECT_EQ(defaultFabric->referCount, 1u);
    ExpectTopPrintedAs<UnReSetCurrentFabric>();
}

// The records go back onto the editor's transform-box pivot like every garment record: after undo and
// redo the pivot is where it was.
TEST_F(FabricListRecords, PivotIsBackAfterUndoAndRedo)
{
    editor.m_TransformBox.m_Pivot = vec2(3.f, 4.f);
    Library::AddFabric(NewFabric(), true);
    ASSERT_EQ(editor.undoStack.size(), 1u);
    EXPECT_EQ(Top().GetSyncLevel(), 0);
    EXPECT_EQ(Top().MarkShapesModified(), 0);
    editor.Undo();
    editor.Redo();
    EXPECT_EQ(editor.m_TransformBox.m_Pivot.x, 3.f);
    EXPECT_EQ(editor.m_TransformBox.m_Pivot.y, 4.f);
}
