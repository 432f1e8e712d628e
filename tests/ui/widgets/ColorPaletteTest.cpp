// The modal colour dialog as a person uses it: its layout and remembered size, the library toggle,
// the eyedropper and Escape, OK and Cancel with the custom palette saved on the way out.
#include "support/WidgetShots.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/ColorSwatchFile.h"
#include "ui/widgets/CursorMsgLabel.h"
#include "ui/widgets/DialogInsertString.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLColorPalettePieces.h"
#include "ui/widgets/VLColorSwatchChip.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QMimeData>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

#include <functional>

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

// Presses on widget, moves by distance and lets go; a drag that source (the widget itself when
// null) started on the way is recorded (what its data carries) and ended with Escape. Returns the
// number of drags started.
int DragBy(QWidget* widget, int distance, QMimeData* carried, QObject* source = nullptr)
{
    if (source == nullptr)
        source = widget;
    int drags = 0;
    bool moveReturned = false;
    QTimer::singleShot(200, [&] {
        if (auto* drag = source->findChild<QDrag*>(); drag != nullptr && !moveReturned) {
            ++drags;
            carried->setColorData(drag->mimeData()->colorData());
            carried->setText(drag->mimeData()->text());
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : widget, Qt::Key_Escape);
    });
    const QPoint start(4, 4);
    const QPoint end = start + QPoint(distance, 0);
    QTest::mousePress(widget, Qt::LeftButton, {}, start);
    QTest::mouseMove(widget, end);
    moveReturned = true;
    QTest::mouseRelease(widget, Qt::LeftButton, {}, end);
    QTest::qWait(300);
    return drags;
}

// Presses on widget and drags it far enough for source to start a drag; while that drag runs,
// during(drag) acts as the pointer would over other widgets, then Escape ends the drag.
void DuringDrag(QWidget* widget, QObject* source, const std::function<void(QDrag*)>& during)
{
    bool ran = false;
    QTimer::singleShot(200, [&] {
        if (auto* drag = source->findChild<QDrag*>(); drag != nullptr) {
            ran = true;
            during(drag);
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : widget, Qt::Key_Escape);
    });
    const QPoint start(4, 4);
    const QPoint end = start + QPoint(QApplication::startDragDistance() + 5, 0);
    QTest::mousePress(widget, Qt::LeftButton, {}, start);
    QTest::mouseMove(widget, end);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, end);
    QTest::qWait(300);
    EXPECT_TRUE(ran) << "no drag started";
}

TEST_F(ColorPalette, OpensOpaqueOnItsColourWithLibraryAndButtons)
{
    VLColorPalette dialog(nullptr, QColor(200, 40, 20, 90));
    EXPECT_EQ(dialog.GetCurrentColor(), QColor(200, 40, 20, 255));
    EXPECT_EQ(dialog.picker->GetColor().alpha(), 255);
    EXPECT_EQ(dialog.colorView->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)->text(),
              QStringLiteral("C82814"));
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
    EXPECT_EQ(image.size(), dialog.size());
    EXPECT_GT(DistinctColours(image, image.rect()), 50);
    // The picker field is drawn at the colour's hue: its top-right corner is the pure hue.
    const QRect field = AreaIn(&dialog, dialog.picker);
    EXPECT_GT(PixelsNear(image, QRect(field.right() - 6, field.top(), 6, 4),
                         QColor::fromHsv(QColor(200, 40, 20).hue(), 255, 255), 20),
              10);
    // The title bar shows its caption, and the eyedropper button its picture.
    EXPECT_GT(DistinctColours(image, AreaIn(&dialog, dialog.titleBar)), 3);
    EXPECT_GT(DistinctColours(image, AreaIn(&dialog, dialog.spoidButton).adjusted(4, 4, -4, -4)), 6);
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
    EXPECT_NE(dialog.spoid->GetCursorLabel()->followTimerId, 0);
    EXPECT_TRUE(dialog.spoid->GetCursorLabel()->isVisible());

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
    EXPECT_EQ(dialog.spoid->GetCursorLabel()->followTimerId, 0);
    EXPECT_FALSE(dialog.spoid->GetCursorLabel()->isVisible());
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

