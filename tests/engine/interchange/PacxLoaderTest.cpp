// Reading PacX files into their records: both outline forms, sizes, the checks that drop a pattern
// and the quarter turn of the instances.
#include "engine/interchange/PacxLoader.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QStringList>

#include <cmath>

using namespace Velira;

namespace {

// A version-2 square of four lines over one point list per size; lastLine names the indices of
// the fourth line.
QByteArray Square(const QByteArray& lastLine = "3,0", const QByteArray& pattern = "")
{
    // The version-2 form writes a line as indices into the point lists, so "0,1" becomes two
    // PointIndex elements and the same text serves the S and the M corners. The kind written is 0
    // for every line made here.
    const auto line = [](int gid, const QByteArray& indices) {
        QByteArray text = "<Line GID=\"" + QByteArray::number(gid) + "\" Type=\"0\">";
        for (const QByteArray& index : indices.split(','))
            text += "<PointIndex Index=\"" + index + "\"/>";
        return text + "</Line>";
    };
    // The corners run 0, 1, 2, 3 around a side of 10 for S and of 12 for M, and the lines join
    // them in that order, so the default fourth line "3,0" closes the loop. Several tests cut into
    // this text with replace(), which changes nothing when its search text is not found. Changing
    // the spelling, the attribute order or the spacing here can therefore turn such a test into
    // one that reads the plain square.
    return "<PacX Version=\"2.0\" CurrentSize=\"S\"><Pattern>"
           "<Instance GID=\"7\" PatternName=\"Front\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"10\" Y=\"0\"/>"
           "<BoundaryShape>"
           "<PointList Size=\"S\"><Point X=\"0\" Y=\"0\"/><Point X=\"10\" Y=\"0\"/><Point X=\"10\" Y=\"10\"/>"
           "<Point X=\"0\" Y=\"10\"/></PointList>"
           "<PointList Size=\"M\"><Point X=\"0\" Y=\"0\"/><Point X=\"12\" Y=\"0\"/><Point X=\"12\" Y=\"12\"/>"
           "<Point X=\"0\" Y=\"12\"/></PointList>" +
           line(1, "0,1") + line(2, "1,2") + line(3, "2,3") + line(4, lastLine) + "</BoundaryShape>" + pattern +
           "</Pattern></PacX>";
}

// Keeps the order in which the messages were shown, so comparing the result with a list checks
// their number, order and exact wording together.
QStringList Texts(const VeliraTest::RecordingMessageBoxService& messages)
{
    QStringList texts;
    for (const auto& shown : messages.shown)
        texts << shown.request.text;
    return texts;
}

} // namespace

TEST(PacxLoader, AVersion2SquareSharesItsPointsAndKeepsOnlyEachLineStart)
{
    // The recorder is not handed to the loader, yet it receives what the loader shows, so it has
    // to exist before Read or Load runs.
    VeliraTest::RecordingMessageBoxService messages;
    // The second argument chooses the outline form: true keeps the end point of each line, false
    // drops it because the next line starts there.
    PacxLoader kept(nullptr, true);
    ASSERT_TRUE(kept.Read(Square(), "front.pacx", "tag"));
    const BoundaryShapeElement& full = kept.document.patterns.front().boundaryShape;
    ASSERT_EQ(full.lines.size(), 4u);
    EXPECT_TRUE(full.closed);
    // This compares the shared handles and not the coordinates: index 1 must lead to one point
    // object held by both lines, so that a change made through one line is seen through the other.
    EXPECT_EQ(full.lines[0].points[1], full.lines[1].points[0]) << "lines share the merged points";
    EXPECT_EQ(full.lines[0].gid.shapeGid, 1u);
    EXPECT_EQ(full.lines[0].gid.text, "tag");

    PacxLoader trimmed(nullptr, false);
    ASSERT_TRUE(trimmed.Read(Square(), "front.pacx", "tag"));
    // Two points minus the shared end leaves one. That holds for the fourth line too, whose end,
    // index 0, is the start of the first line.
    for (const LineElement& line : trimmed.document.patterns.front().boundaryShape.lines)
        EXPECT_EQ(line.points.size(), 1u);
    // The names follow the order of the point lists in the file, and CurrentSize="S" selects the
    // first of them, index 0.
    EXPECT_EQ(trimmed.document.sizeNames, (QStringList{"S", "M"}));
    EXPECT_EQ(trimmed.document.currentSizeIndex, 0u);
    const InstanceElement& instance = trimmed.document.patterns.front().instances.front();
    EXPECT_EQ(instance.gid.patternGid, 7u);
    EXPECT_EQ(instance.patternName, "Front");
    // The matrix holds the translation at m[6] and m[7], taken from the X and Y attributes of the
    // instance.
    EXPECT_EQ(instance.matrix.m[6], 10.f);
    EXPECT_TRUE(messages.shown.empty()) << Texts(messages).join("|").toStdString();
}

