/*
 * Builds line records in memory, binary for the newer file versions and text for the old ones,
 * reads them with Line::Read and checks the line that results. Current records come from
 * Line::Write and older ones are put together field by field, so a reader that takes a field at
 * the wrong version either gets wrong values or stops at the wrong byte. Ends are stored as
 * indexes into a shape, which is why each test makes its points first and hands the same list to
 * the reader. The last two tests leave the binary format: one checks the numbering of control
 * points in XML, the other the building of a line from interchange records.
 */
#include "engine/core/interchange/PacxRecords.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "support/RecordBytes.h"

#include "../PatternTestSupport.h"

#include <QtCore/QXmlStreamWriter>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace Velira;
using PatternTest::BytesOf;
using PatternTest::StreamOf;
using PatternTest::TestFabricHandler;

namespace LineRecordTestDetail {

// Bytes from Line::Write are read back as this version, so the number has to name the layout that
// Write produces. It is also the version at which OldRecord changes from the physical record to
// the fabric record for the tape.
constexpr unsigned int kCurrentVersion = 261;

// The points of a shape, numbered as the shape numbers them.
struct ShapePoints
{
    // Point i lies at (10i, i % 2): 0 at (0, 0), 1 at (10, 1), 2 at (20, 0), 3 at (30, 1).
    // Neighbours differ in both coordinates, so no two points coincide.
    explicit ShapePoints(int count)
    {
        for (int i = 0; i < count; ++i)
            list.push_back(new Point({10.f * static_cast<float>(i), static_cast<float>(i % 2)}, false));
        // Numbering waits until the list is complete, because a record names the ends of a line by
        // their index in the shape.
        list.Renumber();
    }
    PointList list{true};
};

using Bytes = VeliraTest::RecordBytes;

// The fields of a straight line record from 0 to 1 that the version-gate tests vary.
struct OldLine
{
    unsigned int version = kCurrentVersion;
    qint32 shapeGid = 0;
    bool elastic = true;
    // Below the unlimited 1e7, so a test can tell whether the stored strength was taken or
    // replaced.
    float strength = 5e6f;
    // Differs from 80, the curvature a line has when the file gives none, so the two cases cannot
    // be confused.
    qint32 curvature = 30;
    bool curvedSide = false;
};

// A preset record of the physical property (record version 6).
void AppendPhysicalRecord(Bytes& b, const char* name, float stretchWeft)
{
    // After the version and the name come twelve floats: 0.0003, the weft stretch, then 2 to 11.
    // The values differ by position, so a reader that slips by one field puts a wrong number in
    // the property.
    b << qint32(6);
    b.String(name);
    b << 0.0003f << stretchWeft << 2.f << 3.f << 4.f << 5.f << 6.f << 7.f << 8.f << 9.f << 10.f << 11.f;
}

// The garment file's fabric record of a fabric without face materials.
void AppendFabricRecord(Bytes& b, const char* presetName, float stretchWeft)
{
    b.String("Tape").Flag(true).Flag(false);
    b << qint32(0) << qint32(0);
    b.String(presetName);
    // The same twelve values as in the physical record follow, but here the preset name stands
    // ahead of the number that opens the block.
    b << qint32(2) << 0.0003f << stretchWeft << 2.f << 3.f << 4.f << 5.f << 6.f << 7.f << 8.f << 9.f << 10.f << 11.f;
}

// Writes the fields in file order, each behind the version that introduced it. The gates must
// agree with those in Line::Read: one field too many or too few shifts what follows, and
// ReadRecord then misses the end of the stream. A new field needs its gate here at the same place
// in the order.
std::vector<unsigned char> OldRecord(const OldLine& f)
{
    const unsigned int v = f.version;
    Bytes b;
    b << qint32(0);
    if (v >= 64)
        b << f.shapeGid;
    // The ends, 0 and 1, follow at once: a straight record has no control point count, unlike the
    // curve records further down.
    b << qint32(0) << qint32(1);
    b << qint32(1) << qint32(3); // one mesh point, vertex 3
    if (v >= 72)
        b.Flag(false);
    b << qint32(1) << qint32(9); // one spring
    b.Flag(f.elastic) << f.strength << 0.5f;
    if (v >= 70)
        b << qint32(0); // no pins
    if (v >= 85) {
        // The number after the flag is a field that files up to 225 carry and the reader drops.
        // With -77 there, a reader that kept it would show -77 as the pattern number instead of
        // 12.
        b.Flag(true);
        if (v <= 225)
            b << qint32(-77);
        b << qint32(12);
    }
    if (v >= 214)
        b << qint32(0); // no notches
    if (v >= 241)
        b.Flag(false);
    if (v >= 242)
        b << qint32(-1) << qint32(0);
    // Double sided is stored as 1 while a line without the field has 0, so the expected value
    // changes at version 253.
    if (v >= 253)
        b << f.curvature << qint32(1);
    if (v >= 258)
        b.Flag(f.curvedSide);
    // The tape width and a tape record are present even though the taping flag above is off.
    // Version 260 stores a physical record, later versions a whole fabric record.
    if (v >= 260) {
        b << 10.f;
        if (v == 260)
            AppendPhysicalRecord(b, "Tape", 1.f);
        else
            AppendFabricRecord(b, "Tape", 1.f);
    }
    return b.data;
}

// Reads one record into a fresh line; the stream must then be at its end.
bool ReadRecord(const std::vector<unsigned char>& bytes, unsigned int version, const PointList& points, Line& line)
{
    // The 5 is the pattern id handed to the reader. It is not part of the record and turns up
    // again on the pins that were read.
    auto f = StreamOf(bytes);
    const bool read = line.Read(f.get(), version, points, 5);
    // Success alone is not enough: a reader that skips a trailing field would still return true,
    // and the position shows it.
    return read && std::ftell(f.get()) == static_cast<long>(bytes.size());
}

std::vector<unsigned char> Text(const char* text)
{
    // strlen leaves out the terminating zero, so the stream ends with the last character of the
    // text, as a file would.
    return std::vector<unsigned char>(text, text + std::strlen(text));
}

} // namespace LineRecordTestDetail

