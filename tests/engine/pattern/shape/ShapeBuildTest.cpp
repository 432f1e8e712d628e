/*
 * Checks the different ways a Shape2D outline comes into being: from coordinates and kinds, from
 * an import with line identities, as a mirrored or full copy, and from a run of another shape's
 * lines. Results pass through two shared helpers, one comparing lines in global coordinates and
 * one checking the list invariants, so a build may place its local origin freely. A last test
 * moves a finished outline and looks at what follows along. Where shapes on the stack refer to
 * each other, the links are undone before either is destroyed.
 */
#include "engine/core/ElementType.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "support/RecordingMessageBoxService.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace ShapeBuildTestDetail {

// One expected line: the global positions of its ends, its kind and number of control points.
struct LineShape
{
    vec2 start;
    vec2 end;
    // Taken from the first point of the run that forms the curve; 0 is a straight line.
    qint32 kind;
    std::size_t controls;
};

std::vector<LineShape> LinesOf(const Shape2D& shape)
{
    // Positions are compared globally because builds differ in where they put the local origin.
    const Matrix3 global = shape.GetGlobalMatrix();
    std::vector<LineShape> lines;
    for (const Line* line : shape.m_LineList)
        lines.push_back({global.TransformPoint(line->m_StartPoint->position),
                         global.TransformPoint(line->m_EndPoint->position), line->m_Kind,
                         line->m_ControlPoints.size()});
    return lines;
}

void ExpectLines(const Shape2D& shape, const std::vector<LineShape>& expected)
{
    const std::vector<LineShape> got = LinesOf(shape);
    // A failed assertion leaves only this helper, not the test that called it; it also keeps the
    // loop from reading past the shorter list.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].start.x, expected[i].start.x, 1e-4f);
        EXPECT_NEAR(got[i].start.y, expected[i].start.y, 1e-4f);
        EXPECT_NEAR(got[i].end.x, expected[i].end.x, 1e-4f);
        EXPECT_NEAR(got[i].end.y, expected[i].end.y, 1e-4f);
        EXPECT_EQ(got[i].kind, expected[i].kind);
        EXPECT_EQ(got[i].controls, expected[i].controls);
    }
}

// The outline invariants every build leaves: corners numbered in order, owning lists holding the
// outline, lines joined end to start.
void ExpectBuiltOutline(const Shape2D& shape)
{
    for (std::size_t i = 0; i < shape.m_PointList.size(); ++i) {
        EXPECT_EQ(shape.m_PointList[i]->m_Index, static_cast<qint32>(i));
        // Control points live on their lines, so whatever stays in the point list must be a
        // corner.
        EXPECT_EQ(shape.m_PointList[i]->kind, 0);
    }
    // Both lists are copied into plain vectors so that they compare by pointer and by order,
    // whatever their own types are.
    EXPECT_EQ(std::vector<Point*>(shape.m_OwnedPointList.begin(), shape.m_OwnedPointList.end()),
              std::vector<Point*>(shape.m_PointList.begin(), shape.m_PointList.end()));
    EXPECT_EQ(std::vector<Line*>(shape.m_OwnedLineList.begin(), shape.m_OwnedLineList.end()),
              std::vector<Line*>(shape.m_LineList.begin(), shape.m_LineList.end()));
    EXPECT_TRUE(shape.m_OwnedPointList.owning && shape.m_OwnedLineList.owning);
    EXPECT_EQ(shape.m_LineList.pointLink, &shape.m_PointList);
    // Written as i + 1 < size because size - 1 would wrap around on an empty list. The join from
    // the last line back to the first is not covered here.
    for (std::size_t i = 0; i + 1 < shape.m_LineList.size(); ++i)
        EXPECT_EQ(shape.m_LineList[i]->m_EndPoint, shape.m_LineList[i + 1]->m_StartPoint);
    // back() on an empty list is undefined, so a shape without lines skips this check.
    if (!shape.m_LineList.empty()) {
        EXPECT_EQ(shape.m_LineList.back()->m_OutlineEnd, 1.f);
    }
}

