// The message that follows the mouse cursor.
#include "ui/widgets/CursorMsgLabel.h"

#include <gtest/gtest.h>

#include <QtGui/QCursor>
#include <QtTest/QTest>

using namespace Velira;

TEST(CursorMsgLabel, FollowsTheCursorWhileItHasAMessage)
{
    CursorMsgLabel label;
    label.SetupLabel();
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

    label.SetMessage(QString());
    EXPECT_FALSE(label.isVisible());
    EXPECT_EQ(label.followTimerId, 0);
    // Without the timer the label stays where it is.
    const QPoint still = label.pos();
    QCursor::setPos(10, 10);
    QTest::qWait(60);
    EXPECT_EQ(label.pos(), still);
}
