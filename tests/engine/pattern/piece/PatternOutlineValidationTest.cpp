/*
 * Exercises the geometry checks of a pattern piece on small outlines whose coordinates put one
 * defect in reach at a time: points too close, crossing edges, misplaced holes or graphics, and
 * internal lines that may or may not be cut. Most tests walk a table of cases and build a fresh
 * piece for each one. User-facing messages are read from a recording message box service that has
 * to exist before the call it observes. The pieces are based on a 100 by 100 square with a corner
 * at the origin, so coordinates above 100 or below 0 lie outside it.
 */
#include "engine/core/Services.h"
#include "engine/pattern/line/SegmentSetList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"

#include "PieceTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Velira;
using PieceTest::AddInternalShape;

namespace PatternOutlineValidationTestDetail {

std::unique_ptr<Pattern> MakeValidationPiece(const std::vector<vec2>& points)
{
    auto piece = std::make_unique<Pattern>(points);
    piece->RenumberChildren();
    return piece;
}

std::unique_ptr<Pattern> MakeValidationSquare()
{
    return MakeValidationPiece({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
}

} // namespace PatternOutlineValidationTestDetail

using namespace PatternOutlineValidationTestDetail;

// Each case runs twice on one piece: with true the failing check must show exactly one box, with
// false the verdict must be the same and no box may appear. Several shapes are laid out so that
// the expected message also pins which check answers first.
TEST(PatternOutlineValidation, ChecksRunInOrderAndShowTheFirstFailure)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<Pattern>()> make;
        QString message; // empty: the piece passes
    };
    const Case cases[] = {
        {"plain square", MakeValidationSquare, {}},
        {"square with a hole inside",
         [] {
             auto piece = MakeValidationSquare();
             AddInternalShape(*piece, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, true, true);
             return piece;
         },
         {}},
        {"two corners 0.05 apart",
         [] {
             // Points 1 and 2 lie at x = 100 and x = 100.05 on the same y, so the gap between
             // these neighbours is 0.05.
             return MakeValidationPiece({{0, 0}, {100, 0}, {100.05f, 0}, {100, 100}, {0, 100}});
         },
         "Points are too close together. Please move or remove a point."},
        {"a corner 0.05 from a straight line",
         [] {
             // The fourth corner lies 0.05 above the edge from (0,0) to (100,0), yet about 50 away
             // from the nearest corner. The point-to-point distance is therefore fine and the
             // distance to a line has to catch it.
             return MakeValidationPiece({{0, 0}, {100, 0}, {100, 100}, {50, 0.05f}, {0, 100}});
         },
         "Lines and/or points are too close together. Please move them apart."},
        {"two holes that touch without holding each other's first point",
         [] {
             auto piece = MakeValidationSquare();
             AddInternalShape(*piece, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, true, true);
             // This hole spans 30 to 60 and the first one 20 to 40, so they share the area from 30
             // to 40. The starting points (60,30) and (20,20) each lie outside the other hole, so
             // testing only first points would miss the overlap.
             AddInternalShape(*piece, {{60, 30}, {30, 30}, {30, 60}, {60, 60}}, true, true);
             return piece;
         },
         "Hole shapes should not overlap."},
        {"hole beside the piece",
         [] {
             auto piece = MakeValidationSquare();
             AddInternalShape(*piece, {{120, 20}, {140, 20}, {140, 40}, {120, 40}}, true, true);
             return piece;
         },
         "Hole shapes should be inside a pattern."},
        {"figure-eight outline",
         [] {
             // The edges (0,0)-(100,100) and (100,0)-(0,100) cross at (50,50), while all four
             // corners are far apart.
             return MakeValidationPiece({{0, 0}, {100, 100}, {100, 0}, {0, 100}});
         },
         "Pattern outlines and/or holes are intersecting."},
        {"hole crossing the outline",
         [] {
             auto piece = MakeValidationSquare();
             // The hole begins with two corners inside the piece and runs on to x = 120, over the
             // edge at x = 100. The expected text is the one for crossing, not the one for a hole
             // outside.
             AddInternalShape(*piece, {{50, 20}, {50, 40}, {120, 40}, {120, 20}}, true, true);
             return piece;
         },
         "Pattern outlines and/or holes are intersecting."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto piece = c.make();
        {
            // The inner scope ends this recorder before the quiet one is created, so the two never
            // overlap and each sees only its own call.
            VeliraTest::RecordingMessageBoxService boxes;
            EXPECT_EQ(piece->ValidateOutline(true), c.message.isEmpty());
            // An assertion rather than an expectation, because the lines below index the first
            // box.
            ASSERT_EQ(boxes.shown.size(), c.message.isEmpty() ? 0u : 1u);
            if (!c.message.isEmpty()) {
                EXPECT_EQ(boxes.shown[0].request.text, c.message);
            }
        }
        VeliraTest::RecordingMessageBoxService quiet;
        EXPECT_EQ(piece->ValidateOutline(false), c.message.isEmpty());
        EXPECT_TRUE(quiet.shown.empty());
    }
}

TEST(PatternOutlineValidation, CrossedPointsDetailNamesPatternAndPoints)
{
    // The reported numbers are zero-based positions in this list: 1 is (100,0) and 2 is
    // (100.05,0). The pattern number appears exactly as stored in patternIndex.
    auto piece = MakeValidationPiece({{0, 0}, {100, 0}, {100.05f, 0}, {100, 100}, {0, 100}});
    piece->patternIndex = 4;
    VeliraTest::RecordingMessageBoxService boxes;
    EXPECT_TRUE(piece->HasCrossedPoints(false));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(piece->HasCrossedPoints(true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              "Two continuous points are crossed. Please remove a point.(Pattern: 4, Points: 1 and 2)");
    // Crossed points on an internal line count too.
    auto square = MakeValidationSquare();
    EXPECT_FALSE(square->HasCrossedPoints(false));
    // The two ends are only 0.02 apart; the square itself has just passed the same check, so the
    // result can only come from this line.
    AddInternalShape(*square, {{10, 10}, {10.02f, 10}}, false, false);
    EXPECT_TRUE(square->HasCrossedPoints(false));
}

// The two bad pieces fail with different messages, so the text of the single box tells which one
// was reported. One recorder spans both calls, which also proves that the passing list showed
// nothing.
TEST(PatternOutlineValidation, ListStopsAtTheFirstFailingPattern)
{
    auto bad = MakeValidationPiece({{0, 0}, {100, 100}, {100, 0}, {0, 100}});
    auto alsoBad = MakeValidationPiece({{0, 0}, {100, 0}, {100.05f, 0}, {100, 100}, {0, 100}});
    auto good = MakeValidationSquare();
    VeliraTest::RecordingMessageBoxService boxes;
    PatternList list;
    list.push_back(good.get());
    EXPECT_TRUE(list.ValidateOutlines());
    list.push_back(bad.get());
    list.push_back(alsoBad.get());
    EXPECT_FALSE(list.ValidateOutlines());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "Pattern outlines and/or holes are intersecting.");
    // The unique_ptrs own the pieces, so the list is emptied before its own destructor runs.
    list.clear();
}

TEST(PatternOutlineValidation, ShapesBelongingToThePieceForCutting)
{
    auto piece = MakeValidationSquare();
    Shape2D* inner = AddInternalShape(*piece, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, true, true);
    auto other = MakeValidationSquare();
    Shape2D* notMine = AddInternalShape(*other, {{20, 20}, {40, 20}}, false, false);
    EXPECT_EQ(piece->IndexOfInternalShape(inner), 0);
    EXPECT_EQ(piece->IndexOfInternalShape(notMine), -1);

    // The expectations differ by kind: a line counts as soon as it touches the piece, a hole only
    // if it lies within the outline and clear of the hole at 20 to 40. The edge case line runs
    // from (100,120) to (100,100) and meets the piece at that corner alone.
    struct Case
    {
        const char* name;
        std::vector<vec2> points;
        bool hole;
        bool overlaps;
    };
    const Case cases[] = {
        {"line inside", {{50, 50}, {60, 60}}, false, true},
        {"line crossing the outline", {{50, 50}, {150, 50}}, false, true},
        {"line on the outline's edge", {{100, 120}, {100, 100}}, false, true},
        {"line beside", {{150, 50}, {160, 60}}, false, false},
        {"hole inside, away from the other hole", {{60, 60}, {80, 60}, {80, 80}, {60, 80}}, true, true},
        {"hole over the other hole", {{30, 30}, {50, 30}, {50, 50}, {30, 50}}, true, false},
        {"hole crossing the outline", {{90, 60}, {110, 60}, {110, 80}, {90, 80}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tested shape lives on a separate square, so the piece keeps just its one hole from
        // case to case.
        auto holder = MakeValidationSquare();
        Shape2D* shape = AddInternalShape(*holder, c.points, c.hole, c.hole);
        EXPECT_EQ(piece->OverlapsShape(*shape), c.overlaps);
    }
}

// Partial contact is enough for a graphic. The one spanning -50 to 150 has no corner inside the
// piece and must still pass because it covers it.
TEST(PatternOutlineValidation, GraphicsMustTouchThePiece)
{
    struct Case
    {
        const char* name;
        std::vector<vec2> points;
        bool passes;
    };
    const Case cases[] = {
        {"graphic inside", {{20, 20}, {60, 20}, {60, 60}, {20, 60}}, true},
        {"graphic half on the piece", {{80, 20}, {140, 20}, {140, 60}, {80, 60}}, true},
        {"graphic holding the whole piece", {{-50, -50}, {150, -50}, {150, 150}, {-50, 150}}, true},
        {"graphic beside the piece", {{120, 20}, {160, 20}, {160, 60}, {120, 60}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto piece = MakeValidationSquare();
        auto* graphic = new FabricShape2D(true);
        // The second argument needs one entry per point, here all zero.
        graphic->BuildOutline(c.points, std::vector<qint32>(c.points.size(), 0), piece.get(), true, false, true);
        piece->PrintTextures.push_back(graphic);
        // The test never deletes the graphic itself; it goes into the list that is marked as
        // owning on the next line.
        piece->OwnedPrintTextures.push_back(graphic);
        piece->OwnedPrintTextures.owning = true;
        piece->AddChild(graphic);
        VeliraTest::RecordingMessageBoxService boxes;
        EXPECT_EQ(piece->ValidateOutline(true), c.passes);
        if (c.passes) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].request.text, "Graphics must be placed inside a pattern.");
        }
    }
}

namespace PatternOutlineValidationTestDetail {

// A registered editor that also answers the garment's segment sets.
struct CutEditor : PatternTest::TestEditorContext
{
    CutEditor() = default;
    // The slot member is built from this object's address, so a copy would carry a slot that
    // refers to the original.
    CutEditor(const CutEditor&) = delete;
    CutEditor& operator=(const CutEditor&) = delete;
    SegmentSetList* GetSegmentSets() override { return &sets; }
    SegmentSetList sets;
    // Declared last, so it is constructed after the segment sets and destroyed before them.
    Velira::ScopedService<Velira::IPatternEditorContext> patternEditorContextSlot{this};
};

} // namespace PatternOutlineValidationTestDetail

// CollectCutSegments filters the given vector in place: the candidate stays or is removed. Of the
// rejected cases, only the line sewn to its own piece's outline also shows a message.
TEST(PatternOutlineValidation, CutSegmentsOfTheSelectedInternalLine)
{
    enum class SewnTo
    {
        Nothing,
        OwnOutline,
        OtherPiece,
    };
    struct Case
    {
        const char* name;
        std::vector<vec2> line;
        bool select;
        SewnTo sewnTo;
        bool collected;
        bool message;
    };
    // The middle of a line decides, not its ends: (20,30)-(40,30) starts and stops outside the
    // hole at 25 to 35, but its midpoint (30,30) is within it. The line at y = 50 passes clear of
    // the hole.
    const Case cases[] = {
        {"selected line inside", {{20, 50}, {80, 50}}, true, SewnTo::Nothing, true, false},
        {"unselected line", {{20, 50}, {80, 50}}, false, SewnTo::Nothing, false, false},
        {"line whose middle lies in the hole", {{20, 30}, {40, 30}}, true, SewnTo::Nothing, false, false},
        {"line whose middle lies beside the piece", {{110, 50}, {150, 50}}, true, SewnTo::Nothing, false, false},
        {"line sewn to another piece", {{20, 50}, {80, 50}}, true, SewnTo::OtherPiece, true, false},
        {"line sewn to the piece's own outline", {{20, 50}, {80, 50}}, true, SewnTo::OwnOutline, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutEditor editor;
        auto piece = MakeValidationSquare();
        AddInternalShape(*piece, {{25, 25}, {35, 25}, {35, 35}, {25, 35}}, true, true);
        // The outline needs segments too, since one of them serves as the sewing partner further
        // down.
        PieceTest::AddSegmentsPerLine(*piece, *piece, 10.f);
        Shape2D* internal = AddInternalShape(*piece, c.line, false, false);
        PieceTest::AddSegmentsPerLine(*piece, *internal, 10.f);
        // A two-point line must give exactly one segment, which the next line relies on.
        ASSERT_EQ(internal->m_SegmentList.size(), 1u);
        Segment* cut = internal->m_SegmentList[0];
        if (c.select)
            internal->m_LineList[0]->Select();

        auto other = MakeValidationSquare();
        PieceTest::AddSegmentsPerLine(*other, *other, 10.f);
        if (c.sewnTo != SewnTo::Nothing) {
            auto* set = new SegmentSet;
            // Sewing is expressed by putting both segments in one set; the piece under test finds
            // it through the registered editor.
            set->segments.insert(cut);
            set->segments.insert(c.sewnTo == SewnTo::OwnOutline ? piece->m_SegmentList[0] : other->m_SegmentList[0]);
            editor.sets.push_back(set);
        }

        std::vector<Segment*> segments{cut};
        VeliraTest::RecordingMessageBoxService boxes;
        piece->CollectCutSegments(segments);
        EXPECT_EQ(segments, c.collected ? std::vector<Segment*>{cut} : std::vector<Segment*>{});
        ASSERT_EQ(boxes.shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(boxes.shown[0].request.text, "Internal lines cannot overlap the pattern boundary.");
        }
    }
}
