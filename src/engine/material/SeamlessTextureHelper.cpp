#include "engine/material/SeamlessTextureHelper.h"

#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QFile>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Velira {

namespace {

constexpr int kSize = SeamlessTextureHelper::kWorkSize;
constexpr int kRowBytes = kSize * 3;

// A mask as 1024 x 1024 pixels of 3 bytes, whatever the size and depth of its file, so that the blend
// never reads past a picture that is smaller or of another format than it expects.
FIBITMAP* LoadMask(const QString& path)
{
    FIBITMAP* loaded = FreeImage_Load(FIF_PNG, QFile::encodeName(path).constData(), 0);
    if (loaded == nullptr)
        return nullptr;
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(loaded);
    FreeImage_Unload(loaded);
    if (rgb == nullptr)
        return nullptr;
    if (int(FreeImage_GetWidth(rgb)) == kSize && int(FreeImage_GetHeight(rgb)) == kSize)
        return rgb;
    FIBITMAP* scaled = FreeImage_Rescale(rgb, kSize, kSize, FILTER_BILINEAR);
    FreeImage_Unload(rgb);
    return scaled;
}

// Bottom-up 24-bit rows of width x 3 bytes as a bitmap of that size (the rows copied).
FIBITMAP* FromPixels(const unsigned char* pixels, int width, int height)
{
    return FreeImage_ConvertFromRawBits(const_cast<BYTE*>(pixels), width, height, width * 3, 24, 0xFF0000, 0xFF00, 0xFF,
                                        FALSE);
}

// The bitmap at the size, bilinear; the bitmap itself (not a copy) when it has that size already.
FIBITMAP* Resized(FIBITMAP* bitmap, int width, int height)
{
    if (int(FreeImage_GetWidth(bitmap)) == width && int(FreeImage_GetHeight(bitmap)) == height)
        return bitmap;
    return FreeImage_Rescale(bitmap, width, height, FILTER_BILINEAR);
}

} // namespace

SeamlessTextureHelper::SeamlessTextureHelper()
    : SeamlessTextureHelper(GetAssetFolderPath() + QStringLiteral("Preferences/Horizontal.png"),
                            GetAssetFolderPath() + QStringLiteral("Preferences/vertical.png"))
{}

SeamlessTextureHelper::SeamlessTextureHelper(const QString& horizontalMaskPath, const QString& verticalMaskPath)
    : m_HorizontalMask(LoadMask(horizontalMaskPath)), m_VerticalMask(LoadMask(verticalMaskPath))
{}

SeamlessTextureHelper::~SeamlessTextureHelper()
{
    if (m_HorizontalMask != nullptr)
        FreeImage_Unload(m_HorizontalMask);
    if (m_VerticalMask != nullptr)
        FreeImage_Unload(m_VerticalMask);
}

bool SeamlessTextureHelper::MakeSeamless(int sourceWidth, int sourceHeight, const unsigned char* sourcePixels,
                                         int targetWidth, int targetHeight, unsigned char* targetPixels) const
{
    if (sourcePixels == nullptr || targetPixels == nullptr || !HasMasks() || sourceWidth <= 0 || sourceHeight <= 0 ||
        targetWidth <= 0 || targetHeight <= 0)
        return false;
    FIBITMAP* source = FromPixels(sourcePixels, sourceWidth, sourceHeight);
    if (source == nullptr)
        return false;
    FIBITMAP* original = Resized(source, kSize, kSize);
    if (original != source)
        FreeImage_Unload(source);
    if (original == nullptr)
        return false;

    // Offset by half the size both ways, then blend back towards the unshifted picture.
    std::vector<unsigned char> work(static_cast<std::size_t>(kRowBytes) * kSize);
    for (int i = 0; i < kSize; ++i) {
        const BYTE* from = FreeImage_GetScanLine(original, i);
        unsigned char* to = work.data() + static_cast<std::size_t>((i + kSize / 2) % kSize) * kRowBytes;
        for (int j = 0; j < kSize; ++j)
            std::memcpy(to + 3 * ((j + kSize / 2) % kSize), from + 3 * j, 3);
    }
    for (int i = 0; i < kSize; ++i) {
        const BYTE* unshifted = FreeImage_GetScanLine(original, i);
        const BYTE* horizontal = FreeImage_GetScanLine(m_HorizontalMask, i);
        const BYTE* vertical = FreeImage_GetScanLine(m_VerticalMask, i);
        unsigned char* row = work.data() + static_cast<std::size_t>(i) * kRowBytes;
        for (int j = 0; j < kSize; ++j) {
            const float x = float(std::max(horizontal[3 * j], vertical[3 * j])) / 255.f;
            for (int c = 0; c < 3; ++c) {
                unsigned char& w = row[3 * j + c];
                w = static_cast<unsigned char>(float(w) * (1.f - x) + float(unshifted[3 * j + c]) * x);
            }
        }
    }
    FreeImage_Unload(original);

    FIBITMAP* blended = FromPixels(work.data(), kSize, kSize);
    if (blended == nullptr)
        return false;
    FIBITMAP* target = Resized(blended, targetWidth, targetHeight);
    if (target != blended)
        FreeImage_Unload(blended);
    if (target == nullptr)
        return false;
    for (int i = 0; i < targetHeight; ++i)
        std::memcpy(targetPixels + static_cast<std::size_t>(i) * targetWidth * 3, FreeImage_GetScanLine(target, i),
                    static_cast<std::size_t>(targetWidth) * 3);
    FreeImage_Unload(target);
    return true;
}

QImage SeamlessTextureHelper::MakeMaskPicture(bool horizontal)
{
    // Full weight within 64 pixels of the middle line, falling linearly to 0 at 320 pixels from it,
    // so that the edges (512 pixels away) keep the shifted, seamless picture.
    QImage picture(kSize, kSize, QImage::Format_RGB888);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int distance = std::abs((horizontal ? x : y) - kSize / 2);
            const float t = std::clamp(float(320 - distance) / 256.f, 0.f, 1.f);
            const int weight = int(std::lround(255.f * t));
            picture.setPixel(x, y, qRgb(weight, weight, weight));
        }
    }
    return picture;
}

} // namespace Velira
