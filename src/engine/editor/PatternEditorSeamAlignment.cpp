// Bringing the two seam lines of every seam to meet boundary for boundary: their outline segments
// are split where only one side has a boundary and the segment sets of matching stretches joined.
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/SegmentSet.h"
#include "engine/pattern/line/UBPOnSegment.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>

namespace Velira {

namespace detail_seamalignment {

// Level from which an edit of a pattern asks for its seams to be rebuilt.
constexpr int kRebuildLevel = 5;

// The shortest sub-edge of the segments of a set: with merged points the least distance between
// consecutive root points, else a segment's length over its gaps.
float ShortestSubEdge(const SegmentSet& set, bool measured, float shortest)
{
    for (const Segment* segment : set.segments) {
        if (segment != nullptr)
            shortest = std::min(shortest, segment->GetPointSpacing(measured));
    }
    return shortest;
}

bool ContainsBoth(const SeamLinePair& outer, const SeamLinePair& inner)
{
    for (const SeamLine* line : {&outer.first, &outer.second}) {
        if (inner.first.IsCoveredBy(line) && inner.second.IsCoveredBy(line))
            return true;
    }
    return false;
}

bool IsOnChangedPattern(const SeamLine& line)
{
    const Pattern* pattern = line.shape != nullptr ? line.shape->GetPattern() : nullptr;
    return pattern != nullptr && pattern->m_ModificationLevel >= kRebuildLevel;
}

// The root at the seam-wise first end of a covered segment.
UBP* LeadingRoot(const SeamLine& line, const Segment& segment)
{
    if (segment.points.empty())
        return nullptr;
    return (line.isForward ? segment.points.front() : segment.points.back())->GetRoot();
}

// Consecutive points of the segment are distinct points.
bool HasDistinctNeighbours(const Segment& segment)
{
    for (std::size_t k = 0; k + 1 < segment.points.size(); ++k) {
        if (segment.points[k]->GetRoot() == segment.points[k + 1]->GetRoot())
            return false;
    }
    return true;
}

// Positions and flags of the boundaries of one seam line, one entry per covered segment.
struct SideBoundaries
{
    std::vector<float> positions;
    std::vector<bool> merged;
    std::vector<bool> inserted;
};

// Per covered segment of the line, the matched position of the root at its seam-wise start.
void CollectRootPositions(const SeamLine& line, std::vector<float>& positions)
{
    positions.clear();
    for (const Segment* segment : line.segments) {
        UBP* root = LeadingRoot(line, *segment);
        positions.push_back(root != nullptr ? root->matchPosition : -1.f);
    }
}

// The seam positions of a segment's points, by its entries or, for a seam of virtual seam points,
// by their roots' matched positions.
std::vector<float> PointPositions(const Segment& segment, bool byRoots)
{
    std::vector<float> positions;
    for (const UBPOnSegment* entry : segment.points)
        positions.push_back(byRoots ? entry->GetRoot()->matchPosition : entry->matchPosition);
    return positions;
}

// Joins the points of two segments of one pattern sewn onto each other, point for point: the
// second's in reverse when the lines run opposite ways. A point on an outline or a hole stays
// where it is and takes the other in.
void MergeSegmentPoints(const Segment& a, const Segment& b, bool sameDirection)
{
    const std::size_t n = std::min(a.points.size(), b.points.size());
    for (std::size_t k = 0; k < n; ++k) {
        UBP* p = a.points[k]->GetRoot();
        UBP* q = b.points[sameDirection ? k : b.points.size() - 1 - k]->GetRoot();
        if (p == q || (p->IsBoundaryShape() && q->IsBoundaryShape()))
            continue;
        if (p->IsBoundaryShape())
            q->Merge(p);
        else
            p->Merge(q);
    }
}

} // namespace detail_seamalignment

bool PatternEditor::AlignSeamLinePairs(const std::vector<Pattern*>& patternList, const SeamLinePairList& allPairs,
                                       const SeamLinePairList& existingPairs, const SeamLinePairList& newPairs,
                                       bool showMessage, bool useMergedPoints)
{
    using namespace detail_seamalignment;
    if (!useMergedPoints)
        PrepareSegmentSubdivisions(patternList);

    // Existing pairs that no other existing pair contains come first, the contained ones after
    // them, the new pairs last.
    std::vector<SeamLinePair*> work;
    std::vector<SeamLinePair*> contained;
    for (SeamLinePair* pair : existingPairs) {
        if (pair == nullptr)
            continue;
        const bool inside = std::any_of(existingPairs.begin(), existingPairs.end(), [pair](const SeamLinePair* other) {
            return other != nullptr && other != pair && ContainsBoth(*other, *pair);
        });
        (inside ? contained : work).push_back(pair);
    }
    work.insert(work.end(), contained.begin(), contained.end());
    for (std::size_t k = existingPairs.size(); k < allPairs.size(); ++k)
        work.push_back(allPairs[k]);
    const auto isExisting = [&existingPairs](const SeamLinePair* pair) {
        return std::find(existingPairs.begin(), existingPairs.end(), pair) != existingPairs.end();
    };

    for (SeamLinePair* pair : work) {
        if (pair == nullptr || !pair->IsValidPair(useMergedPoints, true))
            continue;
        SeamLine& line1 = pair->first;
        SeamLine& line2 = pair->second;
        const bool isVirtual = line1.isVirtualPair;

        // A seam that ties a stretch to itself: some line of one side shares a segment set with
        // some line of the other. An existing seam's sides take in the other side of every new
        // seam that has a line within them.
        std::vector<const SeamLine*> side1{&line1};
        std::vector<const SeamLine*> side2{&line2};
        if (isExisting(pair)) {
            for (const SeamLinePair* added : newPairs) {
                if (added == nullptr || !added->IsValidPair(useMergedPoints, true))
                    continue;
                for (auto [line, side] : {std::pair{&line1, &side1}, std::pair{&line2, &side2}}) {
                    if (added->first.IsCoveredBy(line))
                        side->push_back(&added->second);
                    if (added->second.IsCoveredBy(line))
                        side->push_back(&added->first);
                }
            }
        }
        bool overlaps = false;
        for (const SeamLine* a : side1) {
            SegmentSetList setsA;
            a->CollectSegmentSets(setsA, useMergedPoints);
            for (const SeamLine* b : side2) {
                SegmentSetList setsB;
                b->CollectSegmentSets(setsB, useMergedPoints);
                overlaps = overlaps || setsA.SharesSetWith(setsB);
            }
        }
        if (overlaps) {
            if (showMessage && isExisting(pair)) {
                ShowMessage(QCoreApplication::translate("PatternEditor", "Overlapping sewing line.") +
                            QString(" %1 %2 ")
                                .arg(QCoreApplication::translate("PatternEditor", "Seam Name:"), 0, QChar(' '))
                                .arg(pair->GetName(), 0, QChar(' ')));
                return false;
            }
            pair->rejected = true;
            continue;
        }

        // Boundary positions along both lines, 0 at the start, increasing, with their flags.
        SideBoundaries one;
        SideBoundaries two;
        if (isVirtual) {
            // Its points were joined to the other side's when the rebuild matched it; one whose
            // points could not be joined was refused there.
            line1.UpdateSegments(true);
            line2.UpdateSegments(true);
            line1.ResetSharedPositions();
            line2.ResetSharedPositions();
            std::vector<bool> own1, own2;
            std::vector<float> matched1, matched2;
            line1.AlignPointsWith(line2, own1, own2, matched1, matched2);
            CollectRootPositions(line1, one.positions);
            CollectRootPositions(line2, two.positions);
            line1.CollectSegmentFlags(one.merged, one.inserted, true);
            line2.CollectSegmentFlags(two.merged, two.inserted, true);
            one.inserted.assign(one.positions.size(), false);
            two.inserted.assign(two.positions.size(), false);
        } else if (useMergedPoints) {
            SegmentSetList sets;
            line1.CollectSegmentSets(sets, true);
            SegmentSetList more;
            line2.CollectSegmentSets(more, true);
            sets.insert(sets.end(), more.begin(), more.end());
            for (const SegmentSet* set : sets) {
                for (Segment* segment : set->segments) {
                    for (UBPOnSegment* entry : segment->points)
                        entry->matchPosition = -1.f;
                }
            }
            line1.UpdateSegments(true);
            line2.UpdateSegments(true);
            line1.AssignPointPositions();
            line1.TransferPointPositions(line2);
            line1.InterpolateInsertedPositions();
            line2.InterpolateInsertedPositions();
            line1.CollectSegmentStartPositions(one.positions, true);
            line2.CollectSegmentStartPositions(two.positions, true);
            line1.CollectSegmentFlags(one.merged, one.inserted, true);
            line2.CollectSegmentFlags(two.merged, two.inserted, true);
        } else {
            line1.UpdateSegments(false);
            line2.UpdateSegments(false);
            line1.CollectSegmentStartPositions(one.positions, false);
            line2.CollectSegmentStartPositions(two.positions, false);
            one.merged.assign(one.positions.size(), false);
            two.merged.assign(two.positions.size(), false);
            one.inserted.assign(one.positions.size(), false);
            two.inserted.assign(two.positions.size(), false);
        }
        int i1 = static_cast<int>(one.positions.size()) - 1;
        int i2 = static_cast<int>(two.positions.size()) - 1;
        if (!vlAssert(i1 >= 0 && i2 >= 0, __FILE__, __LINE__) ||
            !vlAssert(one.merged.size() == one.positions.size() && two.merged.size() == two.positions.size(), __FILE__,
                      __LINE__) ||
            line1.segments.empty() || line2.segments.empty())
            continue;
        Segment* current1 = line1.segments.back();
        Segment* current2 = line2.segments.back();
        const float length1 = line1.GetLength(useMergedPoints);
        const float length2 = line2.GetLength(useMergedPoints);
        SegmentSetList sets2;
        line2.CollectSegmentSets(sets2, useMergedPoints);
        float pos = 1.f;

        // The walk runs from the ends of both lines back to their starts.
        while (i1 >= 0 && i2 >= 0) {
            if (!vlAssert(pos > 0.f, __FILE__, __LINE__) ||
                !vlAssert(current1 != nullptr && current2 != nullptr, __FILE__, __LINE__))
                break;
            SegmentSet* set1 = current1->set;
            SegmentSet* set2 = current2->set;
            if (!vlAssert(set1 != nullptr && set2 != nullptr, __FILE__, __LINE__))
                break;
            if (!useMergedPoints) {
                set1->EqualizePointCounts();
                set2->EqualizePointCounts();
            }
            const float tolerance = std::max(
                0.1f,
                0.3f * ShortestSubEdge(*set2, useMergedPoints,
                                       ShortestSubEdge(*set1, useMergedPoints, std::numeric_limits<float>::max())));
            const float p1 = one.positions[std::size_t(i1)];
            const float p2 = two.positions[std::size_t(i2)];
            const bool close = std::fabs(p2 - p1) * length1 < tolerance || std::fabs(p2 - p1) * length2 < tolerance;
            // Whether the lower boundary may move onto the higher one: close, not the line's start,
            // and still after the other side's boundary before.
            const auto mayMerge = [&](float lower, const std::vector<float>& higherSide, int higherIndex) {
                const float before = higherIndex > 0 ? higherSide[std::size_t(higherIndex - 1)] : -1.f;
                return close && lower != 0.f && lower > before;
            };
            const auto decide = [&](const SideBoundaries& low, int lowIndex, const SideBoundaries& high,
                                    int highIndex) {
                const float lower = low.positions[std::size_t(lowIndex)];
                if (!useMergedPoints)
                    return mayMerge(lower, high.positions, highIndex);
                if (!high.merged[std::size_t(highIndex)])
                    return true;
                if (!low.merged[std::size_t(lowIndex)])
                    return false;
                return mayMerge(lower, high.positions, highIndex) &&
                       current1->points.size() == current2->points.size() &&
                       low.inserted[std::size_t(lowIndex)] == high.inserted[std::size_t(highIndex)];
            };
            bool merge = true;
            if (p2 > p1)
                merge = decide(one, i1, two, i2);
            else if (p1 > p2)
                merge = decide(two, i2, one, i1);
            const bool sameSense = (line1.isForward == line2.isForward) == (current1->isForward == current2->isForward);

            if (merge) {
                if (!vlAssert(set1 != set2, __FILE__, __LINE__))
                    break;
                set1->Absorb(*set2, sameSense);
                if (isVirtual && current1->pattern == current2->pattern)
                    MergeSegmentPoints(*current1, *current2, line1.isForward == line2.isForward);
                const auto earlier = std::find(sets2.begin(), sets2.begin() + i2, set2);
                if (earlier == sets2.begin() + i2) {
                    const auto slot = std::find(segmentSets.begin(), segmentSets.end(), set2);
                    if (slot != segmentSets.end()) {
                        segmentSets.erase(slot);
                        delete set2;
                    }
                    std::replace(sets2.begin(), sets2.end(), set2, set1);
                }
                if (useMergedPoints) {
                    vlAssert(HasDistinctNeighbours(*current1), __FILE__, __LINE__);
                    vlAssert(HasDistinctNeighbours(*current2), __FILE__, __LINE__);
                }
                pos = std::max(p1, p2);
                --i1;
                --i2;
                current1 = line1.GetPreviousSegment(current1);
                current2 = line2.GetPreviousSegment(current2);
                continue;
            }

            // One side has a boundary the other lacks: the other side's current set is cut there
            // and its upper piece joins the first side's current set.
            const bool splitFirst = p2 > p1;
            SeamLine& cutLine = splitFirst ? line1 : line2;
            const SeamLine& otherLine = splitFirst ? line2 : line1;
            Segment* cut = splitFirst ? current1 : current2;
            const Segment* other = splitFirst ? current2 : current1;
            SegmentSet* cutSet = splitFirst ? set1 : set2;
            SegmentSet* joinSet = splitFirst ? set2 : set1;
            const float low = splitFirst ? p1 : p2;
            const float at = splitFirst ? p2 : p1;
            // With merged points the cut falls between the segment's points, by their seam positions;
            // a seam of virtual seam points cuts at the other side's boundary point itself.
            std::vector<float> pointPositions;
            if (useMergedPoints || isVirtual)
                pointPositions = PointPositions(*cut, isVirtual);
            UBP* boundary = isVirtual ? LeadingRoot(otherLine, *other) : nullptr;
            const bool markPieces =
                isVirtual || (splitFirst ? two.inserted[std::size_t(i2)] : one.inserted[std::size_t(i1)]);
            std::unique_ptr<SegmentSet> piece =
                cutSet->Split((at - low) / (pos - low), at, cutLine.isForward == cut->isForward,
                              useMergedPoints || isVirtual, markPieces, cut->isForward, pointPositions, boundary);
            if (piece == nullptr) {
                pair->rejected = true;
                break;
            }
            joinSet->Absorb(*piece, sameSense);
            pos = at;
            if (splitFirst) {
                --i2;
                current2 = line2.GetPreviousSegment(current2);
            } else {
                --i1;
                current1 = line1.GetPreviousSegment(current1);
            }
        }
    }

    // Segments that collapsed to a point leave their sets and their shapes.
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        std::vector<Shape2D*> shapes{pattern};
        for (Shape2D* inner : pattern->InternalShapes) {
            if (inner != nullptr)
                shapes.push_back(inner);
        }
        std::set<Segment*> before;
        for (Shape2D* shape : shapes)
            before.insert(shape->m_SegmentList.begin(), shape->m_SegmentList.end());
        std::map<Segment*, SegmentSet*> owners;
        for (Segment* segment : before)
            owners[segment] = segment->set;
        pattern->RemoveAllDegenerateSegments();
        for (Shape2D* shape : shapes) {
            for (Segment* segment : shape->m_SegmentList)
                before.erase(segment);
        }
        for (Segment* gone : before) {
            SegmentSet* set = owners[gone];
            if (set == nullptr)
                continue;
            set->segments.erase(gone);
            if (set->segments.empty()) {
                const auto slot = std::find(segmentSets.begin(), segmentSets.end(), set);
                if (slot != segmentSets.end()) {
                    segmentSets.erase(slot);
                    delete set;
                }
            }
        }
        if (!useMergedPoints && !showMessage) {
            for (Shape2D* shape : shapes)
                vlAssert(shape->AreSegmentsOrdered(), __FILE__, __LINE__);
        }
        // The lines hold the pieces the cuts made.
        for (Shape2D* shape : shapes)
            shape->RebuildLineSegmentLists();
    }
    // So do the seam lines.
    for (SeamLinePair* pair : allPairs) {
        if (pair == nullptr || !pair->IsValidPair(useMergedPoints, true))
            continue;
        pair->first.UpdateSegments(useMergedPoints);
        pair->second.UpdateSegments(useMergedPoints);
    }
    return true;
}

