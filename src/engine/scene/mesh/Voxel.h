#pragma once

#include "engine/core/math/Vector.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#if defined(_OPENMP)
#include <omp.h>
#endif

namespace Velira {

// Threads a grid's owner lends to the grid's parallel fills, in place of OpenMP's.
class VoxelFillTeam
{
public:
    virtual ~VoxelFillTeam() = default;
    // Threads a fill may run on.
    virtual int FillThreads() = 0;
    // The phases of a fill on `threads` threads: part(phase, k) for every k < parts[phase], a phase
    // begun once every part of the one before is done, each part on whichever thread takes it.
    // Returns when all are done.
    virtual void RunFillPhases(int threads, int phases, const int* parts,
                               const std::function<void(int, int)>& part) = 0;
};

// The prime nearest to a requested size (the larger one on a tie), used as a bucket count.
// Its primality test treats 1 as prime and 2 and 3 as not, so requests 0..2 give 1 and 3..4
// give 5.
std::int32_t NearestPrime(std::int32_t requested);

// Broad phase of every proximity search: a uniform grid of cubic (2D: square) cells hashed into a
// prime number of buckets, each listing the indices of the items whose boxes touch a cell that
// hashes there. Rebuilt from scratch whenever the items move.
//
// A query computes the cell of its point with CellIndex and takes the bucket with Bucket2D /
// Bucket3D, or walks the buckets of its box's cells with ForEachCellBucket2D / 3D, and tests every
// item listed there. Buckets are shared by many
// cells: they may list far-away items and the same item more than once.
//
// The record builds are templates over any record type with `boxMin` and `boxMax` members
// (vec3 for the 3D builds, vec2 for BuildFromBoxes2D), so that the grid needs nothing of the
// collision layer or of the pattern meshes that own the records.
class Voxel
{
public:
    enum Kind : std::int32_t
    {
        Points = 0,
        Edges = 1,
        Triangles = 2
    };

    Voxel() = default;
    virtual ~Voxel() { Free(); }
    Voxel(const Voxel&) = default;
    Voxel& operator=(const Voxel&) = default;

    std::int32_t kind = Points;
    float cellSize = 0.0f;   // set by the caller before a build
    std::uint32_t chunk = 0; // growth step of every bucket
    // Per bucket its item indices; buckets[i].size() is the room, counts[i] the valid entries.
    std::vector<std::vector<std::uint32_t>> buckets;
    std::vector<std::uint32_t> counts;
    std::uint32_t bucketCount = 0;
    vec3 origin; // minimum corner over the items of the last build (2D builds set x and y)
    // The threads of the parallel 3D fills; none: OpenMP's. Not owned.
    VoxelFillTeam* fillTeam = nullptr;

    // Bucket count = NearestPrime(requested); every bucket gets one chunk of room. Call Free
    // first when the grid already holds storage.
    void Initialize(std::int32_t requestedSize, std::uint32_t chunkSize);
    // Releases all storage; bucket count and chunk become 0.
    void Free();

    // Cell index along an axis: truncated toward zero and clamped to +-kCellLimit, NaN giving 0. A
    // non-finite or far-out coordinate (a damaged file, a cloth that blew up) must neither overflow
    // the conversion nor stretch a walk over the cells.
    static constexpr float kCellLimit = 16777216.0f; // 2^24
    std::int32_t CellIndex(float coordinate, float originCoordinate) const
    {
        const float cell = (coordinate - originCoordinate) / cellSize;
        if (std::isnan(cell))
            return 0;
        return static_cast<std::int32_t>(std::clamp(cell, -kCellLimit, kCellLimit));
    }
    // Calls visit(bucket) for the bucket of every cell the box [lo, hi] touches. A box that touches
    // more cells than there are buckets visits every bucket once instead: that holds every item a
    // cell walk could meet, and bounds the work of a huge box by the bucket count.
    template <class Visit>
    void ForEachCellBucket2D(const vec2& lo, const vec2& hi, Visit visit) const;
    template <class Visit>
    void ForEachCellBucket3D(const vec3& lo, const vec3& hi, Visit visit) const;
    // i * 33 + j + 5859909, the edge-table hash over cell indices.
    static std::uint32_t HashCell2D(std::int32_t i, std::int32_t j)
    {
        return (5381u * 33u + static_cast<std::uint32_t>(i)) * 33u + static_cast<std::uint32_t>(j);
    }
    static std::uint32_t HashCell3D(std::int32_t i, std::int32_t j, std::int32_t k)
    {
        return 0u - (1918454973u * static_cast<std::uint32_t>(i) + 669632447u * static_cast<std::uint32_t>(j) +
                     887442657u * static_cast<std::uint32_t>(k));
    }
    std::uint32_t Bucket2D(std::int32_t i, std::int32_t j) const { return HashCell2D(i, j) % bucketCount; }
    std::uint32_t Bucket3D(std::int32_t i, std::int32_t j, std::int32_t k) const
    {
        return HashCell3D(i, j, k) % bucketCount;
    }
    std::uint32_t BucketOfPoint2D(const vec2& p) const
    {
        return Bucket2D(CellIndex(p.x, origin.x), CellIndex(p.y, origin.y));
    }
    std::uint32_t BucketOfPoint3D(const vec3& p) const
    {
        return Bucket3D(CellIndex(p.x, origin.x), CellIndex(p.y, origin.y), CellIndex(p.z, origin.z));
    }

