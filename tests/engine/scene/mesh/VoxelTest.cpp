/*
 * Exercises a hash grid that sorts boxes, points, edges and triangles into cells and maps the
 * cells onto a prime number of buckets. A test sizes the grid with Initialize, sets cellSize, runs
 * a build and then reads the buckets back through the helpers. The builds take the origin from the
 * lowest coordinates of the items they accept, so looking up a point's bucket makes sense only
 * after the build. A bucket can hold more room than entries, so counts decides how much of it is
 * read.
 */
#include "engine/scene/mesh/Voxel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace Velira;

namespace VoxelTestDetail {

// Item type for the 3D builds, which are generic and so accept a type defined here. A point is
// written as a box whose two corners are equal.
struct Box3
{
    vec3 boxMin;
    vec3 boxMax;
};

struct Box2
{
    // The lists below keep this number equal to the box's position, so a bucket entry can be read
    // either way.
    std::uint32_t triangle = 0;
    vec2 boxMin;
    vec2 boxMax;
};

std::vector<std::uint32_t> BucketItems(const Voxel& grid, std::uint32_t bucket)
{
    // Copies only the first counts[bucket] entries. The rest of the bucket is spare room: after 11
    // appends in steps of 10 it has size 20, and the last 9 places mean nothing.
    return {grid.buckets[bucket].begin(), grid.buckets[bucket].begin() + grid.counts[bucket]};
}

bool BucketHas(const Voxel& grid, std::uint32_t bucket, std::uint32_t item)
{
    const auto items = BucketItems(grid, bucket);
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::uint32_t TotalCount(const Voxel& grid)
{
    // Counts appends, not distinct items: a box that touches six cells adds six.
    std::uint32_t total = 0;
    for (std::uint32_t c : grid.counts)
        total += c;
    return total;
}

} // namespace VoxelTestDetail

using namespace VoxelTestDetail;

TEST(Voxel, NearestPrime)
{
    // A tie goes to the larger prime: 9 is two away from both 7 and 11 and gives 11. Requests such
    // as 2, 0 and -5 give 1, so the result can still serve as a divisor.
    struct Case
    {
        int requested, prime;
    } cases[] = {{100, 101}, {24, 23}, {9, 11}, {2, 1}, {0, 1}, {1, 1}, {3, 5}, {4, 5}, {20000, 19997}, {-5, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(NearestPrime(c.requested), c.prime) << c.requested;
}

TEST(Voxel, InitializeFreeAndBucketFunctions)
{
    Voxel grid;
    // 200 is rounded to the prime 199. The second argument is both the starting room of a bucket
    // and the step by which it grows.
    grid.Initialize(200, 20);
    EXPECT_EQ(grid.bucketCount, 199u);
    EXPECT_EQ(grid.chunk, 20u);
    ASSERT_EQ(grid.buckets.size(), 199u);
    EXPECT_EQ(grid.buckets[17].size(), 20u);
    grid.Free();
    EXPECT_EQ(grid.bucketCount, 0u);
    EXPECT_EQ(grid.chunk, 0u);
    EXPECT_TRUE(grid.buckets.empty());
    // A freed grid can be set up again, and its counts have to start at zero because they mark
    // where the next entry goes.
    grid.Initialize(40, 10);
    EXPECT_EQ(grid.bucketCount, 41u);
    EXPECT_TRUE(std::all_of(grid.counts.begin(), grid.counts.end(), [](std::uint32_t c) { return c == 0; }));

    // 3D: -(1918454973 i + 669632447 j + 887442657 k) mod 2^32; 2D: 33 i + j + 5859909.
    EXPECT_EQ(Voxel::HashCell3D(1, 0, 0), 2376512323u);
    // The negation wraps in 32-bit unsigned arithmetic: 4294967296 - 669632447 = 3625334849.
    EXPECT_EQ(Voxel::HashCell3D(0, 1, 0), 3625334849u);
    EXPECT_EQ(Voxel::HashCell3D(0, 0, 1), 3407524639u);
    // The hash is linear in the cell numbers, so the three unit values above, scaled and added
    // with the same wrap-around, predict any other cell.
    EXPECT_EQ(Voxel::HashCell3D(2, 3, 4), 2u * 2376512323u + 3u * 3625334849u + 4u * 3407524639u);
    EXPECT_EQ(Voxel::HashCell2D(2, 5), 66u + 5u + 5859909u);
    // The bucket is the remainder of the hash: 5859980 mod 41 = 14.
    EXPECT_EQ(grid.Bucket2D(2, 5), (66u + 5u + 5859909u) % 41u);
}

TEST(Voxel, BoxIsListedInEveryCellItTouches)
{
    Voxel grid;
    grid.Initialize(2000, 10);
    grid.cellSize = 1.0f;
    grid.kind = 7; // BuildFromBoxes3D leaves the kind alone
    // The second box sets the origin at (0, 0, 0); the first spans cells x 0..1, y 0..2, z 0.
    const std::vector<Box3> boxes = {{{0.5f, 0.2f, 0.1f}, {1.5f, 2.9f, 0.9f}}, {{0, 0, 0}, {0, 0, 0}}};
    grid.BuildFromBoxes3D(boxes);
    EXPECT_EQ(grid.kind, 7);
    EXPECT_EQ(grid.origin, vec3(0, 0, 0));

    // A set, because two of the six cells may hash to one bucket, which leaves fewer than six
    // buckets to expect.
    std::set<std::uint32_t> expectedBuckets;
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 2; ++j)
            expectedBuckets.insert(grid.Bucket3D(i, j, 0));
    std::uint32_t listed = 0;
    for (std::uint32_t b = 0; b < grid.bucketCount; ++b) {
        const auto items = BucketItems(grid, b);
        const auto n = static_cast<std::uint32_t>(std::count(items.begin(), items.end(), 0u));
        if (n > 0) {
            EXPECT_TRUE(expectedBuckets.count(b)) << "bucket " << b;
        }
        listed += n;
    }
    EXPECT_EQ(listed, 6u); // one append per cell, even when cells share a bucket
    // Six appends for the first box and one for the second, whose equal corners lie in the single
    // cell (0, 0, 0).
    EXPECT_EQ(TotalCount(grid), 7u);
    // With the origin at zero and cells of size 1 this point lies in cell (1, 2, 0), the far end
    // of the box's range.
    EXPECT_TRUE(BucketHas(grid, grid.BucketOfPoint3D(vec3(1.2f, 2.5f, 0.5f)), 0));
}

TEST(Voxel, HugeAndNonFiniteBoxesCostAtMostOneAppendPerBucket)
{
    Voxel grid;
    grid.Initialize(50, 4);
    grid.cellSize = 0.001f;
    // Converting a NaN or an out-of-range float to an integer is undefined in C++, so such
    // coordinates must be settled first: NaN becomes cell 0 and the rest stop at plus or minus
    // kCellLimit.
    EXPECT_EQ(grid.CellIndex(NAN, 0.0f), 0);
    EXPECT_EQ(grid.CellIndex(INFINITY, 0.0f), static_cast<std::int32_t>(Voxel::kCellLimit));
    EXPECT_EQ(grid.CellIndex(-INFINITY, 0.0f), -static_cast<std::int32_t>(Voxel::kCellLimit));
    EXPECT_EQ(grid.CellIndex(1e30f, 0.0f), static_cast<std::int32_t>(Voxel::kCellLimit));

    // Item 0 spans two million cells of a millimetre and item 1 runs to infinity: a walk over their
    // cells would not end in reasonable time. Each goes into every bucket once instead, which still
    // lists it wherever a query may look. Item 2 is small and keeps its single cell.
    struct Case
    {
        const char* what;
        std::vector<Box3> boxes;
    };
    const Case cases[] = {
        {"two metres", {{{0, 0, 0}, {2, 2, 0.5f}}, {{0, 0, 0}, {0, 0, INFINITY}}, {{1, 1, 0}, {1, 1, 0}}}},
        {"from minus infinity",
         {{{-INFINITY, 0, 0}, {2, 2, 0.5f}}, {{0, 0, NAN}, {0, 0, INFINITY}}, {{1, 1, 0}, {1, 1, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same grid is rebuilt for each case, so entries left from the case before would show
        // up as a count of 2.
        grid.BuildFromBoxes3D(c.boxes);
        for (std::uint32_t b = 0; b < grid.bucketCount; ++b) {
            const auto items = BucketItems(grid, b);
            EXPECT_EQ(std::count(items.begin(), items.end(), 0u), 1) << "bucket " << b;
            EXPECT_EQ(std::count(items.begin(), items.end(), 1u), 1) << "bucket " << b;
        }
        // Items 0 and 1 give two entries per bucket, and the extra one is the single cell of item
        // 2.
        EXPECT_EQ(TotalCount(grid), 2 * grid.bucketCount + 1);
    }

    // The same holds for the 2D builds.
    const std::vector<Box2> flat = {{0, {0, 0}, {-INFINITY, 0}}, {1, {0, 0}, {INFINITY, INFINITY}}};
    grid.cellSize = 1.0f;
    grid.BuildFromBoxes2D(flat);
    // Box 0 has its maximum below its minimum in x, so it covers no cell and adds nothing. The
    // whole total comes from box 1, once per bucket.
    EXPECT_EQ(TotalCount(grid), grid.bucketCount);
}

TEST(Voxel, BucketsGrowByChunksAndKeepTheirRoomAcrossRebuilds)
{
    Voxel grid;
    grid.Initialize(1, 10); // a single bucket receives everything
    ASSERT_EQ(grid.bucketCount, 1u);
    grid.cellSize = 1.0f;
    std::vector<Box3> points(11, Box3{{0, 0, 0}, {0, 0, 0}});

    grid.BuildFromVertices(10, points.data());
    EXPECT_EQ(grid.counts[0], 10u);
    EXPECT_EQ(grid.buckets[0].size(), 10u);
    // A vector keeps its address until it reallocates, so comparing the pointers shows whether the
    // rebuild needed new storage.
    const std::uint32_t* before = grid.buckets[0].data();
    grid.BuildFromVertices(10, points.data());
    EXPECT_EQ(grid.buckets[0].data(), before); // a rebuild within the room allocates nothing

    // The eleventh entry no longer fits the room of 10, so the bucket grows by one chunk to 20.
    // Entries stay in item order, which puts item 10 last.
    grid.BuildFromVertices(11, points.data());
    EXPECT_EQ(grid.counts[0], 11u);
    EXPECT_EQ(grid.buckets[0].size(), 20u);
    EXPECT_EQ(BucketItems(grid, 0).back(), 10u);
    EXPECT_EQ(grid.kind, Voxel::Points);
}

TEST(Voxel, FilteredBuildsSkipItemsButKeepTheirIndices)
{
    const std::vector<Box3> items = {
        {{-50, -50, -50}, {-49.5f, -49.5f, -49.5f}}, {{1, 1, 1}, {1.5f, 1.5f, 1.5f}}, {{3, 2, 1}, {3.5f, 2.5f, 1.5f}}};
    Voxel grid;
    grid.Initialize(20, 10);
    grid.cellSize = 1.0f;

    // Zero skips an item and nonzero takes it. The buckets still list the item's position in the
    // full array, so the last edge is found as 2, not as 1.
    const std::uint8_t edgeMask[] = {0, 1, 1};
    grid.BuildFromEdges(3, items.data(), edgeMask);
    EXPECT_EQ(grid.kind, Voxel::Edges);
    EXPECT_EQ(grid.origin, vec3(1, 1, 1)); // the skipped item does not move the origin
    EXPECT_EQ(TotalCount(grid), 2u);
    // Relative to the origin (1, 1, 1) the point is (2.2, 1.2, 0.2), which is cell (2, 1, 0), the
    // one cell of item 2.
    EXPECT_TRUE(BucketHas(grid, grid.BucketOfPoint3D(vec3(3.2f, 2.2f, 1.2f)), 2));

    // Only a positive value makes a triangle active; -3 is skipped just like 0.
    const std::int32_t triangleMask[] = {1, 0, -3};
    grid.BuildFromActiveTriangles(3, items.data(), triangleMask);
    EXPECT_EQ(grid.kind, Voxel::Triangles);
    EXPECT_EQ(grid.origin, vec3(-50, -50, -50));
    EXPECT_EQ(TotalCount(grid), 1u);
    EXPECT_TRUE(BucketHas(grid, grid.BucketOfPoint3D(vec3(-49.7f, -49.7f, -49.7f)), 0));

    grid.BuildFromTriangles(3, items.data()); // no mask: all of them
    EXPECT_EQ(TotalCount(grid), 3u);
    grid.BuildFromEdges(3, items.data());
    EXPECT_EQ(TotalCount(grid), 3u);

    // Without buckets a build only records its kind.
    Voxel empty;
    // This grid was never initialized. A bucket number is a remainder by the bucket count, so the
    // build has to stop before it hashes anything, and the origin keeps its default.
    empty.cellSize = 1.0f;
    empty.BuildFromTriangles(3, items.data());
    EXPECT_EQ(empty.kind, Voxel::Triangles);
    EXPECT_EQ(empty.origin, vec3());
}

TEST(Voxel, TwoDimensionalBuilds)
{
    Voxel grid;
    grid.Initialize(10, 10);
    grid.cellSize = 0.5f;
    const std::vector<Box2> boxes = {{0, {1, 1}, {1.4f, 1.4f}}, {1, {2, 3}, {2.9f, 3.2f}}};
    grid.origin.z = 42.0f;
    grid.BuildFromBoxes2D(boxes);
    EXPECT_EQ(grid.kind, Voxel::Triangles);
    EXPECT_EQ(grid.origin, vec3(1, 1, 42)); // z untouched
    // Box 1 starts at 1 / 0.5 = 2 in x and ends at 1.9 / 0.5 = 3.8, cells 2 and 3; in y it runs
    // from 4 to 4.4, cell 4 alone. Box 0 ends at 0.8 and stays in cell 0.
    EXPECT_EQ(TotalCount(grid), 1u + 2u);   // one cell and 2 x 1 cells
    EXPECT_TRUE(BucketHas(grid, grid.BucketOfPoint2D(vec2(2.7f, 3.1f)), 1));

    const vec2 points[] = {{5, 5}, {-1, 2}, {0.2f, 7}};
    grid.BuildFromPoints2D(3, points);
    EXPECT_EQ(grid.kind, Voxel::Points);
    EXPECT_EQ(grid.origin.x, -1.0f);
    EXPECT_EQ(grid.origin.y, 2.0f);
    // Points are listed under their position in the array, and one on the origin itself falls into
    // cell (0, 0).
    for (std::uint32_t i = 0; i < 3; ++i)
        EXPECT_TRUE(BucketHas(grid, grid.BucketOfPoint2D(points[i]), i));
}
