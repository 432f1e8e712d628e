// The button tools over draped square pieces stacked behind one another: the layers a new button
// is sewn through, the add-button tool creating one button through the 3D view's mouse road, the
// select tool dragging it over its own piece (and refusing another piece), and the 2D tool's
// picking and removing of one further layer.
#include "GarmentToolFixture.h"

#include "support/GarmentButtons.h"
#include "support/RecordingMessageBoxService.h"

#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/PlacedButton.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/tools/AvatarWindowEditButtonAction.h"
#include "engine/tools/AvatarWindowLockAction.h"
#include "engine/tools/PatternWindowEditButtonAction.h"
#include "engine/undo/UnReChangeButtonItems.h"

#include <QtGui/QKeyEvent>

using namespace Velira;

namespace button_tool_test {

// What the layer dialog was asked and answers.
struct DialogScript
{
    static inline int calls = 0;
    static inline bool lastShowFace = true;
    static inline int answerLayers = 1;
    static inline int answerFace = 0;
    static inline bool accept = true;
    static bool Ask(bool /*isButton*/, bool showFace, int& layers, int& face)
    {
        ++calls;
        lastShowFace = showFace;
        layers = answerLayers;
        face = answerFace;
        return accept;
    }
};

class ButtonToolTest : public garment_tool_fixture::GarmentToolTest
{
protected:
    void SetUp() override
    {
        GarmentToolTest::SetUp();
        DialogScript::calls = 0;
        DialogScript::answerLayers = 1;
        DialogScript::answerFace = 0;
        DialogScript::accept = true;
        dialogSlot = std::make_unique<ScopedService<ButtonLayerDialog>>(&DialogScript::Ask);
        // A button model of one bottom, one top and one rim triangle about +y, 4 mm across.
        style = new ButtonHeadStyle;
        style->simulationPositions = {-1.f, 0.2f, -1.f, 1.f, 0.2f, -1.f, 0.f,  0.2f, 2.f, -1.f, 1.f, -1.f, 1.f, 1.f,
                                      -1.f, 0.f,  1.f,  2.f, 1.f,  0.f,  -1.f, 1.f,  0.f, 1.f,  1.f, 1.2f, 0.f};
        style->simulationTriangles = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        const float third = 1.f / 3.f;
        style->anchors[0] = {0, vec3(third, third, third)};
        style->anchors[1] = {1, vec3(third, third, third)};
        style->anchors[2] = {2, vec3(0.25f, 0.25f, 0.5f)};
        style->naturalWidth = 2.f;
        style->size = 4.f;
        style->visible = true;
        Library::AddButtonStyle(style, false);
        Library::ButtonStyles().defaultStyle = style;
        // A 12 x 3 mm slit whose button binds 30 % along it.
        holeStyle = new ButtonHoleStyle;
        holeStyle->width = 12.f;
        holeStyle->height = 3.f;
        holeStyle->bindPosition = 30.f;
        holeStyle->visible = true;
        Library::AddButtonHoleStyle(holeStyle, false);
        Library::ButtonHoleStyles().defaultStyle = holeStyle;
    }
    void TearDown() override
    {
        // Undoing every step takes the tools' buttons out of the garment again.
        while (editor->CanUndo())
            editor->Undo();
        Library::ButtonStyles().defaultStyle = nullptr;
        Library::ButtonHoleStyles().defaultStyle = nullptr;
        GarmentToolTest::TearDown();
        dialogSlot.reset();
    }
    // Pieces 300 mm apart in the 2D window; in 3D pieces 1.. are moved onto piece 0 and then away
    // from the camera by their offsets, so that they lie behind it.
    std::vector<Pattern*> MakeStack(const std::vector<float>& offsets)
    {
        std::vector<float> lefts;
        for (std::size_t k = 0; k <= offsets.size(); ++k)
            lefts.push_back(300.f * static_cast<float>(k));
        std::vector<Pattern*> draped = MakeGarment(lefts);
        if (draped.empty())
            return draped;
        const vec3 front = draped[0]->GetMeshCentre3D();
        for (std::size_t k = 1; k < draped.size(); ++k) {
            const vec3 shift = front - draped[k]->GetMeshCentre3D() - normal * offsets[k - 1];
            std::vector<float>& p = draped[k]->positions3D;
            for (std::size_t i = 0; i + 2 < p.size(); i += 3) {
                p[i] += shift.x;
                p[i + 1] += shift.y;
                p[i + 2] += shift.z;
            }
        }
        return draped;
    }
    AvatarWindowEditButtonAction* Tool(int id)
    {
        view->SetTool(id);
        return dynamic_cast<AvatarWindowEditButtonAction*>(view->currentTool.get());
    }
    // A point in the middle of a triangle of the piece near its centre.
    static ParametricPoint PointOn(Pattern& piece, int triangle)
    {
        ParametricPoint point;
        point.SetOnTriangle(&piece, triangle, vec3(1.f / 3.f, 1.f / 3.f, 1.f / 3.f));
        return point;
    }
    // The triangle of the piece whose centre lies nearest to the piece's centre.
    static int MiddleTriangle(const Pattern& piece)
    {
        const vec3 centre = piece.GetMeshCentre3D();
        int best = 0;
        float nearest = 0.f;
        for (int t = 0; t < static_cast<int>(piece.GetTriangleCount()); ++t) {
            const float d = Length(piece.GetMeshPoint3D(t, vec3(1.f / 3.f, 1.f / 3.f, 1.f / 3.f)) - centre);
            if (t == 0 || d < nearest) {
                best = t;
                nearest = d;
            }
        }
        return best;
    }
    std::vector<ButtonHead*> Buttons() const { return VeliraTest::ButtonsOf(editor->patterns); }

