/*
 * Keeps a piece and the shapes inside it consistent after edits: boundary points, graded control
 * points, segment order, drawing order of children, deletion and the marks for parts lying off the
 * cloth. The passes treat the outline, as the piece is itself a shape, and then the shapes in its
 * lists, stepping over null entries there. They share the boundary point list of the piece and the
 * segments of its shapes, so a rebuild starts with a clear.
 */
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/UBPOnSegment.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/UndoPatternAndShape.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include <algorithm>

namespace Velira {

namespace detail_pattern_upkeep {

// Starts must rise strictly and each segment must end after it starts, but ends are not compared
// with the next start. Segments 0 to 5 and 3 to 8 therefore pass, while 0 to 5 and 0 to 8 fail. A
// shape without segments counts as ordered.
bool SegmentsOrdered(const Shape2D& shape)
{
    const Segment* previous = nullptr;
    for (const Segment* segment : shape.m_SegmentList) {
        if (segment == nullptr)
            continue;
        if (!(segment->start < segment->end))
            return false;
        if (previous != nullptr && !(segment->start > previous->start))
            return false;
        previous = segment;
    }
    return true;
}

} // namespace detail_pattern_upkeep

// The piece's list and the list of each segment are emptied together, so that neither keeps points
// the other has dropped.
void Pattern::ClearBoundaryPoints()
{
    boundaryPoints.Clear(false);
    const auto clear = [](Shape2D& shape) {
        for (Segment* segment : shape.m_SegmentList) {
            if (segment != nullptr)
                segment->points.Clear(false);
        }
    };
    clear(*this);
    for (Shape2D* shape : InternalShapes) {
        if (shape != nullptr)
            clear(*shape);
    }
}

void Pattern::RebuildBoundaryPoints()
{
    // Without this clear the builds below would add to the points of the previous run. The outline
    // and the internal shapes all build into the one list of the piece.
    ClearBoundaryPoints();
    BuildBoundaryPoints(boundaryPoints);
    for (Shape2D* shape : InternalShapes) {
        if (shape != nullptr)
            shape->BuildBoundaryPoints(boundaryPoints);
    }
}

void Pattern::FillGradedPositions(int baseSize)
{
    m_LineList.GradeControlPoints(baseSize);
    for (Shape2D* shape : InternalShapes) {
        if (shape != nullptr)
            shape->m_LineList.GradeControlPoints(baseSize);
    }
    for (DummyShape2D* shape : DummyShapes) {
        if (shape != nullptr)
            shape->m_LineList.GradeControlPoints(baseSize);
    }
}

bool Pattern::AreSegmentsOrdered() const
{
    using detail_pattern_upkeep::SegmentsOrdered;
    if (!SegmentsOrdered(*this))
        return false;
    return std::all_of(InternalShapes.begin(), InternalShapes.end(),
                       [](const Shape2D* shape) { return shape == nullptr || SegmentsOrdered(*shape); });
}

// Moves the children that stay above graphics to the end, keeping the relative order within both
// groups. Children (hole A, x, y, hole B) become (x, y, hole A, hole B) with order indices 0 to 3.
// With no such child nothing is touched, not even the indices.
void Pattern::PutButtonHolesLast()
{
    const auto isButtonHole = [](const Transformer* child) { return child != nullptr && child->StaysAboveGraphics(); };
    if (std::none_of(children.begin(), children.end(), isButtonHole))
        return;
    std::stable_partition(children.begin(), children.end(),
                          [&](const Transformer* child) { return !isButtonHole(child); });
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i] != nullptr)
            children[i]->orderIndex = static_cast<qint32>(i);
    }
    // Has to follow the renumbering, because it compares the new order indices.
    std::stable_sort(PrintTextures.begin(), PrintTextures.end(),
                     [](const FabricShape2D* a, const FabricShape2D* b) { return a->orderIndex < b->orderIndex; });
}

