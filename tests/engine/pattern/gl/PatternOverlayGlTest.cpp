// Physical-property region overlays of a piece on its 2D mesh and on its 3D cloth, checked on the
// pixels of a small framebuffer under Xvfb.
#include "engine/core/Services.h"
#include "support/GlFramebufferTest.h"

#include "../PatternTestSupport.h"

#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

// The fixture adds no state of its own: each test builds its own pieces and compares pixels with
// the blue background (0, 0, 255).
class PatternOverlayGlTest : public VeliraTest::GlFramebufferTest
{};

TEST_F(PatternOverlayGlTest, RegionsShowTheSignOfTheirOffset)
{
    // The sign of the offset picks the colour, and a zero offset draws nothing, so orange has no
    // meaning when drawn is false.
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
    // Each case runs in 2D and 3D, with and without vertex buffers, and must give the same pixels
    // on all four paths.
    for (const bool buffers : {false, true})
        for (const bool in3D : {false, true}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + (in3D ? " in 3D" : " in 2D") + (buffers ? " from buffers" : ""));
                glClear(GL_COLOR_BUFFER_BIT);
                // The option is set before CreateVertexBuffers because it decides whether buffers
                // are made, as the HasVertexBuffers check confirms.
                GraphicOptions::Get().useVBOs = buffers;
                Pattern piece;
                // The 10 x 10 square at (4, 4), flat in 3D at the same place.
                PatternTest::MeshSquare(piece, {4, 4});
                // Three floats per vertex, in the order of the square's corners: (4, 4), (14, 4),
                // (14, 14), (4, 14), all at z = 0.
                piece.positions3D = {4, 4, 0, 14, 4, 0, 14, 14, 0, 4, 14, 0};
                piece.Renderable->CreateVertexBuffers();
                EXPECT_EQ(piece.Renderable->HasVertexBuffers(), buffers);
                PatternPhysicalProperty property;
                property.stretchWeft = c.value;
                piece.AddPartialPhysicalPropertyRegion(&property, {0}); // the lower right half
                // Drawing runs with the option off in every pass, so the passes differ only in
                // whether the piece already has buffers. It also keeps the setting from carrying
                // over into later tests.
                GraphicOptions::Get().useVBOs = false;
                if (in3D)
                    piece.DrawPhysicalPropertyRegions3D();
                else
                    piece.DrawPhysicalPropertyRegions2D();
                // Relative to the corner (4, 4) this pixel is at (8, 2), below the diagonal and so
                // in triangle 0. Pixel (6, 12) is at (2, 8), in the triangle that belongs to no
                // region.
                const std::vector<int> inside = Pixel(12, 6);
                EXPECT_EQ(Pixel(6, 12), (std::vector<int>{0, 0, 255})); // the other triangle
                EXPECT_EQ(Pixel(20, 20), (std::vector<int>{0, 0, 255}));
                if (!c.drawn) {
                    EXPECT_EQ(inside, (std::vector<int>{0, 0, 255}));
                } else if (c.orange) {
                    // 0.3 of (0.764, 0.439, 0.082) over blue.
                    EXPECT_NEAR(inside[0], 58, 2);
                    // Worked for green: 0.3 * 0.439 * 255 = 34. Blue also keeps 0.7 of the
                    // background: 0.3 * 0.082 * 255 + 0.7 * 255 = 185. The tolerance of 2 absorbs
                    // rounding in the blend.
                    EXPECT_NEAR(inside[1], 34, 2);
                    EXPECT_NEAR(inside[2], 185, 2);
                } else {
                    // Half of (0.486, 0.486, 0.486) over blue.
                    EXPECT_NEAR(inside[0], 62, 2);
                    // Red and green are 0.5 * 0.486 * 255 = 62, and blue adds half the background,
                    // 62 + 127.5, about 189.
                    EXPECT_NEAR(inside[1], 62, 2);
                    EXPECT_NEAR(inside[2], 189, 2);
                }
                // The region was given the address of property, which is declared after piece and
                // so destroyed first. Clearing here removes the region while both still exist.
                piece.ClearPartialPhysicalPropertyRegions();
            }
        }
}

