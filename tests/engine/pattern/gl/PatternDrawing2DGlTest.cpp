// A pattern piece drawn in the 2D window: fill colours by state, wireframe, picked point and the
// link to its twin, checked on the pixels of a small framebuffer under Xvfb.
#include "engine/core/Services.h"
#include "support/GlFramebufferTest.h"

#include "../PatternTestSupport.h"

#include "engine/core/LibraryPurge.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/gl/IndexBuffer.h"
#include "engine/scene/gl/VertexBuffer.h"
#include "engine/scene/gl/VertexBuffers.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <memory>
#include <vector>

using namespace Velira;

namespace PatternDrawing2DGlTestDetail {

// Opaque fill colours told apart by their pixels.
class FillHost : public IPatternHost
{
public:
    FillHost() = default;
    FillHost(const FillHost&) = delete;
    FillHost& operator=(const FillHost&) = delete;
    vec4 GetAppearanceColor(const QString& name) const override
    {
        if (name == "PatternSyncColor")
            return {1, 0, 0, 1};
        if (name == "PatternNonSyncColor")
            return {0, 1, 0, 1};
        if (name == "PatternLockColor")
            return {1, 1, 1, 1};
        return DefaultAppearanceColor(name);
    }
    int GetApplicationMode() const override { return mode; }
    bool DrawText2D(const vec2& position, const QString& text) const override
    {
        labels.emplace_back(position, text);
        return true;
    }
    int mode = 1;
    mutable std::vector<std::pair<vec2, QString>> labels;
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

} // namespace PatternDrawing2DGlTestDetail

class PatternDrawing2DGlTest : public VeliraTest::GlFramebufferTest
{
protected:
    void SetUp() override
    {
        GlFramebufferTest::SetUp();
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    PatternDrawing2DGlTestDetail::FillHost host;
    const std::vector<int> black = {0, 0, 0};
};

TEST_F(PatternDrawing2DGlTest, FlatFillShowsWhetherTheClothIsInLine)
{
    const std::vector<int> red = {255, 0, 0}, green = {0, 255, 0}, white = {255, 255, 255};
    struct Case
    {
        const char* name;
        bool simulated;
        int level;
        bool locked;
        bool showSync;
        bool visible;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"simulated, level 5", true, 5, false, true, true, red},
        {"simulated, level 6", true, 6, false, true, true, green},
        {"not simulated", false, 0, false, true, true, green},
        {"sync not shown", true, 0, false, false, true, green},
        {"locked", true, 0, true, true, true, white},
        {"hidden", true, 0, false, true, false, black},
    };
    int marker = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glClear(GL_COLOR_BUFFER_BIT);
        Pattern piece;
        PatternTest::MeshSquare(piece, {4, 4});
        piece.clothController = c.simulated ? reinterpret_cast<ClothController*>(&marker) : nullptr;
        piece.m_ModificationLevel = c.level;
        piece.m_IsLocked = c.locked;
        piece.visible = c.visible;
        piece.Draw2D(0, c.showSync, 0, false, nullptr);
        EXPECT_EQ(Pixel(8, 8), c.expected);
        EXPECT_EQ(Pixel(20, 20), black);
        piece.clothController = nullptr;
    }
    // A curved piece draws nothing in 2D.
    glClear(GL_COLOR_BUFFER_BIT);
    CurvedPattern curved;
    PatternTest::MeshSquare(curved, {4, 4});
    curved.Draw2D(0, true, 0, false, nullptr);
    EXPECT_EQ(Pixel(8, 8), black);
}

TEST_F(PatternDrawing2DGlTest, WireframeTakesTheColourOfTheDrawMode)
{
    struct Case
    {
        int drawMode;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{9, {164, 206, 176}}, Case{10, {217, 205, 210}}, Case{0, {102, 102, 102}}}) {
        SCOPED_TRACE(c.drawMode);
        Pattern piece;
        PatternTest::MeshSquare(piece, {4.5f, 4.5f});
        piece.Draw2D(0x2, true, c.drawMode, false, nullptr);
        // The lower edge of the square, drawn over the green non-sync fill.
        const std::vector<int> edge = Pixel(9, 4);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(edge[static_cast<std::size_t>(k)], c.expected[static_cast<std::size_t>(k)], 1);
    }
}

