// Switching between the 2D and the 3D window on a real X screen: the shown window gives way to the
// other, the 3D window brings its tool bars and hides the 2D ones, and the 2D window comes with
// pattern editing checked. The screen is grabbed and checked on each side.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "support/WidgetShots.h"
#include "ui/widgets/VLMainDockWidget.h"
#include "ui/widgets/VLToolBar.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>

namespace switching_window_test {

// The visibility of the tool bar with the given caption; false when the window has none.
bool BarShown(VeliraRuzivodi& window, const char* caption)
{
    for (VLToolBar* bar : window.findChildren<VLToolBar*>())
        if (bar->windowTitle() == QLatin1String(caption))
            return bar->isVisible();
    ADD_FAILURE() << "no tool bar " << caption;
    return false;
}

TEST(SwitchingWindow, TheShownWindowGivesWayToTheOtherWithItsToolBars)
{
    auto window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    QAction* switching = window->ui.actionSwitching_Window;
    ASSERT_NE(switching, nullptr);
    EXPECT_FALSE(switching->icon().isNull());
    ASSERT_TRUE(window->dockWidget_Pattern->isVisible());
    window->ui.action_PatternEdit->setChecked(false);

    switching->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->dockWidget_Pattern->isVisible(); }));
    EXPECT_TRUE(window->dockWidget_Avatar->isVisible());
    EXPECT_TRUE(BarShown(*window, "Simulation Toolbar"));
    EXPECT_TRUE(BarShown(*window, "Press Toolbar"));
    EXPECT_FALSE(BarShown(*window, "Measurement Toolbar"));
    const QImage threeD = WidgetShots::Grab(window.get(), QStringLiteral("switching_to_3d"));
    EXPECT_EQ(threeD.size(), window->size());
    EXPECT_GT(WidgetShots::DistinctColours(threeD, threeD.rect()), 3);

    switching->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->dockWidget_Pattern->isVisible(); }));
    EXPECT_FALSE(window->dockWidget_Avatar->isVisible());
    EXPECT_TRUE(window->ui.action_PatternEdit->isChecked());
    const QImage twoD = WidgetShots::Grab(window.get(), QStringLiteral("switching_to_2d"));
    EXPECT_NE(twoD, threeD) << "the other window shows";
}

} // namespace switching_window_test
