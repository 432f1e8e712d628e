/*
 * Checks the camera's geometry against numbers worked out by hand: projection extents, preset
 * views, zooming, panning, the timed flight to a target, and picking. Each test builds its own
 * Camera and usually sets a viewport first, since the half extents that projection, panning and
 * picking use follow from it. The placement maps eye space to the world and the view matrix is its
 * inverse, so a test may check either side of the same move. FixedCentre supplies the centre and
 * box that the preset views read.
 */
#include "engine/scene/camera/Camera.h"

#include "engine/scene/camera/ViewCentreProvider.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;

namespace camera_test {

// A view that centres its preset views at a chosen point, on a box of a chosen size.
class FixedCentre : public ViewCentreProvider
{
public:
    // Without a half size the box is empty and the preset distance is used as given. The camera is
    // handed the object's address and asks it again at each preset, so the object must live as
    // long as presets are called.
    explicit FixedCentre(const vec3& centre, const vec3& halfSize = vec3()) : centre(centre), halfSize(halfSize) {}
    vec3 GetViewCentre() const override { return centre; }
    vec3 GetViewHalfSize() const override { return halfSize; }

    vec3 centre;
    vec3 halfSize;
};

// The default tolerance leaves room for float rounding: near 3000, neighbouring floats are already
// about 0.00024 apart.
void ExpectVecNear(const vec3& actual, const vec3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

vec3 ViewDirection(const Camera& camera)
{
    // The eye looks along its own negative z axis, and column 2 of the placement is that z axis in
    // world space. An identity placement therefore gives (0, 0, -1).
    return -camera.GetPlacement().GetColumn(2);
}

} // namespace camera_test

using namespace camera_test;

TEST(Camera, ConstructionGivesAnInactiveIconlessCameraOfKind14)
{
    Camera camera;
    EXPECT_EQ(camera.type, 14);
    EXPECT_EQ(camera.name, QStringLiteral("Camera"));
    EXPECT_FALSE(camera.drawEnabled);
    EXPECT_TRUE(camera.isActive);
    // The default constructor leaves the eye at the origin, while the constructor with axis
    // settings places it 3000 away.
    EXPECT_EQ(camera.GetViewMatrix(), Matrix4::Identity());
}

TEST(Camera, ViewportSetsTheHalfExtentsOfEachProjectionMode)
{
    Camera camera;
    camera.SetViewport(0, 0, 800, 600);
    EXPECT_NEAR(camera.halfHeight, 3.6397f, 1e-4f); // tan(20 degrees) x near 10
    // The height times the window's shape: 3.6397 x 800 / 600.
    EXPECT_NEAR(camera.halfWidth, 4.8530f, 1e-4f);

    camera.projectionMode = Camera::OrthographicWidth;
    camera.keepExtent = 0;
    camera.screenDpi = 96.f;
    camera.SetViewport(0, 0, 960, 480);
    // 960 pixels at 96 dpi are 10 inches or 254 mm, so 127 mm lie on either side of the centre.
    // The half height follows as 127 x 480 / 960.
    EXPECT_EQ(camera.halfWidth, 127.f); // real scale: floor(25.4 / 96 x 480 + 0.5)
    EXPECT_EQ(camera.halfHeight, 63.5f);

    // Now the extent that names the mode is kept and the other follows the window: 200 x 100 / 400
    // = 50 here, and 30 x 300 / 100 = 90 in the height mode below.
    camera.keepExtent = 1;
    camera.halfWidth = 200.f;
    camera.SetViewport(0, 0, 400, 100);
    EXPECT_EQ(camera.halfWidth, 200.f);
    EXPECT_EQ(camera.halfHeight, 50.f);

    camera.projectionMode = Camera::OrthographicHeight;
    camera.halfHeight = 30.f;
    camera.SetViewport(10, 20, 300, 100);
    EXPECT_EQ(camera.halfHeight, 30.f);
    EXPECT_EQ(camera.halfWidth, 90.f);
    EXPECT_EQ(camera.viewportX, 10);
    EXPECT_EQ(camera.viewportY, 20);
}

TEST(Camera, PresetViewsLookAtTheGarmentCentre)
{
    FixedCentre garment(vec3(0.f, 900.f, 0.f));
    Camera camera;
    camera.SetViewCentreProvider(&garment);
    camera.SetFrontView(3000.f);
    const Matrix4& view = camera.GetViewMatrix();
    // Elements 0 to 11 hold the three axes. The translation after them is the eye position
    // negated, and is checked on its own.
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(view.m[i], Matrix4::Identity().m[i], 1e-6f) << "element " << i;
    ExpectVecNear(view.GetTranslation(), vec3(0.f, -900.f, -3000.f));
    EXPECT_EQ(camera.viewCentre, vec3(0.f, 900.f, 0.f));

    camera.SetViewport(0, 0, 800, 600);
    const vec2 centreOnScreen = camera.WorldToScreen(camera.viewCentre);
    EXPECT_NEAR(centreOnScreen.x, 400.f, 1e-3f);
    EXPECT_NEAR(centreOnScreen.y, 300.f, 1e-3f);

    camera.SetBackView(3000.f);
    // The front view has the eye at +z, so the back view sits at -z, left at +x and right at -x,
    // all at the centre's height.
    ExpectVecNear(camera.GetEye(), vec3(0.f, 900.f, -3000.f), 0.05f);
    ExpectVecNear(ViewDirection(camera), vec3(0.f, 0.f, 1.f));
    camera.SetLeftView(3000.f);
    ExpectVecNear(camera.GetEye(), vec3(3000.f, 900.f, 0.f), 0.05f);
    camera.SetRightView(3000.f);
    ExpectVecNear(camera.GetEye(), vec3(-3000.f, 900.f, 0.f), 0.05f);
}

// Every preset view shows the whole box of the view: one of a person's size at the preset distance,
// one of 2 m around a centre at floor level (Blender's default cube) further back along the same
// line of sight, every corner inside the window and in front of the eye.
TEST(Camera, PresetViewsBackAwayUntilTheWholeBoxIsInView)
{
    using Preset = void (*)(Camera&);
    // Lambdas without captures convert to plain function pointers, which lets presets with a
    // distance and those without one share a table.
    const std::pair<const char*, Preset> presets[] = {
        {"front", [](Camera& c) { c.SetFrontView(3000.f); }},
        {"back", [](Camera& c) { c.SetBackView(3000.f); }},
        {"left", [](Camera& c) { c.SetLeftView(3000.f); }},
        {"right", [](Camera& c) { c.SetRightView(3000.f); }},
        {"front right", [](Camera& c) { c.SetFrontRightView(3000.f); }},
        {"top", [](Camera& c) { c.SetTopView(); }},
        {"bottom", [](Camera& c) { c.SetBottomView(); }},
    };
    struct Box
    {
        vec3 centre;
        vec3 half;
        bool fitsAtThePresetDistance;
    };
    // At 450 x 850 the half width seen per unit of depth is 0.364 x 450 / 850, about 0.193. From
    // the front, the second box needs 1000 / 0.193, about 5190, to its near face and 1000 more to
    // its centre, far beyond 3000.
    const Box boxes[] = {
        {vec3(0.f, 850.f, 0.f), vec3(250.f, 850.f, 150.f), true},
        {vec3(0.f, 0.f, 0.f), vec3(1000.f, 1000.f, 1000.f), false},
    };
    for (const Box& box : boxes) {
        FixedCentre view(box.centre, box.half);
        Camera camera;
        camera.SetViewCentreProvider(&view);
        // A tall window, as the 3D window is beside the 2D one.
        camera.SetViewport(0, 0, 450, 850);
        for (const auto& [name, preset] : presets) {
            SCOPED_TRACE(name);
            // An empty box at the same centre gives the eye of the plain preset for comparison.
            // The camera is pointed back at the outer provider before this one goes out of scope.
            FixedCentre fixed(box.centre);
            camera.SetViewCentreProvider(&fixed);
            preset(camera);
            const vec3 unboxedEye = camera.GetEye();
            camera.SetViewCentreProvider(&view);
            preset(camera);
            const vec3 eye = camera.GetEye();
            const vec3 away = eye - box.centre;
            // Two unit vectors in opposite directions have a dot product of -1, so the camera may
            // back away but not drift sideways.
            EXPECT_NEAR(Dot(away * (1.f / Length(away)), ViewDirection(camera)), -1.f, 1e-4f)
                << "the eye stays on the line of sight through the centre";
            if (box.fitsAtThePresetDistance)
                ExpectVecNear(eye, unboxedEye, 0.05f);
            else
                EXPECT_GT(Length(away), Length(unboxedEye - box.centre) + 1000.f);
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the corner number choose the signs of x, y and z: corner 5 is
                // binary 101, which is +x, -y, +z.
                const vec3 point(box.centre.x + ((corner & 1) != 0 ? box.half.x : -box.half.x),
                                 box.centre.y + ((corner & 2) != 0 ? box.half.y : -box.half.y),
                                 box.centre.z + ((corner & 4) != 0 ? box.half.z : -box.half.z));
                // The depth is checked as well as the window position, because a point behind the
                // eye can also project to coordinates inside the window.
                EXPECT_GT(Dot(point - eye, ViewDirection(camera)), camera.nearPlane) << corner;
                const vec2 at = camera.WorldToScreen(point);
                EXPECT_GE(at.x, 0.f) << corner;
                EXPECT_LE(at.x, 450.f) << corner;
                EXPECT_GE(at.y, 0.f) << corner;
                EXPECT_LE(at.y, 850.f) << corner;
            }
        }
    }
}

