#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/SegmentSet.h"
#include "engine/seam/SeamLinePair.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace pattern_editor_seam_segments_test {

// A skirt panel from the hem up: 600 mm at the hem, 368 mm at the waist, 600 mm long. Lines: 0 the
// hem, 1 the right side, 2 the waist, 3 the left side.
void BuildPanel(Pattern& panel, float x)
{
    PatternTest::BuildStraightOutline(panel, {{x, 0}, {x + 600, 0}, {x + 484, 600}, {x + 116, 600}}, true);
}

// A seam line on shape from local position from on line first to to on line last.
std::unique_ptr<SeamLine> Along(Shape2D& shape, int first, float from, int last, float to, bool forward)
{
    auto line = std::make_unique<SeamLine>();
    line->Set(&shape, vec3(1.f, 0.f, 0.f), shape.m_LineList[std::size_t(first)], shape.m_LineList[std::size_t(last)],
              from, to, forward);
    return line;
}

std::unique_ptr<SeamLinePair> Sew(const SeamLine& a, const SeamLine& b)
{
    return std::make_unique<SeamLinePair>(a, b, 0);
}

struct Skirt
{
    Skirt()
    {
        BuildPanel(front, 0);
        BuildPanel(back, 700);
        editor.patterns = {&front, &back};
    }
    ~Skirt() { editor.patterns.clear(); }

    RecordingMessageBoxService messages;
    Pattern front;
    Pattern back;
    PatternEditor editor;
};

// The k-th covered segments of the two sides share one set, for every k.
void ExpectSidesMatched(const SeamLinePair& pair, std::size_t count)
{
    ASSERT_EQ(pair.first.segments.size(), count);
    ASSERT_EQ(pair.second.segments.size(), count);
    for (std::size_t k = 0; k < count; ++k) {
        EXPECT_NE(pair.first.segments[k]->set, nullptr);
        EXPECT_EQ(pair.first.segments[k]->set, pair.second.segments[k]->set) << k;
    }
}

} // namespace pattern_editor_seam_segments_test

using namespace pattern_editor_seam_segments_test;

// Both side seams of a two-panel skirt: the outlines are cut at the seam ends and the sides' segments
// are sewn set to set, with nothing prepared by hand beforehand.
TEST(PatternEditorSeamSegments, TwoPanelSkirtIsSegmentedAndSewnAlongBothSides)
{
    Skirt skirt;
    // The front's right side to the back's left side and the back's right side to the front's left
    // side, hem to hem: each panel's left side line runs from the waist down, so its seam line runs
    // against it.
    const auto right = Sew(*Along(skirt.front, 1, 0.f, 1, 1.f, true), *Along(skirt.back, 3, 1.f, 3, 0.f, false));
    const auto left = Sew(*Along(skirt.back, 1, 0.f, 1, 1.f, true), *Along(skirt.front, 3, 1.f, 3, 0.f, false));
    SeamLinePairList given;
    given.push_back(right.get());
    given.push_back(left.get());
    SeamLinePairList collected;
    SeamLinePairList result;
    ASSERT_TRUE(skirt.editor.PrepareSeamSegments(true, skirt.editor.patterns, given, collected, result));
    EXPECT_TRUE(skirt.messages.shown.empty());
    EXPECT_TRUE(collected.empty());
    ASSERT_EQ(result.size(), 2u);
    for (const Pattern* panel : {&skirt.front, &skirt.back})
        EXPECT_EQ(panel->m_SegmentList.size(), 4u);
    ExpectSidesMatched(*right, 1);
    ExpectSidesMatched(*left, 1);
    // Eight segments, two pairs of them sewn together.
    EXPECT_EQ(skirt.editor.segmentSets.size(), 6u);
    std::set<const SegmentSet*> distinct;
    for (const Pattern* panel : {&skirt.front, &skirt.back}) {
        for (const Segment* segment : panel->m_SegmentList)
            distinct.insert(segment->set);
    }
    EXPECT_EQ(distinct.size(), 6u);
    // The split positions were working state only.
    for (const Line* line : skirt.front.m_LineList)
        EXPECT_TRUE(line->m_MarkerParameters.empty());
}

