/*
 * Adds buttons and buttonholes to the 3D garment and picks, slides, turns and deletes them. The
 * base gizmo action gets nearly all mouse input first; when it marks an event handled, its answer
 * is passed on, otherwise the press places an item or picks a target. The hover point links the
 * steps: moves and drags write it, then a press of the add tools or the end of a drag uses it.
 * While a drag runs the target is only previewed, and the lasting change with its undo step comes
 * at the release. At most one of the button and buttonhole targets is set, and the 2D button tool
 * is kept on the same one.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowEditButtonAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/tools/PatternWindowEditButtonAction.h"
#include "engine/tools/ToolSupport.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/undo/editing/UnReSetParameter.h"
#include "engine/view/View3DBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velira {

namespace detail_button_tool {

// May give null, so the callers test the frame before using it.
MainFrameBase* ButtonToolFrame()
{
    return Services::Get<MainFrameBase>();
}

// A settling sequence of the 3D view runs while the simulation is on.
bool ButtonToolSettling()
{
    const ClothController* cloth = Library::GetClothController();
    MainFrameBase* frame = ButtonToolFrame();
    const View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    // A missing cloth controller, frame or view counts as not settling, so the press goes on as
    // usual.
    return cloth != nullptr && cloth->IsActive() && view != nullptr && view->settling;
}

// The buttonholes among the print textures of the cloth's patterns.
template <typename Visit>
void ForEachButtonHole(const ClothController& cloth, Visit&& visit)
{
    // The visitor runs inside the loops over the patterns and their print textures, so it must not
    // add or remove entries in either list.
    for (Pattern* pattern : cloth.patterns) {
        if (pattern == nullptr)
            continue;
        for (FabricShape2D* graphic : pattern->PrintTextures)
            if (auto* hole = dynamic_cast<ButtonHole*>(graphic))
                visit(*hole);
    }
}

// Does nothing for a null item or one without a shape. The colour is looked up by name at each
// call, not kept.
void HighlightTrim(FabricShape2D* item, const QString& colourName)
{
    if (item != nullptr && item->matShape != nullptr)
        item->matShape->DrawHighlight(IPatternHost::Get().GetAppearanceColor(colourName));
}

} // namespace detail_button_tool

using namespace detail_button_tool;

AvatarWindowEditButtonAction::AvatarWindowEditButtonAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects,
                                                           int id)
    : AvatarWindowNewGizmoAction(camera, sceneObjects, GizmoKind::Button), toolId(id)
{
    ApplyToolDisplayMode();
    // A virtual call inside a constructor runs this class's own version, so tabTarget becomes 26
    // here even if a derived class overrides the method.
    InitTabTarget();
    // Buttons may be hidden when the tool starts. They are switched on because the tool works on
    // them, and the views are redrawn only when that changed something.
    if (PatternEditor* editor = Library::GetPatternEditor(); editor != nullptr && !editor->buttonsShown) {
        editor->buttonsShown = true;
        ToolSupport::RedrawViews();
    }
}

AvatarWindowEditButtonAction::~AvatarWindowEditButtonAction() = default;

Pattern* AvatarWindowEditButtonAction::PickPatternBehindButtons(const vec2& mouse)
{
    if (camera == nullptr)
        return nullptr;
    // The picking pass leaves the buttons out while the add-button tool is current.
    const int saved = MatMesh::currentToolId;
    // The tool id is static and shared, so it is borrowed for this one pick and put back straight
    // after. A return between the two assignments would leave 23 in force for whatever reads it
    // next.
    MatMesh::currentToolId = 23;
    Element* picked = PickElement(mouse, PickPatterns | PickAvatars, false, false, false, 12.f, 12.f, camera);
    MatMesh::currentToolId = saved;
    auto* pattern = dynamic_cast<Pattern*>(picked);
    // Avatars take part in the pick too; if one is returned, the cast gives null and no cloth is
    // reported. Button heads are patterns themselves, so they pass the cast and need the extra
    // test.
    return pattern != nullptr && !pattern->IsButtonHead() ? pattern : nullptr;
}

ParametricPoint AvatarWindowEditButtonAction::PointUnderMouse(const vec2& mouse)
{
    ParametricPoint point;
    Pattern* pattern = PickPatternBehindButtons(mouse);
    if (pattern == nullptr || camera == nullptr)
        return point;
    const float width = static_cast<float>(camera->viewportWidth);
    const float height = static_cast<float>(camera->viewportHeight);
    const float left = static_cast<float>(camera->viewportX);
    const float bottom = static_cast<float>(camera->viewportY);
    if (width <= 0.f || height <= 0.f)
        return point;
    // Maps the mouse to the range -1 to 1 with y pointing up, while mouse y grows downwards. In an
    // 800 by 600 viewport at the origin, the mouse at (600, 150) gives x = (600 - 400) / 400 = 0.5
    // and y = (450 - 300) / 300 = 0.5.
    const vec2 normalised((mouse.x - (left + width / 2.f)) / (width / 2.f),
                          ((height - mouse.y) - (bottom + height / 2.f)) / (height / 2.f));
    const vec3 eye = camera->GetEye();
    const vec3 through = camera->ScreenToWorld(normalised);
    // The direction is scaled by 1 / length below, so an eye and a through point that nearly
    // coincide must end here with an unset point.
    const float length = Length(through - eye);
    if (length < 1e-6f)
        return point;
    const vec3 direction = (through - eye) * (1.f / length);
    float u = 0.f;
    float v = 0.f;
    const int triangle = IntersectPatternRay(*pattern, eye, direction, u, v);
    if (triangle < 0)
        return point;
    // The weights of the three corners add up to 1, and the intersection gives those of the second
    // and third. With u = 0.2 and v = 0.3 the first corner gets 0.5.
    point.SetOnTriangle(pattern, triangle, vec3(1.f - u - v, u, v));
    return point;
}

// True from the press that picks a target, before any motion, and during a handle drag other than
// the ring. DrawScene and DrawOverlay use it to change how the target is shown.
bool AvatarWindowEditButtonAction::IsMovingTarget() const
{
    return toolId == 26 && (relocating || (operationActive && gizmo.activeHandle != GizmoHandle::RotateY));
}

void AvatarWindowEditButtonAction::SyncTargetTo2DTool()
{
    PatternEditor* editor = Library::GetPatternEditor();
    auto* tool2D =
        editor != nullptr ? dynamic_cast<PatternWindowEditButtonAction*>(editor->m_ToolAction.get()) : nullptr;
    if (tool2D == nullptr)
        return;
    // With no target both branches give null, so the 2D pick is cleared and its index becomes -1.
    // Nothing happens at all when the 2D window's current tool is not the button tool.
    ButtonBase* target =
        targetButton != nullptr ? static_cast<ButtonBase*>(targetButton) : static_cast<ButtonBase*>(targetButtonHole);
    tool2D->pickedPlacement.item = target;
    tool2D->pickedPlacement.index = target != nullptr ? 0 : -1;
}

bool AvatarWindowEditButtonAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                              bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowNewGizmoAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled)
        return answer;
    // The press is swallowed during settling, so neither the selection nor the garment changes.
    if (ButtonToolSettling())
        return true;
    ClothController* cloth = Library::GetClothController();
    if (IsAddTool()) {
        // The new item goes to the stored hover point, not to a point worked out from the press.
        // It is placed only if the press hits the same pattern as that point, so a press with no
        // earlier move over the cloth places nothing.
        Pattern* pattern = PickPatternBehindButtons(position);
        if (pattern == nullptr)
            hoverPoint = ParametricPoint();
        else if (pattern == hoverPoint.pattern)
            CreateAtPoint(hoverPoint, true);
        if (cursorCode != nullptr)
            *cursorCode = toolId == 23 ? 69 : 70;
        return true;
    }
    if (cloth == nullptr)
        return false;
    // Must be taken before anything is deselected, because it is compared with the later state and
    // becomes the undo side of the record.
    SelectionList before = ToolSupport::CollectSelection();
    // With shift or control held the earlier selection stays, so the click adds an item or toggles
    // it.
    if (!shift && !control)
        Library::DeselectAll();
    targetButton = nullptr;
    targetButtonHole = nullptr;
    // A button wins over a buttonhole under the same mouse position, and the buttonhole is looked
    // for only when no button was found. This keeps at most one of the two targets set.
    targetButton = PickButton(position, camera);
    if (targetButton == nullptr)
        targetButtonHole = PickButtonHole(position, camera);
    Element* target =
        targetButton != nullptr ? static_cast<Element*>(targetButton) : static_cast<Element*>(targetButtonHole);
    if (target != nullptr) {
        // A modifier click on a selected item takes it out of the selection and drops it as
        // target, so no drag starts from it.
        if ((shift || control) && target->IsSelected()) {
            target->Deselect();
            targetButton = nullptr;
            targetButtonHole = nullptr;
        } else {
            target->Select();
        }
    }
    // Runs after the toggle above, so a press on empty cloth or a deselected item clears the 2D
    // pick as well.
    SyncTargetTo2DTool();
    if (targetButton != nullptr || targetButtonHole != nullptr) {
        // Set at the press, before it is known whether the mouse will move; the release compares
        // positions to tell a click from a drag.
        relocating = true;
        // ResetState puts this matrix back when the drag is given up. A buttonhole needs no such
        // copy, since the preview moves only buttons.
        if (targetButton != nullptr)
            savedButtonMatrix = targetButton->PlacementMatrix;
    }
    SelectionList after = ToolSupport::CollectSelection();
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr || IsSameSelection(before, after))
        return false;
    // Both lists are moved into the record and must not be read after this. An unchanged selection
    // returned above, so it leaves no undo step.
    editor->PushBackUndoStack(std::make_unique<UnReSelection>(editor, std::move(before), std::move(after)));
    handled = true;
    return true;
}

bool AvatarWindowEditButtonAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    // While an item is being created, moves are swallowed before the base sees them, so the hover
    // point stays as it is.
    if (creating) {
        handled = true;
        return true;
    }
    const bool answer = AvatarWindowNewGizmoAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    // The select tool leaves the point unset here; its drags fill it in Relocate and DragHandle.
    hoverPoint = ParametricPoint();
    if (toolId == 26) {
        hoveredButton = PickButton(position, camera);
        // As with the press, a button under the mouse hides a buttonhole there, so at most one of
        // them is marked as hovered.
        hoveredButtonHole = hoveredButton == nullptr ? PickButtonHole(position, camera) : nullptr;
        if (cursorCode != nullptr)
            *cursorCode = 68;
    } else {
        hoverPoint = PointUnderMouse(position);
        if (cursorCode != nullptr)
            *cursorCode = toolId == 23 ? 69 : 70;
    }
    handled = true;
    return true;
}

bool AvatarWindowEditButtonAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowNewGizmoAction::MouseRelease(position, screenPosition, cursorCode);
    // A release on the ring or the square without motion ends the drag as well: the base then
    // commits nothing and marks nothing handled.
    if (answer)
        operationActive = false;
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return false;
    if (cloth->displayMode == 3) {
        for (Pattern* pattern : cloth->patterns)
            if (pattern != nullptr && pattern->IsButtonHead() && pattern->matShape != nullptr)
                pattern->matShape->SetMeshDrawMode(4);
    }
    // Only a selected target gets the gizmo. The frame is worked out first, so the gizmo never
    // appears at the place of an earlier target.
    const auto placeGizmo = [this] {
        if ((targetButton != nullptr && targetButton->IsSelected()) ||
            (targetButtonHole != nullptr && targetButtonHole->IsSelected())) {
            gizmoFrame = ComputeGizmoFrame();
            ShowGizmo(true);
        }
    };
    if (handled) {
        // The camera or a handle took the release.
        placeGizmo();
        return answer;
    }
    // The comparison is exact: a release at the press position is a plain click and leaves the
    // target where it is, while any difference commits a move.
    if (relocating && (position.x != pressPosition.x || position.y != pressPosition.y))
        gizmoFrame = EndRelocate(position);
    // Must come before placeGizmo, because ShowGizmo refuses to show the gizmo while relocating is
    // set.
    relocating = false;
    placeGizmo();
    return true;
}

void AvatarWindowEditButtonAction::BeginRelocate()
{
    operationActive = true;
}

// Only a button follows the mouse; a buttonhole stays put until the release. The point is kept in
// hoverPoint because EndRelocate commits that one.
void AvatarWindowEditButtonAction::Relocate(const vec2& mouse)
{
    operationActive = true;
    hoverPoint = PointUnderMouse(mouse);
    if (targetButton != nullptr)
        PreviewMoveToPoint(hoverPoint);
}

Matrix4 AvatarWindowEditButtonAction::EndRelocate(const vec2& /*mouse*/)
{
    operationActive = false;
    // Commits the point of the last Relocate call; the release position itself is not used.
    MoveToPoint(hoverPoint, true);
    relocating = false;
    ShowGizmo(true);
    return gizmoFrame;
}

