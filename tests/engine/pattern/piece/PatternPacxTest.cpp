// Pieces built from, and brought in line with, the pattern elements of an interchange document.
#include "../../scene/arrange/FakeArrangementLibrary.h"
#include "PieceTestSupport.h"
#include "engine/core/interchange/PacxRecords.h"
#include "engine/pattern/line/InterchangeGid.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/UndoShapePointLine.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

using namespace Velira;

namespace PatternPacxImportTestDetail {

// Each call makes a separate point, and its size entry repeats the position. Lines share a point
// only where a test copies the pointer, so a write through one line's pointer shows up in the
// other.
SharedPoint PointAt(float x, float y)
{
    auto point = std::make_shared<PointElement>();
    point->x = x;
    point->y = y;
    point->sizes = {vec2(x, y)};
    return point;
}

// A closed straight outline through the corners as the reader hands it over: line k from corner k
// to the next, numbered from first on, without the end point the next line starts at.
std::vector<LineElement> OutlineLines(const std::vector<vec2>& corners, quint32 pattern, quint32 first = 1)
{
    // The list follows the corner order, so index k holds the line that starts at corner k. The
    // last line's end is the first corner, and the record does not say so.
    std::vector<LineElement> lines;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        LineElement line;
        // With first 21 and three corners the lines are numbered 21, 22 and 23. Mirror lines and
        // seam ends find their line by this identity, so the numbers must differ between the
        // outline and the internal shapes of one piece.
        line.gid = InterchangeId("outline", pattern, quint32(first + k));
        line.points = {PointAt(corners[k].x, corners[k].y)};
        lines.push_back(line);
    }
    return lines;
}

// One placement of a piece. The arrangement values differ from zero where they can, so that a
// value the import dropped would show, and leftRightReverse is left at its default, which the
// import is expected to bring through as false.
InstanceElement Instance(quint32 gid, const QString& name, const Matrix3& matrix)
{
    InstanceElement instance;
    instance.gid = InterchangeId("piece", gid, 0);
    instance.patternName = name;
    instance.matrix = matrix;
    instance.arrangement.name = QStringLiteral("Front");
    instance.arrangement.type = 0;
    instance.arrangement.upDownReverse = true;
    instance.arrangement.orientation = 45.f;
    instance.arrangement.offset = 12.f;
    return instance;
}

// Entries 0 and 1 are where the x axis goes, 3 and 4 where the y axis goes, 6 and 7 the shift.
// Placed(0, 1, 300, 0) is a quarter turn that takes (1, 0) to (0, 1) before moving it 300 along x.
// The other three entries stay as Matrix3 makes them.
Matrix3 Placed(float cosine, float sine, float x, float y)
{
    Matrix3 m;
    m[0] = cosine;
    m[1] = sine;
    m[3] = -sine;
    m[4] = cosine;
    m[6] = x;
    m[7] = y;
    return m;
}

// A 100 x 80 piece with a triangular internal shape and two notches, placed three times.
PatternElement ThreePlacedPieces()
{
    PatternElement element;
    element.boundaryShape.lines = OutlineLines({{0, 0}, {100, 0}, {100, 80}, {0, 80}}, 7);
    InternalShapeElement inner;
    inner.gid = InterchangeId("inner", 7, 20);
    // Numbering starts at 21, past the outline's 1 to 4, because both sets of lines carry the same
    // pattern number 7 and would otherwise share identities.
    inner.lines = OutlineLines({{20, 20}, {40, 20}, {30, 40}}, 7, 21);
    element.internalShapes.push_back(inner);
    // A flat list read two points at a time: (10, 0) to (10, 5) is a notch on the bottom edge and
    // (0, 40) to (5, 40) one on the left edge, each 5 mm long.
    element.notchPoints = {{10, 0}, {10, 5}, {0, 40}, {5, 40}};
    element.instances = {Instance(7, "Front", Placed(1, 0, 0, 0)), Instance(8, "Back", Placed(0, 1, 300, 0)),
                         Instance(9, "Side", Placed(1, 0, 0, 500))};
    return element;
}

