/*
 * Describes a directed stretch of a shape's outline by two ends, each a line plus a parameter from
 * 0 to 1 on it, and a direction. Most queries first turn the ends into outline parameters, where 0
 * to 1 runs over the whole outline, and wrap past 1 when the outline is closed. A second pair, the
 * segment outline positions, takes the ends' place when useSegments is set. Setting or moving an
 * end finishes with NormalizeEndPoints, whereas copying and reading take positions as stored and
 * find lines by their index in the outline.
 */
#include "engine/pattern/line/ParametricLine.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/TextRecord.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_parametricline {

// Line parameters this close to a line end are that end.
constexpr float kEndSnap = 0.001f;

// Renumbers a node and every node below it (a shape renumbers its children, points and lines), so
// that line indices (m_Index) are current.
void RenumberShape(Transformer& node)
{
    node.RenumberChildren();
    for (Transformer* child : node.children) {
        if (child != nullptr)
            RenumberShape(*child);
    }
}

// The outline line at a stored index, or none.
Line* LineAt(const Shape2D& shape, qint32 index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= shape.m_LineList.size())
        return nullptr;
    return shape.m_LineList[static_cast<std::size_t>(index)];
}

int IndexOf(const LineList& lines, const Line* line)
{
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it != lines.end() ? static_cast<int>(it - lines.begin()) : -1;
}

// Compares addresses without dereferencing item, so a pointer to a destroyed or foreign object
// simply gives -1 if it is not in the list.
template <typename T>
int IndexOf(const std::vector<T*>& list, const void* item)
{
    const auto it = std::find(list.begin(), list.end(), item);
    return it != list.end() ? static_cast<int>(it - list.begin()) : -1;
}

} // namespace detail_parametricline

using namespace detail_parametricline;

ParametricLine::ParametricLine()
{
    ResetPlacement();
}

// startPosition, endPosition and isForward keep their values, so whoever places the line
// afterwards has to set them. With shape null, the line counts as invalid and has no length.
void ParametricLine::ResetPlacement()
{
    shape = nullptr;
    startLine = nullptr;
    endLine = nullptr;
    m_SelectionPart = 0;
    m_FullLoopAllowed = true;
    m_Color = vec3(184.f / 255.f, 38.f / 255.f, 71.f / 255.f);
    m_SegmentOutlineStart = 0.f;
    m_SegmentOutlineEnd = 0.f;
}

bool ParametricLine::IsSelected() const
{
    return m_SelectionPart != 0;
}

void ParametricLine::Select()
{
    Element::Select();
    // HitTest answers the same 3 for a hit between the ends, and 1 or 2 for the start or the end.
    m_SelectionPart = 3;
}

void ParametricLine::Deselect()
{
    Element::Deselect();
    m_SelectionPart = 0;
}

void ParametricLine::Set(Shape2D* onShape, Line* fromLine, Line* toLine, float fromParameter, float toParameter,
                         bool forward)
{
    ResetPlacement();
    Reposition(onShape, fromLine, toLine, fromParameter, toParameter, forward);
}

// Unlike Set, this keeps the colour, the selection, the segment positions and the full-loop flag,
// so an existing line can be moved without losing them.
void ParametricLine::Reposition(Shape2D* onShape, Line* fromLine, Line* toLine, float fromParameter, float toParameter,
                                bool forward)
{
    shape = onShape;
    startLine = fromLine;
    endLine = toLine;
    startPosition = fromParameter;
    endPosition = toParameter;
    isForward = forward;
    NormalizeEndPoints();
}

bool ParametricLine::IsOutlineClosed() const
{
    return shape != nullptr && shape->m_LineList.IsClosed();
}

