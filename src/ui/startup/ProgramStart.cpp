#include "ui/startup/ProgramStart.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/LanguageSetting.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/wiring/EngineWiring.h"
#include "platform/screen/DisplayLoss.h"
#include "ui/startup/Translators.h"

#include <QtCore/QCoreApplication>

namespace Velira {

ProgramStart::ProgramStart(int argc, char** argv, LocalPeer& peer)
{
    QCoreApplication::addLibraryPath(GetProgramFolderPath() + QStringLiteral("plugins"));
    const int language = ReadLanguageSetting(QLatin1String(ProgramVersion::ProductFullName));
    // Qt's own texts (standard buttons, the file dialog) follow only when the program's own are
    // there: else the whole program stays English.
    if (InstallTranslators(language, GetProgramFolderPath() + QStringLiteral("Language"), interfaceTexts,
                           engineTexts) > 0)
        InstallQtTranslator(language, qtTexts);
    WireEngine();
    // The wiring made the element library; a display lost from here on ends the program quietly.
    EndQuietlyWhenTheDisplayGoesAway();
    previousMessageBoxes = InstallMessageBoxService(&messageBoxes);
    splash = new SplashWidget(argc, argv, peer);
    splash->show();
}

ProgramStart::~ProgramStart()
{
    InstallMessageBoxService(previousMessageBoxes);
    delete splash;
}

} // namespace Velira
