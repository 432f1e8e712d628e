#include "engine/core/util/ProgramFolders.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/PathHelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <utility>

#include <unistd.h>

namespace Velira {

namespace ProgramFoldersDetail {

// The per-run temporary folders in the system temporary folder: the prefix of their names, and the
// lock a run holds inside its own while it runs.
constexpr const char* kRunFolderPrefix = "vd5-";
constexpr const char* kRunFolderLockName = ".velira-run.lock";
// How long a run folder without a lock must have stood unchanged before a start takes it.
constexpr qint64 kUnlockedFolderGraceSeconds = 600;

// The lock this run holds inside its temporary folder.
std::unique_ptr<QLockFile>& RunFolderLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

void ReleaseRunFolderLock()
{
    RunFolderLock().reset();
}

// The asset folder carries the version of its layout; it moves only when that layout changes, so
// these numbers are fixed here rather than read from the running version.
constexpr const char* kAssetFolderVersion = "2.3.52";

struct PathKindKeys
{
    PathKind kind;
    const char* currentKey; // folder last used; nullptr when the kind has none
    const char* setKey;     // folder set in the preferences
};

constexpr PathKindKeys kPathKindKeys[] = {
    {PathKindId::Project, "CurrentProjectFilePath", "projectFilePath"},
    {PathKindId::PhysicalProperty, "CurrentPSPFilePath", "pspFilePath"},
    {PathKindId::MultiStitch, "CurrentMSTPFilePath", "mstpFilePath"},
    {PathKindId::SeamAllowancePuckering, "CurrenSAPFilePath", "sapFilePath"},
    {PathKindId::SimulationProperty, "CurrentSMPFilePath", "smpFilePath"},
    {PathKindId::Garment, "CurrentPacFilePath", "garmentFilePath"},
    {PathKindId::Avatar, "CurrentAvatarFilePath", "avatarFilePath"},
    {PathKindId::Pose, "CurrentPoseFilePath", "poseFilePath"},
    {PathKindId::Motion, "CurrentMotionFilePath", "motionFilePath"},
    {PathKindId::RenderProperty, "CurrentRDPFilePath", "rdpFilePath"},
    {PathKindId::Autosave, nullptr, "autosaveFilePath"},
    {PathKindId::TemporaryFiles, nullptr, "temporaryFolderPath"},
    {PathKindId::CustomPalette, nullptr, "CustomPaletteFolderPath"},
};

const PathKindKeys* FindKeys(PathKind kind)
{
    for (const PathKindKeys& keys : kPathKindKeys) {
        if (keys.kind == kind)
            return &keys;
    }
    return nullptr;
}

QString BuiltInFolder(PathKind kind)
{
    switch (kind) {
    case PathKindId::Project:
        return GetAssetFolderPath() + QStringLiteral("Project/");
    case PathKindId::PhysicalProperty:
        return GetProgramFolderPath() + QStringLiteral("Preset/Physical_Property/");
    case PathKindId::MultiStitch:
        return GetProgramFolderPath() + QStringLiteral("Preset/Sewing/Multi_Stitch/");
    case PathKindId::SeamAllowancePuckering:
        return GetProgramFolderPath() + QStringLiteral("Preset/Sewing/Seam_Allowance_Puckering/");
    case PathKindId::SimulationProperty:
        return GetProgramFolderPath() + QStringLiteral("Preset/Simulation_Property/");
    case PathKindId::Garment:
        return GetAssetFolderPath() + QStringLiteral("Garment/");
    case PathKindId::Avatar:
        return GetAssetFolderPath() + QStringLiteral("Avatar/Body/");
    case PathKindId::Pose:
        return GetAssetFolderPath() + QStringLiteral("Avatar/Pose/");
    case PathKindId::Motion:
        return GetAssetFolderPath() + QStringLiteral("Avatar/Motion/");
    case PathKindId::RenderProperty:
        return GetProgramFolderPath() + QStringLiteral("Preset/Render_Property/");
    case PathKindId::Autosave:
        return GetAssetFolderPath() + QStringLiteral("Autosave/");
    case PathKindId::TemporaryFiles:
        return GetDefaultTemporaryFolderPath();
    case PathKindId::CustomPalette:
        return GetAssetFolderPath() + QStringLiteral("Palette/");
    default:
        return QString();
    }
}

// The preferred folder of a kind: the set key's value; for projects the key names a file and its
// folder is meant.
QString SetFolder(const PathKindKeys& keys)
{
    QString value = ReadPathSetting(QString::fromLatin1(keys.setKey));
    if (keys.kind == PathKindId::Project) {
        QString folder;
        GetFolderOfFile(value, folder);
        return folder;
    }
    return value;
}

} // namespace ProgramFoldersDetail

QString ReadPathSetting(const QString& key)
{
    QSettings settings(GetVersionInfo().GetProductFullName(), QString::fromLatin1(kPathSettingsStore));
    return settings.value(key).toString();
}

void WritePathSetting(const QString& key, const QString& value)
{
    QSettings settings(GetVersionInfo().GetProductFullName(), QString::fromLatin1(kPathSettingsStore));
    settings.setValue(key, value);
}

QString GetAssetFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/VD5/Assets_ver_") +
           QLatin1String(ProgramFoldersDetail::kAssetFolderVersion) + QLatin1Char('/');
}

