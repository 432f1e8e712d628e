/*
 * Places an elliptic band around a body part and turns positions along its perimeter and axis into
 * world points and frames. Two paths set the placement: joints give jointFrame, which userOffset
 * completes into the local transform, while a move by the user changes the local transform first
 * and userOffset is worked back from it. The surface queries and the drawing read outline, a
 * polygon derived from the radii, so it has to be rebuilt after a radius changes and before the
 * next query. Lengths are stored in millimetres and converted to the display unit only in the
 * property accessors.
 */
#include <GL/glew.h>

#include "engine/core/Services.h"
#include "engine/scene/arrange/Pan.h"

#include "engine/core/ElementType.h"
#include "engine/core/StringRecord.h"
#include "engine/scene/SelfRotation.h"
#include "engine/scene/arrange/ArrangementLibrary.h"
#include "engine/scene/arrange/RecordReading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Velira {

namespace PanDetail {

// Millimetres per display unit.
float UnitFactor()
{
    const ArrangementLibrary* library = Services::Get<ArrangementLibrary>();
    // Without a library the mode falls through to millimetres. The factor multiplies on the way in
    // and divides on the way out: in inches, a height entered as 10 is stored as 254.
    switch (library != nullptr ? library->UnitMode() : 4) {
    case 0:
        return 1000.0f;
    case 1:
        return 304.8f;
    case 2:
        return 25.4f;
    case 3:
        return 10.0f;
    default:
        return 1.0f;
    }
}

// The joints of the loaded avatar by name; empty without an avatar.
std::map<QString, Transformer3D*> AvatarJoints()
{
    std::map<QString, Transformer3D*> joints;
    const ArrangementLibrary* library = Services::Get<ArrangementLibrary>();
    if (Transformer3D* root = library != nullptr ? library->AvatarRootNode() : nullptr)
        root->CollectByName(joints);
    return joints;
}

Matrix4 FromColumns(const vec3& x, const vec3& y, const vec3& z, const vec3& origin)
{
    Matrix4 m;
    m.SetColumn(0, x);
    m.SetColumn(1, y);
    m.SetColumn(2, z);
    m.SetColumn(3, origin);
    return m;
}

// Reads the 16 values in storage order, which is column by column, the order glMultMatrixf takes.
// When a number is missing, the values read before it stay in the matrix.
bool ReadTextMatrix(std::FILE* file, Matrix4& matrix)
{
    for (float& value : matrix.m) {
        if (std::fscanf(file, "%f ", &value) != 1)
            return false;
    }
    return true;
}

} // namespace PanDetail

Pan::Pan()
{
    type = ElementType::Pan;
    name = QStringLiteral("Pan");
    drawEnabled = true;
    // The default radii already need an outline, or the perimeter would be 0 and nothing would be
    // drawn until a radius is set.
    RebuildOutline();
}

Pan::~Pan() = default;

void Pan::KeepUserOffset()
{
    // Solves local = jointFrame x userOffset for userOffset, so it must run after the local
    // transform is set. While jointFrame is the identity, the offset is simply the local
    // transform.
    userOffset = Matrix4RigidInverse(jointFrame) * local;
}

void Pan::Translate(const vec3& offset)
{
    Matrix4 moved = local;
    moved.SetColumn(3, local.GetTranslation() + offset);
    SetLocalTransform(moved);
    KeepUserOffset();
}

void Pan::RotateAbout(const vec3& axis, float angle, const vec3& /*centre*/)
{
    SetLocalTransform(RotateAboutOwnOrigin(local, axis, angle));
    KeepUserOffset();
}

vec3 Pan::GetPosition() const
{
    return local.GetTranslation();
}

float Pan::GetRadius() const
{
    return std::max({radiusX, radiusY, height / 2.0f});
}

void Pan::GetSelectedSubElements(std::vector<Element*>& elements)
{
    elements.clear();
    if (const ArrangementLibrary* library = Services::Get<ArrangementLibrary>()) {
        for (Pan* pan : library->Volumes()) {
            if (pan != nullptr && pan->IsSelected())
                elements.push_back(pan);
        }
    }
}

