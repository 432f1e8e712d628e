/*
 * Implements the parts of the colour dialog: a two-axis colour field, a bar for one channel,
 * numeric fields, the editable custom palette, the tabs of opened palettes and the eyedropper. A
 * change made in the field, the bar or the numbers goes to VLColorPalette::SetCurrentColor, which
 * calls SetColor on all three; flags or disconnected signals keep the sender from reacting to its
 * own change. Chips stand for records in the dialog's lists by index, so chips and records must be
 * added, moved and removed together. Relayouts and the open and save dialogs are put off by short
 * timers that the timerEvent methods serve.
 */
#include "ui/widgets/VLColorPalettePieces.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/CursorMsgLabel.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLColorSwatchChip.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/VLTabWidget.h"

#include "ui/widgets/VeliraRuzivodiInterface.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/qdrawutil.h>

using Velira::vlAssert;

namespace Velira {

// ---- VLColorPicker ------------------------------------------------------------------------------------

namespace {

// Number of columns in the field image. RenderField divides by 362, so the last column, 363, gives
// hue 363 * 360 / 362 = 361, which BuildColor wraps to 1, while a channel that ends at 255 gets
// 363 * 255 / 362 = 255 and stays in range.
constexpr int kPickerFieldWidth = 364;

bool FieldHueAcross(int channelMode)
{
    // With saturation or value fixed, the horizontal axis carries the hue and is scaled to 360; in
    // the other modes it carries a channel that ends at 255.
    return channelMode == 1 || channelMode == 2;
}

// The fixed, horizontal and vertical channels of a colour in a channel mode.
void FieldChannelsOf(int channelMode, const QColor& colour, int& fixed, int& horizontal, int& vertical)
{
    // The order of the three results is shared with VLColorPicker::BuildColor, which must undo it:
    // in mode 3 red is fixed, blue runs across and green upwards.
    switch (channelMode) {
    case 0:
        fixed = colour.hsvHue(), horizontal = colour.hsvSaturation(), vertical = colour.value();
        break;
    case 1:
        fixed = colour.hsvSaturation(), horizontal = colour.hsvHue(), vertical = colour.value();
        break;
    case 2:
        fixed = colour.value(), horizontal = colour.hsvHue(), vertical = colour.hsvSaturation();
        break;
    case 3:
        fixed = colour.red(), horizontal = colour.blue(), vertical = colour.green();
        break;
    case 4:
        fixed = colour.green(), horizontal = colour.blue(), vertical = colour.red();
        break;
    case 5:
        fixed = colour.blue(), horizontal = colour.red(), vertical = colour.green();
        break;
    default:
        vlAssert(false, __FILE__, __LINE__);
        break;
    }
    // A grey has no hue and QColor reports -1 for it; it is treated as hue 0, which keeps the
    // marker inside the field.
    fixed = qMax(0, fixed);
    horizontal = qMax(0, horizontal);
    vertical = qMax(0, vertical);
}

} // namespace

// Created without a parent widget; the dialog's layout supplies one later. The dialog is therefore
// reached through palette and not through parentWidget().
VLColorPicker::VLColorPicker(VLColorPalette* palette) : QFrame(nullptr), palette(palette)
{
    vlAssert(qobject_cast<VLColorPalette*>(palette) != nullptr, __FILE__, __LINE__);
    setObjectName(QStringLiteral("VLColorPicker"));
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

VLColorPicker::~VLColorPicker() = default;

// Rebuilds a colour from the channels that FieldChannelsOf splits off. Hue is taken modulo 360
// because the field's right end produces 360 and 361, and fromHsv accepts hues up to 359.
QColor VLColorPicker::BuildColor(int channelMode, int fixed, int horizontal, int vertical)
{
    switch (channelMode) {
    case 0:
        return QColor::fromHsv(fixed % 360, horizontal, vertical, 255);
    case 1:
        return QColor::fromHsv(horizontal % 360, fixed, vertical, 255);
    case 2:
        return QColor::fromHsv(horizontal % 360, vertical, fixed, 255);
    case 3:
        return QColor(fixed, vertical, horizontal, 255);
    case 4:
        return QColor(vertical, fixed, horizontal, 255);
    case 5:
        return QColor(horizontal, vertical, fixed, 255);
    default:
        vlAssert(false, __FILE__, __LINE__);
        return QColor(0, 0, 0, 255);
    }
}

void VLColorPicker::SetColor(const QColor& colour)
{
    this->colour = colour;
    // Set by PickAt just before it reports a colour. The marker and the channels already stand
    // where the user clicked; deriving them again could move them, as grey no longer tells its hue
    // and black neither hue nor saturation. The field needs no new picture either, since it
    // depends on the fixed channel, which a pick leaves unchanged. The flag serves one call and is
    // then cleared.
    if (selfUpdate) {
        selfUpdate = false;
        repaint();
        return;
    }
    const int mode = palette->ChannelMode;
    FieldChannelsOf(mode, colour, fixedChannel, horizontalChannel, verticalChannel);
    const int span = contentsRect().bottom() - contentsRect().top();
    // Hue 180 lands at 180 * 363 / 360 = 181. Vertically the high values are on top: with 95 rows
    // span is 94, so 255 gives row 0, 128 gives 127 * 94 / 255 = 46 and 0 gives row 94.
    marker.setX(FieldHueAcross(mode) ? horizontalChannel * 363 / 360 : horizontalChannel * 363 / 255);
    marker.setY((255 - verticalChannel) * span / 255);
    RenderField();
    repaint();
}

void VLColorPicker::RenderField()
{
    const int mode = palette->ChannelMode;
    // Both values are kept at 1 or more, so a widget without height yields an image of one row and
    // no division by zero.
    const int rows = qMax(1, height() - 2 * frameWidth());
    const int span = qMax(1, contentsRect().bottom() - contentsRect().top());
    QImage image(kPickerFieldWidth, rows, QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r) {
        // Format_RGB32 stores one QRgb per pixel, which makes writing the row through this pointer
        // valid. The picture depends on the mode and fixedChannel, not on the marker.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
        const int vertical = qMax(0, 255 - r * 255 / span);
        for (int c = 0; c < kPickerFieldWidth; ++c) {
            const int horizontal = FieldHueAcross(mode) ? c * 360 / 362 : c * 255 / 362;
            line[c] = BuildColor(mode, fixedChannel, horizontal, vertical).rgb();
        }
    }
    fieldImage = QPixmap::fromImage(image);
}

void VLColorPicker::PickAt(const QPoint& position)
{
    marker = position;
    if (fieldImage.isNull())
        return;
    const QImage image = fieldImage.toImage();
    // The marker is in widget coordinates and may lie outside the image, hence the bounds before
    // reading.
    const QPoint at(qBound(0, marker.x(), image.width() - 1), qBound(0, marker.y(), image.height() - 1));
    const QColor under(image.pixel(at));
    const int mode = palette->ChannelMode;
    int fixed = 0;
    // The pixel under the marker supplies the two moving channels. Its own fixed channel is thrown
    // away and fixedChannel used instead: in hue mode a black or grey pixel cannot tell its hue,
    // and the hue would fall to 0 while dragging.
    FieldChannelsOf(mode, under, fixed, horizontalChannel, verticalChannel);
    // Must stand directly before the report, because SetCurrentColor calls SetColor on this widget
    // at once and that call uses up the flag.
    selfUpdate = true;
    palette->SetCurrentColor(BuildColor(mode, fixedChannel, horizontalChannel, verticalChannel), QString());
}

void VLColorPicker::mousePressEvent(QMouseEvent* event)
{
    PickAt(event->position().toPoint());
}

void VLColorPicker::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // While a button is held Qt keeps sending moves from outside the widget; the bounds let the
    // marker slide along the edge.
    PickAt(QPoint(qBound(0, position.x(), width() - 1), qBound(0, position.y(), height() - 1)));
}

void VLColorPicker::mouseReleaseEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void VLColorPicker::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(contentsRect().topLeft(), fieldImage);
    const int x = marker.x();
    const int y = marker.y();
    // Rectangles built from two points include both, so the cross has two bars 20 pixels long and
    // 2 thick, starting 9 pixels before the marker.
    painter.fillRect(QRect(QPoint(x - 9, y), QPoint(x + 10, y + 1)), Qt::black);
    painter.fillRect(QRect(QPoint(x, y - 9), QPoint(x + 1, y + 10)), Qt::black);
}

} // namespace Velira

// ---- VLColorShow ----------------------------------------------------------------------------------------

VLColorShow::VLColorShow(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAcceptDrops(true);
    setObjectName(QStringLiteral("customColorView"));
}

void VLColorShow::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(contentsRect().intersected(event->rect()), colour);
}

// Arms a drag; mouseMoveEvent starts it once the pointer has gone further than the platform's drag
// distance.
void VLColorShow::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    dragArmed = true;
    pressPosition = event->position().toPoint();
    emit CurrentColorChanged(colour);
}

void VLColorShow::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragArmed ||
        (pressPosition - event->position().toPoint()).manhattanLength() <= QApplication::startDragDistance() ||
        !DragDropEnabled)
        return;
    auto* data = new QMimeData();
    data->setColorData(colour);
    QPixmap image(30, 20);
    image.fill(colour);
    {
        // The inner block ends the painter before the picture is handed to the drag. drawRect
        // covers one pixel more than the size given, so 29 by 19 outlines the 30 by 20 picture.
        QPainter painter(&image);
        painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(image);
    // Cleared before exec(), which returns only after the drag has ended: a move delivered
    // meanwhile must not start a second drag. The drag owns the mime data from setMimeData on.
    dragArmed = false;
    drag->exec(Qt::CopyAction);
}

void VLColorShow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DragDropEnabled)
        return;
    if (qvariant_cast<QColor>(event->mimeData()->colorData()).isValid())
        event->accept();
    else
        event->ignore();
}

void VLColorShow::dropEvent(QDropEvent* event)
{
    if (!DragDropEnabled || event->isAccepted())
        return;
    droppedColour = qvariant_cast<QColor>(event->mimeData()->colorData());
    // Data without a valid colour is refused before colour is replaced, so the swatch keeps
    // showing what it had.
    if (!droppedColour.isValid()) {
        event->ignore();
        return;
    }
    colour = droppedColour;
    repaint();
    event->accept();
}

// ---- VLColorLuminancePicker ------------------------------------------------------------------------------

