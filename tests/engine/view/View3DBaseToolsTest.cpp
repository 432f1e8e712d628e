// The 3D view's tools: switching by tool id, mouse input to the tool and the camera navigation,
// the context menu, and the cloth display mode.
#include "engine/cloth/ClothController.h"
#include "engine/cloth/StressMapSettings.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/view/AvatarWindowAction.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "engine/view/View3DBase.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>

#include <functional>
#include <string>
#include <vector>

using namespace Velira;

namespace view_tools_test {

// Every tool the fake factory makes: a picking tool that records what the view tells it.
class FakeTool : public AvatarWindowAction, public AvatarWindowPickingBase
{
public:
    explicit FakeTool(int id, std::vector<std::string>& log) : id(id), log(log) {}
    void CancelOperation() override { log.push_back("cancel " + std::to_string(id)); }
    void ResetState() override { log.push_back("reset"); }
    void UpdatePickCenter(Element* /*element*/) override { log.push_back("pivot " + std::to_string(GetPickedId())); }
    void SetGizmoMode(int mode) override { gizmoMode = mode; }
    bool ShowsGizmoOnHover() const override { return showsGizmoOnHover; }
    void ShowGizmo(bool show) override { log.push_back(show ? "show gizmo" : "hide gizmo"); }
    void SetTabTarget(int previous) override { log.push_back("tab from " + std::to_string(previous)); }
    bool MousePress(const vec2& position, const vec2&, bool doubleClick, bool shift, bool, int* cursor) override
    {
        log.push_back(std::string(doubleClick ? "double " : "") + "press " + std::to_string(int(position.x)) +
                      (shift ? " shift" : ""));
        *cursor = 3;
        handled = takesGestures;
        return true;
    }
    bool MouseMove(const vec2& position, bool shift, bool, int*) override
    {
        log.push_back("move " + std::to_string(int(position.x)) + "," + std::to_string(int(position.y)) +
                      (shift ? " shift" : ""));
        return true;
    }
    bool MouseRelease(const vec2&, const vec2&, int* cursor) override
    {
        log.push_back("release");
        *cursor = 0;
        handled = takesGestures;
        return false;
    }

    int id;
    int kind = 0;
    int gizmoMode = -1;
    bool showsGizmoOnHover = false;
    bool takesGestures = false;
    std::vector<std::string>& log;
};

// The input tests read the bindings the program's preset publishes: the tests publish theirs.
void PublishBindings(const AVPreset& preset)
{
    static ViewControlBindings bindings;
    bindings = ViewControlBindings();
    bindings.AVPanning_key1 = preset.panningKey1;
    bindings.AVZoom_key1 = preset.zoomKey1;
    bindings.AVRotation_key1 = preset.rotationKey1;
    bindings.AVPopupMenu_key1 = preset.popupMenuKey1;
    bindings.AxisMovementKey = preset.axisMovementKey;
    bindings.AVPanning_mouse = preset.panningMouse;
    bindings.AVPanning_sub_mouse = preset.panningSubMouse;
    InstallViewControlBindings(&bindings);
}

class Frame : public MainFrameBase
{
public:
    void ShowButtonTab() override { tabs.push_back("button"); }
    void ShowButtonholeTab() override { tabs.push_back("buttonhole"); }
    void ShowGeneralTab() override { tabs.push_back("general"); }
    void ShowViewContextMenu(int x, int y) override { menus.push_back({x, y}); }
    void RefreshObjectTreeSelection() override { ++treeRefreshes; }
    std::vector<std::string> tabs;
    std::vector<std::pair<int, int>> menus;
    int treeRefreshes = 0;
};

// The view with the window scene's tool table: every id the scene does not handle itself gets a
// fake tool; the measure and avatar-tape families change kind in place.
class View : public View3DBase
{
public:
    void Redraw(bool force) override { ++(force ? forced : unforced); }
    std::unique_ptr<AvatarWindowAction> CreateTool(int id) override
    {
        if (id == 1 || (id >= 7 && id <= 11) || id == 28 || id > 37)
            return nullptr;
        ++created;
        auto tool = std::make_unique<FakeTool>(id, log);
        tool->kind = id;
        return tool;
    }
    bool ChangeToolKind(AvatarWindowAction& tool, int id) override
    {
        auto* fake = dynamic_cast<FakeTool*>(&tool);
        const auto family = [](int i) { return i >= 2 && i <= 5 ? 0 : (i >= 29 && i <= 31 ? 1 : -1); };
        if (fake == nullptr || family(fake->id) != family(id))
            return false;
        fake->kind = id;
        return true;
    }
    int GetEditorMode() const override { return editorMode; }
    void SetEditorMode(int mode) override { editorMode = mode; }

