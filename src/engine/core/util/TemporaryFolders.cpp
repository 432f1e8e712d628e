#include "engine/core/util/TemporaryFolders.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QStorageInfo>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cerrno>

namespace Velira {

namespace TemporaryFoldersDetail {

int numberedFolderCounter = kFirstNumberedFolder;
FolderChooser folderChooser;

// Numbered folders made in a temporary folder are written down in this hidden file beside them,
// so that the start-up clean-up removes exactly the folders the program made and never a folder
// of the user's that merely has a number for a name.
constexpr const char* kScratchRegistryName = ".velira-scratch-folders";

QString WithTrailingSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void RegisterScratchFolder(const QString& base, const QString& name)
{
    QFile registry(base + QLatin1String(kScratchRegistryName));
    if (registry.open(QIODevice::WriteOnly | QIODevice::Append))
        registry.write(name.toUtf8() + '\n');
}

QString Translate(const char* text)
{
    return QCoreApplication::translate("Velira::TemporaryFolders", text);
}

// The token a probe adds to its log when the folder's disk has no room left: the folder is
// usable once space is freed, and the user is told so rather than that access is denied.
constexpr const char* kNoSpaceToken = "no space left,";

// Whether a write into folder failed because its disk is full.
bool IsDiskFull(const QFile& file, const QString& folder)
{
    if (file.errorString() == qt_error_string(ENOSPC))
        return true;
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.bytesAvailable() == 0;
}

// A probe that could not be written leaves nothing behind.
void AbandonProbe(QFile& out, const QString& folder, QString& log)
{
    const bool full = IsDiskFull(out, folder);
    out.close();
    QFile::remove(out.fileName());
    if (full)
        log += QLatin1String(kNoSpaceToken);
}

// The question shown while no usable temporary folder is known: a full disk is named as such.
QString QuestionFor(bool full)
{
    if (full)
        return Translate(
            QT_TRANSLATE_NOOP("Velira::TemporaryFolders",
                              "There is no space left in the temporary folder path. Please free some space or select "
                              "another folder to save the temporary files.  A temporary folder is required for the "
                              "program to run properly."));
    return Translate(QT_TRANSLATE_NOOP("Velira::TemporaryFolders",
                                       "Permission access denied to the temporary folder path. Please select another "
                                       "folder to save the temporary files.  A temporary folder is required for the "
                                       "program to run properly."));
}

QString AskForFolder(const QString& startFolder, bool full);

} // namespace TemporaryFoldersDetail

bool MakeFolderPath(const QString& folderPath)
{
    if (folderPath.isEmpty())
        return false;
    if (!IsExistingFolder(folderPath))
        QDir().mkpath(folderPath);
    return IsExistingFolder(folderPath);
}

bool CheckFolderPermission(const QString& folder, QString& log)
{
    const QString probePath = folder + QLatin1String(kPermissionProbeFileName);
    const QByteArray text(kPermissionProbeText);

    QFile out(probePath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        log += QStringLiteral("write file open fail,");
        return false;
    }
    const qint32 count = qToLittleEndian(static_cast<qint32>(text.size()));
    if (out.write(reinterpret_cast<const char*>(&count), sizeof count) != sizeof count) {
        log += QStringLiteral("Error Writing unsigned int,");
        TemporaryFoldersDetail::AbandonProbe(out, folder, log);
        return false;
    }
    if (out.write(text) != text.size() || !out.flush()) {
        log += QStringLiteral("Error Writing,");
        TemporaryFoldersDetail::AbandonProbe(out, folder, log);
        return false;
    }
    out.close();
    if (out.error() != QFileDevice::NoError) {
        log += QStringLiteral("Error Writing,");
        TemporaryFoldersDetail::AbandonProbe(out, folder, log);
        return false;
    }

    QFile in(probePath);
    if (!in.open(QIODevice::ReadOnly)) {
        log += QStringLiteral("read file open fail,");
        return false;
    }
    qint32 storedCount = 0;
    if (in.read(reinterpret_cast<char*>(&storedCount), sizeof storedCount) != sizeof storedCount) {
        log += QStringLiteral("unsigned int reading error,");
        in.close();
        return false;
    }
    const quint32 readCount = qFromLittleEndian(static_cast<quint32>(storedCount));
    // The count comes from the disk: never ask for more than the file holds.
    if (readCount > static_cast<quint64>(in.bytesAvailable())) {
        log += QStringLiteral("reading error,");
        in.close();
        return false;
    }
    const QByteArray bytes = in.read(readCount);
    if (bytes.size() != static_cast<qsizetype>(readCount)) {
        log += QStringLiteral("reading error,");
        in.close();
        return false;
    }
    const QString readBack = QString::fromLocal8Bit(bytes);
    in.close();
    RemoveFile(probePath);

    if (readBack == QLatin1String(kPermissionProbeText))
        return true;
    log += QStringLiteral("write/read data not equal,");
    return false;
}

QString GetTemporaryFolderPath()
{
    using namespace TemporaryFoldersDetail;
    const QString folder = WithTrailingSlash(GetDefaultFolderPath(PathKindId::TemporaryFiles));
    QString log;
    if (IsExistingFolder(folder)) {
        if (CheckFolderPermission(folder, log))
            return folder;
        return AskForFolder(QString(), log.contains(QLatin1String(kNoSpaceToken)));
    }
    if (!MakeFolderPath(folder) || !CheckFolderPermission(folder, log))
        return AskForFolder(QString(), log.contains(QLatin1String(kNoSpaceToken)));
    return folder;
}

QString TemporaryFoldersDetail::AskForFolder(const QString& startFolder, bool full)
{
    QString question = QuestionFor(full);
    if (!folderChooser) {
        // Without a user interface nobody can choose: say why and give up instead of asking forever.
        ShowMessageBox(question, MessageBoxType::WarningYesCancel);
        return QString();
    }

    QString result;
    while (result.isEmpty()) {
        if (ShowMessageBox(question, MessageBoxType::WarningYesCancel) != MessageBoxResult::Yes)
            continue;
        QString chosen =
            folderChooser(Translate(QT_TRANSLATE_NOOP("Velira::TemporaryFolders", "Temp Folder")), startFolder);
        if (chosen.isEmpty())
            continue;
        while (chosen.size() > 1 && chosen.endsWith(QLatin1Char('/')))
            chosen.chop(1);
        result = chosen + QStringLiteral("/temp/");
        if (!IsExistingFolder(result)) {
            MakeFolderPath(result);
            // The program's own scratch folder: nobody else needs to look into it.
            QFile::setPermissions(result, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        QString log;
        if (!CheckFolderPermission(result, log)) {
            question = QuestionFor(log.contains(QLatin1String(kNoSpaceToken)));
            result.clear();
            continue;
        }
        const QString key = QStringLiteral("temporaryFolderPath");
        if (ReadPathSetting(key) != result)
            WritePathSetting(key, result);
    }
    return result;
}

QString MakeNumberedFolderPath(const QString& base)
{
    using namespace TemporaryFoldersDetail;
    QString path = base + QString::number(numberedFolderCounter++) + QLatin1Char('/');
    while (IsExistingFolder(path))
        path = base + QString::number(numberedFolderCounter++) + QLatin1Char('/');
    return path;
}

bool GetNewTemporaryFolder(QString& folderPath)
{
    using namespace TemporaryFoldersDetail;
    const QString temporary = GetTemporaryFolderPath();
    if (temporary.isEmpty()) {
        folderPath.clear();
        return false;
    }
    folderPath = MakeNumberedFolderPath(temporary);
    if (!MakeFolderPath(folderPath)) {
        folderPath.clear();
        return false;
    }
    RegisterScratchFolder(temporary, GetLastPathSection(GetParentPath(folderPath)));

    QString log;
    if (CheckFolderPermission(folderPath, log))
        return true;
    const QString text =
        log.contains(QLatin1String(kNoSpaceToken))
            ? Translate(QT_TRANSLATE_NOOP("Velira::TemporaryFolders", "There is no space left in - %1, log=%2"))
            : Translate(
                  QT_TRANSLATE_NOOP("Velira::TemporaryFolders", "There is no read/write permission in - %1, log=%2"));
    // A folder the disk refuses is the user's to free or to open up, not the program's fault: told in
    // words, with no bug report.
    ShowMessage(text.arg(folderPath, log) + QStringLiteral(" (E12014)"));
    folderPath.clear();
    return false;
}

QString GetNewTemporaryFolderPath()
{
    QString folder;
    GetNewTemporaryFolder(folder);
    return folder;
}

void GetTemporaryFilePath(const QString& filePath, QString& temporaryPath)
{
    const QString folder = GetNewTemporaryFolderPath();
    if (folder.isEmpty()) {
        temporaryPath = filePath + QStringLiteral(".tmp");
        return;
    }
    temporaryPath = folder + QFileInfo(filePath).fileName() + QStringLiteral(".tmp");
}

void GetTemporaryPathForFile(const QString& filePath, QString& temporaryPath)
{
    temporaryPath = GetNewTemporaryFolderPath() + QFileInfo(filePath).fileName();
}

QString GetAutosaveFolderPath()
{
    QString folder = ReadPathSetting(QStringLiteral("autosaveFilePath"));
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (folder.isEmpty()) {
        // The working folder may be anybody's: without a setting the autosave stays in the user's own
        // data folder, where the autosave is written and from where closing deletes it.
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        if (folder.isEmpty())
            folder = QDir::homePath() + QStringLiteral("/.local/share/Velira");
        folder += QStringLiteral("/Autosave");
    }
    if (!QDir(folder).exists()) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return folder + QLatin1Char('/');
}

void ClearTemporaryScratchFolders()
{
    using namespace TemporaryFoldersDetail;
    numberedFolderCounter = kFirstNumberedFolder;
    const QString base = WithTrailingSlash(GetDefaultFolderPath(PathKindId::TemporaryFiles));
    if (!IsExistingFolder(base))
        return;
    QFile registry(base + QLatin1String(kScratchRegistryName));
    if (!registry.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> names = registry.readAll().split('\n');
    registry.close();
    for (const QByteArray& line : names) {
        const QString name = QString::fromUtf8(line).trimmed();
        // Only plain numbers: a damaged list must not lead the removal out of the folder.
        const bool isNumber = !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        if (!isNumber)
            continue;
        const QString folder = base + name + QLatin1Char('/');
        const QFileInfo info(base + name);
        if (info.isDir() && !info.isSymLink())
            RemovePath(folder);
    }
    registry.remove();
}

void SetTemporaryFolderChooser(FolderChooser chooser)
{
    TemporaryFoldersDetail::folderChooser = std::move(chooser);
}

} // namespace Velira
