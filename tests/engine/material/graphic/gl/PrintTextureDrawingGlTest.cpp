/*
 * Draws a textured rectangle and its outline into a framebuffer and reads pixels back to see when
 * each appears. The fixture builds the graphic with its red image anew for each test, while a host
 * object supplies the application mode that decides whether anything is drawn. Pixels left alone
 * after a clear read as blue. The graphic is first drawn directly, then through a piece that lists
 * it; the last test reads no pixels and checks only how flipping the piece changes the face.
 */
#include "engine/core/Services.h"
#include "support/GlFramebufferTest.h"

#include "engine/core/LibraryPurge.h"
#include "engine/material/Fabric.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <algorithm>

using namespace Velira;

namespace PrintTextureDrawingGlTestDetail {

// Reports a fixed application mode for as long as it lives. The slot is built from this object's
// own address, so copying is ruled out. Declaring the slot after mode means mode is set before the
// host is registered and is still there when the slot is destroyed.
class ModeHost : public IPatternHost
{
public:
    explicit ModeHost(int applicationMode) : mode(applicationMode) {}
    ModeHost(const ModeHost&) = delete;
    ModeHost& operator=(const ModeHost&) = delete;
    int GetApplicationMode() const override { return mode; }
    int mode;
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

// A graphic of 20 x 10 around (16, 16) with a plain red image as its base texture.
class PrintTextureDrawingGl : public VeliraTest::GlFramebufferTest
{
protected:
    // A failed ASSERT leaves SetUp early and skips the test body, but TearDown still runs and may
    // then find graphic empty.
    void SetUp() override
    {
        GlFramebufferTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 0));
        const QString path = folder.filePath(QStringLiteral("red.png"));
        ASSERT_TRUE(picture.save(path, "PNG"));
        // Half sizes of 10 and 5 around (16, 16) give x from 6 to 26 and y from 11 to 21, the
        // bounds that the pixel checks below rely on.
        graphic = std::make_unique<PrintTexture>(nullptr, 20.f, 10.f, vec2(16.f, 16.f), false, false);
        auto* texture = new Texture(path, QString());
        IMaterialLibrary::Get().AddTexture(texture);
        ASSERT_NE(texture->GetImage(), nullptr);
        texture->m_Width = 20.f;
        texture->m_Height = 10.f;
        graphic->fabric->GetMaterial(0)->SetTexture(texture);
        graphic->ResetTextureTransform(0, texture);
    }
    void TearDown() override
    {
        // The graphic goes first, then the materials with their textures, so that the image is no
        // longer referenced when the image library is swept.
        graphic.reset();
        IMaterialLibrary::Get().PurgeMaterials();
        DeleteUnreferencedElements(ImageLibrary::Instance());
        GlFramebufferTest::TearDown();
    }

    bool IsBlue(int x, int y) { return Pixel(x, y) == std::vector<int>{0, 0, 255}; }
    // Whether any pixel of the row from x0 to x1 has the colour (within one step).
    bool RowHas(int y, int x0, int x1, const std::vector<int>& colour)
    {
        // Both ends of the row are included. The tolerance absorbs rounding of the colour: for a
        // wanted 128, values from 127 to 129 match.
        for (int x = x0; x <= x1; ++x) {
            const std::vector<int> p = Pixel(x, y);
            if (std::abs(p[0] - colour[0]) <= 1 && std::abs(p[1] - colour[1]) <= 1 && std::abs(p[2] - colour[2]) <= 1)
                return true;
        }
        return false;
    }

    QTemporaryDir folder;
    std::unique_ptr<PrintTexture> graphic;
};

} // namespace PrintTextureDrawingGlTestDetail

using namespace PrintTextureDrawingGlTestDetail;

