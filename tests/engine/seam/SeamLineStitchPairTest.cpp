// Seam-line stitches: placing a topstitch style along both sides of a seam over a fraction range,
// sharing the style by side mode, the page's flags, deleting and picking.
#include "engine/seam/SeamLineStitchPair.h"

#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Transformer2D.h"
#include "engine/seam/SeamLinePair.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace SeamLineStitchPairTestDetail {

using PatternTest::TestThickLineServices;

// Two 10 x 10 square pieces (outline lines at positions 0-0.25, 0.25-0.5, 0.5-0.75, 0.75-1) sewn
// along a seam on each.
struct Seam
{
    // Each piece's outline is a closed square with sides of 10 and a perimeter of 40, so line i
    // covers outline positions i * 0.25 to (i + 1) * 0.25. The expected positions in the range
    // cases rest on these equal sides.
    Seam()
    {
        for (Pattern* piece : {&one, &two})
            piece->BuildOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr, true);
    }
    Line* L(Pattern& piece, int i) { return piece.m_LineList[std::size_t(i)]; }
    // Both seam lines from (line a, s) to (line b, e) forwards.
    void Sew(int a, float s, int b, float e)
    {
        // Both pieces get the same lines and fractions, so one pair of expected outline positions
        // serves for either side of the seam.
        pair.first.Set(&one, vec3(1, 0, 0), L(one, a), L(one, b), s, e, true);
        pair.second.Set(&two, vec3(1, 0, 0), L(two, a), L(two, b), s, e, true);
    }
    static float Position(const ParametricLine& line, bool start)
    {
        return start ? line.startLine->ToOutlineParameter(line.startPosition)
                     : line.endLine->ToOutlineParameter(line.endPosition);
    }

    // The seam pair holds pointers to the pieces and their lines. Members are destroyed in reverse
    // order of declaration, so declaring the pieces first keeps them alive until the pair is gone.
    Pattern one;
    Pattern two;
    SeamLinePair pair;
};

// A style with one stitch of two rows.
TopStitchStyleProperty* AddStyle(TestThickLineServices& services)
{
    TopStitchStyleProperty* style = TestThickLineServices::FakeStyle(1);
    services.styles = {style};
    StitchBandLayout stitch;
    stitch.present = true;
    stitch.inUse = true;
    stitch.rowCount = 2;
    // Stitch layouts are looked up by the style's pointer. The list holds one entry with two rows,
    // which is where the row count of 2 in the side mode cases comes from.
    services.stitches[style] = {stitch};
    return style;
}

// Counts the regions of kind 0, which are the stitch rows the line currently shows. Null entries
// and other kinds add nothing, so a line that shows no stitches gives 0.
int StitchRows(const ThickParametricLine& line)
{
    int rows = 0;
    for (const IBandRegion* region : line.m_Regions)
        rows += region != nullptr && region->GetRegionKind() == 0 ? 1 : 0;
    return rows;
}

} // namespace SeamLineStitchPairTestDetail

using namespace SeamLineStitchPairTestDetail;

TEST(SeamLineStitchPair, NewStitchPairs)
{
    SeamLineStitchPair stitch;
    EXPECT_EQ(stitch.type, ElementType::SeamLineStitchPair);
    EXPECT_EQ(stitch.name, QStringLiteral("SeamLine_Stitch_%1").arg(stitch.id));
    EXPECT_EQ(stitch.startFraction, 0.f);
    EXPECT_EQ(stitch.endFraction, 1.f);
    EXPECT_FALSE(stitch.extendStart || stitch.extendEnd || stitch.flip || stitch.curved);
    EXPECT_EQ(stitch.sideMode, 0);
    // A new pair has no line objects. They appear only once EnsureLines or a placing call has run,
    // so code that reads lines[0] or lines[1] must do one of these first.
    EXPECT_EQ(stitch.lines[0], nullptr);
    EXPECT_EQ(stitch.lines[1], nullptr);
    stitch.EnsureLines();
    ASSERT_NE(stitch.lines[0], nullptr);
    EXPECT_EQ(stitch.lines[0]->type, ElementType::SeamLineStitch);
    EXPECT_EQ(stitch.lines[0]->m_Kind, 5);
    EXPECT_EQ(stitch.lines[0]->name, QStringLiteral("SeamLine Stitch_%1").arg(stitch.lines[0]->id));
}

