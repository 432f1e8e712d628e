// The main window as a person uses it, on a real X screen and on the engine as the program wires it:
// its menus opened with the mouse and the keys (with a screenshot of the window and its open menus),
// its shortcuts, the OpenGL windows of its 3D, 2D and render windows, and the main frame it is to
// the engine.
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtView3D.h"
#include "ui/views/QtViewHQ.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/views/ViewHQWidget.h"
#include "ui/widgets/VLMainDockWidget.h"
#include "ui/widgets/ViewInputState.h"

#include "MainWindowScreen.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Services.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QOpenGLContext>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace main_window_test {

// The amber the switched-on and "new" pictures are drawn in.
const QColor kAmber(0xE8, 0x9F, 0x0C);

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<VeliraRuzivodi>();
        window->move(20, 20);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        window.reset();
    }
    Ui::VeliraRuzivodiClass& ui() { return window->ui; }

    void ClickTitle(QMenu* menu) { MainWindowScreen::ClickTitle(ui().myMenuBar, menu); }
    QImage Screen(const QString& name, QRect& area) { return MainWindowScreen::Around(window.get(), name, area); }
    // Where a row of an open menu lies in a screenshot of the area.
    static QRect RowIn(const QMenu* menu, QAction* action, const QRect& area)
    {
        return menu->actionGeometry(action).translated(menu->geometry().topLeft() - area.topLeft());
    }

    std::unique_ptr<VeliraRuzivodi> window;
};

TEST_F(MainWindowTest, MenusOpenByMouseAndKeysAndTheScreenShowsThem)
{
    ClickTitle(ui().menu_File);
    // Resting on "Open" opens its submenu beside the menu.
    QMenu* file = ui().menu_File;
    QTest::mouseMove(file, file->actionGeometry(ui().menu_OpenFile->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui().menu_OpenFile->isVisible(); }));
    QRect area;
    const QImage shot = Screen(QStringLiteral("main_window_file_open_menu"), area);
    ASSERT_EQ(shot.size(), area.size());
    ASSERT_GE(shot.width(), window->frameGeometry().width());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 40);
    // The menus lie over the window, the submenu to the right of its row.
    const QRect fileArea = file->geometry().translated(-area.topLeft());
    const QRect openArea = ui().menu_OpenFile->geometry().translated(-area.topLeft());
    EXPECT_GT(openArea.left(), fileArea.left());
    EXPECT_GT(DistinctColours(shot, openArea), 10) << "the submenu's captions show";
    // "New" shows its picture with its amber plus at the left of its row; the rows without one
    // show the menu's plain ground there.
    const QRect newRow = RowIn(file, ui().action_NewFile, area);
    EXPECT_GT(PixelsNear(shot, QRect(newRow.left(), newRow.top(), 28, newRow.height()), kAmber, 40), 3);
    const QRect quitRow = RowIn(file, ui().action_AppExit, area);
    EXPECT_EQ(PixelsNear(shot, QRect(quitRow.left(), quitRow.top(), 28, quitRow.height()), kAmber, 40), 0);
    // The hidden "Textile Coordination" takes no row.
    EXPECT_TRUE(ui().menu_OpenFile->actionGeometry(ui().actionTextile_Coordination_File_Load).isEmpty());
    EXPECT_FALSE(ui().menu_OpenFile->actionGeometry(ui().actionOpen_Project).isEmpty());

    // Escape closes the submenu only; Down twice reaches "Save", Right moves on to the Edit menu. With
    // nothing to undo or redo the menu shows "Undo" and "Redo" disabled and the keys pass over them;
    // Escape closes it, and both are enabled again for their keys.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui().menu_OpenFile->isVisible(); }));
    EXPECT_TRUE(file->isVisible());
    QTest::keyClick(file, Qt::Key_Down);
    QTest::keyClick(file, Qt::Key_Down);
    EXPECT_EQ(file->activeAction(), ui().actionSave_Over);
    QTest::keyClick(file, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui().menu_Edit->isVisible(); }));
    EXPECT_FALSE(file->isVisible());
    Screen(QStringLiteral("main_window_edit_menu"), area);
    EXPECT_FALSE(ui().action_EditUndo->isEnabled());
    EXPECT_FALSE(ui().action_EditRedo->isEnabled());
    EXPECT_NE(ui().menu_Edit->activeAction(), ui().action_EditUndo);
    EXPECT_NE(ui().menu_Edit->activeAction(), ui().action_EditRedo);
    QTest::keyClick(ui().menu_Edit, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui().menu_Edit->isVisible(); }));
    EXPECT_TRUE(ui().action_EditUndo->isEnabled());
    EXPECT_TRUE(ui().action_EditRedo->isEnabled());
}

