// Pieces built from the parts of an AMX file, and laid at the arrangement points the file names
// for them.
#include "engine/pattern/piece/PatternAmx.h"
#include "../../scene/arrange/FakeArrangementLibrary.h"
#include "PieceTestSupport.h"
#include "engine/core/interchange/AmxRecords.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/InterchangeGid.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "support/RecordingMessageBoxService.h"

#include <cmath>

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

// Three placements name "Front" and must get the later of the two points with that name; the
// fourth says "front" and must leave its piece untouched. Pieces and placements are paired by id,
// 10 to 13, not by their position in the list.
TEST(PatternAmxArrangement, PlacedPiecesTakeThePointOfExactlyTheirNameWithTheFilesOffsetAndOrientation)
{
    PieceTest::TestClothLink clothLink;
    FakeArrangementDetail::FakeArrangementLibrary library;
    Arrangement first, second, back;
    first.name = second.name = QStringLiteral("Front");
    first.volumeName = QStringLiteral("Torso");
    // A second point of the same name comes later in the library: it is the one that stays.
    second.volumeName = QStringLiteral("Hips");
    second.positionY = 0.25f;
    back.name = QStringLiteral("Back");
    library.points = {&first, &second, &back};

    // File offsets run from 0 to 100 with 50 as neutral, and millimetres are twice the offset less
    // 100: 0 gives -100, 50 gives 0 and 100 gives 100.
    const struct
    {
        qint32 offset;
        float millimetres;
    } offsets[] = {{0, -100.f}, {50, 0.f}, {100, 100.f}};
    // This vector owns the pieces and the list holds bare pointers to them, so it has to outlive
    // every use of the list.
    std::vector<std::unique_ptr<Pattern>> pieces;
    PatternList list;
    std::vector<AmxPlacement> placements;
    for (std::size_t i = 0; i < 4; ++i) {
        pieces.push_back(std::make_unique<Pattern>(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}}));
        pieces.back()->gid = ElementGID(QStringLiteral("amx"), qint32(10 + i), 0);
        // A name that no placement uses, so an untouched piece can be told from one that was given
        // a point.
        pieces.back()->arrangement.name = QStringLiteral("Before");
        list.push_back(pieces.back().get());
        AmxPlacement placement;
        placement.gid = InterchangeId(QStringLiteral("amx"), quint32(10 + i), 0);
        placement.placement = i < 3 ? QStringLiteral("Front") : QStringLiteral("front");
        placement.offset = i < 3 ? offsets[i].offset : 80;
        placement.orientation = 30.f + float(i);
        placements.push_back(placement);
    }
    // A placement of a piece the list does not hold changes nothing.
    AmxPlacement elsewhere;
    elsewhere.gid = InterchangeId(QStringLiteral("amx"), 99, 0);
    elsewhere.placement = QStringLiteral("Back");
    placements.push_back(elsewhere);

    ApplyAmxArrangements(list, placements);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Arrangement& a = pieces[i]->arrangement;
        EXPECT_EQ(a.name, QStringLiteral("Front"));
        // The volume and the height of 0.25 come from the second "Front"; taking the first match
        // would give "Torso".
        EXPECT_EQ(a.GetVolumeName(), QStringLiteral("Hips"));
        EXPECT_FLOAT_EQ(a.positionY, 0.25f);
        EXPECT_FLOAT_EQ(a.offset, offsets[i].millimetres);
        // The angle is taken from the placement unchanged, 30, 31 and 32 degrees, unlike the
        // offset, which is rescaled.
        EXPECT_FLOAT_EQ(a.orientation, 30.f + float(i));
    }
    EXPECT_EQ(pieces[3]->arrangement.name, QStringLiteral("Before")) << "names are matched with their case";
}

