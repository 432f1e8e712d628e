/*
 * Decides which mesh vertices of the patterns count as one point, and brings those points
 * together. A vertex is keyed by pattern index and vertex number, and each pattern keeps one set
 * of keys per vertex; Join leaves the full set with the smallest key and lets the other members
 * name that key alone. MergeSeamVertices fills the weld groups this way, BuildSeamPartnerSets a
 * separate family for seam partners. The substitute and pin queries and SnapWeldedVertices read
 * the weld groups, so merging comes first. Keys hold only while the patterns keep their order in
 * the list.
 */
#include "engine/cloth/ClothController.h"

#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"

#include <array>
#include <cmath>

namespace Velira {

namespace detail_clothcontrollerwelding {

using VertexKey = ClothController::VertexKey;
using Groups = std::vector<std::set<VertexKey>>;
using GroupsOf = Groups Pattern::*;

Pattern* PatternAt(const PatternList& patterns, qint32 index)
{
    return index >= 0 && static_cast<std::size_t>(index) < patterns.size() ? patterns[static_cast<std::size_t>(index)]
                                                                           : nullptr;
}

// The member pointer picks the family, weld groups or contact groups. Null means there is no such
// vertex or the groups are not sized yet; otherwise the set is the live one, so writes go through.
std::set<VertexKey>* GroupOf(const PatternList& patterns, GroupsOf groups, const VertexKey& key)
{
    Pattern* pattern = PatternAt(patterns, key.first);
    if (pattern == nullptr || key.second < 0 || static_cast<std::size_t>(key.second) >= (pattern->*groups).size())
        return nullptr;
    return &(pattern->*groups)[static_cast<std::size_t>(key.second)];
}

// Every member points straight at the representative, so a lookup is one set inspection.
VertexKey Representative(const PatternList& patterns, GroupsOf groups, const VertexKey& key)
{
    const std::set<VertexKey>* group = GroupOf(patterns, groups, key);
    // A lone smaller key points to the representative: with {(0,7)} stored at (1,4), asking for
    // (1,4) gives (0,7). An empty set, or the full set that the representative itself holds, gives
    // back the key asked for.
    if (group != nullptr && group->size() == 1 && *group->begin() < key)
        return *group->begin();
    return key;
}

// The smaller representative keeps the merged group; every other member names it alone.
void Join(const PatternList& patterns, GroupsOf groups, const VertexKey& a, const VertexKey& b)
{
    const VertexKey ra = Representative(patterns, groups, a);
    const VertexKey rb = Representative(patterns, groups, b);
    if (ra == rb)
        return;
    const VertexKey& kept = std::min(ra, rb);
    const VertexKey& other = std::max(ra, rb);
    std::set<VertexKey>* keptGroup = GroupOf(patterns, groups, kept);
    const std::set<VertexKey>* otherGroup = GroupOf(patterns, groups, other);
    if (!vlAssert(keptGroup != nullptr && otherGroup != nullptr, __FILE__, __LINE__))
        return;
    // The other set must be copied before the loop, which clears it. Joining (0,7) with (1,4) and
    // then (1,4) with (2,1) ends with (0,7) holding all three keys and the other two holding just
    // {(0,7)}.
    keptGroup->insert(otherGroup->begin(), otherGroup->end());
    keptGroup->insert(other);
    keptGroup->insert(kept);
    for (const VertexKey& member : *keptGroup) {
        // Clearing the kept set here would destroy the set being walked.
        if (member == kept)
            continue;
        std::set<VertexKey>* own = GroupOf(patterns, groups, member);
        if (own == nullptr)
            continue;
        own->clear();
        own->insert(kept);
    }
}

bool OnOutline(const SeamLine& line)
{
    return line.shape != nullptr && line.shape->type == ElementType::PatternOutline;
}

bool OnHole(const SeamLine& line)
{
    return line.shape != nullptr && line.shape->type == ElementType::InternalShape && line.shape->m_IsHole;
}

// Both lines on outlines or both on holes, with patterns and equal mesh point counts.
bool HasMatchingSides(const SeamLinePair& pair)
{
    // The patterns are asked for only once sides holds, which proves both shapes non-null. The
    // equal counts let callers pair point j of one line with point j of the other.
    const bool sides = (OnOutline(pair.first) && OnOutline(pair.second)) || (OnHole(pair.first) && OnHole(pair.second));
    return sides && pair.first.shape->GetPattern() != nullptr && pair.second.shape->GetPattern() != nullptr &&
           pair.first.meshPointIndexes.size() == pair.second.meshPointIndexes.size();
}

vec3 PositionOf(const Pattern& pattern, qint32 vertex)
{
    const auto v = static_cast<std::size_t>(vertex);
    if (vertex < 0 || 3 * v + 2 >= pattern.positions3D.size())
        return {};
    return {pattern.positions3D[3 * v], pattern.positions3D[3 * v + 1], pattern.positions3D[3 * v + 2]};
}

void SetPositionOf(Pattern& pattern, qint32 vertex, const vec3& p)
{
    const auto v = static_cast<std::size_t>(vertex);
    if (vertex < 0 || 3 * v + 2 >= pattern.positions3D.size())
        return;
    pattern.positions3D[3 * v] = p.x;
    pattern.positions3D[3 * v + 1] = p.y;
    pattern.positions3D[3 * v + 2] = p.z;
}

bool IsPinned(const Pattern& pattern, qint32 vertex)
{
    return vertex >= 0 && static_cast<std::size_t>(vertex) < pattern.PinnedVertexFlags.size() &&
           pattern.PinnedVertexFlags[static_cast<std::size_t>(vertex)] != 0;
}

// The welded group of the key's representative; none for a button's vertex or before welding.
const std::set<VertexKey>* WeldedGroupOf(const PatternList& patterns, const VertexKey& key)
{
    const Pattern* pattern = PatternAt(patterns, key.first);
    if (pattern == nullptr || pattern->IsButtonHead())
        return nullptr;
    // A member that is not the representative stores one key only, so the lookup goes through the
    // representative. An unwelded vertex yields an empty set, not null.
    return GroupOf(patterns, &Pattern::SeamWeldGroups, Representative(patterns, &Pattern::SeamWeldGroups, key));
}

} // namespace detail_clothcontrollerwelding

using namespace detail_clothcontrollerwelding;

// Says nothing about point counts or patterns, so MergeSeamVertices also asks HasMatchingSides
// before it pairs the points.
bool ClothController::IsWeldable(const SeamLinePair& pair)
{
    return pair.activate && pair.engaged && !pair.noMerge &&
           ((OnOutline(pair.first) && OnOutline(pair.second)) || (OnHole(pair.first) && OnHole(pair.second)));
}

bool ClothController::IsSeamStillOpen(const SeamLinePair& pair) const
{
    // Only the pairs that the next set-up welds: the others keep their sides apart by springs.
    if (!pair.IsBoundarySeam() || pair.noMerge || !HasMatchingSides(pair))
        return false;
    const Pattern& a = *pair.first.shape->GetPattern();
    const Pattern& b = *pair.second.shape->GetPattern();
    for (std::size_t j = 0; j < pair.first.meshPointIndexes.size(); ++j) {
        // One pair of points out of reach is enough. The test is negated instead of written with
        // >, so a distance that is not a number also counts as open.
        if (!(Length(PositionOf(a, pair.first.meshPointIndexes[j]) - PositionOf(b, pair.second.meshPointIndexes[j])) <=
              kSeamPullReach))
            return true;
    }
    return false;
}

bool ClothController::HasWeldableSides(const SeamLinePair& pair)
{
    return (OnOutline(pair.first) && OnOutline(pair.second)) || (OnHole(pair.first) && OnHole(pair.second));
}

void ClothController::JoinWeldedVertices(const VertexKey& a, const VertexKey& b)
{
    Join(patterns, &Pattern::SeamWeldGroups, a, b);
}

// Uses sets of its own, so recording two vertices as partners does not weld them.
void ClothController::JoinSeamPartners(const VertexKey& a, const VertexKey& b)
{
    Join(patterns, &Pattern::SeamContactGroups, a, b);
}

// The order matters: the sets are emptied, then vertices are joined inside triangles, across seams
// and, if asked, along collapsed edges, and last each pattern rebuilds its groups. A later join
// can still rewrite sets in other patterns, so the rebuild has to wait for the last one.
void ClothController::MergeSeamVertices(bool withCollapsedEdges)
{
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        // Earlier welds are dropped and each vertex gets an empty set. The patterns are sized
        // before the first join, since a join across patterns needs both sets to exist.
        pattern->SeamWeldGroups.assign(pattern->GetVertexCount(), {});
        pattern->FlatTriangles.assign(pattern->GetTriangleCount(), false);
    }
    // The seam loop builds its keys from patternIndex and the triangle loop from the list
    // position, so the two have to agree before joining starts.
    patterns.UpdatePatternIndices();
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr)
            continue;
        const auto index = static_cast<qint32>(p);
        const std::vector<quint32>& corners = pattern->GetTriangleIndices();
        const std::size_t count = std::min(corners.size(), pattern->triangles.size()) / 3;
        for (std::size_t t = 0; t < count; ++t) {
            const auto triangle = static_cast<qint32>(t);
            if (pattern->IsDegenerate2DTriangle(triangle)) {
                // Only the corners that lie together are welded: a sliver whose corners lie apart
                // along one line would tear the cloth around it if they were, so it stays out of
                // the solver instead.
                std::array<std::pair<qint32, qint32>, 3> edges;
                const int shortEdges = pattern->FindShortTriangleEdges(triangle, edges);
                // When all three edges are short, the third join finds both ends in one group and
                // changes nothing.
                for (int k = 0; k < shortEdges; ++k) {
                    const auto& [a, b] = edges[static_cast<std::size_t>(k)];
                    JoinWeldedVertices({index, a}, {index, b});
                }
                if (shortEdges == 0 && t < pattern->FlatTriangles.size())
                    pattern->FlatTriangles[t] = true;
                continue;
            }
            qint32 a = 0;
            qint32 b = 0;
            if (pattern->FindShortTriangleEdge(triangle, a, b))
                JoinWeldedVertices({index, a}, {index, b});
        }
    }
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || !IsWeldable(*pair) || !HasMatchingSides(*pair))
            continue;
        const qint32 pa = pair->first.shape->GetPattern()->patternIndex;
        const qint32 pb = pair->second.shape->GetPattern()->patternIndex;
        for (std::size_t j = 0; j < pair->first.meshPointIndexes.size(); ++j) {
            const VertexKey a{pa, pair->first.meshPointIndexes[j]};
            const VertexKey b{pb, pair->second.meshPointIndexes[j]};
            if (a != b)
                JoinWeldedVertices(a, b);
        }
    }
    if (withCollapsedEdges) {
        for (Pattern* pattern : patterns) {
            if (pattern == nullptr)
                continue;
            std::vector<qint32> firsts;
            std::vector<qint32> seconds;
            pattern->CollectCollapsedEdges(firsts, seconds);
            for (std::size_t k = 0; k < firsts.size() && k < seconds.size(); ++k)
                JoinWeldedVertices({pattern->patternIndex, firsts[k]}, {pattern->patternIndex, seconds[k]});
        }
    }
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->RebuildWeldGroups();
    }
}