// A seam end inside a line cuts that line's segment, and a side that ends mid-line is matched
// with the segments up to there.
TEST(PatternEditorSeamSegments, SeamEndsInsideALineCutItsSegment)
{
    Skirt skirt;
    const auto half = Sew(*Along(skirt.front, 1, 0.f, 1, 0.5f, true), *Along(skirt.back, 3, 1.f, 3, 0.5f, false));
    SeamLinePairList given;
    given.push_back(half.get());
    SeamLinePairList collected;
    SeamLinePairList result;
    ASSERT_TRUE(skirt.editor.PrepareSeamSegments(true, skirt.editor.patterns, given, collected, result));
    EXPECT_EQ(skirt.front.m_SegmentList.size(), 5u);
    EXPECT_EQ(skirt.back.m_SegmentList.size(), 5u);
    ExpectSidesMatched(*half, 1);
}

// The trial of added sewing over the garment's seams: a seam with a side within a side of an
// existing seam and its other side within that seam's other side would sew the existing seam's
// stretch onto itself, and the existing seam is named; sides over different numbers of segments
// are cut to meet and pass, and so does a seam elsewhere. The trial leaves no segment sets and
// no marks on the garment's seams.
TEST(PatternEditorSeamSegments, TrialSewingRefusesAnExistingSeamSewnOntoItself)
{
    struct Case
    {
        const char* name;
        // front line, from, line, to, forward; then the same on the back
        int frontFirst;
        float frontFrom;
        int frontLast;
        float frontTo;
        bool frontForward;
        int backFirst;
        float backFrom;
        int backLast;
        float backTo;
        bool backForward;
        bool refused;
    };
    const Case cases[] = {
        // The upper half of the front's right side onto the lower half of the back's left side.
        {"inside the existing seam", 1, 0.5f, 1, 1.f, true, 3, 1.f, 3, 0.5f, false, true},
        // The front's right side and waist onto the back's right side: three segments onto one.
        {"over two lines", 2, 0.f, 2, 1.f, true, 1, 0.f, 1, 1.f, true, false},
        {"elsewhere", 3, 1.f, 3, 0.f, false, 1, 0.f, 1, 1.f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skirt skirt;
        const auto side = Sew(*Along(skirt.front, 1, 0.f, 1, 1.f, true), *Along(skirt.back, 3, 1.f, 3, 0.f, false));
        side->name = "Side";
        const auto added = Sew(*Along(skirt.front, c.frontFirst, c.frontFrom, c.frontLast, c.frontTo, c.frontForward),
                               *Along(skirt.back, c.backFirst, c.backFrom, c.backLast, c.backTo, c.backForward));
        SeamLinePairList existing;
        existing.push_back(side.get());
        SeamLinePairList trial;
        trial.push_back(added.get());
        EXPECT_EQ(skirt.editor.CheckOverlappingSewing(existing, trial), c.refused);
        if (c.refused) {
            ASSERT_EQ(skirt.messages.shown.size(), 1u);
            EXPECT_EQ(skirt.messages.shown.front().request.text, "Overlapping sewing line. Seam Name: Side ");
        } else {
            EXPECT_TRUE(skirt.messages.shown.empty());
        }
        EXPECT_FALSE(side->rejected);
        EXPECT_TRUE(skirt.editor.segmentSets.empty());
    }
}

// Two internal lines that cross get one split position each and one seam point pair tying them;
// an internal line never pairs with itself and the outline with a hole never pairs.
TEST(PatternEditorSeamSegments, CrossingInternalLinesGetSplitPositionsAndOnePair)
{
    RecordingMessageBoxService messages;
    Pattern panel;
    PatternTest::BuildStraightOutline(panel, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    Shape2D across;
    Shape2D down;
    Shape2D hole;
    PatternTest::BuildStraightOutline(across, {{10, 40}, {90, 40}}, false);
    PatternTest::BuildStraightOutline(down, {{30, 10}, {30, 90}}, false);
    // The hole overlaps the outline's bottom line: boundary edges are never paired.
    PatternTest::BuildStraightOutline(hole, {{60, -5}, {80, -5}, {70, 20}}, true);
    hole.m_IsHole = true;
    for (Shape2D* inner : {&across, &down, &hole}) {
        panel.InternalShapes.push_back(inner);
        panel.AddChild(inner);
    }
    PatternEditor editor;
    editor.ComputeVirtualSeamPoints({&panel}, SeamLinePairList());
    const Line& a = *across.m_LineList[0];
    const Line& d = *down.m_LineList[0];
    ASSERT_EQ(a.m_MarkerParameters.size(), 1u);
    ASSERT_EQ(d.m_MarkerParameters.size(), 1u);
    EXPECT_NEAR(a.m_MarkerParameters[0], 0.25f, 1e-5f);
    EXPECT_NEAR(d.m_MarkerParameters[0], 0.375f, 1e-5f);
    ASSERT_EQ(panel.virtualSeamPointPairs.size(), 1u);
    const VirtualSeamPointPair& pair = *panel.virtualSeamPointPairs[0];
    EXPECT_EQ(pair.first.line, &a);
    EXPECT_EQ(pair.second.line, &d);
    for (const Line* line : panel.m_LineList)
        EXPECT_TRUE(line->m_MarkerParameters.empty());
    for (const Line* line : hole.m_LineList)
        EXPECT_TRUE(line->m_MarkerParameters.empty());

    // A second run replaces the first one's results.
    editor.ComputeVirtualSeamPoints({&panel}, SeamLinePairList());
    EXPECT_EQ(a.m_MarkerParameters.size(), 1u);
    EXPECT_EQ(panel.virtualSeamPointPairs.size(), 1u);
    for (Shape2D* inner : {&across, &down, &hole})
        inner->DetachFromParent();
}

// The status text's seam lengths: nothing pending gives 0; a pending side seam its covered length.
TEST(PatternEditorSeamSegments, TotalSeamLengthOfThePendingPairs)
{
    Skirt skirt;
    EXPECT_EQ(skirt.editor.GetTotalSeamLength(true), 0.f);
    EXPECT_EQ(skirt.editor.GetTotalSeamLength(false), 0.f);
    const auto right = Sew(*Along(skirt.front, 1, 0.f, 1, 1.f, true), *Along(skirt.back, 3, 1.f, 3, 0.5f, false));
    skirt.editor.pendingSeamLinePairs.push_back(right.get());
    const float side = std::sqrt(116.f * 116.f + 600.f * 600.f);
    EXPECT_NEAR(skirt.editor.GetTotalSeamLength(true), side, 0.01f);
    EXPECT_NEAR(skirt.editor.GetTotalSeamLength(false), 0.5f * side, 0.01f);
    // A side that starts and ends at one place of a closed outline goes all round it.
    const auto loop = Sew(*Along(skirt.front, 1, 0.5f, 1, 0.5f, true), *Along(skirt.back, 1, 0.f, 1, 1.f, true));
    skirt.editor.pendingSeamLinePairs.push_back(loop.get());
    EXPECT_NEAR(skirt.editor.GetTotalSeamLength(true), side + 600.f + 368.f + 2.f * side, 0.05f);
    skirt.editor.pendingSeamLinePairs.clear();
}

// An internal line ending on the outline away from its corners: the outline line gets a split
// position there and the end a pair with it; the segment preparation then cuts the outline there.
TEST(PatternEditorSeamSegments, InternalLineEndingOnTheOutlineCutsIt)
{
    RecordingMessageBoxService messages;
    Pattern panel;
    PatternTest::BuildStraightOutline(panel, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    Shape2D dart;
    // Starts 0.3 mm above the bottom line, within the contact distance.
    PatternTest::BuildStraightOutline(dart, {{40, 0.3f}, {50, 60}}, false);
    panel.InternalShapes.push_back(&dart);
    panel.AddChild(&dart);
    PatternEditor editor;
    editor.ComputeVirtualSeamPoints({&panel}, SeamLinePairList());
    const Line& bottom = *panel.m_LineList[0];
    ASSERT_EQ(bottom.m_MarkerParameters.size(), 1u);
    EXPECT_NEAR(bottom.m_MarkerParameters[0], 0.4f, 1e-5f);
    ASSERT_EQ(panel.virtualSeamPointPairs.size(), 1u);
    const VirtualSeamPointPair& pair = *panel.virtualSeamPointPairs[0];
    EXPECT_EQ(pair.first.line, dart.m_LineList[0]);
    EXPECT_EQ(pair.first.position, 0.f);
    EXPECT_EQ(pair.second.line, &bottom);
    EXPECT_NEAR(pair.second.position, 0.4f, 1e-5f);
    ASSERT_EQ(bottom.m_SeamPointPairs.size(), 1u);
    for (std::size_t k = 1; k < panel.m_LineList.size(); ++k)
        EXPECT_TRUE(panel.m_LineList[k]->m_MarkerParameters.empty()) << k;

    SeamLinePairList collected;
    SeamLinePairList result;
    editor.patterns = {&panel};
    ASSERT_TRUE(editor.PrepareSeamSegments(true, editor.patterns, SeamLinePairList(), collected, result));
    EXPECT_EQ(panel.m_SegmentList.size(), 5u);
    for (SeamLinePair* made : collected)
        delete made;
    editor.patterns.clear();
    dart.DetachFromParent();
}

// From outlines and seam lines alone to meshed panels whose seams know their mesh points: the two
// sides of a seam get as many points even when one side is half as long, and run from the seam's
// start to its end on both panels.
TEST(PatternEditorSeamSegments, RebuildMeshesTheSkirtAndMatchesTheSeamPoints)
{
    Skirt skirt;
    const auto right = Sew(*Along(skirt.front, 1, 0.f, 1, 1.f, true), *Along(skirt.back, 3, 1.f, 3, 0.5f, false));
    const auto left = Sew(*Along(skirt.back, 1, 0.f, 1, 1.f, true), *Along(skirt.front, 3, 1.f, 3, 0.f, false));
    SeamLinePairList pairs;
    pairs.push_back(right.get());
    pairs.push_back(left.get());
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, pairs));
    EXPECT_TRUE(skirt.messages.shown.empty());
    for (const Pattern* panel : {&skirt.front, &skirt.back})
        EXPECT_GT(panel->GetVertexCount(), 100);
    const float side = std::sqrt(116.f * 116.f + 600.f * 600.f);
    const struct
    {
        const SeamLinePair* pair;
        vec2 firstStart, firstEnd, secondStart, secondEnd;
    } seams[] = {
        // Hem to hem, up to the waist (the left sides' lines run down: the seams go against them).
        {right.get(), {600, 0}, {484, 600}, {700, 0}, {700 + 58, 300}},
        {left.get(), {1300, 0}, {1184, 600}, {0, 0}, {116, 600}},
    };
    for (const auto& seam : seams) {
        const std::vector<qint32>& a = seam.pair->first.meshPointIndexes;
        const std::vector<qint32>& b = seam.pair->second.meshPointIndexes;
        ASSERT_EQ(a.size(), b.size());
        // At least one point per particle distance along the longer side.
        EXPECT_GE(a.size(), static_cast<std::size_t>(side / 20.f));
        const auto at = [](const Pattern& panel, qint32 v) { return panel.positions[std::size_t(v)]; };
        const Pattern& one = *static_cast<Pattern*>(seam.pair->first.shape);
        const Pattern& two = *static_cast<Pattern*>(seam.pair->second.shape);
        EXPECT_LT(Length(at(one, a.front()) - seam.firstStart), 0.01f);
        EXPECT_LT(Length(at(one, a.back()) - seam.firstEnd), 0.01f);
        EXPECT_LT(Length(at(two, b.front()) - seam.secondStart), 0.01f);
        EXPECT_LT(Length(at(two, b.back()) - seam.secondEnd), 0.01f);
    }
}

// A pattern that fails the segment check stops the rebuild with one message and keeps no segments.
TEST(PatternEditorSeamSegments, RebuildRefusesAHoleCrossingTheOutline)
{
    Skirt skirt;
    Shape2D hole;
    PatternTest::BuildStraightOutline(hole, {{900, -10}, {950, 10}, {920, 40}}, true);
    hole.m_IsHole = true;
    skirt.back.InternalShapes.push_back(&hole);
    skirt.back.AddChild(&hole);
    SeamLinePairList pairs;
    EXPECT_FALSE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, pairs));
    ASSERT_EQ(skirt.messages.shown.size(), 1u);
    EXPECT_TRUE(skirt.messages.shown.front().request.text.contains("(W14006)"));
    for (const Shape2D* shape :
         {static_cast<Shape2D*>(&skirt.front), static_cast<Shape2D*>(&skirt.back), static_cast<Shape2D*>(&hole)})
        EXPECT_TRUE(shape->m_SegmentList.empty());
    hole.DetachFromParent();
}

