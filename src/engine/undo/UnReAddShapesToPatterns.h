#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <memory>
#include <vector>

namespace Velira {

class HierarchyDeposit;
class Pattern;

// Shapes added to patterns as one edit, to one of the patterns' shape lists (List: the internal
// shapes or the chalk shapes), one list per pattern. The record keeps, per pattern, that list as it
// is in the other state and the shapes the edit created; undo and redo restore the hierarchy of
// their direction, exchange the lists and restore the selection.
//
// The created shapes follow the record's state: while the addition is undone the record owns them
// and deletes them with itself; while it is in effect they belong to their patterns, and a record
// destroyed then hands them to the owned list of their pattern, which frees them with it.
//
// The members are made for the two lists in UnReAddShapesToPatterns.cpp.
template <typename List>
class UnReAddShapesToPatterns : public UnReFunctionCloth
{
public:
    using PatternList = List Pattern::*;

    // Made after the addition: live is the pattern's list the shapes went to and owned the one
    // through which the pattern frees them; savedShapes are the live lists before the addition,
    // createdShapes the new shapes, both one per pattern.
    UnReAddShapesToPatterns(Editor2D* editor, PatternList live, PatternList owned,
                            std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                            std::unique_ptr<HierarchyDeposit> hierarchyAfter, std::vector<Pattern*> patterns,
                            std::vector<List> savedShapes, std::vector<List> createdShapes,
                            SelectionList selectionBefore, SelectionList selectionAfter);
    ~UnReAddShapesToPatterns() override;
    UnReAddShapesToPatterns(const UnReAddShapesToPatterns&) = delete;
    UnReAddShapesToPatterns& operator=(const UnReAddShapesToPatterns&) = delete;

    void Undo(Editor2D* editor) override { Apply(editor, *m_HierarchyBefore, m_SelectionBefore, false); }
    void Redo(Editor2D* editor) override { Apply(editor, *m_HierarchyAfter, m_SelectionAfter, true); }
    // The undo-stack dump names the record alone, without the garment-side line.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    bool IsDone() const { return m_Done; }

    std::vector<Pattern*> m_Patterns;
    std::vector<List> m_SavedShapes;
    std::vector<List> m_CreatedShapes;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
    std::unique_ptr<HierarchyDeposit> m_HierarchyBefore;
    std::unique_ptr<HierarchyDeposit> m_HierarchyAfter;

protected:
    // Hands the created shapes on as the record's state says; a second call finds none.
    void ReleaseCreatedShapes();
    // What else undo and redo exchange, after the shape lists and before the selection.
    virtual void ExchangeMore(Editor2D* /*editor*/) {}

private:
    void Apply(Editor2D* editor, HierarchyDeposit& hierarchy, const SelectionList& selection, bool done);

    const PatternList m_Live;
    const PatternList m_Owned;
    bool m_Done = true;
};

} // namespace Velira
