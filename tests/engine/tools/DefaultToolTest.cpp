// The 3D window's default tool: the view opens with it, it relocates the picked object onto a
// surface point as one undo step, deletes arrangement items before anything else, and leaves Q to
// the main window with the divided gizmo.
#include "../cloth/ClothGarmentTestSupport.h"
#include "ToolInputTest.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/tools/AvatarWindowGizmoAction.h"
#include "engine/undo/Editor2D.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QKeyEvent>

#include <gtest/gtest.h>

#include <string>

using namespace Velira;

namespace default_tool_test {

// The default tool with the element under the mouse, the gizmo handle and the relocation target
// given by the test (the selection pass has tests of its own).
class Tool : public AvatarWindowMoveObjectAction
{
public:
    explicit Tool(Camera* camera) : AvatarWindowMoveObjectAction(camera, nullptr, GizmoKind::Screen) {}
    Element* PickElement(const vec2& position, int mask, bool, bool, bool, float, float, Camera*) override
    {
        if ((mask & PickGizmo) != 0 && handle != GizmoHandle::None && gizmoShown) {
            ResolveHandleName(static_cast<std::uint32_t>(handle), static_cast<int>(position.x),
                              static_cast<int>(position.y));
            return &gizmo;
        }
        return (mask & PickGizmo) == mask ? nullptr : under;
    }
    bool PickRelocateTarget(const vec2&) override
    {
        if (!surface)
            return false;
        targetPoint = surfacePoint;
        targetNormal = surfaceNormal;
        return true;
    }
    Element* under = nullptr;
    GizmoHandle handle = GizmoHandle::None;
    bool surface = false;
    vec3 surfacePoint;
    vec3 surfaceNormal;
};

class DefaultToolTest : public ToolInputTest
{
protected:
    void SetUp() override
    {
        ToolInputTest::SetUp();
        editor = dynamic_cast<Editor2D*>(Services::Get<IPatternEditorLink>());
        ASSERT_NE(editor, nullptr);
        CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    }
    void Click(const vec2& at)
    {
        DispatchMousePress(tool, at, at, false, false, false, &cursor);
        DispatchMouseRelease(tool, at, at, &cursor);
    }

