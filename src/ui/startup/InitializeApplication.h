#pragma once

#include "ui/startup/HttpQtInterface.h"
#include "ui/startup/InitializeInterface.h"
#include "ui/startup/OpenGlProbe.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

#include <functional>

class QFrame;
class QVBoxLayout;
class TitleFrame;
class VeliraRuzivodi;

namespace Velira {

class HttpQt;
class HttpsQt;
class LocalPeer;
class PreviewNoticeFeedback;
class SplashWidget;
class SystemInformation;

// The start-up object: takes the program from an empty event loop to a shown main window. It fills
// the version record, checks OpenGL, names the application, reads the command line, hands it to an
// already running instance (and ends) or lets the command-line gate decide, installs style, font and
// theme, checks the asset folder, offers the graphic options, asks the web service for updates and
// notices, and on its initialisation timer builds the title frame, the main window and the progress
// display, closes the splash and starts the 3D view's tick. Then it stays as what the main window
// ends the program through.
class InitializeApplication : public QObject, public InitializeInterface, public HttpQtInterface
{
    Q_OBJECT
public:
    // How long a later start waits for the running instance to take its command line.
    static constexpr int kHandOverTimeout = 5000;
    static constexpr int kInitializeInterval = 500;
    // What the program's process ends with when start-up stops: a command line it does not carry
    // out (refused, or not handed over to the running program), and a graphics driver it cannot
    // draw with. A script that started it reads which.
    static constexpr int kExitCommandLineRefused = 2;
    static constexpr int kExitNoOpenGl = 1;

    // What the command-line gate decides.
    enum class Gate
    {
        Refused,
        Accepted,
        // An automatic run: the start-up dialogs close themselves; with Unattended every message box
        // does too.
        AutomaticRun,
        UnattendedRun
    };

    InitializeApplication(int argc, char** argv, LocalPeer& peer, SplashWidget* splash, QObject* parent = nullptr);
    ~InitializeApplication() override;

    // Runs the set-up; the splash calls it once, right after making the object.
    void Start();

    // The command line: every argument, the program path first (an empty one included).
    static QStringList ReadCommandLine(int argc, char** argv);
    // Whether start-up takes the command line, and when it does not, why, a sentence for the user.
    static Gate CheckCommandLine(const QStringList& entries, QString* refusal = nullptr);

    static void ChooseApplicationFont();
    static bool IsFontFamilyInstalled(const QString& family);

    // Ends the program: closes the splash, schedules this object's deletion and ends the event loop.
    void QuitApplication() override;

    void RequestVersionCheck();
    void RequestNotices();
    void CancelRequests();

    void OnVersionCheckReply(const QVariantMap& reply) override;
    void OnNoticeReply(const QVariantList& reply) override;
    void OnRequestError(const QString& text, int kind, int flag) override;
    void OnConnectFailed(int kind, int flag) override;
    void OnReplyTimeout(int kind, int flag) override;

    bool IsAutomaticRun() const { return automaticRun; }
    const QTimer& GetInitializeTimer() const { return initializeTimer; }
    // Out of line: the guarded pointers need the complete classes.
    HttpsQt* GetRunningHttps() const;
    HttpQt* GetRunningHttp() const;
    TitleFrame* GetTitleFrame() const;
    VeliraRuzivodi* GetMainWindow() const;
    bool HasQuit() const { return quitRequested; }
    // What the process ends with once the event loop has ended: 0 unless start-up stopped on a
    // failure.
    int GetExitCode() const { return exitCode; }

    // What the set-up asks of the graphics driver; tests give their own answer.
    std::function<OpenGlSupport()> probeOpenGl = ProbeOpenGl;
    // How the event loop ends, with GetExitCode(); tests watch it instead.
    std::function<void()> endEventLoop;
    // How long a later start waits for each step of its hand-over; tests shorten it.
    int handOverTimeout = kHandOverTimeout;

public slots:
    void OnInitializeTimer();

private:
    void SetUp();
    // Says why the command line is not carried out, and ends the program with the code for it.
    void RefuseCommandLine(const QString& refusal);
    bool CheckOpenGl();
    void CheckAssetFolder();
    void OfferGraphicOptions();
    void StartInitializeTimer();
    // Hands the command line to the running instance, or says why it could not.
    void HandOver(const QStringList& entries);
    // Pages the web service names: opened only when the user agrees, and only pages of the
    // service.
    void OfferPage(const QString& address);

    int argc = 0;
    char** argv = nullptr;
    LocalPeer& peer;
    QPointer<SplashWidget> splash;
    QStringList commandLine;
    QPointer<HttpsQt> runningHttps;
    QPointer<HttpQt> runningHttp;
    int retryCount = 0;
    SystemInformation* systemInformation = nullptr;
    QPointer<PreviewNoticeFeedback> previewNotice;
    QTimer initializeTimer;
    bool automaticRun = false;
    bool initialized = false;
    bool quitRequested = false;
    int exitCode = 0;
    QPointer<TitleFrame> titleFrame;
    QPointer<VeliraRuzivodi> mainWindow;
};

// Fills the program's version record with this build's numbers and product name.
void FillProgramVersion();

} // namespace Velira
