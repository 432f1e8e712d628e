/*
 * Drives the 3D view's tick by hand, without a window, and checks what one tick after another does
 * to the screen, the main window, the time line and the garment. A windowless view counts redraw
 * requests and is fed its times by the test, while a recording main frame lists the calls it gets
 * in order. The state the tick reads lives in program-wide places such as the library's mode,
 * controller and time lines, so a test sets those up, ticks and compares the records. A tick goes
 * on with its work when the previous frame has been drawn, so most tests tick through DrawnTick,
 * which says so first.
 */
#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/Animation.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/cloth/StressMapSettings.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/AvatarWindowAction.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QKeyEvent>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

using namespace Velira;

namespace View3DBaseTestDetail {

// The 3D view without a window: it counts the redraws it is asked for and takes its frame times
// and playback clock from the test.
class TestView : public View3DBase
{
public:
    void Redraw(bool force) override
    {
        // A forced request raises both counters, an unforced one just requests. The override
        // leaves frameDrawn alone, so when a test finds that flag false after a tick, the tick
        // itself has cleared it.
        redraws += force ? 1 : 0;
        ++requests;
    }
    void SynchronizeWith3D(int level) override { synchronizations.push_back(level); }
    // One tick after the window drew the previous frame.
    void DrawnTick()
    {
        // A tick that asked for a frame leaves this flag false, and the next tick then does
        // nothing but wait. Without setting it here, a loop of ticks would stall after the first
        // one that changed the picture.
        frameDrawn = true;
        Tick();
    }

    // Forced requests only. The count runs on for the whole test, so a test that loops over cases
    // either sets it back to 0 itself or expects running totals.
    int redraws = 0;
    // Every redraw asked for, forced or not.
    int requests = 0;
    // The levels passed to SynchronizeWith3D in call order. An empty list proves that the 2D
    // editor was not synchronised.
    std::vector<int> synchronizations;
    // Seconds per frame, used up from the front, one for each LapFrameTime call. Once the list is
    // empty the frame time is 0, so tests that don't care about timing can leave it alone.
    std::deque<double> frameTimes;
    // The elapsed time handed out at each restart of the playback clock. It is not used up: 50
    // stays 50 ms for each tick until the test changes it.
    qint64 playbackMilliseconds = 0;

protected:
    double LapFrameTime() override
    {
        if (frameTimes.empty())
            return 0.0;
        // Copied before the pop, because front() refers to an element that pop_front destroys.
        const double t = frameTimes.front();
        frameTimes.pop_front();
        return t;
    }
    qint64 RestartPlaybackClock() override { return playbackMilliseconds; }
};

// Records the main window requests the view makes, by name.
class RecordingMainFrame : public MainFrameBase
{
public:
    void InitializeProject() override
    {
        // The drawing switch is read at the moment of the call, so the recorded text shows whether
        // drawing was off while the project was being initialised; afterwards that could no longer
        // be told.
        calls.push_back(View3DDrawingEnabled ? "InitializeProject" : "InitializeProject (drawing off)");
    }
    void ResetStitchPropertyPages() override { calls.push_back("ResetStitchPropertyPages"); }
    void RefreshTopStitchStyleList() override { calls.push_back("RefreshTopStitchStyleList"); }
    // A false flag is recorded as a text that no expected list contains, so a test that compares
    // the calls fails on it.
    void ApplyPreferences(bool flag) override { calls.push_back(flag ? "ApplyPreferences" : "?"); }
    void OpenAvatarEditorOnStart() override { calls.push_back("OpenAvatarEditorOnStart"); }
    void ApplyGizmoType(std::uint32_t /*type*/) override { calls.push_back("ApplyGizmoType"); }
    void ShowNewFeaturesNotice() override { calls.push_back("ShowNewFeaturesNotice"); }
    void StopView3DTimer() override { calls.push_back("StopView3DTimer"); }
    void StartView3DTimer() override { calls.push_back("StartView3DTimer"); }
    void UpdateMenusAndToolBars() override { calls.push_back("UpdateMenusAndToolBars"); }
    void UpdateSimulationActions() override { calls.push_back("UpdateSimulationActions"); }
    void UpdateTimeline() override { calls.push_back("UpdateTimeline"); }
    bool IsVideoFrameDue() override { return videoFrameDue; }
    bool IsVideoCaptureOn() override { return videoCaptureOn; }
    // std::to_string writes six decimals. An expected text has to be built with the same function
    // from the same float, or the strings won't match.
    void CaptureVideoFrame(float time) override { calls.push_back("CaptureVideoFrame " + std::to_string(time)); }
    void SetVideoCaptureActive(bool active) override
    {
        calls.push_back(active ? "SetVideoCaptureActive on" : "SetVideoCaptureActive off");
    }
    void ShowVideoPreview() override { calls.push_back("ShowVideoPreview"); }
    // Just the id is kept, so the record doesn't depend on how long the command object lives.
    void ExecuteCommand(const Breket& command) override { commands.push_back(command.commandId); }
    void SaveBatchImage(const QString& path, const QSize& size, const std::vector<float>& camera,
                        const QString& option) override
    {
        batchImages.push_back({path, size, camera, option});
    }

