#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/Controller.h"
#include "engine/scene/SceneObjectVector.h"
#include "engine/scene/Transformer.h"

#include <QtCore/QString>
#include <cfloat>
#include <map>
#include <memory>
#include <set>
#include <vector>

struct GLUquadric;

namespace Velira {

class MatShape;

// A node of the 3D scene (avatar roots, joints, cameras, lights, arrangement volumes). It keeps a
// local transform relative to its parent and the world transform derived from it; the draw passes
// multiply the OpenGL matrix by world. Scene objects and controllers attached to the node are
// shared: the node holds one reference on each and drops it when the member leaves.
//
// The geometric Element operations work in world coordinates: the caller's change is expressed in
// the world and stored relative to the parent.
class Transformer3D : public Transformer
{
public:
    Transformer3D();
    explicit Transformer3D(const QString& nodeName);
    Transformer3D(const Transformer3D&) = delete;
    Transformer3D& operator=(const Transformer3D&) = delete;
    // Drops the node's reference on every scene object and controller; deletes none of them.
    ~Transformer3D() override;

    void Translate(const vec3& offset) override;
    // Scales the world transform by factor along axis 0, 1 or 2 of frame; any other axis scales
    // the frame's first two axes (the screen plane).
    void Scale(float factor, const Matrix4& frame, int axis) override;
    void RotateAbout(const vec3& axis, float angle, const vec3& centre) override;
    void Transform(const Matrix4& matrix) override;
    vec3 GetPosition() const override;
    vec3 GetAxis(int axis) const override;
    // Direction transform by world (no translation), normalised.
    vec3 TransformPoint(const vec3& point) const override;
    Matrix4 GetMatrix() const override;
    void GetSelectedElements(std::vector<Element*>& elements) override;

    void CollectRenderData(RenderItemLists* renderer) override;
    void DrawByType(int pass, glShader* shader) override;
    void Draw(bool cartoon, const Matrix4& viewMatrix, bool hasProgram) override;
    void DrawAlternate(int mode, bool pickNames) override;

    void UnselectSubtree() override;
    bool NeedsUpdate() const override;
    // Clears changed here and up the whole parent chain.
    void ClearDirty() override;
    void UpdateWorldTransform() override;

    // Stores M as local and sets changed, unless M equals local (all sixteen elements; a NaN never
    // equals), which only clears changed. World is not recomputed here.
    virtual void SetLocalTransform(const Matrix4& matrix);
    // Draws the node's own marker and its scene objects under the current matrix.
    virtual void DrawSelf(int pass, glShader* shader, bool alternate, bool pickNames = true);
    // A node whose display flag is off (the garment's node under Show Garment, the avatar's while a
    // picture leaves it out) draws nothing of its subtree in the material, picking and render-data
    // passes; avatar roots also while they are hidden (the avatar code sits above the scene). Only
    // the scene's current avatar root draws the joint marker shape.
    virtual bool IsSubtreeHidden() const { return !displayed; }
    virtual bool IsCurrentAvatarRoot() const { return false; }

    // Scene objects and controllers: each member holds one reference for its membership.
    void AddSceneObject(SceneObject* object);
    // Removes the first equal entry, clears the object's parent and drops the reference; an object
    // that is not in the list is left alone.
    void RemoveSceneObject(SceneObject* object);
    // The scene object at index, or nullptr past the end.
    SceneObject* GetSceneObject(quint32 index) const;
    void AddController(Controller* controller);
    void RemoveController(Controller* controller);

    // The parent's world, or the identity when the parent is not a 3D node.
    Matrix4 GetParentWorldMatrix() const;
    // world = parentWorld x local, then the same for the children (pre-order).
    void UpdateWorldRecursive(const Matrix4& parentWorld);
    // Recomputes world along the chain from the root down to this node only.
    void UpdateWorldFromAncestors();
    // World becomes the identity (local is ignored) and the children follow.
    void ResetWorldToIdentity();
    bool SubtreeNeedsUpdate() const;
    // Clears changed on this node and its descendants (not on the ancestors).
    void ClearDirtySubtree();
    // Copies local transforms from other's subtree, child by child. World is not recomputed.
    void CopyTransformsFrom(const Transformer3D& other);
    // A copy of the subtree's nodes (names, local transforms, sourceId = the original's id)
    // without their attached models, scene objects or controllers. The caller owns the new tree and
    // deletes it with DeleteChildrenRecursive before the root.
    std::unique_ptr<Transformer3D> CloneHierarchy() const;

