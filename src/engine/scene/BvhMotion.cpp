#include "engine/scene/BvhMotion.h"

#include "engine/core/math/CoordinateBound.h"

#include <QtCore/QFile>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Velira {

namespace BvhMotionDetail {

// The longest line taken; a file with a longer one is refused.
constexpr int kLineBytes = 524288;
// The longest frame a motion may have, in seconds. A frame time of 0 (or less) would make a motion
// of no length, one of days a motion no time line could play.
constexpr double kLongestFrame = 60.0;
constexpr const char* kDelimiters = " :,\t";
constexpr const char* kChannelNames[] = {"Xrotation", "Yrotation", "Zrotation", "Xposition", "Yposition", "Zposition"};
// A joint with this many channels carries a whole matrix per frame.
constexpr int kMatrixChannels = 16;

struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

// The tokens of one line, between runs of the delimiters.
class Tokens
{
public:
    explicit Tokens(const QByteArray& text) : line(text) {}

    bool Next(QByteArray& token)
    {
        while (position < line.size() && std::strchr(kDelimiters, line[position]) != nullptr && line[position] != '\0')
            ++position;
        if (position >= line.size())
            return false;
        const qsizetype start = position;
        while (position < line.size() &&
               (std::strchr(kDelimiters, line[position]) == nullptr || line[position] == '\0'))
            ++position;
        token = line.mid(start, position - start);
        return true;
    }
    // What follows the current token's delimiter, leading blanks removed.
    QByteArray Rest() const
    {
        qsizetype start = position < line.size() ? position + 1 : position;
        while (start < line.size() && line[start] == ' ')
            ++start;
        return line.mid(start);
    }
    qsizetype Remaining() const { return line.size() - position; }

private:
    QByteArray line;
    qsizetype position = 0;
};

double Decimal(const QByteArray& token)
{
    return std::atof(token.constData());
}

// A length or an angle of the file that a joint could take: finite, and within the program's
// bound of lengths once scaled to millimetres at the most (degrees come far inside it).
bool IsUsableValue(double value)
{
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(kMaxCoordinate);
}

// atoi's reading, kept within a 64-bit value.
int64_t Integer(const QByteArray& token)
{
    return std::strtoll(token.constData(), nullptr, 10);
}

// The next line without its line end; false at the end of the file and for a line too long to
// take, which ends the read.
bool ReadLine(FILE* stream, QByteArray& line)
{
    line.resize(kLineBytes);
    if (std::fgets(line.data(), kLineBytes, stream) == nullptr)
        return false;
    qsizetype length = static_cast<qsizetype>(std::strlen(line.constData()));
    if (length == kLineBytes - 1 && line[length - 1] != '\n') {
        const int next = std::getc(stream);
        if (next != EOF)
            return false;
    }
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r'))
        --length;
    line.resize(length);
    return true;
}

QByteArray MotionName(const QByteArray& path)
{
    qsizetype start = path.lastIndexOf('\\');
    if (start < 0)
        start = path.lastIndexOf('/');
    ++start;
    const qsizetype dot = path.lastIndexOf('.');
    return path.mid(start, dot >= start ? dot - start : -1);
}

// Whether most frames place the joint's position channels at its offset (the values replacing
// it) rather than that far beyond (added to it): a frame votes for the first when the values reach
// past half the offset along it. A joint whose offset is 0 reads alike both ways; a tie keeps the
// values added.
bool PositionsReplaceOffset(const BvhMotion& motion, const BvhJoint& joint)
{
    if (joint.channels.size() == kMatrixChannels)
        return false;
    int64_t votes = 0;
    for (int64_t f = 0; f < motion.frameCount; ++f) {
        double reach = 0.0;
        for (const BvhChannel* channel : joint.channels)
            if (channel->type >= 3 && channel->type <= 5) {
                const double offset = joint.offset[channel->type - 3];
                reach += offset * (motion.Value(f, static_cast<uint64_t>(channel->index)) - 0.5 * offset);
            }
        votes += reach > 0.0 ? 1 : reach < 0.0 ? -1 : 0;
    }
    return votes > 0;
}

} // namespace BvhMotionDetail

BvhMotion::BvhMotion(const QByteArray& path)
{
    Load(path);
}

void BvhMotion::Clear()
{
    loaded = false;
    fileName.clear();
    motionName.clear();
    channelCount = 0;
    channels.clear();
    joints.clear();
    jointIndex.clear();
    frameCount = 0;
    frameTime = 0.0;
    values.clear();
}

