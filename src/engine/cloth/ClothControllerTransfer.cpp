#include "engine/cloth/ClothController.h"

#include "engine/pattern/piece/Pattern.h"

#include <cmath>

namespace Velira {

namespace detail_clothcontrollertransfer {

vec3 PatternPosition(const Pattern& pattern, std::size_t v)
{
    return {pattern.positions3D[3 * v], pattern.positions3D[3 * v + 1], pattern.positions3D[3 * v + 2]};
}

void SetPatternPosition(Pattern& pattern, std::size_t v, const vec3& p)
{
    pattern.positions3D[3 * v] = p.x;
    pattern.positions3D[3 * v + 1] = p.y;
    pattern.positions3D[3 * v + 2] = p.z;
}

bool HasPosition(const Pattern& pattern, std::size_t v)
{
    return 3 * v + 2 < pattern.positions3D.size();
}

// A NaN on either side makes the coordinates differ.
bool Differs(const vec3& a, const vec3& b)
{
    return !(a.x == b.x) || !(a.y == b.y) || !(a.z == b.z);
}

vec3 Between(const vec3& from, const vec3& to, float t)
{
    return from + (to - from) * t;
}

} // namespace detail_clothcontrollertransfer

using namespace detail_clothcontrollertransfer;

void ClothController::PullSolverPositions(PatternList& list)
{
    // The entries come piece by piece: each piece is looked at once, for the run of its vertices.
    const std::vector<PieceIndexMap::Entry>& entries = list.vertexIndexMap.InKeyOrder();
    for (std::size_t run = 0; run < entries.size();) {
        const qint32 piece = entries[run].first.first;
        std::size_t end = run + 1;
        while (end < entries.size() && entries[end].first.first == piece)
            ++end;
        Pattern* pattern = piece >= 0 && static_cast<std::size_t>(piece) < list.size()
                               ? list[static_cast<std::size_t>(piece)]
                               : nullptr;
        // Deactivated patterns keep the positions they had.
        if (pattern != nullptr && !pattern->IsDeactivated()) {
            for (std::size_t k = run; k < end; ++k) {
                const auto v = static_cast<std::size_t>(entries[k].first.second);
                const qint32 solverVertex = entries[k].second;
                if (solverVertex >= 0 && static_cast<std::size_t>(solverVertex) < positions.size() &&
                    HasPosition(*pattern, v))
                    SetPatternPosition(*pattern, v, positions[static_cast<std::size_t>(solverVertex)]);
            }
        }
        run = end;
    }
}

void ClothController::PushPatternPositionsToSolver(qint32 patternIndex, bool releaseConstraints,
                                                   bool updateCollisionMesh)
{
    if (!IsSolverReady() || patternIndex < 0 || static_cast<std::size_t>(patternIndex) >= patterns.size())
        return;
    const Pattern* pattern = patterns[static_cast<std::size_t>(patternIndex)];
    if (pattern == nullptr)
        return;
    const auto solverVertexOf = [&](quint32 v) {
        const qint32 s = patterns.LookupIndex({patternIndex, static_cast<qint32>(v)});
        return s >= 0 && static_cast<uint32_t>(s) < vertexCount && s < static_cast<qint32>(positions.size()) ? s : -1;
    };
    for (quint32 v = 0; v < pattern->GetVertexCount() && HasPosition(*pattern, v); ++v) {
        const qint32 s = solverVertexOf(v);
        if (s < 0)
            continue;
        // Unchanged vertices keep their motion and constraints.
        const vec3 p = PatternPosition(*pattern, v);
        if (!Differs(p, positions[static_cast<std::size_t>(s)]))
            continue;
        positions[static_cast<std::size_t>(s)] = p;
        ResetVertex(static_cast<uint32_t>(s), releaseConstraints);
    }
    // While simulating the next step refreshes the collision data anyway.
    if (!updateCollisionMesh || active)
        return;
    for (quint32 v = 0; v < pattern->GetVertexCount(); ++v) {
        const qint32 s = solverVertexOf(v);
        if (s >= 0)
            UpdateNormalsAroundVertex(static_cast<uint32_t>(s));
    }
}

void ClothController::PushAllPatternPositionsToSolver()
{
    if (!IsSolverReady())
        return;
    for (std::size_t p = 0; p < patterns.size(); ++p)
        PushPatternPositionsToSolver(static_cast<qint32>(p), true, false);
    ComputeNormals();
    // A map shown is of the cloth given back (an undo, a recorded frame), not of the last step's.
    UpdateStressMap();
}

void ClothController::PullSolverPositionsByStoredIndex()
{
    for (std::size_t p = 0; p < patterns.size() && p < storedSolverIndices.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr)
            continue;
        const std::vector<qint32>& stored = storedSolverIndices[p];
        for (std::size_t v = 0; v < stored.size() && v < pattern->GetVertexCount() && HasPosition(*pattern, v); ++v) {
            const qint32 s = stored[v];
            if (s >= 0 && static_cast<std::size_t>(s) < positions.size())
                SetPatternPosition(*pattern, v, positions[static_cast<std::size_t>(s)]);
        }
    }
}

