#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdio>
#include <functional>
#include <memory>

class QIODevice;

namespace Velira {

// How every file the program writes reaches the disk: the new content goes into a temporary file
// beside the target (same folder, so that putting it in place is one rename on one file system),
// every write is checked, the file is flushed to the disk and closed with its errors checked, a
// caller's check may read the finished file, and only then is it renamed over the target. When any
// step fails, the temporary file is removed, whatever stood at the target stays as it was, and
// Error() says why in a sentence for the user ("The file could not be written: No space left on
// device").
//
// A writer takes one of three faces of the temporary file:
// - Stream(): a buffered C stream, for the record writers (fprintf, fwrite, fseek and reading back
//   all work; a failed write leaves the stream's error set and the cause is kept);
// - Device(): a QIODevice writing through that same stream, for QDataStream, QXmlStreamWriter,
//   QImage::save and the like;
// - TemporaryPath() after Open(ByName): for a library that writes a file by name itself (video,
//   images); it writes that path and the file is checked and put in place as the others.
//
//     ReplacingFile file(path);
//     if (!file.Open()) return say(file.Error());
//     std::fprintf(file.Stream(), ...);
//     if (!file.Commit()) return say(file.Error());
//
// A target that is a symbolic link has the file it names replaced; a new file gets the permissions
// of the file it replaces, or those of any new file. Not shared between threads; separate objects
// on separate threads are fine.
class ReplacingFile
{
public:
    enum class Face
    {
        Stream, // Stream() and Device()
        ByName, // TemporaryPath(): the writer opens and writes the file itself
    };

    // Reads the finished temporary file before it replaces the target: an empty answer lets it
    // replace the target, any other text is why not (the file does not read back whole, say).
    using Check = std::function<QString(const QString& writtenPath)>;

    explicit ReplacingFile(const QString& target);
    // A file that was not committed is discarded.
    ~ReplacingFile();

    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file; false (with Error()) when the folder does not exist, cannot be
    // written to, or the target is a folder.
    bool Open(Face face = Face::Stream);
    bool IsOpen() const;

    // Null unless open with the stream face. The stream belongs to this object: never close it.
    FILE* Stream() const;
    QIODevice* Device();
    // The temporary file (empty before Open).
    QString TemporaryPath() const;
    // The file that is replaced (a link's target for a link).
    QString Target() const { return target; }

    // Appends every byte; false once anything written so far failed.
    bool Write(const QByteArray& bytes);
    // Whether every write so far went through.
    bool Good() const;

    // The writer's own failure (content it could not produce): the commit then refuses with cause.
    void Fail(const QString& cause);

    // Flushes, syncs and closes the temporary file, runs the check and puts the file in place.
    // False, with Error(), when anything failed; the target is then left as it was.
    bool Commit(const Check& check = {});
    // Drops the temporary file; the target is left as it was.
    void Discard();

    // After a failure: what failed, in a sentence for the user; empty otherwise.
    QString Error() const { return error; }

    // Writes bytes as the whole new content of target; false with *failure set to Error().
    static bool WriteFile(const QString& target, const QByteArray& bytes, QString* failure = nullptr,
                          const Check& check = {});

    // ---- The journal of the temporary files -----------------------------------------------------
    // A run that is killed while it writes leaves its temporary file beside the target. While a
    // journal folder is set, every temporary file is written down there once it exists (an entry of
    // its own, so that writers on several threads never share one) and crossed off once it is put in
    // place or removed; empty (the default) writes nothing down. Set by the program's start for its
    // run, before any file is written.
    static void SetTemporaryJournal(const QString& folder);
    // Removes the temporary files the journal in folder names that are still there, and the
    // journal's entries: only regular files of this user whose names are the ones this class gives
    // its temporary files. For the journal of a run that has ended; gives how many files went.
    static int RemoveJournaledTemporaries(const QString& folder);

    // ---- Faults for tests ---------------------------------------------------------------------
    // While a ScopedWriteFault lives, every file whose target's file name matches the wildcard
    // pattern (empty: every file) fails as a full disk, a failing close or a failing rename would,
    // with the given system error; the first `skip` matching files are spared.
    struct Fault
    {
        enum class Step
        {
            Write,   // writes beyond afterBytes bytes fail
            Close,   // flushing the file to the disk or closing it fails
            Replace, // renaming it over the target fails
        };
        Step step = Step::Write;
        qint64 afterBytes = 0;
        int systemError = 28; // ENOSPC, "No space left on device"
        QString fileNamePattern;
        int skip = 0;
    };
    class ScopedWriteFault
    {
    public:
        explicit ScopedWriteFault(const Fault& fault);
        ~ScopedWriteFault();
        ScopedWriteFault(const ScopedWriteFault&) = delete;
        ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
        // How many files the fault made fail so far.
        int Hits() const;

    private:
        int id = 0;
    };
    // ---------------------------------------------------------------------------------------------

    struct State;

private:
    bool Finish(const QString& failure);

    QString target;
    QString error;
    std::unique_ptr<State> state;
};

} // namespace Velira