// A side given against its line runs round the rest of the outline (waist, right side and hem):
// the rebuild cuts the other side where that one turns its corners and sews the two point for
// point from end to end.
TEST(PatternEditorSeamSegments, RebuildSewsASideThatRunsRoundTheRestOfTheOutline)
{
    Skirt skirt;
    const auto round = Sew(*Along(skirt.front, 1, 0.f, 1, 1.f, true), *Along(skirt.back, 3, 0.f, 3, 1.f, false));
    SeamLinePairList pairs;
    pairs.push_back(round.get());
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, pairs));
    EXPECT_TRUE(skirt.messages.shown.empty());
    EXPECT_FALSE(round->rejected);
    ExpectSidesMatched(*round, 3);
    const std::vector<qint32>& a = round->first.meshPointIndexes;
    const std::vector<qint32>& b = round->second.meshPointIndexes;
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GE(a.size(), 2u);
    const auto at = [](const Pattern& panel, qint32 v) { return panel.positions[std::size_t(v)]; };
    EXPECT_LT(Length(at(skirt.front, a.front()) - vec2(600, 0)), 0.01f);
    EXPECT_LT(Length(at(skirt.front, a.back()) - vec2(484, 600)), 0.01f);
    EXPECT_LT(Length(at(skirt.back, b.front()) - vec2(816, 600)), 0.01f);
    EXPECT_LT(Length(at(skirt.back, b.back()) - vec2(700, 0)), 0.01f);
    // The front's side is cut at the share of the back's waist and right side in the back's
    // length, and the back's corners meet those points.
    const float side = std::sqrt(116.f * 116.f + 600.f * 600.f);
    const float total = 368.f + side + 600.f;
    for (const auto& [fraction, corner] :
         {std::pair{368.f / total, vec2(1184, 600)}, std::pair{(368.f + side) / total, vec2(1300, 0)}}) {
        const vec2 cut(600.f - 116.f * fraction, 600.f * fraction);
        std::size_t k = 0;
        while (k < b.size() && Length(at(skirt.back, b[k]) - corner) > 0.01f)
            ++k;
        ASSERT_LT(k, b.size());
        EXPECT_LT(Length(at(skirt.front, a[k]) - cut), 0.05f) << fraction;
    }
}

