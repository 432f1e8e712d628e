// The seams of a cut pattern carried onto its pieces: every user seam touching it is split where the
// pieces meet along it, each long enough part sewn again between the piece that now carries it and
// the unchanged other side; the sewing variant also sews the two sides of the cut to each other.
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/SeamColorPalette.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velira {

namespace detail_patterneditorcutseams {

// The point at seam position t of the line, in its shape's coordinates.
vec2 PointAtSeamPosition(const SeamLine& seam, float t)
{
    const float x = seam.ToOutlineParameter(t, false);
    float local = 0.f;
    const Line* line = seam.shape->m_LineList.FindLineAt(x, local);
    return line != nullptr ? line->GetPointAt(local) : vec2();
}

// The outline line of the shape nearest to the point; the first of equal ones.
Line* NearestLine(const Shape2D& shape, const vec2& point)
{
    // An empty line list leaves this null, so the caller has to test the result before using it.
    Line* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Line* line : shape.m_LineList) {
        vec2 nearest;
        float parameter = 0.f;
        line->FindNearestPoint(point, nearest, parameter);
        const float distance = Length(nearest - point);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = line;
        }
    }
    return best;
}

// The point need not lie on the line: the parameter is that of the nearest point on it.
float ParameterOn(const Line& line, const vec2& point)
{
    vec2 nearest;
    float parameter = 0.f;
    line.FindNearestPoint(point, nearest, parameter);
    return parameter;
}

// Compares pointers, not geometry. The lines on both sides of a cut are matched through the
// segment objects they share.
bool HoldsSegment(const Line& line, const Segment* segment)
{
    return std::find(line.m_Segments.begin(), line.m_Segments.end(), segment) != line.m_Segments.end();
}

bool HoldsAnyOf(const Line& line, const SegmentList& segments)
{
    return std::any_of(segments.begin(), segments.end(),
                       [&line](const Segment* segment) { return HoldsSegment(line, segment); });
}

// Equal counts plus membership, in whatever order, so two lines that list the cut's segments in
// opposite order still match.
bool HaveSameSegments(const Line& a, const Line& b)
{
    return a.m_Segments.size() == b.m_Segments.size() &&
           std::all_of(a.m_Segments.begin(), a.m_Segments.end(),
                       [&b](const Segment* segment) { return HoldsSegment(b, segment); });
}

Pattern* PatternOf(const SeamLine& line)
{
    return line.shape != nullptr ? line.shape->GetPattern() : nullptr;
}

} // namespace detail_patterneditorcutseams

