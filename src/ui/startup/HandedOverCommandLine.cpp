/*
 * Reads the "^"-separated text that another start hands over and lets it through as a whole or not
 * at all. Accepted first tries it as a plain list of files through FilesToOpen and only then as a
 * list of batch options. Both split it in the same way, and Join writes it back in the same form,
 * so an accepted text comes back entry for entry.
 */
#include "ui/startup/HandedOverCommandLine.h"

#include "ui/mainwindow/LaunchTokens.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

namespace Velira {

QString HandedOverCommandLine::Join(const QStringList& entries)
{
    // The last entry gets its "^" too: "prog" and "a.x" give "prog^a.x^". Both readers refuse a
    // text without that ending.
    QString joined;
    for (const QString& entry : entries)
        joined += entry + QLatin1Char('^');
    return joined;
}

bool HandedOverCommandLine::FilesToOpen(const QString& text, QString& programPath, QStringList& files)
{
    files.clear();
    programPath.clear();
    if (!text.endsWith(QLatin1Char('^')))
        return false;
    QStringList entries = text.split(QLatin1Char('^'));
    entries.removeLast(); // after the last "^"
    // "prog^a.x^" splits into three parts, and two remain once the empty tail is dropped: the
    // least that names a file.
    if (entries.size() < 2 || entries.first().isEmpty())
        return false;
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const QString& entry = entries[i];
        if (entry.isEmpty() || entry.startsWith(QLatin1Char('-')) || entry.contains(QChar(0)))
            return false;
        // A relative path is looked up from this process's own working folder.
        const QFileInfo file(entry);
        if (!file.isFile()) {
            // Earlier entries may already be in the list, and the caller must not see half of it.
            files.clear();
            return false;
        }
        files.push_back(entry);
    }
    programPath = entries.first();
    return true;
}

namespace {

// The batch options that only open or load: another process may hand these over.
bool IsLoadingOption(const QString& entry)
{
    static const QStringList kOptions = {
        QStringLiteral("-o"),
        QStringLiteral("-r"),
        QStringLiteral("-p"),
        QStringLiteral("-clear"),
        QStringLiteral("-Load_Avatar"),
        QStringLiteral("-Load_Cloth"),
        QStringLiteral("-Load_Textile_Coordination"),
        QStringLiteral("-Set_Camera"),
        QStringLiteral("-Morph_Avatar"),
        QStringLiteral("-Morph_Frame_Count"),
        QStringLiteral("-Load_Avatar_Size"),
        QStringLiteral("-Load_Avatar_Size_Height_To_Neck"),
        QStringLiteral("-Load_Pose"),
        QStringLiteral("-Hide_Avatar"),
    };
    return kOptions.contains(entry);
}

// A value such as "-20 15" begins with "-" too, but is no option.
bool IsNumbers(const QString& entry)
{
    // "-20 15" matches as "-20" and " 15"; "-o" does not, having no digit or dot after the "-".
    static const QRegularExpression form(QStringLiteral("^-?[0-9.]+( -?[0-9.]+)*$"));
    return form.match(entry).hasMatch();
}

} // namespace

QString HandedOverCommandLine::Accepted(const QString& text)
{
    QString programPath;
    QStringList files;
    if (FilesToOpen(text, programPath, files))
        return Join(QStringList{programPath} + files);
    if (!text.endsWith(QLatin1Char('^')))
        return QString();
    QStringList entries = text.split(QLatin1Char('^'));
    entries.removeLast();
    // The batch form needs the program path, the leading token and at least one entry after it.
    if (entries.size() < 3 || entries.first().isEmpty())
        return QString();
    const QStringList tokens = GetLaunchTokens();
    if (entries[1] != QLatin1String("-View_Shadow") && (tokens.isEmpty() || entries[1] != tokens.first()))
        return QString();
    // Every entry is scanned as an option of its own, values too: each must be a loading option or
    // no option at all.
    for (qsizetype i = 2; i < entries.size(); ++i) {
        const QString& entry = entries[i];
        if (entry.contains(QChar(0)))
            return QString();
        if (entry.startsWith(QLatin1Char('-')) && !IsLoadingOption(entry) && !IsNumbers(entry))
            return QString();
    }
    return Join(entries);
}

} // namespace Velira
