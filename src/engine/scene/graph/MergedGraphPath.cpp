/*
 * Assembles, joins and draws paths on the merged graph and turns them into stretches along pattern
 * lines. Rebuild gets each stretch of parts from MergedGraph::FindPath and adds it through Append.
 * Join and ToParametricLines both walk the parts in order and carry the end reached so far: Join
 * compares graph places, while ToParametricLines compares 2D positions within one pattern. Edges
 * are borrowed from the graph, so the graph must outlive the path and its copies.
 */
#include <GL/glew.h>

#include "engine/scene/graph/MergedGraphPath.h"

#include "engine/core/Assert.h"
#include "engine/scene/graph/MergedGraph.h"
#include "engine/scene/graph/MergedGraphGarment.h"

namespace Velira {

MergedGraphPoint MergedGraphPath::LastWaypoint() const
{
    if (!vlAssert(!waypoints.empty(), __FILE__, __LINE__))
        return MergedGraphPoint();
    return waypoints.back();
}

void MergedGraphPath::Append(const MergedGraphPath& other)
{
    bool appended = false;
    for (const MergedGraphEdgePart& part : other.parts) {
        if (part.IsDegenerate())
            continue;
        parts.push_back(part);
        appended = true;
    }
    // A path that adds no part leaves this one wholly unchanged, waypoints included.
    if (appended)
        waypoints.insert(waypoints.end(), other.waypoints.begin(), other.waypoints.end());
}

void MergedGraphPath::Rebuild(MergedGraph& graph)
{
    // The path itself is handed to FindPath as the laid path, so old parts have to go first or
    // they would block the new search.
    parts.clear();
    // Adding to i instead of subtracting from the size keeps an empty list from wrapping round;
    // with fewer than two waypoints the path ends up without parts.
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        MergedGraphPath stretch;
        graph.FindPath(waypoints[i], *this, waypoints[i + 1], stretch);
        // The stretch carries no waypoints, so this leaves the list being walked as it is. A
        // stretch that was not found adds nothing, and the search goes on with the next pair.
        Append(stretch);
    }
}

void MergedGraphPath::Draw(const MergedGraphGarment* garment, const vec4& pointColour, const vec4& lineColour,
                           float pointSize, float lineWidth) const
{
    if (garment == nullptr)
        return;
    for (const MergedGraphPoint& waypoint : waypoints)
        waypoint.Draw(garment, pointColour, pointSize);
    // Parallel lists: entry i of both comes from the same pattern's copy of the same part, because
    // a part's two points share an edge and skip the same unknown vertices.
    std::vector<vec3> starts, ends;
    for (const MergedGraphEdgePart& part : parts) {
        part.start.GetPositions3D(garment, starts);
        part.end.GetPositions3D(garment, ends);
    }
    if (starts.empty() || ends.empty() || !vlAssert(starts.size() == ends.size(), __FILE__, __LINE__))
        return;
    // OpenGL does not accept a line width change between glBegin and glEnd. Width and colour stay
    // set after the call.
    glLineWidth(lineWidth);
    glColor4f(lineColour.x, lineColour.y, lineColour.z, lineColour.w);
    glBegin(GL_LINES);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        glVertex3f(starts[i].x, starts[i].y, starts[i].z);
        glVertex3f(ends[i].x, ends[i].y, ends[i].z);
    }
    glEnd();
}

namespace MergedGraphPathDetail {

// A part of the chain being joined, possibly turned round.
struct ChainEntry
{
    MergedGraphEdgePart part;
    bool reversed = false;

    // Both return references into the part, so Join can move an end through them and hit the right
    // stored point whichever way the entry is turned.
    MergedGraphPoint& Start() { return reversed ? part.end : part.start; }
    MergedGraphPoint& End() { return reversed ? part.start : part.end; }
};

// Turns every entry so that it starts where the one before it ends; the first is turned as
// given. False when some entry meets its predecessor at neither end.
bool Orient(std::vector<ChainEntry>& chain, bool firstReversed)
{
    // Needs a non-empty chain. This one choice settles the direction of all later entries, which
    // is why Join tries both values.
    chain[0].reversed = firstReversed;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const MergedGraphPoint& previousEnd = chain[i - 1].End();
        if (previousEnd.IsSamePlace(chain[i].part.start))
            chain[i].reversed = false;
        else if (previousEnd.IsSamePlace(chain[i].part.end))
            chain[i].reversed = true;
        else
            return false;
    }
    return true;
}

} // namespace MergedGraphPathDetail

