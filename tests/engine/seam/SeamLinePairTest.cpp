// Seam-line pairs: switches, fold values, validity and what reaches the solver's bending entries.
#include "engine/seam/SeamLinePair.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/seam/ISeamAllowanceLibrary.h"
#include "engine/seam/ISeamLineChooser.h"
#include "engine/seam/ISeamSolver.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace Velira;

namespace SeamLinePairTestDetail {

// A simulation with a list of bending entries that records what the seams write.
class FakeSolver : public ISeamSolver
{
public:
    // Both lists start filled with 9, a value the tests do not send, so an entry still at 9 was
    // not written.
    explicit FakeSolver(int entries) : foldValues(std::size_t(entries), 9.f), scales(std::size_t(entries), 9.f) {}

    bool IsSimulationBuilt() const override { return built; }
    int GetBendingEntryCount() const override { return int(foldValues.size()); }
    // at() throws on an entry outside the list, so a write past the end fails the test instead of
    // passing unseen.
    void SetBendingFoldValue(int entry, float value) override { foldValues.at(std::size_t(entry)) = value; }
    void SetBendingScale(int entry, float scale) override { scales.at(std::size_t(entry)) = scale; }
    // Besides counting the call it marks the simulation as not built, which is what lets a second
    // SetActivate find nothing to discard.
    void ClearSimulationData() override
    {
        ++clears;
        built = false;
    }

    bool built = true;
    std::vector<float> foldValues;
    std::vector<float> scales;
    int clears = 0;

    // Makes this object the solver that the pairs find while it is in scope; once it is destroyed
    // there is no simulation for them.
    Velira::ScopedService<Velira::ISeamSolver> seamSolverSlot{this};
};

// Two pieces: a 100 x 100 square and a thin strip whose first edge is stripWidth long, plus a
// hole and a plain internal line inside the square.
struct Pieces
{
    explicit Pieces(float stripWidth = 10.f)
    {
        PatternTest::BuildStraightOutline(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        PatternTest::BuildStraightOutline(strip, {{0, 0}, {stripWidth, 0}, {stripWidth, 50}, {0, 50}}, true);
        for (Shape2D* inner : {&hole, &otherHole, &internalLine}) {
            inner->type = ElementType::InternalShape;
            // Ties the inner shapes to the square. CollectPairsBetween depends on it: a seam on
            // the hole counts as a seam on the square.
            inner->m_Pattern = &square;
        }
        hole.m_IsHole = otherHole.m_IsHole = true;
        PatternTest::BuildStraightOutline(hole, {{20, 20}, {40, 20}, {40, 40}}, true);
        PatternTest::BuildStraightOutline(otherHole, {{60, 60}, {80, 60}, {80, 80}}, true);
        // An open outline of two points has a single line, index 0.
        PatternTest::BuildStraightOutline(internalLine, {{10, 50}, {90, 50}}, false);
    }

    // A seam line along the whole of line index of shape.
    static std::unique_ptr<SeamLine> Along(Shape2D& shape, int index)
    {
        auto line = std::make_unique<SeamLine>();
        Line* edge = shape.m_LineList[std::size_t(index)];
        line->Set(&shape, vec3(1.f, 0.f, 0.f), edge, edge, 0.f, 1.f, true);
        return line;
    }

    Pattern square;
    Pattern strip;
    Shape2D hole;
    Shape2D otherHole;
    Shape2D internalLine;
};

} // namespace SeamLinePairTestDetail

using namespace SeamLinePairTestDetail;

TEST(SeamLinePair, NewPairsAndThePageValues)
{
    const SeamLinePair pair;
    EXPECT_EQ(pair.type, ElementType::SeamLinePair);
    EXPECT_EQ(pair.name, QStringLiteral("SeamLinePair_%1").arg(pair.id));
    EXPECT_TRUE(pair.show && pair.userSeam && pair.activate);
    EXPECT_FALSE(pair.engaged || pair.rejected || pair.sewingLineType);
    EXPECT_EQ(pair.seamAllowanceSides, 3);
    EXPECT_EQ(pair.firstSolverEntry, -1);
    // A fold value of 0 is shown as 180 degrees, a flat seam.
    EXPECT_EQ(SeamLinePair::FoldAngleFromValue(pair.foldValue), 180);
    EXPECT_EQ(SeamLinePair::FoldStrengthFromScale(pair.bendingScale), 5);
    // The strength on the page is five times the scale: 37 / 5 = 7.4, and the default strength of
    // 5 belongs to scale 1.
    EXPECT_FLOAT_EQ(SeamLinePair::BendingScaleFromStrength(37), 7.4f);

    // The value is the sine of half the angle's distance from flat: 90 gives sin((90 - 180) / 2
    // degrees) = sin(-45 degrees) = -0.7071, and 0 and 360 give -1 and 1.
    const struct
    {
        int angle;
        float value;
    } angles[] = {{0, -1.f}, {360, 1.f}, {180, 0.f}, {90, float(std::sin(-std::numbers::pi / 4.))}, {270, 0.70710677f}};
    for (const auto& a : angles) {
        SCOPED_TRACE(a.angle);
        EXPECT_NEAR(SeamLinePair::FoldValueFromAngle(a.angle), a.value, 1e-6f);
        EXPECT_EQ(SeamLinePair::FoldAngleFromValue(a.value), a.angle);
    }
    // Every angle of the slider reads back as itself.
    for (int angle = 0; angle <= 360; ++angle)
        EXPECT_EQ(SeamLinePair::FoldAngleFromValue(SeamLinePair::FoldValueFromAngle(angle)), angle) << angle;
    // Stored values beyond -1..1 (from a damaged file) still show an angle of the slider.
    EXPECT_EQ(SeamLinePair::FoldAngleFromValue(3.f), 360);
    // A NaN cannot be brought into range by comparing it with the limits, so it needs an answer of
    // its own: flat.
    EXPECT_EQ(SeamLinePair::FoldAngleFromValue(std::nanf("")), 180);
}

TEST(SeamLinePair, LengthRatioOfValidPairs)
{
    // Against the 100 mm edge, 3.3 mm is too short and 3.4 mm is enough, which puts the limit near
    // one to thirty.
    const struct
    {
        float stripWidth;
        bool validWithRatio;
    } cases[] = {{3.3f, false}, {3.4f, true}, {100.f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stripWidth);
        Pieces pieces(c.stripWidth);
        SeamLinePair pair(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.strip, 0), 0);
        // The second argument turns the length check on. Without it, on the next line, the 3.3 mm
        // strip is accepted as well.
        EXPECT_EQ(pair.IsValidPair(false, true), c.validWithRatio);
        EXPECT_TRUE(pair.IsValidPair(false, false));
        // A rejected pair is invalid even when its lines would pass the other checks.
        pair.rejected = true;
        EXPECT_FALSE(pair.IsValidPair(false, false));
    }
    // A line against itself overlaps; an unplaced line is not valid.
    Pieces pieces;
    // Both sides are the whole of the same edge, so they overlap along their full length.
    const SeamLinePair same(*Pieces::Along(pieces.square, 1), *Pieces::Along(pieces.square, 1), 0);
    EXPECT_FALSE(same.IsValidPair(false, false));
    const SeamLine unplacedLine;
    const SeamLinePair unplaced(*Pieces::Along(pieces.square, 1), unplacedLine, 0);
    EXPECT_FALSE(unplaced.IsValidPair(false, false));
}

