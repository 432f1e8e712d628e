/*
 * Draws a shape through OpenGL or a QPainter, together with its length labels, split marker,
 * selection boxes and lines on the garment. Draw turns a display mode into colours and sizes,
 * packs them into a DisplayState2D, and DrawWithDisplayState passes that to the lines and, if
 * wanted, the points. Outlines are drawn in local coordinates under the shape's matrix, while
 * labels and the split marker transform their positions themselves and so expect no shape matrix
 * on the stack. Draw and DrawSplitMarker restore the GL state they change; the functions for
 * labels and garment lines leave colour or line width set.
 */
#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"

#include <GL/glew.h>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>
#include <QtGui/QTransform>
#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_shape2ddrawing {

// The application mode in which pieces are laid on the fabric.
constexpr int kPlacementOnFabricMode = 3;
// Flag bits of the drawing: draw the points; draw in the given colour (display mode 0).
constexpr int kDrawPoints = 4;
constexpr int kUseGivenColour = 32;
// The grey of comment arrows, 165 / 255.
constexpr float kArrowGrey = 0.64705884f;

vec3 Lighter(const vec3& c, float amount)
{
    // The sum may pass 1: 0.9 + 0.3 gives 1.2. PainterColour clamps that before it builds a
    // QColor, which accepts 0 to 255 only.
    return c + vec3(amount, amount, amount);
}

void MultiplyMatrix(const Matrix3& m)
{
    // OpenGL reads the array column by column. The first two columns hold the 2D axes, m[6] and
    // m[7] the shift, and z passes through unchanged. The remaining entries of m are not used, so
    // m has to be affine.
    const GLfloat matrix[16] = {m[0], m[1], 0.f, 0.f, m[3], m[4], 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, m[6], m[7], 0.f, 1.f};
    glMultMatrixf(matrix);
}

// A colour of 0..1 components as a painter colour, clamped as the GL pipeline clamps.
QColor PainterColour(const vec3& c)
{
    // The cast cuts off the fraction: 0.5 becomes 127, not 128.
    const auto component = [](float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * 255.f); };
    return QColor(component(c.x), component(c.y), component(c.z), 255);
}

// The colour of a shape's length labels: black for a piece, blue for a hole, red otherwise.
vec3 LabelColour(const Shape2D& shape)
{
    // Tested first, so a piece outline keeps black labels even if it is also marked as a hole.
    if (shape.type == ElementType::PatternOutline)
        return {0.f, 0.f, 0.f};
    if (shape.m_IsHole)
        return {0.f, 0.f, 0.8f};
    return {0.8f, 0.f, 0.f};
}

QString LengthLabel(float millimetres)
{
    // The factor is the number of millimetres in one display unit: with a factor of 10, 125 mm
    // reads 12.50.
    const float value = millimetres / GetLengthUnitFactor(IPatternHost::Get().GetDisplayUnit());
    return QString::number(value, 'f', 2);
}

// Sets all four sizes and colours of a style.
void Fill(DisplayStatePointLine& style, int flags, float size, const vec3& colour)
{
    // The two mode colours of the style are not touched.
    style.m_Flags = flags;
    style.m_NormalSize = style.m_SelectedSize = style.m_HighlightedSize = style.m_SelectedHighlightedSize = size;
    style.m_NormalColor = style.m_SelectedColor = style.m_HighlightedColor = style.m_SelectedHighlightedColor = colour;
}

bool HasSelectedInternalShape(const Shape2D& shape)
{
    // Internal shapes belong to a Pattern, so any other shape answers false.
    const auto* pattern = dynamic_cast<const Pattern*>(&shape);
    if (pattern == nullptr)
        return false;
    return std::any_of(pattern->InternalShapes.begin(), pattern->InternalShapes.end(),
                       [](const Shape2D* inner) { return inner != nullptr && inner->IsSelected(); });
}

} // namespace detail_shape2ddrawing

using namespace detail_shape2ddrawing;

