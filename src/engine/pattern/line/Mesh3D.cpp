/*
 * Fills a vertex and triangle list from an imported model or from another mesh, and writes it out
 * as a binary record. m_VertexCount and m_TriangleCount stand beside the arrays positions3D and
 * m_Indices and can disagree with them, so copying and writing go by the counts and put zeros
 * where an array falls short. Building sets the counts from the arrays it has just filled. A
 * simulation-only build also gathers three reference vertices from the binding group.
 */
#include "engine/pattern/line/Mesh3D.h"

#include "engine/scene/shape/ObjModel.h"

#include <map>
#include <set>
#include <span>

namespace Velira {

namespace detail_mesh3d {

// An index the model lacks gives a default vec3. A negative corner cast to quint32 becomes a huge
// number and ends in the same branch.
vec3 PositionOf(const ObjModel& model, quint32 index)
{
    return index < model.positions.size() ? model.positions[index] : vec3();
}

// The binding group's reference vertices: the largest x, then among the others the smallest x, then
// among the rest the largest z (the first found on ties each time). A vertex not found stays as it is.
void FindBindingReferences(const ObjModel& model, const ObjMesh& group, vec3& right, vec3& left, vec3& top)
{
    // candidates keeps the order of first appearance, which decides ties. Each vertex enters once,
    // however many triangles share it, so one erase removes it for the later picks.
    std::vector<quint32> candidates;
    std::set<quint32> seen;
    for (const std::int32_t corner : group.positionIndices) {
        const auto index = static_cast<quint32>(corner);
        if (seen.insert(index).second)
            candidates.push_back(index);
    }
    // The comparisons passed in are strict, so the earlier vertex wins a tie: x values 5, 9, 9
    // pick the second. No candidates gives -1.
    const auto pick = [&](auto better) -> qint64 {
        qint64 best = -1;
        for (quint32 index : candidates) {
            if (best < 0 || better(PositionOf(model, index), PositionOf(model, static_cast<quint32>(best))))
                best = index;
        }
        return best;
    };
    // Removing the chosen vertex keeps the three references distinct. A group with two distinct
    // vertices therefore sets right and left and leaves top alone.
    const auto take = [&](qint64 chosen, vec3& out) {
        if (chosen < 0)
            return;
        out = PositionOf(model, static_cast<quint32>(chosen));
        std::erase(candidates, static_cast<quint32>(chosen));
    };
    take(pick([](const vec3& a, const vec3& b) { return a.x > b.x; }), right);
    take(pick([](const vec3& a, const vec3& b) { return a.x < b.x; }), left);
    take(pick([](const vec3& a, const vec3& b) { return a.z > b.z; }), top);
}

} // namespace detail_mesh3d

Mesh3D::~Mesh3D() = default;

qint32 Mesh3D::PickTriangle(const vec3&, const vec3&, vec3&)
{
    return 0;
}

void Mesh3D::CopyMesh3DFrom(const Mesh3D& other)
{
    m_IsNew = true;
    m_Values.clear();
    m_VertexCount = other.GetVertexCount();
    m_TriangleCount = other.GetTriangleCount();
    // Zero fill first, then copy what both sides hold: a count of 4 with 9 stored floats gives 12
    // floats, the last three 0.
    positions3D.assign(3 * static_cast<std::size_t>(m_VertexCount), 0.f);
    std::copy_n(other.positions3D.begin(), std::min(positions3D.size(), other.positions3D.size()), positions3D.begin());
    const std::vector<quint32>& indices = other.GetTriangleIndices();
    m_Indices.assign(3 * static_cast<std::size_t>(m_TriangleCount), 0);
    std::copy_n(indices.begin(), std::min(m_Indices.size(), indices.size()), m_Indices.begin());
}

void Mesh3D::BuildFromObjMesh(const ObjModel& model, bool simulationOnly, vec3& right, vec3& left, vec3& top)
{
    // Whole triangles only: a group's trailing partial triangle is not part of the mesh.
    const auto triangleCorners = [](const ObjMesh& group) {
        return std::span<const std::int32_t>(group.positionIndices.data(), group.positionIndices.size() / 3 * 3);
    };
    if (!simulationOnly) {
        // The full build keeps the model's own vertex numbering, so corners are copied unchanged
        // and vertices no triangle uses stay in. It leaves right, left and top untouched.
        m_VertexCount = static_cast<quint32>(model.positions.size());
        positions3D.clear();
        for (const vec3& p : model.positions)
            positions3D.insert(positions3D.end(), {p.x, p.y, p.z});
        m_Indices.clear();
        for (const ObjMesh& group : model.meshes) {
            const auto corners = triangleCorners(group);
            m_Indices.insert(m_Indices.end(), corners.begin(), corners.end());
        }
        m_TriangleCount = static_cast<quint32>(m_Indices.size() / 3);
        return;
    }

    std::set<quint32> used;
    std::vector<quint32> working;
    for (const ObjMesh& group : model.meshes) {
        if (group.role == SimMesh) {
            const auto corners = triangleCorners(group);
            used.insert(corners.begin(), corners.end());
            working.insert(working.end(), corners.begin(), corners.end());
        } else if (group.role == SimBind) {
            detail_mesh3d::FindBindingReferences(model, group, right, left, top);
        }
    }
    // The set iterates in ascending order and the map's size before each insertion is the next
    // free number: used vertices 4, 7, 9 become 0, 1, 2, and a corner 7 becomes 1.
    std::map<quint32, quint32> renumbered;
    positions3D.clear();
    for (quint32 index : used) {
        renumbered.emplace(index, static_cast<quint32>(renumbered.size()));
        const vec3 p = detail_mesh3d::PositionOf(model, index);
        positions3D.insert(positions3D.end(), {p.x, p.y, p.z});
    }
    // Every corner in working was also put into used, so this lookup finds an entry and does not
    // insert one.
    for (quint32& index : working)
        index = renumbered[index];
    // The working list holds whole triangles only (triangleCorners), so its size counts them.
    m_VertexCount = static_cast<quint32>(used.size());
    m_TriangleCount = static_cast<quint32>(working.size() / 3);
    m_Indices = std::move(working);
}

void Mesh3D::Write(FILE* stream) const
{
    // Writes the value's own bytes, so the argument's type sets the field width. The fallbacks 0.f
    // and quint32{0} keep that type the same as the array element's.
    const auto writeWord = [stream](const auto value) { std::fwrite(&value, sizeof(value), 1, stream); };
    writeWord(m_VertexCount);
    // The loop runs to the count just written and not to the array's size, so the record's length
    // agrees with its header.
    for (std::size_t i = 0; i < 3 * std::size_t{m_VertexCount}; ++i)
        writeWord(i < positions3D.size() ? positions3D[i] : 0.f);
    writeWord(m_TriangleCount);
    for (std::size_t i = 0; i < 3 * std::size_t{m_TriangleCount}; ++i)
        writeWord(i < m_Indices.size() ? m_Indices[i] : quint32{0});
}

} // namespace Velira
