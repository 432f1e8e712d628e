/*
 * Recolours a picture held as rows of blue, green, red and perhaps alpha bytes. ChangeColor runs a
 * fixed chain: the colours are taken out into the destination, averaged into a grey buffer,
 * equalised, squeezed and brightened, spread back over the three channels and shifted by the grey
 * adjustment; a tint may follow. Picture rows lie a pitch apart, while the grey buffer is packed
 * at one byte per pixel. The source is read in the first step alone, so it may be the same buffer
 * as the destination, and the alpha byte is not written.
 */
#include "engine/material/TextureColorChangeHelper.h"

#include "engine/solver/SolverThreads.h"

#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Velira {

namespace detail_texture_color {

// The least rows a thread of a filter takes: waking a thread for fewer costs more than it saves.
constexpr std::int64_t kRowsPerThread = 16;

} // namespace detail_texture_color

// Lightness stays on the 0..255 scale of the channels and hue is in degrees: red 200, green 100,
// blue 50 give lightness (200 + 50) / 2 = 125 and hue 50 / 150 x 60 = 20.
void RgbToHsl(int red, int green, int blue, double& hue, double& lightness, double& saturation)
{
    const int maxValue = std::max({red, green, blue});
    const int minValue = std::min({red, green, blue});
    const double d = maxValue - minValue;
    lightness = (maxValue + minValue) * 0.5;
    saturation = 0.;
    if (lightness > 0. && lightness < 1.)
        saturation = d / (lightness < 0.5 ? 2. * lightness : 2. - 2. * lightness);
    hue = 0.;
    // Grey pixels have no hue and would divide by zero. For the others exactly one of the three
    // cases applies, also when two channels tie for the maximum: red and green together take the
    // second case (-1 + 2 = 1, so 60 degrees), red and blue the first (-60, which HslToRgb lifts
    // to 300).
    if (d > 0.) {
        if (red == maxValue && green != maxValue)
            hue = (green - blue) / d;
        if (green == maxValue && blue != maxValue)
            hue = hue + (blue - red) / d + 2.;
        if (blue == maxValue && red != maxValue)
            hue = hue + (red - green) / d + 4.;
        hue *= 60.;
    }
}

void HslToRgb(double hue, double lightness, double saturation, int& red, int& green, int& blue)
{
    // An infinite hue would keep the loops below running for ever, and NaN would reach the
    // conversions to int.
    if (!std::isfinite(hue))
        hue = 0.;
    while (hue < 0.)
        hue += 360.;
    while (hue > 360.)
        hue -= 360.;
    double weights[3];
    if (hue < 120.) {
        weights[0] = static_cast<int>((120. - hue) / 60.);
        weights[1] = static_cast<int>(hue / 60.);
        weights[2] = 0.;
    } else if (hue < 240.) {
        weights[0] = 0.;
        weights[1] = static_cast<int>((240. - hue) / 60.);
        weights[2] = static_cast<int>((hue - 120.) / 60.);
    } else {
        weights[0] = static_cast<int>((hue - 240.) / 60.);
        weights[1] = 0.;
        weights[2] = static_cast<int>((360. - hue) / 60.);
    }
    int channels[3];
    for (int c = 0; c < 3; ++c) {
        // Weights can reach 2 and are capped at 1 here. With saturation 0 the factor is 1 whatever
        // the hue, and a lightness of 125 gives 1 x (1 - 125) + 250 - 1 = 125 in each channel: a
        // grey of the same lightness.
        const int factor = static_cast<int>(std::min(weights[c], 1.) * 2. * saturation + (1. - saturation));
        channels[c] = lightness < 0.5 ? static_cast<int>(factor * lightness)
                                      : static_cast<int>(factor * (1. - lightness) + 2. * lightness - 1.);
    }
    red = channels[0];
    green = channels[1];
    blue = channels[2];
}

