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

// A side that runs over two segments sewn to a side of one is refused, and the editor keeps no
// segment sets from the dry run; matching sides pass.
TEST(PatternEditorSeamSegments, OverlappingSewingIsRefused)
{
    Skirt skirt;
    // The front's right side and waist against the back's left side alone.
    const auto wrong = Sew(*Along(skirt.front, 1, 0.f, 2, 1.f, true), *Along(skirt.back, 3, 1.f, 3, 0.f, false));
    SeamLinePairList pairs;
    pairs.push_back(wrong.get());
    EXPECT_TRUE(skirt.editor.CheckOverlappingSewing(pairs));
    ASSERT_FALSE(skirt.messages.shown.empty());
    EXPECT_TRUE(skirt.messages.shown.front().request.text.startsWith("Overlapping sewing line."));
    EXPECT_TRUE(skirt.editor.segmentSets.empty());

    skirt.messages.shown.clear();
    const auto right = Sew(*Along(skirt.front, 1, 0.f, 1, 1.f, true), *Along(skirt.back, 3, 1.f, 3, 0.f, false));
    SeamLinePairList fine;
    fine.push_back(right.get());
    EXPECT_FALSE(skirt.editor.CheckOverlappingSewing(fine));
    EXPECT_TRUE(skirt.messages.shown.empty());
    EXPECT_TRUE(skirt.editor.segmentSets.empty());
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

// A side given against its line runs round the rest of the outline: the rebuild refuses the seam
// by name instead of sewing the first points of the two sides together.
TEST(PatternEditorSeamSegments, RebuildRefusesASideThatRunsOverLinesItWasNotGiven)
{
    Skirt skirt;
    const auto wrong = Sew(*Along(skirt.front, 1, 0.f, 1, 1.f, true), *Along(skirt.back, 3, 0.f, 3, 1.f, false));
    wrong->name = "Side";
    SeamLinePairList pairs;
    pairs.push_back(wrong.get());
    EXPECT_FALSE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, pairs));
    ASSERT_EQ(skirt.messages.shown.size(), 1u);
    const QString text = skirt.messages.shown.front().request.text;
    EXPECT_TRUE(text.startsWith("Overlapping sewing line.")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("Side")) << text.toStdString();
    EXPECT_TRUE(wrong->first.meshPointIndexes.empty());
    EXPECT_TRUE(wrong->second.meshPointIndexes.empty());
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

// An edit of the sewing pushed on the undo stack rebuilds the seams; one whose sides no longer
// correspond is refused and taken back at once, and the seams are rebuilt as they were.
TEST(PatternEditorSeamSegments, PushedSewingEditThatCannotBeMatchedIsTakenBack)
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
    skirt.editor.PushBackUndoStack(std::make_unique<TurnSeamSide>(*right, skirt.front, skirt.back));
    ASSERT_EQ(skirt.messages.shown.size(), 1u);
    EXPECT_TRUE(skirt.messages.shown.front().request.text.startsWith("Overlapping sewing line."));
    EXPECT_EQ(skirt.editor.curStackPos, 0);
    EXPECT_EQ(right->second.startPosition, 1.f);
    EXPECT_EQ(right->first.meshPointIndexes.size(), matched);
    EXPECT_EQ(right->second.meshPointIndexes.size(), matched);
    skirt.editor.seamLinePairs.clear();
}
