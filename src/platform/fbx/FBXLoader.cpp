#include "platform/fbx/FBXLoader.h"

#include <QtCore/QCoreApplication>

namespace Velira {

FBXLoader::FBXLoader(const QString& path) : path(path) {}

FBXLoader::~FBXLoader() = default;

bool FBXLoader::Load(QStringList& messages, bool /*autoScale*/, float /*scale*/)
{
    scene.reset();
    messages.append(QCoreApplication::translate("FBXLoader", "Failed FBX Importer Initialization"));
    messages.append(QCoreApplication::translate(
        "FBXLoader", "FBX files cannot be read on this system: no FBX reader is installed."));
    return false;
}

FbxNode* FBXLoader::FindEffectiveRoot(FbxNode* node)
{
    while (node != nullptr && node->children.size() == 1)
        node = node->children.front().get();
    return node;
}

} // namespace Velira
