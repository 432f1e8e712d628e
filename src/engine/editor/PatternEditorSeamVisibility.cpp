// Showing, hiding and activating seam-line pairs, and deleting topstitch lines: each command changes
// flags or stitch lists of the model and records the change as one undo step, or records nothing
// when nothing changed.
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/ThickParametricLineList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReActivatePatternAndSeamLine.h"
#include "engine/undo/UnReReverseSeamLine.h"
#include "engine/undo/UnReStitchLists.h"

#include <algorithm>

namespace Velira {

namespace {

// Compares addresses, so a picked inner shape matches only if it is itself what GetPattern returns
// for the seam line's shape. A seam line without a shape lies on no pattern.
bool OnPattern(const SeamLine& line, const Shape2D* pattern)
{
    return line.shape != nullptr && line.shape->GetPattern() == pattern;
}

// A seam line of the pair lies on the picked pattern; nothing without a picked shape.
bool TouchesPattern(const SeamLinePair& pair, const Shape2D* picked)
{
    return picked != nullptr && (OnPattern(pair.first, picked) || OnPattern(pair.second, picked));
}

void SetPairShown(SeamLinePair& pair, bool show)
{
    pair.show = show;
    pair.first.m_Shown = show;
    pair.second.m_Shown = show;
}

// The counterpart of SetPairShown for activation: the callers test pair.activate alone, and this
// carries the new value to both seam lines.
void SetPairActive(SeamLinePair& pair, bool active)
{
    pair.activate = active;
    pair.first.m_Active = active;
    pair.second.m_Active = active;
}

// The shape's stitch lines taken out into the record's lists, not deleted: the record owns them now.
void TakeStitchLines(Shape2D& shape, Shape2DList& shapes, std::vector<ThickParametricLineList>& former,
                     bool selectedOnly)
{
    // shapes and former run in parallel: entry i of former is the full stitch list that shapes[i]
    // had. Both must be appended in the same call, or later entries would be matched with the
    // wrong shape.
    shapes.push_back(&shape);
    // The copy has to be taken before the erase below. With five lines of which two are selected,
    // former keeps all five while the shape is left with three.
    former.push_back(shape.m_ThickLineList);
    if (selectedOnly)
        std::erase_if(shape.m_ThickLineList, [](const ThickParametricLine* line) { return line->IsSelected(); });
    else
        shape.m_ThickLineList.erase(shape.m_ThickLineList.begin(), shape.m_ThickLineList.end());
}

} // namespace

// Walks all pairs once and returns those that change reported as altered, in the order of
// seamLinePairs. The model is already modified when this returns; the callers pass the result to a
// Push function, which turns it into one undo step. With three selected pairs of which one is
// already shown, showing the selection returns two.
SeamLinePairList PatternEditor::ChangeSeamPairs(const std::function<bool(const SeamLinePair&)>& considered,
                                                const std::function<bool(SeamLinePair&)>& change)
{
    SeamLinePairList changed;
    for (SeamLinePair* pair : seamLinePairs) {
        // The order of the tests matters: null entries are dropped first, and change, which
        // modifies the pair, runs only on pairs that considered accepted.
        if (pair != nullptr && considered(*pair) && change(*pair))
            changed.push_back(pair);
    }
    return changed;
}

// Called after the flags are set. No former values are passed along: a pair gets into the list
// only if its flag had the opposite value before, so being listed already tells what changed.
void PatternEditor::PushShowHideSeamLine(const SeamLinePairList& changed)
{
    if (!changed.empty())
        PushBackUndoStack(std::make_unique<UnReShowHideSeamLine>(this, changed));
}

void PatternEditor::PushActivateSeamLine(const SeamLinePairList& changed)
{
    if (changed.empty())
        return;
    // The record type takes pattern lists as well as seam pairs. Seam commands alter no pattern,
    // so both pattern lists and both flag vectors go in empty.
    PatternList none;
    PushBackUndoStack(std::make_unique<UnReActivatePatternAndSeamLine>(this, none, none, changed, std::vector<bool>{},
                                                                       std::vector<bool>{}));
}

void PatternEditor::ShowSelectedSeamLines(bool show)
{
    PushShowHideSeamLine(ChangeSeamPairs([](const SeamLinePair& pair) { return pair.IsSelected(); },
                                         [show](SeamLinePair& pair) {
                                             // Returning false keeps a pair that already has the
                                             // wanted state out of the undo record; otherwise undo
                                             // would cover pairs this command never touched.
                                             if (pair.show == show)
                                                 return false;
                                             SetPairShown(pair, show);
                                             return true;
                                         }));
}

void PatternEditor::ShowSeamLinesOfPickedPattern(bool show)
{
    // Without a picked shape TouchesPattern refuses every pair, so the list stays empty and no
    // undo step is pushed.
    const Shape2D* picked = m_PickedShape;
    PushShowHideSeamLine(ChangeSeamPairs([picked](const SeamLinePair& pair) { return TouchesPattern(pair, picked); },
                                         [show](SeamLinePair& pair) {
                                             if (pair.show == show)
                                                 return false;
                                             SetPairShown(pair, show);
                                             return true;
                                         }));
}

void PatternEditor::ShowAllSeamLines()
{
    // Only the pair's own flag: the seam lines keep theirs, so that undo gives back exactly what
    // was hidden.
    PushShowHideSeamLine(ChangeSeamPairs([](const SeamLinePair&) { return true; },
                                         [](SeamLinePair& pair) {
                                             if (pair.show)
                                                 return false;
                                             pair.show = true;
                                             return true;
                                         }));
}

void PatternEditor::ShowSelectedSeams(bool show)
{
    // The pair's seam-shown flag is its `hidden` member, off by default.
    const SeamLinePairList changed = ChangeSeamPairs([](const SeamLinePair& pair) { return pair.IsSelected(); },
                                                     [show](SeamLinePair& pair) {
                                                         // show is compared with and stored in hidden without
                                                         // negation: ShowSelectedSeams(true) sets hidden to
                                                         // true. Negating it here would reverse the command.
                                                         if (pair.hidden == show)
                                                             return false;
                                                         pair.hidden = show;
                                                         return true;
                                                     });
    // Uses its own record type, not PushShowHideSeamLine, because the flag changed here is hidden
    // and not show.
    if (!changed.empty())
        PushBackUndoStack(std::make_unique<UnReShowHideSeam>(this, changed));
}

void PatternEditor::ActivateSelectedSeamLines(bool active)
{
    PushActivateSeamLine(ChangeSeamPairs([](const SeamLinePair& pair) { return pair.IsSelected(); },
                                         [active](SeamLinePair& pair) {
                                             if (pair.activate == active)
                                                 return false;
                                             SetPairActive(pair, active);
                                             return true;
                                         }));
}

void PatternEditor::ActivateSeamLinesOfPickedPattern(bool active)
{
    // Taken once, so that all pairs are tested against the same shape; a null pick again leads to
    // an empty list and no undo step.
    const Shape2D* picked = m_PickedShape;
    PushActivateSeamLine(ChangeSeamPairs([picked](const SeamLinePair& pair) { return TouchesPattern(pair, picked); },
                                         [active](SeamLinePair& pair) {
                                             if (pair.activate == active)
                                                 return false;
                                             SetPairActive(pair, active);
                                             return true;
                                         }));
}

void PatternEditor::ActivateAllSeamLines()
{
    // Every non-null pair is considered, selected or not, but only the inactive ones are changed
    // and recorded. With all pairs active already, nothing is pushed.
    PushActivateSeamLine(ChangeSeamPairs([](const SeamLinePair&) { return true; },
                                         [](SeamLinePair& pair) {
                                             if (pair.activate)
                                                 return false;
                                             SetPairActive(pair, true);
                                             return true;
                                         }));
}

// Works on the whole pattern even if only a part of it is picked: finds the owning pattern, then
// empties the stitch lists of its outline, its inner shapes and its graphics in one undo step.
void PatternEditor::DeleteStitchLinesOfPickedPattern()
{
    if (m_PickedShape == nullptr)
        return;
    // A picked pattern is used directly; any other shape is asked for its pattern.
    Pattern* pattern = dynamic_cast<Pattern*>(m_PickedShape);
    if (pattern == nullptr)
        pattern = m_PickedShape->GetPattern();
    // A graphic that names no pattern is looked up by address in the PrintTextures of each
    // pattern, and the first pattern holding it is taken.
    if (pattern == nullptr && dynamic_cast<PrintTexture*>(m_PickedShape) != nullptr) {
        for (Pattern* candidate : patterns) {
            if (candidate != nullptr && std::find(candidate->PrintTextures.begin(), candidate->PrintTextures.end(),
                                                  m_PickedShape) != candidate->PrintTextures.end()) {
                pattern = candidate;
                break;
            }
        }
    }
    if (pattern == nullptr)
        return;
    // The selection has to be collected before any line is taken out, since the lines removed may
    // themselves be selected; the second collection further down gives the state after removal.
    SelectionList before;
    Library::CollectSelectedElements(before);
    Shape2DList shapes;
    std::vector<ThickParametricLineList> former;
    // The pattern comes first, then its inner shapes, then its graphics. A pattern with two inner
    // shapes and one graphic gives four entries in shapes and four in former.
    TakeStitchLines(*pattern, shapes, former, false);
    for (Shape2D* shape : pattern->InternalShapes) {
        if (shape != nullptr)
            TakeStitchLines(*shape, shapes, former, false);
    }
    for (FabricShape2D* graphic : pattern->PrintTextures) {
        if (graphic != nullptr)
            TakeStitchLines(*graphic, shapes, former, false);
    }
    SelectionList after;
    Library::CollectSelectedElements(after);
    // Moves all four lists into the record, so none of the locals may be used after this.
    PushBackUndoStack(std::make_unique<UnReDeleteDecorStitch>(this, std::move(shapes), std::move(former),
                                                              std::move(before), std::move(after)));
}

// Has two scopes: with a picked shape only that shape loses its selected stitch lines; without
// one, the outlines and inner shapes of all patterns are searched.
void PatternEditor::DeleteSelectedStitchLines()
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    Shape2DList shapes;
    std::vector<ThickParametricLineList> former;
    if (m_PickedShape != nullptr) {
        // The picked shape is recorded even when none of its lines is selected.
        TakeStitchLines(*m_PickedShape, shapes, former, true);
    } else {
        const auto take = [&](Shape2D& shape) {
            // Shapes without a selected stitch line are passed over, so the record lists only
            // shapes whose lists really shrink.
            if (shape.HasSelectedThickLine())
                TakeStitchLines(shape, shapes, former, true);
        };
        for (Pattern* pattern : patterns) {
            if (pattern == nullptr)
                continue;
            take(*pattern);
            for (Shape2D* shape : pattern->InternalShapes) {
                if (shape != nullptr)
                    take(*shape);
            }
        }
    }
    SelectionList after;
    Library::CollectSelectedElements(after);
    PushBackUndoStack(std::make_unique<UnReDeleteDecorStitch>(this, std::move(shapes), std::move(former),
                                                              std::move(before), std::move(after)));
}

} // namespace Velira
