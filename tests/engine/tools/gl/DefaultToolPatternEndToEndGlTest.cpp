// The default tool moves pattern pieces of the garment end to end, on the engine as the program
// wires it: the editor's synchronisation makes the cloth with its render shapes, and mouse events
// go through the 3D view to the tool the view opened with. A drag of a piece and a drag of the
// gizmo's arrow each move it as one undo step; the relocate handle puts a piece on another piece's
// surface or on the avatar's body as one undo step; undo puts every cloth vertex back.
#include "../../pattern/PatternTestSupport.h"
#include "support/GlTestContext.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Pin.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/tools/AvatarWindowGizmoAction.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtOpenGL/QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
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

// Square pieces of 200 mm side laid out side by side in the editor, made into cloth by a full
// synchronisation as after loading a garment; the camera looks at the first along its normal from
// 2000 mm, through an 800 x 600 viewport.
class DefaultToolPatternTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        // The program's default bindings: the middle button pans, the right button orbits and
        // opens menus, Alt with the middle button zooms.
        AVPreset& preset = AVPreset::Program();
        preset = AVPreset();
        preset.rotationMouse = preset.popupMenuMouse = CurrentInputState::RightButton;
        preset.zoomMouse = CurrentInputState::MiddleButton;
        preset.zoomKey1 = CurrentInputState::Alt;
        bindings.AVPanning_mouse = bindings.AVPanning_sub_mouse = CurrentInputState::MiddleButton;
        bindings.AVZoom_key1 = CurrentInputState::Alt;
        InstallViewControlBindings(&bindings);
        CurrentInputState::Get() = CurrentInputState();
        MatMesh::currentToolId = 0;
        view = std::make_unique<View3DBase>();
        frame.view = view.get();
        frameSlot = std::make_unique<ScopedService<MainFrameBase>>(&frame);
        tool = dynamic_cast<AvatarWindowMoveObjectAction*>(view->currentTool.get());
        ASSERT_NE(tool, nullptr) << "the view opened with the default tool";
    }
    void TearDown() override
    {
        CurrentInputState::Get() = CurrentInputState();
        InstallViewControlBindings(nullptr);
        AVPreset::Program() = AVPreset();
        editor->RemoveGarmentUndoRecords();
        if (skin != nullptr) {
            editor->RemoveAvatarUndoRecords();
            Library::GetAvatar().ResetAvatar();
        }
        Library::RemoveClothController(Library::GetClothController());
        editor->patterns.clear();
        for (auto& piece : pieces)
            --piece->referCount;
        frameSlot.reset();
        view.reset();
    }
    // The draped pieces in the order given, or an empty list when the cloth was not made.
    std::vector<Pattern*> MakeGarment(const std::vector<float>& lefts)
    {
        for (const float left : lefts) {
            auto piece = PatternTest::NewClothPiece(
                {{left, 0}, {left + 200.f, 0}, {left + 200.f, 200.f}, {left, 200.f}}, &fabric);
            editor->patterns.push_back(piece.get());
            pieces.push_back(std::move(piece));
        }
        editor->m_DeferredSyncLevel = 5;
        ClothController* cloth = editor->SynchronizeWith3D(true) ? Library::GetClothController() : nullptr;
        if (cloth == nullptr || cloth->patterns.size() != lefts.size())
            return {};
        std::vector<Pattern*> draped(cloth->patterns.begin(), cloth->patterns.end());
        const vec3 centre = draped.front()->GetMeshCentre3D();
        const vec3 normal = draped.front()->GetTriangleNormal(0);
        camera = view->GetCurrentCamera();
        const vec3 up = std::abs(normal.y) > 0.9f ? vec3(0.f, 0.f, 1.f) : vec3(0.f, 1.f, 0.f);
        camera->SetViewport(0, 0, 800, 600);
        camera->SetPlacement(MakeFrameMatrix(centre + normal * 2000.f, centre, up));
        camera->SetViewport(0, 0, 800, 600);
        glViewport(0, 0, 800, 600);
        return draped;
    }
    // The scene position (y down) of a world point.
    vec2 Scene(const vec3& p) const
    {
        const vec2 w = camera->WorldToScreen(p);
        return vec2(w.x, 600.f - w.y);
    }
    void Drag(const vec2& from, const vec2& to)
    {
        CurrentInputState& input = CurrentInputState::Get();
        input.buttons = CurrentInputState::LeftButton;
        view->OnMousePress(from, from);
        for (int step = 1; step <= 4; ++step)
            view->OnMouseMove(from + (to - from) * (static_cast<float>(step) / 4.f));
        view->OnMouseRelease(to, to, CurrentInputState::LeftButton);
        input.buttons = 0;
    }
    // One frame of the view into a frame buffer of its own, read back (rows from the top).
    QImage DrawFrame()
    {
        if (!fbo) {
            fbo = std::make_unique<QOpenGLFramebufferObject>(800, 600, QOpenGLFramebufferObject::Depth);
            view->InitializeGL();
            view->windowFramebuffer = fbo->handle();
            view->CreateLights(0);
        }
        fbo->bind();
        glDisable(GL_SCISSOR_TEST);
        glDrawBuffer(GL_COLOR_ATTACHMENT0);
        glClearColor(0.f, 0.5f, 0.5f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        view->viewportWidth = 800;
        view->viewportHeight = 600;
        view->frameDrawn = false;
        view->DrawBackground(800, 600);
        glFinish();
        fbo->bind();
        QImage image(800, 600, QImage::Format_RGBA8888);
        glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        fbo->release();
        return image.mirrored();
    }
    // The program's avatar with one root whose body is a 300 x 300 square facing the camera,
    // centred at the point, made the cloth's collision body as when an avatar is loaded.
    void AddBody(const vec3& centre)
    {
        const Matrix4 placement = camera->GetPlacement();
        const vec3 right = Normalized3(placement.GetColumn(0)) * 150.f;
        const vec3 up = Normalized3(placement.GetColumn(1)) * 150.f;
        const std::vector<vec3> corners = {centre - right - up, centre + right - up, centre + right + up,
                                           centre - right + up};
        const std::vector<std::uint32_t> triangles = {0, 1, 2, 0, 2, 3};
        Avatar& avatar = Library::GetAvatar();
        avatar.ResetAvatar();
        skin = std::make_unique<SkinController>();
        skin->Initialize(4, corners.data(), 2, triangles.data(), 1);
        skin->UpdateBounds();
        auto* node = new Transformer3D;
        avatar.SetAvatarNode(node);
        auto* root = new AvatarRoot(QStringLiteral("Body"));
        root->mainSkinController = skin.get();
        root->AddController(skin.get());
        node->AddChild(root);
        root->AttachToClothController();
    }
    void Hover(const vec2& at)
    {
        CurrentInputState::Get().buttons = 0;
        view->OnMouseMove(at);
    }

    GlTestContext gl;
    PatternEditor* editor = nullptr;
    ViewControlBindings bindings;
    std::unique_ptr<View3DBase> view;
    Frame frame;
    std::unique_ptr<ScopedService<MainFrameBase>> frameSlot;
    AvatarWindowMoveObjectAction* tool = nullptr;
    Camera* camera = nullptr;
    Fabric fabric;
    std::vector<std::unique_ptr<Pattern>> pieces;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    // Outlives the avatar root that uses it.
    std::unique_ptr<SkinController> skin;
};

