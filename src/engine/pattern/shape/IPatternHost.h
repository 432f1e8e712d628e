#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QString>

namespace Velira {

class Camera;

// What the pattern lines and shapes ask of the program above them: the named colours and values of
// the appearance preferences, the wide-text drawing of the 2D window and the application mode. The
// program's host, built on the library's state, the 3D view and the main window, fills the slot
// through the wiring; while the slot is empty (tests of the modules below) the built-in answers
// below serve.
class IPatternHost
{
public:
    virtual ~IPatternHost() = default;

    // RGBA, 0 to 1, as the appearance preferences hold it now. Unknown names give opaque black.
    virtual vec4 GetAppearanceColor(const QString& name) const;
    // A real value of the appearance preferences (line widths) as they hold it now; other names
    // give 1.
    virtual float GetAppearanceValue(const QString& name) const;
    // Draws text at a 2D raster position with the second font; false when nothing could be drawn
    // (the built-in host has no font).
    virtual bool DrawWideText2D(const vec2& position, const QString& text) const;
    // 0 animation, 1 simulation, 2 sketch, 3 placement on fabric, 4 colorway.
    virtual int GetApplicationMode() const;

    // ---- What pattern pieces ask when they are meshed and laid out ------------------------------
    // The user's particle distance, the mesh resolution of new pieces (mm; 20 until changed).
    virtual float GetParticleDistance() const { return 20.f; }
    // The centre of the current avatar's bounding box, where flat pieces are laid out in front of;
    // the origin without an avatar.
    virtual vec3 GetAvatarCentre() const { return {}; }

    // The colour the appearance preferences hold now (ColorAndStyle); opaque black for other names.
    static vec4 DefaultAppearanceColor(const QString& name);

    // The host in the service slot, or the built-in one while the slot is empty.
    static const IPatternHost& Get();
    // The current host's colour or value for the name; the fallback where the host has it unset
    // (a colour of all zeros, a value of zero or below).
    static vec4 AppearanceColorOr(const char* name, const vec4& fallback);
    static float AppearanceValueOr(const char* name, float fallback);

    // ---- The 3D view, the display unit and the bitmap-font text of lines and tacks ---------------
    // The current camera of the 3D view, or none.
    virtual Camera* GetCurrentCamera() const { return nullptr; }
    // The unit lengths are shown in: 0 metres, 1 feet, 2 inches, 3 centimetres, 4 millimetres.
    virtual int GetDisplayUnit() const { return 4; }
    // Draws text with the bitmap font at a 3D (2D) raster position; false, with nothing drawn,
    // when the font reports an error (the built-in host has no font).
    virtual bool DrawText3D(const vec3& /*position*/, const QString& /*text*/) const { return false; }
    virtual bool DrawText2D(const vec2& /*position*/, const QString& /*text*/) const { return false; }
    // ---------------------------------------------------------------------------------------

    // ---- The keys held in the main window and the tool of the 3D view, for pin picks ---------------
    // Whether the key (a Qt key code) is held now: the main window's table, set on key press and
    // cleared on release.
    virtual bool IsKeyHeld(int /*key*/) const { return false; }
    // The mode in which Q, W and E choose the move, rotate and scale gizmo.
    virtual bool IsGizmoShortcutMode() const { return false; }
    // The current tool of the 3D view (15 and 16: the vertex variants of the cloth edit tool).
    virtual int GetCurrent3DTool() const { return 0; }
    // ---------------------------------------------------------------------------------------

    // ---- Piece clicks of the 3D window ----------------------------------------------------------
    // The "GizmoType" preference is "Unified" (any other value is the divided gizmo): a click on a
    // piece with W held then pins the picked vertex.
    virtual bool IsGizmoTypeUnified() const { return true; }
    // ---------------------------------------------------------------------------------------

    // ---- The 3D window's sewing threads --------------------------------------------------------
    // The sewing threads are drawn in their seam line's colour rather than red (the Sewing Thread
    // colour choice of the 3D window's menu).
    virtual bool SewingThreadsInSeamColour() const { return false; }
    // ---------------------------------------------------------------------------------------

    // ---- The main window's colorway panel ------------------------------------------------------
    // Shows the colorways' material lists again after they were rebuilt; nothing without a main
    // window.
    virtual void RefreshColorwayPanel() const {}
    // ---------------------------------------------------------------------------------------
};

// Appearance colour of the registered host as RGB.
vec3 AppearanceRgb(const QString& name);

} // namespace Velira
