// The cut-line tools on an avatar whose body is a 600 mm square of 6 x 6 cells facing the camera
// 2000 mm away, driven through the 3D view as the window hands it events: lines are clicked point
// by point, closed, joined and dragged, and Return turns the pieces they enclose into patterns.
#include "../../render/gl/SquareShapes.h"
#include "../ToolInputTest.h"
#include "support/GlTestContext.h"
#include "support/ImageShots.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/pattern/line/CutLine.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/tools/AvatarWindowDrawCutLineAction.h"
#include "engine/tools/AvatarWindowEditCutLineAction.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtOpenGL/QOpenGLFramebufferObject>

#include <memory>

using namespace Velira;

namespace cut_line_tool_test {

struct Frame : MainFrameBase
{
    View3DBase* GetView3D() override { return view; }
    View3DBase* view = nullptr;
};

int ControlCount(const CutLine& line)
{
    int n = 0;
    for (const CutLinePoint* point : line.points)
        n += point->isControlPoint ? 1 : 0;
    return n;
}

// Area of a piece laid out as its 3D positions (three floats a vertex) and 2D triangles.
float Area(const Pattern& pattern)
{
    const std::vector<float>& p = pattern.positions3D;
    const auto at = [&p](quint32 v) {
        const std::size_t i = 3 * static_cast<std::size_t>(v);
        return vec3(p[i], p[i + 1], p[i + 2]);
    };
    float area = 0.f;
    const auto& corners = pattern.m_Indices;
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3)
        area += 0.5f * Length(TriangleCross(at(corners[t]), at(corners[t + 1]), at(corners[t + 2])));
    return area;
}

