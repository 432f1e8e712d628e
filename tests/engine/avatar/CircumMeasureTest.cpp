// Girths in the plane of three clicked points: the closed cut round the first point, its convex
// hull, taking picks back, rebuilding from the three records and following a changed body.
#include "MeasureMeshes.h"

#include "engine/avatar/CircumMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Velira;
using namespace MeasureMeshes;

namespace {

// The measuring tool's clicks: a pick placed (the first one also places the rubber point) and
// counted.
void PlacePick(CircumMeasure& girth, const Picked& picked)
{
    girth.SetPickPoint(picked.point, picked.record);
    // Has to be asked before the increment: after it the count is at least 1, and rubberPoint
    // would not be set for any click. SetPickPoint leaves the count to the caller.
    if (girth.pickCount == 0)
        girth.rubberPoint = picked.point;
    ++girth.pickCount;
}

// Two clicks, the mouse moved to the third point, the third click and the commit.
void LayGirth(CircumMeasure& girth, Mesh& mesh, const vec3& a, const vec3& b, const vec3& c)
{
    PlacePick(girth, PickAt(mesh, a));
    PlacePick(girth, PickAt(mesh, b));
    // One pick serves both calls below: AddPoint lays the current paths as the mouse reaches the
    // third point, and PlacePick then fixes the same point and record as the third click. The
    // commit comes last, since it takes over what AddPoint laid.
    const Picked third = PickAt(mesh, c);
    girth.AddPoint(&mesh, third.point, third.record);
    PlacePick(girth, third);
    girth.CommitCurrentPaths();
}

} // namespace

TEST(CircumMeasure, ThreePicksAtOneHeightGiveTheSectionsGirthAndItsHull)
{
    const Mesh tube = Tube(12, 50.0f);
    // The level section is a regular twelve-sided polygon, so its girth is twelve times one side:
    // 2 * 50 * sin(15 degrees) = 25.88 per side, about 310.58 in all.
    const float tubeGirth = 12.0f * Length(TubeCorner(12, 50.0f, 1, 0) - TubeCorner(12, 50.0f, 0, 0));
    // surface is the expected length of the cut that follows the skin, basic that of its convex
    // hull. The notched section makes them differ, because the hull bridges the notch; on the
    // convex tube both are tubeGirth.
    struct Case
    {
        const char* name;
        Mesh mesh;
        std::vector<vec3> clicks;
        float surface, basic;
    } cases[] = {
        {"notched tube",
         Prism(kNotchedSection),
         {OnSide(0, 0.5f, 6), OnSide(5, 0.5f, 6), OnSide(8, 0.75f, 6)},
         Perimeter(kNotchedSection),
         NotchedHullLength()},
        {"convex tube",
         tube,
         {TubeCorner(12, 50, 0, 6) * 0.5f + TubeCorner(12, 50, 1, 6) * 0.5f, TubeCorner(12, 50, 4, 6),
          TubeCorner(12, 50, 8, 6) * 0.25f + TubeCorner(12, 50, 9, 6) * 0.75f},
         tubeGirth,
         tubeGirth},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CircumMeasure girth(&c.mesh);
        LayGirth(girth, c.mesh, c.clicks[0], c.clicks[1], c.clicks[2]);
        // The normal may point up or down; the plane is level either way, hence fabs.
        EXPECT_NEAR(std::fabs(girth.planeNormal.y), 1.0f, 1e-6f) << "a horizontal plane";
        ASSERT_EQ(girth.committedPaths[Measure::kSurface].size(), 1u);
        ASSERT_EQ(girth.committedPaths[Measure::kBasic].size(), 1u);
        const auto& loop = girth.committedPaths[Measure::kSurface][0].points;
        // The first point is repeated at the end, so the smallest loop round an area has three
        // corners and four entries.
        ASSERT_GE(loop.size(), 4u);
        EXPECT_NEAR(Length(loop.front().position - c.clicks[0]), 0.0f, 1e-4f) << "the loop starts at the first pick";
        EXPECT_NEAR(Length(loop.back().position - c.clicks[0]), 0.0f, 1e-4f) << "and closes there";
        for (const MeasurePoint& point : loop)
            EXPECT_NEAR(point.position.y, 6.0f, 1e-4f);
        const auto& hull = girth.committedPaths[Measure::kBasic][0].points;
        ASSERT_GE(hull.size(), 2u);
        EXPECT_NEAR(Length(hull.front().position - hull.back().position), 0.0f, 1e-5f) << "the hull is closed";
        girth.ComputeLengths();
        EXPECT_NEAR(girth.lengths[Measure::kSurface], c.surface, 1e-3f);
        EXPECT_NEAR(girth.lengths[Measure::kBasic], c.basic, 1e-3f);
    }
}