    int forced = 0;
    int unforced = 0;
    int created = 0;
    int editorMode = 35;
    std::vector<std::string> log;
};

class ViewToolsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view.mainFrame = &frame;
        // The program's defaults: middle button pans, right button rotates and opens the menu.
        AVPreset& preset = AVPreset::Program();
        preset = AVPreset();
        preset.panningMouse = preset.panningSubMouse = CurrentInputState::MiddleButton;
        preset.rotationMouse = preset.popupMenuMouse = CurrentInputState::RightButton;
        PublishBindings(preset);
    }
    void TearDown() override
    {
        view.currentTool.reset();
        MatMesh::currentToolId = 0;
        View3DBase::showMeasures = View3DBase::showAvatarTapes = false;
        View3DBase::composingMultiviewSnapshot = false;
        CurrentInputState::Get() = CurrentInputState();
        AVPreset::Program() = AVPreset();
        InstallViewControlBindings(nullptr);
        Library::SetClothController(nullptr);
    }
    FakeTool* Tool() const { return dynamic_cast<FakeTool*>(view.currentTool.get()); }

    Frame frame;
    View view;
    View& tools = view;
};

TEST_F(ViewToolsTest, EachToolIdMakesItsToolSetsItsSwitchesEditorModeAndPropertyTab)
{
    struct Case
    {
        int id;
        bool tool;
        bool measures;
        bool tapes;
        int editorMode; // from 35
        const char* tab;
    };
    const Case cases[] = {
        {2, true, true, false, 9, "general"},       {21, true, false, true, 9, "general"},
        {30, true, false, true, 9, "general"},      {13, true, false, false, 35, "general"},
        {16, true, false, false, 38, "general"},    {23, true, false, false, 44, "button"},
        {24, true, false, false, 45, "buttonhole"}, {25, true, false, false, 9, "button"},
        {26, true, false, false, 46, "button"},     {1, false, false, false, 9, "general"},
        {9, false, false, false, 9, "general"},     {99, false, false, false, 9, "general"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        view.currentTool.reset();
        MatMesh::currentToolId = -1;
        View3DBase::showMeasures = View3DBase::showAvatarTapes = false;
        tools.editorMode = 35;
        frame.tabs.clear();
        view.buttonsPressed = {true, true, true, true};
        view.SetTool(c.id);
        EXPECT_EQ(MatMesh::currentToolId, c.id);
        ASSERT_EQ(view.currentTool != nullptr, c.tool);
        if (c.tool) {
            EXPECT_EQ(Tool()->id, c.id);
        }
        EXPECT_EQ(View3DBase::showMeasures, c.measures);
        EXPECT_EQ(View3DBase::showAvatarTapes, c.tapes);
        EXPECT_EQ(tools.editorMode, c.editorMode);
        EXPECT_EQ(frame.tabs, std::vector<std::string>{c.tab});
        EXPECT_EQ(view.buttonsPressed, (std::array<bool, 4>{}));
    }
}

TEST_F(ViewToolsTest, TheCurrentToolStaysAMeasureToolChangesKindAndThePickSurvivesTheSwitch)
{
    view.SetTool(3);
    FakeTool* measure = Tool();
    measure->SetPickedId(42);
    view.SetTool(3);
    EXPECT_EQ(Tool(), measure);
    view.SetTool(4);
    EXPECT_EQ(Tool(), measure) << "a measure tool only changes its kind";
    EXPECT_EQ(measure->kind, 4);
    EXPECT_EQ(tools.created, 1);
    EXPECT_TRUE(View3DBase::showMeasures);

    // Another tool: a new object that takes over the picked element and the gizmo space.
    view.gizmoSpace = 2;
    view.SetTool(0);
    ASSERT_NE(Tool(), nullptr);
    EXPECT_EQ(Tool()->id, 0);
    EXPECT_EQ(Tool()->GetPickedId(), 42u);
    EXPECT_EQ(Tool()->gizmoMode, 2);
    EXPECT_FALSE(View3DBase::showMeasures);
    EXPECT_EQ(tools.log.back(), "cancel 0");
}

// The button tool placed a button, then the 2D window's editing tool was chosen: the button entry
// stays checked (the 3D tool is still the button tool), and choosing it again gives the 2D window the
// button mode back without making the tool anew. A tool of no 2D mode leaves the 2D window's tool.
TEST_F(ViewToolsTest, AToolChosenAgainGivesThe2DWindowItsModeBack)
{
    for (const auto& [id, mode] : {std::pair{23, 44}, std::pair{24, 45}, std::pair{26, 46}, std::pair{3, 9}}) {
        SCOPED_TRACE(id);
        view.currentTool.reset();
        MatMesh::currentToolId = -1;
        tools.editorMode = 9;
        view.SetTool(id);
        const FakeTool* chosen = Tool();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(tools.editorMode, mode);
        tools.editorMode = 9;
        const int created = tools.created;
        view.SetTool(id);
        EXPECT_EQ(Tool(), chosen) << "the same tool";
        EXPECT_EQ(tools.created, created);
        EXPECT_EQ(tools.editorMode, mode);
    }
}

TEST_F(ViewToolsTest, APlainHoverOfTheMoveToolShowsItsGizmoOtherMovesReachTheTool)
{
    constexpr int kShift = CurrentInputState::Shift;
    constexpr int kControl = CurrentInputState::Control;
    constexpr int kLeft = CurrentInputState::LeftButton;
    struct Case
    {
        int modifiers;
        int buttons;
        int rotationKeys;
        bool showsOnHover;
        int toolId;
        int cursor;
        const char* expected;
    };
    const Case cases[] = {
        {0, kLeft, 0, true, 0, 0, "show gizmo"},
        {kControl, kLeft, kShift, true, 0, 0, "show gizmo"},
        {kShift, kLeft, kShift, true, 0, 0, "move 5,6 shift"}, // Shift is the rotation binding
        {0, kLeft | CurrentInputState::RightButton, 0, true, 0, 0, "move 5,6"},
        {0, kLeft, 0, false, 0, 0, "move 5,6"}, // the gizmo shows its handles anyway
        {0, kLeft, 0, true, 17, 0, "move 5,6"}, // not the move tool's id
        {0, kLeft, 0, true, 0, 3, "move 5,6"},  // rotating
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + " " + std::to_string(&c - cases));
        view.currentTool = std::make_unique<FakeTool>(0, tools.log);
        Tool()->showsGizmoOnHover = c.showsOnHover;
        MatMesh::currentToolId = c.toolId;
        view.interactionMode = c.cursor;
        AVPreset::Program().rotationKey1 = c.rotationKeys;
        PublishBindings(AVPreset::Program());
        CurrentInputState::Get().modifiers = c.modifiers;
        CurrentInputState::Get().buttons = c.buttons;
        tools.log.clear();
        view.unforced = 0;
        view.OnMouseMove(vec2(5.f + static_cast<float>(&c - cases), 6.f));
        view.OnMouseMove(vec2(5.f, 6.f));
        EXPECT_EQ(tools.log.back(), c.expected);
        // Each move that reached the tool or showed the gizmo is drawn; the first case's second move
        // repeats its first and is ignored.
        EXPECT_EQ(view.unforced, &c == cases ? 1 : 2);
    }
}

