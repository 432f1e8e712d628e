// The press tool over two draped squares sewn side by side, driven through the 3D view's mouse
// road: a click on one piece and a click on the other press the seam between them, which blinks
// on the cloth in black, each of its lines with the tick that shows its direction.
#include "GarmentToolFixture.h"

#include <QtCore/QDir>

#include "engine/seam/SeamLinePair.h"
#include "engine/tools/AvatarWindowPressAction.h"

using namespace Velira;

namespace press_tool_test {

class PressToolDrawing : public garment_tool_fixture::GarmentToolTest
{};

TEST_F(PressToolDrawing, ThePressedSeamBlinksOnTheClothWithTheTicksOfItsDirections)
{
    vec3 bottom;
    vec3 top;
    SeamLinePair* seam = SewTwoSquares(bottom, top);
    ASSERT_NE(seam, nullptr);
    view->SetTool(17);
    auto* tool = dynamic_cast<AvatarWindowPressAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    tool->clock = [] { return 0.0; };

    // The left piece, then the right one, each a click 40 pixels from the seam.
    const vec2 middle = Scene((bottom + top) * 0.5f);
    for (const float x : {-40.f, 40.f}) {
        Hover(middle + vec2(x, 0.f));
        Drag(middle + vec2(x, 0.f), middle + vec2(x, 0.f));
    }
    ASSERT_EQ(tool->flashedSeams, std::vector<SeamLinePair*>{seam}) << "the seam is pressed";
    Hover(vec2(5.f, 5.f));

    const QImage shown = DrawFrame();
    shown.save(QDir::temp().filePath(QStringLiteral("press-flashed-seam.png")));
    ExpectSeamDrawnWithItsTick(shown, vec4(0.f, 0.f, 0.f, 1.f), bottom, top);
}

} // namespace press_tool_test
