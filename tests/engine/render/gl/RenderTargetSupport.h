/*
 * Gives render target tests a fixture with a current GL context and helpers that read GL state
 * back as plain values to compare. The fixture makes the context current before a test body runs,
 * and the helpers rely on that, since they call GL directly.
 */
#pragma once

#include "support/GlTestContext.h"

#include "engine/material/Texture.h"
#include "engine/render/Framebuffer.h"
#include "engine/scene/Texture2DDescription.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace render_targets {

using Rgba = std::array<int, 4>;

// The RGBA8 pixels of a 2D texture, row by row from the bottom.
inline std::vector<Rgba> ReadTexture(GLuint name, int width, int height)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(width) * height * 4);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are packed without padding, which the index arithmetic on the result relies on; the
    // setting stays at 1 afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    std::vector<Rgba> pixels;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
        pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
    return pixels;
}

// The texture name attached at an attachment point of the bound framebuffer (0 when none).
inline GLint AttachedName(GLenum attachment)
{
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    if (type == GL_NONE)
        return 0;
    GLint name = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
    return name;
}

inline GLint Integer(GLenum name)
{
    // A failed query leaves the variable untouched, so -1 comes back instead of an indeterminate
    // value.
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

class RenderTargetTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(gl.MakeCurrent(), ""); }
    // Runs before the gl member is destroyed, while the context still exists.
    void TearDown() override { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

    static Velira::Texture* Target(int width, int height, int format)
    {
        return new Velira::Texture(Velira::Texture2DDescription(width, height, format), 0);
    }

    VeliraTest::GlTestContext gl;
};

} // namespace render_targets
