// Puckering properties: defaults, preset images of both kinds, the preset combo, comparison and the
// record in its versions.
#include "engine/seam/PuckeringProperty.h"

#include "engine/core/StringRecord.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/material/FaceMaterial.h"

#include "StitchTestSupport.h"
#include "support/FatalErrorBoxes.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>

using namespace Velira;
using namespace StitchTestSupport;

// Later tests lean on these values: an old record that lacks a field leaves the default in place,
// so changing one here also changes what such records read as.
TEST(PuckeringProperty, ANewPropertyHasTheDefaults)
{
    const PuckeringProperty p;
    EXPECT_EQ(p.type, ElementType::PuckeringProperty);
    EXPECT_EQ(p.m_Face, 1);
    EXPECT_EQ(p.m_Side, 0);
    EXPECT_EQ(p.m_Preset, 1);
    EXPECT_EQ(p.m_Intensity, 5);
    EXPECT_EQ(p.m_Density, 5);
    EXPECT_EQ(p.m_Width, 5);
    EXPECT_EQ(p.m_Offset, 0.f);
    EXPECT_TRUE(p.m_Enabled);
    ASSERT_NE(p.m_FaceMaterial, nullptr);
    // A count of one: the property is the only holder of its new material.
    EXPECT_EQ(p.m_FaceMaterial->referCount, 1u);
    EXPECT_EQ(p.m_Texture, nullptr);
}

