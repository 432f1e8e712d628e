#pragma once

#include "engine/scene/Controller.h"
#include "engine/core/math/Matrix.h"
#include "engine/solver/WindProperty.h"

#include <random>

namespace Velira {

// The scene's wind source: the wind parameters the cloth is blown by, a strength that varies over
// time (an oscillation of the set frequency and a random turbulence), and a marker in the 3D
// window that is moved and turned like an object: a cone along the direction for planar wind, a
// sphere for spherical wind. The scene's root node holds it as a controller.
//
// Position and direction are kept in step with `frame`: the transform operations change the frame
// and read the two back; the property setters change the fields only.
class WindController : public WindProperty, public Controller
{
public:
    WindController();
    ~WindController() override = default;

    // frame from position and direction: columns side, up, direction, position.
    void RebuildFrame();
    // position and direction from frame.
    void SyncFromFrame();

    void Translate(const vec3& offset) override;
    // Turns the source about its own position (the centre is not used).
    void RotateAbout(const vec3& axis, float angle, const vec3& centre) override;
    vec3 GetPosition() const override;
    // The rotation of frame applied to the vector, normalised.
    vec3 TransformPoint(const vec3& point) const override;
    Matrix4 GetMatrix() const override;
    void DrawByType(int pass, glShader* shader) override;
    void DrawAlternate(int mode, bool pickNames) override;
    // Sets the current direction and strength for this time step, then advances the time.
    bool Update(float timeStep) override;

    // Property page ("Wind").
    bool IsActivated() const { return WindProperty::active; }
    void SetActivated(bool value) { WindProperty::active = value; }
    // 0 spherical, 1 planar; any non-zero index is planar.
    int GetTypeIndex() const { return planar ? 1 : 0; }
    void SetTypeIndex(int index) { planar = index != 0; }
    float GetStrength() const { return strength; }
    void SetStrength(float value) { strength = value; }
    float GetDecay() const { return decay; }
    void SetDecay(float value) { decay = value; }
    float GetFrequency() const { return frequency; }
    void SetFrequency(float value) { frequency = value; }
    float GetTurbulence() const { return turbulence; }
    void SetTurbulence(float value) { turbulence = value; }

    float elapsedTime = 0.0f; // seconds
    Matrix4 frame;

private:
    std::minstd_rand random; // seeded with the time at construction
};

} // namespace Velira
