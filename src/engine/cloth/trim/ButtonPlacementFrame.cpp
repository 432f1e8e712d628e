// Where a placed button stands: the frame on the cloth at its placement point, the placement matrix
// from the style's coordinates to the garment, and the turn and lift that move it afterwards.
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonMarks2D.h"
#include "engine/cloth/trim/TrimPatternItems.h"

#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/pattern/line/IClothSimulation.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/Shape.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_button_placement {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kShort = 1e-5f;

// The unit vector, or (1, 0, 0) for one 1e-5 long or shorter.
vec3 UnitOr(const vec3& v, const vec3& fallback)
{
    // A vector this short gives no reliable direction. The fallback is returned as it stands, so
    // callers that need a unit vector must pass one.
    const float length = Length(v);
    return length > kShort ? v * (1.f / length) : fallback;
}

float ClampedAcos(float c)
{
    // Rounding can take the dot product of two unit vectors slightly past 1, say to 1.0000001,
    // where acos would give NaN.
    return std::acos(std::clamp(c, -1.f, 1.f));
}

Matrix3 AxisAngle(const vec3& axis, float radians)
{
    Matrix3 rotation;
    RotationMatrix3FromAxisAngle(rotation, radians, axis);
    return rotation;
}

Matrix4 Rotation4(const Matrix3& rotation)
{
    Matrix4 full;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            full(r, c) = rotation(r, c);
    }
    return full;
}

// A button's axis is y in the style's coordinates, so scaling x and z changes its width and leaves
// its thickness alone.
Matrix4 ScaleXZ(float s)
{
    Matrix4 scale;
    scale(0, 0) = s;
    scale(2, 2) = s;
    return scale;
}

vec3 Position(const std::vector<float>& positions, std::size_t v)
{
    return {positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]};
}

// Internal length units per display unit: stored lengths are divided by it for display, and
// entered ones multiplied by it.
float DisplayUnitFactor()
{
    return GetLengthUnitFactor(IPatternHost::Get().GetDisplayUnit());
}

} // namespace detail_button_placement

using namespace detail_button_placement;

// The tangent is the 3D direction matching the 2D window's x axis at the point's triangle, turned
// by the button's angle about the triangle's normal. An invalid point gives x as tangent and y as
// normal.
void ButtonBase::ComputePlacementFrame(const ParametricPoint& point, vec3& tangent, vec3& normal) const
{
    tangent = vec3(1.f, 0.f, 0.f);
    normal = vec3(0.f, 1.f, 0.f);
    if (!point.IsValid())
        return;
    const Pattern& pattern = *point.pattern;
    const vec3 corner0 = pattern.GetMeshPoint3D(point.triangleIndex, vec3(1.f, 0.f, 0.f));
    const vec3 corner1 = pattern.GetMeshPoint3D(point.triangleIndex, vec3(0.f, 1.f, 0.f));
    normal = Normalized3(pattern.GetTriangleNormal(point.triangleIndex));
    // The direction of the triangle's first edge in the 2D window, as an angle in [0, 2 pi).
    vec2 edge2D(1.f, 0.f);
    const auto t = static_cast<std::size_t>(point.triangleIndex);
    if (3 * t + 1 < pattern.triangles.size()) {
        const quint32 a = pattern.triangles[3 * t];
        const quint32 b = pattern.triangles[3 * t + 1];
        if (a < pattern.positions.size() && b < pattern.positions.size())
            edge2D = Normalized2(pattern.positions[b] - pattern.positions[a]);
    }
    const float x = std::clamp(edge2D.x, -1.f, 1.f);
    // acos covers only half a turn, so an edge pointing downwards takes the other half: for (0,
    // -1), acos gives pi/2 and phi becomes 3 pi/2.
    const float phi = edge2D.y >= 0.f ? std::acos(x) : kTwoPi - std::acos(x);
    // Turning the edge back by phi brings it to the window's x axis, and the angle is added from
    // there; the extra full turn changes nothing. The angle counts in whole degrees, so 45.9 acts
    // as 45. With angle 0 and phi 3 pi/2, theta is pi/2.
    const float theta = static_cast<float>(static_cast<int>(angle)) * kPi / 180.f + kTwoPi - phi;
    const vec3 edge3D = Normalized3(corner1 - corner0);
    tangent = AxisAngle(normal, theta).Transform(edge3D);
    // On side 1 the button faces the other way. Both vectors flip together, which keeps their
    // cross product. The side comes from the first placement even when point is a different one,
    // such as a buttonhole's lock point.
    if (!placements.empty() && placements.front().side == 1) {
        tangent = -tangent;
        normal = -normal;
    }
}