// A frameless pane of one colour on top of everything: a piece of the screen to pick from.
class ColourPane : public QWidget
{
public:
    ColourPane(const QRect& area, const QColor& colour)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint)
    {
        SetColour(colour);
        setGeometry(area);
    }
    void SetColour(const QColor& colour)
    {
        QPalette palette;
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
        setAutoFillBackground(true);
        repaint();
    }
};

TEST_F(ColorPalette, EyedropperTakesThePixelUnderThePointerOnEveryPressOfAnyButton)
{
    VLColorPalette dialog(nullptr, Qt::white);
    Show(dialog);
    // Right of and below the dialog, on every screen the tests use.
    ColourPane red(QRect(1000, 800, 100, 100), Qt::red);
    ColourPane blue(QRect(1100, 800, 100, 100), Qt::blue);
    for (ColourPane* pane : {&red, &blue}) {
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    }
    QTest::mouseClick(dialog.spoidButton, Qt::LeftButton);
    ASSERT_TRUE(dialog.spoid->isVisible());
    EXPECT_EQ(dialog.spoid->cursor().pixmap().size(), QSize(32, 32)) << "the eyedropper picture";
    EXPECT_EQ(dialog.spoid->cursor().hotSpot(), QPoint(0, 16));

    // Each step moves the pointer (or not), lets the eyedropper follow, and presses on it.
    struct Step
    {
        const char* what;
        QPoint pointer;
        Qt::MouseButton button;
        QColor picked;
    };
    const Step steps[] = {
        {"over red", {1050, 850}, Qt::LeftButton, Qt::red},
        {"over blue", {1150, 850}, Qt::RightButton, Qt::blue},
        {"back on red", {1010, 810}, Qt::MiddleButton, Qt::red},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        dialog.SetCurrentColor(Qt::white, QString());
        QCursor::setPos(step.pointer);
        dialog.spoid->OnTimer();
        // The window sits on the pointer, so the press anywhere lands on it.
        EXPECT_EQ(dialog.spoid->geometry(), QRect(step.pointer, QSize(1, 1)));
        EXPECT_EQ(dialog.spoid->GetSampledColor(), step.picked);
        QTest::mouseClick(dialog.spoid, step.button, {}, QPoint(0, 0));
        EXPECT_EQ(dialog.GetCurrentColor(), step.picked);
        EXPECT_TRUE(dialog.spoidButton->isChecked()) << "still on for the next pick";
    }

    // With the pointer held still nothing new is sampled: the press takes the last sample.
    red.SetColour(Qt::green);
    dialog.spoid->OnTimer();
    dialog.SetCurrentColor(Qt::white, QString());
    QTest::mouseClick(dialog.spoid, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(dialog.GetCurrentColor(), QColor(Qt::red));

    // The message follows the pointer, 20 pixels to its right and 2 below.
    Velira::CursorMsgLabel* message = dialog.spoid->GetCursorLabel();
    EXPECT_EQ(message->text(), QStringLiteral("Press ESC to exit Eyedropper."));
    EXPECT_TRUE(message->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return message->pos() == QCursor::pos() + QPoint(20, 2); }));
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
    EXPECT_TRUE(boxes.shown[0].request.text.startsWith(
        "Custom Palette cannot be saved.<br>" +
        QDir::toNativeSeparators(paletteFolder.path() + QStringLiteral("/missing/CustomPalette.aco")) +
        ": The folder does not exist.<br><br>"))
        << boxes.shown[0].request.text.toStdString();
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

