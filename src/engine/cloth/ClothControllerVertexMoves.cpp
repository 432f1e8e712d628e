// Moving parts of the simulated garment directly: the selected cloth vertices under a transform
// (their welded groups follow), rolling the selection up, and seam fold directions taken from the
// pressed cloth. After every change the solver takes the patterns' positions and the render shapes
// follow.

#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"

#include "engine/cloth/IClothShapeUndo.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/Services.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"

#include <algorithm>

namespace Velira {

namespace detail_clothcontrollervertexmoves {

// The test looks at the vertex's last float, so a cut-off vertex does not pass: with 12 floats,
// vertex 3 ends at index 11 and passes, while vertex 4 would end at 14 and fails. Negative numbers
// are turned away before the cast, which would make them huge.
bool HasVertexPosition(const Pattern& pattern, qint32 vertex)
{
    return vertex >= 0 && 3 * static_cast<std::size_t>(vertex) + 2 < pattern.positions3D.size();
}

// Reads without a range check, so HasVertexPosition has to hold for the vertex first.
vec3 VertexPositionOf(const Pattern& pattern, qint32 vertex)
{
    const auto at = 3 * static_cast<std::size_t>(vertex);
    return {pattern.positions3D[at], pattern.positions3D[at + 1], pattern.positions3D[at + 2]};
}

void SetVertexPositionOf(Pattern& pattern, qint32 vertex, const vec3& p)
{
    const auto at = 3 * static_cast<std::size_t>(vertex);
    pattern.positions3D[at] = p.x;
    pattern.positions3D[at + 1] = p.y;
    pattern.positions3D[at + 2] = p.z;
}

void TransformVertex(Pattern& pattern, qint32 vertex, const Matrix4& matrix)
{
    if (HasVertexPosition(pattern, vertex))
        SetVertexPositionOf(pattern, vertex, matrix.TransformPoint(VertexPositionOf(pattern, vertex)));
}

bool CarriesPinFlag(const Pattern& pattern, qint32 vertex)
{
    return vertex >= 0 && static_cast<std::size_t>(vertex) < pattern.PinnedVertexFlags.size() &&
           pattern.PinnedVertexFlags[static_cast<std::size_t>(vertex)] != 0;
}

} // namespace detail_clothcontrollervertexmoves

using namespace detail_clothcontrollervertexmoves;

// Works in two passes: first each key's own vertex is transformed, then the welded groups copy the
// result. Copying at once would move a group twice when two of its members are keys: with A and B
// at x = 0 and a shift of 1, A goes to 1 and B is set to 1, then B's own turn takes it to 2.
void ClothController::TransformVertices(const Matrix4& matrix, const VertexSet& keys)
{
    // The keys whose vertex moved on its own (not a button's): their welded groups follow.
    std::vector<VertexKey> moved;
    for (const VertexKey& key : keys) {
        Pattern* pattern = PatternAtIndex(key.first);
        if (pattern == nullptr || !pattern->IsActive())
            continue;
        if (pattern->IsButtonHead()) {
            // A button moves whole.
            for (qint32 v = 0; v < static_cast<qint32>(pattern->GetVertexCount()); ++v)
                TransformVertex(*pattern, v, matrix);
            continue;
        }
        // Only whether a substitute exists matters here; its key is not used. A vertex with its
        // own pin flag skips the search and moves, so a pinned vertex can be dragged while the
        // unpinned ones welded to it wait for the second pass.
        VertexKey substitute;
        // A vertex anchored elsewhere through its welded group stays where the anchor holds it.
        if (!CarriesPinFlag(*pattern, key.second) &&
            (FindWeldedSubstitute(key, substitute) || FindSubstituteOfPinnedGroup(key, substitute)))
            continue;
        TransformVertex(*pattern, key.second, matrix);
        moved.push_back(key);
    }
    MoveButtonsOnMovedTriangles(matrix, keys);
    for (const VertexKey& key : moved) {
        Pattern* pattern = PatternAtIndex(key.first);
        if (pattern->SeamWeldGroups.empty() || !HasVertexPosition(*pattern, key.second) ||
            static_cast<std::size_t>(key.second) >= pattern->SeamWeldGroups.size() ||
            pattern->SeamWeldGroups[static_cast<std::size_t>(key.second)].empty())
            continue;
        // Join leaves the full member list with the representative and lets the other members just
        // name it, so the group is fetched from the representative's pattern.
        const VertexKey representative = pattern->GetSeamWeldRepresentative(key);
        const Pattern* owner = PatternAtIndex(representative.first);
        if (owner == nullptr || representative.second < 0 ||
            static_cast<std::size_t>(representative.second) >= owner->SeamWeldGroups.size())
            continue;
        // Taken as a copy, because the loop may write to this very vertex. Members get this exact
        // position instead of being transformed one by one, so rounding cannot pull the weld
        // apart.
        const vec3 position = VertexPositionOf(*pattern, key.second);
        for (const VertexKey& member : owner->SeamWeldGroups[static_cast<std::size_t>(representative.second)]) {
            Pattern* memberPattern = PatternAtIndex(member.first);
            if (memberPattern != nullptr && HasVertexPosition(*memberPattern, member.second))
                SetVertexPositionOf(*memberPattern, member.second, position);
        }
    }
    // Patterns without a key are pushed too, since a welded member or a button riding along may
    // belong to one of them.
    for (std::size_t p = 0; p < patterns.size(); ++p)
        PushPatternPositionsToSolver(static_cast<qint32>(p), false, true);
    UpdatePatternShapes(patterns);
}

void ClothController::MoveButtonsOnMovedTriangles(const Matrix4& matrix, const VertexSet& keys)
{
    // A button rides on the triangle its first placement point lies in: it goes along when all
    // three corners moved, and stays when only some did.
    for (Pattern* pattern : patterns) {
        auto* button = dynamic_cast<ButtonHead*>(pattern);
        if (button == nullptr || button->placements.empty())
            continue;
        const ButtonPlacementPoint& placement = button->placements.front();
        Pattern* host = placement.point.pattern;
        if (host == nullptr || placement.point.triangleIndex < 0 ||
            static_cast<quint32>(placement.point.triangleIndex) >= host->GetTriangleCount())
            continue;
        const qint32 hostIndex = IndexOfPattern(host);
        if (!vlAssert(hostIndex >= 0, __FILE__, __LINE__))
            continue;
        // The keys are cloth vertices: the triangle's corners come from the cloth's own triangles,
        // which a piece made from an OBJ model keeps apart from its flat ones.
        const std::vector<quint32>& triangles = host->GetTriangleIndices();
        // Triangle t has its corners at 3t to 3t + 2, so triangle 4 reads entries 12 to 14. The
        // list's own length is tested too, before the read.
        const std::size_t corner = 3 * static_cast<std::size_t>(placement.point.triangleIndex);
        if (corner + 2 >= triangles.size())
            continue;
        bool whole = true;
        for (std::size_t k = 0; k < 3 && whole; ++k)
            whole = keys.count({hostIndex, static_cast<qint32>(triangles[corner + k])}) != 0;
        if (!whole)
            continue;
        // While the controller is active the button's posed vertices are moved directly. Otherwise
        // the move goes into the placement matrix, on the left of what is there, and the vertices
        // are derived from it again.
        if (active) {
            for (qint32 v = 0; v < static_cast<qint32>(button->positions3D.size() / 3); ++v)
                TransformVertex(*button, v, matrix);
        } else {
            button->PlacementMatrix = matrix * button->PlacementMatrix;
            button->TransformStyleVertices();
        }
    }
}

void ClothController::RollUpSelectedVertices(const vec3& axis, float angle, const vec3& planeNormal, const vec3& centre)
{
    Matrix4 rotation = Matrix4::Identity();
    RotationMatrix4FromAxisAngle(rotation, angle, axis);
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr || pattern->selectedVertices.empty())
            continue;
        pattern->RollUpSelectedVertices(rotation, planeNormal, centre);
        // Only patterns with a selection are pushed here, each right after its roll; the render
        // shapes follow once, after the loop.
        PushPatternPositionsToSolver(static_cast<qint32>(p), false, true);
    }
    UpdatePatternShapes(patterns);
}

