/*
 * Checks an arrangement point from its defaults through property values, volume choice, XML,
 * stored records and import to picking. A point names its volume by a string, so tests that need
 * volumes or other points first create a FakeArrangementLibrary, which the point then finds as the
 * registered service. Records are written to bytes, cut or replaced by hand-made text, and read
 * back under different version numbers. The picking test adds a fake placement service and
 * compares the selections before and after.
 */
#include "engine/scene/arrange/Arrangement.h"

#include "FakeArrangementLibrary.h"
#include "RecordStreams.h"

#include "engine/core/ElementType.h"

#include <gtest/gtest.h>

#include <QtCore/QXmlStreamWriter>
#include <cstdio>
#include <memory>
#include <string>

using namespace Velira;
using namespace FakeArrangementDetail;
using namespace RecordStreams;

namespace ArrangementTestDetail {

// Except for leftRightReverse, the fields set here differ from those of a new point, so a field
// lost in copying or reading shows up. The fractions are exact in binary, which lets the
// comparisons demand equality.
Arrangement SomePoint()
{
    Arrangement p;
    p.name = "Front";
    p.volumeName = "Torso";
    p.arrangementType = Arrangement::Flat;
    p.positionX = 0.125f;
    p.positionY = -0.25f;
    p.offset = 12.5f;
    p.orientation = 90.0f;
    p.upDownReverse = true;
    p.leftRightReverse = false;
    p.wrapDirection = 2;
    return p;
}

// Leaves out id, which differs between a point and its copy, and shown.
void ExpectSamePoint(const Arrangement& a, const Arrangement& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.volumeName, b.volumeName);
    EXPECT_EQ(a.arrangementType, b.arrangementType);
    EXPECT_EQ(a.positionX, b.positionX);
    EXPECT_EQ(a.positionY, b.positionY);
    EXPECT_EQ(a.offset, b.offset);
    EXPECT_EQ(a.orientation, b.orientation);
    EXPECT_EQ(a.upDownReverse, b.upDownReverse);
    EXPECT_EQ(a.leftRightReverse, b.leftRightReverse);
    EXPECT_EQ(a.wrapDirection, b.wrapDirection);
}

} // namespace ArrangementTestDetail

using namespace ArrangementTestDetail;

TEST(Arrangement, NewPointDefaults)
{
    const Arrangement plain;
    EXPECT_EQ(plain.type, ElementType::Arrangement);
    EXPECT_EQ(plain.name, "Arrangement Point");
    EXPECT_TRUE(plain.volumeName.isEmpty());
    EXPECT_EQ(plain.arrangementType, Arrangement::Curved); // no library: curved
    EXPECT_EQ(plain.positionX, 0.0f);
    EXPECT_EQ(plain.positionY, 0.0f);
    EXPECT_EQ(plain.offset, 0.0f);
    EXPECT_EQ(plain.orientation, 0.0f);
    EXPECT_FALSE(plain.upDownReverse);
    EXPECT_FALSE(plain.leftRightReverse);
    EXPECT_TRUE(plain.shown);
    EXPECT_EQ(plain.wrapDirection, 1);

    // Registers itself on construction, so points made from here on take their type from it. The
    // point above was made before and fell back to curved.
    FakeArrangementLibrary library;
    library.defaultType = 0;
    EXPECT_EQ(Arrangement().arrangementType, Arrangement::Flat);

    const Arrangement original = SomePoint();
    const Arrangement copy(original);
    EXPECT_NE(copy.id, original.id);
    ExpectSamePoint(copy, original);
}

TEST(Arrangement, PropertyPageValues)
{
    Arrangement p;
    p.positionX = 0.0f;
    EXPECT_EQ(p.GetPositionXPercent(), 50);
    p.positionX = 0.123f;
    // The percentage is 100 * x + 50, so the centre 0 shows as 50. Here 12.3 + 50 = 62.3 is
    // rounded to 62.
    EXPECT_EQ(p.GetPositionXPercent(), 62);
    p.SetPositionXPercent(75);
    EXPECT_FLOAT_EQ(p.positionX, 0.25f);
    p.positionY = -0.2f;
    EXPECT_EQ(p.GetPositionYPercent(), 30);
    p.SetPositionYPercent(40);
    EXPECT_FLOAT_EQ(p.positionY, -0.1f);

    p.offset = 20.0f;
    // Offsets from -100 to 100 map onto 0 to 100 percent: (20 + 100) / 2 = 60, and 0 percent gives
    // -100 back.
    EXPECT_EQ(p.GetOffsetPercent(), 60);
    p.SetOffsetPercent(0);
    EXPECT_EQ(p.offset, -100.0f);

    EXPECT_EQ(p.ListWrapDirections(), (QStringList{"Down", "Up"}));
    EXPECT_EQ(p.IsWrapUp(), 0);
    p.SetWrapUp(1);
    EXPECT_EQ(p.wrapDirection, 2);
    EXPECT_EQ(p.IsWrapUp(), 1);
    p.wrapDirection = 7; // anything above 1 is up
    EXPECT_EQ(p.IsWrapUp(), 1);
    p.SetWrapUp(0);
    EXPECT_EQ(p.wrapDirection, 1);
}

