#include "engine/pattern/line/DummyShape2D.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "support/RecordBytes.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velira;
using PatternTest::BytesOf;
using PatternTest::StreamOf;

namespace DummyShape2DTestDetail {

std::vector<unsigned char> TextBytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

bool AllChalkPoints(const Shape2D& shape)
{
    for (const Point* point : shape.m_PointList) {
        if (dynamic_cast<const ParametricChalkPoint*>(point) == nullptr)
            return false;
    }
    return true;
}

ParametricPoint Picked(Pattern* pattern, const vec2& position, qint32 triangle)
{
    ParametricPoint point;
    point.pattern = pattern;
    point.position = position;
    point.triangleIndex = triangle;
    point.weights = vec3(1, 0, 0);
    return point;
}

} // namespace DummyShape2DTestDetail

using namespace DummyShape2DTestDetail;

TEST(DummyShape2D, ChalkShapesFromPickedClothLocations)
{
    Pattern piece;
    PatternTest::MeshSquare(piece);
    piece.BuildTriangleSearchGrid();
    const DummyShape2D closed(&piece,
                              {Picked(&piece, {1, 1}, 0), Picked(&piece, {9, 2}, 0), Picked(&piece, {1, 1}, 1)});
    EXPECT_EQ(closed.type, ElementType::DummyShape2D);
    EXPECT_EQ(closed.dummyType, 4);
    EXPECT_EQ(closed.parent, &piece);
    EXPECT_EQ(closed.m_Color, AppearanceRgb("ChalkShapeColor"));
    EXPECT_TRUE(closed.m_IsDummy);
    EXPECT_FALSE(closed.m_RenderFold);
    ASSERT_EQ(closed.m_PointList.size(), 3u);
    EXPECT_TRUE(AllChalkPoints(closed));
    // The last location repeats the first: a closing line of no length.
    ASSERT_EQ(closed.m_LineList.size(), 3u);
    EXPECT_EQ(closed.m_LineList[2]->m_StartPoint, closed.m_PointList[2]);
    EXPECT_EQ(closed.m_LineList[2]->m_EndPoint, closed.m_PointList[0]);

    const DummyShape2D open(&piece, {Picked(&piece, {1, 1}, 0), Picked(&piece, {9, 2}, 0), Picked(&piece, {5, 8}, 1)});
    EXPECT_EQ(open.m_LineList.size(), 2u);
    EXPECT_FALSE(open.m_LineList.IsClosed());

    // A reference outline built from coordinates is made of chalk points on its pattern too.
    DummyShape2D marker({{2, 2}, {4, 2}, {4, 4}, {2, 4}}, {0, 0, 0, 0}, &piece, 3, true);
    EXPECT_EQ(marker.dummyType, 3);
    EXPECT_TRUE(AllChalkPoints(marker));
    EXPECT_EQ(dynamic_cast<ParametricChalkPoint*>(marker.m_PointList[0])->pattern, &piece);
    // Updating the chalk points anchors them in the pattern's mesh.
    marker.UpdateChalkPoints();
    EXPECT_TRUE(marker.m_PointList[0]->IsAttached());
}

TEST(DummyShape2D, BinaryRecordsCarryKindAndTagFromVersion65)
{
    Pattern piece;
    DummyShape2D outline({{0, 0}, {10, 0}, {10, 10}}, {0, 0, 0}, &piece, 4, true);
    outline.dummyTag = 77;
    const PatternTest::File stream(std::tmpfile());
    outline.Write(stream.get());
    const std::vector<unsigned char> bytes = BytesOf(stream.get());

    DummyShape2D read;
    ASSERT_TRUE(read.Read(StreamOf(bytes).get(), 265, &piece, QString(), 0));
    EXPECT_EQ(read.dummyType, 4);
    EXPECT_EQ(read.dummyTag, 77);
    EXPECT_EQ(read.parent, &piece);
    EXPECT_EQ(read.m_Color, AppearanceRgb("ChalkShapeColor"));
    ASSERT_EQ(read.m_PointList.size(), 3u);
    EXPECT_TRUE(AllChalkPoints(read));
    EXPECT_EQ(read.m_LineList.size(), 3u);
    const PatternTest::File again(std::tmpfile());
    read.Write(again.get());
    EXPECT_EQ(BytesOf(again.get()), bytes);
    // Cut short before the tag: corrupted.
    const std::vector<unsigned char> cut(bytes.begin(), bytes.end() - 2);
    EXPECT_FALSE(DummyShape2D().Read(StreamOf(cut).get(), 265, &piece, QString(), 0));

    // A version-64 record: two points (positions only), no lines, no texts, the kind and no tag.
    VeliraTest::RecordBytes old;
    old.Flag(false).Flag(true) << 1.f << 0.f << quint32(0);
    for (float value : {1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f})
        old << value;
    old << quint32(2) << vec2(1, 2) << vec2(3, 4) << quint32(0) << quint32(0) << qint32(3);
    DummyShape2D older;
    ASSERT_TRUE(older.Read(StreamOf(old.data).get(), 64, &piece, QString(), 0));
    EXPECT_EQ(older.dummyType, 3);
    EXPECT_EQ(older.dummyTag, 0);
    EXPECT_TRUE(AllChalkPoints(older));
}