    Editor2D* editor = nullptr;
    Tool tool{&camera};
    int cursor = 0;
};

TEST_F(DefaultToolTest, TheViewOpensWithTheDefaultToolOnItsCamera)
{
    MatMesh::currentToolId = 0;
    View3DBase view;
    auto* tool0 = dynamic_cast<AvatarWindowMoveObjectAction*>(view.currentTool.get());
    ASSERT_NE(tool0, nullptr) << "made by the constructor, not by a later switch";
    EXPECT_EQ(tool0->GetCamera(), view.GetCurrentCamera());
    EXPECT_EQ(MatMesh::currentToolId, 0);
}

// The divided gizmo's display mode chosen in the window reaches the tool's gizmo and shows it; with
// no handles or only the rings a plain hover shows the gizmo instead of reaching the tool.
TEST_F(DefaultToolTest, TheViewsGizmoDisplayModeReachesTheToolsGizmoAndShowsIt)
{
    MatMesh::currentToolId = 0;
    View3DBase view;
    auto* tool0 = dynamic_cast<AvatarWindowMoveObjectAction*>(view.currentTool.get());
    ASSERT_NE(tool0, nullptr);
    const struct
    {
        int mode;
        GizmoDisplayMode shown;
        bool showsOnHover;
    } cases[] = {{2, GizmoDisplayMode::MoveHandles, false},
                 {3, GizmoDisplayMode::RotateHandles, true},
                 {1, GizmoDisplayMode::NoHandles, true},
                 {0, GizmoDisplayMode::AllHandles, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        tool0->ShowGizmo(false);
        view.SetGizmoMode(c.mode);
        EXPECT_EQ(tool0->gizmo.displayMode, c.shown);
        EXPECT_TRUE(tool0->gizmoShown);
        EXPECT_EQ(tool0->ShowsGizmoOnHover(), c.showsOnHover);
    }
    tool0->ShowGizmo(false);
    view.SetGizmoMode(7);
    EXPECT_FALSE(tool0->gizmoShown) << "no such mode";
}

struct ViewFrame : MainFrameBase
{
    View3DBase* GetView3D() override { return view; }
    View3DBase* view = nullptr;
};

// The default tool opens with the cloth display used before the last tool changed it; a display
// mode chosen with a tool is the one it goes back to next time.
TEST_F(DefaultToolTest, TheDefaultToolGoesBackToTheClothDisplayUsedBefore)
{
    ClothGarmentTest::Garment garment;
    garment.Add(ClothGarmentTest::GridPiece(3, 3, 100.f, 100.f));
    ClothController& cloth = garment.Build({}, false);
    Library::SetClothController(&cloth);
    View3DBase view;
    ViewFrame frame;
    frame.view = &view;
    const ScopedService<MainFrameBase> slot(&frame);
    struct Restore
    {
        ~Restore() { Library::SetClothController(nullptr); }
    } restore;

    cloth.displayMode = 2;
    cloth.secondDisplayMode = 3;
    AvatarWindowMoveObjectAction first(&camera, nullptr, GizmoKind::Screen);
    EXPECT_EQ(cloth.displayMode, 3);
    first.SetClothDisplayMode(4);
    EXPECT_EQ(cloth.secondDisplayMode, 4);
    cloth.displayMode = 1;
    AvatarWindowMoveObjectAction second(&camera, nullptr, GizmoKind::Screen);
    EXPECT_EQ(cloth.displayMode, 4);
}

// Relocate handle, then a click on a surface point: the picked point lands 5 units above the
// point, its side facing along the surface normal; undo puts the object back.
TEST_F(DefaultToolTest, RelocationPutsThePickedPointOnTheSurfaceAndUndoPutsItBack)
{
    Transformer3D node;
    tool.under = &node;
    Click(vec2(400.f, 300.f));
    ASSERT_TRUE(tool.gizmoShown);
    ASSERT_NEAR(Length(tool.pickCenter), 0.f, 1e-4f);

    tool.handle = GizmoHandle::Relocate;
    Click(vec2(470.f, 225.f));
    ASSERT_TRUE(tool.relocating);
    tool.handle = GizmoHandle::None;

    // A press on nothing cancels quietly.
    tool.surface = false;
    Click(vec2(100.f, 100.f));
    EXPECT_FALSE(tool.relocating);
    EXPECT_NEAR(Length(node.GetPosition()), 0.f, 1e-4f);

    tool.under = &node;
    Click(vec2(400.f, 300.f));
    tool.handle = GizmoHandle::Relocate;
    Click(vec2(470.f, 225.f));
    tool.handle = GizmoHandle::None;
    ASSERT_TRUE(tool.relocating);
    tool.surface = true;
    tool.surfacePoint = vec3(100.f, 50.f, -20.f);
    tool.surfaceNormal = vec3(0.f, 1.f, 0.f);
    const std::size_t records = editor->undoStack.size();
    Click(vec2(300.f, 200.f));
    EXPECT_FALSE(tool.relocating);
    const vec3 placed = node.GetPosition();
    EXPECT_NEAR(placed.x, 100.f, 1e-3f);
    EXPECT_NEAR(placed.y, 55.f, 1e-3f);
    EXPECT_NEAR(placed.z, -20.f, 1e-3f);
    const vec3 side = node.GetMatrix().GetColumn(2);
    EXPECT_NEAR(Dot(side, vec3(0.f, 1.f, 0.f)), 1.f, 1e-4f) << "the picked side faces along the normal";
    EXPECT_NEAR(Length(tool.pickCenter - placed), 0.f, 1e-3f) << "the gizmo follows";
    ASSERT_EQ(editor->undoStack.size(), records + 1);

    editor->Undo();
    EXPECT_NEAR(Length(node.GetPosition()), 0.f, 1e-3f);
    EXPECT_NEAR(Dot(node.GetMatrix().GetColumn(2), vec3(0.f, 0.f, 1.f)), 1.f, 1e-4f);
    editor->Redo();
    EXPECT_NEAR(Length(node.GetPosition() - placed), 0.f, 1e-3f);
}

struct ArrangementFrame : MainFrameBase
{
    void DeleteArrangementVolume(Element* volume) override { deleted += "volume " + volume->name.toStdString(); }
    void DeleteArrangementPoint(Element* point) override { deleted += "point " + point->name.toStdString(); }
    std::string deleted;
};

// Delete takes the first selected arrangement volume or point and nothing else; the placement
// mode keeps it from deleting.
TEST_F(DefaultToolTest, DeleteTakesTheFirstSelectedArrangementItemOnly)
{
    ArrangementFrame frame;
    const ScopedService<MainFrameBase> slot(&frame);
    Pan volume;
    volume.name = "V";
    Arrangement point;
    point.name = "A";
    Transformer3D node;
    struct Case
    {
        const char* name;
        bool volume, point, node;
        int mode;
        bool answer;
        const char* deleted;
    };
    const Case cases[] = {
        {"volume and point", true, true, true, 1, true, "volume V"},
        {"point and node", false, true, true, 1, true, "point A"},
        {"placement mode", true, true, false, 3, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library::DeselectAll();
        frame.deleted.clear();
        Library::GetState().applicationMode = c.mode;
        if (c.node)
            node.Select();
        if (c.volume)
            volume.Select();
        if (c.point)
            point.Select();
        EXPECT_EQ(tool.DeleteSelection(), c.answer);
        EXPECT_EQ(frame.deleted, c.deleted);
    }
}

// Q pins or unpins with the unified gizmo; with the divided gizmo the main window chooses the
// display mode with it and the tool leaves the key alone.
TEST_F(DefaultToolTest, QIsTheToolsOnlyWithTheUnifiedGizmo)
{
    QKeyEvent q(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier);
    for (const std::uint32_t style : {0u, 1u}) {
        SCOPED_TRACE(style);
        Library::GetState().gizmoType = style;
        tool.handled = false;
        tool.KeyPress(q, &cursor);
        EXPECT_EQ(tool.handled, style == 0);
    }
}

} // namespace default_tool_test
