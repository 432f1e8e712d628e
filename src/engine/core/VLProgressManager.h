#pragma once

#include <QtCore/QString>

#include <functional>
#include <utility>

namespace Velira {

// The 3D view draws nothing while it is off; an open progress display that suspends the view
// switches it off.
inline bool View3DDrawingEnabled = true;

// Progress reporting from engine code. The main window installs the handler that shows the bar
// or the notice popup; without one, reports go nowhere.
class VLProgressManager
{
public:
    using Handler = std::function<void(const QString& text, int percentage)>;

    static void SetProgress(const QString& text, int percentage)
    {
        if (percentage > 100)
            percentage = 100;
        if (Handler& handler = CurrentHandler())
            handler(text, percentage);
    }

    // Returns the handler that was installed before.
    static Handler InstallHandler(Handler handler) { return std::exchange(CurrentHandler(), std::move(handler)); }

    // Opens a progress level, nested in any open one. The outermost level opened with suspend stops
    // the 3D view's timer (through the main frame) and switches 3D drawing off until it ends.
    static void StartProgress(bool suspend);
    // Closes the innermost level; closing the outermost puts timer and drawing back as they were.
    // Nothing when no level is open.
    static void EndProgress();
    // Open levels; 0 when no progress is shown.
    static int GetDepth();
    // A load has finished (flag set) or started again; the notice popup reads it.
    static void FinishNotice(bool finished);
    static bool IsLoadFinished();

private:
    static Handler& CurrentHandler()
    {
        static Handler handler;
        return handler;
    }
};

} // namespace Velira
