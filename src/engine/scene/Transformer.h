#pragma once

#include "engine/core/SuperVector.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/SceneObject.h"

#include <QtCore/QtGlobal>
#include <vector>

namespace Velira {

class Camera;

// The drawing-order commands of the 2D window.
enum class ReorderMode : int
{
    BringForward = 0,
    BringToFront = 1,
    SendBackward = 2,
    SendToBack = 3,
};

// A node of every tree the program draws and edits: the 3D scene and the 2D pattern editor. The
// child list is ordered: later children are drawn over earlier ones, and picking tries the last
// child first.
//
// The child list does not own its children: removing a child deletes nothing, and subtrees are
// deleted explicitly (Transformer3D::DeleteChildrenRecursive, DeleteLightChildren, or the owner of
// the root). A node hangs in at most one child list at a time. A node that dies leaves its
// parent's list, and its children lose their parent and owner links to it.
class Transformer : public SceneObject
{
public:
    Transformer();
    // A temporary copy: a new element with the same twin, parent, owner, children (shared, their
    // parent stays the original), orderIndex and sourceId.
    Transformer(const Transformer& other);
    Transformer& operator=(const Transformer&) = delete;
    ~Transformer() override;

    // This node, else (3D nodes) a scene object or controller, else a node below.
    Element* FindById(quint32 elementId) override;
    // This node when selected, then the subtree in pre-order.
    void GetSelectedElements(std::vector<Element*>& elements) override;
    // Leaves the parent's child list.
    void DetachFromParent() override;

    // Gives every child its position as orderIndex, recursively.
    virtual void RenumberChildren();
    // The first answer of the children, asked from the last to the first (the topmost first).
    virtual Transformer* PickFirst(const vec2& point, float tolerance, bool clearItemPick, int flags, Camera* camera);
    // The answer with the strictly smallest distance over all children (the first of equal
    // distances); distance receives the best distance, the largest float when nothing answered.
    virtual Transformer* PickNearest(const vec2& point, float tolerance, float& distance, bool flag, Camera* camera);
    // Selects this node after clearing the siblings and/or the own subtree; withParent selects the
    // whole ancestor chain the same way (without clearing the ancestors' subtrees).
    virtual void SelectExclusive(bool withParent, bool clearSiblings, bool clearSubtree);
    // Deselects the parent and the siblings' subtrees, up to the root.
    virtual void UnselectAncestorsAndSiblings();
    // Deselects this node and everything below it.
    virtual void UnselectSubtree();
    // Whether the node's transform changed since the skinning last ran.
    virtual bool NeedsUpdate() const;
    virtual void ClearDirty();
    virtual void UpdateWorldTransform();
    // Nodes that own geometry rebuild it here; the base passes the call to the children.
    virtual void UpdateGeometry();
    // Appends the child (the topmost), makes this node its parent and owner, and lets it update
    // its geometry and world transform. The child is not detached from a previous parent first.
    virtual void AddChild(Transformer* child);
    // Appends the subtree in pre-order with the selection state of each node.
    virtual void CollectSubtreeWithState(std::vector<Transformer*>& nodes, std::vector<bool>& selectedFlags);
    // A print texture that stays above every plain graphic of its pattern whatever the drawing-order
    // commands do (buttonholes, which the trim code defines above the scene).
    virtual bool StaysAboveGraphics() const { return false; }

    // Removes the first entry equal to child and clears its parent (its owner stays). Nothing
    // happens when child is not in the list.
    void RemoveChild(Transformer* child);
    // Position in the parent's list; 0 without a parent.
    int GetIndexInParent() const;
    bool IsInSubtree(const Transformer* node) const;
    bool IsAnySelectedInSubtree() const;
    // Deselects every element, then selects this node exclusively (the 3D window's pick).
    void SelectOnly();
    // Removes and deletes every light child; the other children keep their order.
    void DeleteLightChildren();
    // The drawing-order commands: the marked children (selected, or listed) move within their
    // parent's list, and the same runs on every child. False when this node has no children.
    bool ReorderSelected(ReorderMode mode);
    bool ReorderListed(ReorderMode mode, const std::vector<Element*>& elements);

    // The selected node with the greatest depth in node's subtree (the first in pre-order of equal
    // depth). depth holds node's depth on entry and the found node's depth on return; it is
    // unchanged when the result is node itself or none.
    static Transformer* FindDeepestSelected(Transformer* node, int& depth);
    static bool IsSelfOrAncestorSelected(const Transformer* node);
    static bool CompareOrderIndex(const Transformer* a, const Transformer* b);

    // Ordered child nodes; constructed non-owning.
    SuperVector<Transformer*> children;
    // Position among the parent's children as last numbered or reordered.
    qint32 orderIndex = 0;
    // Id of the node this one was cloned from.
    qint32 sourceId = 0;

private:
    template <typename IsMarked>
    bool Reorder(ReorderMode mode, const IsMarked& isMarked);
};

} // namespace Velira
