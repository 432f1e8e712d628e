// GLEW first: it refuses to follow gl.h.
#include <GL/glew.h>

#include "engine/tools/AvatarWindowGizmoAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/View2DBase.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/wind/WindController.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReClothTransforms.h"
#include "engine/undo/editing/UnReTransformer3D.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QKeyEvent>

namespace Velira {

namespace {

// Each mouse handler below asks this so that an input bound to panning, rotating or zooming the
// camera does not also act on the gizmo.
bool NavigationInput()
{
    const AVPreset& preset = AVPreset::Program();
    return IsPanningInput() || IsInputBindingActive(preset.GetRotationKeys(), preset.rotationMouse) ||
           IsInputBindingActive(preset.GetZoomKeys(), preset.zoomMouse);
}

// A range test on the enumerators: it holds as long as the scale handles stand together, and a
// handle inserted between ScaleX and ScaleUniform would be dragged as a scale.
bool IsScaleHandle(GizmoHandle handle)
{
    return handle >= GizmoHandle::ScaleX && handle <= GizmoHandle::ScaleUniform;
}

// Null when no link is registered or when the registered one is not an Editor2D, since
// dynamic_cast passes a null pointer through.
Editor2D* UndoEditor2D()
{
    return dynamic_cast<Editor2D*>(Services::Get<IPatternEditorLink>());
}

} // namespace

AvatarWindowGizmoAction::AvatarWindowGizmoAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects,
                                                 GizmoKind kind)
    : AvatarWindowPickingAction(camera, sceneObjects)
{
    gizmo.kind = kind;
    gizmo.camera = camera;
}

// The gizmo keeps a camera pointer of its own, so both are changed together; otherwise the handles
// would be drawn and dragged with the old camera while the picking used the new one.
void AvatarWindowGizmoAction::SetCamera(Camera* newCamera)
{
    AvatarWindowPickingAction::SetCamera(newCamera);
    gizmo.camera = newCamera;
}

void AvatarWindowGizmoAction::SetGizmoMode(int mode)
{
    // The range is tested before the cast, so a mode such as 4 or -1 leaves the present kind in
    // place.
    if (mode >= 0 && mode <= 3)
        gizmo.kind = static_cast<GizmoKind>(mode);
}

bool AvatarWindowGizmoAction::SetGizmoDisplayMode(int mode)
{
    if (mode < 0 || mode > 3)
        return false;
    gizmo.displayMode = static_cast<GizmoDisplayMode>(mode);
    return true;
}

bool AvatarWindowGizmoAction::ShowsGizmoOnHover() const
{
    return gizmo.displayMode == GizmoDisplayMode::NoHandles || gizmo.displayMode == GizmoDisplayMode::RotateHandles;
}

// Hovering and dragging share activeHandle, so this ends a drag as well as a highlight. It leaves
// gizmoShown alone: the gizmo stays visible with no handle chosen.
void AvatarWindowGizmoAction::ReleaseHandle()
{
    gizmo.activeHandle = GizmoHandle::None;
    gizmo.dragging = false;
    gizmo.relocateHighlight = false;
}

void AvatarWindowGizmoAction::ShowGizmo(bool shown)
{
    gizmoShown = shown;
    // An explicit show or hide overrides a pending return after an undo. KeyPress therefore sets
    // this flag after its call of ShowGizmo, not before.
    hiddenByUndoKey = false;
    if (!shown)
        ReleaseHandle();
}

void AvatarWindowGizmoAction::ResetState()
{
    AvatarWindowPickingAction::ResetState();
    ReleaseHandle();
}

void AvatarWindowGizmoAction::OnSimulationStart()
{
    ReleaseHandle();
}

// Clears the flag that GiveGizmoBack tests, whichever value is passed, so a gizmo hidden by Ctrl+Z
// has to be given back before this call.
void AvatarWindowGizmoAction::SetHandleState(bool grabbed)
{
    if (!grabbed)
        ReleaseHandle();
    // The undo or redo is over: what it did not give back stays hidden.
    hiddenByUndoKey = false;
}

// Acts just for a gizmo that Ctrl+Z took away, and not if its element has lost its selection by
// then. ShowGizmo clears the flag, so a second call does nothing.
void AvatarWindowGizmoAction::GiveGizmoBack()
{
    if (hiddenByUndoKey && CanShowGizmo())
        ShowGizmo(true);
}

