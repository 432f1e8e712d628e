/*
 * Keeps a wind source's placement, computes the wind of each time step and draws the source's
 * marker. The matrix frame is what moving, turning and drawing work on, and position and direction
 * are read back from it after each transform. Code that writes position or direction directly has
 * to call RebuildFrame before the marker follows. Update derives the current strength from the set
 * strength and the elapsed time, leaving the set values untouched.
 */
#include <GL/glew.h>

#include "engine/scene/wind/WindController.h"

#include "engine/core/ElementType.h"
#include "engine/scene/MarkerDrawing.h"
#include "engine/scene/SelfRotation.h"

#include <GL/glu.h>
#include <chrono>
#include <cmath>

namespace Velira {

namespace WindControllerDetail {

constexpr float kTwoPi = 6.2831853f;

} // namespace WindControllerDetail

WindController::WindController()
    : random(static_cast<std::minstd_rand::result_type>(std::chrono::system_clock::now().time_since_epoch().count()))
{
    WindProperty::Initialize();
    type = ElementType::WindController;
    name = QStringLiteral("Wind Controller");
    drawEnabled = false;
    RebuildFrame();
}

void WindController::RebuildFrame()
{
    const vec3 d = direction;
    // Straight up has no cross product with up: take the side from x then.
    const vec3 reference = std::fabs(d.y - 1.0f) < 1e-5f ? vec3(1.0f, 0.0f, 0.0f) : vec3(0.0f, 1.0f, 0.0f);
    // The side comes first and up is derived from it, which keeps the axes right-handed: direction
    // (0, 0, 1) gives side (1, 0, 0) and up (0, 1, 0). The direction goes into the frame as it is,
    // so it has to be of unit length already.
    const vec3 x = Normalized3(Cross(reference, d));
    const vec3 y = Normalized3(Cross(d, x));
    frame = Matrix4();
    frame.SetColumn(0, x);
    frame.SetColumn(1, y);
    frame.SetColumn(2, d);
    frame.SetColumn(3, position);
}

void WindController::SyncFromFrame()
{
    position = frame.GetTranslation();
    direction = Normalized3(frame.GetColumn(2));
}

void WindController::Translate(const vec3& offset)
{
    frame.SetColumn(3, frame.GetTranslation() + offset);
    SyncFromFrame();
}

void WindController::RotateAbout(const vec3& axis, float angle, const vec3& /*centre*/)
{
    frame = RotateAboutOwnOrigin(frame, axis, angle);
    SyncFromFrame();
}

vec3 WindController::GetPosition() const
{
    return frame.GetTranslation();
}

vec3 WindController::TransformPoint(const vec3& point) const
{
    return Normalized3(frame.TransformVector(point));
}

Matrix4 WindController::GetMatrix() const
{
    return frame;
}

bool WindController::Update(float timeStep)
{
    // The set frequency divides the time, so it acts as the seconds per cycle. The factor swings
    // between -0.5 and 1.5, which lets the wind reverse: frequency 2 at 1 second gives cos(pi) +
    // 0.5 = -0.5. Below 0.1 the wind is steady, which also avoids a division by zero.
    const float factor =
        frequency < 0.1f ? 1.0f : std::cos(elapsedTime / frequency * WindControllerDetail::kTwoPi) + 0.5f;
    const int draw = static_cast<int>(random() % 100u);
    elapsedTime += timeStep;
    currentDirection = direction;
    // The draw runs from 0 to 99, so turbulence 25 scales the strength by 0 to 1.98; a draw of 75
    // with turbulence 10 gives 0.5 * 10 / 25 + 1 = 1.2.
    currentStrength = (static_cast<float>(draw - 50) / 50.0f * turbulence / 25.0f + 1.0f) * factor * strength;
    return true;
}

void WindController::DrawByType(int pass, glShader* shader)
{
    if (!drawEnabled || pass == 1)
        return;
    BeginMarkerPass(shader);
    const float ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    const float specular[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    const float activeDiffuse[4] = {0.2f, 0.2f, 0.9f, 1.0f};
    const float idleDiffuse[4] = {0.4f, 0.4f, 0.5f, 1.0f};
    SetMarkerMaterial(ambient, WindProperty::active ? activeDiffuse : idleDiffuse, specular);
    DrawAlternate(0, true);
    EndMarkerPass(shader);
}

void WindController::DrawAlternate(int /*mode*/, bool /*pickNames*/)
{
    if (!drawEnabled)
        return;
    GLUquadric* quadric = MarkerQuadric();
    // The name identifies this object in OpenGL selection mode.
    glLoadName(id);
    glPushMatrix();
    glMultMatrixf(frame.m);
    if (planar) {
        // A cone pointing the way the wind blows, closed by a disk at its base.
        glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
        // The half turn makes the disk face backwards, away from the cone; it is undone before the
        // cone is drawn along the wind direction.
        gluDisk(quadric, 0.0, 70.0, 10, 1);
        gluQuadricNormals(quadric, GLU_SMOOTH);
        glRotatef(-180.0f, 1.0f, 0.0f, 0.0f);
        gluCylinder(quadric, 70.0, 0.0, 150.0, 10, 10);
    } else {
        DrawMarkerSphere(100.0f);
    }
    gluQuadricNormals(quadric, GLU_SMOOTH);
    glPopMatrix();
}

} // namespace Velira