VLColorLuminancePicker::VLColorLuminancePicker(VLColorPalette* palette) : QWidget(palette), palette(palette)
{
    vlAssert(dynamic_cast<VLColorPalette*>(parentWidget()) != nullptr, __FILE__, __LINE__);
    setObjectName(QStringLiteral("VLColorLuminancePicker"));
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

VLColorLuminancePicker::~VLColorLuminancePicker() = default;

int VLColorLuminancePicker::Range(int channelMode)
{
    // The largest value the bar can hand out. Hue stops at 359, so BuildColor needs no modulo
    // here, unlike the one of the colour field.
    return channelMode == 0 ? 359 : 254;
}

QColor VLColorLuminancePicker::BuildColor(int channelMode, int bar, int first, int second)
{
    // The arguments come in the order in which the switch in SetColor splits a colour; a change to
    // one switch needs the same change in the other.
    switch (channelMode) {
    case 0:
        return QColor::fromHsv(bar, first, second, 255);
    case 1:
        return QColor::fromHsv(first, bar, second, 255);
    case 2:
        return QColor::fromHsv(first, second, bar, 255);
    case 3:
        return QColor(bar, second, first, 255);
    case 4:
        return QColor(second, bar, first, 255);
    case 5:
        return QColor(first, second, bar, 255);
    default:
        vlAssert(false, __FILE__, __LINE__);
        return QColor(0, 0, 0, 255);
    }
}

void VLColorLuminancePicker::SetColor(const QColor& colour)
{
    this->colour = colour;
    // Set by ApplyBarValue. A bar dragged to value 0 makes black, which holds neither hue nor
    // saturation; taking the other two channels from it would turn them to 0, and dragging back up
    // would give greys. So the channels stay as they were before the drag.
    if (selfChange) {
        selfChange = false;
        repaint();
        return;
    }
    switch (palette->ChannelMode) {
    case 0:
        barValue = colour.hsvHue(), firstOther = colour.hsvSaturation(), secondOther = colour.value();
        break;
    case 1:
        barValue = colour.hsvSaturation(), firstOther = colour.hsvHue(), secondOther = colour.value();
        break;
    case 2:
        barValue = colour.value(), firstOther = colour.hsvHue(), secondOther = colour.hsvSaturation();
        break;
    case 3:
        barValue = colour.red(), firstOther = colour.blue(), secondOther = colour.green();
        break;
    case 4:
        barValue = colour.green(), firstOther = colour.blue(), secondOther = colour.red();
        break;
    case 5:
        barValue = colour.blue(), firstOther = colour.red(), secondOther = colour.green();
        break;
    default:
        vlAssert(false, __FILE__, __LINE__);
        break;
    }
    barValue = qMax(0, barValue);
    firstOther = qMax(0, firstOther);
    secondOther = qMax(0, secondOther);
    UpdateGradient();
    repaint();
}

void VLColorLuminancePicker::UpdateGradient()
{
    const int mode = palette->ChannelMode;
    const int range = Range(mode);
    const int w = width();
    // paintEvent stretches this picture into its rectangle, so it needs no exact size, and the
    // lower bound of 1 keeps a narrow widget from asking for an empty image.
    QImage image(qMax(1, w - 3), qMax(1, height() - 8), QImage::Format_RGB32);
    for (int i = 0; i < image.width(); ++i) {
        const int value = i * range / qMax(1, w - 2);
        // In hue mode the bar shows pure hues whatever the colour's saturation and value are, so
        // it stays readable for greys; the other modes show the colours that can be reached from
        // the current one.
        const QColor column =
            mode == 0 ? QColor::fromHsv(value, 255, 255) : BuildColor(mode, value, firstOther, secondOther);
        for (int row = 0; row < image.height(); ++row)
            image.setPixel(i, row, column.rgb());
    }
    gradient = QPixmap::fromImage(image);
    repaint();
}

void VLColorLuminancePicker::ApplyBarValue()
{
    selfChange = true;
    palette->SetCurrentColor(BuildColor(palette->ChannelMode, barValue, firstOther, secondOther), QString());
}

void VLColorLuminancePicker::TakeColumn(int x)
{
    const int range = Range(palette->ChannelMode);
    // Column 1 is value 0 and the last column is the full range. With a width of 302 and a range
    // of 254, x = 151 gives (151 * 254 - 254) / 300 = 127 and x = 301 gives 254; x = 0 also gives
    // 0.
    barValue = qMax(0, (x * range - range) / qMax(1, width() - 2));
    ApplyBarValue();
}

void VLColorLuminancePicker::mousePressEvent(QMouseEvent* event)
{
    pointer = event->position().toPoint();
    TakeColumn(pointer.x());
}

void VLColorLuminancePicker::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    pointer = QPoint(qBound(0, position.x(), width() - 1), qBound(0, position.y(), height() - 1));
    TakeColumn(pointer.x());
}

void VLColorLuminancePicker::mouseReleaseEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void VLColorLuminancePicker::paintEvent(QPaintEvent* /*event*/)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.drawPixmap(QRect(1, 1, w - 2, h - 7), gradient);
    // QWidget::palette() is spelled out because the member palette, the dialog, hides the function
    // of the same name.
    qDrawShadePanel(&painter, QRect(QPoint(0, 0), QPoint(w - 2, h - 7)), QWidget::palette(), true, 1, nullptr);
    painter.setPen(QWidget::palette().windowText().color());
    painter.setBrush(QWidget::palette().windowText());
    // Inverse of TakeColumn: value 127 at width 302 gives 127 * 300 / 254 + 1 = 151. A colour set
    // from outside can hold 255, which would give 302, so the tip is held at the last column.
    const int m = qMin(w - 1, barValue * (w - 2) / Range(this->palette->ChannelMode) + 1);
    const QPoint triangle[3] = {QPoint(m, h - 5), QPoint(m - 4, h), QPoint(m + 4, h)};
    painter.drawPolygon(triangle, 3);
}

// ---- VLColorPaletteColorView -----------------------------------------------------------------------------

void VLColorLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.fillRect(contentsRect().intersected(event->rect()), colour);
}

namespace {

QLabel* ColorViewLabel(QWidget* parent, const QString& text, bool unit)
{
    auto* label = new QLabel(text, parent);
    label->setFixedSize(17, 17);
    if (unit)
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QWidget* ColorViewSpacer(QWidget* parent, const char* name, QSizePolicy::Policy horizontal, int width, bool fixed)
{
    auto* spacer = new QWidget(parent);
    spacer->setObjectName(QString::fromLatin1(name));
    spacer->setSizePolicy(horizontal, QSizePolicy::Fixed);
    if (fixed)
        spacer->setFixedWidth(width);
    else
        spacer->setMinimumWidth(width);
    return spacer;
}

int CodeHexDigit(QChar c)
{
    // Expects a hexadecimal digit: 'b' and 'B' give 11. Other characters give a meaningless
    // number, so OnChangedText_ColorCode checks the text before it comes here.
    const char ch = c.toLatin1();
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return ch - '0';
}

} // namespace

QSpinBox* VLColorPaletteColorView::Spin(const char* name, int maximum, int initial)
{
    auto* spin = new QSpinBox(this);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(0, maximum);
    spin->setValue(initial);
    spin->setSingleStep(1);
    spin->setFixedSize(38, 17);
    spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spin->setContextMenuPolicy(Qt::NoContextMenu);
    return spin;
}

VLColorPaletteColorView::VLColorPaletteColorView(VLColorPalette* palette) : QWidget(palette), palette(palette)
{
    setObjectName(QStringLiteral("VLColorPaletteColorView"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setAlignment(Qt::AlignLeft);

    auto* background = new QWidget(this);
    background->setObjectName(QStringLiteral("colorViewerBackGroundWidget"));
    background->setFixedSize(45, 75);
    background->setStyleSheet(
        QStringLiteral("background: %1").arg(Velira::g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR));
    auto* swatches = new QGridLayout(background);
    swatches->setSpacing(1);
    swatches->setContentsMargins(1, 1, 1, 1);
    colorShow = new VLColorShow(background);
    colorShow->setObjectName(QStringLiteral("ColorShow"));
    colorShow->setMinimumSize(43, 36);
    colorShow->setContentsMargins(0, 0, 0, 0);
    colorLabel = new VLColorLabel(background);
    colorLabel->setObjectName(QStringLiteral("colorLabel"));
    colorLabel->setMinimumSize(43, 36);
    colorLabel->setContentsMargins(0, 0, 0, 0);
    swatches->addWidget(colorShow, 0, 0, 2, 2);
    swatches->addWidget(colorLabel, 2, 0, 2, 2);
    grid->addWidget(background, 0, 0, 3, 2);
    grid->addWidget(ColorViewSpacer(this, "ColorPaletteDummyWidget", QSizePolicy::Fixed, 25, true), 0, 2, 4, 1);

    // The object names are also keys: OnChangedRadioButton finds the channel mode by them. The
    // first three radios go to grid column 3, the rest to column 8, both in rows 0 to 2.
    const char* radioNames[] = {"RadioRed", "RadioGreen", "RadioBlue", "RadioHue", "RadioSat", "RadioVal"};
    const char* radioTexts[] = {"R", "G", "B", "H", "S", "V"};
    for (int i = 0; i < 6; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(radioTexts[i]), this);
        radio->setObjectName(QString::fromLatin1(radioNames[i]));
        radio->setFixedWidth(35);
        radios.append(radio);
        grid->addWidget(radio, i % 3, i < 3 ? 3 : 8, 1, 2);
    }
    spRed = Spin("Sp_Red", 255, 255);
    spGreen = Spin("Sp_Green", 255, 255);
    spBlue = Spin("Sp_Blue", 255, 255);
    // Hue counts to 360, although 360 and 0 are the same hue; OnChangedValue_HSV folds it.
    // Saturation, value and the CMYK inks are percentages.
    spHue = Spin("Sp_Hue", 360, 0);
    spSat = Spin("Sp_Sat", 100, 0);
    spVal = Spin("Sp_Val", 100, 100);
    spCyan = Spin("Sp_Cyan", 100, 0);
    spMagenta = Spin("Sp_Magenta", 100, 0);
    spYellow = Spin("Sp_Yellow", 100, 0);
    spBlack = Spin("Sp_Black", 100, 0);
    const QList<QSpinBox*> rgb{spRed, spGreen, spBlue};
    const QList<QSpinBox*> hsv{spHue, spSat, spVal};
    const QList<QSpinBox*> cmyk{spCyan, spMagenta, spYellow, spBlack};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(rgb[i], i, 5, 1, 2);
        grid->addWidget(hsv[i], i, 10, 1, 2);
        grid->addWidget(ColorViewLabel(this, i == 0 ? QStringLiteral(" o") : QStringLiteral(" %"), true), i, 12, 1, 1);
    }
    auto* hash = new QLabel(QStringLiteral(" #"), this);
    hash->setFixedWidth(17);
    grid->addWidget(hash, 3, 3, 1, 1);
    codeEdit = new QLineEdit(this);
    codeEdit->setFixedSize(56, 17);
    codeEdit->setMaxLength(6);
    codeEdit->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(codeEdit, 3, 4, 1, 3);
    grid->addWidget(ColorViewSpacer(this, "ColorPaletteDummyWidget2", QSizePolicy::MinimumExpanding, 20, false), 0, 7,
                    4, 1);
    grid->addWidget(ColorViewSpacer(this, "ColorPaletteDummyWidget3", QSizePolicy::MinimumExpanding, 20, false), 0, 13,
                    4, 1);
    const QString cmykNames[] = {QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("Y"), QStringLiteral("K")};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(ColorViewLabel(this, cmykNames[i], false), i, 14, 1, 1);
        grid->addWidget(cmyk[i], i, 15, 1, 2);
        grid->addWidget(ColorViewLabel(this, QStringLiteral(" %"), true), i, 17, 1, 1);
    }
    grid->addWidget(ColorViewSpacer(this, "ColorPaletteDummyWidget4", QSizePolicy::MinimumExpanding, 19, false), 0, 18,
                    4, 1);
    // Agrees with the dialog's initial ChannelMode of 0. The slot listens to clicked, which
    // setChecked() does not emit.
    findChild<QRadioButton*>(QStringLiteral("RadioHue"))->setChecked(true);