TEST(SeamLinePair, FoldValuesReachTheSolverOnlyForSewnFoldSeams)
{
    struct Case
    {
        const char* what;
        bool boundary; // outline to outline, else outline to an internal line
        bool holes;    // hole to hole
        bool sewingLineType;
        bool engaged;
        bool activate;
        bool built;
        // The solver has five entries and the pair takes three from here: 1 means entries 1 to 3,
        // 3 would reach entry 5 just past the end, and -1 stands for none.
        int firstEntry;
        bool written;
    };
    // The first row is the case that works. The rows that expect no write differ from it in one
    // input, so a failure points at the condition that was lost.
    const Case cases[] = {
        {"fold seam", true, false, false, true, true, true, 1, true},
        {"hole to hole", false, true, false, true, true, true, 1, true},
        {"outline to internal line", false, false, false, true, true, true, 1, false},
        {"sewing line type set", true, false, true, true, true, true, 1, false},
        {"not engaged", true, false, false, false, true, true, 1, false},
        {"not active", true, false, false, true, false, true, 1, false},
        {"simulation not built", true, false, false, true, true, false, 1, false},
        {"no entries", true, false, false, true, true, true, -1, false},
        {"entries beyond the solver's", true, false, false, true, true, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pieces pieces;
        FakeSolver solver(5);
        solver.built = c.built;
        // holes is asked first and decides both sides; boundary matters only when holes is false.
        const std::unique_ptr<SeamLine> a = c.holes ? Pieces::Along(pieces.hole, 0) : Pieces::Along(pieces.square, 0);
        const std::unique_ptr<SeamLine> b = c.holes      ? Pieces::Along(pieces.otherHole, 0)
                                            : c.boundary ? Pieces::Along(pieces.strip, 2)
                                                         : Pieces::Along(pieces.internalLine, 0);
        SeamLinePair pair(*a, *b, 0);
        pair.sewingLineType = c.sewingLineType;
        pair.engaged = c.engaged;
        pair.activate = c.activate;
        pair.firstSolverEntry = c.firstEntry;
        pair.solverEntryCount = 3;
        pair.bendingScale = 2.5f;
        // The pair keeps the new value in each case, also when nothing goes out to the solver; the
        // next check holds for all rows.
        pair.SetFoldValue(-0.5f);
        EXPECT_FLOAT_EQ(pair.foldValue, -0.5f);
        // Written rows change entries 1 to 3. The 9 at both ends shows that the write stays within
        // the pair's own entries.
        const std::vector<float> expected =
            c.written ? std::vector<float>{9.f, -0.5f, -0.5f, -0.5f, 9.f} : std::vector<float>(5, 9.f);
        EXPECT_EQ(solver.foldValues, expected);
        // The strength goes out for sewn seams whether active or not.
        if (c.firstEntry + 3 <= 5) {
            // The row with first entry 3 does not get here, since 3 + 3 = 6 is more than the
            // solver's five entries; it tests the fold value alone.
            pair.ApplyFoldStrength(&solver);
            // The inactive row is recognised by its text, so renaming it in the table means
            // changing it here too.
            const bool strengthWritten = c.written || (std::string(c.what) == "not active");
            const std::vector<float> scales =
                strengthWritten ? std::vector<float>{9.f, 2.5f, 2.5f, 2.5f, 9.f} : std::vector<float>(5, 9.f);
            EXPECT_EQ(solver.scales, scales);
        }
    }
    // Without a simulation nothing is written and nothing fails.
    SeamLinePair alone;
    // The solvers of the loop are gone by now. SetFoldValue looks for the solver itself and finds
    // none, while ApplyFoldStrength is handed a null one; both must cope.
    alone.engaged = true;
    alone.SetFoldValue(1.f);
    alone.ApplyFoldStrength(nullptr);
    EXPECT_FLOAT_EQ(alone.foldValue, 1.f);
}

TEST(SeamLinePair, ActivateDiscardsABuiltSimulationAndSelectionFollowsTheLines)
{
    Pieces pieces;
    // No bending entries are needed: this test looks at clears and built.
    FakeSolver solver(0);
    SeamLinePair pair(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.strip, 2), 0);
    // Both seam lines must take over the pair's state, and the built simulation is thrown away
    // because it was made with the seam active.
    pair.SetActivate(false);
    EXPECT_FALSE(pair.activate);
    EXPECT_FALSE(pair.first.m_Active);
    EXPECT_FALSE(pair.second.m_Active);
    EXPECT_EQ(solver.clears, 1);
    pair.SetActivate(true); // nothing built any more
    EXPECT_EQ(solver.clears, 1);
    EXPECT_TRUE(pair.second.m_Active);

    pair.userSeam = false;
    // A seam the system made refuses selection: neither the flag nor the result of IsSelected
    // changes.
    pair.Select();
    EXPECT_FALSE(pair.IsSelected());
    EXPECT_FALSE(pair.selected);
    pair.userSeam = true;
    pair.Select();
    EXPECT_TRUE(pair.IsSelected());
    pair.Deselect();
    EXPECT_FALSE(pair.IsSelected());
    // Either line in its selected state is enough, whatever the element's own flag.
    pair.second.Select();
    // The pair's flag was not touched, so IsSelected has to ask the lines too; reading selected
    // directly would miss this case.
    EXPECT_FALSE(pair.selected);
    EXPECT_TRUE(pair.IsSelected());
}