void Shape2D::Draw(int* displayMode, int flags, const vec3& colour)
{
    if (!m_IsShown2D)
        return;
    // A null displayMode counts as mode 0.
    const int mode = displayMode != nullptr ? *displayMode : 0;
    // Saves the states that the styles below change, such as stipple, width and colour. Every case
    // ends in break, not return, so the two pops at the end are reached and the stacks stay
    // balanced.
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    MultiplyMatrix(GetDisplayMatrix());
    // Cleared once here, which holds for all the modes because each style receives these flags.
    if (m_IsDummy)
        flags &= ~kDrawPoints;
    switch (mode) {
    case 0:
        // With the flag, the points keep the given colour when selected, while selected lines
        // still change to the selection colour.
        if ((flags & kUseGivenColour) != 0)
            DrawStyled(colour, 1.f, flags, false, false, true);
        else
            DrawStyled(m_Color, 1.f, flags, false, false, false);
        break;
    case 1:
    case 11:
        DrawStyled(Lighter(m_Color, 0.3f), 1.f, flags, false, false, false);
        break;
    case 2:
        DrawStyled(Lighter(m_Color, 0.2f), 1.f, flags, false, true, true);
        break;
    case 3:
        DrawStyled(m_Color + vec3(0.f, 0.f, 0.3f), 1.f, flags, false, true, true);
        break;
    case 5:
    case 6:
        // Selected lines change colour here, but the points do not and are drawn at size 3 instead
        // of 6.
        DrawStyled(m_Color, 1.f, flags, true, false, true);
        break;
    case 7:
        // The sketch style uses the line colour and width stored in the shape and drops the
        // colour's alpha.
        DrawSketchStyle(vec3(m_LineColor.x, m_LineColor.y, m_LineColor.z), m_LineWidth, flags);
        break;
    case 8:
        // One colour for all states, so a selection does not show in this mode.
        DrawInColour(colour, 1.f, flags);
        break;
    default:
        // Modes without a case of their own show a selected shape in orange at width 2.
        if (IsSelected())
            DrawStyled(vec3(1.f, 0.6f, 0.1f), 2.f, flags, false, false, false);
        else
            DrawStyled(m_Color, 1.f, flags, false, false, false);
        break;
    }
    glPopMatrix();
    glPopAttrib();
}

DisplayState2D Shape2D::MakeStyledState(const vec3& colour, float width, int flags, bool thinPoints,
                                        bool lineColourWhenSelected, bool pointColourWhenSelected) const
{
    // Locking overrides the rest: normal, selected and highlighted parts all take one grey, so a
    // locked shape does not react visibly to selection. The flags for keeping the colour matter on
    // an unlocked shape alone.
    const bool locked = m_IsLocked;
    const float greyLevel = dynamic_cast<const Pattern*>(this) != nullptr ? 0.6f : 0.5f;
    const vec3 grey(greyLevel, greyLevel, greyLevel);
    const vec3 selectedColour = AppearanceRgb(QStringLiteral("SelectedColor"));
    const vec3 selectingColour = AppearanceRgb(QStringLiteral("SelectingColor"));
    DisplayState2D state;

    DisplayStatePointLine& lines = state.m_LineState;
    lines.m_Flags = flags;
    lines.m_NormalSize = width;
    lines.m_NormalColor = locked ? grey : colour;
    if (locked || lineColourWhenSelected) {
        const vec3 c = locked ? grey : colour;
        lines.m_SelectedColor = lines.m_HighlightedColor = lines.m_SelectedHighlightedColor = c;
        lines.m_SelectedSize = lines.m_HighlightedSize = lines.m_SelectedHighlightedSize = width;
    } else {
        lines.m_SelectedColor = selectedColour;
        lines.m_HighlightedColor = selectingColour;
        lines.m_SelectedHighlightedColor = selectedColour;
        // A fixed width, unlike the sketch style. When the normal width is already 2, just the
        // colour tells a selected line apart.
        lines.m_SelectedSize = lines.m_HighlightedSize = lines.m_SelectedHighlightedSize = 2.f;
    }
    lines.m_ModeColor = locked ? grey : vec3(1.f, 0.35f, 0.f);
    lines.m_ModeMarkedColor = locked ? grey : vec3(0.96f, 0.59f, 0.f);

    DisplayStatePointLine& points = state.m_PointState;
    points.m_Flags = flags;
    points.m_NormalColor = locked ? grey : colour;
    if (locked || pointColourWhenSelected) {
        const vec3 c = locked ? grey : colour;
        points.m_SelectedColor = points.m_HighlightedColor = points.m_SelectedHighlightedColor = c;
    } else {
        points.m_SelectedColor = selectedColour;
        points.m_HighlightedColor = selectingColour;
        points.m_SelectedHighlightedColor = selectedColour;
    }
    // For an unlocked shape the points' mode colours stay at the defaults of the style.
    if (locked)
        points.m_ModeColor = points.m_ModeMarkedColor = grey;
    const float pointSize = locked ? 1.f : (thinPoints ? 3.f : 6.f);
    points.m_NormalSize = points.m_SelectedSize = points.m_HighlightedSize = points.m_SelectedHighlightedSize =
        pointSize;

    // Has to come last, since it replaces the normal colours set above, the locked grey among
    // them. A piece takes the hover colour while one of its internal shapes is selected.
    if (HasSelectedInternalShape(*this)) {
        lines.m_NormalColor = selectingColour;
        points.m_NormalColor = selectingColour;
        lines.m_NormalSize = 2.f;
    }
    return state;
}

