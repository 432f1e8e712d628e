/*
 * Checks the housekeeping a piece does on its parts: preparing a deletion, flagging segments that
 * lie outside the cloth, checking segment order, rebuilding boundary points and reordering
 * children. The tests start from a rectangular piece, add internal shapes or graphics, disturb one
 * aspect of them and call a single method. Deletion is driven by the selection state of points and
 * lines and reports through two lists: snapshots for what goes whole and records for shapes edited
 * in place. The segment tests work through the segments' points, whose root carries the position
 * and the outside mark.
 */
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/UBP.h"
#include "engine/pattern/line/UBPOnSegment.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/UndoPatternAndShape.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Velira;
using PieceTest::AddInternalShape;
using PieceTest::AddSegmentsPerLine;
using PieceTest::MakeRectanglePiece;

namespace PatternUpkeepTestDetail {

// A graphic; a buttonhole is the one that stays above the others.
struct Graphic : FabricShape2D
{
    explicit Graphic(bool isButtonHole) : FabricShape2D(true, false, false, false), buttonHole(isButtonHole) {}
    // The buttonhole test varies just this answer between its two runs, so any difference in the
    // resulting order comes from it.
    bool StaysAboveGraphics() const override { return buttonHole; }
    bool buttonHole;
};

// Selects the parts and makes no call on the shape itself, so a shape counts as wholly selected
// here through its points and lines.
void SelectAll(Shape2D& shape)
{
    for (Point* point : shape.m_PointList)
        point->Select();
    for (Line* line : shape.m_LineList)
        line->Select();
}

// Compares addresses, not contents: an equal but different object does not count. The list needs
// no more than begin and end, so it serves the snapshot's lists and the boundary points alike.
template <typename List, typename Item>
bool Holds(const List& list, const Item* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace PatternUpkeepTestDetail

TEST(PatternUpkeep, PrepareDeletionListsWhatGoesWholeAndEditsTheRest)
{
    using namespace PatternUpkeepTestDetail;
    auto piece = MakeRectanglePiece(200.f, 100.f, 20.f);
    // A pair of twin shapes, only the second of them selected: both go.
    Shape2D* left = AddInternalShape(*piece, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, true, false);
    Shape2D* right = AddInternalShape(*piece, {{160, 20}, {180, 20}, {180, 40}, {160, 40}}, true, false);
    // The link is made from the left shape while the selection below is on the right one, so the
    // left can be listed only by way of its twin.
    left->SetTwin(right);
    SelectAll(*right);
    // A closed triangle losing a point degenerates: it goes whole.
    Shape2D* triangle = AddInternalShape(*piece, {{60, 60}, {80, 60}, {70, 80}}, true, false);
    // Three points less one leaves two, which can enclose no area.
    triangle->m_PointList[0]->Select();
    // A square losing one point keeps three: it is edited in place.
    Shape2D* square = AddInternalShape(*piece, {{100, 60}, {120, 60}, {120, 80}, {100, 80}}, true, false);
    // Removes (120, 80), leaving (100, 60), (120, 60) and (100, 80), still enough for a closed
    // outline.
    square->m_PointList[2]->Select();
    // An untouched shape stays as it is.
    Shape2D* untouched = AddInternalShape(*piece, {{130, 60}, {150, 60}, {150, 80}}, true, false);
    // A placeholder shape with all its lines selected goes whole rather than being edited.
    auto* dummy = new DummyShape2D({{10, 70}, {30, 70}, {30, 90}, {10, 90}}, {0, 0, 0, 0}, piece.get(), 1, true);
    piece->DummyShapes.push_back(dummy);
    piece->OwnedDummyShapes.owning = true;
    piece->OwnedDummyShapes.push_back(dummy);
    // Only the lines are selected here, not the points, unlike the shapes that go through
    // SelectAll.
    for (Line* line : dummy->m_LineList)
        line->Select();
    // A wholly selected graphic and one that is not.
    auto* chosen = new Graphic(false);
    auto* kept = new Graphic(false);
    chosen->BuildOutline({{50, 10}, {60, 10}, {60, 15}}, {0, 0, 0}, piece.get(), true, false, true);
    kept->BuildOutline({{70, 10}, {80, 10}, {80, 15}}, {0, 0, 0}, piece.get(), true, false, true);
    SelectAll(*chosen);
    piece->PrintTextures.push_back(chosen);
    piece->PrintTextures.push_back(kept);
    piece->OwnedPrintTextures.owning = true;
    piece->OwnedPrintTextures.push_back(chosen);
    piece->OwnedPrintTextures.push_back(kept);

    std::vector<UndoPatternAndShape> snapshots;
    std::vector<UndoShapePointLine> records;
    piece->PrepareDeletion(snapshots, records);

    ASSERT_EQ(snapshots.size(), 1u);
    const UndoPatternAndShape& snapshot = snapshots.front();
    EXPECT_EQ(snapshot.m_Pattern, piece.get());
    // The order counts too: the left twin comes before the right although only the right was
    // selected, and the triangle follows. The square is absent because it is edited instead.
    EXPECT_EQ(std::vector<Shape2D*>(snapshot.m_RemovedShapes.begin(), snapshot.m_RemovedShapes.end()),
              (std::vector<Shape2D*>{left, right, triangle}));
    // The snapshot merely refers to the shapes; preparing a deletion hands it no ownership of
    // them.
    EXPECT_FALSE(snapshot.m_RemovedShapes.owning);
    EXPECT_TRUE(Holds(snapshot.m_RemovedDummyShapes, dummy));
    EXPECT_TRUE(Holds(snapshot.m_RemovedGraphics, chosen));
    EXPECT_FALSE(Holds(snapshot.m_RemovedGraphics, kept));
    // The snapshot also keeps the lists as they were.
    EXPECT_TRUE(Holds(snapshot.m_ShapesBefore, untouched));

    // Only the square was edited: its selected point went and a line closes the gap.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front().m_Shape, square);
    EXPECT_EQ(square->m_PointList.size(), 3u);
    EXPECT_TRUE(square->m_LineList.IsClosed());
    // The created lines are held by pointer, so the check must stop the test before the next line
    // dereferences it.
    ASSERT_NE(records.front().m_CreatedLines, nullptr);
    // Losing one corner takes away its two lines and adds one from (120, 60) to (100, 80): 4 - 2 +
    // 1 = 3 lines for 3 points.
    EXPECT_EQ(records.front().m_CreatedLines->size(), 1u);
    // Shapes that go whole keep all their points, even the triangle with its selected one; they
    // are listed but not edited.
    EXPECT_EQ(triangle->m_PointList.size(), 3u);
    EXPECT_EQ(dummy->m_PointList.size(), 4u);
    EXPECT_EQ(untouched->m_PointList.size(), 3u);
}

TEST(PatternUpkeep, PrepareDeletionKeepsASnapshotOnlyWhenSomethingGoesOrThePieceHasNotches)
{
    // Nothing is selected in either run, so the notch points alone decide whether a snapshot is
    // kept.
    for (const bool notched : {false, true}) {
        SCOPED_TRACE(notched ? "notched" : "plain");
        auto piece = MakeRectanglePiece(100.f, 60.f, 20.f);
        if (notched)
            piece->NotchPoints = {vec2(10.f, 0.f), vec2(10.f, 5.f)};
        std::vector<UndoPatternAndShape> snapshots;
        std::vector<UndoShapePointLine> records;
        piece->PrepareDeletion(snapshots, records);
        EXPECT_EQ(snapshots.size(), notched ? 1u : 0u);
        EXPECT_TRUE(records.empty());
        EXPECT_EQ(piece->m_PointList.size(), 4u);
    }
}

TEST(PatternUpkeep, OutsideSegmentsAreThoseOutsideTheClothOrInsideAHole)
{
    auto piece = MakeRectanglePiece(200.f, 100.f, 20.f);
    // The hole covers x from 120 to 180 and y from 20 to 80. The line from (130, 40) to (170, 60)
    // therefore lies within it, while the one starting at y = 150 is above the 100 high piece.
    Shape2D* hole = AddInternalShape(*piece, {{120, 20}, {180, 20}, {180, 80}, {120, 80}}, true, true);
    Shape2D* inCloth = AddInternalShape(*piece, {{20, 20}, {60, 40}}, false, false);
    Shape2D* beyond = AddInternalShape(*piece, {{20, 150}, {60, 170}}, false, false);
    Shape2D* inHole = AddInternalShape(*piece, {{130, 40}, {170, 60}}, false, false);
    for (Shape2D* shape : {hole, inCloth, beyond, inHole})
        AddSegmentsPerLine(*piece, *shape, 10.f);
    // Marks left over from before: those on the outline and the hole are cleared.
    for (Segment* segment : piece->m_SegmentList)
        segment->points.front()->GetRoot()->isOutside = true;
    // The mark is put on the root behind the segment's point, the same place the checks below read
    // it from.
    for (Segment* segment : hole->m_SegmentList)
        segment->points.front()->GetRoot()->isOutside = true;
    // A flag already set on a segment that lies inside is left as it was.
    hole->m_SegmentList.front()->isOutside = false;

    piece->UpdateSegmentFlags();

    const struct
    {
        const char* name;
        Shape2D* shape;
        bool outside;
    } cases[] = {{"in the cloth", inCloth, false}, {"beyond the outline", beyond, true}, {"in the hole", inHole, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A segment and the roots of all its points must agree, so a flag updated on one level
        // alone fails here.
        for (const Segment* segment : c.shape->m_SegmentList) {
            EXPECT_EQ(segment->isOutside, c.outside);
            for (const UBPOnSegment* point : segment->points)
                EXPECT_EQ(point->GetRoot()->isOutside, c.outside);
        }
    }
    // The casts give both pointers one type, which a braced list in a range-for needs.
    for (const Shape2D* boundary : {static_cast<const Shape2D*>(piece.get()), static_cast<const Shape2D*>(hole)}) {
        for (const Segment* segment : boundary->m_SegmentList) {
            EXPECT_FALSE(segment->isOutside);
            for (const UBPOnSegment* point : segment->points)
                EXPECT_FALSE(point->GetRoot()->isOutside);
        }
    }
}

TEST(PatternUpkeep, SegmentsAreOrderedOnlyWithStrictlyRisingStarts)
{
    struct Case
    {
        const char* name;
        bool onInternalShape;
        // A negative start means the segments stay as built. Zero cannot serve for that, as two
        // cases really set a start of 0.
        float start1, end1; // the second segment's range
        bool ordered;
    };
    const Case cases[] = {
        {"as built", false, -1.f, -1.f, true},
        {"empty segment", false, 0.4f, 0.4f, false},
        {"reversed segment", false, 0.5f, 0.3f, false},
        {"same start as the one before", false, 0.f, 0.5f, false},
        {"internal shape out of order", true, 0.f, 0.5f, false},
        {"internal shape in order", true, 0.3f, 0.6f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto piece = MakeRectanglePiece(100.f, 60.f, 20.f);
        Shape2D* inner = AddInternalShape(*piece, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, true, false);
        AddSegmentsPerLine(*piece, *inner, 10.f);
        // Confirms the starting state is ordered, so that a false result below can only come from
        // the changed range.
        ASSERT_TRUE(piece->AreSegmentsOrdered());
        if (c.start1 >= 0.f) {
            // The range is changed on one shape, but the question is always put to the piece, so a
            // disordered internal shape has to make the whole piece answer false.
            Shape2D& shape = c.onInternalShape ? *inner : *piece;
            shape.m_SegmentList[1]->start = c.start1;
            shape.m_SegmentList[1]->end = c.end1;
        }
        EXPECT_EQ(piece->AreSegmentsOrdered(), c.ordered);
    }
}

TEST(PatternUpkeep, BoundaryPointsAreRebuiltFromTheSegments)
{
    auto piece = MakeRectanglePiece(100.f, 60.f, 20.f);
    Shape2D* inner = AddInternalShape(*piece, {{20, 20}, {60, 40}}, false, false);
    AddSegmentsPerLine(*piece, *inner, 10.f);

    // Clearing has to empty both sides, the piece's own list and each segment's points, on the
    // outline and on internal shapes alike.
    piece->ClearBoundaryPoints();
    EXPECT_TRUE(piece->boundaryPoints.empty());
    for (const Shape2D* shape : {static_cast<const Shape2D*>(piece.get()), static_cast<const Shape2D*>(inner)}) {
        for (const Segment* segment : shape->m_SegmentList)
            EXPECT_TRUE(segment->points.empty());
    }

    // With all points gone, the segments' remaining data is what the new points are made from.
    piece->RebuildBoundaryPoints();
    for (const Shape2D* shape : {static_cast<const Shape2D*>(piece.get()), static_cast<const Shape2D*>(inner)}) {
        for (const Segment* segment : shape->m_SegmentList) {
            // Two is the least a segment can have, one point for each end.
            EXPECT_GE(segment->points.size(), 2u);
            for (const UBPOnSegment* point : segment->points)
                EXPECT_TRUE(PatternUpkeepTestDetail::Holds(piece->boundaryPoints, point->GetRoot()));
        }
    }
    // The internal line's points lie on it.
    for (const UBPOnSegment* point : inner->m_SegmentList.front()->points) {
        // From (20, 20) to (60, 40) the line rises 20 over 40, a slope of 0.5, so a point at x =
        // 40 must have y = 30.
        const vec2 p = point->GetRoot()->position;
        EXPECT_NEAR(p.y, 20.f + (p.x - 20.f) * 0.5f, 1e-3f);
    }
}

TEST(PatternUpkeep, ButtonHolesMoveBehindTheOtherChildren)
{
    using PatternUpkeepTestDetail::Graphic;
    for (const bool withButtonHole : {false, true}) {
        SCOPED_TRACE(withButtonHole ? "with a buttonhole" : "without");
        auto piece = MakeRectanglePiece(100.f, 60.f, 20.f);
        auto* hole = new Graphic(withButtonHole);
        auto* print = new Graphic(false);
        // The internal shape is already a child of the piece after this call, ahead of the
        // graphics, which the loop below adds explicitly.
        Shape2D* inner = AddInternalShape(*piece, {{20, 20}, {40, 20}}, false, false);
        for (FabricShape2D* graphic : {static_cast<FabricShape2D*>(hole), static_cast<FabricShape2D*>(print)}) {
            piece->PrintTextures.push_back(graphic);
            piece->OwnedPrintTextures.push_back(graphic);
            piece->AddChild(graphic);
        }
        piece->OwnedPrintTextures.owning = true;
        // Indexes that do not follow the order: left alone without buttonholes.
        inner->orderIndex = 7;
        hole->orderIndex = 5;
        print->orderIndex = 9;

        piece->PutButtonHolesLast();

        // Copied into a plain vector so the whole order can be compared in one check.
        const std::vector<Transformer*> children(piece->children.begin(), piece->children.end());
        if (!withButtonHole) {
            EXPECT_EQ(children, (std::vector<Transformer*>{inner, hole, print}));
            EXPECT_EQ(inner->orderIndex, 7);
            EXPECT_EQ(hole->orderIndex, 5);
            EXPECT_EQ(print->orderIndex, 9);
            // The list of graphics is left in its old order as well.
            EXPECT_EQ(piece->PrintTextures[0], hole);
            continue;
        }
        // Only the buttonhole moves: inner and print keep their relative order and the hole goes
        // behind them.
        EXPECT_EQ(children, (std::vector<Transformer*>{inner, print, hole}));
        // Once something has moved, the indexes are renumbered from 0 to follow the new order,
        // replacing 7, 9 and 5.
        EXPECT_EQ(inner->orderIndex, 0);
        EXPECT_EQ(print->orderIndex, 1);
        EXPECT_EQ(hole->orderIndex, 2);
        // The list of graphics must change along with the children, so that both tell the same
        // order.
        EXPECT_EQ(piece->PrintTextures[0], print);
        EXPECT_EQ(piece->PrintTextures[1], hole);
    }
}

TEST(PatternUpkeep, AShapeIsNotDeletedIntoADegenerateOutlineThroughItsTwin)
{
    auto piece = MakeRectanglePiece(200.f, 100.f, 20.f);
    Shape2D* left = AddInternalShape(*piece, {{20, 20}, {40, 20}, {30, 40}}, true, false);
    Shape2D* right = AddInternalShape(*piece, {{160, 20}, {180, 20}, {170, 40}}, true, false);
    left->SetTwin(right);
    // Linking the shapes also pairs their points, here index by index. The test depends on it,
    // since the deletion is asked of the left shape while the selected point is on the right.
    ASSERT_EQ(left->m_PointList[0]->GetTwin(), right->m_PointList[0]);
    right->m_PointList[0]->Select();

    std::vector<UndoShapePointLine> records;
    // The left shape would lose the twin of the selected point and drop to two points, so the call
    // refuses and leaves no undo record and no change to the outline.
    EXPECT_FALSE(left->DeleteSelectedItems(records));
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(left->m_PointList.size(), 3u);
    EXPECT_TRUE(left->m_LineList.IsClosed());
}
