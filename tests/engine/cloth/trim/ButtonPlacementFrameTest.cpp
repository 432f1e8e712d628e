// A placed button on the cloth: turned onto the surface at its point, scaled across its axis,
// lifted by half the cloth's thickness and its thread length, turned and lifted again by its
// angle and thread length, and its placement matrix following the cloth when the cloth moves it.
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"

#include "engine/core/math/RotationMatrix.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/TestEditorPieces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Velira;

namespace button_placement_frame_test {

constexpr float kPi = 3.14159265f;

class TestButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
};

// A small button model, +y up: a bottom triangle at y 0.2 and a top one at y 1 around the axis,
// and an upright triangle at x 1 for the rim. Natural width 2 and size 4 scale it by 2 across the
// axis; the bottom offset 0.5 is the thread length a new button gets.
void MakeStyle(ButtonHeadStyle& style)
{
    style.simulationPositions = {-1.f, 0.2f, -1.f, 1.f, 0.2f, -1.f, 0.f, 0.2f, 2.f,  // bottom
                                 -1.f, 1.f,  -1.f, 1.f, 1.f,  -1.f, 0.f, 1.f,  2.f,  // top
                                 1.f,  0.f,  -1.f, 1.f, 0.f,  1.f,  1.f, 1.2f, 0.f}; // rim
    style.simulationTriangles = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const float third = 1.f / 3.f;
    style.anchors[0] = {0, vec3(third, third, third)};
    style.anchors[1] = {1, vec3(third, third, third)};
    style.anchors[2] = {2, vec3(0.25f, 0.25f, 0.5f)};
    style.naturalWidth = 2.f;
    style.size = 4.f;
    style.bottomOffset = 0.5f;
}

// One cloth triangle: its 2D corners (0, 0), (100, 0), (0, 100) and the given 3D corners.
void MakeCloth(Pattern& cloth, const vec3& a, const vec3& b, const vec3& c)
{
    cloth.vertexCount = 3;
    cloth.triangleCount = 1;
    cloth.triangles = {0, 1, 2};
    cloth.positions = {vec2(0.f, 0.f), vec2(100.f, 0.f), vec2(0.f, 100.f)};
    cloth.positions3D = {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z};
    cloth.SimulationThickness = 3.f;
}

ParametricPoint PointOn(Pattern& cloth)
{
    ParametricPoint point;
    point.pattern = &cloth;
    point.triangleIndex = 0;
    point.weights = vec3(0.5f, 0.25f, 0.25f);
    return point;
}

void ExpectNear(const vec3& actual, const vec3& expected, float tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

void ExpectSameMatrix(const Matrix4& actual, const Matrix4& expected, float tolerance, const char* what)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << ", element " << i;
}

// A button made from the style and placed at the cloth point.
struct Placed
{
    Placed(const vec3& a, const vec3& b, const vec3& c, qint32 side)
    {
        MakeStyle(style);
        MakeCloth(cloth, a, b, c);
        pieces.pieces = {&cloth, &button};
        button.InitializeFromStyle(&style, {PointOn(cloth)}, {side});
    }
    // The button keeps its reference on the style to the end; the style goes first here.
    ~Placed() { button.SetStyle(nullptr); }
    vec3 Anchor(int k) const { return button.anchors[k].GetPosition3D(); }
    // Where the rim lies from the axis, across it.
    vec3 RimDirection() const
    {
        const vec3 axis = Normalized3(Anchor(1) - Anchor(0));
        const vec3 rim = Anchor(2) - Anchor(0);
        return rim - axis * Dot(rim, axis);
    }

    ButtonHeadStyle style;
    Pattern cloth;
    VeliraTest::TestEditorPieces pieces;
    TestButton button;
};

} // namespace button_placement_frame_test

using namespace button_placement_frame_test;

