#pragma once

#include <GL/glew.h>

#include "engine/scene/gl/VertexBuffer.h"

namespace Velira {

// One OpenGL element array buffer of unsigned 32-bit indices, allocated and uploaded as
// VertexBuffer is. The element type is always UnsignedInt, whatever the creator passes.
class IndexBuffer
{
public:
    explicit IndexBuffer(int byteSize, int elementType = VertexBuffer::UnsignedInt);
    virtual ~IndexBuffer();
    IndexBuffer(const IndexBuffer&) = delete;
    IndexBuffer& operator=(const IndexBuffer&) = delete;

    static IndexBuffer* Create(int byteSize) { return new IndexBuffer(byteSize); }

    // As VertexBuffer::Upload, on the element array target.
    void Upload(const void* data, int offset, int length);

    void Bind() const { glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, id); }
    void MarkForUpload() { uploadPending = true; }
    bool IsMarkedForUpload() const { return uploadPending; }
    GLuint GetId() const { return id; }
    int GetByteSize() const { return byteSize; }
    int GetElementType() const { return VertexBuffer::UnsignedInt; }

    bool uploadPending = true;

private:
    GLuint id = 0;
    int byteSize = 0;
};

} // namespace Velira
