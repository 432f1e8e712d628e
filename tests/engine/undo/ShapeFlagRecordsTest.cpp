// Holes and sub-layers as undo steps: converting shapes to holes is undone by toggling each hole
// flag (and its colour) and rebuilds the cloth; the editor's sub-layer list and a sub-layer's
// direction are exchanged or toggled back at level 3.
#include "engine/undo/UnReShapeFlags.h"

#include "engine/garment/ClothItems.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/Editor2D.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace shape_flag_records_test {

class SubLayerEditor : public Editor2D
{
public:
    void SwapClothItems(ClothItems& other) override { Velira::SwapClothItems(items, other); }
    ClothItems items;
};

std::vector<bool> SubLayerDirections(const std::vector<SubLayer>& layers)
{
    std::vector<bool> out;
    for (const SubLayer& layer : layers)
        out.push_back(layer.m_Direction);
    return out;
}

} // namespace shape_flag_records_test

using namespace shape_flag_records_test;

TEST(UnReConvertToHole, TogglesEachHoleFlagAndColourAndRebuildsTheCloth)
{
    Shape2D hole, plain;
    plain.ResetColorToDefault();
    const vec3 plainColour = plain.m_Color;
    hole.m_IsHole = true;
    hole.ResetColorToDefault();
    const vec3 holeColour = hole.m_Color;
    // The command turned the first into a hole and the second back into a plain shape.
    UnReConvertToHole record(nullptr, {&hole, &plain});
    plain.m_IsHole = false;
    EXPECT_EQ(record.GetSyncLevel(), 5);
    EXPECT_EQ(record.MarkShapesModified(), 5);
    EXPECT_EQ(hole.m_ModificationLevel, 5);
    EXPECT_EQ(plain.m_ModificationLevel, 5);

    record.Undo(nullptr);
    EXPECT_FALSE(hole.m_IsHole);
    EXPECT_TRUE(plain.m_IsHole);
    EXPECT_EQ(hole.m_Color, plainColour);
    EXPECT_EQ(plain.m_Color, holeColour);
    record.Redo(nullptr);
    EXPECT_TRUE(hole.m_IsHole);
    EXPECT_FALSE(plain.m_IsHole);
    EXPECT_EQ(hole.m_Color, holeColour);
}

TEST(SubLayerRecords, ListIsExchangedAndDirectionToggled)
{
    SubLayerEditor editor;
    SubLayer first, second;
    second.m_Direction = false;
    editor.items.subLayers = {first, second};

    // A sub-layer was added: the list before had only the first.
    UnReChangeSubLayerList added(&editor);
    added.m_SavedSubLayers = {first};
    EXPECT_EQ(added.GetSyncLevel(), 3);
    added.Undo(&editor);
    EXPECT_EQ(SubLayerDirections(editor.items.subLayers), std::vector<bool>{true});
    added.Redo(&editor);
    EXPECT_EQ(SubLayerDirections(editor.items.subLayers), (std::vector<bool>{true, false}));

    UnReToggleSubLayerDirection toggled(&editor);
    toggled.m_SubLayerIndex = 1;
    EXPECT_EQ(toggled.GetSyncLevel(), 3);
    toggled.Undo(&editor);
    EXPECT_EQ(SubLayerDirections(editor.items.subLayers), (std::vector<bool>{true, true}));
    toggled.Redo(&editor);
    EXPECT_EQ(SubLayerDirections(editor.items.subLayers), (std::vector<bool>{true, false}));
}
