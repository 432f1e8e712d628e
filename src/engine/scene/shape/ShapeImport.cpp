#include "engine/scene/shape/ObjModel.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/StlMesh.h"

#include <algorithm>
#include <map>

namespace Velira {

namespace ShapeImportDetail {

template <typename Vector>
float* CopyVectors(const std::vector<Vector>& values)
{
    constexpr size_t width = sizeof(Vector) / sizeof(float);
    auto* data = new float[values.size() * width]();
    for (size_t i = 0; i < values.size(); ++i) {
        for (size_t k = 0; k < width; ++k)
            data[width * i + k] = values[i][static_cast<int>(k)];
    }
    return data;
}

// Numbers the indices of the given lists that lie within count 0, 1, 2 ... in ascending order of
// the old index.
std::map<std::int32_t, std::int32_t> NumberUsedIndices(const std::vector<const std::vector<std::int32_t>*>& lists,
                                                       size_t count)
{
    std::map<std::int32_t, std::int32_t> used;
    for (const std::vector<std::int32_t>* list : lists)
        for (const std::int32_t index : *list)
            if (index >= 0 && static_cast<size_t>(index) < count)
                used.emplace(index, 0);
    std::int32_t next = 0;
    for (auto& entry : used)
        entry.second = next++;
    return used;
}

void Rewrite(std::vector<std::int32_t>& list, const std::map<std::int32_t, std::int32_t>& numbers)
{
    for (std::int32_t& index : list) {
        auto found = numbers.find(index);
        index = found != numbers.end() ? found->second : 0;
    }
}

} // namespace ShapeImportDetail

Shape::Shape(const StlModel& stlModel)
{
    Initialize();
    const auto count = static_cast<unsigned int>(stlModel.positions.size());
    if (count == 0)
        return; // a text file without facets: an empty shape is all that can be made
    AppendSource(3, count, ShapeImportDetail::CopyVectors(stlModel.positions));
    SetPositionSource(0);
    SetNormalSource(AppendSource(3, count, new float[static_cast<size_t>(count) * 3]()));
    for (const StlMesh& mesh : stlModel.meshes) {
        // The reader counts a facet's corners as its loop lists them: loops of fewer than three
        // corners enclose nothing, and corners after the last closed loop belong to no facet.
        StlMesh facets;
        std::size_t at = 0;
        for (const std::int32_t size : mesh.faceSizes) {
            const auto end = at + static_cast<std::size_t>(size);
            if (end > mesh.positionIndices.size())
                break;
            if (size >= 3) {
                facets.faceSizes.push_back(size);
                facets.positionIndices.insert(facets.positionIndices.end(), mesh.positionIndices.begin() + at,
                                              mesh.positionIndices.begin() + end);
            }
            at = end;
        }
        if (!facets.faceSizes.empty())
            meshes.push_back(new IndexedMesh(this, facets));
    }
    ComputeNormals(true, true);
    CreateVertexBuffers();
}

Shape::Shape(const ObjModel& objResult, bool compact)
{
    using namespace ShapeImportDetail;
    Initialize();
    if (!compact) {
        const auto count = static_cast<unsigned int>(objResult.positions.size());
        if (count == 0)
            return; // the reader refuses such files; an empty shape is all that can be made
        AppendSource(3, count, CopyVectors(objResult.positions));
        SetPositionSource(0);
        // The file's own normals are not used: they are recomputed from the faces.
        SetNormalSource(AppendSource(3, count, new float[static_cast<size_t>(count) * 3]()));
        if (const auto texCount = static_cast<unsigned int>(objResult.texCoords.size()); texCount > 0)
            AppendSource(2, texCount, CopyVectors(objResult.texCoords));
        for (const ObjMesh& group : objResult.meshes)
            meshes.push_back(new IndexedMesh(this, group));
        ComputeNormals(true, true);
        ReleaseVertexBuffers();
        CreateVertexBuffers();
        return;
    }

    // Compact: only the drawn meshes, over the positions and texture coordinates they use.
    std::vector<const ObjMesh*> groups;
    std::vector<const std::vector<std::int32_t>*> positionLists;
    std::vector<const std::vector<std::int32_t>*> texCoordLists;
    for (const ObjMesh& group : objResult.meshes) {
        if (group.role != Display)
            continue;
        groups.push_back(&group);
        positionLists.push_back(&group.positionIndices);
        texCoordLists.push_back(&group.texCoordIndices);
    }
    const auto usedPositions = NumberUsedIndices(positionLists, objResult.positions.size());
    const auto usedTexCoords = NumberUsedIndices(texCoordLists, objResult.texCoords.size());
    // A file whose drawn meshes name no position gives no position: the shape stays empty.
    if (usedPositions.empty())
        return;

    const auto positionCount = static_cast<unsigned int>(usedPositions.size());
    auto* positions = new float[static_cast<size_t>(positionCount) * 3]();
    for (const auto& [old, number] : usedPositions) {
        const vec3& p = objResult.positions[static_cast<size_t>(old)];
        positions[3 * number] = p.x;
        positions[3 * number + 1] = p.y;
        positions[3 * number + 2] = p.z;
    }
    AppendSource(3, positionCount, positions);
    SetPositionSource(0);
    SetNormalSource(AppendSource(3, positionCount, new float[static_cast<size_t>(positionCount) * 3]()));
    if (!usedTexCoords.empty()) {
        const auto texCount = static_cast<unsigned int>(usedTexCoords.size());
        auto* texCoords = new float[static_cast<size_t>(texCount) * 2]();
        for (const auto& [old, number] : usedTexCoords) {
            texCoords[2 * number] = objResult.texCoords[static_cast<size_t>(old)].x;
            texCoords[2 * number + 1] = objResult.texCoords[static_cast<size_t>(old)].y;
        }
        AppendSource(2, texCount, texCoords);
    }
    for (const ObjMesh* group : groups) {
        ObjMesh copy(*group);
        Rewrite(copy.positionIndices, usedPositions);
        Rewrite(copy.texCoordIndices, usedTexCoords);
        meshes.push_back(new IndexedMesh(this, copy));
    }
    OptimizeGeometry(false);
    ComputeNormals(true, true);
    ReleaseVertexBuffers();
    CreateVertexBuffers();
}

} // namespace Velira
