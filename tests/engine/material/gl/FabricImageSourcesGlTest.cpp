// Images put on a fabric's faces from outside: xTex descriptions and previews.
#include "FabricGlTestSupport.h"

#include "engine/core/VLProgressManager.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <vector>

using namespace Velira;

namespace {

using FabricImageSourcesGl = VeliraTest::FabricPictureGl;

// Saves a 16 x 8 picture of one colour, a size unlike the fixture's 8 x 4 weave, and hands back
// QImage's own result so that callers can assert it. Without that check a failed save would show
// up later as a texture the import did not find.
bool WritePicture(const QString& path, QRgb colour)
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

} // namespace

TEST_F(FabricImageSourcesGl, TheImagesSizesAndShadingReachEveryFace)
{
    const QString textures = dir.filePath("textures");
    // QImage::save does not create folders, so this one has to exist before the pictures are
    // written.
    ASSERT_TRUE(QDir().mkpath(textures));
    ASSERT_TRUE(WritePicture(textures + "/col.png", qRgb(10, 20, 30)));
    ASSERT_TRUE(WritePicture(textures + "/nrm.png", qRgb(128, 128, 255)));
    ASSERT_TRUE(WritePicture(textures + "/spec.png", qRgb(90, 90, 90)));
    // The description lies beside the "textures" folder and names its pictures without a path. The
    // full paths expected below show that bare names are looked up in that folder.
    const QString path = dir.filePath("denim.xtex");
    {
        // The braces end the QFile's life here, which closes the file and flushes its text before
        // ImportXTex opens the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The displacement names a picture that was not written, so the count of three textures
        // below also shows that an image without a file adds nothing.
        file.write("<material><size><width>12.5</width><height>8</height></size><parameters>"
                   "<textures><color>col.png</color><specular>spec.png</specular><normal>nrm.png</normal>"
                   "<displacement>missing.png</displacement></textures><shading><roughness>0.5</roughness>"
                   "<bump>-3.0</bump><color_diffuse>0.5,0.25,1</color_diffuse>"
                   "<color_specular>0.1,0.2,0.3</color_specular></shading></parameters></material>");
    }

    Fabric fabric(QStringLiteral("Denim"), false);
    // Gives face 1 a material of its own. Face 2 is not put in use and goes on sharing the
    // front's, which the last two checks of this test rely on.
    ASSERT_NE(fabric.SetFaceInUse(true, 1), nullptr);
    // What the faces showed before is replaced.
    fabric.GetMaterial(0)->SetTexture(BaseTexture());
    // Both faces now hold the weave at 1 x 1, so neither the paths nor the sizes checked below can
    // come from what was there before.
    fabric.GetMaterial(1)->SetTexture(BaseTexture());

    QStringList progress;
    // The handler captures a local list by reference. The former handler comes back right after
    // the import, before any assertion can leave the test with the lambda still installed.
    const auto before = VLProgressManager::InstallHandler([&](const QString& text, int) { progress << text; });
    fabric.ImportXTex(path);
    VLProgressManager::InstallHandler(before);
    EXPECT_EQ(progress, QStringList({"Importing xTex File ..."}));
    // Depth 0 means that the import closed the progress it opened.
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);

    for (const int side : {0, 1, 2}) {
        SCOPED_TRACE(side);
        Material* material = fabric.GetMaterial(side);
        ASSERT_NE(material, nullptr);
        ASSERT_EQ(material->GetTextures().size(), 3u);
        Texture* base = material->FindTexture(Texture::kBaseTexture);
        Texture* normal = material->FindTexture(Texture::kNormalMap);
        Texture* specular = material->FindTexture(Texture::kSpecularMap);
        ASSERT_NE(base, nullptr);
        ASSERT_NE(normal, nullptr);
        ASSERT_NE(specular, nullptr);
        EXPECT_EQ(base->GetImagePath(), textures + "/col.png");
        EXPECT_EQ(normal->GetImagePath(), textures + "/nrm.png");
        EXPECT_EQ(specular->GetImagePath(), textures + "/spec.png");
        for (Texture* texture : {base, normal, specular}) {
            // Sizes arrive ten times as large as the description's numbers: 12.5 gives 125 and 8
            // gives 80.
            EXPECT_FLOAT_EQ(texture->m_Width, 125.f);
            EXPECT_FLOAT_EQ(texture->m_Height, 80.f);
        }
        // The bump of -3.0 becomes a whole-number intensity and keeps its sign.
        EXPECT_EQ(material->GetNormalMapIntensity(), -38);
        EXPECT_EQ(material->GetNormalMapMode(), Material::kImageNormalMap);
        EXPECT_EQ(material->GetShininess(), 50);
        // The three components of each colour differ, so reading one entry of each is enough to
        // notice a changed order: 0.25 is the second of 0.5, 0.25, 1 and 0.3 the third of 0.1,
        // 0.2, 0.3.
        EXPECT_FLOAT_EQ(material->m_DiffuseFront[1], 0.25f);
        EXPECT_FLOAT_EQ(material->m_SpecularFront[2], 0.3f);
    }
    // The back face has its own material; the side face still shows the front.
    EXPECT_NE(fabric.GetMaterial(1), fabric.GetMaterial(0));
    EXPECT_EQ(fabric.GetMaterial(2), fabric.GetMaterial(0));
}

