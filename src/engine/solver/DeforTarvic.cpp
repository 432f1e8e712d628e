#include "engine/solver/DeforTarvic.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Velira {

namespace SolverLifecycleDetail {
constexpr uint32_t kDynamicSpringChunk = 5000;
} // namespace SolverLifecycleDetail

DeforTarvic::DeforTarvic()
{
    Reset();
}

DeforTarvic::~DeforTarvic()
{
    Clear();
}

void DeforTarvic::Reset()
{
    // Used on a new or already cleared solver: it frees nothing, it only forgets.
    threadArrayCount = -1;
    bendingWingCount = 0;
    springCount = 0;
    tackSpringCount = 0;
    solidTackSpringCount = 0;
    dynamicSpringCount = 0;
    baseDynamicSpringCount = 0;
    staticBlockCount = 0;
    blockCount = 0;
    assemblyTime = solveTime = finishTime = proximityTime = collisionTime = 0.0;
    cgTotalTime = cgFirstProductTime = 0.0;
    maxSpeed = 0.0f;
}

void DeforTarvic::Clear()
{
    triangleRecords.clear();
    vertexRecords.clear();
    bendingWings.clear();
    springs.clear();
    constraintCodes.clear();
    bodyContacts = {};
    previousVelocities.clear();
    previousDisplacement.clear();
    vertexMasses.clear();
    contactNormals.clear();
    forces.clear();
    weightedMasses.clear();
    dynamicSprings.clear();
    vertexSpringLists.clear();
    tackSprings.clear();
    solidTackSprings.clear();
    diagonalBlocks.clear();
    preconditionerBlocks.clear();
    cgZ.clear();
    cgDirection.clear();
    cgProduct.clear();
    cgResidual.clear();
    stepDisplacement.clear();
    threadForces.clear();
    threadBlocksA.clear();
    threadBlocksB.clear();
    bendingWingCount = 0;
    springCount = 0;
    layerRelations.clear();
}

void DeforTarvic::Setup(const DeforTarvicSetupInput& input)
{
    Reset();
    colliders = input.colliders;
    surfacePaths = input.surfacePaths;
    linePinPairs = input.linePinPairs;
    CopyParameters(input.parameters);

    Build(input.vertexCount, input.positions, input.triangleCount, input.triangleIndices, input.threadCount);
    activeTriangleCount = static_cast<int>(std::min(input.activeTriangleCount, input.triangleCount));
    activeVertexCount = static_cast<int>(std::min(input.activeVertexCount, input.vertexCount));
    bendingWings = input.bendingWings;
    bendingWingCount = static_cast<uint32_t>(bendingWings.size());

    BuildTopology(input);
    bodyContacts.Resize(vertexCount, triangleCount);

    constraintCodes.assign(vertexCount, ConstraintCode::Free);
    contactNormals.assign(vertexCount, vec3());
    for (uint32_t i = static_cast<uint32_t>(activeVertexCount); i < vertexCount; ++i)
        constraintCodes[i] = ConstraintCode::Fixed;
    for (DeforTarvicVertex& v : vertexRecords)
        v.contactBody = nullptr;

    tackSprings = input.tackSprings;
    tackSpringCount = static_cast<uint32_t>(tackSprings.size());
    solidTackSprings = input.solidTackSprings;
    solidTackSpringCount = static_cast<uint32_t>(solidTackSprings.size());

    AllocateStepArrays(input.threadCount);

    // Every tack keeps one dynamic spring per distinct corner pair for its whole life.
    for (TackSpring& tack : tackSprings) {
        const uint32_t* first = triangleIndices.data() + 3 * tack.first.triangle;
        const uint32_t* second = triangleIndices.data() + 3 * tack.second.triangle;
        for (int k = 0; k < 3; ++k) {
            for (int l = 0; l < 3; ++l) {
                if (first[k] == second[l]) {
                    tack.springIndices[k][l] = -1;
                    continue;
                }
                tack.springIndices[k][l] = static_cast<int32_t>(
                    AddDynamicSpring(first[k], second[l], 0.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f, false, 0.0f));
            }
        }
    }
    baseDynamicSpringCount = dynamicSpringCount;
}

