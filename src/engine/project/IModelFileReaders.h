#pragma once

#include "engine/avatar/animation/Animation.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace Velira {

// The motion a COLLADA body brings, which the caller puts on the main time line once the body it
// moves is in the scene: the motion and the time its first key goes to.
struct ColladaMotion
{
    std::unique_ptr<Animation> animation;
    float start = 0.0f;
};

class AvatarRoot;
class MatShape;
class SceneGraph;
class Transformer3D;

// The import of one FBX file, made by the readers above the scene graph, which keeps it after a
// successful avatar import (the FBX export reuses its scene). Calls come in this order: Load, then
// only when it succeeded HasStartNode, ImportCameras and BuildAvatar once.
class IFbxAvatarImport
{
public:
    virtual ~IFbxAvatarImport() = default;

    // Reads the file and brings it into the program's axes, unit and triangles: with autoScale the
    // file's own unit gives the millimetres (the format's centimetres for a file that names none),
    // without it scale does (millimetres per file unit). False when it could not be read; the texts
    // for the user are appended to errors.
    virtual bool Load(QStringList& errors, bool autoScale, float scale) = 0;
    // Whether the file's node tree has a node to start the avatar from.
    virtual bool HasStartNode() const = 0;
    // Whether a mesh hangs below that node: without one the file gives no avatar.
    virtual bool HoldsMesh() const = 0;
    // Adds the file's cameras to the scene graph.
    virtual void ImportCameras(SceneGraph& sceneGraph) = 0;
    // The avatar of the file, owned by the caller; null after telling the user when the file holds
    // no mesh.
    virtual AvatarRoot* BuildAvatar(bool loadAnimations, bool loadVertexCaches) = 0;
};

// The readers of 3D model files, which sit above the scene graph that imports them.
class IModelFileReaders
{
public:
    virtual ~IModelFileReaders() = default;

    // A material shape of the meshes of the OBJ file at path (or of the OBJ file inside the zip
    // archive at path), one material mesh per mesh with the material its MTL file gives it. The file's
    // positions are scaled by scale, or with autoScale by the unit its size suggests; the file axis
    // xSource (0 x, 1 y, 2 z) becomes X, and so on, and the inversions negate the results. Null when
    // the file could not be used (the reader told the user where it had something to say), or when
    // the user declined a file that may be cut short (declined, when given, is set then). Without
    // withMaterials the MTL files are not read and every material mesh keeps the default material.
    virtual std::unique_ptr<MatShape> ReadObjShape(const QString& path, float scale, bool autoScale, int xSource,
                                                   int ySource, int zSource, bool invertX, bool invertY, bool invertZ,
                                                   bool* declined = nullptr, bool withMaterials = true) = 0;
    // A material shape of the facets of the ASCII STL file at path, one material mesh with a
    // default material. The file's positions are multiplied by scale unless keepUnits; the axes and
    // inversions are as for OBJ files. Null when the file could not be used (the reader told the
    // user where it had something to say); binaryRefused tells that it was refused as a binary
    // file, which the reader said.
    virtual std::unique_ptr<MatShape> ReadStlShape(const QString& path, float scale, bool keepUnits, int xSource,
                                                   int ySource, int zSource, bool invertX, bool invertY, bool invertZ,
                                                   bool& binaryRefused) = 0;
    // The node tree of the COLLADA file at path under an avatar root, owned by the caller; null when
    // it could not be read. With rigidSkins every mesh without a skin gets a one-joint skin on its
    // node; scale multiplies the document's unit; keepGeometry leaves the meshes as the file gives
    // them instead of giving every vertex one index and turning them into triangles. The document's
    // motion goes on the main time line, or, with motion given, to the caller there.
    virtual Transformer3D* ReadColladaModel(const QString& path, bool rigidSkins, float scale, bool keepGeometry,
                                            ColladaMotion* motion = nullptr) = 0;
    // A new import of the FBX file at path.
    virtual std::unique_ptr<IFbxAvatarImport> MakeFbxImport(const QString& path) = 0;
    // The picture files the MTL file at path names for its materials' maps, as the materials made
    // from it find them; only existing files, each once.
    virtual QStringList ReadMaterialLibraryPictures(const QString& path) = 0;
    // The file names of the pictures the COLLADA file at path names, each once.
    virtual QStringList ReadColladaPictureNames(const QString& path) = 0;
};

} // namespace Velira