    ConnectFields();
    for (QSpinBox* spin : findChildren<QSpinBox*>())
        spin->installEventFilter(this);
    // The search also finds the line editors inside the spin boxes; a click on the digits arrives
    // there and not at the spin box.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    vlAssert(dynamic_cast<VLColorPalette*>(parentWidget()) != nullptr, __FILE__, __LINE__);
    // Set once: this lower swatch keeps the colour the dialog started with for comparison, while
    // colorShow above it follows the current one.
    colorLabel->colour = palette->GetCurrentColor();
    colorLabel->repaint();
}

VLColorPaletteColorView::~VLColorPaletteColorView() = default;

int VLColorPaletteColorView::ChannelToPercent(int channel)
{
    // Rounds to the nearest: 127 is 49.8 percent and gives 50, 128 is 50.2 and also gives 50.
    return static_cast<int>(static_cast<double>(static_cast<float>(channel) / 255.0f * 100.0f) + 0.5);
}

int VLColorPaletteColorView::PercentToChannel(int percent)
{
    // Rounds down: 50 percent is 127.5 and gives 127. The loss stays below one channel step, or
    // 0.4 percent, so ChannelToPercent brings a typed percentage back unchanged; a channel such as
    // 128, turned into 50 percent and back, becomes 127.
    return static_cast<int>(static_cast<float>(percent) / 100.0f * 255.0f);
}

// Must mirror DisconnectFields: a field connected here but not released there would answer the
// view's own updates with a new colour.
void VLColorPaletteColorView::ConnectFields()
{
    for (QSpinBox* spin : {spRed, spGreen, spBlue})
        connect(spin, &QSpinBox::valueChanged, this, &VLColorPaletteColorView::OnChangedValue_RGB);
    for (QSpinBox* spin : {spHue, spSat, spVal})
        connect(spin, &QSpinBox::valueChanged, this, &VLColorPaletteColorView::OnChangedValue_HSV);
    for (QSpinBox* spin : {spCyan, spMagenta, spYellow, spBlack})
        connect(spin, &QSpinBox::valueChanged, this, &VLColorPaletteColorView::OnChangedValue_CMYK);
    connect(codeEdit, &QLineEdit::textChanged, this, &VLColorPaletteColorView::OnChangedText_ColorCode);
    for (QRadioButton* radio : radios)
        connect(radio, &QRadioButton::clicked, this, &VLColorPaletteColorView::OnChangedRadioButton);
}

void VLColorPaletteColorView::DisconnectFields()
{
    for (QSpinBox* spin : {spRed, spGreen, spBlue, spHue, spSat, spVal, spCyan, spMagenta, spYellow, spBlack})
        disconnect(spin, &QSpinBox::valueChanged, this, nullptr);
    disconnect(codeEdit, &QLineEdit::textChanged, this, nullptr);
    for (QRadioButton* radio : radios)
        disconnect(radio, &QRadioButton::clicked, this, nullptr);
}

void VLColorPaletteColorView::SetColor(const QColor& colour)
{
    this->colour = colour;
    // setValue() and setText() signal a change, and the slots would call SetCurrentColor again
    // with a half-updated, rounded set of fields. The fields are therefore cut off until all of
    // them are written.
    DisconnectFields();
    red = colour.red();
    green = colour.green();
    blue = colour.blue();
    // hue() is -1 for greys, below the spin box's range.
    hue = qMax(0, colour.hue());
    saturation = colour.saturation();
    value = colour.value();
    cyan = colour.cyan();
    magenta = colour.magenta();
    yellow = colour.yellow();
    black = colour.black();
    UpdateFields();
    UpdateColorCode();
    ConnectFields();
    colorShow->colour = colour;
    colorShow->repaint();
}

void VLColorPaletteColorView::UpdateFields()
{
    spRed->setValue(red);
    spGreen->setValue(green);
    spBlue->setValue(blue);
    spHue->setValue(hue);
    spSat->setValue(ChannelToPercent(saturation));
    spVal->setValue(ChannelToPercent(value));
    spCyan->setValue(ChannelToPercent(cyan));
    spMagenta->setValue(ChannelToPercent(magenta));
    spYellow->setValue(ChannelToPercent(yellow));
    spBlack->setValue(ChannelToPercent(black));
}

void VLColorPaletteColorView::UpdateColorCode()
{
    static const char digits[] = "0123456789ABCDEF";
    QString code;
    // Division by 16 gives the first digit and the remainder the second: 200 is 12 and 8, so C8.
    // Red 255, green 128 and blue 0 read FF8000.
    for (int channel : {red, green, blue}) {
        code.append(QLatin1Char(digits[channel / 16]));
        code.append(QLatin1Char(digits[channel % 16]));
    }
    codeText = code;
    codeEdit->setText(code);
}

void VLColorPaletteColorView::SetColorFromCode(const QString& code)
{
    // Indexes six characters without a check; the caller must have matched the text against six
    // hexadecimal digits.
    const int r = CodeHexDigit(code[0]) * 16 + CodeHexDigit(code[1]);
    const int g = CodeHexDigit(code[2]) * 16 + CodeHexDigit(code[3]);
    const int b = CodeHexDigit(code[4]) * 16 + CodeHexDigit(code[5]);
    QColor built;
    built.setRgb(r, g, b, 255);
    palette->SetCurrentColor(built, QString());
}

void VLColorPaletteColorView::OnChangedValue_RGB()
{
    // Runs for a change of a single field but reads all three; the others still hold the current
    // colour. SetCurrentColor then comes back through SetColor and rewrites the fields, so HSV,
    // CMYK and the code follow.
    red = spRed->value();
    green = spGreen->value();
    blue = spBlue->value();
    QColor built;
    built.setRgb(red, green, blue, 255);
    palette->SetCurrentColor(built, QString());
}

void VLColorPaletteColorView::OnChangedValue_HSV()
{
    hue = spHue->value();
    saturation = PercentToChannel(spSat->value());
    value = PercentToChannel(spVal->value());
    QColor built;
    // The spin box allows 360, which setHsv does not; the remainder turns it into 0.
    built.setHsv(hue % 360, saturation, value, 255);
    palette->SetCurrentColor(built, QString());
}

void VLColorPaletteColorView::OnChangedValue_CMYK()
{
    cyan = PercentToChannel(spCyan->value());
    magenta = PercentToChannel(spMagenta->value());
    yellow = PercentToChannel(spYellow->value());
    black = PercentToChannel(spBlack->value());
    QColor built;
    built.setCmyk(cyan, magenta, yellow, black, 255);
    palette->SetCurrentColor(built, QString());
}

void VLColorPaletteColorView::OnChangedText_ColorCode(const QString& text)
{
    static const QRegularExpression code(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{6,6}")));
    // A code still being typed is shorter than six and is left alone. Six characters that are no
    // code are replaced by the code of the current colour; that setText() runs this slot again,
    // now with a valid code, and the second run ends in SetColorFromCode.
    if (code.match(text).hasMatch())
        SetColorFromCode(text);
    else if (text.size() == 6)
        UpdateColorCode();
}

void VLColorPaletteColorView::OnChangedRadioButton()
{
    static const QStringList modes{QStringLiteral("RadioHue"),   QStringLiteral("RadioSat"),
                                   QStringLiteral("RadioVal"),   QStringLiteral("RadioRed"),
                                   QStringLiteral("RadioGreen"), QStringLiteral("RadioBlue")};
    const QObject* button = sender();
    // The position in the list is the channel mode, from 0 for hue to 5 for blue, so the order
    // matters. Without a sender, or with an unknown name, hue is taken.
    palette->ChannelMode = button != nullptr ? qMax(0, static_cast<int>(modes.indexOf(button->objectName()))) : 0;
    // The colour is the same, but the field and the bar read ChannelMode in SetColor, and this
    // makes them split the colour and draw again for the new mode.
    palette->SetCurrentColor(palette->GetCurrentColor(), QString());
}

bool VLColorPaletteColorView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    if (auto* spin = qobject_cast<QSpinBox*>(watched)) {
        // The press is swallowed after the selection: the field would place its cursor and drop
        // the selection, while now the next key replaces the whole number.
        spin->selectAll();
        return true;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        edit->selectAll();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Chip styles shared by the custom palette and the swatch tabs ----------------------------------------

namespace {

QSettings SwatchPaletteStore()
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("Palette"));
}

// The style of a chip by its place in the grid and its selected flag; neighbours share borders.
QString SwatchChipStyle(bool firstColumn, bool firstRow, bool selected, float zoom, const QString& selectedBackground)
{
    // Every chip draws its right and bottom borders, and the first column and row add the left and
    // top ones, so neighbours share one line. Selection adds a pixel on all sides: an inner chip
    // goes from left 0, top 0, right and bottom 1 to 1, 1 and 2.
    const int thin = selected ? 1 : 0;
    const int left = (firstColumn ? 1 : 0) + thin;
    const int top = (firstRow ? 1 : 0) + thin;
    const int side = 1 + thin;
    const QString border = Velira::g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR;
    const QString font = QString::number(static_cast<double>(zoom * 9), 'g', 6);
    const QString label =
        QStringLiteral("QFrame#Frame_Outter {background: transparent; border: 1px solid %1;}QFrame#ColorLabel "
                       "{border-left: %2px solid %1; border-top: %3px solid %1; border-right: %4px solid %1; "
                       "border-bottom: %4px solid %1;}")
            .arg(border)
            .arg(left)
            .arg(top)
            .arg(side);
    if (selected)
        return label +
               QStringLiteral("QLabel#colorNameLabel {background: %1; font: %2pt;}").arg(selectedBackground, font);
    return label + QStringLiteral("QLabel#colorNameLabel {background: transparent; font: %1pt;}").arg(font);
}

void RestartTimer(QObject* owner, int& timerId, int interval)
{
    // A pending timer is dropped, so a burst of calls ends in one timeout, interval milliseconds
    // after the last. Zero means that no timer is pending; the owner's timerEvent has to kill the
    // timer and reset the id, or it would fire again and again.
    if (timerId != 0)
        owner->killTimer(timerId);
    timerId = owner->startTimer(interval);
}

} // namespace

