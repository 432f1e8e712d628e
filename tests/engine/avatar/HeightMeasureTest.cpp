// Heights from a clicked point down (or up) to a movable level: the vertical path and its length,
// the level square under the cursor, rebuilding from the base record.
#include "MeasureMeshes.h"

#include "engine/avatar/HeightMeasure.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace MeasureMeshes;

namespace {

// A block 30 wide, 1500 high and 12 deep: its top is 1500 mm above the ground.
Mesh Block()
{
    return Box(vec3(30.0f, 1500.0f, 12.0f));
}

// The middle of the top face, given a block that spans 0 to 30 in x and 0 to 12 in z.
const vec3 kTop(15.0f, 1500.0f, 6.0f);

// The measuring tool: the mouse over the point, then the click.
void Click(HeightMeasure& height, Mesh& mesh, const vec3& at)
{
    // AddPoint lays the path while the mouse is over the point, and SetBasePoint then commits that
    // path, so both need the same pick and in this order.
    const Picked picked = PickAt(mesh, at);
    height.AddPoint(&mesh, picked.point, picked.record);
    height.SetBasePoint(picked.point, picked.record);
}

} // namespace

TEST(HeightMeasure, TheLengthRunsFromTheClickedPointToTheLevel)
{
    struct Case
    {
        const char* name;
        float level;
        float length;
    } cases[] = {
        {"ground", 0.0f, 1500.0f}, {"level at 500", 500.0f, 1000.0f}, {"level above the point", 2000.0f, 500.0f}};
    // The distance is unsigned: from 1500 up to a level of 2000 it is 500, not -500.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh = Block();
        HeightMeasure height(&mesh);
        Click(height, mesh, kTop);
        height.level = c.level;
        // Assigning the field does not move the path, which the click laid down to the ground, so
        // it has to be built again for the new level.
        height.RebuildFromLevel();
        EXPECT_NEAR(height.lengths[Measure::kSurface], c.length, 1e-3f);
        EXPECT_EQ(height.lengths[Measure::kBasic], 0.0f);
        // A height has no second kind of path, but the commit still adds an empty entry for it, so
        // index 0 exists and the length stays zero.
        EXPECT_TRUE(height.committedPaths[Measure::kBasic][0].points.empty());
        ASSERT_EQ(height.committedPaths[Measure::kSurface].size(), 1u);
        const auto& line = height.committedPaths[Measure::kSurface][0].points;
        ASSERT_EQ(line.size(), 2u);
        EXPECT_NEAR(Length(line[0].position - kTop), 0.0f, 1e-4f);
        EXPECT_EQ(line[1].position, vec3(kTop.x, c.level, kTop.z));
        EXPECT_EQ(line[1].triangle, MeasurePoint::kNoTriangle) << "the level point does not follow the mesh";
        // The label sits halfway along the path: for the level at 500 that is (1500 + 500) / 2 =
        // 1000.
        EXPECT_NEAR(height.GetLabelPosition().y, (1500.0f + c.level) / 2.0f, 1e-3f);
        EXPECT_EQ(height.GetSurfaceLengthText(), QString::number(static_cast<double>(c.length), 'f', 2) + "mm");
    }
}

TEST(HeightMeasure, WhileTheMouseMovesThePathFollowsItUntilTheClick)
{
    Mesh mesh = Block();
    HeightMeasure height(&mesh);
    const Picked picked = PickAt(mesh, vec3(10.0f, 1500.0f, 3.0f));
    height.AddPoint(&mesh, picked.point, picked.record);
    const auto& current = height.currentPaths[Measure::kSurface].points;
    ASSERT_EQ(current.size(), 2u);
    EXPECT_EQ(current[0].triangle, picked.record.triangle);
    EXPECT_NEAR(Length(current[1].position - vec3(10.0f, 0.0f, 3.0f)), 0.0f, 1e-4f);
    EXPECT_TRUE(height.currentPaths[Measure::kBasic].points.empty());
    EXPECT_NEAR(height.GetLabelPosition().y, 750.0f, 1e-3f) << "the label follows the mouse";
    EXPECT_TRUE(height.committedPaths[Measure::kSurface].empty());

    height.AddPoint(nullptr, picked.point, picked.record);
    EXPECT_EQ(height.currentPaths[Measure::kSurface].points.size(), 2u) << "nothing happens without a mesh";

    height.SetBasePoint(picked.point, picked.record);
    // The click moves the path over: the current one is emptied and the committed list gets its
    // single entry.
    EXPECT_TRUE(height.currentPaths[Measure::kSurface].points.empty());
    ASSERT_EQ(height.committedPaths[Measure::kSurface].size(), 1u);
    EXPECT_EQ(height.baseRecord.triangle, picked.record.triangle);
    EXPECT_EQ(height.basePoint.triangle, picked.record.triangle);
}

