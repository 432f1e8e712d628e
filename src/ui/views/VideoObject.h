#pragma once

#include "engine/core/math/Matrix.h"

#include <QtCore/QRect>
#include <QtCore/QString>

#include <vector>

namespace Velira {

class MainFrameBase;

// One recorded take of the 3D window: the camera placement and the time of every recorded frame,
// taken while the take runs, and the area of the screen the take was recorded at. A turntable take
// turns the current camera one full turn about the vertical axis through the origin over its
// duration; a free-view take follows the user's camera.
class VideoObject
{
public:
    // A free-view take.
    VideoObject(const QString& path, const QRect& area);
    // A turntable take of duration seconds.
    VideoObject(const QString& path, float duration, const QRect& area, bool clockwise);

    // One tick of the 3D window: records a frame when the recorded time has moved past the last
    // recorded frame (turning the camera on in a turntable take), then counts elapsedSeconds and moves
    // the recorded time on by step once the elapsed time has reached it. Returns the elapsed time.
    // Times closer than this are the same frame.
    static constexpr float kTimeTolerance = 0.00001f;

    float CaptureStep(float step, MainFrameBase* frame, bool turntable, float elapsedSeconds);

    QString videoPath;
    QRect recordArea;
    bool recording = false;
    float recordedTime = 0.f;
    float lastFrameTime = -1.f;
    float elapsedTime = 0.f;
    float duration = 0.f;
    bool clockwise = true;
    // In step: the camera placement and time of each recorded frame.
    std::vector<Matrix4> cameras;
    std::vector<float> frameTimes;
};

} // namespace Velira
