/*
 * Keeps vertex data as a list of float sources in which positions, normals and colours are picked
 * out by index and the remaining sources serve as texture-coordinate sets in list order. The
 * meshes index into this data and are handed the shape's GL buffers: slot 0 for positions, 1 for
 * normals, 2 for colours and the texture sets from FirstTexCoordSlot on. Sources have to be added
 * and given their roles before CreateVertexBuffers, which sizes the buffers from them. Geometry
 * methods change the arrays in memory, and the Mark methods flag the matching buffers for upload.
 */
#include <GL/glew.h>

#include "engine/scene/shape/Shape.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/gl/VertexBuffer.h"
#include "engine/scene/gl/VertexBuffers.h"

#include <algorithm>
#include <cstring>

#include <vector>

namespace Velira {

Shape::Shape()
{
    Initialize();
}

Shape::~Shape()
{
    Clear();
}

void Shape::Initialize()
{
    type = ElementType::Shape;
    // Minus one stands for no source: GetSource answers null for it, so counts read 0 and data
    // pointers read null.
    positionSource = normalSource = colorSource = -1;
    sources.owning = true;
    meshes.owning = true;
    baseVertexMap.reset();
    clothVertexMap.reset();
    bindingRecords.reset();
    owner = nullptr;
    for (auto& slot : vertexBuffers)
        slot.reset();
}

void Shape::Clear()
{
    // Meshes first: they hold pointers into the sources and the buffers.
    meshes.Clear(true);
    sources.Clear(true);
    baseVertexMap.reset();
    clothVertexMap.reset();
    bindingRecords.reset();
    ReleaseVertexBuffers();
}

// The returned index is what the role setters take. Until one of them picks it, the source counts
// as an extra one, that is, a texture-coordinate set.
int Shape::AppendSource(int components, unsigned int count, float* data)
{
    sources.push_back(new Source(components, count, data));
    return static_cast<int>(sources.size()) - 1;
}

Source* Shape::GetSource(int index) const
{
    return index >= 0 && index < static_cast<int>(sources.size()) ? sources[index] : nullptr;
}

float* Shape::GetSourceData(int index) const
{
    Source* source = GetSource(index);
    return source != nullptr ? source->GetData() : nullptr;
}

void Shape::SetPositionSource(int index)
{
    Source* source = GetSource(index);
    // The geometry methods step through positions in threes, so a source with another component
    // count is refused and the previous choice stays.
    if (!vlAssert(source != nullptr && source->GetComponentCount() == 3, __FILE__, __LINE__))
        return;
    positionSource = index;
    const unsigned int count = source->GetCount();
    // Both maps have one entry per vertex and start as the identity, each vertex being its own
    // base. Choosing a position source again replaces them, so mappings filled in earlier have to
    // be set anew.
    baseVertexMap = std::make_unique<unsigned int[]>(count);
    clothVertexMap = std::make_unique<unsigned int[]>(count);
    for (unsigned int i = 0; i < count; ++i)
        baseVertexMap[i] = clothVertexMap[i] = i;
}

void Shape::SetNormalSource(int index)
{
    Source* source = GetSource(index);
    if (!vlAssert(source != nullptr && source->GetComponentCount() == 3, __FILE__, __LINE__))
        return;
    normalSource = index;
}

void Shape::SetColorSource(int index)
{
    Source* source = GetSource(index);
    // RGB is accepted beside RGBA because UploadColors fills in the missing alpha.
    if (!vlAssert(source != nullptr && (source->GetComponentCount() == 4 || source->GetComponentCount() == 3), __FILE__,
                  __LINE__))
        return;
    colorSource = index;
}

unsigned int Shape::GetVertexCount() const
{
    Source* source = GetSource(positionSource);
    return source != nullptr ? source->GetCount() : 0;
}

float* Shape::GetPositionData() const
{
    return GetSourceData(positionSource);
}

unsigned int Shape::GetNormalCount() const
{
    Source* source = GetSource(normalSource);
    return source != nullptr ? source->GetCount() : 0;
}

float* Shape::GetNormalData() const
{
    return GetSourceData(normalSource);
}

unsigned int Shape::GetColorCount() const
{
    Source* source = GetSource(colorSource);
    return source != nullptr ? source->GetCount() : 0;
}

int Shape::GetColorComponents() const
{
    Source* source = GetSource(colorSource);
    return source != nullptr ? source->GetComponentCount() : 0;
}

int Shape::CountExtraSources() const
{
    int count = 0;
    for (int i = 0; i < static_cast<int>(sources.size()); ++i)
        if (i != positionSource && i != normalSource && i != colorSource)
            ++count;
    return count;
}

namespace ShapeDetail {

// Finds the n-th source that has no role, counting from 0. With positions at 0, normals at 1 and
// colours at 3 in a list of five, n = 0 gives source 2 and n = 1 gives source 4. Giving a source a
// role therefore renumbers the sets after it.
Source* ExtraSource(const Shape& shape, int n)
{
    int seen = 0;
    for (int i = 0; i < static_cast<int>(shape.sources.size()); ++i) {
        if (i == shape.positionSource || i == shape.normalSource || i == shape.colorSource)
            continue;
        if (seen++ == n)
            return shape.sources[i];
    }
    return nullptr;
}

} // namespace ShapeDetail

unsigned int Shape::GetExtraSourceCount(int n) const
{
    Source* source = ShapeDetail::ExtraSource(*this, n);
    return source != nullptr ? source->GetCount() : 0;
}

float* Shape::GetExtraSourceData(int n) const
{
    Source* source = ShapeDetail::ExtraSource(*this, n);
    return source != nullptr ? source->GetData() : nullptr;
}

bool Shape::AreMeshesBound() const
{
    // A shape without meshes counts as bound.
    return std::all_of(meshes.begin(), meshes.end(), [](const IndexedMesh* mesh) { return mesh->bound; });
}

void Shape::UpdateFromBindings(Element* /*context*/, int /*side*/, const float* /*offsets*/, bool /*sideFlag*/)
{
    // Only garment render shapes carry bindings to another piece's mesh.
}

// ---------------------------------------------------------------------------------------------
// Vertex buffers

void Shape::CreateVertexBuffers()
{
    // Without buffer objects the slots stay empty, and CopyVertices and CopyNormals fall back to
    // client-side arrays.
    if (!GraphicOptions::Get().useVBOs)
        return;
    if (const unsigned int count = GetVertexCount(); count > 0) {
        // A filled slot is a failed check and keeps its old buffer, so ReleaseVertexBuffers has to
        // run before buffers of a new size are made. Each vertex takes 12 bytes, three floats: 100
        // vertices need 1200.
        if (vlAssert(!vertexBuffers[0], __FILE__, __LINE__))
            vertexBuffers[0] = VertexBufferPtr(new VertexBuffer(static_cast<int>(count * 12), VertexBuffer::Float));
    }
    if (const unsigned int count = GetNormalCount(); count > 0) {
        if (vlAssert(!vertexBuffers[1], __FILE__, __LINE__))
            vertexBuffers[1] = VertexBufferPtr(new VertexBuffer(static_cast<int>(count * 12), VertexBuffer::Float));
    }
    // Only five slots exist for texture-coordinate sets; later sets draw without a buffer.
    const int extras = std::min(CountExtraSources(), BufferSlotCount - FirstTexCoordSlot);
    for (int n = 0; n < extras; ++n) {
        auto& slot = vertexBuffers[FirstTexCoordSlot + n];
        if (!vlAssert(!slot, __FILE__, __LINE__))
            continue;
        // Eight bytes are two floats, u and v. An empty set leaves its slot unused but still
        // occupies it, so later sets keep their place.
        if (const unsigned int count = GetExtraSourceCount(n); count > 0)
            slot = VertexBufferPtr(new VertexBuffer(static_cast<int>(count * 8), VertexBuffer::Float));
    }
    // Colours are bound as four floats per vertex (UploadColors widens RGB sources).
    if (const unsigned int count = GetColorCount(); count > 0) {
        if (vlAssert(!vertexBuffers[2], __FILE__, __LINE__))
            vertexBuffers[2] = VertexBufferPtr(new VertexBuffer(static_cast<int>(count) * 16, VertexBuffer::Float));
    }
    for (IndexedMesh* mesh : meshes) {
        // The meshes get plain pointers while the shape keeps the buffers; slots without a buffer
        // are passed on as null.
        if (VertexBuffers* set = mesh->GetBufferSet())
            for (int slot = 0; slot < BufferSlotCount; ++slot)
                set->SetBuffer(slot, vertexBuffers[slot].get());
    }
}

void Shape::ReleaseVertexBuffers()
{
    if (!GraphicOptions::Get().useVBOs)
        return;
    for (auto& slot : vertexBuffers)
        slot.reset();
    // The buffers are gone by now, so the sets must drop the pointers that CreateVertexBuffers
    // gave them.
    for (IndexedMesh* mesh : meshes) {
        if (mesh == nullptr)
            continue;
        if (VertexBuffers* set = mesh->GetBufferSet())
            set->ClearSlots();
    }
}

VertexBuffer* Shape::GetVertexBuffer(int slot) const
{
    return slot >= 0 && slot < BufferSlotCount ? vertexBuffers[slot].get() : nullptr;
}

// data is the start of the whole array, not of the range. With 3 components of 4 bytes, first 10
// and count 5, 60 bytes go to byte offset 120. Without a buffer nothing is copied: GL is pointed
// at the array, which must then stay alive until the draw, and vertex 0 of that draw is element
// first.
void Shape::CopyVertices(int components, int bytesPerComponent, int first, int count, const float* data)
{
    if (data == nullptr)
        return;
    if (VertexBuffer* buffer = vertexBuffers[0].get()) {
        const int elementBytes = components * bytesPerComponent;
        buffer->Upload(reinterpret_cast<const char*>(data) + elementBytes * first, elementBytes * first,
                       elementBytes * count);
    } else {
        glVertexPointer(components, GL_FLOAT, 0, data + static_cast<size_t>(components) * first);
    }
}

// Works like CopyVertices, with the component count fixed at three because glNormalPointer takes
// no size.
void Shape::CopyNormals(int bytesPerComponent, int first, int count, const float* data)
{
    if (data == nullptr)
        return;
    if (VertexBuffer* buffer = vertexBuffers[1].get()) {
        const int elementBytes = 3 * bytesPerComponent;
        buffer->Upload(reinterpret_cast<const char*>(data) + elementBytes * first, elementBytes * first,
                       elementBytes * count);
    } else {
        glNormalPointer(GL_FLOAT, 0, data + static_cast<size_t>(3) * first);
    }
}

void Shape::UploadColors()
{
    VertexBuffer* buffer = vertexBuffers[2].get();
    const float* colours = GetSourceData(colorSource);
    // Colours are sent only after the buffer has been marked, so an edit to them needs
    // MarkColorsDirty before this call.
    if (buffer == nullptr || colours == nullptr || !buffer->IsMarkedForUpload())
        return;
    const size_t count = GetColorCount();
    const int components = GetColorComponents();
    // Starting every value at 1 gives RGB sources an opaque alpha: (0.2, 0.4, 0.6) is uploaded as
    // (0.2, 0.4, 0.6, 1).
    std::vector<float> rgba(4 * count, 1.f);
    for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < components && c < 4; ++c)
            rgba[4 * i + static_cast<size_t>(c)] =
                colours[static_cast<size_t>(components) * i + static_cast<size_t>(c)];
    buffer->Upload(rgba.data(), 0, static_cast<int>(rgba.size() * sizeof(float)));
}

