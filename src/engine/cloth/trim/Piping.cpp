/*
 * Makes a cord that is sewn along a path of outline stretches held in lines. Generate cuts a flat
 * strip as long as the path and as wide as the cord's circumference, CreateSeamLinePairs sews its
 * two long sides to the same stretches, and WrapAroundPath rolls it into a tube in 3D. Changing
 * the width or the particle distance clears placed, and the next PlaceInSimulation then wraps
 * again before it hands the vertices to the solver. The strip and the seam pairs are shared with
 * the garment through reference counts. Files store them as positions in the garment's lists, so
 * those lists must be filled before Read runs.
 */
#include "engine/cloth/trim/Piping.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/solver/DeforTarvic.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Velira {

namespace detail_piping {

// The file of the first piping records, and the one that added the name.
constexpr unsigned int kPipingVersion = 235;
constexpr unsigned int kNamedPipingVersion = 248;

// Gives the first match, or -1 when the item is not listed; EntryAt answers a negative position
// with none.
template <typename T>
qint32 PositionIn(const std::vector<T*>& list, const T* item)
{
    const auto at = std::find(list.begin(), list.end(), item);
    return at != list.end() ? static_cast<qint32>(at - list.begin()) : qint32(-1);
}

// The entry at base plus the stored position, or none when that lies outside the list.
template <typename T>
T* EntryAt(const std::vector<T*>& list, int base, qint32 position)
{
    // Added in 64 bits because the position comes from a file: base 10 with position 2147483647
    // would overflow an int and could slip past the range test.
    const qint64 at = qint64{base} + position;
    if (base < 0 || position < 0 || at >= static_cast<qint64>(list.size()))
        return nullptr;
    return list[static_cast<std::size_t>(at)];
}

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// Strips are made this wide; a piping of another width stretches its strip across.
constexpr float kStripWidth = 3.f;
// How close a path end snaps to a seam line's end or a line end, outline fraction.
constexpr float kSnap = 0.001f;
const vec3 kSeamColour{1.f, 0.f, 0.f};

// A new pair that sews the strip: no user seam, settled unless it waits for the simulation. The
// garment's list holds a reference on it.
SeamLinePair* AddPair(const SeamLine& a, const SeamLine& b, bool settled, SeamLinePairList& garmentPairs)
{
    auto* pair = new SeamLinePair(a, b, 0);
    pair->userSeam = false;
    pair->foldSettled = settled;
    garmentPairs.push_back(pair);
    // Counts for the garment's list only. The callers pass the pair on to AddSeamLinePair, which
    // counts once more for the piping.
    ++pair->referCount;
    return pair;
}

// The direction is given twice, by the order of from and to and by forward. A stretch run
// backwards needs both, as with 1 to 0 and false for the end of a ring.
void PlaceSeamLine(SeamLine& seam, Shape2D* shape, Line* start, Line* end, float from, float to, bool forward)
{
    seam.Reset();
    seam.Set(shape, kSeamColour, start, end, from, to, forward);
    seam.NormalizeEndPoints();
}

} // namespace detail_piping

// Turns v about axis by the fraction t of a full circle. The term along the axis is left out, so v
// must be perpendicular to axis, and both must be unit vectors for the point to lie at radius.
// With t = 0 the result is centre + v * radius, with t = 0.25 it is centre + Cross(axis, v) *
// radius.
vec3 CirclePointAroundAxis(float t, float radius, const vec3& v, const vec3& axis, const vec3& centre)
{
    const float a = detail_piping::kTwoPi * t;
    return centre + (v * std::cos(a) + Cross(axis, v) * std::sin(a)) * radius;
}

Piping::Piping()
{
    InitializeDefaults();
}

