/*
 * Matches seam lines to the outline segments they run over and gives the boundary points along
 * them seam fractions from 0 to 1. FindCoveredSegments yields the segments in seam order,
 * UpdateSegments stores them, and the point methods read that stored list, so it has to be filled
 * first. AssignPointPositions values the regular points, TransferPointPositions carries the values
 * to a partner line with equally many of them, and InterpolateInsertedPositions then fills in the
 * inserted ones. MergePointsWith and AlignPointsWith work on the roots instead, whose own
 * matchPosition uses -1 for not yet valued. A backward line reads each segment from its last point
 * to its first.
 */
#include "engine/core/Assert.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/SegmentSetList.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_seamlinesegments {

// Outline positions of one place reached along different ways: a seam line placed on a segment
// keeps its ends as positions on its lines, and turning them back into outline positions may land a
// float step or two beside the segment's own. A few steps of the 0..1 range are far below the length
// of any segment.
constexpr float kSamePlace = 1e-6f;

// A distance along a closed outline taken into 0..1; a step short of the start is the start itself,
// not a whole turn.
float Wrapped(float d)
{
    // Rounding noise must not become a full turn: -5e-7 gives 0 here, whereas -0.25 goes on to
    // become 0.75.
    if (d < 0.f && d > -kSamePlace)
        return 0.f;
    if (d < 0.f)
        d += 1.f;
    // One turn is added at most, so the input has to be a difference of two positions within 0..1.
    vlAssert(d >= 0.f && d <= 1.f, __FILE__, __LINE__);
    return d;
}

// The distance between two outline positions, the short way round a closed outline.
float OutlineGap(const LineList& lines, float a, float b)
{
    return std::fabs(lines.ParameterDifference(a, b));
}

// The chord length between two entries, over their roots.
float Chord(const UBPOnSegment& a, const UBPOnSegment& b)
{
    return Length(b.GetRoot()->position - a.GetRoot()->position);
}

} // namespace detail_seamlinesegments

using namespace detail_seamlinesegments;

// Walks the shape's segments once round, starting at the outline-wise first end of the line, and
// keeps those lying within it. With useCached, positions come from the cached outline ends and the
// segments' points; without it, from the line parameters and the segments' start and end. The
// result is in seam order and stays empty when no segment starts at that first end.
std::vector<Segment*> SeamLine::FindCoveredSegments(bool useCached) const
{
    std::vector<Segment*> covered;
    if (!vlAssert(shape != nullptr && startLine != nullptr && endLine != nullptr, __FILE__, __LINE__))
        return covered;
    const SegmentList& ring = shape->m_SegmentList;
    // The outline-wise first end of the line: its start going forward, its end going backward.
    float first = 0.f;
    if (useCached)
        first = isForward ? m_SegmentOutlineStart : m_SegmentOutlineEnd;
    else
        first = isForward ? startLine->ToOutlineParameter(startPosition) : endLine->ToOutlineParameter(endPosition);
    const LineList& lines = shape->m_LineList;
    // The segment that starts where the line starts: the first at that very position, else the
    // nearest within a few float steps of it.
    std::size_t from = ring.size();
    // Starting at the tolerance makes it the upper limit: a segment whose gap is larger is not a
    // candidate.
    float nearest = kSamePlace;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const float start = useCached ? ring[i]->GetFirstPosition() : ring[i]->start;
        // An exact match ends the search and replaces a merely near one found earlier.
        if (start == first) {
            from = i;
            break;
        }
        const float gap = OutlineGap(lines, start, first);
        if (gap <= nearest) {
            // The first candidate may lie exactly at the tolerance; after that only a strictly
            // smaller gap wins, so the earlier of two equal ones stays.
            if (from == ring.size() || gap < nearest)
                from = i;
            nearest = gap;
        }
    }
    if (!vlAssert(from < ring.size(), __FILE__, __LINE__))
        return covered;
    const float lineStart = ToOutlineParameter(0.f, useCached);
    const float lineEnd = ToOutlineParameter(1.f, useCached);
    // A segment end counts as inside when it lies within the line or at one of its ends.
    const auto inside = [&](float x) {
        return ContainsOutlinePosition(x, true, useCached) || OutlineGap(lines, x, lineStart) <= kSamePlace ||
               OutlineGap(lines, x, lineEnd) <= kSamePlace;
    };
    for (std::size_t k = 0; k < ring.size(); ++k) {
        // The index wraps so that a line running over the outline's start still gets its segments
        // in order: with 5 segments and from = 3 the walk is 3, 4, 0, 1, 2.
        Segment* segment = ring[(from + k) % ring.size()];
        const float s = useCached ? segment->GetFirstPosition() : segment->start;
        const float e = useCached ? segment->GetLastPosition() : segment->end;
        // The ends alone are not enough. For a line running from 0.6 over the outline's start to
        // 0.2, a segment 0.2..0.6 touches both ends of the line, yet its middle, 0.4, is outside.
        if (!inside(s) || !inside(e) || !ContainsOutlinePosition((s + e) / 2.f, true, useCached))
            continue;
        // The walk goes outline-wise, so putting each segment in front reverses the order for a
        // backward line and makes the first element the one at the seam's start.
        if (isForward)
            covered.push_back(segment);
        else
            covered.insert(covered.begin(), segment);
    }
    return covered;
}

