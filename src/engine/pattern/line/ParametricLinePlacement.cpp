/*
 * Binds a stretch of a shape's outline to the two lines it starts and ends on, and answers
 * questions about that stretch. An end is a line plus a local position from 0 to 1 on it;
 * GetEndPositions turns both ends into parameters of the whole outline, and validity, span,
 * containment and mapping are worked out from that pair. Set stores line pointers directly, while
 * rebinding and reading go through PlaceOnLines, which looks the lines up by index. On a closed
 * outline the parameters wrap at 1, so isForward decides which way round is meant.
 */
#include "engine/core/Assert.h"
#include "engine/pattern/line/BinaryRecord.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/piece/PatternList.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_parametricline {

// A fraction, not a length: of one line in NormalizeEndPoints, of the whole stretch in
// ToOutlineParameter.
constexpr float kSnap = 0.001f;

int IndexOfLine(const LineList& lines, const Line* line)
{
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

// Compares addresses, so a shape that is not itself an entry of the list gives -1.
int IndexOfPattern(const PatternList& patterns, const Shape2D* shape)
{
    const auto it = std::find(patterns.begin(), patterns.end(), shape);
    return it == patterns.end() ? -1 : static_cast<int>(it - patterns.begin());
}

// The range test also catches the -1 that Write stores for a missing line.
Line* LineAt(const Shape2D* shape, qint32 index)
{
    if (shape == nullptr || index < 0 || static_cast<std::size_t>(index) >= shape->m_LineList.size())
        return nullptr;
    return shape->m_LineList[static_cast<std::size_t>(index)];
}

} // namespace detail_parametricline

// Leaves startPosition, endPosition and isForward as they are; the methods that place the line
// again overwrite them.
void ParametricLine::ClearPlacement()
{
    shape = nullptr;
    startLine = nullptr;
    endLine = nullptr;
    state = 0;
    colour = DefaultColour();
    startOutlinePosition = 0.f;
    endOutlinePosition = 0.f;
    allowFullLoop = true;
}

void ParametricLine::Set(Shape2D* onShape, Line* start, Line* end, float startLocal, float endLocal, bool forward)
{
    ClearPlacement();
    shape = onShape;
    startLine = start;
    endLine = end;
    startPosition = startLocal;
    endPosition = endLocal;
    isForward = forward;
    NormalizeEndPoints();
}

void ParametricLine::NormalizeEndPoints()
{
    using detail_parametricline::kSnap;
    if (shape == nullptr)
        return;
    // Snapping comes first because the exact comparisons with 0 and 1 further down rely on it.
    for (float* p : {&startPosition, &endPosition}) {
        if (std::fabs(*p) < kSnap)
            *p = 0.f;
        else if (std::fabs(*p - 1.f) < kSnap)
            *p = 1.f;
    }
    const LineList& lines = shape->m_LineList;
    const int n = static_cast<int>(lines.size());
    if (n == 0)
        return;
    const bool closed = lines.IsClosed();
    const auto moveForward = [&](Line*& line, float& position, float target) {
        const int i = detail_parametricline::IndexOfLine(lines, line);
        // The last line of an open outline has no successor, so an end point there stays at 1.
        if (i < 0 || (!closed && i == n - 1))
            return;
        line = lines[static_cast<std::size_t>((i + 1) % n)];
        position = target;
    };
    const auto moveBackward = [&](Line*& line, float& position, float target) {
        const int i = detail_parametricline::IndexOfLine(lines, line);
        if (i < 0 || (!closed && i == 0))
            return;
        line = lines[static_cast<std::size_t>((i + n - 1) % n)];
        position = target;
    };
    if (isForward && startPosition == 1.f)
        moveForward(startLine, startPosition, 0.f);
    else if (!isForward && startPosition == 0.f)
        moveBackward(startLine, startPosition, 1.f);
    if (isForward && endPosition == 0.f)
        moveBackward(endLine, endPosition, 1.f);
    else if (!isForward && endPosition == 1.f)
        moveForward(endLine, endPosition, 0.f);
}

