// File > Open > Joint Motion of walks another tool made, in the started program: the body they
// move stands where such a walk puts it.
#include "DrapedSkirt.h"
#include "ProgramRoad.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "support/ShippedAssets.h"
#include "support/WindowInput.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>

#include <algorithm>
#include <limits>
#include <vector>

namespace other_tools_motion_road_test {

using namespace Velira;
using namespace program_road;
using namespace draped_skirt;

// The box round the avatar's skinned body as the 3D window draws it.
struct Body
{
    vec3 low;
    vec3 high;
    float Height() const { return high.y - low.y; }
    vec3 Middle() const { return (low + high) * 0.5f; }
};

Body BodyNow()
{
    std::vector<SkinController*> skins;
    if (AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot())
        avatar->CollectControllers(skins);
    constexpr float far = std::numeric_limits<float>::max();
    Body body{vec3(far, far, far), vec3(-far, -far, -far)};
    for (SkinController* skin : skins) {
        skin->UpdateBounds();
        for (int axis = 0; axis < 3; ++axis) {
            body.low[axis] = std::min(body.low[axis], skin->boundsMin[axis]);
            body.high[axis] = std::max(body.high[axis], skin->boundsMax[axis]);
        }
    }
    return body;
}

// Blender's BVH exporter on the program's own skeleton (tests/fixtures/blender/make_fixtures.py):
// a walk of nine frames from the rest pose, the hips 400 mm further along Z at the end, in the
// rest pose again. Its root's position channels hold the hips' whole place, their OFFSET (773 mm
// up) included, and with the exporter's defaults every joint's do. Opened, the walk's first frame
// stands the body on the floor at its own height, where it stood, and its last frame 400 mm on.
// The OFFSET was added to the place: the feet stood 773 mm above the floor, and with every joint
// placed so the body was some 2.9 m tall.
TEST(OtherToolsMotionRoad, ABlenderWalkOnTheProgramsSkeletonStandsTheBodyOnTheFloorAtItsHeight)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-other-tools-motion-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    Watcher& watcher = program.watcher;
    GiveTick(*window);
    const Body rest = BodyNow();
    ASSERT_GT(rest.Height(), 1000.f) << "the shipped avatar stands";
    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));

    for (const char* name : {"own-skeleton-walk.bvh", "own-skeleton-walk-root.bvh"}) {
        SCOPED_TRACE(name);
        UseFileMenu(*window, watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                    QFileInfo(QStringLiteral("tests/fixtures/blender/") + QLatin1String(name)).absoluteFilePath());
        ASSERT_TRUE(Library::GetMainTimeLine().HasJointMotion()) << "the walk moves the avatar";
        ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_Start));
        GiveTick(*window);
        const Body first = BodyNow();
        EXPECT_NEAR(first.low.y, rest.low.y, 2.f) << "the feet on the floor";
        EXPECT_NEAR(first.Height(), rest.Height(), 2.f) << "the body at its own height";
        EXPECT_NEAR(first.Middle().z, rest.Middle().z, 2.f) << "where it stood";
        ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_End));
        GiveTick(*window);
        const Body last = BodyNow();
        EXPECT_NEAR(last.low.y, rest.low.y, 2.f);
        EXPECT_NEAR(last.Height(), rest.Height(), 2.f);
        EXPECT_NEAR(last.Middle().z - first.Middle().z, 400.f, 2.f) << "the walk carries the body on";
    }
    EXPECT_TRUE(watcher.internalErrors.isEmpty());
}

} // namespace other_tools_motion_road_test