// Replaces the stored list with pointers to the shape's own segments, so it has to run again
// whenever those segments are replaced or the line's ends move to other ones.
void SeamLine::UpdateSegments(bool useCached)
{
    segments = FindCoveredSegments(useCached);
    vlAssert(!segments.empty(), __FILE__, __LINE__);
}

// Moves the line's ends onto the end points of its stored segments, which removes the small
// difference FindCoveredSegments tolerates. Needs a filled segment list.
void SeamLine::SnapToSegments()
{
    if (!vlAssert(!segments.empty(), __FILE__, __LINE__))
        return;
    const Segment& first = *segments.front();
    const Segment& last = *segments.back();
    if (isForward) {
        SetStartOutlinePosition(first.GetFirstPosition());
        SetEndOutlinePosition(last.GetLastPosition());
    } else {
        // A backward line starts at the outline-wise last point of its first segment and ends at
        // the first point of its last segment.
        SetStartOutlinePosition(first.GetLastPosition());
        SetEndOutlinePosition(last.GetFirstPosition());
    }
    vlAssert(HasSegmentAtCachedStart(), __FILE__, __LINE__);
}

// Compares exactly, without the tolerance of FindCoveredSegments, so it holds once the cached end
// was taken from a segment's point, as SnapToSegments does.
bool SeamLine::HasSegmentAtCachedStart() const
{
    if (shape == nullptr)
        return false;
    const float start = isForward ? m_SegmentOutlineStart : m_SegmentOutlineEnd;
    return std::any_of(shape->m_SegmentList.begin(), shape->m_SegmentList.end(),
                       [start](const Segment* segment) { return segment->GetFirstPosition() == start; });
}

// k counts vertices in seam direction within one stored segment. A segment number or k out of
// range gives -1.
qint32 SeamLine::GetMeshIndex(int segmentNumber, int k) const
{
    if (!vlAssert(segmentNumber >= 0 && static_cast<std::size_t>(segmentNumber) < segments.size(), __FILE__, __LINE__))
        return -1;
    const Segment& segment = *segments[static_cast<std::size_t>(segmentNumber)];
    // Mesh indexes are stored outline-wise, so a backward line mirrors k: with 5 indexes, k = 0
    // reads index 4.
    if (!isForward)
        k = static_cast<int>(segment.meshIndexes.size()) - k - 1;
    return segment.GetMeshIndex(k);
}

