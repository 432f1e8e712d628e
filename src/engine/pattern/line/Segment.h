#pragma once

#include "engine/core/math/Vector.h"
#include "engine/pattern/line/UBPOnSegmentList.h"

#include <QtCore/QtGlobal>
#include <vector>

namespace Velira {

class Line;
class ParametricLine;
class Pattern;
class SegmentSet;
class Shape2D;

// A piece of one shape's outline between two outline positions, cut where something must meet the
// mesh exactly (seam-line ends, internal-line ends, notches). It carries the boundary points that
// become the mesh vertices along it: its two end points, shared with its neighbours, and pointCount
// evenly spaced interior points. Segments sewn together share a SegmentSet so that both sides get
// the same number of points.
class Segment
{
public:
    // start < end. Without keepDefaults the segment spans start..end with length * pointDensity
    // interior points; with it, it spans 0..1 with none and describes its extent by its points.
    // line is the line at the middle of start..end in either case. The set is not stored.
    Segment(float startPosition, float endPosition, bool forward, Pattern* ownerPattern, Shape2D* ownerShape,
            SegmentSet* ignoredSet, bool keepDefaults, bool outside, float pointDensity);
    Segment(float startPosition, float endPosition, Line* onLine, bool forward, Pattern* ownerPattern,
            Shape2D* ownerShape);
    // The other's geometry (start, end, direction, pattern, shape, line); no points, set or mesh.
    explicit Segment(const Segment& other);
    Segment& operator=(const Segment&) = delete;
    virtual ~Segment() = default;

    // |start - end| times the outline length of the shape; 0 without a shape.
    float GetLength() const;
    // The length over the gaps (pointCount + 1); measured, the least distance between consecutive
    // root positions of the points.
    float GetPointSpacing(bool measured) const;
    qint32 GetMeshIndex(int index) const;
    float GetFirstPosition() const;
    float GetLastPosition() const;
    // Global position at outline position x, between the points around it (the last matching span).
    vec2 GetPointAtPosition(float x) const;
    // The part of the parametric line this segment covers, as fractions of the parametric line.
    bool GetOverlap(const ParametricLine& parametricLine, float& from, float& to) const;
    // The root that ends both segments, or none.
    UBP* GetCommonEndPoint(const Segment& other) const;
    // Same number of points, each of this one's roots found among the other's.
    bool HasSamePoints(const Segment& other) const;

    float start = 0.f;
    float end = 1.f;
    bool isForward = true;
    Line* line = nullptr;
    SegmentSet* set = nullptr;
    Pattern* pattern = nullptr;
    Shape2D* shape = nullptr;
    qint32 pointCount = 0;
    std::vector<qint32> meshIndexes;
    UBPOnSegmentList points{true};
    bool isOutside = false;
    // Made by a cut that inserted a new point (SegmentSet::Split with locate): such pieces leave the
    // seam lines' covered segments once the seams are aligned.
    bool isSplit = false;
};

} // namespace Velira
