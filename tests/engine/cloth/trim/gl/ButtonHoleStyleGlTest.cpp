// A buttonhole style's look is a graphic made from its hole image; its size keeps the image's
// aspect, its bind position says where a fastened button sits, and both travel through the style
// file and through copies.
#include "support/GlTestContext.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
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
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <cstdio>
#include <functional>
#include <set>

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

// A style file of the kind with the given data file (its suffix after the style file's name): a
// version word, then what record writes; members are packed beside it.
bool WriteStyleFile(const QString& path, int kind, const QString& suffix, qint32 version,
                    const std::function<void(FILE*)>& record, std::set<QString> members = {})
{
    return PresetArchive::Save(
               path, kind, suffix,
               [&](FILE* data) {
                   BinaryRecord::Write(data, version);
                   record(data);
               },
               std::move(members), nullptr) == PresetArchive::Saved;
}

// The base record of the data file as a writer of the layout lays it out.
void WriteBase(FILE* f, const QString& name, float naturalWidth, const float* size, const QString& holeImage)
{
    WriteString(f, name);
    BinaryRecord::Write(f, qint32(0));
    BinaryRecord::Write(f, naturalWidth);
    if (size != nullptr)
        BinaryRecord::Write(f, *size);
    for (const QString& file : {QStringLiteral("NULL"), QStringLiteral("NULL"), holeImage, QStringLiteral("NULL")})
        WriteString(f, file);
}

