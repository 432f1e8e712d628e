// Framebuffers with texture attachments, checked on the GL attachment state and the texture pixels.
#include "RenderTargetSupport.h"

#include "engine/material/Image.h"
#include "engine/material/ImageLibrary.h"

#include <algorithm>

using namespace Velira;
using namespace render_targets;
using FramebufferGlTest = RenderTargetTest;

TEST_F(FramebufferGlTest, DepthOnlyFramebufferDrawsAndReadsNoColour)
{
    Framebuffer shadow;
    shadow.depthTexture = Target(16, 16, 5); // GL_DEPTH_COMPONENT16
    // The depth texture is stored straight into the field, which marks nothing, so the change bit
    // is raised by hand. SetColorAttachment needs no such step, since it marks the colour slots
    // itself.
    shadow.attachmentChangeBits |= Framebuffer::DepthChanged;
    glBindFramebuffer(GL_FRAMEBUFFER, shadow.GetName());
    shadow.UpdateAttachments();
    // Draw and read buffers belong to the framebuffer that is bound, so these queries only mean
    // something while the bind above still holds.
    EXPECT_EQ(Integer(GL_DRAW_BUFFER), GL_NONE);
    EXPECT_EQ(Integer(GL_READ_BUFFER), GL_NONE);
    EXPECT_EQ(AttachedName(GL_DEPTH_ATTACHMENT), static_cast<GLint>(GetRenderTargetName(shadow.depthTexture)));
    // The update uses up the change bits, so a change made later has to raise its bit again.
    EXPECT_EQ(shadow.attachmentChangeBits, 0u);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
}

