#include "FuzzTarget.h"

#include "engine/interchange/StlLoader.h"

using namespace Velira;

namespace VeliraFuzz {

namespace MeshTextFilesTarget {
namespace {

QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// What the shape builder relies on: every corner names a position the mesh has, and the facets'
// corners do not add up to more than there are. Read once as the file gives it and once through a
// mirroring axis choice, which turns every facet round.
bool RunStl(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    bool anyLoaded = false;
    for (const bool mirrored : {false, true}) {
        const StlLoader loader(StlLoader::FromContents{}, bytes, 10.0f, false, 0, mirrored ? 2 : 1, mirrored ? 1 : 2,
                               false, false, false);
        if (loader.binary && loader.loaded)
            OracleFailed("stl_text", "a file refused as binary counts as loaded");
        if (!loader.loaded)
            continue;
        anyLoaded = true;
        if (loader.meshes.size() != 1)
            OracleFailed("stl_text", "a loaded file does not give exactly one mesh");
        const StlMesh& mesh = loader.meshes.front();
        std::size_t corners = 0;
        for (const std::int32_t facet : mesh.faceSizes) {
            if (facet < 0)
                OracleFailed("stl_text", "a facet has a negative number of corners");
            corners += static_cast<std::size_t>(facet);
        }
        if (corners > mesh.positionIndices.size())
            OracleFailed("stl_text", "the facets count more corners than the mesh lists");
        for (const std::int32_t index : mesh.positionIndices) {
            if (index < 0 || static_cast<std::size_t>(index) >= loader.positions.size())
                OracleFailed("stl_text", "a corner names a position the mesh does not have");
        }
    }
    return anyLoaded;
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