TEST(SeamLinePairList, QueriesOfTheSeamTools)
{
    Pieces pieces;
    SeamLinePair ab(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.strip, 2), 0);
    SeamLinePair cd(*Pieces::Along(pieces.square, 1), *Pieces::Along(pieces.strip, 1), 0);
    SeamLinePair last(*Pieces::Along(pieces.square, 3), *Pieces::Along(pieces.hole, 0), 0);
    // Makes the second line of the last pair the odd one out, so the direction reported by
    // FindSecondLineOnShape shows which pair was found.
    last.second.isForward = false;
    SeamLinePairList list;
    // An empty list does not count as valid, even though it holds no invalid pair.
    EXPECT_FALSE(list.AreAllValid(true));
    list.push_back(&ab);
    list.push_back(&cd);
    EXPECT_TRUE(list.AreAllValid(true));
    // One rejected pair spoils the whole list, also without the length check.
    cd.rejected = true;
    EXPECT_FALSE(list.AreAllValid(false));
    cd.rejected = false;
    list.push_back(&last);

    // The last pair of the list is the one being drawn: it is left out.
    EXPECT_TRUE(list.OverlapsLine(*Pieces::Along(pieces.square, 0)));
    EXPECT_FALSE(list.OverlapsLine(*Pieces::Along(pieces.square, 3)));
    bool forward = true;
    // The last argument leaves the last pair out. The hole is sewn only there, so this search
    // fails and the same search with false succeeds and sets forward to false.
    EXPECT_FALSE(list.FindSecondLineOnShape(&pieces.hole, forward, true));
    EXPECT_TRUE(list.FindSecondLineOnShape(&pieces.hole, forward, false));
    EXPECT_FALSE(forward);
    EXPECT_TRUE(list.FindSecondLineOnShape(&pieces.strip, forward, true));
    EXPECT_TRUE(forward);

    // Pairs between listed pieces (the hole lies in the square), and with the flag only those
    // touching a selected one.
    PatternList both;
    // The list names the square and the strip but not the hole; the pair with the hole must still
    // be collected through the square it belongs to.
    both.push_back(&pieces.square);
    both.push_back(&pieces.strip);
    SeamLinePairList between;
    list.CollectPairsBetween(both, between, false);
    EXPECT_EQ(std::vector<SeamLinePair*>(between.begin(), between.end()),
              (std::vector<SeamLinePair*>{&ab, &cd, &last}));
    SeamLinePairList selected;
    list.CollectPairsBetween(both, selected, true);
    EXPECT_TRUE(selected.empty());
    // With the strip selected, ab and cd qualify. The last pair joins the square to its own hole,
    // and neither of those is selected.
    pieces.strip.Select();
    list.CollectPairsBetween(both, selected, true);
    EXPECT_EQ(selected.size(), 2u);
    // The list lets go of the pieces before it is destroyed, since pieces owns them.
    both.clear();
}

namespace SeamLinePairTestDetail {

// The chooser of the 2D window: records what it offered and answers with a set entry.
class FakeChooser : public ISeamLineChooser
{
public:
    explicit FakeChooser(int answerIndex) : answer(answerIndex) {}

    // Copies the entries and the position for later checks. The answer is an index into entries;
    // -1 stands for a dismissed menu.
    int Choose(const std::vector<SeamLineChoice>& entries, int x, int y) override
    {
        offered = entries;
        at = {x, y};
        ++shown;
        return answer;
    }

    int answer;
    int shown = 0;
    std::vector<SeamLineChoice> offered;
    std::pair<int, int> at{0, 0};

