/*
 * Turns an Icon value into a picture, either from the program's resources or from the icon theme,
 * by way of one table. Get and FromTheme first run ChooseThemeOnce, which registers the resources
 * and settles the theme, so callers need no set-up of their own.
 */
#include "ui/widgets/VLIcons.h"

#include <QtCore/QFile>
#include <QtWidgets/QAbstractButton>

#include <iterator>

// The program's own pictures live in the ui library's resources, which a static library must
// register by name.
static void InitIconResources()
{
    // Qt's macro declares a function at the place of use, so it must stand outside any namespace
    // or the link fails.
    Q_INIT_RESOURCE(icons);
}

namespace Velira::VLIcons {

namespace {

// A row fills one of the two strings and leaves the other null; Get looks at resourcePath first.
struct Entry
{
    Icon icon;
    const char* themeName;
    const char* resourcePath;
};

// The one table of the widgets' icons.
constexpr Entry kIcons[] = {
    {FileOpen, "document-open", nullptr},
    {FileSave, "document-save", nullptr},
    {Seam, nullptr, ":/velira/icons/seam.svg"},
    {Pin, nullptr, ":/velira/icons/pin.svg"},
    {Fold, nullptr, ":/velira/icons/fold.svg"},
    {Avatar, nullptr, ":/velira/icons/avatar.svg"},
    {Fabric, nullptr, ":/velira/icons/fabric.svg"},
    {LibraryFolder, "folder", nullptr},
    {LibraryFile, "text-x-generic", nullptr},
    {RowClosed, "go-next", nullptr},
    {RowOpen, "go-down", nullptr},
    {LibraryRefresh, "view-refresh", nullptr},
    {LibraryListView, "view-list-details", nullptr},
    {LibraryIconView, "view-list-icons", nullptr},
    {FavoriteAdd, "list-add", nullptr},
    {FavoriteRename, "edit-rename", nullptr},
    {FavoriteReset, "edit-undo", nullptr},
    {FavoriteDelete, "edit-delete", nullptr},
    {Eyedropper, "color-picker", nullptr},
};
// IconCount stands last in the enum and so equals the number of icons before it, now 19. Only the
// number is checked: a repeated row could hide a missing one.
static_assert(std::size(kIcons) == IconCount, "every icon has one row");

// Searches by value, so the rows may stand in any order. A value without a row, such as IconCount,
// gets the first row.
const Entry& Find(Icon icon)
{
    for (const Entry& entry : kIcons) {
        if (entry.icon == icon)
            return entry;
    }
    return kIcons[0];
}

} // namespace

void RegisterPictures()
{
    // A function-local static is initialised once, so repeated calls register nothing again.
    static const bool registered = (InitIconResources(), true);
    static_cast<void>(registered);
}

void UseFallbackThemeWhenNone()
{
    // A desktop theme without one of the names falls back to ours as well.
    QIcon::setFallbackThemeName(QString::fromLatin1(kFallbackTheme));
    const QString named = QIcon::themeName();
    // hicolor is the freedesktop base theme, treated here like no theme at all. Any other named
    // theme stays.
    if (named.isEmpty() || named == QLatin1String("hicolor"))
        QIcon::setThemeName(QString::fromLatin1(kFallbackTheme));
}

namespace {

void ChooseThemeOnce()
{
    static const bool themeChosen = (RegisterPictures(), UseFallbackThemeWhenNone(), true);
    static_cast<void>(themeChosen);
}

} // namespace

QIcon Get(Icon icon)
{
    ChooseThemeOnce();
    const Entry& entry = Find(icon);
    if (entry.resourcePath != nullptr)
        return QIcon(QString::fromLatin1(entry.resourcePath));
    // The icon is null when neither the theme nor its fallbacks have the name.
    return QIcon::fromTheme(QString::fromLatin1(entry.themeName));
}

QIcon FromTheme(const char* name)
{
    ChooseThemeOnce();
    return QIcon::fromTheme(QString::fromLatin1(name));
}

void SetIconUnlessPictured(QAbstractButton& button, const QString& picture, Icon icon, QSize size)
{
    if (QFile::exists(picture))
        return;
    button.setIcon(Get(icon));
    button.setIconSize(size);
}

} // namespace Velira::VLIcons
