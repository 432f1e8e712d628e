/*
 * Turns a set of patterns, seams, tacks and avatar tapes into one numbered mesh with springs and
 * hands it to the solver. SetUpSimulation drives the work: it fills the shared vertex and triangle
 * maps in patterns, builds the seam springs from them, then calls BuildTackSprings and
 * BuildAvatarTacks before Setup. Both helpers translate pattern triangles into solver numbers
 * through those maps, so they give nothing useful before the numbering is done. Steps that need
 * the solver's own elements, such as shifting the seam spring indices, follow Setup.
 * FirstEdgeTriangle depends on the patterns' edge tables, which are emptied near the end of a
 * setup.
 */
#include "engine/cloth/ClothController.h"
#include "engine/core/Services.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/IAvatarTapes.h"
#include "engine/pattern/line/IMeasurePath.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"

namespace Velira {

namespace detail_clothcontrollersetup {

using VertexKey = ClothController::VertexKey;

// Reads one vertex out of the flat x, y, z array and gives a default vec3 for an index outside it.
// With 9 floats, vertex 2 ends at entry 8 and is read, while vertex 3 would end at entry 11 and is
// refused.
vec3 Position3D(const Pattern& pattern, qint32 vertex)
{
    // A negative vertex wraps to a huge unsigned value here, so the sign is tested separately
    // below; the size test alone could be fooled by the overflow of 3 * v.
    const auto v = static_cast<std::size_t>(vertex);
    if (vertex < 0 || 3 * v + 2 >= pattern.positions3D.size())
        return {};
    return {pattern.positions3D[3 * v], pattern.positions3D[3 * v + 1], pattern.positions3D[3 * v + 2]};
}

// Enters key with the next number unless it has one; true when it was entered.
bool Number(PatternList::IndexMap& map, const VertexKey& key, qint32& next)
{
    // emplace leaves an existing entry as it is, so the first number given to a key stays, and
    // duplicates in the caller's list are harmless.
    if (!map.emplace(key, next).second)
        return false;
    // Advances on a new entry alone, which keeps the numbers free of gaps.
    ++next;
    return true;
}

// The end lies on a triangle of a pattern that takes part in the simulation (active or frozen).
bool OnPatternTriangle(const ParametricPoint& end)
{
    // The order matters: the pattern is dereferenced after the null test, and the index is cast to
    // unsigned after it is known not to be negative.
    return end.pattern != nullptr && !end.pattern->IsDeactivated() && end.triangleIndex >= 0 &&
           static_cast<quint32>(end.triangleIndex) < end.pattern->GetTriangleCount();
}

} // namespace detail_clothcontrollersetup

using namespace detail_clothcontrollersetup;

// Rebuilds the whole solver input from the current patterns. The sequence is numbering, seam
// springs, positions and corners, tacks, Setup, then the work that relies on the finished solver.
// Numbers are handed out in two ranges, moved elements first and frozen ones after, and the solver
// is told where the first range ends.
void ClothController::SetUpSimulation(const std::vector<Mesh*>& bodies)
{
    // Stored before the early return, so the colliders are replaced even when there is nothing to
    // set up.
    colliders = bodies;
    bool anySimulated = false;
    // Frozen patterns count here too, since the test is for not being deactivated; a scene with
    // frozen patterns alone is still set up.
    for (const Pattern* pattern : patterns)
        anySimulated = anySimulated || (pattern != nullptr && !pattern->IsDeactivated());
    if (!anySimulated)
        return;
    PatternList::IndexMap& vertexMap = patterns.vertexIndexMap;
    PatternList::IndexMap& triangleMap = patterns.triangleIndexMap;
    // The maps must start empty because the numbering below uses emplace, which would keep a
    // number left from the previous setup.
    vertexMap.clear();
    triangleMap.clear();
    // Keys are built from patternIndex in some places and from the position in patterns in others.
    // Both must name the same pattern, or lookups would miss.
    patterns.UpdatePatternIndices();
    MergeSeamVertices(true);
    RecordSolverPieceVertexCounts();

    // The triangles along seams between a simulated pattern and one that is not: the solver moves
    // them with the simulated ones so that the seam has cloth on both sides.
    std::vector<VertexKey> extraTriangles;
    std::vector<VertexKey> extraVertices;
    // Both active states must differ for a seam to matter here. The side that is not active may be
    // frozen or deactivated, so a few triangles of a deactivated pattern can enter the solver this
    // way.
    for (const SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || !pair->activate || pair->first.shape == nullptr || pair->second.shape == nullptr)
            continue;
        const Pattern* a = pair->first.shape->GetPattern();
        const Pattern* b = pair->second.shape->GetPattern();
        if (a == nullptr || b == nullptr || a->IsActive() == b->IsActive())
            continue;
        const std::vector<qint32>& A = pair->first.meshPointIndexes;
        const std::vector<qint32>& B = pair->second.meshPointIndexes;
        // Written as j + 1 < size because size() - 1 would wrap on an empty list. Sides with 5 and
        // 4 points give 3 segments, the surplus point being ignored.
        for (std::size_t j = 0; j + 1 < A.size() && j + 1 < B.size(); ++j) {
            const qint32 ta = FirstEdgeTriangle(*a, A[j], A[j + 1]);
            const qint32 tb = FirstEdgeTriangle(*b, B[j], B[j + 1]);
            // A segment counts when both sides have a triangle on it; otherwise neither side is
            // added.
            if (ta < 0 || tb < 0)
                continue;
            extraTriangles.push_back({a->patternIndex, ta});
            extraTriangles.push_back({b->patternIndex, tb});
            const std::vector<quint32>& ca = a->GetTriangleIndices();
            const std::vector<quint32>& cb = b->GetTriangleIndices();
            for (std::size_t k = 0; k < 3; ++k) {
                // All three corners are collected along with the triangle, so that the corner
                // lookup further down finds a number for each of them.
                extraVertices.push_back(
                    {a->patternIndex, static_cast<qint32>(ca[3 * static_cast<std::size_t>(ta) + k])});
                extraVertices.push_back(
                    {b->patternIndex, static_cast<qint32>(cb[3 * static_cast<std::size_t>(tb) + k])});
            }
        }
    }

