/*
 * Runs the select, drag and record cycle of the picking tools in the avatar window.
 * BeforeFilteredPress notes the simulation state, then a press goes through ClickSelect, which
 * picks an element, changes the selection and pushes an undo step if it differs. Moves shift the
 * picked element parallel to the view, and the release pushes one record for the whole drag and
 * joins the click's selection step to it. The picked element, pickCenter and the remembered step
 * carry the gesture from one call to the next. A release on the popup menu binding selects first
 * and then opens a menu.
 */
#include "engine/tools/AvatarWindowPickingAction.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/tools/ElementContextMenu.h"
#include "engine/tools/Gizmo.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReClothTransforms.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/undo/editing/UnReTransformer3D.h"

#include <QtCore/Qt>

#include <cmath>

namespace Velira {

namespace {

// Element type of the gizmo handles (the gizmo and the texture tool's handle element).
constexpr qint32 kHandleType = 36;

bool IsWindowTool(int id)
{
    return id >= 13 && id <= 16;
}

bool IsTextureTool(int id)
{
    return id == 6 || id == 12;
}

// Takes ownership in every case: without an editor link the record is destroyed on return and the
// change has no undo step.
void PushRecord(std::unique_ptr<UnReFunction> record)
{
    if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>())
        editor->PushBackUndoStack(std::move(record));
}

Editor2D* UndoEditor()
{
    // The cast also yields null when no link is registered, so callers need one null test for both
    // cases.
    return dynamic_cast<Editor2D*>(Services::Get<IPatternEditorLink>());
}

vec3 VertexOf(const Pattern& pattern, qint32 vertex)
{
    const auto v = static_cast<std::size_t>(vertex);
    // Positions are packed as three values per vertex: vertex 4 reads indices 12 to 14 and needs
    // at least 15 values. A negative or too large index gives the zero vector instead of a read
    // outside the array.
    if (vertex < 0 || 3 * v + 2 >= pattern.positions3D.size())
        return {};
    return {pattern.positions3D[3 * v], pattern.positions3D[3 * v + 1], pattern.positions3D[3 * v + 2]};
}

// The first selected pin of the piece: its own, then its outline lines'.
Element* FirstSelectedItem(const Pattern& pattern)
{
    if (pattern.Pins != nullptr) {
        for (Pin* pin : *pattern.Pins)
            if (pin != nullptr && pin->IsSelected())
                return pin;
    }
    for (const Line* line : pattern.m_LineList) {
        if (line == nullptr)
            continue;
        for (Pin* pin : line->m_Pins)
            if (pin != nullptr && pin->IsSelected())
                return pin;
    }
    return nullptr;
}

bool IsSkeletonShown()
{
    const Transformer3D* node = Library::GetAvatar().GetAvatarNode();
    return node != nullptr && node->jointMarker;
}

bool IsDividedGizmo()
{
    return Library::GetState().gizmoType != 0;
}

// The manipulator of the divided gizmo (1, 2 or 3, chosen with Q, W and E): the program's current
// gizmo display mode.
int DividedManipulator()
{
    return static_cast<int>(Gizmo::currentDisplayMode);
}

// True while a panning, rotation or zoom binding is active. Presses, drags and releases test it so
// that moving the camera never selects or drags an element.
bool AnyNavigation()
{
    const AVPreset& preset = AVPreset::Program();
    return IsPanningInput() || IsInputBindingActive(preset.GetRotationKeys(), preset.rotationMouse) ||
           IsInputBindingActive(preset.GetZoomKeys(), preset.zoomMouse);
}

} // namespace

AvatarWindowPickingAction::AvatarWindowPickingAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowCameraAction(camera), AvatarWindowPickingBase(sceneObjects)
{
    pickCenter = vec3();
    pickNormal = vec3(0.f, 1.f, 0.f);
}

// Has to run before the press is processed, because the selection may change the cloth. The shape
// is captured only while the simulation runs. pressSelectionStep is cleared for the new gesture,
// but pickSelectionStep stays, so a drag of something picked by an earlier click can still join
// that click's step.
void AvatarWindowPickingAction::BeforeFilteredPress()
{
    ClothController* cloth = Library::GetClothController();
    simulatingAtPress = cloth != nullptr && cloth->IsActive();
    clothAtPress.reset();
    if (simulatingAtPress)
        clothAtPress = ClothShapeState::Take(cloth->patterns);
    claimed = claimedByGizmo = false;
    pressSelectionStep = -1;
}

