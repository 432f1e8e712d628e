#pragma once

#include <QtCore/QPointer>
#include <QtCore/QStringList>

#include <functional>
#include <vector>

class QProcess;

namespace Velira {

// A group of child processes that ends with its owner: every process started through the job is
// killed when the job goes, and also when the program itself ends without closing it (each child
// asks the kernel for a kill signal when its parent goes). The external renderer is started this
// way, so that no renderer outlives the program.
class ProcessJob
{
public:
    ProcessJob() = default;
    // Kills every process of the job that still runs and waits for it to end.
    ~ProcessJob();
    ProcessJob(const ProcessJob&) = delete;
    ProcessJob& operator=(const ProcessJob&) = delete;

    // Starts the program with its arguments (no shell) as a member of the job; false when it did
    // not start within waitMs. childSetup, when given, runs in the child before the program (between
    // fork and exec: async-signal-safe calls only). The process object stays the caller's; the job
    // only keeps a link to it.
    bool Start(QProcess& process, const QString& program, const QStringList& arguments,
               std::function<void()> childSetup = {}, int waitMs = 30000);

private:
    std::vector<QPointer<QProcess>> members;
};

} // namespace Velira
