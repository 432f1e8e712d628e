// The menus of the main window as a person meets them, on a real X screen and on the engine as the
// program wires it: every menu and submenu opens with the mouse and shows the entries of its table,
// the 2D tools and display switches do their work when clicked there, and every entry that needs no
// file runs without an error box. Screenshots are saved and checked.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "OpenedPages.h"
#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/gl/Text.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/view/View3DBase.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/StandInCamera.h"
#include "support/WidgetShots.h"
#include "ui/mainwindow/CurrentUserInfo.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <functional>
#include <map>

using namespace Velira;

namespace menus_test {

class Menus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPlayMode(PlayModeSimulation);
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        window.reset();
        SetPlayMode(PlayModeSimulation);
    }
    Ui::VeliraRuzivodiClass& ui() { return window->ui; }

    // Opens the menu of the menu bar that holds menu (directly or through submenus) with the mouse,
    // then rests the pointer on each submenu on the way until it opens.
    void OpenWithTheMouse(QMenu* menu)
    {
        QList<QMenu*> path{menu};
        while (qobject_cast<QMenu*>(path.front()->parent()) != nullptr)
            path.prepend(static_cast<QMenu*>(path.front()->parent()));
        // The pointer goes to the title first: a menu takes no hover from a pointer that has not
        // moved since it opened.
        QTest::mouseMove(ui().myMenuBar, ui().myMenuBar->actionGeometry(path.front()->menuAction()).center());
        MainWindowScreen::ClickTitle(ui().myMenuBar, path.front());
        for (qsizetype i = 1; i < path.size(); ++i) {
            QMenu* parent = path[i - 1];
            // Two steps within the row: a pointer already resting there would move nowhere.
            const QPoint row = parent->actionGeometry(path[i]->menuAction()).center();
            QTest::mouseMove(parent, row - QPoint(4, 0));
            QTest::mouseMove(parent, row);
            ASSERT_TRUE(QTest::qWaitFor([&] { return path[i]->isVisible(); })) << path[i]->objectName().toStdString();
        }
    }
    // Clicks the entry of its menu with the mouse, the menu opened first.
    void Click(QMenu* menu, QAction* entry)
    {
        OpenWithTheMouse(menu);
        ASSERT_TRUE(menu->actionGeometry(entry).isValid()) << entry->objectName().toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        QTest::qWait(20);
        MainWindowScreen::ClosePopups();
    }

    PatternEditor* editor = nullptr;
    std::unique_ptr<VeliraRuzivodi> window;
};

// A menu's positions as a person counts them: entries and separators.
struct Count
{
    int positions;
    int separators;
};

Count CountOf(const QMenu* menu)
{
    Count count{0, 0};
    for (const QAction* action : menu->actions()) {
        ++count.positions;
        if (action->isSeparator())
            ++count.separators;
    }
    return count;
}

