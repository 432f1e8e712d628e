#include "FuzzTarget.h"

#include "engine/core/util/Archives.h"

#include <zlib.h>

using namespace Velira;

namespace VeliraFuzz {

namespace GzipTarget {
namespace {

bool Run(const std::uint8_t* data, std::size_t size)
{
    const QString folder = FreshWorkFolder();
    const QString path = folder + QStringLiteral("input.zpac");
    if (!WriteBytes(path, data, size))
        return false;
    bool wasGzip = false;
    File plain(OpenFileMaybeGzip(path, folder + QStringLiteral("scratch"), wasGzip));
    if (!plain)
        return false;
    // A plain file comes back unchanged; a gzip file as its complete content.
    const QByteArray content = StreamBytes(plain.get());
    if (!wasGzip && content != QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)))
        OracleFailed("gzip", "a plain file did not come back unchanged");
    return wasGzip;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // The program only reads gzip files (older versions wrote them): zlib writes the seeds.
    const QString path = FreshWorkFolder() + QStringLiteral("seed.gz");
    for (const QByteArray& content : {QByteArray("garment content ").repeated(40), QByteArray()}) {
        gzFile gzip = gzopen(path.toLocal8Bit().constData(), "wb");
        if (!gzip)
            continue;
        gzwrite(gzip, content.constData(), static_cast<unsigned>(content.size()));
        if (gzclose(gzip) == Z_OK)
            seeds.push_back(ReadBytes(path));
    }
}

} // namespace
} // namespace GzipTarget

const Target kGzip = {"gzip", GzipTarget::Run, GzipTarget::WriteSeeds};

} // namespace VeliraFuzz