void AvatarWindowPickingAction::ResetState()
{
    ClearPickedElement();
    // The step and its record pointer are cleared as a pair, since JoinPickSelection trusts the
    // index only while the pointer matches.
    pickSelectionStep = -1;
    pickSelectionRecord = nullptr;
}

void AvatarWindowPickingAction::ResetPicking()
{
    // The vertex lit under the pointer stays lit: a click of the mesh tools clears the selection
    // before it picks that vertex, and the next move of the pointer looks again anyway.
    pickedPatternIndex = -1;
    pickedVertexIndex = -1;
    if (ClothController* cloth = Library::GetClothController())
        cloth->ClearPickedVertices();
}

bool AvatarWindowPickingAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                           bool shift, bool control, int* cursorCode)
{
    bool answer =
        AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    doubleClicked = doubleClick;
    const int toolId = MatMesh::currentToolId;
    // These tool ids get only the camera action's press; the general click selection below must
    // not run for them.
    if (handled || (toolId >= 2 && toolId <= 5) || (toolId >= 29 && toolId <= 31))
        return answer;
    if (!IsPlainSelectInput() || AnyNavigation())
        return answer;
    if (Library::GetClothController() != nullptr && !shift && !control)
        ++Pin::groupCounter;
    // A shown skeleton takes precedence over the tool: its mask is used even with a window tool
    // active.
    const int mask = IsSkeletonShown() ? 260 : (IsWindowTool(toolId) ? 133 : 0x2fff);
    ClickSelect(position, mask, answer, doubleClick);
    return answer;
}