    // SaveBatchImage fills this with a brace list, so the order of the fields has to stay path,
    // size, camera, text. The last field receives the argument that the call names option.
    struct BatchImage
    {
        QString path;
        QSize size;
        std::vector<float> camera;
        QString name;
    };
    bool videoFrameDue = false;
    bool videoCaptureOn = false;
    std::vector<std::string> calls;
    std::vector<std::int32_t> commands;
    std::vector<BatchImage> batchImages;
};

// An animation over [start, end] that the time line plays; optionally a body animation.
class StubAnimation : public Animation
{
public:
    // The two times are inherited members, which a constructor can't initialise in its own list,
    // so they are assigned in the body.
    StubAnimation(float start, float end, bool body) : body(body)
    {
        startTime = start;
        endTime = end;
    }
    // Does nothing, so a time line can play this animation and move its current time without
    // needing a mesh or an avatar to act on.
    void ApplyAtTime(float /*t*/, float /*step*/, AnimationPass& /*pass*/) override {}
    void ResetTarget() override {}
    bool IsBodyAnimation() const override { return body; }

private:
    bool body;
};

// A button whose head mesh is never drawn here.
class StubButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh* /*mesh*/) override {}
};

// Puts the program-wide state the tick reads back as the test found it: the application mode, the
// library's cloth controller, the main time line and the main-frame pointer.
class View3DBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedMode = Library::GetState().applicationMode;
        // Off by default, so that a test's first tick is an ordinary one. A test of the start-up
        // steps switches it on itself.
        View3DBase::startUpPending = false;
        // The recorder is reachable in two ways, through this pointer and through the service slot
        // below, so a call is recorded whichever of them the code takes.
        view.mainFrame = &frame;
    }
    void TearDown() override
    {
        Library::GetState().applicationMode = savedMode;
        // Tests register controllers that live on their stack, so the pointer must not be carried
        // into the next test.
        Library::SetClothController(nullptr);
        AnimationController& timeLine = Library::GetMainTimeLine();
        timeLine.ClearAnimations();
        timeLine.ResetTimeLine();
        timeLine.recording = false;
        timeLine.realTimePlayback = false;
        timeLine.playbackSpeed = 1.f;
        // A test that stops in the middle of a settling leaves its progress level open. One level
        // is closed on each pass; otherwise a later test that expects a depth of 0 or 1 would
        // start too high.
        while (VLProgressManager::GetDepth() > 0)
            VLProgressManager::EndProgress();
    }
    static void SetMode(std::uint32_t mode) { Library::GetState().applicationMode = mode; }

    // Declared before the slot and the view, which both hold its address. Members are destroyed in
    // reverse order, so the recorder outlives them.
    RecordingMainFrame frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
    TestView view;
    std::uint32_t savedMode = 1;
};

struct Progress
{
    std::string text;
    int percent;
    // Lets EXPECT_EQ compare whole lists of progress steps, text and percentage together.
    bool operator==(const Progress&) const = default;
};

// Records the progress texts for the object's lifetime.
struct ProgressRecorder
{
    ProgressRecorder()
    {
        // The handler captures this, so the recorder must stay where it was created and must not
        // be copied. InstallHandler returns the handler it replaces, which the destructor puts
        // back before the captured pointer goes stale.
        previous = VLProgressManager::InstallHandler([this](const QString& text, int percent) {
            shown.push_back({text.toStdString(), percent});
        });
    }
    ~ProgressRecorder() { VLProgressManager::InstallHandler(previous); }
    std::vector<Progress> shown;
    VLProgressManager::Handler previous;
};

} // namespace View3DBaseTestDetail

using namespace View3DBaseTestDetail;

// The order of the recorded calls is part of the check: the timer stops before the project is
// initialised and starts again once the tools and preferences are in place, so no timer tick is
// due halfway through the start-up.
TEST_F(View3DBaseTest, TheFirstTickRunsTheStartUpStepsOnceAndNoTickRunsBeforeTheFrameIsDrawn)
{
    SetMode(1);
    View3DBase::startUpPending = true;
    view.Tick();
    // The last two entries are not start-up steps. An ordinary tick makes the same two calls, as
    // the second tick shows.
    const std::vector<std::string> firstTick{"StopView3DTimer",          "InitializeProject (drawing off)",
                                             "ResetStitchPropertyPages", "RefreshTopStitchStyleList",
                                             "ApplyPreferences",         "OpenAvatarEditorOnStart",
                                             "ApplyGizmoType",           "StartView3DTimer",
                                             "ShowNewFeaturesNotice",    "UpdateMenusAndToolBars",
                                             "UpdateSimulationActions"};
    EXPECT_EQ(frame.calls, firstTick);
    EXPECT_TRUE(View3DDrawingEnabled);

    frame.calls.clear();
    // A plain Tick is enough here: it still updates the menus, so the start-up tick did not leave
    // the view waiting for a frame.
    view.Tick();
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"UpdateMenusAndToolBars", "UpdateSimulationActions"}));

    // Waiting for the frame: nothing at all, not even the menus.
    frame.calls.clear();
    view.frameDrawn = false;
    view.Tick();
    EXPECT_TRUE(frame.calls.empty());
}

