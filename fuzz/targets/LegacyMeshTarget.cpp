/*
 * Hands arbitrary bytes to the mesh reader for legacy blocks and checks the mesh it accepts. The
 * first byte of an input is the version and the rest is the block: OldMeshBlockInput builds that
 * layout and OldMeshBlockStream takes it apart, so both must change together.
 */
#include "FuzzTarget.h"

#include "engine/scene/mesh/Mesh.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace Velira;

namespace VeliraFuzz {

// The version travels as one byte, so only 0 to 255 can be told apart.
QByteArray OldMeshBlockInput(int version, const QByteArray& block)
{
    return QByteArray(1, static_cast<char>(version)) + block;
}

// Empty input has no version byte and would make size - 1 wrap round, so it gives an empty File,
// which the caller has to test.
File OldMeshBlockStream(const std::uint8_t* data, std::size_t size)
{
    return size == 0 ? File() : StreamOver(data + 1, size - 1);
}

// Nothing writes these blocks any more: they are laid out as the old files had them.
void WriteOldMeshBlocks(std::vector<QByteArray>& blocks)
{
    // The text form goes first and the binary form second; WriteSeeds picks them by index.
    blocks.push_back("VertexCount: 4\n0 0 0 \n10 0 0 \n10 10 0 \n0 10 0 \n\nTriangleCount: 2\n0 1 2 \n0 2 3 \n\n");
    std::string raw;
    const auto put = [&raw](const void* p, std::size_t n) { raw.append(static_cast<const char*>(p), n); };
    const std::uint32_t vertices = 4, triangles = 2;
    const float coordinates[12] = {0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};
    const std::uint32_t corners[6] = {0, 1, 2, 0, 2, 3};
    put(&vertices, sizeof vertices);
    put(coordinates, sizeof coordinates);
    put(&triangles, sizeof triangles);
    put(corners, sizeof corners);
    blocks.push_back(QByteArray(raw.data(), static_cast<qsizetype>(raw.size())));
}

namespace LegacyMeshTarget {
namespace {

bool Run(const std::uint8_t* data, std::size_t size)
{
    File stream = OldMeshBlockStream(data, size);
    Velira::Mesh mesh;
    // The stream is tested first: it is empty when size is 0, so data[0] is read only when that
    // byte exists.
    if (!stream || !mesh.ReadLegacyBlock(stream.get(), data[0]))
        return false;
    // An accepted block holds finite coordinates and corners that name its vertices.
    for (const Velira::vec3& p : mesh.positions) {
        if (!Velira::IsFinite(p))
            OracleFailed("legacy_mesh", "a coordinate is not finite");
    }
    for (std::uint32_t corner : mesh.triangleIndices) {
        // Corners count from 0: with 4 vertices, 3 passes and 4 is reported.
        if (corner >= mesh.vertexCount)
            OracleFailed("legacy_mesh", "a corner lies past the vertices");
    }
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    std::vector<QByteArray> blocks;
    WriteOldMeshBlocks(blocks);
    seeds.push_back(OldMeshBlockInput(49, blocks[0]));
    seeds.push_back(OldMeshBlockInput(60, blocks[1]));
}

} // namespace
} // namespace LegacyMeshTarget

const Target kLegacyMesh = {"legacy_mesh", LegacyMeshTarget::Run, LegacyMeshTarget::WriteSeeds};

} // namespace VeliraFuzz
