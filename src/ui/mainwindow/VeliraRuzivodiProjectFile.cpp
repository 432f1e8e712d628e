// Writing the project file: the whole scene staged part by part, named in a text manifest and packed
// into one container; and opening a project file into the scene.
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/mainwindow/WorkReplacement.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SceneProp.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ReadBack.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/interchange/ColladaPictures.h"
#include "engine/interchange/MtlLoader.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/project/AvatarFileWriter.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/view/View3DBase.h"
#include "ui/views/View3DWidget.h"

#include "platform/ReplacingFile.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>

#include <algorithm>
#include <map>
#include <set>

using namespace Velira;

namespace {

const QString kNull = QStringLiteral("NULL");

// A member name as the manifest can hold it: its entries end at the first '|' or '^', and the
// blanks before an entry are skipped when it is read. A project or prop file named so would name
// members the opened project cannot find.
QString ManifestName(QString name)
{
    name.replace(QLatin1Char('|'), QLatin1Char('_')).replace(QLatin1Char('^'), QLatin1Char('_'));
    qsizetype blanks = 0;
    while (blanks < name.size() && name[blanks].isSpace())
        ++blanks;
    return blanks == 0 ? name : QString(blanks, QLatin1Char('_')) + name.mid(blanks);
}

QString FileNameOf(const QString& path)
{
    return path == kNull ? path : QFileInfo(path).fileName();
}

// The MTL files that go with an OBJ scene prop: the one of the same name, else every file of the
// folder whose suffix is "mtl" in any case, as the OBJ reader finds a library named "Crate.MTL".
QStringList MaterialFilesOf(const QString& objPath)
{
    const QString sameName = ReplaceFileSuffix(objPath, QStringLiteral("mtl"));
    if (IsExistingFile(sameName))
        return {sameName};
    QStringList files;
    const QDir folder = QFileInfo(objPath).dir();
    for (const QString& entry : folder.entryList(QDir::Files))
        if (QFileInfo(entry).suffix().compare(QLatin1String("mtl"), Qt::CaseInsensitive) == 0)
            files.append(folder.path() + QLatin1Char('/') + entry);
    return files;
}

bool IsColladaFile(const QString& path)
{
    return path.right(4).compare(QLatin1String(".dae"), Qt::CaseInsensitive) == 0;
}

// The picture files the textures of a prop's materials were made of, each once.
QStringList PicturesOf(const SceneProp& prop)
{
    QStringList pictures;
    if (prop.rootNode == nullptr)
        return pictures;
    std::map<quint32, MatShape*> shapes;
    prop.rootNode->CollectMatShapes(shapes, false);
    for (const auto& [id, shape] : shapes) {
        if (shape == nullptr)
            continue;
        for (MatMesh* mesh : shape->matMeshes) {
            const Material* material = mesh != nullptr ? mesh->GetMaterial() : nullptr;
            if (material == nullptr)
                continue;
            for (const Texture* texture : material->GetTextures()) {
                const QString picture = texture != nullptr ? texture->GetImagePath() : QString();
                if (!picture.isEmpty() && QFileInfo(picture).isFile() && !pictures.contains(picture))
                    pictures.append(picture);
            }
        }
    }
    return pictures;
}

// The archive is flat and a project finds its members by name: a prop's files whose names another
// member holds already (two props' pictures of one name, or two OBJ files of one name from two
// folders) go in as copies under names of their own, the name with "_2" (or the first free number)
// before its suffix, the OBJ and MTL copies naming the renamed files. The OBJ's member name, or empty
// when its copy could not be written (named in failed).
template <typename Staging>
QString PackProp(const QString& source, const QStringList& materials, const QStringList& pictures,
                 std::set<QString>& pack, Staging&& staged, QStringList& failed)
{
    const auto name = [](const QString& path) { return QFileInfo(path).fileName(); };
    const auto taken = [&](const QString& memberName, const QString& path) {
        for (const QString& member : pack)
            if (name(member) == memberName && QFileInfo(member) != QFileInfo(path))
                return true;
        return false;
    };
    const QStringList files = QStringList{source} + materials + pictures;
    if (ManifestName(name(source)) == name(source) &&
        std::none_of(files.begin(), files.end(), [&](const QString& file) { return taken(name(file), file); })) {
        for (const QString& file : files)
            pack.insert(file);
        return name(source);
    }
    const auto renamedAs = [&](const QString& file, int number) {
        const QFileInfo info(file);
        return ManifestName(info.completeBaseName()) + QLatin1Char('_') + QString::number(number) +
               (info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix());
    };
    int number = 2;
    while (std::any_of(files.begin(), files.end(), [&](const QString& file) {
        const QString renamed = renamedAs(file, number);
        return std::any_of(pack.begin(), pack.end(), [&](const QString& member) { return name(member) == renamed; });
    }))
        ++number;
    std::map<QString, QString> renamed;
    for (const QString& file : files)
        renamed.emplace(file, renamedAs(file, number));
    std::map<QString, QString> picturesByName;
    for (const QString& picture : pictures)
        picturesByName.emplace(name(picture), renamed[picture]);
    QString cause;
    for (const QString& file : files) {
        const QString copy = staged(renamed[file]);
        // An OBJ names its MTL files and they name the pictures, a COLLADA file names its pictures;
        // any other file is copied whole.
        const bool named = materials.contains(file) || (file == source && !materials.isEmpty());
        const bool collada = file == source && IsColladaFile(source);
        bool copied = false;
        if (copy.isEmpty())
            copied = false;
        else if (named)
            copied = CopyRenamingNamedFiles(file, copy, renamed, &cause);
        else if (collada)
            copied = CopyColladaRenamingPictures(file, copy, picturesByName, &cause);
        else
            copied = QFile::copy(file, copy);
        if (!copied) {
            failed.append(renamed[file] + (cause.isEmpty() ? QString() : QStringLiteral(": ") + cause));
            return file == source ? QString() : renamed[source];
        }
        pack.insert(copy);
    }
    return renamed[source];
}

} // namespace