    // The undo steps done (a push after an undo drops the redo tail).
    std::size_t DoneSteps() const { return static_cast<std::size_t>(editor->curStackPos + 1); }

    std::vector<ButtonHole*> ButtonHoles() const
    {
        std::vector<ButtonHole*> holes;
        for (Pattern* pattern : editor->patterns)
            for (FabricShape2D* graphic : pattern->PrintTextures)
                if (auto* hole = dynamic_cast<ButtonHole*>(graphic))
                    holes.push_back(hole);
        return holes;
    }
    // A click of the add tool (23 or 24) at a point of the garment.
    void AddAt(int toolId, const vec3& at)
    {
        ASSERT_NE(Tool(toolId), nullptr);
        const vec2 where = Scene(at);
        Hover(where);
        Drag(where, where);
    }

    ButtonHeadStyle* style = nullptr;
    ButtonHoleStyle* holeStyle = nullptr;
    std::unique_ptr<ScopedService<ButtonLayerDialog>> dialogSlot;
};

// A 3D click finds the layers of the first close stack; the dialog (without its face row) is asked
// only when the second layer lies within 20, and a larger count than the layers found places those.
TEST_F(ButtonToolTest, AClickSewsThroughTheCloseLayersBeneathIt)
{
    struct Case
    {
        std::vector<float> offsets;
        int answer;
        int dialogs;
        std::size_t placed;
    };
    const Case cases[] = {
        {{}, 3, 0, 1},     {{15.f}, 3, 1, 2},       {{15.f}, 1, 1, 1},
        {{30.f}, 3, 0, 1}, {{10.f, 80.f}, 5, 1, 2}, {{10.f, 40.f}, 5, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offsets.size() << " layers behind, answer " << c.answer);
        const std::vector<Pattern*> stack = MakeStack(c.offsets);
        ASSERT_EQ(stack.size(), c.offsets.size() + 1);
        AvatarWindowEditButtonAction* tool = Tool(23);
        ASSERT_NE(tool, nullptr);
        DialogScript::calls = 0;
        DialogScript::answerLayers = c.answer;
        std::vector<ParametricPoint> candidates;
        std::vector<qint32> faces;
        tool->CollectLayerPlacements(PointOn(*stack[0], MiddleTriangle(*stack[0])), candidates, faces, true, true);
        EXPECT_EQ(DialogScript::calls, c.dialogs);
        if (c.dialogs > 0) {
            EXPECT_FALSE(DialogScript::lastShowFace);
        }
        ASSERT_EQ(candidates.size(), c.placed);
        for (std::size_t l = 0; l < candidates.size(); ++l) {
            EXPECT_EQ(candidates[l].pattern, stack[l]) << "layer " << l;
            // Every piece faces the camera: the button sits on their front.
            EXPECT_EQ(faces[l], 0) << "layer " << l;
        }
        view->SetTool(0);
        GarmentToolTest::TearDown();
        pieces.clear();
        fbo.reset();
        GarmentToolTest::SetUp();
    }
}

// Cancelling the layer dialog places nothing; from the 2D window the chosen face is the placed
// layer's and the ray runs from that face through the cloth.
TEST_F(ButtonToolTest, TheDialogDecidesTheLayersAndTheFaceFromThe2DWindow)
{
    const std::vector<Pattern*> stack = MakeStack({15.f});
    ASSERT_EQ(stack.size(), 2u);
    AvatarWindowEditButtonAction* tool = Tool(23);
    ASSERT_NE(tool, nullptr);
    const ParametricPoint placed = PointOn(*stack[0], MiddleTriangle(*stack[0]));
    std::vector<ParametricPoint> candidates;
    std::vector<qint32> faces;
    DialogScript::accept = false;
    tool->CollectLayerPlacements(placed, candidates, faces, true, true);
    EXPECT_TRUE(candidates.empty());
    DialogScript::accept = true;
    DialogScript::answerLayers = 2;
    // The front face: the ray runs against the normal, away from the camera, through the layer behind.
    DialogScript::answerFace = 0;
    tool->CollectLayerPlacements(placed, candidates, faces, true, false);
    EXPECT_TRUE(DialogScript::lastShowFace);
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(faces, (std::vector<qint32>{0, 0}));
    // The back face: the ray runs towards the camera, where no layer lies.
    DialogScript::answerFace = 1;
    tool->CollectLayerPlacements(placed, candidates, faces, true, false);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(faces, (std::vector<qint32>{1}));
}

// Two hits on a shared edge of one piece count once; a layer more than 50 behind ends the stack.
TEST(ButtonLayerStack, AGapOfMoreThanFiftyEndsTheStack)
{
    using Hits = std::vector<AvatarWindowEditButtonAction::LayerHit>;
    const auto hits = [](const std::vector<float>& distances) {
        Hits list;
        for (const float d : distances) {
            AvatarWindowEditButtonAction::LayerHit hit;
            hit.distance = d;
            list.push_back(hit);
        }
        return list;
    };
    EXPECT_EQ(AvatarWindowEditButtonAction::StackDepth(hits({0.f})), 1);
    EXPECT_EQ(AvatarWindowEditButtonAction::StackDepth(hits({0.f, 10.f, 80.f})), 2);
    EXPECT_EQ(AvatarWindowEditButtonAction::StackDepth(hits({0.f, 50.f, 100.f})), 3);
    EXPECT_EQ(AvatarWindowEditButtonAction::StackDepth(hits({0.f, 60.f})), 1);
}

// A click of the add-button tool on the piece makes one button there in one undo step, which
// undo takes away again; a click beside every piece makes nothing.
TEST_F(ButtonToolTest, TheAddToolMakesOneButtonWhereTheMousePoints)
{
    const std::vector<Pattern*> stack = MakeStack({});
    ASSERT_EQ(stack.size(), 1u);
    ASSERT_NE(Tool(23), nullptr);
    EXPECT_EQ(editor->GetEditMode(), 44) << "the 2D window's add-button mode follows";
    const std::size_t steps = DoneSteps();
    const vec2 beside(5.f, 5.f);
    Hover(beside);
    Drag(beside, beside);
    EXPECT_TRUE(Buttons().empty());
    const vec2 at = Scene(stack[0]->GetMeshCentre3D());
    Hover(at);
    Drag(at, at);
    const std::vector<ButtonHead*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(DoneSteps(), steps + 1);
    ASSERT_EQ(buttons[0]->placements.size(), 1u);
    EXPECT_EQ(buttons[0]->placements[0].point.pattern, stack[0]);
    EXPECT_EQ(buttons[0]->style, style);
    // The button stands where the mouse pointed, lifted off the cloth along the normal only.
    const vec3 offset = buttons[0]->PlacementMatrix.GetTranslation() - stack[0]->GetMeshCentre3D();
    EXPECT_LT(Length(offset - normal * Dot(offset, normal)), 2.f);
    editor->Undo();
    EXPECT_TRUE(Buttons().empty());
}

// The select tool drags a button over its own piece as one undo step that undo takes back to the
// old placement and matrix; a drop on another piece puts it back and records nothing.
TEST_F(ButtonToolTest, DraggingMovesAButtonOverItsOwnPieceOnly)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f, 300.f});
    ASSERT_EQ(draped.size(), 2u);
    ASSERT_NE(Tool(23), nullptr);
    const vec2 at = Scene(draped[0]->GetMeshCentre3D());
    Hover(at);
    Drag(at, at);
    ASSERT_EQ(Buttons().size(), 1u);
    ButtonHead* button = Buttons().front();
    const std::vector<ButtonPlacementPoint> before = button->placements;
    const Matrix4 matrixBefore = button->PlacementMatrix;

    AvatarWindowEditButtonAction* tool = Tool(26);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(editor->GetEditMode(), 46);
    const std::size_t steps = DoneSteps();
    // Onto the other piece: back where it was, nothing recorded.
    const vec2 other = Scene(draped[1]->GetMeshCentre3D());
    Drag(at, other);
    EXPECT_EQ(button->PlacementMatrix, matrixBefore);
    EXPECT_EQ(button->placements[0].point.pattern, draped[0]);
    // The selection of the press is a step of its own; the refused move adds none.
    const std::size_t afterRefused = DoneSteps();
    EXPECT_LE(afterRefused, steps + 1);
    EXPECT_TRUE(dynamic_cast<UnReChangeButtonItems*>(editor->undoStack[afterRefused - 1].get()) == nullptr);

    const vec3 target = draped[0]->GetMeshCentre3D() + Normalized3(camera->GetPlacement().GetColumn(0)) * 50.f;
    Drag(at, Scene(target));
    ASSERT_EQ(DoneSteps(), afterRefused + 1);
    EXPECT_NE(dynamic_cast<UnReChangeButtonItems*>(editor->undoStack[afterRefused].get()), nullptr);
    EXPECT_EQ(button->placements[0].point.pattern, draped[0]);
    const vec3 moved = button->placements[0].point.GetPosition3D();
    EXPECT_LT(Length(moved - target), 5.f);
    EXPECT_NE(button->PlacementMatrix, matrixBefore);
    EXPECT_TRUE(tool->gizmoShown) << "the moved and selected button shows the gizmo";

    editor->Undo();
    ASSERT_EQ(button->placements.size(), before.size());
    EXPECT_EQ(button->placements[0].point.triangleIndex, before[0].point.triangleIndex);
    EXPECT_EQ(button->PlacementMatrix, matrixBefore);
}

