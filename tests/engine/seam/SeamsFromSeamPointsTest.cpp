// Seam-line pairs made from the matched seam points of two outlines lying on each other.
#include "engine/core/Services.h"
#include "engine/pattern/line/VirtualSeamPointPair.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLinePairServices.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace SeamsFromSeamPointsTestDetail {

// Two square pieces, one above the other: the bottom edge of the upper piece (its line 0, from
// (0, 0) to (10, 0)) lies on the top edge of the lower one (its line 2, from (10, 0) to (0, 0)).
struct StackedPieces
{
    StackedPieces()
    {
        PatternTest::BuildStraightOutline(upper, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
        PatternTest::BuildStraightOutline(lower, {{0, -10}, {10, -10}, {10, 0}, {0, 0}}, true);
    }
    Line* Edge() const { return upper.m_LineList[0]; }
    Line* OtherEdge() const { return lower.m_LineList[2]; }
    Line* ThirdLine() const { return lower.m_LineList[1]; }

    // A pair from x on the upper edge to x' on the lower one, listed by both lines.
    VirtualSeamPointPair* Match(float x, float otherX, Line* other = nullptr)
    {
        other = other != nullptr ? other : OtherEdge();
        auto pair = std::make_unique<VirtualSeamPointPair>();
        pair->first = {&upper, x / 10.f, Edge()};
        pair->second = {&lower, other == OtherEdge() ? (10.f - otherX) / 10.f : 0.5f, other};
        Edge()->m_SeamPointPairs.push_back(pair.get());
        other->m_SeamPointPairs.push_back(pair.get());
        pairs.push_back(std::move(pair));
        return pairs.back().get();
    }

    Pattern upper;
    Pattern lower;
    std::vector<std::unique_ptr<VirtualSeamPointPair>> pairs;
    // The seam module's pair services, through which the pattern code makes and reads pairs.
    SeamLinePairServices pairServices;
    ScopedService<ISeamLinePairMaker> maker{&pairServices};
    ScopedService<ISeamLinePairSides> sides{&pairServices};
};

struct MadePairs
{
    ~MadePairs()
    {
        for (SeamLinePair* pair : pairs)
            delete pair;
    }
    std::vector<SeamLinePair*> pairs;
};

} // namespace SeamsFromSeamPointsTestDetail

using namespace SeamsFromSeamPointsTestDetail;

TEST(SeamsFromSeamPoints, ConsecutivePairsMakeSeamsOnce)
{
    StackedPieces pieces;
    // Listed out of order, and one with its points the other way round.
    pieces.Match(8, 8);
    VirtualSeamPointPair* turned = pieces.Match(2, 2);
    std::swap(turned->first, turned->second);
    pieces.Match(5, 5);

    MadePairs made;
    pieces.Edge()->BuildSeamsFromSeamPointPairs(made.pairs);
    ASSERT_EQ(made.pairs.size(), 2u);
    EXPECT_EQ(turned->first.line, pieces.Edge());
    const SeamLinePair& first = *made.pairs[0];
    EXPECT_EQ(first.sewingKind, 0);
    EXPECT_EQ(first.first.shape, &pieces.upper);
    EXPECT_EQ(first.first.startLine, pieces.Edge());
    EXPECT_FLOAT_EQ(first.first.startPosition, 0.2f);
    EXPECT_FLOAT_EQ(first.first.endPosition, 0.5f);
    EXPECT_TRUE(first.first.isForward);
    EXPECT_EQ(first.first.m_Color, vec3(0, 0, 0));
    EXPECT_EQ(first.first.m_Kind, 4);
    EXPECT_EQ(first.second.shape, &pieces.lower);
    EXPECT_FLOAT_EQ(first.second.startPosition, 0.8f);
    EXPECT_FLOAT_EQ(first.second.endPosition, 0.5f);
    EXPECT_FALSE(first.second.isForward);
    EXPECT_FLOAT_EQ(made.pairs[1]->first.startPosition, 0.5f);
    EXPECT_FLOAT_EQ(made.pairs[1]->first.endPosition, 0.8f);
    for (const auto& pair : pieces.pairs)
        EXPECT_TRUE(pair->used);

    // Again, or from the other line: every pair is used.
    pieces.Edge()->BuildSeamsFromSeamPointPairs(made.pairs);
    pieces.OtherEdge()->BuildSeamsFromSeamPointPairs(made.pairs);
    EXPECT_EQ(made.pairs.size(), 2u);
}

TEST(SeamsFromSeamPoints, StretchesMustHaveOneLengthAndLieOnEachOther)
{
    struct Case
    {
        const char* name;
        float otherFrom;
        float otherTo;
        bool seam;
    };
    const std::vector<Case> cases = {
        {"lengths 3 and 4", 1.5f, 5.5f, true},
        {"lengths 3 and 4.01", 1.495f, 5.505f, false},
        {"same length, shifted by 0.6", 2.6f, 5.6f, false},
        {"same length, shifted by 0.4", 2.4f, 5.4f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StackedPieces pieces;
        pieces.Match(2, c.otherFrom);
        pieces.Match(5, c.otherTo);
        MadePairs made;
        pieces.Edge()->BuildSeamsFromSeamPointPairs(made.pairs);
        EXPECT_EQ(made.pairs.size(), c.seam ? 1u : 0u);
        EXPECT_EQ(pieces.pairs[0]->used, c.seam);
    }
}

TEST(SeamsFromSeamPoints, PairsOnAThirdLineStayApart)
{
    StackedPieces pieces;
    pieces.Match(2, 2);
    pieces.Match(5, 5, pieces.ThirdLine());
    MadePairs made;
    pieces.Edge()->BuildSeamsFromSeamPointPairs(made.pairs);
    EXPECT_TRUE(made.pairs.empty());
}

TEST(SeamsFromSeamPoints, DuplicatePairsAreRecognisedEitherWayRound)
{
    StackedPieces pieces;
    pieces.Match(2, 2); // upper 0.2 with lower 0.8
    VirtualSeamPointPair candidate;
    candidate.first = {&pieces.lower, 0.8f, pieces.OtherEdge()};
    candidate.second = {&pieces.upper, 0.3f, pieces.Edge()};
    EXPECT_TRUE(pieces.Edge()->HasSeamPointPair(candidate)); // crosswise, same lower position
    candidate.first.position = 0.7f;
    EXPECT_FALSE(pieces.Edge()->HasSeamPointPair(candidate));
    candidate.second.position = 0.2f;
    EXPECT_TRUE(pieces.Edge()->HasSeamPointPair(candidate));
    candidate.second.line = pieces.ThirdLine();
    EXPECT_FALSE(pieces.Edge()->HasSeamPointPair(candidate));
}
