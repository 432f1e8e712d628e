/*
 * Handles tacks whose two ends both lie on pattern pieces, held as two parallel lists in which the
 * index forms the pair. Measures and connecting lines stop at the shorter list, while loops over
 * single ends visit both lists in full. Drawing in 3D and picking turn the ends into cloth
 * positions and leave the rest to DrawPairs3D and PickAmong.
 */
#include "engine/pattern/line/Tack.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/pattern/line/IClothSimulation.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <GL/glew.h>

namespace Velira {

bool IsUsablePatternEnd(const ParametricPoint& end)
{
    // The order matters: the pattern is dereferenced only once the end has proved valid.
    return end.IsValid() && !end.pattern->IsDeactivated();
}

Tack::Tack(const ParametricPoint& first, const ParametricPoint& second) : firstEnds{first}, secondEnds{second} {}

void Tack::CopyFrom(const Tack& source)
{
    CopyBastingFrom(source);
    // The lists are replaced, not appended to, so pairs this tack held before are gone.
    firstEnds = source.firstEnds;
    secondEnds = source.secondEnds;
}

vec3 Tack::GetPosition() const
{
    const std::size_t pairs = PairCount();
    if (pairs == 0)
        return {};
    vec3 sum;
    for (std::size_t i = 0; i < pairs; ++i)
        sum += 0.5f * (firstEnds[i].GetPosition3D() + secondEnds[i].GetPosition3D());
    return sum / static_cast<float>(pairs);
}

vec3 Tack::GetNormal() const
{
    // Tests the pair count, not the first list alone: a first end without a partner still gives
    // the default normal.
    return PairCount() == 0 ? vec3(0.f, 0.f, 1.f) : firstEnds.front().GetNormal();
}

float Tack::GetRadius() const
{
    const std::size_t pairs = PairCount();
    if (pairs == 0)
        return 100.f;
    float sum = 0.f;
    for (std::size_t i = 0; i < pairs; ++i)
        sum += Length(firstEnds[i].GetPosition3D() - secondEnds[i].GetPosition3D());
    // Two pairs whose ends are 4 and 8 apart give 0.5 * 12 / 2 = 3.
    return 0.5f * sum / static_cast<float>(pairs);
}

void Tack::Draw2D() const
{
    const IPatternHost& host = IPatternHost::Get();
    // Point size, line state and current colour are saved here and restored by glPopAttrib, so the
    // changes below do not leak into later drawing; an early return between the two would
    // unbalance the attribute stack.
    glPushAttrib(GL_POINT_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    const vec3 pointColour = AppearanceRgb("TackPointColor");
    const auto points = [&](float size, const vec3& colour) {
        glPointSize(size);
        glColor3f(colour.x, colour.y, colour.z);
        glBegin(GL_POINTS);
        for (const std::vector<ParametricPoint>* ends : {&firstEnds, &secondEnds}) {
            for (const ParametricPoint& end : *ends) {
                if (end.pattern != nullptr) {
                    const vec2 p = end.GetGlobalPosition();
                    glVertex2f(p.x, p.y);
                }
            }
        }
        glEnd();
    };
    // The order makes the marker: the small white dot goes over the larger coloured one and leaves
    // a coloured rim.
    points(5.f, pointColour);
    points(2.f, vec3(1.f, 1.f, 1.f));

    const vec3 lineColour = AppearanceRgb("TackLineColor");
    // Unselected tacks are faint through alpha alone; blending is not switched on here, so the
    // effect depends on the state the caller has set.
    glColor4f(lineColour.x, lineColour.y, lineColour.z, IsSelected() ? 1.f : 0.2f);
    glBegin(GL_LINES);
    for (std::size_t i = 0; i < PairCount(); ++i) {
        if (firstEnds[i].pattern == nullptr || secondEnds[i].pattern == nullptr)
            continue;
        const vec2 a = firstEnds[i].GetGlobalPosition();
        const vec2 b = secondEnds[i].GetGlobalPosition();
        glVertex2f(a.x, a.y);
        glVertex2f(b.x, b.y);
    }
    glEnd();
    // The labels get their own loop after glEnd because OpenGL accepts little more than vertex
    // data between glBegin and glEnd.
    if (IsSelected()) {
        const float unit = GetLengthUnitFactor(host.GetDisplayUnit());
        for (std::size_t i = 0; i < PairCount(); ++i) {
            if (firstEnds[i].pattern == nullptr || secondEnds[i].pattern == nullptr)
                continue;
            const vec2 a = firstEnds[i].GetGlobalPosition();
            const vec2 b = secondEnds[i].GetGlobalPosition();
            // The label shows the distance in the flat 2D layout, not on the cloth: 25 with a unit
            // factor of 10 reads 2.50.
            host.DrawText2D(0.5f * (a + b), QStringLiteral("%1").arg(Length(b - a) / unit, 0, 'f', 2));
        }
    }
    glPopAttrib();
}

void Tack::Draw3D(const vec4& lineColour, const vec4& patternEndColour, const vec4& /*avatarEndColour*/,
                  const vec4& selectedColour, float alpha, float lineWidth, float pointSize, bool drawEnds,
                  const std::vector<Mesh*>& /*bodies*/) const
{
    const auto gather = [](const std::vector<ParametricPoint>& ends, std::vector<vec3>& positions,
                           std::vector<bool>& valid) {
        for (const ParametricPoint& end : ends) {
            // Unusable ends stay in the list with a false flag, because dropping one would shift
            // the later ends and join the wrong pairs.
            valid.push_back(IsUsablePatternEnd(end));
            positions.push_back(end.GetPosition3D());
        }
    };
    std::vector<vec3> first;
    std::vector<vec3> second;
    std::vector<bool> firstValid;
    std::vector<bool> secondValid;
    gather(firstEnds, first, firstValid);
    gather(secondEnds, second, secondValid);
    // The pattern end colour is passed for both sides, since neither end lies on an avatar.
    DrawPairs3D(first, firstValid, second, secondValid, lineColour, patternEndColour, patternEndColour, selectedColour,
                alpha, lineWidth, pointSize, drawEnds);
}

void Tack::UpdateTriangles()
{
    for (std::vector<ParametricPoint>* ends : {&firstEnds, &secondEnds}) {
        for (ParametricPoint& end : *ends) {
            if (end.pattern != nullptr)
                end.UpdateTriangle();
        }
    }
}

void Tack::Write(FILE* stream) const
{
    WritePairs(stream, firstEnds, secondEnds);
}

bool Tack::Read(FILE* stream, unsigned int fileVersion, const std::vector<Pattern*>& patterns, int baseIndex)
{
    // A pair is two 28-byte records.
    constexpr quint64 kPairBytes = 2 * 28;
    qint32 count = 0;
    if (!ReadPairCount(stream, fileVersion, kPairBytes, count))
        return false;
    // Both ends are read before either list grows, so a failure part-way adds no half pair. Pairs
    // read earlier stay, and the lists are not emptied first, so reading into a tack that has
    // pairs appends to them.
    for (qint32 i = 0; i < count; ++i) {
        ParametricPoint first;
        ParametricPoint second;
        if (!first.Read(stream, patterns, baseIndex) || !second.Read(stream, patterns, baseIndex))
            return false;
        firstEnds.push_back(first);
        secondEnds.push_back(second);
    }
    return true;
}

void Tack::PickEnd(const Camera* camera, const vec2& mouse, const std::vector<Mesh*>& /*bodies*/)
{
    // Unlike in Draw3D, unusable ends can be left out here, because the pick tells only which side
    // was hit and not which pair.
    std::vector<vec3> first;
    std::vector<vec3> second;
    for (const ParametricPoint& end : firstEnds) {
        if (IsUsablePatternEnd(end))
            first.push_back(end.GetPosition3D());
    }
    for (const ParametricPoint& end : secondEnds) {
        if (IsUsablePatternEnd(end))
            second.push_back(end.GetPosition3D());
    }
    PickAmong(camera, mouse, first, second);
}

void Tack::MoveEnd(int end, Pattern* pattern, qint32 triangle, const vec3& weights)
{
    if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
        return;
    // Any other value of end, or an empty list, moves nothing, yet the simulation data below is
    // still cleared.
    if (end == 0 && !firstEnds.empty())
        firstEnds.front().SetOnTriangle(pattern, triangle, weights);
    else if (end == 1 && !secondEnds.empty())
        secondEnds.front().SetOnTriangle(pattern, triangle, weights);
    // Without a registered cloth simulation the end is still moved and the clearing is skipped.
    if (IClothSimulation* cloth = Services::Get<IClothSimulation>())
        cloth->ClearSimulationData();
}

} // namespace Velira
