// The fabric swatch and the stitch strip of the preset files, and the style lookups by position.
#include "engine/library/Library.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/util/ProgramFolders.h"

#include "support/BugReports.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLockFile>
#include <QtCore/QTemporaryDir>

using namespace Velira;

namespace library_thumbnails_test {

// Format_ARGB32 stores alpha separately and does not premultiply, so the transparent pixels that
// the tests ask for keep the colour they were given.
QImage Picture(int width, int height, const std::function<QRgb(int, int)>& pixel)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pixel(x, y));
    }
    return image;
}

// The program's swatch images, written for the test and removed afterwards.
class FabricSwatch : public ::testing::Test
{
protected:
    // The work is done here and not in a constructor because the ASSERT macros need a function
    // returning void. When one fails, the test body is skipped but TearDown still runs, which is
    // why created exists.
    void SetUp() override
    {
        const QString folder = GetProgramFolderPath() + "Preset/DefaultImage/";
        ASSERT_TRUE(QDir().mkpath(folder));
        // The swatch images live in the program folder, which every test process shares: the
        // swatch tests take turns on them.
        lock = std::make_unique<QLockFile>(folder + "swatch-test.lock");
        // Waits up to a minute. The lock has to be held before the existence checks below, or the
        // images of another running swatch test would look like real ones.
        ASSERT_TRUE(lock->tryLock(60000));
        basePath = folder + "fab_base.png";
        coverPath = folder + "fab_cover.png";
        ASSERT_FALSE(QFile::exists(basePath)) << "the test does not replace real swatch images";
        ASSERT_FALSE(QFile::exists(coverPath));
        // Set before the first save, so that TearDown also removes an image when only one of the
        // two could be written.
        created = true;
        ASSERT_TRUE(base.save(basePath));
        ASSERT_TRUE(cover.save(coverPath));
        ASSERT_TRUE(scratch.isValid());
    }
    void TearDown() override
    {
        // Images that were there before the test are not the test's to remove.
        if (created) {
            QFile::remove(basePath);
            QFile::remove(coverPath);
        }
        // The lock goes last. If it were released before the files are removed, a waiting test
        // could find them and fail its existence checks.
        lock.reset();
    }

    // 4 x 2, a different colour per pixel.
    const QImage base = Picture(4, 2, [](int x, int y) { return qRgb(40 + 50 * x, 200 - 60 * y, 100 + 10 * x); });
    // The left column is opaque blue, the rest transparent.
    const QImage cover = Picture(4, 2, [](int x, int) { return x == 0 ? qRgba(10, 20, 250, 255) : qRgba(9, 9, 9, 0); });
    QString basePath;
    QString coverPath;
    QTemporaryDir scratch;
    std::unique_ptr<QLockFile> lock;
    bool created = false;
};

} // namespace library_thumbnails_test

using namespace library_thumbnails_test;

