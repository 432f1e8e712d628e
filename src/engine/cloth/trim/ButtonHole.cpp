/*
 * Keeps a buttonhole as a four-cornered outline in its parent's frame together with a list of
 * placement records, one per layer: record 0 belongs to the rectangle itself, the later ones to
 * further layers. The style gives the hole size and the bind position along the slit. From outline
 * and records UpdatePlacement derives the lock points: the top one is looked up on the slit, the
 * bottom one by a ray through the layers, and a fastened button is then rebuilt on them. Loading
 * takes two calls, ReadButtonHole for the stored data and ResolveAfterLoad once the pieces exist.
 * The 2D marks and the hit distances use the same corners and lines, so what is drawn is also what
 * is measured.
 */
#include "engine/cloth/trim/ButtonHole.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonMarks2D.h"
#include "engine/cloth/trim/TrimPatternItems.h"
#include "engine/core/ElementType.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Fabric.h"
#include "engine/material/Texture.h"
#include "engine/scene/shape/MatMesh.h"

#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/ColorAndStyle.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_button_hole {

// Layers closer than this on the cloth lie on each other: the ray through them follows the top
// triangle's normal instead of the direction between them.
constexpr float kCoincidentLayers = 0.01f;

// The rectangle's corners in the 2D window's coordinates; fewer when the outline has fewer points.
std::vector<vec2> GlobalCorners(const ButtonHole& hole)
{
    const Matrix3 global = hole.GetGlobalMatrix();
    std::vector<vec2> corners;
    // A null entry is skipped without a placeholder, so in a shorter result the indices no longer
    // name fixed corners. Callers therefore test for exactly four before they index.
    for (std::size_t i = 0; i < hole.m_PointList.size() && i < 4; ++i) {
        if (const Point* point = hole.m_PointList[i])
            corners.push_back(global.TransformPoint(point->position));
    }
    return corners;
}

// The short line of a further layer's record at global position at, along the hole's own x axis,
// in the 2D window.
void SubsequentLine(const ButtonHole& hole, const vec2& at, vec2& from, vec2& to)
{
    const Matrix3 global = hole.GetGlobalMatrix();
    // The position goes into the hole's own frame first, so that the offsets run along its x axis
    // and the line turns with the hole. The constant is laid off to both sides, which makes the
    // line twice that long.
    const vec2 local = hole.GetInverseGlobalMatrix().TransformPoint(at);
    const float half = ColorAndStyle::ButtonHoleSubsequentLineLength;
    from = global.TransformPoint(local - vec2(half, 0.f));
    to = global.TransformPoint(local + vec2(half, 0.f));
}

float DistanceToSegment(const vec2& a, const vec2& b, const vec2& p)
{
    float t = 0.f;
    return Length(p - ClosestPointOnSegment2D(a, b, p, t));
}

// The hole size a style gives: its graphic's, or its own while it has no graphic.
vec2 HoleSizeOf(const ButtonHoleStyle* holeStyle)
{
    // Without a style the size is zero; SetSize later takes a zero width or height as having no
    // scale to start from.
    if (holeStyle == nullptr)
        return {};
    if (holeStyle->printTexture != nullptr)
        return {holeStyle->printTexture->width, holeStyle->printTexture->height};
    return {holeStyle->width, holeStyle->height};
}

// The rectangle's corners around centre (2D window), turned by degrees about it.
std::vector<vec2> Corners(const vec2& centre, const vec2& size, float degrees)
{
    // With size 20 by 4 and 90 degrees, the first offset (-10, -2) becomes (2, -10).
    const float a = degrees * 3.1415927f / 180.f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    std::vector<vec2> corners;
    // The order matters to the users of the outline: corners 0 and 3 form one end of the hole, 1
    // and 2 the other, and the slit runs between the middles of those two ends.
    for (const vec2& offset : {vec2(-0.5f * size.x, -0.5f * size.y), vec2(0.5f * size.x, -0.5f * size.y),
                               vec2(0.5f * size.x, 0.5f * size.y), vec2(-0.5f * size.x, 0.5f * size.y)})
        corners.push_back(centre + vec2(c * offset.x - s * offset.y, s * offset.x + c * offset.y));
    return corners;
}