TEST_F(FramebufferGlTest, EmptySlotsBeforeAColourTextureAreDetachedButListedAsDrawBuffers)
{
    Framebuffer framebuffer;
    Texture* colour = Target(8, 8, 2);
    framebuffer.SetColorAttachment(2, colour);
    // Filling slot 2 first grows the list to three entries, with null in slots 0 and 1.
    ASSERT_EQ(framebuffer.GetColorAttachmentCount(), 3);
    EXPECT_EQ(framebuffer.GetColorAttachment(0), nullptr);
    EXPECT_EQ(framebuffer.GetColorAttachment(1), nullptr);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.GetName());
    framebuffer.UpdateAttachments();
    EXPECT_FALSE(framebuffer.colorAttachmentsChanged);
    EXPECT_EQ(AttachedName(GL_COLOR_ATTACHMENT0), 0);
    EXPECT_EQ(AttachedName(GL_COLOR_ATTACHMENT1), 0);
    EXPECT_EQ(AttachedName(GL_COLOR_ATTACHMENT2), static_cast<GLint>(GetRenderTargetName(colour)));
    // Draw buffer i stays paired with attachment i even where the slot is empty. If the list were
    // closed up, shader output 0 would land in the texture of slot 2.
    EXPECT_EQ(Integer(GL_DRAW_BUFFER0), GL_COLOR_ATTACHMENT0);
    EXPECT_EQ(Integer(GL_DRAW_BUFFER1), GL_COLOR_ATTACHMENT1);
    EXPECT_EQ(Integer(GL_DRAW_BUFFER2), GL_COLOR_ATTACHMENT2);

    // The same texture again changes nothing; another one marks the colour slots.
    framebuffer.SetColorAttachment(2, colour);
    EXPECT_FALSE(framebuffer.colorAttachmentsChanged);
    Texture* other = Target(8, 8, 2);
    framebuffer.SetColorAttachment(0, other);
    EXPECT_TRUE(framebuffer.colorAttachmentsChanged);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FramebufferGlTest, ResizeRebuildsTexturesOfAnotherSizeAndReattachesEverything)
{
    Framebuffer framebuffer;
    framebuffer.SetColorAttachment(0, Target(8, 4, 2));
    framebuffer.depthTexture = Target(8, 4, 6);
    framebuffer.attachmentChangeBits |= Framebuffer::DepthChanged;
    // A map type put on the old texture, so that the check after the second Resize shows whether
    // the rebuilt texture takes it over.
    framebuffer.colorAttachments[0]->m_Type = Texture::kNormalMap;
    Texture* const colourBefore = framebuffer.GetColorAttachment(0);
    // Kept only as an address to search for later. It must not be dereferenced after the Resize to
    // another size.
    Image* const imageBefore = colourBefore->GetImage();

    // The present size keeps the textures but still re-attaches them to a new framebuffer object.
    framebuffer.Resize(8, 4);
    // Resize leaves framebuffer 0 bound, so the object has to be bound again before its
    // attachments are queried. No UpdateAttachments call is needed in between: the textures are
    // found attached already.
    EXPECT_EQ(Integer(GL_FRAMEBUFFER_BINDING), 0);
    EXPECT_EQ(framebuffer.GetColorAttachment(0), colourBefore);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.GetName());
    EXPECT_EQ(AttachedName(GL_COLOR_ATTACHMENT0), static_cast<GLint>(GetRenderTargetName(colourBefore)));
    EXPECT_EQ(AttachedName(GL_DEPTH_ATTACHMENT), static_cast<GLint>(GetRenderTargetName(framebuffer.depthTexture)));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    framebuffer.Resize(16, 12);
    // Fetched again from the slot, because colourBefore may no longer point to a live texture
    // after a change of size.
    Texture* colour = framebuffer.GetColorAttachment(0);
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(colour->GetImage(), nullptr);
    EXPECT_EQ(colour->GetImage()->m_Description.width, 16);
    EXPECT_EQ(colour->GetImage()->m_Description.height, 12);
    EXPECT_EQ(colour->GetImage()->m_Description.format, 2);
    EXPECT_EQ(colour->m_Type, Texture::kNormalMap);
    EXPECT_EQ(framebuffer.depthTexture->GetImage()->m_Description.format, 6);
    EXPECT_EQ(framebuffer.depthTexture->GetImage()->m_Description.width, 16);
    // The replaced texture's image is gone from the image list.
    const auto& images = ImageLibrary::Instance();
    EXPECT_EQ(std::find(images.begin(), images.end(), imageBefore), images.end());

    // The rebuilt framebuffer is complete and draws into the new texture.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.GetName());
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, 16, 12);
    glClearColor(1.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clear red 1.0 reads back as 255. The first and last of the 192 pixels are opposite corners,
    // so the clear reached the whole new size and not just the former 8 by 4 area.
    const std::vector<Rgba> pixels = ReadTexture(GetRenderTargetName(colour), 16, 12);
    ASSERT_EQ(pixels.size(), 16u * 12u);
    EXPECT_EQ(pixels.front(), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixels.back(), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FramebufferGlTest, DestroyingTheFramebufferDeletesItsTexturesAndObject)
{
    // The names are copied out of the inner block, since the framebuffer that knows them is gone
    // by the time they are checked.
    GLuint colourName = 0;
    GLuint framebufferName = 0;
    {
        Framebuffer framebuffer;
        framebuffer.SetColorAttachment(0, Target(4, 4, 2));
        colourName = GetRenderTargetName(framebuffer.GetColorAttachment(0));
        framebufferName = framebuffer.GetName();
        // glIsFramebuffer answers true only for a name that has been bound, so the check after the
        // block needs this bind to tell deletion from a name never used. It also leaves the object
        // bound while it is destroyed, and GL then falls back to binding 0.
        glBindFramebuffer(GL_FRAMEBUFFER, framebufferName);
        framebuffer.UpdateAttachments();
        ASSERT_TRUE(glIsTexture(colourName));
    }
    EXPECT_FALSE(glIsTexture(colourName));
    EXPECT_FALSE(glIsFramebuffer(framebufferName));
    EXPECT_EQ(Integer(GL_FRAMEBUFFER_BINDING), 0);
}
