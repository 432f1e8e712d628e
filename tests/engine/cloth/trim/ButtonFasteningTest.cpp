// A buttonhole's lock points: on the slit of its rectangle at its style's bind position on the top
// layer, and where a ray through the layers meets the last one; the fastened pair ties a button to
// them.
#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonMarks2D.h"
#include "engine/cloth/trim/TrimPatternItems.h"

#include "../../pattern/PatternTestSupport.h"
#include "../../pattern/piece/PieceTestSupport.h"

#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/TestEditorPieces.h"
#include "engine/scene/shape/MatMesh.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Velira;

namespace button_fastening_test {

class FasteningButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
};

struct FasteningHole : ButtonHole
{
    FasteningHole() { type = ElementType::PrintTexture; }
};

// One cloth triangle of 2D corners (0, 0), (100, 0), (0, 100) lying flat at height z in 3D.
void MakeFlatCloth(Pattern& cloth, float z)
{
    cloth.vertexCount = 3;
    cloth.triangleCount = 1;
    cloth.triangles = {0, 1, 2};
    cloth.positions = {vec2(0.f, 0.f), vec2(100.f, 0.f), vec2(0.f, 100.f)};
    cloth.positions3D = {0.f, 0.f, z, 100.f, 0.f, z, 0.f, 100.f, z};
}

// The point of cloth at a 2D position of the triangle above.
ParametricPoint ClothPointAt(Pattern& cloth, const vec2& p)
{
    ParametricPoint point;
    point.SetOnTriangle(&cloth, 0, vec3(1.f - p.x / 100.f - p.y / 100.f, p.x / 100.f, p.y / 100.f));
    return point;
}

// A hole of 10 x 4 around centre, slit along x, through the given layers (record 0 first).
struct Hole
{
    Hole(const vec2& centre, std::vector<Pattern*> layers)
    {
        hole.BuildOutline(
            {centre + vec2(-5.f, -2.f), centre + vec2(5.f, -2.f), centre + vec2(5.f, 2.f), centre + vec2(-5.f, 2.f)},
            nullptr, true);
        hole.width = 10.f;
        hole.height = 4.f;
        hole.SetStyle(&style);
        for (Pattern* layer : layers) {
            ButtonPlacementPoint record;
            record.point = ClothPointAt(*layer, centre);
            hole.placements.push_back(record);
        }
    }
    ~Hole() { hole.SetStyle(nullptr); }

    ButtonHoleStyle style;
    FasteningHole hole;
};

void ExpectNear2D(const vec2& actual, const vec2& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

} // namespace button_fastening_test

using namespace button_fastening_test;

