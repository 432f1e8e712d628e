// Progress reporting through the bar over the main window: pausing the 3D view, nesting, the bar's
// text, fill and place, focus, and the reset.
#include "ui/dialogs/NoticeListFrame.h"
#include "ui/widgets/NoticeProgressWidget.h"
#include "ui/widgets/VLProgressBar.h"
#include "ui/wiring/UiWiring.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "support/FatalErrorBoxes.h"
#include "support/WidgetShots.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <gtest/gtest.h>

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

namespace ProgressTestDetail {

// The main window's side of the 3D view's timer.
class TimerFrame : public MainFrameBase
{
public:
    // Backs the three overrides with one flag, so a test can read whether the timer runs and can
    // also set the state that a progress finds at its start.
    bool IsView3DTimerActive() override { return running; }
    void StopView3DTimer() override { running = false; }
    void StartView3DTimer() override { running = true; }
    bool running = true;
};

// Fixture for the bar mode: a shown window with two edits that can take focus, a display over that
// window, and a frame whose timer can be watched. Both services are registered for the length of
// one test.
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
        // The frame geometry read next is dependable only once the window system has placed the
        // window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        display.origin = window.frameGeometry().topLeft();
    }
    ~Progress() override
    {
        // The depth is kept by the manager and outlasts the fixture, so levels a test left open
        // are closed here. This has to happen in the destructor's body, while the display and the
        // frame are still alive and registered.
        while (VLProgressManager::GetDepth() > 0)
            VLProgressManager::EndProgress();
        // Ending the levels is not enough: after a Reset the depth is 0 and the loop above does
        // nothing, yet this global flag is still false and would reach the next test.
        View3DDrawingEnabled = true;
    }

    // True when an event posted now runs during call.
    template <typename Call>
    bool RunsPendingEvents(Call&& call)
    {
        bool ran = false;
        // A queued call runs when the event loop next handles the window's events, so the flag
        // turns true inside call() just when call() processes events itself.
        QMetaObject::invokeMethod(
            &window, [&ran] { ran = true; }, Qt::QueuedConnection);
        call();
        // The answer is taken before the queue is emptied below. The processEvents() is needed as
        // well: the queued lambda refers to the local flag and must have run before this function
        // returns.
        const bool during = ran;
        QCoreApplication::processEvents();
        return during;
    }

    // The order of the members matters, since they are destroyed in reverse. Each slot goes before
    // the object it points to, and the display goes before the window it was given.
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
    // With no level open an end must not push the depth below 0, nor write a saved state that no
    // start has taken. Both forms of SetProgress are tried without a bar.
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
    // Both starting states are needed: an end that just started the timer would pass with true and
    // fail with false.
    for (const bool timerBefore : {true, false}) {
        SCOPED_TRACE(timerBefore);
        frame.running = timerBefore;
        VLProgressManager::StartProgress(true);
        ASSERT_TRUE(VLProgressManager::HasProgressBar());
        EXPECT_TRUE(display.GetBar()->isVisible());
        EXPECT_FALSE(frame.running);
        EXPECT_FALSE(View3DDrawingEnabled);
        // A paused progress lets waiting events run at each report. The 150 is cut to 100, and the
        // text gets "... " and the percentage added to its own two dots, which makes five dots in
        // the result.
        EXPECT_TRUE(
            RunsPendingEvents([] { VLProgressManager::SetProgress(QStringLiteral("Loading Patterns.."), 150); }));
        EXPECT_EQ(display.GetBar()->GetText(), QStringLiteral("Loading Patterns..... 100%"));
        // The fill is cut as well: 325 is the cap's place at 100 percent.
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
    // Without the pause a report must not process events, so work that did not ask for it is not
    // re-entered from the queue. The text still changes at once.
    EXPECT_FALSE(RunsPendingEvents([] { VLProgressManager::SetProgress(QStringLiteral("Draping"), 30); }));
    EXPECT_EQ(display.GetBar()->GetText(), QStringLiteral("Draping... 30%"));
    // The timer was stopped by someone else meanwhile: the end starts it again, as it ran at the start.
    frame.running = false;
    // The end writes back the state saved at the start, even for an unpaused progress, and does
    // not look at what the timer does now.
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
    // The widths fit 3.25 pixels a percent less 22, cut toward zero: 5 gives 16.25 - 22 = -5.75,
    // so -5, and 50 gives 162.5 - 22 = 140.5, so 140. The right cap stands at 22 plus that width
    // but not left of 22, which is why 0 and 5 share a place while their widths are negative.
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
    // The form without a text drops the earlier "Saving" instead of keeping it, and the dots go
    // with it.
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
    // Two inner levels one after the other show that the first inner end leaves the outer level
    // able to take another.
    for (int inner = 0; inner < 2; ++inner) {
        SCOPED_TRACE(inner);
        VLProgressManager::StartProgress(true);
        EXPECT_EQ(VLProgressManager::GetDepth(), 2);
        // The same pointer proves that the inner start reuses the bar rather than making a second
        // one.
        EXPECT_EQ(display.GetBar(), bar);
        VLProgressManager::SetProgress(QStringLiteral("Loading Seam Lines"), 60);
        VLProgressManager::EndProgress();
        // The outer work goes on paused, under the same bar.
        EXPECT_EQ(VLProgressManager::GetDepth(), 1);
        EXPECT_EQ(display.GetBar(), bar);
        EXPECT_FALSE(frame.running);
        EXPECT_FALSE(View3DDrawingEnabled);
        // Reports still process events after an inner end, so the pause belongs to the outer level
        // and was not cleared with the inner one.
        EXPECT_TRUE(RunsPendingEvents([] { VLProgressManager::SetProgress(QStringLiteral("Loading Cloth"), 70); }));
    }
    VLProgressManager::EndProgress();
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    EXPECT_FALSE(VLProgressManager::HasProgressBar());
    EXPECT_TRUE(frame.running);
    EXPECT_TRUE(View3DDrawingEnabled);
    // A further end changes nothing; the next start begins afresh.
    VLProgressManager::EndProgress();
    // Had the surplus end taken the depth to -1, this start would reach 0 instead of 1. The level
    // is left open for the fixture's destructor to close.
    VLProgressManager::StartProgress(true);
    EXPECT_EQ(VLProgressManager::GetDepth(), 1);
    EXPECT_TRUE(VLProgressManager::HasProgressBar());
}

