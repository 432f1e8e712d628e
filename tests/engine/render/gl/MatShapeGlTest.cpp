// Material shapes in the draw passes and the picking pass, checked on pixels.
#include "SquareShapes.h"
#include "engine/core/Services.h"
#include "support/GlFramebufferTest.h"
#include "support/GlTestProgram.h"

#include "engine/material/MatMeshMaterials.h"
#include "engine/material/Material.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "engine/scene/shape/StlMesh.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace mat_shape {

constexpr int kSize = VeliraTest::GlFramebufferTest::kSize;

// The whole test framebuffer as one square of two triangles.
std::unique_ptr<Shape> FullSquare()
{
    return square_shapes::MakeSquare(static_cast<float>(kSize));
}

class MatShapeTest : public VeliraTest::GlFramebufferTest
{
protected:
    // The material module's answers to the material meshes.
    Velira::ScopedService<Velira::IMatMeshMaterials> materialsSlot{&Velira::MatMeshMaterials::Instance()};
    // Reads the centre pixel first and then clears the frame, so each answer covers only what was
    // drawn since the last call. Calling it twice in a row gives false the second time. Drawing
    // that misses the centre is not noticed.
    bool Covered()
    {
        const std::vector<int> background = {0, 0, 255};
        const bool covered = Pixel(kSize / 2, kSize / 2) != background;
        glClear(GL_COLOR_BUFFER_BIT);
        return covered;
    }

    // Belongs to the fixture so that it outlives the shapes a test builds on its stack.
    Material material;
};

} // namespace mat_shape

using namespace mat_shape;

TEST_F(MatShapeTest, PolygonModeZeroHidesTheShapeFromThePassesButNotFromPicking)
{
    auto shape = FullSquare();
    MatShape matShape(shape.get(), {&material});
    matShape.DrawByType(3, nullptr);
    EXPECT_TRUE(Covered());
    matShape.polygonMode = 0;
    matShape.DrawByType(3, nullptr);
    EXPECT_FALSE(Covered());
    // The picking pass. It ignores the polygon mode of zero that has just kept the shape out of
    // the opaque pass.
    matShape.DrawAlternate(0, true);
    EXPECT_TRUE(Covered());

    // A mesh in draw mode 2 is drawn (in a transparent pass) but left out of picking.
    matShape.polygonMode = GL_FILL;
    // The mode is handed on to the shape's meshes. It moves them to the transparent passes, so the
    // draw check uses draw type 1 instead of 3.
    matShape.SetMeshDrawMode(2);
    EXPECT_EQ(matShape.GetMeshDrawMode(), 2);
    matShape.DrawByType(1, nullptr);
    EXPECT_TRUE(Covered());
    matShape.DrawAlternate(0, true);
    EXPECT_FALSE(Covered());

    // Not drawn at all while the display flag is off.
    matShape.SetMeshDrawMode(0);
    // Both passes run before the single check, so neither of them may have painted anything. The
    // draw mode is set back to 0 first, otherwise it alone would keep the mesh out of both.
    matShape.drawEnabled = false;
    matShape.DrawByType(3, nullptr);
    matShape.DrawAlternate(0, true);
    EXPECT_FALSE(Covered());
}

TEST_F(MatShapeTest, OverlaysStayOutOfTheShadowPass)
{
    auto shape = FullSquare();
    // Put together by hand instead of through the constructor, which would pick the mesh kind from
    // the shape. The overlay therefore needs its owner, indexed mesh and material set before it
    // can draw.
    MatShape matShape;
    matShape.shape = shape.get();
    auto* overlay = new PrintOverlayMatMesh();
    overlay->owner = &matShape;
    overlay->indexedMesh = shape->meshes[0];
    overlay->SetMaterial(&material);
    matShape.matMeshes.push_back(overlay);
    // The opaque pass 3 is the counter-check: it shows that the overlay can be drawn at all, so
    // its absence in pass 4 is due to the pass.
    for (int drawType : {3, 4}) {
        SCOPED_TRACE(drawType);
        matShape.DrawByType(drawType, nullptr);
        EXPECT_EQ(Covered(), drawType != 4);
    }
}

