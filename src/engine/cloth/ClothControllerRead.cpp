// The cloth controller of a garment or project stream: the controller block holds the avatar sizes
// the garment was made on; everything else comes from the item lists read before it. A controller
// read from a stream is never set up: the first simulation step builds the solver.

#include "engine/cloth/ClothController.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"

namespace Velira {

ClothController::ClothController(FILE* file, unsigned int version, const ClothItems& items,
                                 const std::vector<Mesh*>& bodies, const DeforTarvicProperty& properties,
                                 const ClothControllerDisplayState& displayState, bool& readFailed)
    : pinItems(std::make_unique<PinItems>(*this))
{
    Initialize();
    c0Texture = std::make_unique<Texture>(GetAssetFolderPath() + QStringLiteral("Preferences/c0.png"), QString());
    clothNode = nullptr;
    readFailed = !ReadState(file, version, items, bodies, properties, displayState);
}

bool ClothController::ReadOldAvatarSizes(FILE* file, unsigned int version, std::vector<float>& sizes, bool& stored)
{
    sizes.clear();
    stored = false;
    if (file == nullptr || version >= 200)
        return false;
    DeforTarvic scratch;
    if (!scratch.ReadSolverState(file, static_cast<int>(version), {}, DeforTarvicProperty(), 1) ||
        !ReadAvatarSizeBlock(file, version, sizes, stored)) {
        sizes.clear();
        stored = false;
        return false;
    }
    return true;
}

bool ClothController::ReadAvatarSizeBlock(FILE* file, unsigned int version, std::vector<float>& sizes, bool& stored)
{
    sizes.clear();
    stored = false;
    if (version < 65)
        return true;
    quint8 present = 0;
    if (!BinaryRecord::Read(file, present) || present > 1)
        return false;
    if (present == 0)
        return true;
    qint32 count = -1;
    if (!BinaryRecord::Read(file, count) || count < 0 || !BinaryRecord::Fits(file, quint64(count), 4))
        return false;
    sizes.resize(std::size_t(count));
    for (float& size : sizes) {
        if (!BinaryRecord::Read(file, size)) {
            sizes.clear();
            return false;
        }
        // Streams before 93 kept the sizes in centimetres.
        if (version <= 92)
            size *= 10.f;
    }
    stored = true;
    return true;
}

bool ClothController::ReadState(FILE* file, unsigned int version, const ClothItems& items,
                                const std::vector<Mesh*>& bodies, const DeforTarvicProperty& properties,
                                const ClothControllerDisplayState& displayState)
{
    ClothItems::Clear(true);
    Initialize();
    storedAvatarSizes.clear();
    hasStoredAvatarSizes = false;
    CopyDisplaySwitches(displayState);
    // Streams before 200 hold the solver's own state before the stored avatar sizes. It is read
    // for the draped shape it holds, which the pieces take, and to reach the sizes, and then let
    // go: the first step builds the solver anew. A block that cannot be read leaves the garment
    // without stored sizes, as nothing after it is read from such streams. From 200 the solver
    // takes the bodies and the settings only.
    const bool oldStateRead =
        version < 200 && file != nullptr && ReadSolverState(file, static_cast<int>(version), bodies, properties, 1);
    // The draped shape such streams keep is the solver's: the pieces take it below.
    std::vector<vec3> oldStatePositions;
    if (oldStateRead)
        oldStatePositions = positions;
    collisionBodies = bodies;
    ClearSimulationData();
    vertexCount = 0;
    triangleCount = 0;
    colliders = bodies;
    CopyParameters(properties);

    AppendAll(items);
    patterns.CopyIndexMapsFrom(items.patterns);
    seamLinePairs.loaded = true;

    bool read = true;
    if (file != nullptr && version >= 200) {
        read = ReadAvatarSizeBlock(file, version, storedAvatarSizes, hasStoredAvatarSizes);
    } else if (oldStateRead && !ReadAvatarSizeBlock(file, version, storedAvatarSizes, hasStoredAvatarSizes)) {
        storedAvatarSizes.clear();
        hasStoredAvatarSizes = false;
    }

    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->clothController = this;
    }
    RegisterLinks();
    if (version <= 33)
        AssignFoldLines();
    if (version <= 34)
        AssignLineSpringRestLengths();
    // Each piece's vertex takes the position of the solver vertex its record stored for it.
    if (oldStateRead) {
        storedSolverIndices.clear();
        for (const Pattern* pattern : patterns)
            storedSolverIndices.push_back(pattern != nullptr ? pattern->storedSolverIndices : std::vector<qint32>());
        positions.swap(oldStatePositions);
        PullSolverPositionsByStoredIndex();
        positions.swap(oldStatePositions);
        storedSolverIndices.clear();
    }
    UpdatePinnedVertices();
    RebindAvatarTacks();
    patterns.MapLinesToMesh();
    // A seam with bending entries in the solver was sewn when the garment was saved.
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr && pair->firstSolverEntry >= 0)
            pair->engaged = true;
    }
    return read;
}

} // namespace Velira
