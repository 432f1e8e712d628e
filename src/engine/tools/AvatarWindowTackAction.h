#pragma once

#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <QtCore/QString>

#include <vector>

namespace Velira {

class Pattern;

// A point of the draped garment: the pattern, a triangle of its 3D mesh and the weights there.
struct GarmentPoint
{
    Pattern* pattern = nullptr;
    int triangle = -1;
    vec3 weights;
    bool IsSet() const { return pattern != nullptr; }
    vec3 Position() const;
};

// Joins two points of the garment with a tack (tool id 20): a press on one point of a pattern, a
// press on a second one and the release makes the tack as one undo step. Tacks show fully opaque
// with their end points while the tool is current.
class AvatarWindowTackAction : public AvatarWindowCameraAction, public AvatarWindowPickingBase
{
public:
    AvatarWindowTackAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    // Cancels a half-made tack; else deletes the selected bastings.
    bool DeleteSelection() override;
    // Selects every basting of the garment, as one undo step when that changed the selection.
    void SelectAll() override;
    bool IsBusy() const override { return first.IsSet() || second.IsSet(); }
    void ResetState() override;
    int DrawScene(View3DBase& view, int width, int height) override;
    void DrawOverlay() override;
    bool ComputeSelectionPivot(const std::vector<Element*>& elements, const Camera& pivotCamera, vec3& centre,
                               vec3& normal, float& radius) override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    // Tab goes to the basting tool.
    void InitTabTarget() override { tabTarget = 22; }

    // The garment point under the mouse; unset for none.
    GarmentPoint PickGarmentPoint(const vec2& position);
    void CreateTack();

    GarmentPoint first;
    GarmentPoint second;
    GarmentPoint hover;

    // Selects every basting of the cloth controller's garment with undo; shared by the basting tools.
    static void SelectAllBastings();
    // Draws the scene with the sewing springs, the tacks' end points and opaque tacks.
    static void DrawSceneWithBastings(View3DBase& view, int width, int height);
    // Saves the GL state and sets up the tack overlay: depth-tested, unlit, the tack point size
    // and line width. The caller pops the state.
    static void BeginTackOverlay();
    // A line from one tack point to the other, in two passes whose dashes alternate between the
    // given colour and the stipple colour.
    static void DrawTackLine(const vec3& from, const vec3& to, const QString& colourKey);
};

} // namespace Velira
