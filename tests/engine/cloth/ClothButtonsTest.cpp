// Buttons on the simulated garment are placed again when the patterns under them move.
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"

#include "engine/scene/TestEditorPieces.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace cloth_buttons_test {

class TestButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
};

// A button model of one bottom, one top and one rim triangle around the +y axis.
void MakeStyle(ButtonHeadStyle& style)
{
    style.simulationPositions = {-1.f, 0.f, -1.f, 1.f, 0.f, -1.f, 0.f,  0.f, 2.f, -1.f, 1.f, -1.f, 1.f, 1.f,
                                 -1.f, 0.f, 1.f,  2.f, 1.f, 0.f,  -1.f, 1.f, 0.f, 1.f,  1.f, 1.f,  0.f};
    style.simulationTriangles = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const float third = 1.f / 3.f;
    style.anchors[0] = {0, vec3(third, third, third)};
    style.anchors[1] = {1, vec3(third, third, third)};
    style.anchors[2] = {2, vec3(0.25f, 0.25f, 0.5f)};
    style.size = 1.f;
}

// A flat cloth triangle at height y.
void MakeCloth(Pattern& cloth, float y)
{
    cloth.vertexCount = 3;
    cloth.triangleCount = 1;
    cloth.triangles = {0, 1, 2};
    cloth.positions = {vec2(0.f, 0.f), vec2(100.f, 0.f), vec2(0.f, 100.f)};
    cloth.positions3D = {0.f, y, 0.f, 100.f, y, 0.f, 0.f, y, -100.f};
    cloth.SimulationThickness = 0.f;
}

ParametricPoint PointOn(Pattern& cloth)
{
    ParametricPoint point;
    point.pattern = &cloth;
    point.triangleIndex = 0;
    point.weights = vec3(0.5f, 0.25f, 0.25f);
    return point;
}

} // namespace cloth_buttons_test

namespace cb = cloth_buttons_test;

// Moving one pattern re-places the button on it, where the pattern now is; the button on the
// pattern that stayed keeps its place.
TEST(ClothButtons, AButtonFollowsThePatternThatMoved)
{
    ButtonHeadStyle style;
    cb::MakeStyle(style);
    Pattern moved;
    Pattern still;
    cb::MakeCloth(moved, 0.f);
    cb::MakeCloth(still, 50.f);
    cb::TestButton onMoved;
    cb::TestButton onStill;
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {&moved, &still, &onMoved, &onStill};
    onMoved.InitializeFromStyle(&style, {cb::PointOn(moved)}, {0});
    onStill.InitializeFromStyle(&style, {cb::PointOn(still)}, {0});
    onMoved.Rebuild(ParametricPoint());
    onStill.Rebuild(ParametricPoint());
    const vec3 stillBefore = onStill.anchors[0].GetPosition3D();
    {
        ClothController cloth;
        for (Pattern* pattern : {&moved, &still, static_cast<Pattern*>(&onMoved), static_cast<Pattern*>(&onStill)}) {
            ++pattern->referCount; // the controller's reference, which it drops when it goes
            cloth.patterns.push_back(pattern);
        }
        cb::MakeCloth(moved, 30.f);
        PatternList list;
        list.push_back(&moved);
        cloth.UpdateButtonsOnPatterns(list);
        const vec3 bottom = onMoved.anchors[0].GetPosition3D();
        EXPECT_NEAR(bottom.y, 30.f, 1e-4f) << "on the moved cloth";
        EXPECT_NEAR(bottom.x, 25.f, 1e-4f);
        EXPECT_NEAR(bottom.z, -25.f, 1e-4f);
        const vec3 stillAfter = onStill.anchors[0].GetPosition3D();
        EXPECT_EQ(stillAfter.x, stillBefore.x);
        EXPECT_EQ(stillAfter.y, stillBefore.y);
        EXPECT_EQ(stillAfter.z, stillBefore.z);
    }
    onMoved.SetStyle(nullptr);
    onStill.SetStyle(nullptr);
}