// Appends without clearing the list, so the caller's entries stay and a pattern already among them
// is added again.
void ClothController::GetSelectedPatterns(PatternList& list) const
{
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr && pattern->IsSelected())
            list.push_back(pattern);
    }
}

// Searching the growing list instead of a copy would let a button found earlier serve as the host
// of a later one.
void ClothController::AddButtonsOnPatterns(PatternList& list) const
{
    // Only the entries held when the call began are placement targets.
    const std::vector<Pattern*> targets(list.begin(), list.end());
    for (Pattern* pattern : patterns) {
        auto* button = dynamic_cast<ButtonHead*>(pattern);
        if (button == nullptr)
            continue;
        const Pattern* host = button->GetButtonHostPattern();
        if (host != nullptr && std::find(targets.begin(), targets.end(), host) != targets.end())
            list.push_back(button);
    }
}

// On return, pairs holds the seams between the pattern and one of the others, whichever side each
// lies on; its earlier content is dropped. A seam from the pattern to itself counts only if others
// contains the pattern.
void ClothController::UpdateSeamFoldDirections(const Pattern& pattern, const PatternList& others,
                                               std::vector<SeamLinePair*>& pairs)
{
    pairs.clear();
    const auto holds = [&others](const Pattern* p) {
        return p != nullptr && std::find(others.begin(), others.end(), p) != others.end();
    };
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || !HasWeldableSides(*pair) || pair->first.meshPointIndexes.size() < 2 ||
            pair->second.meshPointIndexes.size() < 2)
            continue;
        const Pattern* a = pair->first.shape != nullptr ? pair->first.shape->GetPattern() : nullptr;
        const Pattern* b = pair->second.shape != nullptr ? pair->second.shape->GetPattern() : nullptr;
        if ((a == &pattern && holds(b)) || (b == &pattern && holds(a)))
            pairs.push_back(pair);
    }
    if (pairs.empty())
        return;
    std::vector<float> oldValues;
    // The old value is read before the detection, which may change it, and the two lists stay in
    // step: oldValues[i] belongs to pairs[i].
    for (SeamLinePair* pair : pairs) {
        oldValues.push_back(pair->foldValue);
        pair->DetectFoldDirection();
    }
    if (IClothShapeUndo* recorder = Services::Get<IClothShapeUndo>())
        recorder->RecordSeamFoldValues(pairs, oldValues);
}

} // namespace Velira
