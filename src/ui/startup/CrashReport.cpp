/*
 * Picks crash reports out of a folder by name, kind and size, and checks the bytes of one report
 * against a strict line layout. FindCrashReports does not look into the files; that is left to
 * Read, which fills the fields as it goes, so they mean something only after it returned true.
 */
#include "ui/startup/CrashReport.h"

#include "platform/crash/CrashHandler.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <algorithm>

namespace Velira {

namespace detail_crash_report {

// The value after "<name>: " on line, or false.
bool Field(const QByteArray& line, const char* name, QString& value)
{
    const QByteArray prefix = QByteArray(name) + ": ";
    if (!line.startsWith(prefix))
        return false;
    value = QString::fromUtf8(line.mid(prefix.size()));
    return true;
}

} // namespace detail_crash_report

bool CrashReport::Read(const QByteArray& bytes)
{
    using detail_crash_report::Field;
    // The required line end rejects a report cut off within a line. It also makes the last piece
    // of the split empty, so that removeLast loses no text.
    if (bytes.size() > kMaxSize || !bytes.endsWith('\n'))
        return false;
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last line end
    // The six head lines must be there before they are indexed. Exactly six is a valid report with
    // no frames.
    if (lines.size() < 6 || lines[0] != CrashHandler::kReportTitle)
        return false;
    QString signalText, timeText;
    if (!Field(lines[1], "Product", product) || !Field(lines[2], "Version", version) ||
        !Field(lines[3], "Signal", signalText) || !Field(lines[4], "Time", timeText) || lines[5] != "Backtrace:")
        return false;
    // "11 (SIGSEGV)" gives the signal 11. Three digits at most keep the number well within an int.
    static const QRegularExpression signalForm(QStringLiteral("^(\\d{1,3}) \\(([A-Za-z]+)\\)$"));
    const QRegularExpressionMatch match = signalForm.match(signalText);
    bool timeOk = false;
    time = timeText.toLongLong(&timeOk);
    if (!match.hasMatch() || !timeOk || time < 0)
        return false;
    signal = match.captured(1).toInt();
    frames = 0;
    // Frames must count up from 0 without a gap: "#0 " followed by "#2 " is refused.
    for (qsizetype i = 6; i < lines.size(); ++i) {
        const QByteArray expected = "#" + QByteArray::number(frames) + " ";
        if (!lines[i].startsWith(expected))
            return false;
        ++frames;
    }
    return true;
}

QStringList FindCrashReports(const QString& folder)
{
    // A folder that does not exist gives an empty list.
    QStringList reports;
    QFileInfoList entries = QDir(folder).entryInfoList(
        {QLatin1String(CrashHandler::kReportPrefix) + QLatin1Char('*') + QLatin1String(CrashHandler::kReportSuffix)},
        QDir::Files | QDir::NoSymLinks, QDir::Name);
    // Oldest first; reports of the same moment in the order of their names.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo& entry : entries) {
        if (entry.isFile() && !entry.isSymLink() && entry.size() <= CrashReport::kMaxSize)
            reports.push_back(entry.absoluteFilePath());
    }
    return reports;
}

} // namespace Velira