namespace pattern_editor_seam_segments_test {

// Turns the second side of a seam, on the back panel's left side, round (from its line's start to
// its end, backwards), or back.
class TurnSeamSide : public UnReFunction
{
public:
    TurnSeamSide(SeamLinePair& seam, Pattern& a, Pattern& b) : seam(seam), panels{&a, &b} {}
    static void Turn(SeamLinePair& seam, bool wrong)
    {
        SeamLine& side = seam.second;
        Line* line = side.shape->m_LineList[3];
        side.Set(side.shape, vec3(1.f, 0.f, 0.f), line, line, wrong ? 0.f : 1.f, wrong ? 1.f : 0.f, false);
    }
    void Undo(Editor2D* /*editor*/) override { Turn(seam, false); }
    void Redo(Editor2D* /*editor*/) override { Turn(seam, true); }
    int GetSyncLevel() const override { return 5; }
    int MarkShapesModified() override
    {
        for (Pattern* panel : panels)
            panel->m_ModificationLevel = std::max(panel->m_ModificationLevel, 5);
        return 5;
    }

private:
    SeamLinePair& seam;
    Pattern* panels[2];
};

} // namespace pattern_editor_seam_segments_test

// An edit of the sewing pushed on the undo stack rebuilds the seams: a side turned round the
// rest of its outline is sewn over its new length, undo brings the seam back as it was and redo
// turns it again.
TEST(PatternEditorSeamSegments, PushedSewingEditRoundTheOutlineIsSewnAndUndone)
{
    Skirt skirt;
    const auto right = Sew(*Along(skirt.front, 1, 0.f, 1, 1.f, true), *Along(skirt.back, 3, 1.f, 3, 0.f, false));
    skirt.editor.seamLinePairs.push_back(right.get());
    skirt.editor.PushBackUndoStack(std::make_unique<TurnSeamSide>(*right, skirt.front, skirt.back));
    ASSERT_TRUE(skirt.messages.shown.empty());
    const std::size_t matched = right->first.meshPointIndexes.size();
    EXPECT_GT(matched, 25u);
    EXPECT_EQ(right->second.meshPointIndexes.size(), matched);

    TurnSeamSide::Turn(*right, true);
    // Where the turned side starts, as its ends are kept (the waist's end is the left side's start).
    const Line* turnedLine = right->second.startLine;
    const float turnedAt = right->second.startPosition;
    const auto isTurned = [&] {
        return right->second.startLine == turnedLine && right->second.startPosition == turnedAt &&
               right->second.startLine != right->second.endLine;
    };
    skirt.editor.PushBackUndoStack(std::make_unique<TurnSeamSide>(*right, skirt.front, skirt.back));
    EXPECT_TRUE(skirt.messages.shown.empty());
    ASSERT_EQ(skirt.editor.curStackPos, 1);
    EXPECT_TRUE(isTurned());
    const std::size_t turned = right->first.meshPointIndexes.size();
    // About 1579 mm against 611 mm: the longer side sets the count.
    EXPECT_GT(turned, 2 * matched);
    EXPECT_EQ(right->second.meshPointIndexes.size(), turned);

    skirt.editor.Undo();
    EXPECT_EQ(right->second.startLine, skirt.back.m_LineList[3]);
    EXPECT_EQ(right->second.startPosition, 1.f);
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, skirt.editor.seamLinePairs));
    EXPECT_EQ(right->first.meshPointIndexes.size(), matched);
    EXPECT_EQ(right->second.meshPointIndexes.size(), matched);
    skirt.editor.Redo();
    EXPECT_TRUE(isTurned());
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, skirt.editor.seamLinePairs));
    EXPECT_EQ(right->first.meshPointIndexes.size(), turned);
    EXPECT_EQ(right->second.meshPointIndexes.size(), turned);
    EXPECT_TRUE(skirt.messages.shown.empty());
    skirt.editor.seamLinePairs.clear();
}