// ---- VLCustomColorPalette --------------------------------------------------------------------------------

namespace {

QSettings CustomPaletteStore(const char* store)
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QString::fromLatin1(store));
}

QString CustomModeStyle(int mode)
{
    const char* names[] = {"property_btn_viewlist", "property_btn_viewlist_small", "property_btn_viewthumb"};
    // The mode can come from the settings store, so one outside the three names gets no style
    // instead of being used as an index.
    if (mode < 0 || mode > 2)
        return {};
    return QStringLiteral("QPushButton {border-image: url(:/VeliraRuzivodi/Resources/Property/%1_none.png);}"
                          "QPushButton:hover {border-image: "
                          "url(:/VeliraRuzivodi/Resources/Property/%1_over.png);}")
        .arg(QString::fromLatin1(names[mode]));
}

QPushButton* ToolButton(QWidget* parent, const char* name, const QString& tip, const QString& image)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(20, 20);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (!tip.isEmpty())
        button->setToolTip(tip);
    // Left out for the mode button, whose picture depends on the display mode and is set by
    // UpdateDisplayModeButton.
    if (!image.isEmpty())
        button->setStyleSheet(
            QStringLiteral("QPushButton#%1 {border-image: url(:/VeliraRuzivodi/Resources/Property/%2_none.png);}"
                           "QPushButton#%1:hover {border-image: "
                           "url(:/VeliraRuzivodi/Resources/Property/%2_over.png);}QPushButton#%1:pressed "
                           "{border-image: url(:/VeliraRuzivodi/Resources/Property/%2_on.png);}")
                .arg(QString::fromLatin1(name), image));
    return button;
}

QPushButton* TextButton(QWidget* parent, const char* name, const QString& text, const QString& tip, const char* icon,
                        bool disabledLook)
{
    const QString depth = Velira::g_colorAndStyleSheet.VL_BG_POPUP_3DEPTH_COLOR;
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedHeight(25);
    button->setToolTip(tip);
    button->setStyleSheet(
        QStringLiteral(
            "QPushButton#%1 {font: 8pt bold; border-image: "
            "url(:/VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_none.png); "
            "border-width : 3px; image-position: left; image: "
            "url(:VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_%2_none.png);}QPushButton#%1:hover {border-image: "
            "url(:/VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_over.png); image: "
            "url(:VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_%2_overpress.png);}QPushButton#%1:pressed "
            "{border-image: url(:/VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_press.png); image: "
            "url(:VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_%2_overpress.png);}%3")
            .arg(QString::fromLatin1(name), QString::fromLatin1(icon),
                 disabledLook ? QStringLiteral("QPushButton#%1:disabled {border-image: none; border: %2; image: "
                                               "url(:VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_%3_none.png);}")
                                    .arg(QString::fromLatin1(name), depth, QString::fromLatin1(icon))
                              : QString()));
    // The caption stays whole however narrow the row gets.
    button->ensurePolished();
    // sizeHint() takes in the style sheet's font and borders only once ensurePolished() has
    // applied them, which fixes the order of these lines.
    button->setMinimumWidth(button->sizeHint().width());
    return button;
}

} // namespace

VLCustomColorPalette::VLCustomColorPalette(VLColorPalette* palette) : QWidget(palette), palette(palette)
{
    setObjectName(QStringLiteral("VLCustomColorPalette"));
    // The order matters. The stored slider value acts through OnChangeSlider, so the connections
    // must exist before LoadViewSettings, and the zoom must be known before LoadStartPalette makes
    // the first chips.
    SetupUi();
    SetupConnections();
    LoadViewSettings();
    LoadStartPalette();
}

VLCustomColorPalette::~VLCustomColorPalette()
{
    // The slider is a child widget and still exists here; Qt deletes the children after this body.
    SaveViewSettings();
}

