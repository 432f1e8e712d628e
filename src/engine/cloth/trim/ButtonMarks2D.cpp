/*
 * Draws the marks of buttons and buttonholes in the 2D window with immediate-mode OpenGL. An item
 * first fills a ButtonMarks2D with coloured lines and points, and Draw then sends them to GL, so
 * collecting stays apart from drawing. While buttons are hidden, neither step runs for them.
 */
#include <GL/glew.h>

#include "engine/cloth/trim/ButtonMarks2D.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/TrimPatternItems.h"

namespace Velira {

void ButtonMarks2D::Draw() const
{
    // Width and point size have to be set outside glBegin and glEnd, so each mark gets a pair of
    // its own.
    for (const Line& line : lines) {
        glLineWidth(line.width);
        glColor4f(line.colour.x, line.colour.y, line.colour.z, line.colour.w);
        glBegin(GL_LINES);
        glVertex2f(line.from.x, line.from.y);
        glVertex2f(line.to.x, line.to.y);
        glEnd();
    }
    for (const Dot& dot : dots) {
        glPointSize(dot.size);
        glColor4f(dot.colour.x, dot.colour.y, dot.colour.z, dot.colour.w);
        glBegin(GL_POINTS);
        glVertex2f(dot.at.x, dot.at.y);
        glEnd();
    }
}

void ButtonHead::Draw2D(int /*displayFlags*/, bool /*showSync*/, int /*drawMode*/, bool /*outlineFirst*/,
                        Camera* /*camera*/)
{
    if (!AreShown())
        return;
    ButtonMarks2D marks;
    CollectMarks2D(marks);
    if (marks.lines.empty())
        return;
    glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    marks.Draw();
    glPopAttrib();
}

void TrimPatternItems::DrawButtonHole2D(FabricShape2D& buttonHole, int drawMode)
{
    auto* hole = dynamic_cast<ButtonHole*>(&buttonHole);
    // Tested before AreShown, so that shapes of other types are still drawn while buttons are
    // hidden.
    if (hole == nullptr) {
        PatternGraphicItems::DrawButtonHole2D(buttonHole, drawMode);
        return;
    }
    if (!ButtonBase::AreShown())
        return;
    ButtonMarks2D marks;
    hole->CollectMarks2D(marks);
    hole->CollectSubsequentMarks2D(marks);
    marks.Draw();
}

} // namespace Velira
