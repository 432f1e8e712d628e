#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_shape2d_build {

// The outline walk of BuildOutline over n points with their kinds: the lines it appends to list.
// A corner joins the next corner straight; a run of control points becomes one curve from the
// corner before it to the corner after it (to point 0 when a closed outline ends in the run).
void JoinPoints(const PointList& points, const std::vector<qint32>& kinds, bool closed, LineList& lines)
{
    const int n = static_cast<int>(points.size());
    if (n == 0 || static_cast<int>(kinds.size()) < n)
        return;
    const ElementGID noGid;
    int i = 0;
    int j = 1 % n;
    for (int steps = 0; steps < n; ++steps) {
        if (kinds[static_cast<std::size_t>(i)] == 0) {
            if (kinds[static_cast<std::size_t>(j)] == 0 && i != j)
                lines.push_back(new Line(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(j)]));
        } else if (kinds[static_cast<std::size_t>(i)] > 0) {
            while (j != 0 && kinds[static_cast<std::size_t>(j)] > 0)
                j = (j + 1) % n;
            const qint32 kind = kinds[static_cast<std::size_t>(i)];
            if (j != 0 && j >= i) {
                lines.push_back(new Line(points, i - 1, j, kind, noGid, noGid));
            } else {
                // The run reaches the end of the list.
                lines.push_back(new Line(points, i - 1, closed ? 0 : n - 2, kind, noGid, noGid));
                return;
            }
        }
        i = j;
        j = (j + 1) % n;
        if ((closed && j == 1) || (!closed && j == 0))
            return;
    }
}

// The polyline of a line in its shape's local frame: the samples of a sampled curve, else the chord.
std::vector<vec2> Polyline(const Line& line)
{
    if (line.IsCurved() && line.m_Samples.size() >= 2)
        return line.m_Samples;
    std::vector<vec2> chord;
    if (line.m_StartPoint != nullptr && line.m_EndPoint != nullptr)
        chord = {line.m_StartPoint->position, line.m_EndPoint->position};
    return chord;
}

// Two segments touch (closer than 1e-5) or cross properly.
bool SegmentsMeet(const vec2& a, const vec2& b, const vec2& c, const vec2& d)
{
    if (SegmentDistance2D(a, b, c, d) < 1e-5f)
        return true;
    const float s1 = Cross(b - a, c - a) * Cross(b - a, d - a);
    const float s2 = Cross(d - c, a - c) * Cross(d - c, b - c);
    return s1 < -1e-5f && s2 < -1e-5f;
}

int IndexIn(const PointList& list, const Point* point)
{
    const auto it = std::find(list.begin(), list.end(), point);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

Point* CopyPoint(const Point& source, Pattern* pattern)
{
    if (const auto* chalk = dynamic_cast<const ParametricChalkPoint*>(&source)) {
        auto* copy = new ParametricChalkPoint(*chalk);
        copy->pattern = pattern;
        return copy;
    }
    return new Point(source);
}

// Puts the shape's local origin at origin: the translation becomes it and every point and control
// point moves by minus it, so the positions keep their place under the translation alone.
void MoveOrigin(Shape2D& shape, const vec2& origin)
{
    shape.m_Matrix[6] = origin.x;
    shape.m_Matrix[7] = origin.y;
    const Matrix3 move = MakeTranslation2D(-origin);
    for (Point* point : shape.m_PointList)
        point->Transform(move);
    for (Line* line : shape.m_LineList) {
        for (Point* control : line->m_ControlPoints)
            control->Transform(move);
    }
}

} // namespace detail_shape2d_build

