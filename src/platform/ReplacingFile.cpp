/*
 * Replaces files so that a reader of the target finds the old content or the new, not a
 * half-written mix. Open makes a temporary file beside the target, the caller fills it through a C
 * stream, a QIODevice or its path, Complete flushes, syncs and closes it, and PutInPlace renames
 * it over the target. A failure on the way removes the temporary and leaves the cause in error. A
 * Group completes all its files before it renames the first, and keeps the old ones under second
 * names until the last is in place. Journal entries name the temporaries, so that a later run can
 * remove what a dead process left.
 */
#include "platform/ReplacingFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velira {

namespace detail_replacing_file {

// The context is given at run time, so callers mark their literals with QT_TRANSLATE_NOOP under
// the same context for the translation tools to find them.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ReplacingFile", text);
}

// What the system says of an error, as the user reads it ("No space left on device").
QString Cause(int systemError)
{
    // An error number of 0 would read as success in a failure message, so it is shown as a general
    // input/output error.
    return QString::fromLocal8Bit(std::strerror(systemError != 0 ? systemError : EIO));
}

QString NotCreated(int systemError)
{
    return Tr(QT_TRANSLATE_NOOP("ReplacingFile", "The file could not be created: %1")).arg(Cause(systemError));
}

QString NotWritten(int systemError)
{
    return Tr(QT_TRANSLATE_NOOP("ReplacingFile", "The file could not be written: %1")).arg(Cause(systemError));
}

QString NotPutInPlace(int systemError)
{
    return Tr(QT_TRANSLATE_NOOP("ReplacingFile", "The file could not be put in place: %1")).arg(Cause(systemError));
}

// ---- Faults of the tests ------------------------------------------------------------------------
struct RegisteredFault
{
    int id = 0;
    ReplacingFile::Fault fault;
    QRegularExpression pattern;
    // Counts the opens whose name matched, those skipped included; hits counts only the times the
    // fault really took effect.
    int seen = 0;
    int hits = 0;
};

std::mutex& FaultMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Callers hold FaultMutex while they touch the list, because files may be opened and faults
// registered on different threads.
std::vector<RegisteredFault>& Faults()
{
    static std::vector<RegisteredFault> faults;
    return faults;
}

int& NextFaultId()
{
    static int next = 0;
    return next;
}

// The fault that applies to a file opened for target now, with the id to count its hits under.
std::optional<std::pair<int, ReplacingFile::Fault>> TakeFault(const QString& target)
{
    const std::lock_guard<std::mutex> lock(FaultMutex());
    const QString name = QFileInfo(target).fileName();
    // The newest registration is asked first, so a fault set in an inner scope wins over an outer
    // one for the same name.
    for (auto it = Faults().rbegin(); it != Faults().rend(); ++it) {
        if (!it->fault.fileNamePattern.isEmpty() && !it->pattern.match(name).hasMatch())
            continue;
        // With skip 2 the first two matching opens raise seen to 1 and 2 and pass; the third makes
        // it 3 and takes the fault, as does each later one. A skipped open still goes on to the
        // older registrations.
        if (++it->seen <= it->fault.skip)
            continue;
        return std::make_pair(it->id, it->fault);
    }
    return std::nullopt;
}

void CountHit(int id)
{
    const std::lock_guard<std::mutex> lock(FaultMutex());
    for (RegisteredFault& entry : Faults()) {
        if (entry.id == id)
            ++entry.hits;
    }
}
// ---------------------------------------------------------------------------------------------

