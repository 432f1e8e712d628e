/*
 * Gives the 3D window's tools their common behaviour and passes mouse events on to them. The
 * Dispatch functions clear the handled flag, call the tool, and on presses and tracked moves store
 * the position after the tool has answered. The base handlers just record Shift and Control and
 * ask for no redraw. The other operations work on shared state reached through Library and
 * Services: the selection, the cloth's display mode and the views. Frame, view, cloth and editor
 * link may each be absent, and are tested before use.
 */
#include "engine/view/AvatarWindowAction.h"

#include "engine/avatar/Avatar.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/StressMapSettings.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/View2DBase.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QKeyEvent>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace {

MainFrameBase* Frame()
{
    return Services::Get<MainFrameBase>();
}

View3DBase* View3D()
{
    MainFrameBase* frame = Frame();
    return frame != nullptr ? frame->GetView3D() : nullptr;
}

} // namespace

AvatarWindowAction::AvatarWindowAction()
{
    // InitTabTarget is virtual: the constructors of derived tools that change it call it again.
    InitTabTarget();
}

bool AvatarWindowAction::DeleteSelection()
{
    MainFrameBase* frame = Frame();
    View2DBase* view2D = frame != nullptr ? frame->GetView2D() : nullptr;
    if (view2D == nullptr)
        return false;
    view2D->DeleteSelection();
    return true;
}

void AvatarWindowAction::SelectAll()
{
    // Taken before DeselectAll, since the undo step needs the selection as it stood; the second
    // list is collected once the new selection is complete.
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    if (ClothController* cloth = Library::GetClothController()) {
        for (Pattern* pattern : cloth->patterns)
            if (pattern != nullptr && !pattern->IsSpecialPattern())
                pattern->SelectSelfOnly();
    }
    View3DBase* view = View3D();
    if (view != nullptr)
        view->RevalidatePick();
    SelectionList after;
    Library::CollectSelectedElements(after);
    // Selecting what was already selected leaves no step on the undo stack. The lists are moved
    // into the step, so they must not be read after this block.
    if (!IsSameSelection(before, after)) {
        if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>())
            editor->PushBackUndoStack(
                std::make_unique<UnReSelection>(dynamic_cast<Editor2D*>(editor), std::move(before), std::move(after)));
    }
    if (view != nullptr)
        view->Redraw(false);
    if (MainFrameBase* frame = Frame(); frame != nullptr && frame->GetView2D() != nullptr)
        frame->GetView2D()->Redraw();
}

int AvatarWindowAction::DrawScene(View3DBase& view, int width, int height)
{
    view.DrawSceneWithoutTool(width, height);
    Library::DrawArrangements();
    Library::DrawPans();
    // Each avatar root draws its measures and tapes only while their display flag is on.
    Avatar& avatar = Library::GetAvatar();
    avatar.DrawMeasures();
    avatar.DrawAvatarTapes();
    return 0;
}

void AvatarWindowAction::SetClothDisplayMode(int mode)
{
    View3DBase* view = View3D();
    if (Library::GetClothController() == nullptr || view == nullptr)
        return;
    // A negative kind means that the mode shows no map; the synchronising, the solver set-up and
    // the map update below are then left out.
    const qint32 mapKind = StressMapSettings::MapKindOfDisplayMode(mode);
    // The maps are computed on the cloth as the 2D patterns make it now. Bringing the cloth in line
    // may build a new controller in place of the current one, so it runs first and the mode goes
    // to the controller it leaves.
    if (mapKind >= 0) {
        if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>())
            editor->SynchronizeWith3D(false);
    }
    // Fetched again because the synchronising above may have replaced or removed the controller
    // tested at the start.
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    // The view is told just when the mode crosses between 0 and the others: from 0 to 3 it is
    // called, from 3 to 5 it is not. The test reads the old mode, so it must come before
    // displayMode is overwritten.
    if (mode == 0) {
        if (cloth->displayMode != 0)
            view->SetClothDisplayMode(0);
    } else if (cloth->displayMode == 0) {
        view->SetClothDisplayMode(mode);
    }
    if (mapKind >= 0)
        StressMapSettings::Current().mapKind = mapKind;
    cloth->displayMode = mode;
    // The render shapes take the mode whether or not the solver is set up: a cloth not set up yet
    // would keep the surfaces of the mode it left (none, after a map).
    cloth->ApplyDisplayMode();
    // The mode the default tool goes back to.
    cloth->secondDisplayMode = mode;
    // A map is computed on the solver at once, set up for it when it is not.
    if (mapKind >= 0) {
        if (!cloth->IsSolverReady())
            cloth->SetUpSimulation();
        cloth->UpdateStressMap();
    }
    view->Redraw(false);
}

void AvatarWindowAction::ApplyToolDisplayMode()
{
    ClothController* cloth = Library::GetClothController();
    View3DBase* view = View3D();
    if (cloth == nullptr || view == nullptr)
        return;
    // Follows the same rule as SetClothDisplayMode: the view hears of the change from 0 alone.
    // secondDisplayMode is left as it is, so the mode to go back to survives the tool.
    if (cloth->displayMode == 0)
        view->SetClothDisplayMode(1);
    cloth->displayMode = 1;
    cloth->ApplyDisplayMode();
}

