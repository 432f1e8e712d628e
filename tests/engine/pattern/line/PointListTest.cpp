/*
 * Checks how a list of outline points is read, written, copied, searched and filled for a move.
 * The record tests write a list to a temporary file, take its bytes, alter or cut them and read
 * them back through a new stream; the version number passed to the read decides between the text
 * and the binary form. The move tests use an outline with one line of each kind, whose
 * neighbouring lines share a corner, so that one selected point can concern two lines. Ownership
 * runs through all of it: an owning list deletes its points, while a list collected for a move
 * only refers to points of the outline.
 */
#include "engine/pattern/line/PointList.h"
#include "engine/core/interchange/PacxRecords.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/piece/Pattern.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QXmlStreamWriter>

using namespace Velira;

using PatternTest::BytesOf;
using PatternTest::StreamOf;

namespace PointListTestDetail {

// Four corners and one line of every kind, owned here: a straight line, a quadratic curve, a curve
// through points, a Bezier chain and an arc, each between corner i and corner i + 1.
struct PointOutline
{
    // Six corners at x = 0, 10, ... 50 carry five lines, line k running from corner k to corner k
    // + 1. k is also passed as the line's kind.
    PointOutline()
    {
        for (int i = 0; i < 6; ++i)
            corners.push_back(new Point(vec2(10.f * static_cast<float>(i), 0.f), false));
        // The entries must stand in the order of the LineKind values, because the index becomes
        // the kind. The control points of entry k lie between x = 10k and 10(k + 1), for example
        // 23 and 27 for k = 2.
        const std::vector<std::vector<vec2>> controls = {
            {}, {{5, 5}}, {{23, 4}, {27, 4}}, {{33, 3}, {37, 3}, {38, 3}}, {{45, 5}}};
        for (std::size_t k = 0; k < controls.size(); ++k)
            lines.push_back(
                new Line(corners[k], corners[k + 1], controls[k], static_cast<qint32>(k), ElementGID(), ElementGID()));
    }
    // Works only because the constructor adds exactly one line of each kind, in the order of the
    // enum.
    Line& Of(LineKind kind) { return *lines[static_cast<std::size_t>(kind)]; }

    // Declared before the lines, so the lines are destroyed first, while the corners they point to
    // still exist.
    PointList corners{true};
    LineList lines{true};
};

// Copies the pointers in list order, so that two collections compare by identity of their points,
// not by position.
std::vector<Point*> Collected(const PointList& list)
{
    return {list.begin(), list.end()};
}

} // namespace PointListTestDetail

using PointListTestDetail::Collected;
using PointListTestDetail::PointOutline;

TEST(PointList, RecordRoundTripAndTextForm)
{
    PointList source(true);
    source.push_back(new Point({1, 2}, false));
    source.push_back(new Point({3, 4}, false, std::vector<vec2>{{3, 4}, {5, 6}, {7, 8}}));
    PatternTest::File f(std::tmpfile());
    source.Write(f.get());
    const std::vector<unsigned char> bytes = BytesOf(f.get());
    // The list count takes 4 bytes. Each point takes 8 for its position, 4 for its size count and
    // 8 per size; the first point, built without sizes, still stores one. That makes 4 + 20 + 36 =
    // 60.
    EXPECT_EQ(bytes.size(), 4u + (12u + 8u) + (12u + 3u * 8u));

    // Reading replaces and deletes what an owning list held.
    PointList read(true);
    read.push_back(new Point({9, 9}, false));
    PatternTest::File in = StreamOf(bytes);
    ASSERT_TRUE(read.Read(in.get(), 265, nullptr));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1]->position, vec2(3, 4));
    EXPECT_EQ(read[1]->sizePositions, source[1]->sizePositions);

    // Below version 50 the list is text: a header with the count, then one x y pair per point.
    // Reading into the same list again also shows that the two earlier points are replaced, not
    // added to.
    const std::string text = "PointCount: 2\n1 2 3.5 -4 \n";
    PatternTest::File textIn = StreamOf(std::vector<unsigned char>(text.begin(), text.end()));
    ASSERT_TRUE(read.Read(textIn.get(), 49, nullptr));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1]->position, vec2(3.5f, -4.f));

    // A version-50 record starts with the binary count, not with the text header.
    PatternTest::File wrongForm = StreamOf(std::vector<unsigned char>(text.begin(), text.end()));
    // The letters "Poin" read as a little-endian count give about 1.85 billion, far more points
    // than the stream can hold.
    EXPECT_FALSE(read.Read(wrongForm.get(), 50, nullptr));
}

