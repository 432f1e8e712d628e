#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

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
    const uint32_t* entryBlocks = nullptr;
    const Block3* blocks = nullptr;
    int64_t rows = 0;

    explicit RowView(const BlockSparseMatrix& a)
        : starts(a.rowStarts.data()), columns(a.columns.data()), entryBlocks(a.entryBlocks.data()),
          blocks(a.blocks.data()), rows(a.rowStarts.size() > a.rowCount ? static_cast<int64_t>(a.rowCount) : 0)
    {}

    vec3 Row(int64_t v, const vec3* x) const
    {
        vec3 sum;
        if (v >= rows)
            return sum;
        const uint32_t end = starts[v + 1];
        for (uint32_t k = starts[v]; k < end; ++k)
            sum += StepKernels::MultiplyBlock(blocks[entryBlocks[k]], x[columns[k]]);
        return sum;
    }
};

// The dot products of the solve are summed over fixed ranges of rows, then the range sums in
// order: the same result whatever the number of threads and whichever thread takes a range.
constexpr int64_t kRowsPerSum = 512;

// The same products over the solve's copy of the entries, in the same order.
struct FlatRowView
{
    const uint32_t* starts = nullptr;
    const SolverWorkspace::MatrixEntry* entries = nullptr;
    int64_t rows = 0;

    vec3 Row(int64_t v, const vec3* x) const
    {
        vec3 sum;
        if (v >= rows)
            return sum;
        const SolverWorkspace::MatrixEntry* end = entries + starts[v + 1];
        for (const SolverWorkspace::MatrixEntry* e = entries + starts[v]; e != end; ++e)
            sum += StepKernels::MultiplyBlock(e->block, x[e->column]);
        return sum;
    }
};

inline int64_t RangeCount(int64_t rows)
{
    return (rows + kRowsPerSum - 1) / kRowsPerSum;
}

// Inside a run of the team, on its thread `thread`: row(v, sum) for every row below `rows`, each
// range of rows on one thread with its own sum, stored in sums[range]; ends at a barrier.
template <class Row>
inline void SumOverRanges(SolverTeam& team, int thread, int64_t rows, float* sums, Row row)
{
    int64_t first = 0;
    int64_t last = 0;
    SolverTeam::Share(thread, team.Threads(), RangeCount(rows), first, last);
    for (int64_t range = first; range < last; ++range) {
        float sum = 0.0f;
        const int64_t end = std::min(rows, (range + 1) * kRowsPerSum);
        for (int64_t v = range * kRowsPerSum; v < end; ++v)
            row(v, sum);
        sums[range] = sum;
    }
    team.Barrier();
}

inline float SumOfRanges(const float* sums, int64_t ranges)
{
    float total = 0.0f;
    for (int64_t k = 0; k < ranges; ++k)
        total += sums[k];
    return total;
}

} // namespace ClothSolveDetail