// Puts an outline point at local, in every size too: a buttonhole is not graded.
void PlaceCorner(Point& point, const vec2& local)
{
    point.position = local;
    // Only the entries already there are overwritten; the number of sizes stays as it is.
    std::fill(point.sizePositions.begin(), point.sizePositions.end(), local);
}

} // namespace detail_button_hole

ButtonHole::ButtonHole() : PrintTexture(true)
{
    // The element type is that of a graphic, so a test of the type alone does not tell a
    // buttonhole from a PrintTexture.
    type = ElementType::PrintTexture;
    name = QStringLiteral("ButtonHole_%1").arg(id);
}

ButtonHole::ButtonHole(ButtonHoleStyle* holeStyle, const std::vector<ParametricPoint>& points,
                       const std::vector<qint32>& sides, const vec2& centre)
    : ButtonHole()
{
    // The pattern is taken from the first point. With no points the object stays as the default
    // constructor made it, without an outline, style or records.
    if (!vlAssert(!points.empty(), __FILE__, __LINE__))
        return;
    Pattern* pattern = points.front().pattern;
    const vec2 size = detail_button_hole::HoleSizeOf(holeStyle);
    // In the pattern's frame; the pattern takes the buttonhole among its children when it is added
    // to its graphics.
    parent = pattern;
    BuildOutline(detail_button_hole::Corners(centre, size, 0.f), pattern, true);
    // Each point is given its own position again, which leaves it in place and copies that
    // position into all its sizes.
    for (Point* point : m_PointList) {
        if (point != nullptr)
            detail_button_hole::PlaceCorner(*point, point->position);
    }
    // Set before Initialize, because SetStyle ends in SetSize, which scales by new over old size.
    // With the style's size already stored both factors are 1 and the fresh outline keeps its
    // corners.
    width = size.x;
    height = size.y;
    Initialize(holeStyle, points, sides);
}

ButtonHole::ButtonHole(ButtonHole& source, Pattern& owner) : PrintTexture(source, 0, Matrix3::Identity(), true, true)
{
    type = ElementType::PrintTexture;
    name = QStringLiteral("ButtonHole_%1").arg(id);
    // The owner adopts the copy as its child.
    parent = nullptr;
    m_Pattern = &owner;
    fastened = source.fastened;
    followsFasteningUndo = source.followsFasteningUndo;
    note = source.note;
    // The angle has to be in place before SetStyle: SetSize turns the outline back by it, scales
    // along the hole's own axes and turns it on again.
    angle = source.angle;
    SetStyle(source.style);
    // SetStyle gave the style's hole size; the copy keeps the source's.
    width = source.width;
    height = source.height;
    // The records and lock points still name the source's patterns here; MoveOntoCopiedPiece
    // redirects those that lie on a copied piece.
    placements = source.placements;
    topLockPoint = source.topLockPoint;
    bottomLockPoint = source.bottomLockPoint;
}

void ButtonHole::MoveOntoCopiedPiece(const Shape2D& sourcePiece, Shape2D& copyPiece)
{
    auto* copy = dynamic_cast<Pattern*>(&copyPiece);
    if (copy == nullptr)
        return;
    bool moved = false;
    for (ButtonPlacementPoint& placement : placements) {
        // Records on other pieces keep their pattern, so a hole through several layers can end up
        // with some records on the copy and others on the pieces they had before.
        if (placement.point.pattern != nullptr && placement.point.pattern == &sourcePiece) {
            placement.point.pattern = copy;
            moved = true;
        }
    }
    for (ParametricPoint* lock : {&topLockPoint, &bottomLockPoint}) {
        if (lock->pattern != nullptr && lock->pattern == &sourcePiece)
            lock->pattern = copy;
    }
    if (!moved)
        return;
    // A copy without a mesh leaves its points without triangles: the placement is then not valid
    // and nothing of it is drawn or simulated.
    UpdatePlacementTriangles();
    tacks.clear();
    RebuildTacks();
}

ButtonHole::~ButtonHole()
{
    if (ButtonHoleStyle* held = style) {
        // The member is cleared before the reference is given back, so that nothing reached from
        // MinusRefer finds the style still held here.
        style = nullptr;
        held->MinusRefer();
    }
}

