#include "FuzzTarget.h"

#include "platform/crash/CrashHandler.h"
#include "ui/startup/CrashReport.h"

using namespace Velira;

namespace VeliraFuzz {

namespace CrashReportsTarget {
namespace {

const char* const kTarget = "crash_reports";

// A file in the crash report folder, read at the next start before it is offered for upload.
bool Run(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CrashReport report;
    if (!report.Read(bytes))
        return false;
    if (report.signal < 0 || report.time < 0 || report.frames < 0 || bytes.size() > CrashReport::kMaxSize)
        OracleFailed(kTarget, "a report was taken with values the handler never writes");
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // The crash handler writes its reports from a signal handler, into a file of its own; its
    // layout is laid out here: the title, product, version, signal, time and the frames.
    const QByteArray head =
        QByteArray(CrashHandler::kReportTitle) + "\nProduct: Velira 2 Designer\nVersion: 2.3.52.14175\n";
    seeds.push_back(head + "Signal: 11 (SIGSEGV)\nTime: 1797685279\nBacktrace:\n"
                           "#0 Velira::Pattern::Mesh() at ~/src/engine/pattern/piece/Pattern.cpp:120 in ~/velira\n"
                           "#1 main in ~/velira\n#2 ?? in /usr/lib/x86_64-linux-gnu/libc.so.6\n");
    seeds.push_back(head + "Signal: 0 (none)\nTime: 1797685280\nBacktrace:\n");
}

} // namespace
} // namespace CrashReportsTarget

const Target kCrashReports = {"crash_reports", CrashReportsTarget::Run, CrashReportsTarget::WriteSeeds};

} // namespace VeliraFuzz
