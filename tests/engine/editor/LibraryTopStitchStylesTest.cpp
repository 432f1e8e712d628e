// The library's topstitch style queries, garment block and style assignment, driven through the
// pattern editor that holds the lines and takes the undo steps.
#include "engine/core/Services.h"
#include "engine/library/Library.h"

#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/editor/PatternEditor.h"
#include "engine/material/Material.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/IStitchPresetLibrary.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/undo/UnReAssignToNewTopStitchStyle.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace library_topstitch_styles_test {

// Deleter for temporary files. A unique_ptr calls its deleter only for a non-null pointer, so a
// failed tmpfile never reaches fclose, and closing a tmpfile stream also removes the file.
struct StreamCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using Stream = std::unique_ptr<FILE, StreamCloser>;

// Main frame that counts the requests to scroll the style list and leaves the other callbacks to
// the base class. The count is never reset, so a test reads the total since construction.
class CountingMainFrame : public MainFrameBase
{
public:
    void ScrollTopStitchStyleListToEnd() override { ++scrolls; }
    int scrolls = 0;
};

// The program's topstitch style list for the test, linked to an owning store, and a pattern editor
// the library holds.
struct TopStitchFixture : ::testing::Test
{
    // Puts the test's own list and editor into the library's global slots. The previous list has
    // to be read before the new one is set, because the destructor restores it from that pointer.
    TopStitchFixture()
    {
        previousList = Library::GetTopStitchStyleList();
        list.SetLinkedLibrary(&store);
        Library::SetTopStitchStyleList(&list);
        PatternEditor::MakeCurrent(&editor);
    }
    // Runs while the members are still alive, so the library lets go of the editor and the list
    // before either is destroyed. A new global set by a test in this fixture needs its reset here
    // too.
    ~TopStitchFixture() override
    {
        Library::DeselectAll();
        PatternEditor::MakeCurrent(nullptr);
        Library::SetTopStitchStyleList(previousList);
        // Reading a style block changes this global base; without the reset the next test would
        // look up its styles at shifted positions.
        Library::GetState().topStitchStyleIndexBase = 0;
    }

    // A style in the store and the list, visible or hidden.
    TopStitchStyleProperty* Add(const QString& name, bool visible = true)
    {
        // The same pointer goes into both containers, but the store owns it. Clearing the list
        // therefore only hides the style from list queries, and tests can push the same pointer
        // into the list again.
        auto* style = new TopStitchStyleProperty;
        style->Initialize(name);
        style->SetVisible(visible);
        store.push_back(style);
        list.push_back(style);
        return style;
    }

    RecordingMessageBoxService messages;
    TopStitchStylePropertyLibrary* previousList = nullptr;
    // Members die in reverse order: the editor with its undo steps first, then the list, then the
    // store. The order matters because undo steps count as holders of styles that the store
    // deletes.
    ElementPointerLibrary<TopStitchStyleProperty> store{true};
    TopStitchStylePropertyLibrary list;
    PatternEditor editor;
};

} // namespace library_topstitch_styles_test

using namespace library_topstitch_styles_test;

