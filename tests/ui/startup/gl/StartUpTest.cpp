// Start-up on a real X screen: from the splash through the checks, the hand-over to a running
// instance, the version check and the notices of a local HTTPS service, to the title frame with the
// main window; with the update offer, the graphic options and the preview notice as a person sees
// them.
#include "ui/mainwindow/UnattendedMode.h"
#include "ui/startup/CheckToUpdate.h"
#include "ui/startup/HttpQt.h"
#include "ui/startup/HttpsQt.h"
#include "ui/startup/InitializeApplication.h"
#include "ui/startup/LocalPeer.h"
#include "ui/startup/SplashWidget.h"
#include "ui/startup/SystemInformation.h"
#include "ui/startup/VLSingleApplication.h"

#include "StartUpTestSupport.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "support/LocalHttpsServer.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogGraphicOption.h"
#include "ui/dialogs/PreviewNoticeFeedback.h"
#include "ui/mainwindow/LaunchTokens.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VLTitleBar.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/View2DWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QLocalServer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <memory>

#include <pwd.h>
#include <unistd.h>

using namespace Velira;
using namespace StartUpTest;
using namespace WidgetShots;
using VeliraTest::LocalHttpsServer;
using VeliraTest::RecordingMessageBoxService;

namespace start_up_test {

QSettings Store(const char* name)
{
    return QSettings(GetVersionInfo().GetProductFullName(), QLatin1String(name));
}

// The command line of a start, kept alive for the start-up object.
struct Arguments
{
    explicit Arguments(const QStringList& entries)
    {
        for (const QString& entry : entries)
            bytes.push_back(entry.toLocal8Bit());
        for (QByteArray& entry : bytes)
            vector.push_back(entry.data());
        vector.push_back(nullptr);
    }
    int Count() const { return static_cast<int>(bytes.size()); }
    char** Vector() { return vector.data(); }

    std::vector<QByteArray> bytes;
    std::vector<char*> vector;
};

// A start-up object as the splash makes it, with the end of the event loop watched instead.
struct StartUp
{
    StartUp(const QStringList& arguments, LocalPeer& peer)
        : arguments(QStringList{QStringLiteral("/opt/velira/velira")} + arguments)
    {
        object = new InitializeApplication(this->arguments.Count(), this->arguments.Vector(), peer, nullptr);
        object->endEventLoop = [this] { ++ended; };
    }
    ~StartUp()
    {
        if (object != nullptr) {
            if (TitleFrame* frame = object->GetTitleFrame())
                delete frame;
            VLSingleApplication::MainWindow() = nullptr;
            delete object;
        }
        // What the program does as it quits: the library start-up filled lets go of its lists.
        VLSingleApplication::ReleaseAtQuit();
    }
    Arguments arguments;
    QPointer<InitializeApplication> object;
    int ended = 0;
};

// What start-up looks for: the asset folders, graphic options that are not offered and no preview
// notice, unless a test says otherwise.
class StartUpFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillProgramVersion();
        const QString assets = GetAssetFolderPath();
        for (const QStringList& folder : GetDefaultAssetFolders())
            ASSERT_TRUE(QDir().mkpath(assets + folder[1]));
        QSettings graphic = Store("Graphic Option");
        graphic.setValue(QStringLiteral("registryVersion"), 1);
        graphic.setValue(QStringLiteral("turnOffOption"), true);
        Store("Beta Preview Notice").setValue(QStringLiteral("show"), false);
        UnattendedMode = false;
    }
    void TearDown() override
    {
        Store("Graphic Option").clear();
        Store("Beta Preview Notice").clear();
        UnattendedMode = false;
        VLProgressManager::SetBarMode(true);
    }
    QString UniqueId() { return QStringLiteral("velira-start-up-test-%1").arg(++ids); }
    int ids = 0;
};

