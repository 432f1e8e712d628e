// The program's frameless top-level frame and its title bar, on a real X screen, used as a person
// uses them: the title bar dragged to move the frame, the border dragged to resize it, a double
// click and the window buttons to maximise, restore, minimise and close, the mode button's menu and
// the web buttons. Screenshots are saved and checked.
#include "ui/mainwindow/TitleFrame.h"

#include "MainWindowScreen.h"
#include "OpenedPages.h"
#include "engine/core/VersionInfo.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/mainwindow/ApplicationStyleSheet.h"
#include "ui/mainwindow/CurrentUserInfo.h"
#include "ui/mainwindow/VLTitleBar.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace WidgetShots;

namespace title_frame_test {

using Browser = OpenedPages;

class TitleFrameOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program's look: the title bar's pictures come from the application style sheet.
        ApplyApplicationStyleSheet();
        frame = std::make_unique<TitleFrame>(&user);
        frame->setMinimumSize(400, 300);
        frame->setGeometry(120, 100, 800, 560);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        bar = frame->GetTitleBar();
        // As the main window sets it when it moves in.
        bar->setFixedHeight(40);
    }
    void TearDown() override
    {
        frame.reset();
        qApp->setStyleSheet(QString());
    }

    // A drag that starts at a point of the widget and goes, in steps as a hand moves, to the screen
    // point that lay under to at the start: the widget may move under the pointer meanwhile.
    static void Drag(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint start = widget->mapToGlobal(from);
        const QPoint end = widget->mapToGlobal(to);
        QTest::mousePress(widget, button, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(widget, widget->mapFromGlobal(start + (end - start) * step / 4));
            SettleWithTheServer();
        }
        QTest::mouseRelease(widget, button, Qt::NoModifier, widget->mapFromGlobal(end));
        SettleWithTheServer();
    }
    // Each resize step asks the X server for a new geometry and the server answers later; on a slow
    // build an answer to an earlier step could arrive after the drag and put the frame back to that
    // size. A round trip to the server queues every answer, and handling them leaves the last one.
    static void SettleWithTheServer()
    {
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        QCoreApplication::processEvents();
    }
    // A spot of the bar that no button or menu takes: the logo.
    QPoint GripOfBar() const
    {
        return bar->findChild<QLabel*>(QStringLiteral("titleIcon"))->geometry().center() + QPoint(4, 3);
    }

    CurrentUserInfo user{QStringLiteral("ann&<b>lee</b>+1 #2")};
    std::unique_ptr<TitleFrame> frame;
    VLTitleBar* bar = nullptr;
};

TEST(TitleFrameRegions, ABorderPositionNamesItsEdgeOrCorner)
{
    const QSize size(800, 500);
    const struct
    {
        QPoint position;
        TitleFrame::ResizeRegion region;
    } cases[] = {
        {{3, 3}, TitleFrame::TopLeft},      {{10, 10}, TitleFrame::TopLeft},  {{3, 40}, TitleFrame::Left},
        {{3, 490}, TitleFrame::BottomLeft}, {{790, 3}, TitleFrame::TopRight}, {{799, 499}, TitleFrame::BottomRight},
        {{790, 200}, TitleFrame::Right},    {{400, 10}, TitleFrame::Top},     {{400, 490}, TitleFrame::Bottom},
        {{11, 11}, TitleFrame::Inside},     {{789, 489}, TitleFrame::Inside}, {{400, 200}, TitleFrame::Inside},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleFrame::RegionAt(c.position, size), c.region) << c.position.x() << "," << c.position.y();
}

TEST_F(TitleFrameOnScreen, DraggingTheTitleBarMovesTheFrameUnderThePointer)
{
    const QRect before = frame->geometry();
    const QPoint grip = GripOfBar();
    Drag(bar, grip, grip + QPoint(140, 90));
    EXPECT_EQ(frame->geometry(), before.translated(140, 90));
    EXPECT_EQ(frame->GetResizeRegion(), TitleFrame::Idle) << "a bar drag is no border resize";
    const QImage shot = Grab(frame.get(), QStringLiteral("title_frame_moved"));
    EXPECT_EQ(shot.size(), frame->size());
    EXPECT_GT(DistinctColours(shot, AreaIn(frame.get(), bar)), 20) << "the logo, buttons and mode button";
    EXPECT_GT(PixelsNear(shot, AreaIn(frame.get(), bar->GetModeButton()), QColor(0xE8, 0x9F, 0x0C), 40), 10)
        << "the mode button's picture";
}

