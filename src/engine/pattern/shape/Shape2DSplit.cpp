/*
 * Adds points to the picked outline line, either as a control point that bends it or as corners
 * that cut it into pieces. A split builds new corners and pieces, puts them in the old line's
 * place in the point and line lists, refreshes the geometry and then reattaches the notches. The
 * snapshot variant wraps this: it first records the outline positions of seams, thick lines and
 * pipings that end on the line, and afterwards moves those ends onto the new pieces. Positions are
 * stored in the local frame, while the spacing checks for splitting are made in the global frame.
 * The picked line and the list of split positions are members that the steps share, and the latter
 * is emptied after use.
 */
#include "engine/core/Assert.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/ISeamLinePairSides.h"
#include "engine/pattern/line/ParametricLineForUndo.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include <algorithm>
#include <cfloat>
#include <set>

namespace Velira {

namespace detail_shape2dsplit {

// New points and pieces keep this far (millimetres) from the ends and control points around them.
constexpr float kMinimumSpacing = 0.55f;
// Around a kept control point closer than this to the piece end, the shape samples are taken from
// the other side.
constexpr float kShapeSampleReach = 20.f;

// Strict comparison, so a distance equal to the limit is not near. Both points must be given in
// the same frame.
bool IsNear(const vec2& a, const vec2& b, float limit)
{
    return Length(a - b) < limit;
}

// Curve parameter of the point of line nearest to p (local).
float NearestParameter(const Line& line, const vec2& p)
{
    vec2 nearest = p;
    float parameter = 0.f;
    line.FindNearestPoint(p, nearest, parameter);
    return parameter;
}

// Weights are u², 2ut and t²; at t = 0.5 the point is a quarter of a, half of c and a quarter of
// e.
vec2 QuadraticPoint(const vec2& a, const vec2& c, const vec2& e, float t)
{
    const float u = 1.f - t;
    return a * (u * u) + c * (2.f * u * t) + e * (t * t);
}

// The parameters around q that keep the curve's shape between p and r; false where the curve runs
// straight through q.
bool AddShapeSamples(const Line& line, float p, float q, float r, std::set<float>& parameters)
{
    std::vector<float> found;
    if (!line.ComputeCornerParameters(p, q, r, found))
        return false;
    // The set sorts the parameters and merges equal ones, so samples added from both ends of a
    // piece still come out in curve order.
    parameters.insert(found.begin(), found.end());
    return true;
}

// An outline position recorded for an end of a parametric line, or -1 when that end does not lie
// on the split line.
struct RecordedEnds
{
    // Borrowed pointer; the outline positions stay meaningful when the line they were taken from
    // has been replaced by its pieces.
    ParametricLine* line = nullptr;
    float start = -1.f;
    float end = -1.f;
};

// Must run before the outline changes, since it copies the line's state for undo and reads its
// ends against the old line. States and ends grow together, and a parametric line with no end here
// adds to neither.
void Record(ParametricLine* line, const Line* affected, std::vector<ParametricLineForUndo>& states,
            std::vector<RecordedEnds>& ends)
{
    std::vector<float> starts;
    std::vector<float> stops;
    line->CollectEndPositionsOnLine(affected, starts, stops);
    if (starts.empty())
        return;
    states.emplace_back(line);
    ends.push_back({line, starts.front(), stops.front()});
}

// The line and local position of outline position x after the split: onto the first or last new
// line at or beyond its far end, else the line of the outline that holds x.
void Reanchor(const LineList& outline, const LineList& pieces, float x, Line*& line, float& local)
{
    // A negative position marks an end that was not on the split line; its anchor is left as it
    // was.
    if (x < 0.f || pieces.empty())
        return;
    // If the pieces cover 2.0 to 3.0, position 2.0 becomes the start of the first piece and 3.0
    // the end of the last, rather than being left to a lookup that could pick the neighbouring
    // line at the border. A position of 2.4 is looked up.
    if (x <= pieces.front()->m_OutlineStart) {
        line = pieces.front();
        local = 0.f;
    } else if (x >= pieces.back()->m_OutlineEnd) {
        line = pieces.back();
        local = 1.f;
    } else if (Line* found = outline.FindLineAt(x, local)) {
        line = found;
    }
}

} // namespace detail_shape2dsplit

using namespace detail_shape2dsplit;

// Makes the picked position a point the curve passes through. Returns false, with newPoint
// untouched, when the position is within 0.55 of a control point (curve through points) or of a
// line end (other kinds); the selection has been cleared by then.
bool Shape2D::AddCurvePointOnPickedLine(Point*& newPoint)
{
    if (!vlAssert(m_PickedLine != nullptr, __FILE__, __LINE__))
        return false;
    ClearWholeSelection();
    Line& line = *m_PickedLine;
    const bool throughPoints = line.GetKind() == LineKind::CubicCurve;
    if (throughPoints) {
        if (std::any_of(line.m_ControlPoints.begin(), line.m_ControlPoints.end(),
                        [this](const Point* p) { return IsNear(p->position, m_PickedPosition, kMinimumSpacing); }))
            return false;
    } else if (IsNear(line.m_StartPoint->position, m_PickedPosition, kMinimumSpacing) ||
               IsNear(line.m_EndPoint->position, m_PickedPosition, kMinimumSpacing)) {
        return false;
    }
    // Point kind 2: a control point of a curve through points.
    constexpr qint32 kCurveControlPoint = 2;
    // Allocated after the refusals above, so a rejected position leaves no orphan point; from here
    // the line takes it as a control point.
    newPoint = new Point(m_PickedPosition, true, kCurveControlPoint);
    if (throughPoints) {
        int index = 0;
        // The index puts the point between its neighbours along the curve, because the curve runs
        // through its control points in list order.
        line.FindControlPointInsertIndex(m_PickedPosition, index);
        line.InsertControlPoint(index, newPoint, true);
    } else {
        // Any other curve becomes a curve through the one new point.
        line.SetKind(static_cast<qint32>(LineKind::CubicCurve), true);
        // The old handles shaped another kind of curve and need not lie on it; kept, they would
        // become points the new curve has to pass through.
        line.ClearControlPoints(true);
        line.AddControlPoint(newPoint, nullptr, true);
    }
    // The insertion shifts the later control points, so their numbers are renewed before the
    // geometry is refreshed.
    line.RenumberControlPoints(true);
    RefreshGeometry(true);
    return true;
}

// Tests the positions against the two ends of the picked line, in the global frame so that the
// 0.55 limit holds after the shape's own transform. An empty position list stands for the single
// picked position, as it does in SplitPickedLine.
bool Shape2D::CanSplitPickedLine() const
{
    if (!vlAssert(m_PickedLine != nullptr, __FILE__, __LINE__))
        return false;
    const Matrix3 global = GetGlobalMatrix();
    const vec2 start = global.TransformPoint(m_PickedLine->m_StartPoint->position);
    const vec2 end = global.TransformPoint(m_PickedLine->m_EndPoint->position);
    const std::vector<vec2> positions =
        m_SplitPositions.empty() ? std::vector<vec2>{m_PickedPosition} : m_SplitPositions;
    return std::none_of(positions.begin(), positions.end(), [&](const vec2& local) {
        const vec2 p = global.TransformPoint(local);
        return IsNear(p, start, kMinimumSpacing) || IsNear(p, end, kMinimumSpacing);
    });
}

// Replaces the picked line, which must be in this shape's line list, by pieces between the split
// positions. The positions must run from the line's start to its end, because the corners are
// linked in the order given. New points and lines are appended to the output lists, whose earlier
// contents remain. The old line leaves the outline but is not deleted here.
void Shape2D::SplitPickedLine(PointList& newPoints, LineList& newLines, bool isUserShape)
{
    if (!vlAssert(m_PickedLine != nullptr, __FILE__, __LINE__))
        return;
    Line* picked = m_PickedLine;
    const auto pickedAt = std::find(m_LineList.begin(), m_LineList.end(), picked);
    if (!vlAssert(pickedAt != m_LineList.end(), __FILE__, __LINE__))
        return;
    if (isUserShape)
        ClearWholeSelection();
    if (m_SplitPositions.empty())
        m_SplitPositions.push_back(m_PickedPosition);
    // Brings the line parameters up to date before the pieces are built, which looks up positions
    // along the curve.
    m_LineList.UpdateParameters(GetGlobalMatrix());

    PointList corners;
    for (const vec2& position : m_SplitPositions) {
        Point* corner = NewOutlinePoint(position, 0, {});
        if (isUserShape)
            corner->Select();
        corners.push_back(corner);
    }
    LineList pieces;
    BuildSplitLines(picked, corners, pieces);
    newPoints.insert(newPoints.end(), corners.begin(), corners.end());
    newLines.insert(newLines.end(), pieces.begin(), pieces.end());

    // Corners follow the start point: splitting B-C of A B C D at X and Y gives A B X Y C D.
    // Inserting after the start also suits the closing line D-A, whose corners then go to the end
    // of the list.
    const int startIndex = m_PointList.IndexOf(picked->m_StartPoint);
    m_PointList.insert(m_PointList.begin() + startIndex + 1, corners.begin(), corners.end());
    // Erasing returns the place of the following line, which is the old index: taking B-C out of
    // A-B, B-C, C-D gives 1, and the pieces go in there.
    const auto lineIndex = m_LineList.erase(pickedAt) - m_LineList.begin();
    m_LineList.insert(m_LineList.begin() + lineIndex, pieces.begin(), pieces.end());
    m_PointList.Renumber();
    m_LineList.RenumberLines();
    // Left filled, these positions would be used again by the next split in place of its own
    // picked position.
    m_SplitPositions.clear();
    RefreshGeometry(true);

    // Runs last because the notches are read from the detached line and need pieces that already
    // have their geometry.
    std::vector<vec2> notchPositions;
    picked->GetNotchPositions(notchPositions);
    if (!notchPositions.empty())
        ReattachNotches(notchPositions, pieces);
}

// Turns n new points into n + 1 pieces: X and Y on a line S-E give S-X, X-Y and Y-E, with
// neighbours sharing the same Point object. Pieces are appended to newLines. A quadratic curve
// without a handle gives none.
void Shape2D::BuildSplitLines(Line* split, const PointList& newPoints, LineList& newLines)
{
    if (!vlAssert(split != nullptr, __FILE__, __LINE__))
        return;
    const Line& line = *split;
    std::vector<Point*> corners{line.m_StartPoint};
    corners.insert(corners.end(), newPoints.begin(), newPoints.end());
    corners.push_back(line.m_EndPoint);
    const std::size_t pieces = corners.size() - 1;
    const LineKind kind = line.GetKind();
    std::vector<vec2> quadraticControls;
    if (kind == LineKind::QuadraticCurve) {
        if (!vlAssert(!line.m_ControlPoints.empty(), __FILE__, __LINE__))
            return;
        // The handles are worked out for all pieces at once, since each cut starts from the curve
        // left over by the one before.
        SplitQuadraticControlPoints(split, newPoints, quadraticControls);
    }
    const std::size_t first = newLines.size();
    for (std::size_t i = 0; i < pieces; ++i) {
        Point* from = corners[i];
        Point* to = corners[i + 1];
        Line* piece = nullptr;
        if (kind == LineKind::CubicCurve) {
            std::vector<vec2> controls;
            SplitCurveControlPoints(split, i == 0, i + 1 == pieces, from, to, controls);
            piece = new Line(from, to, controls, line.m_Kind, ElementGID(), GetGID());
        } else if (kind == LineKind::QuadraticCurve) {
            piece = new Line(from, to, {quadraticControls[i]}, line.m_Kind, ElementGID(), GetGID());
        } else {
            // Bezier chains and arcs are split into straight pieces.
            piece = new Line(from, to);
        }
        newLines.push_back(piece);
    }
    // The flag passes to the first new piece alone; the index is needed because newLines may
    // already have held lines.
    if (newLines.size() > first)
        newLines[first]->m_LineGID.flag2 = line.m_LineGID.flag2;
}

// Cuts the curve from its start towards its end and appends one handle per piece. After each cut
// the remainder, from the split point to the line's end with its new handle, becomes the curve for
// the next, so the points must come in curve order.
void Shape2D::SplitQuadraticControlPoints(Line* curve, const std::vector<Point*>& newPoints,
                                          std::vector<vec2>& controlPoints)
{
    if (!vlAssert(curve != nullptr && !curve->m_ControlPoints.empty(), __FILE__, __LINE__))
        return;
    const Line& line = *curve;
    vec2 pieceStart = line.m_StartPoint->position;
    vec2 control = line.m_ControlPoints.front()->position;
    const vec2 lineEnd = line.m_EndPoint->position;
    for (const Point* split : newPoints) {
        // Separate results are needed: control is passed by reference and still read after the
        // first handle has been written.
        vec2 first;
        vec2 rest;
        SplitQuadraticAtPoint(line, pieceStart, control, lineEnd, split->position, first, rest);
        controlPoints.push_back(first);
        pieceStart = split->position;
        control = rest;
    }
    controlPoints.push_back(control);
}

void Shape2D::SplitQuadraticAtPoint(const Line& line, const vec2& pieceStart, const vec2& control, const vec2& lineEnd,
                                    const vec2& splitPoint, vec2& firstControl, vec2& restControl)
{
    const vec2 firstMiddle = (pieceStart + splitPoint) * 0.5f;
    const vec2 restMiddle = (splitPoint + lineEnd) * 0.5f;
    // On a straight curve the tangent runs along both arms and has no single crossing with them,
    // so the handles go to the middle of each piece.
    if (line.IsNearlyStraight()) {
        firstControl = firstMiddle;
        restControl = restMiddle;
        return;
    }
    // The parameter of the remaining curve nearest to the split point, on the line's sample grid.
    const std::size_t steps = std::max<std::size_t>(line.m_Samples.size(), 1);
    float t = 0.f;
    float best = FLT_MAX;
    for (std::size_t i = 0; i < steps; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(steps);
        const float distance = Length(QuadraticPoint(pieceStart, control, lineEnd, u) - splitPoint);
        if (distance < best) {
            best = distance;
            t = u;
        }
    }
    // Both new handles lie where the tangent there meets the old handle's two arms.
    const vec2 s = QuadraticPoint(pieceStart, control, lineEnd, t);
    const vec2 d = Normalized2((control - pieceStart) * (2.f * (1.f - t)) + (lineEnd - control) * (2.f * t));
    float along = 0.f;
    float onArm = 0.f;
    firstControl = IntersectLines2D(s - d, s + d, pieceStart, control, along, onArm)
                       ? pieceStart + (control - pieceStart) * onArm
                       : firstMiddle;
    restControl = IntersectLines2D(s - d, s + d, control, lineEnd, along, onArm) ? control + (lineEnd - control) * onArm
                                                                                 : restMiddle;
}

// Chooses the control points for one piece of a curve through points. Control points of the line
// inside the piece are preferred, with samples beside the cuts to hold the shape; if there are
// none, samples of the curve stand in. Results are local positions in curve order, and an empty
// result is valid and leaves the piece without control points.
void Shape2D::SplitCurveControlPoints(Line* curve, bool startsAtLineStart, bool endsAtLineEnd, Point* startPoint,
                                      Point* endPoint, std::vector<vec2>& controlPoints)
{
    if (!vlAssert(curve != nullptr && startPoint != nullptr && endPoint != nullptr, __FILE__, __LINE__))
        return;
    const Line& line = *curve;
    const Point& pieceStart = *startPoint;
    const Point& pieceEnd = *endPoint;
    if (startsAtLineStart && endsAtLineEnd) {
        for (const Point* control : line.m_ControlPoints)
            controlPoints.push_back(control->position);
        return;
    }
    const Matrix3 global = GetGlobalMatrix();
    const vec2 s = global.TransformPoint(pieceStart.position);
    const vec2 e = global.TransformPoint(pieceEnd.position);
    const auto globalAt = [&](float t) { return global.TransformPoint(line.GetPointAt(t)); };
    const auto clearOfEnds = [&](const vec2& p) {
        return !IsNear(p, s, kMinimumSpacing) && !IsNear(p, e, kMinimumSpacing);
    };
    const float w = NearestParameter(line, pieceStart.position);
    // Set to 1 outright: on a closed curve start and end coincide, and a nearest-point search
    // could answer 0 for the end.
    const float o = endsAtLineEnd ? 1.f : NearestParameter(line, pieceEnd.position);

    // The line's own control points inside the piece.
    std::vector<float> kept;
    for (const Point* control : line.m_ControlPoints) {
        const float p = NearestParameter(line, control->position);
        // Strict bounds plus the spacing test drop control points that sit on a cut or crowd it.
        if (w < p && p < o && clearOfEnds(global.TransformPoint(control->position)))
            kept.push_back(p);
    }

    std::set<float> parameters;
    float lo = w;
    float hi = o;
    if (!kept.empty()) {
        // Shape samples next to the piece's cut ends, between the end and the nearest kept point.
        const auto sideSamples = [&](float pieceEndParameter, float nearest, float next) {
            float p = pieceEndParameter;
            float r = next;
            if (IsNear(globalAt(p), globalAt(nearest), kShapeSampleReach))
                std::swap(p, r);
            return AddShapeSamples(line, p, nearest, r, parameters);
        };
        const bool single = kept.size() == 1;
        bool startSide = false;
        bool endSide = false;
        if (!startsAtLineStart)
            startSide = sideSamples(w, kept.front(), single ? o : kept[1]);
        // When one control point is kept and the start side has already sampled round it, the end
        // side would only work on the same point again.
        if (!endsAtLineEnd && !(startSide && single))
            endSide = sideSamples(o, kept.back(), single ? w : kept[kept.size() - 2]);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            // Samples replace the kept point they surround. Where the curve runs straight through
            // it no samples were added, the flag is false and the point itself goes in.
            if ((i == 0 && startSide) || (i + 1 == kept.size() && endSide))
                continue;
            parameters.insert(kept[i]);
        }
    } else {
        int farthest = -1;
        line.FindFarthestSample(w, o, farthest);
        if (farthest < 0 || static_cast<std::size_t>(farthest) >= line.m_SampleParameters.size())
            return;
        const float l = line.m_SampleParameters[static_cast<std::size_t>(farthest)];
        const vec2 sample = global.TransformPoint(line.m_Samples[static_cast<std::size_t>(farthest)]);
        // The angle at the sample between the two piece ends tells how much the piece bends. For
        // ends (0,0) and (20,0), a sample at (10,0) gives 180 and needs no control point, (10,0.3)
        // gives about 176.6 and is used alone, and (10,5) gives about 127 and goes on below.
        const float angle = AngleDifference(sample - s, sample - e);
        if (angle >= 180.f - 1e-5f)
            return;
        if (angle >= 175.f) {
            // Nearly straight through the sample: it alone keeps the bend.
            if (w < l && l < o && clearOfEnds(sample))
                controlPoints.push_back(line.m_Samples[static_cast<std::size_t>(farthest)]);
            return;
        }
        // A piece that reaches one end of the line narrows its range to the stretch between this
        // sample and the cut. A middle piece keeps the whole range, with l as its one candidate.
        if (startsAtLineStart || endsAtLineEnd) {
            lo = startsAtLineStart ? l : w;
            hi = startsAtLineStart ? o : l;
            int sharpest = -1;
            line.FindSharpestSample(lo, hi, sharpest);
            if (sharpest >= 0 && static_cast<std::size_t>(sharpest) < line.m_SampleParameters.size())
                AddShapeSamples(line, l, line.m_SampleParameters[static_cast<std::size_t>(sharpest)],
                                startsAtLineStart ? o : w, parameters);
        }
        parameters.insert(l);
    }