TEST(Camera, HeightOffsetAndTiltApplyToSomePresetsOnly)
{
    FixedCentre garment(vec3(100.f, 900.f, 50.f));
    Camera camera;
    camera.SetViewCentreProvider(&garment);
    camera.axisPosition = vec3(0.f, 100.f, 0.f);
    camera.SetFrontView(3000.f);
    // The axis position raises the eye by 100, from 900 to 1000, and the distance adds to the
    // centre's z: 50 + 3000.
    ExpectVecNear(camera.GetEye(), vec3(100.f, 1000.f, 3050.f));
    camera.SetFrontRightView(3000.f);
    EXPECT_NEAR(camera.GetEye().y, 900.f, 1e-2f) << "the front-right view keeps the centre's height";

    camera.axisAngles = vec3(90.f, 0.f, 0.f);
    // Top and bottom use the height offset but not the tilt of 90 degrees: the eye is 2500 above
    // or below the raised centre, 1000 + 2500 = 3500 and 1000 - 2500 = -1500, still looking
    // straight down or up.
    camera.SetTopView();
    ExpectVecNear(camera.GetEye(), vec3(100.f, 3500.f, 50.f));
    ExpectVecNear(ViewDirection(camera), vec3(0.f, -1.f, 0.f));
    camera.SetBottomView();
    ExpectVecNear(camera.GetEye(), vec3(100.f, -1500.f, 50.f));
    ExpectVecNear(ViewDirection(camera), vec3(0.f, 1.f, 0.f));

    // A tilt of 90 degrees about the x axis through the raised centre turns the front view
    // into a view from below.
    camera.SetFrontView(3000.f);
    ExpectVecNear(camera.GetEye(), vec3(100.f, 1000.f - 3000.f, 50.f), 0.05f);
    ExpectVecNear(ViewDirection(camera), vec3(0.f, 1.f, 0.f));
}

