// The program's own PacX file opened again gives each piece's fabric back its picture (loading a
// texture needs a context, so this runs under Xvfb).
#include "engine/core/PatternImportOption.h"
#include "engine/editor/PatternEditor.h"
#include "engine/interchange/PacxLoader.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "support/GlTestContext.h"
#include "support/RoundTripGarment.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;

// Save As > Pattern, then File > Open > Pattern: every item of the garment comes back, and with
// them the picture the pieces' shared fabric shows, at its size and angle, on one fabric again, of
// the fabric's name and listed once; the pieces keep their grain and their places on the fabric,
// one of them moved there as the placement on the fabric moves it. With sizes and without.
TEST(PacxTexturesGl, TheFabricsPictureComesBackOnThePiecesThatShowedIt)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    for (const bool graded : {false, true}) {
        SCOPED_TRACE(graded ? "graded" : "without sizes");
        VeliraTest::RoundTripGarment garment(graded);
        QTemporaryDir folder;
        QImage picture(60, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        const QString image = folder.filePath(QStringLiteral("denim.png"));
        ASSERT_TRUE(picture.save(image));
        const PatternList::TextureFabric denim = PatternEditor::MakeTextureFabric(image);
        ASSERT_NE(denim.fabric, nullptr);
        denim.fabric->SetName(QStringLiteral("Denim"));
        for (Pattern* piece : garment.editor.patterns) {
            if (dynamic_cast<ButtonHead*>(piece) != nullptr)
                continue;
            piece->SetFabric(denim.fabric);
            piece->UpdateTextureSize(0, denim.texture);
            if (piece->GetName() == QLatin1String("Back"))
                piece->MoveTextureOrigin(vec2(37.f, -12.5f), 0);
        }
        Texture* base = denim.fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
        ASSERT_NE(base, nullptr);
        base->m_Width = 35.f;
        base->m_Height = 12.5f;
        base->m_Angle = 20.f;
        const VeliraTest::GarmentContent written = VeliraTest::ContentOf(garment.editor);
        ASSERT_EQ(written.pieces.size(), 2u);
        ASSERT_EQ(written.pieces.front().texture, image);

        PacxLoader writer(&garment.editor, true);
        const QString path = folder.filePath(QStringLiteral("garment.pacx"));
        ASSERT_TRUE(writer.Save(path));
        garment.Open(PatternImportOption::PacX, path);
        EXPECT_TRUE(garment.Shown().isEmpty()) << garment.Shown().join(QLatin1Char('\n')).toStdString();
        VeliraTest::ExpectSameGarment(VeliraTest::ContentOf(garment.editor), written, {true, true, true});
        const FabricLibrary& shown = Library::GetShownFabrics();
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                [](const Fabric* f) { return f != nullptr && f->GetName() == QLatin1String("Denim"); }),
                  1)
            << "one fabric of the name";
    }
}
