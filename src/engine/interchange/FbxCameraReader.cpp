/*
 * Turns the camera nodes of an FBX scene into scene graph cameras and samples their movement into
 * key animations. CollectCameras walks the tree and hands camera attributes to ReadCamera, which
 * fills two lists that share one index; ImportTake works through these lists, so collecting has to
 * come first. Both paths take their matrices from ComputeViewMatrix, which stays in file units and
 * leaves the import scale to its callers. The time span is shared state: ReadCamera sets it from
 * the scene's time line, and ImportTake replaces it when the take brings its own.
 */
#include "engine/interchange/FbxCameraReader.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/core/Logger.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "platform/fbx/FbxScene.h"

#include <array>
#include <cmath>
#include <memory>

namespace Velira {

namespace FbxCameraReaderDetail {

constexpr std::array<const char*, 11> kFormatNames = {"Custom",  "D1 NTSC", "NTSC",    "PAL",     "D1 PAL",     "HD",
                                                      "640x480", "320x200", "320x240", "128x128", "Full Screen"};
constexpr std::array<const char*, 5> kAspectModeNames = {"Window Size", "Fixed Ratio", "Fixed Resolution",
                                                         "Fixed Width", "Fixed Height"};

// Codes outside the table give an empty string, so an unknown format can still be logged. With
// kFormatNames, 1 gives "D1 NTSC", while 11 and -1 give "".
const char* NameOf(int code, const auto& names)
{
    return code >= 0 && code < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(code)] : "";
}

vec3 ToVec3(const FbxVector4& v)
{
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

} // namespace FbxCameraReaderDetail

// Works on the inverse: the turn is put in front of the inverted matrix, and inverting the product
// moves it behind the original with its sign reversed. Matrix4RigidInverse expects rotation and
// translation alone, so a scaled matrix must not be passed in.
Matrix4 RotateAboutPivot(const Matrix4& matrix, float angle, const vec3& axis, const vec3& pivot)
{
    Matrix4 rotation;
    RotationMatrix4FromAxisAngle(rotation, angle, axis);
    const Matrix4 turned =
        Matrix4::Translation(pivot) * rotation * Matrix4::Translation(-pivot) * Matrix4RigidInverse(matrix);
    return Matrix4RigidInverse(turned);
}

FbxAMatrix GetGlobalTransformAt(const FbxNode* node, FbxTime time)
{
    return node != nullptr ? node->EvaluateGlobalTransform(time) : FbxAMatrix();
}

FbxAMatrix GetGeometricTransform(const FbxNode* node)
{
    return node != nullptr ? node->GetGeometricTransform() : FbxAMatrix();
}

// Nothing here empties the camera lists, so collecting the same tree twice enters its cameras
// twice.
void FbxCameraReader::CollectCameras(FbxNode* node)
{
    if (node == nullptr)
        return;
    if (const FbxNodeAttribute* attribute = node->GetNodeAttribute();
        attribute != nullptr && attribute->GetAttributeType() == FbxNodeAttribute::eCamera)
        ReadCamera(node->GetCamera());
    for (int i = 0; i < node->GetChildCount(); ++i)
        CollectCameras(node->GetChild(i));
}

void FbxCameraReader::ReadCamera(FbxCamera* camera)
{
    using namespace FbxCameraReaderDetail;
    if (camera == nullptr) {
        Logger::Print("Camera is NULL Pointer\n");
        return;
    }
    if (sceneGraph == nullptr)
        return;
    // The span has to be set before the view is computed below, because the camera is placed at
    // spanStart. It also remains the span of a take that has no FbxTakeInfo.
    if (scene != nullptr) {
        FbxTimeSpan span;
        scene->GetGlobalSettings().GetTimelineDefaultTimeSpan(span);
        spanStart = span.GetStart();
        spanStop = span.GetStop();
    }
    FbxNode* node = camera->GetNode(0);
    Matrix4 view;
    ComputeViewMatrix(node, spanStart, view);
    const double nearPlane = camera->GetNearPlane();
    const double farPlane = camera->GetFarPlane();
    const double sz = GetGlobalTransformAt(node, spanStart).GetS()[2];

    Camera* made = sceneGraph->CreateCamera(vec3(), vec3(), false, true);
    // Elements 12 to 14 are the translation, still in file units. The rotation carries no length
    // and stays as it is: with a scale of 10, an offset of 2 becomes 20.
    view[12] *= scale;
    view[13] *= scale;
    view[14] *= scale;
    made->SetLocalTransform(view);
    made->focalLength = static_cast<float>(camera->focalLength);
    made->fieldOfView = static_cast<float>(camera->fieldOfView);
    made->nearPlane = static_cast<float>(nearPlane * sz);
    made->farPlane = static_cast<float>(farPlane * sz);
    // The lists grow together, so that cameras[i] is made from fbxCameras[i]; SampleTake relies on
    // this pairing.
    fbxCameras.push_back(camera);
    cameras.push_back(made);

    Logger::Print("camera format : %s\n", NameOf(camera->GetFormat(), kFormatNames));
    Logger::Print("aspect ratio : %s\n", NameOf(camera->GetAspectRatioMode(), kAspectModeNames));
    if (camera->GetAspectRatioMode() != FbxCamera::eWindowSize) {
        Logger::Print("fbx Aspect Ratio Width: %g\n", camera->aspectWidth);
        Logger::Print("fbx Aspect Ratio Height: %g\n", camera->aspectHeight);
    }
    Logger::Print("fbx Pixel Aspect Ratio: %g\n", camera->pixelAspectRatio);
    Logger::Print("fbx Neal Plane: %g\n", camera->nearPlane);
    Logger::Print("fbx Far Plane: %g\n", camera->farPlane);
    Logger::Print("fbx Mouse Lock: %d\n", camera->lockMode ? 1 : 0);
    Logger::Print("fbx Aperture Width: %g\n", camera->GetApertureWidth());
    Logger::Print("fbx Squeeze Ratio: %g\n", camera->GetSqueezeRatio());
    Logger::Print("fbx Field of View: %g\n", camera->fieldOfView);
    Logger::Print("Scale: %g\n", static_cast<double>(scale));
    Logger::Print("VD Focal Length: %g\n", static_cast<double>(made->focalLength));
}

void FbxCameraReader::ComputeViewMatrix(FbxNode* node, FbxTime time, Matrix4& view) const
{
    using namespace FbxCameraReaderDetail;
    const FbxCamera* camera = node != nullptr ? node->GetCamera() : nullptr;
    if (camera == nullptr)
        return;
    const FbxAMatrix global = GetGlobalTransformAt(node, time);
    // Built from the angles alone, this matrix turns directions without the node's scale or
    // position getting into them.
    FbxAMatrix rotation;
    rotation.SetR(global.GetR());
    const FbxVector4 position = global.GetT();

    // The layer keeps the interest in the node's frame; the distance is taken in the scene's.
    const FbxVector4 interest = global.MultT(camera->interestPosition);
    const double distance = (interest - position).Length();
    FbxVector4 forward = rotation.MultT(FbxVector4(1, 0, 0, 0)) * distance;
    forward.Normalize();
    FbxVector4 up = rotation.MultT(FbxVector4(0, 1, 0, 0));
    // Two cross products make the three vectors perpendicular. For an unturned node forward is (1,
    // 0, 0) and up is (0, 1, 0), so side is (0, 0, 1) and up comes back unchanged.
    FbxVector4 side = forward.CrossProduct(up);
    side.Normalize();
    up = side.CrossProduct(forward);
    up.Normalize();
    // Roll is in degrees and tilts up towards side: 0 keeps up, 90 replaces it by side.
    const double roll = camera->roll * 3.14159265358979323846 / 180.0;
    up = up * std::cos(roll) + side * std::sin(roll);

    const vec3 eye = ToVec3(position);
    const vec3 angles = GetEulerAngles(ToVec3(forward), ToVec3(up));
    // The first matrix moves the eye to the origin, and each turn about the eye keeps it there.
    // The order of the x, y and z turns matters, since turns about different axes do not commute.
    Matrix4 result = Matrix4::Translation(-eye);
    result = RotateAboutPivot(result, angles.x, vec3(1.f, 0.f, 0.f), eye);
    result = RotateAboutPivot(result, angles.y, vec3(0.f, 1.f, 0.f), eye);
    view = RotateAboutPivot(result, angles.z, vec3(0.f, 0.f, 1.f), eye);
}

void FbxCameraReader::ImportTake(const QString& takeName, FbxAnimLayer* layer)
{
    if (layer == nullptr || fbxCameras.empty() || scene == nullptr)
        return;
    const FbxGlobalSettings& settings = scene->GetGlobalSettings();
    // The fourth number counts frames, so the step is one frame, which is 1/24 second in a mode of
    // 24 frames per second.
    timeStep.SetTime(0, 0, 0, 1, 0, settings.GetTimeMode(), settings.GetCustomFrameRate());
    if (const FbxTakeInfo* info = scene->GetTakeInfo(takeName)) {
        spanStart = info->mLocalTimeSpan.GetStart();
        spanStop = info->mLocalTimeSpan.GetStop();
    }
    currentTime = spanStart;
    if (spanStart == spanStop)
        return;
    std::vector<TransformerAnimation*> animations;
    // The raw pointers that come back are owned by this method until the loop wraps each in a
    // unique_ptr.
    SampleTake(animations);
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    for (TransformerAnimation* animation : animations) {
        if (animation == nullptr)
            continue;
        auto cameraAnimation =
            std::make_unique<CameraAnimation>(takeName, std::unique_ptr<TransformerAnimation>(animation));
        // Read before release(), because the evaluation order of arguments is not fixed and
        // cameraAnimation is null once released.
        const float start = cameraAnimation->startTime;
        timeLine.AddAnimation(cameraAnimation.release(), start, true);
        timeLine.currentTime = timeLine.rangeStart;
    }
}

// Makes one animation per camera, in the order of cameras, and then keys them all at each step.
// Both ends of the span count: 0 to 1 second at 24 frames per second gives 25 keys. The walk moves
// currentTime itself, which is why ImportTake first sets it to spanStart.
void FbxCameraReader::SampleTake(std::vector<TransformerAnimation*>& animations)
{
    for (Camera* camera : cameras) {
        auto animation = std::make_unique<TransformerAnimation>(camera);
        animation->kind = TransformerAnimation::WholeMatrix;
        animation->component = TransformerAnimation::Element;
        animation->interpolation = 1;
        animations.push_back(animation.release());
    }
    // A step of at least one tick, so that a damaged time mode cannot hold the loop.
    if (timeStep <= FbxTime())
        timeStep = FbxTime(1);
    while (currentTime <= spanStop) {
        for (std::size_t i = 0; i < cameras.size(); ++i)
            AddCameraKey(currentTime, *animations[i], fbxCameras[i]->GetNode(0));
        const FbxTime next = currentTime + timeStep;
        if (next == currentTime)
            break;
        currentTime = next;
    }
}

// The matrix goes to AppendKey in file units with the scale beside it, whereas ReadCamera
// multiplies the translation itself.
void FbxCameraReader::AddCameraKey(FbxTime time, TransformerAnimation& animation, FbxNode* node) const
{
    Matrix4 view;
    ComputeViewMatrix(node, time, view);
    animation.AppendKey(static_cast<float>(time.GetSecondDouble()), view, scale);
}

} // namespace Velira
