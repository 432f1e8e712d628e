// The context menus of the 2D and 3D windows on a real X screen: a right click on empty 2D space
// pops the background menu at the mouse with the main menus' own actions, and each menu is prepared
// for what was clicked before it shows.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/tools/PlacementOnFabricAction.h"
#include "support/PatternWindow.h"
#include "support/TestButtons.h"
#include "support/WidgetShots.h"
#include "ui/views/View2DWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtGui/QKeySequence>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <memory>

using namespace Velira;
using namespace WidgetShots;
using Menu = VeliraRuzivodi::ContextMenu;

namespace context_menus_test {

class WindowContextMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        SetPlayMode(PlayModeSimulation);
        window.reset();
    }
    // The captions of the menu's visible entries, separators as "--".
    static QStringList Captions(const QMenu* menu)
    {
        QStringList captions;
        for (const QAction* action : menu->actions())
            if (action->isVisible())
                captions << (action->isSeparator() ? QStringLiteral("--") : action->text());
        return captions;
    }
    // Pops the menu through show, waits for it and closes it again.
    QMenu* Shown(Menu kind, const std::function<void()>& show)
    {
        QMenu* menu = window->ContextMenuOf(kind);
        EXPECT_NE(menu, nullptr);
        if (menu == nullptr)
            return nullptr;
        show();
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        return menu;
    }

    std::unique_ptr<VeliraRuzivodi> window;
};

// A right click on empty space of the 2D window opens its background menu where the mouse is; its
// entries are the main menus' own actions, and what it shows is drawn on the screen.
TEST_F(WindowContextMenus, ARightClickOnEmpty2DSpaceOpensTheBackgroundMenu)
{
    window->dockWidget_Pattern->show();
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetEditMode(EditMode::PatternEdit);
    View2DWidget* widget = window->view2DWidget;
    ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->isVisible() && widget->width() > 50; }));
    QMenu* menu = window->ContextMenuOf(Menu::Background2D);
    ASSERT_NE(menu, nullptr);
    const QPoint click(widget->width() / 2, widget->height() / 2);
    QTest::mouseClick(widget, Qt::RightButton, {}, click);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    EXPECT_LE((menu->pos() - widget->mapToGlobal(click)).manhattanLength(), 2);
    const QStringList captions = Captions(menu);
    ASSERT_GE(captions.size(), 4);
    EXPECT_EQ(captions.mid(0, 4), (QStringList{QStringLiteral("Paste"), QStringLiteral("Mirror Paste"),
                                               QStringLiteral("--"), QStringLiteral("Symmetric Paste")}));
    EXPECT_EQ(captions.back(), QStringLiteral("Zoom Extents All"));
    EXPECT_TRUE(menu->actions().contains(window->ui.action_EditPaste)) << "the Edit menu's own Paste";
    const QImage shot = Grab(menu, QStringLiteral("context_menu_2d_background"));
    EXPECT_EQ(shot.size(), menu->size());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 2);
}

// The 3D pattern menu: the not-arranged flag disables the arranging entries and the no-active flag
// the resets; the animation mode shows its own variant.
TEST_F(WindowContextMenus, The3DPatternMenuFollowsItsFlagsAndTheMode)
{
    struct Case
    {
        bool notArranged;
        bool noActive;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.notArranged);
        QMenu* menu = Shown(Menu::Pattern3D, [&] { window->Show3DPatternMenu(200, 200, c.notArranged, c.noActive); });
        ASSERT_NE(menu, nullptr);
        for (QAction* action : {window->ui.actionArrange_to_Plane, window->ui.actionReverse_arrange_Horizontally,
                                window->ui.actionReverse_arrange_Vertically, window->ui.actionFlip_Wrap_Direction})
            EXPECT_EQ(action->isEnabled(), !c.notArranged) << action->objectName().toStdString();
        for (QAction* action :
             {window->ui.actionReset_To_2D_Arrangement, window->ui.actionInitialize_Selected_Pattern_Arrangement})
            EXPECT_EQ(action->isEnabled(), !c.noActive) << action->objectName().toStdString();
        menu->close();
    }
    SetPlayMode(PlayModeAnimation);
    QMenu* animation = Shown(Menu::Pattern3DAnimation, [&] { window->Show3DPatternMenu(200, 200, false, false); });
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(window->ContextMenuOf(Menu::Pattern3D)->isVisible());
    EXPECT_EQ(Captions(animation).front(), QStringLiteral("Pin"));
}

