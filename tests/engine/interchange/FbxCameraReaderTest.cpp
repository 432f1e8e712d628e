// FBX cameras as scene cameras: the view matrix a camera node gives, the lengths and scale the
// camera takes, and one sampled camera animation per take.
#include "engine/interchange/FbxCameraReader.h"
#include "InterchangeTestFiles.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "engine/core/Logger.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/scene/camera/Camera.h"
#include "platform/fbx/FbxScene.h"

#include "../project/WindowlessScene.h"
#include "../scene/VectorExpectations.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Velira;

namespace FbxCameraReaderTestDetail {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

// A scene whose root holds camera nodes, each at a place with a turn in degrees.
class CameraScene : public ::testing::Test
{
protected:
    FbxNode* AddCamera(const FbxVector4& position, const FbxVector4& degrees, double roll = 0.0,
                       const FbxVector4& scaling = FbxVector4(1, 1, 1))
    {
        auto node = std::make_unique<FbxNode>(QStringLiteral("Shot"));
        node->local = FbxAMatrix::Translation(position) * FbxAMatrix::Rotation(degrees) * FbxAMatrix::Scaling(scaling);
        auto camera = std::make_unique<FbxCamera>();
        camera->interestPosition = FbxVector4(100, 0, 0);
        camera->roll = roll;
        camera->nearPlane = 5.0;
        camera->farPlane = 500.0;
        camera->fieldOfView = 30.0;
        camera->focalLength = 45.0;
        node->SetNodeAttribute(std::move(camera));
        FbxNode* made = node.get();
        file.GetRootNode()->AddChild(std::move(node));
        return made;
    }

    void Collect(float scale)
    {
        reader.SetImportScale(scale);
        reader.SetScene(&file);
        reader.SetSceneGraph(&sceneGraph);
        reader.CollectCameras(file.GetRootNode());
    }

    // A take of the name over the span, its layer moving node from its place by offset.
    FbxAnimLayer* AddTake(const QString& name, double from, double to, FbxNode* node = nullptr,
                          const FbxVector4& offset = FbxVector4(0, 0, 0))
    {
        auto stack = std::make_unique<FbxAnimStack>();
        stack->name = name;
        auto layer = std::make_unique<FbxAnimLayer>();
        if (node != nullptr) {
            const FbxVector4 at = node->local.GetT();
            FbxNodeKeys& keys = layer->keys[node];
            keys.translations.push_back({from, {at[0], at[1], at[2]}});
            keys.translations.push_back({to, {at[0] + offset[0], at[1] + offset[1], at[2] + offset[2]}});
        }
        FbxAnimLayer* made = layer.get();
        stack->layers.push_back(std::move(layer));
        file.takeInfos.push_back({name, FbxTimeSpan(FbxTime::FromSeconds(from), FbxTime::FromSeconds(to))});
        file.SetCurrentAnimationStack(stack.get());
        file.stacks.push_back(std::move(stack));
        return made;
    }

    static std::vector<CameraAnimation*> CameraAnimations()
    {
        return InterchangeTest::OnTheTimeLine<CameraAnimation>();
    }

    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene sceneGraph;
    // After the scene graph: the camera animations go before their cameras.
    InterchangeTest::CleanTimeLine timeLine;
    FbxScene file;
    FbxCameraReader reader;
};

Matrix4 Turn(float angle, const vec3& axis)
{
    Matrix4 rotation;
    RotationMatrix4FromAxisAngle(rotation, angle, axis);
    return rotation;
}

} // namespace FbxCameraReaderTestDetail

using namespace FbxCameraReaderTestDetail;
using VectorExpectations::ExpectNear;

