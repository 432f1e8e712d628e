/*
 * Takes the program from its command line to its main window, in steps driven by the event loop.
 * SetUp checks OpenGL, hands the command line to a running program or judges it itself, prepares
 * style and font, and sends the version check. That reply or its failure leads on to the notices,
 * and these to a one-shot timer whose handler builds the window. Wherever start-up ends early,
 * QuitApplication ends the event loop with exitCode, which must be set before the call. The
 * automaticRun and UnattendedMode flags decide which dialogs wait for a person.
 */
#include "ui/startup/InitializeApplication.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/ServiceAddress.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogGraphicOption.h"
#include "ui/dialogs/PreviewNoticeFeedback.h"
#include "ui/mainwindow/ApplicationStyleSheet.h"
#include "ui/mainwindow/HandedOverCommandLine.h"
#include "ui/mainwindow/LaunchTokens.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/UnattendedMode.h"
#include "ui/mainwindow/VLStyle.h"
#include "ui/mainwindow/VLTitleBar.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/startup/CheckToUpdate.h"
#include "ui/startup/CrashHandleService.h"
#include "ui/startup/HttpQt.h"
#include "ui/startup/HttpsQt.h"
#include "ui/startup/LocalPeer.h"
#include "ui/startup/SendDefaultDataToServer.h"
#include "ui/startup/SplashWidget.h"
#include "ui/startup/SystemInformation.h"
#include "ui/startup/VLSingleApplication.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLProgressBar.h"
#include "ui/wiring/UiWiring.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

