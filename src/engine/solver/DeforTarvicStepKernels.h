#pragma once

#include "engine/core/math/Vector.h"
#include "engine/solver/Block3.h"
#include "engine/solver/ConstraintCode.h"
#include "engine/solver/SolverTeam.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace Velira {

// Small kernels shared by the phases of a solver step.
namespace StepKernels {

// out = B v for a row-major block.
inline vec3 MultiplyBlock(const Block3& b, const vec3& v)
{
    return {b.m[0] * v.x + b.m[1] * v.y + b.m[2] * v.z, b.m[3] * v.x + b.m[4] * v.y + b.m[5] * v.z,
            b.m[6] * v.x + b.m[7] * v.y + b.m[8] * v.z};
}

// Inverse by cofactors over the determinant; a singular block gives infinities, as the
// preconditioner expects.
inline Block3 InvertBlock(const Block3& b)
{
    const float* m = b.m;
    const float c00 = m[4] * m[8] - m[5] * m[7];
    const float c01 = m[5] * m[6] - m[3] * m[8];
    const float c02 = m[3] * m[7] - m[4] * m[6];
    const float det = m[0] * c00 + m[1] * c01 + m[2] * c02;
    const float inv = 1.0f / det;
    Block3 r;
    r.m[0] = c00 * inv;
    r.m[1] = (m[2] * m[7] - m[1] * m[8]) * inv;
    r.m[2] = (m[1] * m[5] - m[2] * m[4]) * inv;
    r.m[3] = c01 * inv;
    r.m[4] = (m[0] * m[8] - m[2] * m[6]) * inv;
    r.m[5] = (m[2] * m[3] - m[0] * m[5]) * inv;
    r.m[6] = c02 * inv;
    r.m[7] = (m[1] * m[6] - m[0] * m[7]) * inv;
    r.m[8] = (m[0] * m[4] - m[1] * m[3]) * inv;
    return r;
}

// block += s u u^T
inline void AddOuter(Block3& block, const vec3& u, float s)
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            block.m[3 * r + c] += s * u[r] * u[c];
    }
}

inline void AddIdentity(Block3& block, float s)
{
    block.m[0] += s;
    block.m[4] += s;
    block.m[8] += s;
}

inline void AddBlock(Block3& block, const Block3& other, float s = 1.0f)
{
    for (int k = 0; k < 9; ++k)
        block.m[k] += s * other.m[k];
}

// A vertex's constraint applied to a motion: a contact keeps the part in its plane, a line only
// the part along its direction, anything else passes (held vertices never get here).
inline vec3 FilterByCode(ConstraintCode code, const vec3& n, const vec3& v)
{
    if (code == ConstraintCode::Contact)
        return v - n * Dot(n, v);
    if (code == ConstraintCode::Line)
        return n * Dot(n, v);
    return v;
}

// How much a vertex resists a correction that shortens a spring: a free vertex by its mass, one
// in contact or on a line far more, a held one most; a correction is shared out inversely.
inline float StrainWeight(ConstraintCode code, float mass)
{
    constexpr float kHeldWeight = 8.5070587e37f;       // a quarter of the largest float
    constexpr float kConstrainedWeight = 8.507059e34f; // the largest float over 4000
    if (code == ConstraintCode::Free)
        return mass;
    return IsHeld(code) ? kHeldWeight : kConstrainedWeight;
}

// The indices below `count` for which keep(i) holds, in increasing order, into `selected`; the
// tests run on the threads of the mesh's parallel loops (keep must only read), `marks` is
// scratch. For the few items of a kind among many large records, which one thread would spend
// long reading through. Over many items the selected indices are written in parallel too: each
// part counts its own, the counts give every part its place, and each part writes its indices
// there.
template <class Mesh, class Keep>
inline void SelectIndices(Mesh& mesh, uint32_t count, std::vector<uint8_t>& marks, std::vector<uint32_t>& selected,
                          Keep keep)
{
    // Up to this many items one thread is sooner done than a team. Over more, parts as short as
    // the assembly's over the springs, so that a thread's share of them is the one whose records
    // it wrote last.
    constexpr int64_t kOnOneThread = 4096;
    constexpr int64_t kPart = 512;
    const int64_t parts = (static_cast<int64_t>(count) + kPart - 1) / kPart;
    const int threads = mesh.ThreadsForWork(count, Mesh::kLoopItemsPerThread, mesh.ParallelThreads());
    marks.resize(count);
    if (threads <= 1 || count <= kOnOneThread) {
        for (uint32_t i = 0; i < count; ++i)
            marks[i] = keep(i) ? 1 : 0;
        selected.clear();
        for (uint32_t i = 0; i < count; ++i) {
            if (marks[i] != 0)
                selected.push_back(i);
        }
        return;
    }
    std::vector<uint32_t>& places = mesh.selectionPlaces;
    places.assign(static_cast<size_t>(parts) + 1, 0u);
    const auto partRange = [&](int64_t part, uint32_t& first, uint32_t& last) {
        first = static_cast<uint32_t>(part * kPart);
        last = static_cast<uint32_t>(std::min<int64_t>(count, (part + 1) * kPart));
    };
    float totals[3] = {};
    SolverPhases phases(totals, mesh.PhaseClaims(threads, 3), threads, 3);
    mesh.LoopTeam().Run(threads, [&](int thread) {
        SolverPhaseWalk walk(phases, thread);
        walk.RunShares(parts, nullptr, [&](int64_t part) {
            uint32_t first = 0;
            uint32_t last = 0;
            partRange(part, first, last);
            uint32_t kept = 0;
            for (uint32_t i = first; i < last; ++i) {
                marks[i] = keep(i) ? 1 : 0;
                kept += marks[i];
            }
            places[static_cast<size_t>(part) + 1] = kept;
            return 0.0f;
        });
        walk.Run(1, nullptr, [&](int64_t) {
            for (int64_t part = 0; part < parts; ++part)
                places[static_cast<size_t>(part) + 1] += places[static_cast<size_t>(part)];
            selected.resize(places[static_cast<size_t>(parts)]);
            return 0.0f;
        });
        walk.RunShares(parts, nullptr, [&](int64_t part) {
            uint32_t first = 0;
            uint32_t last = 0;
            partRange(part, first, last);
            uint32_t* out = selected.data() + places[static_cast<size_t>(part)];
            for (uint32_t i = first; i < last; ++i) {
                if (marks[i] != 0)
                    *out++ = i;
            }
            return 0.0f;
        });
    });
}

// Seconds that work() takes.
template <class Work>
inline double Timed(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Unit direction of e, or (1, 0, 0) when it is shorter than 1e-5; returns the length.
inline float Direction(const vec3& e, vec3& u)
{
    u = e;
    return Normalize3(u);
}

} // namespace StepKernels

} // namespace Velira
