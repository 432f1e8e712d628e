// The main window's large docks driven from their own title bar with real mouse events: floating,
// docking, maximising over the screen, restoring and closing.
#include "ui/widgets/VLMainDockWidget.h"

#include "support/WidgetShots.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

using namespace WidgetShots;

namespace main_dock_widget_test {

// Shows one dock in a real main window and checks what its title bar does to it and what the bar
// shows afterwards. Input goes in as mouse events on the bar or its buttons, or as a call on the
// dock. Results are read from the dock's geometry and floating state, the bar's flags, and the
// picture names in the buttons' style sheets. The fixture builds a fresh window and dock for a
// test, starting docked, so a test that needs a floating dock has to float it first.
class MainDockWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.setCentralWidget(new QWidget(&host));
        // The host is the parent and deletes the dock, so the fixture keeps a plain pointer and
        // frees nothing.
        dock = new VLMainDockWidget(&host, &host);
        dock->setObjectName(QStringLiteral("dockWidget_Test"));
        dock->setWidget(new QWidget(dock));
        dock->widget()->setMinimumSize(300, 200);
        dock->setWindowTitle(QStringLiteral("Untitled"));
        host.addDockWidget(Qt::LeftDockWidgetArea, dock, Qt::Horizontal);
        host.setGeometry(60, 60, 900, 600);
        host.show();
        // A fatal failure here makes gtest skip the test body, so no mouse event is sent to a
        // window that is not on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    VLMainDockWidgetTitleBar* Bar() const { return dock->GetTitleBar(); }
    // The picture a button shows is known only by the file name in its style sheet, so the tests
    // search that text.
    QString FloatSheet() const { return Bar()->GetFloatingButton()->styleSheet(); }
    QString MaxSheet() const { return Bar()->GetMaxButton()->styleSheet(); }
    // Asks whether the button would show if the bar did, so the answer does not depend on the
    // state of the windows around it.
    bool MaxShown() const { return Bar()->GetMaxButton()->isVisibleTo(Bar()); }
    // The screen area a maximised dock fills: the available area, one pixel lower.
    QRect FilledArea() const
    {
        // Read anew at each call from the screen the dock is on at that moment. An available area
        // 1040 high gives a dock 1039 high.
        const QRect area = dock->screen()->availableGeometry();
        return QRect(area.x(), area.y(), area.width(), area.height() - 1);
    }
    void DoubleClickBar() const { QTest::mouseDClick(Bar(), Qt::LeftButton, {}, QPoint(20, Bar()->height() / 2)); }

    QMainWindow host;
    VLMainDockWidget* dock = nullptr;
};