    // Animation blend state: the time line offers contributions each frame and then takes the
    // resulting local transform.
    void SetAnimatedChannel(int channel, const Matrix4& matrix, bool whole, int level, float distance);
    // Appends a transform component (one of the matrices whose product a file gives as the local
    // transform, in file order); the local transform is left as it is.
    void PushTransform(const Matrix4& matrix) { channels.push_back(matrix); }
    Matrix4 TakeAnimatedLocal();

    // Row 0, 1 or 2 of the local transform for the property pages: its four entries in fixed
    // notation with three decimals, separated by single blanks ("1.000 0.000 0.000 0.000").
    QString GetLocalMatrixRow0Text() const { return GetLocalMatrixRowText(0); }
    QString GetLocalMatrixRow1Text() const { return GetLocalMatrixRowText(1); }
    QString GetLocalMatrixRow2Text() const { return GetLocalMatrixRowText(2); }
    QString GetLocalMatrixRowText(int row) const;

    // Walks over the subtree in pre-order (the node, then its children in list order).
    void CollectSubtree(std::vector<Transformer3D*>& nodes);
    void CollectOwnNodes(std::vector<Transformer3D*>& nodes);
    void CollectAttachedRoots(std::vector<Transformer3D*>& nodes);
    void CollectByName(std::map<QString, Transformer3D*>& nodes);
    void CollectMatShapes(std::map<quint32, MatShape*>& shapes, bool onlyDisplayed);
    void CollectOwnMatShapes(std::vector<MatShape*>& shapes);
    void CollectAttachedMatShapes(std::vector<MatShape*>& shapes);
    // Every distinct controller of kind T in the controller lists of the subtree, in the order first
    // met (the skinning code collects its skin controllers with it).
    template <class T>
    void CollectControllers(std::vector<T*>& found);
    void CollectBelowIdFlags(std::vector<bool>& bits, quint32 elementId, bool inherited, bool useOwnId);
    void SetAttached(bool flag);
    // Deletes every node below this one, depth first; this node stays, without children.
    void DeleteChildrenRecursive();

    // Clears match when the two hierarchies differ in shape; attached children of a are left out
    // of the count. match is only ever cleared.
    static void CompareHierarchyShape(const Transformer3D* a, const Transformer3D* b, bool& match);

    bool changed = true;
    Matrix4 world;
    std::vector<Matrix4> channels;
    Matrix4 poseOverride;
    bool wholeMatrixMode = true;
    bool animationPending = false;
    qint32 animationLevel = 0;
    float animationDistance = FLT_MAX;
    bool jointMarker = false;
    SceneObjectVector<SceneObject*> sceneObjects;
    ControllerLibrary controllers;
    Matrix4 local;
    bool attached = false;
    qint32 accessoryKind = 0;
    bool displayed = true;

    // The joint marker shape shared by the skeleton's joints and its root: a display list, or
    // while there is none a sphere drawn through the quadric. The avatar code creates them once a
    // GL context exists.
    static inline unsigned int markerDisplayList = 0;
    static inline GLUquadric* markerQuadric = nullptr;

private:
    void ApplyWorldChange(const Matrix4& newWorld);
    void DrawJointMarker(int pass, glShader* shader);
    static void CloneSubtreeInto(const Transformer3D* node, Transformer3D* parent);
};

template <class T>
void Transformer3D::CollectControllers(std::vector<T*>& found)
{
    std::set<T*> met;
    std::vector<Transformer3D*> nodes;
    CollectSubtree(nodes);
    for (Transformer3D* node : nodes) {
        for (Controller* controller : node->controllers) {
            auto* match = dynamic_cast<T*>(controller);
            if (match != nullptr && met.insert(match).second)
                found.push_back(match);
        }
    }
}

// Pitch, yaw and roll (radians) of a viewing direction; only the y component of up is read.
vec3 GetEulerAngles(const vec3& direction, const vec3& up);

} // namespace Velira
