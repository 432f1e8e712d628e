// The one-line text input as a person uses it: the proposal selected so that typing replaces it,
// OK handing back the typed text and the check box, Escape declining; the picture and check-box
// rows only when asked for.
#include "ui/widgets/DialogInsertString.h"
#include "support/WidgetShots.h"
#include "ui/widgets/VLFrame.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <functional>

namespace insert_string_test {

// Runs the dialog modally; act is done once it shows.
int RunDialog(DialogInsertString& dialog, const std::function<void()>& act)
{
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        act();
    });
    return dialog.exec();
}

TEST(DialogInsertString, TypingReplacesTheProposalAndOkHandsBackTextAndCheckBox)
{
    DialogInsertString dialog(nullptr, QStringLiteral("Set AVT Properties."), QStringLiteral("Avatar ID: "),
                              QStringLiteral("Proposed"), true, QStringLiteral("Using old pose."), false, QPixmap());
    EXPECT_EQ(dialog.label->text(), QStringLiteral("Avatar ID: "));
    EXPECT_EQ(dialog.okButton->text(), QStringLiteral("OK"));
    const int result = RunDialog(dialog, [&] {
        EXPECT_TRUE(dialog.checkBoxFrame->isVisible());
        EXPECT_FALSE(dialog.customLabel->isVisible());
        EXPECT_EQ(dialog.lineEdit->selectedText(), QStringLiteral("Proposed"));
        QTest::keyClicks(dialog.lineEdit, QStringLiteral("Model-17"));
        QTest::mouseClick(dialog.checkBox, Qt::LeftButton, {}, QPoint(6, dialog.checkBox->height() / 2));
        const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("insert-string-with-check-box"));
        EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(&dialog, dialog.inputFrame)), 3);
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.lineEdit->text(), QStringLiteral("Model-17"));
    EXPECT_TRUE(dialog.checkBox->isChecked());
}

TEST(DialogInsertString, ThePictureTakesItsOwnSizeAndEscapeDeclines)
{
    QPixmap picture(43, 36);
    picture.fill(QColor(40, 120, 230));
    DialogInsertString plain(nullptr, QStringLiteral("Colorway Name"), QString(), QStringLiteral("Colorway_2"), false,
                             QString(), false, QPixmap());
    DialogInsertString pictured(nullptr, QStringLiteral("Color Swatch Name"), QStringLiteral("Name"),
                                QStringLiteral("Ocean"), false, QString(), true, picture);
    EXPECT_EQ(pictured.customLabel->size(), QSize(43, 36));
    // Without the picture and the check box only the prompt row and the buttons remain.
    EXPECT_EQ(plain.size(), plain.minimumSizeHint());
    EXPECT_LT(plain.height(), pictured.minimumSizeHint().height()) << "the taller picture makes its row taller";
    const int result = RunDialog(pictured, [&] {
        EXPECT_FALSE(pictured.checkBoxFrame->isVisible());
        EXPECT_TRUE(pictured.customLabel->isVisible());
        WidgetShots::Grab(&pictured, QStringLiteral("insert-string-with-picture"));
        QTest::keyClick(&pictured, Qt::Key_Escape);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(RunDialog(plain, [&] { QTest::mouseClick(plain.cancelButton, Qt::LeftButton); }), QDialog::Rejected);
}

} // namespace insert_string_test