// The data size must be exactly height x pitch and a row's pixels must fit in the pitch; 3 pixels
// of 24 bits take 9 bytes and may have a pitch of 12, which for 2 rows means 24 bytes. The
// products are 64-bit so that large sizes cannot overflow into a match. A refusal shows in
// IsValid, and a null source is left for ChangeColor to refuse.
TextureColorChangeHelper::TextureColorChangeHelper(const uchar* source, uchar* destination, int dataSize, int width,
                                                   int height, int pitch, int bitsPerPixel)
    : m_SrcData(source), m_DstData(destination), m_DataSize(dataSize), m_Width(width), m_Height(height),
      m_BitsPerPixel(bitsPerPixel), m_Pitch(pitch)
{
    if (destination == nullptr) {
        std::fputs("Failed to initialize TextureColorChanagerHelper. dst_data memory is not allocated.\n", stderr);
        return;
    }
    // Rows that do not fit their pitch would be read and written past the buffers.
    if (width < 0 || height < 0 || pitch < 0 || qint64(dataSize) != qint64(height) * pitch ||
        qint64(width) * (bitsPerPixel / 8) > pitch) {
        std::fputs("Failed to initialize TextureColorChanagerHelper. dst_data size is not valid.\n", stderr);
        return;
    }
    m_IsValid = true;
}

// Both buffers belong to the caller: the pointers are dropped, nothing is freed.
TextureColorChangeHelper::~TextureColorChangeHelper()
{
    if (!m_IsValid)
        return;
    m_SrcData = nullptr;
    m_DstData = nullptr;
    m_DataSize = m_Width = m_Height = m_Pitch = m_BitsPerPixel = 0;
    m_IsValid = false;
}

// The constructor accepts other depths, so the filters that touch picture bytes ask here first.
// Three or four channels pass; otherwise the caller's message is printed.
bool TextureColorChangeHelper::ChannelsFit(const char* operation) const
{
    const int channels = m_BitsPerPixel / 8;
    if (channels == 3 || channels == 4)
        return true;
    std::fputs(operation, stderr);
    return false;
}

void TextureColorChangeHelper::DeSaturation(const uchar* source, uchar* destination)
{
    if (!ChannelsFit("Failed to run DeSaturation in TextureColorChanagerHelper. Number of channel is not applicable "
                     "for this function.\n"))
        return;
    const int channels = m_BitsPerPixel / 8;
    // Each share is a range of rows, first included and last not. A pixel depends on no other
    // pixel, so the threads need no locking, even when source and destination are one buffer.
    ParallelShares(m_Height, detail_texture_color::kRowsPerThread, [&](std::int64_t first, std::int64_t last) {
        for (auto row = static_cast<int>(first); row < static_cast<int>(last); ++row) {
            for (int col = 0; col < m_Width; ++col) {
                const qsizetype at = qsizetype(row) * m_Pitch + qsizetype(col) * channels;
                double hue = 0.;
                double lightness = 0.;
                double saturation = 0.;
                // The bytes lie as blue, green, red, hence the offsets 2, 1, 0. The three values
                // are read before any is written, which in-place work needs.
                RgbToHsl(source[at + 2], source[at + 1], source[at], hue, lightness, saturation);
                int red = 0;
                int green = 0;
                int blue = 0;
                HslToRgb(hue, lightness, saturation, red, green, blue);
                destination[at] = static_cast<uchar>(std::clamp(blue, 0, 255));
                destination[at + 1] = static_cast<uchar>(std::clamp(green, 0, 255));
                destination[at + 2] = static_cast<uchar>(std::clamp(red, 0, 255));
            }
        }
    });
}

