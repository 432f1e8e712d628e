#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Transformer3D.h"

#include <QtCore/QString>
#include <QtGui/QColor>

namespace Velira {

class Camera;

// A light of the scene: directional or point, with ambient, diffuse and specular colours, handed
// to the fixed-function lights and counted for the shaders. Its local transform places it: the
// translation is its position, and for a directional light the z axis points towards the light.
// A light attached to the camera is placed in eye space and moves with the view.
class Light : public Transformer3D
{
public:
    // position.w of exactly 0 makes a directional light (position.xyz its direction).
    Light(const vec4& position, const vec4& ambient_, const vec4& diffuse_, const vec4& specular_,
          bool attachedToCamera_, bool castsShadow_);
    ~Light() override = default;

    // The OpenGL light position: (z axis, 0) for a directional light, (translation, 1) for a point
    // light.
    vec4 GetLightVector() const;
    // Enables GL_LIGHT0 + index with this light's position and colours. The caller has applied the
    // camera's view already; a light attached to the camera undoes it for its own placement.
    void ApplyToGL(int index, const Camera& camera) const;

    // Property page ("Light").
    QString GetTypeText() const;
    QString GetPositionText() const;
    bool IsAttachedToCamera() const { return attachedToCamera; }
    QColor GetAmbientColor() const;
    QColor GetDiffuseColor() const;
    QColor GetSpecularColor() const;
    void SetAmbientColor(const QColor& colour);
    void SetDiffuseColor(const QColor& colour);
    void SetSpecularColor(const QColor& colour);

    // Turns the light about its own position (the centre is not used).
    void RotateAbout(const vec3& axis, float angle, const vec3& centre) override;
    void DrawByType(int pass, glShader* shader) override;
    void DrawAlternate(int mode, bool pickNames) override;

    bool directional = false;
    bool enabled = true;
    bool attachedToCamera = false;
    bool castsShadow = false;
    vec4 ambient;
    vec4 diffuse;
    vec4 specular;
};

} // namespace Velira
