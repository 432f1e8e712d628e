#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/Logger.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/library/Library.h"
#include "engine/project/IModelFileReaders.h"
#include "engine/project/RigidSkins.h"
#include "engine/project/SceneGraph.h"
#include "engine/project/SceneGraphText.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace {

// A file that does not import is the user's: told in words, in the box every reader's refusal
// takes, with nothing to report.
void ShowError(const char* text)
{
    ShowMessage(SceneGraphText(text));
}

constexpr float kFrontViewDistance = 3000.0f;

// Whether every skin of the body, posed as the file sets its nodes, keeps its vertices inside the
// scene: a node matrix that flattens a mesh to nothing has no inverse to bind it by, and one that
// stretches it past the coordinate bound makes lengths no grid or solver can work with.
bool SkinsStayInScene(Transformer3D& body)
{
    std::vector<SkinController*> skins;
    body.CollectControllers(skins);
    for (SkinController* skin : skins) {
        skin->UpdateSkinning(true, 0.0333f);
        if (!std::all_of(skin->positions.begin(), skin->positions.end(),
                         [](const vec3& position) { return IsWithinBound(position); }))
            return false;
    }
    return true;
}

// Whether the shape's meshes make a triangle for a body's skin: faces of fewer than three corners
// make none, and a body without one could neither be drawn nor collided with.
bool MakesATriangle(const MatShape& read)
{
    const Shape* shape = read.GetShape();
    return shape != nullptr && std::any_of(shape->meshes.begin(), shape->meshes.end(), [](const IndexedMesh* mesh) {
               return mesh != nullptr && mesh->TriangleCount() > 0;
           });
}

// The avatar-side records that an added avatar makes meaningless.
constexpr Library::CurrentFile kAvatarSideRecords[] = {
    Library::CurrentFile::ArrangementVolumes,
    Library::CurrentFile::ArrangementPoints,
    Library::CurrentFile::Animation,
    Library::CurrentFile::Pose,
    Library::CurrentFile::AvatarSize,
    Library::CurrentFile::AvatarModelMesh,
    Library::CurrentFile::Avatar,
    Library::CurrentFile::HairAccessory,
    Library::CurrentFile::LeftShoeAccessory,
    Library::CurrentFile::RightShoeAccessory,
};

// An avatar root named after path, holding the reader's shape under shapeName, hung under the
// avatar node. Every material shape of it gets a rigid skin on its node; the shapes get one index
// per vertex first, so that the skin and the drawn shape number their vertices alike.
AvatarRoot* BuildMeshAvatar(std::unique_ptr<MatShape> built, const QString& shapeName, const QString& path,
                            Transformer3D& avatarNode)
{
    auto* root = new AvatarRoot(path);
    MatShape* shape = built.release();
    shape->name = shapeName;
    root->AddSceneObject(shape);
    Library::MaterialShapes().push_back(shape);
    avatarNode.AddChild(root);
    root->UpdateWorldFromAncestors();

    std::vector<MatShape*> shapes;
    root->CollectOwnMatShapes(shapes);
    AddRigidSkins(*root, shapes, true);
    return root;
}

// A body from a mesh file keeps the file's coordinates, which rarely put its feet at the height of
// the ground: the simulation's ground plane, which the cloth collides with and the shadows fall
// on, lies at height 0 from the start. A body reaching below it would have every garment stopped
// at the ground half-way down the body, and one floating above it casts its shadow apart. The
// avatar's node is lifted or lowered until the body's lowest point stands at 0; the body's own
// coordinates stay as the file gives them.
void StandOnGround(AvatarRoot& root)
{
    SkinController* skin = root.GetMainSkinController();
    if (skin == nullptr)
        return;
    skin->UpdateSkinning(true);
    if (skin->vertexCount == 0 || skin->boundsMin.y == 0.0f)
        return;
    root.SetLocalTransform(Matrix4::Translation(vec3(0.0f, -skin->boundsMin.y, 0.0f)) * root.local);
    root.UpdateWorldFromAncestors();
    root.UpdateWorldTransform();
    skin->UpdateSkinning(true);
}

} // namespace