// Remembers the angle at which the ring drag begins, since the turn is added to it during the drag
// and undo returns to it. Angles are whole degrees here: a buttonhole at 30.7 starts from 30.
void AvatarWindowEditButtonAction::BeginHandleDrag(const vec2& /*mouse*/)
{
    operationActive = true;
    if (gizmo.activeHandle == GizmoHandle::RotateY) {
        if (targetButton != nullptr)
            startAngle = targetButton->GetAngle();
        else if (targetButtonHole != nullptr)
            startAngle = static_cast<int>(targetButtonHole->angle);
    }
}

// Measures the whole turn since the press about the frame's y axis, so rounding does not build up
// from move to move. The cast cuts towards zero: 0.5 radians is 28.6 degrees and gives 28, and a
// turn of less than one degree gives 0.
int AvatarWindowEditButtonAction::RingDegrees(const vec2& mouse) const
{
    const vec3 centre = gizmoFrame.GetTranslation();
    const vec3 axis = gizmoFrame.GetColumn(1);
    const float radians = gizmo.RingAngle(mouse, gizmo.pressPosition, centre, axis);
    return static_cast<int>(radians * 180.f / 3.1415927f);
}

Matrix4 AvatarWindowEditButtonAction::DragHandle(const vec2& mouse)
{
    hoverPoint = PointUnderMouse(mouse);
    Matrix4 frame = gizmoFrame;
    if (gizmo.activeHandle == GizmoHandle::RotateY) {
        const int degrees = RingDegrees(mouse);
        if (targetButton != nullptr) {
            // The turn is added to the start angle, not to the current one. From 30, ring readings
            // of 10 and then 15 give 40 and then 45, not 55.
            targetButton->SetAngle(startAngle + degrees);
            frame = gizmoFrame = ComputeGizmoFrame();
        } else if (targetButtonHole != nullptr) {
            // Only the gizmo shows the turn while the ring is dragged: the buttonhole turns at the
            // release.
            targetButtonHole->SetAngle(float(startAngle + degrees));
            // The frame has to be taken between the two SetAngle calls, while the buttonhole still
            // has the turned angle.
            frame = gizmoFrame = ComputeGizmoFrame();
            targetButtonHole->SetAngle(float(startAngle));
        }
    } else if (gizmo.activeHandle == GizmoHandle::MoveXZ && targetButton != nullptr) {
        // The button follows the mouse; the gizmo stays where the drag began until the release.
        PreviewMoveToPoint(hoverPoint);
    }
    return frame;
}

