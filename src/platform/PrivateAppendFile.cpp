#include "platform/PrivateAppendFile.h"

#include <QtCore/QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velira {

namespace detail_private_append_file {

// An existing file is taken only when nobody else could have put it there or can reach it.
bool IsPrivateRegularFile(int descriptor)
{
    struct stat status = {};
    if (fstat(descriptor, &status) != 0)
        return false;
    return S_ISREG(status.st_mode) && status.st_uid == geteuid() && status.st_nlink == 1 &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace detail_private_append_file

PrivateAppendFile::PrivateAppendFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return;
    constexpr int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
    descriptor = ::open(name.constData(), flags | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (descriptor >= 0 || errno != EEXIST)
        return;
    // The file exists (an earlier report of this second): append only to one of our own.
    descriptor = ::open(name.constData(), flags);
    if (descriptor >= 0 && !detail_private_append_file::IsPrivateRegularFile(descriptor)) {
        ::close(descriptor);
        descriptor = -1;
    }
}

PrivateAppendFile::~PrivateAppendFile()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

bool PrivateAppendFile::Write(const QByteArray& data)
{
    if (descriptor < 0)
        return false;
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

bool PrivateAppendFile::Close()
{
    if (descriptor < 0)
        return false;
    const int result = ::close(descriptor);
    descriptor = -1;
    return result == 0;
}

} // namespace Velira
