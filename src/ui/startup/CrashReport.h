#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Velira {

// A crash report the crash handler left behind, as read back the next time the program starts.
struct CrashReport
{
    // Reports larger than this are not the handler's and are not read.
    static constexpr qint64 kMaxSize = 1024 * 1024;

    QString product;
    QString version;
    int signal = -1; // 0 for a report written on request
    qint64 time = 0; // seconds since 1970
    int frames = 0;

    // Reads the bytes of a report: the handler's title line, then "Product:", "Version:",
    // "Signal: <n> (<name>)", "Time: <seconds>" and "Backtrace:" lines in this order, then frame
    // lines "#<i> ...". False for anything else: another file, a damaged or cut report, one that is
    // too large.
    bool Read(const QByteArray& bytes);
};

// The reports waiting in folder, oldest first: regular files named as the handler names them.
QStringList FindCrashReports(const QString& folder);

} // namespace Velira
