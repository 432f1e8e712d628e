#pragma once

#include <GL/glew.h>

#include "engine/core/Assert.h"
#include "engine/scene/gl/CurrentContext.h"

namespace Velira::BufferStorage {

// A new buffer object on target with byteSize bytes of storage (a negative size is a failed check
// and allocates none); the target is left unbound.
inline GLuint Allocate(GLenum target, int byteSize)
{
    if (!vlAssert(byteSize >= 0, __FILE__, __LINE__))
        byteSize = 0;
    GLuint id = 0;
    // A mesh may be built while a page or tool handles an event, outside any window's drawing.
    if (!EnsureCurrentContext())
        return id;
    glGenBuffers(1, &id);
    glBindBuffer(target, id);
    glBufferData(target, byteSize, nullptr, GL_STATIC_DRAW);
    glBindBuffer(target, 0);
    return id;
}

// Copies length bytes of data to byte offset of the buffer; a range outside its byteSize bytes is
// a failed check and copies nothing. True when copied.
inline bool CopyRange(GLenum target, GLuint id, int byteSize, const void* data, int offset, int length)
{
    if (!vlAssert(offset >= 0, __FILE__, __LINE__) ||
        !vlAssert(static_cast<long long>(offset) + length <= byteSize, __FILE__, __LINE__) ||
        !vlAssert(length >= 0, __FILE__, __LINE__))
        return false;
    glBindBuffer(target, id);
    glBufferSubData(target, offset, length, data);
    glBindBuffer(target, 0);
    return true;
}

inline void Delete(GLuint& id)
{
    if (id != 0)
        glDeleteBuffers(1, &id);
    id = 0;
}

} // namespace Velira::BufferStorage