// At rest, in every application mode, the ticks ask for no frame; each change the tick itself
// brings on the screen asks for one.
TEST_F(View3DBaseTest, TicksThatChangeNothingAskForNoFrameWhileEachChangeAsksForOne)
{
    struct FlagTool : AvatarWindowAction
    {
        bool NeedsRedrawEachTick() const override { return everyTick; }
        bool everyTick = false;
    };
    auto ownTool = std::make_unique<FlagTool>();
    // The view owns the tool after the move below. The raw pointer stays good as long as the view
    // keeps this tool, and lets the test switch the flag later.
    FlagTool* tool = ownTool.get();
    view.currentTool = std::move(ownTool);
    AnimationController& timeLine = Library::GetMainTimeLine();
    Camera* camera = view.GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    // Runs 20 ticks in each of five modes. The count starts again for each mode, so a failure
    // names the mode by its trace, and frameDrawn still being true shows that no tick was left
    // waiting.
    const auto expectRest = [&] {
        for (std::uint32_t mode = 0; mode <= 4; ++mode) {
            SCOPED_TRACE(mode);
            SetMode(mode);
            view.requests = 0;
            for (int tick = 0; tick < 20; ++tick)
                view.DrawnTick();
            EXPECT_EQ(view.requests, 0);
            EXPECT_TRUE(view.frameDrawn);
        }
    };
    {
        SCOPED_TRACE("a time line that is on but has nothing to play, as at start-up");
        // Checked first, because an inactive time line would make this case the same as the paused
        // one below.
        ASSERT_TRUE(timeLine.IsActive());
        expectRest();
    }
    timeLine.AddAnimation(new StubAnimation(0.f, 10.f, false), 0.f, true);
    {
        SCOPED_TRACE("a paused time line");
        timeLine.SetActive(false);
        expectRest();
    }
    {
        SCOPED_TRACE("a time line played to its end");
        timeLine.SetActive(true);
        timeLine.loop = false;
        // Active, but with looping off and the time at the end of the range it has nowhere to go,
        // so it has to count as being at rest.
        timeLine.currentTime = timeLine.rangeEnd;
        expectRest();
        timeLine.SetActive(false);
    }

    struct Change
    {
        const char* name;
        std::uint32_t mode;
        std::function<void()> make;
        std::function<void()> undo;
    };
    // Each entry is made, ticked once, undone and ticked again, so a change must not keep asking
    // for frames after it is over. The start-up needs no undo, because the tick that runs it uses
    // up the pending flag.
    const Change changes[] = {
        {"playing time line", 0,
         [&] {
             // The block before left the time at the end of the range, where nothing would play. 1
             // lies inside the animation's 0 to 10.
             timeLine.currentTime = 1.f;
             timeLine.SetActive(true);
         },
         [&] { timeLine.SetActive(false); }},
        {"camera flight", 1, [&] { camera->flyDuration = 1; }, [&] { camera->flyDuration = 0; }},
        {"tool feedback", 1, [&] { tool->everyTick = true; }, [&] { tool->everyTick = false; }},
        {"start-up", 1, [] { View3DBase::startUpPending = true; }, [] {}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        SetMode(change.mode);
        change.make();
        view.requests = 0;
        view.DrawnTick();
        // At least one: a change may ask more than once in the same tick, and the exact number is
        // not fixed here.
        EXPECT_GE(view.requests, 1);
        change.undo();
        view.requests = 0;
        view.DrawnTick();
        EXPECT_EQ(view.requests, 0) << "back at rest";
    }
}

// A paint that came while drawing was switched off drew nothing; the tick that waits for that frame
// asks for it again as soon as drawing is on, and only then goes on.
TEST_F(View3DBaseTest, AFrameRefusedWhileDrawingIsOffIsAskedForAgainOnceDrawingIsOn)
{
    SetMode(0);
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.AddAnimation(new StubAnimation(0.f, 10.f, false), 0.f, true);
    timeLine.SetActive(true);
    timeLine.currentTime = 1.f;
    // This tick moves the playing time line, asks for a frame and then counts as waiting for it.
    // That is the starting point for the rest of the test.
    view.DrawnTick();
    ASSERT_FALSE(view.frameDrawn);
    const float asked = timeLine.currentTime;

    View3DDrawingEnabled = false;
    // A paint with drawing off must neither mark the frame as drawn nor count it; otherwise the
    // view would go on as if the picture were up to date.
    view.DrawBackground(640.0, 480.0);
    EXPECT_FALSE(view.frameDrawn);
    EXPECT_EQ(view.framesDrawn, 0u);
    // Just this counter starts again. redraws keeps the forced request of the first tick, so
    // further down one new request reads as 1 here and as 2 there.
    view.requests = 0;
    view.Tick();
    EXPECT_EQ(view.requests, 0) << "nothing to draw with while drawing is off";

    View3DDrawingEnabled = true;
    frame.calls.clear();
    view.Tick();
    EXPECT_EQ(view.requests, 1);
    EXPECT_EQ(view.redraws, 2) << "the tick's own request and the one asked again";
    EXPECT_EQ(timeLine.currentTime, asked) << "still waiting for the frame";
    EXPECT_TRUE(frame.calls.empty());
    view.Tick();
    EXPECT_EQ(view.requests, 1) << "asked once";
}

TEST_F(View3DBaseTest, ATickCapturesAVideoFrameWhileOneIsDueAndFinishesTheCaptureAfterwards)
{
    // Built once with the same conversion the recorder uses, from the active time step, which is
    // the time a captured frame is given.
    const std::string capture = "CaptureVideoFrame " + std::to_string(SimulationProperties::GetActive().timeStep);
    struct Case
    {
        bool due;
        bool on;
        std::vector<std::string> expected;
    };
    // A frame that is due comes first: while one is due the capture goes on. When none is due but
    // the capture is still on, the tick switches it off and then shows the preview. With both
    // false nothing is added.
    const Case cases[] = {
        {true, true, {capture}},
        {false, true, {"SetVideoCaptureActive off", "ShowVideoPreview"}},
        {false, false, {}},
    };
    SetMode(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.due << c.on);
        frame.videoFrameDue = c.due;
        frame.videoCaptureOn = c.on;
        frame.calls.clear();
        view.DrawnTick();
        std::vector<std::string> expected = c.expected;
        // A tick that works through also makes these two calls after its own, so they are appended
        // to each case rather than repeated in the table.
        expected.insert(expected.end(), {"UpdateMenusAndToolBars", "UpdateSimulationActions"});
        EXPECT_EQ(frame.calls, expected);
    }
}