// The buffers are filled once, then positions3D is changed directly without telling the
// renderable. The second draw must still show the new positions, so the overlay may not rely on
// the first upload.
TEST_F(PatternOverlayGlTest, TheClothOverlayFollowsTheMovingClothFromItsBuffers)
{
    GraphicOptions::Get().useVBOs = true;
    Pattern piece;
    PatternTest::MeshSquare(piece, {4, 4});
    piece.positions3D = {4, 4, 0, 14, 4, 0, 14, 14, 0, 4, 14, 0};
    piece.Renderable->CreateVertexBuffers();
    PatternPhysicalProperty property;
    property.stretchWeft = 0.5f;
    piece.AddPartialPhysicalPropertyRegion(&property, {0});
    GraphicOptions::Get().useVBOs = false;
    piece.DrawPhysicalPropertyRegions3D();
    EXPECT_NE(Pixel(12, 6), (std::vector<int>{0, 0, 255}));
    // A solver step moves the cloth by 14 along x; nothing marks the buffer.
    for (std::size_t at = 0; at < piece.positions3D.size(); at += 3)
        piece.positions3D[at] += 14.f;
    // The first overlay would otherwise still colour (12, 6) and hide whether the second draw
    // moved away from it.
    glClear(GL_COLOR_BUFFER_BIT);
    piece.DrawPhysicalPropertyRegions3D();
    EXPECT_EQ(Pixel(12, 6), (std::vector<int>{0, 0, 255}));
    // The same spot on the cloth after the move: 12 + 14 = 26.
    EXPECT_NE(Pixel(26, 6), (std::vector<int>{0, 0, 255}));
    piece.ClearPartialPhysicalPropertyRegions();
}

TEST_F(PatternOverlayGlTest, RegionWithCornersBeyondTheMeshIsNotDrawn)
{
    Pattern piece;
    PatternTest::MeshSquare(piece, {4, 4});
    PatternPhysicalProperty property;
    property.stretchWeft = 0.5f;
    piece.AddPartialPhysicalPropertyRegion(&property, {0});
    // The square has four vertices, so valid corners are 0 to 3. One bad corner must drop the
    // region's triangle altogether, since drawing it would read past the vertex data.
    piece.RegionCorners2D[0][1] = 99;
    piece.DrawPhysicalPropertyRegions2D();
    EXPECT_EQ(Pixel(12, 6), (std::vector<int>{0, 0, 255}));
    piece.ClearPartialPhysicalPropertyRegions();
}

