#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdio>
#include <memory>

class QObject;

// The fixed suffix lists that decide what the program opens, how the file browser shows a file
// and which suffix a save name must carry. Suffixes are given without their dot (as
// GetFileSuffix gives them) and compared without regard to case unless said otherwise.
namespace Velira {

// Files that may be dropped on the views or opened from the file browser.
bool IsSupportedFileSuffix(const QString& suffix);
// Files the file browser shows as their own picture.
bool IsImageFileSuffix(const QString& suffix);
// Files whose browser picture is the thumbnail of their saved-file container.
bool IsNativeFileSuffix(const QString& suffix);
// Image files that may be dropped onto a pattern.
bool IsTextureImageSuffix(const QString& suffix);
// Files for which the file browser opens a context menu.
bool IsBrowserMenuFileSuffix(const QString& suffix);
// Files that go through the external pattern converter.
bool IsConverterFileSuffix(const QString& suffix);

// The browser's icon for a suffix, "library_img_file_<suffix>.png" for the kinds that have one,
// else "library_img_file_other.png". Case matters here: the browser passes lower-case suffixes.
QString GetFileIconName(const QString& suffix);

struct CFileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using CFile = std::unique_ptr<std::FILE, CFileCloser>;

// The path without its suffix: the text before the last '.' of the file name. A path whose file
// name has no '.' comes back whole, also when a folder name holds one.
QString RemoveFileSuffix(const QString& path);

// Runs the save-file dialog. When a name was chosen and allowedSuffixes is not empty, a name whose
// suffix is not one of them gets "." and the first one appended. Empty when the user cancelled.
QString GetSaveFileName(QObject* parent, const QString& caption, const QString& folder, const QString& filter,
                        const QStringList& allowedSuffixes, QString* selectedFilter = nullptr, int options = 0);

// saveKind is the main window's file-kind code of a save or export command (0 garment, 27 project,
// 36 camera projection, ...). Appends "." and the kind's suffix unless the path already carries it
// (garments, kinds 0, 28 and 29, also keep "png"); an empty path and kinds without a suffix stay
// as they are.
QString AppendSaveSuffix(int saveKind, const QString& path);

// The file kind of a save or open dialog's filter entry, compared without regard to case; 41 (the
// kind that lets the chosen filter decide) for a filter of no kind.
int FileKindByFilter(const QString& filter);

} // namespace Velira
