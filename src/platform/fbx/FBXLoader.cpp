/*
 * Reads an avatar file through Assimp and copies what is needed into the program's own scene
 * types, checking pointers, indices and numbers on the way. Load picks one length factor, then
 * copies meshes, cameras and the node tree into a scene held locally. That scene becomes the
 * loader's own only after every part has been accepted, so a failed load leaves none. Nodes refer
 * to meshes by index, so the mesh list must keep the file's order and count.
 */
#include "platform/fbx/FBXLoader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cmath>

namespace Velira {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("FBXLoader", text);
}

QString ToQString(const aiString& text)
{
    return QString::fromUtf8(text.C_Str(), static_cast<qsizetype>(text.length));
}

// Reads the matrix column by column: the translation a4, b4, c4 lands at indices 12, 13 and 14,
// which CopyNode relies on when it scales.
FbxTransform ToTransform(const aiMatrix4x4& m)
{
    // aiMatrix4x4 is row-major.
    return {m.a1, m.b1, m.c1, m.d1, m.a2, m.b2, m.c2, m.d2, m.a3, m.b3, m.c3, m.d3, m.a4, m.b4, m.c4, m.d4};
}

bool IsFinite(const aiVector3D& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Copies one mesh, triangles only (points and lines are dropped). False when the file's data is
// inconsistent.
bool CopyMesh(const aiMesh& source, float scale, FbxMesh& mesh)
{
    // A false return may leave the mesh half filled; Load then drops the whole scene.
    if (source.mVertices == nullptr && source.mNumVertices > 0)
        return false;
    mesh.name = ToQString(source.mName);
    mesh.positions.reserve(static_cast<size_t>(source.mNumVertices) * 3);
    for (unsigned int v = 0; v < source.mNumVertices; ++v) {
        const aiVector3D& p = source.mVertices[v];
        if (!IsFinite(p))
            return false;
        mesh.positions.insert(mesh.positions.end(), {p.x * scale, p.y * scale, p.z * scale});
    }
    for (unsigned int f = 0; f < source.mNumFaces && source.mFaces != nullptr; ++f) {
        const aiFace& face = source.mFaces[f];
        // Triangulation has already split larger polygons, so what is skipped here has fewer than
        // three corners.
        if (face.mNumIndices != 3)
            continue;
        for (unsigned int k = 0; k < 3; ++k) {
            if (face.mIndices[k] >= source.mNumVertices)
                return false;
            mesh.triangles.push_back(face.mIndices[k]);
        }
    }
    for (unsigned int b = 0; b < source.mNumBones && source.mBones != nullptr; ++b) {
        const aiBone* bone = source.mBones[b];
        if (bone == nullptr || (bone->mWeights == nullptr && bone->mNumWeights > 0))
            return false;
        // The reference stays valid because no further bone is added until this one is complete.
        FbxBone& copy = mesh.bones.emplace_back();
        copy.name = ToQString(bone->mName);
        for (unsigned int w = 0; w < bone->mNumWeights; ++w) {
            const aiVertexWeight& weight = bone->mWeights[w];
            if (weight.mVertexId >= source.mNumVertices || !std::isfinite(weight.mWeight))
                return false;
            copy.vertices.push_back(weight.mVertexId);
            copy.weights.push_back(weight.mWeight);
        }
    }
    return true;
}

// Copies the node tree; the translations are scaled to millimetres. False on a mesh index past
// the scene's meshes.
bool CopyNode(const aiNode& source, const aiScene& file, float scale, FbxNode& node, int depth)
{
    if (depth > 1000)
        return false; // a tree this deep is damage, and would exhaust the stack
    node.name = ToQString(source.mName);
    node.local = ToTransform(source.mTransformation);
    // Only the translation carries a length. Rotation and scale stay as they are, since the
    // vertices are already multiplied by the same factor.
    for (int i = 12; i < 15; ++i)
        node.local[static_cast<size_t>(i)] *= scale;
    for (unsigned int i = 0; i < source.mNumMeshes; ++i) {
        if (source.mMeshes == nullptr || source.mMeshes[i] >= file.mNumMeshes)
            return false;
        node.meshes.push_back(source.mMeshes[i]);
    }
    for (unsigned int i = 0; i < source.mNumChildren; ++i) {
        if (source.mChildren == nullptr || source.mChildren[i] == nullptr)
            return false;
        // The child joins its parent only once its whole subtree has been copied.
        auto child = std::make_unique<FbxNode>();
        if (!CopyNode(*source.mChildren[i], file, scale, *child, depth + 1))
            return false;
        node.children.push_back(std::move(child));
    }
    return true;
}

// Millimetres per unit of the file, from the unit it declares in centimetres (1 when it
// declares none).
float FileUnitInMillimetres(const aiScene& file)
{
    // Get fails when the stored type differs from the requested one, so the unit is tried as a
    // double and then as a float. A declared 2.54 gives 25.4 mm per unit; a missing, non-finite or
    // non-positive value gives 10.
    double centimetres = 1.0;
    if (file.mMetaData != nullptr && file.mMetaData->Get("UnitScaleFactor", centimetres) &&
        std::isfinite(centimetres) && centimetres > 0.0)
        return static_cast<float>(centimetres * 10.0);
    float single = 1.0f;
    if (file.mMetaData != nullptr && file.mMetaData->Get("UnitScaleFactor", single) && std::isfinite(single) &&
        single > 0.0f)
        return single * 10.0f;
    return 10.0f;
}

} // namespace

