/*
 * Implements a shape's point: its position, its positions per graded size, its file record in
 * three layouts, and its drawing. The current position and the size positions are separate data,
 * and each operation decides which of them it changes. Moving and mapping change both, while
 * setting the position leaves the sizes alone and choosing a size overwrites the position.
 * Operations that reach a twin do so in one step, without passing the request on.
 */
#include "engine/pattern/line/Point.h"
#include "engine/core/math/CoordinateBound.h"

#include "engine/pattern/line/BinaryRecord.h"
#include "engine/pattern/shape/DisplayStatePointLine.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <GL/glew.h>
#include <QtCore/QXmlStreamWriter>
#include <QtGui/QPainter>

#include <algorithm>

namespace Velira {

Point::Point()
{
    Point::Deselect();
    Point::Unhighlight();
}

Point::Point(const vec2& pointPosition, bool isSelected)
{
    InitializeState(pointPosition, isSelected, 0, {});
}

Point::Point(const vec2& pointPosition, bool isSelected, qint32 pointKind)
{
    InitializeState(pointPosition, isSelected, pointKind, {});
}

Point::Point(const vec2& pointPosition, bool isSelected, const std::vector<vec2>& pointSizePositions)
{
    InitializeState(pointPosition, isSelected, 0, pointSizePositions);
}

Point::Point(const vec2& pointPosition, bool isSelected, qint32 pointKind, const std::vector<vec2>& pointSizePositions)
{
    InitializeState(pointPosition, isSelected, pointKind, pointSizePositions);
}

Point::Point(const Point& other)
    : SymmetricElement(), position(other.position), sizePositions(other.sizePositions), kind(other.kind),
      m_Index(other.m_Index), auxIndex(other.auxIndex), auxValues(other.auxValues)
{
    // The symmetric base was built afresh above, so the copy starts without a twin; only the
    // Element part is taken from the other point.
    Element::CopyFrom(other);
}

void Point::InitializeState(const vec2& pointPosition, bool isSelected, qint32 pointKind,
                            const std::vector<vec2>& pointSizePositions)
{
    Point::Unhighlight();
    if (isSelected)
        Point::Select();
    else
        Point::Deselect();
    kind = pointKind;
    position = pointPosition;
    sizePositions = pointSizePositions;
    // Without sizes the point gets one entry equal to its position. Sizes that are passed in stand
    // as given and are not compared with the position.
    if (sizePositions.empty())
        sizePositions.push_back(position);
}

void Point::Write(FILE* stream) const
{
    BinaryRecord::Write(stream, position);
    BinaryRecord::Write(stream, static_cast<quint32>(sizePositions.size()));
    for (const vec2& p : sizePositions)
        BinaryRecord::Write(stream, p);
}

bool Point::Read(FILE* stream, unsigned int fileVersion, Pattern* /*owner*/)
{
    Point::Deselect();
    Point::Unhighlight();
    kind = 0;
    sizePositions.clear();
    // Up to version 49 the position is text, from 50 to 90 it is a binary position alone, and from
    // 91 on the size positions follow it.
    if (fileVersion <= 49) {
        // The space at the end of the format also skips the line break, so the next read starts at
        // the next record.
        if (std::fscanf(stream, "%f %f ", &position.x, &position.y) != 2)
            return false;
    } else {
        if (!BinaryRecord::Read(stream, position))
            return false;
        if (fileVersion >= 91) {
            quint32 count = 0;
            // The count is checked against the rest of the stream before it is used to reserve
            // memory, so a corrupted count cannot ask for a huge block.
            if (!BinaryRecord::Read(stream, count) || !BinaryRecord::Fits(stream, count, sizeof(vec2)))
                return false;
            sizePositions.reserve(count);
            for (quint32 i = 0; i < count; ++i) {
                vec2 p;
                if (!BinaryRecord::Read(stream, p))
                    return false;
                sizePositions.push_back(p);
            }
        }
    }
    // A point beyond the lengths the program works with gives its lines no length that a number can
    // hold, and every position along them none either.
    if (!IsWithinBound(position) ||
        !std::all_of(sizePositions.begin(), sizePositions.end(), [](const vec2& p) { return IsWithinBound(p); }))
        return false;
    // A single stored size is the point itself; with two or more the stored sizes stand as read.
    if (sizePositions.empty())
        sizePositions.push_back(position);
    else if (sizePositions.size() == 1)
        sizePositions[0] = position;
    return true;
}

void Point::UpdateAttachment() {}

bool Point::IsAttached() const
{
    return false;
}

Pattern* Point::GetAttachedPattern() const
{
    return nullptr;
}

vec2 Point::GetAttachedPosition2D() const
{
    return {};
}

vec3 Point::GetAttachedPosition3D() const
{
    return {};
}

void Point::EmitVertex2D() const {}

void Point::EmitVertex3D() const {}

void Point::SetPosition(const vec2& newPosition, bool alsoTwin)
{
    // The size positions keep their old values, so a later SelectSizePosition replaces what is set
    // here.
    position = newPosition;
    if (alsoTwin) {
        if (auto* twin = dynamic_cast<Point*>(m_Twin))
            twin->position = newPosition;
    }
}

void Point::Move(const vec2& offset, bool alsoTwin)
{
    position += offset;
    for (vec2& p : sizePositions)
        p += offset;
    if (alsoTwin) {
        // Passing false ends the chain here; with true, two points that are each other's twins
        // would call one another without end.
        if (auto* twin = dynamic_cast<Point*>(m_Twin))
            twin->Move(offset, false);
    }
}

void Point::Transform(const Matrix3& matrix)
{
    position = matrix.TransformPoint(position);
    for (vec2& p : sizePositions)
        p = matrix.TransformPoint(p);
}

void Point::SelectSizePosition(int sizeIndex)
{
    if (sizePositions.empty())
        return;
    const std::size_t last = sizePositions.size() - 1;
    // The index is clamped to the stored sizes: with three of them, 5 gives entry 2 and -1 gives
    // entry 0.
    const std::size_t index = sizeIndex < 0 ? 0 : std::min(static_cast<std::size_t>(sizeIndex), last);
    position = sizePositions[index];
}

void Point::DrawGL(const DisplayStatePointLine& style) const
{
    float size = style.m_NormalSize;
    vec3 colour = style.m_NormalColor;
    // The combined state is tested first, as either of the single tests below would also match it.
    if (IsSelected() && IsHighlighted()) {
        size = style.m_SelectedHighlightedSize;
        colour = style.m_SelectedHighlightedColor;
    } else if (IsHighlighted()) {
        size = style.m_HighlightedSize;
        colour = style.m_HighlightedColor;
    } else if (IsSelected()) {
        size = style.m_SelectedSize;
        colour = style.m_SelectedColor;
    } else if (IsTwinSelected()) {
        // A point that is not selected itself but whose twin is takes the selected size with a
        // colour of its own, so the two sides can be told apart.
        size = style.m_SelectedSize;
        colour = AppearanceRgb("SymmetricSelectedColor");
    }
    // Point size and current colour are saved here and restored by glPopAttrib, so the style does
    // not leak into later drawing.
    glPushAttrib(GL_POINT_BIT | GL_CURRENT_BIT);
    glPointSize(size);
    glColor3f(colour.x, colour.y, colour.z);
    glBegin(GL_POINTS);
    glVertex2f(position.x, position.y);
    glEnd();
    glPopAttrib();
}

void Point::DrawWithPainter(QPainter& painter, const vec3& colour255) const
{
    QColor outer(static_cast<int>(colour255.x), static_cast<int>(colour255.y), static_cast<int>(colour255.z), 255);
    if (IsHighlighted()) {
        const vec4 c = IPatternHost::Get().GetAppearanceColor("SelectingColor");
        outer = QColor::fromRgbF(c.x, c.y, c.z, c.w);
    }
    const QPointF at(position.x, position.y);
    QPen pen(outer, 6.0, Qt::SolidLine, Qt::RoundCap);
    // A cosmetic pen keeps its width in pixels at any zoom: the dot stays 6 wide, and the white
    // centre of 4 leaves a ring of 1 around it.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawPoint(at);
    if (IsSelected() && !IsHighlighted())
        return;
    pen.setColor(Qt::white);
    pen.setWidthF(4.0);
    painter.setPen(pen);
    painter.drawPoint(at);
}

vec2 Point::PositionInSize(int sizeIndex) const
{
    // A negative index means the position as shown, unlike in SelectSizePosition, where it means
    // the first size.
    if (sizeIndex < 0 || sizePositions.empty())
        return position;
    return sizePositions[std::min(static_cast<std::size_t>(sizeIndex), sizePositions.size() - 1)];
}

void Point::WriteXml(QXmlStreamWriter& writer, int sizeIndex) const
{
    const vec2 at = PositionInSize(sizeIndex);
    writer.writeEmptyElement("Point");
    // Six significant digits are written, so 1234.5678 becomes 1234.57.
    writer.writeAttribute("X", QString::number(at.x, 'g', 6));
    writer.writeAttribute("Y", QString::number(at.y, 'g', 6));
}

} // namespace Velira
