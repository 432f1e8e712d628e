#include "platform/fbx/FbxExporter.h"

#include "platform/fbx/FbxScene.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace Velira {

namespace FbxExporterDetail {

QString Tr(const char* text)
{
    return QCoreApplication::translate("FbxExporter", text);
}

aiMatrix4x4 ToAssimp(const FbxAMatrix& m)
{
    aiMatrix4x4 out;
    float* values = out[0];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            values[4 * r + c] = static_cast<float>(m.Get(r, c));
    return out;
}

aiString ToAssimp(const QString& text)
{
    return aiString(text.toUtf8().toStdString());
}

// Builds the writer's scene: one writer mesh per material of each mesh, every polygon vertex a
// vertex of its own (the writer joins what it can).
class SceneWriter
{
public:
    explicit SceneWriter(aiScene& out) : out(out) {}

    void Write(const FbxScene& scene)
    {
        out.mRootNode = WriteNode(*scene.GetRootNode());
        out.mNumMeshes = static_cast<unsigned int>(meshes.size());
        out.mMeshes = new aiMesh*[meshes.size()];
        std::copy(meshes.begin(), meshes.end(), out.mMeshes);
        if (materials.empty())
            materials.emplace(QString(), 0);
        out.mNumMaterials = static_cast<unsigned int>(materials.size());
        out.mMaterials = new aiMaterial*[materials.size()];
        for (const auto& [name, index] : materials) {
            auto* material = new aiMaterial();
            const aiString text = ToAssimp(name);
            material->AddProperty(&text, AI_MATKEY_NAME);
            if (const auto phong = phongs.find(name); phong != phongs.end())
                WritePhong(*phong->second, *material);
            out.mMaterials[index] = material;
        }
        const FbxGlobalSettings& settings = scene.GetGlobalSettings();
        const FbxAxisSystem& axes = settings.axisSystem;
        out.mMetaData = aiMetadata::Alloc(7);
        out.mMetaData->Set(0, "UpAxis", axes.upAxis);
        out.mMetaData->Set(1, "UpAxisSign", axes.upSign);
        out.mMetaData->Set(2, "FrontAxis", axes.frontAxis);
        out.mMetaData->Set(3, "FrontAxisSign", axes.frontSign);
        out.mMetaData->Set(4, "CoordAxis", axes.coordAxis);
        out.mMetaData->Set(5, "CoordAxisSign", axes.coordSign);
        out.mMetaData->Set(6, "UnitScaleFactor", settings.unitScaleFactor);
    }

private:
    // The Phong's colours, factors and shininess, and its file textures by the property they colour
    // (the writer names each texture by its file and lays it by the mesh's texture coordinates).
    static void WritePhong(const FbxSurfacePhong& phong, aiMaterial& material)
    {
        const auto colour = [&material](const FbxSurfacePhong::Rgb& rgb, const char* key, unsigned int type,
                                        unsigned int index) {
            const aiColor3D value(static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2]));
            material.AddProperty(&value, 1, key, type, index);
        };
        const auto number = [&material](double value, const char* key, unsigned int type, unsigned int index) {
            const auto single = static_cast<float>(value);
            material.AddProperty(&single, 1, key, type, index);
        };
        const int shading = phong.shadingModel == QLatin1String("Phong") ? aiShadingMode_Phong : aiShadingMode_Gouraud;
        material.AddProperty(&shading, 1, AI_MATKEY_SHADING_MODEL);
        colour(phong.emissive, AI_MATKEY_COLOR_EMISSIVE);
        colour(phong.ambient, AI_MATKEY_COLOR_AMBIENT);
        colour(phong.diffuse, AI_MATKEY_COLOR_DIFFUSE);
        colour(phong.specular, AI_MATKEY_COLOR_SPECULAR);
        colour(phong.reflection, AI_MATKEY_COLOR_REFLECTIVE);
        number(phong.reflectionFactor, AI_MATKEY_REFLECTIVITY);
        colour(phong.transparentColor, AI_MATKEY_COLOR_TRANSPARENT);
        number(phong.transparencyFactor, AI_MATKEY_TRANSPARENCYFACTOR);
        number(1.0 - phong.transparencyFactor, AI_MATKEY_OPACITY);
        number(phong.shininess, AI_MATKEY_SHININESS);
        std::map<aiTextureType, unsigned int> used;
        for (const auto& [property, texture] : phong.textures) {
            const aiTextureType type = property == FbxSurfacePhong::eEmissive  ? aiTextureType_EMISSIVE
                                       : property == FbxSurfacePhong::eAmbient ? aiTextureType_AMBIENT
                                       : property == FbxSurfacePhong::eDiffuse ? aiTextureType_DIFFUSE
                                                                               : aiTextureType_SPECULAR;
            const unsigned int index = used[type]++;
            const aiString file = ToAssimp(texture->GetFileName());
            material.AddProperty(&file, AI_MATKEY_TEXTURE(type, index));
            const int source = 0;
            material.AddProperty(&source, 1, AI_MATKEY_UVWSRC(type, index));
        }
    }

    aiNode* WriteNode(const FbxNode& node)
    {
        auto* written = new aiNode(node.GetName().toUtf8().toStdString());
        written->mTransformation = ToAssimp(node.EvaluateLocalTransform());
        if (const FbxMesh* mesh = node.GetMesh())
            WriteMesh(*mesh, node, *written);
        if (node.GetChildCount() > 0) {
            written->mNumChildren = static_cast<unsigned int>(node.GetChildCount());
            written->mChildren = new aiNode*[written->mNumChildren];
            for (int i = 0; i < node.GetChildCount(); ++i) {
                written->mChildren[i] = WriteNode(*node.GetChild(i));
                written->mChildren[i]->mParent = written;
            }
        }
        return written;
    }

    void WriteMesh(const FbxMesh& mesh, const FbxNode& node, aiNode& written)
    {
        std::map<int, std::vector<int>> polygonsOf;
        for (int p = 0; p < mesh.GetPolygonCount(); ++p)
            polygonsOf[mesh.GetMaterialIndex(p)].push_back(p);
        std::vector<unsigned int> made;
        for (const auto& [slot, polygons] : polygonsOf) {
            auto* part = new aiMesh();
            part->mName = ToAssimp(mesh.name.isEmpty() ? node.GetName() : mesh.name);
            const QString materialName = slot >= 0 && static_cast<std::size_t>(slot) < node.materialNames.size()
                                             ? node.materialNames[static_cast<std::size_t>(slot)]
                                             : QString();
            part->mMaterialIndex =
                materials.emplace(materialName, static_cast<unsigned int>(materials.size())).first->second;
            // Materials of one name are one material of the file: the first one's values are written.
            if (slot >= 0 && static_cast<std::size_t>(slot) < node.materials.size())
                phongs.emplace(materialName, node.materials[static_cast<std::size_t>(slot)].get());
            unsigned int corners = 0;
            for (const int p : polygons)
                corners += static_cast<unsigned int>(mesh.GetPolygonSize(p));
            part->mNumVertices = corners;
            part->mVertices = new aiVector3D[corners];
            if (!mesh.normals.empty())
                part->mNormals = new aiVector3D[corners];
            if (!mesh.uvs.empty()) {
                part->mTextureCoords[0] = new aiVector3D[corners];
                part->mNumUVComponents[0] = 2;
            }
            part->mNumFaces = static_cast<unsigned int>(polygons.size());
            part->mFaces = new aiFace[polygons.size()];
            std::vector<int> pointOfVertex;
            unsigned int v = 0;
            for (std::size_t f = 0; f < polygons.size(); ++f) {
                const int p = polygons[f];
                const int size = mesh.GetPolygonSize(p);
                aiFace& face = part->mFaces[f];
                face.mNumIndices = static_cast<unsigned int>(size);
                face.mIndices = new unsigned int[static_cast<std::size_t>(size)];
                for (int k = 0; k < size; ++k, ++v) {
                    const int point = mesh.GetPolygonVertex(p, k);
                    const FbxVector4& at = mesh.controlPoints[static_cast<std::size_t>(point)];
                    part->mVertices[v] =
                        aiVector3D(static_cast<float>(at[0]), static_cast<float>(at[1]), static_cast<float>(at[2]));
                    FbxVector4 normal(0, 0, 0, 0);
                    if (part->mNormals != nullptr && mesh.GetPolygonVertexNormal(p, k, normal))
                        part->mNormals[v] = aiVector3D(static_cast<float>(normal[0]), static_cast<float>(normal[1]),
                                                       static_cast<float>(normal[2]));
                    double u = 0.0;
                    double w = 0.0;
                    if (part->mTextureCoords[0] != nullptr && mesh.GetPolygonVertexUV(p, k, u, w))
                        part->mTextureCoords[0][v] = aiVector3D(static_cast<float>(u), static_cast<float>(w), 0.0f);
                    face.mIndices[k] = v;
                    pointOfVertex.push_back(point);
                }
            }
            part->mPrimitiveTypes = aiPrimitiveType_POLYGON | aiPrimitiveType_TRIANGLE;
            WriteBones(mesh, pointOfVertex, *part);
            made.push_back(static_cast<unsigned int>(meshes.size()));
            meshes.push_back(part);
        }
        written.mNumMeshes = static_cast<unsigned int>(made.size());
        written.mMeshes = new unsigned int[made.size()];
        std::copy(made.begin(), made.end(), written.mMeshes);
    }

    // A bone per cluster with a link: the writer's offset is the link's bind transform undone after
    // the mesh's.
    static void WriteBones(const FbxMesh& mesh, const std::vector<int>& pointOfVertex, aiMesh& part)
    {
        const FbxSkin* skin = mesh.GetSkin(0);
        if (skin == nullptr)
            return;
        std::vector<aiBone*> bones;
        for (int c = 0; c < skin->GetClusterCount(); ++c) {
            const FbxCluster* cluster = skin->GetCluster(c);
            if (cluster->GetLink() == nullptr)
                continue;
            std::map<int, double> weightOf;
            for (int i = 0; i < cluster->GetControlPointIndicesCount(); ++i)
                weightOf[cluster->GetControlPointIndices()[i]] = cluster->GetControlPointWeights()[i];
            std::vector<aiVertexWeight> weights;
            for (std::size_t v = 0; v < pointOfVertex.size(); ++v) {
                const auto found = weightOf.find(pointOfVertex[v]);
                if (found != weightOf.end())
                    weights.emplace_back(static_cast<unsigned int>(v), static_cast<float>(found->second));
            }
            auto* bone = new aiBone();
            bone->mName = ToAssimp(cluster->GetLink()->GetName());
            bone->mOffsetMatrix = ToAssimp(cluster->transformLink.Inverse() * cluster->transform);
            bone->mNumWeights = static_cast<unsigned int>(weights.size());
            bone->mWeights = new aiVertexWeight[weights.size()];
            std::copy(weights.begin(), weights.end(), bone->mWeights);
            bones.push_back(bone);
        }
        if (bones.empty())
            return;
        part.mNumBones = static_cast<unsigned int>(bones.size());
        part.mBones = new aiBone*[bones.size()];
        std::copy(bones.begin(), bones.end(), part.mBones);
    }

    aiScene& out;
    std::vector<aiMesh*> meshes;
    std::map<QString, unsigned int> materials;
    std::map<QString, const FbxSurfacePhong*> phongs;
};

} // namespace FbxExporterDetail