bool AvatarWindowAction::ComputeSelectionPivot(const std::vector<Element*>& elements, const Camera& camera,
                                               vec3& centre, vec3& normal, float& radius)
{
    if (elements.empty())
        return false;
    // A lone pattern is pivoted on its mesh centre and the picked triangle. Anything else, several
    // patterns included, takes the mean position and the sum of the normals.
    const auto* pattern = elements.size() == 1 ? dynamic_cast<const Pattern*>(elements.front()) : nullptr;
    if (pattern != nullptr) {
        centre = pattern->GetMeshCentre3D();
        const qint32 triangle = pattern->PickedPoint.triangle;
        // Triangle t reads the indices 3t to 3t + 2, so triangle 3 needs at least 12 entries. A
        // stale or missing pick falls back to the z axis.
        const bool onMesh = triangle >= 0 && 3 * static_cast<std::size_t>(triangle) + 2 < pattern->triangles.size();
        normal = onMesh ? pattern->GetTriangleNormal(triangle) : vec3(0.f, 0.f, 1.f);
    } else {
        vec3 sum;
        vec3 normals;
        for (const Element* element : elements) {
            sum += element->GetPosition();
            normals += element->GetNormal();
        }
        centre = sum / static_cast<float>(elements.size());
        normal = normals;
        // Opposite normals cancel out, (0, 0, 1) and (0, 0, -1) for instance; the x axis then
        // stands in for a direction of no length.
        if (Normalize3(normal) <= 1e-5f)
            normal = vec3(1.f, 0.f, 0.f);
    }
    const Matrix4& viewMatrix = camera.GetViewMatrix();
    // The third row of the view matrix is the camera's backward axis in world space, so its
    // negative is the viewing direction.
    vec3 viewing = -vec3(viewMatrix(2, 0), viewMatrix(2, 1), viewMatrix(2, 2));
    if (Normalize3(viewing) <= 1e-5f)
        viewing = vec3(1.f, 0.f, 0.f);
    // Turns the normal towards the camera: a positive dot product means that it points away from
    // the viewer.
    if (Dot(normal, viewing) > 0.f)
        normal = -normal;
    radius = 0.f;
    // The radius reaches round the farthest element: one of radius 2 whose position is 5 from the
    // centre asks for 7.
    for (const Element* element : elements)
        radius = std::max(radius, element->GetRadius() + Length(element->GetPosition() - centre));
    return true;
}

void AvatarWindowAction::StoreModifiersUnlessPlainSelect(bool shift, bool control)
{
    // During a plain select input the stored modifiers keep their earlier values, whereas a press
    // stores them unconditionally.
    if (IsPlainSelectInput())
        return;
    shiftHeld = shift;
    controlHeld = control;
}

bool AvatarWindowAction::MousePress(const vec2& /*position*/, const vec2& /*screenPosition*/, bool /*doubleClick*/,
                                    bool shift, bool control, int* /*cursorCode*/)
{
    shiftHeld = shift;
    controlHeld = control;
    return false;
}

bool AvatarWindowAction::MouseMove(const vec2& /*position*/, bool shift, bool control, int* /*cursorCode*/)
{
    StoreModifiersUnlessPlainSelect(shift, control);
    return false;
}

bool AvatarWindowAction::MouseRelease(const vec2& /*position*/, const vec2& /*screenPosition*/, int* /*cursorCode*/)
{
    return false;
}

bool AvatarWindowAction::KeyPress(QKeyEvent& event, int* /*cursorCode*/)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    StoreModifiersUnlessPlainSelect(modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier));
    return false;
}

bool AvatarWindowAction::KeyRelease(QKeyEvent& event, int* cursorCode)
{
    // The qualified name bypasses virtual dispatch, so a derived tool's KeyPress does not run on a
    // key release.
    return AvatarWindowAction::KeyPress(event, cursorCode);
}

void AvatarWindowAction::RestartNavigation(const vec2& position, const Camera* camera)
{
    pressPosition = lastPosition = position;
    // Without a camera the positions restart but the former snapshot stays.
    if (camera != nullptr)
        cameraSnapshot = camera->GetViewMatrix();
}

bool DispatchMousePress(AvatarWindowAction& tool, const vec2& position, const vec2& screenPosition, bool doubleClick,
                        bool shift, bool control, int* cursorCode)
{
    // Set before the filter runs, so the modifiers are current even when a derived tool's filter
    // or press handler does not call the base.
    tool.shiftHeld = shift;
    tool.controlHeld = control;
    tool.handled = false;
    const bool answer = tool.FilterMousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    // Stored after the call, so while the press is handled the tool still sees the positions of
    // the gesture before.
    tool.pressPosition = tool.lastPosition = position;
    return answer;
}

bool DispatchMouseMove(AvatarWindowAction& tool, const vec2& position, bool shift, bool control, int* cursorCode)
{
    tool.handled = false;
    const bool answer = tool.MouseMove(position, shift, control, cursorCode);
    // The tool has used the old position by now, which lets it work out the step of this move:
    // from (10, 10) to (14, 10) it sees a step of 4. A tool that does not track keeps the position
    // of the press.
    if (tool.TracksLastPosition())
        tool.lastPosition = position;
    return answer;
}

bool DispatchMouseRelease(AvatarWindowAction& tool, const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    tool.handled = false;
    return tool.FilterMouseRelease(position, screenPosition, cursorCode);
}

} // namespace Velira
