/*
 * Turns a stitch's millimetre values into rows of pixels and paints them from the bottom of the
 * picture upwards. ComputeRows comes first, and its result goes to one of the two painters, which
 * draw either a tinted, tiled thread image or plain dashes. Nothing is kept between calls. The
 * painters write scan lines as QRgb values, so the picture must have a 32-bit format.
 */
#include "engine/seam/StitchPreviewPainter.h"

#include "engine/core/util/ImageLoading.h"
#include "engine/seam/StitchProperty.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_preview {

constexpr float kStripMillimetres = 26.f;

// Lengths come from files: anything beyond the strip either way (and a NaN) is cut to it before
// it becomes a pixel count.
int ToPixels(float millimetres, int size)
{
    // The NaN test has to come first, since clamp would pass a NaN on to the integer cast. In a
    // picture 50 pixels high, 5 mm gives 9.6 and is cut to 9.
    const float length = std::isnan(millimetres) ? 0.f : std::clamp(millimetres, -kStripMillimetres, kStripMillimetres);
    return static_cast<int>(length / kStripMillimetres * static_cast<float>(size));
}

// The rows of a stitch move by step pixels each: the number of rows worth drawing, so that a line
// count from a file never walks millions of rows outside the picture. Rows at the same place (step
// 0) draw the same pixels again.
int RowsToDraw(int rows, int step, int height)
{
    if (step == 0)
        return std::min(rows, 1);
    // With height 50 and step 7 at most 9 rows are walked, whatever the count says.
    return std::min(rows, height / std::abs(step) + 2);
}

// A colour component (from a file: any float) in 0..1; NaN counts as 0.
float ColourComponent(float component)
{
    return std::isnan(component) ? 0.f : std::clamp(component, 0.f, 1.f);
}

// A colour component in whole 1/255 steps.
float Quantise(float component)
{
    return std::floor(ColourComponent(component) * 255.f) / 255.f;
}

int ColourByte(float component)
{
    return static_cast<int>(ColourComponent(component) * 255.f);
}

QRgb Tint(QRgb pixel, const std::array<float, 3>& colour)
{
    // Multiplying lets a white pixel take the full colour and keeps a black one black; alpha is
    // kept, so the gaps of the thread image stay transparent.
    return qRgba(static_cast<int>(static_cast<float>(qRed(pixel)) * colour[0]),
                 static_cast<int>(static_cast<float>(qGreen(pixel)) * colour[1]),
                 static_cast<int>(static_cast<float>(qBlue(pixel)) * colour[2]), qAlpha(pixel));
}

} // namespace detail_preview

StitchPreviewPainter::Rows StitchPreviewPainter::ComputeRows(float offset, float distance, int lines, int height)
{
    Rows rows;
    rows.h = detail_preview::ToPixels(offset, height);
    rows.m = detail_preview::ToPixels(distance, height);
    rows.t = lines;
    // Offset and distance shrink together, so the proportions roughly stay. With height 50, h 9, m
    // 9 and 5 rows the sum is 54; one step makes both 7 and the sum 42, which fits. The 64-bit
    // product keeps a huge line count from overflowing.
    while (qint64(rows.h) + qint64(rows.t) * rows.m > height) {
        // Dividing further cannot bring the sum down once h is 1 and m is 0, so this exit keeps
        // the loop finite.
        if (rows.m <= 0 && rows.h <= 1)
            break;
        rows.h = std::max(1, static_cast<int>(rows.h / 1.2));
        rows.m = static_cast<int>(rows.m / 1.2);
    }
    return rows;
}

