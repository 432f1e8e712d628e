// Main-window tool bars as a person uses them: buttons between the end caps, docking at the side,
// the right-click menu of tool bars and the focus going back to the window's central widget.
#include "support/WidgetShots.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLToolBar.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

using namespace WidgetShots;

namespace {

// Drives a tool bar inside real, shown main windows and checks what a person would see: button
// order and pixels, keyboard focus after a click, the right-click menu, and the look when docked
// at the side. The class here stands in for the main window: it supplies known menu actions and
// counts update requests. The menu helper sends a right-click and reads back the popup's texts,
// which the second test compares case by case. Geometry and focus are checked only once the window
// is exposed or active.
class ToolBarMenus : public VeliraRuzivodiInterface
{
public:
    void OpenFileByPath(const QString&, bool) override {}
    void AddFileToWorkspace(int, const QString&, bool) override {}
    void UpdateToolBarActions() override { ++updates; }
    void Get3DWindowToolBarMenuActions(QList<QAction*>& actions) override { actions << &view3D; }
    void Get2DWindowToolBarMenuActions(QList<QAction*>& actions) override { actions << &view2D << &view2DSecond; }

    // The actions are members, so this object owns them; the lists filled above carry bare
    // pointers and are valid only while it lives.
    QAction view3D{QStringLiteral("Simulation Toolbar")};
    QAction view2D{QStringLiteral("Sketch Toolbar")};
    QAction view2DSecond{QStringLiteral("Arrangement Toolbar")};
    int updates = 0;
};

// Right-clicks the bar and answers the texts of the menu that opened (empty when none did).
QStringList MenuOn(VLToolBar* bar)
{
    QStringList texts;
    bool sawMenu = false;
    // Armed before the event is sent, because a menu that runs its own event loop would hold up
    // sendEvent until something closes it. The lambda refers to locals, so it has to fire before
    // this function returns; the 400 ms wait below outlasts its 300 ms.
    QTimer::singleShot(300, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            sawMenu = true;
            for (QAction* action : menu->actions())
                texts << action->text();
            menu->close();
        }
    });
    const QPoint at = bar->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &event);
    QTest::qWait(400);
    // Keeps two outcomes apart: a popup without actions gives an empty list, no popup at all gives
    // this single marker.
    if (!sawMenu)
        texts << QStringLiteral("<no menu>");
    return texts;
}

TEST(ToolBar, ButtonsSitBetweenTheCapsAndHandTheFocusBack)
{
    QMainWindow window;
    window.setObjectName(QStringLiteral("dummyWin1"));
    auto* central = new QTextEdit(&window);
    window.setCentralWidget(central);
    auto* field = new QLineEdit(&window);
    // A second widget that can take the focus, placed where the menu bar would be, so that the
    // focus has somewhere to come from.
    window.setMenuWidget(field);
    ToolBarMenus menus;
    auto* bar = new VLToolBar(QStringLiteral("Simulation Toolbar"), &window, &menus, 1);
    window.addToolBar(Qt::TopToolBarArea, bar);
    QList<QAction*> actions;
    for (const char* name : {"Simulate", "Select", "Arrange"}) {
        auto* action = new QAction(QString::fromLatin1(name), &window);
        QPixmap icon(36, 30);
        // The list grows after this line, so the green channel runs 60, 120, 180 and each icon has
        // its own colour.
        icon.fill(QColor(200, 60 + 60 * static_cast<int>(actions.size()), 40));
        action->setIcon(QIcon(icon));
        action->setCheckable(true);
        actions << action;
        bar->AddAction(action);
    }
    window.resize(400, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Order in the bar: left cap, the buttons as added, right cap.
    const QList<QAction*> inBar = bar->actions();
    ASSERT_EQ(inBar.size(), 5);
    EXPECT_EQ(inBar.front(), bar->leftCapAction);
    EXPECT_EQ(inBar.back(), bar->rightCapAction);
    EXPECT_FALSE(bar->isFloatable());
    EXPECT_EQ(bar->iconSize(), QSize(36, 30));
    QList<VLToolButton*> buttons;
    // The left cap holds index 0, so the button at i belongs to the action added at i - 1.
    for (int i = 1; i <= 3; ++i) {
        auto* button = qobject_cast<VLToolButton*>(bar->widgetForAction(inBar[i]));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->defaultAction(), actions[i - 1]);
        EXPECT_GE(button->width(), 36);
        EXPECT_GE(button->height(), 30);
        buttons << button;
    }
    EXPECT_LT(buttons[0]->x(), buttons[1]->x());
    EXPECT_LT(buttons[1]->x(), buttons[2]->x());

    const QImage shot = Grab(&window, QStringLiteral("tool-bar"));
    const QRect second = AreaIn(&window, buttons[1]);
    // Green 120 is the second icon's alone, so a hit here shows that this button paints its own
    // picture. At one device pixel per unit the 36 by 30 icon has 1080 pixels.
    EXPECT_GT(PixelsNear(shot, second, QColor(200, 120, 40), 8), 100);
    EXPECT_GT(DistinctColours(shot, AreaIn(&window, bar)), 4);

    // Focus moves only within the active window.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus is put outside the central widget first; otherwise the last check could pass
    // without the click having moved it.
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    QTest::mouseClick(buttons[1], Qt::LeftButton, {}, buttons[1]->rect().center());
    EXPECT_TRUE(actions[1]->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([central] { return central->hasFocus(); }));
}