// Pairs the lists by slot: entry i of oldPatterns corresponds to entry i of newPatterns. The
// source must lie on a pattern's own outline; otherwise the placement stays cleared.
void ParametricLine::RebindFrom(const PatternList& oldPatterns, const ParametricLine& source, int /*ignored*/,
                                const PatternList& newPatterns)
{
    ClearPlacement();
    const int i = detail_parametricline::IndexOfPattern(oldPatterns, source.shape);
    if (i < 0 || static_cast<std::size_t>(i) >= newPatterns.size())
        return;
    // TakePlacement goes by the m_Index of the source's lines, so the old patterns are renumbered
    // before it runs.
    for (Pattern* pattern : oldPatterns)
        pattern->RenumberChildren();
    Shape2D* target = newPatterns[static_cast<std::size_t>(i)];
    TakePlacement(target, source);
}

// Like RebindFrom, but a source on an internal shape is matched too, first by the slot of its
// pattern and then by its position in internalShapes. A new pattern with fewer internal shapes
// leaves the placement cleared.
void ParametricLine::RebindWithInternalShapes(const PatternList& oldPatterns, const ParametricLine& source,
                                              const PatternList& newPatterns)
{
    ClearPlacement();
    if (source.shape == nullptr)
        return;
    const Pattern* sourcePattern = source.shape->GetPattern();
    const int i = detail_parametricline::IndexOfPattern(oldPatterns, sourcePattern);
    if (i < 0 || static_cast<std::size_t>(i) >= newPatterns.size())
        return;
    Pattern* targetPattern = newPatterns[static_cast<std::size_t>(i)];
    Shape2D* target = targetPattern;
    if (source.shape != sourcePattern) {
        const Shape2DList& shapes = sourcePattern->internalShapes;
        const auto it = std::find(shapes.begin(), shapes.end(), source.shape);
        const std::size_t j = static_cast<std::size_t>(it - shapes.begin());
        if (it == shapes.end() || j >= targetPattern->internalShapes.size())
            return;
        target = targetPattern->internalShapes[j];
    }
    for (Pattern* pattern : oldPatterns)
        pattern->RenumberChildren();
    TakePlacement(target, source);
}

// The placing itself happens inside the condition; positions and direction are copied only once
// both lines were found. Colour and allowFullLoop are not taken over from the source.
bool ParametricLine::TakePlacement(Shape2D* target, const ParametricLine& source)
{
    if (source.startLine == nullptr || source.endLine == nullptr ||
        !vlAssert(PlaceOnLines(target, source.startLine->m_Index, source.endLine->m_Index), __FILE__, __LINE__))
        return false;
    startPosition = source.startPosition;
    endPosition = source.endPosition;
    isForward = source.isForward;
    return true;
}

// Both lines are looked up before anything is stored, so a failure leaves the former shape and
// lines untouched.
bool ParametricLine::PlaceOnLines(Shape2D* onShape, qint32 startIndex, qint32 endIndex)
{
    Line* start = detail_parametricline::LineAt(onShape, startIndex);
    Line* end = detail_parametricline::LineAt(onShape, endIndex);
    if (start == nullptr || end == nullptr)
        return false;
    shape = onShape;
    startLine = start;
    endLine = end;
    return true;
}

// The cached pair is returned as stored, without a look at the lines, and ClearPlacement sets it
// to 0. The computed pair follows the current lines, with 0 for a missing one.
void ParametricLine::GetEndPositions(bool useCached, float& start, float& end) const
{
    if (useCached) {
        start = startOutlinePosition;
        end = endOutlinePosition;
        return;
    }
    start = startLine != nullptr ? startLine->ToOutlineParameter(startPosition) : 0.f;
    end = endLine != nullptr ? endLine->ToOutlineParameter(endPosition) : 0.f;
}

bool ParametricLine::IsOutlineClosed() const
{
    return shape != nullptr && shape->m_LineList.IsClosed();
}

// Equal ends, or 0 paired with 1 on a closed outline, are either the whole loop or nothing, and
// allowFullLoop settles which. On an open outline 0 to 1 is an ordinary stretch, and only equal
// ends are invalid.
bool ParametricLine::IsValid(bool useCached) const
{
    if (shape == nullptr || shape->GetPattern() == nullptr || startLine == nullptr || endLine == nullptr)
        return false;
    float s = 0.f, e = 0.f;
    GetEndPositions(useCached, s, e);
    if (s == e && !allowFullLoop)
        return false;
    if (IsOutlineClosed())
        return allowFullLoop || !((s == 0.f && e == 1.f) || (s == 1.f && e == 0.f));
    return s != e;
}

