/*
 * Folds a pattern piece on the draped garment about a hinge, which is either one mesh edge of an
 * internal line or one segment of a closed seam. A press picks the hinge and keeps it in foldShape
 * or foldSeam; pivot, wing directions and angle are then measured afresh from the current 3D mesh
 * positions. A drag needs its calls in order: BeginHandleDrag builds the work tables and records
 * the undo step, DragHandle turns the moving side and refreshes the gizmo, and EndHandleDrag
 * stores the measured angle and frees the tables. Handle MoveX stands for wing 0 and the seam's
 * first side, MoveY for wing 1 and the second side.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowFoldPatternAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternFoldEdges.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/tools/ToolSupport.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReChangeShapeWithFolding.h"
#include "engine/view/View3DBase.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace Velira {

namespace detail_foldtool {

// The mesh stores three values per vertex, so vertex 4 is read from places 12, 13 and 14. An index
// that is negative or past the end gives a default vec3 instead of a read outside the array.
vec3 VertexOf(const Pattern& pattern, int v)
{
    const std::size_t i = 3 * static_cast<std::size_t>(v);
    if (v < 0 || i + 2 >= pattern.positions3D.size())
        return vec3();
    return vec3(pattern.positions3D[i], pattern.positions3D[i + 1], pattern.positions3D[i + 2]);
}

// A vector shorter than 1e-6 has no usable direction, and dividing by its length would blow up, so
// the fallback is returned as it is, without being normalized.
vec3 UnitOr(const vec3& v, const vec3& fallback)
{
    const float length = Length(v);
    return length < 1e-6f ? fallback : v / length;
}

// The triangles of the pattern's mesh that have both vertices as corners, in triangle order.
std::vector<int> TrianglesWith(const Pattern& pattern, int a, int b)
{
    std::vector<int> found;
    const std::vector<quint32>& corners = pattern.GetTriangleIndices();
    // Each triangle takes three entries, so a match at entry 9 is triangle 3. An incomplete triple
    // at the end is ignored.
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        const auto has = [&](int v) {
            return corners[t] == static_cast<quint32>(v) || corners[t + 1] == static_cast<quint32>(v) ||
                   corners[t + 2] == static_cast<quint32>(v);
        };
        if (has(a) && has(b))
            found.push_back(static_cast<int>(t / 3));
    }
    return found;
}

Pattern* PatternOfLine(const SeamLine& line)
{
    return line.shape != nullptr ? line.shape->GetPattern() : nullptr;
}

// Both seam lines of the pair on the draped cloth, each with its direction tick.
void DrawSeamOnGarment(const SeamLinePair& pair, const QString& colour, float width)
{
    const vec4 rgba = IPatternHost::Get().GetAppearanceColor(colour);
    for (const SeamLine* line : {&pair.first, &pair.second}) {
        // A seam line lacking either of its end lines is skipped; the other side of the pair is
        // still drawn.
        if (line->startLine != nullptr && line->endLine != nullptr)
            line->DrawOnGarment(true, rgba, width);
    }
}

void DrawShapeOnMesh(const Pattern& pattern, const Shape2D& shape)
{
    for (const Line* line : shape.m_LineList)
        if (line != nullptr)
            line->DrawOnMesh(pattern.positions3D, true);
}

// The hovered shape or seam may have gone with an undo since the mouse last moved.
bool IsLiveShape(const ClothController& cloth, const Pattern* pattern, const Shape2D* shape)
{
    // The pattern's address must be found in the cloth's list before its InternalShapes are read,
    // because a stale pointer may be compared but not followed.
    if (pattern == nullptr || shape == nullptr ||
        std::find(cloth.patterns.begin(), cloth.patterns.end(), pattern) == cloth.patterns.end())
        return false;
    return std::find(pattern->InternalShapes.begin(), pattern->InternalShapes.end(), shape) !=
           pattern->InternalShapes.end();
}

// Compares the address alone, so the call is valid even for a pair that has already been deleted.
bool IsLiveSeam(const ClothController& cloth, const SeamLinePair* seam)
{
    return seam != nullptr &&
           std::find(cloth.seamLinePairs.begin(), cloth.seamLinePairs.end(), seam) != cloth.seamLinePairs.end();
}

bool Simulating()
{
    // Without a cloth controller the answer is false, as for a controller that is not running.
    const ClothController* cloth = Library::GetClothController();
    return cloth != nullptr && cloth->IsActive();
}

} // namespace detail_foldtool

AvatarWindowFoldPatternAction::AvatarWindowFoldPatternAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowNewGizmoAction(camera, sceneObjects, GizmoKind::Fold)
{
    ApplyToolDisplayMode();
    InitTabTarget();
}

// Leaves both hinge pointers null, which makes HingeOfSide fail until the next pick. The selection
// and the gizmo are not touched; callers deal with those themselves.
void AvatarWindowFoldPatternAction::ClearPicks()
{
    foldShape = nullptr;
    foldPoint = ParametricPoint();
    foldEdge = {-1, -1};
    seamSegment = -1;
    foldSeam = nullptr;
}

// Clearing folding turns DragHandle and EndHandleDrag into no-ops, and the null movingPattern
// stops RotateFromMouse. The pattern itself is not owned here; just the pointer is dropped.
void AvatarWindowFoldPatternAction::FreeWorkData()
{
    edgeTable = HashTable();
    edgeTriangles.clear();
    edgeKinds.clear();
    baseAngles.clear();
    triangleGroups.clear();
    movingPattern = nullptr;
    folding = false;
}

void AvatarWindowFoldPatternAction::ResetState()
{
    ClearPickedElement();
    ClearPicks();
    hover = FoldTarget();
    AvatarWindowNewGizmoAction::ShowGizmo(false);
    FreeWorkData();
}

// Returns at most one of seam and shape, with the seam winning when both lie under the cursor. The
// point is kept in either case, since the pivot is later derived from it.
AvatarWindowFoldPatternAction::FoldTarget AvatarWindowFoldPatternAction::PickFoldTarget(const vec2& mouse)
{
    FoldTarget target;
    if (camera == nullptr)
        return target;
    // Both picks always run: the seam pick gives no surface point, so the seam test below depends
    // on the point and pattern filled in by the internal line pick.
    target.seam = PickSeamLineSegment(mouse, target.segment, camera);
    target.shape = PickInternalLineSegment(mouse, target.point, target.edge[0], target.edge[1], camera);
    const Pattern* picked = target.point.pattern;
    // Only a seam whose sides lie together can be a hinge; the others have no fold to measure.
    if (target.seam != nullptr && picked != nullptr && target.segment >= 0 && target.seam->IsSeamClosed() &&
        (detail_foldtool::PatternOfLine(target.seam->first) == picked ||
         detail_foldtool::PatternOfLine(target.seam->second) == picked)) {
        target.shape = nullptr;
        target.edge = {-1, -1};
    } else {
        target.seam = nullptr;
        target.segment = -1;
    }
    // The outline of a hole has no cloth on its inner side to fold, so it is not offered as a
    // hinge.
    if (target.shape != nullptr && target.shape->m_IsHole) {
        target.shape = nullptr;
        target.edge = {-1, -1};
    }
    return target;
}

// Gives the hinge's two mesh vertices as seen from one side. An internal line has the same edge
// for both sides, so side is ignored there; a seam has separate vertices on each of its two lines,
// and the indexes of one side mean nothing on the other. On false the outputs may be partly filled
// and must not be used.
bool AvatarWindowFoldPatternAction::HingeOfSide(int side, Pattern*& pattern, int& first, int& second) const
{
    pattern = nullptr;
    first = second = -1;
    if (foldShape != nullptr) {
        pattern = foldPoint.pattern;
        first = foldEdge[0];
        second = foldEdge[1];
    } else if (foldSeam != nullptr) {
        const SeamLine& line = side == 0 ? foldSeam->first : foldSeam->second;
        pattern = detail_foldtool::PatternOfLine(line);
        const std::vector<qint32>& m = line.meshPointIndexes;
        // Segment n joins points n and n + 1, so a line with 5 mesh points has segments 0 to 3,
        // and segment 4 is refused.
        if (seamSegment >= 0 && static_cast<std::size_t>(seamSegment) + 1 < m.size()) {
            first = m[static_cast<std::size_t>(seamSegment)];
            second = m[static_cast<std::size_t>(seamSegment) + 1];
        }
    }
    return pattern != nullptr && first >= 0 && second >= 0;
}

// Finds one triangle on each side of the hinge. For an internal line both belong to the same
// pattern and the one with the lower index becomes wing 0; for a seam, wing 0 is on the first line
// and wing 1 on the second. The outputs are complete only when it returns true.
bool AvatarWindowFoldPatternAction::FindWingTriangles(std::array<Pattern*, 2>& patterns,
                                                      std::array<int, 2>& triangles) const
{
    if (foldShape != nullptr) {
        Pattern* pattern = nullptr;
        int a = -1;
        int b = -1;
        if (!HingeOfSide(0, pattern, a, b))
            return false;
        const std::vector<int> found = detail_foldtool::TrianglesWith(*pattern, a, b);
        // An inner mesh edge is shared by exactly two triangles. An edge on the piece's rim has
        // one, which leaves no second wing to measure against.
        if (!vlAssert(found.size() == 2, __FILE__, __LINE__))
            return false;
        patterns = {pattern, pattern};
        triangles = {found[0], found[1]};
        return true;
    }
    for (int side = 0; side < 2; ++side) {
        Pattern* pattern = nullptr;
        int a = -1;
        int b = -1;
        if (!HingeOfSide(side, pattern, a, b))
            return false;
        const std::vector<int> found = detail_foldtool::TrianglesWith(*pattern, a, b);
        if (!vlAssert(!found.empty(), __FILE__, __LINE__))
            return false;
        patterns[static_cast<std::size_t>(side)] = pattern;
        triangles[static_cast<std::size_t>(side)] = found.front();
    }
    return true;
}

// Projects the picked point onto the hinge segment, so the pivot stays between the hinge's two
// vertices and follows the cloth as it moves. Without a hinge the picked point itself is returned.
vec3 AvatarWindowFoldPatternAction::GetFoldPivot() const
{
    Pattern* pattern = nullptr;
    int a = -1;
    int b = -1;
    if (!HingeOfSide(0, pattern, a, b))
        return foldPoint.GetPosition3D();
    float t = 0.f;
    return ClosestPointOnSegment3D(detail_foldtool::VertexOf(*pattern, a), detail_foldtool::VertexOf(*pattern, b),
                                   foldPoint.GetPosition3D(), t);
}

// Returns the fold in whole degrees, with 180 for flat cloth, and fills in the unit hinge
// direction and the two wing directions. If no pair of wing triangles is found it returns 180 and
// leaves the three vectors as the caller passed them.
int AvatarWindowFoldPatternAction::MeasureFoldAngle(vec3& hinge, vec3& wing0, vec3& wing1) const
{
    std::array<Pattern*, 2> patterns{};
    std::array<int, 2> triangles{};
    Pattern* pattern = nullptr;
    int a = -1;
    int b = -1;
    if (!FindWingTriangles(patterns, triangles) || !HingeOfSide(0, pattern, a, b))
        return 180;
    hinge = detail_foldtool::UnitOr(detail_foldtool::VertexOf(*pattern, b) - detail_foldtool::VertexOf(*pattern, a),
                                    vec3(1.f, 0.f, 0.f));
    const vec3 pivot = GetFoldPivot();
    vec3* wings[2] = {&wing0, &wing1};
    for (int k = 0; k < 2; ++k) {
        Pattern* side = nullptr;
        int h0 = -1;
        int h1 = -1;
        // The result can be ignored here, because FindWingTriangles has already succeeded with the
        // same hinge.
        HingeOfSide(k, side, h0, h1);
        const Pattern& wingPattern = *patterns[static_cast<std::size_t>(k)];
        const std::vector<quint32>& corners = wingPattern.GetTriangleIndices();
        const std::size_t base = 3 * static_cast<std::size_t>(triangles[static_cast<std::size_t>(k)]);
        int off = -1;
        // Looks for the corner that is not on the hinge. It must be compared with this side's own
        // vertices, as the two sides of a seam are numbered separately.
        for (int c = 0; c < 3; ++c) {
            const auto v = static_cast<int>(corners[base + static_cast<std::size_t>(c)]);
            if (v != h0 && v != h1)
                off = v;
        }
        if (!vlAssert(off >= 0, __FILE__, __LINE__))
            return 180;
        vec3 d = detail_foldtool::VertexOf(wingPattern, off) - pivot;
        // Removes the part along the hinge, leaving the wing at right angles to it; otherwise the
        // angle would depend on where the far corner sits along the hinge. With hinge (1, 0, 0),
        // an offset of (3, 4, 0) becomes (0, 4, 0) and then the unit vector (0, 1, 0).
        d = d - hinge * Dot(d, hinge);
        *wings[k] = detail_foldtool::UnitOr(d, vec3(1.f, 0.f, 0.f));
    }
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos would give
    // NaN.
    const float cosine = std::clamp(Dot(wing0, wing1), -1.f, 1.f);
    // The cast drops the fraction, so 89.7 degrees counts as 89.
    const int angle = static_cast<int>(std::acos(cosine) * 180.f / std::numbers::pi_v<float>);
    const vec3 normal = patterns[0]->GetTriangleNormal(triangles[0]);
    // The arc cosine covers 0 to 180 and cannot tell which way the cloth is folded. The normal of
    // wing 0's triangle decides: an angle of 90 stays 90 when wing 1 lies behind that triangle and
    // becomes 270 when it lies on the side the normal points to.
    return Dot(normal, wing1) >= 0.f ? 360 - angle : angle;
}

// Gives the hinge direction as the triangle of the wing that stays still runs through it. The
// stored vertex order of the hinge follows no facing, so the triangle's winding is what fixes the
// sign of the turn.
vec3 AvatarWindowFoldPatternAction::GetRotationAxis() const
{
    std::array<Pattern*, 2> patterns{};
    std::array<int, 2> triangles{};
    if (!FindWingTriangles(patterns, triangles))
        return vec3(1.f, 0.f, 0.f);
    const int fixed = gizmo.activeHandle == GizmoHandle::MoveX ? 1 : 0;
    Pattern* side = nullptr;
    int h0 = -1;
    int h1 = -1;
    HingeOfSide(fixed, side, h0, h1);
    const Pattern& pattern = *patterns[static_cast<std::size_t>(fixed)];
    const std::vector<quint32>& corners = pattern.GetTriangleIndices();
    const std::size_t base = 3 * static_cast<std::size_t>(triangles[static_cast<std::size_t>(fixed)]);
    for (int k = 0; k < 3; ++k) {
        const auto start = static_cast<int>(corners[base + static_cast<std::size_t>(k)]);
        // The modulo closes the triangle: after corner 2 the edge goes back to corner 0.
        const auto end = static_cast<int>(corners[base + static_cast<std::size_t>((k + 1) % 3)]);
        if ((start == h0 && end == h1) || (start == h1 && end == h0))
            return detail_foldtool::UnitOr(detail_foldtool::VertexOf(pattern, end) -
                                               detail_foldtool::VertexOf(pattern, start),
                                           vec3(1.f, 0.f, 0.f));
    }
    // The triangle was chosen because it holds both hinge vertices, and any two different corners
    // of a triangle share an edge, so the loop is expected to have returned.
    vlAssert(false, __FILE__, __LINE__);
    return vec3(1.f, 0.f, 0.f);
}

// A request to show is turned into a hide when nothing is picked or the simulation is running.
// Otherwise the frame is rebuilt from the mesh: columns 0 and 1 are the wings, 2 the hinge and 3
// the pivot. The wings meet at the fold angle, so the frame is generally not a pure rotation.
void AvatarWindowFoldPatternAction::ShowGizmo(bool show)
{
    if ((foldShape == nullptr && foldSeam == nullptr) || detail_foldtool::Simulating() || !show) {
        AvatarWindowNewGizmoAction::ShowGizmo(false);
        return;
    }
    vec3 hinge;
    vec3 wing0;
    vec3 wing1;
    MeasureFoldAngle(hinge, wing0, wing1);
    Matrix4 frame;
    frame.SetColumn(0, wing0);
    frame.SetColumn(1, wing1);
    frame.SetColumn(2, hinge);
    frame.SetColumn(3, GetFoldPivot());
    gizmoFrame = frame;
    AvatarWindowNewGizmoAction::ShowGizmo(true);
}

void AvatarWindowFoldPatternAction::SetHandleState(bool grabbed)
{
    AvatarWindowNewGizmoAction::SetHandleState(grabbed);
    // During a drag the frame belongs to UpdateGizmo, and a hidden gizmo must not be brought back
    // here.
    if (grabbed || folding || !gizmoShown)
        return;
    // The step undone may have taken the fold's line or seam away with it; the pointers are only
    // compared until the editor is found to hold them.
    const PatternEditor* editor = Library::GetPatternEditor();
    bool held = false;
    if (editor != nullptr && foldSeam != nullptr) {
        held = std::find(editor->seamLinePairs.begin(), editor->seamLinePairs.end(), foldSeam) !=
               editor->seamLinePairs.end();
    } else if (editor != nullptr && foldShape != nullptr) {
        for (const Pattern* pattern : editor->patterns)
            if (pattern != nullptr && std::find(pattern->InternalShapes.begin(), pattern->InternalShapes.end(),
                                                foldShape) != pattern->InternalShapes.end())
                held = true;
    }
    // Rebuilds the frame from the mesh if the hinge still exists. With no editor held stays false
    // and the gizmo is hidden.
    ShowGizmo(held);
}

bool AvatarWindowFoldPatternAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                               bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowNewGizmoAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    // The base class gets the press first. Once it has taken it, the current pick must survive, as
    // a handle drag works on it.
    if (handled)
        return answer;
    // Must be taken before DeselectAll, or the old selection would be lost to the undo step.
    SelectionList before = ToolSupport::CollectSelection();
    Library::DeselectAll();
    ClearPicks();
    // The hinge is picked anew at the press position instead of being copied from hover, whose
    // pointers may be out of date.
    const FoldTarget target = PickFoldTarget(position);
    if (target.shape != nullptr) {
        foldShape = target.shape;
        foldPoint = target.point;
        foldEdge = target.edge;
        foldShape->Select();
        ShowGizmo(true);
    } else if (target.seam != nullptr) {
        foldSeam = target.seam;
        seamSegment = target.segment;
        foldPoint = target.point;
        foldSeam->Select();
        ShowGizmo(true);
    } else {
        ShowGizmo(false);
    }
    if (cursorCode != nullptr)
        *cursorCode = 78;
    const bool changed = ToolSupport::RecordSelectionChange(std::move(before));
    // The press counts as handled only if it changed the selection and an undo editor exists;
    // picking the same hinge again returns false.
    if (changed && ToolSupport::UndoEditor() != nullptr) {
        handled = true;
        return true;
    }
    return false;
}

bool AvatarWindowFoldPatternAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowNewGizmoAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    hover = PickFoldTarget(position);
    if (cursorCode != nullptr)
        *cursorCode = 78;
    handled = true;
    return true;
}

// Prepares the fold and sets folding last of the setup steps, so every early return leaves the
// drag inactive.
void AvatarWindowFoldPatternAction::BeginHandleDrag(const vec2& /*mouse*/)
{
    FreeWorkData();
    Pattern* picked = foldPoint.pattern;
    // The picked triangle must lie within the mesh as it is now. With 30 corner entries, triangle
    // 9 ends at entry 29 and passes, while triangle 10 would need entry 32 and is refused.
    if (picked == nullptr || foldPoint.triangleIndex < 0 ||
        3 * static_cast<std::size_t>(foldPoint.triangleIndex) + 2 >= picked->GetTriangleIndices().size())
        return;
    if (!vlAssert(foldShape == nullptr || foldSeam == nullptr, __FILE__, __LINE__))
        return;
    const GizmoHandle handle = gizmo.activeHandle;
    // An internal line folds within the picked piece, whichever handle is held. For a seam the
    // handle chooses which of the two joined pieces moves, and any other handle starts no fold.
    Pattern* moving = nullptr;
    if (foldShape != nullptr)
        moving = picked;
    else if (foldSeam != nullptr && handle == GizmoHandle::MoveX)
        moving = detail_foldtool::PatternOfLine(foldSeam->first);
    else if (foldSeam != nullptr && handle == GizmoHandle::MoveY)
        moving = detail_foldtool::PatternOfLine(foldSeam->second);
    if (moving == nullptr)
        return;
    std::array<Pattern*, 2> patterns{};
    std::array<int, 2> triangles{};
    if (!FindWingTriangles(patterns, triangles))
        return;
    BuildFoldEdgeTable(*moving, edgeTable, edgeTriangles);
    // The wing that is not held stays in place; its triangle tells PrepareFold which side is
    // fixed. This must agree with the choice made in GetRotationAxis.
    const int fixed = handle == GizmoHandle::MoveX ? 1 : 0;
    moving->PrepareFold(edgeTable, edgeTriangles, edgeKinds, baseAngles, triangleGroups, foldShape, foldSeam,
                        triangles[static_cast<std::size_t>(fixed)]);
    movingPattern = moving;
    folding = true;

    // The step is recorded now, with the cloth as it is before the drag.
    Editor2D* editor = ToolSupport::UndoEditor();
    ClothController* cloth = Library::GetClothController();
    // Without an editor or cloth controller the drag still goes on, but no undo step is recorded.
    if (editor == nullptr || cloth == nullptr)
        return;
    // This is the stored value from before the drag, converted to degrees for the undo step. One
    // of the two pointers is set here, because moving was found through it.
    const float value = foldShape != nullptr ? foldShape->GetFoldValue() : foldSeam->foldValue;
    editor->PushBackUndoStack(
        std::make_unique<UnReChangeShapeWithFolding>(editor, cloth->patterns, cloth->seamLinePairs, foldShape, foldSeam,
                                                     moving, SeamLinePair::FoldAngleFromValue(value)));
}