    // ---- builds ---------------------------------------------------------------------------------

    // Pattern-mesh triangle boxes (vec2 boxMin / boxMax); kind 2.
    template <class Box>
    void BuildFromBoxes2D(const std::vector<Box>& boxes);
    // 3D box records (vec3 boxMin / boxMax); the kind is left as the caller set it.
    template <class Box>
    void BuildFromBoxes3D(const std::vector<Box>& boxes);
    // 2D points; kind 0.
    void BuildFromPoints2D(std::uint32_t count, const vec2* points);
    // Collision vertex records; kind 0.
    template <class Record>
    void BuildFromVertices(std::uint32_t count, const Record* vertices);
    // Collision edge records; kind 1. With a mask only edges whose byte is non-zero go in.
    template <class Record>
    void BuildFromEdges(std::uint32_t count, const Record* edges, const std::uint8_t* mask = nullptr);
    // Collision triangle records; kind 2.
    template <class Record>
    void BuildFromTriangles(std::uint32_t count, const Record* triangles);
    // Collision triangle records; kind 2. With a mask only triangles whose value is above 0 go in.
    template <class Record>
    void BuildFromActiveTriangles(std::uint32_t count, const Record* triangles, const std::int32_t* mask = nullptr);

protected:
    // The common 2D box build: boxOf(k, lo, hi) gives the box of item k for k = 0 .. count - 1. The
    // origin becomes the least box corner (the largest float for no items), every bucket count is
    // reset and each item goes into the bucket of every cell its box touches. The kind is left as
    // it is; nothing happens without buckets.
    template <class BoxOf>
    void FillBoxes2D(std::size_t count, BoxOf boxOf);

private:
    void ResetCounts();
    // Appends an item to a bucket, growing the bucket's room by one chunk when it is full.
    void Append(std::uint32_t bucket, std::uint32_t item)
    {
        std::uint32_t& count = counts[bucket];
        std::vector<std::uint32_t>& items = buckets[bucket];
        if (count == items.size())
            items.resize(static_cast<size_t>(count) + chunk);
        items[count++] = item;
    }
    void InsertBox2D(std::uint32_t item, const vec2& lo, const vec2& hi);
    void InsertBox3D(std::uint32_t item, const vec3& lo, const vec3& hi);

    // The 3D builds: the origin, then the items in item order, on the threads of the fill team
    // (or OpenMP's) when there are many; the buckets come out the same either way.
    template <class Record, class Pass>
    void Fill3D(std::uint32_t count, const Record* records, Pass pass);

