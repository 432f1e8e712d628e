#pragma once

#include <QtCore/QByteArray>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Velira {

struct BvhJoint;

// One channel of a BVH joint: its type (0 to 2 the X, Y, Z rotation, 3 to 5 the X, Y, Z position,
// 6 to 21 the elements of a 4x4 matrix row by row, for a joint with exactly 16 channels, and
// kUnknownType for a channel of any other name, which moves nothing) and its column in every frame
// line.
struct BvhChannel
{
    static constexpr int32_t kUnknownType = -1;
    BvhJoint* joint = nullptr;
    // A channel the file names as none of the six (a scale, a typo) must not turn the joint as
    // an X rotation would.
    int32_t type = kUnknownType;
    int32_t index = 0;
};

// One joint of the hierarchy, with its offset from the parent and an optional end site.
struct BvhJoint
{
    QByteArray name;
    int32_t index = 0;
    BvhJoint* parent = nullptr;
    std::vector<BvhJoint*> children;
    double offset[3] = {0.0, 0.0, 0.0};
    bool hasEndSite = false;
    double endSite[3] = {0.0, 0.0, 0.0};
    std::vector<BvhChannel*> channels;
    // How the joint's position channels place it. Tools differ: some add the values to the
    // OFFSET (a root at OFFSET 0 standing where its channels say, or the values a move away from
    // the rest place), others write the joint's whole place there, OFFSET included (a root
    // standing at about its hip height in every frame, a child at about its OFFSET); one file may
    // hold both. Set by the read: true when in most frames the values lie nearer the offset than
    // zero, measured along the offset.
    bool positionsReplaceOffset = false;
};

// A BVH motion-capture file in memory: the joint hierarchy and one value per channel and frame.
// Reading reports nothing; loaded tells whether the whole file was read. A file is refused when an
// offset or a frame value is not finite or lies beyond the program's lengths (kMaxCoordinate),
// when its frame time is not more than 0 and at most a minute, when it claims more frames than it
// could hold, and when a line is longer than the reader takes.
class BvhMotion
{
public:
    BvhMotion() = default;
    // Reads the file at path (local 8-bit encoding).
    explicit BvhMotion(const QByteArray& path);
    BvhMotion(const BvhMotion&) = delete;
    BvhMotion& operator=(const BvhMotion&) = delete;

    // Clears the record, then reads the file; the result is loaded.
    bool Load(const QByteArray& path);
    void Clear();

    // Frame f, channel c.
    double Value(int64_t frame, uint64_t channel) const { return values[frame * channelCount + channel]; }

    bool loaded = false;
    QByteArray fileName;
    // The file name without its folders and extension.
    QByteArray motionName;
    uint64_t channelCount = 0;
    std::vector<std::unique_ptr<BvhChannel>> channels;
    // In file order, the root first.
    std::vector<std::unique_ptr<BvhJoint>> joints;
    // By name; a later joint of the same name replaces an earlier one here.
    std::map<QByteArray, BvhJoint*> jointIndex;
    int64_t frameCount = 0;
    double frameTime = 0.0;
    std::vector<double> values;
};

} // namespace Velira
