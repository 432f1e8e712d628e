// Where the scene graph puts its viewport in the window when a fixed view size is asked for.
#include "WindowlessScene.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace scene_viewport_test {

TEST(SceneGraphViewport, AFixedViewSizeFitsTheWindowAndIsCentredWhenAsked)
{
    struct Case
    {
        int windowWidth, windowHeight;
        bool fixed, centred;
        SceneGraph::ViewportRectangle expected;
    };
    const Case cases[] = {
        {1000, 800, false, true, {0, 0, 1000, 800}},
        // Narrower than the fixed view: the full width at the fixed aspect.
        {1000, 800, true, true, {0, 25, 1000, 750}},
        {1000, 800, true, false, {0, 0, 1000, 750}},
        // Larger both ways: the fixed size itself.
        {1300, 1000, true, true, {50, 50, 1200, 900}},
        {1200, 900, true, true, {0, 0, 1200, 900}},
        // Too low for the width: the full height at the fixed aspect.
        {1200, 600, true, true, {200, 0, 800, 600}},
    };
    SceneGraphTest::WindowlessScene scene;
    scene.fixedViewWidth = 1200.f;
    scene.fixedViewHeight = 900.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << " x " << c.windowHeight << " fixed " << c.fixed
                                        << " centred " << c.centred);
        scene.fixedViewSize = c.fixed;
        scene.centreFixedView = c.centred;
        for (const bool integerHalf : {true, false}) {
            const SceneGraph::ViewportRectangle r = scene.PlaceViewport(c.windowWidth, c.windowHeight, integerHalf);
            EXPECT_EQ(r.x, c.expected.x);
            EXPECT_EQ(r.y, c.expected.y);
            EXPECT_EQ(r.width, c.expected.width);
            EXPECT_EQ(r.height, c.expected.height);
        }
    }
    // An odd window: the integer half is taken before the viewport's half is subtracted.
    scene.fixedViewSize = true;
    scene.centreFixedView = true;
    EXPECT_EQ(scene.PlaceViewport(1301, 1001, true).x, 50);
    EXPECT_EQ(scene.PlaceViewport(1301, 1001, false).x, 50);
}

} // namespace scene_viewport_test