// Works in two stages: shapes that go as a whole are listed in one snapshot, then the selected
// items of the others are deleted and recorded. The listed shapes are not taken out of the piece's
// lists here. The snapshot has to come first, since the tests that fill it depend on the selection
// and outline as they are before deletion.
void Pattern::PrepareDeletion(std::vector<UndoPatternAndShape>& snapshots, std::vector<UndoShapePointLine>& records)
{
    UndoPatternAndShape snapshot(this);
    // A partly selected shape also goes whole when what remains of it would be degenerate.
    const auto goesWhole = [](Shape2D& shape) {
        return shape.IsWhollySelected(false) || (shape.HasSelectedPointOrLine() && shape.IsDegenerateAfterDelete());
    };

    Shape2DList shapes;
    for (Shape2D* shape : InternalShapes) {
        if (shape == nullptr)
            continue;
        auto* twin = dynamic_cast<Shape2D*>(shape->GetTwin());
        // Either twin going is reason enough, so one never outlives the other in the list.
        if (goesWhole(*shape) || (twin != nullptr && goesWhole(*twin)))
            shapes.push_back(shape);
    }
    PrintTextureList graphics;
    for (FabricShape2D* graphic : PrintTextures) {
        if (graphic != nullptr && graphic->IsWhollySelected(false))
            graphics.push_back(graphic);
    }
    DummyShape2DList dummies;
    for (DummyShape2D* dummy : DummyShapes) {
        if (dummy != nullptr && (dummy->m_LineList.AreAllSelected() || dummy->IsDegenerateAfterDelete()))
            dummies.push_back(dummy);
    }

    if (!shapes.empty())
        snapshot.m_RemovedShapes = shapes;
    if (!graphics.empty())
        snapshot.m_RemovedGraphics = graphics;
    if (!dummies.empty())
        snapshot.m_RemovedDummyShapes = dummies;
    // A piece with notch points gets a snapshot even when no shape goes whole.
    if (!shapes.empty() || !graphics.empty() || !dummies.empty() || !NotchPoints.empty())
        snapshots.push_back(snapshot);

    // Wholly selected shapes are skipped in this stage. One listed only because its remainder
    // would be degenerate still passes through it.
    if (!IsWhollySelected(false))
        DeleteSelectedItems(records);
    for (Shape2D* shape : InternalShapes) {
        if (shape != nullptr && !shape->IsWhollySelected(false))
            shape->DeleteSelectedItems(records);
    }
    for (DummyShape2D* dummy : DummyShapes) {
        if (dummy != nullptr && !dummy->IsWhollySelected(false))
            dummy->DeleteSelectedItems(records);
    }
}

// Marks internal segments that lie off the cloth, along with the root points under them. The order
// matters: a root shared with the outline or a hole may be marked in the first pass, and the
// clearing at the end makes it count as on the cloth again.
void Pattern::UpdateSegmentFlags()
{
    const auto markOutside = [](Segment& segment) {
        segment.isOutside = true;
        for (UBPOnSegment* point : segment.points) {
            if (point != nullptr)
                point->GetRoot()->isOutside = true;
        }
    };
    const auto clearMarks = [](Shape2D& shape) {
        for (Segment* segment : shape.m_SegmentList) {
            if (segment == nullptr)
                continue;
            for (UBPOnSegment* point : segment->points) {
                if (point != nullptr)
                    point->GetRoot()->isOutside = false;
            }
        }
    };

    std::vector<Shape2D*> holes;
    for (Shape2D* shape : InternalShapes) {
        if (shape != nullptr && shape->m_IsHole)
            holes.push_back(shape);
    }
    for (Shape2D* shape : InternalShapes) {
        if (shape == nullptr || shape->m_IsHole)
            continue;
        for (Segment* segment : shape->m_SegmentList) {
            if (segment == nullptr)
                continue;
            if (IsSegmentOutside(*segment)) {
                markOutside(*segment);
                continue;
            }
            // Inside a hole is outside the cloth.
            for (const Shape2D* hole : holes) {
                if (!hole->IsSegmentOutside(*segment)) {
                    markOutside(*segment);
                    break;
                }
            }
        }
    }
    clearMarks(*this);
    for (Shape2D* hole : holes)
        clearMarks(*hole);
}

} // namespace Velira