TEST_F(View3DBaseTest, QueuedCommandsRunOnePerTickAndWaitWhileTheGarmentSettles)
{
    SetMode(1);
    // Two different ids, so that the record shows the order as well as the number of commands run.
    for (std::int32_t id : {0, 668}) {
        auto command = std::make_unique<Breket>();
        command->commandId = id;
        view.QueueCommand(std::move(command));
    }
    // Set by hand, with no garment registered, to check the waiting alone. Both commands must
    // still be queued after this tick; the next two take them out first in, first out, leaving one
    // and then none.
    view.settling = true;
    view.DrawnTick();
    EXPECT_TRUE(frame.commands.empty());
    view.settling = false;
    view.DrawnTick();
    EXPECT_EQ(frame.commands, std::vector<std::int32_t>{0});
    EXPECT_EQ(view.GetQueuedCommandCount(), 1u);
    view.DrawnTick();
    EXPECT_EQ(frame.commands, (std::vector<std::int32_t>{0, 668}));
    EXPECT_EQ(view.GetQueuedCommandCount(), 0u);
}

TEST_F(View3DBaseTest, StartingTheSimulationSettlesFoldsAndSeamsOverTheirTicksThenStepsNormally)
{
    struct Case
    {
        bool fold;
        std::vector<Progress> expected;
    };
    std::vector<Progress> withFold;
    // One count runs through both phases, so the percentage doesn't start again when the text
    // changes: ticks 0 to 9 show Folding with 0 to 18 percent, and tick 10 shows Draping with 20.
    for (int c = 0; c < 50; ++c)
        withFold.push_back({c < 10 ? "Folding" : "Draping", c * 100 / 50});
    std::vector<Progress> seamsOnly;
    // Without a fold there are 40 ticks, and the integer division rounds down: 0, 2, 5, 7 and so
    // on up to 97.
    for (int c = 0; c < 40; ++c)
        seamsOnly.push_back({"Draping", c * 100 / 40});
    const Case cases[] = {{true, withFold}, {false, seamsOnly}};

    SetMode(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fold);
        ClothGarmentTest::SewnPanels panels(20.f, c.fold);
        ClothController& cloth = panels.garment.Build();
        Library::SetClothController(&cloth);
        ASSERT_TRUE(cloth.IsActive());
        ProgressRecorder progress;

        // The view is still settling after the last of these ticks, so ending takes one tick more:
        // 51 with a fold, 41 without.
        for (std::size_t tick = 0; tick < c.expected.size(); ++tick) {
            view.DrawnTick();
            ASSERT_TRUE(view.settling) << tick;
            EXPECT_EQ(VLProgressManager::GetDepth(), 1);
        }
        EXPECT_EQ(progress.shown, c.expected);
        // One forced redraw for each settling tick. The view is shared by both cases, so the count
        // is set back to 0 at the end of each.
        EXPECT_EQ(view.redraws, static_cast<int>(c.expected.size()));
        // The closing tick simulates nothing, closes the progress display and leaves the seams
        // merged.
        view.DrawnTick();
        EXPECT_FALSE(view.settling);
        EXPECT_EQ(VLProgressManager::GetDepth(), 0);
        EXPECT_FALSE(cloth.NeedsSettling());
        EXPECT_FALSE(cloth.HasUnmergedSeam());

        // Then normal steps: the garment keeps moving and no settling starts again.
        const std::vector<float> before = panels.b->positions3D;
        view.DrawnTick();
        EXPECT_FALSE(view.settling);
        EXPECT_NE(panels.b->positions3D, before);
        EXPECT_EQ(progress.shown.size(), c.expected.size());
        view.redraws = 0;
        // Taken back inside the loop, because the panels of this case are gone before the next
        // case starts.
        Library::SetClothController(nullptr);
    }
}