// A graphic whose extent follows the outline transform.
class Graphic : public Shape2D
{
public:
    // Records the matrices instead of applying them, so a test can tell whether and with what the
    // hook was called.
    void TransformExtent(const Matrix3& m) override { extentMatrices.push_back(m); }
    std::vector<Matrix3> extentMatrices;
};

} // namespace ShapeBuildTestDetail

using ShapeBuildTestDetail::ExpectBuiltOutline;
using ShapeBuildTestDetail::ExpectLines;
using ShapeBuildTestDetail::LineShape;

TEST(ShapeBuild, LinesFromPointKinds)
{
    struct Case
    {
        const char* name;
        std::vector<vec2> coordinates;
        // One kind per coordinate. A run of nonzero kinds yields a single line, so a row may
        // expect fewer lines than it has coordinates.
        std::vector<qint32> kinds;
        bool closed;
        std::vector<LineShape> lines;
    };
    const std::vector<vec2> four = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<vec2> five = {{0, 0}, {10, 0}, {12, 4}, {12, 8}, {10, 10}};
    // In the row closing the outline, (10, 10) and (0, 10) are both control points and the curve
    // returns to (0, 0). The open row has no corner to return to: its last coordinate (0, 10)
    // becomes the end corner, which leaves one control point of two.
    const std::vector<Case> cases = {
        {"square, closed",
         four,
         {0, 0, 0, 0},
         true,
         {{{0, 0}, {10, 0}, 0, 0}, {{10, 0}, {10, 10}, 0, 0}, {{10, 10}, {0, 10}, 0, 0}, {{0, 10}, {0, 0}, 0, 0}}},
        {"square, open",
         four,
         {0, 0, 0, 0},
         false,
         {{{0, 0}, {10, 0}, 0, 0}, {{10, 0}, {10, 10}, 0, 0}, {{10, 10}, {0, 10}, 0, 0}}},
        {"curve through points",
         five,
         {0, 0, 2, 2, 0},
         true,
         {{{0, 0}, {10, 0}, 0, 0}, {{10, 0}, {10, 10}, 2, 2}, {{10, 10}, {0, 0}, 0, 0}}},
        {"quadratic",
         four,
         {0, 1, 0, 0},
         true,
         {{{0, 0}, {10, 10}, 1, 1}, {{10, 10}, {0, 10}, 0, 0}, {{0, 10}, {0, 0}, 0, 0}}},
        {"curve closing the outline", four, {0, 0, 3, 3}, true, {{{0, 0}, {10, 0}, 0, 0}, {{10, 0}, {0, 0}, 3, 2}}},
        // The control points run to the end of an open outline: the curve ends at its last point.
        {"curve ending an open outline",
         four,
         {0, 0, 2, 2},
         false,
         {{{0, 0}, {10, 0}, 0, 0}, {{10, 0}, {0, 10}, 2, 1}}},
        // A run cannot open the outline: its first point is taken as a corner.
        {"control point first",
         four,
         {2, 0, 0, 0},
         true,
         {{{0, 0}, {10, 0}, 0, 0}, {{10, 0}, {10, 10}, 0, 0}, {{10, 10}, {0, 10}, 0, 0}, {{0, 10}, {0, 0}, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape;
        shape.BuildOutline(c.coordinates, c.kinds, nullptr, c.closed, false, false);
        ExpectLines(shape, c.lines);
        ExpectBuiltOutline(shape);
        EXPECT_EQ(shape.m_LineList.IsClosed(), c.closed);
        // With the last two flags off, the origin stays where it was and local positions equal the
        // given ones.
        EXPECT_EQ(shape.m_Matrix, Matrix3::Identity());
    }

    Shape2D curved;
    curved.BuildOutline({{0, 0}, {10, 0}, {12, 4}, {12, 8}, {10, 10}}, {0, 0, 2, 2, 0}, nullptr, true, false, false);
    ASSERT_EQ(curved.m_PointList.size(), 3u);
    EXPECT_EQ(curved.m_PointList[2]->position, vec2(10, 10));
    // Control points keep the order of the coordinates, so the second one is (12, 8).
    EXPECT_EQ(curved.m_LineList[1]->m_ControlPoints[1]->position, vec2(12, 8));
}

TEST(ShapeBuild, LocalOriginPlacement)
{
    // Without an owner the origin moves to the centre of the box; nothing moves globally.
    Shape2D centred;
    // The box runs from 10 to 30 in x and from 10 to 20 in y, which puts the origin at (20, 15).
    centred.BuildOutline({{10, 10}, {30, 10}, {30, 20}}, nullptr, true);
    EXPECT_EQ(centred.m_Matrix[6], 20.f);
    EXPECT_EQ(centred.m_Matrix[7], 15.f);
    ExpectLines(centred, {{{10, 10}, {30, 10}, 0, 0}, {{30, 10}, {30, 20}, 0, 0}, {{30, 20}, {10, 10}, 0, 0}});
    // The cached box is in global coordinates; locally its lower corner would be (-10, -5).
    EXPECT_EQ(centred.m_BoundingRectangle.m_Min, vec2(10, 10));

    // With an owner the frame sits at the owner's translation once the shape hangs under it.
    Pattern owner;
    // The rotation is there to show that the build allows for the owner's whole matrix and not
    // just its translation.
    owner.m_Matrix = MakeTranslation2D({5, 7}) * MakeRotation2D(90);
    Shape2D inner;
    inner.BuildOutline({{6, 8}, {9, 8}, {9, 12}}, std::vector<qint32>(3, 0), &owner, true, true, true);
    EXPECT_EQ(inner.m_Pattern, &owner);
    EXPECT_TRUE(inner.m_IsHole);
    // Must come before the comparison: only as a child does the shape's global matrix take in the
    // owner's.
    owner.AddChild(&inner);
    ExpectLines(inner, {{{6, 8}, {9, 8}, 0, 0}, {{9, 8}, {9, 12}, 0, 0}, {{9, 12}, {6, 8}, 0, 0}});
    EXPECT_EQ(inner.m_Color, AppearanceRgb("DartColor"));
    // Both shapes are on the stack and inner goes first, so the owner must let go of it before
    // that.
    inner.DetachFromParent();

    // A placeholder shape is made of chalk points on its pattern.
    Shape2D marker;
    // The type has to be set before building, because it decides which class of point is created.
    marker.type = ElementType::DummyShape2D;
    marker.BuildOutline({{0, 0}, {1, 0}}, std::vector<qint32>(2, 0), &owner, false, false, false);
    auto* chalk = dynamic_cast<ParametricChalkPoint*>(marker.m_PointList[0]);
    ASSERT_NE(chalk, nullptr);
    EXPECT_EQ(chalk->pattern, &owner);
    EXPECT_EQ(chalk->triangleIndex, -1);
}

TEST(ShapeBuild, MirroredCopyAcrossAnAxis)
{
    Pattern piece;
    Shape2D source;
    // The third coordinate, (6, 9), is a control point, so the outline has three corners and its
    // second line is a curve.
    source.BuildOutline({{3, 4}, {8, 4}, {6, 9}, {3, 8}}, {0, 0, 1, 0}, &piece, true, false, false);
    source.m_LineList[0]->m_Elastic = true;
    source.m_LineList[0]->m_Strength = 5e6f;
    source.m_LineList[0]->name = "hem";
    source.m_LineList[1]->m_Curvature = 30;
    source.gid.shapeGID = 42;
    // One position per size. The mirror has to carry all of them across the axis, not just the
    // current position.
    source.m_PointList[0]->sizePositions = {{3, 4}, {4, 4}};

    Shape2D mirror;
    // The axis is the line x = 0, so x changes sign and y stays: (3, 4) lands on (-3, 4).
    mirror.BuildMirroredCopy(source, {0, 0}, {0, 10}, nullptr);
    ExpectLines(mirror, {{{-3, 4}, {-8, 4}, 0, 0}, {{-8, 4}, {-3, 8}, 1, 1}, {{-3, 8}, {-3, 4}, 0, 0}});
    ExpectBuiltOutline(mirror);
    EXPECT_TRUE(mirror.m_LineList[0]->m_Elastic);
    EXPECT_EQ(mirror.m_LineList[0]->m_Strength, 5e6f);
    EXPECT_EQ(mirror.m_LineList[0]->name, "hem");
    // The curvature is copied as it is; mirroring does not flip its sign.
    EXPECT_EQ(mirror.m_LineList[1]->m_Curvature, 30);
    EXPECT_EQ(mirror.m_SourceShapeGID, 42);
    // The size positions are local like the point's own, so they need the same matrix before (4,
    // 4) can be seen at x = -4.
    const Matrix3 global = mirror.GetGlobalMatrix();
    const vec2 sizeTwo = global.TransformPoint(mirror.m_PointList[0]->sizePositions[1]);
    EXPECT_NEAR(sizeTwo.x, -4.f, 1e-4f);

    // An axis of no length runs along x through its start point: (3, 4) mirrors to (3, -2).
    Shape2D flat;
    // With both axis points at (0, 1) the mirror line is y = 1, and y = 4 goes to 2 * 1 - 4 = -2.
    flat.BuildMirroredCopy(source, {0, 1}, {0, 1}, nullptr);
    EXPECT_NEAR(flat.GetGlobalMatrix().TransformPoint(flat.m_PointList[0]->position).y, -2.f, 1e-4f);
}

TEST(ShapeBuild, ImportedOutlinesTakeTheirLineIdentities)
{
    // One identity per resulting line, not per coordinate: the five coordinates include two
    // control points, which leaves three corners and three lines.
    const std::vector<ElementGID> ids = {ElementGID("a", 1, 10), ElementGID("b", 1, 11), ElementGID("c", 1, 12)};
    Shape2D shape;
    // A run starts at 1 to 4 and goes on over 2 to 4: 1 then 3 is one Bezier-like run of kind 1.
    shape.BuildFromImport({{0, 0}, {5, 5}, {10, 5}, {10, 0}, {5, -5}}, {0, 1, 3, 0, 0}, nullptr, true, false, false,
                          ids);
    ExpectLines(shape, {{{0, 0}, {10, 0}, 1, 2}, {{10, 0}, {5, -5}, 0, 0}, {{5, -5}, {0, 0}, 0, 0}});
    for (std::size_t h = 0; h < ids.size(); ++h)
        EXPECT_EQ(shape.m_LineList[h]->m_LineGID.shapeGID, ids[h].shapeGID);

    VeliraTest::RecordingMessageBoxService boxes;
    // Has to be announced before the mismatched import, which reports a fatal error.
    boxes.ExpectFatalErrors();
    Shape2D mismatched;
    // Three lines but only two identities. The mismatch is reported, and the outline is still
    // built in full.
    mismatched.BuildFromImport({{0, 0}, {10, 0}, {10, 10}}, {0, 0, 0}, nullptr, true, false, false,
                               std::vector<ElementGID>(ids.begin(), ids.begin() + 2));
    EXPECT_FALSE(boxes.shown.empty());
    EXPECT_EQ(mismatched.m_LineList.size(), 3u);
}

TEST(ShapeBuild, FullCopyWithPicksThickLinesAndFabric)
{
    // Declared before the shapes so that the fabric handler and the services outlive everything
    // that uses them.
    PatternTest::TestFabricHandler fabrics;
    PatternTest::TestThickLineServices services;
    Shape2D source;
    source.BuildOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr, true);
    source.m_Fabric = fabrics.Make(3.f);
    source.m_IsLocked = true;
    source.m_LineColor = vec4(1, 0, 0, 1);
    source.m_PickedPoint = source.m_PointList[2];
    source.m_PickedLine = source.m_LineList[1];
    auto* pin = new Pin(0.5f, vec2(), 3, 8, static_cast<qint32>(source.id));
    source.m_LineList[0]->m_Pins.push_back(pin);
    source.m_LineList[0]->m_OwnedPins.push_back(pin);
    auto* stitch = new ThickParametricLine;
    stitch->Set(&source, source.m_LineList[1], source.m_LineList[2], 0.5f, 0.5f, true);
    stitch->m_Kind = 3;
    source.m_ThickLineList.push_back(stitch);
    source.m_OwnedThickLineList.push_back(stitch);
    // A colour unlike the default, so that the check below can tell a reset from a copied value.
    source.m_Color = vec3(1, 1, 1);

    Shape2D copy;
    // Mirrors about the vertical line through (5, 5) and then shifts by (100, 0).
    copy.CopyFrom(source, true, {100, 0}, {5, 5}, nullptr, true, false);
    EXPECT_EQ(copy.m_SourceId, source.id);
    ASSERT_EQ(copy.m_PointList.size(), 4u);
    EXPECT_NE(copy.m_PointList[0], source.m_PointList[0]);
    EXPECT_EQ(copy.m_PickedPoint, copy.m_PointList[2]);
    EXPECT_EQ(copy.m_PickedLine, copy.m_LineList[1]);
    // The lines' pins are copies of their own.
    ASSERT_EQ(copy.m_LineList[0]->m_Pins.size(), 1u);
    EXPECT_NE(copy.m_LineList[0]->m_Pins[0], pin);
    EXPECT_EQ(copy.m_LineList[0]->m_Pins[0]->groupId, 8);
    EXPECT_EQ(copy.m_LineList[0]->m_OwnedPins.size(), 1u);
    EXPECT_TRUE(copy.m_IsLocked);
    EXPECT_EQ(copy.m_LineColor, source.m_LineColor);
    // The colour is the default of the kind again.
    EXPECT_EQ(copy.m_Color, AppearanceRgb("InternalShapeColor"));
    ASSERT_NE(copy.m_Fabric, nullptr);
    // The copy has a fabric of its own with the same properties: the 3 given to Make returns as
    // the weft stretch.
    EXPECT_NE(copy.m_Fabric, source.m_Fabric);
    EXPECT_EQ(copy.m_Fabric->physical.stretchWeft, 3.f);
    ASSERT_EQ(copy.m_ThickLineList.size(), 1u);
    // The stitch must start on the copy's line; a pointer to the source's line would dangle once
    // the source is gone.
    EXPECT_EQ(copy.m_ThickLineList[0]->startLine, copy.m_LineList[1]);
    EXPECT_EQ(copy.m_ThickLineList[0]->m_Kind, 3);
    EXPECT_TRUE(copy.m_OwnedThickLineList.owning);
    // Mirrored about x = 5, then moved by 100: the first corner lands on (110, 0).
    const vec2 first = copy.GetGlobalMatrix().TransformPoint(copy.m_PointList[0]->position);
    // Corner 0 is at x = 0: 2 * 5 - 0 = 10, plus 100 gives 110.
    EXPECT_NEAR(first.x, 110.f, 1e-4f);
    EXPECT_NEAR(first.y, 0.f, 1e-4f);

    // A picked line the copy does not hold, and a hole, keep neither pick nor fabric.
    source.m_PickedLine = nullptr;
    Line stranger;
    // Picks are matched by index, and 9 lies beyond the four lines, so the copy ends up with no
    // picked line.
    stranger.m_Index = 9;
    source.m_PickedLine = &stranger;
    source.m_IsHole = true;
    Shape2D hole;
    hole.CopyFrom(source, false, {}, {}, nullptr, false, false);
    EXPECT_EQ(hole.m_PickedLine, nullptr);
    EXPECT_EQ(hole.m_Fabric, nullptr);
    EXPECT_EQ(hole.m_SourceId, 0u);
    // The stranger is destroyed before source, which must not be left pointing at it.
    source.m_PickedLine = nullptr;
}

TEST(ShapeBuild, RunsOfLinesFromAnotherShape)
{
    Shape2D source;
    source.BuildOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr, false);
    // Vertex numbers and a name on the source's third line show whether they move along to the
    // part's second line.
    source.m_LineList[2]->m_MeshPointIndexes = {4, 5};
    source.m_LineList[2]->name = "third";

    Shape2D part;
    // Takes two lines from point 1 onwards. An open run has one more point than lines, hence three
    // points.
    part.BuildFromPointRange(source, 1, 2, nullptr);
    ExpectLines(part, {{{10, 0}, {10, 10}, 0, 0}, {{10, 10}, {0, 10}, 0, 0}});
    EXPECT_EQ(part.m_PointList.size(), 3u);
    EXPECT_EQ(part.m_LineList[1]->m_MeshPointIndexes, (std::vector<quint32>{4, 5}));
    EXPECT_EQ(part.m_LineList[1]->name, "third");
    ExpectBuiltOutline(part);

    // A closed outline copied whole keeps as many points as lines; runs wrap around.
    Shape2D square;
    square.BuildOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr, true);
    Shape2D whole;
    // Starting at point 2, four lines pass through 3, 0 and 1 and come back to 2. The last line
    // ends on the first point instead of a duplicate, which closes the outline with four points.
    whole.BuildFromPointRange(square, 2, 4, nullptr);
    EXPECT_EQ(whole.m_PointList.size(), 4u);
    EXPECT_TRUE(whole.m_LineList.IsClosed());
    ExpectLines(
        whole,
        {{{10, 10}, {0, 10}, 0, 0}, {{0, 10}, {0, 0}, 0, 0}, {{0, 0}, {10, 0}, 0, 0}, {{10, 0}, {10, 10}, 0, 0}});
}