    static constexpr std::uint32_t kParallelFillItems = 4096;
    std::vector<std::vector<std::uint32_t>> fillCounts;  // per thread of a parallel fill, per bucket
    std::vector<std::vector<std::uint64_t>> fillEntries; // per thread of a parallel fill: bucket << 32 | item
    std::vector<vec3> fillCorners;                       // per thread of a parallel fill: its items' least corner
};

// ---- cell walks -----------------------------------------------------------------------------------

template <class Visit>
void Voxel::ForEachCellBucket2D(const vec2& lo, const vec2& hi, Visit visit) const
{
    const std::int32_t i0 = CellIndex(lo.x, origin.x), i1 = CellIndex(hi.x, origin.x);
    const std::int32_t j0 = CellIndex(lo.y, origin.y), j1 = CellIndex(hi.y, origin.y);
    if (i1 < i0 || j1 < j0)
        return;
    if (double(i1 - i0 + 1) * double(j1 - j0 + 1) > double(bucketCount)) {
        for (std::uint32_t bucket = 0; bucket < bucketCount; ++bucket)
            visit(bucket);
        return;
    }
    for (std::int32_t i = i0; i <= i1; ++i)
        for (std::int32_t j = j0; j <= j1; ++j)
            visit(Bucket2D(i, j));
}

template <class Visit>
void Voxel::ForEachCellBucket3D(const vec3& lo, const vec3& hi, Visit visit) const
{
    const std::int32_t i0 = CellIndex(lo.x, origin.x), i1 = CellIndex(hi.x, origin.x);
    const std::int32_t j0 = CellIndex(lo.y, origin.y), j1 = CellIndex(hi.y, origin.y);
    const std::int32_t k0 = CellIndex(lo.z, origin.z), k1 = CellIndex(hi.z, origin.z);
    if (i1 < i0 || j1 < j0 || k1 < k0)
        return;
    if (double(i1 - i0 + 1) * double(j1 - j0 + 1) * double(k1 - k0 + 1) > double(bucketCount)) {
        for (std::uint32_t bucket = 0; bucket < bucketCount; ++bucket)
            visit(bucket);
        return;
    }
    for (std::int32_t i = i0; i <= i1; ++i)
        for (std::int32_t j = j0; j <= j1; ++j)
            for (std::int32_t k = k0; k <= k1; ++k)
                visit(Bucket3D(i, j, k));
}

// ---- template builds -------------------------------------------------------------------------------

template <class Record, class Pass>
void Voxel::Fill3D(std::uint32_t count, const Record* records, Pass pass)
{
    int threads = 1;
    if (count >= kParallelFillItems) {
        if (fillTeam != nullptr)
            threads = fillTeam->FillThreads();
#if defined(_OPENMP)
        else
            threads = omp_get_max_threads();
#endif
    }
    // The least corner of the items' boxes, into x, y and z.
    const auto lowerCorner = [&](std::int64_t i, float& x, float& y, float& z) {
        if (!pass(static_cast<std::uint32_t>(i)))
            return;
        const vec3& m = records[i].boxMin;
        x = m.x < x ? m.x : x;
        y = m.y < y ? m.y : y;
        z = m.z < z ? m.z : z;
    };
    if (threads <= 1) {
        float loX = FLT_MAX, loY = FLT_MAX, loZ = FLT_MAX;
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(count); ++i)
            lowerCorner(i, loX, loY, loZ);
        origin = vec3(loX, loY, loZ);
        ResetCounts();
        for (std::uint32_t i = 0; i < count; ++i) {
            if (pass(i))
                InsertBox3D(i, records[i].boxMin, records[i].boxMax);
        }
        return;
    }

    // In parallel with the buckets of the serial fill: every thread takes a contiguous range of
    // items, walks their cells once, keeping each (bucket, item) entry in walk order, and counts
    // its entries per bucket; the counts give each thread its place in every bucket after the
    // threads before it, where it then writes its entries in order. Every bucket's count is
    // set, as after ResetCounts and the serial inserts. The origin is the least of the threads'
    // corners, which does not depend on how the items were shared.
    if (fillCounts.size() < static_cast<size_t>(threads))
        fillCounts.resize(static_cast<size_t>(threads));
    if (fillEntries.size() < static_cast<size_t>(threads))
        fillEntries.resize(static_cast<size_t>(threads));
    if (fillCorners.size() < static_cast<size_t>(threads))
        fillCorners.resize(static_cast<size_t>(threads));
    // Five phases, each part of a phase on whichever thread takes it: the shares' corners; the
    // origin; each share's entries and counts; the offsets of the buckets, range by range; and
    // each share's entries in their places.
    const int team = threads;
    const auto shareBegin = [count, team](int share) {
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(count) * share / team);
    };
    const auto part = [&](int phase, int share) {
        const std::uint32_t begin = shareBegin(share);
        const std::uint32_t end = shareBegin(share + 1);
        switch (phase) {
        case 0: {
            float x = FLT_MAX, y = FLT_MAX, z = FLT_MAX;
            for (std::uint32_t i = begin; i < end; ++i)
                lowerCorner(i, x, y, z);
            fillCorners[static_cast<size_t>(share)] = vec3(x, y, z);
            break;
        }
        case 1: {
            vec3 least = fillCorners[0];
            for (int t = 1; t < team; ++t) {
                const vec3& m = fillCorners[static_cast<size_t>(t)];
                least.x = m.x < least.x ? m.x : least.x;
                least.y = m.y < least.y ? m.y : least.y;
                least.z = m.z < least.z ? m.z : least.z;
            }
            origin = least;
            break;
        }
        case 2: {
            std::vector<std::uint32_t>& mine = fillCounts[static_cast<size_t>(share)];
            mine.assign(bucketCount, 0u);
            std::vector<std::uint64_t>& entries = fillEntries[static_cast<size_t>(share)];
            entries.clear();
            for (std::uint32_t i = begin; i < end; ++i) {
                if (!pass(i))
                    continue;
                ForEachCellBucket3D(records[i].boxMin, records[i].boxMax, [&](std::uint32_t b) {
                    ++mine[b];
                    entries.push_back(static_cast<std::uint64_t>(b) << 32 | i);
                });
            }
            break;
        }
        case 3: {
            const auto bucketsBegin =
                static_cast<std::uint32_t>(static_cast<std::uint64_t>(bucketCount) * share / team);
            const auto bucketsEnd =
                static_cast<std::uint32_t>(static_cast<std::uint64_t>(bucketCount) * (share + 1) / team);
            for (std::uint32_t b = bucketsBegin; b < bucketsEnd; ++b) {
                std::uint32_t offset = 0;
                for (int t = 0; t < team; ++t) {
                    std::uint32_t& c = fillCounts[static_cast<size_t>(t)][b];
                    const std::uint32_t own = c;
                    c = offset;
                    offset += own;
                }
                counts[b] = offset;
                // The room the appends of the serial fill would have grown to.
                std::vector<std::uint32_t>& items = buckets[b];
                if (offset > items.size()) {
                    const size_t missing = offset - items.size();
                    items.resize(items.size() + (missing + chunk - 1) / chunk * chunk);
                }
            }
            break;
        }
        default: {
            std::vector<std::uint32_t>& mine = fillCounts[static_cast<size_t>(share)];
            for (const std::uint64_t entry : fillEntries[static_cast<size_t>(share)]) {
                const auto b = static_cast<std::uint32_t>(entry >> 32);
                buckets[b][mine[b]++] = static_cast<std::uint32_t>(entry);
            }
            break;
        }
        }
    };
    constexpr int kPhases = 5;
    const int parts[kPhases] = {team, 1, team, team, team};
    if (fillTeam != nullptr) {
        fillTeam->RunFillPhases(threads, kPhases, parts, part);
        return;
    }
