/*
 * Maintains the node tree and what every kind of node shares: lookup by id, selection, picking,
 * linking and the drawing-order commands. Nearly all of it is recursion over the child list, whose
 * order is the drawing order. The parent link and the parent's list have to agree, so AddChild and
 * RemoveChild change both together. The reorder commands number the children by position, alter
 * the numbers and then sort the list by them, so orderIndex is a working value and the list
 * decides.
 */
#include "engine/scene/Transformer.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/scene/Transformer3D.h"

#include <algorithm>
#include <cfloat>

namespace Velira {

Transformer::Transformer()
{
    type = ElementType::Transformer;
}

Transformer::Transformer(const Transformer& other)
    : SceneObject(other), children(other.children), orderIndex(other.orderIndex), sourceId(other.sourceId)
{}

Transformer::~Transformer()
{
    // A node that dies leaves its parent's list, so that nobody walks over it afterwards (a child
    // deleted before its parent included).
    if (parent != nullptr)
        parent->RemoveChild(this);
    // Children that outlive this node must not keep a link to it; an owning list deletes its
    // children next, and they must not look for this half-destroyed node then either.
    for (Transformer* child : children) {
        // The comparison matters for a temporary copy: it shares the child pointers, but the
        // children's links lead to the original and have to survive the copy.
        if (child != nullptr && child->parent == this)
            child->parent = nullptr;
        if (child != nullptr && child->owner == this)
            child->owner = nullptr;
    }
}

Element* Transformer::FindById(quint32 elementId)
{
    if (id == elementId)
        return this;
    if (auto* node = dynamic_cast<Transformer3D*>(this)) {
        for (SceneObject* object : node->sceneObjects) {
            if (Element* found = object->FindById(elementId))
                return found;
        }
        // Controllers answer only for themselves.
        for (Controller* controller : node->controllers) {
            if (controller->id == elementId)
                return controller;
        }
    }
    for (Transformer* child : children) {
        if (Element* found = child->FindById(elementId))
            return found;
    }
    return nullptr;
}

void Transformer::GetSelectedElements(std::vector<Element*>& elements)
{
    if (IsSelected())
        elements.push_back(this);
    for (Transformer* child : children)
        child->GetSelectedElements(elements);
}

void Transformer::DetachFromParent()
{
    if (parent != nullptr)
        parent->RemoveChild(this);
}

void Transformer::RenumberChildren()
{
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->orderIndex = static_cast<qint32>(i);
        children[i]->RenumberChildren();
    }
}

Transformer* Transformer::PickFirst(const vec2& point, float tolerance, bool clearItemPick, int flags, Camera* camera)
{
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Transformer* hit = (*it)->PickFirst(point, tolerance, clearItemPick, flags, camera))
            return hit;
    }
    return nullptr;
}

Transformer* Transformer::PickNearest(const vec2& point, float tolerance, float& distance, bool flag, Camera* camera)
{
    distance = FLT_MAX;
    Transformer* best = nullptr;
    for (Transformer* child : children) {
        // Each child writes into its own variable, so a child without a hit cannot disturb the
        // best distance. With distances 3, 2 and 2 the second child wins, because the last one is
        // not strictly smaller.
        float childDistance = FLT_MAX;
        Transformer* hit = child->PickNearest(point, tolerance, childDistance, flag, camera);
        if (hit != nullptr && childDistance < distance) {
            best = hit;
            distance = childDistance;
        }
    }
    return best;
}

void Transformer::SelectExclusive(bool withParent, bool clearSiblings, bool clearSubtree)
{
    if (clearSiblings && parent != nullptr) {
        for (Transformer* sibling : parent->children) {
            if (sibling != this)
                sibling->UnselectSubtree();
        }
    }
    if (clearSubtree)
        UnselectSubtree();
    // Selecting has to follow the clearing, since UnselectSubtree deselects this node too.
    Select();
    // The ancestors are called with clearSubtree false: clearing a parent's subtree would undo the
    // selection just made here.
    if (withParent && parent != nullptr)
        parent->SelectExclusive(true, clearSiblings, false);
}

