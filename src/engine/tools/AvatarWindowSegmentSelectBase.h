#pragma once

#include "engine/scene/graph/MergedGraphPath.h"
#include "engine/scene/graph/MergedGraphPoint.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <memory>

namespace Velira {

class MergedGraphEdge;
class Piping;

// The picking part of the piping tools: a mouse position becomes a point on the garment's merged
// line graph (seams closed), and the clicked points make a path whose parts are the shortest
// routes between them, each avoiding the edges the path already runs on.
class AvatarWindowSegmentSelectBase : public AvatarWindowPickingBase
{
public:
    explicit AvatarWindowSegmentSelectBase(std::vector<Transformer3D*>* sceneObjects);

    // Empties the path and the preview and forgets the hover point.
    void ClearPaths();
    // The hover point from the line under the mouse (scene position, y down); false, keeping the
    // hover point, without a line there or when refuseOnPath is set and the point lies on the path.
    // A graph rebuilt since the last call empties everything and answers false.
    bool SelectPointAt(const vec2& mouse, Camera* camera, bool refuseOnPath);
    // The point lies on a part of the path, other than the path's very start or very end.
    bool IsOnPath(const MergedGraphEdge* edge, float position) const;
    // Appends the preview route and the hover point to the path; nothing when the path has parts
    // and there is no route to the hover point. Always true.
    bool AddHoverPoint();
    // The shortest route from the path's last point to the hover point over edges the path does
    // not use.
    void UpdatePreview();
    // Drops the path's last point and routes the rest again.
    bool RemoveLastPoint();
    // A new piping (defaults, no strip yet) whose lines follow the path on the current cloth.
    static std::unique_ptr<Piping> BuildPiping(const MergedGraphPath& path);
    // The piping tools' Delete while a path is being laid.
    virtual bool DeleteSelection() { return RemoveLastPoint(); }

    MergedGraphPoint hoverPoint;
    MergedGraphPath path;
    MergedGraphPath previewPath;
};

} // namespace Velira
