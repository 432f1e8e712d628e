// Clearing the whole selection reaches the 3D view's current tool through the wiring: the default
// tool forgets the piece and vertex it picked, not the vertex lit under the pointer, which the click of
// the mesh tools that cleared the selection goes on to pick.
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "engine/view/View3DBase.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace {

// The main window stands in with its 3D view (the main window is a later part of the program).
class FrameWithView : public MainFrameBase
{
public:
    View3DBase* GetView3D() override { return view; }
    View3DBase* view = nullptr;
};

} // namespace

TEST(ViewToolPicking, DeselectingEverythingMakesTheViewsToolForgetItsPicks)
{
    View3DBase view;
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(view.currentTool.get());
    ASSERT_NE(picking, nullptr) << "the view opens with a picking tool";

    for (const bool withView : {false, true}) {
        SCOPED_TRACE(withView);
        FrameWithView frame;
        frame.view = withView ? &view : nullptr;
        const ScopedService<MainFrameBase> slot(&frame);
        picking->pickedPatternIndex = 2;
        picking->pickedVertexIndex = 7;
        picking->hoverVertex = true;
        Library::DeselectAll();
        EXPECT_EQ(picking->pickedPatternIndex, withView ? -1 : 2);
        EXPECT_EQ(picking->pickedVertexIndex, withView ? -1 : 7);
        EXPECT_TRUE(picking->hoverVertex) << "the vertex lit under the pointer stays lit for the click";
    }
}
