// Preparation of the outline segments that seams are sewn along: the places where lines of one
// pattern meet, the segments between line ends and those places, and the segment sets merged
// along the seams.

#include "engine/editor/PatternEditor.h"

#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineEdge.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/SegmentSet.h"
#include "engine/pattern/line/VirtualSeamPointPair.h"
#include "engine/pattern/shape/EdgeVoxel.h"
#include "engine/seam/SeamLinePair.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Velira {

namespace {

// Largest distance (mm) from a point to an edge for a contact, and nearness of a contact to a
// line end along the outline.
constexpr float kContactDistance = 0.5f;
// Largest distance from a line end to a shared corner.
constexpr float kCornerTolerance = 0.70710677f;
// Crossings closer than this (millimetres along the outline) to a line end or a split position of
// either line are left alone.
constexpr float kCrossingTolerance = 0.70710677f + 0.00001f;
constexpr float kCrossingSlack = 0.00001f;
// Every edge box is grown by this before the grid is built.
constexpr float kBoxMargin = 0.50001f;
// A second contact at least this many times as far as the nearest one is no corner.
constexpr float kCornerDistanceRatio = 2.f;
constexpr float kTinyDistance = 0.00001f;
// Longest seam side that is still matched to the shorter one, as a multiple of it.
constexpr float kLargestLengthRatio = 30.f;

// The edges of one pattern in build order (the outline, the holes, the other internal shapes),
// whether each is free (on an internal shape that is no hole), and the grid over their boxes.
struct PatternEdges
{
    std::vector<LineEdge> edges;
    std::vector<bool> free;
    EdgeVoxel grid;

    bool FreePair(std::size_t a, std::size_t b) const { return free[a] || free[b]; }
};

void AppendShapeEdges(Shape2D& shape, bool isFree, PatternEdges& out)
{
    const Matrix3 matrix = shape.GetGlobalMatrix();
    LineList& lines = shape.m_LineList;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        Line* line = lines[index];
        if (line == nullptr || line->m_StartPoint == nullptr || line->m_EndPoint == nullptr)
            continue;
        const auto add = [&](Point* from, Point* to, float t0, float t1, bool first, bool last, const vec2& a,
                             const vec2& b) {
            LineEdge edge(&shape, from, to, t0, t1, first, last, &lines, static_cast<int>(index),
                          static_cast<qint32>(out.edges.size()), matrix, !isFree, false, false);
            edge.start = a;
            edge.end = b;
            out.edges.push_back(edge);
            out.free.push_back(isFree);
        };
        const std::size_t n = line->m_Samples.size();
        if (!line->IsCurved() || n < 2 || line->m_SampleParameters.size() != n) {
            add(line->m_StartPoint, line->m_EndPoint, 0.f, 1.f, true, true,
                matrix.TransformPoint(line->m_StartPoint->position), matrix.TransformPoint(line->m_EndPoint->position));
            continue;
        }
        for (std::size_t f = 0; f + 1 < n; ++f)
            add(f == 0 ? line->m_StartPoint : nullptr, f + 2 == n ? line->m_EndPoint : nullptr,
                line->m_SampleParameters[f], line->m_SampleParameters[f + 1], f == 0, f + 2 == n,
                matrix.TransformPoint(line->m_Samples[f]), matrix.TransformPoint(line->m_Samples[f + 1]));
    }
}

// The outline, then the holes, then the other internal shapes; the boxes grown and entered in the
// grid. False for a pattern without edges.
bool BuildPatternEdges(Pattern& pattern, PatternEdges& out)
{
    AppendShapeEdges(pattern, false, out);
    for (bool holes : {true, false}) {
        for (Shape2D* inner : pattern.InternalShapes) {
            if (inner != nullptr && inner->m_IsHole == holes)
                AppendShapeEdges(*inner, !holes, out);
        }
    }
    if (out.edges.empty())
        return false;
    out.grid.kind = Voxel::Edges;
    out.grid.Initialize(static_cast<std::int32_t>(2 * out.edges.size()), 10);
    float cell = 0.f;
    UpdateEdgeBounds(out.edges, cell, kBoxMargin);
    out.grid.cellSize = cell;
    out.grid.BuildFromLineEdges(out.edges);
    return true;
}

