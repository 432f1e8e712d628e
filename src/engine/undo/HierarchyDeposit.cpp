#include "engine/undo/HierarchyDeposit.h"

#include "engine/scene/Transformer.h"

namespace Velira {

void HierarchyDeposit::Capture(Transformer* node)
{
    m_Node = node;
    m_Selected = node != nullptr && node->IsSelected();
    while (!m_Children.empty())
        m_Children.erase(m_Children.begin());
    if (node == nullptr)
        return;
    for (Transformer* child : node->children) {
        if (child != nullptr)
            m_Children.push_back(std::make_unique<HierarchyDeposit>(child));
    }
}

void HierarchyDeposit::Restore()
{
    if (m_Node == nullptr)
        return;
    // The children stay alive: only the list is emptied. A child that moved elsewhere within the
    // deposited subtree leaves that list when its own parent is restored.
    for (Transformer* child : m_Node->children) {
        if (child != nullptr && child->parent == m_Node)
            child->parent = nullptr;
    }
    m_Node->children.clear();
    for (const auto& deposit : m_Children) {
        Transformer* child = deposit->m_Node;
        if (child->parent != nullptr && child->parent != m_Node)
            child->parent->RemoveChild(child);
        m_Node->AddChild(child);
        deposit->Restore();
    }
}

} // namespace Velira