// The temporary file's name beside the target: hidden, and with the target's suffix, so that a
// library that picks its format by the suffix picks the target's.
QString TemporaryName(const QFileInfo& target)
{
    const QString suffix = target.suffix();
    QString base = target.completeBaseName();
    // A long base is shortened so that the dot, the dash and the tag do not push the name further
    // towards the file system's length limit.
    if (base.size() > 100)
        base = base.left(100);
    const quint32 random = QRandomGenerator::global()->generate();
    // A 32-bit number has at most seven digits in base 36, and padding makes it exactly seven,
    // which IsTemporaryName relies on. For model.tar.gz and the number 35 the result is
    // .model.tar-000000z.gz.
    const QString tag = QString::number(random, 36).rightJustified(7, QLatin1Char('0'));
    return QLatin1Char('.') + base + QLatin1Char('-') + tag +
           (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// The temporary file's name as TemporaryName makes it: what the journal's clean-up may remove.
bool IsTemporaryName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+-[0-9a-z]{7}(\\.[^./]+)?$"));
    return pattern.match(name).hasMatch();
}

// ---- The journal -------------------------------------------------------------------------------
std::mutex& JournalMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString& JournalFolder()
{
    static QString folder;
    return folder;
}

// Shared by NoteTemporary, which names entries with it, and RemoveJournaledTemporaries, which
// lists by it; the two must agree.
constexpr const char* kJournalEntryPrefix = "pending-";

// Writes the temporary file down; the entry's path, or empty without a journal. Not synced: an
// entry must outlive the process, which the system's cache does, not a power cut.
QString NoteTemporary(const QString& temporaryPath)
{
    // The folder is copied under the lock, so the lock is not held during the file work below.
    QString folder;
    {
        const std::lock_guard<std::mutex> lock(JournalMutex());
        folder = JournalFolder();
    }
    if (folder.isEmpty())
        return QString();
    const QByteArray path = QFile::encodeName(temporaryPath);
    // Hashing the path gives a flat name without slashes, and the same path always gets the same
    // entry.
    const QString entry = folder + QLatin1Char('/') + QLatin1String(kJournalEntryPrefix) +
                          QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex());
    const int descriptor =
        ::open(QFile::encodeName(entry).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return QString();
    // A path written only in part could name another file, so a short write drops the entry. The
    // caller then goes on without one; the journal is a help, not a condition for writing.
    const bool written = ::write(descriptor, path.constData(), std::size_t(path.size())) == path.size();
    ::close(descriptor);
    if (!written) {
        ::unlink(QFile::encodeName(entry).constData());
        return QString();
    }
    return entry;
}

// Clearing the path makes a second call do nothing, so the clean-up paths can call this without
// asking whether it was done before.
void CrossOff(QString& entry)
{
    if (!entry.isEmpty())
        ::unlink(QFile::encodeName(entry).constData());
    entry.clear();
}

// A second name beside target for the file that stands there, so that a group can give it back:
// a hard link, or where the file system has none a copy. False (errno set) when neither can be made.
bool KeepAside(const QString& target, QString& path, QString& journalEntry)
{
    const QFileInfo info(target);
    const QByteArray from = QFile::encodeName(target);
    // Only a name already taken leads to another round, with a new random tag; after 32 of them
    // the function gives up with EEXIST.
    for (int attempt = 0; attempt < 32; ++attempt) {
        const QString candidate = info.absolutePath() + QLatin1Char('/') + TemporaryName(info);
        const QByteArray to = QFile::encodeName(candidate);
        if (::link(from.constData(), to.constData()) == 0) {
            path = candidate;
            journalEntry = NoteTemporary(candidate);
            return true;
        }
        if (errno == EEXIST)
            continue;
        // These four errors mean that a hard link cannot be made here, which a copy gets round;
        // for any other the copy is not tried.
        if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK)
            return false;
        const int source = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
        if (source < 0)
            return false;
        const int copy = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (copy < 0) {
            // Closing the source may change errno, which both the test below and the caller's
            // message need.
            const int failure = errno;
            ::close(source);
            errno = failure;
            if (failure == EEXIST)
                continue;
            return false;
        }
        journalEntry = NoteTemporary(candidate);
        char buffer[1 << 16];
        bool copied = true;
        for (;;) {
            const ssize_t count = ::read(source, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0) {
                // A count of 0 is the end of the file and so success; a negative one is a read
                // error.
                copied = count == 0;
                break;
            }
            // A write may take less than asked: of 65536 bytes it may take 40000, and the next
            // round then writes 25536 from offset 40000.
            for (ssize_t done = 0; copied && done < count;) {
                const ssize_t written = ::write(copy, buffer + done, std::size_t(count - done));
                if (written < 0 && errno == EINTR)
                    continue;
                copied = written > 0;
                done += written > 0 ? written : 0;
            }
            if (!copied)
                break;
        }
        const int failure = errno;
        ::close(source);
        // The copy is closed even after a failure, and an error from closing counts too, since
        // some write errors show only then.
        copied = ::close(copy) == 0 && copied;
        if (!copied) {
            ::unlink(to.constData());
            CrossOff(journalEntry);
            errno = failure != 0 ? failure : EIO;
            return false;
        }
        path = candidate;
        return true;
    }
    errno = EEXIST;
    return false;
}