bool ParametricLine::IsFullLoop(bool useCached) const
{
    if (!IsOutlineClosed())
        return false;
    float s = 0.f, e = 0.f;
    GetEndPositions(useCached, s, e);
    if (s == e || (s == 0.f && e == 1.f) || (s == 1.f && e == 0.f))
        return allowFullLoop;
    return false;
}

float ParametricLine::GetSpan(bool useCached) const
{
    if (!IsValid(useCached))
        return 0.f;
    // This has to precede WrappedSpan, which gives 0 for equal ends: a loop from 0.3 round to 0.3
    // has span 1.
    if (IsFullLoop(useCached))
        return 1.f;
    float s = 0.f, e = 0.f;
    GetEndPositions(useCached, s, e);
    return WrappedSpan(s, e, isForward);
}

// The distance travelled in the given direction, wrapping past the outline's origin. From 0.9 to
// 0.2 it is -0.7 + 1 = 0.3 forward and 0.7 backward. Both arguments must lie in 0 to 1, or one
// correction is not enough.
float ParametricLine::WrappedSpan(float from, float to, bool forward)
{
    float d = forward ? to - from : from - to;
    if (d < 0.f)
        d += 1.f;
    vlAssert(d >= 0.f && d <= 1.f, __FILE__, __LINE__);
    return d;
}

// Maps t, 0 at the start and 1 at the end of the stretch, to the outline. With a start at 0.9 and
// a span of 0.3 going forward, t = 0.5 gives 1.05, which wraps to 0.05. Near its ends t returns
// the stored end exactly, free of rounding. An invalid line has span 0, so a t in between gives
// the start.
float ParametricLine::ToOutlineParameter(float t, bool useCached) const
{
    float s = 0.f, e = 0.f;
    GetEndPositions(useCached, s, e);
    if (std::fabs(t) < detail_parametricline::kSnap)
        return s;
    if (std::fabs(t - 1.f) < detail_parametricline::kSnap)
        return e;
    const float span = GetSpan(useCached);
    float p = isForward ? s + t * span : s - t * span;
    if (p < 0.f)
        p += 1.f;
    if (p > 1.f)
        p -= 1.f;
    return p;
}

bool ParametricLine::ContainsPosition(float x, bool inclusive, bool useCached) const
{
    if (IsFullLoop(useCached))
        return true;
    float s = 0.f, e = 0.f;
    GetEndPositions(useCached, s, e);
    const auto less = [inclusive](float a, float b) { return inclusive ? a <= b : a < b; };
    const auto inside = [&](float v) {
        // A forward stretch with s > e runs over the origin, so one of the two conditions is
        // enough: for 0.9 to 0.2, 0.95 passes the first and 0.1 the second, while 0.5 fails both.
        // Backward swaps the roles of the ends.
        if (isForward)
            return s > e ? (less(s, v) || less(v, e)) : (less(s, v) && less(v, e));
        return s < e ? (less(e, v) || less(v, s)) : (less(e, v) && less(v, s));
    };
    if (inside(x))
        return true;
    // Matters for a stretch that touches the origin from one side: forward from 0.7 to 1, x = 0
    // fails the first test but is found as 1.
    if (!inclusive || !IsOutlineClosed() || (x != 0.f && x != 1.f))
        return false;
    // 0 and 1 are the same point of a closed outline.
    return inside(x == 0.f ? 1.f : 0.f);
}

// The record opens with the number of path entries: 1 for a pattern's outline, 2 for an internal
// shape, whose own index then precedes the pattern's. Without a shape it writes 2, -1, -1, which
// Read turns down. The remaining order must match ReadPlacementFields.
void ParametricLine::Write(FILE* stream) const
{
    using BinaryRecord::WriteFlag;
    const bool onPattern = shape != nullptr && shape->GetPattern() == shape;
    const Pattern* pattern = shape != nullptr ? shape->GetPattern() : nullptr;
    BinaryRecord::Write(stream, qint32(onPattern ? 1 : 2));
    if (!onPattern)
        BinaryRecord::Write(stream, static_cast<qint32>(shape != nullptr ? shape->GetInternalShapeIndex() : -1));
    BinaryRecord::Write(stream, static_cast<qint32>(pattern != nullptr ? pattern->patternIndex : -1));
    BinaryRecord::Write(stream, colour);
    BinaryRecord::Write(stream, static_cast<qint32>(startLine != nullptr ? startLine->m_Index : -1));
    BinaryRecord::Write(stream, static_cast<qint32>(endLine != nullptr ? endLine->m_Index : -1));
    BinaryRecord::Write(stream, startPosition);
    BinaryRecord::Write(stream, endPosition);
    WriteFlag(stream, isForward);
}

