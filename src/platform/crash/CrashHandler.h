#pragma once

#include <QtCore/QString>

namespace Velira {

// The program's one crash handler. A fatal signal (segmentation fault, bus error, illegal
// instruction, arithmetic fault, abort) writes a crash report into the report folder: a text file
// with the product, the version, the signal and a symbolised backtrace of the crashing thread, in
// which every path below the home folder begins with "~". The report holds no memory of the
// process. Then the process ends with the signal as before. The handler runs on an alternate
// signal stack of 8 MiB, so a stack overflow is reported too.
//
// No minidump is written: nothing on this platform makes them. The reports are offered for upload
// the next time the program starts.
class CrashHandler
{
public:
    // The report files: "crash-<process id>-<seconds since 1970>.txt".
    static constexpr const char* kReportPrefix = "crash-";
    static constexpr const char* kReportSuffix = ".txt";
    static constexpr const char* kReportTitle = "Velira crash report";
    static constexpr unsigned long kSignalStackSize = 8ul * 1024 * 1024;

    // The single holder, made on first use; it starts with no handler installed.
    static CrashHandler& Instance();

    // Installs the handler: reports go into reportFolder (made for this user alone when missing),
    // stamped with product and version; paths below homeFolder are written as "~". False, with
    // nothing changed, when a handler is installed already or the folder cannot be made.
    bool Init(const QString& reportFolder, const QString& product, const QString& version, const QString& homeFolder);

    // Writes a report of the running process now, without crashing; the path of the report, or
    // empty when none could be written (no handler installed, or the file could not be made).
    QString WriteReportNow();

    CrashHandler(const CrashHandler&) = delete;
    CrashHandler& operator=(const CrashHandler&) = delete;

private:
    CrashHandler() = default;
};

} // namespace Velira
