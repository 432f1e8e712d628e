#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QString>

namespace Velira {

// What the pattern lines and shapes ask of the program above them: the named colours and values of
// the appearance preferences, the wide-text drawing of the 2D window and the application mode. The
// rendering and main-window modules implement it and register it; until one is registered the
// built-in answers below serve.
class IPatternHost
{
public:
    virtual ~IPatternHost() = default;

    // RGBA, 0 to 1. Unknown names give opaque black.
    virtual vec4 GetAppearanceColor(const QString& name) const;
    // A plain value of the appearance preferences (line widths); unknown names give 1.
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

    // The colours the appearance preferences start with.
    static vec4 DefaultAppearanceColor(const QString& name);

    // The registered host, or the built-in one.
    static const IPatternHost& Get();
    static void Register(const IPatternHost* host);
};

// Appearance colour of the registered host as RGB.
vec3 AppearanceRgb(const QString& name);

} // namespace Velira