// The only line of an outline ends where it starts: the trimmed form keeps its start and its two
// control points, as it does for every line followed by another, and the full form all four.
TEST(PacxLoader, TheOnlyLineOfAnOutlineLosesTheEndItSharesWithItsOwnStart)
{
    VeliraTest::RecordingMessageBoxService messages;
    for (const bool keepEnds : {false, true}) {
        SCOPED_TRACE(keepEnds ? "full" : "trimmed");
        PacxLoader loader(nullptr, keepEnds);
        // The path is relative, so the test depends on the directory it is run from.
        ASSERT_TRUE(loader.Load(QStringLiteral("tests/fixtures/pacx/one-curve-loops.pacx"), "tag"));
        ASSERT_EQ(loader.document.patterns.size(), 1u);
        const PatternElement& pattern = loader.document.patterns.front();
        ASSERT_EQ(pattern.internalShapes.size(), 1u);
        // The fixture has one curve as its outline and another as an internal shape; both must
        // follow the same rule, so one loop checks them.
        for (const std::vector<LineElement>* lines : {&pattern.boundaryShape.lines, &pattern.internalShapes[0].lines}) {
            ASSERT_EQ(lines->size(), 1u);
            const std::vector<SharedPoint>& points = lines->front().points;
            // A cubic curve has a start, two control points and an end: four points in the full
            // form, three once the end is dropped.
            ASSERT_EQ(points.size(), keepEnds ? 4u : 3u);
            // In the full form the last and first entries must be the same shared point. In the
            // trimmed form the last entry is a control point, so its coordinates must differ from
            // the start; equal ones would mean that the end was still there.
            if (keepEnds)
                EXPECT_EQ(points.back(), points.front());
            else
                EXPECT_NE(vec2(points.back()->x, points.back()->y), vec2(points.front()->x, points.front()->y));
        }
    }
    EXPECT_TRUE(messages.shown.empty()) << Texts(messages).join("|").toStdString();
}

TEST(PacxLoader, EveryPointCarriesItsSizesAndTakesTheSelectedOne)
{
    VeliraTest::RecordingMessageBoxService messages;
    PacxLoader loader(nullptr, false);
    ASSERT_TRUE(loader.Read(Square(), "front.pacx", "tag"));
    PacxDocument& document = loader.document;
    const PointElement& corner = *document.patterns.front().boundaryShape.lines[2].points.front();
    ASSERT_EQ(corner.sizes.size(), 2u);
    // The entries of sizes stand in the same order as sizeNames, so index 1 is M.
    EXPECT_EQ(corner.sizes[1], vec2(12, 12));
    EXPECT_EQ(vec2(corner.x, corner.y), vec2(10, 10));
    // Selecting a size writes new coordinates into the existing points; nothing is read from the
    // file again and the lines keep their points.
    document.SelectSize(1);
    EXPECT_EQ(vec2(corner.x, corner.y), vec2(12, 12));
}

TEST(PacxLoader, AnOpenOutlineOrAnIndexPastThePointsDropsThePattern)
{
    VeliraTest::RecordingMessageBoxService messages;
    PacxLoader open(nullptr, false);
    // Ending the fourth line at index 1 puts its end at (10, 0) while the first line starts at (0,
    // 0). The indices themselves are valid, so it is the closing check that drops the pattern.
    EXPECT_FALSE(open.Read(Square("3,1"), "front.pacx", "tag"));
    EXPECT_EQ(Texts(messages),
              (QStringList{"BoundayShape is not closed - Pattern Name : Front , Pattern's instance GID List : 7"}));

    // The recorder still holds the message of the first load, which would otherwise stand ahead of
    // the one expected next.
    messages.shown.clear();
    PacxLoader past(nullptr, false);
    // Each list has four points, so 3 is the last usable index and 4 the first one past the end.
    // The 4 in the message is the GID of the line, which here happens to equal the bad index.
    EXPECT_FALSE(past.Read(Square("3,4"), "front.pacx", "tag"));
    EXPECT_EQ(Texts(messages), (QStringList{"PacX Spec Violation - Line GID : 4"}));
}

TEST(PacxLoader, ADroppedPatternBesideAGoodOneIsReported)
{
    VeliraTest::RecordingMessageBoxService messages;
    // This instance has no GID, and the message therefore reports GID = 0. The missing attribute
    // costs the whole pattern, not just the instance.
    const QByteArray bad = "<Pattern><Instance PatternName=\"Back\"/></Pattern>";
    QByteArray file = Square();
    file.replace("</PacX>", bad + "</PacX>");
    PacxLoader loader(nullptr, false);
    // Read succeeds as long as one pattern remains. The closing message about patterns not
    // properly loaded belongs to this mixed case: when the sole pattern of a file is dropped, as
    // in the open outline above, only its own message appears.
    EXPECT_TRUE(loader.Read(file, "front.pacx", "tag"));
    EXPECT_EQ(loader.document.patterns.size(), 1u);
    EXPECT_EQ(Texts(messages), (QStringList{"Unknown Attribute - GID, GID = 0, Element = Instance",
                                            "Some patterns are not properly loaded."}));
}

TEST(PacxLoader, Version1LinesCarryTheirPointsAndAKindThatDoesNotFitIsChanged)
{
    VeliraTest::RecordingMessageBoxService messages;
    // Version 1 has no point lists; the coordinates stand inside each line. The first line claims
    // kind 0 but has three points, which do not fit that kind in this version.
    const QByteArray file =
        "<PacX Version=\"1.0\" CurrentSize=\"S\"><Pattern>"
        "<Instance GID=\"3\" PatternName=\"Sleeve\" R0=\"-1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\"/>"
        "<BoundaryShape>"
        "<Line GID=\"1\" Type=\"0\"><P X=\"0\" Y=\"0\"/><P X=\"5\" Y=\"-2\"/><P X=\"10\" Y=\"0\"/></Line>"
        "<Line GID=\"2\" Type=\"0\"><P X=\"10\" Y=\"0\"/><P X=\"0\" Y=\"10\"/></Line>"
        "<Line GID=\"3\" Type=\"0\"><P X=\"0\" Y=\"10\"/><P X=\"0\" Y=\"0\"/></Line>"
        "</BoundaryShape></Pattern></PacX>";
    PacxLoader loader(nullptr, false);
    ASSERT_TRUE(loader.Read(file, "sleeve.pacx", "tag"));
    const PatternElement& pattern = loader.document.patterns.front();
    // CurrentSize is present in the file, but a version-1 file has no sizes for it to select from.
    EXPECT_TRUE(loader.document.sizeNames.isEmpty());
    // Three points turn kind 0 into kind 2, and the line is kept with a message instead of being
    // dropped.
    EXPECT_EQ(pattern.boundaryShape.lines[0].type, 2);
    EXPECT_EQ(pattern.boundaryShape.lines[0].points.size(), 2u) << "its end is the next line's start";
    // R0 = -1 beside R3 = 1 flips one axis, which makes the instance mirrored.
    EXPECT_TRUE(pattern.instances.front().mirrored);
    EXPECT_EQ(Texts(messages), (QStringList{"Point element data is not consistent with the type of Line - GID = 1. "
                                            "Line type will be changed tocubic spline curve Pattern Name : Sleeve"}));
}