// A running instance in a thread of its own, with its event loop, collecting what it is handed.
class RunningInstance
{
public:
    explicit RunningInstance(const QString& id)
    {
        thread.start();
        peer = new LocalPeer(id);
        peer->moveToThread(&thread);
        QMetaObject::invokeMethod(
            peer, [this] { peer->IsClient(); }, Qt::BlockingQueuedConnection);
        QObject::connect(peer, &LocalPeer::messageReceived, &receiver,
                         [this](const QStringList& entries) { received.push_back(entries); });
    }
    ~RunningInstance()
    {
        QMetaObject::invokeMethod(
            peer, [this] { delete peer; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    QList<QStringList> received;

private:
    QThread thread;
    LocalPeer* peer = nullptr;
    QObject receiver;
};

bool ChoosesDownload(const QString& address)
{
    CheckToUpdate dialog(1, address, QStringLiteral("A new version is out."));
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return false;
    if (dialog.GetDownloadButton()->isEnabled())
        QTest::mouseClick(dialog.GetDownloadButton(), Qt::LeftButton);
    return dialog.IsDownloadChosen();
}

} // namespace start_up_test

using namespace start_up_test;

using StartUpFlow = StartUpFixture;

// With nothing in the way start-up asks no web service (none is named), runs its timer and then
// builds the title frame around the main window, with the progress display over it.
TEST_F(StartUpFlow, TheProgramStartsToItsMainWindow)
{
    LocalPeer peer(UniqueId());
    StartUp start({}, peer);
    RecordingMessageBoxService boxes;
    start.object->Start();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().request.text.toStdString();
    EXPECT_EQ(start.ended, 0);
    EXPECT_TRUE(start.object->GetInitializeTimer().isActive());
    EXPECT_EQ(start.object->GetInitializeTimer().interval(), 500);
    EXPECT_EQ(start.object->GetRunningHttps(), nullptr);
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("BRE"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Velira 2 Designer"));
    EXPECT_EQ(QApplication::font().pixelSize(), 11);

    start.object->OnInitializeTimer(); // the program's clock: the timer runs out
    TitleFrame* frame = start.object->GetTitleFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    VeliraRuzivodi* window = start.object->GetMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(frame->isAncestorOf(window));
    EXPECT_EQ(VLSingleApplication::MainWindow(), window);
    EXPECT_NE(Services::Get<IProgressDisplay>(), nullptr);
    start.object->OnInitializeTimer();
    EXPECT_EQ(start.object->GetTitleFrame(), frame) << "the main window is built once";

    const QImage image = Grab(frame, QStringLiteral("start-up-main-window"));
    EXPECT_EQ(image.size(), frame->size());
    const QRect caption = AreaIn(frame, frame->GetTitleBar());
    EXPECT_EQ(caption.height(), 40);
    EXPECT_TRUE(frame->GetTitleBar()->isAncestorOf(window->ui.myMenuBar)) << "the menus in the title bar";
    EXPECT_GT(PixelsNear(image, caption, Qt::white, 60), 20) << "the logo and the mode's name";
    // The window's frame, docks and panels are dark; only the 2D and 3D windows draw pictures of
    // their own (the 2D window its light sheet; the 3D window, until its first frame, the style's
    // ground of an inactive window).
    const QRect whole = AreaIn(frame, window);
    const QRect sheet = AreaIn(frame, window->view2DWidget);
    const QRect scene = AreaIn(frame, window->view3DWidget);
    int dark = 0;
    for (int y = whole.top(); y <= whole.bottom(); ++y)
        for (int x = whole.left(); x <= whole.right(); ++x)
            if (!sheet.contains(x, y) && !scene.contains(x, y) && QColor(image.pixel(x, y)).lightness() < 0x40)
                ++dark;
    const int views = sheet.width() * sheet.height() + scene.width() * scene.height();
    EXPECT_GT(dark, (whole.width() * whole.height() - views) * 3 / 4) << "the main window in the theme's background";
}

// The preview notice shows over the main window until a click dismisses it; the check box toggles
// without dismissing, and the stored answer decides whether it comes back.
TEST_F(StartUpFlow, ThePreviewNoticeShowsUntilAClick)
{
    Store("Beta Preview Notice").remove(QStringLiteral("show"));
    LocalPeer peer(UniqueId());
    StartUp start({}, peer);
    start.object->Start();
    start.object->OnInitializeTimer();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(start.object->GetTitleFrame()));
    PreviewNoticeFeedback* notice = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<PreviewNoticeFeedback*>(widget); found != nullptr && found->isVisible())
            notice = found;
    }
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
    // The overlay lies over the whole window, the notice 20 pixels from its right edge, 40 from its top.
    const QRect frame = start.object->GetTitleFrame()->geometry();
    EXPECT_EQ(notice->geometry(), frame);
    EXPECT_EQ(notice->GetNoticeFrame()->mapToGlobal(QPoint(0, 0)),
              frame.topLeft() + QPoint(frame.width() - PreviewNoticeFeedback::kNoticeWidth - 20, 40));
    const QImage image = Grab(notice, QStringLiteral("start-up-preview-notice"));
    ASSERT_EQ(image.size(), frame.size());
    const QRect card = AreaIn(notice, notice->GetNoticeFrame());
    EXPECT_GT(DistinctColours(image, card), 10) << "the notice's words";
    EXPECT_GT(PixelsNear(image, card, QColor(0xE8, 0x9F, 0x0C), 30), 1000) << "the notice's frame";
    // Outside the notice the window is dimmed: no picture of its own, no bright pixel.
    const QRect aside(0, card.bottom() + 20, frame.width(), frame.height() - card.bottom() - 20);
    ASSERT_FALSE(aside.isEmpty());
    EXPECT_EQ(PixelsNear(image, aside, QColor(0xE8, 0x9F, 0x0C), 30), 0);
    int bright = 0;
    for (int y = aside.top(); y <= aside.bottom(); y += 7)
        for (int x = aside.left(); x <= aside.right(); x += 7)
            bright += QColor(image.pixel(x, y)).lightness() > 0x60 ? 1 : 0;
    EXPECT_EQ(bright, 0);