TEST_F(DefaultToolPatternTest, DragsOfThePieceAndOfTheGizmoMoveItAndUndoPutsItBack)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    Pattern* piece = draped.front();
    ASSERT_NE(piece->matShape, nullptr) << "the piece has its render shape";
    const std::vector<float> before = piece->positions3D;
    const int position = editor->curStackPos;

    // A drag of the piece itself: it follows the mouse in the camera plane.
    const vec2 grab = Scene(piece->GetMeshCentre3D());
    Drag(grab, grab + vec2(60.f, 0.f));
    ASSERT_TRUE(piece->IsSelected());
    const vec2 afterBody = Scene(piece->GetMeshCentre3D());
    EXPECT_NEAR(afterBody.x, grab.x + 60.f, 1.f);
    EXPECT_NEAR(afterBody.y, grab.y, 1.f);
    const std::vector<float> movedOnce = piece->positions3D;

    // A click shows the gizmo; hovering its X arrow grabs it and the drag moves the piece again.
    Drag(afterBody, afterBody);
    ASSERT_TRUE(tool->gizmoShown);
    const vec2 pivot = Scene(tool->pickCenter);
    Hover(pivot + vec2(60.f, 0.f));
    ASSERT_EQ(tool->gizmo.activeHandle, GizmoHandle::MoveX);
    Drag(pivot + vec2(60.f, 0.f), pivot + vec2(100.f, 20.f));
    const vec2 afterArrow = Scene(piece->GetMeshCentre3D());
    EXPECT_NEAR(afterArrow.x, afterBody.x + 40.f, 1.f) << "along the arrow only";
    EXPECT_NEAR(afterArrow.y, afterBody.y, 1.f);
    // The first press selected the piece: one selection step and two moves.
    ASSERT_EQ(editor->curStackPos, position + 3);

    // Each drag is one undo step: undo the arrow move, then the body move.
    editor->Undo();
    EXPECT_LE(MaxDifference(piece->positions3D, movedOnce), 1e-3f);
    editor->Undo();
    EXPECT_LE(MaxDifference(piece->positions3D, before), 1e-3f);
    editor->Redo();
    EXPECT_LE(MaxDifference(piece->positions3D, movedOnce), 1e-3f);
}

