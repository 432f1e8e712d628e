// Undoing and redoing a turn of cloth in the 3D window lets the 3D view's current tool recompute
// the pivot of its pick when that tool picks.
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/UnReClothTransforms.h"
#include "engine/view/AvatarWindowAction.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "engine/view/View3DBase.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace cloth_record_pick_center_test {

class PickingTool : public AvatarWindowAction, public AvatarWindowPickingBase
{
public:
    void UpdatePickCenter(Element* element) override
    {
        ++refreshes;
        EXPECT_EQ(element, nullptr);
    }
    int refreshes = 0;
};

class Frame : public MainFrameBase
{
public:
    View3DBase* GetView3D() override { return view; }
    View3DBase* view = nullptr;
};

} // namespace cloth_record_pick_center_test

using namespace cloth_record_pick_center_test;

TEST(ClothRecordPickCenter, UndoAndRedoOfATurnRefreshThePickOfAPickingTool)
{
    PatternEditor editor;
    View3DBase view;
    Frame frame;
    frame.view = &view;
    ScopedService<MainFrameBase> frameSlot(&frame);
    Pattern piece;
    UnReRotateCloth record(&editor, {&piece}, vec3(0, 0, 0), 0.5f, vec3(0, 1, 0), false);

    auto picking = std::make_unique<PickingTool>();
    PickingTool* tool = picking.get();
    view.currentTool = std::move(picking);
    record.Undo(&editor);
    record.Redo(&editor);
    EXPECT_EQ(tool->refreshes, 2);
    view.currentTool.reset();
}