TEST_F(FabricImageSourcesGl, ACombinedColourStandsInForAMissingColourImage)
{
    const QString textures = dir.filePath("textures");
    ASSERT_TRUE(QDir().mkpath(textures));
    ASSERT_TRUE(WritePicture(textures + "/all.png", qRgb(10, 20, 30)));
    const QString path = dir.filePath("combined.xtex");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // There is no plain colour entry here, and the normal map's picture does not exist. The
        // combined colour is the one image the import can use.
        file.write("<m><size><width>2</width><height>3</height></size><parameters><textures>"
                   "<color_combined>all.png</color_combined><normal>gone.png</normal></textures></parameters></m>");
    }
    Fabric fabric(QStringLiteral("Scan"), false);
    fabric.GetMaterial(0)->SetTexture(BaseTexture());
    // The import still counts as a success although the normal map could not be found.
    EXPECT_TRUE(fabric.ImportXTex(path));
    Material* front = fabric.GetMaterial(0);
    ASSERT_EQ(front->GetTextures().size(), 1u);
    EXPECT_EQ(front->FindTexture(Texture::kBaseTexture)->GetImagePath(), textures + "/all.png");
    // The width of 2 in the description, times ten.
    EXPECT_FLOAT_EQ(front->FindTexture(Texture::kBaseTexture)->m_Width, 20.f);

    // A description that cannot be read, or a file of words, leaves the faces as they were.
    QFile words(dir.filePath("words.xtex"));
    ASSERT_TRUE(words.open(QIODevice::WriteOnly));
    words.write("just some words\n");
    // Closed before the loop so that the words are on disk when the import opens the file.
    words.close();
    // The first path has no file behind it; the second opens but holds no markup.
    for (const QString& unread : {dir.filePath("none.xtex"), words.fileName()}) {
        EXPECT_FALSE(fabric.ImportXTex(unread));
        ASSERT_EQ(front->GetTextures().size(), 1u);
        EXPECT_EQ(front->FindTexture(Texture::kBaseTexture)->GetImagePath(), textures + "/all.png");
    }
}

TEST_F(FabricImageSourcesGl, APreviewShowsTheImageUntilItEndsAndGivesBackWhatItReplaced)
{
    Fabric fabric(QStringLiteral("Denim"), false);
    Material* front = fabric.GetMaterial(0);
    Texture* base = BaseTexture();
    front->SetTexture(base);
    // A normal map of its own picture beside it.
    const QString bumps = dir.filePath("bumps.png");
    ASSERT_TRUE(WritePicture(bumps, qRgb(128, 128, 255)));
    auto* normal = new Texture(bumps, QString());
    IMaterialLibrary::Get().AddTexture(normal);
    // The type is set before the texture goes onto the material, because FindTexture looks
    // textures up by type.
    normal->m_Type = Texture::kNormalMap;
    front->SetTexture(normal);
    ASSERT_NE(front->FindTexture(Texture::kNormalMap), nullptr);

    // The browsed picture is handed over as the fabric list finds it: nobody holds it yet, so the
    // purges of the set-up above must not come between.
    const QString browsed = dir.filePath("browsed.png");
    ASSERT_TRUE(WritePicture(browsed, qRgb(0, 200, 0)));
    const int index = ImageLibrary::Instance().Find(browsed, false);
    // Checked before the cast below, which would turn a negative index into a huge one.
    ASSERT_GE(index, 0);
    Image* image = ImageLibrary::Instance()[std::size_t(index)];
    fabric.ShowTexturePreview(image);
    EXPECT_TRUE(fabric.previewActive);
    EXPECT_EQ(front->FindTexture(Texture::kBaseTexture)->GetImage(), image);
    // While a preview is shown the normal map is off the face, since its relief belongs to the
    // replaced picture. The fabric keeps it in previewSavedNormalMap.
    EXPECT_EQ(front->FindTexture(Texture::kNormalMap), nullptr);
    // A second image while the first is shown is not taken.
    fabric.ShowTexturePreview(image);
    // The face has no normal map by now. If the repeated call saved the state again, null would
    // land here and there would be nothing to give back.
    EXPECT_EQ(fabric.previewSavedNormalMap, normal);

    fabric.EndTexturePreview();
    EXPECT_FALSE(fabric.previewActive);
    // Cleared pointers let the next preview start afresh and keep no hold on textures that may go.
    EXPECT_EQ(fabric.previewSavedImage, nullptr);
    EXPECT_EQ(fabric.previewSavedNormalMap, nullptr);
    EXPECT_EQ(front->FindTexture(Texture::kBaseTexture)->GetImagePath(), picture);
    ASSERT_NE(front->FindTexture(Texture::kNormalMap), nullptr);
    // Compared by path, so the check holds whether the same texture object returns or another one
    // of that picture.
    EXPECT_EQ(front->FindTexture(Texture::kNormalMap)->GetImagePath(), bumps);
    EXPECT_EQ(front->GetNormalMapMode(), Material::kImageNormalMap);
}

