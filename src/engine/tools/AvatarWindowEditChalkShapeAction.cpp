/*
 * Turns mouse input over the 3D garment into selection changes on chalk shapes. Moves and presses
 * go to the camera action first, and this code steps in only when that leaves them unhandled. A
 * move remembers the shape under the mouse together with its id, and the overlay draws it only
 * while that id still leads to the same object. A press picks again, changes the selection between
 * a snapshot and its undo record, and drops the hover.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowEditChalkShapeAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/tools/ToolSupport.h"
#include "engine/view/View3DBase.h"

#include <utility>

namespace Velira {

AvatarWindowEditChalkShapeAction::AvatarWindowEditChalkShapeAction(Camera* camera,
                                                                   std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowCameraAction(camera), AvatarWindowPickingBase(sceneObjects)
{
    // Virtual calls made in a constructor reach this class's own versions, so an override in a
    // derived class would not run from here.
    ApplyToolDisplayMode();
    InitTabTarget();
}

void AvatarWindowEditChalkShapeAction::ApplyToolDisplayMode()
{
    ClothController* cloth = Library::GetClothController();
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (cloth == nullptr || view == nullptr)
        return;
    // The view is told only when the mode was 0, so this test has to come before the assignment
    // below.
    if (cloth->displayMode == 0)
        view->SetClothDisplayMode(2);
    cloth->displayMode = 2;
    if (cloth->HasRenderShapes())
        cloth->ApplyDisplayMode();
}

bool AvatarWindowEditChalkShapeAction::DeleteSelection()
{
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->DeleteSelection();
    // The hovered shape may be among those just deleted, so the pointer is dropped rather than
    // left to dangle.
    hoverShape = nullptr;
    return true;
}

// Yields null for a picked element that is not a DummyShape2D and for one whose dummyType is not
// 4.
DummyShape2D* AvatarWindowEditChalkShapeAction::PickChalkShape(const vec2& position)
{
    auto* shape =
        dynamic_cast<DummyShape2D*>(PickElement(position, PickChalkShapes, false, false, false, 12.f, 12.f, camera));
    return shape != nullptr && shape->dummyType == 4 ? shape : nullptr;
}

bool AvatarWindowEditChalkShapeAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    handled = true;
    hoverShape = Library::GetClothController() != nullptr ? PickChalkShape(position) : nullptr;
    // The id is kept beside the pointer so that DrawOverlay can look the shape up without touching
    // an object that may be gone.
    hoverShapeId = hoverShape != nullptr ? hoverShape->id : 0;
    if (cursorCode != nullptr)
        *cursorCode = 76;
    return true;
}

bool AvatarWindowEditChalkShapeAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                                  bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled || !IsPlainSelectInput())
        return answer;
    if (Library::GetClothController() == nullptr || Library::GetPatternEditor() == nullptr)
        return false;
    DummyShape2D* shape = PickChalkShape(position);
    SelectionList before = ToolSupport::CollectSelection();
    // A plain click on a shape that is already selected keeps the rest of the selection; on an
    // unselected shape or on empty space it clears it. The snapshot above has to come first, or
    // the undo record would miss what was cleared.
    if (!shift && !control && (shape == nullptr || !shape->IsSelected()))
        Library::DeselectAll();
    if (shape != nullptr) {
        if (shift && control)
            shape->Select();
        else if (shift)
            shape->IsSelected() ? shape->Deselect() : shape->Select();
        else if (control) {
            if (shape->IsSelected())
                shape->Deselect();
        } else {
            shape->Select();
        }
        // A click on empty space returns true as well, but leaves handled unset.
        handled = true;
    }
    hoverShape = nullptr;
    ToolSupport::RecordSelectionChange(std::move(before));
    if (cursorCode != nullptr)
        *cursorCode = 76;
    return true;
}

bool AvatarWindowEditChalkShapeAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    return ReleaseOpensMenu(
        position, screenPosition, cursorCode, [this](const vec2& at) { return PickChalkShape(at); },
        &MainFrameBase::ShowChalkMenu);
}

void AvatarWindowEditChalkShapeAction::DrawOverlay()
{
    // An undo or a deletion in the 2D window may have taken the shape away since the last move.
    if (Library::GetClothController() == nullptr || hoverShape == nullptr ||
        ElementIdMap::Find(hoverShapeId) != hoverShape)
        return;
    PushOverlayState();
    hoverShape->DrawLines3D(3.f);
    glPopAttrib();
}

} // namespace Velira
