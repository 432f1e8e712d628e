#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <immintrin.h>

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
};

// The dot products of the solve are summed over fixed parts of rows, then the parts' sums in
// order: the same result whatever the number of threads and whichever thread takes a part. The
// length of a part follows the cloth's size alone: a large cloth's parts are long, so that
// claiming one costs little beside its rows; a small cloth's are short enough that it has some
// for many threads (a part's rows then stay with one thread, where parts shared by several threads
// would have to gather their rows' products from all of them). Even the longest are short enough
// for a large cloth to have some sixty: a phase ends with its last part, and with some thirty
// parts on six threads one thread takes six of them where the others take five.
constexpr int64_t kLeastRowsPerSum = 64;
constexpr int64_t kMostRowsPerSum = 256;
constexpr int64_t kLeastSumParts = 16;

inline int64_t RowsPerSum(int64_t rows)
{
    int64_t length = kLeastRowsPerSum;
    while (length < kMostRowsPerSum && rows >= 2 * length * kLeastSumParts)
        length *= 2;
    return length;
}

// The least rows a thread takes of a single product, a loop of its own.
constexpr int64_t kRowsPerProductThread = 512;

// The same products over the solve's copy of the entries, in the same order and with the same
// operations, three components at a time: each component is (m0 x + m1 y) + m2 z, added to the
// row's sum entry by entry, exactly as MultiplyBlock does. The copy leaves
// out the entries whose block is zero: their products are zeros, which leave a sum that starts
// from zero as it is.
struct FlatRowView
{
    const uint32_t* begins = nullptr;
    const uint32_t* ends = nullptr;
    const SolverWorkspace::MatrixEntry* entries = nullptr;
    int64_t rows = 0;

    static __m128 Product(const SolverWorkspace::MatrixEntry& e, const vec3* x)
    {
        const float* m = e.byColumn;
        const __m128 c0 = _mm_loadu_ps(m);
        const __m128 c1 = _mm_loadu_ps(m + 3);
        // m[7] m[2] m[5] m[8] turned to m[2] m[5] m[8] m[7]: the load stays inside the entry.
        const __m128 last = _mm_loadu_ps(m + 5);
        const __m128 c2 = _mm_shuffle_ps(last, last, _MM_SHUFFLE(0, 3, 2, 1));
        const vec3& p = x[e.column];
        return _mm_add_ps(_mm_add_ps(_mm_mul_ps(c0, _mm_set1_ps(p.x)), _mm_mul_ps(c1, _mm_set1_ps(p.y))),
                          _mm_mul_ps(c2, _mm_set1_ps(p.z)));
    }
    static vec3 ToVec3(__m128 v)
    {
        alignas(16) float out[4];
        _mm_store_ps(out, v);
        return {out[0], out[1], out[2]};
    }

    vec3 Row(int64_t v, const vec3* x) const
    {
        if (v >= rows)
            return vec3();
        __m128 sum = _mm_setzero_ps();
        const SolverWorkspace::MatrixEntry* end = entries + ends[v];
        for (const SolverWorkspace::MatrixEntry* e = entries + begins[v]; e != end; ++e)
            sum = _mm_add_ps(sum, Product(*e, x));
        return ToVec3(sum);
    }
};

// The solve's copy of an entry.
inline SolverWorkspace::MatrixEntry PackEntry(const Block3& b, uint32_t column)
{
    SolverWorkspace::MatrixEntry e;
    const float* m = b.m;
    const float byColumn[9] = {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]};
    std::copy(byColumn, byColumn + 9, e.byColumn);
    e.column = column;
    return e;
}

inline int64_t PartCount(int64_t rows, int64_t rowsPerSum)
{
    return (rows + rowsPerSum - 1) / rowsPerSum;
}

