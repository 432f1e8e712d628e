#include "engine/pattern/shape/Shape2D.h"

namespace Velira {

void Shape2D::SetLocalMatrix(const Matrix3& matrix, const Matrix3& twinMatrix, bool withTwin)
{
    m_Matrix = matrix;
    UpdateBounds(true);
    if (!withTwin)
        return;
    if (auto* twin = dynamic_cast<Shape2D*>(m_Twin))
        twin->SetLocalMatrix(twinMatrix, matrix, false);
}

void Shape2D::MoveSelectedPoints(const vec2& offset, int mode, bool /*unused*/)
{
    MoveSelectedPointsBy(offset, mode);
    // The twin's points moved with their twins; its samples and its pairing follow here.
    RefreshGeometry(true);
}

void Shape2D::Rotate2D(float angle, const vec2& pivot, bool withTwin)
{
    // The mirrored pivot is taken while both halves are still mirror images.
    auto* twin = withTwin ? dynamic_cast<Shape2D*>(m_Twin) : nullptr;
    const vec2 twinPivot = twin != nullptr ? twin->MapPointFromTwin(pivot) : vec2();
    RotateAboutPoint(angle, pivot);
    UpdateBounds(true);
    if (twin != nullptr)
        twin->Rotate2D(-angle, twinPivot, false);
}

void Shape2D::Scale2D(const vec2& scale, const vec2& pivot, bool firstOption, bool secondOption, bool withTwin)
{
    auto* twin = withTwin ? dynamic_cast<Shape2D*>(m_Twin) : nullptr;
    const vec2 twinPivot = twin != nullptr ? twin->MapPointFromTwin(pivot) : vec2();
    ScaleAboutPoint(scale.x, scale.y, pivot);
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
    if (twin != nullptr)
        twin->Scale2D(scale, twinPivot, firstOption, secondOption, false);
}

} // namespace Velira
