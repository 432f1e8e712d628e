#include "engine/project/AvatarFileWriter.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/library/Library.h"
#include "engine/material/Image.h"
#include "engine/project/AvatarMetaFile.h"
#include "engine/project/SceneGraphText.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>

#include <set>

namespace Velira {

namespace AvatarFileWriterDetail {

// A file name the meta reader reads back whole.
QString MemberName(QString name)
{
    name.replace(QLatin1Char('|'), QLatin1Char('_'));
    name.replace(QLatin1Char('^'), QLatin1Char('_'));
    return name;
}

bool IsNamed(const QString& path)
{
    return !path.isEmpty() && path != QLatin1String("NULL");
}

// Collects the members of one avatar file in a staging folder.
class Staging
{
public:
    explicit Staging(QString folder) : folder(std::move(folder)) {}

    QString PathOf(const QString& name) const { return QDir(folder).filePath(MemberName(name)); }

    // Copies the file into the folder (once per name); its member name, or empty when it could not
    // be copied (failure then says why: the file went away, the disk is full).
    QString Copy(const QString& source)
    {
        const QString target = PathOf(QFileInfo(source).fileName());
        if (!files.contains(target)) {
            QFile file(source);
            if (!file.copy(target)) {
                failure = file.errorString();
                return QString();
            }
            files.append(target);
        }
        return QFileInfo(target).fileName();
    }
    // Takes a file written into the folder; its member name, or empty when it was not written.
    QString Take(const QString& written)
    {
        if (!IsExistingFile(written))
            return QString();
        if (!files.contains(written))
            files.append(written);
        return QFileInfo(written).fileName();
    }

