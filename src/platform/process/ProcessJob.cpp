#include "platform/process/ProcessJob.h"

#include <QtCore/QProcess>

#include <csignal>
#include <sys/prctl.h>

namespace Velira {

namespace {

// How long the job waits for a killed member to be gone.
constexpr int kEndWaitMs = 5000;

} // namespace

ProcessJob::~ProcessJob()
{
    for (const QPointer<QProcess>& member : members) {
        if (member == nullptr || member->state() == QProcess::NotRunning)
            continue;
        member->kill();
        member->waitForFinished(kEndWaitMs);
    }
}

bool ProcessJob::Start(QProcess& process, const QString& program, const QStringList& arguments,
                       std::function<void()> childSetup, int waitMs)
{
    // Runs in the child between fork and exec: only async-signal-safe calls. The kill request
    // follows the thread that starts the child: the child ends when that thread does.
    process.setChildProcessModifier([setup = std::move(childSetup)] {
        if (setup)
            setup();
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    process.start(program, arguments);
    if (!process.waitForStarted(waitMs))
        return false;
    members.emplace_back(&process);
    return true;
}

} // namespace Velira
