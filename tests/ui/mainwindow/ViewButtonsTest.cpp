// The status bar's view buttons as a person uses them, on a real X screen and on the engine as the
// program wires it: the 2D window closed with its title bar's close button and the 3D window floated
// with its float button come back docked side by side with "All Views"; "3D View" and "2D View"
// bring them back too and leave one of them; the same holds after the window kept such a layout and
// a new main window restored it. Screenshots are saved and checked.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/core/VersionInfo.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/VLStatusBar.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace view_buttons_test {

QSettings StatusStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Status"));
}

class ViewButtons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A first run: no layout kept yet.
        StatusStore().clear();
        SetPlayMode(PlayModeSimulation);
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        editor->savedStackPos = editor->curStackPos;
        OpenRestoredWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        window.reset();
        StatusStore().clear();
    }

    // The main window as the start-up builds it: the state of the last run restored before it shows
    // (which keeps the first run's layout as simulation mode's default).
    void OpenRestoredWindow()
    {
        window = std::make_unique<VeliraRuzivodi>();
        window->resize(1200, 800);
        window->move(20, 20);
        QSettings store = StatusStore();
        window->RestoreWindowState(store);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            window.reset();
    }
    QDockWidget* Window3D() const { return window->dockWidget_Avatar; }
    QDockWidget* Window2D() const { return window->dockWidget_Pattern; }
    // A button of the dock's own title bar, by Qt's name for it.
    static QAbstractButton* TitleButton(QDockWidget* dock, const char* name)
    {
        return dock->findChild<QAbstractButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
    // The user closes the 2D window and floats the 3D window out of the main window.
    void CloseAndFloat()
    {
        QAbstractButton* close = TitleButton(Window2D(), "qt_dockwidget_closebutton");
        QAbstractButton* floating = TitleButton(Window3D(), "qt_dockwidget_floatbutton");
        ASSERT_NE(close, nullptr);
        ASSERT_NE(floating, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        QTest::mouseClick(floating, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Window2D()->isHidden() && Window3D()->isFloating(); }));
    }
    void Press(QToolButton* button)
    {
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(100);
    }
    // Both windows shown and docked side by side in the inner window, 3D on the left, each a good
    // share of the width; the 2D window draws its sheet.
    void ExpectBothDocked(const QString& shotName)
    {
        for (QDockWidget* dock : {Window3D(), Window2D()}) {
            SCOPED_TRACE(dock->objectName().toStdString());
            EXPECT_TRUE(dock->isVisible());
            EXPECT_FALSE(dock->isFloating());
            EXPECT_EQ(dock->window(), window.get());
            EXPECT_GT(dock->width(), window->dummyWindow->width() / 4);
        }
        EXPECT_LE(Window3D()->geometry().right(), Window2D()->geometry().left());
        QRect area;
        const QImage shot = MainWindowScreen::Around(window.get(), shotName, area);
        EXPECT_EQ(shot.size(), window->frameGeometry().size());
        EXPECT_GT(DistinctColours(shot, AreaIn(window.get(), window->view2DWidget)), 1) << "the sheet and its grid";
        EXPECT_GT(DistinctColours(shot, AreaIn(window.get(), window->view3DWidget)), 0);
    }
    // Only the one window is shown, docked, across the inner window.
    void ExpectAlone(QDockWidget* shown, QDockWidget* hidden)
    {
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(shown->isFloating());
        EXPECT_EQ(shown->window(), window.get());
        EXPECT_GT(shown->width(), window->dummyWindow->width() * 3 / 4);
        EXPECT_FALSE(hidden->isVisible());
    }
    // The three view buttons of the status bar.
    QToolButton* AllViews() const { return window->statusBar->GetAllViewsButton(); }
    QToolButton* View3D() const { return window->statusBar->Get3DViewButton(); }
    QToolButton* View2D() const { return window->statusBar->Get2DViewButton(); }

    PatternEditor* editor = nullptr;
    std::unique_ptr<VeliraRuzivodi> window;
};

TEST_F(ViewButtons, BringBackAClosedAndAFloatingWindowAlsoAfterARestart)
{
    VeliraTest::RecordingMessageBoxService boxes;
    CloseAndFloat();
    QRect area;
    const QImage apart =
        MainWindowScreen::Around(window.get(), QStringLiteral("view_buttons_closed_and_floated"), area);
    EXPECT_FALSE(apart.isNull());

    Press(AllViews());
    ExpectBothDocked(QStringLiteral("view_buttons_all_views"));

    CloseAndFloat();
    Press(View3D());
    ExpectAlone(Window3D(), Window2D());
    CloseAndFloat();
    Press(View2D());
    ExpectAlone(Window2D(), Window3D());
    EXPECT_GT(DistinctColours(MainWindowScreen::Around(window.get(), QStringLiteral("view_buttons_2d_alone"), area),
                              AreaIn(window.get(), window->view2DWidget)),
              1);

    // The window closes with the 2D window closed and the 3D window floating; the next one comes
    // up so.
    Press(AllViews());
    CloseAndFloat();
    ASSERT_TRUE(window->close());
    window.reset();
    OpenRestoredWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window3D()->isFloating(); }));
    EXPECT_TRUE(Window2D()->isHidden());
    MainWindowScreen::Around(window.get(), QStringLiteral("view_buttons_restored_apart"), area);

    Press(AllViews());
    ExpectBothDocked(QStringLiteral("view_buttons_all_views_after_restart"));
    CloseAndFloat();
    Press(View3D());
    ExpectAlone(Window3D(), Window2D());
    Press(View2D());
    ExpectAlone(Window2D(), Window3D());
    Press(AllViews());
    ExpectBothDocked(QStringLiteral("view_buttons_all_views_again"));
    for (const auto& shown : boxes.shown)
        ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
}

// Without a layout kept for the mode the buttons only empty the side docking bars: nothing else
// moves.
TEST_F(ViewButtons, WithoutAKeptLayoutTheyLeaveTheWindowsAsTheyAre)
{
    StatusStore().remove(QStringLiteral("DefaultLayout"));
    CloseAndFloat();
    Press(AllViews());
    EXPECT_TRUE(Window2D()->isHidden());
    EXPECT_TRUE(Window3D()->isFloating());
    Window3D()->setFloating(false);
}

} // namespace view_buttons_test
