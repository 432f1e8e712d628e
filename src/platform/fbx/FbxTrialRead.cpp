#include "platform/fbx/FbxTrialRead.h"

#include <QtCore/QFile>

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/scene.h>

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

[[noreturn]] void RunChild(const std::string& path, unsigned int flags, rlim_t addressLimit)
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
    Assimp::Importer importer;
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
    const aiScene* scene = importer.ReadFile(path, flags);
    _exit(scene != nullptr ? 0 : 1);
}

} // namespace FbxTrialReadDetail

FbxTrialResult TryFbxRead(const QString& path, unsigned int postProcessFlags, int seconds)
{
    using namespace FbxTrialReadDetail;
    const std::string file = QFile::encodeName(path).toStdString();
    rlim_t addressLimit = 0;
#ifndef VELIRA_TRIAL_SANITIZED
    // The sanitizers reserve far more address space than any limit would allow.
    if (const rlim_t mapped = MappedBytes(); mapped > 0)
        addressLimit = mapped + kExtraAddressSpace;
#endif
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return FbxTrialResult::Stopped;
    if (child == 0)
        RunChild(file, postProcessFlags, addressLimit);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            break;
        if (done < 0)
            return FbxTrialResult::Stopped;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec - start.tv_sec >= seconds) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return FbxTrialResult::TimedOut;
        }
        const timespec pause{0, 2 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? FbxTrialResult::Read : FbxTrialResult::Refused;
    // Killed by the memory limit's failed allocation (an abort) or by its own fault.
    return FbxTrialResult::Stopped;
}

} // namespace Velira
