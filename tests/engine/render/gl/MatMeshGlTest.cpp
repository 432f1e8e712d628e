// Material meshes: material references and texture slots, draw-type filtering on pixels, picking
// and the property-page rows.
#include "SquareShapes.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/Services.h"
#include "engine/material/MatMeshMaterials.h"
#include "support/GlFramebufferTest.h"
#include "support/GlTestProgram.h"
#include "support/RecordingMessageBoxService.h"

#include "engine/material/ColorWay.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "engine/scene/shape/IMatShapeList.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PatternMatMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Velira;

namespace mat_mesh {

using square_shapes::CopyOf;
using square_shapes::MakeSquare;

// Keeps the materials and textures handed to the library and deletes them at the end.
class RecordingMaterialLibrary : public IMaterialLibrary
{
public:
    // The library owns every material passed to AddMaterial and deletes it here, so a material on
    // a test's stack, or the same one twice, must not be added. Counts left over from a test are
    // set to zero and the textures let go before the delete.
    ~RecordingMaterialLibrary() override
    {

        for (Material* material : materials) {
            material->referCount = 0;
            material->ReleaseTextures();
            delete material;
        }
    }
    void AddTexture(Texture*) override {}
    void AddMaterial(Material* material) override { materials.push_back(material); }
    void PurgeTextures() override {}
    void PurgeMaterials() override {}
    Texture* LoadTexture(const QString&, const QString&) override { return nullptr; }
    ColorWay& GetColorways() override { return colorways; }

    std::vector<Material*> materials;
    ColorWay colorways;
    // Declared last, so the slot is set up once the containers exist and taken down before they
    // go. The destructor body above still runs with the slot in place.
    Velira::ScopedService<Velira::IMaterialLibrary> materialLibrarySlot{this};
};

// The library's material-shape list as the texture-slot walk sees it.
class ShapeList : public IMatShapeList
{
public:
    // The pointers are visited in list order without a null check. The list owns none of the
    // shapes, so a test keeps them alive for as long as a walk can happen.
    void ForEachMatShape(const std::function<void(MatShape&)>& visit) override
    {
        for (MatShape* shape : shapes)
            visit(*shape);
    }
    std::vector<MatShape*> shapes;
    Velira::ScopedService<Velira::IMatShapeList> matShapeListSlot{this};
};

// The caller owns the result. A material that is given the texture does not delete it on
// ReleaseTextures, so tests delete it themselves or keep it in a unique_ptr.
Texture* MapOfType(int mapType)
{
    auto* texture = new Texture();
    texture->m_Type = mapType;
    return texture;
}

class MatMeshTest : public VeliraTest::GlFramebufferTest
{
protected:
    // The material module's answers to the material meshes.
    Velira::ScopedService<Velira::IMatMeshMaterials> materialsSlot{&Velira::MatMeshMaterials::Instance()};
    // A fixture member outlives the locals of a test body, so default materials held here stay
    // valid until after the meshes that refer to them are gone.
    RecordingMaterialLibrary library;
};

} // namespace mat_mesh

using namespace mat_mesh;

TEST_F(MatMeshTest, ANewMeshWithoutMaterialGetsADefaultOneThatTheLibraryHolds)
{
    auto shape = MakeSquare(8, false);
    {
        // With a null material the mesh obtains one that reaches AddMaterial. Its count then goes
        // 1 here, 0 once the other material is set, 1 when it is put back, and 0 after the block
        // ends.
        MatMesh mesh(nullptr, shape->meshes[0], nullptr);
        ASSERT_NE(mesh.material, nullptr);
        ASSERT_EQ(library.materials.size(), 1u);
        EXPECT_EQ(library.materials[0], mesh.material);
        EXPECT_EQ(mesh.material->referCount, 1u);
        EXPECT_TRUE(mesh.textureSlots.empty());
        EXPECT_EQ(mesh.type, ElementType::MatMesh);
        EXPECT_EQ(mesh.name, QStringLiteral("Mesh"));

        // Another material: the first is released, the new one held, its textures slotted.
        Material other;
        Texture* diffuse = MapOfType(Texture::kDiffuseMap);
        other.SetTexture(diffuse);
        mesh.SetMaterial(&other);
        EXPECT_EQ(library.materials[0]->referCount, 0u);
        EXPECT_EQ(other.referCount, 1u);
        // One texture in the material gives one slot. The square was made without texture
        // coordinates, yet SetMaterial still slots the texture; the refusal for such meshes is
        // tested on AddTexture.
        EXPECT_EQ(mesh.textureSlots, std::vector<int>{0});
        // The other material is declared after the mesh and so dies before it. The mesh has to let
        // go of it inside the block, or its destructor would release a dead object. The textures
        // are released before the diffuse map is deleted for the same kind of reason.
        mesh.SetMaterial(library.materials[0]);
        other.ReleaseTextures();
        delete diffuse;
    }
    // The mesh gave its reference back.
    EXPECT_EQ(library.materials[0]->referCount, 0u);
}

