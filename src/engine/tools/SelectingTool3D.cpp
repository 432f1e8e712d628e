/*
 * Holds the outline of a box or lasso drag, draws it and finds the points inside it. The caller
 * supplies the first point, since Extend adds to a lasso only once it has one and to a box not at
 * all. SelectPoints turns a box into four corners first, so both modes share one polygon test.
 */
#include "engine/tools/SelectingTool3D.h"

#include "engine/core/math/GeometricQueries.h"

#include <GL/glew.h>

#include <algorithm>
#include <span>

namespace Velira {

void SelectingTool3D::GetBounds(vec2& min, vec2& max) const
{
    // Starting from the current point gives usable bounds even while the outline is empty.
    min = max = currentPoint;
    for (const vec2& p : points) {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
    }
}

void SelectingTool3D::CloseBox()
{
    if (mode != Box || points.empty())
        return;
    const vec2 a = points.front();
    const vec2 b = currentPoint;
    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    // A drag from (10, 50) to (30, 20) gives (10, 20), (30, 20), (30, 50), (10, 50). With four
    // points instead of one, Draw no longer shows the box.
    points = {vec2(x0, y0), vec2(x1, y0), vec2(x1, y1), vec2(x0, y1)};
}

void SelectingTool3D::SelectPoints(const PointGroups& groups, Result& result)
{
    CloseBox();
    result.clear();
    const std::span<const vec2> outline(points);
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (std::size_t j = 0; j < groups[i].size(); ++j)
            if (IsPointInPolygon2D(outline, groups[i][j]))
                result.emplace(static_cast<int>(i), static_cast<int>(j));
}

void SelectingTool3D::Extend(const vec2& position, float spacing)
{
    // The distance runs from the last kept point, so slow moves add up: with spacing 1 after (0,
    // 0), (0.6, 0) is dropped and (1.2, 0) is kept.
    if (mode == Lasso && !points.empty()) {
        const vec2 d = position - points.back();
        if (d.x * d.x + d.y * d.y > spacing * spacing)
            points.push_back(position);
    }
    currentPoint = position;
}

void SelectingTool3D::Draw() const
{
    if (mode == Box) {
        if (points.size() != 1)
            return;
        const vec2 a = points.front();
        const vec2 b = currentPoint;
        glBegin(GL_LINES);
        glVertex2f(a.x, a.y);
        glVertex2f(b.x, a.y);
        glVertex2f(b.x, a.y);
        glVertex2f(b.x, b.y);
        glVertex2f(b.x, b.y);
        glVertex2f(a.x, b.y);
        glVertex2f(a.x, b.y);
        glVertex2f(a.x, a.y);
        glEnd();
        return;
    }
    if (points.empty())
        return;
    glBegin(GL_LINE_LOOP);
    for (const vec2& p : points)
        glVertex2f(p.x, p.y);
    glEnd();
}

void SelectingTool3D::DrawDashed(const vec3& first, const vec3& second) const
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glEnable(GL_LINE_STIPPLE);
    glEnable(GL_LINE_SMOOTH);
    // The two passes fill each other's gaps.
    glLineStipple(4, 0xAAAA);
    glColor3f(first.x, first.y, first.z);
    Draw();
    glLineStipple(4, 0x5555);
    glColor3f(second.x, second.y, second.z);
    Draw();
    glPopAttrib();
}

} // namespace Velira