TEST_F(DefaultToolPatternTest, TheRelocateHandlePutsThePieceOnAnotherPiecesSurface)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f, 300.f});
    ASSERT_EQ(draped.size(), 2u);
    Pattern* moved = draped[0];
    Pattern* surface = draped[1];
    const std::vector<float> movedBefore = moved->positions3D;
    const std::vector<float> surfaceBefore = surface->positions3D;

    // Select the first piece with a click; the gizmo shows at the picked point.
    const vec2 click = Scene(moved->GetMeshCentre3D());
    Drag(click, click);
    ASSERT_TRUE(tool->gizmoShown);
    const int position = editor->curStackPos;

    // The relocate target sits 70 pixels right of and 75 above the gizmo's centre.
    const vec2 relocate = Scene(tool->pickCenter) + vec2(70.f, -75.f);
    Hover(relocate);
    ASSERT_EQ(tool->gizmo.activeHandle, GizmoHandle::Relocate);
    EXPECT_TRUE(tool->gizmo.relocateHighlight);
    Drag(relocate, relocate);
    ASSERT_TRUE(tool->relocating);

    // Over the second piece a target is found; the click there places the first piece on it.
    const vec3 aim = surface->GetMeshCentre3D();
    Hover(Scene(aim));
    ASSERT_TRUE(tool->targetFound);
    const vec3 targetPoint = tool->targetPoint;
    const vec3 targetNormal = Normalized3(tool->targetNormal);
    EXPECT_NEAR(Length(targetPoint - aim), 0.f, 3.f) << "the surface point under the mouse";
    // A frame while the relocation is previewed shows a grey ghost of the piece over the target,
    // draws the piece see-through and gives it its own drawing back afterwards.
    const int drawMode = moved->matShape->GetMeshDrawMode();
    ASSERT_NE(drawMode, 4);
    tool->targetFound = false;
    const QImage plain = DrawFrame();
    tool->targetFound = true;
    const QImage preview = DrawFrame();
    const vec2 onScreen = Scene(aim);
    const QPoint at(static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
    EXPECT_NE(plain.pixel(at), preview.pixel(at)) << "a ghost over the target";
    const QColor ghost = preview.pixelColor(at);
    EXPECT_EQ(ghost.red(), ghost.green());
    EXPECT_EQ(ghost.green(), ghost.blue());
    EXPECT_LT(ghost.red(), 230) << "in grey";
    EXPECT_EQ(moved->matShape->GetMeshDrawMode(), drawMode);
    Drag(Scene(aim), Scene(aim));
    EXPECT_FALSE(tool->relocating);
    EXPECT_NEAR(Length(tool->pickCenter - (targetPoint + targetNormal * 5.f)), 0.f, 1e-2f)
        << "the picked point lands 5 units above the surface";
    EXPECT_GT(MaxDifference(moved->positions3D, movedBefore), 100.f);
    EXPECT_EQ(MaxDifference(surface->positions3D, surfaceBefore), 0.f) << "the target piece stays";
    ASSERT_EQ(editor->curStackPos, position + 1) << "one undo step";
    const std::vector<float> placed = moved->positions3D;

    editor->Undo();
    EXPECT_LE(MaxDifference(moved->positions3D, movedBefore), 1e-3f);
    editor->Redo();
    EXPECT_LE(MaxDifference(moved->positions3D, placed), 1e-3f);
}

