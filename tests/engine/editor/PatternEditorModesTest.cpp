#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/editor/PatternEditor.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Velira;

namespace {

struct TabFrame : MainFrameBase
{
    void ShowSewingStyleTab() override { tabs += 'S'; }
    void ShowFabricTab() override { tabs += 'F'; }
    std::string tabs;
};

struct CountingTool : PatternWindowAction
{
    explicit CountingTool(int& deleted) : deleted(deleted) {}
    ~CountingTool() override { ++deleted; }
    void MousePress(const vec2&, bool, int, int*) override {}
    bool MouseMove(const vec2&, bool, int, int*, bool*) override { return false; }
    void MouseRelease(const vec2&, const vec2&, int*) override {}
    bool KeyPress(QKeyEvent&, int*) override { return false; }
    bool KeyRelease(QKeyEvent&, int*) override { return false; }
    void Draw() override {}
    int& deleted;
};

// Sets the program-wide input for the length of a test and restores it afterwards.
struct InputScope
{
    InputScope(int modifiers, int buttons) : saved(CurrentInputState::Get())
    {
        CurrentInputState::Get().modifiers = modifiers;
        CurrentInputState::Get().buttons = buttons;
    }
    ~InputScope() { CurrentInputState::Get() = saved; }
    CurrentInputState saved;
};

} // namespace

