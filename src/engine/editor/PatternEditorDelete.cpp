// The delete command of the pattern window: by edit mode and by what is selected it takes back the
// last drawn point or sewing step, or deletes curve points, seams, stitches, pipings, points, lines,
// internal shapes, graphics and whole patterns, each change as one undo record.
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/View2DBase.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ThickParametricLineList.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/UndoPatternAndShape.h"
#include "engine/pattern/shape/UndoShapePointLine.h"
#include "engine/undo/UnReDeleteSeamLinePair.h"
#include "engine/undo/UnReSeamTaping.h"
#include "engine/undo/UnReStitchLists.h"

#include <algorithm>

namespace Velira {

namespace detail_editor_delete {

// Relies on the order of the EditMode values: whatever stands between these two counts as sewing.
bool IsSewingMode(int mode)
{
    return mode >= EditMode::SegmentSewing && mode <= EditMode::OneToNFreeSewing;
}

bool IsFreeSewingMode(int mode)
{
    return mode == EditMode::FreeSewing || mode == EditMode::OneToNFreeSewing;
}

} // namespace detail_editor_delete

using namespace detail_editor_delete;

// Covers the same shapes as DeleteSelectedThickLines, the patterns and their internal shapes, so a
// true result means that there is something for it to visit.
bool PatternEditor::HasSelectedThickLine() const
{
    return std::any_of(patterns.begin(), patterns.end(), [](const Pattern* pattern) {
        return pattern != nullptr &&
               (pattern->HasSelectedThickLine() ||
                std::any_of(pattern->InternalShapes.begin(), pattern->InternalShapes.end(),
                            [](const Shape2D* shape) { return shape != nullptr && shape->HasSelectedThickLine(); }));
    });
}

// The two lists are passed on through all the shapes, so that one undo record can cover the whole
// deletion.
void PatternEditor::DeleteSelectedThickLines(std::vector<Shape2D*>& shapes,
                                             std::vector<ThickParametricLineList>& snapshots)
{
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        pattern->RemoveSelectedThickLines(shapes, snapshots);
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr)
                shape->RemoveSelectedThickLines(shapes, snapshots);
        }
    }
}

bool PatternEditor::HasSelectedSeamLineStitch() const
{
    return std::any_of(seamLinePairs.begin(), seamLinePairs.end(),
                       [](const SeamLinePair* pair) { return pair != nullptr && pair->HasSelectedStitch(); });
}

bool PatternEditor::HasSelectedPiping() const
{
    return std::any_of(pipings.begin(), pipings.end(),
                       [](const Piping* piping) { return piping != nullptr && piping->IsSelected(); });
}

void PatternEditor::RedrawView()
{
    MainFrameBase* frame = GetMainFrame();
    if (View2DBase* view = frame != nullptr ? frame->GetView2D() : nullptr)
        view->Redraw();
}

// The pairs are taken out of the list but not freed, since the undo record still refers to them.
// With nothing selected it returns early and leaves no empty step on the undo stack.
void PatternEditor::DeleteSelectedSeamLinePairs()
{
    if (std::none_of(seamLinePairs.begin(), seamLinePairs.end(),
                     [](const SeamLinePair* pair) { return pair != nullptr && pair->IsSelected(); }))
        return;
    SelectionList before;
    Library::CollectSelectedElements(before);
    // A copy of the whole list, so that undo has the former order as well as the removed pairs.
    const SeamLinePairList pairsBefore(seamLinePairs);
    std::erase_if(seamLinePairs, [](SeamLinePair* pair) {
        if (pair == nullptr || !pair->IsSelected())
            return false;
        // A deleted pair leaves the selection, or the page would go on showing it.
        pair->Deselect();
        return true;
    });
    // Either of these could still point at a pair that has just left the list.
    seamLinePairs.pickedPair = nullptr;
    seamLinePairs.pickedLine = nullptr;
    SelectionList after;
    Library::CollectSelectedElements(after);
    PushBackUndoStack(std::make_unique<UnReDeleteSeamLinePair>(this, pairsBefore, std::move(before), std::move(after)));
    // The scene tree lists the seam-line pairs: the deleted ones' rows go.
    if (MainFrameBase* frame = GetMainFrame())
        frame->RefreshObjectBrowserForSelection();
}

// Example: with three finished lines and three pairs, the last pair is a preview and goes first.
// The second pair is then the last finished step and goes too. One pair stays and the count
// becomes 2. With a count of 2 and two pairs, the preview alone goes.
void PatternEditor::TakeBackSewingStep()
{
    // A pair still being drawn (the hovered line's preview, a stretch not closed yet) is no step:
    // it goes first, then the last finished line of the many side.
    const std::size_t finished = m_FinishedLineCount > 0 ? m_FinishedLineCount - 1 : 0;
    // At least one pair stays, even when the count is 0 or 1.
    while (m_SewingPairs.size() > std::max<std::size_t>(finished, 1)) {
        delete m_SewingPairs.back();
        m_SewingPairs.pop_back();
    }
    if (m_SewingPairs.size() >= 2) {
        SpreadSingleSide(true, 0.f, false);
        delete m_SewingPairs.back();
        m_SewingPairs.pop_back();
    }
    // The count is one more than the pairs, because the line on the single side counts as well.
    m_FinishedLineCount = static_cast<quint32>(m_SewingPairs.size() + 1);
    m_HoverShape = nullptr;
    m_SewingShape = nullptr;
    // Every finished line took two clicks.
    if (IsFreeSewingMode(editMode))
        m_SewingClicks.assign(2 * std::size_t(m_FinishedLineCount), vec2(0.f, 0.f));
    // Comes last, when the pair list and the count already describe what stays.
    MirrorPendingSeamLinePairs();
}

