/*
 * Places pattern pieces in 3D, either on a volume of the arrangement library or flat in space. A
 * piece keeps its settings in arrangement and any extra movement in PlacementMatrix;
 * ApplyStoredArrangement combines both with the 2D mesh into positions3D and passes the result to
 * the cloth solver. Changing a single setting of a piece keeps PlacementMatrix, while assigning a
 * point resets it to identity. The list functions work out one point per piece and assign it
 * through SetArrangementPoint. Volumes are looked up by name at each use, so a piece holds no
 * pointer into the library.
 */
#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/arrange/ArrangementLibrary.h"
#include "engine/scene/arrange/Pan.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_pattern_arrangement {

constexpr float kPi = 3.14159265358979f;

// The volume of the name, whatever the case of its letters; none without a library.
Pan* FindVolume(const QString& name)
{
    const ArrangementLibrary* library = Services::Get<ArrangementLibrary>();
    return library != nullptr ? library->FindPanByName(name, Qt::CaseInsensitive) : nullptr;
}

// The volume a pattern is arranged on with both radii grown by the offset and the outline rebuilt;
// the volume itself is never changed.
struct WorkingVolume
{
    WorkingVolume(const Pan& volume, float offset)
    {
        pan.local = volume.local;
        pan.height = volume.height;
        pan.radiusX = volume.radiusX + offset;
        pan.radiusY = volume.radiusY + offset;
        // Has to come after both radii are set, since the outline is derived from them.
        pan.RebuildOutline();
    }

    float Perimeter() const { return pan.GetPerimeter(); }

    Pan pan;
};

// A fraction of the height, or 0 on a volume without height.
float HeightFraction(float length, float height)
{
    return height != 0.f ? length / height : 0.f;
}

// The pattern's cloth controller refreshes the render data of the pattern after its placement
// changed (and, when asked, the buttons on it first).
void RefreshInCloth(Pattern& pattern, bool withButtons)
{
    // The link takes lists, so the one pattern is wrapped in a temporary list. A pattern without a
    // cloth controller has nothing on show to refresh and is skipped.
    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    if (pattern.clothController == nullptr || link == nullptr)
        return;
    PatternList only;
    only.push_back(&pattern);
    if (withButtons)
        link->UpdateButtonsOnPatterns(only);
    link->UpdatePatternShapes(only);
}

// After a setting of the arrangement changed: arranged again (not flat), shown again.
void Rearrange(Pattern& pattern)
{
    // PlacementMatrix is left as it is, so a piece that was moved in 3D keeps that movement when
    // one of its settings changes.
    pattern.Draped = false;
    pattern.ApplyStoredArrangement(false);
    RefreshInCloth(pattern, false);
}

// The average of one arrangement field over the patterns that are not null; 0 when there are none,
// which also avoids a division by zero.
template <typename Field>
float Mean(const PatternList& patterns, Field field)
{
    float sum = 0.f;
    int count = 0;
    for (const Pattern* pattern : patterns) {
        if (pattern != nullptr) {
            sum += pattern->arrangement.*field;
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.f;
}

// Moves the field's mean over the list to mean; every pattern is then assigned its own point
// again, which drops what the 3D move tool added to its placement.
template <typename Field>
void SetMean(PatternList& patterns, Field field, float mean)
{
    // Taken once before the loop, because each assignment below changes the mean. Fields of 0.2
    // and 0.4 have the mean 0.3; asking for 0.5 makes them 0.4 and 0.6, so the differences between
    // the pieces stay.
    const float current = Mean(patterns, field);
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        Arrangement point(pattern->arrangement);
        point.*field = point.*field - current + mean;
        pattern->SetArrangementPoint(point);
    }
}

} // namespace detail_pattern_arrangement

// Takes the piece off its point and volume. The 3D mesh is not recomputed here; that takes a call
// of ApplyStoredArrangement.
void Pattern::ClearArrangement()
{
    ResetPlacementMatrix();
    arrangement.Initialize();
}