    QCheckBox* box = notice->GetCheckBox();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(notice->isVisible());
    // A click anywhere else, here on the dimmed window far from the notice, closes it.
    QTest::mouseClick(notice, Qt::LeftButton, Qt::NoModifier, QPoint(30, frame.height() - 30));
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(Store("Beta Preview Notice").value(QStringLiteral("show"), true).toBool());
}

// A later start hands its command line to the running instance, each argument as it is, and ends;
// without arguments it says the program is already running.
TEST_F(StartUpFlow, ALaterStartHandsOverAndEnds)
{
    const QString id = UniqueId();
    RunningInstance running(id);
    {
        LocalPeer peer(id);
        StartUp start({QStringLiteral("/home/u/a^b.zpac")}, peer);
        RecordingMessageBoxService boxes;
        start.object->Start();
        EXPECT_EQ(start.ended, 1);
        EXPECT_TRUE(boxes.shown.empty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !running.received.isEmpty(); }, 10000));
        EXPECT_EQ(running.received.front(),
                  (QStringList{QStringLiteral("/opt/velira/velira"), QStringLiteral("/home/u/a^b.zpac")}));
        EXPECT_TRUE(start.object.isNull()) << "the ended start-up object went as scheduled";
    }
    LocalPeer peer(id);
    StartUp start({}, peer);
    RecordingMessageBoxService boxes;
    start.object->Start();
    EXPECT_EQ(start.ended, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().request.text, QStringLiteral("The program is already running."));
    EXPECT_EQ(running.received.size(), 1);
}

// A later start whose command line is lost says so, and ends: the running program ending (its
// lock still held, nobody listening) and a command line over the size a hand-over carries, which
// is not sent.
TEST_F(StartUpFlow, ALaterStartTellsWhenItsCommandLineIsLost)
{
    const QString lost = QStringLiteral("The command line was not handed over to the running program: ");
    // A later start with the argument: the one box it shows before it ends.
    const auto laterStart = [](const QString& id, const QString& argument) {
        LocalPeer peer(id);
        StartUp start({argument}, peer);
        RecordingMessageBoxService boxes;
        start.object->Start();
        EXPECT_EQ(start.ended, 1);
        EXPECT_EQ(boxes.shown.size(), 1u);
        return boxes.shown.empty() ? QString() : boxes.shown.front().request.text;
    };
    {
        const QString id = UniqueId();
        LocalPeer ending(id);
        ASSERT_FALSE(ending.IsClient());
        QLocalServer::removeServer(ending.GetSocketPath());
        EXPECT_EQ(laterStart(id, QStringLiteral("/home/u/coat.zpac")),
                  lost + QStringLiteral("it did not answer. It may be ending; start the program again once it has."));
    }
    const QString id = UniqueId();
    RunningInstance running(id);
    EXPECT_EQ(laterStart(id, QStringLiteral("/home/u/") + QString(70000, QLatin1Char('a'))),
              lost + QStringLiteral("it is longer than the 64 KB one start may hand over."));
}