#if defined(_OPENMP)
    for (int phase = 0; phase < kPhases; ++phase) {
#pragma omp parallel for num_threads(threads) schedule(static, 1)
        for (int share = 0; share < parts[phase]; ++share)
            part(phase, share);
    }
#endif
}

template <class BoxOf>
void Voxel::FillBoxes2D(std::size_t count, BoxOf boxOf)
{
    if (bucketCount == 0)
        return;
    vec2 lo(FLT_MAX, FLT_MAX);
    vec2 boxMin;
    vec2 boxMax;
    for (std::size_t i = 0; i < count; ++i) {
        boxOf(i, boxMin, boxMax);
        lo.x = boxMin.x < lo.x ? boxMin.x : lo.x;
        lo.y = boxMin.y < lo.y ? boxMin.y : lo.y;
    }
    origin.x = lo.x;
    origin.y = lo.y;
    ResetCounts();
    for (std::size_t i = 0; i < count; ++i) {
        boxOf(i, boxMin, boxMax);
        InsertBox2D(static_cast<std::uint32_t>(i), boxMin, boxMax);
    }
}

template <class Box>
void Voxel::BuildFromBoxes2D(const std::vector<Box>& boxes)
{
    kind = Triangles;
    FillBoxes2D(boxes.size(), [&boxes](std::size_t i, vec2& lo, vec2& hi) {
        lo = boxes[i].boxMin;
        hi = boxes[i].boxMax;
    });
}

template <class Box>
void Voxel::BuildFromBoxes3D(const std::vector<Box>& boxes)
{
    // Callers check for buckets; the test here only keeps a forgotten Initialize from dividing by 0.
    if (bucketCount == 0)
        return;
    Fill3D(static_cast<std::uint32_t>(boxes.size()), boxes.data(), [](std::uint32_t) { return true; });
}

template <class Record>
void Voxel::BuildFromVertices(std::uint32_t count, const Record* vertices)
{
    kind = Points;
    if (bucketCount == 0 || count == 0)
        return;
    Fill3D(count, vertices, [](std::uint32_t) { return true; });
}

template <class Record>
void Voxel::BuildFromEdges(std::uint32_t count, const Record* edges, const std::uint8_t* mask)
{
    kind = Edges;
    if (bucketCount == 0 || count == 0)
        return;
    Fill3D(count, edges, [mask](std::uint32_t i) { return mask == nullptr || mask[i] != 0; });
}

template <class Record>
void Voxel::BuildFromTriangles(std::uint32_t count, const Record* triangles)
{
    kind = Triangles;
    if (bucketCount == 0 || count == 0)
        return;
    Fill3D(count, triangles, [](std::uint32_t) { return true; });
}

template <class Record>
void Voxel::BuildFromActiveTriangles(std::uint32_t count, const Record* triangles, const std::int32_t* mask)
{
    kind = Triangles;
    if (bucketCount == 0 || count == 0)
        return;
    Fill3D(count, triangles, [mask](std::uint32_t i) { return mask == nullptr || mask[i] > 0; });
}

} // namespace Velira