void Shape::MarkColorsDirty()
{
    if (vertexBuffers[2])
        vertexBuffers[2]->MarkForUpload();
}

void Shape::CopyColors(int, int, int, int, const void*)
{
    // Colours travel through UploadColors, so reaching this method is a failed check.
    vlAssert(false, __FILE__, __LINE__);
}

void Shape::CopyTexCoords(int, int, int, int, const float*)
{
    vlAssert(false, __FILE__, __LINE__);
}

void Shape::MarkPositionsDirty()
{
    if (vertexBuffers[0])
        vertexBuffers[0]->MarkForUpload();
    // The element position buffer, where there is one, is marked together with slot 0 so that both
    // follow the same edit.
    if (VertexBuffer* elementBuffer = GetElementPositionBuffer())
        elementBuffer->MarkForUpload();
}

void Shape::MarkNormalsDirty()
{
    if (vertexBuffers[1])
        vertexBuffers[1]->MarkForUpload();
}

// ---------------------------------------------------------------------------------------------
// Geometry

void Shape::ClearNormals()
{
    if (float* normals = GetNormalData())
        std::fill(normals, normals + static_cast<size_t>(GetNormalCount()) * 3, 0.f);
}

void Shape::NormalizeNormals()
{
    float* normals = GetNormalData();
    if (normals == nullptr)
        return;
    const int count = static_cast<int>(GetNormalCount());
    for (int i = 0; i < count; ++i) {
        vec3 n(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]);
        Normalize3(n);
        normals[3 * i] = n.x;
        normals[3 * i + 1] = n.y;
        normals[3 * i + 2] = n.z;
    }
}