// With false this merely lets go of the handle. With true the gizmo is hidden if the picked
// element is gone or no longer selected, and stays if that element is still among the selected.
void AvatarWindowGizmoAction::SetSelectionChanged(bool changed)
{
    if (!changed) {
        ReleaseHandle();
        return;
    }
    const Element* element = GetPickedElement();
    if (gizmoShown && (element == nullptr || !element->IsSelected()))
        ShowGizmo(false);
}

// Decides from the current state whether the gizmo may appear, while gizmoShown holds whether it
// is wanted. Drawing, picking and hovering need both, so a gizmo can stay wanted yet invisible and
// come back once its element is selected again.
bool AvatarWindowGizmoAction::CanShowGizmo() const
{
    if (relocating || Library::GetState().applicationMode == 0)
        return false;
    Element* element = GetPickedElement();
    // The gizmo moves what is selected: however the selection went (a click on nothing, the 2D
    // window, an undo, a new garment), the element it was shown for keeps no gizmo once it is not.
    if (element == nullptr || !element->IsSelected())
        return false;
    if (dynamic_cast<Pattern*>(element) != nullptr) {
        ClothController* cloth = Library::GetClothController();
        if (cloth == nullptr)
            return false;
        const bool simulating = cloth->IsActive();
        // These display modes rule the gizmo out just while the cloth is at rest. In mode 7 a
        // stopped simulation ends here with false, while a running one goes on to the tool tests
        // below.
        if (!simulating && cloth->displayMode >= 6 && cloth->displayMode <= 8)
            return false;
        const int toolId = MatMesh::currentToolId;
        // Tool 0 offers the gizmo on a pattern at rest and not during simulation; tools 13 to 16
        // need selected vertices; any other tool shows it in both states.
        if (toolId == 0)
            return !simulating;
        if (toolId >= 13 && toolId <= 16)
            return cloth->HasSelectedVertices();
        return true;
    }
    // For a mesh this answer is final, and the wider type tests below are not reached.
    if (const auto* mesh = dynamic_cast<const MatMesh*>(element))
        return mesh->IsTransformable();
    return dynamic_cast<Transformer3D*>(element) != nullptr || dynamic_cast<WindController*>(element) != nullptr ||
           dynamic_cast<Pin*>(element) != nullptr || dynamic_cast<Gizmo*>(element) != nullptr;
}

// Takes the orientation from the element but puts the picked centre into the translation column,
// so the handles stand where the user picked and not at the element's origin.
Matrix4 AvatarWindowGizmoAction::GizmoFrame() const
{
    Element* element = GetPickedElement();
    Matrix4 frame = element != nullptr ? element->GetMatrix() : Matrix4();
    frame.SetColumn(3, pickCenter);
    return frame;
}

// Uses the same conditions and the same frame as DrawOverlay, so that the handles that can be hit
// are the ones on screen. If one of the two changes, the other must follow.
void AvatarWindowGizmoAction::DrawGizmoForPicking(int x, int y)
{
    if (gizmoShown && CanShowGizmo())
        gizmo.Draw(true, GizmoFrame(), vec2(static_cast<float>(x), static_cast<float>(y)));
}

// The names drawn for picking are the GizmoHandle values themselves. A valid one becomes the
// active handle as a side effect, and the gizmo's id is returned, so the pick reports the gizmo as
// a whole and callers read the handle from gizmo.activeHandle. Names outside the range give 0 and
// change nothing.
std::uint32_t AvatarWindowGizmoAction::ResolveHandleName(std::uint32_t name, int x, int y)
{
    if (name < kFirstHandleName || name > kLastHandleName)
        return 0;
    gizmo.SetActiveHandle(GetPickedElement(), static_cast<GizmoHandle>(name), static_cast<float>(x),
                          static_cast<float>(y));
    return gizmo.id;
}

