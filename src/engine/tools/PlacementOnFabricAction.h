#pragma once

#include "engine/editor/PatternWindowAction.h"

namespace Velira {

class PatternEditor;

// The 2D window's tool while patterns are placed on fabric (application mode 3): it knows the
// fabric whose patterns the window lays out, by its index in the library's fabric store, and frames
// them. Laying the pieces out with the mouse and keys is not part of it yet: its input handlers take
// nothing, and the window draws as in the other modes.
class PlacementOnFabricAction : public PatternWindowAction
{
public:
    explicit PlacementOnFabricAction(PatternEditor& editor) : editor(editor) {}

    // The fabric-store index of the fabric laid out; -1 while none is chosen.
    int GetCurrentFabricIndex() const { return currentFabricIndex; }
    void SetCurrentFabricIndex(int index) { currentFabricIndex = index; }
    // Fits the 2D view to every pattern of the editor that carries the current fabric; nothing
    // without one.
    void ZoomToCurrentFabric();

    void MousePress(const vec2& /*point*/, bool /*doubleClick*/, int /*modifiers*/, int* /*cursorCode*/) override {}
    bool MouseMove(const vec2& /*point*/, bool /*buttonHeld*/, int /*modifiers*/, int* /*cursorCode*/,
                   bool* /*firstDragMove*/) override
    {
        return false;
    }
    void MouseRelease(const vec2& /*point*/, const vec2& /*displacement*/) override {}
    bool KeyPress(QKeyEvent& /*event*/, int* /*cursorCode*/) override { return false; }
    bool KeyRelease(QKeyEvent& /*event*/, int* /*cursorCode*/) override { return false; }
    void Draw() override {}

private:
    PatternEditor& editor;
    int currentFabricIndex = -1;
};

} // namespace Velira
