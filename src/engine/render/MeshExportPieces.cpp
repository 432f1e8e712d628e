#include "engine/render/MeshExportPieces.h"

#include "engine/material/Material.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

namespace Velira::MeshExport {

namespace MeshExportDetail {

// Print overlays lie this far off the surface they cover; bands of thick regions a little more.
constexpr float kOverlayOffset = 0.33f;
constexpr float kThickRegionOffset = 0.3f;

bool HasGeometry(const MatShape& shape)
{
    return shape.shape != nullptr && !shape.matMeshes.empty();
}

const PrintOverlayMatMesh* FirstPrintOverlay(const MatShape& shape)
{
    return shape.matMeshes.empty() ? nullptr : dynamic_cast<const PrintOverlayMatMesh*>(shape.matMeshes[0]);
}

} // namespace MeshExportDetail

vec3 ConvertAxes(const vec3& point, const MeshExportOption& options)
{
    const float source[3] = {point.x, point.y, point.z};
    const auto pick = [&source](int axis, bool invert) {
        const float value = axis >= 0 && axis <= 2 ? source[axis] : 0.f;
        return invert ? -value : value;
    };
    return {pick(options.axisSourceX, options.invertX), pick(options.axisSourceY, options.invertY),
            pick(options.axisSourceZ, options.invertZ)};
}

std::unique_ptr<float[]> GetExportShapePositions(const MatShape& matShape, const MeshExportOption& options,
                                                 std::uint32_t& count)
{
    namespace D = MeshExportDetail;
    count = 0;
    const Shape* shape = matShape.shape;
    const Source* positions = shape != nullptr ? shape->GetSource(shape->positionSource) : nullptr;
    if (positions == nullptr)
        return nullptr;
    count = positions->GetCount();
    const Source* normals = shape->GetSource(shape->normalSource);
    const PrintOverlayMatMesh* overlay = normals != nullptr ? D::FirstPrintOverlay(matShape) : nullptr;
    const float offset =
        overlay == nullptr ? 0.f : D::kOverlayOffset + (overlay->hasThickRegion ? D::kThickRegionOffset : 0.f);
    Matrix4 world;
    const auto* node = dynamic_cast<const Transformer3D*>(matShape.parent);
    if (shape->owner == nullptr && node != nullptr)
        world = node->GetMatrix();

    auto out = std::make_unique<float[]>(static_cast<std::size_t>(count) * 3);
    const float* p = positions->GetData();
    for (std::uint32_t i = 0; i < count; ++i) {
        const float x = p[3 * i], y = p[3 * i + 1], z = p[3 * i + 2];
        vec3 point = shape->owner != nullptr ? vec3(x, y, z)
                                             : vec3(world[0] * x + world[4] * y + world[8] * z + world[12],
                                                    world[1] * x + world[5] * y + world[9] * z + world[13],
                                                    world[2] * x + world[6] * y + world[10] * z + world[14]);
        if (overlay != nullptr && i < normals->GetCount()) {
            const float* n = normals->GetData() + 3 * i;
            point = point + vec3(n[0], n[1], n[2]) * offset;
        }
        point = ConvertAxes(point, options) * options.scale;
        out[3 * i] = point.x;
        out[3 * i + 1] = point.y;
        out[3 * i + 2] = point.z;
    }
    return out;
}

std::unique_ptr<float[]> GetExportShapeNormals(const MatShape& matShape, const MeshExportOption& options,
                                               std::uint32_t& count)
{
    count = 0;
    const Shape* shape = matShape.shape;
    const Source* normals = shape != nullptr ? shape->GetSource(shape->normalSource) : nullptr;
    if (normals == nullptr)
        return nullptr;
    count = normals->GetCount();
    auto out = std::make_unique<float[]>(static_cast<std::size_t>(count) * 3);
    const float* n = normals->GetData();
    for (std::uint32_t i = 0; i < count; ++i) {
        const vec3 normal = ConvertAxes(vec3(n[3 * i], n[3 * i + 1], n[3 * i + 2]), options);
        out[3 * i] = normal.x;
        out[3 * i + 1] = normal.y;
        out[3 * i + 2] = normal.z;
    }
    return out;
}

std::unique_ptr<float[]> GetExportShapeTexCoords(const MatShape& matShape, std::uint32_t& count)
{
    count = 0;
    const Shape* shape = matShape.shape;
    if (shape == nullptr)
        return nullptr;
    for (const MatMesh* mesh : matShape.matMeshes) {
        const IndexedMesh* indexed = mesh != nullptr ? mesh->indexedMesh : nullptr;
        if (indexed == nullptr || indexed->texCoordSources.empty())
            continue;
        const Source* source = shape->GetSource(indexed->texCoordSources[0]);
        if (source == nullptr || source->GetComponentCount() != 2)
            continue;
        count = source->GetCount();
        auto out = std::make_unique<float[]>(static_cast<std::size_t>(count) * 2);
        std::copy(source->GetData(), source->GetData() + static_cast<std::size_t>(count) * 2, out.get());
        return out;
    }
    return nullptr;
}

std::uint32_t WriteObjShapeVertices(const MatShape& shape, FILE* file, const MeshExportOption& options)
{
    if (!MeshExportDetail::HasGeometry(shape))
        return 0;
    std::uint32_t count = 0;
    const std::unique_ptr<float[]> positions = GetExportShapePositions(shape, options, count);
    for (std::uint32_t i = 0; i < count; ++i)
        std::fprintf(file, "v %f %f %f\n", positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]);
    return count;
}

std::uint32_t WriteObjShapeNormals(const MatShape& shape, FILE* file, const MeshExportOption& options)
{
    if (!MeshExportDetail::HasGeometry(shape))
        return 0;
    std::uint32_t count = 0;
    const std::unique_ptr<float[]> normals = GetExportShapeNormals(shape, options, count);
    for (std::uint32_t i = 0; i < count; ++i)
        std::fprintf(file, "vn %f %f %f\n", normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]);
    return count;
}

std::uint32_t WriteObjShapeTexCoords(const MatShape& shape, FILE* file)
{
    if (!MeshExportDetail::HasGeometry(shape))
        return 0;
    std::uint32_t count = 0;
    const std::unique_ptr<float[]> texCoords = GetExportShapeTexCoords(shape, count);
    for (std::uint32_t i = 0; i < count; ++i)
        std::fprintf(file, "vt %f %f\n", texCoords[2 * i], texCoords[2 * i + 1]);
    return count;
}

void WriteObjShapeFaces(const MatShape& shape, FILE* file, int vertexOffset, int normalOffset, int texCoordOffset,
                        const MeshExportOption& /*options*/, bool /*reflection*/, bool firstIsPrintOverlay,
                        bool singleObject)
{
    if (!MeshExportDetail::HasGeometry(shape))
        return;
    const QByteArray name = shape.GetName().toUtf8();
    for (std::size_t i = 0; i < shape.matMeshes.size(); ++i) {
        const MatMesh* mesh = shape.matMeshes[i];
        if (!firstIsPrintOverlay && !singleObject)
            std::fprintf(file, "g %s%d\n", name.constData(), static_cast<int>(i));
        std::fprintf(file, "s %d\n", static_cast<int>(i) + 1);
        const QByteArray material =
            mesh != nullptr && mesh->material != nullptr ? mesh->material->GetName().toUtf8() : QByteArray();
        std::fprintf(file, "usemtl %s\n", material.constData());
        if (mesh != nullptr && mesh->indexedMesh != nullptr)
            mesh->indexedMesh->WriteObjFaces(file, vertexOffset, normalOffset, texCoordOffset);
    }
}

} // namespace Velira::MeshExport
