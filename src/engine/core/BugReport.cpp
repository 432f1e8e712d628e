#include "engine/core/BugReport.h"
#include "engine/core/Services.h"

#include "platform/PrivateAppendFile.h"
#include "platform/crash/CrashHandler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace Velira {

QString WriteBugReport(const char* sourcePath, int line, bool* written)
{
    // Each report is a file of its own, named by its time (and a number after a report of the same
    // second): a later check never lands in the file of an earlier, unrelated one.
    const QString stem =
        QDir::tempPath() + "/BugReport_" + QDateTime::currentDateTime().toString("yyyy_MM_dd_hh_mm_ss");
    QString path = stem + ".txt";
    for (int number = 2; QFileInfo::exists(path) && number < 10000; ++number)
        path = stem + QStringLiteral("_%1.txt").arg(number);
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
    if (BugReportDetailsWriter writer = Services::Get<BugReportDetailsWriter>())
        writer(entry);
    // Where the check failed, from the check outwards (this function left out).
    entry += "Call stack:\n" + CrashHandler::CallStack(1).toLocal8Bit();
    const bool written = file.Write(entry);
    return file.Close() && written;
}

QString BugReportLocationText(const QString& path, bool written)
{
    if (written)
        return path;
    return QCoreApplication::translate("Velira", "The bug report could not be written: %1").arg(path);
}

} // namespace Velira
