#include "engine/pattern/line/Line.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;

namespace LineGradingTestDetail {

// A quadratic curve from (0, 0) over (50, 50) to (100, 0), graded in three sizes with size 1 as
// the base: each end moves by its own offsets for sizes 0 and 2. The control point is ungraded.
struct GradedCurve
{
    GradedCurve(const std::vector<vec2>& startOffsets, const std::vector<vec2>& endOffsets)
        : start({0, 0}, false, {startOffsets[0], {0, 0}, startOffsets[1]}),
          end({100, 0}, false, {vec2(100, 0) + endOffsets[0], {100, 0}, vec2(100, 0) + endOffsets[1]}),
          line(&start, &end, {{50, 50}}, static_cast<qint32>(LineKind::QuadraticCurve), ElementGID(), ElementGID())
    {
        line.UpdateSampleParameters(Matrix3::Identity());
    }
    const std::vector<vec2>& Control() const { return line.m_ControlPoints[0]->sizePositions; }

    Point start;
    Point end;
    Line line;
};

} // namespace LineGradingTestDetail

using LineGradingTestDetail::GradedCurve;

// The control point sits in the middle of the curve (parameter 0.5) between the two ends (0 and
// 1), so the blend weight is 0.5.
TEST(LineGrading, ControlPointFollowsItsGradedNeighbours)
{
    struct Case
    {
        const char* name;
        vec2 startOffset; // of size 0; size 2 mirrors it
        vec2 endOffset;
        vec2 expectedOffset; // of the control point for size 0
    };
    const Case cases[] = {
        // Same direction: the lengths 10 and 20 blend to 15.
        {"same direction", {0, -10}, {0, -20}, {0, -15}},
        // Opposite directions (more than 170 degrees apart): the control point stays.
        {"opposite", {0, -10}, {0, 20}, {0, 0}},
        // Nearly still ends: the control point stays.
        {"ends barely move", {0, -0.0005f}, {0, -20}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GradedCurve curve({c.startOffset, -c.startOffset}, {c.endOffset, -c.endOffset});
        curve.line.GradeControlPoints(1);
        ASSERT_EQ(curve.Control().size(), 3u);
        EXPECT_EQ(curve.Control()[1], vec2(50, 50)); // the base size is its own position
        EXPECT_NEAR(curve.Control()[0].x, 50.f + c.expectedOffset.x, 1e-2f);
        EXPECT_NEAR(curve.Control()[0].y, 50.f + c.expectedOffset.y, 1e-2f);
    }
}

TEST(LineGrading, TheDirectionTurnsTheShorterWayRound)
{
    // The control point lies halfway (weight 0.5) between ends whose offsets are 20 degrees apart:
    // its offset points halfway between theirs, also where the shorter way crosses 0 degrees.
    struct Case
    {
        float startDegrees;
        float endDegrees;
        float expectedDegrees;
    };
    const float rad = 3.1415927f / 180.f;
    for (const Case& c : {Case{350.f, 10.f, 0.f}, Case{10.f, 350.f, 0.f}, Case{30.f, 10.f, 20.f},
                          Case{10.f, 30.f, 20.f}, Case{170.f, 190.f, 180.f}, Case{340.f, 0.f, 350.f}}) {
        SCOPED_TRACE(testing::Message() << c.startDegrees << " to " << c.endDegrees);
        const vec2 from(std::cos(c.startDegrees * rad) * 10.f, std::sin(c.startDegrees * rad) * 10.f);
        const vec2 to(std::cos(c.endDegrees * rad) * 10.f, std::sin(c.endDegrees * rad) * 10.f);
        GradedCurve curve({from, from}, {to, to});
        curve.line.GradeControlPoints(1);
        ASSERT_EQ(curve.Control().size(), 3u);
        const vec2 offset = curve.Control()[0] - vec2(50, 50);
        const vec2 expected(std::cos(c.expectedDegrees * rad) * 10.f, std::sin(c.expectedDegrees * rad) * 10.f);
        EXPECT_NEAR(offset.x, expected.x, 0.01f);
        EXPECT_NEAR(offset.y, expected.y, 0.01f);
    }
}

TEST(LineGrading, LeftAloneWithoutGradedEndsOrWhenAlreadyGraded)
{
    {
        GradedCurve curve({{0, -10}, {0, 10}}, {{0, -20}, {0, 20}});
        curve.end.sizePositions = {{100, 0}}; // the end carries one size only
        curve.line.GradeControlPoints(1);
        EXPECT_EQ(curve.Control().size(), 1u);
    }
    {
        GradedCurve curve({{0, -10}, {0, 10}}, {{0, -20}, {0, 20}});
        const std::vector<vec2> own{{1, 1}, {50, 50}, {2, 2}};
        curve.line.m_ControlPoints[0]->sizePositions = own;
        curve.line.GradeControlPoints(1);
        EXPECT_EQ(curve.Control(), own);
    }
    {
        GradedCurve curve({{0, -10}, {0, 10}}, {{0, -20}, {0, 20}});
        curve.line.GradeControlPoints(3); // no such base size
        EXPECT_EQ(curve.Control().size(), 1u);
    }
}

TEST(LineGrading, LaterControlPointsBlendFromTheOnesAlreadyGraded)
{
    Point start({0, 0}, false, {{0, -10}, {0, 0}});
    Point end({90, 0}, false, {{90, -10}, {90, 0}});
    Line line(&start, &end, {{30, 20}, {60, 20}}, static_cast<qint32>(LineKind::CubicCurve), ElementGID(),
              ElementGID());
    line.UpdateSampleParameters(Matrix3::Identity());
    EXPECT_EQ(line.FindNextGradedPoint(0, 2), &end);
    EXPECT_EQ(line.FindNextGradedPoint(0, 1), line.m_ControlPoints[0]);
    line.GradeControlPoints(1);
    for (const Point* p : line.m_ControlPoints) {
        SCOPED_TRACE(p->m_Index);
        ASSERT_EQ(p->sizePositions.size(), 2u);
        // Both ends move by (0, -10): so does every point between them.
        EXPECT_NEAR(p->sizePositions[0].x, p->position.x, 1e-3f);
        EXPECT_NEAR(p->sizePositions[0].y, p->position.y - 10.f, 1e-3f);
        EXPECT_EQ(p->sizePositions[1], p->position);
    }
}

TEST(LineGrading, UnsampledCurveIsGradedAlongItsChord)
{
    // A curve through one control point lying on its end has too few points to be sampled (as a
    // file may hold it); grading it measures along the chord instead of failing a check.
    VeliraTest::RecordingMessageBoxService boxes;
    Point start({0, 0}, false, {{0, -10}, {0, 0}});
    Point end({90, 0}, false, {{90, -10}, {90, 0}});
    Line line(&start, &end, {{90, 0}}, static_cast<qint32>(LineKind::CubicCurve), ElementGID(), ElementGID());
    ASSERT_TRUE(line.m_Samples.empty());
    line.GradeControlPoints(1);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(line.m_ControlPoints[0]->sizePositions.size(), 2u);
    EXPECT_NEAR(line.m_ControlPoints[0]->sizePositions[0].y, -10.f, 1e-4f);
}