// Selects in three stages: choose the target and whether to clear the selection, apply that, then
// compare the selection before and after to decide on an undo step. Early returns leave result as
// the caller set it unless they assign it first.
void AvatarWindowPickingAction::ClickSelect(const vec2& position, int mask, bool& result, bool doubleClick)
{
    if (camera == nullptr)
        return;
    const int toolId = MatMesh::currentToolId;
    Element* hit = PickElement(position, mask, false, false, false, 12.f, 12.f, camera);
    Element* current = GetPickedElement();
    // A hit that is already selected becomes the current element, so clicking another member of a
    // multiple selection is judged against that member and not the one picked before.
    if (hit != nullptr && hit->IsSelected())
        current = hit;
    // Must be collected before anything is deselected or picked; it is both the comparison base
    // and the undo side of the selection record.
    SelectionList before;
    Library::CollectSelectedElements(before);

    ClothController* cloth = Library::GetClothController();
    clothMoveMode = cloth != nullptr && (simulatingAtPress || IsWindowTool(toolId));
    vec3 origin;
    vec3 direction;
    // Mouse y grows downwards and the ray wants it growing upwards: in a viewport 600 high, y 100
    // becomes 500.
    MouseRay(*camera, position.x, static_cast<float>(camera->viewportHeight) - position.y, origin, direction);
    Qt::KeyboardModifiers modifiers;
    if (shiftHeld)
        modifiers |= Qt::ShiftModifier;
    if (controlHeld)
        modifiers |= Qt::ControlModifier;

    // Arrangement clicks end here without a selection record, and arrangementClick keeps the
    // release from recording a cloth move. The result is false although the press is handled.
    if (dynamic_cast<Arrangement*>(hit) != nullptr) {
        arrangementClick = true;
        hit->PickSelect(origin, direction, Qt::LeftButton, modifiers);
        result = false;
        UpdatePickCenter();
        handled = true;
        return;
    }
    arrangementClick = false;

    const bool modified = shiftHeld || controlHeld;
    Element* target = nullptr;
    bool clearFirst = false;
    bool keptCurrent = false;
    if (current == nullptr) {
        target = hit;
        clearFirst = !modified;
    } else if (hit != nullptr && hit->type == kHandleType) {
        // A hit on a handle keeps the current element and the selection. It is passed on to
        // PickSelect only by a double click, because keptCurrent blocks picksTarget otherwise.
        target = current;
        keptCurrent = true;
    } else if (hit != nullptr && hit->type == current->type) {
        if (modified) {
            // Without a hovered vertex these tools ignore a modified click on a piece, so the
            // vertices selected so far survive a miss.
            if ((toolId == 13 || toolId == 14) && dynamic_cast<Pattern*>(hit) != nullptr && !hoverVertex) {
                result = false;
                return;
            }
            target = hit;
        } else {
            if (auto* pattern = dynamic_cast<Pattern*>(hit)) {
                // A plain click on a selected piece normally keeps the selection, so that all of
                // it can be dragged. Selected cloth vertices are the exception: they force a
                // clear, after which the piece is picked afresh.
                if (!IsWindowTool(toolId) && cloth != nullptr && cloth->HasSelectedVertices())
                    clearFirst = true;
                if (IsWindowTool(toolId)) {
                    // Window tools judge the clicked vertex, not the piece: a press on a selected
                    // vertex keeps the whole vertex selection for a drag, and a press elsewhere
                    // starts over.
                    if (!pattern->IsVertexSelectedAt(origin, direction))
                        clearFirst = true;
                } else if (!hit->IsSelected()) {
                    clearFirst = true;
                }
            } else {
                clearFirst = !hit->IsSelected();
            }
            if (!clearFirst && !IsTextureTool(toolId))
                handled = true;
            target = hit;
        }
    } else if (modified) {
        // With Shift or Control, a hit of another type or on nothing does not change the
        // selection. The window tools make an exception when a vertex is hovered and the current
        // element is of their own kind, a pin for 15 and 16 or a piece for 13 and 14.
        const bool hoverTool = ((toolId == 15 || toolId == 16) && dynamic_cast<Pin*>(current) != nullptr) ||
                               ((toolId == 13 || toolId == 14) && dynamic_cast<Pattern*>(current) != nullptr);
        if (hoverTool && !hoverVertex) {
            result = false;
            return;
        }
        if (hoverTool)
            target = hit;
        else
            handled = true;
    } else if (hit != nullptr && hit->type == kHandleType) {
        target = hit;
    } else {
        // A plain click on another type, or on nothing, replaces the selection. With no hit the
        // target stays null, so the clear below is all that happens.
        clearFirst = true;
        target = hit;
        // A plain click on nothing deselects everything, the picked element too: the menu of a right
        // click there is the window's, not the one of the element picked before. The window tools'
        // menu stays the one of the pins they picked.
        if (hit == nullptr && !IsWindowTool(toolId))
            SetPickedId(0);
    }

    // The texture tools work on a piece or a print laid over it; a click on anything else leaves
    // the selection as it was.
    const bool picksTarget = target != nullptr && (!keptCurrent || doubleClick);
    if (picksTarget && IsTextureTool(toolId) && dynamic_cast<Pattern*>(target) == nullptr &&
        dynamic_cast<PrintOverlayMatMesh*>(target) == nullptr)
        return;
    // Clearing waits until all the early returns are past, so a refused click cannot lose the
    // selection.
    if (clearFirst)
        Library::DeselectAll();
    if (picksTarget) {
        auto* pattern = dynamic_cast<Pattern*>(target);
        if (pattern != nullptr && IsWindowTool(toolId) && !hoverVertex) {
            // Without a hovered vertex only a click on a selected mesh vertex keeps the pattern.
            if (pattern->IsVertexSelectedAt(origin, direction)) {
                // PickSelect comes after the clear; the other order would deselect what was just
                // picked.
                pattern->PickSelect(origin, direction, doubleClick, true, modifiers);
            } else {
                SetPickedId(0);
                target = nullptr;
            }
        } else if (pattern != nullptr) {
            pattern->PickSelect(origin, direction, doubleClick, true, modifiers);
            // With W held the click works on the piece's first selected item.
            if (CurrentInputState::Get().IsKeyHeld(Qt::Key_W)) {
                if (Element* item = FirstSelectedItem(*pattern))
                    target = item;
            }
        } else {
            target->PickSelect(origin, direction, Qt::LeftButton, modifiers);
        }
        if (target != nullptr) {
            // The picked id is set from target only now, because the W key may have replaced the
            // piece by one of its pins. Later moves and the release find their element through
            // this id.
            SetPickedId(target->id);
            UpdatePickCenter(target);
            if (!IsTextureTool(toolId))
                handled = true;
        }
    }
    UpdatePickedPoint(position);
    SelectionList after;
    Library::CollectSelectedElements(after);
    const bool wHeld = CurrentInputState::Get().IsKeyHeld(Qt::Key_W);
    // An unchanged selection gets no undo step, and neither does a click with W held, even if it
    // changed something. Instead the first selected element becomes the frame's current one,
    // except with the divided gizmo, where nothing more happens.
    if (wHeld || IsSameSelection(before, after)) {
        if (IsDividedGizmo())
            return;
        MainFrameBase* frame = Services::Get<MainFrameBase>();
        if (frame != nullptr && !after.empty())
            frame->SetCurrentElement(after.front().GetElement());
    } else {
        PushRecord(std::make_unique<UnReSelection>(UndoEditor(), std::move(before), std::move(after)));
        if (const Editor2D* editor = UndoEditor()) {
            // The push leaves curStackPos on the new record. Its index and address are kept so
            // that a later drag can recognise the step; the pointer is not owned and is only
            // compared, never followed.
            pressSelectionStep = editor->curStackPos;
            pickSelectionStep = editor->curStackPos;
            pickSelectionRecord = pickSelectionStep >= 0 && pickSelectionStep < int(editor->undoStack.size())
                                      ? editor->undoStack[std::size_t(pickSelectionStep)].get()
                                      : nullptr;
        }
    }
    result = target != nullptr;
}

