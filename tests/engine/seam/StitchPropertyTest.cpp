// Stitch properties: defaults, display units, stitch-image choice, presets, comparison, the stitch
// record in its versions and the ".STP" preset file.
#include "engine/seam/StitchProperty.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/Archives.h"
#include "engine/seam/PresetArchive.h"

#include "StitchTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

using namespace Velira;
using namespace StitchTestSupport;

TEST(StitchProperty, ANewPropertyHasTheDefaultStitch)
{
    // The property is built without a preset library installed, so these values come from the
    // property itself and not from a preset or a display unit.
    const StitchProperty p;
    EXPECT_EQ(p.m_Offset, 5.f);
    EXPECT_EQ(p.m_StitchWidth, 0.3f);
    EXPECT_EQ(p.m_Length, 3.f);
    EXPECT_EQ(p.m_Space, 0.f);
    EXPECT_EQ(p.m_Period, 3.f);
    EXPECT_EQ(p.m_ThreadThickness, 0.3f);
    EXPECT_EQ(p.m_Face, 1);
    // 7.9375 mm is five sixteenths of an inch (25.4 * 5 / 16), and the index read back for it is
    // 5.
    EXPECT_EQ(p.m_Distance, 7.9375f);
    EXPECT_EQ(p.GetDistanceIndex(), 5);
    // The field and its getter differ on purpose: the stored 10000 reads as 0 through
    // GetNumberOfLines. Code that compares the raw field with the getter's result would see a
    // difference even on a new property.
    EXPECT_EQ(p.m_NumberOfLines, 10000);
    EXPECT_EQ(p.GetNumberOfLines(), 0);
    EXPECT_EQ(p.m_PresetName, "None");
    EXPECT_TRUE(p.m_TypeName.isEmpty());
    EXPECT_FALSE(p.m_InUse);
    EXPECT_TRUE(p.m_ImagePath.endsWith("Preset/Sewing/Topstitch_Image/None_0956821e_bre.png"));
}

TEST(StitchProperty, LengthsAreSetAndGivenInTheDisplayUnit)
{
    FakeStitchLibrary library;
    // The unit is read through the installed library, so it has to be set before the first
    // conversion. The fields themselves stay in millimetres; only setters and getters such as
    // SetLength and GetLength convert.
    library.unitMode = 2; // inches
    StitchProperty p;
    // The space goes in before SetLength because that call also derives the period from length
    // plus space: 0.25 inch is 6.35 mm, and 6.35 + 1 gives 7.35. A plain assignment to m_Space
    // does not refresh the period.
    p.m_Space = 1.f;
    p.SetLength(0.25f);
    EXPECT_FLOAT_EQ(p.m_Length, 6.35f);
    EXPECT_FLOAT_EQ(p.m_Period, 7.35f);
    EXPECT_FLOAT_EQ(p.GetLength(), 0.25f);

    // GetOffset holds a negative offset at 0, while GetRawOffset keeps the sign and still
    // converts: -2 mm reads as about -0.0787 inch. Callers that need to see a negative offset have
    // to use the raw getter.
    p.m_Offset = -2.f;
    EXPECT_EQ(p.GetOffset(), 0.f);
    EXPECT_FLOAT_EQ(p.GetRawOffset(), -2.f / 25.4f);
}

