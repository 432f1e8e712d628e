/*
 * Cuts a shape's outline into segments, places boundary points on them and hands the result on as
 * meshing input. CollectSegmentBreaks gathers the cut positions, BuildSegments makes a segment
 * between each two neighbours, AssignSegmentLines ties the segments to lines, and
 * BuildBoundaryPoints needs that tie to find positions. Later steps remove, split and measure the
 * segments by the roots of their points before the index pairs go out. All of them share
 * m_SegmentList, which is kept in outline order, and many repeat themselves on the internal shapes
 * of a pattern outline.
 */
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/SegmentSetList.h"
#include "engine/pattern/line/UBPList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace Velira {

namespace detail_shape2dsegments {

// The internal shapes of a pattern outline (none for other shapes), optionally only its holes.
std::vector<Shape2D*> InternalShapesOf(const Shape2D& shape, bool holesOnly = false)
{
    std::vector<Shape2D*> shapes;
    // A shape that is no pattern outline gets an empty list, which is what ends the recursion of
    // the methods below.
    if (shape.type != ElementType::PatternOutline)
        return shapes;
    const auto* pattern = dynamic_cast<const Pattern*>(&shape);
    if (pattern == nullptr)
        return shapes;
    for (Shape2D* inner : pattern->InternalShapes) {
        // Null entries are left out, so callers use the returned pointers without a test.
        if (inner != nullptr && (!holesOnly || inner->m_IsHole))
            shapes.push_back(inner);
    }
    return shapes;
}

// The global position at outline position x of line (x must lie on the line).
vec2 GlobalPointAt(const Line& line, float x, const Matrix3& global)
{
    // Maps the line's part of the outline to 0 to 1: on a line from 0.25 to 0.5, x = 0.375 gives t
    // = 0.5. A line of no extent gives 0 instead of a division by zero.
    vlAssert(line.m_OutlineStart <= x && x <= line.m_OutlineEnd, __FILE__, __LINE__);
    const float span = line.m_OutlineEnd - line.m_OutlineStart;
    const float t = span > 0.f ? (x - line.m_OutlineStart) / span : 0.f;
    return global.TransformPoint(line.GetPointAt(t));
}

// A curve is handed over by its samples, anything else (a straight line, or a curve that has no
// polyline) by its chord.
bool UsesSamples(const Line& line)
{
    // Two samples are the fewest that make one piece.
    return line.IsCurved() && line.m_Samples.size() >= 2;
}

// The copy is a new entry on the same boundary point, so both entries see the same root, and a
// change to that point shows in both.
UBPOnSegment* CopyEntry(const UBPOnSegment& entry)
{
    auto* copy = new UBPOnSegment(entry.point, entry.isInserted);
    copy->index = entry.index;
    copy->matchPosition = entry.matchPosition;
    copy->position = entry.position;
    return copy;
}

// The outline angle at vertex w between its two outline neighbours, in degrees: counter-clockwise
// in 2D, or 360 less the 3D angle. False when a neighbour or a position is missing.
bool OutlineAngle(const Pattern& pattern, qint32 a, qint32 w, qint32 b, bool use3D, float& angle)
{
    // A negative index is how the caller marks a neighbour that does not exist.
    if (a < 0 || b < 0 || w < 0)
        return false;
    if (use3D) {
        const auto at = [&](qint32 v, vec3& p) {
            // The 3D positions lie flat, three floats to a vertex: vertex 4 takes places 12 to 14,
            // so the last of the three is the one to test.
            const std::size_t k = 3 * static_cast<std::size_t>(v);
            if (k + 2 >= pattern.positions3D.size())
                return false;
            p = vec3(pattern.positions3D[k], pattern.positions3D[k + 1], pattern.positions3D[k + 2]);
            return true;
        };
        vec3 pa, pw, pb;
        if (!at(a, pa) || !at(w, pw) || !at(b, pb))
            return false;
        // Rounding can push the dot product just past 1 or -1, where acos would give NaN.
        const float cosine = std::clamp(Dot(Normalized3(pa - pw), Normalized3(pb - pw)), -1.f, 1.f);
        // acos gives 0 to 180, so the result lies between 180 and 360: a straight run gives 180, a
        // right angle 270. It does not tell to which side the outline turns.
        angle = 360.f - std::acos(cosine) * 180.f / 3.1415927f;
        return true;
    }
    const std::vector<vec2>& positions = pattern.positions;
    const auto count = static_cast<qint32>(positions.size());
    if (a >= count || w >= count || b >= count)
        return false;
    vec2 toA = positions[static_cast<std::size_t>(a)] - positions[static_cast<std::size_t>(w)];
    vec2 toB = positions[static_cast<std::size_t>(b)] - positions[static_cast<std::size_t>(w)];
    angle = GetAngleBetween2D(toA, toB);
    return true;
}

} // namespace detail_shape2dsegments