TEST(PacxLoader, TheQuarterTurnKeepsTheTranslationAndUnmirrorsFirst)
{
    PacxDocument document;
    document.patterns.emplace_back();
    // Both instances are made before the references below are taken. Growing the vector afterwards
    // could move its elements and leave plain and mirrored dangling.
    document.patterns.back().instances.resize(2);
    InstanceElement& plain = document.patterns.back().instances[0];
    // The rest of the matrix keeps its default, the identity, which the expected values below rely
    // on.
    plain.matrix.m[6] = 10.f;
    InstanceElement& mirrored = document.patterns.back().instances[1];
    mirrored.matrix.m[0] = -1.f;
    // No loader runs here, so the flag is set by hand to agree with the flipped axis; the turn
    // needs both.
    mirrored.mirrored = true;

    // The argument false turns counter-clockwise, which takes (x, y) to (-y, x). The x axis (1, 0)
    // becomes (0, 1), stored in m[0] and m[1], and the y axis (0, 1) becomes (-1, 0), stored in
    // m[3] and m[4].
    document.RotateInstances(false);
    EXPECT_NEAR(plain.matrix.m[0], 0.f, 1e-6f);
    EXPECT_FLOAT_EQ(plain.matrix.m[1], 1.f);
    EXPECT_FLOAT_EQ(plain.matrix.m[3], -1.f);
    EXPECT_NEAR(plain.matrix.m[4], 0.f, 1e-6f);
    // The turn changes the axes alone; the piece stays placed at (10, 0) and does not swing around
    // the origin of the plane.
    EXPECT_EQ(vec2(plain.matrix.m[6], plain.matrix.m[7]), vec2(10, 0));
    // Unmirrored to (1, -1) first, then turned.
    EXPECT_FLOAT_EQ(mirrored.matrix.m[1], 1.f);
    // The unmirrored y axis (0, -1) turns into (1, 0), so m[3] is 1. Turning the mirrored matrix
    // directly would give -1 both here and in m[1], so the two signs show which step came first.
    EXPECT_FLOAT_EQ(mirrored.matrix.m[3], 1.f);
    EXPECT_TRUE(mirrored.mirrored);

    // The first clockwise turn undoes the counter-clockwise one and the second goes a quarter
    // further, so the signs of m[1] and m[3] end up opposite to those checked above.
    document.RotateInstances(true);
    document.RotateInstances(true);
    EXPECT_FLOAT_EQ(plain.matrix.m[1], -1.f) << "clockwise turns the other way";
    EXPECT_FLOAT_EQ(plain.matrix.m[3], 1.f);
}

// A fabric says where its piece's texture starts only when it gives both coordinates.
TEST(PacxLoader, AFabricGivesWhereItsTextureStartsOnlyWithBothCoordinates)
{
    QByteArray file = Square();
    file.replace("</PacX>", "<FabricList>"
                            "<Fabric InstanceGID=\"7\" Path=\"/a.png\" TranslationX=\"3.5\" TranslationY=\"-2\"/>"
                            "<Fabric InstanceGID=\"7\" Path=\"/b.png\" TranslationX=\"3.5\"/>"
                            "<Fabric InstanceGID=\"7\" Path=\"/c.png\"/>"
                            "</FabricList></PacX>");
    PacxLoader loader(nullptr, false);
    ASSERT_TRUE(loader.Read(file, "front.pacx", "tag"));
    const std::vector<FabricElement>& fabrics = loader.document.fabrics;
    ASSERT_EQ(fabrics.size(), 3u);
    // All three fabrics are kept whatever they give. The flag is what tells a start that was read
    // from one that is missing, and a lone TranslationX does not set it.
    EXPECT_TRUE(fabrics[0].placed);
    EXPECT_EQ(vec2(fabrics[0].translationX, fabrics[0].translationY), vec2(3.5f, -2.f));
    EXPECT_FALSE(fabrics[1].placed);
    EXPECT_FALSE(fabrics[2].placed);
}

// Where a piece's fabric texture starts turns with the piece, so that it keeps its place on the
// piece; a fabric that gives no start, or names another piece, stays as it is.
TEST(PacxLoader, TheQuarterTurnCarriesWhereAPiecesTextureStarts)
{
    PacxDocument document;
    document.patterns.emplace_back();
    InstanceElement& piece = document.patterns.back().instances.emplace_back();
    // A fabric belongs to the piece whose id equals its own instance id, so the tag and the number
    // 3 have to match those used by fabricAt below.
    piece.gid = InterchangeId(QStringLiteral("tag"), 3, 0);
    piece.matrix.m[6] = 10.f;
    // The reference taken inside is used only within the same call, because the next emplace_back
    // may move the fabrics already stored.
    const auto fabricAt = [&](quint32 instance, vec2 at, bool placed) {
        FabricElement& fabric = document.fabrics.emplace_back();
        fabric.instance = InterchangeId(QStringLiteral("tag"), instance, 0);
        fabric.translationX = at.x;
        fabric.translationY = at.y;
        fabric.placed = placed;
    };
    fabricAt(3, {13.f, 4.f}, true);  // 3 along and 4 up from the piece's origin
    fabricAt(3, {13.f, 4.f}, false); // no start given
    fabricAt(4, {13.f, 4.f}, true);  // another piece's

    document.RotateInstances(false);
    // A quarter turn counter-clockwise about (10, 0): (3, 4) from there becomes (-4, 3).
    EXPECT_NEAR(document.fabrics[0].translationX, 6.f, 1e-5f);
    EXPECT_NEAR(document.fabrics[0].translationY, 3.f, 1e-5f);
    // These are compared exactly, since a fabric that is passed over must keep the very values it
    // was given, without any rounding from a turn.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(document.fabrics[i].translationX, 13.f) << i;
        EXPECT_EQ(document.fabrics[i].translationY, 4.f) << i;
    }
}

