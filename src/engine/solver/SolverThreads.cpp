#include "engine/solver/SolverThreads.h"

#include "engine/solver/SolverTeam.h"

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

// Skips `count` space-separated fields of `text`; null when it has fewer.
const char* SkipFields(const char* text, int count)
{
    for (int k = 0; k < count && text != nullptr; ++k) {
        text = std::strchr(text, ' ');
        if (text != nullptr)
            ++text;
    }
    return text;
}

// Every processor's ticks from the "cpuN" lines of /proc/stat: user, nice, system, idle, iowait,
// irq, softirq, steal. Idle and iowait are idle; the rest is busy (guest time is within user).
bool ReadProcessorTicks(std::vector<SolverThreads::ProcessorTicks>& processors)
{
    FILE* file = std::fopen("/proc/stat", "re");
    if (file == nullptr)
        return false;
    char line[512];
    bool any = false;
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, "cpu", 3) != 0)
            break;
        if (line[3] < '0' || line[3] > '9')
            continue;
        char* rest = nullptr;
        const unsigned long cpu = std::strtoul(line + 3, &rest, 10);
        unsigned long long field[8] = {};
        for (unsigned long long& value : field)
            value = std::strtoull(rest, &rest, 10);
        if (cpu >= CPU_SETSIZE)
            continue;
        if (processors.size() <= cpu)
            processors.resize(cpu + 1);
        processors[cpu].busy = field[0] + field[1] + field[2] + field[5] + field[6] + field[7];
        processors[cpu].idle = field[3] + field[4];
        any = true;
    }
    std::fclose(file);
    return any;
}

// This process's user and system time in ticks: the 14th and 15th fields of /proc/self/stat.
bool ReadOwnTicks(uint64_t& ticks)
{
    char text[1024];
    if (ReadSmallFile("/proc/self/stat", text, sizeof text) <= 0)
        return false;
    const char* close = std::strrchr(text, ')');
    // After the name: state (3), ppid ... cmajflt (13), then utime and stime.
    const char* field = close != nullptr ? SkipFields(close + 2, 11) : nullptr;
    if (field == nullptr)
        return false;
    char* rest = nullptr;
    const unsigned long long user = std::strtoull(field, &rest, 10);
    const unsigned long long system = std::strtoull(rest, &rest, 10);
    ticks = user + system;
    return true;
}

} // namespace SolverThreadsDetail

void SolverThreads::Configure(int requested_, Policy policy_)
{
    requested = requested_ > 0 ? std::min(requested_, UsableProcessors()) : UsableProcessors();
    policy = policy_;
    for (LoadSample& sample : samples)
        sample = LoadSample();
    nextSample = 0;
    lastTeam = 0;
    freeProcessors = UsableProcessors();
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
    if (requested <= 1) {
        freeProcessors = UsableProcessors();
        return 1;
    }
    const auto now = std::chrono::steady_clock::now();
    if (lastTeam > 0 && now - lastLook < kSampleInterval)
        return lastTeam;
    lastLook = now;
    // The newest sample against the oldest one kept.
    const int newest = nextSample;
    samples[newest] = ReadLoad();
    nextSample = (nextSample + 1) % kSampleCount;
    const LoadSample* oldest = nullptr;
    for (int k = 0; k < kSampleCount && oldest == nullptr; ++k) {
        const int index = (nextSample + k) % kSampleCount;
        if (index != newest && samples[index].valid)
            oldest = &samples[index];
    }
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (oldest == nullptr || sched_getaffinity(0, sizeof mask, &mask) != 0) {
        freeProcessors = UsableProcessors();
        lastTeam = requested;
        return lastTeam;
    }
    freeProcessors = FreeProcessors(mask, *oldest, samples[newest]);
    lastTeam = policy == Policy::Exact ? requested : std::clamp(freeProcessors, 1, requested);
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

SolverThreads::LoadSample SolverThreads::ReadLoad()
{
    LoadSample sample;
    sample.valid = SolverThreadsDetail::ReadProcessorTicks(sample.processors) &&
                   SolverThreadsDetail::ReadOwnTicks(sample.ownTicks);
    return sample;
}

int SolverThreads::FreeProcessors(const cpu_set_t& mask, const LoadSample& older, const LoadSample& newer)
{
    const int usable = std::max(CPU_COUNT(&mask), 1);
    if (!older.valid || !newer.valid || newer.ownTicks < older.ownTicks)
        return usable;
    uint64_t busy = 0;
    uint64_t elapsed = 0;
    int counted = 0;
    const size_t count = std::min(older.processors.size(), newer.processors.size());
    for (size_t cpu = 0; cpu < count; ++cpu) {
        if (!CPU_ISSET(cpu, &mask))
            continue;
        const ProcessorTicks& before = older.processors[cpu];
        const ProcessorTicks& after = newer.processors[cpu];
        if (after.busy < before.busy || after.idle < before.idle)
            continue;
        busy += after.busy - before.busy;
        elapsed += (after.busy - before.busy) + (after.idle - before.idle);
        ++counted;
    }
    // The window is the mean ticks of one processor.
    if (counted == 0 || elapsed < kLeastWindowTicks * static_cast<uint64_t>(counted))
        return usable;
    const uint64_t own = newer.ownTicks - older.ownTicks;
    const uint64_t others = busy > own ? busy - own : 0;
    // others / (elapsed / counted) processors, rounded to the nearest whole one.
    const uint64_t window = elapsed;
    const auto busyProcessors = static_cast<int>((2 * others * static_cast<uint64_t>(counted) + window) / (2 * window));
    return std::clamp(usable - busyProcessors, 1, usable);
}

void ParallelShares(int64_t count, int64_t perThread, const std::function<void(int64_t, int64_t)>& body)
{
    if (count <= 0)
        return;
    // Whether this thread runs a body of a call: a loop inside one stays on its thread.
    thread_local bool inside = false;
    const auto run = [&](int64_t first, int64_t last) {
        const bool outer = !inside;
        inside = true;
        body(first, last);
        inside = !outer;
    };
    const int64_t byWork = perThread > 0 ? count / perThread : count;
    const int threads =
        inside ? 1 : static_cast<int>(std::clamp<int64_t>(byWork, 1, SolverThreads::UsableProcessors()));
    if (threads <= 1) {
        run(0, count);
        return;
    }
    // Some shares for each thread, each of at least the asked items, so that a thread whose core
    // another program takes does fewer.
    const int shares = static_cast<int>(std::clamp<int64_t>(byWork, threads, 4 * static_cast<int64_t>(threads)));
    thread_local SolverTeam team;
    team.Run(threads, shares, [&](int share) {
        int64_t first = 0;
        int64_t last = 0;
        SolverTeam::Share(share, shares, count, first, last);
        run(first, last);
    });
}

} // namespace Velira
