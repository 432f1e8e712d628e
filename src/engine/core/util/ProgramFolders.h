#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// The fixed folders of the program and the start folders of its file dialogs, read from the
// "Path" settings store. Every folder returned here ends with "/" unless said otherwise.
namespace Velira {

// Names a kind of file for the folder functions and the keys of the "Path" store.
using PathKind = int;

namespace PathKindId {
inline constexpr PathKind Project = 0;
inline constexpr PathKind PhysicalProperty = 1;
inline constexpr PathKind MultiStitch = 2;
inline constexpr PathKind SeamAllowancePuckering = 3;
inline constexpr PathKind SimulationProperty = 4;
inline constexpr PathKind Garment = 5;
inline constexpr PathKind Avatar = 6;
inline constexpr PathKind Pose = 7;
inline constexpr PathKind Motion = 8;
inline constexpr PathKind RenderProperty = 13;
inline constexpr PathKind Autosave = 14;
inline constexpr PathKind TemporaryFiles = 15;
inline constexpr PathKind CustomPalette = 16;
} // namespace PathKindId

// Name of the settings store that holds the folders (its organisation is the product full name).
inline constexpr const char* kPathSettingsStore = "Path";

// Reads and writes one flat key of the "Path" store (a missing key reads as empty).
QString ReadPathSetting(const QString& key);
void WritePathSetting(const QString& key, const QString& value);

// The asset folder: garments, avatars, poses, motions, palettes, autosaves and appearance files.
QString GetAssetFolderPath();
QString GetProgramFolderPath();
QString GetHomeFolderPath();
QString GetDocumentsFolderPath();
// The program's own scratch folder for this user and run: a private folder (owner-only access)
// with a unique name below the system temporary folder, made on first use and locked for as long
// as the run lasts.
QString GetDefaultTemporaryFolderPath();
// Whether the path is a run's scratch folder as GetDefaultTemporaryFolderPath makes it: named so,
// a folder of this user and no link.
bool IsRunTemporaryFolder(const QString& path);
// Removes, with everything in them, the scratch folders of this user in the system temporary
// folder that no running program holds: those of runs that ended by a signal or a crash. A folder
// whose lock is held (a run of another instance, whatever its settings) stays, as do the kept
// folders and this run's own.
void RemoveAbandonedTemporaryFolders(const QStringList& keptFolders);

// Six (label, folder relative to the asset folder) pairs of the default asset places.
QList<QStringList> GetDefaultAssetFolders();

// Writes the default of every folder key of the "Path" store whose value is empty: the default
// project file, the preset folders, the asset folders of garments, avatars, poses, motions,
// shoulder pads and hangers, the autosave and the custom palette folder. What the user set stays.
void WriteDefaultFolderSettings();

// Start folder of a file dialog for the kind (may be empty).
QString GetDefaultFolderPath(PathKind kind);
// The folder last used or set for the kind, with fewer checks.
QString GetLastFolderPath(PathKind kind);
// The preset folder of the physical-property, multi-stitch, seam-allowance, simulation and render
// property kinds; empty for any other kind.
QString GetPresetFolderPath(PathKind kind);
// Looks for a top-stitch image in folder, then in the program's top-stitch presets.
void ResolveTopStitchImagePath(QString& path, const QString& folder);

} // namespace Velira
