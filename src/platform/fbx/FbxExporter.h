#pragma once

#include "platform/fbx/FbxImporter.h"

#include <QtCore/QString>

#include <memory>

namespace Velira {

class FbxManager;
class FbxScene;

// Writes a scene as an ASCII FBX file: its node tree with the transforms its nodes have now, its
// meshes with their normals, texture coordinates, materials and skins, and its axis system and
// unit. Vertex caches and blend shapes are not written (the library below the layer has no records
// for them): a write that leaves vertex-cache deformers or blend shapes out says so in its status's
// warning, naming the caches (which stay beside the file) and the meshes. The binary form is not
// offered.
class FbxExporter
{
public:
    static constexpr int kAsciiWriter = 1;

    static std::unique_ptr<FbxExporter> Create(FbxManager& manager, const QString& name);

    // Takes the path to write; the format is the ASCII writer (-1 picks it). False, with the reason
    // in the status, for another format or a path whose folder does not exist.
    bool Initialize(const QString& path, int fileFormat = -1);
    // Writes the scene to the path initialised; false, with the reason in the status, when the file
    // could not be written.
    bool Export(const FbxScene& scene);
    const FbxStatus& GetStatus() const { return status; }

private:
    FbxExporter() = default;

    FbxStatus status;
    QString path;
    bool initialised = false;
};

} // namespace Velira
