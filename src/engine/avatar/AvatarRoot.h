#pragma once

#include "engine/avatar/ModelParameter.h"
#include "engine/core/ElementVector.h"
#include "engine/scene/Transformer3D.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace Velira {

class Measure;
class SkinController;

// The root node of a loaded avatar: its name, its main skin controller, its measures and avatar
// tapes, and the ids of its pelvis joint. While it is hidden, the draw passes of its subtree draw
// nothing.
class AvatarRoot : public Transformer3D, public ModelParameter
{
public:
    AvatarRoot() = default;
    explicit AvatarRoot(const QString& nodeName) : Transformer3D(nodeName) {}
    // Deletes the measures and avatar tapes it still holds.
    ~AvatarRoot() override;

    bool IsShown() const { return shown; }
    void SetShown(bool value) { shown = value; }

    bool IsSubtreeHidden() const override { return !shown; }
    bool IsCurrentAvatarRoot() const override;

    QString GetAvatarName() const { return avatarName; }
    SkinController* GetMainSkinController() const { return mainSkinController; }

    // The collision offset, the static and the kinetic friction of the root's first skin
    // controller; 0 without one.
    float GetSkinOffset();
    float GetStaticFriction();
    float GetKineticFriction();

    // Appends the root's selected measures.
    void GetSelectedMeasures(std::vector<Measure*>& measures) const;
    // Sets the shown flag of every selected measure whose flag differs from show; true when one
    // changed.
    bool ShowSelectedMeasures(bool show);
    // Remove the selected measures (or avatar tapes) from the root's list and delete them.
    void DeleteSelectedMeasures();
    void DeleteSelectedAvatarTapes();
    // Draw the measures while the avatar shows measures, and the avatar tapes while it shows tapes
    // and its avatar node is displayed: lines 2 wide, points 5 large, unlit.
    void DrawMeasures();
    void DrawAvatarTapes();
    // Deletes the base skeleton, the measures and the avatar tapes, and takes the root's skin
    // controllers out of the cloth's collision bodies.
    void ReleaseAvatarData();

    QString avatarName;
    // The skin controller of the avatar's body (not owned: the scene holds it), or none.
    SkinController* mainSkinController = nullptr;
    // The measures and avatar tapes; the root owns their elements.
    ElementVector<Measure*> measures;
    ElementVector<Measure*> avatarTapes;
    // Element ids of the pelvis joint and of the root joint of the live skeleton.
    quint32 pelvisId = 0;
    quint32 rootJointId = 0;
    // The skeleton at rest, shaped like the live one; owned.
    std::unique_ptr<Transformer3D> baseSkeleton;

private:
    SkinController* FindFirstSkinController();
    bool shown = true;
};

} // namespace Velira
