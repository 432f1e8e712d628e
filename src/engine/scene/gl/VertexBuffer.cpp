/*
 * Allocates, fills and deletes one array buffer through BufferStorage and translates element type
 * codes to OpenGL ones.
 */
#include "engine/scene/gl/VertexBuffer.h"

#include "engine/scene/gl/BufferStorage.h"

namespace Velira {

VertexBuffer::VertexBuffer(int size, int type) : byteSize(size < 0 ? 0 : size), elementType(type)
{
    id = BufferStorage::Allocate(GL_ARRAY_BUFFER, size);
}

VertexBuffer::~VertexBuffer()
{
    BufferStorage::Delete(id);
}

void VertexBuffer::Upload(const void* data, int offset, int length)
{
    if (!uploadPending)
        return;
    // A copy that reports failure leaves the mark set, so the next Upload tries again.
    if (BufferStorage::CopyRange(GL_ARRAY_BUFFER, id, byteSize, data, offset, length))
        uploadPending = false;
}

GLenum VertexBuffer::ToGlType(int type)
{
    switch (type) {
    case UnsignedByte:
        return GL_UNSIGNED_BYTE;
    case UnsignedInt:
        return GL_UNSIGNED_INT;
    case Float:
        return GL_FLOAT;
    default:
        vlAssert(false, __FILE__, __LINE__);
        return 0;
    }
}

} // namespace Velira
