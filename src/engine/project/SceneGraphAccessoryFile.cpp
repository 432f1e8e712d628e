// Accessories: hair and shoes from a COLLADA model or an accessory file, hung on the avatar.
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/project/AccessoryMetaFile.h"
#include "engine/project/SceneGraph.h"
#include "engine/project/SceneGraphText.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace Velira {

namespace SceneGraphAccessoryDetail {

// What the loader learned about the accessory before attaching it.
struct LoadedAccessory
{
    // Root of the loaded model. Its direct children are the nodes that get hung on the avatar, and
    // DeleteModelTree frees whatever still hangs below it at the end.
    Transformer3D* model = nullptr;
    int kind = SceneGraph::kNoAccessory;
    // When true, the file at mappingPath has to open, otherwise the whole load is refused.
    bool mapping = false;
    QString mappingPath;
    // Stays empty for a COLLADA model, since only an accessory file's meta data fills it. Empty
    // means the face textures are left alone.
    QString skinTexturePath;
    // Decides more than the reader used: the avatar that receives the nodes, the form of the
    // mapping, whether the model's placement is kept, and which shoe records are written.
    bool fromAccessoryFile = false;
};

// Only the first letter may vary in case: for side 'l' both "shoes_l" and "Shoes_l" match, while
// "SHOES_L" and "shoes_L" do not.
bool IsShoeNode(const QString& name, QChar side)
{
    const QString lower = QStringLiteral("shoes_") + side;
    return name == lower || name == QStringLiteral("Shoes_") + side;
}

// The mark of a node of an accessory of the kind: 1 hair, 3 left shoe, 2 right shoe, 0 otherwise.
int MarkOf(const Transformer3D& node, int kind)
{
    // Hair is marked by the kind alone, whatever the node is called. Shoes need the name, because
    // the two sides must be told apart.
    if (kind == SceneGraph::kHairAccessory)
        return 1;
    if (IsShoeNode(node.name, QLatin1Char('l')))
        return 3;
    if (IsShoeNode(node.name, QLatin1Char('r')))
        return 2;
    return 0;
}

// Every texture of the avatar's own shapes whose image path names the face gives way to the skin
// texture, in the same map role.
void ReplaceFaceTextures(AvatarRoot& avatar, const QString& skinTexturePath)
{
    std::vector<MatShape*> shapes;
    avatar.CollectOwnMatShapes(shapes);
    for (MatShape* shape : shapes) {
        for (MatMesh* mesh : shape->matMeshes) {
            Material* material = mesh != nullptr ? mesh->GetMaterial() : nullptr;
            if (material == nullptr)
                continue;
            // A copy of the list, so that SetTexture can change the material's textures while the
            // loop walks on.
            const std::vector<Texture*> textures = material->GetTextures();
            for (Texture* old : textures) {
                // The word may stand anywhere in the path, folder names included, and in any case:
                // "Skins/FaceA.png" matches.
                if (old == nullptr || !old->GetImagePath().contains(QLatin1String("face"), Qt::CaseInsensitive))
                    continue;
                Texture* skin = Library::LoadTexture(skinTexturePath, QString());
                if (skin == nullptr)
                    continue;
                // The role has to be copied before SetTexture, which is handed only the new
                // texture and no separate role. If the skin texture does not load, the old one
                // stays in place.
                skin->m_Type = old->m_Type;
                material->SetTexture(skin);
            }
        }
    }
}

// Lets a unique_ptr own a C file handle, so that the early returns of LoadAccessory close it as
// well. unique_ptr does not call its deleter on null, so fclose is never given one.
struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

// The first node, in order, that carries one of the names (each node tried against the names in
// their order); none without such a node.
Transformer3D* FirstNamed(const std::vector<Transformer3D*>& nodes, const QStringList& names)
{
    // The order of the nodes wins over the order of the names: with nodes "LeftFoot", "j_l_ankle"
    // and names "j_l_ankle", "LeftFoot", the node "LeftFoot" is returned.
    for (Transformer3D* node : nodes)
        if (names.contains(node->name))
            return node;
    return nullptr;
}

// The ankle joints a shoe follows, by the naming of the skeletons avatars come with.
QStringList AnkleNames(bool left)
{
    return left ? QStringList{QStringLiteral("j_l_ankle"), QStringLiteral("Character_LeftFoot"),
                              QStringLiteral("LeftFoot")}
                : QStringList{QStringLiteral("j_r_ankle"), QStringLiteral("Character_RightFoot"),
                              QStringLiteral("RightFoot")};
}

} // namespace SceneGraphAccessoryDetail