void ClothController::BuildSeamPartnerSets(bool nearOnly)
{
    // Builds once: as soon as one pattern has contact groups the call returns, so a later call
    // with another nearOnly changes nothing until the groups are emptied.
    for (const Pattern* pattern : patterns) {
        if (pattern != nullptr && !pattern->SeamContactGroups.empty())
            return;
    }
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->SeamContactGroups.assign(pattern->GetVertexCount(), {});
    }
    patterns.UpdatePatternIndices();
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || !pair->userSeam || !HasMatchingSides(*pair))
            continue;
        const Pattern& patternA = *pair->first.shape->GetPattern();
        const Pattern& patternB = *pair->second.shape->GetPattern();
        for (std::size_t j = 0; j < pair->first.meshPointIndexes.size(); ++j) {
            const VertexKey a{patternA.patternIndex, pair->first.meshPointIndexes[j]};
            const VertexKey b{patternB.patternIndex, pair->second.meshPointIndexes[j]};
            // In near mode, partners more than 1 apart are left out; a distance of exactly 1 still
            // counts.
            if (nearOnly && Length(PositionOf(patternA, a.second) - PositionOf(patternB, b.second)) > 1.f)
                continue;
            if (a != b)
                JoinSeamPartners(a, b);
        }
    }
}