// Without a runtime folder of the user's own (none named, and the one in the shared temporary
// folder made first by another user) each start runs on its own and says why. Nothing goes into
// the working folder, and a listener of another user in the shared temporary folder is never
// handed a later start's command line.
TEST_F(StartUpFlow, WithoutAFolderOfTheUsersOwnEachStartRunsOnItsOwnAndSaysWhy)
{
    QTemporaryDir shared;
    ASSERT_TRUE(shared.isValid());
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray temporary = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("TMPDIR", temporary);
    });
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
    // The administrator hands the folder to nobody; any other user leaves it open to everyone.
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    const QString taken = shared.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(user->pw_name));
    ASSERT_TRUE(QDir().mkdir(taken));
    if (::geteuid() == 0)
        ASSERT_EQ(::chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);
    else
        ASSERT_TRUE(QFile::setPermissions(taken, QFile::permissions(taken) | QFile::ReadOther | QFile::ExeOther));
    const QString alone = QStringLiteral("Each start of the program runs on its own, and a later start cannot hand "
                                         "its files to this one: ");

    const QString id = UniqueId();
    LocalPeer peer(id);
    StartUp first({}, peer);
    RecordingMessageBoxService boxes;
    first.object->Start();
    EXPECT_EQ(first.ended, 0) << "the first start goes on";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown.front().request.text.startsWith(alone)) << boxes.shown.front().request.text.toStdString();
    EXPECT_TRUE(boxes.shown.front().request.text.contains(shared.path()));

    // Another user's listener where a socket without a folder of its own would be looked for.
    QLocalServer stranger;
    const QString strangerSocket = shared.filePath(id + QStringLiteral(".socket"));
    QLocalServer::removeServer(strangerSocket);
    ASSERT_TRUE(stranger.listen(strangerSocket));
    LocalPeer laterPeer(id);
    StartUp later({QStringLiteral("/home/u/coat.zpac")}, laterPeer);
    RecordingMessageBoxService laterBoxes;
    later.object->Start();
    EXPECT_EQ(later.ended, 0) << "the later start runs on its own too";
    ASSERT_EQ(laterBoxes.shown.size(), 1u);
    EXPECT_TRUE(laterBoxes.shown.front().request.text.startsWith(alone));
    QCoreApplication::processEvents();
    EXPECT_FALSE(stranger.hasPendingConnections()) << "nothing was handed to another user's listener";
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(id + QStringLiteral(".lock"))))
        << "nothing in the working folder";
}

// Several files at a first start go on to the main window, which opens the first; missing OpenGL
// 1.3 ends start-up with its message and an exit code that says it failed; missing asset folders
// are told and start-up goes on.
TEST_F(StartUpFlow, RefusalsEndStartUpAndMissingAssetsAreTold)
{
    {
        LocalPeer peer(UniqueId());
        StartUp start({QStringLiteral("a.zpac"), QStringLiteral("b.zpac")}, peer);
        RecordingMessageBoxService boxes;
        start.object->Start();
        EXPECT_EQ(start.ended, 0);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(start.object->GetInitializeTimer().isActive());
    }
    {
        LocalPeer peer(UniqueId());
        StartUp start({}, peer);
        start.object->probeOpenGl = [] { return OpenGlSupport{false, QStringLiteral("old")}; };
        RecordingMessageBoxService boxes;
        start.object->Start();
        EXPECT_EQ(start.ended, 1);
        EXPECT_EQ(start.object->GetExitCode(), 1);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown.front().request.text.startsWith(
            QStringLiteral("Your graphic card driver does not support for OpenGL 1.3")));
    }
    {
        QDir(GetAssetFolderPath() + QStringLiteral("Avatar/Hanger")).removeRecursively();
        LocalPeer peer(UniqueId());
        StartUp start({}, peer);
        RecordingMessageBoxService boxes;
        start.object->Start();
        EXPECT_EQ(start.ended, 0);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown.front().request.text.startsWith(QStringLiteral("The Asset folder does not exist.")));
        EXPECT_TRUE(start.object->GetInitializeTimer().isActive());
    }
}