// ---- Boundary points -------------------------------------------------------------------------

void Shape2D::EmptySegmentPoints()
{
    // BuildBoundaryPoints appends to these lists, so they have to be emptied before it runs again.
    // The segments themselves stay, and internal shapes are not touched.
    for (Segment* segment : m_SegmentList)
        segment->points.Clear();
}

// Gives each segment an entry for its start, one for each of its pointCount inner points and one
// for its end, so a pointCount of 3 makes five entries. Neighbouring segments share the point
// between them as one object instead of two at the same place.
void Shape2D::BuildBoundaryPoints(UBPList& points)
{
    using detail_shape2dsegments::GlobalPointAt;
    if (m_SegmentList.empty())
        return;
    const Matrix3 global = GetGlobalMatrix();
    std::vector<UBP*> made;
    // Collects the new points in outline order as well, which the linking at the end relies on.
    const auto makeAt = [&](const Segment& segment, float x) -> UBP* {
        vec2 position;
        if (vlAssert(segment.line != nullptr, __FILE__, __LINE__))
            position = GlobalPointAt(*segment.line, x, global);
        UBP* point = points.AddPoint(position, this);
        made.push_back(point);
        return point;
    };
    UBP* carried = nullptr;
    const std::size_t count = m_SegmentList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Segment& segment = *m_SegmentList[i];
        segment.points.Append(i == 0 ? makeAt(segment, segment.start) : carried);
        for (qint32 k = 1; k <= segment.pointCount; ++k) {
            // Dividing by pointCount + 1 keeps the inner points off both ends: from 0 to 0.4 with
            // a pointCount of 3 they lie at 0.1, 0.2 and 0.3.
            const float x = segment.start + static_cast<float>(k) / static_cast<float>(segment.pointCount + 1) *
                                                (segment.end - segment.start);
            segment.points.Append(makeAt(segment, x));
        }
        // The end of the last segment is left for later, because it depends on whether the outline
        // is closed.
        if (i + 1 < count) {
            carried = makeAt(segment, segment.end);
            segment.points.Append(carried);
        }
    }
    const bool closed = m_LineList.IsClosed();
    Segment& last = *m_SegmentList.back();
    // A closed outline ends on its first point itself; a second point there would have a root of
    // its own and leave the loop open.
    last.points.Append(closed ? made.front() : makeAt(last, last.end));
    for (std::size_t k = 0; k < made.size(); ++k) {
        made[k]->prev = k > 0 ? made[k - 1] : nullptr;
        made[k]->next = k + 1 < made.size() ? made[k + 1] : nullptr;
    }
    // Joins the chain into a ring. On an open outline the two outer links stay null.
    if (closed) {
        made.front()->prev = made.back();
        made.back()->next = made.front();
    } else {
        vlAssert(made.front()->prev == nullptr, __FILE__, __LINE__);
        vlAssert(made.back()->next == nullptr, __FILE__, __LINE__);
    }
}

// Refills the lines' lists from m_SegmentList in its order, so it has to follow any step that
// replaces or removes segments. Segments without a line are passed over.
void Shape2D::RebuildLineSegmentLists()
{
    for (Line* line : m_LineList)
        line->m_Segments.clear();
    for (Segment* segment : m_SegmentList) {
        if (segment->line != nullptr)
            segment->line->m_Segments.push_back(segment);
    }
}

