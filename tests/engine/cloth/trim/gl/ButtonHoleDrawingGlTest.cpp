// The 2D window draws a buttonhole as its slit mark with the lock point over it.
#include "support/GlFramebufferTest.h"

#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/TrimPatternItems.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/TestEditorPieces.h"

using namespace Velira;

namespace button_hole_drawing_gl_test {

struct DrawnHole : ButtonHole
{
    DrawnHole() { type = ElementType::PrintTexture; }
};

using ButtonHoleDrawingGl = VeliraTest::GlFramebufferTest;

} // namespace button_hole_drawing_gl_test

using namespace button_hole_drawing_gl_test;

// A hole of 20 x 6 around (16, 16): grey ends and slit, the green lock point in the middle of the
// slit, nothing elsewhere; a hole whose slit leaves the cloth shows its mark without a lock point.
TEST_F(ButtonHoleDrawingGl, TheSlitAndTheLockPointAreDrawn)
{
    Pattern cloth;
    cloth.vertexCount = 3;
    cloth.triangleCount = 1;
    cloth.triangles = {0, 1, 2};
    cloth.positions = {vec2(0.f, 0.f), vec2(100.f, 0.f), vec2(0.f, 100.f)};
    cloth.positions3D = {0.f, 0.f, 0.f, 100.f, 0.f, 0.f, 0.f, 100.f, 0.f};
    // The cloth is a piece of the 2D editor, where a placed hole is drawn.
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {&cloth};
    ButtonHoleStyle style;
    DrawnHole hole;
    hole.BuildOutline({vec2(6.f, 13.f), vec2(26.f, 13.f), vec2(26.f, 19.f), vec2(6.f, 19.f)}, nullptr, true);
    hole.SetStyle(&style);
    ButtonPlacementPoint record;
    record.point.SetOnTriangle(&cloth, 0, vec3(0.68f, 0.16f, 0.16f));
    hole.placements.push_back(record);
    hole.UpdatePlacement(false);

    TrimPatternItems items;
    items.DrawButtonHole2D(hole, 0);
    const std::vector<int> grey{135, 135, 135};
    EXPECT_EQ(Pixel(16, 16), (std::vector<int>{0, 255, 0})) << "lock point";
    EXPECT_EQ(Pixel(10, 16), grey) << "slit";
    EXPECT_EQ(Pixel(6, 14), grey) << "first end";
    EXPECT_EQ(Pixel(26, 18), grey) << "second end";
    EXPECT_EQ(Pixel(16, 24), (std::vector<int>{0, 0, 255})) << "beside the hole";

    glClear(GL_COLOR_BUFFER_BIT);
    hole.topLockPoint = ParametricPoint();
    items.DrawButtonHole2D(hole, 0);
    EXPECT_EQ(Pixel(16, 16), grey) << "no lock point";
    hole.SetStyle(nullptr);
}