// FBX cameras look along their node's +x: the view turns that to the program's -z, with the
// node's roll about it.
TEST_F(CameraScene, TheViewLooksAlongTheNodesXWithItsRoll)
{
    struct Case
    {
        const char* what;
        FbxVector4 position;
        FbxVector4 degrees;
        double roll;
        Matrix4 view;
    };
    const Matrix4 facingMinusZ = Matrix4::Translation(vec3(-1.f, -2.f, -3.f));
    const std::vector<Case> cases = {
        {"along +x from the origin", FbxVector4(0, 0, 0), FbxVector4(0, 0, 0), 0.0, Turn(kHalfPi, vec3(0, 1, 0))},
        {"facing -z", FbxVector4(1, 2, 3), FbxVector4(0, 90, 0), 0.0, facingMinusZ},
        {"rolled a quarter: the up is sideways, no flip", FbxVector4(1, 2, 3), FbxVector4(0, 90, 0), 90.0,
         facingMinusZ},
        {"rolled upside down", FbxVector4(1, 2, 3), FbxVector4(0, 90, 0), 180.0,
         Turn(-std::numbers::pi_v<float>, vec3(0, 0, 1)) * facingMinusZ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FbxNode* node = AddCamera(c.position, c.degrees, c.roll);
        Matrix4 view;
        reader.ComputeViewMatrix(node, FbxTime(), view);
        ExpectNear(view, c.view, 1e-5f);
    }
    Matrix4 untouched = Matrix4::Translation(vec3(7.f, 0.f, 0.f));
    FbxNode plain(QStringLiteral("NoCamera"));
    reader.ComputeViewMatrix(&plain, FbxTime(), untouched);
    ExpectNear(untouched, Matrix4::Translation(vec3(7.f, 0.f, 0.f)));
}

// The import scale moves the eye but not the clipping distances; the node's z scale stretches
// those, not the angle or the focal length.
TEST_F(CameraScene, CamerasTakeTheImportScaleAndTheirNodesDepthScale)
{
    AddCamera(FbxVector4(1, 2, 3), FbxVector4(0, 90, 0), 0.0, FbxVector4(1, 1, 2));
    AddCamera(FbxVector4(0, 0, 0), FbxVector4(0, 0, 0));
    const std::size_t before = sceneGraph.cameras.size();
    Camera* const current = sceneGraph.GetCurrentCamera();
    Logger::Capture log;
    Collect(10.0f);

    ASSERT_EQ(sceneGraph.cameras.size(), before + 2);
    ASSERT_EQ(reader.GetCameras().size(), 2u);
    ASSERT_EQ(reader.GetFbxCameras().size(), 2u);
    Camera* camera = reader.GetCameras()[0];
    EXPECT_EQ(sceneGraph.GetCurrentCamera(), current) << "imported cameras are not made current";
    EXPECT_FALSE(camera->isActive);
    ExpectNear(camera->GetEye(), vec3(10.f, 20.f, 30.f), 1e-4f);
    EXPECT_FLOAT_EQ(camera->nearPlane, 10.f);
    EXPECT_FLOAT_EQ(camera->farPlane, 1000.f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.f);
    EXPECT_FLOAT_EQ(camera->focalLength, 45.f);
    EXPECT_FLOAT_EQ(reader.GetCameras()[1]->nearPlane, 5.f);

    EXPECT_TRUE(log.Contains("camera format : Custom"));
    EXPECT_TRUE(log.Contains("aspect ratio : Window Size"));
    EXPECT_FALSE(log.Contains("fbx Aspect Ratio Width: ")) << "a window-sized camera has no aspect of its own";
    EXPECT_TRUE(log.Contains("fbx Neal Plane: 5"));
    EXPECT_TRUE(log.Contains("Scale: 10"));

    reader.ReadCamera(nullptr);
    EXPECT_TRUE(log.Contains("Camera is NULL Pointer"));
    EXPECT_EQ(reader.GetCameras().size(), 2u);
}

// Each take gives every camera one animation keyed once a frame from the span's start to its
// stop, both included; a take without span information samples the span before it, and a span
// that starts where it stops gives none.
TEST_F(CameraScene, EachTakeSamplesEveryCameraOnceAFrame)
{
    FbxNode* moving = AddCamera(FbxVector4(0, 0, 0), FbxVector4(0, 90, 0));
    AddCamera(FbxVector4(5, 0, 0), FbxVector4(0, 0, 0));
    file.GetGlobalSettings().timeMode = FbxTime::eFrames30;
    reader.ImportTake(QStringLiteral("Early"), AddTake(QStringLiteral("Early"), 0.0, 1.0));
    EXPECT_TRUE(CameraAnimations().empty()) << "no camera was collected yet";

    Collect(2.0f);
    FbxAnimLayer* orbit = AddTake(QStringLiteral("Orbit"), 0.0, 1.0, moving, FbxVector4(0, 0, 30));
    reader.ImportTake(QStringLiteral("Orbit"), orbit);
    std::vector<CameraAnimation*> animations = CameraAnimations();
    ASSERT_EQ(animations.size(), 2u);
    for (CameraAnimation* animation : animations) {
        EXPECT_EQ(animation->GetName(), QStringLiteral("Orbit"));
        ASSERT_NE(animation->channel, nullptr);
        EXPECT_EQ(animation->channel->keys.size(), 31u) << "30 frame steps reach the stop exactly";
        EXPECT_EQ(animation->channel->kind, TransformerAnimation::WholeMatrix);
        EXPECT_FLOAT_EQ(animation->channel->keys.back().time, 1.0f);
        EXPECT_NEAR(animation->channel->keys[1].time, 1.0f / 30.0f, 1e-6f);
    }
    EXPECT_EQ(animations[0]->channel->target, reader.GetCameras()[0]);
    EXPECT_EQ(animations[1]->channel->target, reader.GetCameras()[1]);
    // The moving camera's eye goes from the origin to 30 along z, in millimetres times the scale.
    const auto eye = [](const KeyPose& key) { return Matrix4RigidInverse(key.matrix).GetTranslation(); };
    ExpectNear(eye(animations[0]->channel->keys.front()), vec3(0.f, 0.f, 0.f), 1e-4f);
    ExpectNear(eye(animations[0]->channel->keys.back()), vec3(0.f, 0.f, 60.f), 1e-3f);
    ExpectNear(eye(animations[1]->channel->keys.back()), vec3(10.f, 0.f, 0.f), 1e-4f);

    // No span information: the previous take's span is sampled again.
    auto unnamed = std::make_unique<FbxAnimLayer>();
    reader.ImportTake(QStringLiteral("Unlisted"), unnamed.get());
    EXPECT_EQ(CameraAnimations().size(), 4u);
    EXPECT_EQ(CameraAnimations().back()->channel->keys.size(), 31u);

    reader.ImportTake(QStringLiteral("Still"), AddTake(QStringLiteral("Still"), 0.5, 0.5));
    reader.ImportTake(QStringLiteral("Orbit"), nullptr);
    EXPECT_EQ(CameraAnimations().size(), 4u) << "an empty span or a missing layer makes none";
}

namespace {

// The camera the avatar import makes of one of Blender's camera files, read as it reads them.
const Camera& ImportedBlenderCamera(SceneGraphTest::WindowlessScene& sceneGraph, const char* file)
{
    FBXLoader loader(QStringLiteral("tests/fixtures/blender/") + QLatin1String(file));
    QStringList errors;
    EXPECT_TRUE(loader.Load(errors, true, 1.0f)) << qPrintable(errors.join(QLatin1Char(' ')));
    const std::size_t before = sceneGraph.cameras.size();
    loader.ImportCameras(sceneGraph);
    EXPECT_EQ(sceneGraph.cameras.size(), before + 1);
    return *sceneGraph.cameras.back();
}

} // namespace

// Blender's start-up camera, and the same camera rolled upside down by its own "Roll" property,
// its node turned as in the first: read from the files as the avatar import reads them, both look
// from one eye the same way, the rolled one upside down.
TEST(FbxCameraImport, ACameraRolledByItsRollPropertyComesInRolled)
{
    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene sceneGraph;
    InterchangeTest::CleanTimeLine timeLine;
    std::vector<Matrix4> placements;
    for (const char* file : {"default-cube-camera.fbx", "default-cube-camera-rolled.fbx"}) {
        SCOPED_TRACE(file);
        placements.push_back(ImportedBlenderCamera(sceneGraph, file).GetPlacement());
    }
    const Matrix4& upright = placements[0];
    const Matrix4& rolled = placements[1];
    ExpectNear(rolled.GetTranslation(), upright.GetTranslation(), 1e-2f);
    ExpectNear(rolled.GetColumn(2), upright.GetColumn(2), 1e-5f);
    ExpectNear(rolled.GetColumn(1), -upright.GetColumn(1), 1e-5f);
    EXPECT_GT(upright.GetColumn(1).y, 0.5f) << "Blender's camera stands upright";
}

// Blender's start-up camera has a lens of 50 mm, which its files give as the camera's FocalLength of
// 50 and FieldOfView of 39.5978 degrees (across its 36 mm film): the scene camera takes both as they
// are.
TEST(FbxCameraImport, ACameraTakesTheFieldOfViewAndFocalLengthOfItsFile)
{
    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene sceneGraph;
    InterchangeTest::CleanTimeLine timeLine;
    for (const char* file : {"default-cube-camera.fbx", "default-cube-camera-rolled.fbx"}) {
        SCOPED_TRACE(file);
        const Camera& camera = ImportedBlenderCamera(sceneGraph, file);
        EXPECT_NEAR(camera.GetFieldOfView(), 39.5978f, 1e-3f);
        EXPECT_NEAR(camera.GetFocalLength(), 50.0f, 1e-4f);
    }
}

// A quarter turn about a pivot on the right of a rigid matrix keeps it rigid and the pivot fixed.
TEST(FbxRotateAboutPivot, TurnsAboutThePivot)
{
    const vec3 pivot(1.f, 2.f, 3.f);
    const Matrix4 turned = RotateAboutPivot(Matrix4::Identity(), kHalfPi, vec3(0.f, 0.f, 1.f), pivot);
    ExpectNear(turned.TransformPoint(pivot), pivot, 1e-5f);
    // The pose turned by +90 degrees: its inverse, the result, turns by -90 degrees.
    ExpectNear(turned.TransformPoint(pivot + vec3(1.f, 0.f, 0.f)), pivot + vec3(0.f, -1.f, 0.f), 1e-5f);
}