// Imports a document on construction and records what the two callbacks report, in the order of
// the calls. The recorded pointers refer to pieces in the list, so they are good only while this
// object lives.
struct Import
{
    explicit Import(const PacxDocument& document)
    {
        // The callbacks write to members declared further down. That is sound because members are
        // constructed before the constructor body runs, whatever their place in the struct.
        list.AddFromPacx(
            document, nullptr,
            [this](Pattern& pattern, Line* line) {
                unfolded.push_back({&pattern, line});
            },
            [this](Pattern& pattern) { added.push_back(&pattern); });
    }
    // The import leaves the pieces to its caller, so they are freed here. The reference is given
    // back first, since that is a call on the piece and has to come before the delete.
    ~Import()
    {
        for (Pattern* pattern : list) {
            pattern->MinusRefer();
            delete pattern;
        }
    }
    PatternList list;
    std::vector<Pattern*> added;
    std::vector<std::pair<Pattern*, Line*>> unfolded;
};

} // namespace PatternPacxImportTestDetail

using namespace PatternPacxImportTestDetail;

TEST(PatternPacxImport, EveryInstanceBecomesAPieceWithItsIdentityNameMatrixAndTheElementsContents)
{
    PacxDocument document;
    document.patterns.push_back(ThreePlacedPieces());
    VeliraTest::RecordingMessageBoxService boxes;
    Import import(document);
    // A refused instance would put up a message, so an empty record means that the three
    // placements were accepted without complaint.
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(import.list.size(), 3u);
    // Comparing the two lists whole checks three things at once: the callback came once per piece,
    // for no other piece, and in the order of the list.
    EXPECT_EQ(import.added, std::vector<Pattern*>(import.list.begin(), import.list.end()));
    EXPECT_TRUE(import.unfolded.empty());

    const struct
    {
        qint32 gid;
        const char* name;
        Matrix3 matrix;
    } expected[] = {
        {7, "Front", Placed(1, 0, 0, 0)}, {8, "Back", Placed(0, 1, 300, 0)}, {9, "Side", Placed(1, 0, 0, 500)}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Pattern& piece = *import.list[i];
        EXPECT_EQ(piece.GetGID().patternGID, expected[i].gid);
        EXPECT_EQ(piece.GetName(), QString::fromLatin1(expected[i].name));
        // The loop covers the three entries that Placed does not set as well, so a matrix that was
        // copied only in part would be noticed.
        for (int k = 0; k < 9; ++k)
            EXPECT_FLOAT_EQ(piece.m_Matrix[k], expected[i].matrix[k]) << "matrix entry " << k;
        // Four one-point records give four points, not eight: the end of a line and the start of
        // the next are the same point of the piece. Stopping here on a wrong count protects the
        // index 2 below.
        ASSERT_EQ(piece.m_PointList.size(), 4u);
        EXPECT_FLOAT_EQ(piece.m_PointList[2]->position.x, 100.f);
        EXPECT_FLOAT_EQ(piece.m_PointList[2]->position.y, 80.f);
        EXPECT_EQ(piece.m_LineList.size(), 4u);

        ASSERT_EQ(piece.InternalShapes.size(), 1u);
        EXPECT_EQ(piece.InternalShapes[0]->m_PointList.size(), 3u);
        // The owned shapes must be the very same objects as the listed ones and in the same order,
        // hence a comparison of pointers. A copy with equal corners would fail.
        EXPECT_EQ(std::vector<Shape2D*>(piece.OwnedInternalShapes.begin(), piece.OwnedInternalShapes.end()),
                  std::vector<Shape2D*>(piece.InternalShapes.begin(), piece.InternalShapes.end()));
        EXPECT_TRUE(piece.OwnedInternalShapes.owning);

        EXPECT_EQ(piece.NotchPoints, (std::vector<vec2>{{10, 0}, {10, 5}, {0, 40}, {5, 40}}));
        // The instance's arrangement type 0 comes out as Flat. The update test further down covers
        // type 1, which comes out as Curved.
        EXPECT_EQ(piece.GetArrangementType(), Arrangement::Flat);
        EXPECT_TRUE(piece.arrangement.upDownReverse);
        EXPECT_FALSE(piece.arrangement.leftRightReverse);
        EXPECT_FLOAT_EQ(piece.arrangement.orientation, 45.f);
        EXPECT_FLOAT_EQ(piece.arrangement.offset, 12.f);
    }
}

