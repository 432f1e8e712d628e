// The texture and normal-map rows of the fabric page as a person uses them: an image chosen with the
// open button's real file dialog goes onto the face materials of every selected fabric as one undo
// step (each with a texture of its own), the image every face already shows changes nothing but is
// still one step, a back tab without a back material gives the image to the front, a file that is
// no image changes nothing, and the normal map goes from a custom image back to the generated map.
// The images are written by the test; textures need a current OpenGL context.
#include "support/GlTestContext.h"

#include "support/FileDialogAnswer.h"
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLTabWidget.h"

#include "FabricPageFixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace TexturePropertyTestDetail {

class TextureRows : public FabricPageFixture
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        ASSERT_TRUE(folder.isValid());
        FabricPageFixture::SetUp();
    }
    // A checkered 64 x 32 image in the test's folder.
    QString WriteImage(const char* name, QColor colour)
    {
        QImage image(64, 32, QImage::Format_RGB32);
        image.fill(colour);
        for (int y = 0; y < 32; y += 8)
            for (int x = (y / 8 % 2) * 8; x < 64; x += 16)
                for (int dy = 0; dy < 8; ++dy)
                    for (int dx = 0; dx < 8; ++dx)
                        image.setPixelColor(x + dx, y + dy, Qt::white);
        const QString path = folder.filePath(QLatin1String(name));
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // The open button and the real file dialog, answered with the path.
    static void ChooseImage(VLEditImage* control, const QString& path)
    {
        VeliraTest::FileDialogAnswer answer(path);
        QTest::mouseClick(control->ui.btModif, Qt::LeftButton);
        EXPECT_EQ(answer.answered, 1);
    }
    static QString BaseImagePath(Fabric* fabric, int side)
    {
        const Texture* base = fabric->GetMaterial(side)->FindTexture(Texture::kBaseTexture);
        return base != nullptr ? base->GetImagePath() : QString();
    }

    VeliraTest::GlTestContext gl;
    QTemporaryDir folder;
};

} // namespace TexturePropertyTestDetail

using namespace TexturePropertyTestDetail;

TEST_F(TextureRows, AChosenImageTexturesEverySelectedFabricAsOneStepAndTheSameImageChangesNothing)
{
    Fabric* first = AddSelectedFabric("Canvas");
    Fabric* second = AddSelectedFabric("Drill");
    Show({first, second});
    VLEditImageT<FaceMaterial>* texture = page->GetMaterialPage(0)->textureControl;
    ASSERT_NE(texture, nullptr);
    const QString blue = WriteImage("blue.png", QColor(20, 40, 200));
    ChooseImage(texture, blue);
    EXPECT_EQ(BaseImagePath(first, 0), blue);
    EXPECT_EQ(BaseImagePath(second, 0), blue);
    EXPECT_NE(first->GetMaterial(0)->FindTexture(Texture::kBaseTexture),
              second->GetMaterial(0)->FindTexture(Texture::kBaseTexture))
        << "each material has a texture of its own";
    EXPECT_EQ(Steps(), 1);
    EXPECT_FALSE(texture->ui.lbModif->pixmap().isNull()) << "the thumbnail shows the image";
    EXPECT_FALSE(texture->ui.label->styleSheet().contains(g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR))
        << "the same image on both: no highlight";
    // The next binding (a new selection, or the same one again) shows the face's transformation.
    page->SetTargetElements({first, second});
    EXPECT_TRUE(page->GetMaterialPage(0)->textureTransformRow->isVisibleTo(page.get()));

    const QImage shot = Grab(page.get(), QStringLiteral("FabricPageTexture"));
    const QImage thumb = shot.copy(AreaIn(page.get(), texture->ui.lbModif));
    bool blueSeen = false;
    for (int y = 0; y < thumb.height() && !blueSeen; ++y)
        for (int x = 0; x < thumb.width() && !blueSeen; ++x)
            blueSeen = qBlue(thumb.pixel(x, y)) > 150 && qRed(thumb.pixel(x, y)) < 80;
    EXPECT_TRUE(blueSeen) << "the thumbnail is painted with the image";

    Texture* kept = first->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
    ChooseImage(texture, blue);
    EXPECT_EQ(first->GetMaterial(0)->FindTexture(Texture::kBaseTexture), kept) << "the same image is not reloaded";
    EXPECT_EQ(Steps(), 2) << "still one step, holding the unchanged materials";

    // Another image on the second fabric: the caption takes the highlight, the thumbnail shows the
    // first fabric's.
    ASSERT_TRUE(Library::SetFabricsTextureImage(WriteImage("green.png", QColor(20, 200, 40)), {second}, 0));
    page->SetTargetElements({first, second});
    EXPECT_TRUE(texture->ui.label->styleSheet().contains(g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR));

    editor->Undo();
    editor->Undo();
    editor->Undo();
    EXPECT_TRUE(BaseImagePath(first, 0).isEmpty());
    EXPECT_TRUE(BaseImagePath(second, 0).isEmpty());
}

