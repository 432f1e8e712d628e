#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/graph/MergedGraphEdgePart.h"
#include "engine/scene/graph/MergedGraphPoint.h"

#include <vector>

namespace Velira {

class Line;
class MergedGraph;
class MergedGraphGarment;
class Shape2D;

// One stretch of a path along the lines of one shape of one pattern: what a parametric line of a
// piping is made from. The pattern side turns each into a ParametricLine of the piping's line
// group (initialised with these values, then the group's line positions recomputed).
struct PathLineStretch
{
    Shape2D* shape = nullptr;   // not owned
    Line* startLine = nullptr;  // not owned
    Line* endLine = nullptr;    // not owned
    float startPosition = 0.0f; // on startLine, as the line measures positions
    float endPosition = 0.0f;   // on endLine
    bool direction = false;     // the stretch runs forwards along the outline
};

// A path on the merged garment graph: the points the user clicked (waypoints) and the parts
// along the edges that join them. Valid only while the graph it was made on lives.
class MergedGraphPath
{
public:
    MergedGraphPath() = default;
    virtual ~MergedGraphPath() = default;
    MergedGraphPath(const MergedGraphPath&) = default;
    MergedGraphPath& operator=(const MergedGraphPath&) = default;

    // The last waypoint; a path without one fails the consistency check and answers an unset point.
    MergedGraphPoint LastWaypoint() const;
    // Appends the other path's parts except degenerate ones, and its waypoints when a part was
    // appended.
    void Append(const MergedGraphPath& other);
    // Searches the parts again between each two consecutive waypoints; each stretch avoids the
    // pieces of edge the earlier ones use.
    void Rebuild(MergedGraph& graph);
    // Draws the waypoints as points and the parts as lines on every pattern that has them.
    void Draw(const MergedGraphGarment* garment, const vec4& pointColour, const vec4& lineColour, float pointSize,
              float lineWidth) const;
    // Chains this path's parts and the other's (the other's reversed and first when reverse is
    // set) into one continuous path in out, turning parts round where needed and cancelling or
    // merging consecutive parts on one edge. False, out empty, when they do not form one chain.
    bool Join(const MergedGraphPath& other, bool reverse, MergedGraphPath& out) const;
    // The path as stretches along pattern lines, one per run along the lines of one shape of one
    // pattern: crossing a seam, or changing from the outline to an internal shape, starts a new
    // one. Replaces the contents of lines.
    void ToParametricLines(const MergedGraphGarment* garment, std::vector<PathLineStretch>& lines) const;

    std::vector<MergedGraphEdgePart> parts;  // in path order
    std::vector<MergedGraphPoint> waypoints; // in click order
};

} // namespace Velira
