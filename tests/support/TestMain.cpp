#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <cstdlib>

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
    if (!sandbox.isValid())
        return 2;
    const QByteArray root = sandbox.path().toLocal8Bit();
    for (const char* sub : {"home", "config", "data", "cache", "runtime", "tmp"})
        QDir(sandbox.path()).mkpath(sub);
    setenv("HOME", root + "/home", 1);
    setenv("XDG_CONFIG_HOME", root + "/config", 1);
    setenv("XDG_DATA_HOME", root + "/data", 1);
    setenv("XDG_CACHE_HOME", root + "/cache", 1);
    setenv("XDG_RUNTIME_DIR", root + "/runtime", 1);
    setenv("TMPDIR", root + "/tmp", 1);
    QFile::setPermissions(QString::fromLocal8Bit(root + "/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QStandardPaths::setTestModeEnabled(true);

    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) must work without a display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName("VeliraTests");
    TestApplication::setApplicationName("velira-tests");
    return RUN_ALL_TESTS();
}
