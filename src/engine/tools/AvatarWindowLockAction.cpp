/*
 * Turns two clicks in the 3D view into a fastened button pair, and one click on a fastened button
 * into an unfastened one. Mouse moves record the free button or buttonhole under the mouse; the
 * first press picks its own target, while the second press relies on what the last move recorded.
 * The release after a complete pair stops the cloth solver, adds the pair through the pattern
 * editor and restores the solver's state. The camera base class sees mouse events first, and the
 * tool steps back when that has set handled.
 */
#include "engine/tools/AvatarWindowLockAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonStyleBase.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/tools/AvatarWindowTackAction.h"
#include "engine/tools/ToolSupport.h"
#include "engine/view/View3DBase.h"

#include <QtCore/QCoreApplication>

namespace Velira {

namespace detail_lock_tool {

// Buttons and buttonholes pair only within one kind of style.
qint32 StyleKindOf(const Element* style)
{
    // dynamic_cast passes null through, so a missing style and a style of another class both end
    // up as -1.
    const auto* base = dynamic_cast<const ButtonStyleBase*>(style);
    return base != nullptr ? base->kind : -1;
}

bool SameStyleKind(const ButtonHead& button, const ButtonHole& hole)
{
    // The null tests are needed because two missing styles would both give -1 and count as the
    // same kind.
    return button.style != nullptr && hole.style != nullptr && StyleKindOf(button.style) == StyleKindOf(hole.style);
}

// A settling sequence of the 3D view runs.
bool Settling()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    const View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    return view != nullptr && view->settling;
}

void Highlight(FabricShape2D* item, const QString& colourName)
{
    if (item != nullptr && item->matShape != nullptr)
        item->matShape->DrawHighlight(IPatternHost::Get().GetAppearanceColor(colourName));
}

} // namespace detail_lock_tool

using namespace detail_lock_tool;

// A virtual call made while a base constructor runs does not reach an override in this class, so
// the Tab target has to be set from here. The views are redrawn only if the buttons were hidden
// and had to be switched on.
AvatarWindowLockAction::AvatarWindowLockAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowCameraAction(camera), AvatarWindowPickingBase(sceneObjects)
{
    ApplyToolDisplayMode();
    InitTabTarget();
    if (PatternEditor* editor = Library::GetPatternEditor(); editor != nullptr && !editor->buttonsShown) {
        editor->buttonsShown = true;
        ToolSupport::RedrawViews();
    }
}

void AvatarWindowLockAction::CancelOperation()
{
    if (chosenButton != nullptr && chosenButtonHole != nullptr)
        return;
    chosenButton = nullptr;
    chosenButtonHole = nullptr;
}

bool AvatarWindowLockAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    handled = true;
    hoveredButton = PickButton(position, camera);
    // A fastened button is no candidate for a new pair, so it gets no hover. The buttonhole under
    // it is then still tried, because the test below sees a null button.
    if (hoveredButton != nullptr && hoveredButton->fastened)
        hoveredButton = nullptr;
    hoveredButtonHole = nullptr;
    if (hoveredButton == nullptr) {
        hoveredButtonHole = PickButtonHole(position, camera);
        if (hoveredButtonHole != nullptr && hoveredButtonHole->fastened)
            hoveredButtonHole = nullptr;
    }
    if (cursorCode != nullptr)
        *cursorCode = 71;
    return true;
}

