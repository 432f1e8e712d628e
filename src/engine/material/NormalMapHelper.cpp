#include "engine/material/NormalMapHelper.h"

#include "engine/solver/SolverThreads.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Velira {

namespace detail_normal_map {

// The least rows a thread of the filter takes: waking a thread for fewer costs more than it saves.
constexpr std::int64_t kRowsPerThread = 16;

uchar Luminance(const uchar* bgr)
{
    return static_cast<uchar>(0.2126 * bgr[2] + 0.7152 * bgr[1] + 0.0722 * bgr[0]);
}

uchar Encode(double value)
{
    return static_cast<uchar>(std::clamp(static_cast<int>((value + 1.) * 127.5), 0, 255));
}

// Writes the normal of (u, v, z) into a pixel as blue, green, red.
void WriteNormal(uchar* pixel, double u, double v, double z)
{
    pixel[0] = Encode(z);
    pixel[1] = static_cast<uchar>(std::clamp(255 - static_cast<int>((v + 1.) * 127.5), 0, 255));
    pixel[2] = Encode(u);
}

// The Sobel normals of the interior pixels of a luminance plane into a map of the given channels
// (packed rows); with strength 0 the flat normal.
void SobelNormals(const std::vector<uchar>& lum, int width, int height, float strength, uchar* map, int channels)
{
    const auto L = [&lum, width](int row, int col) { return int(lum[std::size_t(row) * width + col]); };
    const double h = strength < 0.f ? -1. : 1.;
    for (int i = 1; i < height - 1; ++i) {
        for (int j = 1; j < width - 1; ++j) {
            uchar* pixel = map + (std::size_t(i) * width + j) * channels;
            if (channels == 4)
                pixel[3] = 127;
            if (strength == 0.f) {
                WriteNormal(pixel, 0., 0., 1.);
                continue;
            }
            const int gx = (2 * L(i, j + 1) + L(i - 1, j + 1) + L(i + 1, j + 1)) -
                           (2 * L(i, j - 1) + L(i - 1, j - 1) + L(i + 1, j - 1));
            const int gy = (2 * L(i - 1, j) + L(i - 1, j - 1) + L(i - 1, j + 1)) -
                           (2 * L(i + 1, j) + L(i + 1, j - 1) + L(i + 1, j + 1));
            const double u = std::sin(std::atan(-gx / 255.)) * h;
            const double v = std::sin(std::atan(-gy / 255.)) * h;
            // Steep slopes in both directions can make u and v together longer than a unit vector;
            // the normal then lies in the surface plane rather than taking the root of a negative.
            const double w = std::sqrt(std::max(0., 1. - u * u - v * v));
            WriteNormal(pixel, u, v, w / strength * h);
        }
    }
}

bool SizeFits(int width, int height)
{
    if (width >= 2 && height >= 2)
        return true;
    std::fputs("Error occurs, while generating the normal map on the NormalMapHelper!!! image width or height is too "
               "small\n",
               stderr);
    return false;
}

} // namespace detail_normal_map

void NormalMapEdgeSmoothing(uchar* map, int width, int height, int channels)
{
    if (map == nullptr) {
        std::fputs("Edge Smoothing. _normal_map is NULL\n", stderr);
        return;
    }
    if (width < 2 || height < 2 || channels < 3)
        return;
    const auto pixel = [map, width, channels](int row, int col) {
        return map + (std::size_t(row) * width + col) * channels;
    };
    const auto copy = [](uchar* to, const uchar* from) { std::copy(from, from + 3, to); };
    // A few bytes a row: on one thread, sooner than waking others.
    for (int row = 1; row < height - 1; ++row) {
        copy(pixel(row, 0), pixel(row, 1));
        copy(pixel(row, width - 1), pixel(row, width - 2));
    }
    for (int col = 1; col < width - 1; ++col) {
        copy(pixel(0, col), pixel(1, col));
        copy(pixel(height - 1, col), pixel(height - 2, col));
    }
    copy(pixel(0, 0), pixel(1, 0));
    copy(pixel(0, width - 1), pixel(1, width - 1));
    copy(pixel(height - 1, 0), pixel(height - 2, 0));
    copy(pixel(height - 1, width - 1), pixel(height - 2, width - 1));
}

