/*
 * Reads avatar files into the scene, checks them without keeping the result, and takes avatars out
 * again. AvatarFileReading::Open does the shared first half: it unpacks the container, reads the
 * meta file and resolves the member paths. CheckAvatarFile then only tries the model, while
 * LoadAvatar imports it and afterwards loads accessories, size, arrangement, pose, measures and
 * tapes in turn. The library's current-file records are the shared state: they decide which
 * members are loaded and are updated after each load. Removal runs in a fixed order, from skins to
 * nodes to material shapes, because each step frees what the next one deletes.
 */
#include "engine/project/SceneGraph.h"
#include "engine/project/SceneGraphText.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/project/AvatarMetaFile.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>

#include <algorithm>

namespace Velira {

namespace SceneGraphAvatarFileDetail {

// The message shown for a member that the archive does not hold (or that the meta file names
// with a folder part), by AvatarMetaFile::Member.
const char* InvalidMemberMessage(int member)
{
    // The returned pointers are string literals, so they stay valid for the whole run; callers
    // pass them through SceneGraphText before showing them.
    switch (member) {
    case AvatarMetaFile::Hair:
        return QT_TRANSLATE_NOOP("SceneGraph", "Invalid Avatar Hair file path.");
    case AvatarMetaFile::LeftShoe:
        return QT_TRANSLATE_NOOP("SceneGraph", "Invalid Avatar Left Shoe file path.");
    case AvatarMetaFile::RightShoe:
        return QT_TRANSLATE_NOOP("SceneGraph", "Invalid Avatar Right Shoe file path.");
    case AvatarMetaFile::Size:
        return QT_TRANSLATE_NOOP("SceneGraph", "Invalid Avatar Size file path.");
    case AvatarMetaFile::ArrangementVolume:
        return QT_TRANSLATE_NOOP("SceneGraph", "Invalid Arrangement Bounding Volume file path.");
    case AvatarMetaFile::ArrangementPoint:
        return QT_TRANSLATE_NOOP("SceneGraph", "Invalid Arrangement Point file path.");
    case AvatarMetaFile::Pose:
        return QT_TRANSLATE_NOOP("SceneGraph", "Invalid Pose file path.");
    // Takes in the model and the members that have no case of their own, such as Measure and
    // AvatarTape.
    default:
        return "Invalid Avatar file path.";
    }
}

// Returns a reference, so SetFile called on the result changes the library's own record and the
// next IsNewFile sees it.
FileRecord& Record(Library::CurrentFile kind)
{
    return Library::GetCurrentFile(kind);
}

// A member is loaded only when it exists and is not the very file its record names. "NULL" names
// no member, whatever the working folder holds.
bool IsNewFile(const QString& path, Library::CurrentFile kind)
{
    // A missing file gives false as well, so a size or pose path that Open has already reported is
    // simply passed over later. Once SetFile has recorded a path, asking again for the same file
    // gives false.
    return path != QLatin1String("NULL") && IsExistingFile(path) && !Record(kind).IsSameFile(QFileInfo(path));
}

// The first extracted file whose suffix is "acs" (any case), or empty.
QString FindMetaFile(const QStringList& files)
{
    // With several matches the order of the extraction list decides. "Body.ACS" matches as well as
    // "body.acs".
    for (const QString& file : files)
        if (GetFileSuffix(file).compare(QLatin1String("acs"), Qt::CaseInsensitive) == 0)
            return file;
    return QString();
}

// An avatar file opened for reading: its content out of the container and unzipped, its meta file
// read and the paths of its members resolved in the extraction folder. The content goes with it.
struct AvatarFileReading
{
    AvatarFileReading() = default;
    // A copy would hold the same contentPath, and both destructors would remove it.
    AvatarFileReading(const AvatarFileReading&) = delete;
    AvatarFileReading& operator=(const AvatarFileReading&) = delete;
    ~AvatarFileReading()
    {
        // When temporary is false, contentPath is not this object's to delete. The extraction
        // folder is not removed here either; see folder below.
        if (temporary)
            RemovePath(contentPath);
    }