void Transformer::UnselectAncestorsAndSiblings()
{
    if (parent == nullptr)
        return;
    parent->Deselect();
    for (Transformer* sibling : parent->children) {
        if (sibling != this)
            sibling->UnselectSubtree();
    }
    parent->UnselectAncestorsAndSiblings();
}

void Transformer::UnselectSubtree()
{
    Deselect();
    for (Transformer* child : children)
        child->UnselectSubtree();
}

bool Transformer::NeedsUpdate() const
{
    // Ends the upward question of Transformer3D::NeedsUpdate: a plain node has no transform that
    // could have changed.
    return false;
}

void Transformer::ClearDirty()
{
    if (parent != nullptr)
        parent->ClearDirty();
}

void Transformer::UpdateWorldTransform() {}

void Transformer::UpdateGeometry()
{
    for (Transformer* child : children)
        child->UpdateGeometry();
}

void Transformer::AddChild(Transformer* child)
{
    if (child == nullptr)
        return;
    children.push_back(child);
    child->parent = this;
    child->owner = this;
    // The links are set before the updates because a 3D child computes its world matrix from its
    // parent's.
    child->UpdateGeometry();
    child->UpdateWorldTransform();
}

void Transformer::CollectSubtreeWithState(std::vector<Transformer*>& nodes, std::vector<bool>& selectedFlags)
{
    nodes.push_back(this);
    selectedFlags.push_back(IsSelected());
    for (Transformer* child : children)
        child->CollectSubtreeWithState(nodes, selectedFlags);
}

void Transformer::RemoveChild(Transformer* child)
{
    // The search compares pointers without looking into the child, so the destructor can call this
    // for a node that is being destroyed, or for a copy that is in no list.
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end())
        return;
    children.erase(it);
    child->parent = nullptr;
}

int Transformer::GetIndexInParent() const
{
    if (parent == nullptr)
        return 0;
    const auto& siblings = parent->children;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // A temporary copy can get here: it carries the original's parent but is not in that parent's
    // list. The result is then 0, the same as for a first child.
    if (!vlAssert(it != siblings.end(), __FILE__, __LINE__))
        return 0;
    return static_cast<int>(it - siblings.begin());
}

bool Transformer::IsInSubtree(const Transformer* node) const
{
    if (node == this)
        return true;
    for (const Transformer* child : children) {
        if (child->IsInSubtree(node))
            return true;
    }
    return false;
}

bool Transformer::IsAnySelectedInSubtree() const
{
    if (IsSelected())
        return true;
    for (const Transformer* child : children) {
        if (child->IsAnySelectedInSubtree())
            return true;
    }
    return false;
}

void Transformer::SelectOnly()
{
    ElementIdMap::DeselectAll();
    SelectExclusive(false, true, true);
}

void Transformer::DeleteLightChildren()
{
    std::vector<Transformer*> lights;
    auto kept = children.begin();
    // Kept children are moved forward in place over the gaps: A, light, B, light becomes A, B and
    // two stale slots, which the erase cuts off. Null entries are kept.
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (*it != nullptr && (*it)->type == ElementType::Light)
            lights.push_back(*it);
        else
            *kept++ = *it;
    }
    children.erase(kept, children.end());
    for (Transformer* light : lights) {
        // Without a parent link the light's destructor does not search this list again.
        light->parent = nullptr;
        delete light;
    }
}

bool Transformer::ReorderSelected(ReorderMode mode)
{
    return Reorder(mode, [](const Transformer* child) { return child->IsSelected(); });
}

bool Transformer::ReorderListed(ReorderMode mode, const std::vector<Element*>& elements)
{
    return Reorder(mode, [&elements](const Transformer* child) {
        return std::find(elements.begin(), elements.end(), static_cast<const Element*>(child)) != elements.end();
    });
}

