#pragma once

#include "ui/librarybrowser/FinderInterface.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <atomic>
#include <vector>

class QPushButton;
class QScrollArea;
class QVBoxLayout;
class FinderFavoriteList;
class FinderRefreshThread;
class FinderStatus;
class FinderView;
class VeliraRuzivodiInterface;

// The library browser in the main window's "Library" dock: the favourites, a status row with the
// refresh and view-switch buttons, and the folder shown as icons or as a list. It owns the
// favourites, the folder shown, the icons the file items draw and the thumbnail cache they share.
// Every rebuild of the folder view starts a short busy period (ended by a refresh thread 100 ms
// later) in which favourite clicks, folder changes and rebuilds are ignored.
class Finder : public QWidget, public FinderInterface
{
    Q_OBJECT
public:
    Finder(VeliraRuzivodiInterface* mainWindow, QWidget* parent);
    ~Finder() override;

    QString GetCurrentFolderPath() const { return currentRecord.path; }

    void RefreshCurrentFolder() override;
    bool SelectFavorite(int index, const FinderFavoriteInfo& record) override;
    void FinishFavoriteRename() override;
    void ShowFolder(const FinderFavoriteInfo& record) override;
    void ScrollFavoritesToEnd() override;
    void ReplaceFavorite(int index, const FinderFavoriteInfo& record) override;
    void DeleteFavorite(int index) override;
    void ResetFavorites() override;
    void RelocateFavorite(int index, const QString& path) override;
    void SelectFile(const QString& path) override;
    void AppendFavorite(int index, const FinderFavoriteInfo& record) override;
    void AddFavorite(int index, const FinderFavoriteInfo& record) override;
    void HoverFile(const QString& path) override;
    std::vector<FinderFavoriteInfo>* GetEntryList() override { return nullptr; }
    void UpdateViewLayout() override;
    void SetViewBusy(bool busy) override { viewBusy.store(busy); }
    QPixmap* GetSuffixIcon(const QString& suffix) override;
    QPixmap* GetFolderIcon() override { return &folderIcon; }
    QPixmap* GetAvatarFolderIcon(const QString& folderName) override;
    FinderThumbnailCache* GetThumbnailCache() override { return &thumbnailCache; }

    // The favourites store ("Favorites", group "FavoriteList", version 2).
    void LoadFavorites();
    void SaveFavorites() const;
    void ResetFavoritesToDefaults();
    // A path with an asset folder of another version than the program's.
    static bool IsFavoritePathOfOtherVersion(const QString& path);
    // The path with its asset folders moved to the program's version, when that folder exists.
    static QString MigrateFavoritePath(const QString& path);

    bool IsViewBusy() const { return viewBusy.load(); }
    int GetViewForm() const { return viewForm; }
    int GetCurrentIndex() const { return currentIndex; }
    const FinderFavoriteInfo& GetCurrentRecord() const { return currentRecord; }
    const std::vector<FinderFavoriteInfo>& GetFavorites() const { return favorites; }
    FinderFavoriteList* GetFavoriteList() const { return favoriteList; }
    FinderView* GetFolderView() const { return folderView; }
    FinderStatus* GetStatus() const { return status; }

public slots:
    void RefreshClicked();
    void ViewListClicked();
    void ViewIconClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadIcons();
    void CreateFavoriteList();
    void CreateStatusRow();
    void CreateFolderView();
    void RemoveFolderView();
    void RebuildView(const FinderFavoriteInfo& record);
    void RebuildAll();
    bool IsRenamePending() const;
    void TakePendingRename();

    VeliraRuzivodiInterface* mainWindow = nullptr;
    std::vector<FinderFavoriteInfo> favorites;
    int currentIndex = 0;
    FinderFavoriteInfo currentRecord;
    FinderThumbnailCache thumbnailCache;
    std::vector<QPixmap> suffixIcons;
    QPixmap folderIcon;
    std::vector<QPixmap> avatarFolderIcons;
    std::atomic<bool> viewBusy{false};
    int viewForm = 0;
    // Refresh threads that may still be sleeping; the panel waits for them before it goes.
    QList<QPointer<FinderRefreshThread>> refreshThreads;

    QVBoxLayout* mainLayout = nullptr;
    FinderFavoriteList* favoriteList = nullptr;
    QWidget* bottomWidget = nullptr;
    QVBoxLayout* bottomLayout = nullptr;
    QWidget* statusRow = nullptr;
    FinderStatus* status = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* viewListButton = nullptr;
    QPushButton* viewIconButton = nullptr;
    QScrollArea* scrollArea = nullptr;
    FinderView* folderView = nullptr;
};
