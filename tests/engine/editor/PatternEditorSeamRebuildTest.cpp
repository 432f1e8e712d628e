#include "engine/cloth/trim/ButtonBase.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/SegmentSet.h"
#include "engine/pattern/line/UBPOnSegment.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/seam/SeamLinePair.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"
#include "support/TestButtons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace pattern_editor_seam_rebuild_test {

// A skirt panel from the hem up: 600 mm at the hem, 368 mm at the waist, 600 mm long. Lines: 0 the
// hem, 1 the right side, 2 the waist, 3 the left side.
void BuildSkirtPanel(Pattern& panel, float x)
{
    PatternTest::BuildStraightOutline(panel, {{x, 0}, {x + 600, 0}, {x + 484, 600}, {x + 116, 600}}, true);
}

std::unique_ptr<SeamLinePair> SewSides(Shape2D& a, int lineA, bool forwardA, Shape2D& b, int lineB, bool forwardB)
{
    SeamLine one;
    SeamLine two;
    Line* onA = a.m_LineList[std::size_t(lineA)];
    Line* onB = b.m_LineList[std::size_t(lineB)];
    one.Set(&a, vec3(1.f, 0.f, 0.f), onA, onA, forwardA ? 0.f : 1.f, forwardA ? 1.f : 0.f, forwardA);
    two.Set(&b, vec3(1.f, 0.f, 0.f), onB, onB, forwardB ? 0.f : 1.f, forwardB ? 1.f : 0.f, forwardB);
    return std::make_unique<SeamLinePair>(one, two, 0);
}

// A trim placed on the pieces, as buttons are.
class PlacedTrim : public Pattern, public ButtonBase
{};

// Two panels sewn at both sides, hem to hem.
struct SewnSkirt
{
    SewnSkirt()
    {
        BuildSkirtPanel(front, 0);
        BuildSkirtPanel(back, 700);
        editor.patterns = {&front, &back};
        right = SewSides(front, 1, true, back, 3, false);
        left = SewSides(back, 1, true, front, 3, false);
        pairs.push_back(right.get());
        pairs.push_back(left.get());
    }
    ~SewnSkirt() { editor.patterns.clear(); }

    RecordingMessageBoxService messages;
    Pattern front;
    Pattern back;
    PatternEditor editor;
    std::unique_ptr<SeamLinePair> right;
    std::unique_ptr<SeamLinePair> left;
    SeamLinePairList pairs;
};

void ExpectSidesShareSets(const SeamLinePair& pair)
{
    ASSERT_FALSE(pair.first.segments.empty());
    ASSERT_EQ(pair.first.segments.size(), pair.second.segments.size());
    for (std::size_t k = 0; k < pair.first.segments.size(); ++k) {
        ASSERT_NE(pair.first.segments[k]->set, nullptr);
        EXPECT_EQ(pair.first.segments[k]->set, pair.second.segments[k]->set) << k;
    }
}

// The centre of a triangle of the pattern's 2D mesh.
vec2 TriangleMidpoint(const Pattern& pattern, qint32 triangle)
{
    vec2 sum(0.f, 0.f);
    for (int k = 0; k < 3; ++k)
        sum = sum + pattern.positions[pattern.triangles[3 * std::size_t(triangle) + std::size_t(k)]];
    return sum / 3.f;
}

} // namespace pattern_editor_seam_rebuild_test

using namespace pattern_editor_seam_rebuild_test;

// After a whole rebuild every seam's k-th segments share their set, the patterns' virtual pair
// lists are spent, and each segment counts its inner points.
TEST(PatternEditorSeamRebuild, WholeRebuildSewsSegmentToSegment)
{
    SewnSkirt skirt;
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, skirt.pairs));
    EXPECT_TRUE(skirt.messages.shown.empty());
    ExpectSidesShareSets(*skirt.right);
    ExpectSidesShareSets(*skirt.left);
    for (const Pattern* panel : {&skirt.front, &skirt.back}) {
        EXPECT_TRUE(panel->virtualSeamPointPairs.empty());
        EXPECT_TRUE(const_cast<Pattern*>(panel)->HasValidSegments());
        for (const Segment* segment : panel->m_SegmentList)
            EXPECT_EQ(segment->pointCount, static_cast<qint32>(segment->points.size()) - 2);
    }
}