void Pan::PickSelect(const vec3& /*rayOrigin*/, const vec3& /*rayDirection*/, Qt::MouseButtons /*buttons*/,
                     Qt::KeyboardModifiers /*modifiers*/)
{
    Select();
}

void Pan::AttachToJoints(bool resetHeight, const std::map<QString, Transformer3D*>& joints)
{
    // The local transform and userOffset stay as they are here, so the volume does not jump while
    // only one joint is chosen.
    if (jointName0.isEmpty() || jointName1.isEmpty()) {
        jointFrame = Matrix4::Identity();
        return;
    }
    const auto first = joints.find(jointName0);
    const auto second = joints.find(jointName1);
    if (first == joints.end() || second == joints.end() || first->second == nullptr || second->second == nullptr)
        return;
    const vec3 p0 = first->second->world.GetTranslation();
    const vec3 p1 = second->second->world.GetTranslation();
    const vec3 up = Normalized3(first->second->world.GetColumn(1));
    const vec3 y = Normalized3(p1 - p0);
    const vec3 x = Normalized3(Cross(y, up));
    // z is the first joint's y axis with its part along the band removed, which fixes how the band
    // is turned about its own axis. With y = (1, 0, 0) and up = (0, 1, 0), x is (0, 0, 1) and z is
    // (0, 1, 0).
    const vec3 z = Normalized3(Cross(x, y));
    jointFrame = PanDetail::FromColumns(x, y, z, (p0 + p1) / 2.0f);
    if (resetHeight) {
        userOffset = Matrix4::Identity();
        height = Length(p1 - p0);
    }
    SetLocalTransform(jointFrame * userOffset);
}

void Pan::RebuildOutline()
{
    outline.clear();
    arcLengths.clear();
    // Accumulated in single precision, as the stored outlines were made.
    float angle = 1.5707964f;
    for (int k = 0; k < kSegments; ++k) {
        outline.push_back(vec2(std::cos(angle) * radiusX, std::sin(angle) * radiusY));
        angle += 0.12566371f;
    }
    // Set exactly instead of from the summed angle, so that rounding leaves no gap in the ring.
    // The running lengths follow the 50 chords, not the true curve: radii of 50 give a perimeter
    // of about 313.95, not 314.16.
    outline.push_back(vec2(0.0f, radiusY));
    float length = 0.0f;
    arcLengths.push_back(length);
    for (int i = 0; i < kSegments; ++i) {
        length += Length(outline[static_cast<std::size_t>(i + 1)] - outline[static_cast<std::size_t>(i)]);
        arcLengths.push_back(length);
    }
}

bool Pan::OutlinePointAt(float u, vec2& point) const
{
    if (outline.size() != kSegments + 1 || arcLengths.size() != kSegments + 1)
        return false;
    const float perimeter = GetPerimeter();
    float d = 0.0f;
    // A volume without radii has no perimeter: every position is its one outline point.
    if (perimeter > 0.0f) {
        const float a = std::fabs(u);
        // The outline runs from local +z towards -x, so a positive u is measured back from the
        // end. With a perimeter of 300, u = 350 wraps to 50 and becomes 250, while u = -350 stays
        // at 50.
        d = a - std::trunc(a / perimeter) * perimeter;
        if (u > 0.0f)
            d = perimeter - d;
        // Rounding in the wrap could leave d just outside the range, where no segment would match.
        d = std::clamp(d, 0.0f, perimeter);
    }
    for (std::size_t i = 0; i < kSegments; ++i) {
        if (arcLengths[i] <= d && d <= arcLengths[i + 1]) {
            const float span = arcLengths[i + 1] - arcLengths[i];
            const float t = span > 0.0f ? (d - arcLengths[i]) / span : 0.0f;
            point = outline[i] * (1.0f - t) + outline[i + 1] * t;
            return true;
        }
    }
    return false; // only a position that is not a number lies in no segment
}

