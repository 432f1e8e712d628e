// The measure base: committing and orienting paths, counted path segments, the paths block, and
// the texts of the property page.
#include "engine/avatar/Measure.h"
#include "engine/core/Services.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

using namespace Velira;

namespace {

// Triangles are numbered from 10 in every call, so point i carries triangle 10 + i and a test can
// tell which point it got back once positions are gone. The weights add up to 1. No positions give
// an empty list.
MeasurePointList Polyline(const std::vector<vec3>& positions)
{
    MeasurePointList list;
    std::uint32_t triangle = 10;
    for (const vec3& p : positions) {
        MeasurePoint point;
        point.position = p;
        point.normal = vec3(0, 1, 0);
        point.triangle = triangle++;
        point.vertices[0] = 1, point.vertices[1] = 2, point.vertices[2] = 3;
        point.weights[0] = 0.5f, point.weights[1] = 0.25f, point.weights[2] = 0.25f;
        list.points.push_back(point);
    }
    return list;
}

// The unit is a public member so that a test can switch it between two reads of the same measure.
class UnitHost : public IPatternHost
{
public:
    int GetDisplayUnit() const override { return unit; }
    int unit = 4;
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

// Closes the temporary file at the end of the scope, also when an ASSERT leaves the test early.
// unique_ptr does not call it for a null file.
struct ClosesFile
{
    void operator()(FILE* file) const { std::fclose(file); }
};

} // namespace

TEST(Measure, CommittedStretchesAreOrientedHeadToTail)
{
    // The closest two of these corners, b and c, are 5 apart, so a stretch left the wrong way
    // round opens a gap far above the 0.1 allowed below.
    const vec3 a(0, 0, 0), b(10, 0, 0), c(10, 5, 0), d(20, 5, 0);
    struct Case
    {
        const char* name;
        std::vector<std::vector<vec3>> stretches;
    } cases[] = {
        {"second runs backwards", {{a, b}, {c, b}, {c, d}}},
        {"first runs backwards", {{b, a}, {b, c}, {c, d}}},
        {"first and third backwards", {{b, a}, {b, c}, {d, c}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Measure measure;
        for (const auto& stretch : k.stretches)
            measure.committedPaths[Measure::kSurface].push_back(Polyline(stretch));
        measure.OrientPaths(Measure::kSurface);
        const auto& lists = measure.committedPaths[Measure::kSurface];
        // Exact equality holds because turning a stretch round reorders its points without
        // recalculating them. The path has to start at a even where the first stretch was given
        // from b to a.
        EXPECT_EQ(Length(lists.front().points.front().position - a), 0.0f);
        EXPECT_EQ(Length(lists.back().points.back().position - d), 0.0f);
        for (size_t i = 1; i < lists.size(); ++i)
            EXPECT_LT(Length(lists[i].points.front().position - lists[i - 1].points.back().position), 0.1f);
    }
}

TEST(Measure, OnlySegmentsAtLeastOneTenthLongAreCountedAlongThePath)
{
    Measure measure;
    measure.measurementType = Measure::kSurface;
    // Stretch 1: a 0.05 step, then 3 long; stretch 2 starts where 1 ends; a one-point polyline;
    // the Basic type holds something else entirely.
    auto& lists = measure.committedPaths[Measure::kSurface];
    // Only two segments count: 0 runs from x = 0.05 to x = 3, and 1 runs from (3, 0, 0) to (3, 4,
    // 0). The 0.05 step is below one tenth, and the single point at x = 5 forms no segment. Two
    // segments make three path points.
    lists.push_back(Polyline({vec3(0, 0, 0), vec3(0.05f, 0, 0), vec3(3, 0, 0)}));
    lists.push_back(Polyline({vec3(5, 0, 0)}));
    lists.push_back(Polyline({vec3(3, 0, 0), vec3(3, 4, 0)}));
    measure.committedPaths[Measure::kBasic].push_back(Polyline({vec3(0, 0, 0), vec3(9, 9, 9)}));
    lists[0].points[2].weights[0] = -0.5f; // made valid when collected

    EXPECT_EQ(measure.GetPathPointCount(), 3);
    vec3 out(7, 7, 7);
    // Segment 1 is 4 long, so t = 0.25 lies 1 above its start.
    measure.GetPathPoint(out, 1, 0.25f);
    EXPECT_EQ(Length(out - vec3(3, 1, 0)), 0.0f);
    measure.GetPathPoint(out, 0, 0.0f);
    EXPECT_NEAR(Length(out - vec3(0.05f, 0, 0)), 0.0f, 1e-6f) << "the short step took no number";
    // Index 2 is one past the last counted segment. The result is then set to zero, not left at
    // the point of the call before.
    measure.GetPathPoint(out, 2, 0.5f);
    EXPECT_EQ(Length(out), 0.0f);

    int segment = -1;
    float t = -1.0f;
    // The ray runs along z through (3.5, 2) and passes closest to (3, 2, 0), halfway up segment 1.
    // Its direction has length 2, so the caller need not normalise it.
    measure.PickPathSegment(vec3(3.5f, 2, -10), vec3(0, 0, 2), segment, t);
    EXPECT_EQ(segment, 1);
    EXPECT_NEAR(t, 0.5f, 1e-5f);
    // This ray passes 1 below segment 0 and about 2.24 from the start of segment 1, so the nearer
    // segment 0 is taken.
    measure.PickPathSegment(vec3(1, -1, -10), vec3(0, 0, 1), segment, t);
    EXPECT_EQ(segment, 0);

    std::vector<SurfacePathPoint> solid;
    measure.CollectSolidPathPoints(solid, 4);
    ASSERT_EQ(solid.size(), 3u) << "one per counted path point";
    // Entry 0 is the very first point of the path, triangle 10, although counted segment 0 starts
    // at the second point, triangle 11. The later entries are the ends of the counted segments.
    EXPECT_EQ(solid[0].triangle, 10u);
    EXPECT_EQ(solid[1].triangle, 12u);
    EXPECT_EQ(solid[2].triangle, 11u) << "entry 2 ends counted segment 1";
    EXPECT_EQ(solid[1].collider, 4u);
    // The stored weights -0.5, 0.25, 0.25 become 0, 0.25, 0.25 and are then divided by their sum
    // 0.5, which gives 0, 0.5, 0.5.
    EXPECT_EQ(solid[1].weights[0], 0.0f);
    EXPECT_EQ(solid[1].weights[1], 0.5f);

    // A path of short steps only: one path point, one solid point; without segments nothing is
    // picked.
    Measure shortSteps;
    shortSteps.committedPaths[Measure::kBasic].push_back(Polyline({vec3(0, 0, 0), vec3(0.05f, 0, 0)}));
    EXPECT_EQ(shortSteps.GetPathPointCount(), 1);
    solid.clear();
    shortSteps.CollectSolidPathPoints(solid, 0);
    EXPECT_EQ(solid.size(), 1u);
    // Values no pick would give here, to show that both outputs stay untouched when there is no
    // segment.
    segment = 7;
    t = 0.3f;
    shortSteps.PickPathSegment(vec3(), vec3(0, 0, 1), segment, t);
    EXPECT_EQ(segment, 7);
    EXPECT_EQ(t, 0.3f);
}

TEST(Measure, CommitCopyAndLengthsCoverBothTypes)
{
    Measure measure;
    measure.currentPaths[Measure::kBasic] = Polyline({vec3(0, 0, 0), vec3(3, 4, 0)});
    measure.currentPaths[Measure::kSurface] = Polyline({vec3(0, 0, 0), vec3(3, 0, 0), vec3(3, 4, 0)});
    measure.CommitCurrentPaths();
    measure.CommitCurrentPaths(); // an empty stretch is committed too
    EXPECT_EQ(measure.committedPaths[Measure::kBasic].size(), 2u);
    EXPECT_TRUE(measure.currentPaths[Measure::kSurface].points.empty());
    // This stretch stays uncommitted, yet it counts: Surface is 3 + 4 committed plus 2 current, 9
    // in all. The empty Basic stretch adds nothing to 5.
    measure.currentPaths[Measure::kSurface] = Polyline({vec3(3, 4, 0), vec3(3, 6, 0)});
    measure.ComputeLengths();
    EXPECT_FLOAT_EQ(measure.lengths[Measure::kBasic], 5.0f);
    EXPECT_FLOAT_EQ(measure.lengths[Measure::kSurface], 9.0f);

    Measure copy;
    copy.name = "kept";
    copy.measurementType = Measure::kSurface;
    // The name survives the copy while the type does not. The current path is left behind, but the
    // lengths are taken over as they are, so Surface still reads 9 although the copied points
    // measure only 7.
    copy.CopyFrom(measure);
    EXPECT_EQ(copy.name, "kept");
    EXPECT_EQ(copy.measurementType, Measure::kBasic);
    EXPECT_EQ(copy.committedPaths[Measure::kSurface].size(), 2u);
    EXPECT_EQ(copy.committedPaths[Measure::kSurface][0].points.size(), 3u);
    EXPECT_TRUE(copy.currentPaths[Measure::kSurface].points.empty());
    EXPECT_EQ(copy.lengths, measure.lengths);
}

TEST(Measure, ThePathsBlockReadsBackWithoutPositionsAndRefusesCutBlocks)
{
    Measure measure;
    measure.committedPaths[Measure::kBasic].push_back(Polyline({vec3(1, 2, 3), vec3(4, 5, 6)}));
    measure.committedPaths[Measure::kSurface].push_back(Polyline({vec3(1, 2, 3), vec3(2, 2, 2), vec3(4, 5, 6)}));
    measure.committedPaths[Measure::kSurface].push_back(Polyline({}));
    std::unique_ptr<FILE, ClosesFile> file(std::tmpfile());
    measure.WriteBinary(file.get());
    const long size = std::ftell(file.get());
    // Each type writes a 4-byte stretch count, then for each stretch a 4-byte point count and 40
    // bytes a point: triangle, three vertices, three weights and the normal. Basic takes 88 bytes
    // and Surface 132, the empty stretch being just its count.
    EXPECT_EQ(size, 4 + 4 + 2 * 40 + 4 + 4 + 3 * 40 + 4);
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    std::rewind(file.get());
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.get()), bytes.size());

    Measure read;
    read.committedPaths[Measure::kBasic].push_back(Polyline({vec3(9, 9, 9)})); // appended to
    std::rewind(file.get());
    ASSERT_TRUE(read.ReadPaths(file.get()));
    ASSERT_EQ(read.committedPaths[Measure::kBasic].size(), 2u);
    ASSERT_EQ(read.committedPaths[Measure::kSurface].size(), 2u);
    const MeasurePoint& point = read.committedPaths[Measure::kSurface][0].points[1];
    EXPECT_EQ(point.triangle, 11u);
    EXPECT_EQ(point.vertices[2], 3u);
    EXPECT_EQ(point.weights[1], 0.25f);
    EXPECT_EQ(point.normal.y, 1.0f);
    // The position is not in the block, so the point written at (2, 2, 2) comes back at zero.
    EXPECT_EQ(Length(point.position), 0.0f);

    // A cut at 88 leaves the Basic part whole and Surface missing. Basic must still be empty then,
    // so a failed read may keep nothing of what it had already read.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        std::unique_ptr<FILE, ClosesFile> part(std::tmpfile());
        std::fwrite(bytes.data(), 1, cut, part.get());
        // C requires a repositioning between writing and reading the same stream.
        std::rewind(part.get());
        Measure refused;
        EXPECT_FALSE(refused.ReadPaths(part.get()));
        EXPECT_TRUE(refused.committedPaths[Measure::kBasic].empty());
        EXPECT_TRUE(refused.committedPaths[Measure::kSurface].empty());
    }
    // A count far beyond the bytes left, or negative, is refused before anything is made of it.
    for (const std::int32_t count : {0x7FFFFFFF, -1}) {
        std::unique_ptr<FILE, ClosesFile> part(std::tmpfile());
        std::fwrite(&count, sizeof count, 1, part.get());
        // Puts the rest of the valid block behind the replaced count, so that the stretch count is
        // the only thing wrong.
        std::fwrite(bytes.data() + 4, 1, bytes.size() - 4, part.get());
        std::rewind(part.get());
        Measure refused;
        EXPECT_FALSE(refused.ReadPaths(part.get()));
    }
}

