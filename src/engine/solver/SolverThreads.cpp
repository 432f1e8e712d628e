#include "engine/solver/SolverThreads.h"

#include "engine/solver/SolverTeam.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace Velira {

namespace SolverThreadsDetail {

// /proc/stat, kept open: the kernel makes the file anew for every read from its start, so a
// read at offset 0 gives the figures of now without the cost of opening the file each time.
int StatFile()
{
    static const int fd = open("/proc/stat", O_RDONLY | O_CLOEXEC);
    return fd;
}

// Whether `text` holds a whole line after its "cpu" lines: then it holds all of them.
bool PastProcessorLines(const char* text)
{
    for (const char* line = text;;) {
        const char* end = std::strchr(line, '\n');
        if (end == nullptr)
            return false;
        if (std::strncmp(line, "cpu", 3) != 0)
            return true;
        line = end + 1;
    }
}

// /proc/stat into `buffer` from its start, up to its first whole line after the processors'
// (or what the buffer holds); its length, or -1.
int ReadStat(char* buffer, int size)
{
    const int fd = StatFile();
    if (fd < 0)
        return -1;
    int length = 0;
    while (length < size - 1) {
        const ssize_t got = pread(fd, buffer + length, static_cast<size_t>(size - 1 - length), length);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        length += static_cast<int>(got);
        buffer[length] = '\0';
        if (PastProcessorLines(buffer))
            break;
    }
    buffer[length] = '\0';
    return length;
}

} // namespace SolverThreadsDetail

bool SolverThreads::ParseProcessorTicks(const char* text, std::vector<ProcessorTicks>& processors)
{
    // Only whole lines count: a line the buffer cut off ends the figures.
    bool any = false;
    for (const char* line = text; std::strncmp(line, "cpu", 3) == 0;) {
        const char* end = std::strchr(line, '\n');
        if (end == nullptr)
            break;
        if (line[3] >= '0' && line[3] <= '9') {
            char* rest = nullptr;
            const unsigned long cpu = std::strtoul(line + 3, &rest, 10);
            unsigned long long field[8] = {};
            for (unsigned long long& value : field) {
                // A missing field reads as zero and does not run on into the next line.
                if (rest >= end)
                    break;
                value = std::strtoull(rest, &rest, 10);
            }
            if (cpu < CPU_SETSIZE) {
                if (processors.size() <= cpu)
                    processors.resize(cpu + 1);
                processors[cpu].busy = field[0] + field[1] + field[2] + field[5] + field[6] + field[7];
                processors[cpu].idle = field[3] + field[4];
                any = true;
            }
        }
        line = end + 1;
    }
    return any;
}

bool SolverThreads::ReadOwnTicks(uint64_t& ticks)
{
    // The same figures as utime and stime of /proc/self/stat: the kernel gives both from the
    // process's time, each cut to whole ticks; getrusage gives them to the microsecond.
    rusage usage{};
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (getrusage(RUSAGE_SELF, &usage) != 0 || perSecond <= 0)
        return false;
    const auto toTicks = [perSecond](const timeval& t) {
        const uint64_t us = static_cast<uint64_t>(t.tv_sec) * 1000000u + static_cast<uint64_t>(t.tv_usec);
        return us * static_cast<uint64_t>(perSecond) / 1000000u;
    };
    ticks = toTicks(usage.ru_utime) + toTicks(usage.ru_stime);
    return true;
}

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
    ReadLoad(samples[newest]);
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

void SolverThreads::ReadLoad(LoadSample& sample)
{
    // Some 150 bytes a processor, and the lines of the interrupts after them, which are not read.
    char text[32768];
    sample.processors.clear();
    sample.valid = SolverThreadsDetail::ReadStat(text, sizeof text) > 0 &&
                   ParseProcessorTicks(text, sample.processors) && ReadOwnTicks(sample.ownTicks);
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
