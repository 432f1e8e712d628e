/*
 * Hands a page address to the desktop or, if it is empty, explains in a message why nothing opens.
 * The wording depends on whether a site is set at all, and a mark on the asking window keeps the
 * message from repeating.
 */
#include "ui/widgets/WebSitePages.h"

#include "engine/core/Messages.h"
#include "engine/core/util/ServiceAddress.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QWidget>

namespace Velira {

namespace {

// Dynamic property that marks a window as told. It goes when the window goes, so a newly made
// window is told again.
constexpr const char* kToldProperty = "veliraWebSiteNotice";

QString WhereTheSiteIsNamed()
{
    QStringList files;
    for (const QString& folder : GetAddressFileFolders())
        files.push_back(
            QDir::toNativeSeparators(folder + QStringLiteral("/velira/") + QLatin1String(kAddressFileName)));
    return files.join(QStringLiteral(" or "));
}

} // namespace

void OpenWebSitePage(QWidget* asker, const QUrl& page)
{
    if (!page.isEmpty()) {
        QDesktopServices::openUrl(page);
        return;
    }
    // Once per top-level window: the program's frame carries both the menus and the title bar.
    QWidget* window = asker != nullptr ? asker->window() : nullptr;
    // Without an asker there is nothing to carry the mark, so the message then comes at every
    // request.
    if (window != nullptr) {
        if (window->property(kToldProperty).toBool())
            return;
        // Marked before the message is shown, so a request arriving while it is still open stays
        // quiet too.
        window->setProperty(kToldProperty, true);
    }
    const QString where = WhereTheSiteIsNamed();
    // No site set: the text names the places where one can be entered. Site set but page address
    // empty: it names the address file in use, or those same places if no such path is known.
    if (GetWebSiteUrl().trimmed().isEmpty())
        ShowMessage(QCoreApplication::translate("WebSitePages",
                                                "No web site is set for this installation, so the page cannot be "
                                                "opened. An installation names its site with the line "
                                                "\"site : <host>\" in %1.")
                        .arg(where));
    else
        ShowMessage(QCoreApplication::translate("WebSitePages",
                                                "The address this installation gives for the page is no web "
                                                "address, so the page cannot be opened. The addresses are the lines "
                                                "\"key : value\" of %1.")
                        .arg(GetAddressFilePath().isEmpty() ? where : QDir::toNativeSeparators(GetAddressFilePath())));
}

} // namespace Velira
