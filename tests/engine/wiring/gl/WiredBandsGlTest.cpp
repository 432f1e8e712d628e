// Relief bands on the engine as the program wires it: a stitch's relief map is a texture, which
// needs a current OpenGL context.
#include "support/GlTestContext.h"

#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/seam/ThickRegion.h"

#include "../WiredBandsSupport.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

using namespace Velira;
using namespace WiredBandsTestDetail;

// A stitch whose picture has a relief map beside it ("thread.png" and "thread.normal") also gets a
// relief band per row, drawn from a copy of the stitch that carries the map; a stitch without one
// gets none.
TEST(WiredBands, AStitchWithAReliefMapGetsAReliefBandPerRow)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    StyleScene styles;
    QTemporaryDir folder;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("thread.png")), "PNG"));
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("thread.normal")), "PNG"));
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("plain.png")), "PNG"));

    const struct
    {
        const char* image;
        std::vector<std::pair<int, int>> bands;
    } cases[] = {{"thread.png", {{0, 0}, {5, 0}, {0, 1}, {5, 1}, {1, 0}}}, {"plain.png", {{0, 0}, {0, 1}, {1, 0}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        styles.Stitch().m_ImagePath = folder.filePath(QString::fromLatin1(c.image));
        Pattern piece(Square());
        piece.m_OwnedThickLineList.owning = true;
        ThickParametricLine& topstitch = DrawLine(piece, 3);
        EXPECT_EQ(KindsAndRows(topstitch), c.bands);
        for (IBandRegion* band : topstitch.m_Regions) {
            if (band->GetRegionKind() != 5)
                continue;
            auto* relief = dynamic_cast<ThickRegion*>(band);
            ASSERT_NE(relief, nullptr);
            ASSERT_NE(relief->stitch, nullptr);
            EXPECT_NE(relief->stitch, &styles.Stitch()) << "the relief draws its own copy of the stitch";
            EXPECT_FLOAT_EQ(relief->stitch->m_Offset, 3.f);
            const Material* material = relief->stitch->GetMaterial();
            ASSERT_NE(material, nullptr);
            const Texture* map = material->FindTexture(Texture::kBaseTexture);
            ASSERT_NE(map, nullptr);
            EXPECT_TRUE(map->GetImagePath().endsWith(QStringLiteral("thread.normal")));
        }
    }
}