// A rebuild of the changed patterns only leaves the seam lines on the other patterns as they were,
// and gives the changed pattern's sides their segments again.
TEST(PatternEditorSeamRebuild, PartialRebuildLeavesUnchangedPatternsAlone)
{
    SewnSkirt skirt;
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, skirt.pairs));
    const std::vector<Segment*> backRight = skirt.right->second.segments;
    const std::vector<Segment*> backLeft = skirt.left->first.segments;
    const std::vector<qint32> backRightPoints = skirt.right->second.meshPointIndexes;
    const std::vector<Segment*> backOutline(skirt.back.m_SegmentList.begin(), skirt.back.m_SegmentList.end());
    const std::vector<Segment*> frontOutline(skirt.front.m_SegmentList.begin(), skirt.front.m_SegmentList.end());
    ASSERT_FALSE(backRight.empty());

    skirt.front.m_ModificationLevel = 5;
    skirt.back.m_ModificationLevel = 0;
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(false, {&skirt.front}, skirt.pairs));
    EXPECT_TRUE(skirt.messages.shown.empty());
    EXPECT_EQ(skirt.right->second.segments, backRight);
    EXPECT_EQ(skirt.left->first.segments, backLeft);
    EXPECT_EQ(skirt.right->second.meshPointIndexes, backRightPoints);
    EXPECT_EQ(std::vector<Segment*>(skirt.back.m_SegmentList.begin(), skirt.back.m_SegmentList.end()), backOutline);
    // The front was cut again: its sides cover as many new segments as the back's sides.
    EXPECT_NE(std::vector<Segment*>(skirt.front.m_SegmentList.begin(), skirt.front.m_SegmentList.end()), frontOutline);
    EXPECT_EQ(skirt.right->first.segments.size(), backRight.size());
    for (const SeamLine* side : {&skirt.right->first, &skirt.left->second}) {
        for (const Segment* segment : side->segments)
            EXPECT_NE(std::find(skirt.front.m_SegmentList.begin(), skirt.front.m_SegmentList.end(), segment),
                      skirt.front.m_SegmentList.end());
    }
    EXPECT_EQ(skirt.left->second.segments.size(), backLeft.size());
    EXPECT_EQ(skirt.right->first.meshPointIndexes.size(), backRightPoints.size());
}

// A panel meshed again by itself at a finer particle distance keeps its sewn sides point for point
// with the unchanged panel's.
TEST(PatternEditorSeamRebuild, PartialRebuildKeepsTheSeamsPointForPoint)
{
    SewnSkirt skirt;
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, skirt.pairs));
    const std::size_t right = skirt.right->second.meshPointIndexes.size();
    const std::size_t left = skirt.left->first.meshPointIndexes.size();
    const int vertices = skirt.front.GetVertexCount();

    skirt.front.MeshResolution = 12.f;
    skirt.front.m_ModificationLevel = 5;
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(false, {&skirt.front}, skirt.pairs));
    EXPECT_TRUE(skirt.messages.shown.empty());
    EXPECT_GT(skirt.front.GetVertexCount(), vertices);
    EXPECT_EQ(skirt.right->first.meshPointIndexes.size(), right);
    EXPECT_EQ(skirt.right->second.meshPointIndexes.size(), right);
    EXPECT_EQ(skirt.left->second.meshPointIndexes.size(), left);
    EXPECT_EQ(skirt.left->first.meshPointIndexes.size(), left);
}