    // Points strictly inside the range, kept apart from each other and from the range's ends.
    vec2 previous = globalAt(lo);
    const vec2 last = globalAt(hi);
    for (const float t : parameters) {
        if (t <= lo || t >= hi)
            continue;
        const vec2 p = globalAt(t);
        if (Length(p - previous) > kMinimumSpacing && Length(p - last) > kMinimumSpacing) {
            controlPoints.push_back(line.GetPointAt(t));
            previous = p;
        }
    }
}

// Splits the picked line and carries along the parametric lines that end on it. The order matters:
// capture the outline, record the ends, split, refresh, re-anchor, refresh. The recorded states
// hold the lines as they were before the split and are appended to the caller's list for undo.
void Shape2D::SplitPickedLineWithSnapshot(UndoShapePointLine& snapshot, const SeamLinePairList& pairs,
                                          std::vector<ParametricLineForUndo>& states,
                                          std::vector<SeamLinePair*>& changedPairs, bool isUserShape)
{
    m_LineList.RenumberLines();
    snapshot.Capture(this);

    std::vector<Line*> affected;
    if (m_PickedLine != nullptr) {
        affected.push_back(m_PickedLine);
    } else {
        for (Line* line : m_LineList) {
            if (line->IsSelected() || line->m_StartPoint->IsSelected() || line->m_EndPoint->IsSelected())
                affected.push_back(line);
        }
    }

    std::vector<ParametricLineForUndo> recorded;
    std::vector<RecordedEnds> ends;
    ISeamLinePairSides* seams = Services::Get<ISeamLinePairSides>();
    std::vector<ParametricLine*> pipings;
    if (IPatternEditorContext* editor = Services::Get<IPatternEditorContext>())
        editor->CollectPipingLines(pipings);
    for (const Line* line : affected) {
        for (SeamLinePair* pair : pairs) {
            // Without the seam service no seam is looked up, while thick lines and pipings are
            // still recorded below.
            for (int side = 0; seams != nullptr && side < 2; ++side) {
                SeamLine* seam = seams->GetSeamLine(*pair, side);
                if (seam == nullptr || (seam->startLine != line && seam->endLine != line))
                    continue;
                changedPairs.push_back(pair);
                Record(seam, line, recorded, ends);
            }
        }
        for (ThickParametricLine* thick : m_ThickLineList)
            Record(thick, line, recorded, ends);
        for (ParametricLine* piping : pipings) {
            // The editor's list may include pipings of other shapes; those do not end on this
            // outline.
            if (piping->shape == this)
                Record(piping, line, recorded, ends);
        }
    }

    // The snapshot's list may already hold lines, so the count marks where the pieces of this
    // split begin.
    const std::size_t firstPiece = snapshot.m_CreatedLines->size();
    SplitPickedLine(*snapshot.m_CreatedPoints, *snapshot.m_CreatedLines, isUserShape);
    LineList pieces;
    pieces.assign(snapshot.m_CreatedLines->begin() + static_cast<std::ptrdiff_t>(firstPiece),
                  snapshot.m_CreatedLines->end());
    m_SplitPositions.clear();
    // Re-anchoring reads the outline ranges of the pieces, which must be current by now.
    RefreshGeometry(true);

    for (const RecordedEnds& end : ends) {
        ParametricLine& moved = *end.line;
        Reanchor(m_LineList, pieces, end.start, moved.startLine, moved.startPosition);
        Reanchor(m_LineList, pieces, end.end, moved.endLine, moved.endPosition);
        // Normalised after both ends have moved, so that it does not work on one new and one old
        // anchor.
        moved.NormalizeEndPoints();
    }
    // A second refresh, because the moved lines have changed since the one above.
    RefreshGeometry(true);
    states.insert(states.end(), recorded.begin(), recorded.end());
}

} // namespace Velira
