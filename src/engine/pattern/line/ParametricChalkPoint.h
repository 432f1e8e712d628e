#pragma once

#include "engine/pattern/line/Point.h"

namespace Velira {

class ParametricPoint;

// A point of a chalk shape (a marking drawn on the simulated garment): a Point that also remembers
// where it sits on one pattern's cloth mesh, so that it gives its 2D position in the pattern window
// and its 3D position on the draped cloth, lifted along the triangle's normal so that the chalk
// stays visible. Attached when it has a pattern and a triangle.
class ParametricChalkPoint : public Point
{
public:
    // For the shape builder: not attached (triangle -1) whatever triangle says, until
    // UpdateAttachment runs.
    ParametricChalkPoint(Pattern* anchorPattern, const vec2& pointPosition, qint32 triangle, const vec3& anchorWeights,
                         qint32 pointKind);
    ParametricChalkPoint(Pattern* anchorPattern, const vec2& pointPosition, qint32 triangle, const vec3& anchorWeights,
                         qint32 pointKind, const std::vector<vec2>& pointSizePositions);
    // One point per picked cloth location of the 3D chalk tool: selected, kind 0, the anchor's
    // triangle and weights.
    explicit ParametricChalkPoint(const ParametricPoint& anchor);
    // The other point's fields, not attached (the copier sets the pattern when it has one).
    explicit ParametricChalkPoint(const Point& other);
    // An empty point for ReadWithPatternIndex.
    ParametricChalkPoint() = default;
    ~ParametricChalkPoint() override = default;

    void Write(FILE* stream) const override;
    // The owner becomes the pattern.
    bool Read(FILE* stream, unsigned int fileVersion, Pattern* owner) override;
    void UpdateAttachment() override;
    bool IsAttached() const override;
    Pattern* GetAttachedPattern() const override;
    vec2 GetAttachedPosition2D() const override;
    // The cloth point plus the half normal; (0, 0, 0) plus the offset for a triangle the pattern's
    // mesh does not hold.
    vec3 GetAttachedPosition3D() const override;
    void EmitVertex2D() const override;
    void EmitVertex3D() const override;

    // Half the unit normal of the triangle on the 3D cloth (the pattern is required); nothing for a
    // triangle the 3D mesh does not hold.
    void UpdateNormalOffset();
    // The older chalk-shape record: the point record, a pattern index into patterns (from
    // baseIndex), then the anchor. The index comes from the file: one that does not name a pattern
    // of the list makes it answer false (a corrupted file), as does a short read.
    bool ReadWithPatternIndex(FILE* stream, unsigned int fileVersion, const std::vector<Pattern*>& patterns,
                              qint32 baseIndex);

    Pattern* pattern = nullptr;
    qint32 triangleIndex = -1;
    vec2 patternPosition;
    vec3 weights;
    vec3 normalOffset;

private:
    bool ReadAnchor(FILE* stream);
};

} // namespace Velira
