// The program: one instance per user, with crash reports, its translations, the splash and the
// event loop; the splash hands over to the start-up object, which builds the main window.
#include "engine/core/MessageBoxService.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/LanguageSetting.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/startup/CrashHandleService.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/startup/SplashWidget.h"
#include "ui/startup/Translators.h"
#include "ui/startup/VLSingleApplication.h"

#include <QtCore/QTranslator>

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

    QCoreApplication::addLibraryPath(GetProgramFolderPath() + QStringLiteral("plugins"));
    QTranslator interfaceTexts;
    QTranslator engineTexts;
    InstallTranslators(ReadLanguageSetting(QLatin1String(ProgramVersion::ProductFullName)),
                       GetProgramFolderPath() + QStringLiteral("Language"), interfaceTexts, engineTexts);

    WireEngine();
    DialogMessageBoxService messageBoxes;
    InstallMessageBoxService(&messageBoxes);

    // The start-up object closes the splash and schedules its deletion.
    auto* splash = new SplashWidget(argc, argv, application.GetPeer());
    splash->show();
    const int result = QApplication::exec();
    InstallMessageBoxService(nullptr);
    return result;
}