// Each mode change sets the display switches, the object-browser page and the drawing options of
// its mode; the tool object and a half-done interaction are gone.
TEST(PatternEditorModes, EachModeSetsItsSwitchesPageAndDrawingOptions)
{
    struct Case
    {
        int mode;
        bool seamLines, stitches;
        char tab;
        std::uint32_t pointBits; // bits 2, 3 and 8 after the change
    };
    const Case cases[] = {
        {EditMode::SegmentSewing, true, true, 'S', 0x4},    {EditMode::SeamModify, true, true, 'S', 0x4},
        {EditMode::PastePlacement, false, false, 'F', 0x4}, {EditMode::FreeStitching, false, true, 'S', 0x4},
        {EditMode::EditStitch, true, true, 'S', 0x4},       {EditMode::SeamLineStitching, true, true, 'S', 0x4},
        {EditMode::CreatePattern, false, false, 'F', 0xC},  {EditMode::CreateInnerCircle, false, false, 'F', 0xC},
        {EditMode::EditTexture, false, false, 'F', 0x0},    {EditMode::EditGrainLine, false, false, 'F', 0x100},
        {EditMode::BoxPinning, false, false, 'F', 0x4},     {EditMode::PatternEdit, false, false, 'F', 0x4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TabFrame frame;
        const ScopedService<MainFrameBase> slot(&frame);
        PatternEditor editor;
        editor.editMode = c.mode == EditMode::PatternEdit ? EditMode::SeamModify : EditMode::PatternEdit;
        editor.m_Show2DSeamLine = !c.seamLines;
        editor.m_ShowStitchLines = !c.stitches;
        int deleted = 0;
        editor.m_ToolAction = std::make_unique<CountingTool>(deleted);
        editor.m_InputPoints = {{1, 1}};
        editor.m_InputPointKinds = {0};
        editor.m_DisplayFlags = 0xD5 | 0x8 | 0x100;

        editor.SetEditMode(c.mode);
        EXPECT_EQ(editor.editMode, c.mode);
        EXPECT_EQ(editor.m_Show2DSeamLine, c.seamLines);
        EXPECT_EQ(editor.m_ShowStitchLines, c.stitches);
        EXPECT_EQ(frame.tabs, std::string(1, c.tab));
        EXPECT_EQ(editor.m_DisplayFlags & 0x10C, c.pointBits);
        EXPECT_EQ(editor.m_DisplayFlags & ~0x10Cu, 0xD1u);
        EXPECT_EQ(deleted, 1);
        // The box-pinning mode has the 2D tool of its own; the others here have none.
        EXPECT_EQ(editor.m_ToolAction != nullptr, c.mode == EditMode::BoxPinning);
        EXPECT_TRUE(editor.m_InputPoints.empty());
        EXPECT_TRUE(editor.m_InputPointKinds.empty());
        EXPECT_EQ(editor.m_InputInsidePattern, c.mode == EditMode::PastePlacement);
    }
}

// The current mode again changes nothing; a second paste keeps the mode the first one left.
TEST(PatternEditorModes, SameModeKeepsInteractionAndPasteKeepsFirstPreviousMode)
{
    TabFrame frame;
    const ScopedService<MainFrameBase> slot(&frame);
    PatternEditor editor;
    editor.editMode = EditMode::CreatePattern;
    int deleted = 0;
    editor.m_ToolAction = std::make_unique<CountingTool>(deleted);
    editor.m_InputPoints = {{1, 1}, {5, 5}};
    editor.SetEditMode(EditMode::CreatePattern);
    EXPECT_EQ(editor.m_InputPoints.size(), 2u);
    EXPECT_NE(editor.m_ToolAction, nullptr);
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(frame.tabs.empty());

    editor.SetEditMode(EditMode::PastePlacement);
    editor.SetEditMode(EditMode::PastePlacement);
    EXPECT_EQ(editor.m_ModeBeforePaste, EditMode::CreatePattern);
    EXPECT_EQ(deleted, 1);
}

// Stitch modes deselect everything; the others leave the selection.
TEST(PatternEditorModes, StitchModesDeselectEverything)
{
    Pattern piece({{0, 0}, {10, 0}, {0, 10}});
    PatternEditor editor;
    editor.patterns = {&piece};
    piece.m_LineList[0]->Select();
    editor.SetEditMode(EditMode::SegmentSewing);
    EXPECT_TRUE(piece.m_LineList[0]->IsSelected());
    editor.SetEditMode(EditMode::EditStitch);
    EXPECT_FALSE(piece.m_LineList[0]->IsSelected());
}

// EditUVGuide shows the guides and keeps the seam switches; leaving it hides them even when they
// were shown before.
TEST(PatternEditorModes, LeavingUVGuideModeHidesTheGuides)
{
    PatternEditor editor;
    editor.editMode = EditMode::SegmentSewing;
    editor.m_Show2DSeamLine = true;
    editor.m_ShowStitchLines = true;
    editor.showUVGuide = true;
    editor.SetEditMode(EditMode::EditUVGuide);
    EXPECT_TRUE(editor.showUVGuide);
    EXPECT_TRUE(editor.m_UVGuideShownByMode);
    EXPECT_TRUE(editor.m_Show2DSeamLine);
    EXPECT_TRUE(editor.m_ShowStitchLines);
    editor.SetEditMode(EditMode::FreeSewing);
    EXPECT_FALSE(editor.showUVGuide);
    EXPECT_FALSE(editor.m_UVGuideShownByMode);

    // Shown by the user in another mode, they stay.
    editor.showUVGuide = true;
    editor.SetEditMode(EditMode::PatternEdit);
    EXPECT_TRUE(editor.showUVGuide);
}

// Length input: in free sewing only while a stretch is open over a shape; in SeamModify only while
// an end of a seam line is dragged.
TEST(PatternEditorModes, SewingLengthOnlyForAnOpenStretchOrADraggedSeamEnd)
{
    Pattern piece({{0, 0}, {10, 0}, {0, 10}});
    PatternEditor editor;
    editor.editMode = EditMode::FreeSewing;
    editor.m_HoverShape = &piece;
    EXPECT_FALSE(editor.CanEnterSewingLength());
    editor.m_SewingClicks = {{0, 0}};
    EXPECT_TRUE(editor.CanEnterSewingLength());
    editor.m_HoverShape = nullptr;
    EXPECT_FALSE(editor.CanEnterSewingLength());
    editor.m_HoverShape = &piece;
    editor.m_SewingClicks.push_back({5, 0});
    EXPECT_FALSE(editor.CanEnterSewingLength());

    editor.editMode = EditMode::SeamModify;
    editor.m_PickedShape = &piece;
    piece.m_PickedLine = piece.m_LineList[0];
    editor.m_IsDragging = true;
    for (int code : {0, 1, 2, 3}) {
        editor.seamLinePairs.pickCode = code;
        EXPECT_EQ(editor.CanEnterSewingLength(), code == 1 || code == 2) << code;
    }
    editor.m_IsDragging = false;
    editor.seamLinePairs.pickCode = 1;
    EXPECT_FALSE(editor.CanEnterSewingLength());
    editor.editMode = EditMode::PatternEdit;
    editor.m_IsDragging = true;
    EXPECT_FALSE(editor.CanEnterSewingLength());
    piece.m_PickedLine = nullptr;
}

// Grid snapping rounds to the nearest multiple, halves away from zero.
TEST(PatternEditorInput, GridSnapRoundsHalvesAwayFromZero)
{
    PatternEditor editor;
    editor.m_GridDistance = 10.f;
    const float cases[][2] = {{14.9f, 10.f}, {15.f, 20.f}, {-15.f, -20.f}, {-14.9f, -10.f}, {0.f, 0.f}, {4.f, 0.f}};
    for (const auto& c : cases) {
        vec2 p{c[0], -c[0]};
        editor.SnapToGrid(p);
        EXPECT_FLOAT_EQ(p.x, c[1]) << c[0];
        EXPECT_FLOAT_EQ(p.y, c[1] == 0.f ? 0.f : -c[1]) << c[0];
    }
}

// Shift-drawing keeps the nearest of four directions; on the grid the length snaps too; the four
// guide lines run through the anchor.
TEST(PatternEditorInput, DirectionConstraintPicksTheNearestDirection)
{
    PatternEditor editor;
    struct Case
    {
        vec2 current;
        bool grid;
        vec2 offset;
    };
    const float d = 9.5f; // (10 + 9) / 2 along the rising diagonal
    const Case cases[] = {
        {{10, 9}, false, {d, d}},
        {{10, 1}, false, {10, 0}},
        {{1, -12}, false, {0, -12}},
        {{-8, 7}, false, {-7.5f, 7.5f}},
        {{10, 9}, true, {7.0710678f, 7.0710678f}},
    };
    for (const Case& c : cases) {
        editor.m_SnapToGrid = c.grid;
        editor.m_CurrentPoint = c.current;
        const vec2 offset = editor.ConstrainDirection({0, 0});
        EXPECT_NEAR(offset.x, c.offset.x, 1e-4) << c.current.x << "," << c.current.y;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-4) << c.current.x << "," << c.current.y;
    }
    editor.m_SnapToGrid = false;
    editor.m_CurrentPoint = {3, 4};
    editor.ConstrainDirection({1, 2});
    ASSERT_EQ(editor.m_GuideLines.size(), 8u);
    EXPECT_FLOAT_EQ(editor.m_GuideLines[0].x, 10001.f);
    EXPECT_FLOAT_EQ(editor.m_GuideLines[3].y, -9998.f);
    EXPECT_FLOAT_EQ(editor.m_GuideLines[6].x, -9999.f);
    EXPECT_FLOAT_EQ(editor.m_GuideLines[6].y, 10002.f);
}