// The gizmo and the relocation ghost exclude each other, because CanShowGizmo answers false while
// relocating.
void AvatarWindowGizmoAction::DrawOverlay()
{
    if (gizmoShown && CanShowGizmo() && gizmo.camera != nullptr)
        gizmo.Draw(false, GizmoFrame(), vec2());
    Element* element = GetPickedElement();
    if (!relocating || !targetFound ||
        (dynamic_cast<Pattern*>(element) == nullptr && dynamic_cast<MatMesh*>(element) == nullptr))
        return;
    // A grey ghost of everything the relocation would move, at its destination.
    const Matrix4 matrix = RelocationMatrix();
    std::vector<Element*> moved;
    element->GetSelectedSubElements(moved);
    // A pattern's shape is drawn with the relocation matrix alone, whereas a mesh is first placed
    // by its own matrix and then moved, hence the product with the relocation on the left.
    for (Element* part : moved) {
        if (auto* pattern = dynamic_cast<Pattern*>(part); pattern != nullptr && pattern->matShape != nullptr)
            pattern->matShape->DrawShaded(matrix);
        else if (auto* mesh = dynamic_cast<MatMesh*>(part); mesh != nullptr && mesh->owner != nullptr)
            mesh->owner->DrawShaded(matrix * mesh->GetMatrix());
    }
}

void AvatarWindowGizmoAction::UpdatePickedPoint(const vec2& position)
{
    AvatarWindowPickingBase::UpdatePickedPoint(position);
    Element* element = GetPickedElement();
    if (element == nullptr)
        return;
    // Uses the same factor as TotalAngle, which subtracts this value from the scaled release
    // position. The two factors must stay equal, or a release without movement would give an angle
    // other than zero.
    grabReference = position * 0.007f;
    // The ring axis is fixed here, at the grab, because the drag turns the element; the undo
    // record made at the release needs the axis as it was taken at the press.
    if (gizmo.IsRing() && gizmo.camera != nullptr && static_cast<std::uint32_t>(gizmo.activeHandle) <= 300000005u)
        rotationAxis = gizmo.GetRingAxis(element);
}

bool AvatarWindowGizmoAction::KeyPress(QKeyEvent& event, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::KeyPress(event, cursorCode);
    if (!handled && event.key() == Qt::Key_Z && event.modifiers().testFlag(Qt::ControlModifier)) {
        // The undo may take the element away from where the gizmo stands: the gizmo goes. One that
        // does not show (its element is not selected, as after a mode switch) is left as it is, so
        // that an undo that selects the element again finds it there.
        if (gizmoShown && CanShowGizmo()) {
            // The order matters: ShowGizmo clears hiddenByUndoKey, so the flag can be raised only
            // after it.
            ShowGizmo(false);
            hiddenByUndoKey = true;
        }
        // Ctrl+Z is marked as handled even when no gizmo was showing, while the returned answer is
        // still that of the camera action.
        handled = true;
    }
    return answer;
}

bool AvatarWindowGizmoAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift,
                                         bool control, int* cursorCode)
{
    if (relocating) {
        // The camera sees the press first, so the view can be turned or moved during a relocation
        // without placing or cancelling anything.
        const bool navigation =
            AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
        if (handled)
            return navigation;
        // A press on nothing cancels; the relocation itself happens at the release.
        targetFound = PickRelocateTarget(position);
        if (!targetFound)
            relocating = false;
        // The press is used up even when it cancels, so it does not go on to pick whatever lies
        // under the mouse.
        handled = true;
        return true;
    }
    const bool answer =
        AvatarWindowPickingAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    // A press that picked something else (or a double-click that re-picked) grabs no handle.
    if (handled || !IsPlainSelectInput() || NavigationInput())
        return answer;
    // A press beside the handles hides the gizmo for the time being; MouseRelease shows it again
    // if the mouse has not moved and the element may still have one.
    if (gizmo.activeHandle == GizmoHandle::None) {
        ShowGizmo(false);
        return answer;
    }
    claimedByGizmo = true;
    gizmo.BeginRotate(position, pickCenter);
    // Records the grab reference and, for a ring, the rotation axis. This needs the active handle,
    // so it comes after the test for None.
    UpdatePickedPoint(position);
    // The counterpart is ReleaseHeldVertices, which MouseRelease calls at the end of a move, turn
    // or scale.
    if (ClothController* cloth = Library::GetClothController())
        cloth->HoldSelectedVertices();
    handled = true;
    return true;
}