    Velira::ScopedService<Velira::ISeamLineChooser> seamLineChooserSlot{this};
};

// The stretch local from..to of line index of shape.
std::unique_ptr<SeamLine> Between(Shape2D& shape, int index, float from, float to)
{
    auto line = std::make_unique<SeamLine>();
    Line* edge = shape.m_LineList[std::size_t(index)];
    line->Set(&shape, vec3(0.f, 0.f, 1.f), edge, edge, from, to, true);
    return line;
}

// Where a line starts and ends along its shape's outline, and its length, in millimetres.
struct Span
{
    float from;
    float to;
    float length;
};

Span SpanOf(const SeamLine& line)
{
    const float outline = line.shape->m_LineList.outlineLength;
    return {line.ToOutlineParameter(0.f, false) * outline, line.ToOutlineParameter(1.f, false) * outline,
            line.GetLength(false)};
}

} // namespace SeamLinePairTestDetail

// The square's first edge (100 mm) is sewn against three edges of a 100 x 50 strip: 100, 50 and 50
// mm long. Markers come from another seam on the square.
TEST(SeamLinePairList, OneLineIsSharedOutInProportionToTheOtherSides)
{
    struct Case
    {
        const char* what;
        // The snapping distance in millimetres. A cut moves to the nearest marker or line end
        // within it; with 26, the cut at 75 goes to the marker at 90, not to the line's end at
        // 100.
        float snap;
        bool leaveLast;
        // Passes the first line of the first pair as the line to share out, which is itself
        // overwritten with a piece of the result.
        bool distributeTheFirstPairsOwnLine;
        float markerFrom; // another seam on the square's first edge (local positions)
        float markerTo;
        std::vector<Span> pieces; // first line of each pair afterwards
        std::vector<bool> tooShort;
    };
    // The other sides measure 100, 50 and 50, so the cuts fall at 100 / 200 and 150 / 200 of the
    // 100 mm edge. The second cut stays at 75 even when the first snaps to 45: cuts are not worked
    // out from their snapped neighbours.
    const std::vector<Case> cases = {
        {"no snapping: cuts at a half and three quarters",
         0.f,
         false,
         false,
         0.45f,
         0.9f,
         {{0, 50, 50}, {50, 75, 25}, {75, 100, 25}},
         {false, false, false}},
        {"a near marker takes the first cut, the second is too far from anything",
         10.f,
         false,
         false,
         0.45f,
         0.9f,
         {{0, 45, 45}, {45, 75, 30}, {75, 100, 25}},
         {false, false, false}},
        {"another seam's end at 90 mm takes the second cut: the last piece is too short",
         26.f,
         false,
         false,
         0.45f,
         0.9f,
         {{0, 45, 45}, {45, 90, 45}, {90, 100, 10}},
         {false, false, true}},
        {"the second cut snaps onto the line's end: the last piece is empty, not the whole outline",
         28.f,
         false,
         false,
         0.3f,
         0.45f,
         {{0, 45, 45}, {45, 100, 55}, {100, 100, 0}},
         {false, false, true}},
        {"leaving the last pair out: 100 against 50",
         0.f,
         true,
         false,
         0.45f,
         0.9f,
         {{0, 100.f * 2.f / 3.f, 100.f * 2.f / 3.f}, {100.f * 2.f / 3.f, 100, 100.f / 3.f}, {300, 400, 100}},
         {false, false, false}},
        {"the line shared out is the first pair's own first line",
         0.f,
         false,
         true,
         0.45f,
         0.9f,
         {{0, 50, 50}, {50, 75, 25}, {75, 100, 25}},
         {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pieces pieces(100.f);
        SeamLinePair wide(*Pieces::Along(pieces.square, 3), *Pieces::Along(pieces.strip, 0), 0);
        SeamLinePair left(*Pieces::Along(pieces.square, 3), *Pieces::Along(pieces.strip, 1), 0);
        SeamLinePair right(*Pieces::Along(pieces.square, 3), *Pieces::Along(pieces.strip, 3), 0);
        // Three different colours show that each piece takes the colour of the line it is sewn to.
        wide.second.m_Color = vec3(1.f, 0.f, 0.f);
        left.second.m_Color = vec3(0.f, 1.f, 0.f);
        right.second.m_Color = vec3(0.f, 0.f, 1.f);
        SeamLinePairList list;
        for (SeamLinePair* pair : {&wide, &left, &right})
            list.push_back(pair);

        SeamLinePair elsewhere(*Between(pieces.square, 0, c.markerFrom, c.markerTo), *Pieces::Along(pieces.strip, 2),
                               0);
        SeamLinePairList all;
        // The markers come from this second list. The pair in it is not one of those being shared
        // out, so it keeps its own place.
        all.push_back(&elsewhere);

        auto sewn = Pieces::Along(pieces.square, 0);
        if (c.distributeTheFirstPairsOwnLine) {
            // Expected is the same result as for a separate line in the first case, so
            // DistributeSeamLine may not rely on its input staying unchanged while it hands out
            // the pieces.
            wide.first.CopyFrom(sewn.get(), false);
            list.DistributeSeamLine(all, wide.first, c.leaveLast, c.snap);
        } else {
            list.DistributeSeamLine(all, *sewn, c.leaveLast, c.snap);
        }

        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const SeamLinePair& pair = *list[k];
            const Span got = SpanOf(pair.first);
            EXPECT_NEAR(got.from, c.pieces[k].from, 0.01f);
            EXPECT_NEAR(got.to, c.pieces[k].to, 0.01f);
            EXPECT_NEAR(got.length, c.pieces[k].length, 0.01f);
            EXPECT_EQ(pair.first.isTooShort, c.tooShort[k]);
            // A piece that is too short marks both lines of its pair, although the second line
            // kept its length.
            EXPECT_EQ(pair.second.isTooShort, c.tooShort[k]);
            if (!(c.leaveLast && k == 2)) {
                EXPECT_EQ(pair.first.shape, &pieces.square);
                EXPECT_EQ(pair.first.m_Color, pair.second.m_Color);
            }
        }
        // The last piece ends exactly at the shared line's end.
        if (!c.leaveLast) {
            EXPECT_EQ(right.first.endLine, pieces.square.m_LineList[0]);
            // Compared exactly and not within a tolerance: an end summed up from the lengths could
            // miss 1 by a rounding error.
            EXPECT_EQ(right.first.endPosition, 1.f);
        }
        EXPECT_EQ(list.HasShortPiece(), std::find(c.tooShort.begin(), c.tooShort.end(), true) != c.tooShort.end());
    }
}

TEST(SeamLinePairList, NothingIsSharedOutWithoutTwoPairsOrWithoutLengthOnTheOtherSide)
{
    Pieces pieces(100.f);
    auto sewn = Pieces::Along(pieces.square, 0);
    SeamLinePair only(*Pieces::Along(pieces.square, 3), *Pieces::Along(pieces.strip, 0), 0);
    SeamLinePairList single;
    single.push_back(&only);
    single.DistributeSeamLine(single, *sewn, false, 0.f);
    EXPECT_EQ(only.first.startLine, pieces.square.m_LineList[3]);

    // Second lines that are not placed have no length: the cuts would divide by zero.
    SeamLinePair a(*Pieces::Along(pieces.square, 3), SeamLine(), 0);
    // Two pairs are needed here so that the test gets past the rule for a single pair and reaches
    // the one for a total length of 0.
    SeamLinePair b(*Pieces::Along(pieces.square, 2), SeamLine(), 0);
    SeamLinePairList unplaced;
    unplaced.push_back(&a);
    unplaced.push_back(&b);
    unplaced.DistributeSeamLine(unplaced, *sewn, false, 5.f);
    EXPECT_EQ(a.first.startLine, pieces.square.m_LineList[3]);
    EXPECT_EQ(b.first.startLine, pieces.square.m_LineList[2]);
    // Since nothing was shared out, no line may have been marked too short either.
    EXPECT_FALSE(unplaced.HasShortPiece());
}

// Two user seams lie over the square's first edge; the cursor is on that edge.
TEST(SeamLinePairList, PickingOverlappingSeamsAsksOnceAndRemembersTheChoice)
{
    Pieces pieces(100.f);
    SeamLinePair a(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.strip, 0), 0);
    SeamLinePair b(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.strip, 2), 0);
    // Lies on the opposite edge of the square and comes first in the list, so the indices of the
    // menu differ from those of the list.
    SeamLinePair elsewhere(*Pieces::Along(pieces.square, 2), *Pieces::Along(pieces.strip, 1), 0);
    a.name = QStringLiteral("Front");
    b.name = QStringLiteral("Back");
    b.first.m_Color = vec3(1.f, 0.5f, 0.f);
    SeamLinePairList list;
    for (SeamLinePair* pair : {&elsewhere, &a, &b})
        list.push_back(pair);
    const vec2 far(50.f, -500.f); // no end within the radius: only the outline position hits
    const float onEdge = 0.125f;

    // Without a chooser the menu counts as dismissed.
    EXPECT_FALSE(list.PickSeamLine(&pieces.square, far, onEdge, 1.f, 10.f, 20.f));

    // Answers with the second entry offered, which is Back; the pair elsewhere is not under the
    // cursor and so not in the menu.
    FakeChooser chooser(1);
    ASSERT_TRUE(list.PickSeamLine(&pieces.square, far, onEdge, 1.f, 10.7f, 20.2f));
    EXPECT_EQ(chooser.shown, 1);
    ASSERT_EQ(chooser.offered.size(), 2u);
    EXPECT_EQ(chooser.offered[0].text, QStringLiteral("Front"));
    EXPECT_EQ(chooser.offered[1].text, QStringLiteral("Back"));
    // Colour parts are scaled to 255 and cut off, not rounded: 0.5 gives 127.5 and so 127.
    EXPECT_EQ((std::vector<int>{chooser.offered[1].red, chooser.offered[1].green, chooser.offered[1].blue,
                                chooser.offered[1].alpha}),
              (std::vector<int>{255, 127, 0, 178}));
    // The menu position loses its fraction in the same way: 10.7 becomes 10.
    EXPECT_EQ(chooser.at, std::make_pair(10, 20));
    EXPECT_EQ(list.pickedPair, &b);
    EXPECT_EQ(list.pickedLine, &b.first);
    EXPECT_EQ(list.pickCode, 3);

    // The same spot again: the earlier choice, no menu.
    chooser.answer = 0;
    ASSERT_TRUE(list.PickSeamLine(&pieces.square, far, onEdge, 1.f, 0.f, 0.f));
    // The chooser would now answer with Front. That it was not shown again and Back is still
    // picked proves that the earlier choice was used.
    EXPECT_EQ(chooser.shown, 1);
    EXPECT_EQ(list.pickedLine, &b.first);

    // A single seam under the cursor never asks.
    ASSERT_TRUE(list.PickSeamLine(&pieces.square, far, 0.625f, 1.f, 0.f, 0.f));
    EXPECT_EQ(chooser.shown, 1);
    EXPECT_EQ(list.pickedPair, &elsewhere);

    // Hidden pairs and seams the system made are no candidates.
    struct Case
    {
        const char* what;
        bool show;
        bool userSeam;
        // The pair that must be picked, or null where the menu is asked and dismissed.
        SeamLinePair* picked;
    };
    // In the first two cases b drops out and a remains as the single candidate, so no menu
    // appears. In the third both are offered again.
    for (const Case& c : {Case{"hidden", false, true, &a}, Case{"system seam", true, false, &a},
                          Case{"both offered", true, true, nullptr}}) {
        SCOPED_TRACE(c.what);
        b.show = c.show;
        b.userSeam = c.userSeam;
        chooser.answer = -1;
        // Forgets the earlier choice; otherwise the remembered line could answer in place of the
        // menu in the last case.
        list.pickedLine = nullptr;
        const bool picked = list.PickSeamLine(&pieces.square, far, onEdge, 1.f, 0.f, 0.f);
        EXPECT_EQ(picked, c.picked != nullptr);
        // A dismissed menu also clears pickedPair, so the pair from the round before does not stay
        // behind.
        EXPECT_EQ(list.pickedPair, c.picked);
    }
    EXPECT_EQ(chooser.shown, 2); // only the last case asked, and the menu was dismissed
}

