#include "engine/pattern/line/Notch.h"

#include "engine/pattern/line/Line.h"

#include <GL/glew.h>

namespace Velira {

vec2 Notch::GetDirection() const
{
    if (line == nullptr)
        return vec2();
    // Samples are measured once the outline is; until then (or for a curve that gave none) the
    // neighbouring sample is not known.
    const bool measured = !line->IsCurved() || (!line->m_SampleParameters.empty() &&
                                                line->m_SampleParameters.size() == line->m_Samples.size());
    return measured ? line->GetPointAt(position) - line->GetNeighbourSample(position) : vec2();
}

void Notch::ComputeMark(float halfLength, vec2& from, vec2& to) const
{
    const vec2 p = line->GetPointAt(position);
    // The mark stands across the line's direction at the notch. At either end of a curve the
    // neighbouring sample is the notch point itself; the curve's first or last step gives the
    // direction there, so that a notch where a curve meets the next line stands across it too.
    vec2 d = GetDirection();
    const std::vector<vec2>& samples = line->m_Samples;
    const bool atEnd = position <= 0.f || position >= 1.f;
    if (atEnd && Length(d) <= kDirectionEpsilon && line->IsCurved() && samples.size() >= 2 &&
        line->m_SampleParameters.size() == samples.size())
        d = position <= 0.f ? samples[1] - samples[0] : samples.back() - samples[samples.size() - 2];
    const float length = Length(d);
    const vec2 normal = length > kDirectionEpsilon ? vec2(-d.y, d.x) / length : vec2(0.f, 1.f);
    from = p - normal * halfLength;
    to = p + normal * halfLength;
}

void Notch::Draw(float halfLength) const
{
    if (line == nullptr)
        return;
    vec2 from;
    vec2 to;
    ComputeMark(halfLength, from, to);
    glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glLineWidth(1.5f);
    glColor3f(1.f, 0.f, 0.f);
    glBegin(GL_LINES);
    glVertex2f(from.x, from.y);
    glVertex2f(to.x, to.y);
    glEnd();
    glPopAttrib();
}

} // namespace Velira
