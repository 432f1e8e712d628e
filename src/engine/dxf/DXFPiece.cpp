#include "engine/dxf/DXFPiece.h"

#include "engine/core/util/TextHelpers.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace {

long FindSizeBlock(const std::vector<DXFBlock>& blocks, const QString& sample)
{
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].sizeName.compare(sample, Qt::CaseInsensitive) == 0)
            return long(i);
    }
    return -1;
}

// Where a line turns by 30 degrees or more: the corners that every size of a piece shares, however
// finely each size's curves were cut into points. An open line's ends are such places too.
std::vector<std::size_t> SharpCorners(const std::vector<vec2>& P, bool closed)
{
    const std::size_t n = P.size();
    std::vector<std::size_t> corners;
    for (std::size_t k = 0; k < n; ++k) {
        if (!closed && (k == 0 || k + 1 == n)) {
            corners.push_back(k);
            continue;
        }
        const vec2 in = P[k] - P[(k + n - 1) % n];
        const vec2 out = P[(k + 1) % n] - P[k];
        const float lengths = Length(in) * Length(out);
        if (!(lengths > 0.f))
            continue;
        const float cosine = std::clamp((in.x * out.x + in.y * out.y) / lengths, -1.f, 1.f);
        if (std::acos(cosine) >= 30.f * 3.14159265f / 180.f)
            corners.push_back(k);
    }
    return corners;
}

// The length along the line from its point a to its point b, going on past the end of a closed line.
float PathLength(const std::vector<vec2>& P, std::size_t a, std::size_t b)
{
    const std::size_t n = P.size();
    float length = 0.f;
    for (std::size_t k = a; k != b; k = (k + 1) % n)
        length += Length(P[(k + 1) % n] - P[k]);
    return length;
}

// Walks along a line from one of its points (round the end of a closed line), at most a given
// number of segments on: the points at growing lengths along the way, each found from where the last
// one was.
class LineWalk
{
public:
    LineWalk(const std::vector<vec2>& points, std::size_t from, std::size_t segments)
        : P(points), k(from), left(segments)
    {}
    // The point the length along from the start; the last point reached when the way is shorter.
    vec2 At(float length)
    {
        const std::size_t n = P.size();
        while (left > 0) {
            const vec2& from = P[k];
            const vec2& to = P[(k + 1) % n];
            const float segment = Length(to - from);
            if (length <= passed + segment)
                return segment > 0.f ? from + (to - from) * ((length - passed) / segment) : from;
            passed += segment;
            k = (k + 1) % n;
            --left;
        }
        return P[k];
    }

private:
    const std::vector<vec2>& P;
    std::size_t k;
    std::size_t left;
    float passed = 0.f;
};

// The length once round a closed line, or from the first point to the last of an open one.
float LineLength(const std::vector<vec2>& P, bool closed)
{
    float length = 0.f;
    const std::size_t segments = closed ? P.size() : P.size() - 1;
    for (std::size_t k = 0; k < segments; ++k)
        length += Length(P[(k + 1) % P.size()] - P[k]);
    return length;
}

// The position in the other size of every point of the line. Lines of as many points correspond
// point for point, as a grading system writes its sizes. Otherwise each size's curves were cut into
// points on their own: the lines correspond at their sharp corners, which must be as many in both and
// lie at about the same share of the way along (a closed line may start at another of them), and
// every point between two corners takes the place as far along the other size's stretch between them
// as it lies along its own. False when the lines do not correspond.
bool Correspond(const DXFLine& line, const DXFLine& other, std::vector<vec2>& positions)
{
    const std::vector<vec2>& A = line.points;
    const std::vector<vec2>& B = other.points;
    positions.clear();
    if (A.size() == B.size()) {
        positions = B;
        return true;
    }
    if (A.size() < 2 || B.size() < 2 || line.IsClosed() != other.IsClosed())
        return false;
    const bool closed = line.IsClosed();
    std::vector<std::size_t> a = SharpCorners(A, closed);
    std::vector<std::size_t> b = SharpCorners(B, closed);
    // A closed line without a sharp corner (a circle) runs from its first point round to it.
    if (closed && a.empty() && b.empty()) {
        a.push_back(0);
        b.push_back(0);
    }
    const std::size_t m = a.size();
    const float lengthA = LineLength(A, closed);
    const float lengthB = LineLength(B, closed);
    if (m == 0 || m != b.size() || !(lengthA > 0.f) || !(lengthB > 0.f))
        return false;
    // The share of the way along at each corner, and the turn of the other line's corners that lines
    // them up best.
    std::vector<float> shareA;
    std::vector<float> shareB;
    for (std::size_t j = 0; j < m; ++j) {
        shareA.push_back(PathLength(A, 0, a[j]) / lengthA);
        shareB.push_back(PathLength(B, 0, b[j]) / lengthB);
    }
    std::size_t turn = 0;
    float worstGap = 1.f;
    for (std::size_t trial = 0; trial < (closed ? m : 1); ++trial) {
        float worst = 0.f;
        for (std::size_t j = 0; j < m; ++j) {
            float gap = std::fabs(shareA[j] - shareB[(j + trial) % m]);
            if (closed)
                gap = std::min(gap, 1.f - gap);
            worst = std::max(worst, gap);
        }
        if (worst < worstGap) {
            worstGap = worst;
            turn = trial;
        }
    }
    if (worstGap > 0.1f)
        return false;
    const std::size_t n = A.size();
    positions.resize(n);
    for (std::size_t j = 0; j < (closed ? m : m - 1); ++j) {
        const std::size_t fromA = a[j];
        const std::size_t toA = a[(j + 1) % m];
        const std::size_t fromB = b[(j + turn) % m];
        const std::size_t toB = b[(j + 1 + turn) % m];
        // With a single corner the one stretch runs all the way round.
        const bool round = fromA == toA;
        const float stretchA = round ? lengthA : PathLength(A, fromA, toA);
        const float stretchB = round ? lengthB : PathLength(B, fromB, toB);
        const std::size_t stepsB = round ? B.size() : (toB + B.size() - fromB) % B.size();
        positions[fromA] = B[fromB];
        LineWalk walk(B, fromB, stepsB);
        float along = 0.f;
        std::size_t k = fromA;
        for (std::size_t step = 0; step + 1 < n; ++step) {
            along += Length(A[(k + 1) % n] - A[k]);
            k = (k + 1) % n;
            if (k == toA)
                break;
            const float share = stretchA > 0.f ? along / stretchA : 0.f;
            positions[k] = walk.At(share * stretchB);
        }
    }
    // An open line's last corner starts no stretch.
    if (!closed)
        positions[a.back()] = B[b.back()];
    return true;
}

