/*
 * Checks the state a Shape2D and a Pattern keep apart from building outlines: defaults,
 * modification levels, fabric, ownership, source links, grain frames and picks. Most tests set
 * public fields directly and then call one method that reads or spreads them. Changes travel along
 * two links, from a shape to its pattern and across to its twin. Expected colours are asked from
 * the pattern host, so they follow the appearance values in force.
 */
#include "engine/pattern/shape/Shape2D.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace Shape2DTestDetail {

vec3 Rgb(const char* name)
{
    // Alpha is dropped because a shape's m_Color has three components.
    const vec4 c = IPatternHost::DefaultAppearanceColor(name);
    return {c.x, c.y, c.z};
}

// A host in the placement-on-fabric mode.
class PlacementHost : public IPatternHost
{
public:
    int GetApplicationMode() const override { return 3; }
    // As a member, the slot ties the registration to this object's lifetime: declaring a
    // PlacementHost is enough for shapes to see mode 3 from then on.
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

} // namespace Shape2DTestDetail

using Shape2DTestDetail::PlacementHost;
using Shape2DTestDetail::Rgb;

TEST(Shape2DRecord, DefaultsOfAnInternalShape)
{
    Shape2D shape;
    EXPECT_EQ(shape.type, 17);
    EXPECT_EQ(shape.name, QString("Shape2D_%1").arg(shape.id));
    EXPECT_EQ(shape.m_Matrix, Matrix3::Identity());
    EXPECT_TRUE(shape.m_PointList.empty() && shape.m_LineList.empty() && shape.m_SegmentList.empty());
    EXPECT_EQ(shape.m_ModificationLevel, 0);
    EXPECT_EQ(shape.m_Color, Rgb("InternalShapeColor"));
    EXPECT_EQ(shape.m_LineColor, vec4(50.f / 255.f, 5.f / 255.f, 105.f / 255.f, 1.f));
    EXPECT_EQ(shape.m_LineWidth, 1.f);
    EXPECT_EQ(shape.m_FabricPercent, 100);
    EXPECT_TRUE(shape.m_IsShown2D && shape.m_RenderFold && shape.m_UsesDefaultFabric);
    // The line list must point at this very shape's point list, not at another shape's.
    EXPECT_EQ(shape.m_LineList.pointLink, &shape.m_PointList);

    Pattern pattern;
    EXPECT_EQ(pattern.name, QString("Pattern2D_%1").arg(pattern.id));
    EXPECT_EQ(pattern.m_Color, Rgb("PatternColor"));
    EXPECT_EQ(pattern.GetPattern(), &pattern);
}

TEST(Shape2DRecord, InitializeDefaultsByKind)
{
    Shape2D shape;
    shape.name = "kept";
    shape.m_BendingScale = 3.f;
    shape.m_FoldValue = 0.5f;
    shape.m_IsLocked = true;
    // With true, the name, type and scales survive and the 31 is not taken over, but the lock is
    // still cleared. With false, below, the name becomes the bare id, the bending scale returns to
    // 1 and the colour follows type 31.
    shape.InitializeDefaults(true, 31);
    EXPECT_EQ(shape.name, "kept");
    EXPECT_EQ(shape.type, 17);
    EXPECT_EQ(shape.m_BendingScale, 3.f);
    EXPECT_EQ(shape.m_FoldValue, 0.5f);
    EXPECT_FALSE(shape.m_IsLocked);

    shape.InitializeDefaults(false, 31);
    EXPECT_EQ(shape.name, QString::number(shape.id));
    EXPECT_EQ(shape.m_BendingScale, 1.f);
    EXPECT_EQ(shape.m_Color, Rgb("BaseLineColor"));
    // A hole takes the dart colour, also as a placeholder shape; a pattern outline never does.
    shape.m_IsHole = true;
    // The hole flag outranks the type: the shape is still of type 31 here, yet it leaves the base
    // line colour for the dart colour.
    shape.ResetColorToDefault();
    EXPECT_EQ(shape.m_Color, Rgb("DartColor"));
    Pattern pattern;
    pattern.m_IsHole = true;
    pattern.ResetColorToDefault();
    EXPECT_EQ(pattern.m_Color, Rgb("PatternColor"));
}

TEST(Shape2DRecord, ModificationLevelRisesOnShapesPatternsAndTwins)
{
    Pattern left, right;
    Shape2D leftShape, rightShape;
    leftShape.m_Pattern = &left;
    rightShape.m_Pattern = &right;
    leftShape.MarkModified(4);
    EXPECT_EQ(leftShape.m_ModificationLevel, 4);
    EXPECT_EQ(left.m_ModificationLevel, 4);
    // A lower level never takes back a higher one: 3 after 4 leaves both the shape and its pattern
    // at 4.
    leftShape.MarkModified(3);
    EXPECT_EQ(leftShape.m_ModificationLevel, 4);
    EXPECT_EQ(left.m_ModificationLevel, 4);
    EXPECT_EQ(right.m_ModificationLevel, 0);

    leftShape.SetTwin(&rightShape);
    // One call on leftShape reaches four objects: itself, its pattern, its twin and the twin's
    // pattern.
    leftShape.MarkModified(5);
    // The casts are needed because a braced list must have a single element type, and Pattern* and
    // Shape2D* differ.
    for (const Shape2D* s : {static_cast<Shape2D*>(&left), static_cast<Shape2D*>(&right), &leftShape, &rightShape})
        EXPECT_EQ(s->m_ModificationLevel, 5);
}