void DeforTarvic::MultiplyMatrix(const vec3* vector)
{
    const int64_t active = std::min<int64_t>(activeVertexCount, vertexCount);
    const ConstraintCode* codes = state.constraintCodes.data();
    vec3* product = workspace.cgProduct.data();
    const ClothSolveDetail::RowView a(workspace.systemMatrix);
    SolverTeam& team = LoopTeam();
    team.Run(ThreadsForWork(active, ClothSolveDetail::kRowsPerSum, workspace.threads.team), [&](int thread) {
        int64_t begin = 0;
        int64_t end = 0;
        SolverTeam::Share(thread, team.Threads(), active, begin, end);
        for (int64_t v = begin; v < end; ++v) {
            if (IsHeld(codes[v]))
                continue;
            product[v] = a.Row(v, vector);
        }
    });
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
    const D::RowView matrix(workspace.systemMatrix);
    const size_t entryTotal = matrix.rows > 0 ? matrix.starts[matrix.rows] : 0;
    if (workspace.cgEntries.size() < entryTotal)
        workspace.cgEntries.resize(entryTotal);
    SolverWorkspace::MatrixEntry* entries = workspace.cgEntries.data();
    const D::FlatRowView a{matrix.starts, entries, matrix.rows};

    // Rows of every range of kRowsPerSum: those beyond the active vertices only take part in the
    // first residual.
    const int64_t allRanges = D::RangeCount(n);
    const int64_t activeRanges = D::RangeCount(active);
    // Two sets of range sums, one per kind of product: a thread may start writing one set while
    // the others still read the other.
    if (workspace.cgRangeSums.size() < 2 * static_cast<size_t>(allRanges))
        workspace.cgRangeSums.resize(2 * static_cast<size_t>(allRanges));
    float* curvatureSums = workspace.cgRangeSums.data();
    float* residualSums = curvatureSums + allRanges;

    // A thread takes at least one range of rows: the solve's three barriers an iteration cost
    // more than the rows of a small cloth, which runs its iterations on fewer threads.
    SolverTeam& team = LoopTeam();
    team.Run(ThreadsForWork(active, D::kRowsPerSum, workspace.threads.team), [&](int thread) {
        // The copy of the entries, done before the first barrier below.
        int64_t rowBegin = 0;
        int64_t rowEnd = 0;
        SolverTeam::Share(thread, team.Threads(), matrix.rows, rowBegin, rowEnd);
        for (uint32_t k = rowBegin < rowEnd ? matrix.starts[rowBegin] : 0,
                      end = rowBegin < rowEnd ? matrix.starts[rowEnd] : 0;
             k < end; ++k)
            entries[k] = {matrix.blocks[matrix.entryBlocks[k]], matrix.columns[k]};
        D::SumOverRanges(team, thread, n, residualSums, [&](int64_t v, float& sum) {
            const ConstraintCode code = codes[v];
            if (IsHeld(code)) {
                r[v] = vec3();
                d[v] = vec3();
                return;
            }
            // Rows beyond the active vertices are never multiplied; their product is zero.
            const vec3 product = v < active ? q[v] : vec3();
            r[v] = FilterByCode(code, normals[v], b[v] - product);
            z[v] = FilterByCode(code, normals[v], MultiplyBlock(preconditioner[v], r[v]));
            d[v] = z[v];
            sum += Dot(r[v], z[v]);
        });
        // Every thread adds the range sums up itself after the loop's barrier: all of them derive
        // the same scalars and so take the same path.
        const float delta0 = D::SumOfRanges(residualSums, allRanges);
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
                int64_t begin = 0;
                int64_t end = 0;
                SolverTeam::Share(thread, team.Threads(), active, begin, end);
                for (int64_t v = begin; v < end; ++v) {
                    const ConstraintCode code = codes[v];
                    if (!IsHeld(code))
                        d[v] = FilterByCode(code, normals[v], z[v] + d[v] * beta);
                }
                team.Barrier();
            }
            D::SumOverRanges(team, thread, active, curvatureSums, [&](int64_t v, float& sum) {
                const ConstraintCode code = codes[v];
                if (IsHeld(code))
                    return;
                q[v] = FilterByCode(code, normals[v], a.Row(v, d));
                sum += Dot(d[v], q[v]);
            });
            const float alpha = delta / D::SumOfRanges(curvatureSums, activeRanges);
            // A matrix that is not positive on the search direction would only spread
            // infinities through the positions; keep the displacement found so far.
            if (!std::isfinite(alpha))
                break;
            D::SumOverRanges(team, thread, active, residualSums, [&](int64_t v, float& sum) {
                if (IsHeld(codes[v]))
                    return;
                x[v] += d[v] * alpha;
                r[v] -= q[v] * alpha;
                z[v] = MultiplyBlock(preconditioner[v], r[v]);
                sum += Dot(r[v], z[v]);
            });
            // Each set is written again only after a barrier that every thread reaches after
            // reading it.
            const float deltaNext = D::SumOfRanges(residualSums, activeRanges);
            beta = deltaNext / delta;
            delta = deltaNext;
            ++i;
        }
    });
    times.cgTotalTime = D::SecondsSince(lap) + times.cgFirstProductTime;
}

} // namespace Velira
