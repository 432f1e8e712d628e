#pragma once

#include <QtCore/QString>

#include <cstdint>

namespace Velira {

// The client end of a local stream socket (a Unix domain socket at a file path), blocking, for a
// thread without an event loop: the channels to an external program that serves them. Writing to a
// channel the other side closed reports a failure; it never raises SIGPIPE.
class LocalChannel
{
public:
    LocalChannel() = default;
    ~LocalChannel();
    LocalChannel(const LocalChannel&) = delete;
    LocalChannel& operator=(const LocalChannel&) = delete;

    // Connects to the socket at path; false (and closed) when nothing listens there.
    bool Connect(const QString& path);
    bool IsOpen() const { return descriptor >= 0; }
    void Close();

    // Writes every byte; false when the channel is closed or a write fails.
    bool WriteAll(const void* data, std::int64_t size);

    static constexpr std::int64_t kTimedOut = -2;
    static constexpr std::int64_t kFailed = -1;
    // Waits at most timeoutMs (-1: without limit) for data and reads up to size bytes: the count
    // read, 0 when the other side closed the channel, kTimedOut or kFailed.
    std::int64_t Read(void* buffer, std::int64_t size, int timeoutMs);

private:
    int descriptor = -1;
};

} // namespace Velira
