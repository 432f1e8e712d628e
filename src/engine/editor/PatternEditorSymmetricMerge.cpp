// Merging a pattern with its symmetric twin into one piece across the line where the halves meet:
// the twin leaves the garment, and its graphics, tacks, buttonhole points and seams come over to
// the merged piece, which keeps both meshes with their draped positions. One undo step.
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/Assert.h"
#include "engine/core/Messages.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLineForUndo.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/pattern/shape/UndoPatternAndShape.h"
#include "engine/pattern/shape/UndoShapePointLine.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/editing/UnReSymmetricMerge.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace Velira {

namespace {

// A point with no pattern is on neither half, even when a or b is null: the null test comes first.
bool OnEither(const ParametricPoint& point, const Pattern* a, const Pattern* b)
{
    return point.pattern != nullptr && (point.pattern == a || point.pattern == b);
}

// A button or buttonhole with a placement point on either half keeps the pair from merging.
bool TrimsOnPair(const std::vector<Pattern*>& patterns, const Pattern* a, const Pattern* b)
{
    const auto placed = [&](const ButtonBase& trim) {
        return std::any_of(trim.placements.begin(), trim.placements.end(),
                           [&](const ButtonPlacementPoint& placement) { return OnEither(placement.point, a, b); });
    };
    // Button heads are themselves entries in the pattern list, while buttonholes sit among the
    // graphics of the pattern that carries them. The whole list is searched, not just the two
    // halves, because a trim's placement points name their own pattern and may lie on a half
    // whatever piece the trim is stored under.
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (auto* button = dynamic_cast<ButtonHead*>(pattern)) {
            if (placed(*button))
                return true;
            continue;
        }
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            if (auto* hole = dynamic_cast<ButtonHole*>(graphic); hole != nullptr && placed(*hole))
                return true;
        }
    }
    return false;
}

// Carries a point of the twin to the place the twin's move gives it, in the merged piece's frame.
struct Retarget
{
    Pattern* twin = nullptr;
    Pattern* merged = nullptr;
    float angle = 0.f; // degrees
    vec2 offset;

    ParametricPoint operator()(const ParametricPoint& point) const
    {
        // Points that are not on the twin pass through unchanged, so callers can hand over both
        // ends of a tack without checking which of them has to move.
        if (point.pattern != twin)
            return point;
        ParametricPoint moved = point;
        // The twin's matrix is read at the time of the call, so the twin must still stand where it
        // stood before its move; otherwise the move would be applied twice. The turn is about the
        // global origin and the offset comes after it: with 90 degrees and offset (10, 0), the
        // global point (2, 3) turns to (-3, 2) and lands on (7, 2). That result is then taken into
        // the merged piece's own frame.
        const vec2 global = twin->GetGlobalMatrix().TransformPoint(point.position);
        const float a = angle * 0.017453292f;
        const vec2 placed(global.x * std::cos(a) - global.y * std::sin(a) + offset.x,
                          global.x * std::sin(a) + global.y * std::cos(a) + offset.y);
        moved.pattern = merged;
        moved.position = merged->GetInverseGlobalMatrix().TransformPoint(placed);
        return moved;
    }
};

template <class Points>
bool AnyOn(const Points& points, const Pattern* pattern)
{
    return std::any_of(points.begin(), points.end(), [pattern](const auto& p) { return p.pattern == pattern; });
}