class CutLineToolTest : public ToolInputTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        ToolInputTest::SetUp();
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        SeamColorPalette::Fill();
        // The skin: x, y in -300 .. 300 at z = 0, cells of 100 mm split along their rising diagonal.
        std::vector<vec3> corners;
        for (int j = 0; j <= 6; ++j)
            for (int i = 0; i <= 6; ++i)
                corners.emplace_back(-300.f + 100.f * static_cast<float>(i), -300.f + 100.f * static_cast<float>(j),
                                     0.f);
        std::vector<std::uint32_t> triangles;
        for (std::uint32_t j = 0; j < 6; ++j)
            for (std::uint32_t i = 0; i < 6; ++i) {
                const std::uint32_t a = 7 * j + i, b = a + 1, c = a + 8, d = a + 7;
                triangles.insert(triangles.end(), {a, b, c, a, c, d});
            }
        skin.Initialize(static_cast<std::uint32_t>(corners.size()), corners.data(), 72, triangles.data(), 1);
        Avatar& avatar = Library::GetAvatar();
        avatar.ResetAvatar();
        auto* node = new Transformer3D(QStringLiteral("Avatar"));
        avatar.SetAvatarNode(node);
        root = new AvatarRoot(QStringLiteral("Body"));
        root->mainSkinController = &skin;
        node->AddChild(root);
        // What the picks draw of the avatar: one square over the skin.
        body = new Transformer3D(QStringLiteral("Skin"));
        body->local = Matrix4::Translation(vec3(-300.f, -300.f, 0.f));
        root->AddChild(body);
        square_shapes::AddSquare(square, 600.f);
        shape = std::make_unique<MatShape>(&square, std::vector<Material*>{&material});
        body->AddSceneObject(shape.get());
        root->UpdateWorldRecursive(Matrix4::Identity());

        view = std::make_unique<View3DBase>();
        frame.view = view.get();
        frameSlot = std::make_unique<ScopedService<MainFrameBase>>(&frame);
        Camera* viewCamera = view->GetCurrentCamera();
        viewCamera->SetViewport(0, 0, 800, 600);
        viewCamera->SetPlacement(camera.GetPlacement());
        glViewport(0, 0, 800, 600);
    }
    void TearDown() override
    {
        view->SetTool(0);
        editor->ClearGarmentItems();
        Library::RemoveClothController(Library::GetClothController());
        AvatarWindowCutLineBase::CutLines().clear();
        frameSlot.reset();
        fbo.reset();
        view.reset();
        body->RemoveSceneObject(shape.get());
        root->mainSkinController = nullptr;
        editor->RemoveAvatarUndoRecords();
        Library::GetAvatar().ResetAvatar();
        ToolInputTest::TearDown();
    }
    // The scene position (y down) of a point of the skin plane.
    vec2 At(float x, float y) const
    {
        const vec2 w = view->GetCurrentCamera()->WorldToScreen(vec3(x, y, 0.f));
        return vec2(w.x, 600.f - w.y);
    }
    void Hover(const vec2& at)
    {
        CurrentInputState::Get().buttons = 0;
        view->OnMouseMove(at);
    }
    void Click(const vec2& at)
    {
        Hover(at);
        CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
        view->OnMousePress(at, at);
        view->OnMouseRelease(at, at, CurrentInputState::LeftButton);
        CurrentInputState::Get().buttons = 0;
    }
    void Drag(const vec2& from, const vec2& to)
    {
        Hover(from);
        CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
        view->OnMousePress(from, from);
        for (int step = 1; step <= 4; ++step)
            view->OnMouseMove(from + (to - from) * (static_cast<float>(step) / 4.f));
        view->OnMouseRelease(to, to, CurrentInputState::LeftButton);
        CurrentInputState::Get().buttons = 0;
    }
    void Key(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        view->OnKeyPress(event);
    }
    AvatarWindowDrawCutLineAction* DrawTool()
    {
        view->SetTool(33);
        return dynamic_cast<AvatarWindowDrawCutLineAction*>(view->currentTool.get());
    }
    // A closed line through the four points, clicked in order and then the first again.
    void DrawSquareLoop(float low, float high)
    {
        for (const vec2& p : {At(low, low), At(high, low), At(high, high), At(low, high), At(low, low)})
            Click(p);
    }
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

    VeliraTest::GlTestContext gl;
    PatternEditor* editor = nullptr;
    SkinController skin;
    AvatarRoot* root = nullptr;
    Transformer3D* body = nullptr;
    Shape square;
    Material material;
    std::unique_ptr<MatShape> shape;
    std::unique_ptr<View3DBase> view;
    Frame frame;
    std::unique_ptr<ScopedService<MainFrameBase>> frameSlot;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
};

TEST_F(CutLineToolTest, ClicksDrawOpenAndClosedLinesThatFollowTheBody)
{
    auto* tool = DrawTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(skin.triangleEdges.size(), skin.triangleCount) << "the tool traces over the body's side tables";
    auto& lines = AvatarWindowCutLineBase::CutLines();

    // One point cannot end a line; a second click on it changes nothing.
    Click(At(-240.f, -230.f));
    ASSERT_EQ(tool->currentLine.points.size(), 1u);
    EXPECT_TRUE(tool->IsBusy());
    Click(At(-240.f, -230.f));
    EXPECT_EQ(tool->currentLine.points.size(), 1u);
    EXPECT_TRUE(lines.empty());

    // A second point across cells brings the traced points between; a click on it ends the line.
    Click(At(170.f, -210.f));
    const std::size_t entries = tool->currentLine.points.size();
    EXPECT_GT(entries, 2u) << "the stretch crosses cell sides";
    Click(At(170.f, -210.f));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(tool->currentLine.points.empty());
    EXPECT_FALSE(tool->IsBusy());
    const CutLine& open = *lines[0];
    EXPECT_EQ(open.points.size(), entries);
    EXPECT_EQ(ControlCount(open), 2);
    EXPECT_TRUE(open.points.front()->isControlPoint);
    EXPECT_TRUE(open.points.back()->isControlPoint);
    for (const CutLinePoint* point : open.points) {
        EXPECT_EQ(point->refCount, 1);
        EXPECT_NEAR(point->GetPosition(skin).y, -220.f, 11.f) << "on the straight way between the clicks";
    }

    // Two points in one cell triangle hold two entries: the first point does not close them.
    Click(At(30.f, 10.f));
    Click(At(60.f, 20.f));
    ASSERT_EQ(tool->currentLine.points.size(), 2u);
    Click(At(30.f, 10.f));
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(tool->currentLine.points.size(), 2u);
    // A third point lets the first one close the line, which then holds it at both ends.
    Click(At(50.f, 70.f));
    Click(At(30.f, 10.f));
    ASSERT_EQ(lines.size(), 2u);
    const CutLine& closed = *lines[1];
    EXPECT_EQ(closed.points.front(), closed.points.back());
    EXPECT_EQ(closed.points.front()->refCount, 2);
    EXPECT_EQ(ControlCount(closed), 4);
}