// Positions of the list the user sees count the visible styles only.
TEST_F(TopStitchFixture, UserVisiblePositionsSkipHiddenStyles)
{
    struct Case
    {
        const char* visibility; // one letter per style: v visible, h hidden
        int style;              // the style asked for
        int position;           // its user-visible position
    };
    // The position is the number of visible styles up to and including the asked one, less one. In
    // "vhhhv" style 4 has two, so it gets 1; the hidden style 1 of "vhv" has one, so it gets 0,
    // the position of the visible style before it.
    const Case cases[] = {
        {"vhv", 2, 1}, {"vhv", 1, 0}, {"hhhv", 3, 0}, {"vhhhv", 4, 1}, {"vhhhv", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visibility);
        // Only the list is emptied, so styles of earlier cases stay in the store and must not
        // affect the positions. The styles also share one name, which leaves the pointer as the
        // only way to tell them apart.
        list.clear();
        std::vector<TopStitchStyleProperty*> styles;
        for (const char* v = c.visibility; *v != '\0'; ++v)
            styles.push_back(Add(QStringLiteral("S"), *v == 'v'));
        TopStitchStyleProperty* style = styles[std::size_t(c.style)];
        EXPECT_EQ(Library::GetTopStitchStyleListIndex(style), c.position);
        // The reverse lookup holds for visible styles only. The hidden style of "vhv" shares
        // position 0 with the first style, and looking up 0 gives that first one.
        if (style->IsVisible()) {
            EXPECT_EQ(Library::GetTopStitchStyleByListIndex(c.position), style);
        }
    }
    list.clear();
    Add("A");
    Add("B", false);
    Add("C");
    // A and C take positions 0 and 1, so 2 is already past the end although the list has three
    // entries. Out-of-range positions, -1 and an empty list give null.
    EXPECT_EQ(Library::GetTopStitchStyleByListIndex(2), nullptr);
    EXPECT_EQ(Library::GetTopStitchStyleByListIndex(-1), nullptr);
    list.clear();
    EXPECT_EQ(Library::GetTopStitchStyleByListIndex(0), nullptr);
}

TEST_F(TopStitchFixture, StyleQueriesLookAtTheFirstFiveSlotsOnly)
{
    TopStitchStyleProperty* seven = Add("Seven");
    // Dropping the slots that a fresh style may bring makes the loop's index equal to the slot
    // index used in the queries below.
    seven->stitchDefinition->Clear();
    for (int i = 0; i < 7; ++i) {
        seven->stitchDefinition->m_Stitches.push_back(new SewingStyleStitchProperty);
        seven->stitchDefinition->m_Puckerings.push_back(new PuckeringProperty);
    }
    TopStitchStyleProperty* bare = Add("Bare");
    // A style without a multi-stitch stays in the list during the queries, so each of them has to
    // check the definition before looking at its slots.
    bare->stitchDefinition.reset();
    TopStitchStyleProperty* shared = Add("Shared", false);
    const MultiStitchProperty& sevens = *seven->stitchDefinition;
    shared->stitchDefinition->Clear();
    shared->stitchDefinition->m_Stitches.push_back(new SewingStyleStitchProperty);
    shared->stitchDefinition->m_Puckerings.push_back(sevens.m_Puckerings[1]);
    // The null entry is there to show that the queries add to the output vector and do not clear
    // it first.
    std::vector<TopStitchStyleProperty*> found{nullptr};
    Library::CollectStylesUsingStitch({sevens.m_Stitches[5], sevens.m_Stitches[6]}, found);
    EXPECT_EQ(found.size(), 1u) << "slots six and seven are not sewn; the output is appended to";
    // Index 4 is the last slot looked at and index 0 the first. Both belong to the same style,
    // which is still added only once.
    Library::CollectStylesUsingStitch({sevens.m_Stitches[4], sevens.m_Stitches[0]}, found);
    EXPECT_EQ(found, (std::vector<TopStitchStyleProperty*>{nullptr, seven}));
    found.clear();
    // Index 1 is the puckering both styles point to, so both are found, in list order. Index 6
    // lies beyond the fifth slot and adds nothing.
    Library::CollectStylesUsingPuckering({sevens.m_Puckerings[1], sevens.m_Puckerings[6]}, found);
    EXPECT_EQ(found, (std::vector<TopStitchStyleProperty*>{seven, shared})) << "hidden styles are found too";
    found.clear();
    // The null among the searched definitions must not match "Bare", whose own definition is null;
    // only the style that holds the given definition is found.
    Library::CollectStylesUsingMultiStitch({shared->stitchDefinition.get(), nullptr}, found);
    EXPECT_EQ(found, (std::vector<TopStitchStyleProperty*>{shared}));
    // The shared puckering belongs to the seven-slot style.
    shared->stitchDefinition->m_Puckerings.clear();
}