TEST(Shape2DRecord, OwnFabricOnlyForClosedNonHoles)
{
    // Declared outside the inner block so that its live count can still be read after both shapes
    // are gone.
    PatternTest::TestFabricHandler fabrics;
    {
        Shape2D closed, open;
        BuildStraightOutline(closed, {{0, 0}, {10, 0}, {10, 10}}, true);
        BuildStraightOutline(open, {{0, 0}, {10, 0}, {10, 10}}, false);
        closed.m_Fabric = fabrics.Make(1.f);
        open.m_Fabric = fabrics.Make(1.f);
        EXPECT_EQ(closed.GetOwnFabric(), closed.m_Fabric);
        EXPECT_EQ(open.GetOwnFabric(), nullptr);
        closed.m_IsHole = true;
        EXPECT_EQ(closed.GetOwnFabric(), nullptr);
    }
    // Both fabrics are released, including the open shape's, which GetOwnFabric would not hand
    // out.
    EXPECT_EQ(fabrics.live, 0);
}

TEST(Shape2DRecord, DestructionFreesEveryOwnedPartOnce)
{
    // The id map serves as the leak check: parts enter it while they live, so the same size
    // afterwards means all of them have left it.
    const std::size_t before = ElementIdMap::Size();
    {
        Shape2D shape;
        BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
        // This curve is in the owned list only and not in the outline, so it is freed only if
        // destruction goes by the owned list.
        auto* curve = new Line(shape.m_PointList[0], shape.m_PointList[2], {{5, 5}}, 1, ElementGID(), ElementGID());
        shape.m_OwnedLineList.push_back(curve);
        auto* band = new ThickParametricLine;
        shape.m_OwnedThickLineList.push_back(band);
        // The band is in both lists and must still be deleted just once.
        shape.m_ThickLineList.push_back(band);
        shape.m_SegmentList.push_back(new Segment(0.f, 0.5f, true, nullptr, &shape, nullptr, false, false, 0.f));
        EXPECT_GT(ElementIdMap::Size(), before);
    }
    EXPECT_EQ(ElementIdMap::Size(), before);
}

TEST(Shape2DRecord, SourceShapeAndGrainFrames)
{
    // On the heap so that it can be deleted halfway through. The copy remembers an id and looks it
    // up on each call, so it gets null afterwards instead of a dangling pointer.
    auto* source = new Shape2D;
    Shape2D copy;
    EXPECT_EQ(copy.GetSourceShape(), nullptr);
    copy.m_SourceId = source->id;
    EXPECT_EQ(copy.GetSourceShape(), source);
    delete source;
    EXPECT_EQ(copy.GetSourceShape(), nullptr);

    Pattern pattern;
    pattern.m_Matrix = MakeTranslation2D({10, 0}) * MakeRotation2D(90.f);
    pattern.grainAngle = 30.f;
    Shape2D internal;
    internal.m_Pattern = &pattern;
    const Matrix3 frame = internal.GetGrainFrameMatrix();
    const vec2 mapped = frame.TransformPoint({1, 0});
    // The expected frame first turns by the pattern's global rotation and then undoes its grain
    // matrix.
    const vec2 expected = Matrix3Inverse(pattern.GetGrainMatrix())
                              .TransformPoint(pattern.GetGlobalRotationMatrix().TransformPoint({1, 0}));
    EXPECT_NEAR(mapped.x, expected.x, 1e-5f);
    EXPECT_NEAR(mapped.y, expected.y, 1e-5f);
    internal.type = 31;
    EXPECT_EQ(internal.GetGrainFrameMatrix(), Matrix3::Identity());

    // Only a pattern outline in the placement-on-fabric mode is drawn on the grain frame.
    EXPECT_EQ(pattern.GetDisplayMatrix(), pattern.m_Matrix);
    // From this line on the mode is 3; the check just above had to run before it.
    PlacementHost placement;
    EXPECT_NE(pattern.GetDisplayMatrix(), pattern.m_Matrix);
    EXPECT_EQ(internal.GetDisplayMatrix(), internal.m_Matrix);
}

TEST(Shape2DRecord, PickCarriedOverFromTheTwin)
{
    Shape2D left, right;
    BuildStraightOutline(left, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    BuildStraightOutline(right, {{0, 0}, {10, 0}, {10, 10}}, true);
    // Linking from one side is enough: right finds left when it copies the pick.
    left.SetTwin(&right);
    left.m_Matrix = MakeTranslation2D({-20, 0});
    right.m_Matrix = MakeTranslation2D({20, 0});

    left.m_PickedPoint = left.m_PointList[2];
    left.m_PickedLine = left.m_LineList[1];
    left.m_PickedPosition = vec2(1, 2);
    // The position goes out through left's matrix, 1 - 20 = -19, and back through the inverse of
    // right's, -19 - 20 = -39; y stays 2.
    right.CopyPickFromTwin();
    EXPECT_EQ(right.m_PickedPoint, right.m_PointList[2]);
    EXPECT_EQ(right.m_PickedLine, right.m_LineList[1]);
    // Internal shapes map the position through both local matrices.
    EXPECT_EQ(right.m_PickedPosition, vec2(-39, 2));

    // An index beyond this shape's lists drops the pick.
    left.m_PickedPoint = left.m_PointList[3];
    // Index 3 exists on the square but not on the triangle, which has three points and three
    // lines.
    left.m_PickedLine = left.m_LineList[3];
    right.CopyPickFromTwin();
    EXPECT_EQ(right.m_PickedPoint, nullptr);
    EXPECT_EQ(right.m_PickedLine, nullptr);
}