TEST(HeightMeasure, OnlyARayThroughTheInsideOfTheLevelSquareHovers)
{
    Mesh mesh = Block();
    HeightMeasure height(&mesh);
    Click(height, mesh, kTop);
    height.level = 500.0f;
    // The square reaches 100 to each side of the base point at x = 15, z = 6, border excluded, at
    // height 500. The slanted ray drops by 500 and so drifts by 50 and 25, which lands it at (50,
    // 500, 25), 35 and 19 from the middle. The parallel ray starts in the level but has no
    // crossing with it, and the one pointing away would meet it only behind its start.
    struct Case
    {
        const char* name;
        vec3 from, direction;
        int hover;
    } cases[] = {
        {"straight down onto the base", vec3(15, 2000, 6), vec3(0, -1, 0), 1},
        {"slanted onto the square", vec3(0, 1000, 0), vec3(0.1f, -1, 0.05f), 1},
        {"99 mm to the side", vec3(15 + 99, 2000, 6), vec3(0, -1, 0), 1},
        {"exactly 100 mm to the side", vec3(15 + 100, 2000, 6), vec3(0, -1, 0), 0},
        {"exactly 100 mm behind", vec3(15, 2000, 6 - 100), vec3(0, -1, 0), 0},
        {"up from below", vec3(15, 0, 6), vec3(0, 1, 0), 1},
        {"pointing away", vec3(15, 2000, 6), vec3(0, 1, 0), 0},
        {"parallel to the level", vec3(15, 500, 6), vec3(1, 0, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the opposite of the expected answer, so HitLevelPlane has to write
        // levelHover on a miss as well as on a hit.
        height.levelHover = 1 - c.hover;
        height.HitLevelPlane(c.from, c.direction);
        EXPECT_EQ(height.levelHover, c.hover);
    }
}

TEST(HeightMeasure, RecomputeRebuildsFromTheBaseRecordOrChangesNothing)
{
    Mesh mesh = Block();
    HeightMeasure laid(&mesh);
    Click(laid, mesh, kTop);
    laid.level = 300.0f;
    laid.RebuildFromLevel();

    HeightMeasure read(&mesh);
    read.baseRecord = laid.baseRecord;
    read.level = laid.level;
    read.Recompute();
    EXPECT_NEAR(Length(read.basePoint.position - kTop), 0.0f, 1e-4f);
    EXPECT_EQ(read.basePoint.triangle, laid.baseRecord.triangle);
    ASSERT_EQ(read.committedPaths[Measure::kSurface].size(), 1u);
    EXPECT_NEAR(read.lengths[Measure::kSurface], 1200.0f, 1e-3f);

    // The body grew taller: a refit recomputes the height from its record.
    for (vec3& p : mesh.positions)
        p.y *= 1.1f;
    // With both lists emptied, the path measured next is one that Recompute laid itself. The top
    // is now at 1500 * 1.1 = 1650 and the level still at 300, hence 1350.
    read.committedPaths[Measure::kBasic].clear();
    read.committedPaths[Measure::kSurface].clear();
    read.Recompute();
    EXPECT_NEAR(read.lengths[Measure::kSurface], 1650.0f - 300.0f, 1e-2f);

    HeightMeasure holed(&mesh);
    holed.baseRecord = laid.baseRecord;
    // One unusable triangle index is enough for Recompute to give up before it touches the base
    // point or the paths.
    holed.baseRecord.triangle = 999;
    holed.Recompute();
    EXPECT_TRUE(holed.committedPaths[Measure::kSurface].empty());
    EXPECT_EQ(holed.basePoint.position, vec3());
}

TEST(HeightMeasure, ResetAndCopyKeepTheSurfaceType)
{
    Mesh mesh = Block();
    HeightMeasure height(&mesh);
    EXPECT_EQ(height.name, QStringLiteral("HeightMeasure_%1").arg(height.id));
    EXPECT_EQ(height.kind, Measure::KindHeight);
    EXPECT_EQ(height.measurementType, Measure::kSurface);
    Click(height, mesh, kTop);
    height.level = 200.0f;
    height.RebuildFromLevel();

    HeightMeasure copy(&mesh);
    // Set to the other type, so that the surface type found afterwards must come from CopyFrom.
    copy.measurementType = Measure::kBasic;
    copy.CopyFrom(height);
    EXPECT_EQ(copy.measurementType, Measure::kSurface);
    EXPECT_EQ(copy.level, 200.0f);
    EXPECT_EQ(copy.baseRecord.triangle, height.baseRecord.triangle);
    EXPECT_EQ(copy.basePoint.position, height.basePoint.position);
    EXPECT_EQ(copy.lengths, height.lengths);

    // Reset clears the base point but keeps the record, from which Recompute can place the point
    // again.
    const std::uint32_t triangle = height.baseRecord.triangle;
    // Type and hover are moved away from the values expected after Reset, which must put them
    // back.
    height.measurementType = Measure::kBasic;
    height.levelHover = 1;
    height.Reset();
    EXPECT_EQ(height.level, 0.0f);
    EXPECT_EQ(height.basePoint.position, vec3());
    EXPECT_EQ(height.measurementType, Measure::kSurface);
    EXPECT_EQ(height.levelHover, 0);
    EXPECT_TRUE(height.committedPaths[Measure::kSurface].empty());
    EXPECT_EQ(height.baseRecord.triangle, triangle) << "the record stays";
}