TEST(StitchProperty, ThreadThicknessSetsTheWidthExceptForPickedTypes)
{
    // An empty type behaves like "Basic" and lets the width follow the thread to 0.8. The other
    // three types keep the default width of 0.3, while the thickness itself is stored for all
    // five.
    const struct
    {
        const char* type;
        float width;
    } cases[] = {{"Basic", 0.8f}, {"", 0.8f}, {"Zigzag", 0.3f}, {"Overlock", 0.3f}, {"ButtonHole", 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        StitchProperty p;
        p.m_TypeName = c.type;
        p.SetThreadThickness(0.8f);
        EXPECT_EQ(p.m_ThreadThickness, 0.8f);
        EXPECT_EQ(p.m_StitchWidth, c.width);
    }
}

TEST(StitchProperty, PickedTypesChooseTheImageOfTheirThreadThickness)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath("Zigzag.png");
    // The file names mix the two spellings of a variant, a dot or an underscore before the
    // thickness word. The thin picture exists only with a dot, and the very thick one exists in
    // both spellings, which tests the preference between them.
    for (const char* name : {"Zigzag.png", "Zigzag_verythin.png", "Zigzag.thin.png", "Zigzag_thick.png",
                             "Zigzag_verythick.png", "Zigzag.verythick.png"})
        ASSERT_TRUE(WritePicture(dir.filePath(name)));
    // The samples fall into five bands: 0.1 is very thin, 0.2 and 0.3 are thin, 0.4 takes the
    // plain image, 0.6 and 1.0 are thick, and 1.5 is very thick. Where both spellings exist, as at
    // 1.5, the underscore file is expected.
    const struct
    {
        float thickness;
        const char* chosen;
    } cases[] = {{0.1f, "Zigzag_verythin.png"}, {0.2f, "Zigzag.thin.png"},  {0.3f, "Zigzag.thin.png"},
                 {0.4f, "Zigzag.png"},          {0.6f, "Zigzag_thick.png"}, {1.0f, "Zigzag_thick.png"},
                 {1.5f, "Zigzag_verythick.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thickness);
        StitchProperty p;
        p.m_TypeName = "Zigzag";
        p.m_ImagePath = plain;
        p.m_ThreadThickness = c.thickness;
        EXPECT_EQ(QFileInfo(p.ChooseStitchSourceImage()).fileName(), c.chosen);
    }

    // Nothing named Overlock was written to the folder, and the type is left empty. The answer
    // must then be the stored path unchanged, not the name of a very thin variant that does not
    // exist.
    StitchProperty missing;
    missing.m_ImagePath = dir.filePath("Overlock.png");
    missing.m_ThreadThickness = 0.1f;
    EXPECT_EQ(missing.ChooseStitchSourceImage(), missing.m_ImagePath);
}

TEST(StitchProperty, NumberOfLinesAndPresetIndexes)
{
    StitchProperty p;
    // The stored 10000 reads as 0, and the other values are raised to at least 1: -3 and 0 both
    // read as 1, while 4 passes through.
    for (const auto& [stored, read] : {std::pair{10000, 0}, {-3, 1}, {0, 1}, {4, 4}}) {
        SCOPED_TRACE(stored);
        p.m_NumberOfLines = stored;
        EXPECT_EQ(p.GetNumberOfLines(), read);
    }

    p.SetDistanceByIndex(7);
    EXPECT_EQ(p.m_Distance, 12.7f);
    EXPECT_EQ(p.GetDistanceIndex(), 7);
    // Index 11 is past the end of the distance list and is ignored, so 12.7 from index 7 stays.
    // The offset list below is longer: there 11 still gives 25.4, and 12 is the first index tried
    // that changes nothing.
    p.SetDistanceByIndex(11);
    EXPECT_EQ(p.m_Distance, 12.7f);

    p.SetOffsetByIndex(1);
    EXPECT_EQ(p.m_Offset, 0.f);
    p.SetOffsetByIndex(11);
    EXPECT_EQ(p.m_Offset, 25.4f);
    p.SetOffsetByIndex(12);
    EXPECT_EQ(p.m_Offset, 25.4f);
}

TEST(StitchProperty, ThreadPresetsBringTheirThreadOrFallBackToFourTenths)
{
    FakeStitchLibrary library;
    // The library holds one thread and index 2 reaches it, so library threads start at index 2 and
    // index 3 is already past the end.
    library.threads.push_back({"Fine", 2, 3, 4, 5, 0.25f});
    StitchProperty p;
    // The type matters here: with "Basic" the stitch width follows the thread, so the preset's
    // 0.25 must arrive in both the thickness and the width.
    p.m_TypeName = "Basic";
    p.SetThreadThicknessPreset(2);
    EXPECT_EQ(p.m_ThreadPresetIndex, 2);
    EXPECT_EQ(p.m_ThreadKind, 2);
    EXPECT_EQ(p.m_TexIndex, 5);
    EXPECT_EQ(p.m_ThreadThickness, 0.25f);
    EXPECT_EQ(p.m_StitchWidth, 0.25f);

    // An index without a thread does not leave the previous preset in place. It falls back to
    // index 0 and kind 0 with a thickness of 0.4, so nothing of the 0.25 thread remains in these
    // fields.
    p.SetThreadThicknessPreset(3);
    EXPECT_EQ(p.m_ThreadPresetIndex, 0);
    EXPECT_EQ(p.m_ThreadKind, 0);
    EXPECT_EQ(p.m_ThreadThickness, 0.4f);
}

TEST(StitchProperty, StitchPresetsKeepTheLinesAndTheirDistance)
{
    FakeStitchLibrary library;
    auto preset = std::make_unique<StitchProperty>();
    preset->m_TypeName = "Pick Stitch";
    preset->m_PresetName = "Jeans";
    preset->m_Length = 4.f;
    preset->m_NumberOfLines = 2;
    preset->SetDistanceByIndex(9);
    library.stitches.push_back(std::move(preset));
    // The file names run parallel to the stitches. The fake looks them up with at(), which throws
    // if a stitch is added without its name.
    library.stitchFileNames.push_back("Jeans.STP");

    StitchProperty p;
    p.m_NumberOfLines = 3;
    p.SetDistanceByIndex(2);
    // This overwrites the distance chosen by index 2 but leaves the index alone, so the two
    // disagree. That shows below that applying a preset keeps both values, instead of recomputing
    // the distance from the kept index.
    p.m_Distance = 3.5f;
    // Index 0 stands for a custom stitch, not for the first library entry. It renames the preset
    // to "Custom" and leaves the type empty.
    p.SetSTPByIndex(0);
    EXPECT_EQ(p.m_PresetName, "Custom");
    EXPECT_EQ(p.m_TypeName, "");
    EXPECT_EQ(p.GetSTPIndex(), 0);

    // Index 1 is stitches[0] of the library. The type and length come from the preset, but its 2
    // lines and distance index 9 must not replace the 3 lines, index 2 and 3.5 mm set before.
    p.SetSTPByIndex(1);
    EXPECT_EQ(p.m_TypeName, "Pick Stitch");
    EXPECT_EQ(p.m_Length, 4.f);
    EXPECT_EQ(p.m_NumberOfLines, 3);
    EXPECT_EQ(p.GetDistanceIndex(), 2);
    EXPECT_EQ(p.m_Distance, 3.5f);
    EXPECT_EQ(p.GetSTPIndex(), 1);

    // Out of range: nothing changes.
    p.m_Length = 9.f;
    // With one preset in the library, 0 and 1 are the indexes that work. The length was set to 9
    // beforehand because an accepted index would bring back the preset's 4.
    p.SetSTPByIndex(2);
    p.SetSTPByIndex(-2);
    EXPECT_EQ(p.m_Length, 9.f);
}

TEST(StitchProperty, BasicEqualsDefaultAndImagesCompareByFileName)
{
    StitchProperty a;
    StitchProperty b;
    // "Basic" and "Default" count as the same preset name, and the two images differ only in their
    // folders, so the properties are equal although neither string matches.
    a.m_PresetName = "Basic";
    b.m_PresetName = "Default";
    a.m_ImagePath = "/one/Basic.png";
    b.m_ImagePath = "/two/Basic.png";
    EXPECT_TRUE(a.IsEqual(b));

    b.m_ImagePath = "/one/Other.png";
    EXPECT_FALSE(a.IsEqual(b));
    // Each step first undoes the difference of the step before, so that one new difference decides
    // the result. The reserved word stays changed, since it has no influence.
    b.m_ImagePath = a.m_ImagePath;
    b.m_Reserved[0] = 7; // the reserved words are not compared
    EXPECT_TRUE(a.IsEqual(b));
    b.m_SpiIndex = 7;
    EXPECT_FALSE(a.IsEqual(b));
    b.m_SpiIndex = a.m_SpiIndex;
    // NaN needs care in the comparison: a test of the form |a - b| > tolerance is false for NaN
    // and would call the two equal. IsEqual has to treat it as a difference.
    b.m_Offset = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(StitchRecord, TheCurrentRecordReadsBackEqual)
{
    // The values differ from the defaults (offset 2.5 against 5, length 4 against 3, distance 3
    // against 7.9375). A field that Read skipped would keep its default and fail the comparison.
    StitchProperty written;
    written.m_TypeName = "Zigzag";
    written.m_PresetName = "Denim";
    written.m_Offset = 2.5f;
    written.m_Length = 4.f;
    written.m_Space = 1.f;
    written.m_Period = 5.f;
    written.m_FlagA = true;
    written.m_FlagB = true;
    written.m_Face = 2;
    written.m_Option = 3;
    written.m_NumberOfLines = 2;
    written.m_Distance = 3.f;
    written.m_InUse = true;
    written.GetMaterial()->m_BaseColor = {0.1f, 0.2f, 0.3f};
    const QByteArray bytes = Bytes([&](FILE* f) { written.Write(f); });

    StitchProperty read;
    // The temporary stream lives until the end of the full expression, so the FILE* stays open for
    // the whole Read call and is closed right after it.
    EXPECT_TRUE(read.Read(Reading(bytes).get(), "/nowhere/", StitchProperty::kRecordVersion));
    // IsEqual compares the image's file name, so the path is copied over and the fields carried by
    // the record decide the result.
    read.m_ImagePath = written.m_ImagePath;
    EXPECT_TRUE(read.IsEqual(written));

    // Every cut of the record is refused rather than read past its end.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        // The cuts run from an empty stream up to one byte short of the whole record, each with a
        // fresh property. A trailing field that Read treated as optional would make one of them
        // succeed.
        StitchProperty cut;
        EXPECT_FALSE(cut.Read(Reading(bytes.left(size)).get(), "/nowhere/", StitchProperty::kRecordVersion)) << size;
    }
}

namespace stitch_record_test {

// An older record: type (from 212), one material, the preset name, offset, width, length,
// thickness (from 215), flag A, and from 212 the space, the face (216), flag B (218) and the block.
QByteArray OlderRecord(unsigned int version)
{
    // The order of the writes is the record layout, so fields can't be moved. A 211 record is
    // material, name, three floats and the flag; a 213 record adds the type in front and the space
    // and block behind, but still has no thickness, face or flag B.
    return Bytes([version](FILE* f) {
        if (version >= 212)
            WriteString(f, "Overlock");
        Material material;
        material.WriteBinary(f);
        WriteString(f, "Old");
        for (const float value : {4.f, 0.5f, 2.f})
            Put(f, value);
        if (version >= 215)
            Put(f, 0.7f);
        Put(f, quint8(1));
        if (version >= 212) {
            Put(f, 1.5f);
            if (version >= 216)
                Put(f, qint32(0));
            if (version >= 218)
                Put(f, quint8(1));
            // The 18 words are numbered from 1, so a value read back tells which word it came
            // from: the 9 lines expected below are the ninth word.
            for (int i = 0; i < 18; ++i)
                Put(f, qint32(i + 1));
        }
    });
}

} // namespace stitch_record_test

TEST(StitchRecord, OlderVersionsKeepWhatTheyDoNotCarry)
{
    StitchProperty v213;
    // A distance other than the default goes in first, to show that reading an older record leaves
    // it alone instead of resetting it.
    v213.m_Distance = 4.f;
    ASSERT_TRUE(v213.Read(Reading(stitch_record_test::OlderRecord(213)).get(), "/x/", 213));
    EXPECT_EQ(v213.m_TypeName, "Overlock");
    EXPECT_EQ(v213.m_ThreadThickness, 0.3f);
    EXPECT_EQ(v213.m_Face, 1);
    EXPECT_FALSE(v213.m_FlagB);
    EXPECT_EQ(v213.m_Distance, 4.f);
    EXPECT_TRUE(v213.m_InUse);
    // The period is not taken from the record but worked out as length plus space: 2 + 1.5 is 3.5.
    // The 211 record has no space, so there it equals the length of 2.
    EXPECT_EQ(v213.m_Period, 3.5f);
    EXPECT_EQ(v213.m_NumberOfLines, 9);
    EXPECT_EQ(v213.m_Reserved[0], 0);

    StitchProperty v211;
    ASSERT_TRUE(v211.Read(Reading(stitch_record_test::OlderRecord(211)).get(), "/x/", 211));
    EXPECT_EQ(v211.m_TypeName, "Old"); // an empty type takes the preset name
    EXPECT_EQ(v211.m_Offset, 4.f);
    EXPECT_EQ(v211.m_Length, 2.f);
    EXPECT_EQ(v211.m_Period, 2.f);
    EXPECT_EQ(v211.m_Space, 0.f);
    EXPECT_TRUE(v211.m_FlagA);
    EXPECT_TRUE(v211.m_InUse);
    EXPECT_EQ(v211.m_NumberOfLines, 10000);
}

TEST(StitchRecord, GeneratedAndThicknessNamesGiveTheBaseImageName)
{
    // Two endings can follow each other, and the generated one has to go first:
    // "Zigzag_thin_L3000_S0_T300" loses its numbers, then "_thin". "Pick_Loose" also has "_L" in
    // it, but no number follows, so the name must stay whole.
    for (const auto& [path, base] : {std::pair{"/a/Basic_L3000_S0_T300.png", "Basic"},
                                     {"/a/Zigzag.verythick.png", "Zigzag"},
                                     {"Zigzag_thin_L3000_S0_T300.png", "Zigzag"},
                                     {"/a/Pick_Loose.png", "Pick_Loose"}}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(StitchProperty::GetStitchImageBaseName(path), base);
    }
}

TEST(StitchRecord, TheImageAndItsEightVariantsTravelWithTheStitch)
{
    StitchProperty p;
    p.m_ImagePath = "/a/Zigzag.png";
    // The nine paths are the plain image plus four thickness words in two spellings each. The test
    // creates none of these files, so the variants must be listed by name without looking for them
    // on disk.
    std::set<QString> files;
    p.CollectFiles(files);
    EXPECT_EQ(files, (std::set<QString>{"/a/Zigzag.png", "/a/Zigzag.verythin.png", "/a/Zigzag.thin.png",
                                        "/a/Zigzag.thick.png", "/a/Zigzag.verythick.png", "/a/Zigzag_verythin.png",
                                        "/a/Zigzag_thin.png", "/a/Zigzag_thick.png", "/a/Zigzag_verythick.png"}));
}

TEST(StitchPreset, AWrittenPresetLoadsBackUnderItsFileName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString image = dir.filePath("Denim.png");
    ASSERT_TRUE(WritePicture(image));
    StitchProperty saved;
    saved.m_ImagePath = image;
    saved.m_TypeName = "Basic";
    saved.m_Length = 4.5f;
    saved.m_Face = 0;
    const QString path = dir.filePath("Jeans.STP");
    // The recorder has to be in place before SaveToFile, which is called here without looking at a
    // result; an empty list of shown messages is how the test knows that saving worked.
    VeliraTest::RecordingMessageBoxService boxes;
    saved.SaveToFile(path);
    ASSERT_TRUE(boxes.shown.empty());

    // The header is read on its own first, so a wrong file kind shows up separately from a failure
    // to load the record.
    FileInfoHeader header(path);
    EXPECT_TRUE(header.valid);
    EXPECT_EQ(header.kind, FileKindNumber::STP);

    StitchProperty loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    // The name comes from the file "Jeans.STP", not from the record: the saved property still had
    // the default preset name.
    EXPECT_EQ(loaded.m_PresetName, "Jeans");
    EXPECT_EQ(loaded.m_TypeName, "Basic");
    EXPECT_EQ(loaded.m_Length, 4.5f);
    EXPECT_EQ(loaded.m_Face, 0);
    EXPECT_FALSE(loaded.m_InUse); // the record's own flag from version 228 on
    EXPECT_EQ(QFileInfo(loaded.m_ImagePath).fileName(), "Denim.png");
    EXPECT_TRUE(QFileInfo::exists(loaded.m_ImagePath));
    EXPECT_TRUE(boxes.shown.empty());
}

namespace stitch_preset_test {

// A preset of a data file holding version and a current record, and an image when asked.
QString WritePreset(const QTemporaryDir& dir, const QString& name, qint32 version, bool withImage,
                    const StitchProperty& stitch)
{
    std::set<QString> members;
    if (withImage) {
        EXPECT_TRUE(WritePicture(dir.filePath("Thread.png")));
        members.insert(dir.filePath("Thread.png"));
    }
    const QString path = dir.filePath(name + ".STP");
    const auto written = PresetArchive::Save(
        path, FileKindNumber::STP, "ss",
        [&](FILE* f) {
            // The version number goes in front of the record. The record itself is written in the
            // current layout whatever the number says, so a raised number tests the version check
            // and not a different layout.
            Put(f, version);
            stitch.Write(f);
        },
        members, nullptr);
    EXPECT_EQ(written, PresetArchive::Saved);
    return path;
}

} // namespace stitch_preset_test

// A preset whose first picture is a thickness variant written with a dot stands for the plain
// image: the thread thickness chooses among the plain image's variants from then on, rather than
// looking for variants of the variant (Zigzag.thin_thick.png) and keeping the thin picture.
TEST(StitchPreset, ADottedThicknessVariantAsFirstPictureStandsForThePlainImage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::set<QString> members;
    // The plain Zigzag.png is left out on purpose. The set sorts its names, and a dot comes before
    // an underscore, so Zigzag.thin.png is the first picture in the set.
    for (const char* name : {"Zigzag.thin.png", "Zigzag_thick.png"}) {
        ASSERT_TRUE(WritePicture(dir.filePath(name)));
        members.insert(dir.filePath(name));
    }
    StitchProperty stitch;
    stitch.m_TypeName = "Zigzag";
    const QString path = dir.filePath("Zigzag.STP");
    ASSERT_EQ(PresetArchive::Save(
                  path, FileKindNumber::STP, "ss",
                  [&](FILE* f) {
                      Put(f, qint32(265));
                      stitch.Write(f);
                  },
                  members, nullptr),
              PresetArchive::Saved);

    StitchProperty loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    // The path names the plain image although no such file is in the preset. It serves as the base
    // for finding variants, so it need not exist itself.
    EXPECT_EQ(QFileInfo(loaded.m_ImagePath).fileName(), "Zigzag.png");
    const struct
    {
        float thickness;
        const char* chosen;
    } cases[] = {{0.8f, "Zigzag_thick.png"}, {0.3f, "Zigzag.thin.png"}};
    // The thick thread is tried before the thin one on the same property, so the second round also
    // shows that the first choice did not replace the base path.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thickness);
        loaded.SetThreadThickness(c.thickness);
        const QFileInfo chosen(loaded.ChooseStitchSourceImage());
        EXPECT_EQ(chosen.fileName(), c.chosen);
        EXPECT_TRUE(chosen.exists());
    }
}