FBXLoader::FBXLoader(const QString& path) : path(path) {}

FBXLoader::~FBXLoader() = default;

bool FBXLoader::Load(QStringList& messages, bool autoScale, float scale)
{
    // Pointers obtained earlier from GetScene end here, even if this load fails.
    scene.reset();
    // The importer owns the scene it returns and frees it on leaving this function, hence the deep
    // copies below.
    Assimp::Importer importer;
    const aiScene* file = nullptr;
    if (QFile::exists(path))
        file = importer.ReadFile(QFile::encodeName(path).toStdString(),
                                 aiProcess_Triangulate | aiProcess_ValidateDataStructure);
    if (file == nullptr || file->mRootNode == nullptr) {
        messages.append(Tr("Failed FBX Importer Initialization"));
        const QString reason = QString::fromUtf8(importer.GetErrorString());
        // The importer has no error text when the file does not exist, as it is never asked to
        // read it; the general message stands in.
        messages.append(reason.isEmpty() ? Tr("Failed to load. Corrupted file.") : reason);
        return false;
    }

    const float factor = autoScale ? FileUnitInMillimetres(*file) : scale;
    auto read = std::make_unique<FbxScene>();
    // Once this flag turns false, the remaining copying is skipped. A zero, negative or non-finite
    // factor is refused like damaged data.
    bool sound = std::isfinite(factor) && factor > 0.0f && (file->mNumMeshes == 0 || file->mMeshes != nullptr);
    for (unsigned int i = 0; sound && i < file->mNumMeshes; ++i)
        sound = file->mMeshes[i] != nullptr && CopyMesh(*file->mMeshes[i], factor, read->meshes.emplace_back());
    for (unsigned int i = 0; sound && i < file->mNumCameras && file->mCameras != nullptr; ++i) {
        const aiCamera* camera = file->mCameras[i];
        if (camera == nullptr)
            continue;
        FbxCamera& copy = read->cameras.emplace_back();
        copy.nodeName = ToQString(camera->mName);
        copy.position = {camera->mPosition.x * factor, camera->mPosition.y * factor, camera->mPosition.z * factor};
        // The look and up vectors are directions, so only the position is scaled.
        copy.lookAt = {camera->mLookAt.x, camera->mLookAt.y, camera->mLookAt.z};
        copy.up = {camera->mUp.x, camera->mUp.y, camera->mUp.z};
    }
    if (sound) {
        read->root = std::make_unique<FbxNode>();
        sound = CopyNode(*file->mRootNode, *file, factor, *read->root, 0);
    }
    if (!sound) {
        messages.append(Tr("Failed FBX Importer Initialization"));
        messages.append(Tr("Failed to load. Corrupted file."));
        return false;
    }
    scene = std::move(read);
    return true;
}

// The transforms of the nodes passed over are not combined into the result, and the returned node
// still belongs to its tree.
FbxNode* FBXLoader::FindEffectiveRoot(FbxNode* node)
{
    while (node != nullptr && node->children.size() == 1)
        node = node->children.front().get();
    return node;
}

} // namespace Velira
