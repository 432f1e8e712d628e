// The context menus of the 3D picking tool: which menu each kind of element opens, with the
// pattern menu's flags, what the menus hold, that a right click (not a right drag) opens them
// through the main frame, and a pin entry carried out as one undo step on the wired editor.
#include "engine/tools/ElementContextMenu.h"
#include "ToolInputTest.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/project/WindowlessScene.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/wind/WindController.h"
#include "engine/tools/AvatarWindowPickingAction.h"
#include "engine/view/View3DBase.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Velira;

namespace element_menu_test {

// The main window's side: which menu it was asked to pop, with the flags.
class RecordingFrame : public MainFrameBase
{
public:
    void Show3DPatternMenu(int, int, bool notArranged, bool noActive) override
    {
        Record("pattern", notArranged, noActive);
    }
    void ShowCurvedPatternMenu(int, int, bool notArranged, bool noActive) override
    {
        Record("curved", notArranged, noActive);
    }
    void ShowEditClothMenu(int, int) override { Record("pin tool"); }
    void ShowPinMenu(int, int) override { Record("pin"); }
    void ShowPipingMenu(int, int) override { Record("piping"); }
    void ShowButtonMenu(int, int) override { Record("button"); }
    void ShowWindMenu(int, int) override { Record("wind"); }
    void ShowAvatarMenu(int, int) override { Record("avatar"); }
    View3DBase* GetView3D() override { return view; }
    void Record(const std::string& menu, bool first = false, bool second = false)
    {
        shown.push_back(menu);
        flags = {first, second};
    }
    std::vector<std::string> shown;
    std::pair<bool, bool> flags;
    View3DBase* view = nullptr;
};

class Button : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh* /*mesh*/) override {}
    void SelectPlacement(int /*index*/) override {}
};

std::vector<QString> Names(const std::vector<ElementContextMenu::Entry>& entries)
{
    std::vector<QString> names;
    for (const auto& entry : entries)
        names.push_back(entry.IsSeparator() ? QStringLiteral("|") : entry.objectName);
    return names;
}

const ElementContextMenu::Entry* Find(const std::vector<ElementContextMenu::Entry>& entries, const char* name)
{
    for (const auto& entry : entries) {
        if (entry.objectName == QLatin1String(name))
            return &entry;
        if (const auto* inner = Find(entry.children, name))
            return inner;
    }
    return nullptr;
}

TEST(ElementContextMenu, EachKindOfElementOpensItsMenu)
{
    RecordingFrame frame;
    Pattern pattern;
    CurvedPattern curved;
    Button fastened;
    fastened.fastened = true;
    Button loose;
    Pin pin;
    Piping piping;
    WindController wind;
    Light light(vec4(0.f, 0.f, 0.f, 1.f), vec4(1.f, 1.f, 1.f, 1.f), vec4(1.f, 1.f, 1.f, 1.f), vec4(1.f, 1.f, 1.f, 1.f),
                false, false);
    struct Case
    {
        const char* name;
        Element* element;
        ElementContextMenu::Kind kind;
        const char* shown; // none for no menu
        const char* firstEntry;
    };
    const Case cases[] = {
        {"pattern", &pattern, ElementContextMenu::Pattern3D, "pattern", "action_3DGarment_Pattern_Menu"},
        {"curved pattern", &curved, ElementContextMenu::CurvedPattern3D, "curved", "action_3DGarment_Pattern_Menu"},
        {"fastened button", &fastened, ElementContextMenu::Button, "button", "actionButton_Unlock"},
        {"loose button", &loose, ElementContextMenu::None, nullptr, nullptr},
        {"pin", &pin, ElementContextMenu::Pin, "pin", "actionRemove_Pin"},
        {"piping", &piping, ElementContextMenu::Piping, "piping", "action_DeletePiping"},
        {"wind", &wind, ElementContextMenu::Wind, "wind", "actionActivate_Wind"},
        {"anything else", &light, ElementContextMenu::Avatar, "avatar", "actionClear_Avatar"},
        {"nothing", nullptr, ElementContextMenu::None, nullptr, nullptr},
    };
    View3DBase view;
    frame.view = &view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.shown.clear();
        const ElementContextMenu menu = ElementContextMenu::ForElement(c.element);
        EXPECT_EQ(menu.kind, c.kind);
        EXPECT_EQ(menu.Pop(frame, 10, 20), c.shown != nullptr);
        EXPECT_EQ(frame.shown, c.shown != nullptr ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
        const auto entries = menu.Entries(false);
        if (c.firstEntry == nullptr) {
            EXPECT_TRUE(entries.empty());
        } else {
            ASSERT_FALSE(entries.empty());
            EXPECT_EQ(entries.front().objectName, QLatin1String(c.firstEntry));
        }
    }

    // Without the 3D window neither the wind nor the avatar menu shows.
    frame.view = nullptr;
    frame.shown.clear();
    EXPECT_FALSE(ElementContextMenu::ForElement(&wind).Pop(frame, 0, 0));
    EXPECT_FALSE(ElementContextMenu::ForElement(&light).Pop(frame, 0, 0));
    EXPECT_TRUE(ElementContextMenu::ForElement(&pin).Pop(frame, 0, 0));
    EXPECT_EQ(frame.shown, std::vector<std::string>{"pin"});

    // The cloth-vertex tools' own menu: a pattern with selected vertices, or a pin.
    EXPECT_EQ(ElementContextMenu::ForWindowTool(&pattern).kind, ElementContextMenu::None);
    pattern.selectedVertices.insert(3);
    EXPECT_EQ(ElementContextMenu::ForWindowTool(&pattern).kind, ElementContextMenu::PinToolPattern);
    EXPECT_EQ(ElementContextMenu::ForWindowTool(&pin).kind, ElementContextMenu::Pin);
    EXPECT_EQ(ElementContextMenu::ForWindowTool(&light).kind, ElementContextMenu::None);
    EXPECT_EQ(
        Names(ElementContextMenu{ElementContextMenu::PinToolPattern}.Entries(false)),
        (std::vector<QString>{"actionCreate_Pin", "|", "actionRoll_Up_Horizontally", "actionRoll_Up_Vertically"}));
}

