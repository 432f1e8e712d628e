/*
 * Splits and rebuilds path strings, asks the file system about them, and looks for files whose
 * given path leads nowhere. The splitting functions work on the text alone, while the existence
 * checks and the resolving functions read the disk. The resolver joins both sides: it strips
 * quotes, tries the path itself, then tries the bare file name in the caller's folders in their
 * order.
 */
#include "engine/core/util/PathHelpers.h"

#include <QtCore/QFileInfo>

namespace Velira {

QString ReplaceFileSuffix(const QString& path, const QString& newSuffix)
{
    if (path.isEmpty())
        return QString();
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return newSuffix;
    // The last '.' may sit in a folder name: "a.b/c" with "png" gives "a.png".
    return path.left(dot + 1) + newSuffix;
}

QString GetFileSuffix(const QString& path)
{
    if (path.isEmpty())
        return QString();
    // Without a '.', lastIndexOf gives -1, so mid starts at 0 and returns the whole path.
    return path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
}

QString GetLastPathSection(const QString& path)
{
    if (path.isEmpty())
        return QString();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString GetPathFolderPart(const QString& path)
{
    if (path.isEmpty())
        return QString();
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString GetParentPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    if (path.endsWith(QLatin1Char('/')))
        return path.left(path.size() - 1);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return path;
    return path.left(slash);
}

QString ToForwardSlashes(const QString& path)
{
    if (path.isEmpty())
        return QString();
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString StripQuotes(const QString& text)
{
    const qsizetype first = text.indexOf(QLatin1Char('"'));
    if (first < 0)
        return text;
    const qsizetype last = text.lastIndexOf(QLatin1Char('"'));
    if (last == first)
        return text.mid(first + 1);
    // Quotes between the outer two stay in the result; for x "ab" y, first is 2 and last is 5,
    // which leaves 2 characters.
    return text.mid(first + 1, last - first - 1);
}

void GetFileName(const QString& path, QString& name)
{
    name = QFileInfo(path).fileName();
}

void GetFolderOfFile(const QString& path, QString& folder)
{
    if (path.isEmpty()) {
        folder = QStringLiteral("./");
        return;
    }
    folder = QFileInfo(path).path() + QLatin1Char('/');
}

QString InsertFileNameTag(const QString& path, const QString& tag)
{
    const QFileInfo info(path);
    // completeBaseName runs up to the last '.', so "a.tar.gz" with the tag "_1" becomes
    // "a.tar_1.gz".
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + tag + QLatin1Char('.') + info.suffix();
}

bool IsExistingFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool IsExistingFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void ResolveFilePathInFolders(QString& path, const QStringList& searchFolders)
{
    const QString candidate = StripQuotes(path);
    if (!candidate.isEmpty() && QFileInfo::exists(candidate)) {
        path = candidate;
        return;
    }
    // A path written on Windows separates its folders by backslashes, which name no folder here:
    // the name and the last folder are taken after either separator, so that a file that names
    // its picture that way finds the picture beside it.
    const QFileInfo written(ToForwardSlashes(candidate));
    const QString name = written.fileName();
    // An empty candidate, or one ending in a separator, has no name to search for; path keeps its
    // quotes.
    if (name.isEmpty())
        return;

    // The file's own last folder is also tried inside each search folder, so that a file kept
    // in a sub-folder beside a moved project is still found.
    const QString absoluteFolder = written.absolutePath();
    // The last folder keeps its leading '/': "/old/tex/a.png" gives "/tex". For a bare name,
    // absolutePath supplies the current working directory.
    const qsizetype separator = absoluteFolder.lastIndexOf(QLatin1Char('/'));
    const QString lastFolder = separator >= 0 ? absoluteFolder.mid(separator) : QString();

    for (const QString& folder : searchFolders) {
        const QString base = StripQuotes(folder);
        // Plain concatenation, hence the need for a trailing separator on the search folder.
        const QString direct = base + name;
        if (QFileInfo::exists(direct)) {
            path = direct;
            return;
        }
        // The nested place is tried before moving on, so an earlier folder's sub-folder wins over
        // a later folder itself.
        if (separator >= 0) {
            const QString nested = base + lastFolder + QLatin1Char('/') + name;
            if (QFileInfo::exists(nested)) {
                path = nested;
                return;
            }
        }
    }
}

void ResolveFilePath(QString& path)
{
    // Without search folders the one possible change is that an existing path loses its quotes.
    ResolveFilePathInFolders(path, QStringList());
}

} // namespace Velira