TEST_F(Menus, EveryMenuOpensWithTheMouseAndShowsTheEntriesOfItsTable)
{
    // The positions and separators of each menu's table.
    const std::map<QMenu*, std::pair<int, int>> tables = {
        {ui().menu_2D, {7, 0}},
        {ui().menu_2DPattern, {32, 8}},
        {ui().menu_2DPattern_Create, {7, 0}},
        {ui().menuTrace, {4, 1}},
        {ui().menu_2DPattern_Lock, {2, 0}},
        {ui().menu_2DPattern_Rotate, {4, 0}},
        {ui().menuArrangement, {4, 0}},
        {ui().menu_Sewing, {20, 4}},
        {ui().menuSketch, {4, 0}},
        {ui().menuMaterials, {8, 0}},
        {ui().menu_Materials_Fabric, {2, 0}},
        {ui().menu_Materials_Texture, {9, 2}},
        {ui().menu_Materials_Graphics, {3, 0}},
        {ui().menu_Materials_Button, {4, 0}},
        {ui().menu_Materials_Piping, {2, 0}},
        {ui().menu_Materials_Topstitch, {3, 0}},
        {ui().menu_Materials_UV, {1, 0}},
        {ui().menuAnimation, {7, 0}},
        {ui().menuPlay_Speed, {6, 0}},
        {ui().menu_Animation_Play_Type, {2, 0}},
        {ui().menuRender, {1, 0}},
        {ui().menuDisplay, {27, 5}},
        {ui().menu_Display_Viewpoint, {12, 2}},
        {ui().menu_Display_3DGarment, {10, 1}},
        {ui().menu_Display_2DPattern, {9, 0}},
        {ui().menu_Display_Sewing, {8, 1}},
        {ui().menu_Display_Avatar, {9, 1}},
        {ui().menu_Display_Materials, {7, 0}},
        {ui().menu_Display_Avatar_Rendering_Style, {3, 0}},
        {ui().menu_Display_3DGarment_Rendering_Style, {8, 0}},
        {ui().menu_Display_Filter, {1, 0}},
        {ui().menu_Display_3DToolbars, {13, 0}},
        {ui().menu_Display_2DToolbars, {7, 0}},
        {ui().menuPreferences, {10, 2}},
        {ui().menu_Preferences_Gizmo, {3, 0}},
        {ui().menu_Preferences_Simulation_Quality, {2, 0}},
        {ui().menu_Setting, {2, 0}},
        {ui().menuLanguage, {12, 0}},
    };
    for (const auto& [menu, table] : tables) {
        SCOPED_TRACE(menu->objectName().toStdString());
        const Count count = CountOf(menu);
        EXPECT_EQ(count.positions, table.first);
        EXPECT_EQ(count.separators, table.second);
        OpenWithTheMouse(menu);
        // Every entry has its row on screen, in the order of the table.
        int lastTop = -1;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QRect row = menu->actionGeometry(action);
            EXPECT_TRUE(row.isValid()) << action->text().toStdString();
            EXPECT_GT(row.top(), lastTop) << action->text().toStdString();
            lastTop = row.top();
        }
        MainWindowScreen::ClosePopups();
    }

    // The main window took the Japanese manual and the second new-features entry out of Help.
    EXPECT_EQ(ui().actionJapanese_Manual, nullptr);
    EXPECT_EQ(ui().action_New_In_BRE3D, nullptr);
    QStringList help;
    for (QAction* action : ui().menu_Help->actions())
        help << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(help, (QStringList{"Manual", "Tutorial", "-", "FAQ", "Q&&A", "New In VD5", "-", "About"}));
    QStringList manuals;
    for (QAction* action : ui().menuManual->actions())
        manuals << action->text();
    EXPECT_EQ(manuals, (QStringList{QStringLiteral("中文"), QStringLiteral("English"), QStringLiteral("한국어")}));

    // The Display menu with its 3D Garment rendering styles open, as a person sees it.
    OpenWithTheMouse(ui().menu_Display_3DGarment_Rendering_Style);
    QRect area;
    const QImage shot = MainWindowScreen::Around(window.get(), QStringLiteral("menus_display_rendering_style"), area);
    ASSERT_FALSE(shot.isNull());
    const QRect display = ui().menuDisplay->geometry().translated(-area.topLeft());
    const QRect styles = ui().menu_Display_3DGarment_Rendering_Style->geometry().translated(-area.topLeft());
    ASSERT_TRUE(QRect(QPoint(0, 0), shot.size()).contains(styles));
    // Both menus draw their captions and pictures: many colours, not a blank panel.
    EXPECT_GT(WidgetShots::DistinctColours(shot, display), 20);
    EXPECT_GT(WidgetShots::DistinctColours(shot, styles), 20);
    // The rendering styles sit beside the Display menu, below their title's row.
    EXPECT_GE(styles.left(), display.right() - 8);
    EXPECT_GE(styles.top(),
              display.top() +
                  ui().menuDisplay->actionGeometry(ui().menu_Display_3DGarment_Rendering_Style->menuAction()).top() -
                  8);
}

