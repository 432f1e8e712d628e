/*
 * Draws, hit-tests and stores the link between two pieces. Draw and HitTest both work out the
 * piece centres afresh, so the shown arrow and the clickable line agree after a piece moves.
 * HitTest leaves its result in the hover and selection flags, which the next Draw turns into
 * colours; a marker click is reported to the caller instead. Files hold the pieces as indices, so
 * the pattern list must be filled before ReadSubLayerList turns them back into pointers.
 */
#include "engine/pattern/shape/SubLayer.h"

#include "engine/core/Assert.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <GL/glew.h>

namespace Velira {

namespace detail_sublayer {

// The centre of the piece's box, refreshed first.
vec2 PieceCentre(Pattern& piece)
{
    piece.UpdateBounds(true);
    return piece.m_BoundingRectangle.GetCentre();
}

// The unit direction from a to b; (1, 0) when they coincide.
vec2 UnitDirection(const vec2& a, const vec2& b)
{
    const vec2 d = b - a;
    const float length = Length(d);
    // Points 1e-5 or less apart take the fixed direction, which avoids dividing by zero. From (0,
    // 0) to (3, 4) the length is 5 and the result (0.6, 0.8).
    return length > 1e-5f ? d / length : vec2(1.f, 0.f);
}

} // namespace detail_sublayer

void SubLayer::Draw(Camera* camera)
{
    using namespace detail_sublayer;
    if (m_HeadPattern == nullptr || m_TailPattern == nullptr)
        return;
    const vec2 tail = PieceCentre(*m_TailPattern);
    const vec2 head = PieceCentre(*m_HeadPattern);
    vec3 colour(0.1f, 0.1f, 0.1f);
    if (m_IsSelected)
        colour = AppearanceRgb("SelectedColor");
    else if (m_IsLineHovered)
        colour = AppearanceRgb("SelectingColor");

    const float length = Length(head - tail);
    if (length >= 1e-5f) {
        glPushAttrib(GL_POLYGON_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
        glLineWidth(1.f);
        glColor3f(colour.x, colour.y, colour.z);
        glBegin(GL_LINES);
        glVertex2f(tail.x, tail.y);
        glVertex2f(head.x, head.y);
        glEnd();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        // Moves the tail to the origin and turns the arrow onto the x axis, so the head lies at
        // (length, 0). With tail (0, 0), head (0, 100) and size 20, the corners (80, 10) and (80,
        // -10) land at (-10, 80) and (10, 80).
        glTranslatef(tail.x, tail.y, 0.f);
        const vec2 direction = UnitDirection(tail, head);
        glRotatef(GetAngle2D(direction.x, direction.y), 0.f, 0.f, 1.f);
        // The arrowhead's tip touches the head piece's centre.
        const float size = 20.f * BoundingRectangle::ScreenUnit(camera);
        glBegin(GL_TRIANGLES);
        glVertex2f(length, 0.f);
        glVertex2f(length - size, size / 2.f);
        glVertex2f(length - size, -size / 2.f);
        glEnd();
        glPopMatrix();
        glPopAttrib();
    }
    DrawMarker((head + tail) / 2.f, colour, camera);
}

void SubLayer::DrawMarker(const vec2& position, const vec3& colour, Camera* camera)
{
    using namespace detail_sublayer;
    glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    vec4 ring(colour.x, colour.y, colour.z, 1.f);
    if (m_IsMarkerHovered)
        ring = IPatternHost::Get().GetAppearanceColor("SelectingColor");
    // Point sizes are in pixels, so the disc keeps its size at any zoom; 10 over 12 leaves a rim
    // one pixel wide.
    glPointSize(12.f);
    glColor4f(ring.x, ring.y, ring.z, ring.w);
    glBegin(GL_POINTS);
    glVertex2f(position.x, position.y);
    glEnd();
    // A smaller point in the window's background colour leaves a ring of the first colour.
    const vec3 inside = AppearanceRgb("PatternEditorColor");
    glPointSize(10.f);
    glColor3f(inside.x, inside.y, inside.z);
    glBegin(GL_POINTS);
    glVertex2f(position.x, position.y);
    glEnd();

    // Vertices are in world units, so the arm is scaled by the screen unit to stay in proportion
    // to the pixel-sized disc.
    const float arm = 6.f * BoundingRectangle::ScreenUnit(camera);
    glColor4f(ring.x, ring.y, ring.z, ring.w);
    glLineWidth(2.f);
    glBegin(GL_LINES);
    glVertex2f(position.x - arm, position.y);
    glVertex2f(position.x + arm, position.y);
    if (m_Direction) {
        glVertex2f(position.x, position.y - arm);
        glVertex2f(position.x, position.y + arm);
    }
    glEnd();
    glPopAttrib();
}

bool SubLayer::HitTest(const vec2& mouse, float lineTolerance, bool hoverMode, Camera* camera, bool& markerClicked)
{
    using namespace detail_sublayer;
    markerClicked = false;
    // Flags are cleared before the null check, so a record without both pieces keeps no stale
    // state. Hover mode leaves the selection alone; a click on the marker ends with the record
    // deselected.
    if (hoverMode) {
        m_IsLineHovered = false;
        m_IsMarkerHovered = false;
    } else {
        m_IsSelected = false;
    }
    if (m_HeadPattern == nullptr || m_TailPattern == nullptr)
        return false;
    const vec2 tail = PieceCentre(*m_TailPattern);
    const vec2 head = PieceCentre(*m_HeadPattern);
    // The marker takes the click before the line beneath it.
    if (Length(mouse - (head + tail) / 2.f) < 14.f * BoundingRectangle::ScreenUnit(camera)) {
        if (hoverMode)
            m_IsMarkerHovered = true;
        else
            markerClicked = true;
        return true;
    }
    const vec2 direction = UnitDirection(tail, head);
    // Projects the mouse on the arrow and clamps to its ends. With tail (0, 0), head (100, 0) and
    // tolerance 5, mouse (20, 4) gives along 20 and distance 4, a hit; mouse (130, 4) clamps to
    // 100, over 30 away, a miss.
    const float along = std::clamp(Dot(mouse - tail, direction), 0.f, Length(head - tail));
    if (!(Length(mouse - (tail + along * direction)) < lineTolerance))
        return false;
    if (hoverMode)
        m_IsLineHovered = true;
    else
        m_IsSelected = true;
    return true;
}

void SubLayer::Write(FILE* stream) const
{
    using namespace detail_sublayer;
    if (!vlAssert(m_HeadPattern != nullptr, __FILE__, __LINE__) ||
        !vlAssert(m_TailPattern != nullptr, __FILE__, __LINE__))
        return;
    BinaryRecord::Write(stream, m_HeadPattern->patternIndex);
    BinaryRecord::Write(stream, m_TailPattern->patternIndex);
    BinaryRecord::WriteFlag(stream, m_Direction);
}

bool SubLayer::Read(FILE* stream, unsigned int /*fileVersion*/, const std::vector<Pattern*>& patterns, int baseIndex)
{
    using namespace detail_sublayer;
    // The indices come from the file: one that names no piece of the list is a corrupted record.
    const auto piece = [&](Pattern*& target) {
        qint32 index = 0;
        if (!BinaryRecord::Read(stream, index) || index < 0 || baseIndex < 0)
            return false;
        // Added in 64 bits, since a large index from the file could overflow a 32-bit sum. Base 3
        // and index 2 give patterns[5].
        const qint64 at = qint64{baseIndex} + index;
        if (at >= static_cast<qint64>(patterns.size()) || patterns[static_cast<std::size_t>(at)] == nullptr)
            return false;
        target = patterns[static_cast<std::size_t>(at)];
        return true;
    };
    // Read into locals first, so a failed record leaves the members unchanged.
    Pattern* head = nullptr;
    Pattern* tail = nullptr;
    bool direction = true;
    if (!piece(head) || !piece(tail) || !BinaryRecord::ReadFlag(stream, direction))
        return false;
    m_HeadPattern = head;
    m_TailPattern = tail;
    m_Direction = direction;
    return true;
}

void WriteSubLayerList(FILE* stream, const std::vector<SubLayer>& subLayers)
{
    using namespace detail_sublayer;
    BinaryRecord::Write(stream, static_cast<qint32>(subLayers.size()));
    for (const SubLayer& subLayer : subLayers)
        subLayer.Write(stream);
}

bool ReadSubLayerList(FILE* stream, unsigned int fileVersion, const std::vector<Pattern*>& patterns, int baseIndex,
                      std::vector<SubLayer>& subLayers)
{
    // Consumes no bytes, so whatever follows in an older file is read from the right place.
    if (fileVersion <= 93)
        return true;
    // Two 32-bit indices and the direction byte: 4 + 4 + 1. A count of 1000 needs 9000 bytes,
    // which is checked before memory is taken for the records.
    constexpr quint64 kRecordBytes = 9;
    qint32 count = 0;
    if (!BinaryRecord::Read(stream, count) || count < 0 || !BinaryRecord::Fits(stream, quint64(count), kRecordBytes))
        return false;
    std::vector<SubLayer> read(static_cast<std::size_t>(count));
    for (SubLayer& subLayer : read) {
        if (!subLayer.Read(stream, fileVersion, patterns, baseIndex))
            return false;
    }
    subLayers.insert(subLayers.end(), read.begin(), read.end());
    return true;
}

} // namespace Velira