// The top lock point lies on the slit at the bind position (0 one end, 100 the other); with one
// layer the bottom lock point is the top one; a slit outside every triangle of the top layer
// leaves the hole unfit for fastening.
TEST(ButtonFastening, TheLockPointsLieOnTheSlitAtTheBindPosition)
{
    Pattern cloth;
    MakeFlatCloth(cloth, 0.f);
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {&cloth};
    const struct
    {
        float bind;
        vec2 expected;
    } cases[] = {{0.f, vec2(15.f, 20.f)}, {50.f, vec2(20.f, 20.f)}, {100.f, vec2(25.f, 20.f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bind);
        Hole one(vec2(20.f, 20.f), {&cloth});
        one.style.bindPosition = c.bind;
        one.hole.UpdatePlacement(false);
        ExpectNear2D(one.hole.topLockPoint.GetGlobalPosition(), c.expected, "top lock point");
        EXPECT_EQ(one.hole.bottomLockPoint.pattern, &cloth);
        ExpectNear2D(one.hole.bottomLockPoint.GetGlobalPosition(), c.expected, "bottom lock point");
        EXPECT_TRUE(one.hole.CanFasten());
    }

    Hole outside(vec2(80.f, 80.f), {&cloth});
    outside.hole.UpdatePlacement(false);
    EXPECT_EQ(outside.hole.topLockPoint.pattern, nullptr);
    EXPECT_FALSE(outside.hole.IsPlacementValid());
    EXPECT_FALSE(outside.hole.CanFasten());
}

// Through two layers the bottom lock point is on the last layer under the top one: along the line
// between the layers' records, or, for layers lying on each other, along the top triangle's normal.
TEST(ButtonFastening, TheBottomLockPointIsOnTheLastLayer)
{
    for (const float gap : {4.f, 0.f}) {
        SCOPED_TRACE(gap);
        Pattern top;
        Pattern under;
        MakeFlatCloth(top, 0.f);
        MakeFlatCloth(under, -gap);
        VeliraTest::TestEditorPieces pieces;
        pieces.pieces = {&top, &under};
        Hole two(vec2(20.f, 30.f), {&top, &under});
        two.style.bindPosition = 100.f;
        two.hole.UpdatePlacement(false);
        ASSERT_EQ(two.hole.topLockPoint.pattern, &top);
        ASSERT_EQ(two.hole.bottomLockPoint.pattern, &under);
        const vec3 bottom = two.hole.bottomLockPoint.GetPosition3D();
        EXPECT_NEAR(bottom.x, 25.f, 1e-3f);
        EXPECT_NEAR(bottom.y, 30.f, 1e-3f);
        EXPECT_NEAR(bottom.z, -gap, 1e-3f);
        EXPECT_TRUE(two.hole.CanFasten());
    }
}

// A new size scales the rectangle about its centre along its own axes, also when it is turned.
TEST(ButtonFastening, ANewSizeScalesTheHoleAlongItsOwnAxes)
{
    for (const float angle : {0.f, 90.f}) {
        SCOPED_TRACE(angle);
        Hole one(vec2(20.f, 20.f), {});
        one.hole.angle = angle;
        one.hole.RotateAboutPoint(angle, vec2(20.f, 20.f));
        one.hole.SetSize(20.f, 2.f);
        EXPECT_EQ(one.hole.width, 20.f);
        EXPECT_EQ(one.hole.height, 2.f);
        // The slit's ends: 20 apart along the hole's own direction.
        const vec2 along = angle == 0.f ? vec2(10.f, 0.f) : vec2(0.f, 10.f);
        ExpectNear2D(one.hole.GetSlitPoint(0.f), vec2(20.f, 20.f) - along, "first end");
        ExpectNear2D(one.hole.GetSlitPoint(100.f), vec2(20.f, 20.f) + along, "second end");
    }
}

// A fastened pair marks both halves and ties the button's record 0 to the bottom lock point and its
// anchor 0 to the top one; rebuilding makes the two again, not four; a bottom lock point on no
// triangle leaves the pair without tacks.
TEST(ButtonFastening, APairTiesTheButtonToBothLockPoints)
{
    Pattern top;
    Pattern under;
    MakeFlatCloth(top, 0.f);
    MakeFlatCloth(under, -4.f);
    ButtonHeadStyle buttonStyle;
    buttonStyle.simulationPositions = {-1.f, 0.f, -1.f, 1.f, 0.f, -1.f, 0.f, 0.f, 2.f};
    buttonStyle.simulationTriangles = {0, 1, 2};
    buttonStyle.anchors[0] = {0, vec3(1.f / 3.f, 1.f / 3.f, 1.f / 3.f)};
    buttonStyle.naturalWidth = 2.f;
    buttonStyle.size = 2.f;
    FasteningButton button;
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {&top, &under, &button};
    button.InitializeFromStyle(&buttonStyle, {ClothPointAt(top, vec2(60.f, 10.f))}, {0});
    Hole two(vec2(20.f, 30.f), {&top, &under});
    two.hole.UpdatePlacement(false);
    ASSERT_TRUE(two.hole.CanFasten());

    ButtonArbiter pair(&button, &two.hole);
    EXPECT_TRUE(button.fastened);
    EXPECT_TRUE(two.hole.fastened);
    pair.Rebuild();
    ASSERT_EQ(pair.tacks.size(), 2u);
    const auto* first = dynamic_cast<const Tack*>(pair.tacks[0].get());
    const auto* second = dynamic_cast<const Tack*>(pair.tacks[1].get());
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(first->firstEnds.front().pattern, &top);
    EXPECT_EQ(first->secondEnds.front().pattern, &under);
    EXPECT_EQ(second->firstEnds.front().pattern, &button);
    EXPECT_EQ(second->secondEnds.front().pattern, &top);
    // Fastened, the button leaves its anchor to the pair.
    for (const std::unique_ptr<Tack>& own : button.tacks)
        EXPECT_NE(own->firstEnds.front().pattern, &button);

    two.hole.bottomLockPoint.triangleIndex = -1;
    pair.Rebuild();
    EXPECT_TRUE(pair.tacks.empty());
    button.SetStyle(nullptr);
}

// A new bind position of the style moves the lock points of its buttonholes, and the pairs fastened
// through them tie their buttons to the new top lock point.
TEST(ButtonFastening, ANewBindPositionTiesTheFastenedButtonsAnew)
{
    Pattern cloth;
    MakeFlatCloth(cloth, 0.f);
    ButtonHeadStyle buttonStyle;
    buttonStyle.simulationPositions = {-1.f, 0.f, -1.f, 1.f, 0.f, -1.f, 0.f, 0.f, 2.f};
    buttonStyle.simulationTriangles = {0, 1, 2};
    buttonStyle.anchors[0] = {0, vec3(1.f / 3.f, 1.f / 3.f, 1.f / 3.f)};
    buttonStyle.naturalWidth = 2.f;
    buttonStyle.size = 2.f;
    FasteningButton button;
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {&cloth, &button};
    button.InitializeFromStyle(&buttonStyle, {ClothPointAt(cloth, vec2(60.f, 10.f))}, {0});
    Hole one(vec2(20.f, 30.f), {&cloth});
    one.hole.UpdatePlacement(false);
    ASSERT_TRUE(one.hole.CanFasten());
    ButtonArbiter pair(&button, &one.hole);
    PatternTest::RegisteredEditor editor(1.f);
    editor.editor.buttonArbiters = {&pair};
    // The style finds its buttonholes among the pieces' graphics.
    cloth.PrintTextures.push_back(&one.hole);
    const auto topTackEnd = [&] {
        for (const std::unique_ptr<Basting>& tack : pair.tacks) {
            const auto* onButton = dynamic_cast<const Tack*>(tack.get());
            if (onButton != nullptr && onButton->firstEnds.front().pattern == &button)
                return onButton->secondEnds.front().GetGlobalPosition();
        }
        return vec2(-1.f, -1.f);
    };
    ExpectNear2D(topTackEnd(), vec2(20.f, 30.f), "the middle of the slit");

    for (const auto& [bind, expected] : {std::pair{0.f, vec2(15.f, 30.f)}, std::pair{100.f, vec2(25.f, 30.f)}}) {
        SCOPED_TRACE(bind);
        one.style.SetBindPosition(bind);
        ExpectNear2D(one.hole.topLockPoint.GetGlobalPosition(), expected, "lock point");
        ExpectNear2D(topTackEnd(), expected, "the button's tack");
    }
    cloth.PrintTextures.clear();
    button.SetStyle(nullptr);
}

// A button's marks: a cross and a closed circle of half its style's size at record 0, a lighter
// cross at a further live record; none for a button sewn onto a button.
TEST(ButtonFastening, AButtonMarksItsRecordsWithCrossesAndACircle)
{
    Pattern top;
    Pattern under;
    MakeFlatCloth(top, 0.f);
    MakeFlatCloth(under, -4.f);
    ButtonHeadStyle buttonStyle;
    buttonStyle.simulationPositions = {-1.f, 0.f, -1.f, 1.f, 0.f, -1.f, 0.f, 0.f, 2.f};
    buttonStyle.simulationTriangles = {0, 1, 2};
    buttonStyle.naturalWidth = 6.f;
    buttonStyle.size = 6.f;
    FasteningButton button;
    FasteningButton onButton;
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {&top, &under, &button, &onButton};
    const vec2 centre(60.f, 10.f);
    button.InitializeFromStyle(&buttonStyle, {ClothPointAt(top, centre), ClothPointAt(under, vec2(30.f, 30.f))},
                               {0, 0});

    ButtonMarks2D marks;
    button.CollectMarks2D(marks);
    ASSERT_EQ(marks.lines.size(), 2u + 49u + 2u);
    EXPECT_EQ(marks.lines[0].colour, ColorAndStyle::ButtonHeadTopmostCrossColor);
    ExpectNear2D(marks.lines[0].from, centre - vec2(5.f, 0.f), "cross");
    for (std::size_t i = 2; i < 51; ++i) {
        EXPECT_NEAR(Length(marks.lines[i].to - centre), 3.f, 1e-4f) << "circle segment " << i;
        EXPECT_EQ(marks.lines[i].colour, ColorAndStyle::ButtonHeadTopmostCircleColor);
    }
    EXPECT_NEAR(Length(marks.lines[50].to - marks.lines[2].from), 0.f, 1e-3f) << "the circle closes";
    EXPECT_EQ(marks.lines[51].colour, ColorAndStyle::ButtonHeadSubsequentCrossColor);
    ExpectNear2D((marks.lines[51].from + marks.lines[51].to) * 0.5f, vec2(30.f, 30.f), "further cross");

    ParametricPoint onTheButton;
    onTheButton.pattern = &button;
    onTheButton.triangleIndex = 0;
    onButton.InitializeFromStyle(&buttonStyle, {onTheButton}, {0});
    ButtonMarks2D none;
    onButton.CollectMarks2D(none);
    EXPECT_TRUE(none.lines.empty());
    button.SetStyle(nullptr);
    onButton.SetStyle(nullptr);
}

// A buttonhole's marks: the two ends and the slit, the top lock point while it is valid, and a short
// line along the hole at each further layer; the pick distance is to those marks.
TEST(ButtonFastening, AButtonHoleMarksItsSlitLockPointAndLayers)
{
    Pattern top;
    Pattern under;
    MakeFlatCloth(top, 0.f);
    MakeFlatCloth(under, -4.f);
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {&top, &under};
    Hole two(vec2(20.f, 30.f), {&top, &under});
    two.hole.UpdatePlacement(false);

    ButtonMarks2D marks;
    two.hole.CollectMarks2D(marks);
    ASSERT_EQ(marks.lines.size(), 3u);
    ExpectNear2D(marks.lines[2].from, vec2(15.f, 30.f), "slit start");
    ExpectNear2D(marks.lines[2].to, vec2(25.f, 30.f), "slit end");
    ASSERT_EQ(marks.dots.size(), 1u);
    ExpectNear2D(marks.dots[0].at, vec2(20.f, 30.f), "lock point");
    EXPECT_EQ(marks.dots[0].colour, ColorAndStyle::ButtonHoleLockPositionColor);

    ButtonMarks2D layers;
    two.hole.CollectSubsequentMarks2D(layers);
    ASSERT_EQ(layers.lines.size(), 1u);
    ExpectNear2D(layers.lines[0].from, vec2(15.f, 30.f), "layer line start");
    ExpectNear2D(layers.lines[0].to, vec2(25.f, 30.f), "layer line end");

    const struct
    {
        vec2 point;
        int record;
        float distance;
    } cases[] = {{vec2(20.f, 31.f), 0, 1.f},
                 {vec2(12.f, 29.f), 0, 3.f},
                 {vec2(20.f, 36.f), 0, 6.f},
                 {vec2(20.f, 33.f), 1, 3.f},
                 {vec2(28.f, 30.f), 1, 3.f}};
    for (const auto& c : cases)
        EXPECT_NEAR(two.hole.DistanceTo(c.point, c.record), c.distance, 1e-4f)
            << "record " << c.record << " at " << c.point.x << ", " << c.point.y;

    two.hole.bottomLockPoint.triangleIndex = -1;
    ButtonMarks2D withoutLock;
    two.hole.CollectMarks2D(withoutLock);
    EXPECT_EQ(withoutLock.lines.size(), 3u);
    EXPECT_TRUE(withoutLock.dots.empty());
}

// Turning a buttonhole keeps its angle in [0, 360) and turns the rectangle by the given angle
// from where it was unturned.
TEST(ButtonFastening, TurningAButtonHoleKeepsItsAngleInOneTurn)
{
    Pattern cloth;
    MakeFlatCloth(cloth, 0.f);
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {&cloth};
    Hole one(vec2(20.f, 20.f), {&cloth});
    one.hole.SetAngle(30.f);
    one.hole.SetAngle(-90.f);
    EXPECT_EQ(one.hole.GetAngle(), 270);
    ExpectNear2D(one.hole.GetSlitPoint(0.f), vec2(20.f, 25.f), "first end");
    ExpectNear2D(one.hole.GetSlitPoint(100.f), vec2(20.f, 15.f), "second end");
    // The lock point followed the turn.
    ExpectNear2D(one.hole.topLockPoint.GetGlobalPosition(), vec2(20.f, 20.f), "lock point");
    one.hole.SetAngle(719.f);
    EXPECT_EQ(one.hole.GetAngle(), 359);
}

namespace button_fastening_test {

// The garment's one pair, as the wiring finds it in the 2D editor's list.
struct OnePair
{
    static inline ButtonArbiter* pair = nullptr;
    static ButtonHead* ButtonOf(const ButtonHole* hole)
    {
        return pair != nullptr && pair->hole == hole ? pair->head : nullptr;
    }
    static ButtonHole* HoleOf(const ButtonHead* button)
    {
        return pair != nullptr && pair->head == button ? pair->hole : nullptr;
    }
};

} // namespace button_fastening_test

// A fastened button rests on its buttonhole's top lock point, and a buttonhole that is turned
// takes the button with it; a buttonhole whose lock points are lost leaves the button where it is.
TEST(ButtonFastening, AFastenedButtonRestsOnTheLockPointAndFollowsItsButtonHole)
{
    Pattern cloth;
    MakeFlatCloth(cloth, 0.f);
    ButtonHeadStyle buttonStyle;
    buttonStyle.simulationPositions = {-1.f, 0.f, -1.f, 1.f, 0.f, -1.f, 0.f, 0.f, 2.f};
    buttonStyle.simulationTriangles = {0, 1, 2};
    buttonStyle.anchors[0] = {0, vec3(1.f / 3.f, 1.f / 3.f, 1.f / 3.f)};
    buttonStyle.naturalWidth = 2.f;
    buttonStyle.size = 2.f;
    FasteningButton button;
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {&cloth, &button};
    TrimPatternItems items;
    items.fastenedButtonOf = &OnePair::ButtonOf;
    items.fastenedHoleOf = &OnePair::HoleOf;
    ScopedService<IPatternItems> slot(&items);
    button.InitializeFromStyle(&buttonStyle, {ClothPointAt(cloth, vec2(60.f, 10.f))}, {0});
    button.Rebuild(ParametricPoint());
    // The button binds at the first end of a slit around (20, 30).
    Hole one(vec2(20.f, 30.f), {&cloth});
    one.style.bindPosition = 0.f;
    one.hole.UpdatePlacement(false);
    ASSERT_TRUE(one.hole.CanFasten());

    ButtonArbiter pair(&button, &one.hole);
    OnePair::pair = &pair;
    button.Rebuild(ParametricPoint());
    const auto restsAt = [&](const vec2& at, const char* what) {
        const vec3 position = button.PlacementMatrix.GetTranslation();
        EXPECT_NEAR(position.x, at.x, 1e-3f) << what;
        EXPECT_NEAR(position.y, at.y, 1e-3f) << what;
    };
    EXPECT_EQ(button.GetCurrentPlacementPoint().pattern, &cloth);
    restsAt(vec2(15.f, 30.f), "on the lock point");
    one.hole.SetAngle(90.f);
    ExpectNear2D(one.hole.topLockPoint.GetGlobalPosition(), vec2(20.f, 25.f), "turned lock point");
    restsAt(vec2(20.f, 25.f), "after the turn");
    // Lost lock points: the button is not placed again.
    one.hole.topLockPoint = ParametricPoint();
    button.Rebuild(ParametricPoint());
    restsAt(vec2(20.f, 25.f), "kept");

    OnePair::pair = nullptr;
    button.SetStyle(nullptr);
}

// Buttons are selected through record 0 by the move, fasten and button edit tools of the 3D
// window, buttonholes (with their outline) by the fasten and button edit tools only.
TEST(ButtonFastening, ButtonsAndButtonHolesAreSelectedOnlyByTheirTools)
{
    Pattern cloth;
    MakeFlatCloth(cloth, 0.f);
    FasteningButton button;
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {&cloth, &button};
    ButtonPlacementPoint record;
    record.point = ClothPointAt(cloth, vec2(60.f, 10.f));
    button.placements.push_back(record);
    Hole one(vec2(20.f, 30.f), {&cloth});
    const int savedTool = MatMesh::currentToolId;
    const struct
    {
        int tool;
        bool button;
        bool hole;
    } cases[] = {{0, true, false}, {23, false, false}, {25, true, true}, {26, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        MatMesh::currentToolId = c.tool;
        button.Select();
        one.hole.Select();
        EXPECT_EQ(button.IsSelected(), c.button);
        EXPECT_EQ(button.placements[0].selected, c.button);
        EXPECT_EQ(one.hole.IsSelected(), c.hole);
        EXPECT_EQ(one.hole.placements[0].selected, c.hole);
        EXPECT_EQ(one.hole.HasSelectedPointOrLine(), c.hole) << "the outline goes with record 0";
        button.Deselect();
        one.hole.Deselect();
        EXPECT_FALSE(button.IsSelected());
        EXPECT_FALSE(one.hole.IsSelected());
    }
    MatMesh::currentToolId = savedTool;
    // The 2D button tool picks record 0 of a buttonhole, and with it its outline.
    one.hole.SelectPlacement(0);
    EXPECT_TRUE(one.hole.HasSelectedPointOrLine());
    one.hole.DeselectPlacement(0);
    EXPECT_FALSE(one.hole.IsSelected());
}

// A pattern that replaces its graphics' transform moves a buttonhole by what the change does to the
// centre of its outline (in the buttonhole's own coordinates); the rectangle keeps its size.
TEST(ButtonFastening, AButtonHoleKeepsItsCentreUnderANewTransform)
{
    Hole one(vec2(20.f, 30.f), {});
    vec2 local;
    for (const Point* point : one.hole.m_PointList)
        local += point->position * 0.25f;
    const vec2 before = one.hole.GetSlitPoint(50.f);
    const Matrix3 oldMatrix = MakeTranslation2D(vec2(2.f, 1.f));
    const Matrix3 newMatrix = MakeTranslation2D(vec2(7.f, -3.f)) * MakeRotation2D(90.f);
    one.hole.KeepCentreUnderTransform(oldMatrix, newMatrix);
    ExpectNear2D(one.hole.GetSlitPoint(50.f),
                 before + newMatrix.TransformPoint(local) - oldMatrix.TransformPoint(local), "centre");
    EXPECT_NEAR(Length(one.hole.GetSlitPoint(100.f) - one.hole.GetSlitPoint(0.f)), 10.f, 1e-3f);
}

// A pattern copied with its buttonholes gets buttonholes of the same style, size, angle, note and
// flags whose records and lock points lie on the copy at the same places, not on the source piece
// (which may go while the copy lives); a copy without a mesh keeps its records but none is valid.
// The copy holds the style while it lives and gives it back when it goes.
TEST(ButtonFastening, ACopiedPatternCarriesItsButtonHolesOnTheCopy)
{
    // Copies take part in the simulation and wear the library's fabric.
    PieceTest::TestLibraryWithFabric library;
    Pattern cloth;
    cloth.SetFabric(library.current);
    MakeFlatCloth(cloth, 0.f);
    TrimPatternItems items;
    ScopedService<IPatternItems> slot(&items);
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {&cloth};
    Hole one(vec2(30.f, 20.f), {&cloth});
    one.hole.m_Pattern = &cloth;
    one.hole.note = QStringLiteral("top");
    one.hole.fastened = true;
    one.hole.SetAngle(90.f);
    cloth.PrintTextures.push_back(&one.hole);
    cloth.AddChild(&one.hole);
    ASSERT_TRUE(one.hole.IsPlacementValid());
    const qint32 referencesBefore = one.style.referCount;

    for (const bool withMesh : {true, false}) {
        SCOPED_TRACE(withMesh ? "with its mesh" : "without a mesh");
        {
            Pattern copy(cloth, false, vec2(0.f, 0.f), vec2(0.f, 0.f), withMesh, false, false, true, true);
            pieces.pieces = {&cloth, &copy};
            ASSERT_EQ(copy.PrintTextures.size(), 1u);
            auto* copied = dynamic_cast<ButtonHole*>(copy.PrintTextures[0]);
            ASSERT_NE(copied, nullptr);
            EXPECT_EQ(copied->style, &one.style);
            EXPECT_EQ(one.style.referCount, referencesBefore + 1);
            EXPECT_EQ(copied->GetAngle(), 90);
            EXPECT_EQ(copied->note, QStringLiteral("top"));
            EXPECT_TRUE(copied->fastened);
            EXPECT_EQ(copied->width, 10.f);
            EXPECT_EQ(copied->m_Pattern, &copy);
            ASSERT_EQ(copied->placements.size(), 1u);
            EXPECT_EQ(copied->placements[0].point.pattern, &copy);
            EXPECT_EQ(copied->topLockPoint.pattern, &copy);
            EXPECT_EQ(copied->bottomLockPoint.pattern, &copy);
            ExpectNear2D(copied->placements[0].point.GetGlobalPosition(), vec2(30.f, 20.f), "record 0");
            EXPECT_EQ(copied->IsPlacementValid(), withMesh);
        }
        // A copy that goes (a preview, the merge's working copy) gives its reference back.
        EXPECT_EQ(one.style.referCount, referencesBefore);
    }
    // The source keeps its own records.
    EXPECT_EQ(one.hole.placements[0].point.pattern, &cloth);
    cloth.PrintTextures.clear();
    cloth.RemoveChild(&one.hole);
}
