/*
 * Manages the root node of an avatar in the scene tree: its default state, its teardown, and the
 * settings shared by the skin controllers collected from it. Setters write to each collected skin,
 * while the matching getters read the first one and take it to speak for the rest. Skins are
 * collected afresh on each call, so the tree has to be intact whenever one of these methods runs.
 * The cloth controller keeps pointers to the attached skins, so teardown removes them there before
 * the nodes are deleted.
 */
#include <GL/glew.h>

#include "engine/avatar/AvatarRoot.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/scene/shape/MatShape.h"

#include <algorithm>
#include <map>
#include <set>

namespace Velira {

namespace AvatarRootDetail {

// The list must not hold the same measure twice: only the visited slot is nulled, so a second slot
// would still point to the deleted object.
void DeleteMeasures(ElementVector<Measure*>& list)
{
    for (Measure*& measure : list) {
        delete measure;
        measure = nullptr;
    }
    list.clear();
}

// Deletes the elements of the owning list, then those of the other list that the owning list did
// not hold, so that a measure held by both is deleted once; both lists end empty.
void DeleteOnce(ElementVector<Measure*>& owned, ElementVector<Measure*>& list)
{
    // The pointers are copied first because DeleteMeasures empties the owning list. Afterwards
    // they are only compared, never followed.
    std::set<Measure*> deleted(owned.begin(), owned.end());
    DeleteMeasures(owned);
    for (Measure*& measure : list) {
        if (deleted.count(measure) == 0)
            delete measure;
        measure = nullptr;
    }
    list.clear();
}

} // namespace AvatarRootDetail

AvatarRoot::AvatarRoot(const QString& nodeName) : Transformer3D(nodeName)
{
    Initialize();
}

AvatarRoot::~AvatarRoot()
{
    // Clear has to run while the children exist, since it collects their skin controllers to take
    // them out of the cloth controller.
    Clear();
    // The avatar's nodes die with it (a plain scene node leaves that to its owner).
    DeleteChildrenRecursive();
}

// Empties the measure lists without deleting their elements; freeing them is left to Clear.
void AvatarRoot::Initialize()
{
    restSkeleton.reset();
    shown = true;
    avatarId = QStringLiteral("NULL");
    useOldPose = true;
    rootJointId = -1;
    loadedRootId = -1;
    modelPath = QStringLiteral("NULL");
    hairPath = QStringLiteral("NULL");
    leftShoePath = QStringLiteral("NULL");
    rightShoePath = QStringLiteral("NULL");
    poseOffsets.clear();
    mainSkinController = nullptr;
    measures.clear();
    avatarTapes.clear();
    widthDefinitions = BodyWidthDefinition::Defaults();
    lengthDefinitions = BodyLengthDefinition::Defaults();
    sizeMorphActive = false;
    sizeMorphProgress = 0.0f;
    sizeMorphFrames = 1.0f;
}

void AvatarRoot::Clear()
{
    // The pointer is reset last because the two calls before it still need the skeleton.
    if (restSkeleton != nullptr) {
        restSkeleton->DeleteChildrenRecursive();
        restSkeleton->DetachFromParent();
        restSkeleton.reset();
    }
    AvatarRootDetail::DeleteOnce(ownedMeasures, measures);
    AvatarRootDetail::DeleteOnce(ownedAvatarTapes, avatarTapes);
    if (ClothController* cloth = ClothController::Current()) {
        for (SkinController* skin : CollectSkinControllers())
            cloth->RemoveCollisionBody(skin);
    }
    bodySpace.clear();
    segments.clear();
    // After Clear the definitions are empty, not at their defaults; Initialize is what fills them
    // again.
    lengthDefinitions.clear();
    widthDefinitions.clear();
}

bool AvatarRoot::IsCurrentAvatarRoot() const
{
    return Avatar::Instance().GetCurrentAvatarRoot() == this;
}

// Searches depth first and keeps the first joint met, so the caller passes found as false. Sibling
// branches are still walked, but with joints 7 and 12 in two branches, 7 stays. If no joint
// exists, both ids keep their former values.
void AvatarRoot::FindRootJoint(Transformer3D* node, bool& found)
{
    if (node == nullptr)
        return;
    if (node->type == ElementType::Joint) {
        if (!found) {
            rootJointId = static_cast<qint32>(node->id);
            pelvisId = node->id;
            found = true;
        }
        return;
    }
    for (Transformer* child : node->children)
        FindRootJoint(dynamic_cast<Transformer3D*>(child), found);
}

Transformer3D* AvatarRoot::GetRootJoint() const
{
    // Until a root joint is found the id is -1, which the cast turns into 4294967295.
    auto* joint = dynamic_cast<Transformer3D*>(ElementIdMap::Find(static_cast<quint32>(rootJointId)));
    vlAssert(joint != nullptr, __FILE__, __LINE__);
    return joint;
}

// The highest joint count wins, and a tie keeps the earlier skin. With joints 0, 0, 20 and
// vertices 500, 900, 100, the first skin is taken, the second is passed over and the third
// replaces it. Returns false if no skin has a joint or a vertex.
bool AvatarRoot::FindMainSkinController()
{
    mainSkinController = nullptr;
    uint32_t mostJoints = 0;
    uint32_t mostVertices = 0;
    for (SkinController* skin : CollectSkinControllers()) {
        if (skin->GetJointCount() > mostJoints) {
            mainSkinController = skin;
            mostJoints = skin->GetJointCount();
        }
        // Vertices decide only until a controller has been chosen.
        if (mainSkinController == nullptr && skin->vertexCount > mostVertices) {
            mainSkinController = skin;
            mostVertices = skin->vertexCount;
        }
    }
    return mainSkinController != nullptr;
}

// Skins are appended without checking whether they are already listed, so a repeated call lists
// them again.
void AvatarRoot::AttachToClothController()
{
    ClothController* cloth = ClothController::Current();
    if (cloth == nullptr)
        return;
    for (SkinController* skin : CollectSkinControllers())
        cloth->collisionBodies.push_back(skin);
    cloth->UpdatePinnedVertices();
}

bool AvatarRoot::IsActivated()
{
    const SkinController* skin = FindFirstSkinController();
    return skin != nullptr && skin->collisionEnabled;
}

// Switches collision and the mesh draw mode together; IsActivated reads back only the collision
// flag.
void AvatarRoot::SetActivated(bool active)
{
    for (SkinController* skin : CollectSkinControllers())
        skin->collisionEnabled = active;
    std::map<quint32, MatShape*> shapes;
    CollectMatShapes(shapes, false);
    for (const auto& [id, shape] : shapes)
        shape->SetMeshDrawMode(active ? 0 : 1);
}

// A negative offset leaves the skins unchanged, while zero is accepted.
void AvatarRoot::SetSkinOffset(float offset)
{
    if (offset < 0.0f)
        return;
    for (SkinController* skin : CollectSkinControllers())
        skin->SetThickness(offset);
}

void AvatarRoot::SetStaticFriction(float friction)
{
    if (friction < 0.0f)
        return;
    for (SkinController* skin : CollectSkinControllers())
        skin->staticFriction = friction;
}

void AvatarRoot::SetKineticFriction(float friction)
{
    if (friction < 0.0f)
        return;
    for (SkinController* skin : CollectSkinControllers())
        skin->kineticFriction = friction;
}

std::vector<SkinController*> AvatarRoot::CollectSkinControllers()
{
    std::vector<SkinController*> skins;
    CollectControllers(skins);
    return skins;
}

SkinController* AvatarRoot::FindFirstSkinController()
{
    const std::vector<SkinController*> skins = CollectSkinControllers();
    return skins.empty() ? nullptr : skins.front();
}

// Without a skin the result is 0, which a caller cannot tell from a real offset of 0.
float AvatarRoot::GetSkinOffset()
{
    const SkinController* skin = FindFirstSkinController();
    return skin != nullptr ? skin->GetThickness() : 0.0f;
}

float AvatarRoot::GetStaticFriction()
{
    const SkinController* skin = FindFirstSkinController();
    return skin != nullptr ? skin->GetStaticFriction() : 0.0f;
}

float AvatarRoot::GetKineticFriction()
{
    const SkinController* skin = FindFirstSkinController();
    return skin != nullptr ? skin->GetKineticFriction() : 0.0f;
}

} // namespace Velira

namespace Velira {

// Adds to the caller's set without emptying it, so several avatars can be gathered in one set and
// an image shared by several materials appears once.
void AvatarRoot::CollectTextureImages(std::set<Image*>& images)
{
    std::map<quint32, MatShape*> shapes;
    CollectMatShapes(shapes, false);
    // Base, diffuse, ambient, specular and opacity maps travel with the avatar.
    constexpr int kCollectedMaps[] = {0, 1, 2, 3, 6};
    for (const auto& [id, shape] : shapes) {
        for (MatMesh* mesh : shape->matMeshes) {
            // Only the material at index 0 of a mesh is looked at; a null mesh is skipped in the
            // same way as a missing material.
            Material* material = mesh != nullptr ? mesh->GetMaterial(0) : nullptr;
            if (material == nullptr)
                continue;
            for (const int type : kCollectedMaps) {
                const Texture* texture = material->FindTexture(type);
                if (texture != nullptr && texture->GetImage() != nullptr)
                    images.insert(texture->GetImage());
            }
        }
    }
}

} // namespace Velira
