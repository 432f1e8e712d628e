#pragma once

#include "engine/core/math/Vector.h"
#include "engine/view/Action.h"

class QKeyEvent;

namespace Velira {

// A tool of the 2D window: the pattern editor owns the tool of its current edit mode, hands it the
// presses, moves, releases, keys and the drawing of that mode, and deletes it when the mode
// changes. Positions are the 2D window's world coordinates (millimetres, y up). Every concrete
// tool supplies all six operations; it keeps a pointer to the editor state it works on.
class PatternWindowAction : public Action
{
public:
    // modifiers: the program's modifier word; cursorCode receives the cursor to show.
    virtual void MousePress(const vec2& point, bool doubleClick, int modifiers, int* cursorCode) = 0;
    // firstDragMove: the editor's flag of the first move with a button held after a press, kept
    // until its interaction is reset. True asks for a refresh.
    virtual bool MouseMove(const vec2& point, bool buttonHeld, int modifiers, int* cursorCode, bool* firstDragMove) = 0;
    // displacement: the editor's current position minus its press position. A tool that has a cursor
    // for the end of its drag writes it to cursorCode; the others leave it as the window has it.
    virtual void MouseRelease(const vec2& point, const vec2& displacement, int* cursorCode) = 0;
    virtual bool KeyPress(QKeyEvent& event, int* cursorCode) = 0;
    virtual bool KeyRelease(QKeyEvent& event, int* cursorCode) = 0;
    // Draws the tool's scene after the editor's own drawing.
    virtual void Draw() = 0;
    // Before the window's context menu opens at point: a tool that keeps a selection of its own
    // brings it in line with what the click hit.
    virtual void SelectPatternForMenu(const vec2& /*point*/) {}
};

} // namespace Velira
