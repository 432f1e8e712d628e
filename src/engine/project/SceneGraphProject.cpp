#include "engine/avatar/Avatar.h"
#include "engine/avatar/SceneProp.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/library/Library.h"
#include "engine/project/IModelFileReaders.h"
#include "engine/project/ProjectManifest.h"
#include "engine/project/SceneGraph.h"
#include "engine/project/SceneGraphText.h"
#include "engine/scene/camera/Camera.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>

#include <algorithm>
#include <iterator>
#include <map>

namespace Velira {

namespace {

bool IsNull(const QString& entry)
{
    return entry == QLatin1String("NULL");
}

bool HasSuffix(const QString& path, const char* suffix)
{
    return GetFileSuffix(path).compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// Member names are joined to the extraction folder, so a name may not step out of it.
bool IsBareFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

// The members the project finds by suffix (versions 8 and later), the first of each in archive order.
// The background image is the first picture that no material library or COLLADA document of the
// archive names: the pictures of a scene prop's materials travel beside its OBJ and MTL files, or
// beside its COLLADA file. A member read as something else is no picture either: the image library
// takes any XML text (a COLLADA document, the environment file) for a vector drawing, which no
// background can show.
struct SuffixMembers
{
    QString environment;
    QString cameraTransformation;
    QString cameraProjection;
    QString backgroundImage;
    QString simulationSettings;

    explicit SuffixMembers(const QStringList& files)
    {
        QStringList propPictures;
        if (IModelFileReaders* readers = Services::Get<IModelFileReaders>())
            for (const QString& file : files) {
                if (HasSuffix(file, "mtl"))
                    for (const QString& picture : readers->ReadMaterialLibraryPictures(file))
                        propPictures.append(QFileInfo(picture).fileName());
                if (HasSuffix(file, "dae"))
                    propPictures += readers->ReadColladaPictureNames(file);
            }
        const std::pair<const char*, QString*> bySuffix[] = {{"xml", &environment},
                                                             {"cmt", &cameraTransformation},
                                                             {"cmp", &cameraProjection},
                                                             {"smp", &simulationSettings}};
        const auto isOtherMember = [](const QString& file) {
            for (const char* suffix :
                 {"osw", "xml", "cmt", "cmp", "smp", "avt", "zpac", "anm", "dae", "obj", "mtl", "stl", "zip"})
                if (HasSuffix(file, suffix))
                    return true;
            return false;
        };
        for (const QString& file : files) {
            for (const auto& [suffix, member] : bySuffix) {
                if (member->isEmpty() && HasSuffix(file, suffix))
                    *member = file;
            }
            if (backgroundImage.isEmpty() && !isOtherMember(file) && !QImageReader::imageFormat(file).isEmpty() &&
                !propPictures.contains(QFileInfo(file).fileName()))
                backgroundImage = file;
        }
    }
};

// Turns the manifest's entries into the paths to load: members of the archive by exact file name,
// outside files only when they exist and can be read.
class ProjectEntries
{
public:
    ProjectEntries(const QStringList& extracted, QStringList& outsideFiles)
        : extracted(extracted), outsideFiles(outsideFiles)
    {}

    // The extracted member called name; "NULL" when the archive holds none.
    QString Member(const QString& name) const
    {
        for (const QString& file : extracted) {
            if (QFileInfo(file).fileName() == name)
                return file;
        }
        return QStringLiteral("NULL");
    }

    // An outside path, kept when it names a readable file (and listed as used), else "NULL" with the
    // message when there is one.
    QString Outside(const QString& path, const char* invalidMessage) const
    {
        if (IsNull(path))
            return path;
        const QFileInfo info(path);
        if (info.isFile() && info.isReadable()) {
            if (!outsideFiles.contains(path))
                outsideFiles.append(path);
            return path;
        }
        if (invalidMessage != nullptr)
            ShowMessage(SceneGraphText(invalidMessage));
        return QStringLiteral("NULL");
    }

    QString Resolve(const QString& entry, bool linked, const char* invalidMessage) const
    {
        if (IsNull(entry))
            return entry;
        return linked ? Member(entry) : Outside(entry, invalidMessage);
    }

private:
    const QStringList& extracted;
    QStringList& outsideFiles;
};

// With its link flag set an entry must be a bare member name; the message names the first that is not.
bool CheckMemberNames(const ProjectManifest& manifest, const std::array<bool, ProjectManifest::LinkCount>& links)
{
    struct Entries
    {
        ProjectManifest::Link link;
        QStringList names;
        const char* field;
    };
    QStringList props;
    for (const ProjectManifest::SceneProp& prop : manifest.sceneProps)
        props.append(prop.path);
    const Entries entries[] = {
        {ProjectManifest::AvatarLink, manifest.avatars, "avatarModelPath"},
        {ProjectManifest::AvatarSizeLink, {manifest.avatarSize}, "avatarSizePath"},
        {ProjectManifest::GarmentLink, {manifest.garment}, "clothModelPath"},
        {ProjectManifest::ScenePropLink, props, "scenePropModelPath"},
        {ProjectManifest::AnimationLink, {manifest.animation}, "animationPath"},
        {ProjectManifest::ArrangementVolumeLink, {manifest.arrangementVolume}, "panPath"},
        {ProjectManifest::ArrangementPointLink, {manifest.arrangementPoint}, "arrangementPath"},
    };
    for (const Entries& entry : entries) {
        if (!links[entry.link])
            continue;
        for (const QString& name : entry.names) {
            if (!IsBareFileName(name)) {
                ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to read the Project meta file - ")) +
                            QLatin1String(entry.field));
                return false;
            }
        }
    }
    return true;
}

bool IsExistingDifferentFile(const QString& path, Library::CurrentFile kind)
{
    return !IsNull(path) && IsExistingFile(path) && !Library::GetCurrentFile(kind).IsSameFile(QFileInfo(path));
}

} // namespace

bool SceneGraph::LoadProject(const QString& contentPath, PatternEditor* patternEditor, MainFrameBase* mainWindow,
                             const QString& /*garmentIdText*/, bool fitRange, bool spare, bool createFolder,
                             bool garmentReadOption, const std::function<bool()>& beforeLoad)
{
    projectOutsideFiles.clear();
    if (!IsExistingFile(contentPath)) {
        ShowMessage(
            SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to read the ZPrj file, %1 file is not exist."))
                .arg(contentPath));
        return false;
    }
    QStringList files;
    QString folder;
    QString log;
    if (!UnzipToTemporaryFolder(contentPath, files, folder, log, createFolder)) {
        ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to read the Project file.")) +
                    QLatin1Char('\n') + DescribeUnzipFailure(log));
        // What a failed extraction wrote into a folder of this load's own goes with the folder.
        if (createFolder && !folder.isEmpty())
            RemovePath(folder);
        return false;
    }
    if (files.isEmpty()) {
        // Only a folder this load made is ours to delete; otherwise it is the folder of the content.
        if (createFolder)
            RemovePath(folder);
        return false;
    }

