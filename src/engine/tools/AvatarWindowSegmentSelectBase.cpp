/*
 * Turns mouse positions into hover points and clicked points into a routed path on the line graph.
 * SelectPointAt sets the hover point, UpdatePreview routes to it from the last waypoint, and
 * AddHoverPoint moves that route into the path, so a click needs the three in that order. Path,
 * preview and hover point refer to graph edges by pointer, so the methods that fetch the graph
 * empty all three when it was rebuilt or is null.
 */
#include "engine/tools/AvatarWindowSegmentSelectBase.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/graph/MergedGraph.h"
#include "engine/scene/graph/MergedGraphEdge.h"
#include "engine/scene/graph/MergedGraphEdgePart.h"
#include "engine/scene/graph/PLIndex.h"

#include <algorithm>

namespace Velira {

AvatarWindowSegmentSelectBase::AvatarWindowSegmentSelectBase(std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowPickingBase(sceneObjects)
{}

void AvatarWindowSegmentSelectBase::ClearPaths()
{
    path.parts.clear();
    path.waypoints.clear();
    previewPath.parts.clear();
    previewPath.waypoints.clear();
    hoverPoint = MergedGraphPoint();
}

bool AvatarWindowSegmentSelectBase::SelectPointAt(const vec2& mouse, Camera* camera, bool refuseOnPath)
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || camera == nullptr)
        return false;
    int first = -1;
    int second = -1;
    float position = 0.f;
    const int x = static_cast<int>(mouse.x);
    // The mouse counts y downwards and the picker upwards: in a viewport 800 high, mouse y 300
    // becomes 500.
    const int y = camera->viewportHeight - static_cast<int>(mouse.y);
    Pattern* pattern = PickLineSegment(x, y, 15.f, first, second, position, camera);
    if (pattern == nullptr)
        return false;
    // Near a vertex the point is the vertex, so that clicking a point again meets it exactly.
    if (position > 0.9f)
        position = 1.f;
    else if (position < 0.1f)
        position = 0.f;
    bool rebuilt = false;
    MergedGraph* graph = Library::GetMergedGraph(rebuilt);
    if (rebuilt || graph == nullptr) {
        ClearPaths();
        return false;
    }
    const std::int32_t index = cloth->IndexOfPattern(pattern);
    const auto a = graph->nodeMap.find(PLIndex{index, first});
    const auto b = graph->nodeMap.find(PLIndex{index, second});
    vlAssert(a != graph->nodeMap.end() && b != graph->nodeMap.end(), __FILE__, __LINE__);
    if (a == graph->nodeMap.end() || b == graph->nodeMap.end())
        return false;
    MergedGraphEdge* edge = graph->FindEdge(a->second, b->second);
    if (edge == nullptr)
        return false;
    // The pick measures from first to second, the edge from its firstNode. Where these are
    // opposite ends the fraction is mirrored: 0.25 becomes 0.75, while a snapped 0 or 1 stays
    // exact.
    if (edge->firstNode != a->second)
        position = 1.f - position;
    if (refuseOnPath && IsOnPath(edge, position))
        return false;
    hoverPoint = MergedGraphPoint(edge, position);
    return true;
}

bool AvatarWindowSegmentSelectBase::IsOnPath(const MergedGraphEdge* edge, float position) const
{
    for (std::size_t i = 0; i < path.parts.size(); ++i) {
        const MergedGraphEdgePart& part = path.parts[i];
        if (part.start.edge != edge)
            continue;
        // The path's start and end may be hovered again: that closes a loop or finishes the path.
        if (i == 0 && position == part.start.t)
            return false;
        if (i + 1 == path.parts.size() && position == part.end.t)
            return false;
        // A part may run against its edge, with start.t above end.t, hence min and max: a part
        // from 0.8 to 0.2 covers 0.5.
        if (position >= std::min(part.start.t, part.end.t) && position <= std::max(part.start.t, part.end.t))
            return true;
    }
    return false;
}

bool AvatarWindowSegmentSelectBase::AddHoverPoint()
{
    // On the first click both are empty, so nothing is appended and the hover point becomes the
    // first waypoint. Clearing the preview after the append keeps a second click without a new
    // preview from adding the same route twice.
    if (path.parts.empty() || !previewPath.parts.empty()) {
        path.Append(previewPath);
        path.waypoints.push_back(hoverPoint);
        previewPath.parts.clear();
        previewPath.waypoints.clear();
    }
    return true;
}

void AvatarWindowSegmentSelectBase::UpdatePreview()
{
    bool rebuilt = false;
    MergedGraph* graph = Library::GetMergedGraph(rebuilt);
    if (rebuilt || graph == nullptr) {
        ClearPaths();
        return;
    }
    // The old route is cleared before the early return, so none is left over when there is no
    // waypoint or hover edge.
    previewPath.parts.clear();
    previewPath.waypoints.clear();
    if (path.waypoints.empty() || hoverPoint.edge == nullptr)
        return;
    graph->FindPath(path.waypoints.back(), path, hoverPoint, previewPath);
}

std::unique_ptr<Piping> AvatarWindowSegmentSelectBase::BuildPiping(const MergedGraphPath& path)
{
    auto piping = std::make_unique<Piping>();
    const ClothController* cloth = Library::GetClothController();
    // Without a cloth the result is a piping with no lines, not null.
    if (cloth == nullptr)
        return piping;
    std::vector<PathLineStretch> stretches;
    path.ToParametricLines(cloth, stretches);
    for (const PathLineStretch& stretch : stretches) {
        auto* line = new ParametricLine;
        line->Set(stretch.shape, stretch.startLine, stretch.endLine, stretch.startPosition, stretch.endPosition,
                  stretch.direction);
        piping->lines.push_back(line);
    }
    return piping;
}

bool AvatarWindowSegmentSelectBase::RemoveLastPoint()
{
    bool rebuilt = false;
    MergedGraph* graph = Library::GetMergedGraph(rebuilt);
    if (rebuilt || graph == nullptr) {
        ClearPaths();
        return false;
    }
    // The point goes before Rebuild so that the routes are made without it. UpdatePreview comes
    // last, because it starts from the new last waypoint and avoids the rebuilt parts.
    if (!path.waypoints.empty())
        path.waypoints.pop_back();
    path.Rebuild(*graph);
    UpdatePreview();
    return true;
}

} // namespace Velira