TEST(Camera, DefaultAxisIgnoresTheGivenAxisSettings)
{
    const vec3 offset(0.f, 250.f, 0.f);
    const vec3 tilt(15.f, 0.f, 0.f);
    // The third argument becomes isActive. The fourth selects the default axis, and then the
    // offset and tilt passed in are dropped.
    Camera withDefaults(offset, tilt, false, true);
    EXPECT_EQ(withDefaults.axisPosition, vec3());
    EXPECT_EQ(withDefaults.axisAngles, vec3());
    EXPECT_FALSE(withDefaults.isActive);
    ExpectVecNear(withDefaults.GetEye(), vec3(0.f, 0.f, 3000.f));

    Camera withSettings(offset, tilt, true, false);
    EXPECT_EQ(withSettings.axisPosition, offset);
    const float tiltRadians = 15.f * 3.1415927f / 180.f;
    // The tilt turns the arm of 3000 about the x axis, lowering the eye by 3000 x sin(15 degrees),
    // about 776, so y ends near 250 - 776 = -526 and z near 2898.
    ExpectVecNear(withSettings.GetEye(),
                  vec3(0.f, 250.f - 3000.f * std::sin(tiltRadians), 3000.f * std::cos(tiltRadians)), 0.05f);
}

TEST(Camera, WheelZoomStepsWithTheDepthOfTheViewCentre)
{
    struct Case
    {
        float amount;
        float centreZ;
        float expectedEyeZ;
    };
    // Eye at z = 3000 looking along -z.
    const Case cases[] = {
        {120.f, 0.f, 2760.f},  // 3000 / 1500 x 120
        {1.f, 0.f, 2990.f},    // at least 10
        {-1.f, 0.f, 3010.f},   //
        {0.f, 0.f, 2990.f},    // no amount still moves forward by 10
        {7.f, 4000.f, 2993.f}, // centre behind the eye: the raw amount
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.SetPosition(vec3(0.f, 0.f, 3000.f));
        camera.viewCentre = vec3(0.f, 0.f, c.centreZ);
        camera.ZoomByWheel(c.amount);
        EXPECT_NEAR(camera.GetEye().z, c.expectedEyeZ, 1e-3f) << "amount " << c.amount;
    }
}

