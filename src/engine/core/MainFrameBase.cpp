/*
 * Gives the base's null thumbnail and builds the timer helpers on virtual hooks, so a main
 * window's overrides take effect through them.
 */
#include "engine/core/MainFrameBase.h"

namespace Velira {

MainFrameBase::~MainFrameBase() = default;

QImage MainFrameBase::GrabThumbnail(int /*width*/, int /*height*/)
{
    return QImage();
}

void MainFrameBase::SetView3DTimerRunning(bool running)
{
    if (running)
        StartView3DTimer();
    else
        StopView3DTimer();
}

void MainFrameBase::SuspendView3DTimer()
{
    ReleaseViewInteraction();
    StopView3DTimer();
}

} // namespace Velira
