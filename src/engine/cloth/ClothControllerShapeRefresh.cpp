#include "engine/cloth/ClothController.h"
#include "engine/core/Services.h"

#include "engine/cloth/ClothShape.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/Assert.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/gl/VertexBuffer.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/ThickRegion.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace Velira {

namespace detail_clothcontrollershaperefresh {

// The pattern's own render shape, when it is a cloth shape.
ClothShape* RenderShapeOf(const Pattern& pattern)
{
    return pattern.matShape != nullptr ? dynamic_cast<ClothShape*>(pattern.matShape->GetShape()) : nullptr;
}

// A piece read from a damaged file without a fabric or a mesh: the controller leaves it without a
// render shape (SyncRenderShapes), and the refreshes pass it by.
bool HasNothingToDraw(const Pattern& pattern)
{
    return !pattern.HasFabric() || pattern.GetVertexCount() == 0;
}

// The render shape of an ordinary pattern when it is two-sided; its absence is a failed check.
ClothShape* TwoSidedShapeOf(const Pattern* pattern)
{
    if (pattern == nullptr || ClothController::IsCurved(pattern) || HasNothingToDraw(*pattern))
        return nullptr;
    ClothShape* shape = RenderShapeOf(*pattern);
    return vlAssert(shape != nullptr, __FILE__, __LINE__) && shape->IsTwoSided() ? shape : nullptr;
}

// Runs visit on the pattern's outline, then on each of its holes.
template <typename Visit>
void ForOutlineAndHoles(const Pattern& pattern, Visit visit)
{
    visit(static_cast<const Shape2D&>(pattern));
    for (const Shape2D* shape : pattern.InternalShapes) {
        if (shape != nullptr && shape->m_IsHole)
            visit(*shape);
    }
}

} // namespace detail_clothcontrollershaperefresh

using namespace detail_clothcontrollershaperefresh;

bool ClothController::HasRenderShapes()
{
    return clothNode != nullptr && clothNode->GetSceneObject(0) != nullptr;
}

void ClothController::RefreshRenderThickness(PatternList& list)
{
    RebuildPatternShapes(list);
}

