/*
 * Deletes the buffer objects held by the owning pointers, in a place that includes their class
 * headers, so that each delete runs the class's destructor.
 */
#include <GL/glew.h>

#include "engine/scene/shape/BufferOwnership.h"

#include "engine/scene/gl/IndexBuffer.h"
#include "engine/scene/gl/VertexBuffer.h"
#include "engine/scene/gl/VertexBuffers.h"

namespace Velira {

void VertexBufferDeleter::operator()(VertexBuffer* buffer) const
{
    delete buffer;
}

void IndexBufferDeleter::operator()(IndexBuffer* buffer) const
{
    delete buffer;
}

void VertexBuffersDeleter::operator()(VertexBuffers* set) const
{
    delete set;
}

} // namespace Velira