void Pattern::ResetPlacementMatrix()
{
    // The rectangle is a stored value, so it is refreshed before its centre is read.
    UpdateBounds();
    const vec2 centre = m_BoundingRectangle.GetCentre();
    const vec3 avatar = IPatternHost::Get().GetAvatarCentre();
    // The flat layout subtracts the same centre from each vertex, so adding it here keeps the
    // piece at its place in the 2D layout: with the avatar at x 0 and a centre of 300, a vertex at
    // 320 becomes 20 and then 320 again. In depth the piece stands 200 from the avatar's centre.
    PlacementMatrix = Matrix4::Translation({centre.x + avatar.x, centre.y, avatar.z + 200.f});
}

// Recomputes positions3D from the 2D positions without reading the old 3D values, so a drape held
// there is overwritten. Without a volume, or with flatLayout, the piece is centred and moved by
// PlacementMatrix alone; flips, orientation and offset then have no effect.
void Pattern::ApplyStoredArrangement(bool flatLayout)
{
    using namespace detail_pattern_arrangement;
    // Only vertices that have a 2D position are placed. Further ones keep their old coordinates,
    // or 0 where the resize has just added them.
    const std::size_t count = std::min<std::size_t>(vertexCount, positions.size());
    positions3D.resize(3 * static_cast<std::size_t>(vertexCount), 0.f);
    const auto place = [this](std::size_t v, const vec3& p) {
        positions3D[3 * v] = p.x;
        positions3D[3 * v + 1] = p.y;
        positions3D[3 * v + 2] = p.z;
    };

    const Pan* volume = FindVolume(arrangement.volumeName);
    UpdateBounds();
    const vec2 centre = m_BoundingRectangle.GetCentre();
    if (volume == nullptr || flatLayout) {
        for (std::size_t v = 0; v < count; ++v)
            place(v, PlacementMatrix.TransformPoint({positions[v].x - centre.x, positions[v].y - centre.y, 0.f}));
    } else {
        const WorkingVolume working(*volume, arrangement.offset);
        // The stored positions are fractions and become lengths on the grown volume: 0.25 of a
        // perimeter of 1000 puts the piece's centre at 250, and a vertex 30 to the left of the
        // centre at 220. GetArrangementFrame repeats this calculation and must stay in step with
        // it.
        const float ua = arrangement.positionX * working.Perimeter();
        const float va = arrangement.positionY * working.pan.height;
        const Matrix4 frame = working.pan.GetSurfaceFrame(ua, va);
        Matrix3 rotation;
        RotationMatrix3FromAxisAngle(rotation, -arrangement.orientation * kPi / 180.f, vec3(0.f, 0.f, 1.f));
        const bool curved = arrangement.arrangementType == Arrangement::Curved;
        // PlacementMatrix is expressed in the surface frame. Flat points are already in that
        // frame, so they need only frame * PlacementMatrix. Curved points come from
        // GetSurfacePoint already on the volume, so they are first taken back into the frame by
        // its inverse; with an identity PlacementMatrix they stay exactly where the surface put
        // them.
        const Matrix4 combined =
            curved ? frame * PlacementMatrix * Matrix4RigidInverse(frame) : frame * PlacementMatrix;

        std::vector<vec2> local(count);
        // The wrapping needs the outermost edges of the whole piece, so all vertices are turned
        // and measured in this first pass and placed in a second one.
        float least = FLT_MAX;
        float most = -FLT_MAX;
        for (std::size_t v = 0; v < count; ++v) {
            vec2 d = positions[v] - centre;
            // The flips come before the rotation, so they mirror the piece about its own axes
            // whatever its orientation. Both together amount to a half turn.
            if (arrangement.upDownReverse)
                d.y = -d.y;
            if (arrangement.leftRightReverse)
                d.x = -d.x;
            local[v] = rotation.TransformVector(d);
            least = std::min(least, ua + local[v].x);
            most = std::max(most, ua + local[v].x);
        }
        // Curved wrapping starts from one edge, so that a piece longer than the perimeter spirals
        // inwards from there.
        const float wrapStart = arrangement.wrapDirection <= 1 ? least : most;
        for (std::size_t v = 0; v < count; ++v) {
            const vec3 onVolume = curved ? working.pan.GetSurfacePoint(ua + local[v].x, va + local[v].y, wrapStart)
                                         : vec3(local[v].x, local[v].y, 0.f);
            place(v, combined.TransformPoint(onVolume));
        }
    }

    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    if (clothController != nullptr && link != nullptr)
        link->PushPatternPositionsToSolver(link->IndexOfPattern(this), true, true);
}

