// Graphics added to patterns as an undo step: undo gives each pattern exactly its former graphics
// list and redo the same added objects; each added graphic is freed exactly once, by the record
// while the addition is undone and by its pattern while it is in effect.
#include "engine/undo/UnReAddPrintTextureList.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/undo/HierarchyDeposit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Velira;

TEST(UnReAddPrintTextureList, AddedGraphicsFollowTheRecordsState)
{
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps); // 0 as made, 1 undone, 2 redone, 3 undone again
        auto pattern = std::make_unique<Pattern>();
        // As a read or copied pattern has it: the pattern frees the graphics it owns.
        pattern->OwnedPrintTextures.owning = true;
        auto* kept = new FabricShape2D;
        pattern->PrintTextures.push_back(kept);
        pattern->OwnedPrintTextures.push_back(kept);
        pattern->AddChild(kept);

        auto before = std::make_unique<HierarchyDeposit>(pattern.get());
        PrintTextureList listBefore = pattern->PrintTextures;
        auto* graphic = new FabricShape2D;
        pattern->PrintTextures.push_back(graphic);
        pattern->AddChild(graphic);
        auto after = std::make_unique<HierarchyDeposit>(pattern.get());
        PrintTextureList added;
        added.push_back(graphic);

        auto record = std::make_unique<UnReAddPrintTextureList>(
            nullptr, std::move(before), std::move(after), std::vector<Pattern*>{pattern.get()},
            std::vector<PrintTextureList>{listBefore}, std::vector<PrintTextureList>{added}, SelectionList{},
            SelectionList{});
        EXPECT_EQ(record->GetSyncLevel(), 4);
        EXPECT_EQ(record->MarkShapesModified(), 4);
        EXPECT_EQ(graphic->m_ModificationLevel, 4);
        EXPECT_EQ(kept->m_ModificationLevel, 0);
        for (int step = 1; step <= steps; ++step) {
            if (step % 2 == 1) {
                record->Undo(nullptr);
                EXPECT_EQ(std::vector<FabricShape2D*>(pattern->PrintTextures.begin(), pattern->PrintTextures.end()),
                          std::vector<FabricShape2D*>{kept});
                EXPECT_FALSE(pattern->IsInSubtree(graphic));
            } else {
                record->Redo(nullptr);
                EXPECT_EQ(std::vector<FabricShape2D*>(pattern->PrintTextures.begin(), pattern->PrintTextures.end()),
                          (std::vector<FabricShape2D*>{kept, graphic}));
                EXPECT_TRUE(pattern->IsInSubtree(graphic));
            }
        }
        const bool done = steps % 2 == 0;
        EXPECT_EQ(record->IsDone(), done);
        record.reset();
        const bool owned = std::find(pattern->OwnedPrintTextures.begin(), pattern->OwnedPrintTextures.end(), graphic) !=
                           pattern->OwnedPrintTextures.end();
        EXPECT_EQ(owned, done);
        pattern.reset();
    }
}