// The distance to the nearest mark drawn for the placement, so that picking agrees with what
// CollectMarks2D shows. An index outside the placements is left to the base class.
float ButtonHead::DistanceTo(const vec2& point, int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= placements.size())
        return ButtonBase::DistanceTo(point, index);
    const vec2 centre = placements[static_cast<std::size_t>(index)].point.GetGlobalPosition();
    const float arm = ColorAndStyle::ButtonHeadCrossLineLength;
    float t = 0.f;
    const float across =
        Length(point - ClosestPointOnSegment2D(centre - vec2(arm, 0.f), centre + vec2(arm, 0.f), point, t));
    const float along =
        Length(point - ClosestPointOnSegment2D(centre - vec2(0.f, arm), centre + vec2(0.f, arm), point, t));
    float distance = std::min(across, along);
    // Only the first placement has the circle, and its outline counts, not its inside: with a
    // style size of 10, a point 4.8 from the centre is 0.2 from the circle.
    if (index == 0) {
        const ButtonHeadStyle* headStyle = GetHeadStyle();
        const float radius = headStyle != nullptr ? 0.5f * headStyle->size : 0.f;
        distance = std::min(distance, std::fabs(radius - Length(point - centre)));
    }
    return distance;
}

void ButtonHead::CollectMarks2D(ButtonMarks2D& marks) const
{
    if (!IsPlacementValid())
        return;
    const Pattern* host = placements.front().point.pattern;
    // A button sewn onto a button shows nothing of its own.
    if (host == nullptr || host->IsButtonHead())
        return;
    const float arm = ColorAndStyle::ButtonHeadCrossLineLength;
    const auto cross = [&](const vec2& at, const vec4& colour, float width) {
        marks.AddLine(at - vec2(arm, 0.f), at + vec2(arm, 0.f), colour, width);
        marks.AddLine(at - vec2(0.f, arm), at + vec2(0.f, arm), colour, width);
    };
    const vec2 centre = placements.front().point.GetGlobalPosition();
    cross(centre, ColorAndStyle::ButtonHeadTopmostCrossColor, ColorAndStyle::ButtonHeadCrossLineWidth);
    // A strip of 50 vertices whose last meets the first.
    const ButtonHeadStyle* headStyle = GetHeadStyle();
    const float radius = headStyle != nullptr ? 0.5f * headStyle->size : 0.f;
    constexpr int kCircleVertices = 50;
    // 2 pi / 49, because 50 vertices with the last on top of the first make 49 segments. Changing
    // the vertex count means changing this step too.
    constexpr float kCircleStep = 0.12822828f;
    vec2 previous = centre + vec2(radius, 0.f);
    for (int i = 1; i < kCircleVertices; ++i) {
        const float a = float(i) * kCircleStep;
        const vec2 next = centre + vec2(radius * std::cos(a), radius * std::sin(a));
        marks.AddLine(previous, next, ColorAndStyle::ButtonHeadTopmostCircleColor,
                      ColorAndStyle::ButtonHeadCircleLineWidth);
        previous = next;
    }
    for (std::size_t i = 1; i < placements.size(); ++i) {
        // Placements on pieces no longer in the 2D editor get no cross, by the same test that
        // keeps them out of the garment file.
        if (IsLive(placements[i]))
            cross(placements[i].point.GetGlobalPosition(), ColorAndStyle::ButtonHeadSubsequentCrossColor,
                  ColorAndStyle::ButtonHeadCircleLineWidth);
    }
}

