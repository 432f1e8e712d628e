#pragma once

#include "engine/tools/AvatarWindowNewGizmoAction.h"

namespace Velira {

class Pattern;

// Glues one piece of the draped garment onto another (tool id 35): a press on the piece to place
// (the source) starts placing, a grey preview of it follows the mouse over the other pieces, and
// the next press glues it at the point under the mouse (the target). A gizmo then stands at the
// glued point: its ring turns the source about the surface normal, its square glues it again
// where it is dropped, and its relocate handle starts a new placement. A piece glued before shows
// the gizmo at once when it is pressed.
class AvatarWindowGlueAction : public AvatarWindowNewGizmoAction
{
public:
    AvatarWindowGlueAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    bool DeleteSelection() override { return true; }
    // Gluing takes one piece at a time: Select All has nothing to do here.
    void SelectAll() override {}
    bool IsBusy() const override { return sourcePattern != nullptr && targetPattern != nullptr; }
    void ResetState() override;
    int DrawScene(View3DBase& view, int width, int height) override;
    void DrawOverlay() override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;

    void BeginRelocate() override;
    void Relocate(const vec2& mouse) override;
    Matrix4 EndRelocate(const vec2& mouse) override;
    Matrix4 DragHandle(const vec2& mouse) override;
    void EndHandleDrag(const vec2& mouse) override;

    // The largest weight (by magnitude) becomes 1 and the others 0; ties go to the later weight.
    static void SnapToVertex(vec3& weights);
    // A weight above 0.95 makes the point that corner; else a weight below 0.05 puts it on the
    // opposite edge; else the weights stay.
    static void SnapToEdgeOrVertex(vec3& weights);
    // A frame whose Y axis is the normal, Z as near to the world up as it can be, at the point.
    static Matrix4 FrameAt(const vec3& point, const vec3& normal);
    // The frame at the target point with its normal towards the camera; the identity without one.
    Matrix4 TargetFrame() const;
    void PickTarget(const vec2& mouse);
    void Glue();

    vec3 SourcePoint() const;
    vec3 TargetPoint() const;
    // The target triangle's normal turned towards the camera.
    vec3 TargetNormal() const;

    Pattern* sourcePattern = nullptr;
    int sourceTriangle = 0;
    vec3 sourceWeights;
    Pattern* targetPattern = nullptr;
    int targetTriangle = 0;
    vec3 targetWeights;
    float normalSign = 1.f;
    bool placing = false;

private:
    // The camera's viewing direction; a normal with a positive dot product with it faces away.
    vec3 Viewing() const;
    void UpdateNormalSign();
};

} // namespace Velira
