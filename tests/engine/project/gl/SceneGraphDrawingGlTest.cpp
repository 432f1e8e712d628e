// The scene graph's frame as a person sees it: the shader programs from the program folder, the
// lights, the shadow map under an object, and what the graphic options switch on and off.
#include "support/GlTestContext.h"

#include "../WindowlessScene.h"

#include "engine/core/util/ProgramFolders.h"
#include "engine/material/Image.h"
#include "engine/material/Texture.h"
#include "engine/project/SceneGraph.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/PartialPhysicalPropertyHelper.h"
#include "engine/render/RenderOptions.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "engine/scene/light/Light.h"
#include "platform/shader/glShaderManager.h"

#include <QtGui/QImage>
#include <QtOpenGL/QOpenGLFramebufferObject>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Velira;

namespace scene_drawing_gl_test {

using SceneGraphTest::WindowlessScene;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// A red horizontal slab 600 wide at height 800 over the origin: it casts a shadow and is lit.
class Slab : public Transformer3D
{
public:
    Slab() : Transformer3D(QStringLiteral("Slab")) {}
    void DrawSelf(int pass, glShader* /*shader*/, bool alternate, bool /*pickNames*/) override
    {
        ++passCounts[pass & 7];
        if (alternate || (pass != 3 && pass != 4))
            return;
        const GLfloat red[4] = {0.9f, 0.1f, 0.1f, 1.f};
        const GLfloat none[4] = {0.f, 0.f, 0.f, 1.f};
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, red);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, red);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
        glColor4f(0.9f, 0.1f, 0.1f, 1.f);
        glNormal3f(0.f, 1.f, 0.f);
        glBegin(GL_QUADS);
        glVertex3f(-300.f, 800.f, -300.f);
        glVertex3f(-300.f, 800.f, 300.f);
        glVertex3f(300.f, 800.f, 300.f);
        glVertex3f(300.f, 800.f, -300.f);
        glEnd();
    }
    int passCounts[8] = {};
};

class SceneDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        fbo = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, QOpenGLFramebufferObject::Depth);
        ASSERT_TRUE(fbo->isValid());
        scene = std::make_unique<WindowlessScene>();
        scene->InitializeGL();
        scene->windowFramebuffer = fbo->handle();
        scene->CreateLights(0);
        // No background image: the background quad is plain white, the ground shows only shadows.
        ASSERT_EQ(scene->backgroundTexture, nullptr) << "the test's asset folder holds no background image";
        Camera* camera = scene->GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
        camera->SetPosition(vec3(0.f, 2500.f, 3000.f));
        camera->SetOrientation(vec3(1.f, 0.f, 0.f), -0.5f);
        scene->groundHeight = 0.f;
    }
    void TearDown() override
    {
        RenderOptions::Get() = RenderOptions();
        ShadersEnabled = false;
        glUseProgram(0);
        scene.reset();
        fbo.reset();
    }

    Slab* AddSlab()
    {
        auto* slab = new Slab();
        scene->rootNode->AddChild(slab);
        return slab;
    }

    void Render(bool shaders, bool shadows)
    {
        RenderOptions::Get().shaders = shaders;
        RenderOptions::Get().shadows = shadows;
        ASSERT_TRUE(fbo->bind());
        scene->RenderScene(kWidth, kHeight, false);
        glFinish();
        // The pixels as stored: the frame's alpha is not a coverage to divide out.
        image = QImage(kWidth, kHeight, QImage::Format_RGBA8888);
        ASSERT_TRUE(fbo->bind());
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        image = image.mirrored();
    }

    // The pixel where a world point shows (the image's rows run from the top).
    QColor At(const vec3& point) const
    {
        const vec2 window = scene->GetCurrentCamera()->WorldToScreen(point);
        const int x = static_cast<int>(window.x);
        const int y = kHeight - 1 - static_cast<int>(window.y);
        EXPECT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight) << x << ", " << y;
        return image.pixelColor(std::clamp(x, 0, kWidth - 1), std::clamp(y, 0, kHeight - 1));
    }

    // The uniform of the standard program as the last frame left it.
    int StandardUniform(const char* name) const
    {
        const GLuint program = scene->standardProgram->GetProgramId();
        GLint value = -99;
        glGetUniformiv(program, glGetUniformLocation(program, name), &value);
        return value;
    }

    VeliraTest::GlTestContext gl;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    std::unique_ptr<WindowlessScene> scene;
    QImage image;
};

