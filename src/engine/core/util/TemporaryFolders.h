#pragma once

#include <QtCore/QString>

#include <functional>

// The checked temporary folder, numbered scratch folders below it, and the autosave folder.
namespace Velira {

// Name and text of the file that probes a folder for reading and writing.
inline constexpr const char* kPermissionProbeFileName = "checkpermissions.txt";
inline constexpr const char* kPermissionProbeText = "read/write";
// First number given to a scratch folder after start-up.
inline constexpr int kFirstNumberedFolder = 1000;

// Creates the folder with all missing parents; true when it exists afterwards.
bool MakeFolderPath(const QString& folderPath);
// Writes a probe file into folder (ending with "/") and reads it back. Each failing step appends
// its token to log.
bool CheckFolderPermission(const QString& folder, QString& log);
// The checked temporary folder; asks the user for another one while it is not usable. Empty only
// when no folder chooser is installed (a program without a user interface).
QString GetTemporaryFolderPath();
// The next free numbered sub-folder of base (not created).
QString MakeNumberedFolderPath(const QString& base);
// Creates and probes a new numbered sub-folder of the temporary folder; empty path on failure.
bool GetNewTemporaryFolder(QString& folderPath);
QString GetNewTemporaryFolderPath();
// A new temporary folder + file name + ".tmp"; filePath + ".tmp" when no folder could be made.
void GetTemporaryFilePath(const QString& filePath, QString& temporaryPath);
// A new temporary folder + file name; the bare file name when no folder could be made.
void GetTemporaryPathForFile(const QString& filePath, QString& temporaryPath);
QString GetAutosaveFolderPath();

// Start-up clean-up: removes the numbered scratch folders that an earlier run left in the
// temporary folder (nothing else in it) and restarts the numbering at kFirstNumberedFolder.
void ClearTemporaryScratchFolders();

// The folder-choosing dialog of the user interface: takes a title and a start folder, returns the
// chosen existing folder or an empty text. Installed by the user interface; without one the
// temporary folder cannot be asked for.
using FolderChooser = std::function<QString(const QString& title, const QString& startFolder)>;
void SetTemporaryFolderChooser(FolderChooser chooser);

} // namespace Velira