TEST_F(View3DBaseTest, ASettlingThatEndsWithASeamStillOpenIsFollowedByAnotherTheFifthWeldsItWhereItIs)
{
    SetMode(1);
    struct Case
    {
        float gap;
        int settlings;
        float gapLeft; // at most, once the seams are merged
    };
    // A settling closes a seam by about 0.8 m; 8 m are more than five close.
    const Case cases[] = {{1500.f, 2, 2.f}, {8000.f, 5, 1e9f}};
    // With a gap of 1500 about 700 is left after the first settling, which the second closes. With
    // 8000 about 4000 is still open after five, so the seam is merged across the gap, and the
    // limit of 1e9 lets that remaining distance pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        ClothGarmentTest::SewnPanels panels(c.gap, false);
        ClothController& cloth = panels.garment.Build();
        Library::SetClothController(&cloth);
        ProgressRecorder progress;
        int settlings = 0;
        // The limit keeps a garment that never finishes from hanging the test. Five settlings of
        // 40 ticks, each with a closing tick, come to 205, well below 400.
        for (int tick = 0; tick < 400 && (cloth.NeedsSettling() || view.settling); ++tick) {
            const bool before = view.settling;
            view.DrawnTick();
            // Counts the change from not settling to settling, so a settling counts once however
            // many ticks it lasts. The opposite change, below, marks its closing tick.
            settlings += !before && view.settling ? 1 : 0;
            if (before && !view.settling) {
                // Each settling closes its progress and the next opens it again from the start.
                EXPECT_EQ(VLProgressManager::GetDepth(), 0);
                // The ticks are counted from 0, so the last of the 40 shows 39 * 100 / 40 = 97 and
                // never 100.
                EXPECT_EQ(progress.shown.back(), (Progress{"Draping", 39 * 100 / 40}));
            }
        }
        EXPECT_EQ(settlings, c.settlings);
        EXPECT_EQ(progress.shown.size(), static_cast<std::size_t>(40 * c.settlings));
        EXPECT_FALSE(view.settling);
        EXPECT_FALSE(cloth.HasUnmergedSeam());
        EXPECT_LT(panels.SeamGap(), c.gapLeft);
        Library::SetClothController(nullptr);
        view.SetSimulation(false);
    }
}

TEST_F(View3DBaseTest, SwitchingTheSimulationOffWhileSettlingClosesTheProgressAndMarksTheSeamsDone)
{
    SetMode(1);
    ClothGarmentTest::SewnPanels panels(20.f, false);
    ClothController& cloth = panels.garment.Build();
    Library::SetClothController(&cloth);
    ProgressRecorder progress;
    // Three of the 40 settling ticks, so the switch-off is sure to fall in the middle.
    for (int tick = 0; tick < 3; ++tick)
        view.DrawnTick();
    ASSERT_TRUE(view.settling);
    ASSERT_EQ(VLProgressManager::GetDepth(), 1);

    view.SetSimulation(false);
    EXPECT_FALSE(view.settling);
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    EXPECT_FALSE(cloth.IsActive());
    // The seam counts as merged although most of the settling ticks never ran: switching off
    // finishes the seams instead of leaving them open for the next start.
    EXPECT_FALSE(cloth.HasUnmergedSeam());
    // Neither the settling nor the switch-off synchronises the 2D editor, so the single entry
    // expected below comes from switching on again.
    EXPECT_TRUE(view.synchronizations.empty());

    // Switching on again synchronises the 2D editor first.
    view.SetSimulation(true);
    EXPECT_TRUE(cloth.IsActive());
    EXPECT_EQ(view.synchronizations, std::vector<int>{1});
}

TEST_F(View3DBaseTest, EscapeStopsASettlingDrapeAtOnceAndNothingElse)
{
    SetMode(1);
    ClothGarmentTest::SewnPanels panels(20.f, false);
    ClothController& cloth = panels.garment.Build();
    Library::SetClothController(&cloth);
    // The same event is sent twice. What changes is the state of the view, so the different
    // results come from the settling and not from the key.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Not settling yet: Escape leaves the simulation on.
    view.OnKeyPress(escape);
    EXPECT_TRUE(cloth.IsActive());
    for (int tick = 0; tick < 3; ++tick)
        view.DrawnTick();
    ASSERT_TRUE(view.settling);
    ASSERT_EQ(VLProgressManager::GetDepth(), 1);

    view.OnKeyPress(escape);
    EXPECT_FALSE(view.settling);
    EXPECT_FALSE(cloth.IsActive());
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    // Once it has stopped, Escape stops nothing more.
    EXPECT_FALSE(VLProgressManager::Stop());
}

