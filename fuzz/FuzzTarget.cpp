#include "FuzzTarget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdlib>
#include <cstring>

namespace VeliraFuzz {

const std::vector<Target>& AllTargets()
{
    static const std::vector<Target> targets = {kStringRecords, kTextReaders,  kFileInfoHeader, kContentExtraction,
                                                kGzip,          kZip,          kLegacyMesh,     kCollisionBlock,
                                                kMesh2D,        kSpringRecords};
    return targets;
}

const Target* FindTarget(const char* name)
{
    for (const Target& target : AllTargets()) {
        if (std::strcmp(target.name, name) == 0)
            return &target;
    }
    return nullptr;
}

void OracleFailed(const char* target, const char* what)
{
    std::fprintf(stderr, "fuzz target %s: %s\n", target, what);
    std::abort();
}

File StreamOver(const std::uint8_t* data, std::size_t size)
{
    // fmemopen refuses an empty buffer; an empty scratch file reads the same.
    if (size == 0)
        return File(std::tmpfile());
    return File(fmemopen(const_cast<std::uint8_t*>(data), size, "rb"));
}

QByteArray StreamBytes(std::FILE* stream)
{
    QByteArray bytes;
    std::fflush(stream);
    std::rewind(stream);
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        bytes.append(buffer, static_cast<qsizetype>(count));
    return bytes;
}

QString FreshWorkFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/velira-fuzz-work/");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

bool WriteBytes(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace VeliraFuzz
