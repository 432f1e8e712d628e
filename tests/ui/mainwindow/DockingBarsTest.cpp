// The side docking bars of the main window on a real X screen: a side dock's hide button folds it
// into the bar of its side, once per click, also after the dock moved to the other side, and the
// left bar stands outermost in its area.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "support/WidgetShots.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Velira;

namespace docking_bars_test {

class DockingBars : public ::testing::Test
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
    }
    // Clicks the dock's hide button, the one its side shows.
    static void ClickHide(VLDockWidget* dock)
    {
        for (const char* name : {"HideButtonLeft", "HideButtonRight"}) {
            auto* button = dock->GetTitleBar()->findChild<QToolButton*>(QLatin1String(name));
            if (button != nullptr && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no hide button shows on " << dock->objectName().toStdString();
    }

    std::unique_ptr<VeliraRuzivodi> window;
};

TEST_F(DockingBars, AHideClickFoldsTheDockIntoTheBarOfItsSideOnce)
{
    VLDockWidget* property = window->propertyEditorDock;
    ASSERT_TRUE(property->isVisible());
    ASSERT_EQ(window->dockWidgetArea(property), Qt::RightDockWidgetArea);
    EXPECT_EQ(window->dockWidgetArea(window->leftDockingBar), Qt::LeftDockWidgetArea);
    EXPECT_EQ(window->dockWidgetArea(window->rightDockingBar), Qt::RightDockWidgetArea);
    ClickHide(property);
    QCoreApplication::processEvents();
    EXPECT_FALSE(property->isVisible());
    EXPECT_EQ(window->rightDockingBar->GetButtons().size(), 1);
    EXPECT_TRUE(window->rightDockingBar->isVisible());
    EXPECT_TRUE(window->leftDockingBar->GetButtons().isEmpty());
    const QImage shot = WidgetShots::Grab(window.get(), QStringLiteral("docking_bar_right_folded"));
    EXPECT_FALSE(shot.isNull());

    // Moved to the left, the object browser folds into the left bar, and still once per click.
    VLDockWidget* browser = window->objectBrowserDock;
    window->addDockWidget(Qt::LeftDockWidgetArea, browser);
    browser->show();
    QCoreApplication::processEvents();
    ClickHide(browser);
    QCoreApplication::processEvents();
    EXPECT_FALSE(browser->isVisible());
    EXPECT_EQ(window->leftDockingBar->GetButtons().size(), 1);
    EXPECT_EQ(window->rightDockingBar->GetButtons().size(), 1);
}

} // namespace docking_bars_test
