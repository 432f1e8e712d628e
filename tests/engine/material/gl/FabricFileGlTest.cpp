/*
 * Saves fabrics to disk and loads them back, covering whole ".zfab" containers, plain ".fab" files
 * and records of older versions built byte by byte. A container holds an archive with the fabric's
 * record and its images; a plain file is a version number followed by the record. Loading needs a
 * main window, so the tests create a counting one first, along with a message box service that
 * records what the user would have seen. Failed saves and loads are checked for what they leave
 * untouched as well as for their result.
 */
#include "FabricGlTestSupport.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Image.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "platform/ReplacingFile.h"
#include "support/FileBytes.h"
#include "support/RecordBytes.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RefusedWrites.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <cstdio>
#include <memory>

using namespace Velira;
using VeliraTest::RecordBytes;

namespace FabricFileTestDetail {

// Counts how often loading pauses and resumes the views.
class CountingMainFrame : public MainFrameBase
{
public:
    // Copying is ruled out below because the service slot holds the address of this very object.
    CountingMainFrame() = default;
    CountingMainFrame(const CountingMainFrame&) = delete;
    CountingMainFrame& operator=(const CountingMainFrame&) = delete;
    void StopView3DTimer() override { ++stops; }
    void ResumeView3DTimer() override { ++resumes; }
    int stops = 0;
    int resumes = 0;
    // Offers this object as the main window for as long as it lives. A test therefore has to
    // create it before loading and keep it in scope until the load is done.
    Velira::ScopedService<Velira::MainFrameBase> mainFrameBaseSlot{this};
};

// Runs a writer on a temporary file and returns exactly what it wrote. The position after writing
// gives the size, so it is taken before the rewind. Comparing two such results compares every
// value that the writer stores.
QByteArray Bytes(const std::function<void(FILE*)>& write)
{
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::tmpfile(), &std::fclose);
    write(f.get());
    QByteArray bytes(int(std::ftell(f.get())), '\0');
    std::rewind(f.get());
    EXPECT_EQ(std::fread(bytes.data(), 1, std::size_t(bytes.size()), f.get()), std::size_t(bytes.size()));
    return bytes;
}

// Returns nothing because ASSERT_TRUE can only be used in a void function. A failed assertion
// leaves this helper, not the test that called it.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Puts a four-byte version in front of the fabric's record. The record keeps the current layout
// whatever the number says, so an odd version tests the version check alone.
QByteArray FabFile(const Fabric& fabric, qint32 version)
{
    return Bytes([&](FILE* f) {
        std::fwrite(&version, sizeof version, 1, f);
        fabric.WriteBinary(f);
    });
}

// A fabric with values of its own: a back face, a coloured front and a physical preset.
void Dress(Fabric& fabric)
{
    fabric.SetFaceInUse(true, 1);
    fabric.GetMaterial(0)->m_BaseColor = {0.1f, 0.2f, 0.3f};
    fabric.physical.name = QStringLiteral("Twill");
    fabric.physical.friction = 0.42f;
    fabric.physical.presetIndex = 3;
}

// The file names inside a ".zfab" container's archive.
QStringList ArchiveMembers(const QString& path)
{
    // Works in two steps: the archive is first taken out of the container into a file of its own,
    // then unpacked into a temporary folder. If either step fails the list is empty, which no
    // expected list matches.
    QString zip;
    bool extracted = false;
    QString log;
    QStringList files;
    QString folder;
    if (!MakeContentToFile(path, FileKindNumber::ZFAB, zip, extracted, log) ||
        !UnzipToTemporaryFolder(zip, files, folder, log, true))
        return {};
    QStringList names;
    for (const QString& file : files)
        names << QFileInfo(file).fileName();
    // Sorted so that the comparison does not depend on the order of the files in the archive.
    names.sort();
    return names;
}

using FabricFileGl = VeliraTest::FabricPictureGl;

} // namespace FabricFileTestDetail

using namespace FabricFileTestDetail;

