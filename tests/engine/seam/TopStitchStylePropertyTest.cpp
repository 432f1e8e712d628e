// Topstitch styles: a new style, copying, the style record with its older seam-allowance tail, the
// preview painting and the ".sst" preset file.
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/core/Services.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/material/FaceMaterial.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PresetArchive.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/StitchProperty.h"
#include "platform/ReplacingFile.h"
#include "support/RefusedWrites.h"

#include "StitchTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>

using namespace Velira;
using namespace StitchTestSupport;

TEST(TopStitchStyleProperty, ANewStyleHasFiveDefaultSlots)
{
    const TopStitchStyleProperty style;
    EXPECT_EQ(style.name, "Stitch_Style");
    EXPECT_EQ(style.type, ElementType::TopStitchStyleProperty);
    EXPECT_FALSE(style.IsUsed2());
    // A null definition stops the test here, because the lines below dereference it.
    ASSERT_NE(style.stitchDefinition, nullptr);
    EXPECT_EQ(style.stitchDefinition->m_Stitches.size(), 5u);
    EXPECT_EQ(style.CountStitchesInUse(), 0);
    EXPECT_EQ(style.filePreview, nullptr);
    // These two lookups mark both ends of the slot index. Index 0 hands out the slot's own
    // material, the same pointer and not a copy, and index 5, one past the last of the five slots,
    // gives null.
    EXPECT_EQ(style.GetStitchMaterial2D(0, 0), style.stitchDefinition->m_Stitches[0]->GetMaterial2D(0));
    EXPECT_EQ(style.GetStitchMaterial2D(5, 0), nullptr);
}

TEST(TopStitchStyleProperty, AssigningCopiesNameStitchesAndPreview)
{
    // Self-assignment comes first. An Assign that released its own preview before reading the
    // source would lose the image here, as both are the same object.
    TopStitchStyleProperty style;
    style.name = "Own";
    style.preview = std::make_unique<QImage>(4, 4, QImage::Format_ARGB32);
    style.Assign(style);
    EXPECT_EQ(style.name, "Own");
    EXPECT_NE(style.preview, nullptr);

    TopStitchStyleProperty other;
    other.name = "Other";
    // The source has no preview whatever the constructor set up, so the null expected below shows
    // that Assign also clears a preview the target already holds (the 4 x 4 image).
    other.preview.reset();
    other.stitchDefinition->m_Stitches[3]->m_InUse = true;
    style.Assign(other);
    EXPECT_EQ(style.name, "Other");
    EXPECT_EQ(style.preview, nullptr);
    // The one stitch counted is slot 3 of the source, since a new style has none in use.
    EXPECT_EQ(style.CountStitchesInUse(), 1);
    EXPECT_TRUE(style.stitchDefinition->IsEqual(*other.stitchDefinition));
}

namespace style_test {

// Records what the main window was asked to refresh, in order.
class RecordingMainFrame : public MainFrameBase
{
public:
    void RefreshTopStitchStyleItems() override { asked.push_back("style list"); }
    void RefreshColorwayListInColorwayMode() override { asked.push_back("colorways"); }
    void Redraw2DView() override { asked.push_back("2D"); }
    void Redraw3DView() override { asked.push_back("3D"); }
    std::vector<std::string> asked;
    // Makes this object the main frame in service for as long as it lives; nothing else hands it
    // to the code under test. Members are built in declaration order and destroyed in reverse, so
    // with the slot last, the list exists before a refresh can arrive and outlives the
    // registration.
    Velira::ScopedService<Velira::MainFrameBase> mainFrameBaseSlot{this};
};

// A style record of version: name, stitches, a seam allowance for 261 and below, then a marker.
QByteArray Record(unsigned int version, const MultiStitchProperty& stitches)
{
    // The order of the writes is the record's layout, and ReadBinary has to consume it in the same
    // order.
    return Bytes([&](FILE* f) {
        WriteString(f, "Recorded");
        stitches.Write(f);
        // The tail follows the stitches only up to version 261. Its values are never compared: the
        // reader just has to step over each of them, down to the puckering record, to end up at
        // the marker.
        if (version <= 261) {
            WriteString(f, "Allowance");
            Put(f, qint32(1));
            WriteString(f, "");
            for (int i = 0; i < 5; ++i)
                Put(f, qint32(0));
            for (const float value : {5.f, 0.3f, 0.f})
                Put(f, value);
            PuckeringProperty puckering;
            puckering.Write(f);
        }
        // Stands directly behind the record and is not part of it. Reading it back intact shows
        // that ReadBinary stopped at the exact end; one field too few or too many would yield
        // other bytes.
        Put(f, qint32(0x5EA1));
    });
}

} // namespace style_test

