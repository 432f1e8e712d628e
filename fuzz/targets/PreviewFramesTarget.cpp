/*
 * Plays the renderer's side of the preview connection, so that PreviewChannel reads fuzz bytes as
 * a service's answer. Run listens on a Unix socket in a temporary folder and starts a thread that
 * answers the greeting and then sends the input. Meanwhile the calling thread opens the channel,
 * asks for one frame and checks its limits and padding. The seeds use the same little-endian words
 * as the replies.
 */
#include "FuzzTarget.h"

#include "engine/renderlink/PreviewChannel.h"
#include "engine/renderlink/RendererBridge.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Velira;

namespace VeliraFuzz {

namespace PreviewFramesTarget {
namespace {

constexpr const char* kTarget = "preview_frames";

QByteArray Word(std::uint32_t value)
{
    // The wire order is fixed whatever the host's: Word(2) is the bytes 02 00 00 00 on every
    // machine.
    const std::uint32_t little = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&little), 4);
}

// The bytes are what the renderer's preview service answers to a frame request, after it greeted
// the channel: a local server on a thread of its own sends them and closes.
bool Run(const std::uint8_t* data, std::size_t size)
{
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("preview")));
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An equal length is refused too, because the path needs one more byte for its terminating
    // zero, which the zeroed address supplies.
    if (server < 0 || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    // Listening starts before the thread exists, so the channel can connect even when accept has
    // not been reached yet.
    if (::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(server, 1) != 0) {
        ::close(server);
        return false;
    }
    // The first 4 bytes answer the hello, and everything after them is fuzz input.
    const QByteArray reply = Word(PreviewChannel::kHello + PreviewChannel::kReplyOffset) +
                             QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    std::thread renderer([server, reply] {
        const int client = ::accept(server, nullptr, nullptr);
        if (client < 0)
            return;
        // The hello (5 bytes) is answered, then the frame request (4) with the bytes.
        const auto take = [client](std::size_t count) {
            char request[8];
            // A stream may deliver a request in pieces, so this loops until the count is reached:
            // 5 bytes may come as 3 and then 2. The contents are not looked at, so each piece may
            // overwrite the last.
            for (std::size_t got = 0; got < count;) {
                const ssize_t read = ::recv(client, request, count - got, 0);
                if (read <= 0)
                    return false;
                got += std::size_t(read);
            }
            return true;
        };
        if (take(5)) {
            ::send(client, reply.constData(), 4, MSG_NOSIGNAL);
            // With empty input nothing follows the greeting, and the channel meets the end of the
            // stream instead of a frame.
            if (take(4))
                ::send(client, reply.constData() + 4, std::size_t(reply.size() - 4), MSG_NOSIGNAL);
        }
        ::close(client);
    });
    PreviewChannel channel;
    bool accepted = false;
    if (channel.OpenPipe(QFile::decodeName(path)) == RendererStatus::Ok) {
        std::uint32_t code = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::unique_ptr<std::uint8_t[]> frame;
        const std::uint32_t status = channel.GetFrame(code, width, height, frame);
        accepted = status == RendererStatus::Ok;
        // An Ok status may come without a frame; that counts as accepted, but there are no pixels
        // to check.
        if (accepted && frame != nullptr) {
            if (width <= 0 || height <= 0 || width > PreviewChannel::kMaxFrameSide ||
                height > PreviewChannel::kMaxFrameSide || (code & 1u) != 0)
                OracleFailed(kTarget, "a frame outside the limits was handed back");
            // Every row's padding is zero.
            const std::int64_t row = PreviewChannel::RowBytes(width);
            // Pixels take 3 bytes, so for width 2 the padding runs from byte 6 up to the row size.
            for (std::int64_t y = 0; y < height; ++y)
                for (std::int64_t x = std::int64_t(width) * 3; x < row; ++x)
                    if (frame[std::size_t(y * row + x)] != 0)
                        OracleFailed(kTarget, "a row's padding is not zero");
        }
    }
    // The channel closes before the join, so that a thread still waiting for a request sees the
    // stream end.
    channel.Close();
    renderer.join();
    ::close(server);
    return accepted;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // Nothing of the program writes frames (the renderer does): the seeds are laid out as its
    // preview service answers.
    QByteArray bytes = Word(PreviewChannel::kFrameBytes) + Word(2) + Word(2);
    for (int pixel = 0; pixel < 4; ++pixel)
        bytes += QByteArray("\x10\x20\x30", 3);
    seeds.push_back(bytes);
    QByteArray floats = Word(PreviewChannel::kFrameFloats) + Word(1) + Word(1);
    // One pixel of four floats, with 1.5 and -0.2 lying outside the range 0 to 1.
    for (float value : {1.5f, 0.5f, -0.2f, 1.f}) {
        std::uint32_t word = 0;
        std::memcpy(&word, &value, 4);
        floats += Word(word);
    }
    seeds.push_back(floats);
    seeds.push_back(Word(0x20003101u));
}

} // namespace
} // namespace PreviewFramesTarget

const Target kPreviewFrames = {"preview_frames", PreviewFramesTarget::Run, PreviewFramesTarget::WriteSeeds};

} // namespace VeliraFuzz