TEST_F(TopStitchFixture, LineQueriesFindTheLinesPairsAndShapesOfStyles)
{
    TopStitchStyleProperty* a = Add("A");
    TopStitchStyleProperty* b = Add("B");
    Pattern piece;
    Pattern inner;
    // The inner shape is not among the editor's patterns. Its line can be found only by going from
    // the piece into its internal shapes.
    piece.InternalShapes.push_back(&inner);
    ThickParametricLine onPiece{ThickParametricLine::NoStyle{}};
    ThickParametricLine onInner{ThickParametricLine::NoStyle{}};
    ThickParametricLine otherStyle{ThickParametricLine::NoStyle{}};
    onPiece.SetStyle(a, false);
    onPiece.shape = &piece;
    onInner.SetStyle(a, false);
    onInner.shape = &inner;
    otherStyle.SetStyle(b, false);
    otherStyle.shape = &piece;
    piece.thickLines = {&onPiece, &otherStyle};
    inner.m_ThickLineList.push_back(&onInner);
    // The null entry checks that the walk over the editor's patterns skips empty places.
    editor.patterns = {&piece, nullptr};
    SeamLinePair seam;
    SeamLineStitchPair stitched;
    stitched.EnsureLines();
    // Only one of the pair's two lines gets style B. That is enough for the pair to be found, so
    // the query has to look at both lines.
    stitched.lines[0]->SetStyle(b, false);
    stitched.lines[0]->shape = &piece;
    stitched.lines[1]->shape = &inner;
    seam.stitches.push_back(&stitched);
    editor.seamLinePairs.push_back(&seam);

    std::vector<ThickParametricLine*> lines;
    Library::CollectLinesUsingTopStitchStyles({a}, lines);
    EXPECT_EQ(lines, (std::vector<ThickParametricLine*>{&onPiece, &onInner}));
    std::vector<SeamLineStitchPair*> pairs;
    Library::CollectSeamLineStitchPairsUsingTopStitchStyles({a}, pairs);
    EXPECT_TRUE(pairs.empty());
    Library::CollectSeamLineStitchPairsUsingTopStitchStyles({b}, pairs);
    EXPECT_EQ(pairs, (std::vector<SeamLineStitchPair*>{&stitched}));
    std::vector<Shape2D*> shapes;
    // Both lines lie on the same piece, which is reported once, and the null line is skipped.
    Library::CollectShapesOfLines({&onPiece, &otherStyle, nullptr}, shapes);
    EXPECT_EQ(shapes, (std::vector<Shape2D*>{&piece}));
    shapes.clear();
    // The pair's lines lie on different shapes, one on the piece and one on the inner shape, hence
    // two results.
    Library::CollectShapesOfSeamLineStitchPairs({&stitched}, shapes);
    EXPECT_EQ(shapes.size(), 2u);

    PatternEditor::MakeCurrent(nullptr);
    lines.clear();
    Library::CollectLinesUsingTopStitchStyles({a}, lines);
    EXPECT_TRUE(lines.empty()) << "no pattern editor, no lines";
    // Locals are destroyed in reverse order, so the pair dies before the seam and the inner shape
    // before the piece, while the editor outlives them all. Emptying these containers first keeps
    // them from pointing at dead objects.
    seam.stitches.clear();
    editor.seamLinePairs.clear();
    piece.InternalShapes.clear();
    inner.m_ThickLineList.clear();
}

