#include "engine/scene/shape/ObjLoader.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/StlMesh.h"

#include <algorithm>
#include <map>

namespace Velira {

namespace ShapeImportDetail {

float* CopyFloats(const std::vector<float>& values, size_t count)
{
    auto* data = new float[count]();
    std::copy_n(values.begin(), std::min(count, values.size()), data);
    return data;
}

// Numbers the indices met in whole triples of the given lists 0, 1, 2 ... in ascending order of
// the old index.
std::map<unsigned int, unsigned int> NumberUsedIndices(const std::vector<const std::vector<unsigned int>*>& lists)
{
    std::map<unsigned int, unsigned int> used;
    for (const std::vector<unsigned int>* list : lists)
        for (size_t i = 0; i + 3 <= list->size(); i += 3)
            for (size_t k = 0; k < 3; ++k)
                used.emplace((*list)[i + k], 0u);
    unsigned int next = 0;
    for (auto& entry : used)
        entry.second = next++;
    return used;
}

void Rewrite(std::vector<unsigned int>& list, const std::map<unsigned int, unsigned int>& numbers)
{
    for (unsigned int& index : list) {
        auto found = numbers.find(index);
        if (found != numbers.end())
            index = found->second;
    }
}

} // namespace ShapeImportDetail

Shape::Shape(const StlMesh& stlMesh)
{
    Initialize();
    const unsigned int count = stlMesh.GetPositionCount();
    if (count == 0)
        return; // the reader refuses such files; an empty shape is all that can be made
    AppendSource(3, count, ShapeImportDetail::CopyFloats(stlMesh.positions, static_cast<size_t>(count) * 3));
    SetPositionSource(0);
    SetNormalSource(AppendSource(3, count, new float[static_cast<size_t>(count) * 3]()));
    for (const StlGroup& group : stlMesh.groups)
        meshes.push_back(new IndexedMesh(this, group));
    ComputeNormals(true, true);
    CreateVertexBuffers();
}

Shape::Shape(const ObjLoader& objResult, bool compact)
{
    using namespace ShapeImportDetail;
    Initialize();
    if (!compact) {
        const unsigned int count = objResult.GetPositionCount();
        if (count == 0)
            return; // the reader refuses such files; an empty shape is all that can be made
        AppendSource(3, count, CopyFloats(objResult.positions, static_cast<size_t>(count) * 3));
        SetPositionSource(0);
        // The file's own normals are not used: they are recomputed from the faces.
        SetNormalSource(AppendSource(3, count, new float[static_cast<size_t>(count) * 3]()));
        if (const unsigned int texCount = objResult.GetTexCoordCount(); texCount > 0)
            AppendSource(2, texCount, CopyFloats(objResult.texCoords, static_cast<size_t>(texCount) * 2));
        for (const ObjMesh& group : objResult.groups)
            meshes.push_back(new IndexedMesh(this, group));
        ComputeNormals(true, true);
        ReleaseVertexBuffers();
        CreateVertexBuffers();
        return;
    }

    // Compact: only the ordinary groups, over the positions and texture coordinates they use.
    std::vector<const ObjMesh*> groups;
    std::vector<const std::vector<unsigned int>*> positionLists;
    std::vector<const std::vector<unsigned int>*> texCoordLists;
    for (const ObjMesh& group : objResult.groups) {
        if (group.kind != ObjMesh::OtherGroup)
            continue;
        groups.push_back(&group);
        positionLists.push_back(&group.positionIndices);
        texCoordLists.push_back(&group.texCoordIndices);
    }
    const auto usedPositions = NumberUsedIndices(positionLists);
    const auto usedTexCoords = NumberUsedIndices(texCoordLists);
    // A file whose ordinary groups have no whole face gives no position: the shape stays empty.
    if (usedPositions.empty())
        return;

    const unsigned int positionCount = static_cast<unsigned int>(usedPositions.size());
    auto* positions = new float[static_cast<size_t>(positionCount) * 3]();
    for (const auto& [old, number] : usedPositions)
        if (old < objResult.GetPositionCount())
            std::copy_n(objResult.positions.begin() + 3 * static_cast<size_t>(old), 3, positions + 3 * number);
    AppendSource(3, positionCount, positions);
    SetPositionSource(0);
    SetNormalSource(AppendSource(3, positionCount, new float[static_cast<size_t>(positionCount) * 3]()));
    if (!usedTexCoords.empty()) {
        const unsigned int texCount = static_cast<unsigned int>(usedTexCoords.size());
        auto* texCoords = new float[static_cast<size_t>(texCount) * 2]();
        for (const auto& [old, number] : usedTexCoords)
            if (old < objResult.GetTexCoordCount())
                std::copy_n(objResult.texCoords.begin() + 2 * static_cast<size_t>(old), 2, texCoords + 2 * number);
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
