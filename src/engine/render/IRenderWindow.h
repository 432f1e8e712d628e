#pragma once

#include "engine/core/math/Vector.h"

#include <array>

namespace Velira {

class Camera;
class Framebuffer;
class Light;
class PartialPhysicalPropertyHelper;
class glShader;

// What the scene renderer needs of the window it draws: its size and context, camera, background,
// shader programs, shadow and stitch buffers, and the scene-wide drawing (ground, background,
// lights, grid, skeleton) that does not go through the render lists. The 3D view implements it.
class IRenderWindow
{
public:
    virtual ~IRenderWindow() = default;

    // False when the window's OpenGL context cannot be made current.
    virtual bool MakeContextCurrent() = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual Camera* GetCamera() = 0;
    // Red, green, blue and alpha, each 0..1, as stored.
    virtual std::array<float, 4> GetBackgroundColor() const = 0;
    virtual bool IsDoubleSidedLighting() const = 0;

    // The shader programs (null while there is none); the program switch chooses the alternative
    // program for the main pass.
    virtual glShader* GetMainProgram() = 0;
    virtual glShader* GetAlternativeProgram() = 0;
    virtual glShader* GetStitchProgram() = 0;
    virtual bool GetProgramSwitch() const = 0;
    // Makes the program current; null switches programs off.
    virtual void UseProgram(glShader* program) = 0;

    // Null while the render options ask for none.
    virtual Framebuffer* GetShadowFramebuffer() = 0;
    virtual PartialPhysicalPropertyHelper* GetStitchBuffer() = 0;

    // The first light under the scene root that is on and casts shadows, or null.
    virtual Light* FindShadowLight() = 0;
    // The point the shadow light looks at: the centre of the current avatar's box.
    virtual vec3 GetShadowCentre() const = 0;
    // The shadow-receiving ground quad at the ground height (when the ground is shown).
    virtual void DrawGround() = 0;
    // The background quad at the far plane.
    virtual void DrawBackground() = 0;
    virtual void SetupLights() = 0;
    // Eye-linear texture-coordinate generation of the shadow map on its unit.
    virtual void SetupShadowTexGen() = 0;
    virtual bool IsGridVisible() const = 0;
    virtual void DrawGrid() = 0;
    // Draws the avatar's skeleton when it is shown.
    virtual void DrawSkeleton() = 0;
    // The window's own presentation rectangle (left, right, bottom, top at the near plane); false
    // to use the camera's.
    virtual bool GetPresentRectangle(std::array<float, 4>& /*rectangle*/) const { return false; }
};

} // namespace Velira
