/*
 * Builds a shape's points and lines, either from coordinates with a kind for each point or out of
 * another shape. The coordinate builds share one path: points are appended, WalkKinds turns the
 * kinds into lines, and FinishJoin takes out the control points, places the local origin, fills
 * the owning lists and refreshes. CopyFrom and BuildFromPointRange fill the two lists from the
 * source's own points and lines, then go through the same adopt and refresh steps. Control points
 * have to leave the outline before the owning lists are filled, and the matrix has to be set
 * before Refresh reads it.
 */
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <functional>

namespace Velira {

namespace detail_shape2dbuild {

// How the walk over the point kinds makes lines: which kind starts a run of curve control points,
// which kinds carry it on, and which identity line h gets.
struct JoinRules
{
    std::function<bool(qint32)> startsRun;
    std::function<bool(qint32)> continuesRun;
    // The argument counts the lines made by the current walk from 0, whatever mix of straight
    // lines and curves came before.
    std::function<ElementGID(std::size_t)> lineGid;
};

// Walks the shape's points by their kinds and appends the lines: corners joined by straight lines,
// each run of control points a curve from the corner before it to the corner after it (around a
// closed outline to point 0). A run reaching the end of an open outline ends at its last point.
void WalkKinds(Shape2D& shape, const std::vector<qint32>& kinds, bool closed, const JoinRules& rules)
{
    PointList& points = shape.m_PointList;
    // Points or kinds beyond the shorter of the two lists get no line.
    const int n = static_cast<int>(std::min(points.size(), kinds.size()));
    if (n == 0)
        return;
    // The walk takes the point before a run as the curve's start: a run cannot open the outline.
    const auto kindAt = [&](int k) {
        // A positive first kind reads as a corner, so the i - 1 below stays at 0 or above; a
        // negative one is left as it is.
        return k == 0 ? std::min<qint32>(kinds[0], 0) : kinds[static_cast<std::size_t>(k)];
    };
    std::size_t made = 0;
    const auto append = [&](Line* line) {
        shape.m_LineList.push_back(line);
        ++made;
    };
    int i = 0;
    // The modulo wraps j to 0 after the last point, so j == 0 means the end of the list was
    // reached. With a single point j is 0 from the start, and an open outline then gets no line.
    int j = 1 % n;
    // i is the point being looked at and j the one after it. With kinds 0, 1, 1, 0 on a closed
    // outline, i = 0 makes no line because point 1 is a control point, i = 1 makes the curve from
    // 0 to 3, and i = 3 makes the straight line back to 0. Each step moves i on by at least one
    // place, so n steps are enough for a full round.
    for (int steps = 0; steps < n; ++steps) {
        const qint32 kind = kindAt(i);
        if (kind == 0) {
            if (!closed && j == 0)
                break;
            // A corner followed by a control point makes nothing here; the run makes its own line
            // when i reaches it.
            if (kindAt(j) == 0)
                append(new Line(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(j)],
                                rules.lineGid(made)));
            i = j;
            j = (j + 1) % n;
        } else if (kind > 0 && rules.startsRun(kind)) {
            // The j != 0 test keeps a run from wrapping past point 0, which would otherwise let a
            // closed outline's last curve run on into its first line.
            while (j != 0 && rules.continuesRun(kindAt(j)))
                j = (j + 1) % n;
            if (j != 0) {
                // The run's first kind is the one handed to the line. The walk goes on from j, the
                // end of this curve, which is also where the next line starts.
                append(new Line(points, i - 1, j, kind, rules.lineGid(made), shape.gid));
                i = j;
                j = (j + 1) % n;
            } else {
                // The run reached the end of the list: a closed outline ends the curve at point 0
                // (the control points run to the last point), an open one at its last point.
                append(new Line(points, i - 1, closed ? 0 : n - 1, kind, rules.lineGid(made), shape.gid));
                break;
            }
        } else {
            // A kind that is negative, or that the rules don't accept as the start of a run, is
            // stepped over without a line.
            i = j;
            j = (j + 1) % n;
        }
        // For a closed outline j == 1 means i is back at point 0 and the round is complete. An
        // open one is finished once its last point is a corner, since nothing follows it.
        if ((closed && j == 1) || (!closed && j == 0 && kindAt(i) == 0))
            break;
    }
}

// Takes the control points out of the outline (the lines made their own copies) and renumbers.
// A point that ends a line stays, as a corner, whatever its kind.
void RemoveControlPoints(Shape2D& shape)
{
    // This has to come before the deletion below, because the lines still point at these ends. An
    // open outline with kinds 0, 1, 1 has a curve ending at point 2; setting its kind to 0 keeps
    // that point alive.
    for (Line* line : shape.m_LineList) {
        for (Point* end : {line->m_StartPoint, line->m_EndPoint}) {
            if (end != nullptr)
                end->kind = 0;
        }
    }
    PointList& points = shape.m_PointList;
    // Going backwards keeps the places still to be visited unshifted by erase. The last k is 1, so
    // point 0 is never removed, matching the walk, which never treats it as a control point. An
    // empty list or a single point skips the loop.
    for (std::size_t k = points.size(); k-- > 1;) {
        if (points[k]->kind > 0) {
            delete points[k];
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    points.Renumber();
}

// The owning lists take the outline's points and lines.
void AdoptOutline(Shape2D& shape)
{
    // The same Point pointers now stand in both lists, so the owning list has to be filled after
    // RemoveControlPoints; earlier it would take over points that are then deleted.
    shape.m_OwnedPointList.assign(shape.m_PointList.begin(), shape.m_PointList.end());
    shape.m_OwnedPointList.owning = true;
    shape.m_OwnedLineList = shape.m_LineList;
    shape.m_OwnedLineList.owning = true;
}

// Samples, outline positions and bounds.
void Refresh(Shape2D& shape)
{
    shape.m_LineList.RebuildAllPoints();
    // Reads the global matrix, so a caller that changes m_Matrix does so before calling Refresh.
    shape.m_LineList.UpdateParameters(shape.GetGlobalMatrix());
    shape.UpdateBounds(true);
}

// The translation becomes the centre of the bounds, every point moving the other way.
void CentreOrigin(Shape2D& shape)
{
    shape.UpdateBounds(true);
    const vec2 centre = shape.m_BoundingRectangle.GetCentre();
    // Elements 6 and 7 hold the translation, and whatever was there is overwritten. With an
    // otherwise identity matrix and a centre of (30, 20), a point at (35, 20) becomes (5, 0), and
    // matrix and point together still give (35, 20).
    shape.m_Matrix[6] = centre.x;
    shape.m_Matrix[7] = centre.y;
    shape.ApplyTransform(MakeTranslation2D(-centre));
}

// The rest of a join: control points out, local origin placed, owning lists, refresh, colour.
void FinishJoin(Shape2D& shape, Transformer2D* owner, bool centring)
{
    RemoveControlPoints(shape);
    // With an owner the coordinates are taken as global ones. The shape first gets the owner's
    // translation as its own origin, and the points move back by the same amount.
    if (centring && owner != nullptr) {
        const vec2 translation(owner->m_Matrix[6], owner->m_Matrix[7]);
        shape.m_Matrix[6] = translation.x;
        shape.m_Matrix[7] = translation.y;
        shape.ApplyTransform(MakeTranslation2D(-translation));
        // Makes the matrix relative to the owner. For an unparented owner that is only translated
        // by (10, 0), a coordinate (12, 5) becomes the local point (2, 5) and this product is the
        // identity, so the shape stays in place under its owner.
        shape.m_Matrix = Matrix3Inverse(owner->GetGlobalMatrix()) * shape.m_Matrix;
    } else if (centring) {
        CentreOrigin(shape);
    } else if (owner == nullptr) {
        // The case left over, an owner without centring, changes neither the matrix nor the
        // points; its bounds come from Refresh.
        shape.UpdateBounds(true);
    }
    AdoptOutline(shape);
    Refresh(shape);
    shape.ResetColorToDefault();
}

// A copy of a point: a chalk point stays one.
Point* CopyPoint(const Point& point)
{
    // The reference is to the base type, so a plain new Point would slice a chalk point down to a
    // Point.
    if (dynamic_cast<const ParametricChalkPoint*>(&point) != nullptr)
        return new ParametricChalkPoint(point);
    return new Point(point);
}

// The shape's own fabric as a copy of the source's, when the source has one on a closed outline
// that is no hole; and the fabric settings.
void CopyFabricSettings(Shape2D& shape, const Shape2D& source)
{
    shape.m_UsesDefaultFabric = source.m_UsesDefaultFabric;
    shape.m_FabricPercent = source.m_FabricPercent;
    IFabricHandler* handler = Services::Get<IFabricHandler>();
    // The closed and hole tests look at the source, not at the copy. If one of the conditions
    // fails, m_Fabric is left as it was, while the two settings above are taken over regardless.
    if (source.m_Fabric != nullptr && source.m_LineList.IsClosed() && !source.m_IsHole && handler != nullptr)
        shape.m_Fabric = handler->CopyPhysicalValues(nullptr, *source.m_Fabric);
}

// The flags every copy takes over.
void CopyRegionFlags(Shape2D& shape, const Shape2D& source)
{
    shape.m_IsHole = source.m_IsHole;
    shape.m_IsDummy = source.m_IsDummy;
    shape.m_RenderFold = source.m_RenderFold;
    shape.m_Color = source.m_Color;
    shape.m_BendingScale = source.m_BendingScale;
    shape.m_FoldValue = source.m_FoldValue;
    shape.m_IsLocked = source.m_IsLocked;
}

// The drawing settings and identity the copies take over.
void CopyDrawingAndIdentity(Shape2D& shape, const Shape2D& source)
{
    shape.m_IsSketchShape = source.m_IsSketchShape;
    shape.m_IsCommentArrow = source.m_IsCommentArrow;
    shape.m_Comment = source.m_Comment;
    shape.m_LineColor = source.m_LineColor;
    shape.m_LineStyle = source.m_LineStyle;
    shape.m_LineWidth = source.m_LineWidth;
    shape.orderIndex = source.orderIndex;
    shape.name = source.name;
    shape.gid = source.gid;
    // The matrix comes along with the gid, so callers that work on the origin or the placement do
    // it after this. BuildMirroredCopy leaves this function out, because its points are already
    // global and its matrix comes from the join.
    shape.m_Matrix = source.m_Matrix;
}

// One point per coordinate with its kind and size positions (chalk points on a placeholder
// shape); a pattern owner becomes the shape's pattern.
void MakePoints(Shape2D& shape, const std::vector<vec2>& coordinates, const std::vector<qint32>& kinds,
                Transformer2D* owner, const std::vector<std::vector<vec2>>& sizePositions)
{
    // Set before the loop because NewOutlinePoint hands m_Pattern to the chalk points it makes. An
    // owner that is no pattern leaves m_Pattern alone.
    if (auto* pattern = dynamic_cast<Pattern*>(owner))
        shape.m_Pattern = pattern;
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        // Missing kinds count as corners and missing size positions as none, so both lists may be
        // shorter than the coordinates.
        const qint32 kind = i < kinds.size() ? kinds[i] : 0;
        const std::vector<vec2> sizes = i < sizePositions.size() ? sizePositions[i] : std::vector<vec2>();
        shape.m_PointList.push_back(shape.NewOutlinePoint(coordinates[i], kind, sizes));
    }
}

// A run is an unbroken stretch of positive kinds, whatever their values, and the lines get default
// identities.
JoinRules PlainRules()
{
    return {[](qint32 k) { return k > 0; }, [](qint32 k) { return k > 0; }, [](std::size_t) { return ElementGID(); }};
}

} // namespace detail_shape2dbuild

Point* Shape2D::NewOutlinePoint(const vec2& position, qint32 kind, const std::vector<vec2>& sizes) const
{
    // Depends on type and m_Pattern, so both have to be set before the points are made.
    if (type == ElementType::DummyShape2D)
        return new ParametricChalkPoint(m_Pattern, position, -1, vec3(), kind, sizes);
    return new Point(position, false, kind, sizes);
}

void Shape2D::BuildOutline(const std::vector<vec2>& coordinates, const std::vector<qint32>& kinds, Transformer2D* owner,
                           bool closed, bool hole, bool centring)
{
    detail_shape2dbuild::MakePoints(*this, coordinates, kinds, owner, {});
    m_IsHole = hole;
    JoinOutline(kinds, owner, closed, centring);
}

void Shape2D::BuildOutline(const std::vector<vec2>& coordinates, Transformer2D* owner, bool closed)
{
    // The kinds are spelled out as zeros rather than left empty, because JoinOutline makes no
    // lines from an empty list.
    BuildOutline(coordinates, std::vector<qint32>(coordinates.size(), 0), owner, closed, false, true);
}

void Shape2D::BuildOutlineWithRecords(const std::vector<vec2>& coordinates, const std::vector<qint32>& kinds,
                                      Transformer2D* owner, bool closed, bool hole,
                                      const std::vector<std::vector<vec2>>& sizePositions)
{
    detail_shape2dbuild::MakePoints(*this, coordinates, kinds, owner, sizePositions);
    m_IsHole = hole;
    JoinOutline(kinds, owner, closed, true);
}

// Expects m_PointList to be filled already, one point per kind and in the same order. With no
// kinds the points stay unjoined, but the finishing steps still run.
void Shape2D::JoinOutline(const std::vector<qint32>& kinds, Transformer2D* owner, bool closed, bool centring)
{
    m_PointList.Renumber();
    m_LineList.pointLink = &m_PointList;
    if (!kinds.empty())
        detail_shape2dbuild::WalkKinds(*this, kinds, closed, detail_shape2dbuild::PlainRules());
    detail_shape2dbuild::FinishJoin(*this, owner, centring);
}

// The source is not const because its children are renumbered first; the picked line and point are
// then found in the copy by those numbers.
void Shape2D::CopyFrom(Shape2D& source, bool mirror, const vec2& offset, const vec2& mirrorPivot, Transformer2D* owner,
                       bool keepSourceId, bool centring)
{
    using namespace detail_shape2dbuild;
    if (auto* pattern = dynamic_cast<Pattern*>(owner))
        m_Pattern = pattern;
    if (keepSourceId)
        m_SourceId = source.id;
    source.RenumberChildren();
    CopyDrawingAndIdentity(*this, source);
    // A copy is never deselected here.
    if (source.IsSelected())
        selected = true;
    // Points go before lines, since the lines are copied against the new point list. m_Pattern is
    // set above for the same reason: the point copy receives it.
    m_PointList.CopyFrom(source.m_PointList, m_Pattern);
    m_LineList.CopyFrom(source.m_LineList, &m_PointList);

    m_PickedPosition = source.m_PickedPosition;
    m_PickedParameter = source.m_PickedParameter;
    if (source.m_PickedLine != nullptr) {
        const qint32 index = source.m_PickedLine->m_Index;
        // An index outside the copied list gives no picked line instead of a read past the end.
        m_PickedLine = index >= 0 && static_cast<std::size_t>(index) < m_LineList.size()
                           ? m_LineList[static_cast<std::size_t>(index)]
                           : nullptr;
    }
    if (source.m_PickedPoint != nullptr) {
        if (source.m_PickedPoint->kind == 0) {
            const qint32 index = source.m_PickedPoint->m_Index;
            m_PickedPoint = index >= 0 && static_cast<std::size_t>(index) < m_PointList.size()
                                ? m_PointList[static_cast<std::size_t>(index)]
                                : nullptr;
        } else {
            // A picked control point: the first selected control point of the copy.
            for (Line* line : m_LineList) {
                // Control points are not in m_PointList, so m_Index can't locate one there. The
                // search relies on the copied control points carrying their selection.
                const auto it = std::find_if(line->m_ControlPoints.begin(), line->m_ControlPoints.end(),
                                             [](const Point* p) { return p->IsSelected(); });
                if (it != line->m_ControlPoints.end()) {
                    m_PickedPoint = *it;
                    break;
                }
            }
        }
    }
    // Appended, so split positions already in this shape stay in front.
    m_SplitPositions.insert(m_SplitPositions.end(), source.m_SplitPositions.begin(), source.m_SplitPositions.end());
    CopyRegionFlags(*this, source);

    if (owner != nullptr) {
        UpdateBounds(true);
        // The same steps as CentreOrigin, followed by making the matrix relative to the owner.
        // Without an owner the matrix copied from the source is kept.
        if (centring) {
            const vec2 centre = m_BoundingRectangle.GetCentre();
            m_Matrix[6] = centre.x;
            m_Matrix[7] = centre.y;
            ApplyTransform(MakeTranslation2D(-centre));
            m_Matrix = Matrix3Inverse(owner->GetGlobalMatrix()) * m_Matrix;
        }
    }
    // Mirroring goes before the offset so that the offset itself isn't flipped. With a pivot at x
    // = 10, x = 12 goes to 8 and an offset of 5 gives 13; the other order would give 3.
    if (mirror)
        ScaleAboutPoint(-1.f, 1.f, mirrorPivot);
    TranslateGlobal(offset);
    AdoptOutline(*this);

    for (ThickParametricLine* thick : source.m_ThickLineList)
        m_ThickLineList.push_back(new ThickParametricLine(*thick, this));
    m_OwnedThickLineList = m_ThickLineList;
    m_OwnedThickLineList.owning = true;

    CopyFabricSettings(*this, source);
    Refresh(*this);
    // Runs after Refresh, so the twin is attached again and refreshed when this shape's geometry
    // is already up to date.
    if (dynamic_cast<Shape2D*>(m_Twin) != nullptr) {
        if (auto* twin = dynamic_cast<Shape2D*>(DetachTwin())) {
            SetTwin(twin);
            twin->RefreshGeometry(false);
        }
    }
    ResetColorToDefault();
}

void Shape2D::BuildMirroredCopy(const Shape2D& source, const vec2& axisStart, const vec2& axisEnd, Transformer2D* owner)
{
    vec2 direction = axisEnd - axisStart;
    // An axis with practically no length has no direction to normalise; the x direction stands in,
    // giving a mirror line level through axisStart.
    if (Length(direction) <= 1e-5f)
        direction = vec2(1.f, 0.f);
    else
        Normalize2(direction);
    const Matrix3 global = source.GetGlobalMatrix();
    const auto mirror = [&](const vec2& local) {
        const vec2 g = global.TransformPoint(local);
        // The foot is the nearest point on the axis line, and the mirrored point lies equally far
        // beyond it. With the axis along x through the origin, (3, 2) has its foot at (3, 0) and
        // goes to (3, -2). The result is global, as the centring join with an owner expects.
        const vec2 foot = axisStart + Dot(g - axisStart, direction) * direction;
        return 2.f * foot - g;
    };
    std::vector<vec2> coordinates;
    std::vector<qint32> kinds;
    std::vector<std::vector<vec2>> records;
    const auto take = [&](const Point* point) {
        if (point == nullptr)
            return;
        coordinates.push_back(mirror(point->position));
        kinds.push_back(point->kind);
        std::vector<vec2> sizes;
        for (const vec2& p : point->sizePositions)
            sizes.push_back(mirror(p));
        records.push_back(std::move(sizes));
    };
    const bool closed = source.m_LineList.IsClosed();
    // A line gives its start and control points but not its end, which the next line gives as its
    // start. Four lines thus yield four corners when closed, and five when open, where the last
    // line adds its end.
    for (std::size_t i = 0; i < source.m_LineList.size(); ++i) {
        const Line* line = source.m_LineList[i];
        take(line->m_StartPoint);
        for (const Point* control : line->m_ControlPoints)
            take(control);
        if (!closed && i + 1 == source.m_LineList.size())
            take(line->m_EndPoint);
    }
    BuildOutlineWithRecords(coordinates, kinds, owner, closed, source.m_IsHole, records);
    detail_shape2dbuild::CopyRegionFlags(*this, source);
    // Settings are paired by index, which only makes sense if the rebuilt outline has as many
    // lines as the source.
    if (m_LineList.size() == source.m_LineList.size()) {
        const bool onPattern = source.GetPattern() != nullptr;
        for (std::size_t i = 0; i < m_LineList.size(); ++i) {
            Line& line = *m_LineList[i];
            const Line& from = *source.m_LineList[i];
            if (onPattern) {
                line.m_Elastic = from.m_Elastic;
                line.m_Strength = from.m_Strength;
                line.m_ElasticRatio = from.m_ElasticRatio;
            }
            line.name = from.name;
            line.m_Curvature = from.m_Curvature;
            line.m_DoubleSided = from.m_DoubleSided;
            line.m_SeamTaping = from.m_SeamTaping;
            line.m_CurvedSideGeometry = from.m_CurvedSideGeometry;
        }
    }
    m_SourceShapeGID = source.gid.shapeGID;
    detail_shape2dbuild::CopyFabricSettings(*this, source);
    // The join has already refreshed once, but the lines were given curvature and other settings
    // after that.
    detail_shape2dbuild::Refresh(*this);
}

void Shape2D::BuildFromImport(const std::vector<vec2>& coordinates, const std::vector<qint32>& importKinds,
                              Transformer2D* owner, bool closed, bool hole, bool centring,
                              const std::vector<ElementGID>& lineIds)
{
    using namespace detail_shape2dbuild;
    if (auto* pattern = dynamic_cast<Pattern*>(owner))
        m_Pattern = pattern;
    m_IsHole = hole;
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        // The points only get kind 0 or 1, which is enough for RemoveControlPoints to recognise
        // them. The walk below works on the import kinds themselves.
        const bool control = i < importKinds.size() && importKinds[i] > 0;
        m_PointList.push_back(NewOutlinePoint(coordinates[i], control ? 1 : 0, {}));
    }
    m_PointList.Renumber();
    m_LineList.pointLink = &m_PointList;
    // Kind 1 can open a run but not carry one on, so kinds 0, 1, 2, 2, 0 give one curve from point
    // 0 to point 4 with three control points. A kind above 4 does neither.
    const JoinRules rules{[](qint32 k) { return k >= 1 && k <= 4; }, [](qint32 k) { return k >= 2 && k <= 4; },
                          [&lineIds](std::size_t h) { return h < lineIds.size() ? lineIds[h] : ElementGID(); }};
    WalkKinds(*this, importKinds, closed, rules);
    // Lines beyond the end of lineIds have default identities by now; the build goes on with the
    // lines it made, whatever this check returns.
    vlAssert(m_LineList.size() == lineIds.size(), __FILE__, __LINE__);
    FinishJoin(*this, owner, centring);
}

