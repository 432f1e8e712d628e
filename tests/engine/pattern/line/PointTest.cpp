/*
 * Checks a single outline point: its record in the text and binary forms, the refusal of damaged
 * or far-off values, its graded sizes, its moves with a twin and its drawing. The record tests go
 * through temporary files and raw bytes, so a test can change a stored count or cut a record
 * before reading it. A point carries its current position and a list of positions per size; moves
 * and transforms have to shift both together, or choosing a size would bring back the old place.
 */
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/IPatternHost.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QXmlStreamWriter>
#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace Velira;

using PatternTest::BytesOf;
using PatternTest::StreamOf;

TEST(PointRecord, RoundTripKeepsGradedPositions)
{
    Point source({1.5f, -2.f}, false, std::vector<vec2>{{1.5f, -2.f}, {3.f, 4.f}, {5.f, 6.f}});
    PatternTest::File f(std::tmpfile());
    source.Write(f.get());
    const std::vector<unsigned char> bytes = BytesOf(f.get());
    // 8 bytes of position and 4 of size count make the 12, followed by 8 for each of the three
    // sizes: 36 in all.
    EXPECT_EQ(bytes.size(), 12u + 3u * 8u);

    PatternTest::File in = StreamOf(bytes);
    Point read;
    ASSERT_TRUE(read.Read(in.get(), 265, nullptr));
    EXPECT_EQ(read.position, source.position);
    EXPECT_EQ(read.sizePositions, source.sizePositions);
    EXPECT_EQ(read.kind, 0);
}

TEST(PointRecord, OlderVersionsHoldOneGradedPosition)
{
    // Version 50 to 90: the position only.
    const std::vector<unsigned char> binary = {0, 0, 0x80, 0x3f, 0, 0, 0, 0x40}; // (1, 2)
    // The first and the last version of this form.
    for (unsigned int version : {50u, 90u}) {
        SCOPED_TRACE(version);
        PatternTest::File in = StreamOf(binary);
        Point read;
        ASSERT_TRUE(read.Read(in.get(), version, nullptr));
        EXPECT_EQ(read.position, vec2(1, 2));
        // The record has no size list, so the read fills it with the position as the only size.
        ASSERT_EQ(read.sizePositions.size(), 1u);
        EXPECT_EQ(read.sizePositions[0], vec2(1, 2));
    }
    const std::string text = "3.5 -4 ";
    PatternTest::File in = StreamOf(std::vector<unsigned char>(text.begin(), text.end()));
    Point read;
    ASSERT_TRUE(read.Read(in.get(), 49, nullptr));
    EXPECT_EQ(read.position, vec2(3.5f, -4.f));
    EXPECT_EQ(read.sizePositions.size(), 1u);
}

TEST(PointRecord, CorruptedRecordsAreRefused)
{
    Point source({1, 2}, false, std::vector<vec2>{{1, 2}, {3, 4}});
    PatternTest::File f(std::tmpfile());
    source.Write(f.get());
    const std::vector<unsigned char> bytes = BytesOf(f.get());

    // A size count far beyond the bytes left, and a record cut short.
    std::vector<unsigned char> hugeCount = bytes;
    // Bytes 8 to 11 hold the size count, right after the two floats of the position. They now read
    // as 2147483647.
    hugeCount[8] = 0xff;
    hugeCount[9] = 0xff;
    hugeCount[10] = 0xff;
    hugeCount[11] = 0x7f;
    const std::vector<unsigned char> truncated(bytes.begin(), bytes.end() - 3);
    for (const auto& damaged : {hugeCount, truncated}) {
        PatternTest::File in = StreamOf(damaged);
        Point read;
        EXPECT_FALSE(read.Read(in.get(), 265, nullptr));
    }

    // A point, or one of its sizes, beyond the 10 km any garment lies within: the lines through it
    // would have no length a number holds.
    for (const Point& far : {Point({2e7f, 0}, false), Point({1, 2}, false, std::vector<vec2>{{1, 2}, {0, -3e38f}})}) {
        // Both values are finite floats, so a test for infinity would not catch them. In the
        // second point only a size lies out of range, so the sizes need the check as well as the
        // position.
        PatternTest::File out(std::tmpfile());
        far.Write(out.get());
        PatternTest::File in = StreamOf(BytesOf(out.get()));
        Point read;
        EXPECT_FALSE(read.Read(in.get(), 265, nullptr));
    }
    const std::string text = "3e38 1 ";
    PatternTest::File in = StreamOf(std::vector<unsigned char>(text.begin(), text.end()));
    Point read;
    EXPECT_FALSE(read.Read(in.get(), 49, nullptr));
}