// Serves three situations in turn: a relocation looking for its target, a drag with the left
// button, and plain hovering. The base class goes first in each, and what it has handled is not
// touched again.
bool AvatarWindowGizmoAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    if (relocating) {
        const bool navigation = AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
        if (handled)
            return navigation;
        // The overlay previews the placement on the target found.
        targetFound = PickRelocateTarget(position);
        return true;
    }
    const bool answer = AvatarWindowPickingAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    const bool plain = IsPlainSelectInput() && !NavigationInput();
    const bool dragging = plain && (CurrentInputState::Get().buttons & CurrentInputState::LeftButton) != 0;
    Element* element = GetPickedElement();
    if (dragging) {
        if (gizmo.activeHandle == GizmoHandle::None) {
            ShowGizmo(false);
            return answer;
        }
        if (gizmo.IsRing()) {
            // Turns by the step from the last mouse position, so the element follows live. The
            // undo record does not add these steps up: TotalAngle measures the whole turn anew at
            // the release.
            gizmo.Rotate(element, position, lastPosition, pickCenter, clothMoveMode);
            *cursorCode = 3;
        } else if (gizmo.IsMoveHandle()) {
            // Move works on a copy of the centre, which is stored afterwards so that the gizmo
            // travels along with the element.
            vec3 centre = pickCenter;
            gizmo.Move(element, position, lastPosition, centre, clothMoveMode);
            // A pin's gizmo stands on its vertex, which an attached pin keeps on the body whatever
            // the drag asks.
            if (dynamic_cast<Pin*>(element) != nullptr)
                UpdatePickCenter(element);
            else
                SetPickCenter(centre, pickNormal);
        } else if (IsScaleHandle(gizmo.activeHandle)) {
            gizmo.Scale(element, position, lastPosition);
            *cursorCode = gizmo.activeHandle == GizmoHandle::ScaleX         ? 8
                          : gizmo.activeHandle == GizmoHandle::ScaleUniform ? 5
                                                                            : 6;
        } else {
            // The Relocate handle ends up here: dragging it moves nothing, as its mode begins at
            // the release.
            return answer;
        }
        handled = true;
        return true;
    }
    // Hover.
    if (!gizmoShown || !CanShowGizmo() || camera == nullptr) {
        // Without a visible gizmo a handle left from an earlier hover must go, or the next press
        // would grab something that is not on screen.
        ReleaseHandle();
        *cursorCode = 0;
        return answer;
    }
    // The pick sets the active handle through ResolveHandleName. A pick that misses does not reset
    // it, so the old handle is dropped explicitly before it is read below.
    Element* hit = PickElement(position, PickGizmo, false, false, false, 12.f, 12.f, camera);
    if (hit != &gizmo)
        ReleaseHandle();
    const GizmoHandle handle = gizmo.activeHandle;
    if (handle == GizmoHandle::None) {
        *cursorCode = 0;
        // Leaves handled unset, so a derived tool can still put its own cursor in place of 0.
        return true;
    }
    handled = true;
    gizmo.relocateHighlight = handle == GizmoHandle::Relocate;
    if (gizmo.IsRing())
        *cursorCode = 3;
    else if (handle == GizmoHandle::MoveX || handle == GizmoHandle::ScaleX)
        *cursorCode = 8;
    else if (handle == GizmoHandle::MoveY || handle == GizmoHandle::MoveZ || handle == GizmoHandle::ScaleY ||
             handle == GizmoHandle::ScaleZ)
        *cursorCode = 6;
    else if (handle >= GizmoHandle::MoveXY && handle <= GizmoHandle::MoveXZ)
        *cursorCode = 9;
    else if (handle == GizmoHandle::ScaleUniform)
        *cursorCode = 5;
    else
        *cursorCode = 0;
    return true;
}