void AvatarWindowFoldPatternAction::RotateFromMouse(const vec2& mouse)
{
    if (movingPattern == nullptr)
        return;
    // The angle is measured from the press position, so it is the whole turn since the press and
    // not the step since the last mouse move. It is applied together with baseAngles, taken when
    // the drag began.
    float angle = gizmo.RingAngle(mouse, gizmo.pressPosition, GetFoldPivot(), GetRotationAxis());
    if (foldSeam != nullptr && gizmo.activeHandle == GizmoHandle::MoveX && foldSeam->SameWindingAtSeam())
        angle = -angle;
    // The sign is turned once more here. A ring angle of 30 is normally applied as -30, but as 30
    // for the MoveX side of a seam whose sides have the same winding.
    movingPattern->ApplyFold(-angle, edgeTable, edgeTriangles, baseAngles, triangleGroups, edgeKinds, foldSeam);
}

// Refreshes the pivot and the held wing's column, leaving the other wing and the hinge as
// ShowGizmo set them. The returned angle is measured on the folded mesh, not taken from the mouse.
int AvatarWindowFoldPatternAction::UpdateGizmo()
{
    vec3 hinge;
    vec3 wing0;
    vec3 wing1;
    const int angle = MeasureFoldAngle(hinge, wing0, wing1);
    Matrix4 frame = gizmoFrame;
    frame.SetColumn(3, GetFoldPivot());
    if (gizmo.activeHandle == GizmoHandle::MoveX)
        frame.SetColumn(0, wing0);
    else if (gizmo.activeHandle == GizmoHandle::MoveY)
        frame.SetColumn(1, wing1);
    gizmoFrame = frame;
    return angle;
}

