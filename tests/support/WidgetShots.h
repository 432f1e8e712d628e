#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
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
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    std::printf("screenshot: %s\n", qPrintable(path));
    return image;
}

inline int DistinctColours(const QImage& image, const QRect& area)
{
    std::set<QRgb> colours;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

// Pixels in the area close to the colour (each channel within tolerance).
inline int PixelsNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 12)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c(image.pixel(x, y));
            if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

// The rectangle of a child in the coordinates of the window's grabbed image.
inline QRect AreaIn(QWidget* window, QWidget* child)
{
    return QRect(child == window ? QPoint(0, 0) : child->mapTo(window, QPoint(0, 0)), child->size());
}

} // namespace WidgetShots
