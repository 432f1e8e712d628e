/*
 * Computes the four points of a grain arrow and draws them as three line segments. Update stores
 * the points and Draw only reads them, so a new length, centre or mirror flag shows after the next
 * Update.
 */
#include "engine/pattern/line/GrainLine.h"
#include "engine/core/Services.h"

#include "engine/core/ElementType.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <GL/glew.h>
#include <cmath>

namespace Velira {

namespace detail_grainline {

// The pattern editor's edit mode in which grain lines are edited.
constexpr int kGrainLineEditMode = 39;

void DrawSegments(const GrainLine& grain)
{
    // GL_LINES takes vertices in pairs, so each end is repeated to start its barb.
    glBegin(GL_LINES);
    glVertex3f(grain.top.x, grain.top.y, grain.top.z);
    glVertex3f(grain.bottom.x, grain.bottom.y, grain.bottom.z);
    glVertex3f(grain.top.x, grain.top.y, grain.top.z);
    glVertex3f(grain.topBarb.x, grain.topBarb.y, grain.topBarb.z);
    glVertex3f(grain.bottom.x, grain.bottom.y, grain.bottom.z);
    glVertex3f(grain.bottomBarb.x, grain.bottomBarb.y, grain.bottomBarb.z);
    glEnd();
}

} // namespace detail_grainline

GrainLine::GrainLine()
{
    type = ElementType::GrainLine;
}

void GrainLine::Update(float angle)
{
    // With length 100, angle 0 and centre (0, 0), h is 40, l 12 and m 6: top (0, 40), topBarb (-6,
    // 28), bottom (0, -40), bottomBarb (6, -28).
    const float h = 0.4f * length;
    const float r = angle * 3.1415927f / 180.f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    // Negated here and again with the finished points below, a mirrored arrow's centre stays at
    // center.x while its tilt and barbs flip.
    const float cx = isMirrored ? -center.x : center.x;
    const float cy = center.y;
    const auto rot = [&](float u, float v) { return vec3(u * c - v * s + cx, u * s + v * c + cy, 0.f); };
    const float l = 0.3f * h;
    const float m = 0.5f * l;
    top = rot(0.f, h);
    bottom = rot(0.f, -h);
    topBarb = rot(-m, h - l);
    bottomBarb = rot(m, -h + l);
    if (isMirrored) {
        for (vec3* p : {&top, &bottom, &topBarb, &bottomBarb})
            p->x = -p->x;
    }
}

void GrainLine::Draw(bool suppressHighlight) const
{
    if (!visible)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    // The wide green pass comes before the thin one, which then covers its middle; without a
    // registered editor there is no highlight.
    if (editor != nullptr && editor->GetEditMode() == detail_grainline::kGrainLineEditMode && !suppressHighlight) {
        glColor4f(0.f, 1.f, 0.f, 1.f);
        glLineWidth(3.f);
        detail_grainline::DrawSegments(*this);
    }
    const vec3 colour = AppearanceRgb("PrintLayoutGrainLineColor");
    glColor4f(colour.x, colour.y, colour.z, 1.f);
    glLineWidth(1.f);
    detail_grainline::DrawSegments(*this);
    glPopMatrix();
    glPopAttrib();
}

} // namespace Velira