// Starts from the style's own coordinates on each call, never from the vertices placed before, so
// repeated calls do not add up. The simulation mesh comes first, then the head shape's vertices;
// with neither, positions3D stays as it is.
void ButtonHead::TransformStyleVertices()
{
    const ButtonHeadStyle* headStyle = GetHeadStyle();
    const float* source = nullptr;
    std::size_t count = 0;
    if (headStyle != nullptr && !headStyle->simulationPositions.empty()) {
        source = headStyle->simulationPositions.data();
        count = headStyle->simulationPositions.size() / 3;
    } else if (const Shape* head = StyleHead(); head != nullptr && head->GetPositionData() != nullptr) {
        source = head->GetPositionData();
        count = head->GetVertexCount();
    }
    if (source == nullptr)
        return;
    positions3D.resize(3 * count);
    for (std::size_t v = 0; v < count; ++v) {
        const vec3 p = PlacementMatrix.TransformPoint(vec3(source[3 * v], source[3 * v + 1], source[3 * v + 2]));
        positions3D[3 * v] = p.x;
        positions3D[3 * v + 1] = p.y;
        positions3D[3 * v + 2] = p.z;
    }
}

// Leaves positions3D in the style's coordinates: the button is not in place again until
// TransformStyleVertices has run with a current PlacementMatrix.
void ButtonHead::TakeStyleMeshes(const ButtonHeadStyle& headStyle)
{
    positions3D = headStyle.simulationPositions;
    m_Indices = headStyle.simulationTriangles;
    m_VertexCount = static_cast<quint32>(positions3D.size() / 3);
    m_TriangleCount = static_cast<quint32>(m_Indices.size() / 3);
    for (int k = 0; k < 3; ++k) {
        // The anchors refer to this button's own mesh, so they follow it wherever the cloth
        // carries it. Anchor 0 is the bottom, anchor 1 gives the axis from there and anchor 2 a
        // point on the rim.
        anchors[k].pattern = this;
        anchors[k].triangleIndex = headStyle.anchors[k].triangle;
        anchors[k].weights = headStyle.anchors[k].weights;
    }
}

ButtonHead::ButtonHead() : Pattern(Pattern::NoFabric{})
{
    // A button wears its style's fabric, borrowed: it holds no reference on it, nor on any fabric
    // of the library, and no fabric command reassigns it.
    hasNoFabric = false;
    isButton = true;
    isFabricBorrowed = true;
    // Named as a button, not as the piece the pattern part would make of it.
    name = QStringLiteral("ButtonHead_%1").arg(id);
}

ButtonHead::~ButtonHead()
{
    if (Element* held = style) {
        // Cleared before the reference is dropped, so that nothing run by the release finds the
        // style through this button.
        style = nullptr;
        held->MinusRefer();
    }
}

// Moves the reference, borrows the new style's fabric, then takes its mesh and scale. Passing the
// current style does nothing; passing null drops the style and fabric but keeps the mesh.
void ButtonHead::SetStyle(ButtonHeadStyle* newStyle)
{
    if (newStyle == style)
        return;
    const ButtonHeadStyle* old = GetHeadStyle();
    // Read before the reference moves, since the old style may not outlive that; afterwards old is
    // only compared with null.
    const float oldScale = old != nullptr ? old->GetStyleScale() : 1.f;
    MoveStyleReference(style, newStyle);
    fabric = newStyle != nullptr ? newStyle->GetFabric() : nullptr;
    if (newStyle == nullptr)
        return;
    // A button in a running simulation takes the physical values of its new style's fabric.
    PushPhysicalPropertiesToSimulation();
    // A style without a simulation mesh (none of its model was read) leaves the button its own.
    if (!newStyle->simulationTriangles.empty())
        TakeStyleMeshes(*newStyle);
    TransformStyleVertices();
    // PlacementMatrix still carries the old style's scale, so only the ratio is applied: going
    // from scale 2 to 3 multiplies by 1.5.
    if (old != nullptr && oldScale > 0.f)
        ScaleBy(newStyle->GetStyleScale() / oldScale);
    // The unfolded mesh is made from the vertices just placed, so it comes after scaling. The
    // tacks start at the anchors and come last.
    if (IsPlacementValid()) {
        UnfoldMeshTo2D();
        RebindAfterRemesh(GetGlobalMatrix());
        RebuildTacks();
    }
    int option = 0;
    UpdateTextureCoordinates(option);
}

