#pragma once

#include "engine/core/math/Vector.h"
#include "engine/editor/PatternWindowAction.h"
#include "engine/pattern/shape/Shape2DList.h"

#include <functional>
#include <vector>

namespace Velira {

class Camera;
class Fabric;
class Pattern;
class PatternEditor;
class Shape2D;
class Texture;

// The box around the selected pieces of the current fabric in fabric space, with the rotation
// handle above its top edge. Its bounds are those of the last drawing pass that had a selection, so
// the handle test finds the handle where the user saw it.
class BoundingRectangleForPlacementOnFabric
{
public:
    virtual ~BoundingRectangleForPlacementOnFabric() = default;

    static constexpr int kRotationHandle = 8;

    // The bounds of every outline sample of the patterns on their fabric; the handles stay.
    void SetFromPatterns(const std::vector<Pattern*>& patterns);
    // kRotationHandle when the position (fabric millimetres) is on the handle, else -1; kept as the
    // current handle.
    int HitTestRotationHandle(const vec2& position, const Camera& camera);
    // The box widened by 40 screen units with its dashed outline, stem and ringed handle.
    void Draw(const Camera& camera, const vec3& colour, float size) const;
    vec2 GetCentre() const { return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f}; }

    float maxX = 0.f;
    float maxY = 0.f;
    float minX = 0.f;
    float minY = 0.f;
    int pressHandle = -1;
    int currentHandle = -1;
};

// The 2D window's tool while patterns are laid out on their fabric (application mode 3). A piece's
// place on the fabric is nothing but its texture origin and grain angle, so the sheet the window
// shows is the fabric's own plane (width from x = 0 to the roll width, length downwards from y = 0)
// and every gesture ends by changing the texture frames of the selected pieces of the current
// fabric, as one undo step. While the user drags, outline copies (ghosts) move instead.
class PlacementOnFabricAction : public PatternWindowAction
{
public:
    explicit PlacementOnFabricAction(PatternEditor& editor);
    ~PlacementOnFabricAction() override = default;

    bool DeleteSelection() override { return false; }

    // The library's fabric list index of the fabric laid out. The main window writes it from the
    // fabric tabs.
    int GetCurrentFabricIndex() const { return currentFabricIndex; }
    void SetCurrentFabricIndex(int index) { currentFabricIndex = index; }
    // The fabric of the current index; null when the index names none (the list shrank).
    Fabric* GetCurrentFabric() const;
    // The first fabric that has pieces to place becomes current and shows its property page; index 0
    // when none qualifies.
    void SelectFirstPlaceableFabric();

    // The current fabric's pieces in the editor's order (piping strips left out); none when the
    // fabric has no base texture in the current colorway.
    void CollectFabricPatterns(std::vector<Pattern*>& out) const;
    void CollectSelectedFabricPatterns(std::vector<Pattern*>& out) const;

    void ZoomToCurrentFabric();
    void ZoomToSelectedPatterns();
    void ZoomToPatterns(const std::vector<Pattern*>& patterns);

    // The base texture of the current fabric's front face in the current colorway, or null.
    Texture* GetBaseTexture() const;
    // Millimetres per repeat of the base texture; 1 x 1 without one.
    vec2 GetRepeatSize() const;

    bool GetShowTextureRepeatGrid() const { return showTextureRepeatGrid; }
    void SetShowTextureRepeatGrid(bool on) { showTextureRepeatGrid = on; }

    // The input of the mode.
    void MousePress(const vec2& point, bool doubleClick, int modifiers, int* cursorCode) override;
    bool MouseMove(const vec2& point, bool buttonHeld, int modifiers, int* cursorCode, bool* firstDragMove) override;
    void MouseRelease(const vec2& point, const vec2& displacement, int* cursorCode) override;
    bool KeyPress(QKeyEvent& event, int* cursorCode) override;
    bool KeyRelease(QKeyEvent& event, int* cursorCode) override;
    void Draw() override;

    // The piece under the position (the last drawn wins; a selected piece also by the rotation
    // handle); leaves the handle test's answer in the current handle.
    Pattern* PickPattern(const vec2& position);
    void UpdateHover(const vec2& position, int* cursorCode);
    void BuildGhostShapes();
    void ResetGhostShapes();
    void SelectInRubberBand(bool additive);
    // Called before the mode's context menu opens: a click off the selection selects what it hits.
    void SelectPatternForMenu(const vec2& position) override;
    // Turns the selected pieces of the current fabric about the selection's centre, positive
    // counter-clockwise on the fabric; nothing while a drag or key move is under way.
    void RotateSelection(float degrees);

    // The labels of the sheet: the width as inches with the millimetres after them, and the used
    // length in yards and in millimetres.
    static QString WidthLabel(float millimetres);
    static QString YardLabel(float millimetres);
    static QString MillimetreLabel(float millimetres);

    // The overlay unit: half a screen pixel in millimetres.
    float OverlayUnit() const;

    const Shape2DList& GetGhostShapes() const { return ghostShapes; }
    Pattern* GetPickedPattern() const { return pickedPattern; }
    BoundingRectangleForPlacementOnFabric& GetSelectionRectangle() { return selectionRectangle; }
    bool IsRubberBandActive() const { return rubberBandActive; }
    bool IsKeyMoveActive() const { return keyMoveActive; }

private:
    // The drag's displacement and turn as the last move computed them.
    vec2 DragTranslation();
    float DragRotation();
    void CommitTranslation(const vec2& d);
    void CommitRotation(float degrees, const vec2& centre);
    // Moves or turns each selected piece on its fabric, refreshes their textures and records the
    // step with where they lay before.
    void CommitFabricPlacement(const std::function<void(Pattern&)>& place);
    void PushTransformRecord(const std::vector<Pattern*>& patterns, const std::vector<vec2>& origins,
                             const std::vector<float>& angles);
    void RefreshTextures(const std::vector<Pattern*>& patterns) const;
    void EndGesture();

    void DrawOutsideArea(const Texture* texture, float nearDistance) const;
    void DrawInsideArea(const Texture* texture, float width, float nearDistance) const;
    void DrawGrainLineSymbol() const;
    void DrawBoundaryArea(const std::vector<Pattern*>& patterns, float width, float nearDistance) const;
    void DrawPrintLayoutGrid(float width) const;

    vec2 pointer{0.f, 0.f};
    bool shiftHeld = false;
    bool controlHeld = false;
    bool rubberBandActive = false;
    vec2 rubberBandStart{0.f, 0.f};
    vec2 rubberBandEnd{0.f, 0.f};
    PatternEditor& editor;
    int currentFabricIndex = 0;
    Pattern* pickedPattern = nullptr;  // not owned
    Pattern* hoveredPattern = nullptr; // not owned
    Shape2DList ghostShapes{true};
    BoundingRectangleForPlacementOnFabric selectionRectangle;
    bool keyMoveActive = false;
    vec2 keyMoveStart{0.f, 0.f};
    vec2 keyMoveCurrent{0.f, 0.f};
    bool showTextureRepeatGrid = false;
};

} // namespace Velira
