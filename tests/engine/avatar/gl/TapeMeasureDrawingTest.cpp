// A tape drawn into a real framebuffer: its stretches, the rubber band and the clicked points in
// the colours of each draw type, with the drawing state left as it was.
#include "support/GlFramebufferTest.h"

#include "engine/avatar/TapeMeasure.h"
#include "engine/scene/ColorAndStyle.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace tape_measure_drawing_test {

// Three points facing the viewer at x = 2, 16 and 30. The tests read the path at x = 9, midway
// between the first two, where no path point lies.
MeasurePointList Horizontal(float y)
{
    MeasurePointList list;
    for (const float x : {2.0f, 16.0f, 30.0f}) {
        MeasurePoint point;
        point.position = vec3(x, y, 0.0f);
        point.normal = vec3(0.0f, 0.0f, 1.0f);
        list.points.push_back(point);
    }
    return list;
}

class TapeMeasureDrawing : public VeliraTest::GlFramebufferTest
{
protected:
    // A tape with one stretch along y = 10 (both types), a rubber band along y = 20 and a clicked
    // point at (16, 26).
    TapeMeasure tape;

    void SetUp() override
    {
        GlFramebufferTest::SetUp();
        // Each measurement type has its own entry in both arrays. Filling them all lets a test
        // switch measurementType and still find a stretch and a band.
        for (auto& lists : tape.committedPaths)
            lists.push_back(Horizontal(10.0f));
        for (auto& current : tape.currentPaths)
            current = Horizontal(20.0f);
        MeasurePoint clicked;
        clicked.position = vec3(16.0f, 26.0f, 0.0f);
        clicked.normal = vec3(0.0f, 0.0f, 1.0f);
        tape.AppendControlPoint(clicked, TrianglePointRecord());
    }
};

// Rounds to the nearest 8-bit level. 0.529 gives 134.895, and adding 0.5 before the cast makes it
// 135; the cast alone would cut it to 134.
std::vector<int> Level(float r, float g, float b)
{
    return {static_cast<int>(r * 255.0f + 0.5f), static_cast<int>(g * 255.0f + 0.5f),
            static_cast<int>(b * 255.0f + 0.5f)};
}

std::vector<int> Level(const vec4& colour)
{
    return Level(colour.x, colour.y, colour.z);
}

TEST_F(TapeMeasureDrawing, EachDrawTypeHasItsColoursAndTheRubberBandKeepsTheKindColour)
{
    const std::vector<int> basic = Level(0.529f, 0.078f, 0.98f);
    const std::vector<int> surface = Level(0.823f, 0.313f, 0.098f);
    struct Case
    {
        const char* name;
        int drawType;
        int measurementType;
        // Selection and cursor recolour the stretch, while the band keeps the colour of the
        // measurement type. The clicked point follows the selection too, but under the cursor it
        // is orange even for a basic tape.
        std::vector<int> stretch, band, point;
        bool wide;
    } cases[] = {
        {"basic", 1, Measure::kBasic, basic, basic, Level(0.784f, 0.196f, 0.98f), false},
        {"surface", 4, Measure::kSurface, surface, surface, Level(1.0f, 0.608f, 0.039f), false},
        {"selected", 2, Measure::kSurface, Level(ColorAndStyle::SelectedColor), surface,
         Level(ColorAndStyle::SelectedColor), false},
        {"under the cursor", 3, Measure::kBasic, Level(ColorAndStyle::SelectingColor), basic,
         Level(1.0f, 0.608f, 0.039f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glClear(GL_COLOR_BUFFER_BIT);
        // Colour, width and point size are set to known values before each draw, so the queries at
        // the end of the loop can tell whether Draw put them back.
        glColor3f(0.1f, 0.2f, 0.3f);
        glLineWidth(1.0f);
        glPointSize(1.0f);
        tape.measurementType = c.measurementType;
        tape.Draw(c.drawType);
        EXPECT_EQ(Pixel(9, 10), c.stretch);
        EXPECT_EQ(Pixel(9, 20), c.band);
        EXPECT_EQ(Pixel(16, 26), c.point);
        EXPECT_EQ(Pixel(17, 27), c.point) << "points are 5 pixels wide";
        const bool wide = Pixel(9, 8) == c.stretch || Pixel(9, 12) == c.stretch;
        EXPECT_EQ(wide, c.wide) << "the measure under the cursor is 4 wide, others 2";
        EXPECT_EQ(Pixel(9, 5), (std::vector<int>{0, 0, 255}));

        float width = 0.0f, size = 0.0f, colour[4] = {};
        glGetFloatv(GL_LINE_WIDTH, &width);
        glGetFloatv(GL_POINT_SIZE, &size);
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_EQ(width, 1.0f);
        EXPECT_EQ(size, 1.0f);
        // Green is compared with a tolerance because the colour may lose precision on its way
        // through GL; 0.2 is the value set before the draw.
        EXPECT_NEAR(colour[1], 0.2f, 1e-6f);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(TapeMeasureDrawing, AHiddenTapeDrawsNothing)
{
    tape.shown = false;
    // Draw type 2 would colour both the stretch and the clicked point, so finding the background
    // at both places shows that neither was drawn.
    tape.Draw(2);
    EXPECT_EQ(Pixel(9, 10), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(Pixel(16, 26), (std::vector<int>{0, 0, 255}));
}

} // namespace tape_measure_drawing_test
