#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantList>

#include <functional>
#include <utility>

namespace Velira {

// The 3D view draws nothing while it is off; an open progress that pauses the views switches it
// off.
inline bool View3DDrawingEnabled = true;

// What the progress reporting needs of the screen: the bar over the main window, the keyboard
// focus and the event loop. The user interface implements it and fills its service slot; without
// it progress shows nowhere.
class IProgressDisplay
{
public:
    virtual ~IProgressDisplay();

    // Remembers the widget that has the keyboard focus now, replacing one remembered before.
    virtual void RememberFocus() = 0;
    // Gives the focus back to the remembered widget (activating its window) and forgets it.
    virtual void RestoreFocus() = 0;
    // Makes the bar when there is none, and shows it.
    virtual void ShowBar() = 0;
    virtual bool HasBar() const = 0;
    // The bar shows the text and the percentage, or the percentage alone.
    virtual void SetBarProgress(const QString& text, int percentage) = 0;
    virtual void SetBarProgress(int percentage) = 0;
    // Hides and deletes the bar.
    virtual void RemoveBar() = 0;
    // Forgets the remembered focus widget without touching the focus.
    virtual void ForgetFocus() = 0;
    // Runs the pending events except user input (painting and timers run; input stays queued).
    virtual void ProcessEvents() = 0;
};

// Progress reporting of long operations, nested: a loader that calls other loaders reports into
// the same bar. Callers bracket their work with StartProgress and EndProgress (on success and
// failure alike) and report with SetProgress. The outermost level opened with pause stops the 3D
// view's update timer and switches the views' background drawing off; the end that closes the
// outermost level puts both back as they were at its start, removes the bar and gives the focus
// back. Everything runs on the GUI thread.
class VLProgressManager
{
public:
    // Reports to a test's handler as well as the bar.
    using Handler = std::function<void(const QString& text, int percentage)>;

    // Opens a level. Every caller pauses except the simulation's settling sequence, which runs
    // inside the 3D view's tick and must keep the timer running.
    static void StartProgress(bool pause);
    // Percentages above 100 count as 100. While a paused progress is open, pending events (without
    // user input) run at every report, so that the bar stays painted.
    static void SetProgress(const QString& text, int percentage);
    static void SetProgress(int percentage);
    // Closes the innermost level (and forgets its stop action); nothing when none is open.
    static void EndProgress();
    // How the innermost open level's work stops before it is done, for a work that can (the
    // simulation's settling sequence); Escape on the bar, or in the 2D or 3D window while the level
    // is open, asks for it.
    static void SetStopAction(std::function<void()> stop);
    // Runs the stop action of the innermost open level that has one; false when none has.
    static bool Stop();
    // Forgets every level at once and removes the bar without restoring the timer or the drawing
    // flag (for a display that went out of step).
    static void Reset();
    static bool HasProgressBar();
    // Open levels; 0 when no progress is open.
    static int GetDepth();

    // Returns the handler that was installed before.
    static Handler InstallHandler(Handler handler) { return std::exchange(CurrentHandler(), std::move(handler)); }

    // A load has finished (flag set) or started again; the notice popup reads it.
    static void FinishNotice(bool finished);

    // Bar mode (the mode the program starts in): a progress shows the bar. Notice mode: the next
    // progress shows the notice popup instead, which lists the maker's notices of the notice source
    // while the work runs; the popup puts the manager back in bar mode when it goes.
    static void SetBarMode(bool barMode);
    static bool IsBarMode();
    // The notices list the start-up object keeps; null before the web service answered.
    static void SetNoticeSource(const QVariantList* notices);
    static const QVariantList* GetNoticeSource();

private:
    static Handler& CurrentHandler()
    {
        static Handler handler;
        return handler;
    }
};

} // namespace Velira
