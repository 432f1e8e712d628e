// The solver's own state as garment streams before version 200 kept it: the collision mesh, then
// per vertex its constraint code, the vertex, edge and triangle records, the bending elements and
// the springs. Binary from version 50, text before.
#include "engine/solver/DeforTarvic.h"

#include "engine/core/util/BinaryRecord.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace Velira {

namespace OldSolverStateDetail {

// Reads and drops count bytes; a stream that ends first fails.
bool Skip(std::FILE* file, std::uint64_t count)
{
    // Reading in pieces keeps the buffer small: 10000 bytes go as 4096, 4096 and 1808. Unlike a
    // seek, a read shows at once that the stream has ended early.
    std::array<char, 4096> scratch{};
    while (count > 0) {
        const std::size_t part = count < scratch.size() ? std::size_t(count) : scratch.size();
        if (std::fread(scratch.data(), 1, part, file) != part)
            return false;
        count -= part;
    }
    return true;
}

template <class T>
bool Raw(std::FILE* file, T& value)
{
    return BinaryRecord::Read(file, value);
}

// The keyword at the stream's position, white space before and after it passed over.
bool Keyword(std::FILE* file, const char* keyword)
{
    // The end marker is written only if the whole keyword matched, and it is not counted in the
    // return value of fscanf, so a value still at -1 is the sign of failure. The keyword becomes
    // part of the format and must not contain a percent sign.
    int end = -1;
    const std::string format = std::string(" ") + keyword + " %n";
    std::fscanf(file, format.c_str(), &end);
    return end >= 0;
}

bool Int(std::FILE* file, int32_t& value)
{
    // fscanf returns the number of values converted, and a negative value at the end of the
    // stream, so only exactly 1 is success.
    return std::fscanf(file, "%d", &value) == 1;
}

bool Float(std::FILE* file, float& value)
{
    return std::fscanf(file, "%f", &value) == 1;
}

// Stops at the first value that cannot be read; those before it have already been overwritten.
bool Floats(std::FILE* file, float* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!Float(file, values[i]))
            return false;
    }
    return true;
}

// A count of the text form: every record of the list takes at least bytes characters.
bool TextCount(std::FILE* file, const char* keyword, uint64_t bytes, int32_t& count)
{
    // The order matters: a negative count is refused before the cast, which would make it huge,
    // and the size check comes before the caller sizes a list by the count.
    return Keyword(file, keyword) && Int(file, count) && count >= 0 &&
           BinaryRecord::Fits(file, static_cast<uint64_t>(count), bytes);
}

// A number that matches no known code also becomes Free, so a damaged file cannot bring in an
// undefined code.
ConstraintCode StoredCode(int32_t code)
{
    // Only fixed vertices keep their code: contacts are found again.
    return code == static_cast<int32_t>(ConstraintCode::Fixed) ? ConstraintCode::Fixed : ConstraintCode::Free;
}

// Sizes records to count and reads each in turn; false at the first record that cannot be read.
template <class Record, class ReadOne>
bool ReadEach(std::vector<Record>& records, std::size_t count, ReadOne readOne)
{
    // Default records come first, so a field that the file's version does not hold keeps its
    // default. After a failure the list keeps its full size with the rest unread, and the caller
    // must discard it.
    records.assign(count, Record());
    return std::all_of(records.begin(), records.end(), readOne);
}

// The order of the reads is the file layout. Friction is present from version 66, buckling
// stiffness from 67 and pressure from 73.
bool ReadBinaryTriangle(std::FILE* file, int version, DeforTarvicTriangle& t)
{
    float buckling = 0.0f;
    if (!Raw(file, t.restArea) || !Raw(file, t.density) || !Raw(file, t.stretchWeft) || !Raw(file, t.stretchWarp) ||
        !Raw(file, t.shear) || !Raw(file, t.internalDamping) || !Raw(file, t.shrinkageWeft) ||
        !Raw(file, t.shrinkageWarp) || !Raw(file, buckling) || !Raw(file, t.layerCode) || !Raw(file, t.restFrame) ||
        !Raw(file, t.edgeSprings))
        return false;
    // The file holds one ratio for both directions, so weft and warp receive the same value.
    t.bucklingRatioWeft = t.bucklingRatioWarp = buckling;
    if (version >= 66 && !Raw(file, t.friction))
        return false;
    if (version >= 67) {
        float stiffness = 0.0f;
        if (!Raw(file, stiffness))
            return false;
        t.bucklingStiffnessWeft = t.bucklingStiffnessWarp = stiffness;
    }
    return version < 73 || Raw(file, t.pressure);
}

