// Unfolding a half piece or an internal shape across one of its straight outline lines, with its
// symmetric twin: tried on a copy of the pattern first, then done on the shape and its twin as one
// undo step (or, from the file loaders, without recording).
#include "engine/core/ElementType.h"
#include "engine/core/Messages.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLineForUndo.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/UndoPatternAndShape.h"
#include "engine/pattern/shape/UndoShapePointLine.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <memory>

namespace Velira {

namespace {

QString MirrorRefusal()
{
    return QCoreApplication::translate("PatternEditor", "It is impossible to Mirror the shape on the selected line.");
}

// With several lines selected, the first in list order wins; null means none is selected.
Line* FirstSelectedLine(const Shape2D& shape)
{
    for (Line* line : shape.m_LineList) {
        if (line != nullptr && line->IsSelected())
            return line;
    }
    return nullptr;
}

// Gives -1 for a line the shape does not hold. LineAt turns that into null, so the two can be
// chained without a check in between.
int LineIndex(const Shape2D& shape, const Line* line)
{
    const auto at = std::find(shape.m_LineList.begin(), shape.m_LineList.end(), line);
    return at == shape.m_LineList.end() ? -1 : static_cast<int>(at - shape.m_LineList.begin());
}

// In a list of four lines, index 3 gives the last one, while 4 and -1 give null. The sign is
// tested before the cast, which would turn -1 into a huge index.
Line* LineAt(const Shape2D& shape, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < shape.m_LineList.size()
               ? shape.m_LineList[static_cast<std::size_t>(index)]
               : nullptr;
}

// The unfold made on a full copy of the shape's pattern: true when it succeeds and the copy's
// outline passes the check (which tells the user why not).
bool TrialUnfoldIsValid(Shape2D& shape, const Line& foldLine)
{
    // The fold line belongs to the original shape, so its pointer is of no use in the copy. Its
    // place in the line list is what carries over.
    const int index = LineIndex(shape, &foldLine);
    // These only receive what the trial produces and are dropped on return. Being declared ahead
    // of the scratch pattern, they are destroyed after it.
    ClothItems removed;
    Shape2DList newShapes;
    DummyShape2DList newDummies;
    UndoShapePointLine snapshot;
    if (shape.type == ElementType::PatternOutline) {
        auto* pattern = dynamic_cast<Pattern*>(&shape);
        if (pattern == nullptr)
            return false;
        Pattern scratch(*pattern, false, vec2(), vec2(), false, false, false, false, false);
        Line* line = LineAt(scratch, index);
        // The && order matters: ValidateOutline sees the copy only after the unfold has succeeded,
        // so a refused unfold returns false without that check running.
        return line != nullptr && scratch.UnfoldAcrossLine(snapshot, line, newShapes, newDummies, removed, 1) &&
               scratch.ValidateOutline(true);
    }
    // An internal shape is tried inside a copy of its whole owner, because the outline check runs
    // on a pattern and not on the shape alone.
    if (shape.type == ElementType::InternalShape) {
        Pattern* owner = shape.GetPattern();
        if (owner == nullptr)
            return false;
        // This renumbers the real owner, not the copy, and has to come before the copy is made and
        // searched for the shape's counterpart.
        owner->RenumberChildren();
        Pattern scratch(*owner, false, vec2(), vec2(), false, false, false, false, false);
        Shape2D* copy = scratch.CopyOfInternalShape(*owner, shape);
        if (copy == nullptr)
            return false;
        Line* line = FirstSelectedLine(*copy);
        if (line == nullptr)
            line = LineAt(*copy, 0);
        return line != nullptr && copy->UnfoldOnLine(snapshot, line, removed, true) && scratch.ValidateOutline(true);
    }
    // Every other element type is refused here. UnfoldOrMirrorShape relies on that: past the
    // trial, a shape that is not a pattern outline must be an internal shape.
    return false;
}

// Without an undo record the shape keeps what the unfold created: its owning lists take the new
// points and lines from the snapshot, which would delete them otherwise.
void KeepCreated(UndoShapePointLine& snapshot)
{
    Shape2D* shape = snapshot.m_Shape;
    if (shape != nullptr && snapshot.m_CreatedPoints != nullptr && snapshot.m_CreatedPoints->owning) {
        for (Point* point : *snapshot.m_CreatedPoints)
            shape->m_OwnedPointList.push_back(point);
        // Clearing the flag completes the handover: the points now have one owner, and a second
        // call for the same snapshot would move nothing.
        snapshot.m_CreatedPoints->owning = false;
    }
    if (shape != nullptr && snapshot.m_CreatedLines != nullptr && snapshot.m_CreatedLines->owning) {
        for (Line* line : *snapshot.m_CreatedLines)
            shape->m_OwnedLineList.push_back(line);
        snapshot.m_CreatedLines->owning = false;
    }
    // Each child snapshot names its own shape, so what was created there goes to that shape's
    // lists and not to the parent's.
    for (UndoShapePointLine& child : snapshot.m_Children)
        KeepCreated(child);
}

} // namespace

// A null shape means the deepest selected one, and a null foldLine means that shape's first
// selected line; if either search finds nothing, the call ends silently. The straightness test and
// the trial both come before any snapshot, so a refusal leaves the outlines as they were and adds
// no undo step.
void PatternEditor::UnfoldOrMirrorShape(Shape2D* shape, Line* foldLine, bool recordUndo)
{
    Transformer& root = Library::GetEditorRoot();
    if (shape == nullptr) {
        int depth = 0;
        shape = dynamic_cast<Shape2D*>(Transformer::FindDeepestSelected(&root, depth));
        if (shape == nullptr)
            return;
    }
    if (foldLine == nullptr) {
        foldLine = FirstSelectedLine(*shape);
        if (foldLine == nullptr)
            return;
    }
    if (!foldLine->IsNearlyStraight()) {
        ShowMessage(
            QCoreApplication::translate("PatternEditor", "It is impossible to Unfold the shape on the selected line."));
        return;
    }
    if (!TrialUnfoldIsValid(*shape, *foldLine)) {
        ShowMessage(MirrorRefusal());
        return;
    }

    // Everything up to the hierarchy record describes the state before the change. It has to be
    // gathered before foldLine is deselected below, or undo would bring back a selection without
    // the fold line.
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    ClothItems itemsBefore;
    CollectClothItems(itemsBefore);
    ClothItems removed;
    const FabricLibrary fabricsBefore = Library::GetShownFabrics();
    const TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    // Without a style list an empty library stands in, so the record always receives a value.
    const TopStitchStylePropertyLibrary stylesBefore = styles != nullptr ? *styles : TopStitchStylePropertyLibrary();
    std::vector<ParametricLineForUndo> lineStates;
    std::vector<UndoPatternAndShape> patternSnapshots;
    std::vector<UndoShapePointLine> outlineSnapshots;
    Shape2DList newShapes;
    DummyShape2DList newDummies;
    std::unique_ptr<HierarchyDeposit> hierarchyBefore;
    if (recordUndo)
        hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);

