// The default tool moves a pattern piece of the garment end to end, on the engine as the program
// wires it: the editor's synchronisation makes the cloth with its render shapes, mouse events go
// through the 3D view to the tool the view opened with, a drag of the piece and a drag of the
// gizmo's arrow each move it as one undo step, and undo puts every cloth vertex back.
#include "../../pattern/PatternTestSupport.h"
#include "support/GlTestContext.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/tools/AvatarWindowGizmoAction.h"
#include "engine/view/View3DBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Velira;
using VeliraTest::GlTestContext;

namespace default_tool_pattern_e2e_test {

struct Frame : MainFrameBase
{
    View3DBase* GetView3D() override { return view; }
    View3DBase* view = nullptr;
};

float MaxDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    if (a.size() != b.size())
        return 1e9f;
    float largest = 0.f;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

TEST(DefaultToolPatternEndToEnd, DragsOfThePieceAndOfTheGizmoMoveItAndUndoPutsItBack)
{
    GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    // The program's default bindings: the middle button pans, the right button orbits and opens
    // menus, Alt with the middle button zooms.
    AVPreset& preset = AVPreset::Program();
    preset = AVPreset();
    preset.rotationMouse = preset.popupMenuMouse = CurrentInputState::RightButton;
    preset.zoomMouse = CurrentInputState::MiddleButton;
    preset.zoomKey1 = CurrentInputState::Alt;
    ViewControlBindings bindings;
    bindings.AVPanning_mouse = bindings.AVPanning_sub_mouse = CurrentInputState::MiddleButton;
    bindings.AVZoom_key1 = CurrentInputState::Alt;
    InstallViewControlBindings(&bindings);
    MatMesh::currentToolId = 0;

    View3DBase view;
    Frame frame;
    frame.view = &view;
    const ScopedService<MainFrameBase> frameSlot(&frame);
    ASSERT_NE(dynamic_cast<AvatarWindowMoveObjectAction*>(view.currentTool.get()), nullptr);

    // One square piece, made into cloth by a full synchronisation as after loading a garment.
    Fabric fabric;
    auto piece = std::make_unique<Pattern>();
    PatternTest::BuildStraightOutline(*piece, {{0, 0}, {200, 0}, {200, 200}, {0, 200}}, true);
    piece->SetMeshResolution(20.f);
    piece->SetFabric(&fabric);
    ++piece->referCount;
    editor->patterns.push_back(piece.get());
    // The garment goes again however the test ends.
    struct Teardown
    {
        ~Teardown()
        {
            CurrentInputState::Get() = CurrentInputState();
            InstallViewControlBindings(nullptr);
            AVPreset::Program() = AVPreset();
            editor->RemoveGarmentUndoRecords();
            Library::RemoveClothController(Library::GetClothController());
            editor->patterns.clear();
            --piece->referCount;
        }
        PatternEditor* editor;
        Pattern* piece;
    } teardown{editor, piece.get()};
    editor->m_DeferredSyncLevel = 5;
    ASSERT_TRUE(editor->SynchronizeWith3D(true));
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    ASSERT_EQ(cloth->patterns.size(), 1u);
    Pattern* draped = cloth->patterns.front();
    ASSERT_NE(draped->matShape, nullptr) << "the piece has its render shape";
    ASSERT_FALSE(draped->positions3D.empty());

    // The camera looks at the piece along its normal from 2000 mm.
    const vec3 centre = draped->GetMeshCentre3D();
    const vec3 normal = draped->GetTriangleNormal(0);
    Camera* camera = view.GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    const vec3 up = std::abs(normal.y) > 0.9f ? vec3(0.f, 0.f, 1.f) : vec3(0.f, 1.f, 0.f);
    camera->SetViewport(0, 0, 800, 600);
    camera->SetPlacement(MakeFrameMatrix(centre + normal * 2000.f, centre, up));
    camera->SetViewport(0, 0, 800, 600);
    glViewport(0, 0, 800, 600);
    const auto scene = [&](const vec3& p) {
        const vec2 w = camera->WorldToScreen(p);
        return vec2(w.x, 600.f - w.y);
    };

    const std::vector<float> before = draped->positions3D;
    const int position = editor->curStackPos;
    CurrentInputState& input = CurrentInputState::Get();
    input = CurrentInputState();
    const auto drag = [&](const vec2& from, const vec2& to) {
        input.buttons = CurrentInputState::LeftButton;
        view.OnMousePress(from, from);
        for (int step = 1; step <= 4; ++step)
            view.OnMouseMove(from + (to - from) * (static_cast<float>(step) / 4.f));
        view.OnMouseRelease(to, to, CurrentInputState::LeftButton);
        input.buttons = 0;
    };

    // A drag of the piece itself: it follows the mouse in the camera plane.
    const vec2 grab = scene(centre);
    drag(grab, grab + vec2(60.f, 0.f));
    ASSERT_TRUE(draped->IsSelected());
    const vec2 afterBody = scene(draped->GetMeshCentre3D());
    EXPECT_NEAR(afterBody.x, grab.x + 60.f, 1.f);
    EXPECT_NEAR(afterBody.y, grab.y, 1.f);
    const std::vector<float> movedOnce = draped->positions3D;

    // A click shows the gizmo; hovering its X arrow grabs it and the drag moves the piece again.
    const vec2 pivot = afterBody;
    drag(pivot, pivot);
    auto* tool = dynamic_cast<AvatarWindowMoveObjectAction*>(view.currentTool.get());
    ASSERT_TRUE(tool->gizmoShown);
    const vec2 pivotOnScreen = scene(tool->pickCenter);
    view.OnMouseMove(pivotOnScreen + vec2(60.f, 0.f));
    ASSERT_EQ(tool->gizmo.activeHandle, GizmoHandle::MoveX);
    drag(pivotOnScreen + vec2(60.f, 0.f), pivotOnScreen + vec2(100.f, 20.f));
    const vec2 afterArrow = scene(draped->GetMeshCentre3D());
    EXPECT_NEAR(afterArrow.x, afterBody.x + 40.f, 1.f) << "along the arrow only";
    EXPECT_NEAR(afterArrow.y, afterBody.y, 1.f);
    // The first press selected the piece: one selection step and two moves.
    ASSERT_EQ(editor->curStackPos, position + 3);

    // Each drag is one undo step: undo the arrow move, then the body move.
    editor->Undo();
    EXPECT_LE(MaxDifference(draped->positions3D, movedOnce), 1e-3f);
    editor->Undo();
    EXPECT_LE(MaxDifference(draped->positions3D, before), 1e-3f);
    editor->Redo();
    EXPECT_LE(MaxDifference(draped->positions3D, movedOnce), 1e-3f);
}

} // namespace default_tool_pattern_e2e_test