// The rubber point snaps to the first point before the last, within six pixels only.
TEST(PatternEditorInput, RubberPointSnapsToTheLineEnds)
{
    Camera camera(vec3{0, 0, 0}, vec3{0, 0, 0}, true, false);
    camera.halfWidth = 100.f;
    camera.viewportWidth = 200; // one pixel is one millimetre
    PatternEditor editor;
    editor.camera = &camera;
    EXPECT_FALSE(editor.SnapInputToEnds(false));
    editor.m_InputPoints = {{0, 0}, {50, 0}, {50, 50}};
    const vec2 cases[][2] = {{{3, 4}, {0, 0}}, {{52, 52}, {50, 50}}, {{6, 1}, {6, 1}}, {{50, 5}, {50, 5}}};
    for (const auto& c : cases) {
        editor.m_CurrentPoint = c[0];
        EXPECT_TRUE(editor.SnapInputToEnds(false));
        EXPECT_FLOAT_EQ(editor.m_CurrentPoint.x, c[1].x);
        EXPECT_FLOAT_EQ(editor.m_CurrentPoint.y, c[1].y);
    }
    // Shift: constrained from the last point first.
    editor.m_CurrentPoint = {80, 52};
    EXPECT_TRUE(editor.SnapInputToEnds(true));
    EXPECT_FLOAT_EQ(editor.m_CurrentPoint.x, 80.f);
    EXPECT_FLOAT_EQ(editor.m_CurrentPoint.y, 50.f);
}