void ParametricLine::NormalizeEndPoints()
{
    if (shape == nullptr)
        return;
    // Snapping comes first because the moves below compare with exactly 0 and 1. An end at 0.9995
    // becomes 1 and can then move on.
    for (float* t : {&startPosition, &endPosition}) {
        if (std::fabs(*t) < kEndSnap)
            *t = 0.f;
        else if (std::fabs(*t - 1.f) < kEndSnap)
            *t = 1.f;
    }
    const LineList& lines = shape->m_LineList;
    const bool closed = lines.IsClosed();
    const int count = static_cast<int>(lines.size());
    // Moves an end onto the neighbouring line, unless it is at the open outline's own end.
    const auto move = [&](Line*& line, float& t, bool toNext) {
        const int index = IndexOf(lines, line);
        if (index < 0)
            return;
        // The last line of an open outline has no next line and the first has no previous one, so
        // the end stays.
        if (!closed && index == (toNext ? count - 1 : 0))
            return;
        line = lines[static_cast<std::size_t>(toNext ? (index + 1) % count : (index + count - 1) % count)];
        t = toNext ? 0.f : 1.f;
    };
    if (isForward && startPosition == 1.f)
        move(startLine, startPosition, true);
    else if (!isForward && startPosition == 0.f)
        move(startLine, startPosition, false);
    // The end mirrors the start: going forward it steps back from a parameter of 0, going backward
    // it steps on from a parameter of 1.
    if (isForward && endPosition == 0.f)
        move(endLine, endPosition, false);
    else if (!isForward && endPosition == 1.f)
        move(endLine, endPosition, true);
}

// While a full loop is not allowed, coinciding ends mean an empty line. Moving the end to a
// different point lifts that, so bringing it back to the start later counts as a full loop. Points
// are compared, not lines and parameters, because a corner can be named on either of its two
// lines.
void ParametricLine::SetEnd(Line* line, float parameter)
{
    if (!m_FullLoopAllowed && line != nullptr && endLine != nullptr) {
        const vec2 next = line->GetPointAt(parameter);
        const vec2 current = endLine->GetPointAt(endPosition);
        if (next.x != current.x || next.y != current.y)
            m_FullLoopAllowed = true;
    }
    endLine = line;
    endPosition = parameter;
    NormalizeEndPoints();
}

void ParametricLine::MoveEnds(bool moveStart, bool moveEnd, float delta)
{
    if (shape == nullptr || startLine == nullptr || endLine == nullptr)
        return;
    const bool closed = IsOutlineClosed();
    const auto move = [&](Line*& line, float& t) {
        float p = line->ToOutlineParameter(t) + delta;
        if (p >= 1.f)
            p = closed ? p - 1.f : 1.f;
        if (p < 0.f)
            p = closed ? p + 1.f : 0.f;
        float local = 0.f;
        // If no line is found at the new position, the end keeps its old line and parameter
        // together.
        if (Line* found = shape->m_LineList.FindLineAt(p, local)) {
            line = found;
            t = local;
        }
    };
    if (moveStart)
        move(startLine, startPosition);
    if (moveEnd)
        move(endLine, endPosition);
    NormalizeEndPoints();
}

// The one place where useSegments picks the pair of ends. An end without a line counts as outline
// parameter 0.
void ParametricLine::GetEnds(bool useSegments, float& s, float& e) const
{
    if (useSegments) {
        s = m_SegmentOutlineStart;
        e = m_SegmentOutlineEnd;
        return;
    }
    s = startLine != nullptr ? startLine->ToOutlineParameter(startPosition) : 0.f;
    e = endLine != nullptr ? endLine->ToOutlineParameter(endPosition) : 0.f;
}

// Equal ends are valid on a closed outline with the full loop allowed, and invalid on an open one.
// The lines must be set even when the segment pair is asked for.
bool ParametricLine::IsValid(bool useSegments) const
{
    if (shape == nullptr || shape->GetPattern() == nullptr || startLine == nullptr || endLine == nullptr)
        return false;
    float s = 0.f;
    float e = 0.f;
    GetEnds(useSegments, s, e);
    if (s == e && !m_FullLoopAllowed)
        return false;
    if (IsOutlineClosed()) {
        // 0 and 1 are the same point of a closed outline, so this pair is a loop or nothing, just
        // like equal ends.
        const bool wholeOutline = (s == 0.f && e == 1.f) || (s == 1.f && e == 0.f);
        return !wholeOutline || m_FullLoopAllowed;
    }
    return s != e;
}

