#include "engine/pattern/line/LineList.h"

#include <algorithm>
#include <cfloat>

namespace Velira {

namespace detail_linelistoutline {

// The line holding vertex first in its mesh strip, and the position there; false when none does.
bool FindMeshVertex(const LineList& lines, qint32 vertex, std::size_t& lineIndex, std::size_t& position)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<quint32>& strip = lines[i]->m_MeshPointIndexes;
        const auto it = std::find(strip.begin(), strip.end(), static_cast<quint32>(vertex));
        if (it != strip.end()) {
            lineIndex = i;
            position = static_cast<std::size_t>(it - strip.begin());
            return true;
        }
    }
    return false;
}

} // namespace detail_linelistoutline

bool LineList::AreAllSelected() const
{
    return !empty() && std::all_of(begin(), end(), [](const Line* line) { return line->IsSelected(); });
}

Line* LineList::FindNearestLine(const vec2& point, vec2& nearest, float& parameter) const
{
    Line* best = nullptr;
    float bestDistance = FLT_MAX;
    for (Line* line : *this) {
        vec2 candidate = point;
        float t = 0.f;
        line->FindNearestPoint(point, candidate, t);
        const float distance = Length(candidate - point);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = line;
            nearest = candidate;
            parameter = t;
        }
    }
    return best;
}

Line* LineList::FindNearestControlPointLine(const vec2& point) const
{
    Line* best = nullptr;
    float bestDistance = FLT_MAX;
    for (Line* line : *this) {
        if (!line->IsCurved())
            continue;
        for (const Point* control : line->m_ControlPoints) {
            const float distance = Length(control->position - point);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = line;
            }
        }
    }
    return best;
}

void LineList::CopyFrom(const LineList& source, PointList& points)
{
    Clear();
    for (const Line* line : source) {
        auto* copy = new Line(*line);
        const auto pointAt = [&points](const Point* p) -> Point* {
            if (p == nullptr || p->m_Index < 0 || static_cast<std::size_t>(p->m_Index) >= points.size())
                return nullptr;
            return points[static_cast<std::size_t>(p->m_Index)];
        };
        copy->m_StartPoint = pointAt(line->m_StartPoint);
        copy->m_EndPoint = pointAt(line->m_EndPoint);
        push_back(copy);
    }
    pointLink = &points;
}

void LineList::ClearMeshData()
{
    for (Line* line : *this) {
        line->m_MarkerParameters.clear();
        line->m_SeamPointPairs.clear();
    }
}

void LineList::GetPreviousMeshVertex(qint32 vertex, qint32& previous) const
{
    std::size_t b = 0, p = 0;
    if (!detail_linelistoutline::FindMeshVertex(*this, vertex, b, p))
        return;
    if (p > 0) {
        previous = static_cast<qint32>((*this)[b]->m_MeshPointIndexes[p - 1]);
        return;
    }
    const std::vector<quint32>& strip = (*this)[b == 0 ? size() - 1 : b - 1]->m_MeshPointIndexes;
    const std::size_t n = strip.size();
    if (n < 2)
        return;
    // The last entry is the shared corner; a repeated entry before it is skipped once.
    previous = static_cast<qint32>(n >= 3 && strip[n - 2] == strip[n - 3] ? strip[n - 3] : strip[n - 2]);
}

void LineList::GetNextMeshVertex(qint32 vertex, qint32& next) const
{
    std::size_t b = 0, p = 0;
    if (!detail_linelistoutline::FindMeshVertex(*this, vertex, b, p))
        return;
    const std::vector<quint32>& own = (*this)[b]->m_MeshPointIndexes;
    if (p + 1 < own.size()) {
        next = static_cast<qint32>(own[p + 1]);
        return;
    }
    const std::vector<quint32>& strip = (*this)[(b + 1) % size()]->m_MeshPointIndexes;
    if (strip.size() < 2)
        return;
    // The first entry is the shared corner; a repeated entry after it is skipped once.
    next = static_cast<qint32>(strip.size() > 2 && strip[1] == strip[2] ? strip[2] : strip[1]);
}

} // namespace Velira
