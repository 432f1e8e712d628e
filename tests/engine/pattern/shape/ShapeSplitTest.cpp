#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/ISeamLinePairSides.h"
#include "engine/pattern/line/ParametricLineForUndo.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <map>
#include <tuple>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeSplitTestDetail {

const std::vector<vec2> kSplitSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// Stands in for the seam module: fake pair pointers stand for pairs whose two seam lines the test
// keeps.
class TestSeamLines : public ISeamLinePairSides
{
public:
    void CollectStitchLines(SeamLinePair&, int, std::vector<ThickParametricLine*>&) override {}
    void ExcludeFromCloth(SeamLinePair&) override {}
    // Gives null for an unknown pair and for a side other than 0 or 1. The pair's address serves
    // only as a map key and its contents are not read.
    SeamLine* GetSeamLine(SeamLinePair& pair, int side) override
    {
        const auto it = pairs.find(&pair);
        return it == pairs.end() || side < 0 || side > 1 ? nullptr : it->second[side];
    }
    SeamLinePair* Add(SeamLine* first, SeamLine* second)
    {
        // The first pair gets address 0x1000, the second 0x2000 and so on. They stay distinct as
        // long as nothing is erased from the map, and they must not be dereferenced, as no object
        // lives there.
        auto* pair = reinterpret_cast<SeamLinePair*>(static_cast<std::uintptr_t>(0x1000 * (pairs.size() + 1)));
        pairs[pair] = {first, second};
        return pair;
    }
    std::map<SeamLinePair*, std::array<SeamLine*, 2>> pairs;
    // Registers this object while it lives. Being declared after pairs, the slot is destroyed
    // before the map that the answers come from.
    Velira::ScopedService<Velira::ISeamLinePairSides> seamLinePairSidesSlot{this};
};

// Splits the shape's picked line at the positions; the new points and lines go to owning lists
// that the caller keeps.
struct Split
{
    // Does the split on construction. The first position doubles as the picked one, so the list
    // must not be empty.
    Split(Shape2D& shape, Line* line, const std::vector<vec2>& positions, bool isUserShape = true)
    {
        shape.m_PickedLine = line;
        shape.m_PickedPosition = positions.front();
        shape.m_SplitPositions = positions;
        shape.SplitPickedLine(points, lines, isUserShape);
    }
    // Members are initialised before the constructor body runs, so both lists are ready when the
    // split fills them. They are marked as owning, so the new points and lines go when this object
    // does.
    PointList points{true};
    LineList lines{true};
};

// The largest distance from a sample of the pieces to the original curve.
float LargestDeviation(const Line& original, const LineList& pieces)
{
    // Measures one way only, from 21 evenly spaced parameters on each piece to the nearest place
    // on the original. A stretch of the original that no piece covers would go unnoticed, and an
    // empty list gives 0.
    float worst = 0.f;
    for (const Line* piece : pieces) {
        for (int i = 0; i <= 20; ++i) {
            const vec2 p = piece->GetPointAt(static_cast<float>(i) / 20.f);
            vec2 nearest;
            float t = 0.f;
            original.FindNearestPoint(p, nearest, t);
            worst = std::max(worst, Length(nearest - p));
        }
    }
    return worst;
}

} // namespace ShapeSplitTestDetail

using ShapeSplitTestDetail::kSplitSquare;
using ShapeSplitTestDetail::Split;

TEST(ShapeSplit, AStraightLineSplitsIntoTwoWithASelectedCornerOnTheUsersShape)
{
    for (bool isUserShape : {true, false}) {
        SCOPED_TRACE(isUserShape);
        Shape2D shape;
        BuildStraightOutline(shape, kSplitSquare, true);
        Line* picked = shape.m_LineList[0];
        // Gives the picked line a recognisable mark: below, the first piece carries it on and the
        // second does not.
        picked->m_LineGID.flag2 = false;
        picked->m_Notches.emplace_back(picked, 0.8f); // at (8, 0)
        Split split(shape, picked, {{4, 0}}, isUserShape);
        ASSERT_EQ(split.points.size(), 1u);
        ASSERT_EQ(split.lines.size(), 2u);
        EXPECT_EQ(split.points[0]->IsSelected(), isUserShape);
        EXPECT_EQ(shape.m_PointList[1], split.points[0]);
        EXPECT_EQ(shape.m_LineList[0], split.lines[0]);
        EXPECT_EQ(shape.m_LineList[1], split.lines[1]);
        EXPECT_EQ(shape.m_LineList.size(), 5u);
        EXPECT_FALSE(split.lines[0]->IsCurved() || split.lines[1]->IsCurved());
        EXPECT_FALSE(split.lines[0]->m_LineGID.flag2);
        EXPECT_TRUE(split.lines[1]->m_LineGID.flag2);
        EXPECT_TRUE(shape.m_SplitPositions.empty());
        // Cutting the side of 10 into 4 and 6 leaves the total at 40, so the length is still right
        // after the lines were exchanged.
        EXPECT_FLOAT_EQ(shape.m_LineList.outlineLength, 40.f);
        // The notch moves onto the piece that holds its place.
        ASSERT_EQ(split.lines[1]->m_Notches.size(), 1u);
        // The notch at x = 8 is 4 beyond the cut at x = 4, on a piece that is 6 long.
        EXPECT_NEAR(split.lines[1]->m_Notches[0].position, 4.f / 6.f, 1e-5f);
    }
}

