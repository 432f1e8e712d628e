// The panels and context menus of the program's windows as the start-up builds them: the menus sit
// in the title frame's bar, the 3D and 2D windows and the side panels in docks. Each is reached with
// the mouse as a person reaches it.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/core/util/ProgramFolders.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/ISketchEditor.h"
#include "engine/library/LibraryMaterialStore.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2D.h"
#include "support/FileBytes.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/Dialog3DGridBrightness.h"
#include "ui/dialogs/DialogCopyAsInternalShapeWithOffset.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/SketchWidget.h"
#include "ui/librarybrowser/Finder.h"
#include "ui/librarybrowser/FinderFavoriteList.h"
#include "ui/librarybrowser/FinderListWidgetItem.h"
#include "ui/librarybrowser/FinderView.h"
#include "ui/librarybrowser/FinderViewFileProvider.h"
#include "ui/properties/ColorwayItemWidget.h"
#include "ui/properties/ColorwayListItemWidget.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/GroupIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/widgets/DialogInsertString.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/VLToolBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeySequence>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

using namespace Velira;
using namespace WidgetShots;

namespace started_program_panels_test {

// The menus that open during a right click and what was answered: each menu's entries joined by
// ", "; the entry named chosen is clicked where a menu has one, any other menu is closed.
struct MenuAnswers
{
    QString chosen;
    QStringList menus;
    bool done = false;
};

// Looks for the next menu every 20 ms, from within the loops of the menus, until the click is done.
void AnswerMenus(const std::shared_ptr<MenuAnswers>& answers)
{
    QTimer::singleShot(20, [answers] {
        if (answers->done)
            return;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A menu's loop may give way to the next menu's: keep looking.
        AnswerMenus(answers);
        if (menu == nullptr || !menu->isVisible() || menu->property("answered").toBool())
            return;
        menu->setProperty("answered", true);
        QStringList entries;
        QAction* pick = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            entries.push_back(action->text());
            if (action->text() == answers->chosen)
                pick = action;
        }
        answers->menus.push_back(entries.join(QLatin1String(", ")));
        if (pick != nullptr)
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(pick).center());
        else
            menu->close();
    });
}

// One of the program's pictures, its colours as drawn (not premultiplied).
QImage ProgramPicture(const char* name)
{
    const QImage picture(QStringLiteral(":/VeliraRuzivodi/Resources/") + QLatin1String(name));
    EXPECT_FALSE(picture.isNull()) << name;
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of a channel between two colours.
int ColourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The rows of the shot's column x from top that differ by more than tolerance from the rows of the
// picture's column pictureX from pictureTop: "row: shown, drawn" each, joined by " | ".
std::string RowsOtherThanPicture(const QImage& shot, int x, int top, const QImage& picture, int pictureX,
                                 int pictureTop, int rows, int tolerance = 2)
{
    QStringList differing;
    for (int i = 0; i < rows; ++i) {
        const QRgb shown = shot.pixel(x, top + i);
        const QRgb drawn = picture.pixel(pictureX, pictureTop + i);
        if (ColourDistance(shown, drawn) > tolerance)
            differing << QStringLiteral("%1: %2, %3").arg(top + i).arg(QColor(shown).name(), QColor(drawn).name());
    }
    return differing.join(QLatin1String(" | ")).toStdString();
}

// How many pixels of the area differ by more than tolerance from the picture laid over the ground
// with its top-left corner at each corner tried: the fewest. ground(y) is what lies behind the row y.
int PixelsOtherThanPicture(const QImage& shot, const QRect& area, const QImage& picture,
                           const std::function<QRgb(int)>& ground, const QRect& cornersTried, int tolerance = 4)
{
    int fewest = area.width() * area.height();
    for (int cy = cornersTried.top(); cy <= cornersTried.bottom(); ++cy) {
        for (int cx = cornersTried.left(); cx <= cornersTried.right(); ++cx) {
            int differing = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                const QRgb back = ground(y);
                for (int x = area.left(); x <= area.right(); ++x) {
                    QRgb expected = back;
                    const QPoint at(x - cx, y - cy);
                    if (picture.rect().contains(at)) {
                        const QRgb over = picture.pixel(at);
                        const int alpha = qAlpha(over);
                        const auto mix = [alpha](int top, int under) {
                            return (top * alpha + under * (255 - alpha) + 127) / 255;
                        };
                        expected = qRgb(mix(qRed(over), qRed(back)), mix(qGreen(over), qGreen(back)),
                                        mix(qBlue(over), qBlue(back)));
                    }
                    differing += ColourDistance(shot.pixel(x, y), expected) > tolerance ? 1 : 0;
                }
            }
            fewest = std::min(fewest, differing);
        }
    }
    return fewest;
}

// The pointer moved onto the middle of the widget, once the widget knows it is under the pointer:
// what the style sheets draw under the pointer follows that.
void PointerOnto(QWidget* widget)
{
    QTest::mouseMove(widget, widget->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([widget] { return widget->underMouse(); })) << widget->objectName().toStdString();
}

// The corners near the one that centres the picture in the area.
QRect CornersAroundCentre(const QRect& area, const QSize& picture)
{
    const QPoint centred =
        area.topLeft() + QPoint((area.width() - picture.width()) / 2, (area.height() - picture.height()) / 2);
    return QRect(centred - QPoint(1, 1), QSize(3, 3));
}

class StartedProgramPanels : public RunningProgram
{
protected:
    // Right-clicks the widget at the point and, inside each menu's own loop, keeps the entries of
    // every menu that opens (one menu's entries joined by ", ", menus by " | ") and clicks the entry
    // named chosen where there is one, else closes the menu.
    QString RightClickMenu(QWidget* widget, QPoint at, const QString& chosen = QString())
    {
        // Through the window, as the windowing system delivers a click: Qt makes the context menu
        // request from the press.
        QWindow* handle = widget->window()->windowHandle();
        const QPoint inWindow = widget->mapTo(widget->window(), at);
        QTest::mouseMove(handle, inWindow);
        // The answers outlive this call: a last look may still be waiting when it returns.
        const auto answers = std::make_shared<MenuAnswers>();
        answers->chosen = chosen;
        AnswerMenus(answers);
        QTest::mouseClick(handle, Qt::RightButton, Qt::NoModifier, inWindow);
        QTest::qWait(300);
        answers->done = true;
        MainWindowScreen::ClosePopups();
        return answers->menus.join(QLatin1String(" | "));
    }
    // The names of the fabrics whose rows show a tick in their check column on the screen.
    std::string TickedFabrics()
    {
        window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
        QTest::qWait(100);
        QStringList ticked;
        for (FabricItemWidget* row : window->fabricList->GetRows()) {
            // A tick is what differs from the column's corner.
            const QImage shown = FromScreen(row->checkLabel, QStringLiteral("fabric-tick"));
            int marked = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    marked += shown.pixel(x, y) != shown.pixel(0, 0) ? 1 : 0;
            if (marked > 10 && row->GetFabric() != nullptr)
                ticked.push_back(row->GetFabric()->GetName());
        }
        return ticked.join(QLatin1Char(' ')).toStdString();
    }
    // The ticked rows once the screen shows the expected ones, or what it shows after a few seconds:
    // a busy machine draws the list some time after the change.
    std::string TickedFabrics(const std::string& expected)
    {
        std::string shown;
        (void)QTest::qWaitFor([&] { return (shown = TickedFabrics()) == expected; }, 5000);
        return shown;
    }
    // The library dock shown, its folder listed.
    void ShowLibrary(Finder*& finder)
    {
        finder = window->libraryBrowser;
        window->ShowLibrary();
        if (!window->libraryDock->isVisible())
            window->ShowLibrary();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->libraryDock->isVisible() && !finder->IsViewBusy(); }, 3000));
    }
};

