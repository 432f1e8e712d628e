#pragma once

#include "ui/librarybrowser/FinderInterface.h"

#include <QtCore/QThread>
#include <QtWidgets/QWidget>

#include <vector>

class QFrame;
class QGridLayout;
class QPixmap;
class QVBoxLayout;
class FinderViewFileIconProvider;
class FinderViewFileListProvider;
class VeliraRuzivodiInterface;

// The folder the library browser shows, as a grid of icon tiles (mode 0) or a list of rows
// (mode 1). It reads the folder once, when it is made; the browser makes a new view for every
// folder, view mode or favourites change.
class FinderView : public QWidget
{
    Q_OBJECT
public:
    FinderView(const FinderFavoriteInfo* currentRecord, FinderInterface* panel, VeliraRuzivodiInterface* mainWindow,
               int viewMode, QWidget* parent);
    ~FinderView() override;

    // Places the items for the width; afterwards contentHeight holds the height they need.
    void LayoutItems();
    // Gives every item its normal look and clears its selected flag.
    void ClearItemHighlights();

    const std::vector<FinderFavoriteInfo>& GetEntries() const { return entries; }
    const std::vector<FinderViewFileIconProvider*>& GetIconItems() const { return iconItems; }
    const std::vector<FinderViewFileListProvider*>& GetListItems() const { return listItems; }

    // Leaves out the preview picture saved beside a garment or project file under the same base name.
    static void HidePreviewImages(QStringList& names);

    int viewWidth = 270;
    int contentHeight = 0;
    int columnCount = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ReadFolderEntries(const QString& path);
    void CreateItems();
    void RemoveItems();

    const FinderFavoriteInfo* currentRecord = nullptr;
    FinderInterface* panel = nullptr;
    VeliraRuzivodiInterface* mainWindow = nullptr;
    int viewMode = 0;
    bool firstPaint = true;
    std::vector<FinderFavoriteInfo> entries;
    std::vector<FinderViewFileIconProvider*> iconItems;
    std::vector<FinderViewFileListProvider*> listItems;
    QVBoxLayout* viewLayout = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* listLayout = nullptr;
};

// Ends the short busy period after a view was rebuilt: sleeps 100 ms, then clears the panel's
// busy flag.
class FinderRefreshThread : public QThread
{
    Q_OBJECT
public:
    explicit FinderRefreshThread(FinderInterface* panel) : panel(panel) {}

protected:
    void run() override;

private:
    FinderInterface* panel = nullptr;
};

// Files larger than this get no thumbnail.
inline constexpr qint64 kMaxFinderThumbnailFileSize = qint64(256) << 20;

// The thumbnail of an image file, 70 pixels on its longer side; null when the file is missing,
// cannot be read in full or is too large. An image that does not decode gives an empty pixmap and
// tells nobody: the user browses a folder and opened nothing, so its file's icon stands for it.
// The caller owns the result.
QPixmap* LoadFinderThumbnail(const FinderFavoriteInfo& record);
