#pragma once

#include "engine/pattern/shape/IPatternHost.h"

namespace Velira {

// What the pattern lines, shapes and pieces ask of the program, answered from the program's own
// state: the appearance preferences, the library's modes and settings (application mode, display
// unit, particle distance, current 3D tool, gizmo type), the held keys of the input state, the
// current avatar, the bitmap-font texts, and through the main window its 3D view's camera and its
// colorway panel. The wiring fills the pattern host slot with the one instance.
class PatternHost : public IPatternHost
{
public:
    PatternHost() = default;
    // Leaves the slot, so that what runs after it at exit gets the built-in answers.
    ~PatternHost() override;
    PatternHost(const PatternHost&) = delete;
    PatternHost& operator=(const PatternHost&) = delete;

    int GetApplicationMode() const override;
    // The wide-character 2D label routine (the 15-point text); false when that font cannot draw.
    bool DrawWideText2D(const vec2& position, const QString& text) const override;
    float GetParticleDistance() const override;
    vec3 GetAvatarCentre() const override;
    // The current camera of the main window's 3D view; none without a main window or 3D view.
    Camera* GetCurrentCamera() const override;
    int GetDisplayUnit() const override;
    // The bitmap-font labels: 3D ones with the 12-point text, 2D ones with the 15-point text, the
    // sizes of the program's other 3D and 2D labels.
    bool DrawText3D(const vec3& position, const QString& text) const override;
    bool DrawText2D(const vec2& position, const QString& text) const override;
    bool IsKeyHeld(int key) const override;
    // The divided gizmo, whose shortcut keys Q, W and E choose its manipulator.
    bool IsGizmoShortcutMode() const override;
    int GetCurrent3DTool() const override;
    bool IsGizmoTypeUnified() const override;
    // The library's sewing-thread colour mode is 1.
    bool SewingThreadsInSeamColour() const override;
    void RefreshColorwayPanel() const override;
};

} // namespace Velira
