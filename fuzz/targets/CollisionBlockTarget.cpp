#include "FuzzTarget.h"

#include "engine/solver/InteractiveMesh.h"

using namespace Velira;

namespace VeliraFuzz {

namespace CollisionBlockTarget {
namespace {

bool Run(const std::uint8_t* data, std::size_t size)
{
    File stream = OldMeshBlockStream(data, size);
    Velira::InteractiveMesh mesh;
    if (!stream || !mesh.ReadOldBlock(stream.get(), data[0], 1))
        return false;
    // What the file's coordinates feed first: the broad phase of the intersection pass.
    mesh.BuildIntersectionGrid();
    mesh.FindIntersections(mesh);
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    std::vector<QByteArray> blocks;
    WriteOldMeshBlocks(blocks);
    // Versions 23 to 25 follow the text mesh with the collision thicknesses of its vertices, edges
    // and triangles.
    seeds.push_back(
        OldMeshBlockInput(24, blocks[0] + "InteractiveMesh\n1 1 1 1 \n0.5 0.5 0.5 0.5 0.5 \n2 2 \n/InteractiveMesh\n"));
    seeds.push_back(OldMeshBlockInput(30, blocks[0]));
    seeds.push_back(OldMeshBlockInput(60, blocks[1]));
}

} // namespace
} // namespace CollisionBlockTarget

const Target kCollisionBlock = {"collision_block", CollisionBlockTarget::Run, CollisionBlockTarget::WriteSeeds};

} // namespace VeliraFuzz
