#include "engine/undo/editing/UnReTransformer3D.h"

#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"

#include <utility>

namespace Velira {

UnReTransformTransformer3D::UnReTransformTransformer3D(std::vector<std::uint32_t> ids, const Matrix4& transform)
    : m_Ids(std::move(ids)), m_Transform(transform)
{}

void UnReTransformTransformer3D::Undo(Editor2D* /*editor*/)
{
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

UnReRotateTransformer3D::UnReRotateTransformer3D(const std::vector<Element*>& targets, const vec3& axis, float angle,
                                                 const vec3& centre)
    : m_Axis(axis), m_Angle(angle), m_Centre(centre)
{
    for (const Element* target : targets)
        if (target != nullptr)
            m_Ids.push_back(target->id);
}

void UnReRotateTransformer3D::Turn(float angle)
{
    for (const std::uint32_t id : m_Ids)
        if (Element* element = ElementIdMap::Find(id))
            element->RotateAbout(m_Axis, angle, m_Centre);
}

} // namespace Velira