// Works pair by pair: CollectSeamSplits gives the positions where the seam breaks, then each
// stretch between two of them becomes a new pair in items. The old pairs are only read here.
// segmentSet comes by value because it is extended with the internal lines for the lookups below.
void PatternEditor::CarrySeamsToPieces(Pattern& cut, const std::vector<Pattern*>& pieces, SegmentList segmentSet,
                                       const SegmentList& cutting, ClothItems& items, bool sew)
{
    using namespace detail_patterneditorcutseams;
    // Seams may lie on the internal lines too.
    for (Shape2D* inner : cut.InternalShapes) {
        if (inner != nullptr && !inner->m_IsHole)
            segmentSet.insert(segmentSet.end(), inner->m_SegmentList.begin(), inner->m_SegmentList.end());
    }
    const bool winding = cut.GetOutlineWinding();
    for (SeamLinePair* pair : seamLinePairs) {
        std::vector<SeamSplit> splits;
        if (pair == nullptr || !pair->userSeam || !CollectSeamSplits(cut, *pair, segmentSet, cutting, splits))
            continue;
        SeamLine* sides[2] = {&pair->first, &pair->second};
        const bool onCut[2] = {PatternOf(pair->first) == &cut, PatternOf(pair->second) == &cut};
        const float lengths[2] = {GetCoveredLength(pair->first), GetCoveredLength(pair->second)};
        // d is where the current part starts. Splits at 0.3 and 1.0 give the parts 0 to 0.3 and
        // 0.3 to 1.0, at the same positions on both sides.
        float d = 0.f;
        for (const SeamSplit& split : splits) {
            const float e = split.position;
            // A side that is not on the cut pattern keeps its own shape as target and the inner
            // index -1.
            Shape2D* targets[2] = {sides[0]->shape, sides[1]->shape};
            int innerIndex[2] = {-1, -1};
            bool found = true;
            for (int i = 0; i < 2 && found; ++i) {
                if (!onCut[i])
                    continue;
                const Segment* segment = split.segment;
                // With both sides on the cut pattern, the second side's segment is looked up on
                // that side itself, at the part's start.
                if (i == 1 && onCut[0]) {
                    const int at = segmentSet.FindSegmentAt(*sides[1], d);
                    segment = at >= 0 ? segmentSet[static_cast<std::size_t>(at)] : nullptr;
                }
                const int piece = segment != nullptr ? FindPieceOfSegment(segment, pieces) : -1;
                if (piece >= 0) {
                    targets[i] = pieces[static_cast<std::size_t>(piece)];
                    continue;
                }
                // The outline of no piece holds the segment, so it is looked for on the internal
                // shapes. The middle of the part tells the pieces apart, since its ends may lie on
                // the border between two of them; for a part from 0.3 to 1.0 it is taken at 0.65.
                const vec2 middle = PointAtSeamPosition(*sides[i], 0.5f * (d + e));
                int pieceIndex = -1;
                int shapeIndex = -1;
                found = segment != nullptr && FindPieceShapeOfSegment(pieces, segment, middle, pieceIndex, shapeIndex);
                if (found) {
                    targets[i] = pieces[static_cast<std::size_t>(pieceIndex)]
                                     ->InternalShapes[static_cast<std::size_t>(shapeIndex)];
                    innerIndex[i] = shapeIndex;
                }
            }
            // The start moves on before the part can be skipped, so the next part begins at this
            // split and not at an earlier one. A part shorter than 0.5 on either side is dropped:
            // on a side of length 10, a part covering 0.04 measures 0.4 and goes.
            const float from = d;
            d = e;
            if (!found || (e - from) * lengths[0] < 0.5f || (e - from) * lengths[1] < 0.5f)
                continue;

            auto* made = new SeamLinePair;
            made->CopyProperties(*pair);
            for (int g = 0; g < 2; ++g) {
                const SeamLine& old = *sides[g];
                Shape2D* shape = targets[g];
                // Leads from the old shape's coordinates through the global ones into those of the
                // target shape.
                const Matrix3 toShape = shape->GetInverseGlobalMatrix() * old.shape->GetGlobalMatrix();
                // Where two lines meet, both are equally near to the end point, so the lines are
                // chosen half a unit inside the part; on a side of length 100 that is 0.005. The
                // length test above keeps these points within the part and rules out a division by
                // zero.
                const float inset = 0.5f / lengths[g];
                Line* startLine = NearestLine(*shape, toShape.TransformPoint(PointAtSeamPosition(old, from + inset)));
                Line* endLine = NearestLine(*shape, toShape.TransformPoint(PointAtSeamPosition(old, e - inset)));
                // The half-made pair belongs to nobody yet, so it is deleted here, and the null
                // pointer keeps it out of items.
                if (!vlAssert(startLine != nullptr && endLine != nullptr, __FILE__, __LINE__)) {
                    delete made;
                    made = nullptr;
                    break;
                }
                // The parameters come from the true ends of the part; the inset served to pick the
                // lines.
                const float startParameter =
                    ParameterOn(*startLine, toShape.TransformPoint(PointAtSeamPosition(old, from)));
                const float endParameter = ParameterOn(*endLine, toShape.TransformPoint(PointAtSeamPosition(old, e)));
                const bool forward = GetPieceSeamDirection(cut, winding, old, onCut[g] ? innerIndex[g] : -1);
                SeamLine& placed = g == 0 ? made->first : made->second;
                placed.Set(shape, old.m_Color, startLine, endLine, startParameter, endParameter, forward);
            }
            if (made != nullptr)
                items.seamLinePairs.push_back(made);
        }
    }

    if (!sew)
        return;
    std::vector<Line*> lines;
    std::vector<Shape2D*> shapes;
    CollectCutLinePairs(pieces, cutting, lines, shapes);
    for (std::size_t j = 0; 2 * j + 1 < lines.size(); ++j) {
        auto* made = new SeamLinePair;
        const vec3 colour = SeamColorPalette::Get(static_cast<int>(j) + m_SeamColourCounter);
        // Neighbouring pieces run along their common cut in opposite directions, so one side goes
        // from 0 to 1 and the other from 1 to 0. That way the same ends of the cut meet.
        made->first.Set(shapes[2 * j], colour, lines[2 * j], lines[2 * j], 0.f, 1.f, true);
        made->second.Set(shapes[2 * j + 1], colour, lines[2 * j + 1], lines[2 * j + 1], 1.f, 0.f, false);
        items.seamLinePairs.push_back(made);
        ++m_SeamColourCounter;
    }
}