// The checks run in a fixed order and the first kind that applies normally ends the command, so
// one call does not mix, say, seams and patterns. True can come only from the active tool; the
// other paths return false even when they deleted something.
bool PatternEditor::DeleteSelection()
{
    switch (editMode) {
    case EditMode::SetSubLayer:
    case EditMode::EditButton:
        // The tool deletes what it has selected; without one there is nothing of it to delete.
        return m_ToolAction != nullptr && m_ToolAction->DeleteSelection();
    case EditMode::EditSeamTaping:
        SetSeamTapingOfSelectedLines(false);
        return false;
    default:
        break;
    }

    // Taken before anything changes, because the undo records further down need the state the user
    // started from.
    SelectionList before;
    Library::CollectSelectedElements(before);
    ClothItems itemsBefore;
    CollectClothItems(itemsBefore);

    // There is no return after this, so the rest of the selection is still dealt with below.
    if (MainFrameBase* frame = GetMainFrame()) {
        for (const SelectedElement& entry : before) {
            if (dynamic_cast<Fabric*>(entry.GetElement()) != nullptr)
                frame->DeleteSelectedFabrics();
        }
    }

    // While drawing, delete takes back the last point, without an undo record. Once no points are
    // left, the command falls through to the selection.
    if ((editMode == EditMode::CreatePattern || editMode == EditMode::CreateInnerPolygon ||
         editMode == EditMode::SketchPolyline) &&
        !m_InputPoints.empty()) {
        m_InputPoints.pop_back();
        if (!m_InputPointKinds.empty())
            m_InputPointKinds.pop_back();
        return false;
    }

    if (IsSewingMode(editMode)) {
        // Holding Shift makes plain segment or free sewing count as many-to-one here.
        const bool shift = (CurrentInputState::Get().modifiers & CurrentInputState::Shift) != 0;
        const bool manyToOne = editMode == EditMode::OneToNSegmentSewing || editMode == EditMode::OneToNFreeSewing ||
                               ((editMode == EditMode::SegmentSewing || editMode == EditMode::FreeSewing) && shift);
        // With no sewing under way the selected seams go. A many-to-one sewing with two or more
        // pairs loses one step, and any other unfinished sewing is dropped whole.
        if (m_SewingPairs.empty())
            DeleteSelectedSeamLinePairs();
        else if (m_SewingPairs.size() >= 2 && manyToOne)
            TakeBackSewingStep();
        else
            ResetInteraction();
        return false;
    }

    if (editMode == EditMode::EditCurvePoint) {
        // Walks copies of the lists, since the removals below take entries out of the real ones.
        for (Pattern* pattern : std::vector<Pattern*>(patterns)) {
            if (pattern == nullptr)
                continue;
            bool tooFew = false;
            if (pattern->IsSelected()) {
                // Returns after the first success, so one call deletes one curve point, with its
                // own undo record.
                if (DeleteSelectedCurvePoint(pattern, tooFew, nullptr))
                    return false;
                // The outline would have too little left to enclose an area. A closed outline made
                // of one cubic line with two control points would keep just one, so the whole
                // pattern goes instead.
                if (tooFew) {
                    RemovePatternWithUndo(pattern);
                    return false;
                }
            }
            for (Shape2D* shape : std::vector<Shape2D*>(pattern->InternalShapes)) {
                if (shape == nullptr || !shape->IsSelected())
                    continue;
                if (DeleteSelectedCurvePoint(shape, tooFew, nullptr))
                    return false;
                if (tooFew) {
                    RemoveInternalShapeWithUndo(pattern, shape);
                    return false;
                }
            }
        }
    }

    if (std::any_of(seamLinePairs.begin(), seamLinePairs.end(),
                    [](const SeamLinePair* pair) { return pair != nullptr && pair->IsSelected(); })) {
        DeleteSelectedSeamLinePairs();
        return false;
    }

    if (HasSelectedThickLine()) {
        std::vector<Shape2D*> shapes;
        std::vector<ThickParametricLineList> snapshots;
        DeleteSelectedThickLines(shapes, snapshots);
        SelectionList after;
        Library::CollectSelectedElements(after);
        // Keeps the shapes in the order in which they were gathered next to the snapshots.
        Shape2DList changed;
        changed.insert(changed.end(), shapes.begin(), shapes.end());
        PushBackUndoStack(std::make_unique<UnReDeleteDecorStitch>(this, std::move(changed), std::move(snapshots),
                                                                  std::move(before), std::move(after)));
        return false;
    }

    if (HasSelectedSeamLineStitch()) {
        std::vector<SeamLinePair*> pairs;
        std::vector<SeamLineStitchPairList> snapshots;
        for (SeamLinePair* pair : seamLinePairs) {
            if (pair != nullptr)
                pair->DeleteSelectedStitches(pairs, snapshots);
        }
        SelectionList after;
        Library::CollectSelectedElements(after);
        PushBackUndoStack(std::make_unique<UnReDeleteSeamLineStitch>(this, std::move(pairs), std::move(snapshots),
                                                                     std::move(before), std::move(after)));
        return false;
    }

    // A selected piping leaves with its strip: the strip is selected and goes with the patterns,
    // in the same record.
    std::vector<Piping*> takenPipings;
    // Kept for the case that the deletion is refused further down, after the pipings have already
    // left the list.
    const std::vector<Piping*> pipingsBefore = pipings;
    if (HasSelectedPiping()) {
        for (Piping* piping : pipings) {
            if (piping == nullptr || !piping->IsSelected())
                continue;
            takenPipings.push_back(piping);
            // The strip is selected after the selection was recorded, so undo brings back what the
            // user had chosen and not the strip.
            if (piping->pipingPattern != nullptr)
                piping->pipingPattern->Select();
        }
        std::erase_if(pipings, [&takenPipings](const Piping* piping) {
            return std::find(takenPipings.begin(), takenPipings.end(), piping) != takenPipings.end();
        });
    }

    // The deletion is tried on copies first: an outline it would spoil refuses the whole command.
    Library::GetEditorRoot().RenumberChildren();
    CreateDragPreview();
    std::vector<UndoPatternAndShape> patternSnapshots;
    std::vector<UndoShapePointLine> shapeSnapshots;
    // The mirrored copies go through the same trial as the patterns themselves.
    for (PreviewPatternList* list : {&m_PreviewPatterns, &m_PreviewTwins}) {
        for (Pattern* preview : *list) {
            if (preview == nullptr)
                continue;
            const std::size_t first = patternSnapshots.size();
            preview->PrepareDeletion(patternSnapshots, shapeSnapshots);
            // Internal shapes and graphics are removed just from copies for which PrepareDeletion
            // added a snapshot.
            if (patternSnapshots.size() > first) {
                preview->InternalShapes.DeleteSelected();
                preview->InternalShapes.DeleteShapesWithDeletedTwins();
                preview->PrintTextures.RemoveSelected();
            }
        }
    }
    // Outlines are checked only if the trial produced shape snapshots; without them nothing is
    // refused.
    const bool refused = !shapeSnapshots.empty() && !m_PreviewPatterns.ValidateOutlines();
    // The snapshots refer to the preview copies, so they are dropped before the copies are
    // cleared.
    shapeSnapshots.clear();
    patternSnapshots.clear();
    ClearPreviews();
    if (refused) {
        // Nothing of the garment changed: the pipings taken out above and the selection go back.
        pipings = pipingsBefore;
        // The selection was altered only if a piping was taken out, through its strip, so it needs
        // restoring only then.
        if (!takenPipings.empty()) {
            Library::DeselectAll();
            for (const SelectedElement& entry : before)
                RestoreSelection(entry);
        }
        return false;
    }
    // The real deletion. It receives the pipings taken out above, so they enter the same record,
    // and a piping without a strip still gets one.
    DeleteSelectedPatterns(itemsBefore, std::move(before), nullptr, takenPipings);
    return false;
}

} // namespace Velira