void Shape2D::DrawStyled(const vec3& colour, float width, int flags, bool thinPoints, bool lineColourWhenSelected,
                         bool pointColourWhenSelected)
{
    DrawWithDisplayState(
        MakeStyledState(colour, width, flags, thinPoints, lineColourWhenSelected, pointColourWhenSelected));
}

void Shape2D::DrawInColour(const vec3& colour, float size, int flags)
{
    DisplayState2D state;
    // The same number serves as line width and as point size.
    Fill(state.m_LineState, flags, size, colour);
    Fill(state.m_PointState, flags, size, colour);
    DrawWithDisplayState(state);
}

void Shape2D::DrawWithDisplayState(const DisplayState2D& state)
{
    for (const Line* line : m_LineList)
        line->Draw(state.m_LineState);
    // While pieces are laid on the fabric, points stay hidden even if the flags ask for them.
    if (IPatternHost::Get().GetApplicationMode() == kPlacementOnFabricMode ||
        (state.m_PointState.m_Flags & kDrawPoints) == 0)
        return;
    for (const Point* point : m_PointList)
        point->DrawGL(state.m_PointState);
}

DisplayState2D Shape2D::MakeSketchState(const vec3& colour, float width, int flags) const
{
    DisplayState2D state;
    DisplayStatePointLine& lines = state.m_LineState;
    lines.m_Flags = flags;
    lines.m_NormalColor = colour;
    lines.m_NormalSize = width;
    lines.m_SelectedColor = lines.m_SelectedHighlightedColor = AppearanceRgb(QStringLiteral("SelectedSketchLineColor"));
    lines.m_HighlightedColor = AppearanceRgb(QStringLiteral("SelectingSketchLineColor"));
    // Grows with the normal width, so that a selected sketch line stands out at any thickness: a
    // width of 3 becomes 5.
    lines.m_SelectedSize = lines.m_HighlightedSize = lines.m_SelectedHighlightedSize = width + 2.f;
    DisplayStatePointLine& points = state.m_PointState;
    points.m_Flags = flags;
    points.m_NormalColor = colour;
    points.m_SelectedColor = points.m_SelectedHighlightedColor =
        AppearanceRgb(QStringLiteral("SelectedSketchPointColor"));
    points.m_HighlightedColor = AppearanceRgb(QStringLiteral("SelectingSketchPointColor"));
    points.m_NormalSize = points.m_SelectedSize = points.m_HighlightedSize = points.m_SelectedHighlightedSize = 6.f;
    return state;
}