// A QIODevice that writes through the C stream, so that both faces share one buffer and one
// error state.
class StreamDevice final : public QIODevice
{
public:
    StreamDevice(FILE* stream, int descriptor) : stream(stream), descriptor(descriptor)
    {
        // Unbuffered keeps QIODevice from holding bytes of its own; otherwise they could miss the
        // stream's flush or land out of order with direct stream writes.
        QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }

    qint64 size() const override
    {
        // Bytes still in the stream's buffer are not yet part of the file's size, so they are
        // flushed before fstat asks for it.
        std::fflush(stream);
        struct stat status = {};
        return ::fstat(descriptor, &status) == 0 ? qint64(status.st_size) : 0;
    }

    bool seek(qint64 position) override
    {
        // QIODevice keeps its own position beside the stream's, and both have to move or the next
        // read or write would go astray.
        return QIODevice::seek(position) && ::fseeko(stream, off_t(position), SEEK_SET) == 0;
    }

protected:
    qint64 readData(char* data, qint64 maximum) override
    {
        const std::size_t count = std::fread(data, 1, std::size_t(maximum), stream);
        // No bytes without a stream error is the end of the file and gives 0; only a real error
        // gives -1.
        return count == 0 && std::ferror(stream) != 0 ? -1 : qint64(count);
    }

    qint64 writeData(const char* data, qint64 length) override
    {
        const std::size_t count = std::fwrite(data, 1, std::size_t(length), stream);
        // A full count means only that the stream took the bytes. An error on the way to the disk
        // may show later, at a flush, and is then caught by Good or Complete.
        if (qint64(count) < length) {
            setErrorString(NotWritten(errno));
            return -1;
        }
        return length;
    }

private:
    FILE* stream;
    int descriptor;
};

} // namespace detail_replacing_file

// All that belongs to one open file. It exists from a successful Open until PutInPlace or Discard,
// so a null state means not open. The C stream holds its address as the cookie, so it must stay
// where it is for as long as the stream lives.
struct ReplacingFile::State
{
    ReplacingFile::Face face = ReplacingFile::Face::Stream;
    QString temporaryPath;
    // Open from Open to Complete for the stream face; for the path face it is -1 until Complete
    // opens the file again.
    int descriptor = -1;
    FILE* stream = nullptr;
    std::unique_ptr<detail_replacing_file::StreamDevice> device;
    // The first system error a write met; later writes fail at once with it.
    int writeError = 0;
    // Bytes the descriptor has taken over all writes, against which a write fault's afterBytes is
    // measured.
    qint64 written = 0;
    QString failure;
    std::optional<std::pair<int, ReplacingFile::Fault>> fault;
    // The journal's entry of the temporary file; empty without a journal.
    QString journalEntry;
    // Whole, closed and checked: only the rename is left.
    bool completed = false;

    bool Faulted(ReplacingFile::Fault::Step step) const { return fault && fault->second.step == step; }
    // Call only after Faulted has said yes: it reads the fault without testing that there is one.
    int Hit()
    {
        detail_replacing_file::CountHit(fault->first);
        return fault->second.systemError;
    }
};

