// The Help menu's links: manual and tutorial pages of the program's web site, opened in the
// desktop's browser.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/util/ServiceAddress.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace {

// An installation can point a link elsewhere through its address file (key); without that entry
// the link is the page at page of the web site.
QString HelpLinkAddress(const char* key, const char* page)
{
    const QString installed = Velira::ReadAddressFileValue(QLatin1String(key));
    if (!installed.isEmpty())
        return installed;
    QString site = Velira::GetWebSiteUrl().trimmed();
    if (site.isEmpty())
        return QString();
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site + QLatin1String(page);
}

// The address opened over HTTPS whatever scheme it names: the help pages are never fetched in the
// clear, and an address with another scheme (a local file, a program's handler) opens nothing else.
QUrl SecureHelpUrl(const QString& address)
{
    QString text = address.trimmed();
    const int scheme = text.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        text = text.mid(scheme + 3);
    QUrl url(QStringLiteral("https://") + text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QUrl();
    return url;
}

void OpenHelpLink(const char* key, const char* page)
{
    const QUrl url = SecureHelpUrl(HelpLinkAddress(key, page));
    // Like a browser's link: a page that does not open is not reported.
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

} // namespace

void VeliraRuzivodi::OnEnglishManual()
{
    OpenHelpLink("manual_english", "/manual/en");
}

void VeliraRuzivodi::OnKoreanManual()
{
    OpenHelpLink("manual_korean", "/manual/ko");
}

void VeliraRuzivodi::OnChineseManual()
{
    OpenHelpLink("manual_chinese", "/manual/zh");
}

void VeliraRuzivodi::OnJapaneseManual()
{
    OpenHelpLink("manual_japanese", "/manual/ja");
}

void VeliraRuzivodi::OnKoreanTutorial()
{
    OpenHelpLink("tutorial_korean", "/manual/ko/tutorial.pdf");
}

void VeliraRuzivodi::OnEnglishTutorial()
{
    OpenHelpLink("tutorial_english", "/move/1103");
}

void VeliraRuzivodi::OnCorvellMenual()
{
    OpenHelpLink("partner_3d", "/partner/3d");
}
