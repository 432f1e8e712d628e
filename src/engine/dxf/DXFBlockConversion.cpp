// The second stage of a block's conversion: the chosen outline is tested and classified, spikes and
// doubled-back stretches are split off it, every other line becomes an internal line; then the
// segments a refresh fits patterns to, and the grading of the block by a rule table.
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/util/GeometryHelpers.h"
#include "engine/dxf/DXFBlock.h"

#include <algorithm>

namespace Velira {

namespace {

float PointGap(const vec2& a, const vec2& b)
{
    return Length(a - b);
}

// Calls visit(k) for the indices from first up to and including last, going round the end of the
// line; at most count indices.
template <typename Visit>
void ForEachRound(std::size_t first, std::size_t last, std::size_t count, Visit&& visit)
{
    std::size_t k = first % count;
    for (std::size_t visited = 0; visited < count; ++visited) {
        visit(k);
        if (k == last)
            return;
        k = (k + 1) % count;
    }
}

// The positions of the three corners the backtrack walk looks at, as places in the corner list.
struct TurnTriple
{
    std::size_t h = 0;
    std::size_t j = 1;
    std::size_t i = 2;
};

// The triple after a marking; false when the walk ends. After a doubling back the walk first goes
// back to the nearest unmarked corner before h (from the second corner on), to see whether the line
// doubled back further; otherwise it goes on from i over the unmarked corners.
bool NextTurnTriple(TurnTriple& triple, bool afterDoublingBack, const std::vector<std::size_t>& corners,
                    const std::vector<bool>& marked)
{
    if (afterDoublingBack) {
        for (std::size_t back = triple.h; back-- > 1;) {
            if (!marked[corners[back]]) {
                triple.j = triple.h;
                triple.h = back;
                return true;
            }
        }
    }
    const std::size_t m = corners.size();
    std::size_t j = triple.i;
    while (j < m && marked[corners[j]])
        ++j;
    if (j >= m)
        return false;
    std::size_t i = j + 1;
    while (i < m && marked[corners[i]])
        ++i;
    if (i >= m)
        return false;
    triple.j = j;
    triple.i = i;
    return true;
}

// Classifies a line as the conversion's internal lines are: one whose ends lie within 0.55 loses its
// last point and counts as closed; an open line ends in a corner.
void ClassifyInternalLine(DXFLine& line)
{
    bool closed = line.closed;
    if (line.points.size() >= 2 && PointGap(line.points.front(), line.points.back()) <= DXFLine::kThinDistance) {
        line.points.pop_back();
        line.kinds.pop_back();
        closed = true;
    }
    std::vector<vec2> points;
    std::vector<quint32> kinds;
    if (line.ClassifyPoints(points, kinds, false)) {
        line.points = std::move(points);
        line.kinds = std::move(kinds);
        line.closed = closed;
    }
    if (!closed && !line.kinds.empty())
        line.kinds.back() = DXFPointKind::Corner;
}

} // namespace

bool DXFBlock::ConvertOutline()
{
    std::vector<vec2>& P = outline.points;
    std::vector<quint32>& K = outline.kinds;
    K.resize(P.size(), DXFPointKind::Corner);
    if (P.size() >= 2 && PointGap(P.front(), P.back()) < DXFLine::kCoincideDistance) {
        P.pop_back();
        K.pop_back();
    }
    const auto isCorner = [](quint32 kind) { return kind != DXFPointKind::Curve; };
    if (P.size() < 3 || std::none_of(K.begin(), K.end(), isCorner)) {
        outlineProblem = DXFOutlineProblem::TooFewPoints;
        return false;
    }
    // A last point that meets another point besides the ends would fold the outline onto itself. The
    // points on the way to it and on the way from the first point are no fold, however densely a
    // file digitised them.
    std::size_t from = 1;
    while (from + 1 < P.size() && PointGap(P[from], P.front()) < DXFLine::kMeetDistance)
        ++from;
    std::size_t to = P.size() - 1;
    while (to > from && PointGap(P[to - 1], P.back()) < DXFLine::kMeetDistance)
        --to;
    for (std::size_t k = from; k < to; ++k) {
        if (PointGap(P.back(), P[k]) < DXFLine::kMeetDistance) {
            outlineProblem = DXFOutlineProblem::FoldsOntoItself;
            return false;
        }
    }
    std::vector<vec2> points;
    std::vector<quint32> kinds;
    if (!outline.ClassifyPoints(points, kinds, true) || points.size() < 3 || points.size() != kinds.size()) {
        outlineProblem = DXFOutlineProblem::TooFewPoints;
        return false;
    }
    SplitOffBacktracks(points, kinds);
    outline.points = std::move(points);
    outline.kinds = std::move(kinds);
    outline.graded.clear();
    outlineCopy = outline;
    return true;
}

void DXFBlock::SplitOffBacktracks(std::vector<vec2>& P, std::vector<quint32>& K)
{
    const std::size_t n = P.size();
    std::vector<std::size_t> T;
    for (std::size_t k = 0; k < n; ++k) {
        if (K[k] == DXFPointKind::Corner)
            T.push_back(k);
    }
    const std::size_t m = T.size();
    if (m < 3)
        return;
    std::vector<bool> marked(n, false);
    const auto mark = [&](std::size_t first, std::size_t last) {
        ForEachRound(first, last, n, [&](std::size_t k) { marked[k] = true; });
    };

    TurnTriple triple;
    // Every turn of the walk either moves h on or marks points; the bound keeps a file that makes
    // the markings go round in circles from holding the import.
    const std::size_t maxTurns = 4 * (m + n) + 16;
    for (std::size_t turn = 0; turn < maxTurns && triple.h + 1 < m; ++turn) {
        const std::size_t h = T[triple.h % m];
        const std::size_t j = T[triple.j % m];
        const std::size_t i = T[triple.i % m];
        bool spike = false;
        bool doublingBack = false;
        if (PointGap(P[h], P[i]) < DXFLine::kMeetDistance) {
            spike = true;
            mark(h + 1, i);
        } else if ((j + 1) % n != i) {
            // Does a point between j and i lie back on the way from h to j?
            for (std::size_t k = h; k != j && !doublingBack; k = (k + 1) % n) {
                for (std::size_t l = (j + 1) % n; l != i; l = (l + 1) % n) {
                    float t = 0.f;
                    const vec2 closest = ClosestPointOnSegment2D(P[k], P[(k + 1) % n], P[l], t);
                    if (PointGap(closest, P[l]) <= DXFLine::kMeetDistance) {
                        doublingBack = true;
                        break;
                    }
                }
            }
            if (doublingBack)
                mark(h + 1, (i + n - 1) % n);
        }
        if (!spike && !doublingBack) {
            triple.h = triple.j;
            triple.j = triple.i;
            triple.i = (triple.i + 1) % m;
            continue;
        }
        if (!NextTurnTriple(triple, doublingBack, T, marked))
            break;
    }

    // A marked corner hands its corner role to the point after it.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (marked[k] && K[k] == DXFPointKind::Corner && K[k + 1] > DXFPointKind::Corner)
            K[k + 1] = DXFPointKind::Corner;
    }
    // Each run of marked points becomes an internal line of its own.
    for (std::size_t k = 0; k < n;) {
        if (!marked[k]) {
            ++k;
            continue;
        }
        DXFLine line;
        for (; k < n && marked[k]; ++k) {
            line.points.push_back(P[k]);
            line.kinds.push_back(K[k]);
        }
        line.kinds.front() = DXFPointKind::Corner;
        line.kinds.back() = DXFPointKind::Corner;
        internalLines.push_back(std::move(line));
    }
    std::vector<vec2> keptPoints;
    std::vector<quint32> keptKinds;
    for (std::size_t k = 0; k < n; ++k) {
        if (!marked[k]) {
            keptPoints.push_back(P[k]);
            keptKinds.push_back(K[k]);
        }
    }
    P = std::move(keptPoints);
    K = std::move(keptKinds);
}