TEST_F(Menus, TheTwoDimensionalToolsAndDisplaySwitchesWorkFromTheirMenus)
{
    ASSERT_NE(window->GetView2D(), nullptr);
    // Each tool of 2D Pattern > Create and Edit puts the 2D editor into its mode.
    const struct
    {
        QMenu* menu;
        QAction* entry;
        int mode;
    } tools[] = {
        {ui().menu_2DPattern_Create, ui().action_CreateRectanglePattern, EditMode::CreateRectanglePattern},
        {ui().menu_2DPattern_Create, ui().actionCreate_Circle_Pattern, EditMode::CreateCirclePattern},
        {ui().menu_2DPattern_Create, ui().action_PatternCreate, EditMode::CreatePattern},
        {ui().menu_2DPattern_Create, ui().action_CreateDart, EditMode::CreateDart},
        {ui().menuTrace, ui().action_Trace_Shape, EditMode::TraceShape},
        {ui().menu_2DPattern, ui().action_PatternEdit, EditMode::PatternEdit},
    };
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.entry->objectName().toStdString());
        Click(tool.menu, tool.entry);
        EXPECT_TRUE(tool.entry->isChecked());
        EXPECT_EQ(editor->editMode, tool.mode);
    }
    // Display > 2D Pattern > Show Line Length switches the editor's line lengths.
    const bool lengths = editor->m_ShowLineLength;
    Click(ui().menu_Display_2DPattern, ui().action_ShowLineLength);
    EXPECT_NE(editor->m_ShowLineLength, lengths);
    Click(ui().menu_Display_2DPattern, ui().action_ShowLineLength);
    EXPECT_EQ(editor->m_ShowLineLength, lengths);
}

// Every entry of the menus that needs no file, triggered in menu order (the dialogs that some of them
// open are closed as they come): whether its command is written or not, none shows an error box,
// and the window stays usable.
TEST_F(Menus, EveryEntryThatNeedsNoFileRuns)
{
    // No camera is attached, as on a machine without one; the system's camera drivers stay unloaded.
    VeliraTest::StandInCameraSlot camera;
    camera.state.present = false;
    QList<QAction*> entries;
    std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        // The File menu's entries ask for files; Animation and Comment entries switch modes first.
        if (menu == ui().menu_File)
            return;
        for (QAction* action : menu->actions()) {
            if (action->menu() != nullptr)
                collect(action->menu());
            else if (!action->isSeparator())
                entries << action;
        }
    };
    for (QAction* title : ui().myMenuBar->actions())
        collect(title->menu());
    EXPECT_GT(entries.size(), 150);

    // Closes any dialog or message box that opens over the window while the entries run, answering
    // a mode question "No"; what each box said is kept.
    QStringList boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<DialogMessageBox*>(modal)) {
            boxes << box->messageLabel->toPlainText();
            box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible())
                dialog->close();
    });
    closer.start(30);
    for (QAction* entry : entries) {
        SCOPED_TRACE(entry->objectName().toStdString());
        if (!entry->isEnabled())
            continue;
        entry->trigger();
        QTest::qWait(5);
    }
    closer.stop();
    for (const QString& text : boxes) {
        EXPECT_FALSE(text.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("crash"), Qt::CaseInsensitive)) << text.toStdString();
    }
    // The window still answers the mouse: its Edit menu opens.
    MainWindowScreen::ClosePopups();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    MainWindowScreen::ClickTitle(ui().myMenuBar, ui().menu_Edit);
    EXPECT_TRUE(ui().menu_Edit->isVisible());
}

