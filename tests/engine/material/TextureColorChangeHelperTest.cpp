#include "engine/material/TextureColorChangeHelper.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

TEST(TextureColorChange, ConversionThroughLightnessGivesTheMeanOfMaxAndMin)
{
    struct Case
    {
        int red, green, blue;
        int grey;
    };
    const Case cases[] = {
        {200, 100, 50, 125}, {77, 77, 77, 77}, {0, 0, 0, 0}, {255, 255, 255, 255}, {10, 250, 30, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.red << " " << c.green << " " << c.blue);
        double hue = 0.;
        double lightness = 0.;
        double saturation = 0.;
        RgbToHsl(c.red, c.green, c.blue, hue, lightness, saturation);
        int red = -1;
        int green = -1;
        int blue = -1;
        HslToRgb(hue, lightness, saturation, red, green, blue);
        EXPECT_EQ(red, c.grey);
        EXPECT_EQ(green, c.grey);
        EXPECT_EQ(blue, c.grey);
    }
    // Only where max + min is 1 does the colour keep a saturation, and so its hue.
    double hue = 0.;
    double lightness = 0.;
    double saturation = 0.;
    RgbToHsl(1, 0, 0, hue, lightness, saturation);
    int red = -1;
    int green = -1;
    int blue = -1;
    HslToRgb(hue, lightness, saturation, red, green, blue);
    EXPECT_EQ(red, 1);
    EXPECT_EQ(green, 0);
    EXPECT_EQ(blue, 0);
}

TEST(TextureColorChange, IntensityAndGreyAdjustmentOfATwoLevelPicture)
{
    // Half the pixels black, half white: equalised to 127 and 255, then contrast and gamma by the
    // intensity (pivot 150 and gamma 10 at -50, pivot 50 and gamma 5 at 50), then raised by the grey
    // adjustment and clamped.
    struct Case
    {
        int intensity;
        int grayAdjust;
        int dark;
        int light;
    };
    const Case cases[] = {
        {50, 0, 215, 246},
        {-50, 0, 240, 247},
        {50, 20, 235, 255},
        {50, -220, 0, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intensity << " " << c.grayAdjust);
        // 2 x 2 pixels of 32 bits; alpha bytes 9 and 99 must survive.
        std::vector<uchar> pixels = {0, 0, 0, 9, 255, 255, 255, 99, 255, 255, 255, 9, 0, 0, 0, 99};
        TextureColorChangeHelper helper(pixels.data(), pixels.data(), int(pixels.size()), 2, 2, 8, 32);
        ASSERT_TRUE(helper.ChangeColor(c.intensity, c.grayAdjust));
        const std::vector<uchar> expected = {
            uchar(c.dark),  uchar(c.dark),  uchar(c.dark),  9, uchar(c.light), uchar(c.light), uchar(c.light), 99,
            uchar(c.light), uchar(c.light), uchar(c.light), 9, uchar(c.dark),  uchar(c.dark),  uchar(c.dark),  99};
        EXPECT_EQ(pixels, expected);
    }
}

TEST(TextureColorChange, TintScalesEachChannelAndPaddingIsLeftAlone)
{
    // 3 x 1 pixels of 24 bits in a row of pitch 12: three padding bytes that must stay.
    const std::vector<uchar> source = {255, 255, 255, 255, 255, 255, 255, 255, 255, 0xAB, 0xAB, 0xAB};
    std::vector<uchar> output(12, 0xAB);
    TextureColorChangeHelper helper(source.data(), output.data(), 12, 3, 1, 12, 24);
    ASSERT_TRUE(helper.ChangeColorWithTint(255, 0, 51, 50, 0));
    // A white picture equalises to 255 and stays 246 at intensity 50; the tint keeps red, drops
    // green and takes a fifth of blue (blue, green, red in memory).
    for (int pixel = 0; pixel < 3; ++pixel) {
        SCOPED_TRACE(pixel);
        EXPECT_EQ(output[3 * pixel], uchar(49));
        EXPECT_EQ(output[3 * pixel + 1], uchar(0));
        EXPECT_EQ(output[3 * pixel + 2], uchar(246));
    }
    EXPECT_EQ(output[9], 0xAB);
    EXPECT_EQ(output[11], 0xAB);
}

TEST(TextureColorChange, BuffersThatDoNotFitAreRefused)
{
    std::vector<uchar> pixels(16, 77);
    const std::vector<uchar> before = pixels;
    struct Case
    {
        const char* what;
        uchar* destination;
        int dataSize, width, height, pitch;
    };
    const Case cases[] = {
        {"no destination", nullptr, 16, 2, 2, 8},
        {"size is not height x pitch", pixels.data(), 12, 2, 2, 8},
        {"rows longer than the pitch", pixels.data(), 16, 3, 2, 8},
        {"negative width", pixels.data(), 16, -2, 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextureColorChangeHelper helper(pixels.data(), c.destination, c.dataSize, c.width, c.height, c.pitch, 32);
        EXPECT_FALSE(helper.IsValid());
        EXPECT_FALSE(helper.ChangeColor(0, 0));
        EXPECT_FALSE(helper.ChangeColorWithTint(1, 2, 3, 0, 0));
        EXPECT_EQ(pixels, before);
    }
    // Two channels are not colour pixels: the steps leave them as they are.
    TextureColorChangeHelper twoChannels(pixels.data(), pixels.data(), 16, 4, 2, 8, 16);
    twoChannels.ChangeColor(0, 10);
    EXPECT_EQ(pixels, before);
}