bool BvhMotion::Load(const QByteArray& path)
{
    namespace D = BvhMotionDetail;
    Clear();
    fileName = path;
    motionName = D::MotionName(path);
    std::unique_ptr<FILE, D::FileCloser> stream(std::fopen(path.constData(), "r"));
    if (stream == nullptr)
        return false;

    BvhJoint* current = nullptr;
    BvhJoint* recent = nullptr;
    bool endSite = false;
    std::vector<BvhJoint*> stack;
    QByteArray line;
    QByteArray token;
    bool motion = false;
    while (!motion && D::ReadLine(stream.get(), line)) {
        D::Tokens tokens(line);
        if (!tokens.Next(token))
            continue;
        if (token == "{") {
            stack.push_back(current);
            current = recent;
        } else if (token == "}") {
            // An unmatched brace leaves the current joint as it is.
            if (!stack.empty()) {
                current = stack.back();
                stack.pop_back();
            }
            endSite = false;
        } else if (token == "ROOT" || token == "JOINT") {
            auto joint = std::make_unique<BvhJoint>();
            joint->index = static_cast<int32_t>(joints.size());
            joint->parent = current;
            joint->name = tokens.Rest();
            if (current != nullptr)
                current->children.push_back(joint.get());
            jointIndex[joint->name] = joint.get();
            recent = joint.get();
            joints.push_back(std::move(joint));
        } else if (token == "End") {
            endSite = true;
            recent = current;
        } else if (token == "OFFSET") {
            double offset[3] = {};
            for (double& value : offset) {
                value = tokens.Next(token) ? D::Decimal(token) : 0.0;
                if (!D::IsUsableValue(value))
                    return false;
            }
            // Offsets outside any joint belong to nothing.
            if (current != nullptr) {
                double* target = endSite ? current->endSite : current->offset;
                std::memcpy(target, offset, sizeof offset);
                if (endSite)
                    current->hasEndSite = true;
            }
        } else if (token == "CHANNELS") {
            const int64_t count = tokens.Next(token) ? D::Integer(token) : 0;
            // Each channel names itself on the line: more than the line can name is a damaged file.
            if (current == nullptr || count < 0 || count > tokens.Remaining())
                return false;
            current->channels.assign(static_cast<size_t>(count), nullptr);
            for (int64_t i = 0; i < count; ++i) {
                auto channel = std::make_unique<BvhChannel>();
                channel->joint = current;
                channel->index = static_cast<int32_t>(channels.size());
                const bool named = tokens.Next(token);
                if (count == D::kMatrixChannels) {
                    channel->type = static_cast<int32_t>(6 + i);
                } else if (named) {
                    for (int32_t type = 0; type < 6; ++type) {
                        if (token == D::kChannelNames[type])
                            channel->type = type;
                    }
                }
                current->channels[static_cast<size_t>(i)] = channel.get();
                channels.push_back(std::move(channel));
            }
        } else if (token == "MOTION") {
            motion = true;
        }
    }
    if (!motion || !D::ReadLine(stream.get(), line))
        return false;
    {
        D::Tokens tokens(line);
        if (!tokens.Next(token) || token != "Frames" || !tokens.Next(token))
            return false;
        frameCount = D::Integer(token);
    }
    if (!D::ReadLine(stream.get(), line))
        return false;
    {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon) != "Frame Time")
            return false;
        D::Tokens tokens(line.mid(colon));
        if (!tokens.Next(token))
            return false;
        frameTime = D::Decimal(token);
        if (!(frameTime > 0.0 && frameTime <= D::kLongestFrame))
            return false;
    }
    channelCount = channels.size();
    // Every value takes at least one character and a delimiter: a count the rest of the file cannot
    // hold is refused before anything is allocated.
    const long position = std::ftell(stream.get());
    if (frameCount < 0 || position < 0 || std::fseek(stream.get(), 0, SEEK_END) != 0)
        return false;
    const long end = std::ftell(stream.get());
    if (std::fseek(stream.get(), position, SEEK_SET) != 0)
        return false;
    const uint64_t remaining = end > position ? static_cast<uint64_t>(end - position) : 0;
    if (static_cast<uint64_t>(frameCount) > remaining ||
        (channelCount != 0 && static_cast<uint64_t>(frameCount) > remaining / channelCount))
        return false;
    values.assign(static_cast<size_t>(frameCount) * channelCount, 0.0);
    for (int64_t f = 0; f < frameCount; ++f) {
        if (!D::ReadLine(stream.get(), line))
            return false;
        D::Tokens tokens(line);
        for (uint64_t c = 0; c < channelCount; ++c) {
            if (!tokens.Next(token))
                return false;
            const double value = D::Decimal(token);
            if (!D::IsUsableValue(value))
                return false;
            values[f * channelCount + c] = value;
        }
    }
    for (const std::unique_ptr<BvhJoint>& joint : joints)
        joint->positionsReplaceOffset = D::PositionsReplaceOffset(*this, *joint);
    loaded = true;
    return true;
}

} // namespace Velira
