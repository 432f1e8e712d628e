#pragma once

// The started program's windows worked as a person works them: the tool buttons, the keys, the
// title bar's mode menu, and the pixels of the 2D window where a point of the pattern sheet shows.
#include "engine/core/math/Vector.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "support/WidgetShots.h"
#include "ui/mainwindow/VLTitleBar.h"

#include <QtCore/QPoint>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace VeliraTest {

// The pointer moved over the widget's pixel with the buttons held (none by default), the move
// handed to the widget at once. QTest's move without a button warps the screen's pointer instead,
// whose event the X server sends back some time later, after a click that follows it on a busy
// machine: what the click finds (the edge a tool lit up under the pointer) would depend on the
// machine's speed, and a seeded road would not be walked the same way twice.
inline void PointAt(QWidget* widget, const QPoint& at, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, held,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Clicks the tool button that shows the action, wherever the window shows it; false when no
// button shows it.
inline bool ClickToolButton(QWidget* window, QAction* action)
{
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->defaultAction() == action && button->isVisible() && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    return false;
}

// The tool button of the action on one of the window's tool bars, shown first from behind the
// bar's extension arrow where the window is too narrow for it. Null when no bar holds it or it did
// not show.
inline QToolButton* ShowToolBarButton(QWidget* window, QAction* action)
{
    QToolButton* button = nullptr;
    for (QToolButton* candidate : window->findChildren<QToolButton*>())
        if (candidate->defaultAction() == action)
            button = candidate;
    if (button == nullptr || button->isVisible())
        return button;
    auto* more = button->parentWidget()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    if (more == nullptr)
        return nullptr;
    QTest::mouseClick(more, Qt::LeftButton);
    return QTest::qWaitFor([button] { return button->isVisible(); }) ? button : nullptr;
}

// Chooses an entry of a tool button's menu as a person does: a long press opens the menu, which
// runs modally, and the entry is clicked once it shows. False when the menu did not show and close.
inline bool ChooseFromToolButtonMenu(QToolButton* button, QAction* entry)
{
    QMenu* menu = button->menu();
    if (menu == nullptr)
        return false;
    bool clicked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (clicked || !menu->isVisible())
            return;
        clicked = true;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    });
    poll.start(20);
    QTest::mousePress(button, Qt::LeftButton);
    const bool chosen = QTest::qWaitFor([&] { return clicked && !menu->isVisible(); }, 5000);
    QTest::mouseRelease(button, Qt::LeftButton);
    return chosen;
}

// A key as the keyboard gives it: through the window system to the window with the focus, so that
// the window's shortcuts see it.
inline void PressKey(QWidget* inWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(inWindow->window()->windowHandle(), key, modifiers);
    QTest::qWait(50);
}

// A right click as the window system gives it: through the widget's window, so that the press
// brings the context-menu event after it, as on X11. Each menu that opens meanwhile is handed to
// choose while it shows (and closed after, unless choose took an entry); the entries come back,
// each menu's joined by commas, the menus by bars.
inline std::string RightClickMenus(QWidget* widget, QPoint at, const std::function<void(QMenu*)>& choose = {})
{
    QStringList menus;
    bool clicking = true;
    std::function<void()> look = [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            menu != nullptr && menu->isVisible()) {
            QStringList entries;
            for (const QAction* action : menu->actions())
                if (!action->isSeparator() && action->isVisible())
                    entries.push_back(action->text());
            menus.push_back(entries.join(QStringLiteral(", ")));
            WidgetShots::Grab(menu, QStringLiteral("right-click-menu"));
            if (choose)
                choose(menu);
            if (menu->isVisible())
                menu->close();
        }
        if (clicking)
            QTimer::singleShot(20, look);
    };
    QTimer::singleShot(20, look);
    QWindow* handle = widget->window()->windowHandle();
    const QPoint inWindow = widget->mapTo(widget->window(), at);
    QTest::mouseMove(handle, inWindow);
    QTest::mousePress(handle, Qt::RightButton, Qt::NoModifier, inWindow);
    QTest::mouseRelease(handle, Qt::RightButton, Qt::NoModifier, inWindow);
    // A menu opened from the release's handling comes after it.
    QTest::qWait(200);
    clicking = false;
    QTest::qWait(50);
    return menus.join(QStringLiteral(" | ")).toStdString();
}

// Opens the title bar's mode menu with a click on the mode button and clicks one of its entries;
// false when the menu did not open or the entry could not be clicked.
inline bool ChooseMode(VLTitleBar* bar, QAction* entry)
{
    QMenu* menu = bar->GetModeMenu();
    bool clicked = false;
    // The menu runs its own event loop while it is open: the entry is clicked from within it.
    QTimer::singleShot(50, [&] {
        if (QTest::qWaitFor([menu] { return menu->isVisible(); }) && entry->isEnabled()) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
            clicked = true;
        }
        if (menu->isVisible())
            menu->close();
    });
    QToolButton* button = bar->GetModeButton();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(30, button->height() / 2));
    QTest::qWait(100);
    return clicked;
}

// The 2D window zoomed onto the middle of the pattern sheet, a metre across about its origin. The
// tests that draw pieces at pixel positions of the window chose them for that view, where they come
// out the size of garment pieces in front of the avatar's middle; a start shows three metres, the
// whole avatar.
inline void ViewSheetMiddle(Velira::PatternEditor& editor)
{
    if (editor.camera == nullptr)
        return;
    Velira::Camera& camera = *editor.camera;
    camera.halfWidth = 500.f;
    camera.halfHeight =
        500.f * static_cast<float>(camera.viewportHeight) / static_cast<float>(std::max(camera.viewportWidth, 1));
    camera.SetPosition(Velira::vec3(0.f, 0.f, 1000.f));
}

// The 2D window's pixel (y down) of a point of the pattern sheet.
inline QPoint SheetPixel(Velira::PatternEditor& editor, QWidget& sheet, const Velira::vec2& world)
{
    const Velira::vec2 screen = editor.camera->WorldToScreen(Velira::vec3{world.x, world.y, 0.f});
    return QPoint(static_cast<int>(std::lround(screen.x)),
                  sheet.height() - 1 - static_cast<int>(std::lround(screen.y)));
}

// A point well inside the piece's outline, off its middle where internal lines such as darts run:
// a third of the way across the widest stretch of the outline's middle row.
inline Velira::vec2 Inside(const Velira::Pattern& piece)
{
    std::vector<Velira::vec2> outline;
    piece.GetOutlinePolygon(outline);
    float low = 1e9f, high = -1e9f;
    for (const Velira::vec2& p : outline) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    const float y = (low + high) / 2.f;
    std::vector<float> crossings;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Velira::vec2& a = outline[i];
        const Velira::vec2& b = outline[(i + 1) % outline.size()];
        if ((a.y <= y) != (b.y <= y))
            crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    Velira::vec2 best{0.f, y};
    float widest = -1.f;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        if (crossings[i + 1] - crossings[i] > widest) {
            widest = crossings[i + 1] - crossings[i];
            best.x = crossings[i] + (crossings[i + 1] - crossings[i]) / 3.f;
        }
    return best;
}

} // namespace VeliraTest