// The manual and tutorial entries of Help open the web site's pages over HTTPS, one page per click;
// an installation's own address for a link wins, its scheme replaced; while no site is installed
// nothing opens, and the first click says so with where an installation names its site.
TEST_F(Menus, TheHelpLinksOpenTheSitesPagesOverHttps)
{
    const struct
    {
        QMenu* menu;
        QAction* entry;
        const char* address;
    } cases[] = {
        {ui().menuManual, ui().actionEnglish_Manual, "https://www.example.org/manual/en"},
        {ui().menuManual, ui().actionKorean_Manual, "https://www.example.org/manual/ko"},
        {ui().menuManual, ui().actionChinese_Manual, "https://docs.example.cn/zh/index.html"},
        {ui().menu_Help, ui().actionEnglish_Tutorial, "https://www.example.org/move/1103"},
    };
    {
        OpenedPages browser;
        VeliraTest::RecordingMessageBoxService boxes;
        for (const auto& c : cases)
            Click(c.menu, c.entry);
        EXPECT_TRUE(browser.urls.isEmpty()) << "no site installed";
        ASSERT_EQ(boxes.shown.size(), 1u) << "said once, not at every click";
        const QString& said = boxes.shown[0].request.text;
        EXPECT_TRUE(said.startsWith(QStringLiteral("No web site is set"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("velira/BRE_URL.txt"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("\"site : <host>\""))) << said.toStdString();
    }

    QTemporaryDir data;
    ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("velira"))));
    QFile file(data.filePath(QStringLiteral("velira/BRE_URL.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The site named without a scheme and with a trailing slash; the Chinese manual elsewhere.
    file.write("site : www.example.org/\nmanual_chinese : docs.example.cn/zh/index.html\n");
    file.close();
    const QByteArray previous = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    OpenedPages browser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry->objectName().toStdString());
        EXPECT_FALSE(c.entry->icon().isNull());
        browser.urls.clear();
        Click(c.menu, c.entry);
        ASSERT_EQ(browser.urls.size(), 1);
        EXPECT_EQ(browser.urls.front(), QUrl(QLatin1String(c.address)));
    }
    // The pages that no entry reaches open the same way.
    browser.urls.clear();
    window->OnKoreanTutorial();
    window->OnJapaneseManual();
    ASSERT_EQ(browser.urls.size(), 2);
    EXPECT_EQ(browser.urls[0], QUrl(QStringLiteral("https://www.example.org/manual/ko/tutorial.pdf")));
    EXPECT_EQ(browser.urls[1], QUrl(QStringLiteral("https://www.example.org/manual/ja")));
    qputenv("XDG_DATA_DIRS", previous);
}

// The question pages carry the signed-in user's id in braces as one query value, whatever it
// holds; the new-features and body-model pages are the site's own. The window sits in the program's
// frame, whose title bar carries the menu bar and knows the user.
TEST_F(Menus, TheQuestionPagesOpenWithTheSignedInUser)
{
    QTemporaryDir data;
    ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("velira"))));
    QFile file(data.filePath(QStringLiteral("velira/BRE_URL.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("site : www.example.org\n");
    file.close();
    const QByteArray previous = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_DIRS", previous); });

    // Clicked in the window's own menus with nobody signed in: the braces hold no id.
    {
        OpenedPages browser;
        Click(ui().menu_Help, ui().action_FAQ);
        ASSERT_EQ(browser.urls.size(), 1);
        EXPECT_EQ(browser.urls.front().path(), QStringLiteral("/move/1104"));
        EXPECT_EQ(QUrlQuery(browser.urls.front()).queryItemValue(QStringLiteral("userid"), QUrl::FullyDecoded),
                  QStringLiteral("{}"));
    }

    CurrentUserInfo user{QStringLiteral("ann&<b>lee</b>+1 #2")};
    auto* frame = new TitleFrame(&user);
    auto* layout = new QVBoxLayout(frame->GetContentWidget());
    layout->addWidget(window.get());
    window->SetTitleFrame(frame);
    frame->resize(1200, 800);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));

    const struct
    {
        QMenu* menu;
        QAction* entry;
        const char* path;
        const char* userId; // null: no user in the address
    } cases[] = {
        {ui().menu_Help, ui().action_FAQ, "/move/1104", "{ann&<b>lee</b>+1 #2}"},
        {ui().menu_Help, ui().action_QA, "/move/1105", "{ann&<b>lee</b>+1 #2}"},
        {ui().menu_Help, ui().actionWhat_s_New_in_VD, "/whatsnew", nullptr},
        {ui().menu_3DAvatar, ui().action_Avatar_Create_3D_Body_Model, "/bodymodel", nullptr},
    };
    OpenedPages browser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry->objectName().toStdString());
        EXPECT_FALSE(c.entry->icon().isNull());
        browser.urls.clear();
        // The title bar's menus are the program's frame's; the entry runs as a click there runs it.
        c.entry->trigger();
        ASSERT_EQ(browser.urls.size(), 1);
        const QUrl& url = browser.urls.front();
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        EXPECT_EQ(url.host(), QStringLiteral("www.example.org"));
        EXPECT_EQ(url.path(), QLatin1String(c.path));
        const QUrlQuery query(url);
        if (c.userId != nullptr) {
            EXPECT_EQ(query.queryItems().size(), 1) << "the id adds no items";
            EXPECT_EQ(query.queryItemValue(QStringLiteral("userid"), QUrl::FullyDecoded), QLatin1String(c.userId));
            EXPECT_FALSE(url.hasFragment()) << "the id cuts nothing off";
        } else {
            EXPECT_FALSE(query.hasQueryItem(QStringLiteral("userid")));
        }
    }
    // The frame owns the window now, as in the program.
    window.release();
    delete frame;
}