TEST(ShapeBuild, TransformMovesPointsButNotTheCachedBox)
{
    ShapeBuildTestDetail::Graphic graphic;
    // The middle point is a control point, so the transform has to reach it through its line and
    // not through the point list.
    graphic.BuildOutline({{0, 0}, {5, 5}, {10, 0}}, {0, 1, 0}, nullptr, true, false, false);
    graphic.m_PointList[0]->sizePositions = {{0, 0}, {1, 1}};
    const BoundingRectangle before = graphic.m_BoundingRectangle;
    graphic.ApplyTransform(MakeTranslation2D({2, 3}));
    EXPECT_EQ(graphic.m_PointList[0]->position, vec2(2, 3));
    // The positions for the other sizes move too: (1, 1) becomes (3, 4).
    EXPECT_EQ(graphic.m_PointList[0]->sizePositions[1], vec2(3, 4));
    EXPECT_EQ(graphic.m_LineList[0]->m_ControlPoints[0]->position, vec2(7, 8));
    // The box still describes the outline before the move, so a caller that needs the new extent
    // cannot read it here.
    EXPECT_EQ(graphic.m_BoundingRectangle.m_Max, before.m_Max);
    // The graphic still has the default type at this point, so the hook was not called.
    EXPECT_TRUE(graphic.extentMatrices.empty());
    // Only graphics on a piece (type 24) scale their extent.
    graphic.type = ElementType::PrintTexture;
    graphic.ApplyTransform(MakeScale2D(2, 3));
    // Only the second transform reached the hook, and it arrived unchanged.
    ASSERT_EQ(graphic.extentMatrices.size(), 1u);
    EXPECT_EQ(graphic.extentMatrices[0], MakeScale2D(2, 3));
}
