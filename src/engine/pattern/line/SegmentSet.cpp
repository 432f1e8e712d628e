/*
 * Keeps a group of segments matched to each other: it levels their point counts, merges two groups
 * and cuts all members at one place. Split works in two passes, the first recording a cut index
 * per segment, the second making the pieces, entering them in their shapes' lists and sharing out
 * the points through DistributePoints. Both passes walk the same ordered set, which must not
 * change between them, or the cut indices would go to the wrong segments.
 */
#include "engine/pattern/line/SegmentSet.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cfloat>
#include <map>

namespace Velira {

namespace detail_segmentset {

bool IsBoundaryShape(const Shape2D* shape)
{
    return shape != nullptr && (shape->type == ElementType::PatternOutline || shape->m_IsHole);
}

} // namespace detail_segmentset

bool SegmentSet::Contains(const Segment* segment) const
{
    // The set's key type is a non-const pointer, hence the cast; the lookup writes nothing through
    // it.
    return segments.count(const_cast<Segment*>(segment)) != 0;
}

bool SegmentSet::HasSegmentOnShape(const Shape2D* shape) const
{
    return std::any_of(segments.begin(), segments.end(), [shape](const Segment* s) { return s->shape == shape; });
}

bool SegmentSet::HasBoundarySegmentOf(const Pattern* pattern) const
{
    return std::any_of(segments.begin(), segments.end(), [pattern](const Segment* s) {
        return s->pattern == pattern && detail_segmentset::IsBoundaryShape(s->shape);
    });
}

// Only the wanted number, pointCount, is changed here; the entries in points stay as they are.
void SegmentSet::EqualizePointCounts()
{
    if (!vlAssert(!segments.empty(), __FILE__, __LINE__))
        return;
    std::vector<const Segment*> reference;
    for (const Segment* s : segments) {
        // A segment without a pattern counts as a reference too.
        if (s->pattern == nullptr || !s->pattern->IsSpecialPattern())
            reference.push_back(s);
    }
    if (reference.empty())
        reference.assign(segments.begin(), segments.end());
    qint32 maxCount = 0;
    float minLength = FLT_MAX;
    for (const Segment* s : reference) {
        maxCount = std::max(maxCount, s->pointCount);
        minLength = std::min(minLength, s->GetLength());
    }
    // With a largest count of 9, a shortest length of 50 gives 50 / 10 = 5 per gap and keeps 9; a
    // length of 6.7 gives 0.67, so the count becomes 6.
    const qint32 count = minLength / static_cast<float>(maxCount + 1) < 1.f ? static_cast<qint32>(minLength) : maxCount;
    for (Segment* s : segments)
        s->pointCount = count;
}

// Compares the entries actually held, not pointCount. Comparing neighbours is enough because
// equality carries along the chain; an empty set or a single segment passes.
bool SegmentSet::HaveEqualPointCounts() const
{
    const Segment* before = nullptr;
    for (const Segment* s : segments) {
        if (before != nullptr && s->points.size() != before->points.size())
            return false;
        before = s;
    }
    return true;
}

void SegmentSet::Absorb(SegmentSet& other, bool keepSense)
{
    // Absorbing itself would flip every segment of the set against its own partners.
    if (!vlAssert(&other != this, __FILE__, __LINE__))
        return;
    // Newcomers take the set pointer that the first existing member carries, so the old and new
    // members agree even if that pointer names another object.
    SegmentSet* owner = segments.empty() ? this : (*segments.begin())->set;
    for (Segment* s : other.segments) {
        s->set = owner;
        segments.insert(s);
        if (!keepSense)
            s->isForward = !s->isForward;
    }
    other.segments = segments;
    vlAssert(HaveEqualPointCounts(), __FILE__, __LINE__);
}

// Entry g is copied to both sides, because the cut point ends one half and starts the other: 5
// entries cut at g = 2 give 0 to 2 and 2 to 4, three entries each. The piece takes the high end
// when the positions rise and the segment runs in the sense of otherForward, or when neither
// holds.
void SegmentSet::DistributePoints(Segment& segment, Segment& piece, int g, bool upward, bool otherForward) const
{
    segment.points.Renumber();
    const bool pieceTakesEnd = upward == (otherForward == segment.isForward);
    const auto copyRange = [&segment](UBPOnSegmentList& into, std::size_t first, std::size_t last) {
        for (std::size_t i = first; i <= last; ++i) {
            const UBPOnSegment* source = segment.points[i];
            auto* copy = new UBPOnSegment(source->point, source->isInserted);
            copy->index = source->index;
            copy->matchPosition = source->matchPosition;
            copy->position = source->position;
            into.push_back(copy);
        }
    };
    const std::size_t at = static_cast<std::size_t>(g);
    const std::size_t last = segment.points.size() - 1;
    // The segment's own half is built aside, since both halves are read from segment.points, which
    // must stay whole until the copying is done.
    UBPOnSegmentList kept(true);
    if (pieceTakesEnd) {
        copyRange(piece.points, at, last);
        copyRange(kept, 0, at);
    } else {
        copyRange(piece.points, 0, at);
        copyRange(kept, at, last);
    }
    segment.points.Clear();
    segment.points.assign(kept.begin(), kept.end());
    // The entries now belong to segment.points, so kept must let go of them before it is
    // destroyed.
    kept.clear();
}

std::unique_ptr<SegmentSet> SegmentSet::Split(float fraction, float matchPosition, bool sameSense, bool byPoints,
                                              bool locate, bool otherForward, const std::vector<float>& positions,
                                              UBP* snapPoint)
{
    using detail_segmentset::IsBoundaryShape;
    // The refusal depends only on each segment's shape and the snap point: decide it before any
    // segment is cut, so that a refused split leaves the whole set as it was.
    if (byPoints && locate && snapPoint != nullptr && snapPoint->IsBoundaryShape()) {
        for (const Segment* s : segments) {
            if (IsBoundaryShape(s->shape))
                return nullptr;
        }
    }
    if (byPoints && !vlAssert(positions.size() >= 2, __FILE__, __LINE__))
        return nullptr;
    // The first two positions set the direction that the rest must follow; without byPoints this
    // stays false and is not used.
    const bool upward = byPoints && positions[1] > positions[0];
    if (byPoints && locate) {
        for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
            const bool monotonic = upward ? positions[i + 1] > positions[i] : positions[i + 1] < positions[i];
            if (!vlAssert(monotonic, __FILE__, __LINE__))
                return nullptr;
        }
    }

