#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_shape2dcompare {

// Same line of the same file: the numbers and the first flag; the text and the second flag may
// have changed since the export.
bool SameIdentity(const ElementGID& a, const ElementGID& b)
{
    return a.patternGID == b.patternGID && a.shapeGID == b.shapeGID && a.flag1 == b.flag1;
}

bool AnyMatches(const ElementGID& gid, const std::vector<ElementGID>& records)
{
    return std::any_of(records.begin(), records.end(),
                       [&gid](const ElementGID& record) { return SameIdentity(gid, record); });
}

// Within 0.1 in x and in y, both ends of the box included.
bool Near(const vec2& a, const vec2& b)
{
    return std::fabs(a.x - b.x) <= 0.1f && std::fabs(a.y - b.y) <= 0.1f;
}

} // namespace detail_shape2dcompare

void SplitCornerRuns(const std::vector<qint32>& kinds, std::vector<int>& corners, std::vector<int>& counts)
{
    corners.clear();
    counts.clear();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == 0)
            corners.push_back(static_cast<int>(i));
    }
    int run = 0;
    for (std::size_t i = 1; i < kinds.size(); ++i) {
        ++run;
        if (kinds[i] == 0) {
            counts.push_back(run - 1);
            run = 0;
        }
    }
    counts.push_back(run);
}

bool Shape2D::IsOutlineChanged(const std::vector<vec2>& coordinates, const std::vector<qint32>& kinds,
                               const std::vector<ElementGID>& firstIds, const std::vector<ElementGID>& secondIds) const
{
    using namespace detail_shape2dcompare;
    // Every line must still be a line of the file (under either of the identities a record
    // carries), and every line record's first identity must still name a line of the shape. The
    // second identities are only partners: most records carry none, and the shape's lines take
    // the first ones when they are built from the file.
    for (const Line* line : m_LineList) {
        if (line == nullptr)
            return true;
        const ElementGID& gid = line->m_LineGID;
        if (!AnyMatches(gid, firstIds) && !AnyMatches(gid, secondIds))
            return true;
    }
    for (const ElementGID& record : firstIds) {
        if (FindLineByGID(record) == nullptr)
            return true;
    }

    std::vector<int> corners;
    std::vector<int> counts;
    SplitCornerRuns(kinds, corners, counts);
    if (corners.size() != m_PointList.size())
        return true;
    for (std::size_t j = 0; j < corners.size(); ++j) {
        const auto at = static_cast<std::size_t>(corners[j]);
        if (at >= coordinates.size() || m_PointList[j] == nullptr || !Near(coordinates[at], m_PointList[j]->position))
            return true;
    }
    for (std::size_t l = 0; l < m_LineList.size(); ++l) {
        const Line& line = *m_LineList[l];
        // More lines than corner runs: the data has no run for this line.
        if (l >= counts.size() || l >= corners.size())
            return true;
        if (static_cast<int>(line.m_ControlPoints.size()) != counts[l])
            return true;
        for (std::size_t m = 0; m < line.m_ControlPoints.size(); ++m) {
            const std::size_t at = static_cast<std::size_t>(corners[l]) + 1 + m;
            const Point* control = line.m_ControlPoints[m];
            if (at >= coordinates.size() || control == nullptr || !Near(coordinates[at], control->position))
                return true;
        }
    }
    return false;
}

} // namespace Velira
