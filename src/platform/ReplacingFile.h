#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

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

    // ---- Files replaced together -----------------------------------------------------------------
    // Several files that take their targets' places as one, such as an export and the files it names
    // beside itself: each is written as a file of the group (never committed on its own), and Commit
    // finishes them all (flushed, synced, closed) before any of them replaces its target; then they
    // go in, in the order they were added. Where one cannot go in, the targets replaced before it get
    // back what stood there, and those where nothing stood go again: the targets are either all new
    // or all as they were. A group not committed is discarded. Not shared between threads.
    class Group
    {
    public:
        Group() = default;
        ~Group() = default;
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

        // A new file of the group for target, opened with the face, to be written as any
        // ReplacingFile (but not committed); null, with Error() and FailedTarget(), when it could
        // not be opened. The group owns it.
        ReplacingFile* Add(const QString& target, Face face = Face::Stream);
        // A file of the group with bytes as its whole new content; false as Add, or when a write failed.
        bool AddFile(const QString& target, const QByteArray& bytes);
        // Drops the file of the group for target: its target is left as it is.
        void Drop(const QString& target);
        // The targets of the files in the group, in the order they were added.
        QStringList Targets() const;

        // Finishes every file and puts them all in place; false, with Error() and FailedTarget(),
        // when any of them failed, every target then as it was. The group is empty afterwards.
        bool Commit();
        // Drops every file; the targets are left as they are.
        void Discard();

        // After a failure: what failed, in a sentence for the user, and the target it failed for.
        QString Error() const { return error; }
        QString FailedTarget() const { return failedTarget; }

    private:
        bool Failed(const ReplacingFile& file);

        std::vector<std::unique_ptr<ReplacingFile>> files;
        QString error;
        QString failedTarget;
    };
    // ---------------------------------------------------------------------------------------------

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
    // Where a file put in place by a group keeps what stood at its target until the group is done
    // (empty where nothing stood), with its entry in the journal.
    struct Aside
    {
        QString path;
        QString journalEntry;
    };

    bool Finish(const QString& failure);
    // Commit up to the rename: the file is whole, closed and checked, waiting to be put in place.
    bool Complete(const Check& check);
    // Puts a completed file in place; with aside, what stood at the target is kept there.
    bool PutInPlace(Aside* aside);
    // Gives the target back what a group set aside, or takes the new file away where nothing stood.
    static void PutBack(const QString& target, Aside& aside);
    // Removes what a group set aside once every file of it is in place.
    static void Forget(Aside& aside);

    QString target;
    QString error;
    std::unique_ptr<State> state;
};

} // namespace Velira