    // Simulated patterns first: every welded group takes the number of its first vertex met.
    qint32 vertexNumber = 0;
    qint32 triangleNumber = 0;
    // A triangle that welding collapsed gets no number.
    auto numberTriangles = [&](const Pattern& pattern, qint32 index) {
        for (quint32 t = 0; t < pattern.GetTriangleCount(); ++t) {
            if (patterns.AddTriangleIndex({index, static_cast<qint32>(t)}, triangleNumber))
                ++triangleNumber;
        }
    };
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const Pattern* pattern = patterns[p];
        if (pattern == nullptr || !pattern->IsActive())
            continue;
        const auto index = static_cast<qint32>(p);
        // Already numbered vertices are skipped. Suppose vertex 0 of pattern 0 is welded to vertex
        // 2 of pattern 1: both get 0 at once, and when pattern 1 is reached its vertex 2 is passed
        // over without using up a number.
        for (quint32 v = 0; v < pattern->GetVertexCount(); ++v) {
            const VertexKey key{index, static_cast<qint32>(v)};
            if (!vertexMap.emplace(key, vertexNumber).second)
                continue;
            // SeamWeldGroups may be shorter than the vertex list; a vertex beyond its end is
            // treated as not welded.
            if (v < pattern->SeamWeldGroups.size() && !pattern->SeamWeldGroups[v].empty()) {
                // The full group is read from the representative's entry, which may be on another
                // pattern than the vertex at hand.
                const VertexKey representative = pattern->GetSeamWeldRepresentative(key);
                const Pattern* owner = patterns[static_cast<std::size_t>(representative.first)];
                const std::set<VertexKey>& group =
                    owner->SeamWeldGroups[static_cast<std::size_t>(representative.second)];
                if (group.size() >= 2) {
                    // The vertex itself is usually a member as well; its entry exists by now and
                    // emplace leaves it alone.
                    for (const VertexKey& member : group)
                        vertexMap.emplace(member, vertexNumber);
                }
            }
            // Raised once for the whole group, after its members have taken the number.
            ++vertexNumber;
        }
        numberTriangles(*pattern, index);
    }
    // Must come before the two counts below, or the seam triangles of the other side would fall
    // outside the range the solver moves.
    for (const VertexKey& key : extraVertices)
        Number(vertexMap, key, vertexNumber);
    for (const VertexKey& key : extraTriangles)
        Number(triangleMap, key, triangleNumber);
    // Marks the end of the moved range. With 100 vertices from active patterns, 4 extra ones and
    // 50 further frozen ones, the active count is 104 and the total 154.
    const auto simulatedVertices = static_cast<uint32_t>(vertexNumber);
    const auto simulatedTriangles = static_cast<uint32_t>(triangleNumber);
    // Frozen patterns follow, so that the solver moves only the first vertices and triangles.
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const Pattern* pattern = patterns[p];
        if (pattern == nullptr || !pattern->IsFrozen())
            continue;
        // Frozen vertices numbered already, through a weld group or a seam triangle, keep their
        // place in the moved range.
        for (quint32 v = 0; v < pattern->GetVertexCount(); ++v)
            Number(vertexMap, {static_cast<qint32>(p), static_cast<qint32>(v)}, vertexNumber);
        numberTriangles(*pattern, static_cast<qint32>(p));
    }

    // Seam springs of the sewn sides that are not welded: pulled together at rest length 0 while
    // they may be welded later, kept one thickness apart (1) otherwise.
    DeforTarvicSetupInput input;
    // Each entry remembers a pair and a position in its solverElementIndices, because the final
    // spring index is unknown until Setup has run.
    std::vector<std::pair<SeamLinePair*, std::size_t>> seamSpringsA;
    std::vector<std::pair<SeamLinePair*, std::size_t>> seamSpringsB;
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || !pair->activate || pair->first.shape == nullptr || pair->second.shape == nullptr)
            continue;
        Pattern* a = pair->first.shape->GetPattern();
        Pattern* b = pair->second.shape->GetPattern();
        if (a == nullptr || b == nullptr || !(a->IsActive() || b->IsActive()))
            continue;
        // The indices are appended below, so those of an earlier setup have to go first.
        pair->solverElementIndices.clear();
        // Sides that the next build after merging welds are pulled onto each other; the others
        // are kept a thickness apart.
        const bool weldable = pair->IsBoundarySeam() && !pair->noMerge;
        // Points are matched one to one from the start; the longer side's remaining points get no
        // spring.
        const std::size_t count = std::min(pair->first.meshPointIndexes.size(), pair->second.meshPointIndexes.size());
        for (std::size_t l = 0; l < count; ++l) {
            const VertexKey ka{a->patternIndex, pair->first.meshPointIndexes[l]};
            const VertexKey kb{b->patternIndex, pair->second.meshPointIndexes[l]};
            // Points with the same representative are welded already and share one solver vertex,
            // so there is nothing to pull together.
            if (a->GetSeamWeldRepresentative(ka) == b->GetSeamWeldRepresentative(kb))
                continue;
            const qint32 sa = patterns.LookupIndex(ka);
            const qint32 sb = patterns.LookupIndex(kb);
            // A negative number means the vertex is not in the solver, as for a deactivated
            // pattern's vertex without an extra triangle. Equal numbers would tie a vertex to
            // itself.
            if (sa < 0 || sb < 0 || sa == sb)
                continue;
            std::vector<uint32_t>& list = weldable ? input.seamPairs : input.secondSeamPairs;
            // Each spring takes two entries, so half the size before the push is its index: with 6
            // entries present the new spring is number 3. This counts within its own list and is
            // shifted to the solver's numbering after Setup.
            pair->solverElementIndices.push_back(static_cast<qint32>(list.size() / 2));
            list.push_back(static_cast<uint32_t>(sa));
            list.push_back(static_cast<uint32_t>(sb));
            (weldable ? input.seamRestLengths : input.secondSeamRestLengths).push_back(weldable ? 0.f : 1.f);
            (weldable ? seamSpringsA : seamSpringsB).emplace_back(pair, pair->solverElementIndices.size() - 1);
        }
    }

    // Has to run before the positions are gathered, since they are copied from the patterns here.
    SnapWeldedVertices();
    std::vector<vec3> solverPositions(static_cast<std::size_t>(vertexNumber));
    // Several keys can lead to one solver vertex; each writes the same slot, and the last one in
    // map order decides. Where a substitute is found, its position is taken instead of the key's
    // own.
    for (const auto& [key, solverVertex] : vertexMap) {
        VertexKey source = key;
        VertexKey substitute;
        if (FindWeldedSubstitute(key, substitute))
            source = substitute;
        solverPositions[static_cast<std::size_t>(solverVertex)] =
            detail_clothcontrollersetup::Position3D(*patterns[static_cast<std::size_t>(source.first)], source.second);
    }
    std::vector<uint32_t> corners(3 * static_cast<std::size_t>(triangleNumber));
    // Translates pattern corners to solver vertices while keeping their order, which the
    // barycentric weights of the tacks depend on. Triangle 4 of a pattern with solver number 10
    // reads entries 12 to 14 and writes 30 to 32.
    for (const auto& [key, solverTriangle] : triangleMap) {
        const std::vector<quint32>& own = patterns[static_cast<std::size_t>(key.first)]->GetTriangleIndices();
        for (std::size_t k = 0; k < 3; ++k) {
            const qint32 solverVertex = patterns.LookupIndex(
                {key.first, static_cast<qint32>(own[3 * static_cast<std::size_t>(key.second) + k])});
            // A corner without a number would become a huge index through the unsigned cast.
            // Leaving here means Setup is not called, though the maps and colliders have already
            // changed.
            if (!vlAssert(solverVertex >= 0, __FILE__, __LINE__))
                return;
            corners[3 * static_cast<std::size_t>(solverTriangle) + k] = static_cast<uint32_t>(solverVertex);
        }
    }

    std::vector<vec3> rest;
    std::vector<uint32_t> restCorners;
    std::vector<float> grainAngles;
    // The rest mesh has its own vertex count and corner list, separate from the solver's positions
    // and corners.
    BuildRestMesh(rest, restCorners, &grainAngles);

    BuildTackSprings(input.tackSprings);
    BuildAvatarTacks(input);

    // The pointers set below lead into local vectors, so these must not be resized or destroyed
    // before Setup has used them.
    input.activeVertexCount = simulatedVertices;
    input.vertexCount = static_cast<uint32_t>(vertexNumber);
    input.positions = solverPositions.data();
    input.restVertexCount = static_cast<uint32_t>(rest.size());
    input.restPositions = rest.data();
    input.activeTriangleCount = simulatedTriangles;
    input.triangleCount = static_cast<uint32_t>(triangleNumber);
    input.triangleIndices = corners.data();
    input.restTriangleIndices = restCorners.data();
    input.grainAngles = grainAngles.data();
    // The solver's arrays do not exist yet, so the wings look their triangles up in the maps only.
    input.bendingWings = CreateBendingWings();
    input.colliders = colliders;
    const SimulationProperties& settings = SimulationProperties::GetActive();
    input.parameters = settings.parameters;
    input.threadCount = static_cast<int>(settings.GetThreadCount());
    Setup(input);
    RebuildBroadPhase(true);
    stepPrepared = false;

    for (Pattern* pattern : patterns) {
        if (pattern != nullptr && !pattern->IsDeactivated())
            pattern->PushSimulationParameters();
    }
    // Read after Setup, when the solver's springs exist. The shift below relies on the seam
    // springs being the last ones in the solver: those of seamPairs, then those of
    // secondSeamPairs.
    const auto springCount = static_cast<qint32>(elements.SpringCount());
    const auto countA = static_cast<qint32>(input.seamRestLengths.size());
    const auto countB = static_cast<qint32>(input.secondSeamRestLengths.size());
    // With 100 springs in total, 10 in the first list and 5 in the second, index 0 of the first
    // becomes 85 and index 0 of the second becomes 95.
    for (const auto& [pair, position] : seamSpringsA)
        pair->solverElementIndices[position] += springCount - countB - countA;
    for (const auto& [pair, position] : seamSpringsB)
        pair->solverElementIndices[position] += springCount - countB;
    seamLinePairs.loaded = true;
    RestoreCurvedPatternBending();
    AssignLineSpringRestLengths();
    AssignFoldLines();
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || !pair->activate)
            continue;
        pair->SetFoldValue(pair->foldValue);
        pair->ApplyFoldStrength(this);
    }
    // Pins are released before the vertex flags are reset and worked out again by
    // UpdatePinnedVertices once the flags are in place.
    ReleasePinnedVertices();
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || pattern->GetVertexCount() == 0)
            continue;
        pattern->ResetVertexFlags(false);
        // Covers frozen and deactivated patterns alike: each of their vertices is marked inactive.
        if (!pattern->IsActive())
            pattern->InactiveVertexFlags.assign(pattern->GetVertexCount(), 1);
    }
    UpdatePinnedVertices();
    SetPatternPairRelations();
    UpdatePatternDrawModes();
    // The strips start from the tubes around their paths, not from where the solver last left them.
    if (const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>()) {
        if (const std::vector<Piping*>* pipings = editor->GetPipings()) {
            // Loops over a copy of the list, so the iteration stays valid even if the editor's
            // list changes during placement.
            for (Piping* piping : std::vector<Piping*>(*pipings)) {
                if (piping != nullptr && piping->pipingPattern != nullptr)
                    piping->PlaceInSimulation(*this);
            }
        }
    }
    // The edge tables of the welded topology served the wings only.
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        // From here until the tables are filled again, FirstEdgeTriangle returns -1 for these
        // patterns.
        pattern->EdgeTable.Clear();
        pattern->EdgeTriangles.clear();
    }
    // The pipings' strips were placed on their paths meanwhile: the solver holds them as they are.
    RecordSolverPieceVertexCounts();
}

