#pragma once

#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/undo/ClothShapeState.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <optional>
#include <vector>

namespace Velira {

class Element;
class Transformer3D;
class UnReFunction;

// The 3D tool base that selects by clicking and drags what it picked: a plain left click selects
// what lies under the mouse with the Shift and Control rules, a left drag moves the picked element
// in the camera plane, and every change is one undo step (a selection change, a cloth move or a
// scene-object move). The gizmo, measure and texture tools derive from it.
class AvatarWindowPickingAction : public AvatarWindowCameraAction, public AvatarWindowPickingBase
{
public:
    AvatarWindowPickingAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    // Forgets the pick: picked id 0, pick centre at the origin, no picked cloth vertices.
    void ResetState() override;
    void ResetPicking() override;
    bool IsPickingAction() const override { return true; }

    // Picks with the mask and selects by the click rules; result receives whether something was
    // picked. Records one selection change when the selection changed.
    void ClickSelect(const vec2& position, int mask, bool& result, bool doubleClick);
    // Whether the picked element moved away from the picked point since the press.
    bool HasMoved() const;
    void RecordClothMove(Element& element);
    void RecordTransformerMove(Element& element);
    // A drag that ran in the simulation: its record keeps the cloth of the press and of now.
    void KeepClothOfPress(DraggedClothStates& states);
    // The step the gesture's release made (the current one) takes in the selection step its press
    // made, when it made one: one undo gives back both, and none is left that changes nothing of
    // what the release did.
    void JoinPressSelection();
    // The same for a drag of what a click picked before (the gizmo, the picked element itself):
    // without a step of its press it takes in the step of the click that picked the element, when
    // that step lies just below.
    void JoinPickSelection();
    // The right-click menus of the picked element (the cloth-vertex tools' own, or the element's);
    // true when a menu was asked for.
    bool ShowWindowToolMenu(const vec2& screenPosition);
    bool ShowElementMenu(const vec2& screenPosition);

    std::vector<Element*> elements;
    bool simulatingAtPress = false;
    // The cloth as the press found it while the simulation ran: a drag changes all of it.
    std::optional<ClothShapeState> clothAtPress;
    bool clothMoveMode = false;
    // Set by derived tools to keep this tool from dragging, recording or opening menus.
    bool claimed = false;
    bool claimedByGizmo = false;
    bool arrangementClick = false;
    bool doubleClicked = false;
    // The undo position of the selection step the press made; -1 when it made none.
    int pressSelectionStep = -1;
    // The selection step the last press that changed the selection made (a click that picked what
    // a gizmo or a later drag then moves), and where it lay on the stack; null when none.
    const UnReFunction* pickSelectionRecord = nullptr;
    int pickSelectionStep = -1;

protected:
    void BeforeFilteredPress() override;
    // The current position of the picked vertex (the pin's vertex for a pin); false without one.
    bool PickedVertexPosition(const Element& element, vec3& position) const;
};

} // namespace Velira