void AvatarWindowEditButtonAction::EndHandleDrag(const vec2& mouse)
{
    operationActive = false;
    PatternEditor* editor = Library::GetPatternEditor();
    if (gizmo.activeHandle == GizmoHandle::RotateY) {
        const int degrees = RingDegrees(mouse);
        // A turn that comes to zero whole degrees leaves no undo step and does not mark the
        // release as handled.
        if (editor == nullptr || degrees == 0)
            return;
        handled = true;
        if (targetButton != nullptr) {
            targetButton->SetAngle(startAngle + degrees);
            // The record turns the button back to where the drag began on undo.
            editor->PushBackUndoStack(std::make_unique<UnReSetParameter<ButtonHead, int>>(
                editor, std::vector<ButtonHead*>{targetButton}, std::vector<int>{startAngle}, &ButtonHead::GetAngle,
                &ButtonHead::SetAngle, 0));
            if (MainFrameBase* frame = ButtonToolFrame())
                frame->ShowPropertyPageFor(targetButton);
            gizmoFrame = ComputeGizmoFrame();
        } else if (targetButtonHole != nullptr) {
            // DragHandle put the start angle back after each move, so the buttonhole takes its new
            // angle only here.
            targetButtonHole->SetAngle(float(startAngle + degrees));
            editor->PushBackUndoStack(std::make_unique<UnReSetParameter<ButtonHole, int>>(
                editor, std::vector<ButtonHole*>{targetButtonHole}, std::vector<int>{startAngle}, &ButtonHole::GetAngle,
                &ButtonHole::SetAngle, 5));
            gizmoFrame = ComputeGizmoFrame();
        }
    } else if (gizmo.activeHandle == GizmoHandle::MoveXZ) {
        // Uses the point from the last DragHandle call, as the square drag previews and commits
        // the same point.
        MoveToPoint(hoverPoint, true);
        handled = true;
    }
}

