#pragma once

#include "engine/project/SceneGraph.h"
#include "engine/scene/camera/ViewCameraSwitch.h"
#include "engine/scene/timing/PerformanceTimer.h"
#include "engine/view/AvatarWindowAction.h"
#include "engine/view/RemoteCommandPacket.h"

#include <QtCore/QMutex>
#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

class QObject;

namespace Velira {

class ClothController;
class MainFrameBase;

// The engine side of the 3D window: what happens from one frame to the next. A repeating 1 ms timer
// of the window's scene calls Tick, which runs the main window's deferred start-up steps once,
// carries out at most one queued remote command, advances the cloth simulation (with its settling
// sequence for folds) or the time line by one step, asks for a redraw and keeps the statistics line.
// The tick does nothing until the frame it last asked for has been drawn, so the simulation
// advances at most one step per drawn frame.
//
// While it exists the view is the camera switch of the scene: picking a camera or a camera
// animation makes that camera the view's only active camera.
//
// GUI thread only.
class View3DBase : public SceneGraph, public ViewCameraSwitch
{
public:
    View3DBase();
    ~View3DBase() override;

    // ---- Window operations the 3D window's scene fills in -------------------------------------------
    bool MakeCurrent() override { return false; }
    void SwapBuffers() override {}
    IContext* GetContext() override { return nullptr; }
    void DrawGrid() override;
    bool IsGridVisible() const override { return gridVisible; }
    virtual void UpdateCursor() {}
    // Stops or starts the timer that drives the tick.
    virtual void SetTimerRunning(bool /*running*/) {}
    // Makes and starts the repeating 1 ms timer whose timeout calls Tick.
    virtual void CreateTimer() {}
    virtual bool IsTimerActive() const { return false; }
    // Asks the window for a new frame.
    virtual void Redraw(bool /*force*/) {}
    virtual QObject* GetGLWidget() { return nullptr; }
    virtual void SetGizmoMode(int /*mode*/) {}
    // Brings the 3D cloth in line with the 2D editor's edits at the level; the window's scene, which
    // knows the editor, does it.
    virtual void SynchronizeWith3D(int /*level*/) {}

    // ---- The tick ---------------------------------------------------------------------------------
    void Tick();
    // One simulation step; target receives the time the step reaches while recording (0 otherwise).
    // Needs the cloth controller.
    void StepSimulation(float& target);
    // Switches the simulation on or off; switching on may ask about buttons with negative thread
    // lengths and stays off when the user declines.
    void SetSimulation(bool on);
    // Stores a request for batch images, which the tick hands to the main frame once the time line
    // has reached its end with no avatar size morph running.
    void ScheduleBatchImage(const QString& path, int width, int height, float angle, bool eightDirections,
                            const QString& name, int cameraOffsetX, int cameraOffsetY);
    // Appends a command for the tick to carry out; any thread.
    void QueueCommand(std::unique_ptr<RemoteCommandPacket> packet);
    std::size_t GetQueuedCommandCount();

    // ---- Cameras ----------------------------------------------------------------------------------
    // The camera becomes the view's only active camera and the camera tool's camera; the view is
    // redrawn. Nothing when it is the view's camera already.
    void SetActiveCamera(Camera* camera) override;

    // The deferred start-up steps of the main window still wait for the first tick of the program.
    static inline bool startUpPending = true;

    MainFrameBase* mainFrame = nullptr;
    PerformanceTimer frameLapTimer;
    PerformanceTimer frameRateCounter;
    bool drawOption = false;
    int viewportHeight = 0;
    int viewportWidth = 0;

    bool batchImagePending = false;
    QString batchImagePath;
    int batchImageWidth = 600;
    int batchImageHeight = 800;
    float batchImageAngle = 0.f;
    bool batchImageEightDirections = false;
    QString batchImageName;
    int batchCameraOffsetX = 0;
    int batchCameraOffsetY = 0;

    // The overlay shows the statistics line.
    bool showStatistics = false;
    // Seconds the last frame's drawing took; the window's scene measures it.
    double drawTime = 0.0;
    int sampleCount = 0;
    // Phase times of the last solver step and the wall time of the tick's whole step, seconds; 0 at
    // the start of every tick.
    double forceTime = 0.0;
    double integrationTime = 0.0;
    double proximityTime = 0.0;
    double selfCollisionTime = 0.0;
    double avatarCollisionTime = 0.0;
    double stepTime = 0.0;
    // The statistics, in this order: frame rate, force, integration, proximity, self collision,
    // avatar collision, skin update, rest and draw time; averages over rings of 10 samples.
    enum Statistic
    {
        FrameRate,
        Force,
        Integration,
        Proximity,
        SelfCollision,
        AvatarCollision,
        SkinUpdate,
        Rest,
        Draw,
        StatisticCount
    };
    std::array<double, StatisticCount> averages{};
    std::array<std::array<double, 10>, StatisticCount> samples{};
    int settleCount = 0;
    QString statisticsText;
    QString remainingTimeText;
    // The current 3D tool, or none.
    std::unique_ptr<AvatarWindowAction> currentTool;
    // A settling sequence runs.
    bool settling = false;
    std::array<bool, 4> buttonsPressed{};
    // 0 none, 1 panning, 2 zooming, 3 rotating.
    int interactionMode = 0;
    // 0 world, 1 screen, 2 local, 3 scale.
    int gizmoSpace = 1;
    // The frame the tick last asked for has been drawn; drawing sets it.
    bool frameDrawn = true;
    bool gridVisible = true;
    std::uint8_t gridGrey = 60;
    std::uint8_t axisGrey = 120;
    std::uint8_t gridAlpha = 100;
    std::uint8_t axisAlpha = 100;

protected:
    // Seconds since the previous tick (the frame lap timer), and milliseconds on the time line's
    // playback clock since the previous call (the clock restarted); tests drive the tick with
    // their own clocks.
    virtual double LapFrameTime();
    virtual qint64 RestartPlaybackClock();

private:
    // The main window's deferred start-up steps, in their order, inside a progress display.
    void RunStartUpSteps();
    void ExecuteNextCommand();
    // Advances every pending avatar size morph one frame; true while the last one met still runs.
    bool StepSizeMorphs();
    void RequestFrame();
    void UpdateStatistics(ClothController* cloth);
    // Refreshes the pick pivot of the current tool when it picks.
    void UpdateToolPickCenter(bool onlyPickingAction);

    QMutex commandLock;
    std::deque<std::unique_ptr<RemoteCommandPacket>> commandQueue;
};

} // namespace Velira