bool InBox(const Edge& edge, const vec2& p)
{
    return p.x >= edge.minX && p.x <= edge.maxX && p.y >= edge.minY && p.y <= edge.maxY;
}

bool BoxesOverlap(const Edge& a, const Edge& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

bool ShareEndPoint(const Line& a, const Line& b)
{
    return a.m_StartPoint == b.m_StartPoint || a.m_StartPoint == b.m_EndPoint || a.m_EndPoint == b.m_StartPoint ||
           a.m_EndPoint == b.m_EndPoint;
}

// The line position at parameter s of the edge: its ends exactly at t0 and t1.
float LinePositionAt(const LineEdge& edge, float s)
{
    if (s == 0.f)
        return edge.startPosition;
    if (s == 1.f)
        return edge.endPosition;
    return (1.f - s) * edge.startPosition + s * edge.endPosition;
}

// The distance (mm along the outline) between two positions of the edge's line.
float AlongOutline(const LineEdge& edge, float u, float v)
{
    const LineList& lines = *edge.lines;
    return std::fabs(lines.ParameterDifference(edge.line->ToOutlineParameter(u), edge.line->ToOutlineParameter(v))) *
           lines.outlineLength;
}

// Calls visit(index) for every edge listed in the buckets of the cells of the box, each bucket once
// per cell.
template <class Visit>
void ForEachEdgeInBox(const PatternEdges& all, const Edge& box, Visit visit)
{
    all.grid.ForEachCellBucket2D(vec2(box.minX, box.minY), vec2(box.maxX, box.maxY), [&](std::uint32_t bucket) {
        for (std::uint32_t k = 0; k < all.grid.counts[bucket]; ++k)
            visit(static_cast<std::size_t>(all.grid.buckets[bucket][k]));
    });
}

// A contact of a line end p with an edge J of the pattern.
struct EndContact
{
    std::size_t edge = 0;
    float position = 0.f; // line position on J's line at the contact
    vec2 point;           // the contact on J
    float distance = 0.f; // from p to the contact
    bool open = true;
};

// The contacts of the line end p of edge w (the start when atStart) from the bucket of p's cell.
// With snap (the pair pass) the contact used for the nearest-vertex test moves onto a line point of
// J's line within the contact distance, and contacts near such a point are kept; without it they
// are left out.
std::vector<EndContact> FindEndContacts(const PatternEdges& all, std::size_t w, bool atStart, const vec2& p, bool snap)
{
    std::vector<EndContact> contacts;
    const LineEdge& W = all.edges[w];
    const std::uint32_t bucket = all.grid.BucketOfPoint2D(p);
    for (std::uint32_t k = 0; k < all.grid.counts[bucket]; ++k) {
        const std::size_t j = all.grid.buckets[bucket][k];
        const LineEdge& J = all.edges[j];
        if (!all.FreePair(w, j) || !InBox(J, p) || J.TouchesWindowOf(W, atStart))
            continue;
        float s = 0.f;
        const vec2 c = ClosestPointOnSegment2D(J.start, J.end, p, s);
        s = std::clamp(s, 0.f, 1.f);
        if (Length(c - p) > kContactDistance)
            continue;
        const float bo = LinePositionAt(J, s);
        vec2 tested = c;
        if (snap) {
            float mark = 0.f;
            if (J.FindNearestMark(bo, kContactDistance, mark))
                tested = J.matrix.TransformPoint(J.line->GetPointAt(mark));
        }
        if (!W.IsWindowFartherThan(atStart, tested, p))
            continue;
        if (!snap && J.IsNearMark(bo, kContactDistance))
            continue;
        if (bo < 0.5f && AlongOutline(J, bo, 0.f) <= kContactDistance && J.WindowsTouch(true, W, atStart))
            continue;
        if (bo >= 0.5f && AlongOutline(J, bo, 1.f) <= kContactDistance && J.WindowsTouch(false, W, atStart))
            continue;
        contacts.push_back({j, bo, c, Length(c - p), true});
    }
    return contacts;
}

// The open contact nearest to the point, the first of equals; none when all are closed.
EndContact* NearestOpen(std::vector<EndContact>& contacts)
{
    EndContact* nearest = nullptr;
    for (EndContact& contact : contacts) {
        if (contact.open && (nearest == nullptr || contact.distance < nearest->distance))
            nearest = &contact;
    }
    return nearest;
}

// The first other open contact on a line that shares an end point with the nearest one's line,
// where the corner of the nearest one's line toward it is the vertex nearest to p and lies within
// the corner tolerance of p.
const EndContact* FindCorner(const PatternEdges& all, const std::vector<EndContact>& contacts,
                             const EndContact& nearest, std::size_t w, bool atStart, const vec2& p)
{
    const LineEdge& A = all.edges[nearest.edge];
    for (const EndContact& other : contacts) {
        if (&other == &nearest || !other.open)
            continue;
        const LineEdge& M = all.edges[other.edge];
        if (M.line == A.line || !ShareEndPoint(*A.line, *M.line))
            continue;
        const vec2 corner = A.GetSidePoint(M, nearest.position);
        if (all.edges[w].IsWindowFartherThan(atStart, corner, p) && Length(corner - p) <= kCornerTolerance)
            return &other;
    }
    return nullptr;
}

// Closes the contacts on the shape of the taken one: an end meets each other shape once.
void CloseShape(std::vector<EndContact>& contacts, const PatternEdges& all, const Shape2D* shape)
{
    for (EndContact& contact : contacts) {
        if (all.edges[contact.edge].shape == shape)
            contact.open = false;
    }
}

// Keeps the pair in the pattern's list and, unless one of its lines holds an equal pair already,
// in the pair lists of both lines.
void AddPair(Pattern& pattern, VirtualSeamPointPair* pair)
{
    pattern.virtualSeamPointPairs.push_back(pair);
    Line* a = pair->first.line;
    Line* b = pair->second.line;
    if (a->HasSeamPointPair(*pair) || b->HasSeamPointPair(*pair))
        return;
    a->m_SeamPointPairs.push_back(pair);
    if (b != a)
        b->m_SeamPointPairs.push_back(pair);
}

VirtualSeamPointPair* MakePair(Shape2D* firstShape, Line* firstLine, float firstPosition, Shape2D* secondShape,
                               Line* secondLine, float secondPosition)
{
    auto* pair = new VirtualSeamPointPair;
    pair->first = VirtualSeamPoint(firstShape, firstPosition, firstLine);
    pair->second = VirtualSeamPoint(secondShape, secondPosition, secondLine);
    return pair;
}

// Every line end of every edge, the start first.
template <class Visit>
void ForEachLineEnd(const PatternEdges& all, Visit visit)
{
    for (std::size_t w = 0; w < all.edges.size(); ++w) {
        if (all.edges[w].startsLine)
            visit(w, true, all.edges[w].start);
        if (all.edges[w].endsLine)
            visit(w, false, all.edges[w].end);
    }
}

// Pass 1: a line end that meets another line away from that line's points cuts it there, unless it
// sits in a corner of two lines.
void SplitAtLineEnds(const PatternEdges& all)
{
    ForEachLineEnd(all, [&](std::size_t w, bool atStart, const vec2& p) {
        std::vector<EndContact> contacts = FindEndContacts(all, w, atStart, p, false);
        while (EndContact* a = NearestOpen(contacts)) {
            const LineEdge& A = all.edges[a->edge];
            const EndContact* m = FindCorner(all, contacts, *a, w, atStart, p);
            const bool corner =
                m != nullptr && a->distance >= kTinyDistance && m->distance / a->distance < kCornerDistanceRatio;
            if (!corner)
                A.line->m_MarkerParameters.push_back(a->position);
            CloseShape(contacts, all, A.shape);
        }
    });
}

// Pass 2: every line end that meets another line is paired with the line point there, or in a
// corner with both corner ends.
void PairLineEnds(Pattern& pattern, const PatternEdges& all)
{
    ForEachLineEnd(all, [&](std::size_t w, bool atStart, const vec2& p) {
        const LineEdge& W = all.edges[w];
        std::vector<EndContact> contacts = FindEndContacts(all, w, atStart, p, true);
        while (EndContact* a = NearestOpen(contacts)) {
            const LineEdge& A = all.edges[a->edge];
            const EndContact* m = FindCorner(all, contacts, *a, w, atStart, p);
            const bool nearStart = AlongOutline(A, a->position, 0.f) <= kContactDistance;
            const bool nearEnd = AlongOutline(A, a->position, 1.f) <= kContactDistance;
            const float endPosition = atStart ? W.startPosition : W.endPosition;
            if (m == nullptr || (!nearStart && !nearEnd &&
                                 (a->distance < kTinyDistance || m->distance / a->distance >= kCornerDistanceRatio))) {
                float snapped = 0.f;
                if (vlAssert(A.FindNearestMark(a->position, kContactDistance, snapped), __FILE__, __LINE__))
                    AddPair(pattern, MakePair(W.shape, W.line, endPosition, A.shape, A.line, snapped));
            } else {
                const LineEdge& M = all.edges[m->edge];
                AddPair(pattern, MakePair(W.shape, W.line, endPosition, A.shape, A.line,
                                          A.IsStartSide(M, a->position) ? 0.f : 1.f));
                AddPair(pattern, MakePair(W.shape, W.line, endPosition, M.shape, M.line,
                                          M.IsStartSide(A, m->position) ? 0.f : 1.f));
            }
            CloseShape(contacts, all, A.shape);
        }
    });
}

// Calls visit(h, j) once for every two edges h < j of overlapping boxes, one of them free, whose
// lines share no end point.
template <class Visit>
void ForEachEdgePair(PatternEdges& all, Visit visit)
{
    for (LineEdge& edge : all.edges)
        edge.visitStamp = -1;
    for (std::size_t h = 0; h < all.edges.size(); ++h) {
        ForEachEdgeInBox(all, all.edges[h], [&](std::size_t j) {
            if (j <= h || !all.FreePair(h, j))
                return;
            LineEdge& J = all.edges[j];
            if (J.visitStamp >= static_cast<qint32>(h))
                return;
            J.visitStamp = static_cast<qint32>(h);
            const LineEdge& H = all.edges[h];
            if (!BoxesOverlap(H, J) || ShareEndPoint(*H.line, *J.line))
                return;
            visit(h, j);
        });
    }
    for (LineEdge& edge : all.edges)
        edge.visitStamp = -1;
}

// Pass 3: two lines that cross are cut at the crossing, away from their points.
void SplitAtCrossings(Pattern& pattern, PatternEdges& all)
{
    ForEachEdgePair(all, [&](std::size_t h, std::size_t j) {
        const LineEdge& P = all.edges[h];
        const LineEdge& J = all.edges[j];
        float s = 0.f;
        float t = 0.f;
        if (!IntersectLines2D(P.start, P.end, J.start, J.end, s, t) || s < -kCrossingSlack ||
            s > 1.f + kCrossingSlack || t < -kCrossingSlack || t > 1.f + kCrossingSlack)
            return;
        const float dq = LinePositionAt(P, s);
        const float ds = LinePositionAt(J, t);
        if (P.IsNearMark(dq, kCrossingTolerance) || J.IsNearMark(ds, kCrossingTolerance))
            return;
        P.line->m_MarkerParameters.push_back(dq);
        J.line->m_MarkerParameters.push_back(ds);
        auto* pair = MakePair(P.shape, P.line, dq, J.shape, J.line, ds);
        pattern.virtualSeamPointPairs.push_back(pair);
        P.line->m_SeamPointPairs.push_back(pair);
        J.line->m_SeamPointPairs.push_back(pair);
    });
}

// Pass 4: where a curve runs within the contact distance of another line, the locally nearest
// samples are tied to the other line, away from the lines' points by the particle distance.
void PairTouchingCurves(Pattern& pattern, PatternEdges& all)
{
    const float spacing = pattern.MeshResolution;
    // The sample before (after) the end of edge e on its line, when the edge before (after) continues
    // the line.
    const auto sampleBefore = [&all](std::size_t e, bool atStart, vec2& out) {
        const LineEdge& E = all.edges[e];
        if (!atStart) {
            out = E.start;
            return true;
        }
        if (E.startsLine || e == 0 || all.edges[e - 1].line != E.line)
            return false;
        out = all.edges[e - 1].start;
        return true;
    };
    const auto sampleAfter = [&all](std::size_t e, bool atStart, vec2& out) {
        const LineEdge& E = all.edges[e];
        if (atStart) {
            out = E.end;
            return true;
        }
        if (E.endsLine || e + 1 >= all.edges.size() || all.edges[e + 1].line != E.line)
            return false;
        out = all.edges[e + 1].end;
        return true;
    };
    ForEachEdgePair(all, [&](std::size_t i, std::size_t j) {
        const LineEdge& I = all.edges[i];
        const LineEdge& J = all.edges[j];
        if (!I.line->IsCurved() && !J.line->IsCurved())
            return;
        // The sample q at one end of edge e against the segment of edge f.
        const auto contact = [&](std::size_t e, bool atStart, std::size_t f) {
            const LineEdge& E = all.edges[e];
            const LineEdge& F = all.edges[f];
            const vec2 q = atStart ? E.start : E.end;
            float s = 0.f;
            const vec2 c = ClosestPointOnSegment2D(F.start, F.end, q, s);
            s = std::clamp(s, 0.f, 1.f);
            const float d = Length(c - q);
            if (d > kContactDistance)
                return;
            vec2 neighbour;
            if (sampleBefore(e, atStart, neighbour) && !(Length(neighbour - c) > d))
                return;
            if (sampleAfter(e, atStart, neighbour) && Length(neighbour - c) < d)
                return;
            const float u = LinePositionAt(F, s);
            const float v = atStart ? E.startPosition : E.endPosition;
            if (F.IsNearMark(u, spacing) || E.IsNearMark(v, spacing))
                return;
            F.line->m_MarkerParameters.push_back(u);
            E.line->m_MarkerParameters.push_back(v);
            const bool eIsI = e == i;
            auto* pair = eIsI ? MakePair(E.shape, E.line, v, F.shape, F.line, u)
                              : MakePair(F.shape, F.line, u, E.shape, E.line, v);
            pattern.virtualSeamPointPairs.push_back(pair);
            E.line->m_SeamPointPairs.push_back(pair);
            F.line->m_SeamPointPairs.push_back(pair);
        };
        if (!J.startsLine)
            contact(j, true, i);
        if (!J.endsLine)
            contact(j, false, i);
        if (!I.startsLine)
            contact(i, true, j);
        if (!I.endsLine)
            contact(i, false, j);
    });
}

void ForEachLine(Pattern& pattern, const std::function<void(Line&)>& visit)
{
    const auto lines = [&visit](Shape2D& shape) {
        for (Line* line : shape.m_LineList) {
            if (line != nullptr)
                visit(*line);
        }
    };
    lines(pattern);
    for (Shape2D* inner : pattern.InternalShapes) {
        if (inner != nullptr)
            lines(*inner);
    }
}

} // namespace