// The style's +y goes onto the surface normal (reversed on the back side) and its +x onto the
// pattern's 2D x direction on the cloth turned by the angle; the bottom anchor floats half the
// cloth's thickness plus the thread length off the point; the model is scaled by size over
// natural width across its axis only; the solver's rest shape is one flat triangle of true shape
// per triangle.
TEST(ButtonPlacementFrame, TheButtonStandsOnTheClothAtItsPoint)
{
    const vec3 o(0.f, 0.f, 0.f);
    const struct
    {
        const char* name;
        vec3 b, c; // the second and third 3D corners of the cloth triangle (the first at the origin)
        qint32 side;
        int angle;
        vec3 normal;  // the button's axis
        vec3 tangent; // where the rim points from the axis
    } cases[] = {
        {"flat, front", vec3(100.f, 0.f, 0.f), vec3(0.f, 0.f, -100.f), 0, 0, vec3(0.f, 1.f, 0.f), vec3(1.f, 0.f, 0.f)},
        {"flat, back: -y turns about x by pi", vec3(100.f, 0.f, 0.f), vec3(0.f, 0.f, -100.f), 1, 0,
         vec3(0.f, -1.f, 0.f), vec3(-1.f, 0.f, 0.f)},
        {"upright", vec3(100.f, 0.f, 0.f), vec3(0.f, 100.f, 0.f), 0, 0, vec3(0.f, 0.f, 1.f), vec3(1.f, 0.f, 0.f)},
        {"upright, turned 90", vec3(100.f, 0.f, 0.f), vec3(0.f, 100.f, 0.f), 0, 90, vec3(0.f, 0.f, 1.f),
         vec3(0.f, 1.f, 0.f)},
        {"slanted, turned 30", vec3(0.f, 100.f, 0.f), vec3(0.f, 0.f, 100.f), 0, 30, vec3(1.f, 0.f, 0.f),
         Normalized3(vec3(0.f, std::cos(kPi / 6.f), std::sin(kPi / 6.f)))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Placed placed(o, c.b, c.c, c.side);
        placed.button.angle = static_cast<float>(c.angle);
        placed.button.Rebuild(ParametricPoint());
        const vec3 point = PointOn(placed.cloth).GetPosition3D();
        const float lift = 0.5f * 3.f + 0.5f; // half the thickness and the style's bottom offset
        ExpectNear(placed.Anchor(0), point + c.normal * (lift + 0.2f), 1e-3f, "bottom anchor over the point");
        ExpectNear(placed.Anchor(1) - placed.Anchor(0), c.normal * 0.8f, 1e-3f, "axis along the normal, unscaled");
        ExpectNear(placed.RimDirection(), c.tangent * 2.f, 1e-3f, "rim along the tangent, scaled by 2");
        const Matrix3 rotation = placed.button.GetPlacementRotation();
        ExpectNear(rotation.Transform(vec3(0.f, 1.f, 0.f)), c.normal, 1e-4f, "rotation without the scale");
        ExpectNear(rotation.Transform(vec3(1.f, 0.f, 0.f)), c.tangent, 1e-4f, "rotation without the scale");

        // The rest shape: three 2D vertices per triangle, edges as long as in 3D.
        const TestButton& button = placed.button;
        ASSERT_EQ(button.positions.size(), 9u);
        for (std::size_t t = 0; t < 3; ++t) {
            const std::vector<quint32>& corners = button.GetTriangleIndices();
            for (std::size_t k = 0; k < 3; ++k) {
                const std::size_t a = corners[3 * t + k];
                const std::size_t b = corners[3 * t + (k + 1) % 3];
                const vec3 pa(button.positions3D[3 * a], button.positions3D[3 * a + 1], button.positions3D[3 * a + 2]);
                const vec3 pb(button.positions3D[3 * b], button.positions3D[3 * b + 1], button.positions3D[3 * b + 2]);
                EXPECT_NEAR(Length(button.positions[3 * t + (k + 1) % 3] - button.positions[3 * t + k]),
                            Length(pb - pa), 1e-3f);
            }
        }

        // Deriving the matrix from the button's own mesh gives the placement back.
        const Matrix4 placedMatrix = placed.button.PlacementMatrix;
        Matrix4 derived;
        placed.button.ComputePlacementMatrix(derived, false, ParametricPoint());
        ExpectSameMatrix(derived, placedMatrix, 1e-3f, "derived from the mesh");
    }
}

// When the cloth carries the button (the solver moves its vertices), the matrix derived from the
// mesh follows the move and leaves the vertices where the cloth put them.
TEST(ButtonPlacementFrame, TheMatrixFollowsTheMovedMesh)
{
    Placed placed(vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 100.f, 0.f), 0);
    placed.button.Rebuild(ParametricPoint());
    const Matrix4 before = placed.button.PlacementMatrix;
    Matrix3 turn;
    RotationMatrix3FromAxisAngle(turn, 0.7f, Normalized3(vec3(1.f, 2.f, 0.5f)));
    Matrix4 move = Matrix4::Translation(vec3(5.f, -3.f, 12.f));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            move(r, c) = turn(r, c);
    }
    std::vector<float>& vertices = placed.button.positions3D;
    for (std::size_t v = 0; 3 * v + 2 < vertices.size(); ++v) {
        const vec3 p = move.TransformPoint(vec3(vertices[3 * v], vertices[3 * v + 1], vertices[3 * v + 2]));
        vertices[3 * v] = p.x;
        vertices[3 * v + 1] = p.y;
        vertices[3 * v + 2] = p.z;
    }
    const std::vector<float> moved = vertices;
    Matrix4 derived;
    placed.button.ComputePlacementMatrix(derived, false, ParametricPoint());
    ExpectSameMatrix(derived, move * before, 1e-3f, "the cloth's move times the placement");
    EXPECT_EQ(placed.button.positions3D, moved) << "the vertices stay where the cloth put them";
}

