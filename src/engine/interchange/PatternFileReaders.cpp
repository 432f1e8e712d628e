#include "engine/interchange/PatternFileReaders.h"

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

} // namespace Velira
