#pragma once

#include "engine/pattern/line/ParametricPoint.h"
#include "engine/scene/mesh/HashTable.h"
#include "engine/tools/AvatarWindowNewGizmoAction.h"

#include <array>
#include <vector>

namespace Velira {

class Pattern;
class SeamLinePair;
class Shape2D;

// Folds pattern pieces in the 3D window (tool id 36) about a hinge: a fold line (an internal shape
// laid into the piece's mesh) or a sewn seam whose two sides lie together. A click on the hinge
// selects the shape or the seam and shows a gizmo with one handle along each wing of cloth beside
// the hinge; dragging a handle turns that wing about the hinge, live, and the release stores the
// angle measured between the wings as the fold angle of the shape or seam. Nothing is shown or
// folded while the simulation runs. The undo step is made when a handle is grabbed.
class AvatarWindowFoldPatternAction : public AvatarWindowNewGizmoAction
{
public:
    AvatarWindowFoldPatternAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    bool DeleteSelection() override { return false; }
    bool IsBusy() const override { return folding; }
    void ShowGizmo(bool show) override;
    // After an undo or a redo (the main window lets go of the handle then) the gizmo stands again
    // on the fold as the cloth now lies: it kept the frame of the fold that was undone.
    void SetHandleState(bool grabbed) override;
    void ResetState() override;
    int DrawScene(View3DBase& view, int width, int height) override;
    void DrawOverlay() override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    void InitTabTarget() override { tabTarget = 36; }

    void BeginHandleDrag(const vec2& mouse) override;
    Matrix4 DragHandle(const vec2& mouse) override;
    void EndHandleDrag(const vec2& mouse) override;

    // What lies under the mouse: a fold line's shape with the picked point and the hinge segment's
    // two mesh vertices, or a seam with the index of its segment. At most one of shape and seam.
    struct FoldTarget
    {
        Shape2D* shape = nullptr;
        ParametricPoint point;
        std::array<int, 2> edge{-1, -1};
        SeamLinePair* seam = nullptr;
        int segment = -1;
    };
    FoldTarget PickFoldTarget(const vec2& mouse);

    // ---- The hinge of the picked target ------------------------------------------------------------
    // The two wing triangles (wing 0 first) on their patterns; false for an inconsistent hinge.
    bool FindWingTriangles(std::array<Pattern*, 2>& patterns, std::array<int, 2>& triangles) const;
    // The point of the hinge nearest the picked point.
    vec3 GetFoldPivot() const;
    // The angle between the wings in whole degrees (180 flat), with the hinge direction and the two
    // wing directions (unit, off the hinge).
    int MeasureFoldAngle(vec3& hinge, vec3& wing0, vec3& wing1) const;
    // The hinge as it runs in the fixed wing's triangle.
    vec3 GetRotationAxis() const;
    // Stores the angle on the shape or the seam when it differs from the stored one.
    void CommitFoldAngle(int angle);

    Shape2D* foldShape = nullptr;
    ParametricPoint foldPoint;
    std::array<int, 2> foldEdge{-1, -1};
    int seamSegment = -1;
    SeamLinePair* foldSeam = nullptr;
    FoldTarget hover;
    // The moving pattern's edge table and the fold's work arrays, made when a drag starts.
    HashTable edgeTable;
    std::vector<std::vector<qint32>> edgeTriangles;
    std::vector<qint32> edgeKinds;
    std::vector<float> baseAngles;
    std::vector<qint32> triangleGroups;
    Pattern* movingPattern = nullptr;
    int lastFoldAngle = 180;
    bool folding = false;

private:
    // The pattern and the two hinge vertices of side 0 or 1.
    bool HingeOfSide(int side, Pattern*& pattern, int& first, int& second) const;
    void ClearPicks();
    void FreeWorkData();
    // Turns the moving side by the ring angle of the drag so far.
    void RotateFromMouse(const vec2& mouse);
    // The gizmo follows the moved wing; the measured angle.
    int UpdateGizmo();
};

} // namespace Velira