// Removes a segment with a single entry, or with two entries on one root, as it has no length to
// mesh. Longer runs on one root are left to the merging in SplitSegmentsAtSharedPoints.
void Shape2D::RemoveDegenerateSegments()
{
    for (std::size_t i = 0; i < m_SegmentList.size();) {
        Segment* segment = m_SegmentList[i];
        const std::size_t n = segment->points.size();
        const bool degenerate = n == 1 || (n == 2 && segment->points[0]->GetRoot() == segment->points[1]->GetRoot());
        if (!degenerate) {
            ++i;
            continue;
        }
        // The index stays where it is after the erase, since the next segment has moved into this
        // place.
        delete segment;
        m_SegmentList.erase(m_SegmentList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Shape2D::RemoveAllDegenerateSegments()
{
    RemoveDegenerateSegments();
    for (Shape2D* inner : detail_shape2dsegments::InternalShapesOf(*this))
        inner->RemoveAllDegenerateSegments();
}

// Works in three steps: merge neighbouring entries that have the same root, look for shared points
// inside segments, and cut the segments there. The merge can itself mark a root as shared, so it
// has to come before the search.
void Shape2D::SplitSegmentsAtSharedPoints(bool skipCleanup)
{
    if (m_SegmentList.empty())
        return;
    if (!skipCleanup) {
        RemoveDegenerateSegments();
        for (Segment* segment : m_SegmentList) {
            UBPOnSegmentList& entries = segment->points;
            UBP* kept = nullptr;
            for (std::size_t k = 0; k < entries.size();) {
                UBP* root = entries[k]->GetRoot();
                if (k > 0 && root == kept) {
                    // Merged into the entry before: inserted only when both were.
                    UBPOnSegment* before = entries[k - 1];
                    // A run of equal roots shrinks to its first entry, which counts as inserted
                    // only if all of the run were. Since k does not move on, the next entry is
                    // compared with the same kept one.
                    const bool bothInserted = before->isInserted && entries[k]->isInserted;
                    before->isInserted = bothInserted;
                    if (bothInserted)
                        root->isShared = true;
                    delete entries[k];
                    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(k));
                    continue;
                }
                kept = root;
                ++k;
            }
            vlAssert(entries.size() >= 2, __FILE__, __LINE__);
        }
    }
    // The first and last entries are segment ends already, so a shared root there needs no cut.
    const auto isSplitPoint = [](const UBPOnSegmentList& entries, std::size_t k) {
        return k > 0 && k + 1 < entries.size() && entries[k]->GetRoot()->isShared;
    };
    // Without a split point the list is left as it is, so pointers to its segments stay good;
    // otherwise every segment is replaced.
    const bool anySplit = std::any_of(m_SegmentList.begin(), m_SegmentList.end(), [&](const Segment* segment) {
        for (std::size_t k = 0; k < segment->points.size(); ++k) {
            if (isSplitPoint(segment->points, k))
                return true;
        }
        return false;
    });
    if (anySplit) {
        SegmentList split(true);
        for (Segment* segment : m_SegmentList) {
            UBPOnSegmentList& entries = segment->points;
            entries.Renumber();
            // The cuts are entry places. With seven entries and shared roots at 2 and 5 they
            // become 0, 2, 5 and 6, which makes pieces of the entries 0 to 2, 2 to 5 and 5 to 6;
            // an entry at a cut is copied into both pieces.
            std::vector<std::size_t> cuts{0};
            for (std::size_t k = 0; k < entries.size(); ++k) {
                if (isSplitPoint(entries, k))
                    cuts.push_back(k);
            }
            // A segment without a cut is copied too, because the whole list is replaced below.
            if (cuts.size() == 1) {
                auto* copy = new Segment(*segment);
                for (const UBPOnSegment* entry : entries)
                    copy->points.push_back(detail_shape2dsegments::CopyEntry(*entry));
                split.push_back(copy);
                continue;
            }
            cuts.push_back(entries.size() - 1);
            // The pieces share the extent evenly, wherever the split points lie.
            const std::size_t pieces = cuts.size() - 1;
            // From 0.2 to 0.8 in three pieces the step is 0.2, giving 0.2 to 0.4, 0.4 to 0.6 and
            // 0.6 to 0.8.
            const float step = (segment->end - segment->start) / static_cast<float>(pieces);
            for (std::size_t p = 0; p < pieces; ++p) {
                const float from = segment->start + static_cast<float>(p) * step;
                // The last piece takes the old end itself, because a sum could miss it by rounding
                // and AssignSegmentLines compares ends exactly.
                const float to = p + 1 == pieces ? segment->end : segment->start + static_cast<float>(p + 1) * step;
                if (!vlAssert(cuts[p + 1] > cuts[p], __FILE__, __LINE__))
                    continue;
                auto* piece = new Segment(from, to, segment->line, segment->isForward, GetPattern(), this);
                for (std::size_t k = cuts[p]; k <= cuts[p + 1]; ++k) {
                    if (k > cuts[p])
                        vlAssert(entries[k]->GetRoot() != entries[k - 1]->GetRoot(), __FILE__, __LINE__);
                    piece->points.push_back(detail_shape2dsegments::CopyEntry(*entries[k]));
                }
                split.push_back(piece);
            }
        }
        vlAssert(split.size() > m_SegmentList.size(), __FILE__, __LINE__);
        m_SegmentList.Clear();
        m_SegmentList.assign(split.begin(), split.end());
        // Both lists hold the same pointers now, so the local one has to give up ownership before
        // it goes out of scope.
        split.owning = false;
    }
    for (Shape2D* inner : detail_shape2dsegments::InternalShapesOf(*this))
        inner->SplitSegmentsAtSharedPoints(skipCleanup);
}

// Adds up the straight distances between neighbouring roots, so merged points count where they
// ended up. UpdateBoundaryPositions divides by this sum and has to run after it.
void Shape2D::UpdateBoundaryLength()
{
    float length = 0.f;
    for (const Segment* segment : m_SegmentList) {
        for (std::size_t k = 0; k + 1 < segment->points.size(); ++k)
            length += Length(segment->points[k + 1]->GetRoot()->position - segment->points[k]->GetRoot()->position);
    }
    m_LineList.boundaryLength = length;
    for (Shape2D* inner : detail_shape2dsegments::InternalShapesOf(*this))
        inner->UpdateBoundaryLength();
}

void Shape2D::UpdateBoundaryPositions()
{
    if (!m_SegmentList.empty()) {
        const float total = m_LineList.boundaryLength;
        // Every position is divided by the total, so a boundary of no length stops here.
        if (!vlAssert(total > 0.f, __FILE__, __LINE__))
            return;
        float walked = 0.f;
        for (Segment* segment : m_SegmentList) {
            UBPOnSegmentList& entries = segment->points;
            if (!vlAssert(entries.size() >= 2, __FILE__, __LINE__))
                return;
            // A segment starts at the position where the one before it ended. With segments 10, 10
            // and 20 long the starts are 0, 0.25 and 0.5, and the last end is 1.
            entries[0]->position = walked / total;
            for (std::size_t k = 1; k < entries.size(); ++k) {
                walked += Length(entries[k]->GetRoot()->position - entries[k - 1]->GetRoot()->position);
                entries[k]->position = walked / total;
            }
        }
        // These defaults stand for a line that no change of line touches, such as the single line
        // of a one-line outline.
        for (Line* line : m_LineList) {
            line->m_BoundaryStart = 0.f;
            line->m_BoundaryEnd = 1.f;
        }
        const std::size_t n = m_SegmentList.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Segment* segment = m_SegmentList[i];
            const Segment* next = m_SegmentList[(i + 1) % n];
            // A line begins or ends where two neighbouring segments lie on different lines; cuts
            // within one line are skipped.
            if (segment->line == next->line || segment->line == nullptr)
                continue;
            const float position = segment->GetLastPosition();
            segment->line->m_BoundaryEnd = position;
            // From the last segment back to the first, the position is 1, yet the first line has
            // to keep its start at 0, so no start is set there.
            if ((i + 1) % n != 0 && next->line != nullptr)
                next->line->m_BoundaryStart = position;
        }
    }
    for (Shape2D* inner : detail_shape2dsegments::InternalShapesOf(*this))
        inner->UpdateBoundaryPositions();
}

// Fails on a segment with fewer than two entries and on neighbours that share a root or lie closer
// than 1e-5. A shape without segments passes, and the internal shapes are tested the same way.
bool Shape2D::HasValidSegments()
{
    for (const Segment* segment : m_SegmentList) {
        const UBPOnSegmentList& entries = segment->points;
        if (entries.size() < 2)
            return false;
        for (std::size_t k = 0; k + 1 < entries.size(); ++k) {
            const UBP* a = entries[k]->GetRoot();
            const UBP* b = entries[k + 1]->GetRoot();
            if (a == b || Length(a->position - b->position) < 1e-5f)
                return false;
        }
    }
    const std::vector<Shape2D*> inner = detail_shape2dsegments::InternalShapesOf(*this);
    return std::all_of(inner.begin(), inner.end(), [](Shape2D* shape) { return shape->HasValidSegments(); });
}

// ---- Outline segments and triangulation input ---------------------------------------------------

void Shape2D::CountOutlineVerticesAndSegments(int& vertices, int& segments, bool holesOnly) const
{
    // An outline without lines has nothing to hand over.
    if (!m_LineList.empty()) {
        // Each line counts its start but not its end, which is the next line's start: a curve of 9
        // samples adds 8 vertices and 8 segments, a straight line one of each. The numbers are
        // added to what the caller passes in.
        for (const Line* line : m_LineList) {
            const int pieces =
                detail_shape2dsegments::UsesSamples(*line) ? static_cast<int>(line->m_Samples.size()) - 1 : 1;
            vertices += pieces;
            segments += pieces;
        }
        // An open outline has no next line to supply the final point, so it needs one vertex more
        // than segments.
        if (!m_LineList.IsClosed())
            ++vertices;
    }
    for (const Shape2D* inner : detail_shape2dsegments::InternalShapesOf(*this, holesOnly))
        inner->CountOutlineVerticesAndSegments(vertices, segments, holesOnly);
}

// Appends at the running counters, which go on through the internal shapes. The arrays need two
// places for each vertex and segment that CountOutlineVerticesAndSegments gives for the same
// holesOnly.
void Shape2D::FillOutlineVerticesAndSegments(int& nextVertex, int& nextSegment, double* coordinates, int* segments,
                                             std::vector<OutlineVertexOrigin>& origins, int& shapeCounter,
                                             bool holesOnly) const
{
    if (!m_LineList.empty()) {
        const int first = nextVertex;
        const Matrix3 global = GetGlobalMatrix();
        const auto writeVertex = [&](const vec2& local) {
            const vec2 p = global.TransformPoint(local);
            coordinates[2 * nextVertex] = p.x;
            coordinates[2 * nextVertex + 1] = p.y;
        };
        // Joins the vertex just written to the one that comes next, so it has to follow
        // writeVertex, and it moves both counters on.
        const auto writeSegment = [&]() {
            segments[2 * nextSegment] = nextVertex;
            segments[2 * nextSegment + 1] = nextVertex + 1;
            ++nextVertex;
            ++nextSegment;
        };
        for (std::size_t i = 0; i < m_LineList.size(); ++i) {
            const Line& line = *m_LineList[i];
            if (detail_shape2dsegments::UsesSamples(line)) {
                // The last sample is left out, as the next line writes the same point as its
                // start.
                for (std::size_t j = 0; j + 1 < line.m_Samples.size(); ++j) {
                    writeVertex(line.m_Samples[j]);
                    writeSegment();
                    origins.push_back(
                        {shapeCounter, static_cast<qint64>(i), static_cast<qint32>(j), nextVertex, false});
                }
            } else {
                writeVertex(line.m_StartPoint->position);
                writeSegment();
                origins.push_back({shapeCounter, static_cast<qint64>(i), -1, nextVertex, true});
            }
        }
        if (m_LineList.IsClosed()) {
            // The outline closes on its own first vertex.
            segments[2 * nextSegment - 1] = first;
            // writeSegment left the number one past the outline in both places. On an outline of
            // four straight lines that starts at vertex 0, the 4 becomes 0.
            origins.back().nextVertex = first;
        } else {
            // The end point of an open outline is a vertex without a segment of its own.
            writeVertex(m_LineList.back()->m_EndPoint->position);
            ++nextVertex;
            origins.push_back({shapeCounter, static_cast<qint64>(m_LineList.size() - 1), -1, nextVertex, true});
        }
    }
    // The counter moves on even for a shape without lines, so the numbers follow the order of the
    // visit: the outline first, then its internal shapes.
    ++shapeCounter;
    for (const Shape2D* inner : detail_shape2dsegments::InternalShapesOf(*this, holesOnly))
        inner->FillOutlineVerticesAndSegments(nextVertex, nextSegment, coordinates, segments, origins, shapeCounter,
                                              holesOnly);
}

void Shape2D::ClearSegments()
{
    m_SegmentList.Clear();
    for (Shape2D* inner : detail_shape2dsegments::InternalShapesOf(*this))
        inner->ClearSegments();
}

// Gathers the start of each line, the end of the last one, the position 1 and the markers. Lines
// starting at 0 and 0.4 with a marker at position 0.2 give the breaks 0, 0.2, 0.4 and 1.
void Shape2D::CollectSegmentBreaks()
{
    if (m_LineList.empty())
        return;
    m_BreakPositions.clear();
    for (const Line* line : m_LineList)
        m_BreakPositions.insert(line->m_OutlineStart);
    m_BreakPositions.insert(m_LineList.back()->m_OutlineEnd);
    m_BreakPositions.insert(1.f);
    for (const Line* line : m_LineList) {
        for (float t : line->m_MarkerParameters)
            m_BreakPositions.insert(line->ToOutlineParameter(t));
    }
    for (Shape2D* inner : detail_shape2dsegments::InternalShapesOf(*this))
        inner->CollectSegmentBreaks();
}

void Shape2D::BuildSegments(SegmentSetList& sets)
{
    // The loop below looks one step past its iterator, which an empty collection does not allow.
    if (m_BreakPositions.empty())
        return;
    m_SegmentList.Clear();
    // An outline is itself the pattern, while an internal shape finds it in its parent; the owner
    // is null when that parent is no pattern.
    Pattern* owner =
        type == ElementType::PatternOutline ? dynamic_cast<Pattern*>(this) : dynamic_cast<Pattern*>(parent);
    // One segment less than there are breaks: 0, 0.2, 0.4 and 1 make three. Their lines are set
    // later by AssignSegmentLines.
    for (auto it = m_BreakPositions.begin(); std::next(it) != m_BreakPositions.end(); ++it)
        m_SegmentList.push_back(new Segment(*it, *std::next(it), true, owner, this, nullptr, false, false, 0.f));
    // Each segment starts in a set of its own. Set and segment point at each other, so a later
    // change has to update both sides.
    for (Segment* segment : m_SegmentList) {
        auto* set = new SegmentSet;
        set->segments.insert(segment);
        segment->set = set;
        sets.push_back(set);
    }
    for (Shape2D* inner : detail_shape2dsegments::InternalShapesOf(*this))
        inner->BuildSegments(sets);
}

// Walks lines and segments once, side by side, which works because both are in outline order. With
// lines from 0 to 0.4 and 0.4 to 1 and breaks at 0, 0.2, 0.4 and 1, the first line gets two
// segments and the second gets one.
void Shape2D::AssignSegmentLines(bool meshedPositions)
{
    std::size_t k = 0;
    std::size_t assigned = 0;
    for (Line* line : m_LineList) {
        const float from = meshedPositions ? line->m_SegmentStart : line->m_OutlineStart;
        const float to = meshedPositions ? line->m_SegmentEnd : line->m_OutlineEnd;
        while (k < m_SegmentList.size()) {
            Segment* segment = m_SegmentList[k];
            if (!vlAssert(segment->end > segment->start, __FILE__, __LINE__) ||
                !vlAssert(segment->start >= from && segment->end <= to, __FILE__, __LINE__))
                return;
            segment->line = line;
            ++assigned;
            ++k;
            // The ends are compared exactly, so the line's end has to be the very float the
            // segment holds. One off by rounding would let the loop run on into the next line's
            // segments and fail the range check.
            if (segment->end == 1.f || segment->end == line->m_OutlineEnd)
                break;
        }
    }
    vlAssert(assigned == m_SegmentList.size(), __FILE__, __LINE__);
    for (Shape2D* inner : detail_shape2dsegments::InternalShapesOf(*this))
        inner->AssignSegmentLines(meshedPositions);
}

// ---- Meshing input and outline mesh vertices ----------------------------------------------------

void Shape2D::CountMeshSegments(int& count) const
{
    // Counts one pair less than a segment has entries, so five entries give four. It has to skip
    // the same segments as EmitMeshSegments, which fills the arrays this count describes. Internal
    // shapes are not included.
    for (const Segment* segment : m_SegmentList) {
        if (segment->isOutside)
            continue;
        const UBPOnSegmentList& entries = segment->points;
        for (std::size_t k = 0; k + 1 < entries.size(); ++k)
            vlAssert(entries[k]->GetRoot() != entries[k + 1]->GetRoot(), __FILE__, __LINE__);
        // An empty list would otherwise take one off the count.
        if (!entries.empty())
            count += static_cast<int>(entries.size()) - 1;
    }
}

// Writes the index of each root, so the boundary points have to be numbered before. segmentCount
// runs on over several calls, which lets shapes share the arrays.
void Shape2D::EmitMeshSegments(int& segmentCount, const double* /*points*/, int* pairs, int* markers, int& marker,
                               bool recordIndexes)
{
    for (const Segment* segment : m_SegmentList) {
        if (segment->isOutside)
            continue;
        const UBPOnSegmentList& entries = segment->points;
        for (std::size_t k = 0; k + 1 < entries.size(); ++k) {
            pairs[2 * segmentCount] = entries[k]->GetRoot()->index;
            pairs[2 * segmentCount + 1] = entries[k + 1]->GetRoot()->index;
            // The sign tells a hole from other shapes, so with marker 3 the segments of a hole get
            // -3. A marker of 0 could not show the difference.
            markers[segmentCount] = m_IsHole ? -marker : marker;
            ++segmentCount;
        }
    }
    // Keeps the index of every entry, one more than the pairs of a segment. The old list is
    // cleared before the test, so a segment that is outside ends up with none.
    if (recordIndexes) {
        for (Segment* segment : m_SegmentList) {
            segment->meshIndexes.clear();
            if (segment->isOutside)
                continue;
            for (const UBPOnSegment* entry : segment->points)
                segment->meshIndexes.push_back(entry->GetRoot()->index);
        }
    }
    // Moves on even when no segment was written, so a marker depends on the order of the calls
    // alone.
    ++marker;
}

void Shape2D::ClearAllOutlineMeshData()
{
    m_LineList.ClearMeshData();
    for (Shape2D* inner : detail_shape2dsegments::InternalShapesOf(*this))
        inner->ClearAllOutlineMeshData();
}

bool Shape2D::IsOutlineMeshVertex(qint32 vertex) const
{
    // The test comes before the cast, which would turn -1 into the largest quint32.
    if (vertex < 0)
        return false;
    return std::any_of(m_LineList.begin(), m_LineList.end(), [vertex](const Line* line) {
        const std::vector<quint32>& strip = line->m_MeshPointIndexes;
        return std::find(strip.begin(), strip.end(), static_cast<quint32>(vertex)) != strip.end();
    });
}

// Spreads from the vertex both ways along the outline and stops at corners. The set serves as the
// record of visited vertices too, so the walk also stops at those the caller left in it. The
// starting vertex goes in even when it is a corner itself.
void Shape2D::CollectStraightOutlineVertices(qint32 vertex, std::set<qint32>& vertices, bool use3D) const
{
    const Pattern* pattern = GetPattern();
    if (pattern == nullptr)
        return;
    vertices.insert(vertex);
    const auto neighbours = [this](qint32 v, qint32& previous, qint32& next) {
        // The lookups leave their answer untouched when there is none.
        constexpr quint32 kNone = std::numeric_limits<quint32>::max();
        quint32 before = kNone;
        quint32 after = kNone;
        m_LineList.GetPreviousMeshPoint(static_cast<quint32>(v), before);
        m_LineList.GetNextMeshPoint(static_cast<quint32>(v), after);
        // OutlineAngle takes -1 as a missing neighbour, so the end of an open outline never counts
        // as straight.
        previous = before == kNone ? -1 : static_cast<qint32>(before);
        next = after == kNone ? -1 : static_cast<qint32>(after);
    };
    // Straight: the outline turns by at most 20 whole degrees there.
    const auto isStraight = [&](qint32 previous, qint32 v, qint32 next) {
        float angle = 0.f;
        if (!detail_shape2dsegments::OutlineAngle(*pattern, previous, v, next, use3D, angle))
            return false;
        // The cast drops the fraction first, so angles from 160 up to just under 201 pass: 200.9
        // becomes 200 and is 20 off, while 159.9 becomes 159 and is 21 off.
        return std::abs(180 - static_cast<int>(angle)) <= 20;
    };
    qint32 previous = -1, next = -1;
    neighbours(vertex, previous, next);
    if (!isStraight(previous, vertex, next))
        return;
    std::deque<qint32> queue;
    for (qint32 v : {previous, next}) {
        if (v >= 0)
            queue.push_back(v);
    }
    while (!queue.empty()) {
        const qint32 w = queue.front();
        queue.pop_front();
        // On a closed outline the two directions can meet and queue a vertex twice. This test
        // drops the second one and makes the walk end.
        if (vertices.count(w) != 0)
            continue;
        neighbours(w, previous, next);
        // A corner is neither added nor passed, so a straight run on its far side stays out unless
        // it is reached from the other direction.
        if (!isStraight(previous, w, next))
            continue;
        vertices.insert(w);
        for (qint32 v : {previous, next}) {
            if (v >= 0 && vertices.count(v) == 0)
                queue.push_back(v);
        }
    }
}

} // namespace Velira
