#pragma once

#include "engine/scene/shape/ICopyVertexBufferHandler.h"
#include "engine/scene/shape/IRenderable.h"

#include <QtCore/QByteArray>
#include <memory>

namespace Velira {

class IndexBuffer;
class Pattern;
class VertexBuffer;
class VertexBuffers;

// The buffer objects of a pattern piece and the indexed draw calls over them: the part of the piece
// the renderer draws (the piece's element name and this renderable name are different things, so
// the part is an object of its own that the piece owns; the name it answers is the piece's
// RenderName). While the "UseVBOs" graphic option is on,
// the set holds the 2D positions (slot 0), the texture coordinates (slot 3) and the triangle
// indices, and beside it the piece keeps a buffer of its 3D positions and, once the wireframe asks
// for it, one of the quad edges; with the option off nothing is created and every call draws from
// client arrays.
class PatternRenderable : public IRenderable, public ICopyVertexBufferHandler
{
public:
    explicit PatternRenderable(Pattern& owner);
    ~PatternRenderable() override;
    PatternRenderable(const PatternRenderable&) = delete;
    PatternRenderable& operator=(const PatternRenderable&) = delete;

    // The piece's render name.
    QByteArray GetName() const override;
    void SetName(const QByteArray& text) override;
    // Indexed draws of 2D vertices: with buffers, count indices from first are uploaded (while the
    // index buffer is marked) and drawn from the buffer; without, straight from the array.
    void DrawElementsWithIndexBuffer(unsigned int kind, int first, int count, const unsigned int* indices,
                                     IndexBuffer* buffer) override;
    void DrawElements(unsigned int kind, int first, int count, const unsigned int* indices) override;
    // The same with the vertices' component count.
    void DrawElementsWithIndexBuffer(int components, unsigned int kind, int first, int count,
                                     const unsigned int* indices, IndexBuffer* buffer);
    void DrawElements(int components, unsigned int kind, int first, int count, const unsigned int* indices);
    // DrawElements with two components.
    void DrawIndexed(unsigned int kind, int first, int count, const unsigned int* indices);
    VertexBuffers* GetBufferSet() const override { return vertexBuffers.get(); }
    VertexBuffers* GetVertexBuffers() const override { return vertexBuffers.get(); }
    // Sized from the piece's mesh; only while "UseVBOs" is on, and never over an existing set (a
    // failed check).
    void CreateVertexBuffers() override;
    // Deletes every buffer (the set, the 3D positions, the quad edges); only while "UseVBOs" is on.
    void ReleaseVertexBuffers() override;
    // The set and the 3D position buffer exist.
    bool HasVertexBuffers() const override;
    // Not for pieces: failed checks.
    void MarkBuffersDirty() override;
    void BindShapeBuffers() override;

    // With buffers the data is uploaded (while the buffer is marked, and whenever a different array
    // is handed than the one last uploaded) and drawn from the buffer; without, the client array
    // points at it.
    void CopyVertices(int components, int bytesPerComponent, int first, int count, const float* data) override;
    // Texture coordinates (two components) for texture unit 0.
    void CopyTexCoords(int set, int bytesPerComponent, int first, int count, const float* data) override;
    // Not for pieces: failed checks.
    void CopyNormals(int bytesPerComponent, int first, int count, const float* data) override;
    void CopyColors(int components, int bytesPerComponent, int first, int count, const void* data) override;

    // The buffers no longer fit the piece's mesh (its counts changed since they were made).
    bool BuffersOutgrown() const;
    // The quad-edge index buffer, made on first use with room for the piece's quad edges.
    IndexBuffer* GetQuadEdgeBuffer();
    VertexBuffer* GetPositionBuffer3D() const { return positions3D.get(); }
    VertexBuffer* GetPositionBuffer() const { return positions2D.get(); }
    VertexBuffer* GetTexCoordBuffer() const { return texCoords.get(); }

private:
    // Uploads the bytes into buffer (at the offset of vertex first), re-marking it when the array
    // differs from the one it holds.
    static void UploadVertices(VertexBuffer& buffer, const void*& holds, int components, int bytesPerComponent,
                               int first, int count, const float* data);

    Pattern& pattern;
    std::unique_ptr<VertexBuffers> vertexBuffers;
    std::unique_ptr<VertexBuffer> positions2D;
    std::unique_ptr<VertexBuffer> texCoords;
    std::unique_ptr<VertexBuffer> positions3D;
    std::unique_ptr<IndexBuffer> quadEdges;
    const void* positionsHeld = nullptr;
    const void* texCoordsHeld = nullptr;
};

} // namespace Velira