void ButtonHole::SetStyle(ButtonHoleStyle* newStyle)
{
    MoveStyleReference(style, newStyle);
    // The style's fabric is worn, never owned.
    fabric = newStyle != nullptr && newStyle->printTexture != nullptr ? newStyle->printTexture->fabric : nullptr;
    // Without a base texture on face 0 the call ends here: the style and fabric are taken, while
    // the material and the outline's size stay as they were.
    if (FaceTexture(0, Texture::kBaseTexture) == nullptr)
        return;
    if (MatMesh* mesh = FindMatMesh(0))
        mesh->SetMaterial(GetMaterial(0));
    SetSize(newStyle->printTexture->width, newStyle->printTexture->height);
}

void ButtonHole::Initialize(ButtonHoleStyle* holeStyle, const std::vector<ParametricPoint>& points,
                            const std::vector<qint32>& sides)
{
    SetStyle(holeStyle);
    // Reading passes empty lists: only the style is taken then, and the records come from the
    // stream afterwards.
    if (points.empty())
        return;
    placements.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        ButtonPlacementPoint record;
        record.point = points[i];
        // A side list shorter than the points is filled up with 0, which UpdateLockPoints treats
        // as the front.
        record.side = i < sides.size() ? sides[i] : 0;
        placements.push_back(record);
    }
    // Provisional values: UpdateLockPoints, reached through UpdatePlacement, replaces both with
    // the point found on the slit.
    topLockPoint = points.front();
    bottomLockPoint = points.back();
    UpdatePlacement(true);
    RebuildTacks();
}

void ButtonHole::WriteButtonHole(FILE* stream)
{
    const TrimPatternItems* items = TrimPatternItems::Current();
    // The place in the style list is stored, or -1 when there is no style or no way to ask for its
    // place. ReadButtonHole expects the same sequence of place, graphic and placements.
    const qint32 position = items != nullptr && items->holeStylePosition != nullptr && style != nullptr
                                ? items->holeStylePosition(style)
                                : -1;
    BinaryRecord::Write(stream, position);
    Write(stream);
    WritePlacements(stream);
}

bool ButtonHole::ReadButtonHole(FILE* stream, unsigned int fileVersion, Pattern& pattern,
                                const IPatternItems::GraphicRecordBases& bases)
{
    qint32 position = 0;
    if (!BinaryRecord::Read(stream, position))
        return false;
    TrimPatternItems* items = TrimPatternItems::Current();
    // The stored place counts from the base given for this file: place 2 with base 5 means entry
    // 7. The sum is made in 64 bits and checked against the int range before it is narrowed, so a
    // damaged number cannot wrap round to another style.
    const qint64 index = static_cast<qint64>(position) + bases.buttonHoleStyleBase;
    ButtonHoleStyle* holeStyle = items != nullptr && items->holeStyleAt != nullptr && index >= 0 && index <= INT32_MAX
                                     ? items->holeStyleAt(static_cast<int>(index))
                                     : nullptr;
    // A position past the file's style block (earlier releases stored the place in the whole list)
    // leaves the buttonhole the style the block gives it; without one the file is damaged, told as
    // such.
    if (holeStyle == nullptr && items != nullptr && items->fallbackHoleStyle != nullptr) {
        bool guessed = false;
        holeStyle = items->fallbackHoleStyle(bases.buttonHoleStyleBase, guessed);
        if (holeStyle != nullptr && guessed)
            ++items->stylesGuessed;
    }
    // Without a style nothing more is read from the stream, and the caller gets false.
    if (holeStyle == nullptr || !Read(stream, fileVersion, &pattern, bases.folder, bases.fabricBase, bases.indexBase))
        return false;
    // Comes after Read, since SetSize does nothing while there is no outline, and before
    // ReadPlacements, which supplies the records that the empty lists leave out.
    Initialize(holeStyle, {}, {});
    return ReadPlacements(stream, fileVersion, bases.startPosition);
}