namespace detail_replacing_file {

// The C stream's write: every byte or an error the stream keeps (a short count sets its error).
ssize_t WriteCookie(void* cookie, const char* buffer, std::size_t size)
{
    auto& state = *static_cast<ReplacingFile::State*>(cookie);
    if (state.writeError != 0) {
        errno = state.writeError;
        // A stream made by fopencookie expects 0, not a negative number, from a write that failed.
        return 0;
    }
    std::size_t allowed = size;
    bool faulted = false;
    if (state.Faulted(ReplacingFile::Fault::Step::Write)) {
        // With afterBytes 100 and 80 bytes written, a write of 50 has 20 left: 20 bytes go to the
        // file and then the fault strikes. A write that ends exactly at 100 still passes.
        const qint64 left = std::max<qint64>(0, state.fault->second.afterBytes - state.written);
        if (qint64(size) > left) {
            allowed = std::size_t(left);
            faulted = true;
        }
    }
    std::size_t done = 0;
    while (done < allowed) {
        const ssize_t count = ::write(state.descriptor, buffer + done, allowed - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            state.writeError = count < 0 ? errno : EIO;
            break;
        }
        done += std::size_t(count);
    }
    state.written += qint64(done);
    // A real error met while writing the allowed part takes precedence, and the fault is then not
    // counted as hit.
    if (faulted && state.writeError == 0)
        state.writeError = state.Hit();
    if (state.writeError != 0)
        errno = state.writeError;
    return ssize_t(done);
}

// Only an interrupted read is repeated; 0 at the end of the file and -1 on an error go back as the
// stream expects them.
ssize_t ReadCookie(void* cookie, char* buffer, std::size_t size)
{
    auto& state = *static_cast<ReplacingFile::State*>(cookie);
    for (;;) {
        const ssize_t count = ::read(state.descriptor, buffer, size);
        if (count < 0 && errno == EINTR)
            continue;
        return count;
    }
}

// The stream learns its new position from the offset written back here, which matters for seeks
// relative to the current position or the end.
int SeekCookie(void* cookie, off64_t* offset, int whence)
{
    auto& state = *static_cast<ReplacingFile::State*>(cookie);
    const off64_t result = ::lseek64(state.descriptor, *offset, whence);
    if (result < 0)
        return -1;
    *offset = result;
    return 0;
}

int CloseCookie(void*)
{
    return 0; // the descriptor is closed, and its errors checked, by the commit
}

} // namespace detail_replacing_file

// Resolving the link here also puts the temporary in the folder of the real file, where the final
// rename stays within one folder. Nothing is created before Open.
ReplacingFile::ReplacingFile(const QString& path) : target(path)
{
    // A link stays a link: the file it names is replaced.
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString linked = info.symLinkTarget();
        if (!linked.isEmpty())
            target = linked;
    }
}

// A file that was never put in place vanishes here and leaves its target as it was.
ReplacingFile::~ReplacingFile()
{
    Discard();
}

// Starts over if a file is already open: the earlier temporary is discarded first. On failure no
// state is kept, so IsOpen is false and error tells why.
bool ReplacingFile::Open(Face face)
{
    using namespace detail_replacing_file;
    Discard();
    error.clear();
    const QFileInfo info(target);
    if (target.isEmpty()) {
        error = NotCreated(ENOENT);
        return false;
    }
    // A file cannot be renamed over a folder, so this is refused before anything is written.
    if (info.isDir()) {
        error = NotCreated(EISDIR);
        return false;
    }
    auto opened = std::make_unique<State>();
    opened->face = face;
    int descriptor = -1;
    for (int attempt = 0; attempt < 32 && descriptor < 0; ++attempt) {
        opened->temporaryPath = info.absolutePath() + QLatin1Char('/') + TemporaryName(info);
        // O_EXCL makes sure the file is new, and a name already taken only costs another attempt.
        // The umask narrows mode 0666; Complete later copies the mode of an existing target.
        descriptor = ::open(QFile::encodeName(opened->temporaryPath).constData(),
                            O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor < 0 && errno != EEXIST) {
            error = NotCreated(errno);
            return false;
        }
    }
    if (descriptor < 0) {
        error = NotCreated(EEXIST);
        return false;
    }
    opened->descriptor = descriptor;
    // Written down only once it is ours: an entry never names a file someone else made.
    opened->journalEntry = NoteTemporary(opened->temporaryPath);
    // Taken once per open and kept as a copy, so one file meets the same fault through all its
    // steps.
    opened->fault = TakeFault(target);
    if (face == Face::Stream) {
        const cookie_io_functions_t functions{ReadCookie, WriteCookie, SeekCookie, CloseCookie};
        // The cookie is the State itself. Moving the unique_ptr into the member below does not
        // move the object, so the address stays good.
        opened->stream = ::fopencookie(opened.get(), "w+", functions);
        if (opened->stream == nullptr) {
            error = NotCreated(errno);
            ::close(descriptor);
            ::unlink(QFile::encodeName(opened->temporaryPath).constData());
            CrossOff(opened->journalEntry);
            return false;
        }
        std::setvbuf(opened->stream, nullptr, _IOFBF, 1 << 16);
    } else {
        // The writer opens the file by its name; the descriptor is not needed until the commit.
        ::close(descriptor);
        // With -1 here Discard does not close the number a second time, when it may already belong
        // to another file.
        opened->descriptor = -1;
    }
    state = std::move(opened);
    return true;
}

