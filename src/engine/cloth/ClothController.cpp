/*
 * Ties the pattern pieces, seams, pins and avatar bodies of a garment to one cloth solver. Pieces
 * and solver number their vertices separately; the index maps in patterns translate between them,
 * and IsSolverReady tells whether they still fit the pieces' meshes. Pins are marked as flags on
 * the pieces first and then written into the solver's constraint state. Changes to seams or bodies
 * go through ClearSimulationData, which drops the solver data and the maps, so work that needs the
 * solver checks for readiness. Other code reaches the controller through the slots that
 * RegisterLinks fills.
 */
#include "engine/cloth/ClothController.h"
#include "engine/cloth/PatternPins.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/IAvatarTapes.h"
#include "engine/pattern/line/IMeasurePath.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/line/PinList.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/seam/SeamLinePair.h"

#include <limits>

namespace Velira {

namespace detail_clothcontroller {

// A vertex outside the flag list counts as not flagged, so a piece without such a list needs no
// special case.
template <typename Flags>
bool FlagAt(const Flags& flags, qint32 vertex)
{
    return vertex >= 0 && static_cast<std::size_t>(vertex) < flags.size() &&
           flags[static_cast<std::size_t>(vertex)] != 0;
}

// Both seam lines lie on patterns; their selection states are reported.
bool PairPatterns(SeamLinePair& pair, Pattern*& a, Pattern*& b)
{
    // Both outputs are written even when the result is false, and either may then be null.
    a = pair.first.shape != nullptr ? pair.first.shape->GetPattern() : nullptr;
    b = pair.second.shape != nullptr ? pair.second.shape->GetPattern() : nullptr;
    return a != nullptr && b != nullptr;
}

} // namespace detail_clothcontroller

using namespace detail_clothcontroller;

// The pins' view of the controller. Its GetPatternList answers a reference where the pattern
// pieces' link answers a pointer, so it cannot be a base of the controller itself.
class ClothController::PinItems : public IClothPinItems
{
public:
    explicit PinItems(ClothController& owner) : controller(owner) {}

    void SelectItemsCarryingPin(const Pin& pin) override { controller.SelectItemsCarryingPin(pin); }
    PatternList& GetPatternList() override { return controller.patterns; }
    void GetSelectedPins(std::vector<Element*>& pins) override { controller.GetSelectedPins(pins); }
    void CollectPinsOfGroup(int patternIndex, qint32 groupId, std::vector<Pin*>& pins) override
    {
        controller.CollectPinsOfGroup(patternIndex, groupId, pins);
    }
    void CreatePinsAtVertices(const VertexSet& vertices) override { controller.CreatePinsAtVertices(vertices); }
    void RemovePinsAtVertices(const VertexSet& vertices) override { controller.RemovePinsAtVertices(vertices); }
    void TogglePinsAtVertices(const VertexSet& vertices) override { controller.TogglePinsAtVertices(vertices); }
    void TransformVertices(const Matrix4& matrix, const VertexSet& vertices) override
    {
        controller.TransformVertices(matrix, vertices);
    }
    void SetLastPickedVertex(qint32 patternIndex, qint32 vertex) override
    {
        controller.pickedPattern = patternIndex;
        controller.pickedVertex = vertex;
    }
    std::pair<qint32, qint32> GetLastPickedVertex() const override
    {
        return {controller.pickedPattern, controller.pickedVertex};
    }
    void PickOnMesh(qint32 patternIndex, qint32 triangle, const float* weights, qint32 vertex) override
    {
        controller.PickOnMesh(patternIndex, triangle, weights, vertex);
    }

private:
    // The controller owns this object through pinItems, so the reference holds for as long as the
    // object lives.
    ClothController& controller;
};

// Gives an empty controller that registers no links; InitializeFromItems does that once there are
// pieces to serve.
ClothController::ClothController() : pinItems(std::make_unique<PinItems>(*this))
{
    Initialize();
}

ClothController::ClothController(const ClothItems& items, const std::vector<Mesh*>& bodies,
                                 const ClothControllerDisplayState& displayState)
    : pinItems(std::make_unique<PinItems>(*this))
{
    Initialize();
    c0Texture = std::make_unique<Texture>(GetAssetFolderPath() + QStringLiteral("Preferences/c0.png"), QString());
    // Simulating stays off (Initialize): only switching it on starts the cloth, and records its
    // shape for undo.
    InitializeFromItems(items, bodies, displayState);
}

// The registered source is a function that is asked on each call, so the answer follows a change
// of the current controller. Null when no source is registered.
ClothController* ClothController::Current()
{
    const CurrentClothSource source = Services::Get<CurrentClothSource>();
    return source != nullptr ? source() : nullptr;
}

ClothController::~ClothController()
{
    // The links go first, so that nothing can reach the controller through Services while its
    // pieces are being released.
    UnregisterLinks();
    ReleaseRenderShapes();
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        // Weld and contact groups name vertices by their piece's index in this controller's list,
        // which means nothing once the list is gone.
        pattern->SeamWeldGroups.clear();
        pattern->SeamContactGroups.clear();
        // A piece may have been taken over by another controller in the meantime; that
        // controller's back pointer must stay.
        if (pattern->clothController == this)
            pattern->clothController = nullptr;
    }
    // The patterns and pairs are released, not deleted: the library deletes those nobody holds.
    ClothItems::Clear(true);
    PurgeLibrary(false);
    PurgeLibrary(true);
}

