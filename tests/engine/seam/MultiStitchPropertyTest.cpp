// Multi-stitch properties: the five default slots, presets, ordering by use, the record and the
// ".MSTP" preset file.
#include "engine/seam/MultiStitchProperty.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/seam/PresetArchive.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"

#include "StitchTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>
#include <cmath>
#include <functional>

using namespace Velira;
using namespace StitchTestSupport;

// The slots and their puckerings are two parallel lists, matched by index. The sizes are asserted
// before the loop because it indexes both lists up to 4.
TEST(MultiStitchProperty, ANewPropertyHasFiveDefaultSlots)
{
    const MultiStitchProperty p;
    EXPECT_EQ(p.type, ElementType::MultiStitchProperty);
    EXPECT_EQ(p.presetName, "None");
    EXPECT_EQ(p.presetIndex, 0);
    EXPECT_EQ(p.m_Preview, nullptr);
    ASSERT_EQ(p.m_Stitches.size(), 5u);
    ASSERT_EQ(p.m_Puckerings.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const SewingStyleStitchProperty& slot = *p.m_Stitches[i];
        EXPECT_EQ(slot.type, ElementType::SewingStyleStitchProperty);
        // The name is built from the slot's own id, not from its place in the list, so the
        // expected text has to be made from the id as well.
        EXPECT_EQ(slot.name, QString("Stitch_%1").arg(slot.id));
        EXPECT_EQ(p.m_Puckerings[i]->type, ElementType::PuckeringProperty);
        EXPECT_EQ(p.m_Puckerings[i]->m_LineCount, 0);
        EXPECT_EQ(p.m_Puckerings[i]->m_DistanceIndex, 5.f);
        EXPECT_EQ(p.GetStitchProperty(int(i)), &slot);
    }
    // One past the last slot and a negative index both give null instead of reading outside the
    // list, so a caller has to check the result.
    EXPECT_EQ(p.GetStitchProperty(5), nullptr);
    EXPECT_EQ(p.GetStitchProperty(-1), nullptr);
}

