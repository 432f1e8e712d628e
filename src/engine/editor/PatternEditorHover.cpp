/*
 * Finds what lies under a point of the 2D window, chooses the cursor for it and lights it up, and
 * also gathers or clears the selection over the editor's lists. A pick returns a shape, and the
 * point, line and parameter that were hit are then read from that shape's own fields, so they have
 * to be used before another pick changes them. HighlightAt clears old highlights, picks, sets the
 * cursor and highlights, in that order. Seam lines have a highlight path of their own, built on
 * the same topmost pick.
 */
#include "engine/cloth/trim/Piping.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"

#include <vector>

namespace Velira {

namespace detail_editor_hover {

// The cursor of a transform-box handle: the four corner and edge pairs, the pivot, the rotation.
int HandleCursor(int handle)
{
    // Handles four apart share a cursor: 2 and 6 both give 7. The default takes 8 and whatever
    // else is not listed; HighlightAt calls this only for a handle of 0 or more.
    switch (handle) {
    case 0:
    case 4:
        return 5;
    case 1:
    case 5:
        return 6;
    case 2:
    case 6:
        return 7;
    case 3:
    case 7:
        return 8;
    case 9:
        return 11;
    default:
        return 10;
    }
}

// The cursor over empty space. Modes without a case, TransformShape among them, get 29.
int EmptyCursor(int mode)
{
    switch (mode) {
    case EditMode::PatternEdit:
        return 13;
    case EditMode::ChangeToCurve:
        return 19;
    case EditMode::EditCurvePoint:
        return 25;
    case EditMode::TraceShape:
        return 34;
    case EditMode::EditSeamTaping:
        return 43;
    case EditMode::EditUVGuide:
        return 114;
    case EditMode::RoundCorner:
        return 113;
    default:
        return 29;
    }
}

} // namespace detail_editor_hover

using namespace detail_editor_hover;

Shape2D* PatternEditor::PickTopmost(const vec2& point, float tolerance, bool whole, int kinds)
{
    // The last pattern lies on top.
    for (auto it = patterns.rbegin(); it != patterns.rend(); ++it) {
        if (*it == nullptr)
            continue;
        // A hit that is not a Shape2D counts as a miss, and the search goes on with the pattern
        // beneath.
        if (auto* hit = dynamic_cast<Shape2D*>((*it)->PickFirst(point, tolerance, whole, kinds, camera)))
            return hit;
    }
    return nullptr;
}

void PatternEditor::HighlightAt(const vec2& point, int& cursor, bool shift)
{
    const bool tracing = editMode == EditMode::TraceShape;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        // Highlights go before the new pick, so a shape the mouse has left does not stay lit.
        // Chalk and placeholder shapes are cleared only while tracing, the mode whose pick can
        // find them.
        pattern->ClearHighlight();
        if (!tracing)
            continue;
        for (DummyShape2D* chalk : pattern->DummyShapes) {
            if (chalk != nullptr)
                chalk->ClearHighlight();
        }
    }
    if (tracing) {
        for (Shape2D* shape : dummyShapes) {
            if (shape != nullptr)
                shape->ClearHighlight();
        }
    }
    m_HoverShape = nullptr;
    // A bit mask of what the pick may find. Bit 8 stands for the transform-box handles: 29 is 16 +
    // 8 + 4 + 1 and has it, while 21, 7 and 4 do not, so only TransformShape and EditUVGuide ask
    // for handles.
    int kinds = 21;
    bool whole = false;
    if (editMode == EditMode::EditCurvePoint) {
        kinds = 7;
    } else if (editMode == EditMode::TransformShape || editMode == EditMode::EditUVGuide) {
        kinds = 29;
        whole = true;
    } else if (editMode == EditMode::EditSeamTaping) {
        kinds = 4;
    }
    // The handles of the transform box stand outside the pieces, so they are asked before them, as
    // a press asks them; the box keeps the handle a press found.
    Shape2D* hit = nullptr;
    int handle = -1;
    if ((kinds & 8) != 0 && !tracing && CanTransformSelection()) {
        std::vector<Shape2D*> selected;
        CollectSelectedShapes(selected, false);
        // The hit test leaves its result in m_HoverHandle, so the old value is saved here and put
        // back once the new one has been read.
        const int kept = m_TransformBox.m_HoverHandle;
        if (!selected.empty() && selected.front() != nullptr && m_TransformBox.HitTestHandle(point, camera) >= 0) {
            handle = m_TransformBox.m_HoverHandle;
            hit = selected.front();
            // No pick ran on this shape, so a point or line left from an earlier one would
            // otherwise win over the handle when the cursor is chosen.
            hit->m_PickedPoint = nullptr;
            hit->m_PickedLine = nullptr;
        }
        m_TransformBox.m_HoverHandle = kept;
    }
    // Tracing also finds the placeholder lines and the chalk shapes.
    if (hit == nullptr) {
        hit = tracing ? dynamic_cast<Shape2D*>(PickShapeAt(point))
                      : PickTopmost(point, PixelTolerance(6.f), whole, kinds);
        if (hit != nullptr)
            handle = hit->m_BoundingRectangle.m_HoverHandle;
    }
    m_HoverShape = hit;
    if (hit == nullptr) {
        cursor = EmptyCursor(editMode);
        return;
    }