bool ButtonHole::ResolveAfterLoad(unsigned int /*fileVersion*/, const std::vector<Pattern*>& pieces, qint32 firstIndex)
{
    if (!ResolvePlacementPieces(pieces, firstIndex))
        return false;
    // A hole without records has no position to be centred on, so the outline that was read stays
    // as it is, and this counts as success.
    if (placements.empty())
        return true;
    // The stored rectangle gives way to the style's, centred on record 0 and turned by the angle.
    // Made as the frame and the plain corners, not by carrying corners through the frames, so that
    // a garment read and saved again keeps the same bytes.
    const vec2 size = detail_button_hole::HoleSizeOf(style);
    if (m_PointList.size() == 4) {
        const auto* frame = dynamic_cast<const Transformer2D*>(parent);
        const Matrix3 parentGlobal = frame != nullptr ? frame->GetGlobalMatrix() : Matrix3();
        // Applied from right to left: turn about the hole's origin, move to record 0 in the 2D
        // window, then go over to the parent's frame. With a parent merely shifted by (100, 0) and
        // a record at (130, 20), the origin lands at (30, 20).
        m_Matrix = Matrix3Inverse(parentGlobal) * MakeTranslation2D(placements.front().point.GetGlobalPosition()) *
                   MakeRotation2D(angle);
        // The corners are centred on the origin and not turned, because the matrix above already
        // carries both position and angle; turning them here too would apply the angle twice.
        const std::vector<vec2> corners = detail_button_hole::Corners(vec2(), size, 0.f);
        for (std::size_t i = 0; i < 4; ++i) {
            if (Point* point = m_PointList[i])
                detail_button_hole::PlaceCorner(*point, corners[i]);
        }
        width = size.x;
        height = size.y;
        RefreshGeometry(false);
    }
    // Must follow the new outline, since the top lock point is computed from its corners.
    UpdatePlacement(true);
    RebuildTacks();
    return true;
}

// percent runs along the hole from the end with corners 0 and 3 (0) to the end with corners 1 and
// 2 (100), halfway across its height. With corner 0 at (0, 0), corner 1 at (20, 0) and corner 3 at
// (0, 4), 25 gives (5, 2). Without four corners the result is the hole's own origin in the window.
vec2 ButtonHole::GetSlitPoint(float percent) const
{
    const std::vector<vec2> c = detail_button_hole::GlobalCorners(*this);
    if (!vlAssert(c.size() == 4 && m_PointList.size() == 4, __FILE__, __LINE__))
        return GetGlobalMatrix().TransformPoint(vec2());
    return c[0] + (c[1] - c[0]) * (percent * 0.01f) + (c[3] - c[0]) * 0.5f;
}

// Searches only the mesh of record 0's pattern, triangle by triangle, and takes the first one that
// contains the slit point. The result stays an empty point when there is no record or pattern, or
// when the slit point lies outside the mesh.
ParametricPoint ButtonHole::GetSlitParametricPoint(float percent) const
{
    ParametricPoint found;
    if (placements.empty())
        return found;
    Pattern* pattern = placements.front().point.pattern;
    if (pattern == nullptr)
        return found;
    const vec2 slit = GetSlitPoint(percent);
    // The smaller of the stated count and what the index list really holds, so that the three
    // indices read per triangle stay inside the list.
    const std::size_t triangleCount = std::min<std::size_t>(pattern->triangleCount, pattern->triangles.size() / 3);
    for (std::size_t t = 0; t < triangleCount; ++t) {
        const quint32* corner = &pattern->triangles[3 * t];
        if (corner[0] >= pattern->positions.size() || corner[1] >= pattern->positions.size() ||
            corner[2] >= pattern->positions.size())
            continue;
        vec3 weights;
        if (!GetBarycentric2D(pattern->positions[corner[0]], pattern->positions[corner[1]],
                              pattern->positions[corner[2]], slit, weights))
            continue;
        // The small tolerance keeps a point on a shared edge from being rejected by both
        // neighbours through rounding; the lower triangle index then wins.
        if (weights.x >= -1e-6f && weights.y >= -1e-6f && weights.z >= -1e-6f &&
            weights.x + weights.y + weights.z <= 1.000001f) {
            found.SetOnTriangle(pattern, qint32(t), weights);
            return found;
        }
    }
    return found;
}

void ButtonHole::Select()
{
    // The fasten tool (25) and the button edit tool (26) of the 3D window.
    if (MatMesh::currentToolId != 25 && MatMesh::currentToolId != 26)
        return;
    Shape2D::Select();
    // Record 0 stands for the rectangle, so its flag goes along with the shape's selection.
    if (!placements.empty())
        placements.front().selected = true;
}

bool ButtonHole::CollectItemSelectionBits(SelectedElement& entry) const
{
    return CollectPlacementBits(entry.placementBits);
}

