// A whole frame of the scene renderer through a fake window: shadow pass, main pass, the offscreen
// buffer and its presentation, checked on pixels, depth texels and program uniforms.
#include "RenderTargetSupport.h"
#include "SquareShapes.h"
#include "support/GlFramebufferTest.h"
#include "support/GlTestProgram.h"

#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/IRenderWindow.h"
#include "engine/render/PartialPhysicalPropertyHelper.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/shape/MatMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Velira;

namespace scene_frame {

constexpr int kSize = VeliraTest::GlFramebufferTest::kSize;

// A window whose camera shows world x and y from -kSize/2 to kSize/2 one unit per pixel, and
// which records what the renderer asks of it.
class FakeWindow : public IRenderWindow
{
public:
    FakeWindow()
    {
        camera.projectionMode = Camera::OrthographicWidth;
        camera.keepExtent = 1;
        camera.halfWidth = kSize / 2.f;
    }

    bool MakeContextCurrent() override { return true; }
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    Camera* GetCamera() override { return &camera; }
    std::array<float, 4> GetBackgroundColor() const override { return background; }
    bool IsDoubleSidedLighting() const override { return false; }
    glShader* GetMainProgram() override { return mainProgram; }
    glShader* GetAlternativeProgram() override { return nullptr; }
    glShader* GetStitchProgram() override { return nullptr; }
    bool GetProgramSwitch() const override { return false; }
    void UseProgram(glShader* program) override
    {
        glUseProgram(program != nullptr ? static_cast<VeliraTest::TestProgram*>(program)->program : 0);
    }
    Framebuffer* GetShadowFramebuffer() override { return shadowFramebuffer.get(); }
    PartialPhysicalPropertyHelper* GetStitchBuffer() override { return stitchBuffer; }
    Light* FindShadowLight() override { return shadowLight; }
    vec3 GetShadowCentre() const override { return vec3(0.f, 0.f, 0.f); }
    void DrawGround() override { ++groundDraws; }
    void DrawBackground() override {}
    // Lighting with no light and no ambient: a material shows its emission with its opacity.
    void SetupLights() override
    {
        glEnable(GL_LIGHTING);
        const float black[4] = {0.f, 0.f, 0.f, 1.f};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
        for (int i = 0; i < 8; ++i)
            glDisable(GL_LIGHT0 + i);
    }
    void SetupShadowTexGen() override { ++shadowTexGenSetUps; }
    bool IsGridVisible() const override { return false; }
    void DrawGrid() override {}
    void DrawSkeleton() override {}

    Camera camera;
    int width = kSize;
    int height = kSize;
    std::array<float, 4> background = {0.f, 0.f, 0.f, 1.f};
    glShader* mainProgram = nullptr;
    std::unique_ptr<Framebuffer> shadowFramebuffer;
    PartialPhysicalPropertyHelper* stitchBuffer = nullptr;
    Light* shadowLight = nullptr;
    int groundDraws = 0;
    int shadowTexGenSetUps = 0;
};

// A material mesh whose sorting position is given.
class PlacedMesh : public MatMesh
{
public:
    PlacedMesh(IndexedMesh* mesh, Material* material, float z) : MatMesh(nullptr, mesh, material), z(z) {}
    using MatMesh::GetPosition;
    void GetPosition(float* point) const override
    {
        point[0] = 0.f;
        point[1] = 0.f;
        point[2] = z;
    }
    float z;
};

// An unlit colour: its emission, with the opacity in the diffuse alpha.
void Colour(Material& material, float red, float green, float blue, float opacity)
{
    material.m_AmbientFront = {0.f, 0.f, 0.f, opacity};
    material.m_DiffuseFront = {0.f, 0.f, 0.f, opacity};
    material.m_SpecularFront = {0.f, 0.f, 0.f, opacity};
    material.m_EmissionFront = {red, green, blue, opacity};
}

class SceneFrameTest : public VeliraTest::GlFramebufferTest
{
protected:
    void SetUp() override
    {
        VeliraTest::GlFramebufferTest::SetUp();
        renderer.window = &window;
        renderer.windowFramebuffer = fbo->handle();
        // The scene's square covers world x and y from 0 to 1500: the upper right quarter of the
        // window and of the shadow light's view.
        square = square_shapes::MakeSquare(1500.f);
    }
    void TearDown() override
    {
        RenderOptions::Get() = RenderOptions();
        ShadersEnabled = false;
        glUseProgram(0);
        VeliraTest::GlFramebufferTest::TearDown();
    }

