#pragma once

#include <GL/glew.h>

#include "engine/core/Assert.h"

namespace Velira {

// One OpenGL array buffer, allocated once at its full size and refilled in place. It starts marked
// for upload; an upload copies only while the mark is set and clears it, so a holder may upload on
// every draw and the copy happens once per change of its data.
class VertexBuffer
{
public:
    // Component types of the buffer when it is bound as an array pointer.
    enum ElementType
    {
        UnsignedByte = 0,
        UnsignedInt = 1,
        Float = 2
    };

    VertexBuffer(int byteSize, int elementType);
    virtual ~VertexBuffer();
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    // Copies length bytes from data to byte offset of the buffer when it is marked, then clears the
    // mark. A range outside the buffer is a failed check and copies nothing.
    void Upload(const void* data, int offset, int length);

    void MarkForUpload() { uploadPending = true; }
    bool IsMarkedForUpload() const { return uploadPending; }
    GLuint GetId() const { return id; }
    int GetByteSize() const { return byteSize; }
    int GetElementType() const { return elementType; }
    // The OpenGL component type of the element type; 0, after a failed check, for an unknown code.
    GLenum GetGlType() const { return ToGlType(elementType); }
    static GLenum ToGlType(int elementType);

    // Set by the holder whenever the source data changed.
    bool uploadPending = true;

private:
    GLuint id = 0;
    int byteSize = 0;
    int elementType = Float;
};

} // namespace Velira