// The piping menu hides its pattern entries in the animation mode and shows them in the others; the
// 2D background menu shows again what a pattern menu hid and offers the lock entries only while the
// editor holds patterns.
TEST_F(WindowContextMenus, ThePipingAndBackgroundMenusArePreparedForTheMode)
{
    const QList<QAction*> patternEntries = {window->ui.action_DeletePiping, window->ui.actionFreeze_Only_Pattern,
                                            window->ui.action_Quadrangulate_Selected,
                                            window->ui.action_Triangulate_Selected};
    for (const int mode : {PlayModeAnimation, PlayModeSimulation}) {
        SCOPED_TRACE(mode);
        SetPlayMode(mode);
        QMenu* menu = Shown(Menu::Piping, [&] { window->ShowPipingMenu(150, 150); });
        ASSERT_NE(menu, nullptr);
        for (QAction* action : patternEntries)
            EXPECT_EQ(action->isVisible(), mode != PlayModeAnimation) << action->objectName().toStdString();
        EXPECT_TRUE(window->menuIndentation) << "the menu state puts the indentation back once it is written";
        menu->close();
    }

    window->ui.action_RemoveSymmetry->setVisible(false);
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->patterns.empty());
    QMenu* background = Shown(Menu::Background2D, [&] { window->Show2DBackgroundMenu(150, 150); });
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(window->ui.action_RemoveSymmetry->isVisible());
    EXPECT_FALSE(window->ui.action_PatternLock->isVisible());
    EXPECT_FALSE(window->ui.action_InnerShapeLock->isVisible());
}

// "Hide" of the piping menu hides the selected piping's tube in 3D, and the entry, then "Show",
// shows it again; each click is one undo step.
TEST_F(WindowContextMenus, HideInThePipingMenuHidesAndShowsTheSelectedPipingsTube)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    Pattern piece{std::vector<vec2>{{0, 0}, {100, 0}, {100, 50}, {0, 50}}};
    auto* tube = new PipingPattern(100.f, 3.f * 3.1415927f, 0);
    ++tube->referCount;
    Piping piping;
    piping.SetStrip(tube);
    auto* line = new ParametricLine;
    line->Set(&piece, piece.m_LineList[0], piece.m_LineList[0], 0.f, 1.f, true);
    piping.lines.push_back(line);
    editor->pipings.push_back(&piping);
    const auto cleanUp = qScopeGuard([&] {
        editor->RemoveGarmentUndoRecords();
        editor->pipings.erase(std::remove(editor->pipings.begin(), editor->pipings.end(), &piping),
                              editor->pipings.end());
        piping.SetStrip(nullptr);
        // The last reference goes; the library's purge would delete the strip, the test does.
        tube->MinusRefer();
        delete tube;
    });
    piping.Select();
    const int undoBefore = editor->GetUndoRecordCount();

    struct Step
    {
        const char* caption;
        bool hiddenAfter;
    };
    for (const Step& step : {Step{"Hide", true}, Step{"Show", false}}) {
        SCOPED_TRACE(step.caption);
        QMenu* menu = Shown(Menu::Piping, [&] { window->ShowPipingMenu(150, 150); });
        ASSERT_NE(menu, nullptr);
        QAction* entry = window->ui.action_HidePiping;
        ASSERT_TRUE(menu->actions().contains(entry));
        EXPECT_EQ(entry->text(), QString::fromLatin1(step.caption));
        EXPECT_FALSE(entry->icon().isNull());
        const QRect row = menu->actionGeometry(entry);
        ASSERT_FALSE(row.isEmpty());
        if (step.hiddenAfter) {
            const QImage shot = Grab(menu, QStringLiteral("context_menu_piping"));
            EXPECT_EQ(shot.size(), menu->size());
            EXPECT_GT(DistinctColours(shot, shot.rect()), 2);
            EXPECT_GT(DistinctColours(shot, row), 2) << "the entry's caption and icon are drawn";
        }
        QTest::mouseMove(menu, row.center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, row.center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
        EXPECT_EQ(piping.IsHidden(), step.hiddenAfter);
        EXPECT_EQ(tube->ShownIn3D, !step.hiddenAfter);
    }
    EXPECT_EQ(editor->GetUndoRecordCount(), undoBefore + 2);
}

