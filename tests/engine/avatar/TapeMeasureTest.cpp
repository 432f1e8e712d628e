// Tapes laid point by point over real shapes: the surface stretch in the cutting plane, its taut
// version, taking points back, rebuilding from the records and the tape record.
#include "MeasureMeshes.h"

#include "engine/avatar/TapeMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

using namespace Velira;
using namespace MeasureMeshes;

namespace {

// A body profile with a hollow: up to (10, 10), down into the hollow at (20, 2), up to (30, 10)
// and down to (40, 0).
const std::vector<vec2> kHollowProfile = {vec2(0, 0), vec2(10, 10), vec2(20, 2), vec2(30, 10), vec2(40, 0)};

float Distance(const vec2& a, const vec2& b)
{
    return Length(b - a);
}

// Lays the clicks in two steps per point: AddPoint computes the current stretch from the last
// control point to the picked one, then AppendControlPoint commits that stretch and stores the
// point with its record. The order matters, since the append leaves the current stretch empty. The
// first click has no predecessor and is just appended, so n clicks leave n - 1 committed
// stretches.
void LayTape(TapeMeasure& tape, Mesh& mesh, const std::vector<vec3>& clicks)
{
    for (size_t i = 0; i < clicks.size(); ++i) {
        // The record ties the point to a triangle, its vertices and weights, which lets the tape
        // find it again after the mesh has moved.
        const Picked picked = PickAt(mesh, clicks[i]);
        if (i > 0)
            tape.AddPoint(&mesh, picked.point, picked.record);
        tape.AppendControlPoint(picked.point, picked.record);
    }
}

// Closes the file when its owner leaves scope, also when an ASSERT returns early. A unique_ptr
// skips its deleter for null, so a failed tmpfile never reaches fclose.
struct TapeFileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using TapeFile = std::unique_ptr<FILE, TapeFileCloser>;

} // namespace