TEST(SeamLineStitchPair, RangesAlongTheSeam)
{
    struct Case
    {
        const char* name;
        // The seam on both pieces: from (line a, s) to (line b, e).
        int a;
        float s;
        int b;
        float e;
        float from, to;
        float storedStart, storedEnd;
        // Outline positions of the stitch line's ends.
        float start, end;
    };
    // Fractions run along the seam, not the outline. In the first case the seam covers 0 to 0.5,
    // so fractions 0.2 and 0.7 land on 0.1 and 0.35. In the last it runs from 0.9 over the start
    // to 0.2, a length of 0.3, so fraction 0.5 lands on 0.9 + 0.15 = 1.05, which wraps to 0.05.
    const std::vector<Case> cases = {
        {"reversed range", 0, 0.f, 1, 1.f, 0.7f, 0.2f, 0.2f, 0.7f, 0.1f, 0.35f},
        {"whole seam", 0, 0.4f, 1, 0.4f, 0.f, 1.f, 0.f, 1.f, 0.1f, 0.35f},
        {"whole seam through the fractions", 0, 0.4f, 1, 0.4f, 1.f, 0.f, 0.f, 1.f, 0.1f, 0.35f},
        {"over the outline's start", 3, 0.6f, 0, 0.8f, 0.5f, 1.f, 0.5f, 1.f, 0.05f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seam seam;
        seam.Sew(c.a, c.s, c.b, c.e);
        SeamLineStitchPair stitch;
        stitch.SetRange(&seam.pair, c.from, c.to, false);
        EXPECT_EQ(stitch.owner, &seam.pair);
        // The fractions are stored in ascending order whichever way round they were passed: 0.7
        // and 0.2 are kept as 0.2 and 0.7.
        EXPECT_EQ(stitch.startFraction, c.storedStart);
        EXPECT_EQ(stitch.endFraction, c.storedEnd);
        for (int side = 0; side < 2; ++side) {
            // EnsureLines was not called here, so SetRange has to create both lines itself.
            ASSERT_NE(stitch.lines[side], nullptr);
            const SeamLineStitch& line = *stitch.lines[side];
            EXPECT_EQ(line.shape, side == 0 ? &seam.one : &seam.two);
            EXPECT_NEAR(Seam::Position(line, true), c.start, 1e-5f);
            EXPECT_NEAR(Seam::Position(line, false), c.end, 1e-5f);
        }
    }
    // Without a seam line's shape nothing changes.
    SeamLinePair unplaced;
    SeamLineStitchPair stitch;
    stitch.SetRange(&unplaced, 0.2f, 0.4f, false);
    EXPECT_EQ(stitch.owner, nullptr);
    // The default is 0, so this shows that the 0.2 passed in was not stored.
    EXPECT_EQ(stitch.startFraction, 0.f);
}

TEST(SeamLineStitchPair, TheSideModeChoosesTheLineThatShowsTheStyle)
{
    struct Case
    {
        int sideMode;
        int firstRows, secondRows;
    };
    // Mode 0 shows the rows on the first line, mode 1 on the second and mode 2 on both.
    const std::vector<Case> cases = {{0, 2, 0}, {1, 0, 2}, {2, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side mode " << c.sideMode);
        TestThickLineServices services;
        TopStitchStyleProperty* style = AddStyle(services);
        {
            // The inner block ends the life of the stitch and the seam while the services still
            // exist, so the counts after it show what the destructors released.
            Seam seam;
            seam.Sew(0, 0.f, 1, 1.f);
            SeamLineStitchPair stitch;
            stitch.PlaceOnSeam(&seam.pair);
            // The style on the first line only.
            stitch.lines[0]->SetStyle(style, true);
            stitch.sideMode = c.sideMode;
            // The side mode has to be set before this call, which spreads the style to both lines
            // and shows its rows according to the mode.
            stitch.ShareStitchProperty(true);
            EXPECT_EQ(stitch.lines[0]->style, style);
            EXPECT_EQ(stitch.lines[1]->style, style);
            // Each line holds its own reference to the style, even a line that shows no rows in
            // this mode.
            EXPECT_EQ(services.references[style], 2);
            EXPECT_EQ(StitchRows(*stitch.lines[0]), c.firstRows);
            EXPECT_EQ(StitchRows(*stitch.lines[1]), c.secondRows);
            EXPECT_TRUE(stitch.lines[0]->m_FirstOfPair);
            EXPECT_FALSE(stitch.lines[1]->m_FirstOfPair);
        }
        // The lines gave their references back and deleted their bands.
        EXPECT_EQ(services.references[style], 0);
        EXPECT_EQ(services.liveRegions, 0);
    }
}

TEST(SeamLineStitchPair, PageFlagsAreBothLinesFlags)
{
    SeamLineStitchPair stitch;
    stitch.EnsureLines();
    stitch.SetExtendStart(true);
    EXPECT_TRUE(stitch.lines[0]->m_ExtendStart && stitch.lines[1]->m_ExtendStart && stitch.extendStart);
    // Writing to one line directly leaves the pair's own extendStart at the old value, true.
    stitch.lines[1]->m_ExtendStart = false;
    // The getter combines both lines, so one cleared line makes the result false. It also
    // refreshes the pair's extendStart, which is why the field is checked only after this call.
    EXPECT_FALSE(stitch.GetExtendStart());
    EXPECT_FALSE(stitch.extendStart);
    stitch.SetFlip(true);
    EXPECT_TRUE(stitch.GetFlip());
    stitch.SetCurved(true);
    EXPECT_TRUE(stitch.lines[0]->m_Curved && stitch.lines[1]->m_Curved && stitch.curved);
}

TEST(SeamLineStitchPair, DeselectingThePairDeselectsItsStitches)
{
    Seam seam;
    seam.Sew(0, 0.f, 1, 1.f);
    // Both stitches lie on both pieces. The names refer to which of their lines is selected
    // individually further down.
    auto* onFirst = new SeamLineStitchPair();
    auto* onSecond = new SeamLineStitchPair();
    for (SeamLineStitchPair* stitch : {onFirst, onSecond}) {
        stitch->PlaceOnSeam(&seam.pair);
        // Placing a stitch does not enter it in the seam pair's lists here, so the test adds it to
        // both by hand. The seam pair's selection query and deletion work on these entries.
        seam.pair.stitches.push_back(stitch);
        seam.pair.ownedStitches.push_back(stitch);
        stitch->Select();
    }
    seam.pair.userSeam = true;
    seam.pair.Select();
    onFirst->lines[0]->Select();
    onSecond->lines[1]->Select();
    ASSERT_TRUE(onFirst->IsSelected() && onSecond->IsSelected());
    ASSERT_TRUE(seam.pair.HasSelectedStitch());

    seam.pair.Deselect();
    EXPECT_FALSE(seam.pair.IsSelected());
    EXPECT_FALSE(seam.pair.HasSelectedStitch());
    for (SeamLineStitchPair* stitch : {onFirst, onSecond}) {
        EXPECT_FALSE(stitch->IsSelected());
        EXPECT_FALSE(stitch->selected);
        // The flag and the selected part are separate state on each line, and deselecting must
        // reset both. A part left over would disagree with a cleared flag.
        for (const auto& line : stitch->lines) {
            EXPECT_FALSE(line->selected);
            EXPECT_EQ(line->m_SelectionPart, 0);
        }
    }
    // With nothing selected left, deleting the selected stitches keeps both.
    std::vector<SeamLinePair*> affected;
    std::vector<SeamLineStitchPairList> lists;
    seam.pair.DeleteSelectedStitches(affected, lists);
    EXPECT_EQ(seam.pair.stitches.size(), 2u);
}

// What selects a stitch pair is what reports it selected: its lines. Selecting the pair selects
// both lines whole; deselecting it, both lines.
TEST(SeamLineStitchPair, SelectingThePairSelectsBothLines)
{
    Seam seam;
    seam.Sew(0, 0.f, 1, 1.f);
    SeamLineStitchPair stitch;
    stitch.PlaceOnSeam(&seam.pair);
    ASSERT_FALSE(stitch.IsSelected());
    stitch.Select();
    EXPECT_TRUE(stitch.IsSelected());
    for (const auto& line : stitch.lines) {
        EXPECT_TRUE(line->IsSelected());
        // Part 3 stands for the whole line, and 0 is the value after deselecting.
        EXPECT_EQ(line->m_SelectionPart, 3) << "the whole line";
    }
    stitch.Deselect();
    EXPECT_FALSE(stitch.IsSelected());
    for (const auto& line : stitch.lines)
        EXPECT_FALSE(line->IsSelected());
}

TEST(SeamLineStitchPair, DeletingAndPickingOnThePair)
{
    Seam seam;
    seam.Sew(0, 0.f, 1, 1.f);
    auto* kept = new SeamLineStitchPair();
    auto* removed = new SeamLineStitchPair();
    for (SeamLineStitchPair* stitch : {kept, removed}) {
        stitch->PlaceOnSeam(&seam.pair);
        seam.pair.stitches.push_back(stitch);
        seam.pair.ownedStitches.push_back(stitch);
    }
    std::vector<SeamLinePair*> affected;
    std::vector<SeamLineStitchPairList> lists;
    // With no stitch selected, neither output vector gets an entry, so the same vectors can be
    // used again for the real deletion below.
    seam.pair.DeleteSelectedStitches(affected, lists);
    EXPECT_TRUE(affected.empty());
    EXPECT_TRUE(lists.empty());
    EXPECT_EQ(seam.pair.stitches.size(), 2u);

    // One selected line is enough for the whole stitch pair to count as selected and be deleted,
    // here the line on the second piece.
    removed->lines[1]->Select();
    ASSERT_TRUE(seam.pair.HasSelectedStitch());
    seam.pair.DeleteSelectedStitches(affected, lists);
    ASSERT_EQ(affected, std::vector<SeamLinePair*>{&seam.pair});
    ASSERT_EQ(lists.size(), 1u);
    // The list reported for the affected seam pair still has both stitches, while the pair itself
    // is down to one: it holds the state from before the deletion.
    EXPECT_EQ(lists[0].size(), 2u);
    ASSERT_EQ(seam.pair.stitches.size(), 1u);
    EXPECT_EQ(seam.pair.stitches[0], kept);
}