// Equal ends, or 0 paired with 1, cannot tell a whole turn from an empty line by themselves;
// m_FullLoopAllowed decides.
bool ParametricLine::IsFullLoop(bool useSegments) const
{
    if (!IsOutlineClosed())
        return false;
    float s = 0.f;
    float e = 0.f;
    GetEnds(useSegments, s, e);
    if (s == e || (s == 0.f && e == 1.f) || (s == 1.f && e == 0.f))
        return m_FullLoopAllowed;
    return false;
}

float ParametricLine::GetSpan(bool useSegments) const
{
    if (!IsValid(useSegments))
        return 0.f;
    // Has to come before WrappedSpan, which gives 0 for equal ends and would make a full loop look
    // empty.
    if (IsFullLoop(useSegments))
        return 1.f;
    float s = 0.f;
    float e = 0.f;
    GetEnds(useSegments, s, e);
    return WrappedSpan(s, e, isForward);
}

// The share of the outline from a to b in the given direction. From 0.9 to 0.2 it is 0.3 forward
// (-0.7 + 1) and 0.7 backward. Both inputs must lie in 0 to 1, since one turn at most is added.
float ParametricLine::WrappedSpan(float a, float b, bool forward)
{
    float d = forward ? b - a : a - b;
    if (d < 0.f)
        d += 1.f;
    vlAssert(d >= 0.f && d <= 1.f, __FILE__, __LINE__);
    return d;
}

float ParametricLine::GetLength(bool useSegments) const
{
    if (shape == nullptr)
        return 0.f;
    // Each pair of ends goes with its own total: boundaryLength for the segment positions,
    // outlineLength for the line's own ends.
    const float length = useSegments ? shape->m_LineList.boundaryLength : shape->m_LineList.outlineLength;
    return GetSpan(useSegments) * length;
}

// Maps t, 0 at this line's start and 1 at its end, to an outline parameter. Near the ends it
// returns the stored values, free of rounding and wrapping. With a start of 0.9, a forward span of
// 0.3 and t = 0.5, the sum 1.05 wraps to 0.05.
float ParametricLine::ToOutlineParameter(float t, bool useSegments) const
{
    float s = 0.f;
    float e = 0.f;
    GetEnds(useSegments, s, e);
    if (std::fabs(t) < kEndSnap)
        return s;
    if (std::fabs(t - 1.f) < kEndSnap)
        return e;
    const float span = GetSpan(useSegments);
    float p = isForward ? s + t * span : s - t * span;
    if (p < 0.f)
        p += 1.f;
    if (p > 1.f)
        p -= 1.f;
    return p;
}

// A positive distance runs from the start into the line, whichever way the line goes.
void ParametricLine::FindPositionFromStart(float distance, Line*& line, float& parameter) const
{
    FindPositionAlongOutline(startLine, startPosition, isForward ? distance : -distance, line, parameter);
}

// The signs are the reverse of FindPositionFromStart, so a positive distance again runs into the
// line.
void ParametricLine::FindPositionFromEnd(float distance, Line*& line, float& parameter) const
{
    FindPositionAlongOutline(endLine, endPosition, isForward ? -distance : distance, line, parameter);
}

void ParametricLine::FindPositionAlongOutline(const Line* from, float t, float distance, Line*& line,
                                              float& parameter) const
{
    if (shape == nullptr || from == nullptr)
        return;
    // The total is measured through the global matrix, so distance has to be in global lengths
    // too. The negated test below also turns away a total that is not a number; line and parameter
    // then stay unchanged.
    const float total = shape->m_LineList.GetTotalLength(shape->GetGlobalMatrix());
    if (!(total > 0.f))
        return;
    float p = from->ToOutlineParameter(t) + distance / total;
    // floor wraps in both directions: 0.1 - 0.3 gives -0.2, which becomes 0.8.
    p -= std::floor(p);
    line = shape->m_LineList.FindLineAt(p, parameter);
}

