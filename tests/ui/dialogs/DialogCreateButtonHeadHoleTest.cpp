// The add-button dialog as a person answers it: its title for a button or a buttonhole, the face
// row shown or left out, the layer count that stops at 1, and OK, CANCEL, Escape and the title
// bar's close button deciding what exec answers. Its pictures are grabbed, checked and saved.
#include "ui/dialogs/DialogCreateButtonHeadHole.h"
#include "support/ImageShots.h"
#include "support/WidgetShots.h"
#include "ui/widgets/TitleBar.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

#include <functional>

using Velira::DialogCreateButtonHeadHole;

namespace {

// Runs the answer on the dialog once exec shows it, then returns what exec gave.
int ExecWith(DialogCreateButtonHeadHole& dialog, std::function<void(DialogCreateButtonHeadHole&)> answer)
{
    QTimer::singleShot(0, [&dialog, answer] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isVisible(); }));
        answer(dialog);
    });
    return dialog.exec();
}

QString TitleText(DialogCreateButtonHeadHole& dialog)
{
    for (QLabel* label : dialog.titleBar->findChildren<QLabel*>())
        if (!label->text().trimmed().isEmpty())
            return label->text();
    return QString();
}

} // namespace

TEST(DialogCreateButtonHeadHole, OkGivesTheFaceAndTheLayersTheUserChose)
{
    DialogCreateButtonHeadHole dialog(true, false);
    const int answer = ExecWith(dialog, [](DialogCreateButtonHeadHole& d) {
        EXPECT_EQ(TitleText(d), QStringLiteral("Add Button"));
        EXPECT_TRUE(d.widget->isVisible());
        EXPECT_EQ(d.comboBoxFace->count(), 2);
        EXPECT_EQ(d.comboBoxFace->itemText(0), QStringLiteral("Front"));
        EXPECT_EQ(d.comboBoxFace->itemText(1), QStringLiteral("Back"));
        // The layer count does not go below 1, and two steps up make 3.
        d.spinBoxNOL->setFocus();
        QTest::keyClick(d.spinBoxNOL, Qt::Key_Down);
        EXPECT_EQ(d.spinBoxNOL->value(), 1);
        QTest::keyClick(d.spinBoxNOL, Qt::Key_Up);
        QTest::keyClick(d.spinBoxNOL, Qt::Key_Up);
        d.comboBoxFace->setFocus();
        QTest::keyClick(d.comboBoxFace, Qt::Key_Down);
        const QImage shot = WidgetShots::Grab(&d, QStringLiteral("add-button-dialog"));
        EXPECT_EQ(shot.size(), d.size());
        EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 4) << "the rows and buttons are drawn";
        QTest::mouseClick(d.pushButtonOK, Qt::LeftButton);
    });
    EXPECT_EQ(answer, QDialog::Accepted);
    EXPECT_EQ(dialog.spinBoxNOL->value(), 3);
    EXPECT_EQ(dialog.comboBoxFace->currentIndex(), 1);
}

TEST(DialogCreateButtonHeadHole, WithoutTheFaceRowTheDialogShrinksToTheLayerRow)
{
    DialogCreateButtonHeadHole full(false, false);
    full.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&full));
    const int fullHeight = full.height();
    full.hide();

    DialogCreateButtonHeadHole dialog(false, true);
    ExecWith(dialog, [fullHeight](DialogCreateButtonHeadHole& d) {
        EXPECT_EQ(TitleText(d), QStringLiteral("Add Buttonhole"));
        EXPECT_FALSE(d.widget->isVisible());
        EXPECT_TRUE(d.spinBoxNOL->isVisible());
        EXPECT_LT(d.height(), fullHeight);
        const QImage shot = WidgetShots::Grab(&d, QStringLiteral("add-buttonhole-dialog"));
        EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 4);
        QTest::mouseClick(d.pushButtonOK, Qt::LeftButton);
    });
}

TEST(DialogCreateButtonHeadHole, CancelEscapeAndTheCloseButtonAnswerRejected)
{
    const std::function<void(DialogCreateButtonHeadHole&)> ways[] = {
        [](DialogCreateButtonHeadHole& d) { QTest::mouseClick(d.pushButtonCancel, Qt::LeftButton); },
        [](DialogCreateButtonHeadHole& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](DialogCreateButtonHeadHole& d) {
            const QList<QToolButton*> buttons = d.titleBar->findChildren<QToolButton*>();
            ASSERT_FALSE(buttons.isEmpty());
            QTest::mouseClick(buttons.front(), Qt::LeftButton);
        },
    };
    for (const auto& way : ways) {
        DialogCreateButtonHeadHole dialog(true, false);
        EXPECT_EQ(ExecWith(dialog, way), QDialog::Rejected);
    }
}

// The button tools ask through Ask: it opens the dialog as a person answers it and hands back the
// layer count and the face chosen, or false for CANCEL; without the face row the face is 0.
TEST(DialogCreateButtonHeadHole, AskHandsTheAnswerToTheButtonTools)
{
    const auto answerWith = [](int ups, int face, bool ok) {
        QTimer::singleShot(0, [ups, face, ok] {
            DialogCreateButtonHeadHole* dialog = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* found = qobject_cast<DialogCreateButtonHeadHole*>(widget); found && found->isVisible())
                        dialog = found;
                return dialog != nullptr;
            }));
            dialog->spinBoxNOL->setFocus();
            for (int i = 0; i < ups; ++i)
                QTest::keyClick(dialog->spinBoxNOL, Qt::Key_Up);
            if (dialog->widget->isVisible())
                dialog->comboBoxFace->setCurrentIndex(face);
            QTest::mouseClick(ok ? dialog->pushButtonOK : dialog->pushButtonCancel, Qt::LeftButton);
        });
    };
    int layers = 0;
    int face = 0;
    answerWith(2, 1, true);
    ASSERT_TRUE(DialogCreateButtonHeadHole::Ask(true, true, layers, face));
    EXPECT_EQ(layers, 3);
    EXPECT_EQ(face, 1);
    answerWith(1, 1, true);
    ASSERT_TRUE(DialogCreateButtonHeadHole::Ask(false, false, layers, face));
    EXPECT_EQ(layers, 2);
    EXPECT_EQ(face, 0);
    answerWith(1, 0, false);
    EXPECT_FALSE(DialogCreateButtonHeadHole::Ask(true, true, layers, face));
}