// Two elements that cannot become pieces stand before a good one, so the test fails if the import
// stops at the first refusal.
TEST(PatternPacxImport, AnInstanceWithAnInvalidOutlineIsReportedAndTheNextOnesStillCome)
{
    PacxDocument document;
    PatternElement broken;
    // Two corners a hundredth of a millimetre apart.
    broken.boundaryShape.lines = OutlineLines({{0, 0}, {100, 0}, {100, 0.01f}, {100, 80}, {0, 80}}, 3);
    broken.instances = {Instance(3, "Collar", Placed(1, 0, 0, 0))};
    // This element has an instance but no outline line at all, the second way in which an outline
    // can be invalid.
    PatternElement empty;
    empty.instances = {Instance(4, "Nothing", Placed(1, 0, 0, 0))};
    document.patterns = {broken, empty, ThreePlacedPieces()};

    VeliraTest::RecordingMessageBoxService boxes;
    Import import(document);
    ASSERT_EQ(import.list.size(), 3u);
    // The first entry is the first good instance, which shows that a refused one leaves neither a
    // half-built piece nor an empty place in the list.
    EXPECT_EQ(import.list[0]->GetName(), QStringLiteral("Front"));

    // Three texts for two refused instances: the outline with the close corners draws one from the
    // validation as well, while the empty one gets just the import's own. The count is asserted
    // first because the texts are then read by index.
    std::vector<QString> texts;
    for (const auto& box : boxes.shown)
        texts.push_back(box.request.text);
    ASSERT_EQ(texts.size(), 3u) << "the validation's own message, then one per refused instance";
    EXPECT_EQ(texts[1],
              QStringLiteral("Failed to load. Invalid Shape. Pattern/InternalShape GID = 3 Pattern Name : Collar"));
    EXPECT_EQ(texts[2],
              QStringLiteral("Failed to load. Invalid Shape. Pattern/InternalShape GID = 4 Pattern Name : Nothing"));
}

// A line whose record leaves it no control point (a quadratic curve of its start alone), or of a
// kind the program does not draw, on the outline or an internal shape, joins its ends straight: the
// piece comes in, every line with both ends.
TEST(PatternPacxImport, ALineWithoutItsControlPointOrOfAnUnknownKindComesInStraight)
{
    PacxDocument document;
    PatternElement element = ThreePlacedPieces();
    // One instance is enough here, and the list then holds exactly one piece to look at.
    element.instances.resize(1);
    // The record of this line still holds just its start point. Type 1 asks for a curve, but there
    // is nothing to bend it with.
    element.boundaryShape.lines[1].type = 1;
    // A type number outside the kinds that are drawn. It sits on the closing line, whose end must
    // still be joined to the first corner.
    element.boundaryShape.lines[3].type = 7;
    element.internalShapes.front().lines[2].type = 1;
    document.patterns = {element};
    VeliraTest::RecordingMessageBoxService boxes;
    Import import(document);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(import.list.size(), 1u);
    const Pattern& piece = *import.list.front();
    ASSERT_EQ(piece.InternalShapes.size(), 1u);
    const Shape2D* inner = piece.InternalShapes[0];
    // The piece is itself a shape whose lines are the outline, so one loop can check the outline
    // and the internal shape. The cast gives both entries of the braced list the same type.
    for (const Shape2D* shape : {static_cast<const Shape2D*>(&piece), inner}) {
        for (const Line* line : shape->m_LineList) {
            // Both ends are asserted, not just expected, so that a line with a missing end stops
            // the test before anything reads its points.
            ASSERT_NE(line->m_StartPoint, nullptr);
            ASSERT_NE(line->m_EndPoint, nullptr);
            EXPECT_FALSE(line->IsCurved());
        }
    }
    // Line index 1 runs from (100, 0) to (100, 80). An end at height 80 proves that the
    // straightened line still reaches the next line's start and did not collapse onto its own.
    EXPECT_FLOAT_EQ(piece.m_LineList[1]->m_EndPoint->position.y, 80.f);
}

// Three mirror lines are given and one is meant to match, so the count of unfold calls shows both
// that the match is found and that the others are passed over.
TEST(PatternPacxImport, EachMirrorLineThatNamesAnOutlineLineUnfoldsThePiece)
{
    PacxDocument document;
    PatternElement half = ThreePlacedPieces();
    half.instances.resize(1);
    LinkMarkElement onRight;
    // Outline numbers start at 1, so number 2 is the line at index 1, the right side of the
    // rectangle.
    onRight.gid = InterchangeId("outline", 7, 2);
    LinkMarkElement nowhere;
    // Number 40 belongs to no line, neither of the outline (1 to 4) nor of the internal shape (21
    // to 23).
    nowhere.gid = InterchangeId("outline", 7, 40);
    // Another flag than the line's: not the same line.
    LinkMarkElement otherFlag = onRight;
    otherFlag.gid.flag1 = !onRight.gid.flag1;
    half.linkMarks = {onRight, nowhere, otherFlag};
    document.patterns.push_back(half);

    Import import(document);
    ASSERT_EQ(import.list.size(), 1u);
    ASSERT_EQ(import.unfolded.size(), 1u);
    EXPECT_EQ(import.unfolded[0].first, import.list[0]);
    // The callback must be handed the piece's own line, as the address in its line list shows, and
    // not a line made from the mirror record.
    EXPECT_EQ(import.unfolded[0].second, import.list[0]->m_LineList[1]);
}

