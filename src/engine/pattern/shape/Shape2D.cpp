/*
 * Sets a 2D outline to its defaults, empties it, marks it as changed, and works out which colour,
 * matrix and fabric apply to it. The outline lists only refer to elements that the owning lists
 * delete, so clearing starts with the outline lists. A twin is cast to Shape2D before use, and one
 * of another type is ignored. Changes are pushed to the twin, while a pick is pulled from it by
 * list position, which relies on fresh indexes.
 */
#include "engine/pattern/shape/Shape2D.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <algorithm>
#include <cfloat>

namespace Velira {

namespace detail_shape2d {

// The application mode in which pattern outlines are drawn on the fabric's grain frame.
constexpr int kPlacementOnFabricMode = 3;

// The element of own at the index (m_Index) of picked in the twin's list, when the index fits both
// lists and the twin's list holds picked there; else none.
template <typename List, typename T>
T* AtTwinIndex(const List& twinList, T* picked, const List& own)
{
    // The index may be stale or the pick may have left the outline, so it counts only if twinList
    // holds picked at that very place. With i = 4, a twin list of 6 and an own list of 4, the
    // answer is null.
    const qint32 i = picked->m_Index;
    if (i < 0 || static_cast<std::size_t>(i) >= twinList.size() || static_cast<std::size_t>(i) >= own.size() ||
        twinList[static_cast<std::size_t>(i)] != picked)
        return nullptr;
    return own[static_cast<std::size_t>(i)];
}

} // namespace detail_shape2d

Shape2D::Shape2D()
{
    // ClearContents empties m_PointList in place, so this address holds for the shape's whole
    // life. A memberwise copy would point at the source's list; copying is deleted.
    m_LineList.pointLink = &m_PointList;
    InitializeDefaults(false, ElementType::InternalShape);
}

Shape2D::~Shape2D()
{
    ClearContents();
}

void Shape2D::InitializeDefaults(bool keepName, int kind)
{
    if (!keepName) {
        type = kind;
        if (kind == ElementType::PatternOutline)
            name = QStringLiteral("Pattern2D_%1").arg(id);
        else if (kind == ElementType::InternalShape)
            name = QStringLiteral("Shape2D_%1").arg(id);
        else
            name = QString::number(id);
        m_BendingScale = 1.f;
        m_FoldValue = 0.f;
    }
    m_PickedLine = nullptr;
    m_PickedPoint = nullptr;
    m_PickedThickLine = nullptr;
    m_PickedThickLinePart = 0;
    m_IsShown2D = true;
    m_IsHole = false;
    m_IsDummy = false;
    m_RenderFold = true;
    Unhighlight();
    m_ModificationLevel = 0;
    m_BreakPositions.clear();
    m_SplitPositions.clear();
    // Reads type and m_IsHole, so it must follow both assignments. The hole flag was just cleared,
    // so a caller that sets it afterwards has to recolour the shape itself.
    ResetColorToDefault();
    m_LineWidth = 1.f;
    m_LineColor = vec4(50.f / 255.f, 5.f / 255.f, 105.f / 255.f, 1.f);
    m_LineStyle = 0;
    m_IsSketchShape = false;
    m_IsCommentArrow = false;
    m_IsArrowCopy = false;
    m_Comment = nullptr;
    m_CommentIndex = 0;
    m_SourceShapeGID = 0;
    m_SplitRemainderAtStart = false;
    m_IsLocked = false;
    m_SourceId = 0;
    m_Fabric = nullptr;
    m_UsesDefaultFabric = true;
    m_FabricPercent = 100;
    m_FabricGroupFlag = false;
    m_ShowSplitPreview = false;
    m_Pattern = nullptr;
}

void Shape2D::ClearContents()
{
    m_PointList.clear();
    m_LineList.clear();
    m_ThickLineList.clear();
    // Lines first: a line's destructor deletes its own control points, not the shape's points.
    m_OwnedLineList.Clear(true);
    m_OwnedPointList.Clear(true);
    m_OwnedThickLineList.Clear(true);
    if (m_Fabric != nullptr) {
        if (IFabricHandler* handler = Services::Get<IFabricHandler>())
            handler->DeleteFabric(m_Fabric);
        m_Fabric = nullptr;
    }
}

void Shape2D::MarkModified(int level)
{
    // Taking the maximum means a weaker request never hides a stronger one: a shape at 5 marked
    // with 3 stays at 5. Null is accepted because a shape may have no pattern.
    const auto raise = [level](Shape2D* shape) {
        if (shape != nullptr)
            shape->m_ModificationLevel = std::max(shape->m_ModificationLevel, level);
    };
    raise(this);
    Shape2D* pattern = GetPattern();
    if (pattern != this)
        raise(pattern);
    if (auto* twin = dynamic_cast<Shape2D*>(m_Twin)) {
        raise(twin);
        Shape2D* twinPattern = twin->GetPattern();
        // A pattern outline is its own pattern, so these tests only skip shapes already raised.
        if (twinPattern != this && twinPattern != twin)
            raise(twinPattern);
    }
}

void Shape2D::ClearLineMeshData()
{
    // The mesh data index a mesh that is about to be replaced.
    for (Line* line : m_LineList) {
        line->m_MeshPointIndexes.clear();
        line->m_MeshPointFlags.clear();
        line->m_SolverSpringIndexes.clear();
        line->m_MeshPointArcFractions.clear();
        line->m_MeshPointParameters.clear();
    }
}

Fabric* Shape2D::GetOwnFabric() const
{
    if (m_Fabric == nullptr || !m_LineList.IsClosed() || m_IsHole)
        return nullptr;
    // An open outline or a hole keeps m_Fabric set, so the fabric is answered again once the
    // outline is closed and no hole.
    return m_Fabric;
}

Shape2D* Shape2D::GetSourceShape() const
{
    if (m_SourceId == 0)
        return nullptr;
    return dynamic_cast<Shape2D*>(ElementIdMap::Find(m_SourceId));
}

Matrix3 Shape2D::GetGrainFrameMatrix() const
{
    if (type != ElementType::PatternOutline && type != ElementType::InternalShape)
        return Matrix3::Identity();
    const Pattern* pattern = GetPattern();
    if (pattern == nullptr)
        return Matrix3::Identity();
    return Matrix3Inverse(pattern->GetGrainMatrix()) * pattern->GetGlobalRotationMatrix();
}

Matrix3 Shape2D::GetDisplayMatrix() const
{
    if (IPatternHost::Get().GetApplicationMode() != detail_shape2d::kPlacementOnFabricMode ||
        type != ElementType::PatternOutline)
        return m_Matrix;
    const auto* pattern = dynamic_cast<const Pattern*>(this);
    // The type code alone does not prove the object is a Pattern. The result of the check steers
    // the fallback, so it has to be evaluated in every build.
    if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
        return m_Matrix;
    return Matrix3Inverse(pattern->GetGrainMatrix()) * GetGlobalRotationMatrix() * m_Matrix;
}

void Shape2D::CopyPickFromTwin()
{
    auto* twin = dynamic_cast<Shape2D*>(m_Twin);
    if (twin == nullptr)
        return;
    if (type == ElementType::PatternOutline) {
        if (!vlAssert(twin->type == ElementType::PatternOutline, __FILE__, __LINE__))
            return;
        m_PickedPosition = twin->m_PickedPosition;
    } else {
        // Goes through the frame that both matrices map into. If the twin's matrix shifts by (10,
        // 0) and this one by (4, 0), a pick at (1, 2) becomes (11, 2) and then (7, 2) here.
        const vec2 global = twin->m_Matrix.TransformPoint(twin->m_PickedPosition);
        m_PickedPosition = Matrix3Inverse(m_Matrix).TransformPoint(global);
    }
    // A twin without a picked point or line leaves this shape's own pick as it was, whereas a pick
    // with no counterpart here becomes null.
    if (twin->m_PickedPoint != nullptr) {
        // Other methods use m_Index as a scratch mark (MarkSelectedPoints writes 0 or 1), so it
        // must be a list position again before the lookup. This shape's list is only read by
        // position and needs no renumbering.
        twin->m_PointList.Renumber();
        m_PickedPoint = detail_shape2d::AtTwinIndex(twin->m_PointList, twin->m_PickedPoint, m_PointList);
    }
    if (twin->m_PickedLine != nullptr) {
        twin->m_LineList.RenumberLines();
        m_PickedLine = detail_shape2d::AtTwinIndex(twin->m_LineList, twin->m_PickedLine, m_LineList);
    }
}

void Shape2D::ResetColorToDefault()
{
    const char* name = "InternalShapeColor";
    if (type == ElementType::PatternOutline)
        name = "PatternColor";
    else if (m_IsHole)
        name = "DartColor";
    else if (type == ElementType::DummyShape2D)
        name = "BaseLineColor";
    m_Color = AppearanceRgb(name);
}

} // namespace Velira
