#pragma once

#include "engine/editor/IPatternFileReaders.h"

namespace Velira {

// The pattern editor's readers of PacX and AMX files.
class PatternFileReaders : public IPatternFileReaders
{
public:
    bool ReadPacx(const QString& path, const QString& sourceTag, PacxDocument& document) override;
    bool ReadAmx(const QString& path, AmxDocument& document) override;
};

} // namespace Velira
