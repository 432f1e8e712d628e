/*
 * Turns the seam point pairs gathered on a line into seams with the lines it lies against.
 * BuildSeamsFromSeamPointPairs orders the pairs along the line, looks for two pairs that bound
 * stretches of nearly equal length lying on each other, and hands both sides to the seam pair
 * maker. HasSeamPointPair searches the same list for a pair that shares a point with a candidate.
 * Lengths and midpoints are worked out in outline parameters, while pairs and seam lines carry
 * line parameters, so values are converted between the two. The used flag of a pair carries over
 * from one call to the next.
 */
#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/ISeamLinePairMaker.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/VirtualSeamPointPair.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velira {

namespace detail_lineseams {

// Stretches whose lengths differ by more than this (mm) are no seam.
constexpr float kLengthTolerance = 1.00001f;
// Stretches whose midpoints lie farther apart than this (mm) do not lie on each other.
constexpr float kMidpointTolerance = 0.50001f;

// The global position of the outline point halfway between outline positions a and b of line.
vec2 MidpointOnLine(const Line& line, const Shape2D& shape, float a, float b)
{
    // GetPointAt takes a parameter of the line itself, so the outline average is converted back
    // first. The order of a and b makes no difference.
    const float local = line.FromOutlineParameter(0.5f * (a + b));
    return shape.GetGlobalMatrix().TransformPoint(line.GetPointAt(local));
}

} // namespace detail_lineseams

using namespace detail_lineseams;

// Pairs are compared when they join the same two lines in either order, and one equal position is
// then enough. With A 0.2 to B 0.8 stored, the candidate B 0.8 to A 0.5 returns true. Positions
// are compared exactly, without tolerance.
bool Line::HasSeamPointPair(const VirtualSeamPointPair& candidate) const
{
    for (const VirtualSeamPointPair* q : m_SeamPointPairs) {
        if (q == nullptr)
            continue;
        const VirtualSeamPoint* first = nullptr;
        const VirtualSeamPoint* second = nullptr;
        if (q->first.line == candidate.first.line && q->second.line == candidate.second.line) {
            first = &q->first;
            second = &q->second;
        } else if (q->first.line == candidate.second.line && q->second.line == candidate.first.line) {
            first = &q->second;
            second = &q->first;
        } else {
            continue;
        }
        if (candidate.first.position == first->position || candidate.second.position == second->position)
            return true;
    }
    return false;
}

// Appends to pairs and keeps what is already there. The line's own list is changed too, with sides
// swapped and entries reordered, even when no seam results.
void Line::BuildSeamsFromSeamPointPairs(std::vector<SeamLinePair*>& pairs)
{
    // Every pair's first point on this line.
    for (VirtualSeamPointPair* pair : m_SeamPointPairs) {
        if (pair->first.line != this)
            std::swap(pair->first, pair->second);
        vlAssert(pair->first.line == this, __FILE__, __LINE__);
    }
    // The search below only looks ahead from R, so R has to be the earlier point on this line.
    std::stable_sort(m_SeamPointPairs.begin(), m_SeamPointPairs.end(),
                     [](const VirtualSeamPointPair* a, const VirtualSeamPointPair* b) {
                         return a->first.position < b->first.position;
                     });

    ISeamLinePairMaker* maker = Services::Get<ISeamLinePairMaker>();
    // The used flags are set at the end, so that a pair can end one seam and start the next.
    std::vector<VirtualSeamPointPair*> used;
    const std::size_t count = m_SeamPointPairs.size();
    // Each pair starts at most one seam, with the first later pair that fits. Pairs at 0.1, 0.4
    // and 0.9 can give the seams 0.1 to 0.4 and 0.4 to 0.9.
    for (std::size_t r = 0; r < count; ++r) {
        VirtualSeamPointPair& R = *m_SeamPointPairs[r];
        Line* other = R.second.line;
        if (R.used || R.first.line != this || other == nullptr || R.first.shape == nullptr || R.second.shape == nullptr)
            continue;
        for (std::size_t p = r + 1; p < count; ++p) {
            VirtualSeamPointPair& P = *m_SeamPointPairs[p];
            if (P.used || P.second.line != other || P.first.line != this)
                continue;
            const float m = ToOutlineParameter(R.first.position);
            const float o = ToOutlineParameter(P.first.position);
            const float t = other->ToOutlineParameter(R.second.position);
            const float u = other->ToOutlineParameter(P.second.position);
            if (m == o && t == u)
                continue;
            // Outline parameters are fractions of the outline length: 0.25 to 0.30 on an outline
            // of 2000 mm is 100 mm.
            const float lengthHere = std::fabs(m - o) * R.first.shape->m_LineList.outlineLength;
            const float lengthThere = std::fabs(t - u) * R.second.shape->m_LineList.outlineLength;
            if (std::fabs(lengthHere - lengthThere) > kLengthTolerance)
                continue;
            const vec2 middleHere = MidpointOnLine(*this, *R.first.shape, m, o);
            const vec2 middleThere = MidpointOnLine(*other, *R.second.shape, t, u);
            if (Length(middleHere - middleThere) > kMidpointTolerance)
                continue;

            SeamLine here;
            here.Reset();
            here.Set(R.first.shape, this, this, R.first.position, P.first.position, o > m);
            here.m_Color = vec3(0.f, 0.f, 0.f);
            SeamLine there;
            there.Reset();
            // The far side may run against its own line: t = 0.8 and u = 0.6 pass false here.
            there.Set(R.second.shape, other, other, R.second.position, P.second.position, u > t);
            there.m_Color = vec3(0.f, 0.f, 0.f);
            // The sort and the duplicate check of the editor keep this line's side forward.
            if (!vlAssert(here.isForward, __FILE__, __LINE__))
                continue;
            if (maker == nullptr || !here.IsValid(false) || !there.IsValid(false))
                continue;
            // When the maker returns null, R goes on to try the later pairs.
            if (SeamLinePair* pair = maker->MakeSeamLinePair(here, there, 0)) {
                pairs.push_back(pair);
                used.push_back(&R);
                used.push_back(&P);
                break;
            }
        }
    }
    for (VirtualSeamPointPair* pair : used)
        pair->used = true;
}

} // namespace Velira