TEST(CircumMeasure, ATiltedPlaneCutsThroughAllThreePicks)
{
    Mesh tube = Tube(12, 50.0f);
    const vec3 a = TubeCorner(12, 50, 0, 4) * 0.5f + TubeCorner(12, 50, 1, 4) * 0.5f;
    const vec3 b = TubeCorner(12, 50, 4, 10);
    // The picks stand at heights 4, 10 and 15, spread round the tube, so no level plane can hold
    // them.
    const vec3 c = TubeCorner(12, 50, 8, 15) * 0.5f + TubeCorner(12, 50, 9, 15) * 0.5f;
    CircumMeasure girth(&tube);
    LayGirth(girth, tube, a, b, c);
    ASSERT_EQ(girth.committedPaths[Measure::kSurface].size(), 1u);
    const auto& loop = girth.committedPaths[Measure::kSurface][0].points;
    ASSERT_FALSE(loop.empty());
    // With a unit normal the dot product is the distance from the plane through a. For a itself it
    // is zero by construction, so b and c are the picks that test the plane.
    for (const vec3& pick : {a, b, c})
        EXPECT_NEAR(Dot(girth.planeNormal, pick - a), 0.0f, 1e-3f);
    for (const MeasurePoint& point : loop)
        EXPECT_NEAR(Dot(girth.planeNormal, point.position - a), 0.0f, 1e-3f);
    girth.ComputeLengths();
    // A convex hull in the plane is no longer than the closed loop it encloses; the slack covers
    // rounding.
    EXPECT_LE(girth.lengths[Measure::kBasic], girth.lengths[Measure::kSurface] + 1e-3f);
    // Seen from above, a tilted cut has the outline of the level section, so the cut itself must
    // be longer than the level girth of about 310.58.
    EXPECT_GT(girth.lengths[Measure::kSurface], 12.0f * 2.0f * 50.0f * std::sin(3.14159265f / 12.0f));
}