TEST_F(PatternDrawing2DGlTest, PickedPointOnlyOnASelectedPiece)
{
    struct Case
    {
        const char* name;
        bool selected;
        qint32 triangle;
        bool drawn;
    };
    const Case cases[] = {
        {"selected, triangle 0", true, 0, true},
        {"not selected", false, 0, false},
        {"no triangle", true, -1, false},
        {"triangle beyond the mesh", true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glClear(GL_COLOR_BUFFER_BIT);
        Pattern piece;
        PatternTest::BuildStraightOutline(piece, {{4, 4}, {14, 4}, {14, 14}, {4, 14}}, true);
        PatternTest::MeshSquare(piece, {4, 4});
        if (c.selected)
            piece.m_LineList[0]->Select();
        // (4, 4) + 0.5 (10, 0) + 0.25 (10, 10) = (11.5, 6.5)
        piece.PickedPoint = {c.triangle, 0.5f, 0.25f};
        piece.DrawPickedPoint();
        const std::vector<int> blue = {0, 0, 255};
        EXPECT_EQ(Pixel(11, 6), c.drawn ? blue : black);
    }
}

TEST_F(PatternDrawing2DGlTest, SymmetryLinkOnlyToATwinPiece)
{
    Pattern piece;
    PatternTest::BuildStraightOutline(piece, {{-40, -40}, {-30, -40}, {-30, -30}, {-40, -30}}, true);
    piece.UpdateBounds();
    Pattern twin;
    PatternTest::BuildStraightOutline(twin, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    twin.UpdateBounds();
    piece.DrawSymmetryLink({1, 0, 0, 1}, {0, 1, 0, 1});
    EXPECT_EQ(Pixel(5, 5), black);

    piece.SetTwin(&twin);
    piece.DrawSymmetryLink({1, 0, 0, 1}, {0, 1, 0, 1});
    // The quad over the bounds grown by 50 reaches (20, 20); the line runs on to the twin's centre.
    EXPECT_EQ(Pixel(15, 10), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Pixel(25, 25), black);
    EXPECT_EQ(Pixel(0, 0), (std::vector<int>{0, 255, 0}));
    piece.DetachTwin();
}

TEST_F(PatternDrawing2DGlTest, NameLabelIsCentredOnTheBounds)
{
    Pattern piece;
    PatternTest::BuildStraightOutline(piece, {{0, 0}, {100, 0}, {100, 40}, {0, 40}}, true);
    piece.UpdateBounds();
    piece.name = "Back";
    piece.DrawNameLabel();
    ASSERT_EQ(host.labels.size(), 1u);
    EXPECT_EQ(host.labels[0].second, QString("Back"));
    // Four characters of 15 units: half of 60 to the left of the centre (50, 20).
    EXPECT_FLOAT_EQ(host.labels[0].first.x, 20.f);
    EXPECT_FLOAT_EQ(host.labels[0].first.y, 20.f);
}

// The notches of the outline lines, drawn with bit 0x80 of the display flags: red strokes 20
// pixels long (8 units here, the camera's half width being 6.4 over a viewport of 32 pixels) across
// the line where each lies, over the outline. A notch without a line is not drawn, one on a line
// without direction stands across the x axis. The strokes follow the piece when it moves and its
// lines in another size.
TEST_F(PatternDrawing2DGlTest, NotchesAreRedStrokesAcrossTheirLinesWhereverTheLinesGo)
{
    using Pixels = std::vector<std::pair<int, int>>;
    struct Case
    {
        const char* name;
        int flags;
        vec2 move;
        int size;
        Pixels red;
        Pixels notRed;
    };
    // The bottom notch halfway along (12.5, 4.5) stands upright from y 0.5 to 8.5, the right one at
    // the line's end (20.5, 20.5) lies from x 16.5 to 24.5, the corner's upright from y 16.5 to 24.5.
    const Case cases[] = {
        {"as drawn", 0x80, {}, 0, {{12, 1}, {12, 7}, {17, 20}, {23, 20}, {4, 23}}, {{12, 10}, {10, 4}, {26, 20}}},
        {"without the notch bit", 0, {}, 0, {}, {{12, 1}, {12, 7}, {17, 20}, {23, 20}, {4, 23}}},
        {"moved", 0x80, {3, 0}, 0, {{15, 1}, {15, 7}, {20, 20}, {26, 20}, {7, 23}}, {{12, 1}, {4, 23}}},
        {"in the wider size", 0x80, {}, 1, {{14, 1}, {14, 7}, {21, 20}, {27, 20}, {4, 23}}, {{12, 1}, {17, 20}}},
    };
    const std::vector<int> red = {255, 0, 0};
    Camera camera;
    camera.halfWidth = 6.4f;
    camera.viewportWidth = kSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glClear(GL_COLOR_BUFFER_BIT);
        Pattern piece;
        PatternTest::BuildStraightOutline(piece, {{4.5f, 4.5f}, {20.5f, 4.5f}, {20.5f, 20.5f}, {4.5f, 20.5f}}, true);
        // The second size is 4 wider.
        const std::vector<vec2> wider = {{4.5f, 4.5f}, {24.5f, 4.5f}, {24.5f, 20.5f}, {4.5f, 20.5f}};
        for (std::size_t i = 0; i < wider.size(); ++i)
            piece.m_PointList[i]->sizePositions = {piece.m_PointList[i]->position, wider[i]};
        Line* bottom = piece.m_LineList[0];
        Line* right = piece.m_LineList[1];
        Line* top = piece.m_LineList[2];
        Line degenerate(top->m_EndPoint, top->m_EndPoint);
        bottom->m_Notches = {{bottom, 0.5f}, {nullptr, 0.3f}};
        right->m_Notches = {{right, 1.f}};
        top->m_Notches = {{&degenerate, 0.f}};
        piece.Translate2D(c.move, false);
        piece.SelectGradedSize(c.size);
        piece.Draw2D(c.flags, false, 0, true, &camera);
        for (const auto& [x, y] : c.red)
            EXPECT_EQ(Pixel(x, y), red) << x << ", " << y;
        for (const auto& [x, y] : c.notRed)
            EXPECT_NE(Pixel(x, y), red) << x << ", " << y;
    }
}

TEST_F(PatternDrawing2DGlTest, FillAndWireframeDrawFromTheBuffersWhileTheyAreOn)
{
    const std::vector<int> green = {0, 255, 0};
    GraphicOptions::Get().useVBOs = true;
    Pattern piece;
    PatternTest::MeshSquare(piece, {4, 4});
    EXPECT_FALSE(piece.Renderable->HasVertexBuffers()) << "made on the first fill";
    piece.Draw2D(0, true, 0, false, nullptr);
    EXPECT_EQ(Pixel(8, 8), green);
    ASSERT_TRUE(piece.Renderable->HasVertexBuffers());
    EXPECT_EQ(piece.Renderable->GetPositionBuffer()->GetByteSize(), 4 * 8);
    EXPECT_EQ(piece.Renderable->GetTexCoordBuffer()->GetByteSize(), 4 * 8);
    EXPECT_EQ(piece.Renderable->GetPositionBuffer3D()->GetByteSize(), 4 * 12);
    EXPECT_EQ(piece.Renderable->GetVertexBuffers()->GetIndexBuffer()->GetByteSize(), 2 * 12);
    EXPECT_EQ(piece.positionBuffer, piece.Renderable->GetPositionBuffer());

    // A move re-sends the positions: the fill follows the piece.
    piece.Translate2D({14, 0}, false);
    glClear(GL_COLOR_BUFFER_BIT);
    piece.Draw2D(0, true, 0, false, nullptr);
    EXPECT_EQ(Pixel(8, 8), black);
    EXPECT_EQ(Pixel(22, 8), green);

    // A new mesh of other sizes gets buffers of its own sizes.
    piece.vertexCount = 3;
    piece.positions = {{2, 2}, {12, 2}, {2, 12}};
    piece.positions3D.resize(9);
    piece.triangleCount = 1;
    piece.triangles = {0, 1, 2};
    glClear(GL_COLOR_BUFFER_BIT);
    piece.Draw2D(0, true, 0, false, nullptr);
    EXPECT_EQ(Pixel(4, 4), green);
    EXPECT_EQ(Pixel(10, 10), black);
    EXPECT_EQ(piece.Renderable->GetPositionBuffer()->GetByteSize(), 3 * 8);

    // Quads draw their sides through the quad-edge buffer, made on first use.
    Pattern quad;
    PatternTest::MeshSquare(quad, {4.5f, 4.5f});
    quad.quadCount = 1;
    quad.quads = {0, 1, 2, 3};
    quad.RebuildQuadEdges();
    glClear(GL_COLOR_BUFFER_BIT);
    quad.Draw2D(0x2, true, 0, false, nullptr);
    const std::vector<int> edge = Pixel(9, 4);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(edge[static_cast<std::size_t>(k)], 102, 1);
    ASSERT_NE(quad.Renderable->GetQuadEdgeBuffer(), nullptr);
    EXPECT_EQ(quad.Renderable->GetQuadEdgeBuffer()->GetByteSize(), 32);

    // With the option off nothing is made and the piece draws from client arrays.
    GraphicOptions::Get().useVBOs = false;
    Pattern plain;
    PatternTest::MeshSquare(plain, {4, 4});
    glClear(GL_COLOR_BUFFER_BIT);
    plain.Draw2D(0, true, 0, false, nullptr);
    EXPECT_EQ(Pixel(8, 8), green);
    EXPECT_EQ(plain.Renderable->GetVertexBuffers(), nullptr);
    plain.Renderable->CreateVertexBuffers();
    EXPECT_FALSE(plain.Renderable->HasVertexBuffers());
}

// A fabric whose front face carries a base texture of a plain (200, 100, 50) picture. The fill is
// lit by the global ambient light alone (0.2 of the white material), so the texture shows as a
// fifth of its colour and the untextured lit fill as a plain grey.
class PatternTexturedFillGlTest : public PatternDrawing2DGlTest
{
protected:
    void SetUp() override
    {
        PatternDrawing2DGlTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        const QString picture = dir.filePath(QStringLiteral("weave.png"));
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(qRgb(200, 100, 50));
        ASSERT_TRUE(image.save(picture, "PNG"));
        front = new FaceMaterial;
        front->m_AmbientFront = {1.f, 1.f, 1.f, 1.f};
        front->m_DiffuseFront = {1.f, 1.f, 1.f, 1.f};
        fabric->GetMaterial2D(0)->SetFace(Material2D::kFront, front);
        texture = new Texture(picture, QString());
        ASSERT_NE(texture->GetImage(), nullptr);
        IMaterialLibrary::Get().AddTexture(texture);
        texture->m_Type = Texture::kBaseTexture;
        texture->m_Width = texture->m_Height = 1.f;
    }
    void TearDown() override
    {
        fabric.reset();
        IMaterialLibrary::Get().PurgeMaterials();
        DeleteUnreferencedElements(ImageLibrary::Instance());
        PatternDrawing2DGlTest::TearDown();
    }

    QTemporaryDir dir;
    std::unique_ptr<Fabric> fabric = std::make_unique<Fabric>();
    FaceMaterial* front = nullptr;
    Texture* texture = nullptr;
};

TEST_F(PatternTexturedFillGlTest, ShadedFillShowsTheFrontBaseTexture)
{
    const std::vector<int> textured = {40, 20, 10}, grey = {51, 51, 51};
    struct Case
    {
        const char* name;
        bool triangulated;
        bool withTexture;
        int flags;
        std::vector<int> inside;
    };
    const Case cases[] = {
        {"mesh, no texture", true, false, 0x1, grey},
        {"no mesh, no texture", false, false, 0x1, black},
        {"mesh, texture", true, true, 0x1, textured},
        {"no mesh, texture: a quad over the bounds", false, true, 0x1, textured},
        {"no mesh, texture, flat fill", false, true, 0, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glClear(GL_COLOR_BUFFER_BIT);
        // The untextured cases come first: the material keeps the texture once it has it.
        if (c.withTexture)
            front->SetTexture(texture);
        ASSERT_EQ(front->FindTexture(Texture::kBaseTexture) != nullptr, c.withTexture);
        Pattern piece;
        PatternTest::BuildStraightOutline(piece, {{4, 4}, {14, 4}, {14, 14}, {4, 14}}, true);
        if (c.triangulated)
            PatternTest::MeshSquare(piece, {4, 4});
        piece.UpdateBounds();
        piece.SetFabric(fabric.get());
        piece.Draw2D(c.flags, false, 0, false, nullptr);
        const std::vector<int> inside = Pixel(9, 9);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(inside[k], c.inside[k], 2) << k;
        EXPECT_EQ(Pixel(20, 20), black);
    }
}