template <typename IsMarked>
bool Transformer::Reorder(ReorderMode mode, const IsMarked& isMarked)
{
    if (children.empty())
        return false;
    // Position and orderIndex must be equal from here on, because the swaps below exchange indices
    // as if they were positions.
    RenumberChildren();

    // The new order is decided on orderIndex values while the list keeps its positions; the list is
    // sorted afterwards.
    const int n = static_cast<int>(children.size());
    std::vector<bool> marked(n);
    for (int i = 0; i < n; ++i)
        marked[i] = isMarked(children[i]);

    switch (mode) {
    case ReorderMode::BringForward:
        // Going from the top down keeps a marked group in order. With A, B, C, D and A, B marked,
        // B swaps with C, then A passes over B and swaps with C too, giving C, A, B, D. From the
        // bottom up the result would be B, C, A, D.
        for (int j = n - 1; j >= 0; --j) {
            if (!marked[j])
                continue;
            for (int k = j + 1; k < n; ++k) {
                if (!marked[k]) {
                    std::swap(children[j]->orderIndex, children[k]->orderIndex);
                    break;
                }
            }
        }
        break;
    case ReorderMode::SendBackward:
        // The mirror image, from the bottom up: with C and D marked in A, B, C, D the result is A,
        // C, D, B. A marked child with no unmarked one below it stays where it is.
        for (int j = 0; j < n; ++j) {
            if (!marked[j])
                continue;
            for (int k = j - 1; k >= 0; --k) {
                if (!marked[k]) {
                    std::swap(children[j]->orderIndex, children[k]->orderIndex);
                    break;
                }
            }
        }
        break;
    case ReorderMode::BringToFront: {
        qint32 next = 0;
        for (int i = 0; i < n; ++i) {
            if (!marked[i])
                children[i]->orderIndex = next++;
        }
        for (int i = 0; i < n; ++i) {
            if (marked[i])
                children[i]->orderIndex = next++;
        }
        break;
    }
    case ReorderMode::SendToBack: {
        qint32 next = 0;
        for (int i = 0; i < n; ++i) {
            if (marked[i])
                children[i]->orderIndex = next++;
        }
        // The unmarked ones follow in their own order, numbered down from n; the next reorder
        // renumbers first.
        qint32 back = n;
        // With C marked in A, B, C, D the numbers are C 0, D 4, B 3, A 2, so the order is C, A, B,
        // D. The number left out between the two groups does not matter to the sort.
        for (int i = n - 1; i >= 0; --i) {
            if (!marked[i])
                children[i]->orderIndex = back--;
        }
        break;
    }
    }
    std::stable_sort(children.begin(), children.end(), CompareOrderIndex);

    // Buttonholes are print textures too, and must stay above every plain graphic of the pattern.
    qint32 next = 0;
    // Only print textures get new numbers; other children keep theirs and may then share one with
    // a print texture. The stable sort settles such ties by the order the first sort left.
    for (Transformer* child : children) {
        if (child->type == ElementType::PrintTexture && !child->StaysAboveGraphics())
            child->orderIndex = next++;
    }
    for (Transformer* child : children) {
        if (child->type == ElementType::PrintTexture && child->StaysAboveGraphics())
            child->orderIndex = next++;
    }
    std::stable_sort(children.begin(), children.end(), CompareOrderIndex);

    for (Transformer* child : children)
        child->Reorder(mode, isMarked);
    return true;
}

Transformer* Transformer::FindDeepestSelected(Transformer* node, int& depth)
{
    if (node == nullptr)
        return nullptr;
    Transformer* best = nullptr;
    int bestDepth = depth;
    for (Transformer* child : node->children) {
        int childDepth = depth + 1;
        Transformer* found = FindDeepestSelected(child, childDepth);
        // A selected node below beats this one, whatever its own state. childDepth holds the depth
        // of the find: starting at 0, a selected grandchild comes back with 2.
        if (found != nullptr && childDepth > bestDepth) {
            best = found;
            bestDepth = childDepth;
        }
    }
    if (best != nullptr) {
        depth = bestDepth;
        return best;
    }
    return node->IsSelected() ? node : nullptr;
}

bool Transformer::IsSelfOrAncestorSelected(const Transformer* node)
{
    for (const Transformer* current = node; current != nullptr; current = current->parent) {
        if (current->IsSelected())
            return true;
    }
    return false;
}

bool Transformer::CompareOrderIndex(const Transformer* a, const Transformer* b)
{
    return a->orderIndex < b->orderIndex;
}

} // namespace Velira