    QString manifestPath;
    for (const QString& file : files) {
        if (HasSuffix(file, "osw")) {
            manifestPath = StripQuotes(file);
            break;
        }
    }
    ResolveFilePath(manifestPath);
    QFile manifestFile(manifestPath);
    if (manifestPath.isEmpty() || !manifestFile.open(QIODevice::ReadOnly)) {
        ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to read the Project file - ")) +
                    manifestPath);
        return false;
    }
    ProjectManifest manifest;
    const ProjectManifest::Status status = manifest.Parse(manifestFile.readAll());
    manifestFile.close();
    switch (status) {
    case ProjectManifest::Status::Read:
        break;
    case ProjectManifest::Status::NoVersion:
        ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to read the Project file - ")) +
                    manifestPath);
        return false;
    case ProjectManifest::Status::HigherVersion:
        ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP(
            "SceneGraph", "Failed to load the Project file. The file was created in a higher version.")));
        return false;
    case ProjectManifest::Status::FieldMismatch:
        ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to read the Project meta file - ")) +
                    manifest.failedField);
        return false;
    case ProjectManifest::Status::AvatarEntriesMissing:
        ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to read AVT file.")));
        return false;
    }
    const int version = manifest.version;
    const SuffixMembers suffixMembers(version >= 8 ? files : QStringList());

    auto& links = Library::GetState().projectFlags;
    std::array<bool, ProjectManifest::LinkCount> flags = links;
    for (int i = 0; i < ProjectManifest::LinkCount; ++i) {
        if (manifest.linkRead[i])
            flags[i] = manifest.links[i];
    }
    if (version >= 4 && !CheckMemberNames(manifest, flags))
        return false;

    // Versions 1 to 3 name outside files only; their avatar mesh is read but never loaded.
    QStringList avatars;
    QString avatarSize = manifest.avatarSize;
    QString garment = manifest.garment;
    QString animation = manifest.animation;
    QString arrangementVolume = manifest.arrangementVolume;
    QString arrangementPoint = manifest.arrangementPoint;
    QString pose = manifest.pose;
    std::vector<ProjectManifest::SceneProp> props;
    const ProjectEntries entries(files, projectOutsideFiles);
    if (version >= 4) {
        using L = ProjectManifest::Link;
        for (const QString& entry : manifest.avatars) {
            const QString path = entries.Resolve(entry, flags[L::AvatarLink], "Invalid Avatar file path.");
            if (!IsNull(path))
                avatars.append(path);
        }
        avatarSize = entries.Resolve(avatarSize, flags[L::AvatarSizeLink], "Invalid Avatar Size file path.");
        arrangementVolume = entries.Resolve(arrangementVolume, flags[L::ArrangementVolumeLink],
                                            "Invalid Arrangement Bounding Volume file path.");
        arrangementPoint =
            entries.Resolve(arrangementPoint, flags[L::ArrangementPointLink], "Invalid Arrangement Point file path.");
        garment = entries.Resolve(garment, flags[L::GarmentLink], "Invalid Garment file path.");
        animation = entries.Resolve(animation, flags[L::AnimationLink], "Invalid Animation file path.");
        for (ProjectManifest::SceneProp prop : manifest.sceneProps) {
            prop.path = entries.Resolve(prop.path, flags[L::ScenePropLink], "Invalid Scenes/Props file path.");
            if (!IsNull(prop.path))
                props.push_back(prop);
        }
    } else {
        for (QString* path : {&avatarSize, &garment, &animation, &pose})
            *path = entries.Outside(*path, nullptr);
        for (ProjectManifest::SceneProp prop : manifest.sceneProps) {
            prop.path = entries.Outside(prop.path, nullptr);
            if (!IsNull(prop.path))
                props.push_back(prop);
        }
    }

    // Every member the project would load is read beside the work first. One that does not open is
    // told when its turn to load comes, naming it and why, and is left out: the user's other avatars,
    // garment and props in the file still load. A check of the whole file (a saved project read
    // back) refuses it instead.
    std::map<QString, QString> unread;
    const auto note = [&unread](const QString& member, bool read, const QString& refusal) {
        if (!read && unread.find(member) == unread.end())
            unread.emplace(member,
                           SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to read the Project file - %1"))
                                   .arg(QFileInfo(member).fileName()) +
                               QLatin1Char('\n') + refusal);
    };
    // True, with its message shown, for a member that did not read.
    const auto leftOut = [&unread](const QString& member) {
        const auto found = unread.find(member);
        if (found == unread.end())
            return false;
        ShowMessage(found->second);
        return true;
    };
    QString refusal;
    for (const QString& path : avatars) {
        const ModelParameter& model = manifest.avatarModelParameter;
        const bool read =
            version < 6
                ? !IsExistingDifferentFile(path, Library::CurrentFile::AvatarModelMesh) ||
                      CheckModelFile(path, model.GetScale(), model.IsAutoScale(), model.GetXAxis(), model.GetYAxis(),
                                     model.GetZAxis(), model.IsInvertX(), model.IsInvertY(), model.IsInvertZ(), refusal)
                : !IsExistingFile(path) || CheckAvatarFile(path, refusal);
        note(path, read, refusal);
    }
    // The garment is read only into a pattern editor.
    if (patternEditor != nullptr && IsExistingDifferentFile(garment, Library::CurrentFile::Garment))
        note(garment, CheckGarmentFile(garment, refusal), refusal);
    for (const ProjectManifest::SceneProp& prop : props) {
        const ModelParameter& p = prop.parameter;
        if (IsExistingFile(prop.path))
            note(prop.path,
                 CheckModelFile(prop.path, p.GetScale(), p.IsAutoScale(), p.GetXAxis(), p.GetYAxis(), p.GetZAxis(),
                                p.IsInvertX(), p.IsInvertY(), p.IsInvertZ(), refusal),
                 refusal);
    }
    if (IsExistingDifferentFile(animation, Library::CurrentFile::Animation) && HasSuffix(animation, "anm"))
        note(animation, CheckAnimationFile(animation, refusal), refusal);
    if (checkingProject && !unread.empty()) {
        for (const auto& [member, message] : unread)
            ShowMessage(message);
        if (createFolder)
            RemovePath(folder);
        return false;
    }
    // A check ends here: the project opens. So does an open whose user keeps the work after all.
    if (checkingProject || (beforeLoad && !beforeLoad())) {
        if (createFolder)
            RemovePath(folder);
        return checkingProject;
    }
    links = flags;
    groundVisible = true;

    Avatar& avatar = Avatar::Instance();
    if (version < 6) {
        const ModelParameter& model = manifest.avatarModelParameter;
        for (const QString& path : avatars) {
            if (IsExistingDifferentFile(path, Library::CurrentFile::AvatarModelMesh) && !leftOut(path))
                ImportAvatar(path, model.GetScale(), model.IsAutoScale(), model.GetXAxis(), model.GetYAxis(),
                             model.GetZAxis(), model.IsInvertX(), model.IsInvertY(), model.IsInvertZ(), 3.0f, 0.8f,
                             0.05f, false, QString(), true, true);
        }
        if (IsExistingDifferentFile(avatarSize, Library::CurrentFile::AvatarSize) &&
            avatar.GetCurrentAvatarRoot() != nullptr)
            avatar.LoadAvatarSize(avatarSize, true);
        Library::GetCurrentFile(Library::CurrentFile::AvatarSize).SetFile(avatarSize);
        if (version <= 3) {
            if (IsExistingDifferentFile(pose, Library::CurrentFile::Pose))
                avatar.LoadPose(pose, avatar.GetCurrentAvatarRoot(), false, 0);
            Library::GetCurrentFile(Library::CurrentFile::Pose).SetFile(pose);
        } else {
            if (IsExistingDifferentFile(arrangementVolume, Library::CurrentFile::ArrangementVolumes))
                Library::LoadArrangementBoundingVolume(arrangementVolume, false);
            Library::GetCurrentFile(Library::CurrentFile::ArrangementVolumes).SetFile(arrangementVolume);
            if (IsExistingDifferentFile(arrangementPoint, Library::CurrentFile::ArrangementPoints))
                Library::LoadArrangementPoint(arrangementPoint, false);
            Library::GetCurrentFile(Library::CurrentFile::ArrangementPoints).SetFile(arrangementPoint);
        }
    } else {
        bool add = false;
        for (const QString& path : avatars) {
            // The first avatar that loads replaces those of the scene.
            if (!IsExistingFile(path) || leftOut(path))
                continue;
            LoadAvatar(path, add);
            add = true;
        }
    }

    if (IsExistingDifferentFile(garment, Library::CurrentFile::Garment) && !leftOut(garment))
        // The garment's save history and ID go where the garment writer takes them from.
        LoadGarment(garment, patternEditor, false, &garmentFileInfos, Library::GetState().garmentId, false, false, true,
                    garmentReadOption);

    for (const ProjectManifest::SceneProp& prop : props) {
        if (!IsExistingFile(prop.path) || leftOut(prop.path))
            continue;
        const ModelParameter& p = prop.parameter;
        // A saved prop's matrix is its node's whole transform, the one its file gives the node
        // included (a COLLADA node's): multiplied onto that again, the prop would stand elsewhere
        // after each save. Older manifests keep no placement: the file's transform stays.
        Transformer3D* node =
            LoadSceneProp(prop.path, p.GetScale(), p.IsAutoScale(), p.GetXAxis(), p.GetYAxis(), p.GetZAxis(),
                          p.IsInvertX(), p.IsInvertY(), p.IsInvertZ(), Matrix4::Identity());
        if (SceneProp* loaded = node != nullptr && version >= 9 ? Library::GetSceneProp(node->id) : nullptr)
            loaded->SetLocalMatrix(prop.placement);
    }

    // An animation that did not read is no record of the time line: the next open reads it again.
    if (leftOut(animation))
        animation = QStringLiteral("NULL");
    if (IsExistingDifferentFile(animation, Library::CurrentFile::Animation)) {
        const ProjectManifest::AnimationSettings& s = manifest.animationSettings;
        LoadAnimationByType(animation, manifest.pointCacheShapeName, s.scale, s.axes[0], s.axes[1], s.axes[2],
                            s.invert[0], s.invert[1], s.invert[2], fitRange, s.transition, s.framesPerSecond,
                            s.timeScale, spare);
    }
    Library::GetCurrentFile(Library::CurrentFile::Animation).SetFile(animation);

    avatar.UpdateMeasures();
    avatar.UpdateAvatarTapes();

    if (version >= 8) {
        SetBackgroundImage(suffixMembers.backgroundImage);
        if (currentCamera != nullptr && !suffixMembers.cameraTransformation.isEmpty())
            currentCamera->LoadTransformation(suffixMembers.cameraTransformation);
        if (!suffixMembers.environment.isEmpty())
            LoadEnvironment(suffixMembers.environment);
        if (!suffixMembers.simulationSettings.isEmpty()) {
            SimulationProperties& settings = Library::GetSimulationSettings();
            // The project keeps its settings under its own name: settings that are a preset's as it
            // stands are that preset again, so that the page and the quality menu show the choice.
            if (settings.LoadFromFile(suffixMembers.simulationSettings)) {
                const QByteArray record = settings.ToRecord();
                for (const auto& preset : Library::SimulationPresets()) {
                    if (preset != nullptr && preset->ToRecord() == record) {
                        settings.presetName = preset->presetName;
                        break;
                    }
                }
            }
        }
    }

    if (MainFrameBase* mainFrame = Library::GetMainFrame()) {
        mainFrame->RefreshColorwayPreviews();
        mainFrame->RefreshColorwayPanel();
    }
    if (!projectOutsideFiles.isEmpty())
        ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "The project uses these files from outside it:\n%1"))
                        .arg(projectOutsideFiles.join(QLatin1Char('\n'))));
    return true;
}

void SceneGraph::LoadAnimationByType(const QString& path, const QString& /*pointCacheShapeName*/, float scale,
                                     int xAxis, int yAxis, int zAxis, bool invertX, bool invertY, bool invertZ,
                                     bool fitRange, bool transition, float /*framesPerSecond*/, float /*timeScale*/,
                                     bool spare)
{
    const QString ending = path.right(4);
    if (ending.compare(QLatin1String(".anm"), Qt::CaseInsensitive) == 0) {
        LoadAnimation(path, fitRange, spare);
    } else if (ending.compare(QLatin1String(".mtn"), Qt::CaseInsensitive) == 0) {
        if (AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot())
            Avatar::Instance().LoadMotion(path, root);
    } else if (ending.compare(QLatin1String(".bvh"), Qt::CaseInsensitive) == 0) {
        Avatar::Instance().LoadBVH(path, transition, scale, xAxis, yAxis, zAxis, invertX, invertY, invertZ);
    }
    // Vertex caches (".mdd", ".pc2", ".mc") are not loaded from a project.
}

} // namespace Velira
