#pragma once

#include "engine/core/math/Vector.h"

#include <vector>

class QPainter;

namespace Velira {

class Camera;
class Shape2D;

// An axis-aligned box in the 2D window's global coordinates with the state of the transform box
// drawn around a selection: eight scale handles, a rotation handle and a pivot. Every shape keeps
// one as its cached bounds; the pattern editor keeps the transform box of its selection and the
// UV-guide frame.
//
// Handles, with v the world length of half a screen pixel (ScreenUnit), L = min x - 40v,
// R = max x + 40v, B = min y - 40v, T = max y + 40v and the centres cx, cy: 0 (L, B), 1 (cx, B),
// 2 (R, B), 3 (R, cy), 4 (R, T), 5 (cx, T), 6 (L, T), 7 (L, cy), 8 the rotation handle
// (cx, T + 60v), 9 the pivot; -1 none.
class BoundingRectangle
{
public:
    virtual ~BoundingRectangle() = default;

    // Dashed box, rotation-handle line, centre lines when the pivot sits at the centre, and the
    // nine handles, drawn with a painter in the colour (RGB 0 to 1).
    virtual void DrawBoxPainter(QPainter& painter, const Camera* camera, const vec3& colour) const;
    virtual void DrawPivotPainter(QPainter& painter, const Camera* camera, const vec3& colour) const;

    // World length of half a screen pixel: the camera's half view width over its viewport width;
    // 0 without a camera.
    static float ScreenUnit(const Camera* camera);

    // The union of the shapes' cached boxes; an empty list leaves the inverted start box (minimum
    // at the largest float, maximum at its negative).
    void SetFromShapes(const std::vector<Shape2D*>& shapes);
    // The handle under point (strict tests: the pivot within 14v, else the first handle within
    // 12v); also stored in m_HoverHandle.
    int HitTestHandle(const vec2& point, const Camera* camera);
    // Whether point lies within max(8v, 2) of the box centre (the camera is required).
    bool IsNearCentre(const Camera* camera, const vec2& point) const;
    // The diagonal is at least 1e-5.
    bool IsValid() const;
    // A square on the minimum corner with the larger side, at least 40v of the pattern editor's
    // camera; nothing without a pattern editor.
    void MakeSquare();
    // Both corners (0, 0) and the pivot state back to its start.
    void ClearBox();
    vec2 GetHandlePosition(int handle, float unit) const;
    vec2 GetCentre() const { return (m_Min + m_Max) * 0.5f; }

    void DrawBoxGL(const Camera* camera, const vec3& colour, float pointSize) const;
    void DrawPivotGL(const Camera* camera, const vec3& colour, float pointSize) const;

    vec2 m_Max;
    vec2 m_Min;
    // The shape's own box before its internal shapes are merged in.
    vec2 m_OwnMax;
    vec2 m_OwnMin;
    int m_ActiveHandle = -1;
    int m_HoverHandle = -1;
    vec2 m_Pivot;
    vec2 m_PivotAtPress;
    vec2 m_SavedPivot;
    bool m_IsDraggingPivot = false;
    bool m_PivotAtCentre = false;
    bool m_ResetPivot = true;
    bool m_PivotMoved = false;
    bool m_PivotHovered = false;

private:
    // The fill of the handles and the pivot: hovered, moved, or the editor colour.
    vec3 FillColour(bool forBox) const;
};

// The point a handle drag scales about, by transform mode, from the box's minimum corner a and
// maximum corner b: 1, 10 the centre; 2, 6 (b.x, b.y); 3, 7, 8 (a.x, b.y); 4 (b.x, a.y); 5, 9 a;
// (0, 0) for any other mode.
vec2 GetTransformAnchor(int mode, const vec2& a, const vec2& b);

// The scale (sx, sy) of a handle drag by offset: corner modes 2 to 5 scale uniformly by the larger
// candidate, edge modes 6 to 9 one axis; a side of at most 1e-5 gives (1, 1).
vec2 GetHandleScale(const BoundingRectangle& box, int mode, const vec2& offset);

// Fits the pattern editor's UV-guide box to its pieces (curved and piping pieces left out; only
// the selected ones with selectedOnly) and makes it square.
void UpdatePatternTransformBox(BoundingRectangle& box, bool selectedOnly);

// The UV-guide frame, 15 world units outside the box, in the "UVGuideColor" appearance colour.
void DrawUVGuideFrame(BoundingRectangle& box);

} // namespace Velira