// Takes the first member, in key order, that is pinned or lies in an inactive pattern; this may be
// the key itself. With (0,7) and (1,4) welded and only pattern 1 inactive, out becomes (1,4) if
// (0,7) is not pinned. When the result is false, out is left alone.
bool ClothController::FindWeldedSubstitute(const VertexKey& key, VertexKey& out) const
{
    const std::set<VertexKey>* group = WeldedGroupOf(patterns, key);
    if (group == nullptr)
        return false;
    for (const VertexKey& member : *group) {
        const Pattern* owner = PatternAt(patterns, member.first);
        if (owner == nullptr)
            continue;
        if (!owner->IsActive() || (!owner->PinnedVertexFlags.empty() && IsPinned(*owner, member.second))) {
            out = member;
            return true;
        }
    }
    return false;
}

// Each member is asked about its whole group, so the member returned need not carry the pin
// itself: with (0,7) welded to a pinned (1,4), out becomes (0,7), provided pattern 0 has pin
// flags.
bool ClothController::FindSubstituteOfPinnedGroup(const VertexKey& key, VertexKey& out) const
{
    const std::set<VertexKey>* group = WeldedGroupOf(patterns, key);
    if (group == nullptr)
        return false;
    for (const VertexKey& member : *group) {
        if (IsVertexPinnedInWeldedGroup(member)) {
            out = member;
            return true;
        }
    }
    return false;
}

