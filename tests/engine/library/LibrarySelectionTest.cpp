#include "engine/core/Services.h"
#include "engine/library/Library.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/ElementType.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/library/IViewToolPicking.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/graph/MergedGraph.h"
#include "engine/scene/graph/MergedGraphGarment.h"

#include "engine/scene/shape/MatMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;

namespace library_selection_test {

// An element that deselects a part of its own with itself, as shapes do with their points.
struct ElementWithPart : Element
{
    Element part;
    void Deselect() override
    {
        Element::Deselect();
        part.selected = false;
        ++deselectCalls;
    }
    int deselectCalls = 0;
};

struct TestButton : ButtonHead
{
    TestButton() { BuildOutline({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, nullptr, true); }
    void DrawWithMesh(IndexedMesh*) override {}
    void SelectPlacement(int) override {}
};

// Buttons and buttonholes are selected through their outlines.
struct TestButtonHole : ButtonHole
{
    TestButtonHole()
    {
        type = ElementType::PrintTexture;
        BuildOutline({{0, 0}, {4, 0}, {4, 1}, {0, 1}}, nullptr, true);
    }
    void SelectPlacement(int) override {}
};

// A cloth controller whose garment side the merged graph reads.
// A 3D view that counts how often its tool was asked to forget its pick.
struct CountingView : IViewToolPicking
{
    void ResetCurrentToolPicking() override { ++resets; }
    int resets = 0;
    Velira::ScopedService<Velira::IViewToolPicking> viewToolPickingSlot{this};
};

// The library's cloth controller for the scope of a test.
struct LibraryCloth
{
    explicit LibraryCloth(ClothController* cloth) { Library::SetClothController(cloth); }
    ~LibraryCloth() { Library::SetClothController(nullptr); }
};

std::vector<Element*> Elements(const std::vector<SelectedElement>& selection)
{
    std::vector<Element*> elements;
    for (const SelectedElement& entry : selection)
        elements.push_back(entry.GetElement());
    return elements;
}

} // namespace library_selection_test

namespace lst = library_selection_test;

// Every element deselects itself through its own operation, the 3D tool and the cloth forget their
// picks, and the snapshot taken afterwards is empty; a snapshot lists the selected elements in id
// order.
TEST(LibrarySelection, DeselectAllReachesEveryElementAndThePicks)
{
    lst::CountingView view;
    lst::ElementWithPart first;
    Element second;
    lst::ElementWithPart unselected;
    ClothController cloth;
    const lst::LibraryCloth registered(&cloth);

    EXPECT_FALSE(Library::IsAnySelected());
    second.Select();
    EXPECT_TRUE(Library::IsAnySelected());
    first.Select();
    first.part.selected = true; // the part is not selected on its own
    std::vector<SelectedElement> selection;
    Library::CollectSelectedElements(selection);
    const std::vector<Element*> collected = lst::Elements(selection);
    EXPECT_TRUE(std::find(collected.begin(), collected.end(), &first) <
                std::find(collected.begin(), collected.end(), &second))
        << "ascending id order";
    EXPECT_EQ(std::count(collected.begin(), collected.end(), &second), 1);
    EXPECT_EQ(std::count(collected.begin(), collected.end(), &unselected), 0);

    cloth.pickedPattern = 0;
    cloth.pickedVertex = 3;
    Library::DeselectAll();
    EXPECT_FALSE(first.IsSelected());
    EXPECT_FALSE(second.IsSelected());
    EXPECT_FALSE(Library::IsAnySelected());
    EXPECT_FALSE(first.part.selected);
    EXPECT_EQ(first.deselectCalls, 1);
    EXPECT_EQ(unselected.deselectCalls, 1);
    EXPECT_EQ(cloth.pickedVertex, -1);
    EXPECT_EQ(view.resets, 1);

    // With nothing selected the snapshot stays as it was, and the picks are still reset.
    std::vector<SelectedElement> none(1);
    Library::CollectSelectedElements(none);
    EXPECT_EQ(none.size(), 1u);
    cloth.pickedVertex = 5;
    Library::DeselectAll();
    EXPECT_EQ(cloth.pickedVertex, -1);
    EXPECT_EQ(view.resets, 2);
}

TEST(LibrarySelection, MergedGraphIsBuiltOncePerClothMeshChange)
{
    bool rebuilt = true;
    EXPECT_EQ(Library::GetMergedGraph(rebuilt), nullptr) << "no cloth controller";
    EXPECT_FALSE(rebuilt);

    // The cloth is the graph's garment; building the graph numbers its patterns.
    Pattern piece;
    ClothController cloth;
    // The cloth holds a reference on its patterns and gives it back when it goes.
    ++piece.referCount;
    cloth.patterns.push_back(&piece);
    piece.patternIndex = 7;
    const lst::LibraryCloth registered(&cloth);
    MergedGraph* graph = Library::GetMergedGraph(rebuilt);
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(graph->GetGarment(), static_cast<MergedGraphGarment*>(&cloth));
    EXPECT_EQ(piece.patternIndex, 0);

    piece.patternIndex = 7;
    EXPECT_EQ(Library::GetMergedGraph(rebuilt), graph);
    EXPECT_FALSE(rebuilt);
    EXPECT_EQ(piece.patternIndex, 7) << "not built again";

    cloth.mergedGraphValid = false; // the cloth's mesh changed
    ASSERT_NE(Library::GetMergedGraph(rebuilt), nullptr);
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(piece.patternIndex, 0);
    EXPECT_TRUE(cloth.mergedGraphValid);
}

TEST(LibrarySelection, SelectedFabricsAreTheShownSelectedOnesInListOrder)
{
    Fabric hidden, shown, unselected, later;
    hidden.Select();
    hidden.visible = false; // a deleted fabric stays in the list, hidden
    shown.Select();
    later.Select();
    Library::Fabrics().assign({&later, &hidden, nullptr, &unselected, &shown});
    std::vector<Element*> selected{&unselected};
    Library::GetSelectedFabrics(selected);
    Library::Fabrics().clear();
    EXPECT_EQ(selected, (std::vector<Element*>{&unselected, &later, &shown}));
}

TEST(LibrarySelection, FabricsOfShapesAreListedOnceInOrderOfFirstUse)
{
    Fabric first, second;
    Pattern a({{0, 0}, {10, 0}, {0, 10}}), b({{0, 0}, {10, 0}, {0, 10}}), c({{0, 0}, {10, 0}, {0, 10}});
    Pattern bare;
    a.SetFabric(&second);
    b.SetFabric(&first);
    c.SetFabric(&second);
    std::vector<Fabric*> fabrics{&first, &first};
    Library::CollectFabricsOfShapes({&bare, &a, nullptr, &b, &c}, fabrics);
    EXPECT_EQ(fabrics, (std::vector<Fabric*>{&second, &first}));
    Library::CollectFabricsOfShapes({&bare}, fabrics);
    EXPECT_TRUE(fabrics.empty());
}

TEST(LibrarySelection, EqualFabricIsTheFirstThatCompareEqual)
{
    Fabric fabric, stiffer, equal, alsoEqual;
    stiffer.physical.stretchWeft = fabric.physical.stretchWeft * 2.0f + 1.0f;
    EXPECT_EQ(Library::FindEqualFabric(&fabric, {&stiffer, nullptr, &equal, &alsoEqual}), &equal);
    EXPECT_EQ(Library::FindEqualFabric(&fabric, {&stiffer}), nullptr);
    EXPECT_EQ(Library::FindEqualFabric(&fabric, {}), nullptr);
}

TEST(LibrarySelection, SelectedButtonsAndButtonHolesByKind)
{
    lst::TestButton button, unselectedButton;
    lst::TestButtonHole hole;
    Pattern piece({{0, 0}, {10, 0}, {0, 10}});
    Library::DeselectAll();
    // The button edit tool of the 3D window selects buttons and buttonholes.
    const int savedTool = MatMesh::currentToolId;
    MatMesh::currentToolId = 26;
    button.Select();
    hole.Select();
    piece.Select();
    MatMesh::currentToolId = savedTool;

    std::vector<ButtonHead*> buttons;
    Library::GetSelectedButtonHeads(buttons);
    EXPECT_EQ(buttons, (std::vector<ButtonHead*>{&button}));
    std::vector<ButtonHole*> holes;
    Library::GetSelectedButtonHoles(holes);
    EXPECT_EQ(holes, (std::vector<ButtonHole*>{&hole}));
    Library::DeselectAll();
}
