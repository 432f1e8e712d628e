#pragma once

#include "engine/editor/IPatternFileReaders.h"

namespace Velira {

// The pattern editor's readers of PacX, AMX and DXF files and of grading rule files.
class PatternFileReaders : public IPatternFileReaders
{
public:
    bool ReadPacx(const QString& path, const QString& sourceTag, PacxDocument& document) override;
    bool ReadAmx(const QString& path, AmxDocument& document) override;
    bool ReadDxf(const PatternImportOption& option, DxfDocument& document) override;
    bool ReadGradeRuleFile(const QString& path, GradeRuleTable& table) override;
    void ResolveDxfSizes(DxfDocument& document, const GradeRuleTable* table) override;
};

} // namespace Velira