TEST(Camera, OrthographicZoomScalesAndClampsTheHalfWidth)
{
    struct Case
    {
        float halfWidth;
        int amount;
        float expected;
    };
    // A positive amount widens the view, the reverse of the wheel zoom. At 400 the step is the
    // plain 120, at 600 it is 144, or 1.2 times as much. Results stay within 10 and 10000, and a
    // large negative amount stops at half the old width: 100 by -250 gives 50. Of 65541 the low 16
    // bits leave 5.
    const Case cases[] = {
        {400.f, 120, 520.f}, {600.f, 120, 744.f}, {9990.f, 120, 10000.f},    {12.f, -120, 10.f},
        {11.f, -500, 10.f},  {100.f, -250, 50.f}, {400.f, 65536 + 5, 405.f}, // the amount is a 16-bit value
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.halfWidth = c.halfWidth;
        camera.halfHeight = c.halfWidth / 2.f;
        camera.ZoomOrthographic(c.amount);
        EXPECT_EQ(camera.halfWidth, c.expected) << c.halfWidth << " by " << c.amount;
        // The height must follow the width after limiting too, or the picture would be stretched.
        EXPECT_FLOAT_EQ(camera.halfHeight, c.expected / 2.f);
    }
}

TEST(Camera, OrthographicZoomAtCursorKeepsThePointUnderTheCursor)
{
    Camera camera;
    camera.projectionMode = Camera::OrthographicWidth;
    camera.halfWidth = 400.f;
    camera.halfHeight = 300.f;
    camera.SetViewport(0, 0, 800, 600);
    camera.SetPosition(vec3(50.f, 20.f, 1000.f));

    // With the cursor in the middle of the window nothing has to be made up for, so the eye stays
    // put.
    camera.ZoomOrthographicAtCursor(120, vec2(400.f, 300.f));
    ExpectVecNear(camera.GetEye(), vec3(50.f, 20.f, 1000.f));

    const vec2 cursor(600.f, 150.f); // nx = 0.5, ny = -0.5
    // ScreenToWorld takes positions from -1 to 1 across the window: (600 - 400) / 400 = 0.5 and
    // (150 - 300) / 300 = -0.5. The half extents change between the two calls, so equal results
    // need a matching move of the eye.
    const vec3 before = camera.ScreenToWorld(vec2(0.5f, -0.5f));
    camera.ZoomOrthographicAtCursor(-120, cursor);
    const vec3 after = camera.ScreenToWorld(vec2(0.5f, -0.5f));
    EXPECT_LT(camera.halfWidth, 520.f);
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
}