float AvatarWindowGizmoAction::TotalAngle(const vec2& release) const
{
    float angle = 0.f;
    if (gizmo.kind == GizmoKind::Screen && gizmo.activeHandle == GizmoHandle::RotateX)
        angle = release.y * 0.007f - grabReference.y;
    else if (gizmo.kind == GizmoKind::Screen && gizmo.activeHandle == GizmoHandle::RotateY)
        angle = release.x * 0.007f - grabReference.x;
    else if (gizmo.activeHandle == GizmoHandle::RotateZ)
        angle = gizmo.RingAngleZ(release, pressPosition, previousCenter, rotationAxis);
    else if (gizmo.edgeOn)
        angle = gizmo.RingAngleEdgeOn(release, pressPosition, previousCenter, rotationAxis);
    else
        angle = gizmo.RingAngle(release, pressPosition, previousCenter, rotationAxis);
    return gizmo.snapOffset + angle;
}

bool AvatarWindowGizmoAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    // Releasing a camera movement keeps the relocation going. Any other release applies it and
    // ends the mode, with or without a target, since ApplyRelocation does nothing when none was
    // found.
    if (relocating) {
        const bool navigation = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
        if (handled)
            return navigation;
        ApplyRelocation();
        relocating = false;
        handled = true;
        return true;
    }
    const bool answer = AvatarWindowPickingAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    if (!IsPlainSelectInput() || NavigationInput())
        return false;
    // Exact equality: the smallest movement between press and release already counts as a drag.
    const bool click = position == pressPosition;
    if (gizmo.activeHandle == GizmoHandle::None && !(CanShowGizmo() && click)) {
        ShowGizmo(false);
        return answer;
    }
    const CurrentInputState& input = CurrentInputState::Get();
    const bool keepHidden = input.IsKeyHeld(Qt::Key_W) || shiftHeld || controlHeld;
    ShowGizmo(!keepHidden);
    handled = true;
    Element* element = GetPickedElement();
    const GizmoHandle handle = gizmo.activeHandle;
    // A click on a handle changes nothing and so leaves no undo step. Relocate is excluded because
    // its step is made later, in ApplyRelocation.
    if (element != nullptr && handle != GizmoHandle::None && handle != GizmoHandle::Relocate && !click) {
        const bool clothElement = dynamic_cast<Pattern*>(element) != nullptr || dynamic_cast<Pin*>(element) != nullptr;
        IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
        std::vector<Element*> targets;
        element->GetSelectedSubElements(targets);
        if (clothElement && Library::GetClothController() != nullptr && editor != nullptr) {
            // Undo turns the cloth vertices back rather than whole pieces when they were turned
            // in the running simulation or with a cloth-window tool.
            const int toolId = MatMesh::currentToolId;
            const bool vertexMode =
                (Library::GetState().applicationMode == 1 && simulatingAtPress) || (toolId >= 13 && toolId <= 16);
            if (gizmo.IsRing()) {
                auto record = std::make_unique<UnReRotateCloth>(UndoEditor2D(), targets, previousCenter,
                                                                TotalAngle(position), rotationAxis, vertexMode);
                // Has to come before the push, which moves the record away and leaves this pointer
                // null.
                KeepClothOfPress(record->draggedCloth);
                editor->PushBackUndoStack(std::move(record));
                JoinPickSelection();
            } else if (gizmo.IsMoveHandle() && HasMoved())
                RecordClothMove(*element);
        } else if ((dynamic_cast<MatMesh*>(element) != nullptr || dynamic_cast<Transformer3D*>(element) != nullptr) &&
                   editor != nullptr) {
            if (gizmo.IsRing()) {
                editor->PushBackUndoStack(std::make_unique<UnReRotateTransformer3D>(
                    targets, rotationAxis, TotalAngle(position), previousCenter));
                JoinPickSelection();
            } else if (gizmo.IsMoveHandle())
                RecordTransformerMove(*element);
        }
    }
    if (handle == GizmoHandle::Relocate) {
        relocating = true;
        // Keeps DrawOverlay from drawing a ghost at an old destination until the next mouse move
        // has found a target.
        targetFound = false;
        // Makes the picked normal face the viewer: if it points along the view direction, say with
        // a dot product of 0.8, the sign becomes -1. It is settled once here, so turning the
        // camera during the relocation does not swap the side that is laid on the target.
        normalSign = Dot(pickNormal, ViewDirection()) > 0.f ? -1.f : 1.f;
        ReleaseHandle();
    } else {
        ReleaseHandle();
        if (ClothController* cloth = Library::GetClothController())
            cloth->ReleaseHeldVertices();
    }
    return true;
}