// While a drag pans the 2D window by itself, the open background menu pauses the panning, and
// closing the menu lets it go on.
TEST_F(WindowContextMenus, TheOpen2DBackgroundMenuPausesTheSmartPanning)
{
    window->dockWidget_Pattern->show();
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetEditMode(EditMode::PatternEdit);
    View2DWidget* widget = window->view2DWidget;
    ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->isVisible() && widget->width() > 50; }));
    QMenu* menu = window->ContextMenuOf(Menu::Background2D);
    ASSERT_NE(menu, nullptr);
    editor->m_AutoPanActive = true;
    const auto stop = qScopeGuard([editor] {
        editor->m_AutoPanActive = false;
        editor->m_AutoPanPausedByMenu = false;
    });
    QTest::mouseClick(widget, Qt::RightButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    EXPECT_TRUE(editor->m_AutoPanPausedByMenu);
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    EXPECT_FALSE(editor->m_AutoPanPausedByMenu);
}

// The three 3D pattern menus share one "Pin" menu, so an entry changed there changes in all of them;
// the unfreeze entry is in them but hidden while nothing is frozen.
TEST_F(WindowContextMenus, TheThree3DPatternMenusShareOnePinMenu)
{
    QList<QMenu*> pins;
    for (Menu kind : {Menu::Pattern3D, Menu::Pattern3DAnimation, Menu::CurvedPattern3D}) {
        const QMenu* menu = window->ContextMenuOf(kind);
        ASSERT_NE(menu, nullptr);
        for (const QAction* entry : menu->actions())
            if (entry->menu() != nullptr && entry->text() == QStringLiteral("Pin"))
                pins << entry->menu();
    }
    ASSERT_EQ(pins.size(), 3);
    EXPECT_EQ(pins[0], pins[1]);
    EXPECT_EQ(pins[1], pins[2]);
    EXPECT_EQ(
        pins[0]->actions(),
        (QList<QAction*>{window->ui.actionAttach_All_Pins_to_Avatar, window->ui.actionDetach_All_Pins_from_Avatar,
                         window->ui.actionRemove_All_Pins, window->ui.actionRemove_All_Pins_on_Selected_Patterns}));
    QMenu* shown = Shown(Menu::CurvedPattern3D, [&] { window->ShowCurvedPatternMenu(200, 200, false, false); });
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->actions().contains(window->ui.actionUnFreeze_Only_Pattern));
    EXPECT_FALSE(window->ui.actionUnFreeze_Only_Pattern->isVisible());
    EXPECT_TRUE(window->ui.actionFreeze_Only_Pattern->isVisible());
}

// Outside a sketch, a right click in sketch space finds nothing: the menu of empty space offers the
// two pastes and nothing to delete.
TEST_F(WindowContextMenus, TheSketchMenuOfEmptySpaceOffersThePastes)
{
    QMenu* menu = Shown(Menu::SketchBackground, [&] { window->ShowSketchMenu(200, 200); });
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions(), (QList<QAction*>{window->ui.action_EditPaste, window->ui.action_EditMirrorPaste}));
    EXPECT_FALSE(window->ContextMenuOf(Menu::Sketch)->isVisible());
    EXPECT_EQ(window->ContextMenuOf(Menu::SketchPoint)->actions(),
              (QList<QAction*>{window->ui.actionDelete_Point_Sketch}));
    EXPECT_EQ(window->ContextMenuOf(Menu::SketchLine)->actions(),
              (QList<QAction*>{window->ui.actionDelete_Line_Sketch}));
}

