/*
 * Carries out undo and redo of moves and turns made on objects in the 3D window. Both steps keep
 * element ids instead of pointers and look them up at each run, so an element that is gone by then
 * is skipped. One routine per step serves both directions: the move takes the matrix or its
 * inverse, the turn takes the angle or its negative. When an editor is given, it is asked for a
 * new pick centre after the elements have reached their new places.
 */
#include "engine/undo/editing/UnReTransformer3D.h"

#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/library/Library.h"
#include "engine/undo/Editor2D.h"

#include <algorithm>

#include <utility>

namespace Velira {

namespace detail_unre_transformer3d {

// The element kind of the avatar's body parts between joints and meshes, which carry the tapes too.
constexpr int kAvatarPartType = 12;

} // namespace detail_unre_transformer3d

using namespace detail_unre_transformer3d;

UnReTransformTransformer3D::UnReTransformTransformer3D(std::vector<std::uint32_t> ids, const Matrix4& transform)
    : m_Ids(std::move(ids)), m_Transform(transform)
{}

void UnReTransformTransformer3D::Apply(Editor2D* editor, bool undo)
{
    if (m_Ids.empty())
        return;
    std::vector<Element*> elements;
    for (const std::uint32_t id : m_Ids) {
        if (Element* element = ElementIdMap::Find(id))
            elements.push_back(element);
    }
    // A move by (5, 0, 0) is taken back by its inverse, a move by (-5, 0, 0).
    const Matrix4 matrix = undo ? Matrix4Inverse(m_Transform) : m_Transform;
    for (Element* element : elements)
        element->Transform(matrix);
    if (editor == nullptr)
        return;
    editor->UpdatePickCenterIn3D();
    // The avatar tapes lie on the body: they follow joints and avatar meshes.
    const bool bodyMoved = std::any_of(elements.begin(), elements.end(), [](const Element* element) {
        return element->type == ElementType::Joint || element->type == kAvatarPartType ||
               element->type == ElementType::MatMesh;
    });
    if (bodyMoved)
        Library::GetAvatar().RecomputeAvatarTapes();
}

UnReRotateTransformer3D::UnReRotateTransformer3D(const std::vector<Element*>& targets, const vec3& axis, float angle,
                                                 const vec3& centre)
    : m_Axis(axis), m_Angle(angle), m_Centre(centre)
{
    for (const Element* target : targets)
        if (target != nullptr)
            m_Ids.push_back(target->id);
}

void UnReRotateTransformer3D::Turn(Editor2D* editor, float angle)
{
    for (const std::uint32_t id : m_Ids)
        if (Element* element = ElementIdMap::Find(id))
            element->RotateAbout(m_Axis, angle, m_Centre);
    // Tests the recorded ids, not the elements found, so the centre is refreshed even when the
    // lookups came back empty.
    if (editor != nullptr && !m_Ids.empty())
        editor->UpdatePickCenterIn3D();
}

} // namespace Velira