TEST_F(TitleFrameOnScreen, DraggingTheBorderResizesFromThatEdge)
{
    // The right edge follows the pointer, the left stays.
    QRect before = frame->geometry();
    Drag(frame.get(), QPoint(before.width() - 3, 300), QPoint(before.width() + 97, 300));
    EXPECT_EQ(frame->geometry(), QRect(before.left(), before.top(), before.width() + 97, before.height()));
    // The top-left corner moves both of its edges to the pointer; the bottom-right corner stays.
    before = frame->geometry();
    Drag(frame.get(), QPoint(3, 3), QPoint(-57, -37));
    EXPECT_EQ(frame->geometry().bottomRight(), before.bottomRight());
    EXPECT_EQ(frame->geometry().topLeft(), before.topLeft() + QPoint(-57, -37));
    // The left edge dragged past the right one stops at the minimum width with the right edge fixed.
    before = frame->geometry();
    Drag(frame.get(), QPoint(3, 300), QPoint(before.width() + 100, 300));
    EXPECT_EQ(frame->width(), 400);
    EXPECT_EQ(frame->geometry().right(), before.right());
    EXPECT_EQ(frame->GetResizeRegion(), TitleFrame::Idle);
    // A right-button press starts nothing.
    before = frame->geometry();
    Drag(frame.get(), QPoint(3, 300), QPoint(-100, 300), Qt::RightButton);
    EXPECT_EQ(frame->geometry(), before);
    const QImage shot = Grab(frame.get(), QStringLiteral("title_frame_resized"));
    EXPECT_EQ(shot.size(), before.size());
    EXPECT_GT(PixelsNear(shot, QRect(0, 100, 5, 200), Qt::black, 10), 900) << "the frame's black border";
}

TEST_F(TitleFrameOnScreen, ADoubleClickOrTheMaxButtonMaximisesAndRestores)
{
    const QRect normal = frame->geometry();
    QRect area = frame->screen()->availableGeometry();
    area.setHeight(area.height() - 1);
    const QImage fitLook = Grab(bar->GetMaxButton(), QStringLiteral("title_frame_max_button"));

    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, GripOfBar());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->geometry() == area; }));
    EXPECT_TRUE(frame->IsMaximized());
    EXPECT_FALSE(frame->isMaximized()) << "never Qt's own maximised state";
    EXPECT_EQ(frame->GetNormalGeometry(), normal);
    const QImage restoreLook = Grab(bar->GetMaxButton(), QStringLiteral("title_frame_restore_button"));
    EXPECT_NE(restoreLook, fitLook) << "the button shows restore while maximised";
    const QImage shot = Grab(frame.get(), QStringLiteral("title_frame_maximised"));
    EXPECT_EQ(shot.size(), area.size());

    // While maximised a drag of the bar neither moves nor resizes.
    Drag(bar, GripOfBar(), GripOfBar() + QPoint(200, 150));
    EXPECT_EQ(frame->geometry(), area);

    // A right-button double click restores just as the left one does.
    QTest::mouseDClick(bar, Qt::RightButton, Qt::NoModifier, GripOfBar());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->geometry() == normal; }));
    EXPECT_FALSE(frame->IsMaximized());
    EXPECT_EQ(Grab(bar->GetMaxButton(), QStringLiteral("title_frame_max_button_again")), fitLook);

    QToolButton* max = bar->GetMaxButton();
    QTest::mouseClick(max, Qt::LeftButton, Qt::NoModifier, max->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->geometry() == area; }));
    QTest::mouseClick(max, Qt::LeftButton, Qt::NoModifier, max->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->geometry() == normal; }));

    // Dragged to exactly the maximised area, the frame counts as maximised.
    frame->setGeometry(area);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->IsMaximized());
}

