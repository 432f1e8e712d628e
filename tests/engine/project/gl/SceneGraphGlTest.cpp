// The scene graph's OpenGL set-up and background image, in a real compatibility-profile context.
#include "support/GlTestContext.h"
#include "support/TestData.h"

#include "../WindowlessScene.h"

#include "engine/library/Library.h"
#include "engine/material/Texture.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/gl/ShaderSupport.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;

namespace scene_graph_gl_test {

using SceneGraphTest::WindowlessScene;

bool Listed(const Texture* texture)
{
    const auto& textures = Library::Textures();
    return std::find(textures.begin(), textures.end(), texture) != textures.end();
}

// A picture of 8 x 8 pixels of one colour, saved in the folder under the name; empty where it is not.
QString SavedPicture(const QTemporaryDir& folder, const char* name, QImage::Format format, const QColor& colour)
{
    const QString path = folder.filePath(QLatin1String(name));
    QImage picture(8, 8, format);
    picture.fill(colour);
    return picture.save(path) ? path : QString();
}

TEST(SceneGraphGl, InitializeGLReadsTheLimitsAndSetsTheFixedState)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    WindowlessScene scene;
    scene.clearColor = {0.25f, 0.5f, 0.75f, 1.f};
    scene.InitializeGL();

    EXPECT_TRUE(SceneGraph::glInitialized);
    ASSERT_GT(SceneGraph::maxTextureImageUnits, 1);
    const int expectedShadowUnit = SceneGraph::maxTextureImageUnits - 1 >= 8 ? 7 : SceneGraph::maxTextureImageUnits - 1;
    EXPECT_EQ(ShaderTextureUnits::shadowMap, expectedShadowUnit);
    EXPECT_EQ(ShaderTextureUnits::normalMap, expectedShadowUnit - 1);
    EXPECT_FALSE(scene.GetGLVendor().isEmpty());

    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[1], 0.5f);
    for (const GLenum on : {GL_DEPTH_TEST, GL_BLEND, GL_NORMALIZE, GL_LIGHTING, GL_ALPHA_TEST, GL_SCISSOR_TEST})
        EXPECT_TRUE(glIsEnabled(on)) << on;
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    GLint value = 0;
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &value);
    EXPECT_EQ(value, GL_GREATER);
    glGetIntegerv(GL_FRONT_FACE, &value);
    EXPECT_EQ(value, GL_CCW);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The library has asked the device what it can do, through the scene graph's probes; the
    // test's software OpenGL has shaders, shadow maps, the normal-map pass and vertex buffers.
    EXPECT_TRUE(Library::IsShaderSupported());
    EXPECT_TRUE(Library::IsShadowMapSupported());
    EXPECT_TRUE(Library::IsNormalMapSupported());
    EXPECT_TRUE(Library::IsVertexBufferSupported());
}

TEST(SceneGraphGl, ANewBackgroundImageReplacesTheOldOneWhichLeavesTheLibrary)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString withAlpha = SavedPicture(folder, "alpha.png", QImage::Format_ARGB32, QColor(10, 20, 30, 128));
    const QString opaque = SavedPicture(folder, "opaque.png", QImage::Format_RGB888, QColor(10, 20, 30));
    ASSERT_FALSE(withAlpha.isEmpty());
    ASSERT_FALSE(opaque.isEmpty());

    WindowlessScene scene;
    scene.SetBackgroundImage(withAlpha);
    Texture* first = scene.backgroundTexture;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->referCount, 1u);
    EXPECT_TRUE(Listed(first));
    EXPECT_TRUE(scene.HasTransparentBackground());

    scene.SetBackgroundImage(opaque);
    Texture* second = scene.backgroundTexture;
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(Listed(first));
    EXPECT_TRUE(Listed(second));
    EXPECT_FALSE(scene.HasTransparentBackground());

    // An image that cannot be loaded leaves no background texture: the clear colour shows.
    scene.SetBackgroundImage(folder.filePath("missing.png"));
    EXPECT_EQ(scene.backgroundTexture, nullptr);
    EXPECT_FALSE(Listed(second));
}

TEST(SceneGraphGl, BackgroundPicturesThatFreeImageWouldDecodePastItsBitmapAreRefused)
{
    // Found by fuzzing the background: a run-length TGA of 3 x 2 pixels of 16 bits whose one run
    // covers 8, of which FreeImage's decoder wrote the two pixels beyond the last row past its
    // bitmap, into the heap's next block, which broke later somewhere else; and a raw bitmap whose
    // width wraps FreeImage's int to a negative one, whose rows it wrote far past the bitmap.
    // Refused before they are decoded, they leave the background the clear colour.
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString opaque = SavedPicture(folder, "opaque.png", QImage::Format_RGB888, QColor(10, 20, 30));
    ASSERT_FALSE(opaque.isEmpty());

    WindowlessScene scene;
    for (const char* name : {"targa-run-past-the-last-pixel-of-padded-rows", "raw-bitmap-width-past-2-to-the-31"}) {
        SCOPED_TRACE(name);
        const QString damaged =
            VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/fuzz/background_image/") + QLatin1String(name));
        ASSERT_FALSE(damaged.isEmpty());
        ASSERT_TRUE(scene.SetBackgroundImage(opaque));
        Texture* before = scene.backgroundTexture;
        EXPECT_FALSE(scene.SetBackgroundImage(damaged));
        EXPECT_EQ(scene.backgroundTexture, nullptr);
        EXPECT_FALSE(Listed(before));
        for (const Texture* texture : Library::Textures())
            EXPECT_NE(texture->GetImagePath(), QFileInfo(damaged).absoluteFilePath());
    }
}

} // namespace scene_graph_gl_test
