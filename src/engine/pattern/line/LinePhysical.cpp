/*
 * Carries a line's elastic and seam tape settings over to the cloth solver. The setters store the
 * value in the line first and, when given the spring list, push it to each of the line's springs
 * through SegmentSpring, which maps a mesh segment to its spring. A spring accepts a ratio only if
 * that does not loosen it, so ResetElasticSprings has to run before a larger ratio can take hold.
 * Tape stiffness lives in a separate fabric that exists only while taping is on, and its levels
 * are turned into stiffness by piecewise linear tables.
 */
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/solver/DeforTarvicSpring.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_linephysical {

// Stiffness of a taped line's springs, whatever strength the line asks for.
constexpr float kTapedStrength = 1e7f;

// Stretch and shear of the tape for a level 0 to 100.
float StretchForLevel(int a)
{
    // Each piece starts at the value where the one before it ends, so the curve has no jumps:
    // level 9 gives 10000, level 10 gives 15000, and level 27 gives 100000 by its own piece and as
    // the next one's base. A changed breakpoint must be changed in LevelForStretch as well.
    if (a <= 0)
        return 1000.f;
    if (a <= 9)
        return 1000.f * a + 1000.f;
    if (a <= 27)
        return 5000.f * (a - 9) + 10000.f;
    if (a <= 57)
        return 10000.f * (a - 27) + 100000.f;
    if (a <= 93)
        return 100000.f * (a - 57) + 400000.f;
    if (a <= 99)
        return 1000000.f * (a - 93) + 4000000.f;
    return 10000000.f;
}

// Bending of the tape for a level 0 to 100.
float BendingForLevel(int a)
{
    if (a <= 0)
        return 0.f;
    if (a <= 10)
        return 10.f * a;
    if (a <= 28)
        return 50.f * (a - 10) + 100.f;
    if (a <= 48)
        return 100.f * (a - 28) + 1000.f;
    if (a <= 65)
        return 1000.f * (a - 48) + 3000.f;
    if (a <= 83)
        return 10000.f * (a - 65) + 20000.f;
    // The last step is larger than the others of this piece: level 98 gives 1700000 and level 99
    // already the top value of 2000000.
    if (a <= 98)
        return 100000.f * (a - 83) + 200000.f;
    return 2000000.f;
}

// The level whose stretch lies nearest to x (the inverse of StretchForLevel).
float LevelForStretch(float x)
{
    // Rounds to the nearest whole level: 12000 lies 0.4 of a step above level 9 and gives 9, while
    // 13000 lies 0.6 above and gives 10.
    const auto rounded = [](float q) { return std::floor(q + 0.5f); };
    if (x <= 1000.f)
        return 0.f;
    if (x <= 10000.f)
        return rounded((x - 1000.f) / 1000.f);
    if (x <= 100000.f)
        return rounded((x - 10000.f) / 5000.f) + 9.f;
    if (x <= 400000.f)
        return rounded((x - 100000.f) / 10000.f) + 27.f;
    if (x <= 4000000.f)
        return rounded((x - 400000.f) / 100000.f) + 57.f;
    if (x <= 10000000.f)
        return rounded((x - 4000000.f) / 1000000.f) + 93.f;
    // Levels 99 and 100 share the stretch 10000000, so the answer never exceeds 99.
    return 99.f;
}

} // namespace detail_linephysical

using namespace detail_linephysical;

namespace {

// The spring of mesh segment i of the line and the segment's flat length; none when the line's
// strip or spring list does not hold the segment or an index lies outside the arrays.
DeforTarvicSpring* SegmentSpring(const Line& line, std::span<const vec2> meshPositions2D, int segment,
                                 std::vector<DeforTarvicSpring>& springs, float& flatLength)
{
    const auto i = static_cast<std::size_t>(segment);
    // A line of n segments has n springs and n + 1 mesh points, hence the test on i + 1. The sign
    // is tested too, since a negative segment turns into a huge index in the cast.
    if (segment < 0 || i >= line.m_SolverSpringIndexes.size() || i + 1 >= line.m_MeshPointIndexes.size())
        return nullptr;
    const quint32 a = line.m_MeshPointIndexes[i];
    const quint32 b = line.m_MeshPointIndexes[i + 1];
    const quint32 spring = line.m_SolverSpringIndexes[i];
    if (a >= meshPositions2D.size() || b >= meshPositions2D.size() || spring >= springs.size())
        return nullptr;
    flatLength = Length(meshPositions2D[b] - meshPositions2D[a]);
    return &springs[spring];
}

} // namespace

// The tightest demand on a spring wins. With a flat length of 10 and a ratio of 0.8 the target is
// 8: a spring now at 10 * 0.7 = 7 is left alone, one at 10 * 0.9 = 9 is changed.
void Line::ApplyElasticRatio(std::span<const vec2> meshPositions2D, int segment, float ratio,
                             std::vector<DeforTarvicSpring>& springs) const
{
    float flat = 0.f;
    DeforTarvicSpring* spring = SegmentSpring(*this, meshPositions2D, segment, springs, flat);
    // Never lengthens the spring's effective rest length.
    if (spring == nullptr || spring->restLength * spring->elasticRatio < flat * ratio)
        return;
    spring->elasticRatio = ratio;
    spring->restLength = flat;
}

