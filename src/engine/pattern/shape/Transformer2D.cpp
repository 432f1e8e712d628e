/*
 * Composes the matrices of the 2D tree and edits them in global terms. GetGlobalMatrix climbs the
 * parents recursively and caches nothing, so a changed node carries its 2D descendants along. The
 * translate, rotate and scale methods go through ApplyGlobal, which converts a global-frame
 * transform into a new local matrix.
 */
#include "engine/pattern/shape/Transformer2D.h"

#include "engine/core/ElementType.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/pattern/line/BinaryRecord.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Velira {

namespace detail_transformer2d {
constexpr float kPi = 3.1415927f;
} // namespace detail_transformer2d

Matrix3 MakeTranslation2D(const vec2& offset)
{
    // The entries not set here rely on a default-constructed Matrix3 being the identity, as in the
    // two functions below.
    Matrix3 m;
    m[6] = offset.x;
    m[7] = offset.y;
    return m;
}

Matrix3 MakeRotation2D(float degrees)
{
    const float r = degrees * detail_transformer2d::kPi / 180.f;
    Matrix3 m;
    m[0] = std::cos(r);
    m[1] = std::sin(r);
    m[3] = -m[1];
    m[4] = m[0];
    return m;
}

Matrix3 MakeScale2D(float sx, float sy)
{
    Matrix3 m;
    m[0] = sx;
    m[4] = sy;
    return m;
}

Transformer2D::Transformer2D()
{
    Initialize();
}

void Transformer2D::Initialize()
{
    type = ElementType::Transformer;
    children.clear();
    orderIndex = 0;
    sourceId = 0;
    m_Matrix = Matrix3::Identity();
}

Matrix3 Transformer2D::GetParentGlobalMatrix() const
{
    if (const auto* parent2D = dynamic_cast<const Transformer2D*>(parent))
        return parent2D->GetGlobalMatrix();
    return Matrix3::Identity();
}

Matrix3 Transformer2D::GetGlobalMatrix() const
{
    if (dynamic_cast<const Transformer2D*>(parent) != nullptr)
        return GetParentGlobalMatrix() * m_Matrix;
    return m_Matrix;
}

Matrix3 Transformer2D::GetInverseGlobalMatrix() const
{
    const Matrix3 m = GetGlobalMatrix();
    // For an affine matrix the determinant is that of the upper 2x2 part; overflow or NaN counts
    // as singular. Scale 2 with translation (10, 0) has d = 4, r[0] = 0.5 and r[6] = -5, so x = 10
    // maps back to 0.
    const float d = m[0] * m[4] - m[1] * m[3];
    if (d == 0.f || !std::isfinite(d))
        return Matrix3::Identity();
    Matrix3 r;
    r[0] = m[4] / d;
    r[1] = -m[1] / d;
    r[2] = 0.f;
    r[3] = -m[3] / d;
    r[4] = m[0] / d;
    r[5] = 0.f;
    r[6] = -(m[6] * m[4] / d - m[7] * m[3] / d);
    r[7] = -(m[7] * m[0] / d - m[6] * m[1] / d);
    r[8] = 1.f;
    return r;
}

float Transformer2D::GetGlobalRotationAngle() const
{
    const Matrix3 m = GetGlobalMatrix();
    // Uses the image of the y axis, which points at 90 degrees when unrotated. A rotation by 30
    // puts it at 120, giving 30.
    return GetAngle2D(m[3], m[4]) - 90.f;
}

Matrix3 Transformer2D::GetGlobalRotationMatrix() const
{
    const Matrix3 global = GetGlobalMatrix();
    Matrix3 rigid = MakeRotation2D(GetGlobalRotationAngle());
    rigid[6] = global[6];
    rigid[7] = global[7];
    return Matrix3Inverse(rigid);
}

void Transformer2D::ApplyGlobal(const Matrix3& globalTransform)
{
    const Matrix3 parentGlobal = GetParentGlobalMatrix();
    // Reads right to left: local to global, the transform, then back into the parent's frame.
    // Under a parent scaled by 2, a global move of 10 adds 5 to the local translation.
    m_Matrix = Matrix3Inverse(parentGlobal) * globalTransform * GetGlobalMatrix();
}

void Transformer2D::TranslateGlobal(const vec2& offset)
{
    ApplyGlobal(MakeTranslation2D(offset));
}

void Transformer2D::RotateAboutPoint(float angle, const vec2& pivot)
{
    // Pivot to the origin, rotate, then back: 90 degrees about (1, 0) take (2, 0) to (1, 1).
    ApplyGlobal(MakeTranslation2D(pivot) * MakeRotation2D(angle) * MakeTranslation2D(-pivot));
}

void Transformer2D::RotateAboutOrigin(float angle)
{
    const Matrix3 global = GetGlobalMatrix();
    RotateAboutPoint(angle, vec2(global[6], global[7]));
}

void Transformer2D::ScaleAboutPoint(float sx, float sy, const vec2& pivot)
{
    ApplyGlobal(MakeTranslation2D(pivot) * MakeScale2D(sx, sy) * MakeTranslation2D(-pivot));
}

void Transformer2D::DrawSelectionBoxesGL(Camera* camera)
{
    for (Transformer* child : children) {
        if (auto* child2D = dynamic_cast<Transformer2D*>(child))
            child2D->DrawSelectionBoxesGL(camera);
    }
}

void Transformer2D::DrawSelectionBoxesPainter(QPainter& painter, Camera* camera)
{
    for (Transformer* child : children) {
        if (auto* child2D = dynamic_cast<Transformer2D*>(child))
            child2D->DrawSelectionBoxesPainter(painter, camera);
    }
}

bool Transformer2D::ReadMatrix(FILE* stream, unsigned int fileVersion)
{
    bool read = false;
    if (fileVersion >= 50) {
        read = BinaryRecord::Read(stream, m_Matrix);
    } else {
        // The text holds six values, row by row, so the identity supplies the fixed last row.
        // After a short line m_Matrix may be partly overwritten, although false is returned.
        m_Matrix = Matrix3::Identity();
        read = std::fscanf(stream, "Transformer: %f %f %f %f %f %f\n", &m_Matrix[0], &m_Matrix[3], &m_Matrix[6],
                           &m_Matrix[1], &m_Matrix[4], &m_Matrix[7]) == 6;
    }
    // A placement that is no number, or beyond any length the program uses, is damage: applied to
    // the piece's points it gives texture coordinates that are no numbers, which no file may hold.
    return read &&
           std::all_of(std::begin(m_Matrix.m), std::end(m_Matrix.m), [](float value) { return IsWithinBound(value); });
}

} // namespace Velira