bool ParametricLine::ContainsOutlinePosition(float x, bool inclusive, bool useSegments) const
{
    if (IsFullLoop(useSegments))
        return true;
    float s = 0.f;
    float e = 0.f;
    GetEnds(useSegments, s, e);
    const auto above = [&](float a, float b) { return inclusive ? a >= b : a > b; };
    // A forward line whose start is greater than its end passes the outline's zero, so either
    // condition is enough: from 0.8 to 0.2 it holds 0.9 and 0.1 but not 0.5. Otherwise both
    // conditions must hold. A backward line swaps the roles of the ends.
    const auto contains = [&](float v) {
        if (isForward)
            return s > e ? (above(v, s) || above(e, v)) : (above(v, s) && above(e, v));
        return s < e ? (above(v, e) || above(s, v)) : (above(v, e) && above(s, v));
    };
    if (contains(x))
        return true;
    if (!inclusive || !IsOutlineClosed() || (x != 0.f && x != 1.f))
        return false;
    // 0 and 1 name the same point of a closed outline.
    return contains(x == 0.f ? 1.f : 0.f);
}

// On a closed outline the seam is stored as the value from which the line sets off: 0 going
// forward, 1 going backward. A forward start given as 1 with an end of 0.25 thus reads as 0 to
// 0.25, without a wrap.
void ParametricLine::SetStartOutlinePosition(float position)
{
    if (IsOutlineClosed()) {
        if (isForward && position == 1.f)
            position = 0.f;
        else if (!isForward && position == 0.f)
            position = 1.f;
    }
    m_SegmentOutlineStart = position;
}

// The counterpart for the end, which takes the value at which the line arrives: 1 going forward, 0
// going backward. A forward line from 0.75 to the seam is stored as 0.75 to 1.
void ParametricLine::SetEndOutlinePosition(float position)
{
    if (IsOutlineClosed()) {
        if (isForward && position == 0.f)
            position = 1.f;
        else if (!isForward && position == 1.f)
            position = 0.f;
    }
    m_SegmentOutlineEnd = position;
}

// Answers 1 for the start, 2 for the end, 3 for the stretch between and 0 for a miss. point and
// radius are in global coordinates; x is the outline parameter the caller has found for the point.
// The ends are tried first because they lie on the stretch as well, and the start wins when both
// are within the radius.
int ParametricLine::HitTest(const vec2& point, float x, float radius) const
{
    if (shape == nullptr || startLine == nullptr || endLine == nullptr)
        return 0;
    const Matrix3 global = shape->GetGlobalMatrix();
    const vec2 from = global.TransformPoint(startLine->GetPointAt(startPosition));
    const vec2 to = global.TransformPoint(endLine->GetPointAt(endPosition));
    if (radius > Length(point - from))
        return 1;
    if (radius > Length(point - to))
        return 2;
    return ContainsOutlinePosition(x, true, false) ? 3 : 0;
}

// Tests the two end points alone, so a line that bulges out of the rectangle between them still
// counts as inside. Points on the border count too.
bool ParametricLine::IsInsideRect(const vec2& least, const vec2& most) const
{
    if (shape == nullptr || startLine == nullptr || endLine == nullptr)
        return false;
    const Matrix3 global = shape->GetGlobalMatrix();
    const auto inside = [&](const vec2& p) {
        return least.x <= p.x && p.x <= most.x && least.y <= p.y && p.y <= most.y;
    };
    return inside(global.TransformPoint(startLine->GetPointAt(startPosition))) &&
           inside(global.TransformPoint(endLine->GetPointAt(endPosition)));
}

void ParametricLine::CollectEndPositionsOnLine(const Line* line, std::vector<float>& starts,
                                               std::vector<float>& ends) const
{
    if (line == nullptr || (line != startLine && line != endLine))
        return;
    // -1 marks an end that lies on another line. It keeps both lists equally long, so that entries
    // with the same index belong to the same parametric line.
    starts.push_back(line == startLine ? startLine->ToOutlineParameter(startPosition) : -1.f);
    ends.push_back(line == endLine ? endLine->ToOutlineParameter(endPosition) : -1.f);
}

