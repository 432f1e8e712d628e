#pragma once

#include "ui/widgets/ColorSwatchFile.h"

#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QVBoxLayout;
class VLColorSwatchChip;
class VLColorSwatchPaletteFrame;
class VLTabWidget;
class QRadioButton;
class QSpinBox;
class QTimer;
class VLColorPalette;
namespace Velira {
class CursorMsgLabel;
}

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

// The user's own palette: a tool row (ADD, DEL, zoom, reset, display mode) over a scrolling grid
// of chips, chip i showing entry i of the dialog's custom colour list. Chips are laid out again
// 15 ms after the last zoom or display-mode change.
class VLCustomColorPalette : public QWidget
{
    Q_OBJECT
public:
    explicit VLCustomColorPalette(VLColorPalette* palette);
    ~VLCustomColorPalette() override;

    // Restyles the chip of custom colour index after its selected flag changed.
    void UpdateChipStyle(int index);
    // Restyles every chip; DEL ends enabled exactly when a chip is selected.
    void RefreshChipStyles();
    // A chip dropped before position target: a custom chip (kind 0) moves its colour there, a
    // library chip (kind 1) inserts a selected copy of the dialog's current colour there.
    void MoveOrInsertChip(int target, int sourceIndex, int kind);
    // Takes every chip out of the grid and places them again with the current zoom and mode.
    void LayoutChips();

    const QList<VLColorSwatchChip*>& GetChips() const { return chips; }
    int GetColumns() const { return columns; }
    QPushButton* GetAddButton() const { return addButton; }
    QPushButton* GetDeleteButton() const { return deleteButton; }
    QSlider* GetSlider() const { return slider; }
    QWidget* GetChipArea() const { return contents; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void OnAddCustomColor();
    void OnDeleteCustomColor();
    void OnClickMinusButton();
    void OnClickPlusButton();
    void OnChangeSlider(int value);
    // Open and save wait 500 ms before they ask, so a double click runs one of them.
    void OnOpenPaletteFromFile();
    void OnOpenPaletteFromFile2();
    void OnSavePaletteToFile();
    void OnSavePaletteToFile2();
    void OnResetPalette();
    void OnChangeDisplayMode();
    // Copies the colours of the swatch tab shown into the custom list: after the existing ones when
    // bAdd, in their place otherwise. Without an open swatch tab nothing changes.
    void OnCopyFromColorPalette(bool bAdd);

public:
    // The scale of the chips, 0.5 to 2.0.
    float zoom = 1.0f;
    // 0 a grid of chips without names, 1 one column with names, 2 columns with names.
    int displayMode = 0;
    int relayoutTimer = 0;
    int openTimer = 0;
    int saveTimer = 0;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void SetupUi();
    void SetupConnections();
    void LoadViewSettings();
    void SaveViewSettings();
    void LoadStartPalette();
    // Appends the records (ownership passes) with one chip each.
    void AppendRecords(ColorSwatchList& records);
    VLColorSwatchChip* NewChip(int index);
    void RemoveChipsFromGrid();
    void DeleteAllChips();
    void RestartRelayoutTimer();
    void UpdateDisplayModeButton();

    VLColorPalette* palette = nullptr;
    QList<VLColorSwatchChip*> chips;
    int columns = -1;
    int nameWidth = 0;
    QPushButton* addButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* minusButton = nullptr;
    QSlider* slider = nullptr;
    QPushButton* plusButton = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* modeButton = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* contents = nullptr;
    QGridLayout* grid = nullptr;
};

// One tab of the swatch library: the palette's name over a scrolling grid of chips showing the
// colour dialog's swatch list of the frame's current tab. Chips are rebuilt 15 ms after the last
// resize or zoom change.
class VLColorSwatchPalette : public QWidget
{
    Q_OBJECT
public:
    // Reads the swatch file (an empty path asks for one); a palette that read nothing keeps an
    // empty name.
    VLColorSwatchPalette(VLColorSwatchPaletteFrame* frame, const QString& path);
    ~VLColorSwatchPalette() override;