namespace PatternAmxPartsTestDetail {

// Builds one outline or drawn line. Zero for an id means that the line has no identity of its own,
// which the tests use for marks, buttons and notches.
AmxLine AmxSegmentOf(std::vector<vec2> points, quint32 gid, quint32 mirrorGid, bool fold = false)
{
    AmxLine line;
    for (const vec2& point : points)
        line.points.push_back({point.x, point.y, 0});
    // Line ids put their number in the last part of the id and leave the middle part 0; pieces and
    // placements do the reverse. Swapping the two would make the lookups by id fail.
    line.gid = InterchangeId(QStringLiteral("amx"), 0, gid);
    line.mirGid = InterchangeId(QStringLiteral("amx"), 0, mirrorGid);
    line.isFoldLine = fold;
    return line;
}

// The closed outline through the corners, one segment per side (each with its own end point, as
// the reader gives them), the sides numbered from firstGid on and their mirror sides 10 higher.
std::vector<AmxLine> AmxSides(const std::vector<vec2>& corners, quint32 firstGid)
{
    // The modulo closes the outline by joining the last corner to the first. With firstGid 21 a
    // square gets the ids 21 to 24 and the mirror ids 31 to 34. More than ten corners would make
    // the two ranges overlap.
    std::vector<AmxLine> sides;
    for (std::size_t i = 0; i < corners.size(); ++i)
        sides.push_back(AmxSegmentOf({corners[i], corners[(i + 1) % corners.size()]}, firstGid + quint32(i),
                                     firstGid + 10 + quint32(i)));
    return sides;
}

// Says which of the two pieces a part yields: gid names the normal piece and mirrorGid its twin,
// and each flag switches one of them on. The start and end points keep their defaults, so a test
// that needs a direction sets them afterwards.
AmxPosition AmxPlaced(quint32 gid, quint32 mirrorGid, bool normal, bool mirror)
{
    AmxPosition position;
    position.gid = InterchangeId(QStringLiteral("amx"), gid, 0);
    position.mirrorGid = InterchangeId(QStringLiteral("amx"), mirrorGid, 0);
    position.normalPlaced = normal;
    position.mirrorPlaced = mirror;
    return position;
}

// Runs a whole import in its constructor and keeps what came out for the test to check. The import
// works on the caller's parts through pointers and writes results back into them, so the parts
// must stay alive while the test reads them.
struct AmxPartsImport
{
    explicit AmxPartsImport(std::vector<AmxPart*> parts)
    {
        list.AddPatternsFromAmxParts(
            std::move(parts), nullptr,
            [this](Pattern& pattern, Line* line) {
                // Only records the request to unfold. The piece keeps the outline it was imported
                // with, which lets a test compare the recorded line with the piece's own.
                unfolded.push_back({&pattern, line});
            },
            [this](Pattern& pattern) { added.push_back(&pattern); });
        for (const auto& box : boxes.shown)
            messages.push_back(box.request.text);
    }
    ~AmxPartsImport()
    {
        // The imported pieces are allocated on the heap and belong to this fixture, so each gives
        // up its reference and is then deleted. This body runs before the members are destroyed,
        // so the library and the message boxes still exist at that time.
        for (Pattern* pattern : list) {
            pattern->MinusRefer();
            delete pattern;
        }
    }
    Pattern* Find(qint32 gid) const { return list.FindByGID(ElementGID(QStringLiteral("amx"), gid, 0)); }

    // The library and the message boxes are members because the import needs them in place:
    // members are built before the constructor's body starts it.
    PieceTest::TestLibraryWithFabric library;
    VeliraTest::RecordingMessageBoxService boxes;
    PatternList list;
    std::vector<Pattern*> added;
    std::vector<std::pair<Pattern*, Line*>> unfolded;
    std::vector<QString> messages;
};

// Points are stored relative to the shape's own origin, which for an imported piece is its centre.
// Going through the global matrix brings them back to the file's coordinates, where the expected
// values are written.
vec2 GlobalPoint(const Shape2D& shape, std::size_t point)
{
    return shape.GetGlobalMatrix().TransformPoint(shape.m_PointList[point]->position);
}

// Sides 0 to 3 are the bottom, right, top and left. The centre is (50, 40), and side 3 lies on x =
// 0.
const std::vector<vec2> kAmxSquare = {{0, 0}, {100, 0}, {100, 80}, {0, 80}};

} // namespace PatternAmxPartsTestDetail

using namespace PatternAmxPartsTestDetail;