// Joins the mesh indexes of the stored segments into one run in seam order. Segments reading 7, 8,
// 9 and 9, 10 give 7, 8, 9, 10. The comparison looks at the previous index alone, so a closed loop
// keeps its first vertex again at the end.
void SeamLine::BuildMeshPointIndexes()
{
    meshPointIndexes.clear();
    for (std::size_t j = 0; j < segments.size(); ++j) {
        const int count = static_cast<int>(segments[j]->meshIndexes.size());
        for (int k = 0; k < count; ++k) {
            const qint32 v = GetMeshIndex(static_cast<int>(j), k);
            if (!meshPointIndexes.empty() && v == meshPointIndexes.back()) {
                // Only the junction vertex two segments share repeats.
                vlAssert(k == 0, __FILE__, __LINE__);
                continue;
            }
            meshPointIndexes.push_back(v);
        }
    }
}

// The sets come in the seam order of the covered segments, found afresh here instead of read from
// the stored list.
void SeamLine::CollectSegmentSets(SegmentSetList& sets, bool useCached) const
{
    // A set may come more than once, and the sets are the garment's: the list only refers to them.
    sets.clear();
    sets.owning = false;
    for (Segment* segment : FindCoveredSegments(useCached)) {
        vlAssert(segment->set != nullptr, __FILE__, __LINE__);
        sets.push_back(segment->set);
    }
    vlAssert(!sets.empty(), __FILE__, __LINE__);
}

// Describes the seam-wise first point of each covered segment. The inserted flag belongs to the
// segment's own entry, the shared flag to the root that merged points have in common.
void SeamLine::CollectSegmentFlags(std::vector<bool>& sharedFlags, std::vector<bool>& insertedFlags,
                                   bool useCached) const
{
    sharedFlags.clear();
    insertedFlags.clear();
    for (const Segment* segment : FindCoveredSegments(useCached)) {
        // A segment without two points adds to neither vector, so both keep the same length.
        if (!vlAssert(segment->points.size() >= 2, __FILE__, __LINE__))
            continue;
        const UBPOnSegment* entry = isForward ? segment->points.front() : segment->points.back();
        vlAssert(segment->set != nullptr, __FILE__, __LINE__);
        insertedFlags.push_back(entry->isInserted);
        sharedFlags.push_back(entry->GetRoot()->isShared);
    }
    vlAssert(!insertedFlags.empty(), __FILE__, __LINE__);
}

// Appends to positions without clearing it; CollectSegmentStartPositions does that beforehand.
// Distances are measured from the outline-wise first end: with base 0.2 and span 0.4, a forward
// segment starting at 0.3 gets 0.25.
void SeamLine::ComputeSegmentStartPositions(std::vector<float>& positions) const
{
    const float span = GetSpan(false);
    if (!vlAssert(span > 0.f, __FILE__, __LINE__))
        return;
    const float base =
        isForward ? startLine->ToOutlineParameter(startPosition) : endLine->ToOutlineParameter(endPosition);
    for (const Segment* segment : FindCoveredSegments(false)) {
        if (isForward) {
            positions.push_back(Wrapped(segment->start - base) / span);
            continue;
        }
        // The seam-wise start of a segment of a backward line is its outline-wise end.
        const float fraction = Wrapped(segment->end - base) / span;
        // Turns the outline-wise fraction round: with base 0.2 and span 0.4, an end at 0.5 gives
        // 0.75 and so 0.25. A fraction of 0 arises on a full loop, where the segment's end is the
        // base and also the seam's start; subtracting would give 1 instead of 0.
        positions.push_back(fraction == 0.f ? 0.f : 1.f - fraction);
    }
}

// With fromPoints the values are read from the points of the stored segments, so these must
// already have been assigned. Otherwise they are computed from the line parameters and need no
// stored segments.
void SeamLine::CollectSegmentStartPositions(std::vector<float>& positions, bool fromPoints) const
{
    positions.clear();
    if (fromPoints) {
        for (const Segment* segment : segments) {
            if (vlAssert(!segment->points.empty(), __FILE__, __LINE__))
                positions.push_back((isForward ? segment->points.front() : segment->points.back())->matchPosition);
        }
    } else {
        ComputeSegmentStartPositions(positions);
    }
    vlAssert(!positions.empty(), __FILE__, __LINE__);
}

