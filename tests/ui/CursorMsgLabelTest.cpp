// The message that follows the mouse pointer.
#include "ui/widgets/CursorMsgLabel.h"

#include <gtest/gtest.h>

#include <QtCore/QAbstractEventDispatcher>
#include <QtGui/QCursor>
#include <QtTest/QTest>

using namespace Velira;

TEST(CursorMsgLabel, FollowsTheCursorWhileItHasAMessage)
{
    // Made a note window by its construction alone.
    CursorMsgLabel label;
    EXPECT_TRUE(label.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(label.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(label.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(label.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(label.followTimerId, 0);

    QCursor::setPos(300, 200);
    label.SetMessage(QStringLiteral("Click a point on the outline"));
    EXPECT_TRUE(label.isVisible());
    EXPECT_NE(label.followTimerId, 0);
    EXPECT_EQ(label.text(), QStringLiteral("Click a point on the outline"));
    const QSize size = label.size();
    EXPECT_TRUE(QTest::qWaitFor([&label] { return label.pos() == QCursor::pos() + QPoint(20, 2); }));
    QCursor::setPos(420, 260);
    EXPECT_TRUE(QTest::qWaitFor([&label] { return label.pos() == QCursor::pos() + QPoint(20, 2); }));
    EXPECT_EQ(label.size(), size);

    // The same text again replaces the timer: one timer runs, of 15 ms.
    label.SetMessage(QStringLiteral("Click a point on the outline"));
    EXPECT_NE(label.followTimerId, 0);
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(&label);
    ASSERT_EQ(timers.size(), 1) << "the replaced timer no longer runs";
    EXPECT_EQ(timers.front().timerId, label.followTimerId);
    EXPECT_EQ(timers.front().interval, 15);

    label.SetMessage(QString());
    EXPECT_FALSE(label.isVisible());
    EXPECT_EQ(label.followTimerId, 0);
    // Without the timer the label stays where it is.
    const QPoint still = label.pos();
    QCursor::setPos(10, 10);
    QTest::qWait(60);
    EXPECT_EQ(label.pos(), still);
    // An empty text on a label that shows nothing only keeps it hidden.
    label.SetMessage(QString());
    EXPECT_FALSE(label.isVisible());
    EXPECT_EQ(label.followTimerId, 0);
}