TEST(PatternAmxParts, APlacedPartGivesThePieceAndItsMirroredTwinWithEverythingDrawnOnThePart)
{
    PieceTest::TestClothLink clothLink;
    AmxPart part;
    part.name = QStringLiteral("Front");
    part.sewLines = AmxSides(kAmxSquare, 21);
    part.positions = {AmxPlaced(11, 12, true, true)};
    AmxInternalShape pocket;
    pocket.lines = AmxSides({{20, 20}, {40, 20}, {40, 40}, {20, 40}}, 41);
    pocket.gid = InterchangeId(QStringLiteral("amx"), 5, 0);
    pocket.mirrorGid = InterchangeId(QStringLiteral("amx"), 6, 0);
    pocket.isClosed = true;
    // Checked below as a fold value of -0.7071. Half of 90 degrees is 45, where sine and cosine
    // agree, so this case alone does not tell which of them is used.
    pocket.foldAngle = 90.f;
    part.internalShapes = {pocket};
    part.lines = {AmxSegmentOf({{10, 10}, {30, 10}}, 0, 0)};
    part.linkMarks = {{AmxSegmentOf({{60, 10}, {60, 30}}, 0, 0)}};
    AmxButton button;
    button.lines = {AmxSegmentOf({{70, 50}, {80, 50}}, 0, 0)};
    button.isEllipse = true;
    button.x = 50.f;
    button.y = 50.f;
    button.radius = 4.f;
    part.buttons = {button};
    AmxNotch notch;
    // Starts on the right side of the outline and runs 5 mm into the piece. This single line
    // accounts for the two notch points expected below.
    notch.lines = {AmxSegmentOf({{100, 40}, {95, 40}}, 0, 0)};
    part.notches = {notch};

    AmxPartsImport import({&part});
    EXPECT_TRUE(import.messages.empty());
    ASSERT_EQ(import.list.size(), 2u);
    // The callback must come once for each piece, in the order of the list.
    EXPECT_EQ(import.added, std::vector<Pattern*>(import.list.begin(), import.list.end()));
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        const Pattern* piece = import.Find(mirrored ? 12 : 11);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->name, QStringLiteral("Front"));
        // The twin lies reflected about the vertical axis, its lines known by their mirror ids.
        const float side = mirrored ? -1.f : 1.f;
        ASSERT_EQ(piece->m_PointList.size(), 4u);
        ASSERT_EQ(piece->m_LineList.size(), 4u);
        // The twin keeps the order of the corners: its point 1 is at (-100, 0), not at the place
        // of another corner. Its outline therefore runs the opposite way round.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(GlobalPoint(*piece, i).x, side * kAmxSquare[i].x, 1e-3f);
            EXPECT_NEAR(GlobalPoint(*piece, i).y, kAmxSquare[i].y, 1e-3f);
            EXPECT_EQ(piece->m_LineList[i]->m_LineGID.shapeGID, qint32(21 + i + (mirrored ? 10 : 0)));
        }
        // The pocket, the button's line and its circle.
        ASSERT_EQ(piece->InternalShapes.size(), 3u);
        EXPECT_TRUE(piece->OwnedInternalShapes.owning);
        const Shape2D& shape = *piece->InternalShapes[0];
        EXPECT_EQ(shape.gid.patternGID, mirrored ? 6 : 5);
        EXPECT_EQ(shape.m_LineList.size(), 4u) << "the closing point is not repeated";
        EXPECT_EQ(shape.m_LineList[0]->m_LineGID.shapeGID, mirrored ? 51 : 41);
        EXPECT_NEAR(GlobalPoint(shape, 1).x, side * 40.f, 1e-3f);
        EXPECT_NEAR(shape.m_FoldValue, -std::sqrt(0.5f), 1e-5f);
        // Twelve circle points: the four on the axes are its corners.
        ASSERT_EQ(piece->InternalShapes[2]->m_PointList.size(), 4u);
        // The first corner is the top of the circle: centre (50, 50) plus the radius of 4 gives
        // (50, 54), and the twin has it at (-50, 54).
        EXPECT_NEAR(GlobalPoint(*piece->InternalShapes[2], 0).x, side * 50.f, 1e-3f);
        EXPECT_NEAR(GlobalPoint(*piece->InternalShapes[2], 0).y, 54.f, 1e-3f);
        // The plain line and the link mark.
        ASSERT_EQ(piece->DummyShapes.size(), 2u);
        EXPECT_NEAR(GlobalPoint(*piece->DummyShapes[1], 1).y, 30.f, 1e-3f);
        EXPECT_NEAR(GlobalPoint(*piece->DummyShapes[1], 1).x, side * 60.f, 1e-3f);
        ASSERT_EQ(piece->NotchPoints.size(), 2u);
        const vec2 notchStart = piece->GetGlobalMatrix().TransformPoint(piece->NotchPoints[0]);
        EXPECT_NEAR(notchStart.x, side * 100.f, 1e-3f);
        EXPECT_NEAR(notchStart.y, 40.f, 1e-3f);
    }
    EXPECT_TRUE(import.unfolded.empty()) << "no side lies on a mirror line";
}

