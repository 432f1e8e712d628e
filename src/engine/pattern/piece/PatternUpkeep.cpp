#include "engine/pattern/line/Segment.h"
#include "engine/pattern/piece/Pattern.h"

#include <algorithm>

namespace Velira {

namespace detail_pattern_upkeep {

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
    ClearBoundaryPoints();
    BuildBoundaryPoints(boundaryPoints);
    for (Shape2D* shape : InternalShapes) {
        if (shape != nullptr)
            shape->BuildBoundaryPoints(boundaryPoints);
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

void Pattern::PutButtonHolesLast()
{
    const auto isButtonHole = [](const Transformer* child) { return child != nullptr && child->StaysAboveGraphics(); };
    if (std::none_of(children.begin(), children.end(), isButtonHole))
        return;
    std::stable_partition(children.begin(), children.end(), [&](const Transformer* child) { return !isButtonHole(child); });
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i] != nullptr)
            children[i]->orderIndex = static_cast<qint32>(i);
    }
    std::stable_sort(PrintTextures.begin(), PrintTextures.end(),
                     [](const FabricShape2D* a, const FabricShape2D* b) { return a->orderIndex < b->orderIndex; });
}

} // namespace Velira