Piping::~Piping()
{
    if (PipingPattern* strip = pipingPattern) {
        pipingPattern = nullptr;
        strip->DetachFromParent();
        strip->MinusRefer();
        PurgeLibrary(false);
    }
    // A purge deletes only what nobody holds, and each pair is held here until its own release;
    // a pair listed twice is recognised by id once the first release let it go.
    std::vector<std::pair<SeamLinePair*, quint32>> pairs;
    // The ids are copied while the pairs are still held. After a purge a pair may be gone, and
    // reading its id through the pointer would touch freed memory.
    pairs.reserve(seamLinePairs.size());
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr)
            pairs.emplace_back(pair, pair->id);
    }
    seamLinePairs.clear();
    for (const auto& [pair, pairId] : pairs) {
        if (!ElementIdMap::IsLive(pair, pairId))
            continue;
        pair->MinusRefer();
        PurgeLibrary(true);
    }
}

// Swaps the piping's one reference. The new strip is counted before the old one is released, and
// setting the same strip again leaves the count alone. Null just lets go; nothing is purged here.
void Piping::SetStrip(PipingPattern* strip)
{
    if (strip == pipingPattern)
        return;
    if (strip != nullptr)
        ++strip->referCount;
    if (pipingPattern != nullptr)
        pipingPattern->MinusRefer();
    pipingPattern = strip;
}

// Every entry in seamLinePairs stands for one reference, so a pair added twice is counted twice
// and must be released once per entry.
void Piping::AddSeamLinePair(SeamLinePair* pair)
{
    if (pair == nullptr)
        return;
    ++pair->referCount;
    seamLinePairs.push_back(pair);
}

// Also serves as a reset: the strip and the pairs are released, without the purge the destructor
// runs, while the path in lines stays. The name comes from the id, so id 12 gives "Piping_12".
void Piping::InitializeDefaults()
{
    name = QStringLiteral("Piping_%1").arg(id);
    type = ElementType::Piping;
    SetStrip(nullptr);
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr)
            pair->MinusRefer();
    }
    seamLinePairs.clear();
    placed = false;
    width = 3.f;
    particleDistance = 1.5f;
    kind = 0;
    hidden = false;
    pickState = 0;
}

void Piping::Select()
{
    Element::Select();
    pickState = 0;
}

// Not the mirror of Select: selecting the piping leaves the strip alone, but deselecting it
// deselects the strip as well.
void Piping::Deselect()
{
    Element::Deselect();
    if (pipingPattern != nullptr)
        pipingPattern->Deselect();
    pickState = 0;
}

MatMesh* Piping::GetMatMesh(int side)
{
    return pipingPattern != nullptr ? pipingPattern->GetMatMesh(side) : nullptr;
}

void Piping::SetHidden(bool value)
{
    // Kept even without a strip, because Draw2D reads it for the path lines.
    hidden = value;
    if (pipingPattern == nullptr)
        return;
    pipingPattern->ShownIn3D = !value;
    if (pipingPattern->matShape != nullptr)
        pipingPattern->matShape->SetVisible(!value);
}

void Piping::SetWidth(float value)
{
    if (!vlAssert(pipingPattern != nullptr, __FILE__, __LINE__))
        return;
    width = value;
    pipingPattern->PipingWidth = value * detail_piping::kPi;
    pipingPattern->m_Matrix[4] = value / detail_piping::kStripWidth;
    placed = false;
}

void Piping::SetParticleDistance(float value)
{
    if (!vlAssert(pipingPattern != nullptr, __FILE__, __LINE__))
        return;
    particleDistance = value;
    pipingPattern->SetMeshResolution(value);
    // The wrapped positions were made for the former spacing, so PlaceInSimulation has to wrap
    // again.
    placed = false;
}

