#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <memory>
#include <vector>

namespace Velira {

// A 4x4 transform, column-major (element (row, column) at 4 * column + row).
using FbxTransform = std::array<float, 16>;

// One node of an FBX scene: its name, its transform relative to its parent, the meshes and
// cameras it carries (indices into the scene's lists) and its children.
struct FbxNode
{
    QString name;
    FbxTransform local = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::vector<unsigned int> meshes;
    std::vector<unsigned int> cameras;
    std::vector<std::unique_ptr<FbxNode>> children;
};

// The influence of one skeleton node on a mesh: the node's name and the (vertex, weight) pairs.
// Every vertex index is below the mesh's vertex count.
struct FbxBone
{
    QString name;
    std::vector<unsigned int> vertices;
    std::vector<float> weights;
};

// A triangle mesh in the frame of the node that carries it. Every index is below the vertex
// count.
struct FbxMesh
{
    QString name;
    std::vector<float> positions; // x, y, z per vertex
    std::vector<unsigned int> triangles;
    std::vector<FbxBone> bones;

    unsigned int GetVertexCount() const { return static_cast<unsigned int>(positions.size() / 3); }
};

// A camera in the frame of the node named nodeName.
struct FbxCamera
{
    QString nodeName;
    std::array<float, 3> position = {0, 0, 0};
    std::array<float, 3> lookAt = {0, 0, 1};
    std::array<float, 3> up = {0, 1, 0};
};

// The scene an FBX file was read into.
struct FbxScene
{
    std::unique_ptr<FbxNode> root;
    std::vector<FbxMesh> meshes;
    std::vector<FbxCamera> cameras;

    FbxNode* GetRootNode() const { return root.get(); }
};

// The reader of FBX avatar files. The scene graph keeps the loader of the last FBX import, so the
// scene it read stays available to the export.
class FBXLoader
{
public:
    explicit FBXLoader(const QString& path);
    ~FBXLoader();

    FBXLoader(const FBXLoader&) = delete;
    FBXLoader& operator=(const FBXLoader&) = delete;

    // Reads the file into the scene, in millimetres: with autoScale by the file's own unit,
    // otherwise by scale (1 for a file in millimetres). False, with the reasons appended to
    // messages, when the file cannot be read.
    bool Load(QStringList& messages, bool autoScale, float scale);

    // The scene of a successful load, or none.
    FbxScene* GetScene() const { return scene.get(); }
    const QString& GetPath() const { return path; }

    // Follows a chain of nodes with exactly one child each down to the first node that has more
    // than one child or none; none for none.
    static FbxNode* FindEffectiveRoot(FbxNode* node);

private:
    QString path;
    std::unique_ptr<FbxScene> scene;
};

} // namespace Velira