// Must agree with ReadBinaryTriangle. The 68 bytes are nine floats, the layer code, four frame
// floats and three edge springs; version 70 adds friction and stiffness for 76, and version 73
// reaches 80.
std::uint64_t BinaryTriangleBytes(int version)
{
    return 68 + (version >= 66 ? 4 : 0) + (version >= 67 ? 4 : 0) + (version >= 73 ? 4 : 0);
}

// Both leading floats are present in every binary version and must be read to stay in step, but
// the first counts only from version 67 and the second from 68. Before that the defaults stand.
bool ReadBinaryWing(std::FILE* file, int version, BendingWing& w)
{
    float first = 0.0f;
    float second = 0.0f;
    if (!Raw(file, first) || !Raw(file, second))
        return false;
    if (version >= 67)
        w.bendScale = first;
    if (version >= 68)
        w.warpRatio = second;
    unsigned char flipped = 0;
    if (!Raw(file, w.restFold) || !Raw(file, w.tipA) || !Raw(file, w.tipB) || !Raw(file, w.hingeA) ||
        !Raw(file, w.hingeB) || !Raw(file, w.triangleA) || !Raw(file, w.triangleB) || !Raw(file, w.edgeSprings) ||
        !Raw(file, w.tipSpring) || !Raw(file, w.coefficients) || !Raw(file, flipped))
        return false;
    w.flipped = flipped != 0;
    return true;
}

// Two leading floats, the rest fold, six vertex and triangle indices, six spring indices, thirteen
// coefficients and the flag byte: 113 bytes, in step with ReadBinaryWing.
constexpr std::uint64_t kBinaryWingBytes = 8 + 4 + 6 * 4 + 6 * 4 + 13 * 4 + 1;
constexpr std::uint64_t kBinarySpringBytes = 33;

// The layout grew with the version: the area alone before 20, five values for 20 and 21, then nine
// and the layer code. Four frame values always follow.
bool ReadTextTriangle(std::FILE* file, int version, DeforTarvicTriangle& t)
{
    float skipped[3] = {};
    if (version < 20) {
        if (!Float(file, t.restArea))
            return false;
    } else {
        // Version 22 added damping, shrinkage, buckling and the layer code to the first five.
        const bool full = version >= 22;
        float values[9] = {};
        if (!Floats(file, values, full ? 9 : 5) || (full && !Int(file, t.layerCode)))
            return false;
        t.restArea = values[0];
        t.density = values[1];
        t.stretchWeft = values[2];
        t.stretchWarp = values[3];
        t.shear = values[4];
        if (full) {
            t.internalDamping = values[5];
            t.shrinkageWeft = values[6];
            t.shrinkageWarp = values[7];
            t.bucklingRatioWeft = t.bucklingRatioWarp = values[8];
        }
    }
    if (!Floats(file, t.restFrame, 4))
        return false;
    // Up to version 22 three more numbers end the record and are dropped. Version 23 has nothing
    // here, and edge springs are stored from 24 on.
    if (version <= 22)
        return Floats(file, skipped, 3);
    if (version >= 24) {
        // Read as signed and then cast, so a stored -1 becomes the largest unsigned index.
        for (uint32_t& spring : t.edgeSprings) {
            int32_t value = 0;
            if (!Int(file, value))
                return false;
            spring = static_cast<uint32_t>(value);
        }
    }
    return true;
}