TEST(SeamLinePairList, ClearsChosenMarksAndGivesTheRectangle)
{
    Pieces pieces(100.f);
    SeamLinePair a(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.strip, 0), 0);
    SeamLinePair last(*Pieces::Along(pieces.square, 2), *Pieces::Along(pieces.strip, 2), 0);
    SeamLinePairList list;
    list.push_back(&a);
    list.push_back(&last);

    a.first.isChosen = a.second.isChosen = last.first.isChosen = true;
    // The argument is the one line whose mark survives. The last pair is cleared as well, unlike
    // in OverlapsLine, which leaves it out.
    list.ClearChosenMarks(&a.second);
    EXPECT_EQ((std::vector<bool>{a.first.isChosen, a.second.isChosen, last.first.isChosen}),
              (std::vector<bool>{false, true, false}));

    // The square's first edge runs from (0, 0) to (100, 0); the strip's from (0, 0) to (100, 0) too.
    struct RectCase
    {
        const char* what;
        vec2 corner;
        vec2 opposite;
        bool show;
        bool userSeam;
        // The expected lines. The pair last lies at y = 100 and y = 50, outside the rectangles, so
        // only the lines of a can appear.
        std::vector<SeamLine*> lines;
    };
    // A line counts only with both ends inside: a rectangle reaching x = 99 misses the end at 100
    // and collects nothing.
    const std::vector<RectCase> rects = {
        {"corners given in any order, borders included", {100, 0}, {0, -10}, true, true, {&a.first, &a.second}},
        {"one end outside", {99, 0}, {0, 10}, true, true, {}},
        {"hidden pair", {100, 0}, {0, 0}, false, true, {}},
        {"system seam", {100, 0}, {0, 0}, true, false, {}},
    };
    for (const RectCase& c : rects) {
        SCOPED_TRACE(c.what);
        a.show = c.show;
        a.userSeam = c.userSeam;
        // The vector starts with an unrelated line, which must be gone afterwards even when
        // nothing is found: the result replaces the contents.
        std::vector<SeamLine*> out{&last.first};
        EXPECT_EQ(list.CollectSeamLinesInRect(c.corner, c.opposite, out), !c.lines.empty());
        EXPECT_EQ(out, c.lines);
    }
}

