#pragma once

#include "ui/librarybrowser/FinderInterface.h"

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

class QFrame;
class QLabel;
class QMenu;
class QMimeData;
class VeliraRuzivodiInterface;

// One entry of the folder the library browser shows: a picture and the entry's name. A press
// highlights it, dragging carries its full path to the 2D and 3D windows, a double click enters a
// folder or opens a file through the main window, and a right click offers adding it to the scene.
// The icon tile and the list row differ only in their widgets; this is their common part.
class FinderViewFileProvider : public QWidget, public FinderIconProviderInterface
{
    Q_OBJECT
public:
    ~FinderViewFileProvider() override;

    void SetThumbnail(QPixmap* picture) override;
    FinderThumbnailCache* GetThumbnailCache() override;

    // State 0 selected, 1 normal.
    void UpdateStyle(int state);

    const FinderFavoriteInfo& GetRecord() const { return record; }
    QPixmap* GetPicture() const { return picture; }
    QLabel* GetPictureLabel() const { return pictureLabel; }
    QLabel* GetNameLabel() const { return nameLabel; }
    QFrame* GetFrame() const { return frame; }
    QMenu* GetNormalMenu() const { return normalMenu; }
    QMenu* GetConverterMenu() const { return converterMenu; }

    // The drag data of the entry: its full path as HTML text.
    QMimeData* CreateDragData() const;

    // The name as the label shows it within the width limit, shortened before the suffix for a file
    // that does not fit; fits tells whether the whole name was narrower than the limit.
    static QString ShortenedName(const QString& name, bool isFile, int limit, const QFontMetrics& metrics, bool* fits);

    bool selected = false;
    QPoint pressPoint;

public slots:
    void UpdateMenu();
    void OnAddToWorkplace();
    void OnOpenCadFile();
    void OnAddCadFile();
    void OnUpdateCadFile();

protected:
    // form: 0 icon tile, 1 list row.
    FinderViewFileProvider(int form, const FinderFavoriteInfo& record, FinderInterface* panel,
                           VeliraRuzivodiInterface* mainWindow, QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;
    // A right click on an item is answered by its press: its own menu, or none. The request for a
    // context menu that follows the press goes no further, or the main window would open the menu
    // of its docks over the file's.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void BuildMenus();
    void BuildWidgets();
    void ChoosePicture();
    QPixmap* ThumbnailOfImage(const QString& suffix);
    QPixmap* ThumbnailOfSavedFile(const QString& suffix);
    void ShowPicture();
    void SetName();
    void ReleaseOwnPicture();

    int form = 0;
    FinderInterface* panel = nullptr;
    VeliraRuzivodiInterface* mainWindow = nullptr;
    FinderFavoriteInfo record;
    QPixmap* picture = nullptr;
    bool ownsPicture = false;
    QMenu* normalMenu = nullptr;
    QMenu* converterMenu = nullptr;
    QFrame* frame = nullptr;
    QFrame* iconFrame = nullptr;
    QLabel* pictureLabel = nullptr;
    QLabel* nameLabel = nullptr;
};

// The icon tile of the icon view.
class FinderViewFileIconProvider : public FinderViewFileProvider
{
    Q_OBJECT
public:
    FinderViewFileIconProvider(const FinderFavoriteInfo& record, FinderInterface* panel,
                               VeliraRuzivodiInterface* mainWindow, QWidget* parent)
        : FinderViewFileProvider(0, record, panel, mainWindow, parent)
    {}
};

// The one-line row of the list view.
class FinderViewFileListProvider : public FinderViewFileProvider
{
    Q_OBJECT
public:
    FinderViewFileListProvider(const FinderFavoriteInfo& record, FinderInterface* panel,
                               VeliraRuzivodiInterface* mainWindow, QWidget* parent)
        : FinderViewFileProvider(1, record, panel, mainWindow, parent)
    {}
};
