/*
 * Turns pairs of avatar and pattern points into a tack's centre, size, drawing, picking and stored
 * record. Both ends are kept as parametric positions and resolved to 3D when a method needs them,
 * so nothing computed here has to be refreshed after the body or cloth moves. Avatar ends go
 * through GetAvatarEndPosition, which needs the collision bodies and the tapes; the tapes are
 * collected once per call and the bodies come from the cloth service or from the caller. The two
 * lists are matched by index, so a change to one must keep the other in step.
 */
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/core/Services.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/IAvatarTapes.h"
#include "engine/pattern/line/IClothSimulation.h"
#include "engine/pattern/line/IMeasurePath.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/mesh/Mesh.h"

#include <GL/glew.h>

namespace Velira {

vec3 GetAvatarEndPosition(const SolidParametricPoint& end, const std::vector<Mesh*>& bodies,
                          const std::vector<const IMeasurePath*>& tapes, bool& valid)
{
    valid = end.IsValid(bodies, tapes);
    // The indices used below are cast without a check of their own, so this return has to stay
    // ahead of them.
    if (!valid)
        return {};
    if (end.onAvatar)
        return tapes[static_cast<std::size_t>(end.measureIndex)]->GetPathPoint(end.segmentIndex, end.segmentFraction);
    const Mesh& mesh = *bodies[static_cast<std::size_t>(end.meshIndex)];
    // The triangle comes from the file: the recorded counts may match while it lies outside.
    if (end.triangleIndex < 0 || static_cast<quint32>(end.triangleIndex) >= mesh.triangleCount) {
        valid = false;
        return {};
    }
    return mesh.GetPointOnTriangle(end.triangleIndex, end.weights.x, end.weights.y, end.weights.z);
}

TackOnAvatar::TackOnAvatar(const SolidParametricPoint& avatarEnd, const ParametricPoint& patternEnd)
    : avatarEnds{avatarEnd}, patternEnds{patternEnd}
{}

// Both lists are replaced together, which keeps the pairs matched; Read, by contrast, appends to
// what is there.
void TackOnAvatar::CopyFrom(const TackOnAvatar& source)
{
    CopyBastingFrom(source);
    avatarEnds = source.avatarEnds;
    patternEnds = source.patternEnds;
}

vec3 TackOnAvatar::GetPosition() const
{
    const IClothSimulation* cloth = Services::Get<IClothSimulation>();
    const std::size_t pairs = PairCount();
    // This return also guards the division by pairs at the end.
    if (patternEnds.empty() || cloth == nullptr || pairs == 0)
        return {};
    const std::vector<const IMeasurePath*> tapes = IAvatarTapes::Collect();
    vec3 sum;
    for (std::size_t i = 0; i < pairs; ++i) {
        bool valid = false;
        const vec3 avatar = GetAvatarEndPosition(avatarEnds[i], cloth->GetCollisionBodies(), tapes, valid);
        sum += 0.5f * (avatar + patternEnds[i].GetPosition3D());
    }
    return sum / static_cast<float>(pairs);
}

vec3 TackOnAvatar::GetNormal() const
{
    return patternEnds.empty() ? vec3(0.f, 0.f, 1.f) : patternEnds.front().GetNormal();
}

// Distances of 10 and 30 give 0.5 * 40 / 2 = 10. For a single pair this is the radius of the
// sphere around GetPosition that touches both ends.
float TackOnAvatar::GetRadius() const
{
    const IClothSimulation* cloth = Services::Get<IClothSimulation>();
    const std::size_t pairs = PairCount();
    if (patternEnds.empty() || cloth == nullptr || pairs == 0)
        return 100.f;
    const std::vector<const IMeasurePath*> tapes = IAvatarTapes::Collect();
    float sum = 0.f;
    for (std::size_t i = 0; i < pairs; ++i) {
        bool valid = false;
        const vec3 avatar = GetAvatarEndPosition(avatarEnds[i], cloth->GetCollisionBodies(), tapes, valid);
        sum += Length(avatar - patternEnds[i].GetPosition3D());
    }
    return 0.5f * sum / static_cast<float>(pairs);
}

void TackOnAvatar::Draw2D() const
{
    // Saves the point size and the current colour, which the lambda changes; glPopAttrib restores
    // them.
    glPushAttrib(GL_POINT_BIT | GL_CURRENT_BIT);
    const auto points = [&](float size, const vec3& colour) {
        glPointSize(size);
        glColor3f(colour.x, colour.y, colour.z);
        glBegin(GL_POINTS);
        for (const ParametricPoint& end : patternEnds) {
            if (end.pattern != nullptr) {
                const vec2 p = end.GetGlobalPosition();
                glVertex2f(p.x, p.y);
            }
        }
        glEnd();
    };
    // The small white point has to come second, or the larger coloured one would cover it.
    points(5.f, AppearanceRgb("TackOnAvatarClothPointColor"));
    points(2.f, vec3(1.f, 1.f, 1.f));
    glPopAttrib();
}

void TackOnAvatar::Draw3D(const vec4& lineColour, const vec4& patternEndColour, const vec4& avatarEndColour,
                          const vec4& selectedColour, float alpha, float lineWidth, float pointSize, bool drawEnds,
                          const std::vector<Mesh*>& bodies) const
{
    const std::vector<const IMeasurePath*> tapes = IAvatarTapes::Collect();
    std::vector<vec3> avatar;
    std::vector<bool> avatarValid;
    // An end that cannot be placed still takes a slot, with its flag false, so that index i means
    // the same pair in the four lists given to DrawPairs3D.
    for (const SolidParametricPoint& end : avatarEnds) {
        bool valid = false;
        avatar.push_back(GetAvatarEndPosition(end, bodies, tapes, valid));
        avatarValid.push_back(valid);
    }
    std::vector<vec3> pattern;
    std::vector<bool> patternValid;
    for (const ParametricPoint& end : patternEnds) {
        pattern.push_back(end.GetPosition3D());
        patternValid.push_back(IsUsablePatternEnd(end));
    }
    DrawPairs3D(avatar, avatarValid, pattern, patternValid, lineColour, avatarEndColour, patternEndColour,
                selectedColour, alpha, lineWidth, pointSize, drawEnds);
}

void TackOnAvatar::UpdateTriangles()
{
    for (ParametricPoint& end : patternEnds) {
        if (end.pattern != nullptr)
            end.UpdateTriangle();
    }
}

void TackOnAvatar::Write(FILE* stream) const
{
    WritePairs(stream, avatarEnds, patternEnds);
}

// A pair takes 28 + 28 = 56 bytes before version 242 and 45 + 28 = 73 from then on. Pairs are
// appended once both of their ends are read, so the lists grow equally; after a failure the pairs
// read earlier remain in them.
bool TackOnAvatar::Read(FILE* stream, unsigned int fileVersion, const std::vector<Pattern*>& patterns, int baseIndex)
{
    // The avatar end grew its tape fields (17 bytes) at version 242; the pattern end is 28 bytes.
    const quint64 pairBytes = (fileVersion >= 242 ? 45 : 28) + 28;
    qint32 count = 0;
    if (!ReadPairCount(stream, fileVersion, pairBytes, count))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        SolidParametricPoint avatar;
        ParametricPoint pattern;
        if (!avatar.Read(stream, fileVersion) || !pattern.Read(stream, patterns, baseIndex))
            return false;
        avatarEnds.push_back(avatar);
        patternEnds.push_back(pattern);
    }
    return true;
}

// Unlike Draw3D, this leaves unusable ends out, so a position in these local lists no longer tells
// the pair. A placeholder at the origin would otherwise compete for the cursor.
void TackOnAvatar::PickEnd(const Camera* camera, const vec2& mouse, const std::vector<Mesh*>& bodies)
{
    const std::vector<const IMeasurePath*> tapes = IAvatarTapes::Collect();
    std::vector<vec3> avatar;
    for (const SolidParametricPoint& end : avatarEnds) {
        bool valid = false;
        const vec3 p = GetAvatarEndPosition(end, bodies, tapes, valid);
        if (valid)
            avatar.push_back(p);
    }
    std::vector<vec3> pattern;
    for (const ParametricPoint& end : patternEnds) {
        if (IsUsablePatternEnd(end))
            pattern.push_back(end.GetPosition3D());
    }
    PickAmong(camera, mouse, avatar, pattern);
}

} // namespace Velira
