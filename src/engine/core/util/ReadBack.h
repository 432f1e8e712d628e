#pragma once

#include "platform/ReplacingFile.h"

#include <QtCore/QString>

namespace Velira {

// The read-back of a save: the new file, written whole beside the one it replaces
// (ReplacingFile), is read by the program's own reader before it takes the target's place, and a
// file the reader refuses never replaces anything.
//
//     ReplacingFile file(path);
//     ... write the file ...
//     if (!file.Commit(ReadBackCheck(path, [](const QString& written) { return WhyItDoesNotRead(written); })))
//         ...tell the user file.Error()...
//
// The check ReplacingFile::Commit runs: reader over the written file (an empty answer lets it
// replace the target, any other text says why not), while the main window is told of nothing it
// does (WindowNoticesHeld): every list and page of the work stays as it was. A written-file fault
// of a test for target is applied to the file first.
ReplacingFile::Check ReadBackCheck(const QString& target, ReplacingFile::Check reader);

// ---- Faults for tests -------------------------------------------------------------------------
// While it lives, every written file whose target's name ends in suffix (any case) is cut after
// keepBytes bytes just before it is read back, as a writer that lost the end of its file would
// leave it: the reader then meets a file it must refuse.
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
    friend ReplacingFile::Check ReadBackCheck(const QString& target, ReplacingFile::Check reader);
    QString suffix;
    qint64 keepBytes = 0;
    int cuts = 0;
    ScopedWrittenFileCut* previous = nullptr;
};

} // namespace Velira