TEST_F(PatternOverlayGlTest, SelectionOnTheClothByStateAndLayer)
{
    const std::vector<int> none = {0, 0, 255};
    const std::vector<int> yellow = {255, 255, 0};  // "SelectedColor"
    const std::vector<int> pink = {255, 0, 128};    // the fabric is selected
    const std::vector<int> layer = {88, 88, 255};   // "LayerColor"
    const std::vector<int> chosen = {128, 255, 88}; // "SelectedLayerColor"
    // Read together, the rows give the precedence: a piece hidden in 3D draws nothing even when
    // selected, a selected fabric gives pink with or without a layer, and a layer changes the
    // colour of a selected piece. Layer 0 counts as no layer: with nothing selected, it draws
    // nothing while layer 2 does.
    struct Case
    {
        const char* name;
        bool shown;
        bool selected;
        bool force;
        bool fabricSelected;
        qint32 layer;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"selected", true, true, false, false, 0, yellow},
        {"hidden in 3D", false, true, false, false, 0, none},
        {"highlight forced", true, false, true, false, 0, yellow},
        {"fabric selected", true, false, false, true, 0, pink},
        {"nothing selected", true, false, false, false, 0, none},
        {"on a layer", true, false, false, false, 2, layer},
        {"selected on a layer", true, true, false, false, 2, chosen},
        {"fabric selected on a layer", true, false, false, true, 2, pink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glClear(GL_COLOR_BUFFER_BIT);
        // Declared before piece, so the fabric is still alive when the piece that refers to it is
        // destroyed.
        Fabric fabric;
        Pattern piece;
        piece.SetFabric(&fabric);
        PatternTest::BuildStraightOutline(piece, {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true);
        // The second outline line runs on the cloth from (2, 10.5) to (30, 10.5).
        piece.positions3D = {2.f, 10.5f, 0.f, 30.f, 10.5f, 0.f};
        // The indexes point into the vertices of positions3D, tying this line to the segment
        // above. At y = 10.5 it runs through the middle of pixel row 10, where (15, 10) is read.
        piece.m_LineList[1]->m_MeshPointIndexes = {0, 1};
        piece.ShownIn3D = c.shown;
        piece.Layer = c.layer;
        if (c.selected)
            piece.m_LineList[0]->Select();
        if (c.fabricSelected)
            fabric.Select();
        piece.DrawSelectionOnMesh(c.force, false);
        EXPECT_EQ(Pixel(15, 10), c.expected);
        piece.m_LineList[0]->Deselect();
    }
}

// The pixel comes out in the red set by glColor3f, so DrawLinesOnMesh uses the caller's current
// colour, which has to be set first.
TEST_F(PatternOverlayGlTest, LinesOnTheClothOnlyWhileShownIn3D)
{
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        glClear(GL_COLOR_BUFFER_BIT);
        Pattern piece;
        PatternTest::BuildStraightOutline(piece, {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true);
        piece.positions3D = {2.f, 10.5f, 0.f, 30.f, 10.5f, 0.f};
        piece.m_LineList[2]->m_MeshPointIndexes = {0, 1};
        piece.ShownIn3D = shown;
        glColor3f(1.f, 0.f, 0.f);
        piece.DrawLinesOnMesh();
        EXPECT_EQ(Pixel(15, 10), shown ? std::vector<int>({255, 0, 0}) : std::vector<int>({0, 0, 255}));
    }
}

// No pixels are read here. The piece has no render shape, so reaching the tint step raises one
// fatal message, and the number of recorded messages tells whether the step ran. It takes the tint
// flag together with either a selection or a forced highlight.
TEST_F(PatternOverlayGlTest, RenderShapeIsTintedOnlyForASelectedPiece)
{
    struct Case
    {
        const char* name;
        bool selected;
        bool force;
        bool tint;
        bool tinted; // asks for the render shape, which this piece lacks: a failed check
    };
    const Case cases[] = {
        {"unselected, tint asked", false, false, true, false},
        {"selected, no tint asked", true, false, false, false},
        {"selected, tint asked", true, false, true, true},
        {"highlight forced, tint asked", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fabric fabric;
        Pattern piece;
        piece.SetFabric(&fabric);
        PatternTest::BuildStraightOutline(piece, {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true);
        if (c.selected)
            piece.m_LineList[0]->Select();
        VeliraTest::RecordingMessageBoxService boxes;
        // Must come before the draw, because the message is raised inside it.
        boxes.ExpectFatalErrors();
        piece.DrawSelectionOnMesh(c.force, c.tint);
        EXPECT_EQ(boxes.shown.size(), c.tinted ? 1u : 0u);
        piece.m_LineList[0]->Deselect();
    }
}

namespace PatternOverlayGlTestDetail {

// Records labels in place of drawing them, so a test can check text and position without reading
// pixels.
class LabelHost : public IPatternHost
{
public:
    // Declaring the copy constructor, even as deleted, suppresses the implicit default one, so it
    // has to be asked for. Copying is ruled out because patternHostSlot is bound to this object's
    // address.
    LabelHost() = default;
    LabelHost(const LabelHost&) = delete;
    LabelHost& operator=(const LabelHost&) = delete;
    bool DrawText3D(const vec3& position, const QString& text) const override
    {
        labels.emplace_back(position, text);
        return true;
    }
    // Mutable because DrawText3D is const in the interface but has to append here.
    mutable std::vector<std::pair<vec3, QString>> labels;
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

} // namespace PatternOverlayGlTestDetail

TEST_F(PatternOverlayGlTest, NameOnTheClothExceptForSpecialPieces)
{
    PatternOverlayGlTestDetail::LabelHost host;
    Pattern piece;
    piece.name = "Sleeve";
    // Centred on the origin, so the piece's position is the origin.
    piece.vertexCount = 2;
    piece.positions3D = {-10.f, 0.f, 0.f, 10.f, 0.f, 0.f};
    piece.DrawNameOnMesh();
    // An assertion that stops the test, since labels[0] is read next and would be out of range on
    // an empty list.
    ASSERT_EQ(host.labels.size(), 1u);
    EXPECT_EQ(host.labels[0].second, QString("Sleeve"));
    EXPECT_EQ(host.labels[0].first, vec3(0.f, 0.f, 0.f));
    GLfloat colour[4] = {};
    // The host receives no colour, so the label colour is read from the GL state that
    // DrawNameOnMesh leaves behind. The expected values are 243 / 255 and 65 / 255.
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_NEAR(colour[0], 0.952941f, 1e-5f);
    EXPECT_NEAR(colour[2], 0.254902f, 1e-5f);

    PipingPattern piping;
    piping.name = "Piping";
    piping.DrawNameOnMesh();
    // The piping piece has a name too, yet the count stays at the one label from the ordinary
    // piece.
    EXPECT_EQ(host.labels.size(), 1u);
}
