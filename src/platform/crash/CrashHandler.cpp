#include "platform/crash/CrashHandler.h"

// File and line of each frame come from the DWARF data through libdw.
#define BACKWARD_HAS_DW 1
#include <backward.hpp>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

namespace Velira {

namespace detail_crash {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::size_t kMaxFrames = 64;

// Everything the handler needs is prepared when it is installed: at the time of a crash the heap
// may be damaged, so the handler formats into fixed buffers as far as it can.
struct State
{
    std::atomic<bool> installed{false};
    std::atomic<bool> writing{false};
    std::string folder;
    std::string header; // title, product and version lines
    std::string home;
    std::unique_ptr<char[]> signalStack;
    char path[4096] = {};
};

State& GetState()
{
    static State state;
    return state;
}

void WriteAll(int descriptor, const char* text, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(descriptor, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void WriteText(int descriptor, const std::string& text)
{
    WriteAll(descriptor, text.data(), text.size());
}

// Appends the decimal digits of value to buffer at position; returns the new position.
std::size_t AppendNumber(char* buffer, std::size_t position, std::size_t capacity, unsigned long long value)
{
    char digits[24];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0 && position + 1 < capacity)
        buffer[position++] = digits[--count];
    buffer[position] = '\0';
    return position;
}

std::size_t AppendText(char* buffer, std::size_t position, std::size_t capacity, const char* text)
{
    while (*text != '\0' && position + 1 < capacity)
        buffer[position++] = *text++;
    buffer[position] = '\0';
    return position;
}

// Makes a new report file for this user alone; never follows a link at its place. Leaves its name
// in state.path.
int OpenReportFile(State& state)
{
    const unsigned long long process = static_cast<unsigned long long>(::getpid());
    const unsigned long long seconds = static_cast<unsigned long long>(std::time(nullptr));
    for (unsigned attempt = 0; attempt < 10; ++attempt) {
        const std::size_t capacity = sizeof state.path;
        std::size_t at = AppendText(state.path, 0, capacity, state.folder.c_str());
        at = AppendText(state.path, at, capacity, "/");
        at = AppendText(state.path, at, capacity, CrashHandler::kReportPrefix);
        at = AppendNumber(state.path, at, capacity, process);
        at = AppendText(state.path, at, capacity, "-");
        at = AppendNumber(state.path, at, capacity, seconds);
        if (attempt > 0) {
            at = AppendText(state.path, at, capacity, "-");
            at = AppendNumber(state.path, at, capacity, attempt);
        }
        AppendText(state.path, at, capacity, CrashHandler::kReportSuffix);
        const int descriptor = ::open(state.path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

const char* SignalName(int number)
{
    switch (number) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "none";
    }
}

// A path as the report shows it: below the home folder it begins with "~".
std::string Shown(const std::string& path, const std::string& home)
{
    if (!home.empty() && path.compare(0, home.size(), home) == 0 &&
        (path.size() == home.size() || path[home.size()] == '/'))
        return "~" + path.substr(home.size());
    return path;
}

// The frames of the trace, one a line: "#n function at file:line in object".
std::string BacktraceText(backward::StackTrace& trace, const std::string& home)
{
    std::string text;
    backward::TraceResolver resolver;
    resolver.load_stacktrace(trace);
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const backward::ResolvedTrace frame = resolver.resolve(trace[i]);
        std::string line = "#" + std::to_string(i) + " ";
        line += frame.object_function.empty() ? std::string("??") : frame.object_function;
        if (!frame.source.filename.empty())
            line += " at " + Shown(frame.source.filename, home) + ":" + std::to_string(frame.source.line);
        if (!frame.object_filename.empty())
            line += " in " + Shown(frame.object_filename, home);
        text += line + "\n";
    }
    return text;
}

void WriteBacktrace(int descriptor, backward::StackTrace& trace, const std::string& home)
{
    WriteText(descriptor, "Backtrace:\n");
    WriteText(descriptor, BacktraceText(trace, home));
}

// Writes one report; the crashing context when there is one, else the caller's stack. True when
// the file was made.
bool WriteReport(State& state, int signalNumber, siginfo_t* info, void* context)
{
    const int descriptor = OpenReportFile(state);
    if (descriptor < 0)
        return false;
    WriteText(descriptor, state.header);
    char line[64];
    std::size_t at = AppendText(line, 0, sizeof line, "Signal: ");
    at = AppendNumber(line, at, sizeof line, static_cast<unsigned long long>(signalNumber));
    at = AppendText(line, at, sizeof line, " (");
    at = AppendText(line, at, sizeof line, SignalName(signalNumber));
    AppendText(line, at, sizeof line, ")\n");
    WriteText(descriptor, line);
    at = AppendText(line, 0, sizeof line, "Time: ");
    at = AppendNumber(line, at, sizeof line, static_cast<unsigned long long>(std::time(nullptr)));
    AppendText(line, at, sizeof line, "\n");
    WriteText(descriptor, line);

    backward::StackTrace trace;
    void* errorAddress = nullptr;
#ifdef REG_RIP
    if (context != nullptr)
        errorAddress = reinterpret_cast<void*>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#endif
    if (errorAddress != nullptr)
        trace.load_from(errorAddress, kMaxFrames, context, info != nullptr ? info->si_addr : nullptr);
    else
        trace.load_here(kMaxFrames);
    WriteBacktrace(descriptor, trace, state.home);
    ::fsync(descriptor);
    ::close(descriptor);
    return true;
}

void OnFatalSignal(int signalNumber, siginfo_t* info, void* context)
{
    State& state = GetState();
    // One report per crash: a second thread that crashes meanwhile, or a fault inside the report
    // writing, goes straight to the default end.
    if (!state.writing.exchange(true))
        WriteReport(state, signalNumber, info, context);
    std::signal(signalNumber, SIG_DFL);
    // Delivered when the handler returns, since the signal is blocked while it runs; a hardware
    // fault simply repeats with the default action.
    std::raise(signalNumber);
}

} // namespace detail_crash

CrashHandler& CrashHandler::Instance()
{
    static CrashHandler holder;
    return holder;
}

bool CrashHandler::Init(const QString& reportFolder, const QString& product, const QString& version,
                        const QString& homeFolder)
{
    using namespace detail_crash;
    State& state = GetState();
    if (state.installed.load() || reportFolder.isEmpty())
        return false;
    if (!QDir().mkpath(reportFolder))
        return false;
    QFile::setPermissions(reportFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    state.folder = QDir::cleanPath(reportFolder).toStdString();
    // Appended piece by piece: GCC 12 takes the chain of operator+ on a short title for a copy
    // past the string's end (-Warray-bounds).
    const std::string productText = product.toStdString();
    const std::string versionText = version.toStdString();
    std::string header(kReportTitle);
    header.reserve(header.size() + productText.size() + versionText.size() + 32);
    header.append("\nProduct: ").append(productText).append("\nVersion: ").append(versionText).append("\n");
    state.header = std::move(header);
    state.home = QDir::cleanPath(homeFolder).toStdString();
    if (homeFolder.isEmpty() || state.home == "/")
        state.home.clear();

    // The alternate stack serves the thread that installs the handler, the GUI thread: its stack
    // overflowing is the crash that needs it.
    state.signalStack = std::make_unique<char[]>(kSignalStackSize);
    stack_t stack{};
    stack.ss_sp = state.signalStack.get();
    stack.ss_size = kSignalStackSize;
    if (::sigaltstack(&stack, nullptr) != 0)
        return false;
    struct sigaction action
    {};
    action.sa_sigaction = &OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int number : kFatalSignals)
        ::sigaction(number, &action, nullptr);
    state.installed = true;
    return true;
}

QString CrashHandler::WriteReportNow()
{
    using namespace detail_crash;
    State& state = GetState();
    if (!state.installed.load() || state.writing.exchange(true))
        return QString();
    const bool written = WriteReport(state, 0, nullptr, nullptr);
    state.writing = false;
    return written ? QString::fromLocal8Bit(state.path) : QString();
}

} // namespace Velira