// A plain mean, cut to a whole number: 10, 11 and 11 give 10. The rows change from pitch to width
// here, so the grey buffer needs width x height bytes.
void TextureColorChangeHelper::ConvertRGBtoGray(const uchar* pixels, uchar* gray)
{
    if (!ChannelsFit("Failed to run ConvertRGBtoGray in TextureColorChanagerHelper. Number of channel is not "
                     "applicable for this function.\n"))
        return;
    const int channels = m_BitsPerPixel / 8;
    for (int row = 0; row < m_Height; ++row) {
        for (int col = 0; col < m_Width; ++col) {
            const uchar* pixel = pixels + qsizetype(row) * m_Pitch + qsizetype(col) * channels;
            gray[qsizetype(row) * m_Width + col] =
                static_cast<uchar>(static_cast<float>(pixel[0] + pixel[1] + pixel[2]) / 3.f);
        }
    }
}

void TextureColorChangeHelper::ConvertGrayToBGR(const uchar* gray, uchar* pixels)
{
    if (!ChannelsFit("Failed to run ConvertGrayToBGR in TextureColorChanagerHelper. Number of channel is not "
                     "applicable for this function.\n"))
        return;
    const int channels = m_BitsPerPixel / 8;
    for (int row = 0; row < m_Height; ++row) {
        for (int col = 0; col < m_Width; ++col) {
            uchar* pixel = pixels + qsizetype(row) * m_Pitch + qsizetype(col) * channels;
            // The fourth byte of a 32-bit pixel is left out, which keeps its alpha.
            pixel[0] = pixel[1] = pixel[2] = gray[qsizetype(row) * m_Width + col];
        }
    }
}

void TextureColorChangeHelper::EqualizeHistogram(uchar* gray)
{
    const qsizetype count = qsizetype(m_Width) * m_Height;
    // An empty picture would make the scale below a division by zero.
    if (count <= 0)
        return;
    qint64 cumulative[256] = {};
    for (qsizetype i = 0; i < count; ++i)
        ++cumulative[gray[i]];
    // Turns the counts into running sums: entry k is the number of pixels of value k or less, and
    // the last entry is the pixel count.
    for (int k = 1; k < 256; ++k)
        cumulative[k] += cumulative[k - 1];
    // Pixels 10, 10, 20, 30 have the sums 2, 3, 4 and a scale of 63.75, and become 127, 127, 191,
    // 255. A picture of one single value becomes 255 throughout.
    const float scale = 255.f / static_cast<float>(cumulative[255]);
    for (qsizetype i = 0; i < count; ++i)
        gray[i] =
            static_cast<uchar>(std::clamp(static_cast<int>(scale * static_cast<float>(cumulative[gray[i]])), 0, 255));
}

void TextureColorChangeHelper::AdjustContrastGamma(uchar* gray, int pivot, float gamma)
{
    // The factor is below 1 for a positive pivot, so values are drawn towards the pivot: with
    // pivot 100 it is 155 / 255, which turns 200 into 160 and 0 into 39.
    const float factor = static_cast<float>(255 - pivot) / 255.f;
    const qsizetype count = qsizetype(m_Width) * m_Height;
    for (qsizetype i = 0; i < count; ++i) {
        const int stretched =
            static_cast<int>(static_cast<float>(gray[i] - pivot) * factor + static_cast<float>(pivot));
        // For pivots from 0 to 255 the squeezed value already lies in 0..255 and the mask changes
        // nothing.
        const float t = static_cast<float>(stretched & 0xFF);
        // A gamma above 1 brightens: with 7.5, 160 becomes 239 and 39 becomes 198. Gamma must not
        // be 0.
        gray[i] = static_cast<uchar>(std::pow(t / 255.f, 1.f / gamma) * 255.f);
    }
}