TEST_F(ViewToolsTest, MovesWithinTheJitterOfAPressNeverReachTheTool)
{
    view.currentTool = std::make_unique<FakeTool>(0, tools.log);
    CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    view.OnMousePress(vec2(100.f, 100.f), vec2());
    for (const vec2 jitter : {vec2(102.f, 100.f), vec2(98.f, 102.f), vec2(101.f, 97.5f)})
        view.OnMouseMove(jitter);
    EXPECT_EQ(tools.log, std::vector<std::string>{"press 100"});
    // Three pixels down leaves the jitter; from then on every move counts.
    view.OnMouseMove(vec2(100.f, 103.f));
    view.OnMouseMove(vec2(100.f, 102.f));
    EXPECT_EQ(tools.log, (std::vector<std::string>{"press 100", "move 100,103", "move 100,102"}));

    // Without a held button there is no jitter.
    view.OnMouseRelease(vec2(), vec2(), CurrentInputState::LeftButton);
    CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    view.OnMousePress(vec2(50.f, 50.f), vec2());
    CurrentInputState::Get().buttons = 0;
    view.OnMouseMove(vec2(51.f, 50.f));
    EXPECT_EQ(tools.log.back(), "move 51,50");
}

TEST_F(ViewToolsTest, ARightReleaseThatNoToolTookOpensTheContextMenu)
{
    view.currentTool = std::make_unique<FakeTool>(0, tools.log);
    const auto rightClick = [&](vec2 screen) {
        CurrentInputState::Get().buttons = CurrentInputState::RightButton;
        view.OnMousePress(vec2(10.f, 20.f), screen);
        view.OnMouseRelease(vec2(10.6f, 20.2f), screen, CurrentInputState::RightButton);
    };
    rightClick(vec2(310.f, 420.f));
    EXPECT_EQ(view.interactionMode, 0);
    ASSERT_EQ(frame.menus.size(), 1u);
    EXPECT_EQ(frame.menus[0], std::make_pair(310, 420));
    EXPECT_EQ(CurrentInputState::Get().buttons, 0) << "the released button leaves the input state";
    EXPECT_EQ(view.buttonsPressed, (std::array<bool, 4>{}));

    // A tool that takes the gesture, a snapshot being composed and the real-scale view give no menu.
    Tool()->takesGestures = true;
    rightClick(vec2());
    Tool()->takesGestures = false;
    View3DBase::composingMultiviewSnapshot = true;
    rightClick(vec2());
    View3DBase::composingMultiviewSnapshot = false;
    view.GetCurrentCamera()->projectionMode = Camera::OrthographicWidth;
    rightClick(vec2());
    EXPECT_EQ(frame.menus.size(), 1u);

    // A release whose press the view never saw is ignored and clears the pressed flags.
    view.GetCurrentCamera()->projectionMode = Camera::Perspective;
    view.buttonsPressed = {false, false, true, true};
    tools.log.clear();
    CurrentInputState::Get().buttons = CurrentInputState::RightButton;
    view.OnMouseRelease(vec2(), vec2(), CurrentInputState::RightButton);
    EXPECT_TRUE(tools.log.empty());
    EXPECT_EQ(frame.menus.size(), 1u);
    EXPECT_EQ(view.buttonsPressed, (std::array<bool, 4>{}));

    // Without a tool the handlers still redraw.
    view.currentTool.reset();
    view.unforced = 0;
    CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    view.OnMousePress(vec2(), vec2());
    view.OnMouseMove(vec2(30.f, 30.f));
    EXPECT_EQ(view.unforced, 1);
}