// A first start whose command line start-up does not take, started as the program starts it (the
// splash makes the start-up object within the event loop), says why in a box and ends the event loop
// with exit code 2, before any window: more files than one command line opens, an option the program
// does not know (alone or with a value), a launch token followed by no batch option, a test option
// whose arguments are not its own. Each ended without a word, with exit code 0.
TEST_F(StartUpFlow, ARefusedCommandLineIsToldAndTheExitCodeSaysSo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString coat = folder.filePath(QStringLiteral("coat.zpac"));
    {
        QFile file(coat);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList seventeen;
    for (int i = 0; i < 17; ++i)
        seventeen << coat;
    const QString token = GetLaunchTokens().front();
    const QString notCarriedOut = QStringLiteral("The program's command line is not carried out: ");
    const struct
    {
        const char* name;
        QStringList arguments;
        QString told;
    } cases[] = {
        {"seventeen files", seventeen, notCarriedOut + QStringLiteral("it asks for more than 16 files to be opened.")},
        {"an unknown option and a value",
         {QStringLiteral("-Foo"), QStringLiteral("bar")},
         notCarriedOut + QStringLiteral("\"-Foo\" is not an option of the program.")},
        {"an unknown option alone",
         {QStringLiteral("-Foo")},
         notCarriedOut + QStringLiteral("\"-Foo\" is not an option of the program.")},
        {"a token and no batch option",
         {token, QStringLiteral("-x"), coat},
         notCarriedOut + QStringLiteral("\"-x\" is not an option the program takes after \"%1\".").arg(token)},
        {"a test option cut short",
         {QStringLiteral("-Test"), QStringLiteral("-UI"), QStringLiteral("a"), QStringLiteral("b"),
          QStringLiteral("c")},
         notCarriedOut +
             QStringLiteral("\"-Test\" is a test option, and the arguments after it are not the ones it takes.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalPeer peer(UniqueId());
        Arguments arguments(QStringList{QStringLiteral("/opt/velira/velira")} + c.arguments);
        QPointer<SplashWidget> splash = new SplashWidget(arguments.Count(), arguments.Vector(), peer);
        QPointer<InitializeApplication> made;
        int ended = 0;
        int exitCode = 0;
        bool window = true;
        splash->prepareStartUp = [&](InitializeApplication& startUp) {
            made = &startUp;
            // The end of the event loop, with the code main returns, watched.
            startUp.endEventLoop = [&] {
                ++ended;
                exitCode = made->GetExitCode();
                window = made->GetMainWindow() != nullptr;
            };
        };
        RecordingMessageBoxService boxes;
        splash->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended > 0; }, 20000)) << "start-up ends";
        EXPECT_EQ(exitCode, InitializeApplication::kExitCommandLineRefused);
        EXPECT_FALSE(window);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.front().request.text, c.told);
        EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull() && made.isNull(); })) << "the splash is gone";
    }
}