// The data file of a style file as written: its name and its bytes.
QByteArray DataFileOf(const QString& styleFile, int kind, QString& name)
{
    PresetArchive archive;
    if (archive.Open(styleFile, kind) != PresetArchive::Opened)
        return {};
    const QStringList data = archive.FindDataFiles({QStringLiteral(".bnd")});
    if (data.size() != 1)
        return {};
    name = QFileInfo(data.front()).fileName();
    QFile file(data.front());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

// A buttonhole file whose packed hole image does not decode is not read: the image loader says why
// (not that the file is corrupted), and a style it is loaded into keeps its hole, size and bind
// position. A file of data version 3 (before the fabric record) gives the hole its one material
// record in every colorway.
TEST_F(ButtonHoleStyleGl, AHoleImageThatDoesNotDecodeLeavesTheFileUnreadAndAnOlderMaterialIsRead)
{
    QTemporaryDir folder;
    const float size = 20.f;
    const auto writeFile = [&](const QString& path, qint32 version, const QString& image,
                               const std::function<void(FILE*)>& after) {
        return WriteStyleFile(path, FileKindNumber::BTH, QStringLiteral("bnd"), version,
                              [&](FILE* f) {
                                  WriteBase(f, QStringLiteral("Read"), 1.f, &size, QFileInfo(image).fileName());
                                  if (version > 4) {
                                      BinaryRecord::Write(f, 20.f);
                                      BinaryRecord::Write(f, 5.f);
                                  }
                                  BinaryRecord::Write(f, 35.f);
                                  after(f);
                              },
                              {image});
    };
    // A PNG's signature and header, then bytes that are no picture.
    const QString garbage = folder.filePath(QStringLiteral("slit.png"));
    {
        QFile out(garbage);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        QByteArray bytes = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000280000000a0806000000");
        bytes.append(QByteArray(300, '\x5a'));
        out.write(bytes);
    }
    const QString bad = folder.filePath(QStringLiteral("bad.bth"));
    ASSERT_TRUE(writeFile(bad, 5, garbage, [](FILE* f) {
        BinaryRecord::Write(f, qint32(8));
        Fabric(QStringLiteral("PT_FABRIC"), false).WriteBinary(f);
    }));
    {
        VeliraTest::RecordingMessageBoxService messages;
        ButtonHoleStyle style;
        ASSERT_TRUE(style.MakePrintTexture(WriteImage(folder, "own.png", 30, 6, qRgb(0, 0, 0)), true));
        style.SetBindPosition(60.f);
        EXPECT_FALSE(style.LoadFromFile(bad, true));
        ASSERT_EQ(messages.shown.size(), 1u);
        const QString said = messages.shown[0].request.text;
        EXPECT_TRUE(said.contains(QStringLiteral("slit.png"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("Corrupted"))) << said.toStdString();
        EXPECT_EQ(HoleImageName(style), QStringLiteral("own.png"));
        EXPECT_EQ(style.printTexture->width, 30.f);
        EXPECT_EQ(style.GetBindPosition(), 60.f);
        bool loaded = true;
        const ButtonHoleStyle read(bad, false, 0u, loaded, false);
        EXPECT_FALSE(loaded);
    }

    // Version 3: the material record ends the file.
    const QString good = WriteImage(folder, "hole.png", 40, 10, qRgb(20, 20, 20));
    Material stored;
    stored.SetOpacityPercent(40);
    const QString older = folder.filePath(QStringLiteral("older.bth"));
    ASSERT_TRUE(writeFile(older, 3, good, [&](FILE* f) { stored.WriteBinary(f); }));
    VeliraTest::RecordingMessageBoxService messages;
    bool loaded = false;
    const ButtonHoleStyle read(older, false, 0u, loaded, false);
    ASSERT_TRUE(loaded);
    ASSERT_NE(read.printTexture, nullptr);
    EXPECT_EQ(read.GetBindPosition(), 35.f);
    const Fabric* fabric = read.GetFabric();
    ASSERT_GT(fabric->GetColorwayEntryCount(), 0);
    for (int colorway = 0; colorway < fabric->GetColorwayEntryCount(); ++colorway) {
        SCOPED_TRACE(colorway);
        const Material* front = fabric->GetFaceMaterial(colorway, Material2D::kFront);
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->GetOpacityPercent(), 40);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// The data file a style file is written with: "<name>.bnd", version 5, the base record (unset files
// as "NULL"), then for a button the fabric record and for a buttonhole the print size and the bind
// position before it. Both read back whole.
TEST_F(ButtonHoleStyleGl, TheDataFileIsWrittenInTheCurrentLayout)
{
    VeliraTest::RecordingMessageBoxService messages;
    QTemporaryDir folder;
    const QString imagePath = folder.filePath(QStringLiteral("slit.png"));
    QImage image(40, 10, QImage::Format_RGB32);
    image.fill(QColor(20, 20, 20));
    ASSERT_TRUE(image.save(imagePath));

    ButtonHeadStyle button;
    button.name = QStringLiteral("Basic_Button");
    button.naturalWidth = 2.f;
    button.size = 11.f;
    ButtonHoleStyle hole;
    hole.name = QStringLiteral("Slit");
    ASSERT_TRUE(hole.MakePrintTexture(imagePath, true));
    hole.sourceFile = imagePath;
    hole.size = 40.f;
    hole.SetBindPosition(30.f);
    const QString buttonPath = folder.filePath(QStringLiteral("Basic_Button.btn"));
    const QString holePath = folder.filePath(QStringLiteral("Slit.bth"));
    ASSERT_TRUE(button.SaveToFile(buttonPath));
    ASSERT_TRUE(hole.SaveToFile(holePath));

    for (const bool isButton : {true, false}) {
        SCOPED_TRACE(isButton ? "button" : "buttonhole");
        QString dataName;
        const QByteArray data = DataFileOf(isButton ? buttonPath : holePath,
                                           isButton ? FileKindNumber::BTN : FileKindNumber::BTH, dataName);
        ASSERT_FALSE(data.isEmpty());
        EXPECT_EQ(dataName, isButton ? QStringLiteral("Basic_Button.bnd") : QStringLiteral("Slit.bnd"));
        FILE* f = std::tmpfile();
        std::fwrite(data.constData(), 1, std::size_t(data.size()), f);
        std::rewind(f);
        qint32 version = 0;
        QString name, thumbnail, model, holeImage, map;
        qint32 kind = -1;
        float naturalWidth = 0.f, size = 0.f;
        ASSERT_TRUE(BinaryRecord::Read(f, version) && ReadString(f, name) && BinaryRecord::Read(f, kind) &&
                    BinaryRecord::Read(f, naturalWidth) && BinaryRecord::Read(f, size) && ReadString(f, thumbnail) &&
                    ReadString(f, model) && ReadString(f, holeImage) && ReadString(f, map));
        EXPECT_EQ(version, 5);
        EXPECT_EQ(name, isButton ? QStringLiteral("Basic_Button") : QStringLiteral("Slit"));
        EXPECT_EQ(size, isButton ? 11.f : 40.f);
        EXPECT_EQ(thumbnail, QStringLiteral("NULL"));
        EXPECT_EQ(model, QStringLiteral("NULL"));
        EXPECT_EQ(holeImage, isButton ? QStringLiteral("NULL") : QStringLiteral("slit.png"));
        EXPECT_EQ(map, QStringLiteral("NULL"));
        if (!isButton) {
            float printWidth = 0.f, printHeight = 0.f, bind = 0.f;
            ASSERT_TRUE(BinaryRecord::Read(f, printWidth) && BinaryRecord::Read(f, printHeight) &&
                        BinaryRecord::Read(f, bind));
            EXPECT_EQ(printWidth, 40.f);
            EXPECT_EQ(printHeight, 10.f);
            EXPECT_EQ(bind, 30.f);
        }
        qint32 fabricVersion = 0;
        ASSERT_TRUE(BinaryRecord::Read(f, fabricVersion));
        EXPECT_EQ(fabricVersion, 8) << "no print fields in a button's data file";
        std::fclose(f);
    }

    ButtonHeadStyle buttonRead;
    ASSERT_TRUE(buttonRead.LoadFromFile(buttonPath));
    EXPECT_EQ(buttonRead.size, 11.f);
    EXPECT_EQ(buttonRead.naturalWidth, 2.f);
    bool loaded = false;
    const ButtonHoleStyle holeRead(holePath, false, 0u, loaded, false);
    ASSERT_TRUE(loaded);
    ASSERT_NE(holeRead.printTexture, nullptr);
    EXPECT_EQ(holeRead.printTexture->width, 40.f);
    EXPECT_EQ(holeRead.printTexture->height, 10.f);
    EXPECT_EQ(holeRead.GetBindPosition(), 30.f);
    EXPECT_TRUE(QFileInfo(holeRead.sourceFile).isFile());
    EXPECT_TRUE(messages.shown.empty());
}

// A buttonhole data file of each version, alone or inside a garment: the size is there from
// version 2 (garment 244), the bind position from 3 (garment 246; else 50), the print size from 5;
// without one the print size is the image's, fitted to the style's size. An upper-case data suffix
// is found as well.
TEST_F(ButtonHoleStyleGl, EarlierVersionsOfTheDataFileRead)
{
    QTemporaryDir folder;
    const QString imagePath = folder.filePath(QStringLiteral("slit.png"));
    // 100 dots per inch: a record without the print size makes the hole 10.16 mm by 2.54 mm.
    QImage image(40, 10, QImage::Format_RGB32);
    image.fill(QColor(20, 20, 20));
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    ASSERT_TRUE(image.save(imagePath));
    const struct
    {
        const char* what;
        qint32 version;
        unsigned int garment; // 0 alone
        bool hasSize, hasBind;
        float expectedSize, expectedWidth, expectedHeight, expectedBind;
        const char* suffix;
    } cases[] = {
        {"version 1", 1, 0, false, false, 10.16f, 10.16f, 2.54f, 50.f, "bnd"},
        {"version 2", 2, 0, true, false, 20.f, 20.f, 5.f, 50.f, "BND"},
        {"version 3", 3, 0, true, true, 20.f, 20.f, 5.f, 35.f, "bnd"},
        {"garment 245", 3, 245, true, false, 20.f, 20.f, 5.f, 50.f, "bnd"},
        {"garment 246", 3, 246, true, true, 20.f, 20.f, 5.f, 35.f, "bnd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VeliraTest::RecordingMessageBoxService messages;
        const QString path = folder.filePath(QStringLiteral("%1.bth").arg(QString::fromLatin1(c.what)));
        const float size = 20.f;
        ASSERT_TRUE(WriteStyleFile(path, FileKindNumber::BTH, QString::fromLatin1(c.suffix), c.version,
                                   [&](FILE* f) {
                                       WriteBase(f, QStringLiteral("Old"), 1.f, c.hasSize ? &size : nullptr,
                                                 QStringLiteral("slit.png"));
                                       if (c.hasBind)
                                           BinaryRecord::Write(f, 35.f);
                                   },
                                   {imagePath}));
        ButtonHoleStyle read;
        ASSERT_TRUE(read.LoadStyleFile(path, c.garment, c.garment != 0));
        EXPECT_EQ(read.name, QStringLiteral("Old"));
        EXPECT_NEAR(read.size, c.expectedSize, 0.01f);
        EXPECT_EQ(read.GetBindPosition(), c.expectedBind);
        ASSERT_NE(read.printTexture, nullptr);
        EXPECT_NEAR(read.printTexture->width, c.expectedWidth, 0.01f);
        EXPECT_NEAR(read.printTexture->height, c.expectedHeight, 0.01f);
        EXPECT_TRUE(messages.shown.empty());
    }
}
