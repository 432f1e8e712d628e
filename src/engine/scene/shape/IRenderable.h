#pragma once

#include <QtCore/QByteArray>

namespace Velira {

class IndexBuffer;
class VertexBuffers;

// What the material meshes of a drawn shape need of the primitive lists they draw.
class IRenderable
{
public:
    virtual ~IRenderable() = default;

    virtual QByteArray GetName() const = 0;
    virtual void SetName(const QByteArray& name) = 0;
    // Draws count indices from position first of indices through the given index buffer.
    virtual void DrawElementsWithIndexBuffer(unsigned int kind, int first, int count, const unsigned int* indices,
                                             IndexBuffer* buffer) = 0;
    // Draws count indices from position first of indices.
    virtual void DrawElements(unsigned int kind, int first, int count, const unsigned int* indices) = 0;
    virtual VertexBuffers* GetBufferSet() const = 0;
    virtual VertexBuffers* GetVertexBuffers() const = 0;
    virtual void CreateVertexBuffers() = 0;
    virtual void ReleaseVertexBuffers() = 0;
    virtual bool HasVertexBuffers() const = 0;
    virtual void MarkBuffersDirty() = 0;
    virtual void BindShapeBuffers() = 0;

    // ---- Upload marks of the buffer set ---------------------------------------------------------
    // Each marks for upload the buffers of its kind that the drawable's buffer set (GetVertexBuffers)
    // holds: the positions, the normals, every texture-coordinate set. Nothing without a set.
    void MarkVertexBufferDirty();
    void MarkNormalBufferDirty();
    void MarkTexCoordBuffersDirty();
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
