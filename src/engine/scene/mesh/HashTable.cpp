/*
 * Stores edge numbers under vertex pairs in chained buckets, putting each pair in ascending order
 * before hashing so that both directions of an edge lead to the same entry.
 */
#include "engine/scene/mesh/HashTable.h"

namespace Velira {

void HashTable::Resize(std::uint32_t bucketCount)
{
    // Entries are not moved, while lookups take the new count as the modulus, so the table should
    // be empty when its size changes.
    buckets_.resize(bucketCount);
}

void HashTable::Clear()
{
    buckets_.clear();
    buckets_.shrink_to_fit();
}

void HashTable::Insert(std::uint32_t a, std::uint32_t b, std::int32_t value)
{
    if (buckets_.empty())
        return;
    const std::uint32_t lo = a < b ? a : b;
    const std::uint32_t hi = a < b ? b : a;
    // Different pairs can share a hash, as (0, 35) and (1, 2) do, hence the keys stored with the
    // value.
    buckets_[Hash(lo, hi) % buckets_.size()].emplace_back(lo, hi, value);
}

bool HashTable::Remove(std::uint32_t a, std::uint32_t b)
{
    if (buckets_.empty())
        return false;
    const std::uint32_t lo = a < b ? a : b;
    const std::uint32_t hi = a < b ? b : a;
    std::vector<ElementInfo>& bucket = buckets_[Hash(lo, hi) % buckets_.size()];
    for (auto it = bucket.begin(); it != bucket.end(); ++it) {
        if (it->smaller == lo && it->larger == hi) {
            bucket.erase(it);
            return true;
        }
    }
    return false;
}

std::uint32_t HashTable::GetCount() const
{
    std::uint32_t count = 0;
    for (const auto& bucket : buckets_)
        count += static_cast<std::uint32_t>(bucket.size());
    return count;
}

void HashTable::BuildFromTriangles(std::uint32_t triangleCount, const std::uint32_t* indices)
{
    Resize(3 * triangleCount);
    std::int32_t next = 0;
    ElementInfo found;
    // Triangles (0, 1, 2) and (2, 1, 3) number the edges 01, 12, 02, 13, 23 as 0 to 4; the shared
    // side is found and not counted again. Unlike in Mesh::BuildAdjacency, a side with equal ends
    // gets a number too.
    for (std::uint32_t t = 0; t < triangleCount; ++t) {
        const std::uint32_t* c = indices + 3 * t;
        const std::uint32_t sides[3][2] = {{c[0], c[1]}, {c[1], c[2]}, {c[0], c[2]}};
        for (const auto& side : sides) {
            if (!Find(side[0], side[1], found))
                Insert(side[0], side[1], next++);
        }
    }
}

} // namespace Velira
