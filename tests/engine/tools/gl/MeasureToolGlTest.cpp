// The measuring tool on an avatar whose body is a 600 mm square standing upright (y up) 2000 mm
// before the camera: heights and tapes are built by presses on the skin, finished measures go to
// the avatar root as one undo step, and the edit kind selects them.
#include "../../render/gl/SquareShapes.h"
#include "../ToolInputTest.h"
#include "support/GlTestContext.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/material/Material.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/tools/AvatarWindowAvatarTapeAction.h"
#include "engine/tools/AvatarWindowMeasureAction.h"

#include <QtGui/QKeyEvent>

#include <memory>

using namespace Velira;

namespace measure_tool_test {

// Drives the tools directly, with no 3D view in between: Hover and Click feed positions to the
// tool's mouse methods, and the tests read the outcome from the tool, from root and from the
// editor's undo position. The current tool id, the button state, the avatar and the editor are
// reached through statics, so what one test leaves in them is seen by the next unless it is reset.
class MeasureToolTest : public ToolInputTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        ToolInputTest::SetUp();
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        // The skin: the square x, y in -300 .. 300 at z = 0, from y = 100 up to 700 above the floor.
        const std::vector<vec3> corners = {vec3(-300.f, 100.f, 0.f), vec3(300.f, 100.f, 0.f), vec3(300.f, 700.f, 0.f),
                                           vec3(-300.f, 700.f, 0.f)};
        // The two triangles share the edge from corner 0 to corner 2, the line y = x + 400. At x =
        // 150 that edge is at y = 550, so (150, 450) lies on the first triangle and (150, 650) on
        // the second.
        const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
        skin.Initialize(4, corners.data(), 2, indices, 1);
        camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 400.f, 2000.f), vec3(0.f, 400.f, 0.f), vec3(0.f, 1.f, 0.f)));
        Avatar& avatar = Library::GetAvatar();
        avatar.ResetAvatar();
        auto* node = new Transformer3D(QStringLiteral("Avatar"));
        avatar.SetAvatarNode(node);
        root = new AvatarRoot(QStringLiteral("Body"));
        root->mainSkinController = &skin;
        node->AddChild(root);
        body = new Transformer3D(QStringLiteral("Skin"));
        // The drawn square has to cover the skin, so its node is moved to the skin's lower left
        // corner, (-300, 100, 0).
        body->local = Matrix4::Translation(corners[0]);
        root->AddChild(body);
        square_shapes::AddSquare(square, 600.f);
        shape = std::make_unique<MatShape>(&square, std::vector<Material*>{&material});
        body->AddSceneObject(shape.get());
        // Comes after the tree is linked and body->local is set, so that the translation reaches
        // the world matrices.
        root->UpdateWorldRecursive(Matrix4::Identity());
        avatar.measuresShown = true;
    }
    void TearDown() override
    {
        // The shape and the skin belong to the fixture and are only lent to the avatar's tree, so
        // both are unhooked before ResetAvatar clears the avatar.
        body->RemoveSceneObject(shape.get());
        root->mainSkinController = nullptr;
        // Done before the reset, so that no avatar step stays on the undo stack for a root that is
        // no longer in use.
        editor->RemoveAvatarUndoRecords();
        Library::GetAvatar().ResetAvatar();
        ToolInputTest::TearDown();
    }
    // Sets the global tool id first and then builds the tool with the kind belonging to that id,
    // so the two agree. The id stays set after the tool is destroyed.
    std::unique_ptr<AvatarWindowMeasureAction> Tool(int id)
    {
        MatMesh::currentToolId = id;
        return std::make_unique<AvatarWindowMeasureAction>(&camera, nullptr, AvatarWindowMeasureAction::KindOfTool(id));
    }
    // The scene position (y down) of a point of the skin.
    vec2 Scene(const vec3& p) const
    {
        // WorldToScreen counts y from the bottom of the 600 pixel high window and the tools count
        // from the top: a result of 450 becomes 150.
        const vec2 w = camera.WorldToScreen(p);
        return vec2(w.x, 600.f - w.y);
    }
    // A move with no button held. The tests that place points call it before each Click, because
    // Click sends no move of its own and the tool keeps the point found here in hoverValid and
    // hoverPoint.
    void Hover(AvatarWindowMeasureAction& tool, const vec2& at)
    {
        CurrentInputState::Get().buttons = 0;
        tool.handled = false;
        tool.MouseMove(at, false, false, &cursor);
    }
    // A press and a release at the same position, the left button held through both. The handled
    // flag is cleared before each of the two, so the release is not taken for one already dealt
    // with by the press.
    void Click(AvatarWindowMeasureAction& tool, const vec2& at, bool doubleClick = false)
    {
        CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
        tool.handled = false;
        tool.MousePress(at, at, doubleClick, false, false, &cursor);
        tool.handled = false;
        tool.MouseRelease(at, at, &cursor);
        CurrentInputState::Get().buttons = 0;
    }

    // Members are destroyed in reverse order: the shape goes before the material and the square it
    // points to, and the GL context outlives them all.
    VeliraTest::GlTestContext gl;
    PatternEditor* editor = nullptr;
    SkinController skin;
    AvatarRoot* root = nullptr;
    Transformer3D* body = nullptr;
    Shape square;
    Material material;
    std::unique_ptr<MatShape> shape;
    // The tools write the number of the cursor they want here.
    int cursor = 0;
};

