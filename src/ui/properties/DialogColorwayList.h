#pragma once

#include <QtWidgets/QWidget>

class QListWidget;
class QPushButton;
class QSlider;
class QStackedWidget;

// The colorway editor: the document's colorways by name and snapshot, with buttons to add, rename
// and delete colorways, to take their snapshots again from the 3D window and to save them as
// images, and a snapshot size slider. It shows either the editor's list or the viewer, the
// snapshots alone, in one row or in a grid. The main window shows it in colorway mode only.
class DialogColorwayList : public QWidget
{
    Q_OBJECT
public:
    // mainWindow: the window whose 3D window the snapshots come from (not owned; may be null).
    explicit DialogColorwayList(QWidget* parent = nullptr, QWidget* mainWindow = nullptr);

    // Both views anew from the library's colorways, the current one highlighted, at the snapshot
    // ratio, in the display mode and (viewer) the grid layout.
    void Rebuild();
    // The items of the list view show their colorway's name, thumbnail and current mark again.
    void RefreshListItems();
    // The viewer (true) or the editor's list.
    void SetGridView(bool viewer);
    bool IsGridView() const;
    QListWidget* GetListView() const { return listView; }
    QListWidget* GetGridView() const { return gridView; }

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
    void Fill(QListWidget* view) const;
    // The main window's 3D window is switched on.
    bool Is3DWindowShown() const;
    bool InColorwayMode() const;
    // Rebuilds only in colorway mode, where the editor is shown.
    void RebuildInColorwayMode();
    // The slider shows the ratio without running its slot.
    void ShowRatio(int value);

    QWidget* mainWindow = nullptr;
    int snapshotRatio = 50;
    bool viewerMode = false;
    bool grid = false;
    QStackedWidget* views = nullptr;
    QListWidget* listView = nullptr;
    QListWidget* gridView = nullptr;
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
