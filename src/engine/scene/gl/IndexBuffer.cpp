/*
 * Allocates, fills and deletes one element array buffer through BufferStorage; Upload clears the
 * mark only when the copy reports success, so a failed copy is tried again on the next call.
 */
#include "engine/scene/gl/IndexBuffer.h"

#include "engine/scene/gl/BufferStorage.h"

namespace Velira {

IndexBuffer::IndexBuffer(int size, int /*elementType*/) : byteSize(size < 0 ? 0 : size)
{
    id = BufferStorage::Allocate(GL_ELEMENT_ARRAY_BUFFER, size);
}

IndexBuffer::~IndexBuffer()
{
    BufferStorage::Delete(id);
}

void IndexBuffer::Upload(const void* data, int offset, int length)
{
    if (!uploadPending)
        return;
    if (BufferStorage::CopyRange(GL_ELEMENT_ARRAY_BUFFER, id, byteSize, data, offset, length))
        uploadPending = false;
}

} // namespace Velira
