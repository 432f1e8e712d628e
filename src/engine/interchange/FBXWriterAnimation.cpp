#include "engine/cloth/ClothController.h"
#include "engine/core/Messages.h"
#include "engine/interchange/FBXWriter.h"
#include "platform/fbx/FbxScene.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace Velira {

namespace FBXWriterAnimationDetail {

// A deformer that plays the channel of the Maya cache described by the description file.
std::unique_ptr<FbxVertexCacheDeformer> CacheDeformer(const QString& name, const QString& cacheName,
                                                      const QString& relative, const QString& description)
{
    auto cache = std::make_unique<FbxCache>();
    cache->name = cacheName;
    cache->SetCacheFileName(relative, description);
    cache->SetCacheFileFormat(FbxCache::eMayaCache);
    auto deformer = std::make_unique<FbxVertexCacheDeformer>();
    deformer->name = name;
    deformer->channel = name;
    deformer->active = true;
    deformer->cache = std::move(cache);
    return deformer;
}

} // namespace FBXWriterAnimationDetail

bool FBXWriter::AttachVertexCache(const QString& cachePath)
{
    using namespace FBXWriterAnimationDetail;
    if (!QFileInfo::exists(cachePath)) {
        ShowMessage(QCoreApplication::translate("FBXWriter", "Vertex Cache Animation file does not exist."));
        return false;
    }
    const auto merged = clothNodes.find(ClothController::Current());
    FbxNode* node = merged != clothNodes.end() ? merged->second : nullptr;
    FbxMesh* mesh = node != nullptr ? node->GetMesh() : nullptr;
    if (mesh == nullptr)
        return false;
    // The description is found beside the cache by the node's name, which is the target file's
    // name up to its first dot.
    const QString resolved = QFileInfo(cachePath).absoluteFilePath();
    const QString folder = QDir::cleanPath(QFileInfo(resolved).absolutePath());
    const QString description = folder + QLatin1Char('/') + node->GetName() + QStringLiteral(".xml");
    const QString relative = QDir(folder).relativeFilePath(description);
    mesh->vertexCaches.push_back(CacheDeformer(node->GetName(), node->GetName(), relative, description));
    mesh->vertexCaches.push_back(
        CacheDeformer(node->GetName() + QStringLiteral("_normals"), node->GetName(), relative, description));
    return true;
}

} // namespace Velira
