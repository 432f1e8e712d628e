#include "ui/widgets/VLColorPalettePieces.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLColorPalette.h"

#include "ui/mainwindow/VeliraRuzivodiInterface.h"

#include "engine/core/Assert.h"

#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/qdrawutil.h>

using Velira::vlAssert;

namespace Velira {

// ---- VLColorPicker ------------------------------------------------------------------------------------

namespace {

constexpr int kPickerFieldWidth = 364;

bool FieldHueAcross(int channelMode)
{
    return channelMode == 1 || channelMode == 2;
}

// The fixed, horizontal and vertical channels of a colour in a channel mode.
void FieldChannelsOf(int channelMode, const QColor& colour, int& fixed, int& horizontal, int& vertical)
{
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
    fixed = qMax(0, fixed);
    horizontal = qMax(0, horizontal);
    vertical = qMax(0, vertical);
}

} // namespace

VLColorPicker::VLColorPicker(VLColorPalette* palette) : QFrame(nullptr), palette(palette)
{
    vlAssert(qobject_cast<VLColorPalette*>(palette) != nullptr, __FILE__, __LINE__);
    setObjectName(QStringLiteral("VLColorPicker"));
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

VLColorPicker::~VLColorPicker() = default;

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
    if (selfUpdate) {
        selfUpdate = false;
        repaint();
        return;
    }
    const int mode = palette->ChannelMode;
    FieldChannelsOf(mode, colour, fixedChannel, horizontalChannel, verticalChannel);
    const int span = contentsRect().bottom() - contentsRect().top();
    marker.setX(FieldHueAcross(mode) ? horizontalChannel * 363 / 360 : horizontalChannel * 363 / 255);
    marker.setY((255 - verticalChannel) * span / 255);
    RenderField();
    repaint();
}

void VLColorPicker::RenderField()
{
    const int mode = palette->ChannelMode;
    const int rows = qMax(1, height() - 2 * frameWidth());
    const int span = qMax(1, contentsRect().bottom() - contentsRect().top());
    QImage image(kPickerFieldWidth, rows, QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r) {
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
    const QPoint at(qBound(0, marker.x(), image.width() - 1), qBound(0, marker.y(), image.height() - 1));
    const QColor under(image.pixel(at));
    const int mode = palette->ChannelMode;
    int fixed = 0;
    FieldChannelsOf(mode, under, fixed, horizontalChannel, verticalChannel);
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
        QPainter painter(&image);
        painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(image);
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
    return channelMode == 0 ? 359 : 254;
}

QColor VLColorLuminancePicker::BuildColor(int channelMode, int bar, int first, int second)
{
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
    QImage image(qMax(1, w - 3), qMax(1, height() - 8), QImage::Format_RGB32);
    for (int i = 0; i < image.width(); ++i) {
        const int value = i * range / qMax(1, w - 2);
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
    qDrawShadePanel(&painter, QRect(QPoint(0, 0), QPoint(w - 2, h - 7)), QWidget::palette(), true, 1, nullptr);
    painter.setPen(QWidget::palette().windowText().color());
    painter.setBrush(QWidget::palette().windowText());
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
    findChild<QRadioButton*>(QStringLiteral("RadioHue"))->setChecked(true);

    ConnectFields();
    for (QSpinBox* spin : findChildren<QSpinBox*>())
        spin->installEventFilter(this);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    vlAssert(dynamic_cast<VLColorPalette*>(parentWidget()) != nullptr, __FILE__, __LINE__);
    colorLabel->colour = palette->GetCurrentColor();
    colorLabel->repaint();
}

VLColorPaletteColorView::~VLColorPaletteColorView() = default;

int VLColorPaletteColorView::ChannelToPercent(int channel)
{
    return static_cast<int>(static_cast<double>(static_cast<float>(channel) / 255.0f * 100.0f) + 0.5);
}

int VLColorPaletteColorView::PercentToChannel(int percent)
{
    return static_cast<int>(static_cast<float>(percent) / 100.0f * 255.0f);
}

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
    DisconnectFields();
    red = colour.red();
    green = colour.green();
    blue = colour.blue();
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
    for (int channel : {red, green, blue}) {
        code.append(QLatin1Char(digits[channel / 16]));
        code.append(QLatin1Char(digits[channel % 16]));
    }
    codeText = code;
    codeEdit->setText(code);
}

void VLColorPaletteColorView::SetColorFromCode(const QString& code)
{
    const int r = CodeHexDigit(code[0]) * 16 + CodeHexDigit(code[1]);
    const int g = CodeHexDigit(code[2]) * 16 + CodeHexDigit(code[3]);
    const int b = CodeHexDigit(code[4]) * 16 + CodeHexDigit(code[5]);
    QColor built;
    built.setRgb(r, g, b, 255);
    palette->SetCurrentColor(built, QString());
}

void VLColorPaletteColorView::OnChangedValue_RGB()
{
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
    palette->ChannelMode = button != nullptr ? qMax(0, static_cast<int>(modes.indexOf(button->objectName()))) : 0;
    palette->SetCurrentColor(palette->GetCurrentColor(), QString());
}

bool VLColorPaletteColorView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    if (auto* spin = qobject_cast<QSpinBox*>(watched)) {
        spin->selectAll();
        return true;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        edit->selectAll();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- VLCustomColorPalette --------------------------------------------------------------------------------

VLCustomColorPalette::VLCustomColorPalette(VLColorPalette* palette) : QWidget(palette), palette(palette)
{
    setObjectName(QStringLiteral("VLCustomColorPalette"));
}

VLCustomColorPalette::~VLCustomColorPalette() = default;

void VLCustomColorPalette::UpdateChipStyle(int /*index*/) {}

void VLCustomColorPalette::MoveOrInsertChip(int target, int sourceIndex, int kind)
{
    ColorSwatchList& colours = palette->customColors;
    target = qBound(0, target, static_cast<int>(colours.size()));
    if (kind == 0) {
        if (sourceIndex < 0 || sourceIndex >= colours.size())
            return;
        ColorSwatchRecord* moved = colours[sourceIndex];
        colours.insert(target, moved);
        colours.removeAt(sourceIndex < target ? sourceIndex : sourceIndex + 1);
        return;
    }
    palette->DeselectAllChips();
    auto* copy = new ColorSwatchRecord();
    copy->name = palette->GetCurrentRecord()->name;
    copy->colour = palette->GetCurrentColor();
    copy->selected = true;
    colours.insert(target, copy);
}

// ---- VLColorSwatchPalette --------------------------------------------------------------------------------

VLColorSwatchPalette::VLColorSwatchPalette(QWidget* parent) : QWidget(parent) {}

VLColorSwatchPalette::~VLColorSwatchPalette() = default;

void VLColorSwatchPalette::RefreshChip(int /*index*/) {}

// ---- VLColorSwatchPaletteFrame ---------------------------------------------------------------------------

VLColorSwatchPaletteFrame::VLColorSwatchPaletteFrame(VLColorPalette* palette) : QFrame(palette), palette(palette)
{
    setObjectName(QStringLiteral("VLColorSwatchPaletteFrame"));
}

VLColorSwatchPaletteFrame::~VLColorSwatchPaletteFrame() = default;

// ---- VLSpoidColorPicker ----------------------------------------------------------------------------------

VLSpoidColorPicker::VLSpoidColorPicker(VLColorPalette* palette)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), palette(palette)
{
    setObjectName(QStringLiteral("VLSpoidColorPicker"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(1, 1);
    cursorLabel = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    cursorLabel->setObjectName(QStringLiteral("SpoidCursorLabel"));
    cursorLabel->resize(30, 30);
    cursorLabelTimer = new QTimer(this);
    connect(cursorLabelTimer, &QTimer::timeout, this, [this] { cursorLabel->move(QCursor::pos() + QPoint(16, 16)); });
}

VLSpoidColorPicker::~VLSpoidColorPicker()
{
    delete cursorLabel;
}

void VLSpoidColorPicker::SetSpoidCursor()
{
    setCursor(Qt::CrossCursor);
}
