#pragma once

#include "engine/project/SceneGraph.h"
#include "engine/scene/camera/ViewCameraSwitch.h"
#include "engine/scene/timing/PerformanceTimer.h"
#include "engine/view/AvatarWindowAction.h"
#include "engine/view/Breket.h"

#include <QtCore/QMutex>
#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

class QKeyEvent;
class QObject;

namespace Velira {

class ClothController;
class Element;
class IPatternEditorLink;
class MainFrameBase;
class PatternList;

// The engine side of the 3D window: what happens from one frame to the next. A repeating 1 ms timer
// of the window's scene calls Tick, which runs the main window's deferred start-up steps once,
// carries out at most one queued remote command, advances the cloth simulation (with its settling
// sequence for folds) or the time line by one step, asks for a redraw when that moved something
// and keeps the statistics line; a tick that changes nothing asks for no frame. The tick does
// nothing until the frame it last asked for has been drawn, so the simulation advances at most one
// step per drawn frame.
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
    // A tick found nothing to simulate, play, carry out or draw: the window may stop its timer
    // until something happens (WakeTick, or any input the window sees), while the timer counts as
    // running for IsTimerActive and SetTimerRunning.
    virtual void RestTick() {}
    // Something wants the tick again soon; callable from any thread.
    virtual void WakeTick() {}
    // Asks the window for a new frame.
    virtual void Redraw(bool /*force*/) {}
    virtual QObject* GetGLWidget() { return nullptr; }
    // The divided gizmo's display mode (0 all handles, 1 none, 2 move, 3 rotate) for the current
    // tool's gizmo, which is then shown.
    virtual void SetGizmoMode(int mode);
    // The window tools and the 2D editor sit above the view; the window's scene, which knows them,
    // makes the tool of a tool id (on the view's camera, scene root and cloth; none for the ids it
    // handles itself: 1, 7, 8, 11, 28 and unknown ids) and reaches the editor's edit mode (-1 without
    // an editor). The base asks the program's tool factory (IView3DToolFactory) when there is one;
    // the constructor makes the tool of the current id that way.
    virtual std::unique_ptr<AvatarWindowAction> CreateTool(int id);
    // The measure tools (ids 2 to 5) and the avatar-tape tools (ids 29 to 31) change kind in place:
    // when the tool is of the id's family it takes the id's kind and refreshes; true then.
    virtual bool ChangeToolKind(AvatarWindowAction& tool, int id) { return tool.TakeToolKind(id); }
    // The 2D editor's edit mode, through its link; -1 without an editor.
    virtual int GetEditorMode() const;
    virtual void SetEditorMode(int mode);
    // In sketch mode the 2D editor draws its sketch strokes over the frame (viewport size); the
    // window's scene forwards it when an editor exists.
    virtual void DrawSketchOverlay(int /*width*/, int /*height*/) {}

    // ---- Drawing a frame ---------------------------------------------------------------------------
    // One frame of the window: the scene (through the current tool, without the tool's marks in a
    // picture; through the window's renderer or the scene graph), the overlay texts and map legend,
    // then the renderer's end of frame; sets frameDrawn. Nothing, and frameDrawn left as it is, while
    // 3D drawing is switched off. The window's scene calls it with the OpenGL context current,
    // viewportWidth and viewportHeight set.
    void DrawBackground(double width, double height);
    // The scene without a tool: through the window's renderer when there is one, else the scene
    // graph's own passes.
    void DrawSceneWithoutTool(int width, int height);
    // The 2D texts over the frame, in black, one pixel per unit over the camera's viewport: the
    // polygon count and the statistics line (with showStatistics), the remaining recording time,
    // and the legend of the pressure, strain or fit map. Nothing without a camera.
    virtual void DrawOverlay();
    // The three labels of a pressure (kind 0) or strain (kind 1) legend, top to bottom, from the
    // program's map settings.
    static std::array<QString, 3> MapLegendLabels(int kind);

