#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/view/Action.h"

#include <vector>

class QKeyEvent;

namespace Velira {

class Camera;
class Element;
class View3DBase;

// A tool of the 3D window. The 3D view owns its current tool, hands it every mouse press, move and
// release and every key through the Dispatch functions below, and tells it what happens around it.
// Positions are scene (widget) coordinates with y growing downwards. The bool answer of a mouse or
// key operation asks for a redraw; the int behind the cursor-code pointer receives the cursor to
// show (1 pan, 2 zoom, 3 rotate).
class AvatarWindowAction : public Action
{
public:
    AvatarWindowAction();

    // Asks the 2D view to delete its selection; true when there is a 2D view.
    bool DeleteSelection() override;
    // Selects every cloth pattern that is not a special pattern, as one undo step when the
    // selection changed, and redraws both views.
    void SelectAll() override;
    void CancelOperation() override { ResetState(); }

    // Gizmo tools show or hide their gizmo.
    virtual void ShowGizmo(bool /*show*/) {}
    // The tool forgets its picks.
    virtual void ResetState() {}
    // The whole selection was cleared: the picking tools forget the vertex and piece they picked.
    virtual void ResetPicking() {}
    // Drops (false) a grabbed gizmo handle after an undo or redo; tools without handles ignore it.
    virtual void SetHandleState(bool /*grabbed*/) {}
    // The step just undone or redone put the element the tool works on back where it stood with its
    // gizmo: a gizmo tool shows again the gizmo that the undo key hid on its way to the undo.
    virtual void GiveGizmoBack() {}
    // Whether the tool takes the key as a key press, which a shortcut of the main window would take
    // otherwise.
    virtual bool TakesKey(const QKeyEvent& /*event*/) const { return false; }
    // The selection may have changed elsewhere (a click in the 2D window): tools that show handles
    // on the selection recompute them; the others ignore it (the glue, fold and button tools place
    // theirs on the target their own press picked, which a selection elsewhere does not change).
    virtual void SetSelectionChanged(bool /*changed*/) {}
    // Draws the view's scene into a viewport of the size while the tool is current, with the
    // arrangement points and volumes, the measures and the avatar tapes while they are shown.
    virtual int DrawScene(View3DBase& view, int width, int height);
    // The tool's own marks over the drawn scene.
    virtual void DrawOverlay() {}
    // True when the tool wants the 3D view redrawn on every tick.
    virtual bool NeedsRedrawEachTick() const { return false; }
    // Switches the cloth's display mode (0 to 10 as the cloth controller defines them) and the view
    // with it.
    virtual void SetClothDisplayMode(int mode);
    // Tools that switch back on Tab learn the id of the tool that was current.
    virtual void SetTabTarget(int /*previousId*/) {}
    // The simulation was switched on.
    virtual void OnSimulationStart() {}
    // The centre, facing normal and radius of the elements seen with the camera; false for none.
    virtual bool ComputeSelectionPivot(const std::vector<Element*>& elements, const Camera& camera, vec3& centre,
                                       vec3& normal, float& radius);

    virtual bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift,
                            bool control, int* cursorCode);
    virtual bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode);
    virtual bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode);
    virtual bool KeyPress(QKeyEvent& event, int* cursorCode);
    virtual bool KeyRelease(QKeyEvent& event, int* cursorCode);
    // Puts the cloth into the display mode of the tools that show the cloth plainly.
    virtual void ApplyToolDisplayMode();
    virtual void InitTabTarget() { tabTarget = 0; }

    // ---- What the 3D view asks of every tool --------------------------------------------------------
    // The camera the tool navigates; tools without navigation ignore it.
    virtual void SetCamera(Camera* /*camera*/) {}
    // Tools that navigate the camera filter presses and releases in the real-scale view and while
    // a multi-view snapshot is taken; the base calls the operation.
    virtual bool FilterMousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift,
                                  bool control, int* cursorCode)
    {
        return MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    }
    virtual bool FilterMouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
    {
        return MouseRelease(position, screenPosition, cursorCode);
    }
    // Tools that navigate the camera follow the mouse with the last position.
    virtual bool TracksLastPosition() const { return false; }
    // A gizmo tool gets the view's gizmo mode (0 world, 1 screen, 2 local, 3 scale).
    virtual void SetGizmoMode(int /*mode*/) {}
    // A gizmo tool takes the display mode of its gizmo (0 all handles, 1 none, 2 move, 3 rotate);
    // false for a tool without a gizmo.
    virtual bool SetGizmoDisplayMode(int /*mode*/) { return false; }
    // A gizmo tool whose gizmo shows no handles or only its rotation handles: a plain hover shows
    // the gizmo instead of reaching the tool.
    virtual bool ShowsGizmoOnHover() const { return false; }
    // A tool that serves several ids of one family (the measure tools, the avatar-tape tools) takes
    // the id's kind and starts over when the kind changed; true when the id is of its family.
    virtual bool TakeToolKind(int /*id*/) { return false; }
    // The picking tools refresh their pivot after every simulation step.
    virtual bool IsPickingAction() const { return false; }

    // Rebuilds the press and last positions and the camera snapshot from the camera, so that
    // navigation continues from the current camera with another button.
    void RestartNavigation(const vec2& position, const Camera* camera);

    // The tool id that Tab switches to.
    int tabTarget = 0;
    vec2 pressPosition;
    vec2 lastPosition;
    // The camera's view matrix taken when navigation starts.
    Matrix4 cameraSnapshot;
    bool shiftHeld = false;
    bool controlHeld = false;

protected:
    // Stores Shift and Control unless the input is a plain select input.
    void StoreModifiersUnlessPlainSelect(bool shift, bool control);
};

// The road of a 3D window event to its tool: the handled flag is cleared and the tool's operation
// called (through the navigation filters for presses and releases); the answer asks for a redraw.
bool DispatchMousePress(AvatarWindowAction& tool, const vec2& position, const vec2& screenPosition, bool doubleClick,
                        bool shift, bool control, int* cursorCode);
bool DispatchMouseMove(AvatarWindowAction& tool, const vec2& position, bool shift, bool control, int* cursorCode);
bool DispatchMouseRelease(AvatarWindowAction& tool, const vec2& position, const vec2& screenPosition, int* cursorCode);

} // namespace Velira