TEST(TopStitchStyleProperty, RenamingRefreshesTheListsAndViews)
{
    // No frame has been constructed yet, so this first rename covers the case without a main
    // window: the name still changes.
    TopStitchStyleProperty style;
    style.SetStyleName("Without a window");
    EXPECT_EQ(style.name, "Without a window");
    style_test::RecordingMainFrame frame;
    style.SetStyleName("Pocket");
    EXPECT_EQ(style.name, "Pocket");
    // Comparing the whole list fixes the order and the number of refreshes. A repeated or
    // additional one fails as well, and the earlier rename has left no entry.
    EXPECT_EQ(frame.asked, (std::vector<std::string>{"style list", "2D", "3D", "colorways"}));
}

TEST(TopStitchStyleRecord, OlderRecordsCarryASeamAllowanceThatIsDropped)
{
    MultiStitchProperty stitches;
    stitches.presetName = "Denim";
    // A new style has no slot in use, so the loaded definition cannot match this one merely by
    // keeping its defaults.
    stitches.m_Stitches[0]->m_InUse = true;
    // 261 is the last version with the seam allowance and 262 the first without it, so the pair
    // tests both sides of the limit; 265 is the version the presets below are written with.
    for (const unsigned int version : {261u, 262u, 265u}) {
        SCOPED_TRACE(version);
        const auto stream = Reading(style_test::Record(version, stitches));
        TopStitchStyleProperty style;
        ASSERT_TRUE(style.ReadBinary(stream.get(), "/x/", version));
        EXPECT_EQ(style.name, "Recorded");
        EXPECT_TRUE(style.stitchDefinition->IsEqual(stitches));
        qint32 marker = 0;
        ASSERT_TRUE(BinaryRecord::Read(stream.get(), marker));
        EXPECT_EQ(marker, 0x5EA1);
    }

    const QByteArray bytes = style_test::Record(265, stitches);
    TopStitchStyleProperty damaged;
    damaged.stitchDefinition->presetName = "Kept";
    // Half of the bytes end the stream inside the record. The read has to report failure and leave
    // the definition in place: the preset name stays "Kept" and does not become the "Denim" of the
    // record. The stream is a temporary that lives until the end of the full expression, so it
    // stays open during the call.
    EXPECT_FALSE(damaged.ReadBinary(Reading(bytes.left(bytes.size() / 2)).get(), "/x/", 265));
    EXPECT_EQ(damaged.stitchDefinition->presetName, "Kept");
}

