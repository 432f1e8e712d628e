/*
 * Puts the OBJ, STL, COLLADA and FBX loaders behind one interface and adds free functions for
 * button models and cut pieces. The OBJ and STL paths run a loader in its constructor, check its
 * result flags and then build a MatShape from it, with null standing for failure. COLLADA instead
 * hands back the loader's root transformer, and FBX an import object made for the path.
 */
#include "engine/interchange/ModelFileReaders.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/core/Messages.h"
#include "engine/interchange/ColladaLoader.h"
#include "engine/interchange/ColladaPictures.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/MtlLoader.h"
#include "engine/interchange/ObjLoader.h"
#include "engine/interchange/ObjMaterials.h"
#include "engine/interchange/StlLoader.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"

#include <cstddef>
#include <cstdint>
#include <map>

#include <QtCore/QCoreApplication>

namespace Velira {

std::unique_ptr<MatShape> ModelFileReaders::ReadObjShape(const QString& path, float scale, bool autoScale, int xSource,
                                                         int ySource, int zSource, bool invertX, bool invertY,
                                                         bool invertZ, bool* declined, bool withMaterials)
{
    ObjLoader loader(path, scale, withMaterials, autoScale, xSource, ySource, zSource, invertX, invertY, invertZ,
                     false);
    // Set before any return, so that the caller can tell a declined import from other failures
    // when the result is null.
    if (declined != nullptr)
        *declined = loader.declined;
    // The loader tells what it refused in a file it read, not a file it could not open.
    if (!loader.opened)
        ShowMessage(ObjLoader::NotOpenedMessage());
    if (!loader.loaded)
        return nullptr;
    auto shape = std::make_unique<MatShape>(loader, false);
    ApplyObjMaterials(*shape, loader);
    return shape;
}

std::unique_ptr<ObjModel> ReadButtonModelFile(const QString& path)
{
    auto loader = std::make_unique<ObjLoader>(path, 1.f, false, false, 0, 1, 2, false, false, false, true);
    if (!loader->loaded || loader->positions.empty())
        return nullptr;
    return loader;
}

// Reads the file again with materials and pairs the loader's groups with the shape's material
// meshes. Groups that name the same record share one Material through the map made.
std::unique_ptr<MatShape> ReadButtonModelMaterials(const QString& path)
{
    const ObjLoader loader(path, 1.f, true, false, 0, 1, 2, false, false, false, true);
    if (!loader.loaded || loader.positions.empty() || !loader.materials.loaded)
        return nullptr;
    auto shape = std::make_unique<MatShape>(loader, true);
    // The shape holds the drawn groups only, one material mesh each in file order.
    std::map<std::int32_t, Material*> made;
    // Advances for each Display group, even one without a usable material, as otherwise the later
    // groups would dress the wrong mesh. With the roles Display, other, Display, the third group
    // gets matMeshes[1].
    std::size_t next = 0;
    for (const ObjMesh& group : loader.meshes) {
        if (group.role != Display)
            continue;
        if (next >= shape->matMeshes.size())
            break;
        MatMesh* mesh = shape->matMeshes[next++];
        const std::int32_t index = group.materialIndex;
        // Skipping here, before made is touched, keeps the map empty when no group names a record
        // in range; the return below depends on that.
        if (mesh == nullptr || index < 0 || std::size_t(index) >= loader.materials.materials.size())
            continue;
        Material*& material = made[index];
        if (material == nullptr)
            material = MakeLibraryMaterial(loader.materials.materials[std::size_t(index)]);
        mesh->SetMaterial(material);
    }
    // Without a group that names a record the shape wears default materials only.
    return made.empty() ? nullptr : std::move(shape);
}

// Needs no file: the loader is built straight from the triangle record and returned as the model.
std::unique_ptr<ObjModel> MakeCutPieceModel(const TriangleMeshRecord& record)
{
    return std::make_unique<ObjLoader>(record);
}

std::unique_ptr<MatShape> ModelFileReaders::ReadStlShape(const QString& path, float scale, bool keepUnits, int xSource,
                                                         int ySource, int zSource, bool invertX, bool invertY,
                                                         bool invertZ, bool& binaryRefused)
{
    const StlLoader loader(path, scale, keepUnits, xSource, ySource, zSource, invertX, invertY, invertZ);
    // Passed on before the loaded check, so the caller learns of a binary file even when it gets
    // null.
    binaryRefused = loader.binary;
    if (!loader.loaded)
        return nullptr;
    // A text without a facet gives nothing a body could be made of.
    if (loader.positions.empty()) {
        ShowMessage(QCoreApplication::translate("StlLoader", "Failed to load. Corrupted file."));
        return nullptr;
    }
    return std::make_unique<MatShape>(loader);
}

Transformer3D* ModelFileReaders::ReadColladaModel(const QString& path, bool rigidSkins, float scale, bool keepGeometry,
                                                  ColladaMotion* motion)
{
    ColladaLoader loader;
    // Has to be set before Load, which is the call that reads the file. Without a motion argument
    // the flag is false and the loader's motion is not taken over here.
    loader.motionForCaller = motion != nullptr;
    if (!loader.Load(path, rigidSkins, scale, keepGeometry))
        return nullptr;
    // Reached after a successful load only; on failure the caller's motion keeps what it held. The
    // animation is moved out, because the loader ends with this method.
    if (motion != nullptr) {
        motion->animation = std::move(loader.motion);
        motion->start = loader.motionStart;
    }
    return loader.root;
}

std::unique_ptr<IFbxAvatarImport> ModelFileReaders::MakeFbxImport(const QString& path)
{
    return std::make_unique<FBXLoader>(path);
}

QStringList ModelFileReaders::ReadMaterialLibraryPictures(const QString& path)
{
    return MaterialLibraryPictures(path);
}

QStringList ModelFileReaders::ReadColladaPictureNames(const QString& path)
{
    return ColladaPictureNames(path);
}

} // namespace Velira
