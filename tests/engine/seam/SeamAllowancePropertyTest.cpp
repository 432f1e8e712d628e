// Seam-allowance presets: defaults, the record in its versions and the ".SAP" preset file.
#include "engine/seam/SeamAllowanceProperty.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/material/FaceMaterial.h"
#include "engine/seam/PresetArchive.h"
#include "engine/seam/PuckeringProperty.h"

#include "StitchTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <tuple>

using namespace Velira;
using namespace StitchTestSupport;

// The puckering inside is of the seam allowance kind, not the kind a puckering has when made
// alone. That is why preset 1 leads to the seam allowance picture here.
TEST(SeamAllowanceProperty, ANewPropertyHasASeamAllowancePuckering)
{
    const SeamAllowanceProperty p;
    EXPECT_EQ(p.type, ElementType::SeamAllowanceProperty);
    EXPECT_EQ(p.m_Name, "None");
    EXPECT_EQ(p.m_Face, 1);
    EXPECT_EQ(p.m_ExtraValues, (std::array<qint32, 5>{0, 3, 0, 0, 0}));
    ASSERT_NE(p.m_Puckering, nullptr);
    EXPECT_EQ(p.m_Puckering->type, ElementType::SeamAllowancePuckering);
    EXPECT_EQ(p.m_Puckering->m_Preset, 1);
    EXPECT_EQ(p.m_Puckering->m_ImagePath,
              GetProgramFolderPath() + "Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg");
}

namespace seam_allowance_test {

// Lays out a seam allowance record by hand, followed directly by its puckering's record. The
// default arguments differ from a new property's values (face 2 against 1, "Stored" against
// "None"), so a field that was not read shows up in the comparison.
QByteArray Record(unsigned int version, float flag, const char* name = "Stored", qint32 face = 2,
                  const char* extra = "extra", qint32 first = 1)
{
    return Bytes([=](FILE* f) {
        WriteString(f, name);
        Put(f, face);
        WriteString(f, extra);
        for (const qint32 value : {first, 2, 3, 4, 5})
            Put(f, value);
        // Two numbers and the flag came with version 233; an older record goes straight on to the
        // puckering.
        if (version >= 233) {
            Put(f, 7.f);
            Put(f, 0.5f);
            Put(f, flag);
        }
        // The puckering record of the same version: no preset before 234, no side before 236.
        WriteString(f, "");
        Put(f, qint32(1));
        Put(f, 0.f);
        WriteString(f, "");
        if (version >= 234)
            Put(f, qint32(2));
        if (version >= 236)
            Put(f, qint32(1));
        for (const qint32 value : {0, 60, 5, 5})
            Put(f, value);
        Put(f, 0.f);
        // A face material joins the material list, which deletes it once nobody holds it.
        (new FaceMaterial)->WriteBinary(f);
    });
}

} // namespace seam_allowance_test

// Version 232 lacks the added fields, so the first of them stays at 5 and the flag stays off
// although 1 was asked for. In 233 the number reads as 7, and the flag counts as set at 1 but not
// at 0.5.
TEST(SeamAllowanceRecord, VersionsAndTheFlag)
{
    const struct
    {
        unsigned int version;
        float flag;
        float extraA;
        bool extraFlag;
    } cases[] = {{232, 1.f, 5.f, false}, {233, 1.f, 7.f, true}, {233, 0.5f, 7.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        SeamAllowanceProperty p;
        ASSERT_TRUE(p.Read(Reading(seam_allowance_test::Record(c.version, c.flag)).get(), "/x/", c.version));
        EXPECT_EQ(p.m_Name, "Stored");
        EXPECT_EQ(p.m_ExtraText, "extra");
        EXPECT_EQ(p.m_ExtraValues, (std::array<qint32, 5>{1, 2, 3, 4, 5}));
        EXPECT_EQ(p.m_ExtraA, c.extraA);
        EXPECT_EQ(p.m_ExtraFlag, c.extraFlag);
        // The puckering record follows directly and takes the seam allowance's face.
        EXPECT_EQ(p.m_Puckering->m_Intensity, 60);
        // The puckering's record has no face of its own, so this 2 can only have been handed on
        // from the seam allowance; a new puckering would have 1.
        EXPECT_EQ(p.m_Puckering->m_Face, 2);
        EXPECT_EQ(p.m_Puckering->type, ElementType::SeamAllowancePuckering);
    }
    const QByteArray bytes = seam_allowance_test::Record(265, 1.f);
    // Covers cuts in the seam allowance's own fields as well as in the puckering behind them; both
    // have to make the whole read fail.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        SeamAllowanceProperty cut;
        EXPECT_FALSE(cut.Read(Reading(bytes.left(size)).get(), "/x/", 265)) << size;
    }
}

