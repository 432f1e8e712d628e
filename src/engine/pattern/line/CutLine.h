#pragma once

#include "engine/core/Element.h"
#include "engine/scene/mesh/MeshPointOnTriangle.h"

#include <cstdint>
#include <vector>

namespace Velira {

class Mesh;

// A point of a cut line on a triangle of the avatar's body mesh: one the user placed (a control
// point) or one of the path traced over the surface between two control points. Lines share
// points; refCount says how many times lines hold it, and the last hold to go deletes it.
class CutLinePoint : public MeshPointOnTriangle
{
public:
    bool isControlPoint = false;
    // The point's number among the cut points while pieces are cut along the lines; -1 otherwise.
    std::int32_t pointNumber = -1;
    std::int32_t refCount = 0;
};

// A polyline on the body of the current avatar: control points the user placed, joined by paths
// traced over the body mesh (the main skin's, through the MainSkinSource service). A line closed on
// its first point holds that point twice.
class CutLine : public Element
{
public:
    CutLine() = default;
    CutLine(const CutLine&) = delete;
    CutLine& operator=(const CutLine&) = delete;
    ~CutLine() override;

    // Lets go of every point (deleting those no line holds any more) and empties the line.
    void ReleasePoints();
    // Appends the other line's points, holding each once more.
    void CopyPointsFrom(const CutLine& other);
    // Appends a control point; on a line that has points the path over the body from the last
    // point comes first. False, with the line unchanged, when the body mesh is missing or the path
    // cannot be traced.
    bool AddPoint(CutLinePoint* point);
    // Lets go of the last point, when there is one.
    void RemoveLastPoint();
    bool ContainsPoint(const CutLinePoint* point) const;
    // Index of the point (control points only when asked) nearest to the position on the body;
    // -1 without a body mesh or without such points. Ties keep the first.
    int FindNearestPoint(const vec3& position, bool controlOnly) const;
    int FindNearestPoint(const Mesh& body, const vec3& position, bool controlOnly) const;
    // False when two consecutive control points are the same point of the surface (same triangle
    // and weights). The line must have two control points.
    bool HasNoRepeatedControlPoints() const;
    // Traces the paths between the control points again (after one moved). False, with nothing
    // changed, without a body mesh, with fewer than two points, or when a path cannot be traced.
    bool Retrace();
    // The control points as red points 6 large and the line as a strip 2 wide over the body,
    // under the line's id as pick name; nothing without a body mesh.
    void Draw() const;
    void Draw(const Mesh& body) const;

    std::vector<CutLinePoint*> points;

private:
    void Take(CutLinePoint* point, bool control);
    // Appends a traced point for every step of the path but its two ends.
    void AppendPath(const std::vector<MeshPointOnTriangle>& path);
};

} // namespace Velira