// Walks the seam segment by segment from position 0 to 1 and notes where it has to break. On false
// the list may be partly filled and must not be used: neither side lies on the cut pattern, a
// segment was not found, or the seam runs along the cut itself.
bool PatternEditor::CollectSeamSplits(Pattern& cut, SeamLinePair& pair, const SegmentList& segmentSet,
                                      const SegmentList& cutting, std::vector<SeamSplit>& splits)
{
    using detail_patterneditorcutseams::PatternOf;
    splits.clear();
    const SeamLine* sides[2] = {&pair.first, &pair.second};
    const bool onCut[2] = {PatternOf(pair.first) == &cut, PatternOf(pair.second) == &cut};
    if (!onCut[0] && !onCut[1])
        return false;
    const bool merged = onCut[0] && onCut[1];
    for (int i = 0; i < 2; ++i) {
        if (!onCut[i])
            continue;
        const SeamLine& seam = *sides[i];
        float x = 0.f;
        // Stops just short of 1, so that rounding in the last overlap does not start a search past
        // the seam's end.
        while (x < 0.999f) {
            const int at = segmentSet.FindSegmentAt(seam, x);
            if (at < 0)
                return false;
            Segment* segment = segmentSet[static_cast<std::size_t>(at)];
            // A seam along the cut line itself has no side left to be sewn on.
            if (cutting.IndexOf(segment) >= 0)
                return false;
            float from = 0.f;
            float to = 0.f;
            if (!vlAssert(!segment->points.empty(), __FILE__, __LINE__) ||
                !vlAssert(segment->GetOverlap(seam, from, to), __FILE__, __LINE__))
                return false;
            // The end of the overlap is where the next segment is looked up, so one turn passes
            // one segment.
            x = to;
            // The point at which the seam leaves the segment: its last point when running forward,
            // its first when running backward.
            const UBP* meeting =
                seam.isForward ? segment->points.back()->GetRoot() : segment->points.front()->GetRoot();
            const bool onOutline = cut.m_SegmentList.IndexOf(segment) >= 0;
            // Three places end a part: the cut line meets the seam there, a seam on an internal
            // line reaches the outline, or the seam itself ends. Without the last case the stretch
            // after the final crossing would be lost.
            const bool isSplit = cutting.HasSegmentMeetingAt(segment, meeting) ||
                                 (!onOutline && cut.m_SegmentList.HasSegmentMeetingAt(segment, meeting)) ||
                                 std::fabs(x - 1.f) < 0.001f;
            if (!isSplit)
                continue;
            if (i == 0 || !merged) {
                splits.push_back({segment, x});
                continue;
            }
            // Both sides on the cut pattern: the union of their splits, in order.
            if (std::any_of(splits.begin(), splits.end(),
                            [x](const SeamSplit& s) { return std::fabs(s.position - x) < 0.00001f; }))
                continue;
            // Splits of 0.4 and 1.0 on the first side and 0.7 and 1.0 on the second become 0.4,
            // 0.7 and 1.0. The caller takes the parts from neighbouring entries, so the order has
            // to hold; with no later entry the split goes to the end.
            const auto later =
                std::find_if(splits.begin(), splits.end(), [x](const SeamSplit& s) { return s.position > x; });
            splits.insert(later, {segment, x});
        }
    }
    return true;
}