TEST_F(DefaultToolPatternTest, TheRelocateHandlePutsThePieceOnTheAvatarsBody)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    Pattern* moved = draped.front();
    const vec3 centre = moved->GetMeshCentre3D();
    const vec3 normal = Normalized3(moved->GetTriangleNormal(0));
    // The body stands beside the piece and 300 mm behind it, seen face on.
    const vec3 side = Normalized3(camera->GetPlacement().GetColumn(0));
    const vec3 bodyCentre = centre + side * 400.f - normal * 300.f;
    AddBody(bodyCentre);
    ASSERT_FALSE(Library::GetClothController()->collisionBodies.empty());
    const std::vector<float> movedBefore = moved->positions3D;

    const vec2 click = Scene(centre);
    Drag(click, click);
    ASSERT_TRUE(tool->gizmoShown);
    const int position = editor->curStackPos;
    const vec2 relocate = Scene(tool->pickCenter) + vec2(70.f, -75.f);
    Hover(relocate);
    ASSERT_EQ(tool->gizmo.activeHandle, GizmoHandle::Relocate);
    Drag(relocate, relocate);
    ASSERT_TRUE(tool->relocating);

    // Off the body and every other piece there is no target, and a press there cancels.
    const vec2 aim = Scene(bodyCentre + side * 60.f);
    Hover(Scene(bodyCentre + side * 400.f));
    EXPECT_FALSE(tool->targetFound);
    Hover(aim);
    ASSERT_TRUE(tool->targetFound) << "the body under the mouse";
    EXPECT_NEAR(Length(tool->targetPoint - (bodyCentre + side * 60.f)), 0.f, 3.f);
    EXPECT_GT(Dot(Normalized3(tool->targetNormal), normal), 0.99f) << "the body's normal, toward the viewer";
    const vec3 targetPoint = tool->targetPoint;
    const vec3 targetNormal = Normalized3(tool->targetNormal);
    Drag(aim, aim);
    EXPECT_FALSE(tool->relocating);
    EXPECT_NEAR(Length(tool->pickCenter - (targetPoint + targetNormal * 5.f)), 0.f, 1e-2f)
        << "the picked point lands 5 units above the body";
    // The piece kept facing the viewer: its side of the pick normal looks along the body's normal.
    EXPECT_GT(Dot(Normalized3(moved->GetTriangleNormal(0)), normal), 0.99f);
    ASSERT_EQ(editor->curStackPos, position + 1) << "one undo step";
    const std::vector<float> placed = moved->positions3D;

    editor->Undo();
    EXPECT_LE(MaxDifference(moved->positions3D, movedBefore), 1e-3f);
    editor->Redo();
    EXPECT_LE(MaxDifference(moved->positions3D, placed), 1e-3f);

    // A press beside the body while relocating cancels without a step.
    Drag(Scene(tool->pickCenter), Scene(tool->pickCenter));
    ASSERT_TRUE(tool->gizmoShown);
    const vec2 handle = Scene(tool->pickCenter) + vec2(70.f, -75.f);
    Hover(handle);
    ASSERT_EQ(tool->gizmo.activeHandle, GizmoHandle::Relocate);
    Drag(handle, handle);
    ASSERT_TRUE(tool->relocating);
    const int before = editor->curStackPos;
    const vec2 nowhere = Scene(bodyCentre + side * 400.f);
    Drag(nowhere, nowhere);
    EXPECT_FALSE(tool->relocating);
    EXPECT_EQ(editor->curStackPos, before);
    EXPECT_LE(MaxDifference(moved->positions3D, placed), 1e-3f);
}

