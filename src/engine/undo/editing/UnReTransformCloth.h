#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <cstdint>
#include <vector>

namespace Velira {

class Element;

// A drag of cloth elements in the 3D window (a pattern, its selected cloth vertices, pins): undo
// moves them back by the displacement, redo moves them again, each time with the selection of the
// drag restored so that the elements move as they did. Elements gone since are passed over.
class UnReTransformCloth : public UnReFunctionCloth
{
public:
    // moveCloth: the elements moved their selected cloth vertices rather than as a whole.
    UnReTransformCloth(Editor2D* editor, Element* element, const std::vector<Element*>& subElements,
                       SelectionList selection, const vec3& displacement, bool moveCloth);

    void Undo(Editor2D* editor) override { Move(editor, -m_Displacement); }
    void Redo(Editor2D* editor) override { Move(editor, m_Displacement); }

    std::uint32_t m_ElementId = 0;
    std::vector<std::uint32_t> m_SubElementIds;
    SelectionList m_Selection;
    vec3 m_Displacement;
    bool m_MoveCloth = false;

private:
    void Move(Editor2D* editor, const vec3& offset);
};

// A move of scene objects (lights, cameras, wind sources, avatar parts) in the 3D window: undo
// applies the inverse of the transform to each object, redo the transform.
class UnReTransformTransformer3D : public UnReFunctionCloth
{
public:
    UnReTransformTransformer3D(Editor2D* editor, std::vector<std::uint32_t> ids, const Matrix4& transform);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

    std::vector<std::uint32_t> m_Ids;
    Matrix4 m_Transform;
};

} // namespace Velira

namespace Velira {

// A turn of cloth elements or scene objects with the gizmo, recorded after the drag turned them:
// undo turns every target back about the axis through the centre, redo turns it again.
class UnReRotateTransformer3D : public UnReFunctionCloth
{
public:
    UnReRotateTransformer3D(Editor2D* editor, const std::vector<Element*>& targets, const vec3& axis, float angle,
                            const vec3& centre);

    void Undo(Editor2D* /*editor*/) override { Turn(-m_Angle); }
    void Redo(Editor2D* /*editor*/) override { Turn(m_Angle); }

    std::vector<std::uint32_t> m_Ids;
    vec3 m_Axis;
    float m_Angle = 0.f;
    vec3 m_Centre;

private:
    void Turn(float angle);
};

// The same for patterns and pins, whose cloth turns its selected vertices or whole pieces.
class UnReRotateCloth : public UnReRotateTransformer3D
{
public:
    UnReRotateCloth(Editor2D* editor, const std::vector<Element*>& targets, const vec3& axis, float angle,
                    const vec3& centre, bool moveCloth)
        : UnReRotateTransformer3D(editor, targets, axis, angle, centre), m_MoveCloth(moveCloth)
    {}
    bool m_MoveCloth = false;
};

} // namespace Velira
