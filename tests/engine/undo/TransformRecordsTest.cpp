// The 2D transform records: undo and redo exchange the kept geometry with the live one, and the
// synchronisation level tells whole patterns (moved or turned: no 3D work) from everything else.
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReScaling.h"
#include "engine/undo/UnReTranslation.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace {

// The corners run round from the origin, so index 1 is (10, 0), the corner that the point tests
// drag and expect to get back.
const std::vector<vec2> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// A snapshot of the whole shape (every point and line selected), as a drag of the shape takes it.
ShapePointLine Whole(Shape2D& shape)
{
    // The selection stays on the shape after the snapshot is returned, so a later snapshot of a
    // single point of the same shape needs a DeselectAll first.
    shape.SelectPointsAndLines();
    return ShapePointLine(&shape, shape.m_PointList, PointList(), shape.m_LineList, {}, {}, {});
}

// A snapshot of one moved point.
ShapePointLine OnePoint(Shape2D& shape)
{
    PointList moved;
    moved.push_back(shape.m_PointList[1]);
    return ShapePointLine(&shape, moved, PointList(), shape.m_LineList, {{1, 1}}, {}, {});
}

// Snapshots keep pointers to these shapes, so a Shapes object must outlive the records made from
// it; each test declares it first.
struct Shapes
{
    Shapes()
    {
        BuildStraightOutline(a, kSquare, true);
        BuildStraightOutline(b, kSquare, true);
        BuildStraightOutline(inner, kSquare, true);
    }
    Pattern a, b;
    Shape2D inner;
};

} // namespace

