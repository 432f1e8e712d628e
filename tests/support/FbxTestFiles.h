#pragma once

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <algorithm>
#include <cstring>
#include <vector>

// Small FBX files written through assimp's ASCII FBX exporter, for the FBX reader's tests and
// fuzz seeds.
namespace VeliraTest {

// An ASCII FBX 7.4 file as the FBX format lays a layered texture out: a square whose material's
// diffuse colour is connected to a layered texture, to which two file textures are connected in
// layer order. No converter at hand writes layered textures, so the test writes the file.
inline constexpr char kLayeredTextureFbx[] = R"FBX(; FBX 7.4.0 project file
FBXHeaderExtension:  {
	FBXHeaderVersion: 1003
	FBXVersion: 7400
}
GlobalSettings:  {
	Version: 1000
	Properties70:  {
		P: "UpAxis", "int", "Integer", "",1
		P: "UpAxisSign", "int", "Integer", "",1
		P: "FrontAxis", "int", "Integer", "",2
		P: "FrontAxisSign", "int", "Integer", "",1
		P: "CoordAxis", "int", "Integer", "",0
		P: "CoordAxisSign", "int", "Integer", "",1
		P: "UnitScaleFactor", "double", "Number", "",1
	}
}
Objects:  {
	Geometry: 1000, "Geometry::Plane", "Mesh" {
		Vertices: *12 {
			a: -1,-1,0,1,-1,0,1,1,0,-1,1,0
		}
		PolygonVertexIndex: *4 {
			a: 0,1,2,-4
		}
		GeometryVersion: 124
		LayerElementUV: 0 {
			Version: 101
			Name: "UVMap"
			MappingInformationType: "ByPolygonVertex"
			ReferenceInformationType: "IndexToDirect"
			UV: *8 {
				a: 0,0,1,0,1,1,0,1
			}
			UVIndex: *4 {
				a: 0,1,2,3
			}
		}
		LayerElementMaterial: 0 {
			Version: 101
			Name: ""
			MappingInformationType: "AllSame"
			ReferenceInformationType: "IndexToDirect"
			Materials: *1 {
				a: 0
			}
		}
		Layer: 0 {
			Version: 100
			LayerElement:  {
				Type: "LayerElementMaterial"
				TypedIndex: 0
			}
			LayerElement:  {
				Type: "LayerElementUV"
				TypedIndex: 0
			}
		}
	}
	Model: 2000, "Model::Plane", "Mesh" {
		Version: 232
		Properties70:  {
		}
		Shading: T
		Culling: "CullingOff"
	}
	Material: 3000, "Material::Layered", "" {
		Version: 102
		ShadingModel: "phong"
		MultiLayer: 0
		Properties70:  {
			P: "DiffuseColor", "Color", "", "A",0.8,0.8,0.8
		}
	}
	LayeredTexture: 4000, "LayeredTexture::Stack", "" {
		LayeredTexture: 101
		BlendModes: 0,0
		Alphas: 1,1
	}
	Texture: 5000, "Texture::Red", "" {
		Type: "TextureVideoClip"
		Version: 202
		TextureName: "Texture::Red"
		FileName: "red.png"
		RelativeFilename: "red.png"
	}
	Texture: 5001, "Texture::Green", "" {
		Type: "TextureVideoClip"
		Version: 202
		TextureName: "Texture::Green"
		FileName: "green.png"
		RelativeFilename: "green.png"
	}
}
Connections:  {
	C: "OO",2000,0
	C: "OO",1000,2000
	C: "OO",3000,2000
	C: "OP",4000,3000, "DiffuseColor"
	C: "OO",5000,4000
	C: "OO",5001,4000
}
)FBX";

// The scene's one mesh, with its one material, carried by node.
inline aiMesh& AddOnlyMesh(aiScene& file, aiNode* node)
{
    node->mNumMeshes = 1;
    node->mMeshes = new unsigned int[1]{0};
    file.mNumMaterials = 1;
    file.mMaterials = new aiMaterial* [1] { new aiMaterial() };
    file.mNumMeshes = 1;
    file.mMeshes = new aiMesh* [1] { new aiMesh() };
    aiMesh& mesh = *file.mMeshes[0];
    mesh.mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    return mesh;
}

// A bone of the name over the weighed vertices, its offset matrix given; the mesh that holds it
// owns it.
inline aiBone* MakeBone(const char* name, const std::vector<aiVertexWeight>& weights, const aiMatrix4x4& offset)
{
    auto* bone = new aiBone();
    bone->mName = name;
    bone->mOffsetMatrix = offset;
    bone->mNumWeights = static_cast<unsigned int>(weights.size());
    bone->mWeights = new aiVertexWeight[weights.size()];
    std::copy(weights.begin(), weights.end(), bone->mWeights);
    return bone;
}

