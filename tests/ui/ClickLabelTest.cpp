// The clickable label as the number-entry dialogs use it: every mouse button clicks it, and the press
// stays with the label instead of reaching the widget under it.
#include "ui/widgets/ClickLabel.h"

#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// Counts the presses that reach it.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

TEST(ClickLabel, EveryButtonClicksItAndThePressGoesNoFurther)
{
    PressCounter parent;
    parent.resize(200, 100);
    auto* label = new ClickLabel(&parent);
    label->setGeometry(10, 10, 80, 30);
    label->setText(QStringLiteral("Constrain"));
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicks(label, &ClickLabel::clicked);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        const qsizetype before = clicks.size();
        QTest::mousePress(label, button, {}, QPoint(20, 15));
        EXPECT_EQ(clicks.size(), before + 1);
        QTest::mouseRelease(label, button, {}, QPoint(20, 15));
        EXPECT_EQ(clicks.size(), before + 1) << "a release clicks nothing";
    }
    EXPECT_EQ(parent.presses, 0);
    // Beside the label the parent gets its presses as usual.
    QTest::mousePress(&parent, Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(parent.presses, 1);
    EXPECT_EQ(clicks.size(), 3);
}