// The 3D window carries the garment and avatar render-style panels over its picture, built from the
// form's style menus; the garment panel unfolds under the mouse and a click on one of its icons
// chooses that style.
TEST_F(StartedProgramPanels, TheRenderStylePanelsShowOverThe3DWindowAndChooseAStyle)
{
    QtView3D* scene = window->view3DWidget->GetScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->garmentStylePanel, nullptr) << "the garment render-style panel";
    ASSERT_NE(scene->avatarStylePanel, nullptr) << "the avatar render-style panel";
    EXPECT_EQ(scene->garmentStylePanel->GetIcons().size(),
              window->ui.menu_Display_3DGarment_Rendering_Style->actions().size());
    EXPECT_EQ(scene->avatarStylePanel->GetIcons().size(),
              window->ui.menu_Display_Avatar_Rendering_Style->actions().size());

    // The garment panel works on a garment.
    ASSERT_NE(DrawPiece(window->view2DWidget->rect().center(), 60, 80), nullptr);
    View3DWidget* stage = window->view3DWidget;
    GroupIconPanel* panel = scene->garmentStylePanel;
    BaseIcon* head = panel->GetHeadIcon();
    ASSERT_NE(head, nullptr);
    const QPoint onHead = head->sceneBoundingRect().center().toPoint();
    const QImage folded = ScreenShot(stage, QStringLiteral("started_program_style_panels"));
    ASSERT_EQ(folded.size(), stage->size());
    EXPECT_NE(folded.pixelColor(onHead), folded.pixelColor(stage->width() / 2, onHead.y()))
        << "the head icon stands out of the background";

    QTest::mouseMove(stage, onHead + QPoint(3, 0));
    QTest::mouseMove(stage, onHead);
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->IsExpanded(); })) << "the panel unfolds under the mouse";
    QTest::qWait(700);
    BaseIcon* other = nullptr;
    for (BaseIcon* icon : panel->GetIcons())
        if (icon != head && icon->isVisible())
            other = icon;
    ASSERT_NE(other, nullptr);
    QAction* style = other->GetAction();
    ASSERT_FALSE(style->isChecked());
    const QPoint onOther = other->sceneBoundingRect().center().toPoint();
    QTest::mouseMove(stage, onOther);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, onOther);
    EXPECT_TRUE(QTest::qWaitFor([style] { return style->isChecked(); })) << "the clicked icon's style is chosen";
    ExpectNoBox();
}

// A right click on empty space of the 3D window after a piece was clicked there opens the window's
// own menu and leaves nothing selected: the menu of the piece clicked before does not open.
TEST_F(StartedProgramPanels, ARightClickOnEmpty3DSpaceAfterAPieceWasClickedOpensTheWindowsMenu)
{
    Pattern* piece = DrawPiece(window->view2DWidget->rect().center(), 60, 80);
    ASSERT_NE(piece, nullptr);
    QWidget* stage = window->view3DWidget;
    const QPoint onPiece = OnStage(piece->GetMeshCentre3D());
    ASSERT_TRUE(stage->rect().contains(onPiece));
    VeliraTest::PointAt(stage, onPiece);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, onPiece);
    ASSERT_TRUE(piece->IsSelected()) << "the click picks the piece";

    const QPoint empty(stage->width() - 40, stage->height() / 3);
    const QString menus = QString::fromStdString(VeliraTest::RightClickMenus(stage, empty));
    EXPECT_TRUE(menus.startsWith(QStringLiteral("Front, Back"))) << menus.toStdString();
    EXPECT_FALSE(menus.contains(QStringLiteral("Freeze"))) << menus.toStdString();
    EXPECT_FALSE(piece->IsSelected());
    ExpectNoBox();
}

// A right click on a tool bar of the 3D window or of the 2D window opens the menu of that window's
// tool bars, whose entries show and hide them.
TEST_F(StartedProgramPanels, ARightClickOnAToolBarOpensTheMenuOfItsWindowsToolBars)
{
    struct Case
    {
        const char* bar;
        QMenu* menu;
        const char* entry; // the bar's own entry
    };
    const Case cases[] = {
        {"Simulation ToolBar", window->ui.menu_Display_3DToolbars, "Simulation Toolbar"},
        {"Pattern Edit ToolBar", window->ui.menu_Display_2DToolbars, "Pattern Toolbar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        auto* bar = window->findChild<VLToolBar*>(QLatin1String(c.bar));
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible());
        ASSERT_NE(c.menu, nullptr);
        QStringList expected;
        for (QAction* action : c.menu->actions())
            if (!action->isSeparator())
                expected.push_back(action->text());
        ASSERT_TRUE(expected.contains(QLatin1String(c.entry)));
        // On the bar's grip, before its first button; the bar's own entry hides it.
        const QPoint grip(3, bar->height() / 2);
        EXPECT_EQ(RightClickMenu(bar, grip, QLatin1String(c.entry)).toStdString(),
                  expected.join(QLatin1String(", ")).toStdString());
        EXPECT_FALSE(bar->isVisible()) << "the bar's entry hid it";
    }
    ExpectNoBox();
}

// A right press on a page of the sketch panel offers the page's own menu, not the menu of the docks
// and tool bars of the window around it; its Delete removes the page pressed on.
TEST_F(StartedProgramPanels, ARightPressOnASketchPageOffersThePagesMenu)
{
    SketchWidget* panel = window->GetSketchWidget();
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
    QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
    ASSERT_EQ(window->GetPlayMode(), PlayModeSketch);
    ASSERT_EQ(Library::SketchEditors().size(), 2u);
    SketchListWidget* list = panel->GetList();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible() && list->count() == 2; }));
    const ISketchEditor* second = Library::SketchEditors()[1].get();
    const QRect firstItem = list->visualItemRect(list->item(0));
    EXPECT_EQ(RightClickMenu(list->viewport(), firstItem.center(), QStringLiteral("Delete")).toStdString(), "Delete")
        << "the page's menu alone";
    ASSERT_EQ(Library::SketchEditors().size(), 1u) << "the page pressed on went";
    EXPECT_EQ(Library::SketchEditors().front().get(), second);
    EXPECT_EQ(list->count(), 1);
    ExpectNoBox();
}

// The fabric list ticks the fabric that new pieces receive: the default fabric, at the start and
// after File > New, before anything else refreshes the list.
TEST_F(StartedProgramPanels, TheFabricListTicksTheDefaultFabricAtTheStartAndAfterNew)
{
    ASSERT_NE(Library::GetCurrentFabric(), nullptr);
    const std::string current = Library::GetCurrentFabric()->GetName().toStdString();
    EXPECT_EQ(TickedFabrics(current), current) << "at the start";
    window->NewGarment();
    ASSERT_NE(Library::GetCurrentFabric(), nullptr);
    EXPECT_EQ(TickedFabrics(Library::GetCurrentFabric()->GetName().toStdString()),
              Library::GetCurrentFabric()->GetName().toStdString())
        << "after New";
    ExpectNoBox();
}