// Display > Show 3D Grid changes what the 3D window draws; the Windows entries hide and show the 3D
// and 2D windows, and Renderer brings up the render window and hides it again.
TEST_F(Menus, TheDisplayAndWindowSwitchesChangeWhatTheScreenShows)
{
    Velira::View3DBase* view = window->GetView3D();
    ASSERT_NE(view, nullptr);
    QWidget* widget = window->view3DWidget;
    const auto shot = [&](const QString& name) {
        view->Redraw(true);
        QTest::qWait(200);
        const QPoint at = widget->mapToGlobal(QPoint(0, 0));
        const QImage image = widget->screen()
                                 ->grabWindow(0, at.x(), at.y(), widget->width(), widget->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        WidgetShots::SaveImage(image, name);
        return image;
    };
    // Pixels neither the white background nor near it: the grid's lines and the statistics text.
    const auto marked = [](const QImage& image, const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
            for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
        return count;
    };
    const QImage before = shot(QStringLiteral("display_switches_before"));
    const QRect floor(0, before.height() * 3 / 4, before.width(), before.height() / 4);
    ASSERT_GT(marked(before, floor), 100) << "the grid shows at start";
    ASSERT_TRUE(ui().action_Show_3D_Grid->isChecked());
    Click(ui().menuDisplay, ui().action_Show_3D_Grid);
    EXPECT_FALSE(view->gridVisible);
    const QImage gridless = shot(QStringLiteral("display_switches_no_grid"));
    EXPECT_LT(marked(gridless, floor), marked(before, floor) / 10);
    Click(ui().menuDisplay, ui().action_Show_3D_Grid);
    EXPECT_TRUE(view->gridVisible);

    QMenu* windows = ui().menu_Display_Window;
    ASSERT_TRUE(window->dockWidget_Avatar->isVisible());
    Click(windows, ui().action_WindowCloth);
    EXPECT_FALSE(window->dockWidget_Avatar->isVisible());
    Click(windows, ui().action_WindowCloth);
    EXPECT_TRUE(window->dockWidget_Avatar->isVisible());
    const bool pattern = window->dockWidget_Pattern->isVisible();
    Click(windows, ui().action_WindowPattern);
    EXPECT_NE(window->dockWidget_Pattern->isVisible(), pattern);
    Click(windows, ui().action_WindowPattern);
    EXPECT_EQ(window->dockWidget_Pattern->isVisible(), pattern);
    ASSERT_FALSE(window->dockWidget_HQRenderer->isVisible());
    Click(windows, ui().action_WindowHQRenderer);
    EXPECT_TRUE(window->dockWidget_HQRenderer->isVisible());
    EXPECT_TRUE(ui().action_WindowHQRenderer->isChecked());
    Click(windows, ui().action_WindowHQRenderer);
    EXPECT_FALSE(window->dockWidget_HQRenderer->isVisible());
}

// Display > Show Frame Rate writes the garment's polygon count in black at the bottom left of the 3D
// window, over the grid's grey, and takes it away again.
TEST(MenusOnAGarment, ShowFrameRateWritesThePolygonCountOverThe3DWindow)
{
    // The program loads its fonts at start.
    Velira::Text::InitializeProgramTexts();
    VeliraTest::PatternWindow patterns;
    VeliraRuzivodi& window = patterns.mainWindow;
    patterns.editor->m_DeferredSyncLevel = 5;
    ASSERT_TRUE(patterns.editor->SynchronizeWith3D(true));
    ASSERT_NE(Library::GetClothController(), nullptr);
    window.dockWidget_Avatar->show();
    QWidget* widget = window.view3DWidget;
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->isVisible() && widget->height() > 100; }));
    Velira::View3DBase* view = window.GetView3D();
    const auto shot = [&](const QString& name) {
        view->Redraw(true);
        QTest::qWait(200);
        const QPoint at = widget->mapToGlobal(QPoint(0, 0));
        const QImage image = widget->screen()
                                 ->grabWindow(0, at.x(), at.y(), widget->width(), widget->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        WidgetShots::SaveImage(image, name);
        return image;
    };
    const auto black = [](const QImage& image) {
        int count = 0;
        for (int y = image.height() - 60; y < image.height(); ++y)
            for (int x = 0; x < std::min(320, image.width()); ++x)
                count += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
        return count;
    };
    const auto click = [&] {
        QMenuBar* bar = window.ui.myMenuBar;
        QMenu* menu = window.ui.menuDisplay;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(window.ui.actionShow_Frame_Rate).center());
        MainWindowScreen::ClosePopups();
    };
    const int plain = black(shot(QStringLiteral("frame_rate_off")));
    click();
    EXPECT_TRUE(view->showStatistics);
    EXPECT_TRUE(window.ui.actionShow_Frame_Rate->isChecked());
    EXPECT_GT(black(shot(QStringLiteral("frame_rate_on"))), plain + 20) << "the polygon count";
    click();
    EXPECT_FALSE(view->showStatistics);
    EXPECT_LE(black(shot(QStringLiteral("frame_rate_off_again"))), plain + 5);
}

