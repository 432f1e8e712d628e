/*
 * Builds the picture of one stitch repeat from a source picture and caches it on disk under a name
 * made of the measurements. ProvideStitchImage is the entry that ties the steps together: it works
 * out the name, renders only if no such file exists, and returns the path. Rendering decodes the
 * source, turns millimetres into pixels with the picture's resolution, rescales, brings the
 * colours to 3 or 4 bytes per pixel and copies the rows behind an empty gap. Each step checks its
 * result before the next one uses it, and bitmaps are held in owning pointers so that early
 * returns free them.
 */
#include "engine/core/Messages.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/material/ImageLibrary.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <FreeImage.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace Velira {

namespace detail_stitch_image {

// Lets a unique_ptr free FreeImage bitmaps, which must go through FreeImage_Unload and not delete.
struct StitchBitmapUnloader
{
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using StitchBitmapPtr = std::unique_ptr<FIBITMAP, StitchBitmapUnloader>;

// The refusals say what went wrong with the user's picture or values in words; %1 is the picture's
// path, %2 a detail of the refusal.
void Refuse(const char* message, const QString& path = {}, const QString& detail = {})
{
    // The context given here must equal the one in the QT_TRANSLATE_NOOP marks at the calls, or
    // the translation is not found.
    QString text = QCoreApplication::translate("Velira::ImageLibrary", message);
    // Both values go in with one arg call, which replaces the markers in a single pass, so a path
    // that itself contains "%2" is left as it is.
    if (text.contains(QLatin1String("%2")))
        text = text.arg(QDir::toNativeSeparators(path), detail);
    else if (text.contains(QLatin1String("%1")))
        text = text.arg(QDir::toNativeSeparators(path));
    ShowMessage(text);
}

// Micrometres of a millimetre value, as the generated names carry them (truncated).
long long Micrometres(float millimetres)
{
    // 2.5 gives 2500, while 0.7 gives 699, because the nearest float lies just below 0.7. Values
    // that are not finite or are huge give 0, which keeps the cast to an integer defined.
    const double value = std::trunc(double(millimetres) * 1000.);
    return std::isfinite(value) && std::fabs(value) < 1e15 ? static_cast<long long>(value) : 0;
}

// A pixel count of a length at a resolution, truncated after adding rounding; -1 when it is not
// a count a picture can have.
long long Pixels(float millimetres, qint32 dotsPerMeter, double rounding)
{
    // With 5.2 mm at 2835 dots per metre the product is 14.742: rounding 0.5 gives 15 and rounding
    // 0 gives 14. A resolution of 0 gives 0 pixels, which the caller refuses as a width or height.
    const double value = std::trunc(double(millimetres) / 1000. * double(dotsPerMeter) + rounding);
    return std::isfinite(value) && value >= 0. && value <= double(kMaxImageSide) * 16. ? static_cast<long long>(value)
                                                                                       : -1;
}

} // namespace detail_stitch_image

using namespace detail_stitch_image;

QString ImageLibrary::GenerateNewFileName(const QString& sourcePath, float length, float space, float thickness)
{
    if (sourcePath.isEmpty()) {
        std::fputs("ImageLibrary::GenerateNewFileName:: error. sFileName is NULL-string\n", stderr);
        return {};
    }
    const QFileInfo source(sourcePath);
    QString folder = source.absoluteDir().absolutePath() + QStringLiteral("/Generated/");
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    // The folder is tested again instead of relying on the result of mkpath, and the fallback puts
    // its own path into the same variable.
    if (!QFileInfo(folder).isDir() && !GetNewTemporaryFolder(folder))
        return {};
    // For "cloth.png" with 2.5, 0.5 and 0.25 mm the name is "cloth_L2500_S500_T250.png". The arg
    // calls apply to the literal alone, so percent signs in the folder or base name are not taken
    // for markers.
    return folder + source.completeBaseName() +
           QStringLiteral("_L%1_S%2_T%3.")
               .arg(Micrometres(length))
               .arg(Micrometres(space))
               .arg(Micrometres(thickness)) +
           source.suffix();
}

bool ImageLibrary::GenerateStitchImage(const QString& sourcePath, const QString& targetPath, float length, float space,
                                       float thickness)
{
    // The log lines of the refusals go to the discarding logger: only the messages remain.
    if (!(length > 0.f) || !(space >= 0.f) || !(thickness > 0.f)) {
        // The tests above are negated comparisons so that a NaN, for which every comparison is
        // false, is refused too.
        Refuse(QT_TRANSLATE_NOOP("Velira::ImageLibrary",
                                 "The stitch picture cannot be made: the stitch length and the thread thickness "
                                 "must be above zero, and the space between stitches must not be below zero."));
        return false;
    }
    if (sourcePath.isEmpty()) {
        std::fputs("ImageLibrary::GenerateStitchImage:: error. srcName is NULL-string\n", stderr);
        Refuse(QT_TRANSLATE_NOOP("Velira::ImageLibrary", "The stitch picture cannot be made: no picture is given."));
        return false;
    }
    const QFileInfo source(sourcePath);
    if (!source.isFile()) {
        Refuse(QT_TRANSLATE_NOOP("Velira::ImageLibrary",
                                 "The stitch picture cannot be made: the picture %1 does not exist."),
               sourcePath);
        return false;
    }
    const QString absolute = source.absoluteFilePath();
    int format = FIF_UNKNOWN;
    StitchBitmapPtr loaded(DecodeImageFile(absolute, true, format));
    // An unknown format is told apart from a bitmap that failed to decode, so the user learns
    // whether the kind of file or its content is the problem.
    if (format == FIF_UNKNOWN) {
        std::fprintf(stderr, "ImageLibrary::GenerateStitchImage:: Unsupported Image File Type (%s)\n",
                     absolute.toLocal8Bit().constData());
        Refuse(QT_TRANSLATE_NOOP("Velira::ImageLibrary",
                                 "The stitch picture cannot be made from %1: it is not a kind of picture the "
                                 "program reads."),
               absolute);
        return false;
    }
    float scale = 1.f;
    // The bitmap is handed over with release, and whatever comes back is owned from here on; a
    // null result ends in the next check.
    if (loaded)
        loaded.reset(LimitImageSize(loaded.release(), scale, FILTER_BILINEAR));
    if (!loaded) {
        std::fputs("ImageLibrary::GenerateStitchImage: Image Loading Error!!\n", stderr);
        Refuse(QT_TRANSLATE_NOOP("Velira::ImageLibrary",
                                 "The stitch picture cannot be made from %1: the picture cannot be read; the file "
                                 "may be damaged."),
               absolute);
        return false;
    }
    qint32 dotsPerMeterX = 0;
    qint32 dotsPerMeterY = 0;
    Image::ReadExifDotsPerMeter(loaded.get(), dotsPerMeterX, dotsPerMeterY);
    // Width and height are rounded to the nearest pixel, but the gap is truncated, so a space
    // below one pixel gives no gap at all.
    const long long width = Pixels(length, dotsPerMeterX, 0.5);
    const long long height = Pixels(thickness, dotsPerMeterY, 0.5);
    const long long gap = Pixels(space, dotsPerMeterX, 0.);
    const auto bits = int(FreeImage_GetBPP(loaded.get()));
    const int bytes = bits == 32 ? 4 : 3;
    // A stitch whose repeat would be no picture, or larger than any picture the program loads, is
    // refused like a failed rescale.
    const bool sized = width > 0 && height > 0 && gap >= 0 &&
                       quint64(gap + width) * quint64(height) * quint64(bytes) <= kMaxDecodedImageBytes;
    // The signs are checked first, so the -1 of Pixels never reaches the unsigned product or the
    // casts to int.
    StitchBitmapPtr rescaled(sized ? FreeImage_Rescale(loaded.get(), int(width), int(height), FILTER_BILINEAR)
                                   : nullptr);
    if (!rescaled) {
        Refuse(QT_TRANSLATE_NOOP("Velira::ImageLibrary",
                                 "The stitch picture cannot be made from %1 at this stitch length and thread "
                                 "thickness: it would be too large, or too small to show."),
               absolute);
        return false;
    }
    StitchBitmapPtr converted;
    // Pictures of fewer than 24 bits, palette ones (1, 4 and 8 bits) among them, take their colours
    // into a 24-bit copy; deeper colour channels than 8 bits are not turned down into a stitch.
    if (bits == 1 || bits == 4 || bits == 8 || bits == 16) {
        // The depth tested is that of the source, since rescaling may already have changed the
        // depth of a palette picture; the conversion gives 24 bits in either case.
        converted.reset(FreeImage_ConvertTo24Bits(rescaled.get()));
    } else if (bits != 24 && bits != 32) {
        std::fprintf(stderr, "ImageLibrary::GenerateStitchImage: m_BPP(=%d) is not applicable !!\n", bits);
        Refuse(QT_TRANSLATE_NOOP("Velira::ImageLibrary",
                                 "The stitch picture cannot be made from %1: pictures of %2 bits per pixel cannot "
                                 "be used. Save the picture with 8 bits per colour channel and choose it again."),
               absolute, QString::number(bits));
        return false;
    }
    FIBITMAP* stitch = converted ? converted.get() : rescaled.get();
    // The row copy below counts on exactly this number of bytes per pixel and would read wrongly
    // from any other depth.
    if (stitch == nullptr || int(FreeImage_GetBPP(stitch)) != bytes * 8) {
        Refuse(QT_TRANSLATE_NOOP("Velira::ImageLibrary",
                                 "The stitch picture cannot be made from %1: its colours cannot be converted."),
               absolute);
        return false;
    }

    const auto rowWidth = std::size_t(gap + width);
    const std::size_t pitch = rowWidth * std::size_t(bytes);
    // The zero fill is what makes the gap: black pixels, and with 4 bytes per pixel an alpha of 0
    // as well.
    std::vector<BYTE> buffer(pitch * std::size_t(height), 0);
    for (long long row = 0; row < height; ++row) {
        const BYTE* line = FreeImage_GetScanLine(stitch, int(row));
        // Only the pixels are copied, not the padding of FreeImage's rows. With a gap of 2, a
        // width of 5 and 3 bytes per pixel the pitch is 21, and row 1 takes its 15 bytes at offset
        // 21 + 6 = 27.
        std::memcpy(buffer.data() + std::size_t(row) * pitch + std::size_t(gap) * std::size_t(bytes), line,
                    std::size_t(width) * std::size_t(bytes));
    }
    // Rows were copied in FreeImage's own order, bottom row first, hence FALSE for top-down. The
    // pixels are copied into the new bitmap, so the buffer need not outlive it.
    StitchBitmapPtr result(FreeImage_ConvertFromRawBits(buffer.data(), int(rowWidth), int(height), int(pitch),
                                                        bytes * 8, 0xFF0000, 0xFF00, 0xFF, FALSE));
    if (result && bytes == 4)
        result.reset(FreeImage_ConvertTo32Bits(result.get()));
    // A bitmap that could not be made counts as a failed save and gets the same message.
    const bool saved = result && SavePngFile(result.get(), targetPath, PNG_DEFAULT);
    if (!saved) {
        std::fputs("ImageLibrary::GenerateStitchImage: Failed to save the generated image. !!\n", stderr);
        Refuse(QT_TRANSLATE_NOOP("Velira::ImageLibrary", "The stitch picture cannot be saved as %1."), targetPath);
    }
    return saved;
}

QString ImageLibrary::ProvideStitchImage(const QString& sourcePath, float length, float space, float thickness)
{
    // The name is worked out once and passed on, because a second call could answer with a
    // different temporary folder.
    const QString target = GenerateNewFileName(sourcePath, length, space, thickness);
    if (target.isEmpty())
        return {};
    if (!QFileInfo::exists(target) && !GenerateStitchImage(sourcePath, target, length, space, thickness))
        return {};
    return QFileInfo::exists(target) ? target : QString();
}

} // namespace Velira