TEST(ShapeSplit, PiecesOfCurvesKeepTheirShape)
{
    // A quadratic curve split at its middle: both handles lie on the tangent there, halfway along
    // the old handle's arms.
    Shape2D arch;
    arch.BuildOutline({{0, 0}, {10, 10}, {20, 0}}, {0, 1, 0}, nullptr, false, false, false);
    // The curve's middle is (10, 5) with a level tangent, which meets the arms from (0, 0) and
    // (20, 0) to the old handle at (5, 5) and (15, 5).
    Split halves(arch, arch.m_LineList[0], {arch.m_LineList[0]->GetPointAt(0.5f)});
    ASSERT_EQ(halves.lines.size(), 2u);
    for (const Line* piece : halves.lines)
        EXPECT_EQ(piece->GetKind(), LineKind::QuadraticCurve);
    EXPECT_LT(Length(halves.lines[0]->m_ControlPoints[0]->position - vec2(5, 5)), 0.3f);
    EXPECT_LT(Length(halves.lines[1]->m_ControlPoints[0]->position - vec2(15, 5)), 0.3f);

    // A nearly straight quadratic takes the midpoints.
    Shape2D flat;
    flat.BuildOutline({{0, 0}, {10, 0.05f}, {20, 0}}, {0, 1, 0}, nullptr, false, false, false);
    Split flatHalves(flat, flat.m_LineList[0], {{10, 0}});
    // The old handle is only 0.05 off the chord. The new ones lie exactly halfway along the pieces
    // from 0 to 10 and from 10 to 20.
    EXPECT_EQ(flatHalves.lines[0]->m_ControlPoints[0]->position, vec2(5, 0));
    EXPECT_EQ(flatHalves.lines[1]->m_ControlPoints[0]->position, vec2(15, 0));

    // Bezier chains and arcs become straight pieces.
    for (const auto& [kinds, name] :
         std::vector<std::pair<std::vector<qint32>, const char*>>{{{0, 3, 3, 0}, "Bezier"}, {{0, 4, 4, 0}, "arc"}}) {
        SCOPED_TRACE(name);
        Shape2D shape;
        shape.BuildOutline({{0, 0}, {5, 8}, {15, 8}, {20, 0}}, kinds, nullptr, false, false, false);
        // With these control points the Bezier passes through (10, 6) at its middle: 3/8 of 8 from
        // each of the two inner points gives y = 6.
        Split pieces(shape, shape.m_LineList[0], {{10, 6}});
        ASSERT_EQ(pieces.lines.size(), 2u);
        EXPECT_FALSE(pieces.lines[0]->IsCurved() || pieces.lines[1]->IsCurved());
    }

    // A curve through points split twice: three curves through points that follow the old one.
    Shape2D wave;
    wave.BuildOutline({{0, 0}, {10, 8}, {20, -6}, {30, 7}, {40, 0}}, {0, 2, 2, 2, 0}, nullptr, false, false, false);
    Line& curve = *wave.m_LineList[0];
    // Copied before the split, so the comparison at the end does not depend on what becomes of the
    // picked line.
    const Line original(curve);
    Split thirds(wave, &curve, {curve.GetPointAt(0.3f), curve.GetPointAt(0.7f)});
    ASSERT_EQ(thirds.lines.size(), 3u);
    for (const Line* piece : thirds.lines)
        EXPECT_EQ(piece->GetKind(), LineKind::CubicCurve);
    EXPECT_LT(ShapeSplitTestDetail::LargestDeviation(original, thirds.lines), 1.f);
}