vec3 Pan::GetSurfacePoint(float u, float v, float uRef) const
{
    vec2 p;
    if (!OutlinePointAt(u, p))
        return vec3();
    const float perimeter = GetPerimeter();
    if (perimeter > 0.0f) {
        const float r = Length(p);
        const vec2 unit = r > 1e-5f ? p / r : vec2(1.0f, 0.0f);
        // The pull uses u before wrapping, so a piece longer than the perimeter spirals inwards
        // instead of lying on itself: half a perimeter from uRef gives 5 mm, two perimeters 20 mm.
        p -= unit * (10.0f * std::fabs(u - uRef) / perimeter);
    }
    return local.TransformPoint(vec3(p.x, v, p.y));
}

Matrix4 Pan::GetSurfaceFrame(float u, float v) const
{
    vec2 p;
    const bool onOutline = OutlinePointAt(u, p);
    const vec3 surface = onOutline ? local.TransformPoint(vec3(p.x, v, p.y)) : vec3();
    const vec3 y = Normalized3(local.GetColumn(1));
    vec3 radial = surface - local.GetTranslation();
    // Without the part along the axis, z points straight away from the axis at any v. On an
    // ellipse with unequal radii this is generally not the normal of the curve.
    radial -= y * Dot(radial, y);
    Normalize3(radial);
    const vec3 x = Normalized3(Cross(y, radial));
    return PanDetail::FromColumns(x, y, radial, surface);
}

float Pan::ToPerimeterFraction(float length) const
{
    const float perimeter = GetPerimeter();
    if (!(perimeter > 0.0f))
        return 0.0f;
    // With a perimeter of 300, a length of 450 gives 0.5 and -450 gives -0.5.
    const float r = length - std::trunc(length / perimeter) * perimeter;
    return r > perimeter ? 1.0f : r / perimeter;
}

void Pan::DrawVolume() const
{
    if (!drawEnabled || outline.size() != kSegments + 1)
        return;
    glPushAttrib(GL_ENABLE_BIT);
    glPushMatrix();
    glMultMatrixf(local.m);
    glDisable(GL_LIGHTING);
    // Names the quads for OpenGL's selection mode; it has to stand before glBegin, as names cannot
    // be loaded inside a primitive.
    glLoadName(id);
    if (selected)
        glColor4f(1.0f, 1.0f, 0.0f, 0.4f);
    else
        glColor4f(0.3f, 0.8f, 0.35f, 0.4f);
    const float half = height / 2.0f;
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i < kSegments; ++i) {
        const vec2& a = outline[i];
        const vec2& b = outline[i + 1];
        glVertex3f(b.x, -half, b.y);
        glVertex3f(a.x, -half, a.y);
        glVertex3f(a.x, half, a.y);
        glVertex3f(b.x, half, b.y);
    }
    glEnd();
    glPopMatrix();
    glPopAttrib();
}

// The order and sizes here are the file format and must match ReadBinary: three strings, then 148
// bytes of raw values. Both reserved values are discarded on reading but keep the later fields in
// place.
void Pan::Write(std::FILE* file) const
{
    WriteString(file, name);
    WriteString(file, jointName0);
    WriteString(file, jointName1);
    std::fwrite(userOffset.m, sizeof(float), 16, file);
    std::fwrite(local.m, sizeof(float), 16, file);
    const std::int32_t reserved = 0;
    std::fwrite(&reserved, sizeof reserved, 1, file);
    std::fwrite(&height, sizeof height, 1, file);
    std::fwrite(&radiusX, sizeof radiusX, 1, file);
    std::fwrite(&radiusY, sizeof radiusY, 1, file);
    const float alsoReserved = 1.0f;
    std::fwrite(&alsoReserved, sizeof alsoReserved, 1, file);
}