// The sewing menus of both windows show the Delete key beside their delete entry, as the window's
// other deletions do.
TEST_F(WindowContextMenus, TheSewingMenusShowTheDeleteKeyOfTheirDeleteEntry)
{
    struct Case
    {
        Menu kind;
        std::function<void()> show;
    };
    const Case cases[] = {{Menu::Seam2D, [this] { window->ShowSeamLinePairMenu(200, 200); }},
                          {Menu::Seam3D, [this] { window->Show3DSeamLineMenu(200, 200); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        QMenu* menu = Shown(c.kind, c.show);
        ASSERT_NE(menu, nullptr);
        QAction* remove = window->ui.action_Delete_SeamLine;
        ASSERT_TRUE(menu->actions().contains(remove));
        EXPECT_TRUE(remove->isVisible());
        EXPECT_EQ(remove->shortcut().toString().toStdString(),
                  QKeySequence(QKeySequence::Delete).toString().toStdString());
        menu->hide();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }
}

// An internal shape of the piece, owned by it, through the points (corners, in the piece's frame).
Shape2D* AddInternalShape(Pattern& piece, const std::vector<vec2>& points, bool closed, bool hole)
{
    auto* shape = new Shape2D;
    shape->BuildOutline(points, std::vector<qint32>(points.size(), 0), &piece, closed, hole, true);
    piece.InternalShapes.push_back(shape);
    piece.OwnedInternalShapes.push_back(shape);
    piece.OwnedInternalShapes.owning = true;
    piece.AddChild(shape);
    return shape;
}

// A left click on an internal shape's line selects the shape and the property dock shows the
// shapes' page with its fold rows; a click on the piece's own outline brings the pattern page back.
TEST(PieceClicks, AnInternalShapeClickedShowsTheShapesPage)
{
    VeliraTest::PatternWindow w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Shape2D* square = AddInternalShape(*left, {{20, 20}, {60, 20}, {60, 60}, {20, 60}}, true, false);
    w.Paint();
    VeliraRuzivodi& window = w.mainWindow;
    const auto globalPoint = [](const Shape2D* shape, std::size_t i) {
        return shape->GetGlobalMatrix().TransformPoint(shape->m_PointList[i]->position);
    };
    const auto click = [&](const Shape2D* shape, std::size_t i, std::size_t j) {
        QTest::mouseClick(w.widget, Qt::LeftButton, {},
                          w.PixelOf((globalPoint(shape, i) + globalPoint(shape, j)) * 0.5f));
        QCoreApplication::processEvents();
    };
    QWidget* shapes = window.GetPropertyPage(VeliraRuzivodi::PropertyPageShape);
    ASSERT_NE(shapes, nullptr);

    click(square, 0, 1);
    ASSERT_TRUE(square->IsSelected());
    EXPECT_EQ(window.GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageShape));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shapes->isVisible(); }));
    QStringList captions;
    for (const QLabel* label : shapes->findChildren<QLabel*>())
        if (label->isVisible())
            captions.push_back(label->text());
    EXPECT_TRUE(captions.contains(QStringLiteral("Fold Strength"))) << captions.join(QLatin1Char(',')).toStdString();
    WidgetShots::Grab(&window, QStringLiteral("internal_shape_page"));

    click(left, 0, 1);
    ASSERT_FALSE(square->IsSelected());
    EXPECT_EQ(window.GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPagePattern));
    EXPECT_FALSE(shapes->isVisible());
}

// A button placed on a piece shows its cross in the 2D window while the 3D window's Show Button
// switch is on, and nothing of it while the switch is off.
TEST(PieceClicks, TheShowButtonSwitchShowsAndHidesTheButtonsIn2D)
{
    VeliraTest::PatternWindow w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    QAction* showButton = w.mainWindow.ui.action_ShowButton;
    ASSERT_NE(showButton, nullptr);
    ASSERT_TRUE(showButton->isChecked()) << "buttons show from the start, and the switch says so";
    const QImage without = w.Paint();
    VeliraTest::TestButton button;
    ++button.referCount;
    ButtonPlacementPoint placement = VeliraTest::PlacedOn(left, 0);
    placement.point.position = vec2(50.f, 40.f);
    button.placements = {placement};
    w.editor->patterns.push_back(&button);
    const auto restore = qScopeGuard([&] {
        w.editor->patterns.erase(std::find(w.editor->patterns.begin(), w.editor->patterns.end(), &button));
        --button.referCount;
    });
    // The pixels around the button's place that differ from the window without the button.
    const QPoint centre = w.PixelOf(button.placements.front().point.GetGlobalPosition());
    const auto marked = [&](const QImage& image) {
        int count = 0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx)
                count += image.pixel(centre + QPoint(dx, dy)) != without.pixel(centre + QPoint(dx, dy)) ? 1 : 0;
        return count;
    };

    const QImage shown = w.Paint();
    WidgetShots::SaveImage(shown, QStringLiteral("buttons_2d_shown"));
    EXPECT_GT(marked(shown), 10) << "the cross";
    showButton->trigger();
    ASSERT_FALSE(showButton->isChecked());
    const QImage hidden = w.Paint();
    WidgetShots::SaveImage(hidden, QStringLiteral("buttons_2d_hidden"));
    EXPECT_EQ(marked(hidden), 0);
    showButton->trigger();
    EXPECT_GT(marked(w.Paint()), 10);
}

