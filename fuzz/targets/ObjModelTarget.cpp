#include "FuzzTarget.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/Services.h"
#include "engine/material/MatMeshMaterials.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/scene/shape/ObjModel.h"

#include <cstring>

using namespace Velira;

namespace VeliraFuzz {

namespace ObjModelTarget {
namespace {

// The input is what an OBJ file hands on, laid out little-endian: positions (a 16-bit count, then
// three floats each), normals (the same), texture coordinates (a count, two floats each), then a
// group count byte and per group: kind byte, a 16-bit face count with one size byte per face, a
// 16-bit corner count with a 16-bit position index per corner, a byte whose bit 0 and bit 1 add a
// normal and a texture-coordinate index per corner. Counts are bounded by the bytes left, so no
// input makes the decoder allocate more than it holds.
class Cursor
{
public:
    Cursor(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    bool Byte(unsigned& value)
    {
        if (at >= size)
            return false;
        value = data[at++];
        return true;
    }
    bool Word(unsigned& value)
    {
        unsigned low = 0;
        unsigned high = 0;
        if (!Byte(low) || !Byte(high))
            return false;
        value = low | (high << 8);
        return true;
    }
    bool Floats(std::size_t count, std::vector<float>& out)
    {
        if (count > (size - at) / 4)
            return false;
        out.resize(count);
        if (count > 0)
            std::memcpy(out.data(), data + at, count * 4);
        at += count * 4;
        return true;
    }
    template <typename Vector>
    bool Vectors(std::size_t count, std::vector<Vector>& out)
    {
        std::vector<float> values;
        constexpr std::size_t width = sizeof(Vector) / sizeof(float);
        if (!Floats(count * width, values))
            return false;
        out.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t k = 0; k < width; ++k)
                out[i][static_cast<int>(k)] = values[width * i + k];
        return true;
    }
    bool Words(std::size_t count, std::vector<std::int32_t>& out)
    {
        if (count > (size - at) / 2)
            return false;
        out.resize(count);
        for (std::int32_t& value : out) {
            unsigned word = 0;
            Word(word);
            value = static_cast<std::int32_t>(word);
        }
        return true;
    }
    bool Bytes(std::size_t count, std::vector<std::int32_t>& out)
    {
        if (count > size - at)
            return false;
        out.assign(data + at, data + at + count);
        at += count;
        return true;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

bool Decode(const std::uint8_t* data, std::size_t size, ObjModel& loader)
{
    Cursor in(data, size);
    unsigned count = 0;
    if (!in.Word(count) || !in.Vectors(count, loader.positions))
        return false;
    if (!in.Word(count) || !in.Vectors(count, loader.normals))
        return false;
    if (!in.Word(count) || !in.Vectors(count, loader.texCoords))
        return false;
    unsigned groups = 0;
    if (!in.Byte(groups))
        return false;
    for (unsigned g = 0; g < groups; ++g) {
        ObjMesh group;
        unsigned kind = 0;
        unsigned faces = 0;
        unsigned corners = 0;
        unsigned extra = 0;
        if (!in.Byte(kind) || !in.Word(faces) || !in.Bytes(faces, group.faceSizes) || !in.Word(corners) ||
            !in.Words(corners, group.positionIndices) || !in.Byte(extra))
            return false;
        group.role = static_cast<std::int32_t>(kind % 3);
        if ((extra & 1) != 0 && !in.Words(corners, group.normalIndices))
            return false;
        if ((extra & 2) != 0 && !in.Words(corners, group.texCoordIndices))
            return false;
        loader.meshes.push_back(std::move(group));
    }
    return true;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet("obj_model");
    ObjModel loader;
    if (!Decode(data, size, loader))
        return false;
    // What a button style makes of its model: every simulation triangle and anchor within the mesh.
    {
        ScopedService<IMatMeshMaterials> materials{&MatMeshMaterials::Instance()};
        ButtonHeadStyle style;
        if (style.PrepareModel(loader)) {
            const std::size_t vertices = style.simulationPositions.size() / 3;
            for (const quint32 corner : style.simulationTriangles) {
                if (corner >= vertices)
                    OracleFailed("obj_model", "a button's simulation triangle names a vertex it does not have");
            }
            for (const StyleAnchor& anchor : style.anchors) {
                if (anchor.triangle < 0 ||
                    (anchor.triangle > 0 && 3 * std::size_t(anchor.triangle) >= style.simulationTriangles.size()))
                    OracleFailed("obj_model", "a button style's anchor lies on a triangle it does not have");
            }
        }
    }
    // What the import does with a read model: a curved piece laid flat from it.
    CurvedPattern piece(loader);
    if (piece.triangleCount == 0)
        return false;
    const std::vector<quint32>& corners3D = piece.GetTriangleIndices();
    if (corners3D.size() != 3 * std::size_t{piece.triangleCount} ||
        piece.triangles.size() != 3 * std::size_t{piece.triangleCount})
        OracleFailed("obj_model", "the piece's triangle lists do not match its triangle count");
    for (std::size_t k = 0; k < corners3D.size(); ++k) {
        if (corners3D[k] >= piece.GetVertexCount() || piece.triangles[k] >= piece.vertexCount)
            OracleFailed("obj_model", "a triangle of the piece names a vertex it does not have");
    }
    return true;
}

void Append16(QByteArray& out, unsigned value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

template <typename Vector>
void AppendVectors(QByteArray& out, const std::vector<Vector>& values)
{
    Append16(out, static_cast<unsigned>(values.size()));
    out.append(reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size() * sizeof(Vector)));
}

// The layout of a model, as Decode reads it.
QByteArray Encode(const ObjModel& loader)
{
    QByteArray out;
    AppendVectors(out, loader.positions);
    AppendVectors(out, loader.normals);
    AppendVectors(out, loader.texCoords);
    out.append(char(loader.meshes.size()));
    for (const ObjMesh& group : loader.meshes) {
        out.append(char(group.role));
        Append16(out, static_cast<unsigned>(group.faceSizes.size()));
        for (const std::int32_t faceSize : group.faceSizes)
            out.append(char(faceSize));
        Append16(out, static_cast<unsigned>(group.positionIndices.size()));
        for (const std::int32_t index : group.positionIndices)
            Append16(out, static_cast<unsigned>(index));
        out.append(char((group.normalIndices.empty() ? 0 : 1) | (group.texCoordIndices.empty() ? 0 : 2)));
        for (const std::int32_t index : group.normalIndices)
            Append16(out, static_cast<unsigned>(index));
        for (const std::int32_t index : group.texCoordIndices)
            Append16(out, static_cast<unsigned>(index));
    }
    return out;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // A bent strip of a quad and a triangle with normals and texture coordinates, then the same as
    // a simulation mesh with its binding group.
    ObjModel model;
    model.positions = {{0, 0, 0}, {0, 10, 0}, {20, 10, 0}, {0, 0, 30}, {0, 10, 30}};
    model.normals = {{0, 0, 1}, {1, 0, 0}};
    model.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ObjMesh group;
    group.faceSizes = {3, 4};
    group.positionIndices = {0, 2, 1, 0, 1, 4, 3};
    group.normalIndices = {0, 0, 0, 1, 1, 1, 1};
    group.texCoordIndices = {0, 1, 2, 0, 1, 2, 3};
    model.meshes.push_back(group);
    seeds.push_back(Encode(model));
    model.meshes[0].role = SimMesh;
    ObjMesh binding;
    binding.role = SimBind;
    binding.faceSizes = {3};
    binding.positionIndices = {0, 1, 2};
    model.meshes.push_back(binding);
    seeds.push_back(Encode(model));
}

} // namespace
} // namespace ObjModelTarget

const Target kObjModel = {"obj_model", ObjModelTarget::Run, ObjModelTarget::WriteSeeds};

} // namespace VeliraFuzz
