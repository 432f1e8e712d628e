/*
 * Checks the grid that seam matching uses to find edges near a point. A build takes the least
 * corner of the edge boxes as origin, divides the plane into cells from there and enters an edge's
 * index in the bucket of each cell its box touches. Buckets keep their storage between builds, so
 * the entries in use are given by a separate count, which the helpers respect. The last test feeds
 * the same geometry through three build forms and compares the resulting counts.
 */
#include "engine/pattern/shape/EdgeVoxel.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineEdge.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SegmentEdge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>

using namespace Velira;

namespace EdgeVoxelTestDetail {

// A grid of unit cells over 101 buckets, as the seam matching sets one up.
void Prepare(EdgeVoxel& grid, int buckets = 101, std::uint32_t chunk = 10)
{
    // Initialize gets only the bucket count and the growth step; kind and cell size are plain
    // fields set by the caller.
    grid.kind = Voxel::Edges;
    grid.cellSize = 1.f;
    grid.Initialize(buckets, chunk);
}

// How often the edge is listed over all buckets.
std::uint32_t Listed(const EdgeVoxel& grid, std::uint32_t edge)
{
    // Reads just the first counts[b] entries of a bucket, because the room behind them may hold
    // indices from an earlier build.
    std::uint32_t count = 0;
    for (std::uint32_t b = 0; b < grid.bucketCount; ++b)
        count += static_cast<std::uint32_t>(
            std::count(grid.buckets[b].begin(), grid.buckets[b].begin() + grid.counts[b], edge));
    return count;
}

// Tells whether the bucket of the point's cell lists the edge. Different cells can share a bucket,
// so a hit does not prove that the edge touches this very cell.
bool IsListedAt(const EdgeVoxel& grid, const vec2& point, std::uint32_t edge)
{
    const std::uint32_t bucket = grid.BucketOfPoint2D(point);
    const auto& items = grid.buckets[bucket];
    return std::find(items.begin(), items.begin() + grid.counts[bucket], edge) != items.begin() + grid.counts[bucket];
}

// Fills in the bounds only, which is what these builds are tested on.
SegmentEdge SegmentBox(float minX, float minY, float maxX, float maxY)
{
    SegmentEdge edge;
    edge.minX = minX;
    edge.minY = minY;
    edge.maxX = maxX;
    edge.maxY = maxY;
    return edge;
}

} // namespace EdgeVoxelTestDetail

using namespace EdgeVoxelTestDetail;

TEST(EdgeVoxel, AnEdgeIsListedInEveryCellItsBoxTouches)
{
    EdgeVoxel grid;
    Prepare(grid);
    // Origin (0, 0): edge 1 spans cells 0..2 in x and 0..1 in y.
    grid.BuildFromSegmentEdges({SegmentBox(0, 0, 0.5f, 0.5f), SegmentBox(0.2f, 0.3f, 2.5f, 1.5f)});
    EXPECT_EQ(grid.kind, Voxel::Edges); // the user's kind stays
    EXPECT_EQ(vec2(grid.origin.x, grid.origin.y), vec2(0, 0));
    EXPECT_EQ(Listed(grid, 0), 1u);
    // Three cells in x times two in y make six entries.
    EXPECT_EQ(Listed(grid, 1), 6u);
    for (const vec2& inside : {vec2(0.1f, 0.1f), vec2(2.9f, 1.9f), vec2(1.5f, 0.5f)})
        EXPECT_TRUE(IsListedAt(grid, inside, 1)) << inside.x << ", " << inside.y;
    // Left of and below the origin the cell indices are negative and the bucket still lies in range.
    EXPECT_LT(grid.BucketOfPoint2D(vec2(-7.5f, -3.2f)), grid.bucketCount);
}