// Leaves out springs held shorter than this line's own ratio asks for. A spring just set by
// ApplyElasticRatio with the line's ratio compares equal and takes the strength, so the ratio goes
// in before the strength.
void Line::ApplyStrength(std::span<const vec2> meshPositions2D, int segment, float strength,
                         std::vector<DeforTarvicSpring>& springs) const
{
    float flat = 0.f;
    DeforTarvicSpring* spring = SegmentSpring(*this, meshPositions2D, segment, springs, flat);
    if (spring == nullptr || spring->elasticRatio * spring->restLength < flat * m_ElasticRatio)
        return;
    spring->elasticStiffness = strength;
}

void Line::SetElastic(bool elastic, std::vector<DeforTarvicSpring>* springs)
{
    m_Elastic = elastic;
    // Turning elasticity off leaves the springs' flags to the next rebuild of the cloth.
    if (springs == nullptr || !elastic)
        return;
    for (quint32 index : m_SolverSpringIndexes) {
        if (index < springs->size())
            (*springs)[index].elastic = true;
    }
}

// Tape takes precedence over elasticity: a taped line holds its springs at their flat length with
// ratio 1, while m_ElasticRatio still remembers the requested ratio.
void Line::SetElasticRatio(std::span<const vec2> meshPositions2D, float ratio, std::vector<DeforTarvicSpring>* springs)
{
    m_ElasticRatio = ratio;
    if (springs == nullptr)
        return;
    for (std::size_t i = 0; i < m_SolverSpringIndexes.size(); ++i) {
        if (m_SeamTaping)
            ApplyElasticRatio(meshPositions2D, static_cast<int>(i), 1.f, *springs);
        else if (m_Elastic)
            ApplyElasticRatio(meshPositions2D, static_cast<int>(i), ratio, *springs);
    }
}

void Line::SetSegmentLength(std::span<const vec2> meshPositions2D, float targetLength,
                            std::vector<DeforTarvicSpring>* springs, const Matrix3& transform)
{
    // The ratio is the wanted length over the line's length under the transform, so 45 on a line
    // of 50 gives 0.9. The lower limit keeps a line of zero length from dividing by zero.
    m_ElasticRatio = targetLength / std::max(GetLength(transform), 1e-5f);
    if (springs == nullptr || !m_Elastic)
        return;
    for (std::size_t i = 0; i < m_SolverSpringIndexes.size(); ++i)
        ApplyElasticRatio(meshPositions2D, static_cast<int>(i), m_ElasticRatio, *springs);
}

void Line::SetStrength(std::span<const vec2> meshPositions2D, float strength, std::vector<DeforTarvicSpring>* springs)
{
    m_Strength = strength;
    if (springs == nullptr)
        return;
    for (std::size_t i = 0; i < m_SolverSpringIndexes.size(); ++i) {
        if (m_SeamTaping)
            ApplyStrength(meshPositions2D, static_cast<int>(i), kTapedStrength, *springs);
        else if (m_Elastic)
            ApplyStrength(meshPositions2D, static_cast<int>(i), strength, *springs);
    }
}

void Line::ResetElasticSprings(std::vector<DeforTarvicSpring>& springs) const
{
    if (!m_Elastic)
        return;
    for (quint32 index : m_SolverSpringIndexes) {
        if (index >= springs.size())
            continue;
        springs[index].elasticRatio = 1.f;
        // With the largest float as rest length, the next ApplyElasticRatio finds the spring
        // longer than its target and accepts whatever ordinary ratio it is given.
        springs[index].restLength = FLT_MAX;
    }
}

void Line::SetSeamTaping(bool on)
{
    m_SeamTaping = on;
    // The old fabric goes in either case, so switching taping on again starts from the bonded
    // layer values and drops levels set before.
    DeleteTapeFabric();
    if (!on)
        return;
    m_SeamTapeFabric = MakeTapeFabric();
    m_SeamTapeFabric->physical.SetBondedLayerValues();
}

void Line::SetTapeStretchLevel(float level)
{
    if (m_SeamTapeFabric == nullptr)
        return;
    // The cast drops the fraction, so 27.9 counts as level 27. Both directions get the same value,
    // which is why GetTapeStretchLevel can read the weft alone.
    const float value = StretchForLevel(static_cast<int>(level));
    m_SeamTapeFabric->physical.stretchWeft = value;
    m_SeamTapeFabric->physical.stretchWarp = value;
}

void Line::SetTapeShearLevel(float level)
{
    if (m_SeamTapeFabric == nullptr)
        return;
    m_SeamTapeFabric->physical.shear = StretchForLevel(static_cast<int>(level));
}

void Line::SetTapeBendingLevel(float level)
{
    if (m_SeamTapeFabric == nullptr)
        return;
    const float value = BendingForLevel(static_cast<int>(level));
    m_SeamTapeFabric->physical.bendingWeft = value;
    m_SeamTapeFabric->physical.bendingWarp = value;
}

float Line::GetTapeStretchLevel() const
{
    return m_SeamTapeFabric != nullptr ? LevelForStretch(m_SeamTapeFabric->physical.stretchWeft) : 0.f;
}

} // namespace Velira