// The list a user selects from is one longer than the library: selection n takes preset n - 1, and
// 0 takes the first one too. With two presets, 2 gives "Shirt", while 3 is past the end and falls
// back to a stored index of 0 and "Jeans".
TEST(MultiStitchProperty, PresetSelectionsZeroAndOneBothGiveTheFirstPreset)
{
    FakeStitchLibrary library;
    for (const char* name : {"Jeans", "Shirt"}) {
        auto preset = std::make_unique<MultiStitchProperty>();
        preset->presetName = name;
        // Both lengths differ from the 3 a new stitch has, so the check on slot 0 below shows that
        // the preset's stitches were copied and not just its name.
        preset->m_Stitches[0]->m_Length = name[0] == 'J' ? 4.f : 2.f;
        library.multiStitches.push_back(std::move(preset));
    }
    const struct
    {
        int selection;
        int stored;
        const char* name;
    } cases[] = {{0, 0, "Jeans"}, {1, 1, "Jeans"}, {2, 2, "Shirt"}, {3, 0, "Jeans"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        MultiStitchProperty p;
        p.SetPresetIndex(c.selection);
        EXPECT_EQ(p.presetIndex, c.stored);
        EXPECT_EQ(p.presetName, c.name);
        EXPECT_EQ(p.m_Stitches[0]->m_Length, c.name[0] == 'J' ? 4.f : 2.f);
    }
    MultiStitchProperty untouched;
    // A negative selection is ignored, unlike one past the end, which falls back to the first
    // preset.
    untouched.SetPresetIndex(-1);
    EXPECT_EQ(untouched.presetName, "None");
}

// The sort is stable in both groups. With slots 1, 3 and 4 in use the order becomes 1, 3, 4 and
// then 0, 2.
TEST(MultiStitchProperty, SlotsInUseComeFirstInTheirOrder)
{
    MultiStitchProperty p;
    // A copy of the pointers, not of the slots: the sort moves the same objects to other places,
    // so comparing addresses is enough to tell the order.
    const std::vector<SewingStyleStitchProperty*> before = p.m_Stitches;
    const bool inUse[] = {false, true, false, true, true};
    for (std::size_t i = 0; i < 5; ++i)
        before[i]->m_InUse = inUse[i];
    p.SortStitchesByUse();
    EXPECT_EQ(p.m_Stitches, (std::vector{before[1], before[3], before[4], before[0], before[2]}));
}

TEST(MultiStitchProperty, AssignCopiesSlotsPuckeringsAndPreview)
{
    MultiStitchProperty source;
    source.presetName = "Coat";
    source.m_Stitches[2]->m_Offset = 9.f;
    source.m_Puckerings[2]->m_Intensity = 50;
    source.m_Preview = std::make_unique<QImage>(36, 36, QImage::Format_ARGB32);
    MultiStitchProperty copy(source);
    EXPECT_TRUE(copy.IsEqual(source));
    ASSERT_NE(copy.m_Preview, nullptr);
    // The picture is duplicated. Each property owns its preview through a unique_ptr, so the two
    // could not share one.
    EXPECT_NE(copy.m_Preview.get(), source.m_Preview.get());

    // Changing the copy has to make the two differ. If they shared their puckerings, the change
    // would reach the source as well and they would still compare equal.
    copy.m_Puckerings[4]->m_Width = 1;
    EXPECT_FALSE(copy.IsEqual(source));
    source.m_Preview.reset();
    // Assigning from a property without a preview has to drop the preview the target already had,
    // not keep the outdated one.
    copy.Assign(source);
    EXPECT_TRUE(copy.IsEqual(source));
    EXPECT_EQ(copy.m_Preview, nullptr);
}

// What the page makes of a set without changing its stitches (the preset's place in the list, the
// active flag it gives a puckering whose line is used) leaves the stitches the same; a value that
// is sewn does not.
TEST(MultiStitchProperty, TheSameStitchesWhateverThePageMadeOfThem)
{
    MultiStitchProperty shown;
    shown.presetName = "Basic_Topstitch";
    // Copied before the page's changes below, so this one stands for the set as read and the other
    // for the set as shown.
    MultiStitchProperty read(shown);
    shown.presetIndex = 2;
    shown.m_Puckerings[0]->SetActive(true);
    EXPECT_FALSE(read.IsEqual(shown));
    EXPECT_TRUE(MultiStitchProperty::HasSameStitches(read, shown));
    EXPECT_FALSE(read.m_Puckerings[0]->IsEqual(*shown.m_Puckerings[0]));
    EXPECT_TRUE(read.m_Puckerings[0]->IsEqualApartFromActive(*shown.m_Puckerings[0]));
    // The density is sewn, so 7 against the default 5 counts as a difference even for the looser
    // comparison.
    read.m_Puckerings[0]->m_Density = 7;
    EXPECT_FALSE(MultiStitchProperty::HasSameStitches(read, shown));
}

TEST(MultiStitchRecord, ReadsBackEqualAndRefusesDamage)
{
    MultiStitchProperty written;
    written.presetName = "Denim";
    written.m_Stitches[1]->m_InUse = true;
    written.m_Stitches[1]->m_TypeName = "Basic";
    written.m_Puckerings[3]->m_Side = 3;
    const QByteArray bytes = Bytes([&](FILE* f) { written.Write(f); });
    MultiStitchProperty read;
    // The record does not carry its version; the caller passes it in. In a preset file the number
    // stands just before the record.
    ASSERT_TRUE(read.Read(Reading(bytes).get(), "/x/", 265));
    EXPECT_TRUE(read.IsEqual(written));
    ASSERT_NE(read.m_Preview, nullptr); // reading builds the preview

    // The lengths cover an empty file, a cut near the start, one in the middle and one that lacks
    // just the last byte, so a short read has to be noticed at the very end as well.
    for (const qsizetype size : {qsizetype(0), qsizetype(9), bytes.size() / 2, bytes.size() - 1}) {
        MultiStitchProperty cut;
        EXPECT_FALSE(cut.Read(Reading(bytes.left(size)).get(), "/x/", 265)) << size;
    }

    // A set of any other size than five cannot be copied into a style: the record is damaged.
    const QByteArray three = Bytes([&](FILE* f) {
        // The order of a record: preset name, number of stitches, the stitches, number of
        // puckerings, the puckerings. Both counts match what follows them, so nothing but the
        // number three can be the reason for the refusal.
        WriteString(f, "");
        Put(f, qint32(3));
        for (int i = 0; i < 3; ++i)
            written.m_Stitches[0]->Write(f);
        Put(f, qint32(3));
        for (int i = 0; i < 3; ++i)
            written.m_Puckerings[0]->Write(f);
    });
    MultiStitchProperty other;
    EXPECT_FALSE(other.Read(Reading(three).get(), "/x/", 265));

    // A slot whose stitch no band can be made of: the band's checks would meet it once the line is
    // sewn, so the record is damaged where it is read.
    const struct
    {
        const char* what;
        // Spoils a single value of an otherwise default stitch. The last cases matter for how the
        // reader checks: NaN compares false with everything, so a test for "less than 0" lets it
        // through, and infinity passes that test too.
        std::function<void(StitchProperty&)> spoil;
    } unusable[] = {
        {"a face after the back", [](StitchProperty& s) { s.m_Face = 3; }},
        {"a face before both", [](StitchProperty& s) { s.m_Face = -1; }},
        {"an offset before the line", [](StitchProperty& s) { s.m_Offset = -5.f; }},
        {"rows closer than none", [](StitchProperty& s) { s.m_Distance = -1.f; }},
        {"a negative width", [](StitchProperty& s) { s.m_StitchWidth = -0.3f; }},
        {"a length that is no number", [](StitchProperty& s) { s.m_Length = std::nanf(""); }},
        {"an endless space", [](StitchProperty& s) { s.m_Space = INFINITY; }},
        {"a negative thread", [](StitchProperty& s) { s.m_ThreadThickness = -0.1f; }},
    };
    for (const auto& c : unusable) {
        SCOPED_TRACE(c.what);
        MultiStitchProperty spoilt;
        // The third slot is spoilt, so checking the first slot alone would not be enough to refuse
        // the record.
        c.spoil(*spoilt.m_Stitches[2]);
        const QByteArray record = Bytes([&](FILE* f) { spoilt.Write(f); });
        MultiStitchProperty again;
        EXPECT_FALSE(again.Read(Reading(record).get(), "/x/", 265));
    }

    // A record without a name is not damaged: the empty name is read as "None", the name a new
    // property has.
    const QByteArray unnamed = Bytes([&](FILE* f) {
        MultiStitchProperty empty;
        empty.presetName.clear();
        empty.Write(f);
    });
    ASSERT_TRUE(other.Read(Reading(unnamed).get(), "/x/", 265));
    EXPECT_EQ(other.presetName, "None");
}

// The name inside the record is "Jeans" and the file is "Denim.MSTP"; the file's name wins on
// loading, so renaming a preset file renames the preset.
TEST(MultiStitchPreset, ASavedPresetLoadsBackEqualUnderItsFileName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MultiStitchProperty saved;
    saved.presetName = "Jeans";
    saved.m_Stitches[0]->m_InUse = true;
    saved.m_Stitches[0]->m_TypeName = "Basic";
    saved.m_Stitches[0]->m_NumberOfLines = 2;
    saved.m_Puckerings[0]->m_Density = 30;
    saved.UpdatePreview();
    const QString path = dir.filePath("Denim.MSTP");
    // Records the messages shown while it lives, without being handed to the code under test, so
    // it has to be made before the call it watches.
    VeliraTest::RecordingMessageBoxService boxes;
    saved.SaveToFile(path);
    ASSERT_TRUE(boxes.shown.empty());
    // The data file is gone from the temporary folders.
    QDirIterator files(GetTemporaryFolderPath(), QDir::Files, QDirIterator::Subdirectories);
    // The search goes through all subfolders and matches any data file of this kind, so one left
    // behind by something else would fail the test too.
    while (files.hasNext())
        EXPECT_FALSE(files.next().endsWith(".mstp.tmp", Qt::CaseInsensitive));

    FileInfoHeader header(path);
    EXPECT_EQ(header.kind, FileKindNumber::MSTP);
    QImage thumbnail;
    ASSERT_TRUE(header.GetThumbnail(thumbnail));
    EXPECT_EQ(thumbnail.height(), 36);

    MultiStitchProperty loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(loaded.presetName, "Denim");
    // The name is the one difference expected after the round trip, so it is set to the file's
    // before the whole property is compared.
    saved.presetName = "Denim";
    EXPECT_TRUE(loaded.IsEqual(saved));
}

TEST(MultiStitchPreset, ANewerPresetLeavesThePropertyAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WritePicture(dir.filePath("Ref.png")));
    MultiStitchProperty newer;
    // The file holds 7 and the property keeps its default 3, so a value taken from the file before
    // the refusal would show.
    newer.m_Stitches[0]->m_Length = 7.f;
    const QString path = dir.filePath("Newer.MSTP");
    ASSERT_EQ(PresetArchive::Save(
                  path, FileKindNumber::MSTP, "mstp.tmp",
                  [&](FILE* f) {
                      // One above the 265 the other tests read. The archive is saved by hand
                      // because the version has to be chosen here, which SaveToFile gives no way
                      // to do.
                      Put(f, qint32(266));
                      newer.Write(f);
                  },
                  {dir.filePath("Ref.png")}, nullptr),
              PresetArchive::Saved);
    VeliraTest::RecordingMessageBoxService boxes;
    MultiStitchProperty p;
    EXPECT_FALSE(p.LoadFromFile(path));
    EXPECT_EQ(p.m_Stitches[0]->m_Length, 3.f);
    EXPECT_EQ(p.presetName, "None");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "The MSTP file was made on the higher version of the software");
}

