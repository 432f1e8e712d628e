#include "ui/startup/HandedOverCommandLine.h"

#include <QtCore/QFileInfo>

namespace Velira {

QString HandedOverCommandLine::Join(const QStringList& entries)
{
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
    if (entries.size() < 2 || entries.first().isEmpty())
        return false;
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const QString& entry = entries[i];
        if (entry.isEmpty() || entry.startsWith(QLatin1Char('-')) || entry.contains(QChar(0)))
            return false;
        const QFileInfo file(entry);
        if (!file.isFile()) {
            files.clear();
            return false;
        }
        files.push_back(entry);
    }
    programPath = entries.first();
    return true;
}

QString HandedOverCommandLine::Accepted(const QString& text)
{
    QString programPath;
    QStringList files;
    if (!FilesToOpen(text, programPath, files))
        return QString();
    return Join(QStringList{programPath} + files);
}

} // namespace Velira