TEST(Camera, FitOrthographicKeepsTheAspectWithAMargin)
{
    Camera camera;
    camera.halfWidth = 200.f;
    camera.halfHeight = 100.f;
    EXPECT_FLOAT_EQ(camera.FitOrthographic(1000.f, 200.f), 0.2f);
    // The width decides: half of 1000 plus a margin of 10, and the height keeps the 2 to 1 shape
    // at 255.
    EXPECT_FLOAT_EQ(camera.halfWidth, 510.f);
    EXPECT_FLOAT_EQ(camera.halfHeight, 255.f);
    camera.FitOrthographic(100.f, 1000.f); // taller than the view: the height decides
    // Half of 1000 in height needs a half width of 1000 at that shape, and the margin of 10 is
    // added to the width, which leaves 505 for the height.
    EXPECT_FLOAT_EQ(camera.halfWidth, 1010.f);
    EXPECT_FLOAT_EQ(camera.halfHeight, 505.f);
}

TEST(Camera, PanMovesTheSceneAtTheCentreDepthWithTheMouse)
{
    Camera camera;
    camera.SetViewport(0, 0, 800, 600);
    camera.SetPosition(vec3(0.f, 0.f, 3000.f));
    camera.viewCentre = vec3();
    const vec3 point(0.f, 0.f, 0.f);
    const vec2 before = camera.WorldToScreen(point);
    camera.PanByMouse(800, 600, vec2(40.f, 30.f));
    const vec2 after = camera.WorldToScreen(point);
    EXPECT_NEAR(after.x - before.x, 40.f, 1e-2f);
    EXPECT_NEAR(after.y - before.y, -30.f, 1e-2f) << "window y grows downwards, OpenGL y upwards";

    camera.viewCentre = vec3(0.f, 0.f, 5000.f); // behind the eye: fixed scale
    camera.PanByMouse(800, 600, vec2(8.f, 6.f));
    // The first term is the earlier pan, where 300 is the centre's depth of 3000 over the near
    // distance of 10. The second pan covers a hundredth of the window both ways, 8 / 800 and 6 /
    // 600, and moves by 4000 times that, or 40.
    EXPECT_NEAR(camera.GetViewMatrix().m[12], 40.f / 800.f * 2.f * camera.halfWidth * 300.f + 40.f, 1e-2f);
    EXPECT_NEAR(camera.GetViewMatrix().m[13], -30.f / 600.f * 2.f * camera.halfHeight * 300.f - 40.f, 1e-2f);

    camera.projectionMode = Camera::OrthographicWidth;
    const Matrix4 start = camera.GetViewMatrix();
    camera.PanByMouse(800, 600, vec2(3.f, 4.f));
    // In an orthographic mode a pixel moves the view by one unit, whatever the window size or half
    // extents.
    EXPECT_FLOAT_EQ(camera.GetViewMatrix().m[12], start.m[12] + 3.f);
    EXPECT_FLOAT_EQ(camera.GetViewMatrix().m[13], start.m[13] - 4.f);
}

