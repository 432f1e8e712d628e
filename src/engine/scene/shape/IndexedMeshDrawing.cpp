// How an indexed mesh reaches OpenGL: client arrays, vertex buffers or immediate mode.
#include <GL/glew.h>

#include "engine/core/Assert.h"
#include "engine/scene/Mesh2D.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/gl/IndexBuffer.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "engine/scene/gl/VertexBuffer.h"
#include "engine/scene/gl/VertexBuffers.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/Shape.h"
#include "platform/shader/glShader.h"

#include <cmath>

namespace Velira {

// The new set starts with empty slots and an index buffer of four bytes per index: 36 indices take
// 144 bytes. Marking the slots pending makes the next draw fetch the owner's buffers through
// BindShapeBuffers.
void IndexedMesh::CreateVertexBuffers()
{
    if (!GraphicOptions::Get().useVBOs)
        return;
    // A second call without ReleaseVertexBuffers in between trips the assert and keeps the present
    // set.
    if (!vlAssert(bufferSet == nullptr, __FILE__, __LINE__))
        return;
    bufferSet.reset(new VertexBuffers(std::make_unique<IndexBuffer>(static_cast<int>(indexCount * 4))));
    MarkBuffersDirty();
}

void IndexedMesh::ReleaseVertexBuffers()
{
    if (!GraphicOptions::Get().useVBOs || !bufferSet)
        return;
    // The slots point at the shape's buffers; only the set and its index buffer are ours.
    bufferSet->ClearSlots();
    bufferSet.reset();
}

// Copies the owner's buffer pointers into the set once, then does nothing until MarkBuffersDirty
// raises the flag again. Without a set the flag stays raised, so a set created later still gets
// its buffers. A mesh without an owner gets null in every slot.
void IndexedMesh::BindShapeBuffers()
{
    if (!shapeBuffersPending || !bufferSet)
        return;
    for (int slot = 0; slot < VertexBuffers::SlotCount; ++slot)
        bufferSet->SetBuffer(slot, owner != nullptr ? owner->GetVertexBuffer(slot) : nullptr);
    shapeBuffersPending = false;
}

// With a buffer set, indices is only the upload source and must be the start of the whole list,
// since indexCount entries are read from it. Without a set, GL reads the indices straight from
// client memory.
void IndexedMesh::DrawElements(unsigned int mode, int first, int count, const unsigned int* indices)
{
    if (bufferSet) {
        BindShapeBuffers();
        IndexBuffer* indexBuffer = bufferSet->GetIndexBuffer();
        if (indexBuffer != nullptr && indexBuffer->IsMarkedForUpload())
            indexBuffer->Upload(indices, 0, static_cast<int>(indexCount * 4));
        VertexBuffers::Bind(bufferSet.get(), 3);
        // With an index buffer bound, the last argument is a byte offset into it, not an address:
        // first = 6 gives 24.
        glDrawElements(mode, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(unsigned int)));
        VertexBuffers::UnbindAll();
    } else {
        glDrawElements(mode, count, GL_UNSIGNED_INT, indices + first);
    }
}

// Works like DrawElements for an index list that need not be the mesh's own, so the upload length
// comes from the buffer passed in and not from indexCount. A null buffer, or a mesh without a set,
// falls back to client memory.
void IndexedMesh::DrawElementsWithIndexBuffer(unsigned int mode, int first, int count, const unsigned int* indices,
                                              IndexBuffer* buffer)
{
    if (bufferSet && buffer != nullptr) {
        BindShapeBuffers();
        if (buffer->IsMarkedForUpload())
            buffer->Upload(indices, 0, buffer->GetByteSize());
        VertexBuffers::Bind(bufferSet.get(), 3);
        // Comes after the set's Bind, because GL keeps one element array binding and
        // glDrawElements reads the buffer bound last.
        buffer->Bind();
        glDrawElements(mode, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(unsigned int)));
        VertexBuffers::UnbindAll();
    } else {
        glDrawElements(mode, count, GL_UNSIGNED_INT, indices + first);
    }
}