TEST_F(ViewToolsTest, AReleaseWithAnotherNavigationButtonHeldRestartsNavigationFromTheCamera)
{
    view.currentTool = std::make_unique<FakeTool>(0, tools.log);
    CurrentInputState::Get().buttons = CurrentInputState::RightButton | CurrentInputState::MiddleButton;
    view.OnMousePress(vec2(10.f, 10.f), vec2());
    view.GetCurrentCamera()->RotateAboutAxis(0.5f, vec3(), vec3(0.f, 1.f, 0.f));
    view.OnMouseRelease(vec2(40.f, 50.f), vec2(), CurrentInputState::RightButton);
    EXPECT_EQ(CurrentInputState::Get().buttons, CurrentInputState::MiddleButton);
    EXPECT_EQ(Tool()->pressPosition, vec2(40.f, 50.f));
    EXPECT_EQ(Tool()->lastPosition, vec2(40.f, 50.f));
    EXPECT_EQ(Tool()->cameraSnapshot, view.GetCurrentCamera()->GetViewMatrix());
}

TEST_F(ViewToolsTest, TabSwitchesToTheToolsTabTargetWhichLearnsThePreviousTool)
{
    view.SetTool(17);
    tools.log.clear();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(view.OnKeyPress(tab));
    EXPECT_EQ(MatMesh::currentToolId, 0);
    EXPECT_EQ(tools.log.back(), "tab from 17");
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(view.OnKeyPress(other));
    EXPECT_EQ(MatMesh::currentToolId, 0);
}