TEST_F(CutLineToolTest, DeleteTakesBackOneEntryAndAFinishedLineEndsInADraggablePoint)
{
    auto* tool = DrawTool();
    ASSERT_NE(tool, nullptr);
    Click(At(-240.f, -230.f));
    Click(At(170.f, -210.f));
    std::vector<CutLinePoint*>& points = tool->currentLine.points;
    const std::size_t entries = points.size();
    ASSERT_GE(entries, 4u);
    ASSERT_TRUE(tool->DeleteSelection());
    ASSERT_EQ(points.size(), entries - 1);
    EXPECT_FALSE(points.back()->isControlPoint) << "first the clicked point, then the traced ones";
    ASSERT_TRUE(tool->DeleteSelection());
    EXPECT_EQ(points.size(), entries - 2);

    // Ending the line on the traced point now last makes that point an end the user can drag.
    const vec3 end = points.back()->GetPosition(skin);
    Click(At(end.x, end.y));
    auto& lines = AvatarWindowCutLineBase::CutLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(ControlCount(*lines[0]), 2);
    EXPECT_TRUE(lines[0]->points.back()->isControlPoint);
    EXPECT_TRUE(lines[0]->HasNoRepeatedControlPoints());

    // Deleting everything leaves the tool idle.
    Click(At(-100.f, 100.f));
    EXPECT_TRUE(tool->IsBusy());
    tool->DeleteSelection();
    EXPECT_FALSE(tool->IsBusy());
}

TEST_F(CutLineToolTest, JoinedLinesShareAPointThatTheEditingToolDragsWithBoth)
{
    ASSERT_NE(DrawTool(), nullptr);
    auto& lines = AvatarWindowCutLineBase::CutLines();
    Click(At(-230.f, -40.f));
    Click(At(-20.f, -30.f));
    Click(At(-20.f, -30.f));
    ASSERT_EQ(lines.size(), 1u);
    CutLinePoint* joint = lines[0]->points.back();
    // The second line starts elsewhere and ends on the first one's end, 3 pixels beside it.
    Click(At(-30.f, 220.f));
    Click(At(-20.f, -30.f) + vec2(3.f, 0.f));
    Click(At(-20.f, -30.f) + vec2(3.f, 0.f));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->points.back(), joint);
    EXPECT_EQ(joint->refCount, 2);

    // Tab opens the editing tool; its drag takes the shared point and both lines follow.
    Key(Qt::Key_Tab);
    EXPECT_EQ(MatMesh::currentToolId, 34);
    auto* edit = dynamic_cast<AvatarWindowEditCutLineAction*>(view->currentTool.get());
    ASSERT_NE(edit, nullptr);
    Hover(At(-20.f, -30.f));
    EXPECT_TRUE(edit->hoverValid);
    Drag(At(-20.f, -30.f), At(120.f, 40.f));
    EXPECT_EQ(edit->draggedPoint, nullptr) << "the release ends the drag";
    const vec3 moved = joint->GetPosition(skin);
    EXPECT_NEAR(moved.x, 120.f, 4.f);
    EXPECT_NEAR(moved.y, 40.f, 4.f);
    for (const auto& line : lines) {
        EXPECT_EQ(line->points.back(), joint);
        // The retraced stretch runs from the line's start to the new place.
        const vec3 start = line->points.front()->GetPosition(skin);
        for (const CutLinePoint* point : line->points) {
            const vec3 p = point->GetPosition(skin);
            const vec3 d = moved - start;
            const float across = std::abs(Cross(p - start, d).z) / Length(d);
            EXPECT_LT(across, 2.f);
        }
    }
    // Tab goes back to the drawing tool.
    Key(Qt::Key_Tab);
    EXPECT_EQ(MatMesh::currentToolId, 33);
}

