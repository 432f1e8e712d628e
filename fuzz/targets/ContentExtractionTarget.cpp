#include "FuzzTarget.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QFileInfo>

using namespace Velira;

namespace VeliraFuzz {

namespace ContentExtractionTarget {
namespace {

bool Run(const std::uint8_t* data, std::size_t size)
{
    // Extraction makes a new numbered temporary folder each time: they go inside the work folder,
    // which every run empties.
    const QString work = FreshWorkFolder();
    static const bool temporaryFolderSet = [&work] {
        WritePathSetting(QStringLiteral("temporaryFolderPath"), work + QStringLiteral("temp/"));
        return true;
    }();
    (void)temporaryFolderSet;
    const QString path = work + QStringLiteral("input.zpac");
    if (!WriteBytes(path, data, size))
        return false;
    QString out;
    bool extracted = false;
    QString log;
    const bool ok = MakeContentToFile(path, FileKindNumber::ZPAC, out, extracted, log);
    if (!ok && extracted)
        OracleFailed("content_extraction", "a failure reported an extracted file");
    if (!ok && out != path && !out.isEmpty() && QFileInfo::exists(out))
        OracleFailed("content_extraction", "a failure left a file behind");
    if (ok && extracted) {
        // What lands in the file is exactly the container's content.
        FileInfoHeader header(path);
        QByteArray content;
        if (!header.GetContent(content) || ReadBytes(out) != content)
            OracleFailed("content_extraction", "the extracted file differs from the content");
    }
    return ok && extracted;
}

} // namespace
} // namespace ContentExtractionTarget

const Target kContentExtraction = {"content_extraction", ContentExtractionTarget::Run, WriteContainerSeeds};

} // namespace VeliraFuzz
