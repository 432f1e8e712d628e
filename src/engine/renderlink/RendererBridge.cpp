#include "engine/renderlink/RendererBridge.h"

#include "platform/process/ProcessJob.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTemporaryFile>
#include <QtCore/QThread>

#include <csignal>
#include <mutex>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Velira {

namespace {

Q_LOGGING_CATEGORY(lcRenderer, "velira.renderer", QtInfoMsg)

constexpr qsizetype kBlockBytes = 4095;

// The interrupts that stop the renderer's waits, and what they did before the bridge took them.
constexpr int kInterrupts[] = {SIGINT, SIGQUIT};
struct sigaction previousActions[std::size(kInterrupts)];
// The renderer's greeting may take its time while the program starts; it is awaited this long.
constexpr int kGreetingWaitMs = 60000;

ReplyKind KindOf(char first)
{
    switch (first) {
    case '+':
        return ReplyKind::Ok;
    case '@':
        return ReplyKind::At;
    case '!':
        return ReplyKind::Error;
    case ':':
        return ReplyKind::Info;
    case '>':
        return ReplyKind::Prompt;
    case '-':
        return ReplyKind::Fail;
    default:
        return ReplyKind::Text;
    }
}

} // namespace

RendererBridge::RendererBridge()
{
    abortRequested = false;
    // A folder only this user can enter, with a name nobody knows beforehand: the channels and the
    // macro files live there, out of reach of other users' programs.
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velira-renderer-XXXXXX"));
    // The renderer keeps its buckets there; a folder it cannot have only costs it the buckets.
    if (folder->isValid()) {
        QDir(folder->path()).mkdir(QStringLiteral("Buckets"));
        QDir(folder->path()).mkdir(QStringLiteral("IrrBuckets"));
    }
    InstallInterruptHandlers();
}

QString RendererBridge::BucketFolder() const
{
    return folder != nullptr && folder->isValid() ? folder->filePath(QStringLiteral("Buckets")) : QString();
}

QString RendererBridge::IrradianceBucketFolder() const
{
    return folder != nullptr && folder->isValid() ? folder->filePath(QStringLiteral("IrrBuckets")) : QString();
}

void RendererBridge::InstallInterruptHandlers()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action
        {};
        action.sa_handler = &RendererBridge::OnInterrupt;
        sigemptyset(&action.sa_mask);
        // Interrupted reads and waits go on and find the flag.
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(kInterrupts); ++i)
            ::sigaction(kInterrupts[i], &action, &previousActions[i]);
    });
}

void RendererBridge::OnInterrupt(int number)
{
    const bool again = abortRequested.exchange(true);
    for (std::size_t i = 0; i < std::size(kInterrupts); ++i) {
        if (kInterrupts[i] != number)
            continue;
        const struct sigaction& previous = previousActions[i];
        if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN)
            return;
        if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_DFL) {
            // The first interrupt stops the renderer's waits; one more does what it always did.
            if (again) {
                ::sigaction(number, &previous, nullptr);
                ::raise(number);
            }
            return;
        }
        if ((previous.sa_flags & SA_SIGINFO) == 0)
            previous.sa_handler(number);
        return;
    }
}

RendererBridge::~RendererBridge()
{
    if (process != nullptr)
        WaitForExit(true);
    Terminate();
    for (const QString& path : QStringList(macroFiles))
        RemoveMacro(path);
}

QString RendererBridge::ChannelBase() const
{
    return folder != nullptr && folder->isValid() ? folder->filePath(QStringLiteral("renderer")) : QString();
}

qint64 RendererBridge::ProcessId() const
{
    return process != nullptr ? process->processId() : 0;
}

bool RendererBridge::IsRunning() const
{
    return process != nullptr && process->state() != QProcess::NotRunning;
}

bool RendererBridge::ProcessEnded()
{
    if (process == nullptr || process->state() == QProcess::NotRunning)
        return true;
    return process->waitForFinished(0);
}

QByteArray RendererBridge::QuotedPath(const QString& path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('"')) || path.contains(QLatin1Char('\n')) ||
        path.contains(QLatin1Char('\r')) || path.contains(QChar(0)))
        return {};
    return '"' + QFile::encodeName(path) + '"';
}

