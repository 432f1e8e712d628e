#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/SymmetricElement.h"

#include <QtCore/QtGlobal>
#include <cstdio>
#include <vector>

class QPainter;
class QXmlStreamWriter;

namespace Velira {

class DisplayStatePointLine;
class Pattern;

// A vertex of a 2D shape: an outline corner, an end of an internal line or a control point of a
// curve. Besides its current position it keeps one position per graded size, so that switching
// the displayed size only copies a stored position. Twins (points of a mirrored shape) share the
// same local coordinates: the twin shape's own transform does the mirroring.
//
// Invariant: every constructor that takes a position, the copy and Read leave sizePositions with
// at least one entry; only the default constructor leaves it empty, and Read always follows it.
class Point : public SymmetricElement
{
public:
    Point();
    Point(const vec2& pointPosition, bool isSelected);
    Point(const vec2& pointPosition, bool isSelected, qint32 pointKind);
    Point(const vec2& pointPosition, bool isSelected, const std::vector<vec2>& pointSizePositions);
    Point(const vec2& pointPosition, bool isSelected, qint32 pointKind, const std::vector<vec2>& pointSizePositions);
    // A new element with the other's fields; the twin is not copied.
    Point(const Point& other);
    Point& operator=(const Point&) = delete;
    ~Point() override = default;

    // The record: position, size count, size positions.
    virtual void Write(FILE* stream) const;
    // Reads the record of the given file version; false when the stream ends early or its size
    // count does not fit in the rest of the stream. The plain point ignores the owner.
    virtual bool Read(FILE* stream, unsigned int fileVersion, Pattern* owner);
    // The attachment hooks of points anchored on a pattern's cloth; a plain point is not attached.
    virtual void UpdateAttachment();
    virtual bool IsAttached() const;
    virtual Pattern* GetAttachedPattern() const;
    virtual vec2 GetAttachedPosition2D() const;
    virtual vec3 GetAttachedPosition3D() const;
    virtual void EmitVertex2D() const;
    virtual void EmitVertex3D() const;

    // Sets the position (the size positions stay); alsoTwin sets the same position on a twin point.
    void SetPosition(const vec2& newPosition, bool alsoTwin);
    // Moves the position and every size position; alsoTwin moves a twin point by the same offset
    // (once: never the twin's twin).
    void Move(const vec2& offset, bool alsoTwin);
    // Maps the position and every size position; the twin is not touched.
    void Transform(const Matrix3& matrix);
    using SymmetricElement::Transform;
    // Copies the size position of that size into the position; past the end the last one.
    void SelectSizePosition(int sizeIndex);

    // One OpenGL point in the style of the point's state.
    void DrawGL(const DisplayStatePointLine& style) const;
    // A dot in colour (0 to 255 per component), with a white centre unless the point is selected
    // and not highlighted.
    void DrawWithPainter(QPainter& painter, const vec3& colour255) const;
    // Where the point lies in graded size k: its k-th size position, past the end its last one; in
    // no size (k below 0) or without size positions, where it is shown.
    vec2 PositionInSize(int sizeIndex) const;
    // <Point X=".." Y=".."/> at its position in the size.
    void WriteXml(QXmlStreamWriter& writer, int sizeIndex = -1) const;

    vec2 position;
    std::vector<vec2> sizePositions;
    // 0 outline corner; above 0 a curve control point (1 quadratic, 2 curve through points or
    // Bezier, 3 Bezier from interchange records, 4 arc).
    qint32 kind = 0;
    // Position in the shape's point list, written by the shape's renumbering.
    qint32 m_Index = 0;
    // Carried and copied, not interpreted here.
    qint32 auxIndex = 0;
    // Ids of the line edges that use the point; carried and copied, not interpreted here.
    std::vector<qint32> auxValues;

private:
    void InitializeState(const vec2& pointPosition, bool isSelected, qint32 pointKind,
                         const std::vector<vec2>& pointSizePositions);
};

} // namespace Velira
