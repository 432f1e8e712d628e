#include "engine/core/util/ImageLoading.h"

#include "engine/core/Messages.h"
#include "engine/core/util/ImageHeaders.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <FreeImage.h>

#include <algorithm>
#include <memory>

namespace Velira {

namespace ImageLoadingDetail {

QString Translate(const char* text)
{
    return QCoreApplication::translate("Velira::ImageLoading", text);
}

struct BitmapUnloader
{
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, BitmapUnloader>;

// A picture that does not read is the user's file, told in words (no bug report): in a box, or to
// the caller that tells it itself.
bool Refuse(const QString& text, QString* refusal)
{
    if (refusal != nullptr)
        *refusal = text;
    else
        ShowMessage(text);
    return false;
}

// No compression a picture format uses packs more than this many bytes of pixels into one byte of
// the file (deflate reaches about 1032, LZW about 2730). A file smaller than its declared pixels
// divided by this cannot hold them, whatever it says: refused before its pixels are allocated.
constexpr quint64 kMaxCompressionRatio = 4096;

// Whether the picture's pixels fit in kMaxDecodedImageBytes, judged from its header alone: read by
// FreeImage where it can read a header on its own, by our own reading of the header otherwise.
bool DeclaredSizeFits(FREE_IMAGE_FORMAT format, const QByteArray& localPath)
{
    QFile file(QFile::decodeName(localPath));
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return false;
    const qint64 fileSize = file.size();
    const uchar* bytes = file.map(0, fileSize);
    if (bytes == nullptr)
        return false;
    ImageHeaders::DeclaredSize declared;
    const bool portableMap = format == FIF_PBM || format == FIF_PBMRAW || format == FIF_PGM || format == FIF_PGMRAW ||
                             format == FIF_PPM || format == FIF_PPMRAW || format == FIF_PFM;
    if ((format == FIF_ICO && !ImageHeaders::IconLayoutFits(bytes, fileSize)) ||
        (format == FIF_TARGA && !ImageHeaders::TargaLayoutFits(bytes, fileSize)) ||
        (format == FIF_PCX && !ImageHeaders::PcxLayoutFits(bytes, fileSize)) ||
        (portableMap && !ImageHeaders::PortableMapHeaderFits(bytes, fileSize)))
        return false;
    if (FreeImage_FIFSupportsNoPixels(format)) {
        const BitmapPtr header(FreeImage_Load(format, localPath.constData(), FIF_LOAD_NOPIXELS));
        if (!header)
            return false;
        declared.pixels = quint64(FreeImage_GetWidth(header.get())) * FreeImage_GetHeight(header.get());
        declared.bitsPerPixel = FreeImage_GetBPP(header.get());
    } else if (!ImageHeaders::ReadDeclaredSize(format, bytes, fileSize, declared)) {
        return false;
    }
    const quint64 ownBits = std::max<quint64>(1u, declared.bitsPerPixel);
    const quint64 bitsPerPixel = std::max<quint64>(32u, ownBits);
    if (declared.pixels > kMaxDecodedImageBytes * 8 / bitsPerPixel)
        return false;
    // The data must be able to hold what the header declares.
    return (declared.pixels * ownBits + 7) / 8 <= quint64(fileSize) * kMaxCompressionRatio;
}

} // namespace ImageLoadingDetail

FIBITMAP* LimitImageSize(FIBITMAP* bitmap, float& scale, int filter)
{
    scale = 1.f;
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    if (width <= kMaxImageSide && height <= kMaxImageSide)
        return bitmap;

    // The short side comes from the ratio of the sides, height / width, not from the short side
    // times the factor: 165 x (4096 / 5280) in floats is 127.99.., one row short of the 128 that the
    // ratio 1/32 gives exactly. Single precision throughout: 4096 through the ratio of 15 x 5120 is
    // 12 columns in floats and 11 in doubles.
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    const auto side = static_cast<float>(kMaxImageSide);
    int newWidth = int(kMaxImageSide);
    int newHeight = int(kMaxImageSide);
    if (width < height) {
        scale = side / static_cast<float>(height);
        newWidth = static_cast<int>(side / ratio);
    } else {
        scale = side / static_cast<float>(width);
        newHeight = static_cast<int>(ratio * side);
    }
    // A sliver thinner than the scale step would round to nothing; keep it one pixel wide.
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, std::max(newWidth, 1), std::max(newHeight, 1),
                                         static_cast<FREE_IMAGE_FILTER>(filter));
    FreeImage_Unload(bitmap);
    return scaled;
}

FIBITMAP* DecodeImageFile(const QString& path, bool orByName, int& format)
{
    using namespace ImageLoadingDetail;
    const QByteArray localPath = path.toLocal8Bit();
    FREE_IMAGE_FORMAT found = FreeImage_GetFileType(localPath.constData(), 0);
    if (found == FIF_UNKNOWN && orByName)
        found = FreeImage_GetFIFFromFilename(localPath.constData());
    format = found;
    if (found == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(found))
        return nullptr;
    if (!DeclaredSizeFits(found, localPath))
        return nullptr;
    return FreeImage_Load(found, localPath.constData(), 0);
}

bool IsKnownImageFile(const QString& path)
{
    return QFileInfo(path).isFile() && FreeImage_GetFileType(path.toLocal8Bit().constData(), 0) != FIF_UNKNOWN;
}

QString UnsupportedImageText(const QString& path)
{
    return ImageLoadingDetail::Translate(QT_TRANSLATE_NOOP("Velira::ImageLoading", "Unsupported Image file type : ")) +
           path;
}

QString UnreadableImageText(const QString& path)
{
    return ImageLoadingDetail::Translate(QT_TRANSLATE_NOOP("Velira::ImageLoading",
                                                           "Failed to load the picture \"%1\".\nIt is damaged or cut "
                                                           "short, or larger than the program takes."))
        .arg(QFileInfo(path).fileName());
}

QString PictureRefusalText(const QString& path)
{
    return IsKnownImageFile(path) ? UnreadableImageText(path) : UnsupportedImageText(path);
}

bool LoadImageToImage(QImage& image, const QString& path, QString* refusal)
{
    using namespace ImageLoadingDetail;
    const auto unreadable = [&path, refusal] { return Refuse(UnreadableImageText(path), refusal); };
    const QByteArray localPath = path.toLocal8Bit();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(localPath.constData(), 0);
    if (format == FIF_UNKNOWN)
        return Refuse(UnsupportedImageText(path), refusal);
    if (!DeclaredSizeFits(format, localPath))
        return unreadable();

    BitmapPtr loaded(FreeImage_Load(format, localPath.constData(), 0));
    if (!loaded)
        return unreadable();
    float scale = 1.f;
    BitmapPtr limited(LimitImageSize(loaded.release(), scale, FILTER_BICUBIC));
    if (!limited)
        return unreadable();
    // Pixel types FreeImage cannot bring to 32 bits (floating-point HDR, complex) end here too.
    const BitmapPtr pixels(FreeImage_ConvertTo32Bits(limited.get()));
    limited.reset();
    if (!pixels)
        return unreadable();

    const unsigned width = FreeImage_GetWidth(pixels.get());
    const unsigned height = FreeImage_GetHeight(pixels.get());
    const unsigned pitch = FreeImage_GetPitch(pixels.get());
    const uchar* bits = FreeImage_GetBits(pixels.get());
    if (bits == nullptr || width == 0 || height == 0 || pitch < width * 4u)
        return unreadable();

    // FreeImage's 32-bit pixels lie in memory as blue, green, red, alpha, which is ARGB32 on a
    // little-endian machine; its rows run bottom to top. The pixels are copied out of the bitmap
    // first: mirroring a one-row picture changes nothing and would hand back the bitmap's memory.
    const QImage view(bits, int(width), int(height), qsizetype(pitch), QImage::Format_ARGB32);
    image = view.copy().mirrored(false, true);
    return true;
}

bool LoadImageToPixmap(QPixmap& pixmap, const QString& path, QString* refusal)
{
    QImage image;
    if (!LoadImageToImage(image, path, refusal))
        return false;
    pixmap = QPixmap::fromImage(image, Qt::AutoColor);
    return true;
}

bool SaveImageFile(const QImage& image, const QString& path, const char* format, int quality, QString* failure)
{
    ReplacingFile file(path);
    if (!file.Open() || image.isNull() ||
        !image.save(file.Device(), format != nullptr && *format != '\0' ? format : "PNG", quality))
        file.Fail(QCoreApplication::translate("Velira::ImageLoading", "The picture could not be written."));
    const bool written = file.Commit();
    if (!written && failure != nullptr)
        *failure = file.Error();
    return written;
}

bool SavePngFile(FIBITMAP* bitmap, const QString& path, int flags, QString* failure)
{
    ReplacingFile file(path);
    // FreeImage writes by name: it writes the temporary file, which replaces path when whole.
    if (bitmap == nullptr || !file.Open(ReplacingFile::Face::ByName)) {
        if (failure != nullptr)
            *failure = file.Error();
        return false;
    }
    if (FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(file.TemporaryPath()).constData(), flags) == FALSE)
        file.Fail(QCoreApplication::translate("Velira::ImageLoading", "The picture could not be written."));
    const bool written = file.Commit();
    if (!written && failure != nullptr)
        *failure = file.Error();
    return written;
}

} // namespace Velira
