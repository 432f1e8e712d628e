#pragma once

#include "engine/core/Element.h"
#include "engine/core/math/Vector.h"

#include <cstdio>

namespace Velira {

class Line;
class PatternList;
class Shape2D;
class Transformer;

// A line along part of a shape's outline: from a local position on a start line to one on an end
// line, in the outline's direction or against it.
class ParametricLine : public Element
{
public:
    Shape2D* shape = nullptr;
    Line* startLine = nullptr;
    Line* endLine = nullptr;
    float startPosition = 0.f; // local 0 to 1 on startLine
    float endPosition = 0.f;   // local 0 to 1 on endLine
    bool isForward = true;

    // ---- Placement, outline positions and the stored record -------------------------------
    // The colour a placed line starts with, (184, 38, 71) / 255.
    static vec3 DefaultColour() { return vec3(184.f / 255.f, 38.f / 255.f, 71.f / 255.f); }

    // Forgets the placement and goes back to the state of a new line: no shape or lines, state 0,
    // default colour, cached positions 0, full loops allowed.
    void ClearPlacement();
    // ClearPlacement, then the six values, then NormalizeEndPoints.
    virtual void Set(Shape2D* onShape, Line* start, Line* end, float startLocal, float endLocal, bool forward);
    // Local positions within 0.001 of 0 or 1 become exactly that; a start at the far end of its
    // line in the direction of travel moves onto the following line, an end at the near end onto
    // the preceding one (around a closed outline; never past the ends of an open one).
    void NormalizeEndPoints();
    // ClearPlacement, then the source's placement carried over to the pattern at the same place of
    // newPatterns: the same line indexes, local positions and direction. Nothing is placed when
    // the source's shape is not a pattern of oldPatterns or the lists differ there.
    virtual void RebindFrom(const PatternList& oldPatterns, const ParametricLine& source, int ignored,
                            const PatternList& newPatterns);
    // The same, also for a source on an internal shape (the internal shape at the same place of
    // the pattern at the same place).
    virtual void RebindWithInternalShapes(const PatternList& oldPatterns, const ParametricLine& source,
                                          const PatternList& newPatterns);

    // useCached reads the cached outline positions instead of computing them from the lines.
    bool IsValid(bool useCached) const;
    bool IsFullLoop(bool useCached) const;
    // The fraction of the outline covered: 0 when invalid, 1 for a full loop.
    float GetSpan(bool useCached) const;
    // The distance 0 to 1 from outline position from to to in the direction.
    static float WrappedSpan(float from, float to, bool forward);
    // The outline position at fraction t along the line (exactly its start or end within 0.001).
    float ToOutlineParameter(float t, bool useCached) const;
    // Whether outline position x lies on the line, its ends included or not; on a closed outline
    // the positions 0 and 1 are the same point.
    bool ContainsPosition(float x, bool inclusive, bool useCached) const;

    // The binary record: the path to the shape (the pattern's index, and the internal shape's
    // index before it), colour, line indexes, local positions and direction.
    void Write(FILE* stream) const;
    // Reads the record of the file version (text up to 49); the patterns are the children of root
    // from baseIndex on. False for a corrupted record: a short read, or a path or line index that
    // names nothing.
    bool Read(FILE* stream, unsigned int fileVersion, Transformer* root, int baseIndex);
    // Reads the binary record onto a shape the caller knows, skipping the stored path.
    bool ReadBinaryOnShape(FILE* stream, Shape2D* onShape);
    // The outline positions of the two ends: the cached ones, or computed from the lines.
    void GetEndPositions(bool useCached, float& start, float& end) const;

    vec3 colour = DefaultColour();
    // 0 normal, 1 start hovered, 2 end hovered, 3 highlighted.
    int state = 0;
    bool allowFullLoop = true;
    float startOutlinePosition = 0.f;
    float endOutlinePosition = 0.f;
    // ---------------------------------------------------------------------------------------

protected:
    // Places the line on onShape's outline lines at the indexes (false, nothing changed, when one
    // is missing).
    bool PlaceOnLines(Shape2D* onShape, qint32 startIndex, qint32 endIndex);
    // The source's placement carried over to target: its lines by index, local positions and
    // direction (a failed check when target lacks the lines).
    bool TakePlacement(Shape2D* target, const ParametricLine& source);

private:
    bool IsOutlineClosed() const;
    // The colour, line indexes, local positions and direction of the binary record.
    bool ReadPlacementFields(FILE* stream, qint32& startIndex, qint32& endIndex);
};

} // namespace Velira
