// The settling of a drape as a person watches it in the started program: its "Draping" progress
// moves on at every tick of the 3D window until the settling ends, and Escape, in the window or on
// the progress bar, stops the drape at once, as the Simulate command does. Once a blown-up cloth
// held the bar at 0 % for seconds and Escape changed nothing.
#include "DrapedSkirt.h"
#include "ProgramRoad.h"
#include "RoadSteps.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "support/ShippedAssets.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/VLProgressBar.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <string>
#include <vector>

namespace drape_progress_road_test {

using namespace Velira;
using namespace program_road;
using namespace draped_skirt;

// The progress bar on the screen, or none.
VLProgressBar* ShownBar()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* bar = qobject_cast<VLProgressBar*>(widget); bar != nullptr && bar->isVisible())
            return bar;
    return nullptr;
}

TEST(DrapeProgressRoad, TheSettlingMovesOnEveryTickAndEscapeStopsItAtOnce)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-drape-progress-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi& window = *program.window;
    DrapedSkirt skirt;
    // Sewn on the body, its seams still open: Space settles it first. The back lies 1.5 m to the
    // side, as if dragged away in the 3D window: its seams take two settlings to close.
    ASSERT_NO_FATAL_FAILURE(MakeDrapedSkirt(window, 0, skirt, false));
    for (std::size_t k = 0; k < skirt.back->positions3D.size(); k += 3)
        skirt.back->positions3D[k] += 1500.f;
    View3DBase* scene = window.GetView3D();
    QWindow* screen = window.view3DWidget->window()->windowHandle();
    std::vector<int> shown;
    const VLProgressManager::Handler previous =
        VLProgressManager::InstallHandler([&shown](const QString& text, int percent) {
            if (text == QLatin1String("Draping"))
                shown.push_back(percent);
        });
    // Space and as many ticks of the 3D window, the window's timer stopped so that the test gives
    // every tick.
    const auto drapeFor = [&](int ticks) {
        shown.clear();
        // The tests' X server has no window manager to give the main window the activation back
        // when the bar that had it went.
        if (QApplication::activeWindow() != program.frame) {
            program.frame->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(program.frame));
        }
        QTest::keyClick(screen, Qt::Key_Space);
        window.StopView3DTimer();
        for (int tick = 0; tick < ticks; ++tick)
            GiveTick(window);
    };
    const auto expectStopped = [&](const char* how) {
        SCOPED_TRACE(how);
        EXPECT_FALSE(scene->settling);
        ClothController* cloth = Library::GetClothController();
        EXPECT_TRUE(cloth != nullptr && !cloth->IsActive()) << "the simulation is off";
        EXPECT_EQ(VLProgressManager::GetDepth(), 0);
        EXPECT_EQ(ShownBar(), nullptr) << "the bar is gone";
        EXPECT_FALSE(window.ui.action_SimStop->isChecked()) << "the Simulate command shows the drape stopped";
    };

    // Escape in the window, with no tick given after it.
    drapeFor(3);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), 0);
    ASSERT_TRUE(scene->settling);
    ASSERT_NE(ShownBar(), nullptr);
    Shot(program.frame, QStringLiteral("drape-progress-settling"));
    QTest::keyClick(screen, Qt::Key_Escape);
    expectStopped("Escape in the window");

    // Escape on the bar.
    drapeFor(2);
    ASSERT_TRUE(scene->settling) << "the seams left open are settled again";
    VLProgressBar* bar = ShownBar();
    ASSERT_NE(bar, nullptr);
    QTest::keyClick(bar, Qt::Key_Escape);
    expectStopped("Escape on the bar");

    // Left alone, each settling moves on at every tick from 0 to its end, another follows while the
    // seams are open, and then the simulation goes on.
    drapeFor(1);
    int settlings = 1;
    for (int tick = 1; tick < 200 && (scene->settling || Library::GetClothController()->NeedsSettling()); ++tick) {
        const bool before = scene->settling;
        GiveTick(window);
        settlings += !before && scene->settling ? 1 : 0;
    }
    EXPECT_FALSE(scene->settling) << "the settlings end";
    EXPECT_EQ(settlings, 2);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    for (std::size_t k = 1; k < shown.size(); ++k)
        EXPECT_TRUE(shown[k] > shown[k - 1] || shown[k] == 0)
            << "tick " << k << ": " << shown[k - 1] << " then " << shown[k];
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    EXPECT_TRUE(cloth->IsActive());
    EXPECT_FALSE(cloth->HasUnmergedSeam());
    EXPECT_EQ(ShownBar(), nullptr);
    Shot(program.frame, QStringLiteral("drape-progress-sewn"));
    VLProgressManager::InstallHandler(previous);
    window.StartView3DTimer();
    QTest::keyClick(screen, Qt::Key_Space);
}

} // namespace drape_progress_road_test
