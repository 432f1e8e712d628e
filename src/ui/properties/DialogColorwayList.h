#pragma once

#include <QtWidgets/QWidget>

#include <vector>

class ColorwayListItemWidget;
class QGridLayout;
class QPushButton;
class QScrollArea;
class QSlider;
class QVBoxLayout;

namespace Velira {
class Coordination;
class TitleBar;
} // namespace Velira

// The colorway editor: every colorway of the document side by side, with buttons to add, rename
// and delete colorways, to take their snapshots again from the 3D window and to save them as
// images, and a snapshot size slider. The list view shows one column per colorway (snapshot, name
// and a picture per fabric, graphic, style and stitch line) beside a header of the rows' names; the
// viewer shows the snapshots alone, in one row or in a grid. The main window shows it in colorway
// mode only.
class DialogColorwayList : public QWidget
{
    Q_OBJECT
public:
    // mainWindow: the window whose 3D window the snapshots come from (not owned; may be null).
    explicit DialogColorwayList(QWidget* parent = nullptr, QWidget* mainWindow = nullptr);

    // The whole contents anew from the colorway list, at the snapshot ratio, in the view and (viewer)
    // the layout chosen.
    void RebuildList();
    // In colorway mode: the columns show their names, pictures and current mark again.
    void RefreshItems();

    // The widgets in the contents' grid, in colorway order: columns (list view) or snapshot cells
    // (viewer); and the header's labels.
    const std::vector<QWidget*>& GetColumns() const { return columns; }
    int GetColumnCount() const { return int(columns.size()); }
    ColorwayListItemWidget* GetColumn(int index) const;
    const std::vector<QWidget*>& GetHeaderLabels() const { return headerLabels; }
    QGridLayout* GetContentsLayout() const { return contentsLayout; }
    QWidget* GetHeaderColumn() const { return headerWidget; }
    QWidget* GetMainWindow() const { return mainWindow; }
    // Set by a column while its drag runs: rebuilds wait for the drag's end.
    void SetDragRunning(bool running);

    int GetSnapshotRatio() const { return snapshotRatio; }
    bool IsGrid() const { return grid; }
    bool IsViewerMode() const { return viewerMode; }

public slots:
    void OnAddCoordination();
    void OnRename();
    void OnDeleteCoordination();
    void OnChangeDisplayMode();
    void OnSetSnapShotRatioSlider(int value);
    void OnClickPlus();
    void OnClickMinus();
    void OnClickGridButton();
    void OnClickUpdateButton();
    void OnClickSaveImage();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildForm();
    void ApplyTheme();
    void ClearContents();
    void BuildColumns(const std::vector<Velira::Coordination>& colorways);
    void BuildViewer(const std::vector<Velira::Coordination>& colorways);
    // The main window's 3D window is switched on.
    bool Is3DWindowShown() const;
    bool InColorwayMode() const;
    // Rebuilds only in colorway mode, where the editor is shown.
    void RebuildInColorwayMode();
    // The slider shows the ratio without running its slot.
    void ShowRatio(int value);

    Velira::TitleBar* titleBar = nullptr;
    int snapshotRatio = 50;
    bool viewerMode = false;
    bool grid = false;
    QWidget* mainWindow = nullptr;
    std::vector<QWidget*> columns;
    std::vector<QWidget*> headerLabels;
    bool dragRunning = false;
    bool rebuildAfterDrag = false;

    QWidget* topWidget = nullptr;
    QWidget* probeWidget = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* headerWidget = nullptr;
    QWidget* headerSnapshot = nullptr;
    QVBoxLayout* headerLabelsLayout = nullptr;
    QGridLayout* contentsLayout = nullptr;
    QPushButton* pushButtonUpdate = nullptr;
    QPushButton* pushButtonSaveImage = nullptr;
    QPushButton* pushButtonNew = nullptr;
    QPushButton* pushButtonCopy = nullptr;
    QPushButton* pushButtonRename = nullptr;
    QPushButton* pushButtonDelete = nullptr;
    QPushButton* pushButtonMinus = nullptr;
    QSlider* horizontalSlider = nullptr;
    QPushButton* pushButtonPlus = nullptr;
    QPushButton* pushButtonGrid = nullptr;
    QPushButton* pushButtonChangeDisplayMode = nullptr;
};