// A fabric ticked in the fabric list and then deleted with its row's button hands the tick to the
// first fabric, which the next piece receives; undo brings the fabric back with its tick.
TEST_F(StartedProgramPanels, DeletingTheTickedFabricTicksTheFirstFabricForTheNextPiece)
{
    FabricListWidget* list = window->fabricList;
    // The list in front, as the person sees it to click its rows.
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    const std::size_t rows = list->GetRows().size();
    ASSERT_GE(rows, 1u);
    const std::string first = list->GetRows().front()->GetFabric()->GetName().toStdString();
    QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([list, rows] { return list->GetRows().size() == rows + 1; }));
    FabricItemWidget* added = list->GetRows().back();
    // The new row laid out and shown: its tick column is where the click goes.
    ASSERT_TRUE(QTest::qWaitFor([added] { return !added->checkLabel->visibleRegion().isEmpty(); }));
    const std::string addedName = added->GetFabric()->GetName().toStdString();
    QTest::mouseClick(added, Qt::LeftButton, Qt::NoModifier,
                      added->checkLabel->mapTo(added, added->checkLabel->rect().center()));
    ASSERT_EQ(TickedFabrics(addedName), addedName);

    ASSERT_TRUE(added->pushButtonDelete->isVisible());
    QTest::mouseClick(added->pushButtonDelete, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([list, rows] { return list->GetRows().size() == rows; }));
    EXPECT_EQ(TickedFabrics(first), first) << "after the deletion";
    const int w = window->view2DWidget->width();
    const int h = window->view2DWidget->height();
    DrawRectangle(QPoint(w / 5, h / 3), QPoint(w * 2 / 5, h * 2 / 3));
    const std::vector<Pattern*>& pieces = Library::GetPatternEditor()->patterns;
    ASSERT_FALSE(pieces.empty());
    ASSERT_NE(pieces.back()->GetFabric(), nullptr);
    EXPECT_EQ(pieces.back()->GetFabric()->GetName().toStdString(), first) << "the new piece's fabric";

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier); // the piece
    PressKey(Qt::Key_Z, Qt::ControlModifier); // the deletion
    ASSERT_TRUE(QTest::qWaitFor([list, rows] { return list->GetRows().size() == rows + 1; }));
    EXPECT_EQ(TickedFabrics(addedName), addedName) << "after undo";
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([list, rows] { return list->GetRows().size() == rows; }));
    EXPECT_EQ(TickedFabrics(first), first) << "after redo";
    ExpectNoBox();
}

// Ticking the fabric that already carries the tick changes nothing and leaves the undo history as it
// was: the next undo takes back the tick that did change the fabric for new pieces.
TEST_F(StartedProgramPanels, TickingTheTickedFabricAgainMakesNoUndoStep)
{
    FabricListWidget* list = window->fabricList;
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    const std::size_t rows = list->GetRows().size();
    ASSERT_GE(rows, 1u);
    Fabric* first = Library::GetCurrentFabric();
    ASSERT_NE(first, nullptr);
    const std::string firstName = first->GetName().toStdString();
    QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([list, rows] { return list->GetRows().size() == rows + 1; }));
    FabricItemWidget* added = list->GetRows().back();
    ASSERT_TRUE(QTest::qWaitFor([added] { return !added->checkLabel->visibleRegion().isEmpty(); }));
    const std::string addedName = added->GetFabric()->GetName().toStdString();
    const QPoint tick = added->checkLabel->mapTo(added, added->checkLabel->rect().center());
    QTest::mouseClick(added, Qt::LeftButton, Qt::NoModifier, tick);
    ASSERT_EQ(TickedFabrics(addedName), addedName);

    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    const int steps = editor->curStackPos;
    // The list rebuilds its rows after a tick: the row of the ticked fabric is found again.
    FabricItemWidget* again = list->GetRows().back();
    ASSERT_TRUE(QTest::qWaitFor([again] { return !again->checkLabel->visibleRegion().isEmpty(); }));
    QTest::mouseClick(again, Qt::LeftButton, Qt::NoModifier, tick);
    EXPECT_EQ(TickedFabrics(addedName), addedName);
    EXPECT_EQ(editor->curStackPos, steps) << "the same tick again is no step";

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TickedFabrics(firstName), firstName) << "one undo takes the tick back";
    EXPECT_EQ(Library::GetCurrentFabric(), first);
    ExpectNoBox();
}

// The groups of ink the label shows on the screen, left to right (columns that hold a pixel unlike
// the label's corner, parted by columns that hold none), and the height of the ink.
struct InkOnScreen
{
    int groups = 0;
    int height = 0;
};

InkOnScreen InkOf(QLabel* label)
{
    const QImage shown = FromScreen(label, QStringLiteral("name-ink"));
    const QColor ground(shown.pixel(0, 0));
    const auto ink = [&](int x, int y) {
        const QColor c(shown.pixel(x, y));
        return std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                   std::abs(c.blue() - ground.blue()) >
               90;
    };
    InkOnScreen seen;
    bool inGroup = false;
    int top = shown.height();
    int bottom = -1;
    for (int x = 0; x < shown.width(); ++x) {
        bool column = false;
        for (int y = 0; y < shown.height(); ++y)
            if (ink(x, y)) {
                column = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        seen.groups += column && !inGroup ? 1 : 0;
        inGroup = column;
    }
    seen.height = bottom >= top ? bottom - top + 1 : 0;
    return seen;
}

// A fabric named "<h1>BIG</h1>" on its page, typed as a person types it, and a stitch style given the
// same name (as a garment file gives names): their rows in the object browser show the twelve
// characters as typed in the row's own font, not a large bold "BIG" (the rows read names as rich
// text).
TEST_F(StartedProgramPanels, ANameThatLooksLikeMarkupShowsAsTypedInTheLists)
{
    const QString typed = QStringLiteral("<h1>BIG</h1>");
    Fabric* added = nullptr;
    ASSERT_NE(AddFabricAndShowItsFrontPage(added), nullptr);
    auto* page = qobject_cast<FabricPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageFabric));
    ASSERT_NE(page, nullptr);
    QLineEdit* line = page->nameControl->ui.lineEdit;
    ScrollTo(line);
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([line] { return line->hasFocus(); }));
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, typed);
    QTest::keyClick(line, Qt::Key_Return);
    ASSERT_EQ(added->GetName(), typed);
    FabricItemWidget* fabricRow = FabricRow(added);
    ASSERT_NE(fabricRow, nullptr);

    TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    ASSERT_NE(styles, nullptr);
    VLListItemWidget* styleRow = TopStitchStyleRow();
    ASSERT_NE(styleRow, nullptr);
    const int entry = window->topStitchStyleList->GetEntryOfRow(0);
    ASSERT_TRUE(entry >= 0 && std::size_t(entry) < styles->size());
    Element* style = (*styles)[std::size_t(entry)];
    const QString styleName = style->GetName();
    const auto restore = qScopeGuard([&] {
        style->SetName(styleName);
        window->topStitchStyleList->RefreshItems();
    });
    style->SetName(typed);
    window->topStitchStyleList->RefreshItems();
    styleRow = TopStitchStyleRow();
    ASSERT_NE(styleRow, nullptr);

    const struct
    {
        const char* list;
        QWidget* tab;
        QLabel* name;
    } rows[] = {{"fabrics", window->fabricList->parentWidget(), fabricRow->name},
                {"stitch styles", window->topStitchStyleList->parentWidget(), styleRow->Name}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.list);
        window->objectBrowserTabs->setCurrentWidget(row.tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return row.name->isVisible() && !row.name->visibleRegion().isEmpty(); }));
        QTest::qWait(100);
        const InkOnScreen ink = InkOf(row.name);
        // Twelve characters, of which a few may touch; "BIG" is three.
        EXPECT_GE(ink.groups, 8) << "the characters as typed";
        EXPECT_LE(ink.height, QFontMetrics(row.name->font()).height()) << "in the row's own font";
    }
    ExpectNoBox();
}

