#include "engine/core/VLProgressManager.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"

namespace Velira {

namespace VLProgressManagerDetail {

struct State
{
    int depth = 0;
    bool suspended = false;
    bool drawingBefore = true;
    bool loadFinished = false;
};

State& GetState()
{
    static State state;
    return state;
}

} // namespace VLProgressManagerDetail

void VLProgressManager::StartProgress(bool suspend)
{
    VLProgressManagerDetail::State& state = VLProgressManagerDetail::GetState();
    if (state.depth++ > 0 || !suspend)
        return;
    state.suspended = true;
    state.drawingBefore = View3DDrawingEnabled;
    View3DDrawingEnabled = false;
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->SetView3DTimerRunning(false);
}

void VLProgressManager::EndProgress()
{
    VLProgressManagerDetail::State& state = VLProgressManagerDetail::GetState();
    if (state.depth == 0 || --state.depth > 0 || !state.suspended)
        return;
    state.suspended = false;
    View3DDrawingEnabled = state.drawingBefore;
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->SetView3DTimerRunning(true);
}

int VLProgressManager::GetDepth()
{
    return VLProgressManagerDetail::GetState().depth;
}

void VLProgressManager::FinishNotice(bool finished)
{
    VLProgressManagerDetail::GetState().loadFinished = finished;
}

bool VLProgressManager::IsLoadFinished()
{
    return VLProgressManagerDetail::GetState().loadFinished;
}

} // namespace Velira
