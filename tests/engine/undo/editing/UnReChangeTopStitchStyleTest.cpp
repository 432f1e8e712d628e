// Changing the topstitch style of lines and seam-line stitches as an undo step: by position in the
// style list as the user sees it (resolved anew at every undo and redo) or by the style objects
// themselves, in which case the record lists a new style, hides it while undone and drops its
// references when it goes.
#include "engine/undo/editing/UnReChangeTopStitchStyle.h"

#include "engine/core/Services.h"
#include "engine/garment/ThickLineServices.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Velira;

namespace un_re_change_top_stitch_style_test {

bool HoldsStyle(const std::vector<TopStitchStyleProperty*>& list, const TopStitchStyleProperty* style)
{
    return std::find(list.begin(), list.end(), style) != list.end();
}

struct StyleScene : ::testing::Test
{
    StyleScene()
    {
        // Makes the library's owning style store.
        Library::InitializeAppearanceDefaults();
        previousList = Library::GetTopStitchStyleList();
        list.SetLinkedLibrary(Library::GetTopStitchStyleStore());
        Library::SetTopStitchStyleList(&list);
        piece.thickLines = {&first, &second};
        first.shape = &piece;
        second.shape = &piece;
        pair.EnsureLines();
    }
    ~StyleScene() override
    {
        for (ThickParametricLine* line : {&first, &second})
            line->SetStyle(nullptr, false);
        for (const auto& line : pair.lines)
            line->SetStyle(nullptr, false);
        for (TopStitchStyleProperty* style : list)
            style->referCount = 0;
        PurgeTopStitchStyleStore();
        Library::SetTopStitchStyleList(previousList);
    }

    // A style of the store and the shown list (or hidden there); the list holds one reference.
    TopStitchStyleProperty* Add(const char* name, bool visible = true)
    {
        auto* style = new TopStitchStyleProperty;
        style->Initialize(QString::fromLatin1(name));
        style->SetVisible(visible);
        ++style->referCount;
        Library::GetTopStitchStyleStore()->push_back(style);
        list.push_back(style);
        return style;
    }

    // Lines count their references on styles through the garment's services.
    ThickLineServices thickLineServices;
    ScopedService<IThickLineServices> thickLineSlot{&thickLineServices};
    TopStitchStylePropertyLibrary* previousList = nullptr;
    TopStitchStylePropertyLibrary list;
    Pattern piece;
    ThickParametricLine first{ThickParametricLine::NoStyle{}};
    ThickParametricLine second{ThickParametricLine::NoStyle{}};
    SeamLineStitchPair pair;
};

} // namespace un_re_change_top_stitch_style_test

using namespace un_re_change_top_stitch_style_test;

// Positions count the shown styles only and are resolved in the list as it is at each undo and
// redo; a line that had no style (-1) ends with none after undo and with the new one after redo.
TEST_F(StyleScene, PositionsAreResolvedInTheListShownAtEachStep)
{
    TopStitchStyleProperty* a = Add("A");
    TopStitchStyleProperty* hidden = Add("H", false);
    TopStitchStyleProperty* b = Add("B");
    first.SetStyle(a, false);
    // The change: both lines take B (shown position 1).
    first.SetStyle(b, false);
    second.SetStyle(b, false);
    auto record = std::make_unique<UnReChangeThickParametricLine>(
        nullptr, std::vector<int>{0, -1}, std::vector<int>{1, 1}, std::vector<ThickParametricLine*>{&first, &second});
    EXPECT_EQ(record->m_Shapes, std::vector<Shape2D*>{&piece});
    EXPECT_EQ(record->m_HeldStyles, std::vector<TopStitchStyleProperty*>{b});
    EXPECT_EQ(b->referCount, 4) << "list, two lines and the record";
    EXPECT_EQ(record->GetSyncLevel(), 4);
    EXPECT_EQ(record->MarkShapesModified(), 4);
    EXPECT_EQ(piece.m_ModificationLevel, 4);

    record->Undo(nullptr);
    EXPECT_EQ(first.style, a);
    EXPECT_EQ(second.style, nullptr);
    EXPECT_EQ(a->referCount, 2);
    EXPECT_EQ(b->referCount, 2) << "the record keeps its hold while undone";

    // Shown now, the formerly hidden style takes position 1.
    hidden->SetVisible(true);
    record->Redo(nullptr);
    EXPECT_EQ(first.style, hidden);
    EXPECT_EQ(second.style, hidden);

    // Past the end of the shown list: no style.
    hidden->SetVisible(false);
    b->SetVisible(false);
    record->Undo(nullptr);
    record->Redo(nullptr);
    EXPECT_EQ(first.style, nullptr);
    EXPECT_EQ(second.style, nullptr);
    record.reset();
    EXPECT_EQ(b->referCount, 1);
}

