// The new-features window as a person meets it at start: seven pages turning with the program's
// clock, a page chosen by a click on its mark, and the two buttons storing whether it comes back.
#include "ui/dialogs/PreviewNoticeWindow.h"

#include "DesktopBrowser.h"
#include "engine/core/VersionInfo.h"
#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>

using namespace Velira;

namespace {

QSettings NoticeStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("New VD Notice_ver_2.3"));
}

struct ShownWindow
{
    ShownWindow()
    {
        NoticeStore().remove(QStringLiteral("show"));
        window = new PreviewNoticeWindow(nullptr);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    ~ShownWindow() { delete window.data(); }
    QPointer<PreviewNoticeWindow> window;
};

// The frame's picture: the style sheet names the page's file.
QString PageOf(const PreviewNoticeWindow& window)
{
    return window.ui.frame->styleSheet();
}

} // namespace

TEST(PreviewNoticeWindow, PagesTurnWithTheClockAndAClickOnAMarkChoosesOne)
{
    ShownWindow shown;
    PreviewNoticeWindow& window = *shown.window;
    EXPECT_EQ(window.size(), QSize(802, 401));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("NEW IN VD5"));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.GetSeeMoreButton()->text(), QStringLiteral("See More"));
    EXPECT_EQ(window.GetCurrentPage(), 0);
    EXPECT_TRUE(PageOf(window).contains(QStringLiteral("pop_img_newfeatures_01.png")));
    EXPECT_EQ(window.GetPageTimer()->interval(), 5000);
    EXPECT_TRUE(window.GetPageTimer()->isActive());

    const QImage shot = WidgetShots::Grab(&window, QStringLiteral("new-features-window"));
    EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(&window, window.ui.frame)), 20)
        << "the page's picture is shown";
    // The first page's mark is lit (the marks' blue) and the second is not.
    EXPECT_GT(shot.pixelColor(59, 307).blue(), 200);
    EXPECT_LT(shot.pixelColor(81, 307).blue(), 100);

    // Every 5 s the next page, the seventh followed by the first.
    for (int tick = 1; tick <= 7; ++tick) {
        QMetaObject::invokeMethod(window.GetPageTimer(), "timeout");
        EXPECT_EQ(window.GetCurrentPage(), tick % 7);
        EXPECT_TRUE(PageOf(window).contains(QStringLiteral("pop_img_newfeatures_0%1.png").arg(tick % 7 + 1)));
    }

    // A release in a page's band shows that page; elsewhere the page stays.
    const struct
    {
        QPoint at;
        int page;
    } clicks[] = {{{48, 296}, 0},  {{70, 300}, 1}, {{201, 318}, 6}, {{202, 318}, 6}, {{201, 319}, 6},
                  {{100, 295}, 6}, {{47, 300}, 6}, {{135, 310}, 3}, {{500, 300}, 3}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(testing::Message() << click.at.x() << "," << click.at.y());
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, click.at);
        EXPECT_EQ(window.GetCurrentPage(), click.page);
        EXPECT_TRUE(window.GetPageTimer()->isActive());
    }
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(190, 305));
    ASSERT_EQ(window.GetCurrentPage(), 6);
    QMetaObject::invokeMethod(window.GetPageTimer(), "timeout");
    EXPECT_EQ(window.GetCurrentPage(), 0);
}

TEST(PreviewNoticeWindow, TheButtonsStoreWhetherItComesBackTheTitleBarDoesNot)
{
    // The web site the program's installation names.
    QTemporaryDir data;
    ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("velira"))));
    QFile file(data.filePath(QStringLiteral("velira/BRE_URL.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("site: velira.example.org/\n");
    file.close();
    const QByteArray previous = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    DesktopBrowser browser;

    const struct
    {
        bool seeMore;
        bool dontShow;
    } answers[] = {{false, true}, {true, false}, {false, false}, {true, true}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(testing::Message() << "see more " << answer.seeMore << ", don't show " << answer.dontShow);
        ShownWindow shown;
        browser.opened.clear();
        if (answer.dontShow)
            QTest::mouseClick(shown.window->ui.checkBox, Qt::LeftButton);
        QTest::mouseClick(answer.seeMore ? shown.window->GetSeeMoreButton() : shown.window->GetCloseButton(),
                          Qt::LeftButton);
        EXPECT_FALSE(shown.window->isVisible());
        ASSERT_TRUE(NoticeStore().contains(QStringLiteral("show")));
        EXPECT_EQ(NoticeStore().value(QStringLiteral("show")).toBool(), !answer.dontShow);
        EXPECT_EQ(browser.opened,
                  answer.seeMore ? QStringList{QStringLiteral("https://velira.example.org/notice")} : QStringList{});
    }
    qputenv("XDG_DATA_DIRS", previous);

    // Closed through its title bar with the box ticked: nothing is stored.
    ShownWindow shown;
    QTest::mouseClick(shown.window->ui.checkBox, Qt::LeftButton);
    shown.window->close();
    EXPECT_FALSE(NoticeStore().contains(QStringLiteral("show")));
    NoticeStore().setValue(QStringLiteral("show"), false);
}