float PatternEditor::GetCoveredLength(const ParametricLine& line)
{
    if (!line.IsValid(false) || line.shape == nullptr)
        return 0.f;
    const float start = line.startLine->ToOutlineParameter(line.startPosition);
    const float end = line.endLine->ToOutlineParameter(line.endPosition);
    const LineList& lines = line.shape->m_LineList;
    float fraction = ParametricLine::WrappedSpan(start, end, line.isForward);
    const bool wholeLoop = start == end || (start == 0.f && end == 1.f) || (start == 1.f && end == 0.f);
    if (lines.IsClosed() && line.m_FullLoopAllowed && wholeLoop)
        fraction = 1.f;
    return fraction * lines.GetTotalLength(line.shape->GetGlobalMatrix());
}

bool PatternEditor::IsMatchablePair(const SeamLinePair& pair)
{
    if (pair.rejected || !pair.first.IsValid(false) || !pair.second.IsValid(false) ||
        pair.first.Overlaps(&pair.second, false))
        return false;
    const float a = GetCoveredLength(pair.first);
    const float b = GetCoveredLength(pair.second);
    const float shorter = std::min(a, b);
    return shorter > 0.f && std::max(a, b) <= kLargestLengthRatio * shorter;
}

void PatternEditor::ComputeVirtualSeamPoints(const std::vector<Pattern*>& patternList, const SeamLinePairList& pairs)
{
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        ForEachLine(*pattern, [](Line& line) {
            line.m_MarkerParameters.clear();
            line.m_SeamPointPairs.clear();
        });
        pattern->virtualSeamPointPairs.Clear();
    }
    // Seams begin and end on segment boundaries.
    for (const SeamLinePair* pair : pairs) {
        if (pair == nullptr)
            continue;
        for (const SeamLine* seam : {&pair->first, &pair->second}) {
            if (seam->startLine == nullptr || seam->endLine == nullptr)
                continue;
            seam->startLine->m_MarkerParameters.push_back(seam->startPosition);
            seam->endLine->m_MarkerParameters.push_back(seam->endPosition);
        }
    }
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        PatternEdges all;
        if (!BuildPatternEdges(*pattern, all))
            continue;
        SplitAtLineEnds(all);
        PairLineEnds(*pattern, all);
        SplitAtCrossings(*pattern, all);
        PairTouchingCurves(*pattern, all);
    }
}

