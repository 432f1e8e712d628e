#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtCore/QSize>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QSettings;

namespace Velira {

class TitleBar;

// "Turntable For Web": the frame size, the navigation type and the transparency of the turntable
// web page, asked after the page's name was chosen. While it is open every accepted size is shown
// as the 3D window's output frame (when the parent is the main window). The choices are kept in the
// settings store "Save Html Dialog"; SAVE stores them, RESET stores the defaults at once.
class DialogSaveHtml : public VLDialog
{
    Q_OBJECT
public:
    // currentSize: the 3D window's drawing size in pixels, the "Current" entry and the defaults.
    DialogSaveHtml(QWidget* parent, QSize currentSize);

    static QSettings SettingsStore();

    // What the caller reads after an Accepted answer.
    double width = -1.0;
    double height = -1.0;
    int navigation = 1;
    bool IsTransparent() const;

    QComboBox* windowSizeComboBox = nullptr;
    QDoubleSpinBox* widthSpinBox = nullptr;
    QDoubleSpinBox* heightSpinBox = nullptr;
    QComboBox* navigationTypeComboBox = nullptr;
    QCheckBox* transparentCheckBox = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    TitleBar* titleBar = nullptr;

public slots:
    void OnAcceptedDialog();
    void OnResetDialog();
    void OnChangePresetSize(int index);
    void OnUpdateChangedWindowValue();
    void OnChangeNavigationType(int index);

private:
    void BuildForm();
    void SetDefaultValues();
    void LoadSettings();
    void ShowSizeInView3D();
    void ConnectSignals();
    void DisconnectSignals();
    QSize PresetSize(int index) const;

    QWidget* parentWidget = nullptr;
    QSize currentSize;
};

} // namespace Velira