    // One boundary point per pattern: the snap point serves its own pattern, and another pattern
    // gets a new point when its first segment is cut.
    std::map<Pattern*, UBP*> splitPoints;
    if (snapPoint != nullptr && snapPoint->shape != nullptr)
        splitPoints[snapPoint->shape->GetPattern()] = snapPoint;

    // Every consistency check comes before the first cut: a split that cannot be completed leaves
    // the set, the shapes' segment lists and the patterns' boundary points as they were. cuts[k] is
    // the entry index where segment k (in set order) is cut between its points.
    std::vector<int> cuts;
    cuts.reserve(segments.size());
    for (const Segment* s : segments) {
        if (!vlAssert(s->shape != nullptr, __FILE__, __LINE__) ||
            !vlAssert(s->shape->m_SegmentList.IndexOf(s) >= 0, __FILE__, __LINE__))
            return nullptr;
        int g = 0;
        if (byPoints) {
            const int count = static_cast<int>(s->points.size());
            if (locate) {
                for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
                    const float lo = std::min(positions[i], positions[i + 1]);
                    const float hi = std::max(positions[i], positions[i + 1]);
                    // With positions 0, 0.4 and 1, a match position of 0.5 lies in the second gap
                    // and gives g = 2. A value equal to a listed position, or outside them, leaves
                    // g at 0.
                    if (lo < matchPosition && matchPosition < hi)
                        g = static_cast<int>(i) + 1;
                }
                // A reversed segment counts from its other end: with 3 entries, g = 2 becomes 1.
                // An unplaced 0 becomes count, so the check below refuses it in this direction as
                // well.
                if (otherForward != s->isForward)
                    g = count - g;
                // The new entry at g must be neither the first nor the last after its insertion.
                if (!vlAssert(g > 0 && g < count, __FILE__, __LINE__))
                    return nullptr;
                if (splitPoints.count(s->pattern) == 0 && !vlAssert(s->pattern != nullptr, __FILE__, __LINE__))
                    return nullptr;
            } else {
                // The comparison is exact, so matchPosition must be the very value held in
                // positions, not one computed again with rounding.
                const auto found = std::find(positions.begin(), positions.end(), matchPosition);
                if (!vlAssert(found != positions.end(), __FILE__, __LINE__))
                    return nullptr;
                g = static_cast<int>(found - positions.begin());
                // Here g names an existing entry, hence the extra - 1: with 5 entries, entry 1
                // seen from the other end is entry 3. A cut at the first or last entry would leave
                // one side with a single point.
                if (otherForward != s->isForward)
                    g = count - g - 1;
                if (!vlAssert(g > 0, __FILE__, __LINE__) || !vlAssert(g < count - 1, __FILE__, __LINE__))
                    return nullptr;
            }
        }
        cuts.push_back(g);
    }

    auto result = std::make_unique<SegmentSet>();
    std::size_t k = 0;
    for (Segment* s : segments) {
        const int g = cuts[k++];
        const bool along = sameSense == s->isForward;
        const float t = byPoints ? s->GetFirstPosition() : s->start;
        const float l = byPoints ? s->GetLastPosition() : s->end;
        // For a range of 2 to 6 and a fraction of 0.25, x is 3 when along holds and 5 otherwise,
        // so segments of opposite sense are cut at matching places.
        const float x = t + (l - t) * (along ? fraction : 1.f - fraction);
        const float length = s->GetLength();
        // Taken before the segment is shortened, so that both halves keep the old point spacing; a
        // zero length gives 0 instead of a division by zero.
        const float density = length > 0.f ? static_cast<float>(s->pointCount) / length : 0.f;
        auto* piece = new Segment(along ? x : t, along ? l : x, s->isForward, s->pattern, s->shape, nullptr, byPoints,
                                  s->isOutside, density);
        piece->isSplit = locate;

        // From here on the shape's list owns the piece.
        SegmentList& owners = s->shape->m_SegmentList;
        // The piece goes after the segment when it takes the later part of the range and before it
        // otherwise, which keeps the list in outline order. The index is looked up afresh because
        // earlier insertions may have moved it.
        owners.insert(owners.begin() + owners.IndexOf(s) + (along ? 1 : 0), piece);

        if (byPoints) {
            piece->line = s->line;
            if (locate) {
                const vec2 p = s->GetPointAtPosition(x);
                UBP*& split = splitPoints[s->pattern];
                if (split == nullptr)
                    split = s->pattern->boundaryPoints.AddPoint(p, s->shape);
                split->isShared = true;
                split->isOutside = s->isOutside;
                auto* entry = new UBPOnSegment(split, true);
                entry->position = x;
                s->points.insert(s->points.begin() + g, entry);
                // The neighbours are read after the insertion, when g - 1 and g + 1 are the
                // entries on either side; the first pass made sure that both exist.
                split->isBoundary = s->points[static_cast<std::size_t>(g - 1)]->GetRoot()->isBoundary &&
                                    s->points[static_cast<std::size_t>(g + 1)]->GetRoot()->isBoundary;
                entry->matchPosition = matchPosition;
            }
            // The new entry must be complete by now, since its position and match position are
            // copied into both halves.
            DistributePoints(*s, *piece, g, upward, otherForward);
        }
        result->segments.insert(piece);
        if (!byPoints) {
            if (along)
                s->end = x;
            else
                s->start = x;
            // A segment 100 long with 25 points, shortened to 40, keeps 10; fractions are cut off.
            s->pointCount = static_cast<qint32>(s->GetLength() * density);
        }
    }
    vlAssert(HaveEqualPointCounts(), __FILE__, __LINE__);
    return result;
}

} // namespace Velira
