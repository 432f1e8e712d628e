#pragma once

#include "engine/cloth/trim/ButtonPlacementPoint.h"
#include "engine/core/math/Matrix.h"
#include "engine/editor/PatternWindowAction.h"
#include "engine/pattern/line/ParametricPoint.h"

#include <vector>

namespace Velira {

class AvatarWindowEditButtonAction;
class ButtonBase;
class ButtonHead;
class ButtonHole;
class PatternEditor;

// The 2D window's side of the button tools (edit modes 44 add button, 45 add buttonhole, 46 select
// and move, which follow the 3D window's tools 23, 24 and 26). It shows every placement (sewing
// layer) of the buttons and buttonholes on the flat patterns; the add modes create through the 3D
// tool, and the select mode picks one placement, drags it and deletes a further one.
class PatternWindowEditButtonAction : public PatternWindowAction
{
public:
    // One placement of a button or buttonhole: the item and the index in its placement list.
    struct PlacementRef
    {
        ButtonBase* item = nullptr; // not owned
        int index = -1;
    };

    PatternWindowEditButtonAction(int mode, PatternEditor& editor);

    bool DeleteSelection() override;
    void MousePress(const vec2& point, bool doubleClick, int modifiers, int* cursorCode) override;
    bool MouseMove(const vec2& point, bool buttonHeld, int modifiers, int* cursorCode, bool* firstDragMove) override;
    void MouseRelease(const vec2& point, const vec2& displacement, int* cursorCode) override;
    bool KeyPress(QKeyEvent& /*event*/, int* /*cursorCode*/) override { return false; }
    bool KeyRelease(QKeyEvent& /*event*/, int* /*cursorCode*/) override { return false; }
    void Draw() override;

    // The point of the topmost pattern's 2D mesh under the point; its pattern is null off every
    // pattern mesh.
    ParametricPoint PointAt(const vec2& point) const;
    // The placement mark nearest to the point within 5 pattern units, else none; refreshes the
    // mouse position and the hover point.
    PlacementRef PickPlacement(const vec2& point);
    // Fixes the picked further placement on p, as one undo step.
    void MovePlacement(const ParametricPoint& p);
    void SyncTargetTo3DTool();
    void DrawMarks();

    // The current 3D tool, which is the 3D button tool while this one exists (a failed check
    // otherwise, and then null).
    static AvatarWindowEditButtonAction* ButtonTool3D();

    int mode = 46;
    vec2 mousePosition;
    vec2 pressPosition;
    ParametricPoint hoverPoint;
    PlacementRef pickedPlacement;
    PlacementRef hoveredPlacement;
    bool dragging = false;

private:
    // Records the picked item's placement list (and a button's matrix) before a change of one
    // placement, and pushes the change with the hierarchy as it is.
    void PushPlacementChange(std::vector<ButtonPlacementPoint> oldPlacements, const Matrix4& oldMatrix);
    void DrawPlacementMark(const PlacementRef& ref, const vec4& colour, const vec2& offset);

    PatternEditor& editor;
};

} // namespace Velira