// Adds each face's normal to the normals its corners name, then normalises the sums. With reset
// off the faces add to what is already there, and with normalise off the raw sums remain, so a
// total can be built up over several calls.
void Shape::ComputeNormals(bool reset, bool normalise)
{
    float* normals = GetNormalData();
    const float* positions = GetPositionData();
    if (normals == nullptr || positions == nullptr)
        return;
    if (reset)
        ClearNormals();
    const unsigned int vertexCount = GetVertexCount();
    const unsigned int normalCount = GetNormalCount();

    auto position = [&](unsigned int index) {
        // A position index past the end reads the last vertex instead of memory behind the array.
        const float* p = positions + 3 * static_cast<size_t>(std::min(index, vertexCount - 1));
        return vec3(p[0], p[1], p[2]);
    };
    auto add = [&](unsigned int index, const vec3& n) {
        // A normal index past the end is dropped, not clamped, as clamping would add the face to
        // an unrelated normal.
        if (index >= normalCount)
            return;
        normals[3 * index] += n.x;
        normals[3 * index + 1] += n.y;
        normals[3 * index + 2] += n.z;
    };

    for (const IndexedMesh* mesh : meshes) {
        const unsigned int* pl = mesh->positionIndices;
        const unsigned int* nl = mesh->normalIndices;
        if (pl == nullptr || nl == nullptr)
            continue;
        const unsigned int n = mesh->indexCount;
        if (mesh->kind == PrimitiveKind::Triangles) {
            for (unsigned int t = 0; t + 2 < n; t += 3) {
                const vec3 p0 = position(pl[t]);
                // The cross product is left at its full length, twice the triangle's area, so
                // large faces weigh more in a shared normal. The triangle (0,0,0), (2,0,0),
                // (0,2,0) has area 2 and adds (0,0,4).
                const vec3 face = Cross(position(pl[t + 1]) - p0, position(pl[t + 2]) - p0);
                add(nl[t], face);
                add(nl[t + 1], face);
                add(nl[t + 2], face);
            }
        } else if (mesh->kind == PrimitiveKind::Polygon || mesh->kind == PrimitiveKind::TriangleFan ||
                   mesh->kind == PrimitiveKind::TriangleStrip) {
            // Strips and fans hold their runs in the primitive sizes, like polygons.
            size_t offset = 0;
            for (unsigned int size : mesh->primitiveSizes) {
                // The first three corners give the normal for the whole run, and every corner of
                // the run receives it. Runs of fewer than three corners, or reaching past the
                // index list, add nothing.
                if (size >= 3 && offset + size <= n) {
                    const vec3 p0 = position(pl[offset]);
                    const vec3 face = Cross(position(pl[offset + 1]) - p0, position(pl[offset + 2]) - p0);
                    for (unsigned int c = 0; c < size; ++c)
                        add(nl[offset + c], face);
                }
                // The offset moves on for skipped runs too, otherwise later runs would start at
                // the wrong corner. Sizes 4 and 3 start at 0 and 4.
                offset += size;
            }
        }
    }
    if (normalise)
        NormalizeNormals();
    MarkNormalsDirty();
}