void NormalMapHelper::GenerateFromBitmap(FIBITMAP* bitmap, float strength)
{
    using namespace detail_normal_map;
    if (bitmap == nullptr) {
        std::fputs("Error occurs. NormalMapGenerator. _src_img is NULL!!!\n", stderr);
        return;
    }
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    if (!SizeFits(width, height) || m_SourceLayout != kPackedRows || m_FilterKind != kSobelOnLuminance)
        return;
    if (FreeImage_GetBPP(bitmap) != 32) {
        std::fputs("We have critical problem\n", stderr);
        return;
    }
    // 32-bit rows are already a multiple of 4 bytes long, so the bitmap's rows are packed.
    uchar* bits = FreeImage_GetBits(bitmap);
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    if (bits == nullptr || pitch != unsigned(width) * 4u)
        return;
    std::vector<uchar> lum(std::size_t(width) * height);
    if (strength != 0.f)
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col)
                lum[std::size_t(row) * width + col] = Luminance(bits + std::size_t(pitch) * row + 4 * col);
    SobelNormals(lum, width, height, strength, bits, 4);
    NormalMapEdgeSmoothing(bits, width, height, 4);
}

std::unique_ptr<uchar[]> NormalMapHelper::GenerateFromPixels(const uchar* source, float strength, int width, int height,
                                                             int bitsPerPixel, int /*pitch*/)
{
    using namespace detail_normal_map;
    if (source == nullptr) {
        std::fputs("Error occurs. NormalMapGenerator. _src_img is NULL!!!\n", stderr);
        return nullptr;
    }
    if (!SizeFits(width, height) || bitsPerPixel != 24 || m_SourceLayout != kPackedRows || m_FilterKind < 0 ||
        m_FilterKind > kSobelOnLuminance)
        return nullptr;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    auto map = std::make_unique<uchar[]>(count * 3);
    if (m_FilterKind == kSobelOnLuminance) {
        std::vector<uchar> lum(count);
        if (strength != 0.f)
            for (std::size_t i = 0; i < count; ++i)
                lum[i] = Luminance(source + i * 3);
        SobelNormals(lum, width, height, strength, map.get(), 3);
        NormalMapEdgeSmoothing(map.get(), width, height, 3);
        return map;
    }

    // Kinds 0 and 2 read the mean of the three channels (0..1), kind 1 the luminance (0..255).
    std::vector<double> heights(count);
    for (std::size_t i = 0; i < count; ++i) {
        const uchar* bgr = source + i * 3;
        heights[i] = m_FilterKind == 1 ? double(Luminance(bgr)) : (bgr[0] + bgr[1] + bgr[2]) / 3. / 255.;
    }
    const auto H = [&heights, width](int row, int col) { return heights[std::size_t(row) * width + col]; };
    const double h = strength < 0.f ? -1. : 1.;
    const double x = strength;
    const int kind = m_FilterKind;
    ParallelShares(height - 2, kRowsPerThread, [&](std::int64_t first, std::int64_t last) {
        for (auto i = static_cast<int>(first) + 1; i < static_cast<int>(last) + 1; ++i) {
            for (int j = 1; j < width - 1; ++j) {
                uchar* pixel = map.get() + (std::size_t(i) * width + j) * 3;
                if (x == 0.) {
                    WriteNormal(pixel, 0., 0., 1.);
                    continue;
                }
                if (kind == 0) {
                    const double u = (H(i, j + 1) - H(i, j - 1)) * h;
                    const double v = (H(i - 1, j) - H(i + 1, j)) * h;
                    WriteNormal(pixel, u, v, std::abs(u) * std::abs(v) / x * h);
                } else if (kind == 1) {
                    const double u = std::sin(std::atan(-(H(i, j + 1) - H(i, j - 1)) / 255.)) * h;
                    const double v = std::sin(std::atan(-(H(i - 1, j) - H(i + 1, j)) / 255.)) * h;
                    // As with the Sobel kind, a normal that cannot stay unit lies in the plane.
                    WriteNormal(pixel, u, v, std::sqrt(std::max(0., 1. - u * u - v * v)) / x * h);
                } else {
                    const double gx = (2 * H(i, j + 1) + H(i - 1, j + 1) + H(i + 1, j + 1)) -
                                      (2 * H(i, j - 1) + H(i - 1, j - 1) + H(i + 1, j - 1));
                    const double gy = (2 * H(i - 1, j) + H(i - 1, j - 1) + H(i - 1, j + 1)) -
                                      (2 * H(i + 1, j) + H(i + 1, j - 1) + H(i + 1, j + 1));
                    WriteNormal(pixel, gx * h, gy * h, h / x);
                }
            }
        }
    });
    // Kind 2 leaves its borders as they are (zero).
    if (kind != 2)
        NormalMapEdgeSmoothing(map.get(), width, height, 3);
    return map;
}

} // namespace Velira
