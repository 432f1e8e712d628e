/*
 * Checks that CollectLineMarkSegments returns two end points for each mark that names a line, and
 * none for a null line.
 */
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

TEST(PatternLineMarks, EachMarkIsASegmentAcrossItsLine)
{
    Pattern piece(std::vector<vec2>{{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    Line* bottom = piece.m_LineList[0];
    Line* right = piece.m_LineList[1];
    Point* corner = piece.m_LineList[2]->m_StartPoint;
    Line degenerate(corner, corner);
    // Marks are kept by any outline line and name the line they are drawn across.
    bottom->m_Marks = {{bottom, 0.5f}, {nullptr, 0.3f}, {right, 1.f}};
    piece.m_LineList[3]->m_Marks = {{&degenerate, 0.f}};

    std::vector<vec2> ends;
    piece.CollectLineMarkSegments(2.f, ends);
    const Matrix3 global = piece.GetGlobalMatrix();
    // The mark at 0.5 of the bottom line sits at (20, 0) and reaches 2 to each side. The one at 1
    // on the right line sits at (40, 40). The degenerate line has no direction and is treated as
    // running along x.
    const std::vector<vec2> expected = {{20, 2}, {20, -2}, {38, 40}, {42, 40}, {40, 42}, {40, 38}};
    ASSERT_EQ(ends.size(), expected.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        SCOPED_TRACE(i);
        const vec2 end = global.TransformPoint(ends[i]);
        EXPECT_NEAR(end.x, expected[i].x, 1e-3f);
        EXPECT_NEAR(end.y, expected[i].y, 1e-3f);
    }
}
