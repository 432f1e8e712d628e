#include "FuzzTarget.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/Archives.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <set>

using namespace Velira;

namespace VeliraFuzz {

namespace ZipTarget {
namespace {

constexpr qint64 kFuzzExtractionLimit = 64 << 20;

bool Run(const std::uint8_t* data, std::size_t size)
{
    static const bool limitSet = [] {
        // Fuzzed archives may declare anything: keep what one run may write small.
        QSettings settings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
        settings.setValue(QStringLiteral("Etc/MaxExtractedBytes"), kFuzzExtractionLimit);
        return true;
    }();
    (void)limitSet;
    // The archive lies alone in box/, which is also where it extracts; nothing may appear beside
    // box/, and every listed file must lie inside it.
    const QString sandbox = FreshWorkFolder();
    const QString box = sandbox + QStringLiteral("box/");
    QDir().mkpath(box);
    const QString path = box + QStringLiteral("input.zip");
    if (!WriteBytes(path, data, size))
        return false;
    QStringList files;
    QString folder;
    QString log;
    const bool ok = UnzipToTemporaryFolder(path, files, folder, log, false);

    const QString canonicalBox = QFileInfo(box).canonicalFilePath() + QLatin1Char('/');
    for (const QString& file : files) {
        if (!QFileInfo(file).absoluteFilePath().startsWith(box) ||
            !QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath().append('/').startsWith(canonicalBox))
            OracleFailed("zip", "a listed file lies outside the target folder");
    }
    if (QDir(sandbox).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) !=
        QStringList{QStringLiteral("box")})
        OracleFailed("zip", "something landed outside the target folder");
    QDirIterator it(box, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (QFileInfo(it.next()).isSymLink())
            OracleFailed("zip", "extraction made a link");
    }
    if (ReadBytes(path) != QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)))
        OracleFailed("zip", "extraction changed the archive");
    return ok && !files.isEmpty();
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const QString folder = FreshWorkFolder();
    QDir().mkpath(folder + QStringLiteral("in"));
    std::set<QString> files;
    const std::pair<const char*, QByteArray> contents[] = {
        {"in/pattern.zpac", QByteArray("pattern ").repeated(30)},
        {"in/fabric.zfab", QByteArray("fabric")},
        {"in/empty.txt", QByteArray()},
    };
    for (const auto& [name, content] : contents) {
        const QString path = folder + QLatin1String(name);
        WriteBytes(path, reinterpret_cast<const std::uint8_t*>(content.constData()),
                   static_cast<std::size_t>(content.size()));
        files.insert(path);
        if (ZipFiles(folder + QStringLiteral("seed.zip"), files))
            seeds.push_back(ReadBytes(folder + QStringLiteral("seed.zip")));
    }
}

} // namespace
} // namespace ZipTarget

const Target kZip = {"zip", ZipTarget::Run, ZipTarget::WriteSeeds};

} // namespace VeliraFuzz
