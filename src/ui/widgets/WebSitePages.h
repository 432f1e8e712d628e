#pragma once

class QUrl;
class QWidget;

namespace Velira {

// Opens a page of the installation's web site (GetWebSitePageUrl) in the desktop's browser. An
// empty address means that no site is installed, or that its entry is no web address: the first
// such request from a window says so, with where an installation names its site; later requests
// from the same window stay quiet, since nothing changes until the installation does.
void OpenWebSitePage(QWidget* asker, const QUrl& page);

} // namespace Velira