TEST_F(View3DBaseTest, AButtonWithANegativeThreadLengthIsQuestionedBeforeTheSimulationStarts)
{
    struct Case
    {
        int answer;
        bool simulating;
    };
    const Case cases[] = {{MessageBoxResult::Yes, true}, {MessageBoxResult::No, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Declared before the controller. Locals are destroyed in reverse order, so the buttons
        // still exist when the controller gives back its holds.
        StubButton plain;
        StubButton negative;
        negative.threadLength = -2.f;
        ClothController cloth;
        // The negative button is in the list twice, yet one question is expected: the user is
        // asked once per start, not once per button. Its count is raised twice as well, once for
        // each entry.
        for (StubButton* button : {&plain, &negative, &negative}) {
            ++button->referCount; // the controller's hold, which it gives back when it goes
            cloth.patterns.push_back(button);
        }
        Library::SetClothController(&cloth);
        // Answers at once with the case's result and keeps the request, so no dialog opens and its
        // text can be checked.
        VeliraTest::RecordingMessageBoxService boxes(c.answer);
        view.synchronizations.clear();

        view.SetSimulation(true);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, "Buttons with negative thread lengths could make the simulation "
                                               "unstable. Do you want to continue?");
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::YesNo);
        EXPECT_EQ(cloth.IsActive(), c.simulating);
        // Refusing leaves the 2D editor alone too, so the question has to come before the
        // synchronisation.
        EXPECT_EQ(view.synchronizations.size(), c.simulating ? 1u : 0u);
        Library::SetClothController(nullptr);
    }
}

TEST_F(View3DBaseTest, APlayingTimeLineAdvancesByTheClockOrByTheTimeStepTimesTheSpeed)
{
    const float timeStep = SimulationProperties::GetActive().timeStep;
    struct Case
    {
        bool realTime;
        qint64 elapsedMilliseconds;
        float expectedStep;
    };
    // In real time, 50 ms at double speed moves the time by 0.05 * 2 = 0.1 s, from 1 to 1.1.
    // Otherwise the clock is ignored, although it still says 50, and the step is the time step
    // times 2.
    const Case cases[] = {{true, 50, 0.1f}, {false, 50, 2.f * timeStep}};
    SetMode(0);
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.AddAnimation(new StubAnimation(0.f, 10.f, false), 0.f, true);
    timeLine.playbackSpeed = 2.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.realTime);
        timeLine.SetActive(true);
        // Both cases start from the same time, well inside the animation's 0 to 10, so that
        // neither reaches the end.
        timeLine.currentTime = 1.f;
        timeLine.realTimePlayback = c.realTime;
        view.playbackMilliseconds = c.elapsedMilliseconds;
        frame.calls.clear();
        view.redraws = 0;
        view.DrawnTick();
        EXPECT_NEAR(timeLine.currentTime, 1.f + c.expectedStep, 1e-5f);
        EXPECT_EQ(frame.calls.front(), "UpdateTimeline");
        EXPECT_FALSE(view.frameDrawn);
        EXPECT_EQ(view.redraws, 1);
    }
}

TEST_F(View3DBaseTest, StatisticsAverageTenTicksWhileTheFrameTimeIsEveryTicksOwn)
{
    SetMode(0);
    Library::GetMainTimeLine().SetActive(false);
    ClothController cloth;
    // An inactive garment is not stepped, so no simulation time goes into the averages.
    cloth.active = false;
    Library::SetClothController(&cloth);

    QString firstAverages;
    for (int tick = 0; tick < 10; ++tick) {
        SCOPED_TRACE(tick);
        // Frame times of 0.01 to 0.10 s add up to 0.55 and so average 0.055; the draw times of 0
        // to 0.009 s average 0.0045. The text shows times multiplied by 10000, hence 550 and 45.
        const double frameTime = 0.01 * (tick + 1);
        view.frameTimes.push_back(frameTime);
        view.drawTime = 0.001 * tick;
        view.DrawnTick();
        // Everything after the frame rate up to the frame's own time.
        const QString averages = view.statisticsText.section(QStringLiteral(" fps "), 1).section(" T ", 0, 0);
        EXPECT_TRUE(view.statisticsText.startsWith("Speed: "));
        EXPECT_TRUE(view.statisticsText.endsWith(" T " + QString::asprintf("%3.0f", frameTime * 10000.0)))
            << view.statisticsText.toStdString();
        // The first tick already writes averages, the next eight must repeat them unchanged, and
        // the tenth replaces them.
        if (tick == 0) {
            firstAverages = averages;
        } else if (tick < 9) {
            EXPECT_EQ(averages, firstAverages);
        } else {
            // Rest time: the mean frame time 0.055 s (nothing was stepped); draw time: the mean 0.0045 s.
            EXPECT_TRUE(averages.endsWith("R 550( 45)")) << averages.toStdString();
        }
    }
    // The samples start again after the tenth tick, so each average covers its own ten ticks.
    EXPECT_EQ(view.sampleCount, 0);
    // Makes sure the text really changed on the tenth tick, which the comparison in the loop can't
    // show by itself.
    EXPECT_FALSE(firstAverages.endsWith("R 550( 45)"));
}