// Display > 2D Pattern > Show Seam Allowance, unchecked as the editor starts, draws the strips of the
// seams' default seam allowance along both sewn edges in the 2D window, and takes them away again.
TEST(MenusOnAGarment, ShowSeamAllowanceDrawsTheSeamsStripsIn2D)
{
    // The strips exist only with shader drawing, as the graphic options set it at start.
    const bool shaders = std::exchange(Velira::GraphicOptions::Get().useShader, true);
    const auto restore = qScopeGuard([shaders] { Velira::GraphicOptions::Get().useShader = shaders; });
    VeliraTest::PatternWindow patterns;
    VeliraRuzivodi& window = patterns.mainWindow;
    PatternEditor* editor = patterns.editor;
    // The program's start lists its built-in seam allowance, the seams' default.
    if (Library::SeamAllowancePresets().empty())
        Library::AddNoneSeamAllowancePreset();
    // The left piece's right edge sewn to the right piece's left edge with the segment sewing tool.
    editor->SetEditMode(EditMode::SegmentSewing);
    for (const vec2& onEdge : {vec2(100.f, 30.f), vec2(150.f, 30.f)}) {
        const QPoint at = patterns.PixelOf(onEdge);
        QTest::mouseMove(patterns.widget, at);
        QTest::mouseClick(patterns.widget, Qt::LeftButton, Qt::NoModifier, at);
    }
    ASSERT_EQ(editor->seamLinePairs.size(), 1u);
    const SeamLinePair* pair = editor->seamLinePairs.front();
    EXPECT_FALSE(pair->first.m_Regions.empty()) << "a sewn seam carries the default seam allowance";
    EXPECT_FALSE(pair->second.m_Regions.empty());
    editor->SetEditMode(EditMode::PatternEdit);

    QAction* entry = window.ui.actionShow_SeamAllowance;
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(editor->m_ShowSeamAllowance);
    // The pixels along the two sewn edges that differ from the window without the strips.
    const QImage without = patterns.Paint();
    const auto strips = [&](const QImage& image) {
        int count = 0;
        for (const float edge : {100.f, 150.f}) {
            const QPoint top = patterns.PixelOf(vec2(edge - 6.f, 70.f));
            const QPoint bottom = patterns.PixelOf(vec2(edge + 6.f, 10.f));
            for (int y = top.y(); y <= bottom.y(); ++y)
                for (int x = top.x(); x <= bottom.x(); ++x)
                    count += image.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
        }
        return count;
    };
    const auto click = [&] {
        MainWindowScreen::ClickMenuEntry(window.ui.myMenuBar, entry);
        MainWindowScreen::ClosePopups();
    };
    click();
    EXPECT_TRUE(entry->isChecked());
    EXPECT_TRUE(editor->m_ShowSeamAllowance);
    const QImage shown = patterns.Paint();
    WidgetShots::SaveImage(shown, QStringLiteral("seam_allowance_2d_shown"));
    // 2.5 mm strips, some 3 pixels wide at this zoom, along two 60 mm stretches of some 95 pixels.
    EXPECT_GT(strips(shown), 300);
    const QColor inStrip = shown.pixel(patterns.PixelOf(vec2(98.8f, 40.f)));
    EXPECT_GT(inStrip.red(), inStrip.blue() + 40) << "the seam allowance's yellow over the piece";
    click();
    EXPECT_FALSE(entry->isChecked());
    const QImage hidden = patterns.Paint();
    WidgetShots::SaveImage(hidden, QStringLiteral("seam_allowance_2d_hidden"));
    EXPECT_EQ(strips(hidden), 0);
    editor->Undo();
    EXPECT_TRUE(editor->seamLinePairs.empty());
}

