#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include <cmath>
#include <set>
#include <utility>

namespace Velira {

namespace detail_shape2dcurvedcopy {

// A turn of less than 5 degrees: the angle at the middle point is above 175 degrees.
const float kNearlyStraightCosine = std::cos(3.0543263f);
// Corners closer together than this along the polyline merge into one smooth stretch.
constexpr float kCornerSpacing = 0.1f;

vec2 UnitOrX(const vec2& v)
{
    const float length = Length(v);
    return length > 1e-5f ? v / length : vec2(1.f, 0.f);
}

// The middle points of the nearly straight triples: the straightest are taken first, and the
// marking ends at the first triple that is not nearly straight.
std::vector<bool> MarkNearlyStraightPoints(const std::vector<vec2>& p)
{
    const std::size_t n = p.size();
    std::vector<bool> marked(n, false);
    if (n < 3)
        return marked;
    std::set<std::pair<float, std::size_t>> byCosine;
    for (std::size_t j = 0; j + 2 < n; ++j) {
        const vec2 u = UnitOrX(p[j] - p[j + 1]);
        const vec2 v = UnitOrX(p[j + 2] - p[j + 1]);
        byCosine.insert({Dot(u, v), j});
    }
    for (const auto& [cosine, j] : byCosine) {
        if (!(cosine < kNearlyStraightCosine))
            break;
        marked[j + 1] = true;
    }
    return marked;
}

} // namespace detail_shape2dcurvedcopy

std::unique_ptr<Shape2D> Shape2D::BuildCurvedCopy() const
{
    using namespace detail_shape2dcurvedcopy;
    for (const Line* line : m_LineList) {
        if (!vlAssert(!line->IsCurved(), __FILE__, __LINE__))
            return nullptr;
    }
    std::vector<vec2> coordinates;
    std::vector<qint32> kinds;
    for (const Point* point : m_PointList) {
        coordinates.push_back(point->position);
        kinds.push_back(point->kind);
    }
    if (!coordinates.empty()) {
        if (!vlAssert(kinds.front() == 0, __FILE__, __LINE__))
            return nullptr;
        const std::vector<bool> marked = MarkNearlyStraightPoints(coordinates);
        float run = 0.f;
        for (std::size_t i = 1; i < coordinates.size(); ++i) {
            run += Length(coordinates[i] - coordinates[i - 1]);
            if (marked[i]) {
                kinds[i] = 2;
            } else if (run > kCornerSpacing) {
                kinds[i] = 0;
                run = 0.f;
            } else {
                kinds[i] = 2;
            }
        }
    }
    const bool closed = m_LineList.IsClosed();
    if (closed && coordinates.size() >= 2 && Length(coordinates.back() - coordinates.front()) <= kCornerSpacing) {
        coordinates.pop_back();
        kinds.pop_back();
    }
    if (coordinates.size() < 2)
        return nullptr;
    auto copy = std::make_unique<Shape2D>();
    copy->BuildOutline(coordinates, kinds, m_Pattern, closed, false, false);
    copy->m_Matrix = m_Matrix;
    copy->RefreshGeometry(false);
    return copy;
}

} // namespace Velira