TEST_F(CutLineToolTest, AMoveThatMakesTwoControlPointsOfALineMeetIsRefused)
{
    ASSERT_NE(DrawTool(), nullptr);
    Click(At(-200.f, -200.f));
    Click(At(0.f, -180.f));
    Click(At(180.f, -190.f));
    Click(At(180.f, -190.f));
    auto& lines = AvatarWindowCutLineBase::CutLines();
    ASSERT_EQ(lines.size(), 1u);
    std::vector<CutLinePoint*> controls;
    for (CutLinePoint* point : lines[0]->points)
        if (point->isControlPoint)
            controls.push_back(point);
    ASSERT_EQ(controls.size(), 3u);
    CutLinePoint* middle = controls[1];
    const vec3 before = middle->GetPosition(skin);
    const std::size_t entries = lines[0]->points.size();

    view->SetTool(34);
    auto* edit = dynamic_cast<AvatarWindowEditCutLineAction*>(view->currentTool.get());
    ASSERT_NE(edit, nullptr);
    // Onto its neighbour: the pick snaps to that point, and the line refuses to fold onto it.
    EXPECT_FALSE(edit->MovePoint(middle, *controls[2]));
    EXPECT_EQ(Length(middle->GetPosition(skin) - before), 0.f);
    EXPECT_EQ(lines[0]->points.size(), entries);
    // A drag of less than 6 pixels keeps the point where it was: the pick snaps to it.
    Drag(At(0.f, -180.f), At(0.f, -180.f) + vec2(4.f, 0.f));
    EXPECT_LT(Length(middle->GetPosition(skin) - before), 1e-3f);
    // Dragged onto the neighbour, the point follows the mouse up to the last step and stops there.
    Drag(At(0.f, -180.f), At(180.f, -190.f));
    const vec3 after = middle->GetPosition(skin);
    EXPECT_NEAR(after.x, 135.f, 3.f);
    EXPECT_GT(Length(after - controls[2]->GetPosition(skin)), 30.f);
    EXPECT_TRUE(lines[0]->HasNoRepeatedControlPoints());
}