    // False, with refusal saying what is wrong in the user's terms, when the file cannot be read
    // or names no avatar model. A member that is missing is told on the way and left out.
    bool Open(const QString& path, QString& refusal)
    {
        const FileInfoHeader probe(path);
        // Only a valid header of another kind is refused here. A file without a valid header goes
        // on to MakeContentToFile, which decides whether it can be read.
        if (probe.valid && probe.kind != FileKindNumber::AVT) {
            refusal = SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph",
                                                       "Failed to load. This is not an avatar file: it is a .%1 file."))
                          .arg(FileInfoHeader::KindWord(probe.kind).toLower());
            return false;
        }
        QString log;
        if (!MakeContentToFile(path, FileKindNumber::AVT, contentPath, temporary, log)) {
            refusal = DescribeContentFailure(
                path, log, SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to read the Avatar file.")));
            return false;
        }
        if (!UnzipToTemporaryFolder(contentPath, files, folder, log, true)) {
            refusal = SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to read the Avatar file.")) +
                      QLatin1Char('\n') + DescribeUnzipFailure(log);
            return false;
        }
        if (files.isEmpty()) {
            refusal = SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "No Avatar found."));
            return false;
        }
        QString metaPath = FindMetaFile(files);
        // Without an .acs file, or with one that does not open, meta keeps its default values and
        // the checks below run on those.
        if (!metaPath.isEmpty()) {
            ResolveFilePath(metaPath);
            QFile metaFile(metaPath);
            if (metaFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
                // Only Result::Read goes on; the other results leave Open before any member path
                // is built.
                switch (meta.Read(metaFile.readAll())) {
                case AvatarMetaFile::Result::HigherVersion:
                    refusal = SceneGraphText(
                        QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. The file was created in a higher version."));
                    return false;
                case AvatarMetaFile::Result::NoModelParameter:
                    refusal = SceneGraphText(
                        QT_TRANSLATE_NOOP("SceneGraph", "Failed to read the Avatar meta file - avatarModelPath"));
                    return false;
                case AvatarMetaFile::Result::Read:
                    break;
                }
            }
        }
        // Member names are joined to the extraction folder: a name with a folder part could reach
        // any file on the disk, so such a file is refused as a whole before anything is loaded.
        for (int member = 0; member < AvatarMetaFile::MemberCount; ++member) {
            if (!AvatarMetaFile::IsSafeMemberName(meta.members[std::size_t(member)])) {
                refusal = SceneGraphText(InvalidMemberMessage(member));
                return false;
            }
        }
        const QDir extraction(folder);
        for (int member = 0; member < AvatarMetaFile::MemberCount; ++member) {
            const QString& name = meta.members[std::size_t(member)];
            // "NULL" must stay bare. Joined to the folder it would become "<folder>/NULL", and the
            // comparisons with "NULL" here and in IsNewFile would no longer recognise it as "no
            // member".
            paths[std::size_t(member)] = name == QLatin1String("NULL") ? name : extraction.filePath(name);
        }
        // Members outside Model to Pose get no message when they are missing; IsNewFile just skips
        // them in LoadAvatar.
        for (int member = AvatarMetaFile::Model; member <= AvatarMetaFile::Pose; ++member) {
            QString& memberPath = paths[std::size_t(member)];
            if (memberPath == QLatin1String("NULL") || IsExistingFile(memberPath))
                continue;
            ShowMessage(SceneGraphText(InvalidMemberMessage(member)));
            // A missing hair file, for example, is reported and becomes "NULL", and the avatar
            // still loads without it. A missing pose is reported too but keeps its path, which
            // IsNewFile later rejects because the file does not exist.
            if (member <= AvatarMetaFile::RightShoe)
                memberPath = QStringLiteral("NULL");
        }
        // The model is the one member that cannot be left out, so here a missing file ends the
        // reading instead of being skipped.
        const QString& model = paths[AvatarMetaFile::Model];
        if (model == QLatin1String("NULL") || !IsExistingFile(model)) {
            refusal = SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "No Avatar found."));
            return false;
        }
        return true;
    }

    QString contentPath;
    bool temporary = false;
    QStringList files;
    // Outlives this object: LoadAvatar stores paths inside it in the records and on the avatar
    // root. CheckAvatarFile keeps no such paths and removes the folder itself.
    QString folder;
    AvatarMetaFile meta;
    std::array<QString, AvatarMetaFile::MemberCount> paths;
};

} // namespace SceneGraphAvatarFileDetail

using namespace SceneGraphAvatarFileDetail;

bool SceneGraph::CheckAvatarFile(const QString& path, QString& refusal)
{
    refusal.clear();
    AvatarFileReading file;
    if (!file.Open(path, refusal))
        return false;
    const AvatarMetaFile& meta = file.meta;
    // The model is tried with the meta file's own scale and axes, as LoadAvatar would import it.
    // CheckModelFile writes any failure into refusal.
    const bool read =
        CheckModelFile(file.paths[AvatarMetaFile::Model], meta.scale, meta.autoScale, meta.axes[0], meta.axes[1],
                       meta.axes[2], meta.invert[0], meta.invert[1], meta.invert[2], refusal);
    // Has to wait until CheckModelFile returns, since the model is read from this folder.
    RemovePath(file.folder);
    return read;
}