TEST_F(MatMeshTest, AddedTexturesKeepEveryMeshsSlotsInStepWithItsMaterial)
{
    ShapeList list;
    auto shape = MakeSquare(8, true);
    auto bare = MakeSquare(8, false);
    // One material shared by meshes of two different shapes, so that a texture added through one
    // mesh must also reach the slots of the other.
    Material shared;
    MatShape first;
    first.matMeshes.push_back(new MatMesh(&first, shape->meshes[0], &shared));
    MatShape second;
    second.matMeshes.push_back(new MatMesh(&second, shape->meshes[0], &shared));
    // The meshes do not know each other. The sibling is reached by walking this list, and a shape
    // left out of it would not be visited.
    list.shapes = {&first, &second};
    MatMesh* mesh = first.matMeshes[0];
    MatMesh* sibling = second.matMeshes[0];

    std::unique_ptr<Texture> diffuse(MapOfType(Texture::kDiffuseMap));
    mesh->AddTexture(diffuse.get());
    EXPECT_EQ(shared.GetTextures().size(), 1u);
    EXPECT_EQ(mesh->textureSlots.size(), 1u);
    EXPECT_EQ(sibling->textureSlots.size(), 1u);

    // The same map type again replaces the texture: no slot is added.
    std::unique_ptr<Texture> diffuse2(MapOfType(Texture::kDiffuseMap));
    // The material is searched by map type: the second diffuse map takes the place of the first,
    // so the texture count and the slot count both stay at 1.
    mesh->AddTexture(diffuse2.get());
    EXPECT_EQ(shared.GetTextures().size(), 1u);
    EXPECT_EQ(shared.FindTexture(Texture::kDiffuseMap), diffuse2.get());
    EXPECT_EQ(mesh->textureSlots.size(), 1u);

    // A mesh without texture coordinates takes no texture of a new type.
    Material plain;
    MatMesh bareMesh(nullptr, bare->meshes[0], &plain);
    std::unique_ptr<Texture> specular(MapOfType(Texture::kSpecularMap));
    bareMesh.AddTexture(specular.get());
    EXPECT_TRUE(plain.GetTextures().empty());
    EXPECT_TRUE(bareMesh.textureSlots.empty());

    // Removing the type drops the slot of every mesh.
    mesh->RemoveTexture(Texture::kDiffuseMap);
    EXPECT_TRUE(shared.GetTextures().empty());
    EXPECT_TRUE(mesh->textureSlots.empty());
    EXPECT_TRUE(sibling->textureSlots.empty());
    first.matMeshes.Clear();
    second.matMeshes.Clear();
}

