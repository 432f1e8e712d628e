/*
 * Writes and reads joint motion as two kinds of record: one with the name ahead of the channels,
 * one with a start and end time instead. Fields carry no tags in the binary forms, so each reader
 * has to take them in the order its writer puts them. Both readers append to the channels already
 * held and, once the channels are in, derive the time range from the keys.
 */
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"

#include "engine/core/StringRecord.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/BinaryRecord.h"

#include <algorithm>

// The joint-motion records of the animation file and of the motion file.
namespace Velira {

void ArticulatedBodyAnimation::Save(std::FILE* stream, float a, float b)
{
    const QString progress = QStringLiteral("Saving Articulated Body Animation");
    VLProgressManager::SetProgress(progress, 5);
    WriteString(stream, name);
    const auto count = static_cast<uint32_t>(channels.size());
    BinaryRecord::Write(stream, count);
    for (uint32_t i = 0; i < count; ++i) {
        channels[i]->Write(stream, a, b);
        // Runs from 5 to just under 100: four channels report 5, 28, 52 and 76.
        VLProgressManager::SetProgress(progress, static_cast<int>(static_cast<float>(i) / count * 95.0f + 5.0f));
    }
}

void ArticulatedBodyAnimation::SaveMotion(std::FILE* stream, float a, float b, bool whole)
{
    const auto count = static_cast<uint32_t>(channels.size());
    BinaryRecord::Write(stream, count);
    BinaryRecord::Write(stream, startTime);
    // For a part from 2 to 5 this writes 3, while the start time is written unchanged either way.
    BinaryRecord::Write(stream, whole ? endTime : b - a);
    for (uint32_t i = 0; i < count; ++i) {
        channels[i]->WriteMotion(stream, a, b);
        VLProgressManager::SetProgress(QStringLiteral("Saving Motion"),
                                       static_cast<int>(static_cast<float>(i) / count * 80.0f + 10.0f));
    }
}

bool ArticulatedBodyAnimation::Load(std::FILE* stream, int version, const std::map<QString, Transformer3D*>& nodes)
{
    uint32_t count = 0;
    // Records before version 6 hold no name, so the motion keeps the one it has.
    if ((version >= 6 && !ReadString(stream, name)) || !BinaryRecord::Read(stream, count)) {
        damagedRecord = true;
        return false;
    }
    bool corrupt = false;
    for (uint32_t i = 0; i < count && !corrupt; ++i) {
        auto channel = std::make_unique<TransformerAnimation>();
        const ChannelReadResult result = channel->Read(stream, version, nodes);
        corrupt = result == ChannelReadResult::Corrupt;
        // Tells the two failures apart: a damaged record sets the flag, while a sound one whose
        // nodes are all absent returns false with it clear.
        damagedRecord = corrupt;
        // A channel without a node is dropped only after it has been read, because the next
        // channel's data follows it in the stream.
        if (result == ChannelReadResult::TargetFound)
            channels.push_back(std::move(channel));
        VLProgressManager::SetProgress(QStringLiteral("Loading Motion"),
                                       static_cast<int>(static_cast<float>(i) / count * 90.0f));
    }
    RecomputeTimeRange();
    VLProgressManager::SetProgress(QStringLiteral("Complete"), 100);
    return !corrupt && !channels.empty();
}

bool ArticulatedBodyAnimation::ReadMotion(std::FILE* stream, int version,
                                          const std::map<QString, Transformer3D*>& nodes)
{
    uint32_t count = 0;
    if (version >= 4) {
        if (!BinaryRecord::Read(stream, count) || !BinaryRecord::Read(stream, startTime) ||
            !BinaryRecord::Read(stream, endTime))
            return false;
    } else {
        int textCount = -1;
        // A negative count is refused before the cast below, which would turn -1 into 4294967295
        // channels.
        if (std::fscanf(stream, " Animation: %d %f %f", &textCount, &startTime, &endTime) != 3 || textCount < 0)
            return false;
        if (version >= 2) {
            int matched = -1;
            // fscanf leaves %n out of its result, so a missing separator returns 0 just as a found
            // one does. Only matched tells them apart: it stays -1 unless the whole separator was
            // read.
            if (std::fscanf(stream, " |^^|%n", &matched) == EOF || matched < 0)
                return false;
        }
        count = static_cast<uint32_t>(textCount);
    }
    for (uint32_t i = 0; i < count; ++i) {
        auto channel = std::make_unique<TransformerAnimation>();
        if (channel->ReadMotion(stream, version, nodes) == ChannelReadResult::Corrupt)
            return false;
        channels.push_back(std::move(channel));
        VLProgressManager::SetProgress(QStringLiteral("Loading Transformer Animation"),
                                       static_cast<int>(static_cast<float>(i) / count * 50.0f + 5.0f));
    }
    // Replaces the start and end read from the record's head with those of the keys.
    RecomputeTimeRange();
    return true;
}

} // namespace Velira