// With a web service the version check goes first and the notices follow; the notices are kept
// for the notice panel, and then the main window's timer runs.
TEST_F(StartUpFlow, TheVersionCheckAndTheNoticesComeFromTheService)
{
    const VeliraTest::TrustLocalServer trust;
    LocalHttpsServer server;
    const ScopedServiceHost host(server.Host());
    server.respond = [](const QByteArray& request) {
        if (request.startsWith("GET /auth/versioncheck?"))
            return LocalHttpsServer::Answer(200, "OK", R"({"result_code": "1"})");
        if (request.startsWith("GET /notice "))
            return LocalHttpsServer::Answer(
                200, "OK",
                R"([{"category": "a", "title": "First", "URL": "x", "RegDate": "2024-05-01"}, {"title": "Second"}])");
        return LocalHttpsServer::Answer(404, "Not Found", "");
    };
    LocalPeer peer(UniqueId());
    StartUp start({}, peer);
    RecordingMessageBoxService boxes;
    start.object->Start();
    EXPECT_NE(start.object->GetRunningHttps(), nullptr);
    EXPECT_FALSE(start.object->GetInitializeTimer().isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return start.object->GetInitializeTimer().isActive(); }, 20000));
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_TRUE(server.requests[0].startsWith("GET /auth/versioncheck?version=2.3.52.14175&product=12&ostype=2100"));
    EXPECT_TRUE(server.requests[1].startsWith("GET /notice HTTP/1.1"));
    const QVariantList notices = GetSystemInformation().GetNotices();
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("First"));
    EXPECT_TRUE(notices[1].toMap().value(QStringLiteral("MoreURL")).toString().isEmpty());
    // The next progress, start-up's loading, shows them in the place of its bar.
    EXPECT_FALSE(VLProgressManager::IsBarMode());
    EXPECT_EQ(VLProgressManager::GetNoticeSource(), &GetSystemInformation().GetNotices());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(start.object->GetRunningHttps(), nullptr);
    EXPECT_EQ(start.object->GetRunningHttp(), nullptr);
}

// Pages the version check names are offered, only pages of the service, and open only on YES; a
// server message is shown with its code. The notices follow either way.
TEST_F(StartUpFlow, PagesOfTheServiceAreOfferedAndMessagesShown)
{
    const VeliraTest::TrustLocalServer trust;
    LocalHttpsServer server;
    const ScopedServiceHost host(server.Host());
    const QString page = QStringLiteral("https://%1/promotion").arg(server.Host());
    LocalPeer peer(UniqueId());
    StartUp start({}, peer);
    const OpenedUrls browser;
    RecordingMessageBoxService boxes(MessageBoxResult::Yes);
    start.object->OnVersionCheckReply(
        {{QStringLiteral("result_code"), QStringLiteral("99")},
         {QStringLiteral("result_message"), QStringLiteral("Service down")},
         {QStringLiteral("promotion_url"), page},
         {QStringLiteral("emergency_url"), QStringLiteral("https://elsewhere.example/x")}});
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::YesNo);
    EXPECT_TRUE(boxes.shown[0].request.text.contains(page));
    EXPECT_EQ(boxes.shown[1].request.text, QStringLiteral("error code:99 - Service down"));
    ASSERT_EQ(browser.urls.size(), 1);
    EXPECT_EQ(browser.urls.front(), QUrl(page));
    EXPECT_NE(start.object->GetRunningHttp(), nullptr) << "the notices are asked for next";

    boxes.answer = MessageBoxResult::No;
    start.object->OnVersionCheckReply(
        {{QStringLiteral("result_code"), QStringLiteral("1")}, {QStringLiteral("promotion_url"), page}});
    EXPECT_EQ(browser.urls.size(), 1) << "declined";
}

// A connection that fails or a reply that does not come moves start-up on: from the version check
// to the notices, and on a second failure straight to the main window's timer.
TEST_F(StartUpFlow, FailuresMoveStartUpOn)
{
    const VeliraTest::TrustLocalServer trust;
    LocalHttpsServer server; // answers nothing
    const ScopedServiceHost host(server.Host());
    LocalPeer peer(UniqueId());
    StartUp start({}, peer);
    start.object->OnConnectFailed(1, 0);
    EXPECT_NE(start.object->GetRunningHttp(), nullptr);
    EXPECT_FALSE(start.object->GetInitializeTimer().isActive());
    start.object->OnReplyTimeout(3, 0);
    EXPECT_EQ(start.object->GetRunningHttp(), nullptr);
    EXPECT_TRUE(start.object->GetInitializeTimer().isActive());
    start.object->OnRequestError(QStringLiteral("HTTP 203 Error\n"), 1, 0);
    EXPECT_NE(start.object->GetRunningHttp(), nullptr) << "an error of the version check: the notices";
}

