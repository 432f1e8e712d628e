// Captured pictures made to tile: shifted by half their size and blended back through the masks.
#include "engine/material/SeamlessTextureHelper.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace {

constexpr int kSize = SeamlessTextureHelper::kWorkSize;

// A mask picture of weight 0 but for the 255 block of rows [rowFrom, rowTo) and columns
// [columnFrom, columnTo); rows counted from the bottom, as the pixels are.
QString WriteMask(const QTemporaryDir& dir, const char* name, int rowFrom, int rowTo, int columnFrom, int columnTo)
{
    QImage mask(kSize, kSize, QImage::Format_RGB888);
    mask.fill(Qt::black);
    for (int row = rowFrom; row < rowTo; ++row)
        for (int column = columnFrom; column < columnTo; ++column)
            mask.setPixel(column, kSize - 1 - row, qRgb(255, 255, 255));
    const QString path = dir.filePath(name);
    return mask.save(path, "PNG") ? path : QString();
}

// Each pixel's three bytes tell its row and column apart (blue, green: row; red: column).
std::vector<unsigned char> Gradient(int width, int height)
{
    std::vector<unsigned char> pixels(std::size_t(width) * height * 3);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            unsigned char* p = &pixels[(std::size_t(row) * width + column) * 3];
            p[0] = static_cast<unsigned char>(row & 0xFF);
            p[1] = static_cast<unsigned char>(row >> 8);
            p[2] = static_cast<unsigned char>(column & 0xFF);
        }
    return pixels;
}

const unsigned char* At(const std::vector<unsigned char>& pixels, int width, int row, int column)
{
    return &pixels[(std::size_t(row) * width + column) * 3];
}

} // namespace

TEST(SeamlessTextureHelper, ShiftedWhereTheMasksAreZeroAndUnshiftedWhereEitherIsFull)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The horizontal mask is full over rows 100..199, the vertical one over columns 700..799.
    SeamlessTextureHelper helper(WriteMask(dir, "h.png", 100, 200, 0, kSize),
                                 WriteMask(dir, "v.png", 0, kSize, 700, 800));
    ASSERT_TRUE(helper.HasMasks());
    const std::vector<unsigned char> source = Gradient(kSize, kSize);
    std::vector<unsigned char> target(source.size());
    ASSERT_TRUE(helper.MakeSeamless(kSize, kSize, source.data(), kSize, kSize, target.data()));
    const struct
    {
        int row, column;
        bool unshifted;
    } cases[] = {{10, 20, false}, {600, 300, false}, {1023, 1023, false}, {150, 20, true},
                 {10, 750, true}, {150, 750, true},  {512, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << ", " << c.column);
        const int fromRow = c.unshifted ? c.row : (c.row + kSize / 2) % kSize;
        const int fromColumn = c.unshifted ? c.column : (c.column + kSize / 2) % kSize;
        const unsigned char* got = At(target, kSize, c.row, c.column);
        const unsigned char* expected = At(source, kSize, fromRow, fromColumn);
        EXPECT_EQ(got[0], expected[0]);
        EXPECT_EQ(got[1], expected[1]);
        EXPECT_EQ(got[2], expected[2]);
    }
}

TEST(SeamlessTextureHelper, ACameraFrameIsWorkedOnAtFullSizeAndScaledBackInPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString h = dir.filePath("Horizontal.png");
    const QString v = dir.filePath("vertical.png");
    ASSERT_TRUE(SeamlessTextureHelper::MakeMaskPicture(true).save(h, "PNG"));
    ASSERT_TRUE(SeamlessTextureHelper::MakeMaskPicture(false).save(v, "PNG"));
    SeamlessTextureHelper helper(h, v);
    ASSERT_TRUE(helper.HasMasks());

    // A 320 x 240 frame that darkens to the left: its own left and right edges do not match.
    const int width = 320, height = 240;
    std::vector<unsigned char> frame(std::size_t(width) * height * 3);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            std::fill_n(&frame[(std::size_t(row) * width + column) * 3], 3, column * 255 / (width - 1));
    ASSERT_TRUE(helper.MakeSeamless(width, height, frame.data(), width, height, frame.data()));
    // Away from the middle cross the picture is shifted: its new left and right edges are the former
    // middle and match each other.
    for (const int row : {0, 20, 220, 239}) {
        SCOPED_TRACE(row);
        EXPECT_NEAR(At(frame, width, row, 0)[0], 128, 8);
        EXPECT_NEAR(At(frame, width, row, width - 1)[0], 128, 8);
    }
    // Over the middle columns the unshifted picture comes back.
    EXPECT_NEAR(At(frame, width, 20, width / 2)[0], 128, 8);
    EXPECT_NEAR(At(frame, width, 20, width / 2 + 10)[0], 136, 8);

    // The shipped masks are 0 along the edges and full in the middle.
    const QImage mask = SeamlessTextureHelper::MakeMaskPicture(true);
    EXPECT_EQ(qBlue(mask.pixel(0, 300)), 0);
    EXPECT_EQ(qBlue(mask.pixel(kSize - 1, 300)), 0);
    EXPECT_EQ(qBlue(mask.pixel(kSize / 2, 300)), 255);
    EXPECT_EQ(qBlue(SeamlessTextureHelper::MakeMaskPicture(false).pixel(300, kSize / 2)), 255);
}

TEST(SeamlessTextureHelper, WithoutMasksFramesPassUnchanged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SeamlessTextureHelper helper(dir.filePath("none.png"), dir.filePath("vertical.png"));
    EXPECT_FALSE(helper.HasMasks());
    std::vector<unsigned char> frame = Gradient(64, 32);
    const std::vector<unsigned char> before = frame;
    EXPECT_FALSE(helper.MakeSeamless(64, 32, frame.data(), 64, 32, frame.data()));
    EXPECT_EQ(frame, before);
    EXPECT_FALSE(helper.MakeSeamless(64, 32, nullptr, 64, 32, frame.data()));
}
