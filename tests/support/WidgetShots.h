#pragma once

#include "support/ImageShots.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace WidgetShots {

// The window as it paints itself, saved as <name>.png in "screenshots" beside the test program.
// The window renders into its own image, so windows of other test programs sharing the display
// cannot cover it.
inline QImage Grab(QWidget* window, const QString& name)
{
    QTest::qWait(150);
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    SaveImage(image, name);
    return image;
}

// The widget as the screen shows it (OpenGL windows and whatever covers the widget included), saved
// as <name>.png in "screenshots" beside the test program.
inline QImage FromScreen(QWidget* widget, const QString& name)
{
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    const QImage image = widget->screen()
                             ->grabWindow(0, corner.x(), corner.y(), widget->width(), widget->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    SaveImage(image, name);
    return image;
}

// The rectangle of a child in the coordinates of the window's grabbed image.
inline QRect AreaIn(QWidget* window, QWidget* child)
{
    return QRect(child == window ? QPoint(0, 0) : child->mapTo(window, QPoint(0, 0)), child->size());
}

} // namespace WidgetShots
