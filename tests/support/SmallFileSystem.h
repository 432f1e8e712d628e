#pragma once

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

namespace VeliraTest {

// A file system of a few kilobytes (a tmpfs) mounted for one test: a real full disk, where the
// process may mount one (as root). Where it cannot, Reason() says why and the test skips that case;
// the writers' fault tables cover the same failures through the injected faults everywhere. inodes,
// when given, also limits how many files and folders it holds (its top folder is one of them).
class SmallFileSystem
{
public:
    explicit SmallFileSystem(int kilobytes, int inodes = 0)
    {
        if (!folder.isValid()) {
            reason = QStringLiteral("no temporary folder for the mount point");
            return;
        }
        if (::geteuid() != 0) {
            reason = QStringLiteral("mounting a small file system needs root; not root here");
            return;
        }
        options = QByteArrayLiteral("size=") + QByteArray::number(kilobytes) + "k";
        if (inodes > 0)
            options += ",nr_inodes=" + QByteArray::number(inodes);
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
    // From now on the file system refuses every change, as a disk mounted read-only does.
    bool MakeReadOnly()
    {
        return mounted && ::mount("velira-test", QFile::encodeName(folder.path()).constData(), "tmpfs",
                                  MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    // Takes up the room that is left with a file of its own (kFiller), as a disk that filled up;
    // true once not one byte more fits.
    bool Fill()
    {
        QFile filler(Path(QLatin1String(kFiller)));
        if (!mounted || !filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        for (qsizetype size = block.size(); size > 0; size /= 2)
            while (filler.write(block.constData(), size) == size) {
            }
        return filler.write("f", 1) != 1;
    }
    // The file with which Fill takes up the room.
    static constexpr const char* kFiller = "filled-up";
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
    QByteArray options;
    bool mounted = false;
    QString reason;
};

} // namespace VeliraTest
