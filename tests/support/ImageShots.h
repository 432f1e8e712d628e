/*
 * Saves test pictures to disk and measures their pixels, so a test can check what was painted
 * without a reference picture. Both counters clip the area to the image and walk it pixel by
 * pixel.
 */
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace WidgetShots {

// The picture saved as <name>.png in "screenshots" beside the test program, for a look.
inline void SaveImage(const QImage& image, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    // QImage::save creates no folders, so without this the first save would fail.
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    std::printf("screenshot: %s\n", qPrintable(path));
}

// Counts exact values, alpha included: a flat area gives 1, an area outside the image 0.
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
    // QRect's bottom and right are inclusive, hence <=; an empty intersection ends before it
    // starts.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c(image.pixel(x, y));
            // The bounds are inclusive: at tolerance 12, red 100 accepts 88 to 112. Alpha is
            // ignored.
            if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

} // namespace WidgetShots