// The block holds the visible styles some line uses; reading it back gives equal styles, every one
// of them (a first style without a preset too), after the styles the list shows: merging after the
// list's own, opening after the store's, which the list then holds again. A stored position plus
// the index base finds the style read for it.
TEST_F(TopStitchFixture, BlockRoundTripsTheVisibleStylesInUse)
{
    TopStitchStyleProperty* used = Add("Used");
    used->stitchDefinition->Clear();
    used->stitchDefinition->CreateDefaultSlots(QStringLiteral("slot"));
    used->stitchDefinition->presetName = QStringLiteral("Denim");
    Add("Unused");
    TopStitchStyleProperty* hidden = Add("Hidden", false);
    TopStitchStyleProperty* none = Add("NoPreset");
    Pattern piece;
    ThickParametricLine first{ThickParametricLine::NoStyle{}};
    ThickParametricLine second{ThickParametricLine::NoStyle{}};
    ThickParametricLine third{ThickParametricLine::NoStyle{}};
    first.SetStyle(used, false);
    second.SetStyle(hidden, false);
    third.SetStyle(none, false);
    // The three lines put two filters to the test: "Hidden" is used by a line but not visible, and
    // "Unused" is visible but has no line. Neither may reach the block.
    piece.thickLines = {&first, &second, &third};
    editor.patterns = {&piece};

    Stream block(std::tmpfile());
    Library::WriteTopStitchStyles(block.get());
    // The writer finds the styles in use through the editor's patterns, so the piece has to be
    // there during a write and is taken out again before any read.
    editor.patterns.clear();

    struct Case
    {
        const char* what;
        bool merge;
        bool mainFrame;
    };
    // The cases run on one store that is not emptied between them, so styles read by one case are
    // still there for the next. The expected contents are therefore worked out anew in each round.
    const Case cases[] = {
        {"merge", true, true},
        {"open without a main frame", false, false},
        {"open", false, true},
    };
    CountingMainFrame frame;
    const auto visible = [](const std::vector<TopStitchStyleProperty*>& styles) {
        return int(std::count_if(styles.begin(), styles.end(), [](const TopStitchStyleProperty* style) {
            return style != nullptr && style->IsVisible();
        }));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With "NoPreset" first in the list, the block holds it first.
        list.clear();
        for (TopStitchStyleProperty* style : {none, used, hidden})
            list.push_back(style);
        Stream reordered(std::tmpfile());
        editor.patterns = {&piece};
        Library::WriteTopStitchStyles(reordered.get());
        editor.patterns.clear();
        // A list out of step with the store: an open takes the store's styles again.
        list.clear();
        // "Used" is listed twice on purpose: a merge keeps the list as it stands, duplicates
        // included. Its visible entries are Used, NoPreset and Used, so the base becomes 3 and the
        // two styles read are found at 3 and 4.
        for (TopStitchStyleProperty* style : {used, none, hidden, used})
            list.push_back(style);
        // Copied before the read, which changes both the list and the store. A merge keeps the
        // current list, while an open starts again from everything in the store.
        const std::vector<TopStitchStyleProperty*> shownBefore =
            c.merge ? std::vector<TopStitchStyleProperty*>(list.begin(), list.end())
                    : std::vector<TopStitchStyleProperty*>(store.begin(), store.end());
        const ScopedService<MainFrameBase> frameSlot(c.mainFrame ? &frame : nullptr);
        // The garment reader starts every garment from base 0.
        Library::GetState().topStitchStyleIndexBase = 0;
        // Writing left the stream at its end, so it has to go back to the start before the block
        // can be read.
        std::rewind(reordered.get());
        std::vector<TopStitchStyleProperty*> read;
        ASSERT_TRUE(Library::ReadTopStitchStyles(reordered.get(), "/nonexistent/", 265, read, c.merge));
        std::vector<QString> names;
        for (const TopStitchStyleProperty* style : read)
            names.push_back(style->name);
        // The block follows the order of the list at the time of writing, not that of the store,
        // where "Used" was added first.
        EXPECT_EQ(names, (std::vector<QString>{"NoPreset", "Used"}));
        const int base = Library::GetState().topStitchStyleIndexBase;
        // Hidden styles count towards the list's size but not towards the base, since stored
        // positions are positions among visible styles. This is why the size check below uses all
        // earlier entries and this one only the visible ones.
        EXPECT_EQ(base, visible(shownBefore));
        ASSERT_EQ(list.size(), shownBefore.size() + read.size());
        EXPECT_TRUE(std::equal(shownBefore.begin(), shownBefore.end(), list.begin()));
        for (std::size_t p = 0; p < read.size(); ++p)
            EXPECT_EQ(Library::GetTopStitchStyleByListIndex(base + int(p)), read[p]) << "stored position " << p;
        for (TopStitchStyleProperty* style : read) {
            // A style that was read has to be in the store as well as in the list, because the
            // store is what owns it.
            EXPECT_NE(store.IndexOf(style), ElementPointerLibrary<TopStitchStyleProperty>::NotFound);
            if (style->name == QStringLiteral("Used")) {
                ASSERT_TRUE(style->stitchDefinition);
                EXPECT_TRUE(MultiStitchProperty::IsEqual(*style->stitchDefinition, *used->stitchDefinition));
                EXPECT_EQ(style->stitchDefinition->presetName, QStringLiteral("Denim"));
            }
        }
    }
    // The first block: "Used" and "NoPreset" in list order, "Unused" and "Hidden" left out.
    std::rewind(block.get());
    // The block begins with its number of styles as a 32-bit integer.
    qint32 count = 0;
    ASSERT_TRUE(BinaryRecord::Read(block.get(), count));
    EXPECT_EQ(count, 2);
    // A line counts in the referCount of its style, so the lines give their references back before
    // they go out of scope.
    first.SetStyle(nullptr, false);
    second.SetStyle(nullptr, false);
    third.SetStyle(nullptr, false);
}