// The sample line's points take their places in the other size.
void AddSize(DXFLine& line, const DXFLine* other, bool& corresponds)
{
    std::vector<vec2> positions;
    corresponds = other != nullptr && Correspond(line, *other, positions);
    if (!corresponds)
        positions = line.points;
    line.graded.resize(line.points.size());
    for (std::size_t k = 0; k < line.points.size(); ++k)
        line.graded[k].push_back(positions[k]);
}

} // namespace

void DXFPiece::AddBlock(const DXFBlock& block)
{
    if (blocks.empty())
        name = block.pieceName;
    blocks.push_back(block);
}

const DXFBlock* DXFPiece::SampleBlock() const
{
    return sampleIndex < blocks.size() ? &blocks[sampleIndex] : nullptr;
}

void DXFPiece::MatchSizes(const QString& sample, const QStringList& sizes, QStringList* leftOut)
{
    if (blocks.empty() || sample.isEmpty())
        return;
    std::sort(blocks.begin(), blocks.end(),
              [](const DXFBlock& a, const DXFBlock& b) { return LessByNameAndNumber(a.sizeName, b.sizeName); });
    // A piece whose blocks name no size has one shape in every size.
    const bool sized =
        std::any_of(blocks.begin(), blocks.end(), [](const DXFBlock& b) { return !b.sizeName.isEmpty(); });
    const long found = FindSizeBlock(blocks, sample);
    // A piece without a block of the sample size takes its first one as its sample.
    sampleIndex = found < 0 ? 0 : quint32(found);
    const DXFBlock& sampleBlock = blocks[sampleIndex];
    const QString label = name.isEmpty() ? sampleBlock.blockName : name;

    // Every point of the sample block takes its place in each size of the file, in the file's order
    // of sizes; where the piece has no block of a size, or its block there does not correspond, the
    // point keeps its own place in that size, so that every piece has every size.
    DXFLine outline = sampleBlock.outline;
    std::vector<DXFLine> converted = sampleBlock.convertedLines;
    std::vector<DXFLine> fallback = sampleBlock.fallbackLines;
    outline.graded.clear();
    for (std::vector<DXFLine>* lines : {&converted, &fallback}) {
        for (DXFLine& line : *lines)
            line.graded.clear();
    }
    for (const QString& size : sizes) {
        const long at = FindSizeBlock(blocks, size);
        const DXFBlock* block = at < 0 ? nullptr : &blocks[std::size_t(at)];
        bool corresponds = false;
        AddSize(outline, block != nullptr ? &block->outline : nullptr, corresponds);
        bool linesCorrespond = true;
        for (auto [lines, others] : {std::pair{&converted, block != nullptr ? &block->convertedLines : nullptr},
                                     std::pair{&fallback, block != nullptr ? &block->fallbackLines : nullptr}}) {
            for (std::size_t l = 0; l < lines->size(); ++l) {
                const DXFLine* other = others != nullptr && l < others->size() ? &(*others)[l] : nullptr;
                bool lineCorresponds = false;
                AddSize((*lines)[l], other, lineCorresponds);
                linesCorrespond = linesCorrespond && lineCorresponds;
            }
        }
        if (leftOut == nullptr || !sized)
            continue;
        if (block == nullptr)
            *leftOut << QCoreApplication::translate("Velira::DXFPiece",
                                                    "\"%1\" has no size %2: it keeps the sample size's shape there.")
                            .arg(label, size);
        else if (!corresponds)
            *leftOut << QCoreApplication::translate("Velira::DXFPiece",
                                                    "Size %1 of \"%2\": its outline does not correspond to the "
                                                    "sample size's; the piece keeps the sample size's shape there.")
                            .arg(size, label);
        else if (!linesCorrespond)
            *leftOut << QCoreApplication::translate("Velira::DXFPiece",
                                                    "Size %1 of \"%2\": some internal lines do not correspond to "
                                                    "the sample size's; they keep their shape there.")
                            .arg(size, label);
    }
    DXFBlock& kept = blocks[sampleIndex];
    kept.outline = std::move(outline);
    kept.convertedLines = std::move(converted);
    kept.fallbackLines = std::move(fallback);
}

void DXFPiece::ApplyGradeRules(const GradeRuleTable& table)
{
    sampleIndex = 0;
    if (!blocks.empty())
        blocks.front().ApplyGradeRules(table);
}

} // namespace Velira
