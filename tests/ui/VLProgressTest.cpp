// Progress reporting through the bar over the main window: pausing the 3D view, nesting, the bar's
// text, fill and place, focus, and the reset.
#include "ui/widgets/VLProgressBar.h"
#include "ui/wiring/UiWiring.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "support/FatalErrorBoxes.h"

#include <gtest/gtest.h>

#include <QtCore/QMetaObject>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

namespace ProgressTestDetail {

// The main window's side of the 3D view's timer.
class TimerFrame : public MainFrameBase
{
public:
    bool IsView3DTimerActive() override { return running; }
    void StopView3DTimer() override { running = false; }
    void StartView3DTimer() override { running = true; }
    bool running = true;
};

class Progress : public ::testing::Test
{
protected:
    Progress()
    {
        auto* layout = new QVBoxLayout(&window);
        first = new QLineEdit(&window);
        second = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.setGeometry(100, 80, 800, 600);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        display.origin = window.frameGeometry().topLeft();
    }
    ~Progress() override
    {
        while (VLProgressManager::GetDepth() > 0)
            VLProgressManager::EndProgress();
        View3DDrawingEnabled = true;
    }

    // True when an event posted now runs during call.
    template <typename Call>
    bool RunsPendingEvents(Call&& call)
    {
        bool ran = false;
        QMetaObject::invokeMethod(
            &window, [&ran] { ran = true; }, Qt::QueuedConnection);
        call();
        const bool during = ran;
        QCoreApplication::processEvents();
        return during;
    }

    QWidget window;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    VLProgressDisplay display{&window};
    ScopedService<IProgressDisplay> displaySlot{&display};
    TimerFrame frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
};

} // namespace ProgressTestDetail

using namespace ProgressTestDetail;

TEST_F(Progress, EndWithoutStartAndReportWithoutBarDoNothing)
{
    VLProgressManager::EndProgress();
    VLProgressManager::SetProgress(QStringLiteral("Loading"), 50);
    VLProgressManager::SetProgress(50);
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    EXPECT_FALSE(VLProgressManager::HasProgressBar());
    EXPECT_TRUE(frame.running);
    EXPECT_TRUE(View3DDrawingEnabled);
}

TEST_F(Progress, PausedProgressStopsTheTimerAndDrawingAndPutsThemBack)
{
    for (const bool timerBefore : {true, false}) {
        SCOPED_TRACE(timerBefore);
        frame.running = timerBefore;
        VLProgressManager::StartProgress(true);
        ASSERT_TRUE(VLProgressManager::HasProgressBar());
        EXPECT_TRUE(display.GetBar()->isVisible());
        EXPECT_FALSE(frame.running);
        EXPECT_FALSE(View3DDrawingEnabled);
        EXPECT_TRUE(
            RunsPendingEvents([] { VLProgressManager::SetProgress(QStringLiteral("Loading Patterns.."), 150); }));
        EXPECT_EQ(display.GetBar()->GetText(), QStringLiteral("Loading Patterns..... 100%"));
        EXPECT_EQ(display.GetBar()->GetRightCapX(), 325);
        VLProgressManager::EndProgress();
        EXPECT_FALSE(VLProgressManager::HasProgressBar());
        EXPECT_EQ(frame.running, timerBefore);
        EXPECT_TRUE(View3DDrawingEnabled);
    }
}

TEST_F(Progress, UnpausedProgressKeepsTheTimerAndRunsNoEventsAtReports)
{
    VLProgressManager::StartProgress(false);
    EXPECT_TRUE(frame.running);
    EXPECT_TRUE(View3DDrawingEnabled);
    ASSERT_TRUE(VLProgressManager::HasProgressBar());
    EXPECT_FALSE(RunsPendingEvents([] { VLProgressManager::SetProgress(QStringLiteral("Draping"), 30); }));
    EXPECT_EQ(display.GetBar()->GetText(), QStringLiteral("Draping... 30%"));
    // The timer was stopped by someone else meanwhile: the end starts it again, as it ran at the start.
    frame.running = false;
    VLProgressManager::EndProgress();
    EXPECT_TRUE(frame.running);
}

TEST_F(Progress, BarTextAndFillFollowThePercentage)
{
    VLProgressManager::StartProgress(true);
    VLProgressBar* bar = display.GetBar();
    ASSERT_NE(bar, nullptr);
    // Until the first report the fill is one middle piece wide.
    EXPECT_GT(bar->GetMiddleWidth(), 0);
    EXPECT_EQ(bar->GetText(), QString());
    const struct
    {
        int percentage;
        int rightCapX;
        int middleWidth;
    } cases[] = {{0, 22, -22}, {5, 22, -5}, {50, 162, 140}, {100, 325, 303}};
    for (const auto& entry : cases) {
        VLProgressManager::SetProgress(QStringLiteral("Saving"), entry.percentage);
        EXPECT_EQ(bar->GetText(), QStringLiteral("Saving... %1%").arg(entry.percentage));
        EXPECT_EQ(bar->GetRightCapX(), entry.rightCapX) << entry.percentage;
        EXPECT_EQ(bar->GetMiddleWidth(), entry.middleWidth) << entry.percentage;
    }
    VLProgressManager::SetProgress(40);
    EXPECT_EQ(bar->GetText(), QStringLiteral("40%"));
    VLProgressManager::SetProgress(140);
    EXPECT_EQ(bar->GetText(), QStringLiteral("100%"));
}

