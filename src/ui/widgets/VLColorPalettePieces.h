#pragma once

#include "ui/widgets/ColorSwatchFile.h"

#include <QtGui/QColor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QWidget>

class QLabel;
class QTimer;
class VLColorPalette;

// The pieces of the colour dialog as far as the dialog itself drives them: each one shows the
// dialog's current colour. Picking by pointer, the numeric fields, the chips and the swatch tabs
// are built on these classes.

// The two-channel picker field.
class VLColorPicker : public QWidget
{
    Q_OBJECT
public:
    explicit VLColorPicker(VLColorPalette* palette);
    ~VLColorPicker() override;

    void SetColor(const QColor& colour);
    QColor GetColor() const { return colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VLColorPalette* palette = nullptr;
    QColor colour;
};

// The channel bar: the dialog's channel from its lowest to its highest value.
class VLColorLuminancePicker : public QWidget
{
    Q_OBJECT
public:
    explicit VLColorLuminancePicker(VLColorPalette* palette);
    ~VLColorLuminancePicker() override;

    void SetColor(const QColor& colour);
    QColor GetColor() const { return colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VLColorPalette* palette = nullptr;
    QColor colour;
};

// The numeric view of the current colour (RGB, HSV, CMYK and hex).
class VLColorPaletteColorView : public QWidget
{
    Q_OBJECT
public:
    explicit VLColorPaletteColorView(VLColorPalette* palette);
    ~VLColorPaletteColorView() override;

    void SetColor(const QColor& colour);
    QColor GetColor() const { return colour; }

private:
    VLColorPalette* palette = nullptr;
    QColor colour;
    QLabel* hexLabel = nullptr;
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