Matrix4 AvatarWindowFoldPatternAction::DragHandle(const vec2& mouse)
{
    // If BeginHandleDrag gave up, the frame is returned unchanged and the gizmo stays where it is.
    if (folding) {
        RotateFromMouse(mouse);
        UpdateGizmo();
    }
    return gizmoFrame;
}

void AvatarWindowFoldPatternAction::EndHandleDrag(const vec2& mouse)
{
    if (!folding)
        return;
    // The release position is applied before measuring, so the stored angle matches the cloth as
    // it is left. The work tables are needed for this and are freed last.
    RotateFromMouse(mouse);
    CommitFoldAngle(UpdateGizmo());
    FreeWorkData();
}

void AvatarWindowFoldPatternAction::CommitFoldAngle(int angle)
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    if (foldShape != nullptr) {
        // Compared in whole degrees, so a drag that ends on the stored angle writes nothing and
        // does not refresh the property page.
        if (angle == SeamLinePair::FoldAngleFromValue(foldShape->GetFoldValue()))
            return;
        // Other types of shape keep their stored fold value, though lastFoldAngle and the property
        // page are still updated for them.
        if (foldShape->type == ElementType::InternalShape)
            foldShape->SetFoldValue(SeamLinePair::FoldValueFromAngle(angle));
        lastFoldAngle = angle;
        if (frame != nullptr)
            frame->ShowPropertyPageFor(foldShape);
    } else if (foldSeam != nullptr) {
        if (angle == SeamLinePair::FoldAngleFromValue(foldSeam->foldValue))
            return;
        foldSeam->SetFoldValue(SeamLinePair::FoldValueFromAngle(angle));
        lastFoldAngle = angle;
        if (frame != nullptr)
            frame->ShowPropertyPageFor(foldSeam);
    }
}

