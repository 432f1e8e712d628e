#include "platform/fbx/FbxTrialRead.h"

#include <QtCore/QFile>

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/scene.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VELIRA_TRIAL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELIRA_TRIAL_SANITIZED 1
#endif
#endif
#ifdef VELIRA_TRIAL_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace Velira {

namespace FbxTrialReadDetail {

// What the child may map beyond what the program mapped already.
constexpr rlim_t kExtraAddressSpace = rlim_t(6) << 30;

// The program's mapped size now, from the kernel's own count; 0 when unknown.
rlim_t MappedBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr)
        return 0;
    unsigned long pages = 0;
    const bool read = std::fscanf(statm, "%lu", &pages) == 1;
    std::fclose(statm);
    return read ? rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) : 0;
}

// The child's answer on its pipe: one letter, then for a refusal the library's reason.
constexpr char kReadAnswer = 'R';
constexpr char kRefusedAnswer = 'F';
// More of a reason than a message box shows is cut; the answer then also fits the pipe's buffer.
constexpr std::size_t kMaxReason = 4096;

[[noreturn]] void RunChild(const std::string& path, unsigned int flags, rlim_t addressLimit, int answer)
{
    // A crash here is the answer, not a fault of the program: nothing of the program's own crash
    // handling (or of a sanitizer's) runs, and the library's complaints go nowhere.
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP})
        std::signal(signal, SIG_DFL);
#ifdef VELIRA_TRIAL_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#endif
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    if (addressLimit > 0) {
        const rlimit limit{addressLimit, addressLimit};
        setrlimit(RLIMIT_AS, &limit);
    }
    std::string message;
    {
        Assimp::Importer importer;
        importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
        const aiScene* scene = importer.ReadFile(path, flags);
        if (scene != nullptr) {
            message.assign(1, kReadAnswer);
        } else {
            message.assign(1, kRefusedAnswer);
            message.append(std::string(importer.GetErrorString()).substr(0, kMaxReason));
        }
        // Letting the scene go belongs to the read: the library fails in its own destructor on some
        // files, after a read that gave a scene as after one that refused the file.
        importer.FreeScene();
    }
    // Only a child that got this far answers; a sanitizer that stops it leaves the pipe empty, whatever
    // exit status it gives.
    std::size_t written = 0;
    while (written < message.size()) {
        const ssize_t n = write(answer, message.data() + written, message.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            _exit(2);
        written += static_cast<std::size_t>(n);
    }
    _exit(0);
}

// Everything the child wrote, read after it ended.
std::string ReadAnswer(int answer)
{
    std::string bytes;
    char buffer[1024];
    for (;;) {
        const ssize_t n = read(answer, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace FbxTrialReadDetail

FbxTrialResult TryFbxRead(const QString& path, unsigned int postProcessFlags, int seconds, QString& reason)
{
    using namespace FbxTrialReadDetail;
    reason.clear();
    const std::string file = QFile::encodeName(path).toStdString();
    rlim_t addressLimit = 0;
#ifndef VELIRA_TRIAL_SANITIZED
    // The sanitizers reserve far more address space than any limit would allow.
    if (const rlim_t mapped = MappedBytes(); mapped > 0)
        addressLimit = mapped + kExtraAddressSpace;
#endif
    int answer[2] = {-1, -1};
    if (pipe2(answer, O_CLOEXEC) != 0)
        return FbxTrialResult::Stopped;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(answer[0]);
        close(answer[1]);
        return FbxTrialResult::Stopped;
    }
    if (child == 0) {
        close(answer[0]);
        RunChild(file, postProcessFlags, addressLimit, answer[1]);
    }
    close(answer[1]);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            break;
        if (done < 0) {
            close(answer[0]);
            return FbxTrialResult::Stopped;
        }
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec - start.tv_sec >= seconds) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            close(answer[0]);
            return FbxTrialResult::TimedOut;
        }
        const timespec pause{0, 2 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    // The answer is short enough to wait in the pipe's buffer until the child has ended.
    const std::string said = ReadAnswer(answer[0]);
    close(answer[0]);
    // Killed by the memory limit's failed allocation (an abort), by its own fault, or stopped by a
    // sanitizer before it could answer.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.empty())
        return FbxTrialResult::Stopped;
    if (said.front() == kReadAnswer && said.size() == 1)
        return FbxTrialResult::Read;
    if (said.front() == kRefusedAnswer) {
        reason = QString::fromUtf8(said.data() + 1, static_cast<qsizetype>(said.size() - 1));
        return FbxTrialResult::Refused;
    }
    return FbxTrialResult::Stopped;
}

} // namespace Velira
