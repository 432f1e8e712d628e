#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <memory>
#include <vector>

namespace Velira {

class HierarchyDeposit;
class Pattern;

// Chalk shapes added to patterns (one list per pattern). The record keeps, per pattern, the chalk
// list of the other state and the shapes the edit created; undo and redo restore the hierarchy of
// their direction, exchange the lists and restore the selection. No 3D work is needed.
//
// The created shapes follow the record's state: while the addition is undone the record owns them
// and deletes them with itself; while it is in effect they belong to their patterns, and a record
// destroyed then hands them to the owned chalk list of their pattern, which frees them with it.
class UnReChangeChalkShape : public UnReFunctionCloth
{
public:
    // Made after the addition: savedChalkShapes are the lists before it, createdShapes the new
    // shapes, both one per pattern.
    UnReChangeChalkShape(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                         std::unique_ptr<HierarchyDeposit> hierarchyAfter, std::vector<Pattern*> patterns,
                         std::vector<DummyShape2DList> savedChalkShapes, std::vector<DummyShape2DList> createdShapes,
                         SelectionList selectionBefore, SelectionList selectionAfter);
    ~UnReChangeChalkShape() override;
    UnReChangeChalkShape(const UnReChangeChalkShape&) = delete;
    UnReChangeChalkShape& operator=(const UnReChangeChalkShape&) = delete;

    void Undo(Editor2D* editor) override { Apply(editor, *m_HierarchyBefore, m_SelectionBefore, false); }
    void Redo(Editor2D* editor) override { Apply(editor, *m_HierarchyAfter, m_SelectionAfter, true); }

    bool IsDone() const { return m_Done; }

    std::vector<Pattern*> m_Patterns;
    std::vector<DummyShape2DList> m_SavedChalkShapes;
    std::vector<DummyShape2DList> m_CreatedDummyShapes;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
    std::unique_ptr<HierarchyDeposit> m_HierarchyBefore;
    std::unique_ptr<HierarchyDeposit> m_HierarchyAfter;

private:
    void Apply(Editor2D* editor, HierarchyDeposit& hierarchy, const SelectionList& selection, bool done);

    bool m_Done = true;
};

} // namespace Velira
