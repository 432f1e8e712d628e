#pragma once

#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QWidget>

namespace MainWindowScreen {

// Closes every open menu.
inline void ClosePopups()
{
    for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;
         popup = QApplication::activePopupWidget())
        popup->close();
}

// Opens a menu of the menu bar by a click on its title.
inline void ClickTitle(QMenuBar* bar, QMenu* menu)
{
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << menu->objectName().toStdString();
}

// The screen around the window and its open menus, as a person sees it, saved as name.png; area is
// where the picture lies on the screen.
inline QImage Around(QWidget* window, const QString& name, QRect& area)
{
    QTest::qWait(150);
    area = window->frameGeometry();
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->isVisible())
            area |= menu->geometry();
    area &= window->screen()->geometry();
    const QImage image = window->screen()
                             ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    WidgetShots::SaveImage(image, name);
    return image;
}

} // namespace MainWindowScreen