TEST(PointList, CorruptedRecordsFailWithoutReadingPastTheEnd)
{
    PointList source(true);
    source.push_back(new Point({1, 2}, false));
    PatternTest::File f(std::tmpfile());
    source.Write(f.get());
    std::vector<unsigned char> bytes = BytesOf(f.get());
    {
        // A count far beyond the bytes left.
        std::vector<unsigned char> huge = bytes;
        // Together the four bytes read as 2147483647, the largest signed 32-bit number. It is
        // positive, so a test for negative counts alone would let it through.
        huge[0] = huge[1] = huge[2] = 0xff;
        huge[3] = 0x7f;
        PatternTest::File in = StreamOf(huge);
        PointList read(true);
        EXPECT_FALSE(read.Read(in.get(), 265, nullptr));
        EXPECT_TRUE(read.empty());
    }
    // The whole record is 24 bytes, 4 + 12 + 8, and each cut from 1 to 23 has to fail, whether it
    // ends inside the count, the position or the size.
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        PatternTest::File in = StreamOf(std::vector<unsigned char>(bytes.begin(), bytes.begin() + cut));
        PointList read(true);
        EXPECT_FALSE(read.Read(in.get(), 265, nullptr));
    }
}

TEST(PointList, CopiesKeepChalkPointsOnTheGivenPattern)
{
    Pattern pattern, other;
    PointList source(true);
    source.push_back(new Point({1, 2}, true, 2));
    auto* chalk = new ParametricChalkPoint(&pattern, {3, 4}, 5, vec3(0.2f, 0.3f, 0.5f), 0);
    // Set to something other than -1, so that the reset in the copy can be seen.
    chalk->triangleIndex = 5;
    source.push_back(chalk);

    PointList copy(true);
    copy.push_back(new Point({9, 9}, false));
    // Replaces the point the copy already held. A plain point stays plain and keeps its kind and
    // selection; a chalk point stays a chalk point but is tied to the pattern given here, and its
    // triangle index starts again at -1.
    copy.CopyFrom(source, &other);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_NE(copy[0], source[0]);
    EXPECT_EQ(dynamic_cast<ParametricChalkPoint*>(copy[0]), nullptr);
    EXPECT_EQ(copy[0]->position, vec2(1, 2));
    EXPECT_EQ(copy[0]->kind, 2);
    EXPECT_TRUE(copy[0]->IsSelected());
    auto* chalkCopy = dynamic_cast<ParametricChalkPoint*>(copy[1]);
    ASSERT_NE(chalkCopy, nullptr);
    EXPECT_EQ(chalkCopy->pattern, &other);
    EXPECT_EQ(chalkCopy->triangleIndex, -1);
}

TEST(PointList, NearestPointPrefersTheEarlierOfEqualDistances)
{
    PointList list(true);
    EXPECT_EQ(list.FindNearestPoint({0, 0}), nullptr);
    list.push_back(new Point({1, 0}, false));
    list.push_back(new Point({-1, 0}, false));
    list.push_back(new Point({0, 0.5f}, false));
    EXPECT_EQ(list.FindNearestPoint({0, 0}), list[2]);
    // From (0, -2) the first two points are both about 2.24 away and the third 2.5, so the tie
    // decides and the earlier point wins.
    EXPECT_EQ(list.FindNearestPoint({0, -2}), list[0]);
}

