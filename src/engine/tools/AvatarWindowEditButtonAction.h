#pragma once

#include "engine/cloth/trim/ButtonPlacementPoint.h"
#include "engine/core/math/Matrix.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/tools/AvatarWindowNewGizmoAction.h"

#include <QtCore/QtGlobal>

#include <vector>

namespace Velira {

class ButtonHead;
class ButtonHole;
class Pattern;

// The buttons of the draped garment (tools 23 add button, 24 add buttonhole, 26 select and move).
// The add tools place a new item where the mouse points, through the cloth layers lying close
// beneath it; the select tool picks an item, drags it over its pattern, and shows a gizmo whose
// ring turns it about its axis and whose square slides it. The 2D window's button tool works
// through this one and shares its target.
class AvatarWindowEditButtonAction : public AvatarWindowNewGizmoAction
{
public:
    // One layer beneath a placed point: the point on the layer and its distance along the layer ray.
    struct LayerHit
    {
        ParametricPoint point;
        float distance = 0.f;
    };

    // toolId: 23, 24 or 26.
    AvatarWindowEditButtonAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects, int toolId);
    ~AvatarWindowEditButtonAction() override;

    bool DeleteSelection() override;
    void SelectAll() override;
    bool IsBusy() const override { return operationActive || relocating; }
    void ShowGizmo(bool show) override;
    // After an undo or redo the gizmo stands where the target is now, or goes with the target.
    void SetHandleState(bool grabbed) override;
    void ResetState() override;
    int DrawScene(View3DBase& view, int width, int height) override;
    void DrawOverlay() override;
    void SetTabTarget(int previousId) override { tabTarget = previousId; }
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    void InitTabTarget() override { tabTarget = 26; }

    void BeginRelocate() override;
    void Relocate(const vec2& mouse) override;
    Matrix4 EndRelocate(const vec2& mouse) override;
    void BeginHandleDrag(const vec2& mouse) override;
    Matrix4 DragHandle(const vec2& mouse) override;
    void EndHandleDrag(const vec2& mouse) override;

    // The pattern under the mouse with the buttons left out of the pick; none over a button.
    Pattern* PickPatternBehindButtons(const vec2& mouse);
    // The point of the pattern under the mouse where the eye's ray meets its 3D mesh; unset when
    // no pattern is under the mouse or the ray misses it.
    ParametricPoint PointUnderMouse(const vec2& mouse);
    // The select tool is dragging the target along the cloth (not turning it).
    bool IsMovingTarget() const;
    // The 2D button tool's picked placement becomes placement 0 of the target, or none.
    void SyncTargetTo2DTool();

    // ---- Placing through the sewing layers (AvatarWindowEditButtonPlacement.cpp) ----------------
    // The ray from the placed point into the cloth: away from the viewer for a 3D click, else from
    // the button's face through the cloth. False for an invalid point.
    bool ComputeLayerRay(const ParametricPoint& placed, bool from3DClick, qint32 face, vec3& origin,
                         vec3& direction) const;
    // hits holds exactly the placed point on entry; the layers the ray meets are added by distance.
    void FindLayerHits(const vec3& origin, const vec3& direction, std::vector<LayerHit>& hits) const;
    // How many hits form the first close stack: a hit more than 50 behind the one before it ends it.
    static int StackDepth(const std::vector<LayerHit>& hits);
    // The layer dialog; false when the user cancelled (or no dialog can be shown).
    bool AskLayers(bool showFace, int& layers, int& face) const;
    // The placement points (placed layer first) and their faces; empty when nothing is to be placed.
    void CollectLayerPlacements(const ParametricPoint& placed, std::vector<ParametricPoint>& candidates,
                                std::vector<qint32>& faces, bool creating, bool from3DClick);
    void CreateAtPoint(const ParametricPoint& placed, bool from3DClick);
    // Moves the target to a point of its own pattern as one undo step.
    void MoveToPoint(const ParametricPoint& point, bool from3DClick);
    // Shows the target button at the point while it is dragged; records nothing.
    void PreviewMoveToPoint(const ParametricPoint& point);
    void RestoreSelectedPlacements(const std::vector<ButtonPlacementPoint>& oldPlacements);
    // Where the gizmo stands on the target: its x and z axes reversed, its axis kept.
    Matrix4 ComputeGizmoFrame() const;
    // The nearest triangle of the pattern's 3D mesh that the ray meets in front of its origin, with
    // the hit's weights (u, v) of the second and third corners; -1 when it meets none.
    static int IntersectPatternRay(const Pattern& pattern, const vec3& origin, const vec3& direction, float& u,
                                   float& v);
    // ---------------------------------------------------------------------------------------

    int toolId = 26;
    ButtonHead* targetButton = nullptr;      // not owned
    ButtonHole* targetButtonHole = nullptr;  // not owned
    ButtonHead* hoveredButton = nullptr;     // not owned
    ButtonHole* hoveredButtonHole = nullptr; // not owned
    ParametricPoint hoverPoint;
    bool operationActive = false;
    int startAngle = 0;
    Matrix4 savedButtonMatrix;
    bool creating = false;

private:
    // The target is still a button of the garment or a buttonhole on one of its pieces.
    bool IsTargetHeld() const;
    // The whole degrees the ring turned since the press.
    int RingDegrees(const vec2& mouse) const;
    bool IsAddTool() const { return toolId == 23 || toolId == 24; }
};

} // namespace Velira