void Shape2D::DrawSketchStyle(const vec3& colour, float width, int flags)
{
    glColor3f(colour.x, colour.y, colour.z);
    if (m_IsCommentArrow) {
        // The tip and the tail are read with back() and front() below, which an empty list does
        // not have.
        if (m_PointList.empty())
            return;
        const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
        // The copy of an arrow is left out while its last point lies in the active comment box.
        // The test is made in global coordinates, hence the transform.
        if (m_IsArrowCopy && editor != nullptr &&
            editor->IsInActiveCommentBox(GetGlobalMatrix().TransformPoint(m_PointList.back()->position)))
            return;
        glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
        glColor3f(kArrowGrey, kArrowGrey, kArrowGrey);
        glBegin(GL_LINES);
        for (std::size_t i = 1; i < m_LineList.size(); ++i) {
            const Line& line = *m_LineList[i];
            glVertex2f(line.m_StartPoint->position.x, line.m_StartPoint->position.y);
            glVertex2f(line.m_EndPoint->position.x, line.m_EndPoint->position.y);
        }
        glEnd();
        glPopAttrib();
        if ((flags & kDrawPoints) != 0) {
            glPointSize(6.f);
            glBegin(GL_POINTS);
            for (std::size_t i = 1; i < m_PointList.size(); ++i) {
                const Point& point = *m_PointList[i];
                // An arrow copy shows its points in the highlight colour whatever their state.
                if (point.IsHighlighted() || point.IsSelected() || m_IsArrowCopy)
                    glColor3f(0.f, 240.f / 255.f, 1.f);
                else
                    glColor3f(kArrowGrey, kArrowGrey, kArrowGrey);
                glVertex2f(point.position.x, point.position.y);
            }
            glEnd();
        }
        // The head points along the straight way from the first point to the last, not along the
        // last line.
        DrawArrowHead(m_PointList.front()->position, m_PointList.back()->position, 50.f, 30.f);
        return;
    }

    // 1 is the index of the dotted entry in GetLineStyleNames.
    const bool dotted = m_LineStyle == 1;
    if (dotted) {
        glEnable(GL_LINE_STIPPLE);
        // Alternating bits stretched by a factor of 4 give four pixels off and four on.
        glLineStipple(4, 0xAAAA);
    }
    const DisplayState2D state = MakeSketchState(colour, width, flags);
    for (const Line* line : m_LineList)
        line->Draw(state.m_LineState);
    if (dotted)
        glDisable(GL_LINE_STIPPLE);
    // A sketch shape shows its lines but no points, whatever the flags say.
    if ((flags & kDrawPoints) == 0 || m_IsSketchShape)
        return;
    for (const Point* point : m_PointList)
        point->DrawGL(state.m_PointState);
}

void DrawArrowHead(const vec2& from, const vec2& to, float length, float width)
{
    vec2 direction = to - from;
    const float distance = Length(direction);
    // Coinciding points have no direction; the x axis is used instead of dividing by zero.
    direction = distance > 0.f ? direction / distance : vec2(1.f, 0.f);
    // From (0, 0) to (100, 0) with length 50 and width 30, base is (50, 0), across is (0, 15), and
    // the corners are (50, 15) and (50, -15). When the points are closer than length, base falls
    // behind from and the head keeps its full size.
    const vec2 base = from + direction * (distance - length);
    const vec2 across = vec2(-direction.y, direction.x) * (width / 2.f);
    glPushAttrib(GL_CURRENT_BIT);
    glColor3f(kArrowGrey, kArrowGrey, kArrowGrey);
    glBegin(GL_TRIANGLES);
    glVertex2f(to.x, to.y);
    glVertex2f(base.x + across.x, base.y + across.y);
    glVertex2f(base.x - across.x, base.y - across.y);
    glEnd();
    glPopAttrib();
}

void Shape2D::DrawWithPainter(QPainter& painter, int displayType)
{
    if (!m_IsShown2D)
        return;
    painter.save();
    const Matrix3 m = GetGlobalMatrix();
    // The final true combines the shape's matrix with the painter's transform instead of replacing
    // it, so the view's zoom and shift stay in force.
    painter.setTransform(QTransform(m[0], m[1], m[3], m[4], m[6], m[7]), true);
    vec3 colour = m_Color;
    // The shades differ from those of Draw: type 2 is lightened by 0.4 here and by 0.2 there. Any
    // type other than 0, 2 and 3 is lightened by 0.3.
    if (displayType == 2)
        colour = Lighter(m_Color, 0.4f);
    else if (displayType == 3)
        colour = m_Color + vec3(0.f, 0.f, 0.3f);
    else if (displayType != 0)
        colour = Lighter(m_Color, 0.3f);
    DrawOutlineWithPainter(painter, colour);
    painter.restore();
}