void ButtonHead::UpdateTextureCoordinates(int& /*option*/)
{
    // Without 2D vertices there is nothing to texture, and the button keeps the coordinates it
    // has.
    if (vertexCount == 0)
        return;
    const Shape* head = StyleHead();
    if (head == nullptr)
        return;
    // Every drawn mesh of the head shares the shape's sources; the last source copied stays.
    for (int n = 0; n < head->CountExtraSources(); ++n) {
        const float* data = head->GetExtraSourceData(n);
        if (data == nullptr)
            continue;
        // Counts pairs, not floats: entry i lies at 2i and 2i + 1.
        const unsigned int count = head->GetExtraSourceCount(n);
        textureCoordinates.resize(count);
        for (unsigned int i = 0; i < count; ++i)
            textureCoordinates[i] = vec2(data[2 * std::size_t(i)], data[2 * std::size_t(i) + 1]);
    }
}

// Sets up the style, thread length and placements but does not place the button: the mesh is left
// in the style's coordinates until Rebuild or ApplyStoredArrangement. A point without a matching
// entry in sides gets side 0.
void ButtonHead::InitializeFromStyle(ButtonHeadStyle* headStyle, const std::vector<ParametricPoint>& points,
                                     const std::vector<qint32>& sides)
{
    SetStyle(headStyle);
    threadLength = headStyle != nullptr ? headStyle->bottomOffset : 0.f;
    // SetStyle returns early when the style is already set, so the meshes are taken here in either
    // case.
    if (headStyle != nullptr)
        TakeStyleMeshes(*headStyle);
    placements.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        ButtonPlacementPoint record;
        record.point = points[i];
        record.side = i < sides.size() ? sides[i] : 0;
        placements.push_back(record);
    }
    SimulationThickness = 0.f;
}

// Works only under the tools listed here; under another the selection stays unchanged. The first
// placement is marked along with the button, so the two selections agree.
void ButtonHead::Select()
{
    const int tool = MatMesh::currentToolId;
    if (tool != 0 && tool != 25 && tool != 26)
        return;
    if (!placements.empty())
        placements.front().selected = true;
    Pattern::Select();
}

// A button counts as selected along with the piece it sits on, or with that piece's twin.
bool ButtonHead::IsWhollySelected(bool recurse)
{
    if (IsSelected())
        return true;
    Pattern* host = GetButtonHostPattern();
    // Asking this button or another button head would make the question run on from button to
    // button, possibly without end.
    if (host == nullptr || host == this || host->IsButtonHead())
        return false;
    if (host->IsWhollySelected(recurse))
        return true;
    auto* twin = dynamic_cast<Pattern*>(host->GetTwin());
    return twin != nullptr && !twin->IsButtonHead() && twin->IsWhollySelected(recurse);
}

void ButtonHead::SelectSelfOnly()
{
    const int tool = MatMesh::currentToolId;
    if (tool != 0 && tool != 25 && tool != 26)
        return;
    if (!placements.empty())
        placements.front().selected = true;
    Pattern::SelectSelfOnly();
}

