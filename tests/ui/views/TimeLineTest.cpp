// The animation editor's dock and its two time-line panes on a real X screen, on the engine as the
// program wires it: the main time line edited with the mouse, the wheel and the keys as a person
// does, the play range in frames and seconds, and the panes' drawing checked on screenshots.
#include "ui/views/AnimationEditor.h"
#include "ui/views/TimeLineCell.h"
#include "ui/widgets/ViewInputState.h"

#include "engine/avatar/animation/Animation.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Velira;

namespace time_line_test {

// A main window with the form's animation actions and menus the dock shows, and the dock at its
// bottom, as the main window places it.
class TimeLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AnimationController& line = Line();
        line.ClearAnimations();
        line.ResetTimeLine();
        previousMode = PlayMode();
        SetPlayMode(PlayModeAnimation);
        for (const char* name :
             {"action_RecordAnimation", "actionGo_to_Start", "actionAnimation_Play", "actionGo_to_End", "actionRepeat",
              "action_QuarterTime", "action_harfTime", "action_normalTime", "action_2Times", "action_4Times",
              "action_8Times", "action_PlayType_Frame_Stepping", "action_PlayType_Real_Time", "actionNormal_Simulation",
              "actionComplete_Simulation"}) {
            auto* action = new QAction(QLatin1String(name), &window);
            action->setObjectName(QLatin1String(name));
            actions[QLatin1String(name)] = action;
        }
        auto* speeds = window.menuBar()->addMenu(QStringLiteral("Play Speed"));
        speeds->setObjectName(QStringLiteral("menuPlay_Speed"));
        for (const char* name : {"action_QuarterTime", "action_harfTime", "action_normalTime", "action_2Times",
                                 "action_4Times", "action_8Times"})
            speeds->addAction(actions[QLatin1String(name)]);
        auto* types = window.menuBar()->addMenu(QStringLiteral("Play Type"));
        types->setObjectName(QStringLiteral("menu_Animation_Play_Type"));
        types->addAction(actions[QStringLiteral("action_PlayType_Frame_Stepping")]);
        types->addAction(actions[QStringLiteral("action_PlayType_Real_Time")]);
        for (const char* name : {"actionNormal_Simulation", "actionComplete_Simulation"})
            QObject::connect(actions[QLatin1String(name)], &QAction::triggered,
                             [this, name] { triggered << QLatin1String(name); });

        editor = new AnimationEditor(&window);
        window.setCentralWidget(new QWidget(&window));
        window.addDockWidget(Qt::BottomDockWidgetArea, editor);
        window.resize(1200, 600);
        window.show();
        window.resizeDocks({editor}, {400}, Qt::Vertical);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        Line().ClearAnimations();
        Line().ResetTimeLine();
        Line().recording = false;
        SetPlayMode(previousMode);
    }

    static AnimationController& Line() { return AnimationController::GetMainTimeLine(); }

    // Animations placed at offset 0 with their own times; the main time line owns them.
    Animation* Add(Animation* animation, float start, float end)
    {
        animation->startTime = start;
        animation->endTime = end;
        Line().AddAnimation(animation, 0.0f, false);
        Line().frameRate = 30;
        return animation;
    }
    void Range(float start, float end, float now)
    {
        Line().rangeStart = start;
        Line().rangeEnd = end;
        Line().currentTime = now;
        editor->UpdateStartEndValues();
    }
    TimeLineCell* Track() const { return editor->GetTrackCell(); }
    TimeLineCell* Layer() const { return editor->GetLayerCell(); }
    static QPoint At(float t, int y, const TimeLineCell* cell, float p = 30.0f)
    {
        return QPoint(int(std::floor((t - cell->leftTime) * p + 0.5f)), y);
    }

    QMainWindow window;
    AnimationEditor* editor = nullptr;
    std::map<QString, QAction*> actions;
    QStringList triggered;
    int previousMode = 1;
};

