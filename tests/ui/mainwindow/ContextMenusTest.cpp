// The context menus of the 2D and 3D windows on a real X screen: a right click on empty 2D space
// pops the background menu at the mouse with the main menus' own actions, and each menu is prepared
// for what was clicked before it shows.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "support/WidgetShots.h"
#include "ui/views/View2DWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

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

} // namespace context_menus_test
