/*
 * Speaks a request-and-reply protocol with the renderer's preview service over one LocalChannel
 * and turns the frames it returns into packed byte rows. Requests are built with AppendWord and
 * AppendFloat and go through Request, which sends them, checks the reply code and reads any
 * payload. GetFrame sends on its own and leaves the reply to ReadFrame, because the reply code of
 * a frame also tells its pixel format. Failures pass through Fail, so LastStatus keeps the latest
 * one. OpenPipe has to succeed first, and one exchange must end before the next begins, as all
 * share one byte stream.
 */
#include "engine/renderlink/PreviewChannel.h"

#include "engine/renderlink/RendererBridge.h"

#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

#include <cstdio>
#include <cstring>
#include <new>

namespace Velira {

namespace {

// The explicit length of 4 matters: words hold zero bytes, at which a plain string append would
// stop. 0x10002000 goes out as the bytes 00 20 00 10.
void AppendWord(QByteArray& bytes, std::uint32_t word)
{
    const std::uint32_t little = qToLittleEndian(word);
    bytes.append(reinterpret_cast<const char*>(&little), 4);
}

void AppendFloat(QByteArray& bytes, float value)
{
    // The bits are copied, not the value converted: 1.0f becomes the word 0x3F800000, where a cast
    // would give 1.
    std::uint32_t word = 0;
    std::memcpy(&word, &value, 4);
    AppendWord(bytes, word);
}

std::uint8_t FloatToByte(float value)
{
    if (value >= 1.f)
        return 255;
    // Not above 0 also takes in a NaN, which no byte stands for.
    if (!(value > 0.f))
        return 0;
    // The cast cuts off the fraction: 0.5 gives 127.5 and so 127. The tests above keep the product
    // within a byte's range, outside of which the cast would be undefined.
    return static_cast<std::uint8_t>(value * 255.f);
}

float FloatAt(const std::uint8_t* at)
{
    std::uint32_t word = qFromLittleEndian<std::uint32_t>(at);
    float value = 0.f;
    std::memcpy(&value, &word, 4);
    return value;
}

} // namespace

std::uint32_t PreviewChannel::Send(const void* data, std::int64_t size)
{
    return channel.WriteAll(data, size) ? RendererStatus::Ok : Fail(RendererStatus::Transport);
}

// Fills the whole buffer or fails. A read may bring fewer bytes than asked for, so the position
// moves on and the rest is asked for again.
std::uint32_t PreviewChannel::Receive(void* data, std::int64_t size)
{
    auto* at = static_cast<std::uint8_t*>(data);
    // The wait is cut into slices so that a program shutting down can break it off.
    int waited = 0;
    while (size > 0) {
        if (RendererBridge::IsAbortRequested())
            return Fail(RendererStatus::Transport);
        const std::int64_t read = channel.Read(at, size, kReadSliceMs);
        // Only timeouts in a row add up: with slices of 250 ms, 119 are retried, and the 120th
        // brings waited to 30000 and falls through to the checks below. Bytes that arrive start
        // the count afresh.
        if (read == LocalChannel::kTimedOut && (waited += kReadSliceMs) < kReadWaitMs)
            continue;
        waited = 0;
        if (read == 0)
            return Fail(RendererStatus::ChannelClosed);
        if (read < 0)
            return Fail(RendererStatus::Transport);
        at += read;
        size -= read;
    }
    return RendererStatus::Ok;
}

// The first word of the reply must be the code plus kReplyOffset, so 0x10002000 has to come back
// as 0x20002000. A payload is read only after that match; with a replySize of 0, reply may be
// null.
std::uint32_t PreviewChannel::Request(const QByteArray& request, std::uint32_t code, void* reply,
                                      std::int64_t replySize)
{
    std::uint32_t status = Send(request.constData(), request.size());
    if (status != RendererStatus::Ok)
        return status;
    std::uint32_t answer = 0;
    status = Receive(&answer, 4);
    if (status != RendererStatus::Ok)
        return status;
    if (qFromLittleEndian(answer) != code + kReplyOffset)
        return Fail(RendererStatus::Protocol);
    return replySize > 0 ? Receive(reply, replySize) : RendererStatus::Ok;
}

std::uint32_t PreviewChannel::OpenPipe(const QString& path)
{
    if (!channel.Connect(path)) {
        std::fprintf(stderr, "Network error: cannot connect to the renderer's preview\n");
        return Fail(RendererStatus::Transport);
    }
    // The hello is five bytes long, the code word and one zero byte; its reply is a bare code
    // word.
    QByteArray hello;
    AppendWord(hello, kHello);
    hello.append('\0');
    const std::uint32_t status = Request(hello, kHello, nullptr, 0);
    if (status != RendererStatus::Ok)
        std::fprintf(stderr, "Network protocol failure\n");
    return status;
}

std::uint32_t PreviewChannel::SetResolution(std::int32_t width, std::int32_t height)
{
    QByteArray request;
    AppendWord(request, kSetResolution);
    AppendWord(request, std::uint32_t(width));
    AppendWord(request, std::uint32_t(height));
    return Request(request, kSetResolution, nullptr, 0);
}

std::uint32_t PreviewChannel::SetQualityDraft(std::int32_t a, float b)
{
    QByteArray request;
    AppendWord(request, kSetQualityDraft);
    AppendWord(request, std::uint32_t(a));
    AppendFloat(request, b);
    return Request(request, kSetQualityDraft, nullptr, 0);
}

std::uint32_t PreviewChannel::SetCamera(const vec3& position, const vec3& angles, float f, std::int32_t flag)
{
    QByteArray request;
    AppendWord(request, kSetCamera);
    // The order of this list is the order on the wire. With the code and the flag the request is
    // nine words, 36 bytes.
    for (float value : {position.x, position.y, position.z, angles.x, angles.y, angles.z, f})
        AppendFloat(request, value);
    AppendWord(request, std::uint32_t(flag));
    return Request(request, kSetCamera, nullptr, 0);
}

std::uint32_t PreviewChannel::GetPreviewId(std::int32_t& id)
{
    QByteArray request;
    AppendWord(request, kGetPreviewId);
    // id is written only on success, so a failed request leaves the caller's value as it was.
    std::uint32_t word = 0;
    const std::uint32_t status = Request(request, kGetPreviewId, &word, 4);
    if (status == RendererStatus::Ok)
        id = std::int32_t(qFromLittleEndian(word));
    return status;
}

std::uint32_t PreviewChannel::GetFrame(std::uint32_t& frameCode, std::int32_t& width, std::int32_t& height,
                                       std::unique_ptr<std::uint8_t[]>& frame)
{
    QByteArray request;
    AppendWord(request, kGetFrame);
    const std::uint32_t status = Send(request.constData(), request.size());
    if (status != RendererStatus::Ok)
        return status;
    return ReadFrame(frameCode, width, height, frame);
}

std::uint32_t PreviewChannel::ReadFrame(std::uint32_t& frameCode, std::int32_t& width, std::int32_t& height,
                                        std::unique_ptr<std::uint8_t[]>& frame)
{
    // An earlier frame is dropped first, so each return before the final one leaves the caller
    // with a null buffer.
    frame.reset();
    std::uint32_t word = 0;
    std::uint32_t status = Receive(&word, 4);
    if (status != RendererStatus::Ok)
        return status;
    frameCode = qFromLittleEndian(word);
    // No size words are read after an odd code; reading on would take bytes of a later reply for a
    // size.
    if ((frameCode & 1u) != 0)
        return RendererStatus::Ok;
    const std::uint32_t kind = frameCode;
    if (kind != kFrameBytes && kind != kFrameFloats)
        return Fail(RendererStatus::Protocol);
    std::uint32_t size[2] = {0, 0};
    status = Receive(size, 8);
    if (status != RendererStatus::Ok)
        return status;
    // A size word of 0x80000000 or more turns negative here and is refused by the test for sizes
    // of 0 or less.
    width = std::int32_t(qFromLittleEndian(size[0]));
    height = std::int32_t(qFromLittleEndian(size[1]));
    // The sizes come from another program: they are checked before anything is allocated for them.
    if (width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide ||
        std::int64_t(width) * height > kMaxFramePixels)
        return Fail(RendererStatus::Protocol);
    const std::int64_t pixels = std::int64_t(width) * height;
    const std::int64_t pixelBytes = kind == kFrameBytes ? 3 : 16;
    // The largest pixel count let through, 8192 by 8192, takes 1 GiB as float pixels, so both
    // allocations are nothrow and a refusal becomes a status instead of an exception.
    std::unique_ptr<std::uint8_t[]> received(new (std::nothrow) std::uint8_t[std::size_t(pixels * pixelBytes)]);
    if (received == nullptr)
        return Fail(RendererStatus::OutOfMemory);
    status = Receive(received.get(), pixels * pixelBytes);
    if (status != RendererStatus::Ok)
        return status;
    const std::int64_t rowBytes = RowBytes(width);
    // The empty parentheses zero the buffer, which is what fills the row padding: a width of 5
    // needs 15 bytes and gets 16.
    frame.reset(new (std::nothrow) std::uint8_t[std::size_t(rowBytes * height)]());
    if (frame == nullptr)
        return Fail(RendererStatus::OutOfMemory);
    for (std::int64_t y = 0; y < height; ++y) {
        std::uint8_t* row = frame.get() + y * rowBytes;
        const std::uint8_t* source = received.get() + y * width * pixelBytes;
        for (std::int64_t x = 0; x < width; ++x) {
            std::uint8_t* out = row + x * 3;
            if (kind == kFrameBytes) {
                const std::uint8_t* in = source + x * 3;
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
            } else {
                // The floats lie 4 bytes apart with red first, so blue is read at 8, green at 4
                // and red at 0; alpha at 12 is left out.
                const std::uint8_t* in = source + x * 16;
                out[0] = FloatToByte(FloatAt(in + 8));
                out[1] = FloatToByte(FloatAt(in + 4));
                out[2] = FloatToByte(FloatAt(in));
            }
        }
    }
    return RendererStatus::Ok;
}

} // namespace Velira
