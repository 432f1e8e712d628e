// Stitch and multi-stitch previews: row placement, textured rows, dash rows and the pictures of
// stitches that draw nothing.
#include "engine/seam/StitchPreviewPainter.h"

#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"

#include "StitchTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QPixmap>

#include <limits>

using namespace Velira;
using namespace StitchTestSupport;

namespace preview_test {

// Looks at alpha alone, so the colour stored in a clear pixel does not matter. A picture of size 0
// also passes, so a caller that cares about the size has to check it separately.
bool IsTransparent(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// The fill is needed because a new QImage holds uninitialised pixels, and the alpha checks would
// then read chance values.
QImage Blank(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace preview_test

// Millimetres become whole pixels by the scale of height over 26 mm, with the fraction dropped: at
// 50 pixels, 5 mm is 9.6 and counts as 9, and 7.9375 mm is 15.3 and counts as 15. One line needs 9
// + 15 = 24 pixels and stays as it is, while three lines do not fit and shrink.
TEST(StitchPreview, RowsShrinkUntilTheyFit)
{
    const struct
    {
        float offset;
        float distance;
        int lines;
        StitchPreviewPainter::Rows rows;
    } cases[] = {
        {5.f, 7.9375f, 3, {7, 12, 3}}, // 9 + 3 x 15 = 54 > 50, once shrunk 7 + 36 = 43
        {5.f, 7.9375f, 1, {9, 15, 1}},
        {40.f, 40.f, 0, {50, 50, 0}}, // clamped to the 26 mm strip
        {0.f, 7.9375f, 2, {0, 15, 2}},
    };
    // The trace names a case by its line count, which differs in each of them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const auto rows = StitchPreviewPainter::ComputeRows(c.offset, c.distance, c.lines, 50);
        EXPECT_EQ(rows.h, c.rows.h);
        EXPECT_EQ(rows.m, c.rows.m);
        EXPECT_EQ(rows.t, c.rows.t);
    }
}

TEST(StitchPreview, TexturedRowsAreTintedBandsAboveTheOffset)
{
    // Deletes the folder with its files when it goes out of scope, so it has to outlive every
    // drawing call that reads from it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString image = dir.filePath("thread.png");
    // White thread makes the tint exact: white times the given colour is that colour, so the
    // pixels can be compared without tolerance.
    ASSERT_TRUE(WritePicture(image, Qt::white, 12, 4));
    StitchProperty stitch;
    const auto rows = StitchPreviewPainter::ComputeRows(stitch.m_Offset, stitch.m_Distance, 1, 50);
    // The pixel rows checked below all rest on this 9: in a picture 50 high the offset ends at row
    // 49 - 9 = 40, and the bands lie directly above it, with 39 as their lowest row.
    ASSERT_EQ(rows.h, 9);

    // Straight limits: a band of one pixel (5 mm over 9 pixels makes 0.3 mm less than a pixel).
    QImage straight = preview_test::Blank(200, 50);
    ASSERT_TRUE(StitchPreviewPainter::DrawTexturedRows(straight, stitch, image, {1.f, 0.f, 0.f}, rows, stitch.m_Offset,
                                                       200, false, false));
    // Both ends of the row are read to show that the band spans the full 200 pixels, and the rows
    // above and below show that it is one pixel high.
    EXPECT_EQ(straight.pixel(0, 39), qRgba(255, 0, 0, 255));
    EXPECT_EQ(straight.pixel(199, 39), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(straight.pixel(0, 38)), 0);
    EXPECT_EQ(qAlpha(straight.pixel(0, 40)), 0);

    // The larger limits of the other types: ten pixels high, drawn only over the given width.
    QImage picked = preview_test::Blank(200, 50);
    ASSERT_TRUE(StitchPreviewPainter::DrawTexturedRows(picked, stitch, image, {0.f, 0.f, 1.f}, rows, stitch.m_Offset,
                                                       100, true, false));
    // Ten pixels upwards from row 39 end at row 30, so 29 is clear. Column 50 lies inside the
    // drawn width of 100 and column 150 outside it.
    EXPECT_EQ(picked.pixel(50, 30), qRgba(0, 0, 255, 255));
    EXPECT_EQ(picked.pixel(50, 39), qRgba(0, 0, 255, 255));
    EXPECT_EQ(qAlpha(picked.pixel(50, 29)), 0);
    EXPECT_EQ(qAlpha(picked.pixel(150, 35)), 0);

    // A file that is no picture ends the drawing; a missing one only draws nothing.
    QFile broken(dir.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing writes out what QFile still holds in its buffer; before that, a reader could find
    // the file empty.
    broken.close();
    // Both calls below get this same picture, so the one transparency check at the end covers the
    // two of them.
    QImage untouched = preview_test::Blank(200, 50);
    EXPECT_FALSE(StitchPreviewPainter::DrawTexturedRows(untouched, stitch, broken.fileName(), {1.f, 1.f, 1.f}, rows,
                                                        5.f, 200, false, false));
    EXPECT_TRUE(StitchPreviewPainter::DrawTexturedRows(untouched, stitch, dir.filePath("none.png"), {1.f, 1.f, 1.f},
                                                       rows, 5.f, 200, false, false));
    EXPECT_TRUE(preview_test::IsTransparent(untouched));
}

TEST(StitchPreview, AStitchWithoutLinesGetsATransparentThumbnail)
{
    StitchProperty stitch;
    // Put in use so that the missing lines are the only reason left for an empty picture.
    stitch.m_InUse = true;
    stitch.UpdatePreviewImages();
    const Material* material = stitch.GetMaterial();
    const QPixmap* thumbnail = material->GetThumbnail();
    ASSERT_NE(thumbnail, nullptr);
    // The size is checked on its own because an empty picture would pass the transparency check as
    // well.
    EXPECT_EQ(thumbnail->size(), QSize(200, 50));
    EXPECT_TRUE(preview_test::IsTransparent(thumbnail->toImage()));
}

// Only slot 1 is set up, so each coloured pixel comes from it. Its period is the length plus the
// space, 3 + 1 = 4.
TEST(MultiStitchPreview, StraightSlotsInUseDrawDashRows)
{
    MultiStitchProperty p;
    SewingStyleStitchProperty& slot = *p.m_Stitches[1];
    slot.m_InUse = true;
    slot.m_TypeName = "Basic";
    slot.m_NumberOfLines = 2;
    slot.m_Length = 3.f;
    slot.m_Space = 1.f;
    slot.m_Period = 4.f;
    slot.GetMaterial()->m_BaseColor = {0.f, 1.f, 0.f};
    p.UpdatePreview();
    ASSERT_NE(p.m_Preview, nullptr);
    ASSERT_EQ(p.m_Preview->size(), QSize(36, 36));
    // Offset 5 mm is 6 pixels, distance 7.9375 mm is 10; dashes of 5 pixels with gaps of 1.
    const auto rows = StitchPreviewPainter::ComputeRows(5.f, 7.9375f, 2, 36);
    ASSERT_EQ(rows.h, 6);
    ASSERT_EQ(rows.m, 10);
    // The picture's bottom row is 35, so the first line lies at 35 - 6 = 29 and the second 10
    // higher, at 19. Along each, columns 0 to 4 are thread, 5 is the gap and 6 starts the next
    // dash.
    for (const int y : {29, 19}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(p.m_Preview->pixel(0, y), qRgba(0, 255, 0, 255));
        EXPECT_EQ(p.m_Preview->pixel(4, y), qRgba(0, 255, 0, 255));
        EXPECT_EQ(qAlpha(p.m_Preview->pixel(5, y)), 0);
        EXPECT_EQ(p.m_Preview->pixel(6, y), qRgba(0, 255, 0, 255));
    }
    EXPECT_EQ(qAlpha(p.m_Preview->pixel(0, 28)), 0);

    // A wider picture over the same span draws nothing right of it.
    p.BuildPreview(72, 36);
    ASSERT_EQ(p.m_Preview->width(), 72);
    EXPECT_EQ(qAlpha(p.m_Preview->pixel(40, 29)), 0);
}

// Each run leaves one reason for an empty picture: first the slots are out of use but not on the
// back, then in use with face 2, which is Back in the face list. Type and line count are set in
// both, so there would be something to draw.
TEST(MultiStitchPreview, SlotsOutOfUseOrOnTheBackLeaveItTransparent)
{
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back);
        MultiStitchProperty p;
        for (SewingStyleStitchProperty* slot : p.m_Stitches) {
            slot->m_TypeName = "Basic";
            slot->m_NumberOfLines = 1;
            slot->m_InUse = back;
            slot->m_Face = back ? 2 : 1;
        }
        p.UpdatePreview();
        ASSERT_NE(p.m_Preview, nullptr);
        EXPECT_TRUE(preview_test::IsTransparent(*p.m_Preview));
    }
}

// The counts fit an int, but a loop over all the lines would take far too long, and a count
// multiplied by a row distance can overflow. The work has to be bounded by the picture's height,
// not by the number in the file.
TEST(MultiStitchPreview, LineCountsAndLengthsFromAFileDrawOnlyWhatLiesInThePicture)
{
    const struct
    {
        const char* what;
        int lines;
        float distance;
        float space;
    } cases[] = {
        {"two billion lines at one place", 2000000000, 1.f, 0.f},
        {"two billion lines a pixel apart", 2000000000, 0.75f, 0.f},
        {"a negative distance and gap", 3, -1e30f, -5.f},
        {"a distance that is no number", 3, std::numeric_limits<float>::quiet_NaN(), 0.f},
    };
    // Thread colours from a file are any floats: they are taken within 0..1.
    const std::array<float, 3> colour{4e36f, -2.f, std::numeric_limits<float>::quiet_NaN()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MultiStitchProperty p;
        SewingStyleStitchProperty& slot = *p.m_Stitches[0];
        slot.m_InUse = true;
        slot.m_TypeName = "Basic";
        slot.m_NumberOfLines = c.lines;
        slot.m_Distance = c.distance;
        slot.m_Space = c.space;
        slot.m_Period = 3.f;
        // Expected as pure red: 4e36 is cut to 1, and both -2 and the NaN end as 0. The limiting
        // has to come before the conversion to a whole number, which C++ leaves undefined for
        // values out of range. A NaN fails every comparison, so a plain min and max may let it
        // through.
        slot.GetMaterial()->m_BaseColor = colour;
        p.UpdatePreview();
        ASSERT_NE(p.m_Preview, nullptr);
        // The first row lies h pixels above the bottom edge whatever follows it.
        const auto rows = StitchPreviewPainter::ComputeRows(5.f, c.distance, c.lines, 36);
        // The row is computed rather than written as a number, because the offset in pixels can
        // shrink with the line count and the distance.
        EXPECT_EQ(p.m_Preview->pixel(0, 35 - rows.h), qRgba(255, 0, 0, 255));
    }
}