void DeforTarvic::AllocateStepArrays(int threadCount)
{
    const uint32_t n = vertexCount;
    previousVelocities.assign(n, vec3());
    previousDisplacement.assign(n, vec3());
    vertexMasses.assign(n, 0.0f);
    ComputeVertexMasses();
    weightedMasses.assign(n, 0.0f);
    forces.assign(n, vec3());
    diagonalBlocks.assign(n, Block3());
    preconditionerBlocks.assign(n, Block3());
    cgDirection.assign(n, vec3());
    cgProduct.assign(n, vec3());
    cgZ.assign(n, vec3());
    cgResidual.assign(n, vec3());
    stepDisplacement.assign(n, vec3());
    SetThreadCount(threadCount);
    dynamicSprings.assign(SolverLifecycleDetail::kDynamicSpringChunk, DeforTarvicSpring());
    vertexSpringLists.assign(n, std::vector<uint32_t>());
    BuildAdjacencyTemplate();
}

void DeforTarvic::BuildAdjacencyTemplate()
{
    const uint32_t n = vertexCount;
    staticBlockCount = 0;
    adjacencyTemplate.assign(n, std::vector<uint64_t>());
#pragma omp parallel for schedule(static)
    for (int64_t i = 0; i < static_cast<int64_t>(n); ++i)
        adjacencyTemplate[i].push_back((static_cast<uint64_t>(i) << 32) | static_cast<uint64_t>(i));
    staticBlockCount += n;
    for (uint32_t s = 0; s < springCount; ++s) {
        const uint32_t a = springs[s].vertexA;
        const uint32_t b = springs[s].vertexB;
        if (a == b)
            continue;
        adjacencyTemplate[a].push_back((static_cast<uint64_t>(b) << 32) | s);
        adjacencyTemplate[b].push_back((static_cast<uint64_t>(a) << 32) | s);
        staticBlockCount += 2;
    }
}

void DeforTarvic::SetThreadCount(int threadCount)
{
    InteractiveMesh::SetThreadCount(threadCount);
    if (threadCount > 0)
        omp_set_num_threads(threadCount);
    threadArrayCount = omp_get_max_threads();
    threadForces.assign(static_cast<size_t>(threadArrayCount), std::vector<vec3>(vertexCount));
    threadBlocksA.assign(static_cast<size_t>(threadArrayCount), std::vector<Block3>(springCount));
    threadBlocksB.assign(static_cast<size_t>(threadArrayCount), std::vector<Block3>(springCount));
    for (Mesh* collider : colliders) {
        if (collider != nullptr)
            collider->SetThreadCount(threadArrayCount);
    }
}

void DeforTarvic::RebuildBroadPhase(bool /*force*/)
{
    triangleGrid.Free();
    triangleGrid.Initialize(static_cast<int>(2 * triangleCount), 20);
    vertexGrid.Free();
    vertexGrid.Initialize(static_cast<int>(2 * vertexCount), 40);
    edgeGrid.Free();
    edgeGrid.Initialize(static_cast<int>(2 * edgeCount), 40);
}