TEST(Camera, FlyToRunsOverOneSecondOfApplyViewSteps)
{
    Camera camera;
    camera.SetViewport(0, 0, 800, 600);
    camera.SetPosition(vec3(0.f, 0.f, 3000.f));
    const Matrix4 start = camera.GetPlacement();

    // A small radius: the fitted distance is below near + radius, so near + radius + 10 is used.
    camera.StartFlyTo(vec3(100.f, 0.f, 0.f), vec3(0.f, 0.f, 1.f), 0.1f);
    EXPECT_EQ(camera.flyDuration, 1u);
    EXPECT_TRUE(camera.flyStartPending);
    // The direction points from the target to the eye, so the eye ends at z = 10 + 0.1 + 10 =
    // 20.1.
    ExpectVecNear(camera.flyTo.GetTranslation(), vec3(100.f, 0.f, 20.1f));
    ExpectVecNear(camera.GetEye(), vec3(0.f, 0.f, 3000.f)); // nothing moves before the first step

    camera.ApplyView(false, false, false);
    EXPECT_TRUE(camera.flyStartPending) << "without animation the transition waits";

    camera.ApplyView(false, false, true);
    EXPECT_FALSE(camera.flyStartPending);
    ExpectVecNear(camera.GetEye(), start.GetTranslation(), 1.f);

    // Moving the start time back lets the transition advance without sleeping.
    camera.flyStartTime -= 0.5; // half a second has passed, and what the step itself took
    camera.ApplyView(false, false, true);
    // Elapsed time is taken from the clock reading the step itself stored, so the expected
    // position holds on a slow machine as well.
    const double elapsed =
        static_cast<double>(camera.clockTicks) / static_cast<double>(camera.clockFrequency) - camera.flyStartTime;
    ASSERT_GE(elapsed, 0.5);
    ASSERT_LT(elapsed, 1.0) << "a step took half a second";
    EXPECT_EQ(camera.flyDuration, 1u);
    // The motion is linear in time: after exactly half a second z would be 3000 - 2979.9 / 2,
    // about 1510.
    EXPECT_NEAR(camera.GetEye().z, 3000.f + (20.1f - 3000.f) * static_cast<float>(elapsed), 1.f);

    camera.flyStartTime -= 1.0;
    camera.ApplyView(false, false, true);
    // A duration of zero means that no transition is running. The eye stands on the target even
    // though more than a second has passed.
    EXPECT_EQ(camera.flyDuration, 0u);
    ExpectVecNear(camera.GetEye(), vec3(100.f, 0.f, 20.1f), 1e-2f);

    // A larger radius keeps the fitted distance.
    camera.StartFlyTo(vec3(), vec3(0.f, 0.f, 1.f), 500.f);
    // 10 x 500 / 3.6397 is about 1374, more than near + radius + 10 = 520, so the lower limit does
    // not apply.
    EXPECT_NEAR(camera.flyTo.GetTranslation().z, 10.f * 500.f / camera.halfHeight, 1e-1f);
}

TEST(Camera, PickRayAndNearPlaneProjection)
{
    Camera camera;
    camera.SetViewport(0, 0, 800, 600);
    camera.SetPosition(vec3(0.f, 0.f, 3000.f));

    vec3 origin;
    vec3 direction;
    const float length = camera.GetPickRay(400.f, 300.f, origin, direction);
    ExpectVecNear(origin, vec3(0.f, 0.f, 3000.f));
    ExpectVecNear(direction, vec3(0.f, 0.f, -1.f));
    EXPECT_NEAR(length, 10.0001f, 1e-3f);

    // The ray through a pixel passes through the world points drawn at that pixel.
    const vec3 target(120.f, -80.f, -500.f);
    // The pixel goes into GetPickRay unchanged, so both calls must count window y from the same
    // edge.
    const vec2 pixel = camera.WorldToScreen(target);
    camera.GetPickRay(pixel.x, pixel.y, origin, direction);
    vec3 toTarget = target - origin;
    Normalize3(toTarget);
    ExpectVecNear(direction, toTarget, 1e-4f);

    vec3 inFront(0.f, 0.f, 0.f);
    // The argument is changed in place to eye space: a point 3000 ahead is scaled back onto the
    // near plane at z = -10.
    EXPECT_TRUE(camera.ProjectToNearPlane(inFront));
    ExpectVecNear(inFront, vec3(0.f, 0.f, -10.f));
    vec3 behind(5.f, 0.f, 3005.f);
    EXPECT_FALSE(camera.ProjectToNearPlane(behind));
    ExpectVecNear(behind, vec3(5.f, 0.f, 5.f)); // left in eye space

    camera.projectionMode = Camera::OrthographicWidth;
    vec3 flat(7.f, 8.f, 0.f);
    EXPECT_TRUE(camera.ProjectToNearPlane(flat));
    // Parallel projection keeps x and y, and just the depth is replaced by that of the near plane.
    ExpectVecNear(flat, vec3(7.f, 8.f, -10.f));
}