TEST(Arrangement, VolumeChoice)
{
    FakeArrangementLibrary library;
    Pan torso, leg;
    torso.name = "Torso";
    leg.name = "Leg";
    library.volumes = {&torso, &leg};
    Arrangement p;
    // The list has one more entry than there are volumes. Index 2, the number of volumes,
    // therefore means none, while the getter reports none as -1; the setter has to accept both.
    EXPECT_EQ(p.ListVolumeNames(), (QStringList{"Torso", "Leg", "not assigned"}));
    EXPECT_EQ(p.GetVolumeIndex(), -1);
    p.SetVolumeIndex(1);
    EXPECT_EQ(p.volumeName, "Leg");
    EXPECT_EQ(p.GetVolumeIndex(), 1);
    p.SetVolumeIndex(2); // "not assigned"
    EXPECT_TRUE(p.volumeName.isEmpty());
    // What the getter answers for no volume puts the point on none again, as an undo does.
    p.SetVolumeIndex(0);
    EXPECT_EQ(p.volumeName, "Torso");
    p.SetVolumeIndex(-1);
    EXPECT_TRUE(p.volumeName.isEmpty());
    EXPECT_EQ(p.GetVolumeIndex(), -1);
}

TEST(Arrangement, XmlOfADefaultPoint)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    Arrangement().WriteXml(writer);
    EXPECT_EQ(xml, "<Arrangement Name=\"Arrangement Point\" Type=\"1\" UpDownReverse=\"false\" "
                   "LeftRightReverse=\"false\" PositionX=\"50\" PositionY=\"50\" Orientation=\"180\" Offset=\"50\" "
                   "ForceToUpdate=\"true\"/>");

    xml.clear();
    QXmlStreamWriter again(&xml);
    SomePoint().WriteXml(again);
    // XML keeps the fractions that the property page rounds away: 100 * 0.125 + 50 = 62.5 and
    // (12.5 + 100) / 2 = 56.25. The orientation is written with 180 added, so 90 becomes 270.
    EXPECT_TRUE(xml.contains("PositionX=\"62.5\" PositionY=\"25\" Orientation=\"270\" Offset=\"56.25\""))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("Type=\"0\" UpDownReverse=\"true\"")) << xml.toStdString();
}

TEST(Arrangement, RecordsByVersion)
{
    const Arrangement written = SomePoint();
    const std::string binary = BytesOf(written);
    {
        SCOPED_TRACE("binary with wrap direction");
        Arrangement read;
        FilePtr file = StreamOf(binary);
        ASSERT_TRUE(read.Read(file.get(), 88));
        ExpectSamePoint(read, written);
    }
    {
        SCOPED_TRACE("binary without wrap direction");
        Arrangement read;
        // A value that is neither the default nor the written one shows that Read leaves the field
        // alone.
        read.wrapDirection = 5;
        // The wrap direction is the last four bytes of the record; without them the bytes have the
        // form that version 87 expects.
        FilePtr file = StreamOf(binary.substr(0, binary.size() - 4));
        ASSERT_TRUE(read.Read(file.get(), 87));
        EXPECT_EQ(read.wrapDirection, 5); // kept
        EXPECT_EQ(read.orientation, 90.0f);
        EXPECT_TRUE(read.upDownReverse);
    }
    {
        SCOPED_TRACE("text without mirror flags");
        Arrangement read;
        read.upDownReverse = true;
        FilePtr file = StreamOf("\"Front\" \"Torso\" 0 0.125 -0.25 12.5 90\n");
        ASSERT_TRUE(read.Read(file.get(), 39));
        EXPECT_EQ(read.name, "Front");
        EXPECT_EQ(read.volumeName, "Torso");
        EXPECT_EQ(read.arrangementType, Arrangement::Flat);
        EXPECT_EQ(read.positionY, -0.25f);
        EXPECT_TRUE(read.upDownReverse); // not in the record
    }
    {
        SCOPED_TRACE("text with mirror flags");
        Arrangement read;
        // The two numbers at the end are the flags, up-down first. The 3 shows that a value other
        // than 0 or 1 still reads as true.
        FilePtr file = StreamOf("\"Front\" \"Torso\" 0 0.125 -0.25 12.5 90 0 3\n");
        ASSERT_TRUE(read.Read(file.get(), 40));
        EXPECT_FALSE(read.upDownReverse);
        EXPECT_TRUE(read.leftRightReverse);
    }
}