TEST_F(CutLineToolTest, ReturnTurnsTheEnclosedPieceAndTheRestIntoPatternsOnce)
{
    ASSERT_NE(DrawTool(), nullptr);
    // Without a line, Return does nothing.
    const int steps = editor->curStackPos;
    Key(Qt::Key_Return);
    EXPECT_EQ(editor->curStackPos, steps);
    EXPECT_TRUE(editor->patterns.empty());

    DrawSquareLoop(-140.f, 160.f);
    ASSERT_EQ(AvatarWindowCutLineBase::CutLines().size(), 1u);
    Key(Qt::Key_Return);
    ASSERT_EQ(editor->patterns.size(), 2u);
    EXPECT_EQ(editor->curStackPos, steps + 1) << "one undo step";
    // The rest of the body holds the lowest triangle, so it comes first.
    const float areas[] = {360000.f - 300.f * 300.f, 300.f * 300.f};
    std::vector<Fabric*> fabrics;
    for (std::size_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        auto* pattern = dynamic_cast<CurvedPattern*>(editor->patterns[j]);
        ASSERT_NE(pattern, nullptr);
        EXPECT_TRUE(pattern->IsSelected());
        EXPECT_NEAR(Area(*pattern), areas[j], 5.f);
        for (std::size_t k = 2; k < pattern->positions3D.size(); k += 3)
            EXPECT_NEAR(pattern->positions3D[k], 0.1f, 1e-4f) << "just outside the body";
        Fabric* fabric = pattern->GetFabric();
        ASSERT_NE(fabric, nullptr);
        fabrics.push_back(fabric);
        const vec3 colour = SeamColorPalette::Get(static_cast<int>(j));
        const auto& base = fabric->GetMaterial(0)->m_BaseColor;
        EXPECT_EQ(vec3(base[0], base[1], base[2]), colour);
    }
    EXPECT_NE(fabrics[0], fabrics[1]);
    EXPECT_NE(SeamColorPalette::Get(0), SeamColorPalette::Get(1));

    // Again with the same lines: the garment has those pieces, nothing is added. The lines stay.
    Key(Qt::Key_Return);
    EXPECT_EQ(editor->patterns.size(), 2u);
    EXPECT_EQ(editor->curStackPos, steps + 1);
    EXPECT_EQ(AvatarWindowCutLineBase::CutLines().size(), 1u);

    // Once the pieces were undone, the lines make them anew, also from the editing tool.
    editor->Undo();
    ASSERT_TRUE(editor->patterns.empty());
    view->SetTool(34);
    Key(Qt::Key_Enter);
    EXPECT_EQ(editor->patterns.size(), 2u);
}

TEST_F(CutLineToolTest, LinesAndTheNextStretchShowOverTheBody)
{
    ASSERT_NE(DrawTool(), nullptr);
    Click(At(-200.f, -100.f));
    Click(At(200.f, -100.f));
    Click(At(200.f, -100.f));
    Click(At(-200.f, 150.f));
    Hover(At(200.f, 150.f));
    const QImage image = DrawFrame();
    WidgetShots::SaveImage(image, QStringLiteral("cut_line_tool"));
    ASSERT_EQ(image.size(), QSize(800, 600));
    // Whether a pixel within 3 of the point has the colour (each channel within 40).
    const auto shows = [&image](const vec2& at, const QColor& colour) {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QColor c = image.pixelColor(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
                if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                    std::abs(c.blue() - colour.blue()) < 40)
                    return true;
            }
        return false;
    };
    const QColor orange(255, 155, 10), red(255, 0, 0), green(0, 255, 0);
    EXPECT_TRUE(shows(At(0.f, -100.f), orange)) << "the finished line";
    EXPECT_TRUE(shows(At(0.f, 150.f), orange)) << "the stretch to the mouse";
    EXPECT_FALSE(shows(At(0.f, 20.f), orange));
    EXPECT_TRUE(shows(At(200.f, 150.f), green)) << "the point under the mouse";
    EXPECT_TRUE(shows(At(-200.f, -100.f), red)) << "a clicked point";
    EXPECT_TRUE(shows(At(-200.f, 150.f), red));
    EXPECT_FALSE(shows(At(0.f, -100.f), red));
}

TEST_F(CutLineToolTest, WithoutABodyTheToolsLeaveEverythingAlone)
{
    auto* tool = DrawTool();
    ASSERT_NE(tool, nullptr);
    view->SetTool(0);
    EXPECT_TRUE(skin.triangleEdges.empty()) << "the side tables go with the tool";
    root->mainSkinController = nullptr;
    tool = DrawTool();
    ASSERT_NE(tool, nullptr);
    int cursor = 0;
    tool->handled = false;
    EXPECT_FALSE(tool->MousePress(At(0.f, 0.f), At(0.f, 0.f), false, false, false, &cursor));
    tool->handled = false;
    EXPECT_FALSE(tool->MouseMove(At(0.f, 0.f), false, false, &cursor));
    EXPECT_TRUE(tool->currentLine.points.empty());
    Key(Qt::Key_Return);
    EXPECT_TRUE(editor->patterns.empty());
}

} // namespace cut_line_tool_test
