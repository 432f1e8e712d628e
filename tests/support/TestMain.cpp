#include "support/TestSandbox.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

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

int main(int argc, char** argv)
{
    // Everything the program would write under the user's home goes into this folder.
    QTemporaryDir sandbox(QDir::tempPath() + "/velira-test-XXXXXX");
    if (!VeliraTest::EnterSandbox(sandbox))
        return 2;

    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) must work without a display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName("VeliraTests");
    TestApplication::setApplicationName("velira-tests");
#if defined(VELIRA_TEST_WIRED)
    // The tests of the upper modules run on the engine as the program wires it.
    Velira::WireEngine();
#endif
    return RUN_ALL_TESTS();
}