// Covers the two halves of a placement: PlaceAmxPoints reflects the points and returns the turn,
// and the import then applies that turn to the piece.
TEST(PatternAmxParts, PlacementsMirrorAboutTheirStartAndTurnEachPieceIntoTheirDirection)
{
    const struct
    {
        bool mirrored;
        float x0, y0, x1, y1;
        // Mirroring reflects x about the start: with x0 = 10, a point at x = 4 goes to 2 * 10 - 4
        // = 16, and y stays. In the two turned cases the points come back unchanged, because the
        // turn is only returned.
        vec2 in, out;
        float degrees;
    } cases[] = {
        {false, 0, 0, 0, 0, {5, 7}, {5, 7}, 0.f},     {true, 10, 3, 30, 3, {4, 7}, {16, 7}, 0.f},
        {true, 10, 3, 30, 3, {10, 9}, {10, 9}, 0.f}, // on the mirror line: stays
        {false, 10, 0, 10, 20, {1, 2}, {1, 2}, 90.f}, {false, 0, 0, -5, -5, {1, 2}, {1, 2}, -135.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        AmxPosition position;
        position.isMirrored = c.mirrored;
        position.x0 = c.x0;
        position.y0 = c.y0;
        position.x1 = c.x1;
        position.y1 = c.y1;
        std::vector<vec2> points = {c.in};
        // The result is in radians, from -pi to pi: a direction of (-5, -5) gives -135 degrees,
        // not 225. A start equal to the end has no direction and gives 0. The call changes the
        // points in place, so it has to come before the two checks on them.
        EXPECT_NEAR(PlaceAmxPoints(points, position) * 180.f / 3.1415927f, c.degrees, 1e-4f);
        EXPECT_NEAR(points[0].x, c.out.x, 1e-5f);
        EXPECT_NEAR(points[0].y, c.out.y, 1e-5f);
    }
    std::vector<vec2> none;
    AmxPosition upright;
    upright.y1 = 1.f;
    // Without points the turn is 0 even though the direction is straight up, which would otherwise
    // give 90 degrees.
    EXPECT_EQ(PlaceAmxPoints(none, upright), 0.f);

    // A placement pointing up: the piece turns a quarter left about its own origin, its twin right.
    PieceTest::TestClothLink clothLink;
    AmxPart part;
    part.sewLines = AmxSides(kAmxSquare, 21);
    part.positions = {AmxPlaced(11, 12, true, true)};
    part.positions[0].y1 = 20.f;
    AmxPartsImport import({&part});
    ASSERT_EQ(import.list.size(), 2u);
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        const Pattern& piece = *import.Find(mirrored ? 12 : 11);
        const Matrix3 global = piece.GetGlobalMatrix();
        const float side = mirrored ? -1.f : 1.f;
        // The origin stays at the centre; the corner (100, 0) turns about it.
        EXPECT_NEAR(global[6], side * 50.f, 1e-3f);
        EXPECT_NEAR(global[7], 40.f, 1e-3f);
        // Measured from the centre (50, 40), the corner is at (50, -40). A quarter turn left makes
        // that (40, 50), so the corner lands on (90, 90). The twin starts from (-50, -40) about
        // (-50, 40), turns right and ends at (-90, 90).
        const vec2 corner = GlobalPoint(piece, 1);
        EXPECT_NEAR(corner.x, side * 90.f, 1e-3f);
        EXPECT_NEAR(corner.y, 90.f, 1e-3f);
    }
}

TEST(PatternAmxParts, BadPartsAreToldOrSkippedAndTheOthersStillCome)
{
    PieceTest::TestClothLink clothLink;
    // Without any outline identity.
    AmxPart noIds;
    noIds.sewLines = AmxSides(kAmxSquare, 21);
    for (AmxLine& line : noIds.sewLines)
        line.gid.shapeGid = 0;
    noIds.positions = {AmxPlaced(1, 2, true, true)};
    // A crossed outline.
    AmxPart crossed;
    // The first side, from (0, 0) to (100, 80), and the third, from (100, 0) to (0, 80), cross at
    // (50, 40).
    crossed.sewLines = AmxSides({{0, 0}, {100, 80}, {100, 0}, {0, 80}}, 21);
    crossed.positions = {AmxPlaced(7, 8, true, false)};
    // Only the twin is used: nothing is unfolded even on its mirror line.
    AmxPart twinOnly;
    twinOnly.name = QStringLiteral("Sleeve");
    twinOnly.sewLines = AmxSides(kAmxSquare, 21);
    twinOnly.sewLines[1].isFoldLine = true;
    twinOnly.positions = {AmxPlaced(31, 32, false, true)};
    // A single line becomes a rectangle 15 mm around it.
    AmxPart open;
    open.name = QStringLiteral("Tape");
    // There is no placement here, and still a piece must come. The line spans 0 to 50 by 0 to 10,
    // so 15 mm on each side gives a rectangle from (-15, -15) to (65, 25).
    open.sewLines = {AmxSegmentOf({{0, 0}, {50, 10}}, 61, 0)};
    AmxPart single;
    // One point makes no line, so this part is skipped without a message, as is the empty one
    // after it.
    single.sewLines = {AmxSegmentOf({{5, 5}}, 62, 0)};
    AmxPart empty;

    AmxPartsImport import({&noIds, &crossed, &twinOnly, &open, &single, &empty});
    ASSERT_EQ(import.messages.size(), 2u);
    EXPECT_EQ(import.messages[0], QStringLiteral("Invalid file format."));
    // The number at the end is the id of the rejected piece, here the normal one of the crossed
    // part.
    EXPECT_EQ(import.messages[1], QStringLiteral("Invalid Pattern.7"));
    ASSERT_EQ(import.list.size(), 2u);
    EXPECT_EQ(import.list[0], import.Find(32));
    EXPECT_TRUE(import.unfolded.empty());

    // Reached by its index, since without a placement the part names no id to look it up by. The
    // pieces follow the order of the parts.
    const Pattern& tape = *import.list[1];
    EXPECT_EQ(tape.name, QStringLiteral("Tape"));
    ASSERT_EQ(tape.m_PointList.size(), 4u);
    EXPECT_NEAR(GlobalPoint(tape, 0).x, -15.f, 1e-3f);
    EXPECT_NEAR(GlobalPoint(tape, 0).y, -15.f, 1e-3f);
    EXPECT_NEAR(GlobalPoint(tape, 2).x, 65.f, 1e-3f);
    EXPECT_NEAR(GlobalPoint(tape, 2).y, 25.f, 1e-3f);
    ASSERT_EQ(tape.DummyShapes.size(), 1u);
    EXPECT_EQ(tape.DummyShapes[0]->m_LineList.size(), 1u) << "the line stays open";
    EXPECT_NEAR(GlobalPoint(*tape.DummyShapes[0], 1).x, 50.f, 1e-3f);
}

