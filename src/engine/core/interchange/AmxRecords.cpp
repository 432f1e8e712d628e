#include "engine/core/interchange/AmxRecords.h"

namespace Velira {

std::vector<SewingRecord> AmxDocument::SewingRecords() const
{
    std::vector<SewingRecord> records;
    for (const AmxSewingGroup& group : sewingGroups) {
        if (group.sewingLines.size() < 2 || group.sewingLines[0].segments.size() < 2 ||
            group.sewingLines[1].segments.size() < 2)
            continue;
        SewingRecord record;
        for (int k = 0; k < 2; ++k) {
            const AmxSewingLine& line = group.sewingLines[std::size_t(k)];
            SewingRecordSide& side = record.sides[k];
            side.pattern = line.posId;
            side.onInternalShape = line.isOnInternalShape;
            side.internalShape = line.gid;
            side.startLine = line.segments[0].gid;
            side.startPosition = line.segments[0].ratio;
            side.endLine = line.segments[1].gid;
            side.endPosition = line.segments[1].ratio;
            side.direction = line.isReverse;
        }
        record.id = group.gid;
        record.foldAngle = group.foldAngle;
        records.push_back(record);
    }
    return records;
}

} // namespace Velira
