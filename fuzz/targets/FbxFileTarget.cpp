#include "FuzzTarget.h"

#include "platform/fbx/FBXLoader.h"

#include "support/FbxTestFiles.h"

#include <QtCore/QDir>

using namespace Velira;

namespace VeliraFuzz {

namespace FbxFileTarget {
namespace {

// Every index the scene hands on must name something it holds.
void CheckNode(const FbxNode& node, const FbxScene& scene)
{
    for (const unsigned int mesh : node.meshes)
        if (mesh >= scene.meshes.size())
            OracleFailed("fbx_file", "a node names a mesh the scene does not hold");
    for (const auto& child : node.children)
        CheckNode(*child, scene);
}

// The input is an FBX file, read as the avatar import reads it.
bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet("fbx_file");
    const QString path = QDir(FreshWorkFolder()).filePath(QStringLiteral("input.fbx"));
    if (!WriteBytes(path, data, size))
        return false;
    FBXLoader loader(path);
    QStringList messages;
    if (!loader.Load(messages, true, 1.0f))
        return false;
    const FbxScene* scene = loader.GetScene();
    if (scene == nullptr || scene->GetRootNode() == nullptr)
        OracleFailed("fbx_file", "a successful load left no scene");
    CheckNode(*scene->GetRootNode(), *scene);
    for (const FbxMesh& mesh : scene->meshes) {
        if (mesh.triangles.size() % 3 != 0)
            OracleFailed("fbx_file", "a mesh's triangle list is not whole triangles");
        for (const unsigned int corner : mesh.triangles)
            if (corner >= mesh.GetVertexCount())
                OracleFailed("fbx_file", "a triangle names a vertex the mesh does not have");
        for (const FbxBone& bone : mesh.bones) {
            if (bone.vertices.size() != bone.weights.size())
                OracleFailed("fbx_file", "a bone's vertex and weight lists differ in length");
            for (const unsigned int vertex : bone.vertices)
                if (vertex >= mesh.GetVertexCount())
                    OracleFailed("fbx_file", "a bone weighs a vertex the mesh does not have");
        }
    }
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const QString path = QDir(FreshWorkFolder()).filePath(QStringLiteral("seed.fbx"));
    if (VeliraTest::WriteTwoBoneStripFbx(path))
        seeds.push_back(ReadBytes(path));
}

} // namespace
} // namespace FbxFileTarget

const Target kFbxFile = {"fbx_file", FbxFileTarget::Run, FbxFileTarget::WriteSeeds};

} // namespace VeliraFuzz