// Phases of a solve of at most kMostIterations: the first residual and three an iteration.
constexpr int kMostIterations = 1001;
constexpr size_t kMostPhases = 1 + 3 * static_cast<size_t>(kMostIterations);

} // namespace ClothSolveDetail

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
    const D::Clock::time_point start = D::Clock::now();
    double firstPhaseTime = 0.0;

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
    if (workspace.cgRowBegins.size() < static_cast<size_t>(n)) {
        workspace.cgRowBegins.resize(static_cast<size_t>(n));
        workspace.cgRowEnds.resize(static_cast<size_t>(n));
    }
    uint32_t* rowBegins = workspace.cgRowBegins.data();
    uint32_t* rowEnds = workspace.cgRowEnds.data();
    const D::FlatRowView a{rowBegins, rowEnds, entries, matrix.rows};

    // Parts of rowsPerSum rows: those beyond the active vertices only take part in the first
    // residual.
    const int64_t rowsPerSum = D::RowsPerSum(n);
    const int64_t allParts = D::PartCount(n, rowsPerSum);
    const int64_t activeParts = D::PartCount(active, rowsPerSum);
    if (workspace.cgPartSums.size() < 2 * static_cast<size_t>(allParts))
        workspace.cgPartSums.resize(2 * static_cast<size_t>(allParts));
    if (workspace.cgPhaseTotals.size() < D::kMostPhases)
        workspace.cgPhaseTotals.resize(D::kMostPhases);
    float* curvatureSums = workspace.cgPartSums.data();
    float* residualSums = curvatureSums + allParts;
    const int threads = ThreadsForWork(active, rowsPerSum, workspace.threads.team);
    const int iterations =
        stop == SolveStop::AfterIterations ? std::clamp(iterationCount, 0, D::kMostIterations) : D::kMostIterations;
    const int phaseTotal = 1 + 3 * iterations;
    SolverPhases phases(workspace.cgPhaseTotals.data(), PhaseClaims(threads, phaseTotal), threads, phaseTotal);

    // The rows of part k below `rows`.
    const auto rowsOf = [rowsPerSum](int64_t k, int64_t rows, int64_t& first, int64_t& last) {
        first = k * rowsPerSum;
        last = std::min(rows, first + rowsPerSum);
    };
    // The sum of rowDot(v) over the rows of part k below `rows`, in row order.
    const auto partSum = [&](int64_t k, int64_t rows, auto rowDot) {
        int64_t first = 0;
        int64_t last = 0;
        rowsOf(k, rows, first, last);
        float sum = 0.0f;
        for (int64_t v = first; v < last; ++v)
            sum += rowDot(v);
        return sum;
    };

    // A thread takes at least one part of rows: a small cloth runs its iterations on fewer
    // threads.
    SolverTeam& team = LoopTeam();
    team.Run(threads, [&](int thread) {
        SolverPhaseWalk walk(phases, thread);
        // The first product and residual, with the solve's copy of the matrix entries of the
        // part's rows, made just before: a part's rows read only their own entries.
        walk.RunShares(allParts, residualSums, [&](int64_t k) {
            int64_t first = 0;
            int64_t last = 0;
            rowsOf(k, std::min(n, matrix.rows), first, last);
            // The part's rows keep their entries in one run from the part's first place on.
            uint32_t place = first < last ? matrix.starts[first] : 0;
            for (int64_t v = first; v < last; ++v) {
                rowBegins[v] = place;
                for (uint32_t e = matrix.starts[v]; e < matrix.starts[v + 1]; ++e) {
                    const Block3& block = matrix.blocks[matrix.entryBlocks[e]];
                    if (!block.IsZero())
                        entries[place++] = D::PackEntry(block, matrix.columns[e]);
                }
                rowEnds[v] = place;
            }
            return partSum(k, n, [&](int64_t v) {
                const ConstraintCode code = codes[v];
                if (IsHeld(code)) {
                    r[v] = vec3();
                    d[v] = vec3();
                    return 0.0f;
                }
                // Rows beyond the active vertices are never multiplied; their product is zero.
                if (v < active)
                    q[v] = a.Row(v, x);
                const vec3 product = v < active ? q[v] : vec3();
                r[v] = FilterByCode(code, normals[v], b[v] - product);
                z[v] = FilterByCode(code, normals[v], MultiplyBlock(preconditioner[v], r[v]));
                d[v] = z[v];
                return Dot(r[v], z[v]);
            });
        });
        const float delta0 = walk.Total();
        if (thread == 0)
            firstPhaseTime = D::SecondsSince(start);
        float delta = delta0;
        float beta = 0.0f;
        int i = 0;
        // Without active rows the curvature is zero and the first step size undefined: nothing moves.
        while (active > 0) {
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
                walk.RunShares(activeParts, nullptr, [&](int64_t k) {
                    int64_t first = 0;
                    int64_t last = 0;
                    rowsOf(k, active, first, last);
                    for (int64_t v = first; v < last; ++v) {
                        const ConstraintCode code = codes[v];
                        if (!IsHeld(code))
                            d[v] = FilterByCode(code, normals[v], z[v] + d[v] * beta);
                    }
                    return 0.0f;
                });
            }
            walk.RunShares(activeParts, curvatureSums, [&](int64_t k) {
                return partSum(k, active, [&](int64_t v) {
                    const ConstraintCode code = codes[v];
                    if (IsHeld(code))
                        return 0.0f;
                    q[v] = FilterByCode(code, normals[v], a.Row(v, d));
                    return Dot(d[v], q[v]);
                });
            });
            const float alpha = delta / walk.Total();
            // A matrix that is not positive on the search direction would only spread
            // infinities through the positions; keep the displacement found so far.
            if (!std::isfinite(alpha))
                break;
            walk.RunShares(activeParts, residualSums, [&](int64_t k) {
                return partSum(k, active, [&](int64_t v) {
                    if (IsHeld(codes[v]))
                        return 0.0f;
                    x[v] += d[v] * alpha;
                    r[v] -= q[v] * alpha;
                    z[v] = MultiplyBlock(preconditioner[v], r[v]);
                    return Dot(r[v], z[v]);
                });
            });
            const float deltaNext = walk.Total();
            beta = deltaNext / delta;
            delta = deltaNext;
            ++i;
        }
    });
    times.cgFirstProductTime = firstPhaseTime;
    times.cgTotalTime = D::SecondsSince(start);
}

} // namespace Velira