TEST_F(TopStitchFixture, DamagedBlocksAreRefusedAsCorrupted)
{
    Add("Kept");
    // The block holds nothing but two integers, so each count fails: -1 is no valid number of
    // styles, 1 and 3 meet a name that runs past the end of the file, and 1 << 30 promises far
    // more styles than the file could hold.
    for (const qint32 count : {-1, 1, 3, 1 << 30}) {
        SCOPED_TRACE(count);
        // Emptied in each round, so that a message from an earlier count cannot satisfy the check
        // below.
        messages.shown.clear();
        Stream block(std::tmpfile());
        BinaryRecord::Write(block.get(), count);
        BinaryRecord::Write(block.get(), qint32(4000)); // a name longer than the file
        std::rewind(block.get());
        std::vector<TopStitchStyleProperty*> read;
        EXPECT_FALSE(Library::ReadTopStitchStyles(block.get(), "/nonexistent/", 265, read, true));
        EXPECT_TRUE(read.empty());
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.back().request.text, QStringLiteral("Failed to load. Corrupted file."));
    }
    // The reads were merges, so a refused block must leave the style already in the list, and
    // nothing beside it.
    EXPECT_EQ(list.size(), 1u);
}

namespace library_topstitch_styles_test {

// Selected topstitch lines on a piece and a selected seam-line stitch pair of the editor.
struct SelectionScene
{
    // Wires the objects together by raw pointer. The lines start without a style and nothing is
    // selected yet; each test sets the styles and calls Select on what it needs.
    explicit SelectionScene(PatternEditor& editor)
    {
        piece.thickLines = {&first, &second};
        first.shape = &piece;
        second.shape = &piece;
        editor.patterns = {&piece};
        stitched.EnsureLines();
        seam.stitches.push_back(&stitched);
        editor.seamLinePairs.push_back(&seam);
    }
    // The pair is declared after the seam and so dies first, which is why the seam forgets it
    // here. The lines then give back the references they hold on their styles, which belong to the
    // longer-lived fixture.
    ~SelectionScene()
    {
        seam.stitches.clear();
        for (ThickParametricLine* line : {&first, &second})
            line->SetStyle(nullptr, false);
    }

    Pattern piece;
    ThickParametricLine first{ThickParametricLine::NoStyle{}};
    ThickParametricLine second{ThickParametricLine::NoStyle{}};
    SeamLinePair seam;
    SeamLineStitchPair stitched;
};

// Preset library that offers multi-stitch presets only; its stitch and thread presets are empty.
// It registers itself as the service for as long as it lives, so a test just creates one and fills
// the vector.
class FakePresets : public IStitchPresetLibrary
{
public:
    int GetUnitMode() const override { return 4; }
    int GetStitchPresetCount() const override { return 0; }
    StitchProperty* GetStitchProperty(int) override { return nullptr; }
    QString GetStitchPresetFileName(int) const override { return {}; }
    int GetMultiStitchPresetCount() const override { return int(presets.size()); }
    MultiStitchProperty* GetMultiStitchProperty(int index) override
    {
        // The index is the position in the vector, and anything outside it gives null. The sign is
        // checked before the cast, as a negative index would turn into a huge unsigned one.
        return index >= 0 && std::size_t(index) < presets.size() ? presets[std::size_t(index)].get() : nullptr;
    }
    int GetThreadPresetCount() const override { return 0; }
    const ThreadPreset* GetThreadPreset(int) const override { return nullptr; }