TEST(EdgeVoxel, BucketsGrowByAChunkAndKeepTheirRoomOnRebuild)
{
    EdgeVoxel grid;
    Prepare(grid);
    // These boxes fit in a single cell, so the 11 indices land in one bucket and overflow its
    // first chunk of 10.
    std::vector<SegmentEdge> edges(11, SegmentBox(0, 0, 0.5f, 0.5f));
    grid.BuildFromSegmentEdges(edges);
    const std::uint32_t bucket = grid.BucketOfPoint2D(vec2(0.2f, 0.2f));
    EXPECT_EQ(grid.counts[bucket], 11u);
    // The eleventh entry adds a whole second chunk, so the room is 20 while the count is 11. Code
    // that walks a bucket by its size would read unused entries.
    ASSERT_EQ(grid.buckets[bucket].size(), 20u);
    for (std::uint32_t k = 0; k < 11; ++k)
        EXPECT_EQ(grid.buckets[bucket][k], k);

    edges.resize(2);
    grid.BuildFromSegmentEdges(edges);
    EXPECT_EQ(grid.counts[bucket], 2u);
    // The count falls to 2 but the room stays, so a rebuild with fewer edges does not allocate
    // this bucket again.
    EXPECT_EQ(grid.buckets[bucket].size(), 20u);
    std::uint32_t total = 0;
    for (std::uint32_t count : grid.counts)
        total += count;
    // The sum over the buckets shows that the old counts were cleared and not added to.
    EXPECT_EQ(total, 2u);

    grid.BuildFromSegmentEdges({});
    // Without edges nothing lowers the origin from its starting value, so it is no usable position
    // until the next build with edges.
    EXPECT_EQ(grid.origin.x, FLT_MAX);
    EXPECT_EQ(grid.origin.y, FLT_MAX);
    EXPECT_TRUE(std::all_of(grid.counts.begin(), grid.counts.end(), [](std::uint32_t c) { return c == 0; }));
}

TEST(EdgeVoxel, EveryBuildFormEntersTheSameBoxes)
{
    // Two sample segments of a polyline, each in the box of its two points.
    const std::vector<vec2> samples = {{1, 1}, {3.5f, 2.5f}, {3.7f, 5.2f}};
    // Entry i holds the box of samples i and i + 1, so there is one box fewer than there are
    // samples.
    const std::vector<vec2> mins = {{1, 1}, {3.5f, 2.5f}};
    const std::vector<vec2> maxs = {{3.5f, 2.5f}, {3.7f, 5.2f}};
    Point a(samples[0], false);
    Point b(samples[1], false);
    Point c(samples[2], false);
    Line first(&a, &b);
    Line second(&b, &c);
    LineList lines;
    lines.push_back(&first);
    lines.push_back(&second);
    std::vector<LineEdge> lineEdges;
    lineEdges.emplace_back(nullptr, &a, &b, 0.f, 1.f, true, true, &lines, 0, 0, Matrix3::Identity(), true, false,
                           false);
    lineEdges.emplace_back(nullptr, &b, &c, 0.f, 1.f, true, true, &lines, 1, 1, Matrix3::Identity(), true, false,
                           false);
    for (LineEdge& edge : lineEdges)
        edge.UpdateBounds(0.f);

    EdgeVoxel fromSamples;
    Prepare(fromSamples);
    fromSamples.BuildFromSampleSegments(samples, mins, maxs);
    EdgeVoxel fromCorners;
    Prepare(fromCorners);
    fromCorners.BuildFromCornerLists(lineEdges, mins, maxs);
    EdgeVoxel fromLines;
    Prepare(fromLines);
    fromLines.BuildFromLineEdges(lineEdges);
    // Line edge boxes are grown by 1e-5, which keeps them in the same cells here.
    EXPECT_NEAR(fromLines.origin.x, 1.f, 1e-4f);
    EXPECT_EQ(vec2(fromSamples.origin.x, fromSamples.origin.y), vec2(1, 1));
    // Buckets are compared by count, which works because the grids share cell size and bucket
    // number and their origins are practically equal.
    EXPECT_EQ(fromCorners.counts, fromSamples.counts);
    EXPECT_EQ(fromLines.counts, fromSamples.counts);
    // Relative to the origin (1, 1) the first box reaches (2.5, 1.5), which gives 3 x 2 cells.
    EXPECT_EQ(Listed(fromSamples, 0), 6u); // cells 0..2 by 0..1
    // The second box spans 2.5 to 2.7 in x and 1.5 to 4.2 in y, relative to the origin: one column
    // of four cells.
    EXPECT_EQ(Listed(fromSamples, 1), 4u); // cell 2 by 1..4
}
