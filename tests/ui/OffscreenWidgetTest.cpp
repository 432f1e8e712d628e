// Guards the widget test set-up: widgets run on the offscreen platform and receive input.
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

// Puts a line edit and a push button into a plain window on the offscreen platform, then types
// into one and clicks the other. The typed text must arrive whole and the click must be signalled
// exactly once.
TEST(OffscreenWidget, ReceivesKeysAndClicks)
{
    // ASSERT ends the test here on any other platform, where the results below would prove nothing
    // about offscreen input.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    layout->addWidget(edit);
    layout->addWidget(button);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClicks(edit, QStringLiteral("sleeve"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("sleeve"));
    EXPECT_EQ(clicked.count(), 1);
}