void ClothController::RegisterLinks()
{
    Services::Set<IPatternClothLink>(this);
    Services::Set<ISeamSolver>(this);
    Services::Set<IClothSimulation>(this);
    Services::Set<IClothPinItems>(pinItems.get());
    Services::Set<IPrintTextureHost>(this);
}

// Mirrors RegisterLinks slot by slot. A link added there has to be released here as well, or its
// slot would keep a pointer to a destroyed controller.
void ClothController::UnregisterLinks()
{
    Services::Release<IPatternClothLink>(this);
    Services::Release<ISeamSolver>(this);
    Services::Release<IClothSimulation>(this);
    Services::Release<IClothPinItems>(pinItems.get());
    Services::Release<IPrintTextureHost>(this);
}

void ClothController::Initialize()
{
    type = ElementType::ClothController;
    name = QStringLiteral("Cloth Controller");
    patterns.clear();
    patterns.vertexIndexMap.clear();
    patterns.triangleIndexMap.clear();
    seamLinePairs.clear();
    seamLinePairs.loaded = false;
    mergedGraphValid = false;
    // -1 stands for nothing picked, since 0 is a valid piece, vertex and triangle index.
    pickedPattern = pickedVertex = pickedMeshOwner = pickedTriangle = -1;
    renderBookkeeping[0] = renderBookkeeping[1] = renderBookkeeping[2] = -1;
    renderBookkeeping[3] = renderBookkeeping[4] = 0;
    rimSegmentCount = 20;
    clothNode = nullptr;
    active = false;
}

// Takes over the given items in place of the present ones and points every piece back to this
// controller. The order matters: the bodies must be in place before pins and tacks are rebound,
// because rebinding searches collisionBodies.
void ClothController::InitializeFromItems(const ClothItems& items, const std::vector<Mesh*>& bodies,
                                          const ClothControllerDisplayState& displayState)
{
    CopyDisplaySwitches(displayState);
    ClothItems::Clear(true);
    AppendAll(items);
    patterns.CopyIndexMapsFrom(items.patterns);
    seamLinePairs.loaded = true;
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->clothController = this;
    }
    RegisterLinks();
    collisionBodies = bodies;
    colliders = bodies;
    ClearSimulationData();
    // ClearSimulationData empties colliders, so the bodies are entered again.
    colliders = bodies;
    // The index maps are empty at this point, so the solver is not ready and the pins are only
    // marked on the pieces.
    UpdatePinnedVertices();
    RebindAvatarTacks();
}

// ---- Queries ----------------------------------------------------------------------------------

bool ClothController::IsCurved(const Pattern* pattern)
{
    return pattern != nullptr && pattern->IsCurved();
}

// The maps are valid only for the meshes they were built from. If a piece is meshed again and goes
// from 120 to 150 vertices, its count no longer equals the stored one and the solver counts as not
// ready until it is set up again. A null piece counts as having 0 vertices.
bool ClothController::IsSolverReady() const
{
    if (positions.empty() || patterns.vertexIndexMap.empty() || patterns.triangleIndexMap.empty() ||
        solverPieceVertexCounts.size() != patterns.size())
        return false;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        if ((patterns[p] != nullptr ? patterns[p]->GetVertexCount() : 0u) != solverPieceVertexCounts[p])
            return false;
    }
    return true;
}

uint32_t ClothController::GetVertexCount() const
{
    uint32_t count = 0;
    for (const Pattern* pattern : patterns) {
        if (pattern != nullptr)
            count += pattern->GetVertexCount();
    }
    return count;
}

qint32 ClothController::CountPatternTriangles(const std::vector<Pattern*>& list)
{
    qint32 count = 0;
    for (const Pattern* pattern : list) {
        if (pattern != nullptr)
            count += static_cast<qint32>(pattern->GetTriangleCount());
    }
    return count;
}