TEST(ToolBar, DockedAtTheSideItDropsItsCapsAndTheMenuFollowsItsWindow)
{
    ToolBarMenus menus;
    struct Case
    {
        const char* window;
        VeliraRuzivodiInterface* main;
        QStringList menu;
    };
    // The second name is in capitals, so matching must ignore case. The last row repeats the first
    // window without a main interface, and then no menu may open.
    const QList<Case> cases = {
        {"dummyWin1", &menus, {"Simulation Toolbar"}},
        {"DUMMYWIN2", &menus, {"Sketch Toolbar", "Arrangement Toolbar"}},
        {"otherWindow", &menus, {}},
        {"dummyWin1", nullptr, {"<no menu>"}},
    };
    for (const Case& c : cases) {
        QMainWindow window;
        window.setObjectName(QString::fromLatin1(c.window));
        window.setCentralWidget(new QTextEdit(&window));
        auto* bar = new VLToolBar(QStringLiteral("bar"), &window, c.main, 1);
        window.addToolBar(Qt::TopToolBarArea, bar);
        window.resize(300, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const int updatesBefore = menus.updates;
        const QStringList shown = MenuOn(bar);
        if (c.main == nullptr || !c.menu.isEmpty()) {
            EXPECT_EQ(shown, c.menu) << c.window;
        } else {
            // For a window with no tool bars to offer, an empty popup and no popup are both
            // accepted.
            EXPECT_TRUE(shown.isEmpty() || shown == QStringList{QStringLiteral("<no menu>")}) << c.window;
        }
        // The counter is shared by all cases, hence the difference. One request is expected per
        // right-click, even for the window that offers no entries.
        EXPECT_EQ(menus.updates - updatesBefore, c.main != nullptr ? 1 : 0) << c.window;

        // Adding a bar the window already holds moves it to the new area.
        window.addToolBar(Qt::LeftToolBarArea, bar);
        QTest::qWait(50);
        EXPECT_EQ(bar->orientation(), Qt::Vertical);
        EXPECT_FALSE(bar->leftCap->isVisible());
        EXPECT_FALSE(bar->rightCap->isVisible());
        EXPECT_TRUE(bar->styleSheet().contains(QStringLiteral("toolbar_handle_vertical.png")));
        // The way back is checked too: the caps must be shown again, not just hidden once.
        window.addToolBar(Qt::TopToolBarArea, bar);
        QTest::qWait(50);
        EXPECT_TRUE(bar->leftCap->isVisible());
        EXPECT_TRUE(bar->rightCap->isVisible());
        EXPECT_TRUE(bar->styleSheet().contains(QStringLiteral("border-top: 1px solid transparent")));
    }
}

} // namespace