using namespace SceneGraphAccessoryDetail;

int SceneGraph::GetAccessoryMark(const Transformer3D* node) const
{
    // Marks are kept by node id, outside the node itself. A null node and an unmarked one both
    // give 0, and find() is used so that asking adds no entry.
    if (node == nullptr)
        return 0;
    const auto found = accessoryMarks.find(node->id);
    return found != accessoryMarks.end() ? found->second : 0;
}

// Takes one accessory node with its whole subtree out of the scene and frees it; the pointer is
// dead afterwards. The order matters: the skins are released and the mark erased while the node
// and its id still exist, the node leaves its parent before it is deleted so that the parent keeps
// no dangling child, and the released shapes and unreferenced library elements go last, when the
// tree is gone.
void SceneGraph::RemoveAccessoryNode(Transformer3D* node)
{
    const std::vector<MatShape*> shapes = ReleaseSkinsOf(*node);
    accessoryMarks.erase(node->id);
    node->DeleteChildrenRecursive();
    node->DetachFromParent();
    delete node;
    DeleteReleasedMatShapes(shapes);
    Library::PurgeUnreferencedElements();
}

// Hangs the node below the joint its kind belongs to and removes the accessory it replaces. The
// node's mark must already be in accessoryMarks, because the mark decides what is replaced. On
// false nothing has been changed: the node keeps its parent and the avatar keeps what it wore.
bool SceneGraph::AttachAccessory(Transformer3D* node, int kind, AvatarRoot* avatarRoot, bool resetPlacement)
{
    if (node == nullptr || avatarRoot == nullptr)
        return false;
    // The avatar root comes first among the candidates. For shoes the name looked for is the
    // root's own, so they hang directly on the root; hair goes to the first node below it that
    // bears one of the two head names. Any other kind leaves the names empty and is refused.
    std::vector<Transformer3D*> candidates{avatarRoot};
    for (Transformer* child : avatarRoot->children)
        if (auto* child3D = dynamic_cast<Transformer3D*>(child))
            child3D->CollectSubtree(candidates);
    QStringList names;
    if (kind == kHairAccessory)
        names = {QStringLiteral("j_c_headTip"), QStringLiteral("Head")};
    else if (kind == kShoeAccessory)
        names = {avatarRoot->name};
    Transformer3D* target = nullptr;
    for (Transformer3D* candidate : candidates) {
        if (names.contains(candidate->name)) {
            target = candidate;
            break;
        }
    }
    if (target == nullptr) {
        ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Invalid file. Mismatched joint name.")));
        return false;
    }

    const int mark = GetAccessoryMark(node);
    // Collected first and removed afterwards, because RemoveAccessoryNode detaches the node from
    // target->children, the list being walked here. Equal marks limit the exchange: a new left
    // shoe (3) removes an attached left shoe and leaves the right one (2) on.
    std::vector<Transformer3D*> replaced;
    for (Transformer* child : target->children) {
        auto* child3D = dynamic_cast<Transformer3D*>(child);
        if (child3D != nullptr && child3D != node && child3D->attached && GetAccessoryMark(child3D) == mark)
            replaced.push_back(child3D);
    }
    for (Transformer3D* old : replaced)
        RemoveAccessoryNode(old);

    node->SetAttached(true);
    // Without a reset the node keeps its place in the world: the local transform is the inverse of
    // the target's world matrix times the node's own. With the target moved 100 up and the node at
    // 150, the local offset is 50, and UpdateWorldRecursive below arrives at 150 again. With a
    // reset the node takes over the target's frame exactly.
    if (resetPlacement)
        node->SetLocalTransform(Matrix4::Identity());
    else
        node->SetLocalTransform(Matrix4Inverse(target->world) * node->world);
    node->DetachFromParent();
    target->AddChild(node);
    node->UpdateWorldRecursive(target->world);
    return true;
}