void Shape2D::BuildOutline(const std::vector<vec2>& coordinates, const std::vector<qint32>& kinds, Transformer2D* owner,
                           bool closed, bool hole, bool centring, const std::vector<std::vector<vec2>>& sizePositions)
{
    if (auto* piece = dynamic_cast<Pattern*>(owner))
        m_Pattern = piece;
    const bool withSizes = sizePositions.size() == coordinates.size();
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        const qint32 kind = i < kinds.size() ? kinds[i] : 0;
        static const std::vector<vec2> noSizes;
        const std::vector<vec2>& sizes = withSizes ? sizePositions[i] : noSizes;
        Point* point = nullptr;
        if (type == ElementType::DummyShape2D)
            point = withSizes ? new ParametricChalkPoint(m_Pattern, coordinates[i], -1, vec3(), kind, sizes)
                              : new ParametricChalkPoint(m_Pattern, coordinates[i], -1, vec3(), kind);
        else
            point = withSizes ? new Point(coordinates[i], false, kind, sizes) : new Point(coordinates[i], false, kind);
        m_PointList.push_back(point);
    }
    m_IsHole = hole;

    m_PointList.Renumber();
    m_LineList.pointLink = &m_PointList;
    std::vector<qint32> allKinds = kinds;
    allKinds.resize(coordinates.size(), 0);
    detail_shape2d_build::JoinPoints(m_PointList, allKinds, closed, m_LineList);

    // The curves made copies of their control points: the originals leave the outline.
    for (std::size_t i = 1; i < m_PointList.size();) {
        if (m_PointList[i]->kind > 0) {
            delete m_PointList[i];
            m_PointList.erase(m_PointList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    m_PointList.Renumber();

    if (centring && owner != nullptr) {
        detail_shape2d_build::MoveOrigin(*this, vec2(owner->m_Matrix[6], owner->m_Matrix[7]));
        m_Matrix = Matrix3Inverse(owner->GetGlobalMatrix()) * m_Matrix;
    } else if (centring) {
        UpdateBounds();
        detail_shape2d_build::MoveOrigin(*this, m_BoundingRectangle.GetCentre());
    }

    m_OwnedPointList.assign(m_PointList.begin(), m_PointList.end());
    m_OwnedLineList.assign(m_LineList.begin(), m_LineList.end());
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds();
    ResetColorToDefault();
}

void Shape2D::BuildOutline(const std::vector<vec2>& coordinates, Transformer2D* owner, bool closed)
{
    BuildOutline(coordinates, std::vector<qint32>(coordinates.size(), 0), owner, closed, false, true);
}

void Shape2D::CopyFrom(const Shape2D& source, bool mirror, const vec2& offset, const vec2& pivot, Transformer2D* owner,
                       bool keepSourceId, bool centring)
{
    using detail_shape2d_build::IndexIn;
    if (auto* piece = dynamic_cast<Pattern*>(owner))
        m_Pattern = piece;
    if (keepSourceId)
        m_SourceId = source.id;

    m_IsSketchShape = source.m_IsSketchShape;
    m_IsCommentArrow = source.m_IsCommentArrow;
    m_Comment = source.m_Comment;
    m_LineColor = source.m_LineColor;
    m_LineStyle = source.m_LineStyle;
    m_LineWidth = source.m_LineWidth;
    orderIndex = source.GetIndexInParent();
    if (source.IsSelected())
        selected = true;
    name = source.name;
    gid = source.gid;
    m_Matrix = source.m_Matrix;

    for (const Point* point : source.m_PointList)
        m_PointList.push_back(detail_shape2d_build::CopyPoint(*point, m_Pattern));
    m_LineList.pointLink = &m_PointList;
    for (const Line* sourceLine : source.m_LineList) {
        auto* line = new Line(*sourceLine);
        const int start = IndexIn(source.m_PointList, sourceLine->m_StartPoint);
        const int end = IndexIn(source.m_PointList, sourceLine->m_EndPoint);
        line->m_StartPoint = start >= 0 ? m_PointList[static_cast<std::size_t>(start)] : nullptr;
        line->m_EndPoint = end >= 0 ? m_PointList[static_cast<std::size_t>(end)] : nullptr;
        for (const Pin* pin : sourceLine->m_Pins)
            line->m_Pins.push_back(new Pin(*pin));
        line->m_OwnedPins.assign(line->m_Pins.begin(), line->m_Pins.end());
        m_LineList.push_back(line);
    }
    m_PointList.Renumber();
    m_LineList.RenumberLines();

    m_PickedPosition = source.m_PickedPosition;
    m_PickedParameter = source.m_PickedParameter;
    if (source.m_PickedLine != nullptr) {
        const auto it = std::find(source.m_LineList.begin(), source.m_LineList.end(), source.m_PickedLine);
        const auto index = static_cast<std::size_t>(it - source.m_LineList.begin());
        m_PickedLine = index < m_LineList.size() ? m_LineList[index] : nullptr;
    }
    if (source.m_PickedPoint != nullptr && source.m_PickedPoint->kind == 0) {
        const int index = IndexIn(source.m_PointList, source.m_PickedPoint);
        m_PickedPoint = index >= 0 && static_cast<std::size_t>(index) < m_PointList.size()
                            ? m_PointList[static_cast<std::size_t>(index)]
                            : nullptr;
    } else if (source.m_PickedPoint != nullptr) {
        for (Line* line : m_LineList) {
            const auto it = std::find_if(line->m_ControlPoints.begin(), line->m_ControlPoints.end(),
                                         [](const Point* p) { return p->IsSelected(); });
            if (it != line->m_ControlPoints.end()) {
                m_PickedPoint = *it;
                break;
            }
        }
    }

    m_SplitPositions.insert(m_SplitPositions.end(), source.m_SplitPositions.begin(), source.m_SplitPositions.end());
    m_IsHole = source.m_IsHole;
    m_IsDummy = source.m_IsDummy;
    m_RenderFold = source.m_RenderFold;
    m_Color = source.m_Color;
    m_BendingScale = source.m_BendingScale;
    m_FoldValue = source.m_FoldValue;
    m_IsLocked = source.m_IsLocked;

    if (owner != nullptr) {
        UpdateBounds();
        if (centring) {
            detail_shape2d_build::MoveOrigin(*this, m_BoundingRectangle.GetCentre());
            m_Matrix = Matrix3Inverse(owner->GetGlobalMatrix()) * m_Matrix;
        }
    }
    if (mirror)
        ScaleAboutPoint(-1.f, 1.f, pivot);
    TranslateGlobal(offset);

    m_OwnedPointList.assign(m_PointList.begin(), m_PointList.end());
    m_OwnedLineList.assign(m_LineList.begin(), m_LineList.end());

    m_UsesDefaultFabric = source.m_UsesDefaultFabric;
    m_FabricPercent = source.m_FabricPercent;
    if (const Fabric* own = source.GetOwnFabric()) {
        if (IFabricHandler* handler = IFabricHandler::Get())
            m_Fabric = handler->CopyPhysicalValues(nullptr, *own);
    }

    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds();
    ResetColorToDefault();
}

bool Shape2D::HasSelectedPointOrLine() const
{
    const auto selected = [](const Element* e) { return e != nullptr && e->IsSelected(); };
    if (std::any_of(m_PointList.begin(), m_PointList.end(), selected))
        return true;
    for (const Line* line : m_LineList) {
        if (selected(line) || std::any_of(line->m_ControlPoints.begin(), line->m_ControlPoints.end(), selected))
            return true;
    }
    return false;
}

void Shape2D::SelectPointsAndLines()
{
    for (Point* point : m_PointList)
        point->Select();
    for (Line* line : m_LineList)
        line->Select();
}

bool Shape2D::IsWhollySelected(bool recurse) const
{
    const auto selected = [](const Element* e) { return e != nullptr && e->IsSelected(); };
    if (m_PointList.empty() || !std::all_of(m_PointList.begin(), m_PointList.end(), selected))
        return false;
    if (m_LineList.empty() || !std::all_of(m_LineList.begin(), m_LineList.end(), selected))
        return false;
    if (!recurse)
        return true;
    for (const Transformer* child : children) {
        const auto* shape = dynamic_cast<const Shape2D*>(child);
        if (shape == nullptr || shape->m_IsLocked)
            continue;
        // Buttonholes stay above every other child: what follows them does not count.
        if (shape->StaysAboveGraphics())
            return true;
        if (!shape->IsWhollySelected(false))
            return false;
    }
    return true;
}

bool Shape2D::IsDegenerateAfterDelete()
{
    bool closed = m_LineList.IsClosed();
    if (closed && m_IsDummy && m_LineList.size() == 2)
        closed = false;
    m_PointList.Renumber();
    const auto n = static_cast<qint32>(m_PointList.size());
    const auto twinSelected = [](const SymmetricElement* e) {
        return e->GetTwin() != nullptr && e->GetTwin()->IsSelected();
    };
    for (Line* line : m_LineList) {
        if (!line->IsSelected() && !twinSelected(line))
            continue;
        for (Point* end : {line->m_StartPoint, line->m_EndPoint}) {
            if (end != nullptr)
                end->m_Index = n;
        }
    }
    for (Point* point : m_PointList) {
        if (point->IsSelected() || twinSelected(point))
            point->m_Index = n;
    }
    const auto remaining =
        std::count_if(m_PointList.begin(), m_PointList.end(), [n](const Point* p) { return p->m_Index != n; });
    return closed ? remaining <= 2 : remaining <= 1;
}

void Shape2D::ApplySize(int sizeIndex)
{
    for (Point* point : m_PointList)
        point->SelectSizePosition(sizeIndex);
    for (Line* line : m_LineList) {
        for (Point* control : line->m_ControlPoints)
            control->SelectSizePosition(sizeIndex);
    }
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds();
}

bool Shape2D::OutlinesIntersect(const Shape2D& other) const
{
    using detail_shape2d_build::Polyline;
    const Matrix3 mine = GetGlobalMatrix();
    const Matrix3 theirs = other.GetGlobalMatrix();
    const auto mapped = [](const Line& line, const Matrix3& m) {
        std::vector<vec2> points = Polyline(line);
        for (vec2& p : points)
            p = m.TransformPoint(p);
        return points;
    };
    for (const Line* a : m_LineList) {
        const std::vector<vec2> pa = mapped(*a, mine);
        for (const Line* b : other.m_LineList) {
            const std::vector<vec2> pb = mapped(*b, theirs);
            for (std::size_t i = 0; i + 1 < pa.size(); ++i) {
                for (std::size_t k = 0; k + 1 < pb.size(); ++k) {
                    if (detail_shape2d_build::SegmentsMeet(pa[i], pa[i + 1], pb[k], pb[k + 1]))
                        return true;
                }
            }
        }
    }
    return false;
}

void Shape2D::Translate2D(const vec2& offset, bool withTwin)
{
    TranslateGlobal(offset);
    if (!withTwin)
        return;
    if (auto* twin = dynamic_cast<Shape2D*>(m_Twin))
        twin->TranslateGlobal({-offset.x, offset.y});
}

} // namespace Velira
