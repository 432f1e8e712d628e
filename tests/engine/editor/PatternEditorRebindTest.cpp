// Buttonholes bound again to the meshes of the patterns that were meshed anew: a point on a listed
// pattern finds its triangle from its place, one on a pattern outside the list is left alone.
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/editor/PatternEditor.h"

#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace {

// The panel's 2D mesh as two triangles over its rectangle (global coordinates, as meshes are).
void MeshPanel(Pattern& panel, float left)
{
    panel.vertexCount = 4;
    panel.positions = {{left, 0}, {left + 100, 0}, {left + 100, 80}, {left, 80}};
    panel.triangleCount = 2;
    panel.triangles = {0, 1, 2, 0, 2, 3};
    panel.positions3D = {left, 0, 0, left + 100, 0, 0, left + 100, 80, 0, left, 80, 0};
}

ButtonHole* AddHole(Pattern& panel, const vec2& at)
{
    auto* hole = new ButtonHole;
    hole->BuildOutline({at + vec2(-4, -1), at + vec2(4, -1), at + vec2(4, 1), at + vec2(-4, 1)}, &panel, true);
    ButtonPlacementPoint placement;
    placement.point.pattern = &panel;
    placement.point.position = at;
    placement.point.triangleIndex = -1;
    hole->placements = {placement};
    panel.PrintTextures.push_back(hole);
    panel.OwnedPrintTextures.push_back(hole);
    panel.AddChild(hole);
    return hole;
}

} // namespace

TEST(PatternEditorRebind, ButtonHolesOnTheListedPatternsFindTheirTriangles)
{
    PatternEditorTest::EditorBoard board;
    PatternEditor::MakeCurrent(&board.editor);
    Pattern* meshed = board.AddPanel(0);
    Pattern* other = board.AddPanel(200);
    MeshPanel(*meshed, 0);
    MeshPanel(*other, 200);
    meshed->BuildTriangleSearchGrid();
    other->BuildTriangleSearchGrid();
    // (90, 10) lies in the first triangle, (10, 70) in the second.
    ButtonHole* low = AddHole(*meshed, {90, 10});
    ButtonHole* high = AddHole(*meshed, {10, 70});
    ButtonHole* elsewhere = AddHole(*other, {290, 10});

    board.editor.RebindPatternDependants(~0u, {meshed});
    EXPECT_EQ(low->placements[0].point.triangleIndex, 0);
    EXPECT_EQ(high->placements[0].point.triangleIndex, 1);
    EXPECT_NEAR(low->placements[0].point.weights.x + low->placements[0].point.weights.y +
                    low->placements[0].point.weights.z,
                1.f, 1e-5f);
    EXPECT_EQ(elsewhere->placements[0].point.triangleIndex, -1);
    PatternEditor::MakeCurrent(nullptr);
}
