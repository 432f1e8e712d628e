// The picks of single tool families on a scene made in code, seen down -z: a 3 x 3 pattern piece
// at z = 100 with an internal line along its middle row, a seam between its bottom and top sides,
// a button in front of it, an avatar tape and a body square behind it.
#include "../../cloth/ClothGarmentTestSupport.h"
#include "../../render/gl/SquareShapes.h"
#include "support/GlTestContext.h"
#include "support/MainSkin.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CircumAvatarTape.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/pattern/line/CutLine.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/line/Pin.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;
using ClothGarmentTest::GridPiece;
using VeliraTest::GlTestContext;

namespace narrow_picks_gl_test {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class Button : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh* /*mesh*/) override {}
    void SelectPlacement(int /*index*/) override {}
};

class NarrowPicksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        glViewport(0, 0, kWidth, kHeight);
        camera.SetViewport(0, 0, kWidth, kHeight);
        camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, 2000.f), vec3(), vec3(0.f, 1.f, 0.f)));
        piece = GridPiece(3, 3, 400.f, 400.f, vec2(-200.f, -200.f), [](int c, int r) {
            return vec3(-200.f + 200.f * static_cast<float>(c), -200.f + 200.f * static_cast<float>(r), 100.f);
        });
        // The internal line along the middle row, vertices 3, 4, 5.
        inner = new Shape2D;
        inner->m_Pattern = piece.get();
        auto* line = new Line;
        line->m_MeshPointIndexes = {3, 4, 5};
        line->m_MeshPointFlags.assign(3, true);
        inner->m_LineList.push_back(line);
        inner->m_OwnedLineList.push_back(line);
        piece->InternalShapes.push_back(inner);
        piece->OwnedInternalShapes.push_back(inner);
        cloth.patterns.push_back(piece.get());

        seam.first.shape = piece.get();
        seam.first.meshPointIndexes = {0, 1, 2};
        seam.second.shape = piece.get();
        seam.second.meshPointIndexes = {6, 7, 8};
        cloth.seamLinePairs.push_back(&seam);

        // A 100 square button at z = 200 over the piece's upper right cell.
        button.positions3D = {50.f, 50.f, 200.f, 150.f, 50.f, 200.f, 150.f, 150.f, 200.f, 50.f, 150.f, 200.f};
        button.triangles = {0, 1, 2, 0, 2, 3};
        cloth.patterns.push_back(&button);

        // The body behind the piece: a square at z = -100.
        body.vertexCount = 4;
        body.positions = {vec3(-300.f, -300.f, -100.f), vec3(300.f, -300.f, -100.f), vec3(300.f, 300.f, -100.f),
                          vec3(-300.f, 300.f, -100.f)};
        body.triangleCount = 2;
        body.triangleIndices = {0, 1, 2, 0, 2, 3};
        cloth.collisionBodies = {&body};
        Library::SetClothController(&cloth);

        avatar.ResetAvatar();
        avatarNode = new Transformer3D(QStringLiteral("Avatar"));
        avatar.SetAvatarNode(avatarNode);
        root = new AvatarRoot(QStringLiteral("Anna"));
        avatarNode->AddChild(root);
        // Two tapes; the second runs along y = -150 in front of the piece.
        for (const float y : {300.f, -150.f}) {
            auto* tape = new CircumAvatarTape;
            MeasurePointList row;
            for (const float x : {-150.f, 0.f, 150.f}) {
                MeasurePoint point;
                point.position = vec3(x, y, 300.f);
                point.normal = vec3(0.f, 0.f, 1.f);
                row.points.push_back(point);
            }
            tape->committedPaths[static_cast<std::size_t>(tape->measurementType)].push_back(row);
            root->avatarTapes.push_back(tape);
            tapes.push_back(tape);
        }
        avatar.avatarTapesShown = true;
    }
    void TearDown() override
    {
        avatar.ResetAvatar();
        Library::SetClothController(nullptr);
        cloth.patterns.clear();
        cloth.seamLinePairs.clear();
        cloth.collisionBodies.clear();
        MatMesh::currentToolId = 0;
    }
    vec2 Window(const vec3& at) const { return camera.WorldToScreen(at); }
    // Scene coordinates (y down) of a world point.
    vec2 ScenePoint(const vec3& at) const
    {
        const vec2 window = Window(at);
        return vec2(window.x, static_cast<float>(kHeight) - window.y);
    }

    GlTestContext gl;
    Camera camera;
    ClothController cloth;
    std::unique_ptr<Pattern> piece;
    Shape2D* inner = nullptr;
    SeamLinePair seam;
    Button button;
    Mesh body;
    Avatar& avatar = Library::GetAvatar();
    Transformer3D* avatarNode = nullptr;
    AvatarRoot* root = nullptr;
    std::vector<CircumAvatarTape*> tapes;
    AvatarWindowPickingBase picking;
};