TEST(PacxLoader, TheAvatarNamesItsBodyAndMeasures)
{
    VeliraTest::RecordingMessageBoxService messages;
    QByteArray file = Square();
    file.replace("</PacX>", "<Avatar AvatarName=\"woman_east\" ChestWidth=\"31.5\"/></PacX>");
    PacxLoader loader(nullptr, false);
    ASSERT_TRUE(loader.Read(file, "front.pacx", "tag"));
    const AvatarElement& avatar = loader.document.avatar;
    // The avatar's name is translated into a body file. Only the end of the path is checked, so
    // the test does not depend on the folder that comes before it.
    EXPECT_TRUE(avatar.path.endsWith("/Avatar/Body/Female_A_V0_2_2.avt"));
    // The list has its full length even though the file gives a single measure. ChestWidth has its
    // fixed place at index 12, and a measure the file leaves out, such as the one at index 0,
    // reads as 0.
    ASSERT_EQ(avatar.measures.size(), 25u);
    EXPECT_EQ(avatar.measures[12], (std::pair<QString, float>("ChestWidth", 31.5f)));
    EXPECT_EQ(avatar.measures[0].second, 0.f);

    // The measure stays in the file and just the name changes. With no Path attribute beside it,
    // the name custom leaves the record empty, though the file itself still loads.
    file.replace("woman_east", "custom");
    PacxLoader custom(nullptr, false);
    ASSERT_TRUE(custom.Read(file, "front.pacx", "tag"));
    EXPECT_TRUE(custom.document.avatar.avatarName.isEmpty()) << "a custom avatar needs its path";
}