// Takes over the name, volume, position, offset and wrap direction of the point. Type, orientation
// and the two flips are not copied, so the piece keeps its own. Without a cloth link nothing is
// changed at all.
void Pattern::SetArrangement(Arrangement point, const Matrix4& localMatrix)
{
    // Arranging happens in the program's one cloth controller.
    if (!vlAssert(Services::Get<IPatternClothLink>() != nullptr, __FILE__, __LINE__))
        return;
    PlacementMatrix = localMatrix;
    arrangement.name = point.name;
    arrangement.volumeName = point.volumeName;
    arrangement.positionX = point.positionX;
    arrangement.positionY = point.positionY;
    arrangement.offset = point.offset;
    arrangement.wrapDirection = point.wrapDirection;
    Draped = false;
    ApplyStoredArrangement(false);
    detail_pattern_arrangement::RefreshInCloth(*this, true);
}

void Pattern::SetArrangementPoint(Arrangement point)
{
    // The identity drops any movement added to the piece before, so it sits exactly on the point.
    SetArrangement(std::move(point), Matrix4::Identity());
}

// The frame of the piece's place on its volume, without PlacementMatrix. Identity stands for no
// volume, which matches the flat layout, where PlacementMatrix acts directly in world space.
Matrix4 Pattern::GetArrangementFrame() const
{
    using namespace detail_pattern_arrangement;
    const Pan* volume = FindVolume(arrangement.volumeName);
    if (volume == nullptr)
        return Matrix4::Identity();
    const WorkingVolume working(*volume, arrangement.offset);
    return working.pan.GetSurfaceFrame(arrangement.positionX * working.Perimeter(),
                                       arrangement.positionY * working.pan.height);
}

