#pragma once

#include <GL/glew.h>

#include <memory>
#include <vector>

namespace Velira {

class Framebuffer;
class Texture;

// An off-screen render target with multisampled colour (GL_RGBA8) and depth renderbuffers whose
// colour is resolved into plain GL_RGBA8 textures of a Framebuffer. The scene keeps one for the
// stitch pass and every scene renderer one as its offscreen buffer.
//
// GUI thread, with the OpenGL context current for every call, the destructor included.
class PartialPhysicalPropertyHelper
{
public:
    // A target of the size, or null (the target deleted) when the driver reports either
    // framebuffer as unsupported.
    static PartialPhysicalPropertyHelper* Create(int width, int height, int requestedSamples);

    // The renderbuffers take the sample count of the context current now (GL_SAMPLES), whatever
    // was requested.
    PartialPhysicalPropertyHelper(int width, int height, int requestedSamples);
    virtual ~PartialPhysicalPropertyHelper();
    PartialPhysicalPropertyHelper(const PartialPhysicalPropertyHelper&) = delete;
    PartialPhysicalPropertyHelper& operator=(const PartialPhysicalPropertyHelper&) = delete;

    // Rebuilds renderbuffers, framebuffer object and resolve target at the new size.
    void Resize(int width, int height);
    // Binds the multisampled framebuffer with draw buffers GL_COLOR_ATTACHMENT0 .. n - 1.
    void Bind();
    // Bind, then clears colour to (0, 0, 0, 1) and depth.
    void BindAndClear();
    // Copies every colour attachment into the matching resolve texture over the whole size. The
    // caller binds framebuffer 0 afterwards.
    void Resolve();

    int GetSampleCount() const { return sampleCount; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool IsValid() const { return valid; }
    GLuint GetName() const { return framebufferName; }
    const Framebuffer* GetResolveTarget() const { return resolveTarget.get(); }
    // The resolved colour texture of an attachment, or null.
    Texture* GetColorTexture(int index = 0) const;

private:
    // Renderbuffers and framebuffer object at the present size and sample count; valid becomes
    // false when the driver reports the framebuffer as unsupported.
    void BuildMultisampleBuffers();
    void DeleteMultisampleBuffers();
    void ApplyStatusRule();

    GLuint framebufferName = 0;
    std::vector<GLuint> colorRenderbuffers;
    GLuint depthRenderbuffer = 0;
    std::unique_ptr<Framebuffer> resolveTarget;
    unsigned int colorAttachmentCount = 1;
    int sampleCount = 0;
    int width = 0;
    int height = 0;
    bool valid = true;
};

} // namespace Velira