bool ButtonHead::CollectItemSelectionBits(SelectedElement& entry) const
{
    return CollectPlacementBits(entry.placementBits);
}

// Clears the marks on all placements, not just the first one that Select sets.
void ButtonHead::Deselect()
{
    Pattern::Deselect();
    DeselectAllPlacements();
}

// The link to a buttonhole is not stored in the button; it is asked of the current pattern items.
// Null when the button is not fastened, there are no items or no lookup is installed.
ButtonHole* ButtonHead::FindFastenedButtonHole() const
{
    const TrimPatternItems* items = TrimPatternItems::Current();
    return fastened && items != nullptr && items->fastenedHoleOf != nullptr ? items->fastenedHoleOf(this) : nullptr;
}

// The piece that carries the button now: while fastened, the one with the buttonhole, not the one
// it is sewn to. A fastened hole without placements gives null, with no return to the button's own
// placement.
const Pattern* ButtonHead::GetHostPattern() const
{
    if (const ButtonHole* hole = FindFastenedButtonHole())
        return hole->placements.empty() ? nullptr : hole->placements.front().point.pattern;
    return placements.empty() ? nullptr : placements.front().point.pattern;
}

// Follows the host piece, and uses the button's own state only when there is none. On a button
// head the answer is false, here and in IsDeactivated and IsFrozen alike, so false from one does
// not imply true from another.
bool ButtonHead::IsActive() const
{
    const Pattern* host = GetHostPattern();
    return host == nullptr ? Pattern::IsActive() : !host->IsButtonHead() && host->IsActive();
}

bool ButtonHead::IsDeactivated() const
{
    const Pattern* host = GetHostPattern();
    return host == nullptr ? Pattern::IsDeactivated() : !host->IsButtonHead() && host->IsDeactivated();
}

bool ButtonHead::IsFrozen() const
{
    const Pattern* host = GetHostPattern();
    return host == nullptr ? Pattern::IsFrozen() : !host->IsButtonHead() && host->IsFrozen();
}

// While fastened this is the buttonhole's lock point, otherwise the first placement. With neither,
// the point is a default one, so callers test IsValid before using it.
ParametricPoint ButtonHead::GetCurrentPlacementPoint() const
{
    if (const ButtonHole* hole = FindFastenedButtonHole())
        return hole->topLockPoint;
    return placements.empty() ? ParametricPoint() : placements.front().point;
}

// Puts the style's mesh back and places it at point, or at the current placement when point has no
// pattern. This discards whatever shape and position the simulation gave the button.
void ButtonHead::Rebuild(const ParametricPoint& point)
{
    const ButtonHeadStyle* headStyle = GetHeadStyle();
    if (!vlAssert(headStyle != nullptr, __FILE__, __LINE__) || !IsPlacementValid())
        return;
    // A button held by a buttonhole whose lock points are lost stays where it is.
    if (const ButtonHole* hole = FindFastenedButtonHole(); hole != nullptr && !hole->IsPlacementValid())
        return;
    positions3D = headStyle->simulationPositions;
    m_Indices = headStyle->simulationTriangles;
    m_VertexCount = static_cast<quint32>(positions3D.size() / 3);
    m_TriangleCount = static_cast<quint32>(m_Indices.size() / 3);
    const ParametricPoint at = point.pattern != nullptr ? point : GetCurrentPlacementPoint();
    if (!at.IsValid())
        return;
    Matrix4 placed;
    // The call matters for its side effects: it stores PlacementMatrix and moves positions3D into
    // place, which UnfoldMeshTo2D then reads.
    ComputePlacementMatrix(placed, true, at);
    UnfoldMeshTo2D();
    RebuildTacks();
}

void ButtonHead::RebuildTacks()
{
    if (!IsPlacementValid())
        return;
    tacks.clear();
    // A free button is tacked by its bottom anchor to its first placement. A fastened one gets no
    // such tack here, only what AppendChainTacks adds.
    if (!fastened)
        tacks.push_back(std::make_unique<Tack>(anchors[0], placements.front().point));
    AppendChainTacks(tacks);
}