TEST_F(MeasureToolTest, OnePressStoresAHeightFromThePointDownToTheFloor)
{
    auto tool = Tool(5);
    const vec3 point(50.f, 500.f, 0.f);
    Hover(*tool, Scene(point));
    ASSERT_TRUE(tool->hoverValid);
    EXPECT_NEAR(Length(tool->hoverPoint.position - point), 0.f, 3.f) << "the exact point of the skin";
    EXPECT_EQ(cursor, 41);
    // Read after the hover, so the comparison below counts only what the click adds to the undo
    // stack.
    const int steps = editor->curStackPos;
    Click(*tool, Scene(point));
    ASSERT_EQ(root->measures.size(), 1u);
    auto* height = dynamic_cast<HeightMeasure*>(root->measures.front());
    ASSERT_NE(height, nullptr);
    EXPECT_NEAR(height->basePoint.position.y, 500.f, 3.f);
    EXPECT_EQ(height->level, 0.f);
    EXPECT_TRUE(height->IsSelected());
    EXPECT_EQ(editor->curStackPos, steps + 1);
    EXPECT_FALSE(tool->IsBusy());

    // In the edit kind a press on it selects it; a miss selects nothing.
    tool->TakeToolKind(2);
    // The kind inside the tool and the global id are separate, so a switch of kind sets both.
    MatMesh::currentToolId = 2;
    // The new height was left selected when it was stored; without this the check after the click
    // would pass even if the click did nothing.
    Library::DeselectAll();
    // The height runs at x = 50 from y = 500 down to 0, so y = 250 is the middle of its line, far
    // from the picked point.
    Click(*tool, Scene(vec3(50.f, 250.f, 0.f)));
    EXPECT_TRUE(height->IsSelected());
}

TEST_F(MeasureToolTest, ATapeGrowsPointByPointAndAPressOnItsLastPointStoresIt)
{
    auto tool = Tool(3);
    // Each stretch crosses the square's diagonal: consecutive points lie on different triangles.
    const vec3 a(-200.f, 450.f, 0.f), b(150.f, 450.f, 0.f), c(150.f, 650.f, 0.f);
    for (const vec3& p : {a, b, c}) {
        Hover(*tool, Scene(p));
        ASSERT_TRUE(tool->hoverValid);
        Click(*tool, Scene(p));
    }
    ASSERT_EQ(tool->tape.controlPoints.size(), 3u);
    EXPECT_TRUE(tool->IsBusy());
    // The points stay in the tool's own tape until it is finished; the root knows nothing of them
    // yet.
    EXPECT_TRUE(root->measures.empty());
    // Delete takes the last point back.
    EXPECT_TRUE(tool->DeleteSelection());
    EXPECT_EQ(tool->tape.controlPoints.size(), 2u);
    // A press 5 pixels away adds a point; one within 5 pixels of the last point stores the tape.
    Hover(*tool, Scene(c));
    Click(*tool, Scene(c));
    ASSERT_EQ(tool->tape.controlPoints.size(), 3u);
    const int steps = editor->curStackPos;
    // An offset of (2, 1) is about 2.2 pixels, inside the 5 pixel limit. The press ends the tape
    // and adds no fourth point.
    Hover(*tool, Scene(c) + vec2(2.f, 1.f));
    Click(*tool, Scene(c) + vec2(2.f, 1.f));
    ASSERT_EQ(root->measures.size(), 1u);
    auto* stored = dynamic_cast<TapeMeasure*>(root->measures.front());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->controlPoints.size(), 3u);
    EXPECT_EQ(editor->curStackPos, steps + 1);
    EXPECT_TRUE(tool->tape.controlPoints.empty()) << "the tool starts over";
    // The whole tape is one step: a single undo removes it with its three points. The stored
    // pointer is not used after this.
    editor->Undo();
    EXPECT_TRUE(root->measures.empty());
}