void PatternEditor::SegmentOutlines(const std::vector<Pattern*>& patternList, const SeamLinePairList& pairs,
                                    SeamLinePairList& collected)
{
    for (Pattern* pattern : patternList) {
        if (pattern != nullptr)
            pattern->UpdateLineParameters(pattern->type == ElementType::PatternOutline);
    }
    ComputeVirtualSeamPoints(patternList, pairs);
    for (Pattern* pattern : patternList) {
        if (pattern != nullptr)
            pattern->CollectSegmentBreaks();
    }
    ClearSegmentSets(patternList);
    for (Pattern* pattern : patternList) {
        if (pattern != nullptr)
            pattern->BuildSegments(segmentSets);
    }
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        ForEachLine(*pattern, [&collected](Line& line) {
            if (line.m_SeamPointPairs.empty())
                return;
            std::vector<SeamLinePair*> made;
            line.BuildSeamsFromSeamPointPairs(made);
            collected.insert(collected.end(), made.begin(), made.end());
        });
    }
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        ForEachLine(*pattern, [](Line& line) {
            line.m_MarkerParameters.clear();
            line.m_SeamPointPairs.clear();
        });
    }
}

bool PatternEditor::PrepareSeamSegments(bool full, const std::vector<Pattern*>& patternList,
                                        const SeamLinePairList& given, SeamLinePairList& collected,
                                        SeamLinePairList& result)
{
    SegmentOutlines(patternList, given, collected);
    // A partial preparation sews the given pairs that lie wholly on the prepared patterns as well:
    // their segments were all cut again, and their two sides must get as many points.
    const auto prepared = [&patternList](const SeamLine& line) {
        const Pattern* pattern = line.shape != nullptr ? line.shape->GetPattern() : nullptr;
        return std::find(patternList.begin(), patternList.end(), pattern) != patternList.end();
    };
    for (SeamLinePair* pair : given) {
        if (pair != nullptr && (full || (prepared(pair->first) && prepared(pair->second))))
            result.push_back(pair);
    }
    result.insert(result.end(), collected.begin(), collected.end());
    // The two sides of every seam are brought to the same boundaries along the outlines (a side is
    // cut where only the other has one, as where an internal line ends in a seam's edge) and their
    // segments sewn set to set. A seam the lines make among themselves that would sew a stretch
    // onto itself is left unsewn; so is any seam of a rebuild of the changed pieces only.
    SeamLinePairList aligned;
    if (!AlignMatchablePairs(full, patternList, given, result, aligned, false))
        return false;
    for (SeamLinePair* pair : result) {
        if (pair == nullptr)
            continue;
        if (!IsMatchablePair(*pair)) {
            pair->first.segments.clear();
            pair->second.segments.clear();
            continue;
        }
        pair->first.UpdateSegments(false);
        pair->second.UpdateSegments(false);
        const std::vector<Segment*>& a = pair->first.segments;
        const std::vector<Segment*>& b = pair->second.segments;
        if (!vlAssert(a.size() == b.size(), __FILE__, __LINE__))
            continue;
        for (std::size_t k = 0; k < a.size(); ++k)
            vlAssert(a[k]->set == b[k]->set, __FILE__, __LINE__);
    }
    return true;
}

