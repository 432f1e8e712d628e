// Linked into the test programs whose tests need an X server (those labelled gl): their OpenGL
// windows and contexts do not exist on the offscreen platform, where they would crash. Run by hand
// there, every test is skipped with a message saying how to run them. Run by CTest (which sets
// VELIRA_TEST_NEEDS_X_SERVER for these programs), the suite fails instead: CTest counts a skipped
// suite as passed, and a test run that found no X server would report windows it never opened as
// working.
#include <gtest/gtest.h>

#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>

namespace {

class NeedsXServer : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("xcb"))
            return;
        const std::string why = "these tests need an X server, and the platform is \"" + platform.toStdString() + "\"";
        if (qEnvironmentVariableIsSet("VELIRA_TEST_NEEDS_X_SERVER"))
            GTEST_FAIL() << why << ": the test command runs them under xvfb-run, and they fail where it has none";
        GTEST_SKIP() << why << ": run them under xvfb-run (as CTest does), not with QT_QPA_PLATFORM=offscreen";
    }
};

// Registered before the test main runs the tests.
[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new NeedsXServer);

} // namespace