// An update is offered in its dialog; in an automatic run it closes by itself without the
// download and start-up goes on with the notices.
TEST_F(StartUpFlow, AnAutomaticRunSkipsTheUpdate)
{
    const VeliraTest::TrustLocalServer trust;
    LocalHttpsServer server;
    const ScopedServiceHost host(server.Host());
    const QString download = QStringLiteral("https://%1/download/velira.deb").arg(server.Host());
    server.respond = [&download](const QByteArray& request) {
        if (request.startsWith("GET /auth/versioncheck?"))
            return LocalHttpsServer::Answer(
                200, "OK",
                QStringLiteral(R"({"result_code": "2", "download_url": "%1", "download_message": "New!"})")
                    .arg(download)
                    .toUtf8());
        return LocalHttpsServer::Answer(200, "OK", "[]");
    };
    LocalPeer peer(UniqueId());
    StartUp start({QStringLiteral("-Test"), QStringLiteral("-Install"), QStringLiteral("a"), QStringLiteral("b")},
                  peer);
    const OpenedUrls browser;
    start.object->Start();
    EXPECT_TRUE(start.object->IsAutomaticRun());
    EXPECT_TRUE(UnattendedMode);
    ASSERT_TRUE(QTest::qWaitFor([&] { return start.object->GetInitializeTimer().isActive(); }, 20000));
    EXPECT_TRUE(browser.urls.isEmpty());
    EXPECT_EQ(start.ended, 0);
    EXPECT_EQ(server.requests.size(), 2);
}

// Download opens the service's download page and is remembered; an empty address or a page of
// another host cannot be chosen.
TEST(CheckToUpdate, DownloadOpensOnlyTheServicesPage)
{
    FillProgramVersion();
    const ScopedServiceHost host(QStringLiteral("service.example.org"));
    const OpenedUrls browser;
    EXPECT_TRUE(ChoosesDownload(QStringLiteral("https://service.example.org/download")));
    ASSERT_EQ(browser.urls.size(), 1);
    EXPECT_EQ(browser.urls.front(), QUrl(QStringLiteral("https://service.example.org/download")));
    EXPECT_FALSE(ChoosesDownload(QString()));
    EXPECT_FALSE(ChoosesDownload(QStringLiteral("https://elsewhere.example/download")));
    EXPECT_FALSE(ChoosesDownload(QStringLiteral("http://service.example.org/download")));
    EXPECT_EQ(browser.urls.size(), 1);

    CheckToUpdate dialog(1, QStringLiteral("https://service.example.org/download"),
                         QStringLiteral("Version 2.4 brings buttons on coats."));
    dialog.move(300, 300);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.height(), 240);
    const QImage image = Grab(&dialog, QStringLiteral("check-to-update"));
    EXPECT_GT(DistinctColours(image, image.rect()), 20);
    EXPECT_GT(PixelsNear(image, AreaIn(&dialog, dialog.GetMessageLabel()), QColor(0x94, 0x94, 0x99), 40), 20);
    EXPECT_GT(DistinctColours(image, AreaIn(&dialog, dialog.GetDownloadButton())), 4);
    QTest::mouseClick(dialog.GetSkipButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.IsDownloadChosen());
}