TEST_F(MainWindowTest, HeadingsOfThe3DGarmentMenuCannotBeChosenTheirEntriesCan)
{
    ClickTitle(ui().menu_3DCloth);
    QMenu* menu = ui().menu_3DCloth;
    QRect area;
    const QImage shot = Screen(QStringLiteral("main_window_3d_garment_menu"), area);
    // The simulate picture at the top of the menu.
    const QRect simulate = RowIn(menu, ui().action_SimStop, area);
    EXPECT_GT(DistinctColours(shot, QRect(simulate.left(), simulate.top(), 28, simulate.height())), 5);
    // "UnFreeze" is hidden after start-up; "Freeze" shows.
    EXPECT_TRUE(menu->actionGeometry(ui().actionUnFreeze_Only_Pattern).isEmpty());
    EXPECT_FALSE(menu->actionGeometry(ui().actionFreeze_Only_Pattern).isEmpty());

    QSignalSpy heading(ui().action_3DGarment_Pattern_Menu, &QAction::triggered);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(ui().action_3DGarment_Pattern_Menu).center());
    EXPECT_EQ(heading.count(), 0);
    EXPECT_TRUE(menu->isVisible());
    QSignalSpy flip(ui().actionFlip_Normal, &QAction::triggered);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(ui().actionFlip_Normal).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
    EXPECT_EQ(flip.count(), 1);

    // The Avatar menu opens beside it with its submenus.
    ClickTitle(ui().menu_3DAvatar);
    QMenu* avatar = ui().menu_3DAvatar;
    QTest::mouseMove(avatar, avatar->actionGeometry(ui().menuMeasure->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui().menuMeasure->isVisible(); }));
    const QImage measures = Screen(QStringLiteral("main_window_avatar_measure_menu"), area);
    const QRect height = RowIn(ui().menuMeasure, ui().actionBasic_Height_Measure, area);
    EXPECT_GT(DistinctColours(measures, QRect(height.left(), height.top(), 28, height.height())), 5);

    // "Play Motion" reaches the 3D window, which asks to simulate first while the simulation is off.
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    QTest::mouseMove(avatar, avatar->actionGeometry(ui().action_MotionStart).center());
    QTest::mouseClick(avatar, Qt::LeftButton, Qt::NoModifier, avatar->actionGeometry(ui().action_MotionStart).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Garment simulation is currently turned off. Do you want to Simulate?"));
    EXPECT_TRUE(ui().action_MotionStart->isChecked());
}

// "Simulate" answers its key in every window of the program, "Save" only in the main window.
TEST_F(MainWindowTest, ShortcutsReachTheirActionsInTheirContext)
{
    QSignalSpy simulate(ui().action_SimStop, &QAction::triggered);
    QSignalSpy save(ui().actionSave_Over, &QAction::triggered);
    // "Simulate" goes to the 3D window, which runs its timer while the simulation is on.
    QtView3D* scene = window->view3DWidget->GetScene();
    scene->CreateTimer();
    scene->SetTimerRunning(false);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(save.count(), 1);

    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.resize(200, 100);
    other.move(900, 700);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_Space);
    EXPECT_EQ(simulate.count(), 1);
    EXPECT_TRUE(ui().action_SimStop->isChecked());
    EXPECT_TRUE(scene->IsTimerActive());
    QTest::keyClick(&other, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(save.count(), 1);
    QTest::keyClick(&other, Qt::Key_Space);
    EXPECT_EQ(simulate.count(), 2);
    EXPECT_FALSE(ui().action_SimStop->isChecked());
    scene->SetTimerRunning(false);
}

// The engine reaches the main window through its main frame: the windows' engine sides, where the
// 2D window is on the screen, and the application mode; the slot is empty once the window is gone.
TEST_F(MainWindowTest, IsTheEnginesMainFrameWhileItExists)
{
    ASSERT_EQ(Services::Get<MainFrameBase>(), static_cast<MainFrameBase*>(window.get()));
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    EXPECT_EQ(frame->GetView3D(), static_cast<View3DBase*>(window->view3DWidget->GetScene()));
    EXPECT_EQ(frame->GetView2D(), static_cast<View2DBase*>(window->view2DWidget->GetScene()));

    // The 2D widget sits two pixels into its inner window: its centre and rectangle are its own.
    View2DWidget* view2D = window->view2DWidget;
    ASSERT_EQ(view2D->pos(), QPoint(2, 2));
    const QPoint origin = view2D->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(frame->GetView2DScreenCentre(), origin + QPoint(view2D->width() / 2, view2D->height() / 2));
    EXPECT_EQ(frame->GetView2DScreenRect(), QRect(origin, view2D->size()));

    const int saved = PlayMode();
    for (const int mode : {PlayModeAnimation, PlayModeColorway, PlayModeSimulation}) {
        SetPlayMode(mode);
        EXPECT_EQ(frame->GetPlayMode(), mode);
    }
    SetPlayMode(saved);

    window.reset();
    EXPECT_EQ(Services::Get<MainFrameBase>(), nullptr);
}

