// The chalk tools over two draped pieces side by side, driven through the 3D view's mouse road: a
// stroke across the pieces becomes chalk shapes of the pieces it runs over (one per stretch), drawn
// on the cloth; the editing tool highlights, selects and opens the menu on them.
#include "GarmentToolFixture.h"

#include <QtCore/QDir>

#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Point.h"
#include "engine/render/RenderOptions.h"
#include "engine/tools/AvatarWindowCreateChalkShapeAction.h"
#include "engine/tools/AvatarWindowEditChalkShapeAction.h"

using namespace Velira;

namespace chalk_tools_test {

// Records the menus the tools open.
struct MenuFrame : garment_tool_fixture::Frame
{
    void ShowChalkMenu(int x, int y) override { chalkMenus.emplace_back(x, y); }
    void Show3DBackgroundMenu(int x, int y) override { backgroundMenus.emplace_back(x, y); }
    std::vector<std::pair<int, int>> chalkMenus;
    std::vector<std::pair<int, int>> backgroundMenus;
};

class ChalkToolTest : public garment_tool_fixture::GarmentToolTest
{
protected:
    void SetUp() override
    {
        GarmentToolTest::SetUp();
        menus.view = view.get();
        menuSlot = std::make_unique<ScopedService<MainFrameBase>>(&menus);
    }
    void TearDown() override
    {
        view->SetTool(0);
        // Leaving a chalk tool turns the shadow on: the next test starts without it again.
        GraphicOptions::Get().viewShadow = false;
        RenderOptions::Get().shadows = false;
        menuSlot.reset();
        GarmentToolTest::TearDown();
    }
    // A left stroke through the points, pressed at the first, with steps moves per stretch.
    void Stroke(const std::vector<vec2>& points, int steps = 12)
    {
        CurrentInputState& input = CurrentInputState::Get();
        input.buttons = CurrentInputState::LeftButton;
        view->OnMousePress(points.front(), points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            for (int s = 1; s <= steps; ++s)
                view->OnMouseMove(points[i - 1] + (points[i] - points[i - 1]) * (static_cast<float>(s) / steps));
        view->OnMouseRelease(points.back(), points.back(), CurrentInputState::LeftButton);
        input.buttons = 0;
    }
    void Click(const vec2& at, int buttons = CurrentInputState::LeftButton, int modifiers = 0)
    {
        CurrentInputState& input = CurrentInputState::Get();
        input.buttons = buttons;
        input.modifiers = modifiers;
        view->OnMousePress(at, at);
        view->OnMouseRelease(at, at, buttons);
        input.buttons = 0;
        input.modifiers = 0;
    }
    static std::vector<DummyShape2D*> Chalk(const Pattern& piece)
    {
        std::vector<DummyShape2D*> out;
        for (DummyShape2D* shape : piece.DummyShapes)
            if (shape != nullptr && shape->dummyType == 4)
                out.push_back(shape);
        return out;
    }
    // The scene position halfway along the first line of the shape.
    vec2 MiddleOf(const DummyShape2D& shape) const
    {
        const Line* line = shape.m_LineList.front();
        return Scene((line->m_StartPoint->GetAttachedPosition3D() + line->m_EndPoint->GetAttachedPosition3D()) * 0.5f);
    }

    MenuFrame menus;
    std::unique_ptr<ScopedService<MainFrameBase>> menuSlot;
};

TEST_F(ChalkToolTest, AStrokeFromOnePieceToTheOtherAndBackMakesAShapePerStretchAsOneUndoStep)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f, 300.f});
    ASSERT_EQ(draped.size(), 2u);
    Pattern* a = draped[0];
    Pattern* b = draped[1];
    // The shadow is off before the tool starts: leaving the tool turns it on all the same.
    GraphicOptions::Get().viewShadow = false;
    RenderOptions::Get().shadows = false;
    view->SetTool(27);
    auto* tool = dynamic_cast<AvatarWindowCreateChalkShapeAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(GraphicOptions::Get().viewShadow) << "no check mark while the tool draws";
    EXPECT_FALSE(RenderOptions::Get().shadows);
    EXPECT_EQ(tool->tabTarget, 0);
    const int steps = editor->curStackPos;

    const vec3 ca = a->GetMeshCentre3D();
    const vec3 cb = b->GetMeshCentre3D();
    const vec3 across = (cb - ca) * 0.3f;
    Stroke({Scene(ca - across), Scene(cb), Scene(ca)});
    EXPECT_TRUE(tool->stroke.empty());
    EXPECT_FALSE(tool->IsBusy());

    // A, then B, then A again: two shapes on A and one on B, all in one step.
    const std::vector<DummyShape2D*> onA = Chalk(*a);
    const std::vector<DummyShape2D*> onB = Chalk(*b);
    ASSERT_EQ(onA.size(), 2u);
    ASSERT_EQ(onB.size(), 1u);
    EXPECT_EQ(editor->curStackPos, steps + 1);
    const vec3 up = a->GetTriangleNormal(0);
    for (const DummyShape2D* shape : {onA[0], onA[1], onB[0]}) {
        EXPECT_EQ(shape->type, ElementType::DummyShape2D);
        ASSERT_GE(shape->m_PointList.size(), 2u);
        EXPECT_EQ(shape->m_LineList.size(), shape->m_PointList.size() - 1) << "an open stroke";
        const Pattern* owner = shape == onB[0] ? b : a;
        for (const Point* point : shape->m_PointList) {
            ASSERT_TRUE(point->IsAttached());
            EXPECT_EQ(point->GetAttachedPattern(), owner);
            // On the cloth, lifted only a little off it.
            EXPECT_LT(std::abs(Dot(point->GetAttachedPosition3D() - owner->GetMeshCentre3D(), up)), 1.f);
        }
    }

    // The chalk shows on the cloth in its colour.
    const QImage frame = DrawFrame();
    ASSERT_EQ(frame.size(), QSize(800, 600));
    frame.save(QDir::temp().filePath(QStringLiteral("chalk-stroke.png")));
    const vec2 mid = MiddleOf(*onB[0]);
    bool chalkSeen = false;
    for (int dy = -2; dy <= 2 && !chalkSeen; ++dy)
        for (int dx = -2; dx <= 2 && !chalkSeen; ++dx) {
            const QColor c = frame.pixelColor(static_cast<int>(mid.x) + dx, static_cast<int>(mid.y) + dy);
            chalkSeen = std::abs(c.red() - 127) < 30 && std::abs(c.green() - 117) < 30 && std::abs(c.blue() - 188) < 30;
        }
    EXPECT_TRUE(chalkSeen) << "no chalk colour at " << mid.x << ", " << mid.y;

    editor->Undo();
    EXPECT_TRUE(Chalk(*a).empty());
    EXPECT_TRUE(Chalk(*b).empty());
    editor->Redo();
    EXPECT_EQ(Chalk(*a).size(), 2u);
    EXPECT_EQ(Chalk(*b).size(), 1u);

    // Leaving the tool turns the shadow on, though it was off before the tool.
    view->SetTool(0);
    EXPECT_TRUE(GraphicOptions::Get().viewShadow);
    EXPECT_TRUE(RenderOptions::Get().shadows);
    GraphicOptions::Get().viewShadow = false;
    RenderOptions::Get().shadows = false;
}

