#pragma once

#include "engine/renderlink/LxoItems.h"
#include "engine/renderlink/LxoMaterialItems.h"

#include <QtCore/QByteArray>

#include <cstdint>

namespace Velira {

class LxoWriter;

// One mesh of the scene as the exporter hands it over; the record borrows its arrays and material
// for the call.
struct LxoMeshInfo
{
    const float* positions = nullptr; // 3 x vertex count
    const float* normals = nullptr;   // 3 x vertex count
    // 2 x vertex count, or none: no UV map.
    const float* textureCoordinates = nullptr;
    std::int32_t vertexCount = 0;
    const std::uint32_t* triangles = nullptr; // 3 x triangle count, from 0
    std::int32_t triangleCount = 0;
    // None writes no material tags.
    LxoMaterialInfo* material = nullptr;
    std::int32_t layerIndex = 0;
    std::uint32_t parentId = 0;
    std::uint32_t parentLinkIndex = 0;
};

// Records: a material with its name and diffuse colour and every other field at its default; the
// render settings at their defaults; a copy of a material with its own texture layers.
void InitLxoMaterialInfo(LxoMaterialInfo& material, const QByteArray& name, const vec3& diffuse);
void InitLxoRenderInfo(LxoRenderInfo& render);
void CopyLxoMaterialInfo(LxoMaterialInfo& destination, const LxoMaterialInfo& source);

// The scene, written in this order: the header, every mesh (which fills the writer's material map),
// every light (which sets the sun), the camera, then the render setup (render item and outputs,
// scene item, environment, default shader, one material group per material in name order, and the
// actions). Each returns 0 or the first failure, which it also leaves in the writer's last result;
// nothing after a failure is written.
std::uint32_t WriteLxoHeader(LxoWriter& writer);
std::uint32_t WriteLxoMesh(LxoWriter& writer, const LxoMeshInfo& mesh);
// directionalId receives the id of a directional light (type 4).
std::uint32_t WriteLxoLight(LxoWriter& writer, const LxoLightInfo& light, std::uint32_t* directionalId);
std::uint32_t WriteLxoCamera(LxoWriter& writer, const LxoCameraInfo& camera, const QByteArray& name,
                             std::uint32_t* cameraId);
std::uint32_t WriteLxoRenderSetup(LxoWriter& writer, LxoRenderInfo& render, std::uint32_t cameraId,
                                  std::uint32_t directionalId);
std::uint32_t WriteLxoEnvironment(LxoWriter& writer, LxoRenderInfo& render);
std::uint32_t WriteLxoMaterialGroups(LxoWriter& writer);
std::uint32_t WriteLxoMaterialGroup(LxoWriter& writer, LxoMaterialInfo& material);
std::uint32_t WriteLxoActions(LxoWriter& writer, std::uint32_t directionalId);
std::uint32_t WriteLxoMaterialAction(LxoWriter& writer, const LxoMaterialInfo& material);
std::uint32_t WriteLxoRenderAction(LxoWriter& writer, std::uint32_t directionalId);

} // namespace Velira
