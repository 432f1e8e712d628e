#include "FuzzTarget.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/core/util/TextHelpers.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStringList>

#include <set>

using namespace Velira;

namespace VeliraFuzz {

namespace ZipTarget {
namespace {

constexpr qint64 kFuzzExtractionLimit = 64 << 20;

// Fuzzed archives may declare anything: keep what one run may write small.
void LimitExtraction()
{
    static const bool limitSet = [] {
        QSettings settings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
        settings.setValue(QStringLiteral("Etc/MaxExtractedBytes"), kFuzzExtractionLimit);
        return true;
    }();
    (void)limitSet;
}

// What the program's temporary folder holds, everything within it but the hidden record in which
// the program writes down each scratch folder it makes there (for the start-up clean-up).
QStringList TemporaryFolderContent()
{
    const QString folder = GetTemporaryFolderPath();
    QStringList content;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        content.append(it.next());
    content.sort();
    return content;
}

// A .zip file as File > Open and the library browser tell a Gerber pattern archive from a zipped
// model: it is unpacked into a temporary folder of its own, which goes with what it holds whatever
// the archive is, and the archive stays as it was. True for a Gerber archive.
bool RunGerber(const std::uint8_t* data, std::size_t size)
{
    LimitExtraction();
    const QuietMessages quiet("gerber_zip");
    const QString path = FreshWorkFolder() + QStringLiteral("input.zip");
    if (!WriteBytes(path, data, size))
        return false;
    const QStringList before = TemporaryFolderContent();
    const bool gerber = IsGerberZipFile(path);
    if (TemporaryFolderContent() != before)
        OracleFailed("gerber_zip", "telling the kind of an archive left something in the temporary folder");
    if (ReadBytes(path) != QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)))
        OracleFailed("gerber_zip", "telling the kind of an archive changed it");
    return gerber;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    LimitExtraction();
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

// Archives as a pattern program exports its patterns for another (a Gerber export holds its pieces
// in .tmp files beside its other files), zipped by the program's archive writer.
void WriteGerberSeeds(std::vector<QByteArray>& seeds)
{
    const QString folder = FreshWorkFolder();
    std::set<QString> files;
    for (const char* name : {"piece-1.tmp", "piece-2.TMP", "rules.rul", "notes.txt"}) {
        const QString path = folder + QLatin1String(name);
        if (!WriteBytes(path, QByteArray("gerber ").repeated(20) + name))
            return;
        files.insert(path);
        if (ZipFiles(folder + QStringLiteral("seed.zip"), files))
            seeds.push_back(ReadBytes(folder + QStringLiteral("seed.zip")));
    }
}

} // namespace
} // namespace ZipTarget

const Target kZip = {"zip", ZipTarget::Run, ZipTarget::WriteSeeds};
const Target kGerberZip = {"gerber_zip", ZipTarget::RunGerber, ZipTarget::WriteGerberSeeds};

} // namespace VeliraFuzz
