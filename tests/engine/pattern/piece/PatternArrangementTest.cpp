#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/arrange/Pan.h"

#include "../../scene/arrange/FakeArrangementLibrary.h"
#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Velira;

namespace PatternArrangementTestDetail {

constexpr float kRadius = 100.f;
constexpr float kHeight = 1000.f;

// An upright circular band around the origin, radius 100 mm, 1000 mm high; its outline starts on
// its +z side.
struct Volume
{
    explicit Volume(FakeArrangementDetail::FakeArrangementLibrary& library, const QString& name = "Torso")
    {
        pan.name = name;
        pan.radiusX = pan.radiusY = kRadius;
        pan.height = kHeight;
        pan.RebuildOutline();
        library.volumes.push_back(&pan);
    }
    Pan pan;
};

// The same band with both radii grown by offset, as a piece at that offset sees it.
std::unique_ptr<Pan> Grown(float offset)
{
    auto grown = std::make_unique<Pan>();
    grown->radiusX = grown->radiusY = kRadius + offset;
    grown->height = kHeight;
    grown->RebuildOutline();
    return grown;
}

// A w x h piece with its lower left corner at the origin, meshed as two triangles over its corners,
// with the registered cloth link that arranging needs.
struct Piece
{
    explicit Piece(float w = 10.f, float h = 10.f)
    {
        PatternTest::BuildStraightOutline(pattern, {{0, 0}, {w, 0}, {w, h}, {0, h}}, true);
        pattern.vertexCount = 4;
        pattern.positions = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        pattern.triangleCount = 2;
        pattern.triangles = {0, 1, 2, 0, 2, 3};
        pattern.positions3D.assign(12, 0.f);
    }
    vec3 At(std::size_t v) const { return PieceTest::Position3DOf(pattern, v); }