    std::vector<std::unique_ptr<MultiStitchProperty>> presets;
    // Declared after the presets, so it is destroyed before them and the service is withdrawn
    // while they still exist.
    Velira::ScopedService<Velira::IStitchPresetLibrary> stitchPresetLibrarySlot{this};
};

} // namespace library_topstitch_styles_test

// The scene does have lines and a pair, but none is selected. The command must find that out
// before it creates a style, or the list and the store would grow by an unused one.
TEST_F(TopStitchFixture, NewStyleCommandWithNothingSelectedChangesNothing)
{
    SelectionScene scene(editor);
    Add("A");
    Library::AssignSelectionToNewTopStitchStyle();
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(store.size(), 1u);
    EXPECT_TRUE(editor.undoStack.empty());
}

// Selected lines take precedence over selected stitch pairs; undo puts back the list and each
// line's exact old style, also when a hidden style comes before it in the list.
TEST_F(TopStitchFixture, NewStyleCommandGivesTheLinesANewStyleInOneUndoStep)
{
    SelectionScene scene(editor);
    CountingMainFrame frame;
    const ScopedService<MainFrameBase> frameSlot(&frame);
    TopStitchStyleProperty* hidden = Add("Hidden", false);
    TopStitchStyleProperty* b = Add("B");
    scene.first.SetStyle(b, false);
    // The pair gets a style of its own and is selected along with the lines, so that the check
    // below can tell whether the command left it alone.
    scene.stitched.SetStitchProperty(hidden, false);
    scene.first.Select();
    scene.second.Select();
    scene.stitched.lines[0]->Select();

    Library::AssignSelectionToNewTopStitchStyle();
    ASSERT_EQ(list.size(), 3u);
    TopStitchStyleProperty* added = list[2];
    EXPECT_EQ(store.size(), 3u);
    // Besides appending the new style, the command makes it the list's fixed element.
    EXPECT_EQ(list.GetFixedElement(), added);
    EXPECT_EQ(scene.first.style, added);
    EXPECT_EQ(scene.second.style, added);
    EXPECT_EQ(scene.stitched.GetStyle(), hidden) << "lines take precedence over stitch pairs";
    EXPECT_EQ(frame.scrolls, 1);
    ASSERT_EQ(editor.undoStack.size(), 1u);
    auto* record = dynamic_cast<UnReAssignToNewTopStitchStyle*>(editor.undoStack.back().get());
    ASSERT_NE(record, nullptr);
    // Positions among the shown styles: the hidden one does not count.
    EXPECT_EQ(record->GetPositionsA(), (std::vector<int>{0, -1}));
    // Before the step the first line had B, the first visible style, hence 0, and the second had
    // no style, hence -1. The new style comes after B among the visible ones, so both lines now
    // have 1.
    EXPECT_EQ(record->GetPositionsB(), (std::vector<int>{1, 1}));
    EXPECT_TRUE(record->GetStitchPairs().empty());
    EXPECT_EQ(added->referCount, 3u) << "the record and the two lines hold the new style";

    // Called directly on the step, which stays on the editor's stack. The pointer therefore
    // remains valid through undo and redo, until the stack is cleared below.
    record->Undo(&editor);
    EXPECT_EQ(list, (std::vector<TopStitchStyleProperty*>{hidden, b}));
    EXPECT_EQ(scene.first.style, b);
    EXPECT_EQ(scene.second.style, nullptr);
    record->Redo(&editor);
    EXPECT_EQ(list, (std::vector<TopStitchStyleProperty*>{hidden, b, added}));
    EXPECT_EQ(scene.first.style, added);
    EXPECT_EQ(scene.second.style, added);
    editor.undoStack.clear();
    EXPECT_EQ(added->referCount, 2u) << "the record let go; the lines still hold the style";
}