TEST(TopStitchStyleProperty, ThePreviewIsTheBaseImageWithTheStitchesPaintedOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TopStitchStyleProperty style;
    SewingStyleStitchProperty& slot = *style.stitchDefinition->m_Stitches[0];
    slot.m_InUse = true;
    slot.m_TypeName = "Basic";
    slot.m_NumberOfLines = 1;
    // Pure red, which the pixel check below expects as 255, 0, 0 with full alpha.
    slot.GetMaterial()->m_BaseColor = {1.f, 0.f, 0.f};
    style.UpdatePreview();
    ASSERT_NE(style.stitchDefinition->m_Preview, nullptr);
    // The stitch picture holds the dash row; the style's picture is that of its base image, which
    // this installation does not ship: nothing to paint on.
    EXPECT_EQ(style.stitchDefinition->m_Preview->pixel(0, 29), qRgba(255, 0, 0, 255));
    ASSERT_NE(style.preview, nullptr);
    // The pointer is set either way, but the image it points to may be a null QImage. The
    // expectation follows the installation: without the base file, exists() is false and isNull()
    // must be true; with the file it must be false.
    EXPECT_EQ(style.preview->isNull(), !QFileInfo::exists(TopStitchStyleProperty::GetDefaultPreviewPath()));

    // Returns a reference to the image the style keeps in filePreview, hence the comparison of
    // addresses. Building it also leaves the stitch picture 72 pixels wide, whereas a completed
    // save leaves it at 36.
    const QImage& file = style.BuildFilePreview();
    EXPECT_EQ(&file, style.filePreview.get());
    EXPECT_EQ(style.stitchDefinition->m_Preview->width(), 72);
}

TEST(TopStitchStylePreset, APresetWrittenBySavingLoadsUnderItsFileName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TopStitchStyleProperty saved;
    // Differs from the file's base name, so the "Jeans" expected after loading can only come from
    // the path.
    saved.name = "A";
    saved.stitchDefinition->presetName = "Coat";
    saved.stitchDefinition->m_Stitches[2]->m_InUse = true;
    saved.stitchDefinition->m_Stitches[2]->m_Offset = 2.f;
    saved.stitchDefinition->m_Puckerings[2]->m_Intensity = -20;
    const QString path = dir.filePath("Jeans.sst");
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_TRUE(saved.SaveToFile(path));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(saved.stitchDefinition->m_Preview->width(), 36); // the list preview is given back

    // Neither the data file nor a copy of the container (the save reads its preset back) stays in
    // the temporary folder once the preset is saved, nor the copy once it is opened: they were
    // left there until the program ended.
    const auto leftInTemporaryFolder = [] {
        // The search is recursive, includes hidden files and ignores case, and the paths are
        // joined into one string so that a failed comparison prints them. The preset itself is in
        // dir, so an empty result also relies on dir lying outside the folder searched here.
        QStringList left;
        QDirIterator files(GetTemporaryFolderPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (file.endsWith(".sst.tmp", Qt::CaseInsensitive) || file.endsWith(".sst", Qt::CaseInsensitive))
                left.append(file);
        }
        return left.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(leftInTemporaryFolder(), "");

    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The file starts with a fixed 16-byte text, not with the archive data. The comparison covers
    // the length too, so a shorter file fails.
    EXPECT_EQ(raw.read(16), QByteArray(" SEW        BRE "));

    TopStitchStyleProperty loaded;
    PresetArchive archive;
    ASSERT_TRUE(loaded.LoadFromFile(path, archive));
    // Stops the test before RemovePath could be given an empty path.
    ASSERT_FALSE(archive.folder.isEmpty());
    RemovePath(archive.folder); // the unpacked members are the style's until it goes
    EXPECT_EQ(leftInTemporaryFolder(), "");
    EXPECT_EQ(loaded.name, "Jeans");
    EXPECT_TRUE(loaded.stitchDefinition->IsEqual(*saved.stitchDefinition));
    EXPECT_EQ(loaded.CountStitchesInUse(), 1);
}

TEST(TopStitchStylePreset, OlderAndUpperCaseDataNamesLoadAsWell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WritePicture(dir.filePath("ref.png")));
    TopStitchStyleProperty source;
    source.stitchDefinition->m_Stitches[4]->m_Length = 6.f;
    for (const char* suffix : {"sew.tmp", "SEW.TMP", "SST.TMP"}) {
        SCOPED_TRACE(suffix);
        // The first three letters of the suffix go into the file name: Old_sew.sew, Old_SEW.sew
        // and Old_SST.sew.
        const QString path = dir.filePath(QString("Old_%1.sew").arg(QString(suffix).left(3)));
        ASSERT_EQ(PresetArchive::Save(
                      path, FileKindNumber::SEW, suffix,
                      [&](FILE* f) {
                          // The version number goes in front of the record, because WriteBinary
                          // does not write it and loading needs it to choose the layout.
                          Put(f, qint32(265));
                          source.WriteBinary(f);
                      },
                      {dir.filePath("ref.png")}, nullptr),
                  PresetArchive::Saved);
        TopStitchStyleProperty style;
        ASSERT_TRUE(style.LoadFromFile(path));
        EXPECT_EQ(style.stitchDefinition->m_Stitches[4]->m_Length, 6.f);
    }

    // A first-generation preset: the archive alone.
    const QString data = dir.filePath("plain.sst.tmp");
    {
        // The inner block ends the life of the file object, which flushes and closes it before
        // ZipFiles reads the data from disk.
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes([&](FILE* f) {
            Put(f, qint32(265));
            source.WriteBinary(f);
        }));
    }
    const QString archive = dir.filePath("Plain.sst");
    // Zipped directly, the preset lacks the 16-byte text that a saved one starts with, and
    // LoadFromFile has to recognise it all the same.
    ASSERT_TRUE(ZipFiles(archive, {data, dir.filePath("ref.png")}));
    TopStitchStyleProperty plain;
    ASSERT_TRUE(plain.LoadFromFile(archive));
    EXPECT_EQ(plain.name, "Plain");
    EXPECT_EQ(plain.stitchDefinition->m_Stitches[4]->m_Length, 6.f);
}