void VLCustomColorPalette::SetupUi()
{
    const QString depth = Velira::g_colorAndStyleSheet.VL_BG_POPUP_3DEPTH_COLOR;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QGridLayout();
    tools->setObjectName(QStringLiteral("GridButtonLayout"));
    tools->setSpacing(0);

    auto* editBox = new QWidget(this);
    editBox->setFixedHeight(35);
    editBox->setStyleSheet(QStringLiteral("QWidget {background: %1;}").arg(depth));
    auto* editRow = new QHBoxLayout(editBox);
    editRow->setObjectName(QStringLiteral("HorizontalButtonLayout1"));
    editRow->setSpacing(2);
    editRow->setContentsMargins(10, 10, 10, 2);
    editRow->setAlignment(Qt::AlignVCenter);
    addButton = TextButton(editBox, "CustomAddButton", tr("   ADD"), tr("Add to Custom Palette"), "add", false);
    deleteButton = TextButton(editBox, "CustomDeleteButton", tr("   DEL"), tr("Delete Color"), "del", true);
    editRow->addWidget(addButton);
    editRow->addWidget(deleteButton);
    tools->addWidget(editBox, 0, 0, 1, 6);

    auto* gap = new QWidget(this);
    gap->setFixedHeight(35);
    tools->addWidget(gap, 0, 6, 1, 3);

    auto* zoomBox = new QWidget(this);
    zoomBox->setFixedHeight(35);
    auto* zoomRow = new QHBoxLayout(zoomBox);
    zoomRow->setObjectName(QStringLiteral("SliderLayout"));
    zoomRow->setSpacing(0);
    zoomRow->setContentsMargins(3, 3, 3, 3);
    zoomRow->setAlignment(Qt::AlignVCenter);
    minusButton = new QPushButton(zoomBox);
    minusButton->setObjectName(QStringLiteral("MinusButton"));
    minusButton->setFixedSize(12, 12);
    minusButton->setStyleSheet(
        QStringLiteral("QPushButton#MinusButton {border-image: none; border: %1; image: "
                       "url(:VeliraRuzivodi/Resources/Popup/pop_img_colorpalette_view_zoomout.png);}")
            .arg(depth));
    slider = new QSlider(Qt::Horizontal, zoomBox);
    slider->setFixedWidth(80);
    // Moves the slider from 0 to 1 before it is connected; LoadViewSettings has to allow for that.
    slider->setRange(1, 100);
    plusButton = new QPushButton(zoomBox);
    plusButton->setObjectName(QStringLiteral("PlusButton"));
    plusButton->setFixedSize(12, 12);
    plusButton->setStyleSheet(
        QStringLiteral("QPushButton#PlusButton {border-image: none; border: %1; image: "
                       "url(:VeliraRuzivodi/Resources/Popup/pop_img_colorpalette_view_zoomin.png);}")
            .arg(depth));
    zoomRow->addWidget(minusButton);
    zoomRow->addWidget(slider);
    zoomRow->addWidget(plusButton);
    tools->addWidget(zoomBox, 0, 9, 1, 6);

    auto* fileBox = new QWidget(this);
    fileBox->setFixedHeight(35);
    auto* fileRow = new QHBoxLayout(fileBox);
    fileRow->setObjectName(QStringLiteral("HorizontalButtonLayout2"));
    fileRow->setSpacing(1);
    fileRow->setContentsMargins(3, 3, 3, 3);
    fileRow->setAlignment(Qt::AlignVCenter);
    openButton = ToolButton(fileBox, "CustomOpenButton", tr("Open Palette"), QStringLiteral("property_btn_open"));
    saveButton = ToolButton(fileBox, "CustomSaveButton", tr("Save as Palette"), QStringLiteral("property_btn_save"));
    resetButton =
        ToolButton(fileBox, "CustomResetButton", tr("Reset Custom Palette"), QStringLiteral("property_btn_reset"));
    modeButton = ToolButton(fileBox, "CustomPaletteModeButton", {}, {});
    fileRow->addWidget(openButton);
    fileRow->addWidget(saveButton);
    fileRow->addWidget(resetButton);
    fileRow->addWidget(modeButton);
    tools->addWidget(fileBox, 0, 15, 1, 4);
    layout->addLayout(tools);

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("CustomPaletteScrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    scrollArea->setFixedWidth(364);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A permanent scroll bar keeps the width for chips, and with it the number of columns, the
    // same whether the chips overflow or not.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea#CustomPaletteScrollArea {border-image: none; border: %1;}").arg(depth));
    contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setContentsMargins(10, 10, 10, 10);
    contents->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents {background: %1;}").arg(depth));
    // Drops that land on this widget are handled in eventFilter.
    contents->setAcceptDrops(true);
    contents->installEventFilter(this);
    grid = new QGridLayout(contents);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea->setWidget(contents);
    layout->addWidget(scrollArea);
}

void VLCustomColorPalette::SetupConnections()
{
    connect(addButton, &QPushButton::clicked, this, &VLCustomColorPalette::OnAddCustomColor);
    deleteButton->setEnabled(false);
    connect(deleteButton, &QPushButton::clicked, this, &VLCustomColorPalette::OnDeleteCustomColor);
    connect(minusButton, &QPushButton::clicked, this, &VLCustomColorPalette::OnClickMinusButton);
    connect(slider, &QSlider::valueChanged, this, &VLCustomColorPalette::OnChangeSlider);
    connect(plusButton, &QPushButton::clicked, this, &VLCustomColorPalette::OnClickPlusButton);
    connect(openButton, &QPushButton::clicked, this, &VLCustomColorPalette::OnOpenPaletteFromFile);
    connect(saveButton, &QPushButton::clicked, this, &VLCustomColorPalette::OnSavePaletteToFile);
    connect(resetButton, &QPushButton::clicked, this, &VLCustomColorPalette::OnResetPalette);
    connect(modeButton, &QPushButton::clicked, this, &VLCustomColorPalette::OnChangeDisplayMode);
}

void VLCustomColorPalette::LoadViewSettings()
{
    QSettings store = CustomPaletteStore("Palette");
    const int value = store.value(QStringLiteral("CustomSliderValue"), -1).toInt();
    if (value == -1) {
        slider->setValue(50);
    } else if (value == 1) {
        // The slider already stands at 1, so setValue(1) would send no signal; the zoom that
        // OnChangeSlider gives for 1, (1 + 48) / 98 = 0.5, is set by hand. A value of -1 means
        // that nothing was stored and selects 50, zoom 1; other values outside 1 to 100 are
        // ignored.
        zoom = 0.5f;
        RestartRelayoutTimer();
    } else if (value >= 1 && value <= 100) {
        slider->setValue(value);
    }
    displayMode = store.value(QStringLiteral("CustomDisplayType"), 0).toInt();
    UpdateDisplayModeButton();
}

void VLCustomColorPalette::SaveViewSettings()
{
    QSettings store = CustomPaletteStore("Palette");
    store.setValue(QStringLiteral("CustomDisplayType"), displayMode);
    store.setValue(QStringLiteral("CustomSliderValue"), slider->value());
}

void VLCustomColorPalette::LoadStartPalette()
{
    // The views stop their interaction and the 3D timer while the files are read.
    Velira::MainFrameBase* mainFrame = Velira::Services::Get<Velira::MainFrameBase>();
    if (mainFrame != nullptr) {
        mainFrame->ReleaseViewInteraction();
        mainFrame->SetView3DTimerRunning(false);
    }
    QString folder = CustomPaletteStore("Path").value(QStringLiteral("CustomPaletteFolderPath")).toString();
    if (folder.isEmpty())
        folder = Velira::GetAssetFolderPath() + QStringLiteral("Palette/");
    // The user's palette is tried first and the default one next; the loop stops at the first that
    // loads whole. If neither does, the custom palette starts out empty. A file that fails without
    // an error text is passed over in silence.
    for (const QString& path : {folder + QStringLiteral("CustomPalette.aco"),
                                Velira::GetAssetFolderPath() + QStringLiteral("Palette/Default_Palette.aco")}) {
        VLColorSwatchFileReader reader;
        reader.ReadFile(path);
        // A damaged file is refused whole, in words, as every other open of a palette refuses it:
        // the colours read before the damage are no palette the user made.
        if (reader.loaded && reader.error.isEmpty()) {
            AppendRecords(reader.swatches);
            LayoutChips();
            break;
        }
        DeleteSwatchRecords(reader.swatches);
        if (!reader.error.isEmpty())
            Velira::ShowMessage(reader.Refusal());
    }
    if (mainFrame != nullptr) {
        mainFrame->ReleaseViewInteraction();
        mainFrame->SetView3DTimerRunning(true);
    }
}

void VLCustomColorPalette::AppendRecords(ColorSwatchList& records)
{
    // Ownership moves with the pointers: the records now belong to customColors, and the source
    // list is cleared without deleting them, or two lists would free the same record. A chip is
    // made after its record is in the list, with that record's index.
    for (ColorSwatchRecord* record : records) {
        palette->customColors.append(record);
        chips.append(NewChip(static_cast<int>(palette->customColors.size()) - 1));
    }
    records.clear();
}

VLColorSwatchChip* VLCustomColorPalette::NewChip(int index)
{
    // The chip gets the address of displayMode and not its value, so it can see later changes of
    // the mode. setParent() hides a widget, so a chip becomes visible only when its caller shows
    // it.
    auto* chip = new VLColorSwatchChip(palette, index, zoom, nameWidth, 0, &displayMode);
    chip->setParent(contents);
    return chip;
}

void VLCustomColorPalette::RemoveChipsFromGrid()
{
    // Empties the cells only: the chips live on as children of contents and stay in the list.
    for (VLColorSwatchChip* chip : chips)
        grid->removeWidget(chip);
}

void VLCustomColorPalette::DeleteAllChips()
{
    RemoveChipsFromGrid();
    for (VLColorSwatchChip* chip : chips) {
        // Hidden at once because deleteLater() removes the chip only when control is back in the
        // event loop. The records go in the same step, so chips and customColors stay equally
        // long.
        chip->hide();
        chip->deleteLater();
    }
    chips.clear();
    DeleteSwatchRecords(palette->customColors);
    deleteButton->setEnabled(false);
}

void VLCustomColorPalette::LayoutChips()
{
    RemoveChipsFromGrid();
    // The dialog empties its lists when it closes; chips without an entry go with them.
    while (chips.size() > palette->customColors.size()) {
        VLColorSwatchChip* chip = chips.takeLast();
        chip->hide();
        chip->deleteLater();
    }
    // Example at 347 pixels: 335 are available, and at zoom 1 a swatch takes 22 and a name 60.
    // Mode 0 fits 335 / 22 = 15 columns with no room for a name, mode 1 has one column with 313
    // for the name, and mode 2 fits 335 / 82 = 4 columns of 83 with 83 - 22 = 61 for the name.
    const int available = contents->width() - 12;
    if (displayMode == 0)
        columns = static_cast<int>(static_cast<float>(available) / (zoom * 22));
    else if (displayMode == 1)
        columns = 1;
    else
        columns = static_cast<int>(static_cast<float>(available) / (zoom * 22 + zoom * 60));
    // Before the area has its width no column fits; one column keeps the grid valid.
    columns = qMax(1, columns);
    nameWidth = qMax(0, static_cast<int>(static_cast<float>(available / columns) - zoom * 22));
    // Chips are kept and only resized, restyled and put into their new cells; row and column
    // follow from the index. Styles come after columns is known, since the borders depend on a
    // chip's place in the grid.
    for (int i = 0; i < chips.size(); ++i) {
        VLColorSwatchChip* chip = chips[i];
        chip->GetNameLabel()->setVisible(displayMode != 0);
        chip->SetScale(zoom);
        chip->GetNameLabel()->setMaximumWidth(nameWidth);
        chip->GetNameEdit()->setMaximumWidth(nameWidth);
        UpdateChipStyle(i);
        grid->addWidget(chip, i / columns, i % columns);
        chip->show();
    }
    contents->adjustSize();
}

void VLCustomColorPalette::UpdateChipStyle(int index)
{
    // An index can arrive while chips and records differ in number, as after the dialog released
    // its lists, so it is checked against both.
    if (index < 0 || index >= chips.size() || index >= palette->customColors.size())
        return;
    const int cols = qMax(1, columns);
    const bool selected = palette->customColors[index]->selected;
    chips[index]->setStyleSheet(SwatchChipStyle(displayMode != 0 || index % cols == 0, index / cols == 0, selected,
                                                zoom, Velira::g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
    // This can enable the button but not disable it; RefreshChipStyles switches it off before it
    // goes through the chips.
    if (selected)
        deleteButton->setEnabled(true);
}

void VLCustomColorPalette::RefreshChipStyles()
{
    // Styling goes by a common index, so both lists must be equally long. The delete button is
    // switched off first and comes back if a selected chip is met.
    vlAssert(chips.size() == palette->customColors.size(), __FILE__, __LINE__);
    deleteButton->setEnabled(false);
    for (int i = 0; i < chips.size(); ++i)
        UpdateChipStyle(i);
}

void VLCustomColorPalette::OnAddCustomColor()
{
    palette->DeselectAllChips();
    auto* record = new ColorSwatchRecord();
    record->name = palette->GetCurrentRecord()->name;
    record->colour = palette->GetCurrentColor();
    record->selected = true;
    palette->customColors.append(record);
    const int index = static_cast<int>(chips.size());
    VLColorSwatchChip* chip = NewChip(index);
    chips.append(chip);
    deleteButton->setEnabled(true);
    const int cols = qMax(1, columns);
    chip->GetNameLabel()->setVisible(displayMode != 0);
    // With 15 columns, chip 31 goes to row 2, column 1, without laying out the others again.
    grid->addWidget(chip, index / cols, index % cols);
    chip->show();
    contents->adjustSize();
    UpdateChipStyle(index);
}

void VLCustomColorPalette::OnDeleteCustomColor()
{
    ColorSwatchList& colours = palette->customColors;
    int found = -1;
    // The first selected record is removed; deleting goes one chip at a time.
    for (int i = 0; i < colours.size() && i < chips.size(); ++i) {
        if (colours[i]->selected) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return;
    delete colours.takeAt(found);
    RemoveChipsFromGrid();
    VLColorSwatchChip* chip = chips.takeAt(found);
    chip->hide();
    chip->deleteLater();
    // Later chips moved up by one place, and their index must follow, because a drop passes it on
    // as the record's place.
    for (int i = 0; i < chips.size(); ++i)
        chips[i]->index = i;
    LayoutChips();
    deleteButton->setEnabled(false);
}

void VLCustomColorPalette::MoveOrInsertChip(int target, int sourceIndex, int kind)
{
    ColorSwatchList& colours = palette->customColors;
    // Chips follow the list only while they show it; chips built by others keep their own places.
    const bool ownChips = chips.size() == colours.size();
    // target is the place before which the chip goes, from 0 to the size of the list; the size
    // itself appends.
    target = qBound(0, target, static_cast<int>(colours.size()));
    RemoveChipsFromGrid();
    if (kind == 0) {
        // Leaves the order as it is, but the chips were taken out of the grid above and have to be
        // put back.
        if (sourceIndex < 0 || sourceIndex >= colours.size())
            return LayoutChips();
        // The new entry is inserted before the old one is removed, so the old one has moved up by
        // one unless it stood before the target. In A B C D, moving 0 to 3 gives A B C A D and
        // removes 0; moving 3 to 1 gives A D B C D and removes 4.
        const int old = sourceIndex < target ? sourceIndex : sourceIndex + 1;
        colours.insert(target, colours[sourceIndex]);
        colours.removeAt(old);
        if (ownChips) {
            chips.insert(target, chips[sourceIndex]);
            chips.removeAt(old);
        }
    } else {
        palette->DeselectAllChips();
        // Makes a new record from the dialog's current colour and name; the dragged chip is not
        // read here, and the palette it came from keeps its record.
        auto* copy = new ColorSwatchRecord();
        copy->name = palette->GetCurrentRecord()->name;
        copy->colour = palette->GetCurrentColor();
        copy->selected = true;
        colours.insert(target, copy);
        if (ownChips)
            chips.insert(target, NewChip(target));
    }
    deleteButton->setEnabled(true);
    for (int i = 0; i < chips.size(); ++i)
        chips[i]->index = i;
    LayoutChips();
    if (kind != 0)
        UpdateChipStyle(target);
}

void VLCustomColorPalette::OnClickMinusButton()
{
    slider->setValue(slider->value() - 10);
}

void VLCustomColorPalette::OnClickPlusButton()
{
    slider->setValue(slider->value() + 10);
}

void VLCustomColorPalette::OnChangeSlider(int value)
{
    // Values close to 50 snap to it. setValue() calls this slot again with 50, which does the
    // work, so this call ends here.
    if ((value >= 46 && value <= 49) || (value >= 51 && value <= 54)) {
        slider->setValue(50);
        return;
    }
    // Two straight lines that meet at 50: below it (value + 48) / 98, starting with 0.5 at 1, and
    // from there on value / 50, up to 2 at 100. Value 30 gives 78 / 98, about 0.8, and value 75
    // gives 1.5.
    zoom = value < 50 ? static_cast<float>(value) / 98 + 48.0f / 98 : static_cast<float>(value) / 50;
    RestartRelayoutTimer();
}

void VLCustomColorPalette::OnChangeDisplayMode()
{
    displayMode = (displayMode + 1) % 3;
    UpdateDisplayModeButton();
    RestartRelayoutTimer();
}

void VLCustomColorPalette::UpdateDisplayModeButton()
{
    modeButton->setStyleSheet(CustomModeStyle(displayMode));
}

void VLCustomColorPalette::RestartRelayoutTimer()
{
    // 15 milliseconds gather the many slider steps of one drag into a single layout.
    RestartTimer(this, relayoutTimer, 15);
}

void VLCustomColorPalette::timerEvent(QTimerEvent* /*event*/)
{
    // The event's timer id is not compared: the three ids tell which jobs are pending, and each
    // pending one is done and its timer ended.
    if (relayoutTimer != 0) {
        LayoutChips();
        killTimer(relayoutTimer);
        relayoutTimer = 0;
    }
    if (openTimer != 0) {
        // The timer is ended before the dialog opens: the dialog runs its own event loop, in which
        // the timer would fire again and open another.
        killTimer(openTimer);
        openTimer = 0;
        OnOpenPaletteFromFile2();
    }
    if (saveTimer != 0) {
        killTimer(saveTimer);
        saveTimer = 0;
        OnSavePaletteToFile2();
    }
}

void VLCustomColorPalette::OnOpenPaletteFromFile()
{
    if (palette->spoidButton != nullptr && palette->spoidButton->isChecked())
        palette->spoidButton->setChecked(false);
    RestartTimer(this, openTimer, 500);
}

void VLCustomColorPalette::OnOpenPaletteFromFile2()
{
    using namespace Velira;
    MessageBoxRequest request;
    request.boxType = MessageBoxType::OpenPalette;
    request.format = Qt::RichText;
    request.text = tr("Select \"New\" to delete the existing color swatches.") + QStringLiteral("<br>") +
                   tr("Select \"Add\" to keep the existing color swatches.");
    const int answer = GetMessageBoxService().Run(request);
    if (answer != MessageBoxResult::New && answer != MessageBoxResult::Add)
        return;
    palette->DeselectAllChips();
    VLColorSwatchFileReader reader;
    reader.OpenWithDialog();
    // A damaged file, or one of no colour, is refused whole: the custom colours stay as they were.
    if (const QString refusal = reader.Refusal(); !reader.loaded || !refusal.isEmpty()) {
        DeleteSwatchRecords(reader.swatches);
        if (!refusal.isEmpty())
            ShowMessage(refusal);
        return;
    }
    // The old colours are deleted only after the new file has been accepted, so a failed opening
    // costs nothing. AppendRecords serves both answers, as New merely empties the lists before it.
    RemoveChipsFromGrid();
    if (answer == MessageBoxResult::New)
        DeleteAllChips();
    AppendRecords(reader.swatches);
    if (reader.labFound)
        ShowMessage(tr("LAB color type is not supported."));
    LayoutChips();
    RefreshChipStyles();
}

void VLCustomColorPalette::OnSavePaletteToFile()
{
    // The save dialog is worked with the mouse: the eyedropper would take its clicks.
    if (palette->spoidButton != nullptr && palette->spoidButton->isChecked())
        palette->spoidButton->setChecked(false);
    RestartTimer(this, saveTimer, 500);
}

void VLCustomColorPalette::OnSavePaletteToFile2()
{
    // Result 1 reports success and 2 a failure with its cause; other results are passed over
    // without a message.
    const VLColorSwatchFileSave save(palette->customColors, QString());
    if (save.result == 1)
        Velira::ShowMessage(tr("Success to save ACO file."));
    else if (save.result == 2)
        Velira::ShowMessage(tr("Failed to save ACO file. Try again.") + QLatin1Char('\n') + save.error);
}

void VLCustomColorPalette::OnResetPalette()
{
    using namespace Velira;
    if (palette->spoidButton != nullptr && palette->spoidButton->isChecked())
        palette->spoidButton->setChecked(false);
    MessageBoxRequest request;
    request.boxType = MessageBoxType::ResetCustomPalette;
    request.format = Qt::RichText;
    request.text = tr("Resetting the Custom Palette will delete existing color swatches.") + QStringLiteral("<br>") +
                   tr("Reset the Custom Color Palette?");
    if (GetMessageBoxService().Run(request) != MessageBoxResult::Reset)
        return;
    // Changes the lists in memory; the stored custom palette is overwritten when the dialog is
    // left through OK or Cancel.
    DeleteAllChips();
}

bool VLCustomColorPalette::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != contents)
        return QWidget::eventFilter(watched, event);
    // Chips laid out before the dialog was shown had the area's first, smaller width.
    if (event->type() == QEvent::Show)
        RestartRelayoutTimer();
    if (!DragDropEnabled)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (enter->mimeData()->colorData().value<QColor>().isValid()) {
            enter->acceptProposedAction();
            return true;
        }
        enter->ignore();
    } else if (event->type() == QEvent::DragLeave) {
        event->accept();
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        // Reset before the tests below, whichever way the drop ends: a flag left set would keep
        // the dialog's enterEvent and leaveEvent from switching the eyedropper.
        palette->chipDragging = false;
        if (drop->isAccepted())
            return true;
        auto* chip = qobject_cast<VLColorSwatchChip*>(drop->source());
        if (chip == nullptr)
            return QWidget::eventFilter(watched, event);
        // A drop on the free area means the end of the list. The chip's source decides between
        // moving a custom chip and inserting a new one.
        MoveOrInsertChip(static_cast<int>(chips.size()), chip->index, chip->source);
        drop->acceptProposedAction();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VLCustomColorPalette::OnCopyFromColorPalette(bool bAdd)
{
    VLColorSwatchPaletteFrame* frame = palette->libraryFrame;
    const int tab = frame != nullptr ? frame->CurrentIndex() : -1;
    // CurrentIndex() is -1 when the current tab shows no palette; tabs and swatchPalettes share
    // their numbering.
    if (tab < 0 || tab >= palette->swatchPalettes.size())
        return;
    palette->DeselectAllChips();
    const ColorSwatchList& source = palette->swatchPalettes[tab];
    RemoveChipsFromGrid();
    if (!bAdd)
        DeleteAllChips();
    for (const ColorSwatchRecord* record : source) {
        // Copies are made because each list deletes its own records; one record in two lists would
        // be freed twice. The selected flag is not carried over.
        auto* copy = new ColorSwatchRecord();
        copy->name = record->name;
        copy->colour = record->colour;
        palette->customColors.append(copy);
        chips.append(NewChip(static_cast<int>(palette->customColors.size()) - 1));
    }
    if (chips.size() == palette->customColors.size())
        RefreshChipStyles();
    LayoutChips();
}

// ---- VLColorSwatchPalette --------------------------------------------------------------------------------

VLColorSwatchPalette::VLColorSwatchPalette(VLColorSwatchPaletteFrame* frame, const QString& path)
    : QWidget(frame), frame(frame)
{
    using Velira::g_colorAndStyleSheet;
    setObjectName(QStringLiteral("ColorSwatchPalette"));
    setStyleSheet(
        QStringLiteral("QWidget {background: %1;}QFrame#Frame_Outter {background: %1; border: 1px solid "
                       "%2;}QLabel#paletteNameLabel {font: %3; color: %4; background: transparent;border: "
                       "1px solid; border-top-color: %5; border-left-color: %5; border-bottom-color: %6; "
                       "border-right-color: %6;}")
            .arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR, g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR,
                 g_colorAndStyleSheet.VL_FONT_BASE_NORMAL_SIZE, g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR,
                 g_colorAndStyleSheet.VL_BORDER_TOP_1DEPTH_COLOR, g_colorAndStyleSheet.VL_BORDER_BOTTOM_1DEPTH_COLOR));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::StrongFocus);
    layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 10, 0, 0);
    nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("paletteNameLabel"));
    // The palette's name is its file's: a name that looks like markup is shown as typed.
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    nameLabel->setStyleSheet(QStringLiteral("background: transparent; border: none; border-image: none; font: 8pt;"));
    nameLabel->setMinimumHeight(20);
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(nameLabel);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("paletteScrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setWidgetResizable(true);
    contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    grid = new QGridLayout(contents);
    grid->setObjectName(QStringLiteral("m_PaletteScrollAreaLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea->setWidget(contents);
    layout->addWidget(scrollArea);
    // Comes last, as it writes to nameLabel. A constructor cannot return failure, so a refused
    // file shows in an empty GetName(), which OpenPalette tests.
    LoadFile(path);
}

VLColorSwatchPalette::~VLColorSwatchPalette() = default;

void VLColorSwatchPalette::LoadFile(const QString& path)
{
    VLColorSwatchFileReader reader;
    if (path.isEmpty())
        reader.OpenWithDialog();
    else
        reader.ReadFile(path);
    // A damaged file, or one of no colour, gives no palette: the frame drops the page, and its tabs
    // stay as they were.
    if (const QString refusal = reader.Refusal(); !refusal.isEmpty()) {
        DeleteSwatchRecords(reader.swatches);
        Velira::ShowMessage(refusal);
        return;
    }
    if (reader.loaded) {
        filePath = reader.GetFilePath();
        name = reader.GetFileName();
        // Cuts the extension at the last dot: My.Reds.aco becomes My.Reds.
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0)
            name.remove(name.mid(dot));
        nameLabel->setText(name);
    }
    // Also the way out when nothing was loaded and there is no refusal to show; the empty name
    // tells OpenPalette to drop the page.
    if (name.isEmpty()) {
        DeleteSwatchRecords(reader.swatches);
        return;
    }
    // The dialog becomes the owner of the records, so the reader's list is cleared without
    // deleting them. The entry goes to the end of swatchPalettes, where its index has to match the
    // tab that OpenPalette adds next.
    frame->GetColorDialog()->swatchPalettes.append(reader.swatches);
    reader.swatches.clear();
    if (reader.labFound)
        Velira::ShowMessage(tr("LAB color type is not supported."));
}

void VLColorSwatchPalette::OnUpdate()
{
    // Without a visible frame or a sized area no useful column count can be worked out; the call
    // is skipped, and a later resize or tab change brings another.
    if (!frame->isVisible() || scrollArea->width() == 0 || scrollArea->height() == 0)
        return;
    ClearChips();
    VLColorPalette* dialog = frame->GetColorDialog();
    const float zoom = frame->zoom;
    const int available = scrollArea->width() - 15;
    const int mode = frame->displayMode;
    // With a scroll area of 350 pixels and zoom 1, 335 are available: 15 columns in mode 0 and 335
    // / 82 = 4 in mode 2. Names get what the 22 pixels of the swatch leave of a column, in mode 2
    // 83 - 22 = 61.
    if (mode == 0)
        columns = static_cast<int>(static_cast<float>(available) / (zoom * 22));
    else if (mode == 1)
        columns = 1;
    else
        columns = zoom * 82 > available ? 1 : static_cast<int>(static_cast<float>(available) / (zoom * 82));
    columns = qMax(1, columns);
    const int nameWidth = static_cast<int>(static_cast<float>(available / columns) - zoom * 22);
    // The chips come from the current tab's list and not from one this page holds, so the method
    // must be called on the page that is current.
    const int tab = frame->CurrentIndex();
    if (tab < 0 || tab >= dialog->swatchPalettes.size())
        return;
    const int count = static_cast<int>(dialog->swatchPalettes[tab].size());
    for (int i = 0; i < count; ++i) {
        auto* chip = new VLColorSwatchChip(dialog, i, zoom, nameWidth, 1, &frame->displayMode);
        // RefreshChip finds the chip by its place in chips, so it is appended before it is styled.
        chips.append(chip);
        RefreshChip(i);
        grid->addWidget(chip, i / columns, i % columns);
    }
    contents->adjustSize();
}

void VLColorSwatchPalette::RefreshChip(int index)
{
    if (index < 0 || index >= chips.size() || columns < 1)
        return;
    VLColorSwatchChip* chip = chips[index];
    // The record may be null; the chip is then drawn as not selected.
    const ColorSwatchRecord* record = chip->GetSwatchColor();
    const bool firstColumn = frame->displayMode != 0 || index % columns == 0;
    const bool firstRow = index / columns == 0;
    chip->setStyleSheet(SwatchChipStyle(firstColumn, firstRow, record != nullptr && record->selected, frame->zoom,
                                        Velira::g_colorAndStyleSheet.VL_BG_POPUP_3DEPTH_COLOR));
}

void VLColorSwatchPalette::ClearChips()
{
    for (VLColorSwatchChip* chip : chips) {
        grid->removeWidget(chip);
        chip->hide();
        chip->deleteLater();
    }
    chips.clear();
}

void VLColorSwatchPalette::RestartUpdateTimer()
{
    RestartTimer(this, updateTimer, 15);
}

void VLColorSwatchPalette::resizeEvent(QResizeEvent* event)
{
    RestartUpdateTimer();
    QWidget::resizeEvent(event);
}

void VLColorSwatchPalette::timerEvent(QTimerEvent* /*event*/)
{
    OnUpdate();
    if (updateTimer != 0)
        killTimer(updateTimer);
    updateTimer = 0;
}

// ---- VLColorSwatchPaletteFrame ---------------------------------------------------------------------------

namespace {

QString DisplayModeStyle(int mode)
{
    const char* normal = nullptr;
    const char* hover = nullptr;
    switch (mode) {
    case 0:
        normal = "property_btn_viewlist_none.png";
        hover = "property_btn_viewlist_over.png";
        break;
    case 1:
        normal = "property_btn_viewlist_small_none.png";
        hover = "property_btn_viewlist_small_over.png";
        break;
    case 2:
        normal = "property_btn_viewthumb_none.png";
        hover = "property_btn_viewthumb_over.png";
        break;
    default:
        return QString();
    }
    return QStringLiteral("QPushButton {border-image: url(:/VeliraRuzivodi/Resources/Property/%1);}QPushButton:hover "
                          "{border-image: url(:/VeliraRuzivodi/Resources/Property/%2);}")
        .arg(QLatin1String(normal), QLatin1String(hover));
}

} // namespace

VLColorSwatchPaletteFrame::VLColorSwatchPaletteFrame(VLColorPalette* palette) : QFrame(palette), palette(palette)
{
    using Velira::g_colorAndStyleSheet;
    setObjectName(QStringLiteral("Frame_Outter"));
    setStyleSheet(
        QStringLiteral("QFrame {background: %1;}QFrame#Frame_Outter {background: %2; border-top: 1px solid "
                       "%3; border-right: 1px solid %3; border-bottom: 1px solid %3; border-left: 0px;}QTabBar "
                       "{background: %2;}")
            .arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR, g_colorAndStyleSheet.VL_BG_POPUP_3DEPTH_COLOR,
                 g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(20, 20, 20, 20);

    tabs = new VLTabWidget();
    layout->addWidget(tabs);
    connect(tabs->tabs, &VLQTabWidgetEdit::PlusButtonClicked, this, &VLColorSwatchPaletteFrame::OnOpenSwatchPalette);
    connect(tabs->tabs, &QTabWidget::currentChanged, this, &VLColorSwatchPaletteFrame::OnCurrentChanged);
    connect(tabs, &VLTabWidget::TabClosed, this, &VLColorSwatchPaletteFrame::OnTabClosed);

    const QString popup = g_colorAndStyleSheet.VL_BG_POPUP_3DEPTH_COLOR;
    bottomBar = new QWidget(this);
    bottomBar->setStyleSheet(QStringLiteral("QWidget {background: %1;}").arg(popup));
    auto* bar = new QHBoxLayout(bottomBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    minusButton = new QPushButton(bottomBar);
    minusButton->setObjectName(QStringLiteral("MinusButton"));
    minusButton->setFixedSize(12, 12);
    minusButton->setStyleSheet(
        QStringLiteral("QPushButton#MinusButton {border-image: none; border: %1; image: "
                       "url(:VeliraRuzivodi/Resources/Popup/pop_img_colorpalette_view_zoomout.png);}")
            .arg(popup));
    slider = new QSlider(Qt::Horizontal, bottomBar);
    slider->setRange(1, 100);
    plusButton = new QPushButton(bottomBar);
    plusButton->setObjectName(QStringLiteral("PlusButton"));
    plusButton->setFixedSize(12, 12);
    plusButton->setStyleSheet(
        QStringLiteral("QPushButton#PlusButton {border-image: none; border: %1; image: "
                       "url(:VeliraRuzivodi/Resources/Popup/pop_img_colorpalette_view_zoomin.png);}")
            .arg(popup));
    copyButton = new QPushButton(bottomBar);
    copyButton->setObjectName(QStringLiteral("CopyButton"));
    copyButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    copyButton->setFixedSize(19, 19);
    // Nothing to copy yet; OpenPalette enables it with the first palette.
    copyButton->setEnabled(false);
    copyButton->setToolTip(tr("Copy to Custom Palette"));
    copyButton->setStyleSheet(QStringLiteral(
        "QPushButton#CopyButton {border-image: "
        "url(:/VeliraRuzivodi/Resources/Popup/pop_btn_colorpalette_none.png);}QPushButton#CopyButton:hover "
        "{border-image: url(:/VeliraRuzivodi/Resources/Popup/pop_btn_colorpalette_over.png);}"));
    displayModeButton = new QPushButton(bottomBar);
    displayModeButton->setObjectName(QStringLiteral("PaletteModeButton"));
    displayModeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    displayModeButton->setFixedSize(19, 19);
    for (QWidget* w :
         {static_cast<QWidget*>(minusButton), static_cast<QWidget*>(slider), static_cast<QWidget*>(plusButton),
          static_cast<QWidget*>(copyButton), static_cast<QWidget*>(displayModeButton)})
        bar->addWidget(w);
    layout->addWidget(bottomBar, 0, Qt::AlignRight);
    connect(minusButton, &QPushButton::clicked, this, &VLColorSwatchPaletteFrame::OnClickMinusButton);
    connect(slider, &QSlider::valueChanged, this, &VLColorSwatchPaletteFrame::OnChangeSlider);
    connect(plusButton, &QPushButton::clicked, this, &VLColorSwatchPaletteFrame::OnClickPlusButton);
    connect(copyButton, &QPushButton::clicked, this, &VLColorSwatchPaletteFrame::OnClickedCopyButton);
    connect(displayModeButton, &QPushButton::clicked, this, &VLColorSwatchPaletteFrame::OnChangeDisplayMode);
    UpdateDisplayModeButton();

    // Zoom and mode are read first, so the palettes opened next are laid out with them.
    LoadViewSettings();
    RestoreOpenedPalettes();
}

VLColorSwatchPaletteFrame::~VLColorSwatchPaletteFrame()
{
    // The pages are still there, because Qt deletes child widgets after this body. Their file
    // paths are what gets stored.
    SaveOpenedPalettes();
    SaveViewSettings();
}

QString VLColorSwatchPaletteFrame::DefaultPalettePath()
{
    return Velira::GetAssetFolderPath() + QStringLiteral("Palette/Default_Palette.aco");
}

int VLColorSwatchPaletteFrame::CurrentIndex() const
{
    const int index = tabs->tabs->currentIndex();
    // The tab widget also holds a page that is no palette; for that one, or with no tab at all, -1
    // is returned.
    return PaletteAt(index) != nullptr ? index : -1;
}

VLColorSwatchPalette* VLColorSwatchPaletteFrame::PaletteAt(int index) const
{
    return qobject_cast<VLColorSwatchPalette*>(tabs->tabs->widget(index));
}

bool VLColorSwatchPaletteFrame::OpenPalette(const QString& path)
{
    // The page reads its file while it is built and adds its records to the dialog's list then, so
    // they are in place before AddTab can make the page current. A refused page was not added to
    // the tabs and can be deleted at once.
    auto* page = new VLColorSwatchPalette(this, path);
    if (page->GetName().isEmpty()) {
        delete page;
        return false;
    }
    tabs->AddTab(page, page->GetName());
    copyButton->setEnabled(true);
    return true;
}

void VLColorSwatchPaletteFrame::OnOpenSwatchPalette()
{
    if (palette->spoidButton != nullptr && palette->spoidButton->isChecked())
        palette->spoidButton->setChecked(false);
    RestartTimer(this, openTimer, 500);
}

void VLColorSwatchPaletteFrame::timerEvent(QTimerEvent* event)
{
    if (openTimer != 0 && event->timerId() == openTimer) {
        killTimer(openTimer);
        openTimer = 0;
        OpenPalette(QString());
    }
}

void VLColorSwatchPaletteFrame::OnCurrentChanged(int index)
{
    // Pages in the background hold outdated chips or none, as zoom, mode and selection are applied
    // to the current page alone; the chips are rebuilt on the switch.
    if (VLColorSwatchPalette* page = PaletteAt(index))
        page->OnUpdate();
}

void VLColorSwatchPaletteFrame::OnTabClosed(int tabIndex)
{
    if (tabIndex >= 0 && tabIndex < palette->swatchPalettes.size()) {
        // The records are freed and their entry is taken out, so the lists behind it move down one
        // place and keep matching their tabs.
        DeleteSwatchRecords(palette->swatchPalettes[tabIndex]);
        palette->swatchPalettes.removeAt(tabIndex);
    }
    if (VLColorSwatchPalette* page = PaletteAt(tabIndex))
        page->ClearChips();
    if (tabs->tabs->count() - 1 <= 1)
        copyButton->setEnabled(false);
}

void VLColorSwatchPaletteFrame::OnClickMinusButton()
{
    slider->setValue(slider->value() - 10);
}

void VLColorSwatchPaletteFrame::OnClickPlusButton()
{
    slider->setValue(slider->value() + 10);
}

void VLColorSwatchPaletteFrame::OnChangeSlider(int i)
{
    if ((i >= 46 && i <= 49) || (i >= 51 && i <= 54)) {
        slider->setValue(50);
        return;
    }
    // Same curve as in the custom palette, with 24/49 for 48/98: 25 gives 73 / 98, about 0.74, and
    // 75 gives 1.5.
    zoom = i >= 50 ? static_cast<float>(i) / 50.0f
                   : static_cast<float>(static_cast<double>(static_cast<float>(i) / 98.0f) + 24.0 / 49.0);
    if (VLColorSwatchPalette* page = GetCurrentPalette())
        page->RestartUpdateTimer();
}

void VLColorSwatchPaletteFrame::OnClickedCopyButton()
{
    using namespace Velira;
    if (palette->spoidButton != nullptr && palette->spoidButton->isChecked())
        palette->spoidButton->setChecked(false);
    const QString text = tr("Select \"New\" to delete the existing custom color swatches.") + QStringLiteral("<br>") +
                         tr("Select \"Add\" to keep the existing custom color swatches.");
    const int answer = ShowMessageBox(text, MessageBoxType::CopyToCustomPalette, Qt::RichText);
    if (answer == MessageBoxResult::Cancel)
        return;
    palette->customPalette->OnCopyFromColorPalette(answer == MessageBoxResult::Add);
}

void VLColorSwatchPaletteFrame::OnChangeDisplayMode()
{
    displayMode = (displayMode + 1) % 3;
    UpdateDisplayModeButton();
    if (VLColorSwatchPalette* page = GetCurrentPalette())
        page->OnUpdate();
}

void VLColorSwatchPaletteFrame::UpdateDisplayModeButton()
{
    displayModeButton->setStyleSheet(DisplayModeStyle(displayMode));
}

void VLColorSwatchPaletteFrame::hideEvent(QHideEvent* event)
{
    // Keeps the toggle in step when the frame is hidden by another route than the button. The
    // tests cover the time while the dialog is being built, when the button does not exist yet,
    // and its destruction, when the link to the dialog is gone.
    if (palette != nullptr && palette->libraryButton != nullptr)
        palette->libraryButton->setChecked(false);
    event->accept();
}

void VLColorSwatchPaletteFrame::LoadViewSettings()
{
    QSettings store = SwatchPaletteStore();
    const int value = store.value(QStringLiteral("LibrarySliderValue"), -1).toInt();
    if (value == -1) {
        slider->setValue(50);
    } else if (value >= 1 && value <= 100) {
        slider->setValue(value);
        // As in the custom palette, the slider already stands at 1 and sends no signal, so the
        // zoom is set directly.
        if (value == 1) {
            zoom = 0.5f;
            if (VLColorSwatchPalette* page = GetCurrentPalette())
                page->RestartUpdateTimer();
        }
    }
    displayMode = store.value(QStringLiteral("LibraryDisplayType"), 0).toInt();
    UpdateDisplayModeButton();
}

void VLColorSwatchPaletteFrame::SaveViewSettings()
{
    QSettings store = SwatchPaletteStore();
    store.setValue(QStringLiteral("LibraryDisplayType"), displayMode);
    store.setValue(QStringLiteral("LibrarySliderValue"), slider->value());
}

void VLColorSwatchPaletteFrame::RestoreOpenedPalettes()
{
    QSettings store = SwatchPaletteStore();
    const int last = store.value(QStringLiteral("LastPaletteIndex"), 0).toInt();
    int selected = last;
    store.beginGroup(QStringLiteral("Opened Palette"));
    // SaveOpenedPalettes numbers the pages from 0, so the count of the keys is enough to read them
    // one after the other.
    const int keys = static_cast<int>(store.childKeys().size());
    bool lastFailed = false;
    for (int i = 0; i < keys; ++i) {
        // An entry without a path (a store edited or damaged outside the program) opens nothing:
        // an empty path would ask for a file, which only the add button does.
        const QString path = store.value(QString::number(i)).toString();
        const bool opened = !path.isEmpty() && OpenPalette(path);
        lastFailed = !opened;
        if (opened)
            continue;
        // last counts stored entries, selected counts tabs that were opened. With last = 2 and
        // entry 0 refused, the page of entry 2 becomes tab 1, so selected drops to 1. If entry 2
        // itself fails, -1 leads to the first tab below.
        if (i == last)
            selected = -1;
        else if (i < last && selected >= 0)
            --selected;
    }
    if (keys == 0 || lastFailed)
        OpenPalette(DefaultPalettePath());
    tabs->SetCurrentIndex(selected < 0 ? 0 : selected);
    // OnUpdate does nothing while the frame is not visible, so the page may have no chips yet; the
    // timer asks for them once more.
    if (VLColorSwatchPalette* page = GetCurrentPalette())
        page->RestartUpdateTimer();
    store.endGroup();
}

void VLColorSwatchPaletteFrame::SaveOpenedPalettes()
{
    QSettings store = SwatchPaletteStore();
    store.setValue(QStringLiteral("LastPaletteIndex"), tabs->tabs->currentIndex());
    store.beginGroup(QStringLiteral("Opened Palette"));
    // The old entries go first; with fewer tabs than last time the surplus ones would otherwise
    // come back at the next start.
    const QStringList old = store.childKeys();
    for (const QString& key : old)
        store.remove(key);
    // The last tab is not a palette page and is not counted. With no palette open the default one
    // is stored in its place.
    const int pages = tabs->tabs->count() - 1;
    if (pages <= 0) {
        store.setValue(QStringLiteral("0"), DefaultPalettePath());
    } else {
        for (int i = 0; i < pages; ++i) {
            if (VLColorSwatchPalette* page = PaletteAt(i))
                store.setValue(QString::number(i), page->GetFilePath());
        }
    }
    store.endGroup();
}

// ---- VLSpoidColorPicker ----------------------------------------------------------------------------------

// The eyedropper's cursor picture lives in the ui library's resources, which a static library
// registers by name (at the global namespace, where the resource compiler put its function).
static void InitSpoidCursorResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(cursors);
        return true;
    }();
    (void)done;
}

namespace {

constexpr int kSpoidMessageInterval = 15;

} // namespace

VLSpoidColorPicker::VLSpoidColorPicker(VLColorPalette* palette) : QWidget(nullptr), palette(palette)
{
    vlAssert(palette != nullptr, __FILE__, __LINE__);
    SetupUi();
    SetSpoidCursor(this);
}

VLSpoidColorPicker::~VLSpoidColorPicker()
{
    // Both are children of this widget as well; deleting a child takes it off the parent's list,
    // so Qt does not delete it a second time.
    delete timer;
    delete cursorLabel;
}

void VLSpoidColorPicker::SetupUi()
{
    // The dialog tells the eyedropper's keys from its own by this name.
    setObjectName(QStringLiteral("VLSpoidColorPicker"));
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Faint instead of hidden: the window has to receive the click under the pointer.
    setWindowOpacity(0.1);
    // A zero interval: the pointer is followed whenever the event loop has nothing else to do, also
    // while the window is hidden (then the position is read and nothing else happens).
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &VLSpoidColorPicker::OnTimer);
    timer->start();
    cursorLabel = new Velira::CursorMsgLabel(this);
    cursorLabel->setObjectName(QStringLiteral("SpoidCursorLabel"));
    cursorLabel->SetMessage(tr("Press ESC to exit Eyedropper."));
}