bool MergedGraphPath::Join(const MergedGraphPath& other, bool reverse, MergedGraphPath& out) const
{
    using MergedGraphPathDetail::ChainEntry;
    // out is emptied before the parts are read, so it must be neither this path nor the other one.
    out.parts.clear();
    out.waypoints.clear();
    if (parts.empty() || other.parts.empty())
        return false;

    std::vector<ChainEntry> chain;
    // With parts A, B here and C, D in the other path, reverse gives D, C, A, B; otherwise the
    // order is A, B, C, D. Only the order is set here, the direction of each part follows in
    // Orient.
    if (reverse) {
        for (auto part = other.parts.rbegin(); part != other.parts.rend(); ++part)
            chain.push_back({*part});
        for (const MergedGraphEdgePart& part : parts)
            chain.push_back({part});
    } else {
        for (const MergedGraphEdgePart& part : parts)
            chain.push_back({part});
        for (const MergedGraphEdgePart& part : other.parts)
            chain.push_back({part});
    }
    // The second attempt sets every flag again, so nothing left by a failed first attempt remains.
    if (!MergedGraphPathDetail::Orient(chain, false) && !MergedGraphPathDetail::Orient(chain, true))
        return false;

    // Consecutive entries on one edge: one that runs straight back over the other cancels it,
    // otherwise the first is stretched to where the second ends.
    std::size_t w = 0;
    // x is w + 1 at the start of each round, and the entries up to w have no two neighbours on one
    // edge left to reduce.
    std::size_t x = 1;
    while (x < chain.size()) {
        if (!vlAssert(chain[w].End().IsSamePlace(chain[x].Start()), __FILE__, __LINE__))
            return false;
        if (chain[w].part.start.edge != chain[x].part.start.edge) {
            w = x;
            x = w + 1;
            continue;
        }
        // Running 0.2 to 0.6 and then 0.6 to 0.2 on one edge leads nowhere, so both entries are
        // removed.
        if (chain[w].Start().IsSamePlace(chain[x].End())) {
            chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(w),
                        chain.begin() + static_cast<std::ptrdiff_t>(x) + 1);
            // The two paths cancelled each other completely; out is still empty here.
            if (chain.empty())
                return false;
            // The entry before the gap now meets a new neighbour, possibly on its own edge, so it
            // is compared again. At the front there is none, and w already names the new first
            // entry.
            if (w > 0)
                --w;
            x = w + 1;
            continue;
        }
        // 0.2 to 0.6 followed by 0.6 to 0.9 becomes 0.2 to 0.9; a partial return from 0.6 to 0.3
        // leaves 0.2 to 0.3. w stays put because the next entry may lie on this edge too.
        chain[w].End().t = chain[x].End().t;
        chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(x));
        x = w + 1;
    }
    if (!vlAssert(w + 1 == chain.size(), __FILE__, __LINE__))
        return false;
    // Written out in walking direction, so in the result each part starts where the previous one
    // ends.
    for (ChainEntry& entry : chain)
        out.parts.emplace_back(entry.Start(), entry.End());
    return true;
}