std::unique_ptr<FbxExporter> FbxExporter::Create(FbxManager& /*manager*/, const QString& /*name*/)
{
    return std::unique_ptr<FbxExporter>(new FbxExporter());
}

bool FbxExporter::Initialize(const QString& filePath, int fileFormat)
{
    initialised = false;
    path = filePath;
    if (fileFormat != -1 && fileFormat != kAsciiWriter) {
        status.error = FbxExporterDetail::Tr("Only the ASCII form of FBX can be written.");
        return false;
    }
    if (!QFileInfo(QFileInfo(filePath).absolutePath()).isDir()) {
        status.error = FbxExporterDetail::Tr("The folder of %1 does not exist.").arg(filePath);
        return false;
    }
    initialised = true;
    return true;
}

bool FbxExporter::Export(const FbxScene& scene)
{
    if (!initialised) {
        status.error = FbxExporterDetail::Tr("The exporter was not initialised with a file.");
        return false;
    }
    status.warning.clear();
    QStringList leftOut;
    QStringList withoutShapes;
    for (const FbxNode* node : scene.Nodes())
        if (const FbxMesh* mesh = node->GetMesh()) {
            if (std::any_of(mesh->blendShapes.begin(), mesh->blendShapes.end(),
                            [](const auto& blendShape) { return blendShape->GetBlendShapeChannelCount() > 0; }))
                withoutShapes.append(node->GetName());
            for (const auto& deformer : mesh->vertexCaches) {
                QString relative;
                QString absolute;
                if (deformer->GetCache() != nullptr)
                    deformer->GetCache()->GetCacheFileName(relative, absolute);
                if (!absolute.isEmpty() && !leftOut.contains(absolute))
                    leftOut.append(absolute);
            }
        }
    aiScene written;
    FbxExporterDetail::SceneWriter(written).Write(scene);
    // Written beside the file and put in its place when whole, so that a failed export never
    // destroys the file that was there.
    const QString partial = path + QStringLiteral(".part");
    Assimp::Exporter exporter;
    if (exporter.Export(&written, "fbxa", QFile::encodeName(partial).toStdString()) != aiReturn_SUCCESS) {
        status.error = QString::fromUtf8(exporter.GetErrorString());
        QFile::remove(partial);
        return false;
    }
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
        status.error = FbxExporterDetail::Tr("%1 could not be replaced.").arg(path);
        QFile::remove(partial);
        return false;
    }
    QStringList notes;
    if (!leftOut.isEmpty())
        notes.append(FbxExporterDetail::Tr("The FBX file does not play its vertex cache: FBX files written here "
                                           "cannot link a cache to a mesh. The cache is beside it:\n%1")
                         .arg(leftOut.join(QLatin1Char('\n'))));
    if (!withoutShapes.isEmpty())
        notes.append(FbxExporterDetail::Tr("The FBX file holds no blend shapes or blend-shape animation of %1: FBX "
                                           "files written here cannot hold them.")
                         .arg(withoutShapes.join(QStringLiteral(", "))));
    status.warning = notes.join(QStringLiteral("\n\n"));
    return true;
}

} // namespace Velira
