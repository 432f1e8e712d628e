// Avatar tapes drawn into a real framebuffer: their paths in the avatar-tape colour whatever the
// draw type, their clicked points only while the avatar-tape tool is current, and the rubber line
// of a circumference tape with one pick.
#include "support/GlFramebufferTest.h"

#include "engine/avatar/CircumAvatarTape.h"
#include "engine/avatar/LinearAvatarTape.h"
#include "engine/scene/ColorAndStyle.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace {

MeasurePoint PointAt(float x, float y)
{
    MeasurePoint point;
    point.position = vec3(x, y, 0.0f);
    point.normal = vec3(0.0f, 0.0f, 1.0f);
    return point;
}

MeasurePointList TapeRow(float y)
{
    MeasurePointList list;
    for (const float x : {2.0f, 16.0f, 30.0f})
        list.points.push_back(PointAt(x, y));
    return list;
}

std::vector<int> ColourLevel(float r, float g, float b)
{
    return {static_cast<int>(r * 255.0f + 0.5f), static_cast<int>(g * 255.0f + 0.5f),
            static_cast<int>(b * 255.0f + 0.5f)};
}

const std::vector<int> kBackground = {0, 0, 255};
const std::vector<int> kTapeColour = ColourLevel(0.254f, 0.254f, 0.254f);

} // namespace

using AvatarTapeDrawing = VeliraTest::GlFramebufferTest;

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
        {"surface with the tool", 4, true, kTapeColour, ColourLevel(0.176f, 0.45f, 1.0f)},
        {"basic with the tool", 1, true, kTapeColour, ColourLevel(0.784f, 0.196f, 0.98f)},
        {"selected with the tool", 2, true, ColourLevel(selected.x, selected.y, selected.z),
         ColourLevel(selected.x, selected.y, selected.z)},
        {"surface without the tool", 4, false, kTapeColour, kBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinearAvatarTape line;
        line.measurementType = c.drawType == 1 ? Measure::kBasic : Measure::kSurface;
        for (auto& lists : line.committedPaths)
            lists.push_back(TapeRow(4.0f));
        line.AppendControlPoint(PointAt(6.0f, 14.0f), TrianglePointRecord());
        CircumAvatarTape round;
        round.measurementType = line.measurementType;
        for (auto& lists : round.committedPaths)
            lists.push_back(TapeRow(28.0f));
        round.SetPickPoint(PointAt(16.0f, 14.0f), TrianglePointRecord());
        round.pickCount = 1;
        round.rubberPoint = PointAt(28.0f, 14.0f);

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
        lists.push_back(TapeRow(28.0f));
    round.SetPickPoint(PointAt(16.0f, 14.0f), TrianglePointRecord());
    round.pickCount = 1;
    round.rubberPoint = PointAt(28.0f, 14.0f);
    round.shown = false;
    round.DrawAsAvatarTape(2, true);
    EXPECT_EQ(Pixel(9, 28), kBackground);
    EXPECT_EQ(Pixel(24, 14), kBackground);
    EXPECT_EQ(Pixel(16, 12), kBackground);
}