// Changes the arrays in memory only; marking the buffers for upload is left to the caller.
void Shape::Transform(const Matrix4& matrix)
{
    if (float* positions = GetPositionData()) {
        const unsigned int count = GetVertexCount();
        for (unsigned int i = 0; i < count; ++i) {
            const vec3 p =
                TransformPointProjective(matrix, vec3(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]));
            positions[3 * i] = p.x;
            positions[3 * i + 1] = p.y;
            positions[3 * i + 2] = p.z;
        }
    }
    if (float* normals = GetNormalData()) {
        const unsigned int count = GetNormalCount();
        for (unsigned int i = 0; i < count; ++i) {
            vec3 n = matrix.TransformVector(vec3(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]));
            // A matrix that scales would change the length of the normal, so it is brought back to
            // unit length.
            Normalize3(n);
            normals[3 * i] = n.x;
            normals[3 * i + 1] = n.y;
            normals[3 * i + 2] = n.z;
        }
    }
}

void Shape::SetVertexOffsets(const float* values)
{
    const unsigned int count = GetVertexCount();
    // The array is allocated once, with one zeroed float per vertex, and reused afterwards, so the
    // vertex count must not grow between calls. Null values just make sure that the array exists
    // and leave its contents alone.
    if (!vertexOffsets)
        vertexOffsets = std::make_unique<float[]>(count);
    if (values != nullptr)
        std::memcpy(vertexOffsets.get(), values, sizeof(float) * count);
}

