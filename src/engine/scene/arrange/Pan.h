#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/Transformer3D.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdio>
#include <map>
#include <vector>

namespace Velira {

// An arrangement bounding volume: an elliptic band around the part of the avatar's body between
// two named joints, on which pattern pieces are laid out before the simulation. The band's cross
// section lies in the local x-z plane (an outline point (a, b) stands for the local point (a, y,
// b)) and it runs along local y from -height/2 to height/2. Its local transform is its placement in
// the world; with both joints known it is jointFrame x userOffset.
//
// outline and arcLengths follow the radii: they are rebuilt when a radius changes and after
// reading. height is read where it is needed and changes nothing else.
class Pan : public Transformer3D
{
public:
    static constexpr int kSegments = 50;

    Pan();
    ~Pan() override;

    // Moves the local transform and keeps the user's offset from the joints in step.
    void Translate(const vec3& offset) override;
    // Turns the volume about its own origin (the centre is not used).
    void RotateAbout(const vec3& axis, float angle, const vec3& centre) override;
    vec3 GetPosition() const override;
    // The largest of the radii and half the height.
    float GetRadius() const override;
    // Every selected volume of the library's list.
    void GetSelectedSubElements(std::vector<Element*>& elements) override;
    void PickSelect(const vec3& rayOrigin, const vec3& rayDirection, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers) override;

    // Places the volume between its two joints, found by name in the map. An empty name resets
    // jointFrame only; a name not in the map changes nothing. With resetHeight the user's offset
    // is dropped and the height becomes the joints' distance.
    void AttachToJoints(bool resetHeight, const std::map<QString, Transformer3D*>& joints);
    void RebuildOutline();
    float GetPerimeter() const { return arcLengths.empty() ? 0.0f : arcLengths.back(); }

    // The world point at u mm along the perimeter (0 at the outline's first point, positive
    // towards local +x, whole perimeters wrapping) and v mm along the axis, pulled in towards the
    // axis by 10 mm per perimeter of distance from uRef. The origin when u is not a number.
    vec3 GetSurfacePoint(float u, float v, float uRef) const;
    // The frame at (u, v) on the band: z out of the band, y along it, origin on the surface.
    Matrix4 GetSurfaceFrame(float u, float v) const;
    // length as a fraction of the perimeter; whole perimeters wrap, the sign is kept.
    float ToPerimeterFraction(float length) const;
    // The band as 50 translucent quads (when its draw flag is on).
    void DrawVolume() const;

    // The binary volume record (arrangement-volume files of version 3).
    void Write(std::FILE* file) const;
    // Reads the record of a file of the given version: binary above 2, text for 1 and 2. Then
    // attaches to the joints (when the names differ) and rebuilds the outline. False when the
    // record is cut short or the version is unknown.
    bool Read(std::FILE* file, int fileVersion, const std::map<QString, Transformer3D*>& joints);

    // Property page: lengths in the library's display unit.
    QString GetJointName0() const { return jointName0; }
    QString GetJointName1() const { return jointName1; }
    // Stores the name and, when the two names now differ, places the volume between the loaded
    // avatar's joints of those names with a fresh height.
    void SetJointName0(const QString& jointName);
    void SetJointName1(const QString& jointName);
    // The loaded avatar's joints, by name.
    QStringList ListJointNames() const;
    float GetHeight() const;
    void SetHeight(float value);
    float GetRadiusX() const;
    void SetRadiusX(float value);
    float GetRadiusY() const;
    void SetRadiusY(float value);

    QString jointName0;
    QString jointName1;
    float height = 1000.0f;
    std::vector<vec2> outline;     // 51 points, the last equal to the first
    std::vector<float> arcLengths; // 51 running lengths along outline; the last is the perimeter
    Matrix4 jointFrame;
    Matrix4 userOffset;
    float radiusX = 50.0f;
    float radiusY = 50.0f;

private:
    bool OutlinePointAt(float u, vec2& point) const;
    void KeepUserOffset();
    bool ReadBinary(std::FILE* file);
    bool ReadText(std::FILE* file, int fileVersion);
};

} // namespace Velira
