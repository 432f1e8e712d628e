// Tacks drawn in the pattern window and in the 3D window.
#include "engine/core/Services.h"
#include "support/GlFramebufferTest.h"

#include "../PatternTestSupport.h"

#include "engine/pattern/line/Tack.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace BastingDrawingGlTestDetail {

class TackHost : public IPatternHost
{
public:
    vec4 GetAppearanceColor(const QString& name) const override
    {
        if (name == "TackPointColor")
            return {1, 0, 0, 1};
        if (name == "TackLineStippleColor")
            return {0, 1, 0, 1};
        return {1, 1, 0, 1};
    }
    int GetDisplayUnit() const override { return 2; } // inches
    bool DrawText2D(const vec2& position, const QString& text) const override
    {
        labels.emplace_back(position, text);
        return true;
    }
    mutable std::vector<std::pair<vec2, QString>> labels;
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

} // namespace BastingDrawingGlTestDetail

class BastingDrawingGlTest : public VeliraTest::GlFramebufferTest
{
protected:
    BastingDrawingGlTestDetail::TackHost host;
};

TEST_F(BastingDrawingGlTest, PatternWindowShowsEndsAndTheDistanceOfSelectedTacks)
{
    Pattern pattern;
    PatternTest::MeshSquare(pattern);
    ParametricPoint a;
    a.pattern = &pattern;
    a.position = vec2(3.5f, 3.5f);
    ParametricPoint b = a;
    b.position = vec2(3.5f, 28.9f); // 25.4 mm above
    Tack tack(a, b);
    tack.Draw2D();
    EXPECT_EQ(Pixel(5, 3), (std::vector<int>{255, 0, 0}));    // the size-5 point around the end
    EXPECT_EQ(Pixel(3, 15), (std::vector<int>{255, 255, 0})); // the line between the ends
    EXPECT_TRUE(host.labels.empty());

    tack.Element::Select();
    tack.Draw2D();
    ASSERT_EQ(host.labels.size(), 1u);
    EXPECT_EQ(host.labels[0].second, QStringLiteral("1.00"));
    EXPECT_EQ(host.labels[0].first, vec2(3.5f, 16.2f));
    GLfloat size = 0.f;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 1.f); // the state is restored
}

TEST_F(BastingDrawingGlTest, ThreeDimensionalLinesOnlyBetweenValidEnds)
{
    // Cloth vertices along y = 10.5 at x = 2 and x = 30 (the square's corners 0 and 1).
    Pattern pattern;
    PatternTest::MeshSquare(pattern);
    pattern.positions3D = {2, 10.5f, 0, 30, 10.5f, 0, 30, 30, 0, 2, 30, 0};
    ParametricPoint a;
    a.pattern = &pattern;
    a.triangleIndex = 0;
    a.weights = vec3(1, 0, 0);
    ParametricPoint b = a;
    b.weights = vec3(0, 1, 0);
    Tack tack(a, b);
    const vec4 blue(0, 0, 1, 1);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    tack.Draw3D({1, 1, 1, 1}, blue, blue, {1, 0, 1, 1}, 1.f, 1.f, 1.f, false, {});
    glPopAttrib();
    // The two stipple passes together cover the whole line.
    int covered = 0;
    for (int x = 4; x < 28; ++x)
        covered += Pixel(x, 10) != std::vector<int>{0, 0, 255} ? 1 : 0;
    EXPECT_EQ(covered, 24);

    glClear(GL_COLOR_BUFFER_BIT);
    pattern.Active = false; // a deactivated piece's ends are left out
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    tack.Draw3D({1, 1, 1, 1}, blue, blue, {1, 0, 1, 1}, 1.f, 1.f, 1.f, false, {});
    glPopAttrib();
    EXPECT_EQ(Pixel(16, 10), (std::vector<int>{0, 0, 255}));
}