TEST_F(TimeLine, TheDockStartsInFramesAtThirtyPixelsPerSecondWithNormalQualityChoosingNothing)
{
    EXPECT_EQ(editor->objectName(), QStringLiteral("dockWidgetAnimationEditor"));
    EXPECT_EQ(editor->features(), QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    EXPECT_NE(editor->findChild<QToolBar*>(QStringLiteral("m_pLeftTool")), nullptr);
    auto* right = editor->findChild<QToolBar*>(QStringLiteral("m_pRightTool"));
    ASSERT_NE(right, nullptr);
    // The form's recording and playback actions stand on the right tool bar, in order.
    QStringList shown;
    for (QAction* action : right->actions())
        if (action->objectName().startsWith(QLatin1String("action")))
            shown << action->objectName();
    EXPECT_EQ(shown, (QStringList{"action_RecordAnimation", "actionGo_to_Start", "actionAnimation_Play",
                                  "actionGo_to_End", "actionRepeat"}));
    EXPECT_NE(right->findChild<QLabel*>(QStringLiteral("zoomIn")), nullptr);
    EXPECT_FALSE(right->findChild<QLabel*>(QStringLiteral("zoomOut"))->pixmap().isNull());
    EXPECT_FALSE(Track()->showSeconds);
    EXPECT_FLOAT_EQ(editor->pixelsPerSecond, 30.0f);
    EXPECT_EQ(editor->GetZoomSlider()->value(), 5);
    EXPECT_EQ(editor->GetDisplayUnitCombo()->currentText(), QStringLiteral("Frame"));
    EXPECT_EQ(editor->GetQualityCombo()->currentText(), QStringLiteral("Normal"));
    for (QDoubleSpinBox* box : {editor->GetStartSpinBox(), editor->GetEndSpinBox()}) {
        EXPECT_EQ(box->decimals(), 0);
        EXPECT_EQ(box->minimum(), 0.0);
        EXPECT_EQ(box->maximum(), 999999.0);
    }
    EXPECT_TRUE(triggered.isEmpty());
    EXPECT_TRUE(actions["action_PlayType_Frame_Stepping"]->isChecked());
    EXPECT_EQ(editor->GetPlayTypeButton()->text(), QStringLiteral("Frame Stepping"));
    EXPECT_EQ(editor->GetSpeedButton()->menu()->objectName(), QStringLiteral("menuPlay_Speed"));

    // A quality shown from outside chooses nothing; one picked with the keys triggers its action.
    editor->SetSimulationQuality(QStringLiteral("Best"));
    EXPECT_EQ(editor->GetQualityCombo()->currentIndex(), -1);
    editor->SetSimulationQuality(QStringLiteral("Complete"));
    EXPECT_EQ(editor->GetQualityCombo()->currentText(), QStringLiteral("Complete"));
    EXPECT_TRUE(triggered.isEmpty());
    editor->GetQualityCombo()->setFocus();
    QTest::keyClick(editor->GetQualityCombo(), Qt::Key_Down);
    EXPECT_EQ(triggered, QStringList{"actionNormal_Simulation"});
}

TEST_F(TimeLine, TheSliderAndTheWheelZoomAroundTheClock)
{
    const std::pair<int, float> scales[] = {{1, 480.0f}, {2, 240.0f}, {3, 120.0f}, {4, 60.0f}, {6, 15.0f}, {5, 30.0f}};
    for (const auto& [value, pixels] : scales) {
        editor->GetZoomSlider()->setValue(value);
        EXPECT_FLOAT_EQ(editor->pixelsPerSecond, pixels) << value;
    }
    // The clock goes to the middle of the track.
    Range(0.0f, 100.0f, 40.0f);
    editor->GetZoomSlider()->setValue(4);
    // (The scroll bar then puts the slider two pixels on.)
    EXPECT_NEAR(Track()->leftTime, 40.0f - float(Track()->width()) / 60.0f * 0.5f, 3.0f / 60.0f);

    const auto wheel = [&](int delta) {
        // A wheel event that is not the window system's own is not handed on to the parents: it goes
        // to the dock, where the panes would pass it.
        const QPoint centre = Track()->mapTo(editor, Track()->rect().center());
        QWheelEvent event(centre, editor->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor, &event);
    };
    wheel(120);
    EXPECT_FLOAT_EQ(editor->pixelsPerSecond, 30.0f) << "a positive turn zooms out";
    wheel(-120);
    wheel(-120);
    EXPECT_FLOAT_EQ(editor->pixelsPerSecond, 120.0f);
}

TEST_F(TimeLine, TheRangeShowsInFramesOrSecondsAndARefusedEndReturnsToItsWholeBackup)
{
    VeliraTest::RecordingMessageBoxService boxes;
    Range(0.0f, 10.0f, 0.0f);
    EXPECT_EQ(editor->GetStartSpinBox()->value(), 0.0);
    EXPECT_EQ(editor->GetEndSpinBox()->value(), 300.0);
    QComboBox* unit = editor->GetDisplayUnitCombo();
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Down);
    ASSERT_EQ(unit->currentText(), QStringLiteral("Second"));
    EXPECT_TRUE(Track()->showSeconds);
    EXPECT_EQ(editor->GetEndSpinBox()->text(), QStringLiteral("10.00"));
    EXPECT_EQ(editor->GetEndSpinBox()->decimals(), 2);
    QTest::keyClick(unit, Qt::Key_Up);
    EXPECT_EQ(editor->GetEndSpinBox()->value(), 300.0);
    EXPECT_EQ(editor->GetStartSpinBox()->text(), QStringLiteral("0"));

    // In seconds a valid range of 1.50 to 5.25 s; an end of 0.50 typed in reaches the time line at
    // once and is refused when the edit ends, back to the whole-number backup.
    QTest::keyClick(unit, Qt::Key_Down);
    Range(1.5f, 5.25f, 2.0f);
    QDoubleSpinBox* end = editor->GetEndSpinBox();
    end->setFocus();
    end->selectAll();
    QTest::keyClicks(end, QStringLiteral("0.50"));
    EXPECT_FLOAT_EQ(Line().rangeEnd, 0.5f);
    EXPECT_TRUE(boxes.shown.empty());
    QTest::keyClick(end, Qt::Key_Return);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("The end frame value should be higher than the start frame value."));
    EXPECT_EQ(end->value(), 5.0);
    EXPECT_FLOAT_EQ(Line().rangeEnd, 5.0f);
    EXPECT_FLOAT_EQ(Line().rangeStart, 1.5f);
}

