// The sketch drawn over the 3D window: its shapes, then the previews of the tool in use.
#include "engine/editor/SketchEditor.h"

#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/camera/Camera.h"

#include <GL/glew.h>

namespace Velira {

namespace detail_sketchdraw {

// The two points are opposite corners in either order, so a drag in any direction gives the same
// rectangle. Each pattern bit is stretched to 4 pixels, making dashes and gaps of 4.
void DrawRubberBand(const vec2& a, const vec2& b)
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(4, 0xAAAA);
    glLineWidth(1.f);
    glColor3f(0.05f, 0.05f, 0.05f);
    glBegin(GL_LINE_LOOP);
    glVertex2f(a.x, a.y);
    glVertex2f(b.x, a.y);
    glVertex2f(b.x, b.y);
    glVertex2f(a.x, b.y);
    glEnd();
    glPopAttrib();
}

// The clicked points joined, with the rubber segment to the mouse while the pen has points.
void DrawPolylineInProgress(const std::vector<vec2>& points, const vec2& mouse, bool rubber, const vec3& colour)
{
    // With a single point and no rubber segment the strip draws nothing, but the point marker
    // below still shows the click.
    if (points.empty())
        return;
    glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glColor3f(colour.x, colour.y, colour.z);
    glLineWidth(1.f);
    glBegin(GL_LINE_STRIP);
    for (const vec2& point : points)
        glVertex2f(point.x, point.y);
    if (rubber)
        glVertex2f(mouse.x, mouse.y);
    glEnd();
    glPointSize(6.f);
    glBegin(GL_POINTS);
    for (const vec2& point : points)
        glVertex2f(point.x, point.y);
    glEnd();
    glPopAttrib();
}

} // namespace detail_sketchdraw

using namespace detail_sketchdraw;

void SketchEditor::DrawOverScene(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    // Without the depth test the 3D scene cannot hide the sketch, and later drawing covers
    // earlier. Lighting and texturing left on would alter the plain colours.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);

    Camera& view = *m_Camera2D;
    view.projectionMode = Camera::OrthographicHeight;
    // The viewport must be set before UpdateCommentArrows runs, since UnitsPerPixel reads its
    // height.
    view.SetViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    view.ApplyProjection(true);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glMultMatrixf(view.GetViewMatrix().m);

    // Runs before the shapes are drawn, so that arrows appear in this frame at their updated
    // border points.
    UpdateCommentArrows();
    const bool selecting = editMode == 27 || editMode == 19;
    m_ShapeList.Draw(7, selecting ? 12 : 0);
    if (selecting && m_RubberBandActive)
        DrawRubberBand(m_RubberBandStart, m_RubberBandEnd);

    // The balloons show with the sketch; each box is outlined in grey under its balloon.
    for (Comment* comment : m_Comments.comments) {
        // Set on every draw, so a balloon hidden in between returns with the next one, even when
        // its box has no outline to draw.
        comment->m_Visible = true;
        if (comment->m_Corners.size() != 4)
            continue;
        glPushAttrib(GL_CURRENT_BIT | GL_POLYGON_BIT | GL_LINE_BIT);
        // Line mode turns the filled quad into an outline; the attribute pop restores filling.
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glLineWidth(1.f);
        glColor3f(165.f / 255.f, 165.f / 255.f, 165.f / 255.f);
        glBegin(GL_QUADS);
        for (const vec2& corner : comment->m_Corners)
            glVertex2f(corner.x, corner.y);
        glEnd();
        glPopAttrib();
    }

    // The paste preview moves only the matrix; the clipboard shapes keep their coordinates.
    if (editMode == 19 && !m_ClipboardShapes.empty()) {
        glPushMatrix();
        if (m_MirrorPaste) {
            const vec2 c = m_ClipboardShapes.GetCenter();
            // OpenGL applies the last call first: centre to origin, flip x, then back with the
            // offset. With the centre at x = 100 and an offset of 50, a point at 120 lands at 130,
            // mirrored about the new centre 150.
            glTranslatef(c.x + m_PasteOffset.x, c.y + m_PasteOffset.y, 0.f);
            glScalef(-1.f, 1.f, 1.f);
            glTranslatef(-c.x, -c.y, 0.f);
        } else {
            glTranslatef(m_PasteOffset.x, m_PasteOffset.y, 0.f);
        }
        m_ClipboardShapes.Draw(7, 4);
        glPopMatrix();
    } else if (editMode == 24 || editMode == 25) {
        const vec3 colour =
            m_DrawingCommentArrow ? AppearanceRgb(QStringLiteral("SketchCommentColor")) : vec3(0.2f, 0.2f, 0.2f);
        // Only mode 24 gets the segment to the mouse; in mode 25 the drawn points alone make the
        // line.
        DrawPolylineInProgress(m_DrawnPoints, m_CurrentPoint, editMode == 24, colour);
    }
    m_DragCopies.Draw(7, 12);

    // The attribute groups saved above do not include the matrix mode, so each stack is selected
    // before its pop and modelview is made current again at the end.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

} // namespace Velira