TEST(ElementContextMenu, ThePatternMenuFlagsFollowArrangementAndActivity)
{
    Pattern pattern;
    pattern.arrangement.name = QStringLiteral("Front");
    auto* point = new Arrangement;
    point->name = QStringLiteral("Back");
    Library::SetCurrentArrangements({point});
    ElementContextMenu menu = ElementContextMenu::ForElement(&pattern);
    EXPECT_TRUE(menu.notArranged);
    EXPECT_FALSE(menu.noActivePattern);
    std::vector<ElementContextMenu::Entry> entries = menu.Entries(false);
    EXPECT_FALSE(Find(entries, "actionFlip_Wrap_Direction")->enabled);
    EXPECT_FALSE(Find(entries, "actionReverse_arrange_Vertically")->enabled);
    EXPECT_TRUE(Find(entries, "actionReset_To_2D_Arrangement")->enabled);
    ASSERT_NE(Find(entries, "actionRemove_All_Pins_on_Selected_Patterns"), nullptr) << "the Pin sub-menu";

    point->name = QStringLiteral("Front");
    pattern.Active = false;
    menu = ElementContextMenu::ForElement(&pattern);
    EXPECT_FALSE(menu.notArranged);
    EXPECT_TRUE(menu.noActivePattern);
    entries = menu.Entries(false);
    EXPECT_TRUE(Find(entries, "actionFlip_Wrap_Direction")->enabled);
    EXPECT_FALSE(Find(entries, "actionReset_To_2D_Arrangement")->enabled);
    EXPECT_FALSE(Find(entries, "actionInitialize_Selected_Pattern_Arrangement")->enabled);

    // The animation variant holds no arrangement entries.
    EXPECT_EQ(Find(menu.Entries(true), "actionFlip_Wrap_Direction"), nullptr);
    EXPECT_NE(Find(menu.Entries(true), "actionShow_All_Patterns_in_Window"), nullptr);
    Library::SetCurrentArrangements({});
}

// The picking tool with the element under the mouse given by the test.
class Tool : public AvatarWindowPickingAction
{
public:
    explicit Tool(Camera* camera) : AvatarWindowPickingAction(camera, nullptr) {}
    Element* PickElement(const vec2&, int mask, bool, bool, bool, float, float, Camera*) override
    {
        masks.push_back(mask);
        return under;
    }
    Element* under = nullptr;
    std::vector<int> masks;
};

class ToolMenuTest : public ToolInputTest
{
protected:
    void SetUp() override
    {
        ToolInputTest::SetUp();
        frame.view = &view;
    }
    // A right-button gesture from the press position to the release position.
    void RightGesture(Element* under, const vec2& from, const vec2& to)
    {
        tool.under = under;
        CurrentInputState::Get().buttons = CurrentInputState::RightButton;
        int cursor = 0;
        DispatchMousePress(tool, from, from, false, false, false, &cursor);
        if (to != from)
            DispatchMouseMove(tool, to, false, false, &cursor);
        DispatchMouseRelease(tool, to, to, &cursor);
    }