TEST_F(Progress, FocusGoesBackToTheWidgetThatHadIt)
{
    // hasFocus() is true just for a widget in the active window, so the window is activated first
    // and the focus waited for.
    window.activateWindow();
    first->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return first->hasFocus(); }));
    EXPECT_EQ(display.FindFocusedWidget(), first);
    // The bar's window takes the activation, and the work moves the window's focus elsewhere.
    VLProgressManager::StartProgress(true);
    // Moves the window's own focus widget while the bar is up. Merely activating the window again
    // would then give the focus to second, so the end has to remember first itself.
    second->setFocus();
    EXPECT_FALSE(first->hasFocus());
    VLProgressManager::EndProgress();
    // Activation comes back through window system events, so the focus is waited for and not read
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return first->hasFocus(); }));
    EXPECT_FALSE(second->hasFocus());
}

TEST_F(Progress, ResetForgetsEveryLevelWithoutRestoring)
{
    VLProgressManager::StartProgress(true);
    VLProgressManager::StartProgress(true);
    // Drops both levels together with the state they saved: the timer and the drawing stay off,
    // and the end further down finds nothing to put back.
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
    // Covers the fixture's frame with an empty slot for this test.
    ScopedService<MainFrameBase> noFrame(nullptr);
    VLProgressManager::StartProgress(true);
    // The level is counted even though nothing is shown, so that the matching end still balances
    // it.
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
    // Window and bar are halved separately in whole numbers, so the expected place has to be
    // computed the same way or odd sizes would differ by a pixel.
    EXPECT_EQ(bar->pos(), QPoint(origin.x() + window.width() / 2 - bar->width() / 2,
                                 origin.y() + window.height() / 2 - bar->height() / 2));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    const QPoint before = bar->pos();
    // The pointer goes from (40, 20) to (70, 40) in the bar's own coordinates, so the bar has to
    // follow by (30, 20). The release must not add a second shift.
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
    // Deleting a child takes it out of its parent's list, so the window does not delete it again.
    // The slot has to be emptied with it, or later users would get a dangling pointer.
    delete display;
    EXPECT_EQ(Services::Get<IProgressDisplay>(), nullptr);
}

