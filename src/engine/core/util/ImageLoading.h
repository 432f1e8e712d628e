#pragma once

#include <QtCore/QString>

class QImage;
class QPixmap;
struct FIBITMAP;

// Loading any picture FreeImage can read for the interface (thumbnails, swatches, previews).
namespace Velira {

// Longest side a loaded picture keeps; larger ones are scaled down to it.
inline constexpr unsigned kMaxImageSide = 4096;

// The most memory the decoded pixels of one picture may take, at the picture's own depth and at
// the 32 bits it is converted to (512 MiB: 16384 x 8192 pixels). A picture whose header declares
// more is refused before its pixels are allocated.
inline constexpr quint64 kMaxDecodedImageBytes = quint64(512) << 20;

// Fills pixmap from the image file at path. On failure it tells the user what went wrong
// (UnsupportedImageText, or UnreadableImageText for a damaged file or one larger than
// kMaxDecodedImageBytes), returns false and leaves pixmap as it was; with refusal given, the words
// go there and nothing is shown (for a picture the user did not ask for, such as a thumbnail).
// Needs a GUI application.
bool LoadImageToPixmap(QPixmap& pixmap, const QString& path, QString* refusal = nullptr);

// What the loaders tell the user of the picture at path: of a kind no reader knows, and one whose
// pixels cannot be had (damaged, cut short or too large).
QString UnsupportedImageText(const QString& path);
QString UnreadableImageText(const QString& path);
// Why the file at path gives no picture, as the loaders word it: the first text for a file whose
// kind no reader knows, the second for one whose pixels cannot be had.
QString PictureRefusalText(const QString& path);

// The same loading into a 32-bit ARGB image, top row first; usable without a GUI application.
bool LoadImageToImage(QImage& image, const QString& path, QString* refusal = nullptr);

// Whether FreeImage tells a picture format from the file's contents; false for a folder, a missing
// file or anything else. Tells the user nothing.
bool IsKnownImageFile(const QString& path);

// When the bitmap is larger than kMaxImageSide on either side, rescales it with the given
// FreeImage filter so that its longer side becomes kMaxImageSide. The shorter side is
// kMaxImageSide times height / width for a wide picture and kMaxImageSide divided by it for a tall
// one, in single precision, cut to a whole number and at least 1. Frees the old bitmap, sets scale
// to kMaxImageSide over the longer side and returns the new one; nullptr when the rescale fails
// (the old bitmap is freed then too). Smaller bitmaps come back as they are with scale 1.
FIBITMAP* LimitImageSize(FIBITMAP* bitmap, float& scale, int filter);

// ---- Decoding a picture file for the image library ----------------------------------------------
// Reads the file at path into a new bitmap through FreeImage, with the same guards as
// LoadImageToImage against damaged and oversized files. format receives the FreeImage format
// found from the contents (and, with orByName, else from the file name); FIF_UNKNOWN (-1) when
// none. Shows nothing. Null when the type is unknown or the file cannot be decoded.
FIBITMAP* DecodeImageFile(const QString& path, bool orByName, int& format);
// --------------------------------------------------------------------------------------------------

// Writes the bitmap as a PNG file at path (FreeImage's PNG flags), replacing a file there only
// once the new one is whole; false, with *failure (when given) saying why, otherwise.
bool SavePngFile(FIBITMAP* bitmap, const QString& path, int flags = 0, QString* failure = nullptr);
// The same for a Qt image, in the format given (Qt's name, "PNG" when empty) at the quality given
// (-1: the format's default).
bool SaveImageFile(const QImage& image, const QString& path, const char* format = "PNG", int quality = -1,
                   QString* failure = nullptr);

} // namespace Velira
