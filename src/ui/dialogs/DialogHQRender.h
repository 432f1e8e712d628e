#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtCore/QSize>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSettings;

namespace Velira {

class MainFrameBase;
class TitleBar;

// Collects the settings for rendering the scene with the outside renderer HQRender: its
// executable, the output image, the image size (orientation, aspect and resolution level, or typed
// width and height), the sample count, the scene variant and the exit option. The chosen size is
// shown as the 3D window's output frame; the options are kept in the settings store "HQRender".
// Nothing here starts the renderer: "Start" checks the paths, stores the options and picks the
// scene, model and backdrop file names.
class DialogHQRender : public VLDialog
{
    Q_OBJECT
public:
    explicit DialogHQRender(QWidget* mainWindow);

    static QSettings SettingsStore();
    // The image size of the aspect row at the resolution level, as the renderer's presets give it
    // (rows outside 0 to 13 take the last row, levels other than 0 and 1 the third column).
    static QSize PresetSize(int aspect, int level);
    struct SceneFiles
    {
        QString scene, model, backdrop;
    };
    static SceneFiles SceneFilesFor(int scene, int background);

    QLineEdit* exePathEdit = nullptr;
    QPushButton* exeButton = nullptr;
    QLineEdit* outPathEdit = nullptr;
    QPushButton* outButton = nullptr;
    QComboBox* orientationComboBox = nullptr;
    QComboBox* aspectComboBox = nullptr;
    QComboBox* resolutionComboBox = nullptr;
    QLineEdit* widthEdit = nullptr;
    QLineEdit* heightEdit = nullptr;
    QLineEdit* samplesEdit = nullptr;
    QComboBox* sceneComboBox = nullptr;
    QComboBox* backgroundComboBox = nullptr;
    QCheckBox* exitCheckBox = nullptr;
    QPushButton* startButton = nullptr;
    TitleBar* titleBar = nullptr;

    unsigned int width = 640;
    unsigned int height = 480;
    bool landscape = true;
    SceneFiles chosenFiles;

public slots:
    void OnHQRenderPlugInMode();
    void OnOpenFile();
    void OnChangeAspect(int orientation);
    void OnChangeDisplayRatio(int aspect);
    void OnChangeQuality(int level);
    void OnStartRendering();
    void OnDirectInputWidthHeight();

private:
    void BuildForm();
    MainFrameBase* Frame() const;
    void ShowSize();
    void ApplyOrientation();
    void WriteEdits();

    QWidget* mainWindow = nullptr;
};

// A two-way choice for snapshots, remembered as "type" in the group "Snapshot" of the settings
// store "Dialog": 0 when the first choice is checked, 1 otherwise.
class DialogSnapshot : public VLDialog
{
    Q_OBJECT
public:
    explicit DialogSnapshot(QWidget* parent);

    QAbstractButton* firstChoice = nullptr;
    QAbstractButton* secondChoice = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    TitleBar* titleBar = nullptr;

public slots:
    void OnAccepted();
};

} // namespace Velira
