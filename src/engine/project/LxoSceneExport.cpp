#include "engine/project/LxoSceneExport.h"

#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/project/SceneGraph.h"
#include "engine/render/MeshExportPieces.h"
#include "engine/renderlink/LxoScene.h"
#include "engine/renderlink/LxoWriter.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace Velira {

namespace {

// The shapes of a subtree in the order of their element ids.
void CollectShapes(Transformer3D* node, std::vector<MatShape*>& shapes)
{
    if (node == nullptr)
        return;
    std::map<quint32, MatShape*> found;
    node->CollectMatShapes(found, true);
    for (const auto& [id, shape] : found)
        if (shape != nullptr)
            shapes.push_back(shape);
}

// One material mesh as triangle corners: three vertices per triangle, each with its own position,
// normal and texture coordinate, read through the mesh's own index lists. Indices outside their
// arrays make the triangle fall out.
struct Corners
{
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> textureCoordinates;
    std::vector<std::uint32_t> triangles;
};

Corners ExpandMesh(const IndexedMesh& mesh, const float* positions, std::uint32_t positionCount, const float* normals,
                   std::uint32_t normalCount, const float* uvs, std::uint32_t uvCount)
{
    Corners corners;
    if (mesh.kind != PrimitiveKind::Triangles || mesh.positionIndices == nullptr)
        return corners;
    const unsigned int* normalIndices = mesh.normalIndices != nullptr ? mesh.normalIndices : mesh.positionIndices;
    const unsigned int* uvIndices =
        !mesh.texCoordIndices.empty() && mesh.texCoordIndices[0] != nullptr ? mesh.texCoordIndices[0] : nullptr;
    const bool withUv = uvs != nullptr && uvIndices != nullptr;
    for (unsigned int first = 0; first + 2 < mesh.indexCount; first += 3) {
        bool valid = true;
        for (unsigned int k = first; k < first + 3; ++k)
            valid = valid && mesh.positionIndices[k] < positionCount &&
                    (normals == nullptr || normalIndices[k] < normalCount) && (!withUv || uvIndices[k] < uvCount);
        if (!valid)
            continue;
        for (unsigned int k = first; k < first + 3; ++k) {
            corners.triangles.push_back(static_cast<std::uint32_t>(corners.positions.size() / 3));
            const float* p = positions + 3 * mesh.positionIndices[k];
            corners.positions.insert(corners.positions.end(), p, p + 3);
            if (normals != nullptr) {
                const float* n = normals + 3 * normalIndices[k];
                corners.normals.insert(corners.normals.end(), n, n + 3);
            } else {
                corners.normals.insert(corners.normals.end(), {0.f, 1.f, 0.f});
            }
            if (withUv) {
                const float* t = uvs + 2 * uvIndices[k];
                corners.textureCoordinates.insert(corners.textureCoordinates.end(), t, t + 2);
            }
        }
    }
    return corners;
}

// The light record of a scene light, numbered among its kind as the renderer's scene shows them.
LxoLightInfo LightRecord(const Light& light, int& directionalCount, int& pointCount, LxoLightInfo& previous)
{
    LxoLightInfo record = previous;
    const auto channel = [](float value) { return static_cast<float>(static_cast<int>(value * 255.f)) / 255.f; };
    record.colour = vec3(channel(light.diffuse.x), channel(light.diffuse.y), channel(light.diffuse.z));
    const Matrix4& local = light.local;
    record.position = vec3(local.m[12], local.m[13], local.m[14]);
    record.flags = LxoLightInfo::kKeepShadows;
    if (light.GetLightVector().w == 1.f) {
        ++pointCount;
        record.type = 2;
        record.name = pointCount == 1 ? QByteArray("Point Light")
                                      : QByteArray("Point Light (%1)").replace("%1", QByteArray::number(pointCount));
        record.intensity = 0.2f;
        record.flags |= LxoLightInfo::kTranslation;
    } else {
        ++directionalCount;
        record.radius = 1.f;
        record.flags |= LxoLightInfo::kRotation;
        if (directionalCount == 1) {
            record.type = 7;
            record.name = "Dome Light";
            record.intensity = 447.5f;
            record.position = vec3(0.f, 0.f, 0.f);
            record.rotation = vec3(0.f, 0.f, 0.f);
            record.samples = 64;
        } else {
            record.type = 4;
            record.name = QByteArray("Directional Light (") + QByteArray::number(directionalCount) + ')';
            record.intensity = 179.f;
            record.rotation = vec3(-0.87266463f, 0.4886922f, -0.01433439f);
            record.spread = 10.f;
            record.samples = 64;
        }
    }
    previous = record;
    return record;
}

} // namespace