bool VeliraRuzivodi::SaveProjectFile(const QString& path, const QString& folder)
{
    View3DBase* view3D = GetView3D();
    if (view3D == nullptr || path.isEmpty())
        return false;
    // Opened first: it keeps the creation data of an earlier project file and takes the thumbnail
    // before anything below changes the view. Nothing is written to path until the end.
    FileInfoHeader container(path, FileInfoHeader::AccessQtFile, FileKindNumber::ZPRJ, QStringLiteral("w"));

    // The members are named after the project file, as the manifest can name them.
    const QString name = ManifestName(QFileInfo(path).fileName());
    const QString base = ManifestName(QFileInfo(path).baseName());
    // Every staged part lies in a numbered temporary folder of its own.
    bool stagingFailed = false;
    const auto staged = [&](const QString& fileName) {
        const QString stagingFolder = GetNewTemporaryFolderPath();
        if (stagingFolder.isEmpty()) {
            stagingFailed = true;
            return QString();
        }
        return stagingFolder + fileName;
    };
    const auto stagedWithSuffix = [&](const char* suffix) {
        return staged(ReplaceFileSuffix(name, QLatin1String(suffix)));
    };
    std::set<QString> pack;
    // A part that could not be written fails the save before the project file is touched: a
    // project without its avatar or garment would silently lose work.
    QStringList failedParts;

    const QString manifestPath = stagedWithSuffix("osw");
    const auto noStaging = [&] {
        ShowMessage(tr("Failed to save Project file: no temporary folder could be made.") + QStringLiteral(" : ") +
                    path);
        return false;
    };
    if (stagingFailed)
        return noStaging();
    pack.insert(manifestPath);

    const QString environmentPath = stagedWithSuffix("xml");
    if (!MakeEnvironmentXMLFile(environmentPath))
        failedParts.append(QFileInfo(environmentPath).fileName());
    pack.insert(environmentPath);

    if (view3D->backgroundTexture != nullptr) {
        const QString image = view3D->backgroundTexture->GetImagePath();
        if (!image.isEmpty())
            pack.insert(image);
    }

    if (Camera* camera = view3D->GetCurrentCamera()) {
        const QString transformation = stagedWithSuffix("cmt");
        const QString projection = stagedWithSuffix("cmp");
        camera->SaveTransformation(transformation);
        camera->SaveProjection(projection);
        for (const QString& file : {transformation, projection}) {
            if (!IsExistingFile(file))
                failedParts.append(QFileInfo(file).fileName());
            pack.insert(file);
        }
    }

    QStringList avatarPaths;
    if (Transformer3D* avatarNode = Avatar::Instance().GetAvatarNode()) {
        int index = 0;
        for (Transformer* child : avatarNode->children) {
            const QString avatarPath = staged(base + QLatin1Char('_') + QString::number(index++) + ".avt");
            avatarPaths.append(avatarPath);
            auto* root = dynamic_cast<AvatarRoot*>(child);
            if (root != nullptr && !avatarPath.isEmpty() && SaveAvatarFile(this, avatarPath, root, true, false))
                pack.insert(avatarPath);
            else
                failedParts.append(QFileInfo(avatarPath).fileName());
        }
    }
    if (avatarPaths.isEmpty())
        avatarPaths.append(kNull);

    QString garmentPath = kNull;
    PatternEditor* editor = Library::GetPatternEditor();
    // A project names no garment without pieces, and a garment file keeps only the fabrics its
    // pieces are cut from: fabrics, colorways and styles made before any piece stay out of the
    // file. Said once the project is saved, so that the save is not taken for one that kept them.
    const bool garmentLeftOut = editor != nullptr && editor->GetPatterns().empty() && IsModified();
    // The garment member's write counts the garment as saved: a project that is not saved in the
    // end leaves the work to be saved, as it was.
    const int savedPosition = editor != nullptr ? editor->savedStackPos : -1;
    const bool wasModified = garmentModified;
    auto keepUnsaved = qScopeGuard([&] {
        if (editor != nullptr)
            editor->savedStackPos = savedPosition;
        garmentModified = wasModified;
    });
    if (editor != nullptr && !editor->GetPatterns().empty()) {
        garmentPath = stagedWithSuffix("zpac");
        if (!WriteGarmentFile(garmentPath, ReplaceFileSuffix(garmentPath, QStringLiteral("png"))))
            failedParts.append(QFileInfo(garmentPath).fileName());
        pack.insert(garmentPath);
    }

    QString animationPath = kNull;
    if (!Library::GetMainTimeLine().instances.empty()) {
        animationPath = stagedWithSuffix("anm");
        if (!view3D->SaveAnimation(animationPath, true))
            failedParts.append(QFileInfo(animationPath).fileName());
        pack.insert(animationPath);
    }

    const QString simulationPath = stagedWithSuffix("smp");
    if (!Library::GetSimulationSettings().Save(simulationPath))
        failedParts.append(QFileInfo(simulationPath).fileName());
    pack.insert(simulationPath);

    // Scene props travel as their source files; a prop whose file is gone is left out and named.
    QStringList propNames;
    std::vector<SceneProp*> props;
    QStringList missing;
    for (std::size_t i = 0; i < Library::GetScenePropCount(); ++i) {
        const std::uint32_t id = Library::GetScenePropIdAt(std::int32_t(i));
        SceneProp* prop = Library::GetSceneProp(id);
        const auto source = Library::GetState().scenePropFiles.find(id);
        if (prop == nullptr || source == Library::GetState().scenePropFiles.end())
            continue;
        const QString& sourcePath = source->second.path;
        if (!IsExistingFile(sourcePath)) {
            missing.append(sourcePath);
            continue;
        }
        // The pictures of its materials go beside the OBJ and MTL files, where the MTL file finds
        // them by name when the project is opened, wherever the originals went.
        QStringList materials;
        QStringList pictures;
        if (sourcePath.right(4).compare(QLatin1String(".obj"), Qt::CaseInsensitive) == 0)
            for (const QString& material : MaterialFilesOf(sourcePath)) {
                materials.append(material);
                for (const QString& picture : MaterialLibraryPictures(material))
                    if (!pictures.contains(picture))
                        pictures.append(picture);
            }
        // A COLLADA prop's pictures go beside its file, where its images find them by name.
        if (IsColladaFile(sourcePath))
            pictures = PicturesOf(*prop);
        const QString member = PackProp(sourcePath, materials, pictures, pack, staged, failedParts);
        if (member.isEmpty())
            continue;
        propNames.append(member);
        props.push_back(prop);
    }
    if (Library::GetScenePropCount() == 0)
        propNames.append(kNull);

    if (stagingFailed)
        return noStaging();
    if (!WriteProjectManifest(manifestPath, avatarPaths, garmentPath, animationPath, propNames, props, simulationPath))
        return false;
    // The parts' writers said why (a full disk, a file of the avatar's that went away): words alone.
    if (!failedParts.isEmpty()) {
        ShowMessage(tr("Failed to save ZPRJ file") + QStringLiteral(" : ") + path + QLatin1Char('\n') +
                    tr("These parts could not be written:") + QLatin1Char('\n') + failedParts.join(QLatin1Char('\n')));
        return false;
    }

    // The archive is made in a folder of its own, never at path: an earlier project file stays
    // whole until the new container replaces it in one step.
    const QString archiveFolder = GetNewTemporaryFolderPath();
    const QString archivePath = archiveFolder.isEmpty() ? QString() : archiveFolder + name + QStringLiteral(".zip");
    QStringList leftOut;
    QString cause;
    // What failed follows each message: a full disk where the archive is made or at the path.
    if (archivePath.isEmpty() || !ZipFiles(archivePath, pack, leftOut, &cause)) {
        ShowMessage(tr("Failed to save Project file during compression") + QStringLiteral(" : ") + path +
                    (cause.isEmpty() ? QString() : QLatin1Char('\n') + cause));
        if (!archiveFolder.isEmpty())
            RemovePath(archiveFolder);
        return false;
    }
    missing += leftOut;

    // Read back (its manifest and every member) before it takes the place of the project file there.
    bool refused = false;
    const ReplacingFile::Check readBack = ReadBackCheck(path, [view3D, &refused](const QString& saved) {
        QString refusal;
        refused = !view3D->CheckProjectFile(saved, refusal);
        return refused && refusal.isEmpty() ? tr("Failed to load. Corrupted file.") : refused ? refusal : QString();
    });
    const bool written = container.TakeContentFromFile(archivePath) && container.Write(readBack);
    RemovePath(archiveFolder);
    // A project that does not read back is the program's own fault, which support wants to hear of.
    if (!written && refused) {
        ShowMessageBox(tr("Failed to save ZPRJ file") + QStringLiteral(" : ") + path + QLatin1Char('\n') +
                           container.writeError + QLatin1Char('\n') + tr("The file there is kept as it was."),
                       MessageBoxType::WarningReport);
        return false;
    }
    // What the disk refused (a folder that cannot be written to, no space left) is told in words.
    if (!written) {
        ShowMessage(WithCause(tr("Failed to save ZPRJ file") + QStringLiteral(" : ") + path, container.writeError));
        return false;
    }
    keepUnsaved.dismiss();
    PathStore().setValue(QStringLiteral("CurrentProjectFilePath"), folder);
    Library::GetCurrentFile(Library::CurrentFile::Project).SetFile(path);
    if (!missing.isEmpty())
        ShowMessage(tr("These files could not be found and were left out of the saved project:") + QLatin1Char('\n') +
                    missing.join(QLatin1Char('\n')));
    if (garmentLeftOut)
        ShowMessage(tr("The garment has no pattern pieces, so it was left out of the saved project: its fabrics, "
                       "colorways and styles are not in the file. A project keeps the garment once it has a "
                       "pattern piece."));

    QString pictureCause;
    if (view3DWidget != nullptr &&
        !SaveProjectThumbnail(path, view3DWidget->width(), view3DWidget->height(), &pictureCause))
        ShowMessage(WithCause(tr("Failed to save thumbnail image file."), pictureCause));
    return true;
}

