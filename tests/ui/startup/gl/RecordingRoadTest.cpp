// Recording the garment's drape as a person records it in the started program: the skirt of a
// session on the default avatar, the animation mode chosen in the title bar, Record pressed in the
// animation editor, the 3D window's ticks, Record pressed again. The recording holds a frame per
// tick, each the garment as it stood then, and the time line shows it.
#include "DrapedSkirt.h"
#include "ProgramRoad.h"
#include "RoadSteps.h"
#include "SavedAndOpened.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/VLProgressManager.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/view/View3DBase.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogCreateButtonHeadHole.h"
#include "ui/views/AnimationEditor.h"
#include "ui/views/TimeLineCell.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QDoubleSpinBox>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace recording_road_test {

using namespace Velira;
using namespace program_road;
using namespace draped_skirt;

// The program started as main starts it on the shipped assets, with a skirt made on its avatar and
// draped for the ticks (only made without drape).
void StartWithSkirt(StartedProgram& program, DrapedSkirt& skirt, int ticks, bool drape = true)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    ASSERT_NO_FATAL_FAILURE(program.Start());
    ASSERT_NO_FATAL_FAILURE(MakeDrapedSkirt(*program.window, ticks, skirt, drape));
}

// The animation mode chosen in the title bar, Record pressed, the ticks given, Record pressed again.
void RecordInAnimationMode(StartedProgram& program, int ticks)
{
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    for (int tick = 0; tick < ticks; ++tick)
        GiveTick(*window);
    window->StartView3DTimer();
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
}

// What the program asks before a step makes a recorded garment's cloth anew.
QString RemakeQuestion()
{
    return QStringLiteral("This step makes the garment's cloth anew, which deletes its recorded animation; Undo "
                          "does not bring the recording back. Do you want to continue?");
}

TEST(RecordingRoad, RecordingKeepsAFramePerTickAndTheTimeLineShowsThem)
{
    StartedProgram program(QStringLiteral("velira-recording-road-test"));
    DrapedSkirt skirt;
    ASSERT_NO_FATAL_FAILURE(StartWithSkirt(program, skirt, 10));
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;

    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    AnimationController& timeLine = Library::GetMainTimeLine();
    ASSERT_FALSE(timeLine.HasClothAnimation());
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation)) << "the animation editor shows Record";
    window->StopView3DTimer();
    ASSERT_TRUE(timeLine.recording);
    constexpr int kTicks = 30;
    const float step = SimulationProperties::GetActive().timeStep;
    std::vector<std::vector<vec3>> seen{GarmentPositions(skirt)};
    for (int tick = 0; tick < kTicks; ++tick) {
        GiveTick(*window);
        seen.push_back(GarmentPositions(skirt));
    }
    window->StartView3DTimer();
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    ASSERT_FALSE(timeLine.recording);

    std::vector<DeformableBodyAnimation*> recorded;
    timeLine.GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    const DeformableBodyAnimation& recording = *recorded.front();
    ASSERT_EQ(recording.frameTimes.size(), seen.size()) << "a frame at the start and one per tick";
    for (std::size_t k = 0; k < seen.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(recording.frameTimes[k], static_cast<float>(k) * step, 1e-4f);
        std::vector<vec3> positions;
        ASSERT_TRUE(recording.ReadFrame(static_cast<std::uint32_t>(k), positions));
        EXPECT_LT(Furthest(positions, seen[k]), 1e-4f) << "the frame holds the garment as it stood then";
    }
    EXPECT_GT(Furthest(seen.front(), seen.back()), 0.5f) << "the garment moved while it was recorded";

    // The time line plays the recording from 0 to its last frame and stands at its end.
    const float end = static_cast<float>(kTicks) * step;
    EXPECT_NEAR(timeLine.rangeStart, 0.f, 1e-5f);
    EXPECT_NEAR(timeLine.rangeEnd, end, 1e-4f);
    EXPECT_NEAR(timeLine.currentTime, end, 1e-4f);
    AnimationEditor* editor = window->animationEditor;
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    const QImage shot = WidgetShots::Grab(editor, QStringLiteral("recording-road-time-line"));
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 5);
    const double shownEnd = editor->GetEndSpinBox()->value();
    const double endInUnits = editor->GetTrackCell()->showSeconds ? end : std::round(end * timeLine.frameRate);
    EXPECT_NEAR(shownEnd, endInUnits, 0.01) << "the editor shows the recording's end";
    // The animation mode tells once that it simulates at the best quality; nothing else stands in the way.
    EXPECT_EQ(program.watcher.boxes,
              QStringList{QStringLiteral("Simulation Quality changed to \"Complete\" for high quality animation.")});

    // Saved after the recording, the garment opens again as it was saved.
    QTemporaryDir folder;
    ASSERT_NO_FATAL_FAILURE(
        saved_and_opened::SaveAndOpenAgain(*window, program.watcher, folder.filePath(QStringLiteral("recorded.zpac"))));
}

