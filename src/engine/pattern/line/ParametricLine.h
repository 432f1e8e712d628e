#pragma once

#include "engine/core/Element.h"
#include "engine/core/math/Vector.h"

#include <QtCore/QtGlobal>
#include <cstdio>
#include <vector>

namespace Velira {

class Line;
class Pattern;
class Shape2D;
class Transformer;

// A line along part of a shape's outline: from a local position on a start line to one on an end
// line, in the outline's direction or against it. It is no curve of its own: its span, length and
// points are derived from the outline whenever they are asked for, so it follows every edit of the
// outline. The shape and the lines belong to the shape and are only pointed at.
//
// Positions: an outline position is a fraction 0 to 1 of the outline (0 and 1 the same point on a
// closed outline). The queries that take useSegments measure either along the outline lines
// (outline mode: positions from the lines, the outline length) or along the meshed outline
// segments (segment mode: the positions last fixed by the owner of the segments, the outline's
// boundary length).
class ParametricLine : public Element
{
public:
    Shape2D* shape = nullptr;
    Line* startLine = nullptr;
    Line* endLine = nullptr;
    float startPosition = 0.f; // local 0 to 1 on startLine
    float endPosition = 0.f;   // local 0 to 1 on endLine
    bool isForward = true;

    // ---- Placing, measuring, moving, copying and storing ----------------------------------------
    // Unplaced: no shape, nothing selected, a full loop allowed, the default colour.
    ParametricLine();
    ~ParametricLine() override = default;

    // Selected while any part is: the start (1), the end (2) or the whole line (3).
    bool IsSelected() const override;
    void Select() override;
    void Deselect() override;

    // Rebuilds the line on copies of its shape: the shape at the source's index in oldShapes
    // becomes the one at that index in newShapes, the lines those at the source lines' indices.
    virtual void CopyOntoShapes(const std::vector<Shape2D*>& oldShapes, const ParametricLine& source,
                                const std::vector<Shape2D*>& newShapes);
    // The same with pattern lists; the source may lie on an internal shape of its pattern.
    virtual void CopyOntoPatterns(const std::vector<Pattern*>& oldPatterns, const ParametricLine& source,
                                  const std::vector<Pattern*>& newPatterns);
    // Resets the line as the constructor does, places it and normalises its ends.
    virtual void Set(Shape2D* onShape, Line* fromLine, Line* toLine, float fromParameter, float toParameter,
                     bool forward);
    // Places the line and normalises its ends, keeping colour, selection and the other state.
    void Reposition(Shape2D* onShape, Line* fromLine, Line* toLine, float fromParameter, float toParameter,
                    bool forward);
    // Snaps parameters within 0.001 of a line end onto it, and keeps the start at the beginning and
    // the end at the end of a line in the direction of travel.
    void NormalizeEndPoints();
    // Moves the end while the line is drawn; once the end leaves the start, coinciding ends mean
    // the full loop.
    void SetEnd(Line* line, float parameter);
    // Shifts the chosen ends by delta (-1 to 1) outline fractions.
    void MoveEnds(bool moveStart, bool moveEnd, float delta);
    void SetSegmentOutlineStart(float position) { m_SegmentOutlineStart = position; }
    void SetSegmentOutlineEnd(float position) { m_SegmentOutlineEnd = position; }

    bool IsValid(bool useSegments) const;
    bool IsFullLoop(bool useSegments) const;
    // The part of the outline covered, 0 to 1.
    float GetSpan(bool useSegments) const;
    // The distance from outline position a to b going forward (or backward), 0 to 1.
    static float WrappedSpan(float a, float b, bool forward);
    // Millimetres; 0 for an invalid line.
    float GetLength(bool useSegments) const;
    // The outline position at fraction t along the line; exactly the ends near t = 0 and 1.
    float ToOutlineParameter(float t, bool useSegments) const;
    // The line and local position a distance (millimetres) along the line from its start or back
    // from its end; nothing when the line is not placed.
    void FindPositionFromStart(float distance, Line*& line, float& parameter) const;
    void FindPositionFromEnd(float distance, Line*& line, float& parameter) const;
    bool ContainsOutlinePosition(float x, bool inclusive, bool useSegments) const;
    // Lies on onShape and holds the whole of line (its start, middle and end, ends included).
    bool CoversLine(const Shape2D* onShape, const Line* line) const;
    // 1 the start, 2 the end (within radius of the global point), 3 the line (x, the outline
    // position under the cursor, lies on it), else 0.
    int HitTest(const vec2& point, float x, float radius) const;
    // Both ends, in global coordinates, lie in the box.
    bool IsInsideRect(const vec2& least, const vec2& most) const;
    // For a line that holds an end: the start's and the end's outline positions, -1 for the end it
    // does not hold.
    void CollectEndPositionsOnLine(const Line* line, std::vector<float>& starts, std::vector<float>& ends) const;