// A preset whose record holds three stitches, which no style can take: refused in words, once,
// and the property keeps what it had. It was refused without a word, so opening it did nothing.
TEST(MultiStitchPreset, ADamagedPresetIsRefusedInWordsAndLeavesThePropertyAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WritePicture(dir.filePath("Ref.png")));
    const MultiStitchProperty source;
    const QString path = dir.filePath("Three.MSTP");
    ASSERT_EQ(PresetArchive::Save(
                  path, FileKindNumber::MSTP, "mstp.tmp",
                  [&](FILE* f) {
                      // A version that is accepted, so loading gets past the version check and
                      // fails on the record itself.
                      Put(f, qint32(265));
                      WriteString(f, "Three");
                      Put(f, qint32(3));
                      for (int i = 0; i < 3; ++i)
                          source.m_Stitches[0]->Write(f);
                      Put(f, qint32(3));
                      for (int i = 0; i < 3; ++i)
                          source.m_Puckerings[0]->Write(f);
                  },
                  {dir.filePath("Ref.png")}, nullptr),
              PresetArchive::Saved);
    VeliraTest::RecordingMessageBoxService boxes;
    MultiStitchProperty p;
    // The file's stitches have the default length, so the property is given another one: resetting
    // it to defaults would be noticed as well as copying from the file.
    p.m_Stitches[0]->m_Length = 7.f;
    EXPECT_FALSE(p.LoadFromFile(path));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "Failed to read the Multi Stitch preset.");
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information);
    // Asserted before slot 0 is read, since a load that had taken over part of the file could have
    // left another number of slots.
    ASSERT_EQ(p.m_Stitches.size(), 5u);
    EXPECT_EQ(p.m_Stitches[0]->m_Length, 7.f);
    EXPECT_EQ(p.presetName, "None");
}
