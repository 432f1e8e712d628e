#include "support/TestSandbox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <cstdlib>

namespace VeliraTest {

bool EnterSandbox(const QTemporaryDir& sandbox)
{
    if (!sandbox.isValid())
        return false;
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
    return true;
}

} // namespace VeliraTest