// The element type chooses the table and the preset the entry in it, so preset 3 is a leather
// picture for a plain puckering and a jean one for a seam allowance. A number with no entry, such
// as 7 for a seam allowance, is still stored but leaves the path empty.
TEST(PuckeringProperty, PresetsPickTheImageOfTheirKind)
{
    const struct
    {
        int type;
        int preset;
        const char* image;
    } cases[] = {
        {ElementType::PuckeringProperty, 3,
         "Preset/Sewing/Puckering_Image/inner_puckering/leather_inner_puckering.jpg"},
        {ElementType::PuckeringProperty, 10,
         "Preset/Sewing/Puckering_Image/seam_puckering/polypdding_seam_puckering.jpg"},
        {ElementType::SeamAllowancePuckering, 3,
         "Preset/Sewing/Puckering_Image/seam_puckering/jean_seam_puckering.jpg"},
        {ElementType::SeamAllowancePuckering, 1, "Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg"},
        {ElementType::SeamAllowancePuckering, 7, nullptr},
        {ElementType::PuckeringProperty, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        PuckeringProperty p;
        // Set before SetPreset, which looks at the type when it picks the image; a type changed
        // afterwards would leave the other kind's picture.
        p.type = c.type;
        p.SetPreset(c.preset);
        EXPECT_EQ(p.m_Preset, c.preset);
        EXPECT_EQ(p.m_ImagePath, c.image ? GetProgramFolderPath() + c.image : QString());
    }

    PuckeringProperty none;
    // A new puckering starts at preset 1. Going to 0 has to leave the material without textures,
    // not just clear the path.
    none.SetPreset(0);
    EXPECT_TRUE(none.m_FaceMaterial->GetTextures().empty());
    EXPECT_EQ(none.m_Texture, nullptr);
}

// The combo has one entry more than there are presets: 0 and 1 both mean no preset, and from 2 on
// the preset is the entry less one, so entry 5 is preset 4. The way back turns preset 0 into entry
// 0, so entry 1 does not survive a round trip.
TEST(PuckeringProperty, TheComboShowsNoneAndDefaultAsNoPreset)
{
    for (const auto& [entry, preset] : {std::pair{0, 0}, {1, 0}, {2, 1}, {5, 4}, {6, 5}}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(PuckeringProperty::PresetFromComboEntry(entry), preset);
    }
    EXPECT_EQ(PuckeringProperty::ComboEntryFromPreset(0), 0);
    EXPECT_EQ(PuckeringProperty::ComboEntryFromPreset(4), 5);
}

TEST(PuckeringProperty, CopiesCompareEqualWithMaterialsOfTheirOwn)
{
    PuckeringProperty source;
    source.m_Side = 2;
    source.m_Intensity = -40;
    source.m_FlagA = true;
    source.m_FaceMaterial->m_BaseColor = {0.5f, 0.25f, 1.f};
    source.m_Offset = 3.f;
    const PuckeringProperty copy(source);
    // Equal although the source's offset is 3 and the copy's is 0, so the comparison leaves the
    // offset out just as copying does.
    EXPECT_TRUE(copy.IsEqual(source));
    EXPECT_NE(copy.m_FaceMaterial, source.m_FaceMaterial);
    EXPECT_EQ(copy.m_Offset, 0.f); // the line sets the offset; it is not copied

    PuckeringProperty other(source);
    other.m_Width = 6;
    EXPECT_FALSE(other.IsEqual(source));
    // Put back first, so that the difference found next can only come from the material.
    other.m_Width = source.m_Width;
    // Materials are compared by their values, not by address: the copies above were equal with two
    // separate materials, and one changed colour channel is enough to tell them apart.
    other.m_FaceMaterial->m_BaseColor[0] = 0.f;
    EXPECT_FALSE(other.IsEqual(source));
}

namespace puckering_test {

// Lays out a puckering record field by field, so that older versions can be made as well. The
// order has to match what Read expects, because the fields carry no marks of their own and one too
// many or too few shifts all that follow.
QByteArray Record(unsigned int version, float flag)
{
    return Bytes([=](FILE* f) {
        WriteString(f, "/missing/p.jpg");
        Put(f, qint32(2));
        Put(f, 3.f);
        WriteString(f, "/missing/q.jpg");
        if (version >= 234)
            Put(f, qint32(4));
        if (version >= 236)
            Put(f, qint32(2));
        // Four numbers in a row; the second is read as the intensity (-30) and the last as the
        // width (8).
        for (const qint32 value : {0, -30, 12, 8})
            Put(f, value);
        Put(f, flag);
        // A face material joins the material list, which deletes it once nobody holds it.
        (new FaceMaterial)->WriteBinary(f);
    });
}

} // namespace puckering_test

// The preset is in the record from version 234 and the side from 236. Version 233 therefore keeps
// the default preset 1 and side 0, 235 reads preset 4 but no side, and 236 reads both.
TEST(PuckeringRecord, VersionsReadWhatTheyCarry)
{
    const struct
    {
        unsigned int version;
        int preset;
        int side;
    } cases[] = {{233, 1, 0}, {235, 4, 0}, {236, 4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        PuckeringProperty p;
        ASSERT_TRUE(p.Read(Reading(puckering_test::Record(c.version, 1.f)).get(), "/x/", c.version));
        EXPECT_EQ(p.m_Preset, c.preset);
        EXPECT_EQ(p.m_Side, c.side);
        EXPECT_EQ(p.m_LineCount, 2);
        EXPECT_EQ(p.m_DistanceIndex, 3.f);
        EXPECT_EQ(p.m_Intensity, -30);
        EXPECT_EQ(p.m_Width, 8);
        EXPECT_TRUE(p.m_FlagA);
        EXPECT_EQ(p.m_ImagePath, "/missing/p.jpg"); // no file of that name anywhere: kept
    }

    PuckeringProperty almost;
    // The flag is stored as a float and is not rounded: 1 reads as set, 0.999 does not.
    ASSERT_TRUE(almost.Read(Reading(puckering_test::Record(236, 0.999f)).get(), "/x/", 236));
    EXPECT_FALSE(almost.m_FlagA);
}

TEST(PuckeringRecord, AWrittenRecordReadsBackEqualAndCutsAreRefused)
{
    PuckeringProperty written;
    written.m_Preset = 3;
    written.m_Side = 4;
    written.m_Density = 70;
    written.m_FlagA = true;
    written.m_FaceMaterial->m_LockAspectRatio = true;
    const QByteArray bytes = Bytes([&](FILE* f) { written.Write(f); });
    PuckeringProperty read;
    ASSERT_TRUE(read.Read(Reading(bytes).get(), "/x/", 265));
    EXPECT_TRUE(read.IsEqual(written));
    EXPECT_TRUE(read.m_FaceMaterial->m_LockAspectRatio);
    // Tries every length short of the whole record, so a cut inside any field, the face material
    // at the end included, has to be refused.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        PuckeringProperty cut;
        EXPECT_FALSE(cut.Read(Reading(bytes.left(size)).get(), "/x/", 265)) << size;
    }
    // A band as wide, or repeating as often, as a negative number says is none: the record is damaged.
    for (const bool widthSpoilt : {true, false}) {
        SCOPED_TRACE(widthSpoilt ? "a negative width" : "a negative density");
        PuckeringProperty spoilt;
        (widthSpoilt ? spoilt.m_Width : spoilt.m_Density) = -5;
        // The record is whole and its other values are defaults, so the negative number alone is
        // what Read refuses. A negative intensity, by contrast, is valid, as the -30 above shows.
        const QByteArray record = Bytes([&](FILE* f) { spoilt.Write(f); });
        PuckeringProperty again;
        EXPECT_FALSE(again.Read(Reading(record).get(), "/x/", 265));
    }
}

// The checks of a puckering made with a kind of element it is not report from the puckering's own
// source file, at the line of the check, so that the bug report points at it.
TEST(PuckeringProperty, AChecksReportNamesThePuckeringsSourceLine)
{
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    PuckeringProperty p;
    // SetSide checks the element type, so giving the puckering a foreign one beforehand makes that
    // check fail.
    p.type = ElementType::PatternOutline;
    p.SetSide(1);
    // Asserted because the lines below take the first box apart and would read past an empty list.
    ASSERT_EQ(boxes.shown.size(), 1u);
    const VeliraTest::FailedCheck check = VeliraTest::FailedCheckOf(boxes.shown[0].request);
    // Only the file's name is compared, as the folders before it depend on where the sources were
    // built.
    EXPECT_EQ(QFileInfo(QString::fromStdString(check.path)).fileName(), QStringLiteral("PuckeringProperty.cpp"));
    // Reads the reported line from the source file itself. Looking for the check's text instead of
    // a fixed number lets the source change without breaking the test, but the sources have to be
    // readable at the path they were compiled from.
    const std::string line = VeliraTest::SourceLine(check.path, check.line);
    EXPECT_NE(line.find("vlAssert("), std::string::npos) << check.path << ":" << check.line << " holds: " << line;
    // The failed check leaves a log behind, which is removed so that test runs do not pile them
    // up.
    QFile::remove(boxes.shown[0].request.log);
}
