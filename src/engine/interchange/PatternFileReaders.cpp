/*
 * Each call runs a loader of its own and hands the caller its document and refusal, whether or not
 * the read succeeded.
 */
#include "engine/interchange/PatternFileReaders.h"

#include "engine/interchange/AmxLoader.h"
#include "engine/interchange/PacxLoader.h"

namespace Velira {

bool PatternFileReaders::ReadPacx(const QString& path, const QString& sourceTag, PacxDocument& document,
                                  QString& refusal)
{
    // Reading only, so no owner is given; false drops the end points that neighbouring lines
    // share.
    PacxLoader loader(nullptr, false);
    const bool read = loader.Load(path, sourceTag);
    document = std::move(loader.document);
    refusal = loader.Refusal();
    return read;
}

bool PatternFileReaders::ReadAmx(const QString& path, AmxDocument& document, QString& refusal)
{
    AmxLoader loader;
    const bool read = loader.Load(path);
    // Overwrites the caller's document even on failure, so the returned flag must be checked
    // before using it.
    document = std::move(loader.document);
    refusal = loader.Refusal();
    return read;
}

} // namespace Velira
