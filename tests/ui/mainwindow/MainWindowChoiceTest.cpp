// The choice among entries that the engine asks the main window for, answered as a person does:
// the preselected entry on, another one turned on with the mouse, OK, CANCEL, Escape and the title
// bar's close button.
#include "MainWindowScreen.h"
#include "engine/core/MainFrameBase.h"
#include "ui/dialogs/DialogRadioButtonListWidget.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/widgets/DialogSelectionComboBox.h"
#include "ui/widgets/TitleBar.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

#include <functional>

namespace main_window_choice_test {

// Asks through the engine's side of the window; act runs on the list once it shows.
int Ask(Velira::MainFrameBase& frame, int preselected, const std::function<void(DialogRadioButtonListWidget&)>& act)
{
    // Declared before it is assigned, so that the lambda can capture it by reference and schedule
    // itself again.
    std::function<void()> wait;
    wait = [&] {
        auto* dialog = qobject_cast<DialogRadioButtonListWidget*>(QApplication::activeModalWidget());
        // No modal widget, or one of another class, makes the cast null. Both count as "not there
        // yet" and are tried again 20 ms later.
        if (dialog == nullptr || !dialog->isVisible()) {
            QTimer::singleShot(20, wait);
            return;
        }
        // An EXPECT, so a failure here still lets act run: the box is modal, and AskChoice below
        // returns only once something closes it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        act(*dialog);
    };
    // Set before the call, because AskChoice blocks until the box is answered; the timer fires in
    // the box's own event loop. The lambda uses wait and act by reference, both alive while the
    // call lasts.
    QTimer::singleShot(20, wait);
    return frame.AskChoice(QStringLiteral("Load Accessory"), QStringLiteral("Select Avatar"),
                           {QStringLiteral("Female"), QStringLiteral("Male"), QStringLiteral("Kid")}, preselected);
}

QRadioButton* Entry(DialogRadioButtonListWidget& dialog, int row)
{
    // Each entry is a radio button laid over its list row, so its check state is read from that
    // widget and not from the list's current row.
    return qobject_cast<QRadioButton*>(dialog.listWidget->itemWidget(dialog.listWidget->item(row)));
}

TEST(MainWindowChoice, TheEntryTurnedOnComesBackAndCancelIsNoChoice)
{
    const std::unique_ptr<VeliraRuzivodi> window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    Velira::MainFrameBase& frame = *window;

    EXPECT_EQ(Ask(frame, 1,
                  [&window](DialogRadioButtonListWidget& dialog) {
                      EXPECT_EQ(dialog.parentWidget(), window.get());
                      EXPECT_TRUE(Entry(dialog, 1)->isChecked());
                      QTest::mouseClick(dialog.okButton, Qt::LeftButton);
                  }),
              1);
    // Male (1) is preselected and Kid (2) clicked, so a result of 2 can only come from the click.
    EXPECT_EQ(Ask(frame, 1,
                  [](DialogRadioButtonListWidget& dialog) {
                      QRadioButton* kid = Entry(dialog, 2);
                      // A radio button takes clicks only on its indicator and text. In a row wider
                      // than its caption the centre could miss both, so the click goes near the
                      // left edge.
                      QTest::mouseClick(kid, Qt::LeftButton, Qt::NoModifier, QPoint(8, kid->height() / 2));
                      QTest::mouseClick(dialog.okButton, Qt::LeftButton);
                  }),
              2);
    // Row 0 is preselected, so -1 shows that cancelling drops the preselection and is told apart
    // from choosing the first entry.
    EXPECT_EQ(Ask(frame, 0,
                  [](DialogRadioButtonListWidget& dialog) { QTest::mouseClick(dialog.cancelButton, Qt::LeftButton); }),
              -1);
    EXPECT_EQ(Ask(frame, 0, [](DialogRadioButtonListWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }), -1);
    // The title bar's close button closes the box as CANCEL does.
    EXPECT_EQ(Ask(frame, 1,
                  [](DialogRadioButtonListWidget& dialog) {
                      QTest::mouseClick(dialog.titleBar->CloseButton(), Qt::LeftButton);
                      EXPECT_FALSE(dialog.isVisible()) << "the close button left the box open";
                      // Rejecting a box that stayed open ends its event loop, so the test fails
                      // instead of hanging.
                      if (dialog.isVisible())
                          dialog.reject();
                  }),
              -1);
    // Nothing preselected and nothing turned on: OK chooses nothing.
    EXPECT_EQ(
        Ask(frame, -1, [](DialogRadioButtonListWidget& dialog) { QTest::mouseClick(dialog.okButton, Qt::LeftButton); }),
        -1);
}

// Without a prompt (the pose file's avatar lookup asks so) the names come in a combo box.
TEST(MainWindowChoice, WithoutAPromptTheNamesComeInAComboBox)
{
    const std::unique_ptr<VeliraRuzivodi> window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    Velira::MainFrameBase& frame = *window;
    // The two names are equal, so only the returned index can tell which entry was chosen.
    const QStringList names{QStringLiteral("Female_V2"), QStringLiteral("Female_V2")};
    struct Case
    {
        const char* what;
        std::function<void(DialogSelectionComboBox&)> act;
        int chosen;
    };
    const Case cases[] = {
        {"first entry current, OK", [](DialogSelectionComboBox& d) { QTest::mouseClick(d.okButton, Qt::LeftButton); },
         0},
        {"Down, then OK",
         [](DialogSelectionComboBox& d) {
             d.comboBox->setFocus();
             // On the closed combo box, Down moves the current entry from 0 to 1, the index OK
             // then returns.
             QTest::keyClick(d.comboBox, Qt::Key_Down);
             QTest::mouseClick(d.okButton, Qt::LeftButton);
         },
         1},
        {"CANCEL", [](DialogSelectionComboBox& d) { QTest::mouseClick(d.cancelButton, Qt::LeftButton); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int shown = 0;
        std::function<void()> wait;
        wait = [&] {
            auto* dialog = qobject_cast<DialogSelectionComboBox*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                QTimer::singleShot(20, wait);
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            ++shown;
            // Equal names are not merged: both stay in the list.
            EXPECT_EQ(dialog->comboBox->count(), 2);
            c.act(*dialog);
        };
        QTimer::singleShot(20, wait);
        EXPECT_EQ(frame.AskChoice(QStringLiteral("Avatar Selection"), QString(), names, 0), c.chosen);
        // Without this count, a call that returned -1 without showing a box would pass the CANCEL
        // case.
        EXPECT_EQ(shown, 1);
    }
}

} // namespace main_window_choice_test
