#include "support/FatalErrorBoxes.h"
#include "support/MissingPictures.h"
#include "support/TestSandbox.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"

#include <gtest/gtest.h>

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <optional>

#if defined(VELIRA_TEST_WIRED)
#include "engine/wiring/EngineWiring.h"
#endif

#if defined(VELIRA_TEST_APP_widgets)
#include <QtWidgets/QApplication>
using TestApplication = QApplication;
#elif defined(VELIRA_TEST_APP_gui)
#include <QtGui/QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QtCore/QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

// The message boxes of a test that installed no service of its own: logged and closed with their
// initial result as the program's default does, and checked for the fatal box. The end of the
// program that a fatal box asks for is not waited for: no test process sleeps on it.
class TestMessageBoxService final : public Velira::MessageBoxService
{
public:
    int Run(const Velira::MessageBoxRequest& request) override
    {
        qWarning().noquote() << "Message box" << request.boxType << ":" << request.text;
        VeliraTest::CheckFatalErrorBox(request);
        return Velira::InitialMessageBoxResult(request.boxType);
    }
    void RequestProgramEnd() override {}
};

} // namespace

int main(int argc, char** argv)
{
    // Everything the program would write under the user's home goes into this folder; a test program
    // that a test starts again as its child goes into that test's.
    const QString shared = qEnvironmentVariable(VeliraTest::kSharedSandboxVariable);
    std::optional<QTemporaryDir> sandbox;
    if (shared.isEmpty())
        sandbox.emplace(QDir::tempPath() + "/velira-test-XXXXXX");
    if (!(sandbox ? VeliraTest::EnterSandbox(*sandbox) : VeliraTest::EnterSandbox(shared)))
        return 2;

    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) must work without a display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName("VeliraTests");
    TestApplication::setApplicationName("velira-tests");
    TestMessageBoxService messageBoxes;
    Velira::InstallMessageBoxService(&messageBoxes);
#if defined(VELIRA_TEST_APP_widgets)
    // Every test starts the program past the new-features window's first showing, whether or not it
    // fills in the program's version (the stores are named after it); the window's own tests
    // remove the answer.
    for (const QString& organisation :
         {QString::fromLatin1(Velira::ProgramVersion::ProductFullName), Velira::GetVersionInfo().GetProductFullName()})
        QSettings(organisation, QStringLiteral("New VD Notice_ver_2.3")).setValue(QStringLiteral("show"), false);
    // Every test starts with the library's asset folders in place, as the installed program finds
    // them (the main window's library browser opens one); tests of a missing folder remove it.
    for (const QStringList& folder : Velira::GetDefaultAssetFolders())
        QDir().mkpath(Velira::GetAssetFolderPath() + folder.value(1));
    // A widget that asks for a picture the program lacks fails the test that shows it.
    VeliraTest::FailOnMissingPictures missingPictures;
#endif
#if defined(VELIRA_TEST_WIRED)
    // The tests of the upper modules run on the engine as the program wires it.
    Velira::WireEngine();
#endif
    const int result = RUN_ALL_TESTS();
    Velira::InstallMessageBoxService(nullptr);
    return result;
}
