// The small pictures the fabric and stitch preset files carry, and the style lookups by index.
#include "engine/library/Library.h"

#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/Assert.h"
#include "engine/core/Messages.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/material/TextureColorChangeHelper.h"

#include <FreeImage.h>

#include <QtCore/QFileInfo>

#include <algorithm>

namespace Velira {

namespace detail_thumbnails {

// A colour channel as the tint multiplies with it: the integer part of channel x 255.
int TintOf(float channel)
{
    // The conversion truncates: 0.5 gives 127, not 128. Values outside 0 to 1 are let through, and
    // Clamp255 catches them once they have been multiplied.
    return int(channel * 255.f);
}

int Clamp255(int value)
{
    return std::clamp(value, 0, 255);
}

bool IsFile(const QString& path)
{
    // A folder does not count as a file, even though the path exists.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool LoadExisting(QImage& image, const QString& path)
{
    return IsFile(path) && LoadImageToImage(image, path);
}

// The bitmap as a 32-bit picture, top row first.
QImage ToImage(FIBITMAP* bitmap)
{
    // The bitmap must already be 32 bits per pixel, since the copy below takes four bytes for
    // each.
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps the bottom row first, so row 0 of the picture comes from scan line
        // height - 1.
        const BYTE* row = FreeImage_GetScanLine(bitmap, height - 1 - y);
        std::copy(row, row + std::size_t(width) * 4, image.scanLine(y));
    }
    return image;
}

} // namespace detail_thumbnails

using namespace detail_thumbnails;

// An empty texture path gives a plain tinted fabric, but a path that cannot be loaded gives null,
// as do missing base or cover pictures. No message is shown for any of these.
std::unique_ptr<QImage> Library::MakeFabricThumbnail(const QString& texturePath, const vec3& colour, bool colourChange)
{
    const QString folder = GetProgramFolderPath() + QStringLiteral("Preset/DefaultImage/");
    QImage base;
    QImage cover;
    if (!LoadExisting(base, folder + QStringLiteral("fab_base.png")) ||
        !LoadExisting(cover, folder + QStringLiteral("fab_cover.png")))
        return nullptr;
    // Both pictures are brought to ARGB32, because the loop below reads their rows as QRgb values.
    base = base.convertToFormat(QImage::Format_ARGB32);
    cover = cover.convertToFormat(QImage::Format_ARGB32);
    QImage texture;
    if (!texturePath.isEmpty()) {
        if (!LoadExisting(texture, texturePath))
            return nullptr;
        // The texture is stretched to the base's size without keeping its proportions, so that one
        // x and y address both pictures. The colour change comes after, on the small picture.
        texture = texture.scaled(base.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                      .convertToFormat(QImage::Format_ARGB32);
        if (colourChange)
            texture = ColorChangedPreview(texture);
    }
    const int tint[3] = {TintOf(colour.x), TintOf(colour.y), TintOf(colour.z)};
    auto result = std::make_unique<QImage>(base.size(), QImage::Format_ARGB32);
    for (int y = 0; y < base.height(); ++y) {
        const QRgb* baseRow = reinterpret_cast<const QRgb*>(base.constScanLine(y));
        const QRgb* textureRow = texture.isNull() ? nullptr : reinterpret_cast<const QRgb*>(texture.constScanLine(y));
        // A cover smaller than the base covers nothing beyond its edges.
        const QRgb* coverRow = y < cover.height() ? reinterpret_cast<const QRgb*>(cover.constScanLine(y)) : nullptr;
        QRgb* out = reinterpret_cast<QRgb*>(result->scanLine(y));
        for (int x = 0; x < base.width(); ++x) {
            const QRgb coverPixel = coverRow != nullptr && x < cover.width() ? coverRow[x] : 0u;
            // Any cover pixel that is not fully transparent replaces the fabric outright and
            // becomes opaque; there is no blending.
            if (qAlpha(coverPixel) != 0) {
                out[x] = qRgba(qRed(coverPixel), qGreen(coverPixel), qBlue(coverPixel), 255);
                continue;
            }
            const QRgb b = baseRow[x];
            // Without a texture, white stands in, which leaves the base shade times the tint.
            const QRgb t = textureRow != nullptr ? textureRow[x] : qRgb(255, 255, 255);
            auto channel = [](int textureValue, int baseValue, int tintValue) {
                // Integer division truncates after each factor: texture 200, base 128 and tint 127
                // give 25600 / 255 = 100, then 12700 / 255 = 49.
                return Clamp255(textureValue * baseValue / 255 * tintValue / 255);
            };
            out[x] = qRgba(channel(qRed(t), qRed(b), tint[0]), channel(qGreen(t), qGreen(b), tint[1]),
                           channel(qBlue(t), qBlue(b), tint[2]), 255);
        }
    }
    return result;
}

// The picture is reduced to one small tile, tinted, and repeated ten times side by side. A path
// that is no file returns null silently, while a file that cannot be decoded also shows a message.
std::unique_ptr<QImage> Library::MakeStitchThumbnail(const QString& imagePath, const vec3& colour, bool colourChange)
{
    if (!IsFile(imagePath))
        return nullptr;
    int format = FIF_UNKNOWN;
    FIBITMAP* bitmap = DecodeImageFile(imagePath, true, format);
    // The format is looked at before the bitmap, so that an unknown format and a damaged file get
    // different messages. A bitmap that came with an unknown format is still released.
    if (format == FIF_UNKNOWN) {
        if (bitmap != nullptr)
            FreeImage_Unload(bitmap);
        ShowMessage(UnsupportedImageText(imagePath));
        return nullptr;
    }
    if (bitmap == nullptr) {
        ShowMessage(UnreadableImageText(imagePath));
        return nullptr;
    }
    float scale = 1.f;
    bitmap = LimitImageSize(bitmap, scale, FILTER_BILINEAR);
    // The 32-bit version is a new bitmap, so the one it was made from is unloaded separately,
    // whether or not the conversion worked.
    FIBITMAP* bits32 = bitmap != nullptr ? FreeImage_ConvertTo32Bits(bitmap) : nullptr;
    if (bitmap != nullptr)
        FreeImage_Unload(bitmap);
    if (bits32 == nullptr) {
        ShowMessage(UnreadableImageText(imagePath));
        return nullptr;
    }
    QImage image = ToImage(bits32);
    // ToImage copied the pixels, so the bitmap can go.
    FreeImage_Unload(bits32);

    QSize tile = image.size();
    // A 205 x 41 picture becomes a 20 x 4 tile and a 200 x 4 strip. If either side is 10 or less
    // the tile keeps its full size, which avoids a zero side: 8 x 40 gives a strip of 80 x 40.
    if (image.width() > 10 && image.height() > 10)
        tile = QSize(image.width() / 10, image.height() / 10);
    image = image.scaled(tile, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32);
    if (colourChange)
        image = ColorChangedPreview(image);

    const int tint[3] = {TintOf(colour.x), TintOf(colour.y), TintOf(colour.z)};
    auto strip = std::make_unique<QImage>(tile.width() * 10, tile.height(), QImage::Format_ARGB32);
    for (int y = 0; y < tile.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb p = row[x];
            if (qAlpha(p) == 0) {
                // Fully transparent pixels are written as zero, whatever colour they carried.
                row[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            row[x] = qRgba(Clamp255(tint[0] * qRed(p) / 255), Clamp255(tint[1] * qGreen(p) / 255),
                           Clamp255(tint[2] * qBlue(p) / 255), qAlpha(p));
        }
        // The row is tinted once in the tile and then copied, so the ten repeats are identical.
        QRgb* out = reinterpret_cast<QRgb*>(strip->scanLine(y));
        for (int copy = 0; copy < 10; ++copy)
            std::copy(row, row + tile.width(), out + std::ptrdiff_t(copy) * tile.width());
    }
    return strip;
}

// The index must lie within the master list; outside it the assertion fails and the caller gets
// null.
ButtonHeadStyle* Library::GetButtonStyle(int index)
{
    ButtonHeadStyleLibrary& styles = MasterButtonStyles();
    if (!vlAssert(index >= 0 && std::size_t(index) < styles.size(), __FILE__, __LINE__))
        return nullptr;
    return styles[std::size_t(index)];
}

ButtonHoleStyle* Library::GetButtonHoleStyle(int index)
{
    ButtonHoleStyleLibrary& styles = MasterButtonHoleStyles();
    if (!vlAssert(index >= 0 && std::size_t(index) < styles.size(), __FILE__, __LINE__))
        return nullptr;
    return styles[std::size_t(index)];
}

} // namespace Velira
