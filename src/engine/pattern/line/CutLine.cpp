#include <GL/glew.h>

#include "engine/pattern/line/CutLine.h"

#include "engine/scene/mesh/Mesh.h"

#include <algorithm>
#include <limits>

namespace Velira {

CutLine::~CutLine()
{
    Clear();
}

void CutLine::Clear()
{
    // A closed line lists its first point twice but holds it once.
    std::vector<CutLinePoint*> held = points;
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    points.clear();
    for (CutLinePoint* point : held) {
        if (point != nullptr && --point->referenceCount <= 0)
            delete point;
    }
}

void CutLine::Append(CutLinePoint* point, bool control)
{
    if (point == nullptr)
        return;
    if (std::find(points.begin(), points.end(), point) == points.end())
        ++point->referenceCount;
    point->controlPoint = point->controlPoint || control;
    points.push_back(point);
}

CutLinePoint* CutLine::FindNearestPoint(const Mesh& skin, const vec3& position, bool controlOnly) const
{
    CutLinePoint* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (CutLinePoint* point : points) {
        if (point == nullptr || (controlOnly && !point->controlPoint))
            continue;
        const float distance = Length(point->GetPosition(skin) - position);
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

void CutLine::Draw(const Mesh& skin) const
{
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    glLoadName(id);
    glColor3f(1.f, 0.f, 0.f);
    glPointSize(6.f);
    glBegin(GL_POINTS);
    for (const CutLinePoint* point : points) {
        if (point != nullptr && point->controlPoint) {
            const vec3 p = point->GetPosition(skin);
            glVertex3f(p.x, p.y, p.z);
        }
    }
    glEnd();
    if (points.size() >= 2) {
        glColor3f(1.f, 0.608f, 0.039f);
        glLineWidth(2.f);
        glBegin(GL_LINE_STRIP);
        for (const CutLinePoint* point : points) {
            if (point == nullptr)
                continue;
            const vec3 p = point->GetPosition(skin);
            glVertex3f(p.x, p.y, p.z);
        }
        glEnd();
    }
    glPopAttrib();
}

} // namespace Velira
