// The multisample render target: drawn into, resized and resolved into its colour texture.
#include "RenderTargetSupport.h"

#include "engine/material/Image.h"
#include "engine/render/PartialPhysicalPropertyHelper.h"

#include <memory>

using namespace Velira;
using namespace render_targets;
using PartialPhysicalPropertyHelperGlTest = RenderTargetTest;

namespace {

// Fills the left half of a width x height target red, with one unit per pixel.
void DrawLeftHalfRed(int width, int height)
{
    // Depth test, lighting and texturing are off so that the glColor3f value reaches the pixels
    // unchanged, whatever state an earlier step left.
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // With the viewport at the same size, one unit is one pixel: for width 16 the rectangle ends
    // at x = 8, on a pixel boundary, so no pixel is partly covered and the resolve blends no edge.
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(1.f, 0.f, 0.f);
    glRectf(0.f, 0.f, width / 2.f, static_cast<float>(height));
}

} // namespace

TEST_F(PartialPhysicalPropertyHelperGlTest, ResizedTargetResolvesTheWholeWindowRectangle)
{
    // Read before the target exists, because GL_SAMPLES describes the framebuffer bound at the
    // time of the query.
    const GLint contextSamples = Integer(GL_SAMPLES);
    // More samples than the context has are not taken: the context's count is.
    std::unique_ptr<PartialPhysicalPropertyHelper> target(PartialPhysicalPropertyHelper::Create(1, 1, 16));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetSampleCount(), contextSamples);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    constexpr int w = 16;
    constexpr int h = 8;
    target->Resize(w, h);
    EXPECT_EQ(target->GetWidth(), w);
    Texture* colour = target->GetColorTexture(0);
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(colour->GetImage(), nullptr);
    EXPECT_EQ(colour->GetImage()->m_Description.width, w);
    EXPECT_EQ(colour->GetImage()->m_Description.height, h);
    EXPECT_EQ(colour->GetImage()->m_Description.format, 2);
    EXPECT_EQ(target->GetColorTexture(1), nullptr);

    target->BindAndClear();
    EXPECT_EQ(Integer(GL_FRAMEBUFFER_BINDING), static_cast<GLint>(target->GetName()));
    EXPECT_EQ(Integer(GL_DRAW_BUFFER0), GL_COLOR_ATTACHMENT0);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    DrawLeftHalfRed(w, h);
    target->Resolve();
    // The check below reads the colour texture, not the framebuffer, so it sees what Resolve
    // wrote.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const std::vector<Rgba> pixels = ReadTexture(GetRenderTargetName(colour), w, h);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(w * h));
    const Rgba red = {255, 0, 0, 255};
    const Rgba black = {0, 0, 0, 255};
    // Corners of both halves, the last row and column included.
    EXPECT_EQ(pixels[0], red);
    // With w = 16 and h = 8, indices 7 and 8 are the neighbours across the colour edge in the
    // bottom row, 112 starts the top row and 127 is its last pixel.
    EXPECT_EQ(pixels[w / 2 - 1], red);
    EXPECT_EQ(pixels[w / 2], black);
    EXPECT_EQ(pixels[(h - 1) * w], red);
    EXPECT_EQ(pixels[h * w - 1], black);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(PartialPhysicalPropertyHelperGlTest, DestroyingTheTargetDeletesItsObjects)
{
    // The names are kept outside the inner scope because the target that owns them is destroyed at
    // its closing brace.
    GLuint framebuffer = 0;
    GLuint colourTexture = 0;
    {
        PartialPhysicalPropertyHelper target(4, 4, 0);
        ASSERT_TRUE(target.IsValid());
        framebuffer = target.GetName();
        colourTexture = GetRenderTargetName(target.GetColorTexture(0));
        // GL reports a generated framebuffer name as a framebuffer once it has been bound, so this
        // also needs the target to have bound it by now.
        ASSERT_TRUE(glIsFramebuffer(framebuffer));
        ASSERT_TRUE(glIsTexture(colourTexture));
    }
    EXPECT_FALSE(glIsFramebuffer(framebuffer));
    EXPECT_FALSE(glIsTexture(colourTexture));
}
