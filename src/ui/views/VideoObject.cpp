#include "ui/views/VideoObject.h"

#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"

#include <cmath>
#include <numbers>

namespace Velira {

namespace {

// Frames per second of a recording: a turntable turn is cut into duration x this many frames.
constexpr float kFramesPerSecond = 30.f;

} // namespace

VideoObject::VideoObject(const QString& path, const QRect& area) : videoPath(path), recordArea(area) {}

VideoObject::VideoObject(const QString& path, float turnDuration, const QRect& area, bool turnClockwise)
    : videoPath(path), recordArea(area), duration(turnDuration), clockwise(turnClockwise)
{}

float VideoObject::CaptureStep(float step, MainFrameBase* frame, bool turntable, float elapsedSeconds)
{
    if (std::fabs(recordedTime - lastFrameTime) > kTimeTolerance) {
        if (turntable && frame != nullptr)
            frame->Redraw3DView();
        Camera* camera = Library::GetCurrentCamera();
        cameras.push_back(camera != nullptr ? camera->GetPlacement() : Matrix4::Identity());
        frameTimes.push_back(recordedTime);
        lastFrameTime = recordedTime;
        if (turntable && camera != nullptr && duration > 0.f) {
            // One whole turn over the duration's frames.
            const float angle = 2.f * std::numbers::pi_v<float> / (duration * kFramesPerSecond);
            camera->RotateAboutAxis(clockwise ? -angle : angle, vec3{0.f, 0.f, 0.f}, vec3{0.f, 1.f, 0.f});
        }
    }
    elapsedTime += elapsedSeconds;
    if (recordedTime + step <= elapsedTime)
        recordedTime += step;
    return elapsedTime;
}

} // namespace Velira
