// "Import Pattern", the choice of one size and a quarter turn of a graded pattern file, used with
// the mouse and the keys: Load takes the selected size, a double click takes the clicked one at
// once, Load with nothing selected asks again, and with no size only Cancel is left.
#include "ui/dialogs/DialogSelectSize.h"

#include "engine/core/MessageBoxService.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/widgets/TitleBar.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

using namespace Velira;

namespace dialog_select_size_test {

// Takes the dialog through its ways of closing and checks the result, the chosen size and mostly
// the visibility after each. The dialogs are opened with show and not exec, so the test body keeps
// control and can send input and look at the state between steps. Each test builds its own
// dialogs, mostly from this list, whose order gives the row numbers used below: 0 is S and 3 is
// XL.
const QStringList kSizes{QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L"), QStringLiteral("XL")};

// The point is in coordinates of the list's viewport, so clicks that use it have to be sent to
// viewport() and not to the list itself.
QPoint RowCentre(QListWidget* list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// No row is clicked here, so the S at the end shows that the first size is selected from the
// start.
TEST(DialogSelectSize, LoadTakesTheFirstSizeAndTheRotationChosen)
{
    DialogSelectSize dialog(kSizes);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Pattern"));
    EXPECT_EQ(dialog.size(), QSize(313, 379));
    ASSERT_EQ(dialog.sizeList->count(), 4);
    EXPECT_EQ(dialog.sizeList->item(2)->text(), QStringLiteral("L"));
    EXPECT_TRUE(dialog.NoRotation->isChecked());
    EXPECT_EQ(dialog.okButton->text(), QStringLiteral("Load"));

    const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("select-size"));
    EXPECT_EQ(shot.size(), dialog.size());
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 10);

    // Aims at the indicator on the left at half height; the middle of a wide radio button can lie
    // beyond its caption, where a click does nothing.
    QTest::mouseClick(dialog.CounterClockwise, Qt::LeftButton, {}, QPoint(6, dialog.CounterClockwise->height() / 2));
    EXPECT_TRUE(dialog.CounterClockwise->isChecked());
    EXPECT_FALSE(dialog.NoRotation->isChecked());
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedSize, QStringLiteral("S"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(DialogSelectSize, ADoubleClickTakesThatSizeAtOnce)
{
    DialogSelectSize dialog(kSizes);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* rows = dialog.sizeList->viewport();
    // Selects M first, so that XL at the end can only come from the double click and not from an
    // earlier selection.
    QTest::mouseClick(rows, Qt::LeftButton, {}, RowCentre(dialog.sizeList, 1));
    // A person's double click: the first press selects the row, the second one opens it.
    QTest::mouseClick(rows, Qt::LeftButton, {}, RowCentre(dialog.sizeList, 3));
    // Qt's item views accept a double click only on the row that was pressed last; on a different
    // row it counts as a plain press.
    QTest::mouseDClick(rows, Qt::LeftButton, {}, RowCentre(dialog.sizeList, 3));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedSize, QStringLiteral("XL"));
}

TEST(DialogSelectSize, LoadWithNothingSelectedAsksAgain)
{
    // Has to exist before Load is clicked: it records the message, so the test can read it without
    // a box to dismiss.
    VeliraTest::RecordingMessageBoxService boxes;
    DialogSelectSize dialog(kSizes);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* rows = dialog.sizeList->viewport();
    // The first row starts selected and a plain click would keep it so; with Ctrl the click
    // toggles it off.
    QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, RowCentre(dialog.sizeList, 0));
    ASSERT_TRUE(dialog.sizeList->selectedItems().isEmpty());
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("No Size selected - Select a Size."));
    EXPECT_TRUE(dialog.isVisible()) << "the dialog waits for a new choice";
    // A refused Load leaves the size empty, so a caller cannot mistake it for a choice.
    EXPECT_TRUE(dialog.selectedSize.isEmpty());

    // The keys choose as well: Down selects the next row, Load takes it.
    dialog.sizeList->setFocus();
    QTest::keyClick(dialog.sizeList, Qt::Key_Down);
    QTest::keyClick(dialog.sizeList, Qt::Key_Space);
    // Exactly one row must be selected before front() is used, which is undefined on an empty
    // list.
    ASSERT_EQ(dialog.sizeList->selectedItems().size(), 1);
    // Read before Load closes the dialog, and compared afterwards, so the test does not depend on
    // which row the keys reach.
    const QString chosen = dialog.sizeList->selectedItems().front()->text();
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedSize, chosen);
}

TEST(DialogSelectSize, OneSizeIsTakenAndNoSizeLeavesOnlyCancel)
{
    {
        DialogSelectSize dialog(QStringList{QStringLiteral("36")});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.selectedSize, QStringLiteral("36"));
    }
    // The braces matter: dialog(QStringList()) would be parsed as the declaration of a function.
    DialogSelectSize dialog{QStringList{}};
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.okButton->isEnabled());
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    // A QDialog's result starts as 0, which equals Rejected, so it is the visibility check below
    // that proves Cancel closed the window.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.selectedSize.isEmpty());

    // The caption's close button rejects as well.
    DialogSelectSize closed(kSizes);
    closed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&closed));
    auto* caption = closed.findChild<TitleBar*>();
    ASSERT_NE(caption, nullptr);
    // Takes the first tool button found in the caption, so this relies on the close button being
    // that one.
    auto* close = caption->findChild<QToolButton*>();
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(closed.result(), QDialog::Rejected);
    EXPECT_FALSE(closed.isVisible());
}

} // namespace dialog_select_size_test