TEST_F(ChalkToolTest, ClicksAndStrokesOffTheClothMakeNothingAndDeleteTakesBackStrokePoints)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    view->SetTool(27);
    auto* tool = dynamic_cast<AvatarWindowCreateChalkShapeAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const int steps = editor->curStackPos;
    const vec2 centre = Scene(draped[0]->GetMeshCentre3D());

    Click(centre);
    EXPECT_TRUE(tool->stroke.empty());
    Stroke({vec2(5.f, 5.f), vec2(60.f, 8.f)});
    EXPECT_TRUE(Chalk(*draped[0]).empty());
    EXPECT_EQ(editor->curStackPos, steps);

    // Delete in the middle of a stroke drops its last point.
    CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    view->OnMousePress(centre, centre);
    view->OnMouseMove(centre + vec2(20.f, 0.f));
    view->OnMouseMove(centre + vec2(40.f, 0.f));
    ASSERT_EQ(tool->stroke.size(), 3u);
    EXPECT_TRUE(tool->IsBusy());
    EXPECT_TRUE(tool->DeleteSelection());
    ASSERT_EQ(tool->stroke.size(), 2u);
    EXPECT_EQ(tool->stroke.back(), centre + vec2(20.f, 0.f));
    view->OnMouseRelease(centre + vec2(40.f, 0.f), centre, CurrentInputState::LeftButton);
    CurrentInputState::Get().buttons = 0;
    const std::vector<DummyShape2D*> made = Chalk(*draped[0]);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->m_PointList.size(), 2u);

    // Select all takes the chalk, and Delete with no stroke deletes the selection.
    tool->SelectAll();
    EXPECT_TRUE(made[0]->IsSelected());
    EXPECT_EQ(editor->curStackPos, steps + 2);
    tool->DeleteSelection();
    EXPECT_TRUE(Chalk(*draped[0]).empty());

    // The popup binding on empty cloth opens the background menu.
    Click(vec2(5.f, 5.f), CurrentInputState::RightButton);
    EXPECT_EQ(menus.backgroundMenus.size(), 1u);
}