bool ReadTextWing(std::FILE* file, int version, BendingWing& w)
{
    // From version 20 three floats lead the record and only the third is kept; older files leave
    // the rest fold at its default.
    if (version >= 20) {
        float values[3] = {};
        if (!Floats(file, values, 3))
            return false;
        w.restFold = values[2];
    }
    // Entries 0 to 5 are the tips, hinges and triangles, 6 to 10 the edge springs, and 11 the tip
    // spring.
    int32_t indices[12] = {};
    for (int32_t& index : indices) {
        if (!Int(file, index))
            return false;
    }
    w.tipA = static_cast<uint32_t>(indices[0]);
    w.tipB = static_cast<uint32_t>(indices[1]);
    w.hingeA = static_cast<uint32_t>(indices[2]);
    w.hingeB = static_cast<uint32_t>(indices[3]);
    w.triangleA = static_cast<uint32_t>(indices[4]);
    w.triangleB = static_cast<uint32_t>(indices[5]);
    for (int i = 0; i < 5; ++i)
        w.edgeSprings[i] = static_cast<uint32_t>(indices[6 + i]);
    w.tipSpring = static_cast<uint32_t>(indices[11]);
    int32_t flipped = 0;
    if (!Floats(file, w.coefficients, 13) || !Int(file, flipped))
        return false;
    w.flipped = flipped != 0;
    // These files kept the coefficients a hundred times larger.
    if (version <= 36) {
        // A stored 25 becomes 0.25. From version 37 on the values are used as read.
        for (float& c : w.coefficients)
            c *= 0.01f;
    }
    return true;
}

} // namespace OldSolverStateDetail

// Only the pointers to the bodies are taken over, so the meshes must live as long as the solver
// uses them. Returns true only if the collision mesh and the whole state were read.
bool DeforTarvic::ReadSolverState(std::FILE* file, int version, const std::vector<Mesh*>& bodies,
                                  const DeforTarvicProperty& settings, int threadCount)
{
    Clear();
    Reset();
    colliders = bodies;
    CopyParameters(settings);
    // The collision mesh has to come first: both state readers size their lists by its vertex,
    // edge and triangle counts. The chain stops at the first failure, and a null file is never
    // touched.
    const bool read = file != nullptr && ReadOldBlock(file, version, threadCount) &&
                      (version >= 50 ? ReadBinaryState(file, version) : ReadTextState(file, version));
    // A reader that fails leaves lists partly filled. They are dropped and the counts set to zero,
    // so that no later loop runs over them.
    if (!read) {
        Clear();
        ClearCollisionData(true);
        FreeArrays();
        vertexCount = 0;
        triangleCount = 0;
    }
    return read;
}

// Returns false at the first part that does not fit or cannot be read and leaves the cleaning up
// to ReadSolverState. Sizes are checked before the lists are allocated, so a damaged count cannot
// ask for a huge one.
bool DeforTarvic::ReadBinaryState(std::FILE* file, int version)
{
    using namespace OldSolverStateDetail;
    const uint32_t n = vertexCount;
    // Per vertex the code and 12 bytes not kept, then 4 bytes of its record; 4 bytes per edge.
    if (!BinaryRecord::Fits(file, n, 20) || !BinaryRecord::Fits(file, edgeCount, 4))
        return false;
    state.constraintCodes.assign(n, ConstraintCode::Free);
    // Contact normals are not in the stream; they start at zero, as contacts are found again.
    state.contactNormals.assign(n, vec3());
    for (ConstraintCode& code : state.constraintCodes) {
        int32_t stored = 0;
        if (!Raw(file, stored) || !Skip(file, 12))
            return false;
        code = StoredCode(stored);
    }
    state.vertexRecords.assign(n, DeforTarvicVertex());
    // The stored vertex and edge records are passed over only to reach the triangles; the vertex
    // records keep their defaults.
    if (!Skip(file, 4 * std::uint64_t(n)) || !Skip(file, 4 * std::uint64_t(edgeCount)))
        return false;

    if (!BinaryRecord::Fits(file, triangleCount, BinaryTriangleBytes(version)))
        return false;
    if (!ReadEach(elements.triangleRecords, triangleCount,
                  [&](DeforTarvicTriangle& triangle) { return ReadBinaryTriangle(file, version, triangle); }))
        return false;

    uint32_t wings = 0;
    if (!Raw(file, wings) || !BinaryRecord::Fits(file, wings, kBinaryWingBytes))
        return false;
    if (!ReadEach(elements.bendingWings, wings, [&](BendingWing& wing) { return ReadBinaryWing(file, version, wing); }))
        return false;

    int32_t springs = 0;
    // This count is signed, unlike that of the bending elements, so a negative one must be refused
    // before it is cast.
    if (!Raw(file, springs) || springs < 0 || !BinaryRecord::Fits(file, uint64_t(springs), kBinarySpringBytes))
        return false;
    return ReadEach(elements.springs, std::size_t(springs),
                    [&](DeforTarvicSpring& spring) { return spring.Read(file, version); });
}

