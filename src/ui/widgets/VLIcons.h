#pragma once

#include <QtCore/QSize>
#include <QtGui/QIcon>

class QAbstractButton;

namespace Velira::VLIcons {

// Every icon the widgets show. Standard actions come from the freedesktop icon theme; the
// garment-specific ones are the program's own pictures (data/icons).
enum Icon
{
    FileOpen,
    FileSave,
    Seam,
    Pin,
    Fold,
    Avatar,
    Fabric,
    // The library browser's pictures where its own are missing.
    LibraryFolder,
    LibraryFile,
    // A property row's arrows where the row's own pictures are missing.
    RowClosed,
    RowOpen,
    // The library browser's buttons: its status row and its favourites' header.
    LibraryRefresh,
    LibraryListView,
    LibraryIconView,
    FavoriteAdd,
    FavoriteRename,
    FavoriteReset,
    FavoriteDelete,
    // The colour dialog's eyedropper where its own pictures are missing.
    Eyedropper,
    IconCount
};

// The icon: the theme's picture for a standard name (the program's dark icon theme when the
// desktop names none), the program's own picture otherwise.
QIcon Get(Icon icon);
// A standard icon by its freedesktop name, from the theme Get uses.
QIcon FromTheme(const char* name);

// Gives the button the icon only where the style sheet's picture for it (a resource path) is missing,
// as in a build without the program's pictures: the application style sheet draws such a button by
// its object name, and an icon of its own would lie over that picture.
void SetIconUnlessPictured(QAbstractButton& button, const QString& picture, Icon icon, QSize size);

// Makes the program's own pictures (data/icons) readable from the resources, where the style
// sheets name them: a static library's resources are there only once registered. Get does it too.
void RegisterPictures();

// The icon theme the program falls back to when the desktop names none.
inline constexpr const char* kFallbackTheme = "breeze-dark";
// Makes the fallback theme the one named when the desktop names none, and the one asked when the
// named theme lacks an icon; the first Get does it too.
void UseFallbackThemeWhenNone();

} // namespace Velira::VLIcons