// A partial rebuild of both panels sews a full side to a half side point for point; one of a single
// panel whose side now runs round the rest of its outline is refused by the seam's name.
TEST(PatternEditorSeamRebuild, PartialRebuildMatchesAndRefusesSeamsLikeAWholeOne)
{
    SewnSkirt skirt;
    Line* backLeft = skirt.back.m_LineList[3];
    skirt.right->second.Set(&skirt.back, vec3(1.f, 0.f, 0.f), backLeft, backLeft, 1.f, 0.5f, false);
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, skirt.pairs));
    skirt.front.m_ModificationLevel = 5;
    skirt.back.m_ModificationLevel = 5;
    skirt.front.MeshResolution = 12.f;
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(false, skirt.editor.patterns, skirt.pairs));
    EXPECT_TRUE(skirt.messages.shown.empty());
    ExpectSidesShareSets(*skirt.right);
    EXPECT_GT(skirt.right->first.meshPointIndexes.size(), 25u);
    EXPECT_EQ(skirt.right->first.meshPointIndexes.size(), skirt.right->second.meshPointIndexes.size());

    skirt.back.m_ModificationLevel = 0;
    Line* frontRight = skirt.front.m_LineList[1];
    skirt.right->first.Set(&skirt.front, vec3(1.f, 0.f, 0.f), frontRight, frontRight, 0.f, 1.f, false);
    skirt.right->name = "Side";
    EXPECT_FALSE(skirt.editor.RebuildSeamLinePairs(false, {&skirt.front}, skirt.pairs));
    ASSERT_EQ(skirt.messages.shown.size(), 1u);
    const QString text = skirt.messages.shown.front().request.text;
    EXPECT_TRUE(text.startsWith("Overlapping sewing line.")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("Side")) << text.toStdString();
}

// Only the first pattern with two crossed consecutive points is reported, and piping strips are
// never checked.
TEST(PatternEditorSeamRebuild, OnlyTheFirstCrossedPatternIsReported)
{
    RecordingMessageBoxService messages;
    PatternEditor editor;
    Pattern first;
    Pattern second;
    // Two points 0.05 apart on each outline.
    PatternTest::BuildStraightOutline(first, {{0, 0}, {100, 0}, {100, 0.05f}, {100, 100}}, true);
    PatternTest::BuildStraightOutline(second, {{200, 0}, {300, 0}, {300, 0.05f}, {300, 100}}, true);
    first.patternIndex = 7;
    second.patternIndex = 8;
    PipingPattern strip(0.05f, 5.f, 0);
    strip.patternIndex = 6;

    EXPECT_FALSE(editor.FindCrossedOutline({&strip}));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(editor.FindCrossedOutline({&strip, &first, &second}));
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString text = messages.shown.front().request.text;
    EXPECT_TRUE(text.startsWith("Two continuous points are crossed. Please remove a point.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Pattern: 7")) << text.toStdString();

    // The rebuild stops there, before anything is segmented.
    messages.shown.clear();
    SeamLinePairList none;
    EXPECT_FALSE(editor.RebuildSeamLinePairs(true, {&second, &first}, none));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown.front().request.text.contains("Pattern: 8"));
    EXPECT_TRUE(first.m_SegmentList.empty());
}

