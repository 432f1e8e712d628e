#pragma once

#include <GL/glew.h>

#include "engine/core/Assert.h"

namespace Velira {

// One OpenGL array buffer. It starts marked for upload; an upload copies only while the mark is
// set and clears it, so a shape uploads a buffer once per change, not once per draw.
class VertexBuffer
{
public:
    enum ElementType
    {
        UnsignedByte = 0,
        UnsignedInt = 1,
        Float = 2
    };

    VertexBuffer(int byteSize, int elementType) : byteSize_(byteSize), elementType_(elementType)
    {
        glGenBuffers(1, &id_);
        glBindBuffer(Target(), id_);
        glBufferData(Target(), byteSize_, nullptr, GL_DYNAMIC_DRAW);
        glBindBuffer(Target(), 0);
    }
    ~VertexBuffer()
    {
        if (id_ != 0)
            glDeleteBuffers(1, &id_);
    }
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    // Copies size bytes of data to the byte offset when the buffer is marked, then clears the mark.
    void Upload(const void* data, int offset, int size)
    {
        if (!uploadPending_)
            return;
        if (!vlAssert(offset >= 0 && size >= 0 && offset + size <= byteSize_, __FILE__, __LINE__))
            return;
        glBindBuffer(Target(), id_);
        glBufferSubData(Target(), offset, size, data);
        glBindBuffer(Target(), 0);
        uploadPending_ = false;
    }

    void MarkForUpload() { uploadPending_ = true; }
    bool IsMarkedForUpload() const { return uploadPending_; }
    GLuint GetId() const { return id_; }
    int GetByteSize() const { return byteSize_; }
    int GetElementType() const { return elementType_; }
    GLenum GetGlType() const
    {
        switch (elementType_) {
        case UnsignedByte:
            return GL_UNSIGNED_BYTE;
        case UnsignedInt:
            return GL_UNSIGNED_INT;
        default:
            return GL_FLOAT;
        }
    }

private:
    static constexpr GLenum Target() { return GL_ARRAY_BUFFER; }

    GLuint id_ = 0;
    int byteSize_ = 0;
    int elementType_ = Float;
    bool uploadPending_ = true;
};

} // namespace Velira