void MergedGraphPath::ToParametricLines(const MergedGraphGarment* garment, std::vector<PathLineStretch>& lines) const
{
    lines.clear();
    // While open is set, stretch, pattern and last describe the unfinished run: last is the 2D
    // point it has reached in that pattern's mesh.
    bool open = false;
    PathLineStretch stretch;
    std::int32_t pattern = 0;
    vec2 last;

    // The position on the line nearest to the point, which must lie on the line.
    const auto positionOn = [&](const Line* line, const vec2& point, float& position) {
        vec2 nearest;
        const bool found = garment->FindNearestMeshPosition(pattern, line, point, nearest, position);
        return vlAssert(found && Length(nearest - point) < 0.1f, __FILE__, __LINE__);
    };
    const auto close = [&](Shape2D* shape) {
        stretch.shape = shape;
        lines.push_back(stretch);
        open = false;
    };
    // Starts a new stretch on the first pattern line of the part's edge.
    const auto openOn = [&](const MergedGraphEdgePart& part) {
        const MergedGraphEdge* edge = part.start.edge;
        if (!vlAssert(garment != nullptr, __FILE__, __LINE__) ||
            !vlAssert(edge != nullptr && !edge->parts.empty(), __FILE__, __LINE__))
            return;
        const MeshEdge& first = *edge->parts.begin();
        if (!vlAssert(first.line != nullptr, __FILE__, __LINE__))
            return;
        // Set before positionOn is called below, since that lambda looks the line up in this
        // pattern.
        pattern = first.ends.first.pattern;
        stretch = PathLineStretch();
        stretch.startLine = stretch.endLine = first.line;
        std::vector<vec2> from, to;
        part.start.GetPositions2D(garment, from);
        part.end.GetPositions2D(garment, to);
        if (!vlAssert(!from.empty(), __FILE__, __LINE__) || !vlAssert(!to.empty(), __FILE__, __LINE__))
            return;
        positionOn(first.line, from[0], stretch.startPosition);
        positionOn(first.line, to[0], stretch.endPosition);
        // Compared as outline positions and decided by the opening part alone; later parts move
        // the end but leave the direction.
        stretch.direction = garment->ToOutlineParameter(first.line, stretch.startPosition) <
                            garment->ToOutlineParameter(first.line, stretch.endPosition);
        last = to[0];
        open = true;
    };

    for (const MergedGraphEdgePart& part : parts) {
        // If openOn gives up on a part, open stays false and the next part gets its own try. A
        // null garment never gets past this point.
        if (!open) {
            openOn(part);
            continue;
        }
        const MergedGraphEdge* edge = part.start.edge;
        std::vector<vec2> from, to;
        part.start.GetPositions2D(garment, from);
        part.end.GetPositions2D(garment, to);
        // from and to are indexed in step with the edge's parts below, which only works when no
        // part was left out for an unknown position.
        if (!vlAssert(edge != nullptr && from.size() == edge->parts.size() && to.size() == edge->parts.size(), __FILE__,
                      __LINE__))
            continue;
        // The stretch goes on where the part touches its last point on the same shape.
        Shape2D* const openShape = garment->FindShapeOfLine(pattern, stretch.startLine);
        bool continued = false;
        std::size_t i = 0;
        for (const MeshEdge& meshEdge : edge->parts) {
            // Either end may touch, as a mesh edge need not be stored in walking direction. The
            // opposite end then becomes the new last point.
            const bool startTouches = Length(from[i] - last) < 1e-5f;
            if (meshEdge.ends.first.pattern == pattern &&
                garment->FindShapeOfLine(pattern, meshEdge.line) == openShape &&
                (startTouches || Length(to[i] - last) < 1e-5f)) {
                if (vlAssert(meshEdge.line != nullptr, __FILE__, __LINE__)) {
                    stretch.endLine = meshEdge.line;
                    last = startTouches ? to[i] : from[i];
                    positionOn(stretch.endLine, last, stretch.endPosition);
                }
                continued = true;
                break;
            }
            ++i;
        }
        if (continued)
            continue;
        vlAssert(garment->FindShapeOfLine(pattern, stretch.endLine) == openShape, __FILE__, __LINE__);
        // Closing comes first because openOn overwrites the stretch and its pattern. The part that
        // did not fit then begins the next stretch.
        close(openShape);
        openOn(part);
    }
    // The final run has no following part to close it.
    if (open && vlAssert(garment != nullptr, __FILE__, __LINE__)) {
        Shape2D* const shape = garment->FindShapeOfLine(pattern, stretch.startLine);
        vlAssert(shape == garment->FindShapeOfLine(pattern, stretch.endLine), __FILE__, __LINE__);
        close(shape);
    }
}

} // namespace Velira
