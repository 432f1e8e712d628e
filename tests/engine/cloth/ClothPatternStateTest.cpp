/*
 * Checks how the cloth controller changes the state of selected patterns and how each state shows
 * in the flags, the draw mode and the step-prepared flag. A test makes its pieces in chosen
 * states, adds seams or further pieces, and then builds the controller, which also gives the
 * listed pieces their render shapes. After that it selects pieces, runs one controller operation
 * and compares the reported lists with the flags left on the pieces. Draw modes can be read only
 * after the build, because they come from the render shapes.
 */
#include "ClothGarmentTestSupport.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/ShapeTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

// Folds a pattern's two flags into one value: Active and Frozen exclude each other, and
// Deactivated means that neither is set.
enum State
{
    Active,
    Frozen,
    Deactivated
};

// Writes the flags directly, without the controller, so neither a draw mode nor the step-prepared
// flag follows. Deactivated matches neither comparison and clears both flags.
void SetState(Pattern& piece, State state)
{
    piece.Active = state == Active;
    piece.Frozen = state == Frozen;
}

// Reads the state back through the pattern's own queries. Both flags at once is a combination
// SetState cannot make, so it fails the test instead of passing as Active.
State StateOf(const Pattern& piece)
{
    EXPECT_FALSE(piece.IsActive() && piece.IsFrozen());
    return piece.IsActive() ? Active : (piece.IsFrozen() ? Frozen : Deactivated);
}

// Pieces in the given states side by side, each drawn under the cloth node; the test selects
// some and runs an operation. The step-prepared flag starts set.
struct StatedGarment
{
    // Pieces are 20 wide and start 30 apart, so piece 1 covers x 30 to 50 and a gap of 10
    // separates neighbours. The order of the states becomes the index of the pieces.
    explicit StatedGarment(const std::vector<State>& states)
    {
        for (std::size_t k = 0; k < states.size(); ++k) {
            Pattern& piece = garment.Add(GridPiece(3, 2, 20.f, 10.f, {30.f * static_cast<float>(k), 0.f}));
            SetState(piece, states[k]);
            pieces.push_back(&piece);
        }
    }
    // Call it once the pieces and seams are in place. A piece that a test adds to the inner
    // garment alone, as the piping strips are, gets no render shape from the loop here.
    ClothController& Build()
    {
        ClothController& cloth = garment.Build();
        cloth.clothNode = &node;
        for (Pattern* piece : pieces)
            cloth.CreatePatternMatShape(*piece);
        // Starting from 1 lets a test tell an operation that clears the flag from one that leaves
        // it alone.
        cloth.stepPrepared = 1;
        return cloth;
    }
    // Looks at the first mesh only and needs the render shape that Build makes. In these tests
    // active reads 0, deactivated 1 and frozen 3.
    static int DrawModeOf(const Pattern& piece) { return piece.matShape->matMeshes[0]->drawMode; }

    // Declared before the garment, so it is destroyed after it: the controller keeps a pointer to
    // this node.
    Transformer3D node;
    Garment garment;
    // Plain pointers to pieces that the garment holds; a test may append its own piece before
    // Build to have it drawn too.
    std::vector<Pattern*> pieces;
};

// A button head whose drawing and placement hooks do nothing, leaving just the state handling to
// be tested.
class StatedButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
    void SelectPlacement(int) override {}
};

} // namespace

