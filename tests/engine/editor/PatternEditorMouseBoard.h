// A piece in the editor's tree and the mouse driven the way the 2D window drives it: a press, moves,
// a release, with the program-wide input word and view-control bindings set as the window has them.
#pragma once

#include "engine/core/CurrentInputState.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Point.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"

#include <vector>

namespace pattern_editor_mouse_board {

using namespace Velira;

// The input word and the view-control bindings as the 2D window has them while a test runs: the menu
// on the right button, zooming with Alt and the right button, panning on the middle one.
struct WindowBindings
{
    WindowBindings()
    {
        input = CurrentInputState::Get();
        AVPreset& preset = AVPreset::Program();
        savedPreset = preset;
        preset.popupMenuKey1 = 0;
        preset.popupMenuKey2 = 0;
        preset.popupMenuMouse = CurrentInputState::RightButton;
        preset.zoomKey1 = CurrentInputState::Alt;
        preset.zoomMouse = CurrentInputState::RightButton;
        bindings.AVPanning_mouse = CurrentInputState::MiddleButton;
        bindings.AVPanning_sub_mouse = CurrentInputState::MiddleButton;
        savedBindings = InstallViewControlBindings(&bindings);
    }
    ~WindowBindings()
    {
        CurrentInputState::Get() = input;
        AVPreset::Program() = savedPreset;
        InstallViewControlBindings(savedBindings);
    }
    WindowBindings(const WindowBindings&) = delete;
    WindowBindings& operator=(const WindowBindings&) = delete;

    CurrentInputState input;
    AVPreset savedPreset;
    ViewControlBindings bindings;
    const ViewControlBindings* savedBindings = nullptr;
};

// A 100 x 100 piece in the editor's tree, seen by a camera where one pixel is 1 mm (so a pick
// reaches 6 mm).
struct MouseBoard
{
    MouseBoard()
    {
        PatternTest::BuildStraightOutline(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        square.UpdateBounds();
        Library::GetEditorRoot().AddChild(&square);
        editor.patterns = {&square};
        camera.halfWidth = 500.f;
        camera.viewportWidth = 1000;
        editor.camera = &camera;
        SetInput(CurrentInputState::LeftButton, 0);
    }
    ~MouseBoard()
    {
        Library::DeselectAll();
        editor.ResetInteraction();
        editor.m_WorkingCopies.clear();
        Library::GetEditorRoot().RemoveChild(&square);
        // The done records give the creators' references back; the editor's list gives back its own
        // on the pieces drawn.
        editor.RemoveGarmentUndoRecords();
        for (Pattern* pattern : editor.patterns) {
            if (pattern != &square) {
                Library::GetEditorRoot().RemoveChild(pattern);
                --pattern->referCount;
            }
        }
        editor.patterns.clear();
        // Pieces a test drew go while the fabric they hold is still there.
        Library::PurgeUnreferencedElements(true);
        Library::PurgeUnreferencedElements(false);
        editor.camera = nullptr;
    }
    MouseBoard(const MouseBoard&) = delete;
    MouseBoard& operator=(const MouseBoard&) = delete;

    static void SetInput(int buttons, int modifiers)
    {
        CurrentInputState::Get().buttons = buttons;
        CurrentInputState::Get().modifiers = modifiers;
    }

    int Press(const vec2& at, bool doubleClick = false)
    {
        int cursor = -1;
        editor.MousePress(at, at, cursor, doubleClick, at);
        last = at;
        return cursor;
    }
    bool Move(const vec2& to, int* cursorOut = nullptr)
    {
        int cursor = -1;
        const bool redraw = editor.MouseMove(to, to, to - last, CurrentInputState::Get().buttons != 0, cursor);
        last = to;
        if (cursorOut != nullptr)
            *cursorOut = cursor;
        return redraw;
    }
    int Release(const vec2& at)
    {
        int cursor = -1;
        return editor.MouseRelease(at, at, cursor, false);
    }
    // Press, two moves with the button held, release.
    void Drag(const vec2& from, const vec2& to)
    {
        Press(from);
        Move((from + to) * 0.5f);
        Move(to);
        Release(to);
    }

    std::vector<vec2> Corners() const
    {
        std::vector<vec2> out;
        const Matrix3 global = square.GetGlobalMatrix();
        for (const Point* point : square.m_PointList)
            out.push_back(global.TransformPoint(point->position));
        return out;
    }

    int Records() const { return static_cast<int>(editor.undoStack.size()); }

    PatternEditorTest::CurrentFabric currentFabric;
    WindowBindings windowBindings;
    Pattern square;
    Camera camera;
    PatternEditor editor;
    vec2 last{0.f, 0.f};
};

} // namespace pattern_editor_mouse_board