TEST_F(NarrowPicksTest, LinesAndSegmentsOfThePieceUnderTheMouse)
{
    Pattern* hit = nullptr;
    EXPECT_EQ(picking.PickPatternLine(ScenePoint(vec3(-120.f, -185.f, 100.f)), hit, &camera), piece->m_LineList[0]);
    EXPECT_EQ(hit, piece.get());
    EXPECT_EQ(picking.PickPatternLine(ScenePoint(vec3(-120.f, 15.f, 100.f)), hit, &camera), inner->m_LineList[0]);
    EXPECT_EQ(picking.PickPatternLine(ScenePoint(vec3(400.f, 0.f, 100.f)), hit, &camera), nullptr) << "beside it";
    EXPECT_EQ(hit, nullptr);

    // Within 20 of the internal line: its shape with the segment's vertices; further off: nothing.
    ParametricPoint point;
    int first = 0;
    int second = 0;
    EXPECT_EQ(picking.PickInternalLineSegment(ScenePoint(vec3(-50.f, 10.f, 100.f)), point, first, second, &camera),
              inner);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 4);
    EXPECT_EQ(point.pattern, piece.get());
    EXPECT_NEAR(Length(point.GetPosition3D() - vec3(-50.f, 10.f, 100.f)), 0.f, 8.f);
    EXPECT_EQ(picking.PickInternalLineSegment(ScenePoint(vec3(-50.f, -60.f, 100.f)), point, first, second, &camera),
              nullptr);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);

    // The seam's segments share one index space over both lines.
    int segment = -1;
    EXPECT_EQ(picking.PickSeamLineSegment(ScenePoint(vec3(100.f, -200.f, 100.f)), segment, &camera), &seam);
    EXPECT_EQ(segment, 1);
    EXPECT_EQ(picking.PickSeamLineSegment(ScenePoint(vec3(-100.f, 200.f, 100.f)), segment, &camera), &seam);
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(picking.PickSeamLineSegment(ScenePoint(vec3(-100.f, -100.f, 100.f)), segment, &camera), nullptr);

    // The piping tools' pick: the outline line under the point with the mesh segment and the
    // parameter along it; inside the piece away from every line nothing.
    int a = -1;
    int b = -1;
    float t = -1.f;
    const vec2 onSide = Window(vec3(-50.f, -200.f, 100.f));
    EXPECT_EQ(picking.PickLineSegment(static_cast<int>(onSide.x), static_cast<int>(onSide.y), 5.f, a, b, t, &camera),
              piece.get());
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_NEAR(t, 0.75f, 0.05f);
    const vec2 inside = Window(vec3(-100.f, -100.f, 100.f));
    EXPECT_EQ(picking.PickLineSegment(static_cast<int>(inside.x), static_cast<int>(inside.y), 5.f, a, b, t, &camera),
              nullptr);
}

TEST_F(NarrowPicksTest, ButtonsTapesAndTheBody)
{
    const vec2 onButton = ScenePoint(vec3(100.f, 100.f, 200.f));
    EXPECT_EQ(picking.PickButton(onButton, &camera), &button);
    EXPECT_EQ(picking.PickButtonHole(onButton, &camera), nullptr) << "a button is no buttonhole";
    // Tools other than the move and button tools leave buttons out: the piece lies there.
    MatMesh::currentToolId = 17;
    EXPECT_EQ(picking.PickButton(onButton, &camera), nullptr);
    MatMesh::currentToolId = 0;

    int triangle = -1;
    vec3 weights;
    int mesh = -1;
    int tapeIndex = -1;
    int tapeSegment = -1;
    float tapeParameter = -1.f;
    bool onBody = true;
    ASSERT_TRUE(picking.PickTapeOrBodyPoint(ScenePoint(vec3(75.f, -150.f, 300.f)), triangle, weights, mesh, tapeIndex,
                                            tapeSegment, tapeParameter, onBody, &camera));
    EXPECT_FALSE(onBody);
    EXPECT_EQ(tapeIndex, 1);
    EXPECT_EQ(tapeSegment, 1);
    EXPECT_NEAR(tapeParameter, 0.5f, 0.05f);

    // Off the tapes the ray goes through to the body (the piece is no part of it).
    ASSERT_TRUE(picking.PickTapeOrBodyPoint(ScenePoint(vec3(-200.f, 200.f, -100.f)), triangle, weights, mesh, tapeIndex,
                                            tapeSegment, tapeParameter, onBody, &camera));
    EXPECT_TRUE(onBody);
    EXPECT_EQ(mesh, 0);
    EXPECT_EQ(triangle, 1);
    const vec3 at = body.positions[0] * weights.x + body.positions[2] * weights.y + body.positions[3] * weights.z;
    EXPECT_NEAR(Length(at - vec3(-200.f, 200.f, -100.f)), 0.f, 2.f);
    cloth.collisionBodies.clear();
    EXPECT_FALSE(picking.PickTapeOrBodyPoint(ScenePoint(vec3(-200.f, 200.f, -100.f)), triangle, weights, mesh,
                                             tapeIndex, tapeSegment, tapeParameter, onBody, &camera));
}