TEST_F(FabricSwatch, TheColourAndTextureTintTheBaseWhereTheCoverIsTransparent)
{
    const QString texturePath = scratch.filePath("texture.png");
    // 2 x 1, scaled to the base's 4 x 2 without keeping the aspect ratio.
    ASSERT_TRUE(
        Picture(2, 1, [](int x, int) { return x == 0 ? qRgb(255, 128, 0) : qRgb(51, 255, 255); }).save(texturePath));
    struct Case
    {
        const char* what;
        QString texture;
        vec3 colour;
        std::function<QRgb(int, int)> expected;
    };
    // Works in integers from left to right, truncating at each division, so the order of the
    // operations affects the result. Red at (1, 0) in the textured case is 255 * 90 / 255 = 90,
    // then 90 * 127 / 255 = 44. The colour 2.0 shows why the clamp is needed: blue at x = 3 would
    // be 130 * 510 / 255 = 260 and becomes 255.
    auto channel = [](int t, int b, float c) { return std::clamp(t * b / 255 * int(c * 255.f) / 255, 0, 255); };
    const std::vector<Case> cases = {
        {"white without a texture shows the base", QString(), vec3(1.f, 1.f, 1.f),
         [&](int x, int y) { return base.pixel(x, y) | 0xff000000u; }},
        {"red keeps only the red channel", QString(), vec3(1.f, 0.f, 0.f),
         [&](int x, int y) { return qRgb(qRed(base.pixel(x, y)), 0, 0); }},
        {"texture and colour multiply into the base", texturePath, vec3(0.5f, 1.f, 2.f),
         [&](int x, int y) {
             // Each texture pixel covers two of the four columns after scaling, so the change
             // falls between x = 1 and x = 2.
             const QRgb t = x < 2 ? qRgb(255, 128, 0) : qRgb(51, 255, 255);
             const QRgb b = base.pixel(x, y);
             return qRgb(channel(qRed(t), qRed(b), 0.5f), channel(qGreen(t), qGreen(b), 1.f),
                         channel(qBlue(t), qBlue(b), 2.f));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QImage> swatch = Library::MakeFabricThumbnail(c.texture, c.colour, false);
        ASSERT_NE(swatch, nullptr);
        ASSERT_EQ(swatch->size(), base.size());
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(swatch->pixel(0, y), qRgb(10, 20, 250)) << "the cover's own colour where it is opaque";
            // Starts at 1 because the cover is opaque in column 0 and hides whatever the tint
            // produced there.
            for (int x = 1; x < 4; ++x)
                EXPECT_EQ(swatch->pixel(x, y), c.expected(x, y)) << x << ", " << y;
        }
    }
}

TEST_F(FabricSwatch, MissingImagesGiveNoSwatchAndASmallCoverCoversOnlyItself)
{
    // A texture path that cannot be loaded gives no swatch at all, rather than one without a
    // texture. Base and cover are both present here, so the texture is the only cause.
    EXPECT_EQ(Library::MakeFabricThumbnail(scratch.filePath("missing.png"), vec3(1.f, 1.f, 1.f), false), nullptr);
    ASSERT_TRUE(QFile::remove(coverPath));
    EXPECT_EQ(Library::MakeFabricThumbnail(QString(), vec3(1.f, 1.f, 1.f), false), nullptr);

    // The new cover is one opaque blue pixel. It is not stretched over the base, so (0, 1), which
    // the full cover hid, now shows the base.
    ASSERT_TRUE(cover.copy(0, 0, 1, 1).save(coverPath));
    const std::unique_ptr<QImage> swatch = Library::MakeFabricThumbnail(QString(), vec3(1.f, 1.f, 1.f), false);
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->pixel(0, 0), qRgb(10, 20, 250));
    EXPECT_EQ(swatch->pixel(0, 1), base.pixel(0, 1) | 0xff000000u);
    EXPECT_EQ(swatch->pixel(3, 1), base.pixel(3, 1) | 0xff000000u);
}

TEST(StitchStrip, TilesAreATenthRepeatedTenTimesAndTinted)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case
    {
        const char* what;
        QSize image;
        QSize strip;
    };
    // The strip is ten tiles wide and one tile high. 120 x 40 gives a 12 x 4 tile and a 120 x 4
    // strip. 8 x 40 keeps its size as the tile, since one side is not above 10. 8000 x 2000 is
    // first limited to 4096 x 1024, so its tile is 409 x 102 and the strip is 4090 wide, not 4096.
    const Case cases[] = {
        {"both sides above 10 are cut to a tenth", {120, 40}, {120, 4}},
        {"a side of 10 or less keeps the size", {8, 40}, {80, 40}},
        {"a picture larger than 4096 is limited first", {8000, 2000}, {4090, 102}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file, so the size check also shows that the strip comes
        // from the file's present contents.
        const QString path = folder.filePath("stitch.png");
        ASSERT_TRUE(Picture(c.image.width(), c.image.height(), [](int, int) { return qRgb(200, 100, 50); }).save(path));
        const std::unique_ptr<QImage> strip = Library::MakeStitchThumbnail(path, vec3(1.f, 0.5f, 0.f), false);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->size(), c.strip);
        // The last pixel belongs to the tenth tile, so the tint must reach the far end. Half
        // intensity becomes int(127.5) = 127, and 127 * 100 / 255 truncates to 49.
        EXPECT_EQ(strip->pixel(strip->width() - 1, strip->height() - 1), qRgb(200, 127 * 100 / 255, 0));
    }

    // Rows run top to bottom, each tile repeats along the strip, transparent pixels turn black.
    const QString path = folder.filePath("rows.png");
    // At 3 x 2 the picture is small enough to be used whole as the tile, so source pixels can be
    // checked one by one. The rows differ so that a vertical flip would show, and the middle of
    // the top row is white with zero alpha.
    ASSERT_TRUE(Picture(3, 2, [](int x, int y) {
                    return y == 0 ? qRgba(255, 255, 255, x == 1 ? 0 : 255) : qRgb(0, 0, 255);
                }).save(path));
    const std::unique_ptr<QImage> strip = Library::MakeStitchThumbnail(path, vec3(1.f, 1.f, 1.f), false);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->size(), QSize(30, 2));
    for (int copy = 0; copy < 10; ++copy) {
        EXPECT_EQ(strip->pixel(3 * copy, 0), qRgb(255, 255, 255));
        EXPECT_EQ(strip->pixel(3 * copy + 1, 0), qRgba(0, 0, 0, 0));
        EXPECT_EQ(strip->pixel(3 * copy + 2, 1), qRgb(0, 0, 255));
    }

    // The colour change desaturates before the tint.
    const std::unique_ptr<QImage> changed = Library::MakeStitchThumbnail(path, vec3(1.f, 1.f, 1.f), true);
    ASSERT_NE(changed, nullptr);
    // This pixel is pure blue in the picture and the tint is white, so equal channels can only
    // come from the desaturation. The grey level itself is not fixed by the test.
    const QRgb blue = changed->pixel(2, 1);
    EXPECT_TRUE(qRed(blue) == qGreen(blue) && qGreen(blue) == qBlue(blue)) << std::hex << blue;
}