bool PatternEditor::CheckOverlappingSewing(const SeamLinePairList& existing, SeamLinePairList& added)
{
    // The trial works on segments and sets of its own: those of the last rebuild, with their points,
    // and the segments the lines and the seams cover stay aside and come back afterwards (a rebuild
    // of the changed pieces only goes on from them).
    struct KeptShape
    {
        Shape2D* shape;
        std::vector<Segment*> segments;
        std::vector<std::vector<Segment*>> lineSegments;
    };
    std::vector<KeptShape> keptShapes;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        std::vector<Shape2D*> shapes{pattern};
        for (Shape2D* inner : pattern->InternalShapes) {
            if (inner != nullptr)
                shapes.push_back(inner);
        }
        for (Shape2D* shape : shapes) {
            KeptShape kept{shape, {}, {}};
            static_cast<std::vector<Segment*>&>(shape->m_SegmentList).swap(kept.segments);
            for (Line* line : shape->m_LineList)
                kept.lineSegments.push_back(line != nullptr ? line->m_Segments : std::vector<Segment*>());
            keptShapes.push_back(std::move(kept));
        }
    }
    std::vector<SegmentSet*> keptSets;
    static_cast<std::vector<SegmentSet*>&>(segmentSets).swap(keptSets);
    std::vector<std::pair<std::vector<Segment*>, std::vector<Segment*>>> keptCovered;
    for (const SeamLinePair* pair : existing) {
        keptCovered.emplace_back(pair != nullptr ? pair->first.segments : std::vector<Segment*>(),
                                 pair != nullptr ? pair->second.segments : std::vector<Segment*>());
    }

    SeamLinePairList all(existing);
    all.insert(all.end(), added.begin(), added.end());
    all.SnapSeamLineEnds(0.55f);
    SeamLinePairList collected;
    SegmentOutlines(patterns, all, collected);
    // The garment's seams, those its lines make among themselves included, come first; the added
    // ones after them. The garment's own seams keep their marks: this is a trial only.
    SeamLinePairList before(existing);
    before.insert(before.end(), collected.begin(), collected.end());
    SeamLinePairList trial(before);
    trial.insert(trial.end(), added.begin(), added.end());
    std::vector<bool> marks;
    for (const SeamLinePair* pair : existing)
        marks.push_back(pair != nullptr && pair->rejected);
    const bool aligned = AlignSeamLinePairs(patterns, trial, before, added, true, false);
    bool refused = !aligned;
    if (aligned && std::any_of(added.begin(), added.end(),
                               [](const SeamLinePair* pair) { return pair != nullptr && pair->rejected; })) {
        ShowMessage(QCoreApplication::translate("PatternEditor", "Overlapping sewing line."));
        refused = true;
    }
    for (std::size_t k = 0; k < existing.size(); ++k) {
        if (existing[k] == nullptr)
            continue;
        existing[k]->rejected = marks[k];
        existing[k]->first.segments = keptCovered[k].first;
        existing[k]->second.segments = keptCovered[k].second;
    }
    for (SeamLinePair* pair : collected)
        delete pair;
    ClearSegmentSets(patterns);
    static_cast<std::vector<SegmentSet*>&>(segmentSets).swap(keptSets);
    for (KeptShape& kept : keptShapes) {
        kept.shape->m_SegmentList.Clear(true);
        static_cast<std::vector<Segment*>&>(kept.shape->m_SegmentList).swap(kept.segments);
        for (std::size_t k = 0; k < kept.shape->m_LineList.size() && k < kept.lineSegments.size(); ++k) {
            if (kept.shape->m_LineList[k] != nullptr)
                kept.shape->m_LineList[k]->m_Segments = kept.lineSegments[k];
        }
    }
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->virtualSeamPointPairs.Clear();
    }
    return refused;
}

float PatternEditor::GetTotalSeamLength(bool firstSide) const
{
    float total = 0.f;
    for (const SeamLinePair* pair : pendingSeamLinePairs) {
        if (pair != nullptr)
            total += GetCoveredLength(firstSide ? pair->first : pair->second);
    }
    return total;
}

} // namespace Velira
