#pragma once

#include "platform/ReplacingFile.h"
#include "platform/fbx/FbxImporter.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace Velira {

class FbxManager;
class FbxScene;

// Writes a scene as a binary FBX file (version 7.4): its node tree with the transforms its nodes
// have now, its meshes with their normals, texture coordinates, materials with their picture files,
// skins, blend shapes and vertex caches, its takes with the keys of every animated node and blend
// shape, and its axis system, unit and frame rate. The pictures its textures show go beside the
// file, which names them there by their file names: a reader finds them wherever the file and its
// pictures are moved together. Two pictures of one name from different folders are told apart by a
// number ("denim_2.png").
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
    // The pictures Export writes beside the file for the scene, in the order it writes them: those
    // of its textures whose picture is found where they say, less those the folder holds already
    // (the same bytes under the name).
    QStringList PicturesBeside(const FbxScene& scene) const;
    // Writes the pictures beside the file and the scene to the path initialised, and puts them in
    // place together with the files together holds already (the files an export writes beside
    // these), so that a failed export changes none of them; false, with the reason in the status,
    // when a picture could not be read or a file could not be written (every file then keeps what
    // stood there). together is empty afterwards; without it the pictures and the file go alone.
    bool Export(const FbxScene& scene, ReplacingFile::Group* together = nullptr);
    // The pictures the last Export put beside the file; none when it failed.
    const QStringList& GetPicturesWritten() const { return picturesWritten; }
    const FbxStatus& GetStatus() const { return status; }

private:
    FbxExporter() = default;

    FbxStatus status;
    QString path;
    QStringList picturesWritten;
    bool initialised = false;
    bool takesWritten = true;
};

} // namespace Velira
