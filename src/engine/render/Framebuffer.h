#pragma once

#include <GL/glew.h>

#include <QtCore/QtGlobal>

#include <vector>

namespace Velira {

class Texture;

// One OpenGL framebuffer object whose images are textures: colour textures at
// GL_COLOR_ATTACHMENT0 + slot, an optional depth and an optional depth-stencil texture. It records
// which attachments changed and attaches them when UpdateAttachments is called, and it can rebuild
// itself at another size. The framebuffer owns every texture stored in it.
//
// GUI thread, with the owner's OpenGL context current for every call, the destructor included.
class Framebuffer
{
public:
    // Change bits of the depth and depth-stencil members (owners set them after storing a texture).
    static constexpr quint32 DepthChanged = 1u << 0;
    static constexpr quint32 DepthStencilChanged = 1u << 1;

    Framebuffer();
    virtual ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Grows the slot list to index + 1 with empty slots when shorter; storing a different texture
    // marks the colour attachments changed. The texture that held the slot is not deleted here:
    // the caller that replaces one deletes it.
    void SetColorAttachment(int index, Texture* texture);
    // Attaches what changed. The caller binds the framebuffer to GL_FRAMEBUFFER first.
    void UpdateAttachments();
    // Rebuilds every texture of another size and the framebuffer object at the new size, and
    // re-attaches everything; framebuffer 0 is bound afterwards.
    void Resize(int width, int height);

    GLuint GetName() const { return framebufferName; }
    Texture* GetColorAttachment(int index) const;
    int GetColorAttachmentCount() const { return static_cast<int>(colorAttachments.size()); }

    // GL_MAX_COLOR_ATTACHMENTS as the 3D view's GL set-up reads it once; the slot list reserves it.
    static inline int maxColorAttachments = 8;

    GLuint framebufferName = 0;
    std::vector<Texture*> colorAttachments; // owned; a slot may be empty
    Texture* depthTexture = nullptr;        // owned
    Texture* depthStencilTexture = nullptr; // owned
    quint32 attachmentChangeBits = 0;
    bool colorAttachmentsChanged = true;

private:
    // A render-target texture like old (description, target kind and map type) at the new size.
    static Texture* ResizedCopy(const Texture& old, int width, int height);
};

// The GL texture name of a render-target texture; 0 without texture or image.
GLuint GetRenderTargetName(const Texture* texture);

} // namespace Velira