// Right clicks on a piece's internal shapes, lines and points open their menus offering only what
// applies to what was clicked: a closed line can be copied as a piece or become a hole, a hole an
// internal shape again, an open line neither; a piece's outline line can be unfolded but not cut,
// while one internal line alone can cut its piece; an open line's end stays a corner. What a menu
// leaves out comes back to the 2D Pattern menu once it closes.
TEST(PieceContextMenus, EachMenuOffersWhatTheClickedElementAllows)
{
    VeliraTest::PatternWindow w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Shape2D* square = AddInternalShape(*left, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}, true, false);
    Shape2D* hole = AddInternalShape(*left, {{60, 10}, {80, 10}, {80, 30}, {60, 30}}, true, true);
    Shape2D* open = AddInternalShape(*left, {{10, 60}, {50, 60}, {90, 60}}, false, false);
    w.Paint();
    VeliraRuzivodi& window = w.mainWindow;
    Ui::VeliraRuzivodiClass& ui = window.ui;
    const auto global = [](const Shape2D* shape, std::size_t i) {
        return shape->GetGlobalMatrix().TransformPoint(shape->m_PointList[i]->position);
    };
    const auto between = [&](const Shape2D* shape, std::size_t i, std::size_t j) {
        return w.PixelOf((global(shape, i) + global(shape, j)) * 0.5f);
    };
    const auto rightClick = [&](Menu kind, const QPoint& at) {
        QMenu* menu = window.ContextMenuOf(kind);
        QTest::mouseClick(w.widget, Qt::RightButton, {}, at);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << int(kind);
        return menu;
    };
    const auto visible = [](const QMenu* menu, const QAction* action) {
        return menu->isVisible() && menu->actions().contains(const_cast<QAction*>(action)) && action->isVisible();
    };
    // The entries get their state back on the next turn of the event loop, once a chosen entry ran.
    const auto close = [](QMenu* menu) {
        menu->hide();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
        QCoreApplication::processEvents();
    };

    // A whole internal shape: closed, a hole, open.
    struct ShapeCase
    {
        Shape2D* shape;
        bool copyAsPattern;
        bool toHole;
        bool toInternalShape;
    };
    for (const ShapeCase& c : {ShapeCase{square, true, true, false}, ShapeCase{hole, true, false, true},
                               ShapeCase{open, false, false, false}}) {
        SCOPED_TRACE(c.shape == square ? "closed" : c.shape == hole ? "hole" : "open");
        Library::DeselectAll();
        c.shape->Select();
        QMenu* menu = rightClick(Menu::InternalShape2D, between(c.shape, 0, 1));
        ASSERT_TRUE(menu->isVisible());
        EXPECT_EQ(visible(menu, ui.action_Copy_As_Pattern), c.copyAsPattern);
        EXPECT_EQ(visible(menu, ui.action_Convert_to_Hole), c.toHole);
        EXPECT_EQ(visible(menu, ui.action_Convert_to_InternalShape), c.toInternalShape);
        EXPECT_EQ(visible(menu, ui.actionCutPattern2D) && ui.actionCutPattern2D->isEnabled(), c.shape != hole)
            << "one unlocked internal shape cuts";
        if (c.shape == open) {
            const QImage shot = WidgetShots::Grab(menu, QStringLiteral("context_menu_open_internal_line"));
            EXPECT_EQ(shot.size(), menu->size());
            EXPECT_GT(DistinctColours(shot, shot.rect()), 2);
        }
        close(menu);
        EXPECT_TRUE(ui.action_Copy_As_Pattern->isVisible()) << "the 2D Pattern menu keeps its entry";
        EXPECT_TRUE(ui.actionCutPattern2D->isVisible());
    }

    // A line of the piece's outline: unfolded, not cut (no internal line is picked out).
    Library::DeselectAll();
    QMenu* line = rightClick(Menu::Line2D, w.PixelOf({100, 40}));
    ASSERT_TRUE(left->IsSelected());
    EXPECT_TRUE(ui.action_FlipMirror->isEnabled());
    EXPECT_FALSE(visible(line, ui.action_SymmetricMerge)) << "the piece has no twin";
    EXPECT_FALSE(visible(line, ui.actionCutPattern2D));
    close(line);
    // Two lines of it picked out: nothing to unfold along.
    for (Line* outline : left->m_LineList)
        outline->Select();
    line = rightClick(Menu::Line2D, w.PixelOf({100, 40}));
    EXPECT_FALSE(ui.action_FlipMirror->isEnabled()) << left->CountSelectedLines();
    close(line);
    EXPECT_TRUE(ui.action_FlipMirror->isEnabled()) << "the 2D Pattern menu's Unfold is back";

    // One internal line picked alone can cut its piece.
    Library::DeselectAll();
    line = rightClick(Menu::Line2D, between(open, 0, 1));
    EXPECT_TRUE(visible(line, ui.actionCutPattern2D) && ui.actionCutPattern2D->isEnabled());
    EXPECT_TRUE(visible(line, ui.actionCutAndSewPattern2D) && ui.actionCutAndSewPattern2D->isEnabled());
    close(line);

    // Points: a corner of the square bends, the open line's end does not, its middle does.
    struct PointCase
    {
        const Shape2D* shape;
        std::size_t index;
        bool toCurve;
    };
    for (const PointCase& c : {PointCase{square, 2, true}, PointCase{open, 0, false}, PointCase{open, 1, true}}) {
        SCOPED_TRACE(c.index);
        Library::DeselectAll();
        QMenu* menu = rightClick(Menu::Point2D, w.PixelOf(global(c.shape, c.index)));
        EXPECT_EQ(visible(menu, ui.action_Convert_to_Curve_Point), c.toCurve);
        EXPECT_FALSE(visible(menu, ui.action_Convert_to_Segment_Point)) << "no curve point";
        close(menu);
        EXPECT_TRUE(ui.action_Convert_to_Curve_Point->isVisible());
    }
}