TEST(PatternAmxParts, TheNormalPieceUnfoldsOnTheMirrorLineWhoseEndsGoIntoThePlacement)
{
    PieceTest::TestClothLink clothLink;
    AmxPart part;
    part.sewLines = AmxSides(kAmxSquare, 21);
    // The left side, drawn from (0, 80) down to (0, 0). The ends checked below come in that same
    // direction.
    part.sewLines[3].isFoldLine = true;
    part.positions = {AmxPlaced(11, 12, true, true)};
    // The repeated first point closes the outline as if it were not there.
    part.sewLines.push_back(AmxSegmentOf({{0, 0}}, 0, 0));
    AmxPartsImport import({&part});
    ASSERT_EQ(import.list.size(), 2u);
    Pattern* normal = import.Find(11);
    ASSERT_EQ(normal->m_LineList.size(), 4u);
    ASSERT_EQ(import.unfolded.size(), 1u) << "the twin is not unfolded";
    EXPECT_EQ(import.unfolded[0].first, normal);
    EXPECT_EQ(import.unfolded[0].second, normal->m_LineList[3]);
    // Read after the import, which has stored the ends of the mirror line in the caller's own
    // part.
    const AmxPosition& position = part.positions[0];
    EXPECT_NEAR(position.foldLineStart[0], 0.f, 1e-3f);
    EXPECT_NEAR(position.foldLineStart[1], 80.f, 1e-3f);
    EXPECT_NEAR(position.foldLineEnd[0], 0.f, 1e-3f);
    EXPECT_NEAR(position.foldLineEnd[1], 0.f, 1e-3f);
}

TEST(PatternAmxParts, RotatingAboutTheOriginKeepsTheNodesGlobalOriginUnderAMovedParent)
{
    Transformer2D parent;
    parent.m_Matrix = MakeTranslation2D(vec2(100.f, 0.f));
    Transformer2D node;
    node.m_Matrix = MakeTranslation2D(vec2(5.f, 5.f));
    parent.AddChild(&node);
    // The angle is in degrees. The node's global origin is (105, 5) and must stay there; turning
    // about the parent's origin instead would move it to (95, 5).
    node.RotateAboutOrigin(90.f);
    const Matrix3 global = node.GetGlobalMatrix();
    EXPECT_NEAR(global[6], 105.f, 1e-4f);
    EXPECT_NEAR(global[7], 5.f, 1e-4f);
    // A point one unit along the node's x axis shows the sense of the turn: it ends above the
    // origin at (105, 6), so a positive angle turns left.
    const vec2 tip = global.TransformPoint(vec2(1.f, 0.f));
    EXPECT_NEAR(tip.x, 105.f, 1e-4f);
    EXPECT_NEAR(tip.y, 6.f, 1e-4f);
    // The node is declared last and so destroyed first. Emptying the list while both still exist
    // keeps the parent from holding the address of a node that is gone.
    parent.children.clear();
}