TEST_F(MatShapeTest, ControllerDrivenPositionsAreDrawnInWorldCoordinates)
{
    // The node moves its objects by half the frame; positions of a controller-driven shape are
    // already world coordinates and must not move with it.
    auto shape = FullSquare();
    float* positions = shape->GetPositionData();
    // Only x is scaled, so the strip covers x from 0 to a quarter of the frame.
    for (int v = 0; v < 4; ++v)
        positions[3 * v] *= 0.25f; // a quarter-width strip at the left
    Transformer3D node;
    node.SetLocalTransform(Matrix4::Translation(vec3(kSize / 2.f, 0.f, 0.f)));
    node.UpdateWorldTransform();
    MatShape matShape(shape.get(), {&material});
    matShape.parent = &node;
    Element controller;
    for (bool driven : {false, true}) {
        SCOPED_TRACE(driven);
        shape->owner = driven ? &controller : nullptr;
        glPushMatrix();
        // The node's matrix is loaded the way a walk down the scene would leave it. A
        // controller-driven shape has to cancel it for its own draw, while any other shape relies
        // on it.
        glMultMatrixf(node.GetMatrix().m);
        matShape.DrawByType(3, nullptr);
        glPopMatrix();
        const std::vector<int> background = {0, 0, 255};
        // Moved by half the frame, the strip covers from one half to three quarters of the width;
        // unmoved, it covers the first quarter. The two sample points lie in one range each, so
        // exactly one of them is painted in either case.
        EXPECT_EQ(Pixel(2, kSize / 2) != background, driven);
        EXPECT_EQ(Pixel(kSize / 2 + 2, kSize / 2) != background, !driven);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The shape was declared before the controller and is destroyed after it, so the pointer must
    // not stay behind.
    shape->owner = nullptr;
    matShape.parent = nullptr;
}

TEST_F(MatShapeTest, FindByIdAnswersForTheShapeAndItsMeshes)
{
    auto shape = FullSquare();
    MatShape matShape(shape.get(), {&material});
    EXPECT_EQ(matShape.FindById(matShape.id), &matShape);
    EXPECT_EQ(matShape.FindById(matShape.matMeshes[0]->id), matShape.matMeshes[0]);
    // The search covers the shape and its meshes but does not go on into their materials, so a
    // material's id gives null.
    EXPECT_EQ(matShape.FindById(material.id), nullptr);
    // The count of 1 is the reference that the MatShape holds on the shape.
    EXPECT_EQ(shape->referCount, 1u);
    matShape.SetMeshAlpha(0.3f);
    EXPECT_FLOAT_EQ(matShape.matMeshes[0]->alpha, 0.3f);
}

namespace mat_shape {

// A pattern as the material meshes see it: an element with a front and a back material.
class TwoFacedPattern : public Element
{
public:
    // Side 1 gives the back material when there is one and falls back to the front otherwise. Any
    // other side gives the front, which may itself be null. The pattern owns neither of them.
    Material* GetMaterial(int side) override { return side == 1 && back != nullptr ? back : front; }
    Material* front = nullptr;
    Material* back = nullptr;
};

} // namespace mat_shape

TEST_F(MatShapeTest, TheThinDisplayDrawsEachFaceWithItsOwnMaterial)
{
    // Unlit colours come from the ambient material under a white ambient light model.
    Material front;
    Material back;
    // With a black diffuse colour the ambient one alone decides the pixel, so the front must come
    // out pure red and the back pure green.
    front.m_AmbientFront = {1.f, 0.f, 0.f, 1.f};
    front.m_DiffuseFront = {0.f, 0.f, 0.f, 1.f};
    back.m_AmbientFront = {0.f, 1.f, 0.f, 1.f};
    back.m_DiffuseFront = {0.f, 0.f, 0.f, 1.f};
    TwoFacedPattern pattern;
    pattern.front = &front;
    pattern.back = &back;
    Element controller;
    controller.type = ElementType::ClothController;

    struct Case
    {
        const char* name;
        bool clockwise; // seen from its back
        int displayMode;
        std::vector<int> colour;
    };
    // The square is turned by its winding, not by the camera. In the thin display its back shows
    // the back material; in the thick one a single sheet uses the front material from both sides,
    // hence red in the last row.
    const Case cases[] = {
        {"front face, thin display", false, 1, {255, 0, 0}},
        {"back face, thin display", true, 1, {0, 255, 0}},
        {"back face, thick display", true, 0, {255, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        square_shapes::GarmentShape shape;
        shape.pattern = &pattern;
        shape.displayMode = c.displayMode;
        shape.owner = &controller;
        square_shapes::AddSquare(shape, static_cast<float>(kSize), false, c.clockwise);
        Transformer3D node;
        {
            // The inner block ends the MatShape while the node and the shape it points to are
            // still alive.
            MatShape matShape(&shape, {&front});
            matShape.parent = &node;
            EXPECT_EQ(matShape.HasTwoSidedMaterials(), c.displayMode == 1);
            glPushAttrib(GL_ALL_ATTRIB_BITS);
            glEnable(GL_LIGHTING);
            const float white[] = {1.f, 1.f, 1.f, 1.f};
            // The default ambient light model is 0.2, which would turn 255 into 51. White keeps
            // the material colours exact, and two-sided lighting lets back faces use their own
            // material values.
            glLightModelfv(GL_LIGHT_MODEL_AMBIENT, white);
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
            matShape.DrawByType(3, nullptr);
            glPopAttrib();
            EXPECT_EQ(Pixel(kSize / 2, kSize / 2), c.colour);
            glClear(GL_COLOR_BUFFER_BIT);
            // The mesh keeps its front material; the back one is held by nobody.
            EXPECT_EQ(matShape.matMeshes[0]->material, &front);
            // The back material is only borrowed during the draw. A count above 0 here would mean
            // that a mesh had kept a reference, and the mesh's own material must still be the
            // front one.
            EXPECT_EQ(back.referCount, 0u);
            matShape.parent = nullptr;
        }
        shape.owner = nullptr;
    }
}

TEST_F(MatShapeTest, ModelFilesGiveOneDefaultMaterialMeshPerGroup)
{
    StlModel stl;
    const float s = static_cast<float>(kSize);
    stl.positions = {{0, 0, 0}, {s, 0, 0}, {s, s, 0}, {0, s, 0}};
    // Two groups share the four positions. Corners 0, 1, 2 make the lower right half of the square
    // and 0, 2, 3 the upper left half.
    for (const std::vector<std::int32_t>& corners : {std::vector<std::int32_t>{0, 1, 2}, {0, 2, 3}}) {
        // The reference stays good only until the next emplace_back, which may move the meshes, so
        // it is not used past its own round of the loop.
        StlMesh& mesh = stl.meshes.emplace_back();
        mesh.faceSizes = {3};
        mesh.positionIndices = corners;
    }
    // No materials are passed, so each mesh gets a default one of its own. The pointers are
    // compared below to show that the two meshes do not share it.
    MatShape matShape(stl);
    ASSERT_NE(matShape.GetShape(), nullptr);
    ASSERT_EQ(matShape.matMeshes.size(), 2u);
    for (MatMesh* mesh : matShape.matMeshes) {
        ASSERT_NE(mesh->material, nullptr);
        EXPECT_EQ(mesh->GetRenderableKind(), IRenderableObject::PlainMesh);
        EXPECT_EQ(mesh->indexedMesh->owner, matShape.GetShape());
    }
    EXPECT_NE(matShape.matMeshes[0]->material, matShape.matMeshes[1]->material);

    // The highlight covers the whole object in the given colour, whichever way it faces.
    matShape.DrawHighlight(vec4(0.f, 1.f, 0.f, 1.f));
    // At half height the point at a quarter of the width lies in the second triangle and the one
    // at three quarters in the first, so the two pixels together show that both meshes were
    // painted.
    EXPECT_EQ(Pixel(kSize / 4, kSize / 2), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(Pixel(3 * kSize / 4, kSize / 2), (std::vector<int>{0, 255, 0}));
}

TEST_F(MatShapeTest, OverlayMeshesSelectTheirGraphicAndGiveWayToButtonTools)
{
    Element graphic;
    square_shapes::GarmentShape shape;
    // A graphic on the shape makes its meshes print overlays, in the same way that a pattern makes
    // them pattern meshes. It has to be set before the MatShape is built.
    shape.graphic = &graphic;
    square_shapes::AddSquare(shape, static_cast<float>(kSize));
    MatShape matShape(&shape, {&material});
    auto* overlay = dynamic_cast<PrintOverlayMatMesh*>(matShape.matMeshes[0]);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetRenderableKind(), IRenderableObject::PrintOverlayMesh);

    // The click selects the graphic and not the mesh, while the hit is still recorded on the
    // overlay. The point (2, 1) is below the diagonal, so it falls in triangle 0.
    overlay->PickSelect(vec3(2.f, 1.f, 5.f), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(graphic.IsSelected());
    EXPECT_EQ(overlay->pickedTriangle, 0);
    // Shift works as a toggle: the same click on the selected graphic takes the selection away.
    overlay->PickSelect(vec3(2.f, 1.f, 5.f), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(graphic.IsSelected());

    struct Case
    {
        int tool;
        bool buttonhole;
        bool drawn;
    };
    // Tools 25 and 26 hide an ordinary overlay in the opaque pass. A buttonhole stays visible
    // under tool 25, and with tool 0 nothing is held back.
    for (const Case& c : {Case{0, false, true}, Case{25, false, false}, Case{26, false, false}, Case{25, true, true}}) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << (c.buttonhole ? ", buttonhole" : ""));
        MatMesh::currentToolId = c.tool;
        overlay->isButtonhole = c.buttonhole;
        matShape.DrawByType(3, nullptr);
        EXPECT_EQ(Covered(), c.drawn);
    }
    // Reset before the next check as well as for later tests: the overlay must be drawable under
    // the current tool, so that only the hidden host can explain the empty frame.
    MatMesh::currentToolId = 0;

    // Hidden with the pattern it lies on.
    overlay->isButtonhole = false;
    shape.hostShown = false;
    matShape.DrawByType(3, nullptr);
    EXPECT_FALSE(Covered());
}

TEST_F(MatShapeTest, TheStitchPassPullsEachBandFurtherForwardAndRestoresTheBlending)
{
    VeliraTest::TestProgram program;
    ASSERT_TRUE(program.IsLinked());
    Element pattern;
    Element controller;
    controller.type = ElementType::ClothController;
    square_shapes::GarmentShape shape;
    shape.pattern = &pattern;
    shape.owner = &controller;
    square_shapes::AddSquare(shape, static_cast<float>(kSize));

    struct Drawn
    {
        float offset;
        int intensity;
    };
    std::vector<Drawn> drawn;
    // Called from inside the pass for each band. The uniforms are read at that moment because the
    // pass sets them back to zero afterwards, so a look after the draw would show nothing of the
    // single bands.
    const auto record = [&](glShader*, bool) {
        drawn.push_back({program.Float("positionOffset"), program.Int("stitchIntensity")});
    };
    // Only the first band is a seam band, with intensity 7. The other three show whether that
    // value leaks into the bands drawn after it.
    shape.bands = {{true, 7, record}, {false, 0, record}, {false, 0, record}, {false, 0, record}};
    Transformer3D node;
    MatShape matShape(&shape, {&material});
    matShape.parent = &node;

    const bool savedShaders = ShadersEnabled;
    ShadersEnabled = true;
    glUseProgram(program.program);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    // Subtraction is not the GL default, so a pass that merely reset the blending to defaults,
    // instead of restoring what it found, would fail the checks below.
    glBlendEquation(GL_FUNC_SUBTRACT);
    // A leftover 3 is none of the expected values, so a band drawn without its intensity being
    // written would stand out.
    SetShaderUniform(&program, "stitchIntensity", 3);

    // Without a shader the pass draws nothing.
    matShape.DrawByType(5, nullptr);
    EXPECT_TRUE(drawn.empty());

    matShape.DrawByType(5, &program);
    ASSERT_EQ(drawn.size(), 4u);
    // Each band adds 0.01 to the starting offset of 1.5: band 0 has 1.5 and band 3 has 1.5 + 3 *
    // 0.01 = 1.53. The growing offset keeps the bands apart in depth in the order they are drawn.
    const float offsets[] = {1.5f, 1.51f, 1.52f, 1.53f};
    for (size_t b = 0; b < drawn.size(); ++b) {
        SCOPED_TRACE(b);
        EXPECT_NEAR(drawn[b].offset, offsets[b], 1e-6f);
        // The seam band draws at its intensity, which is reset after it.
        EXPECT_EQ(drawn[b].intensity, b == 0 ? 7 : 0);
    }
    EXPECT_FLOAT_EQ(program.Float("positionOffset"), 0.f);
    GLint source = 0;
    GLint equation = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &source);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &equation);
    EXPECT_EQ(source, GL_ONE);
    EXPECT_EQ(equation, GL_FUNC_SUBTRACT);

    // A shape the cloth controller does not drive has no stitch pass.
    drawn.clear();
    // Everything else, the shader included, stays as it was for the successful pass, so the
    // missing owner is the only reason for the bands to stay undrawn.
    shape.owner = nullptr;
    matShape.DrawByType(5, &program);
    EXPECT_TRUE(drawn.empty());

    // Blend equation, program and shader switch are shared state, so they are put back before the
    // next test draws.
    glBlendEquation(GL_FUNC_ADD);
    glUseProgram(0);
    ShadersEnabled = savedShaders;
    matShape.parent = nullptr;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(MatShapeTest, GraphicsShowOnTheirFacesAndOnlyOutsideInTheThickDisplay)
{
    Element graphic;
    Element controller;
    controller.type = ElementType::ClothController;
    struct Case
    {
        const char* name;
        int face;
        int displayMode;
        bool seenFromBack;
        bool drawn;
    };
    // Face 0 stands for both sides, 1 for the front and 2 for the back. Display mode 1 is the thin
    // display and 0 the thick one. The first and last rows differ only in that mode: the same
    // graphic seen from behind shows on thin cloth and disappears on thick cloth.
    const Case cases[] = {
        {"both faces, seen from the back", 0, 1, true, true},
        {"front face, seen from the front", 1, 1, false, true},
        {"front face, seen from the back", 1, 1, true, false},
        {"back face, seen from the front", 2, 1, false, false},
        {"back face, seen from the back", 2, 1, true, true},
        {"both faces, thick display, seen from the back", 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        square_shapes::GarmentShape shape;
        shape.graphic = &graphic;
        shape.face = c.face;
        shape.displayMode = c.displayMode;
        shape.owner = &controller;
        // The last argument reverses the winding, which presents the back of the square to the
        // fixed view.
        square_shapes::AddSquare(shape, static_cast<float>(kSize), false, c.seenFromBack);
        Transformer3D node;
        {
            MatShape matShape(&shape, {&material});
            matShape.parent = &node;
            matShape.DrawByType(3, nullptr);
            EXPECT_EQ(Covered(), c.drawn);
            matShape.parent = nullptr;
        }
        // The controller outlives the shape, but the link is cut before the shape is destroyed,
        // once the MatShape using it is gone.
        shape.owner = nullptr;
    }
}

// A filled cloth with its back layer is a closed volume: a layer seen from inside (its back faces)
// is not drawn in the draw passes, while a single layer of cloth shows from both sides.
TEST_F(MatShapeTest, AClothsLayersAreNotDrawnFromInsideTheirVolume)
{
    Element controller;
    controller.type = ElementType::ClothController;
    struct Case
    {
        const char* name;
        bool backLayer;
        bool seenFromBack;
        bool drawn;
    };
    // The second and third rows show the same reversed winding. Only the back layer makes the
    // difference between a face that is dropped and one that is drawn.
    const Case cases[] = {
        {"with its back layer, seen from the front", true, false, true},
        {"with its back layer, seen from inside", true, true, false},
        {"a single layer, seen from its back", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        square_shapes::GarmentShape shape;
        shape.displayMode = 0;
        shape.backLayer = c.backLayer;
        shape.owner = &controller;
        square_shapes::AddSquare(shape, static_cast<float>(kSize), false, c.seenFromBack);
        Transformer3D node;
        {
            MatShape matShape(&shape, {&material});
            matShape.parent = &node;
            // The opaque pass and the shadow pass have to agree. Covered clears the frame in
            // between, so the second pass is judged on its own pixels.
            for (const int pass : {3, 4}) {
                SCOPED_TRACE(pass);
                matShape.DrawByType(pass, nullptr);
                EXPECT_EQ(Covered(), c.drawn);
            }
            matShape.parent = nullptr;
        }
        shape.owner = nullptr;
    }
}

// The grey preview of gluing and moving is lit by the shape's normals: a square whose normals lie
// across the light is drawn darker than one whose normals face it.
TEST_F(MatShapeTest, TheShadedPreviewIsLitByTheShapesNormals)
{
    // Gives all four vertices the same normal, draws, and returns the red channel, which is enough
    // for a grey picture. The vector must hold three floats, one group per vertex. The pixel is
    // read before the clear, and the clear leaves an empty frame for the next call.
    const auto shade = [&](const std::vector<float>& normal) {
        auto shape = FullSquare();
        for (int i = 0; i < 4; ++i)
            std::copy(normal.begin(), normal.end(), shape->GetNormalData() + 3 * i);
        MatShape matShape(shape.get(), {&material});
        matShape.DrawShaded(Matrix4::Identity());
        const std::vector<int> shown = Pixel(kSize / 2, kSize / 2);
        glClear(GL_COLOR_BUFFER_BIT);
        return shown[0];
    };
    const int facing = shade({0.f, 0.f, 1.f});
    const int across = shade({1.f, 0.f, 0.f});
    // The limits are loose on purpose of the comparison: the shades need only differ by more than
    // 50 steps, so small rounding differences between GL drivers do not matter. The background has
    // no red, so an undrawn square would fail the first check.
    EXPECT_GT(facing, 100) << "lit in full";
    EXPECT_LT(across, facing - 50) << "only the ambient light";
}