// The angle is kept in [0, 360) and the button turns about its axis by the change of whole
// degrees; the thread length moves it along its axis by the change; a new style size rescales it
// across its axis.
TEST(ButtonPlacementFrame, AngleThreadLengthAndScaleMoveThePlacedButton)
{
    const struct
    {
        int start;
        int set;
        int stored;
        float turnDegrees;
    } cases[] = {{10, 370, 10, 360.f}, {0, -30, 330, -30.f}, {0, 719, 359, 719.f}, {45, 90, 90, 45.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        Placed placed(vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 100.f, 0.f), 0);
        placed.button.angle = static_cast<float>(c.start);
        placed.button.Rebuild(ParametricPoint());
        const vec3 rim = placed.RimDirection();
        const vec3 bottom = placed.Anchor(0);
        placed.button.SetAngle(c.set);
        EXPECT_EQ(placed.button.GetAngle(), c.stored);
        Matrix3 turn;
        RotationMatrix3FromAxisAngle(turn, c.turnDegrees * kPi / 180.f, vec3(0.f, 0.f, 1.f));
        ExpectNear(placed.RimDirection(), turn.Transform(rim), 1e-3f, "turned about the axis");
        ExpectNear(placed.Anchor(0), bottom, 1e-3f, "the axis stays");
    }

    Placed placed(vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 100.f, 0.f), 0);
    placed.button.Rebuild(ParametricPoint());
    const vec3 bottom = placed.Anchor(0);
    EXPECT_FLOAT_EQ(placed.button.GetThreadLength(), 0.5f) << "the style's bottom offset, in millimetres";
    placed.button.SetThreadLength(-2.f);
    EXPECT_FLOAT_EQ(placed.button.GetThreadLength(), -2.f);
    ExpectNear(placed.Anchor(0), bottom + vec3(0.f, 0.f, -2.5f), 1e-3f, "a negative length goes into the cloth");

    placed.button.ScaleBy(0.5f);
    ExpectNear(placed.RimDirection(), vec3(1.f, 0.f, 0.f), 1e-3f, "half as wide");
    ExpectNear(placed.Anchor(1) - placed.Anchor(0), vec3(0.f, 0.f, 0.8f), 1e-3f, "as high as before");
}

