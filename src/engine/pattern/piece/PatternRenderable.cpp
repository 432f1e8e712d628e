/*
 * Routes a piece's vertex copies and indexed draws through GL buffers when they exist, and through
 * client arrays otherwise. The copy calls come before a draw, because they supply the vertex data
 * that the draw reads. Buffer sizes are fixed at creation from the mesh counts, so after those
 * counts change the set has to be released before it can be created again.
 */
#include "engine/pattern/piece/PatternRenderable.h"

#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/gl/IndexBuffer.h"
#include "engine/scene/gl/VertexBuffer.h"
#include "engine/scene/gl/VertexBuffers.h"

#include <GL/glew.h>

namespace Velira {

// Only a reference is kept, so the piece has to outlive this object.
PatternRenderable::PatternRenderable(Pattern& owner) : pattern(owner) {}

// Defined here because destroying the unique_ptr members needs the complete buffer types, which
// the header only forward declares.
PatternRenderable::~PatternRenderable() = default;

QByteArray PatternRenderable::GetName() const
{
    return pattern.RenderName;
}

void PatternRenderable::SetName(const QByteArray& text)
{
    pattern.RenderName = text;
}

void PatternRenderable::CreateVertexBuffers()
{
    if (!GraphicOptions::Get().useVBOs)
        return;
    if (!vlAssert(vertexBuffers == nullptr, __FILE__, __LINE__))
        return;
    const int vertices = static_cast<int>(pattern.vertexCount);
    // Three 4-byte indices per triangle: 100 triangles take 1200 bytes.
    vertexBuffers =
        std::make_unique<VertexBuffers>(std::make_unique<IndexBuffer>(12 * static_cast<int>(pattern.triangleCount)));
    positions2D = std::make_unique<VertexBuffer>(8 * vertices, VertexBuffer::Float);
    texCoords = std::make_unique<VertexBuffer>(8 * vertices, VertexBuffer::Float);
    vertexBuffers->SetBuffer(0, positions2D.get());
    vertexBuffers->SetBuffer(VertexBuffers::FirstTexCoordSlot, texCoords.get());
    // The 3D size comes from GetVertexCount(), the 2D sizes from vertexCount; BuffersOutgrown has
    // to compare against the same sources.
    positions3D = std::make_unique<VertexBuffer>(12 * static_cast<int>(pattern.GetVertexCount()), VertexBuffer::Float);
    // New buffers hold no data, so forgetting the last arrays forces an upload even if the same
    // address is passed again.
    positionsHeld = nullptr;
    texCoordsHeld = nullptr;
    // The piece gets a non-owning pointer, which ReleaseVertexBuffers has to clear.
    pattern.positionBuffer = positions2D.get();
}

void PatternRenderable::ReleaseVertexBuffers()
{
    if (!GraphicOptions::Get().useVBOs || vertexBuffers == nullptr)
        return;
    // The set was given raw pointers to the position and texture buffers, so it is destroyed
    // before them.
    vertexBuffers.reset();
    positions2D.reset();
    texCoords.reset();
    positions3D.reset();
    quadEdges.reset();
    pattern.positionBuffer = nullptr;
}

bool PatternRenderable::HasVertexBuffers() const
{
    return vertexBuffers != nullptr && positions3D != nullptr;
}

bool PatternRenderable::BuffersOutgrown() const
{
    if (!HasVertexBuffers())
        return false;
    const IndexBuffer* indices = vertexBuffers->GetIndexBuffer();
    // Any difference counts, shrinking included: going from 100 to 90 vertices makes 800 differ
    // from 720.
    return positions2D->GetByteSize() != 8 * static_cast<int>(pattern.vertexCount) ||
           positions3D->GetByteSize() != 12 * static_cast<int>(pattern.GetVertexCount()) ||
           (indices != nullptr && indices->GetByteSize() != 12 * static_cast<int>(pattern.triangleCount)) ||
           (quadEdges != nullptr && quadEdges->GetByteSize() != 32 * static_cast<int>(pattern.quadCount));
}

IndexBuffer* PatternRenderable::GetQuadEdgeBuffer()
{
    // Each quad takes 32 bytes, room for eight 4-byte indices. Without buffers the result stays
    // null, and a draw given that null uses the client array.
    if (quadEdges == nullptr && HasVertexBuffers())
        quadEdges = std::make_unique<IndexBuffer>(32 * static_cast<int>(pattern.quadCount));
    return quadEdges.get();
}

void PatternRenderable::MarkBuffersDirty()
{
    vlAssert(false, __FILE__, __LINE__);
}

void PatternRenderable::BindShapeBuffers()
{
    vlAssert(false, __FILE__, __LINE__);
}

void PatternRenderable::CopyNormals(int, int, int, const float*)
{
    vlAssert(false, __FILE__, __LINE__);
}

void PatternRenderable::CopyColors(int, int, int, int, const void*)
{
    vlAssert(false, __FILE__, __LINE__);
}

void PatternRenderable::UploadVertices(VertexBuffer& buffer, const void*& holds, int components, int bytesPerComponent,
                                       int first, int count, const float* data)
{
    // The buffer keeps what it was given last: another array (the fabric layout instead of the
    // positions) has to be sent again even when nothing marked it.
    if (holds != data)
        buffer.MarkForUpload();
    const int stride = components * bytesPerComponent;
    // Read before the upload, which may clear the mark. The array is remembered only if the mark
    // was set and is now gone; otherwise a new array still differs from holds and is marked again
    // on the next call.
    const bool wasMarked = buffer.IsMarkedForUpload();
    buffer.Upload(data, first * stride, count * stride);
    if (wasMarked && !buffer.IsMarkedForUpload())
        holds = data;
}

void PatternRenderable::CopyVertices(int components, int bytesPerComponent, int first, int count, const float* data)
{
    if (data == nullptr)
        return;
    if (HasVertexBuffers()) {
        UploadVertices(*positions2D, positionsHeld, components, bytesPerComponent, first, count, data);
        return;
    }
    // GL stores this pointer without copying the data, so the array must stay alive until the
    // draw. With two components, first = 10 starts at float 20.
    glVertexPointer(components, GL_FLOAT, 0, data + static_cast<std::ptrdiff_t>(first) * components);
}

void PatternRenderable::CopyTexCoords(int /*set*/, int bytesPerComponent, int first, int count, const float* data)
{
    if (data == nullptr)
        return;
    if (HasVertexBuffers()) {
        UploadVertices(*texCoords, texCoordsHeld, 2, bytesPerComponent, first, count, data);
        vertexBuffers->MapTextureUnit(0, texCoords.get());
        return;
    }
    glTexCoordPointer(2, GL_FLOAT, 0, data + static_cast<std::ptrdiff_t>(first) * 2);
}

void PatternRenderable::DrawElementsWithIndexBuffer(int components, unsigned int kind, int first, int count,
                                                    const unsigned int* indices, IndexBuffer* buffer)
{
    if (vertexBuffers == nullptr || buffer == nullptr) {
        glDrawElements(kind, count, GL_UNSIGNED_INT, indices + first);
        return;
    }
    buffer->Upload(indices + first, 4 * first, 4 * count);
    VertexBuffers::Bind(vertexBuffers.get(), components);
    buffer->Bind();
    glDrawElements(kind, count, GL_UNSIGNED_INT, nullptr);
    // While a buffer stays bound, GL reads pointers as offsets into it, which would break later
    // client-array draws.
    VertexBuffers::UnbindAll();
}

void PatternRenderable::DrawElementsWithIndexBuffer(unsigned int kind, int first, int count,
                                                    const unsigned int* indices, IndexBuffer* buffer)
{
    DrawElementsWithIndexBuffer(2, kind, first, count, indices, buffer);
}

void PatternRenderable::DrawElements(int components, unsigned int kind, int first, int count,
                                     const unsigned int* indices)
{
    // A set without an index buffer passes null here, and the callee then draws from the client
    // array.
    if (HasVertexBuffers())
        DrawElementsWithIndexBuffer(components, kind, first, count, indices, vertexBuffers->GetIndexBuffer());
    else
        glDrawElements(kind, count, GL_UNSIGNED_INT, indices + first);
}

void PatternRenderable::DrawElements(unsigned int kind, int first, int count, const unsigned int* indices)
{
    DrawElements(2, kind, first, count, indices);
}

void PatternRenderable::DrawIndexed(unsigned int kind, int first, int count, const unsigned int* indices)
{
    DrawElements(2, kind, first, count, indices);
}

} // namespace Velira
