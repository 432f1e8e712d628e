#include "engine/core/selection/SelectedElement.h"
#include "engine/core/Element.h"

#include <gtest/gtest.h>
#include <new>

using namespace Velira;

TEST(SelectedElement, EntryReadsAsDeletedOnceItsElementIsGone)
{
    alignas(Element) unsigned char storage[sizeof(Element)];
    auto* first = new (storage) Element;
    first->Select();
    SelectionList captured;
    first->GetSelection(captured);
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].GetElement(), first);
    EXPECT_EQ(captured[0].elementId, first->id);
    EXPECT_EQ(first->referCount, 0u);

    first->~Element();
    EXPECT_EQ(captured[0].GetElement(), nullptr);
    // A new element in the same memory is a different element.
    auto* second = new (storage) Element;
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(storage));
    EXPECT_EQ(captured[0].GetElement(), nullptr);
    second->~Element();

    SelectedElement none(nullptr);
    EXPECT_EQ(none.elementId, 0u);
    EXPECT_EQ(none.GetElement(), nullptr);
}

TEST(SelectedElement, IsSameSelectionComparesElementsInOrderAndEveryBit)
{
    Element a, b;
    auto entry = [](Element* e, std::vector<bool> points) {
        SelectedElement s(e);
        s.pointBits = std::move(points);
        s.controlPointBits = {{true, false}};
        s.vertexIds = {2};
        return s;
    };
    const SelectionList base = {entry(&a, {true, false}), entry(&b, {false})};
    EXPECT_TRUE(IsSameSelection(base, base));
    EXPECT_FALSE(IsSameSelection(base, {base[1], base[0]}));
    EXPECT_FALSE(IsSameSelection(base, {base[0]}));
    EXPECT_FALSE(IsSameSelection(base, {entry(&a, {true, true}), base[1]}));
    EXPECT_FALSE(IsSameSelection(base, {entry(&a, {true}), base[1]})); // a missing bit differs

    SelectionList otherVertices = base;
    otherVertices[1].vertexIds = {2, 5};
    EXPECT_FALSE(IsSameSelection(base, otherVertices));
    SelectionList otherControls = base;
    otherControls[0].controlPointBits[0][1] = true;
    EXPECT_FALSE(IsSameSelection(base, otherControls));

    SelectionList goneFirst, goneSecond;
    {
        Element x, y;
        goneFirst = {entry(&x, {true})};
        goneSecond = {entry(&y, {true})};
        EXPECT_FALSE(IsSameSelection(goneFirst, goneSecond));
    }
    EXPECT_TRUE(IsSameSelection(goneFirst, goneSecond));
}
