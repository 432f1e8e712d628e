#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QStringList>

#include <vector>

namespace Velira {

class GradeRuleTable;
struct GradePoint;

// Point kinds of DXF lines and of the outlines made from them. A turn point is a corner the file
// marks as one (a POINT on layer 2): it stays a corner however smoothly the line runs through it,
// and leaves the conversion as a plain corner.
namespace DXFPointKind {
inline constexpr quint32 Corner = 0;
inline constexpr quint32 Turn = 1;
inline constexpr quint32 Curve = 2;
} // namespace DXFPointKind

// One line of a DXF block (a polyline, a LINE entity, or a line the conversion made), held by value.
// Lengths are in block units: the file's numbers times the import scale. Two points meet when they
// lie less than 0.1 apart and coincide when less than 1e-5.
class DXFLine
{
public:
    static constexpr float kMeetDistance = 0.1f;
    static constexpr float kCoincideDistance = 1e-5f;
    // Corner points closer than this are thinned, and so are the points of a curve run.
    static constexpr float kThinDistance = 0.55f;
    // The code-250 marks of the program's export: the piece outline, an internal shape or graphic,
    // and a placeholder drawn on the piece.
    static constexpr qint32 kOutlineMark = 2;
    static constexpr qint32 kInternalShapeMark = 1;
    static constexpr qint32 kPlaceholderMark = 0;

    // No points, open, layer 8, attribute 0.
    DXFLine() = default;
    // Every point a corner, no graded positions.
    DXFLine(std::vector<vec2> linePoints, bool isClosed, qint32 lineLayer, qint32 lineAttribute);

    // At least 3 points, and the closed flag set or the ends meeting.
    bool IsClosed() const;
    // The lengths between consecutive points plus the way back to the first; 0 below 2 points.
    float Perimeter() const;

    // Prepares the line for pattern geometry: thins chains of corner points closer than 0.55, turns
    // smooth chains of short corner segments into curve points and thins every run of curve points
    // between two corners. The thinned corners leave the line at once; on success the line's kinds
    // become the detected ones and outPoints/outKinds hold the result, whose first point is a
    // corner and, in open mode when the ends do not meet, whose last point is a corner too. False,
    // outputs untouched, when too few points or no corner remain (3 closed, 2 open).
    bool ClassifyPoints(std::vector<vec2>& outPoints, std::vector<quint32>& outKinds, bool closedMode);

    // Gives every point its position in each size: the first grade point within 0.1 whose rule the
    // table holds decides, the offsets of that rule per size added to the point (the point itself
    // for a size the rule lacks). Points no such grade point meets keep an empty list.
    void ApplyGradeRules(const GradeRuleTable& table, const std::vector<GradePoint>& gradePoints,
                         const QStringList& sizes);

    std::vector<vec2> points;
    // One per point: DXFPointKind::Corner or DXFPointKind::Curve.
    std::vector<quint32> kinds;
    bool closed = false;
    // The AAMA layer the line was read from; 8 for LINE entities and for the lines the conversion
    // makes.
    qint32 layer = 8;
    // Set on the line chosen as the outline.
    bool used = false;
    // The polyline's code-250 value; 1 for lines made from circles, 0 for lines the conversion makes.
    // The program's export marks its internal shapes with kInternalShapeMark there.
    qint32 attribute = 0;
    // Per point, its position in every size, in size order; empty until grading.
    std::vector<std::vector<vec2>> graded;
};

} // namespace Velira