// Scales about the origin. Normals are not touched, since a positive uniform factor keeps their
// direction.
void Shape::ScalePositions(float factor)
{
    if (float* positions = GetPositionData()) {
        const size_t count = static_cast<size_t>(GetVertexCount()) * 3;
        for (size_t i = 0; i < count; ++i)
            positions[i] *= factor;
    }
}

void Shape::TriangulateMeshes()
{
    // A mesh that fails does not stop the others; BuildCollisionTriangles is the variant that
    // reports failure.
    for (IndexedMesh* mesh : meshes)
        mesh->Triangulate();
}

// Hands out new copies of the positions and of all triangles joined into one list; the caller owns
// both arrays and frees them with delete[]. On false the output arguments are unchanged, but
// meshes before the failing one stay triangulated.
bool Shape::BuildCollisionTriangles(Element* newOwner, unsigned int& vertexCount, float*& positions,
                                    unsigned int& triangleCount, unsigned int*& triangles)
{
    for (IndexedMesh* mesh : meshes)
        if (!mesh->Triangulate())
            return false;

    vertexCount = GetVertexCount();
    positions = new float[static_cast<size_t>(vertexCount) * 3];
    if (const float* data = GetPositionData())
        std::memcpy(positions, data, sizeof(float) * 3 * vertexCount);

    triangleCount = 0;
    for (const IndexedMesh* mesh : meshes)
        triangleCount += mesh->indexCount / 3;
    triangles = new unsigned int[static_cast<size_t>(triangleCount) * 3];
    size_t written = 0;
    for (const IndexedMesh* mesh : meshes) {
        // Rounds to whole triangles exactly as the count above does, so the copies fill the array
        // precisely. Meshes with 12 and 7 indices give 4 + 2 triangles, and written runs from 12
        // to 18.
        const size_t n = static_cast<size_t>(mesh->indexCount / 3) * 3;
        if (mesh->positionIndices != nullptr)
            std::memcpy(triangles + written, mesh->positionIndices, sizeof(unsigned int) * n);
        else
            std::fill(triangles + written, triangles + written + n, 0u);
        written += n;
    }

    if (vertexCount > 0) {
        // The normals get one zeroed entry per vertex, for ComputeNormals to fill later. An
        // existing source is reset in place and so keeps its index and role.
        if (Source* normals = GetSource(normalSource))
            normals->Reset(3, vertexCount, new float[static_cast<size_t>(vertexCount) * 3]());
        else
            SetNormalSource(AppendSource(3, vertexCount, new float[static_cast<size_t>(vertexCount) * 3]()));
    }
    // Has to follow the block above, which may have set normalSource only just now.
    for (IndexedMesh* mesh : meshes)
        mesh->ShareNormalIndexes(normalSource);
    owner = newOwner;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Per-frame updates

void Shape::UpdateFromBaseVertices(const float* sourcePositions, const float* sourceNormals)
{
    float* positions = GetPositionData();
    if (positions == nullptr || sourcePositions == nullptr || !baseVertexMap)
        return;
    float* normals = sourceNormals != nullptr ? GetNormalData() : nullptr;
    const unsigned int* map = baseVertexMap.get();
    const int count = static_cast<int>(GetVertexCount());
    for (int i = 0; i < count; ++i) {
        // The map turns a vertex of this shape into one of the source arrays, and several may
        // share a base: with the map 0, 1, 1 the vertices 1 and 2 get the same position. The
        // source arrays must reach the highest mapped index, and the shape's normals need an entry
        // for every vertex.
        const size_t from = 3 * static_cast<size_t>(map[i]);
        std::memcpy(positions + 3 * i, sourcePositions + from, sizeof(float) * 3);
        if (normals != nullptr)
            std::memcpy(normals + 3 * i, sourceNormals + from, sizeof(float) * 3);
    }
    MarkPositionsDirty();
}

} // namespace Velira