// The two lists correspond by position: the copy goes onto the new shape at the index the source's
// shape has in oldShapes. If there is no such shape, the line stays reset. oldShapes must not
// contain null.
void ParametricLine::CopyOntoShapes(const std::vector<Shape2D*>& oldShapes, const ParametricLine& source,
                                    const std::vector<Shape2D*>& newShapes)
{
    ResetPlacement();
    if (oldShapes.empty())
        return;
    const int index = IndexOf(oldShapes, source.shape);
    if (index < 0 || static_cast<std::size_t>(index) >= newShapes.size())
        return;
    // PlaceAsCopyOf looks lines up by m_Index, so the old shapes' numbers have to be current
    // before it runs.
    for (Shape2D* old : oldShapes)
        RenumberShape(*old);
    PlaceAsCopyOf(newShapes[static_cast<std::size_t>(index)], source);
}

// Works like CopyOntoShapes, but with patterns as the pairs. A line on an internal shape is
// carried to the internal shape at the same position in the new pattern, so both patterns must
// keep these shapes in the same order.
void ParametricLine::CopyOntoPatterns(const std::vector<Pattern*>& oldPatterns, const ParametricLine& source,
                                      const std::vector<Pattern*>& newPatterns)
{
    ResetPlacement();
    if (oldPatterns.empty() || source.shape == nullptr)
        return;
    Pattern* sourcePattern = source.shape->GetPattern();
    const int index = IndexOf(oldPatterns, sourcePattern);
    if (index < 0 || static_cast<std::size_t>(index) >= newPatterns.size())
        return;
    for (Pattern* old : oldPatterns)
        RenumberShape(*old);
    Shape2D* target = newPatterns[static_cast<std::size_t>(index)];
    if (target == nullptr)
        return;
    // A pattern is itself the shape of its outline; any other shape is looked up among its
    // internal shapes.
    if (source.shape != sourcePattern) {
        const int internal = IndexOf(sourcePattern->InternalShapes, source.shape);
        const Shape2DList& targets = newPatterns[static_cast<std::size_t>(index)]->InternalShapes;
        if (!vlAssert(internal >= 0 && static_cast<std::size_t>(internal) < targets.size(), __FILE__, __LINE__))
            return;
        target = targets[static_cast<std::size_t>(internal)];
    }
    PlaceAsCopyOf(target, source);
}

// The source's line pointers belong to the old shape, so the copy takes the target's lines at the
// same indices. Nothing is assigned until both are found, which leaves a failed copy unplaced
// instead of half placed. Colour, selection and segment positions are not copied.
void ParametricLine::PlaceAsCopyOf(Shape2D* target, const ParametricLine& source)
{
    if (target == nullptr || source.startLine == nullptr || source.endLine == nullptr)
        return;
    Line* from = LineAt(*target, source.startLine->m_Index);
    Line* to = LineAt(*target, source.endLine->m_Index);
    if (!vlAssert(from != nullptr && to != nullptr, __FILE__, __LINE__))
        return;
    shape = target;
    startLine = from;
    endLine = to;
    startPosition = source.startPosition;
    endPosition = source.endPosition;
    isForward = source.isForward;
}

