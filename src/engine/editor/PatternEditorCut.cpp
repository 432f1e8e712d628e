// Cutting a pattern into pieces along the selected lines of one of its internal shapes.
#include "engine/core/Assert.h"
#include "engine/core/Messages.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/CutGraph.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/UnReMultipleOperations.h"
#include "engine/undo/UnReRemoveSymmetry.h"
#include "engine/undo/editing/UnReSelection.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <memory>

namespace Velira {

namespace detail_patterneditorcut {

// Null entries and entries of another type in a pattern's InternalShapes are passed over by both
// searches for the cutting shape.
bool IsInternalShape(const Shape2D* shape)
{
    return shape != nullptr && shape->type == ElementType::InternalShape;
}

// The piece that lies outside a closed cut-out loop: the cut pattern's own outline (passed in the
// sense that gives winding true) with the loop as a hole.
std::unique_ptr<Pattern> BuildOuterPiece(Pattern& cut, SegmentList& loop, const std::vector<bool>& senses)
{
    // The flags hold one value per segment, all equal to the winding. An outline s0, s1, s2 with
    // winding false is passed as s2, s1, s0 with three false flags; with winding true it keeps its
    // order and gets three true flags.
    const bool winding = cut.GetOutlineWinding();
    SegmentList outline;
    outline.assign(cut.m_SegmentList.begin(), cut.m_SegmentList.end());
    if (!winding)
        std::reverse(outline.begin(), outline.end());
    const std::vector<bool> flags(outline.size(), winding);
    auto piece = std::make_unique<Pattern>(cut, outline, flags);
    auto* hole = new Shape2D;
    hole->BuildFromSegments(cut, loop, senses, piece.get());
    piece->InternalShapes.push_back(hole);
    // The hole is entered in the drawn list, the owned list and the child tree alike.
    // CopyInternalShapesToPieces later sets the owned list's owning flag.
    piece->OwnedInternalShapes.push_back(hole);
    piece->AddChild(hole);
    for (Line* line : piece->m_LineList)
        line->RebuildPoints();
    piece->m_LineList.UpdateParameters(piece->GetGlobalMatrix());
    piece->UpdateBounds(true);
    return piece;
}

// The lines of the pieces and their copies point at the cut pattern's segments, which go now.
void ForgetCutSegments(const std::vector<Pattern*>& pieces)
{
    // Must run after the seams were carried over, since the segments kept on the copied lines are
    // what ties a seam to its piece.
    for (Pattern* piece : pieces) {
        for (Line* line : piece->m_LineList)
            line->m_Segments.clear();
        for (Shape2D* inner : piece->InternalShapes) {
            for (Line* line : inner->m_LineList)
                line->m_Segments.clear();
        }
    }
}

} // namespace detail_patterneditorcut

// A silent query that changes nothing. A locked pattern or a selected outline line anywhere in the
// editor rules the cut out, not just one on the pattern to be cut, and exactly one internal shape
// may have a selection.
bool PatternEditor::CanCutPattern() const
{
    using detail_patterneditorcut::IsInternalShape;
    const Shape2D* selected = nullptr;
    for (const Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (pattern->m_IsLocked)
            return false;
        if (std::any_of(pattern->m_LineList.begin(), pattern->m_LineList.end(),
                        [](const Line* line) { return line != nullptr && line->IsSelected(); }))
            return false;
        for (const Shape2D* shape : pattern->InternalShapes) {
            if (!IsInternalShape(shape) || !shape->HasSelectedPointOrLine())
                continue;
            if (selected != nullptr)
                return false;
            selected = shape;
        }
    }
    return selected != nullptr && !selected->m_IsHole;
}

// Finds the single internal shape with a selection and reports through its two references. The
// partner is set last, so it is null on every refusal. Locks and selected outline lines are not
// looked at here; CanCutPattern tests those.
Shape2D* PatternEditor::FindCuttingShape(Pattern*& partner, bool& innerLoop)
{
    using detail_patterneditorcut::IsInternalShape;
    partner = nullptr;
    Shape2D* candidate = nullptr;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        for (Shape2D* shape : pattern->InternalShapes) {
            if (!IsInternalShape(shape) || !shape->HasSelectedPointOrLine())
                continue;
            if (candidate != nullptr)
                return nullptr;
            candidate = shape;
        }
    }
    if (candidate == nullptr)
        return nullptr;
    if (candidate->m_IsHole) {
        ShowMessage(QCoreApplication::translate("PatternEditor", "You may not choose hole boundaries for cutting."));
        return nullptr;
    }
    Pattern* pattern = candidate->GetPattern();
    // CheckCuttingLine receives innerLoop by reference; CutPattern later accepts a region of
    // opposite winding only when it is true.
    if (pattern == nullptr || !candidate->CheckCuttingLine(pattern, innerLoop))
        return nullptr;
    partner = dynamic_cast<Pattern*>(pattern->GetTwin());
    return candidate;
}

