#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <map>
#include <vector>

class QPixmap;

// One favourite of the library browser, or one entry of the folder it shows.
class FinderFavoriteInfo
{
    Q_GADGET
public:
    FinderFavoriteInfo() = default;
    FinderFavoriteInfo(const QString& name, const QString& path) : name(name), type(1), path(path) {}

    QString name;
    // 1 in every record the program makes; a stored value is carried as read.
    int type = 1;
    QString path;
};

// A thumbnail of an image file, kept by the browser for as long as the file keeps its
// modification time.
struct FinderThumbnailEntry
{
    QString path;
    QDateTime modified;
    // Null for a picture that does not decode: it is not decoded (and its refusal not told) again
    // until the file changes.
    QPixmap* thumbnail = nullptr;
};

// Full path to thumbnail; the browser owns the pictures.
using FinderThumbnailCache = std::map<QString, FinderThumbnailEntry>;

// The browser panel as its pieces reach it: the favourites list, the favourite items, the folder
// view, the refresh thread and the file items.
class FinderInterface
{
public:
    virtual ~FinderInterface() = default;

    virtual void RefreshCurrentFolder() = 0;
    virtual bool SelectFavorite(int index, const FinderFavoriteInfo& record) = 0;
    virtual void FinishFavoriteRename() = 0;
    virtual void ShowFolder(const FinderFavoriteInfo& record) = 0;
    virtual void ScrollFavoritesToEnd() = 0;
    virtual void ReplaceFavorite(int index, const FinderFavoriteInfo& record) = 0;
    virtual void DeleteFavorite(int index) = 0;
    virtual void ResetFavorites() = 0;
    virtual void RelocateFavorite(int index, const QString& path) = 0;
    virtual void SelectFile(const QString& path) = 0;
    virtual void AppendFavorite(int index, const FinderFavoriteInfo& record) = 0;
    virtual void AddFavorite(int index, const FinderFavoriteInfo& record) = 0;
    virtual void HoverFile(const QString& path) = 0;
    virtual std::vector<FinderFavoriteInfo>* GetEntryList() = 0;
    virtual void UpdateViewLayout() = 0;
    // Called from the refresh thread.
    virtual void SetViewBusy(bool busy) = 0;
    virtual QPixmap* GetSuffixIcon(const QString& suffix) = 0;
    virtual QPixmap* GetFolderIcon() = 0;
    virtual QPixmap* GetAvatarFolderIcon(const QString& folderName) = 0;
    virtual FinderThumbnailCache* GetThumbnailCache() = 0;
};

// One file item of the folder view.
class FinderIconProviderInterface
{
public:
    virtual ~FinderIconProviderInterface() = default;

    virtual void SetThumbnail(QPixmap* picture) = 0;
    virtual FinderThumbnailCache* GetThumbnailCache() = 0;
};
