#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include "../LineTestSupport.h"
#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;

namespace ShapeRimTestDetail {

// The rim of the meshed square (four lines of three mesh vertices, eight vertices): columns start
// after the mesh vertices, 16 columns in all.
constexpr int kFirstColumn = 8;
constexpr int kStride = 16;

std::size_t At(int column, int layer)
{
    return static_cast<std::size_t>(column + layer * kStride);
}

void ExpectNear(const vec3& got, const vec3& expected)
{
    EXPECT_NEAR(got.x, expected.x, 1e-5f);
    EXPECT_NEAR(got.y, expected.y, 1e-5f);
    EXPECT_NEAR(got.z, expected.z, 1e-5f);
}

} // namespace ShapeRimTestDetail

using namespace ShapeRimTestDetail;

TEST(ShapeRim, ColumnsPerMeshVertexAndAJunctionPerLine)
{
    PatternTest::MeshedSquare square;
    const int layers = 4;
    std::vector<float> radii(At(kFirstColumn + kStride, layers), -1.f);
    int column = kFirstColumn;
    square.pattern.ComputeRimRadii(2.f, layers, kStride, radii, column);
    EXPECT_EQ(column, kFirstColumn + kStride);
    // A flat profile: the distance from the middle of the thickness.
    const float expected[] = {1.f, 0.5f, 0.f, 0.5f, 1.f};
    for (int c = kFirstColumn; c < kFirstColumn + kStride; ++c) {
        for (int k = 0; k <= layers; ++k)
            EXPECT_FLOAT_EQ(radii[At(c, k)], expected[k]) << c << ", " << k;
    }
    EXPECT_EQ(radii[0], -1.f); // the mesh vertices' own entries stay
}

TEST(ShapeRim, DirectionsRollFromTheFrontToTheBack)
{
    PatternTest::MeshedSquare square;
    for (Line* line : square.pattern.m_LineList) {
        line->m_CurvedSideGeometry = true;
        line->m_Curvature = 100;
    }
    const int layers = 8;
    const std::size_t size = At(kFirstColumn + kStride, layers);
    std::vector<float> radii(size, 0.f);
    std::vector<vec3> directions(size);
    for (int m = 0; m < kFirstColumn; ++m)
        directions[static_cast<std::size_t>(m)] = vec3(0, 0, 1);
    int column = kFirstColumn;
    square.pattern.ComputeRimRadii(2.f, layers, kStride, radii, column);
    column = kFirstColumn;
    square.pattern.ComputeRimDirections(2.f, layers, kStride, directions, radii, square.pattern.positions3D, column);
    EXPECT_EQ(column, kFirstColumn + kStride);
    for (int c = kFirstColumn; c < kFirstColumn + kStride; ++c) {
        SCOPED_TRACE(c);
        ExpectNear(directions[At(c, 0)], vec3(0, 0, 1));
        ExpectNear(directions[At(c, layers)], vec3(0, 0, -1));
    }
    // A half-round rim: the middle layers of the bottom line face away from the piece, of the right
    // line to its right.
    for (int k = 1; k < layers; ++k) {
        SCOPED_TRACE(k);
        ExpectNear(directions[At(kFirstColumn, k)], vec3(0, -1, 0));
        ExpectNear(directions[At(kFirstColumn + 5, k)], vec3(1, 0, 0));
    }
}

TEST(ShapeRim, TextureCoordinatesRunAlongEachLineAndDownTheRim)
{
    PatternTest::MeshedSquare square;
    const int layers = 4;
    const std::size_t size = At(kFirstColumn + kStride, layers);
    // Each column hangs straight down from its mesh vertex, a quarter unit per layer; the junction of
    // the first line bulges out by 0.3.
    std::vector<vec3> positions(size);
    int c = kFirstColumn;
    for (const Line* line : square.pattern.m_LineList) {
        for (std::size_t j = 0; j <= line->m_MeshPointIndexes.size(); ++j, ++c) {
            const quint32 vertex =
                j < line->m_MeshPointIndexes.size() ? line->m_MeshPointIndexes[j] : line->m_MeshPointIndexes.back();
            const vec2 top = square.pattern.positions[vertex];
            const float bulge = c == kFirstColumn + 3 ? 0.3f : 0.f;
            for (int k = 0; k <= layers; ++k)
                positions[At(c, k)] = vec3(top.x, top.y - bulge, -0.25f * static_cast<float>(k));
        }
    }
    std::vector<vec2> texCoords(size, vec2(-99, -99));
    int column = kFirstColumn;
    square.pattern.ComputeRimTexCoords(layers, kStride, texCoords, positions, column);
    EXPECT_EQ(column, kFirstColumn + kStride);
    for (int k = 0; k <= layers; ++k) {
        SCOPED_TRACE(k);
        const float v = -0.25f * static_cast<float>(k);
        EXPECT_EQ(texCoords[At(kFirstColumn, k)], vec2(0, v));
        EXPECT_EQ(texCoords[At(kFirstColumn + 2, k)], vec2(10, v));
        EXPECT_EQ(texCoords[At(kFirstColumn + 4, k)], vec2(0, v)); // u restarts on the next line
        // A junction that coincides with the column before takes its coordinates ...
        EXPECT_EQ(texCoords[At(kFirstColumn + 7, k)], texCoords[At(kFirstColumn + 6, k)]);
        // ... one that does not keeps its 3D distance to it.
        const float away = Length(texCoords[At(kFirstColumn + 3, k)] - texCoords[At(kFirstColumn + 2, k)]);
        EXPECT_NEAR(away, 0.3f, 1e-5f);
    }
}