// Gives each regular entry its distance from the seam's start as a fraction of the cached span.
// Needs the stored segments and the cached outline ends to agree, so both should be current.
void SeamLine::AssignPointPositions()
{
    if (!vlAssert(!segments.empty(), __FILE__, __LINE__))
        return;
    const float span = GetSpan(true);
    if (!vlAssert(span > 0.f, __FILE__, __LINE__))
        return;
    for (const Segment* segment : segments) {
        const UBPOnSegmentList& entries = segment->points;
        // Reset for each segment, since the order check below compares neighbours within one
        // segment; a negative value means there is none yet.
        float previous = -1.f;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            UBPOnSegment& entry = *entries[k];
            // Inserted entries get their value later from InterpolateInsertedPositions, between
            // the regular ones around them.
            if (entry.isInserted)
                continue;
            // Measured in seam direction. Forward from 0.9, an entry at 0.1 gives -0.8, wrapped to
            // 0.2; backward from 0.6, an entry at 0.5 gives 0.1, which is 0.25 of a span of 0.4.
            const float d =
                Wrapped(isForward ? entry.position - m_SegmentOutlineStart : m_SegmentOutlineStart - entry.position);
            float m = d / span;
            // The seam's start seen again at the far end of the seam: a full loop closing.
            const bool seamWiseFirst = isForward ? k == 0 : k + 1 == entries.size();
            if (m == 0.f && !seamWiseFirst) {
                vlAssert(isForward ? k + 1 == entries.size() : k == 0, __FILE__, __LINE__);
                m = 1.f;
            }
            entry.matchPosition = m;
            // The entries are visited outline-wise, so the fractions rise on a forward line and
            // fall on a backward one.
            if (previous >= 0.f)
                vlAssert(isForward ? m > previous : m < previous, __FILE__, __LINE__);
            previous = m;
        }
    }
}

// Neighbouring segments each hold their own entry for the junction between them. Without
// withClosing, the seam-wise last entry of each segment is left out, so a junction comes once and
// the seam's end is missing: two segments of 3 points give 4 entries, or 6 with closing.
std::vector<UBPOnSegment*> SeamLine::EntriesInSeamOrder(bool withClosing, bool regularOnly) const
{
    std::vector<UBPOnSegment*> entries;
    for (const Segment* segment : segments) {
        const UBPOnSegmentList& points = segment->points;
        const std::size_t n = points.size();
        // The size is unsigned, so an empty segment must not reach n - 1.
        const std::size_t kept = withClosing ? n : (n > 0 ? n - 1 : 0);
        for (std::size_t i = 0; i < kept; ++i) {
            UBPOnSegment* entry = points[isForward ? i : n - 1 - i];
            if (!regularOnly || !entry->isInserted)
                entries.push_back(entry);
        }
    }
    return entries;
}

// Adds the seam's end, which EntriesInSeamOrder leaves out here, so two segments of 3 points give
// 5 roots.
std::vector<UBP*> SeamLine::RootsInSeamOrder() const
{
    std::vector<UBP*> roots;
    for (const UBPOnSegment* entry : EntriesInSeamOrder(false, false))
        roots.push_back(entry->GetRoot());
    if (!segments.empty() && !segments.back()->points.empty()) {
        const UBPOnSegmentList& last = segments.back()->points;
        roots.push_back((isForward ? last.back() : last.front())->GetRoot());
    }
    return roots;
}

