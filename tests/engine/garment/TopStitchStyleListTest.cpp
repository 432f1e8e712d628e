/*
 * Checks the style list that is installed for the whole program: its usage marks, and how
 * ElementLibraryFunction snapshots, replaces and refills it. The fixture puts the same three
 * styles into an owning store and a linked list, then installs the list for the length of one
 * test. ElementLibraryFunction is handed no list and works on the installed one. Replacing or
 * clearing the list does not destroy styles, since the store owns them.
 */
#include "engine/garment/ElementLibraryFunction.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"

#include "engine/core/ElementIdMap.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/TestEditorPieces.h"
#include "engine/pattern/line/ThickParametricLine.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace style_list_test {

// The program's style list over an owning store of three styles, installed for one test.
struct StyleListFixture : ::testing::Test
{
    StyleListFixture()
    {
        list.SetLinkedLibrary(&store);
        for (const char* name : {"A", "B", "C"}) {
            auto* style = new TopStitchStyleProperty;
            style->name = name;
            store.push_back(style);
            list.push_back(style);
        }
        TopStitchStylePropertyLibrary::SetProgramList(&list);
    }
    // This body runs before the members are destroyed, so the program never keeps a pointer to a
    // dead list.
    ~StyleListFixture() override { TopStitchStylePropertyLibrary::SetProgramList(nullptr); }

    // Declared before the list, so it is destroyed after the list that links to it.
    ElementPointerLibrary<TopStitchStyleProperty> store{true};
    TopStitchStylePropertyLibrary list;
};

} // namespace style_list_test

using style_list_test::StyleListFixture;

TEST_F(StyleListFixture, UsageMarksFollowTheBandLinesOfTheEditorsPieces)
{
    TopStitchStyleProperty* a = store[0];
    TopStitchStyleProperty* b = store[1];
    TopStitchStyleProperty* c = store[2];
    // All marks start set, so that clearing them can be seen.
    for (TopStitchStyleProperty* style : store) {
        style->SetUsed(true);
        style->SetUsed2(true);
    }

    // Without an editor every mark is cleared.
    list.UpdateUsed2Flags();
    list.UpdateUsedFlags();
    for (TopStitchStyleProperty* style : store)
        EXPECT_FALSE(style->IsUsed() || style->IsUsed2()) << style->name.toStdString();

    Pattern front, back;
    ThickParametricLine selectedLine, plainLine, bareLine;
    selectedLine.style = a;
    selectedLine.Select();
    plainLine.style = b;
    // The null line, the null piece and the line without a style must be passed over.
    front.thickLines = {&selectedLine, nullptr};
    back.thickLines = {&plainLine, &bareLine};
    VeliraTest::TestEditorPieces editor;
    editor.pieces = {&front, nullptr, &back};

    list.UpdateUsedFlags();
    list.UpdateUsed2Flags();
    // The first mark needs a selected line, so A alone has it; the second needs any line, so B has
    // it too. C is on no line.
    EXPECT_TRUE(a->IsUsed());
    EXPECT_FALSE(b->IsUsed());
    EXPECT_TRUE(a->IsUsed2());
    EXPECT_TRUE(b->IsUsed2());
    EXPECT_FALSE(c->IsUsed() || c->IsUsed2());

    // The selection marks live on the store: a list without one leaves them alone.
    TopStitchStylePropertyLibrary unlinked;
    unlinked.push_back(b);
    // B's line is not selected, so an update through a linked list would clear this mark.
    b->SetUsed(true);
    unlinked.UpdateUsedFlags();
    EXPECT_TRUE(b->IsUsed());
}

TEST_F(StyleListFixture, LibraryFunctionSnapshotsAndRestoresTheStyleList)
{
    const ElementLibraryFunction<TopStitchStyleProperty> function;
    ElementPointerLibrary<TopStitchStyleProperty> snapshot;
    function.CollectElements(snapshot);
    EXPECT_EQ(std::vector<TopStitchStyleProperty*>(snapshot.begin(), snapshot.end()),
              std::vector<TopStitchStyleProperty*>(store.begin(), store.end()));

    ElementPointerLibrary<TopStitchStyleProperty> replacement;
    replacement.push_back(store[2]);
    // The null entry is dropped on restore: three entries in, two styles in the list.
    replacement.push_back(nullptr);
    replacement.push_back(store[0]);
    function.RestoreElements(replacement);
    EXPECT_EQ(std::vector<TopStitchStyleProperty*>(list.begin(), list.end()),
              (std::vector<TopStitchStyleProperty*>{store[2], store[0]}));
    // B has left the list but still lives in the store, which lets the snapshot bring it back.
    EXPECT_EQ(store.size(), 3u);

    function.RestoreElements(snapshot);
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(StyleListFixture, SyncFromLibraryPurgesUnreferencedStylesAndRefillsTheList)
{
    TopStitchStyleProperty* a = store[0];
    TopStitchStyleProperty* c = store[2];
    const quint32 bId = store[1]->id;
    const TopStitchStyleProperty* b = store[1];
    // A and C are counted as referenced; B is left without a reference, which marks it for
    // purging.
    ++a->referCount;
    ++c->referCount;
    list.clear();

    ElementLibraryFunction<TopStitchStyleProperty>().SyncFromLibrary();

    EXPECT_FALSE(ElementIdMap::IsLive(b, bId));
    EXPECT_EQ(std::vector<TopStitchStyleProperty*>(store.begin(), store.end()),
              (std::vector<TopStitchStyleProperty*>{a, c}));
    EXPECT_EQ(std::vector<TopStitchStyleProperty*>(list.begin(), list.end()),
              (std::vector<TopStitchStyleProperty*>{a, c}));
    // The references taken above are given back before the store goes.
    a->MinusRefer();
    c->MinusRefer();
}