bool AvatarWindowPickingAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
    const int toolId = MatMesh::currentToolId;
    if (handled || !IsPlainSelectInput() || AnyNavigation() || claimed || claimedByGizmo || IsTextureTool(toolId))
        return answer;
    // Nothing is dragged while an animation plays.
    if (Library::GetState().applicationMode == 0 && Library::GetMainTimeLine().IsActive())
        return answer;
    // Hidden before the tests below, so the gizmo disappears even when this move drags nothing.
    ShowGizmo(false);
    Element* element = GetPickedElement();
    if (element == nullptr || shiftHeld || controlHeld || toolId == 2 || camera == nullptr) {
        *cursorCode = 0;
        return answer;
    }
    handled = true;
    const Matrix4 placement = camera->GetPlacement();
    vec3 right = placement.GetColumn(0);
    vec3 up = placement.GetColumn(1);
    // The columns may carry a scale, which would otherwise stretch the movement; only their
    // directions are wanted.
    Normalize3(right);
    Normalize3(up);
    // The pixel step becomes a length on the near plane, whose width is twice halfWidth. In a
    // viewport 1000 wide with halfWidth 0.5, 10 pixels give 0.01. The vertical step is negated
    // because window y grows downwards.
    const float dx =
        (position.x - lastPosition.x) / static_cast<float>(camera->viewportWidth) * 2.f * camera->halfWidth;
    const float dy =
        (position.y - lastPosition.y) / static_cast<float>(camera->viewportHeight) * -2.f * camera->halfHeight;
    // Perspective makes lengths grow in proportion to the distance from the eye. With the pick
    // center five times as far away as the near plane, a step of 0.01 there becomes 0.05, so the
    // element stays under the mouse.
    const float scale = camera->GetDistanceFromEye(pickCenter) / camera->nearPlane;
    const vec3 movement = (right * dx + up * dy) * scale;
    // The divided gizmo's first and third manipulators leave the cloth of the window tools in place.
    if (IsWindowTool(toolId) && IsDividedGizmo() && (DividedManipulator() == 1 || DividedManipulator() == 3))
        return answer;

    if (dynamic_cast<Pattern*>(element) != nullptr || dynamic_cast<Pin*>(element) != nullptr) {
        element->Translate(movement);
    } else if (dynamic_cast<Transformer3D*>(element) != nullptr) {
        // A scene node is moved through its selected parts, the same list RecordTransformerMove
        // later stores by id.
        std::vector<Element*> parts;
        element->GetSelectedSubElements(parts);
        for (Element* part : parts)
            part->Translate(movement);
    }
    // The center travels with the element; its distance from previousCenter is what the release
    // records.
    SetPickCenter(pickCenter + movement, pickNormal);
    *cursorCode = 9;
    return true;
}

