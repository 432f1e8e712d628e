// Linked into the test programs whose tests need an X server (those labelled gl): their OpenGL
// windows and contexts do not exist on the offscreen platform, where they would crash. There every
// test is skipped with a message saying how to run them.
#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>

namespace {

class NeedsXServer : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const QString platform = QGuiApplication::platformName();
        if (platform != QLatin1String("xcb"))
            GTEST_SKIP() << "these tests need an X server, and the platform is \"" << platform.toStdString()
                         << "\": run them under xvfb-run (as CTest does), not with QT_QPA_PLATFORM=offscreen";
    }
};

// Registered before the test main runs the tests.
[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new NeedsXServer);

} // namespace