// The motion of the avatar paused while the skirt is recorded, as a person pauses it with the motion
// button: the recording goes on while the body stands, the motion holds the body still from the pause
// to the resume and the body moves on from where it stopped, so that the recorded body keeps to the
// recorded cloth when the time line plays them. A recording that ends while the motion is paused keeps
// that pause too.
TEST(PausedRecordingRoad, APausedMotionHoldsTheRecordedBodyStillAndMovesOnFromWhereItStopped)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    StartedProgram program(QStringLiteral("velira-recording-road-test"));
    DrapedSkirt skirt;
    ASSERT_NO_FATAL_FAILURE(StartWithSkirt(program, skirt, 2));
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    ASSERT_TRUE(window->OpenFileByPath(walk)) << "the walk moves the shipped avatar";
    AnimationController& timeLine = Library::GetMainTimeLine();
    // The body's pose: the local transform of every joint the motion moves.
    const std::vector<Transformer3D*> joints = MovedJoints();
    ASSERT_FALSE(joints.empty()) << "the walk moves the avatar's joints";
    using Pose = JointPose;
    const auto pose = [&joints] { return PoseOf(joints); };
    const auto apart = [](const Pose& a, const Pose& b) {
        float most = 0.f;
        for (std::size_t j = 0; j < a.size() && j < b.size(); ++j)
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    most = std::max(most, std::abs(a[j](r, c) - b[j](r, c)));
        return most;
    };
    const auto played = [&](float t) {
        timeLine.SetTime(AnimationController::JointMotions, t, 0.f);
        return pose();
    };
    const float step = SimulationProperties::GetActive().timeStep;
    const auto ticks = [window](int count) {
        for (int tick = 0; tick < count; ++tick)
            GiveTick(*window);
    };
    QAction* motionButton = window->ui.action_MotionStart;
    // A command's tool button, or its entry in the menu of the menu bar that holds it.
    const auto press = [&](QAction* action) {
        if (!ClickToolButton(frame, action)) {
            QMenu* holder = nullptr;
            for (QAction* title : window->ui.myMenuBar->actions())
                if (title->menu() != nullptr && title->menu()->actions().contains(action))
                    holder = title->menu();
            ASSERT_NE(holder, nullptr) << action->objectName().toStdString();
            ClickMenuEntry(window->ui.myMenuBar, {holder}, action);
        }
        window->StopView3DTimer();
    };

    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    ASSERT_NO_FATAL_FAILURE(press(window->ui.action_RecordAnimation));
    ASSERT_TRUE(timeLine.recording);
    ASSERT_TRUE(timeLine.IsActive()) << "the motion plays while the garment is recorded";
    ticks(4);

    // Paused: the recording goes on, the body stands.
    ASSERT_NO_FATAL_FAILURE(press(motionButton));
    ASSERT_FALSE(timeLine.IsActive());
    const float paused = timeLine.currentTime;
    const Pose held = pose();
    constexpr int kPause = 6;
    ticks(kPause);
    EXPECT_LT(apart(pose(), held), 1e-4f) << "the body stands while the motion is paused";
    const float resumed = Library::GetRecordingTimeLine().currentTime;
    EXPECT_NEAR(resumed - paused, kPause * step, step * 0.5f) << "the recording went on through the pause";

    // Resumed: from where it stopped.
    ASSERT_NO_FATAL_FAILURE(press(motionButton));
    ASSERT_TRUE(timeLine.IsActive());
    EXPECT_FLOAT_EQ(timeLine.currentTime, resumed) << "the motion goes on at the recording's time";
    EXPECT_LT(apart(pose(), held), 1e-4f) << "no jump: the body is where it stopped";
    std::vector<std::pair<float, Pose>> after;
    for (int tick = 0; tick < 4; ++tick) {
        GiveTick(*window);
        after.emplace_back(timeLine.currentTime, pose());
    }
    EXPECT_GT(apart(after.back().second, held), 1e-3f) << "and moves on";

    // Paused again, and the recording ends during the pause.
    ASSERT_NO_FATAL_FAILURE(press(motionButton));
    const float pausedAgain = timeLine.currentTime;
    const Pose heldAgain = pose();
    ticks(3);
    const float ended = Library::GetRecordingTimeLine().currentTime;
    ASSERT_NO_FATAL_FAILURE(press(window->ui.action_RecordAnimation));
    ASSERT_FALSE(timeLine.recording);
    window->StartView3DTimer();

    std::vector<DeformableBodyAnimation*> recorded;
    timeLine.GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    const std::vector<float>& frames = recorded.front()->frameTimes;
    EXPECT_GE(
        std::count_if(frames.begin(), frames.end(), [&](float t) { return t > paused + 1e-4f && t < resumed - 1e-4f; }),
        kPause - 1)
        << "the cloth was recorded through the pause";
    // Played back: still through each pause, then as the body moved after the first.
    for (int k = 0; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_LT(apart(played(paused + (resumed - paused) * float(k) / 4.f), held), 1e-4f);
        EXPECT_LT(apart(played(pausedAgain + (ended - pausedAgain) * float(k) / 4.f), heldAgain), 1e-4f);
    }
    for (const auto& [t, seen] : after) {
        SCOPED_TRACE(t);
        EXPECT_LT(apart(played(t), seen), 1e-4f) << "the body plays back as it moved while recorded";
    }
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty())
        << program.watcher.internalErrors.join(QLatin1Char('|')).toStdString();
}

