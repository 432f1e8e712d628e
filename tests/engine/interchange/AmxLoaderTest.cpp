// Reading AMX files into their records: the size the view selects, the parts' sew lines and
// internal shapes, the placements and the sewing records.
#include "engine/interchange/AmxLoader.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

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

// Row 0 and column 1 of the view match the table entry of value 2, so the size read is 2. Of the
// three parts, "Layered" has that size but lies in layer 1, and "Other size" is of size 1, which
// leaves "Front" alone.
TEST(AmxLoader, OnlyThePartsOfTheViewedSizeAreReadWithTheirLinesNormalised)
{
    VeliraTest::RecordingMessageBoxService messages;
    AmxLoader loader;
    // The bytes come from kFile and the path is not opened here; it ends up as the text of the
    // part's identity, checked below.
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
    // The file gives this line four points and a child that is none. Without the type-0 point at
    // (9, 8) it keeps (10, 0), (10, 5) and (10, 10), so index 1 is the curve's control point and
    // not the dropped one.
    ASSERT_EQ(curve.points.size(), 3u) << "the type-0 point is taken out of a sew line";
    EXPECT_EQ(curve.points[1].type, 3) << "type 5 becomes a Bezier control point";
    // Types are renumbered for sew lines: the file's 1 becomes 0 and its 5 becomes 3. Notch and
    // button lines are not renumbered, so code that handles both must not compare their types
    // directly.
    EXPECT_EQ(curve.points[0].type, 0);
    EXPECT_EQ(curve.gid.shapeGid, 22u);
    EXPECT_EQ(curve.mirGid.shapeGid, 32u);
    // The unknown child costs one message and nothing else: the load succeeds and the line around
    // it keeps its points.
    EXPECT_EQ(messages.shown.size(), 1u) << "the line child that is no point";

    // Shapes from internallines and from internalpnt share one list, here in the order of the
    // file, so the single point comes second.
    ASSERT_EQ(part.internalShapes.size(), 2u);
    EXPECT_TRUE(part.internalShapes[0].isHole);
    // Being a hole does not make a shape closed: this one is a single stretch from (2, 2) to (4,
    // 2) whose ends do not meet.
    EXPECT_FALSE(part.internalShapes[0].isClosed);
    const AmxInternalShape& point = part.internalShapes[1];
    EXPECT_EQ(point.foldAngle, 180.f);
    // A lone internal point is stored as a short line of two points, so code that walks the lines
    // of a shape needs no case of its own for it. The second one lies 0.6 to the left of the
    // file's x: 5 becomes 4.4.
    ASSERT_EQ(point.lines.front().points.size(), 2u);
    EXPECT_FLOAT_EQ(point.lines.front().points[1].x, 4.4f);
    // The element gives one number, 61, and none for the mirror, so the mirror identity repeats
    // the shape's own.
    EXPECT_EQ(point.lines.front().mirGid.shapeGid, 61u) << "the part has a mirrored copy";
}

// The entry's mirrorPos is numbered 13, which no position in the file carries: the part's own says
// 12. The mirror is therefore matched through the normalPos of the same entry, number 11, and its
// number replaces the position's, 12 becoming 13.
TEST(AmxLoader, APlacedMirrorWithoutItsOwnPositionTakesTheNormalOnes)
{
    VeliraTest::RecordingMessageBoxService messages;
    AmxLoader loader;
    ASSERT_TRUE(loader.ReadDocument(kFile, "/tmp/front.amx"));
    const AmxPosition& position = loader.document.parts.front().positions.front();
    EXPECT_TRUE(position.normalPlaced);
    EXPECT_TRUE(position.mirrorPlaced);
    EXPECT_EQ(position.mirrorGid.patternGid, 13u);
    // One arrangement entry gives two placements, the normal one at index 0 and the mirrored one
    // at index 1.
    ASSERT_EQ(loader.document.placements.size(), 2u);
    // The mirrored placement also remembers the normal number of its entry, which is what ties it
    // to the position of the part.
    EXPECT_EQ(loader.document.placements[1].normalGid.patternGid, 11u);
}