    Pattern pattern;
};

// A point on the volume.
Arrangement PointOn(const QString& volume, float x, float y, float offset)
{
    Arrangement point;
    point.name = "Front";
    point.volumeName = volume;
    point.positionX = x;
    point.positionY = y;
    point.offset = offset;
    return point;
}

void ExpectPlacedNear(const vec3& actual, const vec3& expected, float tolerance = 1e-3f)
{
    EXPECT_LT(Length(actual - expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

} // namespace PatternArrangementTestDetail

using namespace PatternArrangementTestDetail;
using FakeArrangementDetail::FakeArrangementLibrary;

TEST(PatternArrangement, WithoutAVolumeThePieceLiesInFrontOfTheAvatar)
{
    PieceTest::TestHost host;
    host.avatarCentre = vec3(30.f, 900.f, 40.f);
    FakeArrangementLibrary library;
    for (const QString& name : {QString(), QString("Deleted")}) {
        SCOPED_TRACE(name.toStdString());
        Piece piece;
        piece.pattern.arrangement.volumeName = name;
        piece.pattern.ClearArrangement();
        piece.pattern.ApplyStoredArrangement(true);
        for (std::size_t v = 0; v < 4; ++v) {
            const vec2 p = piece.pattern.positions[v];
            ExpectPlacedNear(piece.At(v), vec3(p.x + 30.f, p.y, 240.f));
        }
    }
}

TEST(PatternArrangement, FlatPieceLiesOnTheTangentPlaneAtThePoint)
{
    FakeArrangementLibrary library;
    Volume volume(library);
    PieceTest::TestClothLink cloth;
    struct Case
    {
        const char* name;
        float orientation;
        bool leftRight, upDown;
        vec2 right, up; // where the piece's +x and +y directions go, in the plane's (x, y)
    };
    const Case cases[] = {
        {"plain", 0.f, false, false, {1, 0}, {0, 1}},
        // A quarter turn clockwise: +x points down, +y right.
        {"turned", 90.f, false, false, {0, -1}, {1, 0}},
        {"mirrored left to right", 0.f, true, false, {-1, 0}, {0, 1}},
        {"mirrored up and down", 0.f, false, true, {1, 0}, {0, -1}},
        // The mirror comes before the turn.
        {"mirrored and turned", 90.f, true, false, {0, 1}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Piece piece;
        piece.pattern.arrangement.arrangementType = Arrangement::Flat;
        piece.pattern.arrangement.orientation = c.orientation;
        piece.pattern.arrangement.leftRightReverse = c.leftRight;
        piece.pattern.arrangement.upDownReverse = c.upDown;
        piece.pattern.SetArrangementPoint(PointOn("torso", 0.f, 0.f, 20.f));
        EXPECT_FALSE(piece.pattern.Draped);
        // The centre of the piece is on the point of the grown volume, its face towards +z, its x
        // along the tangent (+x on the front) and its y up.
        const vec3 point(0.f, 0.f, kRadius + 20.f);
        ExpectPlacedNear(piece.pattern.GetMeshCentre3D(), point);
        for (std::size_t v = 0; v < 4; ++v) {
            const vec2 d = piece.pattern.positions[v] - vec2(5.f, 5.f);
            const vec2 placed = c.right * d.x + c.up * d.y;
            ExpectPlacedNear(piece.At(v), point + vec3(placed.x, placed.y, 0.f));
        }
    }
}

TEST(PatternArrangement, PerimeterPositionsWrapBothWays)
{
    FakeArrangementLibrary library;
    Volume volume(library);
    PieceTest::TestClothLink cloth;
    Piece a;
    Piece b;
    a.pattern.arrangement.arrangementType = b.pattern.arrangement.arrangementType = Arrangement::Flat;
    a.pattern.SetArrangementPoint(PointOn("Torso", -0.25f, 0.1f, 0.f));
    b.pattern.SetArrangementPoint(PointOn("Torso", 0.75f, 0.1f, 0.f));
    for (std::size_t v = 0; v < 4; ++v)
        ExpectPlacedNear(a.At(v), b.At(v), 1e-2f);
    // A quarter of the perimeter: on the side of the band, at a tenth of its height.
    const vec3 centre = a.pattern.GetMeshCentre3D();
    EXPECT_NEAR(std::fabs(centre.x), kRadius, 0.5f);
    EXPECT_NEAR(centre.y, 0.1f * kHeight, 1e-3f);
    EXPECT_NEAR(centre.z, 0.f, 0.5f);
}

TEST(PatternArrangement, CurvedPieceFollowsTheBandFromItsWrapStart)
{
    FakeArrangementLibrary library;
    Volume volume(library);
    PieceTest::TestClothLink cloth;
    const float offset = 10.f;
    const std::unique_ptr<Pan> grown = Grown(offset);
    const float perimeter = grown->GetPerimeter();
    for (const qint32 wrap : {1, 2}) {
        SCOPED_TRACE(wrap);
        Piece piece(60.f, 20.f);
        piece.pattern.arrangement.arrangementType = Arrangement::Curved;
        Arrangement point = PointOn("Torso", 0.f, 0.f, offset);
        point.wrapDirection = wrap;
        piece.pattern.SetArrangementPoint(point);
        // The piece's x is arc length around the grown band, its y height; the wrap-start edge lies
        // on the surface and the other edge is pulled in by 10 mm per perimeter of distance.
        const float start = wrap == 1 ? -30.f : 30.f;
        for (std::size_t v = 0; v < 4; ++v) {
            const vec2 d = piece.pattern.positions[v] - vec2(30.f, 10.f);
            const vec3 onSurface = grown->GetSurfacePoint(d.x, d.y, d.x);
            const float inward = 10.f * std::fabs(d.x - start) / perimeter;
            const vec2 radial = vec2(onSurface.x, onSurface.z) / Length(vec2(onSurface.x, onSurface.z));
            ExpectPlacedNear(piece.At(v), onSurface - vec3(radial.x, 0.f, radial.y) * inward);
            if (d.x == start)
                ExpectPlacedNear(piece.At(v), onSurface);
        }
    }
}

TEST(PatternArrangement, SettersStoreTheirValueAndArrangeAgain)
{
    FakeArrangementLibrary library;
    Volume volume(library);
    PieceTest::TestClothLink cloth;
    Piece piece;
    cloth.patterns.push_back(&piece.pattern);
    piece.pattern.clothController = reinterpret_cast<ClothController*>(&cloth);
    piece.pattern.arrangement.arrangementType = Arrangement::Flat;
    piece.pattern.SetArrangementPoint(PointOn("Torso", 0.f, 0.f, 0.f));
    EXPECT_EQ(cloth.buttonUpdates, (std::vector<Pattern*>{&piece.pattern}));
    EXPECT_EQ(cloth.positionPushes, (std::vector<qint32>{0}));
    EXPECT_TRUE(cloth.pushFlags);

    piece.pattern.Draped = true;
    piece.pattern.SetArrangementOffset(50.f);
    EXPECT_FALSE(piece.pattern.Draped);
    EXPECT_NEAR(piece.pattern.GetMeshCentre3D().z, kRadius + 50.f, 1e-3f);
    piece.pattern.SetArrangementType(Arrangement::Curved);
    EXPECT_EQ(piece.pattern.GetArrangementType(), Arrangement::Curved);
    piece.pattern.SetWrapDirection(2);
    EXPECT_EQ(piece.pattern.GetWrapDirection(), 2);
    piece.pattern.SetLeftRightReverse(true);
    EXPECT_TRUE(piece.pattern.GetLeftRightReverse());
    piece.pattern.SetUpDownReverse(true);
    EXPECT_TRUE(piece.pattern.GetUpDownReverse());
    piece.pattern.SetArrangementOrientation(-45.f);
    EXPECT_EQ(piece.pattern.arrangement.orientation, -45.f);
    // Each arranged the piece again and refreshed its render data; buttons move only with a point.
    EXPECT_EQ(cloth.positionPushes.size(), 7u);
    EXPECT_EQ(cloth.shapeUpdates.size(), 7u);
    EXPECT_EQ(cloth.buttonUpdates.size(), 1u);
    piece.pattern.clothController = nullptr;
}

TEST(PatternArrangement, MovesKeptInThePlacementSurviveAChangeOfTypeOnly)
{
    FakeArrangementLibrary library;
    Volume volume(library);
    PieceTest::TestClothLink cloth;
    Piece piece;
    PatternList list;
    list.push_back(&piece.pattern);
    piece.pattern.arrangement.arrangementType = Arrangement::Flat;
    piece.pattern.SetArrangementPoint(PointOn("Torso", 0.f, 0.f, 0.f));
    const vec3 placed = piece.pattern.GetMeshCentre3D();

    // The 3D move tool moves an undraped piece by W and keeps the move in its placement.
    const Matrix4 move = Matrix4::Translation({0.f, 50.f, 0.f});
    const Matrix4 frame = piece.pattern.GetArrangementFrame();
    piece.pattern.PlacementMatrix = Matrix4RigidInverse(frame) * move * frame * piece.pattern.PlacementMatrix;
    piece.pattern.SetArrangementType(Arrangement::Flat);
    ExpectPlacedNear(piece.pattern.GetMeshCentre3D(), placed + vec3(0.f, 50.f, 0.f));
    // Setting the mean position through the page assigns the point again and drops the move.
    list.SetMeanArrangementX(list.GetMeanArrangementX());
    ExpectPlacedNear(piece.pattern.GetMeshCentre3D(), placed);
}

TEST(PatternArrangement, PageSlidersShowAndSetTheMeans)
{
    FakeArrangementLibrary library;
    Volume volume(library);
    PieceTest::TestClothLink cloth;
    Piece first;
    Piece second;
    PatternList list;
    list.push_back(&first.pattern);
    list.push_back(&second.pattern);
    first.pattern.SetArrangementPoint(PointOn("Torso", 0.1f, 0.f, -20.f));
    second.pattern.SetArrangementPoint(PointOn("Torso", -0.1f, 0.f, 20.f));
    EXPECT_EQ(list.GetArrangementPositionX(), 50);
    EXPECT_EQ(list.GetArrangementOffset(), 50);

    list.SetArrangementPositionX(75);
    EXPECT_FLOAT_EQ(first.pattern.arrangement.positionX, 0.35f);
    EXPECT_FLOAT_EQ(second.pattern.arrangement.positionX, 0.15f);
    EXPECT_EQ(list.GetArrangementPositionX(), 75);
    list.SetArrangementPositionY(40);
    EXPECT_FLOAT_EQ(list.GetMeanArrangementY(), -0.1f);
    for (const auto& [value, mean] : {std::pair{0, -100.f}, std::pair{50, 0.f}, std::pair{100, 100.f}}) {
        list.SetArrangementOffset(value);
        EXPECT_FLOAT_EQ(list.GetMeanArrangementOffset(), mean);
        // The pieces keep their distance from each other.
        EXPECT_FLOAT_EQ(second.pattern.arrangement.offset - first.pattern.arrangement.offset, 40.f);
    }
}

TEST(PatternArrangement, AGroupKeepsItsSpacingAtAClickedPoint)
{
    FakeArrangementLibrary library;
    Volume torso(library);
    Volume hips(library, "Hips");
    PieceTest::TestClothLink cloth;
    Piece pieces[3];
    PatternList list;
    const float x[] = {0.1f, 0.2f, 0.3f};
    const float y[] = {0.f, 0.1f, -0.1f};
    const float offsets[] = {5.f, 10.f, 20.f};
    for (int k = 0; k < 3; ++k) {
        pieces[k].pattern.SetArrangementPoint(PointOn("Torso", x[k], y[k], offsets[k]));
        list.push_back(&pieces[k].pattern);
    }
    ASSERT_EQ(list.GetCommonPan(), &torso.pan);

    list.ArrangeAtPoint(PointOn("Hips", 0.5f, 0.2f, 3.f));
    const float expectedX[] = {0.4f, 0.5f, 0.6f};
    const float expectedY[] = {0.2f, 0.3f, 0.1f};
    const float expectedOffset[] = {3.f, 8.f, 18.f};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Arrangement& a = pieces[k].pattern.arrangement;
        EXPECT_EQ(a.volumeName, QString("Hips"));
        EXPECT_NEAR(a.positionX, expectedX[k], 1e-5f);
        EXPECT_NEAR(a.positionY, expectedY[k], 1e-5f);
        EXPECT_NEAR(a.offset, expectedOffset[k], 1e-5f);
    }

    // Pieces on different volumes keep their placement in 3D instead: centres about their mean,
    // the nearest one at the point's offset.
    pieces[0].pattern.SetArrangementPoint(PointOn("Torso", 0.f, 0.f, 0.f));
    EXPECT_EQ(list.GetCommonPan(), nullptr);
    const vec3 centres[] = {pieces[0].pattern.GetMeshCentre3D(), pieces[1].pattern.GetMeshCentre3D(),
                            pieces[2].pattern.GetMeshCentre3D()};
    const float meanX = (centres[0].x + centres[1].x + centres[2].x) / 3.f;
    const float leastZ = std::min({centres[0].z, centres[1].z, centres[2].z});
    list.ArrangeAtPoint(PointOn("Torso", 0.f, 0.f, 1.f));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(pieces[k].pattern.arrangement.positionX, torso.pan.ToPerimeterFraction(centres[k].x - meanX),
                    1e-5f);
        EXPECT_NEAR(pieces[k].pattern.arrangement.offset, centres[k].z - leastZ + 1.f, 1e-3f);
    }

    // A point without a volume, or an empty list, changes nothing.
    list.ArrangeAtPoint(PointOn("Nowhere", 0.9f, 0.f, 0.f));
    EXPECT_EQ(pieces[1].pattern.arrangement.volumeName, QString("Torso"));
}

TEST(PatternArrangement, PointNameBoxFindsThePointWhateverItsCase)
{
    FakeArrangementLibrary library;
    Volume volume(library);
    PieceTest::TestClothLink cloth;
    Arrangement front = PointOn("Torso", 0.f, 0.f, 0.f);
    Arrangement back = PointOn("Torso", 0.5f, 0.f, 0.f);
    back.name = "Back";
    library.points = {&front, &back};
    Piece piece;
    EXPECT_EQ(piece.pattern.ArrangementPointNames(), (QStringList{"Front", "Back", "not assigned"}));
    EXPECT_EQ(Pattern::ArrangementTypeNames(), (QStringList{"Flat", "Curved"}));

    piece.pattern.SetArrangementPointByIndex(1);
    EXPECT_EQ(piece.pattern.arrangement.positionX, 0.5f);
    piece.pattern.arrangement.name = "bACK";
    EXPECT_EQ(piece.pattern.CurrentArrangementPointIndex(), 1);

    // "not assigned": no volume, the identity placement, the piece flat on the world origin.
    piece.pattern.SetArrangementPointByIndex(2);
    EXPECT_TRUE(piece.pattern.arrangement.volumeName.isEmpty());
    EXPECT_EQ(piece.pattern.PlacementMatrix, Matrix4::Identity());
    EXPECT_EQ(piece.pattern.CurrentArrangementPointIndex(), -1);
    ExpectPlacedNear(piece.pattern.GetMeshCentre3D(), vec3());
    EXPECT_EQ(piece.pattern.GetArrangementFrame(), Matrix4::Identity());
}

TEST(PatternArrangement, SelectedShapesComeWithTheirPieces)
{
    Pattern whole;
    Pattern partly;
    PatternTest::BuildStraightOutline(whole, {{0, 0}, {10, 0}, {0, 10}}, true);
    PatternTest::BuildStraightOutline(partly, {{0, 0}, {10, 0}, {0, 10}}, true);
    Shape2D* wholeInner = PieceTest::AddInternalShape(whole, {{1, 1}, {2, 1}, {1, 2}}, true, false);
    Shape2D* partlyInner = PieceTest::AddInternalShape(partly, {{1, 1}, {2, 1}, {1, 2}}, true, false);
    Shape2D* unselected = PieceTest::AddInternalShape(partly, {{3, 3}, {4, 3}, {3, 4}}, true, false);
    whole.SelectPointsAndLines();
    wholeInner->SelectPointsAndLines();
    partly.m_PointList[0]->Select();
    partlyInner->SelectPointsAndLines();
    PatternList list;
    list.push_back(&whole);
    list.push_back(&partly);

    std::vector<Transformer*> shapes;
    list.CollectSelectedShapes(shapes);
    EXPECT_EQ(shapes, (std::vector<Transformer*>{&whole, &partly, partlyInner}));
    EXPECT_FALSE(unselected->IsSelected());
}