bool ParametricLine::ReadPlacementFields(FILE* stream, qint32& startIndex, qint32& endIndex)
{
    return BinaryRecord::Read(stream, colour) && BinaryRecord::Read(stream, startIndex) &&
           BinaryRecord::Read(stream, endIndex) && BinaryRecord::Read(stream, startPosition) &&
           BinaryRecord::Read(stream, endPosition) && BinaryRecord::ReadFlag(stream, isForward);
}

// Files up to version 49 hold this record as text, later ones in binary; text before version 13
// has no colour, so the default from ClearPlacement stays. Shape and lines are set only by the
// last step, so a false result leaves them null.
bool ParametricLine::Read(FILE* stream, unsigned int fileVersion, Transformer* root, int baseIndex)
{
    ClearPlacement();
    qint32 n = 0;
    qint32 path[2] = {0, 0};
    qint32 startIndex = 0, endIndex = 0;
    if (fileVersion <= 49) {
        int forward = 1;
        if (std::fscanf(stream, "%d ", &n) != 1 || n < 1 || n > 2)
            return false;
        for (qint32 k = 0; k < n; ++k) {
            if (std::fscanf(stream, "%d ", &path[k]) != 1)
                return false;
        }
        if (fileVersion > 12 && std::fscanf(stream, "%f %f %f ", &colour.x, &colour.y, &colour.z) != 3)
            return false;
        if (std::fscanf(stream, "%d %d %f %f %d ", &startIndex, &endIndex, &startPosition, &endPosition, &forward) != 5)
            return false;
        isForward = forward != 0;
    } else {
        if (!BinaryRecord::Read(stream, n) || n < 1 || n > 2)
            return false;
        for (qint32 k = 0; k < n; ++k) {
            if (!BinaryRecord::Read(stream, path[k]))
                return false;
        }
        if (!ReadPlacementFields(stream, startIndex, endIndex))
            return false;
    }
    if (root == nullptr)
        return false;
    // The pattern's index is the last path entry, counted from baseIndex: with path {3, 5} and
    // baseIndex 10 the target is internal shape 3 of child 15. The sum is 64-bit so that it cannot
    // overflow.
    const qint64 at = static_cast<qint64>(baseIndex) + path[n - 1];
    if (at < 0 || static_cast<quint64>(at) >= root->children.size())
        return false;
    auto* pattern = dynamic_cast<Pattern*>(root->children[static_cast<std::size_t>(at)]);
    if (pattern == nullptr)
        return false;
    Shape2D* target = pattern;
    if (n == 2) {
        if (path[0] < 0 || static_cast<std::size_t>(path[0]) >= pattern->internalShapes.size())
            return false;
        target = pattern->internalShapes[static_cast<std::size_t>(path[0])];
    }
    if (fileVersion > 49)
        root->RenumberChildren();
    return PlaceOnLines(target, startIndex, endIndex);
}

// The caller supplies the shape, so the stored path is read only to move the stream on to the
// placement fields.
bool ParametricLine::ReadBinaryOnShape(FILE* stream, Shape2D* onShape)
{
    qint32 n = 0;
    if (!BinaryRecord::Read(stream, n) || n < 1 || n > 2)
        return false;
    for (qint32 k = 0; k < n; ++k) {
        qint32 skipped = 0;
        if (!BinaryRecord::Read(stream, skipped))
            return false;
    }
    if (onShape == nullptr)
        return false;
    onShape->RenumberChildren();
    qint32 startIndex = 0, endIndex = 0;
    return ReadPlacementFields(stream, startIndex, endIndex) && PlaceOnLines(onShape, startIndex, endIndex);
}

} // namespace Velira