// In the first case pieces 0 and 1 are reported with former active flags {false, false} and former
// frozen flags {true, false}. Piece 2 is selected but already active, so it is not in the report.
TEST(ClothPatternStates, ActivatingAndDeactivatingReportTheChangedPiecesWithTheirFormerFlags)
{
    struct Case
    {
        const char* name;
        bool activate;
        std::vector<State> before;
        std::vector<bool> selected;
        std::vector<State> after;
        // Indices into the before list, in the order in which the pieces must be reported.
        std::vector<int> changed;
        bool clearsStepPrepared;
    };
    const Case cases[] = {
        // Frozen and deactivated pieces both become active; the unselected one stays as it was.
        {"activate",
         true,
         {Frozen, Deactivated, Active, Deactivated},
         {true, true, true, false},
         {Active, Active, Active, Deactivated},
         {0, 1},
         true},
        // A frozen piece is not active, so deactivating leaves it frozen.
        {"deactivate",
         false,
         {Active, Frozen, Deactivated},
         {true, true, true},
         {Deactivated, Frozen, Deactivated},
         {0},
         false},
        {"nothing to do", true, {Active, Deactivated}, {true, false}, {Active, Deactivated}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatedGarment garment(c.before);
        ClothController& cloth = garment.Build();
        for (std::size_t k = 0; k < c.selected.size(); ++k) {
            if (c.selected[k])
                garment.pieces[k]->Select();
        }
        PatternList changed;
        std::vector<bool> formerActive;
        std::vector<bool> formerFrozen;
        cloth.SetSelectedPatternsActive(c.activate, changed, formerActive, formerFrozen);
        // The three lists run in parallel, so their sizes must agree before the loop indexes them.
        ASSERT_EQ(changed.size(), c.changed.size());
        ASSERT_EQ(formerActive.size(), c.changed.size());
        ASSERT_EQ(formerFrozen.size(), c.changed.size());
        for (std::size_t i = 0; i < c.changed.size(); ++i) {
            const auto k = static_cast<std::size_t>(c.changed[i]);
            EXPECT_EQ(changed[i], garment.pieces[k]);
            EXPECT_EQ(formerActive[i], c.before[k] == Active);
            EXPECT_EQ(formerFrozen[i], c.before[k] == Frozen);
        }
        // Goes over the unreported pieces too, so a change to an unselected piece would show here.
        for (std::size_t k = 0; k < c.after.size(); ++k) {
            EXPECT_EQ(StateOf(*garment.pieces[k]), c.after[k]) << "piece " << k;
            EXPECT_EQ(StatedGarment::DrawModeOf(*garment.pieces[k]), garment.pieces[k]->GetActivityDrawMode());
        }
        EXPECT_EQ(cloth.stepPrepared, c.clearsStepPrepared ? 0 : 1);
    }
}

TEST(ClothPatternStates, FreezingSewsTheSeamsToPiecesThatAreNotDeactivated)
{
    // Piece 0 is frozen; its seams to the active piece 1 and to the deactivated piece 2 are off.
    StatedGarment garment({Active, Active, Deactivated});
    Pattern& a = *garment.pieces[0];
    Pattern& b = *garment.pieces[1];
    Pattern& c = *garment.pieces[2];
    SeamLinePair& toActive = garment.garment.Sew(Seam(a, SidePoints(a, 1, false), b, SidePoints(b, 3, true)));
    // The piece to be frozen is the second side of this pair and the first side of the other, so
    // both positions are covered.
    SeamLinePair& toDeactivated = garment.garment.Sew(Seam(c, SidePoints(c, 3, true), a, SidePoints(a, 3, false)));
    // Every flag of both pairs starts off, so a flag found on later was set by the freeze.
    for (SeamLinePair* pair : {&toActive, &toDeactivated}) {
        pair->activate = false;
        pair->first.m_Active = pair->second.m_Active = false;
    }
    ClothController& cloth = garment.Build();
    a.Select();
    PatternList changed;
    std::vector<bool> formerActive;
    std::vector<bool> formerFrozen;
    SeamLinePairList sewn;
    cloth.SetSelectedPatternsFrozen(changed, formerActive, formerFrozen, sewn, true);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], &a);
    EXPECT_EQ(formerActive, std::vector<bool>{true});
    EXPECT_EQ(formerFrozen, std::vector<bool>{false});
    EXPECT_EQ(StateOf(a), Frozen);
    EXPECT_EQ(StatedGarment::DrawModeOf(a), 3);
    ASSERT_EQ(sewn.size(), 1u);
    EXPECT_EQ(sewn[0], &toActive);
    EXPECT_TRUE(toActive.activate && toActive.first.m_Active && toActive.second.m_Active);
    EXPECT_FALSE(toDeactivated.activate || toDeactivated.first.m_Active || toDeactivated.second.m_Active);
    // Freezing clears nothing of the step's preparation; unfreezing makes the piece active and does.
    EXPECT_EQ(cloth.stepPrepared, 1);

    PatternList unfrozen;
    // Emptied so that entry 0 belongs to the second call. Piece a is still selected, which is why
    // the same piece is unfrozen.
    formerActive.clear();
    formerFrozen.clear();
    SeamLinePairList none;
    cloth.SetSelectedPatternsFrozen(unfrozen, formerActive, formerFrozen, none, false);
    ASSERT_EQ(unfrozen.size(), 1u);
    EXPECT_EQ(formerFrozen, std::vector<bool>{true});
    EXPECT_EQ(StateOf(a), Active);
    EXPECT_EQ(StatedGarment::DrawModeOf(a), 0);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(cloth.stepPrepared, 0);
}