void Shape2D::DrawOutlineWithPainter(QPainter& painter, const vec3& colour)
{
    std::vector<double> xy;
    if (m_LineList.CountPolygonPoints() > 0)
        m_LineList.FillPolygon(xy);
    QPolygonF polygon;
    // xy holds x and y in turn. Comparing i + 1 with the size avoids the unsigned wrap that size()
    // - 1 would give on an empty list.
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
        polygon << QPointF(xy[i], xy[i + 1]);
    painter.setPen(QPen(PainterColour(colour)));
    // drawPolygon joins the last point to the first and also fills with the painter's current
    // brush; an open outline must have neither.
    if (m_LineList.IsClosed())
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    else
        painter.drawPolyline(polygon);
    const QColor pen = PainterColour(colour);
    // The points take components of 0 to 255. Reading them back from the pen gives the points
    // exactly the clamped, truncated colour of the lines.
    const vec3 colour255(static_cast<float>(pen.red()), static_cast<float>(pen.green()),
                         static_cast<float>(pen.blue()));
    for (const Point* point : m_PointList)
        point->DrawWithPainter(painter, colour255);
}

void Shape2D::DrawLineLengthsGL(Camera* /*camera*/, bool showAll)
{
    // Unless all labels are wanted, a wholly selected shape shows none; labels are for single
    // selected lines.
    if (!showAll && IsWhollySelected(true))
        return;
    const vec3 colour = LabelColour(*this);
    glColor3f(colour.x, colour.y, colour.z);
    const Matrix3 global = GetGlobalMatrix();
    const bool onFabric = IPatternHost::Get().GetApplicationMode() == kPlacementOnFabricMode;
    const Matrix3 grainFrame = onFabric ? GetGrainFrameMatrix() : Matrix3::Identity();
    for (const Line* line : m_LineList) {
        // A line whose control point is selected counts as well, so its length can be followed
        // while its bend is edited.
        if (!showAll && !line->IsSelected() && !line->HasSelectedControlPoint())
            continue;
        // The middle is found by parameter in the line's own frame, then taken to global, and on
        // the fabric from there into the grain frame. The order of the two transforms matters.
        vec2 middle = global.TransformPoint(line->GetPointAt(0.5f));
        if (onFabric)
            middle = grainFrame.TransformPoint(middle);
        // Measured through the global matrix, so any scaling of the shape is part of the length
        // shown.
        IPatternHost::Get().DrawText2D(middle, LengthLabel(line->GetLength(global)));
    }
}

