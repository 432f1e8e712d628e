// The records of the topstitch style list: adding, fixing, deleting, resetting and loading styles
// go back and forth, and what a record holds is let go of once, in whichever state it goes.
#include "engine/undo/editing/UnReElementLibrary.h"

#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/Editor2D.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace element_library_test {

using Styles = std::vector<TopStitchStyleProperty*>;

// The owning store of styles and the list the user sees, registered as the program's list.
struct StyleLists
{
    StyleLists()
    {
        list.linkedLibrary = &store;
        TopStitchStylePropertyLibrary::SetProgramList(&list);
        for (const char* name : {"Plain", "Double"}) {
            auto* style = new TopStitchStyleProperty;
            style->Initialize(QString::fromLatin1(name));
            // A line uses each: the purge leaves them.
            ++style->referCount;
            store.push_back(style);
            list.push_back(style);
        }
    }
    ~StyleLists()
    {
        TopStitchStylePropertyLibrary::SetProgramList(nullptr);
        list.clear();
        for (TopStitchStyleProperty* style : store)
            style->referCount = 0;
    }
    Styles Shown() const { return {list.begin(), list.end()}; }

    ElementPointerLibrary<TopStitchStyleProperty> store{true};
    TopStitchStylePropertyLibrary list;
    Editor2D editor;
};

} // namespace element_library_test

using namespace element_library_test;

// An added style lives while its record does; when the record goes and no line uses the style,
// it leaves store and list, whatever state the record was in.
TEST(UnReElementLibrary, AddedStylesComeAndGoAndLeaveWithTheirRecord)
{
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps);
        StyleLists lists;
        const Styles before = lists.Shown();
        const TopStitchStylePropertyLibrary listBefore = lists.list;
        Styles added;
        lists.list.AddNewElement(added);
        ASSERT_EQ(added.size(), 1u);
        const Styles after = lists.Shown();
        lists.editor.PushBackUndoStack(std::make_unique<UnReAddElement<TopStitchStyleProperty>>(
            &lists.editor, listBefore, added, SelectionList{}, SelectionList{}));
        EXPECT_EQ(added.front()->referCount, 1u);
        for (int step = 1; step <= steps; ++step) {
            if (step % 2 == 1)
                lists.editor.Undo();
            else
                lists.editor.Redo();
            EXPECT_EQ(lists.Shown(), step % 2 == 1 ? before : after);
        }
        EXPECT_EQ(lists.store.size(), 3u);
        lists.editor.undoStack.clear();
        EXPECT_EQ(lists.Shown(), before);
        EXPECT_EQ(lists.store.size(), 2u);
    }
}

TEST(UnReElementLibrary, FixingSwapsTheCurrentStyle)
{
    StyleLists lists;
    TopStitchStyleProperty* plain = lists.list[0];
    TopStitchStyleProperty* twice = lists.list[1];
    // No current style before: undo leaves none.
    UnReFixElement<TopStitchStyleProperty> first(nullptr, lists.list, &lists.list, plain);
    EXPECT_EQ(lists.list.GetFixedElement(), plain);
    first.Undo(nullptr);
    EXPECT_EQ(lists.list.GetFixedElement(), nullptr);
    first.Redo(nullptr);
    EXPECT_EQ(lists.list.GetFixedElement(), plain);

    UnReFixElement<TopStitchStyleProperty> second(nullptr, lists.list, &lists.list, twice);
    EXPECT_EQ(lists.list.GetFixedElement(), twice);
    EXPECT_FALSE(plain->IsFixed());
    second.Undo(nullptr);
    EXPECT_EQ(lists.list.GetFixedElement(), plain);
    EXPECT_FALSE(twice->IsFixed());
    second.Redo(nullptr);
    EXPECT_EQ(lists.list.GetFixedElement(), twice);
}

// The creator hid the styles; undo shows them with their recorded visibility and makes the
// formerly current one current again.
TEST(UnReElementLibrary, DeletedStylesComeBackWithVisibilityAndCurrentMark)
{
    StyleLists lists;
    TopStitchStyleProperty* plain = lists.list[0];
    TopStitchStyleProperty* twice = lists.list[1];
    plain->Fix();
    twice->SetVisible(false);
    plain->Hide();
    twice->Hide();
    UnReDeleteElementList<TopStitchStyleProperty> record(nullptr, {plain, twice}, {true, false}, {}, {});
    EXPECT_FALSE(plain->IsFixed());
    record.Undo(nullptr);
    EXPECT_TRUE(plain->IsVisible());
    EXPECT_TRUE(plain->IsFixed());
    EXPECT_FALSE(twice->IsVisible());
    record.Redo(nullptr);
    EXPECT_FALSE(plain->IsVisible());
    EXPECT_FALSE(plain->IsFixed());

    UnReDeleteElement<TopStitchStyleProperty> single(nullptr, plain, true, {}, {});
    single.Undo(nullptr);
    EXPECT_TRUE(plain->IsVisible());
    EXPECT_FALSE(plain->IsFixed()) << "it was not current when deleted alone";
}

// Reset: undo gives every style its former contents from the copies, redo resets the positions
// again; the copies go with the record.
TEST(UnReElementLibrary, ResetStylesGetTheirContentsBack)
{
    StyleLists lists;
    MultiStitchProperty custom;
    custom.Assign(*lists.list[1]->stitchDefinition);
    lists.list[1]->name = QStringLiteral("Custom");
    Styles copies, originals;
    lists.list.ResetElementAndSnapshot(1, copies, originals);
    lists.list[1]->name = QStringLiteral("Reset");
    ASSERT_EQ(copies.size(), 2u);
    auto record =
        std::make_unique<UnReResetElementList<TopStitchStyleProperty>>(nullptr, std::vector<int>{1}, copies, originals);
    EXPECT_EQ(record->GetSyncLevel(), 4);
    record->Undo(nullptr);
    EXPECT_EQ(lists.list[1]->name, QStringLiteral("Custom"));
    EXPECT_EQ(lists.list[0]->name, QStringLiteral("Plain"));
    EXPECT_TRUE(MultiStitchProperty::IsEqual(*lists.list[1]->stitchDefinition, custom));
    record->Redo(nullptr);
    EXPECT_TRUE(MultiStitchProperty::IsEqual(*lists.list[1]->stitchDefinition, MultiStitchProperty()));
    record.reset();
    EXPECT_EQ(lists.store.size(), 2u);
}

// Load: undo and redo exchange each target's contents with its copy, bit for bit by name.
TEST(UnReElementLibrary, LoadedPresetsSwapWithTheKeptContents)
{
    StyleLists lists;
    TopStitchStyleProperty* target = lists.list[0];
    auto* copy = new TopStitchStyleProperty;
    copy->Assign(*target);
    target->name = QStringLiteral("Loaded");
    UnReLoadElement<TopStitchStyleProperty> record(nullptr, {copy}, {target});
    EXPECT_EQ(record.GetSyncLevel(), 4);
    QByteArray printed;
    record.Print(printed);
    EXPECT_TRUE(printed.endsWith("- Cloth\n"));
    for (const char* expected : {"Plain", "Loaded", "Plain"}) {
        record.Undo(nullptr);
        EXPECT_EQ(target->name, QString::fromLatin1(expected));
        EXPECT_EQ(copy->name, QString::fromLatin1(expected) == QStringLiteral("Plain") ? QStringLiteral("Loaded")
                                                                                       : QStringLiteral("Plain"));
    }
}