// A piping whose path goes once round a closed outline gets a strip as long as the outline.
TEST(PatternEditorSeamRebuild, PipingRoundAClosedOutlineTakesItsWholeLength)
{
    RecordingMessageBoxService messages;
    PatternEditor editor;
    Pattern square;
    PatternTest::BuildStraightOutline(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    PipingPattern strip(10.f, 5.f, 0);
    Piping piping;
    piping.SetStrip(&strip);
    auto* path = new ParametricLine;
    Line* line = square.m_LineList[1];
    path->Set(&square, line, line, 0.5f, 0.5f, true);
    path->m_FullLoopAllowed = true;
    piping.lines.push_back(path);
    editor.patterns = {&square};
    editor.pipings = {&piping};

    SeamLinePairList none;
    EXPECT_TRUE(editor.RebuildSeamLinePairs(true, editor.patterns, none));
    EXPECT_NEAR(strip.PipingLength, 400.f, 0.01f);
    EXPECT_TRUE(messages.shown.empty());
    float least = 1e9f;
    float most = -1e9f;
    for (const Point* point : strip.m_PointList) {
        least = std::min(least, point->position.x);
        most = std::max(most, point->position.x);
    }
    EXPECT_NEAR(least, -200.f, 0.01f);
    EXPECT_NEAR(most, 200.f, 0.01f);

    // Without the full-loop flag the same ends cover nothing.
    path->m_FullLoopAllowed = false;
    editor.RebuildSeamLinePairs(true, editor.patterns, none);
    EXPECT_NEAR(strip.PipingLength, 0.f, 0.01f);
    editor.pipings.clear();
    editor.patterns.clear();
}

// A button placed on a triangle of a panel's mesh stays where it was when the panel is meshed
// again at another particle distance, and a pin on an internal line keeps holding the vertex at its
// place on the line.
TEST(PatternEditorSeamRebuild, ItemsBoundToTheMeshStayInPlaceAcrossARebuild)
{
    SewnSkirt skirt;
    Shape2D dart;
    PatternTest::BuildStraightOutline(dart, {{250, 200}, {300, 450}}, false);
    skirt.front.InternalShapes.push_back(&dart);
    skirt.front.AddChild(&dart);
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, skirt.pairs));

    PlacedTrim button;
    qint32 triangle = -1;
    vec3 weights;
    skirt.front.LocateLocalPoint(vec2(300.f, 300.f), triangle, weights);
    ASSERT_GE(triangle, 0);
    button.placements.push_back(VeliraTest::PlacedOn(&skirt.front, triangle));
    const vec2 place = TriangleMidpoint(skirt.front, triangle);
    skirt.editor.patterns.push_back(&button);

    Pin pin(0.5f, 0, 0, 0);
    dart.m_LineList[0]->m_Pins.push_back(&pin);

    const quint32 before = skirt.front.triangleCount;
    skirt.front.MeshResolution = 12.f;
    ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(true, {&skirt.front, &skirt.back}, skirt.pairs));
    ASSERT_NE(skirt.front.triangleCount, before);
    EXPECT_TRUE(skirt.messages.shown.empty());
    const qint32 now = button.placements.front().point.triangleIndex;
    ASSERT_GE(now, 0);
    qint32 holding = -1;
    skirt.front.LocateLocalPoint(place, holding, weights);
    EXPECT_EQ(now, holding);
    EXPECT_LT(Length(TriangleMidpoint(skirt.front, now) - place), 12.f);

    const vec2 onLine(275.f, 325.f);
    const qint32 nearest = skirt.front.FindNearestVertex2D(onLine);
    EXPECT_EQ(pin.vertexIndex, nearest);
    EXPECT_LT(Length(skirt.front.positions[std::size_t(pin.vertexIndex)] - onLine), 6.f);

    dart.m_LineList[0]->m_Pins.clear();
    skirt.editor.patterns.pop_back();
    dart.DetachFromParent();
}

