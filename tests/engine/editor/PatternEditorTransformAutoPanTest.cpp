// While something is dragged near or past the border of the 2D view, the view scrolls toward the
// cursor at a speed that follows the zoom.
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/camera/Camera.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace pattern_editor_auto_pan_test {

class TimerView : public View2DBase
{
public:
    void Redraw() override {}
    // Only notes the request, so no real timer runs and the test can read what the editor asked
    // for last.
    void RunTimer(bool run) override { runs.push_back(run); }
    std::vector<bool> runs;
};

// A 2D view from (100, 100) to (500, 400) on the screen.
class ViewFrame : public MainFrameBase
{
public:
    View2DBase* GetView2D() override { return &view; }
    QRect GetView2DScreenRect() override { return QRect(QPoint(100, 100), QPoint(500, 400)); }
    TimerView view;
};

} // namespace pattern_editor_auto_pan_test

using namespace pattern_editor_auto_pan_test;

// Panning begins less than 20 pixels from the border: with the left edge at 100, x = 120 is still
// inside and 119 is not; with the bottom at 400, 380 is inside and 381 is not. One editor goes
// through all cases, so switching off after a pan is covered too.
TEST(PatternEditorAutoPan, DragNearTheBorderStartsTheTimerAndBackInsideStopsIt)
{
    struct Case
    {
        QPoint cursor;
        bool active;
    };
    const Case cases[] = {
        {{300, 250}, false}, {{120, 250}, false}, {{119, 250}, true},  {{300, 381}, true},
        {{600, 250}, true},  {{300, 380}, false}, {{480, 120}, false}, {{481, 120}, true},
    };
    ViewFrame frame;
    // Makes the frame the main frame for the length of the test. The frame is declared first so
    // that it outlives the slot.
    ScopedService<MainFrameBase> frameSlot(&frame);
    PatternEditor editor;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor.x() << ", " << c.cursor.y());
        // Set again in each round, because a cursor inside the view clears both.
        editor.m_AutoPanPausedByMenu = true;
        editor.m_AutoPanPausedByFocus = true;
        editor.UpdateAutoPan(c.cursor);
        EXPECT_EQ(editor.m_AutoPanActive, c.active);
        // Inside, the pauses go with the pan; outside they stay for the main window to clear.
        EXPECT_EQ(editor.m_AutoPanPausedByMenu, c.active);
        EXPECT_EQ(editor.m_AutoPanPausedByFocus, c.active);
        ASSERT_FALSE(frame.view.runs.empty());
        EXPECT_EQ(frame.view.runs.back(), c.active);
    }
}

TEST(PatternEditorAutoPan, StepMovesTheViewTowardTheCursorByTheSpeedAndZoom)
{
    struct Case
    {
        QPoint cursor;
        int speed;
        float halfWidth;
        vec3 moved;
    };
    // The centre is (300, 250); screen y grows downwards.
    const Case cases[] = {
        {{300, 250}, 100, 500.f, {5.f, 0.f, 0.f}},
        {{700, 250}, 100, 500.f, {5.f, 0.f, 0.f}},
        {{300, 150}, 100, 500.f, {0.f, 5.f, 0.f}},
        {{0, 250}, 50, 2000.f, {-10.f, 0.f, 0.f}},
        {{600, -50}, 100, 1000.f, {7.0710678f, 7.0710678f, 0.f}},
        {{700, 250}, 0, 500.f, {0.f, 0.f, 0.f}},
    };
    // The speed is a global setting, so it is kept here and put back at the end for the tests that
    // follow.
    const std::int32_t speed = ColorAndStyle::VL_SMART_PANNING_SPEED;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor.x() << ", " << c.cursor.y() << " speed " << c.speed);
        PatternEditor editor;
        Camera camera;
        camera.halfWidth = c.halfWidth;
        editor.camera = &camera;
        ColorAndStyle::VL_SMART_PANNING_SPEED = c.speed;
        editor.m_AutoPanCursor = c.cursor;
        const vec3 before = camera.GetEye();
        editor.AutoPanStep(QPoint(300, 250));
        const vec3 moved = camera.GetEye() - before;
        EXPECT_NEAR(moved.x, c.moved.x, 1e-3f);
        EXPECT_NEAR(moved.y, c.moved.y, 1e-3f);
        EXPECT_NEAR(moved.z, c.moved.z, 1e-3f);
        // The camera is destroyed before the editor, being declared after it, so the editor must
        // let go of it first.
        editor.camera = nullptr;
    }
    ColorAndStyle::VL_SMART_PANNING_SPEED = speed;
}
