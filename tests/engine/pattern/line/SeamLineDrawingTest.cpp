// The walk of a seam line's 3D drawing over the cloth: the points it collects on each line and the
// polyline point its direction tick stands on.
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace SeamLineDrawingTestDetail {

// A line whose mesh points 0..4 are the cloth vertices 4..0 of a pattern, at x = 10 * vertex.
struct StripOnCloth
{
    StripOnCloth()
    {
        for (int v = 0; v < 5; ++v) {
            pattern.positions3D.insert(pattern.positions3D.end(), {10.f * static_cast<float>(v), 0.f, 0.f});
            line.m_MeshPointIndexes.push_back(static_cast<quint32>(4 - v));
        }
    }
    std::vector<float> Xs(const std::vector<vec3>& points) const
    {
        std::vector<float> xs;
        for (const vec3& p : points)
            xs.push_back(p.x);
        return xs;
    }

    Pattern pattern;
    Line line;
};

} // namespace SeamLineDrawingTestDetail

using SeamLineDrawingTestDetail::StripOnCloth;

TEST(SeamLineDrawing, GarmentPointsLeaveOutTheClosingVertexGoingForward)
{
    StripOnCloth strip;
    SeamLine seam;
    std::vector<vec3> points;
    // Not ending on the line: up to (not including) its last mesh point.
    seam.CollectGarmentPoints(1, 0, points, false, strip.line, strip.pattern);
    EXPECT_EQ(strip.Xs(points), (std::vector<float>{30, 20, 10}));
    points.clear();
    seam.CollectGarmentPoints(0, 2, points, true, strip.line, strip.pattern);
    EXPECT_EQ(strip.Xs(points), (std::vector<float>{40, 30}));
    points.clear();
    seam.CollectGarmentPoints(3, 2, points, true, strip.line, strip.pattern);
    EXPECT_TRUE(points.empty());
}

TEST(SeamLineDrawing, GarmentPointsGoingBackwardKeepBothEnds)
{
    StripOnCloth strip;
    SeamLine seam;
    seam.isForward = false;
    std::vector<vec3> points;
    seam.CollectGarmentPoints(3, 4, points, false, strip.line, strip.pattern);
    EXPECT_EQ(strip.Xs(points), (std::vector<float>{10, 20, 30, 40}));
    points.clear();
    seam.CollectGarmentPoints(3, 1, points, true, strip.line, strip.pattern);
    EXPECT_EQ(strip.Xs(points), (std::vector<float>{10, 20, 30}));
    // Indexes the strip does not hold are skipped.
    points.clear();
    seam.CollectGarmentPoints(9, 3, points, true, strip.line, strip.pattern);
    EXPECT_EQ(strip.Xs(points), (std::vector<float>{0, 10}));
}

TEST(SeamLineDrawing, ThePolylinePointAtAFraction)
{
    SeamLine seam;
    const std::vector<vec3> points{{0, 0, 0}, {10, 0, 0}, {10, 30, 0}};
    struct Case
    {
        bool forward;
        float x;
        int index;
    };
    const Case cases[] = {
        {true, 0.1f, 1},   {false, 0.1f, 0},                   // inside the first piece: its end going forward
        {true, 0.5f, 2},   {false, 0.5f, 1}, {true, 0.25f, 2}, // the start of the second piece
        {false, 0.25f, 1}, {true, 1.f, 2},   {false, 1.f, 2},  // exactly at a point: that point
        {true, 1.5f, 0},                                       // past the end: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.forward << " " << c.x);
        seam.isForward = c.forward;
        EXPECT_EQ(seam.FindPolylineIndexAt(c.x, points), c.index);
    }
    EXPECT_EQ(seam.FindPolylineIndexAt(0.5f, {{1, 2, 3}}), 0);
}