// An invalid placement leaves the button as it was; the rotation at an invalid point is the
// identity.
TEST(ButtonPlacementFrame, AnInvalidPlacementPlacesNothing)
{
    Placed placed(vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 100.f, 0.f), 0);
    placed.pieces.pieces = {&placed.button}; // the cloth has left the editor
    placed.button.placements.front().point.triangleIndex = 5;
    const Matrix4 before = placed.button.PlacementMatrix;
    const std::vector<float> vertices = placed.button.positions3D;
    placed.button.Rebuild(ParametricPoint());
    EXPECT_EQ(placed.button.PlacementMatrix, before);
    EXPECT_EQ(placed.button.positions3D, vertices);
    EXPECT_EQ(placed.button.ComputePlacementRotation(true, ParametricPoint()), Matrix3::Identity());
}

// The 2D pick distance: the nearer cross stroke (5 mm arms) at any record, and for the topmost
// record also the circle of the style's size; a style of size 0 makes that the distance to the
// centre.
TEST(ButtonPlacementFrame, ThePickDistanceIsToTheCrossOrTheCircle)
{
    Placed placed(vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 100.f, 0.f), 0);
    placed.button.placements.front().point.position = vec2(50.f, 20.f);
    ButtonPlacementPoint under = placed.button.placements.front();
    under.point.position = vec2(10.f, 10.f);
    placed.button.placements.push_back(under);
    const struct
    {
        const char* name;
        float size;
        int record;
        vec2 point;
        float distance;
    } cases[] = {
        {"on a stroke", 4.f, 0, vec2(53.f, 20.f), 0.f},
        {"beyond the arm's end", 40.f, 0, vec2(58.f, 20.f), 3.f},
        {"nearer the circle", 40.f, 0, vec2(50.f, 41.f), 1.f},
        {"size 0: distance to the centre", 0.f, 0, vec2(53.f, 24.f), 3.f},
        {"a lower record has no circle", 40.f, 1, vec2(10.f, 31.f), 16.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        placed.style.size = c.size;
        EXPECT_NEAR(placed.button.DistanceTo(c.point, c.record), c.distance, 1e-4f);
    }
    EXPECT_EQ(placed.button.DistanceTo(vec2(), 2), std::numeric_limits<float>::max()) << "no such record";
}

// Placing ties the button to the cloth: its anchor 0 to record 0, then every further record in use
// to the one before it; a record not in use is skipped; a fastened button only chains its records
// (its pair holds it); an invalid placement keeps the tacks it had.
TEST(ButtonPlacementFrame, PlacingTiesTheButtonByAChainOfTacks)
{
    Placed placed(vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 0.f, -100.f), 0);
    ParametricPoint second = PointOn(placed.cloth);
    second.weights = vec3(0.2f, 0.4f, 0.4f);
    ParametricPoint third = PointOn(placed.cloth);
    third.weights = vec3(0.6f, 0.2f, 0.2f);
    for (const ParametricPoint& point : {second, second, third}) {
        ButtonPlacementPoint record;
        record.point = point;
        placed.button.placements.push_back(record);
    }
    placed.button.placements[2].inUse = false;
    const auto ends = [](const Tack& tack) {
        return std::make_pair(tack.firstEnds.front().weights, tack.secondEnds.front().weights);
    };
    const auto same = [](const vec3& a, const vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };

    placed.button.Rebuild(ParametricPoint());
    ASSERT_EQ(placed.button.tacks.size(), 3u);
    EXPECT_EQ(placed.button.tacks[0]->firstEnds.front().pattern, &placed.button);
    EXPECT_EQ(placed.button.tacks[0]->firstEnds.front().triangleIndex, placed.style.anchors[0].triangle);
    EXPECT_EQ(placed.button.tacks[0]->secondEnds.front().pattern, &placed.cloth);
    EXPECT_TRUE(same(ends(*placed.button.tacks[1]).first, PointOn(placed.cloth).weights));
    EXPECT_TRUE(same(ends(*placed.button.tacks[1]).second, second.weights));
    EXPECT_TRUE(same(ends(*placed.button.tacks[2]).first, second.weights));
    EXPECT_TRUE(same(ends(*placed.button.tacks[2]).second, third.weights));

    placed.button.fastened = true;
    placed.button.RebuildTacks();
    ASSERT_EQ(placed.button.tacks.size(), 2u);
    EXPECT_EQ(placed.button.tacks[0]->firstEnds.front().pattern, &placed.cloth);

    placed.button.placements[0].inUse = false;
    placed.button.RebuildTacks();
    EXPECT_EQ(placed.button.tacks.size(), 2u);
}

