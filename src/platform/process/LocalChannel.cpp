/*
 * Wraps one Unix domain stream socket whose only state is its descriptor, with -1 for closed.
 * Connect must succeed before data can flow; WriteAll and Read then use blocking calls and repeat
 * those a signal interrupts. A failed transfer leaves the descriptor open until Close, a new
 * Connect or the destructor.
 */
#include "platform/process/LocalChannel.h"

#include <QtCore/QFile>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Velira {

LocalChannel::~LocalChannel()
{
    Close();
}

bool LocalChannel::Connect(const QString& path)
{
    Close();
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that does not fit the address is refused rather than cut to another file's name.
    if (encoded.isEmpty() || std::size_t(encoded.size()) >= sizeof address.sun_path)
        return false;
    // The path is shorter than the array and the address starts zeroed, so a closing zero byte
    // remains.
    std::memcpy(address.sun_path, encoded.constData(), std::size_t(encoded.size()));
    // SOCK_CLOEXEC keeps programs started later from inheriting the socket and holding the
    // connection open.
    descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        Close();
        return false;
    }
    return true;
}

void LocalChannel::Close()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

bool LocalChannel::WriteAll(const void* data, std::int64_t size)
{
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        if (descriptor < 0)
            return false;
        const ssize_t written = ::send(descriptor, at, std::size_t(size), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // send may take only part of the data, so the loop goes on with the rest.
        at += written;
        size -= written;
    }
    return true;
}

std::int64_t LocalChannel::Read(void* buffer, std::int64_t size, int timeoutMs)
{
    if (descriptor < 0)
        return kFailed;
    pollfd watched{descriptor, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return kFailed;
        if (ready == 0)
            return kTimedOut;
        break;
    }
    for (;;) {
        // poll also wakes for a hang-up or an error, which recv then reports.
        const ssize_t read = ::recv(descriptor, buffer, std::size_t(size), 0);
        if (read < 0 && errno == EINTR)
            continue;
        return read < 0 ? kFailed : std::int64_t(read);
    }
}

} // namespace Velira