// Built from two turns: the first brings the style's y axis onto the normal, the second turns
// about that normal until x meets the tangent. With usePoint the directions come from the
// placement point, otherwise from the anchors.
Matrix3 ButtonHead::ComputePlacementRotation(bool usePoint, const ParametricPoint& point) const
{
    vec3 tangent;
    vec3 normal;
    // +y onto the normal, then the turned x onto the tangent about the normal.
    vec3 axis1;
    float turn = 0.f;
    if (usePoint) {
        const ParametricPoint at = point.pattern != nullptr ? point : GetCurrentPlacementPoint();
        if (!at.IsValid())
            return Matrix3::Identity();
        ComputePlacementFrame(at, tangent, normal);
        vec3 surfaceNormal;
        float degrees = 0.f;
        ComputeSurfaceFrame(at, placements.empty() ? 0 : placements.front().side, surfaceNormal, axis1, degrees);
        turn = degrees * kSurfaceFramePi / 180.f;
    } else {
        // The axis and the rim as the cloth carries the button now.
        const vec3 a0 = anchors[0].GetPosition3D();
        const vec3 a1 = anchors[1].GetPosition3D();
        const vec3 a2 = anchors[2].GetPosition3D();
        normal = UnitOr(a1 - a0, vec3(1.f, 0.f, 0.f));
        const vec3 rim = a2 - a0;
        // Taking out the part along the normal leaves the rim direction square to the axis: a rim
        // of (3, 4, 0) with normal (0, 1, 0) gives (3, 0, 0), hence tangent (1, 0, 0).
        tangent = UnitOr(rim - normal * Dot(rim, normal), vec3(1.f, 0.f, 0.f));
        TurnUpOnto(normal, axis1, turn);
    }
    const Matrix3 first = AxisAngle(axis1, turn);
    const vec3 x1 = first.Transform(vec3(1.f, 0.f, 0.f));
    // When x1 and the tangent are parallel the cross product vanishes. If they are opposite, half
    // a turn is still needed, and the normal as fallback axis makes it without tipping the button
    // over.
    const vec3 axis2 = UnitOr(Cross(x1, tangent), normal);
    const Matrix3 second = AxisAngle(axis2, ClampedAcos(Dot(x1, tangent)));
    return second * first;
}

// Stores the result in PlacementMatrix as well as in out. With usePoint the vertices are moved to
// match; without it the matrix is derived from where the cloth has carried them, so they stay
// untouched.
void ButtonHead::ComputePlacementMatrix(Matrix4& out, bool usePoint, const ParametricPoint& point)
{
    const ButtonHeadStyle* headStyle = GetHeadStyle();
    const float s = headStyle != nullptr ? headStyle->GetStyleScale() : 1.f;
    const vec3 bottom = headStyle != nullptr ? headStyle->GetBottomAnchorPoint() : vec3();
    const Matrix3 rotation = ComputePlacementRotation(usePoint, point);
    const Matrix4 rotateAndScale = Rotation4(rotation) * ScaleXZ(s);
    vec3 translation;
    if (usePoint) {
        const ParametricPoint at = point.pattern != nullptr ? point : GetCurrentPlacementPoint();
        const vec3 up = Normalized3(rotation.Transform(vec3(0.f, 1.f, 0.f)));
        // The point lies in the middle of the cloth's thickness, so half of it reaches the surface
        // and the thread adds its length: thickness 1 and thread 2 lift the button by 2.5.
        const float lift = at.pattern != nullptr ? 0.5f * at.pattern->SimulationThickness + threadLength : 0.f;
        translation = at.GetPosition3D() + up * lift;
    } else {
        // The bottom anchor of the style, turned and scaled, lands on anchor 0 where the cloth has
        // carried it, so that deriving the matrix of a button just placed gives it back unchanged.
        translation = anchors[0].GetPosition3D() - rotateAndScale.TransformPoint(bottom);
    }
    // Applied from the right: scale in the style's coordinates, then turn, then move.
    // GetPlacementRotation and ScaleBy rely on this order.
    PlacementMatrix = Matrix4::Translation(translation) * rotateAndScale;
    if (usePoint)
        TransformStyleVertices();
    out = PlacementMatrix;
}

