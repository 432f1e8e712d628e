// Reading AMX files into their records: the size the view selects, the parts' sew lines and
// internal shapes, the placements and the sewing records.
#include "engine/interchange/AmxLoader.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>

using namespace Velira;

namespace {

// Two parts of size 2 (one in layer 1, which is not read) and one of size 1, a sewing group
// between the front's copies and an arrangement that places the front normal and mirrored.
const QByteArray kFile =
    "<amx>"
    "<size><indexes><e row=\"0\" col=\"0\" value=\"1\"/><e row=\"0\" col=\"1\" value=\"2\"/></indexes></size>"
    "<views><view curSizeRowIdx=\"0\" curSizeColIdx=\"1\"/></views>"
    "<parts size=\"2\" layer=\"0\" loopStat=\"1\" name=\"Front\" gid=\"5\">"
    "<pos gid=\"11\" mirrorGid=\"12\" arrange=\"normal\"/>"
    "<sewlines><g gid=\"21\" mirGid=\"31\"><l><startpt x=\"0\" y=\"0\" type=\"1\"/><pt x=\"10\" y=\"0\" "
    "type=\"1\"/></l></g>"
    "<g gid=\"22\" mirGid=\"32\"><l><startpt x=\"10\" y=\"0\" type=\"1\"/><pt x=\"10\" y=\"5\" type=\"5\"/>"
    "<pt x=\"9\" y=\"8\" type=\"0\"/><pt x=\"10\" y=\"10\" type=\"1\"/><bad/></l></g>"
    "<g gid=\"23\" mirGid=\"33\"><l><startpt x=\"10\" y=\"10\" type=\"1\"/><pt x=\"0\" y=\"0\" type=\"1\"/></l></g>"
    "</sewlines>"
    "<internallines gid=\"41\" mirrorGid=\"42\" isHole=\"true\"><internalline gid=\"51\" mirGid=\"52\">"
    "<line><startpt x=\"2\" y=\"2\" type=\"1\"/><pt x=\"4\" y=\"2\" type=\"1\"/></line></internalline></internallines>"
    "<internalpnt gid=\"61\" x=\"5\" y=\"7\"/>"
    "</parts>"
    "<parts size=\"2\" layer=\"1\" loopStat=\"1\" name=\"Layered\" gid=\"6\"/>"
    "<parts size=\"1\" layer=\"0\" loopStat=\"1\" name=\"Other size\" gid=\"7\"/>"
    "<sewing><group gid=\"71\" foldAngle=\"90\">"
    "<side partsId=\"5\" posId=\"11\" gid=\"0\"><s gid=\"21\" ratio=\"0\"/><s gid=\"21\" ratio=\"1\"/></side>"
    "<side partsId=\"5\" posId=\"12\" gid=\"41\" isReverse=\"true\"><s gid=\"52\" ratio=\"0.5\"/>"
    "<s gid=\"52\" ratio=\"0.25\"/></side>"
    "</group><empty gid=\"72\"/></sewing>"
    "<arrangement><entry><normalPos gid=\"11\" visible=\"true\"/><mirrorPos gid=\"13\" visible=\"true\"/></entry>"
    "</arrangement>"
    "</amx>";

} // namespace

TEST(AmxLoader, OnlyThePartsOfTheViewedSizeAreReadWithTheirLinesNormalised)
{
    VeliraTest::RecordingMessageBoxService messages;
    AmxLoader loader;
    ASSERT_TRUE(loader.ReadDocument(kFile, "/tmp/front.amx"));
    const AmxDocument& document = loader.document;
    EXPECT_EQ(document.currentSize, 2);
    ASSERT_EQ(document.parts.size(), 1u);
    const AmxPart& part = document.parts.front();
    EXPECT_EQ(part.name, "Front");
    EXPECT_EQ(part.gid.patternGid, 5u);
    EXPECT_EQ(part.gid.text, "/tmp/front.amx");
    ASSERT_EQ(part.sewLines.size(), 3u);
    const AmxLine& curve = part.sewLines[1];
    ASSERT_EQ(curve.points.size(), 3u) << "the type-0 point is taken out of a sew line";
    EXPECT_EQ(curve.points[1].type, 3) << "type 5 becomes a Bezier control point";
    EXPECT_EQ(curve.points[0].type, 0);
    EXPECT_EQ(curve.gid.shapeGid, 22u);
    EXPECT_EQ(curve.mirGid.shapeGid, 32u);
    EXPECT_EQ(messages.shown.size(), 1u) << "the line child that is no point";

    ASSERT_EQ(part.internalShapes.size(), 2u);
    EXPECT_TRUE(part.internalShapes[0].isHole);
    EXPECT_FALSE(part.internalShapes[0].isClosed);
    const AmxInternalShape& point = part.internalShapes[1];
    EXPECT_EQ(point.foldAngle, 180.f);
    ASSERT_EQ(point.lines.front().points.size(), 2u);
    EXPECT_FLOAT_EQ(point.lines.front().points[1].x, 4.4f);
    EXPECT_EQ(point.lines.front().mirGid.shapeGid, 61u) << "the part has a mirrored copy";
}

TEST(AmxLoader, APlacedMirrorWithoutItsOwnPositionTakesTheNormalOnes)
{
    VeliraTest::RecordingMessageBoxService messages;
    AmxLoader loader;
    ASSERT_TRUE(loader.ReadDocument(kFile, "/tmp/front.amx"));
    const AmxPosition& position = loader.document.parts.front().positions.front();
    EXPECT_TRUE(position.normalPlaced);
    EXPECT_TRUE(position.mirrorPlaced);
    EXPECT_EQ(position.mirrorGid.patternGid, 13u);
    ASSERT_EQ(loader.document.placements.size(), 2u);
    EXPECT_EQ(loader.document.placements[1].normalGid.patternGid, 11u);
}

TEST(AmxLoader, SewingGroupsBecomeRecordsOfTheirTwoSides)
{
    VeliraTest::RecordingMessageBoxService messages;
    AmxLoader loader;
    ASSERT_TRUE(loader.ReadDocument(kFile, "/tmp/front.amx"));
    EXPECT_EQ(loader.document.sewingGroups.size(), 2u) << "a group without sides is kept";
    const std::vector<SewingRecord> records = loader.document.SewingRecords();
    ASSERT_EQ(records.size(), 1u);
    const SewingRecord& record = records.front();
    EXPECT_EQ(record.id.shapeGid, 71u);
    EXPECT_EQ(record.foldAngle, 90.f);
    EXPECT_EQ(record.sides[0].pattern.patternGid, 11u);
    EXPECT_FALSE(record.sides[0].onInternalShape);
    EXPECT_EQ(record.sides[0].startLine.shapeGid, 21u);
    EXPECT_EQ(record.sides[0].endPosition, 1.f);
    EXPECT_TRUE(record.sides[1].onInternalShape) << "its identity is an internal shape's";
    EXPECT_EQ(record.sides[1].internalShape.patternGid, 41u);
    EXPECT_TRUE(record.sides[1].direction);
    EXPECT_EQ(record.sides[1].endPosition, 0.25f);
}

TEST(AmxLoader, AMissingFileFailsQuietlyAndABrokenOneWithTheParseMessage)
{
    VeliraTest::RecordingMessageBoxService messages;
    AmxLoader missing;
    EXPECT_FALSE(missing.Load("/nonexistent/folder/front.amx"));
    EXPECT_TRUE(messages.shown.empty());
    AmxLoader broken;
    EXPECT_FALSE(broken.ReadDocument("<amx><parts>", "front.amx"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].request.text.endsWith(" - W14001"));
}
