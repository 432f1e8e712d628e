#pragma once

#include "engine/core/math/Vector.h"
#include "engine/editor/PatternWindowAction.h"

#include <memory>

namespace Velira {

class Camera;
class Line;
class PatternEditor;
class Point;
class Shape2D;

// The 2D window's round-corner tool (edit mode 47). The user points at a corner of an outline or
// internal shape and drags inwards along its bisector: both lines that meet there are cut at the
// same distance from the corner and the corner becomes one curve between the cuts with the old
// corner as its control point. The drag shows the new curve and what is left of the two lines;
// the release applies the edit as one undo group made of the editor's point insertion, control
// point removal and merge steps, and a step that fails takes back the ones before it.
//
// The corner, the handle and the cuts are kept in the shape's own coordinates; the pointer in the
// window's.
class PatternWindowEditRoundCornerAction : public PatternWindowAction
{
public:
    PatternWindowEditRoundCornerAction(PatternEditor& editor, Camera* camera);
    ~PatternWindowEditRoundCornerAction() override;

    bool DeleteSelection() override { return false; }
    // Select All has nothing to take while a corner is being rounded.
    void SelectAll() override {}
    void CancelOperation() override { Reset(); }
    bool IsBusy() const override { return dragging; }
    void MousePress(const vec2& point, bool doubleClick, int modifiers, int* cursorCode) override;
    bool MouseMove(const vec2& point, bool buttonHeld, int modifiers, int* cursorCode, bool* firstDragMove) override;
    void MouseRelease(const vec2& point, const vec2& displacement, int* cursorCode) override;
    // Keys go on to the window: the tool has none of its own.
    bool KeyPress(QKeyEvent& /*event*/, int* /*cursorCode*/) override { return false; }
    bool KeyRelease(QKeyEvent& /*event*/, int* /*cursorCode*/) override { return false; }
    void Draw() override;

    // Drops the preview and clears every field but the editor and the camera.
    void Reset();
    // Six screen pixels in world units.
    float Tolerance() const;

    PatternEditor& editor;
    Camera* camera = nullptr; // not owned
    vec2 pointer{0.f, 0.f};
    Shape2D* shape = nullptr;     // not owned
    Point* cornerPoint = nullptr; // not owned: the shape's point at the corner
    Line* lineIn = nullptr;       // not owned: ends at the corner
    Line* lineOut = nullptr;      // not owned: starts at the corner
    float lengthIn = 0.f;
    float lengthOut = 0.f;
    vec2 cutIn{0.f, 0.f};
    vec2 cutOut{0.f, 0.f};
    vec2 corner{0.f, 0.f};
    vec2 handle{0.f, 0.f};
    bool hover = false;
    // The cut lies on the line's far end: the whole line goes into the curve.
    bool consumedIn = false;
    bool consumedOut = false;
    std::unique_ptr<Shape2D> preview;
    bool dragging = false;

private:
    // Points the tool at the corner under the point, if any; false leaves the tool reset.
    bool Hover(const vec2& point);
    void DragTo(const vec2& point);
    // The corner's neighbours along its two lines that give the tangent directions there.
    bool TangentNeighbours(vec2& before, vec2& after) const;
    void BuildPreview();
    void UpdatePreview();
    // Cuts the lines and merges them into the curve; false when a step refused.
    bool ApplyRounding();
};

} // namespace Velira
