#pragma once

#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

namespace VeliraTest {

// A file system of a few kilobytes (a tmpfs) mounted for one test: a real full disk, where the
// process may mount one (as root). Where it cannot, Reason() says why and the test skips that case;
// the writers' fault tables cover the same failures through the injected faults everywhere.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(int kilobytes)
    {
        if (!folder.isValid()) {
            reason = QStringLiteral("no temporary folder for the mount point");
            return;
        }
        if (::geteuid() != 0) {
            reason = QStringLiteral("mounting a small file system needs root; not root here");
            return;
        }
        const QByteArray options = QByteArrayLiteral("size=") + QByteArray::number(kilobytes) + "k";
        if (::mount("velira-test", QFile::encodeName(folder.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0) {
            reason = QStringLiteral("tmpfs could not be mounted: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        mounted = true;
    }
    ~SmallFileSystem()
    {
        if (mounted)
            ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted; }
    QString Reason() const { return reason; }
    // A file of the small file system.
    QString Path(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }
    // The names in its top folder, hidden ones included.
    QStringList Names() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir folder;
    bool mounted = false;
    QString reason;
};

} // namespace VeliraTest