TEST_F(TopStitchFixture, NewStyleCommandFallsBackToTheSelectedStitchPairs)
{
    SelectionScene scene(editor);
    TopStitchStyleProperty* a = Add("A");
    scene.stitched.SetStitchProperty(a, false);
    // Selecting one line of the pair is enough: the command works on the whole pair, and both
    // lines get the new style.
    scene.stitched.lines[0]->Select();
    Library::AssignSelectionToNewTopStitchStyle();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(scene.stitched.lines[0]->style, list[1]);
    EXPECT_EQ(scene.stitched.lines[1]->style, list[1]);
    ASSERT_EQ(editor.undoStack.size(), 1u);
    auto* record = dynamic_cast<UnReAssignToNewTopStitchStyle*>(editor.undoStack.back().get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetStitchPairs(), (std::vector<SeamLineStitchPair*>{&scene.stitched}));
    record->Undo(&editor);
    EXPECT_EQ(scene.stitched.GetStyle(), a);
}

// A new-style step that dies undone lets the purge take the style nobody holds any more, and with
// it the materials nothing refers to: the style leaves the store and the list.
TEST_F(TopStitchFixture, AnUndoneNewStyleStepThatDiesPurgesTheStyleAndUnheldMaterials)
{
    SelectionScene scene(editor);
    TopStitchStyleProperty* a = Add("A");
    scene.first.SetStyle(a, false);
    scene.first.Select();
    Library::AssignSelectionToNewTopStitchStyle();
    ASSERT_EQ(list.size(), 2u);
    TopStitchStyleProperty* added = list[1];
    ASSERT_EQ(editor.undoStack.size(), 1u);
    // Undo takes the new style off the line but does not delete it, since a redo would need it.
    // That leaves the step as its single holder.
    editor.undoStack.back()->Undo(&editor);
    EXPECT_EQ(scene.first.style, a);
    EXPECT_EQ(added->referCount, 1u) << "only the step holds the new style";

    // A material the new style's stitches used, that nothing holds now.
    auto* unheld = new Material;
    Library::Materials().push_back(unheld);
    // Destroying the step drops the last reference and sets off the purge. From here on the style
    // is gone, so the pointer may be compared but not followed.
    editor.undoStack.clear();
    EXPECT_EQ(std::find(store.begin(), store.end(), added), store.end()) << "the style was purged";
    EXPECT_EQ(list, (std::vector<TopStitchStyleProperty*>{a}));
    const auto& materials = Library::Materials();
    const bool kept = std::find(materials.begin(), materials.end(), unheld) != materials.end();
    EXPECT_FALSE(kept) << "the unheld material was purged";
    // Reached only when the expectation above has failed. The library's material list is global,
    // so a leftover material is taken out and deleted here to keep it from later tests.
    if (kept) {
        Library::Materials().erase(std::find(Library::Materials().begin(), Library::Materials().end(), unheld));
        delete unheld;
    }
}