void ClothController::RestorePatternPositions(const std::vector<Pattern*>& list,
                                              const std::vector<quint32>& vertexCounts,
                                              const std::vector<std::vector<float>>& savedPositions, bool refreshShapes)
{
    // The solver keeps its positions (with their motion cleared) until the next push or set-up.
    if (!RestoreSavedPositions(list.size(), vertexCounts, savedPositions, nullptr, nullptr, nullptr))
        return;
    // The buttons are drawn and exported by their matrices, which the positions alone do not give
    // back: without this a button stayed where the last frame applied had carried it.
    FollowButtonsOnCloth();
    if (refreshShapes)
        UpdatePatternShapes(patterns);
    if (IsSolverReady())
        ComputeNormals();
}

void ClothController::RestoreClothShape(const std::vector<Pattern*>& list, const std::vector<quint32>& vertexCounts,
                                        const std::vector<std::vector<float>>& savedPositions,
                                        const std::vector<bool>& drapedBits,
                                        const std::vector<Matrix4>& arrangementMatrices,
                                        const std::vector<Arrangement>& arrangements, bool refreshShapes)
{
    if (!RestoreSavedPositions(list.size(), vertexCounts, savedPositions, &drapedBits, &arrangementMatrices,
                               &arrangements))
        return;
    PushAllPatternPositionsToSolver();
    if (refreshShapes)
        UpdatePatternShapes(patterns);
    if (IsSolverReady())
        ComputeNormals();
}

bool ClothController::RestoreSavedPositions(std::size_t count, const std::vector<quint32>& vertexCounts,
                                            const std::vector<std::vector<float>>& savedPositions,
                                            const std::vector<bool>* drapedBits,
                                            const std::vector<Matrix4>* arrangementMatrices,
                                            const std::vector<Arrangement>* arrangements)
{
    // The record's list is a copy of the controller's: its pattern i is the controller's pattern i.
    for (std::size_t i = 0; i < count && i < patterns.size(); ++i) {
        Pattern* pattern = patterns[i];
        // A remeshed pattern no longer fits the record: nothing further is restored.
        if (pattern == nullptr || i >= vertexCounts.size() || i >= savedPositions.size() ||
            pattern->GetVertexCount() != vertexCounts[i])
            return false;
        const std::vector<float>& saved = savedPositions[i];
        for (std::size_t k = 0; k < saved.size() && k < pattern->positions3D.size(); ++k)
            pattern->positions3D[k] = saved[k];
        if (active && IsSolverReady()) {
            for (quint32 v = 0; v < pattern->GetVertexCount(); ++v) {
                const qint32 s = patterns.LookupIndex({static_cast<qint32>(i), static_cast<qint32>(v)});
                if (s >= 0 && static_cast<uint32_t>(s) < vertexCount)
                    ResetVertex(static_cast<uint32_t>(s), true);
            }
        }
        if (drapedBits != nullptr && i < drapedBits->size())
            pattern->Draped = (*drapedBits)[i];
        if (arrangementMatrices != nullptr && i < arrangementMatrices->size())
            pattern->PlacementMatrix = (*arrangementMatrices)[i];
        if (arrangements != nullptr && i < arrangements->size())
            pattern->arrangement = (*arrangements)[i];
    }
    return true;
}

void ClothController::ApplyRecordedFrame(bool perPatternLayout, qint32 count, const vec3* from, const vec3* to, float t)
{
    if (perPatternLayout) {
        qint32 j = 0;
        for (Pattern* pattern : patterns) {
            if (pattern == nullptr)
                continue;
            for (quint32 v = 0; v < pattern->GetVertexCount() && HasPosition(*pattern, v); ++v, ++j) {
                if (j < count)
                    SetPatternPosition(*pattern, v, Between(from[j], to[j], t));
            }
        }
    } else {
        if (representativeVertices.empty())
            BuildRepresentativeVertexMap(representativeVertices, false);
        for (const auto& [key, index] : representativeVertices) {
            if (index < 0 || index >= count || key.first < 0 || static_cast<std::size_t>(key.first) >= patterns.size())
                continue;
            Pattern* pattern = patterns[static_cast<std::size_t>(key.first)];
            const auto v = static_cast<std::size_t>(key.second);
            if (pattern != nullptr && HasPosition(*pattern, v))
                SetPatternPosition(*pattern, v, Between(from[index], to[index], t));
        }
    }
    PushAllPatternPositionsToSolver();
    ResetState();
}

void ClothController::OnAnimationApplied(int matchClass, float distance)
{
    InteractiveMesh::OnAnimationApplied(matchClass, distance);
    ResetState();
    // A button is drawn and exported by its placement matrix, which only a solver step derived
    // from its mesh: without this it stayed where the last step left it, off the frame's cloth.
    FollowButtonsOnCloth();
    // The window draws the render shapes, not the patterns' positions: without this a played frame
    // would be in the garment but never on the screen.
    UpdatePatternShapes(patterns);
}

} // namespace Velira