// A strip of two quads up the y axis: the lower row weighed by "Hips", the top row by "Knee"
// (100 above the hips), the middle row shared half and half. Written as ASCII FBX. With a take
// name, the file has that take, turning "Knee" about z by 0, 45 and 90 degrees at 0, 0.5 and 1 s.
inline bool WriteTwoBoneStripFbx(const QString& path, const char* take = nullptr)
{
    aiScene file;
    file.mRootNode = new aiNode("Scene");
    file.mRootNode->mNumChildren = 2;
    file.mRootNode->mChildren = new aiNode*[2];
    auto* hips = new aiNode("Hips");
    auto* body = new aiNode("Body");
    file.mRootNode->mChildren[0] = hips;
    file.mRootNode->mChildren[1] = body;
    hips->mParent = body->mParent = file.mRootNode;
    auto* knee = new aiNode("Knee");
    aiMatrix4x4::Translation(aiVector3D(0, 100, 0), knee->mTransformation);
    knee->mParent = hips;
    hips->mNumChildren = 1;
    hips->mChildren = new aiNode* [1] { knee };
    aiMesh& mesh = AddOnlyMesh(file, body);
    mesh.mName = "BodyMesh";
    const float rows[3] = {0.0f, 100.0f, 200.0f};
    mesh.mNumVertices = 6;
    mesh.mVertices = new aiVector3D[6];
    for (unsigned int r = 0; r < 3; ++r) {
        mesh.mVertices[2 * r] = aiVector3D(0, rows[r], 0);
        mesh.mVertices[2 * r + 1] = aiVector3D(50, rows[r], 0);
    }
    mesh.mNumFaces = 4;
    mesh.mFaces = new aiFace[4];
    const unsigned int corners[4][3] = {{0, 1, 3}, {0, 3, 2}, {2, 3, 5}, {2, 5, 4}};
    for (unsigned int f = 0; f < 4; ++f) {
        mesh.mFaces[f].mNumIndices = 3;
        mesh.mFaces[f].mIndices = new unsigned int[3]{corners[f][0], corners[f][1], corners[f][2]};
    }
    aiMatrix4x4 kneeOffset;
    aiMatrix4x4::Translation(aiVector3D(0, -100, 0), kneeOffset);
    mesh.mNumBones = 2;
    mesh.mBones = new aiBone* [2] {
        MakeBone("Hips", {{0, 1.0f}, {1, 1.0f}, {2, 0.5f}, {3, 0.5f}}, aiMatrix4x4()),
            MakeBone("Knee", {{2, 0.5f}, {3, 0.5f}, {4, 1.0f}, {5, 1.0f}}, kneeOffset),
    };
    if (take != nullptr) {
        file.mNumAnimations = 1;
        file.mAnimations = new aiAnimation*[1];
        auto* animation = new aiAnimation();
        animation->mName = take;
        // The exporter writes key times as seconds whatever the rate, and the reader keeps only
        // the keys inside the take's span: ticks are seconds here.
        animation->mDuration = 1;
        animation->mTicksPerSecond = 1;
        animation->mNumChannels = 1;
        animation->mChannels = new aiNodeAnim*[1];
        auto* channel = new aiNodeAnim();
        channel->mNodeName = "Knee";
        channel->mNumPositionKeys = 1;
        channel->mPositionKeys = new aiVectorKey[1]{{0, {0, 100, 0}}};
        channel->mNumRotationKeys = 3;
        const auto turn = [](float degrees) { return aiQuaternion(aiVector3D(0, 0, 1), degrees * 3.14159265f / 180); };
        channel->mRotationKeys = new aiQuatKey[3]{{0, turn(0)}, {0.5, turn(45)}, {1, turn(90)}};
        channel->mNumScalingKeys = 1;
        channel->mScalingKeys = new aiVectorKey[1]{{0, {1, 1, 1}}};
        animation->mChannels[0] = channel;
        file.mAnimations[0] = animation;
    }

    Assimp::Exporter exporter;
    return exporter.Export(&file, "fbxa", QFile::encodeName(path).toStdString()) == aiReturn_SUCCESS;
}

// Two empty nodes under the scene root, no mesh.
inline bool WriteFbxWithoutMeshes(const QString& path)
{
    aiScene file;
    file.mRootNode = new aiNode("Scene");
    file.mRootNode->mNumChildren = 2;
    file.mRootNode->mChildren = new aiNode* [2] { new aiNode("A"), new aiNode("B") };
    file.mRootNode->mChildren[0]->mParent = file.mRootNode->mChildren[1]->mParent = file.mRootNode;
    Assimp::Exporter exporter;
    return exporter.Export(&file, "fbxa", QFile::encodeName(path).toStdString()) == aiReturn_SUCCESS;
}

