#pragma once

#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/line/SolidParametricPoint.h"

#include <algorithm>
#include <vector>

namespace Velira {

class IMeasurePath;

// Tacks that hold points of pattern pieces on the avatar: pair i joins avatarEnds[i] (a point on a
// collision body mesh or along an avatar tape) and patternEnds[i].
class TackOnAvatar : public Basting
{
public:
    TackOnAvatar() = default;
    TackOnAvatar(const SolidParametricPoint& avatarEnd, const ParametricPoint& patternEnd);

    // The Element part, the selected part, the thread length and both lists.
    void CopyFrom(const TackOnAvatar& source);

    // The mean of the pairs' midpoints, with the cloth controller's collision bodies; (0, 0, 0)
    // without pattern ends or without a cloth controller.
    vec3 GetPosition() const override;
    // The cloth normal at the first pattern end; (0, 0, 1) without one.
    vec3 GetNormal() const override;
    // Half the mean distance between avatar end and pattern end; 100 without pattern ends or
    // without a cloth controller.
    float GetRadius() const override;

    void Draw2D() const override;
    void Draw3D(const vec4& lineColour, const vec4& patternEndColour, const vec4& avatarEndColour,
                const vec4& selectedColour, float alpha, float lineWidth, float pointSize, bool drawEnds,
                const std::vector<Mesh*>& bodies) const override;
    void UpdateTriangles() override;
    // Thread length, pair count, then the avatar end and the pattern end of each pair.
    void Write(FILE* stream) const override;
    bool Read(FILE* stream, unsigned int fileVersion, const std::vector<Pattern*>& patterns, int baseIndex) override;
    // Part 0 when an avatar end is nearest under the cursor, 1 a pattern end, else 2.
    void PickEnd(const Camera* camera, const vec2& mouse, const std::vector<Mesh*>& bodies) override;

    std::vector<SolidParametricPoint> avatarEnds;
    std::vector<ParametricPoint> patternEnds;

private:
    std::size_t PairCount() const { return std::min(avatarEnds.size(), patternEnds.size()); }
};

// The position of an avatar end on its tape or body mesh, with valid telling whether the end still
// fits them (a triangle its mesh does not hold is not valid); (0, 0, 0) when it is not.
vec3 GetAvatarEndPosition(const SolidParametricPoint& end, const std::vector<Mesh*>& bodies,
                          const std::vector<const IMeasurePath*>& tapes, bool& valid);

} // namespace Velira
