#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace Velira {

// One node of an FBX scene, as far as the importer walks the scene's tree.
struct FbxNode
{
    QString name;
    std::vector<std::unique_ptr<FbxNode>> children;
};

// The scene an FBX file was read into.
struct FbxScene
{
    std::unique_ptr<FbxNode> root;

    FbxNode* GetRootNode() const { return root.get(); }
};

// The reader of FBX avatar files. No FBX reader is available on this system: Load always fails
// with a message that says so, and no scene is ever made. The scene graph keeps the loader of the
// last FBX import, so the interface stays what the import and export need.
class FBXLoader
{
public:
    explicit FBXLoader(const QString& path);
    ~FBXLoader();

    FBXLoader(const FBXLoader&) = delete;
    FBXLoader& operator=(const FBXLoader&) = delete;

    // Reads the file into the scene, converting axes and units (autoScale, else scale). False, with
    // the reasons appended to messages, when the file cannot be read.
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