TEST(Camera, StereoEyesSitHalfTheSeparationBesideTheEye)
{
    Camera camera;
    camera.SetPosition(vec3(0.f, 0.f, 3000.f));
    // The separation is 30, so the eyes sit 15 to either side along the camera's own x axis. True
    // selects the one on the negative side.
    ExpectVecNear(camera.GetEyePlacement(true).GetTranslation(), vec3(-15.f, 0.f, 3000.f));
    ExpectVecNear(camera.GetEyePlacement(false).GetTranslation(), vec3(15.f, 0.f, 3000.f));
}

TEST(Camera, RotationAndDistanceQueries)
{
    Camera camera;
    camera.SetPosition(vec3(0.f, 0.f, 3000.f));
    // A quarter turn about the world y axis through the origin carries the eye from +z to +x, and
    // the view then looks along -x.
    camera.RotateAboutAxis(1.5707964f, vec3(), vec3(0.f, 1.f, 0.f));
    ExpectVecNear(camera.GetEye(), vec3(3000.f, 0.f, 0.f), 0.05f);
    ExpectVecNear(camera.ViewToWorldDirection(vec3(0.f, 0.f, -1.f)), vec3(-1.f, 0.f, 0.f));
    EXPECT_NEAR(camera.GetDistanceFromEye(vec3(3000.f, 400.f, 0.f)), 400.f, 0.05f);

    camera.SetOrientation(vec3(0.f, 1.f, 0.f), 0.f);
    const vec3 angles = camera.GetViewAngles();
    ExpectVecNear(angles, vec3(0.f, 0.f, 0.f));

    camera.SetViewport(0, 0, 800, 600);
    // 600 pixels span the whole field of view at the eye's distance along z.
    const float size = camera.GetPixelSizeAtDepth(vec3(0.f, 0.f, -1000.f), 600.f);
    // The eye is still at x = 3000, but the depth along the view is 1000, and depth is what
    // counts: 2 x 0.364 x 1000 is about 728.
    EXPECT_NEAR(size, 2.f * std::tan(20.f * 3.1415927f / 180.f) * 1000.f, 0.5f);
}

// The size of some pixels at a point depends on the point's depth in the view, whichever way the
// view looks: from the right, a point 2 m in front of the eye and level with it takes as many
// millimetres per pixel as the same point seen 2 m away from the front. Measured along the world z
// axis, the side views gave points level with the eye almost no size, and the clicks of the tools
// that reach by pixels found nothing there.
TEST(Camera, PixelSizesFollowTheDepthInEveryPresetView)
{
    const struct
    {
        const char* name;
        void (Camera::*preset)(float);
    } views[] = {{"front", &Camera::SetFrontView}, {"right", &Camera::SetRightView}, {"left", &Camera::SetLeftView}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.name);
        Camera camera;
        camera.SetViewport(0, 0, 800, 600);
        (camera.*view.preset)(3000.f);
        const vec3 eye = camera.GetEye();
        const vec3 ahead = camera.ViewToWorldDirection(vec3(0.f, 0.f, -1.f));
        // Built from the camera's own eye and direction, so the depth is 2000 whichever way the
        // preset looks.
        const vec3 point = eye + ahead * 2000.f;
        EXPECT_NEAR(camera.GetPixelSizeAtDepth(point, 600.f), 2.f * std::tan(20.f * 3.1415927f / 180.f) * 2000.f, 0.5f);
        // Off the axis at the same depth: the same size.
        const vec3 aside = camera.ViewToWorldDirection(vec3(1.f, 0.f, 0.f));
        // The shifted point is about 2022 from the eye, so a size based on distance instead of
        // depth would be some 1% larger and miss the tolerance.
        EXPECT_NEAR(camera.GetPixelSizeAtDepth(point + aside * 300.f, 1.f), camera.GetPixelSizeAtDepth(point, 1.f),
                    1e-4f);
    }
}

TEST(Camera, PickingAnActiveCameraDoesNothing)
{
    Camera active;
    // With the camera already active, the click leaves it unselected too.
    active.PickSelect(vec3(), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(active.isActive);
    EXPECT_FALSE(active.selected);

    Camera inactive;
    inactive.isActive = false;
    // The same click on an inactive camera makes it active.
    inactive.PickSelect(vec3(), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(inactive.isActive);
}