TEST_F(PrintTextureDrawingGl, TheImageCoversTheRectangleUnlessPlacingOnFabric)
{
    struct Case
    {
        const char* what;
        int mode;
        bool flag;
        bool drawn;
    };
    const Case cases[] = {
        {"simulation mode", 1, true, true},
        {"not asked for", 1, false, false},
        {"placing patterns on fabric", 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        glClear(GL_COLOR_BUFFER_BIT);
        // Created inside the loop so that each case's host is gone before the next one registers.
        const ModeHost host(c.mode);
        graphic->DrawTexture2D(c.flag);
        const std::vector<int> centre = Pixel(16, 16);
        if (c.drawn) {
            // Red need only be above zero, which leaves room for shading, while zero blue shows
            // that the background was covered.
            EXPECT_GT(centre[0], 0);
            EXPECT_EQ(centre[1], 0);
            EXPECT_EQ(centre[2], 0);
        } else {
            EXPECT_TRUE(IsBlue(16, 16));
        }
        // Outside the rectangle nothing changes.
        EXPECT_TRUE(IsBlue(16, 24));
        EXPECT_TRUE(IsBlue(3, 16));
    }
    // Without a base texture there is no image to draw.
    glClear(GL_COLOR_BUFFER_BIT);
    graphic->fabric->GetMaterial(0)->ReleaseTextures();
    const ModeHost host(1);
    graphic->DrawTexture2D(true);
    EXPECT_TRUE(IsBlue(16, 16));
}

TEST_F(PrintTextureDrawingGl, OutlineColourFollowsTheFabricsSelection)
{
    const std::vector<int> purple{255, 0, 128};
    const ModeHost host(1);
    graphic->fabric->selected = true;
    graphic->DrawOutline2D(0);
    // The edge at y = 11 falls between pixel rows 10 and 11, so the line may land in either.
    EXPECT_TRUE(RowHas(11, 6, 26, purple) || RowHas(10, 6, 26, purple));
    EXPECT_TRUE(IsBlue(16, 16));

    glClear(GL_COLOR_BUFFER_BIT);
    graphic->fabric->selected = false;
    graphic->DrawOutline2D(0);
    EXPECT_FALSE(RowHas(11, 6, 26, purple) || RowHas(10, 6, 26, purple));
    // The outline is drawn all the same, in the look of the shape.
    bool drawn = false;
    for (int x = 6; x <= 26; ++x)
        drawn = drawn || !IsBlue(x, 11) || !IsBlue(x, 10);
    EXPECT_TRUE(drawn);

    // Nothing at all while placing patterns on fabric.
    glClear(GL_COLOR_BUFFER_BIT);
    // The mode 1 host is still alive here; being declared later, this one is also destroyed first.
    const ModeHost placing(3);
    graphic->fabric->selected = true;
    graphic->DrawOutline2D(0);
    // The scan covers the rectangle with a margin of 3 rows and 2 columns.
    for (int y = 8; y <= 24; ++y)
        EXPECT_FALSE(RowHas(y, 4, 28, purple)) << y;
}

TEST_F(PrintTextureDrawingGl, APieceDrawsItsGraphicsUnlessTheDrawModeLeavesThemOut)
{
    const ModeHost host(1);
    struct Case
    {
        const char* what;
        int flags;
        int drawMode;
        bool imageShown;
    };
    const Case cases[] = {
        {"shaded", 0x1, 0, true},
        {"flat: the fill is not lit and shows no image", 0, 0, false},
        {"draw mode without graphics", 0x1, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        glClear(GL_COLOR_BUFFER_BIT);
        Pattern piece;
        piece.PrintTextures.push_back(graphic.get());
        graphic->fabric->selected = true;
        piece.Draw2D(c.flags, false, c.drawMode, false, nullptr);
        // The fixture's unique_ptr owns the graphic, so the piece drops its borrowed pointer
        // before it is destroyed.
        piece.PrintTextures.clear();
        const std::vector<int> centre = Pixel(16, 16);
        EXPECT_EQ(centre[0] > 0 && centre[1] == 0 && centre[2] == 0, c.imageShown);
        // The purple outline of the graphic, since its fabric is selected.
        const std::vector<int> purple{255, 0, 128};
        // The flat case still expects the outline although its image is absent; only draw mode 11
        // removes both.
        EXPECT_EQ(RowHas(11, 6, 26, purple) || RowHas(10, 6, 26, purple), c.drawMode != 11);
    }
}

TEST_F(PrintTextureDrawingGl, FlippingThePieceSwapsThePrintedFace)
{
    struct Case
    {
        qint32 face;
        qint32 flipped;
    };
    for (const Case& c : {Case{PrintTexture::kFrontFace, PrintTexture::kBackFace},
                          Case{PrintTexture::kBackFace, PrintTexture::kFrontFace},
                          Case{PrintTexture::kBothFaces, PrintTexture::kBothFaces}}) {
        SCOPED_TRACE(c.face);
        Pattern piece;
        // The counts are kept by hand and must match the arrays: 3 positions, and 3 indices for 1
        // triangle.
        piece.vertexCount = 3;
        piece.positions = {{0, 0}, {10, 0}, {0, 10}};
        piece.triangleCount = 1;
        piece.triangles = {0, 1, 2};
        piece.PrintTextures.push_back(graphic.get());
        graphic->SetFace(c.face);
        piece.FlipNormal();
        EXPECT_EQ(graphic->GetFace(), c.flipped);
        // A second flip must undo the first: front becomes back and then front again, while both
        // faces stay as they are.
        piece.FlipNormal();
        EXPECT_EQ(graphic->GetFace(), c.face);
        piece.PrintTextures.clear();
    }
}
