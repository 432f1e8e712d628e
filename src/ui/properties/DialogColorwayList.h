#pragma once

#include <QtWidgets/QWidget>

class QListWidget;
class QStackedWidget;

// The colorway panel: the document's colorways by name and thumbnail, as a list or as a grid of
// thumbnails. The main window shows it in colorway mode only.
class DialogColorwayList : public QWidget
{
    Q_OBJECT
public:
    explicit DialogColorwayList(QWidget* parent = nullptr);

    // Both views anew from the library's colorways, the current one highlighted.
    void Rebuild();
    // The items of the list view show their colorway's name, thumbnail and current mark again.
    void RefreshListItems();
    void SetGridView(bool grid);
    bool IsGridView() const;
    QListWidget* GetListView() const { return listView; }
    QListWidget* GetGridView() const { return gridView; }

private:
    void Fill(QListWidget* view) const;

    QStackedWidget* views = nullptr;
    QListWidget* listView = nullptr;
    QListWidget* gridView = nullptr;
};