// The 2D tool picks the nearest mark within 5 pattern units; Delete removes a further layer (not
// the button) in one undo step and refuses placement 0.
TEST_F(ButtonToolTest, The2DToolPicksAndRemovesOneFurtherLayer)
{
    const std::vector<Pattern*> stack = MakeStack({15.f});
    ASSERT_EQ(stack.size(), 2u);
    ASSERT_NE(Tool(23), nullptr);
    DialogScript::answerLayers = 2;
    const vec2 at = Scene(stack[0]->GetMeshCentre3D());
    Hover(at);
    Drag(at, at);
    ASSERT_EQ(Buttons().size(), 1u);
    ButtonHead* button = Buttons().front();
    ASSERT_EQ(button->placements.size(), 2u);

    ASSERT_NE(Tool(26), nullptr);
    auto* tool2D = dynamic_cast<PatternWindowEditButtonAction*>(editor->m_ToolAction.get());
    ASSERT_NE(tool2D, nullptr);
    const vec2 layer0 = button->placements[0].point.GetGlobalPosition();
    const vec2 layer1 = button->placements[1].point.GetGlobalPosition();
    ASSERT_GT(Length(layer1 - layer0), 20.f) << "the two pieces lie apart in the 2D window";
    const PatternWindowEditButtonAction::PlacementRef near1 = tool2D->PickPlacement(layer1 + vec2(1.f, 0.5f));
    EXPECT_EQ(near1.item, static_cast<ButtonBase*>(button));
    EXPECT_EQ(near1.index, 1);
    EXPECT_EQ(tool2D->PickPlacement(layer1 + vec2(6.f, 6.f)).item, nullptr);

    // The point of the flat piece under a 2D position, and none beside every piece.
    const ParametricPoint under = tool2D->PointAt(layer1 + vec2(10.f, 10.f));
    ASSERT_TRUE(under.IsValid());
    EXPECT_EQ(under.pattern, stack[1]);
    EXPECT_LT(Length(under.GetGlobalPosition() - (layer1 + vec2(10.f, 10.f))), 0.01f);
    EXPECT_EQ(tool2D->PointAt(layer1 + vec2(1000.f, 0.f)).pattern, nullptr);

    // A press on the further layer's mark picks it alone; dragging it onto the other piece moves only
    // that layer, in one undo step.
    tool2D->MousePress(layer1, false, 0, nullptr);
    EXPECT_EQ(tool2D->pickedPlacement.index, 1);
    EXPECT_TRUE(button->placements[1].selected);
    EXPECT_FALSE(button->placements[0].selected);
    const std::size_t beforeMove = DoneSteps();
    const vec2 drop = layer0 + vec2(20.f, 0.f);
    tool2D->MouseMove(drop, true, 0, nullptr, nullptr);
    tool2D->MouseRelease(drop, drop - layer1, nullptr);
    EXPECT_EQ(DoneSteps(), beforeMove + 1);
    EXPECT_EQ(button->placements[1].point.pattern, stack[0]);
    EXPECT_LT(Length(button->placements[1].point.GetGlobalPosition() - drop), 0.01f);
    EXPECT_LT(Length(button->placements[0].point.GetGlobalPosition() - layer0), 0.01f) << "the button stays";
    editor->Undo();
    EXPECT_EQ(button->placements[1].point.pattern, stack[1]);

    tool2D->pickedPlacement = {button, 0};
    EXPECT_FALSE(tool2D->DeleteSelection());
    const std::size_t steps = DoneSteps();
    tool2D->pickedPlacement = {button, 1};
    EXPECT_TRUE(tool2D->DeleteSelection());
    EXPECT_EQ(DoneSteps(), steps + 1);
    EXPECT_FALSE(button->placements[1].inUse);
    EXPECT_EQ(Buttons().size(), 1u) << "the button stays";
    editor->Undo();
    EXPECT_TRUE(button->placements[1].inUse);
}