void IndexedMesh::ApplyTextureTransform(bool allUnits, int unitCount)
{
    float angle = 0.f;
    vec2 offset;
    if (owner == nullptr || !owner->GetTexturePlacement(angle, offset))
        return;
    // Adds one turn to a negative angle, then drops whole turns: -90 becomes 270, and 725 loses 2
    // * 360 and becomes 5.
    if (angle < 0.f)
        angle += 360.f;
    angle -= std::trunc(angle / 360.f) * 360.f;

    glMatrixMode(GL_TEXTURE);
    const int units = allUnits ? unitCount : 1;
    for (int u = 0; u < units; ++u) {
        glActiveTexture(GL_TEXTURE0 + u);
        // GL applies the last call first, so a coordinate is shifted by -offset and then turned by
        // -angle. Both calls multiply onto the unit's current texture matrix, so a second run adds
        // to the first.
        glRotatef(-angle, 0.f, 0.f, 1.f);
        glTranslatef(-offset.x, -offset.y, 0.f);
    }
    glActiveTexture(GL_TEXTURE0);
    glMatrixMode(GL_MODELVIEW);
}

void IndexedMesh::BindTexCoordArrays(int unitCount, const int* units)
{
    if (texCoordData.empty() || units == nullptr)
        return;
    // The shape's buffers join the set at its first draw: the coordinates' buffers are looked up in
    // it here, or that first frame would draw without them.
    BindShapeBuffers();
    // units[u] names the coordinate set that unit u reads, and several units may share one. With
    // units {0, 0, 1}, units 0 and 1 read set 0 and unit 2 reads set 1. A negative or too large
    // entry leaves its unit untouched.
    for (int u = 0; u < unitCount; ++u) {
        const int set = units[u];
        if (set < 0 || set >= static_cast<int>(texCoordData.size()))
            continue;
        if (!bufferSet) {
            if (texCoordData[set] == nullptr)
                continue;
            glClientActiveTexture(GL_TEXTURE0 + u);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, texCoordData[set]);
        } else {
            if (!vlAssert(u < 5, __FILE__, __LINE__))
                return;
            VertexBuffer* buffer = bufferSet->GetBuffer(set + VertexBuffers::FirstTexCoordSlot);
            if (buffer == nullptr || owner == nullptr)
                continue;
            bufferSet->MapTextureUnit(u, buffer);
            // Eight bytes per entry are two floats: 100 coordinates upload 800 bytes.
            buffer->Upload(owner->GetExtraSourceData(set), 0, static_cast<int>(owner->GetExtraSourceCount(set) * 8));
        }
    }
    glClientActiveTexture(GL_TEXTURE0);
}

// Button heads and pieces meshed with quads draw through the element their shape shows. Returns true
// when done.
bool IndexedMesh::DrawPatternPaths(bool useProgram, glShader* program, bool allowQuads)
{
    if (kind != PrimitiveKind::Triangles && kind != PrimitiveKind::Lines)
        return false;
    if (owner == nullptr)
        return false;
    if (owner->DrawsMeshesThroughElement()) {
        if (useProgram && program != nullptr && ShadersEnabled && program->IsInUse()) {
            // glUniform1i writes to the current program, hence the IsInUse test above. A location
            // of -1 means the program has no such active uniform.
            const int location = program->GetUniformLocation("bUseNormal");
            if (location >= 0)
                glUniform1i(location, 0);
        }
        owner->DrawMeshThroughElement(this);
        return true;
    }
    const Mesh2D* quadMesh = allowQuads ? owner->GetQuadMesh() : nullptr;
    if (quadMesh == nullptr)
        return false;
    // The smaller of the face counter and the list length wins, so the draw cannot read past the
    // list: 10 quads with only 36 list entries draw 36 indices, not 40.
    const int quadIndexTotal =
        static_cast<int>(std::min<size_t>(size_t{quadMesh->quadCount} * 4, quadMesh->quads.size()));
    const int triangleIndexTotal =
        static_cast<int>(std::min<size_t>(size_t{quadMesh->triangleFaceCount} * 3, quadMesh->triangleFaces.size()));
    // Both index buffers are made at the first draw that needs them and kept for later ones.
    // Without a set they are not needed, as DrawElementsWithIndexBuffer then reads client memory.
    if (bufferSet) {
        if (!quadIndexBuffer)
            quadIndexBuffer.reset(new IndexBuffer(quadIndexTotal * 4));
        if (!triangleIndexBuffer)
            triangleIndexBuffer.reset(new IndexBuffer(triangleIndexTotal * 4));
    }
    DrawElementsWithIndexBuffer(GL_QUADS, 0, quadIndexTotal, quadMesh->quads.data(), quadIndexBuffer.get());
    if (triangleIndexTotal > 0)
        DrawElementsWithIndexBuffer(GL_TRIANGLES, 0, triangleIndexTotal, quadMesh->triangleFaces.data(),
                                    triangleIndexBuffer.get());
    return true;
}