// The merged piece's mesh arrays become its own followed by the twin's (as it lies after its move);
// the old arrays go into kept.
void ConcatenateMeshes(Pattern& merged, Pattern& twin, float angle, const vec2& offset, MergedPatternMesh& kept)
{
    // The twin is moved just long enough for its arrays to be copied in their new place. Turn
    // first, then shift, the same order Retarget uses, so that mesh and retargeted points agree.
    twin.Rotate2D(angle, vec2(0.f, 0.f), false);
    twin.Translate2D(offset, false);
    // Taken before the count grows: the twin's vertices are appended after the merged piece's own,
    // so its indices rise by this amount. With 100 vertices in the merged piece, the twin's index
    // 5 becomes 105.
    const quint32 base = merged.vertexCount;
    // These copies must be made before the first append below, since undo needs the arrays of the
    // one half alone.
    kept.vertexCount = merged.vertexCount;
    kept.triangleCount = merged.triangleCount;
    kept.quadCount = merged.quadCount;
    kept.triangles = merged.triangles;
    kept.quads = merged.quads;
    kept.positions = merged.positions;
    kept.positions3D = merged.positions3D;

    merged.vertexCount += twin.vertexCount;
    for (quint32 index : twin.triangles)
        merged.triangles.push_back(index + base);
    merged.triangleCount += twin.triangleCount;
    if (merged.quadCount != 0 && twin.quadCount != 0) {
        for (quint32 index : twin.quads)
            merged.quads.push_back(index + base);
        merged.quadCount += twin.quadCount;
    } else {
        // Only the quads of both halves together describe the merged piece; P's stay as they were.
        kept.quadCount = 0;
        kept.quads.clear();
    }
    // Both position arrays take the twin's vertices in the same order the indices were shifted
    // for; a different order would tie the triangles to the wrong vertices.
    merged.positions.insert(merged.positions.end(), twin.positions.begin(), twin.positions.end());
    merged.positions3D.insert(merged.positions3D.end(), twin.positions3D.begin(), twin.positions3D.end());

    // Undoes the temporary move in reverse order, shift before turn. Turning back first would
    // swing the offset round as well and leave the twin in another place.
    twin.Translate2D(-offset, false);
    twin.Rotate2D(-angle, vec2(0.f, 0.f), false);
    merged.BuildTriangleSearchGrid();
}

// Takes the pointers out of the list without deleting the objects, so a record that still holds
// them can put them back. Listed items the list does not contain are ignored.
template <class List, class Items>
void EraseListed(List& list, const Items& listed)
{
    std::erase_if(list,
                  [&](const auto* item) { return std::find(listed.begin(), listed.end(), item) != listed.end(); });
}

} // namespace

// The two overloads drop null silently, so callers may pass the result of a failed lookup.
void PatternEditor::AppendToItems(ClothItems& items, Pattern* pattern)
{
    if (pattern != nullptr)
        items.patterns.push_back(pattern);
}

void PatternEditor::AppendToItems(ClothItems& items, SeamLinePair* pair)
{
    if (pair != nullptr)
        items.seamLinePairs.push_back(pair);
}

// Takes the pattern out of the editor's list and out of its parent, but does not delete it. Null,
// or a pattern that is not in the list, changes nothing, so a second call is harmless.
void PatternEditor::RemovePattern(Pattern* pattern)
{
    const auto at = std::find(patterns.begin(), patterns.end(), pattern);
    if (pattern == nullptr || at == patterns.end())
        return;
    patterns.erase(at);
    // patternIndex has to equal the position in the list, and an erase shifts the patterns behind
    // it: with A, B, C and B removed, C goes from 2 to 1. Null entries keep their slot and still
    // count.
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        if (patterns[i] != nullptr)
            patterns[i]->patternIndex = static_cast<qint32>(i);
    }
    pattern->DetachFromParent();
}

// Patterns go through RemovePattern because they also need renumbering and detaching from their
// parent; the other kinds just leave their lists. The objects stay alive in items.
void PatternEditor::RemoveItems(ClothItems& items)
{
    for (Pattern* pattern : items.patterns)
        RemovePattern(pattern);
    EraseListed(seamLinePairs, items.seamLinePairs);
    EraseListed(pipings, items.pipings);
    EraseListed(bastings, items.bastings);
    EraseListed(buttonArbiters, items.buttonArbiters);
}