TEST(Measure, PropertyTextsAndLabelsShowTheLengthInTheDisplayUnit)
{
    UnitHost host;
    Measure measure;
    // Lengths are held in millimetres: one inch and one foot.
    measure.lengths = {25.4f, 304.8f};
    struct Case
    {
        int unit;
        const char* basic;
        const char* surface;
        const char* label; // of the Surface length
    } cases[] = {
        {0, "0.03", "0.30", "0.30 "},
        {1, "0.08", "1.00", "1.00 "},
        {2, "1.00in", "12.00in", "12.00 in"},
        {3, "2.54cm", "30.48cm", "30.48 cm"},
        {4, "25.40mm", "304.80mm", "304.80 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        host.unit = c.unit;
        measure.measurementType = Measure::kBasic;
        EXPECT_EQ(measure.GetBasicLengthText(), c.basic);
        EXPECT_EQ(measure.GetSurfaceLengthText(), c.surface);
        measure.measurementType = Measure::kSurface;
        EXPECT_EQ(measure.GetLabelText(), c.label);
    }
    // The host still has unit 4 from the last case.
    measure.measurementType = Measure::kBasic;
    EXPECT_EQ(measure.GetLabelText(), "25.40 mm");
}

TEST(Measure, MeasurementTypeKindNameAndDrawType)
{
    Measure measure;
    EXPECT_EQ(Measure::GetMeasurementTypeNames(), (QStringList{"Basic", "Surface"}));
    measure.SetMeasurementType(1);
    EXPECT_EQ(measure.GetMeasurementType(), 1);
    EXPECT_EQ(measure.GetDrawType(), 4);
    // An index outside the two types is ignored and the earlier choice stays.
    measure.SetMeasurementType(2);
    EXPECT_EQ(measure.measurementType, 1);
    measure.SetMeasurementType(0);
    EXPECT_EQ(measure.GetDrawType(), 1);
    measure.Select();
    EXPECT_EQ(measure.GetDrawType(), 2);
    // Writing the field directly bypasses the setter's check, so the getter has to report an
    // unknown type as -1.
    measure.measurementType = 7;
    EXPECT_EQ(measure.GetMeasurementType(), -1);

    // Kinds 1 and 5 share a name, as do 2 and 4, so a kind cannot be recovered from its name.
    const std::pair<int, const char*> names[] = {{1, "Tape"},          {2, "Circumference"}, {3, "Height"},
                                                 {4, "Circumference"}, {5, "Tape"},          {6, "DrawLine"}};
    for (const auto& [kind, name] : names) {
        measure.kind = kind;
        EXPECT_EQ(measure.GetKindName(), name) << kind;
    }
    EXPECT_EQ(Measure().kind, Measure::KindPlain);
    EXPECT_TRUE(Measure().RemoveLastPoint());
}
