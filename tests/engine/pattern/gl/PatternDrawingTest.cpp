// Drawing of grain lines, points, transform boxes and the UV-guide frame, checked on the pixels of
// a small framebuffer under Xvfb.
#include "engine/core/Services.h"
#include "support/GlFramebufferTest.h"

#include "../PatternTestSupport.h"

#include "engine/pattern/line/GrainLine.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/DisplayStatePointLine.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace PatternDrawingTestDetail {

// Appearance colours the drawing is told apart by.
class TestHost : public IPatternHost
{
public:
    // Only the two colours the tests tell apart are fixed here, red for the guide frame and white
    // for handle centres; other names fall through to the default.
    vec4 GetAppearanceColor(const QString& name) const override
    {
        if (name == "UVGuideColor")
            return {1, 0, 0, 1};
        if (name == "PatternEditorColor")
            return {1, 1, 1, 1};
        return DefaultAppearanceColor(name);
    }
    float GetAppearanceValue(const QString& /*name*/) const override { return 1.f; }
    // The slot lives as long as the host, so declaring a TestHost as a fixture member is enough to
    // supply these colours.
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

} // namespace PatternDrawingTestDetail

// The members give the drawing code its surroundings: a host for colours, a camera for scale and
// an editor context for mode and pieces. Members are destroyed in reverse order, so editorSlot
// goes before the editor whose address it was given.
class PatternDrawingTest : public VeliraTest::GlFramebufferTest
{
protected:
    void SetUp() override
    {
        GlFramebufferTest::SetUp();
        // v = half width / viewport width = 0.1 world units.
        editor.camera = &camera;
        camera.halfWidth = 3.2f;
        camera.viewportWidth = kSize;
    }

    void TearDown() override { GlFramebufferTest::TearDown(); }

    PatternDrawingTestDetail::TestHost host;
    Camera camera;
    PatternTest::TestEditorContext editor;
    ScopedService<IPatternEditorContext> editorSlot{&editor};

    // Pixels nothing has drawn on read as this blue, so comparing with it proves that a draw
    // stayed away.
    const std::vector<int> background = {0, 0, 255};
};

TEST_F(PatternDrawingTest, GrainLineIsHighlightedOnlyWhileGrainLinesAreEdited)
{
    GrainLine grain;
    grain.length = 50.f;
    // x = 16.5 is the middle of pixel column 16, so a line one pixel wide colours column 16 and
    // leaves 17 alone. Column 17 can then only be reached by the wider highlight.
    grain.center = vec2(16.5f, 16.f);
    grain.Update(0.f);
    const std::vector<int> grey = {116, 116, 116};

    grain.Draw(false);
    EXPECT_EQ(Pixel(16, 16), grey);
    EXPECT_EQ(Pixel(17, 16), background);

    // The suppressed case runs before the highlighted one because nothing is cleared in between:
    // once column 17 is green, it could no longer show that the highlight was left out.
    editor.editMode = 39;
    grain.Draw(true); // the selected pattern suppresses the highlight
    EXPECT_EQ(Pixel(17, 16), background);
    grain.Draw(false);
    EXPECT_EQ(Pixel(16, 16), grey);
    EXPECT_EQ(Pixel(17, 16), (std::vector<int>{0, 255, 0}));
    GLfloat width = 0.f;
    // GL state outlives the call, so a width left over from the highlight would thicken whatever
    // is drawn next.
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.f);

    grain.visible = false;
    // Earlier draws have already coloured (16, 16), so without this clear the check on the
    // invisible line would see their pixels.
    glClear(GL_COLOR_BUFFER_BIT);
    grain.Draw(false);
    EXPECT_EQ(Pixel(16, 16), background);
}

TEST_F(PatternDrawingTest, PointTakesTheStyleOfItsState)
{
    DisplayStatePointLine style;
    style.m_NormalColor = vec3(1, 0, 0);
    style.m_SelectedColor = vec3(0, 1, 0);
    style.m_NormalSize = 1.f;
    style.m_SelectedSize = 5.f;
    Point plain({4.5f, 4.5f}, false);
    // Size 5 around 20.5 spans 18 to 23, so pixel 22 is the last one covered. The unselected point
    // of size 1 at 4.5 covers pixel 4 alone.
    Point chosen({20.5f, 20.5f}, true);
    plain.DrawGL(style);
    chosen.DrawGL(style);
    EXPECT_EQ(Pixel(4, 4), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Pixel(5, 4), background);
    EXPECT_EQ(Pixel(22, 20), (std::vector<int>{0, 255, 0}));
    GLfloat size = 0.f;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 1.f);
}

TEST_F(PatternDrawingTest, TransformBoxHandlesAndPivot)
{
    BoundingRectangle box;
    box.m_Min = vec2(8, 8);
    box.m_Max = vec2(20, 16);
    box.m_Pivot = vec2(26, 26);
    // Handle 0 lies 40v = 4 units outside the corner: a point of size 6 in the colour with a
    // size-4 centre in the editor colour.
    box.DrawBoxGL(&camera, vec3(0, 1, 0), 1.f);
    // The handle centre is (8 - 4, 8 - 4) = (4, 4). The white centre spans 2 to 6 and the green
    // point 1 to 7, so pixel 4 is white and pixel 6 shows the green rim.
    EXPECT_EQ(Pixel(4, 4), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(Pixel(6, 4), (std::vector<int>{0, 255, 0}));
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));

    // A moved pivot is filled in orange.
    box.m_PivotMoved = true;
    box.DrawPivotGL(&camera, vec3(0, 1, 0), 1.f);
    EXPECT_EQ(Pixel(26, 26), (std::vector<int>{239, 130, 0}));
}

TEST_F(PatternDrawingTest, UVGuideFrameNeedsPieces)
{
    BoundingRectangle& guide = editor.uvGuideBox;
    guide.m_Min = vec2(20.5f, 20.5f);
    guide.m_Max = vec2(22, 22);
    DrawUVGuideFrame(guide);
    EXPECT_EQ(Pixel(5, 10), background);
    // With no pieces in the editor the call draws nothing and also resets the box, which is why
    // both corners are set again below.
    EXPECT_EQ(guide.m_Min, vec2(0, 0));

    Pattern piece;
    editor.patterns = {&piece};
    guide.m_Min = vec2(20.5f, 20.5f);
    guide.m_Max = vec2(22, 22);
    DrawUVGuideFrame(guide);
    // 15 world units outside the box.
    EXPECT_EQ(Pixel(5, 10), (std::vector<int>{255, 0, 0}));
    // The frame's near edges lie at 20.5 - 15 = 5.5, in column 5 and row 5. The far edges at 22 +
    // 15 = 37 are off the framebuffer, so only the left and bottom edges can be checked, along
    // with the unfilled inside.
    EXPECT_EQ(Pixel(10, 5), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Pixel(10, 10), background);
}