TEST(AmxLoader, SewingGroupsBecomeRecordsOfTheirTwoSides)
{
    VeliraTest::RecordingMessageBoxService messages;
    AmxLoader loader;
    ASSERT_TRUE(loader.ReadDocument(kFile, "/tmp/front.amx"));
    // Reading keeps both groups, but SewingRecords() passes over the one without sides, so two
    // groups here give one record below. Indices into the two lists must not be mixed.
    EXPECT_EQ(loader.document.sewingGroups.size(), 2u) << "a group without sides is kept";
    const std::vector<SewingRecord> records = loader.document.SewingRecords();
    ASSERT_EQ(records.size(), 1u);
    const SewingRecord& record = records.front();
    // The record takes the number of its group, 71, as its identity.
    EXPECT_EQ(record.id.shapeGid, 71u);
    EXPECT_EQ(record.foldAngle, 90.f);
    // The pattern of a side is its posId, 11, and not its partsId, 5: a record names one placed
    // copy of the part, so that the front can be sewn to its own mirror.
    EXPECT_EQ(record.sides[0].pattern.patternGid, 11u);
    EXPECT_FALSE(record.sides[0].onInternalShape);
    // The number 21 is that of an outline sew line, and the two segments with the ratios 0 and 1
    // cover it from end to end.
    EXPECT_EQ(record.sides[0].startLine.shapeGid, 21u);
    EXPECT_EQ(record.sides[0].endPosition, 1.f);
    EXPECT_TRUE(record.sides[1].onInternalShape) << "its identity is an internal shape's";
    // The side's gid, 41, names the internallines element, while its segments name the line inside
    // by its mirror number, 52.
    EXPECT_EQ(record.sides[1].internalShape.patternGid, 41u);
    EXPECT_TRUE(record.sides[1].direction);
    // The ratios already fall from 0.5 to 0.25 on one line, so this reversed side keeps them in
    // the order of the file and ends at the second.
    EXPECT_EQ(record.sides[1].endPosition, 0.25f);
}

