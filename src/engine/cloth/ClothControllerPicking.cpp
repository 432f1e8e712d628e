/*
 * Turns a hit on the rendered cloth into a picked mesh vertex and keeps vertices still in the
 * solver while a tool works on them. A pick enters through PickOnMesh or OnClothPicked, which
 * finds the pattern from its MatMesh, maps the render vertex to a mesh vertex and then, by tool
 * and hold key, releases old holds before it sets new ones. A hold lives in two places that change
 * together: the pattern's FixedVertexFlags and the solver's constraintCodes, reached through
 * patterns.LookupIndex. The selection is kept per pattern in selectedVertices, while the last pick
 * sits in the controller with -1 for none.
 */
#include "engine/cloth/ClothController.h"

#include "engine/cloth/ClothShape.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/Assert.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/shape/MatShape.h"

#include <map>

namespace Velira {

namespace detail_clothcontrollerpicking {

// The 3D tools that edit single cloth vertices: 13 and 14 drag the selection, 15 and 16 select.
bool IsClothVertexTool(int tool)
{
    return tool >= 13 && tool <= 16;
}

constexpr int kHoldKey = 87; // W: a pick then leaves the held vertices alone

// A shape that is no ClothShape counts as one-sided, because the cast then gives null.
bool IsTwoSidedShape(const Pattern& pattern)
{
    const auto* shape =
        pattern.matShape != nullptr ? dynamic_cast<const ClothShape*>(pattern.matShape->GetShape()) : nullptr;
    return shape != nullptr && shape->IsTwoSided();
}

// The first vertex of the pattern's render shape that stands for the mesh vertex; -1 for none.
qint32 RenderVertexOf(const Pattern& pattern, qint32 vertex)
{
    const Shape* shape = pattern.matShape != nullptr ? pattern.matShape->GetShape() : nullptr;
    // A negative vertex has to stop here: cast to quint32 in the loop, -1 would turn into
    // 4294967295 and be compared like a real index.
    if (shape == nullptr || !shape->clothVertexMap || vertex < 0)
        return -1;
    // The map leads from render vertex to mesh vertex, so the way back is a search. With a map of
    // 0, 1, 1, 2 the mesh vertex 1 gives render vertex 1, the first of its two copies.
    for (quint32 r = 0; r < shape->GetVertexCount(); ++r) {
        if (shape->clothVertexMap[r] == static_cast<quint32>(vertex))
            return static_cast<qint32>(r);
    }
    return -1;
}

} // namespace detail_clothcontrollerpicking

using namespace detail_clothcontrollerpicking;

// Takes any index, so callers can pass on a key or a failed lookup of -1 unchecked; the result is
// null then, and also where the list itself holds null.
Pattern* ClothController::PatternAtIndex(qint32 index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < patterns.size() ? patterns[static_cast<std::size_t>(index)]
                                                                           : nullptr;
}

// ---- Selection and pick state ----------------------------------------------------------------------

void ClothController::ClearPickedVertices()
{
    // Empties the vertex selection of the patterns along with the last pick, so a caller that only
    // wants the pick forgotten loses the selection too.
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->ClearVertexSelection();
    }
    pickedMeshOwner = -1;
    pickedTriangle = -1;
    pickHit[0] = pickHit[1] = 0.f;
    pickedPattern = -1;
    pickedVertex = -1;
}

void ClothController::SelectAllChalkShapes()
{
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        // Base lines and point markers share the list; only the chalk kind is chalk.
        for (DummyShape2D* shape : pattern->DummyShapes)
            if (shape != nullptr && shape->dummyType == 4)
                shape->Select();
    }
}

void ClothController::SelectVertex(const VertexKey& key)
{
    Pattern* pattern = PatternAtIndex(key.first);
    if (pattern == nullptr)
        return;
    // Outside tools 13 to 16 the new vertex replaces the selection, but only that of its own
    // pattern; the other patterns keep theirs.
    if (!IsClothVertexTool(IPatternHost::Get().GetCurrent3DTool()))
        pattern->selectedVertices.clear();
    pattern->selectedVertices.insert(key.second);
    pickedPattern = key.first;
    pickedVertex = key.second;
}

void ClothController::DeselectVertex(const VertexKey& key)
{
    // The last pick stays as it is, even when it names the vertex erased here.
    if (Pattern* pattern = PatternAtIndex(key.first))
        pattern->selectedVertices.erase(key.second);
}

void ClothController::AddVerticesToSelection(const VertexSet& keys)
{
    // Grouped first so that each pattern gets its vertices in one call: the keys (0, 4), (0, 7)
    // and (2, 1) become {4, 7} for pattern 0 and {1} for pattern 2.
    std::map<qint32, std::set<qint32>> byPattern;
    for (const VertexKey& key : keys)
        byPattern[key.first].insert(key.second);
    for (const auto& [index, vertices] : byPattern) {
        if (Pattern* pattern = PatternAtIndex(index))
            pattern->AddToVertexSelection(vertices);
    }
}

