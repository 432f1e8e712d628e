#pragma once

#include <QtCore/QString>

#include <functional>
#include <utility>

namespace Velira {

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

private:
    static Handler& CurrentHandler()
    {
        static Handler handler;
        return handler;
    }
};

} // namespace Velira