    // ---- The tick ---------------------------------------------------------------------------------
    void Tick();
    // One simulation step; target receives the time the step reaches while recording (0 otherwise).
    // Needs the cloth controller.
    void StepSimulation(float& target);
    // Switches the simulation on or off; switching on may ask about buttons with negative thread
    // lengths and stays off when the user declines. A start draws the garment thin, a stop thick.
    void SetSimulation(bool on);
    // Switches the simulation off as the user's command does; the window's view also shows the
    // garment as it now stands.
    virtual void StopSimulation() { SetSimulation(false); }
    // Stores a request for batch images, which the tick hands to the main frame once the time line
    // has reached its end with no avatar size morph running.
    void ScheduleBatchImage(const QString& path, int width, int height, float angle, bool eightDirections,
                            const QString& name, int cameraOffsetX, int cameraOffsetY);
    // Appends a command for the tick to carry out; any thread.
    void QueueCommand(std::unique_ptr<Breket> packet);
    // The first queued command, which the caller then owns, or none; any thread.
    std::unique_ptr<Breket> TakeQueuedCommand();
    std::size_t GetQueuedCommandCount();

    // ---- Tools and input -------------------------------------------------------------------------
    // Makes the tool of the id current: the tool that is current already stays (a measure or
    // avatar-tape tool only changes its kind), a picking tool hands its pick to the next one, the
    // show-measures and show-avatar-tapes switches, the 2D editor's mode and the main window's
    // property tab follow the id, and the new tool starts with no operation under way.
    void SetTool(int id);
    // The 3D window's mouse events, scene coordinates, after the window rebuilt the input state
    // (CurrentInputState) from the event; the screen position is where a context menu opens. Every
    // event goes to the current tool through the Dispatch functions of AvatarWindowAction, and a
    // true answer redraws both views. A press sets the pressed flag of each held button (of the
    // double-click for a double-clicked left button). Moves within 2 pixels horizontally and under
    // 3 vertically of the press while the left or right button is held are ignored until the
    // first move beyond; a plain left drag of a gizmo tool that shows its gizmo on hover (tool id
    // 0, the simulation not running) only shows the gizmo and redraws. A release of a button that
    // the view did not see pressed clears every pressed flag and is ignored; otherwise, when the
    // tool did not take it and the context-menu binding is active outside the real-scale view and
    // snapshots, the view's context menu opens; the button leaves the input state, and while
    // another navigation binding stays active the tool's navigation restarts from the current
    // camera.
    void OnMousePress(const vec2& position, const vec2& screenPosition, bool doubleClick = false);
    void OnMouseMove(const vec2& position);
    void OnMouseRelease(const vec2& position, const vec2& screenPosition, int button);
    // A key of the 3D window, outside sketch mode: the tool's answer redraws both views; a key the
    // tool ignores that is Tab switches to the tool's Tab target, which learns the previous id.
    // Escape cancels the current tools. True when the event is taken.
    bool OnKeyPress(QKeyEvent& event);
    void OnKeyRelease(QKeyEvent& event);
    // A key of the 3D window that a shortcut of the main window is about to take: true when the
    // current tool takes it as a key press instead (Q pinning the selected cloth vertices). The undo
    // key reaches the tool as a key press on its way to the window's Undo, which still runs.
    bool PreviewShortcut(QKeyEvent& event);
    // 0 to 10 as the cloth controller defines them; the render shapes follow. The current tool's
    // operation is cancelled first; RebuildClothDisplay leaves the tool as it is.
    void SetClothDisplayMode(int mode);
    void RebuildClothDisplay(int mode);
    // The garment drawn thin (the textured surface, mode 1), as it simulates, or thick (mode 0), as
    // it shows at rest; nothing without a cloth controller. SetSimulation switches between them as
    // the simulation starts and stops.
    void SetThinClothDisplay();
    void SetThickClothDisplay();
    // After the cloth changed: a picking tool keeps its pick when it is still one of the cloth's
    // patterns, else takes the first selected pattern that is not a piping; when there is none and
    // it had picked a pattern, the tool hears that the pattern is gone.
    void RevalidatePick();
    // What a drop at the point of the window lands on, with the current picking tool (a failed check
    // without one): a pattern, or the graphic whose overlay was hit; null for empty space, without a
    // cloth controller and for anything else hit. What was hit becomes selected, recorded as one undo
    // step on the 2D editor's stack when the selection changed.
    Element* PickDropTarget(float x, float y);
    // Deselects everything (the texture tool forgets its pick), recorded as one undo step on the 2D
    // editor's stack when something was selected.
    void DeselectAllWithUndo();

