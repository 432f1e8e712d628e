// Chalk shapes added to a pattern as an undo step: undo takes them out of the pattern's chalk list
// and its children, redo puts the same objects back. Whatever the record's state when it goes, each
// created shape is freed exactly once: by the record while the addition is undone, by its pattern
// while it is in effect.
#include "engine/undo/UnReChangeChalkShape.h"

#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/HierarchyDeposit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Velira;

TEST(UnReChangeChalkShape, CreatedShapesFollowTheRecordsState)
{
    struct Case
    {
        const char* what;
        int steps; // 0 as made, 1 undone, 2 redone, 3 undone again
    };
    const Case cases[] = {{"done", 0}, {"undone", 1}, {"redone", 2}, {"undone again", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pattern = std::make_unique<Pattern>();
        auto* kept = new DummyShape2D;
        pattern->DummyShapes.push_back(kept);
        pattern->OwnedDummyShapes.push_back(kept);
        pattern->AddChild(kept);

        auto before = std::make_unique<HierarchyDeposit>(pattern.get());
        DummyShape2DList saved = pattern->DummyShapes;
        auto* chalk = new DummyShape2D;
        pattern->DummyShapes.push_back(chalk);
        pattern->AddChild(chalk);
        auto after = std::make_unique<HierarchyDeposit>(pattern.get());
        DummyShape2DList created;
        created.push_back(chalk);

        auto record = std::make_unique<UnReChangeChalkShape>(
            nullptr, std::move(before), std::move(after), std::vector<Pattern*>{pattern.get()},
            std::vector<DummyShape2DList>{saved}, std::vector<DummyShape2DList>{created}, SelectionList{},
            SelectionList{});
        EXPECT_EQ(record->GetSyncLevel(), 0);
        const auto holds = [&pattern](DummyShape2D* shape) {
            return std::find(pattern->DummyShapes.begin(), pattern->DummyShapes.end(), shape) !=
                   pattern->DummyShapes.end();
        };
        for (int step = 1; step <= c.steps; ++step) {
            if (step % 2 == 1) {
                record->Undo(nullptr);
                EXPECT_FALSE(holds(chalk));
                EXPECT_TRUE(holds(kept));
                EXPECT_FALSE(pattern->IsInSubtree(chalk));
            } else {
                record->Redo(nullptr);
                EXPECT_TRUE(holds(chalk));
                EXPECT_TRUE(pattern->IsInSubtree(chalk));
            }
        }
        const bool done = c.steps % 2 == 0;
        EXPECT_EQ(record->IsDone(), done);
        record.reset();
        const bool owned = std::find(pattern->OwnedDummyShapes.begin(), pattern->OwnedDummyShapes.end(), chalk) !=
                           pattern->OwnedDummyShapes.end();
        EXPECT_EQ(owned, done) << "the pattern frees the shape only while the addition is in effect";
        // The pattern frees what it owns; the record already freed an undone shape.
        pattern.reset();
    }
}