TEST(PointList, SelectedPointsOfAMoveEachOnce)
{
    PointOutline o;
    Line& straight = o.Of(LineKind::Straight);
    straight.Select();
    // Corner 1 now qualifies twice, through its selected line and by itself, and corner 4 belongs
    // to two lines; each may appear only once, or a move would shift it twice.
    straight.m_EndPoint->Select();
    o.corners[4]->Select(); // end of the Bezier chain, start of the arc

    PointList moved(true);
    moved.CollectSelectedPoints(o.lines);
    // The list was made owning, but the collected points belong to the outline. Had the flag
    // stayed set, both lists would delete them.
    EXPECT_FALSE(moved.owning);
    // Sorted by address on both sides, so the test does not fix the order of collection.
    std::vector<Point*> got = Collected(moved);
    std::sort(got.begin(), got.end());
    std::vector<Point*> expected = {o.corners[0], o.corners[1], o.corners[4]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
}

TEST(PointList, ControlPointsOfAMoveByMode)
{
    PointOutline o;
    const auto controlsOf = [&](LineKind kind) {
        return std::vector<Point*>(o.Of(kind).m_ControlPoints.begin(), o.Of(kind).m_ControlPoints.end());
    };
    const auto collect = [&](int mode) {
        PointList list;
        list.CollectControlPoints(o.lines, mode);
        return Collected(list);
    };
    // Mode 0: a quadratic curve only through its selected line, the other curves also through a
    // selected end point.
    o.corners[1]->Select(); // ends the quadratic curve's start
    // Corner 1 also ends the straight line, but that one has no control points to offer.
    EXPECT_TRUE(collect(0).empty());
    o.corners[1]->Deselect();
    o.corners[3]->Select(); // end of the curve through points, start of the Bezier chain
    std::vector<Point*> expected = controlsOf(LineKind::CubicCurve);
    const std::vector<Point*> bezier = controlsOf(LineKind::CubicBezier);
    expected.insert(expected.end(), bezier.begin(), bezier.end());
    EXPECT_EQ(collect(0), expected);
    // Without this the curve through points would still be collected in the next step through its
    // end point, although it is not selected.
    o.corners[3]->Deselect();

    o.Of(LineKind::QuadraticCurve).Select();
    o.Of(LineKind::CubicBezier).Select();
    o.Of(LineKind::Arc).Select();
    expected = controlsOf(LineKind::QuadraticCurve);
    expected.insert(expected.end(), bezier.begin(), bezier.end());
    const std::vector<Point*> arc = controlsOf(LineKind::Arc);
    expected.insert(expected.end(), arc.begin(), arc.end());
    EXPECT_EQ(collect(0), expected);
    // Mode 1: Bezier chains and arcs contribute nothing.
    EXPECT_EQ(collect(1), controlsOf(LineKind::QuadraticCurve));

    // Mode 2: the first selected control point of all lines, and nothing more.
    for (Line* line : o.lines)
        line->Deselect();
    // The second of three control points, so a result holding the whole chain or its first point
    // would fail. The arc's selected point comes later in line order and must be left out.
    o.Of(LineKind::CubicBezier).m_ControlPoints[1]->Select();
    o.Of(LineKind::Arc).m_ControlPoints[0]->Select();
    EXPECT_EQ(collect(2), std::vector<Point*>{o.Of(LineKind::CubicBezier).m_ControlPoints[1]});
    EXPECT_TRUE(collect(3).empty());
}

TEST(PointList, GradedSizesAndInterchangeRecords)
{
    PointList list(true);
    list.push_back(new Point({0, 0}, false, std::vector<vec2>{{0, 0}, {1, 1}}));
    list.push_back(new Point({5, 5}, false));
    // One point with that size is enough: the second point has no size 1.
    EXPECT_TRUE(list.HasSizePosition(1));
    EXPECT_FALSE(list.HasSizePosition(2));
    list.SelectSizePosition(1);
    EXPECT_EQ(list[0]->position, vec2(1, 1));
    EXPECT_EQ(list[1]->position, vec2(5, 5)); // past its last size: the last one

    PointElement a;
    a.x = 2;
    a.y = 3;
    a.sizes = {{2, 3}, {4, 5}};
    std::vector<const PointElement*> records = {&a};
    // Adds to the two points already there and leaves the vector of records empty; the records
    // themselves stay with the caller.
    list.AppendFromPointElements(std::move(records));
    EXPECT_TRUE(records.empty());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2]->position, vec2(2, 3));
    EXPECT_EQ(list[2]->sizePositions, a.sizes);
    EXPECT_FALSE(list[2]->IsSelected());
}

TEST(PointList, XmlListsEveryPoint)
{
    PointList list(true);
    list.push_back(new Point({1.5f, 2}, false));
    list.push_back(new Point({-3, 0.25f}, false));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    list.WriteXml(writer);
    // The writer leaves the last empty element open until something follows. Ending the document
    // closes it and adds a newline, which is why the result is trimmed.
    writer.writeEndDocument();
    EXPECT_EQ(buffer.data().trimmed().toStdString(), "<Point X=\"1.5\" Y=\"2\"/><Point X=\"-3\" Y=\"0.25\"/>");
}
