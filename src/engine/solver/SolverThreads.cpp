#include "engine/solver/SolverThreads.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace Velira {

namespace SolverThreadsDetail {

// The whole of a small /proc file into `buffer`; its length, or -1.
int ReadSmallFile(const char* path, char* buffer, int size)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const ssize_t length = read(fd, buffer, static_cast<size_t>(size - 1));
    close(fd);
    if (length < 0)
        return -1;
    buffer[length] = '\0';
    return static_cast<int>(length);
}

// Runnable threads of the whole system: the numerator of the fourth field of /proc/loadavg.
int SystemRunnableThreads()
{
    char text[128];
    if (ReadSmallFile("/proc/loadavg", text, sizeof text) <= 0)
        return -1;
    const char* field = text;
    for (int k = 0; k < 3; ++k) {
        field = std::strchr(field, ' ');
        if (field == nullptr)
            return -1;
        ++field;
    }
    return std::atoi(field);
}

// Threads of this process in the running state: the letter after the command name's ')' in
// /proc/self/task/<tid>/stat.
int OwnRunnableThreads()
{
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr)
        return -1;
    int running = 0;
    char path[300];
    char text[512];
    while (const dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        std::snprintf(path, sizeof path, "/proc/self/task/%s/stat", entry->d_name);
        if (ReadSmallFile(path, text, sizeof text) <= 0)
            continue;
        const char* close = std::strrchr(text, ')');
        if (close != nullptr && close[1] == ' ' && close[2] == 'R')
            ++running;
    }
    closedir(tasks);
    return running;
}

} // namespace SolverThreadsDetail

void SolverThreads::Configure(int requested_, Policy policy_)
{
    requested = requested_ > 0 ? std::min(requested_, UsableProcessors()) : UsableProcessors();
    policy = policy_;
    std::fill(std::begin(samples), std::end(samples), 0);
    nextSample = 0;
    lastTeam = 0;
    lastLook = {};
}

int SolverThreads::NextTeamSize(uint32_t vertices)
{
    const int team = TeamForMachine();
    if (verticesPerThread == 0)
        return team;
    const auto byWork = static_cast<int>(std::min<uint32_t>(vertices / verticesPerThread, 1u << 20));
    return std::clamp(byWork, 1, team);
}

int SolverThreads::TeamForMachine()
{
    if (policy == Policy::Exact || requested <= 1)
        return std::max(requested, 1);
    const auto now = std::chrono::steady_clock::now();
    if (lastTeam > 0 && now - lastLook < kSampleInterval)
        return lastTeam;
    lastLook = now;
    const int others = OtherRunnableThreads();
    samples[nextSample] = std::max(others, 0);
    nextSample = (nextSample + 1) % kSampleCount;
    const int busiest = *std::max_element(std::begin(samples), std::end(samples));
    lastTeam = std::clamp(UsableProcessors() - busiest, 1, requested);
    return lastTeam;
}

int SolverThreads::UsableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(CPU_COUNT(&set), 1);
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

int SolverThreads::OtherRunnableThreads()
{
    const int all = SolverThreadsDetail::SystemRunnableThreads();
    const int own = SolverThreadsDetail::OwnRunnableThreads();
    if (all < 0 || own < 0)
        return -1;
    return std::max(all - own, 0);
}

} // namespace Velira
