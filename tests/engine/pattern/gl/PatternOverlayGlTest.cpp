// Physical-property region overlays of a piece on its 2D mesh and on its 3D cloth, checked on the
// pixels of a small framebuffer under Xvfb.
#include "support/GlFramebufferTest.h"

#include "../PatternTestSupport.h"

#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

class PatternOverlayGlTest : public VeliraTest::GlFramebufferTest
{};

TEST_F(PatternOverlayGlTest, RegionsShowTheSignOfTheirOffset)
{
    struct Case
    {
        const char* name;
        float value;
        bool drawn;
        bool orange; // else grey
    };
    const Case cases[] = {
        {"weakened region", -0.5f, true, false},
        {"strengthened region", 0.5f, true, true},
        {"region without offset", 0.f, false, false},
    };
    for (const bool in3D : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (in3D ? " in 3D" : " in 2D"));
            glClear(GL_COLOR_BUFFER_BIT);
            Pattern piece;
            // The 10 x 10 square at (4, 4), flat in 3D at the same place.
            PatternTest::MeshSquare(piece, {4, 4});
            piece.positions3D = {4, 4, 0, 14, 4, 0, 14, 14, 0, 4, 14, 0};
            PatternPhysicalProperty property;
            property.stretchWeft = c.value;
            piece.AddPartialPhysicalPropertyRegion(&property, {0}); // the lower right half
            if (in3D)
                piece.DrawPhysicalPropertyRegions3D();
            else
                piece.DrawPhysicalPropertyRegions2D();
            const std::vector<int> inside = Pixel(12, 6);
            EXPECT_EQ(Pixel(6, 12), (std::vector<int>{0, 0, 255})); // the other triangle
            EXPECT_EQ(Pixel(20, 20), (std::vector<int>{0, 0, 255}));
            if (!c.drawn) {
                EXPECT_EQ(inside, (std::vector<int>{0, 0, 255}));
            } else if (c.orange) {
                // 0.3 of (0.764, 0.439, 0.082) over blue.
                EXPECT_NEAR(inside[0], 58, 2);
                EXPECT_NEAR(inside[1], 34, 2);
                EXPECT_NEAR(inside[2], 185, 2);
            } else {
                // Half of (0.486, 0.486, 0.486) over blue.
                EXPECT_NEAR(inside[0], 62, 2);
                EXPECT_NEAR(inside[1], 62, 2);
                EXPECT_NEAR(inside[2], 189, 2);
            }
            piece.ClearPartialPhysicalPropertyRegions();
        }
    }
}

TEST_F(PatternOverlayGlTest, RegionWithCornersBeyondTheMeshIsNotDrawn)
{
    Pattern piece;
    PatternTest::MeshSquare(piece, {4, 4});
    PatternPhysicalProperty property;
    property.stretchWeft = 0.5f;
    piece.AddPartialPhysicalPropertyRegion(&property, {0});
    piece.RegionCorners2D[0][1] = 99;
    piece.DrawPhysicalPropertyRegions2D();
    EXPECT_EQ(Pixel(12, 6), (std::vector<int>{0, 0, 255}));
    piece.ClearPartialPhysicalPropertyRegions();
}
