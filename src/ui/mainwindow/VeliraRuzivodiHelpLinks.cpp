// The Help menu's links: manual, tutorial, question and new-feature pages of the program's web site,
// and the Avatar menu's body-model page, opened in the desktop's browser.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/util/ServiceAddress.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VLTitleBar.h"
#include "ui/widgets/WebSitePages.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace {

// An installation can point a link elsewhere through its address file (key); without that entry
// the link is the page at page of the web site.
void OpenHelpLink(QWidget* asker, const char* key, const char* page)
{
    Velira::OpenWebSitePage(asker, Velira::GetWebSitePageUrl(QLatin1String(key), QLatin1String(page)));
}

// The page with the signed-in user's id in braces as the query item "userid". The id is one query
// value: "&", "#" or "+" in it stay part of the id and cannot add items or cut the address.
void OpenUserHelpLink(QWidget* asker, const char* key, const char* page, const QString& userId)
{
    QUrl url = Velira::GetWebSitePageUrl(QLatin1String(key), QLatin1String(page));
    if (!url.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("userid"),
                           QLatin1Char('{') + QString::fromLatin1(QUrl::toPercentEncoding(userId)) + QLatin1Char('}'));
        url.setQuery(query);
    }
    Velira::OpenWebSitePage(asker, url);
}

} // namespace

QString VeliraRuzivodi::CurrentUserId() const
{
    const VLTitleBar* bar = titleFrame != nullptr ? titleFrame->GetTitleBar() : nullptr;
    return bar != nullptr ? bar->UserId() : QString();
}

void VeliraRuzivodi::OnClickedFAQButton()
{
    OpenUserHelpLink(this, "faq", "/move/1104", CurrentUserId());
}

void VeliraRuzivodi::OnClickedQAButton()
{
    OpenUserHelpLink(this, "qna", "/move/1105", CurrentUserId());
}

void VeliraRuzivodi::OnClickedWhatsNewButton()
{
    OpenHelpLink(this, "whats_new", "/whatsnew");
}

void VeliraRuzivodi::OnClickCreate3DBodyModel()
{
    // The maker's page is told where the visitor came from.
    OpenHelpLink(this, "body_model", "/bodymodel?ref=velira");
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
    OpenHelpLink(this, "manual_english", "/manual/en");
}

void VeliraRuzivodi::OnKoreanManual()
{
    OpenHelpLink(this, "manual_korean", "/manual/ko");
}

void VeliraRuzivodi::OnChineseManual()
{
    OpenHelpLink(this, "manual_chinese", "/manual/zh");
}

void VeliraRuzivodi::OnJapaneseManual()
{
    OpenHelpLink(this, "manual_japanese", "/manual/ja");
}

void VeliraRuzivodi::OnKoreanTutorial()
{
    OpenHelpLink(this, "tutorial_korean", "/manual/ko/tutorial.pdf");
}

void VeliraRuzivodi::OnEnglishTutorial()
{
    OpenHelpLink(this, "tutorial_english", "/move/1103");
}

void VeliraRuzivodi::OnCorvellMenual()
{
    OpenHelpLink(this, "partner_3d", "/partner/3d");
}