std::uint32_t RendererBridge::Launch()
{
    if (process != nullptr && !ProcessEnded() && commandChannel.IsOpen())
        return RendererStatus::Ok;
    if (process != nullptr)
        Terminate();
    const QString base = ChannelBase();
    if (base.isEmpty() || executable.isEmpty())
        return RendererStatus::StartFailed;

    process = std::make_unique<QProcess>();
    const QStringList arguments{QStringLiteral("-telnet:pipe@") + base};
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Its own process group, so that a signal meant for the program's group leaves it alone, and a
    // lower priority than the program's windows.
    const auto ownGroupAndPriority = [] {
        ::setpgid(0, 0);
        ::setpriority(PRIO_PROCESS, 0, 10);
    };
    bool started = false;
    if (job != nullptr) {
        started = job->Start(*process, executable, arguments, ownGroupAndPriority, 10000);
    } else {
        process->setProgram(executable);
        process->setArguments(arguments);
        process->setChildProcessModifier(ownGroupAndPriority);
        process->start();
        started = process->waitForStarted(10000);
    }
    if (!started) {
        process.reset();
        return RendererStatus::StartFailed;
    }
    // Every renderer greets once when it starts; a restarted one too, or its greeting would be taken
    // for the answers to the next commands.
    greetingConsumed = false;

    // The renderer opens its two channels one after the other, so the second may not be served yet
    // when the first already is: each is waited for in turn.
    const auto connect = [&](LocalChannel& channel, const QString& path) {
        for (int attempt = 0; !channel.Connect(path); ++attempt) {
            // A renderer that is gone will never serve its channel.
            if (attempt + 1 >= kConnectAttempts || abortRequested || ProcessEnded())
                return false;
            QThread::msleep(kConnectPauseMs);
        }
        return true;
    };
    if (!connect(commandChannel, base + QStringLiteral(".cmd")))
        return RendererStatus::LinkFailed;
    if (!connect(replyChannel, base + QStringLiteral(".out"))) {
        commandChannel.Close();
        return RendererStatus::LinkFailed;
    }
    replies.clear();
    readPosition = 0;
    if (SendText("log.toConsole true\n") != RendererStatus::Ok)
        return RendererStatus::LinkFailed;
    return RendererStatus::Ok;
}

std::uint32_t RendererBridge::SendText(const QByteArray& text)
{
    QByteArray lines = text;
    lines.replace('\n', '\0');
    return commandChannel.WriteAll(lines.constData(), lines.size()) ? RendererStatus::Ok : RendererStatus::LinkFailed;
}

std::uint32_t RendererBridge::ReadReply(ReplyKind& kind, QByteArray& text)
{
    text.clear();
    // The channel is a byte stream: a line may come in pieces, so a line counts only once its NUL
    // has arrived, and nothing that arrived with a prompt is dropped.
    while (replies.indexOf('\0', readPosition) < 0) {
        if (abortRequested) {
            kind = ReplyKind::End;
            return RendererStatus::Ok;
        }
        char block[kBlockBytes];
        const std::int64_t read = replyChannel.Read(block, kBlockBytes, kReadWaitMs);
        if (read == LocalChannel::kFailed) {
            kind = ReplyKind::Failure;
            return RendererStatus::LinkFailed;
        }
        if (read == LocalChannel::kTimedOut || read == 0) {
            kind = ReplyKind::End;
            return RendererStatus::Ok;
        }
        replies = replies.mid(readPosition) + QByteArray(block, qsizetype(read));
        readPosition = 0;
    }
    const qsizetype end = replies.indexOf('\0', readPosition);
    const QByteArray line = replies.mid(readPosition, end - readPosition);
    kind = line.isEmpty() ? ReplyKind::Text : KindOf(line.front());
    if (kind == ReplyKind::Prompt) {
        // The prompt character and its blank; what follows on the line is the next line.
        text = line;
        readPosition += std::min<qsizetype>(2, line.size());
        if (readPosition == end)
            ++readPosition;
        return RendererStatus::Ok;
    }
    readPosition = end + 1;
    text = line;
    if (text.endsWith('\r'))
        text.chop(1);
    else if (readPosition < replies.size() && replies[readPosition] == '\r')
        ++readPosition;
    return RendererStatus::Ok;
}