void Shape2D::BuildFromPointRange(Shape2D& source, int first, int count, Transformer2D* owner)
{
    using namespace detail_shape2dbuild;
    source.RenumberChildren();
    // The source's matrix is taken over and the points are not recentred, so the copied range
    // keeps its local coordinates and its place.
    CopyDrawingAndIdentity(*this, source);
    CopyPointRange(source, first, count);
    m_SplitPositions.insert(m_SplitPositions.end(), source.m_SplitPositions.begin(), source.m_SplitPositions.end());
    CopyRegionFlags(*this, source);
    UpdateBounds(true);
    AdoptOutline(*this);
    CopyFabricSettings(*this, source);
    Refresh(*this);
    ResetColorToDefault();
    if (auto* pattern = dynamic_cast<Pattern*>(owner))
        m_Pattern = pattern;
}

// first and count select lines, not points, and the range may run across the end of the list.
void Shape2D::CopyPointRange(const Shape2D& source, int first, int count)
{
    const LineList& lines = source.m_LineList;
    m_PointList.clear();
    m_LineList.clear();
    m_LineList.pointLink = &m_PointList;
    const int lineCount = static_cast<int>(lines.size());
    if (lineCount == 0 || count <= 0)
        return;
    // True when all lines of a closed outline are taken. The last line then ends at the first
    // point, which must not be copied a second time.
    const bool whole = source.m_PointList.size() == lines.size() && count == lineCount;
    const auto lineAt = [&](int k) {
        // The remainder of a negative number is negative in C++, hence the added lineCount: with 4
        // lines, k = -1 gives 3 and k = 5 gives 1.
        return lines[static_cast<std::size_t>(((k % lineCount) + lineCount) % lineCount)];
    };
    for (int k = first; k < first + count; ++k)
        m_PointList.push_back(detail_shape2dbuild::CopyPoint(*lineAt(k)->m_StartPoint));
    if (!whole)
        m_PointList.push_back(detail_shape2dbuild::CopyPoint(*lineAt(first + count - 1)->m_EndPoint));
    for (int k = first; k < first + count; ++k) {
        const Line* from = lineAt(k);
        auto* line = new Line(*from);
        line->m_MeshPointIndexes = from->m_MeshPointIndexes;
        m_LineList.push_back(line);
    }
    const std::size_t n = m_PointList.size();
    for (std::size_t i = 0; i < m_LineList.size(); ++i) {
        // The copied lines are moved onto the copied points. For a whole outline of 4 lines n is 4
        // and the last end wraps to point 0; for 2 lines out of it n is 3 and nothing wraps.
        m_LineList[i]->m_StartPoint = m_PointList[i % n];
        m_LineList[i]->m_EndPoint = m_PointList[(i + 1) % n];
    }
    // The copies carry the source's numbers; the outline's are their new places.
    m_PointList.Renumber();
    m_LineList.RenumberLines();
}

// Moves the geometry but leaves m_Matrix and the line samples alone, so callers adjust the matrix
// themselves and refresh afterwards.
void Shape2D::ApplyTransform(const Matrix3& m)
{
    const auto transform = [&m](Point* point) {
        point->SetPosition(m.TransformPoint(point->position), false);
        for (vec2& p : point->sizePositions)
            p = m.TransformPoint(p);
    };
    // Line ends are the same objects as the points in this list, so moving them again through the
    // lines would apply the matrix twice. Only the control points are reached through the lines.
    for (Point* point : m_PointList)
        transform(point);
    for (Line* line : m_LineList) {
        if (!line->IsCurved())
            continue;
        for (Point* control : line->m_ControlPoints)
            transform(control);
    }
    if (type == ElementType::PrintTexture)
        TransformExtent(m);
}

} // namespace Velira