using namespace LineRecordTestDetail;

// Sets the fields to values a fresh line would mostly not have, writes the line, reads it into a
// second one and compares. A field added to the record should be set and compared here too, or its
// loss goes unnoticed.
TEST(LineRecord, EveryKindRoundTripsWithAllItsFields)
{
    TestFabricHandler fabrics;
    ShapePoints shape(4);
    struct Case
    {
        // The kind number comes back as it was stored, so 7 stays 7 and -1 stays -1. Only the
        // control points show the arc treatment, with point kind 4.
        LineKind kind;
        std::vector<vec2> controls;
        qint32 pointKind;
    };
    const Case cases[] = {
        {LineKind::Straight, {}, 0},
        {LineKind::QuadraticCurve, {{15, 10}}, 1},
        {LineKind::CubicCurve, {{12, 5}, {20, 8}}, 2},
        {LineKind::CubicBezier, {{12, 5}, {20, 8}, {25, 4}}, 2},
        {LineKind::Arc, {{15, 10}}, 4},
        // Kinds the program does not know are read as arcs, and must be written the same way.
        {static_cast<LineKind>(7), {{15, 10}, {18, 12}}, 4},
        {static_cast<LineKind>(-1), {{15, 10}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The line's own number, 77, comes from the first GID and the pattern number, 41, from the
        // second. The record stores them in separate places, and both are checked after the read.
        Line line(shape.list[1], shape.list[3], c.controls, static_cast<qint32>(c.kind), ElementGID(QString(), 0, 77),
                  ElementGID(QString(), 41, 0));
        // Three graded positions on the second control point only, so that the two points of one
        // record have lists of different content.
        if (c.kind == LineKind::CubicCurve)
            line.m_ControlPoints[1]->sizePositions = {{19, 8}, {20, 8}, {21, 9}};
        line.m_LineGID.flag1 = true;
        line.m_MeshPointIndexes = {4, 8, 15};
        line.m_MeshPointFlags = {true, false, true};
        line.m_SolverSpringIndexes = {100, 101};
        line.m_Elastic = true;
        line.m_Strength = 2.5e6f;
        line.m_ElasticRatio = 0.7f;
        // The pin goes into both lists, the state a read also leaves behind: one pin in m_Pins and
        // one in m_OwnedPins.
        auto* pin = new Pin;
        pin->vertexIndex = 8;
        pin->weights = vec3(0.2f, 0.3f, 0.5f);
        pin->groupId = 6;
        line.m_Pins.push_back(pin);
        line.m_OwnedPins.push_back(pin);
        line.m_Notches.emplace_back(&line, 0.25f);
        line.m_SeamTaping = true;
        // The fabric comes from the test handler, which counts the live ones, so that the check
        // after the loop can tell whether the lines gave them back.
        line.m_SeamTapeFabric = fabrics.Make(1234.f);
        line.m_SeamTapeFabric->physical.name = "Strong tape";
        line.m_SeamTapeWidth = 12.5f;
        line.m_AvatarTapeIndex = 2;
        line.m_AvatarTapePointCount = 40;
        line.m_Curvature = 35;
        line.m_DoubleSided = 1;
        line.m_CurvedSideGeometry = true;

        PatternTest::File out(std::tmpfile());
        line.Write(out.get());
        const std::vector<unsigned char> bytes = BytesOf(out.get());

        Line read;
        ASSERT_TRUE(ReadRecord(bytes, kCurrentVersion, shape.list, read));
        EXPECT_EQ(read.GetKind(), c.kind);
        // Pointers are compared, not positions: a read line has to share the shape's points, or
        // moving a point would leave the line behind.
        EXPECT_EQ(read.m_StartPoint, shape.list[1]);
        EXPECT_EQ(read.m_EndPoint, shape.list[3]);
        ASSERT_EQ(read.m_ControlPoints.size(), c.controls.size());
        EXPECT_EQ(read.m_OwnedControlPoints.size(), c.controls.size());
        for (std::size_t i = 0; i < c.controls.size(); ++i) {
            EXPECT_EQ(read.m_ControlPoints[i]->position, c.controls[i]);
            EXPECT_EQ(read.m_ControlPoints[i]->kind, c.pointKind);
            // Control points are numbered within their line from 0, apart from the numbers of the
            // shape's points.
            EXPECT_EQ(read.m_ControlPoints[i]->m_Index, static_cast<qint32>(i));
            EXPECT_FALSE(read.m_ControlPoints[i]->IsSelected());
        }
        if (c.kind == LineKind::CubicCurve) {
            EXPECT_EQ(read.m_ControlPoints[1]->sizePositions, line.m_ControlPoints[1]->sizePositions);
        }
        EXPECT_EQ(read.m_LineGID.shapeGID, 77);
        EXPECT_EQ(read.m_LineGID.patternGID, 41);
        EXPECT_TRUE(read.m_LineGID.flag1);
        EXPECT_EQ(read.m_MeshPointIndexes, line.m_MeshPointIndexes);
        EXPECT_EQ(read.m_MeshPointFlags, line.m_MeshPointFlags);
        EXPECT_EQ(read.m_SolverSpringIndexes, line.m_SolverSpringIndexes);
        EXPECT_TRUE(read.m_Elastic);
        EXPECT_FLOAT_EQ(read.m_Strength, 2.5e6f);
        EXPECT_FLOAT_EQ(read.m_ElasticRatio, 0.7f);
        ASSERT_EQ(read.m_Pins.size(), 1u);
        EXPECT_EQ(read.m_OwnedPins.size(), 1u);
        EXPECT_EQ(read.m_Pins[0]->vertexIndex, 8);
        EXPECT_EQ(read.m_Pins[0]->weights, pin->weights);
        EXPECT_EQ(read.m_Pins[0]->groupId, 6);
        // The written pin was given no pattern id; 5 is the argument ReadRecord passes to Read.
        EXPECT_EQ(read.m_Pins[0]->patternId, 5);
        ASSERT_EQ(read.m_Notches.size(), 1u);
        // The notch must refer back to the line that was read, not to the one it was written from.
        EXPECT_EQ(read.m_Notches[0].line, &read);
        EXPECT_FLOAT_EQ(read.m_Notches[0].position, 0.25f);
        EXPECT_TRUE(read.m_SeamTaping);
        ASSERT_NE(read.m_SeamTapeFabric, nullptr);
        EXPECT_FLOAT_EQ(read.m_SeamTapeFabric->physical.stretchWeft, 1234.f);
        EXPECT_EQ(read.m_SeamTapeFabric->physical.name, "Strong tape");
        EXPECT_FLOAT_EQ(read.m_SeamTapeWidth, 12.5f);
        EXPECT_EQ(read.m_AvatarTapeIndex, 2);
        EXPECT_EQ(read.m_AvatarTapePointCount, 40);
        EXPECT_EQ(read.m_Curvature, 35);
        EXPECT_EQ(read.m_DoubleSided, 1);
        EXPECT_TRUE(read.m_CurvedSideGeometry);
    }
    // Seven cases with a written and a read line each make fourteen tape fabrics, and by now their
    // lines are destroyed. A count above 0 would mean that a line kept its fabric.
    EXPECT_EQ(fabrics.live, 0);
}

// The fabric record is present whether or not the line is taped, so the reader has to consume it
// in both cases. It must then leave the line without a fabric and hold none alive.
TEST(LineRecord, LineWithoutTapeStillCarriesADefaultFabricRecord)
{
    TestFabricHandler fabrics;
    ShapePoints shape(2);
    Line line(shape.list[0], shape.list[1]);
    PatternTest::File out(std::tmpfile());
    line.Write(out.get());
    const std::vector<unsigned char> bytes = BytesOf(out.get());
    // Kind, GID, ends, three empty counts, elastic, strength, ratio, pins, GID flag and number,
    // notches, taping, tape pin, curvature, double sided, curved side, width: 69 bytes, then the
    // fabric record.
    ASSERT_GT(bytes.size(), 69u);

    Line read;
    ASSERT_TRUE(ReadRecord(bytes, kCurrentVersion, shape.list, read));
    EXPECT_FALSE(read.m_SeamTaping);
    EXPECT_EQ(read.m_SeamTapeFabric, nullptr);
    EXPECT_EQ(fabrics.live, 0);
}

// The record stores 5e6 each time. That value survives only if the version is at least 212 and the
// line is elastic; otherwise the reader puts 1e7 in its place.
TEST(LineRecord, StrengthIsUnlimitedForOldOrNonElasticLines)
{
    ShapePoints shape(2);
    struct Case
    {
        unsigned int version;
        bool elastic;
        float expected;
    };
    const Case cases[] = {
        {211, true, 1e7f}, // files up to version 211 never had a weaker line
        {212, true, 5e6f},
        {212, false, 1e7f},
        {kCurrentVersion, false, 1e7f},
    };
    for (const Case& c : cases) {
        // Version and flag in one number: version 212 gives 2121 for the elastic case and 2120 for
        // the other.
        SCOPED_TRACE(c.version * 10 + (c.elastic ? 1 : 0));
        OldLine f;
        f.version = c.version;
        f.elastic = c.elastic;
        Line read;
        ASSERT_TRUE(ReadRecord(OldRecord(f), c.version, shape.list, read));
        EXPECT_FLOAT_EQ(read.m_Strength, c.expected);
    }
}

// Each row reads one record at a version on either side of a format change and lists what the line
// must hold. Shape number 55, pattern number 12 and double sided 1 appear from the version that
// stores them; below it the defaults 0, 0 and 0 stay.
TEST(LineRecord, FieldsFollowTheirFileVersions)
{
    TestFabricHandler fabrics;
    ShapePoints shape(2);
    struct Case
    {
        unsigned int version;
        qint32 storedCurvature;
        bool storedCurvedSide;
        qint32 shapeGid;    // expected
        bool meshFlag;      // expected flag of the one mesh point
        qint32 patternGid;  // expected
        qint32 curvature;   // expected
        bool curvedSide;    // expected
        qint32 doubleSided; // expected
    };
    // Curvature goes through three stages. Up to 256 the line gets 80 whatever is stored; at 257
    // the stored number counts and a nonzero one also turns the curved side on; from 258 the
    // curved side has its own flag, so 30 with false and 0 with true are both kept.
    const Case cases[] = {
        {63, 30, false, 0, true, 0, 80, false, 0},     // no GID number yet, every mesh flag set
        {64, 30, false, 55, true, 0, 80, false, 0},    // the GID number right after the kind
        {72, 30, false, 55, false, 0, 80, false, 0},   // mesh flags stored
        {85, 30, false, 55, false, 12, 80, false, 0},  // GID flag with a skipped field
        {226, 30, false, 55, false, 12, 80, false, 0}, // without the skipped field
        {253, 30, false, 55, false, 12, 80, false, 1}, // curvature stored but read as 80
        {256, 0, false, 55, false, 12, 80, false, 1},
        {257, 0, false, 55, false, 12, 0, false, 1}, // curved side from the curvature
        {257, 30, false, 55, false, 12, 30, true, 1},
        {258, 30, false, 55, false, 12, 30, false, 1}, // stored on its own
        {258, 0, true, 55, false, 12, 0, true, 1},
        {260, 30, true, 55, false, 12, 30, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        OldLine f;
        f.version = c.version;
        f.shapeGid = 55;
        f.curvature = c.storedCurvature;
        f.curvedSide = c.storedCurvedSide;
        Line read;
        ASSERT_TRUE(ReadRecord(OldRecord(f), c.version, shape.list, read));
        EXPECT_EQ(read.m_LineGID.shapeGID, c.shapeGid);
        // Mesh point and spring are checked in each row because they follow the early gates: a
        // shape number read at version 63, where there is none, would shift them.
        ASSERT_EQ(read.m_MeshPointIndexes, std::vector<quint32>{3});
        EXPECT_EQ(read.m_MeshPointFlags[0], c.meshFlag);
        EXPECT_EQ(read.m_SolverSpringIndexes, std::vector<quint32>{9});
        EXPECT_EQ(read.m_LineGID.patternGID, c.patternGid);
        EXPECT_EQ(read.m_Curvature, c.curvature);
        EXPECT_EQ(read.m_CurvedSideGeometry, c.curvedSide);
        EXPECT_EQ(read.m_DoubleSided, c.doubleSided);
        EXPECT_EQ(read.m_SeamTapeFabric, nullptr);
    }
    EXPECT_EQ(fabrics.live, 0);
}

// Version 260 stores the tape as a physical record, from which the reader has to make a fabric
// itself. The same bytes are read with the taping flag on and off: the record is consumed both
// times, but a fabric is made only for the taped line.
TEST(LineRecord, TapeFabricFromThePhysicalRecordOfVersion260)
{
    TestFabricHandler fabrics;
    ShapePoints shape(2);
    for (const bool taped : {true, false}) {
        SCOPED_TRACE(taped);
        Bytes b;
        // Kind and shape number, then the ends 0 and 1, then the empty mesh point and spring
        // counts.
        b << qint32(0) << qint32(0) << qint32(0) << qint32(1) << qint32(0) << qint32(0);
        b.Flag(false) << 1e7f << 0.8f << qint32(0);
        b.Flag(false) << qint32(0) << qint32(0);
        // The taping flag, the two tape pin numbers, the curvature and the double sided field.
        b.Flag(taped) << qint32(-1) << qint32(0) << qint32(80) << qint32(0);
        b.Flag(false) << 10.f;
        AppendPhysicalRecord(b, "Preset tape", 4321.f);
        Line read;
        ASSERT_TRUE(ReadRecord(b.data, 260, shape.list, read));
        if (taped) {
            ASSERT_NE(read.m_SeamTapeFabric, nullptr);
            EXPECT_FLOAT_EQ(read.m_SeamTapeFabric->physical.stretchWeft, 4321.f);
            // The last of the twelve floats, so the whole record was read in step.
            EXPECT_FLOAT_EQ(read.m_SeamTapeFabric->physical.bendingWarp, 11.f);
            EXPECT_EQ(read.m_SeamTapeFabric->physical.name, "Preset tape");
        } else {
            EXPECT_EQ(read.m_SeamTapeFabric, nullptr);
        }
    }
    EXPECT_EQ(fabrics.live, 0);
}

// From version 91 a control point is followed by a count and its graded positions. Before that the
// reader has to fill the list itself with the point's own position, here (5, 6), so that the list
// is not left empty.
TEST(LineRecord, GradedControlPositionsFromVersion91)
{
    ShapePoints shape(2);
    for (const unsigned int version : {90u, 91u}) {
        SCOPED_TRACE(version);
        Bytes b;
        // Kind 3, shape number 0, one control point, the ends 0 and 1, then the position (5, 6).
        // In a curve record the count stands ahead of the ends.
        b << qint32(3) << qint32(0) << qint32(1) << qint32(0) << qint32(1) << 5.f << 6.f;
        if (version >= 91)
            b << qint32(2) << 4.f << 5.f << 6.f << 7.f;
        b << qint32(0) << qint32(0);
        b.Flag(false) << 1e7f << 0.8f << qint32(0); // no pins
        b.Flag(false) << qint32(0) << qint32(0);    // the GID block with its skipped field
        Line read;
        ASSERT_TRUE(ReadRecord(b.data, version, shape.list, read));
        ASSERT_EQ(read.m_ControlPoints.size(), 1u);
        EXPECT_EQ(read.GetKind(), LineKind::CubicBezier);
        EXPECT_EQ(read.m_ControlPoints[0]->kind, 2);
        const std::vector<vec2> expected =
            version >= 91 ? std::vector<vec2>{{4, 5}, {6, 7}} : std::vector<vec2>{{5, 6}};
        EXPECT_EQ(read.m_ControlPoints[0]->sizePositions, expected);
    }
}

// In the text form a keyword replaces the kind number, and the cubic kinds give their control
// point count before the ends. "CUBIC_BEZIER 2 0 2 1 1 2 2 1 0" reads as two control points, ends
// 0 and 2, positions (1, 1) and (2, 2), then one mesh point, vertex 0.
TEST(LineRecord, OldTextRecords)
{
    ShapePoints shape(3);
    struct Case
    {
        const char* text;
        unsigned int version;
        LineKind kind;
        std::vector<vec2> controls;
        qint32 pointKind;
        bool elastic;
        float ratio;
    };
    // The version 20 rows stop after the mesh points, and elasticity stays off at ratio 0.8. The
    // rows of versions 35 and 40 go on with the springs, the elastic flag, strength and ratio: "1
    // 9 1 2.5e6 0.5" is one spring, 9, elastic on, strength 2.5e6 and ratio 0.5.
    const Case cases[] = {
        {"LINE 0 2 2 5 6 ", 20, LineKind::Straight, {}, 0, false, 0.8f},
        {"STRAIGHT 0 2 1 4 1 9 1 2.5e6 0.5 ", 35, LineKind::Straight, {}, 0, true, 0.5f},
        {"QUADRATIC_CURVE 0 2 5.5 7 1 3 0 0 1e7 0.8 ", 40, LineKind::QuadraticCurve, {{5.5f, 7}}, 1, false, 0.8f},
        {"CUBIC_BEZIER 2 0 2 1 1 2 2 1 0 ", 20, LineKind::CubicBezier, {{1, 1}, {2, 2}}, 2, false, 0.8f},
        {"CUBIC_CURVE 1 2 0 3 4 1 7 ", 20, LineKind::CubicCurve, {{3, 4}}, 2, false, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Line read;
        auto f = StreamOf(Text(c.text));
        ASSERT_TRUE(read.Read(f.get(), c.version, shape.list, 0));
        EXPECT_EQ(read.GetKind(), c.kind);
        ASSERT_EQ(read.m_ControlPoints.size(), c.controls.size());
        for (std::size_t i = 0; i < c.controls.size(); ++i) {
            EXPECT_EQ(read.m_ControlPoints[i]->position, c.controls[i]);
            EXPECT_EQ(read.m_ControlPoints[i]->kind, c.pointKind);
        }
        EXPECT_EQ(read.m_OwnedControlPoints.size(), c.controls.size());
        EXPECT_FALSE(read.m_MeshPointIndexes.empty());
        // The text form has no mesh point flags, so the reader must set one per mesh point: the
        // two lists have to keep the same length.
        EXPECT_EQ(read.m_MeshPointFlags, std::vector<bool>(read.m_MeshPointIndexes.size(), true));
        EXPECT_EQ(read.m_Elastic, c.elastic);
        EXPECT_FLOAT_EQ(read.m_ElasticRatio, c.ratio);
        EXPECT_FLOAT_EQ(read.m_Strength, 1e7f); // no file this old held a weaker line
    }
}

// Starts from one good record with control points, a pin, a notch and a tape, so that a cut can
// fall inside each of these parts. Then single values are damaged while the length stays the same.
TEST(LineRecord, DamagedRecordsAreRefused)
{
    TestFabricHandler fabrics;
    ShapePoints shape(2);
    // A curve is needed here: its record holds the control point count at byte 8, which a straight
    // record does not have.
    Line line(shape.list[0], shape.list[1], {{3, 4}, {6, 7}}, static_cast<qint32>(LineKind::CubicCurve), ElementGID(),
              ElementGID());
    line.m_MeshPointIndexes = {1, 2};
    line.m_MeshPointFlags = {true, true};
    auto* pin = new Pin;
    line.m_Pins.push_back(pin);
    line.m_OwnedPins.push_back(pin);
    line.m_Notches.emplace_back(&line, 0.5f);
    line.m_SeamTaping = true;
    line.m_SeamTapeFabric = fabrics.Make(1.f);
    PatternTest::File out(std::tmpfile());
    line.Write(out.get());
    const std::vector<unsigned char> bytes = BytesOf(out.get());

    // Every record cut short is refused, and what it had read is released.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        Line read;
        auto f = StreamOf(std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<long>(size)));
        EXPECT_FALSE(read.Read(f.get(), kCurrentVersion, shape.list, 0));
    }
    // The one fabric left belongs to the line that was written. A higher count would mean that a
    // refused read had kept a tape fabric.
    EXPECT_EQ(fabrics.live, 1);

    struct Case
    {
        const char* name;
        std::size_t offset;
        qint32 value;
    };
    // Byte offsets follow from the four-byte fields at the front: kind at 0, shape number at 4,
    // control point count at 8, start at 12, end at 16. The shape has points 0 and 1, so a start
    // of 2 is the first index outside it.
    const Case cases[] = {
        {"control point count past the end", 8, 0x7fffffff},
        {"negative control point count", 8, -1},
        {"start outside the shape", 12, 2},
        {"negative end", 16, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> damaged = bytes;
        // Overwrites four bytes in place, so the refusal can only come from the value and not from
        // a short record.
        std::memcpy(damaged.data() + c.offset, &c.value, sizeof(c.value));
        Line read;
        auto f = StreamOf(damaged);
        EXPECT_FALSE(read.Read(f.get(), kCurrentVersion, shape.list, 0));
    }
    // A control point beyond the 10 km any garment lies within, as a shape's point may not lie.
    {
        // Only the x of the second control point is out of range; the ends and the first point are
        // valid.
        Line far(shape.list[0], shape.list[1], {{3, 4}, {6e7f, 7}}, static_cast<qint32>(LineKind::CubicCurve),
                 ElementGID(), ElementGID());
        PatternTest::File written(std::tmpfile());
        far.Write(written.get());
        Line read;
        auto f = StreamOf(BytesOf(written.get()));
        EXPECT_FALSE(read.Read(f.get(), kCurrentVersion, shape.list, 0));
    }
    // Text records: an unknown keyword, an index outside the shape, a count past the end, a control
    // point far out.
    for (const char* text :
         {"ELLIPSE 0 1 0 ", "LINE 0 7 0 ", "CUBIC_CURVE 99999999 0 1 1 1 ", "CUBIC_CURVE 1 1 0 3e38 4 1 7 "}) {
        SCOPED_TRACE(text);
        Line read;
        auto f = StreamOf(Text(text));
        EXPECT_FALSE(read.Read(f.get(), 20, shape.list, 0));
    }
}

// Control points have no number of their own in the file; their number is their place after the
// shape's points. WriteControlPointsXml and the WriteXml calls therefore have to go through the
// lines in the same order, or the indexes point at the wrong points.
TEST(LineRecord, XmlNumbersControlPointsAfterTheShapePoints)
{
    ShapePoints shape(10);
    LineList lines{true};
    lines.push_back(new Line(shape.list[0], shape.list[1], {{1, 1}, {2, 2}}, static_cast<qint32>(LineKind::CubicCurve),
                             ElementGID(QString(), 0, 31), ElementGID()));
    lines.push_back(new Line(shape.list[1], shape.list[2], {{3, 3}}, static_cast<qint32>(LineKind::QuadraticCurve),
                             ElementGID(QString(), 0, 32), ElementGID()));
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement("PointList");
    lines.WriteControlPointsXml(writer);
    writer.writeEndElement();
    // Starts at the number of shape points and is moved on by each line: the first takes 10 and
    // 11, the second 12, which leaves 13.
    quint32 counter = 10;
    for (const Line* line : lines)
        line->WriteXml(writer, counter, quint32(line->m_LineGID.shapeGID));
    EXPECT_EQ(counter, 13u);
    EXPECT_EQ(xml, "<PointList><Point X=\"1\" Y=\"1\"/><Point X=\"2\" Y=\"2\"/><Point X=\"3\" Y=\"3\"/></PointList>"
                   "<Line GID=\"31\" Type=\"2\"><PointIndex Index=\"0\"/><PointIndex Index=\"10\"/>"
                   "<PointIndex Index=\"11\"/><PointIndex Index=\"1\"/></Line>"
                   "<Line GID=\"32\" Type=\"1\"><PointIndex Index=\"1\"/><PointIndex Index=\"12\"/>"
                   "<PointIndex Index=\"2\"/></Line>");
}

// Record 0 stands for the line's start, so control point i is made from record i + 1. How many
// records are used depends on the type and on whether the last record is already the line's end.
TEST(LineFromInterchange, ControlPointsFromTheRecordsAndPointKindsOnTheOutline)
{
    // An outline point list where each line's start is followed by its control points.
    ShapePoints outline(6);
    LineElement element;
    element.gid = InterchangeId("src", 9, 88);
    // Record i lies at (i, 1) with its own pair of graded positions, so a control point taken from
    // the wrong record shows in both checks.
    for (int i = 0; i < 4; ++i) {
        auto record = std::make_shared<PointElement>();
        record->x = static_cast<float>(i);
        record->y = 1.f;
        record->sizes = {{static_cast<float>(i), 1.f}, {static_cast<float>(i), 2.f}};
        element.points.push_back(std::move(record));
    }
    const ElementGID shapeGid("shape", 123, 0);

    struct Case
    {
        const char* name;
        qint32 type;
        int first;
        int last;
        bool closed;
        bool lastRecord;
        std::size_t controls;
    };
    // With four records a curve has three control points, from records 1 to 3. On the last line of
    // an open outline record 3 is the end point, which leaves two. On a closed outline the end is
    // point 0, so three remain.
    const Case cases[] = {
        {"straight", 0, 1, 2, true, false, 0},
        {"quadratic over record 1", 1, 1, 3, true, false, 1},
        {"curve: every record after the start", 2, 1, 5, true, false, 3},
        {"last line of an open outline ends on its last record", 2, 1, 5, false, true, 2},
        {"last line of a closed outline ends at point 0", 4, 2, 6, true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outline is shared by the cases, so a kind set by an earlier one is wiped with 9, a
        // value no case expects.
        for (Point* p : outline.list)
            p->kind = 9;
        element.type = c.type;
        Line line;
        line.InitFromLineElement(element, c.first, c.last, outline.list, c.closed, c.lastRecord, shapeGid);
        // The outline has six points, so a last index of 6 is one past the end and wraps to point
        // 0.
        const int last = c.last >= 6 ? 0 : c.last;
        EXPECT_EQ(line.m_Kind, c.type);
        EXPECT_EQ(line.m_LineGID.text, "src");
        EXPECT_EQ(line.m_LineGID.shapeGID, 88);
        // The pattern number comes from the shape's GID, 123, and not from the 9 in the element's
        // own id; text and shape number come from the element.
        EXPECT_EQ(line.m_LineGID.patternGID, 123);
        EXPECT_EQ(line.m_StartPoint, outline.list[static_cast<std::size_t>(c.first)]);
        EXPECT_EQ(line.m_EndPoint, outline.list[static_cast<std::size_t>(last)]);
        ASSERT_EQ(line.m_ControlPoints.size(), c.controls);
        EXPECT_EQ(line.m_OwnedControlPoints.size(), c.controls);
        for (std::size_t i = 0; i < c.controls; ++i) {
            EXPECT_EQ(line.m_ControlPoints[i]->position, vec2(static_cast<float>(i + 1), 1.f));
            EXPECT_EQ(line.m_ControlPoints[i]->sizePositions, element.points[i + 1]->sizes);
            EXPECT_EQ(line.m_ControlPoints[i]->kind, c.type);
            // The outline's points after the start take the line's kind.
            const std::size_t at = static_cast<std::size_t>(c.first) + i + 1;
            if (at != static_cast<std::size_t>(last)) {
                EXPECT_EQ(outline.list[at]->kind, c.type);
            }
        }
        // The start is a corner of the outline and goes back to kind 0, whatever the line's type.
        EXPECT_EQ(outline.list[static_cast<std::size_t>(c.first)]->kind, 0);
    }

    // A quadratic record without its control point, and one of a kind the program does not draw,
    // join their ends straight: a line without an end would be followed by every later check.
    for (const qint32 kind : {1, 7}) {
        SCOPED_TRACE(kind);
        LineElement bare;
        bare.type = kind;
        bare.points = {element.points[0]};
        Line line;
        line.InitFromLineElement(bare, 0, 1, outline.list, true, false, shapeGid);
        // The kind itself becomes 0 here, unlike in Read, where an unknown kind such as 7 is kept
        // as stored.
        EXPECT_EQ(line.m_Kind, 0);
        EXPECT_EQ(line.m_StartPoint, outline.list[0]);
        EXPECT_EQ(line.m_EndPoint, outline.list[1]);
        EXPECT_TRUE(line.m_ControlPoints.empty());
    }
}
