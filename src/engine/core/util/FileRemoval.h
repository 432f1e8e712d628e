#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// Removing files and folder trees, the autosave files and the view picture saved beside a project.
namespace Velira {

// Makes the file readable and writable for everyone, then deletes it; true only when it existed
// and was deleted. A symbolic link is deleted itself, its target is left alone.
bool RemoveFile(const QString& path);
// Appends the paths of everything below folder (which ends with "/"), each entry before the folder
// that holds it. Hidden entries are not listed; links to folders are listed, not followed.
bool ListFolderEntries(const QString& folder, QStringList& entries);
// Deletes the file, or the folder (ending with "/") with all its content; true when everything went.
bool RemovePath(const QString& path);
// Deletes "autosave.zpac" and "autosave.png" in the autosave folder.
void DeleteAutosaveFiles();
// For a .zprj or .zpac path, saves a picture of the 3D view beside it with the suffix png.
bool SaveProjectThumbnail(const QString& path, int width, int height, QString* failure = nullptr);
// Saves a PNG picture of the 3D view, scaled to width x height, at path. failure (when given) gets
// why a picture that was drawn could not be written (a full disk, a folder that cannot be written).
bool SaveViewThumbnail(const QString& path, int width, int height, QString* failure = nullptr);

} // namespace Velira
