#include "FuzzTarget.h"

#include "engine/scene/shape/StlReader.h"

using namespace Velira;

namespace VeliraFuzz {

namespace MeshTextFilesTarget {
namespace {

QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// What the shape builder relies on: polygons of at least three positions, each one that exists.
bool RunStl(const std::uint8_t* data, std::size_t size)
{
    StlReader reader;
    if (!reader.Parse(Bytes(data, size)))
        return false;
    for (const StlGroup& group : reader.mesh.groups) {
        std::size_t corners = 0;
        for (const unsigned int polygon : group.polygonSizes) {
            if (polygon < 3)
                OracleFailed("stl_text", "an accepted facet has fewer than three corners");
            corners += polygon;
        }
        if (corners != group.indices.size() || group.polygonSizes.empty())
            OracleFailed("stl_text", "the facet sizes of an accepted solid do not add up to its corners");
        for (const unsigned int index : group.indices) {
            if (index >= reader.mesh.GetPositionCount())
                OracleFailed("stl_text", "an accepted facet names a position the mesh does not have");
        }
    }
    return true;
}

// Nothing in the program writes ASCII STL: the seeds are laid out as the format describes it.
void WriteStlSeeds(std::vector<QByteArray>& seeds)
{
    seeds.push_back("solid part\n  facet normal 0 0 1\n    outer loop\n      vertex 0 0 0\n      vertex 1 0 0\n"
                    "      vertex 0 1 0\n    endloop\n  endfacet\nendsolid part\n");
    seeds.push_back("solid a\nfacet normal 0 0 -1 outer loop vertex 0 0 1 vertex 0 1 1 vertex 1 1 1 vertex 1 0 1 "
                    "endloop endfacet\nendsolid a\nsolid\nfacet normal 1e0 -0 +0 outer loop vertex 1.5e2 0 0 vertex "
                    "0 2 0 vertex 0 0 3 endloop endfacet\nendsolid\n");
}

} // namespace
} // namespace MeshTextFilesTarget

const Target kStlText = {"stl_text", MeshTextFilesTarget::RunStl, MeshTextFilesTarget::WriteStlSeeds};

} // namespace VeliraFuzz