void AvatarWindowEditButtonAction::ShowGizmo(bool show)
{
    const ClothController* cloth = Library::GetClothController();
    const bool simulating = cloth != nullptr && cloth->IsActive();
    const bool hasTarget = targetButton != nullptr || targetButtonHole != nullptr;
    // The gizmo needs a target and stays hidden during the simulation and while the item itself is
    // dragged, whatever the caller asks for.
    gizmoShown = hasTarget && !simulating && !relocating && show;
    if (!gizmoShown || !show) {
        // Hiding also lets go of the handle, so a hidden gizmo cannot stay grabbed.
        gizmo.activeHandle = GizmoHandle::None;
        gizmo.dragging = false;
        gizmo.relocateHighlight = false;
    }
}

void AvatarWindowEditButtonAction::SetHandleState(bool grabbed)
{
    AvatarWindowNewGizmoAction::SetHandleState(grabbed);
    // During a drag the frame belongs to that drag, and the release sets it again, so it is left
    // alone here.
    if (grabbed || !gizmoShown || relocating)
        return;
    // The step undone or redone may have moved the target along the cloth or taken it away; the
    // pointers are only compared until the garment is found to hold them.
    if (!IsTargetHeld()) {
        ResetState();
        return;
    }
    gizmoFrame = ComputeGizmoFrame();
}