void ButtonHole::Deselect()
{
    Shape2D::Deselect();
    DeselectAllPlacements();
}

void ButtonHole::SelectPlacement(int index)
{
    ButtonBase::SelectPlacement(index);
    // Calls the shape's Select directly, because the hole's own one does nothing outside the two
    // tools it tests for. Only a live record 0 brings the rectangle along.
    if (index == 0 && !placements.empty() && IsLive(placements.front()))
        Shape2D::Select();
}

void ButtonHole::DeselectPlacement(int index)
{
    ButtonBase::DeselectPlacement(index);
    // Unlike selecting, this asks nothing about record 0 being live, so the shape can be
    // deselected even after the record has dropped out.
    if (index == 0)
        Shape2D::Deselect();
}

void ButtonHole::UpdatePlacementTriangles()
{
    for (ButtonPlacementPoint& placement : placements) {
        if (placement.point.pattern != nullptr)
            placement.point.UpdateTriangle();
    }
    for (ParametricPoint* lock : {&topLockPoint, &bottomLockPoint}) {
        if (lock->pattern != nullptr)
            lock->UpdateTriangle();
    }
}

// Builds the rotation in two steps, first +y onto the surface, then a turn that brings the rotated
// x axis to the tangent. extraAngle is in radians, as it is added to the result of acos. Without a
// valid first record the result is the identity.
Matrix3 ButtonHole::GetOrientation3D(float extraAngle) const
{
    if (placements.empty() || !placements.front().point.IsValid())
        return Matrix3::Identity();
    vec3 tangent;
    vec3 normal;
    ComputePlacementFrame(placements.front().point, tangent, normal);
    const auto unitOr = [](const vec3& v, const vec3& fallback) {
        const float length = Length(v);
        return length > 1e-5f ? v * (1.f / length) : fallback;
    };
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos would give
    // NaN.
    const auto clampedAcos = [](float c) { return std::acos(std::clamp(c, -1.f, 1.f)); };
    // +y onto the surface at the first placement point, then the turned x onto the tangent.
    vec3 surfaceNormal;
    vec3 axis1;
    float degrees = 0.f;
    ComputeSurfaceFrame(placements.front().point, placements.front().side, surfaceNormal, axis1, degrees);
    Matrix3 first;
    RotationMatrix3FromAxisAngle(first, degrees * kSurfaceFramePi / 180.f, axis1);
    const vec3 x1 = first.Transform(vec3(1.f, 0.f, 0.f));
    const int whole = static_cast<int>(angle);
    // acos gives an angle without a sign, and the direction of the turn lies in the cross product
    // used as axis. The extra angle therefore changes sign with the half of the circle that the
    // hole's angle is in; the fraction is cut off first, so 180.9 still counts as 180.
    const float turn = clampedAcos(Dot(x1, tangent)) + (whole >= 0 && whole <= 180 ? extraAngle : -extraAngle);
    Matrix3 second;
    // When x1 and the tangent are parallel or opposite their cross product vanishes; the normal
    // then serves as axis, which keeps even a half turn within the surface.
    RotationMatrix3FromAxisAngle(second, turn, unitOr(Cross(x1, tangent), normal));
    return second * first;
}

void ButtonHole::KeepCentreUnderTransform(const Matrix3& oldMatrix, const Matrix3& newMatrix)
{
    vec2 centre;
    std::size_t count = 0;
    for (const Point* point : m_PointList) {
        if (point != nullptr) {
            centre += point->position;
            ++count;
        }
    }
    if (count == 0)
        return;
    centre = centre * (1.f / float(count));
    // Only the displacement of the centre is applied, so scaling or turning in newMatrix does not
    // reach the outline. If the old matrix is the identity and the new one doubles coordinates, a
    // centre at (10, 0) moves by (10, 0) and the hole keeps its size.
    TranslateGlobal(newMatrix.TransformPoint(centre) - oldMatrix.TransformPoint(centre));
}

void ButtonHole::UpdatePlacement(bool followButton)
{
    // The triangles come first, because UpdateLockPoints tests the records for validity and takes
    // 3D positions from them. If it returns false, the button is left where it is.
    UpdatePlacementTriangles();
    if (!UpdateLockPoints() || !followButton || !fastened)
        return;
    // The button rests on the top lock point just found.
    const TrimPatternItems* items = TrimPatternItems::Current();
    ButtonHead* button =
        items != nullptr && items->fastenedButtonOf != nullptr ? items->fastenedButtonOf(this) : nullptr;
    if (button != nullptr && button->GetHeadStyle() != nullptr)
        button->Rebuild(ParametricPoint());
}