void Shape2D::DrawSplitMarker(const vec3& colour)
{
    using namespace detail_shape2ddrawing;
    // The marker depends on the picked line, parameter and position having been set; without a
    // line there is nothing to mark.
    Line* line = m_PickedLine;
    if (line == nullptr)
        return;
    const Matrix3 global = GetGlobalMatrix();
    const auto vertexAt = [&](float parameter) {
        const vec2 at = global.TransformPoint(line->GetPointAt(parameter));
        glVertex2f(at.x, at.y);
    };
    // The line bit is included because the preview below changes line width and stipple.
    glPushAttrib(GL_ENABLE_BIT | GL_POINT_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    const float split = m_PickedParameter;
    // An empty m_SplitPositions means a plain split at the picked position. Otherwise the list
    // holds all the cuts, and split is the fraction of the line taken by one part.
    const std::vector<vec2> positions =
        m_SplitPositions.empty() ? std::vector<vec2>{m_PickedPosition} : m_SplitPositions;
    const vec4 window = IPatternHost::Get().GetAppearanceColor(QStringLiteral("PatternEditorColor"));
    for (const vec2& position : positions) {
        const vec2 at = global.TransformPoint(position);
        // A smaller dot in the window colour over a larger one in the marker's colour leaves a
        // ring.
        glPointSize(8.f);
        glColor3f(colour.x, colour.y, colour.z);
        glBegin(GL_POINTS);
        glVertex2f(at.x, at.y);
        glEnd();
        glPointSize(5.f);
        glColor3f(window.x, window.y, window.z);
        glBegin(GL_POINTS);
        glVertex2f(at.x, at.y);
        glEnd();
    }
    // The lengths in the marker's colour: a plain split labels both parts at their middles; a split
    // into parts of one length labels that length at the line's middle and the remainder where it
    // lies, at the end of the line or near its start.
    glColor3f(colour.x, colour.y, colour.z);
    const float length = line->GetLength(global);
    const auto label = [&](float parameter, float fraction) {
        IPatternHost::Get().DrawText2D(global.TransformPoint(line->GetPointAt(parameter)),
                                       LengthLabel(fraction * length));
    };
    if (m_SplitPositions.empty()) {
        // A split at 0.3 puts the label for 0.3 of the length at 0.15 and the label for the other
        // 0.7 at 0.65, the middles of the two parts.
        label(split / 2.f, split);
        label(split / 2.f + 0.5f, 1.f - split);
    } else {
        label(0.5f, split);
        // The remainder is what the equal parts leave over: three cuts at a split of 0.3 leave 1 -
        // 0.9 = 0.1 of the length.
        label(m_SplitRemainderAtStart ? 0.1f : 1.f, 1.f - static_cast<float>(m_SplitPositions.size()) * split);
    }
    // While the split dialog is open, the two parts of the typed split over the marker and the
    // labels: the part the split dialog lists as the shorter one in the selection colour, the other
    // in the hover colour.
    if (m_ShowSplitPreview && m_SplitPositions.empty()) {
        const bool firstChosen = line->m_SplitPreviewFlipped;
        const auto drawPart = [&](float from, float to, bool chosen) {
            const vec3 c = AppearanceRgb(chosen ? QStringLiteral("SelectedColor") : QStringLiteral("SelectingColor"));
            glColor3f(c.x, c.y, c.z);
            glBegin(GL_LINE_STRIP);
            constexpr int kSteps = 48;
            // A straight part needs just its two ends; a curve is followed in 48 steps.
            const int steps = line->IsCurved() ? kSteps : 1;
            for (int i = 0; i <= steps; ++i)
                vertexAt(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
            glEnd();
        };
        glLineWidth(2.f);
        glDisable(GL_LINE_STIPPLE);
        // A quadratic curve shows its chosen part alone.
        const bool quadratic = line->GetKind() == LineKind::QuadraticCurve;
        if (!quadratic || firstChosen)
            drawPart(0.f, split, firstChosen);
        if (!quadratic || !firstChosen)
            drawPart(split, 1.f, !firstChosen);
    }
    glPopAttrib();
}

void Shape2D::DrawLineLengthsPainter(QPainter& painter)
{
    painter.setPen(QPen(PainterColour(LabelColour(*this))));
    // Pen and font are left changed on the painter. Unlike the GL version, this one labels every
    // line, selected or not.
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    const Matrix3 global = GetGlobalMatrix();
    for (const Line* line : m_LineList) {
        const vec2 middle = global.TransformPoint(line->GetPointAt(0.5f));
        painter.drawText(QPointF(middle.x, middle.y), LengthLabel(line->GetLength(global)));
    }
}

void Shape2D::DrawSelectionBoxesGL(Camera* camera)
{
    // An internal shape of a wholly selected piece gets no box of its own.
    if (auto* outline = dynamic_cast<Shape2D*>(parent);
        outline != nullptr && outline->type == ElementType::PatternOutline && outline->IsWhollySelected(false))
        return;
    // The GL box appears for selected shapes; the painter version below also draws one for a shape
    // that is merely highlighted.
    if (IsSelected())
        m_BoundingRectangle.DrawBoxGL(camera, vec3(0.f, 0.f, 0.f), 1.f);
    Transformer2D::DrawSelectionBoxesGL(camera);
}

void Shape2D::DrawSelectionBoxesPainter(QPainter& painter, Camera* camera)
{
    if (IsSelected() || IsHighlighted()) {
        // The hover colour wins when a shape is both highlighted and selected.
        const vec3 colour = IsHighlighted() ? AppearanceRgb(QStringLiteral("SelectingColor")) : vec3(0.f, 0.f, 0.f);
        m_BoundingRectangle.DrawBoxPainter(painter, camera, colour);
    }
    Transformer2D::DrawSelectionBoxesPainter(painter, camera);
}

void Shape2D::MarkSelectedPoints()
{
    // m_Index serves as a 0 or 1 flag here, so the points' numbers are lost until they are
    // renumbered. This loop resets every point and therefore has to run before the lines set their
    // ends.
    for (Point* point : m_PointList)
        point->m_Index = point->IsSelected() ? 1 : 0;
    for (const Line* line : m_LineList) {
        if (!line->IsSelected())
            continue;
        line->m_StartPoint->m_Index = 1;
        line->m_EndPoint->m_Index = 1;
    }
}

void Shape2D::DrawLinesOnGarment(std::span<const float> positions3D, bool towardsCamera) const
{
    // Sets no colour or width of its own: the lines take what is current in GL.
    for (const Line* line : m_LineList)
        line->DrawOnMesh(positions3D, towardsCamera);
}

void Shape2D::DrawLinesOnGarmentSelected(std::span<const float> positions3D, bool towardsCamera,
                                         bool alternativeColour) const
{
    const vec4 colour = alternativeColour ? vec4(1.f, 0.f, 0.5f, 1.f)
                                          : IPatternHost::Get().GetAppearanceColor(QStringLiteral("SelectedColor"));
    for (const Line* line : m_LineList) {
        // A line without mesh points has no place on the garment and is left out.
        if (line->m_MeshPointIndexes.empty())
            continue;
        glColor4f(colour.x, colour.y, colour.z, colour.w);
        line->DrawOnMesh(positions3D, towardsCamera);
    }
}

void Shape2D::DrawLinesOnGarmentStyled(std::span<const float> positions3D, const vec4& colour, float width) const
{
    for (const Line* line : m_LineList) {
        if (line->m_MeshPointIndexes.empty())
            continue;
        // Width and colour stay set after the call, so later drawing has to choose its own.
        glLineWidth(width);
        glColor4f(colour.x, colour.y, colour.z, colour.w);
        line->DrawOnMesh(positions3D, false);
    }
}

void Shape2D::DrawAvatarTapeLinks(std::span<const float> positions3D) const
{
    for (const Line* line : m_LineList)
        line->DrawAvatarTapeLink(positions3D);
}

void Shape2D::DrawLineLengthsOnGarment(std::span<const float> positions3D) const
{
    const Matrix3 global = GetGlobalMatrix();
    for (const Line* line : m_LineList)
        line->DrawLengthLabel(positions3D, global);
}

QStringList Shape2D::GetLineStyleNames()
{
    // The position in this list is the value of m_LineStyle: DrawSketchStyle draws dots for 1.
    // Entries must not be reordered.
    return {QStringLiteral("Normal Line"), QStringLiteral("Dotted Line")};
}

void Shape2D::SetLineColor(const QColor& color)
{
    // The alpha of the given colour is dropped; line colours are stored opaque.
    m_LineColor = vec4(static_cast<float>(color.red()) / 255.f, static_cast<float>(color.green()) / 255.f,
                       static_cast<float>(color.blue()) / 255.f, 1.f);
}

QColor Shape2D::GetLineColor() const
{
    return QColor(static_cast<int>(m_LineColor.x * 255.f), static_cast<int>(m_LineColor.y * 255.f),
                  static_cast<int>(m_LineColor.z * 255.f), 255);
}

void Shape2D::SetLineWidth(float width)
{
    // width comes in display units and is stored in millimetres. Results below 1 mm are ignored
    // and the old width stays: with a factor of 10, 0.2 stores 2 mm, while 0.05 would be 0.5 mm
    // and changes nothing.
    const float millimetres = GetLengthUnitFactor(IPatternHost::Get().GetDisplayUnit()) * width;
    if (millimetres >= 1.f)
        m_LineWidth = millimetres;
}

float Shape2D::GetLineWidth() const
{
    // The reverse conversion, so the number returned changes with the display unit although the
    // stored width does not.
    return m_LineWidth / GetLengthUnitFactor(IPatternHost::Get().GetDisplayUnit());
}

} // namespace Velira
