/*
 * Sizes, clears and fills the hashed cell grid. Initialize picks a prime bucket count and gives
 * each bucket its first room; a build then sets the origin, zeroes the counts and appends item
 * indices through the cell hash. The origin enters every cell index, so it has to be in place
 * before the first insert.
 */
#include "engine/scene/mesh/Voxel.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace VoxelDetail {
// Odd, not divisible by 3, and no divisor among 5, 7, 11, 13, ... (steps of 2 and 4) up to the
// square root. Only called with n > 1 or n == 1.
bool IsPrimeCandidate(std::int32_t n)
{
    if (n % 2 == 0 || n % 3 == 0)
        return false;
    const std::int32_t limit = static_cast<std::int32_t>(std::sqrt(static_cast<double>(n)));
    std::int32_t step = 2;
    for (std::int32_t d = 5; d <= limit; d += step, step = 6 - step) {
        if (n % d == 0)
            return false;
    }
    return true;
}
} // namespace VoxelDetail

std::int32_t NearestPrime(std::int32_t requested)
{
    // Searches odd numbers outward both ways: 8 finds 7 below and 11 above and gives 7, while 9 is
    // 2 from each and gives 11.
    const std::int32_t a = requested < 0 ? 0 : requested;
    std::int32_t down = (a % 2 != 0) ? a : a - 1;
    while (down > 1 && !VoxelDetail::IsPrimeCandidate(down))
        down -= 2;
    std::int32_t up = (a % 2 != 0) ? a : a + 1;
    // The bound is itself prime and the largest 32-bit signed value, so the step of 2 cannot
    // overflow.
    while (up < 2147483647 && !VoxelDetail::IsPrimeCandidate(up))
        up += 2;
    return (a - down < up - a) ? down : up;
}

void Voxel::Initialize(std::int32_t requestedSize, std::uint32_t chunkSize)
{
    bucketCount = static_cast<std::uint32_t>(NearestPrime(requestedSize));
    // A chunk of 0 could never grow a bucket.
    chunk = chunkSize == 0 ? 1 : chunkSize;
    counts.assign(bucketCount, 0);
    buckets.assign(bucketCount, std::vector<std::uint32_t>(chunk));
}

void Voxel::Free()
{
    buckets.clear();
    buckets.shrink_to_fit();
    counts.clear();
    counts.shrink_to_fit();
    fillCounts = {};
    fillEntries = {};
    // With a count of 0 the builds return before hashing, which takes a remainder by this count.
    bucketCount = 0;
    chunk = 0;
}

void Voxel::ResetCounts()
{
    // Buckets keep their room and old indices for reuse, so only entries below the count are
    // valid.
    std::fill(counts.begin(), counts.end(), 0u);
}

void Voxel::InsertBox2D(std::uint32_t item, const vec2& lo, const vec2& hi)
{
    ForEachCellBucket2D(lo, hi, [&](std::uint32_t bucket) { Append(bucket, item); });
}

void Voxel::InsertBox3D(std::uint32_t item, const vec3& lo, const vec3& hi)
{
    ForEachCellBucket3D(lo, hi, [&](std::uint32_t bucket) { Append(bucket, item); });
}

void Voxel::BuildFromPoints2D(std::uint32_t count, const vec2* points)
{
    kind = Points;
    if (bucketCount == 0 || count == 0)
        return;
    vec2 lo(FLT_MAX, FLT_MAX);
    for (std::uint32_t i = 0; i < count; ++i) {
        lo.x = points[i].x < lo.x ? points[i].x : lo.x;
        lo.y = points[i].y < lo.y ? points[i].y : lo.y;
    }
    origin.x = lo.x;
    origin.y = lo.y;
    ResetCounts();
    // Ascending order leaves each bucket's indices sorted, with each point in exactly one bucket.
    for (std::uint32_t i = 0; i < count; ++i)
        Append(BucketOfPoint2D(points[i]), i);
}

} // namespace Velira
