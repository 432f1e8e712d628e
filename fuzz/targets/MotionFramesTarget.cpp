#include "FuzzTarget.h"

#include "ui/startup/MotionCaptureServer.h"

#include <QtCore/QtEndian>

#include <cstring>

using namespace Velira;

namespace VeliraFuzz {

namespace MotionFramesTarget {
namespace {

const char* const kTarget = "motion_frames";

// What a motion-capture connection receives: whole joint frames one after another (a trailing
// part frame waits for the rest). Each frame is read from a buffer of exactly its size; an
// accepted frame gives one matrix a joint it claims, each its packet matrix transposed.
bool Run(const std::uint8_t* data, std::size_t size)
{
    const std::size_t frameSize = MotionCaptureServer::kJointFrameSize;
    bool any = false;
    for (std::size_t at = 0; at + frameSize <= size; at += frameSize) {
        const std::vector<char> frame(data + at, data + at + frameSize);
        std::vector<Matrix4> matrices;
        if (!MotionCaptureServer::ReadJointMatrices(frame.data(), matrices))
            continue;
        any = true;
        const int count = qFromLittleEndian<quint16>(frame.data() + MotionCaptureServer::kJointCountOffset);
        if (count > MotionCaptureServer::kMaxJointCount || matrices.size() != static_cast<std::size_t>(count))
            OracleFailed(kTarget, "an accepted frame gives another number of joints than it claims");
        for (int i = 0; i < count; ++i) {
            for (int r = 0; r < 4; ++r) {
                for (int k = 0; k < 4; ++k) {
                    const float value = matrices[static_cast<std::size_t>(i)](k, r);
                    const char* raw = frame.data() + MotionCaptureServer::kMatricesOffset + 64 * i + 4 * (4 * r + k);
                    if (std::memcmp(&value, raw, sizeof value) != 0)
                        OracleFailed(kTarget, "a joint matrix is not its packet matrix transposed");
                }
            }
        }
    }
    return any;
}

QByteArray Frame(quint16 count)
{
    QByteArray frame(MotionCaptureServer::kJointFrameSize, '\0');
    for (int i = 0; i < static_cast<int>(MotionCaptureServer::kJointCountOffset); ++i)
        frame[i] = static_cast<char>(i * 7);
    qToLittleEndian<quint16>(count, frame.data() + MotionCaptureServer::kJointCountOffset);
    for (int i = 0; i < count; ++i) {
        for (int e = 0; e < 16; ++e) {
            const float value = (e % 5 == 0) ? 1.f : 0.01f * static_cast<float>(i + e);
            std::memcpy(frame.data() + MotionCaptureServer::kMatricesOffset + 64 * i + 4 * e, &value, 4);
        }
    }
    return frame;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // Frames as a capture system lays them out: no joint, a few, the most a frame holds, and a
    // stream of two frames and the start of a third.
    seeds.push_back(Frame(0));
    seeds.push_back(Frame(23));
    seeds.push_back(Frame(MotionCaptureServer::kMaxJointCount));
    seeds.push_back(Frame(2) + Frame(3) + Frame(4).left(100));
}

} // namespace
} // namespace MotionFramesTarget

const Target kMotionFrames = {"motion_frames", MotionFramesTarget::Run, MotionFramesTarget::WriteSeeds};

} // namespace VeliraFuzz