TEST_F(FabricFileGl, SavedFabricLoadsBackWithItsImagesAndKeepsItsName)
{
    // A ".fab" file of the user's beside the target is no scratch file of the save.
    const QString neighbour = dir.filePath("Denim.fab");
    WriteFile(neighbour, "mine");

    Fabric fabric(QStringLiteral("Denim"), false);
    Dress(fabric);
    Texture* texture = BaseTexture();
    texture->m_Width = 35.f;
    fabric.GetMaterial(0)->SetTexture(texture);
    const QString path = dir.filePath("Denim.zfab");
    ASSERT_TRUE(fabric.SaveToFile(path));

    // The archive carries the picture beside the record, so the saved file does not depend on the
    // original image.
    EXPECT_EQ(ArchiveMembers(path), QStringList({"Denim.fab", "weave.png"}));
    QFile kept(neighbour);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine");
    FileInfoHeader container(path);
    EXPECT_TRUE(container.valid);
    // The container is marked with the kind FAB although its suffix is ".zfab".
    EXPECT_EQ(container.kind, FileKindNumber::FAB);

    CountingMainFrame mainFrame;
    VeliraTest::RecordingMessageBoxService boxes;
    // Named differently from the saved fabric, so the checks below can tell a kept name from one
    // taken out of the file.
    Fabric loaded(QStringLiteral("Mine"), false);
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(loaded.GetName(), "Mine");
    EXPECT_EQ(loaded.GetSourcePath(), path);
    EXPECT_TRUE(loaded.useBackFace);
    EXPECT_FLOAT_EQ(loaded.GetMaterial(0)->m_BaseColor[2], 0.3f);
    // The material's name is built from the loading fabric's name, the side and its id, so nothing
    // of the stored name "Denim" may remain in it.
    EXPECT_EQ(loaded.GetMaterial(0)->name, "Mine_FRONT_" + QString::number(loaded.id));
    EXPECT_EQ(loaded.physical.name, "Twill");
    EXPECT_EQ(loaded.physical.presetIndex, 3);
    EXPECT_FLOAT_EQ(loaded.physical.friction, 0.42f);
    float width = 0.f;
    float height = 0.f;
    loaded.GetTextureSize(0, width, height, Texture::kBaseTexture);
    // This is the width set on the texture before saving, so it has to come from the record and
    // not from the picture's own size.
    EXPECT_FLOAT_EQ(width, 35.f);
    // One load pauses the views once and resumes them once; a missing resume would leave them
    // standing still.
    EXPECT_EQ(mainFrame.stops, 1);
    EXPECT_EQ(mainFrame.resumes, 1);
}

