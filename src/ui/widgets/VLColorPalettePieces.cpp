#include "ui/widgets/VLColorPalettePieces.h"

#include "ui/widgets/VLColorPalette.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

// ---- VLColorPicker ------------------------------------------------------------------------------------

VLColorPicker::VLColorPicker(VLColorPalette* palette) : QWidget(palette), palette(palette)
{
    setObjectName(QStringLiteral("VLColorPicker"));
}

VLColorPicker::~VLColorPicker() = default;

void VLColorPicker::SetColor(const QColor& colour)
{
    this->colour = colour;
    update();
}

void VLColorPicker::paintEvent(QPaintEvent* /*event*/)
{
    // Saturation runs left to right, value bottom to top, at the colour's hue.
    QPainter painter(this);
    const int hue = qMax(0, colour.hsvHue());
    QLinearGradient saturation(0, 0, width(), 0);
    saturation.setColorAt(0.0, Qt::white);
    saturation.setColorAt(1.0, QColor::fromHsv(hue, 255, 255));
    painter.fillRect(rect(), saturation);
    QLinearGradient value(0, 0, 0, height());
    value.setColorAt(0.0, Qt::transparent);
    value.setColorAt(1.0, Qt::black);
    painter.fillRect(rect(), value);
}

// ---- VLColorLuminancePicker ------------------------------------------------------------------------------

VLColorLuminancePicker::VLColorLuminancePicker(VLColorPalette* palette) : QWidget(palette), palette(palette)
{
    setObjectName(QStringLiteral("VLColorLuminancePicker"));
}

VLColorLuminancePicker::~VLColorLuminancePicker() = default;

void VLColorLuminancePicker::SetColor(const QColor& colour)
{
    this->colour = colour;
    update();
}

void VLColorLuminancePicker::paintEvent(QPaintEvent* /*event*/)
{
    // The hue channel over the full circle.
    QPainter painter(this);
    QLinearGradient hue(0, 0, width(), 0);
    for (int step = 0; step <= 6; ++step)
        hue.setColorAt(step / 6.0, QColor::fromHsv((step * 60) % 360, 255, 255));
    painter.fillRect(rect(), hue);
}

// ---- VLColorPaletteColorView -----------------------------------------------------------------------------

VLColorPaletteColorView::VLColorPaletteColorView(VLColorPalette* palette) : QWidget(palette), palette(palette)
{
    setObjectName(QStringLiteral("VLColorPaletteColorView"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    hexLabel = new QLabel(this);
    hexLabel->setObjectName(QStringLiteral("HexLabel"));
    layout->addWidget(hexLabel);
}

VLColorPaletteColorView::~VLColorPaletteColorView() = default;

void VLColorPaletteColorView::SetColor(const QColor& colour)
{
    this->colour = colour;
    hexLabel->setText(colour.name(QColor::HexRgb).mid(1).toUpper());
}

// ---- VLCustomColorPalette --------------------------------------------------------------------------------

VLCustomColorPalette::VLCustomColorPalette(VLColorPalette* palette) : QWidget(palette), palette(palette)
{
    setObjectName(QStringLiteral("VLCustomColorPalette"));
}

VLCustomColorPalette::~VLCustomColorPalette() = default;

void VLCustomColorPalette::UpdateChipStyle(int /*index*/) {}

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