// Copies the fractions entry by entry, so both lines need equally many regular entries and this
// one must already have its values. The two lines may run in different directions, as both lists
// are in seam order.
void SeamLine::TransferPointPositions(SeamLine& other) const
{
    const std::vector<UBPOnSegment*> a = EntriesInSeamOrder(false, true);
    const std::vector<UBPOnSegment*> b = other.EntriesInSeamOrder(false, true);
    if (!vlAssert(a.size() == b.size(), __FILE__, __LINE__))
        return;
    for (std::size_t k = 0; k < a.size(); ++k)
        b[k]->matchPosition = a[k]->matchPosition;
    if (!a.empty()) {
        vlAssert(a.front()->matchPosition == 0.f, __FILE__, __LINE__);
        vlAssert(b.front()->matchPosition == 0.f, __FILE__, __LINE__);
    }

    // The closing entries of the other line's segments take the value their junction carries.
    const std::vector<Segment*>& ring = other.segments;
    for (std::size_t j = 0; j + 1 < ring.size(); ++j) {
        UBPOnSegmentList& earlier = ring[j]->points;
        UBPOnSegmentList& later = ring[j + 1]->points;
        if (earlier.empty() || later.empty())
            continue;
        UBPOnSegment* closing = other.isForward ? earlier.back() : earlier.front();
        const UBPOnSegment* opening = other.isForward ? later.front() : later.back();
        // Only a closing entry still at -1 is filled, and only from an opening entry that has a
        // value.
        if (closing->matchPosition == -1.f && opening->matchPosition >= 0.f)
            closing->matchPosition = opening->matchPosition;
    }
    // The seam's end has no following segment to copy from and is 1 by definition.
    if (!ring.empty() && !ring.back()->points.empty())
        (other.isForward ? ring.back()->points.back() : ring.back()->points.front())->matchPosition = 1.f;
}

// Places each inserted entry between the nearest regular entries on either side, by chord length.
// Runs after the regular entries have their values.
void SeamLine::InterpolateInsertedPositions()
{
    const std::vector<UBPOnSegment*> all = EntriesInSeamOrder(true, false);
    for (std::size_t j = 0; j < all.size(); ++j) {
        if (!all[j]->isInserted)
            continue;
        // Steps back to the start of the run of inserted entries; the later decrement of q then
        // lands on the regular entry before it.
        std::size_t q = j;
        while (q > 0 && all[q - 1]->isInserted)
            --q;
        std::size_t r = j + 1;
        while (r < all.size() && all[r]->isInserted)
            ++r;
        // A run reaching either end of the seam has no regular entry on that side to interpolate
        // from and keeps its values.
        if (!vlAssert(q > 0 && r < all.size(), __FILE__, __LINE__))
            continue;
        --q;
        float s = 0.f;
        for (std::size_t i = q; i < j; ++i)
            s += Chord(*all[i], *all[i + 1]);
        float t = 0.f;
        for (std::size_t i = j; i < r; ++i)
            t += Chord(*all[i], *all[i + 1]);
        // With chords of 1 before and 3 after the entry, f is 0.25, and neighbours at 0.2 and 0.6
        // give 0.3. An entry coinciding with a regular neighbour fails the range check and keeps
        // its value.
        const float f = s / (s + t);
        if (!vlAssert(f > 0.f && f < 1.f, __FILE__, __LINE__))
            continue;
        all[j]->matchPosition = (1.f - f) * all[q]->matchPosition + f * all[r]->matchPosition;
        // Equal values are allowed because a junction appears twice in this list.
        if (j > 0)
            vlAssert(all[j]->matchPosition >= all[j - 1]->matchPosition, __FILE__, __LINE__);
    }
    if (!all.empty()) {
        vlAssert(all.front()->matchPosition == 0.f, __FILE__, __LINE__);
        vlAssert(all.back()->matchPosition == 1.f, __FILE__, __LINE__);
    }
}

// Merges the roots pairwise in seam order and needs equal counts. The result tells whether the
// first and the last pair merged; the pairs between do not affect it.
bool SeamLine::MergePointsWith(SeamLine& other)
{
    const std::vector<UBP*> a = RootsInSeamOrder();
    const std::vector<UBP*> b = other.RootsInSeamOrder();
    if (!vlAssert(a.size() == b.size(), __FILE__, __LINE__) || a.empty())
        return false;
    bool firstMerged = false;
    bool lastMerged = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Earlier merges may have joined a point into another group (the two ends of a full loop
        // are one point): merge the groups as they are now.
        const bool merged = a[i]->GetRoot()->Merge(b[i]->GetRoot());
        if (i == 0)
            firstMerged = merged;
        if (i + 1 == a.size())
            lastMerged = merged;
    }
    return firstMerged && lastMerged;
}