// Display > Avatar > Show Avatar Tape and Display > 3D Garment > Show Chalk Lines switch the
// avatar's tapes and the cloth's chalk lines off, and on again, as their check marks say.
TEST(MenusOnAGarment, TheTapeAndChalkSwitchesHideAndShowWhatTheyName)
{
    VeliraTest::PatternWindow patterns;
    patterns.editor->m_DeferredSyncLevel = 5;
    ASSERT_TRUE(patterns.editor->SynchronizeWith3D(true));
    const Velira::ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    VeliraRuzivodi& window = patterns.mainWindow;
    // The check marks follow the cloth as every tick of the 3D window sets them.
    window.UpdateSimulationActions();
    const struct
    {
        QAction* entry;
        std::function<bool()> shown;
    } rows[] = {
        {window.ui.action_Show_Avatar_Tape, [] { return Velira::Avatar::Instance().avatarTapesShown; }},
        {window.ui.action_Show_BasePolyLine,
         [cloth] { return cloth->IsShown(Velira::ClothControllerDisplayState::ChalkShown); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry->objectName().toStdString());
        ASSERT_TRUE(row.shown()) << "shown from the start";
        for (const bool on : {false, true}) {
            MainWindowScreen::ClickMenuEntry(window.ui.myMenuBar, row.entry);
            MainWindowScreen::ClosePopups();
            EXPECT_EQ(row.entry->isChecked(), on);
            EXPECT_EQ(row.shown(), on);
        }
    }
}

} // namespace menus_test