TEST(StitchStrip, UnreadablePicturesAreToldInWordsWithoutABugReport)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Uses EXPECT because ASSERT cannot return from a lambda that yields a value. The file is
    // closed when the lambda ends, so the text is on disk before the path is used.
    auto write = [&](const char* name) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture at all");
        return folder.filePath(name);
    };
    struct Case
    {
        const char* what;
        QString path;
        // What the user is told; empty for nothing at all.
        QString said;
    };
    // The two written files hold the same bytes, so the ending alone decides between the
    // unsupported type message and the damaged picture message.
    const Case cases[] = {
        {"an empty path", QString(), QString()},
        {"a missing file", folder.filePath("missing.png"), QString()},
        {"an unknown type", write("stitch.dat"), "Unsupported Image file type : " + folder.filePath("stitch.dat")},
        {"a damaged picture", write("stitch.png"),
         "Failed to load the picture \"stitch.png\".\nIt is damaged or cut short, or larger than the program takes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VeliraTest::RecordingMessageBoxService boxes;
        // Built before the call so that New covers what the call reports.
        const VeliraTest::BugReportsSince reports;
        EXPECT_EQ(Library::MakeStitchThumbnail(c.path, vec3(1.f, 1.f, 1.f), false), nullptr);
        if (c.said.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty());
            continue;
        }
        // The user's own file, refused in words, with no bug report.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.back().request.text, c.said);
        EXPECT_EQ(boxes.shown.back().request.boxType, MessageBoxType::Information);
        EXPECT_FALSE(boxes.shown.back().request.coded);
        EXPECT_TRUE(reports.New().isEmpty());
    }
}

TEST(StyleLookup, StylesAreFoundByMasterPositionAndOtherPositionsFail)
{
    ButtonHeadStyle button;
    ButtonHoleStyle hole;
    Library::MasterButtonStyles().push_back(&button);
    Library::MasterButtonHoleStyles().push_back(&hole);
    // Positions are taken from the end of each list because the master lists are shared and may
    // already hold styles.
    const int last = int(Library::MasterButtonStyles().size()) - 1;
    const int lastHole = int(Library::MasterButtonHoleStyles().size()) - 1;
    EXPECT_EQ(Library::GetButtonStyle(last), &button);
    EXPECT_EQ(Library::GetButtonHoleStyle(lastHole), &hole);
    for (const int index : {-1, last + 1}) {
        SCOPED_TRACE(index);
        VeliraTest::RecordingMessageBoxService boxes;
        boxes.ExpectFatalErrors();
        EXPECT_EQ(Library::GetButtonStyle(index), nullptr);
        // The two lists can differ in length, so one past the end is worked out for each list
        // separately.
        EXPECT_EQ(Library::GetButtonHoleStyle(index == -1 ? -1 : lastHole + 1), nullptr);
        // One request comes from each of the two failed lookups.
        EXPECT_EQ(boxes.programEndRequests, 2);
    }
    // The lists hold pointers to this function's locals, which must be taken out before they go
    // out of scope. The checks above use EXPECT, so a failed one does not skip this.
    Library::MasterButtonStyles().pop_back();
    Library::MasterButtonHoleStyles().pop_back();
}
