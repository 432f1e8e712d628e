// The main window's keys on a real X screen: held keys are kept, keys handed on by the inner frames
// reach the scene whose container has the focus, the sketch mode keeps only its few shortcuts, and
// in animation mode the arrows step the time line.
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/avatar/animation/AnimationController.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

using namespace Velira;

namespace key_routing_test {

// Counts the key presses and releases an object receives.
class KeyCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        if (event->type() == QEvent::KeyRelease)
            ++releases;
        return false;
    }
    int presses = 0;
    int releases = 0;
};

class KeyRouting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPlayMode(PlayModeSimulation);
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        window.reset();
        SetPlayMode(PlayModeSimulation);
    }
    std::unique_ptr<VeliraRuzivodi> window;
};

TEST_F(KeyRouting, HandedOnKeysReachTheSceneWhoseContainerHasTheFocus)
{
    KeyCounter scene2D;
    KeyCounter scene3D;
    window->view2DWidget->GetScene()->installEventFilter(&scene2D);
    window->view3DWidget->GetScene()->installEventFilter(&scene3D);
    const struct
    {
        const char* what;
        QWidget* focus;
        DummyMainFrame* inner;
        KeyCounter* reached;
        KeyCounter* other;
    } cases[] = {
        {"2D", window->view2DWidget, window->dummyWin2, &scene2D, &scene3D},
        {"3D", window->view3DWidget, window->dummyWin1, &scene3D, &scene2D},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.focus->window()->activateWindow();
        c.focus->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.focus->hasFocus(); }));
        const int before = c.reached->presses;
        const int otherBefore = c.other->presses;
        // The inner frame hands the key on to the main window, which routes it (F20 is no shortcut).
        QTest::keyPress(c.inner, Qt::Key_F20);
        EXPECT_EQ(c.reached->presses, before + 1);
        EXPECT_EQ(c.other->presses, otherBefore);
        EXPECT_TRUE(ViewInputState::Get().heldKeys[Qt::Key_F20]);
        QTest::keyRelease(c.inner, Qt::Key_F20);
        EXPECT_FALSE(ViewInputState::Get().heldKeys[Qt::Key_F20]);
        EXPECT_GE(c.reached->releases, 1);
    }
}

TEST_F(KeyRouting, SketchModeKeepsOnlyDeletingUndoRedoCopyPasteAndCtrlR)
{
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool overridden;
    } cases[] = {
        {Qt::Key_Z, Qt::NoModifier, true},          {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::Key_Y, Qt::ControlModifier, false},    {Qt::Key_R, Qt::ControlModifier, false},
        {Qt::Key_S, Qt::ControlModifier, true},     {Qt::Key_Delete, Qt::NoModifier, false},
        {Qt::Key_Backspace, Qt::NoModifier, false}, {Qt::Key_F, Qt::NoModifier, true},
    };
    for (int mode : {int(PlayModeSketch), int(PlayModeSimulation)}) {
        SetPlayMode(mode);
        for (const auto& c : cases) {
            QKeyEvent event(QEvent::ShortcutOverride, c.key, c.modifiers);
            event.ignore();
            QApplication::sendEvent(window.get(), &event);
            EXPECT_EQ(event.isAccepted(), mode == PlayModeSketch && c.overridden)
                << "mode " << mode << " key " << c.key << " modifiers " << int(c.modifiers);
        }
    }
}

TEST_F(KeyRouting, InAnimationModeTheArrowsStepTheTimeLine)
{
    AnimationController& line = AnimationController::GetMainTimeLine();
    const float start = line.rangeStart, end = line.rangeEnd, now = line.currentTime;
    line.rangeStart = 0.0f;
    line.rangeEnd = 10.0f;
    line.currentTime = 1.0f;
    line.frameRate = 30;
    SetPlayMode(PlayModeAnimation);
    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_NEAR(line.currentTime, 1.0f + 1.0f / 30.0f, 1e-4f);
    // Handed on by the 3D window's inner frame (inside the window of both views), one frame too.
    window->view3DWidget->setFocus();
    QTest::keyClick(window->dummyWin1, Qt::Key_Left);
    EXPECT_NEAR(line.currentTime, 1.0f, 1e-4f) << "one step, not one per inner frame";
    QTest::keyClick(window.get(), Qt::Key_Right);
    SetPlayMode(PlayModeSimulation);
    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_NEAR(line.currentTime, 1.0f + 1.0f / 30.0f, 1e-4f) << "only in animation mode";
    line.rangeStart = start;
    line.rangeEnd = end;
    line.currentTime = now;
}

} // namespace key_routing_test