// A sewn skirt not yet draped needs a settle, and a recording stopped before the settle is done
// stops it half way: the settle's progress ends with it. Left open, it refused every later
// File > Open with no word and left the next job's bar on the screen.
TEST(StoppedRecordingRoad, ARecordingStoppedDuringTheSettleLeavesNoProgressAndAGarmentOpensAfterIt)
{
    StartedProgram program(QStringLiteral("velira-recording-road-test"));
    DrapedSkirt skirt;
    ASSERT_NO_FATAL_FAILURE(StartWithSkirt(program, skirt, 0, false));
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    PatternEditor* editor = Library::GetPatternEditor();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("skirt.zpac"));
    UseFileMenu(*window, program.watcher, window->ui.menu_SaveFile, window->ui.action_FileSaveCloth, path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 20000)) << "the garment is saved";

    // Record, a few ticks of the settle, Record again.
    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    window->StopView3DTimer();
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    ASSERT_TRUE(Library::GetMainTimeLine().recording);
    for (int tick = 0; tick < 5; ++tick)
        GiveTick(*window);
    const bool settlingWhenStopped = window->GetView3D()->settling;
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    EXPECT_FALSE(Library::GetMainTimeLine().recording);
    GiveTick(*window);
    window->StartView3DTimer();
    ASSERT_TRUE(settlingWhenStopped) << "the sewn skirt was still settling when the recording stopped";
    EXPECT_FALSE(window->GetView3D()->settling) << "the settle stopped with the recording";
    EXPECT_EQ(VLProgressManager::GetDepth(), 0) << "the settle's progress ended with the recording";
    EXPECT_FALSE(VLProgressManager::HasProgressBar());

    // File > Open of the saved skirt, the question about the changed work answered No: it opens.
    // The work's pieces are marked, as their places in memory may be taken again by the file's.
    const QString inTheWork = QStringLiteral("piece of the work");
    skirt.front->name = inTheWork;
    skirt.back->name = inTheWork;
    program.watcher.boxes.clear();
    program.watcher.answers = {QStringLiteral("NO")};
    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_FileLoadCloth, path);
    program.watcher.answers.clear();
    const std::vector<Pattern*> opened = GarmentPieces(*editor);
    ASSERT_EQ(opened.size(), 2u) << "the saved skirt opened";
    for (const Pattern* piece : opened) {
        SCOPED_TRACE(piece->GetName().toStdString());
        EXPECT_NE(piece->GetName(), inTheWork) << "the pieces are the file's, not the work's";
    }
    const QString refused = QStringLiteral("Another job is still running. Open the file once it has finished.");
    EXPECT_FALSE(program.watcher.boxes.contains(refused));
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    EXPECT_FALSE(VLProgressManager::HasProgressBar());

    // While a job holds a progress open, File > Open says why it does not open.
    VLProgressManager::StartProgress(false);
    program.watcher.answers = {QStringLiteral("NO")};
    program.watcher.boxes.clear();
    window->ui.action_FileLoadCloth->trigger();
    program.watcher.answers.clear();
    VLProgressManager::EndProgress();
    EXPECT_TRUE(program.watcher.boxes.contains(refused)) << program.watcher.boxes.join(QLatin1Char('|')).toStdString();
}

