#pragma once

#include <memory>
#include <vector>

namespace Velira {

class Transformer;

// A snapshot of the structure of a subtree of the scene tree: which nodes were the children of
// which, in what order. Records take one before and one after an edit that moves nodes between
// parents (most often on the 2D editor's root) and restore the one of the direction they go.
// Restoring needs every node the deposit names to be alive: the record that keeps a deposit keeps
// its nodes alive while it can be undone or redone. A deposit never deletes a node.
class HierarchyDeposit
{
public:
    explicit HierarchyDeposit(Transformer* node) { Capture(node); }
    HierarchyDeposit(const HierarchyDeposit&) = delete;
    HierarchyDeposit& operator=(const HierarchyDeposit&) = delete;
    virtual ~HierarchyDeposit() = default;

    // Takes the subtree under node again, dropping what the deposit held.
    void Capture(Transformer* node);
    // Gives every node of the deposit exactly its captured children, in the captured order. A node
    // added under them since is left without a parent link from them: its record answers for it.
    void Restore();

    Transformer* GetNode() const { return m_Node; }
    bool WasSelected() const { return m_Selected; }
    const std::vector<std::unique_ptr<HierarchyDeposit>>& GetChildren() const { return m_Children; }

private:
    Transformer* m_Node = nullptr;
    bool m_Selected = false;
    std::vector<std::unique_ptr<HierarchyDeposit>> m_Children;
};

} // namespace Velira
