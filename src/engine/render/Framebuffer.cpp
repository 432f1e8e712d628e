/*
 * Manages a framebuffer object in two stages: storing a texture only records a change, and
 * UpdateAttachments later turns the recorded changes into GL calls. Colour slots are marked
 * through SetColorAttachment, while depth textures are marked through change bits. Resize replaces
 * textures of the wrong size, creates a new framebuffer object and sends everything through
 * UpdateAttachments again. Deleting textures is followed by a purge of the image library, both
 * there and in the destructor.
 */
#include "engine/render/Framebuffer.h"

#include "engine/core/LibraryPurge.h"
#include "engine/material/Image.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Texture.h"
#include "engine/scene/Texture2DDescription.h"

namespace Velira {

GLuint GetRenderTargetName(const Texture* texture)
{
    const Image* image = texture != nullptr ? texture->GetImage() : nullptr;
    // Name 0 makes an attach call detach, so an empty slot needs no separate path.
    return image != nullptr ? image->m_TextureId : 0;
}

namespace {

// Acts on whichever framebuffer is bound to GL_FRAMEBUFFER, using mipmap level 0.
void AttachTexture(GLenum attachment, const Texture* texture)
{
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, GetRenderTargetName(texture), 0);
}

} // namespace

Framebuffer::Framebuffer()
{
    glGenFramebuffers(1, &framebufferName);
    // Reserves capacity only; the slot count stays 0 until a texture is stored.
    colorAttachments.reserve(static_cast<size_t>(maxColorAttachments > 0 ? maxColorAttachments : 0));
}

Framebuffer::~Framebuffer()
{
    for (Texture*& texture : colorAttachments) {
        delete texture;
        texture = nullptr;
    }
    delete depthTexture;
    depthTexture = nullptr;
    delete depthStencilTexture;
    depthStencilTexture = nullptr;
    // The images of the deleted textures have no holder left.
    DeleteUnreferencedElements(ImageLibrary::Instance());
    // Leaves framebuffer 0 bound whatever was bound before, so a caller using another framebuffer
    // must bind it again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (framebufferName != 0)
        glDeleteFramebuffers(1, &framebufferName);
    framebufferName = 0;
}

Texture* Framebuffer::GetColorAttachment(int index) const
{
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    return index >= 0 && index < GetColorAttachmentCount() ? colorAttachments[static_cast<size_t>(index)] : nullptr;
}

void Framebuffer::SetColorAttachment(int index, Texture* texture)
{
    if (index < 0)
        return;
    // Storing at index 2 in an empty list gives three slots, with 0 and 1 null.
    if (static_cast<size_t>(index) >= colorAttachments.size())
        colorAttachments.resize(static_cast<size_t>(index) + 1, nullptr);
    Texture*& slot = colorAttachments[static_cast<size_t>(index)];
    if (slot == texture)
        return;
    slot = texture;
    colorAttachmentsChanged = true;
}

void Framebuffer::UpdateAttachments()
{
    if (colorAttachmentsChanged) {
        std::vector<GLenum> drawBuffers;
        for (size_t i = 0; i < colorAttachments.size(); ++i) {
            const GLenum attachment = GL_COLOR_ATTACHMENT0 + static_cast<GLenum>(i);
            AttachTexture(attachment, colorAttachments[i]);
            // Empty slots are listed too, so position i in the list always means colour attachment
            // i. With slots A, empty, B, skipping the gap would send the second shader output to
            // B.
            drawBuffers.push_back(attachment);
        }
        if (drawBuffers.empty()) {
            // Without colour slots, as in a depth-only target, drawing and reading colour are
            // switched off, because a new framebuffer object names colour attachment 0 for both.
            glDrawBuffer(GL_NONE);
            glReadBuffer(GL_NONE);
        } else {
            glDrawBuffers(static_cast<GLsizei>(drawBuffers.size()), drawBuffers.data());
        }
        colorAttachmentsChanged = false;
    }
    // The depth-stencil point covers the depth point as well: detaching it detaches a depth
    // texture too, which is then attached again; and an empty depth slot must not detach the depth
    // part of a depth-stencil texture.
    if ((attachmentChangeBits & DepthStencilChanged) != 0) {
        AttachTexture(GL_DEPTH_STENCIL_ATTACHMENT, depthStencilTexture);
        if (depthStencilTexture == nullptr && depthTexture != nullptr)
            attachmentChangeBits |= DepthChanged;
    }
    // Runs after the depth-stencil step on purpose: with both textures stored and both bits set,
    // the depth texture takes over the depth point and the other keeps the stencil point.
    if ((attachmentChangeBits & DepthChanged) != 0 && (depthTexture != nullptr || depthStencilTexture == nullptr))
        AttachTexture(GL_DEPTH_ATTACHMENT, depthTexture);
    attachmentChangeBits &= ~(DepthChanged | DepthStencilChanged);
}

Texture* Framebuffer::ResizedCopy(const Texture& old, int width, int height)
{
    const Image* image = old.GetImage();
    // A copy by value, so the new size does not alter the old image's description. No pixels are
    // copied, so the contents have to be drawn again.
    Texture2DDescription description = image != nullptr ? image->m_Description : Texture2DDescription();
    description.width = width;
    description.height = height;
    auto* resized = new Texture(description, old.m_TargetKind);
    resized->m_Type = old.m_Type;
    return resized;
}

// Texture pointers and the framebuffer name obtained before this call may be stale afterwards and
// must be fetched again.
void Framebuffer::Resize(int width, int height)
{
    // One differing side is enough: 800 by 600 is rebuilt for 800 by 900. A texture without an
    // image is left as it is.
    const auto differs = [width, height](const Texture* texture) {
        const Image* image = texture != nullptr ? texture->GetImage() : nullptr;
        return image != nullptr && (image->m_Description.width != width || image->m_Description.height != height);
    };
    for (size_t i = 0; i < colorAttachments.size(); ++i) {
        Texture* old = colorAttachments[i];
        if (!differs(old))
            continue;
        // The copy is made first because it reads the old texture's description.
        Texture* resized = ResizedCopy(*old, width, height);
        delete old;
        // Clears the pointer to the deleted texture before SetColorAttachment compares the slot
        // with the new one.
        colorAttachments[i] = nullptr;
        SetColorAttachment(static_cast<int>(i), resized);
    }
    if (differs(depthTexture)) {
        Texture* resized = ResizedCopy(*depthTexture, width, height);
        delete depthTexture;
        depthTexture = resized;
        // The depth members have no setter, so the change bit is set by hand.
        attachmentChangeBits |= DepthChanged;
    }
    if (differs(depthStencilTexture)) {
        Texture* resized = ResizedCopy(*depthStencilTexture, width, height);
        delete depthStencilTexture;
        depthStencilTexture = resized;
        attachmentChangeBits |= DepthStencilChanged;
    }
    DeleteUnreferencedElements(ImageLibrary::Instance());

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (framebufferName != 0)
        glDeleteFramebuffers(1, &framebufferName);
    glGenFramebuffers(1, &framebufferName);
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferName);
    // The new framebuffer object starts with no attachments, so everything is marked as changed,
    // including textures that already had the right size and were kept.
    colorAttachmentsChanged = true;
    attachmentChangeBits |= DepthChanged | DepthStencilChanged;
    UpdateAttachments();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Blocks until the GL has completed all commands issued so far.
    glFinish();
}

} // namespace Velira