    void DrawAndPresent()
    {
        renderer.DrawFrame();
        renderer.FinishFrame();
    }

    // The resolved offscreen pixel, RGBA.
    render_targets::Rgba OffscreenPixel(int x, int y)
    {
        renderer.offscreenBuffer->Resolve();
        const auto pixels =
            render_targets::ReadTexture(GetRenderTargetName(renderer.offscreenBuffer->GetColorTexture(0)),
                                        renderer.offscreenBuffer->GetWidth(), renderer.offscreenBuffer->GetHeight());
        return pixels[static_cast<size_t>(y) * renderer.offscreenBuffer->GetWidth() + x];
    }

    // A square shadow framebuffer with a depth texture only.
    void GiveShadowFramebuffer(int side)
    {
        window.shadowFramebuffer = std::make_unique<Framebuffer>();
        window.shadowFramebuffer->depthTexture = new Texture(Texture2DDescription(side, side, 5), 0);
        window.shadowFramebuffer->attachmentChangeBits |= Framebuffer::DepthChanged;
        glBindFramebuffer(GL_FRAMEBUFFER, window.shadowFramebuffer->GetName());
        window.shadowFramebuffer->UpdateAttachments();
        // A depth no pass writes, to tell a skipped pass from a cleared map.
        glClearDepth(0.5);
        glClear(GL_DEPTH_BUFFER_BIT);
        glClearDepth(1.0);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo->handle());
    }

    // Depth texel of the shadow map at a fraction of its side.
    float ShadowDepth(float fx, float fy)
    {
        const Texture* depth = window.shadowFramebuffer->depthTexture;
        const int side = depth->GetImage()->m_Description.width;
        std::vector<float> texels(static_cast<size_t>(side) * side, -1.f);
        glBindTexture(GL_TEXTURE_2D, GetRenderTargetName(depth));
        glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, texels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        return texels[static_cast<size_t>(fy * side) * side + static_cast<size_t>(fx * side)];
    }

    FakeWindow window;
    SceneRenderer renderer;
    std::unique_ptr<Shape> square;
};

} // namespace scene_frame

using namespace scene_frame;

