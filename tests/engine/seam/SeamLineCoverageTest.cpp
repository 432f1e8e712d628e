// Whether a seam line covers a whole outline line, and whether a list of pairs already uses one:
// the queries one-to-several segment sewing asks before it takes a line.
#include "engine/core/SeamLinePairList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace seam_line_coverage_test {

// A 100 x 100 square (lines 0 bottom, 1 right, 2 top, 3 left) and a second square beside it.
struct CoverageSquares
{
    CoverageSquares()
    {
        PatternTest::BuildStraightOutline(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        PatternTest::BuildStraightOutline(other, {{200, 0}, {300, 0}, {300, 100}, {200, 100}}, true);
    }
    // A seam line on shape from local position from on line a to position to on line b.
    static std::unique_ptr<SeamLine> On(Shape2D& shape, int a, float from, int b, float to, bool forward)
    {
        auto line = std::make_unique<SeamLine>();
        line->Set(&shape, vec3(1.f, 0.f, 0.f), shape.m_LineList[std::size_t(a)], shape.m_LineList[std::size_t(b)], from,
                  to, forward);
        return line;
    }
    Pattern square;
    Pattern other;
};

} // namespace seam_line_coverage_test

using namespace seam_line_coverage_test;

TEST(SeamLineCoverage, ASeamLineCoversALineOnlyWhenItHoldsAllOfIt)
{
    CoverageSquares squares;
    struct Case
    {
        const char* name;
        std::unique_ptr<SeamLine> line;
        int covered;
        bool expected;
    };
    Case cases[] = {
        {"exactly the line", CoverageSquares::On(squares.square, 1, 0.f, 1, 1.f, true), 1, true},
        {"the line backwards", CoverageSquares::On(squares.square, 1, 1.f, 1, 0.f, false), 1, true},
        {"from the middle of the bottom to the middle of the top",
         CoverageSquares::On(squares.square, 0, 0.5f, 2, 0.5f, true), 1, true},
        {"the other way round misses the right side", CoverageSquares::On(squares.square, 0, 0.5f, 2, 0.5f, false), 1,
         false},
        {"half of the line", CoverageSquares::On(squares.square, 1, 0.f, 1, 0.5f, true), 1, false},
        {"across the closing corner", CoverageSquares::On(squares.square, 3, 0.f, 0, 1.f, true), 0, true},
        {"the same line of another shape", CoverageSquares::On(squares.other, 1, 0.f, 1, 1.f, true), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line->CoversLine(&squares.square, squares.square.m_LineList[std::size_t(c.covered)]), c.expected);
    }
    const SeamLine unplaced;
    EXPECT_FALSE(unplaced.CoversLine(&squares.square, squares.square.m_LineList[0]));
}

TEST(SeamLineCoverage, APairListUsesALineThatOneOfItsSeamLinesCovers)
{
    CoverageSquares squares;
    SeamLinePair bottom(*CoverageSquares::On(squares.other, 0, 0.f, 0, 1.f, true),
                        *CoverageSquares::On(squares.square, 0, 0.f, 0, 1.f, true), 0);
    SeamLinePair right(*CoverageSquares::On(squares.square, 1, 0.f, 1, 1.f, true),
                       *CoverageSquares::On(squares.other, 3, 0.f, 3, 1.f, true), 0);
    SeamLinePairList list;
    list.push_back(&bottom);
    list.push_back(&right);
    Line* squareBottom = squares.square.m_LineList[0];
    Line* squareRight = squares.square.m_LineList[1];
    EXPECT_TRUE(list.UsesLine(&squares.square, squareBottom, false));
    EXPECT_TRUE(list.UsesLine(&squares.square, squareBottom, true));
    // The first side of the last pair counts only when the last pair is not left out.
    EXPECT_TRUE(list.UsesLine(&squares.square, squareRight, false));
    EXPECT_FALSE(list.UsesLine(&squares.square, squareRight, true));
    EXPECT_FALSE(list.UsesLine(&squares.square, squares.square.m_LineList[2], false));
    EXPECT_FALSE(SeamLinePairList().UsesLine(&squares.square, squareBottom, false));
}