// A triangle on the node "Body" and an empty node "Mover" with a take of each name, in that order;
// each take moves the animated node, "Mover" unless told, from `from` (the origin unless told) up
// by 5 in 1 s.
inline bool WriteFbxWithTakes(const QString& path, const std::vector<const char*>& takes,
                              const char* animated = "Mover", const aiVector3D& from = {0, 0, 0})
{
    aiScene file;
    file.mRootNode = new aiNode("Scene");
    auto* mover = new aiNode("Mover");
    auto* body = new aiNode("Body");
    file.mRootNode->mNumChildren = 2;
    file.mRootNode->mChildren = new aiNode* [2] { mover, body };
    mover->mParent = body->mParent = file.mRootNode;
    aiMesh& mesh = AddOnlyMesh(file, body);
    mesh.mNumVertices = 3;
    mesh.mVertices = new aiVector3D[3]{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    mesh.mNumFaces = 1;
    mesh.mFaces = new aiFace[1];
    mesh.mFaces[0].mNumIndices = 3;
    mesh.mFaces[0].mIndices = new unsigned int[3]{0, 1, 2};
    // The animated node stands where its takes start.
    aiMatrix4x4::Translation(from, (std::strcmp(animated, "Body") == 0 ? body : mover)->mTransformation);
    file.mNumAnimations = static_cast<unsigned int>(takes.size());
    file.mAnimations = new aiAnimation*[takes.size()];
    for (std::size_t t = 0; t < takes.size(); ++t) {
        auto* take = new aiAnimation();
        take->mName = takes[t];
        take->mDuration = 1;
        take->mTicksPerSecond = 1;
        take->mNumChannels = 1;
        take->mChannels = new aiNodeAnim*[1];
        auto* channel = new aiNodeAnim();
        channel->mNodeName = animated;
        channel->mNumPositionKeys = 2;
        channel->mPositionKeys = new aiVectorKey[2]{{0, from}, {1, from + aiVector3D(0, 5, 0)}};
        channel->mNumRotationKeys = 1;
        channel->mRotationKeys = new aiQuatKey[1]{{0, aiQuaternion()}};
        channel->mNumScalingKeys = 1;
        channel->mScalingKeys = new aiVectorKey[1]{{0, {1, 1, 1}}};
        take->mChannels[0] = channel;
        file.mAnimations[t] = take;
    }
    Assimp::Exporter exporter;
    return exporter.Export(&file, "fbxa", QFile::encodeName(path).toStdString()) == aiReturn_SUCCESS;
}

// Gives the first mesh of an ASCII FBX file a vertex-cache deformer on the channel, its cache
// naming its file as the properties given (name, value pairs of text properties) and of the type
// (1 point cache 2, 2 Maya cache; 0 writes none). The records are laid out as the file's other
// objects and connections are.
inline bool AddVertexCacheRecords(const QString& path, const QString& channel, bool active,
                                  const std::vector<std::pair<QString, QString>>& cacheNames, int type)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QRegularExpressionMatch geometry = QRegularExpression(QStringLiteral("Geometry: (\\d+), ")).match(text);
    const qsizetype objects = text.indexOf(QStringLiteral("Objects:  {\n"));
    if (!geometry.hasMatch() || objects < 0)
        return false;
    QString records = QStringLiteral("\tDeformer: 2000001, \"Deformer::Cache\", \"VertexCacheDeformer\" {\n"
                                     "\t\tVersion: 100\n\t\tProperties70:  {\n"
                                     "\t\t\tP: \"Channel\", \"KString\", \"\", \"\", \"%1\"\n"
                                     "\t\t\tP: \"Active\", \"bool\", \"\", \"\",%2\n\t\t}\n\t}\n")
                          .arg(channel)
                          .arg(active ? 1 : 0);
    records += QStringLiteral("\tCache: 2000002, \"Cache::Cache\", \"\" {\n\t\tVersion: 100\n\t\tProperties70:  {\n");
    for (const auto& [name, value] : cacheNames)
        records += QStringLiteral("\t\t\tP: \"%1\", \"KString\", \"\", \"\", \"%2\"\n").arg(name, value);
    if (type != 0)
        records += QStringLiteral("\t\t\tP: \"CacheFileType\", \"enum\", \"\", \"\",%1\n").arg(type);
    records += QStringLiteral("\t\t}\n\t}\n");
    text.insert(objects + 12, records);
    const qsizetype connections = text.indexOf(QStringLiteral("Connections:  {\n"));
    if (connections < 0)
        return false;
    text.insert(connections + 16,
                QStringLiteral("\tC: \"OO\", 2000001, %1\n\tC: \"OO\", 2000002, 2000001\n").arg(geometry.captured(1)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toUtf8()) > 0;
}

} // namespace VeliraTest
