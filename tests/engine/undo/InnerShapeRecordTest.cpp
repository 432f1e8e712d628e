// Internal shapes added to a pattern with new seams as an undo step: undo takes the shapes out of
// the pattern and the seams out of the editor, redo brings the same objects back. The created
// shapes are freed exactly once whatever the record's state when it goes (by the record while
// undone, by their pattern otherwise); the record holds one reference on each new seam for its life.
#include "engine/undo/UnReAddInnerShapeAndSeamList.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/HierarchyDeposit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Velira;

namespace inner_shape_record_test {

class SeamEditor : public Editor2D
{
public:
    SeamLinePairList* GetSeamLinePairs() override { return &pairs; }
    SeamLinePairList pairs;
};

} // namespace inner_shape_record_test

using namespace inner_shape_record_test;

TEST(UnReAddInnerShapeAndSeamList, CreatedShapesAndSeamsFollowTheRecordsState)
{
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps); // 0 as made, 1 undone, 2 redone, 3 undone again
        SeamEditor editor;
        auto pattern = std::make_unique<Pattern>();
        // As a read or copied pattern has it: the pattern frees the internal shapes it owns.
        pattern->OwnedInternalShapes.owning = true;
        auto oldSeam = std::make_unique<SeamLinePair>();
        editor.pairs.push_back(oldSeam.get());

        auto before = std::make_unique<HierarchyDeposit>(pattern.get());
        const Shape2DList shapesBefore = pattern->InternalShapes;
        const SeamLinePairList pairsBefore = editor.pairs;
        auto* shape = new Shape2D;
        pattern->InternalShapes.push_back(shape);
        pattern->AddChild(shape);
        auto seam = std::make_unique<SeamLinePair>();
        seam->first.shape = shape;
        editor.pairs.push_back(seam.get());
        auto after = std::make_unique<HierarchyDeposit>(pattern.get());
        Shape2DList created;
        created.push_back(shape);
        SeamLinePairList added;
        added.push_back(seam.get());

        auto record = std::make_unique<UnReAddInnerShapeAndSeamList>(
            &editor, std::move(before), std::move(after), std::vector<Pattern*>{pattern.get()},
            std::vector<Shape2DList>{shapesBefore}, pairsBefore, std::vector<Shape2DList>{created}, added,
            SelectionList{}, SelectionList{});
        EXPECT_EQ(seam->referCount, 1);
        EXPECT_EQ(record->MarkShapesModified(), 5);
        EXPECT_EQ(shape->m_ModificationLevel, 5);
        for (int step = 1; step <= steps; ++step) {
            const bool undo = step % 2 == 1;
            if (undo)
                record->Undo(&editor);
            else
                record->Redo(&editor);
            EXPECT_EQ(pattern->InternalShapes.size(), undo ? 0u : 1u);
            EXPECT_EQ(pattern->IsInSubtree(shape), !undo);
            std::vector<SeamLinePair*> expected{oldSeam.get()};
            if (!undo)
                expected.push_back(seam.get());
            EXPECT_EQ(std::vector<SeamLinePair*>(editor.pairs.begin(), editor.pairs.end()), expected);
        }
        const bool done = steps % 2 == 0;
        EXPECT_EQ(record->IsDone(), done);
        record.reset();
        EXPECT_EQ(seam->referCount, 0);
        const bool owned = std::find(pattern->OwnedInternalShapes.begin(), pattern->OwnedInternalShapes.end(), shape) !=
                           pattern->OwnedInternalShapes.end();
        EXPECT_EQ(owned, done);
        editor.pairs.clear();
        pattern.reset();
    }
}