// Works once per piping: a strip or pairs already there fail the assertion, and an empty path is
// refused too. In both cases the garment's lists stay untouched.
bool Piping::Generate(std::vector<Pattern*>& garmentPatterns, Transformer* editorNode, SeamLinePairList& garmentPairs,
                      const std::vector<Pattern*>* clothPatterns)
{
    if (!vlAssert(pipingPattern == nullptr && seamLinePairs.empty(), __FILE__, __LINE__) || lines.empty())
        return false;
    UpdateFractions();
    auto* strip = new PipingPattern(GetTotalLength(), width * detail_piping::kPi, kind);
    strip->SetMeshResolution(particleDistance);
    // The cord is cut from the cloth it is sewn onto: the first piece of the path gives the strip its
    // fabric, without which the cloth could not draw it.
    const Pattern* first = lines.front()->shape != nullptr ? lines.front()->shape->GetPattern() : nullptr;
    if (first != nullptr && first->fabric != nullptr)
        strip->SetFabric(first->fabric);
    // Meshed at the next synchronisation, which also gives it its render shape.
    strip->MarkModified(5);
    SetStrip(strip);
    // Without the cloth's pieces the strip joins the garment unwrapped and unsewn. With them, the
    // wrap still does nothing while the strip has no vertices, and PlaceInSimulation does it
    // later.
    if (clothPatterns != nullptr) {
        WrapAroundPath(*clothPatterns);
        CreateSeamLinePairs(garmentPairs);
    }
    // As the garment's piece list takes a piece: the library lists its shapes, the list holds a
    // reference, the editor's node is its parent.
    garmentPatterns.push_back(strip);
    if (IPatternLibrary* library = Services::Get<IPatternLibrary>())
        library->AddFabricShape(strip);
    // A second reference beside the one SetStrip took: this one belongs to the garment's list, so
    // the list and the piping can let go independently.
    ++strip->referCount;
    if (editorNode != nullptr)
        editorNode->AddChild(strip);
    placed = false;
    return true;
}

// Gives every usable path line two pairs, one for each long side of the strip, both on the same
// garment stretch. That closes the strip into a tube along its seam.
void Piping::CreateSeamLinePairs(SeamLinePairList& garmentPairs)
{
    using namespace detail_piping;
    PipingPattern* strip = pipingPattern;
    if (!vlAssert(strip != nullptr, __FILE__, __LINE__))
        return;
    const auto stripLine = [strip](qint32 index) -> Line* {
        return index >= 0 && std::size_t(index) < strip->m_LineList.size() ? strip->m_LineList[std::size_t(index)]
                                                                           : nullptr;
    };
    Line* sideA = strip->GetFirstSewnLine();
    Line* sideB = strip->GetSecondSewnLine();
    const float total = GetTotalLength();
    // A zero length would be divided by below.
    if (sideA == nullptr || sideB == nullptr || total <= 0.f)
        return;
    // Where the current line begins on the strip, as a fraction of its length. For lines of 30 and
    // 10 the first side takes 0 to 0.75 and 0.75 to 1, the second side 1 to 0.25 and 0.25 to 0.
    float a = 0.f;
    for (const ParametricLine* line : lines) {
        if (line == nullptr || line->shape == nullptr)
            continue;
        // The ends of the seam lines already on the line's piece.
        std::vector<Line*> markerLines;
        std::vector<float> markerPositions;
        // Gathered anew for each line, since the pairs added for earlier lines are in this list by
        // now and their ends count as markers too.
        for (const SeamLinePair* pair : garmentPairs) {
            for (const SeamLine* seam : {&pair->first, &pair->second}) {
                if (seam->shape != line->shape)
                    continue;
                markerLines.push_back(seam->startLine);
                markerPositions.push_back(seam->startPosition);
                markerLines.push_back(seam->endLine);
                markerPositions.push_back(seam->endPosition);
            }
        }
        // Snapping works on copies, so the seams get the adjusted ends while the path keeps its
        // own positions.
        float from = line->startPosition;
        float to = line->endPosition;
        line->shape->m_LineList.SnapParameter(markerLines, markerPositions, line->startLine, from, kSnap, true);
        line->shape->m_LineList.SnapParameter(markerLines, markerPositions, line->endLine, to, kSnap, true);
        const float b = a + line->GetMeshLength() / total;
        SeamLine garment1;
        SeamLine strip1;
        SeamLine garment2;
        SeamLine strip2;
        PlaceSeamLine(garment1, line->shape, line->startLine, line->endLine, from, to, line->isForward);
        PlaceSeamLine(strip1, strip, sideA, sideA, a, b, true);
        PlaceSeamLine(garment2, line->shape, line->startLine, line->endLine, from, to, line->isForward);
        // The second long side runs the other way: the same stretch of the strip's length.
        PlaceSeamLine(strip2, strip, sideB, sideB, 1.f - a, 1.f - b, false);
        AddSeamLinePair(AddPair(garment1, strip1, true, garmentPairs));
        AddSeamLinePair(AddPair(garment2, strip2, true, garmentPairs));
        a = b;
    }
    Line* startEnd = stripLine(0);
    Line* finishEnd = stripLine(2);
    if (!lines.empty() && IsClosed() && startEnd != nullptr && finishEnd != nullptr) {
        // A ring: the strip's ends meet; the simulation settles this seam at its first placement.
        SeamLine ring1;
        SeamLine ring2;
        PlaceSeamLine(ring1, strip, startEnd, startEnd, 0.f, 1.f, true);
        PlaceSeamLine(ring2, strip, finishEnd, finishEnd, 1.f, 0.f, false);
        AddSeamLinePair(AddPair(ring1, ring2, false, garmentPairs));
    }
}