// The camera looks along the negative third column of its placement, so a positive dot product
// with this direction means that a normal points away from the viewer. Without a camera the view
// is taken to run along -Z.
vec3 AvatarWindowGizmoAction::ViewDirection() const
{
    if (camera == nullptr)
        return vec3(0.f, 0.f, -1.f);
    return Normalized3(camera->GetPlacement().GetColumn(2) * -1.f);
}

// Looks for cloth first and for the body second, and fills targetPoint and targetNormal when it
// returns true. The picked element itself is no target, so a hit on it falls through to the body
// test.
bool AvatarWindowGizmoAction::PickRelocateTarget(const vec2& position)
{
    int triangle = -1;
    vec3 weights;
    Pattern* hit = PickPatternTriangle(position, true, triangle, weights, camera);
    if (hit != nullptr && hit != GetPickedElement() && triangle >= 0) {
        targetPoint = hit->GetMeshPoint3D(triangle, weights);
        targetNormal = hit->GetTriangleNormal(triangle);
    } else if (!PickBodyTarget(position)) {
        return false;
    }
    // Cloth can be seen from either side and a triangle's winding may face away, so the normal is
    // turned towards the viewer and the placement lands on the visible side.
    if (Dot(targetNormal, ViewDirection()) > 0.f)
        targetNormal = targetNormal * -1.f;
    return true;
}

bool AvatarWindowGizmoAction::PickBodyTarget(const vec2& position)
{
    int triangle = -1;
    vec3 weights;
    int meshIndex = -1;
    int tapeIndex = -1;
    int tapeSegment = -1;
    float tapeParameter = 0.f;
    bool onBody = false;
    // The pick can also answer with a tape; onBody tells the two apart, and a tape is refused
    // below.
    if (!PickTapeOrBodyPoint(position, triangle, weights, meshIndex, tapeIndex, tapeSegment, tapeParameter, onBody,
                             camera))
        return false;
    const ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || !onBody || meshIndex < 0 ||
        static_cast<std::size_t>(meshIndex) >= cloth->collisionBodies.size())
        return false;
    const Mesh* body = cloth->collisionBodies[static_cast<std::size_t>(meshIndex)];
    if (body == nullptr || triangle < 0 || static_cast<std::uint32_t>(triangle) >= body->triangleCount)
        return false;
    // Three indices are stored per triangle, so triangle 4 has its corners at 12, 13 and 14.
    const std::uint32_t* corners = &body->triangleIndices[3 * static_cast<std::size_t>(triangle)];
    const vec3 a = body->GetVertex(static_cast<int>(corners[0]));
    const vec3 b = body->GetVertex(static_cast<int>(corners[1]));
    const vec3 c = body->GetVertex(static_cast<int>(corners[2]));
    // The weights blend the corners: (0.5, 0.5, 0) gives the middle of the edge from a to b.
    targetPoint = a * weights.x + b * weights.y + c * weights.z;
    targetNormal = Normalized3(TriangleCross(a, b, c));
    return true;
}

// Both the ghost in DrawOverlay and ApplyRelocation take their matrix from here, which keeps the
// preview and the final placement identical.
Matrix4 AvatarWindowGizmoAction::RelocationMatrix() const
{
    return MakeAlignMatrix(pickCenter, pickNormal * normalSign, targetPoint, Normalized3(targetNormal), 5.f);
}