// The middle of the bounding box, not the average of the vertices, so a denser mesh on one side
// does not pull it over: x values of 0, 0 and 10 give 5. An empty mesh gives a default vector.
vec3 Pattern::GetMeshCentre3D() const
{
    const std::size_t count = positions3D.size() / 3;
    if (count == 0)
        return {};
    vec3 least(FLT_MAX, FLT_MAX, FLT_MAX);
    vec3 most(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (std::size_t v = 0; v < count; ++v) {
        const vec3 p(positions3D[3 * v], positions3D[3 * v + 1], positions3D[3 * v + 2]);
        least = vec3(std::min(least.x, p.x), std::min(least.y, p.y), std::min(least.z, p.z));
        most = vec3(std::max(most.x, p.x), std::max(most.y, p.y), std::max(most.z, p.z));
    }
    return (least + most) * 0.5f;
}

void Pattern::SetArrangementType(Arrangement::ArrangementType arrangementType)
{
    arrangement.arrangementType = arrangementType;
    detail_pattern_arrangement::Rearrange(*this);
}

// Values up to 1 start the wrapping at the edge with the least perimeter coordinate, larger ones
// at the opposite edge. It shows only on curved pieces.
void Pattern::SetWrapDirection(qint32 direction)
{
    arrangement.wrapDirection = direction;
    detail_pattern_arrangement::Rearrange(*this);
}

void Pattern::SetUpDownReverse(bool reverse)
{
    arrangement.upDownReverse = reverse;
    detail_pattern_arrangement::Rearrange(*this);
}

void Pattern::SetLeftRightReverse(bool reverse)
{
    arrangement.leftRightReverse = reverse;
    detail_pattern_arrangement::Rearrange(*this);
}

void Pattern::SetArrangementOffset(float offset)
{
    arrangement.offset = offset;
    detail_pattern_arrangement::Rearrange(*this);
}

void Pattern::SetArrangementOrientation(float degrees)
{
    arrangement.orientation = degrees;
    detail_pattern_arrangement::Rearrange(*this);
}

// The names stand in the order of the library's points, and a null point gives an empty name, so
// an index into this list is also an index into Points(). The extra last entry lies one past the
// points.
QStringList Pattern::ArrangementPointNames() const
{
    QStringList names;
    if (const ArrangementLibrary* library = Services::Get<ArrangementLibrary>()) {
        for (const Arrangement* point : library->Points())
            names.push_back(point != nullptr ? point->name : QString());
    }
    // Untranslated: the page's combo box knows this item by its English text, both to show it for
    // a piece on no point and to read it back as no point.
    names.push_back(QStringLiteral("not assigned"));
    return names;
}

// The index of the piece's point, or -1 for none. That differs from the place of "not assigned" in
// ArrangementPointNames, which is the number of points.
int Pattern::CurrentArrangementPointIndex() const
{
    const ArrangementLibrary* library = Services::Get<ArrangementLibrary>();
    if (library == nullptr)
        return -1;
    const std::vector<Arrangement*>& points = library->Points();
    // Without regard to case, as a piece finds its point everywhere else: a file that spells the
    // name in another case ("torso front") still places the piece on the library's point.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] != nullptr && points[i]->name.compare(arrangement.name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void Pattern::SetArrangementPointByIndex(int index)
{
    const ArrangementLibrary* library = Services::Get<ArrangementLibrary>();
    const std::vector<Arrangement*>* points = library != nullptr ? &library->Points() : nullptr;
    // With 12 points, indices 0 to 11 pick a point; 12, the "not assigned" entry, falls through,
    // as do -1 and the index of a null point.
    if (points != nullptr && index >= 0 && static_cast<std::size_t>(index) < points->size() &&
        (*points)[static_cast<std::size_t>(index)] != nullptr) {
        SetArrangementPoint(*(*points)[static_cast<std::size_t>(index)]);
        return;
    }
    // "not assigned": a fresh point without a volume lays the piece out flat on the world origin.
    SetArrangementPoint(Arrangement());
}

QStringList Pattern::ArrangementTypeNames()
{
    return {QCoreApplication::translate("Arrangement", "Flat"), QCoreApplication::translate("Arrangement", "Curved")};
}

// Moves the pieces as a group so that their mean lands on the point and their spacing is kept. An
// empty list or an unknown volume leaves them as they are. The new points are all worked out
// before the first is assigned, because assigning changes the values they are computed from.
void PatternList::ArrangeAtPoint(Arrangement point)
{
    using namespace detail_pattern_arrangement;
    const Pan* target = FindVolume(point.volumeName);
    if (empty() || target == nullptr)
        return;
    const float targetPerimeter = target->GetPerimeter();
    const float targetHeight = target->height;
    const float ut = point.positionX * targetPerimeter;
    const float vt = point.positionY * targetHeight;

    std::vector<Arrangement> points;
    // A common volume also proves that no entry is null, so this branch uses the patterns
    // unchecked.
    if (const Pan* source = GetCommonPan()) {
        // Keep the pieces' spacing along the perimeter and in height, and their layering.
        std::vector<vec2> at;
        vec2 mean;
        float leastOffset = FLT_MAX;
        for (const Pattern* pattern : *this) {
            at.emplace_back(pattern->arrangement.positionX * source->GetPerimeter(),
                            pattern->arrangement.positionY * source->height);
            mean += at.back();
            leastOffset = std::min(leastOffset, pattern->arrangement.offset);
        }
        mean = mean / static_cast<float>(size());
        for (std::size_t k = 0; k < size(); ++k) {
            Arrangement copy(point);
            // Pieces at 100 and 300 along the source have the mean 200; with the point at 250 they
            // go to 150 and 350. Offsets of 5 and 8 with a point offset of 10 become 10 and 13.
            copy.positionX = target->ToPerimeterFraction(at[k].x + ut - mean.x);
            copy.positionY = HeightFraction(at[k].y + vt - mean.y, targetHeight);
            copy.offset = (*this)[k]->arrangement.offset - leastOffset + point.offset;
            points.push_back(copy);
        }
    } else {
        // Keep the pieces' placement in 3D: their centres about the mean, the nearest one at the
        // point's offset.
        std::vector<vec3> centres;
        vec2 mean;
        float leastZ = FLT_MAX;
        for (const Pattern* pattern : *this) {
            // A null entry still adds a centre, so that points[k] belongs to the k-th pattern in
            // the loop at the end.
            centres.push_back(pattern != nullptr ? pattern->GetMeshCentre3D() : vec3());
            mean += vec2(centres.back().x, centres.back().y);
            leastZ = std::min(leastZ, centres.back().z);
        }
        mean = mean / static_cast<float>(size());
        for (const vec3& c : centres) {
            Arrangement copy(point);
            copy.positionX = target->ToPerimeterFraction(ut + c.x - mean.x);
            copy.positionY = HeightFraction(vt + c.y - mean.y, targetHeight);
            copy.offset = c.z - leastZ + point.offset;
            points.push_back(copy);
        }
    }
    for (std::size_t k = 0; k < size(); ++k) {
        if ((*this)[k] != nullptr)
            (*this)[k]->SetArrangementPoint(points[k]);
    }
}

// The volume that all the pieces are on, or null when the list is empty, has a null entry, or the
// volumes differ or are not found. The volumes found are compared, not the names, so names
// differing only in case agree.
Pan* PatternList::GetCommonPan() const
{
    using detail_pattern_arrangement::FindVolume;
    if (empty() || front() == nullptr)
        return nullptr;
    Pan* common = FindVolume(front()->arrangement.volumeName);
    for (const Pattern* pattern : *this) {
        if (common == nullptr || pattern == nullptr || FindVolume(pattern->arrangement.volumeName) != common)
            return nullptr;
    }
    return common;
}

float PatternList::GetMeanArrangementX() const
{
    return detail_pattern_arrangement::Mean(*this, &Arrangement::positionX);
}

float PatternList::GetMeanArrangementY() const
{
    return detail_pattern_arrangement::Mean(*this, &Arrangement::positionY);
}

float PatternList::GetMeanArrangementOffset() const
{
    return detail_pattern_arrangement::Mean(*this, &Arrangement::offset);
}

void PatternList::SetMeanArrangementX(float mean)
{
    detail_pattern_arrangement::SetMean(*this, &Arrangement::positionX, mean);
}

void PatternList::SetMeanArrangementY(float mean)
{
    detail_pattern_arrangement::SetMean(*this, &Arrangement::positionY, mean);
}

void PatternList::SetMeanArrangementOffset(float mean)
{
    detail_pattern_arrangement::SetMean(*this, &Arrangement::offset, mean);
}

// The slider value of the mean, 50 at mean 0 and one step per hundredth. Truncating before adding
// 50 treats both sides alike: 0.256 gives 75 and -0.256 gives 25.
int PatternList::GetArrangementPositionX() const
{
    return 50 - static_cast<int>(std::trunc(-100.f * GetMeanArrangementX()));
}

void PatternList::SetArrangementPositionX(int value)
{
    SetMeanArrangementX(static_cast<float>(value - 50) / 100.f);
}

int PatternList::GetArrangementPositionY() const
{
    return 50 - static_cast<int>(std::trunc(-100.f * GetMeanArrangementY()));
}

void PatternList::SetArrangementPositionY(int value)
{
    SetMeanArrangementY(static_cast<float>(value - 50) / 100.f);
}

// The inverse of SetArrangementOffset: a mean of 10 gives 55, and one of 5 gives 52.5, cut to 52.
int PatternList::GetArrangementOffset() const
{
    return static_cast<int>(std::trunc((GetMeanArrangementOffset() + 100.f) * 0.5f));
}

void PatternList::SetArrangementOffset(int value)
{
    SetMeanArrangementOffset(static_cast<float>(value - 50) * 2.f);
}

// Appends to shapes without clearing it. A wholly selected piece stands for its contents, so its
// children are not added beside it.
void PatternList::CollectSelectedShapes(std::vector<Transformer*>& shapes) const
{
    for (Pattern* pattern : *this) {
        if (pattern == nullptr)
            continue;
        if (pattern->IsSelected())
            shapes.push_back(pattern);
        if (pattern->IsWhollySelected(false))
            continue;
        for (Transformer* child : pattern->children) {
            // Children may be of other types; the cast drops those and null entries alike.
            const auto* shape = dynamic_cast<const Shape2D*>(child);
            if (shape != nullptr && shape->IsSelected())
                shapes.push_back(child);
        }
    }
}

} // namespace Velira