// The seam-taping menu opens only over a piece's edge or a hole's, and the piece menu names what
// its hide entry does to the 3D piece.
TEST(PieceContextMenus, TheSeamTapingMenuNeedsAnEdgeAndThePieceMenuNamesThe3DPiece)
{
    VeliraTest::PatternWindow w;
    Pattern* left = w.editor->patterns.front();
    Shape2D* hole = AddInternalShape(*left, {{60, 10}, {80, 10}, {80, 30}, {60, 30}}, true, true);
    Shape2D* open = AddInternalShape(*left, {{10, 60}, {50, 60}, {90, 60}}, false, false);
    w.Paint();
    VeliraRuzivodi& window = w.mainWindow;
    QMenu* taping = window.ContextMenuOf(Menu::SeamTaping);
    ASSERT_NE(taping, nullptr);
    const auto middle = [&](const Shape2D* shape) {
        const Matrix3 matrix = shape->GetGlobalMatrix();
        return w.PixelOf((matrix.TransformPoint(shape->m_PointList[0]->position) +
                          matrix.TransformPoint(shape->m_PointList[1]->position)) *
                         0.5f);
    };
    struct Case
    {
        const char* what;
        QPoint at;
        bool shows;
    };
    w.editor->SetEditMode(EditMode::EditSeamTaping);
    for (const Case& c : {Case{"outline", w.PixelOf({100, 40}), true}, Case{"hole", middle(hole), true},
                          Case{"internal line", middle(open), false}}) {
        SCOPED_TRACE(c.what);
        Library::DeselectAll();
        QTest::mouseClick(w.widget, Qt::RightButton, {}, c.at);
        if (c.shows) {
            EXPECT_TRUE(QTest::qWaitFor([taping] { return taping->isVisible(); }));
        } else {
            QCoreApplication::processEvents();
            EXPECT_FALSE(taping->isVisible());
        }
        taping->hide();
    }

    w.editor->m_DeferredSyncLevel = 5;
    ASSERT_TRUE(w.editor->SynchronizeWith3D(true));
    ASSERT_NE(Library::GetClothController(), nullptr);
    w.editor->SetEditMode(EditMode::PatternEdit);
    QMenu* piece = window.ContextMenuOf(Menu::Pattern2D);
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        left->ShownIn3D = shown;
        Library::DeselectAll();
        QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({30, 45}));
        ASSERT_TRUE(QTest::qWaitFor([piece] { return piece->isVisible(); }));
        EXPECT_EQ(window.ui.actionHide_Pattern->text(),
                  shown ? QStringLiteral("Hide 3D Pattern") : QStringLiteral("Show 3D Pattern"));
        piece->hide();
    }
    left->ShownIn3D = true;
}

