/*
 * Fans the polygon groups into triangles with one index per corner in each list. Each group is
 * checked before its corners are copied, and the results go into separate meshes that replace the
 * old groups only once every group has passed.
 */
#include "engine/scene/shape/ObjLoader.h"

#include <cstddef>
#include <utility>

namespace Velira {

namespace {

// The group's faces fanned into triangles; false for a group that cannot be indexed.
bool FanGroup(const ObjMesh& group, std::size_t positions, std::size_t normals, std::size_t texCoords, ObjMesh& out)
{
    const std::size_t corners = group.positionIndices.size();
    const bool withNormals = !group.normalIndices.empty();
    const bool withTexCoords = !group.texCoordIndices.empty();
    if ((withNormals && group.normalIndices.size() != corners) ||
        (withTexCoords && group.texCoordIndices.size() != corners))
        return false;
    // An empty list passes, so a group without normals or texture coordinates needs no case of its
    // own.
    const auto inRange = [](const std::vector<unsigned int>& indices, std::size_t count) {
        for (const unsigned int index : indices) {
            if (index >= count)
                return false;
        }
        return true;
    };
    if (!inRange(group.positionIndices, positions) || !inRange(group.normalIndices, normals) ||
        !inRange(group.texCoordIndices, texCoords))
        return false;

    out.kind = group.kind;
    std::size_t first = 0;
    for (const unsigned int size : group.faceSizes) {
        // Comparing with the corners left cannot wrap, since first never exceeds corners.
        if (size < 3 || size > corners - first)
            return false;
        // A five-corner face starting at corner 4 gives (4, 5, 6), (4, 6, 7) and (4, 7, 8).
        for (std::size_t k = 1; k + 1 < size; ++k) {
            for (const std::size_t corner : {first, first + k, first + k + 1}) {
                out.positionIndices.push_back(group.positionIndices[corner]);
                if (withNormals)
                    out.normalIndices.push_back(group.normalIndices[corner]);
                if (withTexCoords)
                    out.texCoordIndices.push_back(group.texCoordIndices[corner]);
            }
            out.faceSizes.push_back(3);
        }
        first += size;
    }
    // Corners that belong to no face also fail the group.
    return first == corners;
}

} // namespace

bool ObjLoader::BuildIndexedMeshes()
{
    const std::size_t positionCount = GetPositionCount();
    if (positionCount == 0)
        return false;
    std::vector<ObjMesh> indexed(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!FanGroup(groups[g], positionCount, normals.size() / 3, GetTexCoordCount(), indexed[g]))
            return false;
    }
    // Reached only when no group failed, so a false result leaves groups untouched.
    groups = std::move(indexed);
    return true;
}

} // namespace Velira