// Fields are filled as they are read, so a record cut short leaves the volume partly overwritten.
bool Pan::ReadBinary(std::FILE* file)
{
    if (!ReadString(file, name) || !ReadString(file, jointName0) || !ReadString(file, jointName1))
        return false;
    if (std::fread(userOffset.m, sizeof(float), 16, file) != 16)
        return false;
    Matrix4 placement;
    if (std::fread(placement.m, sizeof(float), 16, file) != 16)
        return false;
    SetLocalTransform(placement);
    std::int32_t reserved = 0;
    float alsoReserved = 0.0f;
    return ReadRecordValue(file, reserved) && ReadRecordValue(file, height) && ReadRecordValue(file, radiusX) &&
           ReadRecordValue(file, radiusY) && ReadRecordValue(file, alsoReserved);
}

bool Pan::ReadText(std::FILE* file, int fileVersion)
{
    ReadQuotedString(file, name);
    ReadQuotedString(file, jointName0);
    ReadQuotedString(file, jointName1);
    if (!PanDetail::ReadTextMatrix(file, userOffset))
        return false;
    Matrix4 placement;
    if (!PanDetail::ReadTextMatrix(file, placement))
        return false;
    SetLocalTransform(placement);
    int reserved = 0;
    float alsoReserved = 0.0f;
    if (std::fscanf(file, "%d %f %f %f %f", &reserved, &height, &radiusX, &radiusY, &alsoReserved) != 5)
        return false;
    // The two text versions differ only in how a record ends: version 1 with one more integer,
    // version 2 with a marker that must match as a whole word.
    if (fileVersion == 1) {
        int discarded = 0;
        return std::fscanf(file, "%d", &discarded) == 1;
    }
    char terminator[8] = {};
    return std::fscanf(file, " %7s", terminator) == 1 && std::strcmp(terminator, "|^^|") == 0;
}

bool Pan::Read(std::FILE* file, int fileVersion, const std::map<QString, Transformer3D*>& joints)
{
    if (file == nullptr || fileVersion < 1)
        return false;
    if (!(fileVersion > 2 ? ReadBinary(file) : ReadText(file, fileVersion)))
        return false;
    // The stored placement stands when the names are equal or a joint is not found. Otherwise the
    // stored userOffset is applied to the joints in the map, so the volume follows their present
    // position and keeps its stored height.
    if (jointName0 != jointName1)
        AttachToJoints(false, joints);
    // The readers fill the radii directly, without the setters that rebuild the outline.
    RebuildOutline();
    return true;
}

void Pan::SetJointName0(const QString& jointName)
{
    const std::map<QString, Transformer3D*> joints = PanDetail::AvatarJoints();
    jointName0 = jointName;
    // Attaching with a reset drops any move the user made. Changing both joints takes two calls,
    // and the first already places the volume between the new joint and the old other one if both
    // are found.
    if (jointName0 != jointName1)
        AttachToJoints(true, joints);
}

void Pan::SetJointName1(const QString& jointName)
{
    const std::map<QString, Transformer3D*> joints = PanDetail::AvatarJoints();
    jointName1 = jointName;
    if (jointName0 != jointName1)
        AttachToJoints(true, joints);
}

QStringList Pan::ListJointNames() const
{
    QStringList names;
    for (const auto& [jointName, node] : PanDetail::AvatarJoints()) {
        // The map can hold nodes of other types; only joints are offered here, though
        // AttachToJoints accepts any node by name.
        if (node != nullptr && node->type == ElementType::Joint)
            names.push_back(jointName);
    }
    return names;
}

float Pan::GetHeight() const
{
    return height / PanDetail::UnitFactor();
}

void Pan::SetHeight(float value)
{
    // No rebuild is needed, since the outline depends on the radii alone and the drawing reads
    // height directly.
    height = value * PanDetail::UnitFactor();
}

float Pan::GetRadiusX() const
{
    return radiusX / PanDetail::UnitFactor();
}

void Pan::SetRadiusX(float value)
{
    radiusX = value * PanDetail::UnitFactor();
    // Surface queries use the stored outline, so they would keep the old size without this.
    RebuildOutline();
}

float Pan::GetRadiusY() const
{
    return radiusY / PanDetail::UnitFactor();
}

void Pan::SetRadiusY(float value)
{
    radiusY = value * PanDetail::UnitFactor();
    RebuildOutline();
}

} // namespace Velira
