// Every kind the 3D window picks, in one scene made in code and seen down -z: two pattern pieces
// with a pin, a seam between their sides and a tack, an avatar with a square skin, a skeleton, a measure
// and a tape, an arrangement volume with a point on it, a light and the handles of a gizmo and of
// the texture tool. Each mask bit answers its own kind with the pick centre and normal that go
// with it; a joint of the shown skeleton is picked before what lies in front of it.
#include "../../cloth/ClothGarmentTestSupport.h"
#include "../../render/gl/SquareShapes.h"
#include "support/GlTestContext.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CircumAvatarTape.h"
#include "engine/avatar/CircumMeasure.h"
#include "engine/avatar/Joint.h"
#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/line/Tack.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/light/Light.h"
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

namespace pick_mask_gl_test {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr std::uint32_t kGizmoHandle = AvatarWindowPickingBase::kFirstHandleName + 3;
constexpr std::uint32_t kTextureHandle = AvatarWindowPickingBase::kFirstHandleName + 40;

// A handle element as the gizmo and the texture tool own one.
class HandleElement : public Element
{
public:
    HandleElement() { type = 36; }
};

// A 40 x 40 square facing the viewer around the point, under the name.
void NamedSquare(std::uint32_t name, const vec3& at)
{
    glLoadName(name);
    glBegin(GL_QUADS);
    glVertex3f(at.x - 20.f, at.y - 20.f, at.z);
    glVertex3f(at.x + 20.f, at.y - 20.f, at.z);
    glVertex3f(at.x + 20.f, at.y + 20.f, at.z);
    glVertex3f(at.x - 20.f, at.y + 20.f, at.z);
    glEnd();
}

// The picking base of a tool with a gizmo and texture handles of its own.
class HandlePicking : public AvatarWindowPickingBase
{
public:
    using AvatarWindowPickingBase::AvatarWindowPickingBase;
    vec3 gizmoAt{150.f, 150.f, 900.f};
    vec3 textureAt{150.f, -150.f, 900.f};
    HandleElement gizmo;
    HandleElement texture;

protected:
    void DrawGizmoForPicking(int, int) override { NamedSquare(kGizmoHandle, gizmoAt); }
    void DrawTextureHandlesForPicking() override { NamedSquare(kTextureHandle, textureAt); }
    std::uint32_t ResolveHandleName(std::uint32_t name, int, int) override
    {
        return name == kGizmoHandle ? gizmo.id : (name == kTextureHandle ? texture.id : 0);
    }
};

// Measure points facing the viewer along a row at height y and depth z.
MeasurePointList Row(float y, float z)
{
    MeasurePointList list;
    for (const float x : {-60.f, 0.f, 60.f}) {
        MeasurePoint point;
        point.position = vec3(x, y, z);
        point.normal = vec3(0.f, 0.f, 1.f);
        list.points.push_back(point);
    }
    return list;
}

class PickMaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        glViewport(0, 0, kWidth, kHeight);
        camera.SetViewport(0, 0, kWidth, kHeight);
        camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, 2000.f), vec3(), vec3(0.f, 1.f, 0.f)));

        // Garment: the near piece at z = 100 over the far one at z = 0, a pin in the middle of
        // the near one, and a seam along the near piece's bottom side.
        near = GridPiece(3, 3, 400.f, 400.f, vec2(-200.f, -200.f), [](int c, int r) {
            return vec3(-200.f + 200.f * static_cast<float>(c), -200.f + 200.f * static_cast<float>(r), 100.f);
        });
        far = GridPiece(3, 3, 400.f, 400.f, vec2(-200.f, -200.f));
        cloth.patterns.push_back(far.get());
        cloth.patterns.push_back(near.get());
        pin = new Pin(0.f, vec2(), 4, 1, static_cast<qint32>(near->id));
        near->Pins->push_back(pin);
        near->OwnedPins->push_back(pin);
        seam.first.shape = near.get();
        seam.first.meshPointIndexes = {0, 1, 2};
        seam.second.shape = near.get();
        seam.second.meshPointIndexes = {6, 7, 8};
        cloth.seamLinePairs.push_back(&seam);
        // A tack from the near piece's corner (-200, -200) to its middle.
        ParametricPoint corner;
        corner.SetOnTriangle(near.get(), 0, vec3(1.f, 0.f, 0.f));
        ParametricPoint middle;
        middle.SetOnTriangle(near.get(), 0, vec3(0.f, 0.f, 1.f));
        tack = std::make_unique<Tack>(corner, middle);
        cloth.bastings.push_back(tack.get());
        Library::SetClothController(&cloth);

        // Avatar: one root at z = 300 whose skin is a 200 square from (-100, -100), with a
        // skeleton hips, spine, head going up from (-150, -150, 300) in steps of 100.
        avatar.ResetAvatar();
        avatarNode = new Transformer3D(QStringLiteral("Avatar"));
        avatar.SetAvatarNode(avatarNode);
        root = new AvatarRoot(QStringLiteral("Anna"));
        root->avatarId = QStringLiteral("Anna");
        root->local = Matrix4::Translation(vec3(-100.f, -100.f, 300.f));
        avatarNode->AddChild(root);
        Transformer3D* parent = root;
        for (const vec3& step : {vec3(-50.f, -50.f, 0.f), vec3(0.f, 100.f, 0.f), vec3(0.f, 100.f, 0.f)}) {
            auto* joint = new Joint;
            joint->local = Matrix4::Translation(step);
            parent->AddChild(joint);
            joints.push_back(joint);
            parent = joint;
        }
        root->pelvisId = joints[0]->id;
        root->rootJointId = static_cast<qint32>(joints[0]->id);
        square_shapes::AddSquare(skinShape, 200.f);
        skin = std::make_unique<MatShape>(&skinShape, std::vector<Material*>{&material});
        root->AddSceneObject(skin.get());
        root->UpdateWorldRecursive(Matrix4::Identity());

        // A circumference at height 50 and a tape at height -50, both at z = 400.
        measure = new CircumMeasure;
        measure->committedPaths[static_cast<std::size_t>(measure->measurementType)].push_back(Row(50.f, 400.f));
        root->measures.push_back(measure);
        tape = new CircumAvatarTape;
        tape->committedPaths[static_cast<std::size_t>(tape->measurementType)].push_back(Row(-50.f, 400.f));
        root->avatarTapes.push_back(tape);
        avatar.measuresShown = true;
        avatar.avatarTapesShown = true;

        // An arrangement volume round (0, 0, 600) with a point 30 up its front.
        // The library owns both.
        volume = new Pan;
        volume->name = QStringLiteral("Torso");
        volume->SetLocalTransform(Matrix4::Translation(vec3(0.f, 0.f, 600.f)));
        Library::SetCurrentPans({volume});
        point = new Arrangement;
        point->volumeName = QStringLiteral("Torso");
        point->positionY = 30.f / volume->height;
        Library::SetCurrentArrangements({point});

        light.local = Matrix4::Translation(vec3(-150.f, 150.f, 900.f));
        light.world = light.local;
        sceneObjects.push_back(&light);
    }
    void TearDown() override
    {
        Library::SetCurrentPans({});
        Library::SetCurrentArrangements({});
        avatar.measuresShown = false;
        avatar.ResetAvatar();
        Library::SetClothController(nullptr);
        cloth.patterns.clear();
        cloth.seamLinePairs.clear();
        cloth.bastings.clear();
        MatMesh::currentToolId = 0;
    }
    // Scene coordinates (y down) of a world point.
    vec2 ScenePoint(const vec3& at) const
    {
        const vec2 window = camera.WorldToScreen(at);
        return vec2(window.x, static_cast<float>(kHeight) - window.y);
    }
    Element* Pick(const vec3& at, int mask)
    {
        return picking.PickElement(ScenePoint(at), mask, false, false, false, 6.f, 6.f, &camera);
    }

    GlTestContext gl;
    Camera camera;
    ClothController cloth;
    std::unique_ptr<Pattern> near;
    std::unique_ptr<Pattern> far;
    Pin* pin = nullptr;
    SeamLinePair seam;
    std::unique_ptr<Tack> tack;
    Avatar& avatar = Library::GetAvatar();
    Transformer3D* avatarNode = nullptr;
    AvatarRoot* root = nullptr;
    std::vector<Joint*> joints;
    Shape skinShape;
    Material material;
    std::unique_ptr<MatShape> skin;
    CircumMeasure* measure = nullptr;
    CircumAvatarTape* tape = nullptr;
    Pan* volume = nullptr;
    Arrangement* point = nullptr;
    Light light{vec4(0.f, 0.f, 0.f, 1.f),
                vec4(1.f, 1.f, 1.f, 1.f),
                vec4(1.f, 1.f, 1.f, 1.f),
                vec4(1.f, 1.f, 1.f, 1.f),
                false,
                false};
    std::vector<Transformer3D*> sceneObjects;
    HandlePicking picking{&sceneObjects};
};