// Reports whether a vertex, or one welded to it, is held in place. The two switches choose whether
// held and pinned flags count; the inactive flag counts regardless. False while the solver is not
// ready, for an index outside the pieces and for a button head.
bool ClothController::IsVertexFixed(qint32 patternIndex, qint32 vertexIndex, bool includeHeld, bool includePinned) const
{
    if (!IsSolverReady() || patternIndex < 0 || static_cast<std::size_t>(patternIndex) >= patterns.size())
        return false;
    const Pattern* pattern = patterns[static_cast<std::size_t>(patternIndex)];
    if (pattern == nullptr || pattern->IsButtonHead())
        return false;
    auto fixedItself = [&](const Pattern& p, qint32 v) {
        return (includeHeld && FlagAt(p.FixedVertexFlags, v)) || (includePinned && FlagAt(p.PinnedVertexFlags, v)) ||
               FlagAt(p.InactiveVertexFlags, v);
    };
    if (fixedItself(*pattern, vertexIndex))
        return true;
    // A vertex outside any weld has only its own flags to go by.
    if (pattern->SeamWeldGroups.empty() || vertexIndex < 0 ||
        static_cast<std::size_t>(vertexIndex) >= pattern->SeamWeldGroups.size() ||
        pattern->SeamWeldGroups[static_cast<std::size_t>(vertexIndex)].empty())
        return false;
    // The members are read from the entry of the weld's representative, not from the vertex's own.
    // If vertex 4 of piece 0 is welded to vertex 9 of piece 2 and only the latter is pinned, the
    // former is reported as fixed too.
    const VertexKey representative = pattern->GetSeamWeldRepresentative({patternIndex, vertexIndex});
    const Pattern* owner = patterns[static_cast<std::size_t>(representative.first)];
    if (owner == nullptr || static_cast<std::size_t>(representative.second) >= owner->SeamWeldGroups.size())
        return false;
    for (const VertexKey& member : owner->SeamWeldGroups[static_cast<std::size_t>(representative.second)]) {
        if (member.first < 0 || static_cast<std::size_t>(member.first) >= patterns.size())
            continue;
        const Pattern* memberPattern = patterns[static_cast<std::size_t>(member.first)];
        if (memberPattern != nullptr && fixedItself(*memberPattern, member.second))
            return true;
    }
    return false;
}

// Appends to the list without emptying it first, so a caller can gather from several sources.
void ClothController::GetSelectedPins(std::vector<Element*>& pins) const
{
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        ForEachPatternPin(*pattern, [&](Pin& pin) {
            if (pin.IsSelected())
                pins.push_back(&pin);
        });
    }
}

// Matches by id rather than by address, so different pin objects that share an id are all
// selected.
void ClothController::SelectItemsCarryingPin(const Pin& pin)
{
    std::vector<Pin*> carriers;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        ForEachPatternPin(*pattern, [&](Pin& candidate) {
            if (candidate.id == pin.id)
                carriers.push_back(&candidate);
        });
    }
    // Selecting starts only after the search is complete, so nothing that Select changes can
    // disturb the walk over the pins.
    for (Pin* carrier : carriers)
        carrier->Select();
}

// Appends the piece's pins of the group first, then those on the lines of its internal shapes. An
// index without a piece adds nothing.
void ClothController::CollectPinsOfGroup(int patternIndex, qint32 groupId, std::vector<Pin*>& pins)
{
    if (patternIndex < 0 || static_cast<std::size_t>(patternIndex) >= patterns.size() ||
        patterns[static_cast<std::size_t>(patternIndex)] == nullptr)
        return;
    Pattern& pattern = *patterns[static_cast<std::size_t>(patternIndex)];
    ForEachPatternPin(pattern, [&](Pin& pin) {
        if (pin.groupId == groupId)
            pins.push_back(&pin);
    });
    for (Shape2D* shape : pattern.InternalShapes) {
        if (shape == nullptr)
            continue;
        for (Line* line : shape->m_LineList) {
            for (Pin* pin : line->m_Pins) {
                if (pin != nullptr && pin->groupId == groupId)
                    pins.push_back(pin);
            }
        }
    }
}

// ---- Pins and avatar tacks -----------------------------------------------------------------------

void ClothController::PinVertex(qint32 patternIndex, qint32 vertexIndex)
{
    // Pinning has two halves: the flag on the piece, which outlasts the solver data, and the
    // constraint in the solver, which is set only if the vertex is there. Without a solver the
    // first half alone is done, and ApplyPinsToSolver can write the constraint later from the
    // flag.
    if (patternIndex < 0 || static_cast<std::size_t>(patternIndex) >= patterns.size())
        return;
    Pattern* pattern = patterns[static_cast<std::size_t>(patternIndex)];
    if (pattern == nullptr)
        return;
    // A piece without a flag list skips the flag but can still have its solver vertex fixed.
    if (!pattern->PinnedVertexFlags.empty()) {
        if (!vlAssert(vertexIndex >= 0 && static_cast<quint32>(vertexIndex) < pattern->GetVertexCount() &&
                          static_cast<std::size_t>(vertexIndex) < pattern->PinnedVertexFlags.size(),
                      __FILE__, __LINE__))
            return;
        pattern->PinnedVertexFlags[static_cast<std::size_t>(vertexIndex)] = 1;
    }
    // Negative when the vertex is not in the index map, for instance after ClearSimulationData.
    const qint32 solverVertex = patterns.LookupIndex({patternIndex, vertexIndex});
    if (solverVertex < 0 || state.constraintCodes.empty() || static_cast<uint32_t>(solverVertex) >= vertexCount)
        return;
    state.constraintCodes[static_cast<std::size_t>(solverVertex)] = ConstraintCode::Fixed;
    // A fixed vertex is tied to a place and no longer to a body, so an earlier contact must not
    // linger in its record.
    if (static_cast<std::size_t>(solverVertex) < state.vertexRecords.size())
        state.vertexRecords[static_cast<std::size_t>(solverVertex)].contactBody = nullptr;
    ResetVertex(static_cast<uint32_t>(solverVertex), false);
}