// The ring of the gizmo turns a selected button about its axis: a turn of under one degree records
// nothing, a larger one a single step that undo takes back to the angle of the press.
TEST_F(ButtonToolTest, TheRingTurnsTheButtonAndRecordsWholeDegreesOnly)
{
    const std::vector<Pattern*> stack = MakeStack({});
    ASSERT_EQ(stack.size(), 1u);
    ASSERT_NE(Tool(23), nullptr);
    const vec2 at = Scene(stack[0]->GetMeshCentre3D());
    Hover(at);
    Drag(at, at);
    ASSERT_EQ(Buttons().size(), 1u);
    ButtonHead* button = Buttons().front();
    AvatarWindowEditButtonAction* tool = Tool(26);
    ASSERT_NE(tool, nullptr);
    tool->targetButton = button;
    button->Select();
    tool->gizmoFrame = tool->ComputeGizmoFrame();
    const vec3 centre = tool->gizmoFrame.GetTranslation();
    EXPECT_LT(Length(centre - button->PlacementMatrix.GetTranslation()), 1e-4f);
    // A press on the ring's rim to the right of the centre, turned about the centre on screen.
    const vec2 middle = Scene(centre);
    const vec2 press = middle + vec2(60.f, 0.f);
    const auto turned = [&](float degrees) {
        const float a = degrees * 3.1415927f / 180.f;
        return middle + vec2(60.f * std::cos(a), -60.f * std::sin(a));
    };
    const int angleBefore = button->GetAngle();
    for (const float degrees : {0.4f, 30.f}) {
        SCOPED_TRACE(degrees);
        const std::size_t steps = DoneSteps();
        tool->gizmo.activeHandle = GizmoHandle::RotateY;
        tool->gizmo.pressPosition = press;
        tool->BeginHandleDrag(press);
        tool->DragHandle(turned(degrees));
        tool->EndHandleDrag(turned(degrees));
        if (degrees < 1.f) {
            EXPECT_EQ(DoneSteps(), steps);
        } else {
            EXPECT_EQ(DoneSteps(), steps + 1);
            const int turn = (button->GetAngle() - angleBefore + 360) % 360;
            EXPECT_TRUE(std::abs(turn - 30) <= 1 || std::abs(turn - 330) <= 1) << turn;
            editor->Undo();
            EXPECT_EQ(button->GetAngle(), angleBefore);
        }
    }
}