// Without an editor the answer is false, which makes SetHandleState drop the target.
bool AvatarWindowEditButtonAction::IsTargetHeld() const
{
    const PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return false;
    for (const Pattern* pattern : editor->patterns) {
        if (pattern == nullptr)
            continue;
        // Buttons are entries of the pattern list themselves, while buttonholes sit among the
        // print textures of a piece, so each kind needs its own search.
        if (targetButton != nullptr && static_cast<const Pattern*>(targetButton) == pattern)
            return true;
        if (targetButtonHole != nullptr && std::find(pattern->PrintTextures.begin(), pattern->PrintTextures.end(),
                                                     targetButtonHole) != pattern->PrintTextures.end())
            return true;
    }
    return false;
}

void AvatarWindowEditButtonAction::ResetState()
{
    // This has to run before the target and the relocating flag are cleared below. The vertices
    // are transformed again because changing the matrix alone would leave them at the previewed
    // place.
    if (relocating && targetButton != nullptr) {
        targetButton->PlacementMatrix = savedButtonMatrix;
        targetButton->TransformStyleVertices();
    }
    AvatarWindowNewGizmoAction::ResetState();
    targetButton = nullptr;
    targetButtonHole = nullptr;
    hoveredButton = nullptr;
    hoveredButtonHole = nullptr;
    hoverPoint = ParametricPoint();
    relocating = false;
    operationActive = false;
}

bool AvatarWindowEditButtonAction::DeleteSelection()
{
    if (toolId != 26)
        return false;
    ClothController* cloth = Library::GetClothController();
    PatternEditor* editor = Library::GetPatternEditor();
    auto* tool2D =
        editor != nullptr ? dynamic_cast<PatternWindowEditButtonAction*>(editor->m_ToolAction.get()) : nullptr;
    if (cloth != nullptr && tool2D != nullptr) {
        // Looks for a selected placement other than placement 0. An item with three placements and
        // index 2 selected gives true; an item with a single placement gives false.
        const auto furtherSelected = [](const ButtonBase& item, std::size_t fromCount) {
            if (item.placements.size() < fromCount)
                return false;
            for (std::size_t i = 1; i < item.placements.size(); ++i)
                if (item.placements[i].selected)
                    return true;
            return false;
        };
        bool further = false;
        for (Pattern* pattern : cloth->patterns) {
            auto* button = pattern != nullptr && pattern->IsButtonHead() ? dynamic_cast<ButtonHead*>(pattern) : nullptr;
            further = further || (button != nullptr && button->IsSelected() && furtherSelected(*button, 1));
        }
        ForEachButtonHole(
            *cloth, [&](ButtonHole& hole) { further = further || (hole.IsSelected() && furtherSelected(hole, 2)); });
        // The 2D tool takes over the whole deletion here and its answer is returned, so the
        // pattern deletion and the resets below do not run.
        if (further)
            return tool2D->DeleteSelection();
    }
    if (editor == nullptr)
        return false;
    // Collected before the deletion, while the selected items still exist, and then handed over by
    // move.
    SelectionList selection = ToolSupport::CollectSelection();
    ClothItems items;
    editor->CollectClothItems(items);
    editor->DeleteSelectedPatterns(items, std::move(selection), nullptr);
    // What both tools had picked or had under the mouse may have gone: neither window goes on
    // drawing its mark or its gizmo until the mouse finds something again.
    ResetState();
    if (tool2D != nullptr) {
        tool2D->pickedPlacement = {};
        tool2D->hoveredPlacement = {};
    }
    ToolSupport::RedrawViews();
    return true;
}

