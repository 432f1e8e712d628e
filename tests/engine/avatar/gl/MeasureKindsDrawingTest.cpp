// Circumferences and heights drawn into a real framebuffer: the clicked points and the rubber line
// of a circumference in the colours of its draw and measurement type, and a height's vertical line
// and base point.
#include "MeasureDrawingPoints.h"
#include "support/GlFramebufferTest.h"

#include "engine/avatar/CircumMeasure.h"
#include "engine/avatar/HeightMeasure.h"
#include "engine/scene/ColorAndStyle.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using namespace MeasureDrawingPoints;

namespace {

const vec4 kOrange(1.0f, 0.608f, 0.039f, 1.0f);
const vec4 kPurple(0.784f, 0.196f, 0.98f, 1.0f);

using MeasureKindsDrawing = VeliraTest::GlFramebufferTest;

} // namespace

TEST_F(MeasureKindsDrawing, ACircumferenceWithOnePickDrawsItAndTheRubberLineInItsColours)
{
    struct Case
    {
        const char* name;
        int drawType;
        int measurementType;
        // A selected circumference changes only its point to the selection colour; the rubber line
        // keeps the colour of the measurement type.
        vec4 point, rubber;
    } cases[] = {
        {"surface", 4, Measure::kSurface, kOrange, kOrange},
        {"basic", 1, Measure::kBasic, kPurple, kPurple},
        {"selected surface", 2, Measure::kSurface, ColorAndStyle::SelectedColor, kOrange},
        {"selected basic", 2, Measure::kBasic, ColorAndStyle::SelectedColor, kPurple},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CircumMeasure girth;
        girth.measurementType = c.measurementType;
        PlaceOnePick(girth);
        glClear(GL_COLOR_BUFFER_BIT);
        glPointSize(5.0f);
        glLineWidth(1.0f);
        girth.Draw(c.drawType);
        // Two pixels off the pick at y = 14: a 5-pixel point reaches y = 12, the rubber line along
        // y = 14 does not, so this colour is the point's alone.
        EXPECT_EQ(Pixel(16, 12), Rgb(c.point));
        // x = 24 lies on the line between the pick at 16 and the mouse at 28, and outside the
        // 5-pixel squares around both ends (14 to 18 and 26 to 30).
        EXPECT_EQ(Pixel(24, 14), Rgb(c.rubber));
        float width = 0.0f;
        glGetFloatv(GL_LINE_WIDTH, &width);
        EXPECT_EQ(width, 1.0f);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(MeasureKindsDrawing, AHeightDrawsItsLineAndWithoutACurrentPathItsBasePoint)
{
    HeightMeasure height;
    height.basePoint = FacingPoint(16.0f, 28.0f);
    height.level = 4.0f;
    // The base at y = 28 and the level of 4 give a vertical line at x = 16 whose middle is (16,
    // 16), the pixel read below.
    height.RebuildFromLevel();
    const vec4 green(0.098f, 0.686f, 0.353f, 1.0f);
    struct Case
    {
        const char* name;
        bool selected;
        vec4 line, point;
    } cases[] = {
        {"unselected", false, green, vec4(0.549f, 0.863f, 0.392f, 1.0f)},
        {"selected", true, ColorAndStyle::SelectedColor, ColorAndStyle::SelectedColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing deselects between the cases, so the unselected one has to come first.
        if (c.selected)
            height.Select();
        glClear(GL_COLOR_BUFFER_BIT);
        height.Draw(height.GetDrawType());
        EXPECT_EQ(Pixel(16, 16), Rgb(c.line));
        EXPECT_EQ(Pixel(18, 28), Rgb(c.point)) << "a 5-pixel point off the line";
        // Blue is the cleared background; eight pixels beside the line nothing may be drawn.
        EXPECT_EQ(Pixel(24, 16), (std::vector<int>{0, 0, 255}));
    }
    height.Deselect();

    height.shown = false;
    glClear(GL_COLOR_BUFFER_BIT);
    // Draw type 4 is passed directly, so it is the shown flag alone that keeps the line from
    // appearing.
    height.Draw(4);
    EXPECT_EQ(Pixel(16, 16), (std::vector<int>{0, 0, 255}));
}