// A file refused whole shows nothing itself: its refusal says in words what is wrong with it, for the
// import to tell below its own first line.
TEST(PacxLoader, AFileThatIsNotWellFormedHasNoVersionOrNoPieceIsRefusedInWords)
{
    const struct
    {
        const char* what;
        QByteArray file;
        const char* refusal;
    } cases[] = {
        {"cut short", "<PacX Version=\"2\"><Pattern>",
         "Parse error at line 1, column 27:\nPremature end of document. - W14003"},
        {"no version", "<PacX/>", "Unknown Attribute - Version, GID = 0, Element = PacX"},
        {"no piece", "<PacX Version=\"2\"/>", "It holds no piece that can be made."},
    };
    // The column in the first case is the length of the text: 18 characters for the PacX tag and 9
    // for the Pattern tag make 27, the place where the input ends too early.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VeliraTest::RecordingMessageBoxService messages;
        PacxLoader loader(nullptr, false);
        EXPECT_FALSE(loader.Read(c.file, "x.pacx", "tag"));
        EXPECT_EQ(loader.Refusal(), QString::fromLatin1(c.refusal));
        // A refusal is handed over through Refusal() and must not be shown as a message as well,
        // or the user would be told twice.
        EXPECT_EQ(Texts(messages), QStringList());
    }
    VeliraTest::RecordingMessageBoxService messages;
    PacxLoader nothing(nullptr, false);
    EXPECT_FALSE(nothing.Load("", "tag"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(nothing.Refusal().isEmpty());
}

// Nesting deeper than any pattern file is refused before a document is built, in time that grows
// with the file, not with the square of its depth; a square nested in a few stray elements reads.
TEST(PacxLoader, DeeplyNestedFilesAreRefusedInLinearTime)
{
    // The stray elements sit inside a pattern, two levels below the top, and each opening tag is
    // matched by a closing one. The file is thus well formed, and its depth is the one reason to
    // refuse it.
    const auto nested = [](int depth) {
        return "<PacX Version=\"2.0\"><Pattern>" + QByteArray("<a>").repeated(depth) +
               QByteArray("</a>").repeated(depth) + "</Pattern></PacX>";
    };
    // The depths differ by a factor of 4, under one fixed time limit. Work that grows with the
    // square of the depth would take 16 times as long for the larger file.
    for (const int depth : {100000, 400000}) {
        SCOPED_TRACE(depth);
        VeliraTest::RecordingMessageBoxService messages;
        PacxLoader loader(nullptr, false);
        QElapsedTimer timer;
        // The file is built as an argument of Read, after the timer has started, so the limit
        // covers that work too.
        timer.start();
        EXPECT_FALSE(loader.Read(nested(depth), "x.pacx", "tag"));
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(loader.Refusal(), QStringLiteral("Its elements nest more than 256 levels deep, more than the "
                                                   "program takes from one file."));
    }
    VeliraTest::RecordingMessageBoxService messages;
    PacxLoader loader(nullptr, false);
    QByteArray square = Square();
    // PacX and Pattern add two levels to these 200, which gives 202 and stays below the limit of
    // 256. The messages are printed if the load fails but are not checked.
    square.replace("</Pattern>", QByteArray("<a>").repeated(200) + QByteArray("</a>").repeated(200) + "</Pattern>");
    EXPECT_TRUE(loader.Read(square, "x.pacx", "tag")) << Texts(messages).join('\n').toStdString();
}

TEST(PacxLoader, InstancesNotchesLinkMarksAndStrayNodesOfAPattern)
{
    struct Case
    {
        const char* what;
        QByteArray instance; // replaces the square's instance
        QByteArray after;    // placed after the outline
        QStringList messages;
    };
    const QByteArray square = Square();
    // This must match the instance text in Square() character for character, because the loop
    // below uses it as the search text; otherwise the cases would keep the original instance.
    const QByteArray plain =
        "<Instance GID=\"7\" PatternName=\"Front\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"10\" Y=\"0\"/>";
    const std::vector<Case> cases = {
        {"no Y",
         "<Instance GID=\"7\" PatternName=\"Front\" R0=\"2\" R1=\"0\" R2=\"0\" R3=\"2\" X=\"10\"/>",
         "",
         {"Invalid transformation matrix attributes - GID = 7. It will be replaced with the default value. "
          "Pattern Name : Front"}},
        {"mirrored",
         "<Instance GID=\"7\" PatternName=\"Front\" R0=\"-1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"1\" Y=\"2\"/>",
         "",
         {}},
        {"half turn",
         "<Instance GID=\"7\" PatternName=\"Front\" R0=\"-1\" R1=\"0\" R2=\"0\" R3=\"-1\" X=\"1\" Y=\"2\"/>",
         "",
         {}},
        {"notches",
         plain,
         "<NotchPoint StartPointX=\"1\" StartPointX2=\"0\" EndPointX=\"3\" EndPointY=\"4\"/>"
         "<NotchPoint StartPointX=\"1\" StartPointY=\"2\" EndPointX=\"3\" EndPointY=\"4\"/>",
         {"Unknown Attribute - StartPointY, GID = 7, Element = NotchPoint"}},
        {"link mark",
         plain + "<Instance GID=\"8\" PatternName=\"Front\" R0=\"-1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\"/>",
         "<LinkMark LineGID=\"2\"/><LinkMark LineGID=\"99\"/><LinkMark/>",
         {"Unknown Attribute - LineGID, GID = 7, 8, Element = LinkMark"}},
        {"comment", plain, "<!-- note -->", {"Unknown Element - #comment"}},
    };
    // Every case must load: a faulty instance matrix, notch, link mark or stray node costs at most
    // itself and never the pattern.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VeliraTest::RecordingMessageBoxService messages;
        QByteArray file = square;
        file.replace(plain, c.instance);
        file.replace("</BoundaryShape>", "</BoundaryShape>" + c.after);
        // A comment ahead of the root element must pass in silence, unlike the one inside the
        // pattern in the last case, which is reported as an unknown element. The space in the
        // search text keeps the closing tag from matching.
        file.replace("<PacX ", "<!-- under the root --><PacX ");
        PacxLoader loader(nullptr, true);
        ASSERT_TRUE(loader.Read(file, "front.pacx", "tag"));
        EXPECT_EQ(Texts(messages), c.messages);
        const PatternElement& pattern = loader.document.patterns.at(0);
        const InstanceElement& first = pattern.instances.at(0);
        // Turning the name into a QByteArray makes the comparisons below compare text; two plain
        // char pointers would be compared by address.
        const QByteArray what = c.what;
        if (what == "no Y") {
            // One missing attribute discards the whole matrix: the R0 of 2 and the X of 10 that
            // were given are not used either, so m[0] is 1 and m[6] is 0.
            EXPECT_EQ(first.matrix.m[0], 1.f) << "the identity stands in";
            EXPECT_EQ(first.matrix.m[6], 0.f);
            EXPECT_FALSE(first.mirrored);
        } else if (what == "mirrored") {
            EXPECT_TRUE(first.mirrored);
            EXPECT_EQ(first.matrix.m[6], 1.f);
            EXPECT_EQ(first.matrix.m[7], 2.f);
        } else if (what == "half turn") {
            // With R0 and R3 both -1 the piece is turned by 180 degrees and not flipped, so a
            // negative R0 alone must not count as mirrored.
            EXPECT_FALSE(first.mirrored);
        } else if (what == "notches") {
            // The first notch has no StartPointY and is left out with a message. The second adds
            // two separate points, (1, 2) and then (3, 4).
            ASSERT_EQ(pattern.notchPoints.size(), 2u) << "the complete one adds its start and end";
            EXPECT_EQ(pattern.notchPoints[0].x, 1.f);
            EXPECT_EQ(pattern.notchPoints[1].y, 4.f);
        } else if (what == "link mark") {
            // Line 2 runs from (10, 0) to (10, 10): one mark per instance at its middle.
            ASSERT_EQ(pattern.linkMarks.size(), 2u);
            EXPECT_EQ(pattern.linkMarks[0].gid.patternGid, 7u);
            EXPECT_EQ(pattern.linkMarks[1].gid.patternGid, 8u);
            // The mark carries two numbers: the instance it belongs to and, as shapeGid, the line
            // it lies on.
            EXPECT_EQ(pattern.linkMarks[1].gid.shapeGid, 2u);
            EXPECT_EQ(pattern.linkMarks[0].x, 10.f);
            EXPECT_EQ(pattern.linkMarks[0].y, 5.f);
            EXPECT_TRUE(pattern.instances[1].mirrored);
        }
    }
}

