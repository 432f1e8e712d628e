// A buttonhole style's look is a graphic made from its hole image; its size keeps the image's
// aspect, its bind position says where a fastened button sits, and both travel through the style
// file and through copies.
#include "support/GlTestContext.h"

#include "engine/cloth/trim/ButtonHoleStyle.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/seam/PresetArchive.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

using namespace Velira;

namespace button_hole_style_test {

// A plain picture of w x h pixels in folder.
QString WriteImage(const QTemporaryDir& folder, const char* name, int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder.filePath(QString::fromLatin1(name));
    return image.save(path) ? path : QString();
}

// The file name of the front base texture's image, empty without one.
QString HoleImageName(const ButtonHoleStyle& style)
{
    if (style.printTexture == nullptr)
        return {};
    const Material* front = style.GetFabric()->GetMaterial(Material2D::kFront);
    const Texture* base = front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr;
    return base != nullptr ? QFileInfo(base->GetImagePath()).fileName() : QString();
}

// The hole images become textures, which need a current context.
class ButtonHoleStyleGl : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(gl.MakeCurrent(), ""); }
    void TearDown() override
    {
        IMaterialLibrary::Get().PurgeMaterials();
        DeleteUnreferencedElements(ImageLibrary::Instance());
    }
    VeliraTest::GlTestContext gl;
};

} // namespace button_hole_style_test

using namespace button_hole_style_test;

// The hole graphic is the image's pixel counts in millimetres with the image as its front base
// texture; a new size in display units (millimetres here) keeps the image's aspect; a new style
// binds in the middle; an image that cannot be read makes no graphic.
TEST_F(ButtonHoleStyleGl, TheHoleIsItsImageAndKeepsItsAspect)
{
    QTemporaryDir folder;
    const QString image = WriteImage(folder, "slit.png", 40, 10, qRgb(20, 30, 40));
    ASSERT_FALSE(image.isEmpty());

    ButtonHoleStyle style;
    EXPECT_EQ(style.GetBindPosition(), 50.f);
    EXPECT_EQ(style.GetMaterial(Material2D::kFront), nullptr);
    EXPECT_FALSE(style.MakePrintTexture(folder.filePath(QStringLiteral("none.png")), true));
    EXPECT_EQ(style.printTexture, nullptr);

    ASSERT_TRUE(style.MakePrintTexture(image, true));
    EXPECT_EQ(style.printTexture->width, 40.f);
    EXPECT_EQ(style.printTexture->height, 10.f);
    EXPECT_EQ(HoleImageName(style), QStringLiteral("slit.png"));
    EXPECT_EQ(style.GetMaterial(Material2D::kFront), style.GetFabric()->GetMaterial(Material2D::kFront));

    style.SetSizeInDisplayUnits(20.f);
    EXPECT_FLOAT_EQ(style.printTexture->width, 20.f);
    EXPECT_FLOAT_EQ(style.printTexture->height, 5.f);
    EXPECT_FLOAT_EQ(style.size, 20.f);
    EXPECT_FLOAT_EQ(style.GetSizeInDisplayUnits(), 20.f);
}

// Copying without the size takes the source's look (its fabric and image) and keeps the target's
// hole size and bind position; the copying constructor takes everything, with a fabric of its own.
TEST_F(ButtonHoleStyleGl, CopyingWithoutTheSizeTakesTheLookOnly)
{
    QTemporaryDir folder;
    ButtonHoleStyle source;
    ASSERT_TRUE(source.MakePrintTexture(WriteImage(folder, "a.png", 40, 10, qRgb(200, 0, 0)), true));
    source.SetBindPosition(30.f);
    ButtonHoleStyle target;
    ASSERT_TRUE(target.MakePrintTexture(WriteImage(folder, "b.png", 20, 5, qRgb(0, 0, 200)), true));
    target.SetBindPosition(70.f);

    target.CopyFrom(source, false, false);
    EXPECT_EQ(HoleImageName(target), QStringLiteral("a.png"));
    EXPECT_EQ(target.printTexture->width, 20.f);
    EXPECT_EQ(target.printTexture->height, 5.f);
    EXPECT_EQ(target.GetBindPosition(), 70.f);
    EXPECT_NE(target.GetFabric(), source.GetFabric());

    const ButtonHoleStyle copy(source);
    ASSERT_NE(copy.printTexture, nullptr);
    EXPECT_EQ(HoleImageName(copy), QStringLiteral("a.png"));
    EXPECT_EQ(copy.printTexture->width, 40.f);
    EXPECT_EQ(copy.printTexture->height, 10.f);
    EXPECT_EQ(copy.GetBindPosition(), 30.f);
    EXPECT_NE(copy.GetFabric(), source.GetFabric());
}