// The skirt recorded while the avatar walks, the walk opened as a person opens it (File > Open >
// Joint Motion, its name typed): the waist stays where the still body held it, its ring at the
// heights over the hips that it spanned on the still body (25 mm either way) and around the hips,
// in every frame of the recording. A walk that took the body away at once, or stood it in the
// floor, left the skirt behind or around the knees.
TEST(WalkedSkirtRoad, TheSkirtRecordedWithAWalkKeepsItsWaistOnTheBody)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    StartedProgram program(QStringLiteral("velira-recording-road-test"));
    DrapedSkirt skirt;
    ASSERT_NO_FATAL_FAILURE(StartWithSkirt(program, skirt, 10));
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    // The waist: the vertices of each panel's top edge, as a frame holds the panels one after the other.
    std::vector<std::size_t> waist;
    std::size_t offset = 0;
    for (const Pattern* panel : {skirt.front, skirt.back}) {
        const std::vector<vec2>& flat = panel->Mesh2D::positions;
        float top = -1e30f;
        for (const vec2& point : flat)
            top = std::max(top, point.y);
        for (std::size_t v = 0; v < flat.size(); ++v)
            if (flat[v].y > top - 1.f)
                waist.push_back(offset + v);
        offset += panel->positions3D.size() / 3;
    }
    ASSERT_GT(waist.size(), 10u);
    const auto ring = [&waist](const std::vector<vec3>& all) {
        std::vector<vec3> points;
        for (const std::size_t v : waist)
            points.push_back(all[v]);
        return points;
    };
    const auto middle = [](const std::vector<vec3>& points) {
        vec3 sum(0.f, 0.f, 0.f);
        for (const vec3& point : points)
            sum = sum + point;
        return sum * (1.f / float(points.size()));
    };

    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                QFileInfo(walk).absoluteFilePath());
    AnimationController& timeLine = Library::GetMainTimeLine();
    const std::vector<Transformer3D*> moved = MovedJoints();
    ASSERT_FALSE(moved.empty()) << "the walk moves the avatar";
    // The capture's root, its hips.
    Transformer3D* hips = moved.front();
    // On the still body: the ring's lowest and highest points, as heights over the hips.
    const vec3 standing = hips->world.GetTranslation();
    float low = 1e30f;
    float high = -1e30f;
    for (const vec3& point : ring(GarmentPositions(skirt))) {
        low = std::min(low, point.y - standing.y);
        high = std::max(high, point.y - standing.y);
    }

    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    ASSERT_TRUE(timeLine.recording);
    // Three seconds of the walk; the hips where they stood in each frame.
    constexpr int kTicks = 90;
    std::vector<vec3> hipsAt{standing};
    for (int tick = 0; tick < kTicks; ++tick) {
        GiveTick(*window);
        hipsAt.push_back(hips->world.GetTranslation());
    }
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    window->StartView3DTimer();
    ASSERT_GT(Length(hipsAt.back() - hipsAt.front()), 300.f) << "the body walked";

    std::vector<DeformableBodyAnimation*> recorded;
    timeLine.GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    ASSERT_EQ(recorded.front()->frameTimes.size(), hipsAt.size());
    for (std::size_t k = 0; k < hipsAt.size(); ++k) {
        SCOPED_TRACE(k);
        std::vector<vec3> positions;
        ASSERT_TRUE(recorded.front()->ReadFrame(static_cast<std::uint32_t>(k), positions));
        const vec3 centre = middle(ring(positions));
        const float overHips = centre.y - hipsAt[k].y;
        EXPECT_GE(overHips, low - 25.f) << "the waist stays up";
        EXPECT_LE(overHips, high + 25.f) << "the waist does not ride up";
        EXPECT_LT(std::hypot(centre.x - hipsAt[k].x, centre.z - hipsAt[k].z), 60.f) << "the waist goes round the hips";
    }
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// How far the middle of a skirt round the hips lies from them across the floor, at most.
constexpr float kRoundTheHips = 150.f;