// Ends on the square's first edge (100 mm): an earlier seam ends at 50 mm.
TEST(SeamLinePairList, SeamEndsSnapToLineEndsAndToEachOther)
{
    struct Case
    {
        const char* what;
        float snap;
        bool wholeList;
        float from; // local on the edge afterwards
        float to;
    };
    // The later seam runs from 52 to 98 mm. Its start is 2 mm from the earlier seam's end and its
    // end 2 mm from the corner, so a reach of 3 moves both and a reach of 1 neither.
    for (const Case& c : {Case{"whole list, within reach", 3.f, true, 0.5f, 1.f},
                          Case{"whole list, out of reach", 1.f, true, 0.52f, 0.98f},
                          Case{"one line, within reach", 3.f, false, 0.5f, 1.f},
                          Case{"one line, out of reach", 1.f, false, 0.52f, 0.98f}}) {
        SCOPED_TRACE(c.what);
        Pieces pieces(100.f);
        SeamLinePair earlier(*Between(pieces.square, 0, 0.f, 0.5f), *Pieces::Along(pieces.strip, 0), 0);
        SeamLinePair later(*Between(pieces.square, 0, 0.52f, 0.98f), *Pieces::Along(pieces.strip, 2), 0);
        SeamLinePairList list;
        list.push_back(&earlier);
        if (c.wholeList) {
            list.push_back(&later);
            list.SnapSeamLineEnds(c.snap);
        } else {
            // Here the line is not part of the list; it snaps to the seams that are in it.
            list.SnapSeamLine(later.first, c.snap);
        }
        EXPECT_EQ(later.first.startLine, pieces.square.m_LineList[0]);
        EXPECT_NEAR(later.first.startPosition, c.from, 1e-6f);
        EXPECT_EQ(later.first.endLine, pieces.square.m_LineList[0]);
        EXPECT_NEAR(later.first.endPosition, c.to, 1e-6f);
        // The earlier seam's end is the one snapped to and must not move towards the later seam.
        EXPECT_NEAR(earlier.first.endPosition, 0.5f, 1e-6f);
    }
}