namespace Velira {

// Lines already in the wanted state are passed over, so the record holds real changes only and
// undo does not touch the others.
void PatternEditor::SetSeamTapingOfSelectedLines(bool on)
{
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    std::vector<std::pair<Shape2D*, Line*>> changed;
    std::vector<bool> added;
    for (const SelectedElement& entry : selection) {
        auto* shape = dynamic_cast<Shape2D*>(entry.GetElement());
        // Internal lines carry no tape; holes are cut edges like the outline.
        if (shape == nullptr || (shape->type == ElementType::InternalShape && !shape->m_IsHole))
            continue;
        // A copy of the line list, so the walk does not depend on what SetSeamTaping does to the
        // shape.
        for (Line* line : std::vector<Line*>(shape->m_LineList.begin(), shape->m_LineList.end())) {
            if (line == nullptr || !line->IsSelected() || line->m_SeamTaping == on)
                continue;
            SetSeamTaping(shape, line, on);
            // The two lists grow together: entry i of added belongs to entry i of changed.
            changed.emplace_back(shape, line);
            added.push_back(on);
        }
    }
    // Happens even if no line changed, and takes the first selected element whether or not it is a
    // shape.
    if (!selection.empty()) {
        if (MainFrameBase* frame = GetMainFrame())
            frame->SetCurrentElement(selection.front().GetElement());
    }
    if (!changed.empty())
        PushBackUndoStack(std::make_unique<UnReSeamTaping>(this, std::move(changed), std::move(added)));
}

} // namespace Velira