TEST(SeamAllowancePreset, APresetIsNamedAfterItsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WritePicture(dir.filePath("strip.jpg")));
    const QString path = dir.filePath("Jeans.SAP");
    const QByteArray record = seam_allowance_test::Record(265, 0.f);
    ASSERT_EQ(PresetArchive::Save(
                  path, FileKindNumber::SAP, "sap.tmp",
                  [&](FILE* f) {
                      // The file's data is the version number followed by the record's bytes
                      // exactly as they were made above.
                      Put(f, qint32(265));
                      std::fwrite(record.constData(), 1, std::size_t(record.size()), f);
                  },
                  {dir.filePath("strip.jpg")}, nullptr),
              PresetArchive::Saved);
    SeamAllowanceProperty p;
    ASSERT_TRUE(p.LoadFromFile(path));
    // The record says "Stored"; the name comes from the file, without its extension.
    EXPECT_EQ(p.m_Name, "Jeans");
    EXPECT_EQ(p.m_Puckering->m_Intensity, 60);

    const QString newer = dir.filePath("Newer.SAP");
    ASSERT_EQ(PresetArchive::Save(
                  newer, FileKindNumber::SAP, "sap.tmp",
                  [&](FILE* f) {
                      // The record is the same one that was loaded a moment ago, so the version
                      // number alone is the reason for the refusal.
                      Put(f, qint32(266));
                      std::fwrite(record.constData(), 1, std::size_t(record.size()), f);
                  },
                  {dir.filePath("strip.jpg")}, nullptr),
              PresetArchive::Saved);
    // Made after the first load, so the one box counted below belongs to the newer file.
    VeliraTest::RecordingMessageBoxService boxes;
    SeamAllowanceProperty untouched;
    EXPECT_FALSE(untouched.LoadFromFile(newer));
    EXPECT_EQ(untouched.m_Name, "None");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "The SAP file was made on the higher version of the software");
}

// A preset file whose record is cut short, in the middle of its puckering, read over a preset the
// library holds: refused, and the preset keeps every value it had, none of the file's.
TEST(SeamAllowancePreset, ARecordCutShortLeavesThePresetAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WritePicture(dir.filePath("strip.jpg")));
    const auto save = [&](const QString& name, const QByteArray& record) {
        const QString path = dir.filePath(name);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // returns the path.
        EXPECT_EQ(PresetArchive::Save(
                      path, FileKindNumber::SAP, "sap.tmp",
                      [&](FILE* f) {
                          Put(f, qint32(265));
                          std::fwrite(record.constData(), 1, std::size_t(record.size()), f);
                      },
                      {dir.filePath("strip.jpg")}, nullptr),
                  PresetArchive::Saved);
        return path;
    };
    const QString jeans = save("Jeans.SAP", seam_allowance_test::Record(265, 1.f));
    // The name, face, text, first number and flag all differ from those in the other file, so any
    // of them slipping into the preset would be seen.
    const QByteArray other = seam_allowance_test::Record(265, 0.f, "Other", 0, "changed", 9);
    // The seam allowance's fields (56 bytes), then the first fields of the puckering: its picture's
    // empty name, its lines and its distance.
    const QString cut = save("Cut.SAP", other.left(56 + 12));

    SeamAllowanceProperty preset;
    // The good file is loaded first, so the property holds values that are neither the defaults
    // nor those of the cut file.
    ASSERT_TRUE(preset.LoadFromFile(jeans));
    const auto values = [](const SeamAllowanceProperty& p) {
        // make_tuple copies the values, so the snapshot taken before the second load does not
        // change with the preset. A field added to the property has to be added here to be
        // covered.
        return std::make_tuple(p.m_Name, p.m_Face, p.m_ExtraText, p.m_ExtraValues, p.m_ExtraA, p.m_ExtraB,
                               p.m_ExtraFlag, p.m_Puckering->m_Face, p.m_Puckering->m_Intensity,
                               p.m_Puckering->m_Density, p.m_Puckering->m_Width, p.m_Puckering->m_ImagePath);
    };
    const auto before = values(preset);
    ASSERT_EQ(std::get<0>(before), "Jeans");
    // The user's file is refused in words, once; it was refused without a word, so the preset
    // seemed never to have been there.
    VeliraTest::RecordingMessageBoxService boxes;
    EXPECT_FALSE(preset.LoadFromFile(cut));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              "Failed to read the Seam Allowance preset Cut.SAP.\nIts record is cut short or damaged.");
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information);
    EXPECT_TRUE(values(preset) == before) << "nothing of the file that is cut short";
    // These name the expected values outright, since the comparison above only shows that nothing
    // changed: face 2 and not 0, first number 1 and not 9.
    EXPECT_EQ(preset.m_Face, 2);
    EXPECT_EQ(preset.m_ExtraText, "extra");
    EXPECT_EQ(preset.m_ExtraValues[0], 1);
}
