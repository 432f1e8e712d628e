/*
 * Appends a piece's positions, normals, texture coordinates and triangle indices to flat arrays
 * that the caller owns and may share between pieces. The functions that go through ExportedPattern
 * need an owning pattern and a current cloth, and let a button's style head stand in for the
 * piece; the AppendLxoShape functions read the render shape's own sources. Calls for one piece
 * need the same geometry value, or their entries describe different vertices. Nothing is cleared
 * here, so each call continues where the last one ended.
 */
#include "engine/render/MeshExportPieces.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/render/MeshExportDetail.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/Source.h"

namespace Velira::MeshExport {

namespace {

using namespace MeshExportDetail;

// The renderer's scene lifts a graphic this far off the cloth; a band of a thick region no further.
constexpr float kLxoOverlayOffset = 0.1f;

// The piece behind a piece's shape when there is something to export from it, else none.
const Pattern* ExportedPattern(const MatShape& shape)
{
    // The cloth is tested here as well as the geometry, so the callers can use the returned
    // pattern without asking for either again.
    if (!HasGeometry(shape) || ClothController::Current() == nullptr)
        return nullptr;
    return OwningPattern(shape);
}

// A button's style head, or none when the piece is no button or its style has no head.
const Shape* ButtonStyleHead(const Pattern& pattern, const ButtonHead*& button)
{
    // The out parameter is set even when no head comes back, so it may be null or name a button
    // without a head. Callers dereference it only after a non-null result.
    button = dynamic_cast<const ButtonHead*>(&pattern);
    return button != nullptr ? button->StyleHead() : nullptr;
}

void AppendPoint(std::vector<float>& out, const vec3& point)
{
    out.insert(out.end(), {point.x, point.y, point.z});
}

std::uint32_t Entries(const std::vector<float>& array, std::size_t stride)
{
    // The integer division counts whole entries only: 7 floats at stride 3 give 2.
    return static_cast<std::uint32_t>(array.size() / stride);
}

// count points of data (3 floats each, or fewer when data is short), placed by m and scaled.
void AppendPlaced(std::vector<float>& out, const float* data, std::size_t available, std::uint32_t count,
                  const Matrix4& m, float scale)
{
    // available is in floats. Testing a point's last float keeps the read inside the data: with 7
    // floats and a count of 3, points 0 and 1 end at floats 2 and 5 and are taken, while point 2
    // would need float 8.
    for (std::uint32_t i = 0; i < count && 3 * std::size_t(i) + 2 < available; ++i) {
        const float x = data[3 * i], y = data[3 * i + 1], z = data[3 * i + 2];
        const vec3 point(m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                         m[2] * x + m[6] * y + m[10] * z + m[14]);
        // Scaling follows the placement, so the translation in m[12] to m[14] is scaled along with
        // the point.
        AppendPoint(out, point * scale);
    }
}

void AppendSource(std::vector<float>& out, const Source* source, std::uint32_t count, std::size_t stride)
{
    if (source == nullptr || source->GetData() == nullptr)
        return;
    // Clipped to what the source holds, so a caller may ask for as many entries as there are
    // positions even when the source is shorter.
    count = std::min(count, source->GetCount());
    out.insert(out.end(), source->GetData(), source->GetData() + std::size_t(count) * stride);
}

} // namespace

std::uint32_t AppendLxoVertexPositions(const MatShape& shape, std::vector<float>& positions, int geometry, float scale)
{
    const Pattern* pattern = ExportedPattern(shape);
    if (pattern == nullptr)
        return 0;
    const ButtonHead* button = nullptr;
    // A style head outranks geometry: its vertices lie in the head's own space and are moved by
    // the button's placement. A button without a head goes on to the two branches below like any
    // other piece.
    if (const Shape* head = ButtonStyleHead(*pattern, button)) {
        if (const Source* source = head->GetSource(head->positionSource))
            AppendPlaced(positions, source->GetData(), std::size_t(source->GetCount()) * 3, source->GetCount(),
                         button->PlacementMatrix, scale);
    } else if (geometry == 1) {
        if (const Source* source = shape.shape->GetSource(shape.shape->positionSource))
            AppendPlaced(positions, source->GetData(), std::size_t(source->GetCount()) * 3, source->GetCount(),
                         Matrix4(), scale);
    } else {
        AppendPlaced(positions, pattern->positions3D.data(), pattern->positions3D.size(), pattern->GetVertexCount(),
                     Matrix4(), scale);
    }
    // The total in the array, earlier pieces included: 30 floats already there and 4 points added
    // give 14. The early return of 0 above leaves the array as it was.
    return Entries(positions, 3);
}

std::uint32_t AppendLxoShapePositions(const MatShape& matShape, std::vector<float>& positions, float scale)
{
    if (!HasGeometry(matShape))
        return 0;
    const Shape* shape = matShape.shape;
    const Source* source = shape->GetSource(shape->positionSource);
    if (source == nullptr || source->GetData() == nullptr)
        return 0;
    const Source* normals = shape->GetSource(shape->normalSource);
    const bool lifted = normals != nullptr && FirstPrintOverlay(matShape) != nullptr;
    Matrix4 world;
    const auto* node = dynamic_cast<const Transformer3D*>(matShape.parent);
    // The parent's matrix places only a shape without an owner; the positions of an owned shape
    // are used as they are stored.
    if (shape->owner == nullptr && node != nullptr)
        world = node->GetMatrix();
    const float* p = source->GetData();
    for (std::uint32_t i = 0; i < source->GetCount(); ++i) {
        const float x = p[3 * i], y = p[3 * i + 1], z = p[3 * i + 2];
        vec3 point(world[0] * x + world[4] * y + world[8] * z + world[12],
                   world[1] * x + world[5] * y + world[9] * z + world[13],
                   world[2] * x + world[6] * y + world[10] * z + world[14]);
        // Points past the end of the normals stay on the surface, which keeps the read inside the
        // normal data.
        if (lifted && i < normals->GetCount()) {
            const float* n = normals->GetData() + 3 * i;
            point = point + vec3(n[0], n[1], n[2]) * kLxoOverlayOffset;
        }
        // The lift is part of the point by now and is scaled with it: at a scale of 0.01 the 0.1
        // becomes 0.001 in the output.
        AppendPoint(positions, point * scale);
    }
    return Entries(positions, 3);
}

std::uint32_t AppendLxoVertexNormals(const MatShape& shape, std::vector<float>& normals, int geometry)
{
    const Pattern* pattern = ExportedPattern(shape);
    if (pattern == nullptr)
        return 0;
    const ButtonHead* button = nullptr;
    if (const Shape* head = ButtonStyleHead(*pattern, button)) {
        const Source* source = head->GetSource(head->normalSource);
        if (source == nullptr || source->GetData() == nullptr)
            return Entries(normals, 3);
        const Matrix3 turn = button->GetPlacementNormalMatrix();
        const float* n = source->GetData();
        // Normals turn by the button's normal matrix and take no translation or scale; normalising
        // restores unit length after the turn.
        for (std::uint32_t i = 0; i < source->GetCount(); ++i)
            AppendPoint(normals, Normalised(turn.Transform(vec3(n[3 * i], n[3 * i + 1], n[3 * i + 2]))));
        return Entries(normals, 3);
    }
    const Source* positions = shape.shape->GetSource(shape.shape->positionSource);
    // The count follows the positions that the same geometry value exports, although the normals
    // come from the render shape in both cases.
    const std::uint32_t count =
        geometry == 1 ? (positions != nullptr ? positions->GetCount() : 0) : pattern->GetVertexCount();
    AppendSource(normals, shape.shape->GetSource(shape.shape->normalSource), count, 3);
    return Entries(normals, 3);
}

std::uint32_t AppendLxoShapeNormals(const MatShape& shape, std::vector<float>& normals)
{
    if (!HasGeometry(shape))
        return 0;
    const Source* source = shape.shape->GetSource(shape.shape->normalSource);
    AppendSource(normals, source, source != nullptr ? source->GetCount() : 0, 3);
    return Entries(normals, 3);
}

std::uint32_t AppendLxoVertexTexCoords(const MatShape& shape, std::vector<float>& texCoords, int geometry)
{
    const Pattern* pattern = ExportedPattern(shape);
    if (pattern == nullptr)
        return 0;
    const ButtonHead* button = nullptr;
    if (const Shape* head = ButtonStyleHead(*pattern, button)) {
        if (const float* pairs = head->GetExtraSourceData(0))
            texCoords.insert(texCoords.end(), pairs, pairs + std::size_t(head->GetExtraSourceCount(0)) * 2);
    } else if (geometry == 1) {
        const Source* positions = shape.shape->GetSource(shape.shape->positionSource);
        const std::uint32_t count = positions != nullptr ? positions->GetCount() : 0;
        // The old size is kept as an index because resize may move the storage; the pointer is
        // formed only afterwards. With 8 floats present and a count of 3, the array grows to 14
        // and floats 8 to 13 are filled.
        const std::size_t at = texCoords.size();
        texCoords.resize(at + std::size_t(count) * 2);
        RenderTexCoords(*shape.shape, *pattern, count, texCoords.data() + at);
    } else {
        const std::vector<vec2> own = pattern->ComputeTextureCoordinates(0);
        for (std::uint32_t i = 0; i < pattern->GetVertexCount(); ++i) {
            // A missing coordinate is filled with a default one, so that entry i still belongs to
            // vertex i.
            const vec2 uv = i < own.size() ? own[i] : vec2();
            texCoords.insert(texCoords.end(), {uv.x, uv.y});
        }
    }
    return Entries(texCoords, 2);
}

std::uint32_t AppendLxoShapeTexCoords(const MatShape& shape, std::vector<float>& texCoords)
{
    if (!HasGeometry(shape))
        return 0;
    std::uint32_t count = 0;
    // The returned array is owned by pairs and lives until the end of this statement, long enough
    // for the copy.
    if (const std::unique_ptr<float[]> pairs = GetExportShapeTexCoords(shape, count))
        texCoords.insert(texCoords.end(), pairs.get(), pairs.get() + std::size_t(count) * 2);
    return Entries(texCoords, 2);
}

std::uint32_t AppendLxoTriangles(const MatShape& shape, std::vector<std::uint32_t>& triangles)
{
    const Pattern* pattern = ExportedPattern(shape);
    if (pattern == nullptr)
        return 0;
    const std::size_t before = triangles.size();
    const auto* button = dynamic_cast<const ButtonHead*>(pattern);
    const auto* headStyle = button != nullptr ? dynamic_cast<const ButtonHeadStyle*>(button->style) : nullptr;
    // The head's triangles are taken only while the button has a style head, because only then do
    // the position functions append the head's vertices.
    if (headStyle != nullptr && headStyle->headMesh != nullptr && button->StyleHead() != nullptr) {
        const MatShape& head = *headStyle->headMesh;
        const IndexedMesh* mesh =
            !head.matMeshes.empty() && head.matMeshes[0] != nullptr ? head.matMeshes[0]->indexedMesh : nullptr;
        if (mesh != nullptr && mesh->positionIndices != nullptr)
            triangles.insert(triangles.end(), mesh->positionIndices, mesh->positionIndices + mesh->indexCount);
    } else if (pattern->HasQuads()) {
        for (std::size_t q = 0; q + 3 < pattern->quads.size(); q += 4) {
            const std::uint32_t* c = &pattern->quads[q];
            // Splits the quad along the diagonal between corners 1 and 3 and keeps its winding: 10
            // 11 12 13 becomes 10 11 13 and 13 11 12.
            triangles.insert(triangles.end(), {c[0], c[1], c[3], c[3], c[1], c[2]});
        }
    } else {
        const std::vector<quint32>& corners = pattern->GetTriangleIndices();
        // The smaller of the two limits the copy, so it neither exceeds the triangle count nor
        // runs past the index list.
        const std::size_t count = std::min<std::size_t>(corners.size(), std::size_t(pattern->GetTriangleCount()) * 3);
        triangles.insert(triangles.end(), corners.begin(), corners.begin() + std::ptrdiff_t(count));
    }
    // Counts only the indices this call added, unlike AppendLxoShapeTriangles. The indices are
    // copied unchanged and count from the piece's own first vertex, not from its place in a shared
    // position array.
    return static_cast<std::uint32_t>(triangles.size() - before);
}

std::uint32_t AppendLxoShapeTriangles(const MatShape& shape, std::vector<std::uint32_t>& triangles, int matMesh)
{
    if (!HasGeometry(shape))
        return 0;
    // The sign is tested before the cast to an unsigned type. A number outside the list adds
    // nothing.
    const bool listed = matMesh >= 0 && std::size_t(matMesh) < shape.matMeshes.size();
    const MatMesh* mesh = listed ? shape.matMeshes[std::size_t(matMesh)] : nullptr;
    const IndexedMesh* indexed = mesh != nullptr ? mesh->indexedMesh : nullptr;
    // Only triangle meshes with both index lists qualify, and of the two only the position indices
    // are copied.
    if (indexed != nullptr && indexed->positionIndices != nullptr && indexed->normalIndices != nullptr &&
        indexed->kind == PrimitiveKind::Triangles) {
        const std::size_t count =
            std::min<std::size_t>(indexed->indexCount, std::size_t(indexed->GetPrimitiveCount()) * 3);
        triangles.insert(triangles.end(), indexed->positionIndices, indexed->positionIndices + count);
    }
    // The size of the whole array, including indices that were there before the call.
    return static_cast<std::uint32_t>(triangles.size());
}

} // namespace Velira::MeshExport