TEST(PointOperations, GradedSizesMovesAndTwins)
{
    Point p({0, 0}, false, std::vector<vec2>{{0, 0}, {1, 1}, {2, 2}});
    // The point has three sizes, so index 5 falls back to the last one, (2, 2).
    p.SelectSizePosition(5);
    EXPECT_EQ(p.position, vec2(2, 2));
    p.SelectSizePosition(1);
    EXPECT_EQ(p.position, vec2(1, 1));
    Point single({7, 7}, false);
    single.SelectSizePosition(3);
    EXPECT_EQ(single.position, vec2(7, 7));

    // The twin moves by the same (not a mirrored) offset, and the twin's twin does not move.
    Point twin({1, 1}, false);
    p.SetTwin(&twin);
    // p goes from (1, 1) to (2, 0) and takes its sizes along, the last from (2, 2) to (3, 1). The
    // twin makes the same step; were it passed back, p would end at (3, -1).
    p.Move({1, -1}, true);
    EXPECT_EQ(p.position, vec2(2, 0));
    EXPECT_EQ(p.sizePositions[2], vec2(3, 1));
    EXPECT_EQ(twin.position, vec2(2, 0));

    Matrix3 shift;
    // Element 6 is the shift along x. The first size, at (1, -1) after the move, goes to (11, -1),
    // while the twin stays: a transform does not reach it.
    shift[6] = 10.f;
    p.Transform(shift);
    EXPECT_EQ(p.position, vec2(12, 0));
    EXPECT_EQ(p.sizePositions[0], vec2(11, -1));
    EXPECT_EQ(twin.position, vec2(2, 0));

    // A copy is a new element without the twin.
    Point copy(p);
    EXPECT_NE(copy.id, p.id);
    EXPECT_EQ(copy.GetTwin(), nullptr);
    EXPECT_EQ(copy.sizePositions, p.sizePositions);
}

TEST(PointOperations, XmlAndPainterDot)
{
    Point p({1.25f, 1234567.f}, false);
    QByteArray xml;
    QBuffer buffer(&xml);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    p.WriteXml(writer);
    buffer.close();
    // The writer closes the empty element with whatever comes next.
    EXPECT_TRUE(xml.startsWith("<Point X=\"1.25\" Y=\"1.23457e+06\"")) << xml.toStdString();

    // A selected, highlighted point: the highlight colour with a white centre.
    Point dot({5, 5}, true);
    dot.Highlight();
    QImage image(11, 11, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Red is the ordinary colour passed in; the highlight must replace it completely.
    dot.DrawWithPainter(painter, vec3(255, 0, 0));
    painter.end();
    const vec4 selecting = IPatternHost::DefaultAppearanceColor("SelectingColor");
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    const QColor rim = QColor::fromRgbF(selecting.x, selecting.y, selecting.z);
    int rimPixels = 0, redPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            rimPixels += image.pixelColor(x, y) == rim ? 1 : 0;
            redPixels += image.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
        }
    }
    // Only exact matches count, and blended edge pixels match neither colour, so the test asks for
    // some rim pixels instead of a fixed number.
    EXPECT_GT(rimPixels, 0);
    EXPECT_EQ(redPixels, 0);
}
