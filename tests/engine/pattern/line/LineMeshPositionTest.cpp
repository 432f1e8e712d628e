// Where a line parameter lies on the line's mesh strip: the two vertices around it and the weight.
#include "engine/pattern/line/Line.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

using namespace Velira;

namespace LineMeshPositionTestDetail {

// A line whose strip is vertices 10, 11, ... with the given parameters; every mesh edge present
// unless broken names the point after a missing edge.
Line StripLine(const std::vector<float>& parameters, int brokenAfter = -1)
{
    Line line;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        line.m_MeshPointIndexes.push_back(static_cast<quint32>(10 + i));
        line.m_MeshPointFlags.push_back(static_cast<int>(i) != brokenAfter);
    }
    line.m_MeshPointParameters = parameters;
    return line;
}

struct Located
{
    qint32 first;
    qint32 second;
    float weight;
};

Located Locate(const Line& line, float t)
{
    Located result{0, 0, 0.f};
    line.LocateMeshSegmentAt(t, result.first, result.second, result.weight);
    return result;
}

} // namespace LineMeshPositionTestDetail

using namespace LineMeshPositionTestDetail;

TEST(LineMeshPosition, VerticesAndWeightAroundAParameter)
{
    struct Case
    {
        const char* name;
        std::vector<float> parameters;
        float t;
        Located expected;
    };
    const std::vector<Case> cases = {
        {"start", {0.f, 0.5f, 1.f}, 0.f, {10, 11, 0.f}},
        {"within 1e-5 of the end", {0.f, 0.5f, 1.f}, 0.999995f, {11, 12, 1.f}},
        {"inside the first segment", {0.f, 0.5f, 1.f}, 0.25f, {10, 11, 0.5f}},
        // The nearest mesh point is the middle one: the weight is measured on the second segment
        // and not limited to 0..1.
        {"nearest point past t", {0.f, 0.5f, 1.f}, 0.3f, {11, 12, -0.4f}},
        // A doubled vertex: indices from the nearest point, weight from the next distinct segment.
        {"doubled vertex", {0.f, 0.5f, 0.5f, 1.f}, 0.49f, {11, 12, -0.02f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Located got = Locate(StripLine(c.parameters), c.t);
        EXPECT_EQ(got.first, c.expected.first);
        EXPECT_EQ(got.second, c.expected.second);
        EXPECT_NEAR(got.weight, c.expected.weight, 1e-5f);
    }

    const Located none = Locate(Line(), 0.5f);
    EXPECT_EQ(none.first, -1);
    EXPECT_EQ(none.second, -1);
    EXPECT_EQ(none.weight, -FLT_MAX);
}

TEST(LineMeshPosition, BrokenEdgesSnapOntoTheNeighbouringSegment)
{
    const std::vector<float> quarters = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
    struct Case
    {
        const char* name;
        int brokenAfter;
        float t;
        Located expected;
    };
    const std::vector<Case> cases = {
        {"before the middle: back onto the previous segment", 2, 0.3f, {10, 11, 1.f}},
        {"a tie takes the lower point, then the next segment", 2, 0.375f, {12, 13, 0.f}},
        {"no break, no snap", -1, 0.3f, {11, 12, 0.2f}},
        // The last mesh point ends the strip: no segment follows it, so the position is that
        // point as the end of the last segment instead of a vertex past the strip.
        {"last segment", 4, 0.9f, {13, 14, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Located got = Locate(StripLine(quarters, c.brokenAfter), c.t);
        EXPECT_EQ(got.first, c.expected.first);
        EXPECT_EQ(got.second, c.expected.second);
        EXPECT_NEAR(got.weight, c.expected.weight, 1e-5f);
    }
}

TEST(LineMeshPosition, PositionIsBlendedFromTheCloth)
{
    Line line = StripLine({0.f, 0.5f, 1.f});
    line.m_MeshPointIndexes = {0, 1, 2};
    const std::vector<float> cloth = {0, 0, 0, 10, 0, 0, 10, 20, 0};
    qint32 a = 0;
    qint32 b = 0;
    float w = 0.f;
    EXPECT_EQ(line.GetMeshPositionAt(0.75f, cloth, a, b, w), vec3(10, 10, 0));
    EXPECT_EQ(line.GetMeshPositionAt(0.75f, {}, a, b, w), vec3());
    // A strip vertex outside the positions gives no position rather than a read past them.
    line.m_MeshPointIndexes = {0, 1, 7};
    EXPECT_EQ(line.GetMeshPositionAt(0.75f, cloth, a, b, w), vec3());
    EXPECT_EQ(b, 7);
}
