// A piping's strip in the 3D window answers the piping the program's editor keeps for it, and
// only under the piping bit of the pick mask.
#include "../../cloth/ClothGarmentTestSupport.h"
#include "support/GlTestContext.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;
using VeliraTest::GlTestContext;

namespace piping_pick_gl_test {

TEST(PipingPick, AStripAnswersItsPipingAndIsNoPattern)
{
    GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    Camera camera;
    glViewport(0, 0, 320, 240);
    camera.SetViewport(0, 0, 320, 240);
    camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, 2000.f), vec3(), vec3(0.f, 1.f, 0.f)));
    // The strip, a 100 square at z = 150 from (100, -100), over a piece at z = 0.
    std::unique_ptr<Pattern> piece = ClothGarmentTest::GridPiece(3, 3, 400.f, 400.f, vec2(-200.f, -200.f));
    PipingPattern strip;
    strip.positions3D = {100.f, -100.f, 150.f, 200.f, -100.f, 150.f, 200.f, 0.f, 150.f, 100.f, 0.f, 150.f};
    strip.triangles = {0, 1, 2, 0, 2, 3};
    ClothController cloth;
    cloth.patterns.push_back(piece.get());
    cloth.patterns.push_back(&strip);
    Library::SetClothController(&cloth);
    Piping piping;
    piping.SetStrip(&strip);
    editor->pipings.push_back(&piping);

    AvatarWindowPickingBase picking;
    const vec2 window = camera.WorldToScreen(vec3(150.f, -50.f, 150.f));
    const vec2 at(window.x, 240.f - window.y);
    const auto pick = [&](int mask) { return picking.PickElement(at, mask, false, false, false, 6.f, 6.f, &camera); };
    EXPECT_EQ(pick(AvatarWindowPickingBase::PickPipings), &piping);
    EXPECT_EQ(pick(AvatarWindowPickingBase::PickPatterns), piece.get()) << "the strip is no pattern";
    EXPECT_EQ(pick(AvatarWindowPickingBase::PickPipings | AvatarWindowPickingBase::PickPatterns), &piping);

    // A strip whose piping the editor no longer holds answers nothing.
    std::erase(editor->pipings, &piping);
    EXPECT_EQ(pick(AvatarWindowPickingBase::PickPipings), nullptr);
    Library::SetClothController(nullptr);
    cloth.patterns.clear();
}

} // namespace piping_pick_gl_test
