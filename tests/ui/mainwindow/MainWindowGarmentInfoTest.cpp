// File > Garment Info as a person uses it: the entry clicked in the real menu, the save history
// read, the garment ID changed with the keys; OK keeps a changed ID and marks the garment modified,
// CANCEL and Escape keep nothing.
#include "OpenedWindow.h"
#include "engine/library/Library.h"
#include "engine/project/ClothFileInfo.h"
#include "engine/view/View3DBase.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogFileInfo.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <functional>

using namespace Velira;

namespace garment_info_test {

class GarmentInfo : public MainWindowScreen::OpenedWindow
{
protected:
    void TearDown() override
    {
        OpenedWindow::TearDown();
        Library::GetState().garmentId = idBefore;
    }

    // Opens the dialog from the File menu; whileOpen runs once it shows and must close it.
    void Open(const std::function<void(DialogFileInfo&)>& whileOpen)
    {
        Choose<DialogFileInfo>(window->ui.menu_File, window->ui.action_FileInfo, [&whileOpen](DialogFileInfo& dialog) {
            whileOpen(dialog);
            if (dialog.isVisible())
                dialog.reject();
        });
    }

    static void Retype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

    // The garment ID is the program's: the next test finds it as this one did.
    const QString idBefore = Library::GetState().garmentId;
};

TEST_F(GarmentInfo, TheHistoryIsListedAndOkKeepsAChangedGarmentId)
{
    view->garmentFileInfos.clear();
    const QString names[] = {QStringLiteral("anna"), QStringLiteral("jos\u00e9 %2"), QStringLiteral("li")};
    for (int index = 0; index < 3; ++index) {
        ClothFileInfo entry;
        entry.ID = names[index];
        entry.ModifCount = 10 * (index + 1);
        entry.FileVersion = 60 + index;
        entry.ClientVersion = QStringLiteral("2.3.52.%1").arg(index);
        view->garmentFileInfos.push_back(entry);
    }
    Library::GetState().garmentId = QStringLiteral("Shirt-01");
    ASSERT_FALSE(window->IsModified());

    // OK with the ID as it was changes nothing.
    Open([&](DialogFileInfo& dialog) {
        EXPECT_EQ(dialog.lineEdit->text(), QStringLiteral("Shirt-01"));
        const QStringList lines = dialog.textEdit->toPlainText().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0],
                  QStringLiteral("0 :: ID : anna   ,ModifCount : 10, FileVersion : 60, ClientVersion : 2.3.52.0 "));
        EXPECT_EQ(lines[1], QStringLiteral("1 :: ID : jos\u00e9 %2   ,ModifCount : 20, FileVersion : 61, "
                                           "ClientVersion : 2.3.52.1 "));
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2 :: ID : li ")));
        EXPECT_FALSE(dialog.textEdit->textInteractionFlags() & Qt::TextEditable) << "the history is only read";
        const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("garment-info"));
        EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(&dialog, dialog.textEdit)), 2);
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    EXPECT_EQ(Library::GetState().garmentId, QStringLiteral("Shirt-01"));
    EXPECT_FALSE(window->IsModified());

    // Edited, then declined: nothing changes.
    Open([&](DialogFileInfo& dialog) {
        Retype(dialog.lineEdit, QStringLiteral("Other"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Open([&](DialogFileInfo& dialog) {
        Retype(dialog.lineEdit, QStringLiteral("Other"));
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(Library::GetState().garmentId, QStringLiteral("Shirt-01"));
    EXPECT_FALSE(window->IsModified());

    // A cleared ID is an ID like any other: kept, and the garment needs saving.
    Open([&](DialogFileInfo& dialog) {
        Retype(dialog.lineEdit, QString());
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    EXPECT_EQ(Library::GetState().garmentId, QString());
    EXPECT_TRUE(window->IsModified());
}

} // namespace garment_info_test