// The strips themselves are never selected here; the controller reaches a strip through its
// selected piping. The ordinary piece is reported first and the strip second.
TEST(ClothPatternStates, ASelectedPipingsStripChangesWithTheSelectionAndIsDeselectedAfterwards)
{
    Piping selectedPiping;
    Piping otherPiping;
    StatedGarment garment({Deactivated});
    for (Piping* piping : {&selectedPiping, &otherPiping}) {
        auto strip = std::make_unique<PipingPattern>();
        PatternTest::BuildStraightOutline(*strip, {{0.f, 0.f}, {40.f, 0.f}, {40.f, 6.f}, {0.f, 6.f}}, true);
        SetState(*strip, Deactivated);
        // The piping takes the plain pointer before ownership moves to the garment; moving the
        // unique_ptr leaves the strip at the same address.
        piping->SetStrip(strip.get());
        garment.garment.Add(std::move(strip));
    }
    ClothController& cloth = garment.Build();
    cloth.pipings = {&selectedPiping, &otherPiping};
    selectedPiping.Select();
    garment.pieces[0]->Select();
    PatternList changed;
    std::vector<bool> formerActive;
    std::vector<bool> formerFrozen;
    cloth.SetSelectedPatternsActive(true, changed, formerActive, formerFrozen);
    Pattern& selectedStrip = *selectedPiping.pipingPattern;
    Pattern& otherStrip = *otherPiping.pipingPattern;
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[1], &selectedStrip);
    EXPECT_EQ(StateOf(selectedStrip), Active);
    EXPECT_EQ(StateOf(otherStrip), Deactivated);
    EXPECT_FALSE(selectedStrip.IsSelected());
    EXPECT_FALSE(otherStrip.IsSelected());
    // Locals are destroyed in reverse order, so the garment and its strips go before the two
    // pipings. Unlinking first leaves no pointer to a destroyed strip in them, nor pointers to
    // these locals in the controller.
    cloth.pipings.clear();
    selectedPiping.SetStrip(nullptr);
    otherPiping.SetStrip(nullptr);
}

// Piece 1 is selected but already strengthened, so piece 0 alone is reported. Repeating the call
// with the same selection therefore reports nothing.
TEST(ClothPatternStates, StrengtheningReportsOnlyThePiecesThatChange)
{
    StatedGarment garment({Active, Active, Active});
    garment.pieces[1]->Strengthened = true;
    ClothController& cloth = garment.Build();
    garment.pieces[0]->Select();
    garment.pieces[1]->Select();
    PatternList changed;
    cloth.SetSelectedPatternsStrengthened(true, changed);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], garment.pieces[0]);
    EXPECT_TRUE(garment.pieces[0]->Strengthened);
    EXPECT_TRUE(garment.pieces[0]->matShape->matMeshes[0]->strengthened);
    EXPECT_FALSE(garment.pieces[2]->Strengthened);
    PatternList again;
    cloth.SetSelectedPatternsStrengthened(true, again);
    EXPECT_TRUE(again.empty());
}

// Mode 4 is none of the modes the states give here, so the 3 and 1 read afterwards must come from
// reapplying. The argument decides whether the step-prepared flag is cleared: false leaves it at
// 1, true sets it to 0.
TEST(ClothPatternStates, ReapplyingStatesRestoresTheLookOfFrozenAndDeactivatedPieces)
{
    StatedGarment garment({Active, Frozen, Deactivated});
    ClothController& cloth = garment.Build();
    for (Pattern* piece : garment.pieces)
        piece->matShape->SetMeshDrawMode(4);
    cloth.ApplyPatternStates(false);
    EXPECT_EQ(StatedGarment::DrawModeOf(*garment.pieces[1]), 3);
    EXPECT_EQ(StatedGarment::DrawModeOf(*garment.pieces[2]), 1);
    EXPECT_EQ(StateOf(*garment.pieces[1]), Frozen);
    EXPECT_EQ(cloth.stepPrepared, 1);
    cloth.ApplyPatternStates(true);
    EXPECT_EQ(cloth.stepPrepared, 0);
}

TEST(ClothPatternStates, ReapplyingStatesRedrawsAnActiveButtonByItsState)
{
    // A button head drawn with its style's head shape.
    Shape head;
    ShapeTestSupport::AddPositionAndNormalSources(head, {0, 0, 0, 1, 0, 0, 1, 1, 0});
    const unsigned int corners[] = {0, 1, 2};
    head.meshes.push_back(new IndexedMesh(&head, PrimitiveKind::Triangles, 3, corners, false));
    MatShape headShape;
    headShape.shape = &head;
    // The head, its shape and the style are declared before the garment and so outlive the button
    // that refers to them.
    ButtonHeadStyle style;
    style.headMesh = &headShape;

    StatedGarment garment({Active});
    auto owned = std::make_unique<StatedButton>();
    StatedButton& button = *owned;
    button.style = &style;
    ++style.referCount; // the button holds its style and lets go of it when it goes
    // Appending the button to the list makes Build create its render shape, which the draw mode
    // checks read.
    garment.pieces.push_back(&garment.garment.Add(std::move(owned)));
    ClothController& cloth = garment.Build();
    ASSERT_NE(button.matShape, nullptr);
    for (Pattern* piece : garment.pieces)
        piece->matShape->SetMeshDrawMode(4);
    cloth.ApplyPatternStates(false);
    // The states are applied to the buttons once more: an active button is drawn active again.
    EXPECT_EQ(StatedGarment::DrawModeOf(button), 0);
    EXPECT_EQ(StateOf(button), Active);
    // Only the flag changes here; the drawing follows at the next reapplying, which turns mode 0
    // into 1.
    button.Active = false;
    cloth.ApplyPatternStates(false);
    EXPECT_EQ(StatedGarment::DrawModeOf(button), 1);
    EXPECT_EQ(StateOf(button), Deactivated);
}
