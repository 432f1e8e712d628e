// Seam lines drawn in the 2D window by their pair state and on the cloth with a direction tick,
// checked on the pixels of a small framebuffer under Xvfb.
#include "engine/core/Services.h"
#include "support/GlFramebufferTest.h"

#include "../PatternTestSupport.h"

#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace SeamLineDrawingGlTestDetail {

// Appearance colours with their defaults, the display unit and the labels drawn, and a 3D camera.
class RecordingHost : public IPatternHost
{
public:
    int GetDisplayUnit() const override { return unit; }
    bool DrawText2D(const vec2& position, const QString& text) const override
    {
        labels.push_back({position, text});
        return true;
    }
    Camera* GetCurrentCamera() const override { return camera; }

    struct Label
    {
        vec2 position;
        QString text;
    };
    int unit = 4;
    mutable std::vector<Label> labels;
    Camera* camera = nullptr;
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

} // namespace SeamLineDrawingGlTestDetail

class SeamLineDrawingGlTest : public VeliraTest::GlFramebufferTest
{
protected:
    void SetUp() override
    {
        GlFramebufferTest::SetUp();
        // A piece whose first line runs along y = 10.5 from x = 2 to x = 30; the seam covers its
        // middle half, x = 9 to 23, going forward.
        pattern.BuildOutline({{2, 10.5f}, {30, 10.5f}, {30, 30}, {2, 30}}, nullptr, true);
        seam.Set(&pattern, vec3(0.2f, 0.4f, 0.6f), pattern.m_LineList[0], pattern.m_LineList[0], 0.25f, 0.75f, true);
        camera.halfWidth = 250.f; // ticks 5 long on either side
    }

    std::vector<int> DrawnPixel(int pairState, bool useOwnColour, int x, int y)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        seam.Draw(pairState, false, useOwnColour, &camera);
        return Pixel(x, y);
    }

    SeamLineDrawingGlTestDetail::RecordingHost host;
    Pattern pattern;
    SeamLine seam;
    Camera camera;
    const std::vector<int> kBackground{0, 0, 255};
    const std::vector<int> kMarker{26, 128, 178}; // (0.1, 0.5, 0.7)
};