TEST_F(TitleFrameOnScreen, TheMinimiseAndCloseButtonsActOnTheFrame)
{
    QToolButton* min = bar->GetMinButton();
    QTest::mouseClick(min, Qt::LeftButton, Qt::NoModifier, min->rect().center());
    EXPECT_TRUE(frame->isMinimized());
    frame->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QToolButton* close = bar->GetCloseButton();
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    EXPECT_FALSE(frame->isVisible()) << "without a main window nothing refuses the close";
}

// The frame dragged by its title bar into the screen's top left corner and closed with its close
// button opens there again: the frameless frame has its title bar inside it, which the screen
// shows at the very top.
TEST_F(TitleFrameOnScreen, AFrameClosedInTheCornerOpensThereAgain)
{
    QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Status")).clear();
    const QRect available = frame->screen()->availableGeometry();
    const QPoint grip = GripOfBar();
    Drag(bar, grip, grip - (frame->geometry().topLeft() - available.topLeft()));
    ASSERT_EQ(frame->geometry().topLeft(), available.topLeft());
    const QSize size = frame->size();
    QToolButton* close = bar->GetCloseButton();
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    ASSERT_FALSE(frame->isVisible());

    TitleFrame reopened(&user);
    reopened.setMinimumSize(400, 300);
    reopened.RestoreWindowStatus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reopened));
    EXPECT_EQ(reopened.geometry(), QRect(available.topLeft(), size));
    QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Status")).clear();
}

TEST_F(TitleFrameOnScreen, TheModeButtonOpensItsMenuOfPicturesAndShowsTheModeGivenByName)
{
    QToolButton* mode = bar->GetModeButton();
    QMenu* menu = bar->GetModeMenu();
    bool opened = false;
    // The menu runs its own event loop while it is open: it is looked at from within that loop.
    QTimer::singleShot(50, [&] {
        opened = QTest::qWaitFor([menu] { return menu->isVisible(); });
        if (opened) {
            EXPECT_EQ(menu->actionGeometry(bar->GetSimulationAction()).size(), QSize(140, 37));
            EXPECT_EQ(menu->actionGeometry(bar->GetAnimationAction()).topLeft(), QPoint(0, 37));
            EXPECT_EQ(menu->actionGeometry(bar->GetPlacementOnFabricAction()), QRect(0, 74, 140, 37));
            EXPECT_FALSE(bar->GetPlacementOnFabricAction()->isEnabled()) << "no fabric to lay out";
            EXPECT_EQ(menu->actionGeometry(bar->GetColorwayAction()), QRect(0, 111, 140, 37));
            EXPECT_TRUE(bar->GetColorwayAction()->isEnabled());
            QRect area;
            const QImage shot = MainWindowScreen::Around(frame.get(), QStringLiteral("title_frame_mode_menu"), area);
            const QRect entries(menu->geometry().topLeft() - area.topLeft(), menu->size());
            EXPECT_GT(DistinctColours(shot, entries), 3) << "the entries' pictures";
        }
        MainWindowScreen::ClosePopups();
    });
    QTest::mouseClick(mode, Qt::LeftButton, Qt::NoModifier, QPoint(30, mode->height() / 2));
    EXPECT_TRUE(opened) << "the main part opens the menu";
    EXPECT_TRUE(bar->GetSimulationAction()->isChecked()) << "closing the menu chooses nothing";

    const struct
    {
        const char* name;
        const char* picture; // empty: nothing changes
        bool simulation;
        bool animation;
        bool placement;
    } cases[] = {
        {"Animation", "titlebar_mode_animation_select.png", false, true, false},
        {"comment", "", false, true, false},
        {"SKETCH", "titlebar_mode_comment_select.png", false, false, false},
        {"placement_on_fabric", "titlebar_mode_printlayout_select.png", false, false, true},
        {"colorway", "titlebar_mode_colorway_select.png", false, false, false},
        {"simulation", "titlebar_mode_simulation_select.png", true, false, false},
    };
    QString sheet = mode->styleSheet();
    for (const auto& c : cases) {
        bar->UpdateModeButton(QLatin1String(c.name));
        if (*c.picture != '\0')
            sheet = VLTitleBar::ModeButtonStyleSheet(QLatin1String(c.picture));
        EXPECT_EQ(mode->styleSheet(), sheet) << c.name;
        EXPECT_EQ(bar->GetSimulationAction()->isChecked(), c.simulation) << c.name;
        EXPECT_EQ(bar->GetAnimationAction()->isChecked(), c.animation) << c.name;
        EXPECT_EQ(bar->GetPlacementOnFabricAction()->isChecked(), c.placement) << c.name;
        EXPECT_EQ(bar->GetColorwayAction()->isChecked(), QLatin1String(c.name) == QLatin1String("colorway")) << c.name;
    }
    bar->UpdateModeButton(QStringLiteral("colorway"));
    const QImage colorway = Grab(mode, QStringLiteral("title_frame_mode_colorway"));
    bar->UpdateModeButton(QStringLiteral("simulation"));
    EXPECT_NE(Grab(mode, QStringLiteral("title_frame_mode_simulation")), colorway);
}