    Tool tool{&camera};
    View3DBase view;
    RecordingFrame frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
};

TEST_F(ToolMenuTest, ARightClickOpensTheMenuOfTheElementUnderTheMouseAndARightDragNone)
{
    Light light(vec4(0.f, 0.f, 0.f, 1.f), vec4(1.f, 1.f, 1.f, 1.f), vec4(1.f, 1.f, 1.f, 1.f), vec4(1.f, 1.f, 1.f, 1.f),
                false, false);
    WindController wind;
    RightGesture(&light, vec2(400.f, 300.f), vec2(400.f, 300.f));
    EXPECT_EQ(frame.shown, std::vector<std::string>{"avatar"});
    EXPECT_TRUE(light.IsSelected()) << "the click selects what it opens the menu for";
    EXPECT_EQ(tool.masks.back(), 0x2fff);

    RightGesture(&wind, vec2(400.f, 300.f), vec2(460.f, 330.f));
    EXPECT_EQ(frame.shown, std::vector<std::string>{"avatar"}) << "a drag turns the camera";

    RightGesture(&wind, vec2(400.f, 300.f), vec2(400.f, 300.f));
    EXPECT_EQ(frame.shown, (std::vector<std::string>{"avatar", "wind"}));

    // The box-pin tool: its own menu for the picked pin.
    Pin pin;
    MatMesh::currentToolId = 15;
    tool.SetPickedId(pin.id);
    RightGesture(nullptr, vec2(400.f, 300.f), vec2(400.f, 300.f));
    EXPECT_EQ(tool.masks.back(), 133);
    EXPECT_EQ(frame.shown.back(), "pin");
}

TEST_F(ToolMenuTest, WithTheSkeletonShownAClickPicksJointsAndHandlesOnly)
{
    Avatar& avatar = Library::GetAvatar();
    avatar.ResetAvatar();
    auto* node = new Transformer3D(QStringLiteral("Avatar"));
    avatar.SetAvatarNode(node);
    CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    int cursor = 0;
    DispatchMousePress(tool, vec2(), vec2(), false, false, false, &cursor);
    EXPECT_EQ(tool.masks.back(), 0x2fff);
    node->jointMarker = true;
    DispatchMousePress(tool, vec2(), vec2(), false, false, false, &cursor);
    EXPECT_EQ(tool.masks.back(), 260);
    MatMesh::currentToolId = 13;
    DispatchMousePress(tool, vec2(), vec2(), false, false, false, &cursor);
    EXPECT_EQ(tool.masks.back(), 260) << "before the window tools' mask";
    avatar.ResetAvatar();
}

// The menu's pin entry removes the selected pin as one step of the wired editor's stack.
TEST(ElementContextMenuWired, DeletingTheSelectedPinIsOneUndoStep)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    VeliraTest::RecordingMessageBoxService boxes;
    Fabric fabric;
    std::unique_ptr<Pattern> piece = ClothGarmentTest::GridPiece(5, 3, 40.f, 20.f);
    piece->SetFabric(&fabric);
    ++piece->referCount;
    editor->patterns.push_back(piece.get());
    {
        SceneGraphTest::WindowlessScene scene;
        std::vector<Mesh*> bodies;
        scene.CollectCollisionMeshes(bodies);
        ClothController* cloth = scene.BuildGarmentCloth(*editor, bodies, true);
        ASSERT_NE(cloth, nullptr);
        cloth->CreatePinsAtVertices({{0, 6}});
        ASSERT_EQ(piece->Pins->size(), 1u);
        Pin* pin = (*piece->Pins)[0];
        pin->Select();
        const std::size_t records = editor->undoStack.size();

        EXPECT_FALSE(ElementContextMenu::Run(QStringLiteral("actionZoom_to_Selected"))) << "the window's own";
        EXPECT_EQ(editor->undoStack.size(), records);
        EXPECT_TRUE(ElementContextMenu::Run(QStringLiteral("actionRemove_Pin")));
        EXPECT_TRUE(piece->Pins->empty());
        EXPECT_EQ(editor->undoStack.size(), records + 1);
        editor->Undo();
        ASSERT_EQ(piece->Pins->size(), 1u);
        EXPECT_EQ((*piece->Pins)[0], pin);
        editor->Redo();
        EXPECT_TRUE(piece->Pins->empty());

        editor->RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
    }
    editor->patterns.clear();
    --piece->referCount;
}

} // namespace element_menu_test