// Ties a cloth vertex to a point on an avatar body, given by a triangle and three weights. The
// vertex is flagged as pinned even if the solver does not know it yet; only the attachment itself
// needs a solver vertex.
void ClothController::AttachPinToBody(qint32 patternIndex, qint32 vertexIndex, const Pin& pin)
{
    if (pin.meshIndex < 0 || static_cast<std::size_t>(pin.meshIndex) >= colliders.size())
        return;
    // The triangle and vertex counts stored in the pin identify the mesh it was made on. In a body
    // with other counts the same triangle number would be another place, so the pin is left alone.
    Mesh* body = colliders[static_cast<std::size_t>(pin.meshIndex)];
    if (body == nullptr || static_cast<qint32>(body->triangleCount) != pin.meshTriangleCount ||
        static_cast<qint32>(body->vertexCount) != pin.meshVertexCount || pin.triangleIndex < 0 ||
        static_cast<uint32_t>(pin.triangleIndex) >= body->triangleCount)
        return;
    if (patternIndex < 0 || static_cast<std::size_t>(patternIndex) >= patterns.size())
        return;
    Pattern* pattern = patterns[static_cast<std::size_t>(patternIndex)];
    if (pattern != nullptr && !pattern->PinnedVertexFlags.empty()) {
        if (!vlAssert(vertexIndex >= 0 && static_cast<std::size_t>(vertexIndex) < pattern->PinnedVertexFlags.size(),
                      __FILE__, __LINE__))
            return;
        pattern->PinnedVertexFlags[static_cast<std::size_t>(vertexIndex)] = 1;
    }
    const qint32 solverVertex = patterns.LookupIndex({patternIndex, vertexIndex});
    if (solverVertex < 0)
        return;
    const float weights[3] = {pin.weights.x, pin.weights.y, pin.weights.z};
    AttachVertexToBody(body, solverVertex, static_cast<uint32_t>(pin.triangleIndex), weights);
}

// Rebuilds the solver's constraints from the flags and pins of all pieces. The flags of every
// piece must be up to date beforehand, because a weld can make a vertex fixed through a flag on
// another piece.
void ClothController::ApplyPinsToSolver()
{
    // Releasing everything first also frees vertices whose pin has been removed since the last
    // call.
    ReleasePinnedVertices();
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr)
            continue;
        const auto patternIndex = static_cast<qint32>(p);
        for (quint32 v = 0; v < pattern->GetVertexCount(); ++v) {
            // Asks for held and pinned vertices alike, including those fixed only through a weld.
            if (!IsVertexFixed(patternIndex, static_cast<qint32>(v), true, true))
                continue;
            const qint32 solverVertex = patterns.LookupIndex({patternIndex, static_cast<qint32>(v)});
            if (solverVertex < 0)
                continue;
            if (!vlAssert(static_cast<std::size_t>(solverVertex) < state.constraintCodes.size(), __FILE__, __LINE__))
                return;
            state.constraintCodes[static_cast<std::size_t>(solverVertex)] = ConstraintCode::Fixed;
            if (static_cast<std::size_t>(solverVertex) < state.vertexRecords.size())
                state.vertexRecords[static_cast<std::size_t>(solverVertex)].contactBody = nullptr;
            ResetVertex(static_cast<uint32_t>(solverVertex), false);
        }
        // Runs after the piece's fixed vertices: an attached pin's vertex carries the pinned flag
        // and was fixed above, so its attachment to the body has to be written last.
        ForEachPatternPin(*pattern, [&](Pin& pin) {
            if (pin.attached)
                AttachPinToBody(patternIndex, pin.vertexIndex, pin);
        });
    }
}