// How far, across the floor, the middle of the cloth lies from the joint.
float OffJoint(const std::vector<vec3>& cloth, const Transformer3D& joint)
{
    float x = 0.f;
    float z = 0.f;
    for (const vec3& point : cloth) {
        x += point.x / float(cloth.size());
        z += point.z / float(cloth.size());
    }
    const vec3 at = joint.world.GetTranslation();
    return std::hypot(x - at.x, z - at.z);
}

// The skirt recorded while the avatar walks, the ruler clicked where the walk had carried the body
// some 900 mm from its place, back to the simulation mode and File > Save > Garment. In the next
// start the garment opened with YES to its pose and size brings the body back where the cloth was
// saved on it, and the skirt stays on it when simulated. The pose went on with the avatar's own
// joint places, its hips back at the start of the walk, and the skirt hung a metre away and fell.
TEST(WalkedGarmentRoad, AGarmentSavedAfterAWalkOpensOnTheBodyInTheNextStart)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("walked.zpac"));
    QString hipsName;
    vec3 hipsSaved;
    std::vector<vec3> clothSaved;
    {
        StartedProgram program(QStringLiteral("velira-recording-road-test"));
        DrapedSkirt skirt;
        ASSERT_NO_FATAL_FAILURE(StartWithSkirt(program, skirt, 10));
        VeliraRuzivodi* window = program.window;
        TitleFrame* frame = program.frame;
        UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                    QFileInfo(walk).absoluteFilePath());
        ASSERT_FALSE(MovedJoints().empty()) << "the walk moves the avatar";
        Transformer3D* hips = MovedJoints().front();
        hipsName = hips->GetName();
        const vec3 standing = hips->world.GetTranslation();

        ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
        ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
        window->StopView3DTimer();
        for (int tick = 0; tick < 60; ++tick)
            GiveTick(*window);
        ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
        window->StopView3DTimer();
        std::vector<DeformableBodyAnimation*> recorded;
        Library::GetMainTimeLine().GetClothAnimations(recorded);
        ASSERT_EQ(recorded.size(), 1u);
        ClickRuler(*window->animationEditor, recorded.front()->frameTimes[45]);
        window->StopView3DTimer();
        ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetSimulationAction()));
        window->StopView3DTimer();
        hipsSaved = hips->world.GetTranslation();
        clothSaved = GarmentPositions(skirt);
        ASSERT_GT(Length(hipsSaved - standing), 500.f) << "the ruler shows the body where the walk took it";
        // The skirt swings about the walking hips, some 80 mm at most.
        ASSERT_LT(OffJoint(clothSaved, *hips), kRoundTheHips) << "with the skirt on it";

        program.watcher.typed = path;
        ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_File, window->ui.menu_SaveFile},
                       window->ui.action_FileSaveCloth);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 20000));
        program.watcher.typed.clear();
        EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
    }

    StartedProgram program(QStringLiteral("velira-recording-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start(false));
    VeliraRuzivodi* window = program.window;
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_TRUE(editor->patterns.empty());
    program.watcher.poseAndSize = true;
    program.watcher.typed = path;
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_File, window->ui.menu_OpenFile},
                   window->ui.action_FileLoadCloth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 2u; }, 20000));
    program.watcher.typed.clear();
    EXPECT_EQ(program.watcher.boxes, QStringList{QStringLiteral("Load Pose & Size")}) << "asked once, nothing else";
    AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(root, nullptr);
    std::vector<Transformer3D*> joints;
    root->CollectSubtree(joints);
    const auto hips = std::find_if(joints.begin(), joints.end(),
                                   [&hipsName](const Transformer3D* joint) { return joint->GetName() == hipsName; });
    ASSERT_NE(hips, joints.end());
    EXPECT_LT(Length((*hips)->world.GetTranslation() - hipsSaved), 1.f) << "the body stands where it was saved";
    DrapedSkirt opened{editor->patterns[0], editor->patterns[1]};
    const std::vector<vec3> cloth = GarmentPositions(opened);
    EXPECT_LT(Furthest(cloth, clothSaved), 0.01f) << "the skirt where it was saved";
    EXPECT_LT(OffJoint(cloth, **hips), kRoundTheHips) << "on the body";
    Shot(program.frame, QStringLiteral("walked-garment-reopened"));

    // Simulated for a moment, the skirt stays on the body.
    View3DWidget* stage = window->view3DWidget;
    QTest::keyClick(stage->window()->windowHandle(), Qt::Key_Space);
    window->StopView3DTimer();
    ASSERT_TRUE(window->ui.action_SimStop->isChecked()) << "Space starts the simulation";
    for (int tick = 0; tick < 30; ++tick)
        GiveTick(*window);
    window->StartView3DTimer();
    PressKey(stage, Qt::Key_Space);
    // A skirt off the body falls to the floor in that time; one on it settles by a few centimetres.
    const std::vector<vec3> simulated = GarmentPositions(opened);
    float sank = 0.f;
    for (std::size_t v = 0; v < simulated.size() && v < cloth.size(); ++v)
        sank += (cloth[v].y - simulated[v].y) / float(cloth.size());
    EXPECT_LT(sank, 60.f) << "the skirt does not fall";
    EXPECT_LT(OffJoint(simulated, **hips), kRoundTheHips);
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// A recording made (Record, ticks, Record), the 2D window shown beside the 3D one, then one click of
// the button tool (Materials > Button > Button) on the skirt's front, the button's dialog answered
// OK: the button makes the cloth anew, which deletes the recording. The program asks first. NO
// leaves the garment and the recording as they were, its bar drawn on the time line; so does NO
// to Ctrl+Z of the sewing, which makes the cloth anew too. YES adds the button and the bar goes with
// the recording at once. The click deleted the recording without a word, past undo, its bar still
// drawn.
TEST(RecordingKeptRoad, AClickThatMakesTheClothAnewAsksBeforeItDeletesTheRecording)
{
    StartedProgram program(QStringLiteral("velira-recording-road-test"));
    DrapedSkirt skirt;
    ASSERT_NO_FATAL_FAILURE(StartWithSkirt(program, skirt, 10));
    VeliraRuzivodi* window = program.window;
    PatternEditor* editor = Library::GetPatternEditor();
    AnimationController& timeLine = Library::GetMainTimeLine();
    ASSERT_NO_FATAL_FAILURE(RecordInAnimationMode(program, 10));
    std::vector<DeformableBodyAnimation*> recorded;
    timeLine.GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    const DeformableBodyAnimation* recording = recorded.front();
    AnimationEditor* animationEditor = window->animationEditor;
    ASSERT_NE(animationEditor, nullptr);
    // The colour of the Cloth row in the track pane as the screen shows it, half way through the
    // recording.
    const auto bar = [&] {
        QTest::qWait(50);
        const int x = int(std::lround(timeLine.rangeEnd / 2.f * animationEditor->pixelsPerSecond));
        return QColor(ScreenOf(animationEditor->GetTrackCell()).pixel(x, 30));
    };
    const QColor recordedBar(235, 120, 120);
    ASSERT_EQ(bar(), recordedBar);

    // The animation mode shows the 3D window alone: Display > Windows > 2D Pattern Window shows the
    // pieces beside it.
    View2DWidget* sheet = window->view2DWidget;
    if (!sheet->isVisible())
        ClickMenuEntry(window->ui.myMenuBar, {window->ui.menuDisplay, window->ui.menu_Display_Window},
                       window->ui.action_WindowPattern);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->isVisible() && sheet->width() > 100; })) << "the 2D window shows";
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menuMaterials, window->ui.menu_Materials_Button},
                   window->ui.actionCreate_Button);
    const QPoint onFront = SheetPixel(*editor, *sheet, CentreOf(*skirt.front));
    const auto clickButton = [&] {
        bool asked = false;
        AnswerNext<DialogCreateButtonHeadHole>({}, &asked, QStringLiteral("pushButtonOK"));
        PointAt(sheet, onFront);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onFront);
        return asked;
    };
    const QString question = RemakeQuestion();
    const int undoPosition = editor->curStackPos;
    const std::size_t pieces = editor->patterns.size();
    program.watcher.boxes.clear();
    program.watcher.answers = {QStringLiteral("NO")};
    ASSERT_TRUE(clickButton()) << "the button tool asks for the button's face and layers";
    EXPECT_EQ(program.watcher.boxes, QStringList{question});
    EXPECT_EQ(editor->patterns.size(), pieces) << "NO: no button";
    EXPECT_EQ(editor->curStackPos, undoPosition) << "and nothing to undo";
    recorded.clear();
    timeLine.GetClothAnimations(recorded);
    EXPECT_EQ(recorded, std::vector<DeformableBodyAnimation*>{const_cast<DeformableBodyAnimation*>(recording)})
        << "the recording stays";
    EXPECT_EQ(Library::GetClothController()->patterns.size(), pieces);
    EXPECT_EQ(bar(), recordedBar) << "its bar is drawn";

    // Ctrl+Z back to the sewing, which made the cloth anew, asks the same; NO undoes nothing.
    program.watcher.boxes.clear();
    const int top = editor->curStackPos;
    for (int undone = 0; undone < 8 && editor->undoStack[std::size_t(editor->curStackPos)]->GetSyncLevel() < 5;
         ++undone)
        PressKey(sheet, Qt::Key_Z, Qt::ControlModifier);
    const int sewing = editor->curStackPos;
    ASSERT_GE(editor->undoStack[std::size_t(sewing)]->GetSyncLevel(), 5);
    ASSERT_TRUE(program.watcher.boxes.isEmpty()) << "the steps that keep the cloth ask nothing";
    PressKey(sheet, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(program.watcher.boxes, QStringList{question});
    EXPECT_EQ(editor->curStackPos, sewing) << "NO: the sewing stays";
    EXPECT_TRUE(timeLine.HasClothAnimation());
    // The button goes on from the sewing: a redo of the steps after it may make the cloth anew as
    // well (with a deferred synchronisation pending) and would ask again.
    EXPECT_LT(editor->curStackPos, top);

    program.watcher.boxes.clear();
    program.watcher.answers = {QStringLiteral("YES")};
    ASSERT_TRUE(clickButton());
    EXPECT_EQ(program.watcher.boxes, QStringList{question});
    EXPECT_EQ(editor->patterns.size(), pieces + 1) << "YES: the button";
    EXPECT_FALSE(timeLine.HasClothAnimation()) << "and the recording went";
    EXPECT_NE(bar(), recordedBar) << "with its bar";
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// The skirt saved (File > Save > Garment), a recording made, then File > Add > Garment of the saved
// file: the added pieces join the running cloth, which deletes the recording. The program asks the
// question of the editor's steps first: NO leaves the garment and the recording as they were, YES
// adds the pieces and the recording goes. The add deleted the recording without a word.
TEST(RecordingKeptRoad, AddingAGarmentAsksBeforeItDeletesTheRecording)
{
    StartedProgram program(QStringLiteral("velira-recording-add-test"));
    DrapedSkirt skirt;
    ASSERT_NO_FATAL_FAILURE(StartWithSkirt(program, skirt, 10));
    VeliraRuzivodi* window = program.window;
    PatternEditor* editor = Library::GetPatternEditor();
    AnimationController& timeLine = Library::GetMainTimeLine();
    QTemporaryDir folder;
    const QString garment = folder.filePath(QStringLiteral("skirt.zpac"));
    program.watcher.typed = garment;
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_File, window->ui.menu_SaveFile},
                   window->ui.action_FileSaveCloth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(garment); }, 20000));
    program.watcher.typed.clear();

    ASSERT_NO_FATAL_FAILURE(RecordInAnimationMode(program, 10));
    ASSERT_TRUE(timeLine.HasClothAnimation());

    const QString question = RemakeQuestion();
    const std::size_t pieces = editor->patterns.size();
    const auto addGarment = [&](const QString& answer) {
        program.watcher.boxes.clear();
        program.watcher.answers = {answer};
        program.watcher.typed = garment;
        ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_File, window->ui.menu_File_Add},
                       window->ui.action_FileMergeCloth);
        QTest::qWait(200);
        program.watcher.typed.clear();
    };
    addGarment(QStringLiteral("NO"));
    EXPECT_EQ(program.watcher.boxes, QStringList{question});
    EXPECT_EQ(editor->patterns.size(), pieces) << "NO: nothing added";
    EXPECT_TRUE(timeLine.HasClothAnimation()) << "and the recording stays";
    EXPECT_EQ(Library::GetClothController()->patterns.size(), pieces);

    addGarment(QStringLiteral("YES"));
    EXPECT_EQ(program.watcher.boxes, QStringList{question});
    EXPECT_EQ(editor->patterns.size(), 2 * pieces) << "YES: the pieces are added";
    EXPECT_FALSE(timeLine.HasClothAnimation()) << "and the recording went";
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

} // namespace recording_road_test
