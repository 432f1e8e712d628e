// The scene renderer: render lists of material shapes, sorting, drawing items and presenting the
// offscreen buffer, checked on pixels.
#include "SquareShapes.h"
#include "engine/core/Services.h"
#include "support/GlFramebufferTest.h"

#include "engine/material/MatMeshMaterials.h"
#include "engine/material/Material.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/PartialPhysicalPropertyHelper.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PatternMatMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace scene_renderer {

// A drawable that only has a position.
class PlacedItem : public IRenderableObject
{
public:
    explicit PlacedItem(float z) : z(z) {}
    int GetRenderableKind() const override { return PlainMesh; }
    Material* GetMaterial() const override { return nullptr; }
    int GetDrawMode() const override { return 0; }
    bool IsStrengthened() const override { return false; }
    float GetAlpha() const override { return 1.f; }
    IndexedMesh* GetIndexedMesh() const override { return nullptr; }
    const std::vector<int>* GetTextureSlots() const override { return nullptr; }
    quint32 GetId() const override { return 0; }
    // With x and y at 0, the depth along (0, 0, 1) is z itself and along (0, 0, -1) it is -z, so
    // the expected orders can be read off the constructor arguments.
    void GetPosition(float* point) const override
    {
        point[0] = 0.f;
        point[1] = 0.f;
        point[2] = z;
    }
    float z;
};

// One corner lies at the origin, so a side of kSize spans 0 to kSize on both axes. The caller owns
// the shape and has to keep it alive while material meshes built on its meshes are in use.
std::unique_ptr<Shape> FullSquare(float size)
{
    return square_shapes::MakeSquare(size);
}

class SceneRendererTest : public VeliraTest::GlFramebufferTest
{
protected:
    // The material module's answers to the material meshes.
    Velira::ScopedService<Velira::IMatMeshMaterials> materialsSlot{&Velira::MatMeshMaterials::Instance()};
    // Compared with what Pixel() returns, as 0 to 255 triples. Blue is the colour expected where
    // nothing has been drawn.
    const std::vector<int> red = {255, 0, 0};
    const std::vector<int> green = {0, 255, 0};
    const std::vector<int> blue = {0, 0, 255};
};

} // namespace scene_renderer

using namespace scene_renderer;

TEST(SceneRendererSort, TransparentItemsSortStablyAlongTheViewingAxis)
{
    // nearA and nearB share the depth 2, and far and middle stand between them in the list, so the
    // sort has to move items while keeping the order of the equal pair.
    PlacedItem far(-5.f), nearA(2.f), middle(0.f), nearB(2.f);
    std::vector<RenderItem> items = {{&nearA}, {&far}, {&nearB}, {&middle}};
    // Along +z the depths come out ascending: -5, 0, 2, 2. The smallest is the farthest and is
    // drawn first.
    SceneRenderer::SortBackToFront(items, vec3(0.f, 0.f, 1.f));
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].drawable, &far);
    EXPECT_EQ(items[1].drawable, &middle);
    EXPECT_EQ(items[2].drawable, &nearA);
    EXPECT_EQ(items[3].drawable, &nearB);
    // Looking the other way reverses the order, equal items keeping theirs.
    SceneRenderer::SortBackToFront(items, vec3(0.f, 0.f, -1.f));
    // The input is now the first result: far, middle, nearA, nearB. Plainly reversing it would put
    // nearB in front; a stable sort on the depths 5, 0, -2, -2 keeps nearA ahead.
    EXPECT_EQ(items[0].drawable, &nearA);
    EXPECT_EQ(items[1].drawable, &nearB);
    EXPECT_EQ(items[3].drawable, &far);
}

TEST_F(SceneRendererTest, MaterialShapesFillTheListsByTransparencyAndKind)
{
    auto shape = FullSquare(8);
    // This mesh has no indices. It gives the shape a second mesh, so that the two materials below
    // yield two material meshes.
    shape->meshes.push_back(new IndexedMesh(shape.get(), PrimitiveKind::Triangles, 0, nullptr, false));
    Material opaque;
    Material seeThrough;
    // Index 3 is the alpha of the diffuse colour; 0.5 sends the second mesh to the transparent
    // list.
    seeThrough.m_DiffuseFront[3] = 0.5f;
    auto* matShape = new MatShape(shape.get(), {&opaque, &seeThrough});
    ASSERT_EQ(matShape->matMeshes.size(), 2u);
    // Transparency and kind are judged separately: as a pattern mesh this one is expected in the
    // stitch list as well as in the opaque list.
    matShape->matMeshes[0]->renderableKind = IRenderableObject::PatternMesh;
    Transformer3D root;
    root.AddSceneObject(matShape);

    SceneRenderer renderer;
    renderer.sceneRoot = &root;
    // A leftover entry without a drawable. Finding one opaque item afterwards proves that
    // BeginFrame empties the list before it collects.
    renderer.opaqueList.push_back({nullptr});
    renderer.BeginFrame();
    ASSERT_EQ(renderer.opaqueList.size(), 1u);
    EXPECT_EQ(renderer.opaqueList[0].drawable, matShape->matMeshes[0]);
    ASSERT_EQ(renderer.transparentList.size(), 1u);
    EXPECT_EQ(renderer.transparentList[0].drawable, matShape->matMeshes[1]);
    ASSERT_EQ(renderer.stitchList.size(), 1u);
    EXPECT_EQ(renderer.stitchList[0].polygonMode, static_cast<unsigned int>(GL_FILL));

    // Draw mode 4 makes an opaque mesh transparent; a shape not drawn gives nothing.
    matShape->SetMeshDrawMode(4);
    renderer.BeginFrame();
    EXPECT_TRUE(renderer.opaqueList.empty());
    EXPECT_EQ(renderer.transparentList.size(), 2u);
    // Both transparent entries of the previous frame have to go, although the shape still hangs
    // under the root.
    matShape->drawEnabled = false;
    renderer.BeginFrame();
    EXPECT_TRUE(renderer.transparentList.empty());
    // The root must let go of the shape before it is deleted. Deleting it then gives back its hold
    // on the square, which brings the count to 0 before the unique_ptr destroys the square.
    root.RemoveSceneObject(matShape);
    delete matShape;
    EXPECT_EQ(shape->referCount, 0u);
}

