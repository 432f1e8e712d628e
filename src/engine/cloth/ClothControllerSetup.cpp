#include "engine/cloth/ClothController.h"

#include "engine/core/Assert.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"

namespace Velira {

namespace detail_clothcontrollersetup {

using VertexKey = ClothController::VertexKey;

vec3 Position3D(const Pattern& pattern, qint32 vertex)
{
    const auto v = static_cast<std::size_t>(vertex);
    if (vertex < 0 || 3 * v + 2 >= pattern.positions3D.size())
        return {};
    return {pattern.positions3D[3 * v], pattern.positions3D[3 * v + 1], pattern.positions3D[3 * v + 2]};
}

// Enters key with the next number unless it has one; true when it was entered.
bool Number(PatternList::IndexMap& map, const VertexKey& key, qint32& next)
{
    if (!map.emplace(key, next).second)
        return false;
    ++next;
    return true;
}

} // namespace detail_clothcontrollersetup

using namespace detail_clothcontrollersetup;

void ClothController::SetUpSimulation()
{
    colliders = collisionBodies;
    bool anySimulated = false;
    for (const Pattern* pattern : patterns)
        anySimulated = anySimulated || (pattern != nullptr && !pattern->IsDeactivated());
    if (!anySimulated)
        return;
    PatternList::IndexMap& vertexMap = patterns.vertexIndexMap;
    PatternList::IndexMap& triangleMap = patterns.triangleIndexMap;
    vertexMap.clear();
    triangleMap.clear();
    patterns.UpdatePatternIndices();
    MergeSeamVertices(true);

    // Simulated patterns first: every welded group takes the number of its first vertex met.
    qint32 vertexNumber = 0;
    qint32 triangleNumber = 0;
    auto numberTriangles = [&](const Pattern& pattern, qint32 index) {
        for (quint32 t = 0; t < pattern.GetTriangleCount(); ++t) {
            if (!pattern.IsTriangleCollapsed(static_cast<qint32>(t)))
                Number(triangleMap, {index, static_cast<qint32>(t)}, triangleNumber);
        }
    };
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const Pattern* pattern = patterns[p];
        if (pattern == nullptr || !pattern->IsActive())
            continue;
        const auto index = static_cast<qint32>(p);
        for (quint32 v = 0; v < pattern->GetVertexCount(); ++v) {
            const VertexKey key{index, static_cast<qint32>(v)};
            if (!vertexMap.emplace(key, vertexNumber).second)
                continue;
            if (v < pattern->SeamWeldGroups.size() && !pattern->SeamWeldGroups[v].empty()) {
                const VertexKey representative = pattern->GetSeamWeldRepresentative(key);
                const Pattern* owner = patterns[static_cast<std::size_t>(representative.first)];
                const std::set<VertexKey>& group =
                    owner->SeamWeldGroups[static_cast<std::size_t>(representative.second)];
                if (group.size() >= 2) {
                    for (const VertexKey& member : group)
                        vertexMap.emplace(member, vertexNumber);
                }
            }
            ++vertexNumber;
        }
        numberTriangles(*pattern, index);
    }
    const auto simulatedVertices = static_cast<uint32_t>(vertexNumber);
    const auto simulatedTriangles = static_cast<uint32_t>(triangleNumber);
    // Frozen patterns follow, so that the solver moves only the first vertices and triangles.
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const Pattern* pattern = patterns[p];
        if (pattern == nullptr || !pattern->IsFrozen())
            continue;
        for (quint32 v = 0; v < pattern->GetVertexCount(); ++v)
            Number(vertexMap, {static_cast<qint32>(p), static_cast<qint32>(v)}, vertexNumber);
        numberTriangles(*pattern, static_cast<qint32>(p));
    }

    // Seam springs of the sewn sides that are not welded: pulled together at rest length 0 while
    // they may be welded later, kept one thickness apart (1) otherwise.
    DeforTarvicSetupInput input;
    std::vector<std::pair<SeamLinePair*, std::size_t>> seamSpringsA;
    std::vector<std::pair<SeamLinePair*, std::size_t>> seamSpringsB;
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || !pair->activate || pair->first.shape == nullptr || pair->second.shape == nullptr)
            continue;
        Pattern* a = pair->first.shape->GetPattern();
        Pattern* b = pair->second.shape->GetPattern();
        if (a == nullptr || b == nullptr || !(a->IsActive() || b->IsActive()))
            continue;
        pair->solverElementIndices.clear();
        // Sides that the next build after merging welds are pulled onto each other; the others
        // are kept a thickness apart.
        const bool weldable = pair->IsBoundarySeam() && !pair->noMerge;
        const std::size_t count = std::min(pair->first.meshPointIndexes.size(), pair->second.meshPointIndexes.size());
        for (std::size_t l = 0; l < count; ++l) {
            const VertexKey ka{a->patternIndex, pair->first.meshPointIndexes[l]};
            const VertexKey kb{b->patternIndex, pair->second.meshPointIndexes[l]};
            if (a->GetSeamWeldRepresentative(ka) == b->GetSeamWeldRepresentative(kb))
                continue;
            const qint32 sa = patterns.LookupIndex(ka);
            const qint32 sb = patterns.LookupIndex(kb);
            if (sa < 0 || sb < 0 || sa == sb)
                continue;
            std::vector<uint32_t>& list = weldable ? input.seamPairs : input.secondSeamPairs;
            pair->solverElementIndices.push_back(static_cast<qint32>(list.size() / 2));
            list.push_back(static_cast<uint32_t>(sa));
            list.push_back(static_cast<uint32_t>(sb));
            (weldable ? input.seamRestLengths : input.secondSeamRestLengths).push_back(weldable ? 0.f : 1.f);
            (weldable ? seamSpringsA : seamSpringsB).emplace_back(pair, pair->solverElementIndices.size() - 1);
        }
    }

    SnapWeldedVertices();
    std::vector<vec3> solverPositions(static_cast<std::size_t>(vertexNumber));
    for (const auto& [key, solverVertex] : vertexMap) {
        VertexKey source = key;
        VertexKey substitute;
        if (FindWeldedSubstitute(key, substitute))
            source = substitute;
        solverPositions[static_cast<std::size_t>(solverVertex)] =
            Position3D(*patterns[static_cast<std::size_t>(source.first)], source.second);
    }
    std::vector<uint32_t> corners(3 * static_cast<std::size_t>(triangleNumber));
    for (const auto& [key, solverTriangle] : triangleMap) {
        const std::vector<quint32>& own = patterns[static_cast<std::size_t>(key.first)]->GetTriangleIndices();
        for (std::size_t k = 0; k < 3; ++k) {
            const qint32 solverVertex = patterns.LookupIndex(
                {key.first, static_cast<qint32>(own[3 * static_cast<std::size_t>(key.second) + k])});
            if (!vlAssert(solverVertex >= 0, __FILE__, __LINE__))
                return;
            corners[3 * static_cast<std::size_t>(solverTriangle) + k] = static_cast<uint32_t>(solverVertex);
        }
    }

    std::vector<vec3> rest;
    std::vector<uint32_t> restCorners;
    std::vector<float> grainAngles;
    BuildRestMesh(rest, restCorners, &grainAngles);

    uint32_t tackCount = 0;
    for (const Basting* basting : bastings) {
        const auto* tack = dynamic_cast<const Tack*>(basting);
        if (tack == nullptr)
            continue;
        for (std::size_t k = 0; k < std::min(tack->firstEnds.size(), tack->secondEnds.size()); ++k) {
            const ParametricPoint& a = tack->firstEnds[k];
            const ParametricPoint& b = tack->secondEnds[k];
            const qint32 ta = a.pattern != nullptr && !a.pattern->IsDeactivated()
                                  ? patterns.LookupTriangleIndex({a.pattern->patternIndex, a.triangleIndex})
                                  : -1;
            const qint32 tb = b.pattern != nullptr && !b.pattern->IsDeactivated()
                                  ? patterns.LookupTriangleIndex({b.pattern->patternIndex, b.triangleIndex})
                                  : -1;
            if (ta < 0 || tb < 0)
                continue;
            TackSpring spring;
            spring.first.triangle = static_cast<uint32_t>(ta);
            spring.second.triangle = static_cast<uint32_t>(tb);
            for (int w = 0; w < 3; ++w) {
                spring.first.weights[w] = a.weights[w];
                spring.second.weights[w] = b.weights[w];
            }
            spring.restLength = tack->threadLength;
            input.tackSprings.push_back(spring);
            ++tackCount;
        }
    }
    BuildButtonTackSprings(false, tackCount, &input.tackSprings);
    input.tackSprings.resize(tackCount);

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
    input.colliders = collisionBodies;
    input.parameters = parameters;
    input.threadCount = 2;
    Setup(input);
    RebuildBroadPhase(true);

    for (Pattern* pattern : patterns) {
        if (pattern != nullptr && !pattern->IsDeactivated())
            pattern->PushSimulationParameters();
    }
    const auto springCount = static_cast<qint32>(elements.SpringCount());
    const auto countA = static_cast<qint32>(input.seamRestLengths.size());
    const auto countB = static_cast<qint32>(input.secondSeamRestLengths.size());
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
    ReleasePinnedVertices();
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || pattern->GetVertexCount() == 0)
            continue;
        pattern->ResetVertexFlags(false);
        if (!pattern->IsActive())
            pattern->InactiveVertexFlags.assign(pattern->GetVertexCount(), 1);
    }
    UpdatePinnedVertices();
    SetPatternPairRelations();
    // The edge tables of the welded topology served the wings only.
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        pattern->EdgeTable.Clear();
        pattern->EdgeTriangles.clear();
    }
}

bool ClothController::Update(float timeStep)
{
    if (!active || !IsSolverReady())
        return false;
    parameters.timeStep = timeStep;
    Step(StepMode::Draping);
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->Draped = true;
    }
    PullPatternPositionsFromSolver();
    return true;
}

void ClothController::PullPatternPositionsFromSolver()
{
    for (const auto& [key, solverVertex] : patterns.vertexIndexMap) {
        Pattern* pattern = patterns[static_cast<std::size_t>(key.first)];
        const auto v = static_cast<std::size_t>(key.second);
        if (pattern == nullptr || solverVertex < 0 || static_cast<std::size_t>(solverVertex) >= positions.size() ||
            3 * v + 2 >= pattern->positions3D.size())
            continue;
        const vec3& p = positions[static_cast<std::size_t>(solverVertex)];
        pattern->positions3D[3 * v] = p.x;
        pattern->positions3D[3 * v + 1] = p.y;
        pattern->positions3D[3 * v + 2] = p.z;
    }
}

} // namespace Velira
