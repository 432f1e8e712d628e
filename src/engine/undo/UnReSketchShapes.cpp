/*
 * Moves the editor between the states before and after sketch shapes were deleted or added. In
 * both records Apply restores a hierarchy deposit, exchanges the editor's shape list with the
 * saved one, sets m_Done and restores a selection; the deletion record also exchanges outlines.
 * m_Done tells the destructor whether the edit stands, and with it who frees the shapes and lines
 * that are out of use.
 */
#include "engine/undo/UnReSketchShapes.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/ISketchShapeList.h"
#include "engine/undo/UndoShapeLists.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace {

// Samples, outline positions and bounds after the outline lists changed; a twin shape is paired
// again with the new outline and refreshed.
void RefreshSketchShape(Shape2D& shape)
{
    shape.m_LineList.RebuildAllPoints();
    shape.m_LineList.UpdateParameters(shape.GetGlobalMatrix());
    shape.UpdateBounds(true);
    // Checked before detaching, so a twin that is not a Shape2D stays attached.
    if (dynamic_cast<Shape2D*>(shape.GetTwin()) == nullptr)
        return;
    if (auto* twin = dynamic_cast<Shape2D*>(shape.DetachTwin())) {
        shape.SetTwin(twin);
        twin->RefreshGeometry(false);
    }
}

} // namespace

// ---- Deleting sketch shapes and points ------------------------------------------------------------

UnReDeleteSketch::UnReDeleteSketch(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                                   std::unique_ptr<HierarchyDeposit> hierarchyAfter, Shape2DList savedShapeList,
                                   std::vector<UndoShapePointLine> shapeSnapshots, SelectionList selectionBefore,
                                   SelectionList selectionAfter)
    : m_HierarchyBefore(std::move(hierarchyBefore)), m_HierarchyAfter(std::move(hierarchyAfter)),
      m_SavedShapeList(std::move(savedShapeList)), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter)), m_ShapeSnapshots(std::move(shapeSnapshots))
{
    vlAssert(m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr);
    if (auto* sketch = dynamic_cast<ISketchShapeList*>(editor)) {
        const Shape2DList& live = sketch->GetShapeList();
        // A shape in the saved list but not in the live one counts as removed, so the record must
        // be made after the deletion: saved A, B, C against live A, C gives B.
        for (Shape2D* shape : m_SavedShapeList) {
            if (shape != nullptr && std::find(live.begin(), live.end(), shape) == live.end())
                m_RemovedShapes.push_back(shape);
        }
    }
    // The deletion stands at this point, so the gap lines are in use in the shapes' outlines and
    // the record must not free them.
    SetGapLineOwnership(false);
    RefreshBrowserOfSelection(editor, m_SelectionAfter);
}

UnReDeleteSketch::~UnReDeleteSketch()
{
    vlAssert(m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr);
    // The kept list never frees anything: what it holds belongs to the editor or to this record.
    m_SavedShapeList.owning = false;
    // With the deletion in effect the removed shapes are out of the editor and are freed here;
    // undone, they are back in its list and stay.
    if (m_Done) {
        // The gap lines stay in their shapes' outlines: the shapes free them from now on.
        for (UndoShapePointLine& snapshot : m_ShapeSnapshots) {
            if (snapshot.m_CreatedLines == nullptr || snapshot.m_Shape == nullptr)
                continue;
            for (Line* line : *snapshot.m_CreatedLines) {
                if (line != nullptr)
                    snapshot.m_Shape->m_OwnedLineList.push_back(line);
            }
            snapshot.m_CreatedLines->clear();
        }
        // Deleted only after the lines are handed over, as the loop above still uses the
        // snapshots' shapes.
        for (Shape2D* shape : m_RemovedShapes)
            delete shape;
    }
    m_RemovedShapes.clear();
    // An undone deletion's gap lines go with the last copy of their list.
    m_ShapeSnapshots.clear();
}

void UnReDeleteSketch::SetGapLineOwnership(bool owning)
{
    for (UndoShapePointLine& snapshot : m_ShapeSnapshots) {
        if (snapshot.m_CreatedLines != nullptr)
            snapshot.m_CreatedLines->owning = owning;
    }
}

// The done flag names the state being entered: true with the deletion in effect, false with it
// undone. An editor that is not a sketch list gets the hierarchy restored and nothing more, so
// m_Done keeps its value.
void UnReDeleteSketch::Apply(Editor2D* editor, HierarchyDeposit& hierarchy, const SelectionList& selection, bool done)
{
    hierarchy.Restore();
    auto* sketch = dynamic_cast<ISketchShapeList*>(editor);
    if (sketch == nullptr)
        return;
    ExchangeOwningLists(sketch->GetShapeList(), m_SavedShapeList);
    for (UndoShapePointLine& snapshot : m_ShapeSnapshots) {
        Shape2D* shape = snapshot.m_Shape;
        if (shape == nullptr)
            continue;
        // An empty stored list is not exchanged, since swapping it in would wipe the shape's
        // outline. After a swap the snapshot holds the other state for the next call.
        if (!snapshot.m_Lines.empty())
            std::swap(shape->m_LineList, snapshot.m_Lines);
        if (!snapshot.m_Points.empty())
            std::swap(shape->m_PointList, snapshot.m_Points);
        RefreshSketchShape(*shape);
    }
    m_Done = done;
    // Undone, the outlines no longer hold the gap lines and the record owns them; done, the shapes
    // use them again.
    SetGapLineOwnership(!done);
    ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    RefreshBrowserOfSelection(editor, selection);
}

// ---- Adding sketch shapes -----------------------------------------------------------------------

UnReChangeShapeList::UnReChangeShapeList(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                                         std::unique_ptr<HierarchyDeposit> hierarchyAfter, Shape2DList savedShapeList,
                                         Shape2DList createdShapes, SelectionList selectionBefore,
                                         SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_HierarchyBefore(std::move(hierarchyBefore)),
      m_HierarchyAfter(std::move(hierarchyAfter)), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter)), m_SavedShapeList(std::move(savedShapeList)),
      m_CreatedShapes(std::move(createdShapes))
{
    vlAssert(m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr);
    // The record decides who frees the added shapes.
    m_CreatedShapes.owning = false;
    RefreshBrowserOfSelection(editor, m_SelectionAfter);
}

UnReChangeShapeList::~UnReChangeShapeList()
{
    vlAssert(m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr);
    // Its shapes belong to the editor or are in m_CreatedShapes. With A present and B added, an
    // undo leaves A and B in the saved list while A is still live in the editor.
    m_SavedShapeList.owning = false;
    // Undone, the added shapes are out of the editor and nobody else frees them.
    m_CreatedShapes.Clear(!m_Done);
}

// The added shapes stay the same objects throughout: only the lists that hold them trade places,
// and m_Done records whether the editor has them.
void UnReChangeShapeList::Apply(Editor2D* editor, HierarchyDeposit& hierarchy, const SelectionList& selection,
                                bool done)
{
    hierarchy.Restore();
    auto* sketch = dynamic_cast<ISketchShapeList*>(editor);
    if (sketch == nullptr)
        return;
    ExchangeOwningLists(sketch->GetShapeList(), m_SavedShapeList);
    m_Done = done;
    sketch->DeselectShapes();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    RefreshBrowserOfSelection(editor, selection);
}

} // namespace Velira