void ClothController::UpdatePatternShapes(PatternList& list)
{
    if (!HasRenderShapes())
        return;
    const auto S = static_cast<uint32_t>(std::max(rimSegmentCount, 0));
    for (const Pattern* pattern : list) {
        if (pattern == nullptr || IsCurved(pattern) || HasNothingToDraw(*pattern))
            continue;
        vlAssert(pattern->matShape != nullptr && pattern->matShape->GetShape() != nullptr, __FILE__, __LINE__);
    }
    patterns.UpdatePatternIndices();
    // Positions from the pattern meshes (back face and rim start on the front surface) and the
    // face normals summed per vertex.
    // Render vertices that no triangle uses (fold duplicates while no triangle is moved onto them)
    // have no normal of their own.
    std::map<const Pattern*, std::vector<bool>> withoutFaces;
    for (Pattern* pattern : list) {
        if (auto* button = dynamic_cast<ButtonHead*>(pattern)) {
            // A button's normals are those of its head style's shape, whose positions stay.
            const auto* style = dynamic_cast<const ButtonHeadStyle*>(button->style);
            Shape* head = style != nullptr && style->headMesh != nullptr ? style->headMesh->GetShape() : nullptr;
            if (head != nullptr) {
                head->ClearNormals();
                head->ComputeNormals(false, false);
            }
            if (ClothShape* own = RenderShapeOf(*button))
                own->NormalizeNormals();
            continue;
        }
        if (pattern == nullptr)
            continue;
        ClothShape* shape = RenderShapeOf(*pattern);
        if (shape == nullptr)
            continue;
        shape->ClearNormals();
        shape->UpdateFromClothMesh(pattern);
        shape->ComputeNormals(false, false);
        if (const float* N = shape->GetNormalData()) {
            std::vector<bool>& none = withoutFaces[pattern];
            for (unsigned int i = 0; i < shape->GetVertexCount(); ++i)
                none.push_back(Length(vec3(N[3 * i], N[3 * i + 1], N[3 * i + 2])) < 1e-5f);
        }
        shape->NormalizeNormals();
    }
    for (Pattern* pattern : list) {
        ClothShape* shape = TwoSidedShapeOf(pattern);
        if (shape == nullptr)
            continue;
        const uint32_t V = pattern->GetVertexCount();
        const uint32_t F = CountFrontVertices(*pattern);
        const uint32_t R = CountRimPoints(*pattern);
        const uint32_t D = shape->GetVertexCount();
        const float* N = shape->GetNormalData();
        if (N == nullptr || D < 2 * F + (S + 1) * R)
            continue;
        // The back face moves along the front normal (by a negative offset); a fold duplicate and
        // its vertex move along their mean normal, so the thick surface stays closed along a fold.
        std::vector<vec3> directions(D);
        for (uint32_t i = 0; i < F; ++i)
            directions[i] = directions[F + i] = vec3(N[3 * i], N[3 * i + 1], N[3 * i + 2]);
        const unsigned int* origins = shape->clothVertexMap.get();
        for (uint32_t j = V; j < F && origins != nullptr; ++j) {
            const uint32_t o = origins[j];
            if (!vlAssert(o != j, __FILE__, __LINE__))
                continue;
            // A duplicate without faces would otherwise tilt both along its fallback normal.
            const std::vector<bool>& none = withoutFaces[pattern];
            const bool ownNormal = j >= none.size() || !none[j];
            vec3 n = vec3(N[3 * o], N[3 * o + 1], N[3 * o + 2]);
            if (ownNormal)
                n += vec3(N[3 * j], N[3 * j + 1], N[3 * j + 2]);
            n = Length(n) < 1e-5f ? vec3(1.f, 0.f, 0.f) : n / Length(n);
            directions[o] = directions[j] = directions[F + o] = directions[F + j] = n;
        }
        if (shape->GetVertexOffsets() == nullptr) {
            PatternList only;
            only.push_back(pattern);
            UpdateVertexOffsets(only);
        }
        if (shape->GetVertexOffsets() == nullptr)
            continue;
        const std::vector<float> offsets(shape->GetVertexOffsets(), shape->GetVertexOffsets() + D);
        int column = static_cast<int>(2 * F);
        ForOutlineAndHoles(*pattern, [&](const Shape2D& outline) {
            outline.ComputeRimDirections(pattern->VisualThickness, static_cast<int>(S), static_cast<int>(R), directions,
                                         offsets, std::span<const float>(pattern->positions3D), column);
        });
        std::vector<float> flat(3 * static_cast<std::size_t>(D));
        for (uint32_t i = 0; i < D; ++i) {
            flat[3 * i] = directions[i].x;
            flat[3 * i + 1] = directions[i].y;
            flat[3 * i + 2] = directions[i].z;
        }
        shape->ApplyVertexOffsets(flat.data());
        shape->ComputeNormals(true, true);
    }
    // The overlays, seam ribbons and bands lying on the patterns follow them.
    UpdateOverlayShapes(list);
}

void ClothController::UpdateVertexOffsets(PatternList& list)
{
    if (clothNode == nullptr || displayMode != 0)
        return;
    const auto S = static_cast<uint32_t>(std::max(rimSegmentCount, 0));
    for (Pattern* pattern : list) {
        if (pattern == nullptr)
            continue;
        // Curved patterns and buttons: the front only, as many entries as the render shape has.
        ClothShape* shape = RenderShapeOf(*pattern);
        if (shape == nullptr && HasNothingToDraw(*pattern))
            continue;
        if (!vlAssert(shape != nullptr, __FILE__, __LINE__))
            continue;
        const float half = pattern->VisualThickness / 2.f;
        const uint32_t V = pattern->GetVertexCount();
        std::vector<float> offsets(shape->GetVertexCount(), 0.f);
        if (IsCurved(pattern)) {
            // A vertex drawn again along a seam of its picture moves with it.
            for (float& offset : offsets)
                offset = half;
            shape->SetVertexOffsets(offsets.data());
            continue;
        }
        const uint32_t F = CountFrontVertices(*pattern);
        const uint32_t R = CountRimPoints(*pattern);
        if (offsets.size() < 2 * static_cast<std::size_t>(F) + (S + 1) * static_cast<std::size_t>(R))
            continue;
        for (uint32_t i = 0; i < V; ++i) {
            offsets[i] = half;
            offsets[F + i] = -half;
        }
        std::vector<quint32> duplicates;
        CollectFoldDuplicates(*pattern, duplicates);
        uint32_t k = V;
        for (std::size_t j = 0; j < duplicates.size() && k < F; ++j, ++k) {
            offsets[k] = half;
            offsets[F + k] = -half;
        }
        vlAssert(k == F, __FILE__, __LINE__);
        int column = static_cast<int>(2 * F);
        ForOutlineAndHoles(*pattern, [&](const Shape2D& outline) {
            outline.ComputeRimRadii(pattern->VisualThickness, static_cast<int>(S), static_cast<int>(R), offsets,
                                    column);
        });
        shape->SetVertexOffsets(offsets.data());
    }
    UpdateOverlayOffsets(list);
}