QString GetProgramFolderPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString GetHomeFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QLatin1Char('/');
}

QString GetDocumentsFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
}

QString GetDefaultTemporaryFolderPath()
{
    using namespace ProgramFoldersDetail;
    // A shared, predictable name in the system temporary folder could be taken over by another
    // user; a fresh folder with a unique name and owner-only access cannot. It lives for the run
    // and is removed with everything in it when the program ends. A run that ends by a signal or a
    // crash cannot remove it: the lock it holds inside for as long as it runs tells a later start
    // that the folder is left over (RemoveAbandonedTemporaryFolders).
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !folder->isValid()) {
        RunFolderLock().reset();
        folder = std::make_unique<QTemporaryDir>(QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                                                 QLatin1Char('/') + QLatin1String(kRunFolderPrefix) +
                                                 QStringLiteral("XXXXXX"));
        if (!folder->isValid())
            return QString();
        auto lock = std::make_unique<QLockFile>(QDir(folder->path()).filePath(QLatin1String(kRunFolderLockName)));
        // Only a run that is gone gives its lock up: a run may last for days.
        lock->setStaleLockTime(0);
        lock->tryLock(0);
        RunFolderLock() = std::move(lock);
        // The lock goes while the application ends, before anything may take the folder away.
        if (QCoreApplication::instance() != nullptr)
            qAddPostRoutine(ReleaseRunFolderLock);
    }
    return folder->path() + QLatin1Char('/');
}

bool IsRunTemporaryFolder(const QString& path)
{
    static const QRegularExpression name(QLatin1Char('^') + QLatin1String(ProgramFoldersDetail::kRunFolderPrefix) +
                                         QStringLiteral("[A-Za-z0-9]{6}$"));
    const QFileInfo folder(path);
    return name.match(folder.fileName()).hasMatch() && folder.isDir() && !folder.isSymLink() &&
           folder.ownerId() == uint(::geteuid());
}

