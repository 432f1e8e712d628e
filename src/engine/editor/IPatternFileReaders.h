#pragma once

#include <QtCore/QString>

namespace Velira {

struct AmxDocument;
struct PacxDocument;

// The readers of the PacX and AMX pattern files, which sit above the pattern editor: the editor's
// import hands them the file and builds its patterns from the records they fill. The readers show
// what they meet inside a file; of a file they refuse whole they show nothing, refusal saying in
// the user's words what is wrong with it for the editor to tell below its first line. The wiring
// fills the slot.
class IPatternFileReaders
{
public:
    virtual ~IPatternFileReaders() = default;
    // A PacX file, its identities carrying sourceTag; false when no pattern was kept (the records
    // may hold part of the file).
    virtual bool ReadPacx(const QString& path, const QString& sourceTag, PacxDocument& document, QString& refusal) = 0;
    // An AMX file; false when it is missing, unreadable or not well formed.
    virtual bool ReadAmx(const QString& path, AmxDocument& document, QString& refusal) = 0;
};

} // namespace Velira