// Stores one count per entry of patterns. A null pattern gets 0 rather than being left out, so
// that a position in the list still matches the pattern's index.
void ClothController::RecordSolverPieceVertexCounts()
{
    solverPieceVertexCounts.clear();
    for (const Pattern* pattern : patterns)
        solverPieceVertexCounts.push_back(pattern != nullptr ? pattern->GetVertexCount() : 0u);
}

// Finds the first triangle on the edge between two mesh points, or -1 if the edge is unknown or
// has none. The ends are replaced by their weld representatives before the lookup, so an edge is
// also found through a vertex that was welded to another.
qint32 ClothController::FirstEdgeTriangle(const Pattern& pattern, qint32 a, qint32 b)
{
    ElementInfo found;
    // The tests run left to right: found.value means something only after Find succeeded, and it
    // is checked against the range before it indexes EdgeTriangles.
    if (!pattern.EdgeTable.Find(static_cast<quint32>(pattern.GetWeldRepresentative(a)),
                                static_cast<quint32>(pattern.GetWeldRepresentative(b)), found) ||
        found.value < 0 || static_cast<std::size_t>(found.value) >= pattern.EdgeTriangles.size() ||
        pattern.EdgeTriangles[static_cast<std::size_t>(found.value)].empty())
        return -1;
    return pattern.EdgeTriangles[static_cast<std::size_t>(found.value)].front();
}

