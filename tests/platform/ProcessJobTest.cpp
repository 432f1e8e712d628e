// The job of child processes: what it started ends when it goes (a member whose process object is
// gone already is passed over); what did not start stays out.
#include "platform/process/ProcessJob.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>

#include <memory>

using namespace Velira;

TEST(ProcessJob, EndsTheProcessesItStartedWhenItGoes)
{
    QProcess running;
    QProcess finished;
    {
        ProcessJob job;
        ASSERT_TRUE(job.Start(running, QStringLiteral("sleep"), {QStringLiteral("60")}));
        ASSERT_TRUE(job.Start(finished, QStringLiteral("true"), {}));
        ASSERT_TRUE(finished.waitForFinished(5000));
        auto deleted = std::make_unique<QProcess>();
        ASSERT_TRUE(job.Start(*deleted, QStringLiteral("true"), {}));
        ASSERT_TRUE(deleted->waitForFinished(5000));
        deleted.reset();
        EXPECT_EQ(running.state(), QProcess::Running);
    }
    EXPECT_EQ(running.state(), QProcess::NotRunning);
    EXPECT_EQ(running.exitStatus(), QProcess::CrashExit) << "killed, not ended by itself";
    EXPECT_EQ(finished.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(finished.exitCode(), 0);
}

TEST(ProcessJob, AProgramThatCannotStartIsRefused)
{
    ProcessJob job;
    QProcess process;
    EXPECT_FALSE(job.Start(process, QStringLiteral("/nonexistent/renderer"), {}));
    EXPECT_EQ(process.state(), QProcess::NotRunning);
}