TEST_F(PickMaskTest, EachMaskBitAnswersItsKindWithItsCentreAndNormal)
{
    using P = AvatarWindowPickingBase;
    struct Case
    {
        const char* name;
        int mask;
        vec3 at;
        int toolId;
        Element* expected;
        vec3 centre;
        vec3 normal;
    };
    MatMesh* skinMesh = skin->matMeshes[0];
    const vec3 up(0.f, 0.f, 1.f);
    const Case cases[] = {
        {"pattern", P::PickPatterns, vec3(-150.f, 150.f, 100.f), 0, near.get(), vec3(), up},
        {"pin", P::PickPins, vec3(0.f, 0.f, 100.f), 0, pin, vec3(0.f, 0.f, 100.f), up},
        {"pinned vertex of a pattern", P::PickPatterns, vec3(10.f, 10.f, 100.f), 0, pin, vec3(0.f, 0.f, 100.f), up},
        {"seam-line pair", P::PickSeamLinePairs, vec3(100.f, -200.f, 100.f), 0, &seam, vec3(), up},
        {"tack", P::PickTacks, vec3(-100.f, -100.f, 100.f), 0, tack.get(), vec3(), up},
        {"avatar skin", P::PickAvatars, vec3(50.f, 50.f, 300.f), 0, skinMesh, skinMesh->GetPosition(),
         vec3(0.f, 1.f, 0.f)},
        {"avatar map", P::PickAvatarMap, vec3(50.f, 50.f, 300.f), 0, skinMesh, skinMesh->GetPosition(),
         vec3(0.f, 1.f, 0.f)},
        {"measure", P::PickMeasures, vec3(30.f, 50.f, 400.f), 0, measure, vec3(), up},
        {"avatar tape", P::PickAvatarTapes, vec3(30.f, -50.f, 400.f), 0, tape, vec3(), up},
        {"arrangement volume", P::PickArrangementVolumes, vec3(30.f, -40.f, 650.f), 0, volume, vec3(), up},
        {"arrangement point", P::PickArrangementPoints, vec3(0.f, 30.f, 650.f), 0, point, vec3(), up},
        {"light", P::PickSceneObjects, vec3(-150.f, 150.f, 900.f), 0, &light, vec3(), up},
        {"gizmo handle", P::PickGizmo, picking.gizmoAt, 0, &picking.gizmo, vec3(), up},
        {"texture handle", P::PickTextureHandles, picking.textureAt, 6, &picking.texture, vec3(), up},
        {"texture handles only in the texture tool", P::PickTextureHandles, picking.textureAt, 0, nullptr, vec3(), up},
        {"empty space", 0x2fff | P::PickAvatarTapes | P::PickSeamLinePairs, vec3(190.f, -190.f, 900.f), 0, nullptr,
         vec3(), up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatMesh::currentToolId = c.toolId;
        Element* hit = Pick(c.at, c.mask);
        EXPECT_EQ(hit, c.expected) << (hit != nullptr ? hit->type : -1);
        if (hit == nullptr || c.toolId == 6)
            continue;
        picking.UpdatePickCenter(hit);
        EXPECT_NEAR(Length(picking.pickCenter - c.centre), 0.f, 1e-2f);
        EXPECT_NEAR(Length(picking.pickNormal - c.normal), 0.f, 1e-4f);
    }

    // A selected light is its own pivot.
    MatMesh::currentToolId = 0;
    light.Select();
    picking.UpdatePickCenter(&light);
    EXPECT_NEAR(Length(picking.pickCenter - vec3(-150.f, 150.f, 900.f)), 0.f, 1e-2f);
    light.Deselect();

    // With every kind drawn the nearest wins: the light in front of the patterns.
    EXPECT_EQ(Pick(vec3(-150.f, 150.f, 900.f), 0x2fff), &light);
    EXPECT_EQ(Pick(vec3(-150.f, 150.f, 100.f), P::PickPatterns | P::PickAvatars), near.get());
}

TEST_F(PickMaskTest, AJointOfTheShownSkeletonIsPickedBeforeWhatLiesInFront)
{
    using P = AvatarWindowPickingBase;
    // Hips at (-150, -150, 300), behind nothing; move the avatar behind both pattern pieces.
    root->local = Matrix4::Translation(vec3(-100.f, -100.f, -300.f));
    root->UpdateWorldRecursive(Matrix4::Identity());
    const vec3 hips(-150.f, -150.f, -300.f);
    EXPECT_EQ(Pick(hips, P::PickJoints), nullptr) << "the skeleton is hidden";

    avatarNode->jointMarker = true;
    for (Joint* joint : joints)
        joint->jointMarker = true;
    EXPECT_EQ(Pick(hips, P::PickJoints), joints[0]);
    EXPECT_EQ(Pick(hips, P::PickJoints | P::PickPatterns), joints[0]) << "behind two pieces";
    EXPECT_EQ(Pick(vec3(-150.f, -50.f, -300.f), 260), joints[1]);

    // A gizmo handle among the hits stops the joint's precedence: the nearest wins again.
    // Handles on the ray through the hips, in front of everything and behind everything.
    const vec3 eye(0.f, 0.f, 2000.f);
    picking.gizmoAt = eye + (hips - eye) * 0.5f;
    EXPECT_EQ(Pick(hips, P::PickJoints | P::PickPatterns | P::PickGizmo), &picking.gizmo);
    picking.gizmoAt = eye + (hips - eye) * 1.2f;
    EXPECT_EQ(Pick(hips, P::PickJoints | P::PickPatterns | P::PickGizmo), near.get());

    avatarNode->jointMarker = false;
    EXPECT_EQ(Pick(hips, P::PickJoints | P::PickPatterns), near.get());
}

} // namespace pick_mask_gl_test
