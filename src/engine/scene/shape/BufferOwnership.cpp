#include <GL/glew.h>

#include "engine/scene/shape/BufferOwnership.h"

#include "engine/render/IndexBuffer.h"
#include "engine/render/VertexBuffer.h"
#include "engine/render/VertexBuffers.h"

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
