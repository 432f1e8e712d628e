// The garment carried with the body when the time line puts the body in another pose without a
// recording of the cloth to show: left where it was, the cloth would hang beside the body, and a
// recording started there would simulate it falling off.
#include "engine/cloth/ClothController.h"

#include "engine/pattern/piece/Pattern.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Velira {

namespace detail_clothcontrollerfollowbody {

// The buckets of the nearest-point search: 40 mm, about the spacing of the body's vertices around
// the hips and a few times the gap between a garment and the skin.
constexpr float kCell = 40.f;
// Rings searched around a cloth vertex: a vertex further than this from the body follows nothing.
constexpr int kMostRings = 25;
// A body point's say in the fit falls with its distance from the cloth vertex: the skin a garment
// rests on decides more than a leg under a loose hem.
constexpr float kNearWeight = 10.f;

struct Cell
{
    int x = 0;
    int y = 0;
    int z = 0;
    bool operator==(const Cell& other) const { return x == other.x && y == other.y && z == other.z; }
};

struct CellHash
{
    std::size_t operator()(const Cell& c) const
    {
        return std::size_t(std::uint32_t(c.x) * 73856093u ^ std::uint32_t(c.y) * 19349663u ^
                           std::uint32_t(c.z) * 83492791u);
    }
};

Cell CellOf(const vec3& p)
{
    return {int(std::floor(p.x / kCell)), int(std::floor(p.y / kCell)), int(std::floor(p.z / kCell))};
}

class BodyGrid
{
public:
    explicit BodyGrid(const std::vector<vec3>& points) : points(points)
    {
        for (std::size_t i = 0; i < points.size(); ++i)
            if (std::isfinite(points[i].x) && std::isfinite(points[i].y) && std::isfinite(points[i].z))
                cells[CellOf(points[i])].push_back(i);
    }

    // The index of the body point nearest to p and its distance, or false when none lies within
    // the rings searched.
    bool Nearest(const vec3& p, std::size_t& found, float& distance) const
    {
        const Cell centre = CellOf(p);
        float best = INFINITY;
        for (int ring = 0; ring <= kMostRings; ++ring) {
            for (int dx = -ring; dx <= ring; ++dx)
                for (int dy = -ring; dy <= ring; ++dy)
                    for (int dz = -ring; dz <= ring; ++dz) {
                        if (std::abs(dx) != ring && std::abs(dy) != ring && std::abs(dz) != ring)
                            continue;
                        const auto at = cells.find({centre.x + dx, centre.y + dy, centre.z + dz});
                        if (at == cells.end())
                            continue;
                        for (const std::size_t i : at->second) {
                            const float d = Length(points[i] - p);
                            if (d < best) {
                                best = d;
                                found = i;
                            }
                        }
                    }
            // Every point of the next ring lies at least this far away.
            if (best <= float(ring) * kCell)
                break;
        }
        distance = best;
        return std::isfinite(best);
    }

private:
    const std::vector<vec3>& points;
    std::unordered_map<Cell, std::vector<std::size_t>, CellHash> cells;
};

} // namespace detail_clothcontrollerfollowbody

bool ClothController::FollowBody(const std::vector<vec3>& bodyBefore, const std::vector<vec3>& bodyAfter)
{
    using namespace detail_clothcontrollerfollowbody;
    if (bodyBefore.empty() || bodyBefore.size() != bodyAfter.size())
        return false;
    const BodyGrid grid(bodyBefore);

    // The body points under the cloth, each with its weight, in both poses.
    struct Pair
    {
        vec3 before;
        vec3 after;
        float weight;
    };
    std::vector<Pair> pairs;
    double weights = 0.0;
    vec3 centreBefore(0.f, 0.f, 0.f);
    vec3 centreAfter(0.f, 0.f, 0.f);
    for (const Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        for (std::size_t k = 0; k + 2 < pattern->positions3D.size(); k += 3) {
            const vec3 p(pattern->positions3D[k], pattern->positions3D[k + 1], pattern->positions3D[k + 2]);
            std::size_t i = 0;
            float distance = 0.f;
            if (!grid.Nearest(p, i, distance) || !std::isfinite(bodyAfter[i].x) || !std::isfinite(bodyAfter[i].y) ||
                !std::isfinite(bodyAfter[i].z))
                continue;
            const float weight = 1.f / (kNearWeight + distance);
            pairs.push_back({bodyBefore[i], bodyAfter[i], weight});
            weights += weight;
            centreBefore = centreBefore + bodyBefore[i] * weight;
            centreAfter = centreAfter + bodyAfter[i] * weight;
        }
    }
    if (pairs.empty() || !(weights > 0.0))
        return false;
    centreBefore = centreBefore * float(1.0 / weights);
    centreAfter = centreAfter * float(1.0 / weights);
    // The turn about the upright axis that best lays the points of the first pose on those of the
    // second, about their weighted middles (the plane case of the least-squares fit of a rotation).
    double across = 0.0;
    double along = 0.0;
    for (const Pair& pair : pairs) {
        const vec3 u = pair.before - centreBefore;
        const vec3 v = pair.after - centreAfter;
        across += double(pair.weight) * (double(v.x) * u.z - double(v.z) * u.x);
        along += double(pair.weight) * (double(v.x) * u.x + double(v.z) * u.z);
    }
    const double angle = (across == 0.0 && along == 0.0) ? 0.0 : std::atan2(across, along);
    const float c = float(std::cos(angle));
    const float s = float(std::sin(angle));
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        for (std::size_t k = 0; k + 2 < pattern->positions3D.size(); k += 3) {
            const vec3 u =
                vec3(pattern->positions3D[k], pattern->positions3D[k + 1], pattern->positions3D[k + 2]) - centreBefore;
            pattern->positions3D[k] = c * u.x + s * u.z + centreAfter.x;
            pattern->positions3D[k + 1] = u.y + centreAfter.y;
            pattern->positions3D[k + 2] = -s * u.x + c * u.z + centreAfter.z;
        }
    }
    PushAllPatternPositionsToSolver();
    ResetState();
    // A button is drawn by its matrix, which the moved positions alone do not carry.
    FollowButtonsOnCloth();
    UpdatePatternShapes(patterns);
    return true;
}

} // namespace Velira
