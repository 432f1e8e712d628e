/*
 * Answers questions about the loaded avatars and applies avatar-wide settings by walking the scene
 * tree below one avatar node. Most lookups first list the node's children as avatar roots, or
 * gather the render shapes below it in a map sorted by element id, then return the first match.
 * Nothing is cached, so each call sees the tree as it is at that moment, and without an avatar
 * node the lookups give null, zero or an empty list. Selection-based methods start from the global
 * element id map instead and work back to the owning root. ResetAvatar takes the tree down and
 * puts the display settings back to their starting values.
 */
#include "engine/avatar/Avatar.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <algorithm>
#include <map>

namespace Velira {

namespace AvatarDetail {

constexpr unsigned int kPolygonFill = 0x1B02; // GL_FILL
constexpr unsigned int kPolygonLine = 0x1B01; // GL_LINE
constexpr int kSeeThrough = 2;                // the material meshes' see-through draw mode

std::map<quint32, MatShape*> CollectAllMatShapes(Transformer3D& node)
{
    // The map is keyed by element id, so a walk over it runs in ascending id. The callers that
    // stop at their first hit rely on this to pick the same shape each time.
    std::map<quint32, MatShape*> shapes;
    node.CollectMatShapes(shapes, false);
    return shapes;
}

// The skin controller that drives a render shape, when it is one.
SkinController* DrivingSkinController(const MatShape* shape)
{
    // A shape without geometry, or whose geometry belongs to something other than a skin
    // controller, gives null. A non-null result therefore also proves that shape is not null.
    const Shape* geometry = shape != nullptr ? shape->GetShape() : nullptr;
    return geometry != nullptr ? dynamic_cast<SkinController*>(geometry->owner) : nullptr;
}

// The live selected elements, in ascending element id.
std::vector<Element*> CollectSelectedElements()
{
    std::vector<Element*> selected;
    for (const auto& [id, element] : ElementIdMap::Entries()) {
        // The order of the tests matters: IsSelected is called on an element only after the null
        // and live tests have passed.
        if (element != nullptr && ElementIdMap::IsLive(element, id) && element->IsSelected())
            selected.push_back(element);
    }
    return selected;
}

// The box around the bounds of every skin controller in the node's subtree; a box of no size at
// the origin without any.
void SkinBounds(Transformer3D& node, vec3& lo, vec3& hi)
{
    std::vector<SkinController*> skins;
    node.CollectControllers(skins);
    // Both corners are set before the early return, so the caller's vectors hold defined values
    // even when no skin is found.
    lo = hi = vec3();
    if (skins.empty())
        return;
    // Starts from the first skin's box and not from zero, which would pull the origin into the
    // result. Skins spanning x from 2 to 4 and from 5 to 9 give 2 to 9, not 0 to 9.
    lo = skins.front()->boundsMin;
    hi = skins.front()->boundsMax;
    for (const SkinController* skin : skins) {
        for (int axis = 0; axis < 3; ++axis) {
            lo[axis] = std::min(lo[axis], skin->boundsMin[axis]);
            hi[axis] = std::max(hi[axis], skin->boundsMax[axis]);
        }
    }
}

vec3 CentreOfSkinBounds(Transformer3D& node)
{
    vec3 lo;
    vec3 hi;
    SkinBounds(node, lo, hi);
    return (lo + hi) * 0.5f;
}

} // namespace AvatarDetail

Avatar::~Avatar()
{
    // Without this, code asking the services for the tapes could be handed a pointer to a
    // destroyed object.
    Services::Release<IAvatarTapes>(this);
}

Avatar& Avatar::Instance()
{
    // Built on the first call and destroyed at program exit.
    static Avatar avatar;
    return avatar;
}

std::vector<AvatarRoot*> Avatar::CollectAvatarRoots() const
{
    // The result is a copy of the child pointers, so a caller's loop does not depend on the node's
    // own list staying unchanged. The roots still belong to the tree.
    std::vector<AvatarRoot*> roots;
    if (avatarNode == nullptr)
        return roots;
    for (Transformer* child : avatarNode->children) {
        auto* root = dynamic_cast<AvatarRoot*>(child);
        if (!vlAssert(root != nullptr))
            continue;
        roots.push_back(root);
    }
    return roots;
}

AvatarRoot* Avatar::GetFirstAvatarRoot() const
{
    if (avatarNode == nullptr || avatarNode->children.empty())
        return nullptr;
    // Only the first child is looked at: if it is no avatar root the result is null, and the
    // search does not go on to the next child.
    return dynamic_cast<AvatarRoot*>(avatarNode->children.front());
}

AvatarRoot* Avatar::GetCurrentAvatarRoot() const
{
    if (avatarNode == nullptr || avatarNode->children.empty())
        return nullptr;
    return dynamic_cast<AvatarRoot*>(avatarNode->children.back());
}

SkinController* Avatar::GetMainSkinController() const
{
    const AvatarRoot* root = GetCurrentAvatarRoot();
    return root != nullptr ? root->GetMainSkinController() : nullptr;
}

template <class Match>
SkinController* Avatar::FindSkinControllerOfShape(Match match) const
{
    if (avatarNode == nullptr)
        return nullptr;
    // The shape may be dereferenced for match because a non-null skin is only found through a
    // non-null shape.
    for (const auto& [id, shape] : AvatarDetail::CollectAllMatShapes(*avatarNode)) {
        SkinController* skin = AvatarDetail::DrivingSkinController(shape);
        if (skin != nullptr && match(*shape, *skin))
            return skin;
    }
    return nullptr;
}

SkinController* Avatar::FindSkinControllerByVertexCount(uint32_t count) const
{
    return FindSkinControllerOfShape(
        [count](const MatShape&, const SkinController& skin) { return skin.vertexCount == count; });
}

SkinController* Avatar::FindSkinControllerByVertexCountAndName(uint32_t count, const QString& name) const
{
    return FindSkinControllerOfShape([count, &name](const MatShape& shape, const SkinController& skin) {
        return skin.vertexCount == count && shape.GetName() == name;
    });
}

SkinController* Avatar::FindMainSkinControllerOfShape(const MatShape* shape) const
{
    // Gives the main skin of the avatar that holds the shape, not the controller that drives the
    // shape itself. A shape driven by a second controller of the same avatar still leads to the
    // main one. If the holding root has no main skin, the result is null.
    for (AvatarRoot* root : CollectAvatarRoots()) {
        const std::map<quint32, MatShape*> shapes = AvatarDetail::CollectAllMatShapes(*root);
        for (const auto& [id, held] : shapes) {
            if (held == shape)
                return root->GetMainSkinController();
        }
    }
    return nullptr;
}

QString Avatar::GetShapeNameOfController(const SkinController* controller) const
{
    // The null test on the controller is needed for more than safety: a shape that no skin
    // controller drives yields null below, and would otherwise count as a match and return its
    // name.
    if (controller == nullptr || avatarNode == nullptr)
        return {};
    for (const auto& [id, shape] : AvatarDetail::CollectAllMatShapes(*avatarNode)) {
        if (AvatarDetail::DrivingSkinController(shape) == controller)
            return shape->GetName();
    }
    return {};
}

void Avatar::GetPelvisIds(std::vector<quint32>& ids) const
{
    // A root without a skeleton contributes its id of 0, so the ids stay in step with
    // CollectAvatarRoots: ids[1] belongs to the second root.
    ids.clear();
    for (const AvatarRoot* root : CollectAvatarRoots())
        ids.push_back(root->pelvisId);
}

AvatarRoot* Avatar::FindAvatarRoot(const SkinController* skinController) const
{
    // No skin names no avatar: a shape or measure outside every avatar must not be taken for one
    // of an avatar that has no body yet.
    if (skinController == nullptr)
        return nullptr;
    for (AvatarRoot* root : CollectAvatarRoots()) {
        if (root->GetMainSkinController() == skinController)
            return root;
    }
    return nullptr;
}

AvatarRoot* Avatar::FindAvatarRootOfJoint(const Joint* joint) const
{
    for (AvatarRoot* root : CollectAvatarRoots()) {
        // Gathers the nodes that count as this avatar's own, then compares addresses. The root
        // itself is a candidate only when it is not attached. A null joint matches nothing,
        // because each compared node has already passed the cast to Joint.
        std::vector<Transformer3D*> nodes;
        if (!root->attached)
            nodes.push_back(root);
        for (Transformer* child : root->children) {
            if (auto* node = dynamic_cast<Transformer3D*>(child))
                node->CollectOwnNodes(nodes);
        }
        for (Transformer3D* node : nodes) {
            if (dynamic_cast<Joint*>(node) != nullptr && node == joint)
                return root;
        }
    }
    return nullptr;
}

AvatarRoot* Avatar::FindMatchingAvatarRoot(const QString& name, uint32_t vertexCount, uint32_t triangleCount) const
{
    // Decides once how all roots are compared. With a real name the mesh counts are ignored, even
    // if no name fits; with "NULL" or "null" only the counts decide, and a root without a main
    // skin cannot match.
    const bool byName = name.compare(QStringLiteral("NULL"), Qt::CaseInsensitive) != 0;
    for (AvatarRoot* root : CollectAvatarRoots()) {
        if (byName) {
            if (root->GetAvatarId().compare(name, Qt::CaseInsensitive) == 0)
                return root;
            continue;
        }
        const SkinController* skin = root->GetMainSkinController();
        if (skin != nullptr && skin->vertexCount == vertexCount && skin->triangleCount == triangleCount)
            return root;
    }
    return nullptr;
}

MatShape* Avatar::GetCurrentAvatarMatShape() const
{
    const SkinController* skin = GetMainSkinController();
    // A main skin can only come from a root below the avatar node, so passing this test also
    // guarantees that avatarNode is not null in the loop.
    if (skin == nullptr)
        return nullptr;
    for (const auto& [id, shape] : AvatarDetail::CollectAllMatShapes(*avatarNode)) {
        if (shape->GetShape() == skin->GetRenderShape())
            return shape;
    }
    return nullptr;
}

void Avatar::GetAvatarRoots(std::vector<AvatarRoot*>& roots) const
{
    // Appends without emptying the list first, unlike GetPelvisIds.
    for (AvatarRoot* root : CollectAvatarRoots())
        roots.push_back(root);
}

void Avatar::GetAccessoryMatShapes(std::vector<MatShape*>& shapes) const
{
    if (avatarNode == nullptr)
        return;
    // The avatar node is put in by hand, as only its children are asked for their subtrees.
    std::vector<Transformer3D*> nodes{avatarNode};
    for (Transformer* child : avatarNode->children) {
        if (auto* node = dynamic_cast<Transformer3D*>(child))
            node->CollectSubtree(nodes);
    }
    for (Transformer3D* node : nodes)
        node->CollectAttachedMatShapes(shapes);
}

void Avatar::GetSelectedAvatarRoots(std::vector<AvatarRoot*>& roots) const
{
    for (Element* element : AvatarDetail::CollectSelectedElements()) {
        AvatarRoot* root = nullptr;
        if (element->type == ElementType::MatMesh) {
            // A mesh leads to its avatar in two steps: from its shape to the main skin of the root
            // that holds it, then from that skin to the root. An avatar without a main skin is
            // therefore not found this way.
            if (const auto* mesh = dynamic_cast<MatMesh*>(element))
                root = FindAvatarRoot(FindMainSkinControllerOfShape(mesh->owner));
        } else if (element->type == ElementType::Joint) {
            root = FindAvatarRootOfJoint(dynamic_cast<Joint*>(element));
        }
        // Repeats are kept: three selected joints of one avatar give three entries for the same
        // root. A caller that acts once per avatar has to remove them.
        if (root != nullptr)
            roots.push_back(root);
    }
}

vec3 Avatar::GetBoundingBoxCenter() const
{
    return avatarNode != nullptr ? AvatarDetail::CentreOfSkinBounds(*avatarNode) : vec3();
}

// Returns a point, the centre of the box, not its extent; GetBoundingBoxHalfSize gives the extent.
vec3 Avatar::GetBoundingBox() const
{
    AvatarRoot* root = GetCurrentAvatarRoot();
    return root != nullptr ? AvatarDetail::CentreOfSkinBounds(*root) : vec3();
}

vec3 Avatar::GetBoundingBoxHalfSize() const
{
    AvatarRoot* root = GetCurrentAvatarRoot();
    if (root == nullptr)
        return vec3();
    vec3 lo;
    vec3 hi;
    AvatarDetail::SkinBounds(*root, lo, hi);
    // A box from 2 to 9 along x gives 3.5 here, and 5.5 as its centre from GetBoundingBox.
    return (hi - lo) * 0.5f;
}

void Avatar::GetMeasures(std::vector<Measure*>& list) const
{
    for (const AvatarRoot* root : CollectAvatarRoots())
        list.insert(list.end(), root->measures.begin(), root->measures.end());
}

void Avatar::GetAvatarTapes(std::vector<Measure*>& list) const
{
    for (const AvatarRoot* root : CollectAvatarRoots())
        list.insert(list.end(), root->avatarTapes.begin(), root->avatarTapes.end());
}

void Avatar::GetAvatarTapes(std::vector<const IMeasurePath*>& tapes) const
{
    // A list of Measure pointers cannot be passed as a list of IMeasurePath pointers, so the tapes
    // are gathered first and each pointer is converted as it is inserted.
    std::vector<Measure*> list;
    GetAvatarTapes(list);
    tapes.insert(tapes.end(), list.begin(), list.end());
}

const Mesh* Avatar::GetMainBody() const
{
    return GetMainSkinController();
}

void Avatar::GetSelectedMeasures(std::vector<Measure*>& list) const
{
    for (const AvatarRoot* root : CollectAvatarRoots())
        root->GetSelectedMeasures(list);
}

void Avatar::ShowSelectedMeasures(bool show)
{
    for (AvatarRoot* root : CollectAvatarRoots())
        root->ShowSelectedMeasures(show);
}

namespace AvatarDetail {

// Each selected measure lets the avatar root of its skin delete the root's selected measures (or
// tapes); later calls on the same root find nothing selected any more.
template <class Delete>
void DeleteOnRootsOfSelectedMeasures(const Avatar& avatar, Delete deleteOnRoot)
{
    // The roots are all found before anything is deleted. Deleting inside the first loop could
    // destroy measures that are still waiting in the list of selected elements. Two selected
    // measures on one avatar list its root twice.
    std::vector<AvatarRoot*> roots;
    for (Element* element : CollectSelectedElements()) {
        const auto* measure = dynamic_cast<Measure*>(element);
        if (measure == nullptr)
            continue;
        if (AvatarRoot* root = avatar.FindAvatarRoot(measure->GetSkinController()))
            roots.push_back(root);
    }
    for (AvatarRoot* root : roots)
        deleteOnRoot(*root);
}

} // namespace AvatarDetail

void Avatar::DeleteSelectedMeasures()
{
    AvatarDetail::DeleteOnRootsOfSelectedMeasures(*this, [](AvatarRoot& root) { root.DeleteSelectedMeasures(); });
}

void Avatar::DeleteSelectedAvatarTapes()
{
    AvatarDetail::DeleteOnRootsOfSelectedMeasures(*this, [](AvatarRoot& root) { root.DeleteSelectedAvatarTapes(); });
}

void Avatar::DrawMeasures()
{
    for (AvatarRoot* root : CollectAvatarRoots())
        root->DrawMeasures();
}

void Avatar::DrawAvatarTapes()
{
    for (AvatarRoot* root : CollectAvatarRoots())
        root->DrawAvatarTapes();
}

void Avatar::SetDisplayMode(int mode)
{
    // Stored before the node test, so the mode is remembered even with no avatar loaded. Only
    // shapes present at this moment are changed below.
    displayMode = mode;
    if (avatarNode == nullptr)
        return;
    for (const auto& [id, shape] : AvatarDetail::CollectAllMatShapes(*avatarNode)) {
        // Mode 1 gives filled and textured, 2 filled without texture, and 0 or 3 lines without
        // texture.
        shape->polygonMode = mode == 1 || mode == 2 ? AvatarDetail::kPolygonFill : AvatarDetail::kPolygonLine;
        shape->textured = mode == 1;
    }
}

void Avatar::SetSkeletonVisible(bool show)
{
    if (avatarNode == nullptr)
        return;
    // The marker is set in three places: on the avatar node, on the joints each skin refers to,
    // and on each root's pelvis, which is looked up separately by its id.
    avatarNode->jointMarker = show;
    std::vector<SkinController*> skins;
    avatarNode->CollectControllers(skins);
    for (const SkinController* skin : skins) {
        for (Transformer3D* joint : skin->jointNodes) {
            if (joint != nullptr)
                joint->jointMarker = show;
        }
    }
    for (const AvatarRoot* root : CollectAvatarRoots()) {
        // An avatar made from a plain mesh file has no skeleton and so no pelvis to mark.
        if (root->pelvisId == 0)
            continue;
        auto* pelvis = dynamic_cast<Transformer3D*>(ElementIdMap::Find(root->pelvisId));
        if (!vlAssert(pelvis != nullptr))
            continue;
        pelvis->jointMarker = show;
    }
    for (const auto& [id, shape] : AvatarDetail::CollectAllMatShapes(*avatarNode)) {
        for (MatMesh* mesh : shape->matMeshes) {
            if (mesh == nullptr || mesh->indexedMesh == nullptr)
                continue;
            // Hiding turns back only the meshes that are in see-through mode; a mesh in another
            // draw mode keeps it. Calling with false when the skeleton is already hidden thus
            // changes no such mesh.
            if (show)
                mesh->drawMode = AvatarDetail::kSeeThrough;
            else if (mesh->drawMode == AvatarDetail::kSeeThrough)
                mesh->drawMode = 0;
        }
    }
}

float Avatar::GetSkinOffset() const
{
    AvatarRoot* root = GetFirstAvatarRoot();
    return root != nullptr ? root->GetSkinOffset() : 0.0f;
}

float Avatar::GetStaticFriction() const
{
    AvatarRoot* root = GetFirstAvatarRoot();
    return root != nullptr ? root->GetStaticFriction() : 0.0f;
}

float Avatar::GetKineticFriction() const
{
    AvatarRoot* root = GetFirstAvatarRoot();
    return root != nullptr ? root->GetKineticFriction() : 0.0f;
}

AvatarRoot* Avatar::ChooseAvatarForAccessory(const QStringList& names, uint32_t jointCount, uint32_t vertexCount,
                                             uint32_t triangleCount, bool* cancelled) const
{
    // Cleared at the start, so that a null result with cancelled still false means that no avatar
    // was chosen for another reason than the user's refusal.
    if (cancelled != nullptr)
        *cancelled = false;
    std::vector<AvatarRoot*> candidates;
    const std::vector<AvatarRoot*> roots = CollectAvatarRoots();
    for (const QString& name : names) {
        for (AvatarRoot* root : roots) {
            if (name.compare(QStringLiteral("ALL"), Qt::CaseInsensitive) == 0 ||
                name.compare(root->GetAvatarId(), Qt::CaseInsensitive) == 0)
                candidates.push_back(root);
        }
    }
    std::vector<AvatarRoot*> best;
    QStringList bestNames;
    // Starting at 0 keeps candidates with no equal count too. If the names allow a single avatar
    // that has a main skin, it is returned whatever its counts are.
    int bestScore = 0;
    for (AvatarRoot* candidate : candidates) {
        const SkinController* skin = candidate->GetMainSkinController();
        if (!vlAssert(skin != nullptr))
            continue;
        // One point for each equal count, so 0 to 3. If one avatar agrees in joints and vertices
        // it scores 2; a later one agreeing in all three scores 3, empties both lists and stands
        // alone.
        const int score = static_cast<int>(skin->GetJointCount() == jointCount) +
                          static_cast<int>(skin->vertexCount == vertexCount) +
                          static_cast<int>(skin->triangleCount == triangleCount);
        if (score > bestScore) {
            bestScore = score;
            best.clear();
            bestNames.clear();
        }
        if (score == bestScore) {
            best.push_back(candidate);
            // Filled and emptied together with best, so the index the user picks from the names is
            // also the index of the avatar.
            bestNames.push_back(candidate->GetName());
        }
    }
    if (best.size() == 1)
        return best.front();
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    // Without a main window there is nobody to ask: a tie then ends in null with cancelled left
    // false.
    if (best.size() > 1 && mainFrame != nullptr) {
        const int chosen =
            mainFrame->AskChoice(QStringLiteral("Load Accessory"), QStringLiteral("Select Avatar"), bestNames, 0);
        // An index outside the list, such as a negative one, counts as a cancelled choice.
        if (chosen >= 0 && chosen < static_cast<int>(best.size()))
            return best[static_cast<size_t>(chosen)];
        if (cancelled != nullptr)
            *cancelled = true;
    }
    return nullptr;
}

// The order matters: the roots are cleared while they can still be reached through the node, and
// only then is the tree deleted.
void Avatar::ResetAvatar()
{
    for (AvatarRoot* root : CollectAvatarRoots())
        root->Clear();
    cutLines.clear();
    if (avatarNode != nullptr) {
        avatarNode->DeleteChildrenRecursive();
        avatarNode->DetachFromParent();
        delete avatarNode;
        // Each lookup tests this pointer, so it must be null once the node is gone; otherwise the
        // next call would walk freed memory.
        avatarNode = nullptr;
    }
    PurgeLibrary(false);

    CurrentFileRecords& records = CurrentFileRecords::Instance();
    for (FileRecord* record :
         {&records.arrangementBoundingVolume, &records.arrangementPoint, &records.avatarFile, &records.model,
          &records.avatarSize, &records.hair, &records.leftShoe, &records.rightShoe, &records.pose})
        record->SetFile(QStringLiteral("NULL"));

    // The avatar being edited was deleted with the tree, so this pointer must not outlive it. The
    // values below repeat the member initialisers in the header and have to be changed together
    // with them.
    editedAvatarRoot = nullptr;
    displayMode = 1;
    measuresShown = false;
    avatarTapesShown = true;
    demarcationLine = 25.0f;
}

} // namespace Velira