// Offset As Internal Line from a piece's menu makes the line at the distance typed, also for one
// that passes the dialog's smallest offset by little: 0.55 mm inside a 200 x 100 mm rectangle.
TEST_F(StartedProgramPanels, TheOffsetLineLiesAtTheTypedDistanceJustAboveTheSmallest)
{
    QWidget* sheet = window->view2DWidget;
    const QPoint at(sheet->width() / 2, sheet->height() * 2 / 3);
    Pattern* piece = DrawRectangle(at, 200, 100);
    ASSERT_NE(piece, nullptr);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(piece->IsSelected());
    bool typed = false;
    VeliraTest::WhenShownLater<DialogCopyAsInternalShapeWithOffset>(
        [](DialogCopyAsInternalShapeWithOffset& dialog) {
            // The dialog opens with the distance selected: the keys replace it.
            auto* field = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("lineEdit_Offset"));
            QTest::keyClicks(field, QStringLiteral("0.55"));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        },
        typed);
    RightClickMenu(sheet, at, QStringLiteral("Offset As Internal Line"));
    ASSERT_TRUE(QTest::qWaitFor([&typed] { return typed; }));
    ASSERT_EQ(piece->InternalShapes.size(), 1u);
    const Shape2D* line = piece->InternalShapes.front();
    float length = 0.f;
    for (const Line* segment : line->m_LineList)
        length += segment->GetLength(line->GetGlobalMatrix());
    EXPECT_NEAR(length, 2.f * (200.f - 1.1f + 100.f - 1.1f), 0.2f) << "0.55 mm inside the outline";
    ExpectNoBox();
}

// The colorway editor shows a column per colorway: one added with its New button, and one taken
// away with its Delete button, comes and goes with the undo and redo keys. In a new colorway the
// fabric list shows each fabric's swatch, as the colorway it was copied from does.
TEST_F(StartedProgramPanels, TheColorwayEditorShowsTheColorwaysThatUndoAndRedoBringBack)
{
    window->NewGarment();
    const std::vector<QImage> firstSwatches = ListedSwatches(window->fabricList);
    ASSERT_FALSE(firstSwatches.empty());
    for (const QImage& swatch : firstSwatches)
        ASSERT_FALSE(swatch.isNull()) << "the first colorway's swatches";
    ChooseMode(frame->GetTitleBar()->GetColorwayAction());
    DialogColorwayList* panel = window->colorwayPanel;
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isVisible(); }));
    // The names of the columns the editor shows, left to right.
    const auto columns = [panel] {
        QTest::qWait(50);
        QStringList names;
        for (int k = 0; k < panel->GetColumnCount(); ++k)
            if (ColorwayListItemWidget* column = panel->GetColumn(k); column != nullptr && column->isVisible())
                names.push_back(column->nameLineEdit->text());
        return names.join(QLatin1Char(' ')).toStdString();
    };
    const auto colorways = [] {
        QStringList names;
        for (const Coordination& colorway : Library::GetMaterialStore().GetColorways().m_Coordinations)
            names.push_back(colorway.GetName());
        return names.join(QLatin1Char(' ')).toStdString();
    };
    ASSERT_EQ(columns(), "Colorway_A");

    bool named = false;
    VeliraTest::WhenShownLater<DialogInsertString>(
        [](DialogInsertString& dialog) {
            dialog.lineEdit->setText(QStringLiteral("Navy"));
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        },
        named);
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("pushButtonNew")), Qt::LeftButton);
    ASSERT_TRUE(named) << "the new colorway's name was asked";
    ASSERT_EQ(colorways(), "Colorway_A Navy");
    EXPECT_EQ(columns(), "Colorway_A Navy");
    const std::vector<QImage> newSwatches = ListedSwatches(window->fabricList);
    ASSERT_EQ(newSwatches.size(), firstSwatches.size());
    for (std::size_t k = 0; k < newSwatches.size(); ++k)
        EXPECT_EQ(newSwatches[k], firstSwatches[k]) << "row " << k << " shows the copied fabric's swatch";

    struct Step
    {
        Qt::Key key;
        const char* shown;
    };
    // The window has the keys again once the name's dialog has gone.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    for (const Step& step : {Step{Qt::Key_Z, "Colorway_A"}, Step{Qt::Key_Y, "Colorway_A Navy"}}) {
        PressKey(step.key, Qt::ControlModifier);
        EXPECT_EQ(colorways(), step.shown);
        EXPECT_EQ(columns(), step.shown) << "after " << QKeySequence(step.key).toString().toStdString();
    }

    // Navy is current: Delete takes it away, the undo key brings its column back.
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("pushButtonDelete")), Qt::LeftButton);
    ASSERT_EQ(colorways(), "Colorway_A");
    EXPECT_EQ(columns(), "Colorway_A");
    for (const Step& step : {Step{Qt::Key_Z, "Colorway_A Navy"}, Step{Qt::Key_Y, "Colorway_A"}}) {
        PressKey(step.key, Qt::ControlModifier);
        EXPECT_EQ(colorways(), step.shown);
        EXPECT_EQ(columns(), step.shown) << "after " << QKeySequence(step.key).toString().toStdString();
    }
    ChooseMode(frame->GetTitleBar()->GetSimulationAction());
    ExpectNoBox();
}

