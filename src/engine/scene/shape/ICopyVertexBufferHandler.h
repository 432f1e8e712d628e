#pragma once

namespace Velira {

// Receiver of the vertex and normal arrays a mesh hands over before it draws: either uploads them
// into vertex buffers or points the fixed-function arrays at them.
class ICopyVertexBufferHandler
{
public:
    virtual ~ICopyVertexBufferHandler() = default;

    virtual void CopyVertices(int components, int bytesPerComponent, int first, int count, const float* data) = 0;
    virtual void CopyNormals(int bytesPerComponent, int first, int count, const float* data) = 0;
    virtual void CopyColors(int components, int bytesPerComponent, int first, int count, const void* data) = 0;
    virtual void CopyTexCoords(int set, int bytesPerComponent, int first, int count, const float* data) = 0;
};

} // namespace Velira
