// Internal shapes built from and updated to the interchange file's internal-shape records.
#include "engine/core/interchange/PacxRecords.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace ShapeInterchangeTestDetail {

SharedPoint PointAt(float x, float y)
{
    auto point = std::make_shared<PointElement>();
    point->x = x;
    point->y = y;
    point->sizes = {vec2(x, y)};
    return point;
}

LineElement LineOf(quint32 number, qint32 type, std::vector<SharedPoint> points)
{
    LineElement line;
    line.gid = InterchangeId("line", 9, number);
    line.type = type;
    line.points = std::move(points);
    return line;
}

// A closed square of side 10 at (x, 0) whose right side is a cubic curve through two control
// points, every line with its end point as the file keeps them.
InternalShapeElement Square(quint32 number, float x, float bulge)
{
    const SharedPoint a = PointAt(x, 0), b = PointAt(x + 10, 0), c = PointAt(x + 10, 10), d = PointAt(x, 10);
    InternalShapeElement element;
    element.gid = InterchangeId("shape", 9, number);
    element.matrix[6] = 1.f;
    element.lines = {LineOf(1, 0, {a, b}), LineOf(2, 2, {b, PointAt(x + 10 + bulge, 3), PointAt(x + 10 + bulge, 7), c}),
                     LineOf(3, 0, {c, d}), LineOf(4, 0, {d, a})};
    return element;
}

// The records as the reader hands them to a new shape: the ends another line starts at are gone.
std::vector<LineElement> Trimmed(std::vector<LineElement> lines)
{
    for (LineElement& line : lines)
        line.points.pop_back();
    return lines;
}

std::vector<vec2> InterchangeCorners(const Shape2D& shape)
{
    std::vector<vec2> out;
    for (const Point* point : shape.m_PointList)
        out.push_back(point->position);
    return out;
}

struct Piece
{
    Piece() { PatternTest::BuildStraightOutline(pattern, {{-50, -50}, {100, -50}, {100, 100}, {-50, 100}}, true); }
    Pattern pattern;
};

} // namespace ShapeInterchangeTestDetail

using namespace ShapeInterchangeTestDetail;

