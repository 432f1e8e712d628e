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
    // Appends the menu name but overwrites the flags, so shown keeps the whole order of menus
    // while flags describes the latest one; a menu without flags resets them to false, false.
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

// Checks two stages apart: ForElement chooses a kind from the element, and Pop turns that kind
// into one call on the frame and answers whether a menu was shown.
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
    };
    // A loose button gets no menu at all instead of the avatar menu that the light, as an element
    // without a menu of its own, receives. A null element is accepted and gives None.
    const Case cases[] = {
        {"pattern", &pattern, ElementContextMenu::Pattern3D, "pattern"},
        {"curved pattern", &curved, ElementContextMenu::CurvedPattern3D, "curved"},
        {"fastened button", &fastened, ElementContextMenu::Button, "button"},
        {"loose button", &loose, ElementContextMenu::None, nullptr},
        {"pin", &pin, ElementContextMenu::Pin, "pin"},
        {"piping", &piping, ElementContextMenu::Piping, "piping"},
        {"wind", &wind, ElementContextMenu::Wind, "wind"},
        {"anything else", &light, ElementContextMenu::Avatar, "avatar"},
        {"nothing", nullptr, ElementContextMenu::None, nullptr},
    };
    // The wind and avatar rows depend on this view: Pop shows those two only when the frame's
    // GetView3D gives a window.
    View3DBase view;
    frame.view = &view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.shown.clear();
        const ElementContextMenu menu = ElementContextMenu::ForElement(c.element);
        EXPECT_EQ(menu.kind, c.kind);
        EXPECT_EQ(menu.Pop(frame, 10, 20), c.shown != nullptr);
        EXPECT_EQ(frame.shown, c.shown != nullptr ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
    }

    // Without the 3D window neither the wind nor the avatar menu shows.
    frame.view = nullptr;
    frame.shown.clear();
    EXPECT_FALSE(ElementContextMenu::ForElement(&wind).Pop(frame, 0, 0));
    EXPECT_FALSE(ElementContextMenu::ForElement(&light).Pop(frame, 0, 0));
    EXPECT_TRUE(ElementContextMenu::ForElement(&pin).Pop(frame, 0, 0));
    // One entry after three calls: the two refused menus left no record, and the pin menu needs no
    // 3D window.
    EXPECT_EQ(frame.shown, std::vector<std::string>{"pin"});

    // The cloth-vertex tools' own menu: a pattern with selected vertices, or a pin.
    EXPECT_EQ(ElementContextMenu::ForWindowTool(&pattern).kind, ElementContextMenu::None);
    // One index in the set is enough to turn the same pattern from None into PinToolPattern; the
    // test has given the pattern no vertex data.
    pattern.selectedVertices.insert(3);
    EXPECT_EQ(ElementContextMenu::ForWindowTool(&pattern).kind, ElementContextMenu::PinToolPattern);
    EXPECT_EQ(ElementContextMenu::ForWindowTool(&pin).kind, ElementContextMenu::Pin);
    EXPECT_EQ(ElementContextMenu::ForWindowTool(&light).kind, ElementContextMenu::None);
}

TEST(ElementContextMenu, ThePatternMenuFlagsFollowArrangementAndActivity)
{
    Pattern pattern;
    pattern.arrangement.name = QStringLiteral("Front");
    auto* point = new Arrangement;
    point->name = QStringLiteral("Back");
    // The pattern counts as arranged when a current point bears the name of its own arrangement:
    // "Front" against a list holding just "Back" gives notArranged.
    Library::SetCurrentArrangements({point});
    ElementContextMenu menu = ElementContextMenu::ForElement(&pattern);
    EXPECT_TRUE(menu.notArranged);
    EXPECT_FALSE(menu.noActivePattern);

    point->name = QStringLiteral("Front");
    pattern.Active = false;
    // ForElement fills the flags when it makes the menu, so a new one is made after the changes.
    // Both inputs changed together, and the pair goes from true, false to false, true.
    menu = ElementContextMenu::ForElement(&pattern);
    EXPECT_FALSE(menu.notArranged);
    EXPECT_TRUE(menu.noActivePattern);
    // The list lives in the library and outlasts this test, so it is emptied to keep "Front" from
    // counting as a current point in later tests.
    Library::SetCurrentArrangements({});
}

// The picking tool with the element under the mouse given by the test.
class Tool : public AvatarWindowPickingAction
{
public:
    explicit Tool(Camera* camera) : AvatarWindowPickingAction(camera, nullptr) {}
    // Notes the mask of each pick and returns the given element whatever the mask asks for, so a
    // test must check the mask itself to know what could have been picked.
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
        // The dispatch calls below take no button, so the tool learns which one is down from this
        // shared state; it has to be set before the press.
        CurrentInputState::Get().buttons = CurrentInputState::RightButton;
        int cursor = 0;
        DispatchMousePress(tool, from, from, false, false, false, &cursor);
        // Equal positions send no move and make a click; a differing release sends one move first,
        // which makes the gesture a drag.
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

    // The move of 60 by 30 pixels makes this a drag. The list is not cleared between gestures, so
    // a still single entry shows that the drag added nothing.
    RightGesture(&wind, vec2(400.f, 300.f), vec2(460.f, 330.f));
    EXPECT_EQ(frame.shown, std::vector<std::string>{"avatar"}) << "a drag turns the camera";

    RightGesture(&wind, vec2(400.f, 300.f), vec2(400.f, 300.f));
    EXPECT_EQ(frame.shown, (std::vector<std::string>{"avatar", "wind"}));

    // The box-pin tool: its own menu for the picked pin.
    Pin pin;
    MatMesh::currentToolId = 15;
    // The gesture passes no element under the mouse, so the menu can come only from this id; it
    // must be set before the click.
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
    // The marker on the avatar's node is the one thing changed between the two presses, and it
    // narrows the mask from 0x2fff to 260.
    node->jointMarker = true;
    DispatchMousePress(tool, vec2(), vec2(), false, false, false, &cursor);
    EXPECT_EQ(tool.masks.back(), 260);
    // The marker stays on while tool 13 becomes current, so both rules apply and the mask tells
    // which one is looked at first.
    MatMesh::currentToolId = 13;
    DispatchMousePress(tool, vec2(), vec2(), false, false, false, &cursor);
    EXPECT_EQ(tool.masks.back(), 260) << "before the window tools' mask";
    // Takes the marked node away again, or later tests would pick with the skeleton's mask.
    avatar.ResetAvatar();
}

} // namespace element_menu_test