TEST_F(SceneRendererTest, InvisibleMaterialsAreNeverDrawn)
{
    auto shape = FullSquare(static_cast<float>(kSize));
    struct Case
    {
        const char* name;
        int opacityMode;
        float opacity;
        bool drawn;
    };
    // The same number counts in opposite directions: in mode 0 an opacity of 0 hides the mesh, in
    // mode 2 an opacity of 1 does.
    const Case cases[] = {
        {"opaque", 0, 1.f, true},
        {"mode 0 at opacity 0", 0, 0.f, false},
        {"mode 2 at opacity 1", 2, 1.f, false},
        {"mode 2 at opacity 0", 2, 0.f, true},
    };
    SceneRenderer renderer;
    for (const Case& c : cases) {
        for (bool twoPass : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (twoPass ? ", two passes" : ", one pass"));
            Material material;
            material.m_OpacityMode = c.opacityMode;
            material.m_DiffuseFront[3] = c.opacity;
            MatMesh mesh(nullptr, shape->meshes[0], &material);
            // Without a clear, the pixels of a case that was drawn would make the next invisible
            // case look drawn.
            glClear(GL_COLOR_BUFFER_BIT);
            // Saves the attribute state around the draw, so that nothing a case changes there
            // carries over to the next one.
            glPushAttrib(GL_ALL_ATTRIB_BITS);
            renderer.DrawItem({&mesh, GL_FILL, 0}, nullptr, false, twoPass);
            glPopAttrib();
            EXPECT_EQ(Pixel(kSize / 2, kSize / 2) != blue, c.drawn);
        }
    }
}

TEST_F(SceneRendererTest, TheOffscreenBufferFollowsTheWindowAndIsPresentedAsOneQuad)
{
    SceneRenderer renderer;
    // Presenting targets the fixture's framebuffer, which is where Pixel() reads from.
    renderer.windowFramebuffer = fbo->handle();
    ASSERT_TRUE(renderer.PrepareOffscreenBuffer(kSize, kSize, 0));
    ASSERT_NE(renderer.offscreenBuffer, nullptr);
    EXPECT_EQ(renderer.offscreenBuffer->GetWidth(), kSize);

    // A sample count the buffer does not have recreates it, sized to the window in the same call.
    ASSERT_TRUE(renderer.PrepareOffscreenBuffer(kSize / 2, kSize, 4));
    EXPECT_EQ(renderer.offscreenBuffer->GetWidth(), kSize / 2);
    EXPECT_EQ(renderer.offscreenBuffer->GetHeight(), kSize);
    // Passing the buffer's own sample count leaves the size as the one thing that changes, back to
    // the full square.
    ASSERT_TRUE(renderer.PrepareOffscreenBuffer(kSize, kSize, renderer.offscreenBuffer->GetSampleCount()));

    renderer.offscreenBuffer->Bind();
    glViewport(0, 0, kSize, kSize);
    glClearColor(0.f, 1.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1.f, 0.f, 0.f);
    // Left half red over a green clear: two colours show that the image arrives the right way
    // round, which a single colour could not.
    glRectf(0.f, 0.f, kSize / 2.f, static_cast<float>(kSize));
    renderer.FinishFrame(0.f, static_cast<float>(kSize), 0.f, static_cast<float>(kSize), 0.f);
    EXPECT_EQ(Pixel(2, 2), red);
    EXPECT_EQ(Pixel(kSize - 2, kSize - 2), green);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneRendererTest, WithoutOffscreenBufferFinishingDrawsNothing)
{
    SceneRenderer renderer;
    renderer.FinishFrame(0.f, static_cast<float>(kSize), 0.f, static_cast<float>(kSize), 0.f);
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2), blue);
}

TEST_F(SceneRendererTest, TheStitchBufferBecomesThePatternMeshesNormalMap)
{
    SceneRenderer renderer;
    renderer.PublishStitchNormalMap();
    EXPECT_EQ(PatternMatMesh::stitchNormalMap.texture, 0u);
    // Width and height differ, so swapping them would show up in the checks below.
    PartialPhysicalPropertyHelper stitch(24, 16, 0);
    renderer.stitchBuffer = &stitch;
    renderer.PublishStitchNormalMap();
    EXPECT_EQ(PatternMatMesh::stitchNormalMap.texture, GetRenderTargetName(stitch.GetColorTexture(0)));
    EXPECT_NE(PatternMatMesh::stitchNormalMap.texture, 0u);
    EXPECT_EQ(PatternMatMesh::stitchNormalMap.width, 24);
    EXPECT_EQ(PatternMatMesh::stitchNormalMap.height, 16);
    // The map is static and outlives this test, and stitch is a local object. Publishing once more
    // without a buffer resets the map, so later tests don't meet a size or texture from here.
    renderer.stitchBuffer = nullptr;
    renderer.PublishStitchNormalMap();
    EXPECT_EQ(PatternMatMesh::stitchNormalMap.width, 0);
}