bool ReplacingFile::IsOpen() const
{
    return state != nullptr;
}

FILE* ReplacingFile::Stream() const
{
    return state != nullptr ? state->stream : nullptr;
}

// Null for the path face. The device is made on the first call and belongs to the state, so the
// pointer must not be used once Complete or Discard has run.
QIODevice* ReplacingFile::Device()
{
    if (state == nullptr || state->stream == nullptr)
        return nullptr;
    if (!state->device)
        state->device = std::make_unique<detail_replacing_file::StreamDevice>(state->stream, state->descriptor);
    return state->device.get();
}

QString ReplacingFile::TemporaryPath() const
{
    return state != nullptr ? state->temporaryPath : QString();
}

// The count from fwrite is not looked at, because a failed write marks the stream, which Good
// tests. True may still mean buffered bytes only; the flush in Complete gives the final word.
bool ReplacingFile::Write(const QByteArray& bytes)
{
    if (state == nullptr || state->stream == nullptr)
        return false;
    if (!bytes.isEmpty())
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), state->stream);
    return Good();
}

// For the path face the writes are not seen here, so only a call to Fail turns this false before
// Complete.
bool ReplacingFile::Good() const
{
    return state != nullptr && state->failure.isEmpty() && state->writeError == 0 &&
           (state->stream == nullptr || std::ferror(state->stream) == 0);
}

// The first cause stays and later ones are ignored. Nothing is removed yet; Complete reports the
// cause and discards the file.
void ReplacingFile::Fail(const QString& cause)
{
    if (state != nullptr && state->failure.isEmpty())
        state->failure =
            !cause.isEmpty()
                ? cause
                : detail_replacing_file::Tr(QT_TRANSLATE_NOOP("ReplacingFile", "The file could not be written."));
}

bool ReplacingFile::Finish(const QString& failure)
{
    // The text is copied before Discard, since the caller may pass the state's own failure string,
    // which goes with the state.
    error = failure;
    Discard();
    return false;
}

// One file needs no aside: a rename that fails leaves the old target standing.
bool ReplacingFile::Commit(const Check& check)
{
    return Complete(check) && PutInPlace(nullptr);
}