TEST(FabricFile, FailedSavesLeaveNothingBehind)
{
    QTemporaryDir dir;
    Fabric fabric;
    // The folder does not exist, and saving must not create it on the way to failing.
    const QString path = dir.filePath("missing-folder/Denim.zfab");
    EXPECT_FALSE(fabric.SaveToFile(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing-folder")));
}

// A disk that refuses the fabric's record, its archive or the container (part-way, at the flush or
// at the rename) fails the save with the cause; the fabric saved before stays byte for byte and
// nothing is left beside it.
TEST(FabricFile, AFullDiskAtAnyStepKeepsTheSavedFabricAndNamesTheCause)
{
    QTemporaryDir dir;
    Fabric fabric(QStringLiteral("Denim"), false);
    Dress(fabric);
    const QString path = dir.filePath("Denim.zfab");
    ASSERT_TRUE(fabric.SaveToFile(path));
    const QByteArray before = VeliraTest::ReadAll(path);
    // Makes the next record differ from the saved one. Otherwise a file replaced by mistake would
    // still equal the bytes in before.
    fabric.physical.friction = 0.9f;
    for (const char* refused : {"Denim.fab", "Denim.zip", "Denim.zfab"}) {
        for (const auto& [step, cause] : VeliraTest::kRefusedSteps) {
            SCOPED_TRACE(std::string(refused) + ": " + cause);
            // The fault lasts until the end of this pass, so each combination of file and step
            // meets one refusal of its own, and the save after the loops meets none.
            const ReplacingFile::ScopedWriteFault fault(VeliraTest::FullDisk(step, QString::fromLatin1(refused)));
            QString failure;
            EXPECT_FALSE(fabric.SaveToFile(path, &failure));
            // Exactly one hit proves that the save reached the refused step and did not try it
            // again.
            EXPECT_EQ(fault.Hits(), 1);
            EXPECT_TRUE(failure.endsWith(QString::fromLatin1(cause))) << failure.toStdString();
            EXPECT_EQ(VeliraTest::ReadAll(path), before);
            // Hidden files are listed too, so a scratch file whose name starts with a dot would
            // also be found.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Denim.zfab"});
        }
    }
    // With room the same save replaces it, and the change reads back.
    ASSERT_TRUE(fabric.SaveToFile(path));
    CountingMainFrame mainFrame;
    VeliraTest::RecordingMessageBoxService boxes;
    Fabric loaded(QStringLiteral("Loaded"), false);
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_FLOAT_EQ(loaded.physical.friction, 0.9f);
}

TEST(FabricFile, LoadingByKindVersionAndDamage)
{
    QTemporaryDir dir;
    Fabric source(QStringLiteral("Stored"), false);
    Dress(source);
    const QByteArray current = FabFile(source, Fabric::kFabricFileVersion);

    // A ".zfab" whose archive names its record in capitals.
    const QString upper = dir.filePath("CLOTH.FAB");
    WriteFile(upper, current);
    const QString zip = dir.filePath("upper.zip");
    ASSERT_TRUE(ZipFiles(zip, {upper}));
    // Removed so that the record can be found only inside the archive.
    QFile::remove(upper);
    // The container is put together by hand because SaveToFile would choose the name of the record
    // itself. The content has to be taken in before Write stores it.
    FileInfoHeader container(dir.filePath("Upper.zfab"), FileInfoHeader::AccessQtFile, FileKindNumber::FAB,
                             QStringLiteral("w"));
    ASSERT_TRUE(container.TakeContentFromFile(zip) && container.Write());

    const QString corrupted = QStringLiteral("Failed to load. Corrupted file.");
    const QString higher = QStringLiteral("Failed to load. The file was created in a higher version.");
    struct Case
    {
        const char* what;
        const char* fileName;
        QByteArray bytes; // none: the file is already there
        bool loads;
        QString message; // starts with
    };
    // The version is checked in both directions: 9 is reported as too new and -1 as corrupted. A
    // single byte is too short for the four-byte version, and the cut file lacks the last three
    // bytes of its record. An unknown suffix is refused without any message.
    const Case cases[] = {
        {"a plain .fab", "plain.fab", current, true, {}},
        {"suffix in capitals", "CAPS.FAB", current, true, {}},
        {"record file in capitals inside .zfab", "Upper.zfab", {}, true, {}},
        {"version 9", "newer.fab", FabFile(source, 9), false, higher},
        {"cut inside the record", "cut.fab", current.left(current.size() - 3), false, corrupted},
        {"no version", "empty-ish.fab", QByteArray("\x08", 1), false, corrupted},
        {"a negative version", "negative.fab", FabFile(source, -1), false, corrupted},
        {"another suffix", "cloth.bin", current, false, {}},
        {"no archive inside", "garbage.zfab", QByteArray("not a fabric file at all"), false,
         QStringLiteral("Failed to read the Fabric file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(c.fileName);
        // A null array marks the container made above, which must not be overwritten.
        if (!c.bytes.isNull())
            WriteFile(path, c.bytes);
        CountingMainFrame mainFrame;
        VeliraTest::RecordingMessageBoxService boxes;
        Fabric fabric(QStringLiteral("Mine"), false);
        // Differs from the 0.42 in the files, so a load that fails after taking over some values
        // would show in the comparison with before.
        fabric.physical.friction = 0.9f;
        const QByteArray before = Bytes([&](FILE* f) { fabric.WriteBinary(f); });
        EXPECT_EQ(fabric.LoadFromFile(path), c.loads);
        EXPECT_EQ(fabric.GetName(), "Mine");
        // Has to hold for failed loads too, whether or not they got as far as pausing the views.
        EXPECT_EQ(mainFrame.resumes, mainFrame.stops);
        if (c.loads) {
            EXPECT_EQ(fabric.physical.name, "Twill");
            EXPECT_TRUE(boxes.shown.empty());
            continue;
        }
        // A refused file leaves the fabric as it was, down to each byte it would write.
        EXPECT_EQ(Bytes([&](FILE* f) { fabric.WriteBinary(f); }), before);
        EXPECT_TRUE(fabric.GetSourcePath().isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_TRUE(boxes.shown[0].request.text.startsWith(c.message)) << boxes.shown[0].request.text.toStdString();
        }
    }

    // Without a main window nothing is read.
    Fabric fabric;
    // The same file loaded in the first row of the table. The counting window of each pass ended
    // with that pass, so its absence is what makes this load fail.
    EXPECT_FALSE(fabric.LoadFromFile(dir.filePath("plain.fab")));
}

TEST_F(FabricFileGl, OldRecordsOfTheFabricFileScale)
{
    // The front face's record as the writer makes it (the aspect-ratio lock, then the material),
    // without the colorway count of newer files.
    Fabric faces;
    Texture* base = BaseTexture();
    faces.GetMaterial(0)->SetTexture(base);
    // The size of the picture (8 x 4 pixels) in millimetres, which a missing size falls back to.
    float imageWidth = 0.f;
    float imageHeight = 0.f;
    base->GetImageSize(imageWidth, imageHeight);
    // The image size must differ from the 1 x 1 expected for version 3 and from a missing size of
    // 0, or the fallback could not be recognised.
    ASSERT_GT(imageWidth, 1.f);
    // The cast picks the writer of the face list instead of the fabric's own, and the first 8
    // bytes are dropped to reach the face itself.
    const QByteArray face = Bytes([&](FILE* f) { static_cast<const Material2DList&>(faces).WriteBinary(f, false, false); }).mid(8);

    struct Case
    {
        const char* what;
        unsigned int version;
        float width, height, angle; // stored texture size and angle (versions 1 and 2)
        float wantWidth, wantHeight, wantAngle;
        bool sides; // one flag for both faces (version 3)
    };
    // A width of 0 makes the whole placement count as missing: the stored height 5 and angle 60
    // are dropped as well. Otherwise the angle gains one turn if negative, so -30 becomes 330 and
    // -400 becomes -40.
    const Case cases[] = {
        {"size and a negative angle", 2, 30.f, 40.f, -30.f, 30.f, 40.f, 330.f, false},
        {"a negative angle beyond a turn", 2, 30.f, 40.f, -400.f, 30.f, 40.f, -40.f, false},
        {"missing size: the image size, angle 0", 2, 0.f, 5.f, 60.f, imageWidth, imageHeight, 0.f, false},
        {"version 3: one flag for both faces", 3, 0.f, 0.f, 0.f, 1.f, 1.f, 0.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordBytes b;
        // The same flag is written in all rows. Only in the version 3 row does it switch on the
        // back and side faces.
        b.String("Stored").Flag(true);
        // Versions 1 and 2 have no lock before the material; 3 to 5 lead it with the base texture's
        // angle and size (0 and 1 x 1 here).
        QByteArray front = face;
        if (c.version < 3) {
            // Drops the aspect-ratio lock, the single byte that leads the face.
            front = face.mid(1);
        } else {
            RecordBytes placement;
            placement << 0.f << 1.f << 1.f;
            front.prepend(
                QByteArray(reinterpret_cast<const char*>(placement.data.data()), qsizetype(placement.data.size())));
        }
        // With the back and side faces switched on, the reader expects a record for each of the
        // three faces; one too few would make it take the preset's bytes for a face.
        const int faceCount = c.sides ? 3 : 1;
        for (int i = 0; i < faceCount; ++i)
            b.data.insert(b.data.end(), front.begin(), front.end());
        // The preset is a name, an index and ten numbers. They differ from one another, so a value
        // read from the wrong place shows: the eighth, 8, must arrive as the warp buckling ratio.
        b.String("Preset") << qint32(1) << 1.f << 2.f << 3.f << 4.f << 5.f << 6.f << 7.f << 8.f << 10.f << 11.f;
        // In versions 1 and 2 the texture's size and angle stand at the very end of the record,
        // after the preset.
        if (c.version < 3)
            b << c.width << c.height << c.angle;
        std::unique_ptr<FILE, int (*)(FILE*)> f(std::tmpfile(), &std::fclose);
        std::fwrite(b.data.data(), 1, b.data.size(), f.get());
        std::rewind(f.get());

        Fabric fabric(QStringLiteral("Mine"), false);
        ASSERT_TRUE(fabric.ReadFabricFileRecord(f.get(), QString(), c.version, false));
        // The reader must use up the record exactly. A byte left over would mean that it took the
        // layout of another version.
        EXPECT_EQ(std::fgetc(f.get()), EOF);
        // The name "Stored" has to be read past, but it does not replace the fabric's own.
        EXPECT_EQ(fabric.GetName(), "Mine");
        EXPECT_EQ(fabric.useBackFace, c.sides);
        EXPECT_EQ(fabric.useSideFace, c.sides);
        // Without a lock in the record the front face ends up locked, while the version 3 row ends
        // up unlocked.
        EXPECT_EQ(fabric.GetMaterial2D(0)->m_Front->m_LockAspectRatio, !c.sides);
        EXPECT_FLOAT_EQ(fabric.physical.bucklingRatioWarp, 8.f);
        float width = 0.f;
        float height = 0.f;
        fabric.GetTextureSize(0, width, height, Texture::kBaseTexture);
        EXPECT_FLOAT_EQ(width, c.wantWidth);
        EXPECT_FLOAT_EQ(height, c.wantHeight);
        EXPECT_FLOAT_EQ(fabric.GetTextureAngle(0, Texture::kBaseTexture), c.wantAngle);
    }
}
