#pragma once

#include "engine/core/math/Vector.h"
#include "platform/process/LocalChannel.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

namespace Velira {

// The request and reply channel to the running renderer's preview service, which the renderer opens
// at a path it is given in the "previewPipe.start" command. Requests and replies are fixed sequences
// of little-endian 32-bit words (integers, IEEE floats) and raw pixels; the reply to a request is its
// code plus 0x10000000, anything else a protocol failure. Frames come as 8-bit R, G, B or float R, G,
// B, A pixels, row by row from the top; they are handed back as rows of B, G, R bytes padded with
// zeros to a multiple of 4. A frame larger than kMaxFrameSide on a side or kMaxFramePixels in all is
// refused before anything is allocated for it.
//
// Only the preview thread that opened a channel uses it. Status words as in RendererStatus; a
// failing operation also keeps its status in LastStatus.
class PreviewChannel
{
public:
    static constexpr std::uint32_t kHello = 0x10001000u;
    static constexpr std::uint32_t kSetResolution = 0x10002000u;
    static constexpr std::uint32_t kSetQualityDraft = 0x10002004u;
    static constexpr std::uint32_t kSetCamera = 0x10002009u;
    static constexpr std::uint32_t kGetPreviewId = 0x10004000u;
    static constexpr std::uint32_t kGetFrame = 0x10003000u;
    static constexpr std::uint32_t kReplyOffset = 0x10000000u;
    static constexpr std::uint32_t kFrameBytes = 0x20003000u;
    static constexpr std::uint32_t kFrameFloats = 0x20003002u;
    // Set in a frame code once the renderer has finished refining the image.
    static constexpr std::uint32_t kFinishedBit = 0x100u;
    static constexpr std::int32_t kMaxFrameSide = 16384;
    static constexpr std::int64_t kMaxFramePixels = 8192LL * 8192LL;

    // Connects and says hello.
    std::uint32_t OpenPipe(const QString& path);
    void Close() { channel.Close(); }
    bool IsOpen() const { return channel.IsOpen(); }

    std::uint32_t SetResolution(std::int32_t width, std::int32_t height);
    std::uint32_t SetQualityDraft(std::int32_t a, float b);
    std::uint32_t SetCamera(const vec3& position, const vec3& angles, float f, std::int32_t flag);
    std::uint32_t GetPreviewId(std::int32_t& id);
    // Asks for a frame and reads the reply (ReadFrame).
    std::uint32_t GetFrame(std::uint32_t& frameCode, std::int32_t& width, std::int32_t& height,
                           std::unique_ptr<std::uint8_t[]>& frame);
    // A no-frame code (odd) gives success without a buffer.
    std::uint32_t ReadFrame(std::uint32_t& frameCode, std::int32_t& width, std::int32_t& height,
                            std::unique_ptr<std::uint8_t[]>& frame);
    // Bytes of one converted row.
    static std::int64_t RowBytes(std::int32_t width) { return (std::int64_t(width) * 3 + 3) / 4 * 4; }

    std::uint32_t LastStatus() const { return lastStatus; }

    // How long one read waits for the renderer before the channel counts as failed.
    static constexpr int kReadWaitMs = 30000;
    static constexpr int kReadSliceMs = 250;

private:
    std::uint32_t Send(const void* data, std::int64_t size);
    std::uint32_t Receive(void* data, std::int64_t size);
    std::uint32_t Request(const QByteArray& request, std::uint32_t code, void* reply, std::int64_t replySize);
    std::uint32_t Fail(std::uint32_t status) { return lastStatus = status; }

    LocalChannel channel;
    std::uint32_t lastStatus = 0;
};

} // namespace Velira
