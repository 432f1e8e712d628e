#pragma once

#include "engine/editor/PatternWindowAction.h"
#include "engine/tools/SelectingTool3D.h"

namespace Velira {

class Camera;
class PatternEditor;

// The 2D window's box and lasso tools over the flat patterns' mesh vertices (edit modes 35 to 38,
// which follow the 3D window's tools 13 to 16): a drag draws an outline in world millimetres and
// the release selects or pins the vertices inside it with the Shift and Control rules of the 3D
// tools; a single vertex that lights up under the pointer is taken by a click instead.
class PatternWindowEditClothWindowAction : public PatternWindowAction
{
public:
    // shape: 0 box, 1 lasso; kind: 0 selects vertices, 1 pins them.
    PatternWindowEditClothWindowAction(int shape, int kind, PatternEditor& editor);

    void MousePress(const vec2& point, bool doubleClick, int modifiers, int* cursorCode) override;
    bool MouseMove(const vec2& point, bool buttonHeld, int modifiers, int* cursorCode, bool* firstDragMove) override;
    void MouseRelease(const vec2& point, const vec2& displacement, int* cursorCode) override;
    bool KeyPress(QKeyEvent& event, int* cursorCode) override;
    bool KeyRelease(QKeyEvent& event, int* cursorCode) override { return KeyPress(event, cursorCode); }
    void Draw() override;

    // Lights up the mesh vertex under the point, if one may be taken; false when nothing could be
    // tested (no editor, a pattern without vertices).
    bool HoverTest(const vec2& point);
    void UpdateCursor(int* cursorCode) const;

    bool hover = false;
    SelectingTool3D outline;
    qint32 kind = 0;
    Camera* camera = nullptr;
    bool shiftHeld = false;
    bool controlHeld = false;

private:
    PatternEditor& editor;
};

} // namespace Velira