TEST(ProgressWiring, ADisplayDestroyedWithAnOpenLevelIsAnInternalError)
{
    // Stands outside the block so that it is in place when the display is deleted and can still be
    // asked for its count afterwards.
    VeliraTest::ExpectFatalErrorBoxes fatal;
    {
        QWidget mainWindow;
        VLProgressDisplay* display = WireUi(&mainWindow);
        VLProgressManager::StartProgress(false);
        delete display;
    }
    EXPECT_EQ(fatal.Count(), 1);
    // Closes the level opened above, since the manager outlives this test and later ones expect to
    // start at depth 0.
    VLProgressManager::EndProgress();
}

namespace ProgressTestDetail {

// The notice mode as start-up leaves it when the web service sent notices, with the display the
// user interface's wiring makes.
class NoticeProgress : public ::testing::Test
{
protected:
    NoticeProgress()
    {
        window.setGeometry(60, 40, 1000, 700);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        display = WireUi(&window);
        display->origin = window.frameGeometry().topLeft();
        // The manager is handed the address of the list, a member that is already built when this
        // body runs. The destructor takes the address back before the list goes.
        VLProgressManager::SetNoticeSource(&notices);
        VLProgressManager::SetBarMode(false);
    }
    ~NoticeProgress() override
    {
        // The levels are closed first because deleting the display with one open is an internal
        // error. The mode and the source are set back afterwards, as both belong to the manager
        // and would otherwise carry over to other tests.
        while (VLProgressManager::GetDepth() > 0)
            VLProgressManager::EndProgress();
        VLProgressManager::SetBarMode(true);
        VLProgressManager::SetNoticeSource(nullptr);
        delete display;
        View3DDrawingEnabled = true;
    }

    static QVariantMap Notice(const char* title, const char* date)
    {
        return {{QStringLiteral("category"), QStringLiteral("news")},
                {QStringLiteral("title"), title},
                {QStringLiteral("RegDate"), date},
                {QStringLiteral("URL"), QStringLiteral("https://notices.example.org/n")}};
    }

    QWidget window;
    VLProgressDisplay* display = nullptr;
    TimerFrame frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
    const QVariantList notices{Notice("Spring release", "2026-03-01"), Notice("Maintenance tonight", "2026-03-02")};
};

} // namespace ProgressTestDetail