bool PatternEditor::AlignMatchablePairs(bool full, const std::vector<Pattern*>& patternList,
                                        const SeamLinePairList& given, const SeamLinePairList& result,
                                        SeamLinePairList& aligned, bool useMergedPoints)
{
    aligned.clear();
    SeamLinePairList reported;
    for (SeamLinePair* pair : result) {
        if (pair == nullptr || !IsMatchablePair(*pair))
            continue;
        aligned.push_back(pair);
        if (full && std::find(given.begin(), given.end(), pair) != given.end())
            reported.push_back(pair);
    }
    if (!full)
        return AlignSeamLinePairs(patternList, aligned, aligned, SeamLinePairList(), false, useMergedPoints);
    // The given seams lead the result, so they are the first of the aligned pairs; the ones the
    // lines make among themselves follow them.
    return AlignSeamLinePairs(patternList, aligned, reported, SeamLinePairList(), true, useMergedPoints);
}

void PatternEditor::RefitSeamLines(bool allLines, const std::vector<Pattern*>& patternList,
                                   const SeamLinePairList& pairs, bool useMergedPoints)
{
    ReanchorSeamLines(allLines, patternList, pairs, useMergedPoints);
}

void PatternEditor::DropSplitSegments(bool bothLines, const SeamLinePairList& pairs)
{
    using detail_seamalignment::IsOnChangedPattern;
    const auto marked = [](const Segment* segment) { return segment != nullptr && segment->isSplit; };
    for (SeamLinePair* pair : pairs) {
        if (pair == nullptr)
            continue;
        std::vector<Segment*>& a = pair->first.segments;
        std::vector<Segment*>& b = pair->second.segments;
        if (bothLines) {
            if (!vlAssert(a.size() == b.size(), __FILE__, __LINE__))
                continue;
            std::vector<Segment*> keptA;
            std::vector<Segment*> keptB;
            for (std::size_t k = 0; k < a.size(); ++k) {
                if (marked(a[k]) || marked(b[k]))
                    continue;
                keptA.push_back(a[k]);
                keptB.push_back(b[k]);
            }
            a = std::move(keptA);
            b = std::move(keptB);
            continue;
        }
        for (SeamLine* line : {&pair->first, &pair->second}) {
            if (IsOnChangedPattern(*line))
                line->segments.erase(std::remove_if(line->segments.begin(), line->segments.end(), marked),
                                     line->segments.end());
        }
    }
}

} // namespace Velira
