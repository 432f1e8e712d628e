#pragma once

#include "engine/avatar/CircumMeasure.h"
#include "engine/avatar/HeightMeasure.h"
#include "engine/avatar/MeasurePoint.h"
#include "engine/avatar/TapeMeasure.h"
#include "engine/avatar/TrianglePointRecord.h"
#include "engine/tools/AvatarWindowPickingAction.h"

#include <vector>

namespace Velira {

class Camera;
class AvatarRoot;
class Measure;
class Mesh;

// The Shift guide lines of the measuring tools: the cuts of the avatar's body by the planes through
// the last point (x and y) and by z = 0, each a list of segments (point pairs on one triangle),
// onto which the hover point snaps while Shift is held.
struct MeasureGuideLines
{
    void Clear();
    void AddXGuide(const vec3& p) { CutGuide(p, vec3(1.f, 0.f, 0.f), x); }
    void AddYGuide(const vec3& p) { CutGuide(p, vec3(0.f, 1.f, 0.f), y); }
    void AddZGuide() { CutGuide(vec3(), vec3(0.f, 0.f, 1.f), z); }
    void CutGuide(const vec3& origin, vec3 normal, std::vector<MeasurePoint>& list) const;
    // Moves the point to the nearest point of a guide segment, its weights interpolated along it.
    void SnapToGuides(MeasurePoint& point, TrianglePointRecord& location) const;
    void Draw() const;

    std::vector<MeasurePoint> x, y, z;
    bool active = false;
    // Not owned.
    const Mesh* mesh = nullptr;
};

// The exact point of the mesh under the mouse: the nearest hit of the ray on the mesh's triangles,
// its triangle, vertices and weights. False when the ray misses the mesh.
bool IntersectAvatarMesh(const Mesh& mesh, const vec3& eye, const vec3& direction, vec3& point, int& triangle,
                         std::uint32_t (&vertices)[3], float (&weights)[3]);

// Measures the avatar (tool ids 2 to 5): circumferences from three points, tapes along a chain of
// points, heights from one point down to a level, and an edit kind that selects measures and drags
// a height's level. Each finished measure goes to its avatar root as one undo step.
class AvatarWindowMeasureAction : public AvatarWindowPickingAction
{
public:
    enum Kind : int
    {
        Circumference = 0,
        Tape = 1,
        Height = 2,
        Edit = 3
    };
    // The kind of a tool id (2 edit, 3 tape, 4 circumference, 5 height); -1 for other ids.
    static int KindOfTool(int id);

    AvatarWindowMeasureAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects, int kind);

    bool DeleteSelection() override;
    void CancelOperation() override { Reset(); }
    bool IsBusy() const override { return measureMesh != nullptr; }
    void DrawOverlay() override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    bool KeyPress(QKeyEvent& event, int* cursorCode) override;
    bool KeyRelease(QKeyEvent& event, int* cursorCode) override;
    void InitTabTarget() override { tabTarget = 2; }
    bool TakeToolKind(int id) override;

    // Which of its two paths the tape or circumference being built measures (Measure::kSurface or
    // kBasic): on the surface or pulled taut. The other kinds have one path only.
    void SetOnSurface(bool surface);

