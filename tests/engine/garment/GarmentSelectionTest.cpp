#include "engine/garment/GarmentSelection.h"

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/PatternVertexSelection.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/TestEditorPieces.h"
#include "engine/seam/Basting.h"
#include "engine/seam/SeamLinePair.h"
#include "support/TestButtons.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Velira;

namespace selection_test {

// A pattern piece with points 0..2 and lines: straight, curved (2 control points), straight,
// curved (3 control points).
struct TestPattern : Shape2D, PatternVertexSelection
{
    Point points_[3];
    Line lines_[4];
    Point controls_[5];

    TestPattern()
    {
        type = ElementType::PatternOutline;
        for (Point& p : points_)
            m_PointList.push_back(&p);
        for (Line& l : lines_)
            m_LineList.push_back(&l);
        lines_[1].m_Kind = 2;
        lines_[3].m_Kind = 3;
        for (int k = 0; k < 5; ++k)
            lines_[k < 2 ? 1 : 3].m_ControlPoints.push_back(&controls_[k]);
        excludedVertices = {false, false, false, false, true};
    }
};

class TestButton : public Element, public ButtonBase
{};

class TestPin : public Pin
{
public:
    void SelectWithClothItems() override { ++calls; }
    int calls = 0;
};

class TestTack : public Basting
{};

} // namespace selection_test

TEST(GarmentSelection, RestoreOfAGoneOrMissingElementDoesNothing)
{
    SelectionList captured;
    {
        Element gone;
        gone.Select();
        gone.GetSelection(captured);
    }
    // The new element may take the gone one's memory; the entry leaves it alone either way.
    Element live;
    RestoreSelection(captured[0]);
    EXPECT_FALSE(live.IsSelected());

    RestoreSelection(SelectedElement(nullptr));
}

TEST(GarmentSelection, RestoreOfAPatternAppliesPartsVerticesAndLeavesItsOwnFlag)
{
    selection_test::TestPattern pattern;
    pattern.points_[1].Select();
    pattern.lines_[0].Select();
    pattern.selectedVertices = {7};
    Point twinOfPoint0;
    pattern.points_[0].SetTwin(&twinOfPoint0);
    twinOfPoint0.Select();

    SelectedElement entry(&pattern);
    entry.pointBits = {true, false, true};
    entry.lineBits = {false, true, false, true};
    // First vector for the first curved line, second vector for the second, whatever lies between.
    entry.controlPointBits = {{true, false}, {false, false, true}};
    entry.vertexIds = {1, 3, 4};
    RestoreSelection(entry);

    EXPECT_TRUE(pattern.points_[0].IsSelected()); // selected alone, despite its selected twin
    EXPECT_TRUE(twinOfPoint0.IsSelected());
    EXPECT_FALSE(pattern.points_[1].IsSelected());
    EXPECT_TRUE(pattern.points_[2].IsSelected());
    EXPECT_FALSE(pattern.lines_[0].IsSelected());
    EXPECT_TRUE(pattern.lines_[1].IsSelected());
    EXPECT_FALSE(pattern.lines_[2].IsSelected());
    EXPECT_TRUE(pattern.lines_[3].IsSelected());
    const bool expectedControls[5] = {true, false, false, false, true};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(pattern.controls_[k].IsSelected(), expectedControls[k]) << "control point " << k;
    // The old vertex selection is replaced; vertex 4 is excluded from selection.
    EXPECT_EQ(pattern.selectedVertices, (std::set<qint32>{1, 3}));
    EXPECT_FALSE(pattern.selected);

    // Parts without a stored bit read as not selected.
    SelectedElement shortEntry(&pattern);
    shortEntry.pointBits = {true};
    RestoreSelection(shortEntry);
    EXPECT_TRUE(pattern.points_[0].IsSelected());
    EXPECT_FALSE(pattern.points_[2].IsSelected());
    EXPECT_FALSE(pattern.lines_[1].IsSelected());
    EXPECT_FALSE(pattern.controls_[4].IsSelected());
    EXPECT_TRUE(pattern.selectedVertices.empty());
}

TEST(GarmentSelection, RestoreOfOtherKinds)
{
    // Buttons: only the placements, only those in use, and only on pieces the 2D editor shows.
    Pattern shownPiece, otherPiece;
    selection_test::TestButton button;
    button.placements = {VeliraTest::PlacedOn(&shownPiece), VeliraTest::PlacedOn(&shownPiece, -1, false),
                         VeliraTest::PlacedOn(&shownPiece, -1, true, true), VeliraTest::PlacedOn(&otherPiece)};
    SelectedElement buttonEntry(&button);
    buttonEntry.placementBits = {true, true, false, true};
    {
        VeliraTest::TestEditorPieces editor;
        editor.pieces = {&shownPiece};
        RestoreSelection(buttonEntry);
    }
    EXPECT_TRUE(button.placements[0].selected);
    EXPECT_FALSE(button.placements[1].selected);
    EXPECT_FALSE(button.placements[2].selected);
    EXPECT_FALSE(button.placements[3].selected);
    EXPECT_FALSE(button.IsSelected());

    selection_test::TestPin pin;
    RestoreSelection(SelectedElement(&pin));
    EXPECT_EQ(pin.calls, 1);
    EXPECT_FALSE(pin.IsSelected());

    // Elements without parts are selected; a symmetric one even when its twin is selected.
    SymmetricElement element, twin;
    element.SetTwin(&twin);
    twin.Select();
    RestoreSelection(SelectedElement(&element));
    EXPECT_TRUE(element.IsSelected());
    Element plain;
    RestoreSelection(SelectedElement(&plain));
    EXPECT_TRUE(plain.IsSelected());

    // Button styles are shapes too, but they are selected as a whole, without the stored bits.
    selection_test::TestPattern style;
    style.type = ElementType::ButtonHeadStyle;
    SelectedElement styleEntry(&style);
    styleEntry.pointBits = {true, false, false};
    RestoreSelection(styleEntry);
    EXPECT_TRUE(style.IsSelected());
    EXPECT_TRUE(style.points_[1].IsSelected() && style.points_[2].IsSelected());
}

// A seam sewn from one selected side comes back with that side alone: the pair's entry restores
// the pair, each side its own.
TEST(GarmentSelection, RestoreOfASeamKeepsItsSidesApart)
{
    SeamLinePair pair;
    pair.first.Select();
    SelectionList captured;
    for (Element* element : std::vector<Element*>{&pair, &pair.first, &pair.second})
        element->GetSelection(captured);
    ASSERT_EQ(captured.size(), 2u);
    pair.Deselect();
    for (const SelectedElement& entry : captured)
        RestoreSelection(entry);
    EXPECT_EQ(pair.first.m_SelectionPart, 3);
    EXPECT_EQ(pair.second.m_SelectionPart, 0);
    EXPECT_TRUE(pair.IsSelected());
}