// Applying a style of the list reaches both kinds, each with its own undo step; other element
// kinds are ignored.
TEST_F(TopStitchFixture, ApplyingAStyleReachesLinesAndStitchPairs)
{
    SelectionScene scene(editor);
    TopStitchStyleProperty* a = Add("A");
    TopStitchStyleProperty* b = Add("B");
    scene.first.SetStyle(a, false);
    scene.stitched.SetStitchProperty(a, false);
    scene.first.Select();
    // This time the second line of the pair is selected; either line stands for the pair.
    scene.stitched.lines[1]->Select();

    // Any kind other than the topstitch style's has to be turned away before the selection is
    // touched, even though a valid style comes with it.
    Library::AssignTopStitchStyleToSelection(ElementType::TopStitchStyleProperty + 1, b);
    EXPECT_EQ(scene.first.style, a);
    EXPECT_TRUE(editor.undoStack.empty());

    Library::AssignTopStitchStyleToSelection(ElementType::TopStitchStyleProperty, b);
    EXPECT_EQ(scene.first.style, b);
    EXPECT_EQ(scene.second.style, nullptr) << "not selected";
    EXPECT_EQ(scene.stitched.GetStyle(), b);
    ASSERT_EQ(editor.undoStack.size(), 2u);
    // The steps are undone in the order they were made, not in reverse. That works because one
    // covers lines and the other stitch pairs, so they share no object.
    for (const auto& record : editor.undoStack)
        record->Undo(&editor);
    EXPECT_EQ(scene.first.style, a);
    EXPECT_EQ(scene.stitched.GetStyle(), a);
}

TEST_F(TopStitchFixture, DefaultStyleTakesItsMultiStitchFromThePresets)
{
    struct Case
    {
        const char* what;
        int presets;
        bool hasMultiStitch;
        const char* expectedPreset;
        int choice;
    };
    // With two presets the second one is taken: it sits at index 1 and is stored as choice 2, one
    // more than its index. With a single preset, or when the style had no multi-stitch before, the
    // result is "None" with choice 0.
    const Case cases[] = {
        {"one preset", 1, true, "None", 0},
        {"two presets", 2, true, "Denim", 2},
        {"two presets, no multi-stitch yet", 2, false, "None", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.clear();
        TopStitchStyleProperty* first = Add("First");
        // Planted values that match no expected result, so a reset that left the old name or index
        // in place would be noticed.
        first->stitchDefinition->presetName = QStringLiteral("Old");
        first->stitchDefinition->presetIndex = 7;
        if (!c.hasMultiStitch)
            first->stitchDefinition.reset();
        // Created inside the loop, so each case registers its own presets and withdraws them
        // before the next case begins.
        FakePresets presets;
        for (int i = 0; i < c.presets; ++i) {
            presets.presets.push_back(std::make_unique<MultiStitchProperty>());
            if (i == 1)
                presets.presets.back()->presetName = QStringLiteral("Denim");
        }
        Library::ResetDefaultTopStitchStyle();
        // In the last case the style has no multi-stitch at this point, so the reset has to create
        // one; the checks below would otherwise follow a null pointer.
        ASSERT_TRUE(first->stitchDefinition);
        EXPECT_EQ(first->stitchDefinition->presetName, QString::fromLatin1(c.expectedPreset));
        EXPECT_EQ(first->stitchDefinition->presetIndex, c.choice);
    }
}

// The editor never gives a style to nothing: it tells the user where styles go and records nothing.
TEST_F(TopStitchFixture, AssigningToNoLineOrPairTellsWhereStylesGo)
{
    TopStitchStyleProperty* a = Add("A");
    const QString onTopstitches = QStringLiteral("Stitch Style must be placed on Topstitches.");
    const QString onSeams = QStringLiteral("Stitch Style must be placed on Seam Line Stitches.");
    // Each kind is tried with a null target and with an empty list, as the editor has separate
    // calls for one target and for several. The calls are stored as functions so that one loop can
    // check them all.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { editor.AssignTopStitchStyleToLine(a, nullptr, false, true); }, onTopstitches},
        {[&] { editor.AssignTopStitchStyleToLines(a, {}, false, true); }, onTopstitches},
        {[&] { editor.AssignTopStitchStyleToSeamLineStitch(a, nullptr, false, true); }, onSeams},
        {[&] { editor.AssignTopStitchStyleToSeamLineStitches(a, {}, false, true); }, onSeams},
    };
    for (const auto& [assign, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        messages.shown.clear();
        assign();
        // Exactly one message per call: a call that reported the problem twice would fail here,
        // and one that showed nothing stops before the first entry is read.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].request.text, text);
    }
    EXPECT_TRUE(editor.undoStack.empty());
}