TEST_F(SeamLineDrawingGlTest, ColourFollowsThePairState)
{
    EXPECT_EQ(DrawnPixel(0, false, 16, 10), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(DrawnPixel(1, true, 16, 10), (std::vector<int>{51, 102, 153}));
    EXPECT_EQ(DrawnPixel(2, true, 16, 10), (std::vector<int>{185, 255, 0}));
    seam.isDistributed = true;
    EXPECT_EQ(DrawnPixel(2, true, 16, 10), (std::vector<int>{255, 0, 0}));
    seam.isDistributed = false;
    EXPECT_EQ(DrawnPixel(3, true, 16, 10), (std::vector<int>{255, 0, 0}));
}

TEST_F(SeamLineDrawingGlTest, HoverAndHighlightEnlargeMarkersAndWidth)
{
    // The end marker of size 6 covers x = 20..25, of size 8 x = 19..26; a line of width 2 covers
    // the rows 9 and 10, of width 4 the rows 8 to 11.
    EXPECT_EQ(DrawnPixel(0, false, 26, 10), kBackground);
    EXPECT_EQ(DrawnPixel(0, false, 16, 8), kBackground);
    seam.m_SelectionPart = 1; // the start hovered: only the start marker grows
    EXPECT_EQ(DrawnPixel(0, false, 26, 10), kBackground);
    EXPECT_EQ(DrawnPixel(0, false, 5, 10), kMarker);
    seam.m_SelectionPart = 2;
    EXPECT_EQ(DrawnPixel(0, false, 26, 10), kMarker);
    EXPECT_EQ(DrawnPixel(0, false, 16, 8), kBackground);
    seam.m_SelectionPart = 3; // highlighted: both markers and the wider line
    EXPECT_EQ(DrawnPixel(0, false, 26, 10), kMarker);
    EXPECT_EQ(DrawnPixel(0, false, 16, 8), (std::vector<int>{255, 255, 255}));
    seam.m_SelectionPart = 0;
    EXPECT_EQ(DrawnPixel(3, false, 16, 8), (std::vector<int>{255, 0, 0}));
}

TEST_F(SeamLineDrawingGlTest, TheDirectionTickStandsAFifthOfTheWayAlong)
{
    // A fifth of the way from x = 9 to 23 is x = 11.8; the tick runs 5 up and down from the line.
    EXPECT_EQ(DrawnPixel(0, false, 12, 14), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(DrawnPixel(0, false, 20, 14), kBackground);
    // A line that is not valid shows its start point only.
    seam.endLine = nullptr;
    EXPECT_EQ(DrawnPixel(0, false, 12, 14), kBackground);
}

TEST_F(SeamLineDrawingGlTest, LengthLabelsUseTheDisplayUnit)
{
    Pattern piece(std::vector<vec2>{{0, 0}, {250, 0}, {250, 250}, {0, 250}});
    SeamLine line;
    line.Set(&piece, vec3(), piece.m_LineList[0], piece.m_LineList[0], 0.f, 1.f, true);
    const float half = camera.halfWidth / 50.f;
    struct Case
    {
        int unit;
        const char* text;
    };
    for (const Case& c : {Case{3, "25.00"}, Case{2, "9.84"}, Case{4, "250.00"}}) {
        SCOPED_TRACE(c.unit);
        host.unit = c.unit;
        host.labels.clear();
        line.Draw(1, true, true, &camera);
        ASSERT_EQ(host.labels.size(), 1u);
        EXPECT_EQ(host.labels[0].text, QString(c.text));
        // At the middle of the line (global), moved right by the tick length and down by a text
        // line of 18 pixels, clear of the line's own length label there.
        const vec2 middle = piece.GetGlobalMatrix().TransformPoint(piece.m_LineList[0]->GetPointAt(0.5f));
        EXPECT_NEAR(host.labels[0].position.x, middle.x + half, 1e-3f);
        EXPECT_NEAR(host.labels[0].position.y, middle.y - camera.halfWidth * 36.f / camera.viewportWidth, 1e-3f);
    }
    host.labels.clear();
    line.Draw(1, false, true, &camera);
    EXPECT_TRUE(host.labels.empty());
}

TEST_F(SeamLineDrawingGlTest, TheTickOnTheClothCrossesTheStripTowardsTheViewer)
{
    // Five cloth vertices along y = 16 at x = 4, 10, 16, 22 and 28, the mesh points of line 0.
    Line& line = *pattern.m_LineList[0];
    for (int v = 0; v < 5; ++v) {
        pattern.positions3D.insert(pattern.positions3D.end(), {4.f + 6.f * static_cast<float>(v), 16.f, 0.f});
        line.m_MeshPointIndexes.push_back(static_cast<quint32>(v));
    }
    seam.Set(&pattern, vec3(), &line, &line, 0.f, 1.f, true);
    // Seen along -z from 2000 away: the tick is 10 long on either side of the strip.
    camera.local = Matrix4::Translation(vec3(0, 0, -2000));
    host.camera = &camera;
    glColor3f(1, 0, 0);
    seam.DrawDirectionTick3D(pattern, 0, 4);
    // Going forward the tick stands on the point after a fifth of the way: x = 10.
    EXPECT_EQ(Pixel(10, 22), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Pixel(16, 22), kBackground);

    // Start and end on one sample of one line: no tick.
    glClear(GL_COLOR_BUFFER_BIT);
    seam.DrawDirectionTick3D(pattern, 2, 2);
    EXPECT_EQ(Pixel(16, 22), kBackground);
    EXPECT_EQ(Pixel(16, 12), kBackground);
}
