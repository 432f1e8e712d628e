#pragma once

#include "engine/core/math/Matrix.h"
#include "ui/widgets/VLDialog.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class PreviewListWidget;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSettings;
class QSpinBox;

namespace Velira {
class TitleBar;
}

// The dialog through which every image snapshot of the 3D window is sized: a preset page or screen
// size, orientation, width and height in a unit with a resolution, and a transparent background.
// The main window keeps one and reuses it in three modes: 0 a single view of the 3D window (modal;
// the main window renders the image after it is accepted), 1 a multiview of 2 to 8 views laid out
// in a row, a column or a box (non-modal), 2 one view per colorway in rows and columns (modal).
// While it is open the 3D window draws exactly the framed region that will be captured. The
// choices are remembered in the settings store "Multiview Dialog".
class DialogMultiview : public VLDialog
{
    Q_OBJECT
public:
    enum Mode
    {
        SingleView = 0,
        Multiview = 1,
        ColorwayView = 2
    };
    enum Unit
    {
        Pixels = 0,
        Inches = 1,
        Millimeters = 2,
        Centimeters = 3
    };
    static constexpr int kCustomPreset = 12;
    // The largest side, in pixels, an output may have.
    static constexpr float kMaxOutputSide = 15000.f;

    explicit DialogMultiview(QWidget* mainWindow);
    ~DialogMultiview() override;

    // The mode's title, frames and size.
    void SetMode(int newMode);
    int GetMode() const { return mode; }
    // The 3D window's size in pixels, stored by the main window each time it opens the dialog.
    void SetView3DSize(double width, double height);
    // Custom preset at the 3D window's size in pixels, portrait, 72 ppi, no transparency, four views
    // side by side (one per colorway in mode 2).
    void SetDefaults();
    // The remembered choices of the store.
    void LoadSettings();
    void ApplyRememberedPreset();
    void SetOutputPath(const QString& path) { outputPath = path; }
    QString GetOutputPath() const { return outputPath; }
    // The colorway arrangement: columns (1 to the number of colorways) decide the rows.
    void SetColumnCount(int columns, bool rebuild);
    void SetColorwayCount(int count) { colorwayCount = std::max(1, count); }
    void ConnectControls();
    void DisconnectControls();
    // The views stored and removed (their stored cameras too with resetCameras) and, with rebuild,
    // made and arranged again for the output.
    void RebuildPreviews(bool resetCameras, bool rebuild);
    // The 3D window frames the output size.
    void ShowOutputFrame();
    void HideOutputFrame();
    // Every shown view rendered at the output size beside the output path; then the dialog hides.
    void CaptureViews();
    // The store of the dialog's choices, "Multiview Dialog".
    static QSettings SettingsStore();
    // The 3D camera's local transform at opening (modes 1 and 2), copied by the main window before the
    // first preview renders: views without a camera of their own take it, and the camera goes back
    // to it after the previews.
    Velira::Matrix4 cameraAtOpening;
    PreviewListWidget* viewList = nullptr;

    // What the dialog decided, in pixels.
    double GetOutputWidth() const { return outputWidth; }
    double GetOutputHeight() const { return outputHeight; }
    int GetResolution() const { return resolution; }
    bool IsTransparent() const { return transparent; }
    // The output becomes see-through for this save (the check box stays as the user left it).
    void SetTransparentOutput() { transparent = true; }
    bool KeepsSeparateImages() const { return separate; }
    int GetViewCount() const { return viewCount; }
    // 0 Horizontal, 1 Vertical, 2 Box, 3 Box Horizontal, 4 Box Vertical.
    int GetLayout() const { return layout; }
    int GetRows() const { return rows; }
    int GetColumns() const { return columns; }
    // The 3D window's tool before the main window opened the dialog, restored when it closes.
    int saved3DTool = 0;

    QPushButton* resetButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QComboBox* SizeComB = nullptr;
    QComboBox* directionComboBox = nullptr;
    QDoubleSpinBox* WidthDoubleSpinBox = nullptr;
    QDoubleSpinBox* HeightDoubleSpinBox = nullptr;
    QLabel* pixelLabel_width = nullptr;
    QLabel* pixelLabel_height = nullptr;
    QComboBox* unit_combo = nullptr;
    QSpinBox* ppi_spinbox = nullptr;
    QCheckBox* transparentCheckBox = nullptr;
    QCheckBox* FileCheckBox = nullptr;
    QComboBox* viewCountComboBox = nullptr;
    QComboBox* layoutComboBox = nullptr;
    QRadioButton* rowRadioButton = nullptr;
    QSpinBox* rowSpinBox = nullptr;
    QRadioButton* columnRadioButton = nullptr;
    QSpinBox* columnSpinBox = nullptr;
    QFrame* previewFrame = nullptr;
    QFrame* sizeFrame = nullptr;
    QFrame* optionsFrame = nullptr;
    QFrame* countFrame = nullptr;
    QFrame* rowsColumnsFrame = nullptr;
    QFrame* backgroundFrame = nullptr;
    QScrollArea* scrollArea = nullptr;
    Velira::TitleBar* titleBar = nullptr;

public slots:
    void OnAcceptedDialog();
    void OnCloseDialog();
    void OnResetDialog();
    void OnSetTransparent();
    void OnClickRadioButton();
    void OnRowValueChange(int value);
    void OnColValueChange(int value) { SetColumnCount(value, false); }
    void OnChangePresetSize(int index);
    void OnUpdateChangedWindowValue();
    void OnChangeUnit(int index);
    void OnChangedWindowSizeDirection(int index);
    void OnChangePPI();
    void OnChangePreviewCount(int index);
    void OnChangePreviewLayout(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();
    // Both fields from the current unit to another; the unit labels follow.
    void ConvertSizeToUnit(int newUnit);
    void ApplyOrientation();
    void UpdatePixelsPerUnit();
    // The output size in pixels from the fields.
    void UpdatePixelSize();
    void ArrangeViews();
    void PutCameraBack();
    void RefreshPreviews();
    void FillLayoutChoices();
    // The first step of SAVE: an edit not yet applied becomes the custom size.
    void TakeEditedSize();
    // While the preset shows Custom the fields are the custom size: a size typed there, or its unit,
    // resolution or orientation changed, is what Custom gives back, at the next opening too (a
    // size typed over a page preset leaves the page for Custom).
    void KeepCustomSize();
    // The second step: false, with the user told how to fit, when a side exceeds the limit.
    bool CheckOutputSize();
    void WriteSizeSettings(QSettings& store) const;
    // The 3D window's overlays, output frame and tool as they were at opening.
    void RestoreMainWindow();
    // Width and height field, text field of the resolution, row or column field has the focus.
    bool FieldHasFocus() const;

    int mode = Multiview;
    int rememberedPreset = kCustomPreset;
    double view3DWidth = 600.0;
    double view3DHeight = 400.0;
    double outputWidth = 0.0;
    double outputHeight = 0.0;
    double customWidth = 0.0;
    double customHeight = 0.0;
    int currentPreset = 0;
    float pixelsPerUnit = 1.f;
    int unit = Pixels;
    int customUnit = Pixels;
    int customResolution = 72;
    int resolution = 72;
    bool transparent = false;
    bool separate = false;
    int viewCount = 4;
    int layout = 0;
    QString outputPath;
    double lastWidth = 0.0;
    double lastHeight = 0.0;
    int colorwayCount = 1;
    int rows = 1;
    int columns = 1;
    bool connected = false;
};
