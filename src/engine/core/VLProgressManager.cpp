/*
 * Keeps the stack of open progress levels and passes their reports to the display and to an
 * installed handler. StartProgress pushes a level and EndProgress pops it; only the outermost pair
 * saves and restores the 3D view's timer and drawing flag, whatever nested levels ask for. All
 * calls share one State object without a lock, so they belong on a single thread. The display and
 * the main frame are looked up again at each use, and either may be absent.
 */
#include "engine/core/VLProgressManager.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"

#include <deque>

namespace Velira {

IProgressDisplay::~IProgressDisplay() = default;

namespace VLProgressManagerDetail {

// One open level: what the outermost start found (only its values are ever restored).
struct ProgressBarStatus
{
    bool timerWasActive = true;
    bool pauseRequested = false;
    bool backgroundDrawEnabled = true;
};

struct State
{
    std::deque<ProgressBarStatus> statuses;
    // The outermost level's flags, from its start to the end that closes it.
    ProgressBarStatus current;
    // The outermost start found a main frame and took its flags: its end restores them.
    bool captured = false;
    // FinishNotice, SetBarMode and SetNoticeSource write the notice fields, which Reset leaves as
    // they are.
    bool loadFinished = false;
    // The stop action of the level at stopDepth (the count of levels open when it was set).
    std::function<void()> stopAction;
    std::size_t stopDepth = 0;
    bool barMode = true;
    const QVariantList* noticeSource = nullptr;
};

State& GetState()
{
    static State state;
    return state;
}

} // namespace VLProgressManagerDetail

void VLProgressManager::StartProgress(bool pause)
{
    VLProgressManagerDetail::State& state = VLProgressManagerDetail::GetState();
    IProgressDisplay* display = Services::Get<IProgressDisplay>();
    if (display != nullptr)
        display->RememberFocus();
    const bool outermost = state.statuses.empty();
    // Saves the flags in force before this level, so it must come before they are overwritten
    // below; EndProgress puts them back from here.
    state.statuses.push_back(state.current);
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    if (outermost && mainFrame != nullptr) {
        state.captured = true;
        state.current.pauseRequested = pause;
        // Both values are read before the pause changes them; read afterwards, they would make the
        // closing end leave the view stopped.
        state.current.backgroundDrawEnabled = View3DDrawingEnabled;
        state.current.timerWasActive = mainFrame->IsView3DTimerActive();
        if (pause) {
            mainFrame->SetView3DTimerRunning(false);
            View3DDrawingEnabled = false;
        }
    }
    if (display != nullptr) {
        // Without a main frame a bar that exists is shown, but none is made.
        if (mainFrame != nullptr || display->HasBar())
            display->ShowBar();
        display->ProcessEvents();
    }
}

void VLProgressManager::SetProgress(const QString& text, int percentage)
{
    if (percentage > 100)
        percentage = 100;
    // The handler gets the capped percentage, and gets it even when there is no display or bar.
    // Negative values pass through unchanged.
    if (Handler& handler = CurrentHandler())
        handler(text, percentage);
    IProgressDisplay* display = Services::Get<IProgressDisplay>();
    if (display == nullptr || !display->HasBar())
        return;
    display->SetBarProgress(text, percentage);
    // This is the outermost level's flag: a nested StartProgress(true) inside an unpaused level
    // does not make reports run events.
    if (VLProgressManagerDetail::GetState().current.pauseRequested && Services::Get<MainFrameBase>() != nullptr)
        display->ProcessEvents();
}

void VLProgressManager::SetProgress(int percentage)
{
    if (percentage > 100)
        percentage = 100;
    IProgressDisplay* display = Services::Get<IProgressDisplay>();
    if (display == nullptr || !display->HasBar())
        return;
    display->SetBarProgress(percentage);
    if (VLProgressManagerDetail::GetState().current.pauseRequested && Services::Get<MainFrameBase>() != nullptr)
        display->ProcessEvents();
}

void VLProgressManager::EndProgress()
{
    VLProgressManagerDetail::State& state = VLProgressManagerDetail::GetState();
    if (state.statuses.empty())
        return;
    IProgressDisplay* display = Services::Get<IProgressDisplay>();
    // Tested before the pop, while the closing level still counts: a size of 1 means that the
    // outermost one ends. The captured values must also be used before current is replaced below.
    if (state.statuses.size() == 1) {
        // The outermost level closes: timer and drawing as they were when it began.
        if (state.captured) {
            if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
                mainFrame->SetView3DTimerRunning(state.current.timerWasActive);
            View3DDrawingEnabled = state.current.backgroundDrawEnabled;
            state.captured = false;
        }
        if (display != nullptr && display->HasBar())
            display->RemoveBar();
    }
    state.current = state.statuses.back();
    state.statuses.pop_back();
    // An action set at depth 2 survives the end of a level at depth 3, which leaves 2 open, and
    // goes when its own level ends and leaves 1.
    if (state.statuses.size() < state.stopDepth)
        state.stopAction = nullptr;
    if (display != nullptr)
        display->RestoreFocus();
}

void VLProgressManager::SetStopAction(std::function<void()> stop)
{
    VLProgressManagerDetail::State& state = VLProgressManagerDetail::GetState();
    if (state.statuses.empty())
        return;
    // An empty function takes the action away, as Stop then finds nothing to run.
    state.stopAction = std::move(stop);
    state.stopDepth = state.statuses.size();
}

bool VLProgressManager::Stop()
{
    VLProgressManagerDetail::State& state = VLProgressManagerDetail::GetState();
    if (!state.stopAction)
        return false;
    // The action ends its level, which forgets it: it runs from a copy.
    const std::function<void()> stop = state.stopAction;
    // True tells that an action ran, not that the work has ended; an action that leaves its level
    // open stays set and runs again at the next call.
    stop();
    return true;
}

void VLProgressManager::Reset()
{
    VLProgressManagerDetail::State& state = VLProgressManagerDetail::GetState();
    state.current = VLProgressManagerDetail::ProgressBarStatus();
    // Callers that are still inside their work may call EndProgress later; it finds no level and
    // does nothing.
    state.statuses.clear();
    state.captured = false;
    state.stopAction = nullptr;
    if (IProgressDisplay* display = Services::Get<IProgressDisplay>()) {
        display->ForgetFocus();
        if (display->HasBar())
            display->RemoveBar();
    }
}

bool VLProgressManager::HasProgressBar()
{
    // Tells of the bar, not of the levels: a level can be open while no bar exists.
    const IProgressDisplay* display = Services::Get<IProgressDisplay>();
    return display != nullptr && display->HasBar();
}

int VLProgressManager::GetDepth()
{
    return static_cast<int>(VLProgressManagerDetail::GetState().statuses.size());
}

void VLProgressManager::FinishNotice(bool finished)
{
    VLProgressManagerDetail::GetState().loadFinished = finished;
}

void VLProgressManager::SetBarMode(bool barMode)
{
    VLProgressManagerDetail::GetState().barMode = barMode;
}

bool VLProgressManager::IsBarMode()
{
    return VLProgressManagerDetail::GetState().barMode;
}

void VLProgressManager::SetNoticeSource(const QVariantList* notices)
{
    // Only the pointer is kept, so the list must outlive its use here or be replaced by null
    // first.
    VLProgressManagerDetail::GetState().noticeSource = notices;
}

const QVariantList* VLProgressManager::GetNoticeSource()
{
    return VLProgressManagerDetail::GetState().noticeSource;
}

} // namespace Velira