// The amount is subtracted, so a positive one darkens. Clamping keeps 10 - 20 at 0, where a bare
// conversion to a byte would wrap to 246.
void TextureColorChangeHelper::AdjustGray_ThirdFilter(uchar* pixels, int amount)
{
    if (!ChannelsFit("Failed to run AdjustGray_ThirdFilter in TextureColorChanagerHelper. Wrong number of channels "
                     "in _dst_img.\n"))
        return;
    const int channels = m_BitsPerPixel / 8;
    ParallelShares(m_Height, detail_texture_color::kRowsPerThread, [&](std::int64_t first, std::int64_t last) {
        for (auto row = static_cast<int>(first); row < static_cast<int>(last); ++row) {
            for (int col = 0; col < m_Width; ++col) {
                uchar* pixel = pixels + qsizetype(row) * m_Pitch + qsizetype(col) * channels;
                for (int c = 0; c < 3; ++c)
                    pixel[c] = static_cast<uchar>(std::clamp(pixel[c] - amount, 0, 255));
            }
        }
    });
}

bool TextureColorChangeHelper::ChangeColor(int intensity, int grayAdjust)
{
    if (!m_IsValid || m_SrcData == nullptr)
        return false;
    std::vector<uchar> gray(std::size_t(m_Width) * std::size_t(m_Height));
    // The destination serves as working space from here on; equalising has to come before the
    // contrast step, which would otherwise have its result spread out again.
    DeSaturation(m_SrcData, m_DstData);
    ConvertRGBtoGray(m_DstData, gray.data());
    EqualizeHistogram(gray.data());
    // For intensities -50..50 the pivot runs from 150 down to 50 and gamma from 10 down to 5;
    // intensity 0 gives pivot 100 and gamma 7.5.
    const int pivot = 100 - intensity;
    const float gamma = (100.f - static_cast<float>(intensity + 50) * 0.5f) / 10.f;
    AdjustContrastGamma(gray.data(), pivot, gamma);
    ConvertGrayToBGR(gray.data(), m_DstData);
    // Negated because the filter subtracts: a grey adjustment of 20 makes 100 into 120.
    AdjustGray_ThirdFilter(m_DstData, -grayAdjust);
    return true;
}

bool TextureColorChangeHelper::ChangeColorWithTint(int red, int green, int blue, int intensity, int grayAdjust)
{
    if (!ChangeColor(intensity, grayAdjust))
        return false;
    if (!ChannelsFit("Failed to run ChangeColorWithTint in TextureColorChanagerHelper. Number of channel is not "
                     "applicable for this function.\n"))
        return true;
    const int channels = m_BitsPerPixel / 8;
    // In the byte order of the pixels, so that index c fits both. The tint multiplies the finished
    // grey: 255 leaves a channel as it is, and 128 turns 200 into 100.
    const float tint[3] = {static_cast<float>(blue), static_cast<float>(green), static_cast<float>(red)};
    ParallelShares(m_Height, detail_texture_color::kRowsPerThread, [&](std::int64_t first, std::int64_t last) {
        for (auto row = static_cast<int>(first); row < static_cast<int>(last); ++row) {
            for (int col = 0; col < m_Width; ++col) {
                uchar* pixel = m_DstData + qsizetype(row) * m_Pitch + qsizetype(col) * channels;
                for (int c = 0; c < 3; ++c)
                    pixel[c] = static_cast<uchar>(
                        std::clamp(static_cast<int>(tint[c] / 255.f * static_cast<float>(pixel[c])), 0, 255));
            }
        }
    });
    return true;
}

QImage ColorChangedPreview(const QImage& image)
{
    // In this format a pixel is a 32-bit number, stored on little-endian machines as blue, green,
    // red, alpha, the order the filters work in.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    // Changed in a copy of its own, which keeps the alpha the change never writes.
    QImage changed = source.copy();
    uchar* pixels = changed.bits();
    TextureColorChangeHelper helper(pixels, pixels, int(changed.sizeInBytes()), changed.width(), changed.height(),
                                    int(changed.bytesPerLine()), 32);
    // Zero for both settings is the middle of their ranges. A null image has no pixels, fails the
    // validity test and comes back as it is.
    if (!helper.IsValid() || !helper.ChangeColor(0, 0))
        return source;
    return changed;
}

} // namespace Velira