TEST(PacxLoader, ArrangementsAreConvertedAndAbsentFlagsAreFalse)
{
    VeliraTest::RecordingMessageBoxService messages;
    QByteArray file = Square();
    // The search text is the tail of the instance tag, and the replacement opens the element so
    // that it can hold children. OverlayTexture stands ahead of the arrangement to show that
    // another child is passed over without a message and does not hide it.
    file.replace(
        "R3=\"1\" X=\"10\" Y=\"0\"/>",
        "R3=\"1\" X=\"10\" Y=\"0\"><OverlayTexture/><Arrangement Name=\"Torso\" Type=\"3\" UpDownReverse=\"true\" "
        "LeftRightReverse=\"True\" PositionX=\"1.5\" PositionY=\"-2\" Orientation=\"180\" Offset=\"60\"/>"
        "</Instance>");
    PacxLoader loader(nullptr, false);
    ASSERT_TRUE(loader.Read(file, "front.pacx", "tag"));
    EXPECT_TRUE(messages.shown.empty());
    const ArrangementElement& arrangement = loader.document.patterns.at(0).instances.at(0).arrangement;
    EXPECT_EQ(arrangement.name, "Torso");
    EXPECT_EQ(arrangement.type, 3);
    EXPECT_TRUE(arrangement.upDownReverse);
    EXPECT_FALSE(arrangement.leftRightReverse) << "only the exact text true counts";
    // Positions are multiplied by ten, 1.5 to 15 and -2 to -20. The orientation and the offset
    // follow other rules: 180 becomes 0 and 60 becomes 20.
    EXPECT_FLOAT_EQ(arrangement.positionX, 15.f);
    EXPECT_FLOAT_EQ(arrangement.positionY, -20.f);
    EXPECT_FLOAT_EQ(arrangement.orientation, 0.f);
    EXPECT_FLOAT_EQ(arrangement.offset, 20.f);
    EXPECT_FALSE(arrangement.forceToUpdate) << "a read arrangement is forced only when the file says so";
}

TEST(PacxLoader, AvatarNamesOutsideTheTableLeaveTheRecordEmpty)
{
    // An unknown name is not rescued by a path, and a path without a name is not used either. In
    // the last case two avatars follow each other, and the unknown second one leaves nothing of
    // the first.
    for (const QByteArray& avatar :
         {QByteArray("<Avatar AvatarName=\"giant\" Path=\"/x.avt\"/>"), QByteArray("<Avatar Path=\"/x.avt\"/>"),
          QByteArray("<Avatar AvatarName=\"kid\"/><Avatar AvatarName=\"robot\"/>")}) {
        SCOPED_TRACE(avatar.constData());
        VeliraTest::RecordingMessageBoxService messages;
        QByteArray file = Square();
        file.replace("</PacX>", avatar + "</PacX>");
        PacxLoader loader(nullptr, false);
        ASSERT_TRUE(loader.Read(file, "front.pacx", "tag"));
        EXPECT_TRUE(loader.document.avatar.avatarName.isEmpty());
        EXPECT_TRUE(loader.document.avatar.path.isEmpty());
        EXPECT_TRUE(loader.document.avatar.measures.empty());
    }
    VeliraTest::RecordingMessageBoxService messages;
    QByteArray file = Square();
    // The name custom is the exception to the table: here the body comes from the Path attribute.
    file.replace("</PacX>", "<Avatar AvatarName=\"custom\" Path=\"/bodies/mine.avt\"/></PacX>");
    PacxLoader loader(nullptr, false);
    ASSERT_TRUE(loader.Read(file, "front.pacx", "tag"));
    EXPECT_EQ(loader.document.avatar.path, "/bodies/mine.avt") << "a custom path is taken unchanged";
}

