/*
 * Lets a scene be drawn off screen with multisampling and then read back as an ordinary texture.
 * Drawing goes into renderbuffers, which cannot be sampled, so Resolve has to run after the last
 * draw before GetColorTexture holds the new picture. The two sides share one size and matching
 * attachment indices, and Resize rebuilds both together. The status check looks at whichever
 * framebuffer is bound, so each side is checked while it is still bound.
 */
#include "engine/render/PartialPhysicalPropertyHelper.h"

#include "engine/core/LibraryPurge.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Texture.h"
#include "engine/render/Framebuffer.h"
#include "engine/scene/Texture2DDescription.h"

namespace Velira {

namespace {

// Texture2DDescription format code of GL_RGBA8.
constexpr int kRgba8Format = 2;

} // namespace

// The caller owns the returned pointer. Until release the unique_ptr holds the target, so a
// rejected one is destroyed here, with its GL objects.
PartialPhysicalPropertyHelper* PartialPhysicalPropertyHelper::Create(int w, int h, int requestedSamples)
{
    auto target = std::make_unique<PartialPhysicalPropertyHelper>(w, h, requestedSamples);
    return target->IsValid() ? target.release() : nullptr;
}

PartialPhysicalPropertyHelper::PartialPhysicalPropertyHelper(int w, int h, int requestedSamples)
    : sampleCount(requestedSamples), width(w), height(h)
{
    // GL_SAMPLES describes the framebuffer bound at this moment, so it is read before
    // BuildMultisampleBuffers binds its own. A request for 8 where the query gives 4 ends with 4.
    GLint contextSamples = 0;
    glGetIntegerv(GL_SAMPLES, &contextSamples);
    sampleCount = contextSamples;
    BuildMultisampleBuffers();

    resolveTarget = std::make_unique<Framebuffer>();
    for (unsigned int i = 0; i < colorAttachmentCount; ++i) {
        const Texture2DDescription description(width, height, kRgba8Format);
        auto* texture = new Texture(description, 0);
        texture->m_Type = Texture::kBaseTexture;
        resolveTarget->SetColorAttachment(static_cast<int>(i), texture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, resolveTarget->GetName());
    resolveTarget->UpdateAttachments();
    ApplyStatusRule();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

PartialPhysicalPropertyHelper::~PartialPhysicalPropertyHelper()
{
    DeleteMultisampleBuffers();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The framebuffer goes before the purge, so its own references no longer count when the
    // library looks for unreferenced elements.
    resolveTarget.reset();
    DeleteUnreferencedElements(ImageLibrary::Instance());
}

// The flag is only ever cleared, so one unsupported result from either framebuffer lasts for the
// object's lifetime, through later resizes too.
void PartialPhysicalPropertyHelper::ApplyStatusRule()
{
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE && status == GL_FRAMEBUFFER_UNSUPPORTED)
        valid = false;
}

// Overwrites the stored names, so earlier buffers must already be deleted. Colour and depth take
// the same sample count because a framebuffer with differing counts is incomplete.
void PartialPhysicalPropertyHelper::BuildMultisampleBuffers()
{
    colorRenderbuffers.assign(colorAttachmentCount, 0);
    glGenRenderbuffers(static_cast<GLsizei>(colorAttachmentCount), colorRenderbuffers.data());
    for (GLuint name : colorRenderbuffers) {
        glBindRenderbuffer(GL_RENDERBUFFER, name);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, GL_RGBA8, width, height);
    }
    glGenRenderbuffers(1, &depthRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRenderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, GL_DEPTH_COMPONENT, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    glGenFramebuffers(1, &framebufferName);
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferName);
    for (size_t i = 0; i < colorRenderbuffers.size(); ++i)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + static_cast<GLenum>(i), GL_RENDERBUFFER,
                                  colorRenderbuffers[i]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRenderbuffer);
    ApplyStatusRule();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Names return to 0 and the list is emptied, so a second call deletes nothing.
void PartialPhysicalPropertyHelper::DeleteMultisampleBuffers()
{
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!colorRenderbuffers.empty())
        glDeleteRenderbuffers(static_cast<GLsizei>(colorRenderbuffers.size()), colorRenderbuffers.data());
    colorRenderbuffers.clear();
    if (depthRenderbuffer != 0)
        glDeleteRenderbuffers(1, &depthRenderbuffer);
    depthRenderbuffer = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (framebufferName != 0)
        glDeleteFramebuffers(1, &framebufferName);
    framebufferName = 0;
}

// The size changes between delete and build because the build reads the members. The sample count
// from construction is kept.
void PartialPhysicalPropertyHelper::Resize(int w, int h)
{
    DeleteMultisampleBuffers();
    width = w;
    height = h;
    BuildMultisampleBuffers();
    resolveTarget->Resize(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFinish();
}

// The viewport is left alone, so the caller sets it to suit this target.
void PartialPhysicalPropertyHelper::Bind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferName);
    std::vector<GLenum> drawBuffers;
    for (unsigned int i = 0; i < colorAttachmentCount; ++i)
        drawBuffers.push_back(GL_COLOR_ATTACHMENT0 + i);
    glDrawBuffers(static_cast<GLsizei>(drawBuffers.size()), drawBuffers.data());
}

void PartialPhysicalPropertyHelper::BindAndClear()
{
    Bind();
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A blit reads one colour buffer but writes to every enabled draw buffer, so attachments are
// copied one by one. Source and destination rectangles are equal, as a multisample resolve
// requires. Depth is not copied.
void PartialPhysicalPropertyHelper::Resolve()
{
    for (unsigned int i = 0; i < colorAttachmentCount; ++i) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebufferName);
        glReadBuffer(GL_COLOR_ATTACHMENT0 + i);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveTarget->GetName());
        const GLenum drawBuffer = GL_COLOR_ATTACHMENT0 + i;
        glDrawBuffers(1, &drawBuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
}

Texture* PartialPhysicalPropertyHelper::GetColorTexture(int index) const
{
    return resolveTarget ? resolveTarget->GetColorAttachment(index) : nullptr;
}

} // namespace Velira
