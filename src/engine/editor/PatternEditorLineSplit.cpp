// Typed splits of one line: the split points the split-line dialog previews, and the split itself.
#include "engine/core/ElementType.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/PickedPointSpacing.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_editor_line_split {

// No split point comes closer than this to an end of its line (mm).
constexpr float kSplitEndSpacing = kPickedPointSpacing;

// Whether the point at fraction f of the shape's picked line lies far enough from both ends.
bool SplitFarFromEnds(const Shape2D& shape, float f)
{
    const Line& line = *shape.m_PickedLine;
    if (line.m_StartPoint == nullptr || line.m_EndPoint == nullptr)
        return false;
    const Matrix3 global = shape.GetGlobalMatrix();
    const vec2 at = global.TransformPoint(line.GetPointAt(f));
    return Length(at - global.TransformPoint(line.m_StartPoint->position)) >= kSplitEndSpacing &&
           Length(at - global.TransformPoint(line.m_EndPoint->position)) >= kSplitEndSpacing;
}

// The picked shape with a picked line whose fractions are measured along its current shape.
Shape2D* SplitTargetShape(Shape2D* shape)
{
    if (shape == nullptr || shape->m_PickedLine == nullptr)
        return nullptr;
    shape->m_PickedLine->UpdateSampleParameters(shape->GetGlobalMatrix());
    return shape;
}

float SplitLineLength(const Shape2D& shape)
{
    return shape.m_PickedLine->GetLength(shape.GetGlobalMatrix());
}

} // namespace detail_editor_line_split

using namespace detail_editor_line_split;

bool PatternEditor::SetSplitRatio(float f)
{
    Shape2D* shape = SplitTargetShape(m_PickedShape);
    if (shape == nullptr)
        return false;
    shape->m_SplitPositions.clear();
    if (!SplitFarFromEnds(*shape, f))
        return false;
    shape->m_PickedParameter = f;
    shape->m_PickedPosition = shape->m_PickedLine->GetPointAt(f);
    return true;
}

bool PatternEditor::PreviewUniformSplit(int n)
{
    Shape2D* shape = SplitTargetShape(m_PickedShape);
    if (shape == nullptr || n <= 1)
        return false;
    const float step = 1.f / static_cast<float>(n);
    if (!SplitFarFromEnds(*shape, step))
        return false;
    const float length = SplitLineLength(*shape);
    const float tolerance = std::max(0.2f / static_cast<float>(n), length > 0.f ? kSplitEndSpacing / length : 1.f);
    shape->m_SplitPositions.clear();
    for (int k = 1; k < n; ++k) {
        const float f = static_cast<float>(k) * step;
        if (!(1.f - f > tolerance))
            break;
        shape->m_SplitPositions.push_back(shape->m_PickedLine->GetPointAt(f));
    }
    shape->m_PickedParameter = step;
    shape->m_PickedPosition = shape->m_PickedLine->GetPointAt(step);
    return true;
}

bool PatternEditor::PreviewSplitByLength(float f, bool reverse)
{
    Shape2D* shape = SplitTargetShape(m_PickedShape);
    if (shape == nullptr || !(f > 0.f) || f >= 1.f || !SplitFarFromEnds(*shape, f))
        return false;
    const float length = SplitLineLength(*shape);
    const float bound = length > 0.f ? 1.f - kSplitEndSpacing / length : 0.f;
    Line& line = *shape->m_PickedLine;
    shape->m_SplitPositions.clear();
    // Steps are counted, not summed, so that many parts do not drift.
    if (!reverse) {
        for (int k = 1; static_cast<float>(k) * f < bound; ++k)
            shape->m_SplitPositions.push_back(line.GetPointAt(static_cast<float>(k) * f));
    } else {
        const int whole = static_cast<int>(std::ceil((1.f - f) / f - 1e-6f));
        const float remainder = 1.f - static_cast<float>(std::max(whole, 1)) * f;
        if (remainder > 0.f && SplitFarFromEnds(*shape, remainder))
            shape->m_SplitPositions.push_back(line.GetPointAt(remainder));
        for (int k = 1; remainder + static_cast<float>(k) * f < bound; ++k)
            shape->m_SplitPositions.push_back(line.GetPointAt(remainder + static_cast<float>(k) * f));
    }
    shape->m_PickedParameter = f;
    shape->m_PickedPosition = line.GetPointAt(f);
    return true;
}

bool PatternEditor::ApplyLineSplit()
{
    Shape2D* shape = m_PickedShape;
    if (shape == nullptr || shape->m_PickedLine == nullptr)
        return false;
    if (shape->type != ElementType::PatternOutline && shape->type != ElementType::InternalShape)
        return false;
    if (dynamic_cast<PipingPattern*>(shape) != nullptr)
        return false;
    const Line& line = *shape->m_PickedLine;
    if (line.GetKind() == LineKind::CubicBezier)
        return false;
    if (shape->m_SplitPositions.empty() && IsPickedPositionCrowded(*shape, line))
        return false;
    // The insertion checks the ends again for every split point and keeps the outline valid.
    return InsertPointsWithUndo(shape, nullptr);
}

} // namespace Velira