namespace PatternPacxImportTestDetail {

// A piece built from its element, and the update of it from another version of that element.
struct Updated
{
    Updated()
    {
        element = ThreePlacedPieces();
        element.instances.resize(1);
        // The flag is part of a line's identity and has to be set before the piece is built, so
        // that the lines of the piece carry it too. The seam test later clears it on one line to
        // make an identity that fails to match.
        for (LineElement& line : element.boundaryShape.lines)
            line.gid.flag1 = true;
        for (LineElement& line : element.internalShapes[0].lines)
            line.gid.flag1 = true;
        // The piece now holds the state of the older file. Tests then change the element in place
        // and call Update, which makes the same element play the newer file.
        piece.BuildFromPacx(element, element.instances[0], {});
        // Unfolding is recorded, not carried out, so the outline keeps its four lines and tests
        // can go on naming them by index.
        host.unfold = [this](Pattern& pattern, Line* line) {
            EXPECT_EQ(&pattern, &piece);
            unfolded.push_back(line);
        };
        host.removeInvalidSeamLinePairs = [this] { ++removals; };
    }
    // Results gather in the members from call to call: the unfolded lines and the removal count
    // are not reset here. A test that updates twice clears what it wants to count afresh.
    void Update(bool keepSeams)
    {
        piece.UpdateFromPacx(element, element.instances[0], &host, changed, keepSeams, outlineUndo, shapeSnapshots, 0);
    }
    // A line of another shape that carries the identity of one of the file's lines.
    Line* Stranger(const InterchangeId& gid)
    {
        // The line has no end points, since just its identity matters for rebinding. The fixture
        // owns it through a pointer, so the address handed out stays good when the vector grows.
        strangers.push_back(std::make_unique<Line>(nullptr, nullptr, ToElementGID(gid)));
        return strangers.back().get();
    }

    // These helpers stand before the piece, so they are constructed before it and destroyed after
    // it. Keep that order when adding members.
    PieceTest::TestClothLink clothLink;
    PieceTest::TestSeamPairSides seamSides;
    FakeArrangementDetail::FakeArrangementLibrary library;
    PatternElement element;
    Pattern piece;
    Pattern::PacxUpdateHost host;
    std::vector<Line*> unfolded;
    int removals = 0;
    bool changed = false;
    UndoShapePointLine outlineUndo;
    std::vector<UndoShapePointLine> shapeSnapshots;
    std::vector<std::unique_ptr<Line>> strangers;
};

} // namespace PatternPacxImportTestDetail

