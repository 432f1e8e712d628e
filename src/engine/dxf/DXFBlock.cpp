// The first stage of a block's conversion: open cut and sew lines are joined end to end, the longest
// is closed, the file's curve points are marked and the outline is chosen.
#include "engine/dxf/DXFBlock.h"

#include <algorithm>

namespace Velira {

namespace {

bool Meet(const vec2& a, const vec2& b)
{
    return Length(a - b) < DXFLine::kMeetDistance;
}

// A copy as the join walk keeps it: points, layer and attribute, closed as the line is, every point
// a corner.
DXFLine WalkCopy(const DXFLine& line)
{
    return DXFLine(line.points, line.IsClosed(), line.layer, line.attribute);
}

// The index of the line with the greatest perimeter (the later one on equal perimeters), closed
// ones only when asked; -1 and a length of 0 when there is none.
long Longest(const std::vector<DXFLine>& lines, bool closedOnly, float& length)
{
    long found = -1;
    length = 0.f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (closedOnly && !lines[i].IsClosed())
            continue;
        const float perimeter = lines[i].Perimeter();
        if (found < 0 || perimeter >= length) {
            found = long(i);
            length = perimeter;
        }
    }
    return found;
}

} // namespace

bool JoinTwoLines(std::vector<DXFLine>& joined, DXFLine& a, DXFLine& b, qint32 layer, qint32 attribute, bool& consumedB)
{
    consumedB = false;
    if (a.points.empty() || b.points.empty())
        return false;
    const vec2 a0 = a.points.front();
    const vec2 aN = a.points.back();
    const vec2 b0 = b.points.front();
    const vec2 bM = b.points.back();
    const auto bFromSecond = [&b] { return std::vector<vec2>(b.points.begin() + 1, b.points.end()); };
    const auto bBackFromSecondToLast = [&b] { return std::vector<vec2>(b.points.rbegin() + 1, b.points.rend()); };
    std::vector<vec2> points;
    if (Meet(aN, b0) && Meet(a0, bM)) {
        points = a.points;
        const std::vector<vec2> rest = bFromSecond();
        points.insert(points.end(), rest.begin(), rest.end());
        joined.emplace_back(std::move(points), true, layer, attribute);
        consumedB = true;
        return true;
    }
    if (Meet(a0, b0) && Meet(aN, bM)) {
        points = a.points;
        const std::vector<vec2> rest = bBackFromSecondToLast();
        points.insert(points.end(), rest.begin(), rest.end());
        joined.emplace_back(std::move(points), true, layer, attribute);
        consumedB = true;
        return true;
    }
    if (Meet(aN, b0)) {
        points = a.points;
        const std::vector<vec2> rest = bFromSecond();
        points.insert(points.end(), rest.begin(), rest.end());
    } else if (Meet(a0, b0)) {
        points.assign(a.points.rbegin(), a.points.rend());
        const std::vector<vec2> rest = bFromSecond();
        points.insert(points.end(), rest.begin(), rest.end());
    } else if (Meet(aN, bM)) {
        points = a.points;
        const std::vector<vec2> rest = bBackFromSecondToLast();
        points.insert(points.end(), rest.begin(), rest.end());
    } else {
        return false;
    }
    b.points = std::move(points);
    b.kinds.assign(b.points.size(), DXFPointKind::Corner);
    b.graded.clear();
    a.points.clear();
    a.kinds.clear();
    a.graded.clear();
    return true;
}

void DXFBlock::JoinLines(std::vector<DXFLine>& lines)
{
    const std::size_t n = lines.size();
    if (n == 0)
        return;
    if (n == 1) {
        const DXFLine& line = lines.front();
        if (line.points.size() < 2)
            return;
        // A single line that runs back over its start ends there; what follows is a line of its own.
        DXFLine outline;
        outline.closed = line.closed;
        outline.layer = line.layer;
        outline.attribute = line.attribute;
        std::size_t k = 0;
        for (; k < line.points.size(); ++k) {
            if (k > 0 && Length(line.points[k] - line.points.front()) <= DXFLine::kCoincideDistance)
                break;
            outline.points.push_back(line.points[k]);
            outline.kinds.push_back(k < line.kinds.size() ? line.kinds[k] : DXFPointKind::Corner);
        }
        if (line.points.size() - k > 2) {
            DXFLine rest;
            rest.points.assign(line.points.begin() + long(k), line.points.end());
            for (std::size_t r = k; r < line.points.size(); ++r)
                rest.kinds.push_back(r < line.kinds.size() ? line.kinds[r] : DXFPointKind::Corner);
            internalLines.push_back(std::move(rest));
        }
        lines.assign(1, std::move(outline));
        return;
    }

    // A walk round the list: each line is tried against the next; a line that took its predecessor's
    // points goes on, a closed loop consumes the line it closed with.
    std::vector<DXFLine> result;
    const qint32 layer = lines.front().layer;
    const qint32 attribute = lines.front().attribute;
    std::size_t c = 0;
    for (std::size_t step = 0; step < n; ++step) {
        const std::size_t d = (c + 1) % n;
        DXFLine& current = lines[c];
        DXFLine& next = lines[d];
        // The walk's first line went into the result at its first step: joining onto it at the end
        // of the walk would change a line already taken and drop the current one, so the last line
        // of the round stays on its own.
        const bool joinable =
            d != 0 && !current.IsClosed() && !next.IsClosed() && current.points.size() >= 2 && next.points.size() >= 2;
        if (joinable) {
            bool consumed = false;
            if (!JoinTwoLines(result, current, next, layer, attribute, consumed))
                result.push_back(WalkCopy(current));
            c = consumed ? (d + 1) % n : d;
        } else {
            result.push_back(WalkCopy(current));
            c = d;
        }
        if (c == 0)
            break;
    }
    lines = std::move(result);
}

