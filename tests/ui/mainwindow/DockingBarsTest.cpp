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

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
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
    // The left bar holds the library, folded there in simulation.
    ASSERT_EQ(window->leftDockingBar->GetButtons().size(), 1);
    EXPECT_EQ(window->leftDockingBar->GetButtons()[0]->GetText(), QStringLiteral("LIBRARY"));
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
    EXPECT_EQ(window->leftDockingBar->GetButtons().size(), 2);
    EXPECT_EQ(window->rightDockingBar->GetButtons().size(), 1);
}

// Each mode keeps its own arrangement of the docks; a mode never saved changes nothing when
// restored, and a store is read only when both of its groups hold the simulation mode.
TEST_F(DockingBars, EachModeBringsBackItsOwnArrangement)
{
    VLDockWidget* property = window->propertyEditorDock;
    ASSERT_TRUE(property->isVisible());
    window->SaveModeLayout(PlayModeSimulation);
    property->hide();
    window->SaveModeLayout(PlayModeSketch);
    window->RestoreModeLayout(PlayModeSimulation);
    EXPECT_TRUE(property->isVisible());
    window->RestoreModeLayout(PlayModeSketch);
    EXPECT_FALSE(property->isVisible());
    ASSERT_FALSE(window->HasModeLayout(PlayModeColorway));
    window->RestoreModeLayout(PlayModeColorway);
    EXPECT_FALSE(property->isVisible()) << "nothing saved, nothing changed";
    EXPECT_TRUE(window->HasModeLayout(PlayModeColorway)) << "the look-up leaves an empty entry";

    QTemporaryDir folder;
    const struct
    {
        const char* what;
        bool main;
        bool inner;
        bool read;
    } stores[] = {{"both groups", true, true, true},
                  {"the main window's only", true, false, false},
                  {"the inner window's only", false, true, false}};
    for (const auto& c : stores) {
        SCOPED_TRACE(c.what);
        QSettings store(folder.filePath(QLatin1String(c.what) + QStringLiteral(".ini")), QSettings::IniFormat);
        window->WriteModeLayouts(store);
        if (!c.main)
            store.remove(QStringLiteral("DockWidget"));
        if (!c.inner)
            store.remove(QStringLiteral("MainDockWidget"));
        EXPECT_EQ(VeliraRuzivodi::HasStoredModeLayouts(store), c.read);
    }
    // Read back, the arrangements restore as they were saved.
    QSettings store(folder.filePath(QStringLiteral("both groups.ini")), QSettings::IniFormat);
    auto next = MainWindowScreen::OpenWindow();
    ASSERT_NE(next, nullptr);
    next->ReadModeLayouts(store);
    next->RestoreModeLayout(PlayModeSketch);
    EXPECT_FALSE(next->propertyEditorDock->isVisible());
    next->RestoreModeLayout(PlayModeSimulation);
    EXPECT_TRUE(next->propertyEditorDock->isVisible());
}

} // namespace docking_bars_test