// One piece goes through three updates: a newer outline with two matching mirror lines, the same
// with a last mirror line that matches nothing, and an instance that is not this piece.
TEST(PatternPacxUpdate, OutlineNotchesAndMirrorLinesFollowTheNewerElement)
{
    Updated updated;
    Pattern& piece = updated.piece;
    // The right side moves out by 20 mm; the notches are gone; two mirror lines, then one that
    // names no line of the outline.
    std::vector<LineElement>& lines = updated.element.boundaryShape.lines;
    // Corners 1 and 2 are (100, 0) and (100, 80). The new values are written into the existing
    // points, so whoever shares them sees the move to x = 120.
    for (const int corner : {1, 2})
        *lines[corner].points[0] = *PointAt(120.f, lines[corner].points[0]->y);
    // A newer record keeps every line's end point.
    for (std::size_t k = 0; k < lines.size(); ++k)
        lines[k].points.push_back(lines[(k + 1) % lines.size()].points[0]);
    updated.element.notchPoints.clear();
    // A second internal shape comes with the newer file.
    InternalShapeElement added = updated.element.internalShapes[0];
    added.gid.shapeGid = 30;
    // The copied shape still shares its points with the first one. Giving it new lines leaves the
    // first shape alone, while writing through the copied pointers would move both.
    added.lines = OutlineLines({{60, 20}, {80, 20}, {70, 40}}, 7, 31);
    updated.element.internalShapes.push_back(added);
    LinkMarkElement mark;
    // Taking the whole identity from the line brings its flag along. The numbers alone would not
    // match.
    mark.gid = updated.element.boundaryShape.lines[0].gid;
    updated.element.linkMarks.push_back(mark);
    mark.gid = updated.element.boundaryShape.lines[2].gid;
    updated.element.linkMarks.push_back(mark);
    updated.Update(true);

    EXPECT_TRUE(updated.changed) << "a new internal shape";
    ASSERT_EQ(piece.InternalShapes.size(), 2u);
    EXPECT_FLOAT_EQ(piece.InternalShapes[1]->m_PointList[0]->position.x, 60.f);
    ASSERT_EQ(piece.m_PointList.size(), 4u);
    EXPECT_FLOAT_EQ(piece.m_PointList[1]->position.x, 120.f);
    EXPECT_FLOAT_EQ(piece.m_PointList[2]->position.x, 120.f);
    EXPECT_TRUE(piece.NotchPoints.empty());
    // The unfold calls come in the order of the mirror lines in the element, here the lines at
    // index 0 and then 2.
    EXPECT_EQ(updated.unfolded, (std::vector<Line*>{piece.m_LineList[0], piece.m_LineList[2]}));
    EXPECT_EQ(piece.SymmetryLine, piece.m_LineList[2]) << "the last mirror line stays the symmetry line";
    EXPECT_EQ(std::vector<Shape2D*>(piece.OwnedInternalShapes.begin(), piece.OwnedInternalShapes.end()),
              std::vector<Shape2D*>(piece.InternalShapes.begin(), piece.InternalShapes.end()));
    // One update asks once for invalid seam pairs to be removed, however many lines or shapes it
    // changed.
    EXPECT_EQ(updated.removals, 1);

    // Number 99 names no line, and the record goes in last. The two earlier mirror lines still
    // unfold, yet the symmetry line is cleared, because it follows the last record and not the
    // last match.
    mark.gid.shapeGid = 99;
    updated.element.linkMarks.push_back(mark);
    updated.unfolded.clear();
    updated.Update(true);
    EXPECT_EQ(piece.SymmetryLine, nullptr) << "a last mirror line naming no line leaves none";
    EXPECT_EQ(updated.unfolded.size(), 2u);

    // Another instance's identity: the outline is not this piece's to change.
    *lines[1].points[0] = *PointAt(150.f, 0.f);
    // The piece was built as number 7. With the instance renumbered to 8 the corner stays at 120,
    // although the element now puts it at 150.
    updated.element.instances[0].gid.patternGid = 8;
    updated.Update(true);
    EXPECT_FLOAT_EQ(piece.m_PointList[1]->position.x, 120.f);
}

// The four ends of one seam pair cover four cases: a match on the outline, an unknown number, a
// match on an internal shape, and a match in number with a different flag.
TEST(PatternPacxUpdate, SeamEndsAreReboundByLineIdentityOnlyWhenSeamsAreKept)
{
    for (const bool keepSeams : {true, false}) {
        SCOPED_TRACE(keepSeams);
        Updated updated;
        Pattern& piece = updated.piece;
        // Taken before the update and used after it. The test counts on the update changing the
        // existing internal shape in place and not replacing it with a new object.
        Shape2D& inner = *piece.InternalShapes[0];
        PieceTest::TestSeamPair pair;
        Shape2D elsewhere;
        pair.sides[0].startLine = updated.Stranger(updated.element.boundaryShape.lines[1].gid);
        pair.sides[0].endLine = updated.Stranger(InterchangeId("outline", 7, 77));
        // This side starts on an unrelated shape, so the test can tell whether rebinding an end to
        // an internal line also moves the side to the shape that owns that line.
        pair.sides[1].shape = &elsewhere;
        pair.sides[1].endLine = updated.Stranger(updated.element.internalShapes[0].lines[2].gid);
        Line* unassigned = updated.Stranger(updated.element.boundaryShape.lines[3].gid);
        unassigned->m_LineGID.flag1 = false;
        pair.sides[1].startLine = unassigned;
        Line* const startBefore = pair.sides[0].startLine;
        Line* const endBefore[2] = {pair.sides[0].endLine, pair.sides[1].endLine};
        updated.host.seamLinePairs = {pair.Pointer()};
        updated.Update(keepSeams);

        EXPECT_EQ(updated.removals, 1) << "invalid pairs are dropped either way";
        // Without keeping seams, the ends stay on the lines they had, even those whose identity
        // could be found in the piece.
        if (!keepSeams) {
            EXPECT_EQ(pair.sides[0].startLine, startBefore);
            EXPECT_EQ(pair.sides[1].endLine, endBefore[1]);
            EXPECT_EQ(pair.sides[1].shape, &elsewhere);
            continue;
        }
        EXPECT_EQ(pair.sides[0].startLine, piece.m_LineList[1]);
        EXPECT_EQ(pair.sides[0].endLine, endBefore[0]) << "no line has that identity";
        EXPECT_EQ(pair.sides[0].shape, nullptr) << "an outline line does not move the side's shape";
        EXPECT_EQ(pair.sides[1].endLine, inner.m_LineList[2]);
        // The side moves from the unrelated shape to the internal one, unlike the first side,
        // whose shape stays null after a match on the outline.
        EXPECT_EQ(pair.sides[1].shape, &inner);
        EXPECT_EQ(pair.sides[1].startLine, unassigned) << "the flags differ";
    }
}

