#include "FuzzTarget.h"

#include "engine/core/MessageGathering.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/library/Library.h"
#include "engine/material/Image.h"
#include "engine/project/WindowlessScene.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

#include <memory>

using namespace Velira;

namespace VeliraFuzz {

namespace ImageLoadingTarget {
namespace {

constexpr const char* kBackground = "background_image";

bool Run(const std::uint8_t* data, std::size_t size)
{
    const QuietMessages quiet("image_loading");
    const QString folder = FreshWorkFolder();
    const QString path = folder + QStringLiteral("input.img");
    if (!WriteBytes(path, data, size))
        return false;
    // The image library's readers: no GL context here, so each stops before its upload, after all
    // of the decoding and pixel work.
    {
        Image plain;
        plain.Load(path);
        Image pixels;
        const std::unique_ptr<uchar[]> rgb = pixels.GetPixelsRGB(path);
        if (rgb && (pixels.m_Width == 0 || pixels.m_Height == 0 || pixels.m_BPP != 24))
            OracleFailed("image_loading", "file pixels came without a 24-bit size");
        Image normals;
        if (normals.GenerateNormalMapPixels(path, 5) && (normals.m_Width < 2 || normals.m_Height < 2))
            OracleFailed("image_loading", "a normal map came from a picture thinner than 2 pixels");
        Image changed;
        changed.m_FilePath = path;
        changed.SetTextureColor(20, -10);
        Image map;
        map.m_FilePath = path;
        map.SetNormalMap(5);
        Image exported;
        exported.m_FilePath = path;
        exported.SaveDesaturationImage(folder + QStringLiteral("out.png"), 1.f, 0.5f, 0.25f);
    }
    QImage image;
    if (!LoadImageToImage(image, path)) {
        if (!image.isNull())
            OracleFailed("image_loading", "a refused file changed the image");
        return false;
    }
    // An accepted picture has pixels, 32-bit ARGB, and no side beyond the limit.
    if (image.isNull() || image.format() != QImage::Format_ARGB32 || image.width() < 1 || image.height() < 1 ||
        image.width() > int(kMaxImageSide) || image.height() > int(kMaxImageSide))
        OracleFailed("image_loading", "an accepted picture is not a 32-bit image within the size limit");
    return true;
}

// The picture set as the 3D window's background (Display > Background, File > Open of a picture, a
// project's background), through the scene and the library's texture load. Without a GL context
// here no texture can be made: a picture counts as read when its load got as far as that upload,
// the one thing it complains of. A background that is not set leaves none, and no texture in the
// library.
bool RunBackground(const std::uint8_t* data, std::size_t size)
{
    const QuietMessages quiet(kBackground);
    const QString path = FreshWorkFolder() + QStringLiteral("background.img");
    if (!WriteBytes(path, data, size))
        return false;
    SceneGraphTest::WindowlessScene scene;
    const std::size_t textures = Library::Textures().size();
    MessageGathering gathered;
    const bool set = scene.SetBackgroundImage(path);
    if (set != (scene.backgroundTexture != nullptr))
        OracleFailed(kBackground, "the background's answer disagrees with the texture it holds");
    if (!set && Library::Textures().size() != textures)
        OracleFailed(kBackground, "a background picture that was not set left a texture in the library");
    scene.HasTransparentBackground();
    const QStringList uploadOnly = {QCoreApplication::translate("Velira::Image", "Failed to create OpenGL texture.")};
    const bool read = set || gathered.Texts() == uploadOnly;
    gathered.Drop();
    return read;
}

// A small true-colour TGA, uncompressed (image type 2) or run-length encoded (type 10), bottom row
// first. Qt writes no TGA, so the file is laid out by hand: the 18-byte header, then 3 x 2 pixels as
// blue, green, red.
QByteArray HandMadeTarga(bool runLength)
{
    const unsigned char header[18] = {
        0, 0, static_cast<unsigned char>(runLength ? 10 : 2), 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 24, 0};
    QByteArray file(reinterpret_cast<const char*>(header), sizeof header);
    const unsigned char red[3] = {0, 0, 255};
    const unsigned char blue[3] = {255, 0, 0};
    if (runLength) {
        // A run of three red pixels (0x80 | count - 1), then three raw pixels (count - 1).
        file += char(0x82);
        file += QByteArray(reinterpret_cast<const char*>(red), 3);
        file += char(0x02);
        for (const unsigned char* pixel : {blue, red, blue})
            file += QByteArray(reinterpret_cast<const char*>(pixel), 3);
    } else {
        for (const unsigned char* pixel : {red, red, red, blue, red, blue})
            file += QByteArray(reinterpret_cast<const char*>(pixel), 3);
    }
    return file;
}

// A small run-length PCX of 8 bits a pixel with its palette: 4 x 2 pixels, a row of colour 1 over a
// row of colour 2, each row one run (0xC0 | count, then the value), then the mark 0x0C and the 256
// colours.
QByteArray HandMadePcx()
{
    QByteArray header(128, '\0');
    header[0] = 0x0A; // the maker's mark
    header[1] = 5;    // version
    header[2] = 1;    // run-length encoded
    header[3] = 8;    // bits a pixel of a plane
    header[8] = 3;    // the window's right, from 0
    header[10] = 1;   // the window's bottom, from 0
    header[65] = 1;   // planes
    header[66] = 4;   // bytes per line
    header[68] = 1;   // a colour palette
    QByteArray palette(769, '\0');
    palette[0] = 0x0C;
    palette[4] = char(0xff); // colour 1 red
    palette[8] = char(0xff); // colour 2 green
    return header + QByteArray("\xC4\x01\xC4\x02", 4) + palette;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // A 6 x 4 picture with a colour ramp and half-transparent pixels, written by Qt's image writer.
    QImage picture(6, 4, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(40 * x, 60 * y, 200 - 30 * x, x % 2 == 0 ? 255 : 128));
    const struct
    {
        const char* format;
        QImage image;
    } written[] = {
        {"PNG", picture},
        {"PNG", picture.convertToFormat(QImage::Format_Indexed8)},
        {"PNG", picture.convertToFormat(QImage::Format_Grayscale8)},
        {"BMP", picture.convertToFormat(QImage::Format_RGB32)},
        {"JPEG", picture.convertToFormat(QImage::Format_RGB32)},
    };
    for (const auto& [format, image] : written) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format))
            seeds.push_back(bytes);
    }
    seeds.push_back(HandMadeTarga(false));
    seeds.push_back(HandMadeTarga(true));
    seeds.push_back(HandMadePcx());
}

} // namespace
} // namespace ImageLoadingTarget

const Target kImageLoading = {"image_loading", ImageLoadingTarget::Run, ImageLoadingTarget::WriteSeeds};
const Target kBackgroundImage = {ImageLoadingTarget::kBackground, ImageLoadingTarget::RunBackground,
                                 ImageLoadingTarget::WriteSeeds};

} // namespace VeliraFuzz