void DeforTarvic::SetLayerGroups(const std::map<int, LayerRelation>& relations,
                                 const std::vector<uint32_t>& patternTriangleCounts,
                                 const std::map<std::pair<int, int>, uint32_t>& triangleMap)
{
    if (&relations != &layerRelations)
        layerRelations = relations;
    std::set<int> marked;
    for (const auto& [group, relation] : layerRelations) {
        marked.insert(group);
        marked.insert(relation.otherGroup);
    }
    for (size_t p = 0; p < patternTriangleCounts.size(); ++p) {
        for (uint32_t j = 0; j < patternTriangleCounts[p]; ++j) {
            const auto found = triangleMap.find({static_cast<int>(p), static_cast<int>(j)});
            if (found == triangleMap.end() || found->second >= triangleInfo.size())
                continue;
            triangleInfo[found->second].layerGroup = marked.count(static_cast<int>(p)) ? static_cast<int>(p) : -1;
        }
    }
    for (InteractiveVertex& v : vertexInfo)
        v.layerGroups.clear();
    for (InteractiveEdge& e : edgeInfo)
        e.layerGroups.clear();
    for (uint32_t t = 0; t < triangleInfo.size(); ++t) {
        const int group = triangleInfo[t].layerGroup;
        if (group < 0)
            continue;
        for (int k = 0; k < 3; ++k) {
            edgeInfo[triangleInfo[t].edges[k]].layerGroups.push_back(group);
            vertexInfo[triangleIndices[3 * t + k]].layerGroups.push_back(group);
        }
    }
}

// --- Helpers shared by the step phases ---

void AddAnisotropicBlock(Block3& block, const vec3& n, float along, float across)
{
    const float d = along - across;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            block(r, c) += d * n[r] * n[c];
        block(r, r) += across;
    }
}

vec3 DeforTarvic::TackPathPoint(const SolidTackSpring& spring, const SurfacePath& path, float offset) const
{
    const uint32_t i = spring.solidEnd.pathEntry;
    if (i + 1 >= path.size())
        return vec3();
    vec3 p[2];
    for (int k = 0; k < 2; ++k) {
        const SurfacePathPoint& entry = path[i + k];
        if (entry.collider >= colliders.size() || colliders[entry.collider] == nullptr)
            return vec3();
        colliders[entry.collider]->PointOnSurface(p[k], entry.triangle, entry.weights, offset);
    }
    return p[0] + (p[1] - p[0]) * spring.solidEnd.pathFraction;
}

void DeforTarvic::GrowDynamicSprings()
{
    constexpr uint32_t chunk = SolverLifecycleDetail::kDynamicSpringChunk;
    if (dynamicSpringCount == 0 || dynamicSpringCount % chunk != 0)
        return;
    dynamicSprings.resize(static_cast<size_t>(dynamicSpringCount) + chunk);
}

void DeforTarvic::ComputeStepDisplacement()
{
    if (stepDisplacement.size() < vertexCount || previousPositions.size() < vertexCount)
        return;
    for (uint32_t i = 0; i < vertexCount; ++i)
        stepDisplacement[i] = positions[i] - previousPositions[i];
}

void DeforTarvic::ApplyStepDisplacement()
{
    if (stepDisplacement.size() < vertexCount || previousPositions.size() < vertexCount)
        return;
    for (uint32_t i = 0; i < vertexCount; ++i)
        positions[i] = previousPositions[i] + stepDisplacement[i];
}

void DeforTarvic::UpdateMaxSpeed()
{
    maxSpeed = 0.0f;
    const size_t count = std::min<size_t>(vertexCount, velocities.size());
    for (size_t i = 0; i < count; ++i)
        maxSpeed = std::max(maxSpeed, Length(velocities[i]));
}

void DeforTarvic::ComputeWeightedMasses()
{
    const size_t count = std::min({static_cast<size_t>(vertexCount), vertexMasses.size(), constraintCodes.size()});
    if (weightedMasses.size() < count)
        weightedMasses.resize(count);
    for (size_t i = 0; i < count; ++i) {
        double scale = 1.0;
        switch (constraintCodes[i]) {
        case ConstraintCode::Fixed:
            scale = 1e17;
            break;
        case ConstraintCode::Stuck:
            scale = 1e13;
            break;
        case ConstraintCode::Contact:
        case ConstraintCode::Line:
            scale = 1e9;
            break;
        default:
            break;
        }
        weightedMasses[i] = static_cast<float>(static_cast<double>(vertexMasses[i]) * scale);
    }
}

} // namespace Velira