TEST(TopStitchStylePreset, ANewerOrEmptyPresetKeepsTheStitchesButTakesTheFileName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WritePicture(dir.filePath("ref.png")));
    TopStitchStyleProperty source;
    source.stitchDefinition->m_Stitches[0]->m_Length = 6.f;
    const QString newer = dir.filePath("Newer.sst");
    ASSERT_EQ(PresetArchive::Save(
                  newer, FileKindNumber::SEW, "sst.tmp",
                  [&](FILE* f) {
                      // One above the 265 that loads elsewhere in these tests. The record behind
                      // it is complete, so the number alone causes the refusal.
                      Put(f, qint32(266));
                      source.WriteBinary(f);
                  },
                  {dir.filePath("ref.png")}, nullptr),
              PresetArchive::Saved);
    VeliraTest::RecordingMessageBoxService boxes;
    TopStitchStyleProperty style;
    EXPECT_FALSE(style.LoadFromFile(newer));
    // The name is taken from the path even though the load fails, while the stitch length stays at
    // the default 3 and does not become the 6 in the file.
    EXPECT_EQ(style.name, "Newer");
    EXPECT_EQ(style.stitchDefinition->m_Stitches[0]->m_Length, 3.f);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "The SEW file was made on the higher version of the software");

    // A damaged record is not a loaded style either.
    const QString damaged = dir.filePath("Damaged.sst");
    ASSERT_EQ(PresetArchive::Save(
                  damaged, FileKindNumber::SEW, "sst.tmp",
                  [&](FILE* f) {
                      Put(f, qint32(265));
                      // The record ends after its name, where the stitches should begin. That name
                      // is not kept either: the style ends up as "Damaged", after the file.
                      WriteString(f, "cut short");
                  },
                  {dir.filePath("ref.png")}, nullptr),
              PresetArchive::Saved);
    EXPECT_FALSE(style.LoadFromFile(damaged));
    EXPECT_EQ(style.name, "Damaged");
    EXPECT_EQ(style.stitchDefinition->m_Stitches[0]->m_Length, 3.f);

    TopStitchStyleProperty missing;
    EXPECT_FALSE(missing.LoadFromFile(dir.filePath("Missing.sst")));
    EXPECT_EQ(missing.name, "Missing");
}