// Derives the pinned flags afresh from the pins, puts kept vertices back to their saved places and
// finds the bodies of attached pins again. All pieces are finished before the solver is touched,
// since welds read the flags of other pieces.
void ClothController::UpdatePinnedVertices()
{
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            std::fill(pattern->PinnedVertexFlags.begin(), pattern->PinnedVertexFlags.end(), 0);
    }
    const std::vector<Mesh*> bodies = collisionBodies;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        ForEachPatternPin(*pattern, [&](Pin& pin) {
            const auto v = static_cast<std::size_t>(pin.vertexIndex);
            // Positions are stored as three floats per vertex, so vertex v needs entries up to 3 *
            // v + 2. The sign is tested first because a negative index turns into a huge unsigned
            // v.
            const bool inMesh = pin.vertexIndex >= 0 && 3 * v + 2 < pattern->positions3D.size();
            if (pin.keepPosition && inMesh) {
                pattern->positions3D[3 * v] = pin.savedPosition.x;
                pattern->positions3D[3 * v + 1] = pin.savedPosition.y;
                pattern->positions3D[3 * v + 2] = pin.savedPosition.z;
            }
            // The saved position is a one-time request; without this the vertex would jump back to
            // it at each later update.
            pin.keepPosition = false;
            if (pin.vertexIndex >= 0 && v < pattern->PinnedVertexFlags.size())
                pattern->PinnedVertexFlags[v] = 1;
            // Measured after the restore above, so the search for the body compares with the place
            // where the pin really sits.
            if (pin.attached && inMesh) {
                const vec3 target(pattern->positions3D[3 * v], pattern->positions3D[3 * v + 1],
                                  pattern->positions3D[3 * v + 2]);
                RebindBodyIndex(bodies, pin.meshIndex, pin.meshTriangleCount, pin.meshVertexCount, pin.triangleIndex,
                                pin.weights, target);
            }
        });
    }
    if (IsSolverReady())
        ApplyPinsToSolver();
}

// Finds the body a stored point belongs to after the list of bodies has changed. An index that
// still names a mesh with the right counts is kept; otherwise the matching body whose point lies
// nearest to target is chosen. If none matches, the index keeps its old value.
void ClothController::RebindBodyIndex(const std::vector<Mesh*>& bodies, qint32& bodyIndex, qint32 triangleCount,
                                      qint32 vertexCount, qint32 triangle, const vec3& weights, const vec3& target)
{
    // Equal counts stand for the same mesh. For a pin made on a mesh of 800 triangles, a body of
    // 500 is passed over, while two bodies of 800 with equal vertex counts are told apart by
    // distance.
    auto matches = [&](const Mesh* body) {
        return body != nullptr && static_cast<qint32>(body->triangleCount) == triangleCount &&
               static_cast<qint32>(body->vertexCount) == vertexCount && triangle >= 0 &&
               static_cast<qint32>(body->triangleCount) > triangle;
    };
    if (bodyIndex >= 0 && static_cast<std::size_t>(bodyIndex) < bodies.size() &&
        matches(bodies[static_cast<std::size_t>(bodyIndex)]))
        return;
    float best = std::numeric_limits<float>::max();
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        if (!matches(bodies[b]))
            continue;
        const vec3 point = bodies[b]->GetPointOnTriangle(triangle, weights.x, weights.y, weights.z);
        // Squared distances order the same way as distances, so no root is needed. On a tie the
        // earlier body stays.
        const float distance = LengthSquared(point - target);
        if (distance < best) {
            best = distance;
            bodyIndex = static_cast<qint32>(b);
        }
    }
}

// The counterpart of RebindBodyIndex for measuring tapes. It does not keep an index that still
// fits but looks for the nearest tape each time; without a suitable tape the index stays.
void ClothController::RebindTapeIndex(const std::vector<const IMeasurePath*>& tapes, qint32& tapeIndex,
                                      qint32 pointCount, qint32 segment, float parameter, const vec3& target)
{
    float best = std::numeric_limits<float>::max();
    for (std::size_t t = 0; t < tapes.size(); ++t) {
        const IMeasurePath* tape = tapes[t];
        // Segment s runs from point s to point s + 1, so a tape of 5 points has segments 0 to 3,
        // and segment 4 is refused because 5 <= 4 + 1.
        if (tape == nullptr || tape->CountDistinctPoints() != pointCount || pointCount <= segment + 1)
            continue;
        const float distance = LengthSquared(tape->GetPathPoint(segment, parameter) - target);
        if (distance < best) {
            best = distance;
            tapeIndex = static_cast<qint32>(t);
        }
    }
}

// Finds the tape or body of each tack end again by its distance from the cloth end it is paired
// with. It needs the pieces' 3D meshes and collisionBodies to be in place.
void ClothController::RebindAvatarTacks()
{
    const std::vector<const IMeasurePath*> tapes = IAvatarTapes::Collect();
    const std::vector<Mesh*> bodies = collisionBodies;
    for (Basting* basting : bastings) {
        auto* tack = dynamic_cast<TackOnAvatar*>(basting);
        if (tack == nullptr)
            continue;
        // The ends are paired by position, and surplus ends of the longer list have no partner to
        // measure against.
        for (std::size_t k = 0; k < std::min(tack->avatarEnds.size(), tack->patternEnds.size()); ++k) {
            const ParametricPoint& cloth = tack->patternEnds[k];
            // Without a valid triangle on an active piece there is no cloth point to compare with,
            // so the stored index is left as it is.
            if (cloth.pattern == nullptr || cloth.pattern->IsDeactivated() || cloth.triangleIndex < 0 ||
                static_cast<quint32>(cloth.triangleIndex) >= cloth.pattern->GetTriangleCount())
                continue;
            const vec3 target = cloth.pattern->GetMeshPoint3D(cloth.triangleIndex, cloth.weights);
            // A reference, so the rebinding below writes the new index straight into the tack.
            SolidParametricPoint& avatar = tack->avatarEnds[k];
            if (avatar.onAvatar)
                RebindTapeIndex(tapes, avatar.measureIndex, avatar.measurePointCount, avatar.segmentIndex,
                                avatar.segmentFraction, target);
            else
                RebindBodyIndex(bodies, avatar.meshIndex, avatar.meshTriangleCount, avatar.meshVertexCount,
                                avatar.triangleIndex, avatar.weights, target);
        }
    }
}

