// A texture shape placed on a pattern as an undo step: undo leaves the pattern its former list and
// unselects the shapes that stay, redo brings the new shape back as the only selected child. The
// new shape is freed exactly once, by the record while undone and by its pattern otherwise.
#include "../pattern/PatternTestSupport.h"
#include "engine/undo/UnReAddTextureShape.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/HierarchyDeposit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Velira;

TEST(UnReAddTextureShape, TheNewShapeFollowsTheRecordsState)
{
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps); // 0 as made, 1 undone, 2 redone, 3 undone again
        auto pattern = std::make_unique<Pattern>();
        pattern->OwnedTextureShapes->owning = true;
        // Shapes with an outline, so that selecting them shows.
        const std::vector<vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        auto* kept = new Shape2D;
        PatternTest::BuildStraightOutline(*kept, square, true);
        pattern->TextureShapes->push_back(kept);
        pattern->OwnedTextureShapes->push_back(kept);
        pattern->AddChild(kept);
        kept->Select();
        ASSERT_TRUE(kept->IsSelected());

        auto record = std::make_unique<UnReAddTextureShape>(nullptr);
        record->m_HierarchyBefore = std::make_unique<HierarchyDeposit>(pattern.get());
        record->m_SavedTextureShapes = *pattern->TextureShapes;
        auto* added = new Shape2D;
        PatternTest::BuildStraightOutline(*added, square, true);
        pattern->TextureShapes->push_back(added);
        pattern->AddChild(added);
        record->m_HierarchyAfter = std::make_unique<HierarchyDeposit>(pattern.get());
        record->m_TextureShapeList = pattern->TextureShapes.get();
        record->m_CreatedTextureShapes = std::make_unique<TextureShapeList>(true);
        record->m_CreatedTextureShapes->push_back(added);

        for (int step = 1; step <= steps; ++step) {
            if (step % 2 == 1) {
                record->Undo(nullptr);
                EXPECT_EQ(pattern->TextureShapes->size(), 1u);
                EXPECT_FALSE(pattern->IsInSubtree(added));
                EXPECT_FALSE(kept->IsSelected());
            } else {
                kept->Select();
                record->Redo(nullptr);
                EXPECT_EQ(pattern->TextureShapes->size(), 2u);
                EXPECT_TRUE(pattern->IsInSubtree(added));
                EXPECT_TRUE(added->IsSelected());
                EXPECT_FALSE(kept->IsSelected());
            }
        }
        const bool done = steps % 2 == 0;
        EXPECT_EQ(record->IsDone(), done);
        record.reset();
        const bool owned = std::find(pattern->OwnedTextureShapes->begin(), pattern->OwnedTextureShapes->end(), added) !=
                           pattern->OwnedTextureShapes->end();
        EXPECT_EQ(owned, done);
        pattern.reset();
    }
}
