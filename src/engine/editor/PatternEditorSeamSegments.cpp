// Preparation of the outline segments that seams are sewn along: the places where lines of one
// pattern meet, the segments between line ends and those places, and the segment sets merged
// along the seams.

#include "engine/editor/PatternEditor.h"

#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/SegmentSet.h"
#include "engine/pattern/line/VirtualSeamPointPair.h"
#include "engine/seam/SeamLinePair.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Velira {

namespace {

// Crossings closer than this (millimetres along the outline) to a line end or a split position of
// either line are left alone.
constexpr float kCrossingTolerance = 0.70710677f + 0.00001f;
constexpr float kParameterSlack = 0.00001f;
// Largest distance (mm) of a line end from another line that it counts as ending on.
constexpr float kContactDistance = 0.5f;
// Longest seam side that is still matched to the shorter one, as a multiple of it.
constexpr float kLargestLengthRatio = 30.f;

// A straight piece of one line of a pattern (the whole line, or one sample interval of a curve), in
// global coordinates, with the line positions at its ends.
struct PieceEdge
{
    vec2 start;
    vec2 end;
    Line* line = nullptr;
    Shape2D* shape = nullptr;
    float t0 = 0.f;
    float t1 = 1.f;
    // Lines of internal shapes that are not holes; pairs of two boundary edges are never looked at.
    bool free = false;
    // The edge starts (ends) where its line does.
    bool startsLine = true;
    bool endsLine = true;
};

void AppendShapeEdges(Shape2D& shape, bool free, std::vector<PieceEdge>& edges)
{
    const Matrix3 matrix = shape.GetGlobalMatrix();
    for (Line* line : shape.m_LineList) {
        if (line == nullptr || line->m_StartPoint == nullptr || line->m_EndPoint == nullptr)
            continue;
        if (!line->IsCurved() || line->m_Samples.size() < 2 ||
            line->m_SampleParameters.size() != line->m_Samples.size()) {
            edges.push_back({matrix.TransformPoint(line->GetPointAt(0.f)), matrix.TransformPoint(line->GetPointAt(1.f)),
                             line, &shape, 0.f, 1.f, free, true, true});
            continue;
        }
        for (std::size_t f = 0; f + 1 < line->m_Samples.size(); ++f)
            edges.push_back({matrix.TransformPoint(line->m_Samples[f]), matrix.TransformPoint(line->m_Samples[f + 1]),
                             line, &shape, line->m_SampleParameters[f], line->m_SampleParameters[f + 1], free, f == 0,
                             f + 2 == line->m_Samples.size()});
    }
}

// The outline, then the holes, then the other internal shapes.
std::vector<PieceEdge> BuildPieceEdges(Pattern& pattern)
{
    std::vector<PieceEdge> edges;
    AppendShapeEdges(pattern, false, edges);
    for (bool holes : {true, false}) {
        for (Shape2D* inner : pattern.InternalShapes) {
            if (inner != nullptr && inner->m_IsHole == holes)
                AppendShapeEdges(*inner, !holes, edges);
        }
    }
    return edges;
}

bool ShareEndPoint(const Line& a, const Line& b)
{
    return a.m_StartPoint == b.m_StartPoint || a.m_StartPoint == b.m_EndPoint || a.m_EndPoint == b.m_StartPoint ||
           a.m_EndPoint == b.m_EndPoint;
}

// The line position at parameter s of the edge: its ends exactly at 0 and 1.
float LinePositionAt(const PieceEdge& edge, float s)
{
    if (s == 0.f)
        return edge.t0;
    if (s == 1.f)
        return edge.t1;
    return (1.f - s) * edge.t0 + s * edge.t1;
}

// Whether the line position lies within tolerance (millimetres along the outline) of the line's
// start, its end or one of its split positions.
bool IsNearLinePoint(const PieceEdge& edge, float position, float tolerance)
{
    const Line& line = *edge.line;
    const LineList& lines = edge.shape->m_LineList;
    const float length = lines.GetTotalLength(edge.shape->GetGlobalMatrix());
    const float at = line.ToOutlineParameter(position);
    const auto near = [&](float other) {
        return std::fabs(lines.ParameterDifference(line.ToOutlineParameter(other), at)) * length <= tolerance;
    };
    return near(0.f) || near(1.f) || std::any_of(line.m_MarkerParameters.begin(), line.m_MarkerParameters.end(), near);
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

// The nearest of the line's start (0), end (1) and split positions to the line position, when it
// lies within tolerance along the outline.
bool SnapToLinePoint(const PieceEdge& edge, float position, float tolerance, float& snapped)
{
    const Line& line = *edge.line;
    const LineList& lines = edge.shape->m_LineList;
    const float length = lines.GetTotalLength(edge.shape->GetGlobalMatrix());
    const float at = line.ToOutlineParameter(position);
    float best = tolerance;
    bool found = false;
    const auto consider = [&](float other) {
        const float distance = std::fabs(lines.ParameterDifference(line.ToOutlineParameter(other), at)) * length;
        if (distance <= best && (!found || distance < best)) {
            best = distance;
            snapped = other;
            found = true;
        }
    };
    consider(0.f);
    consider(1.f);
    for (float other : line.m_MarkerParameters)
        consider(other);
    return found;
}

// A contact of a line end with another edge of the pattern.
struct EndContact
{
    std::size_t edge = 0;
    float position = 0.f; // line position on the edge's line
    float distance = 0.f;
    bool open = true;
};

// The edges near the line end p of edge w (within the contact distance), one of the two free, not
// on a line that shares a point with w's line.
std::vector<EndContact> FindEndContacts(const std::vector<PieceEdge>& edges, std::size_t w, const vec2& p)
{
    std::vector<EndContact> contacts;
    for (std::size_t j = 0; j < edges.size(); ++j) {
        const PieceEdge& J = edges[j];
        if (j == w || (!edges[w].free && !J.free) || ShareEndPoint(*edges[w].line, *J.line))
            continue;
        float s = 0.f;
        const vec2 c = ClosestPointOnSegment2D(J.start, J.end, p, s);
        const float distance = Length(c - p);
        if (distance > kContactDistance)
            continue;
        contacts.push_back({j, LinePositionAt(J, std::clamp(s, 0.f, 1.f)), distance, true});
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

// Closes the contacts on the shape of the taken one: an end meets each other shape once.
void CloseShape(std::vector<EndContact>& contacts, const std::vector<PieceEdge>& edges, const Shape2D* shape)
{
    for (EndContact& contact : contacts) {
        if (edges[contact.edge].shape == shape)
            contact.open = false;
    }
}

// The seam line's covered fraction of its outline: the whole outline for a full loop of a closed
// one, else the span from its start to its end in its direction.
float CoveredLength(const SeamLine& line)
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

// Both seam lines can be matched segment by segment.
bool IsMatchable(const SeamLinePair& pair)
{
    if (pair.rejected || !pair.first.IsValid(false) || !pair.second.IsValid(false) ||
        pair.first.Overlaps(&pair.second, false))
        return false;
    const float a = CoveredLength(pair.first);
    const float b = CoveredLength(pair.second);
    const float shorter = std::min(a, b);
    return shorter > 0.f && std::max(a, b) <= kLargestLengthRatio * shorter;
}

} // namespace

void PatternEditor::ComputeVirtualSeamPoints(const std::vector<Pattern*>& patternList, const SeamLinePairList& pairs)
{
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        ForEachLine(*pattern, [](Line& line) {
            line.m_MarkerParameters.clear();
            line.m_SeamPointPairs.clear();
        });
        virtualSeamPointPairs.erase(pattern);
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
        std::vector<PieceEdge> edges = BuildPieceEdges(*pattern);
        auto& owned = virtualSeamPointPairs[pattern];
        const auto lineEnds = [&edges](const std::function<void(std::size_t, bool, const vec2&)>& visit) {
            for (std::size_t w = 0; w < edges.size(); ++w) {
                if (edges[w].startsLine)
                    visit(w, true, edges[w].start);
                if (edges[w].endsLine)
                    visit(w, false, edges[w].end);
            }
        };
        // Line ends on other lines, first as split positions of the lines they end on...
        lineEnds([&](std::size_t w, bool, const vec2& p) {
            std::vector<EndContact> contacts = FindEndContacts(edges, w, p);
            while (EndContact* nearest = NearestOpen(contacts)) {
                const PieceEdge& on = edges[nearest->edge];
                if (!IsNearLinePoint(on, nearest->position, kContactDistance))
                    on.line->m_MarkerParameters.push_back(nearest->position);
                CloseShape(contacts, edges, on.shape);
            }
        });
        // ... then as pairs of the end and the line point it meets.
        lineEnds([&](std::size_t w, bool atStart, const vec2& p) {
            const PieceEdge& end = edges[w];
            std::vector<EndContact> contacts = FindEndContacts(edges, w, p);
            while (EndContact* nearest = NearestOpen(contacts)) {
                const PieceEdge& on = edges[nearest->edge];
                CloseShape(contacts, edges, on.shape);
                float snapped = 0.f;
                if (!vlAssert(SnapToLinePoint(on, nearest->position, kContactDistance, snapped), __FILE__, __LINE__))
                    continue;
                auto pair = std::make_unique<VirtualSeamPointPair>();
                pair->first = VirtualSeamPoint(end.shape, atStart ? end.t0 : end.t1, end.line);
                pair->second = VirtualSeamPoint(on.shape, snapped, on.line);
                if (!end.line->HasSeamPointPair(*pair) && !on.line->HasSeamPointPair(*pair)) {
                    end.line->m_SeamPointPairs.push_back(pair.get());
                    on.line->m_SeamPointPairs.push_back(pair.get());
                }
                owned.push_back(std::move(pair));
            }
        });
        // Lines that cross: each edge pair once, the lower index first.
        for (std::size_t h = 0; h < edges.size(); ++h) {
            const PieceEdge& p = edges[h];
            for (std::size_t j = h + 1; j < edges.size(); ++j) {
                const PieceEdge& q = edges[j];
                if (!p.free && !q.free)
                    continue;
                if (ShareEndPoint(*p.line, *q.line))
                    continue;
                float s = 0.f;
                float t = 0.f;
                if (!IntersectLines2D(p.start, p.end, q.start, q.end, s, t))
                    continue;
                if (s < -kParameterSlack || s > 1.f + kParameterSlack || t < -kParameterSlack ||
                    t > 1.f + kParameterSlack)
                    continue;
                const float dq = LinePositionAt(p, s);
                const float ds = LinePositionAt(q, t);
                if (IsNearLinePoint(p, dq, kCrossingTolerance) || IsNearLinePoint(q, ds, kCrossingTolerance))
                    continue;
                p.line->m_MarkerParameters.push_back(dq);
                q.line->m_MarkerParameters.push_back(ds);
                auto pair = std::make_unique<VirtualSeamPointPair>();
                pair->first = VirtualSeamPoint(p.shape, dq, p.line);
                pair->second = VirtualSeamPoint(q.shape, ds, q.line);
                p.line->m_SeamPointPairs.push_back(pair.get());
                q.line->m_SeamPointPairs.push_back(pair.get());
                owned.push_back(std::move(pair));
            }
        }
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
    segmentSets.Clear(true);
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

bool PatternEditor::MergeSegmentSetsAlongSeams(const SeamLinePairList& result)
{
    for (SeamLinePair* pair : result) {
        if (pair == nullptr || !IsMatchable(*pair))
            continue;
        pair->first.UpdateSegments(false);
        pair->second.UpdateSegments(false);
        const std::vector<Segment*>& a = pair->first.segments;
        const std::vector<Segment*>& b = pair->second.segments;
        if (a.size() != b.size()) {
            ShowMessage(QCoreApplication::translate("PatternEditor", "Overlapping sewing line.") + "\n" +
                        QCoreApplication::translate("PatternEditor", "Seam Name:") + " " + pair->GetName());
            return false;
        }
        const bool keepSense = pair->first.isForward == pair->second.isForward;
        for (std::size_t k = 0; k < a.size(); ++k) {
            SegmentSet* into = a[k]->set;
            SegmentSet* from = b[k]->set;
            if (into == nullptr || from == nullptr || into == from)
                continue;
            into->Absorb(*from, keepSense);
            const auto slot = std::find(segmentSets.begin(), segmentSets.end(), from);
            if (slot != segmentSets.end()) {
                segmentSets.erase(slot);
                delete from;
            }
        }
    }
    return true;
}

bool PatternEditor::PrepareSeamSegments(bool full, const std::vector<Pattern*>& patternList,
                                        const SeamLinePairList& given, SeamLinePairList& collected,
                                        SeamLinePairList& result)
{
    SegmentOutlines(patternList, given, collected);
    if (full)
        result.insert(result.end(), given.begin(), given.end());
    result.insert(result.end(), collected.begin(), collected.end());
    if (!MergeSegmentSetsAlongSeams(result))
        return false;
    for (SeamLinePair* pair : result) {
        if (pair == nullptr)
            continue;
        if (!IsMatchable(*pair)) {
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

bool PatternEditor::CheckOverlappingSewing(SeamLinePairList& pairs)
{
    pairs.SnapSeamLineEnds(0.55f);
    SeamLinePairList collected;
    SegmentOutlines(patterns, pairs, collected);
    SeamLinePairList result(pairs);
    result.insert(result.end(), collected.begin(), collected.end());
    const auto finish = [&](bool refused) {
        for (SeamLinePair* pair : collected)
            delete pair;
        collected.clear();
        segmentSets.Clear(true);
        return refused;
    };
    if (!MergeSegmentSetsAlongSeams(result))
        return finish(true);
    for (SeamLinePair* pair : result) {
        if (pair == nullptr || !IsMatchable(*pair))
            continue;
        pair->first.UpdateSegments(false);
        pair->second.UpdateSegments(false);
        const std::vector<Segment*>& a = pair->first.segments;
        const std::vector<Segment*>& b = pair->second.segments;
        bool same = a.size() == b.size();
        for (std::size_t k = 0; same && k < a.size(); ++k)
            same = a[k]->set == b[k]->set;
        if (!same) {
            ShowMessage(QCoreApplication::translate("PatternEditor", "Overlapping sewing line."));
            return finish(true);
        }
    }
    return finish(false);
}

float PatternEditor::GetTotalSeamLength(bool firstSide) const
{
    float total = 0.f;
    for (const SeamLinePair* pair : pendingSeamLinePairs) {
        if (pair != nullptr)
            total += CoveredLength(firstSide ? pair->first : pair->second);
    }
    return total;
}

} // namespace Velira

namespace Velira {

namespace {

void ClearAllSegments(const std::vector<Pattern*>& patternList)
{
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        pattern->ClearSegments();
        for (Shape2D* inner : pattern->InternalShapes) {
            if (inner != nullptr)
                inner->ClearSegments();
        }
    }
}

} // namespace

bool PatternEditor::RebuildSeamSegments(bool full, const std::vector<Pattern*>& patternList, SeamLinePairList& pairs)
{
    pairs.SnapSeamLineEnds(0.55f);
    SeamLinePairList collected;
    SeamLinePairList result;
    const auto release = [&collected] {
        for (SeamLinePair* pair : collected)
            delete pair;
        collected.clear();
    };
    if (!PrepareSeamSegments(full, patternList, pairs, collected, result)) {
        ClearAllSegments(patternList);
        release();
        return false;
    }
    // Every segment gets points at the pattern's particle distance, and the segments sewn together
    // as many as the one that needs most, so that the two sides of a seam meet point for point.
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        pattern->UpdateLineParameters(pattern->type == ElementType::PatternOutline);
        pattern->ComputeSegmentSubdivisions();
    }
    for (SegmentSet* set : segmentSets) {
        if (set != nullptr)
            set->EqualizePointCounts();
    }
    for (Pattern* pattern : patternList) {
        if (pattern != nullptr)
            pattern->RebuildBoundaryPoints();
    }
    // Lines running together share their points; a pair of two outline stretches cannot be joined
    // and takes no part in the sewing.
    for (SeamLinePair* pair : collected) {
        if (pair != nullptr && pair->IsValidPair(false, true) && !pair->first.MergePointsWith(pair->second))
            pair->rejected = true;
    }
    for (Pattern* pattern : patternList) {
        const auto owned = virtualSeamPointPairs.find(pattern);
        if (owned == virtualSeamPointPairs.end())
            continue;
        for (const std::unique_ptr<VirtualSeamPointPair>& pair : owned->second)
            pair->MergePoints();
        virtualSeamPointPairs.erase(owned);
    }
    QString message;
    if (!ValidatePatternSegments(patternList, message)) {
        ClearAllSegments(patternList);
        release();
        ShowMessage(message);
        return false;
    }
    // Positions along the boundary polyline: of every segment's points and of every line's span,
    // which the meshing hands the line's mesh points by.
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        pattern->UpdateBoundaryLength();
        pattern->UpdateBoundaryPositions();
        std::vector<Shape2D*> shapes{pattern};
        shapes.insert(shapes.end(), pattern->InternalShapes.begin(), pattern->InternalShapes.end());
        for (Shape2D* shape : shapes) {
            if (shape == nullptr)
                continue;
            shape->RebuildLineSegmentLists();
            for (Line* line : shape->m_LineList) {
                line->m_SegmentStart = line->m_BoundaryStart;
                line->m_SegmentEnd = line->m_BoundaryEnd;
            }
        }
    }
    for (SeamLinePair* pair : result) {
        if (pair == nullptr)
            continue;
        if (IsMatchable(*pair) && !pair->rejected) {
            pair->first.UpdateSegments(false);
            pair->second.UpdateSegments(false);
        } else {
            pair->first.segments.clear();
            pair->second.segments.clear();
        }
    }
    release();
    return true;
}

bool PatternEditor::RebuildSeamLinePairs(bool full, const std::vector<Pattern*>& patternList, SeamLinePairList& pairs)
{
    if (!RebuildSeamSegments(full, patternList, pairs))
        return false;
    // A piece that was draped keeps its shape in the new mesh.
    for (Pattern* pattern : patternList) {
        if (pattern != nullptr)
            pattern->GenerateMesh(true, false);
    }
    for (SeamLinePair* pair : pairs) {
        if (pair == nullptr)
            continue;
        if (!pair->IsValidPair(false, true) || pair->first.segments.empty() || pair->second.segments.empty()) {
            pair->first.meshPointIndexes.clear();
            pair->second.meshPointIndexes.clear();
            continue;
        }
        pair->first.BuildMeshPointIndexes();
        pair->second.BuildMeshPointIndexes();
    }
    return true;
}

} // namespace Velira
