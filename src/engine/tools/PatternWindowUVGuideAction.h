#pragma once

#include "engine/core/math/Vector.h"
#include "engine/editor/PatternWindowAction.h"

#include <array>
#include <memory>

namespace Velira {

class BoundingRectangle;
class Camera;
class PatternEditor;
class Texture;

// The 2D window's UV-guide tool (edit mode 48). The guide is the editor's square box that stands
// for the unit square of texture coordinates; its frame is drawn 15 world units outside the box.
// While the guide is unlocked the tool fits it around every piece each time it draws; a small
// button above the frame's top-right corner locks it, and a locked guide is moved by its frame and
// resized, always square, by its corners. Whatever does not hit the guide goes to the editor's
// transform-box handling, so pieces can still be picked and moved while the tool is current.
class PatternWindowUVGuideAction : public PatternWindowAction
{
public:
    // What a hit test found.
    enum HitPart
    {
        HitNothing = 0,
        HitButton = 1,
        HitFrame = 2,
        HitLeftBottom = 3,
        HitRightBottom = 4,
        HitLeftTop = 5,
        HitRightTop = 6,
    };

    PatternWindowUVGuideAction(PatternEditor& editor, Camera* camera);
    ~PatternWindowUVGuideAction() override;

    bool DeleteSelection() override { return false; }
    // The guide is one box: there is nothing to select all of, and no drag that outlives its release.
    void SelectAll() override {}
    void CancelOperation() override {}
    bool IsBusy() const override { return false; }
    void MousePress(const vec2& point, bool doubleClick, int modifiers, int* cursorCode) override;
    bool MouseMove(const vec2& point, bool buttonHeld, int modifiers, int* cursorCode, bool* firstDragMove) override;
    void MouseRelease(const vec2& point, const vec2& displacement, int* cursorCode) override;
    // Keys go on to the window: the tool has none of its own.
    bool KeyPress(QKeyEvent& /*event*/, int* /*cursorCode*/) override { return false; }
    bool KeyRelease(QKeyEvent& /*event*/, int* /*cursorCode*/) override { return false; }
    void Draw() override;

    // Screen sizes in world units: the button's side (20 pixels), the hit reach (6) and the handles'
    // half side (3).
    float ButtonSize() const;
    float HitTolerance() const;
    float HandleHalfSize() const;
    // Sets hitPart (and the cursor for a corner or the frame) for the point; an empty box changes
    // nothing.
    void HitTest(const vec2& point, int* cursorCode);
    // Moves the frame or the dragged corner to the point; corners keep the box square.
    void DragStep(const vec2& point);
    // The guide box is squared on the corner opposite the dragged one: a side below the button
    // size gives the smallest square.
    static void SquareOnOppositeCorner(BoundingRectangle& box, int hitPart, float minimum);

    PatternEditor& editor;
    Camera* camera = nullptr; // not owned
    vec2 dragStart{0.f, 0.f};
    int hitPart = HitNothing;
    bool dragging = false;
    // The button's pictures: automatic normal and hovered, manual normal and hovered.
    std::array<std::unique_ptr<Texture>, 4> buttonTextures;

private:
    void LoadButtonPictures();
    bool picturesTried = false;
};

} // namespace Velira