bool ButtonHole::UpdateLockPoints()
{
    // Without a style the middle of the slit is used.
    const float bind = style != nullptr ? style->GetBindPosition() : 50.f;
    const ParametricPoint top = GetSlitParametricPoint(bind);
    // Both locks start at the top point. That is already the answer for a single layer, and it is
    // also what remains when the slit is off the mesh or the ray below hits nothing.
    topLockPoint = top;
    bottomLockPoint = top;
    if (placements.size() < 2 || !top.IsValid())
        return true;
    // The last layer: the pattern of the highest record in use that has one, and its last record.
    // While a garment is read its pieces are not the editor's yet, so a record counts by its own
    // pattern here, not by the editor's list.
    Pattern* last = nullptr;
    // Runs from the highest index down and stops at the first record in use that has a pattern;
    // records in use without one are passed over.
    for (std::size_t i = placements.size(); i-- > 0 && last == nullptr;) {
        if (placements[i].inUse)
            last = placements[i].point.pattern;
    }
    const int lastRecord = FindLastPlacementOn(last);
    if (last == nullptr || lastRecord < 0)
        return false;
    const ParametricPoint& first = placements.front().point;
    const ParametricPoint& bottom = placements[std::size_t(lastRecord)].point;
    if (!first.IsValid() || !bottom.IsValid())
        return false;
    vec3 direction = bottom.GetPosition3D() - first.GetPosition3D();
    if (Length(direction) <= detail_button_hole::kCoincidentLayers) {
        // Layers on each other: through the cloth along the top triangle's normal, into it from the
        // front.
        direction = first.GetNormal();
        if (placements.front().side == 0)
            direction = direction * -1.f;
    } else {
        direction = Normalized3(direction);
    }
    vec3 hit;
    // The direction has unit length, so the ray starts one unit in front of the top point; a layer
    // lying right on that point is then still ahead of the origin.
    const qint32 triangle = last->PickTriangle(top.GetPosition3D() - direction, direction, hit);
    // hit.x and hit.y are the weights of the second and third corner, and the first gets the rest:
    // 0.2 and 0.3 give (0.5, 0.2, 0.3).
    if (triangle >= 0)
        bottomLockPoint.SetOnTriangle(last, triangle, vec3(1.f - hit.x - hit.y, hit.x, hit.y));
    return true;
}

void ButtonHole::SetSize(float holeWidth, float holeHeight)
{
    if (m_PointList.empty())
        return;
    UpdateBounds();
    const vec2 centre = GetBoundsCentre();
    // Turned back first, so that width and height are scaled along the hole's own axes; scaling a
    // tilted rectangle along the window's axes would shear it. The two matrices are fetched after
    // this turn, and the same centre serves to turn it on again.
    RotateAboutPoint(-angle, centre);
    const Matrix3 global = GetGlobalMatrix();
    const Matrix3 inverse = GetInverseGlobalMatrix();
    vec2 centroid;
    std::size_t count = 0;
    for (const Point* point : m_PointList) {
        if (point != nullptr) {
            centroid += point->position;
            ++count;
        }
    }
    // The divisor is at least 1, which avoids dividing by zero when the list holds nothing but
    // null points.
    centroid = global.TransformPoint(centroid * (1.f / float(std::max<std::size_t>(count, 1))));
    // A rectangle without a size has nothing to scale from.
    const float sx = width > 0.f ? holeWidth / width : 1.f;
    const float sy = height > 0.f ? holeHeight / height : 1.f;
    for (Point* point : m_PointList) {
        if (point == nullptr)
            continue;
        const vec2 q = global.TransformPoint(point->position);
        point->position =
            inverse.TransformPoint(vec2(centroid.x + (q.x - centroid.x) * sx, centroid.y + (q.y - centroid.y) * sy));
    }
    width = holeWidth;
    height = holeHeight;
    RefreshGeometry(false);
    RotateAboutPoint(angle, centre);
    MarkModified(5);
}