bool SceneGraph::LoadAvatar(const QString& path, bool add)
{
    AvatarFileReading file;
    QString refusal;
    // A file that does not read is the user's: told in words, with no bug report.
    if (!file.Open(path, refusal)) {
        ShowMessage(refusal);
        return false;
    }
    const AvatarMetaFile& meta = file.meta;
    const std::array<QString, AvatarMetaFile::MemberCount>& paths = file.paths;
    // A reference into file.paths, so it is valid only as long as file lives, which is to the end
    // of this method.
    const QString& modelPath = paths[AvatarMetaFile::Model];
    // The very model the scene shows already is not loaded again.
    if (Record(Library::CurrentFile::AvatarModelMesh).IsSameFile(QFileInfo(modelPath))) {
        ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "No Avatar found.")));
        return false;
    }

    const float scale = meta.scale;
    const bool autoScale = meta.autoScale;
    const auto& axes = meta.axes;
    const auto& invert = meta.invert;
    // Must come before the accessories: it creates the root they belong to. An import that
    // replaces avatars also removes the old ones here, which would take accessories loaded earlier
    // with them.
    if (!ImportAvatar(modelPath, scale, autoScale, axes[0], axes[1], axes[2], invert[0], invert[1], invert[2],
                      meta.property[0], meta.property[1], meta.property[2], add, meta.avatarId, meta.exportObj,
                      meta.useOldPose))
        return false;

    const QString& hairPath = paths[AvatarMetaFile::Hair];
    const QString& leftShoePath = paths[AvatarMetaFile::LeftShoe];
    const QString& rightShoePath = paths[AvatarMetaFile::RightShoe];
    MainFrameBase* mainFrame = Library::GetMainFrame();
    if (mainFrame != nullptr)
        mainFrame->SyncAvatarEditor(modelPath, hairPath, leftShoePath);

    Avatar& avatar = Avatar::Instance();
    AvatarRoot* root = avatar.GetCurrentAvatarRoot();
    if (!vlAssert(root != nullptr, __FILE__, __LINE__))
        return false;

    // Accessories get the same meta scale, axis mapping and inversions that were handed to
    // ImportAvatar for the body.
    const auto loadAccessory = [&](const QString& accessoryPath) {
        LoadAccessory(accessoryPath, scale, autoScale, axes[0], axes[1], axes[2], invert[0], invert[1], invert[2]);
    };
    if (IsNewFile(hairPath, Library::CurrentFile::HairAccessory)) {
        loadAccessory(hairPath);
        root->hairPath = hairPath;
        Record(Library::CurrentFile::HairAccessory).SetFile(hairPath);
    }
    // "Shoes.obj" and "shoes.obj" count as one file. If both paths are "NULL" they are equal too,
    // so the last branch is tried, IsNewFile says no and nothing is loaded.
    if (leftShoePath.compare(rightShoePath, Qt::CaseInsensitive) != 0) {
        if (IsNewFile(leftShoePath, Library::CurrentFile::LeftShoeAccessory)) {
            loadAccessory(leftShoePath);
            root->leftShoePath = leftShoePath;
            Record(Library::CurrentFile::LeftShoeAccessory).SetFile(leftShoePath);
        }
        if (IsNewFile(rightShoePath, Library::CurrentFile::RightShoeAccessory)) {
            loadAccessory(rightShoePath);
            root->rightShoePath = rightShoePath;
            Record(Library::CurrentFile::RightShoeAccessory).SetFile(rightShoePath);
        }
    } else if (IsNewFile(leftShoePath, Library::CurrentFile::LeftShoeAccessory)) {
        // One file holds both shoes.
        loadAccessory(leftShoePath);
        root->leftShoePath = leftShoePath;
        root->rightShoePath = leftShoePath;
        // Both records take the left path, so a later file naming this same shoe file for either
        // side finds it already loaded.
        Record(Library::CurrentFile::LeftShoeAccessory).SetFile(leftShoePath);
        Record(Library::CurrentFile::RightShoeAccessory).SetFile(leftShoePath);
    }

    const QString& sizePath = paths[AvatarMetaFile::Size];
    if (IsNewFile(sizePath, Library::CurrentFile::AvatarSize)) {
        if (avatar.GetCurrentAvatarRoot() != nullptr)
            avatar.LoadAvatarSize(sizePath, true);
        Record(Library::CurrentFile::AvatarSize).SetFile(sizePath);
    }
    const QString& volumePath = paths[AvatarMetaFile::ArrangementVolume];
    if (IsNewFile(volumePath, Library::CurrentFile::ArrangementVolumes)) {
        Library::LoadArrangementBoundingVolume(volumePath, false);
        Record(Library::CurrentFile::ArrangementVolumes).SetFile(volumePath);
    }
    const QString& pointPath = paths[AvatarMetaFile::ArrangementPoint];
    if (IsNewFile(pointPath, Library::CurrentFile::ArrangementPoints)) {
        Library::LoadArrangementPoint(pointPath, false);
        Record(Library::CurrentFile::ArrangementPoints).SetFile(pointPath);
    }
    const QString& posePath = paths[AvatarMetaFile::Pose];
    if (IsNewFile(posePath, Library::CurrentFile::Pose)) {
        // Without a main frame or a 3D view the pose is not applied, and the file is only
        // recorded.
        if (mainFrame != nullptr && mainFrame->GetView3D() != nullptr)
            ApplyPoseFile(posePath, 0, false, true, add);
        Record(Library::CurrentFile::Pose).SetFile(posePath);
    }
    const QString& measurePath = paths[AvatarMetaFile::Measure];
    // Measures count from meta version 2 and tapes from version 5. A version 3 file therefore
    // loads its measures, but its tape file is ignored even if it was extracted.
    if (meta.version >= 2 && IsNewFile(measurePath, Library::CurrentFile::Measures)) {
        avatar.LoadMeasures(measurePath, false);
        Record(Library::CurrentFile::Measures).SetFile(measurePath);
    }
    const QString& tapePath = paths[AvatarMetaFile::AvatarTape];
    if (meta.version >= 5 && IsNewFile(tapePath, Library::CurrentFile::AvatarTapes)) {
        if (avatar.GetCurrentAvatarRoot() != nullptr)
            avatar.LoadAvatarTapes(tapePath);
        Record(Library::CurrentFile::AvatarTapes).SetFile(tapePath);
    }

    // Recorded last, so an import that returned early above never names this file as the current
    // avatar.
    Record(Library::CurrentFile::Avatar).SetFile(path);
    if (currentCamera != nullptr)
        currentCamera->SetFrontView(3000.0f);
    return true;
}

