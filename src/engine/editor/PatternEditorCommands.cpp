#include "engine/editor/PatternEditor.h"

#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

#include <algorithm>
#include <limits>

namespace Velira {

namespace {

// The line's drawing in global positions: its samples for a curve, its two ends otherwise.
void AppendLinePath(const Line& line, const Matrix3& global, QPainterPath& path, bool first)
{
    std::vector<vec2> points = line.m_Samples;
    if (points.size() < 2 && line.m_StartPoint != nullptr && line.m_EndPoint != nullptr)
        points = {line.m_StartPoint->position, line.m_EndPoint->position};
    for (std::size_t k = 0; k < points.size(); ++k) {
        const vec2 at = global.TransformPoint(points[k]);
        if (k == 0 && first)
            path.moveTo(at.x, at.y);
        else
            path.lineTo(at.x, at.y);
    }
}

void AppendShapePath(const Shape2D& shape, QPainterPath& path)
{
    const Matrix3 global = shape.GetGlobalMatrix();
    bool first = true;
    for (const Line* line : shape.m_LineList) {
        AppendLinePath(*line, global, path, first);
        first = false;
    }
}

} // namespace

bool PatternEditor::IsOperationInProgress() const
{
    switch (editMode) {
    case EditMode::PastePlacement:
        return true;
    case EditMode::SegmentSewing:
    case EditMode::OneToNSegmentSewing:
        // A line is chosen with each click; no click point is kept.
        return m_FinishedLineCount != 0;
    case EditMode::FreeSewing:
    case EditMode::OneToNFreeSewing:
        return !m_SewingClicks.empty();
    default:
        // A line or shape being drawn point by point.
        return !m_InputPoints.empty() || (m_ToolAction != nullptr && m_ToolAction->IsBusy());
    }
}

void PatternEditor::PrintPatterns(QPainter& painter, int width, int height) const
{
    QPainterPath path;
    for (const Pattern* pattern : patterns) {
        AppendShapePath(*pattern, path);
        for (const Shape2D* inner : pattern->InternalShapes)
            AppendShapePath(*inner, path);
    }
    const QRectF bounds = path.boundingRect();
    if (path.isEmpty() || bounds.width() <= 0.0 || width <= 0 || height <= 0)
        return;
    // The page keeps the patterns' horizontal extent, with a small margin.
    const double margin = 0.05 * width;
    const double scale = (width - 2.0 * margin) / bounds.width();
    painter.save();
    painter.translate(width / 2.0, height / 2.0);
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    QPen pen(Qt::black, 0.0, Qt::SolidLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

} // namespace Velira
