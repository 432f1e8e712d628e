#pragma once

#include "ui/widgets/ColorSwatchFile.h"

#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTimer;
class VLColorPalette;

// The pieces of the colour dialog as far as the dialog itself drives them: each one shows the
// dialog's current colour. Picking by pointer, the numeric fields, the chips and the swatch tabs
// are built on these classes.

namespace Velira {

// The two-channel picker field: the two channels the channel bar does not show, with the bar's
// channel (the dialog's ChannelMode) held fixed. Horizontal grows to the right, vertical upwards.
class VLColorPicker : public QFrame
{
    Q_OBJECT
public:
    explicit VLColorPicker(VLColorPalette* palette);
    ~VLColorPicker() override;

    // Renders the field for the colour and puts the marker on it; after the picker's own pick it
    // only repaints, so the marker stays where the user put it.
    void SetColor(const QColor& colour);

    // The colour last given to SetColor.
    QColor GetColor() const { return colour; }
    QPoint GetMarker() const { return marker; }
    const QPixmap& GetFieldImage() const { return fieldImage; }
    // The colour of the channel mode from its fixed, horizontal and vertical channels.
    static QColor BuildColor(int channelMode, int fixed, int horizontal, int vertical);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PickAt(const QPoint& position);
    void RenderField();

    VLColorPalette* palette = nullptr;
    QColor colour;
    QPixmap fieldImage;
    QPoint marker{0, 0};
    bool selfUpdate = false;
    int fixedChannel = 0;
    int horizontalChannel = 0;
    int verticalChannel = 0;
};

} // namespace Velira

// A framed colour swatch: a press reports its colour, a drag carries it away and a dropped colour
// replaces it.
class VLColorShow : public QFrame
{
    Q_OBJECT
public:
    explicit VLColorShow(QWidget* parent);

    QColor colour{0, 0, 0, 255};
    QColor droppedColour;

signals:
    void CurrentColorChanged(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPoint pressPosition;
    bool dragArmed = false;
};

// The channel bar: the dialog's channel (ChannelMode) across the width, the other two channels
// held fixed, and a triangle under the current value. Clicking or dragging sets the channel.
class VLColorLuminancePicker : public QWidget
{
    Q_OBJECT
public:
    explicit VLColorLuminancePicker(VLColorPalette* palette);
    ~VLColorLuminancePicker() override;

    void SetColor(const QColor& colour);
    // The colour last given to SetColor.
    QColor GetColor() const { return colour; }
    // Builds the colour from the bar's three values and makes it the dialog's colour.
    void ApplyBarValue();
    void UpdateGradient();

    int GetBarValue() const { return barValue; }
    const QPixmap& GetGradient() const { return gradient; }
    // The highest value the pointer gives in a channel mode: 359 for hue, 254 otherwise.
    static int Range(int channelMode);
    static QColor BuildColor(int channelMode, int bar, int first, int second);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void TakeColumn(int x);

    VLColorPalette* palette = nullptr;
    QColor colour;
    QPixmap gradient;
    QPoint pointer;
    int barValue = 0;
    int firstOther = 0;
    int secondOther = 255;
    bool selfChange = false;
};

// The small label that shows the colour the dialog was opened with.
class VLColorLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    QColor colour{0, 0, 0, 255};

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The numeric view of the current colour: RGB, HSV (percent for saturation and value), CMYK
// (percent) and the hex code, the radio buttons that choose the dialog's channel, and the current
// and the original colour. Every field writes the dialog's colour; every change of it shows here.
class VLColorPaletteColorView : public QWidget
{
    Q_OBJECT
public:
    explicit VLColorPaletteColorView(VLColorPalette* palette);
    ~VLColorPaletteColorView() override;

    void SetColor(const QColor& colour);
    // The colour last given to SetColor.
    QColor GetColor() const { return colour; }
    void SetColorFromCode(const QString& code);

    // The percent a channel shows as, and the channel a percent reads as.
    static int ChannelToPercent(int channel);
    static int PercentToChannel(int percent);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void OnChangedValue_RGB();
    void OnChangedValue_HSV();
    void OnChangedValue_CMYK();
    void OnChangedText_ColorCode(const QString& text);
    void OnChangedRadioButton();

private:
    void ConnectFields();
    void DisconnectFields();
    void UpdateFields();
    void UpdateColorCode();
    QSpinBox* Spin(const char* name, int maximum, int initial);

    VLColorPalette* palette = nullptr;
    QColor colour;
    int red = 0, green = 0, blue = 0, hue = 0, saturation = 0, value = 0;
    int cyan = 0, magenta = 0, yellow = 0, black = 0;
    QString codeText;
    QSpinBox *spRed = nullptr, *spGreen = nullptr, *spBlue = nullptr;
    QSpinBox *spHue = nullptr, *spSat = nullptr, *spVal = nullptr;
    QSpinBox *spCyan = nullptr, *spMagenta = nullptr, *spYellow = nullptr, *spBlack = nullptr;
    QLineEdit* codeEdit = nullptr;
    QList<QRadioButton*> radios;
    VLColorShow* colorShow = nullptr;
    VLColorLabel* colorLabel = nullptr;
};

// The user's own palette, shown from the dialog's custom colour list.
class VLCustomColorPalette : public QWidget
{
    Q_OBJECT
public:
    explicit VLCustomColorPalette(VLColorPalette* palette);
    ~VLCustomColorPalette() override;

    // Restyles the chip of custom colour index after its selected flag changed.
    void UpdateChipStyle(int index);
    // A chip dropped before position target: a custom chip (kind 0) moves its colour there, a
    // library chip (kind 1) inserts a selected copy of the dialog's current colour there.
    void MoveOrInsertChip(int target, int sourceIndex, int kind);

    // The scale of the chips, 0.5 to 2.0.
    float zoom = 1.0f;

private:
    VLColorPalette* palette = nullptr;
};

// One tab of the swatch library.
class VLColorSwatchPalette : public QWidget
{
    Q_OBJECT
public:
    explicit VLColorSwatchPalette(QWidget* parent);
    ~VLColorSwatchPalette() override;

    // Restyles the chip of colour index after its selected flag changed.
    void RefreshChip(int index);
};

// The swatch library beside the dialog's outer frame.
class VLColorSwatchPaletteFrame : public QFrame
{
    Q_OBJECT
public:
    explicit VLColorSwatchPaletteFrame(VLColorPalette* palette);
    ~VLColorSwatchPaletteFrame() override;

    // The index of the tab shown (-1 without tabs) and the palette of a tab (null without one).
    int CurrentIndex() const { return -1; }
    VLColorSwatchPalette* PaletteAt(int /*index*/) const { return nullptr; }
    VLColorSwatchPalette* GetCurrentPalette() const { return PaletteAt(CurrentIndex()); }

    // The scale of the chips of every tab, 0.5 to 2.0.
    float zoom = 1.0f;

private:
    VLColorPalette* palette = nullptr;
};

// The screen eyedropper: a window over the screen with a label that follows the pointer.
class VLSpoidColorPicker : public QWidget
{
    Q_OBJECT
public:
    explicit VLSpoidColorPicker(VLColorPalette* palette);
    ~VLSpoidColorPicker() override;

    // Gives the window the eyedropper's cursor.
    void SetSpoidCursor();

    QLabel* GetCursorLabel() const { return cursorLabel; }
    QTimer* GetCursorLabelTimer() const { return cursorLabelTimer; }

private:
    VLColorPalette* palette = nullptr;
    QLabel* cursorLabel = nullptr;
    QTimer* cursorLabelTimer = nullptr;
};