void ClothController::UpdateOverlayOffsets(PatternList& list)
{
    // What lies on a pattern sits half its thickness in front (first copy) and behind (second copy)
    // of the cloth: graphics, buttonholes and the bands of its thick lines, and the bands of the seam
    // lines on it.
    const auto layers = [](std::size_t count, float thickness) {
        std::vector<float> values(2 * count, thickness / 2.f);
        std::fill(values.begin() + static_cast<std::ptrdiff_t>(count), values.end(), -thickness / 2.f);
        return values;
    };
    const auto offsetBands = [&](ThickParametricLine& line, float thickness) {
        for (IBandRegion* region : line.m_Regions) {
            auto* band = dynamic_cast<ThickRegion*>(region);
            if (band != nullptr && band->vertexCount != 0)
                band->SetLayerOffsets(layers(band->vertexCount, thickness));
        }
    };
    std::set<const Pattern*> listed;
    for (Pattern* pattern : list) {
        if (pattern == nullptr)
            continue;
        listed.insert(pattern);
        const float thickness = pattern->VisualThickness;
        for (FabricShape2D* item : pattern->PrintTextures) {
            if (item == nullptr || item->vertexCount == 0 || item->matShape == nullptr ||
                item->matShape->GetShape() == nullptr)
                continue;
            Shape& overlay = *item->matShape->GetShape();
            std::vector<float> values = layers(item->vertexCount, thickness);
            // A one-sided overlay has the front copy only; a two-sided one both.
            values.resize(std::max<std::size_t>(values.size(), overlay.GetVertexCount()), 0.f);
            overlay.SetVertexOffsets(values.data());
        }
        for (ThickParametricLine* line : pattern->m_ThickLineList) {
            if (line != nullptr)
                offsetBands(*line, thickness);
        }
        for (Shape2D* internal : pattern->InternalShapes) {
            if (internal == nullptr)
                continue;
            for (ThickParametricLine* line : internal->m_ThickLineList) {
                if (line != nullptr)
                    offsetBands(*line, thickness);
            }
        }
    }
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr)
            continue;
        for (SeamLine* side : {&pair->first, &pair->second}) {
            const auto* pattern = dynamic_cast<const Pattern*>(side->shape);
            if (pattern != nullptr && listed.count(pattern) != 0)
                offsetBands(*side, pattern->VisualThickness);
        }
    }
}

void ClothController::UpdateRimTextureCoordinates(PatternList& list)
{
    // Like the positions, the rim follows only shapes the cloth node shows.
    if (!HasRenderShapes())
        return;
    for (Pattern* pattern : list)
        UpdateRimTextureCoordinates(pattern);
}

void ClothController::UpdateRimTextureCoordinates(Pattern* pattern)
{
    const auto S = static_cast<uint32_t>(std::max(rimSegmentCount, 0));
    ClothShape* shape = TwoSidedShapeOf(pattern);
    if (shape == nullptr)
        return;
    float* target = shape->GetExtraSourceData(0);
    const float* P = shape->GetPositionData();
    if (target == nullptr || !vlAssert(P != nullptr, __FILE__, __LINE__))
        return;
    const uint32_t D = shape->GetVertexCount();
    const uint32_t F = CountFrontVertices(*pattern);
    const uint32_t R = CountRimPoints(*pattern);
    std::vector<vec3> positions(D);
    std::vector<vec2> coordinates(D);
    for (uint32_t i = 0; i < D; ++i) {
        positions[i] = vec3(P[3 * i], P[3 * i + 1], P[3 * i + 2]);
        coordinates[i] = vec2(target[2 * i], target[2 * i + 1]);
    }
    int column = static_cast<int>(2 * F);
    ForOutlineAndHoles(*pattern, [&](const Shape2D& outline) {
        outline.ComputeRimTexCoords(static_cast<int>(S), static_cast<int>(R), coordinates, positions, column);
    });
    for (uint32_t i = 2 * F; i < D; ++i) {
        target[2 * i] = coordinates[i].x;
        target[2 * i + 1] = coordinates[i].y;
    }
}

