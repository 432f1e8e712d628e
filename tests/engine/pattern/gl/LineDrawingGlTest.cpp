// Lines and parametric lines drawn in the 2D window and on the cloth, checked on the pixels of a
// small framebuffer under Xvfb.
#include "engine/core/Services.h"
#include "support/GlFramebufferTest.h"

#include "../LineTestSupport.h"
#include "../PatternTestSupport.h"

#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/shape/DisplayStatePointLine.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace LineDrawingGlTestDetail {

class ColourHost : public IPatternHost
{
public:
    vec4 GetAppearanceColor(const QString& name) const override
    {
        if (name == "RubberBandColor")
            return {1, 1, 0, 1};
        if (name == "SymmetricSelectedColor")
            return {0, 1, 1, 1};
        return {1, 1, 1, 1};
    }
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

} // namespace LineDrawingGlTestDetail

class LineDrawingGlTest : public VeliraTest::GlFramebufferTest
{
protected:
    void SetUp() override
    {
        GlFramebufferTest::SetUp();
        style.m_NormalColor = vec3(1, 0, 0);
        style.m_SelectedColor = vec3(0, 1, 0);
        style.m_ModeColor = vec3(1, 0, 1);
        style.m_ModeMarkedColor = vec3(0.5f, 0.5f, 0.5f);
    }
    void TearDown() override { GlFramebufferTest::TearDown(); }
    // Colour of the middle of a line drawn along y = 10.5.
    std::vector<int> DrawnColour(const Line& line)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        line.Draw(style);
        return Pixel(16, 10);
    }

    LineDrawingGlTestDetail::ColourHost host;
    PatternTest::TestEditorContext editor;
    ScopedService<IPatternEditorContext> editorSlot{&editor};
    DisplayStatePointLine style;
    Point a{{2, 10.5f}, false};
    Point b{{30, 10.5f}, false};
};

TEST_F(LineDrawingGlTest, ColourFollowsTheLinesState)
{
    Line line(&a, &b);
    EXPECT_EQ(DrawnColour(line), (std::vector<int>{255, 0, 0}));
    line.m_Elastic = true;
    EXPECT_EQ(DrawnColour(line), (std::vector<int>{255, 255, 0}));
    line.Element::Select();
    EXPECT_EQ(DrawnColour(line), (std::vector<int>{0, 255, 0})); // selected wins over elastic
    line.Element::Deselect();

    Line twin(&a, &b);
    line.SetTwin(&twin);
    twin.Element::Select();
    EXPECT_EQ(DrawnColour(line), (std::vector<int>{0, 255, 255}));
    twin.Element::Deselect();
    line.DetachTwin();

    // In the seam-taping mode a taped line shows its taping first.
    editor.editMode = 43;
    line.m_SeamTaping = true;
    EXPECT_EQ(DrawnColour(line), (std::vector<int>{255, 0, 255}));
    line.Element::Select();
    EXPECT_EQ(DrawnColour(line), (std::vector<int>{128, 128, 128}));
}

TEST_F(LineDrawingGlTest, UnsampledCurveIsDrawnAsItsChord)
{
    Line bezier(&a, &b);
    bezier.m_Kind = static_cast<qint32>(LineKind::CubicBezier);
    EXPECT_EQ(DrawnColour(bezier), (std::vector<int>{255, 0, 0}));
}

