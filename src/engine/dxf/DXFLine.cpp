#include "engine/dxf/DXFLine.h"

#include "engine/core/util/GeometryHelpers.h"
#include "engine/dxf/GradeRuleTable.h"
#include "engine/pattern/piece/AngleGap.h"

#include <algorithm>

namespace Velira {

namespace {

float LineDistance(const vec2& a, const vec2& b)
{
    return Length(a - b);
}

// The counter-clockwise turn from a to b in degrees, 0 to under 360 (the vectors stay as they are).
float Turn(vec2 a, vec2 b)
{
    return GetAngleBetween2D(a, b);
}

// The points of a run that the near-point thinning keeps.
std::vector<vec2> ThinnedRun(const std::vector<vec2>& run)
{
    std::vector<vec2> kept;
    RemoveClosePoints(run, kept);
    return kept;
}

// Step 1: every chain of consecutive corners is thinned on its own; a chain that runs to the line's
// end is thinned with the line's first point as its end, since the line goes back there.
std::vector<bool> DropsInCornerChains(const std::vector<vec2>& points, const std::vector<quint32>& kinds)
{
    const std::size_t n = points.size();
    std::vector<bool> drop(n, false);
    std::vector<std::size_t> chain;
    const auto thin = [&](const std::vector<vec2>& run, std::size_t recorded) {
        std::vector<bool> flags;
        MarkClosePoints(run, flags);
        for (std::size_t c = 0; c < recorded; ++c)
            drop[chain[c]] = flags[c];
    };
    const auto chainPoints = [&] {
        std::vector<vec2> run;
        for (std::size_t index : chain)
            run.push_back(points[index]);
        return run;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const bool corner = kinds[i] == DXFPointKind::Corner;
        if (corner)
            chain.push_back(i);
        else
            chain.clear();
        // A chain ends before a curve point, and before a turn point, which stays as it is.
        if (corner && kinds[(i + 1) % n] != DXFPointKind::Corner) {
            thin(chainPoints(), chain.size());
        } else if (corner && i + 1 == n) {
            std::vector<vec2> run = chainPoints();
            run.push_back(points[0]);
            thin(run, chain.size());
        }
    }
    return drop;
}

// Step 3: a corner becomes a curve point where the line bends gently through short segments: its
// segments in and out are shorter than 20 and turn less than 30 degrees, and the turn there keeps
// in step with the neighbour's.
std::vector<quint32> DetectCurves(const std::vector<vec2>& P, const std::vector<quint32>& K)
{
    const std::size_t n = P.size();
    std::vector<quint32> N(n, DXFPointKind::Corner);
    bool previousCurve = false;
    float previousTurn = 0.f;
    // A turn point is a corner to its neighbours' tests, and stays one itself.
    const auto corner = [&K](std::size_t i) { return K[i] != DXFPointKind::Curve; };
    for (std::size_t k = 1; k < n; ++k) {
        if (K[k] == DXFPointKind::Curve) {
            N[k] = DXFPointKind::Curve;
            previousCurve = false;
            continue;
        }
        if (K[k] == DXFPointKind::Turn) {
            previousCurve = false;
            continue;
        }
        const std::size_t f = k - 1;
        const std::size_t g = (k + 1) % n;
        const std::size_t h = (k + 2) % n;
        const vec2 in = P[k] - P[f];
        const vec2 out = P[g] - P[k];
        const vec2 next = P[h] - P[g];
        const float turnK = Turn(in, out);
        const float turnG = Turn(out, next);
        const bool candidate =
            corner(f) && corner(g) && Length(in) < 20.f && Length(out) < 20.f && AngleDifference(in, out) < 30.f;
        bool curve = false;
        if (candidate && previousCurve)
            curve = AngleGap(turnK, previousTurn) < 30.f;
        else if (candidate)
            curve = k <= n - 2 && corner(h) && AngleGap(turnG, turnK) < 30.f;
        N[k] = curve ? DXFPointKind::Curve : DXFPointKind::Corner;
        previousCurve = curve;
        if (curve)
            previousTurn = turnK;
    }
    return N;
}

} // namespace

DXFLine::DXFLine(std::vector<vec2> linePoints, bool isClosed, qint32 lineLayer, qint32 lineAttribute)
    : points(std::move(linePoints)), closed(isClosed), layer(lineLayer), attribute(lineAttribute)
{
    kinds.assign(points.size(), DXFPointKind::Corner);
}

bool DXFLine::IsClosed() const
{
    return points.size() >= 3 && (closed || LineDistance(points.front(), points.back()) < kMeetDistance);
}

float DXFLine::Perimeter() const
{
    if (points.size() < 2)
        return 0.f;
    float length = 0.f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += LineDistance(points[i - 1], points[i]);
    return length + LineDistance(points.back(), points.front());
}

bool DXFLine::ClassifyPoints(std::vector<vec2>& outPoints, std::vector<quint32>& outKinds, bool closedMode)
{
    if (points.empty() || kinds.size() != points.size())
        return false;

    // Step 1: the thinned corners leave the line with their kinds.
    const std::vector<bool> drop = DropsInCornerChains(points, kinds);
    std::vector<vec2> keptPoints;
    std::vector<quint32> keptKinds;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!drop[i]) {
            keptPoints.push_back(points[i]);
            keptKinds.push_back(kinds[i]);
        }
    }
    points = std::move(keptPoints);
    kinds = std::move(keptKinds);

    // Step 2: enough points, and at least one corner to start from. A line that stays as it is keeps
    // its turn points as plain corners.
    const std::size_t corners = std::size_t(
        std::count_if(kinds.begin(), kinds.end(), [](quint32 kind) { return kind != DXFPointKind::Curve; }));
    if (points.size() < (closedMode ? 3u : 2u) || corners == 0) {
        std::replace(kinds.begin(), kinds.end(), DXFPointKind::Turn, DXFPointKind::Corner);
        return false;
    }

    // Step 3.
    kinds = DetectCurves(points, kinds);

    // Step 4: each run of curve points between two corners is thinned, its ends being the corners.
    const std::size_t n = points.size();
    std::vector<vec2> O;
    std::vector<quint32> OK;
    std::vector<vec2> run;
    const auto emitRun = [&](const vec2& end) {
        run.push_back(end);
        const std::vector<vec2> kept = ThinnedRun(run);
        for (std::size_t r = 1; r + 1 < kept.size(); ++r) {
            O.push_back(kept[r]);
            OK.push_back(DXFPointKind::Curve);
        }
    };
    for (std::size_t k = 0; k < n; ++k) {
        if (kinds[k] != DXFPointKind::Corner) {
            run.push_back(points[k]);
        } else {
            if (run.size() >= 2)
                emitRun(points[k]);
            O.push_back(points[k]);
            OK.push_back(DXFPointKind::Corner);
            run.assign(1, points[k]);
        }
        if (k + 1 == n && run.size() >= 2)
            emitRun(points[0]);
    }
    if (OK.size() >= 2) {
        OK.front() = DXFPointKind::Corner;
        if (!closedMode && LineDistance(O.front(), O.back()) >= kMeetDistance)
            OK.back() = DXFPointKind::Corner;
    }
    outPoints = std::move(O);
    outKinds = std::move(OK);
    return true;
}

void DXFLine::ApplyGradeRules(const GradeRuleTable& table, const std::vector<GradePoint>& gradePoints,
                              const QStringList& sizes)
{
    graded.assign(points.size(), {});
    for (std::size_t k = 0; k < points.size(); ++k) {
        const vec2& point = points[k];
        for (const GradePoint& gradePoint : gradePoints) {
            if (LineDistance(gradePoint.position, point) >= kMeetDistance)
                continue;
            const GradeRule* rule = table.FindRule(gradePoint.rule);
            if (rule == nullptr)
                continue;
            for (const QString& size : sizes) {
                const auto offset = rule->find(size);
                graded[k].push_back(offset != rule->end() ? point + offset->second : point);
            }
            break;
        }
    }
}

} // namespace Velira