int AvatarWindowFoldPatternAction::DrawScene(View3DBase& view, int width, int height)
{
    // Filled polygons are pushed back in depth so that lines drawn on the cloth's surface are not
    // hidden by it. The polygon attribute group includes the offset, so the pop restores the
    // earlier state.
    glPushAttrib(GL_POLYGON_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.f, 5.f);
    const int answer = AvatarWindowNewGizmoAction::DrawScene(view, width, height);
    glPopAttrib();
    return answer;
}

void AvatarWindowFoldPatternAction::DrawOverlay()
{
    ClothController* cloth = Library::GetClothController();
    // Returns before PushOverlayState, which keeps the attribute stack balanced with the pop at
    // the end.
    if (cloth == nullptr || Library::GetPatternEditor() == nullptr || cloth->IsActive())
        return;
    const IPatternHost& host = IPatternHost::Get();
    PushOverlayState();

    glLineWidth(host.GetAppearanceValue(QStringLiteral("AttachToAvatarTapeClothLineWidth")));
    ToolSupport::GlAppearanceColour(QStringLiteral("AttachToAvatarTapeClothColor"));
    for (const Pattern* pattern : cloth->patterns) {
        if (pattern == nullptr)
            continue;
        for (const Shape2D* shape : pattern->InternalShapes)
            if (shape != nullptr && shape->IsSelected())
                detail_foldtool::DrawShapeOnMesh(*pattern, *shape);
    }
    // The picked shape is not drawn again as hovered. The check that it is live comes before the
    // shape is used, since hover is kept between mouse moves.
    if (hover.shape != foldShape && detail_foldtool::IsLiveShape(*cloth, hover.point.pattern, hover.shape)) {
        ToolSupport::GlAppearanceColour(QStringLiteral("SelectingColor"));
        detail_foldtool::DrawShapeOnMesh(*hover.point.pattern, *hover.shape);
    }

    // The seams that can be folded: the picked one in the selection's colour, the one under the
    // cursor in the hover colour.
    const float seamWidth = host.GetAppearanceValue(QStringLiteral("SeamLinePairWidth3D"));
    for (const SeamLinePair* pair : cloth->seamLinePairs) {
        // The same closed test as in PickFoldTarget, so an open seam, which cannot be picked, is
        // not marked as foldable.
        if (pair == nullptr || !pair->show || !pair->IsSeamClosed())
            continue;
        detail_foldtool::DrawSeamOnGarment(*pair,
                                           pair == foldSeam ? QStringLiteral("AttachToAvatarTapeClothColor")
                                                            : QStringLiteral("AttachToAvatarTapeDefaultLineColor"),
                                           seamWidth);
    }
    // IsLiveSeam has to come before the reads of show and IsSeamClosed, because the hovered pair
    // may no longer exist.
    if (hover.seam != foldSeam && detail_foldtool::IsLiveSeam(*cloth, hover.seam) && hover.seam->show &&
        hover.seam->IsSeamClosed())
        detail_foldtool::DrawSeamOnGarment(*hover.seam, QStringLiteral("SelectingColor"), 4.f);
    glPopAttrib();
    AvatarWindowNewGizmoAction::DrawOverlay();
}

} // namespace Velira
