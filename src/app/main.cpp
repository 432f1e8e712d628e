// The program: one instance per user, with crash reports, then the start-up, which shows the splash
// and builds the main window from within the event loop.
#include "ui/startup/CrashHandleService.h"
#include "ui/startup/ProgramStart.h"
#include "ui/startup/VLSingleApplication.h"

int main(int argc, char** argv)
{
    using namespace Velira;
    // One group of shared OpenGL objects for every window, also for a view whose dock floats out
    // of the main window: the attribute counts only before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    VLSingleApplication application(argc, argv);
    // Crashes from here on leave a report; the service lives as long as the process.
    static CrashHandleService crashHandling;
    SetCrashHandleService(&crashHandling);

    const ProgramStart start(argc, argv, application.GetPeer());
    return QApplication::exec();
}