// Maps a point of the flat strip, whose origin is its middle, onto the tube: x runs along the
// path, y around the cord. With a length of 100, x = -50 is the path's start and x = 0 its middle.
// Zero length gives the origin for both the point and centre.
vec3 Piping::ComputeTubePoint(const std::vector<Pattern*>& clothPatterns, const vec2& at, bool flip, vec3& centre) const
{
    const PipingPattern* strip = pipingPattern;
    const float length = strip != nullptr ? strip->PipingLength : 0.f;
    centre = vec3();
    if (length == 0.f)
        return vec3();
    const float circumference = strip->PipingWidth;
    const float t = std::clamp((0.5f * length + at.x) / length, 0.f, 1.f);
    vec3 p;
    vec3 d(0.f, 1.f, 0.f);
    vec3 e(1.f, 0.f, 0.f);
    if (!GetFrameAt(clothPatterns, t, p, d, e)) {
        // Set again because the failed call may have changed some of them.
        p = vec3();
        d = vec3(0.f, 1.f, 0.f);
        e = vec3(1.f, 0.f, 0.f);
    }
    // The tube touches the garment at p and lies on the side d points to.
    const float radius = circumference / detail_piping::kTwoPi;
    centre = p + d * radius;
    const vec3 v = Normalized3(p - centre);
    vec3 axis = Normalized3(e);
    // The share of a full turn, counted from the point touching the garment. Both long edges of
    // the strip, s = 0 and s = 1, land on p, where they are sewn; y = 0 gives s = 0.5, the far
    // side at p + d * 2 * radius.
    const float s = circumference > 0.f ? std::clamp((0.5f * circumference + at.y) / circumference, 0.f, 1.f) : 0.f;
    // Reverses the sense of the turn. The edges and the far side stay where they are, but s = 0.25
    // and s = 0.75 change places.
    if (flip)
        axis = axis * -1.f;
    return CirclePointAroundAxis(s, radius, v, axis, centre);
}