// In colorway mode the Colorway Editor's swatch of a fabric follows its front picture whatever
// changes it: a picture chosen on the fabric page's Texture row, an xTex file imported from the
// fabric list's menu, and the Texture row's X that takes the pictures away.
TEST_F(StartedProgramPanels, TheColorwayEditorsSwatchShowsTheFabricsPictureAfterAnXTexImportAndItsRemoval)
{
    window->NewGarment();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("textures")));
    const auto picture = [&](const QString& name, QColor colour) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    };
    const QString red = picture(QStringLiteral("red.png"), QColor(220, 20, 20));
    (void)picture(QStringLiteral("textures/col.png"), QColor(20, 40, 220));
    const QString scan = folder.filePath(QStringLiteral("scan.xTex"));
    ASSERT_TRUE(VeliraTest::WriteAll(scan, QByteArray("<material><size><width>4</width><height>3</height></size>"
                                                      "<parameters><textures><color>col.png</color></textures>"
                                                      "</parameters></material>")));
    Fabric* fabric = Library::GetCurrentFabric();
    ASSERT_NE(fabric, nullptr);
    // The editor lists the fabrics pieces are cut from.
    ASSERT_NE(DrawPiece(window->view2DWidget->rect().center(), 90, 90), nullptr);
    ChooseMode(frame->GetTitleBar()->GetColorwayAction());
    DialogColorwayList* panel = window->colorwayPanel;
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isVisible(); }));

    // The middle pixel of the fabric's swatch in the first colorway's column, as the editor shows it.
    const auto swatch = [&]() -> QColor {
        QTest::qWait(50);
        ColorwayListItemWidget* column = panel->GetColumn(0);
        if (column == nullptr)
            return {};
        for (QWidget* widget : column->findChildren<QWidget*>())
            if (auto* item = dynamic_cast<ColorwayItemWidget*>(widget);
                item != nullptr && item->isVisible() && item->GetElement() == fabric) {
                const QImage shown = item->label->grab().toImage();
                return shown.pixelColor(shown.rect().center());
            }
        return {};
    };
    const QColor plain = swatch();
    ASSERT_TRUE(plain.isValid()) << "the editor shows the fabric";
    const auto isRed = [](QColor c) { return c.red() > 2 * c.blue() && c.red() > 2 * c.green(); };
    const auto isBlue = [](QColor c) { return c.blue() > 2 * c.red() && c.blue() > 2 * c.green(); };

    // The fabric page, shown with a click on the fabric's row.
    const auto frontPage = [&]() -> PageMaterial* {
        FabricItemWidget* row = FabricRow(fabric);
        if (row == nullptr)
            return nullptr;
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
        auto* page = ShownPage<FabricPropertyWidget>();
        return page != nullptr ? page->GetMaterialPage(0) : nullptr;
    };
    PageMaterial* front = frontPage();
    ASSERT_NE(front, nullptr);
    VLEditImageT<FaceMaterial>* texture = front->textureControl;
    ASSERT_NE(texture, nullptr);
    ScrollTo(texture);
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(red, QStringLiteral("colorway-swatch-texture"), dialog);
    QTest::mouseClick(texture->ui.btModif, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isNull(); })) << "the row asked for a picture";
    ASSERT_TRUE(QTest::qWaitFor([&] { return isRed(swatch()); })) << "the swatch shows the chosen picture";

    {
        SCOPED_TRACE("Import xTex File");
        FabricItemWidget* row = FabricRow(fabric);
        ASSERT_NE(row, nullptr);
        QImage chooser;
        MainWindowScreen::AnswerFileDialog(scan, QStringLiteral("colorway-swatch-xtex"), chooser);
        auto answers = std::make_shared<MenuAnswers>();
        answers->chosen = QStringLiteral("Import xTex File");
        AnswerMenus(answers);
        QTest::mouseClick(row, Qt::RightButton, Qt::NoModifier, row->rect().center());
        answers->done = true;
        ASSERT_TRUE(QTest::qWaitFor([&chooser] { return !chooser.isNull(); })) << "the entry asked for a file";
        QTest::qWait(100);
        const Texture* base = fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
        ASSERT_TRUE(base != nullptr && base->GetImagePath().endsWith(QStringLiteral("col.png")));
        const QColor shown = swatch();
        EXPECT_TRUE(isBlue(shown)) << "the swatch shows the imported picture, not " << shown.name().toStdString();
    }
    {
        SCOPED_TRACE("the Texture row's X");
        front = frontPage();
        ASSERT_NE(front, nullptr);
        texture = front->textureControl;
        ScrollTo(texture);
        QTest::mouseClick(texture->ui.btDelete, Qt::LeftButton);
        QTest::qWait(50);
        ASSERT_EQ(fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture), nullptr);
        const QColor shown = swatch();
        EXPECT_FALSE(isBlue(shown) || isRed(shown))
            << "the swatch shows no picture, not " << shown.name().toStdString();
        EXPECT_EQ(shown, plain) << "but the plain fabric";
    }
    ChooseMode(frame->GetTitleBar()->GetSimulationAction());
}

// A project keeps the garment only once it has a pattern piece, and a garment keeps only the fabrics
// its pieces are cut from: a project saved with fabrics and colorways made but no piece says that
// they were left out. The save said nothing, and the project opened without them. A new garment
// left as it started has nothing to leave out and is saved without a word.
TEST_F(StartedProgramPanels, AProjectSavedWithFabricsAndColorwaysButNoPiecesSaysTheyWereLeftOut)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // File > Save As > Project, its dialog answered: the texts of the boxes shown.
    const auto saveProject = [&](const QString& name) {
        const QString project = folder.filePath(name);
        boxes.shown.clear();
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(project, QStringLiteral("fabrics_only_project_dialog"), dialog);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionSave_Project);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(project); }, 20000));
        QTest::qWait(200);
        EXPECT_FALSE(dialog.isNull()) << "the project's file dialog showed";
        QStringList said;
        for (const auto& shown : boxes.shown)
            said.push_back(shown.request.text);
        boxes.shown.clear();
        return said.join(QStringLiteral(" | ")).toStdString();
    };
    EXPECT_EQ(saveProject(QStringLiteral("new.ZPrj")), "");

    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(220, 20, 20));
    const QString red = folder.filePath(QStringLiteral("red.png"));
    ASSERT_TRUE(image.save(red));
    Fabric* first = nullptr;
    Fabric* second = nullptr;
    ASSERT_NE(AddFabricAndShowItsFrontPage(first), nullptr);
    ASSERT_NE(AddFabricAndShowItsFrontPage(second), nullptr);
    ASSERT_NO_FATAL_FAILURE(ChooseFabricPicture(second, red));
    ChooseMode(frame->GetTitleBar()->GetColorwayAction());
    DialogColorwayList* panel = window->colorwayPanel;
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isVisible(); }));
    for (const char* name : {"Navy", "Sand"}) {
        bool named = false;
        VeliraTest::WhenShownLater<DialogInsertString>(
            [name](DialogInsertString& dialog) {
                dialog.lineEdit->setText(QLatin1String(name));
                QTest::mouseClick(dialog.okButton, Qt::LeftButton);
            },
            named);
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("pushButtonNew")), Qt::LeftButton);
        ASSERT_TRUE(named) << "the new colorway's name was asked";
    }
    ASSERT_EQ(Library::GetMaterialStore().GetColorways().m_Coordinations.size(), 3u);
    ChooseMode(frame->GetTitleBar()->GetSimulationAction());
    ASSERT_TRUE(Library::GetPatternEditor()->GetPatterns().empty());

    EXPECT_EQ(saveProject(QStringLiteral("x.ZPrj")),
              "The garment has no pattern pieces, so it was left out of the saved project: its fabrics, colorways "
              "and styles are not in the file. A project keeps the garment once it has a pattern piece.");
    EXPECT_TRUE(window->IsModified()) << "the garment is still to be saved";
}