void ClothController::SetVertexSelection(const VertexSet& keys)
{
    // Patterns that no key names must be emptied as well, or their old vertices would stay
    // selected beside the new ones.
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->selectedVertices.clear();
    }
    AddVerticesToSelection(keys);
}

void ClothController::GetSelectedVertices(VertexSet& keys) const
{
    keys.clear();
    for (const Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->CollectSelectedVertices(keys);
    }
}

bool ClothController::HasSelectedVertices() const
{
    for (const Pattern* pattern : patterns) {
        if (pattern != nullptr && !pattern->selectedVertices.empty())
            return true;
    }
    return false;
}

void ClothController::FilterVerticesByPin(bool keepPinned, VertexSet& keys) const
{
    for (auto it = keys.begin(); it != keys.end();) {
        // erase hands back the next key; stepping on from an erased iterator would be undefined,
        // hence the two branches.
        if (IsVertexPinnedInWeldedGroup(*it) != keepPinned)
            it = keys.erase(it);
        else
            ++it;
    }
}

// ---- Holding ----------------------------------------------------------------------------------------

void ClothController::HoldVertex(const VertexKey& picked)
{
    Pattern* pattern = PatternAtIndex(picked.first);
    if (pattern == nullptr)
        return;
    // A button is picked on its head style's shape: hold the button vertex placed nearest to it.
    const VertexKey key =
        pattern->IsButtonHead() ? static_cast<const ButtonHead*>(pattern)->FindNearestVertex(picked) : picked;
    // A button head that finds no near vertex ends the hold quietly, while a negative vertex on
    // another pattern goes on to the assert.
    if (key.second < 0 && pattern->IsButtonHead())
        return;
    const qint32 vertex = key.second;
    if (!vlAssert(vertex >= 0 && static_cast<quint32>(vertex) < pattern->GetVertexCount(), __FILE__, __LINE__))
        return;
    // The flag is set before the solver is looked at, so it marks the hold even when the key has
    // no solver vertex and the function returns early below.
    if (static_cast<std::size_t>(vertex) < pattern->FixedVertexFlags.size())
        pattern->FixedVertexFlags[static_cast<std::size_t>(vertex)] = 1;
    const qint32 solverVertex = patterns.LookupIndex(key);
    if (solverVertex < 0 || state.constraintCodes.empty() || static_cast<uint32_t>(solverVertex) >= vertexCount ||
        static_cast<std::size_t>(solverVertex) >= state.constraintCodes.size())
        return;
    state.constraintCodes[static_cast<std::size_t>(solverVertex)] = ConstraintCode::Fixed;
    if (static_cast<std::size_t>(solverVertex) < state.vertexRecords.size())
        state.vertexRecords[static_cast<std::size_t>(solverVertex)].contactBody = nullptr;
    ResetVertex(static_cast<uint32_t>(solverVertex), false);
}

void ClothController::HoldSelectedVertices()
{
    VertexSet keys;
    GetSelectedVertices(keys);
    for (const VertexKey& key : keys)
        HoldVertex(key);
}

void ClothController::ReleaseHeldVertices()
{
    // Guards only the constraint codes; the pattern flags are cleared without a ready solver too.
    const bool solverReady = IsSolverReady() && !state.constraintCodes.empty();
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr || pattern->GetVertexCount() == 0)
            continue;
        // The loop below reads one flag per vertex without a range check, so a flag list that is
        // too short rules out the whole pattern.
        if (!vlAssert(pattern->FixedVertexFlags.size() >= pattern->GetVertexCount(), __FILE__, __LINE__))
            continue;
        const auto patternIndex = static_cast<qint32>(p);
        for (quint32 v = 0; v < pattern->GetVertexCount(); ++v) {
            if (pattern->FixedVertexFlags[v] == 0)
                continue;
            // Cleared before IsVertexFixed is asked, so that the answer cannot rest on this hold.
            // A vertex that is still reported as fixed keeps its constraint code.
            pattern->FixedVertexFlags[v] = 0;
            const VertexKey key{patternIndex, static_cast<qint32>(v)};
            if (!solverReady || IsVertexFixed(key.first, key.second, true, true))
                continue;
            const qint32 solverVertex = patterns.LookupIndex(key);
            if (solverVertex < 0 || static_cast<uint32_t>(solverVertex) >= vertexCount ||
                static_cast<std::size_t>(solverVertex) >= state.constraintCodes.size())
                continue;
            state.constraintCodes[static_cast<std::size_t>(solverVertex)] = ConstraintCode::Free;
            if (static_cast<std::size_t>(solverVertex) < state.vertexRecords.size())
                state.vertexRecords[static_cast<std::size_t>(solverVertex)].contactBody = nullptr;
        }
    }
}

