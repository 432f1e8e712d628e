#pragma once

#include <QtWidgets/QWidget>

#include <vector>

class DialogMultiview;
class PreviewItemWidget;
class QGridLayout;
class QScrollArea;

// The grid of views of a multiview or colorway snapshot in the snapshot dialog's preview area; the
// arrangement here is that of the composed image. The views are made again whenever the output
// changes; their camera choices live on in the dialog's settings store.
class PreviewListWidget : public QWidget
{
    Q_OBJECT
public:
    PreviewListWidget(QScrollArea* area, DialogMultiview* owner, int count);
    ~PreviewListWidget() override;

    // count views in the grid of the layout type (0 Horizontal, 1 Vertical, 2 Box, 3 Box Horizontal,
    // 4 Box Vertical).
    void SetArrangement(int count, int layoutType);
    // The colorway grid: rows x columns cells for count views.
    void SetGrid(int gridRows, int gridColumns, int count);
    // Each view's camera choice goes to the store.
    void StoreItems();
    // rows x columns views, each with its stored state.
    void CreateItems(bool resetCameras);
    // Each view's camera choice goes to the store (or its stored camera away); then no views.
    void StoreAndClearItems(bool resetCameras);
    // The first view-count views get the cells row by row and are sized for the output.
    void ArrangeItems(double outputWidth, double outputHeight, int mode);
    void HideItemControls(const PreviewItemWidget* except);
    // A preview of every shown view; in mode 2 view i shows colorway i, and the current colorway is
    // the same afterwards.
    void CapturePreviews(int mode);
    // Every shown view rendered at the output size into its file beside the output path.
    void CaptureViews(bool separateImages, bool transparent, const QString& outputPath, int mode);
    const std::vector<PreviewItemWidget*>& GetItems() const { return views; }
    int GetRows() const { return rows; }
    int GetColumns() const { return columns; }
    DialogMultiview* GetOwner() const { return owner; }
    bool controlsShown = false;

public slots:
    void OnSetupCameraPosition(int position);
    void OnCaptureScreen();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    DialogMultiview* owner = nullptr;
    std::vector<PreviewItemWidget*> views;
    int columns = 8;
    int rows = 1;
    int viewCount = 0;
    int layoutType = 0;
    QGridLayout* grid = nullptr;
};