TEST_F(DefaultToolPatternTest, AClickWithWHeldWorksOnThePinItMakesAtThePickedVertex)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    Pattern* piece = draped.front();
    ClothController* cloth = Library::GetClothController();
    const int position = editor->curStackPos;

    // A W-click on the piece pins the cloth vertex it picked, leaves the piece unselected and
    // works on the new pin: it is picked and the pick centre sits on its vertex.
    const vec3 aim = piece->GetMeshCentre3D() + vec3(37.f, 21.f, 0.f);
    CurrentInputState::Get().heldKeys[Qt::Key_W] = true;
    Drag(Scene(aim), Scene(aim));
    CurrentInputState::Get().heldKeys[Qt::Key_W] = false;
    ASSERT_GE(cloth->pickedVertex, 0) << "the click picked a cloth vertex";
    auto* pin = dynamic_cast<Pin*>(tool->GetPickedElement());
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->FindPattern(), piece);
    EXPECT_EQ(pin->vertexIndex, cloth->pickedVertex);
    EXPECT_FALSE(piece->IsSelected());
    const auto v = static_cast<std::size_t>(pin->vertexIndex);
    const vec3 vertex(piece->positions3D[3 * v], piece->positions3D[3 * v + 1], piece->positions3D[3 * v + 2]);
    EXPECT_NEAR(Length(tool->pickCenter - vertex), 0.f, 1e-3f);
    EXPECT_LT(Length(vertex - aim), 15.f) << "the vertex nearest the click";
    EXPECT_FALSE(tool->gizmoShown) << "W keeps the gizmo hidden";
    // The new pin is the step; the click records no selection change of its own.
    ASSERT_EQ(editor->curStackPos, position + 1);
    EXPECT_EQ(dynamic_cast<UnReSelection*>(editor->undoStack.back().get()), nullptr);

    // Undo takes the pin away again.
    editor->Undo();
    EXPECT_EQ(piece->FindPinAtVertex(static_cast<qint32>(v)), nullptr);
}

TEST_F(DefaultToolPatternTest, QPinsTheSelectedClothVerticesAndQAgainUnpinsThem)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    Pattern* piece = draped.front();
    ClothController* cloth = Library::GetClothController();
    // Two vertices selected as a cloth-window tool selects them, the second one picked last.
    const qint32 vertex = 5;
    cloth->SelectVertex({0, 3});
    Library::GetState().current3DTool = 13;
    cloth->SelectVertex({0, vertex});
    Library::GetState().current3DTool = 0;
    ClothController::VertexSet selected;
    cloth->GetSelectedVertices(selected);
    ASSERT_EQ(selected.size(), 2u);

    QKeyEvent q(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier);
    int cursor = 0;
    const int position = editor->curStackPos;
    EXPECT_TRUE(tool->KeyPress(q, &cursor));
    EXPECT_NE(piece->FindPinAtVertex(vertex), nullptr);
    EXPECT_NE(piece->FindPinAtVertex(3), nullptr);
    EXPECT_EQ(editor->curStackPos, position + 1);

    // Selected again, with the last picked vertex pinned now, Q takes the pins away.
    Library::GetState().current3DTool = 13;
    cloth->SelectVertex({0, 3});
    cloth->SelectVertex({0, vertex});
    Library::GetState().current3DTool = 0;
    tool->handled = false;
    EXPECT_TRUE(tool->KeyPress(q, &cursor));
    EXPECT_EQ(piece->FindPinAtVertex(vertex), nullptr);
    EXPECT_EQ(piece->FindPinAtVertex(3), nullptr);
    EXPECT_EQ(editor->curStackPos, position + 2);
}

} // namespace default_tool_pattern_e2e_test