// The press, move and release steps sort the input by the bindings.
TEST(PatternEditorInput, StepsSortNavigationPopupAndEditingInput)
{
    AVPreset& preset = AVPreset::Program();
    const AVPreset saved = preset;
    preset.popupMenuKey1 = 0;
    preset.popupMenuMouse = CurrentInputState::RightButton;
    preset.zoomKey1 = CurrentInputState::Alt;
    preset.zoomMouse = CurrentInputState::RightButton;
    preset.zoomIncrement = 1.f;
    preset.zoomDirection = 0;
    ViewControlBindings bindings;
    bindings.AVPanning_mouse = CurrentInputState::MiddleButton;
    bindings.AVPanning_sub_mouse = CurrentInputState::MiddleButton;
    const ViewControlBindings* savedBindings = InstallViewControlBindings(&bindings);

    Camera camera(vec3{0, 0, 0}, vec3{0, 0, 0}, true, false);
    camera.halfWidth = 100.f;
    camera.halfHeight = 100.f;
    camera.viewportWidth = 200;
    Pattern piece({{0, 0}, {10, 0}, {0, 10}});
    PatternEditor editor;
    editor.camera = &camera;
    editor.editMode = EditMode::CreatePattern;
    editor.m_SnapToGrid = true;

    int navigation = 0;
    {
        // A plain press snaps to the grid in the polygon modes and is not consumed.
        InputScope input(0, CurrentInputState::LeftButton);
        vec2 world{14.9f, 15.f};
        EXPECT_FALSE(editor.BeginMouseInput({0, 0}, world, navigation, true));
        EXPECT_TRUE(editor.m_IsDragging);
        EXPECT_TRUE(editor.m_IsDoubleClick);
        EXPECT_FLOAT_EQ(editor.m_PressPoint.x, 10.f);
        EXPECT_FLOAT_EQ(editor.m_PressPoint.y, 20.f);

        // A move reports the move vector and the first drag.
        vec2 moved{33.f, 20.f};
        bool started = false;
        int cursor = -1;
        vec2 move;
        EXPECT_FALSE(editor.ContinueMouseInput({5, 0}, moved, {0, 0}, true, navigation, started, cursor, move));
        EXPECT_TRUE(started);
        EXPECT_EQ(cursor, 0);
        EXPECT_FLOAT_EQ(move.x, 20.f);
        EXPECT_FLOAT_EQ(editor.m_CurrentPoint.x, 30.f);

        vec2 drag;
        EXPECT_FALSE(editor.EndMouseInput(moved, navigation, cursor, drag));
        EXPECT_FALSE(editor.m_IsDragging);
        EXPECT_FLOAT_EQ(drag.x, 20.f);
        EXPECT_FLOAT_EQ(drag.y, 0.f);
    }
    {
        // A popup press is consumed and picks the shape for the menu; a move with it held keeps
        // the current point.
        editor.patterns = {&piece};
        editor.editMode = EditMode::PatternEdit;
        InputScope input(0, CurrentInputState::RightButton);
        vec2 world{5.f, 0.f};
        EXPECT_TRUE(editor.BeginMouseInput({0, 0}, world, navigation, false));
        EXPECT_TRUE(editor.m_IsPopupPending);
        EXPECT_EQ(editor.m_PickedShape, &piece);
        const vec2 before = editor.m_CurrentPoint;
        vec2 moved{70.f, 70.f};
        bool started = false;
        int cursor = -1;
        vec2 move;
        EXPECT_FALSE(editor.ContinueMouseInput({9, 9}, moved, {1, 1}, true, navigation, started, cursor, move));
        EXPECT_FLOAT_EQ(editor.m_CurrentPoint.x, before.x);
        EXPECT_FALSE(started);
        vec2 drag;
        EXPECT_FALSE(editor.EndMouseInput(moved, navigation, cursor, drag));
        EXPECT_FALSE(editor.m_IsPopupPending);
        editor.patterns.clear();
    }
    {
        // The zoom binding with a selected element is consumed without zoom navigation.
        InputScope input(CurrentInputState::Alt, CurrentInputState::RightButton);
        piece.m_LineList[0]->Select();
        navigation = 0;
        vec2 world{0, 0};
        EXPECT_TRUE(editor.BeginMouseInput({10, 10}, world, navigation, false));
        EXPECT_EQ(navigation, 0);
        piece.m_LineList[0]->Deselect();
        EXPECT_TRUE(editor.BeginMouseInput({10, 10}, world, navigation, false));
        EXPECT_EQ(navigation, 2);
        // Dragging right zooms in by four times the increment per pixel, shrinking the view.
        vec2 moved{0, 0};
        bool started = false;
        int cursor = -1;
        vec2 move;
        EXPECT_TRUE(editor.ContinueMouseInput({20, 12}, moved, {0, 0}, false, navigation, started, cursor, move));
        EXPECT_FLOAT_EQ(camera.halfWidth, 92.f);
        EXPECT_FLOAT_EQ(editor.m_ZoomAnchor.x, 20.f);
    }
    {
        // A middle-button press pans; its release ends the panning.
        InputScope input(0, CurrentInputState::MiddleButton);
        vec2 world{0, 0};
        navigation = 0;
        EXPECT_TRUE(editor.BeginMouseInput({0, 0}, world, navigation, false));
        EXPECT_EQ(navigation, 1);
        EXPECT_TRUE(editor.m_IsPanning);
        vec2 drag;
        int cursor = -1;
        EXPECT_TRUE(editor.EndMouseInput(world, navigation, cursor, drag));
        EXPECT_FALSE(editor.m_IsPanning);
        EXPECT_EQ(navigation, 0);
    }
    InstallViewControlBindings(savedBindings);
    preset = saved;
}