// Where the slab's shadow falls on the ground (the light shines from (1500, 3000, 1500)), a ground
// point beside it that nothing shades, and the slab's middle.
const vec3 kShadowPoint(-400.f, 0.f, -400.f);
const vec3 kBesidePoint(500.f, 0.f, -400.f);
const vec3 kSlabPoint(0.f, 800.f, 0.f);

TEST_F(SceneDrawingTest, WithShadersAndShadowsTheGroundIsDarkerUnderTheObjectThanBesideIt)
{
    Slab* slab = AddSlab();
    Render(true, true);

    ASSERT_EQ(image.width(), kWidth);
    ASSERT_EQ(image.height(), kHeight);
    ASSERT_NE(scene->standardProgram, nullptr) << "the shader sources are missing from the program folder";
    ASSERT_NE(scene->shadowFramebuffer, nullptr);
    EXPECT_GT(slab->passCounts[4], 0) << "the shadow casters were not drawn";

    const QColor shadow = At(kShadowPoint);
    const QColor beside = At(kBesidePoint);
    const QColor lit = At(kSlabPoint);
    // Beside the shadow the white background shows through the ground.
    EXPECT_GT(beside.red(), 240);
    EXPECT_LT(shadow.red(), beside.red() - 40) << "no shadow under the slab";
    EXPECT_NEAR(shadow.red(), shadow.blue(), 3) << "a shadow darkens without tinting";
    // The slab itself is lit red.
    EXPECT_GT(lit.red(), 100);
    EXPECT_LT(lit.green(), lit.red() / 2);

    // Preset 0: two lights, the second casts the shadow.
    EXPECT_EQ(StandardUniform("uLightCount"), 2);
    EXPECT_EQ(StandardUniform("uShadowLightIndex"), 1);
    EXPECT_EQ(StandardUniform("uShadowMapIndex"), ShaderTextureUnits::shadowMap);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Without programs the ground is left out only where its fragments, white with alpha 0, all fail
// the alpha test. Wherever they could pass it it is drawn: it writes depth, and a texture whose
// environment replaces the alpha shows on it. Left out, the view shows what it shows without one.
TEST_F(SceneDrawingTest, WithoutProgramsTheGroundIsLeftOutOnlyWhereTheAlphaTestRejectsAllOfIt)
{
    GLuint green = 0;
    glGenTextures(1, &green);
    glBindTexture(GL_TEXTURE_2D, green);
    const unsigned char texel[4] = {0, 255, 0, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);

    struct Case
    {
        const char* state;
        void (*set)(GLuint texture);
        bool drawn;
        // What the ground point shows: the view without a ground, green, or whatever the ground's
        // blending makes of it.
        enum { Bare, Green, Blended } shows;
    };
    const Case cases[] = {
        {"the alpha test of the scene's set-up", [](GLuint) {}, false, Case::Bare},
        {"the alpha test off", [](GLuint) { glDisable(GL_ALPHA_TEST); }, true, Case::Blended},
        {"an alpha test that passes alpha 0", [](GLuint) { glAlphaFunc(GL_LESS, 0.5f); }, true, Case::Blended},
        {"a texture on the second unit replacing the alpha",
         [](GLuint texture) {
             glActiveTexture(GL_TEXTURE1);
             glEnable(GL_TEXTURE_2D);
             glBindTexture(GL_TEXTURE_2D, texture);
             glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
             glActiveTexture(GL_TEXTURE0);
         },
         true, Case::Green},
    };
    // What the view shows at the ground point without any ground.
    scene->groundVisible = false;
    Render(false, false);
    const QColor bare = At(kBesidePoint);
    scene->groundVisible = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        c.set(green);
        Render(false, false);
        const vec2 window = scene->GetCurrentCamera()->WorldToScreen(kBesidePoint);
        GLfloat depth = 0.f;
        glReadPixels(static_cast<int>(window.x), static_cast<int>(window.y), 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT,
                     &depth);
        glPopAttrib();
        EXPECT_EQ(depth < 1.f, c.drawn) << "depth " << depth;
        const QColor ground = At(kBesidePoint);
        if (c.shows == Case::Green) {
            EXPECT_GT(ground.green(), 200);
            EXPECT_LT(ground.red(), 50);
        } else if (c.shows == Case::Bare) {
            EXPECT_EQ(ground, bare);
        }
    }
    glDeleteTextures(1, &green);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneDrawingTest, WithoutAShadowCastingLightNothingIsShadedAndTheIndexIsMinusOne)
{
    AddSlab();
    std::vector<Light*> lights;
    scene->CollectLights(lights);
    for (Light* light : lights)
        light->castsShadow = false;
    EXPECT_EQ(scene->FindShadowLight(), nullptr);
    Render(true, true);

    EXPECT_GT(At(kShadowPoint).red(), 240);
    EXPECT_EQ(StandardUniform("uLightCount"), 2);
    EXPECT_EQ(StandardUniform("uShadowLightIndex"), -1);
}