// The 3D window in the left dock of DummyWindow, the 2D window in the right one with the render
// window as a hidden tab behind it; each OpenGL widget in its inner window's grid; all three share
// the 3D window's context.
TEST_F(MainWindowTest, TheThreeOpenGLWindowsStandInTheirInnerWindowsAndShareOneContext)
{
    VeliraTest::RecordingMessageBoxService boxes;
    EXPECT_EQ(ui().gridLayout->itemAtPosition(0, 0)->widget(), window->dummyWindow);
    EXPECT_EQ(window->dummyWindow->objectName(), QStringLiteral("DummyWindow"));
    EXPECT_EQ(window->dummyWindow->dockWidgetArea(window->dockWidget_Avatar), Qt::LeftDockWidgetArea);
    EXPECT_EQ(window->dummyWindow->dockWidgetArea(window->dockWidget_Pattern), Qt::RightDockWidgetArea);
    EXPECT_EQ(window->dummyWindow->tabifiedDockWidgets(window->dockWidget_Pattern),
              QList<QDockWidget*>{window->dockWidget_HQRenderer});
    EXPECT_FALSE(window->dockWidget_HQRenderer->isVisible());
    for (QDockWidget* dock : {window->dockWidget_Avatar, window->dockWidget_Pattern}) {
        EXPECT_EQ(dock->windowTitle(), QStringLiteral("Untitled"));
        EXPECT_EQ(dock->features(), QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
        // Their own bar carries the title; the Window menu, not the bar, closes them.
        auto* mainDock = qobject_cast<VLMainDockWidget*>(dock);
        ASSERT_NE(mainDock, nullptr);
        EXPECT_EQ(mainDock->titleBarWidget(), mainDock->GetTitleBar());
        EXPECT_EQ(mainDock->GetTitleBar()->GetTitleLabel()->text(), QStringLiteral("Untitled"));
        EXPECT_FALSE(mainDock->GetTitleBar()->GetCloseButton()->isVisibleTo(mainDock));
        EXPECT_FALSE(mainDock->GetTitleBar()->GetCloseButton()->isEnabled());
    }
    struct Host
    {
        QWidget* widget;
        const char* name;
        DummyMainFrame* inner;
        const char* grid;
    };
    const Host hosts[] = {{window->view3DWidget, "widget3d", window->dummyWin1, "3DLayout"},
                          {window->view2DWidget, "widget2d", window->dummyWin2, "2DLayout"},
                          {window->viewHQWidget, "widget2dhq", window->dummyWinHQR, "HQLayout"}};
    for (const Host& host : hosts) {
        SCOPED_TRACE(host.name);
        EXPECT_EQ(host.widget->objectName(), QLatin1String(host.name));
        auto* grid = qobject_cast<QGridLayout*>(host.inner->centralWidget()->layout());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->objectName(), QLatin1String(host.grid));
        EXPECT_EQ(grid->contentsMargins(), QMargins(2, 2, 2, 2));
        EXPECT_EQ(grid->itemAtPosition(0, 0)->widget(), host.widget);
    }
    EXPECT_EQ(window->dummyWin2->centralWidget()->objectName(), QStringLiteral("dummyWidget2d"));
    EXPECT_NE(window->viewHQWidget->GetScene()->GetProcessJob(), nullptr)
        << "the render window's processes end with the program";

    // The render window's tab comes forward; every widget now has its context.
    window->dockWidget_HQRenderer->show();
    window->dockWidget_HQRenderer->raise();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->viewHQWidget->context() != nullptr; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->view2DWidget->context() != nullptr; }));
    QOpenGLContext* context3D = window->view3DWidget->context();
    ASSERT_NE(context3D, nullptr);
    EXPECT_TRUE(QOpenGLContext::areSharing(window->view2DWidget->context(), context3D));
    EXPECT_TRUE(QOpenGLContext::areSharing(window->viewHQWidget->context(), context3D));
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.shown.empty()) << "no driver warning while the contexts share";

    // The render window closes from its own bar.
    auto* render = qobject_cast<VLMainDockWidget*>(window->dockWidget_HQRenderer);
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->GetTitleBar()->GetTitleLabel()->text(), QStringLiteral("Render"));
    QToolButton* close = render->GetTitleBar()->GetCloseButton();
    ASSERT_TRUE(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(render->isVisible());
}

// The anti-aliasing samples of the graphic options give the 3D window's format; the 2D and render
// windows take the format the 3D window's widget got.
TEST(MainWindowFormat, TheGraphicOptionsSamplesChooseTheFormatOfEveryOpenGLWindow)
{
    const int saved = GraphicOptions::Get().samples;
    struct Case
    {
        int samples;
        int formatSamples;
        int alpha;
    };
    for (const Case c : {Case{0, 0, -1}, Case{4, 4, 8}, Case{-2, 0, -1}}) {
        SCOPED_TRACE(c.samples);
        GraphicOptions::Get().samples = c.samples;
        VeliraRuzivodi window;
        const QSurfaceFormat format = window.view3DWidget->format();
        EXPECT_EQ(format.samples(), c.formatSamples);
        EXPECT_EQ(format.alphaBufferSize(), c.alpha);
        EXPECT_EQ(format.profile(), QSurfaceFormat::CompatibilityProfile);
        EXPECT_EQ(format.swapBehavior(), QSurfaceFormat::DefaultSwapBehavior);
        EXPECT_EQ(format.depthBufferSize(), 24);
        EXPECT_EQ(window.view2DWidget->format(), format);
        EXPECT_EQ(window.viewHQWidget->format(), format);
    }
    GraphicOptions::Get().samples = saved;
}

} // namespace main_window_test
