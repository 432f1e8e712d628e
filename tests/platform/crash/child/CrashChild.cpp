// velira_crash_child <report folder> <home folder> <how>: installs the crash handler, then
//   segv     writes through a null pointer
//   abort    calls abort()
//   overflow recurses until the stack runs out
//   now      writes a report without crashing, prints its path, tries a second install and exits
#include "platform/crash/CrashHandler.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Under the sanitizers the write would be reported before it faults; the child is to fault.
[[gnu::noinline]] __attribute__((no_sanitize("address", "undefined"))) void CrashOnPurpose()
{
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

// Read at every level, so that the compiler neither drops the recursion nor sees it never ends.
volatile bool keepRecursing = true;

[[gnu::noinline]] int RecurseForever(int depth)
{
    volatile char padding[512];
    padding[0] = static_cast<char>(depth);
    if (!keepRecursing)
        return padding[0];
    return RecurseForever(depth + 1) + padding[0];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    Velira::CrashHandler& handler = Velira::CrashHandler::Instance();
    if (!handler.Init(QString::fromLocal8Bit(argv[1]), QStringLiteral("Velira Test"), QStringLiteral("2.3.52.14175"),
                      QString::fromLocal8Bit(argv[2])))
        return 3;
    const char* how = argv[3];
    if (std::strcmp(how, "segv") == 0)
        CrashOnPurpose();
    else if (std::strcmp(how, "abort") == 0)
        std::abort();
    else if (std::strcmp(how, "overflow") == 0)
        return RecurseForever(0);
    else if (std::strcmp(how, "now") == 0) {
        const QString path = handler.WriteReportNow();
        std::printf("%s\n", path.toLocal8Bit().constData());
        std::printf("second install: %s\n",
                    handler.Init(QString::fromLocal8Bit(argv[1]), QString(), QString(), QString()) ? "yes" : "no");
        return path.isEmpty() ? 4 : 0;
    }
    return 5;
}
