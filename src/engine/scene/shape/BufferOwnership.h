#pragma once

#include <memory>

namespace Velira {

class IndexBuffer;
class VertexBuffer;
class VertexBuffers;

// Owning pointers to OpenGL buffer objects whose deleters live in one source file, so that
// headers holding them need not pull in the OpenGL headers.
struct VertexBufferDeleter
{
    void operator()(VertexBuffer* buffer) const;
};
struct IndexBufferDeleter
{
    void operator()(IndexBuffer* buffer) const;
};
struct VertexBuffersDeleter
{
    void operator()(VertexBuffers* set) const;
};

using VertexBufferPtr = std::unique_ptr<VertexBuffer, VertexBufferDeleter>;
using IndexBufferPtr = std::unique_ptr<IndexBuffer, IndexBufferDeleter>;
using VertexBuffersPtr = std::unique_ptr<VertexBuffers, VertexBuffersDeleter>;

} // namespace Velira