void AvatarWindowGizmoAction::ApplyRelocation()
{
    Element* element = GetPickedElement();
    if (element == nullptr || !targetFound)
        return;
    // Computed once, before anything moves: it depends on pickCenter, which is updated at the end,
    // and the same matrix must serve the move, the undo record and the new centre.
    const Matrix4 matrix = RelocationMatrix();
    IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    std::vector<Element*> targets;
    element->GetSelectedSubElements(targets);
    if (auto* pattern = dynamic_cast<Pattern*>(element)) {
        ClothController* cloth = Library::GetClothController();
        if (cloth == nullptr)
            return;
        cloth->TransformSelectedPatterns(matrix);
        if (editor != nullptr) {
            SelectionList selection;
            Library::CollectSelectedElements(selection);
            // The record replays the whole placement, not a translation.
            auto record = std::make_unique<UnReTransformCloth>(UndoEditor2D(), pattern, std::move(targets),
                                                               std::move(selection), vec3(), false);
            // The constructor was given a zero vector as translation, so the real placement has to
            // be set before the record goes onto the stack.
            record->m_Matrix = matrix;
            if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
                if (frame->GetView2D() != nullptr)
                    frame->GetView2D()->Redraw();
                if (frame->GetView3D() != nullptr)
                    frame->GetView3D()->Redraw(false);
            }
            editor->PushBackUndoStack(std::move(record));
        }
        UpdatePickCenter(pattern);
        return;
    }
    auto* mesh = dynamic_cast<MatMesh*>(element);
    if (mesh == nullptr && dynamic_cast<Transformer3D*>(element) == nullptr)
        return;
    element->Transform(matrix);
    if (editor != nullptr) {
        // This record names its elements by id, so it keeps no pointers to them.
        std::vector<std::uint32_t> ids;
        for (const Element* target : targets)
            ids.push_back(target->id);
        editor->PushBackUndoStack(std::make_unique<UnReTransformTransformer3D>(std::move(ids), matrix));
    }
    // For a node with controllers the centre and normal are carried along by the matrix; in the
    // other cases they are determined afresh from the element.
    const Transformer3D* node = mesh != nullptr ? mesh->GetNode() : nullptr;
    if (node != nullptr && !node->controllers.empty())
        SetPickCenter(matrix.TransformPoint(pickCenter), Normalized3(matrix.TransformVector(pickNormal)));
    else
        UpdatePickCenter(element);
}

// ---- The default tool ---------------------------------------------------------------------------------

AvatarWindowMoveObjectAction::AvatarWindowMoveObjectAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects,
                                                           GizmoKind kind)
    : AvatarWindowGizmoAction(camera, sceneObjects, kind)
{
    // During construction a virtual call does not reach overrides in a derived tool, so such a
    // tool has to set its own tab target.
    ApplyToolDisplayMode();
    InitTabTarget();
}

// A selected arrangement volume or point takes precedence, and one call deletes just the first one
// found, leaving the rest of the selection alone. Otherwise the deletion goes to the editor, and
// the answer is true whatever the base call returns.
bool AvatarWindowMoveObjectAction::DeleteSelection()
{
    if (Library::GetState().applicationMode == 3)
        return false;
    if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
        SelectionList selection;
        Library::CollectSelectedElements(selection);
        for (const SelectedElement& entry : selection) {
            Element* element = entry.GetElement();
            if (element == nullptr)
                continue;
            if (element->type == ElementType::Pan) {
                frame->DeleteArrangementVolume(element);
                return true;
            }
            if (element->type == ElementType::Arrangement) {
                frame->DeleteArrangementPoint(element);
                return true;
            }
        }
    }
    if (Services::Get<IPatternEditorLink>() == nullptr)
        return false;
    // The 2D window deletes the editor's selection with undo.
    AvatarWindowAction::DeleteSelection();
    return true;
}

int AvatarWindowMoveObjectAction::DrawScene(View3DBase& view, int width, int height)
{
    // Stays null outside a relocation, which skips both the change of the draw modes and their
    // restoring.
    ClothController* cloth = relocating ? Library::GetClothController() : nullptr;
    std::vector<int> drawModes;
    if (cloth != nullptr) {
        for (Pattern* pattern : cloth->patterns) {
            MatShape* shape = pattern != nullptr ? pattern->matShape : nullptr;
            // Null patterns and patterns without a shape get an entry too, so that the index in
            // drawModes matches the one in cloth->patterns when the modes are put back.
            drawModes.push_back(shape != nullptr ? shape->GetMeshDrawMode() : 0);
            if (shape != nullptr && pattern->IsSelected())
                shape->SetMeshDrawMode(4);
        }
    }
    const int answer = AvatarWindowGizmoAction::DrawScene(view, width, height);
    if (cloth != nullptr) {
        // Bounded by both lists, so a change in the number of patterns during the drawing cannot
        // lead past the end of either.
        for (std::size_t i = 0; i < cloth->patterns.size() && i < drawModes.size(); ++i) {
            Pattern* pattern = cloth->patterns[i];
            if (pattern != nullptr && pattern->matShape != nullptr)
                pattern->matShape->SetMeshDrawMode(drawModes[i]);
        }
    }
    return answer;
}