bool ExportLxo(const SceneGraph* scene, const QString& path, const Camera& camera, const QString& progressCaption)
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return false;
    const SceneGraph* view = scene;

    std::vector<MatShape*> shapes;
    Transformer3D* avatarNode = Library::GetAvatar().GetAvatarNode();
    if (view == nullptr || (avatarNode != nullptr && avatarNode->displayed))
        CollectShapes(avatarNode, shapes);
    if (view == nullptr || (cloth->clothNode != nullptr && cloth->clothNode->displayed))
        CollectShapes(cloth->clothNode, shapes);
    // The garment's shapes first, then the others, each in their order.
    std::stable_partition(shapes.begin(), shapes.end(), [](const MatShape* shape) { return shape->IsClothShape(); });

    const bool ownProgress = !VLProgressManager::HasProgressBar() && VLProgressManager::GetDepth() == 0;
    if (ownProgress)
        VLProgressManager::StartProgress(true);
    VLProgressManager::SetProgress(progressCaption, 0);
    LxoWriter writer(QFile::encodeName(path));
    bool written = false;
    const auto finish = [&] {
        writer.Close();
        if (ownProgress)
            VLProgressManager::EndProgress();
        return written;
    };
    if (!writer.HasFile())
        return finish();
    VLProgressManager::SetProgress(progressCaption, 10);
    if (WriteLxoHeader(writer) != 0)
        return finish();

    std::map<const Material*, std::unique_ptr<LxoMaterialInfo>> materials;
    int defaultMaterials = 0;
    const MeshExportOption placement;
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        const MatShape& shape = *shapes[k];
        std::uint32_t positionCount = 0;
        std::uint32_t normalCount = 0;
        std::uint32_t uvCount = 0;
        const std::unique_ptr<float[]> positions = MeshExport::GetExportShapePositions(shape, placement, positionCount);
        const std::unique_ptr<float[]> normals = MeshExport::GetExportShapeNormals(shape, placement, normalCount);
        const std::unique_ptr<float[]> uvs = MeshExport::GetExportShapeTexCoords(shape, uvCount);
        const std::size_t parts = shape.matMeshes.size();
        for (std::size_t z = 0; z < parts; ++z) {
            const MatMesh* part = shape.matMeshes[z];
            if (part != nullptr && positions != nullptr && part->GetIndexedMesh() != nullptr) {
                const Corners corners = ExpandMesh(*part->GetIndexedMesh(), positions.get(), positionCount,
                                                   normals.get(), normalCount, uvs.get(), uvCount);
                if (!corners.triangles.empty()) {
                    const Material* material = part->GetMaterial();
                    std::unique_ptr<LxoMaterialInfo>& record = materials[material];
                    if (record == nullptr) {
                        record = std::make_unique<LxoMaterialInfo>();
                        if (material != nullptr) {
                            const QColor colour = material->GetDiffuseColor();
                            InitLxoMaterialInfo(*record, material->GetName().toLocal8Bit(),
                                                vec3(colour.redF(), colour.greenF(), colour.blueF()));
                        } else {
                            InitLxoMaterialInfo(*record,
                                                QByteArray("Material") +
                                                    QByteArray::number(defaultMaterials++).rightJustified(5, '0'),
                                                vec3(0.85f, 0.85f, 0.85f));
                        }
                    }
                    LxoMeshInfo mesh;
                    mesh.positions = corners.positions.data();
                    mesh.normals = corners.normals.data();
                    mesh.textureCoordinates =
                        corners.textureCoordinates.empty() ? nullptr : corners.textureCoordinates.data();
                    mesh.vertexCount = static_cast<std::int32_t>(corners.positions.size() / 3);
                    mesh.triangles = corners.triangles.data();
                    mesh.triangleCount = static_cast<std::int32_t>(corners.triangles.size() / 3);
                    mesh.material = record.get();
                    if (WriteLxoMesh(writer, mesh) != 0)
                        return finish();
                }
            }
            VLProgressManager::SetProgress(
                progressCaption, static_cast<int>(10.f + 80.f * (static_cast<float>(k) + float(z + 1) / float(parts)) /
                                                             static_cast<float>(shapes.size())));
        }
    }
    VLProgressManager::SetProgress(progressCaption, 90);

    std::vector<Light*> lights;
    if (view != nullptr)
        view->CollectLights(lights);
    LxoLightInfo previous;
    int directionalCount = 0;
    int pointCount = 0;
    std::uint32_t sunId = 0;
    for (const Light* light : lights) {
        if (light == nullptr)
            continue;
        const LxoLightInfo record = LightRecord(*light, directionalCount, pointCount, previous);
        std::uint32_t id = 0;
        if (WriteLxoLight(writer, record, &id) != 0)
            return finish();
        if (record.type == 4)
            sunId = id;
    }

    VLProgressManager::SetProgress(progressCaption, 93);
    LxoRenderInfo render;
    InitLxoRenderInfo(render);
    render.environmentFlags = (render.environmentFlags & ~7u) | 4u;
    render.zenithColour = vec3(0.55f, 0.55f, 0.55f);
    render.nadirColour = render.skyColour = render.groundColour = vec3(0.94f, 0.94f, 0.94f);
    render.skyExponent = 2.f;
    render.groundExponent = 2.f;
    render.renderFlags &= ~LxoRenderInfo::kIrradianceCaching;

    VLProgressManager::SetProgress(progressCaption, 95);
    LxoCameraInfo record;
    const bool orthographic =
        camera.projectionMode != Camera::Perspective && camera.projectionMode != Camera::OffCentreFrustum;
    record.projection = orthographic ? 1 : 0;
    record.position = camera.GetEye();
    record.rotation = camera.GetViewAngles();
    const vec3 toCentre = camera.viewCentre - record.position;
    record.focusDistance =
        1.4f * std::sqrt(toCentre.x * toCentre.x + toCentre.y * toCentre.y + toCentre.z * toCentre.z);
    record.focalLength = 0.05f;
    record.apertureWidth = 0.036f;
    record.apertureHeight = 0.036f;
    std::uint32_t cameraId = 0;
    if (WriteLxoCamera(writer, record, camera.GetName().toLocal8Bit(), &cameraId) != 0)
        return finish();

    VLProgressManager::SetProgress(progressCaption, 97);
    if (WriteLxoRenderSetup(writer, render, cameraId, sunId) != 0)
        return finish();
    VLProgressManager::SetProgress(progressCaption + QCoreApplication::translate("ExportLxo", "Complete"), 100);
    written = true;
    return finish();
}

} // namespace Velira