// Fills springs with the tacks' springs followed by the button tacks'. It runs in two passes,
// counting and then filling, and replaces whatever the vector held.
void ClothController::BuildTackSprings(std::vector<TackSpring>& springs) const
{
    // Counted first so that the records are allocated once; a pair counts when both of its ends lie
    // on triangles of patterns that take part.
    const auto takesPart = OnPatternTriangle;
    // An upper limit rather than the final size, because the second pass also drops pairs whose
    // triangle has no solver number.
    uint32_t count = 0;
    for (const Basting* basting : bastings) {
        if (const auto* tack = dynamic_cast<const Tack*>(basting)) {
            for (std::size_t k = 0; k < std::min(tack->firstEnds.size(), tack->secondEnds.size()); ++k)
                count += takesPart(tack->firstEnds[k]) && takesPart(tack->secondEnds[k]) ? 1 : 0;
        }
    }
    // The first pass has no array to write to and continues the count begun above.
    BuildButtonTackSprings(true, count, nullptr);
    springs.clear();
    springs.reserve(count);
    for (const Basting* basting : bastings) {
        const auto* tack = dynamic_cast<const Tack*>(basting);
        if (tack == nullptr)
            continue;
        for (std::size_t k = 0; k < std::min(tack->firstEnds.size(), tack->secondEnds.size()); ++k) {
            const ParametricPoint& a = tack->firstEnds[k];
            const ParametricPoint& b = tack->secondEnds[k];
            if (!takesPart(a) || !takesPart(b))
                continue;
            // A side on a pattern that is not simulated has no solver triangle: no spring.
            const qint32 ta = patterns.LookupTriangleIndex({a.pattern->patternIndex, a.triangleIndex});
            const qint32 tb = patterns.LookupTriangleIndex({b.pattern->patternIndex, b.triangleIndex});
            if (ta < 0 || tb < 0)
                continue;
            TackSpring spring;
            spring.first.triangle = static_cast<uint32_t>(ta);
            spring.second.triangle = static_cast<uint32_t>(tb);
            // The weights carry over unchanged because the solver triangle has its corners in the
            // pattern triangle's order.
            for (int w = 0; w < 3; ++w) {
                spring.first.weights[w] = a.weights[w];
                spring.second.weights[w] = b.weights[w];
            }
            spring.restLength = tack->threadLength;
            springs.push_back(spring);
        }
    }
    // If 4 tack pairs and 2 button springs were counted but one pair was dropped, 3 records are
    // filled. The vector grows to 6, the button springs are written from index 3, and the final
    // resize cuts it to the 5 in use.
    uint32_t filled = static_cast<uint32_t>(springs.size());
    springs.resize(count);
    BuildButtonTackSprings(false, filled, &springs);
    springs.resize(filled);
}