TEST(TransformRecords, TheLevelTellsWholePatternsFromEverythingElse)
{
    struct Case
    {
        const char* name;
        int translation;
        int rotation;
        std::vector<ShapePointLine> (*snapshots)(Shapes&);
    };
    // One snapshot is enough to raise the level of the whole record: a whole pattern alone gives 1
    // for a move and 2 for a turn, but an internal shape beside it gives 5 for both. A single
    // point raises only the move to 5; the turn stays at 2.
    const Case cases[] = {
        {"nothing", 0, 0, [](Shapes&) { return std::vector<ShapePointLine>{}; }},
        {"two whole patterns", 1, 2,
         [](Shapes& s) {
             return std::vector<ShapePointLine>{Whole(s.a), Whole(s.b)};
         }},
        {"a whole pattern and a point of another", 5, 2,
         [](Shapes& s) {
             return std::vector<ShapePointLine>{Whole(s.a), OnePoint(s.b)};
         }},
        {"a whole internal shape", 5, 5, [](Shapes& s) { return std::vector<ShapePointLine>{Whole(s.inner)}; }},
        {"a pattern and an internal shape", 5, 5,
         [](Shapes& s) {
             return std::vector<ShapePointLine>{Whole(s.a), Whole(s.inner)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shapes shapes;
        UnReTranslation translation(nullptr, c.snapshots(shapes));
        EXPECT_EQ(translation.GetSyncLevel(), c.translation);
        EXPECT_EQ(translation.MarkShapesModified(), c.translation);
        // The bound is set per shape, not per record: with whole pattern a and one point of b, a
        // must reach at least 1 and b at least 5, though the record as a whole reports 5.
        for (const ShapePointLine& snapshot : translation.m_Snapshots)
            EXPECT_GE(snapshot.m_Shape->m_ModificationLevel,
                      snapshot.m_IsWholeShape && dynamic_cast<Pattern*>(snapshot.m_Shape) != nullptr ? 1 : 5);
        // The shapes still carry the marks of the translation, so only the rotation's return
        // values are checked here, not the shapes' levels.
        UnReRotation rotation(nullptr, c.snapshots(shapes));
        EXPECT_EQ(rotation.GetSyncLevel(), c.rotation);
        EXPECT_EQ(rotation.MarkShapesModified(), c.rotation);
    }
}

TEST(TransformRecords, UndoAndRedoExchangeTheGeometry)
{
    Shapes shapes;
    // A drag of the whole pattern a: the snapshot before, then the move.
    UnReTranslation move(nullptr, {Whole(shapes.a)});
    // The move has to follow the snapshot: the record then keeps the identity matrix while the
    // live one is shifted by 6, and undo swaps the two.
    shapes.a.Translate2D({6, 0}, true);
    move.Undo(nullptr);
    EXPECT_EQ(shapes.a.m_Matrix, Matrix3::Identity());
    move.Redo(nullptr);
    EXPECT_EQ(shapes.a.GetGlobalMatrix().TransformPoint({0, 0}), vec2(6, 0));
    // A second undo gives the identity only if redo put it back into the record while taking the
    // shift out.
    move.Undo(nullptr);
    EXPECT_EQ(shapes.a.m_Matrix, Matrix3::Identity());

    // A point of b dragged by (1, 1).
    UnReTranslation point(nullptr, {OnePoint(shapes.b)});
    // The live point is written directly, from (10, 0) to (11, 1), so undo depends on the position
    // kept in the snapshot.
    shapes.b.m_PointList[1]->position = vec2(11, 1);
    point.Undo(nullptr);
    EXPECT_EQ(shapes.b.m_PointList[1]->position, vec2(10, 0));
    point.Redo(nullptr);
    EXPECT_EQ(shapes.b.m_PointList[1]->position, vec2(11, 1));

    // A turn of the inner shape: its matrix is exchanged.
    UnReRotation turn(nullptr, {Whole(shapes.inner)});
    // A plain shift is enough to test a turn, because the record exchanges the matrix whatever it
    // holds.
    shapes.inner.m_Matrix = MakeTranslation2D({0, 3});
    turn.Undo(nullptr);
    EXPECT_EQ(shapes.inner.m_Matrix, Matrix3::Identity());
    turn.Redo(nullptr);
    EXPECT_EQ(shapes.inner.m_Matrix, MakeTranslation2D({0, 3}));
}

TEST(TransformRecords, ScalingAndFlippingRebuildSeamsAndClothAndPrintTheirSize)
{
    Shapes shapes;
    UnReScaling scaling(nullptr, {Whole(shapes.a), Whole(shapes.inner)}, 0);
    EXPECT_EQ(scaling.GetSyncLevel(), 5);
    EXPECT_EQ(scaling.MarkShapesModified(), 5);
    // Even a whole pattern is marked 5 by scaling, where a move of whole patterns marks it 1.
    EXPECT_EQ(shapes.a.m_ModificationLevel, 5);
    shapes.a.m_Matrix = MakeScale2D(2, 2);
    scaling.Undo(nullptr);
    EXPECT_EQ(shapes.a.m_Matrix, Matrix3::Identity());
    scaling.Redo(nullptr);
    EXPECT_EQ(shapes.a.m_Matrix, MakeScale2D(2, 2));

    // An empty list still gives level 5, unlike a rotation without snapshots, which gives 0.
    const std::vector<Pattern*> none;
    UnReFlipNormal flip(nullptr, none);
    EXPECT_EQ(flip.GetSyncLevel(), 5);

    struct Case
    {
        const char* name;
        const UnReFunction& record;
        QByteArray expected;
    };
    const UnReRotation noTurn(nullptr, {});
    // The class names come from typeid because their spelling depends on the compiler. The size
    // line counts snapshots, 2 for pattern a plus the inner shape, while a flip prints a fixed
    // word.
    const Case cases[] = {
        {"scaling", scaling, QByteArray("O ") + typeid(UnReScaling).name() + "\n- shapePointLineListSize: 2\n"},
        {"empty rotation", noTurn, QByteArray("O ") + typeid(UnReRotation).name() + "\n- shapePointLineListSize: 0\n"},
        {"flip", flip, QByteArray("O ") + typeid(UnReFlipNormal).name() + "\n- Cloth\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray out;
        c.record.Print(out);
        EXPECT_EQ(out, c.expected);
    }
    EXPECT_EQ(noTurn.GetSyncLevel(), 0);
}

// A move of whole patterns marks nothing for a rebuild; a point move marks its pattern at 5.
TEST(TransformRecords, OnlyAPointMoveMarksItsPatternForARebuild)
{
    Shapes shapes;
    UnReTranslation whole(nullptr, std::vector{Whole(shapes.a), Whole(shapes.b)});
    EXPECT_EQ(whole.MarkShapesModified(), 1);
    EXPECT_EQ(shapes.a.m_ModificationLevel, 1);
    // Whole left all of b's points and lines selected; this clears them before the single-point
    // snapshot.
    shapes.b.DeselectAll();
    UnReTranslation point(nullptr, std::vector{OnePoint(shapes.b)});
    EXPECT_EQ(point.MarkShapesModified(), 5);
    EXPECT_EQ(shapes.b.m_ModificationLevel, 5);
}
