/*
 * Repeats or takes back moves, transforms and turns of elements. The records store ids and look
 * the elements up at each step, so one deleted in the meantime is skipped instead of being reached
 * through a stale pointer. The constructors only store data; the elements are expected to be moved
 * already.
 */
#include "engine/undo/editing/UnReTransformCloth.h"

#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/library/Library.h"

#include <utility>

namespace Velira {

// A null element is stored as id 0, and null sub-elements are left out.
UnReTransformCloth::UnReTransformCloth(Editor2D* editor, Element* element, const std::vector<Element*>& subElements,
                                       SelectionList selection, const vec3& displacement, bool moveCloth)
    : UnReFunctionCloth(editor), m_ElementId(element != nullptr ? element->id : 0), m_Selection(std::move(selection)),
      m_Displacement(displacement), m_MoveCloth(moveCloth)
{
    for (const Element* sub : subElements)
        if (sub != nullptr)
            m_SubElementIds.push_back(sub->id);
}

void UnReTransformCloth::Move(Editor2D* /*editor*/, const vec3& offset)
{
    // The elements move what is selected: the drag's selection comes back first.
    Library::DeselectAll();
    for (const SelectedElement& entry : m_Selection)
        RestoreSelection(entry);
    // The selection is already restored here, and stays so even if the element is no longer found.
    Element* element = ElementIdMap::Find(m_ElementId);
    if (element == nullptr)
        return;
    // For a drag by (2, 0, 0), undo arrives with (-2, 0, 0) and redo with (2, 0, 0).
    element->Translate(offset);
    element->ReleaseHeldVertices();
}

UnReTransformTransformer3D::UnReTransformTransformer3D(Editor2D* editor, std::vector<std::uint32_t> ids,
                                                       const Matrix4& transform)
    : UnReFunctionCloth(editor), m_Ids(std::move(ids)), m_Transform(transform)
{}

void UnReTransformTransformer3D::Undo(Editor2D* /*editor*/)
{
    // The inverse is computed once for all targets, so m_Transform has to be invertible for undo
    // to restore them.
    const Matrix4 inverse = Matrix4Inverse(m_Transform);
    for (const std::uint32_t id : m_Ids)
        if (Element* element = ElementIdMap::Find(id))
            element->Transform(inverse);
}

void UnReTransformTransformer3D::Redo(Editor2D* /*editor*/)
{
    for (const std::uint32_t id : m_Ids)
        if (Element* element = ElementIdMap::Find(id))
            element->Transform(m_Transform);
}

} // namespace Velira

namespace Velira {

UnReRotateTransformer3D::UnReRotateTransformer3D(Editor2D* editor, const std::vector<Element*>& targets,
                                                 const vec3& axis, float angle, const vec3& centre)
    : UnReFunctionCloth(editor), m_Axis(axis), m_Angle(angle), m_Centre(centre)
{
    for (const Element* target : targets)
        if (target != nullptr)
            m_Ids.push_back(target->id);
}

// Undo and redo share the axis and centre and differ only in the sign of the angle: a turn
// recorded with 0.5 is undone with -0.5.
void UnReRotateTransformer3D::Turn(float angle)
{
    for (const std::uint32_t id : m_Ids)
        if (Element* element = ElementIdMap::Find(id))
            element->RotateAbout(m_Axis, angle, m_Centre);
}

} // namespace Velira