void RemoveAbandonedTemporaryFolders(const QStringList& keptFolders)
{
    using namespace ProgramFoldersDetail;
    const QString own = QDir::cleanPath(GetDefaultTemporaryFolderPath());
    QStringList kept;
    for (const QString& folder : keptFolders)
        kept.push_back(QDir::cleanPath(folder));
    const QDir base(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    const QStringList names = base.entryList({QLatin1String(kRunFolderPrefix) + QLatin1Char('*')},
                                             QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString path = QDir::cleanPath(base.filePath(name));
        // Another user's folders, links and folders named otherwise are not this program's to take.
        if (path == own || kept.contains(path) || !IsRunTemporaryFolder(path))
            continue;
        const QString lockPath = QDir(path).filePath(QLatin1String(kRunFolderLockName));
        if (QFileInfo::exists(lockPath)) {
            // A running program holds its lock, wherever its settings live (another home) and
            // whichever instance it is; the lock of one that was killed or crashed is free.
            QLockFile lock(lockPath);
            lock.setStaleLockTime(0);
            if (!lock.tryLock(0))
                continue;
            lock.unlock();
        } else {
            // A folder without a lock: an older version's, or one made a moment ago by a run that
            // has yet to lock it. Only one left alone long enough is taken.
            const QDateTime changed = QFileInfo(path).lastModified().toUTC();
            if (changed.secsTo(QDateTime::currentDateTimeUtc()) < kUnlockedFolderGraceSeconds)
                continue;
        }
        // Hidden files too, and links without following them.
        QDir(path).removeRecursively();
    }
}

QList<QStringList> GetDefaultAssetFolders()
{
    return {
        {QStringLiteral("Garment"), QStringLiteral("Garment")},
        {QStringLiteral("Avatar"), QStringLiteral("Avatar/Body")},
        {QStringLiteral("Hanger"), QStringLiteral("Avatar/Hanger")},
        {QStringLiteral("Pose"), QStringLiteral("Avatar/Pose")},
        {QStringLiteral("Shoulder Pad"), QStringLiteral("Materials/Shoulder_Pad")},
        {QStringLiteral("Motion"), QStringLiteral("Avatar/Motion")},
    };
}

void WriteDefaultFolderSettings()
{
    const QString assets = GetAssetFolderPath();
    const QString program = GetProgramFolderPath();
    // The scratch folder is left out: it is made afresh for each run and removed at its end, so a
    // stored path would name a folder that no longer exists at the next start.
    const std::pair<const char*, QString> defaults[] = {
        {"projectFilePath", assets + QStringLiteral("Project/Default_VD5.ZPrj")},
        {"pspFilePath", program + QStringLiteral("Preset/Physical_Property")},
        {"mstpFilePath", program + QStringLiteral("Preset/Sewing/Multi_Stitch")},
        {"sapFilePath", program + QStringLiteral("Preset/Sewing/Seam_Allowance_Puckering")},
        {"smpFilePath", program + QStringLiteral("Preset/Simulation_Property")},
        {"garmentFilePath", assets + QStringLiteral("Garment")},
        {"avatarFilePath", assets + QStringLiteral("Avatar/Body")},
        {"poseFilePath", assets + QStringLiteral("Avatar/Pose")},
        {"motionFilePath", assets + QStringLiteral("Avatar/Motion")},
        {"shoulderPadFilePath", assets + QStringLiteral("Materials/Shoulder_Pad")},
        {"hangerFilePath", assets + QStringLiteral("Avatar/Hanger")},
        {"rdpFilePath", program + QStringLiteral("Preset/Render_Property")},
        {"autosaveFilePath", GetDefaultFolderPath(PathKindId::Autosave)},
        {"CustomPaletteFolderPath", GetDefaultFolderPath(PathKindId::CustomPalette)},
    };
    QSettings settings(GetVersionInfo().GetProductFullName(), QString::fromLatin1(kPathSettingsStore));
    for (const auto& [key, value] : defaults) {
        if (settings.value(QLatin1String(key)).toString().isEmpty())
            settings.setValue(QLatin1String(key), value);
    }
}

QString GetDefaultFolderPath(PathKind kind)
{
    using namespace ProgramFoldersDetail;
    const PathKindKeys* keys = FindKeys(kind);
    if (!keys)
        return QString();

    if (!keys->currentKey) {
        const QString value = ReadPathSetting(QString::fromLatin1(keys->setKey));
        return value.isEmpty() ? BuiltInFolder(kind) : value;
    }

    const QString current = ReadPathSetting(QString::fromLatin1(keys->currentKey));
    if (!current.isEmpty())
        return current;
    const QString preferred = SetFolder(*keys);
    if (IsExistingFolder(preferred))
        return preferred;
    return BuiltInFolder(kind);
}

QString GetLastFolderPath(PathKind kind)
{
    using namespace ProgramFoldersDetail;
    switch (kind) {
    case PathKindId::Project:
    case PathKindId::PhysicalProperty:
    case PathKindId::MultiStitch:
    case PathKindId::SimulationProperty:
    case PathKindId::Garment:
    case PathKindId::Avatar:
    case PathKindId::Pose:
    case PathKindId::Motion:
    case PathKindId::RenderProperty:
        break;
    default:
        return QString();
    }
    const PathKindKeys* keys = FindKeys(kind);
    const QString current = ReadPathSetting(QString::fromLatin1(keys->currentKey));
    if (!current.isEmpty())
        return current;
    const QString preferred = SetFolder(*keys);
    if (kind == PathKindId::RenderProperty ? IsExistingFolder(preferred) : !preferred.isEmpty())
        return preferred;
    return BuiltInFolder(kind);
}

QString GetPresetFolderPath(PathKind kind)
{
    using namespace ProgramFoldersDetail;
    switch (kind) {
    case PathKindId::PhysicalProperty:
    case PathKindId::MultiStitch:
    case PathKindId::SeamAllowancePuckering:
    case PathKindId::SimulationProperty:
    case PathKindId::RenderProperty:
        break;
    default:
        return QString();
    }
    const QString preferred = ReadPathSetting(QString::fromLatin1(FindKeys(kind)->setKey));
    if (IsExistingFolder(preferred))
        return preferred;
    return BuiltInFolder(kind);
}

void ResolveTopStitchImagePath(QString& path, const QString& folder)
{
    ResolveFilePathInFolders(path, {folder, GetProgramFolderPath() + QStringLiteral("Preset/Sewing/Topstitch_Image/")});
}

} // namespace Velira