bool VeliraRuzivodi::WriteProjectManifest(const QString& manifestPath, const QStringList& avatarPaths,
                                          const QString& garmentPath, const QString& animationPath,
                                          const QStringList& scenePropNames, const std::vector<SceneProp*>& sceneProps,
                                          const QString& simulationPath)
{
    // Qt's formatting keeps the C locale's decimal point whatever the user's locale is.
    const QString end = QStringLiteral("|^^|");
    QString text = QStringLiteral("OSW File Version: 9") + end + QStringLiteral("Avatar link: 1") + end;
    text += QStringLiteral("Avatar Count: %1").arg(avatarPaths.size()) + end + QStringLiteral("AvatarModel:");
    for (const QString& avatar : avatarPaths)
        text += QLatin1Char(' ') + FileNameOf(avatar) + end;
    text += QStringLiteral("Cloth link: 1") + end + QStringLiteral("ClothModel: ") + FileNameOf(garmentPath) + end;
    text += QStringLiteral("SceneProp link: 1") + end;
    text += QStringLiteral("SceneProp Count: %1").arg(sceneProps.size()) + end + QStringLiteral("ScenePropModel:");
    if (sceneProps.empty())
        text += QLatin1Char(' ') + kNull + end;
    for (std::size_t i = 0; i < sceneProps.size(); ++i) {
        const SceneProp& prop = *sceneProps[i];
        text += QLatin1Char(' ') + (int(i) < scenePropNames.size() ? scenePropNames[int(i)] : kNull) + end;
        // In the storage order of the matrix, as the project reader takes the sixteen values back.
        const Matrix4 placement = prop.GetModelMatrix();
        for (float value : placement.m)
            text += QString::asprintf(" %f", double(value));
        text += end;
        text += QString::asprintf("ScenePropModelParameter: %f %d %d %d %d %d %d %d", double(prop.GetScale()),
                                  int(prop.IsAutoScale()), prop.GetXAxis(), prop.GetYAxis(), prop.GetZAxis(),
                                  int(prop.IsInvertX()), int(prop.IsInvertY()), int(prop.IsInvertZ())) +
                end;
    }
    text += QStringLiteral("Animation link: 1") + end + QStringLiteral("Animation: ") + FileNameOf(animationPath) + end;
    // The cache imports' settings, with the transition the avatar's last motion import put in front
    // of its motion.
    const Library::CacheImportOptions& cache = Library::GetState().cacheImportOptions;
    const bool transition = Avatar::Instance().motionImportTransition;
    text += QString::asprintf("AnimationParameter: %f %d %d %d %d %d %d %d %f %f", double(cache.scale), cache.axes[0],
                              cache.axes[1], cache.axes[2], int(cache.invert[0]), int(cache.invert[1]),
                              int(cache.invert[2]), int(transition), double(cache.frameRate), double(cache.timeScale)) +
            end;
    text += QStringLiteral("PointCacheShapeName: ") + Library::GetState().cacheImportState + end;
    // Named as its member of the archive, as every other part is: the folder it was staged in
    // held it only while the project was written, and is no business of whoever opens the file.
    text += QStringLiteral("SimulationProperties: ") + FileNameOf(simulationPath) + end;

    QString cause;
    if (!ReplacingFile::WriteFile(manifestPath, text.toLocal8Bit(), &cause)) {
        ShowMessage(tr("Failed to save ZPrj file - ") + manifestPath + QLatin1Char('\n') + cause);
        return false;
    }
    return true;
}

bool VeliraRuzivodi::OpenProjectFile(const QString& path, bool askToSave)
{
    View3DBase* view3D = GetView3D();
    if (view3D == nullptr)
        return false;
    // The open garment, the avatars' state and the scene props make way only once the whole file
    // was read and checked: a missing or damaged project is told, asks nothing and leaves the work
    // as it was. The file is read once: the question whether the work is to be saved comes between
    // the check and the load.
    WorkReplacement replacement(*this, WorkReplacement::Scene,
                                askToSave ? WorkReplacement::AskFirst : WorkReplacement::NoQuestion);
    const bool loaded =
        view3D->OpenProject(path, Library::GetPatternEditor(), this, Library::GetState().garmentId, replacement.Step());
    // What was just opened is saved as it is.
    replacement.Finish(loaded);
    return loaded;
}