// Each strip, fan or polygon needs its own draw call, since one call over the whole list would
// join them. Sizes {4, 5} draw entries 0 to 3, then 4 to 8. The walk stops at the first size that
// would run past indexCount.
void IndexedMesh::DrawPerPrimitive()
{
    int offset = 0;
    for (unsigned int size : primitiveSizes) {
        if (offset + size > indexCount)
            break;
        DrawElements(kind, offset, static_cast<int>(size), positionIndices);
        offset += static_cast<int>(size);
    }
}

// Immediate-mode twin of DrawPerPrimitive for meshes with separate index lists. offset + c is the
// place in each list, which keeps the position, normal and coordinates of a corner together.
void IndexedMesh::DrawImmediatePerPrimitive(int unitCount, const int* units) const
{
    unsigned int offset = 0;
    for (unsigned int size : primitiveSizes) {
        if (offset + size > indexCount)
            break;
        glBegin(kind);
        for (unsigned int c = 0; c < size; ++c)
            EmitVertex(offset + c, unitCount, units);
        glEnd();
        offset += size;
    }
}

// Refreshes the owner's vertices, normals and colours, then draws. A bound mesh can use arrays or
// buffers; an unbound one goes through immediate mode, because glDrawElements takes a single index
// list for all attributes.
void IndexedMesh::Draw(bool applyTextureTransform, int unitCount, const int* units, glShader* program)
{
    if (positionIndices == nullptr || indexCount == 0)
        return;
    if (applyTextureTransform)
        ApplyTextureTransform(true, unitCount);

    // Saves the client array state, so that arrays enabled below and in BindTexCoordArrays are
    // undone by the pop at the end. A return added between the two would leave the client
    // attribute stack unbalanced.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (owner != nullptr) {
        owner->CopyVertices(3, 4, 0, static_cast<int>(owner->GetVertexCount()), owner->GetPositionData());
        owner->CopyNormals(4, 0, static_cast<int>(owner->GetNormalCount()), owner->GetNormalData());
        // The buffer set binds the colour buffer with the others, so it must hold the colours.
        owner->UploadColors();
        if (!bufferSet) {
            glEnableClientState(GL_VERTEX_ARRAY);
            // A shape without normals must not leave the normal array enabled without a pointer.
            if (owner->GetNormalData() != nullptr)
                glEnableClientState(GL_NORMAL_ARRAY);
        }
    }
    if (bound) {
        BindTexCoordArrays(unitCount, units);
        // The quad mesh is offered only when no texture transform was asked for. A false result
        // means nothing has been drawn yet, so the mesh's own index list is used.
        if (!DrawPatternPaths(true, program, !applyTextureTransform)) {
            if (kind == PrimitiveKind::Triangles || kind == PrimitiveKind::Lines)
                DrawElements(kind, 0, static_cast<int>(indexCount), positionIndices);
            else
                DrawPerPrimitive();
        }
    } else if (kind == PrimitiveKind::Triangles || kind == PrimitiveKind::Lines) {
        DrawImmediate(kind, indexCount, unitCount, units);
    } else {
        DrawImmediatePerPrimitive(unitCount, units);
    }
    glPopClientAttrib();
}

