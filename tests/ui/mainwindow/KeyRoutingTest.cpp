// The main window's keys on a real X screen: held keys are kept, keys handed on by the inner frames
// reach the scene whose container has the focus, the sketch mode keeps only its few shortcuts, and
// in animation mode the arrows step the time line.
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/MessageBoxService.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "support/RecordingMessageBoxService.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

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

// With the divided gizmo Q, W and E choose its part and still reach the 3D window; with the unified
// gizmo they choose nothing.
TEST_F(KeyRouting, QWAndEChooseThePartOfTheDividedGizmo)
{
    KeyCounter scene3D;
    window->view3DWidget->GetScene()->installEventFilter(&scene3D);
    const std::uint32_t typeBefore = Library::GetState().gizmoType;
    const struct
    {
        std::uint32_t gizmoType;
        Qt::Key key;
        int mode;
    } cases[] = {
        {1, Qt::Key_W, 2}, {1, Qt::Key_E, 3}, {1, Qt::Key_Q, 1}, {0, Qt::Key_E, 1}, {1, Qt::Key_F20, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Library::GetState().gizmoType = c.gizmoType;
        window->ApplyGizmoType(c.gizmoType);
        // Each key is typed into the 3D window: E with the unified gizmo is the circle tool's key,
        // which takes the focus to the 2D window wherever the tools are on (after an earlier start
        // in the process, as in the program).
        window->view3DWidget->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->view3DWidget->hasFocus(); }));
        const int before = scene3D.presses;
        QTest::keyClick(window->dummyWin1, c.key);
        EXPECT_EQ(window->gizmoKeyMode, c.mode);
        if (c.gizmoType == 1) {
            EXPECT_EQ(scene3D.presses, before + 1) << "the key goes on to the 3D window";
        }
    }
    Library::GetState().gizmoType = typeBefore;
    window->ApplyGizmoType(typeBefore);
}

// While a drag pans the 2D window by itself, the panning waits while the window has lost the focus.
TEST_F(KeyRouting, TheTwoDWindowsFocusPausesItsPanningOnlyWhileItPans)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    QWidget* container = window->dummyWin2->centralWidget();
    ASSERT_EQ(container->objectName(), QStringLiteral("dummyWidget2d"));
    const auto focus = [](QWidget* widget) {
        widget->setFocus();
        return QTest::qWaitFor([widget] { return widget->hasFocus(); });
    };
    for (bool panning : {true, false}) {
        SCOPED_TRACE(panning);
        editor->m_AutoPanActive = panning;
        editor->m_AutoPanPausedByFocus = false;
        ASSERT_TRUE(focus(container));
        ASSERT_TRUE(focus(window->view3DWidget));
        EXPECT_EQ(editor->m_AutoPanPausedByFocus, panning);
        ASSERT_TRUE(focus(container));
        EXPECT_FALSE(editor->m_AutoPanPausedByFocus);
    }
    editor->m_AutoPanActive = false;
}

// A right click on the status bar, through the screen as a person gives it, opens the window's menu
// of the docks: the show entries, then the folding entries after a separator; the comments are
// offered in sketch mode only and the animation editor in animation mode only.
TEST_F(KeyRouting, TheWindowsMenuOfDocksListsTheShowThenTheFoldingEntries)
{
    ASSERT_NE(window->statusBar, nullptr);
    QWidget* bar = window->statusBar;
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }));
    const QString showComments = QStringLiteral("Action Show Comments");
    const QString foldComments = QStringLiteral("Action Docking Comments");
    const QString showAnimation = QStringLiteral("Action Show Animation Editor");
    const struct
    {
        int mode;
        QStringList shownCaptions;
        QStringList left;
    } cases[] = {
        {PlayModeSimulation, {QStringLiteral("Object Browser")}, {showComments, foldComments, showAnimation}},
        {PlayModeSketch, {QStringLiteral("Comments"), QStringLiteral("Comments (Hide)")}, {showAnimation}},
        {PlayModeAnimation, {QStringLiteral("Animation Editor")}, {showComments, foldComments}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SetPlayMode(c.mode);
        QStringList entries, captions;
        QImage shot;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            for (QAction* action : menu->actions()) {
                // What the open menu lays out is what it shows.
                if (menu->actionGeometry(action).isEmpty())
                    continue;
                entries << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
                captions << action->text();
            }
            shot = WidgetShots::Grab(menu, QStringLiteral("main_window_dock_menu"));
            menu->close();
        });
        const QPoint at = bar->mapTo(window.get(), QPoint(bar->width() / 2, bar->height() / 2));
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        QStringList expected;
        for (QAction* action : window->dockShowActions)
            expected << action->objectName();
        expected << QStringLiteral("-");
        for (QAction* action : window->dockDockingActions)
            expected << action->objectName();
        ASSERT_GT(window->dockDockingActions.size(), 1);
        for (const QString& name : c.left) {
            ASSERT_TRUE(expected.contains(name)) << name.toStdString();
            expected.removeAll(name);
        }
        EXPECT_EQ(entries, expected);
        for (const QString& caption : c.shownCaptions)
            EXPECT_TRUE(captions.contains(caption))
                << caption.toStdString() << ": " << captions.join('|').toStdString();
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 2);
    }
}