TEST_F(MeasureToolTest, ShiftCutsGuidesThroughTheLastPointAndTheHoverSnapsToThem)
{
    auto tool = Tool(3);
    const vec3 a(-150.f, 300.f, 0.f);
    Hover(*tool, Scene(a));
    Click(*tool, Scene(a));
    // The pointer is moved off the picked point before Shift goes down, yet the guides are cut
    // through the picked point at y = 300 and not through the hover at y = 310.
    Hover(*tool, Scene(vec3(100.f, 310.f, 0.f)));
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    tool->handled = false;
    EXPECT_TRUE(tool->KeyPress(shift, &cursor));
    EXPECT_TRUE(tool->guides.active);
    ASSERT_FALSE(tool->guides.y.empty()) << "the horizontal cut through the point";
    ASSERT_FALSE(tool->guides.x.empty()) << "the vertical cut through the point";
    // Near the horizontal guide the hover lands on it.
    Hover(*tool, Scene(vec3(100.f, 306.f, 0.f)));
    ASSERT_TRUE(tool->hoverValid);
    EXPECT_NEAR(tool->hoverPoint.position.y, 300.f, 0.5f);
    // The snapped point must still be a valid place on its triangle, which means its three corner
    // weights add up to 1.
    const float sum = tool->hoverPoint.weights[0] + tool->hoverPoint.weights[1] + tool->hoverPoint.weights[2];
    EXPECT_NEAR(sum, 1.f, 1e-4f);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    tool->KeyRelease(release, &cursor);
    EXPECT_FALSE(tool->guides.active);
    EXPECT_TRUE(tool->guides.y.empty());
}

TEST_F(MeasureToolTest, ALinearAvatarTapeIsDrawnOnTheBodyAndSelectedInTheEditKind)
{
    MatMesh::currentToolId = 31;
    AvatarWindowAvatarTapeAction tool(&camera, nullptr, AvatarWindowAvatarTapeAction::LinearTape);
    EXPECT_EQ(tool.tabTarget, 29) << "Tab goes to the edit kind";
    const vec3 a(-200.f, 450.f, 0.f), b(150.f, 450.f, 0.f);
    for (const vec3& p : {a, b}) {
        Hover(tool, Scene(p));
        ASSERT_TRUE(tool.hoverValid);
        EXPECT_EQ(cursor, 74);
        Click(tool, Scene(p));
    }
    EXPECT_TRUE(tool.IsBusy());
    const int steps = editor->curStackPos;
    // About 1.4 pixels from b, so this press finishes the tape with the two points it has.
    Hover(tool, Scene(b) + vec2(1.f, 1.f));
    Click(tool, Scene(b) + vec2(1.f, 1.f));
    ASSERT_EQ(root->avatarTapes.size(), 1u);
    auto* tape = dynamic_cast<LinearAvatarTape*>(root->avatarTapes.front());
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->controlPoints.size(), 2u);
    EXPECT_EQ(editor->curStackPos, steps + 1);
    EXPECT_FALSE(tool.IsBusy());

    // The edit kind selects the tape under the mouse; select-all takes every tape and no measure.
    MatMesh::currentToolId = 29;
    EXPECT_TRUE(tool.TakeToolKind(29));
    // The refused id must leave the tool in the edit kind, since the click below still has to
    // select.
    EXPECT_FALSE(tool.TakeToolKind(4)) << "a measure tool's id is not of this family";
    Library::DeselectAll();
    // Between a and b at the tape's own height, away from both control points, so the press has to
    // find the line itself.
    Click(tool, Scene(vec3(-20.f, 450.f, 0.f)));
    EXPECT_TRUE(tape->IsSelected());
    Library::DeselectAll();
    tool.SelectAll();
    EXPECT_TRUE(tape->IsSelected());
}

// Records the avatar tape menus the tool opens.
struct TapeMenuFrame : MainFrameBase
{
    // Keeps each position instead of opening a menu, so a test can check both how often and where
    // one was asked for.
    void ShowAvatarTapeMenu(int x, int y) override { menus.emplace_back(x, y); }
    std::vector<std::pair<int, int>> menus;
};

