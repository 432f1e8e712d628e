#pragma once

#include "ui/librarybrowser/FinderInterface.h"
#include "ui/librarybrowser/FinderListWidgetItem.h"

#include <QtGui/QCursor>

#include <QtWidgets/QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The favourites above the browser's folder view: one row per favourite, the current one
// highlighted, and the Add, Rename, Reset and Delete buttons. A click on a row asks the panel to
// show that favourite's folder. The list never edits the favourites itself: it asks the panel,
// which saves them and makes a new list after every change.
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
    bool IsRenamePending() const;
    // Drops a pending rename (the name from before it stays) through the panel; true when there was one.
    bool EndPendingRename();

    // The folder the Add dialog starts in, kept in the "Path" store.
    static bool GetFavoriteAddPath(QString& path);
    static bool SetFavoriteAddPath(const QString& path);

    int ItemCount() const { return static_cast<int>(items.size()); }
    FinderListWidgetItem* ItemAt(int index) const { return items.at(static_cast<size_t>(index)); }
    QScrollArea* GetScrollArea() const { return scrollArea; }
    int GetCurrentIndex() const { return currentIndex; }
    const FinderFavoriteInfo& GetCurrentRecord() const { return currentRecord; }
    const QCursor& GetNormalCursor() const { return normalCursor; }
    const QCursor& GetHandCursor() const { return handCursor; }

public slots:
    void AddClicked();
    void RenameClicked();
    void DeleteClicked();
    void ResetClicked();
    void RelocateClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CreateItems();
    // Asks for a folder starting at start; empty when cancelled or when the folder cannot be a
    // favourite (not a folder, a root folder or unreadable).
    QString AskFolder(const QString& start);

    std::vector<FinderFavoriteInfo>* favorites = nullptr;
    int currentIndex = 0;
    FinderFavoriteInfo currentRecord;
    FinderInterface* panel = nullptr;
    QCursor normalCursor;
    QCursor handCursor;
    QScrollArea* scrollArea = nullptr;
    QVBoxLayout* itemLayout = nullptr;
    std::vector<FinderListWidgetItem*> items;
    std::vector<QPushButton*> buttons;
};
