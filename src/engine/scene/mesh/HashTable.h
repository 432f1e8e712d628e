#pragma once

#include <cstdint>
#include <vector>

namespace Velira {

// One entry of a HashTable, also the output record of a lookup. The pair is stored with the
// smaller index first.
class ElementInfo
{
public:
    ElementInfo() = default;
    ElementInfo(std::uint32_t smaller_, std::uint32_t larger_, std::int32_t value_)
        : smaller(smaller_), larger(larger_), value(value_)
    {}
    virtual ~ElementInfo() = default;
    ElementInfo(const ElementInfo&) = default;
    ElementInfo& operator=(const ElementInfo&) = default;

    std::uint32_t smaller = 0;
    std::uint32_t larger = 0;
    std::int32_t value = 0;
};

// Maps an unordered pair of vertex indices (an edge) to an integer, normally the edge's number.
// A plain chained hash: no rehashing on resize and no duplicate search on insert, because it
// sits in the innermost loops of adjacency building, path tracing and cutting.
class HashTable
{
public:
    HashTable() = default;
    virtual ~HashTable() = default;
    HashTable(const HashTable&) = default;
    HashTable& operator=(const HashTable&) = default;
    HashTable(HashTable&&) = default;
    HashTable& operator=(HashTable&&) = default;

    // djb2 over the two indices (smaller first), wrapping in 32 bits.
    static std::uint32_t Hash(std::uint32_t smaller, std::uint32_t larger)
    {
        return (5381u * 33u + smaller) * 33u + larger;
    }

    // Changes the bucket count; surviving buckets keep their entries where they are.
    void Resize(std::uint32_t bucketCount);
    // Drops every bucket and entry; the table has no buckets afterwards.
    void Clear();
    // Appends (min, max, value) to the pair's bucket without looking for an existing key. Needs at
    // least one bucket; on a table without buckets nothing is stored.
    void Insert(std::uint32_t a, std::uint32_t b, std::int32_t value);
    // The oldest entry with the key, copied to out.
    bool Find(std::uint32_t a, std::uint32_t b, ElementInfo& out) const
    {
        if (buckets_.empty())
            return false;
        const std::uint32_t lo = a < b ? a : b;
        const std::uint32_t hi = a < b ? b : a;
        for (const ElementInfo& e : buckets_[Hash(lo, hi) % buckets_.size()]) {
            if (e.smaller == lo && e.larger == hi) {
                out.smaller = e.smaller;
                out.larger = e.larger;
                out.value = e.value;
                return true;
            }
        }
        return false;
    }
    // Erases the oldest entry with the key; later entries of its bucket keep their order.
    bool Remove(std::uint32_t a, std::uint32_t b);
    // Number of entries over all buckets.
    std::uint32_t GetCount() const;
    std::uint32_t GetBucketCount() const { return static_cast<std::uint32_t>(buckets_.size()); }

    // Numbers the edges of a triangle list 0, 1, 2, ... in order of first appearance over each
    // triangle's sides (t0, t1), (t1, t2), (t0, t2). Call on an empty table.
    void BuildFromTriangles(std::uint32_t triangleCount, const std::uint32_t* indices);

private:
    std::vector<std::vector<ElementInfo>> buckets_;
};

} // namespace Velira