TEST(TapeMeasure, AStretchOverAHollowFollowsTheSurfaceAndItsBasicPathBridgesTheHollow)
{
    Mesh mesh = Strip(kHollowProfile);
    const vec3 s(2.5f, 2.5f, 0.0f);  // a quarter along the first facet
    const vec3 e(37.5f, 2.5f, 0.0f); // three quarters along the last facet
    // Both outer facets are sqrt(200) = 14.142 long and count for three quarters, 21.213 together.
    // The two flanks of the hollow add 12.806 each, so the surface path comes to 46.825.
    const float firstAndLast =
        0.75f * Distance(kHollowProfile[0], kHollowProfile[1]) + 0.75f * Distance(kHollowProfile[3], kHollowProfile[4]);
    const float surface =
        firstAndLast + Distance(kHollowProfile[1], kHollowProfile[2]) + Distance(kHollowProfile[2], kHollowProfile[3]);
    // The taut tape leaves the surface at (10, 10) and touches it again at (30, 10), a straight 20
    // instead of 25.612 through the hollow, which makes 41.213.
    const float basic = firstAndLast + 20.0f;
    struct Case
    {
        const char* name;
        vec3 from, to;
    } cases[] = {{"left to right", s, e}, {"right to left", e, s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TapeMeasure tape(&mesh);
        // Lays the start alone, so that the AddPoint below leaves an uncommitted stretch whose
        // points and lengths can be read before the append.
        LayTape(tape, mesh, {c.from});
        const Picked end = PickAt(mesh, c.to);
        tape.AddPoint(&mesh, end.point, end.record);
        const auto& current = tape.currentPaths[Measure::kSurface].points;
        ASSERT_FALSE(current.empty());
        EXPECT_NEAR(Length(current.front().position - c.from), 0.0f, 1e-5f);
        EXPECT_NEAR(Length(current.back().position - c.to), 0.0f, 1e-5f);
        for (const MeasurePoint& point : current)
            EXPECT_NEAR(point.position.z, 0.0f, 1e-5f) << "the cut holds both points and the surface normal";
        EXPECT_NEAR(tape.lengths[Measure::kSurface], surface, 1e-3f);
        EXPECT_NEAR(tape.lengths[Measure::kBasic], basic, 1e-3f);

        // Committing moves the stretch from currentPaths to committedPaths, one entry per kind of
        // path, and clears the current one.
        tape.AppendControlPoint(end.point, end.record);
        EXPECT_EQ(tape.controlPointCount, 2u);
        ASSERT_EQ(tape.committedPaths[Measure::kBasic].size(), 1u);
        ASSERT_EQ(tape.committedPaths[Measure::kSurface].size(), 1u);
        EXPECT_TRUE(tape.currentPaths[Measure::kSurface].points.empty());
        // Now there are just committed stretches to sum. The same totals as before show that the
        // hand-over neither loses the stretch nor counts it twice.
        tape.ComputeLengths();
        EXPECT_NEAR(tape.lengths[Measure::kSurface], surface, 1e-3f);
        EXPECT_NEAR(tape.lengths[Measure::kBasic], basic, 1e-3f);
    }
}

// The cutting plane meets a tube in a closed loop, so two ways lead from start to end and the tape
// has to pick the shorter one.
TEST(TapeMeasure, AroundATubeTheStretchTakesTheShorterWayOfTheClosedCut)
{
    const int sides = 12;
    const float r = 50.0f;
    Mesh tube = Tube(sides, r);
    const float side = Length(TubeCorner(sides, r, 1, 0) - TubeCorner(sides, r, 0, 0));
    // A point a quarter along side i. Two such points lie a whole number of sides apart: from side
    // 0 to side 3 it is 0.75 + 2 + 0.25 = 3 sides.
    const auto onSide = [&](int i) {
        return TubeCorner(sides, r, i, 6.0f) +
               (TubeCorner(sides, r, i + 1, 6.0f) - TubeCorner(sides, r, i, 6.0f)) * 0.25f;
    };
    struct Case
    {
        const char* name;
        int endSide;
    } cases[] = {{"three sides one way", 3}, {"three sides the other way", 9}, {"five sides", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sides to walk on the shorter way: end side 9 gives min(9, 3) = 3, the same length as end
        // side 3 but in the other direction, and end side 5 gives min(5, 7) = 5.
        const int around = std::min(c.endSide, sides - c.endSide);
        TapeMeasure tape(&tube);
        LayTape(tape, tube, {onSide(0)});
        const Picked end = PickAt(tube, onSide(c.endSide));
        tape.AddPoint(&tube, end.point, end.record);
        EXPECT_NEAR(tape.lengths[Measure::kSurface], static_cast<float>(around) * side, 1e-3f);
        // Over a convex body the taut tape lies on the surface all the way.
        EXPECT_NEAR(tape.lengths[Measure::kBasic], tape.lengths[Measure::kSurface], 1e-3f);
        const auto& current = tape.currentPaths[Measure::kSurface].points;
        ASSERT_GE(current.size(), 2u);
        // On a closed cut the point list may run in either direction, so the start is accepted at
        // the front or at the back.
        const bool forward = Length(current.front().position - onSide(0)) < 1e-5f;
        const bool backward = Length(current.back().position - onSide(0)) < 1e-5f;
        EXPECT_TRUE(forward || backward) << "the stretch joins the start and the end";
    }
}

TEST(TapeMeasure, TakingPointsBackRemovesTheirStretches)
{
    Mesh mesh = Strip(kHollowProfile);
    TapeMeasure tape(&mesh);
    // An empty tape has nothing to take back and says so with false, which is checked again at the
    // end when the tape has been emptied point by point.
    EXPECT_FALSE(tape.RemoveLastPoint());

    LayTape(tape, mesh, {vec3(2.5f, 2.5f, 0), vec3(20.0f, 2.0f, 0), vec3(37.5f, 2.5f, 0)});
    ASSERT_EQ(tape.committedPaths[Measure::kSurface].size(), 2u);
    // A copy, not a reference: RemoveLastPoint changes the vector that holds the stretch. The
    // first stretch has to survive when the last one goes.
    const std::vector<MeasurePoint> firstStretch = tape.committedPaths[Measure::kSurface][0].points;
    EXPECT_TRUE(tape.RemoveLastPoint());
    EXPECT_EQ(tape.controlPointCount, 2u);
    EXPECT_EQ(tape.controlRecords.size(), 2u);
    ASSERT_EQ(tape.committedPaths[Measure::kSurface].size(), 1u);
    EXPECT_EQ(tape.committedPaths[Measure::kBasic].size(), 1u);
    EXPECT_EQ(tape.committedPaths[Measure::kSurface][0].points.size(), firstStretch.size());

    // The first of these two calls leaves a single point and takes the remaining stretch along;
    // the second removes a point that has no stretch.
    EXPECT_TRUE(tape.RemoveLastPoint());
    EXPECT_TRUE(tape.RemoveLastPoint());
    EXPECT_EQ(tape.controlPointCount, 0u);
    EXPECT_TRUE(tape.controlPoints.empty());
    EXPECT_TRUE(tape.committedPaths[Measure::kSurface].empty());
    EXPECT_FALSE(tape.RemoveLastPoint());
}

// The records are the lasting form of a tape. Recompute derives control points, their count, the
// stretches and the lengths from them and the mesh.
TEST(TapeMeasure, RecomputeRebuildsFromTheRecordsAndDropsThoseThatNoLongerFit)
{
    Mesh mesh = Strip(kHollowProfile);
    const std::vector<vec3> clicks = {vec3(2.5f, 2.5f, 0), vec3(15.0f, 6.0f, 0), vec3(37.5f, 2.5f, 0)};
    TapeMeasure laid(&mesh);
    LayTape(laid, mesh, clicks);
    laid.ComputeLengths();

    TapeMeasure rebuilt(&mesh);
    // Nothing but the records is carried over, so whatever the rebuilt tape shows afterwards comes
    // from Recompute.
    rebuilt.controlRecords = laid.controlRecords;
    rebuilt.Recompute();
    EXPECT_EQ(rebuilt.controlPointCount, 3u);
    ASSERT_EQ(rebuilt.controlPoints.size(), 3u);
    for (size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_NEAR(Length(rebuilt.controlPoints[i].position - clicks[i]), 0.0f, 1e-4f);
        EXPECT_EQ(rebuilt.controlPoints[i].triangle, laid.controlRecords[i].triangle);
    }
    EXPECT_NEAR(rebuilt.lengths[Measure::kSurface], laid.lengths[Measure::kSurface], 1e-3f);
    EXPECT_NEAR(rebuilt.lengths[Measure::kBasic], laid.lengths[Measure::kBasic], 1e-3f);
    const auto& stretches = rebuilt.committedPaths[Measure::kSurface];
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_NEAR(Length(stretches[0].points.front().position - clicks[0]), 0.0f, 1e-4f) << "oriented head to tail";
    // The second stretch has to begin where the first one ends. The tolerance is wider here than
    // for the clicked points.
    EXPECT_NEAR(Length(stretches[0].points.back().position - stretches[1].points.front().position), 0.0f, 0.1f);

    // A record on a triangle the mesh no longer has, or with a vertex out of range, is dropped and
    // the stretch joins its neighbours: the tape is the one laid from the first to the last click.
    TapeMeasure direct(&mesh);
    LayTape(direct, mesh, {clicks[0], clicks[2]});
    direct.ComputeLengths();
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two lambdas have different types and the braced list has no common element type to loop
    // over.
    for (const auto& spoil :
         {+[](TrianglePointRecord& r) { r.triangle = 999; }, +[](TrianglePointRecord& r) { r.vertices[2] = 10'000; }}) {
        TapeMeasure holed(&mesh);
        holed.controlRecords = laid.controlRecords;
        spoil(holed.controlRecords[1]);
        holed.Recompute();
        // The middle record is gone, so two points and one stretch remain, measured against the
        // tape laid directly between the outer clicks.
        EXPECT_EQ(holed.controlPointCount, 2u);
        ASSERT_EQ(holed.committedPaths[Measure::kSurface].size(), 1u);
        EXPECT_NEAR(holed.lengths[Measure::kSurface], direct.lengths[Measure::kSurface], 1e-3f);
    }

    // Without a mesh the records cannot be turned into positions, and Recompute leaves the tape
    // without control points.
    TapeMeasure withoutMesh;
    withoutMesh.controlRecords = laid.controlRecords;
    withoutMesh.Recompute();
    EXPECT_TRUE(withoutMesh.controlPoints.empty());
}

TEST(TapeMeasure, AfterTheBodyChangedShapeThePathsFollowAndTheBasicPathIsChosenAgain)
{
    Mesh mesh = Strip(kHollowProfile);
    TapeMeasure tape(&mesh);
    LayTape(tape, mesh, {vec3(2.5f, 2.5f, 0), vec3(37.5f, 2.5f, 0)});
    // The hollow fills up into one bump: (10, 12), (20, 16), (30, 12).
    std::vector<vec2> filled = kHollowProfile;
    // The facet slopes are now 1.2, 0.4, -0.4 and -1.2. They fall from left to right, so the
    // profile is convex and surface and taut path coincide.
    filled[1].y = 12.0f;
    filled[2].y = 16.0f;
    filled[3].y = 12.0f;
    // The index modulo the five profile points gives the profile point a vertex belongs to. Just y
    // changes; triangles and vertex indices stay, so the records still fit.
    for (size_t i = 0; i < mesh.positions.size(); ++i)
        mesh.positions[i].y = filled[i % filled.size()].y;
    mesh.ComputeNormals();
    // The clicked points are refreshed first, then the paths together with their lengths. No point
    // is laid again and Recompute is not called.
    tape.UpdatePickedPoints();
    tape.UpdatePathsFromMesh();
    const float firstAndLast = 0.75f * Distance(filled[0], filled[1]) + 0.75f * Distance(filled[3], filled[4]);
    EXPECT_NEAR(tape.lengths[Measure::kSurface],
                firstAndLast + Distance(filled[1], filled[2]) + Distance(filled[2], filled[3]), 1e-3f);
    EXPECT_NEAR(tape.lengths[Measure::kBasic], tape.lengths[Measure::kSurface], 1e-3f)
        << "nothing left to bridge: the taut tape touches the new bump";
    // The first click keeps its place a quarter along the first facet, so its height goes from 2.5
    // to 0.25 x 12 = 3.
    EXPECT_NEAR(tape.controlPoints[0].position.y, 0.25f * filled[1].y, 1e-4f) << "the clicked points follow too";
}

TEST(TapeMeasure, TheRecordKeepsNameTypeRecordsAndFromVersionTwoThePaths)
{
    Mesh mesh = Strip(kHollowProfile);
    TapeMeasure tape(&mesh);
    tape.measurementType = Measure::kSurface;
    LayTape(tape, mesh, {vec3(2.5f, 2.5f, 0), vec3(20.0f, 2.0f, 0), vec3(37.5f, 2.5f, 0)});
    TapeFile file(std::tmpfile());
    ASSERT_TRUE(file);
    tape.WriteBinary(file.get());
    // The position after writing is the length of the whole record and serves below as the mark
    // for a complete read.
    const long size = std::ftell(file.get());

    // The same bytes are read under both version numbers. Version 1 stops before the paths,
    // version 2 goes on and has to end exactly at the end of the record.
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        std::rewind(file.get());
        // The kind comes first and is consumed by the caller; Read expects the file to stand right
        // behind it.
        std::int32_t kind = 0;
        ASSERT_EQ(std::fread(&kind, sizeof kind, 1, file.get()), 1u);
        EXPECT_EQ(kind, Measure::KindTape);
        TapeMeasure read(&mesh);
        ASSERT_TRUE(read.Read(file.get(), version));
        EXPECT_EQ(read.name, tape.name);
        EXPECT_EQ(read.measurementType, Measure::kSurface);
        ASSERT_EQ(read.controlRecords.size(), 3u);
        EXPECT_EQ(read.controlRecords[1].triangle, tape.controlRecords[1].triangle);
        EXPECT_EQ(read.controlRecords[1].weights[2], tape.controlRecords[1].weights[2]);
        EXPECT_TRUE(read.controlPoints.empty()) << "Recompute builds the points";
        if (version == 1) {
            EXPECT_TRUE(read.committedPaths[Measure::kSurface].empty());
            continue;
        }
        ASSERT_EQ(read.committedPaths[Measure::kSurface].size(), 2u);
        const MeasurePoint& point = read.committedPaths[Measure::kSurface][1].points[1];
        // Read restores the stretches without positions. They stay at the origin until
        // UpdatePathsFromMesh takes them from the mesh, so that call must come before any length
        // is used.
        EXPECT_EQ(Length(point.position), 0.0f) << "positions wait for the mesh";
        read.UpdatePathsFromMesh();
        EXPECT_NEAR(read.lengths[Measure::kSurface], tape.lengths[Measure::kSurface], 1e-3f);
        EXPECT_EQ(std::ftell(file.get()), size);
    }

    // Every cut length is refused and leaves the tape as it was.
    for (long cut = 0; cut < size - 4; cut += 7) {
        // The record without its kind is size - 4 bytes long and cut stays below that, so at least
        // one byte is missing in each round. The steps of 7 let the cuts fall at varied places in
        // the fields.
        SCOPED_TRACE(cut);
        TapeFile part(std::tmpfile());
        std::vector<unsigned char> bytes(static_cast<size_t>(size));
        std::rewind(file.get());
        ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
        // Skips the four bytes of the kind, since Read starts behind them.
        std::fwrite(bytes.data() + 4, 1, static_cast<size_t>(cut), part.get());
        std::rewind(part.get());
        TapeMeasure read(&mesh);
        const QString before = read.name;
        EXPECT_FALSE(read.Read(part.get(), 2));
        // A refused read must not leave a half-filled tape: the generated name is still there, and
        // neither records nor stretches have appeared.
        EXPECT_EQ(read.name, before);
        EXPECT_TRUE(read.controlRecords.empty());
        EXPECT_TRUE(read.committedPaths[Measure::kSurface].empty());
    }
}

TEST(TapeMeasure, ResetNamesTheTapeAndCopiesCarryItsPoints)
{
    Mesh mesh = Strip(kHollowProfile);
    TapeMeasure tape(&mesh);
    // The default name is built from the tape's own id, which is why the copy below ends up with a
    // different name.
    EXPECT_EQ(tape.name, QStringLiteral("TapeMeasure_%1").arg(tape.id));
    EXPECT_EQ(tape.kind, Measure::KindTape);
    tape.measurementType = Measure::kSurface;
    tape.shown = false;
    LayTape(tape, mesh, {vec3(2.5f, 2.5f, 0), vec3(37.5f, 2.5f, 0)});

    TapeMeasure copy(&mesh);
    // Points, records, paths, lengths and the shown flag are taken over, while the copy keeps its
    // own name.
    copy.CopyFrom(tape);
    EXPECT_NE(copy.name, tape.name);
    EXPECT_EQ(copy.controlPointCount, 2u);
    EXPECT_EQ(copy.controlRecords.size(), 2u);
    EXPECT_EQ(copy.committedPaths[Measure::kSurface][0].points.size(),
              tape.committedPaths[Measure::kSurface][0].points.size());
    EXPECT_EQ(copy.lengths, tape.lengths);
    EXPECT_FALSE(copy.shown);

    // Clears what was laid, points, records and stretches, but not the settings chosen for the
    // tape.
    tape.Reset();
    EXPECT_EQ(tape.controlPointCount, 0u);
    EXPECT_TRUE(tape.controlRecords.empty());
    EXPECT_TRUE(tape.committedPaths[Measure::kBasic].empty());
    EXPECT_EQ(tape.measurementType, Measure::kSurface) << "type and shown flag stay";
    EXPECT_FALSE(tape.shown);
}
