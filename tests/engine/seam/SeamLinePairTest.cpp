// Seam-line pairs: switches, fold values, validity and what reaches the solver's bending entries.
#include "engine/seam/SeamLinePair.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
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
    explicit FakeSolver(int entries) : foldValues(std::size_t(entries), 9.f), scales(std::size_t(entries), 9.f)
    {
        previous = ISeamSolver::Register(this);
    }
    ~FakeSolver() override { ISeamSolver::Register(previous); }

    bool IsSimulationBuilt() const override { return built; }
    int GetBendingEntryCount() const override { return int(foldValues.size()); }
    void SetBendingFoldValue(int entry, float value) override { foldValues.at(std::size_t(entry)) = value; }
    void SetBendingScale(int entry, float scale) override { scales.at(std::size_t(entry)) = scale; }
    void ClearSimulationData() override
    {
        ++clears;
        built = false;
    }

    bool built = true;
    std::vector<float> foldValues;
    std::vector<float> scales;
    int clears = 0;

private:
    ISeamSolver* previous = nullptr;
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
            inner->m_Pattern = &square;
        }
        hole.m_IsHole = otherHole.m_IsHole = true;
        PatternTest::BuildStraightOutline(hole, {{20, 20}, {40, 20}, {40, 40}}, true);
        PatternTest::BuildStraightOutline(otherHole, {{60, 60}, {80, 60}, {80, 80}}, true);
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
    EXPECT_EQ(SeamLinePair::FoldAngleFromValue(pair.foldValue), 180);
    EXPECT_EQ(SeamLinePair::FoldStrengthFromScale(pair.bendingScale), 5);
    EXPECT_FLOAT_EQ(SeamLinePair::BendingScaleFromStrength(37), 7.4f);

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
    EXPECT_EQ(SeamLinePair::FoldAngleFromValue(std::nanf("")), 180);
}

TEST(SeamLinePair, LengthRatioOfValidPairs)
{
    const struct
    {
        float stripWidth;
        bool validWithRatio;
    } cases[] = {{3.3f, false}, {3.4f, true}, {100.f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stripWidth);
        Pieces pieces(c.stripWidth);
        SeamLinePair pair(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.strip, 0), 0);
        EXPECT_EQ(pair.IsValidPair(false, true), c.validWithRatio);
        EXPECT_TRUE(pair.IsValidPair(false, false));
        pair.rejected = true;
        EXPECT_FALSE(pair.IsValidPair(false, false));
    }
    // A line against itself overlaps; an unplaced line is not valid.
    Pieces pieces;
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
        int firstEntry;
        bool written;
    };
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
        pair.SetFoldValue(-0.5f);
        EXPECT_FLOAT_EQ(pair.foldValue, -0.5f);
        const std::vector<float> expected =
            c.written ? std::vector<float>{9.f, -0.5f, -0.5f, -0.5f, 9.f} : std::vector<float>(5, 9.f);
        EXPECT_EQ(solver.foldValues, expected);
        // The strength goes out for sewn seams whether active or not.
        if (c.firstEntry + 3 <= 5) {
            pair.ApplyFoldStrength(&solver);
            const bool strengthWritten = c.written || (std::string(c.what) == "not active");
            const std::vector<float> scales =
                strengthWritten ? std::vector<float>{9.f, 2.5f, 2.5f, 2.5f, 9.f} : std::vector<float>(5, 9.f);
            EXPECT_EQ(solver.scales, scales);
        }
    }
    // Without a simulation nothing is written and nothing fails.
    SeamLinePair alone;
    alone.engaged = true;
    alone.SetFoldValue(1.f);
    alone.ApplyFoldStrength(nullptr);
    EXPECT_FLOAT_EQ(alone.foldValue, 1.f);
}

TEST(SeamLinePair, ActivateDiscardsABuiltSimulationAndSelectionFollowsTheLines)
{
    Pieces pieces;
    FakeSolver solver(0);
    SeamLinePair pair(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.strip, 2), 0);
    pair.SetActivate(false);
    EXPECT_FALSE(pair.activate);
    EXPECT_FALSE(pair.first.m_Active);
    EXPECT_FALSE(pair.second.m_Active);
    EXPECT_EQ(solver.clears, 1);
    pair.SetActivate(true); // nothing built any more
    EXPECT_EQ(solver.clears, 1);
    EXPECT_TRUE(pair.second.m_Active);

    pair.userSeam = false;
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
    EXPECT_FALSE(pair.selected);
    EXPECT_TRUE(pair.IsSelected());
}

TEST(SeamLinePairList, QueriesOfTheSeamTools)
{
    Pieces pieces;
    SeamLinePair ab(*Pieces::Along(pieces.square, 0), *Pieces::Along(pieces.strip, 2), 0);
    SeamLinePair cd(*Pieces::Along(pieces.square, 1), *Pieces::Along(pieces.strip, 1), 0);
    SeamLinePair last(*Pieces::Along(pieces.square, 3), *Pieces::Along(pieces.hole, 0), 0);
    last.second.isForward = false;
    SeamLinePairList list;
    EXPECT_FALSE(list.AreAllValid(true));
    list.push_back(&ab);
    list.push_back(&cd);
    EXPECT_TRUE(list.AreAllValid(true));
    cd.rejected = true;
    EXPECT_FALSE(list.AreAllValid(false));
    cd.rejected = false;
    list.push_back(&last);

    // The last pair of the list is the one being drawn: it is left out.
    EXPECT_TRUE(list.OverlapsLine(*Pieces::Along(pieces.square, 0)));
    EXPECT_FALSE(list.OverlapsLine(*Pieces::Along(pieces.square, 3)));
    bool forward = true;
    EXPECT_FALSE(list.FindSecondLineOnShape(&pieces.hole, forward, true));
    EXPECT_TRUE(list.FindSecondLineOnShape(&pieces.hole, forward, false));
    EXPECT_FALSE(forward);
    EXPECT_TRUE(list.FindSecondLineOnShape(&pieces.strip, forward, true));
    EXPECT_TRUE(forward);

    // Pairs between listed pieces (the hole lies in the square), and with the flag only those
    // touching a selected one.
    PatternList both;
    both.push_back(&pieces.square);
    both.push_back(&pieces.strip);
    SeamLinePairList between;
    list.CollectPairsBetween(both, between, false);
    EXPECT_EQ(std::vector<SeamLinePair*>(between.begin(), between.end()),
              (std::vector<SeamLinePair*>{&ab, &cd, &last}));
    SeamLinePairList selected;
    list.CollectPairsBetween(both, selected, true);
    EXPECT_TRUE(selected.empty());
    pieces.strip.Select();
    list.CollectPairsBetween(both, selected, true);
    EXPECT_EQ(selected.size(), 2u);
    both.clear();
}
