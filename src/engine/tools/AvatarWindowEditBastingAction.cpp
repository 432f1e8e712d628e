/*
 * Selects bastings in the 3D view and moves their ends by dragging. A press picks the basting and
 * its end and pauses the simulation; moves change only a copy, held in one of two owners according
 * to the basting's kind. The release records an undo step, writes the copy back and lets Finish
 * resume the simulation if it had been running. With no drag under way, the same copies show the
 * basting under the mouse, and DrawOverlay draws whichever copy exists.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowEditBastingAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/tools/AvatarWindowTackOnAvatarAction.h"
#include "engine/tools/ToolSupport.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReBastingAndLinePin.h"

#include <memory>

namespace Velira {

namespace {

const std::vector<Mesh*>& Bodies()
{
    // A static empty list gives the returned reference something that outlives the call when there
    // is no cloth controller.
    static const std::vector<Mesh*> none;
    const ClothController* cloth = Library::GetClothController();
    return cloth != nullptr ? cloth->GetCollisionBodies() : none;
}

} // namespace

AvatarWindowEditBastingAction::AvatarWindowEditBastingAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowTackAction(camera, sceneObjects)
{
    ResetState();
    wasSimulating = false;
}

AvatarWindowEditBastingAction::~AvatarWindowEditBastingAction() = default;

void AvatarWindowEditBastingAction::ResetState()
{
    AvatarWindowTackAction::ResetState();
    pickedBasting = hoverBasting = nullptr;
    DropCopies();
}

bool AvatarWindowEditBastingAction::DeleteSelection()
{
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->DeleteSelectedBastingsWithUndo();
    return true;
}

Basting* AvatarWindowEditBastingAction::PickBasting(const vec2& position)
{
    if (camera == nullptr)
        return nullptr;
    // The pick may return an element of another kind; the cast turns that into null, as it does a
    // miss.
    return dynamic_cast<Basting*>(
        PickElement(position, PickAvatars | PickTacks, true, false, false, 12.f, 12.f, camera));
}

void AvatarWindowEditBastingAction::SelectWithEnd(Basting& basting, const vec2& position) const
{
    // The end matters as much as the selection: MouseMove reads selectedPart to decide whether,
    // and what, to drag.
    basting.Select();
    basting.PickEnd(camera, position, Bodies());
}

void AvatarWindowEditBastingAction::MakeCopy(Basting& basting)
{
    // Dropping both first keeps at most one copy alive, which Copy and DrawOverlay count on. A
    // basting of neither kind ends up with no copy.
    DropCopies();
    if (const auto* tack = dynamic_cast<const Tack*>(&basting)) {
        tackCopy = std::make_unique<Tack>();
        tackCopy->CopyFrom(*tack);
    } else if (const auto* onAvatar = dynamic_cast<const TackOnAvatar*>(&basting)) {
        avatarTackCopy = std::make_unique<TackOnAvatar>();
        avatarTackCopy->CopyFrom(*onAvatar);
    }
}

void AvatarWindowEditBastingAction::DropCopies()
{
    tackCopy.reset();
    avatarTackCopy.reset();
}

Basting* AvatarWindowEditBastingAction::Copy() const
{
    if (tackCopy)
        return tackCopy.get();
    return avatarTackCopy.get();
}

void AvatarWindowEditBastingAction::Finish()
{
    pickedBasting = hoverBasting = nullptr;
    DropCopies();
    // Simulation resumes only if the press found it running. Clearing the flag keeps a later
    // Finish from starting it again.
    if (wasSimulating) {
        if (ClothController* cloth = Library::GetClothController())
            cloth->SetSimulating(true);
        wasSimulating = false;
    }
}

bool AvatarWindowEditBastingAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                               bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled || !IsPlainSelectInput())
        return answer;
    Basting* basting = PickBasting(position);
    // Taken before anything is deselected, because RecordSelectionChange needs the state from
    // before the click.
    SelectionList before = ToolSupport::CollectSelection();
    // A plain click on a basting that is already selected keeps the others selected; on an
    // unselected one, or on nothing, it clears them first.
    if (!shift && !control && (basting == nullptr || !basting->IsSelected()))
        Library::DeselectAll();
    pickedBasting = nullptr;
    if (basting != nullptr) {
        // Control alone only removes from the selection. Shift alone toggles: a selected basting
        // is deselected, an unselected one falls through to the last branch. A plain click and
        // shift with control both select.
        if (control && !shift) {
            if (basting->IsSelected())
                basting->Deselect();
        } else if (shift && !control && basting->IsSelected()) {
            basting->Deselect();
        } else {
            SelectWithEnd(*basting, position);
            // Set only when the click selects, so a basting just deselected cannot be dragged.
            pickedBasting = basting;
        }
        handled = true;
    }
    ClothController* cloth = Library::GetClothController();
    if (pickedBasting != nullptr && cloth != nullptr) {
        // The earlier state is read before the simulation is stopped; Finish restores it from
        // here.
        wasSimulating = cloth->IsActive();
        cloth->SetSimulating(false);
    }
    hoverBasting = nullptr;
    // A copy left from hovering must go, so that the first move of a drag makes a new one from the
    // picked basting.
    DropCopies();
    ToolSupport::RecordSelectionChange(std::move(before));
    return true;
}

bool AvatarWindowEditBastingAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    handled = true;
    Basting* hit = PickBasting(position);
    ClothController* cloth = Library::GetClothController();
    // A drag needs a picked end, part 0 or 1. With any other part the move is treated as hovering.
    const bool dragging =
        pickedBasting != nullptr && (pickedBasting->selectedPart == 0 || pickedBasting->selectedPart == 1);
    if (dragging) {
        // Made once per drag and then moved on, so the picked basting keeps its old place until
        // the release.
        if (!HasCopy())
            MakeCopy(*pickedBasting);
        if (tackCopy) {
            const GarmentPoint point = PickGarmentPoint(position);
            // With the mouse off the garment no point is set, and the end stays where the last
            // valid move put it.
            if (point.IsSet())
                tackCopy->MoveEnd(tackCopy->selectedPart, point.pattern, point.triangle, point.weights);
        } else if (avatarTackCopy && avatarTackCopy->selectedPart == 1) {
            // For a tack on the avatar, part 1 is the pattern end and part 0 the avatar end, so
            // the two need different picks.
            const GarmentPoint point = PickGarmentPoint(position);
            if (point.IsSet() && !avatarTackCopy->patternEnds.empty()) {
                avatarTackCopy->patternEnds.front().SetOnTriangle(point.pattern, point.triangle, point.weights);
                if (cloth != nullptr)
                    cloth->ClearSimulationData();
            }
        } else if (avatarTackCopy && avatarTackCopy->selectedPart == 0) {
            // meshIndex starts at -1, which the cast to size_t below turns into the largest value.
            // The single comparison with the number of bodies thus rejects both a missing and a
            // too large index.
            int triangle = 0, meshIndex = -1, tapeIndex = -1, segment = 0;
            vec3 weights;
            float parameter = 0.f;
            bool onBody = false;
            // Only the body counts: the avatar end is not moved onto a tape.
            if (PickTapeOrBodyPoint(position, triangle, weights, meshIndex, tapeIndex, segment, parameter, onBody,
                                    camera) &&
                onBody && !avatarTackCopy->avatarEnds.empty() &&
                static_cast<std::size_t>(meshIndex) < Bodies().size()) {
                SolidParametricPoint& end = avatarTackCopy->avatarEnds.front();
                const Mesh* mesh = Bodies()[static_cast<std::size_t>(meshIndex)];
                end.meshIndex = meshIndex;
                end.triangleIndex = triangle;
                end.weights = weights;
                // The mesh's size is stored beside the triangle number, which has a meaning only
                // in that mesh.
                end.meshTriangleCount = mesh != nullptr ? static_cast<qint32>(mesh->triangleCount) : 0;
                end.meshVertexCount = mesh != nullptr ? static_cast<qint32>(mesh->vertexCount) : 0;
                end.onAvatar = false;
                if (cloth != nullptr)
                    cloth->ClearSimulationData();
            }
        }
        // The moved end stays lit.
        if (Basting* copy = Copy())
            SelectWithEnd(*copy, position);
    } else if (hit == nullptr) {
        DropCopies();
    } else if (hit == hoverBasting) {
        // Still over the same basting: the copy is kept, and only the end nearest the mouse is
        // chosen again.
        if (Basting* copy = Copy())
            SelectWithEnd(*copy, position);
    } else {
        MakeCopy(*hit);
        if (Basting* copy = Copy())
            SelectWithEnd(*copy, position);
    }
    // Remembered for the next move, which makes a new copy only when the basting under the mouse
    // has changed.
    hoverBasting = hit;
    if (cursorCode != nullptr)
        *cursorCode = 106;
    return true;
}

bool AvatarWindowEditBastingAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    if (ToolSupport::PopupMenuInput()) {
        Basting* basting = PickBasting(position);
        if (basting == nullptr)
            return false;
        handled = true;
        ToolSupport::OpenMenuOn(*basting, screenPosition, &MainFrameBase::ShowTackMenu);
        return true;
    }
    // The positions are compared exactly: one pixel of movement is a drag, while a release on the
    // press position writes nothing back.
    const bool moved = position.x != pressPosition.x || position.y != pressPosition.y;
    if (moved && pickedBasting != nullptr && HasCopy()) {
        // The undo entry is built while the basting still has its old ends. Made after CopyFrom,
        // it would see the moved ones.
        if (Editor2D* editor = ToolSupport::UndoEditor())
            editor->PushBackUndoStack(std::make_unique<UnReMoveBasting>(editor, pickedBasting));
        // The copy is written into the existing object, so pointers to the basting held elsewhere
        // stay valid.
        if (auto* tack = dynamic_cast<Tack*>(pickedBasting); tack != nullptr && tackCopy)
            tack->CopyFrom(*tackCopy);
        else if (auto* onAvatar = dynamic_cast<TackOnAvatar*>(pickedBasting); onAvatar != nullptr && avatarTackCopy)
            onAvatar->CopyFrom(*avatarTackCopy);
        if (ClothController* cloth = Library::GetClothController())
            cloth->ClearSimulationData();
        // Last, because it clears pickedBasting and destroys the copy that was just read.
        Finish();
    } else if (pickedBasting == nullptr) {
        return false;
    } else {
        // A click without a drag changes no basting, but the simulation paused by the press still
        // has to resume.
        Finish();
    }
    return true;
}

int AvatarWindowEditBastingAction::DrawScene(View3DBase& view, int width, int height)
{
    // The dimming changes the fabrics themselves, so the returned opacities must be put back after
    // drawing or the garment would stay faint.
    const ToolSupport::FabricOpacities opacities = ToolSupport::DimGarment(0.3f);
    DrawSceneWithBastings(view, width, height);
    ToolSupport::RestoreOpacities(opacities);
    return 0;
}

void AvatarWindowEditBastingAction::DrawOverlay()
{
    if (Library::GetClothController() == nullptr || !HasCopy())
        return;
    const IPatternHost& host = IPatternHost::Get();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // Lets fragments at equal depth pass, so a copy lying exactly on the basting already drawn is
    // not rejected.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    const vec4 selecting = host.GetAppearanceColor(QStringLiteral("SelectingColor"));
    const float pointSize = host.GetAppearanceValue(QStringLiteral("TackPointSize"));
    if (tackCopy) {
        const vec4 point = host.GetAppearanceColor(QStringLiteral("TackPointColor"));
        tackCopy->Draw3D(host.GetAppearanceColor(QStringLiteral("TackLineColor")), point, point, selecting, 1.f, 2.f,
                         pointSize, true, Bodies());
    } else {
        avatarTackCopy->Draw3D(host.GetAppearanceColor(QStringLiteral("TackOnAvatarLineColor")),
                               host.GetAppearanceColor(QStringLiteral("TackOnAvatarClothPointColor")),
                               host.GetAppearanceColor(QStringLiteral("TackOnAvatarAvatarPointColor")), selecting, 1.f,
                               2.f, pointSize, true, Bodies());
    }
    glPopAttrib();
}

} // namespace Velira