// The graphic options read the store: defaults for an empty one, all off for a layout the program
// does not know; OK writes what the person chose.
TEST(DialogGraphicOption, ReadsTheStoreAndOkWritesIt)
{
    FillProgramVersion();
    QSettings store = Store("Graphic Option");
    store.clear();
    const struct
    {
        const char* name;
        std::function<void(QSettings&)> fill;
        bool shadow, shader, vbos;
        int samples;
        bool turnedOff;
    } cases[] = {
        {"empty", [](QSettings&) {}, true, true, true, 2, false},
        {"version 1 without samples",
         [](QSettings& s) {
             s.setValue(QStringLiteral("registryVersion"), 1);
             s.setValue(QStringLiteral("useShader"), true);
         },
         false, true, false, 0, false},
        {"a later layout",
         [](QSettings& s) {
             s.setValue(QStringLiteral("registryVersion"), 3);
             s.setValue(QStringLiteral("viewShadow"), true);
             s.setValue(QStringLiteral("turnOffOption"), true);
         },
         false, false, false, 0, false},
        {"turned off",
         [](QSettings& s) {
             s.setValue(QStringLiteral("registryVersion"), 1);
             s.setValue(QStringLiteral("turnOffOption"), true);
             s.setValue(QStringLiteral("samples"), 9);
         },
         false, false, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.clear();
        c.fill(store);
        store.sync();
        DialogGraphicOption dialog;
        dialog.ReadSettings();
        EXPECT_EQ(dialog.viewShadow->isChecked(), c.shadow);
        EXPECT_EQ(dialog.useShader->isChecked(), c.shader);
        EXPECT_EQ(dialog.useVBOs->isChecked(), c.vbos);
        EXPECT_EQ(dialog.samples->checkedId(), c.samples);
        EXPECT_EQ(dialog.IsTurnedOff(), c.turnedOff);
        EXPECT_EQ(dialog.viewShadow->isEnabled(), c.shader);
    }
    store.clear();
    DialogGraphicOption dialog;
    dialog.ReadSettings();
    dialog.move(250, 250);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.useShader, Qt::LeftButton, Qt::NoModifier, QPoint(5, dialog.useShader->height() / 2));
    EXPECT_FALSE(dialog.viewShadow->isEnabled()) << "shadows need the shader";
    auto* sixteen = qobject_cast<QRadioButton*>(dialog.samples->button(4));
    QTest::mouseClick(sixteen, Qt::LeftButton, Qt::NoModifier, QPoint(5, sixteen->height() / 2));
    const QImage image = Grab(&dialog, QStringLiteral("graphic-options"));
    EXPECT_GT(DistinctColours(image, image.rect()), 20);
    // The popups' looks: the section heading's picture and the OK and CANCEL buttons' pictures.
    auto* heading = dialog.findChild<QLabel*>(QStringLiteral("label"));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->isVisible());
    EXPECT_FALSE(heading->pixmap().isNull());
    for (QPushButton* button : {dialog.okButton, dialog.cancelButton}) {
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_GE(button->width(), 73);
    }
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    store.sync();
    EXPECT_EQ(store.value(QStringLiteral("registryVersion")).toInt(), 1);
    EXPECT_FALSE(store.value(QStringLiteral("useShader")).toBool());
    EXPECT_EQ(store.value(QStringLiteral("samples")).toInt(), 4);
    EXPECT_FALSE(store.contains(QStringLiteral("useNormalBump")));
    store.clear();
}

// The splash shows its picture and makes the start-up object once, 50 ms into the event loop.
TEST_F(StartUpFlow, TheSplashMakesTheStartUpObjectOnce)
{
    const QString id = UniqueId();
    RunningInstance running(id);
    LocalPeer peer(id);
    Arguments arguments({QStringLiteral("/opt/velira/velira")});
    QPointer<SplashWidget> splash = new SplashWidget(arguments.Count(), arguments.Vector(), peer);
    EXPECT_EQ(splash->size(), QSize(560, 320));
    EXPECT_EQ(splash->objectName(), QStringLiteral("SplashFrame"));
    EXPECT_EQ(splash->GetStartTimer()->interval(), 50);
    int made = 0;
    int ended = 0;
    QImage image;
    splash->prepareStartUp = [&](InitializeApplication& startUp) {
        ++made;
        startUp.endEventLoop = [&ended] { ++ended; };
        // What the person sees while start-up runs.
        image = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    RecordingMessageBoxService boxes;
    splash->move(100, 100);
    splash->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return made > 0; }, 5000));
    SaveImage(image, QStringLiteral("splash"));
    EXPECT_EQ(image.size(), QSize(560, 320));
    EXPECT_GT(DistinctColours(image, image.rect()), 50);
    EXPECT_GT(PixelsNear(image, QRect(40, 70, 200, 80), Qt::white, 40), 200) << "the program's name";
    EXPECT_GT(PixelsNear(image, image.rect(), QColor(0xE8, 0x9F, 0x0C), 40), 100) << "the seam";
    EXPECT_EQ(made, 1);
    EXPECT_EQ(ended, 1) << "another instance runs: start-up ended";
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The ended start-up closed the splash and scheduled its deletion.
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 5000));
}