// Tab in an add tool switches to the select tool and Tab there returns to the add tool; the select
// tool chosen from the menu stays on Tab. The 2D window's mode follows each switch.
TEST_F(ButtonToolTest, TabSwitchesBetweenTheAddToolAndTheSelectTool)
{
    ASSERT_EQ(MakeStack({}).size(), 1u);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    for (const int add : {23, 24}) {
        SCOPED_TRACE(add);
        ASSERT_NE(Tool(add), nullptr);
        EXPECT_TRUE(view->OnKeyPress(tab));
        EXPECT_EQ(MatMesh::currentToolId, 26);
        EXPECT_EQ(editor->GetEditMode(), 46);
        EXPECT_TRUE(view->OnKeyPress(tab));
        EXPECT_EQ(MatMesh::currentToolId, add);
        EXPECT_EQ(editor->GetEditMode(), add + 21);
    }
    ASSERT_NE(Tool(26), nullptr);
    EXPECT_TRUE(view->OnKeyPress(tab));
    EXPECT_EQ(MatMesh::currentToolId, 26);
    view->SetTool(0);
    EXPECT_EQ(editor->GetEditMode(), 9) << "leaving the button tools returns the 2D window to its edit mode";
}

// A click of the add-buttonhole tool makes one buttonhole of the current style on the piece under
// the mouse, cut through the layers beneath it, in one undo step: its slit is centred on the click,
// its lock points lie at the style's bind position on the top and on the last layer.
TEST_F(ButtonToolTest, TheAddButtonholeToolCutsOneButtonholeThroughTheLayers)
{
    const std::vector<Pattern*> stack = MakeStack({15.f});
    ASSERT_EQ(stack.size(), 2u);
    DialogScript::answerLayers = 2;
    const std::size_t steps = DoneSteps();
    AddAt(24, stack[0]->GetMeshCentre3D());
    const std::vector<ButtonHole*> holes = ButtonHoles();
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(DoneSteps(), steps + 1);
    ButtonHole* hole = holes.front();
    EXPECT_EQ(hole->GetHoleStyle(), holeStyle);
    EXPECT_EQ(std::find(stack[0]->PrintTextures.begin(), stack[0]->PrintTextures.end(), hole) !=
                  stack[0]->PrintTextures.end(),
              true);
    ASSERT_EQ(hole->placements.size(), 2u);
    EXPECT_EQ(hole->placements[0].point.pattern, stack[0]);
    EXPECT_EQ(hole->placements[1].point.pattern, stack[1]);
    EXPECT_FLOAT_EQ(hole->width, 12.f);
    EXPECT_FLOAT_EQ(hole->height, 3.f);
    const vec2 placed = hole->placements[0].point.GetGlobalPosition();
    EXPECT_LT(Length(hole->GetSlitPoint(50.f) - placed), 1e-3f) << "centred on the click";
    ASSERT_TRUE(hole->CanFasten());
    EXPECT_EQ(hole->topLockPoint.pattern, stack[0]);
    EXPECT_EQ(hole->bottomLockPoint.pattern, stack[1]);
    EXPECT_LT(Length(hole->topLockPoint.GetGlobalPosition() - hole->GetSlitPoint(30.f)), 1e-3f);
    // The layers are chained by one tack; the new buttonhole is left unselected.
    EXPECT_EQ(hole->tacks.size(), 1u);
    EXPECT_FALSE(hole->IsSelected());
    editor->Undo();
    EXPECT_TRUE(ButtonHoles().empty());
}