// Takes a body out of the list and keeps the body numbers of attached pins in step. A body that is
// not in the list changes nothing, not even the simulation data.
void ClothController::RemoveCollisionBody(Mesh* body)
{
    // Searches from the back, so of several equal entries the last one is removed.
    const auto last = std::find(collisionBodies.rbegin(), collisionBodies.rend(), body);
    if (collisionBodies.empty() || last == collisionBodies.rend())
        return;
    // Turns the reverse iterator into a forward index: with three bodies and a match in the last,
    // rend - last is 3 and the index 2.
    const auto removed = static_cast<qint32>(collisionBodies.rend() - last - 1);
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        // Removing body 1 detaches the pins on it and moves pins on body 2 to number 1, while pins
        // on body 0 stay.
        ForEachPatternPin(*pattern, [&](Pin& pin) {
            if (!pin.attached)
                return;
            if (pin.meshIndex == removed)
                pin.attached = false;
            else if (pin.meshIndex > removed)
                --pin.meshIndex;
        });
    }
    collisionBodies.erase(collisionBodies.begin() + removed);
    RemoveCollider(body);
    ClearSimulationData();
}

// ---- Rest mesh and solver mesh refresh ---------------------------------------------------------------

uint32_t ClothController::CountRestVertices() const
{
    // Counts by the same split as BuildRestMesh: flat pieces by their entries in the index map,
    // curved pieces by their whole 2D mesh as long as they are active or frozen.
    uint32_t count = 0;
    for (const auto& [key, solverVertex] : patterns.vertexIndexMap) {
        if (key.first >= 0 && static_cast<std::size_t>(key.first) < patterns.size() &&
            !IsCurved(patterns[static_cast<std::size_t>(key.first)]))
            ++count;
    }
    for (const Pattern* pattern : patterns) {
        if (IsCurved(pattern) && (pattern->IsActive() || pattern->IsFrozen()))
            count += static_cast<uint32_t>(pattern->positions.size());
    }
    return count;
}

// Builds the flat rest shape of the cloth: the 2D points of the pieces, and for each solver
// triangle the three rest points at its corners. Flat pieces come first in the order of the index
// map, then the curved ones. The rest vertices therefore have a numbering of their own, which need
// not equal the solver's.
void ClothController::BuildRestMesh(std::vector<vec3>& rest, std::vector<uint32_t>& triangles,
                                    std::vector<float>* grainAngles) const
{
    rest.clear();
    if (grainAngles != nullptr)
        grainAngles->clear();
    // Leads from a piece and its 2D vertex to the place in rest, and is filled completely before
    // the triangles look their corners up.
    std::map<VertexKey, uint32_t> restIndex;
    for (const auto& [key, solverVertex] : patterns.vertexIndexMap) {
        if (key.first < 0 || static_cast<std::size_t>(key.first) >= patterns.size())
            continue;
        const Pattern* pattern = patterns[static_cast<std::size_t>(key.first)];
        if (pattern == nullptr || IsCurved(pattern) || key.second < 0 ||
            static_cast<std::size_t>(key.second) >= pattern->positions.size())
            continue;
        restIndex[key] = static_cast<uint32_t>(rest.size());
        const vec2& p = pattern->positions[static_cast<std::size_t>(key.second)];
        rest.emplace_back(p.x, p.y, 1.f);
        if (grainAngles != nullptr) {
            // The grain angle combines the piece's rotation in the layout with its own grain. If
            // the up axis points to 120 degrees and grainAngle is 350, the sum 120 - 90 + 350 =
            // 380 becomes 20.
            const vec2 up = pattern->GetGlobalMatrix().TransformVector(vec2(0.f, 1.f));
            float angle = GetAngle2D(up.x, up.y) - 90.f + pattern->grainAngle;
            angle = std::fmod(angle, 360.f);
            // fmod keeps the sign of its argument, so -30 stays -30 and needs a full turn added to
            // become 330.
            grainAngles->push_back(angle < 0.f ? angle + 360.f : angle);
        }
    }
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const Pattern* pattern = patterns[p];
        if (!IsCurved(pattern) || !(pattern->IsActive() || pattern->IsFrozen()))
            continue;
        for (std::size_t v = 0; v < pattern->positions.size(); ++v) {
            restIndex[{static_cast<qint32>(p), static_cast<qint32>(v)}] = static_cast<uint32_t>(rest.size());
            rest.emplace_back(pattern->positions[v].x, pattern->positions[v].y, 1.f);
            // Curved pieces carry no grain here; the zero keeps the list as long as rest, one
            // angle per vertex.
            if (grainAngles != nullptr)
                grainAngles->push_back(0.f);
        }
    }
    // Solver triangles are numbered densely from 0, one per entry of the triangle map.
    triangles.assign(3 * patterns.triangleIndexMap.size(), 0);
    for (const auto& [key, solverTriangle] : patterns.triangleIndexMap) {
        const Pattern* pattern = patterns[static_cast<std::size_t>(key.first)];
        // The corners of the triangle in the pattern's 2D mesh, whose points the rest vertices are:
        // a curved piece numbers its 2D mesh apart from its 3D one (a button's is unfolded triangle
        // by triangle), so its 3D corners would take the rest shape of other triangles.
        const std::vector<quint32>& corners =
            IsCurved(pattern) && pattern->Mesh2D::triangles.size() == pattern->GetTriangleIndices().size()
                ? pattern->Mesh2D::triangles
                : pattern->GetTriangleIndices();
        // key.second is the triangle's number within its piece, while the mapped value is its
        // number in the solver; the first finds the corners, the second the place to write them.
        const auto at = 3 * static_cast<std::size_t>(key.second);
        if (solverTriangle < 0 || 3 * static_cast<std::size_t>(solverTriangle) + 2 >= triangles.size() ||
            at + 2 >= corners.size())
            continue;
        for (int k = 0; k < 3; ++k) {
            const auto found =
                restIndex.find({key.first, static_cast<qint32>(corners[at + static_cast<std::size_t>(k)])});
            if (!vlAssert(found != restIndex.end(), __FILE__, __LINE__))
                return;
            triangles[3 * static_cast<std::size_t>(solverTriangle) + static_cast<std::size_t>(k)] = found->second;
        }
    }
}