TEST_F(LineDrawingGlTest, ParametricLineShowsItsStartUntilItIsValid)
{
    PatternTest::MeshedSquare square; // the square from (0, 0) to (10, 10)
    square.pattern.m_Matrix[6] = 10.5f;
    square.pattern.m_Matrix[7] = 10.5f;
    ParametricLine line;
    line.shape = &square.pattern;
    line.startLine = square.pattern.m_LineList[0];
    line.startPosition = 0.5f; // (15.5, 10.5) in the window
    line.Draw2D(8.f, 8.f, vec3(0, 1, 0), vec3(1, 0, 0), 1.f, vec3(1, 1, 1), 1.f);
    EXPECT_EQ(Pixel(15, 10), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(Pixel(19, 10), (std::vector<int>{0, 0, 255})); // 6 pixels, not 8

    glClear(GL_COLOR_BUFFER_BIT);
    line.Set(&square.pattern, square.pattern.m_LineList[0], square.pattern.m_LineList[1], 0.5f, 0.5f, true);
    line.m_FullLoopAllowed = false;
    line.Draw2D(3.f, 3.f, vec3(0, 1, 0), vec3(1, 0, 0), 1.f, vec3(1, 1, 1), 1.f);
    EXPECT_EQ(Pixel(18, 10), (std::vector<int>{255, 255, 255})); // along the bottom edge
    EXPECT_EQ(Pixel(20, 13), (std::vector<int>{255, 255, 255})); // up the right edge
    EXPECT_EQ(Pixel(20, 18), (std::vector<int>{0, 0, 255}));     // past the end
    EXPECT_EQ(Pixel(12, 20), (std::vector<int>{0, 0, 255}));     // the top edge is not covered
}

TEST_F(LineDrawingGlTest, StripOnTheClothStopsAtALineWithoutMeshPoints)
{
    PatternTest::MeshedSquare square;
    for (std::size_t i = 0; i < square.pattern.positions3D.size(); i += 3) {
        square.pattern.positions3D[i] += 10.5f;
        square.pattern.positions3D[i + 1] += 10.5f;
    }
    square.internal.m_LineList[1]->m_MeshPointIndexes.clear();
    ParametricLine line;
    line.Set(&square.internal, square.internal.m_LineList[0], square.internal.m_LineList[2], 0.f, 1.f, true);
    glColor3f(1, 1, 1);
    line.Draw3D(false, false);
    EXPECT_EQ(Pixel(15, 10), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(Pixel(15, 20), (std::vector<int>{0, 0, 255})); // the top edge comes after the gap
}

TEST_F(LineDrawingGlTest, SelectedThickLinesAreDrawnOnTop)
{
    // Two topstitches along the same edge; the selected one comes first in the list.
    Pattern pattern;
    PatternTest::BuildStraightOutline(pattern, {{2, 10.5f}, {30, 10.5f}, {30, 30}}, false);
    ThickParametricLine selected(ThickParametricLine::NoStyle{});
    ThickParametricLine plain(ThickParametricLine::NoStyle{});
    for (ThickParametricLine* line : {&selected, &plain}) {
        line->Set(&pattern, pattern.m_LineList[0], pattern.m_LineList[0], 0.f, 1.f, true);
        line->m_Kind = 4; // drawn in the line's own colour
    }
    selected.m_Color = vec3(0, 1, 0);
    selected.m_SelectionPart = 3;
    plain.m_Color = vec3(1, 0, 0);
    DrawThickLines({&selected, &plain}, false, true);
    EXPECT_EQ(Pixel(16, 10), (std::vector<int>{0, 255, 0}));

    // A hidden line or one that is not shown is not drawn.
    glClear(GL_COLOR_BUFFER_BIT);
    plain.m_Shown = false;
    DrawThickLines({&plain}, false, true);
    EXPECT_EQ(Pixel(16, 10), (std::vector<int>{0, 0, 255}));
}

TEST_F(LineDrawingGlTest, NotchIsARedStrokeAcrossTheLine)
{
    Line line(&a, &b);
    glClear(GL_COLOR_BUFFER_BIT);
    Notch(&line, 0.5f).Draw(6.f); // across the line at x = 16, from y = 4.5 to 16.5
    Notch(nullptr, 0.5f).Draw(6.f);
    EXPECT_EQ(Pixel(16, 14), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Pixel(16, 6), (std::vector<int>{255, 0, 0}));
    const std::vector<int> background = Pixel(1, 1);
    EXPECT_EQ(Pixel(16, 19), background);
    EXPECT_EQ(Pixel(20, 14), background);
}
