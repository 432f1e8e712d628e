#pragma once

#include "engine/project/ExportOutcome.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

namespace Velira {

class DeformableBodyAnimation;
class FBXWriter;
class IFbxAvatarImport;
struct MeshExportOption;

// The FBX export of the 3D scene: the options' shapes as meshes with their materials, written into
// a new scene, or into the kept scene of an avatar imported from FBX (kept: the scene graph's kept
// import, or null) with its skeleton posed as the avatar stands now; the avatar meshes it writes
// itself go with the skeleton their skins follow. With cacheAnimation and a recorded cloth
// animation on the time line, the first one is written beside the file as a Maya cache (the path
// with ".mc" for ".fbx") that the merged cloth mesh plays, every recording merged into one
// (MergeClothAnimations); no cache is written when no merged mesh takes it. With avatarAnimation
// and the kept scene, the avatar's blend-shape animation is rebuilt in it; with avatarAnimation and
// an avatar the export writes itself, the time line's joint motion goes with its skeleton as a
// take (FBXWriter::ExportJointMotion). The pictures of the
// file's materials are written beside it, where it names them. The file, its cache and its
// pictures replace what stands at their names together: a failed export leaves every one of them
// as it was. False when the file could not be set up or written; outcome (when given) then says
// why, or else lists the files written (the FBX file first, then those beside it). Before anything
// is written, mayReplace (when given) is asked with the files the export writes beside the FBX file
// (the cache's and the pictures); when it answers false nothing is written and the result is true
// with no file listed. GUI thread.
bool ExportFbxFile(const QString& path, const MeshExportOption& options, bool avatarAnimation, bool cacheAnimation,
                   IFbxAvatarImport* kept, ExportOutcome* outcome = nullptr,
                   const std::function<bool(const QStringList&)>& mayReplace = {});
// The Maya cache an FBX export writes beside path: ".fbx" (in any case) replaced by ".mc".
QString FbxCachePath(const QString& fbxPath);

// Writes every frame of the recorded cloth animation as a Maya cache of one channel, as the menu's
// Maya cache export writes it: the ".mc" data file at the path and its description at the path
// with ".xml" for its suffix, each frame's points those of the merged cloth mesh the writer writes,
// in its file's unit (the garment is left at the last frame). The two files join together, to be
// put in place with the FBX file. False when the animation has no frames, there is no garment or a
// file could not be set up (failure, when given, then says which and why).
bool ExportClothMayaCache(const QString& cachePath, DeformableBodyAnimation& animation, const MeshExportOption& options,
                          FBXWriter& writer, ReplacingFile::Group& together, QString* failure = nullptr);
// The recorded cloth animations as one temporary animation "tmpAni" of the garment, sampled at the
// main time line's frame rate from the first to the last frame number any of them reaches, the
// first sample at startTime: each sample holds the garment as the recordings leave it at that time
// (between two recordings the one that ended last keeps its last frame). The garment is left at the
// last sample. None for an empty list.
std::unique_ptr<DeformableBodyAnimation> MergeClothAnimations(const std::vector<DeformableBodyAnimation*>& animations,
                                                              float startTime);
// The description file of a Maya cache data file.
QString MayaCacheDescriptionPath(const QString& cachePath);

} // namespace Velira
