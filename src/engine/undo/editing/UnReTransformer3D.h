#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/undo/UnReFunctionAvatar.h"

#include <cstdint>
#include <vector>

namespace Velira {

class Element;

// A move of scene objects (lights, cameras, wind sources, avatar parts) in the 3D window: undo
// applies the inverse of the transform to each object, redo the transform. Objects gone since are
// passed over. Afterwards the 3D window's picking tool recomputes its pivot, and when a joint or
// an avatar mesh moved the avatar tapes follow the body again.
class UnReTransformTransformer3D : public UnReFunctionAvatar
{
public:
    UnReTransformTransformer3D(std::vector<std::uint32_t> ids, const Matrix4& transform);

    void Undo(Editor2D* editor) override { Apply(editor, true); }
    void Redo(Editor2D* editor) override { Apply(editor, false); }
    // The plain format.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<std::uint32_t> m_Ids;
    Matrix4 m_Transform;

private:
    void Apply(Editor2D* editor, bool undo);
};

// A turn of scene objects with the gizmo, recorded after the drag turned them: undo turns every
// target back about the axis through the centre, redo turns it again; the picking tool recomputes
// its pivot after each.
class UnReRotateTransformer3D : public UnReFunctionAvatar
{
public:
    UnReRotateTransformer3D(const std::vector<Element*>& targets, const vec3& axis, float angle, const vec3& centre);

    void Undo(Editor2D* editor) override { Turn(editor, -m_Angle); }
    void Redo(Editor2D* editor) override { Turn(editor, m_Angle); }
    // The plain format.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<std::uint32_t> m_Ids;
    vec3 m_Axis;
    float m_Angle = 0.f;
    vec3 m_Centre;

private:
    void Turn(Editor2D* editor, float angle);
};

} // namespace Velira
