#pragma once

#include "platform/fbx/FbxImporter.h"

#include <QtCore/QString>

#include <memory>

namespace Velira {

class FbxManager;
class FbxScene;

// Writes a scene as a binary FBX file (version 7.4): its node tree with the transforms its nodes
// have now, its meshes with their normals, texture coordinates, materials with their picture files,
// skins, blend shapes and vertex caches, its takes with the keys of every animated node and blend
// shape, and its axis system, unit and frame rate.
class FbxExporter
{
public:
    static constexpr int kBinaryWriter = 1;

    static std::unique_ptr<FbxExporter> Create(FbxManager& manager, const QString& name);

    // Takes the path to write; the format is the binary writer (-1 picks it). False, with the
    // reason in the status, for another format or a path whose folder does not exist.
    bool Initialize(const QString& path, int fileFormat = -1);
    // Without takes the file holds the scene as it stands, no animation.
    void SetTakesWritten(bool written) { takesWritten = written; }
    // Writes the scene to the path initialised; false, with the reason in the status, when the file
    // could not be written.
    bool Export(const FbxScene& scene);
    const FbxStatus& GetStatus() const { return status; }

private:
    FbxExporter() = default;

    FbxStatus status;
    QString path;
    bool initialised = false;
    bool takesWritten = true;
};

} // namespace Velira