void ButtonHead::ApplyStoredArrangement(bool /*flatLayout*/)
{
    const ParametricPoint at = GetCurrentPlacementPoint();
    if (!IsPlacementValid() || !at.IsValid())
        return;
    Matrix4 placed;
    ComputePlacementMatrix(placed, true, at);
    UnfoldMeshTo2D();
    RebuildTacks();
}

void ButtonHead::ScaleBy(float f)
{
    // Multiplied on the right, so it scales along the button's own x and z, about the style's
    // origin, however the button is turned.
    PlacementMatrix = PlacementMatrix * ScaleXZ(f);
    TransformStyleVertices();
}

// Undoes the style's scale on the x and z columns; the y column was never scaled. Correct only
// while PlacementMatrix carries the current style's scale, which is why SetStyle applies the
// ratio.
Matrix3 ButtonHead::GetPlacementRotation() const
{
    const ButtonHeadStyle* headStyle = GetHeadStyle();
    const float s = headStyle != nullptr ? headStyle->GetStyleScale() : 1.f;
    Matrix3 rotation;
    for (int r = 0; r < 3; ++r) {
        rotation(r, 0) = PlacementMatrix(r, 0) / s;
        rotation(r, 1) = PlacementMatrix(r, 1);
        rotation(r, 2) = PlacementMatrix(r, 2) / s;
    }
    return rotation;
}

// The inverse transpose of the linear part, needed because x and z scale but y does not. With
// scale 2, the normal (1, 1, 0) becomes (0.5, 1, 0), still square to the surface direction (1, -1,
// 0), which becomes (2, -1, 0). The results are not unit length.
Matrix3 ButtonHead::GetPlacementNormalMatrix() const
{
    Matrix3 linear;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            linear(r, c) = PlacementMatrix(r, c);
    const float det = linear(0, 0) * (linear(1, 1) * linear(2, 2) - linear(1, 2) * linear(2, 1)) -
                      linear(0, 1) * (linear(1, 0) * linear(2, 2) - linear(1, 2) * linear(2, 0)) +
                      linear(0, 2) * (linear(1, 0) * linear(2, 1) - linear(1, 1) * linear(2, 0));
    // A placement flattened to no volume has no inverse: its normals turn as its points do.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f)
        return linear;
    const Matrix3 inverse = Matrix3Inverse(linear);
    Matrix3 normals;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            normals(r, c) = inverse(c, r);
    return normals;
}

