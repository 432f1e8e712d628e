/*
 * Implements the index-based links between quad mesh vertices, edges and faces. Elements name each
 * other by index, with kQuadNone standing for no element, and each method changes only its own
 * element, so callers must update both sides of a link. Bad slot numbers are reported through
 * vlAssert, and reads then yield kQuadNone.
 */
#include "engine/quad/BaseStructures.h"

#include "engine/core/Assert.h"

#include <iterator>

namespace Velira {

namespace {

// Counts in ascending index order: for {2, 5, 9}, k = 1 gives 5. Each call walks k nodes from the
// start. The caller passes its own line so the assertion names the accessor.
std::uint32_t QuadNthOf(const std::set<std::uint32_t>& set, std::uint32_t k, int line)
{
    if (!vlAssert(k < set.size(), __FILE__, line))
        return kQuadNone;
    return *std::next(set.begin(), static_cast<std::ptrdiff_t>(k));
}

} // namespace

float& QuadVertex::operator[](int k)
{
    vlAssert(k == 0 || k == 1, __FILE__, __LINE__);
    // After a failed assertion, any k other than 1 falls back to pos[0], staying inside the array.
    return pos[k == 1 ? 1 : 0];
}

float QuadVertex::operator[](int k) const
{
    vlAssert(k == 0 || k == 1, __FILE__, __LINE__);
    return pos[k == 1 ? 1 : 0];
}

std::uint32_t QuadVertex::GetFace(std::uint32_t k) const
{
    return QuadNthOf(faces, k, __LINE__);
}

std::uint32_t QuadVertex::GetEdge(std::uint32_t k) const
{
    return QuadNthOf(edges, k, __LINE__);
}

void QuadVertex::AddFace(std::uint32_t face)
{
    if (vlAssert(face != kQuadNone, __FILE__, __LINE__))
        faces.insert(face);
}

void QuadVertex::AddEdge(std::uint32_t edge)
{
    if (vlAssert(edge != kQuadNone, __FILE__, __LINE__))
        edges.insert(edge);
}

std::uint32_t QuadEdge::OtherVertex(std::uint32_t w) const
{
    if (w == v[0])
        return v[1];
    if (w == v[1])
        return v[0];
    return kQuadNone;
}

std::uint32_t QuadEdge::OtherFace(std::uint32_t g) const
{
    // Without this test, an edge with one free face slot would answer kQuadNone with its only
    // face.
    if (g == kQuadNone)
        return kQuadNone;
    if (g == f[0])
        return f[1];
    if (g == f[1])
        return f[0];
    return kQuadNone;
}

bool QuadEdge::ReplaceFace(std::uint32_t g, std::uint32_t h)
{
    const bool present = g == f[0] || g == f[1];
    const bool absent = h != f[0] && h != f[1];
    if (!vlAssert(present, __FILE__, __LINE__) || !vlAssert(absent, __FILE__, __LINE__))
        return false;
    // The pair is rewritten in ascending order: {3, 7} with 3 replaced by 9 becomes {7, 9}, so a
    // face may change slots.
    const std::uint32_t other = g == f[0] ? f[1] : f[0];
    f[0] = other < h ? other : h;
    f[1] = other < h ? h : other;
    return true;
}

std::uint32_t QuadFace::GetVertex(std::uint32_t k) const
{
    if (!vlAssert(k < 4, __FILE__, __LINE__))
        return kQuadNone;
    return v[k];
}

std::uint32_t QuadFace::GetEdge(std::uint32_t k) const
{
    if (!vlAssert(k < 4, __FILE__, __LINE__))
        return kQuadNone;
    return e[k];
}

void QuadFace::SetVertex(std::uint32_t k, std::uint32_t vertex)
{
    if (vlAssert(k < 4, __FILE__, __LINE__))
        v[k] = vertex;
}

void QuadFace::SetEdge(std::uint32_t k, std::uint32_t edge)
{
    if (vlAssert(k < 4, __FILE__, __LINE__))
        e[k] = edge;
}

namespace {

bool QuadReplaceSlot(bool alive, std::uint32_t (&indices)[4], std::uint32_t oldIndex, std::uint32_t newIndex)
{
    if (!alive)
        return false;
    int at = -1;
    for (int k = 0; k < 4; ++k) {
        // All four slots are scanned before anything is written: in {4, 7, 9, 2}, replacing 4 by 9
        // is refused at the third slot, leaving the face unchanged.
        if (indices[k] == newIndex)
            return false;
        // Only the first match is replaced.
        if (at < 0 && indices[k] == oldIndex)
            at = k;
    }
    if (at < 0)
        return false;
    indices[at] = newIndex;
    return true;
}

} // namespace

bool QuadFace::ReplaceVertex(std::uint32_t oldVertex, std::uint32_t newVertex)
{
    return QuadReplaceSlot(alive, v, oldVertex, newVertex);
}

bool QuadFace::ReplaceEdge(std::uint32_t oldEdge, std::uint32_t newEdge)
{
    return QuadReplaceSlot(alive, e, oldEdge, newEdge);
}

} // namespace Velira