    // The fold line leaves the outline: its twin's counterpart is found by the index it had. Both
    // leave the selection too, which would otherwise hold lines the outlines no longer have.
    const int foldIndex = LineIndex(*shape, foldLine);
    foldLine->Deselect();
    if (shape->type == ElementType::PatternOutline) {
        // The cast needs no check, because the trial returned true for this type only after its
        // own dynamic_cast to Pattern had succeeded.
        auto* pattern = static_cast<Pattern*>(shape);
        patternSnapshots.emplace_back(pattern);
        // The entry is added first and then filled in place by the unfold. A later emplace_back
        // may move the vector's storage, so back() is asked for again each time and no reference
        // to an entry is kept.
        outlineSnapshots.emplace_back();
        pattern->UnfoldAcrossLine(outlineSnapshots.back(), foldLine, newShapes, newDummies, removed, 1);
        if (auto* twin = dynamic_cast<Pattern*>(pattern->GetTwin())) {
            patternSnapshots.emplace_back(twin);
            pattern->m_LineList.RenumberLines();
            // If the fold line was entry 2 of its own outline, entry 2 of the twin is unfolded,
            // which relies on both halves listing their lines in the same order. When the twin has
            // no such entry, only the first half is unfolded.
            if (Line* twinLine = LineAt(*twin, foldIndex)) {
                twinLine->Deselect();
                outlineSnapshots.emplace_back();
                twin->UnfoldAcrossLine(outlineSnapshots.back(), twinLine, newShapes, newDummies, removed, 0);
            }
        }
    } else {
        // An internal shape adds no pattern snapshot, so patternSnapshots stays empty on this path
        // and the outline snapshots alone carry the change.
        outlineSnapshots.emplace_back();
        shape->UnfoldOnLine(outlineSnapshots.back(), foldLine, removed, true);
        if (auto* twin = dynamic_cast<Shape2D*>(shape->GetTwin())) {
            shape->RenumberChildren();
            if (Line* twinLine = LineAt(*twin, foldIndex)) {
                twinLine->Deselect();
                outlineSnapshots.emplace_back();
                twin->UnfoldOnLine(outlineSnapshots.back(), twinLine, removed, false);
            }
        }
    }

    // The snapshots are destroyed on return, so what they own must be handed to the shapes first.
    // The file loaders also get the shape back unselected.
    if (!recordUndo) {
        for (UndoShapePointLine& snapshot : outlineSnapshots)
            KeepCreated(snapshot);
        shape->Deselect();
        return;
    }
    // Taken only after both halves have been unfolded, so that redo restores them together.
    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    // Only the earlier state of items, fabrics and styles is gathered here; the default-built
    // values beside them leave the counterpart empty.
    PushBackUndoStack(std::make_unique<UnReChangePatternAndRelatedToPattern>(
        this, std::move(patternSnapshots), std::move(outlineSnapshots), std::move(hierarchyBefore),
        std::move(hierarchyAfter), std::move(selectionBefore), std::move(selectionAfter), itemsBefore, ClothItems(),
        removed, fabricsBefore, FabricLibrary(), stylesBefore, TopStitchStylePropertyLibrary(), std::move(lineStates),
        newShapes, newDummies, PrintTextureList(), SymmetricPairList(), SymmetricPairList()));
}

} // namespace Velira
