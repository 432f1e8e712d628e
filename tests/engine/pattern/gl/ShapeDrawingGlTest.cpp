// 2D shapes drawn in their display modes, sketch looks and comment arrows, and the length labels of
// their lines, checked on the pixels of a small framebuffer under Xvfb.
#include "engine/core/Services.h"
#include "support/GlFramebufferTest.h"

#include "../PatternTestSupport.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace Shape2DDrawingGlTestDetail {

class LabelHost : public IPatternHost
{
public:
    int GetDisplayUnit() const override { return unit; }
    bool DrawText2D(const vec2& position, const QString& text) const override
    {
        labels.push_back({position, text});
        return true;
    }
    struct Label
    {
        vec2 position;
        QString text;
    };
    int unit = 4;
    mutable std::vector<Label> labels;
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

} // namespace Shape2DDrawingGlTestDetail

class Shape2DDrawingGlTest : public VeliraTest::GlFramebufferTest
{
protected:
    void SetUp() override
    {
        GlFramebufferTest::SetUp();
        // A square whose lower edge runs along y = 10.5 from x = 4 to 28.
        PatternTest::BuildStraightOutline(shape, {{4, 10.5f}, {28, 10.5f}, {28, 28}, {4, 28}}, true);
        shape.m_Color = vec3(1.f, 0.f, 0.f);
    }
    std::vector<int> Drawn(int mode, int x, int y, int flags = 0, const vec3& colour = vec3())
    {
        glClear(GL_COLOR_BUFFER_BIT);
        shape.Draw(&mode, flags, colour);
        return Pixel(x, y);
    }

    Shape2DDrawingGlTestDetail::LabelHost host;
    Shape2D shape;
    const std::vector<int> kBackground{0, 0, 255};
};

TEST_F(Shape2DDrawingGlTest, DisplayModesChooseColourAndWidth)
{
    EXPECT_EQ(Drawn(0, 16, 10), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Drawn(0, 16, 10, 32, vec3(0, 1, 0)), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(Drawn(3, 16, 10), (std::vector<int>{255, 0, 76}));
    EXPECT_EQ(Drawn(8, 16, 10, 0, vec3(0, 0.5f, 0)), (std::vector<int>{0, 128, 0}));
    // A shape selected through a point: in mode 0 its unselected lines keep the shape's colour and
    // width, in any unlisted mode they are orange and wider.
    shape.m_PointList[2]->Element::Select();
    ASSERT_TRUE(shape.IsSelected());
    EXPECT_EQ(Drawn(0, 16, 10), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Drawn(0, 16, 9), kBackground);
    EXPECT_EQ(Drawn(4, 16, 10), (std::vector<int>{255, 153, 26}));
    EXPECT_EQ(Drawn(4, 16, 9), (std::vector<int>{255, 153, 26}));
    // A selected line takes the selection colour of the style.
    shape.m_LineList[0]->Element::Select();
    EXPECT_EQ(Drawn(4, 16, 10), (std::vector<int>{255, 255, 0}));
}

TEST_F(Shape2DDrawingGlTest, HiddenShapesAndPlaceholderPointsAreNotDrawn)
{
    // Flag bit 4 draws the points: the corner at (4, 10.5) spreads over x = 1..6.
    EXPECT_EQ(Drawn(0, 2, 10, 4), (std::vector<int>{255, 0, 0}));
    shape.m_IsDummy = true;
    EXPECT_EQ(Drawn(0, 2, 10, 4), kBackground);
    shape.m_IsShown2D = false;
    EXPECT_EQ(Drawn(0, 16, 10), kBackground);
}

TEST_F(Shape2DDrawingGlTest, DottedSketchLinesLeaveGaps)
{
    shape.m_LineColor = vec4(0.f, 1.f, 0.f, 1.f);
    shape.m_LineWidth = 1.f;
    std::vector<std::vector<int>> row;
    const auto drawRow = [&]() {
        glClear(GL_COLOR_BUFFER_BIT);
        int sketch = 7;
        shape.Draw(&sketch, 0, vec3());
        row.clear();
        for (int x = 5; x < 27; ++x)
            row.push_back(Pixel(x, 10));
    };
    drawRow();
    EXPECT_EQ(std::count(row.begin(), row.end(), kBackground), 0);
    shape.SetLineStyle(1);
    drawRow();
    EXPECT_GT(std::count(row.begin(), row.end(), kBackground), 5);
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
}

TEST_F(Shape2DDrawingGlTest, CommentArrowsSkipTheirFirstLine)
{
    // Three lines: (2, 30) -> (2, 2) -> (30, 2) -> (30, 20); the arrowhead points at (30, 20).
    Shape2D arrow;
    PatternTest::BuildStraightOutline(arrow, {{2.5f, 30}, {2.5f, 2.5f}, {30.5f, 2.5f}, {30.5f, 20}}, false);
    arrow.m_IsCommentArrow = true;
    int sketch = 7;
    arrow.Draw(&sketch, 0, vec3());
    const std::vector<int> grey{165, 165, 165};
    EXPECT_EQ(Pixel(2, 20), kBackground); // the first line
    EXPECT_EQ(Pixel(16, 2), grey);
    EXPECT_EQ(Pixel(30, 6), grey);
}

TEST_F(Shape2DDrawingGlTest, LengthLabelsOfSelectedLinesInTheDisplayUnit)
{
    Shape2D strip;
    PatternTest::BuildStraightOutline(strip, {{0, 0}, {123.456f, 0}, {123.456f, 50}}, false);
    strip.m_LineList[0]->Element::Select();
    strip.DrawLineLengthsGL(nullptr, false);
    ASSERT_EQ(host.labels.size(), 1u);
    EXPECT_EQ(host.labels[0].text, QString("123.46"));
    EXPECT_NEAR(host.labels[0].position.x, 61.728f, 1e-3f);
    host.unit = 3;
    host.labels.clear();
    strip.DrawLineLengthsGL(nullptr, true);
    ASSERT_EQ(host.labels.size(), 2u);
    EXPECT_EQ(host.labels[0].text, QString("12.35"));
    EXPECT_EQ(host.labels[1].text, QString("5.00"));
    // A wholly selected shape shows none unless all are asked for.
    for (Point* point : strip.m_PointList)
        point->Element::Select();
    strip.m_LineList[1]->Element::Select();
    host.labels.clear();
    strip.DrawLineLengthsGL(nullptr, false);
    EXPECT_TRUE(host.labels.empty());
}
