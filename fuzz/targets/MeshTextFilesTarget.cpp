#include "FuzzTarget.h"

#include "engine/scene/shape/ObjLoader.h"
#include "engine/scene/shape/StlReader.h"

using namespace Velira;

namespace VeliraFuzz {

namespace MeshTextFilesTarget {
namespace {

QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// What the shape builders rely on: triangles whose every index lies within its array.
bool RunObj(const std::uint8_t* data, std::size_t size)
{
    ObjLoader loader;
    if (!loader.Parse(Bytes(data, size)))
        return false;
    if (loader.positions.empty() || loader.positions.size() % 3 != 0)
        OracleFailed("obj_text", "an accepted model has no whole positions");
    const auto within = [](const std::vector<unsigned int>& indices, std::size_t count) {
        for (const unsigned int index : indices) {
            if (index >= count)
                return false;
        }
        return true;
    };
    for (const ObjMesh& group : loader.groups) {
        const std::size_t corners = group.positionIndices.size();
        if (corners != 3 * group.faceSizes.size() || corners == 0)
            OracleFailed("obj_text", "an accepted group is not made of triangles");
        if ((!group.normalIndices.empty() && group.normalIndices.size() != corners) ||
            (!group.texCoordIndices.empty() && group.texCoordIndices.size() != corners))
            OracleFailed("obj_text", "an index list of an accepted group is not one entry per corner");
        if (!within(group.positionIndices, loader.GetPositionCount()) ||
            !within(group.normalIndices, loader.normals.size() / 3) ||
            !within(group.texCoordIndices, loader.GetTexCoordCount()))
            OracleFailed("obj_text", "an accepted group names an element its model does not have");
    }
    return true;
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

// Nothing in the program writes these files: the seeds are laid out as the formats describe them.
void WriteObjSeeds(std::vector<QByteArray>& seeds)
{
    seeds.push_back("# square\nv 0 0 0\nv 1 0 0\nv 1 2 0\nv 0 2 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\n"
                    "f 1/1/1 2/2/1 3/3/1 4/4/1\n");
    seeds.push_back("mtllib body.mtl\no body\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 1\nvn 0 0 1\ng SIM_MESH\n"
                    "f -4 -3 -2\nusemtl skin\ns 1\nf 2//1 4//1 3//1\ng SIM_BIND\nf 1 2 3\n");
}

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

const Target kObjText = {"obj_text", MeshTextFilesTarget::RunObj, MeshTextFilesTarget::WriteObjSeeds};
const Target kStlText = {"stl_text", MeshTextFilesTarget::RunStl, MeshTextFilesTarget::WriteStlSeeds};

} // namespace VeliraFuzz