// Only path and scale have an effect; the other parameters are accepted and ignored. The load runs
// in stages: read the model and learn its kind, open the mapping if there is one, then bind,
// attach and record each top node. The result is true as soon as one node has been attached, even
// if others were refused.
bool SceneGraph::LoadAccessory(const QString& path, float scale, bool /*autoScale*/, int /*xSource*/, int /*ySource*/,
                               int /*zSource*/, bool /*invertX*/, bool /*invertY*/, bool /*invertZ*/)
{
    Avatar& avatar = Avatar::Instance();
    if (avatar.GetCurrentAvatarRoot() == nullptr) {
        ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Avatar data not found.")));
        return false;
    }
    const QString failed = SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load Accessory."));
    LoadedAccessory loaded;
    AvatarRoot* chosenAvatar = nullptr;
    QString contentPath;
    bool temporaryContent = false;
    QString extractionFolder;
    // Captures by reference, so it acts on the values held when it is called and can be defined
    // before anything is unpacked. An empty folder name means there is nothing to remove, and a
    // content file not flagged as temporary stays on disk.
    const auto cleanUp = [&] {
        if (!extractionFolder.isEmpty())
            RemovePath(extractionFolder);
        if (temporaryContent)
            RemovePath(contentPath);
    };

    const QString suffix = QFileInfo(path).suffix();
    if (path.right(4).compare(QLatin1String(".dae"), Qt::CaseInsensitive) == 0) {
        // What the COLLADA reader says of a model that does not load is told in the accessory's one box.
        MessageGathering gathered;
        loaded.model = LoadColladaModel(nullptr, path, true, scale, true);
        if (loaded.model == nullptr) {
            gathered.ShowAsRefusal(failed);
            return false;
        }
        // The name of the first child is read right below, so a model without children has to be
        // turned away here.
        if (!vlAssert(!loaded.model->children.empty(), __FILE__, __LINE__)) {
            DeleteModelTree(loaded.model);
            return false;
        }
        // The first top node alone decides the kind of the whole model, compared with exact case.
        // With any other name the kind stays kNoAccessory, for which AttachAccessory knows no
        // joint and refuses each node.
        const QString firstName = loaded.model->children.front()->name;
        if (firstName == QLatin1String("VL_Hair") || firstName == QLatin1String("hair")) {
            loaded.kind = kHairAccessory;
        } else if (firstName == QLatin1String("shoes_l") || firstName == QLatin1String("shoes_r")) {
            loaded.kind = kShoeAccessory;
            loaded.mapping = true;
            // The mapping lies beside the model under the same base name: "models/boots.v2.dae"
            // leads to "models/boots.v2.acc", since completeBaseName cuts off only the last
            // suffix.
            loaded.mappingPath =
                QFileInfo(path).path() + QLatin1Char('/') + QFileInfo(path).completeBaseName() + QStringLiteral(".acc");
        }
    } else if (suffix.compare(QLatin1String("zacs"), Qt::CaseInsensitive) == 0) {
        loaded.fromAccessoryFile = true;
        // A file of the program that is of another kind says so before anything is unpacked.
        if (const FileInfoHeader probe(path); probe.valid && probe.kind != FileKindNumber::ZACS) {
            ShowMessage(
                failed + QLatin1Char('\n') +
                SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "This is not an accessory file: it is a .%1 file."))
                    .arg(FileInfoHeader::KindWord(probe.kind).toLower()));
            return false;
        }
        QString log;
        // A file that does not read is the user's: told in words, with no bug report.
        if (!MakeContentToFile(path, FileKindNumber::ZACS, contentPath, temporaryContent, log)) {
            ShowMessage(DescribeContentFailure(path, log, failed));
            return false;
        }
        QStringList files;
        if (!UnzipToTemporaryFolder(contentPath, files, extractionFolder, log, true)) {
            ShowMessage(failed + QLatin1Char('\n') + DescribeUnzipFailure(log));
            cleanUp();
            return false;
        }
        if (files.isEmpty()) {
            cleanUp();
            return false;
        }
        // The first .amf file in the list is taken. If there is none or it does not open, the
        // model stays null and the check after this block reports the failure.
        QString metaPath;
        for (const QString& file : files) {
            if (QFileInfo(file).suffix().compare(QLatin1String("amf"), Qt::CaseInsensitive) == 0) {
                metaPath = file;
                break;
            }
        }
        QFile metaFile(metaPath);
        if (!metaPath.isEmpty() && metaFile.open(QIODevice::ReadOnly)) {
            AccessoryMetaFile meta;
            const AccessoryMetaFile::Result result = meta.Read(metaFile.readAll());
            metaFile.close();
            if (result == AccessoryMetaFile::Result::HigherVersion) {
                ShowMessage(SceneGraphText(
                    QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. The file was created in a higher version.")));
            } else if (result == AccessoryMetaFile::Result::Read) {
                // The model, mapping and skin texture names in the meta file are resolved against
                // the folder the meta file was unpacked to.
                const QString folder = QFileInfo(metaPath).path() + QLatin1Char('/');
                loaded.kind = meta.category == AccessoryMetaFile::kShoes  ? kShoeAccessory
                              : meta.category == AccessoryMetaFile::kHair ? kHairAccessory
                                                                          : kNoAccessory;
                loaded.mapping = meta.hasMapping;
                if (meta.hasMapping)
                    loaded.mappingPath = folder + meta.mappingName;
                if (meta.hasSkinTexture)
                    loaded.skinTexturePath = folder + meta.skinTextureName;
                bool cancelled = false;
                // Negative counts are raised to 0 before the cast to unsigned; -1 would otherwise
                // turn into 4294967295 and be compared as a huge count.
                chosenAvatar = avatar.ChooseAvatarForAccessory(
                    meta.avatarIds, static_cast<std::uint32_t>(std::max(meta.jointCount, 0)),
                    static_cast<std::uint32_t>(std::max(meta.vertexCount, 0)),
                    static_cast<std::uint32_t>(std::max(meta.triangleCount, 0)), &cancelled);
                // The user who cancelled the choice among the avatars knows why nothing came.
                if (cancelled) {
                    cleanUp();
                    return false;
                }
                if (chosenAvatar != nullptr)
                    loaded.model = LoadColladaModel(nullptr, folder + meta.modelName, true, scale, true);
                else
                    ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "No matching Avatar.")));
            }
            // A damaged meta file, or one naming a member outside the archive's folder, loads nothing.
        }
        // The common end for every way the meta file gave no model: missing, unreadable, of a
        // higher version, without a matching avatar, or naming a model that did not load. Where a
        // specific message was shown above, this general one follows it.
        if (loaded.model == nullptr) {
            ShowMessage(failed);
            cleanUp();
            return false;
        }
    } else {
        ShowMessage(failed);
        return false;
    }

    // The mapping binds the shoes' vertices to the body; the accessory file packs it in its
    // compact form, a COLLADA shoe model has it in text form beside it.
    std::unique_ptr<FILE, FileCloser> mappingFile;
    const bool textMapping = !loaded.fromAccessoryFile;
    if (loaded.mapping) {
        // The handle stays open across the loop over the nodes, because each bound shape reads its
        // own block from it in turn.
        mappingFile.reset(std::fopen(QFile::encodeName(loaded.mappingPath).constData(), "rb"));
        if (mappingFile == nullptr) {
            ShowMessageBox(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Invalid ACC file path.")), 0);
            DeleteModelTree(loaded.model);
            cleanUp();
            return false;
        }
        if (!textMapping) {
            // The packed form begins with a version number, which must be consumed here so that
            // the first ReadAttachment starts at the first block. Versions up to 1 are accepted, 2
            // and above are refused. The text form is handed on from its very start.
            std::int32_t mappingVersion = -1;
            BinaryRecord::Read(mappingFile.get(), mappingVersion);
            if (mappingVersion > 1) {
                ShowMessage(SceneGraphText(
                    QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. The file was created in a higher version.")));
                DeleteModelTree(loaded.model);
                cleanUp();
                return false;
            }
        }
    }

    // An accessory file goes to the avatar chosen by its meta data, which need not be the current
    // one; a COLLADA model goes to the current avatar.
    AvatarRoot* target = loaded.fromAccessoryFile ? chosenAvatar : avatar.GetCurrentAvatarRoot();
    bool attached = false;
    // A copy, because AttachAccessory moves nodes out of the model's own list of children during
    // the loop.
    const std::vector<Transformer*> topNodes = loaded.model->children;
    for (Transformer* child : topNodes) {
        auto* node = dynamic_cast<Transformer3D*>(child);
        if (node == nullptr)
            continue;
        // Has to come before AttachAccessory, which looks the mark up to find the accessory being
        // replaced. Nodes with mark 0 get no entry.
        if (const int mark = MarkOf(*node, loaded.kind); mark != 0)
            accessoryMarks[node->id] = mark;
        std::map<quint32, MatShape*> shapes;
        node->CollectMatShapes(shapes, false);
        if (loaded.mapping && !BindToBody(*node, shapes, mappingFile.get(), textMapping, chosenAvatar)) {
            // An unreadable block, or one that names no skin of the avatar: the nodes attached so
            // far stay, the rest of the model goes, and the user learns why it is not worn.
            ShowMessage(failed + QLatin1Char('\n') +
                        SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Its mapping file %1 does not fit the avatar."))
                            .arg(QFileInfo(loaded.mappingPath).fileName()));
            // Closed before cleanUp, because the mapping of an accessory file lies in the folder
            // about to be removed, and Windows does not delete a file that is open this way.
            mappingFile.reset();
            DeleteModelTree(loaded.model);
            cleanUp();
            // With the left shoe already attached and the right one failing to bind, this still
            // returns true.
            return attached;
        }
        for (const auto& [id, matShape] : shapes) {
            if (matShape != nullptr && matShape->shape != nullptr) {
                matShape->shape->OptimizeGeometry(true);
                matShape->shape->TriangulateMeshes();
            }
        }
        // A refused node stays below the model root and is freed with it after the loop.
        if (!AttachAccessory(node, loaded.kind, target, !loaded.fromAccessoryFile))
            continue;
        attached = true;
        // A skin of the model watched the model's root for moved joints; that root goes once its
        // nodes hang on the avatar, and the skin watches the node it hangs from instead.
        std::vector<SkinController*> ownSkins;
        node->CollectControllers(ownSkins);
        for (SkinController* skin : ownSkins)
            std::replace(skin->updateRoots.begin(), skin->updateRoots.end(), loaded.model, node);
        if (loaded.kind == kHairAccessory) {
            if (!loaded.skinTexturePath.isEmpty() && target != nullptr)
                ReplaceFaceTextures(*target, loaded.skinTexturePath);
            Library::GetCurrentFile(Library::CurrentFile::HairAccessory).SetFile(path);
        } else if (loaded.kind == kShoeAccessory) {
            const bool left = IsShoeNode(node->name, QLatin1Char('l'));
            const bool right = IsShoeNode(node->name, QLatin1Char('r'));
            // An accessory file is recorded for both shoes whichever node is being handled. A
            // COLLADA model is recorded only for the side its node names, so a file with just
            // "shoes_l" leaves the right shoe's record untouched.
            if (loaded.fromAccessoryFile || left)
                Library::GetCurrentFile(Library::CurrentFile::LeftShoeAccessory).SetFile(path);
            if (loaded.fromAccessoryFile || right)
                Library::GetCurrentFile(Library::CurrentFile::RightShoeAccessory).SetFile(path);
        }
        for (Controller* controller : Library::Controllers())
            if (controller != nullptr && controller->type == ElementType::SkinController)
                static_cast<SkinController*>(controller)->UpdateSkinning(true, 0.0333f);
        // The cloth collides with the accessory from now on.
        if (ClothController* cloth = Library::GetClothController()) {
            std::vector<SkinController*> skins;
            node->CollectControllers(skins);
            cloth->collisionBodies.insert(cloth->collisionBodies.end(), skins.begin(), skins.end());
            cloth->UpdatePinnedVertices();
        }
    }

    // The handle is released ahead of cleanUp here too. DeleteModelTree then frees the root and
    // the refused nodes; attached ones are no longer its children and live on with the avatar.
    mappingFile.reset();
    DeleteModelTree(loaded.model);
    cleanUp();
    VLProgressManager::SetProgress(QString(), 100);
    return attached;
}

// Ties the skins of one top node to the body's skin and works out where their vertices lie
// relative to the ankle. It must run before AttachAccessory, since it uses the node's world matrix
// as the model gave it. False makes LoadAccessory give up the rest of the model; true is also the
// answer when no shape had a skin to bind.
bool SceneGraph::BindToBody(Transformer3D& node, const std::map<quint32, MatShape*>& shapes, FILE* mapping,
                            bool textForm, AvatarRoot* chosenAvatar)
{
    std::vector<SkinController*> skins;
    node.CollectControllers(skins);
    const bool left = IsShoeNode(node.name, QLatin1Char('l'));
    const bool right = IsShoeNode(node.name, QLatin1Char('r'));
    for (const auto& [id, matShape] : shapes) {
        if (matShape == nullptr || matShape->shape == nullptr)
            continue;
        Shape* shape = matShape->shape;
        // A shape takes part only if one of the node's skins renders it. Others are skipped
        // without reading a block, so the blocks in the file are matched to the skinned shapes in
        // ascending order of the map's keys.
        const auto driven =
            std::find_if(skins.begin(), skins.end(), [&](SkinController* skin) { return skin->renderShape == shape; });
        if (driven == skins.end())
            continue;
        SkinController& skin = **driven;
        // Set ahead of ReadAttachment and taken back on each path that does not finish the
        // binding, so that no half-bound skin counts as attached.
        skin.attached = true;
        VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Loading ACC Map")), 78);
        if (!skin.ReadAttachment(mapping, textForm)) {
            skin.attached = false;
            return false;
        }
        // A mapping on a node that is no shoe has no ankle to follow: its block is passed over
        // and the node keeps its own skin.
        if (!left && !right) {
            skin.attached = false;
            skin.parentSkin = nullptr;
            skin.attachTriangles.clear();
            skin.attachCoordinates.clear();
            continue;
        }
        // The two forms find the body in opposite directions. In text form the parent skin is
        // expected to be set once the block is read, and the avatar is looked up from it; in
        // packed form the avatar is already chosen and supplies its main skin as the parent.
        AvatarRoot* body = nullptr;
        if (textForm) {
            body = Avatar::Instance().FindAvatarRoot(skin.parentSkin);
        } else if (vlAssert(chosenAvatar != nullptr, __FILE__, __LINE__)) {
            body = chosenAvatar;
            skin.parentSkin = chosenAvatar->mainSkinController;
        }
        if (body == nullptr || skin.parentSkin == nullptr ||
            !vlAssert(shape->GetVertexCount() > 0 && shape->GetPositionData() != nullptr, __FILE__, __LINE__)) {
            skin.attached = false;
            return false;
        }
        const std::size_t count = shape->GetVertexCount();
        const float* positions = shape->GetPositionData();
        // Both arrays run parallel to the shape's vertices. Positions are packed as three floats
        // each, so vertex 2 is read from indices 6, 7 and 8. jointLocalPositions holds the raw
        // model positions only for now; the last loop converts them in place.
        skin.jointLocalPositions.assign(count, vec3());
        skin.restPositions.assign(count, vec3());
        for (std::size_t j = 0; j < count; ++j)
            skin.jointLocalPositions[j] = vec3(positions[3 * j], positions[3 * j + 1], positions[3 * j + 2]);

        // The shoe follows the ankle of the live skeleton and is placed against the same ankle of
        // the skeleton at rest.
        std::vector<Transformer3D*> liveNodes;
        body->CollectSubtree(liveNodes);
        std::vector<Transformer3D*> restNodes;
        if (body->restSkeleton != nullptr) {
            // The rest skeleton's world matrices are brought up to date under the avatar's own
            // parent matrix, because the ankle's world matrix is inverted below and has to share
            // the avatar's frame.
            body->restSkeleton->UpdateWorldRecursive(body->GetParentWorldMatrix());
            body->restSkeleton->CollectSubtree(restNodes);
        }
        const QStringList ankles = AnkleNames(left);
        if (Transformer3D* anchor = FirstNamed(liveNodes, ankles))
            skin.attachJointId = anchor->id;
        // The rest ankle is indispensable, as the offsets are measured from it. Without a rest
        // skeleton the list is empty and the binding fails here.
        Transformer3D* reference = FirstNamed(restNodes, ankles);
        if (!vlAssert(reference != nullptr, __FILE__, __LINE__)) {
            skin.attached = false;
            return false;
        }
        // Each vertex goes from model space to world space and from there into the rest ankle's
        // frame. With an unrotated, unscaled ankle at (10, 8, 0), a vertex at world (12, 3, 1) is
        // kept as that in restPositions and becomes (2, -5, 1) in jointLocalPositions.
        const Matrix4 toJoint = Matrix4Inverse(reference->world);
        for (std::size_t j = 0; j < count; ++j) {
            const vec3 world = node.world.TransformPoint(skin.jointLocalPositions[j]);
            skin.restPositions[j] = world;
            skin.jointLocalPositions[j] = toJoint.TransformPoint(world);
        }
    }
    return true;
}

// Frees a loaded model with all that still hangs below it; null is allowed. The 3D children go
// through RemoveAccessoryNode, so that their skins, shapes and marks are released too.
void SceneGraph::DeleteModelTree(Transformer3D* modelRoot)
{
    if (modelRoot == nullptr)
        return;
    std::vector<Transformer3D*> left;
    // Gathered into a list of its own, because each removal detaches a child from
    // modelRoot->children.
    for (Transformer* child : modelRoot->children)
        if (auto* child3D = dynamic_cast<Transformer3D*>(child))
            left.push_back(child3D);
    for (Transformer3D* node : left)
        RemoveAccessoryNode(node);
    // Takes the children that are not 3D nodes and were passed over above, before the root itself
    // is deleted.
    modelRoot->DeleteChildrenRecursive();
    modelRoot->DetachFromParent();
    delete modelRoot;
    Library::PurgeUnreferencedElements();
}

} // namespace Velira
