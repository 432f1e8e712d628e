#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <omp.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>

namespace Velira {

namespace ClothSolveDetail {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Flat view of the block matrix for the product: rows the matrix does not have (a solve before
// the first assembly) give zero.
struct RowView
{
    const uint32_t* starts = nullptr;
    const uint32_t* columns = nullptr;
    const Block3* blocks = nullptr;
    int64_t rows = 0;

    explicit RowView(const BlockSparseMatrix& a)
        : starts(a.rowStarts.data()), columns(a.columns.data()), blocks(a.blocks.data()),
          rows(a.rowStarts.size() > a.rowCount ? static_cast<int64_t>(a.rowCount) : 0)
    {}

    vec3 Row(int64_t v, const vec3* x) const
    {
        vec3 sum;
        if (v >= rows)
            return sum;
        const uint32_t end = starts[v + 1];
        for (uint32_t k = starts[v]; k < end; ++k)
            sum += StepKernels::MultiplyBlock(blocks[k], x[columns[k]]);
        return sum;
    }
};

// Per-thread partial sums, each on its own cache line.
struct PartialSums
{
    static constexpr int kMaxThreads = 256;
    static constexpr int kStride = 16;
    float values[kMaxThreads * kStride];

    void Set(int thread, float value) { values[thread * kStride] = value; }
    float Sum(int threads) const
    {
        float sum = 0.0f;
        for (int t = 0; t < threads; ++t)
            sum += values[t * kStride];
        return sum;
    }
};

} // namespace ClothSolveDetail

void DeforTarvic::MultiplyMatrix(const vec3* vector)
{
    const int64_t active = std::min<int64_t>(activeVertexCount, vertexCount);
    const ConstraintCode* codes = state.constraintCodes.data();
    vec3* product = workspace.cgProduct.data();
    const ClothSolveDetail::RowView a(workspace.systemMatrix);
#pragma omp parallel for schedule(dynamic, 100)
    for (int64_t v = 0; v < active; ++v) {
        if (IsHeld(codes[v]))
            continue;
        product[v] = a.Row(v, vector);
    }
}

void DeforTarvic::SolveConjugateGradient(int iterationCount, float tolerance, SolveStop stop)
{
    namespace D = ClothSolveDetail;
    using StepKernels::FilterByCode;
    using StepKernels::MultiplyBlock;

    const int64_t n = vertexCount;
    if (n == 0)
        return;
    assert(workspace.stepDisplacement.size() >= static_cast<size_t>(n) &&
           state.constraintCodes.size() >= static_cast<size_t>(n));
    const int64_t active = std::min<int64_t>(activeVertexCount, n);

    // The initial residual always comes from b - A x: the warm start is a real guess.
    D::Clock::time_point lap = D::Clock::now();
    MultiplyMatrix(workspace.stepDisplacement.data());
    times.cgFirstProductTime = D::SecondsSince(lap);
    lap = D::Clock::now();

    vec3* x = workspace.stepDisplacement.data();
    vec3* r = workspace.cgResidual.data();
    vec3* z = workspace.cgZ.data();
    vec3* d = workspace.cgDirection.data();
    vec3* q = workspace.cgProduct.data();
    const vec3* b = workspace.forces.data();
    const vec3* normals = state.contactNormals.data();
    const ConstraintCode* codes = state.constraintCodes.data();
    const Block3* preconditioner = workspace.preconditionerBlocks.data();
    const D::RowView a(workspace.systemMatrix);

    float delta0 = 0.0f;
#pragma omp parallel for schedule(dynamic, 100) reduction(+ : delta0)
    for (int64_t v = 0; v < n; ++v) {
        const ConstraintCode code = codes[v];
        if (IsHeld(code)) {
            r[v] = vec3();
            d[v] = vec3();
            continue;
        }
        // Rows beyond the active vertices are never multiplied; their product is zero.
        const vec3 product = v < active ? q[v] : vec3();
        r[v] = FilterByCode(code, normals[v], b[v] - product);
        z[v] = FilterByCode(code, normals[v], MultiplyBlock(preconditioner[v], r[v]));
        d[v] = z[v];
        delta0 += Dot(r[v], z[v]);
    }

    // Each thread writes its partial sums into its own padded slot and every thread adds the
    // slots up in thread order after the loop's barrier: no further synchronisation is needed,
    // and all threads derive the same scalars, so they all take the same path.
    D::PartialSums denominators;
    D::PartialSums deltas;
    const int threadCount = std::min(omp_get_max_threads(), D::PartialSums::kMaxThreads);
#pragma omp parallel num_threads(threadCount)
    {
        const int thread = omp_get_thread_num();
        const int threads = omp_get_num_threads();
        float delta = delta0;
        float beta = 0.0f;
        int i = 0;
        for (;;) {
            // Written as continue conditions so that an undefined delta ends the loop.
            if (!(delta >= 1e-7f * delta0 && delta >= 1e-7f))
                break;
            if (i > 1000)
                break;
            if (stop == SolveStop::AfterIterations) {
                if (i + 1 > iterationCount)
                    break;
            } else if (delta < tolerance * delta0 && i >= 10) {
                break;
            }

            if (i >= 1) {
#pragma omp for schedule(dynamic, 100)
                for (int64_t v = 0; v < active; ++v) {
                    const ConstraintCode code = codes[v];
                    if (!IsHeld(code))
                        d[v] = FilterByCode(code, normals[v], z[v] + d[v] * beta);
                }
            }
            float partial = 0.0f;
#pragma omp for schedule(dynamic, 100) nowait
            for (int64_t v = 0; v < active; ++v) {
                const ConstraintCode code = codes[v];
                if (IsHeld(code))
                    continue;
                q[v] = FilterByCode(code, normals[v], a.Row(v, d));
                partial += Dot(d[v], q[v]);
            }
            denominators.Set(thread, partial);
#pragma omp barrier
            const float alpha = delta / denominators.Sum(threads);
            // A matrix that is not positive on the search direction would only spread
            // infinities through the positions; keep the displacement found so far.
            if (!std::isfinite(alpha))
                break;
            partial = 0.0f;
#pragma omp for schedule(dynamic, 100) nowait
            for (int64_t v = 0; v < active; ++v) {
                if (IsHeld(codes[v]))
                    continue;
                x[v] += d[v] * alpha;
                r[v] -= q[v] * alpha;
                z[v] = MultiplyBlock(preconditioner[v], r[v]);
                partial += Dot(r[v], z[v]);
            }
            deltas.Set(thread, partial);
#pragma omp barrier
            const float deltaNext = deltas.Sum(threads);
            beta = deltaNext / delta;
            delta = deltaNext;
            ++i;
        }
    }
    times.cgTotalTime = D::SecondsSince(lap) + times.cgFirstProductTime;
}

} // namespace Velira
