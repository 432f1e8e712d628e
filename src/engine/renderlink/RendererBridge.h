#pragma once

#include "platform/process/LocalChannel.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <cstdint>
#include <memory>

class QProcess;
class QTemporaryDir;

namespace Velira {

class ProcessJob;

// Status words of the renderer link and its preview channel; 0 is success.
namespace RendererStatus {
inline constexpr std::uint32_t Ok = 0;
inline constexpr std::uint32_t PromptWithoutOk = 2;
inline constexpr std::uint32_t ChannelClosed = 64;
inline constexpr std::uint32_t Failed = 0x80000000u;
inline constexpr std::uint32_t OutOfMemory = 0x80000002u;
inline constexpr std::uint32_t Aborted = 0x80000007u;
inline constexpr std::uint32_t StartFailed = 0x8000001Cu;
inline constexpr std::uint32_t Transport = 0x80000041u;
inline constexpr std::uint32_t Protocol = 0x80000042u;
inline constexpr std::uint32_t LinkFailed = 0x84000001u;
} // namespace RendererStatus

// The kind of a reply line, from its first character.
enum class ReplyKind
{
    Ok,     // "+"
    At,     // "@"
    Error,  // "!"
    Info,   // ":"
    Prompt, // ">"
    Fail,   // "-"
    Text,   // anything else, or an empty line
    End,    // no data (for now), or the link was asked to stop
    Failure // the reply channel failed (status LinkFailed)
};

// Starts the external command-line renderer as a child process and drives it over its command
// channel: each batch of commands goes into a macro file that the renderer is told to run; its reply
// lines are read and classified, and the bridge waits for the renderer's prompt.
//
// The renderer is started through QProcess with an argument list (never a shell), in a process
// group of its own and at a lower priority, with "-telnet:pipe@<base>": it serves the command channel
// at "<base>.cmd" and its replies at "<base>.out", local sockets in a folder that only this user can
// enter and whose name is not known in advance. Macro files are made in that folder and removed once
// run. Every command line travels NUL-terminated. Stopping ends only this child, by its pid, after a
// bounded wait.
//
// One thread at a time uses a bridge (the preview thread); the abort flag may be set from anywhere.
class RendererBridge
{
public:
    RendererBridge();
    // Asks the renderer to close its scenes and quit, waits a bounded time, ends it when it has not
    // quit, and removes the macro files and the channel folder.
    ~RendererBridge();
    RendererBridge(const RendererBridge&) = delete;
    RendererBridge& operator=(const RendererBridge&) = delete;

    // The renderer program's full path.
    void SetExecutable(const QString& path) { executable = path; }
    // The job the renderer is started in, so that it ends with the job's owner (the render window);
    // none starts it on its own.
    void SetJob(ProcessJob* owner) { job = owner; }
    // Starts the renderer unless it runs and connects to its channels.
    std::uint32_t Launch();
    // Sends command text, every line feed replaced by a NUL.
    std::uint32_t SendText(const QByteArray& text);
    // The next reply line and its kind.
    std::uint32_t ReadReply(ReplyKind& kind, QByteArray& text);
    // Waits for count prompts; PromptWithoutOk when one came without an ok line before it.
    std::uint32_t WaitForCommands(int count);
    // Waits for the renderer to end, after asking it to quit when quit is set.
    std::uint32_t WaitForExit(bool quit);
    // Writes the commands into a new macro file and tells the renderer to run it.
    std::uint32_t WriteMacro(const QByteArray& commands);
    // Launch when needed, write and run the macro, wait for its prompt; the macro file is removed
    // once the renderer has answered.
    std::uint32_t RunMacro(const QByteArray& commands);
    // Ends the renderer (its pid only) and closes the channels.
    void Terminate();

    // The path a command names, quoted for the renderer; empty (refused) when the path holds a
    // quote, a line break or a NUL, which could end the command early or add another one.
    static QByteArray QuotedPath(const QString& path);

    // Reads and waits of every bridge stop while it is set; a new bridge clears it. An interrupt
    // (SIGINT, or SIGQUIT from the keyboard) sets it once the first bridge was made; a second
    // interrupt while it is set ends the program as the signal would have without the bridge.
    static void RequestAbort() { abortRequested = true; }
    static bool IsAbortRequested() { return abortRequested; }

    // The channel base path ("<folder>/renderer"), the renderer's process id (0 without one) and the
    // macro files not yet removed.
    QString ChannelBase() const;
    qint64 ProcessId() const;
    bool IsRunning() const;
    const QStringList& MacroFiles() const { return macroFiles; }
    // The renderer's bucket folders in the channel folder, made with the bridge.
    QString BucketFolder() const;
    QString IrradianceBucketFolder() const;

    // How long a reply read waits before it counts as no data, and the bounded wait for the renderer
    // to quit.
    static constexpr int kReadWaitMs = 200;
    static constexpr int kQuitWaitMs = 10000;
    static constexpr int kConnectAttempts = 241;
    static constexpr int kConnectPauseMs = 250;

private:
    bool ProcessEnded();
    void RemoveMacro(const QString& path);
    static void InstallInterruptHandlers();
    static void OnInterrupt(int number);

    static inline std::atomic<bool> abortRequested{false};

    QString executable;
    ProcessJob* job = nullptr;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QProcess> process;
    LocalChannel commandChannel;
    LocalChannel replyChannel;
    // The last block read and the start of its next unread line.
    QByteArray replies;
    qsizetype readPosition = 0;
    bool greetingConsumed = false;
    QStringList macroFiles;
};

} // namespace Velira
