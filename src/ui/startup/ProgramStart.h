#pragma once

#include "ui/startup/DialogMessageBox.h"
#include "ui/startup/KeyRepeatFilter.h"
#include "ui/startup/SplashWidget.h"

#include <QtCore/QPointer>
#include <QtCore/QTranslator>

namespace Velira {

class LocalPeer;
class MessageBoxService;

// What the program sets up once its application object exists and before the event loop runs: the
// plug-in folder, the translators of the stored language, the engine as the program wires it, the
// program's message boxes, the filter that keeps a held key's repeats in the window it was pressed
// in, and the splash, which hands over to the start-up object. Lives while the event loop runs; at
// its end the message boxes go back to the service there was before.
class ProgramStart
{
public:
    // argv stays valid while this object lives: the splash reads the command line from it later.
    ProgramStart(int argc, char** argv, LocalPeer& peer);
    ~ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    // Null once the splash has closed.
    SplashWidget* GetSplash() const { return splash; }

private:
    QTranslator interfaceTexts;
    QTranslator engineTexts;
    QTranslator qtTexts;
    DialogMessageBoxService messageBoxes;
    MessageBoxService* previousMessageBoxes = nullptr;
    KeyRepeatFilter keyRepeats;
    QPointer<SplashWidget> splash; // deletes itself when the start-up is over
};

} // namespace Velira