// Lays each triangle out alone in 2D at its true size: first corner at the origin, first edge
// along x. Corners are not shared, so the 2D mesh has three vertices per triangle, unlike the 3D
// one.
void ButtonHead::UnfoldMeshTo2D()
{
    const quint32 count = GetTriangleCount();
    const std::vector<quint32>& indices = GetTriangleIndices();
    positions.assign(3 * static_cast<std::size_t>(count), vec2());
    triangles.resize(3 * static_cast<std::size_t>(count));
    const std::size_t vertices = positions3D.size() / 3;
    for (std::size_t t = 0; t < count && 3 * t + 2 < indices.size(); ++t) {
        // A triangle with an index past the vertices is skipped, and its three 2D points stay at
        // the origin.
        if (indices[3 * t] >= vertices || indices[3 * t + 1] >= vertices || indices[3 * t + 2] >= vertices)
            continue;
        const vec3 p0 = Position(positions3D, indices[3 * t]);
        const vec3 p1 = Position(positions3D, indices[3 * t + 1]);
        const vec3 p2 = Position(positions3D, indices[3 * t + 2]);
        const float e = Length(p1 - p0);
        const vec3 u = e >= kShort ? (p1 - p0) * (1.f / e) : vec3(1.f, 0.f, 0.f);
        const vec3 n = UnitOr(Cross(u, p2 - p0), vec3(0.f, 1.f, 0.f));
        const vec3 w = Normalized3(Cross(n, u));
        positions[3 * t] = vec2(0.f, 0.f);
        positions[3 * t + 1] = vec2(e, 0.f);
        // The third corner never falls below the x axis, as w points to its side of the edge.
        // Corners (0, 0, 0), (3, 0, 0) and (0, 4, 0) give (0, 0), (3, 0) and (0, 4).
        positions[3 * t + 2] = vec2(Dot(p2 - p0, u), Dot(p2 - p0, w));
        for (std::size_t k = 0; k < 3; ++k)
            triangles[3 * t + k] = static_cast<quint32>(3 * t + k);
    }
    vertexCount = 3 * count;
    triangleCount = count;
    vlAssert(positions.size() == 3 * static_cast<std::size_t>(triangleCount), __FILE__, __LINE__);
}

void ButtonHead::SetAngle(int degrees)
{
    const int old = static_cast<int>(angle);
    int c = degrees;
    if (c < 0)
        c += 360;
    // Stored within one turn: 450 becomes 90, and -90, raised above, becomes 270.
    angle = static_cast<float>(c - 360 * (c / 360));
    if (!vlAssert(anchors[0].IsValid() && anchors[1].IsValid(), __FILE__, __LINE__))
        return;
    const vec3 a0 = anchors[0].GetPosition3D();
    const vec3 axis = UnitOr(anchors[1].GetPosition3D() - a0, vec3(1.f, 0.f, 0.f));
    const ButtonHeadStyle* headStyle = GetHeadStyle();
    const vec3 bottom = headStyle != nullptr ? headStyle->GetBottomAnchorPoint() : vec3();
    // A point on the button's axis. Moving it to the origin and back around the turn keeps the
    // axis in place, so the button spins where it stands.
    const vec3 pivot = a0 - axis * Length(bottom);
    // Turns by the change only, since PlacementMatrix already holds the old angle. The value
    // before wrapping serves as well: from 350 to 370 it turns 20 degrees and 10 is stored.
    const Matrix4 turn = Rotation4(AxisAngle(axis, static_cast<float>(degrees - old) * kPi / 180.f));
    PlacementMatrix = Matrix4::Translation(pivot) * turn * Matrix4::Translation(-pivot) * PlacementMatrix;
    TransformStyleVertices();
    // A running drape goes on from the turned button, not from where its solver left it.
    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    if (clothController != nullptr && link != nullptr)
        link->PushPatternPositionsToSolver(link->IndexOfPattern(this), false, true);
}

float ButtonHead::GetThreadLength() const
{
    return threadLength / DisplayUnitFactor();
}

// Takes a length in display units and slides the button along its axis by the change. With a
// factor of 10 and 5 stored, a value of 2 stores 20 and moves it by 15. The new length is kept
// even when the anchors are not valid and nothing moves.
void ButtonHead::SetThreadLength(float value)
{
    const float old = threadLength;
    threadLength = value * DisplayUnitFactor();
    if (!vlAssert(anchors[0].IsValid() && anchors[1].IsValid(), __FILE__, __LINE__))
        return;
    const vec3 a0 = anchors[0].GetPosition3D();
    const vec3 axis = UnitOr(anchors[1].GetPosition3D() - a0, vec3(1.f, 0.f, 0.f));
    PlacementMatrix = Matrix4::Translation(axis * (threadLength - old)) * PlacementMatrix;
    TransformStyleVertices();
    // The thread's spring takes the new length only when the drape is built again.
    if (IClothSimulation* cloth = Services::Get<IClothSimulation>())
        cloth->ClearSimulationData();
}

} // namespace Velira