    QString folder;
    QStringList files;
    QString failure;
};

} // namespace AvatarFileWriterDetail

using namespace AvatarFileWriterDetail;

bool PackAvatarFile(const QString& path, const AvatarMetaFile& meta, const QStringList& memberFiles, QString* failure)
{
    const auto failed = [failure](const QString& cause) {
        if (failure != nullptr)
            *failure = cause;
        return false;
    };
    const QString metaPath = GetFilePathForMakeContentToFile(QFileInfo(path).completeBaseName() + ".acs");
    if (metaPath.isEmpty())
        return false;
    const QString metaFolder = QFileInfo(metaPath).absolutePath();
    const auto removeMeta = qScopeGuard([&] { RemovePath(metaFolder); });
    const QString metaFile = QDir(metaFolder).filePath(MemberName(QFileInfo(metaPath).fileName()));
    QString cause;
    if (!ReplacingFile::WriteFile(metaFile, meta.Write(), &cause))
        return failed(cause);

    // An avatar without a model carries only its side files and accessories.
    std::set<QString> files;
    if (IsNamed(meta.members[AvatarMetaFile::Model]))
        files.insert(metaFile);
    for (const QString& member : memberFiles) {
        const QString name = QFileInfo(member).fileName();
        if (!IsExistingFile(member) || name != MemberName(name))
            return false;
        files.insert(member);
    }
    const QString zipPath = QDir(metaFolder).filePath(QStringLiteral("content.zip"));
    if (!ZipFiles(zipPath, files, &cause))
        return failed(cause);
    // The container replaces the file at path only once it is whole.
    FileInfoHeader header(path, FileInfoHeader::AccessQtFile, FileKindNumber::AVT, "w");
    if (!header.TakeContentFromFile(zipPath) || !header.Write())
        return failed(header.writeError);
    return true;
}

bool SaveAvatarFile(const QString& path, AvatarRoot* root, bool exportObj)
{
    const auto fail = [](const QString& cause = QString()) {
        // What failed follows the message when it is known: a full disk, a folder not to be written,
        // a file of the avatar's that went away.
        // Told in words, as every save the disk or a missing file refuses is: the box with a report
        // button would ask the user to report a full disk or a file gone as the program's fault.
        ShowMessage(WithCause(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to save AVT file.")), cause));
        return false;
    };
    if (root == nullptr)
        return fail();
    const QString base = MemberName(QFileInfo(path).completeBaseName());
    const QString probe = GetFilePathForMakeContentToFile(base + QStringLiteral(".acs"));
    // Told, not silent: the caller's save would otherwise end as if nothing had been asked.
    if (probe.isEmpty())
        return fail(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "No temporary folder could be made for it.")));
    Staging staging(QFileInfo(probe).absolutePath());
    const auto removeStaging = qScopeGuard([&] { RemovePath(staging.folder); });

    AvatarMetaFile meta;
    meta.avatarId = root->GetAvatarId();
    meta.useOldPose = root->useOldPose;
    meta.exportObj = exportObj;
    meta.scale = root->GetScale();
    meta.autoScale = root->IsAutoScale();
    meta.axes = {root->GetXAxis(), root->GetYAxis(), root->GetZAxis()};
    meta.invert = {root->IsInvertX(), root->IsInvertY(), root->IsInvertZ()};
    meta.property = {root->GetSkinOffset(), root->GetStaticFriction(), root->GetKineticFriction()};
    meta.members.fill(QStringLiteral("NULL"));

    // Copied members: a named file that cannot be copied fails the save.
    const auto copy = [&](const QString& source, int member) {
        if (!IsNamed(source))
            return true;
        const QString name = staging.Copy(source);
        meta.members[std::size_t(member)] = name.isEmpty() ? QStringLiteral("NULL") : name;
        return !name.isEmpty();
    };
    const QString model = root->GetModelPath();
    if (!copy(model, AvatarMetaFile::Model))
        return fail(staging.failure);
    if (IsNamed(model) && model.right(4).compare(QLatin1String(".obj"), Qt::CaseInsensitive) == 0) {
        const QFileInfo modelInfo(model);
        const QString sameName = modelInfo.dir().filePath(modelInfo.completeBaseName() + QStringLiteral(".mtl"));
        QStringList materials;
        if (IsExistingFile(sameName))
            materials.append(sameName);
        else
            for (const QFileInfo& file : modelInfo.dir().entryInfoList({QStringLiteral("*.mtl")}, QDir::Files))
                materials.append(file.filePath());
        for (const QString& material : materials)
            if (staging.Copy(material).isEmpty())
                return fail(staging.failure);
    }
    // The pictures of the avatar's materials travel with the model; a picture that is no file of
    // its own (made by the program) has nothing to copy.
    if (IsNamed(model)) {
        std::set<Image*> images;
        root->CollectTextureImages(images);
        std::set<QString> pictures;
        for (const Image* image : images) {
            if (image != nullptr && IsExistingFile(image->m_FilePath))
                pictures.insert(image->m_FilePath);
        }
        for (const QString& picture : pictures) {
            if (staging.Copy(picture).isEmpty())
                return fail(staging.failure);
        }
    }
    if (!copy(root->hairPath, AvatarMetaFile::Hair))
        return fail(staging.failure);
    const std::array<QString, 2> shoes{root->leftShoePath, root->rightShoePath};
    for (int side = 0; side < 2; ++side) {
        const QString& shoe = shoes[std::size_t(side)];
        if (!copy(shoe, AvatarMetaFile::LeftShoe + side))
            return fail(staging.failure);
        // A shoe that is not an accessory file keeps its mapping file beside it, when it has one:
        // packing a mapping file that is not there would fail every save of such an avatar.
        if (IsNamed(shoe) && !shoe.endsWith(QLatin1String(".zacs"), Qt::CaseInsensitive)) {
            const QFileInfo info(shoe);
            const QString mapping = info.dir().filePath(info.completeBaseName() + QStringLiteral(".acc"));
            if (IsExistingFile(mapping) && staging.Copy(mapping).isEmpty())
                return fail(staging.failure);
        }
    }

    // Generated members, named after the avatar file.
    const auto generated = [&](const char* suffix) { return staging.PathOf(base + QLatin1String(suffix)); };
    if (!Library::CurrentArrangements().empty()) {
        const QString points = generated(".arr");
        if (!Library::SaveArrangementPoint(points))
            return fail();
        meta.members[AvatarMetaFile::ArrangementPoint] = staging.Take(points);
    }
    if (!Library::CurrentPans().empty()) {
        const QString volumes = generated(".pan");
        if (!Library::SaveArrangementBoundingVolume(volumes))
            return fail();
        meta.members[AvatarMetaFile::ArrangementVolume] = staging.Take(volumes);
    }
    // A side file that did not come out fails the save: the avatar file would name a member it does
    // not hold, and the file saved before it would be replaced by one that does not read back whole.
    const auto take = [&](const QString& written, int member) {
        const QString name = staging.Take(written);
        meta.members[std::size_t(member)] = name.isEmpty() ? QStringLiteral("NULL") : name;
        return !name.isEmpty();
    };
    if (!root->bodySpace.empty() && !root->bodySpace.front().empty() && root->mainSkinController != nullptr) {
        root->SaveAvatarSize(generated(".avs"));
        if (!take(generated(".avs"), AvatarMetaFile::Size))
            return fail();
    }
    if (!root->measures.empty()) {
        root->SaveMeasures(generated(".mea"));
        if (!take(generated(".mea"), AvatarMetaFile::Measure))
            return fail();
    }
    if (!root->avatarTapes.empty()) {
        root->SaveAvatarTapes(generated(".tap"));
        if (!take(generated(".tap"), AvatarMetaFile::AvatarTape))
            return fail();
    }
    if (!Avatar::Instance().SavePose(generated(".pos"), root) || !take(generated(".pos"), AvatarMetaFile::Pose))
        return fail();

    // Asked to save over a project, the avatar file goes to a temporary folder under the project's
    // name instead: the project file itself is never touched here.
    QString target = path;
    if (GetFileSuffix(path).compare(QLatin1String("zprj"), Qt::CaseInsensitive) == 0) {
        const QString folder = GetNewTemporaryFolderPath();
        if (folder.isEmpty())
            return fail();
        target = folder + ReplaceFileSuffix(QFileInfo(path).fileName(), QStringLiteral("avt"));
    }
    QString cause;
    if (!PackAvatarFile(target, meta, staging.files, &cause))
        return fail(cause);
    // Only a written file becomes the avatar's: after a failed write the record would name a file
    // that holds no avatar, or an older one.
    Library::GetCurrentFile(Library::CurrentFile::Avatar).SetFile(target);
    return true;
}

} // namespace Velira