TEST(Arrangement, DamagedRecordsAreRefused)
{
    const std::string binary = BytesOf(SomePoint());
    // The last two cuts fall near the end: five bytes less removes the wrap direction and one byte
    // of the field before it, one byte less leaves the wrap direction incomplete.
    for (std::size_t cut : {std::size_t{3}, std::size_t{12}, binary.size() - 5, binary.size() - 1}) {
        SCOPED_TRACE(cut);
        Arrangement read;
        FilePtr file = StreamOf(binary.substr(0, cut));
        EXPECT_FALSE(read.Read(file.get(), 88));
    }
    Arrangement read;
    FilePtr text = StreamOf("\"Front\" \"Torso\" 0 0.125\n");
    EXPECT_FALSE(read.Read(text.get(), 45));
    // The same text is a complete record for version 39, but version 45 requires the two mirror
    // flags.
    FilePtr noFlags = StreamOf("\"Front\" \"Torso\" 0 0.125 -0.25 12.5 90\n");
    EXPECT_FALSE(read.Read(noFlags.get(), 45));
}

TEST(Arrangement, ImportIsRelativeToTheNamedPoint)
{
    FakeArrangementLibrary library;
    Pan torso;
    torso.name = "Torso";
    library.volumes = {&torso};
    Arrangement older = SomePoint(), reference = SomePoint();
    older.positionX = 0.4f;
    reference.positionX = 0.1f;
    library.points = {&older, &reference}; // the last of that name counts

    const float perimeter = torso.GetPerimeter();
    // The sideways shift is given as a length, here a fifth of the perimeter, so the expected
    // position is 0.1 + 0.2 = 0.3 whatever the outline measures. The import carries no volume
    // name; that comes from the reference point.
    ImportedArrangement imported{"Front", 0, false, true, 0.2f * perimeter, 100.0f, 45.0f, 7.0f};
    Arrangement p;
    p.wrapDirection = 2;
    p.shown = false;
    p.AssignFromImport(imported);
    EXPECT_EQ(p.name, "Front");
    EXPECT_EQ(p.volumeName, "Torso");
    EXPECT_NEAR(p.positionX, 0.3f, 1e-5f);
    // The volume has its default height of 1000: -0.25 of it is -250, plus 100 is -150, which is
    // -0.15 of the height.
    EXPECT_NEAR(p.positionY, (-0.25f * 1000.0f + 100.0f) / 1000.0f, 1e-6f);
    EXPECT_EQ(p.arrangementType, Arrangement::Flat);
    EXPECT_EQ(p.orientation, 45.0f);
    EXPECT_EQ(p.offset, 7.0f);
    EXPECT_TRUE(p.leftRightReverse);
    EXPECT_EQ(p.wrapDirection, 2); // left as it was
    EXPECT_FALSE(p.shown);

    // A volume without height has no axis to measure along: the reference's height fraction stays.
    torso.height = 0.0f;
    p.AssignFromImport(imported);
    EXPECT_EQ(p.positionY, -0.25f);

    // Without a point of that name: no volume, the offsets alone give no position.
    imported.name = "Back";
    p.AssignFromImport(imported);
    EXPECT_TRUE(p.volumeName.isEmpty());
    EXPECT_EQ(p.positionX, 0.0f);
    EXPECT_EQ(p.positionY, 0.0f);
}

TEST(Arrangement, PickingArrangesSelectedPiecesOrSelectsThePoint)
{
    struct Case
    {
        std::string name;
        int pieces; // what the garment side reports; -1: no cloth controller
        bool pointSelected;
        bool othersDeselected;
    } const cases[] = {
        {"no cloth", -1, true, true},
        {"no piece selected", 0, true, true},
        {"pieces selected", 2, false, false},
    };
    // With -1 or 0 pieces placed, the click selects the point itself. With pieces placed, they
    // stay selected and the point does not become selected; the other point is deselected either
    // way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeArrangementLibrary library;
        FakePlacement placement;
        placement.piecesSelected = c.pieces;
        Arrangement picked, otherPoint;
        Element piece;
        library.points = {&picked, &otherPoint};
        library.others = {&piece};
        // Two elements start out selected, a point and a piece, so the result shows which of them
        // the click keeps.
        otherPoint.Select();
        piece.Select();

        picked.PickSelect(vec3(), vec3(), Qt::LeftButton, Qt::NoModifier);
        ASSERT_EQ(placement.placedOn.size(), 1u);
        EXPECT_EQ(placement.placedOn[0], &picked);
        EXPECT_EQ(picked.IsSelected(), c.pointSelected);
        EXPECT_FALSE(otherPoint.IsSelected());
        EXPECT_EQ(piece.IsSelected(), !c.othersDeselected);
        // One undo record with the selections before and after.
        EXPECT_EQ(placement.undoRecords, 1);
        // The library lists points ahead of other elements, so otherPoint is entry 0 and the piece
        // entry 1.
        ASSERT_EQ(placement.before.size(), 2u);
        EXPECT_EQ(placement.before[0].element, &otherPoint);
        EXPECT_EQ(placement.after.size(), 1u);
        EXPECT_EQ(placement.after[0].element, c.pointSelected ? static_cast<Element*>(&picked) : &piece);
    }
}