TEST_F(FabricImageSourcesGl, APreviewOnAFabricWithoutTextureLeavesNoTextureBehind)
{
    const QString browsed = dir.filePath("browsed.png");
    ASSERT_TRUE(WritePicture(browsed, qRgb(0, 200, 0)));
    const int index = ImageLibrary::Instance().Find(browsed, false);
    ASSERT_GE(index, 0);
    Image* image = ImageLibrary::Instance()[std::size_t(index)];

    Fabric fabric(QStringLiteral("Plain"), false);
    Material* front = fabric.GetMaterial(0);
    ASSERT_TRUE(front->GetTextures().empty());
    // There is no base texture whose image could be swapped, so the preview has to put one on the
    // face first.
    fabric.ShowTexturePreview(image);
    ASSERT_TRUE(fabric.previewActive);
    Texture* stand = front->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->GetImage(), image);
    fabric.EndTexturePreview();
    EXPECT_FALSE(fabric.previewActive);
    // The list itself must be empty; a leftover base texture without an image would not do.
    EXPECT_TRUE(front->GetTextures().empty());
}

// A camera snapshot: the frame is written as a numbered PNG and becomes the front base texture at
// the size the old one had; the next snapshot takes the next number; without a frame nothing
// changes.
TEST_F(FabricImageSourcesGl, CameraSnapshotsBecomeNumberedPicturesOnTheFront)
{
    Fabric fabric(QStringLiteral("Denim"), false);
    Material* front = fabric.GetMaterial(0);
    Texture* old = BaseTexture();
    // 123 x 45 matches neither the fixture's 1 x 1 nor the frame's 320 x 240, so these numbers can
    // only come from the old texture.
    old->m_Width = 123.f;
    old->m_Height = 45.f;
    front->SetTexture(old);
    // A value other than 0, so that the reset checked after each snapshot is visible.
    front->SetBumpIntensityValue(7);

    Image camera(320, 240);
    EXPECT_TRUE(fabric.ApplyCameraSnapshot(&camera).isEmpty()) << "no frame, no snapshot";
    EXPECT_EQ(front->FindTexture(Texture::kBaseTexture)->GetImagePath(), picture);

    // Blue, green, red bytes, bottom row first: the bottom half is red, the top half green.
    std::vector<uchar> frame(320 * 240 * 3);
    for (int row = 0; row < 240; ++row)
        for (int column = 0; column < 320; ++column) {
            // Pixels lie row after row without gaps, three bytes each: row 1, column 5 starts at
            // (320 + 5) * 3 = 975.
            uchar* pixel = frame.data() + (row * 320 + column) * 3;
            pixel[0] = 0;
            pixel[1] = row < 120 ? 0 : 200;
            pixel[2] = row < 120 ? 220 : 0;
        }
    const QString base = QFileInfo(camera.m_FilePath).completeBaseName();
    QStringList written;
    for (int take = 0; take < 2; ++take) {
        SCOPED_TRACE(take);
        // Set again for each take, because a snapshot leaves the camera without a frame.
        camera.SetFrame(frame.data(), 320, 240);
        // Read before the call, which moves the counter on. It is static, so earlier snapshots of
        // the same process count too and no fixed number can be expected.
        const int number = Fabric::snapshotCounter;
        const QString path = fabric.ApplyCameraSnapshot(&camera);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("%1_%2.PNG").arg(base).arg(number));
        EXPECT_EQ(camera.m_Frame, nullptr) << "the frame is the camera's, not kept after the save";
        const QImage saved(path);
        ASSERT_EQ(saved.size(), QSize(320, 240));
        // QImage counts rows from the top: y 235 is frame row 239 - 235 = 4, which is red, and y 5
        // is row 234, which is green.
        EXPECT_EQ(saved.pixel(5, 235), qRgb(220, 0, 0)) << "the first frame row is the picture's bottom";
        EXPECT_EQ(saved.pixel(5, 5), qRgb(0, 200, 0));
        const Texture* shown = front->FindTexture(Texture::kBaseTexture);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetImagePath(), QFileInfo(path).absoluteFilePath());
        // On the second take the old texture is the first snapshot's, so the size has to survive
        // being handed on twice.
        EXPECT_FLOAT_EQ(shown->m_Width, 123.f);
        EXPECT_FLOAT_EQ(shown->m_Height, 45.f);
        // A relief derived from the old picture does not carry over.
        EXPECT_EQ(front->GetNormalMapMode(), Material::kDerivedNormalMap);
        EXPECT_EQ(front->GetNormalMapIntensity(), 0);
        EXPECT_EQ(front->FindTexture(Texture::kNormalMap), nullptr);
        written << path;
    }
    // Different names mean that the second picture did not overwrite the first.
    EXPECT_NE(written[0], written[1]);
}