    Point* hitPoint = hit->m_PickedPoint;
    Line* hitLine = hit->m_PickedLine;
    // A handle counts only when neither a point nor a line was picked; after it a point goes
    // before a line, and a line before the body of the shape.
    if (hitPoint == nullptr && hitLine == nullptr && handle >= 0) {
        cursor = HandleCursor(handle);
    } else if (hitPoint != nullptr) {
        cursor = 11;
    } else if (hitLine != nullptr) {
        cursor = editMode == EditMode::ChangeToCurve    ? 19
                 : editMode == EditMode::TraceShape     ? 34
                 : editMode == EditMode::EditSeamTaping ? 43
                                                        : 11;
    } else if (editMode != EditMode::ChangeToCurve) {
        // With the texture snapshot on, the cursor tells what a press on the piece does.
        cursor = m_TextureSnapshot ? TextureSnapshotCursor(hit) : 12;
    }

    // These two modes work on lines, so a hit on a point or on the body lights nothing.
    if (editMode == EditMode::ChangeToCurve || editMode == EditMode::TraceShape) {
        if (hitLine != nullptr)
            hitLine->Highlight();
        return;
    }
    if ((editMode == EditMode::PatternEdit || editMode == EditMode::TransformShape ||
         editMode == EditMode::EditUVGuide) &&
        !shift) {
        // What counts is the part under the mouse: the picked point, the picked line, or the whole
        // shape when neither was picked. If it is selected already and shift is up, the
        // selection's highlight is shown again instead of a hover highlight.
        const bool inSelection = (hitPoint == nullptr && hitLine == nullptr && hit->IsWhollySelected(true)) ||
                                 (hitPoint != nullptr && hitPoint->IsSelected()) ||
                                 (hitLine != nullptr && hitLine->IsSelected());
        if (inSelection) {
            RefreshShapes();
            return;
        }
    }
    hit->HighlightPicked();
}

// Brings back the highlight of selected parts, which HighlightAt cleared on every pattern at its
// start.
void PatternEditor::RefreshShapes()
{
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->HighlightSelected();
    }
}

void PatternEditor::HighlightSeamLinesAt(const vec2& point, float tolerance)
{
    // The pick comes first because HighlightSeamLinesOn reads the picked line and parameter from
    // the shape it is given.
    HighlightSeamLinesOn(PickTopmost(point, tolerance, false, 13), point, tolerance);
}

void PatternEditor::HighlightSeamLinesOn(Shape2D* hit, const vec2& point, float tolerance)
{
    // Leaving before the clearing below keeps the seam highlights as they are over a piping
    // pattern. A null hit goes on and clears them.
    if (dynamic_cast<PipingPattern*>(hit) != nullptr)
        return;
    UnhighlightSeamLinePairs();
    if (hit != nullptr && hit->m_PickedLine != nullptr)
        seamLinePairs.HighlightAt(hit, point, hit->m_PickedLine->ToOutlineParameter(hit->m_PickedParameter), tolerance);
}

void PatternEditor::UnhighlightSeamLinePairs()
{
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr)
            pair->Unhighlight();
    }
}

// Appends to the caller's list without clearing it. A selected seam pair does not stand in for its
// stitches: each selected stitch is added as well.
void PatternEditor::CollectSelected(std::vector<Element*>& elements) const
{
    for (Shape2D* shape : dummyShapes) {
        if (shape != nullptr)
            shape->GetSelectedElements(elements);
    }
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->GetSelectedElements(elements);
    }
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        for (DummyShape2D* chalk : pattern->DummyShapes) {
            if (chalk != nullptr)
                chalk->GetSelectedElements(elements);
        }
    }
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr)
            continue;
        if (pair->IsSelected())
            elements.push_back(pair);
        for (SeamLineStitchPair* stitch : pair->stitches) {
            if (stitch != nullptr && stitch->IsSelected())
                elements.push_back(stitch);
        }
    }
    for (Piping* piping : pipings) {
        if (piping != nullptr && piping->IsSelected())
            elements.push_back(piping);
    }
}

// Placeholder shapes, seam pairs and chalk shapes are deselected from their own lists, and the
// tree under the editor root comes last.
void PatternEditor::DeselectSubtree()
{
    for (Shape2D* shape : dummyShapes) {
        if (shape != nullptr)
            shape->Deselect();
    }
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr)
            continue;
        // With its stitches and their lines.
        pair->Deselect();
    }
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        for (DummyShape2D* chalk : pattern->DummyShapes) {
            if (chalk != nullptr)
                chalk->Deselect();
        }
    }
    Library::GetEditorRoot().UnselectSubtree();
}

} // namespace Velira