void AvatarWindowEditButtonAction::SelectAll()
{
    if (toolId != 26)
        return;
    // Taken before DeselectAll, so the recorded change starts from what the user had selected.
    SelectionList before = ToolSupport::CollectSelection();
    Library::DeselectAll();
    if (PatternEditor* editor = Library::GetPatternEditor()) {
        for (Pattern* pattern : editor->patterns) {
            if (pattern == nullptr)
                continue;
            if (pattern->IsButtonHead())
                pattern->Select();
            for (FabricShape2D* graphic : pattern->PrintTextures)
                if (auto* hole = dynamic_cast<ButtonHole*>(graphic))
                    hole->Select();
        }
    }
    // Called once the new selection is complete; only the earlier one is handed over.
    ToolSupport::RecordSelectionChange(std::move(before));
    ToolSupport::RedrawViews();
}

int AvatarWindowEditButtonAction::DrawScene(View3DBase& view, int width, int height)
{
    ClothController* cloth = Library::GetClothController();
    // The modes are noted before the target gets mode 4 and put back after the base has drawn, so
    // the change lasts for this one draw.
    std::vector<std::pair<MatShape*, int>> modes;
    if (cloth != nullptr) {
        for (Pattern* pattern : cloth->patterns)
            if (pattern != nullptr && pattern->matShape != nullptr)
                modes.emplace_back(pattern->matShape, pattern->matShape->GetMeshDrawMode());
    }
    if (IsMovingTarget() && targetButton != nullptr && targetButton->matShape != nullptr)
        targetButton->matShape->SetMeshDrawMode(4);
    const int answer = AvatarWindowNewGizmoAction::DrawScene(view, width, height);
    for (const auto& [shape, mode] : modes)
        shape->SetMeshDrawMode(mode);
    return answer;
}

void AvatarWindowEditButtonAction::DrawOverlay()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    if (IsAddTool()) {
        // Paired with glPopAttrib below, so the point size, line width and colour set here do not
        // leak into later drawing.
        PushOverlayState();
        glPointSize(7.f);
        glLineWidth(3.f);
        // Runs before the validity test, since the hover point dates from the last mouse move and
        // this draw may come later.
        if (hoverPoint.pattern != nullptr)
            hoverPoint.UpdateTriangle();
        if (hoverPoint.IsValid()) {
            glColor3f(1.f, 0.f, 0.f);
            glBegin(GL_POINTS);
            ToolSupport::GlVertex(hoverPoint.GetPosition3D());
            glEnd();
        }
        glPopAttrib();
    } else {
        const QString selected = QStringLiteral("SelectedOverlayColor");
        const QString selecting = QStringLiteral("SelectingOverlayColor");
        // While the target moves, the selected buttons go without their highlight; selected
        // buttonholes keep theirs.
        if (!IsMovingTarget()) {
            for (Pattern* pattern : cloth->patterns)
                if (pattern != nullptr && pattern->IsButtonHead() && pattern->IsSelected())
                    HighlightTrim(pattern, selected);
        }
        ForEachButtonHole(*cloth, [&](ButtonHole& hole) {
            if (hole.IsSelected())
                HighlightTrim(&hole, selected);
        });
        // The target is skipped, so the hover colour is not drawn over its selection colour.
        if (hoveredButton != nullptr && hoveredButton != targetButton)
            HighlightTrim(hoveredButton, selecting);
        if (hoveredButtonHole != nullptr && hoveredButtonHole != targetButtonHole)
            HighlightTrim(hoveredButtonHole, selecting);
    }
    // The press sets relocating without calling ShowGizmo, so gizmoShown can still be true during
    // the drag and both must be tested.
    if (gizmoShown && !relocating)
        AvatarWindowNewGizmoAction::DrawOverlay();
}

} // namespace Velira