void AvatarWindowMoveObjectAction::DrawOverlay()
{
    if (ClothController* cloth = Library::GetClothController()) {
        // Saves the lighting switch and the depth function, which are changed for the selection
        // lines and must not leak into the gizmo drawn after the pop.
        glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_LIGHTING);
        // Lines lying exactly on the cloth have the same depth as it; GL_LEQUAL lets them pass
        // where GL_LESS would drop them.
        glDepthFunc(GL_LEQUAL);
        for (const Pattern* pattern : cloth->patterns) {
            if (pattern != nullptr)
                pattern->DrawSelectionOnMesh(false, true);
        }
        if (const PatternEditor* editor = Library::GetPatternEditor()) {
            // A piping's strip is drawn according to the selection of the piping, not that of the
            // strip's own pattern.
            for (const Piping* piping : editor->pipings) {
                const Pattern* strip = piping != nullptr ? piping->pipingPattern : nullptr;
                if (strip != nullptr && !piping->IsHidden() && piping->IsSelected() && strip->matShape != nullptr)
                    strip->DrawSelectionOnMesh(true, true);
            }
        }
        glPopAttrib();
    }
    AvatarWindowGizmoAction::DrawOverlay();
}

void AvatarWindowMoveObjectAction::ApplyToolDisplayMode()
{
    if (ClothController* cloth = Library::GetClothController())
        SetClothDisplayMode(cloth->secondDisplayMode);
}

bool AvatarWindowMoveObjectAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                              bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowGizmoAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    // A handled press keeps the cursor chosen by the base classes; the tool's own cursor is for
    // the unhandled ones.
    if (!handled)
        *cursorCode = kCursor;
    return answer;
}

bool AvatarWindowMoveObjectAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowGizmoAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    *cursorCode = kCursor;
    return true;
}

bool AvatarWindowMoveObjectAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowGizmoAction::MouseRelease(position, screenPosition, cursorCode);
    if (!handled)
        *cursorCode = kCursor;
    return answer;
}

// Claims Q without modifiers when gizmoType is 0 and at least one cloth vertex is selected, which
// is when KeyPress has vertices to pin or unpin.
bool AvatarWindowMoveObjectAction::TakesKey(const QKeyEvent& event) const
{
    if (event.key() != Qt::Key_Q || event.modifiers() != Qt::NoModifier || Library::GetState().gizmoType != 0)
        return false;
    const ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return false;
    ClothController::VertexSet selected;
    cloth->GetSelectedVertices(selected);
    return !selected.empty();
}

bool AvatarWindowMoveObjectAction::KeyPress(QKeyEvent& event, int* cursorCode)
{
    const bool answer = AvatarWindowGizmoAction::KeyPress(event, cursorCode);
    if (handled)
        return answer;
    // With the divided gizmo Q chooses the gizmo's display mode in the main window.
    if (event.key() != Qt::Key_Q || Library::GetState().gizmoType != 0)
        return false;
    // Set before the checks below, so Q counts as handled even when there is no cloth or no
    // selected vertex and the return value is false.
    handled = true;
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return false;
    ClothController::VertexSet selected;
    cloth->GetSelectedVertices(selected);
    if (selected.empty())
        return false;
    // The last picked vertex counts as pinned also when a vertex sewn to it carries the pin.
    const bool pinned = cloth->PatternAtIndex(cloth->pickedPattern) != nullptr && cloth->pickedVertex >= 0 &&
                        cloth->IsVertexPinnedInWeldedGroup({cloth->pickedPattern, cloth->pickedVertex});
    // The last picked vertex decides for the whole selection. With five vertices selected, two of
    // them pinned, and an unpinned one picked last, pins are requested for all five; had a pinned
    // one been picked last, removal would be requested for all five.
    if (pinned) {
        cloth->RemovePinsAtVertices(selected);
    } else {
        // Advanced once per key press and before the pins are made, not once per vertex.
        ++Pin::groupCounter;
        cloth->CreatePinsAtVertices(selected);
        cloth->ReleaseHeldVertices();
    }
    return true;
}

} // namespace Velira