// A right click on the bar of the 3D window, through the screen as a person gives it, opens the
// inner frame's menu of the three windows, the ones on screen checked.
TEST_F(KeyRouting, ARightClickOnTheThreeDWindowsBarListsTheWindows)
{
    QStringList entries;
    QList<bool> checked;
    QImage shot;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        // A menu without entries never shows on the screen; it still has to be closed.
        if (QTest::qWaitForWindowExposed(menu)) {
            for (QAction* action : menu->actions()) {
                entries << action->text();
                checked << action->isChecked();
            }
            shot = WidgetShots::Grab(menu, QStringLiteral("inner_frame_window_menu"));
        }
        menu->close();
    });
    QWidget* bar = window->dockWidget_Avatar->titleBarWidget();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(window->dockWidget_Pattern->isVisible());
    ASSERT_FALSE(window->dockWidget_HQRenderer->isVisible());
    const QPoint at = bar->mapTo(window.get(), QPoint(bar->width() / 4, bar->height() / 2));
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(entries, (QStringList{window->ui.action_WindowCloth->text(), window->ui.action_WindowPattern->text(),
                                    window->ui.action_WindowHQRenderer->text()}));
    EXPECT_EQ(checked, (QList<bool>{true, true, false}));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 2);
}

// A quit asked from outside offers unsaved work for saving; cancelled, nothing ends, otherwise the
// application's event loop is told to end.
TEST_F(KeyRouting, ARemoteQuitEndsTheEventLoopUnlessTheSavingIsCancelled)
{
    struct QuitCatcher : QObject
    {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::Quit)
                return false;
            ++quits;
            return true;
        }
        int quits = 0;
    } catcher;
    qApp->installEventFilter(&catcher);
    // Work with a piece: a garment without any has nothing to save and is not offered.
    Pattern piece(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    std::vector<Pattern*>& pieces = Library::GetPatternEditor()->patterns;
    pieces.push_back(&piece);
    struct PieceTakenBack
    {
        std::vector<Pattern*>& pieces;
        Pattern* piece;
        ~PieceTakenBack() { std::erase(pieces, piece); }
    } const takenBack{pieces, &piece};
    window->OnChangeToColorwayMode(true);
    window->OnChangeToSimulationMode(true);
    ASSERT_TRUE(window->IsModified());
    const struct
    {
        int answer;
        int quits;
    } cases[] = {{MessageBoxResult::Cancel, 0}, {MessageBoxResult::No, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        VeliraTest::RecordingMessageBoxService boxes(c.answer);
        catcher.quits = 0;
        window->RequestQuit();
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(catcher.quits, c.quits);
    }
    qApp->removeEventFilter(&catcher);
    Library::GetPatternEditor()->savedStackPos = Library::GetPatternEditor()->curStackPos;
}

// The flip entries read plainly only while a right press under the box selection tool opens its menu;
// any other press on a filtered window indents them like the menu bar's entries.
TEST_F(KeyRouting, ARightPressUnderTheBoxSelectionReadsTheFlipEntriesPlainly)
{
    QWidget* container = window->dummyWin2->centralWidget();
    const std::uint32_t toolBefore = Library::GetState().current3DTool;
    const struct
    {
        std::uint32_t tool;
        Qt::MouseButton button;
        const char* caption;
    } cases[] = {
        {13, Qt::RightButton, "Flip Horizontally"},
        {13, Qt::LeftButton, "    Flip Horizontally"},
        {13, Qt::RightButton, "Flip Horizontally"},
        {0, Qt::RightButton, "    Flip Horizontally"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Library::GetState().current3DTool = c.tool;
        // Sent to the window itself: a right press through the screen would open the frame's menu.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), container->mapToGlobal(QPointF(1, 1)), c.button,
                          c.button, Qt::NoModifier);
        QApplication::sendEvent(container, &press);
        EXPECT_EQ(window->ui.actionReverse_Horizontally->text(), QLatin1String(c.caption));
        EXPECT_EQ(window->ui.actionReverse_Vertically->text(),
                  QString::fromLatin1(c.caption).replace(QStringLiteral("Horizontally"), QStringLiteral("Vertically")));
    }
    Library::GetState().current3DTool = toolBefore;
}

// Tab pressed on a filtered object goes to the window with the focus instead of moving the focus;
// a key released there always goes to the window with the focus, once.
TEST_F(KeyRouting, TabAndReleasesOnFilteredObjectsReachTheFocusedWindowOnce)
{
    KeyCounter scene3D;
    window->view3DWidget->GetScene()->installEventFilter(&scene3D);
    window->view3DWidget->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->view3DWidget->hasFocus(); }));
    const struct
    {
        const char* what;
        QWidget* watched;
    } cases[] = {
        {"menu bar", window->ui.myMenuBar},
        {"3D frame", window->dummyWin1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int presses = scene3D.presses;
        const int releases = scene3D.releases;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        EXPECT_TRUE(QApplication::sendEvent(c.watched, &tab) || tab.isAccepted());
        EXPECT_EQ(scene3D.presses, presses + 1);
        EXPECT_TRUE(window->view3DWidget->hasFocus()) << "the focus stays";
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F20, Qt::NoModifier);
        QApplication::sendEvent(c.watched, &release);
        EXPECT_EQ(scene3D.releases, releases + 1);
    }
}

} // namespace key_routing_test
