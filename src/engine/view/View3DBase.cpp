#include "engine/view/View3DBase.h"
#include "engine/core/Services.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/ThemeGridBrightness.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <GL/glew.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>

#include <algorithm>

namespace Velira {

namespace View3DBaseDetail {

// Ticks of the draping phase of a settling sequence, and the folding ticks before it when a pattern
// folds.
constexpr int kDrapingTicks = 40;
constexpr int kFoldingTicks = 10;
// Settling sequences in a row that may end with a seam still open; the last of them welds it
// wherever it is.
constexpr int kMostOpenSettles = 5;

QString Translate(const char* text)
{
    return QCoreApplication::translate("View3DBase", text);
}

// Whether an avatar of the scene has a size morph still to run.
bool SizeMorphPending()
{
    Transformer3D* avatarNode = Library::GetAvatar().GetAvatarNode();
    if (avatarNode == nullptr)
        return false;
    return std::any_of(avatarNode->children.begin(), avatarNode->children.end(), [](Transformer* child) {
        const auto* root = dynamic_cast<const AvatarRoot*>(child);
        return root != nullptr && root->sizeMorphActive;
    });
}

} // namespace View3DBaseDetail

View3DBase::View3DBase() : gridGrey(ThemeGridBrightness::grid), axisGrey(ThemeGridBrightness::axis)
{
    Library::GetMainTimeLine().playbackClock.start();
    Services::Set<ViewCameraSwitch>(this);
    // The view opens with the tool of the current id (the default tool at program start), made by
    // the program's tool table, and with no operation of it under way.
    currentTool = View3DBase::CreateTool(MatMesh::currentToolId);
    if (currentTool)
        currentTool->CancelOperation();
}

View3DBase::~View3DBase()
{
    Services::Release<ViewCameraSwitch>(this);
}

// ---- The tick -------------------------------------------------------------------------------------

void View3DBase::Tick()
{
    if (paintRefused && View3DDrawingEnabled && ViewBackgroundEnabled) {
        paintRefused = false;
        Redraw(true);
    }
    if (!frameDrawn)
        return;
    forceTime = integrationTime = proximityTime = selfCollisionTime = avatarCollisionTime = stepTime = 0.0;

    if (startUpPending) {
        startUpPending = false;
        RunStartUpSteps();
        // The project they opened is shown once; after that a tick that changes nothing draws
        // nothing.
        Redraw(false);
    }
    // Anything of this tick that wants the next one soon: the window rests otherwise.
    bool busy = false;
    // A settle runs only while the cloth does: stopped on a road that did not pass SetSimulation
    // (Record pressed again, say), it stops here, its progress with it.
    if (settling) {
        ClothController* stopped = Library::GetClothController();
        if (stopped != nullptr ? !stopped->IsActive() : settleLevelOpen)
            StopSettling(stopped);
    }
    if (!settling)
        busy = ExecuteNextCommand();

    AnimationController& timeLine = Library::GetMainTimeLine();
    ClothController* cloth = Library::GetClothController();
    const bool simulating = cloth != nullptr && cloth->IsActive();
    const float timeStep = SimulationProperties::GetActive().timeStep;
    if (Library::GetState().applicationMode == 1) {
        // A size morph grows with the drape, one frame after each simulation step. Without a garment
        // there is no drape to wait for, and the avatar grows a frame a tick on its own.
        const bool morphAlone =
            !simulating && (cloth == nullptr || cloth->patterns.empty()) && View3DBaseDetail::SizeMorphPending();
        busy = busy || simulating || morphAlone;
        if (simulating || morphAlone) {
            if (simulating) {
                const std::int64_t start = PerformanceTimer::ReadCounter();
                const float timeBefore = timeLine.currentTime;
                float target = 0.f;
                StepSimulation(target);
                if (timeLine.currentTime != timeBefore && mainFrame != nullptr)
                    mainFrame->UpdateTimeline();
                stepTime = static_cast<double>(PerformanceTimer::ReadCounter() - start) /
                           static_cast<double>(PerformanceTimer::ReadFrequency());
                forceTime = cloth->times.assemblyTime;
                integrationTime = cloth->times.solveTime;
                proximityTime = cloth->times.proximityTime;
                selfCollisionTime = cloth->times.finishTime;
                avatarCollisionTime = cloth->times.collisionTime;
            }
            const bool morphRunning = StepSizeMorphs();
            if (batchImagePending && timeLine.currentTime >= timeLine.rangeEnd && !morphRunning) {
                SetSimulation(false);
                if (mainFrame != nullptr)
                    mainFrame->SaveBatchImage(batchImagePath, QSize(batchImageWidth, batchImageHeight),
                                              {batchImageAngle, batchImageEightDirections ? 1.f : 0.f,
                                               static_cast<float>(batchCameraOffsetX),
                                               static_cast<float>(batchCameraOffsetY)},
                                              batchImageName);
            }
            RequestFrame();
        } else if (Library::HasAvatarPoseChanged()) {
            busy = true;
            Library::UpdateAvatarSkins();
            RequestFrame();
        }
    } else if (simulating && timeLine.recording) {
        busy = true;
        float target = 0.f;
        StepSimulation(target);
        AnimationController& recordingTimeLine = Library::GetRecordingTimeLine();
        const float reached = timeLine.PlaysBodyAnimation() ? target : recordingTimeLine.currentTime + timeStep;
        // Recording appends the frame: moving the recording time line to the time instead would
        // clamp it to the range its one frame spans, and no later frame would be kept.
        recordingTimeLine.RecordFrame(reached);
        if (mainFrame != nullptr)
            mainFrame->UpdateTimeline();
        RequestFrame();
    } else if (timeLine.IsPlayable()) {
        busy = true;
        const float timeBefore = timeLine.currentTime;
        const float step = timeLine.realTimePlayback
                               ? static_cast<float>(RestartPlaybackClock()) / 1000.f * timeLine.playbackSpeed
                               : timeLine.playbackSpeed * timeStep;
        if (timeLine.Update(step))
            Library::SimulateControllers(ElementType::SkinController, step);
        // A time line that stands (at its end, or a step shorter than the clock's millisecond)
        // changed nothing to draw.
        if (timeLine.currentTime != timeBefore) {
            if (mainFrame != nullptr)
                mainFrame->UpdateTimeline();
            RequestFrame();
        }
    }

    if ((currentCamera != nullptr && currentCamera->flyDuration > 0) ||
        (currentTool && currentTool->NeedsRedrawEachTick())) {
        busy = true;
        RequestFrame();
    }

    if (mainFrame != nullptr) {
        if (mainFrame->IsVideoFrameDue()) {
            busy = true;
            mainFrame->CaptureVideoFrame(timeStep);
        } else if (mainFrame->IsVideoCaptureOn()) {
            mainFrame->SetVideoCaptureActive(false);
            mainFrame->ShowVideoPreview();
        }
    }

    UpdateStatistics(cloth);
    if (mainFrame != nullptr) {
        mainFrame->UpdateMenusAndToolBars();
        mainFrame->UpdateSimulationActions();
    }
    // A refused paint is drawn by a later tick once drawing is on again (a message box closed).
    if (!busy && !settling && !paintRefused && GetQueuedCommandCount() == 0)
        RestTick();
}

void View3DBase::RunStartUpSteps()
{
    VLProgressManager::StartProgress(true);
    if (mainFrame != nullptr) {
        mainFrame->InitializeProject();
        mainFrame->ResetStitchPropertyPages();
        mainFrame->RefreshTopStitchStyleList();
        mainFrame->ApplyPreferences(true);
        mainFrame->OpenAvatarEditorOnStart();
        mainFrame->ApplyGizmoType(Library::GetState().gizmoType);
    }
    VLProgressManager::EndProgress();
    if (mainFrame != nullptr)
        mainFrame->ShowNewFeaturesNotice();
}

bool View3DBase::ExecuteNextCommand()
{
    std::unique_ptr<Breket> packet = TakeQueuedCommand();
    if (!packet)
        return false;
    if (MainFrameBase* commandFrame = Library::GetMainFrame())
        commandFrame->ExecuteCommand(*packet);
    return true;
}

std::unique_ptr<Breket> View3DBase::TakeQueuedCommand()
{
    QMutexLocker lock(&commandLock);
    if (commandQueue.empty())
        return nullptr;
    std::unique_ptr<Breket> packet = std::move(commandQueue.front());
    commandQueue.pop_front();
    return packet;
}

void View3DBase::QueueCommand(std::unique_ptr<Breket> packet)
{
    {
        QMutexLocker lock(&commandLock);
        commandQueue.push_back(std::move(packet));
    }
    WakeTick();
}

std::size_t View3DBase::GetQueuedCommandCount()
{
    QMutexLocker lock(&commandLock);
    return commandQueue.size();
}

bool View3DBase::StepSizeMorphs()
{
    bool running = false;
    Transformer3D* avatarNode = Library::GetAvatar().GetAvatarNode();
    if (avatarNode == nullptr)
        return false;
    AnimationController& timeLine = Library::GetMainTimeLine();
    for (Transformer* child : avatarNode->children) {
        auto* root = dynamic_cast<AvatarRoot*>(child);
        if (!vlAssert(root != nullptr, __FILE__, __LINE__))
            continue;
        if (!root->sizeMorphActive)
            continue;
        running = root->StepSizeMorph(root->sizeMorphFrames);
        if (!running) {
            root->sizeMorphActive = false;
            if (!timeLine.instances.empty())
                timeLine.SetActive(true);
            // The avatar editor's size page shows the sizes the avatar grew to.
            if (mainFrame != nullptr)
                mainFrame->RefreshAvatarEditor();
        }
    }
    return running;
}

void View3DBase::RequestFrame()
{
    frameDrawn = false;
    Redraw(true);
}

void View3DBase::UpdateToolPickCenter(bool onlyPickingAction)
{
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(currentTool.get());
    if (onlyPickingAction && currentTool && !currentTool->IsPickingAction())
        picking = nullptr;
    if (picking != nullptr)
        picking->UpdatePickCenter();
}

// ---- The simulation step --------------------------------------------------------------------------

void View3DBase::StepSimulation(float& target)
{
    namespace D = View3DBaseDetail;
    target = 0.f;
    ClothController* cloth = Library::GetClothController();
    if (!vlAssert(cloth != nullptr, __FILE__, __LINE__))
        return;
    if (!settling && cloth->NeedsSettling()) {
        settling = true;
        settleCount = 0;
        VLProgressManager::StartProgress(false);
        settleLevelOpen = true;
        // Escape on the settling's bar, or in the 2D or 3D window, stops it as the simulation
        // command does, and the command shows it stopped at once.
        VLProgressManager::SetStopAction([this] {
            StopSimulation();
            if (mainFrame != nullptr)
                mainFrame->UpdateMenusAndToolBars();
        });
    }
    float substepTime = 0.f;
    std::uint32_t substepCount = 0;
    Library::ComputeFrameTimeStep(substepTime, substepCount, target);

    if (settling) {
        const SimulationProperties& active = SimulationProperties::GetActive();
        const auto substeps = static_cast<int>(active.numberOfSimulation);
        int folding = 0;
        if (settleCount == 0 && cloth->HasUndrapedFoldingPattern()) {
            cloth->SaveFoldingStates();
            folding = D::kFoldingTicks;
        } else {
            for (std::size_t p = 0; p < cloth->patterns.size() && folding == 0; ++p)
                folding = cloth->HasFoldAngle(static_cast<qint32>(p)) ? D::kFoldingTicks : 0;
        }
        const auto percent = static_cast<int>(static_cast<unsigned>(settleCount) * 100u /
                                              static_cast<unsigned>(folding + D::kDrapingTicks));
        if (settleCount < folding) {
            if (!cloth->IsSolverReady())
                cloth->SetUpSimulation();
            DeforTarvicProperty parameters = active.parameters;
            cloth->StepSubsteps(StepMode::Folding, substeps, active.timeStep / static_cast<float>(substeps),
                                &parameters);
            VLProgressManager::SetProgress(D::Translate(QT_TRANSLATE_NOOP("View3DBase", "Folding")), percent);
            ++settleCount;
        } else if (settleCount < folding + D::kDrapingTicks) {
            if (settleCount == folding && folding != 0)
                cloth->RestoreFoldingStates();
            if (!cloth->IsSolverReady())
                cloth->SetUpSimulation();
            DeforTarvicProperty draping = active.parameters;
            draping.airDamping = 10.f;
            cloth->StepSubsteps(StepMode::Draping, substeps, 0.01f / static_cast<float>(substeps), &draping);
            VLProgressManager::SetProgress(D::Translate(QT_TRANSLATE_NOOP("View3DBase", "Draping")), percent);
            ++settleCount;
        } else {
            // A seam that is still open is not welded across its gap, which would tear the cloth
            // beside it: the next tick settles again and goes on sewing it (pieces laid out far
            // apart take a few). One that will not close is welded after the last.
            const bool weldOpen = ++openSettles >= D::kMostOpenSettles;
            cloth->ResetSimulation(weldOpen);
            if (!cloth->NeedsSettling())
                openSettles = 0;
            settling = false;
            EndSettleProgress();
        }
    } else {
        if (cloth->HasUnmergedSeam())
            cloth->ResetSimulation();
        if (!cloth->IsSolverReady())
            cloth->SetUpSimulation();
        bool timeLineEnded = false;
        Library::StepSimulation(substepCount, substepTime, Library::GetState().applicationMode, timeLineEnded);
        if (timeLineEnded && Library::GetMainTimeLine().recording)
            SetClothRecording(this, false);
    }
    UpdateToolPickCenter(true);
}

void View3DBase::EndSettleProgress()
{
    if (!settleLevelOpen)
        return;
    settleLevelOpen = false;
    VLProgressManager::EndProgress();
}

void View3DBase::SetSimulation(bool on)
{
    WakeTick();
    ClothController* cloth = Library::GetClothController();
    // Whatever stops or restarts the cloth stops the settling's report: a level left open would
    // keep every later open refused and the bar of the next job on the screen.
    EndSettleProgress();
    openSettles = 0;
    if (on && cloth != nullptr) {
        for (Pattern* pattern : cloth->patterns) {
            auto* button = dynamic_cast<ButtonHead*>(pattern);
            if (button == nullptr || button->threadLength >= 0.f)
                continue;
            const int answer = ShowMessageBox(View3DBaseDetail::Translate(QT_TRANSLATE_NOOP(
                                                  "View3DBase", "Buttons with negative thread lengths could make the "
                                                                "simulation unstable. Do you want to continue?")),
                                              MessageBoxType::YesNo);
            if (answer != MessageBoxResult::Yes)
                return;
            break;
        }
    }
    if (on) {
        // The synchronisation may make the cloth anew.
        SynchronizeWith3D(1);
        cloth = Library::GetClothController();
    }
    const bool switching = cloth != nullptr && cloth->IsActive() != on;
    if (cloth != nullptr)
        cloth->SetSimulating(on);
    if (on) {
        // The thick layout's back faces and rim would be refitted after every step: the cloth
        // simulates thin.
        if (switching && cloth->displayMode != 1)
            SetThinClothDisplay();
        if (currentTool)
            currentTool->OnSimulationStart();
        return;
    }
    StopSettling(cloth);
    // At rest the garment shows thick again, built on the shape the drape left.
    if (switching && cloth->displayMode != 0)
        SetThickClothDisplay();
    UpdateToolPickCenter(false);
}

void View3DBase::StopSettling(ClothController* cloth)
{
    if (settling && cloth != nullptr)
        cloth->ResetSimulation();
    settling = false;
    EndSettleProgress();
}

void View3DBase::ScheduleBatchImage(const QString& path, int width, int height, float angle, bool eightDirections,
                                    const QString& name, int cameraOffsetX, int cameraOffsetY)
{
    batchImagePath = path;
    batchImageWidth = width;
    batchImageHeight = height;
    batchImageAngle = angle;
    batchImageEightDirections = eightDirections;
    batchImageName = name;
    batchCameraOffsetX = cameraOffsetX;
    batchCameraOffsetY = cameraOffsetY;
    batchImagePending = true;
}

// ---- Statistics -----------------------------------------------------------------------------------

double View3DBase::LapFrameTime()
{
    return frameLapTimer.Lap();
}

qint64 View3DBase::RestartPlaybackClock()
{
    return Library::GetMainTimeLine().playbackClock.restart();
}

void View3DBase::UpdateStatistics(ClothController* cloth)
{
    frameRateCounter.CountFrame();
    double frameTime = LapFrameTime();
    if (frameTime == 0.0)
        frameTime = 1e-5;
    if (cloth == nullptr)
        return;

    if (sampleCount < 10) {
        const std::array<double, StatisticCount> sample{static_cast<double>(frameRateCounter.rate),
                                                        forceTime,
                                                        integrationTime,
                                                        proximityTime,
                                                        selfCollisionTime,
                                                        avatarCollisionTime,
                                                        Library::GetSkinningTime(),
                                                        frameTime - stepTime,
                                                        drawTime};
        for (int s = 0; s < StatisticCount; ++s)
            samples[s][sampleCount] = sample[s];
        if (++sampleCount == 10) {
            for (int s = 0; s < StatisticCount; ++s) {
                double sum = 0.0;
                for (double value : samples[s])
                    sum += value;
                averages[s] = sum / 10.0;
            }
            sampleCount = 0;
        }
    }
    const auto tenths = [this](Statistic s) { return averages[s] * 10000.0; };
    statisticsText = QString::asprintf(
        "Speed: %2.2f fps F %3.0f I %3.0f P %3.0f S %3.0f O %3.0f A %3.0f R %3.0f(%3.0f) T %3.0f", averages[FrameRate],
        tenths(Force), tenths(Integration), tenths(Proximity), tenths(SelfCollision), tenths(AvatarCollision),
        tenths(SkinUpdate), tenths(Rest), tenths(Draw), frameTime * 10000.0);

    const AnimationController& timeLine = Library::GetMainTimeLine();
    if (Library::GetState().applicationMode == 0 && timeLine.recording && timeLine.HasBodyAnimation()) {
        const float timeStep = SimulationProperties::GetActive().timeStep;
        const auto frames = static_cast<int>((timeLine.rangeEnd - timeLine.currentTime) / timeStep);
        const auto seconds = static_cast<unsigned>(static_cast<int>(frames * frameTime));
        remainingTimeText =
            QString::asprintf("remain time: %d : %d : %d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
    }
}

// ---- Cameras --------------------------------------------------------------------------------------

void View3DBase::SetActiveCamera(Camera* camera)
{
    if (camera == currentCamera)
        return;
    SceneGraph::SetActiveCamera(camera);
    if (currentTool)
        currentTool->SetCamera(camera);
    Redraw(true);
}

} // namespace Velira