// Unlike Draw, this neither copies the owner's data nor enables the vertex and normal arrays, and
// it does not try the quad mesh. A bound mesh without a buffer set therefore relies on the
// caller's vertex array being in place.
void IndexedMesh::DrawOverlay(bool applyTextureTransform, int unitCount, const int* units)
{
    if (positionIndices == nullptr || indexCount == 0)
        return;
    // Only unit 0 gets the texture placement here, whereas Draw applies it to all units in use.
    if (applyTextureTransform)
        ApplyTextureTransform(false, unitCount);

    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (bound) {
        BindTexCoordArrays(unitCount, units);
        if (kind == PrimitiveKind::Triangles || kind == PrimitiveKind::Lines)
            DrawElements(kind, 0, static_cast<int>(indexCount), positionIndices);
        else
            DrawPerPrimitive();
    } else if (kind == PrimitiveKind::Triangles || kind == PrimitiveKind::Lines) {
        DrawImmediate(kind, indexCount, unitCount, units);
    } else {
        DrawImmediatePerPrimitive(unitCount, units);
    }
    glPopClientAttrib();
}

// An unbound mesh sends bare positions; a bound one draws with the arrays or buffers in force.
// skipQuads makes a triangle mesh use its own index list even when the owner has a quad mesh.
void IndexedMesh::DrawGeometryOnly(bool skipQuads)
{
    if (positionIndices == nullptr || indexCount == 0)
        return;
    if (bound) {
        if (!vlAssert(positionData != nullptr, __FILE__, __LINE__))
            return;
        if (kind == PrimitiveKind::Triangles || kind == PrimitiveKind::Lines) {
            if (!DrawPatternPaths(false, nullptr, !skipQuads))
                DrawElements(kind, 0, static_cast<int>(indexCount), positionIndices);
        } else {
            DrawPerPrimitive();
        }
        return;
    }
    if (positionData == nullptr)
        return;
    if (kind == PrimitiveKind::Triangles || kind == PrimitiveKind::Lines) {
        glBegin(kind);
        for (unsigned int i = 0; i < indexCount; ++i)
            glVertex3fv(positionData + 3 * static_cast<size_t>(positionIndices[i]));
        glEnd();
        return;
    }
    unsigned int offset = 0;
    for (unsigned int size : primitiveSizes) {
        if (offset + size > indexCount)
            break;
        glBegin(kind);
        for (unsigned int c = 0; c < size; ++c)
            glVertex3fv(positionData + 3 * static_cast<size_t>(positionIndices[offset + c]));
        glEnd();
        offset += size;
    }
}

// Each attribute looks up corner i in its own index list, so one corner may use position 5 and
// normal 2. Needs i below indexCount and an open glBegin. An attribute without list or data is
// skipped, which leaves GL's current value in use.
void IndexedMesh::EmitVertex(unsigned int i, int unitCount, const int* units) const
{
    if (normalIndices != nullptr && normalData != nullptr)
        glNormal3fv(normalData + 3 * static_cast<size_t>(normalIndices[i]));
    if (colorIndices != nullptr && colorData != nullptr) {
        // Colour sources of three components are sent as RGB.
        if (owner != nullptr && owner->GetColorComponents() == 3)
            glColor3fv(colorData + 3 * static_cast<size_t>(colorIndices[i]));
        else
            glColor4fv(colorData + 4 * static_cast<size_t>(colorIndices[i]));
    }
    if (!texCoordData.empty() && units != nullptr) {
        for (int u = 0; u < unitCount; ++u) {
            const int set = units[u];
            if (set < 0 || set >= static_cast<int>(texCoordData.size()) ||
                set >= static_cast<int>(texCoordIndices.size()) || texCoordData[set] == nullptr)
                continue;
            glMultiTexCoord2fv(GL_TEXTURE0 + u, texCoordData[set] + 2 * static_cast<size_t>(texCoordIndices[set][i]));
        }
    }
    // The position goes last: glVertex completes the vertex with the normal, colour and
    // coordinates set before it, so anything sent later would belong to the next one.
    glVertex3fv(positionData + 3 * static_cast<size_t>(positionIndices[i]));
}

void IndexedMesh::DrawImmediate(unsigned int mode, unsigned int count, int unitCount, const int* units) const
{
    // Tested once here, since EmitVertex reads positionData for each vertex without a check.
    if (positionData == nullptr)
        return;
    glBegin(mode);
    for (unsigned int i = 0; i < count; ++i)
        EmitVertex(i, unitCount, units);
    glEnd();
}

} // namespace Velira