// ---- Picking ----------------------------------------------------------------------------------------

void ClothController::OnClothPicked(MatMesh* matMesh, qint32 face, const float weights[2], qint32 renderVertex)
{
    // A miss forgets the pick but returns before the release below, so vertices held by an earlier
    // pick stay held.
    if (face < 0 || renderVertex < 0) {
        pickedMeshOwner = -1;
        pickedTriangle = -1;
        pickedPattern = -1;
        pickedVertex = -1;
        return;
    }
    const IPatternHost& host = IPatternHost::Get();
    const bool holdKeyDown = host.IsKeyHeld(kHoldKey);
    // A mesh that belongs to no pattern trips the assert and leaves the earlier pick unchanged.
    const qint32 index = IndexOfPatternByMatMesh(matMesh);
    if (!vlAssert(index >= 0, __FILE__, __LINE__))
        return;
    Pattern& pattern = *patterns[static_cast<std::size_t>(index)];
    pickedMeshOwner = index;
    pickedTriangle = face;
    pickHit[0] = weights[0];
    pickHit[1] = weights[1];
    const Shape* shape = pattern.matShape != nullptr ? pattern.matShape->GetShape() : nullptr;
    // The hit names a render vertex, while holding and selecting work with mesh vertices, so the
    // number is translated before it is stored.
    if (shape != nullptr && shape->clothVertexMap && static_cast<quint32>(renderVertex) < shape->GetVertexCount()) {
        pickedPattern = index;
        pickedVertex = static_cast<qint32>(shape->clothVertexMap[static_cast<std::size_t>(renderVertex)]);
    }
    if (!holdKeyDown) {
        const int tool = host.GetCurrent3DTool();
        const bool dragsSelection = tool == 13 || tool == 14;
        // Tools 15 and 16 leave the holds alone. For the others the release must come first, since
        // it clears every hold, including any set just before it. Tools 13 and 14 then hold the
        // whole selection, and the picked vertex is held with any of these tools.
        if (tool != 15 && tool != 16) {
            ReleaseHeldVertices();
            if (dragsSelection)
                HoldSelectedVertices();
            if (pickedPattern >= 0 && pickedVertex >= 0)
                HoldVertex({pickedPattern, pickedVertex});
        }
    }
    // Kept for every tool and with the hold key down as well, since only the holding depends on
    // those two.
    pattern.PickedPoint = {face, weights[0], weights[1]};
}

void ClothController::PickOnMesh(qint32 patternIndex, qint32 triangle, const float weights[2], qint32 vertex)
{
    Pattern* pattern = PatternAtIndex(patternIndex);
    MatMesh* front = pattern != nullptr && pattern->matShape != nullptr ? pattern->GetMatMesh(0) : nullptr;
    // OnClothPicked expects a render vertex and maps it back itself. With a map of 0, 1, 1, 2 the
    // mesh vertex 2 goes in as render vertex 3 and comes out as 2 again.
    const qint32 renderVertex = pattern != nullptr ? RenderVertexOf(*pattern, vertex) : -1;
    if (front == nullptr || triangle < 0 || renderVertex < 0) {
        // Without a render shape there is no simulation to hold the vertex in.
        pickedPattern = patternIndex;
        pickedVertex = vertex;
        return;
    }
    OnClothPicked(front, triangle, weights, renderVertex);
}

// ---- Lookups ----------------------------------------------------------------------------------------

qint32 ClothController::IndexOfPatternByMatMesh(const MatMesh* matMesh) const
{
    if (matMesh == nullptr)
        return -1;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr || pattern->matShape == nullptr)
            continue;
        // A two-sided shape that is not curved is compared by its meshes 0, 1 and 2, any other by
        // mesh 0 alone; a mesh that turns out null trips the assert below.
        const int meshes = IsTwoSidedShape(*pattern) && !IsCurved(pattern) ? 3 : 1;
        for (int side = 0; side < meshes; ++side) {
            const MatMesh* mesh = pattern->GetMatMesh(side);
            // Leaves only the loop over the sides; the search goes on with the next pattern.
            if (!vlAssert(mesh != nullptr, __FILE__, __LINE__))
                break;
            if (mesh == matMesh)
                return static_cast<qint32>(p);
        }
    }
    return -1;
}

Pattern* ClothController::GetPatternByMatMesh(const MatMesh* matMesh) const
{
    return PatternAtIndex(IndexOfPatternByMatMesh(matMesh));
}

qint32 ClothController::IndexOfPatternByMatShape(const MatShape* matShape) const
{
    // Null has to be turned away here, because a pattern without a render shape has a null
    // matShape and would match it.
    if (matShape == nullptr)
        return -1;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        if (patterns[p] != nullptr && patterns[p]->matShape == matShape)
            return static_cast<qint32>(p);
    }
    return -1;
}

} // namespace Velira