TEST_F(SceneDrawingTest, ShadersOffDropsProgramsAndShadowMapAndDrawsByTheFixedPipeline)
{
    AddSlab();
    Render(true, true);
    ASSERT_NE(scene->standardProgram, nullptr);
    ASSERT_NE(scene->shadowFramebuffer, nullptr);

    // Shadows stay asked for, but without shaders there is no shadow pass.
    Render(false, true);
    EXPECT_EQ(scene->standardProgram, nullptr);
    EXPECT_EQ(scene->cartoonProgram, nullptr);
    EXPECT_EQ(scene->physicalPropertyProgram, nullptr);
    EXPECT_EQ(scene->shaderManager->GetProgramCount(), 0);
    EXPECT_EQ(scene->shadowFramebuffer, nullptr);
    EXPECT_GT(At(kShadowPoint).red(), 240);
    const QColor lit = At(kSlabPoint);
    EXPECT_GT(lit.red(), 100);
    EXPECT_LT(lit.green(), lit.red() / 2);

    // Switched on again at the next frame.
    Render(true, false);
    EXPECT_NE(scene->standardProgram, nullptr);
    EXPECT_EQ(scene->shadowFramebuffer, nullptr);
    EXPECT_EQ(StandardUniform("uShadowMapIndex"), -1);
}

TEST_F(SceneDrawingTest, TheNormalMapPassDrawsIntoATargetOfTheViewSizeOnlyWhileItIsOn)
{
    Slab* slab = AddSlab();
    RenderOptions::Get().stitchPass = true;
    Render(true, false);
    ASSERT_NE(scene->normalMapTarget, nullptr);
    EXPECT_EQ(scene->normalMapTarget->GetWidth(), kWidth);
    EXPECT_EQ(scene->normalMapTarget->GetHeight(), kHeight);
    EXPECT_GT(slab->passCounts[5], 0);
    // The frame itself still shows the slab.
    EXPECT_GT(At(kSlabPoint).red(), 100);

    // A new window size resizes the target at the next frame.
    scene->SetViewportSize(kWidth / 2, kHeight / 2);
    EXPECT_EQ(scene->normalMapTarget->GetWidth(), kWidth / 2);

    // Without shaders the pass is off and its target goes.
    const int passes = slab->passCounts[5];
    Render(false, false);
    EXPECT_EQ(scene->normalMapTarget, nullptr);
    EXPECT_EQ(slab->passCounts[5], passes);
}

TEST_F(SceneDrawingTest, ASnapshotKeepsTheLargestAlpha)
{
    AddSlab();
    scene->snapshotMode = true;
    Render(false, false);
    GLint colour = 0;
    GLint alpha = 0;
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &colour);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &alpha);
    EXPECT_EQ(colour, GL_FUNC_ADD);
    EXPECT_EQ(alpha, GL_MAX);
    glBlendEquation(GL_FUNC_ADD);
}

TEST_F(SceneDrawingTest, StereoDrawsBothEyesWithoutTheBackground)
{
    AddSlab();
    Render(false, false);
    // The mono frame shows the white background quad in its corner.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 255, 255));

    RenderOptions::Get().shaders = false;
    ASSERT_TRUE(fbo->bind());
    scene->RenderScene(kWidth, kHeight, true);
    glFinish();
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    image = image.mirrored();
    // The clear colour stays where the background would be; the slab is drawn for both eyes.
    const int grey = static_cast<int>(scene->clearColor[0] * 255.f + 0.5f);
    EXPECT_NEAR(image.pixelColor(2, 2).red(), grey, 1);
    EXPECT_NEAR(image.pixelColor(2, 2).green(), grey, 1);
    const QColor slab = At(kSlabPoint);
    EXPECT_GT(slab.red(), 100);
    EXPECT_LT(slab.green(), slab.red() / 2);
    GLboolean mask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_TRUE(mask[0] && mask[1] && mask[2] && mask[3]) << "the colour mask is left as it was";
}