TEST_F(NarrowPicksTest, AClothVertexIsOfferedNearItsCornerUnlessPinned)
{
    cloth.patterns.erase(cloth.patterns.begin() + 1); // the button
    const vec2 middle = Window(vec3(0.f, 0.f, 100.f));
    ASSERT_TRUE(picking.PickClothVertex(middle + vec2(3.f, 2.f), &camera));
    EXPECT_TRUE(picking.hoverVertex);
    EXPECT_TRUE(piece->Hovered);
    EXPECT_EQ(piece->HoveredVertex, 4);

    // Well inside a cell the nearest corner is too far off.
    ASSERT_TRUE(picking.PickClothVertex(Window(vec3(60.f, 40.f, 100.f)), &camera));
    EXPECT_FALSE(picking.hoverVertex);
    EXPECT_FALSE(piece->Hovered);

    auto* pin = new Pin(0.f, vec2(), 4, 1, static_cast<qint32>(piece->id));
    piece->Pins->push_back(pin);
    piece->OwnedPins->push_back(pin);
    ASSERT_TRUE(picking.PickClothVertex(middle, &camera));
    EXPECT_FALSE(picking.hoverVertex) << "the vertex is pinned already";

    Library::SetClothController(nullptr);
    EXPECT_FALSE(picking.PickClothVertex(middle, &camera));
}

// The cut-line tools draw their lines into every pick.
class CutLinePicking : public AvatarWindowPickingBase
{
public:
    void DrawPickExtras() override
    {
        if (line != nullptr && skin != nullptr)
            line->Draw(*skin);
    }
    const CutLine* line = nullptr;
    const Mesh* skin = nullptr;
};

TEST_F(NarrowPicksTest, ACutLinePointNearTheMouseIsReusedFartherOffANewOneIsMade)
{
    // The body's skin: a 600 square at z = -100 round the middle, drawn by a node of the avatar
    // and cast against as the main skin.
    const std::vector<vec3> corners = {vec3(-300.f, -300.f, -100.f), vec3(300.f, -300.f, -100.f),
                                       vec3(300.f, 300.f, -100.f), vec3(-300.f, 300.f, -100.f)};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    SkinController skin;
    skin.Initialize(4, corners.data(), 2, indices, 1);
    root->mainSkinController = &skin;
    auto* body = new Transformer3D(QStringLiteral("Body"));
    body->local = Matrix4::Translation(corners[0]);
    root->AddChild(body);
    Shape square;
    square_shapes::AddSquare(square, 600.f);
    Material material;
    MatShape shape(&square, {&material});
    body->AddSceneObject(&shape);
    root->UpdateWorldRecursive(Matrix4::Identity());

    // A line of two control points, the first at the middle of the skin.
    CutLine line;
    auto* first = new CutLinePoint;
    first->Set(0, 0.5f, 0.f, 0.5f); // (0, 0, -100)
    auto* second = new CutLinePoint;
    second->Set(0, 0.5f, 0.5f, 0.f); // (0, -300, -100)
    skin.Mesh::BuildAdjacency();
    const VeliraTest::ScopedMainSkin onSkin(&skin);
    ASSERT_TRUE(line.AddPoint(first));
    ASSERT_TRUE(line.AddPoint(second));
    CutLinePicking picker;
    picker.line = &line;
    picker.skin = &skin;

    const vec2 middle = ScenePoint(vec3(0.f, 0.f, -100.f));
    CutLinePoint* point = nullptr;
    auto fresh = std::make_unique<CutLinePoint>();
    ASSERT_TRUE(picker.PickCutLinePoint(middle + vec2(5.f, 0.f), point, fresh, &camera));
    EXPECT_EQ(point, first);
    EXPECT_EQ(fresh, nullptr) << "a point of the line is not handed over";

    ASSERT_TRUE(picker.PickCutLinePoint(middle + vec2(7.f, 0.f), point, fresh, &camera));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(point, fresh.get());
    ASSERT_NE(point, first);
    const vec2 at = camera.WorldToScreen(fresh->GetPosition(skin));
    EXPECT_NEAR(at.x - Window(vec3(0.f, 0.f, -100.f)).x, 7.f, 1.f) << "on the skin under the mouse";

    // Beside the body nothing is picked; without a skin neither.
    EXPECT_FALSE(picker.PickCutLinePoint(ScenePoint(vec3(500.f, 0.f, -100.f)), point, fresh, &camera));
    EXPECT_EQ(fresh, nullptr);
    root->mainSkinController = nullptr;
    EXPECT_FALSE(picker.PickCutLinePoint(middle, point, fresh, &camera));
    body->RemoveSceneObject(&shape);
}

} // namespace narrow_picks_gl_test