    // Restyles the chip of colour index after its selected flag changed.
    void RefreshChip(int index);
    void ClearChips();
    // Kills a pending rebuild and starts a new 15 ms one.
    void RestartUpdateTimer();
    QString GetName() const { return name; }
    QString GetFilePath() const { return filePath; }
    const QList<VLColorSwatchChip*>& GetChips() const { return chips; }
    int GetColumns() const { return columns; }
    QScrollArea* GetScrollArea() const { return scrollArea; }

    int updateTimer = 0;

public slots:
    void OnUpdate();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void LoadFile(const QString& path);

    int columns = -1;
    QVBoxLayout* layout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QLabel* nameLabel = nullptr;
    QGridLayout* grid = nullptr;
    QWidget* contents = nullptr;
    VLColorSwatchPaletteFrame* frame = nullptr;
    QString name;
    QString filePath;
    QList<VLColorSwatchChip*> chips;
};

// The swatch library beside the dialog's outer frame: one tab per opened swatch file and a "+"
// tab that opens another, a zoom slider, a button copying the current palette into the custom
// palette and a button cycling the display mode. Tab i belongs to the dialog's swatch list i. The
// open palettes, the current tab, the zoom and the display mode are kept in the "Palette" store.
class VLColorSwatchPaletteFrame : public QFrame
{
    Q_OBJECT
public:
    explicit VLColorSwatchPaletteFrame(VLColorPalette* palette);
    ~VLColorSwatchPaletteFrame() override;

    // Opens a palette tab for the file (an empty path asks for one); false when it read nothing.
    bool OpenPalette(const QString& path);
    // The index of the tab shown (-1 without palette tabs) and the palette of a tab (null for the
    // "+" tab or an index out of range).
    int CurrentIndex() const;
    VLColorSwatchPalette* PaletteAt(int index) const;
    VLColorSwatchPalette* GetCurrentPalette() const { return PaletteAt(CurrentIndex()); }
    VLColorPalette* GetColorDialog() const { return palette; }
    // The dialog is going: the frame no longer reaches back into it.
    void ForgetColorDialog() { palette = nullptr; }
    // The swatch file opened when no palette was open before.
    static QString DefaultPalettePath();

    // 0 a grid of chips without names, 1 one column with names, 2 columns with names.
    int displayMode = 0;
    int openTimer = 0;
    // The scale of the chips of every tab, 0.5 to 2.0.
    float zoom = 1.0f;

    VLTabWidget* tabs = nullptr;
    QWidget* bottomBar = nullptr;
    QPushButton* minusButton = nullptr;
    QSlider* slider = nullptr;
    QPushButton* plusButton = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* displayModeButton = nullptr;

public slots:
    void OnOpenSwatchPalette();
    void OnCurrentChanged(int index);
    void OnTabClosed(int tabIndex);
    void OnClickMinusButton();
    void OnClickPlusButton();
    void OnChangeSlider(int i);
    void OnClickedCopyButton();
    void OnChangeDisplayMode();

protected:
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void LoadViewSettings();
    void SaveViewSettings();
    void RestoreOpenedPalettes();
    void SaveOpenedPalettes();
    void UpdateDisplayModeButton();

    VLColorPalette* palette = nullptr;
    QVBoxLayout* layout = nullptr;
};

// The screen eyedropper: a one-pixel window that follows the pointer over the whole screen, so that
// the next press anywhere lands on it and takes the colour sampled under the pointer into the colour
// dialog. A message next to the pointer says how to leave. It samples only when the pointer moved.
class VLSpoidColorPicker : public QWidget
{
    Q_OBJECT
public:
    explicit VLSpoidColorPicker(VLColorPalette* palette);
    ~VLSpoidColorPicker() override;

    // Gives a widget the eyedropper's cursor, its hot spot at the picture's left edge, half-way down.
    static void SetSpoidCursor(QWidget* widget);

    Velira::CursorMsgLabel* GetCursorLabel() const { return cursorLabel; }
    // The message follows the pointer while the eyedropper is on; hidden and still otherwise.
    void StartMessage();
    void StopMessage();

    QColor GetSampledColor() const { return sampledColor; }
    QPoint GetLastPosition() const { return lastPosition; }

public slots:
    void OnTimer();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetupUi();

    QPoint lastPosition{0, 0};
    QColor sampledColor{255, 255, 255, 255};
    QTimer* timer = nullptr;
    Velira::CursorMsgLabel* cursorLabel = nullptr;
    VLColorPalette* palette = nullptr;
};