// Answers for a pin with the vertex it sits on, and for a piece with the vertex the cloth
// controller holds as picked. Other elements, and a piece without a picked vertex, give false and
// leave position untouched, so callers need a fallback.
bool AvatarWindowPickingAction::PickedVertexPosition(const Element& element, vec3& position) const
{
    ClothController* cloth = Library::GetClothController();
    if (const auto* pin = dynamic_cast<const Pin*>(&element)) {
        const Pattern* pattern = pin->FindPattern();
        if (pattern == nullptr)
            return false;
        position = VertexOf(*pattern, pin->vertexIndex);
        return true;
    }
    if (dynamic_cast<const Pattern*>(&element) != nullptr && cloth != nullptr && cloth->pickedPattern >= 0 &&
        cloth->pickedVertex >= 0) {
        const Pattern* picked = cloth->PatternAtIndex(cloth->pickedPattern);
        if (picked == nullptr)
            return false;
        position = VertexOf(*picked, cloth->pickedVertex);
        return true;
    }
    return false;
}

bool AvatarWindowPickingAction::HasMoved() const
{
    Element* element = GetPickedElement();
    if (element == nullptr)
        return false;
    // The real vertex is preferred to pickCenter, because cloth need not follow the mouse exactly.
    // The limit absorbs rounding: a shift of 0.000005 counts as no move, one of 0.00002 as a move.
    vec3 now;
    if (!PickedVertexPosition(*element, now))
        now = pickCenter;
    return Length(now - pickedPoint) >= 1e-5f;
}

void AvatarWindowPickingAction::RecordClothMove(Element& element)
{
    std::vector<Element*> parts;
    element.GetSelectedSubElements(parts);
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    ClothController* cloth = Library::GetClothController();
    // The mouse movement is the fallback displacement. When a vertex was picked, its own travel
    // since the press replaces it, so the record holds what the cloth really did. Cloth is moved
    // for a pin, for a piece with a picked vertex only in clothMoveMode, and otherwise not at all.
    vec3 displacement = pickCenter - previousCenter;
    bool moveCloth = false;
    vec3 vertex;
    if (cloth != nullptr && cloth->pickedPattern >= 0 && cloth->pickedVertex >= 0 &&
        dynamic_cast<Pattern*>(&element) != nullptr && PickedVertexPosition(element, vertex)) {
        displacement = vertex - pickedPoint;
        moveCloth = clothMoveMode;
    } else if (dynamic_cast<Pin*>(&element) != nullptr && PickedVertexPosition(element, vertex)) {
        displacement = vertex - pickedPoint;
        moveCloth = true;
    }
    auto record = std::make_unique<UnReTransformCloth>(UndoEditor(), &element, parts, std::move(selection),
                                                       displacement, moveCloth);
    // The shape from the press goes in before the push, which gives the record away. Joining comes
    // after the push, since it merges the selection step with the current one.
    KeepClothOfPress(record->draggedCloth);
    PushRecord(std::move(record));
    JoinPickSelection();
}

void AvatarWindowPickingAction::JoinPressSelection()
{
    // A gesture that works on what its own press found (a pinning box) owes nothing to an earlier
    // click: joining that click's step would let one undo take back a selection made before it.
    if (Editor2D* editor = UndoEditor(); editor != nullptr && pressSelectionStep >= 0)
        editor->JoinSelectionStepWithCurrent(pressSelectionStep);
    // All three are cleared even when nothing was joined, so a second drag cannot claim the same
    // click again.
    pressSelectionStep = -1;
    pickSelectionStep = -1;
    pickSelectionRecord = nullptr;
}

void AvatarWindowPickingAction::JoinPickSelection()
{
    // A drag on the gizmo, or on what a click picked before, follows the click's own step: that
    // step is still the one the click made when it lies just below the drag's.
    Editor2D* editor = UndoEditor();
    // A step found by this press wins; only without one is the earlier click's step considered.
    // The index alone is not enough: if the click's record was at 5 and undoing and new work have
    // put another there, 5 is still in range, and the pointer comparison is what rejects it.
    if (editor != nullptr && pressSelectionStep < 0 && pickSelectionRecord != nullptr && pickSelectionStep >= 0 &&
        pickSelectionStep < int(editor->undoStack.size()) &&
        editor->undoStack[std::size_t(pickSelectionStep)].get() == pickSelectionRecord)
        pressSelectionStep = pickSelectionStep;
    JoinPressSelection();
}

void AvatarWindowPickingAction::KeepClothOfPress(DraggedClothStates& states)
{
    ClothController* cloth = Library::GetClothController();
    if (cloth != nullptr && clothAtPress.has_value())
        states.Keep(cloth->patterns, std::move(*clothAtPress));
    // A moved-from optional still counts as filled, so it is emptied here; a second call in the
    // same gesture then has nothing to hand over.
    clothAtPress.reset();
}

