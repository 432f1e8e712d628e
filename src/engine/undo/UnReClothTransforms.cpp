/*
 * Replays moves and rotations of cloth or pins made in the 3D window. Both records first offer the
 * pass to draggedCloth, and calculate a transformation only when its Restore returns false. A move
 * acts on the current selection, which is why it is restored beforehand; a rotation is steered by
 * the first element of its list. Pipings are wrapped again after the cloth has moved, since they
 * follow its edges.
 */
#include "engine/undo/UnReClothTransforms.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/Editor2D.h"

#include <utility>

namespace Velira {

namespace {

// The strips of the pipings along the moved pieces are wrapped around their paths again.
void FollowWithPipings()
{
    if (ClothController* cloth = ClothController::Current())
        cloth->UpdatePipings();
}

void RedrawClothViews(Editor2D* editor)
{
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr) {
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
}

} // namespace

UnReTransformCloth::UnReTransformCloth(Editor2D* editor, Element* element, std::vector<Element*> subElements,
                                       SelectionList selection, const vec3& translation, bool vertexMode)
    : UnReFunctionCloth(editor), m_Selection(std::move(selection)), m_Element(element), m_VertexMode(vertexMode),
      m_SubElements(std::move(subElements))
{
    // Elements 12 to 14 carry the translation and the rest stays identity. A move by (2, 0, 5) is
    // thus undone by an inverse that moves by (-2, 0, -5).
    m_Matrix.m[12] = translation.x;
    m_Matrix.m[13] = translation.y;
    m_Matrix.m[14] = translation.z;
    FollowWithPipings();
    RedrawClothViews(editor);
}

void UnReTransformCloth::Apply(Editor2D* editor, bool undo)
{
    // An empty drag leaves even the selection and the property page as they are.
    if (m_SubElements.empty())
        return;
    // The selection has to be back before the transformation, because the controller and the pins
    // apply it to whatever is selected then.
    ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : m_Selection)
        RestoreSelection(entry);
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr)
        frame->ShowPropertyPageFor(m_Selection.empty() ? nullptr : m_Selection.front().GetElement());
    // Restored states already hold the final positions. Going on to the matrix would move the
    // cloth a second time.
    if (draggedCloth.Restore(undo)) {
        FollowWithPipings();
        RedrawClothViews(editor);
        if (editor != nullptr)
            editor->UpdatePickCenterIn3D();
        return;
    }
    auto* pattern = dynamic_cast<Pattern*>(m_Element);
    auto* pin = dynamic_cast<Pin*>(m_Element);
    // vlAssert returns its condition, so it also guards the branch: an element that is neither
    // pattern nor pin is not transformed.
    if (vlAssert(pattern != nullptr || pin != nullptr)) {
        const Matrix4 matrix = undo ? Matrix4Inverse(m_Matrix) : m_Matrix;
        ClothController* cloth = ClothController::Current();
        if (!vlAssert(cloth != nullptr))
            return;
        // m_Element only chooses between cloth and pins here; what moves is the selection.
        if (pattern != nullptr)
            cloth->TransformCloth(matrix, m_VertexMode);
        else if (!pin->attached)
            pin->ApplyTransformToSelectedPins(matrix);
        FollowWithPipings();
        RedrawClothViews(editor);
    }
    if (editor != nullptr)
        editor->UpdatePickCenterIn3D();
}

// The second centre and angle repeat the first. They are not replayed as long as m_TwoStep is
// false.
UnReRotateCloth::UnReRotateCloth(Editor2D* editor, std::vector<Element*> elements, const vec3& centre, float angle,
                                 const vec3& axis, bool flag)
    : UnReFunctionCloth(editor), m_RotationFlag(flag), m_Elements(std::move(elements)), m_Center(centre),
      m_SecondCenter(centre), m_Axis(axis), m_Angle(angle), m_SecondAngle(angle)
{
    FollowWithPipings();
}

// Storing two centres does not make the record two-step: m_TwoStep stays false here, and the
// second turn is replayed only once the creator has set it.
UnReRotateCloth::UnReRotateCloth(Editor2D* editor, std::vector<Element*> elements, const vec3& centre,
                                 const vec3& secondCentre, float angle, float secondAngle, const vec3& axis, bool flag)
    : UnReFunctionCloth(editor), m_RotationFlag(flag), m_Elements(std::move(elements)), m_Center(centre),
      m_SecondCenter(secondCentre), m_Axis(axis), m_Angle(angle), m_SecondAngle(secondAngle)
{}

// Needs a list that is not empty, which Apply checks before calling.
Element* UnReRotateCloth::Rotatable() const
{
    Element* first = m_Elements.front();
    if (!vlAssert(dynamic_cast<Pattern*>(first) != nullptr || dynamic_cast<Pin*>(first) != nullptr))
        return nullptr;
    return first;
}

void UnReRotateCloth::Apply(Editor2D* editor, bool undo)
{
    if (m_Elements.empty())
        return;
    if (draggedCloth.Restore(undo)) {
        FollowWithPipings();
    } else if (Element* element = Rotatable()) {
        // A piece's cloth turns back the way the step turned it, its selected vertices or whole
        // pieces, whichever tool is in hand now.
        ClothController* cloth = ClothController::Current();
        auto* pattern = dynamic_cast<Pattern*>(element);
        // The controller turns the cloth when the pattern has one. Pins, and patterns without a
        // controller, turn themselves about the same axis and centre.
        const auto turn = [&](float angle, const vec3& centre) {
            if (cloth != nullptr && pattern != nullptr && pattern->clothController != nullptr)
                cloth->RotateCloth(m_Axis, angle, centre, m_RotationFlag);
            else
                element->RotateAbout(m_Axis, angle, centre);
        };
        // Turns about different centres do not commute, so undo takes them in reverse order with
        // negated angles. A turn of 30 about the first centre and 20 about the second is undone by
        // -20 about the second, then -30 about the first.
        if (undo) {
            if (m_TwoStep)
                turn(-m_SecondAngle, m_SecondCenter);
            turn(-m_Angle, m_Center);
        } else {
            turn(m_Angle, m_Center);
            if (m_TwoStep)
                turn(m_SecondAngle, m_SecondCenter);
        }
        if (ClothController* cloth = ClothController::Current())
            cloth->ResetState();
        if (undo)
            FollowWithPipings();
    }
    // The pick centre is updated on both paths, as restored states move the cloth just as a
    // calculated turn does.
    if (editor != nullptr)
        editor->UpdatePickCenterIn3D();
}

} // namespace Velira
