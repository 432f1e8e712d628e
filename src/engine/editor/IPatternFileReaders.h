#pragma once

#include <QtCore/QString>

namespace Velira {

struct AmxDocument;
struct DxfDocument;
struct GradeRuleTable;
struct PacxDocument;
struct PatternImportOption;

// The readers of the pattern interchange files, which sit above the pattern editor: the editor's
// import hands them the file and builds its patterns from the records they fill. The readers show
// their own messages. The wiring fills the slot.
class IPatternFileReaders
{
public:
    virtual ~IPatternFileReaders() = default;
    // A PacX file, its identities carrying sourceTag; false when no pattern was kept (the records
    // may hold part of the file).
    virtual bool ReadPacx(const QString& path, const QString& sourceTag, PacxDocument& document) = 0;
    // An AMX file; false when it is missing, unreadable or not well formed.
    virtual bool ReadAmx(const QString& path, AmxDocument& document) = 0;
    // The DXF file of the option (its scale, rotation and flags), its blocks grouped into pieces;
    // false when the file cannot be read.
    virtual bool ReadDxf(const PatternImportOption& option, DxfDocument& document) = 0;
    // A grading rule file; false only when it cannot be opened.
    virtual bool ReadGradeRuleFile(const QString& path, GradeRuleTable& table) = 0;
    // Prepares every block's outline and internal lines, then grades each piece by the table or,
    // without one, matches the sizes of its blocks to the sample size.
    virtual void ResolveDxfSizes(DxfDocument& document, const GradeRuleTable* table) = 0;
};

} // namespace Velira
