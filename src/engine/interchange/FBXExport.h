#pragma once

#include <QtCore/QString>

namespace Velira {

class IFbxAvatarImport;
struct MeshExportOption;

// The FBX export of the 3D scene: the options' shapes as meshes with their materials, written into
// a new scene, or into the kept scene of an avatar imported from FBX (kept: the scene graph's kept
// import, or null) with its skeleton posed as the avatar stands now. False when the file could not
// be set up or written. GUI thread.
bool ExportFbxFile(const QString& path, const MeshExportOption& options, bool avatarAnimation, bool cacheAnimation,
                   IFbxAvatarImport* kept);

} // namespace Velira
