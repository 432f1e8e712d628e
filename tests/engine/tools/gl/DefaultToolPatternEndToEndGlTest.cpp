// The default tool moves pattern pieces of the garment end to end, on the engine as the program
// wires it: the editor's synchronisation makes the cloth with its render shapes, and mouse events
// go through the 3D view to the tool the view opened with. A drag of a piece and a drag of the
// gizmo's arrow each move it as one undo step; the relocate handle puts a piece on another piece's
// surface or on the avatar's body as one undo step; undo puts every cloth vertex back.
#include "GarmentToolFixture.h"

#include "engine/pattern/line/Pin.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/tools/AvatarWindowGizmoAction.h"
#include "engine/undo/editing/UnReSelection.h"

#include <QtGui/QKeyEvent>

#include <algorithm>

using namespace Velira;

namespace default_tool_pattern_e2e_test {

float MaxDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    if (a.size() != b.size())
        return 1e9f;
    float largest = 0.f;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

// The garment fixture with the tool the view opened with.
class DefaultToolPatternTest : public garment_tool_fixture::GarmentToolTest
{
protected:
    void SetUp() override
    {
        GarmentToolTest::SetUp();
        if (HasFatalFailure())
            return;
        tool = dynamic_cast<AvatarWindowMoveObjectAction*>(view->currentTool.get());
        ASSERT_NE(tool, nullptr) << "the view opened with the default tool";
    }
    // A 300 x 300 body square.
    void AddBody(const vec3& centre) { GarmentToolTest::AddBody(centre, 150.f); }

    AvatarWindowMoveObjectAction* tool = nullptr;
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
    // The first press selected the piece: the pick and the first move are one step, the arrow's
    // move the second.
    ASSERT_EQ(editor->curStackPos, position + 2);

    // Each drag is one undo step: undo the arrow move, then the body move with its pick.
    editor->Undo();
    EXPECT_LE(MaxDifference(piece->positions3D, movedOnce), 1e-3f);
    EXPECT_TRUE(piece->IsSelected());
    editor->Undo();
    EXPECT_LE(MaxDifference(piece->positions3D, before), 1e-3f);
    EXPECT_FALSE(piece->IsSelected());
    editor->Redo();
    EXPECT_LE(MaxDifference(piece->positions3D, movedOnce), 1e-3f);
    EXPECT_TRUE(piece->IsSelected());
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