// The ring turns a buttonhole only when it is released: while dragging only the gizmo turns; the
// release records one step whose undo brings the angle of the press back.
TEST_F(ButtonToolTest, TheRingTurnsAButtonholeAtTheRelease)
{
    const std::vector<Pattern*> stack = MakeStack({});
    ASSERT_EQ(stack.size(), 1u);
    AddAt(24, stack[0]->GetMeshCentre3D());
    ASSERT_EQ(ButtonHoles().size(), 1u);
    ButtonHole* hole = ButtonHoles().front();
    AvatarWindowEditButtonAction* tool = Tool(26);
    ASSERT_NE(tool, nullptr);
    tool->targetButtonHole = hole;
    hole->Select();
    EXPECT_TRUE(hole->IsSelected());
    tool->gizmoFrame = tool->ComputeGizmoFrame();
    const Matrix4 frameBefore = tool->gizmoFrame;
    const vec2 slitBefore = hole->GetSlitPoint(0.f);
    const vec2 middle = Scene(tool->gizmoFrame.GetTranslation());
    const vec2 press = middle + vec2(60.f, 0.f);
    const vec2 turned = middle + vec2(60.f * std::cos(0.5236f), -60.f * std::sin(0.5236f));
    const std::size_t steps = DoneSteps();
    tool->gizmo.activeHandle = GizmoHandle::RotateY;
    tool->gizmo.pressPosition = press;
    tool->BeginHandleDrag(press);
    const Matrix4 dragged = tool->DragHandle(turned);
    EXPECT_EQ(hole->GetAngle(), 0) << "not turned while dragging";
    EXPECT_LT(Length(hole->GetSlitPoint(0.f) - slitBefore), 1e-3f);
    EXPECT_NE(dragged, frameBefore) << "the gizmo shows the turn";
    tool->EndHandleDrag(turned);
    ASSERT_EQ(DoneSteps(), steps + 1);
    const int turn = hole->GetAngle();
    EXPECT_TRUE(std::abs(turn - 30) <= 1 || std::abs(turn - 330) <= 1) << turn;
    EXPECT_GT(Length(hole->GetSlitPoint(0.f) - slitBefore), 1.f) << "the slit turned about its centre";
    EXPECT_LT(Length(hole->GetSlitPoint(50.f) - hole->placements[0].point.GetGlobalPosition()), 1e-2f);
    editor->Undo();
    EXPECT_EQ(hole->GetAngle(), 0);
    EXPECT_LT(Length(hole->GetSlitPoint(0.f) - slitBefore), 1e-2f);
}