std::uint32_t RendererBridge::WaitForCommands(int count)
{
    ReplyKind kind = ReplyKind::End;
    QByteArray text;
    if (!greetingConsumed) {
        QElapsedTimer waited;
        waited.start();
        int prompts = 0;
        while (prompts < 2) {
            const std::uint32_t status = ReadReply(kind, text);
            if (status != RendererStatus::Ok)
                break;
            if (kind == ReplyKind::Prompt)
                ++prompts;
            else if (kind == ReplyKind::End && (abortRequested || ProcessEnded() || waited.hasExpired(kGreetingWaitMs)))
                break;
        }
        greetingConsumed = true;
    }
    if (abortRequested) {
        Terminate();
        return RendererStatus::Failed;
    }
    bool okSeen = false;
    bool promptWithoutOk = false;
    for (;;) {
        if (ProcessEnded()) {
            Terminate();
            return RendererStatus::Failed;
        }
        for (;;) {
            const std::uint32_t status = ReadReply(kind, text);
            if (status != RendererStatus::Ok || kind == ReplyKind::End)
                break;
            qCDebug(lcRenderer) << text;
            if (kind == ReplyKind::Ok) {
                okSeen = true;
            } else if (kind == ReplyKind::Fail) {
                okSeen = false;
            } else if (kind == ReplyKind::Prompt) {
                promptWithoutOk = promptWithoutOk || !okSeen;
                if (--count <= 0)
                    return promptWithoutOk ? RendererStatus::PromptWithoutOk : RendererStatus::Ok;
            }
        }
        if (abortRequested)
            return RendererStatus::Aborted;
    }
}

std::uint32_t RendererBridge::WaitForExit(bool quit)
{
    if (process == nullptr)
        return RendererStatus::Ok;
    if (quit && !ProcessEnded() && SendText("!scene.closeAll\napp.quit\n") != RendererStatus::Ok) {
        Terminate();
        return RendererStatus::LinkFailed;
    }
    // A renderer that does not quit in time is ended rather than waited for without end.
    for (int waited = 0; process->state() != QProcess::NotRunning && !process->waitForFinished(1000); waited += 1000) {
        if (abortRequested) {
            Terminate();
            return RendererStatus::Aborted;
        }
        if (waited + 1000 >= kQuitWaitMs) {
            Terminate();
            return RendererStatus::Failed;
        }
        ReplyKind kind = ReplyKind::End;
        QByteArray text;
        while (ReadReply(kind, text) == RendererStatus::Ok && kind != ReplyKind::End) {
        }
    }
    const bool clean = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    return clean ? RendererStatus::Ok : RendererStatus::Failed;
}

std::uint32_t RendererBridge::WriteMacro(const QByteArray& commands)
{
    if (folder == nullptr || !folder->isValid())
        return RendererStatus::LinkFailed;
    QTemporaryFile file(folder->filePath(QStringLiteral("LXMXXXXXX.tmp")));
    file.setAutoRemove(false);
    if (!file.open())
        return RendererStatus::LinkFailed;
    const QString path = file.fileName();
    macroFiles.push_back(path);
    const QByteArray text = "#LXMacro#\n" + commands;
    const bool written = file.write(text) == text.size();
    file.close();
    const QByteArray quoted = QuotedPath(path);
    if (!written || quoted.isEmpty())
        return RendererStatus::LinkFailed;
    return SendText('@' + quoted + '\n');
}

std::uint32_t RendererBridge::RunMacro(const QByteArray& commands)
{
    std::uint32_t status = Launch();
    if (status != RendererStatus::Ok)
        return status;
    const qsizetype before = macroFiles.size();
    status = WriteMacro(commands);
    if (status == RendererStatus::Ok)
        status = WaitForCommands(1);
    // Once the renderer has answered (or is gone) the file has served its purpose.
    if (macroFiles.size() > before)
        RemoveMacro(macroFiles.back());
    return status;
}

void RendererBridge::Terminate()
{
    if (process != nullptr) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
        process.reset();
    }
    commandChannel.Close();
    replyChannel.Close();
    replies.clear();
    readPosition = 0;
}

void RendererBridge::RemoveMacro(const QString& path)
{
    QFile::remove(path);
    macroFiles.removeAll(path);
}

} // namespace Velira