void Piping::WrapAroundPath(const std::vector<Pattern*>& clothPatterns)
{
    PipingPattern* strip = pipingPattern;
    if (strip == nullptr || strip->vertexCount == 0 || lines.empty())
        return;
    const float length = strip->PipingLength;
    if (length == 0.f)
        return;
    // Collected before any vertex is written, so a path line without a shape leaves the former 3D
    // positions whole.
    std::vector<bool> forward;
    for (const ParametricLine* line : lines) {
        if (!vlAssert(line != nullptr && line->shape != nullptr, __FILE__, __LINE__))
            return;
        forward.push_back(line->isForward);
    }
    const std::size_t count = std::min<std::size_t>(strip->vertexCount, strip->positions.size());
    strip->positions3D.resize(3 * std::size_t(strip->vertexCount));
    for (std::size_t j = 0; j < count; ++j) {
        const vec2 at = strip->positions[j];
        const float t = (0.5f * length + at.x) / length;
        // Unlike in ComputeTubePoint, t is not clamped here, and rounding can push it just past 0
        // or 1 at the strip's ends. Clamping the index keeps the lookup inside forward.
        const int line = std::clamp(FindLineAt(t), 0, int(forward.size()) - 1);
        vec3 centre;
        const vec3 point = ComputeTubePoint(clothPatterns, at, forward[std::size_t(line)], centre);
        strip->positions3D[3 * j] = point.x;
        strip->positions3D[3 * j + 1] = point.y;
        strip->positions3D[3 * j + 2] = point.z;
    }
}

void Piping::PlaceInSimulation(IPatternClothLink& cloth)
{
    PipingPattern* strip = pipingPattern;
    if (!vlAssert(strip != nullptr, __FILE__, __LINE__))
        return;
    PatternList* clothPatterns = cloth.GetPatternList();
    if (clothPatterns == nullptr)
        return;
    // Waits until every piece under the path is in the cloth's list. Returning here leaves placed
    // as it was, so a later call tries again.
    for (const ParametricLine* line : lines) {
        const Pattern* under = line != nullptr && line->shape != nullptr ? line->shape->GetPattern() : nullptr;
        if (cloth.IndexOfPattern(under) < 0)
            return;
    }
    // A strip not meshed yet has nothing to wrap: it stays to be placed once it has its mesh.
    if (!placed && strip->GetVertexCount() > 0) {
        WrapAroundPath(std::vector<Pattern*>(clothPatterns->begin(), clothPatterns->end()));
        // Settles the pairs together with the wrap, including the ring seam that was created
        // unsettled.
        for (SeamLinePair* pair : seamLinePairs) {
            if (pair != nullptr)
                pair->foldSettled = true;
        }
        placed = true;
    }
    // Runs on every call, not only after a fresh wrap: the strip's stored 3D positions are copied
    // to the solver again each time.
    DeforTarvic* solver = cloth.GetSolver();
    if (solver == nullptr || !cloth.HasSolverMesh() || !strip->IsActive())
        return;
    // Must come before LookupIndex, which turns a piece's position in the list and its vertex
    // number into the solver's vertex.
    clothPatterns->UpdatePatternIndices();
    const qint32 own = cloth.IndexOfPattern(strip);
    if (own < 0)
        return;
    const std::size_t count = std::min<std::size_t>(strip->GetVertexCount(), strip->positions3D.size() / 3);
    for (std::size_t j = 0; j < count; ++j) {
        const qint32 s = clothPatterns->LookupIndex({own, static_cast<qint32>(j)});
        if (s < 0 || static_cast<uint32_t>(s) >= solver->vertexCount ||
            static_cast<std::size_t>(s) >= solver->positions.size())
            continue;
        solver->positions[static_cast<std::size_t>(s)] =
            vec3(strip->positions3D[3 * j], strip->positions3D[3 * j + 1], strip->positions3D[3 * j + 2]);
        // At rest where it was put: no motion carried over from before.
        solver->ResetVertex(static_cast<uint32_t>(s), false);
    }
}

