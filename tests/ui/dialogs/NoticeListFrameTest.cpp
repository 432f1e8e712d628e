// The notice panel as a person uses it: the notices of the web service's last reply listed in
// order under "NOTICE", a click on a line or on "More" opening its page in the browser (only an
// https page of the web service's own host), and Close closing the panel with its host.
#include "ui/dialogs/NoticeListFrame.h"

#include "DesktopBrowser.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ServiceAddress.h"
#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtGui/QDesktopServices>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Velira;

namespace {

// The web service the notices come from, named in the settings as a person would.
struct ServiceHost
{
    ServiceHost()
    {
        QSettings(GetVersionInfo().GetProductFullName(), QLatin1String(kWebServiceSettingsStore))
            .setValue(QLatin1String(kWebServiceHostKey), QStringLiteral("notices.example.org"));
    }
    ~ServiceHost()
    {
        QSettings(GetVersionInfo().GetProductFullName(), QLatin1String(kWebServiceSettingsStore)).clear();
    }
};

QVariantMap Notice(const char* title, const char* date, const char* url, const char* more)
{
    QVariantMap notice{{QStringLiteral("category"), QStringLiteral("news")},
                       {QStringLiteral("URL"), url},
                       {QStringLiteral("MoreURL"), more}};
    if (title != nullptr)
        notice.insert(QStringLiteral("title"), title);
    if (date != nullptr)
        notice.insert(QStringLiteral("RegDate"), date);
    return notice;
}

} // namespace

TEST(NoticeListFrame, ListsTheNoticesAndOpensOnlyTheServicesPages)
{
    ServiceHost service;
    DesktopBrowser browser;
    const QVariantList notices{
        Notice("Spring release", "2026-03-01 10:00", "https://notices.example.org/n/1",
               "https://notices.example.org/a"),
        Notice(nullptr, nullptr, "http://notices.example.org/n/2", "https://notices.example.org/b"),
        Notice("Elsewhere", "01/04", "https://other.example.com/n/3", "https://notices.example.org/c")};
    // The host is the popup the panel lies in; Close deletes it.
    QPointer<QWidget> host = new QWidget;
    host->resize(820, 300);
    auto* panel = new NoticeListFrame(&notices, host);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host));
    EXPECT_EQ(panel->size(), QSize(800, 280));

    const QList<NoticeListWidgetItem*> items = panel->findChildren<NoticeListWidgetItem*>();
    ASSERT_EQ(items.size(), 3);
    const char* const titles[] = {"Spring release", "", "Elsewhere"};
    const char* const dates[] = {"2026-03-01 10:00", "", "01/04"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->findChild<QLabel*>(QStringLiteral("titleDescriptionLabel"))->text(),
                  QLatin1String(titles[i]));
        EXPECT_EQ(items[i]->findChild<QLabel*>(QStringLiteral("titleDatetimeLabel"))->text(), QLatin1String(dates[i]));
        if (i > 0) {
            EXPECT_LT(items[i - 1]->y(), items[i]->y()) << "in the list's order";
        }
    }
    const QImage shot = WidgetShots::Grab(host, QStringLiteral("notice-panel"));
    EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(host, items[0])), 3);

    // Only the https page on the service's host opens; plain http and other hosts do not.
    for (NoticeListWidgetItem* item : items)
        QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
    EXPECT_EQ(browser.opened, QStringList{QStringLiteral("https://notices.example.org/n/1")});
    // "More" opens the last notice's address.
    QTest::mouseClick(panel->morePushButton, Qt::LeftButton);
    EXPECT_EQ(browser.opened.value(1), QStringLiteral("https://notices.example.org/c"));

    // Close closes the panel and its host.
    QPointer<NoticeListFrame> watched(panel);
    QTest::mouseClick(panel->closePushButton, Qt::LeftButton);
    EXPECT_TRUE(host.isNull() || !host->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull() && host.isNull(); }));
}

// Before any reply, or with an empty one, the panel has its heading and Close only, and "More"
// opens nothing.
TEST(NoticeListFrame, WithoutNoticesOnlyTheFrame)
{
    ServiceHost service;
    DesktopBrowser browser;
    const QVariantList empty;
    for (const QVariantList* source : {static_cast<const QVariantList*>(nullptr), &empty}) {
        NoticeListFrame panel(source, nullptr);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        EXPECT_TRUE(panel.findChildren<NoticeListWidgetItem*>().isEmpty());
        EXPECT_TRUE(panel.findChild<QLabel*>(QStringLiteral("titleNameTextLabel"))->isVisible());
        QTest::mouseClick(panel.morePushButton, Qt::LeftButton);
        EXPECT_TRUE(browser.opened.isEmpty());
    }
}
