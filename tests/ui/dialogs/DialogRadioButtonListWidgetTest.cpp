// The radio-button list as a person uses it: the preselected entry is on, turning another on makes
// it the chosen one and the current row, OK accepts and Escape cancels.
#include "ui/dialogs/DialogRadioButtonListWidget.h"
#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <functional>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace radio_list_test {

// Drives the dialog through its real modal loop with simulated clicks and keys, then reads the
// choice from currentIndex and the way it closed from the result of exec. Run queues the input
// before it calls exec, which blocks until the dialog closes, so the function passed in has to end
// by closing it. Radio looks up the button by row and gives null if that row carries no radio
// button.
QRadioButton* Radio(DialogRadioButtonListWidget& dialog, int index)
{
    return qobject_cast<QRadioButton*>(dialog.listWidget->itemWidget(dialog.listWidget->item(index)));
}

// Runs the dialog modally; act is done once it shows.
int Run(DialogRadioButtonListWidget& dialog, const std::function<void()>& act)
{
    // The zero timer fires once exec has started its event loop. Capturing by reference works
    // because exec returns before Run does, and the captured names outlive it.
    QTimer::singleShot(0, &dialog, [&] {
        // An EXPECT and not an ASSERT: returning here would skip act, and nothing would then close
        // the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        act();
    });
    return dialog.exec();
}

} // namespace radio_list_test

TEST(DialogRadioButtonListWidget, TheEntryTurnedOnIsTheChoice)
{
    using radio_list_test::Radio;
    using radio_list_test::Run;
    // Equal texts are told apart by their places.
    const QStringList entries = {QStringLiteral("Avatar"), QStringLiteral("Avatar"), QStringLiteral("Other")};
    {
        // Place 1 is the second of the two equal texts, so a preselection that searched by text
        // would stop at place 0 and fail.
        DialogRadioButtonListWidget dialog(nullptr, QStringLiteral("Load Accessory"), QStringLiteral("Select Avatar"),
                                           entries, 1);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Load Accessory"));
        EXPECT_EQ(dialog.label->text(), QStringLiteral("Select Avatar"));
        ASSERT_EQ(dialog.listWidget->count(), 3);
        EXPECT_EQ(dialog.currentIndex, 1);
        EXPECT_TRUE(Radio(dialog, 1)->isChecked());
        EXPECT_EQ(Radio(dialog, 2)->objectName(), QStringLiteral("2"));
        EXPECT_EQ(dialog.listWidget->item(0)->sizeHint().height(), 30);
        const int result = Run(dialog, [&] {
            const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("radio_button_list"));
            EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(&dialog, dialog.listWidget)), 2);
            QTest::mouseClick(Radio(dialog, 2), Qt::LeftButton, Qt::NoModifier,
                              QPoint(8, Radio(dialog, 2)->height() / 2));
            // Checked before OK is clicked: the index follows the button as soon as it is turned
            // on and does not wait for acceptance.
            EXPECT_EQ(dialog.currentIndex, 2);
            EXPECT_EQ(dialog.listWidget->currentRow(), 2);
            EXPECT_FALSE(Radio(dialog, 1)->isChecked());
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(dialog.currentIndex, 2);
    }
    {
        DialogRadioButtonListWidget dialog(nullptr, QStringLiteral("Title"), QString(), entries, 0);
        // QDialog turns Escape into reject, which ends exec; no button is involved.
        const int result = Run(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        EXPECT_EQ(result, QDialog::Rejected);
    }
}
