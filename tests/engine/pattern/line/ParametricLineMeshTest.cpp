// Parametric lines on the pattern mesh: the mesh segment of a parameter, the ends on the cloth and
// the length measured along the flat mesh.
#include "engine/pattern/line/ParametricLine.h"

#include "../LineTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using PatternTest::MeshedSquare;

TEST(ParametricLineMesh, SegmentAndFractionOfAParameter)
{
    Line line;
    line.m_MeshPointIndexes = {0, 1, 2, 3};
    line.m_MeshPointArcFractions = {0.f, 0.25f, 0.5f, 1.f};
    line.m_MeshPointParameters = {0.f, 0.1f, 0.2f, 1.f};
    struct Case
    {
        const char* name;
        float t;
        bool useParameters;
        unsigned segment;
    };
    const std::vector<Case> cases = {
        {"before the first value", -0.5f, false, 0u},
        {"inside", 0.3f, false, 1u},
        {"within 1e-5 of a mesh point: the segment starting there", 0.250005f, false, 1u},
        {"the last value", 1.f, false, 2u},
        {"past the end", 2.f, false, 2u},
        {"by the mesh point parameters", 0.15f, true, 1u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindMeshSegmentAt(c.t, line, c.useParameters), c.segment);
    }
    EXPECT_NEAR(MeshSegmentFraction(2, line, 0.75f, false), 0.5f, 1e-6f);
    EXPECT_EQ(MeshSegmentFraction(2, line, 0.99975f, false), 1.f); // 0.9995 snaps to the end
    EXPECT_EQ(MeshSegmentFraction(0, line, 0.0002f, false), 0.f);
    EXPECT_EQ(MeshSegmentFraction(0, line, 0.9f, false), 1.f); // past the segment's end

    line.m_MeshPointArcFractions = {0.f, 0.0005f, 1.f};
    EXPECT_EQ(MeshSegmentFraction(0, line, 0.0003f, false), 0.f); // a segment shorter than 0.001

    line.m_MeshPointArcFractions.clear();
    EXPECT_EQ(FindMeshSegmentAt(0.5f, line, true), 0u);
    EXPECT_EQ(MeshSegmentFraction(1, line, 0.15f, true), 0.f);
}

TEST(ParametricLineMesh, EndPointsOnTheCloth)
{
    MeshedSquare square;
    ParametricLine line;
    line.Set(&square.internal, square.internal.m_LineList[0], square.internal.m_LineList[2], 0.3f, 0.6f, true);
    vec3 start(-1, -1, -1);
    vec3 end(-1, -1, -1);
    line.GetEndPoints3D(start, end, false, &square.pattern);
    EXPECT_NEAR(Length(start - vec3(3, 0, 0)), 0.f, 1e-5f);
    EXPECT_NEAR(Length(end - vec3(4, 10, 0)), 0.f, 1e-5f);

    // Without a strip on an end line nothing is written.
    square.internal.m_LineList[2]->m_MeshPointIndexes.clear();
    start = vec3(-1, -1, -1);
    line.GetEndPoints3D(start, end, false, &square.pattern);
    EXPECT_EQ(start, vec3(-1, -1, -1));
}

TEST(ParametricLineMesh, LengthAlongTheFlatMesh)
{
    MeshedSquare square;
    Shape2D& shape = square.internal;
    const auto length = [&](int from, float s, int to, float e, bool forward) {
        ParametricLine line;
        line.Set(&shape, shape.m_LineList[static_cast<std::size_t>(from)],
                 shape.m_LineList[static_cast<std::size_t>(to)], s, e, forward);
        return line.GetMeshLength();
    };
    // From (3, 0) forward round to (4, 10), and the other way round: the two parts of the 40 mm.
    const float forward = length(0, 0.3f, 2, 0.6f, true);
    const float backward = length(0, 0.3f, 2, 0.6f, false);
    EXPECT_NEAR(forward, 23.f, 1e-4f);
    EXPECT_NEAR(backward, 17.f, 1e-4f);
    EXPECT_NEAR(forward + backward, 40.f, 1e-4f);
    // Both ends on the same line, the end behind the start: nearly all the way round.
    EXPECT_NEAR(length(1, 0.8f, 1, 0.1f, true), 33.f, 1e-4f);
    // A full loop is the whole outline.
    EXPECT_NEAR(length(1, 0.4f, 1, 0.4f, true), 40.f, 1e-4f);

    // Start and end in one mesh segment of length 10.
    Line* first = shape.m_LineList[0];
    first->m_MeshPointIndexes = {0, 2};
    first->m_MeshPointParameters = {0.f, 1.f};
    first->m_MeshPointArcFractions = {0.f, 1.f};
    EXPECT_NEAR(length(0, 0.2f, 0, 0.7f, true), 5.f, 1e-5f);
    EXPECT_NEAR(length(0, 0.7f, 0, 0.2f, false), 5.f, 1e-5f);

    // On a pattern outline the length is the outline share.
    ParametricLine onPattern;
    onPattern.Set(&square.pattern, square.pattern.m_LineList[0], square.pattern.m_LineList[1], 0.5f, 0.5f, true);
    EXPECT_NEAR(onPattern.GetMeshLength(), onPattern.GetLength(false), 1e-5f);
    EXPECT_NEAR(onPattern.GetMeshLength(), 10.f, 1e-4f);
}
