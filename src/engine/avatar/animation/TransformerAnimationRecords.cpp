#include "engine/avatar/animation/TransformerAnimation.h"

#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"

#include <cstdio>

// The channel records of the animation file and of the motion file.
namespace Velira {

namespace channel_records {

constexpr quint64 kKeyBytes = 4 + 16 * 4;

// A node's local transform is the product of the few matrices its file gives; playing a channel
// grows the node's list up to the channel's slot, so a slot far beyond any such product is damage
// (one near the 32-bit limit would ask for hundreds of gigabytes). A whole-matrix channel has no slot.
constexpr uint32_t kMaxChannelIndex = 1023;

bool ChannelSlotFits(uint32_t channelIndex, uint32_t kind)
{
    return kind == TransformerAnimation::WholeMatrix || channelIndex <= kMaxChannelIndex;
}

ChannelReadResult Corrupt(std::FILE* stream)
{
    std::fseek(stream, 0, SEEK_END);
    return ChannelReadResult::Corrupt;
}

Transformer3D* FindNode(const std::map<QString, Transformer3D*>& nodes, const QString& name)
{
    const auto found = nodes.find(name);
    return found != nodes.end() ? found->second : nullptr;
}

bool ReadFloats(std::FILE* stream, float* values, size_t count)
{
    return std::fread(values, sizeof(float), count, stream) == count;
}

// Matches the literal text, skipping white space in front of it.
bool ReadLiteral(std::FILE* stream, const char* literal)
{
    int matched = -1;
    const QByteArray format = QByteArray(" ") + literal + "%n";
    if (std::fscanf(stream, format.constData(), &matched) == EOF)
        return false;
    return matched >= 0;
}

// The separator after a record line of the text forms: a line end in version 1, "|^^|" later.
bool ReadSeparator(std::FILE* stream, int version)
{
    return version <= 1 ? true : ReadLiteral(stream, "|^^|");
}

// The binary head of a channel record in both files: the target's name, the seven fields, the base
// vector and the base matrix as the file keeps it (16 floats). The key count follows it.
void WriteHead(std::FILE* stream, const QString& targetName, const TransformerAnimation& channel, const float* matrix)
{
    WriteString(stream, targetName);
    for (const uint32_t field : {channel.channelIndex, channel.kind, channel.component, channel.interpolation,
                                 channel.elementRow, channel.elementColumn, channel.reserved})
        BinaryRecord::Write(stream, field);
    std::fwrite(&channel.baseVector.x, sizeof(float), 1, stream);
    std::fwrite(&channel.baseVector.y, sizeof(float), 1, stream);
    std::fwrite(&channel.baseVector.z, sizeof(float), 1, stream);
    std::fwrite(matrix, sizeof(float), 16, stream);
}

// Reads that head and the key count; false for a short head, a channel slot out of reach or more
// keys than the rest of the file can hold.
bool ReadHead(std::FILE* stream, TransformerAnimation& channel, QString& targetName, float* matrix, uint32_t& count)
{
    if (!ReadString(stream, targetName))
        return false;
    uint32_t* fields[] = {&channel.channelIndex, &channel.kind,          &channel.component, &channel.interpolation,
                          &channel.elementRow,   &channel.elementColumn, &channel.reserved};
    for (uint32_t* field : fields) {
        if (!BinaryRecord::Read(stream, *field))
            return false;
    }
    if (!ChannelSlotFits(channel.channelIndex, channel.kind))
        return false;
    float base[3];
    if (!ReadFloats(stream, base, 3) || !ReadFloats(stream, matrix, 16) || !BinaryRecord::Read(stream, count) ||
        !BinaryRecord::Fits(stream, count, kKeyBytes))
        return false;
    channel.baseVector = vec3(base[0], base[1], base[2]);
    return true;
}

} // namespace channel_records

void KeyPose::WriteMotion(std::FILE* stream) const
{
    float rows[16];
    MatrixToRows(matrix, rows);
    BinaryRecord::Write(stream, time);
    std::fwrite(rows, sizeof(float), 16, stream);
}

bool KeyPose::ReadMotion(std::FILE* stream, int version)
{
    float rows[16];
    if (version >= 4) {
        if (!BinaryRecord::Read(stream, time) || !channel_records::ReadFloats(stream, rows, 16))
            return false;
    } else {
        float values[17];
        for (float& value : values) {
            if (std::fscanf(stream, "%f", &value) != 1)
                return false;
        }
        if (!channel_records::ReadSeparator(stream, version))
            return false;
        time = values[0];
        std::copy(values + 1, values + 17, rows);
    }
    matrix = MatrixFromRows(rows);
    return true;
}

void TransformerAnimation::Write(std::FILE* stream, float a, float b) const
{
    channel_records::WriteHead(stream, TargetName(), *this, baseMatrix.m);
    const std::vector<KeyPose> selected = KeysInRange(a, b);
    BinaryRecord::Write(stream, static_cast<uint32_t>(selected.size()));
    for (const KeyPose& key : selected) {
        BinaryRecord::Write(stream, key.time);
        std::fwrite(key.matrix.m, sizeof(float), 16, stream);
    }
}

ChannelReadResult TransformerAnimation::Read(std::FILE* stream, int /*version*/,
                                             const std::map<QString, Transformer3D*>& nodes)
{
    QString targetName;
    uint32_t count = 0;
    if (!channel_records::ReadHead(stream, *this, targetName, baseMatrix.m, count))
        return channel_records::Corrupt(stream);
    keys.resize(count);
    for (KeyPose& key : keys) {
        if (!BinaryRecord::Read(stream, key.time) || !channel_records::ReadFloats(stream, key.matrix.m, 16))
            return channel_records::Corrupt(stream);
    }
    target = channel_records::FindNode(nodes, targetName);
    return target != nullptr ? ChannelReadResult::TargetFound : ChannelReadResult::NoTarget;
}

void TransformerAnimation::WriteMotion(std::FILE* stream, float a, float b) const
{
    float rows[16];
    MatrixToRows(baseMatrix, rows);
    channel_records::WriteHead(stream, TargetName(), *this, rows);
    const std::vector<KeyPose> selected = KeysInRange(a, b);
    BinaryRecord::Write(stream, static_cast<uint32_t>(selected.size()));
    for (const KeyPose& key : selected)
        key.WriteMotion(stream);
}

ChannelReadResult TransformerAnimation::ReadMotion(std::FILE* stream, int version,
                                                   const std::map<QString, Transformer3D*>& nodes)
{
    QString targetName;
    float rows[16];
    uint32_t count = 0;
    if (version >= 4) {
        if (!channel_records::ReadHead(stream, *this, targetName, rows, count))
            return channel_records::Corrupt(stream);
    } else {
        ReadQuotedString(stream, targetName);
        int fields[6];
        if (std::fscanf(stream, "%d %d %d %d %d %d ", &fields[0], &fields[1], &fields[2], &fields[3], &fields[4],
                        &fields[5]) != 6)
            return channel_records::Corrupt(stream);
        channelIndex = static_cast<uint32_t>(fields[0]);
        kind = static_cast<uint32_t>(fields[1]);
        component = static_cast<uint32_t>(fields[2]);
        interpolation = static_cast<uint32_t>(fields[3]);
        elementRow = static_cast<uint32_t>(fields[4]);
        elementColumn = static_cast<uint32_t>(fields[5]);
        if (!channel_records::ChannelSlotFits(channelIndex, kind))
            return channel_records::Corrupt(stream);
        float values[20];
        for (float& value : values) {
            if (std::fscanf(stream, "%f", &value) != 1)
                return channel_records::Corrupt(stream);
        }
        // The reserved field means nothing; a number no 32-bit field holds (negative, too large, not
        // finite) reads as 0 instead of converting out of range.
        const float stored = values[0];
        reserved = stored >= 0.f && stored < 4294967296.f ? static_cast<uint32_t>(stored) : 0u;
        baseVector = vec3(values[1], values[2], values[3]);
        std::copy(values + 4, values + 20, rows);
        int keyCount = -1;
        if (!channel_records::ReadSeparator(stream, version) ||
            !channel_records::ReadLiteral(stream, "KeyPoseCount:") || std::fscanf(stream, "%d", &keyCount) != 1 ||
            keyCount < 0 || !channel_records::ReadSeparator(stream, version))
            return channel_records::Corrupt(stream);
        // Every key takes at least seventeen characters.
        if (!BinaryRecord::Fits(stream, static_cast<quint64>(keyCount), 17))
            return channel_records::Corrupt(stream);
        count = static_cast<uint32_t>(keyCount);
    }
    baseMatrix = MatrixFromRows(rows);
    keys.resize(count);
    for (KeyPose& key : keys) {
        if (!key.ReadMotion(stream, version))
            return channel_records::Corrupt(stream);
    }
    target = channel_records::FindNode(nodes, targetName);
    return target != nullptr ? ChannelReadResult::TargetFound : ChannelReadResult::NoTarget;
}

} // namespace Velira