// A file in the library's folder named like a picture that does not decode shows its file's icon,
// and browsing the folder tells nothing: not at the first listing, a refresh or the other view.
// Once the file is a picture, its thumbnail shows.
TEST_F(StartedProgramPanels, TheLibraryShowsAPictureThatDoesNotDecodeAsItsFileIconWithoutABox)
{
    Finder* finder = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowLibrary(finder));
    // The start shows the first favourite, the asset folder's garments.
    const QString shown = finder->GetCurrentFolderPath();
    ASSERT_EQ(QDir(shown), QDir(GetAssetFolderPath() + QStringLiteral("Garment")));
    const QString damaged = shown + QStringLiteral("/damaged.png");
    const auto write = [&damaged](const QByteArray& bytes) {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    ASSERT_NO_FATAL_FAILURE(write("hello"));
    const auto cleanUp = qScopeGuard([&damaged] { QFile::remove(damaged); });
    const auto press = [&](const char* button) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !finder->IsViewBusy(); }, 3000));
        auto* pushed = finder->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(pushed, nullptr) << button;
        QTest::mouseClick(pushed, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !finder->IsViewBusy(); }, 3000));
    };
    const auto item = [finder]() -> FinderViewFileProvider* {
        for (FinderViewFileProvider* entry : finder->GetFolderView()->GetIconItems())
            if (entry->GetRecord().name == QLatin1String("damaged.png"))
                return entry;
        for (FinderViewFileProvider* entry : finder->GetFolderView()->GetListItems())
            if (entry->GetRecord().name == QLatin1String("damaged.png"))
                return entry;
        return nullptr;
    };
    const QPixmap* icon = finder->GetSuffixIcon(QStringLiteral("png"));
    ASSERT_NE(icon, nullptr);
    for (const char* button :
         {"FinderButtonRefresh", "FinderButtonRefresh", "FinderButtonViewList", "FinderButtonViewIcon"}) {
        SCOPED_TRACE(button);
        ASSERT_NO_FATAL_FAILURE(press(button));
        ExpectNoBox();
        FinderViewFileProvider* entry = item();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetPicture(), icon) << "the file's icon stands for it";
    }
    // The tile on the screen shows the icon.
    FinderViewFileProvider* entry = item();
    ASSERT_NE(entry, nullptr);
    const QImage tile = FromScreen(entry->GetPictureLabel(), QStringLiteral("library_undecoded_picture"));
    ASSERT_FALSE(tile.isNull());
    int drawn = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            drawn += tile.pixel(x, y) != tile.pixel(0, 0) ? 1 : 0;
    EXPECT_GT(drawn, 50) << "an icon is drawn on the tile";

    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    ASSERT_TRUE(picture.save(damaged, "PNG"));
    QFile touched(damaged);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    touched.close();
    ASSERT_NO_FATAL_FAILURE(press("FinderButtonRefresh"));
    entry = item();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->GetPicture(), nullptr);
    EXPECT_NE(entry->GetPicture(), icon) << "the picture's own thumbnail";
    EXPECT_EQ(entry->GetPicture()->size(), QSize(70, 35));
    ExpectNoBox();
}

// The library's buttons, the favourites' four and the folder view's Refresh and view switch, show the
// application style sheet's pictures alone: no icon of their own is drawn over them (Delete showed a
// red trash can over its grey circled cross, Refresh a white theme arrow over its picture).
TEST_F(StartedProgramPanels, TheLibrarysButtonsShowOnlyTheirStyleSheetPictures)
{
    Finder* finder = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowLibrary(finder));
    // The pointer away from the buttons, so that each shows its normal picture.
    QCursor::setPos(window->view3DWidget->mapToGlobal(window->view3DWidget->rect().center()));
    QTest::qWait(50);
    // The favourites' header and the folder view's status row.
    const struct
    {
        const char* button;
        const char* picture;
    } buttons[] = {{"FinderButtonAdd", "Property/property_btn_add"},
                   {"FinderButtonRename", "Property/property_btn_rename"},
                   {"FinderButtonReset", "Property/property_btn_reset"},
                   {"FinderButtonDelete", "Property/property_btn_del"},
                   {"FinderButtonRefresh", "Library/library_btn_refresh"},
                   {"FinderButtonViewList", "Library/library_btn_viewlist"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        auto* button = finder->findChild<QPushButton*>(QLatin1String(b.button));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->icon().isNull()) << "no icon of its own over the picture";
        const QImage picture = QImage(QStringLiteral(":VeliraRuzivodi/Resources/%1_none.png").arg(b.picture))
                                   .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        const QImage shown = FromScreen(button, QStringLiteral("library_button_%1").arg(QLatin1String(b.button)));
        // Every opaque pixel of the picture that falls on the button shows as the picture has it.
        int compared = 0;
        int differing = 0;
        for (int y = 0; y < std::min(picture.height(), shown.height()); ++y)
            for (int x = 0; x < std::min(picture.width(), shown.width()); ++x) {
                const QRgb want = picture.pixel(x, y);
                if (qAlpha(want) != 255)
                    continue;
                ++compared;
                const QRgb got = shown.pixel(x, y);
                if (std::abs(qRed(got) - qRed(want)) + std::abs(qGreen(got) - qGreen(want)) +
                        std::abs(qBlue(got) - qBlue(want)) >
                    12)
                    ++differing;
            }
        EXPECT_GT(compared, 20) << "the picture has a drawn part on the button";
        EXPECT_EQ(differing, 0) << "of " << compared << " picture pixels";
    }
}

// A favourite's hover text (its asset version) goes once the pointer has left the row, also when
// the row's menu was open meanwhile: "Copy the path" chosen with the pointer moved away leaves the
// row without the version, the path on the clipboard.
TEST_F(StartedProgramPanels, AFavouritesVersionTextGoesWhenThePointerLeftDuringItsMenu)
{
    Finder* finder = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowLibrary(finder));
    FinderFavoriteList* favourites = finder->GetFavoriteList();
    ASSERT_NE(favourites, nullptr);
    ASSERT_GT(favourites->ItemCount(), 1);
    FinderListWidgetItem* row = favourites->ItemAt(1);
    QLabel* version = row->GetVersionLabel();
    ASSERT_NE(version, nullptr);
    const QPoint onRow = row->rect().center();
    const QPoint away = window->view3DWidget->mapToGlobal(window->view3DWidget->rect().center());
    QCursor::setPos(away);
    QTest::qWait(50);
    const QImage empty = FromScreen(version, QStringLiteral("favourite_version_empty"));
    for (const bool throughMenu : {false, true}) {
        SCOPED_TRACE(throughMenu ? "after the menu" : "plain hover");
        QCursor::setPos(row->mapToGlobal(onRow));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !version->text().isEmpty(); }, 2000)) << "the hover shows the version";
        EXPECT_EQ(version->text(),
                  QStringLiteral(" ") +
                      GetAssetFolderPath().section(QStringLiteral("Assets_ver_"), 1).section(QLatin1Char('/'), 0, 0));
        if (throughMenu) {
            bool chosen = false;
            QTimer::singleShot(50, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                // On the desktop the right button is still down while the menu opens, so the window
                // system drops the row's leave and the row goes on showing its hover; the test's
                // pointer holds no button, so the row is given that state back.
                QEnterEvent hover(QPointF(onRow), QPointF(row->mapTo(row->window(), onRow)),
                                  QPointF(row->mapToGlobal(onRow)));
                QCoreApplication::sendEvent(row, &hover);
                EXPECT_FALSE(version->text().isEmpty());
                ASSERT_EQ(menu->actions().size(), 1);
                QAction* copy = menu->actions().front();
                EXPECT_EQ(copy->text(), QStringLiteral("Copy the path"));
                // The pointer goes down to the entry, which lies over the next row, and clicks it.
                const QPoint entry = menu->actionGeometry(copy).center();
                QCursor::setPos(menu->mapToGlobal(entry));
                QTest::qWait(30);
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, entry);
                chosen = true;
            });
            // The menu opens beside the pointer, as the window system places it, and runs until an
            // entry is chosen.
            QContextMenuEvent press(QContextMenuEvent::Mouse, onRow, row->mapToGlobal(onRow) + QPoint(4, 4));
            QCoreApplication::sendEvent(row, &press);
            ASSERT_TRUE(chosen);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), row->GetRecord().path);
            QTest::qWait(50);
        }
        // Then on to the 3D window.
        QCursor::setPos(away);
        QTest::qWait(100);
        EXPECT_TRUE(version->text().isEmpty()) << version->text().toStdString();
        EXPECT_TRUE(FromScreen(version, QStringLiteral("favourite_version_left")) == empty)
            << "the row shows no version text";
    }
}

