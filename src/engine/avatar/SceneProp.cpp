/*
 * Reads and writes a prop's placement on a single node, the last one that CollectSubtree lists
 * from the root. Each setter changes that node's local transform, then brings its world matrix up
 * to date from its ancestors before the nodes below it.
 */
#include "engine/avatar/SceneProp.h"

#include "engine/core/Assert.h"
#include "engine/scene/Transformer3D.h"

#include <vector>

namespace Velira {

Transformer3D* SceneProp::FindPlacedNode() const
{
    if (!vlAssert(rootNode != nullptr))
        return nullptr;
    std::vector<Transformer3D*> nodes;
    rootNode->CollectSubtree(nodes);
    Transformer3D* last = nodes.empty() ? nullptr : nodes.back();
    if (!vlAssert(last != nullptr))
        return nullptr;
    return last;
}

Matrix4 SceneProp::GetModelMatrix() const
{
    const Transformer3D* node = FindPlacedNode();
    return node != nullptr ? node->local : Matrix4::Identity();
}

void SceneProp::SetModelMatrix(const Matrix4& matrix)
{
    Transformer3D* node = FindPlacedNode();
    if (node == nullptr)
        return;
    // World is parent world times local, so the parent's inverse cancels it: under a parent moved
    // by 10 in x, a target of 15 needs a local move of 5.
    node->SetLocalTransform(Matrix4Inverse(node->GetParentWorldMatrix()) * matrix);
    node->UpdateWorldFromAncestors();
    node->UpdateWorldTransform();
}

void SceneProp::SetLocalMatrix(const Matrix4& matrix)
{
    Transformer3D* node = FindPlacedNode();
    if (node == nullptr)
        return;
    node->SetLocalTransform(matrix);
    node->UpdateWorldFromAncestors();
    node->UpdateWorldTransform();
}

void SceneProp::ApplyTransform(const Matrix4& placement)
{
    Transformer3D* node = FindPlacedNode();
    if (node == nullptr)
        return;
    // Standing on the left, placement acts after the node's present transform, and repeated calls
    // accumulate.
    node->SetLocalTransform(placement * node->local);
    node->UpdateWorldFromAncestors();
    node->UpdateWorldTransform();
}

} // namespace Velira