void ButtonHole::CollectMarks2D(ButtonMarks2D& marks) const
{
    // The outline needs only the base class's test; the lock dot further down also has to pass the
    // hole's own IsPlacementValid. A hole placed on a button head's pattern gets no marks.
    if (!ButtonBase::IsPlacementValid())
        return;
    const Pattern* top = placements.front().point.pattern;
    const std::vector<vec2> c = detail_button_hole::GlobalCorners(*this);
    if (top == nullptr || top->IsButtonHead() || c.size() != 4)
        return;
    CollectOutlineMarks2D(marks, ColorAndStyle::ButtonHoleTopmostColor, ColorAndStyle::ButtonHoleLineWidth);
    if (IsPlacementValid())
        marks.dots.push_back({topLockPoint.GetGlobalPosition(), ColorAndStyle::ButtonHoleLockPositionColor,
                              ColorAndStyle::ButtonHoleLockPositionPointSize});
}

void ButtonHole::CollectOutlineMarks2D(ButtonMarks2D& marks, const vec4& colour, float lineWidth,
                                       const vec2& offset) const
{
    const std::vector<vec2> c = detail_button_hole::GlobalCorners(*this);
    if (c.size() != 4)
        return;
    // Both ends and the slit between their middles are drawn, which looks like an H; the long
    // sides are left out.
    marks.AddLine(c[0] + offset, c[3] + offset, colour, lineWidth);
    marks.AddLine(c[1] + offset, c[2] + offset, colour, lineWidth);
    marks.AddLine((c[0] + c[3]) * 0.5f + offset, (c[1] + c[2]) * 0.5f + offset, colour, lineWidth);
}

void ButtonHole::CollectSubsequentMarks2D(ButtonMarks2D& marks) const
{
    if (placements.empty() || !placements.front().point.IsValid() || placements.front().point.pattern->IsButtonHead() ||
        GetPlacementPattern(0) == nullptr)
        return;
    // Starts at 1 because record 0 is shown by the outline itself. Records that are not live or
    // have no valid point are skipped.
    for (std::size_t i = 1; i < placements.size(); ++i) {
        if (!IsLive(placements[i]) || !placements[i].point.IsValid())
            continue;
        vec2 from;
        vec2 to;
        detail_button_hole::SubsequentLine(*this, placements[i].point.GetGlobalPosition(), from, to);
        marks.AddLine(from, to, ColorAndStyle::ButtonHoleSubsequentColor, ColorAndStyle::ButtonHoleLineWidth);
    }
}

float ButtonHole::DistanceTo(const vec2& point, int index) const
{
    using detail_button_hole::DistanceToSegment;
    if (index < 0 || static_cast<std::size_t>(index) >= placements.size())
        return ButtonBase::DistanceTo(point, index);
    // A further layer is measured to the same short line that CollectSubsequentMarks2D draws for
    // it.
    if (index > 0) {
        vec2 from;
        vec2 to;
        detail_button_hole::SubsequentLine(*this, placements[std::size_t(index)].point.GetGlobalPosition(), from, to);
        return DistanceToSegment(from, to, point);
    }
    const std::vector<vec2> c = detail_button_hole::GlobalCorners(*this);
    if (c.size() != 4)
        return ButtonBase::DistanceTo(point, index);
    // The nearest of the three drawn lines counts, so a point inside the rectangle but off the
    // slit still has a distance above zero.
    return std::min({DistanceToSegment((c[0] + c[3]) * 0.5f, (c[1] + c[2]) * 0.5f, point),
                     DistanceToSegment(c[0], c[3], point), DistanceToSegment(c[1], c[2], point)});
}

void ButtonHole::SetAngle(float degrees)
{
    UpdateBounds();
    const vec2 centre = GetBoundsCentre();
    // The old turn is undone before the new one is made, so angles replace each other and do not
    // add up.
    RotateAboutPoint(-angle, centre);
    float wrapped = degrees;
    if (wrapped < 0.f)
        wrapped += 360.f;
    // Whole turns are taken off: -30 was raised to 330 above and stays so, 750 becomes 30. The
    // outline can be turned by the raw value below, since whole turns make no difference to it.
    angle = wrapped - 360.f * float(int(wrapped) / 360);
    RotateAboutPoint(degrees, centre);
    UpdatePlacement(true);
}

} // namespace Velira
