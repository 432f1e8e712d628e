#pragma once

namespace Velira {

// The engine side of the 2D pattern window as the engine reaches it through the main frame
// (MainFrameBase::GetView2D). The 2D window's scene implements it.
class View2DBase
{
public:
    virtual ~View2DBase() = default;

    // Schedules a repaint of the 2D window.
    virtual void Redraw() = 0;
    // Deletes what is selected in the 2D window.
    virtual void DeleteSelection() {}
    // Starts (a running timer goes on) or stops the window's repeating 15 ms timer.
    virtual void RunTimer(bool /*run*/) {}
};

} // namespace Velira