// Adds the springs between cloth and avatar, then the tape paths, then the vertices pinned to
// tapes. The springs and pins refer to a tape by its position in the collected list, so the paths
// must be stored in that same order.
void ClothController::BuildAvatarTacks(DeforTarvicSetupInput& input) const
{
    const IAvatarTapes* avatar = Services::Get<IAvatarTapes>();
    const std::vector<const IMeasurePath*> tapes = IAvatarTapes::Collect();
    const Mesh* mainBody = avatar != nullptr ? avatar->GetMainBody() : nullptr;
    // Stays -1 when there is no main body or it is not among the colliders.
    qint32 mainBodyIndex = -1;
    for (std::size_t k = 0; k < colliders.size(); ++k) {
        if (mainBody != nullptr && colliders[k] == mainBody)
            mainBodyIndex = static_cast<qint32>(k);
    }
    for (const Basting* basting : bastings) {
        const auto* tack = dynamic_cast<const TackOnAvatar*>(basting);
        if (tack == nullptr)
            continue;
        for (std::size_t k = 0; k < std::min(tack->avatarEnds.size(), tack->patternEnds.size()); ++k) {
            const SolidParametricPoint& avatarEnd = tack->avatarEnds[k];
            const ParametricPoint& cloth = tack->patternEnds[k];
            // Ends that no longer fit the present colliders or tapes are passed over, as are cloth
            // ends on deactivated patterns.
            if (!avatarEnd.IsValid(colliders, tapes) || !OnPatternTriangle(cloth))
                continue;
            const qint32 triangle = patterns.LookupTriangleIndex({cloth.pattern->patternIndex, cloth.triangleIndex});
            if (triangle < 0)
                continue;
            SolidTackSpring spring;
            spring.clothEnd.triangle = static_cast<uint32_t>(triangle);
            for (int w = 0; w < 3; ++w)
                spring.clothEnd.weights[w] = cloth.weights[w];
            if (avatarEnd.onAvatar) {
                // The tape is found again by where the cloth end is now.
                qint32 tapeIndex = avatarEnd.measureIndex;
                RebindTapeIndex(tapes, tapeIndex, avatarEnd.measurePointCount, avatarEnd.segmentIndex,
                                avatarEnd.segmentFraction,
                                cloth.pattern->GetMeshPoint3D(cloth.triangleIndex, cloth.weights));
                spring.solidEnd.onPath = true;
                // The clamp keeps a -1 from turning into a huge unsigned index.
                spring.solidEnd.collider = static_cast<uint32_t>(std::max(mainBodyIndex, 0));
                spring.solidEnd.path = static_cast<uint32_t>(tapeIndex);
                spring.solidEnd.pathEntry = static_cast<uint32_t>(std::max(avatarEnd.segmentIndex, 0));
                spring.solidEnd.pathFraction = avatarEnd.segmentFraction;
            } else {
                spring.solidEnd.collider = static_cast<uint32_t>(avatarEnd.meshIndex);
                spring.solidEnd.triangle = static_cast<uint32_t>(std::max(avatarEnd.triangleIndex, 0));
                for (int w = 0; w < 3; ++w)
                    spring.solidEnd.weights[w] = avatarEnd.weights[w];
            }
            spring.restLength = tack->threadLength;
            input.solidTackSprings.push_back(spring);
        }
    }

    // The tapes' paths on the main body, in tape order, and the lines held on them.
    if (tapes.empty() || !vlAssert(mainBodyIndex >= 0, __FILE__, __LINE__))
        return;
    for (const IMeasurePath* tape : tapes) {
        // A null tape still adds an empty path. Skipping it would shift the later paths and make
        // the tape indices of springs and pinned lines point at the wrong one.
        SurfacePath path;
        if (tape != nullptr)
            tape->GetBodyPoints(path);
        for (SurfacePathPoint& point : path)
            point.collider = static_cast<uint32_t>(mainBodyIndex);
        input.surfacePaths.push_back(std::move(path));
    }
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const Pattern* pattern = patterns[p];
        if (pattern == nullptr || pattern->IsDeactivated() || pattern->IsFrozen())
            continue;
        // Gathers the pattern's own lines and those of its internal shapes, as either kind can be
        // pinned to a tape.
        std::vector<const Line*> lines(pattern->m_LineList.begin(), pattern->m_LineList.end());
        for (const Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr)
                lines.insert(lines.end(), shape->m_LineList.begin(), shape->m_LineList.end());
        }
        for (const Line* line : lines) {
            if (line == nullptr || !line->IsPinnedToAvatarTape())
                continue;
            for (const quint32 vertex : line->m_MeshPointIndexes) {
                // Pins use solver numbers, so vertices welded together are held as one; a vertex
                // without a number is left out.
                const qint32 s = patterns.LookupIndex({static_cast<qint32>(p), static_cast<qint32>(vertex)});
                if (s >= 0)
                    input.linePinPairs.push_back(
                        {static_cast<uint32_t>(s), static_cast<uint32_t>(line->m_AvatarTapeIndex)});
            }
        }
    }
}

} // namespace Velira
