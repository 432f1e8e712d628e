// The Help menu's links: manual, tutorial, question and new-feature pages of the program's web site,
// and the Avatar menu's body-model page, opened in the desktop's browser.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/util/ServiceAddress.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VLTitleBar.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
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

// The page with the signed-in user's id in braces as the query item "userid". The id is one query
// value: "&", "#" or "+" in it stay part of the id and cannot add items or cut the address.
void OpenUserHelpLink(const char* key, const char* page, const QString& userId)
{
    QUrl url = SecureHelpUrl(HelpLinkAddress(key, page));
    if (url.isEmpty())
        return;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("userid"),
                       QLatin1Char('{') + QString::fromLatin1(QUrl::toPercentEncoding(userId)) + QLatin1Char('}'));
    url.setQuery(query);
    QDesktopServices::openUrl(url);
}

} // namespace

QString VeliraRuzivodi::CurrentUserId() const
{
    const VLTitleBar* bar = titleFrame != nullptr ? titleFrame->GetTitleBar() : nullptr;
    return bar != nullptr ? bar->UserId() : QString();
}

void VeliraRuzivodi::OnClickedFAQButton()
{
    OpenUserHelpLink("faq", "/move/1104", CurrentUserId());
}

void VeliraRuzivodi::OnClickedQAButton()
{
    OpenUserHelpLink("qna", "/move/1105", CurrentUserId());
}

void VeliraRuzivodi::OnClickedWhatsNewButton()
{
    OpenHelpLink("whats_new", "/whatsnew");
}

void VeliraRuzivodi::OnClickCreate3DBodyModel()
{
    // The maker's page is told where the visitor came from.
    OpenHelpLink("body_model", "/bodymodel?ref=velira");
}

void VeliraRuzivodi::ConnectHelpLinks()
{
    connect(ui.action_FAQ, &QAction::triggered, this, &VeliraRuzivodi::OnClickedFAQButton);
    connect(ui.action_QA, &QAction::triggered, this, &VeliraRuzivodi::OnClickedQAButton);
    connect(ui.actionWhat_s_New_in_VD, &QAction::triggered, this, &VeliraRuzivodi::OnClickedWhatsNewButton);
    connect(ui.action_Avatar_Create_3D_Body_Model, &QAction::triggered, this,
            &VeliraRuzivodi::OnClickCreate3DBodyModel);
}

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
