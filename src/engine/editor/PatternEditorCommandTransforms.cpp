// Moving, turning, mirroring and scaling the selection by command: turns and scalings are tried on
// the previews first, then made on the real shapes through snapshots that become one undo record.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/ShapePointLine.h"
#include "engine/undo/UnReScaling.h"
#include "engine/undo/UnReTranslation.h"

namespace Velira {

namespace detail_patterneditortransform {
// The snapshot of one shape before a transform (PatternEditorTransform.cpp).
void SnapshotShape(Shape2D& shape, int operation, const vec2& value, int pointKind, const vec2& anchor,
                   std::vector<ShapePointLine>& snapshots);
} // namespace detail_patterneditortransform

namespace detail_patterneditorcommandtransforms {

// The pointers refer into the caller's vector, so that vector must not grow or be destroyed while
// they are in use.
std::vector<ShapePointLine*> Pointers(std::vector<ShapePointLine>& snapshots)
{
    std::vector<ShapePointLine*> out;
    out.reserve(snapshots.size());
    for (ShapePointLine& snapshot : snapshots)
        out.push_back(&snapshot);
    return out;
}

} // namespace detail_patterneditorcommandtransforms

Shape2D* PatternEditor::GetDeepestSelectedShape() const
{
    // The search needs a depth variable, but its final value is not used here. The cast yields
    // null when the deepest selected element is not a Shape2D, and callers treat that like an
    // empty selection.
    int depth = 0;
    return dynamic_cast<Shape2D*>(Transformer::FindDeepestSelected(&Library::GetEditorRoot(), depth));
}

// The meaning of value depends on kind: an offset for 0, degrees in x for 1, factors for a
// scaling.
void PatternEditor::CollectPointEditSnapshots(bool includePartlyGraphics, std::vector<ShapePointLine>& snapshots,
                                              const vec2& value, int kind, const vec2& centre)
{
    using detail_patterneditortransform::SnapshotShape;
    ForEachPointEditShape(includePartlyGraphics, [&](Shape2D& shape, bool /*child*/) {
        SnapshotShape(shape, kind, value, 0, centre, snapshots);
    });
}

// A move has no trial on previews, and the zero centre only fills the parameter. True means that
// shapes were moved and an undo record was pushed.
bool PatternEditor::TranslateSelection(const vec2& offset)
{
    if (GetDeepestSelectedShape() == nullptr)
        return false;
    std::vector<ShapePointLine> snapshots;
    CollectPointEditSnapshots(false, snapshots, offset, 0, vec2(0.f, 0.f));
    if (snapshots.empty())
        return false;
    ApplySnapshotTransforms(0, detail_patterneditorcommandtransforms::Pointers(snapshots));
    PushBackUndoStack(std::make_unique<UnReTranslation>(this, snapshots));
    return true;
}

bool PatternEditor::RotateSelection(float degrees)
{
    if (GetDeepestSelectedShape() == nullptr)
        return false;
    CreateDragPreview();
    // The pivot is copied once, so the trial and the real turn share the same centre.
    const vec2 centre = m_TransformBox.m_Pivot;
    TransformShapes(1, 0, m_PreviewShapes, vec2(degrees, 0.f), centre, true);
    bool pushed = false;
    // If the turned previews fail validation, the real shapes stay untouched, nothing is recorded
    // and the result is false.
    if (m_PreviewPatterns.ValidateOutlines()) {
        std::vector<ShapePointLine> snapshots;
        CollectPointEditSnapshots(false, snapshots, vec2(degrees, 0.f), 1, centre);
        if (!snapshots.empty()) {
            ApplySnapshotTransforms(1, detail_patterneditorcommandtransforms::Pointers(snapshots));
            PushBackUndoStack(std::make_unique<UnReRotation>(this, snapshots));
            pushed = true;
        }
    }
    // Reached whether or not the turn was accepted, so the previews never outlast the command.
    ClearPreviews();
    return pushed;
}

// The same kind drives the trial, the snapshots and the real change, so all three must receive it
// unaltered. The fixed point is the scale anchor, not the pivot used for turns.
bool PatternEditor::ScaleSelection(int kind, const vec2& factors)
{
    if (GetDeepestSelectedShape() == nullptr)
        return false;
    CreateDragPreview();
    const vec2 centre = m_ScaleAnchor;
    TransformShapes(kind, 0, m_PreviewShapes, factors, centre, true);
    bool pushed = false;
    if (m_PreviewPatterns.ValidateOutlines()) {
        std::vector<ShapePointLine> snapshots;
        CollectPointEditSnapshots(false, snapshots, factors, kind, centre);
        if (!snapshots.empty()) {
            // Here the record is built before the change, and the pointers go into its own
            // m_Snapshots, so anything the transform writes to the snapshots stays in the record
            // that is pushed. The record may be moved to the undo stack only after that.
            auto record = std::make_unique<UnReScaling>(this, snapshots, 0);
            ApplySnapshotTransforms(kind, detail_patterneditorcommandtransforms::Pointers(record->m_Snapshots));
            PushBackUndoStack(std::move(record));
            pushed = true;
        }
    }
    ClearPreviews();
    return pushed;
}

} // namespace Velira