namespace SeamLinePairTestDetail {

// The library's seam-allowance list, reduced to its first entry.
class FakeLibrary : public ISeamAllowanceLibrary
{
public:
    explicit FakeLibrary(SeamAllowanceProperty* first) : standard(first) {}
    SeamAllowanceProperty* GetDefaultSeamAllowance() const override { return standard; }

    SeamAllowanceProperty* standard;

    Velira::ScopedService<Velira::ISeamAllowanceLibrary> seamAllowanceLibrarySlot{this};
};

// The seam lines only keep the preset (no bands without shaders): any distinct address will do.
alignas(8) char presetStorage[2];
// k is 0 or 1, as the storage has two bytes. The pointers are there to be compared; reading
// through them would be invalid, since no preset exists at that address.
SeamAllowanceProperty* Preset(int k)
{
    return reinterpret_cast<SeamAllowanceProperty*>(&presetStorage[k]);
}

} // namespace SeamLinePairTestDetail

TEST(SeamLinePair, TheDefaultSeamAllowanceGoesToTheChosenSides)
{
    struct Case
    {
        const char* what;
        bool libraryHasDefault;
        // 0 means neither side, 1 the first, 2 the second; 3 and the unknown value 7 both mean
        // both sides.
        int sides;
        bool onFirst;
        bool onSecond;
    };
    for (const Case& c : {Case{"neither", true, 0, false, false}, Case{"first only", true, 1, true, false},
                          Case{"second only", true, 2, false, true}, Case{"both", true, 3, true, true},
                          Case{"any other value means both", true, 7, true, true},
                          Case{"no default in the library", false, 3, false, false}}) {
        SCOPED_TRACE(c.what);
        FakeLibrary library(c.libraryHasDefault ? Preset(0) : nullptr);
        Pieces pieces;
        SeamLinePair pair(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.strip, 2), 0);
        // Both sides start with another preset, so a side that is not chosen must be set to null
        // and not merely skipped. The same holds when the library has no default.
        pair.first.seamAllowance = pair.second.seamAllowance = Preset(1); // an earlier preset
        pair.seamAllowanceSides = c.sides;
        pair.ApplySeamAllowanceSides();
        EXPECT_EQ(pair.first.seamAllowance, c.onFirst ? Preset(0) : nullptr);
        EXPECT_EQ(pair.second.seamAllowance, c.onSecond ? Preset(0) : nullptr);
        pair.ReleaseSeamAllowances();
        EXPECT_EQ(pair.first.seamAllowance, nullptr);
        EXPECT_EQ(pair.second.seamAllowance, nullptr);
    }
}

TEST(SeamLinePair, CopiesLandOnTheDuplicatedPieces)
{
    // Creating the copies needs a library, because the copy's allowance is checked against the
    // library's default.
    FakeLibrary library(Preset(0));
    Pieces original(20.f);
    Pieces duplicate(20.f);
    // The settings below are moved away from those of a new pair, so a field that is not copied
    // shows up with its default.
    SeamLinePair source(*Between(original.square, 0, 0.25f, 0.75f), *Pieces::Along(original.strip, 2), 0);
    source.first.m_Color = vec3(0.25f, 0.5f, 0.75f);
    source.second.isForward = false;
    source.show = false;
    source.optionFlag = true;
    source.hidden = true;
    source.userSeam = false;
    source.seamAllowanceSides = 2;
    source.activate = false;
    source.foldValue = -0.5f;
    source.bendingScale = 3.f;
    source.stitchSide = 2;
    source.sewingLineType = true;
    source.engaged = true;
    source.rejected = true;

    // Old and new lists are matched by position: the piece at index 0 of the old list is replaced
    // by the one at index 0 of the new list.
    PatternList oldPatterns;
    oldPatterns.push_back(&original.square);
    oldPatterns.push_back(&original.strip);
    PatternList newPatterns;
    newPatterns.push_back(&duplicate.square);
    newPatterns.push_back(&duplicate.strip);
    const std::vector<Shape2D*> oldShapes{&original.square, &original.strip};
    const std::vector<Shape2D*> newShapes{&duplicate.square, &duplicate.strip};

    // The two constructors differ in how the pieces are listed and must give the same result, so
    // both copies go through the same checks.
    const SeamLinePair byPatterns(source, oldPatterns, newPatterns);
    const SeamLinePair byShapes(source, oldShapes, newShapes);
    for (const SeamLinePair* copy : {&byPatterns, &byShapes}) {
        EXPECT_EQ(copy->first.shape, &duplicate.square);
        // The copy has to refer to the duplicate's own line with the same index, not to the line
        // of the original piece.
        EXPECT_EQ(copy->first.startLine, duplicate.square.m_LineList[0]);
        EXPECT_FLOAT_EQ(copy->first.startPosition, 0.25f);
        EXPECT_FLOAT_EQ(copy->first.endPosition, 0.75f);
        EXPECT_EQ(copy->first.m_Color, source.first.m_Color);
        EXPECT_EQ(copy->second.shape, &duplicate.strip);
        EXPECT_EQ(copy->second.endLine, duplicate.strip.m_LineList[2]);
        EXPECT_FALSE(copy->second.isForward);
        // The page's fields come along; the simulation state and the rejection do not.
        EXPECT_EQ((std::vector<float>{float(copy->show), float(copy->optionFlag), float(copy->hidden),
                                      float(copy->userSeam), float(copy->seamAllowanceSides), float(copy->activate),
                                      copy->foldValue, copy->bendingScale, float(copy->stitchSide),
                                      float(copy->sewingLineType), float(copy->engaged), float(copy->rejected)}),
                  (std::vector<float>{0, 1, 1, 0, 2, 0, -0.5f, 3, 2, 1, 0, 0}));
        // seamAllowanceSides is 2 in the source, so the copy has the library's default on its
        // second line and nothing on its first.
        EXPECT_EQ(copy->first.seamAllowance, nullptr);
        EXPECT_EQ(copy->second.seamAllowance, Preset(0));
        // The copy is an element of its own and does not take over the source's name.
        EXPECT_NE(copy->GetName(), source.GetName());
    }
    oldPatterns.clear();
    newPatterns.clear();
}

