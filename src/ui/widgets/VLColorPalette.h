#pragma once

#include "ui/widgets/ColorSwatchFile.h"
#include "ui/widgets/VLDialog.h"

#include <QtCore/QSize>

class QDialogButtonBox;
class QFrame;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class VLColorLuminancePicker;
class VLColorPaletteColorView;
class VLColorSwatchPaletteFrame;
class VLCustomColorPalette;
class VLPushButton;
class VLSpoidColorPicker;

namespace Velira {
class TitleBar;
class VLColorPicker;
} // namespace Velira

// The modal colour dialog. It owns the current colour: every piece (picker field, channel bar,
// numeric view, chips, eyedropper) changes it through SetCurrentColor, which shows it in the others
// and emits ColorChanged. Callers make one dialog per edit, may follow ColorChanged live, run exec()
// and read GetCurrentColor() after Accepted, then deleteLater() it.
class VLColorPalette : public VLDialog
{
    Q_OBJECT
public:
    VLColorPalette(QWidget* parent, const QColor& initial);
    ~VLColorPalette() override;

    void SetCurrentColor(const QColor& colour, QString name);
    QColor GetCurrentColor() const { return currentColor->colour; }
    ColorSwatchRecord* GetCurrentRecord() const { return currentColor; }

    // Clears the selected flag of every chip of the custom palette and the swatch tabs.
    void DeselectAllChips();
    // Writes the custom colours as "CustomPalette.aco"; on failure asks for another folder until a
    // save succeeds or the user gives up.
    void SaveCustomPalette();
    // Deletes the records of the custom list and every swatch list.
    void ReleaseColorLists();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The channel the bar varies: 0 hue, 1 saturation, 2 value, 3 red, 4 green, 5 blue.
    int ChannelMode = 0;
    ColorSwatchList customColors;
    QList<ColorSwatchList> swatchPalettes;
    // The dialog's size with the library shown.
    QSize rememberedSize{-1, -1};
    bool chipDragging = false;

    Velira::VLColorPicker* picker = nullptr;
    VLColorLuminancePicker* channelBar = nullptr;
    VLColorPaletteColorView* colorView = nullptr;
    VLCustomColorPalette* customPalette = nullptr;
    VLSpoidColorPicker* spoid = nullptr;
    VLColorSwatchPaletteFrame* libraryFrame = nullptr;
    Velira::TitleBar* titleBar = nullptr;
    QFrame* outerFrame = nullptr;
    QPushButton* spoidButton = nullptr;
    VLPushButton* libraryButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

signals:
    void ColorChanged(QColor colour);

public slots:
    void OnSpoidButtonClick(bool checked);
    void OnSwatchButtonClick(bool checked);
    void OnOKButtonClicked();
    void OnCancelButtonClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void StopSpoid();
    void StartSpoid();

    ColorSwatchRecord* currentColor = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    QHBoxLayout* rowLayout = nullptr;
    QVBoxLayout* outerLayout = nullptr;
    QHBoxLayout* barLayout = nullptr;
};