// The fasten tool: a click on a button and then on a buttonhole fastens them in one undo step; the
// button then rests on the buttonhole's lock point, and a click on it again unfastens it in one
// step. Buttonhole first gives the same pair.
TEST_F(ButtonToolTest, TheFastenToolFastensAButtonThroughAButtonholeAndUnfastensIt)
{
    const std::vector<Pattern*> stack = MakeStack({});
    ASSERT_EQ(stack.size(), 1u);
    const vec3 side = Normalized3(camera->GetPlacement().GetColumn(0));
    const vec3 buttonAt = stack[0]->GetMeshCentre3D() - side * 40.f;
    const vec3 holeAt = stack[0]->GetMeshCentre3D() + side * 40.f;
    AddAt(23, buttonAt);
    AddAt(24, holeAt);
    ASSERT_EQ(Buttons().size(), 1u);
    ASSERT_EQ(ButtonHoles().size(), 1u);
    ButtonHead* button = Buttons().front();
    ButtonHole* hole = ButtonHoles().front();

    for (const bool holeFirst : {false, true}) {
        SCOPED_TRACE(holeFirst ? "buttonhole first" : "button first");
        view->SetTool(25);
        auto* tool = dynamic_cast<AvatarWindowLockAction*>(view->currentTool.get());
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(MatMesh::currentToolId, 25);
        const vec2 onButton = Scene(button->PlacementMatrix.GetTranslation());
        const vec2 onHole = Scene(hole->placements[0].point.GetPosition3D());
        const vec2 first = holeFirst ? onHole : onButton;
        const vec2 second = holeFirst ? onButton : onHole;
        Hover(first);
        EXPECT_EQ(holeFirst ? static_cast<void*>(tool->hoveredButtonHole) : static_cast<void*>(tool->hoveredButton),
                  holeFirst ? static_cast<void*>(hole) : static_cast<void*>(button));
        Drag(first, first);
        EXPECT_TRUE(tool->IsBusy());
        const std::size_t steps = DoneSteps();
        Hover(second);
        Drag(second, second);
        ASSERT_EQ(editor->buttonArbiters.size(), 1u);
        EXPECT_EQ(DoneSteps(), steps + 1);
        EXPECT_FALSE(tool->IsBusy());
        const ButtonArbiter* pair = editor->buttonArbiters.front();
        EXPECT_EQ(pair->head, button);
        EXPECT_EQ(pair->hole, hole);
        EXPECT_TRUE(button->fastened);
        EXPECT_TRUE(hole->fastened);
        ClothController* cloth = Library::GetClothController();
        ASSERT_NE(cloth, nullptr);
        EXPECT_EQ(cloth->buttonArbiters, editor->buttonArbiters);
        // A one-layer buttonhole: both tacks end at its lock point.
        ASSERT_EQ(pair->tacks.size(), 2u);
        const vec3 lock = hole->topLockPoint.GetPosition3D();
        const vec3 rest = button->PlacementMatrix.GetTranslation() - lock;
        EXPECT_LT(Length(rest - normal * Dot(rest, normal)), 0.5f) << "the button rests on the lock point";

        // A click on the fastened button unfastens it, in one step. The view's next frame shows
        // the button where it rests now.
        PatternList shown;
        shown.push_back(button);
        cloth->UpdatePatternShapes(shown);
        const vec2 onFastened = Scene(button->PlacementMatrix.GetTranslation());
        ASSERT_EQ(tool->PickButton(onFastened, camera), button);
        Hover(onFastened);
        EXPECT_EQ(tool->hoveredButton, nullptr) << "fastened items are not hovered";
        Drag(onFastened, onFastened);
        EXPECT_TRUE(editor->buttonArbiters.empty());
        EXPECT_EQ(DoneSteps(), steps + 2);
        EXPECT_FALSE(button->fastened);
        EXPECT_FALSE(hole->fastened);
        // Undo fastens again, and the undo of the fastening takes the pair away once more.
        editor->Undo();
        ASSERT_EQ(editor->buttonArbiters.size(), 1u);
        EXPECT_TRUE(button->fastened);
        editor->Undo();
        EXPECT_TRUE(editor->buttonArbiters.empty());
        EXPECT_FALSE(button->fastened);
        EXPECT_FALSE(hole->fastened);
    }
}