// In notice mode the progress shows the notice popup in the place of the bar: the notices above the
// progress. When the work ends the bar part goes and the notices stay until the user closes them;
// the manager is back in bar mode, so the next progress shows the bar.
TEST_F(NoticeProgress, TheNoticesShowInThePlaceOfTheBarAndStayUntilClosed)
{
    VLProgressManager::StartProgress(true);
    // The popup deletes itself later on, and a QPointer turns null at that moment, which a plain
    // pointer could not show.
    QPointer<NoticeProgressWidget> popup = display->GetNotice();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(display->GetBar(), nullptr);
    // The popup counts as a progress bar here, although GetBar() gives null for it.
    EXPECT_TRUE(VLProgressManager::HasProgressBar());
    EXPECT_FALSE(frame.running);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    VLProgressManager::SetProgress(QStringLiteral("Loading Patterns"), 40);
    EXPECT_EQ(popup->GetBar()->GetText(), QStringLiteral("Loading Patterns... 40%"));
    auto* panel = qobject_cast<NoticeListFrame*>(popup->GetPanel());
    ASSERT_NE(panel, nullptr);
    const QList<NoticeListWidgetItem*> items = panel->findChildren<NoticeListWidgetItem*>();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->title, QStringLiteral("Spring release"));
    EXPECT_EQ(items[1]->date, QStringLiteral("2026-03-02"));
    // Centred over the main window.
    EXPECT_LE(std::abs(popup->geometry().center().x() - window.frameGeometry().center().x()), 2);

    const QImage shot = WidgetShots::Grab(popup, QStringLiteral("notice-progress-popup"));
    // Equal sizes mean one image pixel per widget unit, so the widget areas used below can be
    // applied to the image as they are.
    ASSERT_EQ(shot.size(), popup->size());
    EXPECT_GE(shot.width(), 800);
    const QRect panelArea = WidgetShots::AreaIn(popup, panel);
    // The list's own background right of the entries.
    const QRect empty(panelArea.left() + 500, panelArea.top() + 70, 200, 50);
    // The area holds 200 x 50 = 10000 pixels, of which more than 9000 must be near the background
    // colour.
    EXPECT_GT(WidgetShots::PixelsNear(shot, empty, QColor(g_colorAndStyleSheet.VL_BG_POPUP_3DEPTH_COLOR), 6),
              empty.width() * empty.height() * 9 / 10);
    // The titles are written, and the bar is filled to 40 percent.
    auto* title = items[0]->findChild<QLabel*>(QStringLiteral("titleDescriptionLabel"));
    ASSERT_NE(title, nullptr);
    // A blank label would show its background alone; drawn letters with smoothed edges bring in
    // more colours.
    EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(popup, title)), 2);
    const QRect barArea = WidgetShots::AreaIn(popup, popup->GetBar());
    const QColor fill(g_colorAndStyleSheet.VL_FONT_MENU_SELECTED_COLOR);
    // Each strip is 100 x 6 = 600 pixels. The one starting 20 from the bar's left must be more
    // than half fill colour, the one starting at 200 must have almost none.
    EXPECT_GT(WidgetShots::PixelsNear(shot, QRect(barArea.left() + 20, barArea.top() + 42, 100, 6), fill, 20), 300);
    EXPECT_LT(WidgetShots::PixelsNear(shot, QRect(barArea.left() + 200, barArea.top() + 42, 100, 6), fill, 20), 30);

    VLProgressManager::EndProgress();
    EXPECT_TRUE(frame.running);
    EXPECT_FALSE(VLProgressManager::HasProgressBar());
    EXPECT_TRUE(VLProgressManager::IsBarMode());
    ASSERT_FALSE(popup.isNull());
    EXPECT_TRUE(popup->isVisible()) << "the notices stay for the user";
    EXPECT_FALSE(popup->GetBar()->isVisible());
    // The old popup is still open at this point. The display has let go of it, so GetNotice() is
    // null while the QPointer still holds the widget.
    VLProgressManager::StartProgress(true);
    EXPECT_NE(display->GetBar(), nullptr);
    EXPECT_EQ(display->GetNotice(), nullptr);
    VLProgressManager::EndProgress();

    QTest::mouseClick(panel->closePushButton, Qt::LeftButton);
    // The popup is not necessarily gone when the click returns, so its deletion is waited for
    // while events run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup.isNull(); }));
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
}

// Closing the popup while its work runs, by its Close button or by its window's own close, ends
// that progress at once: the timer runs again, the work's later reports show nothing and its own
// end changes nothing.
TEST_F(NoticeProgress, ClosingThePopupWhileTheWorkRunsEndsItsProgress)
{
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        // Closing the popup in the first round put the manager back into bar mode, so the notice
        // mode is chosen anew for each round.
        VLProgressManager::SetBarMode(false);
        frame.running = true;
        VLProgressManager::StartProgress(true);
        VLProgressManager::SetProgress(QStringLiteral("Loading"), 10);
        QPointer<NoticeProgressWidget> popup = display->GetNotice();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        if (byButton)
            QTest::mouseClick(qobject_cast<NoticeListFrame*>(popup->GetPanel())->closePushButton, Qt::LeftButton);
        else
            popup->close();
        // Checked without waiting: the progress has to end within the close itself, while the
        // widget may be deleted later.
        EXPECT_EQ(VLProgressManager::GetDepth(), 0);
        EXPECT_TRUE(frame.running);
        EXPECT_TRUE(View3DDrawingEnabled);
        EXPECT_TRUE(VLProgressManager::IsBarMode());
        EXPECT_FALSE(VLProgressManager::HasProgressBar());
        EXPECT_TRUE(QTest::qWaitFor([&] { return popup.isNull(); }));
        // The work does not know that its popup was closed and goes on reporting. That must not
        // bring up a bar in the popup's place, and its own end must leave the depth at 0.
        VLProgressManager::SetProgress(QStringLiteral("Loading"), 50);
        EXPECT_EQ(display->GetBar(), nullptr);
        VLProgressManager::EndProgress();
        EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    }
}
