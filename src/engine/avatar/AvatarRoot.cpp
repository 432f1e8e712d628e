#include <GL/glew.h>

#include "engine/avatar/AvatarRoot.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"

namespace Velira {

namespace AvatarRootDetail {

void DeleteMeasures(ElementVector<Measure*>& list)
{
    for (Measure*& measure : list) {
        delete measure;
        measure = nullptr;
    }
    list.clear();
}

void DeleteSelected(ElementVector<Measure*>& list)
{
    ElementVector<Measure*> kept;
    for (Measure* measure : list) {
        if (measure != nullptr && measure->IsSelected())
            delete measure;
        else
            kept.push_back(measure);
    }
    list.swap(kept);
}

// Draws each measure of the list in its mode (2 selected, 4 highlighted, else 1) with the measure
// drawing state, which is restored afterwards.
template <class DrawOne>
void DrawMeasureList(const ElementVector<Measure*>& list, DrawOne drawOne)
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT);
    glLineWidth(2.0f);
    glDisable(GL_LIGHTING);
    glPointSize(5.0f);
    for (Measure* measure : list) {
        if (measure == nullptr)
            continue;
        const int mode = measure->IsSelected() ? 2 : (measure->IsHighlighted() ? 4 : 1);
        drawOne(*measure, mode);
    }
    glPopAttrib();
}

} // namespace AvatarRootDetail

AvatarRoot::~AvatarRoot()
{
    AvatarRootDetail::DeleteMeasures(measures);
    AvatarRootDetail::DeleteMeasures(avatarTapes);
    if (baseSkeleton != nullptr)
        baseSkeleton->DeleteChildrenRecursive();
}

bool AvatarRoot::IsCurrentAvatarRoot() const
{
    return Avatar::Instance().GetCurrentAvatarRoot() == this;
}

SkinController* AvatarRoot::FindFirstSkinController()
{
    std::vector<SkinController*> skins;
    CollectControllers(skins);
    return skins.empty() ? nullptr : skins.front();
}

float AvatarRoot::GetSkinOffset()
{
    const SkinController* skin = FindFirstSkinController();
    return skin != nullptr ? skin->GetThickness() : 0.0f;
}

float AvatarRoot::GetStaticFriction()
{
    const SkinController* skin = FindFirstSkinController();
    return skin != nullptr ? skin->GetStaticFriction() : 0.0f;
}

float AvatarRoot::GetKineticFriction()
{
    const SkinController* skin = FindFirstSkinController();
    return skin != nullptr ? skin->GetKineticFriction() : 0.0f;
}

void AvatarRoot::GetSelectedMeasures(std::vector<Measure*>& selectedMeasures) const
{
    for (Measure* measure : measures) {
        if (measure != nullptr && measure->IsSelected())
            selectedMeasures.push_back(measure);
    }
}

bool AvatarRoot::ShowSelectedMeasures(bool show)
{
    bool changed = false;
    for (Measure* measure : measures) {
        if (measure != nullptr && measure->IsSelected() && measure->shown != show) {
            measure->shown = show;
            changed = true;
        }
    }
    return changed;
}

void AvatarRoot::DeleteSelectedMeasures()
{
    AvatarRootDetail::DeleteSelected(measures);
}

void AvatarRoot::DeleteSelectedAvatarTapes()
{
    AvatarRootDetail::DeleteSelected(avatarTapes);
}

void AvatarRoot::DrawMeasures()
{
    if (!Avatar::Instance().measuresShown)
        return;
    AvatarRootDetail::DrawMeasureList(measures, [](Measure& measure, int mode) { measure.Draw(mode); });
}

void AvatarRoot::DrawAvatarTapes()
{
    const Avatar& avatar = Avatar::Instance();
    const Transformer3D* avatarNode = avatar.GetAvatarNode();
    if (!avatar.avatarTapesShown || (avatarNode != nullptr && !avatarNode->displayed))
        return;
    // Stand-in until 3D view base: no 3D view exists yet, so the avatar-tape tool is never the
    // current tool.
    const bool editing = false;
    AvatarRootDetail::DrawMeasureList(avatarTapes,
                                      [editing](Measure& tape, int mode) { tape.DrawAsAvatarTape(mode, editing); });
}

void AvatarRoot::ReleaseAvatarData()
{
    if (baseSkeleton != nullptr) {
        baseSkeleton->DeleteChildrenRecursive();
        baseSkeleton.reset();
    }
    AvatarRootDetail::DeleteMeasures(measures);
    AvatarRootDetail::DeleteMeasures(avatarTapes);
    if (ClothController* cloth = ClothController::Instance()) {
        std::vector<SkinController*> skins;
        CollectControllers(skins);
        for (SkinController* skin : skins)
            cloth->RemoveCollisionBody(skin);
    }
}

} // namespace Velira