void DXFBlock::CloseLongestLine(std::vector<DXFLine>& lines)
{
    if (lines.empty() || std::any_of(lines.begin(), lines.end(), [](const DXFLine& l) { return l.IsClosed(); }))
        return;
    float length = 0.f;
    const long longest = Longest(lines, false, length);
    lines[std::size_t(longest)].closed = true;
}

void DXFBlock::MarkCurvePoints(std::vector<DXFLine>& lines, const std::vector<vec2>& curvePoints)
{
    if (curvePoints.empty())
        return;
    for (DXFLine& line : lines) {
        line.kinds.resize(line.points.size(), DXFPointKind::Corner);
        for (std::size_t k = 1; k < line.points.size(); ++k) {
            for (const vec2& curve : curvePoints) {
                if (Length(line.points[k] - curve) < DXFLine::kCoincideDistance) {
                    line.kinds[k] = DXFPointKind::Curve;
                    break;
                }
            }
        }
    }
}

void DXFBlock::MarkTurnPoints(std::vector<DXFLine>& lines, const std::vector<vec2>& turnPoints)
{
    if (turnPoints.empty())
        return;
    for (DXFLine& line : lines) {
        line.kinds.resize(line.points.size(), DXFPointKind::Corner);
        for (std::size_t k = 0; k < line.points.size(); ++k) {
            for (const vec2& turn : turnPoints) {
                if (Length(line.points[k] - turn) < DXFLine::kCoincideDistance) {
                    line.kinds[k] = DXFPointKind::Turn;
                    break;
                }
            }
        }
    }
}

void DXFBlock::PrepareLines()
{
    JoinLines(sewLines);
    JoinLines(cutLines);
    CloseLongestLine(sewLines);
    CloseLongestLine(cutLines);
    MarkCurvePoints(cutLines, cutLineCurvePoints);
    MarkCurvePoints(internalLines, internalLineCurvePoints);
    MarkCurvePoints(cutOuts, cutOutCurvePoints);
    MarkCurvePoints(sewLines, sewLineCurvePoints);
    MarkTurnPoints(cutLines, cutLineTurnPoints);
    MarkTurnPoints(internalLines, internalLineTurnPoints);
    MarkTurnPoints(cutOuts, cutOutTurnPoints);
    MarkTurnPoints(sewLines, sewLineTurnPoints);
}

bool DXFBlock::ChooseOutline(bool preferSewLine)
{
    outlineProblem = DXFOutlineProblem::NoOutline;
    if (sewLines.empty() && cutLines.empty())
        return false;
    float sewLength = 0.f;
    float cutLength = 0.f;
    const long sew = Longest(sewLines, false, sewLength);
    const long cut = Longest(cutLines, true, cutLength);
    const bool hasSew = sew >= 0 && sewLength > 0.f;
    const bool hasCut = cut >= 0 && cutLength > 0.f;
    std::vector<DXFLine>* list = nullptr;
    long chosen = -1;
    if (hasSew && (!hasCut || preferSewLine)) {
        list = &sewLines;
        chosen = sew;
    } else if (hasCut) {
        list = &cutLines;
        chosen = cut;
    } else {
        return false;
    }
    DXFLine& line = (*list)[std::size_t(chosen)];
    line.used = true;
    if (line.points.size() < 2)
        return false;
    outline = line;
    outline.kinds.resize(outline.points.size(), DXFPointKind::Corner);
    outlineProblem = DXFOutlineProblem::None;
    // The used line leaves the list of its layer; the line not chosen stays and becomes an internal
    // line.
    const bool cutLayer = outline.layer == 1;
    const bool sewLayer = outline.layer == 14 || outline.layer == 84;
    if ((cutLayer && list == &cutLines) || (sewLayer && list == &sewLines))
        list->erase(list->begin() + chosen);
    return true;
}

} // namespace Velira