namespace Velira {

namespace detail_initialize {

const char* const kNoOpenGl = "Your graphic card driver does not support for OpenGL 1.3 or above. Please update the "
                              "graphic card driver to the latest version.";
const char* const kNoAssets = "The Asset folder does not exist. Please confirm that installation was completed "
                              "properly. The Asset folder is needed for the program to run properly.";

bool IsExistingFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

} // namespace detail_initialize

// Must run before anything reads the version: the font choice opens its settings under the product
// name, and the version check sends the version string.
void FillProgramVersion()
{
    VersionInfo& version = GetVersionInfo();
    version.productCode = ProgramVersion::ProductCode;
    version.major = ProgramVersion::Major;
    version.minor = ProgramVersion::Minor;
    version.patch = ProgramVersion::Patch;
    version.build = ProgramVersion::Build;
    version.productFullName = QLatin1String(ProgramVersion::ProductFullName);
}

InitializeApplication::InitializeApplication(int argumentCount, char** argumentVector, LocalPeer& localPeer,
                                             SplashWidget* splashWidget, QObject* parent)
    : QObject(parent), argc(argumentCount), argv(argumentVector), peer(localPeer), splash(splashWidget)
{
    FillProgramVersion();
    initializeTimer.setSingleShot(true);
    initializeTimer.setInterval(kInitializeInterval);
    connect(&initializeTimer, &QTimer::timeout, this, &InitializeApplication::OnInitializeTimer);
    retryCount = 0;
    automaticRun = false;
    UnattendedMode = false;
    // A quit event ends the loop with code 0, so any other code has to go through exit().
    endEventLoop = [this] {
        if (exitCode != 0) {
            QCoreApplication::exit(exitCode);
            return;
        }
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    };
}

// The notice source points into the system information and is withdrawn only if it is still the
// one set here. The preview notice has no parent, so it is deleted by hand; the main window sits
// inside titleFrame and goes with it.
InitializeApplication::~InitializeApplication()
{
    if (systemInformation != nullptr && VLProgressManager::GetNoticeSource() == &systemInformation->GetNotices())
        VLProgressManager::SetNoticeSource(nullptr);
    delete previewNotice;
    CancelRequests();
    if (titleFrame != nullptr)
        titleFrame->deleteLater();
}

// Null when no version check is under way, because CancelRequests clears the pointer.
HttpsQt* InitializeApplication::GetRunningHttps() const
{
    return runningHttps;
}

HttpQt* InitializeApplication::GetRunningHttp() const
{
    return runningHttp;
}

TitleFrame* InitializeApplication::GetTitleFrame() const
{
    return titleFrame;
}

VeliraRuzivodi* InitializeApplication::GetMainWindow() const
{
    return mainWindow;
}

void InitializeApplication::Start()
{
    SetUp();
}

// Stops at the first null pointer or at count, whichever comes first. An empty argument stays in
// the list as an empty entry, which SetUp looks for.
QStringList InitializeApplication::ReadCommandLine(int count, char** vector)
{
    QStringList entries;
    for (int i = 0; i < count && vector != nullptr && vector[i] != nullptr; ++i)
        entries.push_back(QString::fromLocal8Bit(vector[i]));
    return entries;
}

// Sorts a command line by its length and first options, and the order of the branches matters:
// test runs first, then token starts, then bare starts, and whatever is left is judged as files to
// open. The refusal text is written only for Gate::Refused, and the pointer may be null.
InitializeApplication::Gate InitializeApplication::CheckCommandLine(const QStringList& entries, QString* refusal)
{
    using detail_initialize::IsExistingFile;
    const qsizetype n = entries.size();
    // Reads past the end as an empty string, so the tests below need no length check of their own.
    const auto at = [&entries](qsizetype i) { return i < entries.size() ? entries[i] : QString(); };
    const bool token = n >= 3 && (IsLaunchToken(at(1)) || at(1) == QLatin1String("-View_Shadow"));
    const auto refused = [refusal](const QString& why) {
        if (refusal != nullptr)
            *refusal = why;
        return Gate::Refused;
    };
    if (n >= 5 && at(1) == QLatin1String("-Test") &&
        (at(2) == QLatin1String("-Install") || at(2) == QLatin1String("-Open") || at(2) == QLatin1String("-UI"))) {
        // The counts include the program path: "-Open" needs exactly six entries with an existing
        // file last, "-UI" exactly seven. A "-Test" line that misses its count skips the other
        // branches and goes to CheckOwnStart at the end.
        const bool open = at(2) == QLatin1String("-Open") && n == 6 && IsExistingFile(at(5));
        const bool ui = at(2) == QLatin1String("-UI") && n == 7;
        if (open || ui || at(2) == QLatin1String("-Install"))
            return Gate::UnattendedRun;
    } else if (n == 4 && at(1) == QLatin1String("-Open_test") && at(2) == QLatin1String("-crashed") &&
               IsExistingFile(at(3))) {
        return Gate::AutomaticRun;
    } else if (token) {
        static const QStringList kOptions = {QStringLiteral("-o"), QStringLiteral("-i"), QStringLiteral("-Load_Avatar"),
                                             QStringLiteral("-Load_Cloth"), QStringLiteral("-Save_Image")};
        // With three entries the one after the token may be anything. From four on it must be a
        // listed option, so a token followed by "-x 1" is refused with "-x" named; "-View_Shadow"
        // is free of this check.
        if (n == 3 || at(1) == QLatin1String("-View_Shadow") || kOptions.contains(at(2)))
            return Gate::Accepted;
        return refused(tr("The program's command line is not carried out: %1")
                           .arg(tr("\"%1\" is not an option the program takes after \"%2\".").arg(at(2), at(1))));
    } else if (n <= 2 && (n < 2 || VeliraRuzivodi::IsLaunchArgument(at(1)))) {
        // A single argument that is not a launch argument does not end here but is judged as a
        // file below.
        return Gate::Accepted;
    }
    // What is left names files to open, as a later start's command line does, and is taken as a
    // later start's is: the first file opens and the window says how many did not. Too many files,
    // an option the program does not know and a test option whose arguments are not its own are
    // refused in words.
    const HandedOverCommandLine::Checked files = HandedOverCommandLine::CheckOwnStart(entries);
    return files.refusal.isEmpty() ? Gate::Accepted : refused(files.refusal);
}

// QFont takes a family that is not installed without complaint and substitutes another, so the
// installed list is searched for the exact name.
bool InitializeApplication::IsFontFamilyInstalled(const QString& family)
{
    const QStringList families = QFontDatabase::families();
    for (const QString& installed : families) {
        if (QString::compare(installed, family, Qt::CaseSensitive) == 0)
            return true;
    }
    return false;
}

void InitializeApplication::ChooseApplicationFont()
{
    const QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
    const QString language = store.value(QStringLiteral("menu_Setting/menuLanguage/check/type")).toString();
    QStringList candidates;
    // A missing setting reads as an empty string and so takes Tahoma. The first installed
    // candidate wins; with none installed, the default font keeps its family and gets only the
    // size and smoothing below.
    candidates << (language == QLatin1String("Korean") ? QStringLiteral("맑은 고딕") : QStringLiteral("Tahoma"));
    candidates << QStringLiteral("나눔고딕") << QStringLiteral("Arial");
    QFont font;
    for (const QString& family : candidates) {
        if (IsFontFamilyInstalled(family)) {
            font = QFont(family);
            break;
        }
    }
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPixelSize(11);
    QApplication::setFont(font);
}

// On failure the quit is already under way when this returns, so a caller only has to return. It
// runs in SetUp and again just before the window is built.
bool InitializeApplication::CheckOpenGl()
{
    if (probeOpenGl().version13)
        return true;
    ShowMessage(QString::fromLatin1(detail_initialize::kNoOpenGl));
    exitCode = kExitNoOpenGl;
    QuitApplication();
    return false;
}

void InitializeApplication::RefuseCommandLine(const QString& refusal)
{
    ShowMessage(refusal);
    // Set before QuitApplication, which ends the event loop with this value.
    exitCode = kExitCommandLineRefused;
    QuitApplication();
}

void InitializeApplication::SetUp()
{
    if (!CheckOpenGl())
        return;
    // Set before the version check, which dereferences it. It stays null if OpenGL failed above,
    // hence the test in the destructor.
    systemInformation = &GetSystemInformation();
    QCoreApplication::setOrganizationName(QStringLiteral("BRE"));
    QCoreApplication::setApplicationName(GetVersionInfo().GetProductFullName());

    QStringList entries = ReadCommandLine(argc, argv);
    // An empty argument (a script's variable left unset) is refused in words: read up to it, the
    // arguments after it would be lost without a word; passed over, a value would move onto the
    // option before it.
    const bool emptyArgument = entries.mid(1).contains(QString());
    const QString emptyArgumentWhy = tr("one of its arguments is empty.");
    // A later start has nothing to run by itself, so the refusal ends it. The first start goes on
    // below with the program path alone.
    if (emptyArgument && peer.IsClient()) {
        RefuseCommandLine(tr("The command line was not handed over to the running program: %1").arg(emptyArgumentWhy));
        return;
    }
    if (emptyArgument) {
        ShowMessage(tr("The program's command line is not carried out: %1").arg(emptyArgumentWhy));
        entries = entries.mid(0, 1);
    }
    // Stays empty for a bare start; the hand-over below and the main window both rely on that.
    if (entries.size() >= 2)
        commandLine = entries;

    if (peer.IsClient()) {
        if (!commandLine.isEmpty())
            HandOver(entries);
        else
            ShowMessage(tr("The program is already running."));
        // A later start ends here whether or not the hand-over worked. HandOver may set exitCode,
        // so it has to come first.
        QuitApplication();
        return;
    }

    QString refusal;
    switch (CheckCommandLine(entries, &refusal)) {
    case Gate::Refused:
        // A start that does nothing of what it was asked, silently, would look to whoever started
        // it like a start that did it all.
        RefuseCommandLine(refusal);
        return;
    case Gate::UnattendedRun:
        // An unattended run sets both flags. An automatic run sets only automaticRun: its dialogs
        // get autoAccept, but OfferPage may still ask.
        automaticRun = true;
        UnattendedMode = true;
        break;
    case Gate::AutomaticRun:
        automaticRun = true;
        break;
    case Gate::Accepted:
        break;
    }
    // Only a notice: this start goes on without the means to receive files from later ones.
    if (const QString reason = peer.GetUnavailableReason(); !reason.isEmpty())
        ShowMessage(
            tr("Each start of the program runs on its own, and a later start cannot hand its files to this one: %1")
                .arg(reason));

    // QApplication takes ownership of the style.
    QApplication::setStyle(new VLStyle());
    ChooseApplicationFont();
    g_colorAndStyleSheet.LoadStyleSheetFile(GetStyleSheetFilePath());
    // Once, over the application style and after the theme was read; nothing sets another later.
    ApplyApplicationStyleSheet();
    CheckAssetFolder();
    // The dialog is modal, so the version check is not sent until it has closed.
    OfferGraphicOptions();
    // SetUp ends here; the request's callbacks or the timer carry start-up on.
    RequestVersionCheck();
}

void InitializeApplication::HandOver(const QStringList& entries)
{
    // The paths named as the running program finds them from its own working folder.
    QString why;
    // Only Taken leaves exitCode alone. Each other outcome picks its wording, then shares the
    // message and the exit code after the switch.
    switch (peer.SendMessage(HandedOverCommandLine::FromLaterStart(entries, QDir::currentPath()), handOverTimeout)) {
    case LocalPeer::Sent::Taken:
        return;
    case LocalPeer::Sent::TooLong:
        why = tr("it is longer than the %1 KB one start may hand over.").arg(LocalPeer::kMaxMessageSize / 1024);
        break;
    case LocalPeer::Sent::OtherUser:
        why = tr("the program that answered belongs to another user.");
        break;
    case LocalPeer::Sent::NoAnswer:
    case LocalPeer::Sent::NotClient:
        why = tr("it did not answer. It may be ending; start the program again once it has.");
        break;
    }
    ShowMessage(tr("The command line was not handed over to the running program: %1").arg(why));
    exitCode = kExitCommandLineRefused;
}

void InitializeApplication::CheckAssetFolder()
{
    const QString assets = GetAssetFolderPath();
    bool complete = QFileInfo(assets).isDir();
    // The path is joined without a separator, so the folder path or the entry must bring it. The
    // size test guards entry[1], and once one folder is missing no further one is looked up.
    for (const QStringList& entry : GetDefaultAssetFolders())
        complete = complete && entry.size() == 2 && QFileInfo(assets + entry[1]).isDir();
    std::printf("assets=%s\n", assets.toUtf8().constData());
    // Flushed now, so that the line is out before a message box can hold up start-up.
    std::fflush(stdout);
    // A missing folder is reported but does not stop start-up.
    if (!complete)
        ShowMessage(QString::fromLatin1(detail_initialize::kNoAssets));
}

void InitializeApplication::OfferGraphicOptions()
{
    DialogGraphicOption dialog;
    if (automaticRun) {
        // Has to be set before exec(), which returns only once the dialog has closed.
        dialog.autoAccept = true;
        dialog.installEventFilter(&dialog);
    }
    dialog.ReadSettings();
    if (!dialog.IsTurnedOff())
        dialog.exec();
}

void InitializeApplication::StartInitializeTimer()
{
    // Starting a running timer restarts its wait. Should it fire again later, the initialized flag
    // makes the handler do nothing.
    initializeTimer.start();
}

// Called before each new request and first thing in the reply and error callbacks, so at most one
// request is current. Clearing the pointers keeps a later call from reaching a cancelled request.
void InitializeApplication::CancelRequests()
{
    if (runningHttps != nullptr)
        runningHttps->Cancel();
    if (runningHttp != nullptr)
        runningHttp->Cancel();
    runningHttps = nullptr;
    runningHttp = nullptr;
}

void InitializeApplication::RequestVersionCheck()
{
    CancelRequests();
    retryCount = 0;
    auto* request = new HttpsQt(this, *systemInformation);
    request->setParent(this);
    // Stored before sending, so that CancelRequests finds the request even when it could not
    // start.
    runningHttps = request;
    // Without a web service nothing is asked, and start-up goes on at once.
    if (!request->Request(QStringLiteral("/auth/versioncheck"), WebRequestKind::VersionCheck, 0)) {
        CancelRequests();
        StartInitializeTimer();
    }
}

void InitializeApplication::RequestNotices()
{
    CancelRequests();
    retryCount = 0;
    auto* request = new HttpQt(this);
    request->setParent(this);
    runningHttp = request;
    // Without notices to wait for, the timer takes start-up on to the window.
    if (!request->Get(QStringLiteral("/notice"))) {
        CancelRequests();
        StartInitializeTimer();
    }
}

void InitializeApplication::OfferPage(const QString& address)
{
    // A field the reply lacks arrives here as an empty string and is passed over.
    if (address.isEmpty())
        return;
    const QUrl page(address);
    // Nobody could agree while the program runs unattended.
    if (!IsWebServiceUrl(page) || UnattendedMode) {
        qDebug().noquote() << "A page named by the web service was not offered:" << address;
        return;
    }
    const QString question =
        tr("The web service has a page for you:\n%1\n\nOpen it in the web browser?").arg(page.toDisplayString());
    if (ShowMessageBox(question, MessageBoxType::YesNo) == MessageBoxResult::Yes)
        QDesktopServices::openUrl(page);
}

void InitializeApplication::OnVersionCheckReply(const QVariantMap& reply)
{
    // Comes first, so that no request is left running while the boxes below spin event loops of
    // their own.
    CancelRequests();
    const auto text = [&reply](const char* name) { return reply.value(QLatin1String(name)).toString(); };
    const QString downloadUrl = text("download_url");
    const QString downloadMessage = text("download_message");
    const QString promotionUrl = text("promotion_url");
    const QString emergencyUrl = text("emergency_url");
    const QString resultCode = text("result_code");
    const QString resultMessage = text("result_message");
    qDebug().noquote() << "download_url:" << downloadUrl;
    qDebug().noquote() << "download_message:" << downloadMessage;
    qDebug().noquote() << "promotion_url:" << promotionUrl;
    qDebug().noquote() << "emergency_url:" << emergencyUrl;
    qDebug().noquote() << "result_code:" << resultCode;
    qDebug().noquote() << "result_message:" << resultMessage;
    OfferPage(promotionUrl);
    OfferPage(emergencyUrl);
    // Compared as text, so a JSON number 2 matches as well as the string. "2" offers the download
    // and "99" shows the service's message; other codes go straight on to the notices.
    if (resultCode == QLatin1String("2")) {
        CheckToUpdate dialog(1, downloadUrl, downloadMessage);
        if (automaticRun) {
            dialog.autoAccept = true;
            dialog.installEventFilter(&dialog);
        }
        dialog.exec();
        if (dialog.IsDownloadChosen()) {
            QuitApplication();
            // Without this return the notices would be requested by an object already due for
            // deletion.
            return;
        }
    } else if (resultCode == QLatin1String("99")) {
        ShowMessage(QStringLiteral("error code:") + resultCode + QStringLiteral(" - ") + resultMessage);
    }
    RequestNotices();
}

void InitializeApplication::OnNoticeReply(const QVariantList& reply)
{
    CancelRequests();
    // Stored before the source is set, so that the progress display is pointed at the new list.
    systemInformation->SetNotices(reply);
    // The maker's notices show in the place of the progress bar of the start-up's loading, when
    // someone is there to read them.
    VLProgressManager::SetNoticeSource(&systemInformation->GetNotices());
    if (!reply.isEmpty() && !automaticRun && !UnattendedMode)
        VLProgressManager::SetBarMode(false);
    StartInitializeTimer();
}

void InitializeApplication::OnRequestError(const QString& text, int kind, int flag)
{
    CancelRequests();
    // Both requests sent from here carry flag 0, so their failures pass without a message.
    if (flag == 1)
        ShowMessage(text);
    // A failed version check still leads to the notices, and failed notices lead to the window:
    // trouble with the web service does not stop start-up.
    if (kind == WebRequestKind::VersionCheck)
        RequestNotices();
    else
        StartInitializeTimer();
}

void InitializeApplication::OnConnectFailed(int kind, int /*flag*/)
{
    CancelRequests();
    if (retryCount > 0) {
        StartInitializeTimer();
        return;
    }
    retryCount = 1;
    if (kind == WebRequestKind::VersionCheck)
        RequestNotices();
    else
        StartInitializeTimer();
}

void InitializeApplication::OnReplyTimeout(int kind, int flag)
{
    // A reply that is late is handled just like a connection that did not come about.
    OnConnectFailed(kind, flag);
}

void InitializeApplication::OnInitializeTimer()
{
    initializeTimer.stop();
    if (initialized)
        return;
    // Set before the work, because processEvents and the dialogs below let further events in.
    initialized = true;
    if (!CheckOpenGl())
        return;
    // Done before the main window is built.
    Library::InitializeAppearanceDefaults();

    // Nobody signs in to the maker's web site yet: the frame has no current user.
    titleFrame = new TitleFrame(nullptr);
    titleFrame->GetTitleBar()->SetIssueReportSender([] { GetSendDefaultDataToServer().SendFeedbackRequest(); });
    auto* outerLayout = new QVBoxLayout(titleFrame->GetContentWidget());
    outerLayout->setContentsMargins(0, 0, 0, 0);
    auto* innerFrame = new QFrame(titleFrame->GetContentWidget());
    auto* innerLayout = new QVBoxLayout(innerFrame);
    innerLayout->setContentsMargins(0, 0, 0, 0);

    // Made in the frame that holds it, so that it is built where it stays (see its constructor).
    mainWindow = new VeliraRuzivodi(innerFrame, commandLine);
    // Set after construction, so the window's constructor cannot see it.
    mainWindow->automatedTestMode = automaticRun;
    VLSingleApplication::MainWindow() = mainWindow;
    innerLayout->addWidget(mainWindow);
    mainWindow->SetTitleFrame(titleFrame);

    VLProgressDisplay* progress = WireUi(mainWindow);
    outerLayout->addWidget(innerFrame);
    titleFrame->RestoreWindowStatus();
    // Read after RestoreWindowStatus; taken earlier, it would be the position from before the
    // restore.
    progress->origin = titleFrame->geometry().topLeft();

    mainWindow->show();
    if (splash != nullptr) {
        splash->close();
        splash->deleteLater();
        // Cleared so that a later QuitApplication does not close it again.
        splash = nullptr;
    }
    // Lets the window's pending events run. Clicks and keys stay queued until the rest of this
    // method is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // With no frame or no 3D view registered, the view's timer is simply not made.
    if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
        if (View3DBase* view = frame->GetView3D())
            view->CreateTimer();
    }

    CrashHandleService::OfferReports(CrashHandleService::GetReportFolder(), GetSendDefaultDataToServer());

    if (PreviewNoticeFeedback::ShowsAtStart()) {
        // Has no parent, so the destructor deletes it.
        previewNotice = new PreviewNoticeFeedback(nullptr, titleFrame->geometry());
        previewNotice->show();
    }
}

void InitializeApplication::QuitApplication()
{
    quitRequested = true;
    if (splash != nullptr) {
        splash->close();
        splash->deleteLater();
        splash = nullptr;
    }
    // Only queues the deletion: members remain valid until control is back in the event loop, so
    // callers can finish their return.
    deleteLater();
    if (endEventLoop)
        endEventLoop();
}

} // namespace Velira
