#include "support/TestSandbox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <cstdlib>

namespace VeliraTest {

namespace {
QString& EnteredRoot()
{
    static QString root;
    return root;
}
} // namespace

QString SandboxRoot()
{
    return EnteredRoot();
}

bool EnterSandbox(const QTemporaryDir& sandbox)
{
    return sandbox.isValid() && EnterSandbox(sandbox.path());
}

bool EnterSandbox(const QString& rootPath)
{
    if (rootPath.isEmpty() || !QDir().mkpath(rootPath))
        return false;
    EnteredRoot() = QDir(rootPath).absolutePath();
    const QByteArray root = EnteredRoot().toLocal8Bit();
    // The software OpenGL driver compiles the shaders of every new context and keeps them in a
    // disk cache below the cache folder, which the sandbox empties for each test process. All
    // processes of one test program share a cache next to the program instead, so that only the
    // first of them pays for the compiles. The driver keys its entries by its own build and the
    // shader, and several processes may use one cache at once.
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    if (std::getenv("MESA_SHADER_CACHE_DIR") == nullptr && program.exists())
        setenv("MESA_SHADER_CACHE_DIR",
               QFileInfo(program.symLinkTarget()).dir().filePath(QStringLiteral("shader-cache")).toLocal8Bit(), 1);
    for (const char* sub : {"home", "config", "data", "cache", "runtime", "tmp"})
        QDir(EnteredRoot()).mkpath(sub);
    setenv("HOME", root + "/home", 1);
    setenv("XDG_CONFIG_HOME", root + "/config", 1);
    setenv("XDG_DATA_HOME", root + "/data", 1);
    setenv("XDG_CACHE_HOME", root + "/cache", 1);
    setenv("XDG_RUNTIME_DIR", root + "/runtime", 1);
    setenv("TMPDIR", root + "/tmp", 1);
    QFile::setPermissions(QString::fromLocal8Bit(root + "/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QStandardPaths::setTestModeEnabled(true);
    return true;
}

} // namespace VeliraTest