// A reversed side runs backwards from its first segment to its second, as the file walks it; where
// both lie on one line in its forward order, the side is that stretch of the line, run from the
// second back to the first: from the first backwards it would go round the rest of the outline.
TEST(AmxLoader, AReversedSideOfOneLineRunsBackOverTheStretchItsSegmentsName)
{
    // The segments are the XML of the second side, and the four numbers are the ends its record
    // must hold. The second and third cases name the same stretch in opposite order and must give
    // the same record, running from 0.5 back to 0.25.
    const struct
    {
        const char* what;
        const char* segments;
        bool reversed;
        quint32 startLine;
        float start;
        quint32 endLine;
        float end;
    } cases[] = {
        {"a whole line reversed", R"(<s gid="22" ratio="0"/><s gid="22" ratio="1"/>)", true, 22, 1.f, 22, 0.f},
        {"part of a line reversed", R"(<s gid="22" ratio="0.25"/><s gid="22" ratio="0.5"/>)", true, 22, 0.5f, 22,
         0.25f},
        {"a line walked backwards", R"(<s gid="22" ratio="0.5"/><s gid="22" ratio="0.25"/>)", true, 22, 0.5f, 22,
         0.25f},
        {"two lines reversed", R"(<s gid="23" ratio="0.5"/><s gid="21" ratio="0.5"/>)", true, 23, 0.5f, 21, 0.5f},
        {"a whole line forward", R"(<s gid="22" ratio="0"/><s gid="22" ratio="1"/>)", false, 22, 0.f, 22, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VeliraTest::RecordingMessageBoxService messages;
        AmxLoader loader;
        // The first side is the same in each case and serves to make the group complete, since a
        // record needs two sides. The document has neither sizes nor parts: records are built from
        // the sewing element alone.
        const QByteArray file = QByteArray("<amx><sewing><group gid=\"71\"><side posId=\"11\"><s gid=\"22\" "
                                           "ratio=\"0\"/><s gid=\"22\" ratio=\"1\"/></side><side posId=\"12\"") +
                                (c.reversed ? " isReverse=\"true\">" : ">") + c.segments +
                                "</side></group></sewing></amx>";
        ASSERT_TRUE(loader.ReadDocument(file, "/tmp/front.amx"));
        const std::vector<SewingRecord> records = loader.document.SewingRecords();
        ASSERT_EQ(records.size(), 1u);
        const SewingRecordSide& side = records.front().sides[1];
        EXPECT_EQ(side.direction, c.reversed);
        EXPECT_EQ(side.startLine.shapeGid, c.startLine);
        EXPECT_EQ(side.startPosition, c.start);
        EXPECT_EQ(side.endLine.shapeGid, c.endLine);
        EXPECT_EQ(side.endPosition, c.end);
    }
}

// A missing or damaged file shows nothing itself: its refusal says in words what is wrong with it,
// for XML that does not parse where the parser stopped and why.
TEST(AmxLoader, AMissingOrBrokenFileIsRefusedInWords)
{
    // One recorder serves each load of the test, so the check at the end covers the missing file,
    // the folder and the broken documents together.
    VeliraTest::RecordingMessageBoxService messages;
    AmxLoader missing;
    // A caller has to handle both outcomes of a failed load: false with an empty refusal, as here,
    // and false with a text to show, as for the folder below.
    EXPECT_FALSE(missing.Load("/nonexistent/folder/front.amx"));
    // The caller's own failure text is all a missing file gets.
    EXPECT_TRUE(missing.Refusal().isEmpty());
    // A folder is there but cannot be read as a file.
    const QTemporaryDir folder;
    AmxLoader unreadable;
    EXPECT_FALSE(unreadable.Load(folder.path()));
    // Only the beginning is compared, which leaves the reason after the line break open.
    EXPECT_TRUE(unreadable.Refusal().startsWith(QStringLiteral("Cannot read file ") + folder.path() + ":\n"))
        << unreadable.Refusal().toStdString();
    const struct
    {
        const char* what;
        QByteArray file;
        const char* refusal;
    } broken[] = {
        {"cut short", "<amx><parts>", "Parse error at line 1, column 12:\nPremature end of document. - W14001"},
        {"a tag closed by another", "<amx>\n  <parts size=\"1\">\n  </part>\n</amx>",
         "Parse error at line 3, column 9:\nOpening and ending tag mismatch. - W14001"},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.what);
        AmxLoader loader;
        // The path handed in does not appear in the refusal of a document that fails to parse,
        // which is compared as a whole below.
        EXPECT_FALSE(loader.ReadDocument(c.file, "front.amx"));
        EXPECT_EQ(loader.Refusal(), QString::fromLatin1(c.refusal));
    }
    EXPECT_TRUE(messages.shown.empty());
}

namespace {

// A file of one part of size 1 with the children given.
QByteArray OnePart(const QByteArray& attributes, const QByteArray& children, const QByteArray& rest = "")
{
    // The single table entry and the view agree on size 1, so the part is read whatever the
    // arguments are. The attributes are spliced into the opening tag and must not repeat size,
    // layer, loopStat or gid, as XML refuses a doubled attribute. The rest comes after the part,
    // where image sources and arrangements must stand to find it.
    return "<amx><size><indexes><e row=\"0\" col=\"0\" value=\"1\"/></indexes></size>"
           "<views><view curSizeRowIdx=\"0\" curSizeColIdx=\"0\"/></views>"
           "<parts size=\"1\" layer=\"0\" loopStat=\"1\" gid=\"5\" " +
           attributes + ">" + children + "</parts>" + rest + "</amx>";
}

// One sew line of two plain points, without a mirror number. Neighbouring segments count as joined
// when the end of one is written with the same numbers as the start of the next.
QByteArray Segment(float x0, float y0, float x1, float y1, int gid = 1)
{
    const auto n = [](float v) { return QByteArray::number(double(v)); };
    return "<g gid=\"" + QByteArray::number(gid) + "\"><l><startpt x=\"" + n(x0) + "\" y=\"" + n(y0) +
           "\" type=\"1\"/><pt x=\"" + n(x1) + "\" y=\"" + n(y1) + "\" type=\"1\"/></l></g>";
}

} // namespace

