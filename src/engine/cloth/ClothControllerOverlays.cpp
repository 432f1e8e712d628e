// Overlays on the simulated cloth: graphics, buttonholes and stitch bands are thin meshes of their
// own whose every vertex is bound to a triangle of the pattern they lie on. Each is drawn through a
// small render shape of its own under the cloth node, built right after its pattern's render shape
// and moved with the cloth through its bindings.

#include "engine/cloth/ClothController.h"

#include "engine/cloth/ClothShape.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/seam/ThickRegion.h"

#include <algorithm>
#include <cstring>

namespace Velira {

namespace detail_clothcontrolleroverlays {

// The side a graphic or buttonhole shows on: 0 both, 1 front, 2 back.
int OverlaySide(const FabricShape2D& item)
{
    if (const auto* hole = dynamic_cast<const ButtonHole*>(&item))
        return hole->style != nullptr ? hole->style->side : 0;
    if (const auto* graphic = dynamic_cast<const PrintTexture*>(&item))
        return graphic->GetFace();
    return 0;
}

// The record that ties overlay vertex i to the pattern triangle under it: a band keeps its ties
// beside its mesh, a graphic or buttonhole as the mesh's vertex placements.
BindingRecord BindingOf(const Mesh2D& mesh, quint32 i)
{
    BindingRecord record{};
    if (const auto* band = dynamic_cast<const ThickRegion*>(&mesh)) {
        if (i < band->trianglePoints.size()) {
            const BandTrianglePoint& tie = band->trianglePoints[i];
            record.reserved0 = static_cast<std::uint32_t>(tie.triangle);
            record.vertices[0] = tie.vertex0;
            record.vertices[1] = tie.vertex1;
            record.vertices[2] = tie.vertex2;
            record.weights[0] = tie.weight0;
            record.weights[1] = tie.weight1;
            record.weights[2] = tie.weight2;
            record.reserved1 = tie.reserved;
        }
    } else if (i < mesh.vertexPlacements.size()) {
        std::memcpy(&record, mesh.vertexPlacements[i].data, sizeof(record));
    }
    return record;
}

} // namespace detail_clothcontrolleroverlays

using namespace detail_clothcontrolleroverlays;

std::unique_ptr<ClothShape> ClothController::BuildOverlayShape(const Mesh2D& mesh, int side, qint32 patternIndex,
                                                               Element* element)
{
    Pattern* pattern = PatternAtIndex(patternIndex);
    const quint32 n = mesh.vertexCount;
    if (pattern == nullptr || n == 0)
        return nullptr;
    const int mode = GetPrintSideMode(displayMode != 0, side);
    const quint32 D = mode == 3 ? 2 * n : n;
    const auto m = static_cast<quint32>(mesh.triangles.size() / 3);
    std::vector<float> positions(3 * static_cast<std::size_t>(D), 0.f);
    std::vector<float> texCoords(2 * static_cast<std::size_t>(D), 0.f);
    std::vector<BindingRecord> records(D);
    std::memset(records.data(), 0, sizeof(BindingRecord) * D);
    for (quint32 i = 0; i < n; ++i) {
        const BindingRecord record = BindingOf(mesh, i);
        vec3 position;
        for (int k = 0; k < 3; ++k) {
            const std::size_t at = 3 * static_cast<std::size_t>(record.vertices[k]);
            if (at + 2 < pattern->positions3D.size())
                position += vec3(pattern->positions3D[at], pattern->positions3D[at + 1], pattern->positions3D[at + 2]) *
                            record.weights[k];
        }
        const vec2 tex = i < mesh.textureCoordinates.size() ? mesh.textureCoordinates[i] : vec2();
        for (const quint32 j : {i, i + n}) {
            if (j >= D)
                continue;
            positions[3 * j] = position.x;
            positions[3 * j + 1] = position.y;
            positions[3 * j + 2] = position.z;
            texCoords[2 * j] = tex.x;
            texCoords[2 * j + 1] = tex.y;
            records[j] = record;
        }
    }
    std::vector<unsigned int> indices;
    indices.reserve(mode == 3 ? 6 * m : 3 * m);
    for (quint32 t = 0; t < m; ++t) {
        const quint32 a = mesh.triangles[3 * t];
        const quint32 b = mesh.triangles[3 * t + 1];
        const quint32 c = mesh.triangles[3 * t + 2];
        if (mode == 0 || mode == 1 || mode == 2 || mode == 3 || mode == 4)
            indices.insert(indices.end(), {a, b, c});
        else
            indices.insert(indices.end(), {a, c, b});
    }
    if (mode == 3) {
        // The copy faces the other way: the back of a both-sides overlay.
        for (quint32 t = 0; t < m; ++t)
            indices.insert(indices.end(),
                           {mesh.triangles[3 * t] + n, mesh.triangles[3 * t + 2] + n, mesh.triangles[3 * t + 1] + n});
    }
    const int count = static_cast<int>(indices.size());
    auto shape = std::make_unique<ClothShape>(
        D, positions.data(), texCoords.data(), std::vector<int>{count}, std::vector<int>{static_cast<int>(3 * m)},
        std::vector<const unsigned int*>{indices.data()}, records.data(), element, pattern);
    shape->owner = this;
    return shape;
}

MatShape* ClothController::CreateOverlayMatShape(std::unique_ptr<ClothShape> shape, Material* material, float layer,
                                                 int side)
{
    if (shape == nullptr)
        return nullptr;
    overlaySides[shape.get()] = side;
    auto matShape = std::make_unique<MatShape>(shape.get(), std::vector<Material*>(shape->meshes.size(), material));
    matShape->polygonOffsetBias = layer;
    if (clothNode != nullptr)
        clothNode->AddSceneObject(matShape.get());
    MatShape* made = matShape.get();
    renderShapes.push_back(std::move(shape));
    renderMatShapes.push_back(std::move(matShape));
    return made;
}

void ClothController::CreateGraphicOverlays(Pattern& pattern)
{
    const qint32 index = IndexOfPattern(&pattern);
    for (std::size_t i = 0; i < pattern.PrintTextures.size(); ++i) {
        FabricShape2D* item = pattern.PrintTextures[i];
        if (item == nullptr || item->vertexCount == 0)
            continue;
        const int side = OverlaySide(*item);
        auto shape = BuildOverlayShape(*item, side, index, item);
        if (MatShape* made = CreateOverlayMatShape(std::move(shape), item->GetMaterial(0), 0.1f * float(i), side))
            item->matShape = made;
    }
}

void ClothController::CreateStitchOverlays(ThickParametricLine& line, Pattern& pattern)
{
    line.m_DiscardedRegions.Clear(true);
    std::vector<ThickRegion*> stitches;
    for (IBandRegion* region : line.m_Regions) {
        auto* stitch = dynamic_cast<ThickRegion*>(region);
        if (stitch != nullptr && stitch->kind == 0)
            stitches.push_back(stitch);
    }
    const qint32 index = IndexOfPattern(&pattern);
    for (ThickRegion* stitch : stitches) {
        if (stitch->vertexCount == 0)
            continue;
        const int side = stitch->GetSide();
        if (MatShape* made = CreateOverlayMatShape(BuildOverlayShape(*stitch, side, index, stitch),
                                                   stitch->GetMaterial(), 0.f, side))
            stitch->drawable = made;
    }
}

void ClothController::CreatePatternStitchOverlays(Pattern& pattern)
{
    for (ThickParametricLine* line : pattern.m_ThickLineList) {
        if (vlAssert(line != nullptr, __FILE__, __LINE__))
            CreateStitchOverlays(*line, pattern);
    }
    for (Shape2D* internal : pattern.InternalShapes) {
        if (!vlAssert(internal != nullptr, __FILE__, __LINE__))
            continue;
        for (ThickParametricLine* line : internal->m_ThickLineList) {
            if (vlAssert(line != nullptr, __FILE__, __LINE__))
                CreateStitchOverlays(*line, pattern);
        }
    }
}

void ClothController::CreateSeamLineOverlays(Pattern& pattern)
{
    // The seam lines on the pattern's outline of the pairs sewn with stitches, each once.
    std::vector<ThickParametricLine*> lines;
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || pair->stitches.empty())
            continue;
        for (SeamLine* line : {&pair->first, &pair->second}) {
            if (line->shape == &pattern && std::find(lines.begin(), lines.end(), line) == lines.end())
                lines.push_back(line);
        }
    }
    for (ThickParametricLine* line : lines)
        CreateStitchOverlays(*line, pattern);
}