TEST_F(Progress, NestedLevelsShareOneBarAndTheOutermostEndRestores)
{
    frame.running = true;
    VLProgressManager::StartProgress(true);
    VLProgressBar* bar = display.GetBar();
    for (int inner = 0; inner < 2; ++inner) {
        SCOPED_TRACE(inner);
        VLProgressManager::StartProgress(true);
        EXPECT_EQ(VLProgressManager::GetDepth(), 2);
        EXPECT_EQ(display.GetBar(), bar);
        VLProgressManager::SetProgress(QStringLiteral("Loading Seam Lines"), 60);
        VLProgressManager::EndProgress();
        // The outer work goes on paused, under the same bar.
        EXPECT_EQ(VLProgressManager::GetDepth(), 1);
        EXPECT_EQ(display.GetBar(), bar);
        EXPECT_FALSE(frame.running);
        EXPECT_FALSE(View3DDrawingEnabled);
        EXPECT_TRUE(RunsPendingEvents([] { VLProgressManager::SetProgress(QStringLiteral("Loading Cloth"), 70); }));
    }
    VLProgressManager::EndProgress();
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    EXPECT_FALSE(VLProgressManager::HasProgressBar());
    EXPECT_TRUE(frame.running);
    EXPECT_TRUE(View3DDrawingEnabled);
    // A further end changes nothing; the next start begins afresh.
    VLProgressManager::EndProgress();
    VLProgressManager::StartProgress(true);
    EXPECT_EQ(VLProgressManager::GetDepth(), 1);
    EXPECT_TRUE(VLProgressManager::HasProgressBar());
}

TEST_F(Progress, FocusGoesBackToTheWidgetThatHadIt)
{
    window.activateWindow();
    first->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return first->hasFocus(); }));
    EXPECT_EQ(display.FindFocusedWidget(), first);
    // The bar's window takes the activation, and the work moves the window's focus elsewhere.
    VLProgressManager::StartProgress(true);
    second->setFocus();
    EXPECT_FALSE(first->hasFocus());
    VLProgressManager::EndProgress();
    EXPECT_TRUE(QTest::qWaitFor([this] { return first->hasFocus(); }));
    EXPECT_FALSE(second->hasFocus());
}

TEST_F(Progress, ResetForgetsEveryLevelWithoutRestoring)
{
    VLProgressManager::StartProgress(true);
    VLProgressManager::StartProgress(true);
    VLProgressManager::Reset();
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    EXPECT_FALSE(VLProgressManager::HasProgressBar());
    EXPECT_FALSE(frame.running);
    EXPECT_FALSE(View3DDrawingEnabled);
    VLProgressManager::EndProgress();
    EXPECT_FALSE(frame.running);
    EXPECT_FALSE(View3DDrawingEnabled);
}

TEST_F(Progress, WithoutAMainFrameNothingIsShownOrPaused)
{
    ScopedService<MainFrameBase> noFrame(nullptr);
    VLProgressManager::StartProgress(true);
    EXPECT_EQ(VLProgressManager::GetDepth(), 1);
    EXPECT_FALSE(VLProgressManager::HasProgressBar());
    EXPECT_TRUE(View3DDrawingEnabled);
    VLProgressManager::EndProgress();
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    EXPECT_TRUE(View3DDrawingEnabled);
}

TEST_F(Progress, BarIsCentredOverTheMainWindowAndCanBeDragged)
{
    VLProgressManager::StartProgress(true);
    VLProgressBar* bar = display.GetBar();
    ASSERT_NE(bar, nullptr);
    const QPoint origin = display.origin;
    EXPECT_EQ(bar->pos(), QPoint(origin.x() + window.width() / 2 - bar->width() / 2,
                                 origin.y() + window.height() / 2 - bar->height() / 2));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    const QPoint before = bar->pos();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    QTest::mouseMove(bar, QPoint(70, 40));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(70, 40));
    EXPECT_EQ(bar->pos(), before + QPoint(30, 20));

    // Without a parent the bar is centred on the origin point.
    VLProgressBar alone(nullptr, QPoint(500, 400));
    EXPECT_EQ(alone.pos(), QPoint(500 - alone.width() / 2, 400 - alone.height() / 2));
}

TEST(ProgressWiring, TheUiWiringFillsTheSlotUntilTheDisplayGoes)
{
    QWidget mainWindow;
    VLProgressDisplay* display = WireUi(&mainWindow);
    EXPECT_EQ(Services::Get<IProgressDisplay>(), display);
    EXPECT_EQ(display->parent(), &mainWindow);
    delete display;
    EXPECT_EQ(Services::Get<IProgressDisplay>(), nullptr);
}

TEST(ProgressWiring, ADisplayDestroyedWithAnOpenLevelIsAnInternalError)
{
    VeliraTest::ExpectFatalErrorBoxes fatal;
    {
        QWidget mainWindow;
        VLProgressDisplay* display = WireUi(&mainWindow);
        VLProgressManager::StartProgress(false);
        delete display;
    }
    EXPECT_EQ(fatal.Count(), 1);
    VLProgressManager::EndProgress();
}