TEST(ShapeInterchange, ARecordBecomesAShapeWithCornersOnlyAtTheLineEnds)
{
    const InternalShapeElement element = Square(5, 0, 3);
    for (const bool hole : {false, true}) {
        SCOPED_TRACE(hole);
        Shape2D shape;
        EXPECT_EQ(shape.BuildFromInterchange(ElementGID("shape", 9, 5), element.matrix, Trimmed(element.lines), true,
                                             hole, true),
                  nullptr);
        EXPECT_EQ(shape.m_IsHole, hole);
        EXPECT_EQ(shape.gid.shapeGID, 5);
        EXPECT_FALSE(shape.gid.flag2);
        EXPECT_EQ(shape.m_Matrix[6], 1.f);
        EXPECT_EQ(InterchangeCorners(shape), (std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
        ASSERT_EQ(shape.m_LineList.size(), 4u);
        const Line& curve = *shape.m_LineList[1];
        EXPECT_EQ(curve.m_StartPoint, shape.m_PointList[1]);
        EXPECT_EQ(curve.m_EndPoint, shape.m_PointList[2]);
        ASSERT_EQ(curve.m_ControlPoints.size(), 2u);
        EXPECT_EQ(curve.m_ControlPoints[0]->position, vec2(13, 3));
        EXPECT_EQ(curve.m_ControlPoints[1]->position, vec2(13, 7));
        EXPECT_EQ(shape.m_LineList[3]->m_EndPoint, shape.m_PointList[0]);
        for (std::size_t i = 0; i < shape.m_PointList.size(); ++i)
            EXPECT_EQ(shape.m_PointList[i]->m_Index, static_cast<int>(i));
        // Samples and bounds follow: the curve bulges out past x = 10.
        EXPECT_GT(curve.m_Samples.size(), 2u);
        EXPECT_GT(shape.m_BoundingRectangle.GetCentre().x, 5.f);
        EXPECT_FLOAT_EQ(shape.m_LineList.back()->m_OutlineEnd, 1.f);
    }
}

TEST(ShapeInterchange, AnUnchangedSourceLeavesTheShapeUnchangedTwice)
{
    Piece piece;
    const std::vector<InternalShapeElement> source = {Square(5, 0, 3)};
    std::vector<InternalShapeElement> built = source;
    built[0].lines = Trimmed(source[0].lines);
    piece.pattern.InternalShapes.AppendFromInterchange(built, &piece.pattern);
    ASSERT_EQ(piece.pattern.InternalShapes.size(), 1u);
    Shape2D* shape = piece.pattern.InternalShapes[0];
    EXPECT_EQ(shape->parent, &piece.pattern);
    const std::vector<Line*> lines(shape->m_LineList.begin(), shape->m_LineList.end());
    const std::vector<Point*> before(shape->m_PointList.begin(), shape->m_PointList.end());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bool changed = false;
        std::vector<UndoShapePointLine> snapshots;
        // The records as the reader gives them: the update puts the dropped ends back itself.
        piece.pattern.InternalShapes.UpdateFromInterchange(built, &piece.pattern, changed, snapshots, 0);
        EXPECT_FALSE(changed);
        ASSERT_EQ(piece.pattern.InternalShapes.size(), 1u);
        EXPECT_EQ(piece.pattern.InternalShapes[0], shape);
        // The same line objects, over new corner points at the same places; the snapshot keeps the
        // replaced ones.
        EXPECT_EQ(std::vector<Line*>(shape->m_LineList.begin(), shape->m_LineList.end()), lines);
        EXPECT_EQ(InterchangeCorners(*shape), (std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
        ASSERT_EQ(snapshots.size(), 1u);
        EXPECT_EQ(snapshots[0].m_Shape, shape);
        EXPECT_EQ(snapshots[0].m_LinePoints.size(), 4u);
        if (round == 0) {
            EXPECT_EQ(std::vector<Point*>(snapshots[0].m_Points.begin(), snapshots[0].m_Points.end()), before);
        }
        EXPECT_GE(shape->m_ModificationLevel, 5);
        EXPECT_EQ(shape->m_LineList[1]->m_ControlPoints.size(), 2u);
    }
}

TEST(ShapeInterchange, UpdatesAddRemoveAndKeepShapesByTheirSource)
{
    Piece piece;
    std::vector<InternalShapeElement> built = {Square(5, 0, 3), Square(6, 20, 3)};
    for (InternalShapeElement& element : built)
        element.lines = Trimmed(element.lines);
    piece.pattern.InternalShapes.AppendFromInterchange(built, &piece.pattern);
    // A shape the user drew inside the piece: it has no source.
    auto* drawn = new Shape2D;
    PatternTest::BuildStraightOutline(*drawn, {{40, 40}, {45, 40}, {45, 45}}, true);
    piece.pattern.OwnedInternalShapes.push_back(drawn);
    piece.pattern.InternalShapes.push_back(drawn);
    piece.pattern.AddChild(drawn);
    Shape2D* first = piece.pattern.InternalShapes[0];
    Shape2D* second = piece.pattern.InternalShapes[1];

    // The newer file: shape 5 is a hole now, shape 6 is gone, shape 7 is new.
    std::vector<InternalShapeElement> newer = {Square(5, 0, 3), Square(7, 60, 0)};
    for (InternalShapeElement& element : newer)
        element.lines = Trimmed(element.lines);
    newer[0].hole = true;
    bool changed = false;
    std::vector<UndoShapePointLine> snapshots;
    piece.pattern.InternalShapes.UpdateFromInterchange(newer, &piece.pattern, changed, snapshots, 0);
    EXPECT_TRUE(changed);
    EXPECT_EQ(snapshots.size(), 1u);
    ASSERT_EQ(piece.pattern.InternalShapes.size(), 3u);
    EXPECT_EQ(piece.pattern.InternalShapes[0], first);
    EXPECT_TRUE(first->m_IsHole);
    EXPECT_EQ(piece.pattern.InternalShapes[1], drawn);
    Shape2D* added = piece.pattern.InternalShapes[2];
    EXPECT_EQ(added->gid.shapeGID, 7);
    EXPECT_EQ(added->parent, &piece.pattern);
    // The new shape is built from the records as read, as opening the file builds it: one corner
    // per line end.
    EXPECT_EQ(InterchangeCorners(*added), (std::vector<vec2>{{60, 0}, {70, 0}, {70, 10}, {60, 10}}));
    // The shape the file dropped left the piece, but the piece still keeps it for undo.
    EXPECT_EQ(second->parent, nullptr);
    EXPECT_NE(std::find(piece.pattern.OwnedInternalShapes.begin(), piece.pattern.OwnedInternalShapes.end(), second),
              piece.pattern.OwnedInternalShapes.end());

    // A shape's own update ignores a record of another shape.
    UndoShapePointLine untouched;
    bool otherChanged = false;
    first->UpdateFromInterchange(ElementGID("shape", 9, 99), newer[1].lines, true, false, true, otherChanged, untouched,
                                 0);
    EXPECT_FALSE(otherChanged);
    EXPECT_TRUE(first->m_IsHole);
    EXPECT_EQ(untouched.m_Shape, nullptr);
}
