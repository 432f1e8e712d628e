#pragma once

#include "engine/core/math/Vector.h"

#include <set>
#include <utility>
#include <vector>

namespace Velira {

// The box or lasso outline of the window-selection tools of both windows. The tools feed it the
// press, the moves and the points to test, all in one coordinate system of theirs (window pixels
// with y up in 3D, world millimetres in 2D); it knows nothing of patterns or cameras.
class SelectingTool3D
{
public:
    enum Mode : int
    {
        Box = 0,
        Lasso = 1
    };
    using PointGroups = std::vector<std::vector<vec2>>;
    // (group index, point index) pairs.
    using Result = std::set<std::pair<int, int>>;

    virtual ~SelectingTool3D() = default;

    // The last outline point; ask only while the outline has points.
    const vec2& GetLastPoint() const { return points.back(); }
    // The bounding box of the outline points and the current point.
    void GetBounds(vec2& min, vec2& max) const;
    // A box becomes its four corners (min x, min y), (max x, min y), (max x, max y), (min x, max y);
    // a lasso stays as it is.
    void CloseBox();
    // Closes a box, then every point of every group that lies inside the outline.
    void SelectPoints(const PointGroups& groups, Result& result);
    // Appends the position to a lasso when it lies more than the spacing from the last outline
    // point; a box keeps its first point. The current point follows in both.
    void Extend(const vec2& position, float spacing = 1.f);
    // The outline as GL lines: a box (one point) as the rectangle to the current point, a lasso as
    // a loop through its points.
    void Draw() const;
    // The outline dashed in two alternating colours.
    void DrawDashed(const vec3& first, const vec3& second) const;

    int mode = Box;
    std::vector<vec2> points;
    vec2 currentPoint;
};

} // namespace Velira