// A right click on a file of the library's folder opens that file's own menu and nothing else: a
// file the program can add gets "Add To Workspace", a file of another kind no menu. The main
// window's menu of its docks does not open from the library's files.
TEST_F(StartedProgramPanels, ARightClickOnALibraryFileOpensOnlyThatFilesMenu)
{
    Finder* finder = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowLibrary(finder));
    const QString shown = finder->GetCurrentFolderPath();
    const QString dxf = shown + QStringLiteral("/dart.dxf");
    const QString notes = shown + QStringLiteral("/notes.txt");
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/dxf/valentina_dart_aama.dxf"), dxf));
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("notes\n");
    }
    const auto cleanUp = qScopeGuard([&] {
        QFile::remove(dxf);
        QFile::remove(notes);
    });
    auto* refresh = finder->findChild<QPushButton*>(QStringLiteral("FinderButtonRefresh"));
    ASSERT_NE(refresh, nullptr);
    QTest::mouseClick(refresh, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finder->IsViewBusy(); }, 3000));
    const auto item = [finder](const QString& name) -> FinderViewFileProvider* {
        for (FinderViewFileProvider* entry : finder->GetFolderView()->GetIconItems())
            if (entry->GetRecord().name == name)
                return entry;
        return nullptr;
    };
    FinderViewFileProvider* dart = item(QStringLiteral("dart.dxf"));
    FinderViewFileProvider* text = item(QStringLiteral("notes.txt"));
    ASSERT_NE(dart, nullptr);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dart->GetPictureLabel()->isVisible(); }, 3000));

    // Each tile scrolled into sight, as a person scrolls to it, and clicked apart from the click
    // before, which would make a double click.
    auto* scroll = finder->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    const struct
    {
        FinderViewFileProvider* entry;
        const char* menu;
    } clicks[] = {{dart, "Add To Workspace"}, {text, ""}};
    for (const auto& click : clicks) {
        QLabel* picture = click.entry->GetPictureLabel();
        SCOPED_TRACE(click.entry->GetRecord().name.toStdString());
        scroll->ensureWidgetVisible(picture, 0, 0);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QPoint middle = picture->mapTo(picture->window(), picture->rect().center());
        ASSERT_TRUE(picture->window()->rect().contains(middle));
        EXPECT_EQ(RightClickMenu(picture, picture->rect().center()).toStdString(), click.menu);
        EXPECT_TRUE(click.entry->selected);
    }
}

// A project saved into the folder the library shows is listed there at once; one saved elsewhere
// leaves the listing as it was.
TEST_F(StartedProgramPanels, TheLibraryListsAFileSavedIntoItsFolder)
{
    Finder* finder = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowLibrary(finder));
    const QString shown = finder->GetCurrentFolderPath();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString here = shown + QStringLiteral("/listed.ZPrj");
    const auto cleanUp = qScopeGuard([&here] {
        QFile::remove(here);
        QFile::remove(QFileInfo(here).path() + QStringLiteral("/listed.png"));
    });
    const auto listed = [finder] {
        QStringList names;
        for (FinderViewFileProvider* item : finder->GetFolderView()->GetIconItems())
            names << item->GetRecord().name;
        return names;
    };
    const auto saveAs = [&](const QString& path) {
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("library_save_dialog"), dialog);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionSave_Project);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path) && !finder->IsViewBusy(); }, 20000));
        QTest::qWait(200);
    };
    const QStringList before = listed();
    ASSERT_NO_FATAL_FAILURE(saveAs(elsewhere.filePath(QStringLiteral("away.ZPrj"))));
    EXPECT_EQ(listed(), before) << "a save elsewhere";
    ASSERT_NO_FATAL_FAILURE(saveAs(here));
    EXPECT_TRUE(listed().contains(QStringLiteral("listed.ZPrj"))) << listed().join(QLatin1Char(' ')).toStdString();
    boxes.shown.clear();
}

// A new garment asked of the program the fixture started is made in that program's window: no second
// program starts beside it, whose window would keep the library's simulation properties referenced
// until the process ends and report them then.
TEST_F(StartedProgramPanels, ANewGarmentOfTheRunningProgramIsMadeInItsOneWindow)
{
    VeliraRuzivodi* running = window;
    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    EXPECT_EQ(window, running) << "the window the fixture started";
    ASSERT_NE(DrawPiece(window->view2DWidget->rect().center(), 60, 80), nullptr);
    int frames = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        frames += qobject_cast<TitleFrame*>(widget) != nullptr ? 1 : 0;
    EXPECT_EQ(frames, 1) << "one program's frame";
    ExpectNoBox();
}

