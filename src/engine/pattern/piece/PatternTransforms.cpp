#include "engine/core/Services.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/IPatternItems.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/gl/VertexBuffer.h"

namespace Velira {

namespace detail_pattern_transforms {

// The pivot expressed in the pattern's own frame and placed by the twin's matrix, which carries
// the mirroring; taken before the pattern's matrix changes.
vec2 CorrespondingPointOnTwin(const Pattern& pattern, const Pattern& twin, const vec2& pivot)
{
    return twin.GetGlobalMatrix().TransformPoint(pattern.GetInverseGlobalMatrix().TransformPoint(pivot));
}

void MapPositions(std::vector<vec2>& points, quint32 count, const Matrix3& change)
{
    const std::size_t total = std::min<std::size_t>(count, points.size());
    for (std::size_t i = 0; i < total; ++i)
        points[i] = change.TransformPoint(points[i]);
}

} // namespace detail_pattern_transforms

void Pattern::SetLocalMatrix(const Matrix3& matrix, const Matrix3& /*twinMatrix*/, bool withTwin)
{
    PlaceByMatrix(matrix, withTwin, true);
}

void Pattern::SetLocalMatrixKeepingMeshes(const Matrix3& matrix, bool withTwin)
{
    PlaceByMatrix(matrix, withTwin, false);
}

void Pattern::PlaceByMatrix(const Matrix3& matrix, bool withTwin, bool carryMeshes)
{
    const Matrix3 before = m_Matrix;
    m_Matrix = matrix;
    UpdateBounds(true);
    if (carryMeshes)
        CarryMatrixChangeToMeshes(before);
    if (!withTwin)
        return;
    if (auto* twin = dynamic_cast<Pattern*>(m_Twin))
        twin->PlaceByMatrix(matrix, false, carryMeshes);
}

void Pattern::Translate2D(const vec2& offset, bool /*withTwin*/)
{
    // The twin of a piece stays where it is.
    const Matrix3 before = m_Matrix;
    TranslateGlobal(offset);
    UpdateBounds(true);
    CarryMatrixChangeToMeshes(before);
}

void Pattern::MoveSelectedPoints(const vec2& offset, int mode, bool refreshFlag)
{
    const Matrix3 before = m_Matrix;
    Shape2D::MoveSelectedPoints(offset, mode, refreshFlag);
    CarryMatrixChangeToMeshes(before);
}

void Pattern::Rotate2D(float angle, const vec2& pivot, bool withTwin)
{
    const Matrix3 before = m_Matrix;
    auto* twin = withTwin ? dynamic_cast<Pattern*>(m_Twin) : nullptr;
    const vec2 twinPivot =
        twin != nullptr ? detail_pattern_transforms::CorrespondingPointOnTwin(*this, *twin, pivot) : vec2();
    RotateAboutPoint(angle, pivot);
    UpdateBounds(true);
    CarryMatrixChangeToMeshes(before);
    if (twin != nullptr)
        twin->Rotate2D(-angle, twinPivot, false);
}

void Pattern::Scale2D(const vec2& scale, const vec2& pivot, bool twinFlag, bool keepGraphicsAttached, bool withTwin)
{
    const Matrix3 before = m_Matrix;
    auto* twin = withTwin ? dynamic_cast<Pattern*>(m_Twin) : nullptr;
    const vec2 twinPivot =
        twin != nullptr ? detail_pattern_transforms::CorrespondingPointOnTwin(*this, *twin, pivot) : vec2();
    ScaleAboutPoint(scale.x, scale.y, pivot);
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
    if (twin != nullptr)
        twin->Scale2D(scale, twinPivot, twinFlag, keepGraphicsAttached, false);
    // A textured piece keeps its texture's size on the cloth: the repeats are counted again over
    // the scaled piece.
    if (FaceTexture(0, Texture::kBaseTexture) != nullptr) {
        int side = 0;
        UpdateTextureCoordinates(side);
        RefreshRenderTextureCoordinates(0);
    }
    // The 2D mesh stays: the scale's undo record has the piece re-meshed.
    if (!keepGraphicsAttached)
        KeepGraphicsPlacement(before);
}

void Pattern::CarryMatrixChangeToMeshes(const Matrix3& before)
{
    using detail_pattern_transforms::MapPositions;
    const Matrix3 change = m_Matrix * Matrix3Inverse(before);
    MapPositions(positions, vertexCount, change);
    for (FabricShape2D* graphic : PrintTextures) {
        if (graphic != nullptr)
            MapPositions(graphic->positions, graphic->vertexCount, change);
    }
    if (positionBuffer != nullptr)
        positionBuffer->MarkForUpload();
}

void Pattern::KeepGraphicsPlacement(const Matrix3& before)
{
    if (PrintTextures.empty())
        return;
    const Matrix3 toNew = Matrix3Inverse(m_Matrix) * before;
    for (FabricShape2D* graphic : PrintTextures) {
        if (graphic == nullptr)
            continue;
        graphic->m_Matrix = toNew * graphic->m_Matrix;
        if (graphic->StaysAboveGraphics()) {
            if (IPatternItems* items = Services::Get<IPatternItems>())
                items->PlaceButtonHoleAfterPatternChange(*graphic, before, m_Matrix);
        }
    }
    UpdateBounds(true);
}

} // namespace Velira