TEST_F(ColorPalette, FieldPicksByPointerAndKeepsTheMarkerOnItsOwnPick)
{
    VLColorPalette dialog(nullptr, QColor::fromHsv(120, 200, 200));
    Show(dialog);
    VLColorPicker* field = dialog.picker;
    const int bottom = field->contentsRect().bottom();
    // Hue fixed: the top-left corner is saturation 0 at full value, the bottom row value 0.
    // Pressed inside and dragged out past the top-left corner: the marker stays on the corner.
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(field, QPoint(-20, -20));
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(dialog.GetCurrentColor().hsvSaturation(), 0);
    EXPECT_EQ(dialog.GetCurrentColor().value(), 255);
    EXPECT_EQ(field->GetMarker(), QPoint(0, 0));
    QTest::mouseMove(field, QPoint(200, bottom));
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(200, bottom));
    EXPECT_EQ(dialog.GetCurrentColor().value(), 0);

    // A colour from elsewhere moves the marker to its place: full saturation and value at the
    // right-hand top corner.
    dialog.SetCurrentColor(QColor::fromHsv(120, 255, 255), QString());
    EXPECT_EQ(field->GetMarker(), QPoint(363, 0));
    const QImage shot = Grab(&dialog, QStringLiteral("colour-field"));
    const QRect area = AreaIn(&dialog, field);
    // The cross-hair at the marker, the pure hue beside it and white at the other top corner.
    EXPECT_EQ(QColor(shot.pixel(area.left() + 363, area.top() + 5)), QColor(Qt::black));
    EXPECT_GT(PixelsNear(shot, QRect(area.left() + 330, area.top(), 20, 4), QColor(0, 255, 0), 25), 40);
    EXPECT_EQ(PixelsNear(shot, QRect(area.left(), area.top(), 3, 3), QColor(Qt::white), 8), 9);

    // Hue across (mode 1): dragging out past the right edge stays on the border, where the hue
    // wraps to red.
    dialog.ChannelMode = 1;
    dialog.SetCurrentColor(QColor::fromHsv(200, 255, 255), QString());
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseMove(field, QPoint(field->width() + 40, 10));
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(field->width() + 40, 10));
    EXPECT_EQ(field->GetMarker().x(), field->width() - 1);
    EXPECT_LE(dialog.GetCurrentColor().hsvHue(), 2);

    // A grey picked by the user leaves the marker where it was put; the same grey from elsewhere
    // goes to the left edge (hue 0).
    dialog.SetCurrentColor(QColor::fromHsv(200, 0, 128), QString());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(150, 40));
    EXPECT_EQ(dialog.GetCurrentColor().hsvSaturation(), 0);
    EXPECT_EQ(field->GetMarker(), QPoint(150, 40));
    dialog.SetCurrentColor(dialog.GetCurrentColor(), QString());
    EXPECT_EQ(field->GetMarker().x(), 0);

    // Another channel: blue fixed, red across, green upwards.
    dialog.ChannelMode = 5;
    dialog.SetCurrentColor(QColor(255, 0, 40), QString());
    EXPECT_EQ(field->GetMarker(), QPoint(363, bottom));
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(dialog.GetCurrentColor(), QColor(0, 255, 40));
}

TEST_F(ColorPalette, ChannelBarSetsItsChannelAndShowsItsGradient)
{
    VLColorPalette dialog(nullptr, QColor::fromHsv(100, 200, 180));
    Show(dialog);
    VLColorLuminancePicker* bar = dialog.channelBar;
    const int w = bar->width();
    // Hue: column 1 gives 0, the right edge 359; the other two channels stay.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(1, 10));
    EXPECT_EQ(dialog.GetCurrentColor(), QColor::fromHsv(0, 200, 180));
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(w / 2, 10));
    QTest::mouseMove(bar, QPoint(w + 50, 10));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(w + 50, 10));
    EXPECT_EQ(bar->GetBarValue(), 359);
    EXPECT_EQ(dialog.GetCurrentColor(), QColor::fromHsv(359, 200, 180));

    // The hue bar is the full spectrum whatever the colour: red at the left, cyan in the middle.
    dialog.SetCurrentColor(QColor(128, 128, 128), QString());
    EXPECT_EQ(bar->GetBarValue(), 0);
    const QImage shot = Grab(&dialog, QStringLiteral("channel-bar"));
    const QRect area = AreaIn(&dialog, bar);
    EXPECT_GT(PixelsNear(shot, QRect(area.left() + 2, area.top() + 4, 3, 10), QColor(255, 0, 0), 20), 25);
    EXPECT_GT(PixelsNear(shot, QRect(area.center().x() - 1, area.top() + 4, 3, 10), QColor(0, 255, 255), 30), 25);
    // The triangle under the value, at column 1.
    EXPECT_GT(
        PixelsNear(shot, QRect(area.left(), area.bottom() - 3, 4, 3), bar->QWidget::palette().windowText().color(), 10),
        2);

    // Red: the bar runs 0 to 254 with green and blue fixed; the gradient varies red only.
    dialog.ChannelMode = 3;
    dialog.SetCurrentColor(QColor(10, 20, 30), QString());
    EXPECT_EQ(bar->GetBarValue(), 10);
    const QImage gradient = bar->GetGradient().toImage();
    EXPECT_EQ(QColor(gradient.pixel(0, 0)), QColor(0, 20, 30));
    EXPECT_EQ(QColor(gradient.pixel(gradient.width() - 1, 0)).green(), 20);
    EXPECT_GT(QColor(gradient.pixel(gradient.width() - 1, 0)).red(), 240);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(w - 1, 10));
    EXPECT_EQ(dialog.GetCurrentColor(), QColor(254, 20, 30));
    // The bar's own change does not redraw the gradient; a colour from elsewhere does.
    EXPECT_EQ(bar->GetGradient().toImage(), gradient);
    dialog.SetCurrentColor(QColor(10, 200, 30), QString());
    EXPECT_EQ(QColor(bar->GetGradient().toImage().pixel(0, 0)), QColor(0, 200, 30));
}