void DXFBlock::CollectInternalLines(std::vector<DXFLine>& target, bool includeGrainLines)
{
    for (const std::vector<DXFLine>* list : {&sewLines, &cutLines, &internalLines, &cutOuts, &otherLines})
        target.insert(target.end(), list->begin(), list->end());
    if (includeGrainLines)
        target.insert(target.end(), grainLines.begin(), grainLines.end());
    for (const DXFCircle& circle : circles) {
        std::vector<vec2> points;
        std::vector<int> kinds;
        MakeCirclePoints(circle.centre, circle.radius, points, kinds);
        if (points.size() < 3)
            continue;
        DXFLine line(std::move(points), true, 8, 1);
        std::transform(kinds.begin(), kinds.end(), line.kinds.begin(), [](int kind) { return quint32(kind); });
        target.push_back(std::move(line));
    }
    for (DXFLine& line : target) {
        line.kinds.resize(line.points.size(), DXFPointKind::Corner);
        ClassifyInternalLine(line);
    }
    for (std::vector<DXFLine>* list : {&sewLines, &cutLines, &internalLines, &otherLines, &grainLines})
        list->clear();
}

void DXFBlock::ApplyGradeRules(const GradeRuleTable& table)
{
    const QStringList sizes = table.SizeNames();
    outline.ApplyGradeRules(table, gradePoints, sizes);
    for (std::vector<DXFLine>* list : {&convertedLines, &fallbackLines}) {
        for (DXFLine& line : *list)
            line.ApplyGradeRules(table, gradePoints, sizes);
    }
}

} // namespace Velira
