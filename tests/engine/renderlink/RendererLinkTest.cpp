// The renderer link against the stand-in renderer the tests build (standin/): starting it in its own
// private channel folder, macro files run and removed, reply lines and prompts, a renderer that dies
// or is asked to stop, the quoting of paths, and the preview channel's requests, frames and refusals.
#include "engine/renderlink/PreviewChannel.h"
#include "engine/renderlink/RendererBridge.h"
#include "platform/process/ProcessJob.h"
#include "support/BuiltPrograms.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <csignal>
#include <cstring>
#include <memory>

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Velira;

namespace renderer_link_test {

QByteArray Log(const RendererBridge& bridge)
{
    QFile log(bridge.ChannelBase() + QStringLiteral(".log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// Signal 0 is not delivered; it only asks whether the process exists. The test for a positive id
// matters, because kill takes 0 and negative ids as process groups. A child that has ended but was
// not waited for still counts as alive, so false after a stop also shows that the bridge collected
// it.
bool Alive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

// Starts no process yet: the first macro or an explicit launch does that, which leaves a test time
// to set a job or the environment. The pointer lets a test end the bridge at a point of its
// choice.
std::unique_ptr<RendererBridge> NewBridge()
{
    auto bridge = std::make_unique<RendererBridge>();
    bridge->SetExecutable(VeliraTest::BuiltProgram("velira_standin_renderer"));
    return bridge;
}

TEST(RendererBridge, MacrosRunInTheStartedRendererAndAreRemovedOnceAnswered)
{
    auto bridge = NewBridge();
    // Copied now because the folder is checked again after the bridge is gone.
    const QString base = bridge->ChannelBase();
    ASSERT_FALSE(base.isEmpty());
    const QFileInfo folder(QFileInfo(base).absolutePath());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions())
        << "only this user reaches the channels";
    // The second bridge lives until the end of this statement, so both exist together and their
    // names must differ.
    EXPECT_NE(NewBridge()->ChannelBase(), base) << "no fixed channel name";

    // No launch comes before it, so this call has to start the renderer, wait for its channels and
    // then run the macro.
    ASSERT_EQ(bridge->RunMacro("scene.open \"/tmp/a b.lxo\"\nrender.preview\n"), RendererStatus::Ok);
    const qint64 pid = bridge->ProcessId();
    EXPECT_TRUE(Alive(pid));
    EXPECT_EQ(::getpgid(pid_t(pid)), pid_t(pid)) << "the renderer leads a process group of its own";
    EXPECT_TRUE(bridge->MacroFiles().isEmpty());
    EXPECT_TRUE(QDir(folder.absoluteFilePath()).entryList({QStringLiteral("LXM*.tmp")}, QDir::Files).isEmpty())
        << "the macro file is gone once run";

    ASSERT_EQ(bridge->RunMacro("render.refresh\n"), RendererStatus::Ok);
    EXPECT_EQ(bridge->ProcessId(), pid) << "a running renderer is not started twice";
    const QList<QByteArray> log = Log(*bridge).split('\n');
    ASSERT_GE(log.size(), 6);
    EXPECT_EQ(log[0], "log.toConsole true");
    EXPECT_TRUE(log[1].startsWith("@\"" + QFile::encodeName(folder.absoluteFilePath()) + "/LXM"));
    EXPECT_TRUE(log[1].endsWith(".tmp\""));
    EXPECT_EQ(log[2], "macro: scene.open \"/tmp/a b.lxo\"");
    EXPECT_EQ(log[3], "macro: render.preview");
    EXPECT_EQ(log[5], "macro: render.refresh");

    // Asked to quit, the renderer ends; the channel folder goes with the bridge.
    bridge.reset();
    EXPECT_FALSE(Alive(pid));
    EXPECT_FALSE(QFileInfo::exists(folder.absoluteFilePath()));
}

// The render window starts its renderer in a job of its own: the renderer keeps its process group
// and priority, and it ends when the job goes, whatever the bridge still holds.
TEST(RendererBridge, ARendererStartedInAJobEndsWithTheJob)
{
    auto job = std::make_unique<ProcessJob>();
    auto bridge = NewBridge();
    // The bridge gets a plain pointer and the test keeps the job. It is set before the first
    // macro, since the renderer is placed in the job when it starts.
    bridge->SetJob(job.get());
    ASSERT_EQ(bridge->RunMacro("render.refresh\n"), RendererStatus::Ok);
    const qint64 pid = bridge->ProcessId();
    ASSERT_TRUE(Alive(pid));
    EXPECT_EQ(::getpgid(pid_t(pid)), pid_t(pid)) << "the renderer leads a process group of its own";
    // A nice value of 10, below the normal priority of 0, so the renderer yields to interactive
    // programs.
    EXPECT_EQ(::getpriority(PRIO_PROCESS, id_t(pid)), 10);
    job.reset();
    EXPECT_FALSE(Alive(pid));
    // The bridge was not told that the renderer ended; it has to find out when asked.
    EXPECT_FALSE(bridge->IsRunning());
}

// A renderer serves its command channel a moment before its reply channel: the start waits for both.
TEST(RendererBridge, AReplyChannelOpenedLateIsWaitedFor)
{
    // Set before the launch, because the renderer takes its environment at its start.
    qputenv("VELIRA_STANDIN_OUTPUT_DELAY_MS", "400");
    auto bridge = NewBridge();
    const std::uint32_t status = bridge->Launch();
    // Removed before the status is checked: a failed ASSERT leaves the test at once and would
    // otherwise pass the delay on to every renderer started later.
    qunsetenv("VELIRA_STANDIN_OUTPUT_DELAY_MS");
    ASSERT_EQ(status, RendererStatus::Ok);
    EXPECT_EQ(bridge->RunMacro("render.refresh\n"), RendererStatus::Ok);
}

TEST(RendererBridge, RepliesAreClassifiedAndAPromptWithoutOkIsReported)
{
    auto bridge = NewBridge();
    ASSERT_EQ(bridge->Launch(), RendererStatus::Ok);
    struct Expected
    {
        ReplyKind kind;
        QByteArray text;
    };
    // Reads the replies in order and compares each. End means that no whole line has arrived yet,
    // so it is asked for again up to 50 times; after that End itself is compared and fails the
    // line. The ASSERT inside ends only this lambda, not the test.
    const auto expect = [&](const std::vector<Expected>& lines) {
        for (const Expected& line : lines) {
            ReplyKind kind = ReplyKind::End;
            QByteArray text;
            // The renderer answers in its own time.
            for (int tries = 0; tries < 50 && kind == ReplyKind::End; ++tries)
                ASSERT_EQ(bridge->ReadReply(kind, text), RendererStatus::Ok);
            EXPECT_EQ(kind, line.kind) << line.text.constData();
            EXPECT_EQ(text, line.text);
        }
    };
    // The greeting, then the answer to the console switch the launch sent.
    expect({{ReplyKind::Info, ": Stand-in renderer"},
            {ReplyKind::Prompt, "> "},
            {ReplyKind::Ok, "+ "},
            {ReplyKind::Prompt, "> "}});
    // Each first character, a carriage return before the NUL, one after it, and an empty line.
    const QByteArray block("+ fine\r\0@ at\0! error\0: info\0- fail\0plain\0\0\r> \0", 46);
    // Sent as hex because the block holds NULs and carriage returns that a command line could not
    // carry; for the same reason its length of 46 is given and not measured. Both "+ fine\r" and
    // the "\r> " after a NUL must come back without their carriage return.
    ASSERT_EQ(bridge->SendText("standin.reply " + block.toHex() + "\n"), RendererStatus::Ok);
    expect({{ReplyKind::Ok, "+ fine"},
            {ReplyKind::At, "@ at"},
            {ReplyKind::Error, "! error"},
            {ReplyKind::Info, ": info"},
            {ReplyKind::Fail, "- fail"},
            {ReplyKind::Text, "plain"},
            {ReplyKind::Text, ""},
            {ReplyKind::Prompt, "> "}});

    // A bridge of its own, so that replies left over from the first one cannot take part.
    auto quiet = NewBridge();
    ASSERT_EQ(quiet->RunMacro("standin.noOk\n"), RendererStatus::PromptWithoutOk);
    // Were something of the previous answer left unread, this macro would take it for its own and
    // report the wrong result.
    EXPECT_EQ(quiet->RunMacro("render.refresh\n"), RendererStatus::Ok) << "the replies stay in step";
}

TEST(RendererBridge, ARendererThatDiesIsReportedAndStartedAgain)
{
    auto bridge = NewBridge();
    ASSERT_EQ(bridge->RunMacro("render.refresh\n"), RendererStatus::Ok);
    const qint64 first = bridge->ProcessId();
    // The renderer dies before it answers, so the wait has to end by noticing the death. The
    // checks below show that the call also collected the process and removed the macro file that
    // was never answered.
    EXPECT_EQ(bridge->RunMacro("standin.crash\n"), RendererStatus::Failed);
    EXPECT_FALSE(bridge->IsRunning());
    EXPECT_FALSE(Alive(first));
    EXPECT_TRUE(bridge->MacroFiles().isEmpty());

    ASSERT_EQ(bridge->RunMacro("render.refresh\n"), RendererStatus::Ok) << "a new renderer, its greeting awaited";
    EXPECT_NE(bridge->ProcessId(), first);
    // A second macro on the new renderer shows that its greeting was used up by the restart and
    // not left to be read as an answer.
    EXPECT_EQ(bridge->RunMacro("render.refresh\n"), RendererStatus::Ok);

    RendererBridge missing;
    missing.SetExecutable(QStringLiteral("/nonexistent/renderer"));
    EXPECT_EQ(missing.RunMacro("render.refresh\n"), RendererStatus::StartFailed);
}

TEST(RendererBridge, AnAbortEndsTheWaitAndTheRenderer)
{
    auto bridge = NewBridge();
    ASSERT_EQ(bridge->RunMacro("render.refresh\n"), RendererStatus::Ok);
    const qint64 pid = bridge->ProcessId();
    // Called without an object: the request is one flag for the whole program, not for a single
    // bridge.
    RendererBridge::RequestAbort();
    // The wait itself ends the renderer, so the process is already gone on the next line.
    EXPECT_EQ(bridge->WaitForCommands(1), RendererStatus::Failed);
    EXPECT_FALSE(Alive(pid));
    // Creating a bridge clears the flag, which also keeps this abort from stopping the tests that
    // follow.
    auto next = NewBridge();
    EXPECT_FALSE(RendererBridge::IsAbortRequested()) << "a new bridge starts without the flag";
}

// An interrupt stops the waits as the abort does and leaves the program running; a second one
// while the flag is set ends the program as the signal does without a bridge. The bucket folders
// lie in the bridge's own channel folder.
TEST(RendererBridge, AnInterruptStopsTheWaitsAndASecondEndsTheProgram)
{
    auto bridge = NewBridge();
    for (const QString& buckets : {bridge->BucketFolder(), bridge->IrradianceBucketFolder()}) {
        EXPECT_TRUE(QFileInfo(buckets).isDir()) << buckets.toStdString();
        EXPECT_EQ(QFileInfo(buckets).absolutePath(), QFileInfo(bridge->ChannelBase()).absolutePath());
    }
    EXPECT_NE(bridge->BucketFolder(), bridge->IrradianceBucketFolder());

    for (const int number : {SIGINT, SIGQUIT}) {
        // A child process takes the signals, since the second one is meant to kill. It inherits
        // the handlers and the clear flag of the bridge above.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::raise(number);
            // Exit code 3 means that the first signal did not set the flag, 0 that the second one
            // was survived. _exit skips destructors and exit handlers, so the child does not
            // remove the channel folder that the parent's bridge still uses.
            if (!RendererBridge::IsAbortRequested())
                ::_exit(3);
            ::raise(number);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << number << ", exit " << WEXITSTATUS(status);
        // The child has to die of the very signal it was sent, so that whoever waits for it sees
        // an interrupt and not an ordinary exit.
        EXPECT_EQ(WTERMSIG(status), number);
    }

    ASSERT_EQ(bridge->RunMacro("render.refresh\n"), RendererStatus::Ok);
    const qint64 pid = bridge->ProcessId();
    // The flag set in the children is their own copy. This has to be an ASSERT: with the flag
    // already set, the signal below would end the whole test program.
    ASSERT_FALSE(RendererBridge::IsAbortRequested());
    ::raise(SIGINT);
    EXPECT_TRUE(RendererBridge::IsAbortRequested());
    EXPECT_EQ(bridge->WaitForCommands(1), RendererStatus::Failed);
    EXPECT_FALSE(Alive(pid));
    auto next = NewBridge();
    EXPECT_FALSE(RendererBridge::IsAbortRequested());
}

TEST(RendererBridge, PathsAreQuotedAndThoseThatCouldEndACommandRefused)
{
    EXPECT_EQ(RendererBridge::QuotedPath(QStringLiteral("/tmp/a b/scene.lxo")), "\"/tmp/a b/scene.lxo\"");
    // A quote would end the argument, a line break or a NUL the command, and the rest could run as
    // another one. A refusal is an empty result, so a caller has to check for it before building a
    // command; an empty path is refused as well.
    for (const QString& path : {QStringLiteral("/tmp/a\"b.lxo"), QStringLiteral("/tmp/a\nscene.closeAll"),
                                QStringLiteral("/tmp/a\rb"), QStringLiteral("/tmp/a") + QChar(0) + "b", QString()})
        EXPECT_TRUE(RendererBridge::QuotedPath(path).isEmpty()) << path.toStdString();
}

// ---- The preview channel -------------------------------------------------------------------------

class PreviewChannelTest : public ::testing::Test
{
protected:
    // The order matters: the renderer creates the preview pipe when it runs the macro, and
    // RunMacro returns once that is answered, so the pipe is there to be opened. If a step fails
    // here, gtest does not run the test body.
    void SetUp() override
    {
        bridge = NewBridge();
        path = bridge->ChannelBase() + QStringLiteral(".preview");
        ASSERT_EQ(bridge->RunMacro("previewPipe.start " + RendererBridge::QuotedPath(path) + "\n"), RendererStatus::Ok);
        ASSERT_EQ(channel.OpenPipe(path), RendererStatus::Ok);
    }
    void Frames(const char* mode)
    {
        ASSERT_EQ(bridge->RunMacro(QByteArray("standin.frames ") + mode + "\n"), RendererStatus::Ok);
    }

    // Declared before the channel and so destroyed after it: the channel closes while the renderer
    // still runs.
    std::unique_ptr<RendererBridge> bridge;
    QString path;
    PreviewChannel channel;
};

TEST_F(PreviewChannelTest, RequestsAreAnsweredAndFramesConverted)
{
    std::int32_t id = 0;
    EXPECT_EQ(channel.GetPreviewId(id), RendererStatus::Ok);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(channel.SetQualityDraft(1, 0.5f), RendererStatus::Ok);
    EXPECT_EQ(channel.SetCamera({1, 2, 3}, {0, 90, 0}, 35.f, 0), RendererStatus::Ok);
    // One column and two rows is the smallest frame that shows the order of the rows.
    ASSERT_EQ(channel.SetResolution(1, 2), RendererStatus::Ok);

    std::uint32_t code = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::unique_ptr<std::uint8_t[]> frame;
    ASSERT_EQ(channel.GetFrame(code, width, height, frame), RendererStatus::Ok);
    EXPECT_EQ(code, PreviewChannel::kFrameBytes);
    ASSERT_EQ(std::make_pair(width, height), std::make_pair(1, 2));
    ASSERT_NE(frame, nullptr);
    // Rows of 4 bytes: B, G, R and a zero; the stand-in's pixel (x, y) is (10 + x, 20 + y, 30).
    const std::uint8_t rows[8] = {30, 20, 10, 0, 30, 21, 10, 0};
    // Pixel (0, 0) is red 10, green 20, blue 30 and is stored as 30, 20, 10, 0; the row below
    // differs only in its green of 21.
    EXPECT_EQ(std::memcmp(frame.get(), rows, 8), 0);

    Frames("float");
    ASSERT_EQ(channel.GetFrame(code, width, height, frame), RendererStatus::Ok);
    ASSERT_NE(frame, nullptr);
    // Floating-point pixels arrive as the same four bytes: blue 0, green 127, red 255 and the
    // zero.
    EXPECT_EQ(std::vector<int>(frame.get(), frame.get() + 4), (std::vector<int>{0, 127, 255, 0}));

    Frames("none");
    ASSERT_EQ(channel.GetFrame(code, width, height, frame), RendererStatus::Ok);
    EXPECT_EQ(code, 0x20003101u);
    // No picture is not an error: the status is Ok and the code tells the difference. The pointer
    // still held the previous frame, so the call has to reset it, or a caller would show the old
    // picture as a new one.
    EXPECT_EQ(frame, nullptr);
}

TEST_F(PreviewChannelTest, WrongRepliesHugeFramesAndAClosedChannelFail)
{
    ASSERT_EQ(bridge->RunMacro("standin.badReply\n"), RendererStatus::Ok);
    EXPECT_EQ(channel.SetResolution(4, 4), RendererStatus::Protocol);
    EXPECT_EQ(channel.LastStatus(), RendererStatus::Protocol);

    std::uint32_t code = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::unique_ptr<std::uint8_t[]> frame;
    // Each refusal below gets a new channel, so the failure of one cannot be the reason for the
    // next.
    PreviewChannel huge;
    ASSERT_EQ(huge.OpenPipe(path), RendererStatus::Ok);
    Frames("huge");
    // The size comes from the other process. 100000 x 100000 pixels at 4 bytes are 40,000,000,000
    // bytes, more than 32 bits hold, so the check must not work on a product that has wrapped
    // round.
    EXPECT_EQ(huge.GetFrame(code, width, height, frame), RendererStatus::Protocol)
        << "a frame of 100000 x 100000 pixels is refused before it is allocated";
    EXPECT_EQ(frame, nullptr);

    PreviewChannel cut;
    ASSERT_EQ(cut.OpenPipe(path), RendererStatus::Ok);
    Frames("cut");
    // The channel ends before the frame is complete; the caller gets no partly filled picture.
    EXPECT_EQ(cut.GetFrame(code, width, height, frame), RendererStatus::ChannelClosed);
    EXPECT_EQ(frame, nullptr);

    PreviewChannel nobody;
    // A pipe that was never there is told apart from one that closed in use: Transport here,
    // ChannelClosed above.
    EXPECT_EQ(nobody.OpenPipe(path + QStringLiteral(".none")), RendererStatus::Transport);
}

} // namespace renderer_link_test