TEST(ColorView, PercentFieldsRoundTrip)
{
    const int shown[][2] = {{0, 0}, {1, 0}, {2, 1}, {127, 50}, {128, 50}, {191, 75}, {254, 100}, {255, 100}};
    for (const auto& c : shown)
        EXPECT_EQ(VLColorPaletteColorView::ChannelToPercent(c[0]), c[1]) << c[0];
    const int read[][2] = {{0, 0}, {1, 2}, {2, 5}, {25, 63}, {50, 127}, {75, 191}, {99, 252}, {100, 255}};
    for (const auto& c : read)
        EXPECT_EQ(VLColorPaletteColorView::PercentToChannel(c[0]), c[1]) << c[0];
    for (int p = 0; p <= 100; ++p)
        EXPECT_EQ(VLColorPaletteColorView::ChannelToPercent(VLColorPaletteColorView::PercentToChannel(p)), p);
}

TEST_F(ColorPalette, NumericFieldsEditTheColourAndFollowIt)
{
    VLColorPalette dialog(nullptr, QColor(200, 40, 20));
    Show(dialog);
    VLColorPaletteColorView* view = dialog.colorView;
    auto spin = [&](const char* name) { return view->findChild<QSpinBox*>(QString::fromLatin1(name)); };
    QLineEdit* code = view->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(spin("Sp_Red")->value(), 200);
    EXPECT_EQ(spin("Sp_Hue")->value(), QColor(200, 40, 20).hue());
    EXPECT_TRUE(view->findChild<QRadioButton*>(QStringLiteral("RadioHue"))->isChecked());

    // A click selects the whole code; typing a lower-case code sets the colour and comes back upper-case.
    QTest::mouseClick(code, Qt::LeftButton);
    EXPECT_EQ(code->selectedText(), QStringLiteral("C82814"));
    QTest::keyClicks(code, QStringLiteral("ff8000"));
    EXPECT_EQ(dialog.GetCurrentColor(), QColor(255, 128, 0));
    EXPECT_EQ(code->text(), QStringLiteral("FF8000"));
    EXPECT_EQ(spin("Sp_Green")->value(), 128);
    // Four characters wait; a sixth that is no hex digit puts the code back.
    QTest::mouseClick(code, Qt::LeftButton);
    QTest::keyClicks(code, QStringLiteral("1234"));
    EXPECT_EQ(dialog.GetCurrentColor(), QColor(255, 128, 0));
    QTest::keyClicks(code, QStringLiteral("5G"));
    EXPECT_EQ(code->text(), QStringLiteral("FF8000"));
    EXPECT_EQ(dialog.GetCurrentColor(), QColor(255, 128, 0));

    // Saturation 50 % stores 127 and still shows 50; hue 360 is hue 0.
    QLineEdit* satText = spin("Sp_Sat")->findChild<QLineEdit*>();
    QTest::mouseClick(satText, Qt::LeftButton);
    EXPECT_EQ(satText->selectedText(), satText->text());
    QTest::keyClicks(satText, QStringLiteral("50"));
    EXPECT_EQ(dialog.GetCurrentColor().hsvSaturation(), 127);
    EXPECT_EQ(spin("Sp_Sat")->value(), 50);
    const QColor beforeHue = dialog.GetCurrentColor();
    QLineEdit* hueText = spin("Sp_Hue")->findChild<QLineEdit*>();
    QTest::mouseClick(hueText, Qt::LeftButton);
    QTest::keyClicks(hueText, QStringLiteral("360"));
    EXPECT_EQ(dialog.GetCurrentColor().rgb(), QColor::fromHsv(0, 127, beforeHue.value()).rgb());

    // CMYK: full black is black.
    QLineEdit* blackText = spin("Sp_Black")->findChild<QLineEdit*>();
    QTest::mouseClick(blackText, Qt::LeftButton);
    QTest::keyClicks(blackText, QStringLiteral("100"));
    EXPECT_EQ(dialog.GetCurrentColor().rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(spin("Sp_Hue")->value(), 0); // no hue for a grey

    // A radio button keeps the colour, clears its name and switches the bar to its channel.
    dialog.SetCurrentColor(QColor(30, 160, 90), QStringLiteral("Leaf"));
    QTest::mouseClick(view->findChild<QRadioButton*>(QStringLiteral("RadioRed")), Qt::LeftButton);
    EXPECT_EQ(dialog.ChannelMode, 3);
    EXPECT_EQ(dialog.GetCurrentColor(), QColor(30, 160, 90));
    EXPECT_TRUE(dialog.GetCurrentRecord()->name.isEmpty());
    EXPECT_EQ(dialog.channelBar->GetBarValue(), 30);

    // The upper swatch follows the colour, the lower keeps the one the dialog opened with.
    const QImage shot = Grab(&dialog, QStringLiteral("colour-numeric-view"));
    auto* upper = view->findChild<VLColorShow*>(QStringLiteral("ColorShow"));
    auto* lower = view->findChild<VLColorLabel*>(QStringLiteral("colorLabel"));
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_GT(PixelsNear(shot, AreaIn(&dialog, upper).adjusted(3, 3, -3, -3), QColor(30, 160, 90), 2), 300);
    EXPECT_GT(PixelsNear(shot, AreaIn(&dialog, lower).adjusted(3, 3, -3, -3), QColor(200, 40, 20), 2), 300);
    EXPECT_GT(DistinctColours(shot, AreaIn(&dialog, code)), 2); // the code is drawn
}

TEST_F(ColorPalette, CustomChipsSelectRenameAndShowWhereADropGoes)
{
    VLColorPalette dialog(nullptr, Qt::white);
    const struct
    {
        const char* name;
        QColor colour;
    } colours[] = {{"Rose", QColor(220, 30, 60)}, {"Sky", QColor(40, 120, 230)}, {"Leaf", QColor(30, 170, 60)}};
    for (const auto& c : colours) {
        auto* record = new ColorSwatchRecord(ColorSwatchRecord::Rgb, c.colour.red(), c.colour.green(), c.colour.blue(),
                                             0, QString::fromLatin1(c.name));
        dialog.customColors.append(record);
    }
    dialog.customColors[0]->selected = true;
    QWidget host;
    host.setStyleSheet(QStringLiteral("background: #202020; color: #e0e0e0;"));
    auto* row = new QHBoxLayout(&host);
    const int showNames = 1;
    dialog.customPalette->zoom = 1.5f;
    std::vector<VLColorSwatchChip*> chips;
    for (int i = 0; i < 3; ++i) {
        chips.push_back(new VLColorSwatchChip(&dialog, i, 1.5f, 90, 0, &showNames));
        row->addWidget(chips.back());
    }
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_EQ(chips[0]->GetColorLabel()->width(), 33);
    EXPECT_EQ(chips[1]->GetNameLabel()->text(), QStringLiteral("Sky"));
    EXPECT_EQ(chips[1]->toolTip(), QStringLiteral("Sky"));
    EXPECT_TRUE(chips[0]->acceptDrops());

    // A press selects the chip alone and makes its colour and name the dialog's.
    QTest::mouseClick(chips[1]->GetColorLabel(), Qt::LeftButton);
    EXPECT_TRUE(dialog.customColors[1]->selected);
    EXPECT_FALSE(dialog.customColors[0]->selected);
    EXPECT_EQ(dialog.GetCurrentColor(), QColor(40, 120, 230));
    EXPECT_EQ(dialog.GetCurrentRecord()->name, QStringLiteral("Sky"));
    const QImage shot = Grab(&host, QStringLiteral("swatch-chips"));
    EXPECT_GT(PixelsNear(shot, AreaIn(&host, chips[2]->GetColorLabel()).adjusted(3, 3, -3, -3), QColor(30, 170, 60), 2),
              300);
    EXPECT_GT(DistinctColours(shot, AreaIn(&host, chips[2]->GetNameLabel())), 2); // the name is drawn

    // In-place rename: Return keeps the typed name, Escape the old one, Return without typing too.
    QLabel* name = chips[1]->GetNameLabel();
    QLineEdit* edit = chips[1]->GetNameEdit();
    QTest::mouseDClick(name, Qt::LeftButton);
    ASSERT_TRUE(edit->isVisible());
    EXPECT_FALSE(name->isVisible());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Sky"));
    QTest::keyClicks(edit, QStringLiteral("Ocean"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(dialog.customColors[1]->name, QStringLiteral("Ocean"));
    EXPECT_EQ(name->text(), QStringLiteral("Ocean"));
    EXPECT_EQ(dialog.GetCurrentRecord()->name, QStringLiteral("Sky")); // until the chip is pressed again
    QTest::mouseDClick(name, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("Lost"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(dialog.customColors[1]->name, QStringLiteral("Ocean"));
    QTest::mouseDClick(name, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialog.customColors[1]->name, QStringLiteral("Ocean"));

    // A double click on the square asks for the name in a small dialog showing the colour.
    auto answerName = [&](const QString& typed, bool accept, bool* asked) {
        QTimer::singleShot(300, [=, &dialog] {
            auto* question = qobject_cast<DialogInsertString*>(QApplication::activeModalWidget());
            ASSERT_NE(question, nullptr);
            *asked = true;
            EXPECT_EQ(question->lineEdit->text(), QStringLiteral("Ocean"));
            EXPECT_EQ(question->lineEdit->width(), 150);
            EXPECT_GE(question->width(), 300);
            ASSERT_NE(question->customLabel, nullptr);
            EXPECT_EQ(question->customLabel->size(), QSize(43, 36));
            const QImage look = Grab(question, QStringLiteral("swatch-chip-name-dialog"));
            EXPECT_GT(PixelsNear(look, AreaIn(question, question->customLabel).adjusted(2, 2, -2, -2),
                                 QColor(40, 120, 230), 2),
                      300);
            question->lineEdit->selectAll();
            QTest::keyClicks(question->lineEdit, typed);
            QTest::mouseClick(accept ? question->okButton : question->cancelButton, Qt::LeftButton);
        });
    };
    bool asked = false;
    answerName(QStringLiteral("Never"), false, &asked);
    QTest::mouseDClick(chips[1]->GetColorLabel(), Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_EQ(dialog.customColors[1]->name, QStringLiteral("Ocean"));
    asked = false;
    answerName(QStringLiteral("Deep"), true, &asked);
    QTest::mouseDClick(chips[1]->GetColorLabel(), Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_EQ(dialog.customColors[1]->name, QStringLiteral("Deep"));
    EXPECT_EQ(name->text(), QStringLiteral("Deep"));
    EXPECT_EQ(edit->text(), QStringLiteral("Deep"));
    EXPECT_EQ(chips[1]->toolTip(), QStringLiteral("Deep"));

    // Dragging a chip carries its colour and name.
    QMimeData carried;
    EXPECT_EQ(DragBy(chips[0]->GetColorLabel(), QApplication::startDragDistance(), &carried, chips[0]), 0);
    EXPECT_EQ(DragBy(chips[0]->GetColorLabel(), QApplication::startDragDistance() + 3, &carried, chips[0]), 1);
    EXPECT_EQ(qvariant_cast<QColor>(carried.colorData()), QColor(220, 30, 60));
    EXPECT_EQ(carried.text(), QStringLiteral("Rose"));
    EXPECT_FALSE(dialog.chipDragging);

    // A drag over a custom chip narrows its square by 3 pixels behind the guide line; leaving restores it.
    QMimeData data;
    data.setColorData(QColor(Qt::red));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chips[2], &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(chips[2]->GetColorLabel()->width(), 30);
    EXPECT_FALSE(chips[2]->GetGuideLine()->isHidden());
    QDragLeaveEvent leave;
    QApplication::sendEvent(chips[2], &leave);
    EXPECT_EQ(chips[2]->GetColorLabel()->width(), 33);
    EXPECT_TRUE(chips[2]->GetGuideLine()->isHidden());
}

// Chips dragged by the pointer and let go over another custom chip, or over themselves.
TEST_F(ColorPalette, CustomChipsTakeChipsDroppedOnThem)
{
    VLColorPalette dialog(nullptr, Qt::white);
    const QColor colours[] = {QColor(220, 30, 60), QColor(40, 120, 230), QColor(30, 170, 60)};
    const char* names[] = {"Rose", "Sky", "Leaf"};
    for (int i = 0; i < 3; ++i)
        dialog.customColors.append(new ColorSwatchRecord(ColorSwatchRecord::Rgb, colours[i].red(), colours[i].green(),
                                                         colours[i].blue(), 0, QString::fromLatin1(names[i])));
    auto order = [&] {
        QStringList list;
        for (const ColorSwatchRecord* record : dialog.customColors)
            list.append(record->name);
        return list;
    };
    QWidget host;
    host.setStyleSheet(QStringLiteral("background: #202020; color: #e0e0e0;"));
    auto* row = new QHBoxLayout(&host);
    const int showNames = 1;
    std::vector<VLColorSwatchChip*> chips;
    for (int i = 0; i < 3; ++i) {
        chips.push_back(new VLColorSwatchChip(&dialog, i, 1.0f, 60, 0, &showNames));
        row->addWidget(chips.back());
    }
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    // Over another chip: the square gives way to the guide line; let go, the dragged colour moves
    // before that chip and the square comes back.
    VLColorSwatchChip* target = chips[2];
    QImage hovering;
    DuringDrag(chips[0]->GetColorLabel(), chips[0], [&](QDrag* drag) {
        EXPECT_TRUE(dialog.chipDragging);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(enter.dropAction(), Qt::MoveAction);
        EXPECT_EQ(target->GetColorLabel()->width(), 19);
        EXPECT_TRUE(target->GetGuideLine()->isVisible());
        hovering = Grab(&host, QStringLiteral("swatch-chip-drop-guide"));
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
    });
    const QRect guide = AreaIn(&host, target).adjusted(0, 0, 3 - target->width(), 0);
    EXPECT_GT(PixelsNear(hovering, guide, QColor(g_colorAndStyleSheet.VL_HIGHLIGHT_PROPERTY_COLOR), 2), 3 * 15);
    EXPECT_EQ(order(), (QStringList{"Sky", "Rose", "Leaf"}));
    EXPECT_EQ(target->GetColorLabel()->width(), 22);
    EXPECT_TRUE(target->GetGuideLine()->isHidden());
    EXPECT_FALSE(dialog.chipDragging);

    // Over itself: nothing moves, the square and the guide line are restored.
    VLColorSwatchChip* self = chips[1];
    DuringDrag(self->GetColorLabel(), self, [&](QDrag* drag) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(self, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(self, &drop);
        EXPECT_FALSE(drop.isAccepted());
    });
    EXPECT_EQ(order(), (QStringList{"Sky", "Rose", "Leaf"}));
    EXPECT_EQ(self->GetColorLabel()->width(), 22);
    EXPECT_TRUE(self->GetGuideLine()->isHidden());

    // The square narrows by the palette's zoom, which may already differ from the chip's own scale
    // while the palette waits to lay its chips out again.
    dialog.customPalette->zoom = 2.0f;
    DuringDrag(chips[0]->GetColorLabel(), chips[0], [&](QDrag* drag) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_EQ(target->GetColorLabel()->width(), 41);
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        EXPECT_EQ(target->GetColorLabel()->width(), 44);
    });

    // The palette's new zoom reaches the chip: square, picture, name and guide line all scale.
    target->SetScale(2.0f);
    QTest::qWait(50);
    EXPECT_EQ(target->GetColorLabel()->size(), QSize(44, 44));
    EXPECT_EQ(target->GetColorLabel()->pixmap().size(), QSize(44, 44));
    EXPECT_EQ(QColor(target->GetColorLabel()->pixmap().toImage().pixel(40, 40)), QColor(30, 170, 60));
    EXPECT_EQ(target->GetNameLabel()->minimumWidth(), 120);
    EXPECT_EQ(target->GetNameLabel()->maximumWidth(), 120);
    EXPECT_EQ(target->GetNameLabel()->height(), 44);
    EXPECT_EQ(target->GetGuideLine()->minimumHeight(), 43);
}

TEST_F(ColorPalette, DroppedChipsLandBeforeTheChipTheyAreDroppedOn)
{
    VLColorPalette dialog(nullptr, QColor(5, 6, 7));
    auto names = [&] {
        QStringList list;
        for (const ColorSwatchRecord* record : dialog.customColors)
            list.append(record->name);
        return list;
    };
    for (const char* name : {"A", "B", "C", "D"})
        dialog.customColors.append(
            new ColorSwatchRecord(ColorSwatchRecord::Rgb, 1, 2, 3, 0, QString::fromLatin1(name)));
    const struct
    {
        int target, source;
        QStringList expected;
    } moves[] = {{0, 2, {"C", "A", "B", "D"}},
                 {3, 0, {"A", "B", "C", "D"}},
                 {1, 1, {"A", "B", "C", "D"}},
                 {4, 1, {"A", "C", "D", "B"}}};
    for (const auto& move : moves) {
        dialog.customPalette->MoveOrInsertChip(move.target, move.source, 0);
        EXPECT_EQ(names(), move.expected) << move.target << " " << move.source;
    }
    // A library chip inserts a selected copy of the current colour, every other chip deselected.
    dialog.customColors[0]->selected = true;
    dialog.SetCurrentColor(QColor(9, 99, 199), QStringLiteral("Ink"));
    dialog.customPalette->MoveOrInsertChip(1, 0, 1);
    EXPECT_EQ(names(), (QStringList{"A", "Ink", "C", "D", "B"}));
    EXPECT_EQ(dialog.customColors[1]->colour, QColor(9, 99, 199));
    EXPECT_TRUE(dialog.customColors[1]->selected);
    EXPECT_FALSE(dialog.customColors[0]->selected);
}

TEST(ColorShow, PressReportsTheColourAndOnlyColoursDrop)
{
    QWidget window;
    window.resize(120, 80);
    auto* swatch = new VLColorShow(&window);
    swatch->setGeometry(10, 10, 60, 40);
    swatch->colour = QColor(200, 30, 90);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(swatch->objectName(), QStringLiteral("customColorView"));
    EXPECT_TRUE(swatch->acceptDrops());
    QSignalSpy pressed(swatch, &VLColorShow::CurrentColorChanged);
    QTest::mouseClick(swatch, Qt::LeftButton);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<QColor>(), QColor(200, 30, 90));
    const QImage shot = Grab(&window, QStringLiteral("colour-swatch"));
    EXPECT_GT(PixelsNear(shot, AreaIn(&window, swatch).adjusted(3, 3, -3, -3), QColor(200, 30, 90), 0), 50 * 30);

    // What a drag over the swatch carries: a colour is taken, text is refused.
    auto dropped = [&](QMimeData& data) {
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(swatch, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        QApplication::sendEvent(swatch, &drop);
        return enter.isAccepted() && drop.isAccepted();
    };
    QMimeData text;
    text.setText(QStringLiteral("#00ff00"));
    EXPECT_FALSE(dropped(text));
    EXPECT_EQ(swatch->colour, QColor(200, 30, 90));
    QMimeData colour;
    colour.setColorData(QColor(10, 120, 250));
    DragDropEnabled = false;
    EXPECT_FALSE(dropped(colour));
    EXPECT_EQ(swatch->colour, QColor(200, 30, 90));
    DragDropEnabled = true;
    EXPECT_TRUE(dropped(colour));
    EXPECT_EQ(swatch->colour, QColor(10, 120, 250));
    EXPECT_EQ(pressed.count(), 1); // a drop is no press

    // A drag starts one pixel past the start distance and carries the colour; none while switched off.
    QMimeData carried;
    EXPECT_EQ(DragBy(swatch, QApplication::startDragDistance(), &carried), 0);
    EXPECT_EQ(DragBy(swatch, QApplication::startDragDistance() + 1, &carried), 1);
    EXPECT_EQ(qvariant_cast<QColor>(carried.colorData()), QColor(10, 120, 250));
    DragDropEnabled = false;
    EXPECT_EQ(DragBy(swatch, QApplication::startDragDistance() + 5, &carried), 0);
    DragDropEnabled = true;
}

} // namespace
