#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/ISeamLinePairMaker.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/shape/Shape2D.h"

#include <cmath>
#include <set>

namespace Velira {

namespace detail_shape2dsharededges {

// The length from one boundary position to another along an outline of the given boundary length,
// forward; -1 on an open outline when the stretch would wrap.
float StretchLength(float from, float to, float length, bool closed)
{
    if (to >= from)
        return (to - from) * length;
    return closed ? length - std::fabs(from - to) * length : -1.f;
}

// A seam line of a candidate pair: whole lines from the start of one to the end of another, with
// the cached positions of the shared points.
void Place(SeamLine& line, Shape2D* shape, Line* from, Line* to, bool forward, float cachedStart, float cachedEnd)
{
    line.Reset();
    line.m_SelectionPart = 0;
    line.m_FullLoopAllowed = true;
    line.m_SegmentOutlineStart = 0.f;
    line.m_SegmentOutlineEnd = 0.f;
    line.Reposition(shape, from, to, 0.f, 1.f, forward);
    line.m_Color = vec3(0.f, 0.f, 0.f);
    line.isVirtualPair = true;
    line.m_SegmentOutlineStart = cachedStart;
    line.m_SegmentOutlineEnd = cachedEnd;
}

bool IsUsable(const SeamLine& line)
{
    if (line.shape == nullptr || line.shape->GetPattern() == nullptr || line.startLine == nullptr ||
        line.endLine == nullptr)
        return false;
    return line.shape->m_LineList.IsClosed() || line.m_SegmentOutlineStart != line.m_SegmentOutlineEnd;
}

const std::vector<UBPOnSegment*>& EntriesOf(const Shape2D::SegmentPointsByRoot& byRoot, UBP* root)
{
    static const std::vector<UBPOnSegment*> none;
    const auto it = byRoot.find(root);
    return it != byRoot.end() ? it->second : none;
}

} // namespace detail_shape2dsharededges

using namespace detail_shape2dsharededges;

void Shape2D::IndexSegmentPoints(SegmentPointsByRoot& byRoot, SegmentOfPoint& owners) const
{
    for (Segment* segment : m_SegmentList) {
        for (UBPOnSegment* entry : segment->points) {
            byRoot[entry->GetRoot()].push_back(entry);
            owners[entry] = segment;
        }
    }
}

bool Shape2D::PrefersForwardMatch(float a, float b, const Shape2D& other, float c, float d) const
{
    const float ownLength = m_LineList.boundaryLength;
    const float otherLength = other.m_LineList.boundaryLength;
    const bool closed = m_LineList.IsClosed();
    const bool otherClosed = other.m_LineList.IsClosed();
    if (closed) {
        a = a == 1.f ? 0.f : a;
        b = b == 0.f ? 1.f : b;
    }
    const float own = StretchLength(a, b, ownLength, closed);
    const float forward =
        StretchLength(otherClosed && c == 1.f ? 0.f : c, otherClosed && d == 0.f ? 1.f : d, otherLength, otherClosed);
    // Backward from d to c is forward from c to d read the other way.
    const float backward =
        StretchLength(otherClosed && d == 1.f ? 0.f : d, otherClosed && c == 0.f ? 1.f : c, otherLength, otherClosed);
    return forward >= 0.f && (backward < 0.f || std::fabs(own - backward) > std::fabs(own - forward));
}

void Shape2D::PairSharedEdges(const SegmentPointsByRoot& byRoot, const SegmentOfPoint& owners,
                              SeamLinePairList& pairs) const
{
    ISeamLinePairMaker* maker = Services::Get<ISeamLinePairMaker>();
    const std::size_t count = m_SegmentList.size();
    const bool closed = m_LineList.IsClosed();
    const auto ownerOf = [&owners](UBPOnSegment* entry) -> Segment* {
        const auto it = owners.find(entry);
        return it != owners.end() ? it->second : nullptr;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Segment& segment = *m_SegmentList[i];
        // Only a straight edge between its two end points (a segment of fewer entries has no edge).
        if (segment.points.size() != 2)
            continue;
        UBPOnSegment* first = segment.points.front();
        UBPOnSegment* last = segment.points.back();
        // The same edge seen from this outline's neighbouring segments.
        const Segment* previous = i > 0 ? m_SegmentList[i - 1] : (closed ? m_SegmentList[count - 1] : nullptr);
        const Segment* next = i + 1 < count ? m_SegmentList[i + 1] : (closed ? m_SegmentList[0] : nullptr);
        const UBPOnSegment* previousEnd =
            previous != nullptr && !previous->points.empty() ? previous->points.back() : nullptr;
        const UBPOnSegment* nextStart = next != nullptr && !next->points.empty() ? next->points.front() : nullptr;

        UBP* c = first->GetRoot();
        UBP* e = last->GetRoot();
        const std::vector<UBPOnSegment*> fromC = EntriesOf(byRoot, c);
        const std::vector<UBPOnSegment*> fromE = EntriesOf(byRoot, e);
        std::set<UBP*> used;
        for (UBPOnSegment* a : fromC) {
            if (used.count(c) != 0)
                break;
            if (a == previousEnd || a == first)
                continue;
            const Segment* j = ownerOf(a);
            if (j == nullptr)
                continue;
            for (UBPOnSegment* b : fromE) {
                if (used.count(e) != 0)
                    break;
                if (b == nextStart || b == last)
                    continue;
                const Segment* k = ownerOf(b);
                // Both ends must lie on one other shape.
                if (k == nullptr || k->shape != j->shape || j->shape == nullptr)
                    continue;
                Shape2D* other = j->shape;
                const bool forward =
                    PrefersForwardMatch(first->position, last->position, *other, a->position, b->position);
                const bool otherClosed = other->m_LineList.IsClosed();
                SeamLine own;
                Place(own, segment.shape, segment.line, segment.line, true,
                      closed && first->position == 1.f ? 0.f : first->position,
                      closed && last->position == 0.f ? 1.f : last->position);
                float otherStart = a->position;
                float otherEnd = b->position;
                if (otherClosed && forward) {
                    otherStart = otherStart == 1.f ? 0.f : otherStart;
                    otherEnd = otherEnd == 0.f ? 1.f : otherEnd;
                } else if (otherClosed) {
                    otherStart = otherStart == 0.f ? 1.f : otherStart;
                    otherEnd = otherEnd == 1.f ? 0.f : otherEnd;
                }
                SeamLine theirs;
                Place(theirs, other, j->line, k->line, forward, otherStart, otherEnd);
                if (!IsUsable(own) || !IsUsable(theirs) || !c->IsStraightPathTo(e, own, theirs))
                    continue;
                if (maker != nullptr)
                    pairs.push_back(maker->MakeSeamLinePair(own, theirs, 0));
                used.insert(c);
                used.insert(e);
            }
        }
    }
}

} // namespace Velira
