/*
 * Keeps a light's placement and colours and presents them to OpenGL, to a property page and as a
 * pickable marker in the scene. The constructor turns the four-component position into a local
 * transform, and GetLightVector reads it back from there, so the GL light, the texts and the
 * marker follow later changes to that transform. Colours pass through LightDetail between float
 * vectors and QColor.
 */
#include <GL/glew.h>

#include "engine/scene/light/Light.h"

#include "engine/core/ElementType.h"
#include "engine/scene/MarkerDrawing.h"
#include "engine/scene/SelfRotation.h"
#include "engine/scene/camera/Camera.h"

#include <GL/glu.h>
#include <QtCore/QCoreApplication>
#include <cmath>

namespace Velira {

namespace LightDetail {

// 0 .. 1 colour components to 0 .. 255 channels (cut, not rounded), opaque.
QColor ToColor(const vec4& colour)
{
    // 0.5 becomes 127.5 and is cut to 127. Components must lie in 0 .. 1, since QColor is invalid
    // with channels outside 0 .. 255.
    return QColor(static_cast<int>(colour.x * 255.0f), static_cast<int>(colour.y * 255.0f),
                  static_cast<int>(colour.z * 255.0f), 255);
}

// Drops the colour's alpha and stores 1, so a colour set through the QColor setters is opaque.
vec4 FromColor(const QColor& colour)
{
    return vec4(static_cast<float>(colour.red()) / 255.0f, static_cast<float>(colour.green()) / 255.0f,
                static_cast<float>(colour.blue()) / 255.0f, 1.0f);
}

} // namespace LightDetail

Light::Light(const vec4& position, const vec4& ambient_, const vec4& diffuse_, const vec4& specular_,
             bool attachedToCamera_, bool castsShadow_)
    : directional(position.w == 0.0f), attachedToCamera(attachedToCamera_), castsShadow(castsShadow_),
      ambient(ambient_), diffuse(diffuse_), specular(specular_)
{
    Matrix4 placement;
    if (directional) {
        const vec3 d = Normalized3(vec3(position.x, position.y, position.z));
        vec3 x, y;
        // An axis not parallel to d is needed to complete the frame. The x axis serves until d
        // nearly coincides with it, where the cross product would shrink to zero; the y axis then
        // takes over. Both branches give a right-handed frame: d = (0, 0, 1) yields y = (0, 1, 0)
        // and x = (1, 0, 0).
        if (std::fabs(d.x) < 0.99999f) {
            y = Normalized3(Cross(d, vec3(1.0f, 0.0f, 0.0f)));
            x = Normalized3(Cross(y, d));
        } else {
            x = Normalized3(Cross(vec3(0.0f, 1.0f, 0.0f), d));
            y = Normalized3(Cross(d, x));
        }
        placement.SetColumn(0, x);
        placement.SetColumn(1, y);
        placement.SetColumn(2, d);
    }
    // A directional light stores position.xyz as its translation too; GetLightVector ignores it,
    // but the marker is drawn there.
    placement.SetColumn(3, vec3(position.x, position.y, position.z));
    type = ElementType::Light;
    name = QStringLiteral("Light");
    SetLocalTransform(placement);
}

vec4 Light::GetLightVector() const
{
    if (directional) {
        const vec3 z = local.GetColumn(2);
        return vec4(z.x, z.y, z.z, 0.0f);
    }
    const vec3 at = local.GetTranslation();
    return vec4(at.x, at.y, at.z, 1.0f);
}

void Light::ApplyToGL(int index, const Camera& camera) const
{
    // glLightfv transforms GL_POSITION by the modelview matrix current at the call, so the matrix
    // must be changed before it and may be popped right after. The colours do not depend on it.
    if (attachedToCamera) {
        glPushMatrix();
        glMultMatrixf(Matrix4RigidInverse(camera.local).m);
    }
    // The GL_LIGHT constants are consecutive; index must stay below GL_MAX_LIGHTS. The enabled
    // flag is not read here.
    const GLenum light = GL_LIGHT0 + static_cast<GLenum>(index);
    const vec4 at = GetLightVector();
    glEnable(light);
    glLightfv(light, GL_POSITION, &at.x);
    glLightfv(light, GL_AMBIENT, &ambient.x);
    glLightfv(light, GL_DIFFUSE, &diffuse.x);
    glLightfv(light, GL_SPECULAR, &specular.x);
    if (attachedToCamera)
        glPopMatrix();
}

QString Light::GetTypeText() const
{
    return GetLightVector().w != 1.0f ? QCoreApplication::translate("Light", "Directional Light")
                                      : QCoreApplication::translate("Light", "Point Light");
}

QString Light::GetPositionText() const
{
    const vec4 at = GetLightVector();
    // A direction turned and turned back keeps crumbs below a unit: no "-0" for those.
    const auto whole = [](float value) {
        const QString text = QString::number(value, 'f', 0);
        return text == QLatin1String("-0") ? QStringLiteral("0") : text;
    };
    return QStringLiteral("%1, %2, %3").arg(whole(at.x), whole(at.y), whole(at.z));
}

QColor Light::GetAmbientColor() const
{
    return LightDetail::ToColor(ambient);
}

QColor Light::GetDiffuseColor() const
{
    return LightDetail::ToColor(diffuse);
}

QColor Light::GetSpecularColor() const
{
    return LightDetail::ToColor(specular);
}

void Light::SetAmbientColor(const QColor& colour)
{
    ambient = LightDetail::FromColor(colour);
}

void Light::SetDiffuseColor(const QColor& colour)
{
    diffuse = LightDetail::FromColor(colour);
}

void Light::SetSpecularColor(const QColor& colour)
{
    specular = LightDetail::FromColor(colour);
}

void Light::RotateAbout(const vec3& axis, float angle, const vec3& /*centre*/)
{
    SetLocalTransform(RotateAboutOwnOrigin(world, axis, angle));
    UpdateWorldTransform();
}

void Light::DrawByType(int pass, glShader* shader)
{
    if (!drawEnabled || pass == 1)
        return;
    BeginMarkerPass(shader);
    glColor3f(0.9f, 0.9f, 0.9f);
    SetMarkerMaterial(&ambient.x, &diffuse.x, &specular.x);
    DrawAlternate(0, true);
    EndMarkerPass(shader);
}

void Light::DrawAlternate(int /*mode*/, bool /*pickNames*/)
{
    if (!drawEnabled)
        return;
    GLUquadric* quadric = MarkerQuadric();
    // The name identifies this light in GL selection mode and is ignored in normal rendering, so
    // DrawByType can use this routine as well.
    glLoadName(id);
    glPushMatrix();
    glMultMatrixf(local.m);
    if (directional) {
        // A cone from a tip behind the light up to a disk at the light: it points the way the
        // light shines.
        gluDisk(quadric, 0.0, 70.0, 10, 1);
        gluQuadricNormals(quadric, GLU_SMOOTH);
        // gluCylinder grows along +z from its base, so stepping back by its length of 150 brings
        // the rim of radius 70 onto the disk at z = 0.
        glTranslatef(0.0f, 0.0f, -150.0f);
        gluCylinder(quadric, 0.0, 70.0, 150.0, 10, 10);
    } else {
        DrawMarkerSphere(100.0f);
    }
    gluQuadricNormals(quadric, GLU_SMOOTH);
    glPopMatrix();
}

} // namespace Velira
