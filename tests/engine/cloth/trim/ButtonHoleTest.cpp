#include "engine/cloth/trim/ButtonHole.h"

#include "engine/core/ElementType.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace button_hole_test {

// A buttonhole that is not abstract, so that it can hang in a pattern's child list.
struct TestButtonHole : ButtonHole
{
    TestButtonHole() { type = ElementType::PrintTexture; }
    void SelectPlacement(int) override {}
};

} // namespace button_hole_test

// The drawing-order commands of the scene tree keep a real buttonhole above a graphic brought to
// the front.
TEST(ButtonHole, StaysAboveAGraphicBroughtToTheFront)
{
    Transformer pattern;
    button_hole_test::TestButtonHole hole;
    Transformer graphic;
    graphic.type = ElementType::PrintTexture;
    pattern.AddChild(&graphic);
    pattern.AddChild(&hole);

    graphic.Select();
    pattern.ReorderSelected(ReorderMode::BringToFront);
    ASSERT_EQ(pattern.children.size(), 2u);
    EXPECT_EQ(pattern.children[1], static_cast<Transformer*>(&hole));
}
