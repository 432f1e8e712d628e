#pragma once

#include "ui/librarybrowser/FinderInterface.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;
class FinderFavoriteList;

// What the rename edit asks of the row it belongs to.
class ItemInterface
{
public:
    virtual ~ItemInterface() = default;
    virtual void CommitRename() = 0;
};

// The inline edit that renames a favourite: Return or Enter hand the text to its row.
class FinderLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    ItemInterface* owner = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// One row of the favourites list: the favourite's name, the asset version of its folder while the
// mouse is over it, "Copy the path" in its context menu, and the inline rename edit.
class FinderListWidgetItem : public QWidget, public ItemInterface
{
    Q_OBJECT
public:
    FinderListWidgetItem(const FinderFavoriteInfo& record, FinderInterface* panel, int index, FinderFavoriteList* list);
    ~FinderListWidgetItem() override;

    void StartRename();
    void ShowSelected();
    void ShowUnselected();
    void CommitRename() override;

    const FinderFavoriteInfo& GetRecord() const { return record; }
    bool IsSelected() const { return selected; }
    bool IsRenaming() const { return renaming; }
    QLabel* GetNameLabel() const { return nameLabel; }
    QLabel* GetVersionLabel() const { return versionLabel; }
    FinderLineEdit* GetRenameEdit() const { return renameEdit; }
    QAction* GetPopUpAction() const { return popUpAction; }
    QFrame* GetFrame() const { return frame; }

    // The asset version named by the last "Assets_ver_" section of the path; empty without one.
    static QString AssetVersionOfPath(const QString& path);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void OnPopUpActionClicked();

private:
    void StyleLabels(const QString& style);

    FinderFavoriteInfo record;
    int index = 0;
    bool selected = false;
    bool renaming = false;
    FinderFavoriteList* list = nullptr;
    FinderInterface* panel = nullptr;
    QFrame* frame = nullptr;
    QHBoxLayout* frameLayout = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* endLabel = nullptr;
    FinderLineEdit* renameEdit = nullptr;
    QAction* popUpAction = nullptr;
};