// Queries over the records: the pattern of a live record, the last record on a pattern, and a
// selection that counts only live records.
TEST(ButtonPlacementFrame, RecordQueriesSeeOnlyLiveRecords)
{
    Placed placed(vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 0.f, -100.f), 0);
    Pattern away;
    ButtonPlacementPoint off;
    off.point = PointOn(away);
    placed.button.placements.push_back(off);
    placed.button.placements.push_back(placed.button.placements.front());
    EXPECT_EQ(placed.button.GetPlacementPattern(0), &placed.cloth);
    EXPECT_EQ(placed.button.GetPlacementPattern(1), nullptr); // not one of the editor's patterns
    EXPECT_EQ(placed.button.GetPlacementPattern(7), nullptr);
    EXPECT_EQ(placed.button.FindLastPlacementOn(&placed.cloth), 2);
    EXPECT_EQ(placed.button.FindLastPlacementOn(&away), 1);
    EXPECT_EQ(placed.button.FindLastPlacementOn(nullptr), -1);
    placed.button.placements[1].selected = true;
    EXPECT_FALSE(placed.button.IsAnyPlacementSelected());
    placed.button.SelectPlacement(1);
    placed.button.SelectPlacement(2);
    EXPECT_TRUE(placed.button.IsAnyPlacementSelected());
    placed.button.DeselectAllPlacements();
    for (const ButtonPlacementPoint& record : placed.button.placements)
        EXPECT_FALSE(record.selected);
}

// The placement is valid while record 0 is live and every live record lies on a triangle of its
// pattern; records not in use, or on a pattern that left the editor, are passed over.
TEST(ButtonPlacementFrame, ThePlacementIsValidWhileItsLiveRecordsLieOnTriangles)
{
    const struct
    {
        const char* what;
        bool firstInEditor;
        qint32 firstTriangle;
        bool secondInUse;
        bool secondInEditor;
        qint32 secondTriangle;
        bool valid;
    } cases[] = {
        {"both records on the cloth", true, 0, true, true, 0, true},
        {"the topmost pattern left the editor", false, 0, true, true, 0, false},
        {"the topmost triangle past the mesh", true, 1, true, true, 0, false},
        {"the topmost point on no triangle", true, -1, true, true, 0, false},
        {"a live layer past the mesh", true, 0, true, true, 3, false},
        {"a layer not in use on no triangle", true, 0, false, true, -1, true},
        {"a layer on a pattern that left the editor", true, 0, true, false, -1, true},
    };
    for (const auto& c : cases) {
        Placed placed(vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 0.f, -100.f), 0);
        Pattern away;
        away.vertexCount = 3;
        away.triangleCount = 1;
        ButtonPlacementPoint layer;
        layer.point = PointOn(c.secondInEditor ? placed.cloth : away);
        layer.point.triangleIndex = c.secondTriangle;
        layer.inUse = c.secondInUse;
        placed.button.placements.push_back(layer);
        placed.button.placements.front().point.triangleIndex = c.firstTriangle;
        if (!c.firstInEditor)
            placed.button.placements.front().point.pattern = &away;
        EXPECT_EQ(placed.button.IsPlacementValid(), c.valid) << c.what;
    }
}

