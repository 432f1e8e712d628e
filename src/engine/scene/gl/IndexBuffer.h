#pragma once

#include <GL/glew.h>

#include "engine/core/Assert.h"

namespace Velira {

// One OpenGL element array buffer, marked for upload when made; uploads as VertexBuffer does.
class IndexBuffer
{
public:
    explicit IndexBuffer(int byteSize) : byteSize_(byteSize)
    {
        glGenBuffers(1, &id_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, id_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, byteSize_, nullptr, GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    ~IndexBuffer()
    {
        if (id_ != 0)
            glDeleteBuffers(1, &id_);
    }
    IndexBuffer(const IndexBuffer&) = delete;
    IndexBuffer& operator=(const IndexBuffer&) = delete;

    void Upload(const void* data, int offset, int size)
    {
        if (!uploadPending_)
            return;
        if (!vlAssert(offset >= 0 && size >= 0 && offset + size <= byteSize_, __FILE__, __LINE__))
            return;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, id_);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, size, data);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        uploadPending_ = false;
    }

    void Bind() const { glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, id_); }
    void MarkForUpload() { uploadPending_ = true; }
    bool IsMarkedForUpload() const { return uploadPending_; }
    GLuint GetId() const { return id_; }
    int GetByteSize() const { return byteSize_; }

private:
    GLuint id_ = 0;
    int byteSize_ = 0;
    bool uploadPending_ = true;
};

} // namespace Velira