// Three clicks about on one line, across the front of a tube, slip up and down by a few
// millimetres: the plane through them would stand tilted by some 30 degrees and run off the tube,
// so the girth takes the level plane through the outer two instead, round the tube's section. Three
// clicks on one spot give the level girth through it.
TEST(CircumMeasure, ClicksAboutOnOneLineGiveTheLevelGirthThroughThem)
{
    Mesh tube = Tube(12, 50.0f);
    const float tubeGirth = 12.0f * Length(TubeCorner(12, 50.0f, 1, 0) - TubeCorner(12, 50.0f, 0, 0));
    const auto onSide = [](int i, float t, float y) {
        return TubeCorner(12, 50.0f, i, y) * (1.0f - t) + TubeCorner(12, 50.0f, i + 1, y) * t;
    };
    const struct
    {
        const char* name;
        std::vector<vec3> clicks;
    } cases[] = {
        {"across the front", {onSide(2, 0.25f, 9.0f), onSide(3, 0.25f, 11.5f), onSide(3, 0.9f, 8.5f)}},
        {"on one spot", {onSide(5, 0.5f, 10.0f), onSide(5, 0.5f, 10.0f), onSide(5, 0.5f, 10.0f)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CircumMeasure girth(&tube);
        LayGirth(girth, tube, c.clicks[0], c.clicks[1], c.clicks[2]);
        // The outer clicks are at heights 9.0 and 8.5 and about 41.3 apart, which tilts the plane
        // by about 0.7 degrees. An exactly level normal cannot be expected here, so one degree is
        // allowed.
        EXPECT_GT(std::fabs(girth.planeNormal.y), std::cos(1.0f * 3.14159265f / 180.0f)) << "about level";
        ASSERT_EQ(girth.committedPaths[Measure::kSurface].size(), 1u);
        const auto& loop = girth.committedPaths[Measure::kSurface][0].points;
        ASSERT_GE(loop.size(), 4u) << "a loop round the tube";
        // The middle click, at 11.5, lies more than 2 above this plane and is left out. With three
        // clicks on one spot the check is zero by itself, so that case rests on the normal and the
        // length.
        for (const vec3& click : {c.clicks.front(), c.clicks.back()})
            EXPECT_NEAR(Dot(girth.planeNormal, click - c.clicks.front()), 0.0f, 1e-3f) << "through the outer clicks";
        girth.ComputeLengths();
        EXPECT_NEAR(girth.lengths[Measure::kSurface], tubeGirth, 0.005f * tubeGirth);
    }
}

TEST(CircumMeasure, ACutThatDoesNotCloseGivesNoGirth)
{
    // Across an open strip the cut runs off the mesh's edges.
    Mesh strip = Strip({vec2(0, 0), vec2(10, 10), vec2(20, 2), vec2(30, 10), vec2(40, 0)});
    CircumMeasure girth(&strip);
    PlacePick(girth, PickAt(strip, vec3(2.5f, 2.5f, 0)));
    PlacePick(girth, PickAt(strip, vec3(37.5f, 2.5f, 0)));
    // The three points give the plane y = 2.5 - 0.1z: 2.5 at both outer clicks, where z is 0, and
    // 2.0 here, where z is 5. It meets the slopes in separate lines that end at the strip's border
    // and form no loop.
    const Picked third = PickAt(strip, vec3(20.0f, 2.0f, 5.0f));
    girth.AddPoint(&strip, third.point, third.record);
    EXPECT_TRUE(girth.currentPaths[Measure::kSurface].points.empty());
    EXPECT_TRUE(girth.currentPaths[Measure::kBasic].points.empty());

    // Without a mesh or a pick nothing is laid.
    CircumMeasure none(&strip);
    none.AddPoint(&strip, third.point, third.record);
    none.AddPoint(nullptr, third.point, third.record);
    EXPECT_TRUE(none.currentPaths[Measure::kSurface].points.empty());
}

TEST(CircumMeasure, TakingPicksBackTellsTheToolWhenToLayTheRubberBandAgain)
{
    Mesh mesh = Prism(kNotchedSection);
    CircumMeasure girth(&mesh);
    EXPECT_FALSE(girth.RemoveLastPoint());
    EXPECT_EQ(girth.pickCount, 0);

    PlacePick(girth, PickAt(mesh, OnSide(0, 0.5f, 6)));
    // Taking back the only pick leaves nothing to stretch a band from, so the answer is false
    // although a pick was removed.
    EXPECT_FALSE(girth.RemoveLastPoint());
    EXPECT_EQ(girth.pickCount, 0);

    PlacePick(girth, PickAt(mesh, OnSide(0, 0.5f, 6)));
    PlacePick(girth, PickAt(mesh, OnSide(5, 0.5f, 6)));
    const Picked third = PickAt(mesh, OnSide(8, 0.75f, 6));
    girth.AddPoint(&mesh, third.point, third.record);
    ASSERT_FALSE(girth.currentPaths[Measure::kSurface].points.empty());
    // The third point was only hovered, so the count goes from 2 to 1. The laid paths needed both
    // picks and are dropped, and true asks the tool to lay the band anew from the pick that is
    // left.
    EXPECT_TRUE(girth.RemoveLastPoint());
    EXPECT_EQ(girth.pickCount, 1);
    EXPECT_TRUE(girth.currentPaths[Measure::kSurface].points.empty());
    EXPECT_TRUE(girth.currentPaths[Measure::kBasic].points.empty());
}

TEST(CircumMeasure, RecomputeRebuildsPicksPlaneAndPathsFromTheRecordsAlone)
{
    Mesh mesh = Prism(kNotchedSection);
    const std::vector<vec3> clicks = {OnSide(0, 0.5f, 6), OnSide(5, 0.5f, 6), OnSide(8, 0.75f, 6)};
    CircumMeasure laid(&mesh);
    LayGirth(laid, mesh, clicks[0], clicks[1], clicks[2]);
    laid.ComputeLengths();

    // As read from a file that holds the records only.
    CircumMeasure read(&mesh);
    // Nothing else is handed over: the count, picks, plane, paths and lengths checked below must
    // all come out of Recompute, which also fills the lengths without a ComputeLengths call.
    read.pickRecords = laid.pickRecords;
    read.Recompute();
    EXPECT_EQ(read.pickCount, 3);
    for (size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_NEAR(Length(read.picks[i].position - clicks[i]), 0.0f, 1e-4f);
        EXPECT_EQ(read.picks[i].triangle, laid.pickRecords[i].triangle);
    }
    EXPECT_NEAR(Length(read.planeNormal - laid.planeNormal), 0.0f, 1e-6f);
    EXPECT_EQ(read.committedPaths[Measure::kSurface].size(), 1u);
    EXPECT_EQ(read.committedPaths[Measure::kBasic].size(), 1u);
    EXPECT_NEAR(read.lengths[Measure::kSurface], laid.lengths[Measure::kSurface], 1e-3f);
    EXPECT_NEAR(read.lengths[Measure::kBasic], laid.lengths[Measure::kBasic], 1e-3f);

    // One record that no longer fits the mesh leaves everything as it was.
    for (const auto& spoil :
         {+[](TrianglePointRecord& r) { r.triangle = 999; }, +[](TrianglePointRecord& r) { r.vertices[1] = 10'000; }}) {
        CircumMeasure holed(&mesh);
        holed.pickRecords = laid.pickRecords;
        // The unary plus turns each lambda into a plain function pointer, so both fit one
        // initializer list. One breaks the triangle index, the other a vertex index, each in the
        // last record only.
        spoil(holed.pickRecords[2]);
        holed.Recompute();
        EXPECT_EQ(holed.pickCount, 0);
        EXPECT_TRUE(holed.committedPaths[Measure::kSurface].empty());
        // The first record is still good, yet its pick stays at zero: Recompute must test all
        // three records before it writes anything.
        EXPECT_EQ(Length(holed.picks[0].position), 0.0f);
    }
}

TEST(CircumMeasure, AfterTheBodyGrewTheLoopFollowsAndItsHullIsChosenAgain)
{
    Mesh mesh = Prism(kNotchedSection);
    CircumMeasure girth(&mesh);
    LayGirth(girth, mesh, OnSide(0, 0.5f, 6), OnSide(5, 0.5f, 6), OnSide(8, 0.75f, 6));
    // The section grows by half: every vertex moves out from the axis.
    for (vec3& p : mesh.positions) {
        // Heights are left alone, so the picks stay level at 6 and both the section and its hull
        // scale by 1.5.
        p.x *= 1.5f;
        p.z *= 1.5f;
    }
    // The picks are placed again first, then the paths follow the mesh. The lengths are read below
    // without a ComputeLengths call, so these two calls have to renew them as well.
    girth.UpdatePickedPoints();
    girth.UpdatePathsFromMesh();
    const vec3 pick = OnSide(0, 0.5f, 6);
    EXPECT_NEAR(Length(girth.picks[0].position - vec3(1.5f * pick.x, pick.y, 1.5f * pick.z)), 0.0f, 1e-4f);
    EXPECT_NEAR(girth.lengths[Measure::kSurface], 1.5f * Perimeter(kNotchedSection), 1e-3f);
    EXPECT_NEAR(girth.lengths[Measure::kBasic], 1.5f * NotchedHullLength(), 1e-3f);
}

TEST(CircumMeasure, ResetAndCopy)
{
    Mesh mesh = Prism(kNotchedSection);
    CircumMeasure girth(&mesh);
    girth.measurementType = Measure::kSurface;
    LayGirth(girth, mesh, OnSide(0, 0.5f, 6), OnSide(5, 0.5f, 6), OnSide(8, 0.75f, 6));
    girth.ComputeLengths();

    CircumMeasure copy(&mesh);
    copy.CopyFrom(girth);
    EXPECT_EQ(copy.pickCount, 3);
    EXPECT_EQ(copy.measurementType, Measure::kSurface);
    EXPECT_EQ(copy.committedPaths[Measure::kSurface][0].points.size(),
              girth.committedPaths[Measure::kSurface][0].points.size());
    EXPECT_EQ(copy.lengths, girth.lengths);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.pickRecords[i].triangle, girth.pickRecords[i].triangle);
        EXPECT_EQ(copy.picks[i].position, girth.picks[i].position);
    }
    EXPECT_EQ(copy.planeNormal, girth.planeNormal);
    EXPECT_NE(copy.name, girth.name) << "the name is the copy's own";

    const vec3 normal = girth.planeNormal;
    girth.Reset();
    EXPECT_EQ(girth.name, QStringLiteral("CircumferenceMeasure_%1").arg(girth.id));
    EXPECT_EQ(girth.kind, Measure::KindCircumference);
    EXPECT_EQ(girth.pickCount, 0);
    EXPECT_TRUE(girth.committedPaths[Measure::kSurface].empty());
    EXPECT_EQ(girth.lengths[Measure::kSurface], 0.0f);
    EXPECT_EQ(girth.picks[1].position, vec3());
    EXPECT_EQ(girth.measurementType, Measure::kSurface) << "the type stays";
    EXPECT_EQ(girth.planeNormal, normal) << "the plane stays";
}
