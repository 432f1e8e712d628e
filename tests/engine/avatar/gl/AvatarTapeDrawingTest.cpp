// Avatar tapes drawn into a real framebuffer: their paths in the avatar-tape colour whatever the
// draw type, their clicked points only while the avatar-tape tool is current, and the rubber line
// of a circumference tape with one pick.
#include "MeasureDrawingPoints.h"
#include "support/GlFramebufferTest.h"

#include "engine/avatar/CircumAvatarTape.h"
#include "engine/avatar/LinearAvatarTape.h"
#include "engine/scene/ColorAndStyle.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using namespace MeasureDrawingPoints;

namespace {

// Pixels that nothing is drawn on keep this colour. It differs from the tape, point and selection
// colours expected below, so a missing mark cannot be taken for a drawn one.
const std::vector<int> kBackground = {0, 0, 255};
const std::vector<int> kTapeColour = Rgb(0.254f, 0.254f, 0.254f);

} // namespace

using AvatarTapeDrawing = VeliraTest::GlFramebufferTest;

// Draws one linear and one circumference tape per case and reads single pixels back. Selection
// recolours the path and the points, but the rubber line keeps the tape colour in all four cases,
// even with the points switched off.
TEST_F(AvatarTapeDrawing, ClickedPointsShowOnlyForTheToolAndThePathKeepsTheTapeColour)
{
    const vec4 selected = ColorAndStyle::SelectedColor;
    struct Case
    {
        const char* name;
        int drawType;
        bool drawPoints;
        std::vector<int> path, point;
    } cases[] = {
        {"surface with the tool", 4, true, kTapeColour, Rgb(0.176f, 0.45f, 1.0f)},
        {"basic with the tool", 1, true, kTapeColour, Rgb(0.784f, 0.196f, 0.98f)},
        {"selected with the tool", 2, true, Rgb(selected), Rgb(selected)},
        {"surface without the tool", 4, false, kTapeColour, kBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinearAvatarTape line;
        // The measurement type follows the draw type, so the path and the points belong to the
        // same kind of tape in each case.
        line.measurementType = c.drawType == 1 ? Measure::kBasic : Measure::kSurface;
        // The same row goes into each group of lists, so a path exists whichever group the drawing
        // picks.
        for (auto& lists : line.committedPaths)
            lists.push_back(FacingRow(4.0f));
        line.AppendControlPoint(FacingPoint(6.0f, 14.0f), TrianglePointRecord());
        CircumAvatarTape round;
        round.measurementType = line.measurementType;
        for (auto& lists : round.committedPaths)
            lists.push_back(FacingRow(28.0f));
        PlaceOnePick(round);

        glClear(GL_COLOR_BUFFER_BIT);
        glLineWidth(1.0f);
        // The avatar root draws its tapes with points 5 large.
        glPointSize(5.0f);
        line.DrawAsAvatarTape(c.drawType, c.drawPoints);
        round.DrawAsAvatarTape(c.drawType, c.drawPoints);
        EXPECT_EQ(Pixel(9, 4), c.path);
        EXPECT_EQ(Pixel(9, 28), c.path);
        EXPECT_EQ(Pixel(6, 14), c.point);
        EXPECT_EQ(Pixel(16, 12), c.point) << "a 5-pixel point, off the rubber line";
        EXPECT_EQ(Pixel(24, 14), kTapeColour) << "the rubber line of the one placed pick";

        // Later drawing relies on these settings, so the tapes have to restore the line width and
        // point size they found.
        float width = 0.0f, size = 0.0f;
        glGetFloatv(GL_LINE_WIDTH, &width);
        glGetFloatv(GL_POINT_SIZE, &size);
        EXPECT_EQ(width, 1.0f);
        EXPECT_EQ(size, 5.0f);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(AvatarTapeDrawing, AHiddenTapeDrawsNothing)
{
    CircumAvatarTape round;
    for (auto& lists : round.committedPaths)
        lists.push_back(FacingRow(28.0f));
    PlaceOnePick(round);
    // The path and the pick are already in place and the points are requested, so this flag alone
    // keeps the three pixels at the background colour.
    round.shown = false;
    round.DrawAsAvatarTape(2, true);
    EXPECT_EQ(Pixel(9, 28), kBackground);
    EXPECT_EQ(Pixel(24, 14), kBackground);
    EXPECT_EQ(Pixel(16, 12), kBackground);
}
