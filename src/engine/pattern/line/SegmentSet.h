#pragma once

#include <memory>
#include <set>
#include <vector>

namespace Velira {

class Pattern;
class Segment;
class Shape2D;
class UBP;

// Outline segments that are sewn to each other and must carry the same number of points at
// matching places. The set does not own its segments (their shapes do); each segment records the
// set it belongs to.
class SegmentSet
{
public:
    virtual ~SegmentSet() = default;

    bool Contains(const Segment* segment) const;
    bool HasSegmentOnShape(const Shape2D* shape) const;
    // Some segment of the pattern lies on its outline or on a hole.
    bool HasBoundarySegmentOf(const Pattern* pattern) const;
    // Gives every segment the point count of the set: the largest count of the segments not on a
    // piping pattern (all of them when every one is), unless the shortest of them leaves less than
    // one unit per gap, which gives its length truncated.
    void EqualizePointCounts();
    // Splits every segment of the set at one place and answers the new pieces as a set, or none
    // when refused: a snap point on a boundary shape never splits a boundary segment (checked for
    // every segment before any is split). With byPoints the segments are cut between their points
    // at the place matchPosition takes among the other side's positions; without it, at fraction
    // of their outline range. The new pieces belong to their shapes' segment lists; with locate
    // they carry the split mark (Segment::isSplit).
    std::unique_ptr<SegmentSet> Split(float fraction, float matchPosition, bool sameSense, bool byPoints, bool locate,
                                      bool otherForward, const std::vector<float>& positions, UBP* snapPoint);
    // Moves the other set's segments into this one (flipping their direction unless keepSense);
    // both sets then hold the same segments.
    void Absorb(SegmentSet& other, bool keepSense);

    // Ordered by object identity.
    std::set<Segment*> segments;

private:
    // The checks that every segment holds as many points as the one before it.
    bool HaveEqualPointCounts() const;
    // Cuts segment at its entry g: the piece keeps one side, segment the other.
    void DistributePoints(Segment& segment, Segment& piece, int g, bool upward, bool otherForward) const;
};

} // namespace Velira
