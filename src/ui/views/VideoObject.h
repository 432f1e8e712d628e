#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>
#include <vector>

class QImage;

namespace Velira {

class MainFrameBase;

// One recorded take of the 3D window, or one clip of it: the camera placement and the time of every
// recorded frame, taken while the take runs, and the area of the screen the take was recorded at. A
// turntable take turns the current camera one full turn about the figure's vertical axis over its
// duration and gives the user's camera back once it ends; a free-view take follows the user's
// camera. A finished take renders one preview picture per frame into a temporary folder, which goes
// with the last clip that uses it.
class VideoObject
{
public:
    // A free-view take.
    VideoObject(const QString& path, const QRect& area);
    // A turntable take of duration seconds.
    VideoObject(const QString& path, float duration, const QRect& area, bool clockwise);
    // Removes the preview pictures (and their folder once no clip of the take uses it).
    ~VideoObject();
    VideoObject(const VideoObject&) = delete;
    VideoObject& operator=(const VideoObject&) = delete;

    // Times closer than this are the same frame.
    static constexpr float kTimeTolerance = 0.00001f;
    // The largest preview picture.
    static constexpr int kPreviewWidth = 800;
    static constexpr int kPreviewHeight = 600;

    // One tick of the 3D window: records a frame when the recorded time has moved past the last
    // recorded frame (turning the camera on in a turntable take), then counts elapsedSeconds and moves
    // the recorded time on by step once the elapsed time has reached it. Returns the elapsed time.
    float CaptureStep(float step, MainFrameBase* frame, bool turntable, float elapsedSeconds);
    // Whether a turntable take has recorded its turn: its recorded time has reached the duration, up
    // to half a frame step. The steps are rounded (0.033333 s): a take held until the sum of the
    // steps passes the duration itself would record one frame more than its turn and show its first
    // view twice.
    bool IsTurnRecorded() const;
    // Puts the current camera back where the turn found it, once the take no longer records; nothing
    // for a take that has not turned it.
    void EndTurn();

    // Renders every recorded camera at the 3D window's size into a preview picture of at most
    // 800 x 600 pixels, written as folder + frame time + ".png", with the overlay icons hidden
    // meanwhile and the user's camera put back afterwards. False without frames, without a window
    // that draws, or when a picture cannot be written (the pictures made so far are removed).
    bool MakePreview(MainFrameBase* frame);
    // The preview picture of the frame within kTimeTolerance of time; a null image without one.
    QImage GetFrameImage(float time) const;
    // Index of the frame within kTimeTolerance of time, or -1.
    int FindFrameIndex(float time) const;
    // Writes the frames of video as an AVI file at path: every recorded camera rendered again at the 3D
    // window's size, 30 frames per second, encoder "xvid"; the user's camera is put back afterwards.
    // Shows "can't save video file. doesn't have codec." and writes nothing when no writer can be made.
    // False when nothing (or not every frame) was written.
    static bool SaveVideo(const VideoObject& video, MainFrameBase* frame, const QString& path);
    // Moves the frames from index on (cameras, times and pictures) into a new clip of the same take.
    std::unique_ptr<VideoObject> SplitOff(int index);
    // The last frame's time; 0 without frames.
    float GetEndTime() const;

    QString videoPath;
    QRect recordArea;
    bool recording = false;
    float recordedTime = 0.f;
    float lastFrameTime = -1.f;
    float elapsedTime = 0.f;
    float duration = 0.f;
    bool clockwise = true;
    // In step: the camera placement and time of each recorded frame, and its preview picture.
    std::vector<Matrix4> cameras;
    std::vector<float> frameTimes;
    QStringList frameFiles;
    // Selected in the preview window's time line.
    bool selected = false;

    // The folder of the preview pictures, ending with "/"; empty before they are made.
    QString FrameFolder() const;
    // Whether that folder is a numbered folder of the take's own rather than the temporary folder.
    bool HasOwnFolder() const;

private:
    // The take's picture folder, shared by its clips; a folder of the take's own is removed with the
    // last of them.
    struct Folder;
    std::shared_ptr<Folder> folder;
    // The frame step of the last capture tick; 0 before the first.
    float frameStep = 0.f;
    // The camera as the turn's first frame found it: the user's view, which the take gives back.
    struct CameraPlacement
    {
        Matrix4 local;
        vec3 centre;
    };
    std::optional<CameraPlacement> turnStart;
};

} // namespace Velira
