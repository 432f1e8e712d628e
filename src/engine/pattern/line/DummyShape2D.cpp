/*
 * Builds, draws, saves and loads reference outlines made of points and lines. Every path that
 * fills the lists here directly, the constructor from chalk locations and the two readers ReadText
 * and ReadChalkShape, hands them to AdoptOutline, then renumbers the children, links the lines to
 * the points, rebuilds, and updates parameters and bounds in that order. Read picks the text or
 * the binary layout by file version. The colour follows from dummyType, so it is set again
 * whenever the type has been read.
 */
#include "engine/pattern/line/DummyShape2D.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/piece/Pattern.h"

#include <GL/glew.h>

namespace Velira {

namespace detail_dummyshape2d {

// Half the width and height of a marker shape's cross.
constexpr float kMarkerArm = 2.5f;

// Points read from an outline record become chalk points on the pattern, so that the shape writes
// the point records its reader expects.
void MakeChalkPoints(PointList& points, Pattern* pattern)
{
    // Each entry is replaced in its slot, so order and count stay the same. The old point is
    // deleted, so this has to run before any line is made that refers to it.
    for (Point*& point : points) {
        if (dynamic_cast<ParametricChalkPoint*>(point) != nullptr)
            continue;
        auto* chalk = new ParametricChalkPoint(*point);
        chalk->pattern = pattern;
        chalk->m_Index = point->m_Index;
        delete point;
        point = chalk;
    }
}

} // namespace detail_dummyshape2d

DummyShape2D::DummyShape2D(const std::vector<vec2>& coordinates, const std::vector<qint32>& kinds, Pattern* pattern,
                           qint32 kind, bool closed)
{
    // The kind is set first, since ResetColor reads it; the colour is set once more after building
    // so that the shape ends with the colour of its kind.
    InitializeDummy(kind);
    parent = pattern;
    BuildOutline(coordinates, kinds, pattern, closed, false, true);
    ResetColor();
}

DummyShape2D::DummyShape2D(const std::vector<vec2>& coordinates, const std::vector<qint32>& kinds, Pattern* pattern,
                           bool closed, const std::vector<std::vector<vec2>>& sizePositions)
{
    InitializeDummy(1);
    parent = pattern;
    BuildOutlineWithRecords(coordinates, kinds, pattern, closed, false, sizePositions);
    ResetColor();
}

DummyShape2D::DummyShape2D(Pattern* pattern, const std::vector<ParametricPoint>& locations)
{
    InitializeDummy(4);
    parent = pattern;
    m_Pattern = pattern;
    for (const ParametricPoint& location : locations)
        m_PointList.push_back(new ParametricChalkPoint(location));
    const std::size_t count = m_PointList.size();
    // The count is tested first because front and back need a point. Four locations A, B, C and A
    // again give the lines A-B, B-C and C-A, then the closing line between the two coinciding
    // points.
    const bool closed = count > 0 && Length(m_PointList.front()->position - m_PointList.back()->position) < 1e-5f;
    for (std::size_t i = 0; i + 1 < count; ++i)
        m_LineList.push_back(new Line(m_PointList[i], m_PointList[i + 1]));
    // A closed chalk outline ends with a line of no length back to its first point.
    if (closed)
        m_LineList.push_back(new Line(m_PointList.back(), m_PointList.front()));
    AdoptOutline();
    RenumberChildren();
    m_LineList.pointLink = &m_PointList;
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
}

void DummyShape2D::AdoptOutline()
{
    // The owned lists are a snapshot of the working lists: they hold the same pointers but are the
    // ones marked as owning. Call this once the lists are filled, since a point or line added
    // later is not in the snapshot.
    m_OwnedPointList.assign(m_PointList.begin(), m_PointList.end());
    m_OwnedPointList.owning = true;
    m_OwnedLineList = m_LineList;
    m_OwnedLineList.owning = true;
}

void DummyShape2D::Draw(int* displayMode, int flags, const vec3& colour)
{
    if (!m_IsShown2D)
        return;
    Shape2D::Draw(displayMode, flags, colour);
    if (dummyType != 3)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Spreads the 3 by 3 matrix, stored by columns, into the 4 by 4 column order OpenGL expects:
    // entries 6 and 7, the translation, land in places 12 and 13, and z is left unchanged.
    const float local[16] = {m_Matrix[0], m_Matrix[1], 0.f, 0.f, m_Matrix[3], m_Matrix[4], 0.f, 0.f,
                             0.f,         0.f,         1.f, 0.f, m_Matrix[6], m_Matrix[7], 0.f, 1.f};
    glMultMatrixf(local);
    UpdateBounds(true);
    // The rectangle is in global coordinates, while the vertices below pass through the shape's
    // own matrix, so its centre is brought back to local coordinates first. The bounds are
    // refreshed just before so that the cross follows moved points.
    const vec2 centre = GetInverseGlobalMatrix().TransformPoint(m_BoundingRectangle.GetCentre());
    glLineWidth(1.f);
    // The cross is bluer than the outline: a blue of 0.5 is drawn as 0.8.
    glColor3f(m_Color.x, m_Color.y, m_Color.z + 0.3f);
    glBegin(GL_LINES);
    glVertex2f(centre.x, centre.y - detail_dummyshape2d::kMarkerArm);
    glVertex2f(centre.x, centre.y + detail_dummyshape2d::kMarkerArm);
    glVertex2f(centre.x - detail_dummyshape2d::kMarkerArm, centre.y);
    glVertex2f(centre.x + detail_dummyshape2d::kMarkerArm, centre.y);
    glEnd();
    glPopMatrix();
    glPopAttrib();
}

void DummyShape2D::DrawLines3D(float lineWidth) const
{
    // Pick name, width and colour are set before glBegin because OpenGL refuses the first two
    // inside it. They are not restored, so the next drawing code has to set its own.
    glLoadName(id);
    glLineWidth(lineWidth);
    glColor3f(m_Color.x, m_Color.y, m_Color.z);
    glBegin(GL_LINES);
    for (const Line* line : m_LineList) {
        const Point* start = line->m_StartPoint;
        const Point* end = line->m_EndPoint;
        // A line is drawn only when both ends are attached to the same pattern and that pattern is
        // shown in 3D; otherwise this one line is left out and the rest go on.
        if (start == nullptr || end == nullptr || !start->IsAttached() || !end->IsAttached())
            continue;
        const Pattern* pattern = start->GetAttachedPattern();
        if (pattern == nullptr || pattern != end->GetAttachedPattern() || !pattern->ShownIn3D)
            continue;
        const vec3 a = start->GetAttachedPosition3D();
        const vec3 b = end->GetAttachedPosition3D();
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
    }
    glEnd();
}

void DummyShape2D::UpdateChalkPoints()
{
    for (Point* point : m_PointList)
        point->UpdateAttachment();
}

void DummyShape2D::Write(FILE* stream)
{
    // The order is base record, type, tag, and Read depends on it. The tag is always written,
    // which is the layout Read expects from version 65 on.
    Shape2D::Write(stream);
    BinaryRecord::Write(stream, dummyType);
    BinaryRecord::Write(stream, dummyTag);
}

bool DummyShape2D::Read(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& path, int baseIndex)
{
    if (fileVersion < 50)
        return ReadText(stream, fileVersion, pattern);
    parent = pattern;
    if (!Shape2D::Read(stream, fileVersion, pattern, path, baseIndex) || !BinaryRecord::Read(stream, dummyType))
        return false;
    // Files of versions 50 to 64 end after the type, and dummyTag then keeps the value it had.
    // Reading it there would eat the first bytes of the next record.
    if (fileVersion >= 65 && !BinaryRecord::Read(stream, dummyTag))
        return false;
    ResetColor();
    m_IsDummy = true;
    return true;
}

bool DummyShape2D::ReadText(FILE* stream, unsigned int fileVersion, Pattern* pattern)
{
    ClearContents();
    m_Pattern = pattern;
    // The reading sits in a lambda so that each early return still comes out at AdoptOutline
    // below.
    const auto readFields = [&]() {
        // Before version 49 the record holds a colour and no type, so dummyType is left alone.
        // From 49 on it holds the type, and the colour is derived from it.
        if (fileVersion < 49) {
            if (std::fscanf(stream, "Color: %f %f %f\n", &m_Color.x, &m_Color.y, &m_Color.z) != 3)
                return false;
        } else {
            qint32 kind = 0;
            if (std::fscanf(stream, "DummyType: %d\n", &kind) != 1)
                return false;
            dummyType = kind;
            ResetColor();
        }
        int flag = 0;
        if (std::fscanf(stream, "IsHole: %d\n", &flag) != 1)
            return false;
        m_IsHole = flag != 0;
        if (fileVersion >= 43) {
            if (std::fscanf(stream, "Folded: %d\n", &flag) != 1)
                return false;
            m_RenderFold = flag != 0;
        }
        m_ModificationLevel = 0;
        m_IsDummy = true;
        if (!ReadMatrix(stream, fileVersion) || !m_PointList.Read(stream, fileVersion, pattern))
            return false;
        // The points are swapped for chalk points before the lines are read, because the line
        // reader is handed this list and must find the final points in it.
        detail_dummyshape2d::MakeChalkPoints(m_PointList, pattern);
        return m_LineList.Read(stream, fileVersion, m_PointList, pattern != nullptr ? pattern->id : 0);
    };
    const bool read = readFields();
    // What was read belongs to the shape even when the record breaks off.
    AdoptOutline();
    if (!read)
        return false;
    RenumberChildren();
    m_LineList.pointLink = &m_PointList;
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
    if (auto* twin = dynamic_cast<Shape2D*>(m_Twin)) {
        // The link to the twin is undone and made again now that this shape has new points and
        // lines, and only then is the twin's geometry refreshed.
        if (SymmetricElement* former = DetachTwin())
            SetTwin(former);
        twin->RefreshGeometry(false);
    }
    return true;
}

bool DummyShape2D::ReadChalkShape(FILE* stream, unsigned int fileVersion, const std::vector<Pattern*>& patterns,
                                  int baseIndex)
{
    ClearContents();
    Initialize();
    InitializeDummy(1);
    parent = nullptr;
    m_Pattern = nullptr;
    const auto readFields = [&]() {
        // The count comes from the file, so it is checked against the bytes left before anything
        // is allocated. With an 8-byte vec2 a record takes at least 12 bytes, so 120 bytes left
        // allow at most 10 points.
        quint32 count = 0;
        // A chalk point record holds at least its position and its pattern index.
        if (!BinaryRecord::Read(stream, count) || !BinaryRecord::Fits(stream, count, sizeof(vec2) + sizeof(qint32)))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            auto* point = new ParametricChalkPoint;
            // The point joins the list before it is read, so that one whose record breaks off is
            // still adopted with the others and not leaked.
            m_PointList.push_back(point);
            if (!point->ReadWithPatternIndex(stream, fileVersion, patterns, baseIndex))
                return false;
        }
        return m_LineList.Read(stream, fileVersion, m_PointList, 0);
    };
    const bool read = readFields();
    AdoptOutline();
    // A chalk shape hangs under the pattern of its points; one without points cannot be placed.
    if (!read || m_PointList.empty())
        return false;
    RenumberChildren();
    m_LineList.pointLink = &m_PointList;
    // The pattern is known only once the points are read, and the first point decides it for the
    // whole shape. Parent and pattern are set before the lines are rebuilt and the global matrix
    // is asked for.
    Pattern* pattern = m_PointList.front()->GetAttachedPattern();
    parent = pattern;
    m_Pattern = pattern;
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
    return true;
}

} // namespace Velira
