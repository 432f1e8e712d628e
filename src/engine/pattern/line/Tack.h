#pragma once

#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/ParametricPoint.h"

#include <algorithm>
#include <vector>

namespace Velira {

// Tacks between points of pattern pieces, in pairs (the two sides of a pleat): pair i joins
// firstEnds[i] and secondEnds[i]. A tack made by the tools holds one pair; a file may hold more.
class Tack : public Basting
{
public:
    Tack() = default;
    Tack(const ParametricPoint& first, const ParametricPoint& second);

    // The Element part, the selected part, the thread length and both lists.
    void CopyFrom(const Tack& source);

    // The mean of the pairs' midpoints on the cloth; (0, 0, 0) without pairs.
    vec3 GetPosition() const override;
    // The cloth normal at the first end of the first pair; (0, 0, 1) without pairs.
    vec3 GetNormal() const override;
    // Half the mean distance between the ends of a pair; 100 without pairs.
    float GetRadius() const override;

    void Draw2D() const override;
    void Draw3D(const vec4& lineColour, const vec4& patternEndColour, const vec4& avatarEndColour,
                const vec4& selectedColour, float alpha, float lineWidth, float pointSize, bool drawEnds,
                const std::vector<Mesh*>& bodies) const override;
    void UpdateTriangles() override;
    // Thread length, pair count, then the two ends of each pair.
    void Write(FILE* stream) const override;
    bool Read(FILE* stream, unsigned int fileVersion, const std::vector<Pattern*>& patterns, int baseIndex) override;
    // Part 0 when a first end is nearest under the cursor, 1 a second end, else 2.
    void PickEnd(const Camera* camera, const vec2& mouse, const std::vector<Mesh*>& bodies) override;
    // Places end 0 (the first) or 1 (the second) of the first pair on a triangle of pattern; then the
    // cloth's simulation data is dropped so that the springs follow.
    virtual void MoveEnd(int end, Pattern* pattern, qint32 triangle, const vec3& weights);

    std::vector<ParametricPoint> firstEnds;
    std::vector<ParametricPoint> secondEnds;

private:
    std::size_t PairCount() const { return std::min(firstEnds.size(), secondEnds.size()); }
};

// A pattern end that can be drawn, picked and simulated: on a pattern that is not deactivated, in
// a triangle its mesh holds.
bool IsUsablePatternEnd(const ParametricPoint& end);

} // namespace Velira