TEST_F(TimeLine, TheMouseMovesTheClockAndTheRangeHandlesOnTheTrack)
{
    Range(0.0f, 10.0f, 0.0f);
    // A click in the top rows where nothing lies moves the clock there, snapped to a frame.
    QTest::mouseClick(Track(), Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_NEAR(Line().currentTime, 100.0f / 30.0f, 1e-4f);
    EXPECT_NEAR(Line().currentTime * 30.0f, std::round(Line().currentTime * 30.0f), 1e-3f);
    EXPECT_FALSE(Line().IsActive()) << "moving the clock stops playback";
    // A right click there only deselects.
    const float before = Line().currentTime;
    QTest::mouseClick(Track(), Qt::RightButton, {}, QPoint(200, 5));
    EXPECT_FLOAT_EQ(Line().currentTime, before);

    // The clock's pointer is dragged anywhere within its width, also low in the pane.
    const QPoint cursor = At(Line().currentTime, 60, Track());
    QTest::mousePress(Track(), Qt::LeftButton, {}, cursor + QPoint(2, 0));
    QTest::mouseMove(Track(), cursor + QPoint(60, 0));
    QTest::mouseRelease(Track(), Qt::LeftButton, {}, cursor + QPoint(60, 0));
    EXPECT_NEAR(Line().currentTime, before + 2.0f, 1e-4f);

    // Arrow keys step a frame within the range.
    SetPlayMode(PlayModeAnimation);
    Range(0.0f, 10.0f, 9.9f);
    editor->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_FLOAT_EQ(Line().currentTime, 10.0f) << "the end of the range holds the clock";
    Range(0.0f, 10.0f, 0.0f);
    QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_FLOAT_EQ(Line().currentTime, 0.0f);
    SetPlayMode(PlayModeSimulation);
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_FLOAT_EQ(Line().currentTime, 0.0f) << "outside animation mode the keys leave the clock";
    SetPlayMode(PlayModeAnimation);

    // The start handle, dragged towards the end, stops three pixels (0.1 s) before it.
    Range(1.0f, 3.0f, 0.0f);
    QTest::mousePress(Track(), Qt::LeftButton, {}, At(1.0f, 15, Track()));
    EXPECT_EQ(Track()->GetDragMode(), TimeLineDragRangeStart);
    QTest::mouseMove(Track(), At(2.5f, 15, Track()));
    EXPECT_FLOAT_EQ(Line().rangeStart, 2.5f);
    QTest::mouseMove(Track(), At(2.95f, 15, Track()));
    EXPECT_FLOAT_EQ(Line().rangeStart, 2.5f) << "within the guard";
    QTest::mouseMove(Track(), At(3.5f, 15, Track()));
    EXPECT_FLOAT_EQ(Line().rangeStart, 2.5f) << "never past the end";
    QTest::mouseMove(Track(), At(2.8f, 15, Track()));
    EXPECT_NEAR(Line().rangeStart, 2.8f, 1e-5f);
    QTest::mouseRelease(Track(), Qt::LeftButton, {}, At(2.8f, 15, Track()));
    EXPECT_NEAR(editor->GetStartSpinBox()->value(), 84.0, 1e-6) << "the spin box follows the handle";
    // The end handle likewise, and neither moves while the cloth is recorded.
    QTest::mousePress(Track(), Qt::LeftButton, {}, At(3.0f, 15, Track()));
    QTest::mouseMove(Track(), At(6.0f, 15, Track()));
    QTest::mouseRelease(Track(), Qt::LeftButton, {}, At(6.0f, 15, Track()));
    EXPECT_FLOAT_EQ(Line().rangeEnd, 6.0f);
    Line().recording = true;
    QTest::mousePress(Track(), Qt::LeftButton, {}, At(6.0f, 15, Track()));
    QTest::mouseMove(Track(), At(8.0f, 15, Track()));
    QTest::mouseRelease(Track(), Qt::LeftButton, {}, At(8.0f, 15, Track()));
    EXPECT_FLOAT_EQ(Line().rangeEnd, 6.0f);
    Line().recording = false;
}

TEST_F(TimeLine, BarsAreSelectedWithClicksControlAndShiftAndTheCameraEntryFollowsTheSelection)
{
    // Rows from the last instance down: row 1 (y 20..39) shows c, row 2 b, row 3 a.
    Animation* a = Add(new Animation(), 1.0f, 4.0f);
    Animation* b = Add(new Animation(), 1.0f, 4.0f);
    Animation* c = Add(new CameraAnimation(QStringLiteral("camera")), 1.0f, 4.0f);
    Range(0.0f, 10.0f, 8.0f);
    const auto row = [&](int r) { return At(2.0f, 20 * r + 10, Track()); };
    const auto selected = [&] { return std::vector<bool>{a->IsSelected(), b->IsSelected(), c->IsSelected()}; };

    QTest::mouseClick(Track(), Qt::LeftButton, {}, row(3));
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));
    QTest::mouseClick(Track(), Qt::LeftButton, Qt::ControlModifier, row(1));
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, true}));
    QTest::mouseClick(Track(), Qt::LeftButton, Qt::ControlModifier, row(3));
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}));
    // Shift: from the bar of the previous press to the clicked one.
    QTest::mouseClick(Track(), Qt::LeftButton, {}, row(2));
    QTest::mouseClick(Track(), Qt::LeftButton, Qt::ShiftModifier, row(1));
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, true}));
    // A click beside every bar deselects.
    QTest::mouseClick(Track(), Qt::LeftButton, {}, At(6.0f, 50, Track()));
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, false}));

    // The bars' menu on a right release: "Set Main Camera" only with a selected camera animation.
    const auto menuAfterRightClickOn = [&](int r) {
        QTest::mouseClick(Track(), Qt::RightButton, {}, row(r));
        QMenu* menu = editor->GetContextMenu();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        QStringList visible;
        for (QAction* action : menu->actions())
            if (action->isVisible())
                visible << action->text();
        menu->hide();
        return visible;
    };
    EXPECT_EQ(menuAfterRightClickOn(3), (QStringList{"Delete"}));
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(menuAfterRightClickOn(1), (QStringList{"Delete", "Set Main Camera"}));
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}));
    // Delete takes the selected one off the time line.
    editor->GetContextMenu()->actions().at(0)->trigger();
    ASSERT_EQ(Line().instances.size(), 2u);
    EXPECT_EQ(Line().instances[1].animation, b);
}