void ClothController::UpdateSolverMesh()
{
    // Without a ready solver there are no positions that could be matched to the pieces, so
    // nothing is rebuilt.
    if (!IsSolverReady() || CountRestVertices() == 0 || triangleCount == 0)
        return;
    // The solver derives its springs, triangle frames and wing coefficients from the rest shape
    // while it is built, so a new 2D layout is handed over by building it again from the patterns,
    // which first take over the solver's positions.
    PullSolverPositions(patterns);
    SetUpSimulation();
}

// Lets a curved piece keep its bent form when the solver is built again. The first call records
// the present fold of its wings; later calls find storedBends filled and write those folds back as
// the rest folds of the new wings.
void ClothController::RestoreCurvedPatternBending()
{
    for (Pattern* pattern : patterns) {
        auto* curved = dynamic_cast<CurvedPattern*>(pattern);
        if (curved == nullptr || !curved->IsActive() || !curved->keepBending)
            continue;
        if (curved->storedBends.empty()) {
            if (!vlAssert(!curved->wingIndices.empty(), __FILE__, __LINE__))
                continue;
            for (qint32 wing : curved->wingIndices) {
                if (wing >= 0 && static_cast<std::size_t>(wing) < elements.bendingWings.size())
                    curved->storedBends.push_back(CurrentFold(elements.bendingWings[static_cast<std::size_t>(wing)]));
            }
        }
        // Wings and stored folds are paired by position, and the shorter list sets the end.
        for (std::size_t k = 0; k < curved->wingIndices.size() && k < curved->storedBends.size(); ++k) {
            const qint32 wing = curved->wingIndices[k];
            if (wing >= 0 && static_cast<std::size_t>(wing) < elements.bendingWings.size())
                elements.bendingWings[static_cast<std::size_t>(wing)].restFold = curved->storedBends[k];
        }
    }
}

void ClothController::ApplyLineSpringProperties()
{
    // A spring's elastic flag is the mark of the line along it.
    for (DeforTarvicSpring& spring : elements.springs)
        spring.elastic = false;
    std::vector<Pattern*> simulated;
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr && !pattern->IsDeactivated())
            simulated.push_back(pattern);
    }
    // Every piece and internal shape is reset before the first one applies its springs, so no
    // reset can undo what another line has just set.
    for (Pattern* pattern : simulated) {
        pattern->ResetLineSprings();
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr)
                shape->ResetLineSprings();
        }
    }
    // Lines reach the spring table through GetSpringTable, which answers only for the current
    // controller. For another one the pass ends after the reset.
    if (Current() != this || elements.springs.empty())
        return;
    for (Pattern* pattern : simulated) {
        pattern->ApplyLineSprings();
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr)
                shape->ApplyLineSprings();
        }
    }
}

