#include "engine/core/BugReport.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>

namespace Velira {

namespace detail_bugreport {
// One report file per run: the first report of the run names it.
QString& RunReportPath()
{
    static QString path;
    return path;
}
} // namespace detail_bugreport

QString WriteBugReport(const char* sourcePath, int line)
{
    QString& path = detail_bugreport::RunReportPath();
    if (path.isEmpty())
        path = QDir::tempPath() + "/BugReport_" + QDateTime::currentDateTime().toString("yyyy_MM_dd_hh_mm_ss") + ".txt";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        const QByteArray entry = QStringLiteral("vlAssert filePath = %1, line = %2\n")
                                     .arg(QString::fromLocal8Bit(sourcePath ? sourcePath : ""))
                                     .arg(line)
                                     .toLocal8Bit();
        file.write(entry);
    }
    return path;
}

} // namespace Velira
