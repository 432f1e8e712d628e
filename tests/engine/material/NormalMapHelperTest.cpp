#include "engine/material/NormalMapHelper.h"

#include <gtest/gtest.h>

#include <array>

#include <FreeImage.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Velira;

namespace NormalMapHelperTestDetail {

struct BitmapUnloader
{
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapUnloader>;

// A grey 32-bit bitmap whose value at (row in memory, column) the function gives.
Bitmap GreyBitmap(int width, int height, const std::function<int(int, int)>& value)
{
    Bitmap bitmap(FreeImage_Allocate(width, height, 32));
    for (int row = 0; row < height; ++row) {
        uchar* line = FreeImage_GetScanLine(bitmap.get(), row);
        for (int col = 0; col < width; ++col) {
            line[4 * col] = line[4 * col + 1] = line[4 * col + 2] = uchar(value(row, col));
            line[4 * col + 3] = 200;
        }
    }
    return bitmap;
}

const uchar* Pixel(FIBITMAP* bitmap, int row, int col)
{
    return FreeImage_GetScanLine(bitmap, row) + 4 * col;
}

// Blue, green, red, alpha of a pixel.
std::vector<int> Bgra(FIBITMAP* bitmap, int row, int col)
{
    const uchar* p = Pixel(bitmap, row, col);
    return {p[0], p[1], p[2], p[3]};
}

} // namespace NormalMapHelperTestDetail

using namespace NormalMapHelperTestDetail;

TEST(NormalMapHelper, UniformPictureOrZeroStrengthGivesTheFlatMap)
{
    const std::vector<int> flat = {255, 128, 127, 127};
    const struct
    {
        const char* what;
        float strength;
        std::function<int(int, int)> value;
    } cases[] = {
        {"uniform", 1.f, [](int, int) { return 90; }},
        {"uniform, negative strength", -1.f, [](int, int) { return 90; }},
        {"zero strength on a ramp", 0.f, [](int, int col) { return 40 * col; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap bitmap = GreyBitmap(5, 4, c.value);
        NormalMapHelper().GenerateFromBitmap(bitmap.get(), c.strength);
        // Interior and, filled from their neighbours, the borders.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col) {
                SCOPED_TRACE(testing::Message() << row << ", " << col);
                const std::vector<int> pixel = Bgra(bitmap.get(), row, col);
                EXPECT_EQ(std::vector<int>(pixel.begin(), pixel.begin() + 3),
                          std::vector<int>(flat.begin(), flat.begin() + 3));
                // Border pixels keep their own alpha.
                const bool interior = row > 0 && row < 3 && col > 0 && col < 4;
                EXPECT_EQ(pixel[3], interior ? 127 : 200);
            }
    }
}

TEST(NormalMapHelper, SlopesAcrossColumnsShowInRed)
{
    // A bright vertical stripe at column 3 of a dark picture 7 wide: brightness rises towards
    // column 3 (red below 127) and falls after it (red above 127); rows are all alike, so green
    // stays 128. A negative strength mirrors the slope.
    for (const float strength : {1.f, -1.f}) {
        SCOPED_TRACE(strength);
        Bitmap bitmap = GreyBitmap(7, 3, [](int, int col) { return col == 3 ? 255 : 0; });
        NormalMapHelper().GenerateFromBitmap(bitmap.get(), strength);
        const int rising = Pixel(bitmap.get(), 1, 2)[2];
        const int falling = Pixel(bitmap.get(), 1, 4)[2];
        EXPECT_EQ(strength > 0 ? rising < 127 : rising > 127, true) << rising;
        EXPECT_EQ(strength > 0 ? falling > 127 : falling < 127, true) << falling;
        EXPECT_EQ(Pixel(bitmap.get(), 1, 3)[2], 127);
        for (const int col : {2, 3, 4})
            EXPECT_EQ(Pixel(bitmap.get(), 1, col)[1], 128);
        // Edge pixels copy their inner neighbours.
        EXPECT_EQ(Bgra(bitmap.get(), 0, 2)[2], rising);
        EXPECT_EQ(Bgra(bitmap.get(), 2, 4)[2], falling);
    }
}

TEST(NormalMapHelper, SteepSlopesBothWaysLieInThePlaneInsteadOfFailing)
{
    // Around the centre the brightness climbs hard across both rows and columns: the slopes
    // together would make a normal longer than one; its height is then 0 (blue 127), not a NaN.
    const int values[3][3] = {{0, 0, 255}, {0, 0, 255}, {0, 255, 255}};
    Bitmap bitmap = GreyBitmap(3, 3, [&values](int row, int col) { return values[row][col]; });
    NormalMapHelper().GenerateFromBitmap(bitmap.get(), 1.f);
    EXPECT_EQ(Pixel(bitmap.get(), 1, 1)[0], 127);
    const uchar source[27] = {0, 0,   0,   0,   0, 0, 255, 255, 255, 0,   0,   0,   0,  0,
                              0, 255, 255, 255, 0, 0, 0,   255, 255, 255, 255, 255, 255};
    const std::unique_ptr<uchar[]> map = NormalMapHelper().GenerateFromPixels(source, 1.f, 3, 3, 24, 9);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map[3 * 4], 127);
    EXPECT_EQ(map[3 * 4 + 2], Pixel(bitmap.get(), 1, 1)[2]);
}

TEST(NormalMapHelper, PicturesTooSmallOrOfTheWrongDepthAreLeftAlone)
{
    Bitmap thin = GreyBitmap(6, 1, [](int, int col) { return col * 40; });
    NormalMapHelper().GenerateFromBitmap(thin.get(), 1.f);
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(Bgra(thin.get(), 0, col), (std::vector<int>{col * 40, col * 40, col * 40, 200}));

    Bitmap rgb(FreeImage_Allocate(4, 4, 24));
    const std::vector<uchar> before(FreeImage_GetBits(rgb.get()), FreeImage_GetBits(rgb.get()) + 4 * 12);
    NormalMapHelper().GenerateFromBitmap(rgb.get(), 1.f);
    EXPECT_EQ(std::vector<uchar>(FreeImage_GetBits(rgb.get()), FreeImage_GetBits(rgb.get()) + 4 * 12), before);

    NormalMapHelper().GenerateFromBitmap(nullptr, 1.f);
    const uchar pixels[6] = {};
    EXPECT_EQ(NormalMapHelper().GenerateFromPixels(pixels, 1.f, 2, 1, 24, 6), nullptr);
    EXPECT_EQ(NormalMapHelper().GenerateFromPixels(nullptr, 1.f, 4, 4, 24, 12), nullptr);
}

// The filter kinds the program never selects, on a 4 x 4 grey picture rising by 40 per column and
// 20 per row (in memory order). Interior pixels (blue, green, red) were worked out by hand from
// each kind's heights and gradient; kind 2 leaves its borders zero, the others copy them inwards.
TEST(NormalMapHelper, TheOtherFilterKindsOfPixelSources)
{
    std::vector<uchar> source(4 * 4 * 3);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            for (int channel = 0; channel < 3; ++channel)
                source[std::size_t((row * 4 + col) * 3 + channel)] = uchar(40 * col + 20 * row);
    using Pixel = std::array<int, 3>;
    struct Case
    {
        const char* what;
        int kind;
        float strength;
        Pixel at11;
        Pixel at12;
        Pixel corner;
    };
    const std::vector<Case> cases = {
        {"central differences of the mean", 0, 1.f, {133, 148, 167}, {133, 148, 167}, {133, 148, 167}},
        {"the same, strength negative", 0, -1.f, {133, 108, 87}, {133, 108, 87}, {133, 108, 87}},
        {"central differences of luminance", 1, 1.f, {247, 108, 88}, {247, 108, 89}, {247, 108, 88}},
        {"the same, strength negative", 1, -1.f, {247, 148, 166}, {247, 148, 165}, {247, 148, 166}},
        {"Sobel on the mean, no borders", 2, 1.f, {255, 208, 255}, {255, 208, 255}, {0, 0, 0}},
        {"the same, strength negative", 2, -1.f, {255, 48, 0}, {255, 48, 0}, {0, 0, 0}},
        {"zero strength is flat", 1, 0.f, {255, 128, 127}, {255, 128, 127}, {255, 128, 127}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NormalMapHelper helper(NormalMapHelper::kPackedRows, c.kind);
        const std::unique_ptr<uchar[]> map = helper.GenerateFromPixels(source.data(), c.strength, 4, 4, 24, 12);
        ASSERT_NE(map, nullptr);
        const auto pixel = [&map](int row, int col) {
            const uchar* p = map.get() + (row * 4 + col) * 3;
            return Pixel{p[0], p[1], p[2]};
        };
        EXPECT_EQ(pixel(1, 1), c.at11);
        EXPECT_EQ(pixel(1, 2), c.at12);
        EXPECT_EQ(pixel(0, 0), c.corner);
    }
    NormalMapHelper unknown(NormalMapHelper::kPackedRows, 4);
    EXPECT_EQ(unknown.GenerateFromPixels(source.data(), 1.f, 4, 4, 24, 12), nullptr);
}