// Pairs form only within one kind of style; a buttonhole whose bind point lies on no triangle is
// refused with a message; cancelling drops half a pair but keeps a whole one.
TEST_F(ButtonToolTest, TheFastenToolRefusesOtherStyleKindsAndLostBindPoints)
{
    VeliraTest::RecordingMessageBoxService boxes;
    const std::vector<Pattern*> stack = MakeStack({});
    ASSERT_EQ(stack.size(), 1u);
    const vec3 side = Normalized3(camera->GetPlacement().GetColumn(0));
    AddAt(23, stack[0]->GetMeshCentre3D() - side * 40.f);
    AddAt(24, stack[0]->GetMeshCentre3D() + side * 40.f);
    ASSERT_EQ(Buttons().size(), 1u);
    ASSERT_EQ(ButtonHoles().size(), 1u);
    ButtonHead* button = Buttons().front();
    ButtonHole* hole = ButtonHoles().front();
    view->SetTool(25);
    auto* tool = dynamic_cast<AvatarWindowLockAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const vec2 onButton = Scene(button->PlacementMatrix.GetTranslation());
    const vec2 onHole = Scene(hole->placements[0].point.GetPosition3D());

    holeStyle->kind = style->kind + 1;
    Hover(onButton);
    Drag(onButton, onButton);
    EXPECT_EQ(tool->chosenButton, button);
    Hover(onHole);
    Drag(onHole, onHole);
    EXPECT_TRUE(editor->buttonArbiters.empty());
    EXPECT_FALSE(tool->IsBusy()) << "the second click dropped both";
    holeStyle->kind = style->kind;

    tool->chosenButton = button;
    tool->CancelOperation();
    EXPECT_EQ(tool->chosenButton, nullptr);
    tool->chosenButton = button;
    tool->chosenButtonHole = hole;
    tool->CancelOperation();
    EXPECT_TRUE(tool->IsBusy()) << "a whole pair waits for its release";

    const std::size_t steps = DoneSteps();
    hole->topLockPoint = ParametricPoint();
    tool->Fasten();
    EXPECT_TRUE(editor->buttonArbiters.empty());
    EXPECT_EQ(DoneSteps(), steps);
    EXPECT_FALSE(button->fastened);
    EXPECT_FALSE(tool->IsBusy());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().request.text, QStringLiteral("Cannot be fastened. Please adjust the bind position."));
}

} // namespace button_tool_test
