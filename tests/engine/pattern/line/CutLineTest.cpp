// Cut lines share their points: a point held by two lines, or twice by a closed line, lives until
// the last line lets go of it; the nearest point is found over the skin, control points first
// when asked.
#include "engine/pattern/line/CutLine.h"
#include "engine/scene/mesh/Mesh.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace cut_line_test {

// Counts the points deleted.
int deleted = 0;

class CountedPoint : public CutLinePoint
{
public:
    ~CountedPoint() override { ++deleted; }
};

CutLinePoint* At(float w0, float w1, float w2)
{
    auto* point = new CountedPoint;
    point->Set(0, w0, w1, w2);
    return point;
}

TEST(CutLine, SharedPointsLiveUntilTheLastLineLetsGo)
{
    deleted = 0;
    CutLinePoint* shared = At(1.f, 0.f, 0.f);
    {
        CutLine closed;
        closed.Append(shared, true);
        closed.Append(At(0.f, 1.f, 0.f), false);
        closed.Append(shared, true); // closes on itself
        EXPECT_EQ(shared->referenceCount, 1);
        {
            CutLine other;
            other.Append(shared, true);
            other.Append(At(0.f, 0.f, 1.f), true);
            EXPECT_EQ(shared->referenceCount, 2);
        }
        EXPECT_EQ(deleted, 1) << "only the other line's own point";
        EXPECT_EQ(shared->referenceCount, 1);
    }
    EXPECT_EQ(deleted, 3);
}

TEST(CutLine, TheNearestPointOverTheSkinControlPointsFirstWhenAsked)
{
    Mesh skin;
    skin.vertexCount = 3;
    skin.positions = {vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 100.f, 0.f)};
    skin.triangleCount = 1;
    skin.triangleIndices = {0, 1, 2};
    CutLine line;
    CutLinePoint* corner = At(1.f, 0.f, 0.f);   // (0, 0)
    CutLinePoint* crossing = At(0.f, 1.f, 0.f); // (100, 0)
    line.Append(corner, true);
    line.Append(crossing, false);
    EXPECT_EQ(line.FindNearestPoint(skin, vec3(90.f, 0.f, 0.f), false), crossing);
    EXPECT_EQ(line.FindNearestPoint(skin, vec3(90.f, 0.f, 0.f), true), corner);
    line.Clear();
    EXPECT_EQ(line.FindNearestPoint(skin, vec3(), false), nullptr);
}

} // namespace cut_line_test
