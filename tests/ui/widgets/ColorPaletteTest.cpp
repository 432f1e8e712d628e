// The modal colour dialog as a person uses it: its layout and remembered size, the library toggle,
// the eyedropper and Escape, OK and Cancel with the custom palette saved on the way out.
#include "WidgetShots.h"

#include "ui/widgets/ColorSwatchFile.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLColorPalettePieces.h"
#include "ui/widgets/VLDockingBar.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace Velira;
using namespace WidgetShots;

namespace {

QSettings Store(const char* name)
{
    return QSettings(GetVersionInfo().GetProductFullName(), QString::fromLatin1(name));
}

class ColorPalette : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Store("Palette").clear();
        Store("Path").clear();
        ASSERT_TRUE(paletteFolder.isValid());
        Store("Path").setValue(QStringLiteral("CustomPaletteFolderPath"), paletteFolder.path() + QLatin1Char('/'));
    }

    QString SavedPalette() const { return paletteFolder.path() + QStringLiteral("/CustomPalette.aco"); }

    static void Show(VLColorPalette& dialog)
    {
        dialog.move(40, 40);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QTemporaryDir paletteFolder;
};

QPushButton* Button(VLColorPalette& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

TEST_F(ColorPalette, OpensOpaqueOnItsColourWithLibraryAndButtons)
{
    VLColorPalette dialog(nullptr, QColor(200, 40, 20, 90));
    EXPECT_EQ(dialog.GetCurrentColor(), QColor(200, 40, 20, 255));
    EXPECT_EQ(dialog.picker->GetColor().alpha(), 255);
    EXPECT_EQ(dialog.colorView->findChild<QLabel*>()->text(), QStringLiteral("C82814"));
    EXPECT_TRUE(dialog.GetCurrentRecord()->name.isEmpty());
    EXPECT_EQ(dialog.rememberedSize, QSize(764, dialog.height()));
    EXPECT_EQ(dialog.outerFrame->objectName(), QStringLiteral("Frame_Outter"));
    EXPECT_EQ(dialog.libraryButton->text(), QStringLiteral("PALETTE  LIBRARY"));
    ASSERT_NE(Button(dialog, "OkButton"), nullptr);
    EXPECT_EQ(Button(dialog, "OkButton")->text(), QStringLiteral("OK"));
    EXPECT_TRUE(Button(dialog, "OkButton")->isDefault());
    EXPECT_EQ(Button(dialog, "CancelButton")->text(), QStringLiteral("CANCEL"));

    Show(dialog);
    EXPECT_EQ(dialog.width(), 764);
    EXPECT_TRUE(dialog.libraryFrame->isVisible());
    EXPECT_EQ(dialog.outerFrame->width(), 406);
    EXPECT_EQ(dialog.picker->height(), 95);
    EXPECT_EQ(dialog.channelBar->height(), 30);
    EXPECT_EQ(dialog.spoidButton->size(), QSize(45, 30));

    const QImage image = Grab(&dialog, QStringLiteral("colour-dialog"));
    EXPECT_EQ(image.size(), dialog.frameGeometry().size());
    EXPECT_GT(DistinctColours(image, image.rect()), 50);
    // The picker field is drawn at the colour's hue: its top-right corner is the pure hue.
    const QRect field = AreaIn(&dialog, dialog.picker);
    EXPECT_GT(PixelsNear(image, QRect(field.right() - 6, field.top(), 6, 4),
                         QColor::fromHsv(QColor(200, 40, 20).hue(), 255, 255), 20),
              10);
    // The title bar shows its caption.
    EXPECT_GT(DistinctColours(image, AreaIn(&dialog, dialog.titleBar)), 3);
}

TEST_F(ColorPalette, LiveColourReachesEveryPieceAndTheSignal)
{
    VLColorPalette dialog(nullptr, Qt::red);
    QSignalSpy changed(&dialog, &VLColorPalette::ColorChanged);
    dialog.SetCurrentColor(QColor(10, 20, 30), QStringLiteral("Ink"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(10, 20, 30));
    EXPECT_EQ(dialog.GetCurrentRecord()->name, QStringLiteral("Ink"));
    EXPECT_EQ(dialog.picker->GetColor(), QColor(10, 20, 30));
    EXPECT_EQ(dialog.channelBar->GetColor(), QColor(10, 20, 30));
    EXPECT_EQ(dialog.colorView->GetColor(), QColor(10, 20, 30));
}

TEST_F(ColorPalette, LibraryHiddenNarrowsAndShowingWidensToTheRememberedWidth)
{
    Store("Palette").setValue(QStringLiteral("ColorLibraryShow"), false);
    Store("Palette").setValue(QStringLiteral("ColorPaletteSize"), QSize(820, 560));
    {
        VLColorPalette dialog(nullptr, Qt::blue);
        Show(dialog);
        EXPECT_EQ(dialog.width(), 440);
        EXPECT_FALSE(dialog.libraryFrame->isVisible());

        QTest::mouseClick(dialog.libraryButton, Qt::LeftButton);
        QTest::qWait(50);
        EXPECT_TRUE(dialog.libraryFrame->isVisible());
        EXPECT_EQ(dialog.width(), 820);

        // Hiding again remembers the wide size; closing hidden keeps that width and the current height.
        QTest::mouseClick(dialog.libraryButton, Qt::LeftButton);
        QTest::qWait(50);
        EXPECT_EQ(dialog.width(), 440);
        QTest::mouseClick(Button(dialog, "CancelButton"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(Store("Palette").value(QStringLiteral("ColorLibraryShow")).toBool());
        EXPECT_EQ(Store("Palette").value(QStringLiteral("ColorPaletteSize")).toSize(), QSize(820, dialog.height()));
    }
}

TEST_F(ColorPalette, EscapeStopsTheEyedropperFirstAndCancelsAfter)
{
    VLColorPalette dialog(nullptr, Qt::green);
    Show(dialog);
    QTest::mouseClick(dialog.spoidButton, Qt::LeftButton);
    ASSERT_TRUE(dialog.spoidButton->isChecked());
    EXPECT_TRUE(dialog.spoid->isVisible());
    EXPECT_TRUE(dialog.spoid->GetCursorLabelTimer()->isActive());
    EXPECT_EQ(dialog.spoid->GetCursorLabelTimer()->interval(), 15);

    // Back over the dialog the eyedropper window goes away; outside it returns.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(45, 45));
    QCoreApplication::sendEvent(&dialog, &enter);
    EXPECT_FALSE(dialog.spoid->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&dialog, &leave);
    EXPECT_TRUE(dialog.spoid->isVisible());
    // Not while a chip is dragged.
    dialog.chipDragging = true;
    QCoreApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(dialog.spoid->isVisible());
    dialog.chipDragging = false;

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.spoidButton->isChecked());
    EXPECT_FALSE(dialog.spoid->isVisible());
    EXPECT_FALSE(dialog.spoid->GetCursorLabelTimer()->isActive());
    EXPECT_TRUE(dialog.isVisible());

    // Escape where the eyedropper window has the keys stops it as well.
    QTest::mouseClick(dialog.spoidButton, Qt::LeftButton);
    ASSERT_TRUE(dialog.spoidButton->isChecked());
    QTest::keyClick(dialog.spoid, Qt::Key_Escape);
    EXPECT_FALSE(dialog.spoidButton->isChecked());

    // Return is no default button.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ColorPalette, OkAndCancelSaveTheCustomPaletteAndReleaseTheLists)
{
    for (const char* buttonName : {"OkButton", "CancelButton"}) {
        SCOPED_TRACE(buttonName);
        QFile::remove(SavedPalette());
        VLColorPalette dialog(nullptr, Qt::yellow);
        dialog.customColors.append(new ColorSwatchRecord(ColorSwatchRecord::Rgb, 1, 2, 3, 0, QStringLiteral("One")));
        dialog.swatchPalettes.append(
            ColorSwatchList{new ColorSwatchRecord(ColorSwatchRecord::Rgb, 9, 9, 9, 0, QStringLiteral("Nine"))});
        Show(dialog);
        QTest::mouseClick(Button(dialog, buttonName), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), buttonName[0] == 'O' ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_TRUE(dialog.customColors.isEmpty());
        EXPECT_TRUE(dialog.swatchPalettes.isEmpty());

        VLColorSwatchFileReader reader;
        reader.ReadFile(SavedPalette());
        ASSERT_EQ(reader.swatches.size(), 1);
        EXPECT_EQ(reader.swatches[0]->name, QStringLiteral("One"));
        EXPECT_EQ(reader.swatches[0]->colour, QColor(1, 2, 3));
        DeleteSwatchRecords(reader.swatches);
    }
}

TEST_F(ColorPalette, UnwritableFolderWarnsAndCancelClosesWithoutSaving)
{
    Store("Path").setValue(QStringLiteral("CustomPaletteFolderPath"),
                           paletteFolder.path() + QStringLiteral("/missing/"));
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Cancel);
    VLColorPalette dialog(nullptr, Qt::cyan);
    Show(dialog);
    QTest::mouseClick(dialog.findChild<QToolButton*>(), Qt::LeftButton); // the title bar's close button
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::WarningYesCancel);
    EXPECT_TRUE(boxes.shown[0].request.text.startsWith(QStringLiteral("Custom Palette cannot be saved.<br><br>")));
    EXPECT_FALSE(QFile::exists(paletteFolder.path() + QStringLiteral("/missing/CustomPalette.aco")));
    EXPECT_EQ(Store("Path").value(QStringLiteral("CustomPaletteFolderPath")).toString(),
              paletteFolder.path() + QStringLiteral("/missing/"));
}

TEST_F(ColorPalette, UnwritableFolderWarnsAndOkSavesInTheChosenFolder)
{
    const QString missing = paletteFolder.path() + QStringLiteral("/missing/");
    Store("Path").setValue(QStringLiteral("CustomPaletteFolderPath"), missing);
    const QString chosen = paletteFolder.path() + QStringLiteral("/chosen");
    ASSERT_TRUE(QDir().mkpath(chosen));
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    // The program's own folder dialog, not the desktop's, so that the test can answer it.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    VLColorPalette dialog(nullptr, Qt::magenta);
    dialog.customColors.append(new ColorSwatchRecord(ColorSwatchRecord::Rgb, 7, 8, 9, 0, QStringLiteral("Seven")));
    Show(dialog);
    bool answered = false;
    QTimer::singleShot(300, [&] {
        auto* folderDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(folderDialog, nullptr);
        auto* nameEdit = folderDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameEdit, nullptr);
        nameEdit->setText(chosen);
        QTest::keyClick(nameEdit, Qt::Key_Return);
        answered = true;
    });
    QTest::mouseClick(Button(dialog, "OkButton"), Qt::LeftButton);
    EXPECT_TRUE(answered);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(QFile::exists(chosen + QStringLiteral("/CustomPalette.aco")));
    EXPECT_EQ(Store("Path").value(QStringLiteral("CustomPaletteFolderPath")).toString(), chosen + QLatin1Char('/'));
}

TEST_F(ColorPalette, ChipsAreDeselected)
{
    VLColorPalette dialog(nullptr, Qt::white);
    auto* custom = new ColorSwatchRecord(ColorSwatchRecord::Rgb, 1, 1, 1, 0, QString());
    auto* swatch = new ColorSwatchRecord(ColorSwatchRecord::Rgb, 2, 2, 2, 0, QString());
    custom->selected = true;
    swatch->selected = true;
    dialog.customColors.append(custom);
    dialog.swatchPalettes.append(ColorSwatchList{swatch});
    dialog.DeselectAllChips();
    EXPECT_FALSE(custom->selected);
    EXPECT_FALSE(swatch->selected);
}

} // namespace
