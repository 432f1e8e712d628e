#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/UndoShapePointLine.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <memory>
#include <vector>

namespace Velira {

class HierarchyDeposit;

// A deletion in the sketch editor: wholly selected shapes left its shape list, and selected points
// were deleted from the other shapes (one snapshot per such shape, with the lines that closed the
// gaps). Undo and redo restore the hierarchy of their direction, exchange the shape list and each
// snapshot's lists with the live ones, and restore the selection. No 3D work is needed.
//
// What the deletion took and made follows the record's state: while the deletion is in effect the
// record frees the removed shapes with itself, and a record destroyed then hands the gap lines to
// their shapes; while it is undone the removed shapes are the editor's again and the record frees
// the gap lines.
class UnReDeleteSketch : public UnReFunction
{
public:
    // Made after the deletion: savedShapeList is the editor's list before it (pointers and owning
    // flag). The shapes taken out are those of savedShapeList the editor's list no longer holds.
    UnReDeleteSketch(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                     std::unique_ptr<HierarchyDeposit> hierarchyAfter, Shape2DList savedShapeList,
                     std::vector<UndoShapePointLine> shapeSnapshots, SelectionList selectionBefore,
                     SelectionList selectionAfter);
    ~UnReDeleteSketch() override;
    UnReDeleteSketch(const UnReDeleteSketch&) = delete;
    UnReDeleteSketch& operator=(const UnReDeleteSketch&) = delete;

    void Undo(Editor2D* editor) override { Apply(editor, *m_HierarchyBefore, m_SelectionBefore, false); }
    void Redo(Editor2D* editor) override { Apply(editor, *m_HierarchyAfter, m_SelectionAfter, true); }

    bool IsDone() const { return m_Done; }

    std::unique_ptr<HierarchyDeposit> m_HierarchyBefore;
    std::unique_ptr<HierarchyDeposit> m_HierarchyAfter;
    Shape2DList m_SavedShapeList;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
    std::vector<UndoShapePointLine> m_ShapeSnapshots;

private:
    void Apply(Editor2D* editor, HierarchyDeposit& hierarchy, const SelectionList& selection, bool done);
    // The gap lines are the record's while the deletion is undone.
    void SetGapLineOwnership(bool owning);

    // The shapes the deletion took out of the editor's list.
    std::vector<Shape2D*> m_RemovedShapes;
    bool m_Done = true;
};

// Shapes added to the sketch editor (appended to its list, made its children, selected). Undo and
// redo restore the hierarchy of their direction, exchange the shape list, deselect the editor's
// shapes and restore the selection of their direction.
//
// The added shapes follow the record's state: the record frees them with itself while the addition
// is undone; while it is in effect they are the editor's.
class UnReChangeShapeList : public UnReFunctionCloth
{
public:
    // Made after the addition: savedShapeList is the editor's list before it, createdShapes the
    // added shapes.
    UnReChangeShapeList(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                        std::unique_ptr<HierarchyDeposit> hierarchyAfter, Shape2DList savedShapeList,
                        Shape2DList createdShapes, SelectionList selectionBefore, SelectionList selectionAfter);
    ~UnReChangeShapeList() override;
    UnReChangeShapeList(const UnReChangeShapeList&) = delete;
    UnReChangeShapeList& operator=(const UnReChangeShapeList&) = delete;

    void Undo(Editor2D* editor) override { Apply(editor, *m_HierarchyBefore, m_SelectionBefore, false); }
    void Redo(Editor2D* editor) override { Apply(editor, *m_HierarchyAfter, m_SelectionAfter, true); }
    // The undo-stack dump names the record alone, without the garment-side line.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    bool IsDone() const { return m_Done; }

    std::unique_ptr<HierarchyDeposit> m_HierarchyBefore;
    std::unique_ptr<HierarchyDeposit> m_HierarchyAfter;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
    Shape2DList m_SavedShapeList;
    Shape2DList m_CreatedShapes;

private:
    void Apply(Editor2D* editor, HierarchyDeposit& hierarchy, const SelectionList& selection, bool done);

    bool m_Done = true;
};

} // namespace Velira