TEST_F(ChalkToolTest, TheEditingToolHighlightsSelectsWithTheModifiersAndOpensTheChalkMenu)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    const vec3 c = draped[0]->GetMeshCentre3D();
    const Matrix4 placement = camera->GetPlacement();
    const vec3 right = Normalized3(placement.GetColumn(0));
    const vec3 upward = Normalized3(placement.GetColumn(1));
    view->SetTool(27);
    Stroke({Scene(c - right * 60.f + upward * 40.f), Scene(c + right * 60.f + upward * 40.f)});
    Stroke({Scene(c - right * 60.f - upward * 40.f), Scene(c + right * 60.f - upward * 40.f)});
    const std::vector<DummyShape2D*> made = Chalk(*draped[0]);
    ASSERT_EQ(made.size(), 2u);
    Library::DeselectAll();

    view->SetTool(37);
    auto* tool = dynamic_cast<AvatarWindowEditChalkShapeAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->tabTarget, 27);
    const vec2 onFirst = MiddleOf(*made[0]);
    const vec2 onSecond = MiddleOf(*made[1]);
    Hover(onFirst);
    EXPECT_EQ(tool->hoverShape, made[0]);
    EXPECT_TRUE(tool->IsBusy());
    Hover(vec2(5.f, 5.f));
    EXPECT_EQ(tool->hoverShape, nullptr);

    const int steps = editor->curStackPos;
    struct Case
    {
        const char* what;
        vec2 at;
        int modifiers;
        bool first;
        bool second;
        int records;
    };
    const Case cases[] = {
        {"click selects", onFirst, 0, true, false, 1},
        {"click on the selected one changes nothing", onFirst, 0, true, false, 0},
        {"Control on an unselected one changes nothing", onSecond, Qt::ControlModifier, true, false, 0},
        {"Shift adds", onSecond, Qt::ShiftModifier, true, true, 1},
        {"click on a selected one keeps the others", onSecond, 0, true, true, 0},
        {"Shift toggles off", onFirst, Qt::ShiftModifier, false, true, 1},
        {"Control takes out", onSecond, Qt::ControlModifier, false, false, 1},
        {"Shift and Control add", onFirst, Qt::ShiftModifier | Qt::ControlModifier, true, false, 1},
        {"a click on nothing empties the selection", vec2(5.f, 5.f), 0, false, false, 1},
    };
    int expected = steps;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Click(k.at, CurrentInputState::LeftButton, k.modifiers);
        expected += k.records;
        EXPECT_EQ(made[0]->IsSelected(), k.first);
        EXPECT_EQ(made[1]->IsSelected(), k.second);
        EXPECT_EQ(editor->curStackPos, expected);
    }

    // The menu on an unselected shape makes it the only one selected first.
    made[1]->Select();
    Click(onFirst, CurrentInputState::RightButton);
    ASSERT_EQ(menus.chalkMenus.size(), 1u);
    EXPECT_TRUE(made[0]->IsSelected());
    EXPECT_FALSE(made[1]->IsSelected());

    // The hovered shape is drawn wider over the cloth.
    Hover(onSecond);
    const QImage frame = DrawFrame();
    ASSERT_EQ(frame.size(), QSize(800, 600));
    frame.save(QDir::temp().filePath(QStringLiteral("chalk-edit.png")));
    EXPECT_NE(frame.pixelColor(static_cast<int>(onSecond.x), static_cast<int>(onSecond.y)), QColor(0, 127, 127));

    // Delete removes the selected chalk through the 2D editor.
    EXPECT_TRUE(tool->DeleteSelection());
    const std::vector<DummyShape2D*> left = Chalk(*draped[0]);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], made[1]);
}

} // namespace chalk_tools_test