// Looks at the outlines of the pieces and not at their internal shapes; -1 sends the caller on to
// FindPieceShapeOfSegment.
int PatternEditor::FindPieceOfSegment(const Segment* segment, const std::vector<Pattern*>& pieces)
{
    using detail_patterneditorcutseams::HoldsSegment;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        if (std::any_of(pieces[p]->m_LineList.begin(), pieces[p]->m_LineList.end(),
                        [segment](const Line* line) { return HoldsSegment(*line, segment); }))
            return static_cast<int>(p);
    }
    return -1;
}

bool PatternEditor::FindPieceShapeOfSegment(const std::vector<Pattern*>& pieces, const Segment* segment,
                                            const vec2& point, int& pieceIndex, int& shapeIndex)
{
    // Both indices stay -1 unless a piece passes both tests: one of its internal shapes has a line
    // from the segment, and the point lies inside the piece.
    pieceIndex = -1;
    shapeIndex = -1;
    if (segment == nullptr || segment->shape == nullptr)
        return false;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        Pattern* piece = pieces[p];
        const auto holder =
            std::find_if(piece->InternalShapes.begin(), piece->InternalShapes.end(), [segment](const Shape2D* inner) {
                return inner != nullptr && inner->HasLineFromSegment(segment);
            });
        if (holder == piece->InternalShapes.end())
            continue;
        // The point is expected in the coordinates of the segment's own shape and is brought into
        // those of the piece for the inside test.
        const vec2 local = (piece->GetInverseGlobalMatrix() * segment->shape->GetGlobalMatrix()).TransformPoint(point);
        if (piece->IsPointInside(local)) {
            pieceIndex = static_cast<int>(p);
            shapeIndex = static_cast<int>(holder - piece->InternalShapes.begin());
            return true;
        }
    }
    return false;
}

bool PatternEditor::GetPieceSeamDirection(const Pattern& cut, bool winding, const SeamLine& line, int innerIndex)
{
    if (!vlAssert(line.shape != nullptr, __FILE__, __LINE__))
        return line.isForward;
    // A side on another pattern, or on a line that stays internal, was not turned around by the
    // cut.
    if (line.shape->GetPattern() != &cut || innerIndex != -1)
        return line.isForward;
    // The pieces all run with winding true: a side on the old outline (or on a hole whose boundary
    // became outline) keeps its sense only where that ran the same way.
    const bool sense = line.shape->m_IsHole ? !line.shape->GetOutlineWinding() : winding;
    // With an outline winding of false, a forward seam becomes backward. A hole works the other
    // way round: its seam flips when the hole's own winding is true.
    return sense ? line.isForward : !line.isForward;
}

// First gathers the lines that hold a cutting segment, then matches those with the same segments.
// Partners stand next to each other in the output, at 2j and 2j + 1, with their shapes at the same
// indices.
void PatternEditor::CollectCutLinePairs(const std::vector<Pattern*>& pieces, const SegmentList& cutting,
                                        std::vector<Line*>& lines, std::vector<Shape2D*>& shapes)
{
    using namespace detail_patterneditorcutseams;
    lines.clear();
    shapes.clear();
    std::vector<Line*> found;
    std::vector<Shape2D*> owners;
    for (Pattern* piece : pieces) {
        for (Line* line : piece->m_LineList) {
            if (HoldsAnyOf(*line, cutting)) {
                found.push_back(line);
                owners.push_back(piece);
            }
        }
        for (Shape2D* inner : piece->InternalShapes) {
            if (inner == nullptr)
                continue;
            for (Line* line : inner->m_LineList) {
                if (HoldsAnyOf(*line, cutting)) {
                    found.push_back(line);
                    // The owner is the internal shape and not the piece, because a seam side is
                    // set on the shape whose list holds the line.
                    owners.push_back(inner);
                }
            }
        }
    }
    std::vector<bool> paired(found.size(), false);
    for (std::size_t j = 0; j < found.size(); ++j) {
        if (paired[j])
            continue;
        for (std::size_t k = j + 1; k < found.size(); ++k) {
            // A line without a partner enters neither list, so both keep an even length.
            if (paired[k] || !HaveSameSegments(*found[j], *found[k]))
                continue;
            paired[j] = true;
            paired[k] = true;
            lines.push_back(found[j]);
            lines.push_back(found[k]);
            shapes.push_back(owners[j]);
            shapes.push_back(owners[k]);
        }
    }
}

} // namespace Velira