bool AvatarWindowLockAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift,
                                        bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled)
        return answer;
    // First press: nothing is chosen yet, so the target is picked afresh at the press position. A
    // button takes precedence over a buttonhole at the same place.
    if (chosenButton == nullptr && chosenButtonHole == nullptr) {
        if (ButtonHead* button = PickButton(position, camera)) {
            // Unfastening happens on the press itself and leaves nothing chosen, so the release
            // that follows finds no pair and does nothing.
            if (button->fastened)
                Unfasten(button);
            else
                chosenButton = button;
        } else {
            ButtonHole* hole = PickButtonHole(position, camera);
            if (hole == nullptr || hole->fastened) {
                chosenButton = nullptr;
                chosenButtonHole = nullptr;
                hoveredButton = nullptr;
                hoveredButtonHole = nullptr;
                return true;
            }
            chosenButtonHole = hole;
        }
    } else if (chosenButton != nullptr) {
        // Second press: the partner is the one recorded by the last move. A miss, or a partner of
        // another style kind, drops the first choice too, and the user starts again from the first
        // press.
        if (hoveredButtonHole != nullptr && SameStyleKind(*chosenButton, *hoveredButtonHole)) {
            chosenButtonHole = hoveredButtonHole;
        } else {
            chosenButton = nullptr;
            chosenButtonHole = nullptr;
        }
    } else {
        if (hoveredButton != nullptr && SameStyleKind(*hoveredButton, *chosenButtonHole)) {
            chosenButton = hoveredButton;
        } else {
            chosenButton = nullptr;
            chosenButtonHole = nullptr;
        }
    }
    handled = true;
    // With the hover cleared, a second press needs a mouse move before it. Without one it finds no
    // partner and drops the choice.
    hoveredButton = nullptr;
    hoveredButtonHole = nullptr;
    return true;
}

bool AvatarWindowLockAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    // After the first press only one half is chosen; it stays chosen and waits for the second
    // press.
    if (chosenButton == nullptr || chosenButtonHole == nullptr)
        return false;
    if (Settling()) {
        chosenButton = nullptr;
        chosenButtonHole = nullptr;
        return false;
    }
    // The solver never sees half a pair. Adding the pair may give the scene a new cloth controller.
    ClothController* cloth = Library::GetClothController();
    // The state is remembered before the solver is stopped, so that a paused simulation stays
    // paused afterwards. It is restored even when Fasten refuses the pair.
    const bool wasActive = cloth != nullptr && cloth->IsActive();
    if (cloth != nullptr)
        cloth->SetActive(false);
    handled = true;
    Fasten();
    if (ClothController* after = Library::GetClothController())
        after->SetActive(wasActive);
    return true;
}

void AvatarWindowLockAction::Fasten()
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr || chosenButton == nullptr || chosenButtonHole == nullptr)
        return;
    // This is tested before the arbiter is created, so a refused pair leaves no undo step behind.
    if (!chosenButtonHole->CanFasten()) {
        chosenButton = nullptr;
        chosenButtonHole = nullptr;
        ShowMessage(QCoreApplication::translate("AvatarWindowLockAction",
                                                "Cannot be fastened. Please adjust the bind position."));
        return;
    }
    editor->AddButtonArbiterWithUndo(new ButtonArbiter(chosenButton, chosenButtonHole));
    // The controller is looked up after the pair was added, and takes the editor's list with the
    // new pair in it. Fetched earlier, it could be one that the add has replaced.
    ClothController* cloth = Library::GetClothController();
    if (vlAssert(cloth != nullptr, __FILE__, __LINE__))
        cloth->buttonArbiters = editor->buttonArbiters;
    // Rebuild needs the chosen button, so the choices are cleared after it.
    chosenButton->Rebuild(ParametricPoint());
    chosenButton = nullptr;
    chosenButtonHole = nullptr;
    ToolSupport::RedrawViews();
}

void AvatarWindowLockAction::Unfasten(ButtonHead* button)
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr || button == nullptr)
        return;
    // The editor works on the selection, so the button is selected just for this call. It ends up
    // deselected even if it was selected before.
    button->Select();
    editor->UnfastenSelectedButtons();
    button->Deselect();
    ToolSupport::RedrawViews();
}

int AvatarWindowLockAction::DrawScene(View3DBase& view, int width, int height)
{
    AvatarWindowTackAction::DrawSceneWithBastings(view, width, height);
    return 0;
}

void AvatarWindowLockAction::DrawOverlay()
{
    if (Library::GetClothController() == nullptr)
        return;
    Highlight(chosenButton, QStringLiteral("SelectedOverlayColor"));
    Highlight(chosenButtonHole, QStringLiteral("SelectedOverlayColor"));
    // An item that is both chosen and hovered keeps the chosen colour, because the hover highlight
    // would otherwise be drawn after it.
    if (hoveredButton != chosenButton)
        Highlight(hoveredButton, QStringLiteral("SelectingOverlayColor"));
    if (hoveredButtonHole != chosenButtonHole)
        Highlight(hoveredButtonHole, QStringLiteral("SelectingOverlayColor"));
}

} // namespace Velira
