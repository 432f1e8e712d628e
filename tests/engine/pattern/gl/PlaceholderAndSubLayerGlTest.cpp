// Marker shapes and sub-layer links drawn in the 2D window, checked on the pixels of a small
// framebuffer under Xvfb.
#include "engine/core/Services.h"
#include "support/GlFramebufferTest.h"

#include "../PatternTestSupport.h"

#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/SubLayer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace PlaceholderAndSubLayerGlTestDetail {

class ColourHost : public IPatternHost
{
public:
    vec4 GetAppearanceColor(const QString& name) const override
    {
        if (name == "PatternEditorColor")
            return {1, 1, 1, 1};
        if (name == "SelectedColor")
            return {1, 1, 0, 1};
        if (name == "SelectingColor")
            return {0, 1, 0, 1};
        return {0, 0, 0, 1};
    }
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

// Colours of 0.1 round either way on the framebuffer.
void ExpectColour(const std::vector<int>& pixel, const std::vector<int>& expected)
{
    ASSERT_EQ(pixel.size(), 3u);
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(pixel[c], expected[c], 1) << c;
}

} // namespace PlaceholderAndSubLayerGlTestDetail

using PlaceholderAndSubLayerGlTestDetail::ExpectColour;

class PlaceholderAndSubLayerGlTest : public VeliraTest::GlFramebufferTest
{
protected:
    PlaceholderAndSubLayerGlTestDetail::ColourHost host;
};

TEST_F(PlaceholderAndSubLayerGlTest, AMarkerShapeDrawsACrossAtItsCentre)
{
    Pattern piece;
    DummyShape2D marker({{10.5f, 10.5f}, {20.5f, 10.5f}, {20.5f, 20.5f}, {10.5f, 20.5f}}, {0, 0, 0, 0}, &piece, 3,
                        true);
    marker.m_Color = vec3(1, 0, 0);
    int mode = 0;
    marker.Draw(&mode, 0, vec3());
    // Arms of 2.5 through (15.5, 15.5), in the shape's colour with blue raised by 0.3.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{15, 17}, {15, 13}, {13, 15}, {17, 15}}) {
        SCOPED_TRACE(x * 100 + y);
        const std::vector<int> pixel = Pixel(x, y);
        EXPECT_EQ(pixel[0], 255);
        EXPECT_EQ(pixel[1], 0);
        EXPECT_NEAR(pixel[2], 77, 2);
    }
    EXPECT_EQ(Pixel(15, 19), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(Pixel(19, 15), (std::vector<int>{0, 0, 255}));

    // Hidden in 2D it draws nothing; a reference outline draws no cross.
    glClear(GL_COLOR_BUFFER_BIT);
    marker.m_IsShown2D = false;
    marker.Draw(&mode, 0, vec3());
    marker.m_IsShown2D = true;
    marker.dummyType = 1;
    marker.Draw(&mode, 0, vec3());
    EXPECT_EQ(Pixel(15, 17), (std::vector<int>{0, 0, 255}));
}

TEST_F(PlaceholderAndSubLayerGlTest, SubLayerArrowAndSignedMarker)
{
    // Tail centre (5, 15.5), head centre (25, 15.5), the marker at (15, 15.5); half a pixel is half
    // a unit, so the arrowhead is 10 long and the sign's arms reach 3 units.
    Pattern tail;
    Pattern head;
    PatternTest::BuildStraightOutline(tail, {{2, 12.5f}, {8, 12.5f}, {8, 18.5f}, {2, 18.5f}}, true);
    PatternTest::BuildStraightOutline(head, {{22, 12.5f}, {28, 12.5f}, {28, 18.5f}, {22, 18.5f}}, true);
    Camera view;
    view.halfWidth = 50.f;
    view.viewportWidth = 100;
    SubLayer link;
    link.m_TailPattern = &tail;
    link.m_HeadPattern = &head;
    const std::vector<int> grey = {26, 26, 26};
    const std::vector<int> white = {255, 255, 255};
    const std::vector<int> blue = {0, 0, 255};

    link.Draw(&view);
    ExpectColour(Pixel(7, 15), grey);  // the line from the tail
    ExpectColour(Pixel(22, 16), grey); // the arrowhead near its tip
    ExpectColour(Pixel(13, 15), grey); // the horizontal arm
    ExpectColour(Pixel(15, 17), grey); // the vertical arm: plus
    EXPECT_EQ(Pixel(12, 18), white);   // inside the ring

    glClear(GL_COLOR_BUFFER_BIT);
    link.m_Direction = false;
    link.m_IsSelected = true;
    link.Draw(&view);
    EXPECT_EQ(Pixel(13, 15), (std::vector<int>{255, 255, 0}));
    EXPECT_EQ(Pixel(15, 17), white); // minus

    // Pieces with one centre: the marker without an arrow.
    glClear(GL_COLOR_BUFFER_BIT);
    link.m_HeadPattern = &tail;
    link.Draw(&view);
    EXPECT_EQ(Pixel(5, 15), (std::vector<int>{255, 255, 0})); // the marker's arm at the centre
    EXPECT_EQ(Pixel(12, 15), blue);
}