// The style and preset files share one way of saving: a data file and an archive in the temporary
// folder, then the file itself. Whichever of the three the disk refuses (full part-way, failing at
// the flush or at the rename), the save says so with the cause, and the style file saved before
// stays byte for byte; the stitch and multi-stitch presets say the same.
TEST(TopStitchStylePreset, AFullDiskAtAnyStepKeepsTheSavedStyleAndNamesTheCause)
{
    using Step = ReplacingFile::Fault::Step;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TopStitchStyleProperty style;
    style.stitchDefinition->m_Stitches[2]->m_InUse = true;
    const QString path = dir.filePath("Jeans.sst");
    ASSERT_TRUE(style.SaveToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed here and reopened after each refused save. A save may put a new file under this path,
    // and a handle left open could go on showing the old content.
    file.close();
    // Makes the next save differ from the stored bytes. Without this change the comparison with
    // the earlier content would pass even if the file had been overwritten.
    style.stitchDefinition->m_Stitches[3]->m_InUse = true;
    // Each row names the file that is refused, the step that fails, and the two lines of the
    // message. The first line tells which of the three files failed; the second differs only for
    // Replace, where the data was written but could not be moved into place.
    const VeliraTest::RefusedSave cases[] = {
        {"Jeans.sst.tmp", Step::Write, "Failed to save Stitch Style Property Preset.",
         "The file could not be written: No space left on device"},
        {"*.zip.tmp", Step::Write, "Failed to save Stitch Style Property Preset during compression.",
         "The file could not be written: No space left on device"},
        {"Jeans.sst", Step::Write, "Failed to save Stitch Style preset (SST).",
         "The file could not be written: No space left on device"},
        {"Jeans.sst", Step::Close, "Failed to save Stitch Style preset (SST).",
         "The file could not be written: No space left on device"},
        {"Jeans.sst", Step::Replace, "Failed to save Stitch Style preset (SST).",
         "The file could not be put in place: No space left on device"},
    };
    for (const VeliraTest::RefusedSave& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(int(c.step)));
        // The message recorder and the fault are created anew for each row, so the counts below
        // belong to a single save and no fault carries over into the next.
        VeliraTest::RecordingMessageBoxService boxes;
        const ReplacingFile::ScopedWriteFault fault({c.step, 10, ENOSPC, QString::fromLatin1(c.file), 0});
        EXPECT_FALSE(style.SaveToFile(path));
        // Confirms that the pattern met its file exactly once, so the failure comes from the
        // intended step.
        EXPECT_EQ(fault.Hits(), 1);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.front().request.text.toStdString(), std::string(c.message) + "\n" + c.cause);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        // Needed for the next round, since QFile refuses to open a file that is already open.
        file.close();
        // Hidden files are listed too, so a partly written file left beside the preset would show
        // up.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Jeans.sst"});
    }

    VeliraTest::RecordingMessageBoxService boxes;
    const ReplacingFile::ScopedWriteFault full({Step::Write, 10, ENOSPC, "*.STP", 0});
    StitchProperty stitch;
    stitch.SaveToFile(dir.filePath("Top.STP"));
    MultiStitchProperty multi;
    // Both faults are active from here on, but each meets its own file: "*.STP" needs a dot right
    // before STP, and in Top.MSTP an M stands there.
    const ReplacingFile::ScopedWriteFault fullMulti({Step::Write, 10, ENOSPC, "*.MSTP", 0});
    multi.SaveToFile(dir.filePath("Top.MSTP"));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].request.text.toStdString(),
              "Failed to save stitch preset(.STP)\nThe file could not be written: No space left on device");
    EXPECT_EQ(boxes.shown[1].request.text.toStdString(),
              "Failed to save Stitch preset (MSTP).\nThe file could not be written: No space left on device");
    // Neither refused preset has left a file, not even an incomplete one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Jeans.sst"});
}
