/*
 * Answers lookups on a segment list by linear scans that change nothing; a segment counts as found
 * by pointer identity, not by equal contents.
 */
#include "engine/pattern/line/SegmentList.h"

#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>

namespace Velira {

int SegmentList::IndexOf(const Segment* segment) const
{
    const auto it = std::find(begin(), end(), segment);
    return it == end() ? -1 : static_cast<int>(it - begin());
}

int SegmentList::FindSegmentAt(const ParametricLine& parametricLine, float x) const
{
    for (std::size_t i = 0; i < size(); ++i) {
        const Segment* segment = (*this)[i];
        if (segment->shape != parametricLine.shape)
            continue;
        float from = 0.f, to = 0.f;
        // At a joint the later segment wins: with ranges 0 to 0.5 and 0.5 to 1, x = 0.5 fails the
        // first (0.5 < 0.49999) and passes the second. x = 1 matches no range that ends at 1.
        if (segment->GetOverlap(parametricLine, from, to) && from - 1e-5f <= x && x < to - 1e-5f)
            return static_cast<int>(i);
    }
    return -1;
}

bool SegmentList::HasSegmentMeetingAt(const Segment* segment, const UBP* point) const
{
    if (IndexOf(segment) >= 0)
        return false;
    return std::any_of(begin(), end(), [&](const Segment* s) { return s->GetCommonEndPoint(*segment) == point; });
}

int SegmentList::CountRunOnLine(int index) const
{
    const int n = static_cast<int>(size());
    const Line* line = (*this)[static_cast<std::size_t>(index)]->line;
    int count = 1;
    // The index wraps through k % n for at most n - 1 steps, so the count never exceeds the list
    // size.
    for (int k = index + 1; k < index + n; ++k) {
        const Segment* current = (*this)[static_cast<std::size_t>(k % n)];
        const Segment* before = (*this)[static_cast<std::size_t>((k - 1) % n)];
        if (current == before || current->line != line)
            break;
        if (current->shape == nullptr)
            break;
        const LineList& outline = current->shape->m_LineList;
        // A closed outline made of one line ends the run, since all its segments share that line.
        if (outline.IsClosed() && outline.size() == 1)
            break;
        ++count;
    }
    return count;
}

} // namespace Velira
