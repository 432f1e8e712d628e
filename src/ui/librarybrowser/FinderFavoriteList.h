#pragma once

#include "ui/librarybrowser/FinderInterface.h"

#include <QtWidgets/QWidget>

#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// The favourites above the browser's folder view: one line per favourite, the current one
// highlighted; a click on a line asks the panel to show that favourite's folder. The list never
// edits the favourites; the panel makes a new list after every change.
class FinderFavoriteList : public QWidget
{
    Q_OBJECT
public:
    FinderFavoriteList(std::vector<FinderFavoriteInfo>* favorites, int currentIndex,
                       const FinderFavoriteInfo& currentRecord, FinderInterface* panel, QWidget* parent);
    ~FinderFavoriteList() override;

    void SetCurrentIndex(int index);
    // Shows the favourite at index without the highlight.
    void ShowUnselected(int index);
    // True while the current favourite's name is being edited.
    bool IsRenamePending() const { return false; }

    int ItemCount() const { return static_cast<int>(items.size()); }
    QLabel* ItemAt(int index) const { return items.at(static_cast<size_t>(index)); }
    QScrollArea* GetScrollArea() const { return scrollArea; }
    int GetCurrentIndex() const { return currentIndex; }
    const FinderFavoriteInfo& GetCurrentRecord() const { return currentRecord; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void StyleItem(int index, bool selected);

    std::vector<FinderFavoriteInfo>* favorites = nullptr;
    int currentIndex = 0;
    FinderFavoriteInfo currentRecord;
    FinderInterface* panel = nullptr;
    QScrollArea* scrollArea = nullptr;
    QVBoxLayout* itemLayout = nullptr;
    std::vector<QLabel*> items;
};

// The status bar at the left of the browser's status row: it keeps the row's free width for one
// line in the list font and colour.
class FinderStatus : public QWidget
{
    Q_OBJECT
public:
    explicit FinderStatus(QWidget* parent);
    ~FinderStatus() override;

    QString text;
    QLabel* label = nullptr;
};