TEST_F(View3DBaseTest, TheRemainingRecordingTimeIsShownInHoursMinutesAndSeconds)
{
    SetMode(0);
    ClothController cloth;
    cloth.active = false;
    Library::SetClothController(&cloth);
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.AddAnimation(new StubAnimation(0.f, 1.f, true), 0.f, true);
    timeLine.SetActive(false);
    timeLine.recording = true;
    const float timeStep = SimulationProperties::GetActive().timeStep;
    timeLine.currentTime = 0.f;
    // 3725 = 1 * 3600 + 2 * 60 + 5, which gives the 1 : 2 : 5 below. The extra half step keeps a
    // small float error from dropping the whole number to 3724.
    timeLine.rangeEnd = 3725.5f * timeStep;
    // The only frame took one second, so the number of steps left is also the number of seconds
    // left.
    view.frameTimes = {1.0};
    view.DrawnTick();
    EXPECT_EQ(view.remainingTimeText, "remain time: 1 : 2 : 5");
}

// Every tick of a recording appends the garment's frame at the time the step reached, with a body
// motion on the time line or without one: the recording ends up with a frame per tick.
TEST_F(View3DBaseTest, EachTickOfARecordingAppendsAFrameOfTheGarment)
{
    SetMode(0);
    const float timeStep = SimulationProperties::GetActive().timeStep;
    for (const bool motion : {false, true}) {
        SCOPED_TRACE(motion);
        ClothController cloth;
        cloth.active = true;
        Library::SetClothController(&cloth);
        AnimationController& timeLine = Library::GetMainTimeLine();
        // The second case must not inherit the time and animations of the first, since the fixture
        // cleans up only after the whole test.
        timeLine.ClearAnimations();
        timeLine.ResetTimeLine();
        if (motion)
            timeLine.AddAnimation(new StubAnimation(0.f, 10.f, true), 0.f, true);
        timeLine.currentTime = 0.f;
        timeLine.recording = true;
        AnimationController& recordingTimeLine = Library::GetRecordingTimeLine();
        auto* recording = new DeformableBodyAnimation(QStringLiteral("Cloth"), static_cast<InteractiveMesh*>(&cloth));
        recordingTimeLine.AddAnimation(recording, 0.f, false);
        // The frame at time 0 is recorded by hand. Five ticks add one each, so six are expected,
        // with frame k at k time steps.
        recordingTimeLine.RecordFrame(0.f);
        for (int tick = 0; tick < 5; ++tick)
            view.DrawnTick();
        ASSERT_EQ(recording->frameTimes.size(), 6u);
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_NEAR(recording->frameTimes[k], static_cast<float>(k) * timeStep, 1e-5f) << k;
        EXPECT_NEAR(recordingTimeLine.currentTime, 5.f * timeStep, 1e-5f);
        // The fixture doesn't touch the recording time line, so the test empties it itself, and
        // only after the last look at the recording it holds.
        recordingTimeLine.ClearAnimations();
        recordingTimeLine.ResetTimeLine();
        timeLine.recording = false;
        Library::SetClothController(nullptr);
    }
}

TEST_F(View3DBaseTest, BatchImagesWaitForTheAvatarSizeMorphAtTheEndOfTheTimeLine)
{
    SetMode(1);
    // An empty garment that simulates.
    ClothController cloth;
    // On from the start, so that finding it off at the end proves that taking the image stopped
    // the simulation.
    cloth.active = true;
    Library::SetClothController(&cloth);
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.SetActive(false);
    // The time line already stands at its end, so the size morph is the one thing the image still
    // waits for.
    timeLine.rangeEnd = timeLine.currentTime = 1.f;

    Transformer3D avatarNode;
    AvatarRoot avatar;
    avatarNode.AddChild(&avatar);
    // The fixture doesn't restore the avatar node, so the test keeps the old one and puts it back
    // before its own local nodes go.
    Transformer3D* previousNode = Library::GetAvatar().GetAvatarNode();
    Library::GetAvatar().SetAvatarNode(&avatarNode);
    avatar.sizeMorphActive = true;
    avatar.sizeMorphFrames = 3.f;

    view.ScheduleBatchImage("/images", 300, 400, 45.f, true, "look", 5, 6);
    // A morph over three frames rebuilds on three ticks; the fourth finds it complete.
    view.DrawnTick();
    view.DrawnTick();
    view.DrawnTick();
    EXPECT_TRUE(frame.batchImages.empty());
    EXPECT_TRUE(avatar.sizeMorphActive);
    EXPECT_TRUE(cloth.IsActive());

    view.DrawnTick();
    EXPECT_FALSE(avatar.sizeMorphActive);
    ASSERT_EQ(frame.batchImages.size(), 1u);
    EXPECT_EQ(frame.batchImages[0].path, "/images");
    EXPECT_EQ(frame.batchImages[0].size, QSize(300, 400));
    // The values arrive in the order they were scheduled, with the flag true turned into 1.
    EXPECT_EQ(frame.batchImages[0].camera, (std::vector<float>{45.f, 1.f, 5.f, 6.f}));
    EXPECT_EQ(frame.batchImages[0].name, "look");
    EXPECT_FALSE(cloth.IsActive());
    Library::GetAvatar().SetAvatarNode(previousNode);
}

