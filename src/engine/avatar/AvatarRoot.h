#pragma once

#include "engine/avatar/Body.h"
#include "engine/avatar/BodyLengthDefinition.h"
#include "engine/avatar/BodyWidthDefinition.h"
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

    // ---- Size definitions -------------------------------------------------------------------------
    // Where a size lies in its definition's range: 0 at min, 1 at max, outside the range below 0
    // or above 1 (not clamped). Height to neck is length 2, the waist width 5.
    float NormalizeHeightToNeck(float millimetres) const;
    float NormalizeWaist(float millimetres) const;
    // Neck length + height to neck + head length, of the minima or of the maxima.
    float GetMinimumHeight() const;
    float GetMaximumHeight() const;
    // The place of a sample body of the body space in the ranges: the height to neck and the total
    // height of the first body of a row, the waist of the body at (row, column).
    float GetSampleHeightToNeckRatio(int row) const;
    float GetSampleHeightRatio(int row) const;
    float GetSampleWaistRatio(int row, int column) const;
    // The waist width of the current body.
    float GetWaist() const;

    // One definition per entry of a body's length and width tables; replaced as a whole when an
    // avatar size file is read.
    std::vector<BodyWidthDefinition> widthDefinitions = BodyWidthDefinition::Defaults();
    std::vector<BodyLengthDefinition> lengthDefinitions = BodyLengthDefinition::Defaults();

    // Stand-in until Avatar root: the body space (rows of sample bodies) and the current body.
    std::vector<std::vector<Body>> bodySpace;
    Body body;
    // ---------------------------------------------------------------------------------------------

private:
    SkinController* FindFirstSkinController();
    // The sample body at (row, column), or none outside the body space.
    const Body* GetSampleBody(int row, int column) const;
    bool shown = true;
};

} // namespace Velira
