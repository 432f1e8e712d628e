#pragma once

#include <QtWidgets/QListWidget>
#include <QtWidgets/QWidget>

#include <cstdint>

class QImage;
class QMouseEvent;
class QPushButton;

namespace Velira {

class DialogHost;
class SketchEditor;
class SketchWidget;

// One sketch page in the panel's list: the page's thumbnail as its icon and the element id of its
// sketch editor, looked up again at every event.
class ListWidgetSketchItem : public QListWidgetItem
{
public:
    explicit ListWidgetSketchItem(QListWidget* list) : QListWidgetItem(list) {}
    ~ListWidgetSketchItem() override = default;

    // The image as the item's icon.
    static void SetThumbnail(QListWidgetItem* item, const QImage& image);

    std::uint32_t sketchId = 0;
};

// The page list: a press makes the page under the mouse current, a right click offers "Delete".
class SketchListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit SketchListWidget(SketchWidget* panel);

    // The item's page becomes current (switching to sketch mode first, recorded for undo).
    void ActivateItem(QListWidgetItem* item);

public slots:
    // An emptied selection selects the current page's item again.
    void OnRefreshSelect();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SketchWidget* panel = nullptr;
};

// The side panel of sketch mode: the sketch pages with their thumbnails, and Add, Delete,
// Delete All and Complete. It keeps no page data: the library owns the pages, and the list is
// rebuilt from it after every change.
class SketchWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SketchWidget(DialogHost* mainWindow);

    // The list again from the library's pages, the current one selected.
    void RefreshSketchList();
    // Every item shown unselected; the library's current page stays current.
    void UnselectItems();
    // A fresh picture of the 3D window as the page's thumbnail and its item's icon.
    void RefreshSketchThumbnail(SketchEditor* sketch);
    // Complete without the sketch-mode test (leaving sketch mode).
    void CompleteCurrentSketch();

    DialogHost* GetMainWindow() const { return mainWindow; }
    SketchListWidget* GetList() const { return list; }
    // The 3D window the panel works on is there.
    bool HasView3D() const;
    // The picture of the 3D window, 100 x 100; the image stays as it is without the window.
    void GrabSketchThumbnail(QImage& image) const;
    void RedrawAndRefreshBrowser() const;

    QPushButton* pushButtonNewSketch = nullptr;
    QPushButton* pushButtonDeleteSketch = nullptr;
    QPushButton* pushButtonClearSketch = nullptr;
    QPushButton* pushButtonComplete = nullptr;
    QPushButton* pushButtonPrint = nullptr;

public slots:
    void OnAddSketch();
    void OnDeleteSketch();
    void OnClear();
    void UnselectAll();
    void OnComplete();

private:
    DialogHost* mainWindow = nullptr;
    SketchListWidget* list = nullptr;
};

} // namespace Velira