TEST_F(TextureRows, TheBackTabWithoutABackMaterialTexturesTheFrontAndANonImageChangesNothing)
{
    Fabric* fabric = AddSelectedFabric("Jersey");
    Show({fabric});
    QTabBar* bar = page->tabs->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(page->GetCurrentTab(), 1);
    // The back shows the front: its rows are off until the back has a material of its own, so the
    // image goes through the front tab's control of the same face chain.
    VLEditImageT<FaceMaterial>* back = page->GetMaterialPage(1)->textureControl;
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->editable);

    const QString notImage = folder.filePath(QStringLiteral("notes.png"));
    {
        QFile file(notImage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    VLEditImageT<FaceMaterial>* front = page->GetMaterialPage(0)->textureControl;
    ChooseImage(front, notImage);
    EXPECT_TRUE(BaseImagePath(fabric, 0).isEmpty());
    EXPECT_EQ(Steps(), 0);
    const QString red = WriteImage("red.png", QColor(200, 30, 30));
    ChooseImage(front, red);
    EXPECT_EQ(BaseImagePath(fabric, 0), red) << "the control still takes the next choice";
    EXPECT_EQ(BaseImagePath(fabric, 1), red) << "the back shows the front's material";
    EXPECT_EQ(Steps(), 1);
}

TEST_F(TextureRows, ACustomNormalMapGoesBackToTheGeneratedOneWithOneStep)
{
    Fabric* fabric = AddSelectedFabric("Tweed");
    Show({fabric});
    PageMaterial* front = page->GetMaterialPage(0);
    ASSERT_NE(front->normalMapControl, nullptr);
    QToolButton* reset = front->normalMapControl->ui.btDelete;

    // Without a base texture the reset has nothing to go back to.
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(Steps(), 0);

    ChooseImage(front->textureControl, WriteImage("base.png", QColor(120, 90, 60)));
    const QString bumps = WriteImage("bumps.png", QColor(128, 128, 255));
    ChooseImage(front->normalMapControl, bumps);
    Material* face = fabric->GetMaterial(0);
    ASSERT_NE(face->FindTexture(Texture::kNormalMap), nullptr);
    EXPECT_EQ(face->FindTexture(Texture::kNormalMap)->GetImagePath(), bumps);
    EXPECT_EQ(face->GetNormalMapMode(), Material::kImageNormalMap);
    EXPECT_EQ(Steps(), 2);

    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(face->GetNormalMapMode(), Material::kDerivedNormalMap);
    const Texture* generated = face->FindTexture(Texture::kNormalMap);
    EXPECT_TRUE(generated == nullptr || generated->GetImagePath() != bumps) << "the custom image is gone";
    EXPECT_EQ(Steps(), 3);
    editor->Undo();
    ASSERT_NE(face->FindTexture(Texture::kNormalMap), nullptr);
    EXPECT_EQ(face->FindTexture(Texture::kNormalMap)->GetImagePath(), bumps);
}