TEST_F(MatMeshTest, APickTakesTheCornerOfTheLargestWeight)
{
    struct Case
    {
        float u, v;
        int corner;
    };
    // The values u and v are the weights of corners 1 and 2, and corner 0 has the remainder 1 - u
    // - v. For (0.3, 0.3) the remainder 0.4 wins, so corner 0; for (0.5, 0.25) it is 0.25, so
    // corner 1. In the tie (0.4, 0.4) the remainder is 0.2 and the later corner, 2, is taken.
    const Case cases[] = {{0.3f, 0.3f, 0}, {0.5f, 0.25f, 1}, {0.25f, 0.5f, 2}, {0.4f, 0.4f, 2}, {0.f, 0.f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << ", " << c.v);
        EXPECT_EQ(MatMesh::ChooseCorner(c.u, c.v), c.corner);
    }

    // A ray down onto the square near corner 2 of the first triangle (10, 10) picks that triangle
    // and vertex; the point and normal come out in world coordinates under the node.
    auto shape = MakeSquare(10, false);
    Material material;
    MatShape owner;
    Transformer3D node;
    node.SetLocalTransform(Matrix4::Translation(vec3(100.f, 0.f, 0.f)));
    // The local transform alone does not bring the world matrix up to date, so this comes before
    // the pick.
    node.UpdateWorldTransform();
    owner.parent = &node;
    MatMesh mesh(&owner, shape->meshes[0], &material);
    // The ray is given in world coordinates. The node's shift of 100 turns x 109 into local 9, and
    // the point (9, 8) in the triangle (0, 0), (10, 0), (10, 10) has weights 0.1, 0.1 and 0.8, so
    // corner 2 wins.
    mesh.RecordPick(vec3(109.f, 8.f, 5.f), vec3(0.f, 0.f, -1.f), nullptr);
    ASSERT_EQ(mesh.pickedTriangle, 0);
    EXPECT_EQ(mesh.pickedVertex, 2);
    const vec3 point = mesh.GetPickedPoint();
    EXPECT_NEAR(point.x, 109.f, 1e-4f);
    EXPECT_NEAR(point.y, 8.f, 1e-4f);
    const vec3 local = mesh.GetPickedPointLocal();
    EXPECT_NEAR(local.x, 9.f, 1e-4f);
    const vec3 normal = mesh.GetPickedNormal();
    EXPECT_NEAR(normal.z, 1.f, 1e-5f);

    // A miss clears the pick.
    mesh.RecordPick(vec3(150.f, 8.f, 5.f), vec3(0.f, 0.f, -1.f), nullptr);
    // World x 150 is local 50, far outside the square of side 10. The getters then answer with
    // fixed fallbacks, an upward normal and a zero point, so callers must look at pickedTriangle
    // to tell a miss from a hit.
    EXPECT_EQ(mesh.pickedTriangle, -1);
    EXPECT_EQ(mesh.pickedVertex, -1);
    EXPECT_EQ(mesh.GetPickedNormal(), vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(mesh.GetPickedPointLocal(), vec3());
    // The node is declared after the owner and is destroyed first, so the owner drops its pointer
    // before the scope ends.
    owner.parent = nullptr;
}

TEST_F(MatMeshTest, CtrlClickOnASelectedMeshDeselectsItAndStillRecordsThePick)
{
    auto shape = MakeSquare(10, false);
    Material material;
    MatMesh mesh(nullptr, shape->meshes[0], &material);
    mesh.PickSelect(vec3(8.f, 1.f, 5.f), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(mesh.IsSelected());
    EXPECT_EQ(mesh.pickedVertex, 1);
    // The point (1, 9) lies above the diagonal, in the second triangle with vertices 0, 2 and 3.
    // Its weights are 0.1, 0.1 and 0.8, so the third corner, vertex 3, is picked even though the
    // click deselects.
    mesh.PickSelect(vec3(1.f, 9.f, 5.f), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(mesh.IsSelected());
    EXPECT_EQ(mesh.pickedTriangle, 1);
    EXPECT_EQ(mesh.pickedVertex, 3);
}

TEST_F(MatMeshTest, DrawTypesFilterByDrawModeAndMaterialTransparency)
{
    // The square fills the frame, so the centre pixel alone tells whether a draw happened.
    auto shape = MakeSquare(static_cast<float>(kSize), false);
    Material opaque;
    Material seeThrough;
    seeThrough.m_DiffuseFront[3] = 0.5f;
    Material invisible;
    invisible.m_DiffuseFront[3] = 0.f;
    struct Case
    {
        const char* name;
        Material* material;
        int drawMode;
        int drawType;
        bool drawn;
    };
    // Draw type 3 is the opaque pass, 1 and 2 are the transparent ones and 4 is the shadow pass.
    // Either a non-zero draw mode such as 2 or 4 or a diffuse alpha below 1 moves a mesh out of
    // the opaque pass. The shadow pass takes a mesh whatever its mode, but an alpha of 0 is not
    // drawn even there.
    const Case cases[] = {
        {"opaque in the opaque pass", &opaque, 0, 3, true},
        {"mode 4 in the opaque pass", &opaque, 4, 3, false},
        {"mode 4 in the first transparent pass", &opaque, 4, 1, true},
        {"mode 2 in the second transparent pass", &opaque, 2, 2, true},
        {"opaque in a transparent pass", &opaque, 0, 1, false},
        {"transparent material in the opaque pass", &seeThrough, 0, 3, false},
        {"transparent material in a transparent pass", &seeThrough, 0, 2, true},
        {"any mesh in the shadow pass", &opaque, 1, 4, true},
        {"invisible material", &invisible, 0, 4, false},
    };
    const std::vector<int> background = {0, 0, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatMesh mesh(nullptr, shape->meshes[0], c.material);
        mesh.drawMode = c.drawMode;
        glClear(GL_COLOR_BUFFER_BIT);
        // State that Draw changes is put back afterwards, so one case cannot influence the pixels
        // of the next.
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        mesh.Draw(c.drawType, GL_FILL, false, nullptr);
        glPopAttrib();
        EXPECT_EQ(Pixel(kSize / 2, kSize / 2) != background, c.drawn);
        // PassesDrawType must agree with the pixels. For the invisible material the second operand
        // is already false, so this line says nothing about the filter's answer there; the pixel
        // check above covers that case.
        EXPECT_EQ(mesh.PassesDrawType(c.drawType) && c.material != &invisible, c.drawn);

        // A hidden mesh draws in no pass.
        mesh.shown = false;
        glClear(GL_COLOR_BUFFER_BIT);
        mesh.Draw(c.drawType, GL_FILL, false, nullptr);
        EXPECT_EQ(Pixel(kSize / 2, kSize / 2), background);
    }
}

TEST_F(MatMeshTest, PropertyRowsNameThePrimitiveKindAndCountElements)
{
    Shape shape;
    // Six vertices of three floats, all zero: only the counts matter here, not the positions.
    shape.sources.push_back(new Source(3, 6, new float[18]()));
    shape.SetPositionSource(0);
    struct Case
    {
        unsigned int kind;
        unsigned int indices;
        const char* name;
        const char* count;
    };
    // Six indices make 6 / 3 = 2 triangles, 6 / 2 = 3 lines, 6 - 1 = 5 strip segments, and 6 - 2 =
    // 4 triangles for a fan or a strip. The unknown kind 77 is treated as a triangle strip, both
    // in the name and in the count.
    const Case cases[] = {
        {PrimitiveKind::Triangles, 6, "TRIANGLE", "2"},           {PrimitiveKind::Lines, 6, "LINE", "3"},
        {PrimitiveKind::LineStrip, 6, "LINE STRIP", "5"},         {PrimitiveKind::TriangleFan, 6, "TRIANGLE FAN", "4"},
        {PrimitiveKind::TriangleStrip, 6, "TRIANGLE STRIP", "4"}, {77, 6, "TRIANGLE STRIP", "4"},
    };
    Material material;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IndexedMesh indexed(&shape, c.kind);
        indexed.indexCount = c.indices;
        MatMesh mesh(nullptr, &indexed, &material);
        EXPECT_EQ(mesh.GetMeshTypeName(), QString::fromLatin1(c.name));
        EXPECT_EQ(mesh.GetElementCountText(), QString::fromLatin1(c.count));
    }
    // Without an indexed mesh both rows are empty text rather than a name with a count of zero.
    MatMesh empty;
    EXPECT_TRUE(empty.GetMeshTypeName().isEmpty());
    EXPECT_TRUE(empty.GetElementCountText().isEmpty());
}

// A controller feeds the mesh's vertices: the cloth and a skin of several joints move them
// themselves, while a rigid skin (one joint) carries the mesh on its node, which the mesh moves.
TEST_F(MatMeshTest, ControllerDrivenMeshesMoveTheirNodeOnlyOnARigidSkin)
{
    auto shape = MakeSquare(10, false);
    Material material;
    MatShape owner;
    Transformer3D node;
    owner.parent = &node;
    MatMesh mesh(&owner, shape->meshes[0], &material);
    mesh.Translate(vec3(5.f, 0.f, 0.f));
    // Moving the mesh moves the node that its owner hangs on. Element 12 of the matrix is the x
    // translation.
    EXPECT_NEAR(node.GetMatrix().m[12], 5.f, 1e-6f);

    Element cloth;
    cloth.type = ElementType::ClothController;
    SkinController rigid;
    rigid.jointCount = 1;
    SkinController bones;
    bones.jointCount = 3;
    const struct
    {
        const char* name;
        Element* controller;
        bool moves;
    } cases[] = {
        {"the cloth", &cloth, false}, {"a rigid skin", &rigid, true}, {"a skin of three joints", &bones, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shape->owner = c.controller;
        // The node keeps its position from case to case, so each step is measured against the
        // value before it: 5 stays 5 for the cloth, becomes 10 for the rigid skin, and stays 10
        // for the three joints.
        const float before = node.GetMatrix().m[12];
        EXPECT_EQ(mesh.IsTransformable(), c.moves);
        mesh.Translate(vec3(5.f, 0.f, 0.f));
        EXPECT_NEAR(node.GetMatrix().m[12], before + (c.moves ? 5.f : 0.f), 1e-6f);
        // Controller-driven positions are already in world coordinates.
        EXPECT_EQ(mesh.GetPickMatrix(), Matrix4::Identity());
        // The position is the middle of the square of side 10 in its own coordinates. It stays 5
        // although the node has moved on to 10 by the second case.
        EXPECT_NEAR(mesh.GetPosition().x, 5.f, 1e-6f);
    }
    // The shape is declared before the controllers and outlives them, so its pointer to the last
    // one is cleared here.
    shape->owner = nullptr;
    owner.parent = nullptr;
}

TEST_F(MatMeshTest, PatternLayersWriteTextureCoordinatesWithTheBackLayerReversed)
{
    // Corner k of the triangle list takes coordinates[indices[k]]; on the back layer the second
    // and third corners of each triangle change places.
    const std::vector<vec2> coordinates = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    const std::vector<quint32> indices = {0, 1, 2, 0, 2, 3};
    struct Case
    {
        int layer;
        std::vector<float> expected; // set 0 by vertex
    };
    // On the back layer the first triangle gives vertex 1 coordinate 2 and vertex 2 coordinate 1.
    // The second triangle then gives vertex 2 coordinate 3 and vertex 3 coordinate 2. Later writes
    // win, so the vertices end with coordinates 0, 2, 3 and 2. Layers 0 and 2 keep the order, and
    // there each vertex gets its own coordinate both times.
    const Case cases[] = {
        {0, {0, 0, 1, 0, 1, 1, 0, 1}},
        {2, {0, 0, 1, 0, 1, 1, 0, 1}},
        // Corner 5 (vertex 2) is written after corner 1, so vertex 2 keeps coordinate 3.
        {1, {0, 0, 1, 1, 0, 1, 1, 1}},
    };
    Material material;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        // A new square for each layer, so that no coordinates written by the case before can
        // satisfy the check.
        auto shape = MakeSquare(8, true);
        PatternMatMesh mesh(nullptr, shape->meshes[0], &material);
        EXPECT_EQ(mesh.GetRenderableKind(), IRenderableObject::PatternMesh);
        mesh.SetTextureCoordinates(6, coordinates, indices, c.layer, 0);
        // Source 2 holds the texture coordinates, two floats for each of the four vertices.
        const float* set = shape->GetSourceData(2);
        EXPECT_EQ(std::vector<float>(set, set + 8), c.expected);
    }

    // A mesh without primitives is a failed check and writes nothing.
    Shape empty;
    IndexedMesh none(&empty, PrimitiveKind::Triangles);
    PatternMatMesh mesh(nullptr, &none, &material);
    // The recorder has to exist before the call: the failed check asks for the program to end, and
    // here that request is counted instead of carried out.
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    mesh.SetTextureCoordinates(6, coordinates, indices, 0, 0);
    EXPECT_EQ(boxes.programEndRequests, 1);
}

TEST_F(MatMeshTest, PatternMeshesSelectAndPickThroughTheirPattern)
{
    Element pattern;
    square_shapes::GarmentShape shape;
    shape.pattern = &pattern;
    square_shapes::AddSquare(shape, 10);
    Material material;
    // The shape decides the kind of mesh it gets. One with a pattern gives a PatternMatMesh, which
    // the cast below relies on, so the pattern is set before the square is added and the owner
    // built.
    MatShape owner(&shape, {&material});
    auto* mesh = dynamic_cast<PatternMatMesh*>(owner.matMeshes[0]);
    ASSERT_NE(mesh, nullptr);

    mesh->PickSelect(vec3(8.f, 1.f, 5.f), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(pattern.IsSelected());
    // The mesh reports the selection of its pattern, and GetSelectedElements likewise hands out
    // the pattern and not the mesh.
    EXPECT_TRUE(mesh->IsSelected());
    EXPECT_EQ(mesh->pickedVertex, 1);
    std::vector<Element*> selected;
    mesh->GetSelectedElements(selected);
    EXPECT_EQ(selected, std::vector<Element*>{&pattern});

    // Ctrl on the selected pattern deselects it and records no pick.
    mesh->PickSelect(vec3(1.f, 9.f, 5.f), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(pattern.IsSelected());
    // The earlier pick of vertex 1 is cleared too. A plain MatMesh behaves differently: there the
    // same Ctrl click still records the new hit.
    EXPECT_EQ(mesh->pickedTriangle, -1);

    // The cloth edit tools pick nothing.
    MatMesh::currentToolId = 14;
    mesh->PickSelect(vec3(8.f, 1.f, 5.f), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(pattern.IsSelected());
    // The tool id is static and shared by all meshes, so it is put back for the tests that follow.
    MatMesh::currentToolId = 0;
}

TEST_F(MatMeshTest, PatternMeshesHandTheStitchNormalMapToTheShaderOnlyForTheirDraw)
{
    VeliraTest::TestProgram program;
    ASSERT_TRUE(program.IsLinked());
    Element pattern;
    square_shapes::GarmentShape shape;
    shape.pattern = &pattern;
    square_shapes::AddSquare(shape, 10);
    Material material;
    PatternMatMesh mesh(nullptr, shape.meshes[0], &material);

    // The shader switch, the options and the stitch map are global. They are saved only after the
    // assertions that can leave the test early, so such an exit changes nothing for later tests.
    const bool savedShaders = ShadersEnabled;
    const GraphicOptions savedOptions = GraphicOptions::Get();
    ShadersEnabled = true;
    GraphicOptions::Get().useShader = true;
    PatternMatMesh::stitchNormalMap = {0, 640, 480};
    // Plain uniform calls write to the program in use, so it is made current before the presets
    // below.
    glUseProgram(program.program);
    for (bool normalBump : {true, false}) {
        SCOPED_TRACE(normalBump);
        GraphicOptions::Get().useNormalBump = normalBump;
        // Both presets differ from what a working draw leaves behind. The size 1 shows whether the
        // draw wrote 640, and bUseNormal starts at 1 so that the 0 afterwards can only come from
        // the draw.
        SetNormalMapBufferSize(&program, 1.f, 1.f);
        SetShaderUniform(&program, "bUseNormal", 1);
        mesh.Draw(3, GL_FILL, false, &program);
        // Switched off again after the draw; the size is set only with the normal map on.
        EXPECT_EQ(program.Int("bUseNormal"), 0);
        EXPECT_FLOAT_EQ(program.Float("normalMapBufferSize", 0), normalBump ? 640.f : 1.f);
    }
    glUseProgram(0);
    PatternMatMesh::stitchNormalMap = {};
    GraphicOptions::Get() = savedOptions;
    ShadersEnabled = savedShaders;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