// Negative keys return false quietly, but any other key must belong to a pattern with pin flags,
// or the assertion reports it. The vertex's own flag is tried before its group.
bool ClothController::IsVertexPinnedInWeldedGroup(const VertexKey& key) const
{
    if (patterns.empty() || key.first < 0 || key.second < 0)
        return false;
    const Pattern* pattern = PatternAt(patterns, key.first);
    if (!vlAssert(pattern != nullptr && !pattern->PinnedVertexFlags.empty(), __FILE__, __LINE__))
        return false;
    if (IsPinned(*pattern, key.second))
        return true;
    const VertexKey representative = Representative(patterns, &Pattern::SeamWeldGroups, key);
    const Pattern* owner = PatternAt(patterns, representative.first);
    if (owner == nullptr)
        return false;
    if (owner->SeamWeldGroups.empty())
        return IsPinned(*owner, representative.second);
    const std::set<VertexKey>* group = GroupOf(patterns, &Pattern::SeamWeldGroups, representative);
    if (group == nullptr)
        return false;
    for (const VertexKey& member : *group) {
        const Pattern* memberPattern = PatternAt(patterns, member.first);
        if (memberPattern != nullptr && IsPinned(*memberPattern, member.second))
            return true;
    }
    return false;
}

void ClothController::SnapWeldedVertices()
{
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr)
            continue;
        for (std::size_t v = 0; v < pattern->SeamWeldGroups.size(); ++v) {
            const std::set<VertexKey>& group = pattern->SeamWeldGroups[v];
            // Sets with one key belong to members that only name their representative, so a group
            // is handled once, from the representative's set.
            if (group.size() <= 1)
                continue;
            vec3 target;
            VertexKey substitute;
            // An anchored group goes to the position of the first anchor found. Otherwise the
            // members meet at their average: x = 0 and x = 4 meet at 2.
            if (FindWeldedSubstitute({static_cast<qint32>(p), static_cast<qint32>(v)}, substitute)) {
                target = PositionOf(*PatternAt(patterns, substitute.first), substitute.second);
            } else {
                for (const VertexKey& member : group) {
                    if (const Pattern* owner = PatternAt(patterns, member.first))
                        target += PositionOf(*owner, member.second);
                }
                target *= 1.f / static_cast<float>(group.size());
            }
            for (const VertexKey& member : group) {
                if (Pattern* owner = PatternAt(patterns, member.first))
                    SetPositionOf(*owner, member.second, target);
            }
        }
    }
}

} // namespace Velira
