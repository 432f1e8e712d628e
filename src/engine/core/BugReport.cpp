/*
 * Appends a failed check's report to a text file in the temporary folder. WriteBugReport picks the
 * path and leaves the writing to WriteBugReportTo. The path and the success flag then go to
 * BugReportLocationText, which words them for the user.
 */
#include "engine/core/BugReport.h"
#include "engine/core/Services.h"

#include "platform/PrivateAppendFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>

namespace Velira {

QString WriteBugReport(const char* sourcePath, int line, bool* written)
{
    // Named by the second: the checks that fail together (one fault tripping the next) are read
    // together, each appended after the one before.
    const QString path = QDir::tempPath() + "/BugReport_" +
                         QDateTime::currentDateTime().toString("yyyy_MM_dd_hh_mm_ss") + ".txt";
    const bool done = WriteBugReportTo(path, sourcePath, line);
    if (written != nullptr)
        *written = done;
    return path;
}

bool WriteBugReportTo(const QString& path, const char* sourcePath, int line)
{
    PrivateAppendFile file(path);
    if (!file.IsOpen())
        return false;
    QByteArray entry = QStringLiteral("vlAssert filePath = %1, line = %2\n")
                           .arg(QString::fromLocal8Bit(sourcePath ? sourcePath : ""))
                           .arg(line)
                           .toLocal8Bit();
    // The details join the entry before the single write, behind the location line; with an empty
    // slot that line goes out alone.
    if (BugReportDetailsWriter writer = Services::Get<BugReportDetailsWriter>())
        writer(entry);
    const bool written = file.Write(entry);
    // Close comes first because && would skip it after a failed write. A failing close also makes
    // the report count as not written.
    return file.Close() && written;
}

QString BugReportLocationText(const QString& path, bool written)
{
    if (written)
        return path;
    return QCoreApplication::translate("Velira", "The bug report could not be written: %1").arg(path);
}

} // namespace Velira