TEST_F(TimeLine, ThePanesDrawTheRulerBarsRangeAndClockAndTheEyeSwitchesAnAnimation)
{
    Animation* motion = Add(new Animation(), 0.5f, 3.0f);
    motion->SetName(QStringLiteral("walk"));
    Animation* camera = Add(new CameraAnimation(QStringLiteral("camera")), 1.0f, 5.0f);
    Range(0.0f, 8.0f, 6.0f);
    editor->RepaintPanes();
    QImage shot = WidgetShots::Grab(&window, QStringLiteral("time_line"));
    ASSERT_FALSE(shot.isNull());
    const QPoint track = WidgetShots::AreaIn(&window, Track()).topLeft();
    const auto pixel = [&](int x, int y) { return QColor(shot.pixel(track + QPoint(x, y))).rgb() & 0xFFFFFF; };
    // Row 1 the camera (red), row 2 the motion (blue), the ground between the bars, the ruler's
    // play range (yellow over the band), the clock's red line.
    EXPECT_EQ(pixel(At(3.0f, 0, Track()).x(), 30), QColor(255, 0, 0).rgb() & 0xFFFFFF);
    EXPECT_EQ(pixel(At(2.0f, 0, Track()).x(), 50), QColor(120, 120, 235).rgb() & 0xFFFFFF);
    EXPECT_EQ(pixel(At(4.0f, 0, Track()).x(), 50), QColor(55, 55, 55).rgb() & 0xFFFFFF);
    EXPECT_EQ(pixel(At(4.0f, 0, Track()).x(), 80), QColor(45, 45, 45).rgb() & 0xFFFFFF);
    const QColor range(pixel(At(6.9f, 0, Track()).x(), 15)); // between two marks
    EXPECT_GT(range.red(), 150);
    EXPECT_GT(range.green(), 150);
    EXPECT_LT(range.blue(), 90);
    EXPECT_EQ(pixel(At(6.0f, 0, Track()).x(), 70), QColor(255, 0, 0).rgb() & 0xFFFFFF);

    // The layer's eye of row 2 switches the motion off; its bar turns grey.
    const QPoint layer = WidgetShots::AreaIn(&window, Layer()).topLeft();
    QTest::mouseClick(Layer(), Qt::LeftButton, {}, QPoint(10, 50));
    EXPECT_FALSE(motion->enabled);
    EXPECT_TRUE(camera->enabled);
    QTest::mouseClick(Layer(), Qt::LeftButton, {}, QPoint(30, 50));
    EXPECT_FALSE(motion->enabled) << "beside the eye nothing switches";
    shot = WidgetShots::Grab(&window, QStringLiteral("time_line_motion_off"));
    EXPECT_EQ(pixel(At(2.0f, 0, Track()).x(), 50), QColor(130, 130, 130).rgb() & 0xFFFFFF);
    // The layer writes the name beside the eye.
    int light = 0;
    for (int x = 25; x < 60; ++x)
        for (int y = 42; y < 56; ++y)
            if (QColor(shot.pixel(layer + QPoint(x, y))).lightness() > 100)
                ++light;
    EXPECT_GT(light, 5) << "the name \"walk\"";
}

} // namespace time_line_test
