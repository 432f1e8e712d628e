#pragma once

#include <QtCore/QString>

namespace Velira {

// Box types understood by the program's message box.
namespace MessageBoxType {
inline constexpr int Information = 0;
inline constexpr int InformationOnce = 1; // OK and "Do not show again"
inline constexpr int WarningReport = 2;   // REPORT and OK
inline constexpr int YesNo = 3;
inline constexpr int YesNoCancel = 4;
inline constexpr int YesNoOnce = 5; // YES/NO and "Do not show again"
inline constexpr int OverwriteSaveAsNoCancel = 7;
inline constexpr int SaveAsNoCancel = 8;
inline constexpr int ProblemReport = 9;  // OK, CANCEL and a description field
inline constexpr int ReportAndQuit = 10; // "Report and Quit", CANCEL
inline constexpr int OpenPalette = 11;
inline constexpr int CopyToCustomPalette = 12;
inline constexpr int ResetCustomPalette = 13;
inline constexpr int WarningYesCancel = 14;
} // namespace MessageBoxType

// Results a box returns, set by the button the user clicked.
namespace MessageBoxResult {
inline constexpr int Ok = 0; // also "YES"
inline constexpr int Yes = 0;
inline constexpr int No = 1;
inline constexpr int Cancel = 2;
inline constexpr int Overwrite = 3;
inline constexpr int SaveAs = 4;
inline constexpr int New = 5;
inline constexpr int Add = 6;
inline constexpr int Reset = 7;
} // namespace MessageBoxResult

// The result a box of the given type keeps when it is closed without a button.
int InitialMessageBoxResult(int boxType);

// Settings store and value that remember a ticked "Do not show again" box.
inline constexpr const char* kMessageBoxSettingsStore = "messagebox";
inline constexpr int kMessageBoxDoNotShowAgain = 2;

// Everything a box needs to be built: the plain form carries text, type and key; the coded form
// also carries the error code and the log that go into a problem report. The text shows as it is,
// every character as written: a name or a value quoted from a user's file may hold markup, which
// must not turn into headings or links. Only a box whose whole text is the program's own may ask
// for rich text (its line breaks written as "<br>").
struct MessageBoxRequest
{
    QString text;
    Qt::TextFormat format = Qt::PlainText;
    int boxType = MessageBoxType::Information;
    QString key;
    bool coded = false;
    QString code;
    QString log;
};

// How engine code reaches the user's screen. The engine never builds a dialog itself: the user
// interface installs an implementation that shows the program's modal message box, and tests
// install one that records what would have been shown.
class MessageBoxService
{
public:
    virtual ~MessageBoxService();

    // Shows the box modally and returns its result.
    virtual int Run(const MessageBoxRequest& request) = 0;

    // Ends the program after a fatal error box: asks the main event loop to quit and blocks the
    // calling thread for a short while so that the quit request is taken up first.
    virtual void RequestProgramEnd();
};

// Installs the service used by every message helper (not owned; nullptr restores the default,
// which writes the box to the log with qWarning and returns the box's initial result). Returns the
// previously installed service, or nullptr when the default was in use.
MessageBoxService* InstallMessageBoxService(MessageBoxService* service);

// The service in use: the installed one, or the logging default.
MessageBoxService& GetMessageBoxService();

} // namespace Velira