void VLSpoidColorPicker::SetSpoidCursor(QWidget* widget)
{
    InitSpoidCursorResources();
    // A hot spot y of -1 is taken as the picture's vertical middle.
    widget->setCursor(QCursor(QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Cursors/spoid.png")), 0, -1));
}

void VLSpoidColorPicker::StartMessage()
{
    // The dialog calls this both when the button is checked and when the pointer leaves it; the
    // test prevents a second timer whose id would overwrite the first.
    if (cursorLabel->followTimerId == 0)
        cursorLabel->followTimerId = cursorLabel->startTimer(kSpoidMessageInterval);
    cursorLabel->show();
}

void VLSpoidColorPicker::StopMessage()
{
    if (cursorLabel->followTimerId != 0) {
        cursorLabel->killTimer(cursorLabel->followTimerId);
        cursorLabel->followTimerId = 0;
    }
    cursorLabel->hide();
}

void VLSpoidColorPicker::OnTimer()
{
    const QPoint position = QCursor::pos();
    // A resting pointer costs only this comparison; the sample stays that of the last movement,
    // even if the screen below changes.
    if (position == lastPosition)
        return;
    // The pixel is read before the window moves onto it: the window then never covers what is
    // sampled, with or without a compositor to make it see-through.
    setWindowOpacity(0.0);
    QImage grabbed;
    if (QScreen* screen = QGuiApplication::screenAt(position)) {
        // grabWindow counts from the corner of its screen: on a screen that begins at x = 1920,
        // the pointer at 2000 is sampled at 80.
        const QPoint local = position - screen->geometry().topLeft();
        grabbed = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    }
    setWindowOpacity(0.1);
    // One pixel under the pointer is enough for the window to get the next click, which
    // mousePressEvent then takes.
    setGeometry(position.x(), position.y(), 1, 1);
    // Where no screen lies under the pointer nothing is grabbed, and the former sample stays.
    if (!grabbed.isNull())
        sampledColor = grabbed.pixelColor(0, 0);
    lastPosition = position;
}

void VLSpoidColorPicker::mousePressEvent(QMouseEvent* event)
{
    // Any button picks; the eyedropper stays on for the next pick.
    activateWindow();
    // Uses the colour sampled at the last movement and not one read now, because the window itself
    // lies under the pointer.
    palette->SetCurrentColor(sampledColor, QString());
    event->accept();
}