// The side panels' title bars are drawn with the program's pictures: the bar's ground, the hide
// button's folding arrow (white under the pointer), and the float button's pictures for a docked
// and a floating panel; folded panels stand in the docking bar, whose ends and the line between its
// buttons are pictures of their own.
TEST_F(StartedProgramPanels, TheSidePanelsTitleBarsAndDockingBarShowTheProgramsPictures)
{
    VLDockWidget* browser = window->objectBrowserDock;
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->isVisible(); }));
    ASSERT_EQ(window->dockWidgetArea(browser), Qt::RightDockWidgetArea);
    VLDockWidgetTitleBar* bar = browser->GetTitleBar();
    auto* hide = bar->findChild<QToolButton*>(QStringLiteral("HideButtonRight"));
    auto* floating = bar->findChild<QToolButton*>(QStringLiteral("FloatingButton"));
    ASSERT_NE(hide, nullptr);
    ASSERT_NE(floating, nullptr);
    ASSERT_TRUE(hide->isVisible());
    const QImage ground = ProgramPicture("WidgetTitleBar/WidgetTitlebar_img_bg.png");
    // The ground shows left of the centred title, between it and the bar's left end or hide button.
    const auto groundColumn = [bar] { return bar->titleLabel->mapTo(bar, QPoint(0, 0)).x() / 2; };
    // Where the pointer is matters to the pictures: away from the buttons first.
    PointerOnto(bar->titleLabel);
    const auto shotOf = [bar](const char* name) {
        const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        SaveImage(shot, QLatin1String(name));
        return shot;
    };
    const auto buttonShows = [&](const QImage& shot, QToolButton* button, const char* picture) {
        const QRect area(button->mapTo(bar, QPoint(0, 0)), button->size());
        const QImage drawn = ProgramPicture(picture);
        const int x = groundColumn();
        return PixelsOtherThanPicture(
            shot, area, drawn, [&](int y) { return shot.pixel(x, y); }, CornersAroundCentre(area, drawn.size()));
    };

    QImage shot = shotOf("side_panel_title_bar");
    ASSERT_EQ(shot.height(), bar->height());
    EXPECT_EQ(RowsOtherThanPicture(shot, groundColumn(), 0, ground, 3, 0, std::min(shot.height(), ground.height())), "")
        << "the bar's ground";
    EXPECT_EQ(buttonShows(shot, hide, "WidgetTitleBar/WidgetTitlebar_btn_hidden_right_none.png"), 0);
    EXPECT_EQ(buttonShows(shot, floating, "WidgetTitleBar/WidgetTitlebar_btn_win_floating_none.png"), 0);
    PointerOnto(hide);
    shot = shotOf("side_panel_hide_button_under_pointer");
    EXPECT_EQ(buttonShows(shot, hide, "WidgetTitleBar/WidgetTitlebar_btn_hidden_right_over.png"), 0);

    // Floating, the panel's float button shows the picture that docks it again; docked, the one
    // that floats it.
    QTest::mouseClick(floating, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->isFloating() && browser->isVisible(); }));
    PointerOnto(bar->titleLabel);
    shot = shotOf("side_panel_floating_title_bar");
    EXPECT_EQ(buttonShows(shot, floating, "WidgetTitleBar/WidgetTitlebar_btn_win_refloating_none.png"), 0);
    QTest::mouseClick(floating, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->isFloating() && browser->isVisible(); }));
    PointerOnto(bar->titleLabel);
    shot = shotOf("side_panel_docked_again_title_bar");
    EXPECT_EQ(buttonShows(shot, floating, "WidgetTitleBar/WidgetTitlebar_btn_win_floating_none.png"), 0);

    // Two panels folded into the right bar: its lit top end, its rims, its darkened bottom end, and
    // the groove above the second button.
    QTest::mouseClick(hide, Qt::LeftButton);
    VLDockWidget* property = window->propertyEditorDock;
    ASSERT_TRUE(QTest::qWaitFor([&] { return property->isVisible(); }));
    QTest::mouseClick(property->GetTitleBar()->findChild<QToolButton*>(QStringLiteral("HideButtonRight")),
                      Qt::LeftButton);
    VLDockingBar* docking = window->rightDockingBar;
    ASSERT_TRUE(QTest::qWaitFor([&] { return docking->isVisible() && docking->GetButtons().size() == 2; }));
    QWidget* contents = docking->widget();
    QCoreApplication::processEvents();
    const QImage strip = contents->grab().toImage().convertToFormat(QImage::Format_RGB32);
    SaveImage(strip, QStringLiteral("right_docking_bar"));
    const QImage barGround = ProgramPicture("HideBar/hidebar_img_bg.png");
    ASSERT_GT(strip.height(), 40);
    const int middle = strip.width() / 2;
    const int end = 10;
    EXPECT_EQ(RowsOtherThanPicture(strip, middle, 0, barGround, 2, 0, end), "") << "the top end";
    EXPECT_EQ(RowsOtherThanPicture(strip, middle, strip.height() - end, barGround, 2, barGround.height() - end, end),
              "")
        << "the bottom end";
    // The bar keeps a pixel's margin on its left; its rims run down both sides.
    EXPECT_LE(ColourDistance(strip.pixel(1, strip.height() / 2), barGround.pixel(0, 15)), 2) << "the left rim";
    EXPECT_LE(ColourDistance(strip.pixel(strip.width() - 1, strip.height() / 2), barGround.pixel(5, 15)), 2)
        << "the right rim";
    QLabel* groove = docking->GetButtons().at(1)->GetSeparator();
    ASSERT_NE(groove, nullptr);
    ASSERT_TRUE(groove->isVisible());
    EXPECT_EQ(docking->GetButtons().at(0)->GetSeparator(), nullptr);
    const QImage line = groove->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawnLine = ProgramPicture("HideBar/hidebar_img_bar.png");
    ASSERT_EQ(line.height(), 2);
    EXPECT_LE(ColourDistance(line.pixel(line.width() / 2, 0), drawnLine.pixel(2, 0)), 2) << "the groove's dark top";
    EXPECT_LE(ColourDistance(line.pixel(line.width() / 2, 1), drawnLine.pixel(2, 2)), 2) << "the groove's light bottom";
    ExpectNoBox();
}

// A dialog's caption is the program's picture, and its close button the program's grey cross,
// white under the pointer; the cross still closes the dialog.
TEST_F(StartedProgramPanels, ADialogsCaptionAndCloseButtonShowTheProgramsPictures)
{
    bool ran = false;
    bool closed = false;
    VeliraTest::WhenShownLater<Dialog3DGridBrightness>(
        [&closed](Dialog3DGridBrightness& dialog) {
            TitleBar* caption = dialog.titleBar;
            QFrame* frame = caption->TitleFrame();
            QToolButton* close = caption->CloseButton();
            const QImage ground = ProgramPicture("Popup/pop_img_titlebar_bg.png");
            // Away from the button, over the title.
            PointerOnto(frame);
            const auto shotOf = [frame](const char* name) {
                const QImage shot = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
                SaveImage(shot, QLatin1String(name));
                return shot;
            };
            const auto closeShows = [&](const QImage& shot, const char* picture) {
                const QRect area(close->mapTo(frame, QPoint(0, 0)), close->size());
                const QImage drawn = ProgramPicture(picture);
                // Against the button's right edge, half way down.
                const QRect corners(area.right() + 1 - drawn.width() - 1,
                                    area.top() + (area.height() - drawn.height()) / 2 - 1, 3, 3);
                return PixelsOtherThanPicture(
                    shot, area, drawn, [&](int y) { return shot.pixel(2, y); }, corners);
            };

            QImage shot = shotOf("dialog_caption");
            // The caption is as high as its picture, which it shows row by row.
            ASSERT_EQ(shot.height(), ground.height());
            EXPECT_EQ(RowsOtherThanPicture(shot, 2, 0, ground, 2, 0, ground.height()), "");
            EXPECT_EQ(RowsOtherThanPicture(shot, 0, 0, ground, 0, 0, ground.height()), "") << "its rim";
            EXPECT_EQ(closeShows(shot, "Popup/pop_btn_close_none.png"), 0);
            PointerOnto(close);
            shot = shotOf("dialog_close_under_pointer");
            EXPECT_EQ(closeShows(shot, "Popup/pop_btn_close_over.png"), 0);
            QTest::mouseClick(close, Qt::LeftButton);
            closed = QTest::qWaitFor([&dialog] { return !dialog.isVisible(); });
            if (!closed)
                dialog.reject();
        },
        ran);
    QMenu* menu = window->ui.menuPreferences;
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, menu);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(window->ui.action_3D_Grid_Brightness).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(closed) << "the close button closes the dialog";
    ExpectNoBox();
}

} // namespace started_program_panels_test