// Reads the part of the record after the path, so shape must be set beforehand: the line indices
// are resolved in its outline. The binary fields come in the order WriteBinary writes them. The
// text form has a colour from version 13 on; older records keep the current one.
bool ParametricLine::ReadPlacement(FILE* stream, bool binary, unsigned int fileVersion)
{
    qint32 from = 0;
    qint32 to = 0;
    qint32 forward = 1;
    if (binary) {
        bool forwardFlag = true;
        if (!BinaryRecord::Read(stream, m_Color) || !BinaryRecord::Read(stream, from) ||
            !BinaryRecord::Read(stream, to) || !BinaryRecord::Read(stream, startPosition) ||
            !BinaryRecord::Read(stream, endPosition) || !BinaryRecord::ReadFlag(stream, forwardFlag))
            return false;
        forward = forwardFlag ? 1 : 0;
    } else {
        if (fileVersion > 12 && std::fscanf(stream, "%f %f %f ", &m_Color.x, &m_Color.y, &m_Color.z) != 3)
            return false;
        if (!TextRecord::Scan(stream, from) || !TextRecord::Scan(stream, to) ||
            !TextRecord::Scan(stream, startPosition) || !TextRecord::Scan(stream, endPosition) ||
            !TextRecord::Scan(stream, forward))
            return false;
    }
    // A position that is no number cannot be placed on the outline (a damaged record).
    if (!std::isfinite(startPosition) || !std::isfinite(endPosition))
        return false;
    // The indices come from the file; LineAt gives null for one outside the outline, and the
    // record is then refused.
    isForward = forward != 0;
    startLine = LineAt(*shape, from);
    endLine = LineAt(*shape, to);
    return startLine != nullptr && endLine != nullptr;
}

// Reads text below version 50 and binary from there on. The path runs from the inside out, with
// the pattern's index last: depth 2 with path 1, 4 and baseIndex 10 means child 14 of root and its
// internal shape 1. After a failure the line may be partly filled, since the reset has already
// happened.
bool ParametricLine::Read(FILE* stream, unsigned int fileVersion, Transformer* root, int baseIndex)
{
    ResetPlacement();
    const bool binary = fileVersion >= 50;
    // The path to the shape: 1 for a pattern outline, 2 for an internal shape of it.
    qint32 depth = 0;
    qint32 path[2] = {0, 0};
    if (binary ? !BinaryRecord::Read(stream, depth) : !TextRecord::Scan(stream, depth))
        return false;
    // This check also protects path, which has room for two entries.
    if (depth != 1 && depth != 2)
        return false;
    for (qint32 i = 0; i < depth; ++i) {
        if (binary ? !BinaryRecord::Read(stream, path[i]) : !TextRecord::Scan(stream, path[i]))
            return false;
    }
    if (root == nullptr)
        return false;
    const qint64 position = static_cast<qint64>(baseIndex) + path[depth - 1];
    if (position < 0 || position >= static_cast<qint64>(root->children.size()))
        return false;
    // The children of root need not all be patterns, so one of another type makes the read fail.
    auto* pattern = dynamic_cast<Pattern*>(root->children[static_cast<std::size_t>(position)]);
    if (pattern == nullptr)
        return false;
    Shape2D* target = pattern;
    if (depth == 2) {
        const Shape2DList& internal = pattern->InternalShapes;
        if (path[0] < 0 || static_cast<std::size_t>(path[0]) >= internal.size())
            return false;
        target = internal[static_cast<std::size_t>(path[0])];
    }
    shape = target;
    if (binary)
        RenumberShape(*root);
    return ReadPlacement(stream, binary, fileVersion);
}

// The caller already knows the shape, so the stored path is skipped, whatever its length. Fits is
// asked before the seek because fseek can move past the end of a file without reporting an error.
bool ParametricLine::ReadBinaryOnShape(FILE* stream, unsigned int /*fileVersion*/, Shape2D* onShape)
{
    qint32 depth = 0;
    if (onShape == nullptr || !BinaryRecord::Read(stream, depth) || depth < 0 ||
        !BinaryRecord::Fits(stream, static_cast<quint64>(depth), sizeof(qint32)) ||
        std::fseek(stream, static_cast<long>(depth) * static_cast<long>(sizeof(qint32)), SEEK_CUR) != 0)
        return false;
    Shape2D* formerShape = shape;
    Line* formerStart = startLine;
    Line* formerEnd = endLine;
    shape = onShape;
    RenumberShape(*onShape);
    if (ReadPlacement(stream, true, 50))
        return true;
    // A damaged record leaves the line where it was.
    shape = formerShape;
    startLine = formerStart;
    endLine = formerEnd;
    return false;
}