// The text sections come in a fixed order, each behind its keyword, and a missing keyword fails
// the read. Values no longer used are still parsed, because the next read starts where the last
// one stopped.
bool DeforTarvic::ReadTextState(std::FILE* file, int version)
{
    using namespace OldSolverStateDetail;
    const uint32_t n = vertexCount;
    state.constraintCodes.assign(n, ConstraintCode::Free);
    state.contactNormals.assign(n, vec3());
    if (!Keyword(file, "Constraint:"))
        return false;
    for (ConstraintCode& code : state.constraintCodes) {
        int32_t stored = 0;
        int32_t ignored = 0;
        float skipped[2] = {};
        if (!Int(file, stored) || !Int(file, ignored) || !Floats(file, skipped, 2))
            return false;
        code = StoredCode(stored);
    }

    state.vertexRecords.assign(n, DeforTarvicVertex());
    if (!Keyword(file, "DeforTarvicVertex:"))
        return false;
    for (uint32_t v = 0; v < n; ++v) {
        float ignored = 0.0f;
        int32_t alsoIgnored = 0;
        // The second number of a vertex exists from version 22 on; asking for it in an older file
        // would take the first number of the next vertex.
        if (!Float(file, ignored) || (version > 21 && !Int(file, alsoIgnored)))
            return false;
    }
    if (version >= 22) {
        if (!Keyword(file, "DeforTarvicEdge:"))
            return false;
        for (uint32_t e = 0; e < edgeCount; ++e) {
            int32_t ignored = 0;
            if (!Int(file, ignored))
                return false;
        }
    }

    if (!Keyword(file, "DeforTarvicTriangle:"))
        return false;
    elements.triangleRecords.assign(triangleCount, DeforTarvicTriangle());
    for (uint32_t t = 0; t < triangleCount; ++t) {
        DeforTarvicTriangle& triangle = elements.triangleRecords[t];
        if (!ReadTextTriangle(file, version, triangle))
            return false;
        // These files numbered the edge springs as the collision mesh numbers its edges.
        if (version <= 23) {
            // For these versions ReadTextTriangle leaves the edge springs unset, so they are
            // copied from the collision mesh, whose triangles must already be in place.
            for (int k = 0; k < 3; ++k)
                triangle.edgeSprings[k] = triangleInfo[t].edges[k];
        }
    }

    int32_t wings = 0;
    // A text bending element holds at least 25 numbers of two characters.
    if (!TextCount(file, "BendingWingCount:", 50, wings))
        return false;
    if (!ReadEach(elements.bendingWings, std::size_t(wings),
                  [&](BendingWing& wing) { return ReadTextWing(file, version, wing); }))
        return false;

    int32_t springs = 0;
    // Read only to move past it to the springs; the number is not used.
    int32_t seamSprings = 0;
    // A text spring holds at least six numbers of two characters.
    if (!TextCount(file, "SpringCount:", 12, springs) || !Keyword(file, "SeamSpringCount:") || !Int(file, seamSprings))
        return false;
    return ReadEach(elements.springs, std::size_t(springs),
                    [&](DeforTarvicSpring& spring) { return spring.Read(file, version); });
}

} // namespace Velira
