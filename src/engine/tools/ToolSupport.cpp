/*
 * Answers input-binding questions, records selection changes as undo steps, dims and restores the
 * garment's fabrics, and redraws the views. It keeps no state between calls: the preset,
 * selection, undo link and main frame are looked up each time. Two pairs depend on order: a
 * selection list has to be collected before the change that RecordSelectionChange compares it
 * with, and the list from DimGarment has to reach RestoreOpacities.
 */
#include <GL/glew.h>

#include "engine/tools/ToolSupport.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/Element.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/View2DBase.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/view/View3DBase.h"

#include <memory>

namespace Velira::ToolSupport {

bool NavigationInput()
{
    const AVPreset& preset = AVPreset::Program();
    return IsPanningInput() || IsInputBindingActive(preset.GetRotationKeys(), preset.rotationMouse) ||
           IsInputBindingActive(preset.GetZoomKeys(), preset.zoomMouse);
}

bool PopupMenuInput()
{
    const AVPreset& preset = AVPreset::Program();
    return IsInputBindingActive(preset.GetPopupMenuKeys(), preset.popupMenuMouse);
}

Editor2D* UndoEditor()
{
    // The cast gives null both when no link is registered and when the link is not an Editor2D.
    return dynamic_cast<Editor2D*>(Services::Get<IPatternEditorLink>());
}

SelectionList CollectSelection()
{
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    return selection;
}

bool RecordSelectionChange(SelectionList before)
{
    SelectionList after = CollectSelection();
    if (IsSameSelection(before, after))
        return false;
    if (IPatternEditorLink* link = Services::Get<IPatternEditorLink>()) {
        Editor2D* editor = dynamic_cast<Editor2D*>(link);
        link->PushBackUndoStack(std::make_unique<UnReSelection>(editor, std::move(before), std::move(after)));
    }
    // True means that the selection changed, even when there was no link to record it on.
    return true;
}

void SelectForMenu(Element& element)
{
    // Has to be taken before DeselectAll, or the step could not bring the earlier selection back.
    SelectionList before = CollectSelection();
    // With A and B selected, a menu on B skips the clearing, while a menu on C clears both first.
    if (!element.IsSelected())
        Library::DeselectAll();
    element.Select();
    RecordSelectionChange(std::move(before));
}

void OpenMenuOn(Element& element, const vec2& screenPosition, void (MainFrameBase::*show)(int, int))
{
    // The selection is changed and recorded even when there is no main frame to show the menu.
    SelectForMenu(element);
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        (frame->*show)(static_cast<int>(screenPosition.x), static_cast<int>(screenPosition.y));
}

FabricOpacities DimGarment(float opacity)
{
    // The list holds plain fabric pointers, so the fabrics must outlive it. A second call before
    // the restore would save the dimmed values as if they were the fabrics' own.
    FabricOpacities saved;
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return saved;
    for (Pattern* pattern : cloth->patterns)
        if (pattern != nullptr && pattern->HasFabric())
            saved.emplace_back(pattern->GetFabric(), pattern->GetFabric()->GetOpacity());
    for (const auto& entry : saved)
        entry.first->SetOpacity(opacity);
    return saved;
}

void RestoreOpacities(const FabricOpacities& saved)
{
    for (const auto& [fabric, opacity] : saved)
        fabric->SetOpacity(opacity);
}

float ViewportHeight(const Camera* camera)
{
    // Without a camera the height is 0, so a caller that flips y with it gets a negated y.
    return camera != nullptr ? static_cast<float>(camera->viewportHeight) : 0.f;
}

void RedrawViews()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    if (frame == nullptr)
        return;
    if (View3DBase* view = frame->GetView3D())
        view->Redraw(false);
    if (View2DBase* view2D = frame->GetView2D())
        view2D->Redraw();
}

void GlVertex(const vec3& p)
{
    glVertex3f(p.x, p.y, p.z);
}

void GlAppearanceColour(const QString& name)
{
    const vec4 c = IPatternHost::Get().GetAppearanceColor(name);
    glColor4f(c.x, c.y, c.z, c.w);
}

} // namespace Velira::ToolSupport