void SceneGraph::DeleteAvatar(AvatarRoot* avatarRoot)
{
    if (avatarRoot == nullptr)
        return;
    // Has to run while the node tree is whole, because the skins and shapes are found by walking
    // it. The shapes are kept in a list, as they can be deleted only after the nodes that refer to
    // them.
    const std::vector<MatShape*> shapes = ReleaseSkinsOf(*avatarRoot);

    Avatar& avatar = Avatar::Instance();
    // Cleared before the delete, otherwise the avatar editor's pointer would be left on freed
    // memory.
    if (avatar.editedAvatarRoot == avatarRoot)
        avatar.editedAvatarRoot = nullptr;
    avatarRoot->DeleteChildrenRecursive();
    // The parent must drop the root before it is deleted, or its child list would keep a dangling
    // pointer.
    avatarRoot->DetachFromParent();
    delete avatarRoot;
    // The avatar's nodes held the only references to its material shapes.
    DeleteReleasedMatShapes(shapes);
    Library::PurgeUnreferencedElements();
    RefreshEditorAvatarDisplay();
}

void SceneGraph::CloseAvatars()
{
    std::vector<AvatarRoot*> roots;
    // The roots are copied into a list first, since DeleteAvatar changes the tree they are found
    // in.
    Avatar::Instance().GetAvatarRoots(roots);
    for (AvatarRoot* root : roots)
        DeleteAvatar(root);
}

std::vector<MatShape*> SceneGraph::ReleaseSkinsOf(Transformer3D& node)
{
    std::vector<SkinController*> skins;
    node.CollectControllers(skins);
    std::vector<MatShape*> shapes;
    node.CollectOwnMatShapes(shapes);
    // The cloth controller must let go of a skin as a collision body before the skin can be
    // deleted below. Without a cloth controller there is nothing to withdraw.
    if (ClothController* cloth = Library::GetClothController())
        for (SkinController* skin : skins)
            cloth->RemoveCollisionBody(skin);
    for (SkinController* skin : skins)
        skin->DetachFromParent();
    // Detaching comes first, because this call deletes only controllers that nothing refers to any
    // more.
    DeleteUnreferencedElements(Library::Controllers());
    return shapes;
}

void SceneGraph::DeleteReleasedMatShapes(const std::vector<MatShape*>& shapes)
{
    std::vector<MatShape*>& list = Library::MaterialShapes();
    for (MatShape* shape : shapes) {
        // The pointer is looked up before it is dereferenced. A shape listed twice is deleted the
        // first time, is then no longer found, and is not touched again.
        const auto found = std::find(list.begin(), list.end(), shape);
        if (found != list.end() && shape->referCount == 0) {
            list.erase(found);
            delete shape;
        }
    }
}

void SceneGraph::RefreshEditorAvatarDisplay()
{
    // With no pattern editor registered as a service, there is no display to refresh and the call
    // does nothing.
    if (IPatternEditorContext* editor = Services::Get<IPatternEditorContext>())
        editor->RefreshAvatarDisplay();
}

} // namespace Velira