TEST(ShapeSplit, SplitPositionsKeepClearOfTheEnds)
{
    Shape2D shape;
    BuildStraightOutline(shape, kSplitSquare, true);
    shape.m_PickedLine = shape.m_LineList[0];
    // Distances are global: under a scale of 2, 0.3 locally is 0.6.
    for (const auto& [scale, x, allowed] : std::vector<std::tuple<float, float, bool>>{{1.f, 0.55f, true},
                                                                                       {1.f, 0.54f, false},
                                                                                       {1.f, 9.45f, true},
                                                                                       {1.f, 9.46f, false},
                                                                                       {2.f, 0.3f, true},
                                                                                       {2.f, 0.26f, false},
                                                                                       {1.f, 0.3f, false}}) {
        SCOPED_TRACE(::testing::Message() << scale << " " << x);
        shape.m_Matrix = MakeScale2D(scale, scale);
        // With no split positions listed, the picked position is the one that is judged.
        shape.m_SplitPositions.clear();
        shape.m_PickedPosition = vec2(x, 0);
        EXPECT_EQ(shape.CanSplitPickedLine(), allowed);
        // The position 5 is well clear of both ends, yet the answer is the same as for x alone:
        // one position too near an end refuses the whole list.
        shape.m_SplitPositions = {{5, 0}, {x, 0}};
        EXPECT_EQ(shape.CanSplitPickedLine(), allowed);
    }
}

TEST(ShapeSplit, LinesEndingOnTheSplitLineMoveToThePieceHoldingTheirEnd)
{
    // Has to exist before the split below, which finds the seam lines of a pair through it.
    ShapeSplitTestDetail::TestSeamLines seams;
    Shape2D shape;
    BuildStraightOutline(shape, kSplitSquare, true);
    Line* picked = shape.m_LineList[0];
    // One seam line ends at the very end of the split line, its partner in the middle at (8, 0).
    SeamLine atEnd;
    atEnd.shape = &shape;
    atEnd.startLine = shape.m_LineList[3];
    atEnd.startPosition = 0.5f;
    atEnd.endLine = picked;
    atEnd.endPosition = 1.f;
    SeamLine inMiddle;
    inMiddle.shape = &shape;
    inMiddle.startLine = shape.m_LineList[2];
    inMiddle.startPosition = 0.5f;
    inMiddle.endLine = picked;
    inMiddle.endPosition = 0.8f;
    SeamLine elsewhere;
    elsewhere.shape = &shape;
    elsewhere.startLine = shape.m_LineList[1];
    elsewhere.endLine = shape.m_LineList[2];
    SeamLinePairList pairs;
    SeamLinePair* touching = seams.Add(&atEnd, &inMiddle);
    pairs.push_back(touching);
    // Neither side of this pair touches the split line, so the pair must not turn up among the
    // changed ones.
    pairs.push_back(seams.Add(&elsewhere, &elsewhere));
    // A thick line starting on the split line at (2, 0).
    auto* thick = new ThickParametricLine;
    thick->shape = &shape;
    thick->startLine = picked;
    thick->startPosition = 0.2f;
    thick->endLine = shape.m_LineList[1];
    thick->endPosition = 0.5f;
    shape.m_ThickLineList.push_back(thick);
    shape.m_OwnedThickLineList.push_back(thick);

    shape.m_PickedLine = picked;
    // No list of split positions is set here, so the picked position alone gives the cut at (4,
    // 0).
    shape.m_PickedPosition = vec2(4, 0);
    UndoShapePointLine snapshot;
    std::vector<ParametricLineForUndo> states;
    std::vector<SeamLinePair*> changed;
    shape.SplitPickedLineWithSnapshot(snapshot, pairs, states, changed, true);

    ASSERT_EQ(snapshot.m_CreatedLines->size(), 2u);
    const Line* first = (*snapshot.m_CreatedLines)[0];
    const Line* second = (*snapshot.m_CreatedLines)[1];
    // The snapshot holds the line list from before the split, so the picked line is still at index
    // 0 there, although the shape now has the two pieces in its place.
    EXPECT_EQ(snapshot.m_Lines[0], picked);
    EXPECT_EQ(snapshot.m_CreatedPoints->size(), 1u);
    // The pair is listed once for each of its seam lines that moved, in step with the first two
    // states. The thick line adds a third state but no pair.
    EXPECT_EQ(changed, (std::vector<SeamLinePair*>{touching, touching}));
    ASSERT_EQ(states.size(), 3u);
    // The states are the placements before the split.
    EXPECT_EQ(states[0].line, &atEnd);
    EXPECT_EQ(states[0].endLine, picked);
    // The state keeps the old 0.8, while the seam line itself has already moved on to the new
    // piece.
    EXPECT_FLOAT_EQ(states[1].endPosition, 0.8f);
    EXPECT_EQ(states[2].line, thick);

    EXPECT_EQ(atEnd.endLine, second);
    // The end of the old line is also the end of the second piece, so the position stays 1 and
    // only the line changes.
    EXPECT_FLOAT_EQ(atEnd.endPosition, 1.f);
    // The start line was index 3 when it was set. The split put one more line in front of it, so
    // the same line is now found at 4.
    EXPECT_EQ(atEnd.startLine, shape.m_LineList[4]);
    EXPECT_EQ(inMiddle.endLine, second);
    // From the cut at x = 4 to x = 8 is 4 of the second piece's length of 6.
    EXPECT_NEAR(inMiddle.endPosition, 4.f / 6.f, 1e-4f);
    EXPECT_EQ(thick->startLine, first);
    // The start at x = 2 is halfway along the first piece, which is 4 long.
    EXPECT_NEAR(thick->startPosition, 0.5f, 1e-4f);
    // Still the line it was given as index 1; only its index has shifted.
    EXPECT_EQ(elsewhere.startLine, shape.m_LineList[2]);
}

