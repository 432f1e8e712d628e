#include "engine/interchange/PatternFileReaders.h"

#include "engine/dxf/DxfLoader.h"
#include "engine/dxf/GradeRuleFile.h"
#include "engine/interchange/AmxLoader.h"
#include "engine/interchange/PacxLoader.h"

namespace Velira {

bool PatternFileReaders::ReadPacx(const QString& path, const QString& sourceTag, PacxDocument& document)
{
    PacxLoader loader(nullptr, false);
    const bool read = loader.Load(path, sourceTag);
    document = std::move(loader.document);
    return read;
}

bool PatternFileReaders::ReadAmx(const QString& path, AmxDocument& document)
{
    AmxLoader loader;
    const bool read = loader.Load(path);
    document = std::move(loader.document);
    return read;
}

bool PatternFileReaders::ReadDxf(const PatternImportOption& option, DxfDocument& document)
{
    DxfLoader loader(option);
    const bool read = loader.Load(option.sourcePath);
    document = std::move(loader.document);
    return read;
}

bool PatternFileReaders::ReadGradeRuleFile(const QString& path, GradeRuleTable& table)
{
    return Velira::ReadGradeRuleFile(table, path);
}

void PatternFileReaders::ResolveDxfSizes(DxfDocument& document, const GradeRuleTable* table)
{
    DxfLoader::ResolveSizes(document, table);
}

} // namespace Velira