TEST_F(SceneDrawingTest, ThePresentationCameraLooksAtTheAvatarFromItsFixedPlace)
{
    AddSlab();
    scene->presentationCamera = true;
    Render(false, false);
    // Without an avatar the centre is the origin: (0, 1300, 3600) turned by 0.7 about the vertical.
    const vec3 eye = scene->GetCurrentCamera()->GetEye();
    EXPECT_NEAR(eye.y, 1300.f, 0.5f);
    EXPECT_NEAR(std::sqrt(eye.x * eye.x + eye.z * eye.z), 3600.f, 0.5f);
    EXPECT_NEAR(std::fabs(std::atan2(eye.x, eye.z)), 0.7f, 1e-3f);
}

TEST_F(SceneDrawingTest, ASceneWithoutChildrenDrawsNothingNotEvenTheBackground)
{
    scene->rootNode->DeleteChildrenRecursive();
    scene->cameras.clear();
    scene->currentCamera = nullptr;
    // The frame does not clear: what was there stays.
    ASSERT_TRUE(fbo->bind());
    glClearColor(0.f, 0.f, 1.f, 1.f);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    Render(false, false);
    EXPECT_EQ(image.pixelColor(kWidth / 2, kHeight / 2), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 0, 255));
}

TEST_F(SceneDrawingTest, TheShadowMapIsTheLargestSquareThatCompletesAndTheProbesLeaveNothingBehind)
{
    scene->CreateShadowFramebuffer();
    ASSERT_NE(scene->shadowFramebuffer, nullptr);
    const Texture* depth = scene->shadowFramebuffer->depthTexture;
    ASSERT_NE(depth, nullptr);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const int side = depth->GetImage()->m_Description.width;
    EXPECT_EQ(side, depth->GetImage()->m_Description.height);
    if (largest >= 4092) {
        EXPECT_EQ(side, 4092);
    }
    GLint compare = 0;
    glBindTexture(GL_TEXTURE_2D, GetRenderTargetName(depth));
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, &compare);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(compare, GL_COMPARE_R_TO_TEXTURE);
    scene->shadowFramebuffer.reset();

    bool flag = false;
    EXPECT_TRUE(scene->CanUseShadows(flag));
    EXPECT_TRUE(flag);
    EXPECT_EQ(scene->shadowFramebuffer, nullptr);
    EXPECT_EQ(scene->standardProgram, nullptr);
    EXPECT_EQ(scene->shaderManager->GetProgramCount(), 0);

    flag = false;
    EXPECT_TRUE(scene->CanUseNormalMapPass(flag));
    EXPECT_TRUE(flag);
    EXPECT_EQ(scene->normalMapTarget, nullptr);
}

class VendorScene : public WindowlessScene
{
public:
    QString GetGLVendor() const override { return vendor; }
    QString vendor;
};

TEST(SceneDrawingProbe, VertexBuffersAreRefusedOnIntelDriversWhateverTheCase)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    VendorScene scene;
    struct Case
    {
        const char* vendor;
        bool flag;
    };
    for (const Case& c :
         {Case{"INTEL Open Source Technology Center", false}, Case{"Intel Inc.", false}, Case{"Mesa", true}}) {
        SCOPED_TRACE(c.vendor);
        scene.vendor = QString::fromLatin1(c.vendor);
        bool flag = !c.flag;
        EXPECT_TRUE(scene.CanUseVertexBuffers(flag));
        EXPECT_EQ(flag, c.flag);
    }
}

TEST(SceneDrawingPrograms, AProgramThatFailsToCompileStaysAbsentAndTheOthersLoad)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    glShaderManager manager;
    const QString folder = GetProgramFolderPath() + QStringLiteral("Source/Shader/");
    EXPECT_EQ(manager.LoadFromFile(folder + "VLVertexShader", folder + "NoSuchFile"), nullptr);
    glShaderProgram* program = manager.LoadFromFile(folder + "VLVertexShader", folder + "VLFragmentShader");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(manager.GetProgramCount(), 1);
    EXPECT_EQ(program->GetUniformLocation("noSuchUniform"), -1);
    program->Use();
    EXPECT_TRUE(program->IsInUse());
    program->StopUsing();
    EXPECT_FALSE(program->IsInUse());
    EXPECT_TRUE(manager.Free(program));
    EXPECT_EQ(manager.GetProgramCount(), 0);
}

} // namespace scene_drawing_gl_test
