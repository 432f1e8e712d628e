// Camera navigation of the 3D tools: which binding pans, zooms or orbits, the movement each drag
// gives the camera, the axis locks with their 45-degree snapping, and the filters and the release.
#include "engine/tools/AvatarWindowCameraAction.h"
#include "../cloth/ClothGarmentTestSupport.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace Velira;

namespace camera_action_test {

// Plays mouse gestures into the camera tool through the Dispatch functions and checks where the
// camera ends up. The fixture holds two cameras placed alike: the tool moves one, the test moves
// the other by direct Camera calls, and their view matrices are compared. Where locks or snapping
// matter, the yaw and height of the eye are checked instead. Preset, bindings, input state and
// services are shared by the whole process, so SetUp installs them before a gesture and TearDown
// takes them back. Drag leaves its gesture open, so a test that needs the release dispatches it
// itself.
constexpr int kLeft = CurrentInputState::LeftButton;
constexpr int kRight = CurrentInputState::RightButton;
constexpr int kMiddle = CurrentInputState::MiddleButton;
constexpr int kShift = CurrentInputState::Shift;
constexpr int kControl = CurrentInputState::Control;
constexpr int kAlt = CurrentInputState::Alt;
const vec3 kCentre(0.f, 1000.f, 0.f);

// Stands in for the 3D view and writes timer requests to a list, so a test can check their order
// and number without a running timer.
class View : public View3DBase
{
public:
    void SetTimerRunning(bool running) override { timer.push_back(running ? "start" : "stop"); }
    std::vector<std::string> timer;
};

// Main frame that counts the calls the tool makes. The counters add up over a test, so a test that
// needs a fresh count sets them to 0 itself.
class Frame : public MainFrameBase
{
public:
    View3DBase* GetView3D() override { return view; }
    void RefreshColorwayPreviews() override { ++colorwayRefreshes; }
    void StopView3DTimer() override { ++timerStops; }
    View3DBase* view = nullptr;
    int colorwayRefreshes = 0;
    int timerStops = 0;
};

void ExpectSameMatrix(const Matrix4& actual, const Matrix4& expected)
{
    // The tolerance grows with the expected element: 3000 may differ by 3, while 0.5 may differ by
    // 0.001. A fixed 0.001 would be too strict for float translations in the thousands.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3f * std::max(1.f, std::abs(expected[i]))) << "element " << i;
}

// The yaw of the eye about the view centre, degrees.
float Yaw(const Camera& camera)
{
    const vec3 eye = camera.GetEye();
    return GetAngle2D(eye.x - kCentre.x, eye.z - kCentre.z);
}

class CameraActionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Middle button pans (second panning button too), right button orbits, Alt with the left
        // button zooms, Control is the axis key.
        AVPreset& preset = AVPreset::Program();
        // Starting from a default preset keeps settings changed by an earlier test, such as
        // zoomDirection, out of this one.
        preset = AVPreset();
        preset.panningMouse = preset.panningSubMouse = kMiddle;
        preset.rotationMouse = preset.popupMenuMouse = kRight;
        preset.zoomMouse = kLeft;
        preset.zoomKey1 = kAlt;
        preset.zoomIncrement = 1.5f;
        preset.axisMovementKey = kControl;
        bindings.AVPanning_mouse = bindings.AVPanning_sub_mouse = kMiddle;
        bindings.AVZoom_key1 = kAlt;
        bindings.AxisMovementKey = kControl;
        // The pointer goes to a member of the fixture, so TearDown has to install nullptr before
        // the fixture is destroyed.
        InstallViewControlBindings(&bindings);