bool SceneGraph::ImportAvatar(const QString& path, float scale, bool autoScale, int xSource, int ySource, int zSource,
                              bool invertX, bool invertY, bool invertZ, float skinOffset, float staticFriction,
                              float kineticFriction, bool add, const QString& avatarId, bool exportObj, bool useOldPose)
{
    MainFrameBase* mainFrame = Library::GetMainFrame();
    if (mainFrame != nullptr && mainFrame->GetView3D() != nullptr)
        mainFrame->StopSimulation();

    Avatar& avatar = Avatar::Instance();
    const int displayMode = avatar.displayMode;
    const bool skeletonVisible = avatar.GetAvatarNode() != nullptr && avatar.GetAvatarNode()->jointMarker;
    const auto restoreDisplay = [&avatar, displayMode, skeletonVisible] {
        avatar.SetDisplayMode(displayMode);
        avatar.SetSkeletonVisible(skeletonVisible);
    };

    const QString suffix = path.right(4).toLower();
    // Every kind of file is read, and shown to hold a body, before the avatars it replaces go: one
    // that cannot be read, or holds no body, leaves them as they were. An added avatar makes the
    // avatar-side records name no file, and the readers write their own into them as they read; a
    // file that does not import leaves the records of the avatars that stay as they were.
    const auto filesBefore = Library::GetState().currentFiles;
    bool imported = false;
    const auto keepRecordsOfFailure = qScopeGuard([add, &imported, &filesBefore] {
        if (add && !imported)
            Library::GetState().currentFiles = filesBefore;
    });
    if (add) {
        for (const Library::CurrentFile kind : kAvatarSideRecords)
            Library::GetCurrentFile(kind).SetFile(QStringLiteral("NULL"));
    }
    if (avatar.GetAvatarNode() == nullptr)
        add = false; // nothing to add to
    if (!(scale > 0.0f && std::isfinite(scale))) {
        ShowError(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. The import scale must be greater than 0."));
        restoreDisplay();
        return false;
    }
    const auto replaceAvatars = [this, add] {
        if (!add)
            RemoveAllAvatars();
    };
    // What the readers say is gathered: an import that fails says in one box that the avatar did
    // not load, and why.
    MessageGathering gathered;
    const auto refuse = [&gathered](const char* text, const char* reason = nullptr) {
        QStringList lines = gathered.Texts();
        gathered.Drop();
        if (reason != nullptr)
            lines.prepend(SceneGraphText(reason));
        lines.prepend(SceneGraphText(text));
        ShowMessage(lines.join(QLatin1Char('\n')));
    };
    AvatarRoot* candidate = nullptr;
    // The user declined a file that may be cut short: nothing failed, nothing changes.
    bool declined = false;
    // The STL reader refused a binary file and has said so itself: its words are the refusal.
    bool binaryRefused = false;
    // Why a file that was read gave no body, where the reader did not say.
    const char* reason = nullptr;
    // A COLLADA body's motion goes on the time line only with the body, once the avatars it
    // replaces are gone with theirs.
    ColladaMotion motion;
    if (suffix == QLatin1String(".dae")) {
        IModelFileReaders* readers = Services::Get<IModelFileReaders>();
        Transformer3D* read =
            readers != nullptr ? readers->ReadColladaModel(path, true, scale, false, &motion) : nullptr;
        candidate = dynamic_cast<AvatarRoot*>(read);
        if (read != nullptr && candidate == nullptr) {
            read->DeleteChildrenRecursive();
            delete read;
        }
        // What a document that gave no tree made for the library goes with it.
        if (candidate == nullptr)
            Library::PurgeUnreferencedElements();
    } else if (suffix == QLatin1String(".avt")) {
        // The avatar file says itself what failed.
        imported = LoadAvatar(path, add);
        restoreDisplay();
        return imported;
    } else if (suffix == QLatin1String(".fbx")) {
        imported = ImportFbxAvatar(path, 1.0f, true, false, false, true, true);
        restoreDisplay();
        return imported;
    } else if (suffix == QLatin1String(".obj") || suffix == QLatin1String(".zip")) {
        IModelFileReaders* readers = Services::Get<IModelFileReaders>();
        std::unique_ptr<MatShape> shape = readers != nullptr
                                              ? readers->ReadObjShape(path, scale, autoScale, xSource, ySource, zSource,
                                                                      invertX, invertY, invertZ, &declined)
                                              : nullptr;
        if (shape != nullptr && !MakesATriangle(*shape)) {
            shape.reset();
            reason = QT_TRANSLATE_NOOP("SceneGraph", "Its faces make no triangle.");
        }
        if (shape != nullptr) {
            replaceAvatars();
            candidate =
                BuildMeshAvatar(std::move(shape), QStringLiteral("Obj_Avatar_Shape"), path, *EnsureAvatarNode());
            VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Loading OBJ")), 90);
        }
    } else if (suffix == QLatin1String(".stl")) {
        // The import's auto-scale keeps the file's units: STL files name none to detect.
        IModelFileReaders* readers = Services::Get<IModelFileReaders>();
        std::unique_ptr<MatShape> shape = readers != nullptr
                                              ? readers->ReadStlShape(path, scale, autoScale, xSource, ySource, zSource,
                                                                      invertX, invertY, invertZ, binaryRefused)
                                              : nullptr;
        if (shape != nullptr && !MakesATriangle(*shape)) {
            shape.reset();
            reason = QT_TRANSLATE_NOOP("SceneGraph", "Its faces make no triangle.");
        }
        if (shape != nullptr) {
            replaceAvatars();
            candidate =
                BuildMeshAvatar(std::move(shape), QStringLiteral("Stl_Avatar_Shape"), path, *EnsureAvatarNode());
        }
        VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Loading STL")), 90);
    }

    bool added = false;
    // A COLLADA skin that cannot be read stays with its mesh but never moves it: as the body it
    // would give an avatar no motion can pose, so the file is refused as one without a body skin.
    const bool hasBody = candidate != nullptr && candidate->FindMainSkinController() &&
                         (suffix != QLatin1String(".dae") || candidate->mainSkinController->skinReady);
    if (candidate != nullptr && !hasBody) {
        refuse(QT_TRANSLATE_NOOP("SceneGraph", "Failed to Load Avatar - No Body Skin Controller."),
               QT_TRANSLATE_NOOP("SceneGraph", "The file holds no body that a skeleton moves."));
        DeleteAvatar(candidate);
    } else if (candidate != nullptr && candidate->mainSkinController->triangleIndices.empty()) {
        // A COLLADA skin whose primitives give no whole triangle (their indices too few for the
        // inputs they name): as for a mesh file, a body with no face could not be drawn or collided
        // with.
        refuse(QT_TRANSLATE_NOOP("SceneGraph", "Failed to Load Avatar."),
               QT_TRANSLATE_NOOP("SceneGraph", "Its faces make no triangle."));
        DeleteAvatar(candidate);
    } else if (candidate != nullptr && !SkinsStayInScene(*candidate)) {
        refuse(QT_TRANSLATE_NOOP("SceneGraph", "Failed to Load Avatar."),
               QT_TRANSLATE_NOOP("SceneGraph", "Its nodes place the body beyond any scene: the file is damaged."));
        DeleteAvatar(candidate);
    } else if (candidate != nullptr) {
        if (suffix == QLatin1String(".dae")) {
            // The body is whole: it takes the place of the avatars it replaces, with its motion.
            replaceAvatars();
            EnsureAvatarNode()->AddChild(candidate);
            for (Controller* controller : Library::Controllers()) {
                if (auto* skin = dynamic_cast<SkinController*>(controller))
                    skin->UpdateSkinning(true, 0.0333f);
            }
            PlaceColladaMotion(motion);
        }
        candidate->avatarId = avatarId.isEmpty() ? QStringLiteral("NULL") : avatarId;
        if (suffix == QLatin1String(".obj") || suffix == QLatin1String(".zip") || suffix == QLatin1String(".stl"))
            StandOnGround(*candidate);
        candidate->exportObj = exportObj;
        candidate->useOldPose = useOldPose;
        FinishImportedAvatar(candidate, path);
        // A COLLADA body brings its arrangement volumes in a file of the same name beside it.
        if (suffix == QLatin1String(".dae")) {
            const QString volumes = path.left(path.size() - 3) + QStringLiteral("pan");
            if (IsExistingFile(volumes))
                Library::LoadArrangementBoundingVolume(volumes, false);
        }
        candidate->modelPath = path;
        Library::GetCurrentFile(Library::CurrentFile::AvatarModelMesh).SetFile(path);
        candidate->SetScale(scale);
        candidate->SetAutoScale(autoScale);
        candidate->SetXAxis(xSource);
        candidate->SetYAxis(ySource);
        candidate->SetZAxis(zSource);
        candidate->SetInvertX(invertX);
        candidate->SetInvertY(invertY);
        candidate->SetInvertZ(invertZ);
        candidate->SetSkinOffset(skinOffset);
        candidate->SetStaticFriction(staticFriction);
        candidate->SetKineticFriction(kineticFriction);
        if (currentCamera != nullptr)
            currentCamera->SetFrontView(kFrontViewDistance);
        added = true;
    } else if (binaryRefused) {
        gathered.ShowAsOne();
    } else if (!declined) {
        refuse(QT_TRANSLATE_NOOP("SceneGraph", "Failed to Load Avatar."), reason);
    }
    imported = added;
    RefreshEditorAvatarDisplay();
    restoreDisplay();
    VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Complete")), 100);
    return added;
}

bool SceneGraph::CheckModelFile(const QString& path, float scale, bool autoScale, int xSource, int ySource, int zSource,
                                bool invertX, bool invertY, bool invertZ, QString& refusal)
{
    refusal.clear();
    const QString suffix = path.right(4).toLower();
    if (suffix == QLatin1String(".avt"))
        return CheckAvatarFile(path, refusal);
    IModelFileReaders* readers = Services::Get<IModelFileReaders>();
    if (readers == nullptr)
        return true;
    // Only whether the file reads is asked: the readers' words go into the refusal, and a question
    // is asked when the file is read into the scene.
    MessageGathering gathered(MessageGathering::Questions::AnsweredYes);
    const Library::UnheldElementsKept unheld;
    const auto filesBefore = Library::GetState().currentFiles;
    bool read = true;
    if (suffix == QLatin1String(".dae")) {
        ColladaMotion motion;
        Transformer3D* root = readers->ReadColladaModel(path, true, scale, false, &motion);
        read = root != nullptr;
        if (auto* avatarRoot = dynamic_cast<AvatarRoot*>(root)) {
            DeleteAvatar(avatarRoot);
        } else if (root != nullptr) {
            root->DeleteChildrenRecursive();
            delete root;
        }
    } else if (suffix == QLatin1String(".obj") || suffix == QLatin1String(".zip")) {
        read = readers->ReadObjShape(path, scale, autoScale, xSource, ySource, zSource, invertX, invertY, invertZ) !=
               nullptr;
    } else if (suffix == QLatin1String(".stl")) {
        bool binaryRefused = false;
        read = readers->ReadStlShape(path, scale, autoScale, xSource, ySource, zSource, invertX, invertY, invertZ,
                                     binaryRefused) != nullptr;
    } else if (suffix == QLatin1String(".fbx")) {
        std::unique_ptr<IFbxAvatarImport> reading = readers->MakeFbxImport(path);
        QStringList messages;
        read = reading != nullptr && reading->Load(messages, autoScale, scale) && reading->HasStartNode() &&
               reading->HoldsMesh();
    }
    Library::PurgeUnreferencedElements();
    Library::GetState().currentFiles = filesBefore;
    if (!read)
        refusal = gathered.IsEmpty() ? SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load file."))
                                     : gathered.Joined();
    gathered.Drop();
    return read;
}

bool SceneGraph::ImportFbxAvatar(const QString& path, float scale, bool autoScale, bool importCameras,
                                 bool /*importLights*/, bool importAnimation, bool importCacheAnimation)
{
    VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Load FBX file")), 2);
    // The file is read, and shown to hold a body, before the avatars it replaces go: a file that
    // cannot be read leaves the stage as it was.
    IModelFileReaders* readers = Services::Get<IModelFileReaders>();
    std::unique_ptr<IFbxAvatarImport> reading =
        !path.isEmpty() && readers != nullptr ? readers->MakeFbxImport(path) : nullptr;
    if (reading == nullptr)
        return false;
    if (!(scale > 0.0f && std::isfinite(scale))) {
        ShowError(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. The import scale must be greater than 0."));
        return false;
    }
    // The reader's own words (its parser's, say) go to the log; the user is told in one box that
    // the avatar did not load and what is wrong with the file.
    MessageGathering gathered;
    const auto refuse = [&gathered](const char* reason) {
        QStringList lines = gathered.Texts();
        gathered.Drop();
        if (reason != nullptr)
            lines.prepend(SceneGraphText(reason));
        lines.prepend(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to Load Avatar.")));
        ShowMessage(lines.join(QLatin1Char('\n')));
        return false;
    };
    QStringList messages;
    const bool loaded = reading->Load(messages, autoScale, scale);
    for (const QString& message : messages)
        Logger::Print("FBX import of %s: %s\n", qPrintable(path), qPrintable(message));
    if (!loaded)
        return refuse(nullptr);
    if (!reading->HasStartNode())
        return refuse(QT_TRANSLATE_NOOP("SceneGraph", "Error root node."));
    if (!reading->HoldsMesh())
        return refuse(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. File does not have any mesh nodes."));
    RemoveAllAvatars();
    fbxLoader = std::move(reading);
    if (importCameras)
        fbxLoader->ImportCameras(*this);
    Transformer3D& avatarNode = *EnsureAvatarNode();
    AvatarRoot* avatarRoot = fbxLoader->BuildAvatar(importAnimation, importCacheAnimation);
    if (avatarRoot == nullptr) {
        fbxLoader.reset();
        VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Complete")), 100);
        return false;
    }
    if (!avatarRoot->FindMainSkinController()) {
        ShowError(QT_TRANSLATE_NOOP("SceneGraph", "Failed to Load Avatar - No Body Skin Controller."));
        DeleteAvatar(avatarRoot);
        fbxLoader.reset();
        return false;
    }
    avatarRoot->modelPath = path;
    avatarNode.AddChild(avatarRoot);
    avatarRoot->exportObj = false;
    FinishImportedAvatar(avatarRoot, path);
    if (currentCamera != nullptr)
        currentCamera->SetFrontView(kFrontViewDistance);
    Library::GetCurrentFile(Library::CurrentFile::AvatarModelMesh).SetFile(path);
    VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Complete")), 100);
    return true;
}

void SceneGraph::RemoveAllAvatars()
{
    MainFrameBase* mainFrame = Library::GetMainFrame();
    if (mainFrame != nullptr)
        mainFrame->CloseAllAvatars();
    // What the window left, a window that does not close avatars itself or none at all, goes here
    // with what depends on the avatars: an import that replaces them must not add to them.
    std::vector<AvatarRoot*> roots;
    Avatar::Instance().GetAvatarRoots(roots);
    for (AvatarRoot* root : roots)
        DeleteAvatar(root);
    if (mainFrame == nullptr || !roots.empty())
        Library::ResetAvatarState();
    fbxLoader.reset();
}

Transformer3D* SceneGraph::EnsureAvatarNode()
{
    Avatar& avatar = Avatar::Instance();
    if (avatar.GetAvatarNode() == nullptr) {
        auto* node = new Transformer3D(QStringLiteral("Avatar"));
        rootNode->AddChild(node);
        avatar.SetAvatarNode(node);
    }
    return avatar.GetAvatarNode();
}

void SceneGraph::FinishImportedAvatar(AvatarRoot* avatarRoot, const QString& path)
{
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    avatarRoot->name = fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
    bool found = false;
    avatarRoot->FindRootJoint(avatarRoot, found);
    if (!found)
        avatarRoot->rootJointId = static_cast<qint32>(avatarRoot->id);
    avatarRoot->loadedRootId = static_cast<qint32>(avatarRoot->id);
    avatarRoot->SnapshotRestSkeleton();
    avatarRoot->AttachToClothController();
    // The avatar editor's size page goes on with the avatar loaded last.
    Avatar::Instance().editedAvatarRoot = avatarRoot;
}

} // namespace Velira
