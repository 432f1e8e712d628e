// Recording the simulated cloth onto the time line, and pattern files imported into the editor.
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/project/SceneGraph.h"
#include "engine/project/SceneGraphText.h"

namespace Velira {

void SceneGraph::SetClothRecording(View3DBase* /*view*/, bool start)
{
    if (Library::GetState().applicationMode != 0)
        return;
    AnimationController& mainTimeLine = Library::GetMainTimeLine();
    AnimationController& recordingTimeLine = Library::GetRecordingTimeLine();
    ClothController* cloth = Library::GetClothController();
    if (start) {
        if (mainTimeLine.recording || cloth == nullptr)
            return;
        // The synchronisation may make the cloth anew.
        SynchronizeWith3D(1);
        cloth = Library::GetClothController();
        if (cloth == nullptr)
            return;
        cloth->SetActive(true);
        auto* recording = new DeformableBodyAnimation(QStringLiteral("Cloth"), static_cast<InteractiveMesh*>(cloth));
        recordingStartTime = mainTimeLine.instances.empty() ? 0.f : mainTimeLine.currentTime;
        recordingTimeLine.AddAnimation(recording, 0.f, false);
        recordingTimeLine.RecordFrame(recordingStartTime);
    } else {
        if (!mainTimeLine.recording)
            return;
        // The recording time line owns its animations: those that took frames change hands.
        std::vector<Animation*> kept;
        for (AnimationInstance& instance : recordingTimeLine.instances) {
            Animation* animation = instance.animation;
            if (animation != nullptr && animation->endTime > animation->startTime) {
                kept.push_back(animation);
                instance.animation = nullptr;
            }
        }
        for (Animation* animation : kept) {
            // One garment, one recording at each time: recorded again from a time, the garment's
            // earlier recordings give up what they held from then on, which the frames shown there
            // and every export would otherwise mix with the new ones.
            if (const auto* recorded = dynamic_cast<const DeformableBodyAnimation*>(animation);
                recorded != nullptr && recorded->IsClothAnimation() && !recorded->frameTimes.empty())
                mainTimeLine.SupersedeClothRecordings(recorded->target, recorded->frameTimes.front());
            mainTimeLine.AddAnimation(animation, 0.f, true);
        }
        mainTimeLine.currentTime = recordingTimeLine.currentTime;
        recordingTimeLine.ClearAnimations();
        if (cloth != nullptr)
            cloth->SetActive(false);
        mainTimeLine.SetActive(false);
    }
    if (MainFrameBase* mainFrame = Library::GetMainFrame())
        mainFrame->SetRecordingActionsEnabled(!start);
    mainTimeLine.recording = start;
}

void SceneGraph::LoadPatternFile(const QString& path, bool merge, int importOption, const QString& /*unused*/)
{
    IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    if (editor == nullptr)
        return;
    VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Loading Cloth")), 1);
    PatternImportOption option;
    option.addToScene = merge;
    option.readerFlagA = false;
    option.readerFlagB = false;
    option.sourceFormat = PatternImportOption::PacX;
    option.scale = 1.f;
    option.readerValue = 0;
    option.readerParameter = 0.f;
    option.sourcePath = path;
    option.secondPath = QString();
    editor->ImportPatternFile(nullptr, kGarmentVersion, option, importOption, true);
    VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Complete")), 100);
}

} // namespace Velira