    // Reads the stored record (text up to version 49, binary after) onto the pattern at baseIndex
    // plus the stored position among root's children. False when the record is damaged or does
    // not fit the garment.
    bool Read(FILE* stream, unsigned int fileVersion, Transformer* root, int baseIndex);
    void WriteBinary(FILE* stream) const;
    // Reads the binary record onto a shape the caller knows, skipping the stored path.
    bool ReadBinaryOnShape(FILE* stream, unsigned int fileVersion, Shape2D* onShape);

    // ---- Cached outline positions set from matched segments ------------------------------------
    // Store the cached (segment-mode) positions of the start and the end. On a closed outline the
    // start keeps off the outline's far end in the line's direction (a forward start of 1 becomes
    // 0, a backward start of 0 becomes 1) and the end off its near end (a forward end of 0 becomes
    // 1, a backward end of 1 becomes 0).
    void SetStartOutlinePosition(float position);
    void SetEndOutlinePosition(float position);
    // ---------------------------------------------------------------------------------------

    // ---- On the pattern mesh, and drawing -----------------------------------------------------
    // The two ends on the simulated cloth (the pattern's 3D positions), from the lines' mesh
    // strips: arc fractions, or line parameters with useParameters. Nothing is written when an end
    // line has no mesh points.
    void GetEndPoints3D(vec3& start, vec3& end, bool useParameters, const Pattern* pattern) const;
    // The length measured along the pattern's flat 2D mesh (the outline length share on a pattern
    // outline and for a full loop).
    float GetMeshLength() const;
    // The line along the outline under the shape's global matrix, with its end points.
    void Draw2D(float startSize, float endSize, const vec3& startColour, const vec3& endColour, float lineWidth,
                const vec3& lineColour, float alpha) const;
    // The line's course over the cloth (the pattern's 3D positions), as Draw3D draws it; false,
    // points empty, when the line cannot be followed on the mesh.
    bool CollectPoints3D(bool useParameters, std::vector<vec3>& points) const;
    // A strip along the cloth, one unit in front of it, with the end points when asked.
    void Draw3D(bool drawEnds, bool useParameters) const;
    // ---------------------------------------------------------------------------------------

    vec3 m_Color{184.f / 255.f, 38.f / 255.f, 71.f / 255.f};
    // 0 nothing, 1 the start, 2 the end, 3 the whole line.
    qint32 m_SelectionPart = 0;
    // On a closed outline coinciding ends mean the whole outline (else an empty line).
    bool m_FullLoopAllowed = true;
    float m_SegmentOutlineStart = 0.f;
    float m_SegmentOutlineEnd = 0.f;

protected:
    // The constructor's state.
    void ResetPlacement();
    // Takes the source's lines by their indices on the target (a copy of the source's shape), its
    // parameters and direction.
    void PlaceAsCopyOf(Shape2D* target, const ParametricLine& source);

private:
    // The start and end positions in the mode.
    void GetEnds(bool useSegments, float& s, float& e) const;
    bool IsOutlineClosed() const;
    // The line and local position a signed distance (millimetres, positive with the outline) from
    // local position t on from, wrapping into 0 to 1.
    void FindPositionAlongOutline(const Line* from, float t, float distance, Line*& line, float& parameter) const;
    // Reads colour, line indices, parameters and direction onto the placed shape.
    bool ReadPlacement(FILE* stream, bool binary, unsigned int fileVersion);
};

// ---- The mesh strip of a line, as the parametric lines walk it ----------------------------------
// The mesh segment of a line that holds line parameter t, in the line's arc fractions (or its mesh
// point parameters with useParameters); 0 without a strip, the last segment past the end.
unsigned FindMeshSegmentAt(float t, const Line& line, bool useParameters);
// Position of t inside mesh segment i, 0 to 1 (0 for a segment shorter than 0.001, 1 past its end).
float MeshSegmentFraction(unsigned i, const Line& line, float t, bool useParameters);

// Snaps the line's start to the ends of the listed lines and its end to their starts, within
// threshold millimetres along the outline.
void SnapParametricLineEnds(const std::vector<ParametricLine*>& lines, ParametricLine& line, float threshold);
// Deselects each selected line; the others get their whole line selected (not their flag).
void ToggleParametricLineSelection(const std::vector<ParametricLine*>& lines);

} // namespace Velira