TEST(StitchPreset, PresetsThatLoadNothingOrAreNewerLeaveThePropertyAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    StitchProperty source;
    source.m_Length = 8.f;
    VeliraTest::RecordingMessageBoxService boxes;

    StitchProperty p;
    // A preset without an image returns true and still changes nothing, so a true result alone
    // does not prove that values were loaded.
    EXPECT_TRUE(p.LoadFromFile(stitch_preset_test::WritePreset(dir, "NoImage", 265, false, source)));
    EXPECT_EQ(p.m_Length, 3.f);
    EXPECT_EQ(p.m_PresetName, "None");

    EXPECT_FALSE(p.LoadFromFile(stitch_preset_test::WritePreset(dir, "Newer", 266, true, source)));
    EXPECT_EQ(p.m_Length, 3.f);
    // Exactly one message after both loads means that the preset without an image was passed over
    // silently and the newer one was reported.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "The STP file was made on the higher version of the software");

    // A stitch shown on no face of the cloth, or sewn before its line, is no stitch a band can be
    // made of: the band's values stay as they were.
    StitchProperty noFace;
    noFace.m_Face = 3;
    StitchProperty before;
    // The length of 8 in the preset differs from the 3 held by p, so a load that copied fields
    // before refusing the offset would be noticed.
    before.m_Length = 8.f;
    before.m_Offset = -4.f;
    for (const StitchProperty* damaged : {&noFace, &before}) {
        EXPECT_FALSE(p.LoadFromFile(stitch_preset_test::WritePreset(dir, "Damaged", 265, true, *damaged)));
        EXPECT_EQ(p.m_Face, 1);
        EXPECT_EQ(p.m_Offset, 5.f);
        EXPECT_EQ(p.m_Length, 3.f);
    }
}

