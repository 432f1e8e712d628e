#pragma once

#include "engine/core/math/Matrix.h"

#include <QtWidgets/QWidget>

class PreviewListWidget;
class QComboBox;
class QPushButton;
class QSettings;

// One view of a multiview or colorway snapshot: its cell in the grid, the camera position it is
// taken from (a preset around the avatar or a camera placement of its own) and its small preview.
// The mouse over it shows a camera-position choice and a button that takes over the 3D camera.
class PreviewItemWidget : public QWidget
{
    Q_OBJECT
public:
    enum CameraPosition
    {
        Front = 0,
        Right,
        Left,
        Back,
        ThreeQuarter,
        Top,
        Bottom,
        Custom
    };
    static constexpr float kPresetDistance = 3000.f;

    PreviewItemWidget(PreviewListWidget* list, int row, int column, int index, double outputWidth, double outputHeight);

    // The camera position of the view's group in the store (by index without one) and its camera.
    void LoadState(QSettings& store, bool resetCameras);
    // The view's camera transform under "matrix" of its group.
    void StoreMatrix(QSettings& store) const;
    void LoadMatrix(QSettings& store, bool reset);
    // The 3D view's camera set up for this view; the 3D window repaints.
    void ApplyCameraPosition();
    // The preview is 100 pixels wide at the output's aspect.
    void FitPreviewSize();
    void SetOutputSize(double width, double height);
    // The file of this view beside the output: the camera prefix before the output's base name, with
    // "_(1)" appended while such a file exists.
    QString MakeViewFileName(QString& outputPath) const;
    // The view's camera set up and the 3D window rendered through it: a preview at the preview size
    // that becomes the view's background, or (save) the output size written beside the output path.
    // Nothing without the main window's 3D window.
    void Capture(bool save, bool transparent, const QString& outputPath);
    // The image of the last saved capture, the file deleted unless keepFile; an empty image (and no
    // image) when it cannot be read.
    QImage TakeSavedImage(bool keepFile);
    QString savedFilePath;
    bool hasImage = false;

    QComboBox* cameraPositionComboBox = nullptr;
    QPushButton* cameraBtn = nullptr;
    bool shown = true;
    int row = 0;
    int column = 0;
    int index = 0;
    int cameraPosition = Custom;
    Velira::Matrix4 cameraTransform;
    QString previewImagePath = QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_img_noimage.png");
    int PreviewWidth() const { return previewWidth; }
    int PreviewHeight() const { return previewHeight; }
    void ShowControls(bool show);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString GroupName() const { return objectName(); }
    void ShowPreviewImage();

    PreviewListWidget* list = nullptr;
    double outputWidth = 100.0;
    double outputHeight = 130.0;
    int previewWidth = 100;
    int previewHeight = 130;
};