// The pieces are first built apart from the editor and enter it through AddPatternsWithUndo; the
// cut pattern is deleted at the very end. Each step adds its record to one group, so the whole cut
// is a single entry on the undo stack.
void PatternEditor::CutPattern(bool sew)
{
    using namespace detail_patterneditorcut;
    Pattern* partner = nullptr;
    bool innerLoop = false;
    Shape2D* cutter = FindCuttingShape(partner, innerLoop);
    if (cutter == nullptr)
        return;
    Pattern* cut = cutter->GetPattern();
    // Asked before anything is changed; any answer other than 0 ends the cut.
    if (partner != nullptr &&
        ShowMessageBox(QCoreApplication::translate("PatternEditor", "Using the Cut function will automatically "
                                                                    "remove Symmetry. Would you like to proceed?"),
                       3) != 0)
        return;
    cutter->MarkModified(5);

    // The segments of the cut pattern alone, its internal lines joined to the outline where they
    // meet it; no seam is sewn here, so none is handed over.
    SeamLinePairList noPairs;
    if (!RebuildSeamSegments(false, {cut}, noPairs))
        return;
    SegmentList cutting;
    cut->CollectCutSegments(cutting);
    if (cutting.empty())
        return;
    // Regions may be bounded by the outline, by existing holes or by the cutting line, so the
    // graph needs the segments of all three. Other internal shapes add none of their own.
    SegmentList segmentSet;
    segmentSet.assign(cut->m_SegmentList.begin(), cut->m_SegmentList.end());
    for (Shape2D* inner : cut->InternalShapes) {
        if (inner != nullptr && inner->m_IsHole)
            segmentSet.insert(segmentSet.end(), inner->m_SegmentList.begin(), inner->m_SegmentList.end());
    }
    segmentSet.insert(segmentSet.end(), cutting.begin(), cutting.end());

    const CutGraph graph(segmentSet);
    std::vector<SegmentList> loops;
    // Filled in parallel by FindRegions: senses[k] has the directions for the segments of
    // loops[k].
    std::vector<std::vector<bool>> senses;
    // A walk that cannot close is refused the same way: the line cannot divide the piece.
    if (!graph.HasNoDuplicateEdges() || !graph.FindRegions(cutting, loops, senses) || loops.empty()) {
        ShowMessage(QCoreApplication::translate(
            "PatternEditor", "Failed to cut the patterns. Please adjust the cutting line (internal line)."));
        return;
    }
    // Kept at the same indices as InternalShapes, so null entries and shapes that are not holes
    // get false instead of being skipped. A plain line, a null and a hole found in the regions
    // give false, false, true. Holes marked true are not copied to the pieces again.
    std::vector<bool> consumedHoles;
    for (const Shape2D* inner : cut->InternalShapes)
        consumedHoles.push_back(inner != nullptr && inner->m_IsHole && IsShapeInRegions(inner, loops));

    // Owns the pieces until they are handed over, so the early return below frees those already
    // built.
    std::vector<std::unique_ptr<Pattern>> made;
    bool outsideMade = false;
    for (std::size_t k = 0; k < loops.size(); ++k) {
        auto piece = std::make_unique<Pattern>(*cut, loops[k], senses[k]);
        // A region whose outline winds the other way is the outside of a closed inner loop. It is
        // replaced by the cut pattern's full outline with that loop as a hole. This is accepted
        // once, and only for an inner loop.
        if (!piece->GetOutlineWinding()) {
            if (!vlAssert(innerLoop && !outsideMade, __FILE__, __LINE__))
                return;
            outsideMade = true;
            piece = BuildOuterPiece(*cut, loops[k], senses[k]);
        }
        made.push_back(std::move(piece));
    }
    // These pointers stay valid after release, which passes on ownership but does not move the
    // pieces. Their order is that of made, and MoveButtonsToPieces depends on it.
    std::vector<Pattern*> pieces;
    for (const auto& piece : made)
        pieces.push_back(piece.get());

    auto group = std::make_unique<UnReMultipleOperations>(this);
    if (partner != nullptr) {
        // The twin is detached before the pieces are made part of the editor, and its record comes
        // first in the group.
        auto record = std::make_unique<UnReRemoveSymmetry>(this);
        if (auto* twin = dynamic_cast<Pattern*>(cut->DetachTwin())) {
            record->m_Patterns.push_back(cut);
            record->m_Twins.push_back(twin);
        }
        group->Append(std::move(record));
    }
    // The order of the next steps matters: internal shapes must be on the pieces before the seams
    // are carried, so that seams on them have lines to go to, and the segments are forgotten only
    // afterwards.
    CopyInternalShapesToPieces(*cut, pieces, cutter, consumedHoles);
    CopyGraphicsToPieces(*cut, pieces);
    ClothItems added;
    CarrySeamsToPieces(*cut, pieces, segmentSet, cutting, added, sew);
    ForgetCutSegments(pieces);
    // The creator's references pass to the record, as a paste hands them over.
    for (auto& piece : made) {
        ++piece->referCount;
        added.patterns.push_back(piece.release());
    }
    for (SeamLinePair* pair : added.seamLinePairs)
        ++pair->referCount;
    AddPatternsWithUndo(added, FabricLibrary(), TopStitchStylePropertyLibrary(), SymmetricPairList(), false,
                        group.get());
    // Has to follow AddPatternsWithUndo, because it looks for the pieces at the end of the pattern
    // list.
    MoveButtonsToPieces(*cut, pieces, group.get());

    // The next synchronisation builds the segments again from the new outlines.
    ClearSegmentSets(patterns);
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->ClearSegments();
    }
    // The seam lines hold segment lists of their own, which are emptied too so that none keeps a
    // segment from before the cut.
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr) {
            pair->first.segments.clear();
            pair->second.segments.clear();
        }
    }

    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    Library::DeselectAll();
    // The deletion below works on the selection, so the cut pattern is made the only selected item
    // first.
    cut->SelectSelfOnly();
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    // The later selection is passed as a copy here because the deletion still needs it and takes
    // it by move.
    group->Append(std::make_unique<UnReSelection>(this, std::move(selectionBefore), selectionAfter));

    // Collected once the pieces are in and while the cut pattern is still there.
    ClothItems itemsBefore;
    CollectClothItems(itemsBefore);
    DeleteSelectedPatterns(itemsBefore, std::move(selectionAfter), group.get());
    PushBackUndoStack(std::move(group));
}

} // namespace Velira