// Clears the values on the roots, not those on the entries. AlignPointsWith takes anything but -1
// on the other line's roots as already valued, so old values have to be cleared before it runs.
void SeamLine::ResetSharedPositions()
{
    for (const Segment* segment : segments) {
        for (const UBPOnSegment* entry : segment->points)
            entry->GetRoot()->matchPosition = -1.f;
    }
}

// Puts the points of both lines on one common 0..1 scale, stored on the roots. Both lines must
// begin and end at the same roots, as they do after their ends were merged. The flags mark roots
// the opposite line does not have; flags and positions leave out the last root, giving one element
// per span.
void SeamLine::AlignPointsWith(SeamLine& other, std::vector<bool>& ownThis, std::vector<bool>& ownOther,
                               std::vector<float>& positionsThis, std::vector<float>& positionsOther)
{
    ownThis.clear();
    ownOther.clear();
    positionsThis.clear();
    positionsOther.clear();
    const std::vector<UBP*> a = RootsInSeamOrder();
    const std::vector<UBP*> b = other.RootsInSeamOrder();
    if (!vlAssert(!a.empty() && !b.empty() && a.front() == b.front() && a.back() == b.back(), __FILE__, __LINE__))
        return;

    // Along this line: chord-length fractions.
    float total = 0.f;
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        total += Length(a[i + 1]->position - a[i]->position);
    float walked = 0.f;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i > 0)
            walked += Length(a[i]->position - a[i - 1]->position);
        a[i]->matchPosition = total > 0.f ? walked / total : 0.f;
    }
    // Set exactly, since the summed fraction may miss 1 by rounding and is 0 throughout when the
    // line has no length.
    a.front()->matchPosition = 0.f;
    a.back()->matchPosition = 1.f;

    // Along the other line: its own points between the valued ones around them.
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Roots shared with this line already carry a value from the loop above and keep it.
        if (b[i]->matchPosition != -1.f)
            continue;
        std::size_t before = i;
        // Stops at the nearest valued root, which may be one filled a step earlier. Between 0.2
        // and 0.8 with three equal chords, the first point gets 0.4; the second then lies halfway
        // between 0.4 and 0.8 and gets 0.6.
        while (before > 0 && b[before]->matchPosition == -1.f)
            --before;
        std::size_t after = i;
        while (after < b.size() && b[after]->matchPosition == -1.f)
            ++after;
        if (after == b.size() || b[before]->matchPosition == -1.f)
            continue;
        float toEntry = 0.f;
        float toAfter = 0.f;
        for (std::size_t k = before; k < after; ++k) {
            const float chord = Length(b[k + 1]->position - b[k]->position);
            toAfter += chord;
            if (k < i)
                toEntry += chord;
        }
        // When the surrounding points coincide there is no length to divide by, and the point
        // takes the value before it.
        const float f = toAfter > 0.f ? toEntry / toAfter : 0.f;
        b[i]->matchPosition = (1.f - f) * b[before]->matchPosition + f * b[after]->matchPosition;
    }

    const auto record = [](const std::vector<UBP*>& line, const std::vector<UBP*>& against, std::vector<bool>& own,
                           std::vector<float>& positions) {
        // Ends one short of the last root because each element stands for the span that begins at
        // its root.
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            own.push_back(std::find(against.begin(), against.end(), line[i]) == against.end());
            positions.push_back(line[i]->matchPosition);
            vlAssert(line[i + 1] != line[i] && line[i + 1]->matchPosition != line[i]->matchPosition, __FILE__,
                     __LINE__);
        }
    };
    if (a.size() > 1) {
        record(a, b, ownThis, positionsThis);
        record(b, a, ownOther, positionsOther);
    }
}

} // namespace Velira