// The greeting and the web addresses carry the user's id as written: escaped in the label, one
// query value in the address.
TEST_F(TitleFrameOnScreen, TheWebButtonsOpenTheSitesPagesForTheUser)
{
    EXPECT_TRUE(bar->GetUserLabel()->text().contains(QLatin1String("ann&amp;&lt;b&gt;lee&lt;/b&gt;+1 #2")));
    EXPECT_FALSE(bar->GetUserLabel()->text().contains(QLatin1String("<b>lee")));

    {
        // No site installed: no button opens anything, not even a local file; the first click says
        // so, once for the frame.
        Browser browser;
        VeliraTest::RecordingMessageBoxService boxes;
        for (const char* name : {"StoreButton", "MyPageButton", "NoticeButton"}) {
            auto* button = bar->findChild<QToolButton*>(QLatin1String(name));
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        }
        EXPECT_TRUE(browser.urls.isEmpty());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].request.text.startsWith(QStringLiteral("No web site is set")));
    }

    QTemporaryDir data;
    ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("velira"))));
    QFile file(data.filePath(QStringLiteral("velira/BRE_URL.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("site: www.example.org\n");
    file.close();
    const QByteArray previous = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    Browser browser;
    const struct
    {
        const char* button;
        const char* path;
        bool withUser;
    } cases[] = {
        {"StoreButton", "/move/1101", true},
        {"MyPageButton", "/move/1200", true},
        {"NoticeButton", "/community/forum/News", false},
    };
    for (const auto& c : cases) {
        auto* button = bar->findChild<QToolButton*>(QLatin1String(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        browser.urls.clear();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        ASSERT_EQ(browser.urls.size(), 1) << c.button;
        const QUrl& url = browser.urls.front();
        EXPECT_EQ(url.scheme(), QStringLiteral("https")) << c.button;
        EXPECT_EQ(url.host(), QStringLiteral("www.example.org")) << c.button;
        EXPECT_EQ(url.path(), QLatin1String(c.path)) << c.button;
        const QUrlQuery query(url);
        if (c.withUser) {
            EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 1) << "the id adds no query items";
            EXPECT_EQ(query.queryItemValue(QStringLiteral("userid"), QUrl::FullyDecoded), user.id) << c.button;
        } else {
            EXPECT_TRUE(query.isEmpty());
        }
    }
    // Without a user the address ends with an empty id, and the greeting is empty.
    TitleFrame anonymous(nullptr);
    EXPECT_TRUE(anonymous.GetTitleBar()->GetUserLabel()->text().isEmpty());
    const QUrl page = anonymous.GetTitleBar()->StorePageUrl();
    EXPECT_EQ(page.toString(), QStringLiteral("https://www.example.org/move/1101?userid="));
    qputenv("XDG_DATA_DIRS", previous);
}

} // namespace title_frame_test
