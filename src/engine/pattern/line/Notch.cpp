#include "engine/pattern/line/Notch.h"

#include "engine/pattern/line/Line.h"

#include <GL/glew.h>

namespace Velira {

void Notch::ComputeMark(float halfLength, vec2& from, vec2& to) const
{
    const vec2 p = line->GetPointAt(position);
    // The neighbouring sample gives the line's direction at the notch; the mark stands across it.
    const vec2 d = p - line->GetNeighbourSample(position);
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
