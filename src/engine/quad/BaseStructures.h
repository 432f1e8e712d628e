#pragma once

#include <cstdint>
#include <set>

namespace Velira {

// Index value meaning "no vertex, edge or face" throughout the quad remesher. As a level it means
// "not on the front", as a heap slot "not in the front heap".
inline constexpr std::uint32_t kQuadNone = 10000000u;

// The records of the quad remesher are plain values kept in growable arrays and addressed by
// 32-bit indices. Deleting one clears its alive flag: indices stay valid until the one compaction
// at the end of a conversion.

struct QuadVertex
{
    QuadVertex() = default;
    QuadVertex(const QuadVertex&) = default;
    QuadVertex(QuadVertex&&) = default;
    QuadVertex& operator=(const QuadVertex&) = default;
    QuadVertex& operator=(QuadVertex&&) = default;
    virtual ~QuadVertex() = default;

    // Coordinate k (0 = x, 1 = y) of the position; another k fails the check and reads x.
    float& operator[](int k);
    float operator[](int k) const;

    // The k-th smallest face or edge index of the vertex; kQuadNone when k is out of range.
    std::uint32_t GetFace(std::uint32_t k) const;
    std::uint32_t GetEdge(std::uint32_t k) const;
    void AddFace(std::uint32_t face);
    void AddEdge(std::uint32_t edge);

    float pos[2] = {0.f, 0.f};
    std::set<std::uint32_t> faces; // live faces that use the vertex, ascending
    std::set<std::uint32_t> edges; // live edges that end at the vertex, ascending: the valence
    bool alive = true;
};

struct QuadEdge
{
    QuadEdge() = default;
    QuadEdge(const QuadEdge&) = default;
    QuadEdge(QuadEdge&&) = default;
    QuadEdge& operator=(const QuadEdge&) = default;
    QuadEdge& operator=(QuadEdge&&) = default;
    virtual ~QuadEdge() = default;

    // The end that is not w; kQuadNone when w is not an end.
    std::uint32_t OtherVertex(std::uint32_t w) const;
    // The other face of the edge (possibly kQuadNone); kQuadNone when g is none or not a face of it.
    std::uint32_t OtherFace(std::uint32_t g) const;
    // Puts h in the place of g, keeping the two faces in ascending order. Refuses (a failed check,
    // edge unchanged) when g is not a face of the edge or h already is.
    bool ReplaceFace(std::uint32_t g, std::uint32_t h);

    std::uint32_t v[2] = {kQuadNone, kQuadNone}; // v[0] < v[1]
    std::uint32_t f[2] = {kQuadNone, kQuadNone}; // faces on either side, ascending; f[1] none on the outline
    // Front state: bit 2 when the front angle at the side-0 end is below 3 pi / 4, bit 1 the same
    // at the side-1 end. A set bit means the neighbouring front edge there can be a side of a quad.
    std::uint32_t state = 0;
    std::uint32_t level = kQuadNone; // front level; none when the edge is not on the front
    bool boundary = false;           // fixed edge: outline, constraint segment or promoted to the front
    bool alive = true;
    std::uint32_t heapPos = kQuadNone; // slot in the front heap; none when not in it
};

// A face is counter-clockwise in the pattern plane; side i joins corner i and corner (i + 1) mod n,
// n = 3 for a triangle (v[3] and e[3] none) and 4 for a quad.
struct QuadFace
{
    QuadFace() = default;
    QuadFace(const QuadFace&) = default;
    QuadFace(QuadFace&&) = default;
    QuadFace& operator=(const QuadFace&) = default;
    QuadFace& operator=(QuadFace&&) = default;
    virtual ~QuadFace() = default;

    // Slot accessors; a slot of 4 or more fails the check (reads give kQuadNone, writes nothing).
    std::uint32_t GetVertex(std::uint32_t k) const;
    std::uint32_t GetEdge(std::uint32_t k) const;
    void SetVertex(std::uint32_t k, std::uint32_t vertex);
    void SetEdge(std::uint32_t k, std::uint32_t edge);
    // Puts the new index in the slot of the old one; false (nothing changed) when the face is dead,
    // old is not in it or new already is.
    bool ReplaceVertex(std::uint32_t oldVertex, std::uint32_t newVertex);
    bool ReplaceEdge(std::uint32_t oldEdge, std::uint32_t newEdge);
    bool IsTriangle() const
    {
        return alive && v[0] != kQuadNone && v[1] != kQuadNone && v[2] != kQuadNone && v[3] == kQuadNone;
    }
    bool IsQuad() const
    {
        return alive && v[0] != kQuadNone && v[1] != kQuadNone && v[2] != kQuadNone && v[3] != kQuadNone;
    }

    std::uint32_t v[4] = {kQuadNone, kQuadNone, kQuadNone, kQuadNone};
    std::uint32_t e[4] = {kQuadNone, kQuadNone, kQuadNone, kQuadNone};
    bool closed = false; // a triangle accepted as final when a front loop of three was closed
    bool alive = true;
};

} // namespace Velira