TEST_F(SceneFrameTest, TheShadowPassNeedsAShadowLightAndTheMainPassSetsTheShadowUniformsAnyway)
{
    VeliraTest::TestProgram program;
    ASSERT_TRUE(program.IsLinked());
    ShadersEnabled = true;
    window.mainProgram = &program;
    GiveShadowFramebuffer(64);
    Light light(vec4(0.f, 0.f, 4000.f, 1.f), {}, {}, {}, false, true);
    light.local = Matrix4::Translation(vec3(0.f, 0.f, 4000.f));
    Material material;
    Colour(material, 1.f, 0.f, 0.f, 1.f);
    MatMesh mesh(nullptr, square->meshes[0], &material);

    struct Case
    {
        const char* name;
        bool shadows;
        bool withLight;
        bool shadowPassRuns;
        int shadowIndex;
    };
    const Case cases[] = {
        {"shadows on, no shadow light", true, false, false, ShaderTextureUnits::shadowMap},
        {"shadows on with a shadow light", true, true, true, ShaderTextureUnits::shadowMap},
        {"shadows off", false, true, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderOptions::Get().shaders = true;
        RenderOptions::Get().shadows = c.shadows;
        window.shadowLight = c.withLight ? &light : nullptr;
        window.groundDraws = 0;
        window.shadowTexGenSetUps = 0;
        GiveShadowFramebuffer(64);
        renderer.opaqueList = {{&mesh, GL_FILL, 0}};
        // The ground uniforms are set in the main pass; a stale value must be overwritten.
        glUseProgram(program.program);
        glUniform1i(program.GetUniformLocation("uShadowMapIndex"), 99);
        glUniform1i(program.GetUniformLocation("shadowMap"), 99);
        glUseProgram(0);

        DrawAndPresent();
        EXPECT_EQ(window.shadowTexGenSetUps, c.shadowPassRuns ? 1 : 0);
        EXPECT_EQ(window.groundDraws, c.shadowPassRuns ? 2 : 1);
        EXPECT_EQ(program.Int("uShadowMapIndex"), c.shadowIndex);
        EXPECT_EQ(program.Int("shadowMap"), c.shadows ? ShaderTextureUnits::shadowMap : 99);
        // The square lies in the upper right quarter of the light's view, and only there.
        if (c.shadowPassRuns) {
            EXPECT_LT(ShadowDepth(0.75f, 0.75f), 1.f);
            EXPECT_EQ(ShadowDepth(0.25f, 0.25f), 1.f);
        } else {
            EXPECT_NEAR(ShadowDepth(0.75f, 0.75f), 0.5f, 0.001f);
            EXPECT_NEAR(ShadowDepth(0.25f, 0.25f), 0.5f, 0.001f);
        }
        // The main pass drew the square either way (in the test program's colours).
        EXPECT_NE(Pixel(3 * kSize / 4, 3 * kSize / 4), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(Pixel(kSize / 4, kSize / 4), (std::vector<int>{0, 0, 0}));
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneFrameTest, AMaterialOfKindZeroAtOpacityZeroIsDrawnInNoPass)
{
    RenderOptions::Get().shaders = true;
    RenderOptions::Get().shadows = true;
    Light light(vec4(0.f, 0.f, 4000.f, 1.f), {}, {}, {}, false, true);
    light.local = Matrix4::Translation(vec3(0.f, 0.f, 4000.f));
    window.shadowLight = &light;
    struct Case
    {
        const char* name;
        float opacity;
        bool transparentList;
        bool drawn;
    };
    const Case cases[] = {
        {"opaque list, opacity 1", 1.f, false, true},
        {"opaque list, opacity 0", 0.f, false, false},
        {"transparent list, opacity 0.5", 0.5f, true, true},
        {"transparent list, opacity 0", 0.f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiveShadowFramebuffer(64);
        Material material;
        Colour(material, 1.f, 1.f, 1.f, c.opacity);
        MatMesh mesh(nullptr, square->meshes[0], &material);
        renderer.opaqueList.clear();
        renderer.transparentList.clear();
        (c.transparentList ? renderer.transparentList : renderer.opaqueList).push_back({&mesh, GL_FILL, 0});

        DrawAndPresent();
        EXPECT_EQ(ShadowDepth(0.75f, 0.75f) < 1.f, c.drawn);
        EXPECT_EQ(Pixel(3 * kSize / 4, 3 * kSize / 4) != (std::vector<int>{0, 0, 0}), c.drawn);
        EXPECT_EQ(Pixel(kSize / 4, kSize / 4), (std::vector<int>{0, 0, 0}));
    }
}

TEST_F(SceneFrameTest, TheClearColourIsTheBackgroundPremultipliedByItsAlpha)
{
    struct Case
    {
        std::array<float, 4> background;
        render_targets::Rgba expected;
    };
    const Case cases[] = {
        {{1.f, 0.5f, 0.f, 0.5f}, {128, 64, 0, 128}},
        {{0.2f, 0.4f, 0.6f, 1.f}, {51, 102, 153, 255}},
        {{1.f, 1.f, 1.f, 0.f}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.background[0] << " " << c.background[1] << " " << c.background[2] << " "
                                        << c.background[3]);
        window.background = c.background;
        renderer.DrawFrame();
        const render_targets::Rgba pixel = OffscreenPixel(kSize / 4, kSize / 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(pixel[i], c.expected[i], 1) << "component " << i;
        EXPECT_EQ(window.background, c.background);
    }
}

TEST_F(SceneFrameTest, TransparentItemsAreDrawnBackToFrontAlongTheViewingAxis)
{
    Material redMaterial;
    Colour(redMaterial, 1.f, 0.f, 0.f, 0.5f);
    Material greenMaterial;
    Colour(greenMaterial, 0.f, 1.f, 0.f, 0.5f);
    PlacedMesh red(square->meshes[0], &redMaterial, -10.f);
    PlacedMesh green(square->meshes[0], &greenMaterial, 10.f);

    struct Case
    {
        const char* name;
        float turn;
        int sampleX;
        bool greenOnTop;
    };
    // Seen from behind, the square is mirrored to the left half.
    const Case cases[] = {
        {"looking along -z", 0.f, 3 * kSize / 4, true},
        {"looking along +z", static_cast<float>(M_PI), kSize / 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.camera.SetOrientation(vec3(0.f, 1.f, 0.f), c.turn);
        // Listed front to back for the first case, so an unsorted draw shows the other order.
        renderer.transparentList = {{&green, GL_FILL, 0}, {&red, GL_FILL, 0}};
        if (!c.greenOnTop)
            std::swap(renderer.transparentList[0], renderer.transparentList[1]);

        DrawAndPresent();
        // Over black, the item drawn last keeps half its colour and the first a quarter.
        const std::vector<int> top = c.greenOnTop ? std::vector<int>{64, 128, 0} : std::vector<int>{128, 64, 0};
        const std::vector<int> pixel = Pixel(c.sampleX, 3 * kSize / 4);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(pixel[i], top[i], 2) << "component " << i;
    }
}

TEST_F(SceneFrameTest, AChangedSampleCountRecreatesTheOffscreenBufferAtTheWindowSizeInTheSameFrame)
{
    Material material;
    Colour(material, 1.f, 0.f, 0.f, 1.f);
    MatMesh mesh(nullptr, square->meshes[0], &material);
    renderer.opaqueList = {{&mesh, GL_FILL, 0}};
    window.background = {0.f, 1.f, 0.f, 1.f};

    renderer.DrawFrame();
    ASSERT_NE(renderer.offscreenBuffer, nullptr);
    const int contextSamples = renderer.offscreenBuffer->GetSampleCount();
    struct Frame
    {
        int sampleCount;
        int width;
        int height;
    };
    // Counts the buffer does not have force a new buffer (first made at 1 x 1) in that frame.
    const Frame frames[] = {
        {contextSamples + 4, kSize, kSize}, {contextSamples, kSize / 2, kSize}, {contextSamples + 2, kSize, kSize}};
    for (const Frame& frame : frames) {
        SCOPED_TRACE(testing::Message() << "samples " << frame.sampleCount << ", " << frame.width << " x "
                                        << frame.height);
        RenderOptions::Get().multisampleCount = frame.sampleCount;
        window.width = frame.width;
        window.height = frame.height;
        glClearColor(0.f, 0.f, 1.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawAndPresent();
        ASSERT_NE(renderer.offscreenBuffer, nullptr);
        EXPECT_EQ(renderer.offscreenBuffer->GetWidth(), frame.width);
        EXPECT_EQ(renderer.offscreenBuffer->GetHeight(), frame.height);
        if (frame.width == kSize) {
            // The presented frame: the square over the background, nothing of the screen's blue.
            EXPECT_EQ(Pixel(3 * kSize / 4, 3 * kSize / 4), (std::vector<int>{255, 0, 0}));
            EXPECT_EQ(Pixel(kSize / 4, kSize / 4), (std::vector<int>{0, 255, 0}));
            EXPECT_EQ(Pixel(kSize - 1, 0), (std::vector<int>{0, 255, 0}));
        }
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The stitch pass adds the stitches of this frame into a cleared buffer: whatever the buffer held
// from the frame before is gone, so that the normal map does not grow brighter frame by frame.
TEST_F(SceneFrameTest, TheStitchPassStartsEachFrameFromAClearedBuffer)
{
    PartialPhysicalPropertyHelper stitch(kSize, kSize, 0);
    ASSERT_TRUE(stitch.IsValid());
    window.stitchBuffer = &stitch;
    RenderOptions::Get().shaders = true;
    RenderOptions::Get().stitchPass = true;
    // What a frame before left in the buffer.
    stitch.Bind();
    glClearColor(1.f, 1.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.f, 0.f, 0.f, 0.f);
    renderer.DrawFrame();
    const std::vector<render_targets::Rgba> pixels =
        render_targets::ReadTexture(GetRenderTargetName(stitch.GetColorTexture(0)), kSize, kSize);
    const render_targets::Rgba cleared{0, 0, 0, 255};
    EXPECT_EQ(pixels[static_cast<std::size_t>(kSize / 2 * kSize + kSize / 2)], cleared);
    window.stitchBuffer = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo->handle());
}