// Works in three stages: checks that may refuse, a trial on a copy, then the merge itself followed
// by the moves of tacks, buttonhole points and mesh. The undo step is pushed at the very end, so
// the early returns leave none behind.
void PatternEditor::MergeSymmetricPair()
{
    Transformer& root = Library::GetEditorRoot();
    int depth = 0;
    // The casts give null when nothing is selected, or when the selected element or its twin is
    // not a pattern; the check below then ends the call without a message.
    auto* pattern = dynamic_cast<Pattern*>(Transformer::FindDeepestSelected(&root, depth));
    auto* twin = pattern != nullptr ? dynamic_cast<Pattern*>(pattern->GetTwin()) : nullptr;
    if (twin == nullptr || TrimsOnPair(patterns, pattern, twin))
        return;
    Line* foldLine = nullptr;
    // With several lines selected, the first in list order becomes the fold line.
    for (Line* line : pattern->m_LineList) {
        if (line != nullptr && line->IsSelected()) {
            foldLine = line;
            break;
        }
    }
    if (foldLine == nullptr)
        return;
    if (!foldLine->IsNearlyStraight()) {
        ShowMessage(
            QCoreApplication::translate("PatternEditor", "It is impossible to unfold the shape on the selected line."));
        return;
    }

    // The unfold tried on a copy first.
    pattern->RenumberChildren();
    {
        // The copy has lines of its own, so the fold line is found in it by position rather than
        // by pointer.
        const auto at = std::find(pattern->m_LineList.begin(), pattern->m_LineList.end(), foldLine);
        const auto index = static_cast<std::size_t>(at - pattern->m_LineList.begin());
        Pattern scratch(*pattern, false, vec2(), vec2(), false, false, false, false, false);
        ClothItems removed;
        Shape2DList newShapes;
        DummyShape2DList newDummies;
        UndoShapePointLine snapshot;
        // The order of the conditions matters: the index is checked before it is used, and the
        // outline is validated after the unfold has changed it. The lists filled here are local to
        // this block and shadow those used for the real merge.
        const bool valid =
            index < scratch.m_LineList.size() &&
            scratch.UnfoldAcrossLine(snapshot, scratch.m_LineList[index], newShapes, newDummies, removed, 0) &&
            scratch.ValidateOutline(true);
        if (!valid) {
            ShowMessage(QCoreApplication::translate("PatternEditor",
                                                    "It is impossible to Mirror the shape on the selected line."));
            return;
        }
    }

    // The state for undo is gathered from here on, before the fold line is deselected and before
    // the merge alters the pattern; taken later, it would describe the result instead.
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    ClothItems itemsBefore;
    CollectClothItems(itemsBefore);
    ClothItems removed;
    ClothItems added;
    const FabricLibrary fabricsBefore = Library::GetShownFabrics();
    const TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    const TopStitchStylePropertyLibrary stylesBefore = styles != nullptr ? *styles : TopStitchStylePropertyLibrary();
    std::vector<ParametricLineForUndo> lineStates;
    Shape2DList newShapes;
    DummyShape2DList newDummies;
    PrintTextureList newGraphics;
    // Has to be built before the merge, as the counterpart of hierarchyAfter, which is built from
    // the same root once the merge has succeeded.
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);
    std::vector<UndoPatternAndShape> patternSnapshots;
    patternSnapshots.emplace_back(pattern);

    // The twin's graphics carry their placement in their points.
    for (FabricShape2D* graphic : twin->PrintTextures) {
        if (graphic == nullptr)
            continue;
        graphic->ApplyTransform(graphic->m_Matrix);
        graphic->m_Matrix = Matrix3::Identity();
    }
    // A copy, not a reference: the undo record takes it over by move and must not empty the
    // editor's own list.
    std::vector<Piping*> pipingsBefore = pipings;

    std::vector<UndoShapePointLine> outlineSnapshots(1);
    // The merge reports the twin's move through these two. They are used twice below, for single
    // points in Retarget and for the mesh in ConcatenateMeshes.
    float angle = 0.f;
    vec2 offset(0.f, 0.f);
    std::map<Line*, Line*> lineMap;
    // The fold line leaves the merged outline, and the selection with it.
    foldLine->Deselect();
    // A merge that could not be made has changed nothing: there is nothing to record.
    if (!pattern->MergeSymmetricTwin(outlineSnapshots.back(), foldLine, removed, added, newShapes, newGraphics,
                                     newDummies, angle, offset, lineMap)) {
        // Gives the fold line back the selection taken from it just before the attempt.
        foldLine->Select();
        return;
    }
    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    // The code below treats the twin as the one pattern that left the garment: its points are
    // retargeted and its mesh is appended.
    vlAssert(removed.patterns.size() == 1 && removed.patterns[0] == twin, __FILE__, __LINE__);

    twin->DetachTwin();
    SymmetricPairList unlinked;
    unlinked.emplace_back(twin, pattern);
    const Retarget retarget{twin, pattern, angle, offset};

    // Tacks with an end on the twin are replaced by tacks with that end on the merged piece.
    for (std::size_t i = 0, count = bastings.size(); i < count; ++i) {
        // The count was fixed before the loop, so replacements appended below are not visited
        // themselves. A null entry, or a basting of another kind, gets no replacement and stays as
        // it is.
        Basting* basting = bastings[i];
        Basting* replacement = nullptr;
        if (auto* tack = dynamic_cast<Tack*>(basting)) {
            if (!AnyOn(tack->firstEnds, twin) && !AnyOn(tack->secondEnds, twin))
                continue;
            auto* made = new Tack;
            // Ends are paired by index, so the shorter list sets the number: three first ends and
            // two second ends give two pairs.
            for (std::size_t k = 0; k < std::min(tack->firstEnds.size(), tack->secondEnds.size()); ++k) {
                made->firstEnds.push_back(retarget(tack->firstEnds[k]));
                made->secondEnds.push_back(retarget(tack->secondEnds[k]));
            }
            replacement = made;
        } else if (auto* onAvatar = dynamic_cast<TackOnAvatar*>(basting)) {
            if (!AnyOn(onAvatar->patternEnds, twin))
                continue;
            auto* made = new TackOnAvatar;
            // The ends on the avatar are copied as they are, since the merge moves just the
            // pattern side.
            made->avatarEnds = onAvatar->avatarEnds;
            for (const ParametricPoint& end : onAvatar->patternEnds)
                made->patternEnds.push_back(retarget(end));
            replacement = made;
        }
        if (replacement == nullptr)
            continue;
        // Selection serves as the mark by which the erase after the loop finds the replaced tack.
        // Erasing here would shift the indices the loop is running on.
        basting->Select();
        bastings.push_back(replacement);
        added.bastings.push_back(replacement);
    }
    // The replaced tacks, and any basting that was selected, leave the list; the items before keep
    // them for undo.
    std::erase_if(bastings, [](const Basting* basting) { return basting != nullptr && basting->IsSelected(); });

    // Buttonholes brought over from the twin: their points on the twin now lie on the merged piece,
    // to be placed on its mesh again.
    std::vector<MovedPlacement> placements;
    for (FabricShape2D* graphic : newGraphics) {
        auto* hole = dynamic_cast<ButtonHole*>(graphic);
        if (hole == nullptr)
            continue;
        for (std::size_t k = 0; k < hole->placements.size(); ++k) {
            ButtonPlacementPoint& placement = hole->placements[k];
            if (placement.point.pattern != twin)
                continue;
            MovedPlacement moved;
            moved.owner = hole;
            moved.index = static_cast<std::uint32_t>(k);
            // Copied before the point is changed, with moved.after copied once the change is
            // complete, so undo and redo each have a full placement to write back.
            moved.before = placement;
            placement.point = retarget(placement.point);
            // The old triangle index counted in the twin's mesh and means nothing in the merged
            // one; -1 marks the point as having no triangle yet.
            placement.point.triangleIndex = -1;
            hole->m_Pattern = pattern;
            moved.after = placement;
            placements.push_back(moved);
        }
    }

    MergedPatternMesh kept;
    // Without vertices on both halves there is nothing to join, and kept goes into the record as
    // it was constructed. This comes after the points have been retargeted, which rely on the
    // twin's unmoved matrix.
    if (pattern->vertexCount != 0 && twin->vertexCount != 0)
        ConcatenateMeshes(*pattern, *twin, angle, offset, kept);

    // Last, when the changes are complete. Several locals are moved into the record and must not
    // be used after this call.
    PushBackUndoStack(std::make_unique<UnReSymmetricMerge>(
        std::move(pipingsBefore), pattern, std::move(kept), std::move(placements), this, std::move(patternSnapshots),
        std::move(outlineSnapshots), std::move(hierarchyBefore), std::move(hierarchyAfter), std::move(selectionBefore),
        std::move(selectionAfter), itemsBefore, added, removed, fabricsBefore, FabricLibrary(), stylesBefore,
        TopStitchStylePropertyLibrary(), std::move(lineStates), newShapes, newDummies, newGraphics, SymmetricPairList(),
        unlinked));
}

} // namespace Velira