void ClothController::RefreshRenderTextureCoordinates(Pattern& pattern)
{
    if (!HasRenderShapes() || IsCurved(&pattern) || dynamic_cast<ButtonHead*>(&pattern) != nullptr ||
        HasNothingToDraw(pattern))
        return;
    ClothShape* shape = RenderShapeOf(pattern);
    if (!vlAssert(shape != nullptr, __FILE__, __LINE__))
        return;
    float* target = shape->GetExtraSourceData(0);
    const unsigned int* origins = shape->clothVertexMap.get();
    if (target == nullptr || origins == nullptr)
        return;
    // Front and back copies repeat their pattern vertex's coordinates; the rim after them is
    // spread along the border from its own positions.
    const uint32_t F = CountFrontVertices(pattern);
    const uint32_t faces = std::min(shape->IsTwoSided() ? 2 * F : F, shape->GetVertexCount());
    for (uint32_t i = 0; i < faces; ++i) {
        if (origins[i] < pattern.textureCoordinates.size()) {
            target[2 * i] = pattern.textureCoordinates[origins[i]].x;
            target[2 * i + 1] = pattern.textureCoordinates[origins[i]].y;
        }
    }
    UpdateRimTextureCoordinates(&pattern);
    if (shape->vertexBuffers[Shape::FirstTexCoordSlot])
        shape->vertexBuffers[Shape::FirstTexCoordSlot]->MarkForUpload();
}

void ClothController::RebuildPatternShapes(PatternList& list)
{
    UpdateVertexOffsets(list);
    UpdatePatternShapes(list);
    UpdateRimTextureCoordinates(list);
    if (!IsSolverReady() || vertexCount == 0)
        return;
    // Seam springs whose sides lie a thickness apart keep the mean thickness of their two sides.
    std::vector<float> thickness(vertexCount, 0.f);
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const Pattern* pattern = patterns[p];
        if (pattern == nullptr)
            continue;
        for (quint32 v = 0; v < pattern->GetVertexCount(); ++v) {
            const qint32 s = patterns.LookupIndex({static_cast<qint32>(p), static_cast<qint32>(v)});
            if (s >= 0 && static_cast<uint32_t>(s) < vertexCount)
                thickness[static_cast<std::size_t>(s)] = pattern->VisualThickness;
        }
    }
    for (DeforTarvicSpring& spring : elements.springs) {
        if (spring.type == SpringKind::SecondSeam && spring.vertexA < vertexCount && spring.vertexB < vertexCount)
            spring.restLength = 0.5f * (thickness[spring.vertexA] + thickness[spring.vertexB]);
    }
}

void ClothController::SetTwoSidedShapes(bool twoSided)
{
    for (const std::unique_ptr<ClothShape>& shape : renderShapes)
        shape->twoSided = twoSided;
    if (HasRenderShapes())
        UpdatePatternShapes(patterns);
}

Pattern* ClothController::FindPatternOfGraphicMesh(MatMesh* picked, MatMesh* graphicMesh) const
{
    if (clothNode == nullptr || picked == nullptr || graphicMesh == nullptr)
        return nullptr;
    bool onCloth = false;
    for (quint32 i = 0; SceneObject* object = clothNode->GetSceneObject(i); ++i)
        onCloth = onCloth || object->GetMatMesh(0) == picked;
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (!onCloth || editor == nullptr)
        return nullptr;
    Pattern* found = nullptr;
    for (Pattern* pattern : editor->GetPatterns()) {
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            if (graphic != nullptr && graphic->GetMatMesh(0) == graphicMesh)
                found = pattern;
        }
    }
    return found;
}

FabricShape2D* ClothController::FindPrintTextureByMesh(MatMesh* picked, MatMesh* graphicMesh) const
{
    Pattern* pattern = FindPatternOfGraphicMesh(picked, graphicMesh);
    if (pattern == nullptr)
        return nullptr;
    FabricShape2D* found = nullptr;
    for (FabricShape2D* graphic : pattern->PrintTextures) {
        if (graphic != nullptr && graphic->GetMatMesh(0) == graphicMesh)
            found = graphic;
    }
    return found;
}

} // namespace Velira