TEST(ShapeCurvePoint, AddingACurvePointMakesOrKeepsACurveThroughPoints)
{
    // On a straight line, mirrored to the twin line.
    Shape2D a, b;
    BuildStraightOutline(a, kSplitSquare, true);
    BuildStraightOutline(b, kSplitSquare, true);
    // Pairs the two outlines, so that the point added on a below also appears on b's matching
    // line.
    a.SetTwin(&b);
    a.m_PickedLine = a.m_LineList[0];
    a.m_PickedPosition = vec2(5, 0);
    Point* added = nullptr;
    ASSERT_TRUE(a.AddCurvePointOnPickedLine(added));
    PointList keep(true); // the undo record's part
    keep.push_back(added);
    // The twin point is a second new object and has to be kept as well. GetTwin does not return a
    // Point pointer, hence the cast.
    keep.push_back(dynamic_cast<Point*>(added->GetTwin()));
    EXPECT_EQ(a.m_LineList[0]->GetKind(), LineKind::CubicCurve);
    EXPECT_EQ(b.m_LineList[0]->GetKind(), LineKind::CubicCurve);
    ASSERT_EQ(a.m_LineList[0]->m_ControlPoints.size(), 1u);
    EXPECT_EQ(a.m_LineList[0]->m_ControlPoints[0], added);
    EXPECT_TRUE(added->IsSelected());
    EXPECT_EQ(added->kind, 2);
    ASSERT_EQ(b.m_LineList[0]->m_ControlPoints.size(), 1u);
    // Only the point on the edited shape becomes selected, not its mirrored copy.
    EXPECT_FALSE(b.m_LineList[0]->m_ControlPoints[0]->IsSelected());

    // On a curve through points the point goes in parameter order; too near an existing one it
    // is refused.
    Shape2D wave;
    wave.BuildOutline({{0, 0}, {10, 5}, {30, 5}, {40, 0}}, {0, 2, 2, 0}, nullptr, false, false, false);
    Line& curve = *wave.m_LineList[0];
    wave.m_PickedLine = &curve;
    // Parameter 0.5 falls between the two existing curve points, so the new point must take index
    // 1 and the old second one moves to 2.
    wave.m_PickedPosition = curve.GetPointAt(0.5f);
    Point* middle = nullptr;
    ASSERT_TRUE(wave.AddCurvePointOnPickedLine(middle));
    keep.push_back(middle);
    ASSERT_EQ(curve.m_ControlPoints.size(), 3u);
    EXPECT_EQ(curve.m_ControlPoints[1], middle);
    EXPECT_EQ(middle->m_Index, 1);
    // Half a unit beside the first curve point is too near. The refusal leaves the output pointer
    // null and the curve with its three points.
    wave.m_PickedPosition = curve.m_ControlPoints[0]->position + vec2(0.5f, 0);
    Point* refused = nullptr;
    EXPECT_FALSE(wave.AddCurvePointOnPickedLine(refused));
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(curve.m_ControlPoints.size(), 3u);

    // On another line, too near an end.
    a.m_PickedLine = a.m_LineList[2];
    a.m_PickedPosition = vec2(10, 9.5f);
    EXPECT_FALSE(a.AddCurvePointOnPickedLine(refused));
    EXPECT_FALSE(a.m_LineList[2]->IsCurved());
}
