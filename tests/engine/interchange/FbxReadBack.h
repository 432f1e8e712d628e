#pragma once

#include "engine/avatar/AvatarRoot.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/project/ColladaBodyModel.h"
#include "platform/fbx/FbxImporter.h"
#include "platform/fbx/FbxManager.h"
#include "platform/fbx/FbxScene.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

// Reading back the FBX files the writers' tests make.
namespace InterchangeTest {

// The scene of an FBX file as the program's own importer reads it, or none when it cannot.
inline std::unique_ptr<Velira::FbxScene> ReadFbxScene(const QString& path)
{
    auto manager = Velira::FbxManager::Create();
    auto scene = std::make_unique<Velira::FbxScene>();
    std::unique_ptr<Velira::FbxImporter> importer = Velira::FbxImporter::Create(*manager, QString());
    if (!importer->Initialize(path, manager->GetIOPluginRegistry().DetectReaderFileFormat(path)) ||
        !importer->Import(*scene))
        return nullptr;
    return scene;
}

// The first node of that name in the tree under node, node itself first.
inline Velira::FbxNode* FindFbxNode(Velira::FbxNode* node, const QString& name)
{
    if (node == nullptr || node->GetName() == name)
        return node;
    for (int i = 0; i < node->GetChildCount(); ++i)
        if (Velira::FbxNode* found = FindFbxNode(node->GetChild(i), name))
            return found;
    return nullptr;
}

// An FBX file read as the FBX import reads an avatar (units converted, no animation), its avatar
// deleted with the object; root is null when the file could not be read.
struct FbxAvatar
{
    explicit FbxAvatar(const QString& path) : loader(path)
    {
        QStringList errors;
        if (loader.Load(errors, true, 1.0f))
            root = loader.BuildAvatar(false, false);
    }
    ~FbxAvatar()
    {
        if (root != nullptr)
            Velira::ColladaBodyModels().DeleteBodyModel(root);
    }
    FbxAvatar(const FbxAvatar&) = delete;
    FbxAvatar& operator=(const FbxAvatar&) = delete;

    Velira::FBXLoader loader;
    Velira::AvatarRoot* root = nullptr;
};

} // namespace InterchangeTest