    void Reset();
    void Restart();
    // Takes back the last point of the measure being built; false when there was none.
    bool RemoveLastPoint();
    void PickMeasurePoint(const vec2& position, bool hoverMode, bool pickAvatar);
    // The committed hover point joins the measure being built, as the current tool id says.
    virtual void CommitHoverPoint();
    // In the height kind every hover also chooses the avatar the measure lies on.
    virtual bool HoverChoosesMeasureMesh() const { return kind == Height; }
    // Whether a mouse just beside the body's outline, where the pick window touches the body but the
    // ray misses it, hovers the body's point nearest the ray instead of none.
    virtual bool TakesNearestPointBesideBody() const { return false; }
    // The hover point becomes the mesh's point on the ray; false, and the hover point unchanged,
    // when the ray misses the mesh.
    bool SetHoverPointFromRay(const Mesh& mesh, const vec3& eye, const vec3& direction);
    // The hover point becomes the mesh's point nearest the ray, in front of the eye, on an edge of
    // the vertex nearest it (a little off that vertex); false, and the hover point unchanged, for a
    // mesh without one.
    bool SetHoverPointNearRay(const Mesh& mesh, const vec3& eye, const vec3& direction);
    Measure* FindMeasureUnderMouse(const vec2& position);
    Measure* SelectMeasureUnderMouse(const vec2& position);
    vec3 GetLastPointPosition() const;
    // The ray of the camera through a scene position.
    void MouseRayAt(const vec2& position, vec3& eye, vec3& direction) const;
    // The window position (y up) of a world point.
    vec2 WindowOf(const vec3& p) const;

    int kind = Edit;
    bool hoverValid = false;
    MeasurePoint hoverPoint;
    TrianglePointRecord hoverLocation;
    CircumMeasure circumference;
    TapeMeasure tape;
    HeightMeasure height;
    std::uint32_t hoveredMeasureId = 0;
    // Not owned.
    Mesh* hoverMesh = nullptr;
    Mesh* measureMesh = nullptr;
    MeasureGuideLines guides;
    // The selected height measure's level when the press armed its drag: the release records the
    // move from there as one step.
    float levelAtGrab = 0.0f;

protected:
    // A plain left press or release that no navigation binding takes.
    bool Gate() const;
    // The start both measuring tools' presses share: the picking base's press, whose result goes
    // into answer and which may take the press (handled); else the cursor is set, and the gate and
    // a camera must hold. True when the tool's own step follows.
    bool BeginPress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode, int cursor, bool& answer);
    int CursorOfKind() const;
    // The distance in pixels from a scene position to the window position of a world point.
    float PixelsTo(const vec3& p, const vec2& position) const;
    // The avatar root of a body mesh (it must exist).
    static AvatarRoot* RootOf(Mesh* mesh);
    // The name of the hit record with the smallest minimum depth (the first of equal ones); -1 for none.
    static std::int64_t NearestHit(int hits, const std::array<std::uint32_t, 512>& buffer);
    // The position of the last placed pick of a circumference (it must have one).
    static vec3 LastPickOf(const CircumMeasure& measure);
    // The hover point becomes the circumference's next pick; the first one starts the rubber line.
    void AddCircumferencePick(CircumMeasure& measure) const;
    // The hover point follows the mouse: after one pick it pulls the rubber line, after two the path.
    void HoverCircumference(CircumMeasure& measure, const vec2& position, bool pickAvatar);
    // A press that places a point of a new measure or tape: everything selected is deselected.
    void LetGoOfSelection();
    // The hover point follows the mouse on the tape's body and pulls the tape's rubber band from its
    // last point; a point the band cannot reach takes no press. Near the last point the mouse snaps
    // to it, where a press finishes the tape.
    void HoverTape(TapeMeasure& measure, const vec2& position);
    // Takes back the last point of the tape or circumference being built (the other one null); false
    // when there was none.
    bool RemoveLastPointOf(TapeMeasure* tapeMeasure, CircumMeasure* circumMeasure);
    // Clears the Shift guides and lays them anew on the mesh being measured or hovered: with
    // drawing, the x guide through the last point, the y guide when points exist, and z = 0.
    // False when there is no mesh.
    bool LayGuides(bool drawing, bool hasPoints, const vec3& last);
    // How a measure being built draws: selected, on the surface or taut.
    static int DrawModeOf(const Measure& measure);
    // The hover point, lifted off the surface along its normal, in the current colour.
    void DrawHoverPoint() const;
};

// The first selected measure of the avatar's roots, or null.
Measure* FindSelectedMeasure();

} // namespace Velira
