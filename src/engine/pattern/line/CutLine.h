#pragma once

#include "engine/core/Element.h"
#include "engine/scene/mesh/MeshPointOnTriangle.h"

#include <cstdint>
#include <vector>

namespace Velira {

class Mesh;

// A point of a cut line on a triangle of the avatar's skin: one the user placed (a control point)
// or one where the line crosses a triangle side. Lines share points; the count says how many
// lines hold it, and the last line to let go deletes it.
class CutLinePoint : public MeshPointOnTriangle
{
public:
    bool controlPoint = false;
    std::int32_t pointNumber = -1;
    std::int32_t referenceCount = 0;
};

// A polyline on the avatar's skin, drawn by the cut-line tools: its points in order (a closed line
// ends with the point it starts with).
class CutLine : public Element
{
public:
    CutLine() = default;
    CutLine(const CutLine&) = delete;
    CutLine& operator=(const CutLine&) = delete;
    ~CutLine() override;

    // Lets go of every point, deleting those no other line holds.
    void Clear();
    // Appends the point and holds it.
    void Append(CutLinePoint* point, bool control);
    // The point nearest to the position on the skin (control points only when asked); null for a
    // line without such points.
    CutLinePoint* FindNearestPoint(const Mesh& skin, const vec3& position, bool controlOnly) const;
    // The control points as points 6 large and the line as a strip 2 wide over the skin, under the
    // line's id as pick name.
    void Draw(const Mesh& skin) const;

    std::vector<CutLinePoint*> points;
};

} // namespace Velira