// The order matters: flush before sync, sync before close, and close before the check, so that the
// check reads the finished file by its name. Any failure goes through Finish, which removes the
// temporary; success leaves it waiting for PutInPlace.
bool ReplacingFile::Complete(const Check& check)
{
    using namespace detail_replacing_file;
    if (state == nullptr) {
        // After a failed Open or an earlier failure the cause is already in error and is kept;
        // only without one is a bad descriptor reported.
        if (error.isEmpty())
            error = NotWritten(EBADF);
        return false;
    }
    State& s = *state;
    // A second call succeeds at once, without running its check.
    if (s.completed)
        return true;
    // A write the system refused (a full disk) is the cause even when the writer gave up over it.
    if (s.stream != nullptr) {
        // Cleared so that a stream error from long before is not reported with an unrelated errno;
        // 0 then reads as a general input/output error.
        errno = 0;
        const bool flushed = std::fflush(s.stream) == 0;
        if (!flushed || std::ferror(s.stream) != 0 || s.writeError != 0)
            return Finish(NotWritten(s.writeError != 0 ? s.writeError : errno));
    }
    if (!s.failure.isEmpty())
        return Finish(s.failure);
    if (s.stream == nullptr) {
        // The writer had only the path, so the file is opened again here for the sync and the
        // mode; this fails if the writer removed it.
        s.descriptor = ::open(QFile::encodeName(s.temporaryPath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (s.descriptor < 0)
            return Finish(NotWritten(errno));
        struct stat written = {};
        // Writes by path do not pass through WriteCookie, so the fault is judged by the final
        // size: with afterBytes 100 a file of 150 bytes fails and one of 100 passes.
        if (::fstat(s.descriptor, &written) == 0 && s.Faulted(Fault::Step::Write) &&
            qint64(written.st_size) > s.fault->second.afterBytes)
            return Finish(NotWritten(s.Hit()));
    }

    // What is still on its way to the disk fails here on some file systems (a full disk over the
    // network, a quota): only a file the system has taken whole may replace the old one.
    if (s.Faulted(Fault::Step::Close))
        return Finish(NotWritten(s.Hit()));
    // EINVAL and EROFS say that this file cannot be synced at all, not that data was lost, so they
    // do not stop the commit.
    if (::fsync(s.descriptor) != 0 && errno != EINVAL && errno != EROFS)
        return Finish(NotWritten(errno));
    // The new file takes over the permissions of the regular file it replaces: st_mode 0100640
    // masked with 07777 gives 0640. Without an old file it keeps those it was created with.
    struct stat previous = {};
    if (::stat(QFile::encodeName(target).constData(), &previous) == 0 && S_ISREG(previous.st_mode))
        ::fchmod(s.descriptor, previous.st_mode & 07777);
    if (s.stream != nullptr) {
        // The device writes through the stream and so goes first. Closing the stream leaves the
        // descriptor open, because CloseCookie does nothing.
        s.device.reset();
        std::fclose(s.stream);
        s.stream = nullptr;
    }
    const int closed = ::close(s.descriptor);
    // Reset before the error test, so that the Discard inside Finish does not close it again. An
    // interrupted close has released the descriptor on Linux and counts as done.
    s.descriptor = -1;
    if (closed != 0 && errno != EINTR)
        return Finish(NotWritten(errno));

    // The check gets the temporary's path and answers with an empty string when content, or else
    // the reason; a refusal leaves the target untouched.
    if (check) {
        const QString why = check(s.temporaryPath);
        if (!why.isEmpty())
            return Finish(Tr(QT_TRANSLATE_NOOP("ReplacingFile", "The written file does not read back: %1")).arg(why));
    }
    s.completed = true;
    return true;
}

// Needs a successful Complete first. Without an aside the old file is gone after the rename; with
// one the caller must end with PutBack or Forget.
bool ReplacingFile::PutInPlace(Aside* aside)
{
    using namespace detail_replacing_file;
    if (state == nullptr || !state->completed)
        return Finish(NotPutInPlace(EBADF));
    State& s = *state;
    if (s.Faulted(Fault::Step::Replace))
        return Finish(NotPutInPlace(s.Hit()));
    const QByteArray from = QFile::encodeName(s.temporaryPath);
    const QByteArray to = QFile::encodeName(target);
    // A second name keeps what stands at the target, for the group to give back.
    struct stat standing = {};
    // When nothing stands at the target the aside's path stays empty, which PutBack later takes as
    // the sign to remove the new file.
    if (aside != nullptr && ::lstat(to.constData(), &standing) == 0 &&
        !KeepAside(target, aside->path, aside->journalEntry))
        return Finish(NotPutInPlace(errno));
    if (::rename(from.constData(), to.constData()) != 0) {
        // Saved before Forget, whose unlink calls may change errno.
        const int failure = errno;
        if (aside != nullptr)
            Forget(*aside);
        return Finish(NotPutInPlace(failure));
    }
    // Crossed off only after the rename: until then a process that dies would leave a temporary
    // that the journal must still name.
    CrossOff(s.journalEntry);
    // The rename itself reaches the disk with its folder.
    const int folder =
        ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target is already replaced, so a folder that cannot be opened or synced does not turn
    // the result into a failure.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    s.temporaryPath.clear();
    s.journalEntry.clear();
    state.reset();
    return true;
}

// Undoes one PutInPlace: an empty aside means the target is new and is deleted, otherwise the kept
// file is renamed back over it.
void ReplacingFile::PutBack(const QString& target, Aside& aside)
{
    const QByteArray to = QFile::encodeName(target);
    if (aside.path.isEmpty())
        ::unlink(to.constData());
    else if (::rename(QFile::encodeName(aside.path).constData(), to.constData()) != 0)
        return; // what stood there stays under the aside's name, which the journal no longer removes
    aside.path.clear();
    detail_replacing_file::CrossOff(aside.journalEntry);
}

// Ends the chance to put the old file back by removing its second name; an empty aside is fine.
void ReplacingFile::Forget(Aside& aside)
{
    if (!aside.path.isEmpty())
        ::unlink(QFile::encodeName(aside.path).constData());
    aside.path.clear();
    detail_replacing_file::CrossOff(aside.journalEntry);
}

// May be called at any time, also with nothing open. Closing the stream still flushes through
// WriteCookie, so it has to come before the descriptor is closed and the state freed. The journal
// entry goes after the file it names.
void ReplacingFile::Discard()
{
    if (state == nullptr)
        return;
    state->device.reset();
    if (state->stream != nullptr)
        std::fclose(state->stream);
    if (state->descriptor >= 0)
        ::close(state->descriptor);
    if (!state->temporaryPath.isEmpty())
        ::unlink(QFile::encodeName(state->temporaryPath).constData());
    detail_replacing_file::CrossOff(state->journalEntry);
    state.reset();
}

bool ReplacingFile::WriteFile(const QString& path, const QByteArray& bytes, QString* failure, const Check& check)
{
    ReplacingFile file(path);
    bool written = file.Open();
    if (written) {
        // The result can be ignored, since Commit finds the same error and gives its cause.
        file.Write(bytes);
        written = file.Commit(check);
    }
    if (!written && failure != nullptr)
        *failure = file.Error().isEmpty() ? detail_replacing_file::NotWritten(EIO) : file.Error();
    return written;
}

// Applies to temporaries made from now on; an empty folder turns the journal off. Files already
// open keep the full path of their entry and still cross it off.
void ReplacingFile::SetTemporaryJournal(const QString& folder)
{
    const std::lock_guard<std::mutex> lock(detail_replacing_file::JournalMutex());
    detail_replacing_file::JournalFolder() = folder;
}

// Meant for entries of processes that have ended: it does not ask whether a temporary is still
// being written. A file is removed only if its name has the temporary form and it is a regular
// file of this user. The entry itself goes either way, and the result counts removed files, not
// entries.
int ReplacingFile::RemoveJournaledTemporaries(const QString& folder)
{
    using namespace detail_replacing_file;
    int removed = 0;
    const QDir journal(folder);
    for (const QString& name :
         journal.entryList({QLatin1String(kJournalEntryPrefix) + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        const QByteArray entry = QFile::encodeName(journal.filePath(name));
        QFile file(journal.filePath(name));
        // An entry holds one path; anything longer, or with a zero byte, is no entry of ours.
        const QByteArray path = file.open(QIODevice::ReadOnly) ? file.read(4097) : QByteArray();
        file.close();
        struct stat info = {};
        if (!path.isEmpty() && path.size() <= 4096 && !path.contains('\0') &&
            IsTemporaryName(QFileInfo(QFile::decodeName(path)).fileName()) && ::lstat(path.constData(), &info) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && ::unlink(path.constData()) == 0)
            ++removed;
        ::unlink(entry.constData());
    }
    return removed;
}

// ---- Files replaced together --------------------------------------------------------------------

ReplacingFile* ReplacingFile::Group::Add(const QString& target, Face face)
{
    // The group owns the file, and the pointer returned stays valid while others are added,
    // because the vector holds pointers. It ends with Drop, Discard or Commit. A file that fails
    // to open is not added.
    auto file = std::make_unique<ReplacingFile>(target);
    if (!file->Open(face)) {
        Failed(*file);
        return nullptr;
    }
    files.push_back(std::move(file));
    return files.back().get();
}

bool ReplacingFile::Group::AddFile(const QString& target, const QByteArray& bytes)
{
    ReplacingFile* file = Add(target);
    if (file == nullptr)
        return false;
    if (file->Write(bytes))
        return true;
    // The cause (a full disk) is the one the finished file gives.
    file->Complete({});
    // The cause is copied into the group before the file is removed from it; files added earlier
    // stay.
    Failed(*file);
    files.pop_back();
    return false;
}

void ReplacingFile::Group::Drop(const QString& target)
{
    // Compared as the files name their targets: a link's is the file it names.
    const QString named = ReplacingFile(target).Target();
    // Erasing a file runs its destructor, which removes its temporary.
    std::erase_if(files, [&named](const std::unique_ptr<ReplacingFile>& file) { return file->Target() == named; });
}

QStringList ReplacingFile::Group::Targets() const
{
    QStringList targets;
    for (const std::unique_ptr<ReplacingFile>& file : files)
        targets << file->Target();
    return targets;
}

bool ReplacingFile::Group::Failed(const ReplacingFile& file)
{
    error = file.Error().isEmpty() ? detail_replacing_file::NotWritten(EIO) : file.Error();
    failedTarget = file.Target();
    return false;
}

bool ReplacingFile::Group::Commit()
{
    error.clear();
    failedTarget.clear();
    // The group is empty after Commit whatever the outcome, and files not yet put in place lose
    // their temporaries as they are destroyed.
    const auto emptied = qScopeGuard([this] { files.clear(); });
    // Every file whole before any target changes.
    for (const std::unique_ptr<ReplacingFile>& file : files)
        if (!file->Complete({}))
            return Failed(*file);
    std::vector<std::pair<QString, Aside>> placed;
    for (const std::unique_ptr<ReplacingFile>& file : files) {
        const QString target = file->Target();
        Aside aside;
        if (!file->PutInPlace(&aside)) {
            Failed(*file);
            // Undone from last to first, so that a target listed twice ends right: the second
            // aside holds the first new file, and the first aside, put back last, holds the
            // original.
            for (auto back = placed.rbegin(); back != placed.rend(); ++back)
                PutBack(back->first, back->second);
            return false;
        }
        placed.emplace_back(target, aside);
    }
    // The old files are let go only here, when no later rename can fail any more.
    for (auto& [target, aside] : placed)
        Forget(aside);
    return true;
}

void ReplacingFile::Group::Discard()
{
    files.clear();
}

ReplacingFile::ScopedWriteFault::ScopedWriteFault(const Fault& fault)
{
    using namespace detail_replacing_file;
    const std::lock_guard<std::mutex> lock(FaultMutex());
    // Ids start at 1 and are not reused, so Hits and the destructor find their own entry even when
    // two faults are alike.
    id = ++NextFaultId();
    RegisteredFault entry;
    entry.id = id;
    entry.fault = fault;
    // Compiled once here; TakeFault matches it against the bare file name, and skips the match
    // when the pattern is empty, so that every name fits.
    entry.pattern = QRegularExpression::fromWildcard(fault.fileNamePattern, Qt::CaseInsensitive);
    Faults().push_back(entry);
}

ReplacingFile::ScopedWriteFault::~ScopedWriteFault()
{
    using namespace detail_replacing_file;
    const std::lock_guard<std::mutex> lock(FaultMutex());
    // A file already open has its own copy of the fault and can still meet it; CountHit then finds
    // no entry and counts nothing.
    std::erase_if(Faults(), [this](const RegisteredFault& entry) { return entry.id == id; });
}

int ReplacingFile::ScopedWriteFault::Hits() const
{
    using namespace detail_replacing_file;
    const std::lock_guard<std::mutex> lock(FaultMutex());
    for (const RegisteredFault& entry : Faults()) {
        if (entry.id == id)
            return entry.hits;
    }
    return 0;
}

} // namespace Velira