// A piping picked on its own (no piece selected) gets the piping menu's pattern entries without the
// indentation they have under their heading in the 3D menus, named for the piping's tube; the next
// opening of a main menu has them indented again.
TEST(PieceContextMenus, ThePipingMenuWritesItsPatternEntriesWithoutIndentation)
{
    VeliraTest::PatternWindow w;
    VeliraRuzivodi& window = w.mainWindow;
    Ui::VeliraRuzivodiClass& ui = window.ui;
    w.editor->m_DeferredSyncLevel = 5;
    ASSERT_TRUE(w.editor->SynchronizeWith3D(true));
    ASSERT_NE(Library::GetClothController(), nullptr);
    Pattern* piece = w.editor->patterns.front();
    auto* tube = new PipingPattern(100.f, 3.f * 3.1415927f, 0);
    ++tube->referCount;
    Piping piping;
    piping.SetStrip(tube);
    auto* line = new ParametricLine;
    line->Set(piece, piece->m_LineList[0], piece->m_LineList[0], 0.f, 1.f, true);
    piping.lines.push_back(line);
    w.editor->pipings.push_back(&piping);
    const auto cleanUp = qScopeGuard([&] {
        std::erase(w.editor->pipings, &piping);
        piping.SetStrip(nullptr);
        tube->MinusRefer();
        delete tube;
    });
    Library::DeselectAll();
    piping.Select();

    QMenu* menu = window.ContextMenuOf(Menu::Piping);
    ASSERT_NE(menu, nullptr);
    struct Case
    {
        bool active;
        const char* activation;
    };
    for (const Case& c : {Case{true, "Deactivate"}, Case{false, "Activate"}}) {
        SCOPED_TRACE(c.activation);
        tube->SetActive(c.active);
        window.ShowPipingMenu(150, 150);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        EXPECT_EQ(ui.actionActivate_Pattern_with_Seam_Lines->text(), QString::fromLatin1(c.activation));
        EXPECT_EQ(ui.actionFreeze_Only_Pattern->text(), QStringLiteral("Freeze"));
        EXPECT_EQ(ui.action_Quadrangulate_Selected->text(), QStringLiteral("Quadrangulate"));
        EXPECT_EQ(ui.action_Triangulate_Selected->text(), QStringLiteral("Triangulate"));
        menu->close();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }
    tube->SetActive(true);

    MainWindowScreen::ClickTitle(ui.myMenuBar, ui.menu_3DCloth);
    EXPECT_EQ(ui.actionActivate_Pattern_with_Seam_Lines->text(), QStringLiteral("    Deactivate (Pattern Only)"));
    EXPECT_EQ(ui.actionFreeze_Only_Pattern->text(), QStringLiteral("    Freeze"));
    EXPECT_EQ(ui.action_Quadrangulate_Selected->text(), QStringLiteral("    Quadrangulate"));
    MainWindowScreen::ClosePopups();
}

