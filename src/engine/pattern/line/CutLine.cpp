/*
 * Keeps a polyline on the body mesh as a list of shared, counted points. Points enter through
 * Take, which adds a hold, and leave through LetGo, which deletes at zero; Retrace alone lowers
 * the counts itself. AddPoint and Retrace ask the mesh for a surface path and put its inner steps
 * between the control points. The mesh is fetched anew through Body for each operation, so a
 * missing body makes an operation fail or do nothing. GLEW's header has to come before any other
 * OpenGL header.
 */
#include <GL/glew.h>

#include "engine/pattern/line/CutLine.h"

#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/scene/mesh/Mesh.h"

#include <limits>

namespace Velira {

namespace detail_cutline {

const Mesh* Body()
{
    const MainSkinSource source = Services::Get<MainSkinSource>();
    return source != nullptr ? source() : nullptr;
}

// One hold less on the point; the last one deletes it.
void LetGo(CutLinePoint* point)
{
    if (point == nullptr || !vlAssert(point->refCount > 0, __FILE__, __LINE__))
        return;
    if (--point->refCount == 0)
        delete point;
}

bool Trace(const Mesh& body, const CutLinePoint& from, const CutLinePoint& to, std::vector<MeshPointOnTriangle>& path)
{
    path.clear();
    return body.TracePath(from, to, path);
}

} // namespace detail_cutline

using namespace detail_cutline;

CutLine::~CutLine()
{
    ReleasePoints();
}

void CutLine::Take(CutLinePoint* point, bool control)
{
    // A false control leaves the flag as it is, so a control point shared with a copied line
    // remains one.
    ++point->refCount;
    if (control)
        point->isControlPoint = true;
    points.push_back(point);
}

void CutLine::AppendPath(const std::vector<MeshPointOnTriangle>& path)
{
    // The two ends of the path are the control points themselves, which callers take separately. A
    // path of 5 steps adds 3 points, one of 2 steps adds none; writing k + 1 < size also keeps an
    // empty path from wrapping below zero.
    for (std::size_t k = 1; k + 1 < path.size(); ++k) {
        const MeshPointOnTriangle& step = path[k];
        auto* traced = new CutLinePoint;
        traced->Set(step.triangle, step.weights[0], step.weights[1], step.weights[2]);
        traced->tag = step.tag;
        Take(traced, false);
    }
}

void CutLine::ReleasePoints()
{
    std::vector<CutLinePoint*> held;
    // The line is empty before the first point is let go, so it never lists a deleted point. A
    // point held twice by a closed line goes from 2 to 1 to 0 and is deleted at its second entry.
    held.swap(points);
    for (CutLinePoint* point : held)
        LetGo(point);
}

void CutLine::CopyPointsFrom(const CutLine& other)
{
    for (CutLinePoint* point : other.points) {
        if (point != nullptr)
            Take(point, false);
    }
}

bool CutLine::AddPoint(CutLinePoint* point)
{
    if (point == nullptr)
        return false;
    // The first point needs no path, so it is accepted even without a body mesh.
    if (points.empty()) {
        Take(point, true);
        return true;
    }
    const Mesh* body = Body();
    if (body == nullptr)
        return false;
    std::vector<MeshPointOnTriangle> path;
    // Nothing is taken until the path is known to be good. When false is returned the point has
    // gained no hold and is still the caller's to delete.
    if (!Trace(*body, *points.back(), *point, path))
        return false;
    if (!vlAssert(path.size() >= 2, __FILE__, __LINE__))
        return false;
    AppendPath(path);
    Take(point, true);
    return true;
}

void CutLine::RemoveLastPoint()
{
    if (points.empty())
        return;
    // Exactly one entry goes, traced or control. If AddPoint added 3 traced points and its control
    // point, undoing it takes four calls.
    CutLinePoint* last = points.back();
    points.pop_back();
    LetGo(last);
}

bool CutLine::ContainsPoint(const CutLinePoint* point) const
{
    for (const CutLinePoint* held : points) {
        if (held == point)
            return true;
    }
    return false;
}

int CutLine::FindNearestPoint(const vec3& position, bool controlOnly) const
{
    const Mesh* body = Body();
    return body != nullptr ? FindNearestPoint(*body, position, controlOnly) : -1;
}

int CutLine::FindNearestPoint(const Mesh& body, const vec3& position, bool controlOnly) const
{
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CutLinePoint* point = points[i];
        if (point == nullptr || (controlOnly && !point->isControlPoint))
            continue;
        // Straight distance in space, not along the surface. The index returned counts all entries
        // of points, even when only control points are considered.
        const float distance = Length(point->GetPosition(body) - position);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

bool CutLine::HasNoRepeatedControlPoints() const
{
    std::vector<const CutLinePoint*> controls;
    for (const CutLinePoint* point : points) {
        if (point != nullptr && point->isControlPoint)
            controls.push_back(point);
    }
    if (!vlAssert(controls.size() >= 2, __FILE__, __LINE__))
        return true;
    for (std::size_t k = 0; k + 1 < controls.size(); ++k) {
        const CutLinePoint& a = *controls[k];
        const CutLinePoint& b = *controls[k + 1];
        // The weights are compared exactly, so points that are merely very close count as
        // different. Only neighbours are compared: a line A, B, C, A passes, since its first and
        // last entries never meet here.
        if (a.triangle == b.triangle && a.weights[0] == b.weights[0] && a.weights[1] == b.weights[1] &&
            a.weights[2] == b.weights[2])
            return false;
    }
    return true;
}

bool CutLine::Retrace()
{
    const Mesh* body = Body();
    if (body == nullptr || points.size() < 2)
        return false;
    // A closing control point is listed twice here, once for each hold, so the rebuilt line closes
    // on it again.
    std::vector<CutLinePoint*> controls;
    for (CutLinePoint* point : points) {
        if (point != nullptr && point->isControlPoint)
            controls.push_back(point);
    }
    if (!vlAssert(controls.size() >= 2, __FILE__, __LINE__))
        return false;

    // Every path first, so that a failure leaves the line as it was.
    std::vector<std::vector<MeshPointOnTriangle>> paths(controls.size() - 1);
    for (std::size_t k = 0; k + 1 < controls.size(); ++k) {
        if (!Trace(*body, *controls[k], *controls[k + 1], paths[k]) ||
            !vlAssert(paths[k].size() >= 2, __FILE__, __LINE__))
            return false;
    }

    // The traced points are this line's alone; the control points are taken again below, so they
    // survive even when this line was their only holder.
    for (CutLinePoint* point : points) {
        // The counts are lowered by hand because LetGo would delete a control point held only by
        // this line, while controls still points at it. On a closed line the shared point drops
        // from 2 to 0 and is back at 2 after the rebuild.
        if (point == nullptr || !vlAssert(point->refCount > 0, __FILE__, __LINE__))
            continue;
        --point->refCount;
    }
    for (CutLinePoint* point : points) {
        if (point == nullptr || point->isControlPoint)
            continue;
        vlAssert(point->refCount == 0, __FILE__, __LINE__);
        // A traced point another line still holds (a copied line) stays with that line.
        if (point->refCount == 0)
            delete point;
    }
    points.clear();
    // Each round takes a control point and the path that follows it; the last control point starts
    // no path and is taken after the loop.
    for (std::size_t k = 0; k + 1 < controls.size(); ++k) {
        Take(controls[k], true);
        AppendPath(paths[k]);
    }
    Take(controls.back(), true);
    return true;
}

void CutLine::Draw() const
{
    if (const Mesh* body = Body())
        Draw(*body);
}

void CutLine::Draw(const Mesh& body) const
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // Less-or-equal lets the line pass the depth test where it lies at the same depth as the body
    // surface already drawn.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    // The pick name has to be set here, since OpenGL does not accept glLoadName between glBegin
    // and glEnd.
    glLoadName(id);
    glColor3f(1.f, 0.f, 0.f);
    glPointSize(6.f);
    glBegin(GL_POINTS);
    for (const CutLinePoint* point : points) {
        if (point != nullptr && point->isControlPoint) {
            const vec3 p = point->GetPosition(body);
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
            const vec3 p = point->GetPosition(body);
            glVertex3f(p.x, p.y, p.z);
        }
        glEnd();
    }
    glPopAttrib();
}

} // namespace Velira