// Stores the whole drag as one translation, applied by element id, so the record does not depend
// on the element pointers staying valid. A center that went from x 1 to x 3 gives a translation of
// 2, however many moves it took.
void AvatarWindowPickingAction::RecordTransformerMove(Element& element)
{
    std::vector<Element*> parts;
    element.GetSelectedSubElements(parts);
    std::vector<std::uint32_t> ids;
    for (const Element* part : parts)
        ids.push_back(part->id);
    PushRecord(std::make_unique<UnReTransformTransformer3D>(std::move(ids),
                                                            Matrix4::Translation(pickCenter - previousCenter)));
    JoinPickSelection();
    // Moved joints and avatar parts change the skinned body.
    if (element.type == 4 || element.type == 12 || element.type == 23)
        Library::GetAvatar().RefreshSkinning();
}

bool AvatarWindowPickingAction::ShowWindowToolMenu(const vec2& screenPosition)
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    Element* picked = GetPickedElement();
    if (frame == nullptr || picked == nullptr)
        return false;
    ElementContextMenu::ForWindowTool(picked).Pop(*frame, static_cast<int>(screenPosition.x),
                                                  static_cast<int>(screenPosition.y));
    // Reports that a menu was opened whatever was chosen in it, while ShowElementMenu passes on
    // the answer of Pop.
    return true;
}

bool AvatarWindowPickingAction::ShowElementMenu(const vec2& screenPosition)
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    Element* picked = GetPickedElement();
    if (frame == nullptr || picked == nullptr)
        return false;
    return ElementContextMenu::ForElement(picked).Pop(*frame, static_cast<int>(screenPosition.x),
                                                      static_cast<int>(screenPosition.y));
}

bool AvatarWindowPickingAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    bool answer = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    const int toolId = MatMesh::currentToolId;
    if (IsPlainSelectInput() && !AnyNavigation() && !claimed && !claimedByGizmo && !IsTextureTool(toolId)) {
        Element* element = GetPickedElement();
        if (element == nullptr)
            return answer;
        // Held vertices are let go before the position test, so a click without a drag releases
        // them as well.
        element->ReleaseHeldVertices();
        if (position == pressPosition)
            return answer;
        // Decided by the element's type first, so a piece or pin never falls through to the
        // transform record while a cloth controller and an editor link exist.
        const bool clothElement = dynamic_cast<Pattern*>(element) != nullptr || dynamic_cast<Pin*>(element) != nullptr;
        ClothController* cloth = Library::GetClothController();
        if (clothElement && cloth != nullptr && Services::Get<IPatternEditorLink>() != nullptr) {
            // A piece dragged in the running simulation is left to it; a pin is always recorded.
            const bool leftToSimulation = simulatingAtPress && dynamic_cast<Pin*>(element) == nullptr;
            if (!arrangementClick && !leftToSimulation && HasMoved()) {
                RecordClothMove(*element);
                answer = true;
                handled = true;
            }
        } else if (dynamic_cast<Transformer3D*>(element) != nullptr && HasMoved()) {
            RecordTransformerMove(*element);
            handled = true;
        }
        return answer;
    }
    const AVPreset& preset = AVPreset::Program();
    // The menu opens only if the pointer stayed within 0.1 of the press, so a drag with the same
    // button does not end in a menu.
    if (IsInputBindingActive(preset.GetPopupMenuKeys(), preset.popupMenuMouse) &&
        Length(pressPosition - lastPosition) <= 0.1f) {
        bool result = false;
        if (IsWindowTool(toolId)) {
            // The element under the mouse is selected before its menu is shown, so the menu acts
            // on what was clicked and not on an earlier pick.
            ClickSelect(position, 133, result, false);
            if (ShowWindowToolMenu(screenPosition))
                handled = true;
        } else {
            ClickSelect(position, 0x2fff, result, false);
            if (ShowElementMenu(screenPosition))
                handled = true;
        }
        // The selection above can leave vertices held for a drag that will not follow, as the
        // button is already up.
        if (ClothController* cloth = Library::GetClothController())
            cloth->ReleaseHeldVertices();
        *cursorCode = 0;
        return result;
    }
    return answer;
}

} // namespace Velira