// The style file packs the hole image and keeps the hole size and the bind position; a file
// written before styles had a bind position binds in the middle; loading a file without the size
// changes the look only.
TEST_F(ButtonHoleStyleGl, TheFileKeepsTheImageSizeAndBindPosition)
{
    VeliraTest::RecordingMessageBoxService messages;
    QTemporaryDir folder;
    ButtonHoleStyle saved;
    saved.sourceFile = WriteImage(folder, "hole.png", 40, 10, qRgb(10, 200, 10));
    ASSERT_TRUE(saved.MakePrintTexture(saved.sourceFile, true));
    saved.SetHoleSize(16.f, 4.f);
    saved.SetBindPosition(25.f);
    saved.length = 16.f;
    const QString file = folder.filePath(QStringLiteral("saved.bth"));
    ASSERT_TRUE(saved.SaveToFile(file));
    ASSERT_TRUE(QFile::remove(saved.sourceFile)); // the image must come from the file

    bool loaded = false;
    const ButtonHoleStyle read(file, false, 0u, loaded, false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(read.GetFilePath(), file);
    EXPECT_EQ(read.GetBindPosition(), 25.f);
    ASSERT_NE(read.printTexture, nullptr);
    EXPECT_EQ(read.printTexture->width, 16.f);
    EXPECT_EQ(read.printTexture->height, 4.f);
    EXPECT_EQ(read.size, 16.f);
    EXPECT_EQ(HoleImageName(read), QStringLiteral("hole.png"));

    // The record as it was written before: the base fields, length and sides, nothing after.
    const QString older = folder.filePath(QStringLiteral("older.bth"));
    ASSERT_EQ(PresetArchive::Save(
                  older, FileKindNumber::BTH, QStringLiteral("bth.tmp"),
                  [](FILE* data) {
                      BinaryRecord::Write(data, qint32(265));
                      BinaryRecord::Write(data, qint32(0));
                      BinaryRecord::Write(data, 18.f);
                      BinaryRecord::Write(data, 1.5f);
                      WriteString(data, QStringLiteral("NULL"));
                      BinaryRecord::Write(data, 18.f);
                      BinaryRecord::Write(data, qint32(0));
                  },
                  std::set<QString>(), nullptr),
              PresetArchive::Saved);
    bool olderLoaded = false;
    const ButtonHoleStyle old(older, false, 0u, olderLoaded, false);
    ASSERT_TRUE(olderLoaded);
    EXPECT_EQ(old.GetBindPosition(), 50.f);
    EXPECT_EQ(old.size, 18.f);

    ButtonHoleStyle target;
    ASSERT_TRUE(target.MakePrintTexture(WriteImage(folder, "other.png", 30, 6, qRgb(0, 0, 0)), true));
    target.SetBindPosition(60.f);
    ASSERT_TRUE(target.LoadFromFile(file, false));
    EXPECT_EQ(HoleImageName(target), QStringLiteral("hole.png"));
    EXPECT_EQ(target.printTexture->width, 30.f);
    EXPECT_EQ(target.GetBindPosition(), 60.f);
    EXPECT_EQ(target.GetFilePath(), file);
    EXPECT_TRUE(messages.shown.empty());
}