        camera.SetViewport(0, 0, 800, 600);
        // Both cameras need the same start, or the matrix comparisons would show the placement and
        // not the gesture.
        Place(camera, 0.f);
        Place(reference, 0.f);
        frame.view = &view;
        Services::Set<MainFrameBase>(&frame);
    }
    void TearDown() override
    {
        // The frame is a fixture member too and must leave the service table while it still
        // exists.
        Services::Release<MainFrameBase>(&frame);
        InstallViewControlBindings(nullptr);
        AVPreset::Program() = AVPreset();
        CurrentInputState::Get() = CurrentInputState();
        View3DBase::composingMultiviewSnapshot = false;
    }
    // Eye 3000 from the centre at the level of the centre, in the direction of the yaw (degrees,
    // from +x towards +z).
    static void Place(Camera& cam, float yawDegrees)
    {
        // Yaw 0 puts the eye at (3000, 1000, 0) and yaw 90 at (0, 1000, 3000), which matches the
        // angle that Yaw reads back.
        const float a = yawDegrees * std::numbers::pi_v<float> / 180.f;
        cam.SetViewport(0, 0, 800, 600);
        cam.SetPlacement(MakeFrameMatrix(kCentre + vec3(3000.f * std::cos(a), 0.f, 3000.f * std::sin(a)), kCentre,
                                         vec3(0.f, 1.f, 0.f)));
        // The expected orbits turn about kCentre, so the camera's own centre is set to the same
        // point.
        cam.viewCentre = kCentre;
    }
    void Input(int modifiers, int buttons)
    {
        CurrentInputState::Get().modifiers = modifiers;
        CurrentInputState::Get().buttons = buttons;
    }
    // Press at from, then a move to each point; the last move's answer.
    bool Drag(int modifiers, int buttons, vec2 from, std::initializer_list<vec2> moves)
    {
        // Alt reaches the tool through this state alone; Shift and Control are also passed as
        // arguments below, and both sources have to agree.
        Input(modifiers, buttons);
        DispatchMousePress(tool, from, from, false, (modifiers & kShift) != 0, (modifiers & kControl) != 0, &cursor);
        bool answer = false;
        for (const vec2& to : moves)
            answer = DispatchMouseMove(tool, to, (modifiers & kShift) != 0, (modifiers & kControl) != 0, &cursor);
        return answer;
    }

    ViewControlBindings bindings;
    Camera camera;
    Camera reference;
    // Declared after camera, since members are constructed in this order and the tool is given its
    // address.
    AvatarWindowCameraAction tool{&camera};
    View view;
    Frame frame;
    int cursor = 0;
};

