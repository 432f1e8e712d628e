// A piping added to a garment as an undo step: undo gives the editor back its piping, piece and
// seam lists from before, redo the lists with the same new piping, strip and pairs. The piping is
// freed exactly once whatever the record's state when it goes, and the editor's references on the
// strip and its pairs are given back only by a record whose addition is undone.
#include "engine/undo/UnReAddPiping.h"

#include "engine/cloth/trim/Piping.h"
#include "engine/core/ElementIdMap.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/HierarchyDeposit.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace piping_record_test {

class GarmentEditor : public Editor2D
{
public:
    void SwapClothItems(ClothItems& other) override { Velira::SwapClothItems(items, other); }
    void CollectClothItems(ClothItems& out) const override
    {
        out.patterns.insert(out.patterns.end(), items.patterns.begin(), items.patterns.end());
        out.seamLinePairs.insert(out.seamLinePairs.end(), items.seamLinePairs.begin(), items.seamLinePairs.end());
        out.pipings.insert(out.pipings.end(), items.pipings.begin(), items.pipings.end());
        out.subLayers.insert(out.subLayers.end(), items.subLayers.begin(), items.subLayers.end());
    }
    ClothItems items;
};

} // namespace piping_record_test

using namespace piping_record_test;

TEST(UnReAddPiping, ThePipingItsStripAndPairsFollowTheRecordsState)
{
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps); // 0 as made, 1 undone, 2 redone, 3 undone again
        GarmentEditor editor;
        Transformer root;
        auto body = std::make_unique<Pattern>();
        auto oldPair = std::make_unique<SeamLinePair>();
        editor.items.patterns.push_back(body.get());
        editor.items.seamLinePairs.push_back(oldPair.get());
        editor.items.subLayers.emplace_back();
        root.AddChild(body.get());

        auto before = std::make_unique<HierarchyDeposit>(&root);
        const std::vector<Piping*> pipingsBefore = editor.items.pipings;
        const SeamLinePairList pairsBefore = editor.items.seamLinePairs;
        const PatternList patternsBefore = editor.items.patterns;
        // What the piping tool adds: the piping, its strip and the pair that sews the strip on, the
        // piping and the editor's lists each holding one reference on the strip and the pair.
        auto* strip = new PipingPattern;
        auto* pair = new SeamLinePair;
        pair->first.shape = body.get();
        pair->second.shape = strip;
        auto* piping = new Piping;
        piping->SetStrip(strip);
        piping->AddSeamLinePair(pair);
        const quint32 stripId = strip->id;
        const quint32 pairId = pair->id;
        ++strip->referCount;
        ++pair->referCount;
        editor.items.patterns.push_back(strip);
        editor.items.seamLinePairs.push_back(pair);
        editor.items.pipings.push_back(piping);
        root.AddChild(strip);
        auto after = std::make_unique<HierarchyDeposit>(&root);

        auto record =
            std::make_unique<UnReAddPiping>(&editor, std::move(before), std::move(after), pipingsBefore, piping,
                                            pairsBefore, patternsBefore, SelectionList{}, SelectionList{});
        EXPECT_EQ(record->GetSyncLevel(), 5);
        EXPECT_EQ(record->MarkShapesModified(), 5);
        EXPECT_EQ(strip->m_ModificationLevel, 5);
        EXPECT_EQ(body->m_ModificationLevel, 5) << "the sewn side of the strip's pair";
        for (int step = 1; step <= steps; ++step) {
            const bool undo = step % 2 == 1;
            if (undo)
                record->Undo(&editor);
            else
                record->Redo(&editor);
            const std::vector<Pattern*> patterns(editor.items.patterns.begin(), editor.items.patterns.end());
            const std::vector<SeamLinePair*> pairs(editor.items.seamLinePairs.begin(),
                                                   editor.items.seamLinePairs.end());
            const std::vector<Pattern*> expectedPatterns =
                undo ? std::vector<Pattern*>{body.get()} : std::vector<Pattern*>{body.get(), strip};
            const std::vector<SeamLinePair*> expectedPairs =
                undo ? std::vector<SeamLinePair*>{oldPair.get()} : std::vector<SeamLinePair*>{oldPair.get(), pair};
            const std::vector<Piping*> expectedPipings = undo ? std::vector<Piping*>{} : std::vector<Piping*>{piping};
            EXPECT_EQ(patterns, expectedPatterns);
            EXPECT_EQ(pairs, expectedPairs);
            EXPECT_EQ(editor.items.pipings, expectedPipings);
            EXPECT_EQ(editor.items.subLayers.size(), 1u) << "the other item lists stay";
            EXPECT_EQ(root.IsInSubtree(strip), !undo);
        }
        const bool done = steps % 2 == 0;
        EXPECT_EQ(record->IsDone(), done);
        record.reset();
        ASSERT_EQ(ElementIdMap::IsLive(strip, stripId), true) << "nothing here purges the library";
        // Done, the editor still holds the piping and both its lists' references; undone, the record
        // deleted the piping, which gave its own back, and released the lists' ones.
        EXPECT_EQ(strip->referCount, done ? 2u : 0u);
        EXPECT_EQ(pair->referCount, done ? 2u : 0u);
        // The editor (done) or the library purge (undone) frees these in the program.
        if (done) {
            delete piping;
            EXPECT_EQ(strip->referCount, 1u);
            EXPECT_EQ(pair->referCount, 1u);
            EXPECT_FALSE(root.IsInSubtree(strip)) << "a piping takes its strip out of the tree as it goes";
        }
        editor.items.Clear(false);
        EXPECT_TRUE(ElementIdMap::IsLive(pair, pairId));
        strip->referCount = 0;
        pair->referCount = 0;
        root.RemoveChild(strip);
        delete strip;
        delete pair;
    }
}