TEST(StitchPreset, AFirstGenerationPresetIsAPlainArchiveReadAsVersion83)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Version 83 carries neither type, space, face nor the block: the short record holds a material,
    // offset, width, length and flag A.
    const QString data = dir.filePath("Old.ss");
    {
        const QByteArray bytes = Bytes([](FILE* f) {
            Material material;
            material.WriteBinary(f);
            // The material record of version 83 ends before the five effect values of today's.
            std::fseek(f, -5 * long(sizeof(float)), SEEK_CUR);
            // These 13 bytes (three floats and the flag) are written over the 20 bytes of the last
            // five material floats. The 7 bytes left behind do no harm, because Bytes takes its
            // size from the stream position and cuts there.
            for (const float value : {6.f, 0.4f, 2.5f})
                Put(f, value);
            Put(f, quint8(0));
        });
        // The file is closed when the inner block ends. Without that block, buffered bytes might
        // not be on disk yet when the archive is packed below.
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ASSERT_TRUE(WritePicture(dir.filePath("Old.png")));
    const QString archive = dir.filePath("Plain.STP");
    ASSERT_TRUE(ZipFiles(archive, {data, dir.filePath("Old.png")}));

    StitchProperty p;
    ASSERT_TRUE(p.LoadFromFile(archive));
    EXPECT_EQ(p.m_Offset, 6.f);
    EXPECT_EQ(p.m_Length, 2.5f);
    EXPECT_EQ(p.m_Period, 2.5f);
    EXPECT_EQ(p.m_PresetName, "Plain");
    // This record holds neither a name nor a type. The name is taken from the archive "Plain.STP",
    // and the empty type then takes the preset name.
    EXPECT_EQ(p.m_TypeName, "Plain");
    EXPECT_TRUE(p.m_InUse);
}
