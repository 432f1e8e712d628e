#include "engine/interchange/FBXExport.h"

#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/FBXWriter.h"

namespace Velira {

bool ExportFbxFile(const QString& path, const MeshExportOption& options, bool /*avatarAnimation*/,
                   bool /*cacheAnimation*/, IFbxAvatarImport* kept)
{
    auto* loader = dynamic_cast<FBXLoader*>(kept);
    const bool reuse = loader != nullptr && loader->GetScene() != nullptr;
    FBXWriter writer(path, options, reuse);
    if (reuse)
        writer.loader = loader;
    writer.InitScene();
    writer.ExportMeshes(options);
    if (reuse)
        writer.UpdateSkeletonPose();
    return writer.Write();
}

} // namespace Velira