// The last two cases differ from the first in one thing each: the letter case of the name, and the
// force flag. Either one is enough to leave the arrangement as it was.
TEST(PatternPacxUpdate, TheArrangementIsTakenOnlyWhenForcedAndFromThePointOfExactlyItsName)
{
    struct Case
    {
        const char* name;
        bool force;
        bool taken;
    } cases[] = {{"Front", true, true}, {"front", true, false}, {"Front", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.force);
        Updated updated;
        Pan band;
        band.name = QStringLiteral("Torso");
        band.radiusX = band.radiusY = 100.f;
        band.height = 1000.f;
        // The outline is worked out from the radii and the height, so this call has to follow
        // them.
        band.RebuildOutline();
        updated.library.volumes.push_back(&band);
        Arrangement point;
        point.name = QStringLiteral("Front");
        point.volumeName = QStringLiteral("Torso");
        // The point sits a quarter of the way round and halfway up the band. Its offset of 80 and
        // orientation of 10 are there to be overruled by the instance.
        point.positionX = 0.25f;
        point.positionY = 0.5f;
        point.offset = 80.f;
        point.orientation = 10.f;
        updated.library.points.push_back(&point);

        Pattern& piece = updated.piece;
        // Recognisable values that neither the point nor the instance would give, so an
        // arrangement that was taken by mistake cannot pass for the old one.
        piece.arrangement.name = QStringLiteral("Before");
        piece.arrangement.positionY = 0.9f;
        ArrangementElement& placed = updated.element.instances[0].arrangement;
        placed.name = QString::fromLatin1(c.name);
        placed.forceToUpdate = c.force;
        // The instance's position is a distance from the named point, in millimetres. Nothing
        // sideways and 100 upwards on a band 1000 high gives 0.25 across and 0.5 + 100 / 1000 =
        // 0.6 up.
        placed.positionX = 0.f;
        placed.positionY = 100.f;
        placed.orientation = 30.f;
        placed.offset = 6.f;
        placed.type = 1;
        placed.leftRightReverse = true;
        updated.Update(true);

        if (!c.taken) {
            EXPECT_EQ(piece.arrangement.name, QStringLiteral("Before"));
            EXPECT_FLOAT_EQ(piece.arrangement.positionY, 0.9f);
            continue;
        }
        EXPECT_EQ(piece.arrangement.name, QStringLiteral("Front"));
        // The instance names just the point. The volume comes from that point, which shows that
        // the point really was looked up.
        EXPECT_EQ(piece.arrangement.GetVolumeName(), QStringLiteral("Torso"));
        EXPECT_NEAR(piece.arrangement.positionX, 0.25f, 1e-4f);
        EXPECT_NEAR(piece.arrangement.positionY, 0.6f, 1e-5f) << "100 mm up a 1000 mm band from its middle";
        EXPECT_FLOAT_EQ(piece.arrangement.offset, 6.f) << "the instance's, not the point's";
        EXPECT_FLOAT_EQ(piece.arrangement.orientation, 30.f);
        EXPECT_EQ(piece.GetArrangementType(), Arrangement::Curved);
        EXPECT_TRUE(piece.GetLeftRightReverse());
        EXPECT_EQ(piece.GetWrapDirection(), 1);
    }
}