TEST_F(View3DBaseTest, PickingACameraMakesItTheViewsOnlyActiveCamera)
{
    Camera* first = view.cameras[0];
    Camera* second = view.CreateCamera(vec3(), vec3(), false, false);
    Camera* third = view.CreateCamera(vec3(), vec3(), false, false);
    // A tool that navigates: it keeps the camera the view hands it.
    struct CameraTool : AvatarWindowAction
    {
        void SetCamera(Camera* newCamera) override { camera = newCamera; }
        Camera* GetCamera() const { return camera; }
        Camera* camera = nullptr;
    };
    auto tool = std::make_unique<CameraTool>();
    CameraTool* cameraTool = tool.get();
    view.currentTool = std::move(tool);
    // A picked camera has no link to the view. It reaches it through this service, so the picks
    // below depend on the view being registered.
    ASSERT_EQ(Services::Get<ViewCameraSwitch>(), &view);

    struct Pick
    {
        Camera* picked;
        Camera* expectedCurrent;
        int expectedRedraws;
    };
    // The expected redraws are running totals. Picking the current camera again adds none, so the
    // totals go 1, 1, 2, 3.
    const Pick picks[] = {{second, second, 1}, {second, second, 1}, {third, third, 2}, {first, first, 3}};
    for (const Pick& pick : picks) {
        pick.picked->PickSelect(vec3(), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);
        EXPECT_EQ(view.GetCurrentCamera(), pick.expectedCurrent);
        EXPECT_EQ(cameraTool->GetCamera(), pick.expectedCurrent);
        for (Camera* camera : view.cameras)
            EXPECT_EQ(camera->isActive, camera == pick.expectedCurrent);
        EXPECT_EQ(view.redraws, pick.expectedRedraws);
    }

    // An imported camera is dropped again and the camera tool goes back to the home camera.
    Camera* imported = view.CreateCamera(vec3(), vec3(), false, true);
    imported->PickSelect(vec3(), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(cameraTool->GetCamera(), imported);
    view.RemoveImportedCameras();
    // The view goes to third, the last camera created without being imported, although first was
    // current before the imported one was picked.
    EXPECT_EQ(view.GetCurrentCamera(), third);
    EXPECT_EQ(cameraTool->GetCamera(), third);
}

// Runs without the fixture, whose own view would still be registered after the inner block ends.
TEST(View3DBase, TheViewIsTheCameraSwitchOnlyWhileItExists)
{
    {
        View3DBaseTestDetail::TestView view;
        EXPECT_EQ(Services::Get<ViewCameraSwitch>(), &view);
    }
    EXPECT_EQ(Services::Get<ViewCameraSwitch>(), nullptr);
    // Without a view a picked camera still becomes active.
    Camera camera;
    // Cleared first, so that the check below sees the effect of the pick and not the starting
    // value.
    camera.isActive = false;
    camera.PickSelect(vec3(), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(camera.isActive);
}

// The labels run from the maximum over the middle to the minimum. With 0 to 10 the middle is 5;
// with strain limits of 1 and 1.25 it is 1.125, shown as 112.5%.
TEST(View3DBaseLegend, PressureLabelsFollowTheUnitAndStrainLabelsArePercent)
{
    StressMapSettings& settings = StressMapSettings::Current();
    // A copy of the program-wide settings, written back at the end so that later tests find them
    // unchanged.
    const StressMapSettings saved = settings;
    settings.stressMinimum = 0.f;
    settings.stressMaximum = 10.f;
    struct Case
    {
        int unit;
        std::array<const char*, 3> labels;
    };
    for (const Case& c :
         {Case{0, {"10.00 kPa", "5.00 kPa", "0.00 kPa"}}, Case{1, {"102.04 gf/cm2", "51.02 gf/cm2", "0.00 gf/cm2"}},
          Case{2, {"75.10 mmHg", "37.55 mmHg", "0.00 mmHg"}}}) {
        // Just the unit changes between the cases. The limits stay at 0 and 10, so the numbers
        // differ by the conversion alone: 10 becomes 102.04 or 75.10.
        settings.pressureUnit = c.unit;
        const std::array<QString, 3> labels = View3DBase::MapLegendLabels(0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(labels[i].toStdString(), c.labels[i]) << c.unit;
    }
    settings.strainMinimum = 1.0f;
    settings.strainMaximum = 1.25f;
    const std::array<QString, 3> strain = View3DBase::MapLegendLabels(1);
    EXPECT_EQ(strain[0].toStdString(), "125.0%");
    EXPECT_EQ(strain[1].toStdString(), "112.5%");
    EXPECT_EQ(strain[2].toStdString(), "100.0%");
    settings = saved;
}