TEST_F(ViewToolsTest, TheChalkToolSwitchesChalkOnAndTheDisplayModeReachesTheController)
{
    ClothController cloth;
    Library::SetClothController(&cloth);
    cloth.displayFlags[ClothControllerDisplayState::ChalkShown] = 0;
    view.SetTool(27);
    EXPECT_TRUE(cloth.IsShown(ClothControllerDisplayState::ChalkShown));

    view.buttonsPressed = {true, false, true, false};
    tools.log.clear();
    view.unforced = 0;
    view.SetClothDisplayMode(7);
    EXPECT_EQ(cloth.displayMode, 7);
    EXPECT_EQ(view.buttonsPressed, (std::array<bool, 4>{}));
    EXPECT_EQ(tools.log, std::vector<std::string>{"cancel 27"});
    EXPECT_EQ(frame.treeRefreshes, 1);
    EXPECT_EQ(view.unforced, 1) << "the new display is drawn";
}

// The scene commands that change what the window shows without the tick's help draw a frame.
TEST_F(ViewToolsTest, SceneCommandsThatChangeThePictureAskForAFrame)
{
    view.currentTool = std::make_unique<FakeTool>(0, tools.log);
    Pattern piece;
    piece.selectedVertices.insert(0);
    ASSERT_TRUE(piece.IsSelected());
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"deselect all", [&] { view.DeselectAllWithUndo(); }},
        {"remove the cloth", [&] { view.RemoveCloth(); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        view.unforced = view.forced = 0;
        command();
        EXPECT_GE(view.unforced + view.forced, 1);
    }
    EXPECT_FALSE(piece.IsSelected());
}

// A display-mode command through the tool: the view and the controller take the mode, the map
// modes choose the program's map kind, and the mode is the one the default tool returns to.
TEST_F(ViewToolsTest, TheToolsDisplayModeChoosesTheMapKindOfTheMapModes)
{
    struct ViewFrame : Frame
    {
        View3DBase* GetView3D() override { return view; }
        View3DBase* view = nullptr;
    } viewFrame;
    viewFrame.view = &view;
    ScopedService<MainFrameBase> frameSlot(&viewFrame);
    ClothController cloth;
    Library::SetClothController(&cloth);
    view.currentTool = std::make_unique<FakeTool>(0, tools.log);
    StressMapSettings& maps = StressMapSettings::Current();
    const qint32 kindBefore = maps.mapKind;
    struct Case
    {
        int mode;
        qint32 mapKind;
    };
    const Case cases[] = {{7, 1}, {6, 0}, {2, 0}, {8, 2}, {0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        view.currentTool->SetClothDisplayMode(c.mode);
        EXPECT_EQ(cloth.displayMode, c.mode);
        EXPECT_EQ(cloth.secondDisplayMode, c.mode);
        EXPECT_EQ(maps.mapKind, c.mapKind);
    }
    maps.mapKind = kindBefore;
}

// A piping's strip: a pattern the pick never falls back to.
class Strip : public Pattern
{
public:
    bool IsSpecialPattern() const override { return true; }
};

TEST_F(ViewToolsTest, AfterTheClothChangedThePickStaysOrFallsBackToASelectedPattern)
{
    ClothController cloth;
    Library::SetClothController(&cloth);
    Pattern kept, gone, selected;
    Strip strip;
    // A pattern counts as selected while it has selected vertices.
    strip.selectedVertices.insert(0);
    selected.selectedVertices.insert(0);
    view.currentTool = std::make_unique<FakeTool>(0, tools.log);
    const auto id = [](const Element& e) { return e.id; };

    cloth.patterns.push_back(&kept);
    Tool()->SetPickedId(id(kept));
    view.RevalidatePick();
    EXPECT_EQ(tools.log, std::vector<std::string>{"pivot " + std::to_string(id(kept))});

    // The picked pattern left the cloth: the first selected pattern that is no strip takes over.
    cloth.patterns.clear();
    cloth.patterns.push_back(&strip);
    cloth.patterns.push_back(&selected);
    Tool()->SetPickedId(id(gone));
    tools.log.clear();
    view.RevalidatePick();
    EXPECT_EQ(Tool()->GetPickedId(), id(selected));
    EXPECT_EQ(tools.log.back(), "pivot " + std::to_string(id(selected)));

    // Nothing selected: a tool that lost its pattern forgets its pick, a pick of nothing stays.
    selected.Deselect();
    for (const auto& [picked, lost] : {std::pair{id(gone), true}, std::pair{0u, false}}) {
        Tool()->SetPickedId(picked);
        tools.log.clear();
        view.RevalidatePick();
        EXPECT_EQ(Tool()->GetPickedId(), picked);
        EXPECT_EQ(tools.log.back() == "reset", lost) << picked;
    }
    cloth.patterns.clear();
}

} // namespace view_tools_test