namespace PatternPacxImportTestDetail {

// Where each line of a shape starts and ends and how many control points it has.
std::vector<std::tuple<vec2, vec2, std::size_t>> LinesOf(const Shape2D& shape)
{
    // A missing end is written as (-1, -1), so two shapes can be compared without reading a null
    // point. No corner used with this has a negative coordinate, so the mark cannot be taken for a
    // real position.
    std::vector<std::tuple<vec2, vec2, std::size_t>> lines;
    for (const Line* line : shape.m_LineList)
        lines.emplace_back(line->m_StartPoint != nullptr ? line->m_StartPoint->position : vec2(-1, -1),
                           line->m_EndPoint != nullptr ? line->m_EndPoint->position : vec2(-1, -1),
                           line->m_ControlPoints.size());
    return lines;
}

// Positions in the order of the shape's point list. Two pieces never share point objects, so
// shapes from different pieces have to be compared by value.
std::vector<vec2> CornersOf(const Shape2D& shape)
{
    std::vector<vec2> corners;
    for (const Point* point : shape.m_PointList)
        corners.push_back(point->position);
    return corners;
}

} // namespace PatternPacxImportTestDetail

// The internal shapes a newer version of the file adds to a piece already opened come in as opening
// the newer file makes them: the same corners, the same lines from the same ends, and the same hole
// flag (a shape that does not close is no hole). The update made its new shapes from records whose
// ends it had put back and taken off again by a rule of its own: a line of an outline that runs back
// over itself lost its only point.
TEST(PatternPacxUpdate, TheInternalShapesANewerElementAddsAreTheShapesOpeningItMakes)
{
    Updated updated;
    // The records as the reader hands them over, each without the end point another line starts at.
    const auto shapeOf = [](quint32 number, std::vector<std::vector<vec2>> points, bool closed, bool hole) {
        InternalShapeElement shape;
        shape.gid = InterchangeId("inner", 7, number);
        shape.closed = closed;
        shape.hole = hole;
        quint32 gid = 100 * number;
        for (const std::vector<vec2>& line : points) {
            LineElement element;
            element.gid = InterchangeId("outline", 7, ++gid);
            element.gid.flag1 = true;
            for (const vec2& at : line)
                element.points.push_back(PointAt(at.x, at.y));
            shape.lines.push_back(element);
        }
        return shape;
    };
    // A plain closed hole; an open path whose last line brings its own end point, as no line
    // follows to supply it; and a line that runs from (70, 50) to (80, 50) and back, marked as a
    // hole though it is not closed.
    const std::vector<InternalShapeElement> added = {
        shapeOf(30, {{{50, 10}}, {{60, 10}}, {{60, 20}}}, true, true),
        shapeOf(31, {{{10, 50}}, {{20, 50}, {20, 60}}}, false, false),
        shapeOf(32, {{{70, 50}}, {{80, 50}}, {{70, 50}}}, false, true),
    };
    for (const InternalShapeElement& shape : added)
        updated.element.internalShapes.push_back(shape);
    updated.Update(false);
    EXPECT_TRUE(updated.changed);

    Pattern opened;
    // Building afresh from the same element gives the yardstick, so the test need not spell out
    // which corners and lines are right.
    opened.BuildFromPacx(updated.element, updated.element.instances[0], {});
    for (const InternalShapeElement& shape : added) {
        SCOPED_TRACE(shape.gid.patternGid);
        const ElementGID gid = ToElementGID(shape.gid);
        // Both pieces are searched by identity, because the place of a shape in the list is not
        // what is being compared.
        const Shape2D* made = opened.InternalShapes.FindByGID(gid);
        const Shape2D* come = updated.piece.InternalShapes.FindByGID(gid);
        ASSERT_NE(made, nullptr);
        ASSERT_NE(come, nullptr);
        EXPECT_EQ(CornersOf(*come), CornersOf(*made));
        EXPECT_EQ(LinesOf(*come), LinesOf(*made));
        EXPECT_EQ(come->m_IsHole, made->m_IsHole);
        // Of the three, only shape 30 is both marked as a hole and closed. Shape 32 carries the
        // mark but must come in as no hole.
        EXPECT_EQ(made->m_IsHole, shape.hole && shape.closed);
    }
}