    // ---- Pipings ---------------------------------------------------------------------------------
    // Shows or hides the strips of every piping of the 2D editor in 3D (a failed check for a piping
    // without its strip).
    void SetAllPipingVisible(bool visible);
    // The selected pipings are hidden when one of them is shown, else shown; one undo step.
    void ToggleSelectedPipingVisibility();

    // ---- The garment's cloth -----------------------------------------------------------------------
    // After the 2D editor changed the garment: the old cloth goes and, when the editor has patterns,
    // a new cloth over the editor's items takes its place, colliding with what the old one collided
    // with (else with the ground and the avatar's skins), with render shapes for the listed patterns.
    // The tool's operation is cancelled and its pick re-checked.
    void RebuildCloth(IPatternEditorLink& editor, PatternList& patterns, int level);
    // The same, under the name the 2D editor's synchronisation uses.
    void RecreateCloth(IPatternEditorLink& editor, PatternList& patterns, int level = 0)
    {
        RebuildCloth(editor, patterns, level);
    }
    // The garment's cloth goes with its render shapes, the sketches and every element nobody holds.
    void RemoveCloth();
    // Takes every material shape off the cloth node and deletes the material shapes, shapes and
    // materials of the library that nobody holds any more.
    void ClearClothShapes();

    // The current 3D tool id lives in MatMesh::currentToolId; the measure and avatar-tape drawing
    // reads these.
    static inline bool showMeasures = false;
    static inline bool showAvatarTapes = false;
    // A multiview snapshot is being composed: no context menu then.
    static inline bool composingMultiviewSnapshot = false;
    // The scene objects the tools pick besides the garment (lights, cameras); not owned. Taken from
    // the scene root's children at every press, move and release, so that a camera or light made or
    // deleted meanwhile is picked or forgotten.
    std::vector<Transformer3D*> toolSceneObjects;
    void CollectToolSceneObjects();
    // The strips of the pipings are shown in 3D.
    bool showPipings = true;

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
    // The frame is a picture for a file (a snapshot, a video frame, a thumbnail): the scene as the
    // user would show it, drawn without the current tool's marks (the selection's highlight, its
    // handles), which only the working window needs.
    bool drawingPicture = false;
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
    // The settling sequence's progress level is open (it stays open across ticks).
    bool settleLevelOpen = false;
    // Settling sequences in a row that ended with a seam still open, since the simulation started.
    int openSettles = 0;
    std::array<bool, 4> buttonsPressed{};
    // The cursor code the tools set: 0 none, 1 panning, 2 zooming, 3 rotating.
    int interactionMode = 0;
    // 0 world, 1 screen, 2 local, 3 scale.
    int gizmoSpace = 1;
    // The frame the tick last asked for has been drawn; drawing sets it.
    bool frameDrawn = true;
    // The frames drawn since the view was made: a window at rest draws none.
    std::uint64_t framesDrawn = 0;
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

    // A paint came while drawing was switched off (by a progress display or an open message box)
    // and drew nothing: the next tick with drawing on asks for the frame again, since nothing else
    // may ask and the tick waits for it.
    bool paintRefused = false;

private:
    // The main window's deferred start-up steps, in their order, inside a progress display.
    void RunStartUpSteps();
    // Carries out the next queued command; false when there was none.
    bool ExecuteNextCommand();
    // Advances every pending avatar size morph one frame; true while the last one met still runs.
    bool StepSizeMorphs();
    void RequestFrame();
    // Closes the settling sequence's progress level if it is open.
    void EndSettleProgress();
    // Ends a running settle half way (the cloth's solver reset) and its progress level.
    void StopSettling(ClothController* cloth);
    void UpdateStatistics(ClothController* cloth);
    // Refreshes the pick pivot of the current tool when it picks.
    void UpdateToolPickCenter(bool onlyPickingAction);
    MainFrameBase* Frame() const;
    // The window's own context menu belongs to its perspective view: the flat and off-centre
    // projections have none, and neither has a multi-view snapshot being composed.
    bool OffersViewMenu() const;

    bool jitterArmed = false;
    vec2 jitterOrigin;
    vec2 lastMovePosition{-1.e30f, -1.e30f};

    QMutex commandLock;
    std::deque<std::unique_ptr<Breket>> commandQueue;
};

} // namespace Velira