TEST(PacxLoader, AVersion1FileIgnoresItsCurrentSize)
{
    VeliraTest::RecordingMessageBoxService messages;
    // The size M names nothing here, as version 1 has no point lists. The points are written as
    // Point where other version-1 tests write P, and both spellings are read.
    const QByteArray file =
        "<PacX Version=\"1\" CurrentSize=\"M\"><Pattern>"
        "<Instance GID=\"3\" PatternName=\"Back\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\"/>"
        "<BoundaryShape>"
        "<Line GID=\"1\" Type=\"0\"><Point X=\"0\" Y=\"0\"/><Point X=\"5\" Y=\"0\"/></Line>"
        "<Line GID=\"2\" Type=\"0\"><Point X=\"5\" Y=\"0\"/><Point X=\"0\" Y=\"5\"/></Line>"
        "<Line GID=\"3\" Type=\"0\"><Point X=\"0\" Y=\"5\"/><Point X=\"0\" Y=\"0\"/></Line>"
        "</BoundaryShape></Pattern></PacX>";
    PacxLoader loader(nullptr, true);
    ASSERT_TRUE(loader.Read(file, "back.pacx", "tag"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(loader.document.sizeNames.isEmpty());
    // An unusable CurrentSize gives neither a message nor a failure; the index simply stays at 0.
    EXPECT_EQ(loader.document.currentSizeIndex, 0u);
    EXPECT_EQ(loader.document.patterns.at(0).boundaryShape.lines.size(), 3u);
}

TEST(PacxLoader, AFileThatCannotBeOpenedSaysWhy)
{
    VeliraTest::RecordingMessageBoxService messages;
    PacxLoader loader(nullptr, false);
    EXPECT_FALSE(loader.Load("/nonexistent/folder/pattern.pacx", "tag"));
    // A file that cannot be opened is treated like one with refused content: the reason goes to
    // Refusal() and no message is shown.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(
        loader.Refusal(),
        QStringLiteral("Cannot read file /nonexistent/folder/pattern.pacx:\nNo such file or directory. - W14002"));
}

// Numbers no piece can have refuse the whole file with its reason: NaN, 1e39 (read as infinity) and
// 1e30 as coordinates of a point, of a notch, in a placement matrix and in an arrangement.
TEST(PacxLoader, NumbersBeyondAnyPieceRefuseTheFile)
{
    // The third case changes a corner of size M while S is current, so the sizes that are not
    // selected are checked as well. Its value, 1e30, is finite as a float, which means that
    // testing for NaN and infinity alone would let it through.
    const struct
    {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"a point at NaN", QByteArray(Square()).replace("<Point X=\"10\" Y=\"0\"/>", "<Point X=\"nan\" Y=\"0\"/>")},
        {"a point at 1e39", QByteArray(Square()).replace("<Point X=\"10\" Y=\"0\"/>", "<Point X=\"1e39\" Y=\"0\"/>")},
        {"a size's point at 1e30",
         QByteArray(Square()).replace("<Point X=\"12\" Y=\"0\"/>", "<Point X=\"1e30\" Y=\"0\"/>")},
        {"an instance placed at infinity", QByteArray(Square()).replace("X=\"10\" Y=\"0\"/>", "X=\"inf\" Y=\"0\"/>")},
        {"a notch at 1e39",
         Square("3,0", "<NotchPoint StartPointX=\"0\" StartPointY=\"0\" EndPointX=\"1e39\" EndPointY=\"1\"/>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VeliraTest::RecordingMessageBoxService messages;
        PacxLoader loader(nullptr, false);
        EXPECT_FALSE(loader.Read(c.file, "front.pacx", "tag"));
        EXPECT_EQ(Texts(messages), QStringList());
        EXPECT_EQ(
            loader.Refusal(),
            QStringLiteral("It holds lengths that are no numbers or lie beyond any garment: the file is damaged."));
        // The refusal covers the whole file, so no half-read pattern may remain in the document
        // for a caller to pick up.
        EXPECT_TRUE(loader.document.patterns.empty());
    }
}

namespace {

// A version-1 pattern of the instance (when given) and the outline lines, then what follows it.
QByteArray Version1(const QByteArray& lines, const QByteArray& after = "", bool instance = true)
{
    // Leaving the instance out gives a pattern that has no name or GID yet when its outline is
    // read, which affects the messages that can be shown.
    return QByteArray("<PacX Version=\"1\"><Pattern>") +
           (instance ? "<Instance GID=\"7\" PatternName=\"Front\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\"/>"
                     : "") +
           "<BoundaryShape>" + lines + "</BoundaryShape>" + after + "</Pattern></PacX>";
}

// A version-1 line of the kind through the points ("x y" pairs split by commas).
QByteArray Line1(int gid, int type, const QByteArray& points)
{
    QByteArray text = "<Line GID=\"" + QByteArray::number(gid) + "\" Type=\"" + QByteArray::number(type) + "\">";
    for (const QByteArray& point : points.split(',')) {
        // Splitting at the commas leaves a blank before each later pair, as in "0 0, 10 0";
        // without trimming, that blank would become an empty first coordinate. value() returns an
        // empty text for a missing part instead of reading past the list.
        const QList<QByteArray> xy = point.trimmed().split(' ');
        text += "<P X=\"" + xy.value(0) + "\" Y=\"" + xy.value(1) + "\"/>";
    }
    return text + "</Line>";
}

// A closed version-1 triangle whose first line is the one given (from (0, 0) to (10, 0)).
QByteArray Triangle1(const QByteArray& firstLine)
{
    // The two fixed lines run from (10, 0) to (0, 10) and back to (0, 0), using GIDs 2 and 3. The
    // caller's line should therefore take another GID and span (0, 0) to (10, 0), or the outline
    // no longer joins.
    return firstLine + Line1(2, 0, "10 0, 0 10") + Line1(3, 0, "0 10, 0 0");
}

// An internal shape brings its own point list, so its indices count from that list's two points
// and not from the corners of the outline. Its single line runs from (1, 1) to (2, 1) and is left
// open.
const QByteArray kInternalV2 =
    "<InternalShape GID=\"5\" Hole=\"true\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\">"
    "<PointList Size=\"S\"><Point X=\"1\" Y=\"1\"/><Point X=\"2\" Y=\"1\"/></PointList>"
    "<Line GID=\"9\" Type=\"0\"><PointIndex Index=\"0\"/><PointIndex Index=\"1\"/></Line>"
    "</InternalShape>";

} // namespace

// The line kinds and point counts, the joins and the internal shapes of an outline, with the
// messages each case shows and whether the pattern (and its internal shape) stays.
TEST(PacxLoader, OutlineLinesAreCheckedAgainstTheirKindsAndJoins)
{
    struct Case
    {
        const char* what;
        QByteArray file;
        QStringList messages;
        // Each file holds one pattern, so this is also the result expected from Read.
        bool kept;
        // A kind that does not fit is changed where the points allow it: in version 1, kind 1 with
        // two points becomes 2, and kind 2 with two points becomes 0. Version 2 differs for kind
        // 0, where three indices stay 0 and four become 3.
        qint32 firstType;        // of the first outline line, when kept
        // A kind-3 line is a chain of cubic curves sharing their ends, so it needs 3n + 1 points:
        // seven make two curves, five fit none. Seven points without the shared end leave 6. When
        // the first four coincide, that curve is dropped, leaving 4 and then 3.
        std::size_t firstPoints; // after the shared end is taken off
        // A faulty internal shape is dropped alone and the outline stays. This happens with a
        // message for a bad index or lines that do not join, and silently when the shape stands
        // before any instance. A missing Hole flag is reported, but the shape is kept.
        std::size_t internalShapes;
    };
    const QString names = QStringLiteral(" Pattern Name : Front");
    // The first two cases bracket the distance at which ends still count as joined: 0.05 is
    // accepted and 0.1 is not. Other pairs differ in their messages: a one-point line is reported
    // after an instance but dropped silently without one, and an unknown child is reported in an
    // outline but passed over in an internal shape.
    const std::vector<Case> cases = {
        {"ends 0.05 apart join",
         Version1(Line1(1, 0, "0 0, 10.05 0") + Line1(2, 0, "10 0, 0 10") + Line1(3, 0, "0 10, 0 0")),
         {},
         true,
         0,
         2,
         0},
        {"ends 0.1 apart do not",
         Version1(Line1(1, 0, "0 0, 10.1 0") + Line1(2, 0, "10 0, 0 10") + Line1(3, 0, "0 10, 0 0")),
         {"PacX Spec Violation - Pattern Name : Front"},
         false,
         0,
         0,
         0},
        {"kind 1 with two points",
         Version1(Triangle1(Line1(1, 1, "0 0, 10 0"))),
         {"Point element data is not consistent with the type of Line - GID = 1. Line type will be changed "
          "tocubic spline curve" +
          names},
         true,
         2,
         1,
         0},
        {"kind 2 with two points",
         Version1(Triangle1(Line1(1, 2, "0 0, 10 0"))),
         {"Point element data is not consistent with the type of Line - GID = 1. Line type will be changed "
          "toStraight Line" +
          names},
         true,
         0,
         1,
         0},
        {"kind 3 with five points",
         Version1(Triangle1(Line1(1, 3, "0 0, 2 1, 4 1, 6 1, 10 0"))),
         {"Invalid Line Element Data - Line GID : 1. Patterns including points will not be loaded." + names},
         false,
         0,
         0,
         0},
        {"kind 3 with seven points",
         Version1(Triangle1(Line1(1, 3, "0 0, 1 1, 2 1, 3 0, 4 1, 5 1, 10 0"))),
         {},
         true,
         3,
         6,
         0},
        {"a kind-3 line whose first four points coincide",
         Version1(Triangle1(Line1(1, 3, "0 0, 0 0, 0 0, 0 0, 2 1, 5 1, 10 0"))),
         {},
         true,
         3,
         3,
         0},
        {"a line of one point",
         Version1(Triangle1(Line1(1, 0, "0 0"))),
         {"Invalid Point element data - Line GID : 1. Patterns including points will not be loaded." + names},
         false,
         0,
         0,
         0},
        {"a line of one point before any instance",
         Version1(Triangle1(Line1(1, 0, "0 0")), "", false),
         {},
         false,
         0,
         0,
         0},
        {"a version-1 point list is no child of an outline",
         Version1(Triangle1(Line1(1, 0, "0 0, 10 0")) + "<PointList/>"),
         {"PointList Unknown Type"},
         true,
         0,
         1,
         0},
        {"version 2: four indices of kind 0 are a Bezier chain",
         Square("3,0", "").replace("<PointIndex Index=\"0\"/><PointIndex Index=\"1\"/>",
                                   "<PointIndex Index=\"0\"/><PointIndex Index=\"0\"/><PointIndex Index=\"1\"/>"
                                   "<PointIndex Index=\"1\"/>"),
         {},
         true,
         3,
         3,
         0},
        {"version 2: three indices stay kind 0",
         Square("3,0", "").replace("<PointIndex Index=\"0\"/><PointIndex Index=\"1\"/>",
                                   "<PointIndex Index=\"0\"/><PointIndex Index=\"2\"/><PointIndex Index=\"1\"/>"),
         {},
         true,
         0,
         2,
         0},
        {"version 2: a line child without an index",
         Square("3,0", "").replace("<PointIndex Index=\"1\"/>", "<P/>"),
         {},
         false,
         0,
         0,
         0},
        {"version 2: an unknown child of the outline",
         Square("3,0", "").replace("</BoundaryShape>", "<Odd/></BoundaryShape>"),
         {"Odd Unknown Type"},
         true,
         0,
         1,
         0},
        {"version 2: an internal shape", Square("3,0", kInternalV2), {}, true, 0, 1, 1},
        {"version 2: an internal shape passes over other children",
         Square("3,0", QByteArray(kInternalV2).replace("</InternalShape>", "<Odd/></InternalShape>")),
         {},
         true,
         0,
         1,
         1},
        {"an internal shape before any instance",
         Square("3,0", "").replace("<Instance ", kInternalV2 + "<Instance "),
         {},
         true,
         0,
         1,
         0},
        {"an internal shape without its hole flag",
         Square("3,0", QByteArray(kInternalV2).replace("Hole=\"true\" ", "")),
         {"Unknown Attribute - Hole, GID = 5, Element = InternalShape"},
         true,
         0,
         1,
         1},
        {"an internal shape index past its points",
         Square("3,0", QByteArray(kInternalV2).replace("Index=\"1\"", "Index=\"2\"")),
         {"PacX Spec Violation - Line GID : 9"},
         true,
         0,
         1,
         0},
        {"internal lines that do not join",
         Square("3,0", QByteArray(kInternalV2)
                           .replace("</InternalShape>", "<Line GID=\"10\" Type=\"0\"><PointIndex Index=\"0\"/>"
                                                        "<PointIndex Index=\"1\"/></Line></InternalShape>")),
         {"PacX Spec Violoation - InternalShape GID : 5Pattern Name : Front"},
         true,
         0,
         1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VeliraTest::RecordingMessageBoxService messages;
        PacxLoader loader(nullptr, false);
        // The loader uses the trimmed form, so the point counts in the table are one less than the
        // points left in the line.
        EXPECT_EQ(loader.Read(c.file, "front.pacx", "tag"), c.kept);
        EXPECT_EQ(Texts(messages), c.messages);
        // A dropped pattern must not stay behind in the document, and the checks below would have
        // nothing to look at.
        if (!c.kept) {
            EXPECT_TRUE(loader.document.patterns.empty());
            continue;
        }
        ASSERT_EQ(loader.document.patterns.size(), 1u);
        const PatternElement& pattern = loader.document.patterns[0];
        const LineElement& first = pattern.boundaryShape.lines.at(0);
        EXPECT_EQ(first.type, c.firstType);
        EXPECT_EQ(first.points.size(), c.firstPoints);
        EXPECT_EQ(pattern.internalShapes.size(), c.internalShapes);
        if (c.internalShapes > 0) {
            const InternalShapeElement& shape = pattern.internalShapes[0];
            // For an internal shape this field holds the shape's own GID, 5, and not the 7 of the
            // instance.
            EXPECT_EQ(shape.gid.patternGid, 5u);
            EXPECT_FALSE(shape.closed) << "an open internal line is allowed";
        }
    }
}