// A position that names nothing leaves a stitch pair with the style it has.
TEST_F(StyleScene, SeamStitchesByPositionKeepTheirStyleWhenThePositionNamesNothing)
{
    TopStitchStyleProperty* a = Add("A");
    TopStitchStyleProperty* b = Add("B");
    pair.SetStitchProperty(b, false);
    UnReChangeSeamLineStitch record(nullptr, {0}, {1}, {&pair});
    EXPECT_EQ(record.m_HeldStyles, std::vector<TopStitchStyleProperty*>{b});
    record.Undo(nullptr);
    EXPECT_EQ(pair.GetStyle(), a);
    EXPECT_EQ(pair.lines[1]->style, a);
    record.Redo(nullptr);
    EXPECT_EQ(pair.GetStyle(), b);

    UnReChangeSeamLineStitch none(nullptr, {-1}, {1}, {&pair});
    none.Undo(nullptr);
    EXPECT_EQ(pair.GetStyle(), b);
}

// The pointer forms list and show the new style; undo gives every object the very style it had
// and hides the new one, redo shows it again. Whatever the record's state when it goes, it gives
// back exactly its references: the new style survives while an object still uses it and is
// deleted (and taken off the list) when nothing does.
TEST_F(StyleScene, PointerFormOwnsItsRegistrationInEveryState)
{
    struct Case
    {
        const char* what;
        int steps; // 0 as made, 1 undone, 2 redone, 3 undone again
        bool survives;
    };
    const Case cases[] = {
        {"done", 0, true},
        {"undone", 1, false},
        {"redone", 2, true},
        {"undone again", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TopStitchStyleProperty* a = Add("A");
        auto* fresh = new TopStitchStyleProperty;
        fresh->Initialize(QStringLiteral("Dropped"));
        fresh->SetVisible(false);
        first.SetStyle(fresh, false);
        second.SetStyle(fresh, false);
        auto record = std::make_unique<UnReChangeThickParametricLineByPointerList>(
            nullptr, std::vector<TopStitchStyleProperty*>{a, nullptr},
            std::vector<TopStitchStyleProperty*>{fresh, fresh}, std::vector<ThickParametricLine*>{&first, &second});
        EXPECT_TRUE(HoldsStyle(list, fresh));
        EXPECT_TRUE(HoldsStyle(*Library::GetTopStitchStyleStore(), fresh));
        EXPECT_TRUE(fresh->IsVisible());
        EXPECT_EQ(fresh->referCount, 5) << "two lines, the record's hold, the list and the store";
        for (int step = 1; step <= c.steps; ++step) {
            if (step % 2 == 1) {
                record->Undo(nullptr);
                EXPECT_EQ(first.style, a);
                EXPECT_EQ(second.style, nullptr);
                EXPECT_FALSE(fresh->IsVisible());
                EXPECT_EQ(fresh->referCount, 3);
            } else {
                record->Redo(nullptr);
                EXPECT_EQ(first.style, fresh);
                EXPECT_EQ(second.style, fresh);
                EXPECT_TRUE(fresh->IsVisible());
            }
        }
        record.reset();
        EXPECT_EQ(HoldsStyle(list, fresh), c.survives);
        EXPECT_EQ(HoldsStyle(*Library::GetTopStitchStyleStore(), fresh), c.survives);
        if (c.survives) {
            EXPECT_EQ(fresh->referCount, 2) << "the two lines'";
        }
        first.SetStyle(nullptr, false);
        second.SetStyle(nullptr, false);
        for (TopStitchStyleProperty* style : list)
            style->referCount = 0;
        PurgeTopStitchStyleStore();
        EXPECT_TRUE(list.empty());
    }
}

// A dropped style that the list already holds is not listed a second time.
TEST_F(StyleScene, SeamStitchPointerFormNeverListsAStyleTwice)
{
    TopStitchStyleProperty* a = Add("A");
    TopStitchStyleProperty* b = Add("B", false);
    pair.SetStitchProperty(a, false);
    pair.SetStitchProperty(b, false);
    auto record = std::make_unique<UnReChangeSeamLineStitchByPointerList>(
        nullptr, std::vector<TopStitchStyleProperty*>{a}, std::vector<TopStitchStyleProperty*>{b},
        std::vector<SeamLineStitchPair*>{&pair});
    EXPECT_EQ(std::count(list.begin(), list.end(), b), 1);
    EXPECT_TRUE(b->IsVisible());
    record->Undo(nullptr);
    EXPECT_EQ(pair.GetStyle(), a);
    EXPECT_FALSE(b->IsVisible());
    record->Redo(nullptr);
    EXPECT_EQ(pair.GetStyle(), b);
    const int held = b->referCount;
    record.reset();
    EXPECT_EQ(b->referCount, held - 1);
    EXPECT_TRUE(HoldsStyle(list, b));
}
