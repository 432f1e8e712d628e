/*
 * Checks that moves given in global coordinates end up correctly in a node's local matrix, both
 * for a node without a parent and for one under a rotated parent, and that a mesh replaces its
 * texture coordinates as a whole.
 */
#include "engine/pattern/shape/Transformer2D.h"
#include "engine/scene/Mesh2D.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace {

// Compares within 1e-4, since the products of rotations carry rounding errors, and names the
// element that differs.
void ExpectMatrix(const Matrix3& actual, const Matrix3& expected)
{
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "element " << i;
}

} // namespace

// The moves are given in window coordinates while only the local matrix is stored.
TEST(GlobalMoves, TranslationIsExpressedInTheParentsFrame)
{
    Transformer2D top;
    top.m_Matrix = MakeRotation2D(30.f) * MakeTranslation2D({2, 3});
    const Matrix3 before = top.m_Matrix;
    top.TranslateGlobal({10, 0});
    Matrix3 expected = before;
    // Elements 6 and 7 hold the translation. Without a parent the global step is added there
    // directly, and the node's own rotation of 30 degrees must not turn it.
    expected[6] += 10.f;
    ExpectMatrix(top.m_Matrix, expected);

    Transformer2D parent, child;
    parent.AddChild(&child);
    parent.m_Matrix = MakeRotation2D(90.f);
    child.m_Matrix = MakeTranslation2D({4, 1});
    const vec2 origin = child.GetGlobalMatrix().TransformPoint({0, 0});
    child.TranslateGlobal({10, 0});
    EXPECT_NEAR(child.m_Matrix[6], 4.f, 1e-4f);
    // The parent's quarter turn maps its local -y direction to global +x, so the step (10, 0) is
    // stored as (0, -10) and y goes from 1 to -9.
    EXPECT_NEAR(child.m_Matrix[7], 1.f - 10.f, 1e-4f);
    const vec2 moved = child.GetGlobalMatrix().TransformPoint({0, 0});
    EXPECT_NEAR(moved.x, origin.x + 10.f, 1e-4f);
    EXPECT_NEAR(moved.y, origin.y, 1e-4f);
    // Unlinks the nodes before they go out of scope, so neither is destroyed while still attached
    // to the other.
    parent.RemoveChild(&child);
}

TEST(GlobalMoves, RotationTurnsAboutAGlobalPivot)
{
    struct Case
    {
        const char* name;
        vec2 pivot;
        vec2 origin;
    };
    const Case cases[] = {
        {"about a pivot beside the origin", {10, 0}, {10, -10}},
        {"about the origin itself", {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transformer2D node;
        node.RotateAboutPoint(90.f, c.pivot);
        const vec2 origin = node.GetGlobalMatrix().TransformPoint({0, 0});
        EXPECT_NEAR(origin.x, c.origin.x, 1e-4f);
        EXPECT_NEAR(origin.y, c.origin.y, 1e-4f);
        // The axes turn counter-clockwise by a quarter.
        const vec2 xAxis = node.GetGlobalMatrix().TransformVector({1, 0});
        EXPECT_NEAR(xAxis.x, 0.f, 1e-4f);
        EXPECT_NEAR(xAxis.y, 1.f, 1e-4f);
    }
}

TEST(GlobalMoves, MeshTakesOverANewTextureCoordinateList)
{
    Mesh2D mesh;
    mesh.SetTextureCoordinates({{0, 0}, {1, 0}, {0, 1}});
    ASSERT_EQ(mesh.textureCoordinates.size(), 3u);
    EXPECT_EQ(mesh.textureCoordinates[1].x, 1.f);
    // The shorter second list must leave one entry, with nothing kept from the first three.
    mesh.SetTextureCoordinates({{5, 5}});
    ASSERT_EQ(mesh.textureCoordinates.size(), 1u);
    EXPECT_EQ(mesh.textureCoordinates[0].y, 5.f);
}