TEST_F(MainDockWidget, ANewDockShowsItsTitleWithTheFloatAndCloseButtons)
{
    EXPECT_EQ(dock->titleBarWidget(), Bar());
    EXPECT_EQ(Bar()->objectName(), QStringLiteral("m_TitleBar"));
    EXPECT_EQ(dock->features(),
              QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(dock->GetOwner(), &host);
    EXPECT_EQ(Bar()->GetTitleLabel()->text(), QStringLiteral("Untitled"));
    dock->setWindowTitle(QStringLiteral("coat.zpac"));
    EXPECT_EQ(Bar()->GetTitleLabel()->text(), QStringLiteral("coat.zpac"));
    EXPECT_TRUE(Bar()->GetFloatingButton()->isVisible());
    EXPECT_TRUE(Bar()->GetCloseButton()->isVisible());
    EXPECT_FALSE(MaxShown());
    EXPECT_TRUE(FloatSheet().contains(QLatin1String("WidgetTitlebar_btn_win_floating_none.png")));

    // The bar shows its skin and the pictures of its buttons: the float arrow and the close cross
    // stand out of the bar's ground, and the title is written in the middle.
    const QImage shot = Grab(&host, QStringLiteral("main-dock-docked"));
    const QRect bar = AreaIn(&host, Bar());
    ASSERT_GE(bar.height(), 24);
    // One pixel near the left edge at mid height stands for the bar's ground; both brightness
    // checks below are measured against it.
    const QRgb ground = shot.pixel(bar.left() + 5, bar.center().y());
    for (QToolButton* button : {Bar()->GetFloatingButton(), Bar()->GetCloseButton()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        const QRect area = AreaIn(&host, button);
        // Counts pixels more than 60 grey levels brighter than the ground. With a ground of 40 a
        // pixel must be above 100, and at least 13 such pixels are needed.
        int marked = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                marked += qGray(shot.pixel(x, y)) > qGray(ground) + 60 ? 1 : 0;
        }
        EXPECT_GT(marked, 12);
    }
    EXPECT_LT(qGray(ground), 80) << "the dark skin of the bar";
}

TEST_F(MainDockWidget, DoubleClicksFloatThenMaximiseAndTheButtonRestoresTheFormerGeometry)
{
    DoubleClickBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock->isFloating(); }));
    EXPECT_TRUE(Bar()->floating);
    EXPECT_TRUE(MaxShown());
    // The leading underscore matters in these names: "_refloating_none.png" does not contain
    // "_floating_none.png", so the docked and the floating picture cannot be mistaken for each
    // other.
    EXPECT_TRUE(FloatSheet().contains(QLatin1String("_refloating_none.png")));
    EXPECT_TRUE(MaxSheet().contains(QLatin1String("_fit_none.png")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
    dock->setGeometry(200, 150, 420, 300);
    // The window system may apply a new geometry late. The former geometry is read only once it
    // has arrived, or the restore would be compared with a stale rectangle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock->geometry() == QRect(200, 150, 420, 300); }));
    const QRect before = dock->geometry();

    // The same gesture that floated the docked dock now maximises it, because it is already
    // floating.
    DoubleClickBar();
    EXPECT_TRUE(Bar()->maximized);
    EXPECT_EQ(dock->geometry(), FilledArea());
    // Filling the screen is done through the geometry alone; Qt's own maximised window state stays
    // unset.
    EXPECT_FALSE(dock->isMaximized());
    // This is a field of the dock, not QWidget's function of the same name, and it holds the
    // rectangle the button goes back to.
    EXPECT_EQ(dock->normalGeometry, before);
    EXPECT_TRUE(MaxSheet().contains(QLatin1String("_resize_none.png")));

    QTest::mouseClick(Bar()->GetMaxButton(), Qt::LeftButton);
    EXPECT_FALSE(Bar()->maximized);
    EXPECT_EQ(dock->geometry(), before);
    EXPECT_TRUE(MaxSheet().contains(QLatin1String("_fit_none.png")));
    Grab(dock, QStringLiteral("main-dock-floating"));
}

TEST_F(MainDockWidget, DockingAMaximisedDockKeepsItMaximisedAndDraggingItRestoresTheButton)
{
    QTest::mouseClick(Bar()->GetFloatingButton(), Qt::LeftButton);
    ASSERT_TRUE(dock->isFloating());
    QTest::mouseClick(Bar()->GetMaxButton(), Qt::LeftButton);
    ASSERT_TRUE(Bar()->maximized);

    // Back into its place: the maximise button goes, the flag stays for the next float.
    QTest::mouseClick(Bar()->GetFloatingButton(), Qt::LeftButton);
    EXPECT_FALSE(dock->isFloating());
    EXPECT_FALSE(MaxShown());
    EXPECT_TRUE(FloatSheet().contains(QLatin1String("_floating_none.png")));
    EXPECT_TRUE(Bar()->maximized);
    QTest::mouseClick(Bar()->GetFloatingButton(), Qt::LeftButton);
    EXPECT_TRUE(MaxShown());
    EXPECT_TRUE(MaxSheet().contains(QLatin1String("_resize_none.png")));

    // A drag of the floating, maximised dock: it is no longer in the screen-filling place.
    const QPoint at(20, Bar()->height() / 2);
    // Built by hand so that the left button counts as held during the move, which is what makes it
    // a drag; no press is sent before it.
    QMouseEvent move(QEvent::MouseMove, at, Bar()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the flag and the picture can be checked on the next lines.
    QApplication::sendEvent(Bar(), &move);
    EXPECT_FALSE(Bar()->maximized);
    EXPECT_TRUE(MaxSheet().contains(QLatin1String("_fit_none.png")));
}

TEST_F(MainDockWidget, FloatingAndDockingByTheDockItselfReachTheBar)
{
    // What a drag out of and back into the dock area does: the dock changes its own floating state.
    struct Case
    {
        bool floating;
        bool maxShown;
    };
    // The dock starts docked, so each of the three steps is a real change of state. The last one
    // shows that the bar still follows after a full round.
    for (const Case c : {Case{true, true}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.floating);
        dock->setFloating(c.floating);
        EXPECT_EQ(Bar()->floating, c.floating);
        EXPECT_EQ(MaxShown(), c.maxShown);
    }
}

TEST_F(MainDockWidget, TheCloseButtonHidesTheDockBeforeItTellsTheMainWindow)
{
    int told = 0;
    // Starts as true so that the check below also fails if the signal does not come at all.
    bool visibleWhenTold = true;
    QObject::connect(dock, &VLMainDockWidget::CloseButtonClicked, [&] {
        ++told;
        // Read while the signal is being emitted, which is what proves the order: the dock is
        // already hidden when its receivers run.
        visibleWhenTold = dock->isVisible();
    });
    QTest::mouseClick(Bar()->GetCloseButton(), Qt::LeftButton);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(visibleWhenTold);
    EXPECT_FALSE(dock->isVisible());
}

} // namespace main_dock_widget_test