TEST(AmxLoader, TheSizeTableAndTheViewChooseTheSize)
{
    struct Case
    {
        const char* name;
        QByteArray file;
        qint32 size;
        int messages;
    };
    // Row 0 and column 0 appear twice, with the values 3 and 4, so the result tells which of two
    // matches counts.
    const QByteArray table = "<size><indexes><e row=\"0\" col=\"0\" value=\"3\"/><e row=\"0\" col=\"0\" value=\"4\"/>"
                             "<e row=\"1\" col=\"0\" value=\"5\"/></indexes></size>";
    // Absent attributes read as 0: the bare view asks for row 0 and column 0, and a view with row
    // 1 alone finds the entry of value 5. The lookup happens while the view is read, so a table
    // that comes later does not help. A failed lookup leaves -1 and shows a message; without a
    // view there is no lookup and no message.
    const Case cases[] = {
        {"the later of two matches",
         "<amx>" + table + "<views><view curSizeRowIdx=\"0\" curSizeColIdx=\"0\"/></views></amx>", 4, 0},
        {"a row that matches with a column that does not",
         "<amx>" + table + "<views><view curSizeRowIdx=\"1\" curSizeColIdx=\"2\"/></views></amx>", -1, 1},
        {"a comment is an entry of zeros",
         "<amx><size><indexes><!-- a comment --></indexes></size><views><view/></views></amx>", 0, 0},
        {"views before the size table", "<amx><views><view/></views>" + table + "</amx>", -1, 1},
        {"no views at all", "<amx>" + table + "</amx>", -1, 0},
        {"only the first view is read",
         "<amx>" + table + "<views><view curSizeRowIdx=\"1\"/><view curSizeRowIdx=\"0\"/></views></amx>", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeliraTest::RecordingMessageBoxService messages;
        AmxLoader loader;
        // A size that cannot be found does not fail the load, so the message is the sign of it.
        ASSERT_TRUE(loader.ReadDocument(c.file, "front.amx"));
        EXPECT_EQ(loader.document.currentSize, c.size);
        // This has to stop the case on a wrong count, because the text of the first message is
        // read below.
        ASSERT_EQ(int(messages.shown.size()), c.messages);
        if (c.messages > 0) {
            EXPECT_EQ(messages.shown[0].request.text, "Failed to load Size data.");
        }
    }
    // Without a view only a part of size -1 is read; a tag in other letters is not a part.
    AmxLoader unsized;
    // The size stays at -1 here, so the part of size 0 is left out. The last one has the right
    // size but no loopStat and is left out as well.
    ASSERT_TRUE(
        unsized.ReadDocument("<amx><parts size=\"-1\" loopStat=\"1\" gid=\"1\"/><Parts size=\"-1\" loopStat=\"1\"/>"
                             "<parts size=\"0\" loopStat=\"1\"/><parts size=\"-1\"/></amx>",
                             "front.amx"));
    ASSERT_EQ(unsized.document.parts.size(), 1u);
    EXPECT_EQ(unsized.document.parts[0].gid.patternGid, 1u);
}

// The same three points, of types 1, 5 and 0, go into each kind of line, so the differences
// between the lists of types below come from the reader and not from the input.
TEST(AmxLoader, APartKeepsItsLinesNotchesButtonsLinkMarksAndBaseImages)
{
    VeliraTest::RecordingMessageBoxService messages;
    const QByteArray points = "<startpt x=\"0\" y=\"0\" type=\"1\"/><pt x=\"1\" y=\"2\" type=\"5\"/>"
                              "<pt x=\"3\" y=\"0\" type=\"0\"/>";
    AmxLoader loader;
    // The unknown children of the notch, the button and the link mark are passed over in silence,
    // unlike an unknown child among the points of a line, which shows a message.
    ASSERT_TRUE(loader.ReadDocument(
        OnePart("name=\"Sleeve\"",
                "<line>" + points + "</line>" + "<sewlines>" + "<g gid=\"2\"><l>" + points + "</l></g></sewlines>" +
                    "<notch><line>" + points +
                    "</line><ellipse x=\"1\" y=\"1\" width=\"2\"/>"
                    "<ellipse x=\"4\" y=\"5\" width=\"6\"/><other/></notch><notch/>"
                    "<button><unibutton><line>" +
                    points +
                    "</line><ellipse x=\"7\" y=\"8\" width=\"10\" height=\"8\"/>"
                    "</unibutton><bead/><unibutton><ellipse x=\"1\" y=\"1\" width=\"10\" height=\"10\"/></unibutton>"
                    "</button>"
                    "<linkmark><line>" +
                    points + "</line><line>" + points +
                    "</line><pt/></linkmark><linkmark/>"
                    "<baseimage imageid=\"3\" isVisibleNormal=\"true\" width=\"20\" height=\"10\" gid=\"-4\" "
                    "mirrorGid=\"9\" boxAngle=\"30\" x=\"2\" y=\"3\" textureAngle=\"45\"/>"),
        "front.amx"));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(loader.document.parts.size(), 1u);
    const AmxPart& part = loader.document.parts[0];
    const auto types = [](const AmxLine& line) {
        std::vector<qint32> out;
        for (const AmxPoint& point : line.points)
            out.push_back(point.type);
        return out;
    };
    ASSERT_EQ(part.lines.size(), 1u);
    EXPECT_EQ(part.lines[0].kind, AmxPartLine);
    EXPECT_EQ(types(part.lines[0]), (std::vector<qint32>{0, 3, 0})) << "a part line keeps its type-0 point";
    ASSERT_EQ(part.sewLines.size(), 1u);
    EXPECT_EQ(types(part.sewLines[0]), (std::vector<qint32>{0, 3})) << "a sew line loses it";

    ASSERT_EQ(part.notches.size(), 2u) << "a notch without children is kept";
    EXPECT_EQ(part.notches[0].x, 4.f) << "the later ellipse wins";
    EXPECT_EQ(part.notches[0].y, 5.f);
    // The radius is half the width of the ellipse: 6 gives 3. The first ellipse, of width 2, would
    // have given 1.
    EXPECT_EQ(part.notches[0].radius, 3.f);
    ASSERT_EQ(part.notches[0].lines.size(), 1u);
    EXPECT_EQ(part.notches[0].lines[0].kind, AmxNotchLine);
    EXPECT_EQ(types(part.notches[0].lines[0]), (std::vector<qint32>{1, 5, 0})) << "notches keep the file's types";

    // Each unibutton makes a button of its own, and the bead between them makes none.
    ASSERT_EQ(part.buttons.size(), 2u);
    EXPECT_TRUE(part.buttons[0].isEllipse);
    // Width 10 and height 8 differ, so the shape counts as an ellipse and its size is not in the
    // radius. The second button is 10 by 10 and gets half of that, 5.
    EXPECT_EQ(part.buttons[0].radius, 0.f) << "an oval button has no radius";
    EXPECT_EQ(part.buttons[0].x, 7.f);
    EXPECT_EQ(part.buttons[0].lines.size(), 1u);
    EXPECT_EQ(types(part.buttons[0].lines[0]), (std::vector<qint32>{1, 5, 0}));
    EXPECT_EQ(part.buttons[1].radius, 5.f);

    // A link mark is a plain list of lines, and one without children stays as an empty list. Code
    // that takes its first line has to check for that.
    ASSERT_EQ(part.linkMarks.size(), 2u);
    ASSERT_EQ(part.linkMarks[0].size(), 2u);
    EXPECT_EQ(part.linkMarks[0][0].kind, AmxLinkMarkLine);
    EXPECT_EQ(types(part.linkMarks[0][1]), (std::vector<qint32>{0, 3, 0}));
    EXPECT_TRUE(part.linkMarks[1].empty());

    ASSERT_EQ(part.baseImages.size(), 1u);
    const AmxBaseImage& image = part.baseImages[0];
    EXPECT_EQ(image.imageid, 3);
    EXPECT_TRUE(image.isVisibleNormal);
    EXPECT_FALSE(image.isVisibleMirror);
    EXPECT_EQ(image.width, 20.f);
    EXPECT_EQ(image.gid.patternGid, 0u) << "a negative number is no unsigned one";
    EXPECT_EQ(image.mirrorGid.patternGid, 9u);
    EXPECT_EQ(image.boxAngle, 30.f);
    EXPECT_EQ(image.source.textureAngle, 45.f);
    // The texture angle comes from the baseimage element itself, but the file name comes from an
    // imagesrc element, and this document has none.
    EXPECT_TRUE(image.source.filename.isEmpty());
}

TEST(AmxLoader, TheSewLinesAlongTheMirrorLineOfAHalfPartBecomeOneFoldLine)
{
    struct Expected
    {
        float x0, y0, x1, y1;
        bool fold;
    };
    struct Case
    {
        const char* name;
        QByteArray attributes;
        QByteArray sewLines;
        std::vector<Expected> lines;
    };
    // In the first case the pieces from y 0 to 10 and from 10 to 20 lie along the mirror line and
    // become one line from 0 to 20, while the third, which leaves for x 10, stays as it is. The
    // last case has the same two pieces, but "True" does not count as "true", so nothing is
    // joined.
    const Case cases[] = {
        {"forwards",
         "isSetMirror=\"true\" mirrorX1=\"0\" mirrorY1=\"0\" mirrorX2=\"0\" mirrorY2=\"20\"",
         Segment(0, 0, 0, 10, 1) + Segment(0, 10, 0, 20, 2) + Segment(0, 20, 10, 20, 3),
         {{0, 0, 0, 20, true}, {0, 20, 10, 20, false}}},
        {"backwards",
         "isSetMirror=\"true\" mirrorX1=\"0\" mirrorY1=\"10\" mirrorX2=\"0\" mirrorY2=\"50\"",
         Segment(0, -10, 0, 0, 1) + Segment(0, 0, 0, 10, 2),
         {{0, -10, 0, 10, true}}},
        {"a fold segment alone",
         "isSetMirror=\"true\" mirrorX1=\"10\" mirrorY1=\"0\" mirrorX2=\"10\" mirrorY2=\"5\"",
         Segment(0, 0, 10, 0, 1) + Segment(10, 0, 10, 5, 2),
         {{0, 0, 10, 0, true}, {10, 0, 10, 5, false}}},
        {"a flag in other letters",
         "isSetMirror=\"True\" mirrorX1=\"0\" mirrorY1=\"0\" mirrorX2=\"0\" mirrorY2=\"20\"",
         Segment(0, 0, 0, 10, 1) + Segment(0, 10, 0, 20, 2),
         {{0, 0, 0, 10, false}, {0, 10, 0, 20, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AmxLoader loader;
        ASSERT_TRUE(loader.ReadDocument(OnePart(c.attributes, "<sewlines>" + c.sewLines + "</sewlines>"), "half.amx"));
        ASSERT_EQ(loader.document.parts.size(), 1u);
        const std::vector<AmxLine>& lines = loader.document.parts[0].sewLines;
        // The loop below indexes both lists with one counter, so a difference in length has to
        // stop the case here.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            // A joined line keeps just its outer ends: the point at which its pieces met is gone.
            ASSERT_EQ(lines[i].points.size(), 2u);
            EXPECT_EQ(lines[i].points[0].x, c.lines[i].x0);
            EXPECT_EQ(lines[i].points[0].y, c.lines[i].y0);
            EXPECT_EQ(lines[i].points[1].x, c.lines[i].x1);
            EXPECT_EQ(lines[i].points[1].y, c.lines[i].y1);
            EXPECT_EQ(lines[i].isFoldLine, c.lines[i].fold);
        }
    }
    // The merged line takes the identities of the last line of the chain.
    AmxLoader loader;
    ASSERT_TRUE(loader.ReadDocument(OnePart(cases[0].attributes, "<sewlines>" + cases[0].sewLines + "</sewlines>"),
                                    "half.amx"));
    // The pieces numbered 1 and 2 were joined, so the number 1 no longer names a sew line of this
    // part.
    EXPECT_EQ(loader.document.parts[0].sewLines[0].gid.shapeGid, 2u);
}

TEST(AmxLoader, TexturesFollowTheirEntryAndFilesAreLookedForBesideTheFile)
{
    QTemporaryDir folder;
    // The picture holds plain text, which is enough: its path is kept because the file exists, not
    // because it can be decoded. The file missing.png is not written, so names that lead to it
    // must come out empty.
    QFile picture(folder.filePath("denim.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("not read");
    picture.close();
    // Two base images share the image number 2, and the second position has no number. The
    // imagesrc elements stand after the part, as they fill in base images that have already been
    // read.
    const QByteArray file = OnePart(
        "", "<pos gid=\"7\"/><pos/><baseimage imageid=\"2\"/><baseimage imageid=\"2\"/><baseimage imageid=\"3\"/>",
        "<imagesrc id=\"2\" filename=\"denim.png\"/><imagesrc id=\"3\" filename=\"missing.png\"/>"
        "<arrangement>"
        "<a><texture path=\"denim.png\" translationX=\"1\" scaleX=\"2\" angle=\"90\"/>"
        "<normalPos gid=\"7\" visible=\"true\" placement=\"Body_Front\" orientation=\"170\" offset=\"60\"/>"
        "<mirrorPos gid=\"8\" visible=\"true\"/></a>"
        "<b><normalPos gid=\"7\"/><texture path=\"/missing.png\"/><mirrorPos gid=\"9\"/></b>"
        "<c><mirrorPos gid=\"10\" visible=\"true\"/></c>"
        "</arrangement>");
    const QString path = folder.filePath("front.amx");
    QFile amx(path);
    ASSERT_TRUE(amx.open(QIODevice::WriteOnly));
    amx.write(file);
    // Closing writes out what QFile still buffers; without it the load could find a file cut
    // short.
    amx.close();

    AmxLoader loader;
    ASSERT_TRUE(loader.Load(path));
    const std::vector<AmxPlacement>& placements = loader.document.placements;
    // The first two entries give two placements each and the last gives one, so 0 and 1 belong to
    // a, 2 and 3 to b, and 4 to c.
    ASSERT_EQ(placements.size(), 5u);
    ASSERT_NE(placements[0].texture, nullptr);
    EXPECT_EQ(placements[0].texture, placements[1].texture) << "one texture for both placements of the entry";
    // The two placements are the only owners of the texture; a further reference kept by the
    // loader would show here.
    EXPECT_EQ(placements[0].texture.use_count(), 2);
    EXPECT_EQ(placements[0].texture->path, folder.filePath("denim.png"));
    EXPECT_EQ(placements[0].texture->scaleX, 2.f);
    EXPECT_EQ(placements[0].texture->angle, 90.f);
    EXPECT_EQ(placements[0].placement, "Body_Front");
    EXPECT_EQ(placements[0].orientation, 170.f);
    EXPECT_EQ(placements[0].offset, 60);
    EXPECT_EQ(placements[1].GetNormalGID().patternGid, 7u);
    // An entry is read from top to bottom, and a placement takes the texture seen so far. In entry
    // b it stands between the two, so the mirrored placement alone gets it.
    EXPECT_EQ(placements[2].texture, nullptr) << "a texture after the placement is not its own";
    ASSERT_NE(placements[3].texture, nullptr);
    // The texture object is kept even though no file was found for it, so an empty path and a null
    // texture are two different cases for a caller.
    EXPECT_TRUE(placements[3].texture->path.isEmpty()) << "an absolute path is joined to the folder too";
    // Entry c has no normalPos, so its mirrored placement has 0 for the normal number.
    EXPECT_EQ(placements[4].normalGid.patternGid, 0u);
    EXPECT_TRUE(placements[4].normalGid.flag2);
    EXPECT_EQ(placements[4].orientation, 0.f) << "an absent orientation reads as 0";

    const AmxPart& part = loader.document.parts[0];
    EXPECT_EQ(part.baseImages[0].source.filename, folder.filePath("denim.png"));
    EXPECT_EQ(part.baseImages[1].source.filename, folder.filePath("denim.png"));
    EXPECT_TRUE(part.baseImages[2].source.filename.isEmpty());
    // The visible mirror with no normal placement before it falls to the position without number.
    EXPECT_TRUE(part.positions[0].normalPlaced);
    // Entry b also names the normal number 7, with the mirror 9, but is not marked visible, so the
    // 8 of entry a stays.
    EXPECT_EQ(part.positions[0].mirrorGid.patternGid, 8u);
    EXPECT_FALSE(part.positions[1].normalPlaced);
    EXPECT_TRUE(part.positions[1].mirrorPlaced);
    EXPECT_EQ(part.positions[1].mirrorGid.patternGid, 10u);
}

// The picture exists beside the file and the numbers agree, so the order of the elements is what
// leaves the name empty: an image source is applied to the parts read before it.
TEST(AmxLoader, ImageSourcesBeforeThePartsSetNothing)
{
    QTemporaryDir folder;
    QFile picture(folder.filePath("print.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    const QString path = folder.filePath("front.amx");
    QFile amx(path);
    ASSERT_TRUE(amx.open(QIODevice::WriteOnly));
    // Without a size table and a view the size stays at -1, which is why the part gives that as
    // its own.
    amx.write("<amx><imagesrc id=\"2\" filename=\"print.png\"/><parts size=\"-1\" loopStat=\"1\"><baseimage "
              "imageid=\"2\"/></parts></amx>");
    amx.close();
    AmxLoader loader;
    ASSERT_TRUE(loader.Load(path));
    ASSERT_EQ(loader.document.parts.size(), 1u);
    EXPECT_TRUE(loader.document.parts[0].baseImages[0].source.filename.isEmpty());
}

// The internallines element has no number and reads as 0, and so does the first side, so the two
// match. The second side's 3 matches no internal shape and lies on the outline. Elsewhere a side
// numbered 0 is an outline side too, as long as no shape has that number.
TEST(AmxLoader, SidesWithoutANumberLieOnAnInternalShapeWithoutOne)
{
    AmxLoader loader;
    // The group and its sides are written here with other tags than in kFile, g and s, and are
    // read all the same: their place under the sewing element decides.
    ASSERT_TRUE(loader.ReadDocument(
        OnePart("", "<internallines/>", "<sewing><g><s posId=\"1\"/><s posId=\"2\" gid=\"3\"/></g></sewing>"),
        "front.amx"));
    // With at(), a missing group ends the test with an exception instead of reading past the end.
    const std::vector<AmxSewingLine>& sides = loader.document.sewingGroups.at(0).sewingLines;
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_TRUE(sides[0].isOnInternalShape);
    EXPECT_FALSE(sides[1].isOnInternalShape);
}