// The order of the fields is the format and must match Read. The strip and pairs go out as
// positions in the given lists, so these must have the order in which the garment itself is
// stored.
void Piping::Write(FILE* stream, const std::vector<Pattern*>& patterns, const std::vector<SeamLinePair*>& pairs) const
{
    using namespace detail_piping;
    BinaryRecord::Write(stream, static_cast<qint32>(lines.size()));
    for (const ParametricLine* line : lines)
        line->WriteBinary(stream);
    const qint32 strip = PositionIn<Pattern>(patterns, pipingPattern);
    vlAssert(strip >= 0, __FILE__, __LINE__);
    BinaryRecord::Write(stream, strip);
    BinaryRecord::Write(stream, static_cast<qint32>(seamLinePairs.size()));
    for (const SeamLinePair* pair : seamLinePairs) {
        const qint32 position = PositionIn(pairs, pair);
        vlAssert(position >= 0, __FILE__, __LINE__);
        BinaryRecord::Write(stream, position);
    }
    BinaryRecord::Write(stream, particleDistance);
    BinaryRecord::Write(stream, width);
    WriteString(stream, name);
}

// Each base is added to the stored positions, for a garment read behind others: patternBase 5 and
// stored position 2 name entry 7. On failure, whatever was read so far stays in the piping.
bool Piping::Read(FILE* stream, unsigned int fileVersion, Transformer* root, const std::vector<Pattern*>& patterns,
                  int patternBase, const std::vector<SeamLinePair*>& pairs, int pairBase)
{
    using namespace detail_piping;
    // Earlier files hold no piping record, so nothing is consumed and the defaults stand.
    if (fileVersion < kPipingVersion)
        return true;
    // A line record is at least its depth, one path entry, colour, two line indices, two positions
    // and the direction byte.
    constexpr quint64 kLineBytes = 4 + 4 + 12 + 4 + 4 + 4 + 4 + 1;
    qint32 count = 0;
    // Checked at 37 bytes a line before the loop, so a damaged count fails here instead of
    // allocating lines without end.
    if (!BinaryRecord::Read(stream, count) || count < 0 || !BinaryRecord::Fits(stream, quint64(count), kLineBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        auto line = std::make_unique<ParametricLine>();
        if (!line->Read(stream, fileVersion, root, patternBase))
            return false;
        // From here the list holds the raw pointer; a line whose record failed is still freed by
        // its unique_ptr.
        lines.push_back(line.release());
    }
    qint32 strip = -1;
    if (!BinaryRecord::Read(stream, strip))
        return false;
    // The cast also refuses a position that names a piece of another kind.
    auto* readStrip = dynamic_cast<PipingPattern*>(EntryAt(patterns, patternBase, strip));
    if (readStrip == nullptr)
        return false;
    SetStrip(readStrip);
    qint32 pairCount = 0;
    if (!BinaryRecord::Read(stream, pairCount) || pairCount < 0 ||
        !BinaryRecord::Fits(stream, quint64(pairCount), sizeof(qint32)))
        return false;
    for (qint32 i = 0; i < pairCount; ++i) {
        qint32 position = -1;
        if (!BinaryRecord::Read(stream, position))
            return false;
        SeamLinePair* pair = EntryAt(pairs, pairBase, position);
        if (pair == nullptr)
            return false;
        AddSeamLinePair(pair);
    }
    if (!BinaryRecord::Read(stream, particleDistance) || !BinaryRecord::Read(stream, width))
        return false;
    // A file between the two versions has no name stored, and the piping keeps the one it had.
    if (fileVersion >= kNamedPipingVersion && !ReadString(stream, name))
        return false;
    // The fractions are not in the file and are worked out again from the lines.
    UpdateFractions();
    return true;
}

void Piping::Draw2D() const
{
    if (hidden)
        return;
    // The wide, fainter band goes first so that the thin line is drawn over it.
    if (IsSelected()) {
        const vec3 wide{0.067f, 0.773f, 0.894f};
        for (const ParametricLine* line : lines) {
            if (line != nullptr)
                line->Draw2D(3.f, 3.f, wide, wide, 3.f, wide, 0.6f);
        }
    }
    const vec3 thin{0.267f, 0.561f, 1.f};
    for (const ParametricLine* line : lines) {
        if (line != nullptr)
            line->Draw2D(1.f, 1.f, thin, thin, 1.f, thin, 1.f);
    }
}

} // namespace Velira