// One seam of one or two segments along x from the origin, 10 mm each. The first piece lies flat
// below the seam (y < 0); the second piece's triangles rise (+z) or sink (-z) off the seam.
TEST(SeamLinePair, FoldDirectionFollowsTheDrapedPieces)
{
    struct Case
    {
        const char* what;
        // Each entry adds one segment and with it one triangle on either piece, so two entries
        // mean two votes.
        std::vector<float> lifts; // per segment: 0 flat, +10 up, -10 down
        bool secondWoundLikeFirst;
        float fold;
    };
    // The first piece's triangles have normals towards -z, so a second piece rising to +z bends
    // away from the normal side and gives -1. Flat counts as +1, and so does a tie of one vote
    // each way.
    const std::vector<Case> cases = {
        {"flat", {0.f}, false, 1.f},
        {"second piece folded up", {10.f}, false, -1.f},
        {"second piece folded down", {-10.f}, false, 1.f},
        {"folded up, second piece wound the other way", {10.f}, true, -1.f},
        {"folded down, second piece wound the other way", {-10.f}, true, 1.f},
        {"up twice", {10.f, 10.f}, false, -1.f},
        {"one up, one down: a tie is +1", {10.f, -10.f}, false, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pieces pieces;
        const std::size_t segments = c.lifts.size();
        // Both pieces store the seam's vertices first and one outer corner per segment after them.
        // With two segments the seam is 0, 1, 2 and the corners are 3 and 4.
        std::vector<float> flat;
        std::vector<float> lifted;
        for (std::size_t i = 0; i <= segments; ++i) {
            for (std::vector<float>* positions : {&flat, &lifted})
                positions->insert(positions->end(), {10.f * float(i), 0.f, 0.f});
        }
        std::vector<quint32> flatTriangles;
        std::vector<quint32> liftedTriangles;
        for (std::size_t i = 0; i < segments; ++i) {
            const float x = 10.f * float(i) + 5.f;
            flat.insert(flat.end(), {x, -10.f, 0.f});
            const float lift = c.lifts[i];
            // A flat piece goes on to y = 10; a lifted one stands upright on the seam at y = 0, a
            // bend of 90 degrees.
            lifted.insert(lifted.end(), {x, lift == 0.f ? 10.f : 0.f, lift});
            const auto a = quint32(i);
            const auto off = quint32(segments + 1 + i);
            // For the first segment the edges (10, 0, 0) and (5, -10, 0) have the cross product
            // (0, 0, -100), hence the normal towards -z.
            flatTriangles.insert(flatTriangles.end(), {a, a + 1, off});
            // Turning the second piece's winding round flips its normals but not its place in
            // space, so the fold must come out the same.
            if (c.secondWoundLikeFirst)
                liftedTriangles.insert(liftedTriangles.end(), {a, a + 1, off});
            else
                liftedTriangles.insert(liftedTriangles.end(), {a + 1, a, off});
        }
        pieces.square.positions3D = flat;
        pieces.square.m_Indices = flatTriangles;
        pieces.strip.positions3D = lifted;
        pieces.strip.m_Indices = liftedTriangles;

        SeamLinePair pair(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.strip, 0), 0);
        for (std::size_t i = 0; i <= segments; ++i) {
            // One index serves both sides, since the seam's vertices come first in both meshes and
            // lie at the same points.
            pair.first.meshPointIndexes.push_back(qint32(i));
            pair.second.meshPointIndexes.push_back(qint32(i));
        }
        // Neither result equals 0.5, so a detection that leaves the value alone fails the test.
        pair.foldValue = 0.5f;
        pair.DetectFoldDirection();
        EXPECT_EQ(pair.foldValue, c.fold);
    }
}

TEST(SeamLinePair, FoldDirectionNeedsABoundarySeamWithTwoMeshPointsEachSide)
{
    Pieces pieces;
    // These meshes match the "folded up" case above and would give -1, so a fold value that stays
    // at 0.5 means the detection stopped early.
    pieces.square.positions3D = {0, 0, 0, 10, 0, 0, 5, -10, 0};
    pieces.square.m_Indices = {0, 1, 2};
    pieces.strip.positions3D = {0, 0, 0, 10, 0, 0, 5, 0, 10};
    pieces.strip.m_Indices = {1, 0, 2};
    SeamLinePair onePoint(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.strip, 0), 0);
    // Only the first side is short of points here; the second has the two it needs, so both sides
    // have to be checked.
    onePoint.first.meshPointIndexes = {0};
    onePoint.second.meshPointIndexes = {0, 1};
    // Enough points on both sides, but a seam from an outline to a hole is not a boundary seam,
    // which alone must stop the detection.
    SeamLinePair toAHole(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.hole, 0), 0);
    toAHole.first.meshPointIndexes = toAHole.second.meshPointIndexes = {0, 1};
    for (SeamLinePair* pair : {&onePoint, &toAHole}) {
        pair->foldValue = 0.5f;
        pair->DetectFoldDirection();
        EXPECT_EQ(pair->foldValue, 0.5f);
    }
}
