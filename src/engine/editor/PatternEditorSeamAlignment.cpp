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
#include <memory>

namespace Velira {

namespace {

// The shortest sub-edge of the segments of a set: a segment's length over its gaps.
float ShortestSubEdge(const SegmentSet& set, float shortest)
{
    for (const Segment* segment : set.segments) {
        if (segment != nullptr)
            shortest = std::min(shortest, segment->GetLength() / static_cast<float>(segment->pointCount + 1));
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

// The covered segment before segment on the line, none at its start.
Segment* Previous(const SeamLine& line, const Segment* segment)
{
    return line.GetPreviousSegment(segment);
}

} // namespace

bool PatternEditor::AlignSeamLinePairs(const std::vector<Pattern*>& patternList, const SeamLinePairList& allPairs,
                                       const SeamLinePairList& existingPairs, const SeamLinePairList& newPairs,
                                       bool showMessage, bool useMergedPoints)
{
    if (!useMergedPoints)
        RefreshOutlinesAndSegmentSets(patternList);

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

        // Boundary positions along both lines, 0 at the start, increasing.
        std::vector<float> positions1;
        std::vector<float> positions2;
        std::vector<bool> merged1, merged2, inserted1, inserted2;
        line1.UpdateSegments(useMergedPoints);
        line2.UpdateSegments(useMergedPoints);
        line1.CollectSegmentStartPositions(positions1, useMergedPoints);
        line2.CollectSegmentStartPositions(positions2, useMergedPoints);
        if (useMergedPoints) {
            line1.CollectSegmentFlags(merged1, inserted1, true);
            line2.CollectSegmentFlags(merged2, inserted2, true);
        } else {
            merged1.assign(positions1.size(), false);
            merged2.assign(positions2.size(), false);
            inserted1.assign(positions1.size(), false);
            inserted2.assign(positions2.size(), false);
        }
        int i1 = static_cast<int>(positions1.size()) - 1;
        int i2 = static_cast<int>(positions2.size()) - 1;
        if (!vlAssert(i1 >= 0 && i2 >= 0, __FILE__, __LINE__) || line1.segments.empty() || line2.segments.empty())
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
                0.1f, 0.3f * ShortestSubEdge(*set2, ShortestSubEdge(*set1, std::numeric_limits<float>::max())));
            const float p1 = positions1[std::size_t(i1)];
            const float p2 = positions2[std::size_t(i2)];
            const bool close = std::fabs(p2 - p1) * length1 < tolerance || std::fabs(p2 - p1) * length2 < tolerance;
            // Whether the lower boundary may move onto the higher one: close, not the line's start,
            // and still after the other side's boundary before.
            const auto mayMerge = [&](float lower, const std::vector<float>& higherSide, int higherIndex) {
                const float before = higherIndex > 0 ? higherSide[std::size_t(higherIndex - 1)] : -1.f;
                return close && lower != 0.f && lower > before;
            };
            const auto decide = [&](bool mergedLow, bool mergedHigh, float lower, const std::vector<float>& higherSide,
                                    int higherIndex, bool insertedLow, bool insertedHigh) {
                if (!useMergedPoints)
                    return mayMerge(lower, higherSide, higherIndex);
                if (!mergedHigh)
                    return true;
                if (!mergedLow)
                    return false;
                return mayMerge(lower, higherSide, higherIndex) && current1->points.size() == current2->points.size() &&
                       insertedLow == insertedHigh;
            };
            bool merge = true;
            if (p2 > p1)
                merge = decide(merged1[std::size_t(i1)], merged2[std::size_t(i2)], p1, positions2, i2,
                               inserted1[std::size_t(i1)], inserted2[std::size_t(i2)]);
            else if (p1 > p2)
                merge = decide(merged2[std::size_t(i2)], merged1[std::size_t(i1)], p2, positions1, i1,
                               inserted2[std::size_t(i2)], inserted1[std::size_t(i1)]);
            const bool sameSense = (line1.isForward == line2.isForward) == (current1->isForward == current2->isForward);

            if (merge) {
                if (!vlAssert(set1 != set2, __FILE__, __LINE__))
                    break;
                set1->Absorb(*set2, sameSense);
                const auto earlier = std::find(sets2.begin(), sets2.begin() + i2, set2);
                if (earlier == sets2.begin() + i2) {
                    const auto slot = std::find(segmentSets.begin(), segmentSets.end(), set2);
                    if (slot != segmentSets.end()) {
                        segmentSets.erase(slot);
                        delete set2;
                    }
                    std::replace(sets2.begin(), sets2.end(), set2, set1);
                }
                pos = std::max(p1, p2);
                --i1;
                --i2;
                current1 = Previous(line1, current1);
                current2 = Previous(line2, current2);
                continue;
            }

            // One side has a boundary the other lacks: the other side's current set is cut there
            // and its upper piece joins the first side's current set.
            const bool splitFirst = p2 > p1;
            SeamLine& cutLine = splitFirst ? line1 : line2;
            Segment* cut = splitFirst ? current1 : current2;
            SegmentSet* cutSet = splitFirst ? set1 : set2;
            SegmentSet* joinSet = splitFirst ? set2 : set1;
            const float low = splitFirst ? p1 : p2;
            const float at = splitFirst ? p2 : p1;
            // With merged points the cut falls between the segment's points, by their seam positions.
            std::vector<float> pointPositions;
            if (useMergedPoints) {
                for (const UBPOnSegment* entry : cut->points)
                    pointPositions.push_back(entry->matchPosition);
            }
            const bool markPieces = splitFirst ? inserted2[std::size_t(i2)] : inserted1[std::size_t(i1)];
            std::unique_ptr<SegmentSet> piece =
                cutSet->Split((at - low) / (pos - low), at, cutLine.isForward == cut->isForward, useMergedPoints,
                              markPieces, cut->isForward, pointPositions, nullptr);
            if (piece == nullptr) {
                pair->rejected = true;
                break;
            }
            joinSet->Absorb(*piece, sameSense);
            pos = at;
            if (splitFirst) {
                --i2;
                current2 = Previous(line2, current2);
            } else {
                --i1;
                current1 = Previous(line1, current1);
            }
        }
    }

    // The lines hold the pieces the cuts made.
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        pattern->RebuildLineSegmentLists();
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr)
                shape->RebuildLineSegmentLists();
        }
    }
    return true;
}

} // namespace Velira
