#pragma once

#include <QtCore/QString>

#include <functional>

namespace Velira {

// The last step of a save: the new file, written whole beside the one it replaces, is read back by
// the program's own reader before it takes the target's place. A file the reader refuses never
// replaces anything: whatever stood at the target stays, and the user is told why.
//
//     const QString written = WrittenFileBeside(path);
//     ... write the whole file at written ...
//     QString why;
//     if (!ReplaceWithCheckedFile(written, path, [&](const QString& file) { return CheckIt(file); }, why))
//         ...tell the user why...

// Reads the finished file: an empty answer lets it replace the target, any other text says why not
// in the user's terms (what the reader found wrong with it).
using WrittenFileCheck = std::function<QString(const QString& writtenPath)>;

// Where the new file of target is written first: a hidden file in the target's own folder, so
// that putting it in place is one rename within one file system.
QString WrittenFileBeside(const QString& target);

// Runs check over the file at written and renames it over target when it reads back (an empty
// check lets every file through); otherwise, and when the rename fails, written is removed, target
// is left as it was and why says what went wrong. A file whose target is a symbolic link replaces
// the file the link names.
bool ReplaceWithCheckedFile(const QString& written, const QString& target, const WrittenFileCheck& check, QString& why);

// ---- Faults for tests -------------------------------------------------------------------------
// While it lives, every written file whose target's name ends in suffix is cut after keepBytes
// bytes just before it is read back, as a writer that lost the end of its file would leave it:
// the reader then meets a file it must refuse.
class ScopedWrittenFileCut
{
public:
    ScopedWrittenFileCut(const QString& suffix, qint64 keepBytes);
    ~ScopedWrittenFileCut();
    ScopedWrittenFileCut(const ScopedWrittenFileCut&) = delete;
    ScopedWrittenFileCut& operator=(const ScopedWrittenFileCut&) = delete;
    // How many files it cut so far.
    int Cuts() const { return cuts; }

private:
    friend bool ReplaceWithCheckedFile(const QString&, const QString&, const WrittenFileCheck&, QString&);
    QString suffix;
    qint64 keepBytes = 0;
    int cuts = 0;
    ScopedWrittenFileCut* previous = nullptr;
};

} // namespace Velira