void ClothController::CreateSeamLineStitchOverlays(Pattern& pattern)
{
    for (const auto& stitchLine : CollectSeamLineStitches(seamLinePairs)) {
        if (stitchLine.second->shape == &pattern)
            CreateStitchOverlays(*stitchLine.second, pattern);
    }
}

void ClothController::UpdateOverlayShapes(PatternList& list)
{
    // An overlay's element may be gone already (a band rebuilt since): only the side kept when the
    // overlay was built and the pattern it lies on are used.
    const bool oneSided = displayMode != 0;
    for (const std::unique_ptr<MatShape>& matShape : renderMatShapes) {
        auto* shape = dynamic_cast<ClothShape*>(matShape->shape);
        const auto side = overlaySides.find(shape);
        if (side == overlaySides.end() || !shape->bindingRecords || shape->clothPattern == nullptr ||
            shape->clothPattern->matShape == nullptr ||
            std::find(list.begin(), list.end(), shape->clothPattern) == list.end())
            continue;
        // On the thick cloth an overlay lies on its faces, half the thickness in front of the
        // simulated mid-surface (and behind it for the back copy), as UpdateOverlayOffsets set; drawn
        // thin, the cloth and its overlays lie on the mid-surface itself.
        shape->UpdateFromBindings(nullptr, side->second, oneSided ? nullptr : shape->GetVertexOffsets(), oneSided);
    }
    const auto listed = [&list](const Shape2D* shape) {
        const Pattern* pattern = shape != nullptr ? shape->GetPattern() : nullptr;
        return pattern != nullptr && std::find(list.begin(), list.end(), pattern) != list.end();
    };
    UpdateSeamRibbons(list);
    // The bands that evaluate their ties themselves, after the render shapes they lie on: the seam
    // lines' on the listed patterns (of seams whose both sides lie on patterns), then the thick
    // lines' of the listed patterns and of their internal shapes.
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || pair->first.shape == nullptr || pair->first.shape->GetPattern() == nullptr ||
            pair->second.shape == nullptr || pair->second.shape->GetPattern() == nullptr)
            continue;
        for (SeamLine* side : {&pair->first, &pair->second}) {
            if (listed(side->shape))
                side->FitRegionsToPattern(displayMode);
        }
    }
    for (Pattern* pattern : list) {
        if (pattern == nullptr)
            continue;
        pattern->FitThickLinesToPattern(displayMode);
        for (Shape2D* internal : pattern->InternalShapes) {
            if (internal != nullptr)
                internal->FitThickLinesToPattern(displayMode);
        }
    }
}

void ClothController::ForgetOverlay(const MatShape* matShape)
{
    const auto* shape = dynamic_cast<const ClothShape*>(matShape->shape);
    overlaySides.erase(shape);
    // A band's shape knows its region while the region lives.
    if (ThickRegion* band = shape != nullptr ? shape->GetThickRegion() : nullptr;
        band != nullptr && band->drawable == matShape)
        band->drawable = nullptr;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        for (FabricShape2D* item : pattern->PrintTextures) {
            if (item != nullptr && item->matShape == matShape)
                item->matShape = nullptr;
        }
    }
}

} // namespace Velira