TEST_F(CameraActionTest, EachBindingMovesTheCameraByItsRule)
{
    struct Case
    {
        const char* name;
        int modifiers;
        int buttons;
        vec2 to; // from (400, 300)
        int cursor;
        // A plain function pointer is enough because the lambdas capture nothing; each repeats the
        // expected movement on the reference camera.
        void (*expected)(Camera&);
    };
    // The larger of dx and dy decides. Zooming to (430, 310) gives dx 30 against dy 10, hence 30 x
    // 15 = 450; to (380, 320) gives -20 against 20, and the positive result shows that dy wins a
    // tie. The locked pan to (410, 296) compares 10 with 4 and drops the vertical part. The Shift
    // orbit turns 0.42 radians, about 24 degrees, too far from 0 and 45 to snap.
    const Case cases[] = {
        {"zoom sideways uses dx", kAlt, kLeft, {430.f, 310.f}, 2, [](Camera& c) { c.ZoomByWheel(30.f * 15.f); }},
        {"zoom upwards uses dy", kAlt, kLeft, {410.f, 270.f}, 2, [](Camera& c) { c.ZoomByWheel(-30.f * 15.f); }},
        {"zoom at equal magnitudes uses dy",
         kAlt,
         kLeft,
         {380.f, 320.f},
         2,
         [](Camera& c) { c.ZoomByWheel(20.f * 15.f); }},
        {"pan", 0, kMiddle, {410.f, 305.f}, 1, [](Camera& c) { c.PanByMouse(800, 600, vec2(10.f, 5.f)); }},
        {"pan locked to the larger axis",
         kControl,
         kMiddle,
         {410.f, 296.f},
         1,
         [](Camera& c) { c.PanByMouse(800, 600, vec2(10.f, 0.f)); }},
        {"pan locked vertically",
         kControl,
         kMiddle,
         {403.f, 280.f},
         1,
         [](Camera& c) { c.PanByMouse(800, 600, vec2(0.f, -20.f)); }},
        {"free orbit yaws then pitches",
         0,
         kRight,
         {450.f, 320.f},
         3,
         [](Camera& c) {
             // The yaw has to come first: the pitch axis is the camera's right vector read after
             // the yaw, and reading it earlier would give another axis and another matrix.
             c.RotateAboutAxis(50.f * -0.007f, kCentre, vec3(0.f, 1.f, 0.f));
             vec3 right = c.GetPlacement().GetColumn(0);
             Normalize3(right);
             c.RotateAboutAxis(20.f * -0.007f, kCentre, right);
         }},
        {"Shift orbit started sideways only yaws",
         kShift,
         kRight,
         {460.f, 330.f},
         3,
         [](Camera& c) { c.RotateAboutAxis(60.f * -0.007f, kCentre, vec3(0.f, 1.f, 0.f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(camera, 0.f);
        Place(reference, 0.f);
        // Drag sends no release, so a new tool keeps the previous row's gesture and axis lock out
        // of this one.
        tool = AvatarWindowCameraAction(&camera);
        // Clearing the cursor makes sure that the value checked below was set by this row's
        // gesture.
        cursor = 0;
        EXPECT_TRUE(Drag(c.modifiers, c.buttons, vec2(400.f, 300.f), {c.to}));
        EXPECT_EQ(cursor, c.cursor);
        EXPECT_TRUE(tool.handled);
        c.expected(reference);
        ExpectSameMatrix(camera.GetViewMatrix(), reference.GetViewMatrix());
    }

    // A plain left drag is no navigation: the camera stays and nobody asks for a redraw.
    Place(camera, 0.f);
    Place(reference, 0.f);
    EXPECT_FALSE(Drag(0, kLeft, vec2(400.f, 300.f), {vec2(450.f, 350.f)}));
    EXPECT_FALSE(tool.handled);
    ExpectSameMatrix(camera.GetViewMatrix(), reference.GetViewMatrix());
}

TEST_F(CameraActionTest, ZoomDirectionTurnsTheZoomAndLocksHoldForTheGesture)
{
    AVPreset::Program().zoomDirection = 1;
    Drag(kAlt, kLeft, vec2(400.f, 300.f), {vec2(430.f, 300.f)});
    // The same 30 pixels that gave +450 with the default direction now give -450.
    reference.ZoomByWheel(-30.f * 15.f);
    ExpectSameMatrix(camera.GetViewMatrix(), reference.GetViewMatrix());

    // The pan lock chosen by the first move holds while the pointer turns the other way.
    Place(camera, 0.f);
    Place(reference, 0.f);
    // The first move (10, 2) picks the horizontal axis. The second is measured from the last
    // point, not from the press, so it is (1, 38) and only its 1 pixel counts, although the
    // vertical part is far larger.
    Drag(kControl, kMiddle, vec2(400.f, 300.f), {vec2(410.f, 302.f), vec2(411.f, 340.f)});
    reference.PanByMouse(800, 600, vec2(10.f, 0.f));
    reference.PanByMouse(800, 600, vec2(1.f, 0.f));
    ExpectSameMatrix(camera.GetViewMatrix(), reference.GetViewMatrix());

    // A Shift orbit started upwards never yaws, whatever the later moves do.
    Place(camera, 0.f);
    // The first move (2, 30) picks the pitch. The second is 78 pixels sideways and would yaw by
    // about 31 degrees if the lock were chosen again.
    Drag(kShift, kRight, vec2(400.f, 300.f), {vec2(402.f, 330.f), vec2(480.f, 330.f)});
    // An angle just below 360 is as close to 0 as one just above it, so the shorter way round is
    // compared.
    EXPECT_NEAR(std::min(Yaw(camera), 360.f - Yaw(camera)), 0.f, 1e-2f);
    // 30 pixels make 0.21 radians, which at a distance of 3000 shifts the eye by about 625 in
    // height, well over the limit of 100.
    EXPECT_GT(std::abs(camera.GetEye().y - kCentre.y), 100.f) << "the eye pitched";
}

TEST_F(CameraActionTest, ALockedYawWithinFiveDegreesOfAMultipleOf45LandsOnIt)
{
    // A drag of fx pixels to the right turns the yaw by fx x 0.007 radians.
    constexpr float kDegreesPerPixel = 0.007f * 180.f / std::numbers::pi_v<float>;
    struct Case
    {
        float startYaw;
        float endYaw; // without snapping
        float expectedYaw;
    };
    // The first four rows end 4, 1.9, 4.9 and 0.5 degrees from a multiple of 45, reached from
    // below and from above, and land on it. The last three stay 6, 8.9 and 6 degrees away and keep
    // their angle.
    const Case cases[] = {
        {0.f, 41.f, 45.f}, {3.f, 43.1f, 45.f},  {90.f, 49.9f, 45.f},   {100.f, 134.5f, 135.f},
        {0.f, 39.f, 39.f}, {0.f, 36.1f, 36.1f}, {180.f, 174.f, 174.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endYaw);
        Place(camera, c.startYaw);
        // Turns the wanted angle into a drag length: 41 degrees at about 0.401 degrees per pixel
        // is some 102 pixels, and a falling yaw gives a negative length, a drag to the left.
        const float pixels = (c.endYaw - c.startYaw) / kDegreesPerPixel;
        // The 1 pixel of height tests the lock as well. The shortest drag in the table is about 15
        // pixels wide, so sideways stays the larger part.
        Drag(kShift, kRight, vec2(400.f, 300.f), {vec2(400.f + pixels, 301.f)});
        EXPECT_NEAR(Yaw(camera), c.expectedYaw, 1e-2f);
        EXPECT_NEAR(camera.GetEye().y, kCentre.y, 1e-2f) << "a sideways Shift orbit never pitches";
    }
}

TEST_F(CameraActionTest, RealScaleViewAndSnapshotsKeepPressesAndReleasesFromTheTool)
{
    for (const bool realScale : {true, false}) {
        SCOPED_TRACE(realScale);
        // One condition is on at a time: first the orthographic projection without a snapshot,
        // then a snapshot in perspective. Each must block the tool by itself.
        camera.projectionMode = realScale ? Camera::OrthographicWidth : Camera::Perspective;
        View3DBase::composingMultiviewSnapshot = !realScale;
        cursor = 0;
        Input(0, kRight);
        EXPECT_FALSE(DispatchMousePress(tool, vec2(1.f, 2.f), vec2(), false, false, false, &cursor));
        EXPECT_TRUE(tool.handled);
        EXPECT_EQ(cursor, 0) << "the tool's press never ran";
        // A blocked press still records the camera matrix and the press position.
        EXPECT_EQ(tool.cameraSnapshot, camera.GetViewMatrix());
        EXPECT_EQ(tool.pressPosition, vec2(1.f, 2.f));
        // Puts the last position far from the press, so that the release looks like the end of a
        // real drag. The timer must then stay silent because of the filter and not because of the
        // small-movement limit.
        tool.lastPosition = vec2(50.f, 50.f);
        EXPECT_FALSE(DispatchMouseRelease(tool, vec2(50.f, 50.f), vec2(), &cursor));
        EXPECT_TRUE(tool.handled);
        EXPECT_TRUE(view.timer.empty());
    }
}

TEST_F(CameraActionTest, AReleaseAfterAMovedGestureRestartsTheTimer)
{
    // A click that moved 0.1 or less restarts nothing.
    Drag(0, kRight, vec2(100.f, 100.f), {vec2(100.1f, 100.f)});
    EXPECT_FALSE(DispatchMouseRelease(tool, vec2(100.1f, 100.f), vec2(), &cursor));
    EXPECT_TRUE(view.timer.empty());

    Drag(0, kRight, vec2(100.f, 100.f), {vec2(130.f, 100.f)});
    EXPECT_TRUE(DispatchMouseRelease(tool, vec2(130.f, 100.f), vec2(), &cursor));
    EXPECT_TRUE(tool.handled);
    // Comparing the whole list also shows that the earlier click and both presses added no entry.
    EXPECT_EQ(view.timer, std::vector<std::string>{"start"});
    EXPECT_EQ(frame.colorwayRefreshes, 1) << "after an orbit";

    Drag(0, kMiddle, vec2(100.f, 100.f), {vec2(130.f, 100.f)});
    EXPECT_TRUE(DispatchMouseRelease(tool, vec2(130.f, 100.f), vec2(), &cursor));
    EXPECT_EQ(frame.colorwayRefreshes, 1) << "not after a pan";

    // A plain left release is none of navigation's.
    Drag(0, kLeft, vec2(100.f, 100.f), {vec2(130.f, 100.f)});
    EXPECT_FALSE(DispatchMouseRelease(tool, vec2(130.f, 100.f), vec2(), &cursor));
}

// Moving the camera pauses a simulation whose cloth has settled below the speed threshold or whose
// frame rate is too low; a fast cloth at a good frame rate runs on.
TEST_F(CameraActionTest, NavigationPausesASettledOrSlowSimulation)
{
    ClothGarmentTest::Garment garment;
    Pattern& piece = garment.Add(ClothGarmentTest::GridPiece(3, 3, 100.f, 100.f));
    ClothController& cloth = garment.Build();
    piece.ResetVertexFlags(true);
    // The Library keeps a pointer to a controller that lives in this test's garment, so the end of
    // the test sets it back to nullptr.
    Library::SetClothController(&cloth);
    ASSERT_TRUE(cloth.IsActive());
    struct Case
    {
        const char* name;
        float maxSpeed;
        double frameRate;
        bool pauses;
    };
    // Either reason is enough to pause: the first row has low speed at a good rate, the last high
    // speed at a poor rate, and the middle row has neither.
    const Case cases[] = {
        {"settled cloth", 10.f, 60.0, true},
        {"moving cloth", 500.f, 60.0, false},
        {"moving cloth, slow frames", 500.f, 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The speed and the frame rate are written directly, so no simulation step has to run to
        // reach them.
        cloth.state.maxSpeed = c.maxSpeed;
        view.averages[View3DBase::FrameRate] = c.frameRate;
        frame.timerStops = 0;
        Drag(0, kRight, vec2(100.f, 100.f), {vec2(130.f, 100.f)});
        EXPECT_EQ(frame.timerStops > 0, c.pauses);
        DispatchMouseRelease(tool, vec2(130.f, 100.f), vec2(), &cursor);
    }
    // Without a running simulation nothing is paused.
    cloth.SetSimulating(false);
    // Speed 0 counts as settled and the frame rate is still 1 from the last row, so both reasons
    // to pause hold and the stopped simulation alone must prevent it.
    cloth.state.maxSpeed = 0.f;
    frame.timerStops = 0;
    Drag(0, kRight, vec2(100.f, 100.f), {vec2(130.f, 100.f)});
    EXPECT_EQ(frame.timerStops, 0);
    DispatchMouseRelease(tool, vec2(130.f, 100.f), vec2(), &cursor);
    Library::SetClothController(nullptr);
}

} // namespace camera_action_test
