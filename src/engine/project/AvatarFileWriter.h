#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Velira {

class AvatarMetaFile;
class AvatarRoot;

// Packs an avatar file at path: a meta file named like the avatar file with suffix "acs", holding
// meta, and the member files, each stored under its own file name. The members must be plain
// files whose names hold neither '|' nor '^' (the meta reader stops at them). The zip becomes the
// content of a saved-file container of the avatar kind. False, with nothing said and any earlier
// file at path left in place, when a member is missing or a file cannot be written (failure, when
// given, then says why a file could not be written).
bool PackAvatarFile(const QString& path, const AvatarMetaFile& meta, const QStringList& memberFiles,
                    QString* failure = nullptr);

// Saves the avatar to an avatar file: its body model (with the MTL files of an OBJ model), its
// hair and shoes, the library's arrangement volumes and points, its size when it has a body space
// and a main skin, its measures and avatar tapes, and its pose, with its import options, collision
// properties, avatar id and old-pose flag, and exportObj. Members whose file names hold '|' or '^'
// are stored with '_' in their place. A path with the project suffix "zprj" is not written: the
// avatar file goes to a new temporary folder under the project's file name with suffix "avt". On
// success the avatar-file record names the file written; a failure shows "Failed to save AVT file."
// and gives false. Asking the user for the avatar id and the old-pose flag first is the user
// interface's step (VeliraRuzivodi::SaveAvatarFile).
bool SaveAvatarFile(const QString& path, AvatarRoot* root, bool exportObj);

} // namespace Velira