bool StitchPreviewPainter::DrawTexturedRows(QImage& picture, const StitchProperty& stitch, const QString& imagePath,
                                            const std::array<float, 3>& colour, const Rows& rows, float offset,
                                            int drawnWidth, bool largeLimits, bool multiStitch)
{
    if (imagePath.isEmpty() || !QFileInfo::exists(imagePath))
        return true;
    QImage source;
    if (!LoadImageToImage(source, imagePath))
        return false;
    float scale = 1.f;
    // Pixels per millimetre are taken from the already shrunk rows, so the band shrinks with them:
    // an offset of 5 mm drawn as 7 pixels gives 1.4. The offset is preferred, then the distance;
    // with neither, a millimetre is one pixel.
    if (offset > 0.f)
        scale = static_cast<float>(rows.h) / offset;
    else if (stitch.m_Distance > 0.f)
        scale = static_cast<float>(rows.m) / stitch.m_Distance;
    // A band higher than twice the picture lies outside it wherever its row starts.
    const float bandHeight = scale * stitch.m_StitchWidth;
    const int u = bandHeight >= 0.f ? static_cast<int>(std::min(bandHeight, 2.f * float(picture.height()))) : 0;
    // Keeps the image's proportions at band height u; the added 1 rules out a division by zero.
    int tileWidth = source.width() * u / (source.height() + 1);
    int band = 0;
    // The lower limits keep thin stitches visible, and a tile width of at least 3 also keeps the
    // tiling loop below moving forward.
    if (largeLimits) {
        band = u > 10 ? u : 10;
        tileWidth = std::max(tileWidth, 6);
    } else {
        band = u > 1 ? u : 1;
        tileWidth = std::max(tileWidth, 3);
    }
    const std::array<float, 3> tint{detail_preview::Quantise(colour[0]), detail_preview::Quantise(colour[1]),
                                    detail_preview::Quantise(colour[2])};
    QImage tile = source.convertToFormat(QImage::Format_ARGB32)
                      .scaled(tileWidth, band, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < tile.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < tile.width(); ++x)
            line[x] = detail_preview::Tint(line[x], tint);
    }
    const int height = picture.height();
    const int width = std::min(drawnWidth, picture.width());
    int top = (multiStitch ? height : height - 1) - band - rows.h;
    const int drawn = detail_preview::RowsToDraw(rows.t, band + rows.m, height);
    for (int row = 0; row < drawn; ++row, top -= band + rows.m) {
        for (int x0 = 0; x0 < width; x0 += tileWidth) {
            for (int y = 0; y < band; ++y) {
                const int py = top + y;
                if (py < 0 || py >= height)
                    continue;
                const auto* from = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
                auto* to = reinterpret_cast<QRgb*>(picture.scanLine(py));
                for (int x = 0; x < tileWidth && x0 + x < width; ++x)
                    to[x0 + x] = from[x];
            }
        }
    }
    return true;
}

void StitchPreviewPainter::DrawDashRows(QImage& picture, const StitchProperty& stitch,
                                        const std::array<float, 3>& colour, const Rows& rows, int span)
{
    int d = detail_preview::ToPixels(stitch.m_Period, span);
    int g = detail_preview::ToPixels(stitch.m_Space, span);
    if (d > 0 && g >= 0) {
        // Dash and gap shrink until two repeats fit in the span: a 60-pixel dash without a gap in
        // a span of 100 becomes 50.
        int n = span / (d + g);
        while (n < 2 && d + g > 0) {
            d = static_cast<int>(d / 1.2);
            g = static_cast<int>(g / 1.2);
            if (d + g <= 0)
                break;
            n = span / (d + g);
        }
    }
    // Besides having nothing to show, a dash of length 0 without a gap would never advance the
    // drawing loop.
    if (d <= 0)
        return;
    const QRgb thread = qRgba(detail_preview::ColourByte(colour[0]), detail_preview::ColourByte(colour[1]),
                              detail_preview::ColourByte(colour[2]), 255);
    const int height = picture.height();
    const int width = std::min(span, picture.width());
    const int drawn = detail_preview::RowsToDraw(rows.t, rows.m, height);
    for (int row = 0; row < drawn; ++row) {
        const int y = height - 1 - rows.h - row * rows.m;
        if (y < 0 || y >= height)
            continue;
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // A gap read as negative does not make dashes overlap backwards.
        for (int x0 = 0; x0 < width; x0 += d + std::max(g, 0)) {
            for (int x = x0; x < x0 + d && x < width; ++x)
                line[x] = thread;
        }
    }
}

} // namespace Velira
