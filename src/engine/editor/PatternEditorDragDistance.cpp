// A point drag finished at a typed distance: how far the dragged points have come, and the move to
// exactly the typed distance along the same direction, validated and recorded as one step.
#include "engine/core/MainFrameBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/ShapePointLine.h"
#include "engine/undo/UnReTranslation.h"

#include <memory>
#include <set>

namespace Velira {

bool PatternEditor::GetPickedPointOffset(vec2& offset) const
{
    if (!IsDraggingPoints() || m_PickedPreviewIndex < 0 ||
        m_PickedPreviewIndex >= static_cast<int>(m_PreviewShapes.size()))
        return false;
    const Shape2D* preview = m_PreviewShapes[static_cast<std::size_t>(m_PickedPreviewIndex)];
    if (preview == nullptr)
        return false;
    // The points a drag moves: the selected ones and the ends of selected lines, as the drawing
    // marks them (the marks themselves are shared with other work and may be stale here).
    std::set<const Point*> moving;
    for (const Point* point : m_PickedShape->m_PointList)
        if (point != nullptr && point->IsSelected())
            moving.insert(point);
    for (const Line* line : m_PickedShape->m_LineList) {
        if (line != nullptr && line->IsSelected()) {
            moving.insert(line->m_StartPoint);
            moving.insert(line->m_EndPoint);
        }
    }
    const Matrix3 realGlobal = m_PickedShape->GetGlobalMatrix();
    const Matrix3 previewGlobal = preview->GetGlobalMatrix();
    const std::size_t count = std::min(m_PickedShape->m_PointList.size(), preview->m_PointList.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Point* real = m_PickedShape->m_PointList[i];
        const Point* moved = preview->m_PointList[i];
        if (real == nullptr || moved == nullptr || moving.count(real) == 0)
            continue;
        offset = previewGlobal.TransformPoint(moved->position) - realGlobal.TransformPoint(real->position);
        return true;
    }
    return false;
}

void PatternEditor::MovePreviewByDistance(const vec2& direction, float distance, float current)
{
    (void)current;
    if (!IsDraggingPoints() || m_PickedPreviewIndex < 0 ||
        m_PickedPreviewIndex >= static_cast<int>(m_PreviewShapes.size()))
        return;
    const vec2 target = direction * distance;
    const int kind = editMode == EditMode::EditCurvePoint ? 2 : editMode == EditMode::ChangeToCurve ? 1 : 0;
    // The previews start again from the real shapes and take the whole move, so that the typed
    // distance is measured from the places before the drag.
    TransformPreviews(0, kind, target);
    if (!m_PreviewPatterns.ValidateOutlines()) {
        if (MainFrameBase* frame = GetMainFrame())
            frame->StartView3DTimer();
        ResetInteraction();
        return;
    }
    std::vector<ShapePointLine> snapshots;
    TransformSelectedShapes(0, snapshots, target, kind);
    if (snapshots.empty())
        return;
    std::vector<ShapePointLine*> applied;
    for (ShapePointLine& snapshot : snapshots)
        applied.push_back(&snapshot);
    ApplySnapshotTransforms(0, applied);
    PushBackUndoStack(std::make_unique<UnReTranslation>(this, snapshots));
}

} // namespace Velira