// Writes the form that Read takes from version 50 on: depth, path, colour, two line indices, two
// positions and the direction. The indices come from m_Index, so the outlines must be numbered
// currently when this runs.
void ParametricLine::WriteBinary(FILE* stream) const
{
    const Pattern* pattern = shape != nullptr ? shape->GetPattern() : nullptr;
    // The path ends at the node the pattern hangs under: the editor, or the library's editor root
    // where the program keeps its pieces (1 for an outline, 2 for an internal shape).
    const Transformer* patternParent = pattern != nullptr ? pattern->parent : nullptr;
    qint32 depth = 1;
    // An outline hangs directly under patternParent, so the loop body does not run and depth stays
    // 1. For an internal shape directly under its pattern, it runs once, for the pattern, and
    // gives 2.
    for (const Transformer* node = shape != nullptr ? shape->parent : nullptr;
         node != nullptr && node != patternParent && node->type != ElementType::PatternEditor; node = node->parent)
        ++depth;
    if (!vlAssert(depth == 1 || depth == 2, __FILE__, __LINE__))
        depth = std::clamp(depth, 1, 2);
    BinaryRecord::Write(stream, depth);
    // Depth 2 implies a shape, since without one the loop above leaves depth at 1. The internal
    // index goes first because Read expects the pattern's index last.
    if (depth == 2) {
        const qint32 internal = shape->GetInternalShapeIndex();
        BinaryRecord::Write(stream, internal);
    }
    BinaryRecord::Write(stream, pattern != nullptr ? pattern->patternIndex : qint32(0));
    BinaryRecord::Write(stream, m_Color);
    BinaryRecord::Write(stream, startLine != nullptr ? startLine->m_Index : qint32(0));
    BinaryRecord::Write(stream, endLine != nullptr ? endLine->m_Index : qint32(0));
    BinaryRecord::Write(stream, startPosition);
    BinaryRecord::Write(stream, endPosition);
    BinaryRecord::WriteFlag(stream, isForward);
}

// Lets lines join end to end: the start snaps to where other lines end, and the end snaps to where
// others start. The two marker lists run in parallel, one line and one parameter per entry, so
// they are cleared and refilled together.
void SnapParametricLineEnds(const std::vector<ParametricLine*>& lines, ParametricLine& line, float threshold)
{
    if (line.shape == nullptr)
        return;
    std::vector<Line*> markerLines;
    std::vector<float> markerPositions;
    for (const ParametricLine* other : lines) {
        markerLines.push_back(other->endLine);
        markerPositions.push_back(other->endPosition);
    }
    line.shape->m_LineList.SnapParameter(markerLines, markerPositions, line.startLine, line.startPosition, threshold,
                                         true);
    markerLines.clear();
    markerPositions.clear();
    for (const ParametricLine* other : lines) {
        markerLines.push_back(other->startLine);
        markerPositions.push_back(other->startPosition);
    }
    line.shape->m_LineList.SnapParameter(markerLines, markerPositions, line.endLine, line.endPosition, threshold, true);
}

// A line with any part selected is deselected as a whole; one with nothing selected gets part 3.
void ToggleParametricLineSelection(const std::vector<ParametricLine*>& lines)
{
    for (ParametricLine* line : lines) {
        if (line->IsSelected())
            line->Deselect();
        else
            line->m_SelectionPart = 3;
    }
}

} // namespace Velira

namespace Velira {

bool ParametricLine::CoversLine(const Shape2D* onShape, const Line* line) const
{
    if (onShape == nullptr || line == nullptr || shape != onShape || startLine == nullptr || endLine == nullptr)
        return false;
    // The midpoint is needed because touching both ends is not enough. For a line from 0.2 to 0.4,
    // a forward stretch from 0.4 round to 0.2 holds both of its ends, yet misses 0.3.
    for (const float t : {0.f, 0.5f, 1.f}) {
        if (!ContainsOutlinePosition(line->ToOutlineParameter(t), true, false))
            return false;
    }
    return true;
}

} // namespace Velira
