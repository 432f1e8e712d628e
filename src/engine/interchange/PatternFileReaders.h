#pragma once

#include "engine/editor/IPatternFileReaders.h"

namespace Velira {

// The pattern editor's readers of PacX and AMX files.
class PatternFileReaders : public IPatternFileReaders
{
public:
    bool ReadPacx(const QString& path, const QString& sourceTag, PacxDocument& document, QString& refusal) override;
    bool ReadAmx(const QString& path, AmxDocument& document, QString& refusal) override;
};

} // namespace Velira