// An internal line ending in a corner of the outline, as near to both outline lines: it cuts
// neither of them, and its end is paired with the corner end of each.
TEST(PatternEditorSeamRebuild, LineEndInACornerPairsWithBothCornerEnds)
{
    RecordingMessageBoxService messages;
    Pattern panel;
    PatternTest::BuildStraightOutline(panel, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    Shape2D dart;
    PatternTest::BuildStraightOutline(dart, {{0.3f, 0.3f}, {50, 50}}, false);
    panel.InternalShapes.push_back(&dart);
    panel.AddChild(&dart);
    panel.UpdateLineParameters(true);
    PatternEditor editor;
    editor.ComputeVirtualSeamPoints({&panel}, SeamLinePairList());

    Line* bottom = panel.m_LineList[0];
    Line* left = panel.m_LineList[3];
    for (const Line* line : panel.m_LineList)
        EXPECT_TRUE(line->m_MarkerParameters.empty());
    // The outline's corner end meets the line end too: the pattern keeps those pairs, but the
    // lines hold only one pair per place.
    const Line& line = *dart.m_LineList[0];
    ASSERT_EQ(line.m_SeamPointPairs.size(), 2u);
    EXPECT_EQ(panel.virtualSeamPointPairs.size(), 4u);
    std::vector<std::pair<Line*, float>> ends;
    for (const VirtualSeamPointPair* pair : line.m_SeamPointPairs) {
        const bool dartFirst = pair->first.line == &line;
        const VirtualSeamPoint& here = dartFirst ? pair->first : pair->second;
        const VirtualSeamPoint& there = dartFirst ? pair->second : pair->first;
        EXPECT_EQ(here.position, 0.f);
        ends.emplace_back(there.line, there.position);
    }
    std::sort(ends.begin(), ends.end());
    std::vector<std::pair<Line*, float>> expected{{bottom, 0.f}, {left, 1.f}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ends, expected);
    dart.DetachFromParent();
}

// An internal line lying on a stretch of the outline is joined to it: after the rebuild its
// segment and the outline's segment there run between the same points and share their set.
TEST(PatternEditorSeamRebuild, InternalLineOnTheOutlineSharesItsSegmentSet)
{
    RecordingMessageBoxService messages;
    PatternEditor editor;
    Pattern panel;
    PatternTest::BuildStraightOutline(panel, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    Shape2D fold;
    PatternTest::BuildStraightOutline(fold, {{20, 0}, {60, 0}}, false);
    panel.InternalShapes.push_back(&fold);
    panel.AddChild(&fold);
    editor.patterns = {&panel};
    SeamLinePairList none;
    ASSERT_TRUE(editor.RebuildSeamLinePairs(true, editor.patterns, none));
    EXPECT_TRUE(messages.shown.empty());
    // Every piece of the line shares its set and its end points with a piece of the outline, and
    // together they run from 20 to 60 mm along the outline.
    ASSERT_FALSE(fold.m_SegmentList.empty());
    float covered = 0.f;
    for (const Segment* inner : fold.m_SegmentList) {
        const Segment* onOutline = nullptr;
        for (const Segment* segment : panel.m_SegmentList) {
            if (segment->set == inner->set)
                onOutline = segment;
        }
        ASSERT_NE(onOutline, nullptr);
        EXPECT_EQ(inner->points.front()->GetRoot(), onOutline->points.front()->GetRoot());
        EXPECT_EQ(inner->points.back()->GetRoot(), onOutline->points.back()->GetRoot());
        EXPECT_GE(onOutline->start * 400.f, 20.f - 0.01f);
        EXPECT_LE(onOutline->end * 400.f, 60.f + 0.01f);
        covered += (onOutline->end - onOutline->start) * 400.f;
    }
    EXPECT_NEAR(covered, 40.f, 0.01f);

    // Each two pieces get a joining pair from each side: first from the outline to the line, then
    // from the line to the outline.
    SeamLinePairList joining;
    editor.CreateJoiningSeamPairs(editor.patterns, joining);
    ASSERT_EQ(joining.size(), 2 * fold.m_SegmentList.size());
    float joined = 0.f;
    for (std::size_t k = 0; k < joining.size(); ++k) {
        SCOPED_TRACE(k);
        SeamLinePair& pair = *joining[k];
        const bool fromOutline = k < fold.m_SegmentList.size();
        EXPECT_EQ(pair.first.shape, fromOutline ? static_cast<Shape2D*>(&panel) : &fold);
        EXPECT_EQ(pair.second.shape, fromOutline ? static_cast<Shape2D*>(&fold) : &panel);
        pair.first.UpdateSegments(true);
        pair.second.UpdateSegments(true);
        ASSERT_EQ(pair.first.segments.size(), 1u);
        ASSERT_EQ(pair.second.segments.size(), 1u);
        EXPECT_NEAR(pair.first.segments[0]->GetLength(), pair.second.segments[0]->GetLength(), 0.01f);
        joined += pair.first.segments[0]->GetLength();
    }
    EXPECT_NEAR(joined, 80.f, 0.01f);
    for (SeamLinePair* pair : joining)
        delete pair;
    editor.patterns.clear();
    fold.DetachFromParent();
}

// Shapes of one piece that share a straight side: after the rebuild each of the two sides asks for
// its own joining pair of every piece of the side between two shared points, running the other
// side the way that matches its length.
TEST(PatternEditorSeamRebuild, SharedStraightSidesGetAJoiningPairFromEachSide)
{
    struct Expected
    {
        int here;  // shape of the first seam line: -1 the outline, else the internal shape
        int there; // shape of the second seam line
        bool thereForward;
    };
    struct Case
    {
        const char* name;
        std::vector<std::vector<vec2>> shapes;
        std::vector<Expected> pairs;
    };
    // The left rectangle runs up its right side, the right one down its left side: each match goes
    // backward on the other shape. A 30 mm side holds a mesh point at the 20 mm particle distance,
    // which both sides share.
    const std::vector<Case> cases = {
        {"two rectangles side by side",
         {{{20, 20}, {50, 20}, {50, 35}, {20, 35}}, {{50, 20}, {80, 20}, {80, 35}, {50, 35}}},
         {{0, 1, false}, {1, 0, false}}},
        {"the second rectangle drawn the other way round",
         {{{20, 20}, {50, 20}, {50, 35}, {20, 35}}, {{50, 35}, {80, 35}, {80, 20}, {50, 20}}},
         {{0, 1, true}, {1, 0, true}}},
        {"a longer side, cut at the mesh point both sides share",
         {{{20, 20}, {50, 20}, {50, 50}, {20, 50}}, {{50, 20}, {80, 20}, {80, 50}, {50, 50}}},
         {{0, 1, false}, {0, 1, false}, {1, 0, false}, {1, 0, false}}},
        {"a rectangle in the corner of the piece",
         {{{0, 0}, {15, 0}, {15, 12}, {0, 12}}},
         {{-1, 0, true}, {-1, 0, true}, {0, -1, true}, {0, -1, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageBoxService messages;
        PatternEditor editor;
        Pattern panel;
        PatternTest::BuildStraightOutline(panel, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        std::vector<std::unique_ptr<Shape2D>> inner;
        for (const std::vector<vec2>& corners : c.shapes) {
            inner.push_back(std::make_unique<Shape2D>());
            PatternTest::BuildStraightOutline(*inner.back(), corners, true);
            panel.InternalShapes.push_back(inner.back().get());
            panel.AddChild(inner.back().get());
        }
        editor.patterns = {&panel};
        SeamLinePairList none;
        ASSERT_TRUE(editor.RebuildSeamLinePairs(true, editor.patterns, none));
        EXPECT_TRUE(messages.shown.empty());
        const auto shapeOf = [&](int k) -> const Shape2D* { return k < 0 ? &panel : inner[std::size_t(k)].get(); };

        SeamLinePairList joining;
        editor.CreateJoiningSeamPairs(editor.patterns, joining);
        ASSERT_EQ(joining.size(), c.pairs.size());
        for (std::size_t k = 0; k < joining.size(); ++k) {
            SCOPED_TRACE(k);
            SeamLinePair& pair = *joining[k];
            const Expected& expected = c.pairs[k];
            // As the rebuild reads them: by the boundary stretches they share.
            pair.first.UpdateSegments(true);
            pair.second.UpdateSegments(true);
            EXPECT_EQ(pair.sewingKind, 0);
            EXPECT_EQ(pair.first.shape, shapeOf(expected.here));
            EXPECT_EQ(pair.second.shape, shapeOf(expected.there));
            EXPECT_TRUE(pair.first.isForward);
            EXPECT_EQ(pair.second.isForward, expected.thereForward);
            EXPECT_TRUE(pair.first.isVirtualPair);
            EXPECT_TRUE(pair.second.isVirtualPair);
            // Both sides cover the same stretch: one segment of two points here, the same two
            // points there.
            ASSERT_EQ(pair.first.segments.size(), 1u);
            ASSERT_EQ(pair.second.segments.size(), 1u);
            const Segment& here = *pair.first.segments[0];
            const Segment& there = *pair.second.segments[0];
            ASSERT_EQ(here.points.size(), 2u);
            ASSERT_EQ(there.points.size(), 2u);
            const UBP* thereFrom = there.points[expected.thereForward ? 0 : 1]->GetRoot();
            const UBP* thereTo = there.points[expected.thereForward ? 1 : 0]->GetRoot();
            EXPECT_EQ(here.points[0]->GetRoot(), thereFrom);
            EXPECT_EQ(here.points[1]->GetRoot(), thereTo);
        }
        for (SeamLinePair* pair : joining)
            delete pair;
        editor.patterns.clear();
        for (const std::unique_ptr<Shape2D>& shape : inner)
            shape->DetachFromParent();
    }
}

// A curve that runs within half a millimetre of another line without crossing it: only its sample
// nearest to the line is tied to the line, once, and both lines are cut there.
TEST(PatternEditorSeamRebuild, CurveTouchingALinePairsItsNearestSample)
{
    RecordingMessageBoxService messages;
    Pattern panel;
    PatternTest::BuildStraightOutline(panel, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    Shape2D rule;
    PatternTest::BuildStraightOutline(rule, {{10, 50}, {90, 50}}, false);
    // A curve whose samples make a V from (10, 60.3) down to (50, 50.3) and up to (90, 60.3).
    Shape2D bow;
    PatternTest::BuildStraightOutline(bow, {{10, 60}, {90, 60}}, false);
    for (Shape2D* inner : {&rule, &bow}) {
        panel.InternalShapes.push_back(inner);
        panel.AddChild(inner);
    }
    Line& curve = *bow.m_LineList[0];
    curve.m_Kind = static_cast<qint32>(LineKind::CubicCurve);
    curve.m_Samples.clear();
    for (int k = 0; k <= 16; ++k) {
        const float x = 10.f + 5.f * static_cast<float>(k);
        curve.m_Samples.push_back(vec2(x, 50.3f + 0.25f * std::fabs(x - 50.f)));
    }
    panel.UpdateLineParameters(true);
    PatternEditor editor;
    editor.ComputeVirtualSeamPoints({&panel}, SeamLinePairList());

    const Line& straight = *rule.m_LineList[0];
    ASSERT_EQ(panel.virtualSeamPointPairs.size(), 1u);
    const VirtualSeamPointPair& pair = *panel.virtualSeamPointPairs[0];
    const bool ruleFirst = pair.first.line == &straight;
    const VirtualSeamPoint& onRule = ruleFirst ? pair.first : pair.second;
    const VirtualSeamPoint& onCurve = ruleFirst ? pair.second : pair.first;
    EXPECT_EQ(onRule.line, &straight);
    EXPECT_NEAR(onRule.position, 0.5f, 1e-5f);
    EXPECT_EQ(onCurve.line, &curve);
    EXPECT_NEAR(onCurve.position, 0.5f, 1e-5f);
    ASSERT_EQ(straight.m_MarkerParameters.size(), 1u);
    ASSERT_EQ(curve.m_MarkerParameters.size(), 1u);
    EXPECT_EQ(straight.m_SeamPointPairs.size(), 1u);
    EXPECT_EQ(curve.m_SeamPointPairs.size(), 1u);
    for (Shape2D* inner : {&rule, &bow})
        inner->DetachFromParent();
}

// An internal line running between the outline and a hole, within half a millimetre of both: its
// points are joined to the outline's, after which its stretch along the hole pairs two boundary
// points that cannot be merged; that virtual seam is removed and the hole stays apart.
TEST(PatternEditorSeamRebuild, VirtualSeamBetweenTwoBoundariesIsRemoved)
{
    RecordingMessageBoxService messages;
    PatternEditor editor;
    Pattern panel;
    PatternTest::BuildStraightOutline(panel, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    Shape2D hole;
    PatternTest::BuildStraightOutline(hole, {{20, 0.8f}, {60, 0.8f}, {60, 30}, {20, 30}}, true);
    hole.m_IsHole = true;
    Shape2D stay;
    PatternTest::BuildStraightOutline(stay, {{20, 0.4f}, {60, 0.4f}}, false);
    for (Shape2D* inner : {&hole, &stay}) {
        panel.InternalShapes.push_back(inner);
        panel.AddChild(inner);
    }
    editor.patterns = {&panel};
    SeamLinePairList none;
    ASSERT_TRUE(editor.RebuildSeamLinePairs(true, editor.patterns, none));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_FALSE(stay.m_SegmentList.empty());
    for (const Segment* inner : stay.m_SegmentList) {
        bool onOutline = false;
        for (const Segment* segment : panel.m_SegmentList)
            onOutline = onOutline || segment->set == inner->set;
        EXPECT_TRUE(onOutline);
        for (const Segment* segment : hole.m_SegmentList) {
            EXPECT_NE(segment->set, inner->set);
            for (const UBPOnSegment* point : segment->points)
                EXPECT_NE(point->GetRoot(), inner->points.front()->GetRoot());
        }
    }
    editor.patterns.clear();
    for (Shape2D* inner : {&hole, &stay})
        inner->DetachFromParent();
}

// With no patterns to look into, the seam-line ends still become split positions of their lines,
// and nothing else is found.
TEST(PatternEditorSeamRebuild, SeamEndsAloneWithoutPatterns)
{
    SewnSkirt skirt;
    skirt.editor.ComputeVirtualSeamPoints({}, skirt.pairs);
    const Line& frontRight = *skirt.front.m_LineList[1];
    const Line& backLeft = *skirt.back.m_LineList[3];
    EXPECT_EQ(frontRight.m_MarkerParameters, (std::vector<float>{0.f, 1.f}));
    EXPECT_EQ(backLeft.m_MarkerParameters, (std::vector<float>{1.f, 0.f}));
    EXPECT_TRUE(skirt.front.m_LineList[0]->m_MarkerParameters.empty());
    EXPECT_TRUE(skirt.front.virtualSeamPointPairs.empty());
    EXPECT_TRUE(skirt.back.virtualSeamPointPairs.empty());
}

// A closed internal line with one side along the outline, as the sew line of a piece cut on the
// fold lies along the cut line where the seam allowance is zero: the rebuild joins that side to the
// outline without an internal error, whichever corner the line starts at and whether it lies on
// the outline or a little inside.
TEST(PatternEditorSeamRebuild, ClosedInternalLineAlongTheOutlineIsJoinedToIt)
{
    struct Case
    {
        const char* name;
        float gap;
        bool startsOnTheFold;
    };
    for (const Case& c :
         {Case{"on the outline", 0.f, true}, Case{"on the outline", 0.f, false}, Case{"0.2 inside", 0.2f, true},
          Case{"0.2 inside", 0.2f, false}, Case{"0.45 inside", 0.45f, true}, Case{"0.45 inside", 0.45f, false}}) {
        SCOPED_TRACE(std::string(c.name) + (c.startsOnTheFold ? ", starting on the fold" : ""));
        RecordingMessageBoxService messages;
        PatternEditor editor;
        Pattern panel;
        PatternTest::BuildStraightOutline(panel, {{0, 0}, {100, 0}, {100, 200}, {0, 200}}, true);
        Shape2D sew;
        const float x = c.gap;
        if (c.startsOnTheFold)
            PatternTest::BuildStraightOutline(sew, {{x, 10}, {90, 10}, {90, 190}, {x, 190}}, true);
        else
            PatternTest::BuildStraightOutline(sew, {{90, 10}, {90, 190}, {x, 190}, {x, 10}}, true);
        panel.InternalShapes.push_back(&sew);
        panel.AddChild(&sew);
        editor.patterns = {&panel};
        SeamLinePairList none;
        ASSERT_TRUE(editor.RebuildSeamLinePairs(true, editor.patterns, none));
        EXPECT_TRUE(messages.shown.empty());
        // The side along the fold shares its sets with the outline over its whole 180 mm; the other
        // sides stay apart.
        const float sewLength = sew.m_LineList.outlineLength;
        float joined = 0.f;
        for (const Segment* inner : sew.m_SegmentList) {
            const bool shared = std::any_of(panel.m_SegmentList.begin(), panel.m_SegmentList.end(),
                                            [inner](const Segment* s) { return s->set == inner->set; });
            if (shared)
                joined += (inner->end - inner->start) * sewLength;
        }
        EXPECT_NEAR(joined, 180.f, 0.5f);
        editor.patterns.clear();
        sew.DetachFromParent();
    }
}

// A whole rebuild refuses, by the seam's name, a seam whose two sides another seam has already
// sewn together (the same sides sewn twice, either way round), instead of draping the garment
// with that seam left out; the garment's segments are gone, as after any refused rebuild.
TEST(PatternEditorSeamRebuild, WholeRebuildRefusesASeamWhoseSidesAreSewnAlready)
{
    struct Case
    {
        const char* name;
        bool frontFirst;
    };
    for (const Case& c : {Case{"same order", true}, Case{"sides swapped", false}}) {
        SCOPED_TRACE(c.name);
        SewnSkirt skirt;
        std::unique_ptr<SeamLinePair> twice = c.frontFirst ? SewSides(skirt.front, 1, true, skirt.back, 3, false)
                                                           : SewSides(skirt.back, 3, false, skirt.front, 1, true);
        twice->name = "Twice";
        skirt.pairs.push_back(twice.get());
        EXPECT_FALSE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, skirt.pairs));
        ASSERT_EQ(skirt.messages.shown.size(), 1u);
        EXPECT_EQ(skirt.messages.shown.front().request.text, "Overlapping sewing line. Seam Name: Twice ");
        for (const Pattern* panel : {&skirt.front, &skirt.back})
            EXPECT_TRUE(panel->m_SegmentList.empty());

        // Without the second seam the same garment is rebuilt and sewn at both sides.
        skirt.messages.shown.clear();
        skirt.pairs.pop_back();
        ASSERT_TRUE(skirt.editor.RebuildSeamLinePairs(true, skirt.editor.patterns, skirt.pairs));
        EXPECT_TRUE(skirt.messages.shown.empty());
        ExpectSidesShareSets(*skirt.right);
        ExpectSidesShareSets(*skirt.left);
    }
}