void ClothController::ResetState()
{
    // Hides the solver's own ResetState, so that a call through the controller does nothing while
    // the pieces and the solver data do not fit together.
    if (IsSolverReady())
        DeforTarvic::ResetState();
}

// ---- Seam merging and discarding -------------------------------------------------------------------

void ClothController::ResetSimulation(bool evenOpen)
{
    // Engages the activated pairs whose seam is no longer open, or all activated ones with
    // evenOpen. Pairs that are not activated keep their state.
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr && pair->activate && (evenOpen || !IsSeamStillOpen(*pair)))
            pair->engaged = true;
    }
    // The simulation data was made with the former seam state, so it is dropped and the next
    // set-up starts from the new one.
    ClearSimulationData();
}

void ClothController::UnmergeAllSeams()
{
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr)
            pair->engaged = false;
    }
    ClearSimulationData();
}

// Releases the seams between a selected and an unselected piece. With A selected and B not, the
// seam A-B is released, while seams within the selection or wholly outside it stay.
void ClothController::UnmergeSeamsAcrossSelection()
{
    bool changed = false;
    for (SeamLinePair* pair : seamLinePairs) {
        Pattern* a = nullptr;
        Pattern* b = nullptr;
        if (pair == nullptr || !PairPatterns(*pair, a, b) || a->IsSelected() == b->IsSelected())
            continue;
        if (pair->engaged) {
            pair->engaged = false;
            changed = true;
        }
    }
    // Clearing costs the whole solver state, so it is done only if a seam was really engaged
    // before.
    if (changed)
        ClearSimulationData();
}

// Reaches further than UnmergeSeamsAcrossSelection: one selected piece is enough, so seams between
// two selected pieces are released too. The data is cleared as soon as a pair qualifies, even if
// it was not engaged.
void ClothController::UnmergeSeamsOfSelection()
{
    bool any = false;
    for (SeamLinePair* pair : seamLinePairs) {
        Pattern* a = nullptr;
        Pattern* b = nullptr;
        if (pair == nullptr || !PairPatterns(*pair, a, b) || !(a->IsSelected() || b->IsSelected()))
            continue;
        pair->engaged = false;
        any = true;
    }
    if (any)
        ClearSimulationData();
}

// Drops everything derived from the pieces for the solver. With the maps empty, IsSolverReady is
// false, and the methods that test it do nothing until the next set-up. The pinned flags on the
// pieces are not reset here.
void ClothController::ClearSimulationData()
{
    DeforTarvic::Clear();
    ClearCollisionData(true);
    stepPrepared = false;
    FreeArrays();
    // Only the solver's list is emptied; collisionBodies stays, so a caller that needs the
    // colliders has to enter them again.
    colliders.clear();
    parameters = DeforTarvicProperty();
    patterns.vertexIndexMap.clear();
    patterns.triangleIndexMap.clear();
    solverPieceVertexCounts.clear();
    // Weld groups belong to the solver mesh just dropped, and IsVertexFixed would otherwise follow
    // outdated ones after the next set-up.
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->SeamWeldGroups.clear();
    }
}

// ---- The pattern pieces' and the seams' links ---------------------------------------------------------

DeforTarvic* ClothController::GetSolver()
{
    // Asks only for positions, which is less than IsSolverReady: the solver is returned even when
    // a piece has been meshed again since the set-up.
    return positions.empty() ? nullptr : this;
}

// Null for a piece of another controller, because its spring numbers would point at unrelated
// entries of this table. The table is the solver's own, so changes through the pointer take effect
// directly.
std::vector<DeforTarvicSpring>* ClothController::GetSpringTable(const Pattern& pattern)
{
    if (Current() != this || pattern.clothController != this || elements.springs.empty())
        return nullptr;
    return &elements.springs;
}

std::vector<BendingWing>* ClothController::GetBendingTable()
{
    // Wing numbers kept by the pieces fit the table only while the meshes are unchanged, hence the
    // full readiness test.
    return IsSolverReady() ? &elements.bendingWings : nullptr;
}

// Gives the size without the readiness test, so a count above zero does not mean that
// GetBendingTable returns a table.
int ClothController::GetBendingEntryCount() const
{
    return static_cast<int>(elements.bendingWings.size());
}

// Sets the fold at which the wing is at rest. An entry outside the table is ignored, so a number
// from before a rebuild cannot write beyond its end.
void ClothController::SetBendingFoldValue(int entry, float foldValue)
{
    if (entry >= 0 && static_cast<std::size_t>(entry) < elements.bendingWings.size())
        elements.bendingWings[static_cast<std::size_t>(entry)].restFold = foldValue;
}

// Changes the wing's bendScale and leaves its rest fold alone, with the same range rule as
// SetBendingFoldValue.
void ClothController::SetBendingScale(int entry, float scale)
{
    if (entry >= 0 && static_cast<std::size_t>(entry) < elements.bendingWings.size())
        elements.bendingWings[static_cast<std::size_t>(entry)].bendScale = scale;
}

} // namespace Velira