TEST(DummyShape2D, TextRecordsOfEarlyFiles)
{
    Pattern piece;
    // Version 49 names the kind instead of the colour; points read as plain points become chalk
    // points, so that the shape writes what its reader expects.
    const std::string v49 = "DummyType: 4\nIsHole: 0\nFolded: 1\nTransformer: 1 0 5 0 1 0\nPointCount: 3\n"
                            "0 0 10 0 10 10 LineCount: 2\nLINE 0 1 0 0 0 10000000 0.8 LINE 1 2 0 0 0 10000000 0.8 \n";
    DummyShape2D chalk;
    ASSERT_TRUE(chalk.Read(StreamOf(TextBytes(v49)).get(), 49, &piece, QString(), 0));
    EXPECT_EQ(chalk.dummyType, 4);
    EXPECT_EQ(chalk.m_Color, AppearanceRgb("ChalkShapeColor"));
    EXPECT_TRUE(chalk.m_RenderFold);
    EXPECT_EQ(chalk.m_Matrix[6], 5.f);
    ASSERT_EQ(chalk.m_PointList.size(), 3u);
    EXPECT_TRUE(AllChalkPoints(chalk));
    ASSERT_EQ(chalk.m_LineList.size(), 2u);
    EXPECT_EQ(chalk.m_LineList[1]->m_EndPoint, chalk.m_PointList[2]);
    EXPECT_EQ(chalk.m_OwnedPointList.size(), 3u);

    // Before 49 the colour is stored, before 43 there is no fold line.
    const std::string v40 = "Color: 0.25 0.5 0.75\nIsHole: 1\nTransformer: 1 0 0 0 1 0\nPointCount: 2\n"
                            "1 2 3 4 LineCount: 1\nLINE 0 1 0 0 0 10000000 0.8 \n";
    DummyShape2D reference;
    ASSERT_TRUE(reference.Read(StreamOf(TextBytes(v40)).get(), 40, &piece, QString(), 0));
    EXPECT_EQ(reference.m_Color, vec3(0.25f, 0.5f, 0.75f));
    EXPECT_TRUE(reference.m_IsHole);
    EXPECT_EQ(reference.dummyType, 1);
    // A line naming a point the record does not hold.
    const std::string broken = "Color: 0.25 0.5 0.75\nIsHole: 1\nTransformer: 1 0 0 0 1 0\nPointCount: 2\n"
                               "1 2 3 4 LineCount: 1\nLINE 0 2 0 0 0 10000000 0.8 \n";
    EXPECT_FALSE(DummyShape2D().Read(StreamOf(TextBytes(broken)).get(), 40, &piece, QString(), 0));
}

TEST(DummyShape2D, OlderSeparateChalkShapesHangUnderTheirPointsPattern)
{
    Pattern first;
    Pattern second;
    const std::vector<Pattern*> patterns = {&first, &second};
    // Two chalk points named by pattern index 0 from base 1 (the second pattern), one line.
    ParametricChalkPoint a(&second, vec2(1, 1), 0, vec3(1, 0, 0), 0);
    ParametricChalkPoint b(&second, vec2(4, 1), 0, vec3(0, 1, 0), 0);
    // The older record: the point record, the pattern index, then the anchor as the chalk point's
    // writer ends with it.
    const auto chalkRecord = [](const ParametricChalkPoint& point) {
        const PatternTest::File pointPart(std::tmpfile());
        point.Point::Write(pointPart.get());
        const PatternTest::File whole(std::tmpfile());
        point.Write(whole.get());
        std::vector<unsigned char> bytes = BytesOf(pointPart.get());
        const std::vector<unsigned char> all = BytesOf(whole.get());
        const std::ptrdiff_t anchorStart = static_cast<std::ptrdiff_t>(bytes.size());
        VeliraTest::RecordBytes index;
        index << qint32(0);
        bytes.insert(bytes.end(), index.data.begin(), index.data.end());
        bytes.insert(bytes.end(), all.begin() + anchorStart, all.end());
        return bytes;
    };
    VeliraTest::RecordBytes record;
    record << quint32(2);
    for (const ParametricChalkPoint* point : {&a, &b}) {
        const std::vector<unsigned char> bytes = chalkRecord(*point);
        record.data.insert(record.data.end(), bytes.begin(), bytes.end());
    }
    Point start({0, 0}, false);
    Point end({1, 0}, false);
    Line line(&start, &end);
    const PatternTest::File lineRecord(std::tmpfile());
    line.Write(lineRecord.get());
    record << quint32(1);
    const std::vector<unsigned char> lineBytes = BytesOf(lineRecord.get());
    record.data.insert(record.data.end(), lineBytes.begin(), lineBytes.end());

    DummyShape2D shape;
    ASSERT_TRUE(shape.ReadChalkShape(StreamOf(record.data).get(), 262, patterns, 1));
    EXPECT_EQ(shape.parent, &second);
    EXPECT_EQ(shape.dummyType, 1);
    ASSERT_EQ(shape.m_PointList.size(), 2u);
    EXPECT_EQ(shape.m_LineList.size(), 1u);

    // A record without points cannot be placed; one naming a pattern past the list is corrupted.
    VeliraTest::RecordBytes none;
    none << quint32(0) << quint32(0);
    EXPECT_FALSE(DummyShape2D().ReadChalkShape(StreamOf(none.data).get(), 262, patterns, 1));
    EXPECT_FALSE(DummyShape2D().ReadChalkShape(StreamOf(record.data).get(), 262, patterns, 2));
}