// A triangle collapsed to a point on the cloth and a first edge of no length in the 2D window
// still give a usable frame: the normal and the 3D edge fall back to (1, 0, 0) and the 2D edge to
// (1, 0), so the tangent is the unturned x axis.
TEST(ButtonPlacementFrame, ACollapsedTriangleGivesTheFallbackFrame)
{
    Placed placed(vec3(5.f, 5.f, 5.f), vec3(5.f, 5.f, 5.f), vec3(5.f, 5.f, 5.f), 0);
    placed.cloth.positions[1] = placed.cloth.positions[0];
    vec3 tangent;
    vec3 normal;
    placed.button.ComputePlacementFrame(placed.button.placements.front().point, tangent, normal);
    ExpectNear(normal, vec3(1.f, 0.f, 0.f), 1e-5f, "normal");
    ExpectNear(tangent, vec3(1.f, 0.f, 0.f), 1e-5f, "tangent");
}

// After the pattern is meshed again, every record on a pattern finds its triangle again from its
// place on the pattern, the records not in use included.
TEST(ButtonPlacementFrame, RebindingFindsTheTriangleOfEveryRecord)
{
    Placed placed(vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 0.f, -100.f), 0);
    ButtonPlacementPoint unused;
    unused.point = PointOn(placed.cloth);
    unused.inUse = false;
    placed.button.placements.push_back(unused);
    placed.cloth.BuildTriangleSearchGrid();
    for (ButtonPlacementPoint& record : placed.button.placements) {
        record.point.position = vec2(25.f, 50.f);
        record.point.triangleIndex = -1;
        record.point.weights = vec3();
    }
    placed.button.RebindPlacement();
    for (const ButtonPlacementPoint& record : placed.button.placements) {
        EXPECT_EQ(record.point.triangleIndex, 0) << "in use " << record.inUse;
        ExpectNear(record.point.weights, vec3(0.25f, 0.25f, 0.5f), 1e-4f, "weights");
    }
}

// A button given another style takes its mesh and anchors and is scaled by the new style's scale
// over the old one's; a style that takes another's model hands the new mesh to its buttons.
TEST(ButtonPlacementFrame, ANewStyleOrModelReshapesThePlacedButton)
{
    Placed placed(vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 0.f, -100.f), 0);
    placed.button.Rebuild(ParametricPoint());
    const float before = placed.button.PlacementMatrix(0, 0);
    ButtonHeadStyle larger;
    MakeStyle(larger);
    larger.size = 6.f; // scale 3 against the first style's 2
    larger.anchors[2] = {2, vec3(0.5f, 0.25f, 0.25f)};
    placed.button.SetStyle(&larger);
    EXPECT_EQ(placed.button.style, &larger);
    EXPECT_EQ(larger.referCount, 1u);
    EXPECT_EQ(placed.style.referCount, 0u);
    EXPECT_NEAR(placed.button.PlacementMatrix(0, 0), 1.5f * before, 1e-5f);
    EXPECT_FLOAT_EQ(placed.button.anchors[2].weights.x, 0.5f);
    ASSERT_FALSE(placed.button.tacks.empty());
    EXPECT_EQ(placed.button.GetVertexCount(), 9u);

    // Two triangles only: the button's mesh follows the style.
    ButtonHeadStyle smaller;
    MakeStyle(smaller);
    smaller.simulationPositions.resize(18);
    smaller.simulationTriangles.resize(6);
    larger.CopyFrom(smaller, false, false);
    EXPECT_EQ(placed.button.GetVertexCount(), 6u);
    EXPECT_EQ(placed.button.positions3D.size(), 18u);
    EXPECT_EQ(placed.button.GetTriangleCount(), 2u);

    // A style whose model was not read has no simulation mesh: the button keeps its own.
    ButtonHeadStyle withoutModel;
    withoutModel.naturalWidth = 2.f;
    withoutModel.size = 4.f;
    placed.button.SetStyle(&withoutModel);
    EXPECT_EQ(placed.button.GetTriangleCount(), 2u);
    EXPECT_EQ(placed.button.positions3D.size(), 18u);
    placed.button.SetStyle(&placed.style);
}