// Laying pieces out on a printed fabric, a right click on empty space opens a menu made for the
// click: with nothing selected the grid, display switches and texture refresh, with a piece
// selected the turns; an unprinted fabric gives no menu. The grid entry's main caption stays.
TEST(PieceContextMenus, ThePlacementMenuFollowsThePrintAndTheSelection)
{
    Image image;
    image.m_FilePath = QStringLiteral("print.png");
    image.m_Width = 40;
    image.m_Height = 20;
    VeliraTest::PatternWindow w;
    VeliraRuzivodi& window = w.mainWindow;
    Ui::VeliraRuzivodiClass& ui = window.ui;
    Pattern* left = w.editor->patterns.front();
    auto* fabric = new Fabric(QStringLiteral("Print"), false);
    Library::AddFabric(fabric, false);
    left->SetFabric(fabric);
    const auto& store = Library::Fabrics();
    const int index = int(std::find(store.begin(), store.end(), fabric) - store.begin());
    ASSERT_LT(index, int(store.size()));
    ASSERT_NE(window.GetPlacementTool(), nullptr);
    window.GetPlacementTool()->SetCurrentFabricIndex(index);
    SetPlayMode(PlayModePlacementOnFabric);
    const auto restore = qScopeGuard([] { SetPlayMode(PlayModeSimulation); });
    const QString gridCaption = ui.actionShow_PrintLayout_Grid->text();
    w.editor->SetEditMode(EditMode::PatternEdit);
    const vec2 empty{125, 110};

    // The captions of the menu the next right click runs, which Escape then closes; the menu runs
    // inside the click, so the click returns only once it is closed.
    const auto captionsOfMenu = [&](const QString& shot, const vec2& at) {
        QStringList seen;
        bool shown = false;
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || !menu->isVisible())
                return;
            look.stop();
            shown = true;
            for (const QAction* action : menu->actions())
                seen << (action->isSeparator()
                             ? QStringLiteral("--")
                             : action->text() + (action->isEnabled() ? QString() : QStringLiteral("*")));
            const QImage picture = WidgetShots::Grab(menu, shot);
            EXPECT_EQ(picture.size(), menu->size());
            EXPECT_GT(DistinctColours(picture, picture.rect()), 2);
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        look.start();
        QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf(at));
        QCoreApplication::processEvents();
        look.stop();
        return shown ? seen : QStringList{QStringLiteral("(no menu)")};
    };

    EXPECT_EQ(captionsOfMenu(QStringLiteral("context_menu_placement_unprinted"), empty),
              QStringList{QStringLiteral("(no menu)")});

    auto* base = new Texture(QString(), QString());
    IMaterialLibrary::Get().AddTexture(base);
    base->SetImageElement(&image);
    base->m_Type = Texture::kBaseTexture;
    fabric->GetMaterial(0)->SetTexture(base);
    const QStringList nothingSelected = captionsOfMenu(QStringLiteral("context_menu_placement"), empty);
    EXPECT_EQ(nothingSelected,
              (QStringList{QStringLiteral("Show Texture Repeat Grid"), QStringLiteral("--"),
                           QStringLiteral("Show Pattern Name"), QStringLiteral("Show Annotation"),
                           QStringLiteral("Show Base Line"), QStringLiteral("Show Line Length"),
                           QStringLiteral("Show Grainline"), QStringLiteral("--"), QStringLiteral("Refresh Textures"),
                           QStringLiteral("--"), QStringLiteral("Zoom Extents All")}));
    EXPECT_EQ(ui.actionShow_PrintLayout_Grid->text(), gridCaption);

    // A right click on a piece where it lies on the fabric picks it out first.
    std::vector<vec2> onFabric;
    left->GetOutlineInGrainFrame(onFabric);
    vec2 centre;
    for (const vec2& p : onFabric)
        centre = centre + p * (1.f / static_cast<float>(onFabric.size()));
    const QStringList pieceSelected = captionsOfMenu(QStringLiteral("context_menu_placement_selected"), centre);
    EXPECT_TRUE(left->IsSelected());
    ASSERT_EQ(pieceSelected.size(), 7) << pieceSelected.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(pieceSelected.front(), QStringLiteral("Rotate*")) << "a heading";
    EXPECT_EQ(pieceSelected[1], ui.actionTurn_Right_in_45->text());
    EXPECT_EQ(pieceSelected[4], ui.actionTurn_Left_in_90->text());
    EXPECT_EQ(pieceSelected.back(), QStringLiteral("Zoom To Selected"));
}

} // namespace context_menus_test