TEST_F(MeasureToolTest, ARightButtonReleaseOverATapeOpensItsMenuAndSelectsItAlone)
{
    TapeMenuFrame frame;
    // Declared after the frame and so destroyed before it: the service slot is given back while
    // the frame still exists.
    const ScopedService<MainFrameBase> slot(&frame);
    MatMesh::currentToolId = 31;
    AvatarWindowAvatarTapeAction tool(&camera, nullptr, AvatarWindowAvatarTapeAction::LinearTape);
    const vec3 a(-200.f, 450.f, 0.f), b(150.f, 450.f, 0.f);
    // The third position is about 1.4 pixels from b and finishes the tape that the first two
    // began.
    for (const vec2& at : {Scene(a), Scene(b), Scene(b) + vec2(1.f, 1.f)}) {
        Hover(tool, at);
        Click(tool, at);
    }
    ASSERT_EQ(root->avatarTapes.size(), 1u);
    Measure* tape = root->avatarTapes.front();
    MatMesh::currentToolId = 29;
    ASSERT_TRUE(tool.TakeToolKind(29));

    const vec2 onTape = Scene(vec3(-20.f, 450.f, 0.f));
    const vec2 offTape = Scene(vec3(-20.f, 650.f, 0.f));
    // Deliberately unlike either window position, so the menu's coordinates show which of the two
    // arguments of MouseRelease was used.
    const vec2 screen(321.f, 123.f);
    struct Case
    {
        const char* what;
        vec2 at;
        int button;
        bool opens;
    };
    const Case cases[] = {
        {"the left button opens no menu", onTape, CurrentInputState::LeftButton, false},
        {"the right button beside the tape opens none", offTape, CurrentInputState::RightButton, false},
        {"the right button on the tape opens its menu", onTape, CurrentInputState::RightButton, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        frame.menus.clear();
        // Storing the tape, or an earlier case, may have left it selected; each case starts with
        // nothing selected, so the selection can only come from its own release.
        Library::DeselectAll();
        CurrentInputState::Get().buttons = k.button;
        tool.handled = false;
        // Sent without a press, and not through Click, which holds the left button and passes one
        // position for both arguments.
        const bool taken = tool.MouseRelease(k.at, screen, &cursor);
        CurrentInputState::Get().buttons = 0;
        EXPECT_EQ(taken, k.opens);
        EXPECT_EQ(tool.handled, k.opens);
        EXPECT_EQ(tape->IsSelected(), k.opens);
        // An assertion that stops the test, because front() below needs a menu to be there.
        ASSERT_EQ(frame.menus.size(), k.opens ? 1u : 0u);
        if (k.opens) {
            EXPECT_EQ(frame.menus.front(), std::make_pair(321, 123)) << "at the screen position of the release";
        }
    }
}

TEST_F(MeasureToolTest, ADoubleClickAddsOnePointToACircumferenceTape)
{
    MatMesh::currentToolId = 30;
    AvatarWindowAvatarTapeAction tool(&camera, nullptr, AvatarWindowAvatarTapeAction::CircumferenceTape);
    Hover(tool, Scene(vec3(-200.f, 450.f, 0.f)));
    Click(tool, Scene(vec3(-200.f, 450.f, 0.f)));
    // The count through this test goes 1, 1, 1, 2: only the first press and the last plain one on
    // a new place leave a point behind.
    EXPECT_EQ(tool.circum.pickCount, 1);
    EXPECT_EQ(cursor, 73);
    // The second press of a double-click takes its point back; a press on the previous point too.
    Hover(tool, Scene(vec3(150.f, 450.f, 0.f)));
    Click(tool, Scene(vec3(150.f, 450.f, 0.f)), true);
    EXPECT_EQ(tool.circum.pickCount, 1);
    // Two pixels from the only point picked so far, so it counts as a press on that point.
    Hover(tool, Scene(vec3(-200.f, 450.f, 0.f)) + vec2(2.f, 0.f));
    Click(tool, Scene(vec3(-200.f, 450.f, 0.f)) + vec2(2.f, 0.f));
    EXPECT_EQ(tool.circum.pickCount, 1);
    Hover(tool, Scene(vec3(150.f, 450.f, 0.f)));
    Click(tool, Scene(vec3(150.f, 450.f, 0.f)));
    EXPECT_EQ(tool.circum.pickCount, 2);
    EXPECT_TRUE(tool.IsBusy());
    // Two points are picked but the tape is not finished; cancelling must drop them and leave the
    // tool idle.
    tool.CancelOperation();
    EXPECT_FALSE(tool.IsBusy());
}

} // namespace measure_tool_test
