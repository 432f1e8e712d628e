// Moving the selected points of the editor's shapes by a matrix, with snapshots for undo.
#include "engine/core/ElementType.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/ShapePointLine.h"

namespace Velira {

namespace detail_patterneditortransform {

// Gathers the points the mode moves on the shape's outline, records the shape's snapshot (with a
// copy of its line list when asked) and then moves them by the global matrix.
void TransformShapePoints(Shape2D& shape, const Matrix3& matrix, int mode, const vec2& pivot, bool keepLines,
                          std::vector<ShapePointLine>& snapshots)
{
    PointList moved;
    PointList controls;
    if (mode == 0 || mode == 2)
        moved.CollectSelectedPoints(shape.m_LineList);
    if (mode == 0 || mode == 1)
        controls.CollectControlPoints(shape.m_LineList, mode);
    else if (moved.empty())
        controls.CollectControlPoints(shape.m_LineList, 2);
    const Matrix3 global = shape.GetGlobalMatrix();
    const Matrix3 local = Matrix3Inverse(global) * matrix * global;
    std::vector<vec2> offsets;
    offsets.reserve(moved.size() + controls.size());
    for (const PointList* list : {&moved, &controls}) {
        for (const Point* point : *list)
            offsets.push_back(local.TransformPoint(point->position) - point->position);
    }
    LineList lines;
    if (keepLines)
        lines = shape.m_LineList;
    snapshots.emplace_back(&shape, moved, controls, lines, offsets, vec2(0.f, 0.f), pivot);
    // The points themselves move, also on a wholly selected shape: undo must give their positions
    // back, not the shape's matrix, which stays as it is.
    snapshots.back().m_IsWholeShape = false;
    std::size_t k = 0;
    for (const PointList* list : {&moved, &controls}) {
        for (Point* point : *list)
            point->SetPosition(point->position + offsets[k++], true);
    }
}

// The snapshot of one shape before a transform by operation, holding value and the anchor; a move
// of a shape that is not wholly selected also holds the global move of each point pointKind
// gathers, as Shape2D::MoveSelectedPoints would make it.
void SnapshotShape(Shape2D& shape, int operation, const vec2& value, int pointKind, const vec2& anchor,
                   std::vector<ShapePointLine>& snapshots)
{
    PointList moved;
    PointList controls;
    std::vector<vec2> offsets;
    if (operation == 0 && !shape.IsWhollySelected(true)) {
        if (pointKind == 0 || pointKind == 2)
            moved.CollectSelectedPoints(shape.m_LineList);
        if (pointKind == 0 || pointKind == 1)
            controls.CollectControlPoints(shape.m_LineList, pointKind);
        else if (moved.empty())
            controls.CollectControlPoints(shape.m_LineList, 2);
        const Matrix3 global = shape.GetGlobalMatrix();
        std::vector<vec2> local;
        shape.ComputeMoveOffsets(moved, local, Matrix3Inverse(global).TransformVector(value), pointKind);
        offsets.reserve(local.size());
        for (const vec2& offset : local)
            offsets.push_back(global.TransformVector(offset));
        // One move for every point and control point, as ShapePointLine::ApplyOffsets reads them.
        offsets.resize(moved.size() + controls.size(), vec2(0.f, 0.f));
    }
    LineList lines;
    if (shape.type != ElementType::PatternOutline)
        lines = shape.m_LineList;
    snapshots.emplace_back(&shape, moved, controls, lines, offsets, value, anchor);
}

} // namespace detail_patterneditortransform

void PatternEditor::TransformSelectedShapes(bool includePartlySelectedGraphics, std::vector<ShapePointLine>& snapshots,
                                            const Matrix3& matrix, int mode, const vec2& pivot)
{
    using detail_patterneditortransform::TransformShapePoints;
    Library::GetEditorRoot().RenumberChildren();
    ForEachPointEditShape(includePartlySelectedGraphics, [&](Shape2D& shape, bool child) {
        TransformShapePoints(shape, matrix, mode, pivot, child, snapshots);
    });
}

void PatternEditor::ForEachPointEditShape(bool includePartlyGraphics,
                                          const std::function<void(Shape2D&, bool child)>& visit)
{
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr && pattern->IsSelected())
            visit(*pattern, false);
    }
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || pattern->IsWhollySelected(true))
            continue;
        for (Transformer* child : pattern->children) {
            auto* shape = dynamic_cast<Shape2D*>(child);
            if (shape == nullptr || !shape->IsSelected())
                continue;
            if (shape->type == ElementType::PrintTexture && !includePartlyGraphics && !shape->IsWhollySelected(true))
                continue;
            visit(*shape, true);
        }
    }
}

void PatternEditor::TransformSelectedShapes(int operation, std::vector<ShapePointLine>& snapshots, const vec2& value,
                                            int pointKind)
{
    if (operation == 11)
        return;
    std::vector<Shape2D*> shapes;
    GetMovableSelection(shapes);
    for (Shape2D* shape : shapes)
        detail_patterneditortransform::SnapshotShape(*shape, operation, value, pointKind, m_ScaleAnchor, snapshots);
}

Transformer* PatternEditor::PickEditorTree(const vec2& point, float tolerance, int flags)
{
    m_TransformBox.m_HoverHandle = -1;
    // The box is active only over something it can move: buttonholes and placed buttons alone
    // leave the pick to the shapes under the point.
    if ((flags & 8) != 0 && CanTransformSelection()) {
        std::vector<Shape2D*> selected;
        CollectSelectedShapes(selected, false);
        if (!selected.empty() && m_TransformBox.HitTestHandle(point, camera) >= 0)
            return selected.front();
    }
    return Library::GetEditorRoot().PickFirst(point, tolerance, false, flags, camera);
}

void PatternEditor::CenterPivotOnSelection()
{
    std::vector<Shape2D*> selected;
    CollectSelectedShapes(selected, false);
    BoundingRectangle box;
    box.SetFromShapes(selected);
    m_TransformBox.m_Pivot = box.GetCentre();
    m_ScaleAnchor = m_TransformBox.m_Pivot;
}

void PatternEditor::ClearWorkLists()
{
    m_WorkShapes.clear();
    m_OtherWorkShapes.clear();
    m_WorkingCopies.clear();
    m_WorkPatterns.clear();
}

} // namespace Velira
